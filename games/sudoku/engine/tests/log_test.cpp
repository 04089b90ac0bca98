/*
 * Runs the engine against a test view that records log lines, waits and messages, and whose
 * callbacks stand in for the user. When a logged line waits, onWait is called from inside the
 * engine's own command, so the callback meets an engine that is still busy. Waking up alone does
 * not let the step go: while the mode stays StepWaiting the engine asks again, unless the callback
 * returns false because the window is closing. The highlight tests check the colours that go with
 * these steps, including those of runs that log nothing.
 */
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/tests/Puzzles.h"
#include "games/sudoku/engine/tests/TestView.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace sudoku;
using namespace sudoku::test;

// StepLogOff drops the line and the wait alike, and StepRunOn writes but ignores a requested wait.
// A wait in StepProceed needs someone to end it, so the next test takes it up.
TEST(Log, StepModeDecidesWritingAndWaiting)
{
    struct Case { StepMode state; bool wait; std::size_t lines; int waits; StepMode stateAfter; };
    const Case cases[] = {
        {StepLogOff, true, 0, 0, StepLogOff},
        {StepLogOff, false, 0, 0, StepLogOff},
        {StepRunOn, true, 1, 0, StepRunOn},
        {StepProceed, false, 1, 0, StepProceed},
        {StepWaiting, false, 1, 0, StepWaiting},
    };
    for (const Case& c : cases) {
        TestView view;
        SudokuEngine engine(&view);
        engine.setStepMode(c.state);
        engine.logLine(Blue, "x", c.wait);
        EXPECT_EQ(view.log.size(), c.lines) << c.state;
        EXPECT_EQ(view.waits, c.waits) << c.state;
        EXPECT_EQ(engine.stepMode(), c.stateAfter) << c.state;
    }
}

TEST(Log, WaitingLineReturnsOnlyAfterNextStep)
{
    TestView view;
    SudokuEngine engine(&view);
    engine.setStepMode(StepProceed);
    int spurious = 0;
    view.onWait = [&] {
        EXPECT_EQ(engine.stepMode(), StepWaiting);
        EXPECT_TRUE(engine.waiting());
        // The first call changes nothing and only returns true, so the engine has to wait a second
        // time, and advanceStep(1) then ends it. That makes two waits for one logged line and a
        // single endWait.
        if (spurious++ == 0) return true; // the nested loop woke without a click
        engine.advanceStep(1);
        return true;
    };
    engine.logLine(Red, "wait here", true);
    EXPECT_EQ(view.waits, 2);
    EXPECT_EQ(engine.stepMode(), StepProceed);
    EXPECT_FALSE(engine.waiting());
    EXPECT_EQ(view.endWaits, 1);
    ASSERT_EQ(view.log.size(), 1u);
    EXPECT_EQ(view.log[0], std::make_pair(Red, std::string("wait here")));

    engine.logLine(Black, "and again", true); // a left click leaves the next line waiting too
    // The callback is still in place and spurious is past 0, so this line needs just one more
    // wait: 2 + 1 = 3.
    EXPECT_EQ(view.waits, 3);
}

TEST(Log, RightClickOrUntickedPauseRunsOnWithoutFurtherWaits)
{
    // Round 0 advances with 2, the right click; round 1 unticks the pause. Both must lead to
    // StepRunOn, where the second line is written without a wait: two lines, one wait.
    for (int how = 0; how < 2; ++how) {
        TestView view;
        SudokuEngine engine(&view);
        engine.controls().pauseTicked = true;
        engine.controls().nextStepEnabled = true;
        engine.setStepMode(StepProceed);
        view.onWait = [&] {
            if (how == 0) engine.advanceStep(2);
            else engine.setPause(false);
            return true;
        };
        engine.logLine(Black, "one", true);
        engine.logLine(Black, "two", true);
        EXPECT_EQ(view.waits, 1) << how;
        EXPECT_EQ(engine.stepMode(), StepRunOn) << how;
        EXPECT_FALSE(engine.controls().pauseTicked) << how;
        EXPECT_FALSE(engine.controls().nextStepEnabled) << how;
        EXPECT_EQ(view.log.size(), 2u) << how;
    }
}

