// The candidate panel's explanations and the grid highlights they show.
#include "games/sudoku/window/SudokuWindow.h"
#include "games/sudoku/window/SudokuWindowParts.h"

#include "games/sudoku/window/SudokuTexts.h"
#include "platform/text.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>

using platform::Colour;
using platform::rgb;
using sudoku::Index;
using namespace sudokuwin;

// ---- explanations and highlighting ----------------------------------------------------------------

void SudokuWindow::saveCellBacks()
{
    // Keeps one copy of the back colours alone, not of the text or label colours. A second save
    // overwrites the first, so a save and its restoreCellBacks() cannot be nested.
    for (int cell = 1; cell <= 81; ++cell) savedCellBacks_[static_cast<std::size_t>(cell)] = overlay_[static_cast<std::size_t>(cell)].boxBack;
}

// Also clears `flat` on all 81 cells, whatever it was at the time of the save.
void SudokuWindow::restoreCellBacks()
{
    for (int cell = 1; cell <= 81; ++cell) {
        overlay_[static_cast<std::size_t>(cell)].boxBack = savedCellBacks_[static_cast<std::size_t>(cell)];
        overlay_[static_cast<std::size_t>(cell)].flat = false;
    }
}

void SudokuWindow::HighlightBox(int box)
{
    for (int cell : Index.boxCell[static_cast<std::size_t>(box)]) {
        overlay_[static_cast<std::size_t>(cell)].boxBack = boxHighlightBack_;
        overlay_[static_cast<std::size_t>(cell)].flat = true;
    }
}

void SudokuWindow::UnhighlightBox(int box)
{
    for (int cell : Index.boxCell[static_cast<std::size_t>(box)]) {
        Overlay& o = overlay_[static_cast<std::size_t>(cell)];
        o.flat = false;
        o.boxBack.reset(); // the engine's look: normal or given
    }
}

// Appends to the three strings without emptying them, so the caller passes them empty. The backs
// are saved here but not put back; labelClicked() does that after its message.
void SudokuWindow::HighlightCellAreas(int cell, std::string& rowDigits, std::string& colDigits, std::string& boxDigits)
{
    const sudoku::SudokuGrid& g = engine_.grid();
    saveCellBacks();
    // Digits are listed once, in the order met, and the cell's own value is left out: a row
    // holding 5, 3 and 9 beside the cell gives "539".
    auto collect = [&](const std::array<int, 9>& cells, std::string& digits, bool colour) {
        for (int c : cells) {
            if (colour) {
                overlay_[static_cast<std::size_t>(c)].boxBack = lineHighlightBack_;
                overlay_[static_cast<std::size_t>(c)].flat = true;
            }
            if (c == cell || !g.hasValue(c)) continue;
            const char d = static_cast<char>('0' + g.value(c));
            if (digits.find(d) == std::string::npos) digits += d;
        }
    };
    collect(Index.colCell[static_cast<std::size_t>(sudoku::getcol(cell))], colDigits, true);
    collect(Index.rowCell[static_cast<std::size_t>(sudoku::getrow(cell))], rowDigits, true);
    // The box is collected without colour because HighlightBox() paints it next, over the row and
    // column colours where they cross. The cell itself comes last, or the box colour would cover
    // its mark.
    collect(Index.boxCell[static_cast<std::size_t>(sudoku::getbox(cell))], boxDigits, false);
    HighlightBox(sudoku::getbox(cell));
    Overlay& o = overlay_[static_cast<std::size_t>(cell)];
    o.boxBack = markedCellBack_;
    o.boxFore = markedCellText_;
    o.flat = true;
    o.labelBack = markedCellBack_;
    o.labelFore = markedCellText_;
}

void SudokuWindow::labelClicked(int cell)
{
    const sudoku::SudokuGrid& g = engine_.grid();
    const std::string caption = g.candidateText(cell);
    Overlay& o = overlay_[static_cast<std::size_t>(cell)];
    if (g.given(cell)) {
        // A given cell changes one overlay entry, so a copy of that entry is enough to undo the
        // marks, and saveCellBacks() is not needed.
        const Overlay before = o;
        o.boxBack = markedCellBack_;
        o.boxFore = markedCellText_;
        o.flat = true;
        o.labelBack = markedCellBack_;
        o.labelFore = markedCellText_;
        sync();
        msg("Cell number" + num(cell) + " has a given value of " + caption);
        o = before;
        sync();
        return;
    }
    if (platform::leadingNumber(caption) == 0) return;
    std::string rowDigits, colDigits, boxDigits;
    const int r = sudoku::getrow(cell), c = sudoku::getcol(cell), b = sudoku::getbox(cell);
    HighlightCellAreas(cell, rowDigits, colDigits, boxDigits);
    sync();
    msg(sudoku::explanationText(r, c, b, caption, rowDigits, colDigits, boxDigits));
    restoreCellBacks();
    // The text and label colours are not part of the saved backs, so they are reset one by one.
    o.boxFore.reset();
    o.labelBack.reset();
    o.labelFore.reset();
    UnhighlightBox(b);
    sync();
}

void SudokuWindow::boxFrameClicked(int box)
{
    saveCellBacks();
    HighlightBox(box);
    sync();
    msg("This is box number" + num(box));
    restoreCellBacks();
    UnhighlightBox(box);
    sync();
}

void SudokuWindow::gridDoubleClicked(int cell)
{
    if (!manualTabShowing() || busyNow()) return;
    // The current cell changes even when it is a given; PlaceManualValue() is what refuses to
    // alter a given.
    currentCell_ = cell;
    const std::string caption = engine_.grid().candidateText(currentCell_);
    cellChoice_->setText(qs(caption));
    // Menu entry k stands for digit k + 1 and shows when the caption holds it: "258" leaves
    // entries 1, 4 and 7 visible.
    for (int k = 0; k < 9; ++k)
        xc_[static_cast<std::size_t>(k)]->setVisible(caption.find(static_cast<char>('1' + k)) != std::string::npos);
    letPaint();
    mnuChoices_->popup(QCursor::pos());
}
