// The engine's guessing with backtracking: it places the best listed guess,
// recomputes the candidates, and on a clash or a dead cell puts back the
// grid of the latest saved guess to retry it with its next choice. It owns
// the guess records; the grid, the log and the counters are the engine's.
#pragma once

#include "games/sudoku/engine/SudokuGuesses.h"

namespace sudoku {

class SudokuEngine;

class SudokuGuessSearch {
public:
    explicit SudokuGuessSearch(SudokuEngine& engine) : e_(engine) {}
    SudokuGuessSearch(const SudokuGuessSearch&) = delete;
    SudokuGuessSearch& operator=(const SudokuGuessSearch&) = delete;

    // Guesses until the grid is solved, no guess is left to retry or the
    // solve is stopped.
    void run();
    const SudokuGuesses& guesses() const { return guesses_; }
    SudokuGuesses& guesses() { return guesses_; }

private:
    // The phases of a run, each answering the one that follows.
    enum class Phase { Place, Recompute, Retract, Done };
    Phase placeFirstGuess();
    Phase recomputeAfterGuess();
    Phase retractLatestGuess();
    // The digit a guess places: the lowest choice, or a drawn one after the
    // multiple-solutions warning on a puzzle that was not generated.
    int guessDigit(const GuessKey& key);

    SudokuEngine& e_;
    SudokuGuesses guesses_;
    int lastPlaced_ = 0; // the cell the latest guess filled
    int resetCell_ = 0;  // the cell whose dead mark a retraction clears
};

} // namespace sudoku
