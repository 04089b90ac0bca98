#include "games/sudoku/engine/SudokuGuesses.h"

#include <algorithm>

namespace sudoku {

void SudokuGuesses::settle()
{
    list_.clear();
    current_ = true;
}

void SudokuGuesses::listCell(const SudokuGrid& grid, int cell, int missingInBox)
{
    list_.push_back({grid.candidateCount(cell), missingInBox, cell, kIndex.boxOfCell[cell], grid.candidates(cell)});
}

void SudokuGuesses::finishList()
{
    std::sort(list_.begin(), list_.end()); // keys differ in their cells
    current_ = true;
}

void SudokuGuesses::dropFirst()
{
    if (!list_.empty()) list_.erase(list_.begin());
}

void SudokuGuesses::retry(const GuessKey& key)
{
    list_.assign(1, key);
    current_ = true;
}

void SudokuGuesses::save(int cell, Mask untried, const SudokuGrid& before)
{
    saved_.push_front({{0, 0, cell, kIndex.boxOfCell[cell], untried}, before});
}

SavedGuess SudokuGuesses::takeLatest()
{
    SavedGuess latest = std::move(saved_.front());
    saved_.pop_front();
    return latest;
}

} // namespace sudoku
