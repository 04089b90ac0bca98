/*
 * Exercises puzzle choice and solving by clicking the window's real controls and then reading the
 * engine, grid, log and buttons. A click on Start returns only when the solve has finished or been
 * stopped; in interactive mode the solve waits inside that click in a nested event loop. Tests
 * that act in mid-solve therefore have to arrange their action beforehand, through runStepped or a
 * timer. Log lines are compared with a two-digit colour number in front, such as 02 for green and
 * 04 for red.
 */
#include "games/sudoku/window/tests/window_fixture.h"

namespace {

using namespace sudokuwindowtest;
using platform::MsgResult;

// ---- choosing and solving -------------------------------------------------------------------

TEST(SudokuSolve, LoadByNumberAndNavigate)
{
    Env env;
    Shown s;
    loadNumber(s.w, 2);
    // The first 12 characters are exactly "Puzzle 2 of "; the total and the number of blanks after
    // them are not pinned down.
    EXPECT_EQ(s.w.puzzles().numberFrame()->title().left(12), "Puzzle 2 of ");
    EXPECT_TRUE(s.w.puzzles().numberFrame()->title().endsWith("blanks)"));
    EXPECT_EQ(gridText(s.w, 2), "4");
    EXPECT_EQ(s.w.board().candidatePanel()->cellText(3), "4") << "a given label shows its digit";
    EXPECT_EQ(logText(s.w, 1), "00Puzzle has been read and analysed");
    EXPECT_TRUE(s.w.solving().editButton()->isEnabled());

    // The file holds puzzles 1 to 3, so 0 and 4 lie just outside the range. The others are not
    // whole numbers in plain form or exceed a 32-bit int, 2147483648 by one. None may replace the
    // loaded puzzle 2.
    for (const char* bad : {"0", "4", "two", "1.5", "1e12", "-1e12", "2147483648"}) {
        s.w.puzzles().numberBox()->setText(bad);
        QTest::keyClick(s.w.puzzles().numberBox(), Qt::Key_Return);
        EXPECT_EQ(s.w.engine().puzzlePlace().current, 2) << bad;
    }
    // The loop leaves its last bad text in the box, and the step buttons start from what the box
    // says. Without this reset the first Next would go to 1 and not 3.
    s.w.puzzles().numberBox()->setText("2");
    using B = SudokuPuzzlePicker::Step;
    struct Step { B button; Qt::MouseButton mouse; int expected; };
    // Left clicks move by one and wrap: 2 to 3, 3 to 1, then back from 1 to 3. Right clicks jump
    // to an end: Previous goes from 3 to 1 and Next from 1 to 3, where a left click would have
    // given 2 both times.
    const Step steps[] = {{B::Next, Qt::LeftButton, 3}, {B::Next, Qt::LeftButton, 1}, {B::Previous, Qt::LeftButton, 3},
                          {B::Previous, Qt::RightButton, 1}, {B::Next, Qt::RightButton, 3}};
    for (const Step& st : steps) {
        QTest::mouseClick(s.w.puzzles().stepButton(st.button), st.mouse);
        EXPECT_EQ(s.w.engine().puzzlePlace().current, st.expected);
        EXPECT_EQ(s.w.puzzles().numberBox()->text(), QString::number(st.expected));
    }
}

TEST(SudokuSolve, StepsFromNumbersFarBeyondTheFileGoWhereTheNextOneBeyondGoes)
{
    Env env;
    Shown s;
    // The file holds three puzzles.
    constexpr auto P = SudokuPuzzlePicker::Step::Previous, N = SudokuPuzzlePicker::Step::Next;
    struct Case { const char* typed; SudokuPuzzlePicker::Step button; int expected; };
    // Above the range Previous gives the last puzzle and Next wraps to the first; below it both
    // give the last. The limits of a 32-bit int must behave like 5 and -5, although adding or
    // subtracting one there would overflow, and so must numbers too large for an int.
    const Case cases[] = {
        {"5", P, 3}, {"5", N, 1}, {"2147483647", P, 3}, {"2147483647", N, 1}, {"1e12", P, 3}, {"1e12", N, 1},
        {"-5", P, 3}, {"-5", N, 3}, {"-2147483648", P, 3}, {"-2147483648", N, 3}, {"-1e12", N, 3},
    };
    for (const Case& c : cases) {
        // The text is set without pressing Return, so the step starts from a number that was not
        // loaded first.
        s.w.puzzles().numberBox()->setText(c.typed);
        QTest::mouseClick(s.w.puzzles().stepButton(c.button), Qt::LeftButton);
        EXPECT_EQ(s.w.engine().puzzlePlace().current, c.expected) << c.typed << " " << static_cast<int>(c.button);
        EXPECT_EQ(s.w.puzzles().numberBox()->text(), QString::number(c.expected)) << c.typed;
    }
}

TEST(SudokuSolve, PreviousWithNoPuzzleShownLoadsTheLast)
{
    Env env;
    Shown s;
    QTest::mouseClick(s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Previous), Qt::LeftButton);
    EXPECT_EQ(s.w.engine().puzzlePlace().current, 3);
    EXPECT_EQ(s.w.puzzles().numberBox()->text(), "3");
    // From puzzle 1 the previous one is the last again, and the box says so.
    s.w.puzzles().numberBox()->setText("1");
    // Puzzle 3 is still the loaded one while the box says 1. Stepping back from the loaded puzzle
    // would give 2, so the result 3 shows that the box decides.
    QTest::mouseClick(s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Previous), Qt::LeftButton);
    EXPECT_EQ(s.w.engine().puzzlePlace().current, 3);
    EXPECT_EQ(s.w.puzzles().numberBox()->text(), "3");
}

