// The grid check's findings, from the cells alone: the black chains that
// divide the grid (touching two edges, not all on one side), the open
// regions walled off from the rest, and the open cells outside an across or
// a down clue. Cells touch across corners too. A chain or region entry is
// "hhh," (its cells on the grid's border) then one "ccc," per cell, the code
// row * (N + 2) + column. The grid is read, never changed.
#pragma once

#include "games/crossword/PuzzleGrid.h"

#include <functional>
#include <string>
#include <vector>

namespace crossword {

class GridCheck {
public:
    explicit GridCheck(const PuzzleGrid& grid);

    // How grouping shows its progress: `show` with the cells done and the
    // phase's caption, `stopRequested` asked every 64 cells.
    struct Progress {
        std::function<void(int done, const char* caption)> show;
        std::function<bool()> stopRequested;
    };
    // Groups the black cells, then the open ones, into chains of touching
    // cells. False when stopped part way.
    bool groupCells(const Progress& progress);
    // The dividing black chains and the walled-off open regions, each sorted.
    void findProblems(std::vector<std::string>& chains, std::vector<std::string>& regions) const;
    // "rr,cc" of each open cell outside an across or a down clue, in row order.
    std::vector<std::string> cellsOutsideClues() const;
    // The grid cells of a chain or region entry.
    std::vector<Cell> entryCells(const std::string& entry) const;

private:
    const PuzzleGrid& grid_;
    int n_;
    int width_; // of the check's own copy, one margin cell each side
    std::vector<std::vector<int>> chainAt_; // each chain at the code of its first cell
};

} // namespace crossword
