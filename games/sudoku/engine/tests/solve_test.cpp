/*
 * Puzzles are loaded into a SudokuEngine and solved, while a TestView records the log lines with
 * their colours, the messages and the waits. The tests then compare that record with the grid, the
 * counters, the saved guesses and the control states. Some call placeDigit or guessAndRetract
 * directly to pin down one step of the search; the others run a whole solve. Log texts are
 * compared word for word, so a change of wording in the engine shows up here. Cells are numbered 1
 * to 81 in the engine but 0 to 80 in the puzzle strings.
 */
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/tests/Puzzles.h"
#include "games/sudoku/engine/tests/TestView.h"

#include "platform/random.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>

using namespace sudoku;
using namespace sudoku::test;

namespace {

struct SolveFixture : ::testing::Test {
    // Declared before the engine, which holds its address: members are built in this order and
    // destroyed in reverse, so the view outlives the engine.
    TestView view;
    SudokuEngine engine{&view};
    void SetUp() override
    {
        engine.draws().setClockReseeding(false);
        platform::rng().setState(0x123456);
        // The log checks need a mode that logs; a finished solve leaves StepLogOff behind.
        engine.setStepMode(StepRunOn);
    }
    void solve(std::string_view puzzle)
    {
        putPuzzle(engine, puzzle);
        // True does not mean solved: solve() also returns true for a puzzle without a solution,
        // after giving up and when stopped. Tests that need a solution check solvedFrom() or the
        // outcome as well.
        ASSERT_TRUE(engine.solve());
    }
    // Requires a full grid without clashes that still holds the givens. The last part matters
    // because a valid grid could belong to another puzzle. Open cells in the puzzle may be '.' or
    // '0', so just the digits 1 to 9 are compared.
    bool solvedFrom(std::string_view puzzle) const
    {
        const std::string values = engine.grid().snapshot();
        if (values.find('0') != std::string::npos || !engine.grid().noClashes()) return false;
        for (std::size_t i = 0; i < 81; ++i)
            if (puzzle[i] >= '1' && puzzle[i] <= '9' && puzzle[i] != values[i]) return false;
        return true;
    }
    std::size_t count(const std::string& prefix) const
    {
        std::size_t n = 0;
        // rfind with position 0 can match at the start alone, which makes it a prefix test.
        // "Solved with" therefore covers both the "no re-tries" and the "1 retries" wording.
        for (const std::string& t : view.texts()) n += t.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(SolveFixture, AGuessIsSavedWithTheGridBeforeIt)
{
    putPuzzle(engine, kEasy);
    const std::string before = engine.grid().snapshot();
    ASSERT_TRUE(engine.placeDigit(5, 4, bit(8)));
    // A reference, so the size check after the second guess sees the engine's current list.
    const auto& saved = engine.guesses().saved();
    ASSERT_EQ(saved.size(), 1u);
    // The key keeps the untried digit 8 and not the placed 4, so a retry cannot repeat the failed
    // choice. The log line names both, placed digit first: 48.
    EXPECT_EQ(saved[0].retry, (GuessKey{0, 0, 5, 2, bit(8)}));
    EXPECT_EQ(saved[0].before.snapshot(), before);
    EXPECT_EQ(engine.grid().value(5), 4);
    EXPECT_EQ(view.log.at(0), std::make_pair(Red, std::string("Set row 1, col 5, cell 5 to value 4, multiple choice=48")));
    EXPECT_EQ(view.log.at(1), std::make_pair(Red, std::string("Current solution saved in case we revert back to other choices")));
    EXPECT_EQ(engine.counts().guesses, 1);
    EXPECT_EQ(engine.counts().placements, 1);

    // A newer guess goes on top of the older pair.
    engine.placeDigit(23, 3, bit(5) | bit(7));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].retry, (GuessKey{0, 0, 23, 2, bit(5) | bit(7)}));
    EXPECT_EQ(saved[0].before.value(5), 4) << "the newer guess saved the grid with the older one placed";
    EXPECT_EQ(saved[1].retry, (GuessKey{0, 0, 5, 2, bit(8)}));
}

TEST_F(SolveFixture, CertainPlacementIsGreenAndPushesNothing)
{
    // No other choice, or only the placed digit itself.
    for (Mask untried : {Mask(0), bit(7)}) {
        // Cleared in each round so that entry 0 is the line from this placement.
        view.log.clear();
        engine.placeDigit(2, 7, untried);
        EXPECT_EQ(view.log.size(), 1u);
        EXPECT_EQ(view.log[0], std::make_pair(Green, std::string("Set row 1, col 2, cell 2 to value 7")));
    }
    EXPECT_TRUE(engine.guesses().saved().empty());
    EXPECT_EQ(engine.counts().guesses, 0);
    EXPECT_EQ(engine.looks().at(2).labelBack, engine.colours().candidateBack) << "no step-mode colours at run-on";
}

TEST_F(SolveFixture, EasyPuzzleIsSolvedByTheRulesWithStatistics)
{
    solve(kEasy);
    EXPECT_TRUE(solvedFrom(kEasy));
    EXPECT_EQ(engine.counts().guesses, 0);
    EXPECT_EQ(engine.controls().solveMessage, "Solved with no re-tries");
    const auto texts = view.texts();
    // Guards the end() - 10 below, which needs at least ten lines.
    ASSERT_GE(texts.size(), 10u);
    const std::vector<std::string> tail(texts.end() - 10, texts.end());
    const std::string stats = std::string(29, ' ');
    // The table starts at rule 2, and the zeros show that rules 2 to 6 were never applied to this
    // puzzle.
    const std::vector<std::string> expected = {
        "",
        "Solved with no re-tries",
        "",
        " Rules statistics",
        "   Rule    No of Times Applied   Total Reductions",
        "   Rule 2 000" + stats + "000",
        "   Rule 3 000" + stats + "000",
        "   Rule 4 000" + stats + "000",
        "   Rule 5 000" + stats + "000",
        "   Rule 6 000" + stats + "000",
    };
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(engine.stepMode(), StepLogOff);
    EXPECT_FALSE(engine.controls().startEnabled);
    EXPECT_FALSE(engine.controls().nextStepEnabled);
    EXPECT_TRUE(engine.controls().clearEnabled);
    EXPECT_TRUE(engine.controls().editEnabled);
    EXPECT_EQ(engine.controls().progress, 81);
    // An empty candidate mask in each cell: filled cells keep no leftovers.
    for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(engine.grid().candidates(cell), 0) << cell;

    // The log stays silent afterwards until a command sets the step state.
    view.log.clear();
    engine.logLine(Black, "after");
    EXPECT_TRUE(view.log.empty());
}

TEST_F(SolveFixture, HardPuzzleNeedsGuessesAndRetractsFromInvalidPlacements)
{
    engine.setCreatedPuzzle(true); // guesses take the first candidate
    solve(kHard);
    EXPECT_TRUE(solvedFrom(kHard));
    // This counter rises for a placement that leaves alternatives saved. The retry uses the last
    // remaining digit, so it adds a placement but no second guess.
    EXPECT_EQ(engine.counts().guesses, 1);
    EXPECT_EQ(engine.controls().solveMessage, "Solved with 1 retries");
    EXPECT_EQ(count("Solution not valid, must retract and redo the last guess with a different choice"), 1u);
    EXPECT_EQ(count("Retry row"), 1u);
    EXPECT_TRUE(engine.guesses().saved().empty()) << "the retried guess had no alternative left";
    const std::regex statsLine(R"(   Rule [2-6] \d{3} {29}\d{3})");
    int statsLines = 0;
    for (const std::string& t : view.texts()) statsLines += std::regex_match(t, statsLine) ? 1 : 0;
    EXPECT_EQ(statsLines, 5);
    char rule2[64];
    // An empty string padded to 29 gives the gap between the columns, and %03d fills with zeros,
    // so 7 prints as 007. The line is 45 characters long and fits the buffer.
    std::snprintf(rule2, sizeof rule2, "   Rule 2 %03d%29s%03d", engine.counts().rules[2].applications, "",
                  engine.counts().rules[2].total);
    EXPECT_TRUE(view.logged(rule2)) << rule2;
    EXPECT_GT(engine.counts().rules[2].applications, 0);
}

TEST_F(SolveFixture, RetractionsTryEachRemainingCandidateInTurn)
{
    // Cell 23 (row 3, column 5) must be 4; 3, 5 and 7 all repeat a digit of row 3.
    std::string cells = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    // Index 22 is cell 23: 22 / 9 = 2 gives row 3, and 22 % 9 = 4 gives column 5.
    cells[22] = '.';
    putPuzzle(engine, cells);
    engine.placeDigit(23, 3, bit(5) | bit(7));
    ASSERT_EQ(engine.guesses().saved().size(), 1u);
    // One call runs the whole chain: it finds the full grid invalid, takes back 3, tries 5, then
    // 7, and reports failure when no saved pair is left. It returns true even then.
    ASSERT_TRUE(engine.guessAndRetract());
    // The whole log is compared, order and colours included. The choices shrink from 357 to 57;
    // the last digit, 7, has no alternative, so it is green and saves nothing.
    const std::vector<std::pair<int, std::string>> expected = {
        {Red, "Set row 3, col 5, cell 23 to value 3, multiple choice=357"},
        {Red, "Current solution saved in case we revert back to other choices"},
        {Black, "The puzzle is solved"},
        {Red, "Solution not valid, must retract and redo the last guess with a different choice"},
        {Red, "Retry row 3, col 5, cell 23 with value 5 instead"},
        {Red, "Set row 3, col 5, cell 23 to value 5, multiple choice=57"},
        {Red, "Current solution saved in case we revert back to other choices"},
        {Red, "Solution not valid, must retract and redo the last guess with a different choice"},
        {Red, "Retry row 3, col 5, cell 23 with value 7 instead"},
        {Green, "Set row 3, col 5, cell 23 to value 7"},
        {Red, "Solution not valid, must retract and redo the last guess with a different choice"},
        {Red, "There appears to be no possible solution to this puzzle.\r\nPlease check you number placements."},
    };
    EXPECT_EQ(view.log, expected);
    EXPECT_TRUE(engine.guesses().saved().empty());
    EXPECT_TRUE(engine.guesses().list().empty());
    // 3 and 5 were guesses; 7 was placed without an alternative, so it counts as a placement
    // alone.
    EXPECT_EQ(engine.counts().guesses, 2);
    EXPECT_EQ(engine.counts().placements, 3);
    EXPECT_EQ(engine.grid().value(23), 7) << "the grid keeps the values of the dead end";
    EXPECT_TRUE(view.messages.empty()) << "the no-solution report after a placement is a log line";
}

TEST_F(SolveFixture, BacktracksFromADeadCell)
{
    engine.setCreatedPuzzle(true);
    // Raised so that a long search with many retractions is not cut off.
    setRetryLimit(engine, 100000);
    solve(kDeadEnd);
    EXPECT_TRUE(solvedFrom(kDeadEnd));
    EXPECT_GT(engine.counts().guesses, 0);
    // There is no space after "with" because numberText supplies a leading one, as in "Solved with
    // 1 retries".
    EXPECT_EQ(engine.controls().solveMessage, "Solved with" + platform::numberText(engine.counts().guesses) + " retries");
    EXPECT_TRUE(view.logged(engine.controls().solveMessage));
    EXPECT_GT(count("OOPs, this placement will leave cell"), 0u) << "a dead cell was met";
    EXPECT_GT(count("All rules applied, no new singular choices were found, must resort to guesswork now"), 0u);
    EXPECT_GT(engine.counts().rules[2].applications, 0);

    // Every retry is followed by the placement it announces.
    const std::regex retry(R"(Retry row (\d), col (\d), cell (\d+) with value (\d) instead)");
    const auto texts = view.texts();
    int retries = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(texts[i], m, retry)) continue;
        ++retries;
        const std::string placed = "Set row " + m[1].str() + ", col " + m[2].str() + ", cell " + m[3].str() +
                                   " to value " + m[4].str();
        std::size_t j = i + 1;
        while (j < texts.size() && texts[j].rfind("Set row", 0) != 0) ++j;
        ASSERT_LT(j, texts.size());
        // Compared as a prefix, since the placement line goes on with ", multiple choice=" when
        // untried digits remain.
        EXPECT_EQ(texts[j].substr(0, placed.size()), placed) << texts[i];
    }
    // Without a retry line the loop above would check nothing and still pass.
    EXPECT_GT(retries, 0);
    for (const auto& [colour, text] : view.log) {
        if (text.rfind("Retry row", 0) == 0 || text.rfind("OOPs", 0) == 0) {
            EXPECT_EQ(colour, Red) << text;
        }
    }
}

