// The board pane on its own: an engine, a bare widget for a window and no
// other part.
#include "games/sudoku/window/SudokuBoardPane.h"
#include "games/sudoku/window/SudokuSession.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using platform::rgb;

constexpr platform::Colour kOpen = rgb(240, 240, 240), kGiven = rgb(180, 180, 180);
constexpr platform::Colour kMarked = rgb(10, 10, 10), kMarkedText = rgb(250, 250, 250), kDead = rgb(128, 0, 0);

struct Board {
    QWidget window;
    sudoku::SudokuEngine engine;
    SudokuSession session{engine, window};
    SudokuBoardPane board{session};

    // Cell 1 holds a given 5, every other cell is open.
    Board()
    {
        board.buildGrid(&window);
        board.buildPanel(&window);
        sudoku::SudokuGrid* g = engine.editGrid();
        g->setValue(1, 5);
        g->setGiven(1, true);
        engine.ColourGivenCells();
    }
};

TEST(SudokuBoardPane, CellsShowTheEngineLookWithoutMarks)
{
    Board b;
    EXPECT_EQ(b.board.gridBack(1), kGiven);
    EXPECT_EQ(b.board.gridBack(2), kOpen);
    EXPECT_EQ(b.board.gridLook(1).text, "5");
    EXPECT_TRUE(b.board.gridLook(2).text.isEmpty());
    EXPECT_EQ(b.board.gridLook(2).frame, sudokuboard::CellPaint::Frame::Sunken);
    EXPECT_EQ(b.board.labelLook(1).text, "5");
}

TEST(SudokuBoardPane, OneCellAtATimeShowsMarkedAndTheMarkLeavesNoTrace)
{
    Board b;
    b.board.markCell(10);
    EXPECT_EQ(b.board.gridBack(10), kMarked);
    EXPECT_EQ(b.board.gridFore(10), kMarkedText);
    EXPECT_EQ(b.board.gridLook(10).back, QColor(10, 10, 10));
    EXPECT_EQ(b.board.labelBack(10), kOpen) << "the mark is on the grid box only";

    b.board.markCell(1);
    EXPECT_EQ(b.board.gridBack(10), kOpen) << "the earlier mark is gone";
    EXPECT_EQ(b.board.gridBack(1), kMarked);
    EXPECT_EQ(b.board.markedCell(), 1);

    // The mark's colours go, the cell stays the marked one.
    b.board.unmarkKeeping(20);
    EXPECT_EQ(b.board.gridBack(1), kGiven);
    EXPECT_EQ(b.board.gridBack(20), kOpen);
    EXPECT_EQ(b.board.markedCell(), 20);
}

TEST(SudokuBoardPane, ADeadCellShowsUntilTakenAwayAndResetClearsEveryMark)
{
    Board b;
    b.board.showDeadCell(30, true);
    EXPECT_EQ(b.board.gridBack(30), kDead);
    b.board.showDeadCell(30, false);
    EXPECT_EQ(b.board.gridBack(30), kOpen);

    b.board.markCell(40);
    b.board.showDeadCell(41, true);
    b.board.resetOverlays();
    EXPECT_EQ(b.board.gridBack(40), kOpen);
    EXPECT_EQ(b.board.gridFore(40), rgb(1, 1, 1));
    EXPECT_EQ(b.board.gridBack(41), kOpen);
}

} // namespace
