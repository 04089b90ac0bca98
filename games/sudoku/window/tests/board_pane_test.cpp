// The board pane on its own: an engine, a bare widget for a window and no
// other part.
#include "games/sudoku/window/SudokuBoardPane.h"
#include "games/sudoku/window/SudokuSession.h"
#include "games/sudoku/window/tests/window_fixture.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using platform::rgb;

// The colours the tests expect from a board on which no scheme has been loaded.
constexpr platform::Colour kOpen = rgb(240, 240, 240), kGiven = rgb(180, 180, 180);
constexpr platform::Colour kMarked = rgb(10, 10, 10), kMarkedText = rgb(250, 250, 250), kDead = rgb(128, 0, 0);

// The order of the members matters: the session takes the engine and the window, and the board
// takes the session. Members are built in this order and destroyed in reverse, so what a part
// refers to outlives it.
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
        // Asked for after the given flag is set, as the tests expect cell 1 in the given colour.
        engine.colourGivens();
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

// The mark moves from cell 10 to cell 1 and is then dropped. Cell 1 is a given, so the test sees
// that a cell gets back its own colour and not simply the open one.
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
    // unmarkKeeping(20) takes the colours off cell 1 and makes 20 the marked cell without
    // colouring it: which cell is marked and which cell looks marked are separate.
    EXPECT_EQ(b.board.gridBack(1), kGiven);
    EXPECT_EQ(b.board.gridBack(20), kOpen);
    EXPECT_EQ(b.board.markedCell(), 20);
}

// Covers both ways a dead cell's colour goes: taken away for that cell alone, or together with the
// mark by resetOverlays.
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
    // The text colour has to come back as well, since a mark changes both colours. The normal text
    // colour is 1, 1, 1, not pure black.
    EXPECT_EQ(b.board.gridFore(40), rgb(1, 1, 1));
    EXPECT_EQ(b.board.gridBack(41), kOpen);
}

// ---- in the window ----------------------------------------------------------------

using namespace sudokuwindowtest;

// the painted grid and candidate panel -------------------------------------------------------

// The colour painted at the middle of `r`'s left edge, just inside its frame.
QColor insideColour(const QImage& image, const QRect& r) { return image.pixelColor(r.left() + 3, r.center().y()); }

TEST(SudokuBoard, CellsAreFoundByArithmeticOnScreenAndOnPaper)
{
    sudokuboard::SudokuGridView view;
    for (int cell = 1; cell <= 81; ++cell) {
        const QRect r = view.cellRect(cell);
        EXPECT_EQ(view.cellAt(r.center()), cell);
        EXPECT_EQ(view.cellAt(r.topLeft()), cell);
        // QRect's bottomRight is the last pixel inside the rectangle, so the corners test both
        // ends of each cell.
        EXPECT_EQ(view.cellAt(r.bottomRight()), cell);
    }
    // Boxes of 345 by 315 twips, blocks 45 twips apart: the gaps belong to no cell.
    EXPECT_EQ(view.cellRect(1), QRect(0, 0, 23, 21));
    // At 15 twips to the pixel a cell is 23 by 21 and a block gap 3. Cell 4 starts at 3 * 23 + 3 =
    // 72; cell 81 at 8 * 23 + 2 * 3 = 190 and 8 * 21 + 2 * 3 = 174. The grid is thus 213 wide, and
    // x = 213 is the first pixel outside.
    EXPECT_EQ(view.cellRect(4), QRect(72, 0, 23, 21));
    EXPECT_EQ(view.cellRect(81), QRect(190, 174, 23, 21));
    for (const QPoint gap : {QPoint(70, 5), QPoint(5, 64), QPoint(142, 140), QPoint(-1, 5), QPoint(213, 5)})
        EXPECT_EQ(view.cellAt(gap), 0) << gap.x() << "," << gap.y();

    sudokuboard::GridLayout paper;
    paper.origin = {1200, 8600};
    paper.cell = {600, 600};
    // Column 4 and row 8, both from 0, give 8 * 9 + 4 + 1 = 77. The offset 599 is the last unit
    // inside a square of 600, and 1199 below is one unit left of the grid.
    EXPECT_EQ(sudokuboard::cellAt(paper, {1200 + 600 * 4 + 10, 8600 + 600 * 8 + 599}), 81 - 4);
    EXPECT_EQ(sudokuboard::cellAt(paper, {1199, 8700}), 0);
    EXPECT_EQ(sudokuboard::cellRect(paper, 10), QRectF(1200, 9200, 600, 600));

    sudokuboard::CandidatePanel panel;
    for (int cell = 1; cell <= 81; ++cell) {
        const QRect r = panel.cellRect(cell);
        EXPECT_EQ(panel.cellAt(r.center()), cell);
        EXPECT_EQ(panel.boxAt(r.center()), sudoku::boxOf(cell));
    }
    for (int box = 1; box <= 9; ++box) {
        const QRect r = panel.boxRect(box);
        // Three pixels in from its corner a point already belongs to the box but not yet to a
        // candidate label.
        EXPECT_EQ(panel.boxAt(r.topLeft() + QPoint(3, 3)), box);
        EXPECT_EQ(panel.cellAt(r.topLeft() + QPoint(3, 3)), 0) << "the frame's edge is no label";
    }
    EXPECT_EQ(panel.boxAt(QPoint(2, 2)), 0) << "the panel's own caption is no box";
}

