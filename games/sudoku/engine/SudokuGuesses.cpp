#include "games/sudoku/engine/SudokuGuesses.h"

#include <algorithm>
#include <array>
#include <cstdint>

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
    // Keys differ in their cells. A list of open cells (at most 81, counts up
    // to 9) sorts as whole numbers made of the three fields, which is much
    // cheaper than comparing the fields one by one.
    std::array<std::uint32_t, 81> packed;
    bool small = list_.size() <= packed.size();
    for (std::size_t i = 0; small && i < list_.size(); ++i) {
        const GuessKey& k = list_[i];
        small = k.choiceCount >= 0 && k.choiceCount < 256 && k.missingInBox >= 0 && k.missingInBox < 256 && k.cell >= 0 &&
                k.cell < 256;
        packed[i] = static_cast<std::uint32_t>(k.choiceCount) << 24 | static_cast<std::uint32_t>(k.missingInBox) << 16 |
                    static_cast<std::uint32_t>(k.cell) << 8 | static_cast<std::uint32_t>(i);
    }
    if (small) {
        std::sort(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(list_.size()));
        std::array<GuessKey, 81> sorted;
        for (std::size_t i = 0; i < list_.size(); ++i) sorted[i] = list_[packed[i] & 0xFF];
        std::copy(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(list_.size()), list_.begin());
    } else {
        std::sort(list_.begin(), list_.end());
    }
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
