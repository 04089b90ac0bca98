/*
 * Works out, from the neighbour lists and region numbers of a map, the texts that the layout file
 * derives and the first reason why a map is refused. Everything rests on entries, which turns a
 * list into numbers, and on regionOf, which gives 0 for a number outside the table. deriveRecords
 * checks that each area has entries and then builds bridges, chains and break pairs, with
 * longestRegionChain following each chain through nextChainArea. validateMap runs by itself and
 * stops at the first check that fails. No state is kept between calls.
 */
#include "games/conquer/map/MapLinks.h"

#include "platform/text.h"

namespace conquer {

namespace {

// A number outside the table gives slot 0, the "none" entry, so a stray entry in a neighbour list
// cannot index past the array.
const Area& areaAt(const MapModel& map, int n)
{
    return map.areas[static_cast<std::size_t>(n >= 0 && n < kTableSize ? n : 0)];
}

// The text of a number from 0 up starts with a blank, so the messages below read "Area# 5".
std::string num(int n)
{
    return platform::numberText(n);
}

} // namespace

int nextChainArea(const MapModel& map, const std::string& chain, int start, int last, int region)
{
    // Every chain entry is two digits and a comma, so a two-digit text can
    // only match a whole entry.
    for (int m : entries(areaAt(map, last).neighbours)) {
        // The starting area is not part of the chain text, so the search below could not tell that
        // it is taken; skipping it here keeps the walk from coming back to it.
        if (m == start)
            continue;
        if (map.regionOf(m) == region && chain.find(twoDigitText(m)) == std::string::npos)
            return m;
    }
    return 0;
}

// Tries each neighbour of a in its own region as the first link and extends it greedily, never
// stepping back, so list order shapes the result. If area 1 lists 2, area 2 lists 1 and 3, and
// area 3 lists 2, all in one region, area 1 gets the chain "02,03," and the text "02,02,03".
std::string longestRegionChain(const MapModel& map, int a)
{
    const Area& area = areaAt(map, a);
    std::string best;
    for (int n : entries(area.neighbours)) {
        if (map.regionOf(n) != area.region)
            continue;
        std::string chain = twoDigitText(n) + ",";
        int last = n;
        // A chain never repeats an area, so it ends within the table's size.
        for (int guard = 0; guard < kTableSize; ++guard) {
            const int next = nextChainArea(map, chain, a, last, area.region);
            if (next == 0)
                break;
            chain += twoDigitText(next) + ",";
            last = next;
        }
        if (chain.size() > best.size())
            best = chain;
    }
    if (best.empty())
        return " ";
    // Each entry takes three characters, so the size divided by 3 is the number of areas; the last
    // comma is cut off.
    return twoDigitText(static_cast<int>(best.size() / 3)) + "," + best.substr(0, best.size() - 1);
}

DerivedRecords deriveRecords(const MapModel& map)
{
    DerivedRecords out;
    const int n = map.areaCount;
    for (int a = 1; a <= n; ++a) {
        const Area& area = areaAt(map, a);
        if (entryCount(area.neighbours) == 0) {
            out.ok = false;
            out.error = "Area " + area.name + " has no neighbours";
            // No blitz or breaks text is built before this loop has passed every area, so clearing
            // the bridges leaves a failed result without records.
            out.bridges.clear();
            return out;
        }
        std::vector<int> outside;
        for (int e : entries(area.neighbours))
            if (map.regionOf(e) != area.region)
                outside.push_back(e);
        if (!outside.empty()) {
            // Count and areas run together without commas, as in a neighbour list: outside
            // neighbours 4 and 7 give "020407".
            std::string text = twoDigitText(static_cast<int>(outside.size()));
            for (int e : outside)
                text += twoDigitText(e);
            out.bridges.push_back({a, text});
        }
    }
    for (int a = 1; a <= n; ++a)
        out.blitz.push_back({a, longestRegionChain(map, a)});
    for (int r = 1; r <= map.regionCount; ++r) {
        int pairs = 0;
        std::string text;
        for (int a = 1; a <= n; ++a) {
            const Area& area = areaAt(map, a);
            if (area.region != r)
                continue;
            for (int e : entries(area.neighbours)) {
                if (map.regionOf(e) != r) {
                    ++pairs;
                    // The outside area comes first, then the area of region r that lists it. If
                    // the one link out of region 2 is area 4 listing area 3, region 2 gets
                    // "01,03,04".
                    text += "," + twoDigitText(e) + "," + twoDigitText(a);
                }
            }
        }
        if (pairs > 0)
            out.breaks.push_back({r, twoDigitText(pairs) + text});
    }
    return out;
}

// The order of the checks decides which failure is returned when a map has several; the codes do
// not follow that order.
Validation validateMap(const MapModel& map)
{
    const int n = map.areaCount;
    const int rc = map.regionCount;
    auto fail = [](int code, std::string message) { return Validation{code, std::move(message)}; };

    if (map.picture.empty())
        return fail(15, "No Map file (.WMF/.BMP)");
    if (n < 2)
        return fail(1, "Number of Areas must be more than 1");
    if (rc < 2)
        return fail(2, "Number of Regions must be more than 1");
    // Whole division drops the remainder, so only multiples of 6 pass: 8 / 6 is 1, and 1 * 6 is
    // not 8.
    if ((n / 6) * 6 != n)
        return fail(10, "Number of Areas must be divisible by 2 and 3");
    for (int a = 1; a <= n; ++a)
        if (areaAt(map, a).region == 0)
            return fail(11, "Area#" + num(a) + " : " + areaAt(map, a).name + " has no Region");
    for (int a = 1; a <= n; ++a)
        if (listIsBlank(areaAt(map, a).neighbours))
            return fail(3, "Area#" + num(a) + " : " + areaAt(map, a).name + " has no neighbour");
    for (int r = 1; r <= rc; ++r) {
        int members = 0;
        for (int a = 1; a <= n; ++a)
            members += areaAt(map, a).region == r ? 1 : 0;
        if (members < 2)
            return fail(4, "Region#" + num(r) + " : " + map.regions[static_cast<std::size_t>(r)].name
                               + " has <2 Areas");
    }
    // Whether some area of region r has an entry inside (same true) or outside it.
    auto linked = [&](int r, bool same) {
        // An entry that is no real area, such as 0, has region 0 and counts as outside, since r
        // starts at 1.
        for (int a = 1; a <= n; ++a) {
            if (areaAt(map, a).region != r)
                continue;
            for (int e : entries(areaAt(map, a).neighbours))
                if ((map.regionOf(e) == r) == same)
                    return true;
        }
        return false;
    };
    for (int r = 1; r <= rc; ++r)
        if (!linked(r, false))
            return fail(5, "Region#" + num(r) + " : " + map.regions[static_cast<std::size_t>(r)].name
                               + " is not linked to another Region");
    for (int r = 1; r <= rc; ++r)
        if (!linked(r, true))
            return fail(6, "None of the Areas in Region#" + num(r) + " : "
                               + map.regions[static_cast<std::size_t>(r)].name + " are linked");
    // Links must run both ways: if area 1 lists 2 and area 2 does not list 1, code 7 names both.
    for (int a = 1; a <= n; ++a)
        for (int b : entries(areaAt(map, a).neighbours))
            if (!isNeighbour(map, b, a))
                return fail(7, "Area#" + num(a) + "(" + areaAt(map, a).name + ") is not in the neighbour list of Area#"
                                   + num(b) + " (" + areaAt(map, b).name + ")");
    for (int a = 1; a <= n; ++a)
        for (int b : entries(areaAt(map, a).neighbours))
            if (b == 0)
                return fail(12, "Area#" + num(a) + "(" + areaAt(map, a).name + ") Please respecify its Neighbours");
    for (int a = 1; a <= n; ++a)
        if (areaAt(map, a).name.empty())
            return fail(8, "Area#" + num(a) + " has no name");
    for (int r = 1; r <= rc; ++r)
        if (map.regions[static_cast<std::size_t>(r)].name.empty())
            return fail(9, "Region#" + num(r) + " has no name");
    return {0, "This map has no errors"};
}

} // namespace conquer