TEST_F(SolveFixture, GivesUpAfterTheRetryLimit)
{
    engine.setCreatedPuzzle(true);
    setRetryLimit(engine, 5);
    solve(kHard);
    // The limit applies to placements, not guesses: this puzzle needs a single guess in the test
    // above, yet it passes five placements.
    EXPECT_GT(engine.counts().placements, 5);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "Tried 5 times, solution aborted");
    EXPECT_EQ(engine.controls().solveMessage, "Tried 5 times, solution aborted");
    // Giving up leaves StepProceed, whereas a solved puzzle ends in StepLogOff.
    EXPECT_EQ(engine.stepMode(), StepProceed);
    EXPECT_EQ(count("Solved with"), 0u);
}

TEST_F(SolveFixture, DuplicateGivensEndWithTheProblemMessageAndNoResult)
{
    std::string bad(kEasy);
    bad[1] = '8'; // row 1 already holds an 8 in cell 1
    solve(bad); // rule 1 fills every other cell
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back(),
              "This Puzzle appears to have a problem, please check fixed values for duplicates and solve again");
    EXPECT_EQ(count("Solved with"), 0u);
    EXPECT_EQ(engine.controls().solveMessage, "");

    // On the manual-solving tab the message is left out.
    TestView manualView;
    manualView.manualTab = true;
    SudokuEngine manual(&manualView);
    manual.setStepMode(StepRunOn);
    putPuzzle(manual, bad);
    manual.solve();
    // Other messages are allowed here; just the duplicate warning must be absent.
    for (const std::string& m : manualView.messages) EXPECT_EQ(m.find("appears to have a problem"), std::string::npos);
}