TEST(Highlight, PaintsAreasThenTheCellAndRestoresEveryBackColour)
{
    SudokuEngine engine;
    engine.setStepMode(StepProceed);
    const auto& c = engine.colours();
    const Colour before = engine.looks().at(50).labelBack;
    // Row 3, no column (-1), box 1. Cell 23 is row 3, column 5, so it lies in the painted row but
    // outside box 1, which is why the box loop needs no exception for it.
    engine.highlightStep(23, 3, -1, 1);
    for (int cell : kIndex.rowCell[3]) {
        if (cell != 23) {
            EXPECT_EQ(engine.looks().at(cell).labelBack, c.areaHighlight) << cell;
        }
    }
    for (int cell : kIndex.boxCell[1]) EXPECT_EQ(engine.looks().at(cell).labelBack, c.areaHighlight) << cell;
    EXPECT_EQ(engine.looks().at(23).labelBack, c.currentCellBack);
    EXPECT_EQ(engine.looks().at(23).labelFore, c.currentCellFore);
    EXPECT_EQ(engine.looks().at(50).labelBack, before);
    // Cell 14 is row 2, column 5: outside row 3 and box 1, it would change only if the column of
    // cell 23 were painted as well.
    EXPECT_EQ(engine.looks().at(14).labelBack, before) << "column 5 is not highlighted";

    engine.restoreStep(23);
    for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(engine.looks().at(cell).labelBack, before) << cell;
    EXPECT_EQ(engine.looks().at(23).labelFore, c.candidateFore);
}

TEST(Highlight, RunOnChangesNothingButLogOffStillPaints)
{
    SudokuEngine engine;
    engine.setStepMode(StepRunOn);
    // Saved backs that differ from every label, so that a save would show.
    const Colour plain = engine.colours().candidateBack;
    engine.colours().candidateBack = 12345;
    engine.resetRestoreColours();
    engine.colours().candidateBack = plain;
    engine.highlightStep(5, 1, -1, -1);
    EXPECT_EQ(engine.looks().at(5).labelBack, plain);
    EXPECT_EQ(engine.looks().savedBack(5), 12345u);

    engine.setStepMode(StepLogOff);
    engine.highlightStep(5, 1, -1, -1);
    EXPECT_EQ(engine.looks().at(5).labelBack, engine.colours().currentCellBack);
    engine.restoreStep(5);
    // This highlight did save the backs before painting, so restoring brings the plain colour and
    // not 12345.
    EXPECT_EQ(engine.looks().at(5).labelBack, engine.colours().candidateBack);
}

TEST(Highlight, RulesWithoutALogLeaveTheColoursThatHighlightingLeaves)
{
    // Candidates that rules 1 to 6 each reduce, over saved backs that differ
    // from the labels and a label painted as a given.
    const std::vector<std::pair<int, const char*>> cells = {
        {1, "3"}, {2, "37"}, {3, "79"}, {12, "78"}, {15, "89"}, {20, "45"}, {21, "45"}, {19, "459"}, {40, "16"}, {50, "126"}};
    // Applies one rule to a fresh engine in the given mode and returns the colours and candidates
    // it leaves, so that the step mode is the only difference between two runs of a rule.
    auto run = [&](StepMode mode, int rule) {
        TestView view;
        SudokuEngine engine(&view);
        engine.colours().candidateBack = 777;
        engine.resetRestoreColours();
        engine.colours().candidateBack = SudokuColours{}.candidateBack;
        putCandidates(engine, cells);
        engine.editGrid()->setValue(30, 4);
        engine.editGrid()->setGiven(30, true);
        engine.colourGivens();
        putCandidates(engine, cells);
        engine.setStepMode(mode);
        view.onWait = [&] {
            engine.setPause(true); // goes on without touching a colour
            return true;
        };
        engine.applyRule(rule);
        struct Seen {
            std::vector<Colour> looks;
            std::string candidates;
            int waits = 0;
        } seen;
        // A placement marks its cell as the current step only in step mode:
        // those cells show their text colour alone.
        for (int cell = 1; cell <= 81; ++cell) {
            const CellLook& l = engine.looks().at(cell);
            // Open cells add five entries and filled ones two, so the lists of two runs line up
            // only if both filled the same cells.
            seen.looks.insert(seen.looks.end(), {l.boxFore, engine.looks().savedBack(cell)});
            if (!engine.grid().hasValue(cell)) seen.looks.insert(seen.looks.end(), {l.labelBack, l.labelFore, l.boxBack});
            seen.candidates += engine.grid().candidateText(cell) + ",";
        }
        seen.waits = view.waits;
        return seen;
    };
    for (int rule = 1; rule <= 6; ++rule) {
        const auto shown = run(StepProceed, rule);
        // A rule that found nothing to do would leave both runs equal and prove nothing, so the
        // shown run must have waited at least once.
        EXPECT_GT(shown.waits, 0) << "rule " << rule << " made no step";
        const auto quiet = run(StepLogOff, rule);
        EXPECT_EQ(quiet.candidates, shown.candidates) << "rule " << rule;
        EXPECT_EQ(quiet.looks, shown.looks) << "rule " << rule;
    }
}

