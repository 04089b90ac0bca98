/*
 * Answers questions about the board from the game state: which areas touch, which hang together
 * under one owner, and what a player holds. Nothing here changes the state. The neighbour
 * questions all go through neighbours(), which checks the area number, while the totals walk areas
 * 1..areaCount directly, since index 0 is no area.
 */
#include "games/conquer/conquer/Territories.h"

#include <algorithm>

namespace conquer {

const std::vector<int>& Territories::neighbours(int area) const
{
    // Static, so that the reference returned for a bad area number stays valid after the call;
    // callers then simply loop over nothing.
    static const std::vector<int> none;
    if (area < 1 || area > s_.areaCount)
        return none;
    return s_.areaNeighbours[static_cast<std::size_t>(area)];
}

bool Territories::adjacent(int x, int y) const
{
    const auto& list = neighbours(x);
    return std::find(list.begin(), list.end(), y) != list.end();
}

// A breadth-first walk in which out is both the queue and the list of areas already met. The start
// area is included without a look at its owner. Example: with areas 1-2-3 in a row and 2 held by
// someone else, starting at 1 gives just {1}.
std::vector<int> Territories::connectedAreas(int player, int area) const
{
    std::vector<int> out{area};
    // By index, because push_back may move the vector's storage and would break an iterator.
    for (std::size_t i = 0; i < out.size(); ++i)
        for (int n : neighbours(out[i]))
            if (s_.areaOwner[static_cast<std::size_t>(n)] == player && std::find(out.begin(), out.end(), n) == out.end())
                out.push_back(n);
    return out;
}

std::vector<int> Territories::foreignNeighbours(int area, int player) const
{
    std::vector<int> out;
    // An area without an owner (-1) counts as foreign too, here and in the two methods below.
    for (int n : neighbours(area))
        if (s_.areaOwner[static_cast<std::size_t>(n)] != player)
            out.push_back(n);
    return out;
}

int Territories::foreignNeighbourCount(int area, int player) const
{
    int n = 0;
    // The comparison adds 1 when true and 0 when false.
    for (int a : neighbours(area))
        n += s_.areaOwner[static_cast<std::size_t>(a)] != player;
    return n;
}

bool Territories::hasForeignNeighbour(int area, int player) const
{
    const auto& list = neighbours(area);
    return std::any_of(list.begin(), list.end(),
                       [&](int a) { return s_.areaOwner[static_cast<std::size_t>(a)] != player; });
}

int Territories::totalArmies(int player) const
{
    int sum = 0;
    for (int a = 1; a <= s_.areaCount; ++a)
        if (s_.areaOwner[static_cast<std::size_t>(a)] == player)
            sum += s_.areaArmies[static_cast<std::size_t>(a)];
    return sum;
}

int Territories::areasOf(int player) const
{
    int n = 0;
    for (int a = 1; a <= s_.areaCount; ++a)
        n += s_.areaOwner[static_cast<std::size_t>(a)] == player;
    return n;
}

// The board's tables are read through plain pointers: the areas run
// 1..areaCount, at most kTable - 3 as the map loads.
Territories::Holdings Territories::holdings() const
{
    Holdings h;
    const int* owner = s_.areaOwner.data();
    const int* armies = s_.areaArmies.data();
    const int* region = s_.areaRegion.data();
    int* armiesOut = h.armies.data();
    int* areasOut = h.areas.data();
    // Keeps the last index at kTable - 1 even if areaCount were larger.
    const int n = s_.areaCount < kTable ? s_.areaCount : kTable - 1;
    for (int a = 1; a <= n; ++a) {
        // One unsigned comparison each for 0 <= owner < kPlayers and 0 <= r < kTable.
        const int o = owner[a];
        // A negative owner turns into a very large unsigned number, so areas without an owner are
        // skipped by the same test.
        if (static_cast<unsigned>(o) >= static_cast<unsigned>(kPlayers))
            continue;
        armiesOut[o] += armies[a];
        ++areasOut[o];
        const int r = region[a];
        if (static_cast<unsigned>(r) < static_cast<unsigned>(kTable))
            ++h.regionAreas[static_cast<std::size_t>(o)].data()[r];
    }
    return h;
}

// For a valid player this gives the same counts as that player's regionAreas in holdings(),
// without working out the other players.
Table<int> Territories::regionAreasOf(int player) const
{
    Table<int> held{};
    // Without this test, player -1 would match the areas that have no owner and count them.
    if (static_cast<unsigned>(player) >= static_cast<unsigned>(kPlayers))
        return held;
    const int* owner = s_.areaOwner.data();
    const int* region = s_.areaRegion.data();
    int* out = held.data();
    const int n = s_.areaCount < kTable ? s_.areaCount : kTable - 1;
    for (int a = 1; a <= n; ++a) {
        if (owner[a] != player)
            continue;
        const int r = region[a];
        if (static_cast<unsigned>(r) < static_cast<unsigned>(kTable))
            ++out[r];
    }
    return held;
}

} // namespace conquer
