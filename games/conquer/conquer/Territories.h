// Who holds what on the board and which areas border, read from a game
// state it does not change. Areas outside 1..areaCount have no neighbours.
#pragma once

#include "games/conquer/conquer/GameState.h"

#include <array>
#include <vector>

namespace conquer {

// A list read through plain pointers, for the loops that run at every
// computer decision.
struct IntRange {
    const int* first;
    const int* last;
    const int* begin() const { return first; }
    const int* end() const { return last; }
};
inline IntRange ints(const std::vector<int>& list) { return {list.data(), list.data() + list.size()}; }

class Territories {
public:
    explicit Territories(const GameState& s) : s_(s) {}

    // Area's neighbours on the map; none for a number outside 1..areaCount.
    const std::vector<int>& neighbours(int area) const;
    bool adjacent(int x, int y) const;
    // The player's areas reached from `area` through the player's areas,
    // `area` first, then in the order they are found.
    std::vector<int> connectedAreas(int player, int area) const;
    // Neighbours the player does not hold, in the map's order.
    std::vector<int> foreignNeighbours(int area, int player) const;
    int foreignNeighbourCount(int area, int player) const;
    bool hasForeignNeighbour(int area, int player) const;
    int totalArmies(int player) const;
    int areasOf(int player) const;

    // What each of players 0..2 holds, counted in one pass over the board:
    // its totalArmies, its areasOf, and its areas of each region by number.
    struct Holdings {
        PerPlayer<int> armies{}, areas{};
        std::array<Table<int>, kPlayers> regionAreas{};
    };
    Holdings holdings() const;
    // The player's areas of each region by number: holdings().regionAreas
    // of that player alone (none for a number outside 0..2).
    Table<int> regionAreasOf(int player) const;

private:
    const GameState& s_;
};

} // namespace conquer
