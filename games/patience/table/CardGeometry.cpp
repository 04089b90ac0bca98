/*
 * Turns card numbers into tag text and tags into strip cells, scale factors into twip sizes, and
 * background numbers into file names. The functions share no state; readCardTag() and
 * backgroundFile() answer bad input with an invalid TagCell or an empty name. cardSizeFor() takes
 * its factor as given, since the limits are applied in clampCardFactor().
 */
#include "games/patience/table/CardGeometry.h"

#include "platform/text.h"

#include <algorithm>

namespace patience {

std::string cardTag(int card)
{
    const int index = rankOf(card) - 1;
    std::string tag(1, static_cast<char>('0' + suitOf(card)));
    tag += index < 10 ? ' ' : static_cast<char>('0' + index / 10);
    tag += static_cast<char>('0' + index % 10);
    return tag;
}

TagCell readCardTag(std::string_view tag)
{
    if (tag.empty() || tag[0] < '0' || tag[0] > '4')
        return {};
    int cell = 0;
    bool digits = false;
    for (char c : tag.substr(1)) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            break;
        cell = cell * 10 + (c - '0');
        digits = true;
        // Tested after each digit, so a long run of digits cannot overflow the int.
        if (cell > 12)
            return {};
    }
    if (!digits)
        return {};
    return {tag[0] - '0', cell};
}

CardSize cardSizeFor(double factor)
{
    CardSize size;
    size.factor = factor;
    size.stripWidth = static_cast<int>(platform::roundHalfEven(factor * kStripTwipsWide));
    size.stripHeight = static_cast<int>(platform::roundHalfEven(factor * kStripTwipsHigh));
    // Divides the strip width already rounded: factor 0.72 gives 9962 twips, hence a card 766
    // wide.
    size.cardWidth = static_cast<int>(platform::roundHalfEven(size.stripWidth / 13.0));
    size.cardHeight = size.stripHeight;
    return size;
}

double clampCardFactor(double factor)
{
    return std::clamp(factor, kMinCardFactor, kMaxCardFactor);
}

double scaledCardFactor(double factor, int percent)
{
    return clampCardFactor(factor * percent / 100.0);
}

std::string backgroundFile(int background)
{
    if (background < 1 || background > kBackgroundCount)
        return {};
    return std::string(kBackgroundNames[static_cast<std::size_t>(background - 1)]) + ".bmp";
}

} // namespace patience
