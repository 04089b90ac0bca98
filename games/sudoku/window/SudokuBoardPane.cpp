#include "games/sudoku/window/SudokuBoardPane.h"

#include "controls/common/FreezeWindow.h"
#include "games/sudoku/window/SudokuLayout.h"
#include "games/sudoku/window/SudokuSession.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "platform/text.h"

#include <QGroupBox>

using platform::Colour;
using sudoku::kIndex;
using namespace sudokuwin;

SudokuBoardPane::SudokuBoardPane(SudokuSession& session) : QObject(&session.window()), session_(session) {}

void SudokuBoardPane::buildGrid(QWidget* parent)
{
    gridFrame_ = makeFrame(parent, QStringLiteral("Puzzle Grid"), twips(75, 375, 3525, 3900));
    // The box of row r, column c stands at 345 c - 200 + gap(c), 315 r - 100 + gap(r) twips.
    gridView_ = new sudokuboard::SudokuGridView(gridFrame_);
    gridView_->move(px(345 - 200), px(315 - 100));
    gridView_->setLook([this](int cell) { return gridLook(cell); });
    connect(gridView_, &sudokuboard::SudokuGridView::cellReleased, this, [this](int cell, int) { emit cellReleased(cell); });
    connect(gridView_, &sudokuboard::SudokuGridView::cellDoubleClicked, this, &SudokuBoardPane::cellDoubleClicked);
}

void SudokuBoardPane::buildPanel(QWidget* parent)
{
    choicesFrame_ = makeFrame(parent, QStringLiteral("Choices for a Cell"), twips(3700, 4030, 8412, 3795));
    candidates_ = new sudokuboard::CandidatePanel(choicesFrame_);
    candidates_->setGeometry(choicesFrame_->rect());
    candidates_->setLook([this](int cell) { return labelLook(cell); });
    connect(candidates_, &sudokuboard::CandidatePanel::cellReleased, this, &SudokuBoardPane::explainLabel);
    connect(candidates_, &sudokuboard::CandidatePanel::boxReleased, this, &SudokuBoardPane::explainBox);
}

// ---- what the cells show ------------------------------------------------------------

Colour SudokuBoardPane::gridBack(int cell) const
{
    const Overlay& o = overlay(cell);
    return o.boxBack ? *o.boxBack : session_.engine().looks().at(cell).boxBack;
}
Colour SudokuBoardPane::gridFore(int cell) const
{
    const Overlay& o = overlay(cell);
    return o.boxFore ? *o.boxFore : session_.engine().looks().at(cell).boxFore;
}
Colour SudokuBoardPane::labelBack(int cell) const
{
    const Overlay& o = overlay(cell);
    return o.labelBack ? *o.labelBack : session_.engine().looks().at(cell).labelBack;
}
Colour SudokuBoardPane::labelFore(int cell) const
{
    const Overlay& o = overlay(cell);
    return o.labelFore ? *o.labelFore : session_.engine().looks().at(cell).labelFore;
}
bool SudokuBoardPane::gridFlat(int cell) const { return overlay(cell).flat; }

sudokuboard::CellPaint SudokuBoardPane::gridLook(int cell) const
{
    const sudoku::SudokuGrid& g = session_.engine().grid();
    sudokuboard::CellPaint p;
    if (g.hasValue(cell)) p.text = QString::number(g.value(cell));
    p.back = platform::toQColor(gridBack(cell));
    p.fore = platform::toQColor(gridFore(cell));
    p.frame = gridFlat(cell) ? sudokuboard::CellPaint::Frame::Flat : sudokuboard::CellPaint::Frame::Sunken;
    return p;
}

sudokuboard::CellPaint SudokuBoardPane::labelLook(int cell) const
{
    sudokuboard::CellPaint p;
    p.text = qs(session_.engine().grid().candidateText(cell));
    p.back = platform::toQColor(labelBack(cell));
    p.fore = platform::toQColor(labelFore(cell));
    p.frame = sudokuboard::CellPaint::Frame::Flat;
    return p;
}

void SudokuBoardPane::update()
{
    gridView_->update();
    candidates_->update();
}

void SudokuBoardPane::resetOverlays()
{
    overlay_.fill(Overlay{});
}

void SudokuBoardPane::setHighlight(Colour back) { highlightBack_ = back; }

void SudokuBoardPane::setPanelBack(Colour back) { candidates_->setFrameBack(platform::toQColor(back)); }

void SudokuBoardPane::freezeGrid(bool frozen) { FreezeWindow(gridFrame_, frozen ? 1 : 0); }

// ---- the marked cell ---------------------------------------------------------------