TEST(Highlight, AStepWithoutALogSavesTheBacksAgainAfterAnyPaint)
{
    const SudokuColours colours;
    struct PaintCase {
        const char* what;
        std::function<void(SudokuCellLooks&)> paint;
    };
    const PaintCase cases[] = {
        {"through at", [](SudokuCellLooks& l) { l.at(7).labelBack = 4242; }},
        {"as a given", [](SudokuCellLooks& l) { l.showGiven(7); }},
        {"as placed", [](SudokuCellLooks& l) { l.markPlaced(7, true); }},
        {"unmarked", [](SudokuCellLooks& l) {
             // The passOver in between already saves the marked cell, so here unmarkStep alone has
             // to count as the change.
             l.markPlaced(7, true);
             l.passOver(7);
             l.unmarkStep();
         }},
        {"highlighted", [](SudokuCellLooks& l) { l.highlight(7, 1, -1, 4); }},
        {"saved backs reset", [](SudokuCellLooks& l) { l.resetSavedBacks(99); }},
    };
    for (const PaintCase& c : cases) {
        SudokuCellLooks looks(colours);
        // The first passOver saves the backs, the case then changes something, and the second must
        // save again. If a way of painting went unnoticed, cell 7 would keep an outdated saved
        // back.
        looks.passOver(3);
        c.paint(looks);
        looks.passOver(3);
        for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(looks.savedBack(cell), std::as_const(looks).at(cell).labelBack) << c.what << ", cell " << cell;
        EXPECT_EQ(std::as_const(looks).at(3).labelFore, colours.candidateFore) << c.what;
    }
}

namespace {
// A solve of the easy puzzle in step mode, with `onWait` as the user.
struct StepSolve {
    // The view stands before the engine because members are built in this order and destroyed in
    // reverse, so it outlives the engine that points to it. The pointer is to this object's own
    // view, so a StepSolve must not be copied or moved.
    TestView view;
    SudokuEngine engine{&view};
    StepSolve()
    {
        putPuzzle(engine, kEasy);
        engine.setStepMode(StepProceed);
        engine.controls().pauseTicked = true;
    }
};
} // namespace

TEST(StepMode, CommandsThatChangeTheGridAreRefusedWhileTheSolveWaits)
{
    StepSolve s;
    const std::string before = gridValues(s.engine);
    bool checked = false;
    s.view.onWait = [&] {
        // Tries the commands at the first wait only. The outer solve is still on the stack here,
        // so a second solve returns false while the outer one goes on to return true.
        if (!checked) {
            checked = true;
            EXPECT_TRUE(s.engine.busy());
            EXPECT_EQ(s.engine.editGrid(), nullptr);
            EXPECT_FALSE(s.engine.loadPuzzle("../data/Puzzles.sud", 2));
            EXPECT_FALSE(s.engine.createPuzzle());
            EXPECT_FALSE(s.engine.solve());
            EXPECT_FALSE(s.engine.applyRule(5));
            EXPECT_FALSE(s.engine.clearLog());
            EXPECT_EQ(gridValues(s.engine).substr(0, 9), before.substr(0, 9));
        }
        s.engine.advanceStep(2); // run on to the end
        return true;
    };
    ASSERT_TRUE(s.engine.solve());
    EXPECT_TRUE(checked);
    EXPECT_EQ(s.engine.controls().solveMessage, "Solved with no re-tries");
    EXPECT_FALSE(s.engine.busy());
    EXPECT_NE(s.engine.editGrid(), nullptr);
}

