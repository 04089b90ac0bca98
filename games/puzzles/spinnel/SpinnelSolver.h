// The automatic solver: a fixed placement strategy that brings the letters
// A..T home in reading order with D, R and L moves only. Every table entry,
// with its pre-moves, puts its tile on the target cell and leaves every
// earlier cell unchanged; that is what makes the strategy complete. One step
// (raiseTile) draws through platform::rng(), so the three passes of solve()
// may differ; the shortest wins, the lowest pass among equals. The solver
// works on copies: the caller's board is never touched. Std-only.
#pragma once

#include "games/puzzles/spinnel/SpinnelBoard.h"

#include <array>

namespace spinnel {

// Lifts the tile with that identity one row (it must lie in row 2 or below).
void raiseTile(Board& board, char identity);
// Moves the tile at `source` to `target` when both lie in one row or the
// source lies one row below the target; otherwise nothing.
void moveTileTo(Board& board, int source, int target);
// One pass on `board` (which it leaves solved), recording into `moves`.
void solvePass(Board& board, MoveList& moves);

// The relative move list of the placement table, for a source 5..9 and a
// target 0..4 relative to the target row's first cell.
const char* placementEntry(int u, int v);

struct Solution {
    std::array<MoveList, 3> passes;
    int chosen = 0;
    const MoveList& moves() const { return passes[static_cast<size_t>(chosen)]; }
};
// Three passes, each on its own copy of `start`.
Solution solve(const Board& start);

} // namespace spinnel
