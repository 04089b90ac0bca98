/*
 * Drives the real window with clicks and menu actions, then compares its boxes, marks and dialogs
 * with the engine's board and solution. Each test builds its own fixture, whose environment
 * records the message boxes and supplies their answers, so no dialog waits for a user. Cells are
 * numbered 1 to 49 along the rows, with 50 to 53 as the copies of the corners. Tests of a running
 * search queue a zero-delay timer before they press the solve button, because that click returns
 * only when the search has ended.
 */
#include "games/puzzles/tallyboard/TallyWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/HelpForm.h"
#include "tests/support/shown_message_box.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testsupport::click;

namespace {

// Members are built in the order declared, so the environment is in place before the window's
// constructor runs and is still there when the window is destroyed.
struct Fixture {
    testsupport::WindowTestEnv env;
    TallyWindow w;
    Fixture() { w.show(); }
};

// Clicks a cell until its caption shows `want` (a digit or an operator).
void clickUntil(TallyWindow& w, int cell, const std::string& want)
{
    // Twelve clicks are more than a full round of nine digits or three operators, so a wanted
    // caption that has not turned up by then never will. The assertion below leaves only this
    // helper; the calling test runs on after a failure.
    for (int i = 0; i < 12 && w.board().caption(cell) != want; ++i)
        click(w.cell(cell), Qt::LeftButton);
    ASSERT_EQ(w.board().caption(cell), want) << cell;
}

} // namespace

TEST(TallyWindow, StartsWithPuzzleOneShowingOnlyItsCorners)
{
    Fixture f;
    EXPECT_EQ(f.w.puzzleNumber(), 1);
    EXPECT_EQ(f.w.windowTitle(), "Puzzle Number  1");
    const auto& g = f.w.solution();
    EXPECT_EQ(f.w.cell(1)->Caption(), QString::number(g.values[1]));
    EXPECT_EQ(f.w.cell(7)->Caption(), QString::number(g.values[4]));
    EXPECT_EQ(f.w.cell(43)->Caption(), QString::number(g.values[13]));
    EXPECT_EQ(f.w.cell(49)->Caption(), QString::number(g.values[16]));
    EXPECT_EQ(f.w.cell(3)->Caption(), "");
    EXPECT_EQ(f.w.cell(6)->Caption(), "=");
    EXPECT_TRUE(f.w.cell(50)->isHidden());
    // The corners are given in play, so they refuse clicks, as does the filler cell 9; cell 3 is
    // for the player to fill.
    EXPECT_FALSE(f.w.cell(1)->isEnabled());
    EXPECT_FALSE(f.w.cell(9)->isEnabled());
    EXPECT_TRUE(f.w.cell(3)->isEnabled());
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());
}

TEST(TallyWindow, PlayingTheStoredGridWinsOnce)
{
    Fixture f;
    const auto g = f.w.solution();
    click(f.w.cell(3), Qt::RightButton);
    EXPECT_EQ(f.w.board().caption(3), "9");
    // With most of row 1 still blank, not every corner can match, so at least one target copy must
    // be showing.
    EXPECT_FALSE(f.w.cell(51)->isHidden() && f.w.cell(52)->isHidden() && f.w.cell(53)->isHidden());
    EXPECT_TRUE(f.w.cell(50)->isHidden()); // cell 1 always matches
    EXPECT_TRUE(f.w.mark(1)->isVisible());

    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            // Row i and column j of the 4 by 4 matrix map to every second board cell: i = 2, j = 3
            // gives 14 + 6 - 1 = 19, which holds value 7. Result cells have empty tags and are
            // skipped, as the board computes them. Cell 1 passes the test but is disabled; it
            // already shows its digit, so no click is needed.
            const int cell = 14 * (i - 1) + 2 * j - 1;
            if (tallyboard::isNumberCell(cell) && !tallyboard::cellTag(cell).empty())
                clickUntil(f.w, cell, std::to_string(g.values[static_cast<std::size_t>(4 * (i - 1) + j)]));
        }
    const int opCells[] = {2, 4, 16, 18, 30, 32, 44, 46, 8, 22, 10, 24, 12, 26, 14, 28};
    // The cells stand in operator order, entry k matching ops[k + 1]. The corners can all come
    // right before the last operator is set; the board then refuses clicks, and going on would
    // fail in clickUntil.
    for (int k = 0; k < 16 && !f.w.puzzleDone(); ++k)
        clickUntil(f.w, opCells[k], std::string(1, g.ops[static_cast<std::size_t>(k + 1)]));
    ASSERT_TRUE(f.w.puzzleDone());
    EXPECT_EQ(f.env.dialogs().messageTexts().count("You got it !"), 1);
    // The box names the program, and is wide enough for a title bar to show it whole.
    const auto& asked = f.env.dialogs().asked();
    const auto won = std::find_if(asked.begin(), asked.end(), [](const auto& a) { return a.text == "You got it !"; });
    ASSERT_NE(won, asked.end());
    const auto box = testsupport::shownMessageBox(*won);
    EXPECT_EQ(box->windowTitle(), "Tallyboard");
    EXPECT_GE(box->width(), platform::titleBarWidth("Tallyboard", box.get()));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(f.w.mark(k)->isVisible()) << k;
    // The finished board takes no more clicks.
    const std::string before = f.w.board().caption(3);
    click(f.w.cell(3));
    EXPECT_EQ(f.w.board().caption(3), before);
}