TEST(StepMode, EventsDuringARunOnSolveAlsoSeeTheEngineBusy)
{
    StepSolve s;
    s.engine.setStepMode(StepRunOn);
    int refused = 0;
    // Counts refusals. No line waits in StepRunOn, so the callback is reached through the solve's
    // yields, during which the grid must be as closed to commands as during a wait.
    s.view.onEvents = [&] { refused += s.engine.loadPuzzle("x.sud", 1) ? 0 : 1; };
    s.engine.solve();
    EXPECT_GT(refused, 0);
    EXPECT_TRUE(s.view.messages.empty()) << "the refused load showed nothing";
}

TEST(StepMode, UntickingInteractiveModeReleasesTheWait)
{
    StepSolve s;
    s.view.onWait = [&] {
        // Ends this wait and turns the rest of the solve into a run-on, hence one wait and one
        // endWait in all.
        s.engine.releaseSteps();
        return true;
    };
    s.engine.solve();
    EXPECT_EQ(s.view.waits, 1);
    EXPECT_EQ(s.view.endWaits, 1) << "the nested loop is told to end";
    EXPECT_EQ(s.engine.controls().solveMessage, "Solved with no re-tries");
    EXPECT_FALSE(s.engine.controls().pauseTicked);
    EXPECT_EQ(s.engine.grid().snapshot().find('0'), std::string::npos);
}

TEST(StepMode, ReleaseWhileIdleLeavesTheStepModeAlone)
{
    SudokuEngine engine;
    engine.setStepMode(StepLogOff);
    // With no solve waiting this must not switch to StepRunOn, which would start writing log lines
    // that StepLogOff keeps back.
    engine.releaseSteps();
    EXPECT_EQ(engine.stepMode(), StepLogOff);
}

TEST(StepMode, ClosingTheWindowStopsTheSolveAtOnce)
{
    // Round 0 also asks the engine to stop, round 1 relies on the false result alone; either must
    // end the solve after one wait.
    for (int how = 0; how < 2; ++how) {
        StepSolve s;
        s.view.onWait = [&] {
            if (how == 0) s.engine.requestStop();
            return false; // the nested loop ended because the window closes
        };
        // True means that the command was accepted, not that the puzzle was solved: the stopped
        // solve still returns it.
        ASSERT_TRUE(s.engine.solve());
        EXPECT_EQ(s.view.waits, 1) << how;
        const std::size_t lines = s.view.log.size();
        EXPECT_FALSE(s.view.logged("Solved with no re-tries")) << how;
        EXPECT_TRUE(s.view.messages.empty()) << how;
        EXPECT_NE(s.engine.grid().snapshot().find('0'), std::string::npos) << "the solve did not go on";
        EXPECT_FALSE(s.engine.busy());

        // The next command runs normally.
        s.engine.setStepMode(StepRunOn);
        // The stop belongs to the command it ended. If it carried over, this rule would write
        // nothing and the line count would stay put.
        EXPECT_TRUE(s.engine.applyRule(2));
        EXPECT_GT(s.view.log.size(), lines);
    }
}

TEST(StepMode, AYieldThatFindsTheWindowClosingStopsARunOnSolve)
{
    StepSolve s;
    s.engine.setStepMode(StepRunOn);
    int yields = 0;
    s.view.onEvents = [&] {
        // Closes the window during the third yield. The engine has to notice this when the yield
        // returns, since a fourth one would show that it went on.
        if (++yields == 3) s.view.windowOpen = false;
    };
    ASSERT_TRUE(s.engine.solve());
    EXPECT_EQ(yields, 3) << "no yield after the one that found the window closing";
    EXPECT_FALSE(s.view.logged("Solved with no re-tries"));
    EXPECT_TRUE(s.view.messages.empty());
    EXPECT_NE(s.engine.grid().snapshot().find('0'), std::string::npos) << "the solve did not go on";
    EXPECT_FALSE(s.engine.busy());
}

