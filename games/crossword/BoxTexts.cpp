/*
 * Keeps the box texts as typed and turns them into numbers only when asked. A size edit blanks the
 * black-square box and works out its percentage again through blackEdited(), while the show calls
 * store the caller's figures without recalculating.
 */
#include "games/crossword/BoxTexts.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace crossword {

namespace {

// A number typed in a box, which takes any text: held to +-limit and rounded
// half to even, so that no typed value leaves the range.
long long heldWhole(double typed, double limit)
{
    // Clamping comes before rounding, so a huge entry becomes the limit; a conversion that yields
    // no value counts as 0.
    return platform::numberInRange<long long>(std::clamp(typed, -limit, limit), std::numeric_limits<long long>::min(),
                                              std::numeric_limits<long long>::max(), platform::Rounding::HalfEven)
        .value.value_or(0);
}

} // namespace

void BoxTexts::take(const std::string& size, const std::optional<std::string>& black)
{
    sizeText_ = size;
    if (black)
        blackText_ = *black;
}

void BoxTexts::sizeEdited(const std::string& text)
{
    if (sizeRewriting_)
        return;
    sizeText_ = text;
    blackEdited("");
}

void BoxTexts::sizeLeft()
{
    const long long n = typedSize();
    // Floor rounds down for negatives too, so the result is odd for either sign: 14 gives 15, 15
    // stays, and -3 stays -3 where integer division would give -1.
    const long long odd = 2 * static_cast<long long>(std::floor(static_cast<double>(n) / 2)) + 1;
    sizeRewriting_ = true;
    sizeText_ = std::to_string(odd);
    sizeRewriting_ = false;
}

void BoxTexts::blackEdited(const std::string& text)
{
    blackText_ = text;
    const long long n = typedSize();
    // A size of 0 would make the division below divide by zero, so the label shows no figure.
    if (n == 0) {
        percentText_ = " =%";
        return;
    }
    // The share is rounded down: 38 squares on a size of 15 give 3800 / 225 = 16.9, shown as 16.
    const double pct = std::floor(100.0 * platform::leadingNumber(text) / static_cast<double>(n * n));
    percentText_ = " =" + platform::plainNumberText(pct) + "%";
}

long long BoxTexts::typedSize() const { return heldWhole(platform::leadingNumber(sizeText_), 1e6); }

double BoxTexts::typedBlacks() const { return platform::leadingNumber(blackText_); }

std::optional<long long> BoxTexts::typedBlackTarget() const
{
    const double box = typedBlacks();
    if (box <= 0)
        return std::nullopt;
    return heldWhole(box, 1e9);
}

void BoxTexts::showBlackCount(int count, int percent)
{
    blackText_ = std::to_string(count);
    percentText_ = " =" + std::to_string(percent) + "%";
}

void BoxTexts::showBlackTarget(double target, double percent)
{
    blackText_ = platform::numberText(target);
    percentText_ = " =" + platform::numberText(percent) + "%";
}

void BoxTexts::showClueCount(int total) { clueCountText_ = platform::numberText(total) + " Clues"; }

} // namespace crossword