TEST(SudokuSolve, RandomButtonOnAOnePuzzleFileLoadsIt)
{
    Env env;
    // Builds a file with one puzzle: a new first line with the count 1, then the 99 bytes that
    // follow the first 4 of the original. It is written before the window is created, so the
    // window starts out with this file.
    writeFile(env.path("Puzzles.sud"), "#1\r\n" + fileBytes(env.path("Puzzles.sud")).mid(4, 99));
    Shown s;
    // Repeated because the choice is random: with a single puzzle, every draw has to come back to
    // 1, even when 1 is already loaded.
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Random), Qt::LeftButton);
        EXPECT_EQ(s.w.engine().puzzlePlace().current, 1);
    }
}

TEST(SudokuSolve, StartSolvesAtOnceAndLogsInColour)
{
    Env env;
    Shown s;
    loadNumber(s.w, 2);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    EXPECT_TRUE(gridFull(s.w));
    EXPECT_TRUE(s.w.solving().messageLabel()->text().startsWith("Solved with")) << s.w.solving().messageLabel()->text().toStdString();
    EXPECT_TRUE(s.w.solving().clearButton()->isEnabled());
    EXPECT_TRUE(s.w.solving().editButton()->isEnabled());
    EXPECT_FALSE(s.w.solving().startButton()->isEnabled());
    // One for each cell of the 9 by 9 grid.
    EXPECT_EQ(s.w.progressBar()->Value(), 81);
    const QStringList lines = logLines(s.w);
    bool green = false, red = false;
    // Both kinds of line must turn up, so this relies on puzzle 2 needing at least one guess as
    // well as single placements.
    for (const QString& l : lines) {
        if (l.startsWith("02Set row")) green = true;
        if (l.startsWith("04Set row") && l.contains("multiple choice=")) red = true;
    }
    EXPECT_TRUE(green) << "single placements are green";
    EXPECT_TRUE(red) << "guesses are red";
    EXPECT_TRUE(lines.contains("00 Rules statistics"));

    // Clear goes back to the state before Start: givens kept, found digits and log gone, and Start
    // on offer again.
    QTest::mouseClick(s.w.solving().clearButton(), Qt::LeftButton);
    EXPECT_FALSE(gridFull(s.w));
    EXPECT_EQ(gridText(s.w, 2), "4") << "givens stay";
    EXPECT_EQ(gridText(s.w, 0), "");
    EXPECT_EQ(s.w.eventLog()->TotalLines(), 0);
    EXPECT_TRUE(s.w.solving().startButton()->isEnabled());

}

// Steps through an interactive solution: `onWait` runs at every wait for Next Step.
void runStepped(Shown& s, const std::function<void(int)>& onWait)
{
    int waits = 0;
    // Queued, so it runs inside the wait's own event loop.
    const QMetaObject::Connection c = QObject::connect(
        &s.w, &SudokuWindow::nextStepAwaited, &s.w,
        [&] {
            EXPECT_TRUE(s.w.engine().waiting());
            // Waits are numbered from 1 within one solve, so a callback can act differently at a
            // chosen stop.
            onWait(++waits);
        },
        Qt::QueuedConnection);
    // Blocks until the solve ends, so the connection has to be in place already, and a callback
    // that does not release its wait would leave the test hanging here.
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    // The lambda holds references to the local counter and to the callback. Left connected, it
    // would use them after this function has returned.
    QObject::disconnect(c);
}

