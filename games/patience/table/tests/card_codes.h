// Card numbers for the patience tests, as the tables number them: clubs
// 1..13, diamonds 14..26, hearts 27..39, spades 40..52; and small tables
// built from them.
#pragma once

#include "games/patience/table/Piles.h"

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace patiencetest {

// Card by rank and suit letter: c(12, 'C') is the queen of clubs.
inline int c(int rank, char suit)
{
    return static_cast<int>(std::string("CDHS").find(suit)) * 13 + rank;
}

// Piles 0..`count` holding `given` (a later entry for a pile replaces an
// earlier one); piles not named are empty and the cards not named lie out
// of play on pile 0, where no rule looks.
inline patience::Piles tableOf(int count, const std::vector<std::pair<int, std::vector<int>>>& given)
{
    patience::Piles piles(count + 1);
    for (const auto& [p, cards] : given)
        piles.set(p, cards);
    std::set<int> used;
    for (int p = 1; p <= count; ++p)
        used.insert(piles.pile(p).begin(), piles.pile(p).end());
    for (int k = 1; k <= 52; ++k)
        if (!used.count(k))
            piles.place(0, k);
    return piles;
}

// Every pile of a game that keeps a fixed number of them, as plain lists.
template <std::size_t Count, class Game>
std::array<std::vector<int>, Count> pilesOf(const Game& game)
{
    std::array<std::vector<int>, Count> piles;
    for (std::size_t i = 0; i < Count; ++i)
        piles[i] = game.pile(static_cast<int>(i));
    return piles;
}

} // namespace patiencetest
