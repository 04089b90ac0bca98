// The engine's puzzle generator: nine random seed digits, completed by the
// solver, then blanked by the chosen spread as far as the puzzle keeps
// exactly one solution, each new puzzle also appended to "PuzTemp.sud". It
// owns where that scratch file goes; the grid, the controls and the solver
// are the engine's.
#pragma once

#include <filesystem>
#include <optional>

namespace sudoku {

class SudokuEngine;

class SudokuGenerator {
public:
    explicit SudokuGenerator(SudokuEngine& engine) : e_(engine) {}
    SudokuGenerator(const SudokuGenerator&) = delete;
    SudokuGenerator& operator=(const SudokuGenerator&) = delete;

    // The folder that receives "PuzTemp.sud" (the program folder when none
    // was set, looked up only when the file is written).
    void setProgramFolder(std::filesystem::path folder) { programFolder_ = std::move(folder); }

    // Makes one puzzle on the grid; true when one was made.
    bool generate();
    // Blanks the solved grid by the chosen spread, a cell (a mirror pair)
    // only while the puzzle keeps exactly one solution.
    void placeBlanks();
    // Digit d in a random cell of box d.
    void placeBaseDigits();

private:
    // The Manual spread: blanks the cells the Blanks dialog leaves open and
    // answers how many were asked for; a pattern it cannot use turns the
    // spread to Random.
    int blankByPattern();

    SudokuEngine& e_;
    std::optional<std::filesystem::path> programFolder_;
    bool scratchNotWrittenTold_ = false; // a failed append is told of once
};

} // namespace sudoku