TEST_F(SolveFixture, DeadCellWithNothingToRetractReportsNoSolutionAndPlacesNothing)
{
    std::string dead(81, '.');
    dead.replace(0, 9, ".12345678");
    // Cell 1 now has no candidate: row 1 holds 1 to 8, and index 27 is row 4, column 1, so the 9
    // is barred by the column.
    dead[27] = '9';
    // A list left over from another grid names a cell that is open here.
    putPuzzle(engine, kHard);
    engine.setStepMode(StepLogOff);
    int result = 0;
    // Fills the guess list from kHard without placing a digit, which gives the leftover key this
    // test needs.
    engine.findCandidates(result, 0);
    const auto& list = engine.guesses().list();
    const auto open = std::find_if(list.begin(), list.end(), [&](const GuessKey& k) {
        return k.cell != 1 && dead[static_cast<std::size_t>(k.cell - 1)] == '.';
    });
    ASSERT_NE(open, list.end());
    // Copied, because the solve below empties the list that the iterator points into.
    const GuessKey stale = *open;
    // Turns the log back on after StepLogOff; the check for the OOPs line depends on it.
    engine.beginFreshSolve(StepRunOn);
    solve(dead);
    EXPECT_FALSE(engine.grid().hasValue(stale.cell)) << "the stale key was not placed";
    EXPECT_FALSE(engine.grid().hasValue(1));
    EXPECT_EQ(engine.counts().placements, 0);
    EXPECT_TRUE(view.logged("OOPs, this placement will leave cell 1 in box 1 with no valid options, must retract"));
    // Nothing was placed, so the report is a message; after a placement the same text goes to the
    // log.
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "There appears to be no possible solution to this puzzle.\r\nPlease check you number placements.");
    EXPECT_TRUE(engine.guesses().list().empty());
    EXPECT_EQ(engine.looks().at(1).boxBack, engine.colours().deadCell);
    EXPECT_EQ(count("Solved with"), 0u);
}

