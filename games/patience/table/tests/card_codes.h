// Card numbers for the patience tests, as the tables number them: clubs
// 1..13, diamonds 14..26, hearts 27..39, spades 40..52.
#pragma once

#include <string>

namespace patiencetest {

// Card by rank and suit letter: c(12, 'C') is the queen of clubs.
inline int c(int rank, char suit)
{
    return static_cast<int>(std::string("CDHS").find(suit)) * 13 + rank;
}

} // namespace patiencetest