TEST(SudokuSolve, InteractiveSolveStopsAtEachStepUntilNextStep)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    ASSERT_TRUE(s.w.solving().interactiveBox()->isChecked());
    EXPECT_TRUE(s.w.solving().pauseBox()->isChecked()) << "interactive mode ticks Pause";
    EXPECT_EQ(logText(s.w, 1), "00This is the log of interactive solution");
    EXPECT_FALSE(s.w.eventLogFrame()->isHidden());

    std::vector<int> linesAtWait;
    std::vector<QString> lastAtWait;
    runStepped(s, [&](int wait) {
        linesAtWait.push_back(s.w.eventLog()->TotalLines());
        lastAtWait.push_back(logText(s.w, s.w.eventLog()->TotalLines()));
        // Nothing that changes the grid may run during the wait.
        EXPECT_FALSE(s.w.solving().startButton()->isEnabled());
        // Sends a real click to the middle of another tab, so the refusal is tested on the input
        // itself and not just on a flag.
        QTest::mouseClick(s.w.tabStrip(), Qt::LeftButton, {}, s.w.tabStrip()->hitRects().at(2).center());
        EXPECT_EQ(s.w.tabStrip()->SelectedTab(), 1) << "the tabs do not switch";
        EXPECT_FALSE(s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Next)->isEnabled());
        EXPECT_FALSE(s.w.menuAction(SudokuMenuCommand::SaveIntoPuzzleFile)->isEnabled());
        EXPECT_TRUE(s.w.solving().nextStepButton()->isEnabled());
        EXPECT_FALSE(gridFull(s.w));
        // Waits 1 to 3 are released with the left button and stop again at the next step. Wait 4
        // uses the right button, after which no fifth wait may come, hence exactly four records
        // below.
        QTest::mouseClick(s.w.solving().nextStepButton(), wait < 4 ? Qt::LeftButton : Qt::RightButton);
    });
    // Guards the indexing up to [3] that follows; with fewer waits those reads would run past the
    // end of the vectors.
    ASSERT_GE(linesAtWait.size(), 4u);
    EXPECT_EQ(linesAtWait.size(), 4u) << "the right button runs the rest without stops";
    EXPECT_EQ(lastAtWait[0], "02Ready to start the solution, click Next");
    EXPECT_NE(lastAtWait[1], lastAtWait[0]);
    EXPECT_GT(linesAtWait[2], linesAtWait[1]) << "each Next Step runs to the next step";
    EXPECT_GT(linesAtWait[3], linesAtWait[2]);
    EXPECT_TRUE(gridFull(s.w));
    EXPECT_FALSE(s.w.solving().pauseBox()->isChecked());
    EXPECT_FALSE(s.w.solving().nextStepButton()->isEnabled());
    EXPECT_TRUE(s.w.solving().editButton()->isEnabled());
    EXPECT_EQ(logText(s.w, 1), "02Commence solution");
}

TEST(SudokuSolve, UntickingPauseReleasesTheWait)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    int waits = 0;
    runStepped(s, [&](int wait) {
        // Keeps the number of the latest wait, so the value 1 afterwards proves that the solve did
        // not stop again.
        waits = wait;
        QTest::mouseClick(s.w.solving().pauseBox(), Qt::LeftButton);
    });
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(gridFull(s.w));
}

TEST(SudokuSolve, TickingPauseBeforeAStartRestartsTheInteractiveLog)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    QTest::mouseClick(s.w.solving().pauseBox(), Qt::LeftButton);
    ASSERT_FALSE(s.w.solving().pauseBox()->isChecked());
    // A marker line: if ticking Pause again only added the heading, this line would still be in
    // the list compared below.
    s.w.eventLog()->AddItem(4, "left over");
    QTest::mouseClick(s.w.solving().pauseBox(), Qt::LeftButton);
    EXPECT_TRUE(s.w.solving().pauseBox()->isChecked());
    EXPECT_FALSE(s.w.solving().nextStepButton()->isEnabled()) << "nothing to step before Start";
    EXPECT_EQ(logLines(s.w), QStringList{"00This is the log of interactive solution"});
    // Start still stops at its first wait with Next Step on offer.
    int waits = 0;
    runStepped(s, [&](int wait) {
        waits = wait;
        EXPECT_TRUE(s.w.solving().nextStepButton()->isEnabled());
        // The right button lets the solve run to its end, so one wait is enough to show that
        // stepping still works.
        QTest::mouseClick(s.w.solving().nextStepButton(), Qt::RightButton);
    });
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(gridFull(s.w));
}

