// The colours each cell shows (its candidate label and its cell box) and the
// step-mode marks painted over them: a highlighted step with its examined
// areas, and the cell a placement just filled. A highlight saves the label
// backs it paints over and a restore puts them back.
#pragma once

#include "platform/colour.h"

#include <array>

namespace sudoku {

using platform::Colour;

// The window's colour settings the engine paints with.
struct SudokuColours {
    Colour candidateBack = platform::rgb(240, 240, 240);
    Colour candidateFore = platform::rgb(1, 1, 1);
    Colour givenBack = platform::rgb(180, 180, 180);
    Colour givenFore = platform::rgb(1, 1, 1);
    Colour areaHighlight = platform::rgb(20, 160, 20);
    Colour deadCell = platform::rgb(250, 1, 1);
    Colour currentCellBack = platform::rgb(10, 10, 10);
    Colour currentCellFore = platform::rgb(250, 250, 250);
    Colour placedValue = platform::rgb(255, 0, 0);
};

// The colours of one cell: its candidate label and its cell box.
struct CellLook {
    Colour labelBack = 0, labelFore = 0, boxBack = 0, boxFore = 0;
};

class SudokuCellLooks {
public:
    // Every cell in the candidate colours of `colours`, which the looks keep
    // reading: they are the engine's, changed by the window.
    explicit SudokuCellLooks(const SudokuColours& colours);

    const CellLook& at(int cell) const { return looks_[cell]; }
    CellLook& at(int cell)
    {
        backsSaved_ = false; // a label back may be painted through it
        return looks_[cell];
    }
    // The four colours of a plain candidate cell, or of a given one.
    void showPlain(int cell);
    void showGiven(int cell);

    // The label backs a restore puts back (SavedBackColours).
    Colour savedBack(int cell) const { return savedBacks_[cell]; }
    void saveBacks();
    void resetSavedBacks(Colour colour);

    // Paints the areas given (-1 for none) and the cell itself, after saving
    // the label backs.
    void highlight(int cell, int row, int col, int box);
    // Puts the saved label backs back and the cell's label text colour.
    void restore(int cell);
    // What highlight(cell, ...) and then restore(cell) leave: the label backs
    // saved as they are and the cell's label text colour.
    void passOver(int cell);
    // Ends a highlight that its own restore will not end (run-on began
    // while it waited); nothing when none is showing.
    void putHighlightAway();

    // A placement in `cell`; `stepping` also marks it as the current step.
    void markPlaced(int cell, bool stepping);
    // Next Step: the current step's cell and box lose their marks.
    void unmarkStep();
    int stepCell() const { return stepCell_; }          // StepCell
    int placedIndex() const { return placedIndex_; }    // StepGridIndex: the placed cell less one

private:
    void putSavedBacks(); // every label back as saved

    const SudokuColours& colours_;
    std::array<CellLook, 82> looks_{};
    std::array<Colour, 82> savedBacks_{};
    // The saved backs are the label backs as they are: a step without a log
    // leaves saving them again for when a label back was painted.
    bool backsSaved_ = true;
    int highlightCell_ = 0; // the cell of a highlight not yet restored
    int stepCell_ = 0;
    int placedIndex_ = 0;
};

} // namespace sudoku