TEST_F(SolveFixture, TheOutcomeSaysHowTheSolveEnded)
{
    // kEasy's solution starts 8 6 9: a 3 in cell 2 is allowed by the givens
    // but leads nowhere.
    std::string wrong(kEasy);
    wrong[1] = '3';
    std::string clash(kEasy);
    clash[1] = '8';
    struct Case {
        std::string puzzle;
        int retryLimit;
        SolveOutcome outcome;
    };
    // The two kHard rows differ in the limit alone, which separates Solved from GaveUp. The clash
    // row ends with NoSolution because of its givens, not because of a failed guess.
    const Case cases[] = {
        {std::string(kEasy), 250, SolveOutcome::Solved},
        {std::string(kHard), 100000, SolveOutcome::Solved},
        {wrong, 100000, SolveOutcome::NoSolution},
        {clash, 250, SolveOutcome::NoSolution},
        {std::string(kHard), 5, SolveOutcome::GaveUp},
    };
    for (const Case& c : cases) {
        TestView v;
        v.manualTab = true;
        SudokuEngine e(&v);
        e.draws().setClockReseeding(false);
        e.setCreatedPuzzle(true);
        e.setStepMode(StepRunOn);
        setRetryLimit(e, c.retryLimit);
        EXPECT_EQ(e.lastSolveOutcome(), SolveOutcome::NotRun);
        putPuzzle(e, c.puzzle);
        ASSERT_TRUE(e.solve());
        EXPECT_EQ(e.lastSolveOutcome(), c.outcome) << c.puzzle << " " << c.retryLimit;
        const bool full = e.grid().snapshot().find('0') == std::string::npos;
        // Checked in both directions: a solved outcome needs a full grid without clashes, and no
        // other outcome may leave one.
        EXPECT_EQ(full && e.grid().noClashes(), c.outcome == SolveOutcome::Solved) << c.puzzle;
    }

    // A solve that the window stops.
    {
        TestView v;
        SudokuEngine e(&v);
        putPuzzle(e, kEasy);
        // StepProceed makes the solve wait for the view, so the hook gets its chance to stop it.
        e.setStepMode(StepProceed);
        v.onWait = [] { return false; }; // the window closes at the first wait
        ASSERT_TRUE(e.solve());
        EXPECT_EQ(e.lastSolveOutcome(), SolveOutcome::Stopped);
    }
}