TEST(StepMode, NextStepRestoresTheColoursOfThePlacedCell)
{
    TestView view;
    SudokuEngine engine(&view);
    putPuzzle(engine, kEasy);
    engine.setStepMode(StepProceed);
    const auto& c = engine.colours();
    int cell = 0;
    view.onWait = [&] {
        // The colours are read before advanceStep, because the step colours are gone once the step
        // is let go. The number is kept for the check after the call.
        cell = engine.looks().stepCell();
        EXPECT_EQ(engine.looks().at(cell).labelBack, c.currentCellBack);
        EXPECT_EQ(engine.looks().at(cell).boxBack, c.currentCellBack);
        EXPECT_EQ(engine.looks().at(cell).boxFore, c.placedValue);
        engine.advanceStep(1);
        return true;
    };
    ASSERT_TRUE(engine.placeDigit(2, 7));
    EXPECT_EQ(cell, 2);
    EXPECT_EQ(engine.looks().placedIndex(), 1);
    EXPECT_EQ(engine.looks().at(2).labelBack, c.candidateBack);
    EXPECT_EQ(engine.looks().at(2).labelFore, c.candidateFore);
    EXPECT_EQ(engine.looks().at(2).boxBack, engine.looks().savedBack(2));
}

TEST(StepMode, InteractiveStartWaitsBeforeTheSolveWhenPauseIsTicked)
{
    TestView view;
    SudokuEngine engine(&view);
    putPuzzle(engine, kEasy);
    engine.controls().pauseTicked = true;
    // In this mode a line is neither written nor waited for, so solveStepByStep has to change the
    // mode itself.
    engine.setStepMode(StepLogOff); // as an earlier solve leaves it
    std::vector<std::string> seenAtFirstWait;
    view.onWait = [&] {
        // Copied at the first wait only: the log is cleared before the solve, so the introduction
        // is gone by the time the call returns.
        if (seenAtFirstWait.empty()) seenAtFirstWait = view.texts();
        engine.advanceStep(2);
        return true;
    };
    ASSERT_TRUE(engine.solveStepByStep());
    ASSERT_FALSE(seenAtFirstWait.empty());
    EXPECT_EQ(seenAtFirstWait.back(), "Ready to start the solution, click Next");
    EXPECT_EQ(seenAtFirstWait[seenAtFirstWait.size() - 2], "Sequence of Rules: 123456");
    EXPECT_EQ(seenAtFirstWait.front(),
              "We will start the solution by examining the possible choices of numbers in a cell and in a box.");
    ASSERT_GE(view.log.size(), 2u);
    EXPECT_EQ(view.log[0], std::make_pair(Green, std::string("Commence solution")));
    EXPECT_EQ(view.log[1].second, "Sequence of Rules: 123456");
    EXPECT_EQ(view.waits, 1);
    EXPECT_EQ(engine.controls().solveMessage, "Solved with no re-tries");
}

TEST(StepMode, InteractiveStartWithoutPauseRunsThroughWithoutWaiting)
{
    TestView view;
    SudokuEngine engine(&view);
    putPuzzle(engine, kEasy);
    engine.controls().pauseTicked = false;
    // Starts true so that the check below can see the unpaused start turn it off.
    engine.controls().nextStepEnabled = true;
    engine.setStepMode(StepLogOff);
    ASSERT_TRUE(engine.solveStepByStep());
    EXPECT_EQ(view.waits, 0);
    EXPECT_FALSE(engine.controls().nextStepEnabled);
    ASSERT_GE(view.log.size(), 2u);
    EXPECT_EQ(view.log[0], std::make_pair(Green, std::string("Commence solution")));
    EXPECT_EQ(view.log[1], std::make_pair(Green, std::string("Sequence of Rules: 123456")));
    EXPECT_EQ(engine.controls().solveMessage, "Solved with no re-tries");
    EXPECT_EQ(view.clears, 2) << "the introduction's and the one before the solve";
}
