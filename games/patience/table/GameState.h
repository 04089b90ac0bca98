// Where a patience game stands after a placement, the same in every
// patience: play goes on, no move is left (in some patiences with one stock
// card still to turn), or every card is home. Std-only.
#pragma once

#include <iosfwd>

namespace patience {

enum class GameState {
    PlayOn,
    Stuck,
    StuckOneLeft, // stuck with one card left on the stock
    Complete,
};

inline bool gameOver(GameState s) { return s != GameState::PlayOn; }

std::ostream& operator<<(std::ostream& out, GameState s);

} // namespace patience