TEST_F(SolveFixture, FreshEngineWithEmptyGuessListNeverPlacesCellZero)
{
    std::string dead(81, '.');
    dead.replace(0, 9, ".12345678");
    dead[27] = '9';
    solve(dead); // the list is empty: nothing to read a cell from
    EXPECT_EQ(engine.counts().placements, 0);
    // Cells count from 1, so 0 means that no cell is marked as placed.
    EXPECT_EQ(engine.looks().placedIndex(), 0);
    EXPECT_EQ(view.messages.size(), 1u);
}

TEST_F(SolveFixture, FirstGuessBeforeAnyPlacementIsAnnouncedOnceAndRandom)
{
    // An empty grid: no rule helps, so the first placement is a guess.
    engine.setStepMode(StepProceed);
    setRetryLimit(engine, 3);
    int placementsAtFirstSet = -1;
    // Runs at each wait. It records the placement count the first time the newest log line is a
    // placement in cell 1, with -1 meaning not seen yet. advanceStep and the true result let the
    // solve go on; returning false would stop it.
    view.onWait = [&] {
        if (placementsAtFirstSet < 0 && view.log.back().second.rfind("Set row 1, col 1, cell 1", 0) == 0)
            placementsAtFirstSet = engine.counts().placements;
        engine.advanceStep(1);
        return true;
    };
    solve(std::string(81, '.'));
    EXPECT_EQ(placementsAtFirstSet, 3);
    EXPECT_EQ(count("This puzzle might have multiple solutions"), 1u);
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages[0], "This puzzle might have multiple solutions");
    const std::regex first(R"(Set row 1, col 1, cell 1 to value (\d), multiple choice=(\d{9}))");
    bool found = false;
    for (const std::string& t : view.texts()) {
        std::smatch m;
        if (!std::regex_match(t, m, first)) continue;
        found = true;
        std::string choices = m[2].str();
        // The placed digit leads the list of choices. Which digit it is stays open, as the guess
        // is random; after sorting, the nine characters must be 1 to 9, so none is missing or
        // doubled.
        EXPECT_EQ(choices[0], m[1].str()[0]);
        std::sort(choices.begin(), choices.end());
        EXPECT_EQ(choices, "123456789");
        break;
    }
    EXPECT_TRUE(found);
}

TEST_F(SolveFixture, NoAnnouncementOnceAPuzzleWasGenerated)
{
    engine.setCreatedPuzzle(true);
    setRetryLimit(engine, 3);
    solve(std::string(81, '.'));
    EXPECT_EQ(count("This puzzle might have multiple solutions"), 0u);
    // The exact text can be expected here because a created puzzle makes guesses take the first
    // candidate, so cell 1 gets 1 out of all nine.
    EXPECT_TRUE(view.logged("Set row 1, col 1, cell 1 to value 1, multiple choice=123456789"));
}