TEST(TallyWindow, ShowSolutionFillsTheBoardAndEndsThePuzzle)
{
    Fixture f;
    f.w.showAction()->trigger();
    const auto& g = f.w.solution();
    EXPECT_EQ(f.w.board().caption(17), std::to_string(g.values[6]));
    EXPECT_EQ(f.w.board().caption(2), std::string(1, g.ops[1]));
    EXPECT_EQ(f.w.board().caption(28), std::string(1, g.ops[16]));
    EXPECT_TRUE(f.w.puzzleDone());
    // Revealing the solution ends the puzzle without counting as a win, so the message for a right
    // answer stays hidden.
    EXPECT_TRUE(f.w.rightMessage()->isHidden());
    click(f.w.cell(3));
    EXPECT_EQ(f.w.board().caption(3), std::to_string(g.values[2]));

    // New Puzzle reopens play with a fresh number.
    click(f.w.newPuzzleButton());
    EXPECT_EQ(f.w.puzzleNumber(), 2);
    EXPECT_FALSE(f.w.puzzleDone());
    EXPECT_EQ(f.w.board().caption(17), "");
}

TEST(TallyWindow, StartASolutionFillsDigitsAndPlusSigns)
{
    Fixture f;
    f.w.startAction()->trigger();
    for (int cell : {2, 4, 8, 14, 44, 46})
        EXPECT_EQ(f.w.board().caption(cell), "+") << cell;
    EXPECT_EQ(f.w.board().caption(1), std::to_string(f.w.solution().values[1]));
    for (int cell : {3, 5, 15, 33})
        EXPECT_EQ(f.w.board().caption(cell).size(), 1u) << cell;
    EXPECT_FALSE(f.w.cell(50)->isVisible());
}

TEST(TallyWindow, SolverModeSetsCornersAndFindsAGrid)
{
    Fixture f;
    f.w.solverAction()->trigger();
    ASSERT_TRUE(f.w.solverMode());
    EXPECT_EQ(f.w.solverAction()->text(), "End computer solution mode");
    for (int c : {1, 7, 43, 49})
        EXPECT_EQ(f.w.cell(c)->Caption(), "?");
    EXPECT_EQ(f.w.board().caption(20), "=");
    EXPECT_TRUE(f.w.cell(50)->isHidden());
    EXPECT_TRUE(f.w.solveButton()->isVisible());
    EXPECT_FALSE(f.w.newPuzzleButton()->isVisible());
    EXPECT_FALSE(f.w.startAction()->isEnabled());

    click(f.w.cell(1));                     // 1
    // Three corners still show "?", so the solve request must be refused without using up a puzzle
    // number.
    click(f.w.solveButton());
    EXPECT_EQ(f.env.dialogs().messageTexts().count("set corner numbers first"), 1);
    EXPECT_EQ(f.w.puzzleNumber(), 1);

    for (int i = 0; i < 3; ++i)
        click(f.w.cell(1));                 // 4
    click(f.w.cell(7), Qt::RightButton);    // 9
    click(f.w.cell(43));
    click(f.w.cell(43));                    // 2
    for (int i = 0; i < 5; ++i)
        click(f.w.cell(49));                // 5
    EXPECT_EQ(f.w.presets().topLeft, 4);
    EXPECT_EQ(f.w.presets().topRight, 9);
    EXPECT_EQ(f.w.presets().bottomLeft, 2);
    EXPECT_EQ(f.w.presets().bottomRight, 5);
    click(f.w.solveButton());
    // The search may run out of attempts for these corners, so both outcomes are accepted. A
    // success takes number 2 and joins puzzle 1 on the print page; a failure keeps number 1 and
    // shows one message.
    if (f.w.puzzleNumber() == 2) {
        const auto& g = f.w.solution();
        EXPECT_EQ(g.corner(1), 4);
        EXPECT_EQ(g.corner(2), 9);
        EXPECT_EQ(g.corner(3), 2);
        EXPECT_EQ(g.corner(4), 5);
        EXPECT_EQ(f.w.board().caption(17), std::to_string(g.values[6]));
        EXPECT_FALSE(f.w.solveButton()->isEnabled());
        EXPECT_EQ(f.w.printPage().puzzleList(), "1, 2");
    } else {
        EXPECT_EQ(f.w.puzzleNumber(), 1);
        EXPECT_EQ(f.env.dialogs().messageTexts().count("Cannot Solve This Time !"), 1);
    }
    EXPECT_EQ(f.w.cell(1)->PicBack(), platform::rgb(128, 0, 0));

    f.w.solverAction()->trigger();
    EXPECT_FALSE(f.w.solverMode());
    EXPECT_EQ(f.w.solverAction()->text(), "Set a Puzzle for computer to Solve");
    EXPECT_TRUE(f.w.puzzleDone());
    EXPECT_EQ(f.w.presets().topLeft, -1);
    EXPECT_FALSE(f.w.cell(1)->isEnabled());
}

