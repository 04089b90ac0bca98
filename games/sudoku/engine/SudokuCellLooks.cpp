/*
 * Keeps the text and background colours of the 81 cells and paints step marks over them. A
 * highlight first copies the label backs into savedBacks_ and a later restore copies them back, so
 * the two work as a pair. backsSaved_ tells whether that copy still matches the labels, which lets
 * passOver skip saving again. Text colours are not saved but set back to the candidate colour.
 */
#include "games/sudoku/engine/SudokuCellLooks.h"

#include "games/sudoku/engine/SudokuGrid.h"

#include <algorithm>

namespace sudoku {

SudokuCellLooks::SudokuCellLooks(const SudokuColours& colours) : colours_(colours)
{
    // Entry 0 stays unused so that a cell number is its own index.
    std::fill(looks_.begin() + 1, looks_.end(),
              CellLook{colours_.candidateBack, colours_.candidateFore, colours_.candidateBack, colours_.candidateFore});
    resetSavedBacks(colours_.candidateBack);
}

void SudokuCellLooks::showPlain(int cell)
{
    // A label back may change here, so the saved copy no longer counts as current and passOver has
    // to save afresh.
    backsSaved_ = false;
    looks_[cell] = {colours_.candidateBack, colours_.candidateFore, colours_.candidateBack,
                    colours_.candidateFore};
}

void SudokuCellLooks::showGiven(int cell)
{
    backsSaved_ = false;
    looks_[cell] = {colours_.givenBack, colours_.givenFore, colours_.givenBack, colours_.givenFore};
}

// Cells 1 to 81 walked together, not looked up one by one: a solve saves and
// puts back every label at each step it highlights.
void SudokuCellLooks::saveBacks()
{
    std::transform(looks_.begin() + 1, looks_.end(), savedBacks_.begin() + 1,
                   [](const CellLook& look) { return look.labelBack; });
    backsSaved_ = true;
}

void SudokuCellLooks::putSavedBacks()
{
    auto saved = savedBacks_.cbegin() + 1;
    for (auto look = looks_.begin() + 1; look != looks_.end(); ++look, ++saved) look->labelBack = *saved;
    backsSaved_ = true;
}

void SudokuCellLooks::resetSavedBacks(Colour colour)
{
    std::fill(savedBacks_.begin() + 1, savedBacks_.end(), colour);
    backsSaved_ = false;
}

void SudokuCellLooks::highlight(int cell, int row, int col, int box)
{
    highlightCell_ = cell;
    saveBacks();
    const Colour hl = colours_.areaHighlight;
    if (col != -1) for (int c : kIndex.colCell[col]) looks_[c].labelBack = hl;
    if (row != -1) for (int c : kIndex.rowCell[row]) looks_[c].labelBack = hl;
    if (box != -1) for (int c : kIndex.boxCell[box]) looks_[c].labelBack = hl;
    // The cell can lie in the areas just painted, so it comes last; painted earlier, it would be
    // covered by the area colour.
    looks_[cell].labelBack = colours_.currentCellBack;
    looks_[cell].labelFore = colours_.currentCellFore;
    backsSaved_ = false;
}

void SudokuCellLooks::restore(int cell)
{
    highlightCell_ = 0;
    putSavedBacks();
    // A cell number out of range, such as 0, still gets the label backs put back, without a change
    // of text colour.
    if (cell > 0 && cell <= 81) looks_[cell].labelFore = colours_.candidateFore;
}

void SudokuCellLooks::passOver(int cell)
{
    highlightCell_ = 0;
    if (!backsSaved_) saveBacks();
    if (cell > 0 && cell <= 81) looks_[cell].labelFore = colours_.candidateFore;
}

// Without this a step that waited when run-on began would keep its areas
// painted and its cell's digits near-white on a light label.
void SudokuCellLooks::putHighlightAway()
{
    if (highlightCell_ < 1 || highlightCell_ > 81) return;
    putSavedBacks();
    looks_[highlightCell_].labelFore = colours_.candidateFore;
    highlightCell_ = 0;
}

void SudokuCellLooks::markPlaced(int cell, bool stepping)
{
    placedIndex_ = cell - 1;
    looks_[cell].boxFore = colours_.placedValue;
    // Without stepping, just the box's digit colour changes and the earlier stepCell_ is kept.
    if (!stepping) return;
    stepCell_ = cell;
    backsSaved_ = false;
    looks_[cell].labelFore = colours_.currentCellFore;
    looks_[cell].labelBack = colours_.currentCellBack;
    looks_[cell].boxBack = colours_.currentCellBack;
}

void SudokuCellLooks::unmarkStep()
{
    if (stepCell_ >= 1 && stepCell_ <= 81) {
        backsSaved_ = false;
        looks_[stepCell_].labelBack = colours_.candidateBack;
        looks_[stepCell_].labelFore = colours_.candidateFore;
    }
    const int boxCell = placedIndex_ + 1;
    // The box back is taken from the saved label backs, as boxes have no saved copy of their own.
    if (boxCell >= 1 && boxCell <= 81) looks_[boxCell].boxBack = savedBacks_[boxCell];
}

} // namespace sudoku
