// The grid check's findings, from the cells alone: the black chains that
// divide the grid (touching two edges, not all on one side), the open
// regions walled off from the rest, and the open cells outside an across or
// a down clue. Cells touch across corners too. The grid is read, never
// changed.
#pragma once

#include "games/crossword/PuzzleGrid.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace crossword {

// A chain of black cells or a region of open ones: how many of its cells lie
// on the grid's border, and its cells as codes row * width + column in the
// order the group grew from its first cell.
struct CellGroup {
    int borderCells = 0;
    int width = 0; // the grid's size plus two
    std::vector<int> codes;

    std::vector<Cell> cells() const;
    // "hhh," then "ccc," per cell, as the developer lists show it.
    std::string text() const;
    // The order of the texts, which is the order the check paints regions
    // in: a four-digit code sorts by its digits, after the three-digit codes
    // it starts with and before greater ones.
    bool operator<(const CellGroup& o) const;
};

class GridCheck {
public:
    // Each chain at the code of its first cell: where its cells start in
    // the members and how many there are.
    struct Span {
        int first = 0;
        int size = 0;
    };
    // The check's working lists, which a caller checking grid after grid
    // may keep for their room.
    struct Room {
        std::vector<int> queue; // each member's row * 64 + column
        std::vector<int> seeds; // each group's first cell, in the order grouped
        std::vector<int> edge;  // a group's border cells
        std::vector<Span> chainAt;
        std::vector<int> members;
        std::vector<char> inClue;
    };
    explicit GridCheck(const PuzzleGrid& grid);
    GridCheck(const PuzzleGrid& grid, Room& room);
    GridCheck(const GridCheck&) = delete;
    GridCheck& operator=(const GridCheck&) = delete;

    // How grouping shows its progress: `show` with the cells done and the
    // phase's caption, `stopRequested` asked every 64 cells.
    struct Progress {
        std::function<void(int done, const char* caption)> show;
        std::function<bool()> stopRequested;
    };
    // Groups the black cells, then the open ones, into chains of touching
    // cells. False when stopped part way.
    bool groupCells(const Progress& progress);
    // The progress groupCells() shows for a grid of size n, and where it
    // stops when asked, without grouping: for a grid whose groups are known.
    static bool showGrouping(int n, const Progress& progress);
    // The dividing black chains and the walled-off open regions, each sorted.
    void findProblems(std::vector<CellGroup>& chains, std::vector<CellGroup>& regions) const;
    // Each open cell outside an across or a down clue, in row order.
    std::vector<Cell> cellsOutsideClues() const;

private:
    const PuzzleGrid& grid_;
    int n_;
    int width_; // of the check's own copy, one margin cell each side
    Room own_;
    Room& room_;
};

} // namespace crossword
