/*
 * Keeps the map's tables and turns their compact texts into numbers and back. A neighbour list is
 * one string: entryCount reads its first two characters, entryAt a later pair, and entries and
 * isNeighbour go through both, while twoDigitText makes the pairs. The region lookups turn numbers
 * outside the table into 0, so callers may pass any list entry. The remaining functions convert
 * cards, captions, colours and marker positions and keep no state.
 */
#include "games/conquer/map/MapModel.h"

#include "platform/text.h"

#include <algorithm>

namespace conquer {

// Slot 0 is named here because clear starts at slot 1, and regionNameOf relies on that name for an
// area without a region. The other slots have empty names until clear or a caller fills them.
MapModel::MapModel()
{
    areas[0].name = kUnknownName;
    regions[0].name = kUnknownName;
}

void MapModel::clear()
{
    // Copied from whole strings: no length to measure or overlap to check.
    // Walked by iterator: every map read clears a model, and the sanitized
    // builds check each indexed access.
    static const std::string unknown = kUnknownName, blank = " ";
    for (auto a = areas.begin() + 1; a != areas.end(); ++a) {
        a->name = unknown;
        a->region = 0;
        a->neighbours = blank;
        a->card = CardKind::None;
    }
    for (auto r = regions.begin() + 1; r != regions.end(); ++r) {
        r->name = unknown;
        r->armies = 5;
    }
    // Slot 0 is included this time: the template's colour is reset while its name and armies stay.
    for (Region& r : regions)
        r.colour = {256, 256, 256};
    areaCount = 0;
    regionCount = 0;
    title.clear();
}

int MapModel::regionOf(int n) const
{
    if (n < 1 || n >= kTableSize)
        return 0;
    return areas[static_cast<std::size_t>(n)].region;
}

const std::string& MapModel::regionNameOf(int area) const
{
    const int r = regionOf(area);
    // The region number stored in an area may itself lie outside the table, so it is checked
    // before it is used as an index.
    return regions[static_cast<std::size_t>(r >= 0 && r < kTableSize ? r : 0)].name;
}

bool sameContent(const MapModel& a, const MapModel& b)
{
    if (a.title != b.title || a.picture != b.picture || a.areaCount != b.areaCount
        || a.regionCount != b.regionCount || a.playerColours != b.playerColours)
        return false;
    // Starts at 0 because the template marker's position counts as content. Slots past the counts
    // may differ in maps that compare equal.
    for (int i = 0; i <= a.areaCount && i < kTableSize; ++i)
        if (!(a.areas[static_cast<std::size_t>(i)] == b.areas[static_cast<std::size_t>(i)]))
            return false;
    for (int r = 1; r <= a.regionCount && r < kTableSize; ++r)
        if (!(a.regions[static_cast<std::size_t>(r)] == b.regions[static_cast<std::size_t>(r)]))
            return false;
    return true;
}

std::string twoDigitText(int n)
{
    // From 0 up the text has a blank in front: 7 gives " 7" and 42 gives " 42". Both cuts
    // therefore count from the end, and -3 gives "03".
    const std::string text = platform::numberText(n);
    if (n < 10)
        return "0" + text.substr(text.size() - 1);
    return text.substr(text.size() - 2);
}

namespace {

// Two characters give at most 99 and at least -9; anything else reads as 0.
int numericValue(std::string_view two)
{
    return platform::leadingNumberInRange<int>(two, -9, 99, platform::Rounding::HalfEven).value.value_or(0);
}

} // namespace

int entryCount(std::string_view list)
{
    return numericValue(list.substr(0, std::min<std::size_t>(2, list.size())));
}

int entryAt(std::string_view list, int k)
{
    // The count fills characters 0 and 1. In "020209" entry 1 starts at 2 and gives 2, entry 2
    // starts at 4 and gives 9, and entry 3 would start at 6, past the end, and gives 0.
    const std::size_t at = static_cast<std::size_t>(2 * k);
    if (k < 1 || at >= list.size())
        return 0;
    return numericValue(list.substr(at, 2));
}

// The count, not the text's length, sets the size of the result: "0307" gives 7, 0, 0. A count of
// 0 or less gives an empty vector.
std::vector<int> entries(std::string_view list)
{
    std::vector<int> out;
    const int n = entryCount(list);
    if (n > 0)
        out.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k)
        out.push_back(entryAt(list, k));
    return out;
}

bool listIsBlank(std::string_view list)
{
    return list.empty() || list.front() == ' ';
}

bool isNeighbour(const MapModel& map, int x, int y)
{
    if (x < 0 || x >= kTableSize)
        return false;
    const std::string& list = map.areas[static_cast<std::size_t>(x)].neighbours;
    const int n = entryCount(list);
    for (int k = 1; k <= n; ++k)
        if (entryAt(list, k) == y)
            return true;
    return false;
}

std::string areaCaption(int area, int fillCorner)
{
    // Left corners replace the blank in front of the number with their sign, and right corners
    // keep it: area 7 gives "^7" for corner 0 and " 7^" for corner 1.
    std::string text = platform::numberText(area);
    switch (fillCorner) {
    case 0: return "^" + text.substr(1);
    case 1: return text + "^";
    case 2: return "+" + text.substr(1);
    case 3: return text + "+";
    default: return text;
    }
}

CardKind cardKindOfCode(std::string_view card)
{
    if (card.empty())
        return CardKind::None;
    switch (card.front()) {
    case '1': return CardKind::Gun;
    case '2': return CardKind::Horse;
    case '3': return CardKind::Soldier;
    case '9': return CardKind::Wild;
    default: return CardKind::None;
    }
}

// Works because each kind's value is a single digit; a kind of 10 or more would not give a digit
// here.
char cardCodeOf(CardKind kind) { return static_cast<char>('0' + static_cast<int>(kind)); }

std::string cardLetterOf(CardKind kind)
{
    switch (kind) {
    case CardKind::Gun: return "G";
    case CardKind::Horse: return "H";
    case CardKind::Soldier: return "S";
    default: return {};
    }
}

std::string cardWordOf(CardKind kind)
{
    switch (kind) {
    case CardKind::Gun: return "GUN";
    case CardKind::Horse: return "HORSE";
    case CardKind::Soldier: return "SOLDIER";
    default: return {};
    }
}

CardKind cardKindOfCapital(char letter)
{
    switch (letter) {
    case 'G': return CardKind::Gun;
    case 'H': return CardKind::Horse;
    case 'S': return CardKind::Soldier;
    case 'X': return CardKind::Wild;
    default: return CardKind::None;
    }
}

CardKind cardKindOfLetter(std::string_view letter)
{
    const std::string up = platform::toUpper(letter);
    // Exactly one character is accepted, so "" and "gh" both give None.
    return up.size() == 1 ? cardKindOfCapital(up[0]) : CardKind::None;
}

Colour colourOf(const Rgb& c)
{
    auto part = [](int v) { return std::clamp(v, 0, 255); };
    return platform::rgb(part(c[0]), part(c[1]), part(c[2]));
}

int markerPixel(double position, PixelRounding rounding)
{
    constexpr int kFar = 16777215;
    const auto how = rounding == PixelRounding::HalfEven ? platform::Rounding::HalfEven : platform::Rounding::TowardZero;
    // 3.5 gives 3 toward zero and 4 with halves to even, while 2.5 gives 2 either way.
    return platform::numberHeldInRange<int>(position, -kFar, kFar, how); // NaN never comes from a file
}

} // namespace conquer