TEST(SudokuSolve, UntickingInteractiveModeDuringAWaitRunsTheSolveOn)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    int waits = 0;
    runStepped(s, [&](int wait) {
        waits = wait;
        QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    });
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(gridFull(s.w));
    // Pause belongs to interactive mode, so leaving that mode greys the box as well as releasing
    // the wait.
    EXPECT_FALSE(s.w.solving().pauseBox()->isEnabled());
}

TEST(SudokuSolve, ClosingDuringAWaitStopsTheSolve)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    int waits = 0;
    runStepped(s, [&](int wait) {
        waits = wait;
        // The first wait is stepped past normally, so the window closes in the middle of the
        // solve. Closing must itself end the wait, since nothing clicks Next Step at wait 2 and
        // runStepped could not return otherwise.
        if (wait == 2) s.w.close();
        else QTest::mouseClick(s.w.solving().nextStepButton(), Qt::LeftButton);
    });
    EXPECT_EQ(waits, 2);
    EXPECT_FALSE(gridFull(s.w));
    EXPECT_FALSE(s.w.engine().waiting());
    EXPECT_FALSE(s.w.isVisible());
}

TEST(SudokuSolve, ClosingWhileASolveRunsOnStopsIt)
{
    Env env;
    Shown s;
    loadNumber(s.w, 2);
    QTest::qWait(30); // the solve's first yield comes at once
    bool busyWhileRunning = false;
    // Queued before the click, the timer can fire only when the running solve lets events through.
    // The button states are noted before closing, and if the timer did not fire in time the flag
    // would stay false and fail the check.
    QTimer::singleShot(0, &s.w, [&] {
        busyWhileRunning = !s.w.solving().startButton()->isEnabled() && !s.w.puzzles().stepButton(SudokuPuzzlePicker::Step::Next)->isEnabled();
        s.w.close();
    });
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    EXPECT_TRUE(busyWhileRunning) << "the commands were greyed while the solve ran";
    EXPECT_FALSE(gridFull(s.w));
    // A stopped solve must not announce a result, so the label that would read "Solved with" stays
    // empty.
    EXPECT_TRUE(s.w.solving().messageLabel()->text().isEmpty()) << s.w.solving().messageLabel()->text().toStdString();
    EXPECT_FALSE(s.w.engine().busy());
    EXPECT_FALSE(s.w.isVisible());
}

TEST(SudokuSolve, RulesMenuLoopsUntilAValidAnswer)
{
    Env env;
    Shown s;
    // The first answer is refused because 7 lies outside 2 to 6, and the question comes again and
    // takes the second. The accepted "22" shows that a rule may be repeated.
    env.dialogs.answerInput(QString("27"));
    env.dialogs.answerInput(QString("22"));
    s.w.menuAction(SudokuMenuCommand::Rules)->trigger();
    EXPECT_EQ(s.w.engine().settings().ruleOrder, "22");
    EXPECT_EQ(env.messages(), QStringList{"Rules are 2 to 6 only"});
    // A single 0 removes the fixed order, which the next prompt then shows as RANDOM.
    env.dialogs.answerInput(QString("0"));
    s.w.menuAction(SudokuMenuCommand::Rules)->trigger();
    EXPECT_EQ(s.w.engine().settings().ruleOrder, "");
    // No value means the prompt was cancelled, which must leave the setting as it was and end the
    // loop without a message.
    env.dialogs.answerInput(std::nullopt);
    s.w.menuAction(SudokuMenuCommand::Rules)->trigger();
    const auto& asked = env.dialogs.asked();
    EXPECT_EQ(asked.back().title, "How to apply Rules");
    EXPECT_TRUE(asked.back().text.endsWith("Current setting=RANDOM"));
    EXPECT_EQ(s.w.engine().settings().ruleOrder, "");
}

TEST(SudokuSolve, SaveIntoPuzzleFileNeedsASolvedGridAndAppends)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    s.w.menuAction(SudokuMenuCommand::SaveIntoPuzzleFile)->trigger();
    EXPECT_EQ(env.messages(), QStringList{"Solve this puzzle first before saving"});
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    env.dialogs.clear();
    // Consumed by the question that precedes the save. That question and the confirmation are the
    // two messages expected below.
    env.dialogs.answerMessage(MsgResult::Yes);
    s.w.menuAction(SudokuMenuCommand::SaveIntoPuzzleFile)->trigger();
    ASSERT_EQ(env.messages().size(), 2);
    EXPECT_EQ(env.messages()[1], "Puzzle# 4 added to file: " + env.path("Puzzles.sud"));
    // The engine's own count goes from 3 to 4 at once, without the file being opened again by the
    // test.
    EXPECT_EQ(s.w.engine().puzzlePlace().count, 4);
}

} // namespace