// Paints the same grid as puzzle and as solution and compares pixels. Cell 1 is a given, cell 2 a
// solved digit and cell 3 is empty, so each kind of square is seen.
TEST(SudokuBoard, ThePrintedGridShadesTheGivensOfTheSolutionOnly)
{
    sudoku::SudokuGrid g;
    g.setValue(1, 5);
    g.setGiven(1, true);
    g.setValue(2, 3); // placed by the solver
    // A page of twips at a twentieth of a pixel each: squares of 30 pixels.
    constexpr double scale = 0.05;
    const QFont font = platform::printFont(QStringLiteral("Courier"), 20);
    auto paint = [&](bool solution) {
        QImage page(1200, 1200, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        sudokuboard::paintPrintedGrid(p, scale, g, {1200, 1200, 600, solution}, font);
        return page;
    };
    sudokuboard::GridLayout at;
    at.origin = {1200, 1200};
    at.cell = {600, 600};
    auto inside = [&](const QImage&, int cell) {
        const QRectF r = sudokuboard::cellRect(at, cell);
        // A square is 30 pixels wide; starting 3 in and taking 24 keeps the sample clear of the
        // outlines. Cell 1 starts at pixel 60, so its sample runs from 63 to 86.
        return QRect(static_cast<int>(r.x() * scale) + 3, static_cast<int>(r.y() * scale) + 3, 24, 24);
    };
    auto inked = [&](const QImage& page, int cell) {
        const QRect r = inside(page, cell);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(page.pixel(x, y)) < 100) return true;
        return false;
    };
    const QImage puzzle = paint(false), solution = paint(true);
    EXPECT_EQ(puzzle.pixelColor(inside(puzzle, 1).topLeft()), QColor(Qt::white));
    EXPECT_EQ(solution.pixelColor(inside(solution, 1).topLeft()), QColor(192, 192, 192)) << "a given square is grey";
    EXPECT_EQ(solution.pixelColor(inside(solution, 2).topLeft()), QColor(Qt::white));
    EXPECT_TRUE(inked(puzzle, 1)) << "the given digit";
    EXPECT_FALSE(inked(puzzle, 2)) << "the puzzle shows no solved digit";
    EXPECT_TRUE(inked(solution, 2));
    EXPECT_FALSE(inked(solution, 3)) << "an empty box prints nothing";
    // Cells are outlined, and the blocks' outlines are wider.
    const auto dark = [&](int x) { return qGray(puzzle.pixel(x, 60 + 45)) < 100 ? 1 : 0; };
    // Exactly one of three neighbouring pixels must be dark, whichever side of x = 90 the line
    // falls on. At x = 150, the edge of the first block, all five must be dark.
    EXPECT_EQ(dark(60 + 30 - 1) + dark(60 + 30) + dark(60 + 30 + 1), 1) << "the line between cells 1 and 2 is one pixel";
    EXPECT_EQ(dark(60 + 90 - 2) + dark(60 + 90 - 1) + dark(60 + 90) + dark(60 + 90 + 1) + dark(60 + 90 + 2), 5)
        << "a block line is wider";
}

TEST(SudokuBoard, TheWindowPaintsTheEnginesStateAndItsMarks)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    const QImage before = s.w.board().gridView()->grab().toImage();
    // Compared with the board's answer first and with the fixed colour next, so a wrong painting
    // can be told from a wrong state.
    EXPECT_EQ(insideColour(before, s.w.board().gridView()->cellRect(1)), platform::toQColor(s.w.board().gridBack(1)));
    EXPECT_EQ(insideColour(before, s.w.board().gridView()->cellRect(1)), QColor(180, 180, 180)) << "a given box";
    EXPECT_EQ(insideColour(before, s.w.board().gridView()->cellRect(3)), QColor(240, 240, 240));
    EXPECT_EQ(toolTipAt(s.w.board().gridView(), s.w.board().gridView()->cellRect(12).center()), "12");

    chooseTab(s.w, 3);
    // The fixture's helpers count cells from 0: index 2 is cell 3, whose rectangle is checked
    // below.
    clickGrid(s.w, 2, Qt::LeftButton);
    const QImage marked = s.w.board().gridView()->grab().toImage();
    EXPECT_EQ(insideColour(marked, s.w.board().gridView()->cellRect(3)), QColor(10, 10, 10)) << "the marked cell";
    // The key goes to the window, not to the grid, and has to reach the marked cell.
    QTest::keyClick(&s.w, Qt::Key_4);
    EXPECT_EQ(gridText(s.w, 2), "4");
}

TEST(SudokuBoard, ALongCandidateTextShowsWholeSqueezedIntoItsLabel)
{
    Env env;
    // Only cell 1 is given: cell 81 keeps all nine candidates.
    writeFile(env.path("Puzzles.sud"), "#1\r\n1........\r\n" + QByteArray(".........\r\n").repeated(8));
    // The window is made after the puzzle file is written, so the file is there from its start.
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    sudokuboard::CandidatePanel* panel = s.w.board().candidatePanel();
    // Cell 1 shares no row, column or block with cell 81. The checks below need the full nine
    // digits, so the test stops here if they are not there.
    ASSERT_EQ(panel->cellText(81), "123456789");
    const double squeeze = sudokuboard::textSqueeze(panel->font(), panel, "123456789", panel->cellRect(81).width() - 4);
    EXPECT_GT(squeeze, 0);
    EXPECT_LT(squeeze, 1) << "the text needs the squeeze";
    EXPECT_TRUE(panel->cutTexts().isEmpty()) << panel->cutTexts().join("; ").toStdString();
    EXPECT_TRUE(s.w.board().gridView()->cutTexts().isEmpty());
    // The label's right border stays clear of the digits.
    const QImage image = panel->grab().toImage();
    const QRect r = panel->cellRect(81);
    // Sampled one pixel inside the label's last column: the plain background there shows that the
    // digits end before it.
    EXPECT_EQ(image.pixelColor(r.right() - 1, r.center().y()), platform::toQColor(s.w.board().labelBack(81)));
}

} // namespace