void SudokuBoardPane::unmarkCell()
{
    if (markedCell_ < 1) return;
    Overlay& o = overlay(markedCell_);
    o.boxBack.reset();
    o.boxFore.reset();
}

void SudokuBoardPane::markCell(int cell)
{
    unmarkCell();
    Overlay& o = overlay(cell);
    o.boxBack = markedCellBack_;
    o.boxFore = markedCellText_;
    markedCell_ = cell;
}

void SudokuBoardPane::unmarkKeeping(int cell)
{
    unmarkCell();
    markedCell_ = cell;
}

void SudokuBoardPane::showDeadCell(int cell, bool shown)
{
    if (shown) overlay(cell).boxBack = platform::rgb(128, 0, 0);
    else overlay(cell).boxBack.reset();
}

// ---- explanations and highlighting ------------------------------------------------

void SudokuBoardPane::markForExplanation(int cell)
{
    Overlay& o = overlay(cell);
    o.boxBack = markedCellBack_;
    o.boxFore = markedCellText_;
    o.flat = true;
    o.labelBack = markedCellBack_;
    o.labelFore = markedCellText_;
}

void SudokuBoardPane::saveCellBacks()
{
    for (int cell = 1; cell <= 81; ++cell) savedCellBacks_[static_cast<std::size_t>(cell)] = overlay(cell).boxBack;
}

void SudokuBoardPane::restoreCellBacks()
{
    for (int cell = 1; cell <= 81; ++cell) {
        overlay(cell).boxBack = savedCellBacks_[static_cast<std::size_t>(cell)];
        overlay(cell).flat = false;
    }
}

void SudokuBoardPane::highlightBox(int box)
{
    for (int cell : kIndex.boxCell[static_cast<std::size_t>(box)]) {
        overlay(cell).boxBack = highlightBack_;
        overlay(cell).flat = true;
    }
}

void SudokuBoardPane::unhighlightBox(int box)
{
    for (int cell : kIndex.boxCell[static_cast<std::size_t>(box)]) {
        Overlay& o = overlay(cell);
        o.flat = false;
        o.boxBack.reset(); // the engine's look: normal or given
    }
}

void SudokuBoardPane::highlightCellAreas(int cell, std::string& rowDigits, std::string& colDigits, std::string& boxDigits)
{
    const sudoku::SudokuGrid& g = session_.engine().grid();
    saveCellBacks();
    auto collect = [&](const std::array<int, 9>& cells, std::string& digits, bool colour) {
        for (int c : cells) {
            if (colour) {
                overlay(c).boxBack = highlightBack_;
                overlay(c).flat = true;
            }
            if (c == cell || !g.hasValue(c)) continue;
            const char d = static_cast<char>('0' + g.value(c));
            if (digits.find(d) == std::string::npos) digits += d;
        }
    };
    collect(kIndex.colCell[static_cast<std::size_t>(sudoku::colOf(cell))], colDigits, true);
    collect(kIndex.rowCell[static_cast<std::size_t>(sudoku::rowOf(cell))], rowDigits, true);
    collect(kIndex.boxCell[static_cast<std::size_t>(sudoku::boxOf(cell))], boxDigits, false);
    highlightBox(sudoku::boxOf(cell));
    markForExplanation(cell);
}

void SudokuBoardPane::explainLabel(int cell)
{
    const sudoku::SudokuGrid& g = session_.engine().grid();
    const std::string caption = g.candidateText(cell);
    if (g.given(cell)) {
        const Overlay before = overlay(cell);
        markForExplanation(cell);
        session_.refresh();
        session_.tell("Cell number" + numberText(cell) + " has a given value of " + caption);
        overlay(cell) = before;
        session_.refresh();
        return;
    }
    if (platform::leadingNumber(caption) == 0) return;
    std::string rowDigits, colDigits, boxDigits;
    const int r = sudoku::rowOf(cell), c = sudoku::colOf(cell), b = sudoku::boxOf(cell);
    highlightCellAreas(cell, rowDigits, colDigits, boxDigits);
    session_.refresh();
    session_.tell(sudoku::explanationText(r, c, b, caption, rowDigits, colDigits, boxDigits));
    restoreCellBacks();
    Overlay& o = overlay(cell);
    o.boxFore.reset();
    o.labelBack.reset();
    o.labelFore.reset();
    unhighlightBox(b);
    session_.refresh();
}

void SudokuBoardPane::explainBox(int box)
{
    saveCellBacks();
    highlightBox(box);
    session_.refresh();
    session_.tell("This is box number" + numberText(box));
    restoreCellBacks();
    unhighlightBox(box);
    session_.refresh();
}