TEST(TallyWindow, CommandsArrivingDuringASearchAreRefused)
{
    Fixture f;
    f.w.solverAction()->trigger();
    // One click takes each corner from "?" to 1, which makes the solve button usable. If the later
    // click on cell 7 got through during the search, topRight would read 2.
    for (int c : {1, 7, 43, 49})
        click(f.w.cell(c));
    int seenBusy = 0;
    // These run inside the search's first yield.
    QTimer::singleShot(0, &f.w, [&] {
        seenBusy += f.w.searching();
        click(f.w.solveButton());            // a second search
        f.w.solverAction()->trigger();       // leaving the mode under the search
        f.w.showAction()->trigger();
        click(f.w.cell(7));                  // changing a corner under it
    });
    click(f.w.solveButton());
    EXPECT_EQ(seenBusy, 1);
    EXPECT_TRUE(f.w.solverMode());
    EXPECT_EQ(f.w.presets().topRight, 1);
    EXPECT_LE(f.w.puzzleNumber(), 2);        // one search at most
    EXPECT_FALSE(f.w.searching());
    EXPECT_TRUE(f.w.solverAction()->isEnabled());
}

TEST(TallyWindow, PrintAsksForTheThreeLatestPuzzlesAndWritesThePage)
{
    Fixture f;
    for (int i = 0; i < 3; ++i)
        click(f.w.newPuzzleButton());
    ASSERT_EQ(f.w.puzzleNumber(), 4);
    const QString pdf = f.env.path() + "/page.pdf";
    f.w.setPdfOutputForTests(pdf);
    // The same question is asked twice: No must leave no file behind, and Yes must write one.
    // Puzzle 4 has taken the block of puzzle 1, so three numbers are listed, not four.
    f.env.dialogs().answerMessage(platform::MsgResult::No);
    f.w.printAction()->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    f.env.dialogs().answerMessage(platform::MsgResult::Yes);
    f.w.printAction()->trigger();
    EXPECT_EQ(f.env.dialogs().messageTexts().count("Print Puzzle No(s): 4, 2, 3"), 2);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
}

TEST(TallyWindow, HelpShowsOurPageAndAboutNamesTheProgram)
{
    Fixture f;
    f.w.helpAction()->trigger();
    // The window holds no help form until one is made, so this must be asserted before the pointer
    // is used.
    ASSERT_NE(f.w.helpForm(), nullptr);
    EXPECT_TRUE(f.w.helpForm()->Tag().endsWith("/Tallyboard.htm"));
    EXPECT_EQ(testsupport::captionOfModal(TallyWindow::kAboutObjectName, [&] { f.w.aboutAction()->trigger(); }),
              "About Tallyboard");
}

TEST(TallyWindow, ClosingEndsARunningSearch)
{
    Fixture f;
    f.w.solverAction()->trigger();
    for (int c : {1, 7, 43, 49})
        click(f.w.cell(c));
    // The close arrives while the search is yielding. The search must then unwind quietly: no new
    // number, and no message that it could not solve, since being abandoned is not a failure.
    QTimer::singleShot(0, &f.w, [&] { f.w.close(); });
    click(f.w.solveButton());
    EXPECT_FALSE(f.w.searching());
    EXPECT_EQ(f.w.puzzleNumber(), 1); // the abandoned search is not counted
    EXPECT_TRUE(f.env.dialogs().messageTexts().isEmpty());
}
