// The guessing records of a solve: the list of open cells to guess in, best
// first, and the guesses made so far, latest first, each with the digits
// still to try and the grid it was made on. Typed records: nothing here is
// parsed back from text.
#pragma once

#include "games/sudoku/engine/SudokuGrid.h"

#include <deque>
#include <tuple>
#include <vector>

namespace sudoku {

// An open cell to guess in. Keys order by fewest candidates, then the box
// with the fewest digits missing, then the lowest cell.
struct GuessKey {
    int choiceCount = 0;  // candidates when listed; 0 for a guess to retry
    int missingInBox = 0; // 0 for a guess to retry
    int cell = 0;
    int box = 0;
    Mask choices = 0;     // the digits to try, lowest first
    bool operator==(const GuessKey&) const = default;
    friend bool operator<(const GuessKey& a, const GuessKey& b)
    {
        return std::tie(a.choiceCount, a.missingInBox, a.cell) < std::tie(b.choiceCount, b.missingInBox, b.cell);
    }
};

// A guess placed: where to go on (its cell and the digits not yet tried)
// and the grid's values just before it.
struct SavedGuess {
    GuessKey retry;
    SudokuGrid before;
};

class SudokuGuesses {
public:
    // The list of the latest candidate computation, best first.
    const std::vector<GuessKey>& list() const { return list_; }
    // True while the list describes the grid as it stands.
    bool current() const { return current_; }
    void markStale() { current_ = false; }
    void clearList() { list_.clear(); }
    // Empties the list and marks it current: nothing is left to guess.
    void settle();
    // Adds an open cell with its candidates; finishList sorts and marks current.
    void listCell(const SudokuGrid& grid, int cell, int missingInBox);
    void finishList();
    void dropFirst();
    // The list becomes the one guess to retry, and is current.
    void retry(const GuessKey& key);

    // Guesses made, latest first.
    const std::deque<SavedGuess>& saved() const { return saved_; }
    void save(int cell, Mask untried, const SudokuGrid& before);
    SavedGuess takeLatest();
    void forgetSaved() { saved_.clear(); }

private:
    std::vector<GuessKey> list_;
    bool current_ = false;
    std::deque<SavedGuess> saved_;
};

} // namespace sudoku
