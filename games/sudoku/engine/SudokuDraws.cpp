/*
 * Draws digits and shuffles the order tables, with each number taken through draw(). A shuffle
 * walks down from the last entry and swaps it with one at or below it, so values only change
 * places and none is lost or doubled, however often it runs.
 */
#include "games/sudoku/engine/SudokuDraws.h"

#include "games/sudoku/engine/SudokuGrid.h"
#include "platform/random.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace sudoku {

SudokuDraws::SudokuDraws()
{
    std::iota(cellOrder_.begin() + 1, cellOrder_.end(), 1);
    std::iota(positionOrder_.begin() + 1, positionOrder_.end(), 1);
}

double SudokuDraws::draw()
{
    if (clockReseeding_) platform::rng().seedFromClock();
    return platform::rng().next();
}

// A draw of 0.5 gives 4.5, cut to 4, and adding 1 makes 5; the minimum guards the upper end
// against rounding.
int SudokuDraws::digit() { return std::min(kGridSize, static_cast<int>(kGridSize * draw()) + 1); }

void SudokuDraws::shuffleCells()
{
    for (int i = 81; i >= 1; --i) {
        const int j = std::min(i, static_cast<int>(i * draw()) + 1);
        std::swap(cellOrder_[static_cast<std::size_t>(i)], cellOrder_[static_cast<std::size_t>(j)]);
    }
}

void SudokuDraws::shufflePositions()
{
    for (int i = 9; i >= 1; --i) {
        const int j = std::min(i, static_cast<int>(i * draw()) + 1);
        std::swap(positionOrder_[static_cast<std::size_t>(i)], positionOrder_[static_cast<std::size_t>(j)]);
    }
}

void SudokuDraws::shuffleRules()
{
    for (int k = 5; k >= 1; --k) {
        const int r = std::min(k, static_cast<int>(k * draw()) + 1);
        std::swap(ruleOrder_[static_cast<std::size_t>(r)], ruleOrder_[static_cast<std::size_t>(k)]);
    }
}

} // namespace sudoku
