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
    const Mask m = grid.candidates(cell);
    list_.push_back({countOf(m), missingInBox, cell, boxOf(cell), m});
}

void SudokuGuesses::finishList()
{
    // Keys differ in their cells. The candidate computation lists open cells
    // in cell order with counts of 0 to 9: such a list sorted stably by box
    // count and then by candidate count is in operator<'s order, and two
    // counting passes sort it so without comparing keys.
    const std::size_t n = list_.size();
    bool counted = n <= 81;
    for (std::size_t i = 0; counted && i < n; ++i) {
        const GuessKey& k = list_[i];
        counted = k.choiceCount >= 0 && k.choiceCount <= 9 && k.missingInBox >= 0 && k.missingInBox <= 9 &&
                  (i == 0 || list_[i - 1].cell < k.cell);
    }
    if (counted) {
        std::array<GuessKey, 81> byBox;
        auto countingPass = [n](const GuessKey* from, GuessKey* to, auto field) {
            std::array<std::size_t, 11> start{};
            for (std::size_t i = 0; i < n; ++i) ++start[static_cast<std::size_t>(field(from[i]) + 1)];
            for (std::size_t v = 1; v < start.size(); ++v) start[v] += start[v - 1];
            for (std::size_t i = 0; i < n; ++i) to[start[static_cast<std::size_t>(field(from[i]))]++] = from[i];
        };
        countingPass(list_.data(), byBox.data(), [](const GuessKey& k) { return k.missingInBox; });
        countingPass(byBox.data(), list_.data(), [](const GuessKey& k) { return k.choiceCount; });
        current_ = true;
        return;
    }
    // Any other list of at most 81 keys with counts and cells below 256
    // sorts as whole numbers made of the three fields, which is much cheaper
    // than comparing the fields one by one.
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
