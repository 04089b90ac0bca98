/*
 * Drives the whole window for the parts where the user works on a puzzle by hand: explanations of
 * a cell's choices, placing and undoing digits, the rule and cell hints, and Solve on the
 * ManualSolve tab. Most tests load a numbered puzzle, go to tab 3, act through real clicks and
 * keys, and compare the lists, labels, messages and event log with the engine's grid. Cells are
 * counted in two ways: the engine, clickLabel and placeValue count from 1, while gridText,
 * clickGrid and doubleClickGrid count from 0. Env collects messages, and Watching takes its place
 * where a test must look at the board while a message is open.
 */
#include "games/sudoku/window/tests/window_fixture.h"

namespace {

using namespace sudokuwindowtest;
using platform::MsgResult;

// ---- explanations ------------------------------------------------------------------------------

// Answers every message and records what the grid showed while it was open.
struct Watching : platform::Dialogs {
    // Called from inside message(), so it sees the board as it is before the caller gets its
    // answer. It may be left empty.
    std::function<void(const QString&)> onMessage;
    QStringList texts;
    MsgResult message(const platform::MessageRequest& r, QWidget*) override
    {
        // Recorded before the callback runs, so the text is kept whatever the callback does.
        texts << r.text;
        if (onMessage) onMessage(r.text);
        return MsgResult::Ok;
    }
    // The other dialogs answer at once with an empty result, so no test can hang waiting for one.
    std::optional<QString> input(const platform::InputRequest&, QWidget*) override { return std::nullopt; }
    platform::FileAnswer openFile(const platform::FileRequest&, QWidget*) override { return {}; }
    platform::FileAnswer saveFile(const platform::FileRequest&, QWidget*) override { return {}; }
    QString folder(const QString&, const QString&, QWidget*) override { return {}; }
    bool printer(QPrinter&, QWidget*) override { return false; }
};

TEST(SudokuExplain, LabelClickExplainsAndHighlightsOnlyWhileOpen)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    QTest::mouseClick(s.w.solving().interactiveBox(), Qt::LeftButton);
    Watching watch;
    platform::ScopedDialogs scope(watch);
    std::vector<bool> highlighted;
    platform::Colour markedBack = 0;
    watch.onMessage = [&](const QString&) {
        // Cell 12 is row 2, column 3, box 1.
        highlighted = {s.w.board().gridFlat(3), s.w.board().gridFlat(10), s.w.board().gridFlat(21), s.w.board().gridFlat(81)};
        markedBack = s.w.board().gridBack(12);
    };
    // Cell 30 is row 4, column 3, so it lies in the column that gets highlighted. Its colour is
    // noted here to prove that it returns once the message is closed.
    const platform::Colour before = s.w.board().gridBack(30);
    clickLabel(s.w, 12);
    ASSERT_EQ(watch.texts.size(), 1);
    // The column, row and box together rule out 1, 3, 5, 6, 8 and 9, which leaves 2, 4 and 7.
    EXPECT_EQ(watch.texts[0],
              "\r\nThe process below explains how the choice of 247 for this cell was calculated\r\n\r\n"
              "Examine the row, column and box highlighted, numbers already given cannot be used in the cell\r\n"
              "Col 3 given: number 8\r\nRow 2 given: numbers 6, 1, 9 and 5\r\nBox 1 given: numbers 5, 3, 6, 9 and 8\r\n\r\n"
              "Therefore from a range of 1 to 9, the choice of numbers left is 2,4 and 7");
    EXPECT_EQ(highlighted, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(markedBack, platform::rgb(10, 10, 10));
    EXPECT_FALSE(s.w.board().gridFlat(12));
    EXPECT_EQ(s.w.board().gridBack(30), before);

    EXPECT_EQ(toolTipAt(s.w.board().candidatePanel(), s.w.board().candidatePanel()->cellRect(12).center()), "Cell 12, Choices=247");

    // The texts pile up over the life of the object, so they are cleared before each new click is
    // checked.
    watch.texts.clear();
    clickLabel(s.w, 1);
    EXPECT_EQ(watch.texts, QStringList{"Cell number 1 has a given value of 5"});

    std::vector<int> flat;
    watch.onMessage = [&](const QString&) {
        flat.clear();
        for (int cell = 1; cell <= 81; ++cell)
            if (s.w.board().gridFlat(cell)) flat.push_back(cell);
    };
    watch.texts.clear();
    // A point three pixels inside the corner of box 9 is answered as a click on the box and not on
    // one of its cells.
    QTest::mouseClick(s.w.board().candidatePanel(), Qt::LeftButton, {}, s.w.board().candidatePanel()->boxRect(9).topLeft() + QPoint(3, 3));
    EXPECT_EQ(watch.texts, QStringList{"This is box number 9"});
    // Box 9 is rows 7 to 9 and columns 7 to 9. Its first cell is 6 * 9 + 7 = 61.
    EXPECT_EQ(flat, (std::vector<int>{61, 62, 63, 70, 71, 72, 79, 80, 81}));
    EXPECT_FALSE(s.w.board().gridFlat(61));
}

// ---- manual solving and hints --------------------------------------------------------------------

// A peer pair: cell `single` has one candidate d, `other` (same unit) has d among 2+.
std::pair<int, int> deadlyPair(const sudoku::SudokuGrid& g)
{
    // Since y has exactly one candidate, any overlap with x must be that digit. Placing it in x
    // would take it from y and leave y with nothing. The result is {y, x}, or {0, 0} when the grid
    // has no such pair, which the caller has to check.
    for (int y = 1; y <= 81; ++y) {
        if (g.hasValue(y) || g.candidateCount(y) != 1) continue;
        for (int x = 1; x <= 81; ++x) {
            if (x == y || g.hasValue(x) || g.candidateCount(x) < 2 || !(g.candidates(x) & g.candidates(y))) continue;
            if (sudoku::rowOf(x) == sudoku::rowOf(y) || sudoku::colOf(x) == sudoku::colOf(y) ||
                sudoku::boxOf(x) == sudoku::boxOf(y))
                return {y, x};
        }
    }
    return {0, 0};
}

TEST(SudokuManual, PlacementsAreCheckedRecordedAndUndone)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    EXPECT_EQ(s.w.manual().hintsList()->count(), 3);
    EXPECT_EQ(s.w.manual().hintsList()->item(0)->text(), "Place values in the grid manually:");
    // A reference to the engine's own grid, so each later check sees the placements made in
    // between.
    const sudoku::SudokuGrid& g = s.w.engine().grid();

    // Cell 3 (row 1) may hold 1, 2 or 4.
    clickGrid(s.w, 2, Qt::LeftButton);
    // These are the choices of cell 3, which clickGrid addresses as 2. They explain why the 5
    // typed next is ignored and the 4 is taken.
    EXPECT_EQ(s.w.manual().cellChoiceLabel()->text(), "124");
    EXPECT_EQ(s.w.board().markedCell(), 3);
    QTest::keyClick(&s.w, Qt::Key_5);
    EXPECT_FALSE(g.hasValue(3)) << "a digit outside the choices is ignored";
    QTest::keyClick(&s.w, Qt::Key_4);
    EXPECT_EQ(gridText(s.w, 2), "4");
    ASSERT_EQ(s.w.manual().movesList()->count(), 1);
    EXPECT_EQ(s.w.manual().movesList()->item(0)->text(), "C03 = 4");

    // Searched for after the 4 is in place, because each placement changes the candidates of other
    // cells.
    const auto [single, other] = deadlyPair(g);
    ASSERT_NE(single, 0);
    const int digit = sudoku::lowestDigit(g.candidates(single));
    clickGrid(s.w, other - 1, Qt::LeftButton);
    platform::Colour deadBack = 0;
    Watching watch;
    // The cell is captured under a new name because C++17 does not let a lambda capture a
    // structured binding directly.
    watch.onMessage = [&, cell = single](const QString&) { deadBack = s.w.board().gridBack(cell); };
    // Swapped in for this one key press, to read the colour of the threatened cell while the
    // warning is open. Env's dialogs are put back straight after, as the later checks read
    // env.messages().
    platform::setDialogs(&watch);
    QTest::keyClick(&s.w, static_cast<Qt::Key>(Qt::Key_0 + digit));
    platform::setDialogs(&env.dialogs);
    ASSERT_EQ(watch.texts.size(), 1);
    EXPECT_EQ(watch.texts[0], QString("placing %1 in this cell will result in no choices for cell %2\r\nSelect another choice for this cell")
                                  .arg(digit)
                                  .arg(single));
    EXPECT_EQ(deadBack, platform::rgb(128, 0, 0));
    EXPECT_FALSE(g.hasValue(other));
    EXPECT_EQ(s.w.manual().movesList()->count(), 1) << "a refused placement makes no entry";

    // The same digit is fine in the cell that has no other choice. It becomes the second move.
    clickGrid(s.w, single - 1, Qt::LeftButton);
    QTest::keyClick(&s.w, static_cast<Qt::Key>(Qt::Key_0 + digit));
    ASSERT_EQ(s.w.manual().movesList()->count(), 2);
    // Undo takes back the latest move first, so C03 = 4 stays until the second click.
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_FALSE(g.hasValue(single));
    EXPECT_EQ(s.w.manual().movesList()->count(), 1);
    EXPECT_EQ(s.w.manual().movesList()->item(0)->text(), "C03 = 4");
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_FALSE(g.hasValue(3));
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"nothing to undo"});

    // Keys on a given cell and Delete with no digit placed change nothing.
    clickGrid(s.w, 0, Qt::LeftButton);
    QTest::keyClick(&s.w, Qt::Key_Delete);
    EXPECT_EQ(gridText(s.w, 0), "5");
}

TEST(SudokuManual, PlacingTheLastDigitAnnouncesTheSolutionAndLeavesNoHint)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    ASSERT_TRUE(gridFull(s.w));
    // 82 entries so that a cell number from 1 to 81 can be the index. Entry 0 is not used.
    std::array<int, 82> solution{};
    for (int cell = 1; cell <= 81; ++cell) solution[static_cast<std::size_t>(cell)] = gridText(s.w, cell - 1).toInt();
    chooseTab(s.w, 3);
    // Collected after the change of tab, when the grid shows the puzzle as loaded again. While it
    // still showed the solution there would be no blanks to find.
    std::vector<int> blanks;
    for (int cell = 1; cell <= 81; ++cell)
        if (gridText(s.w, cell - 1).isEmpty()) blanks.push_back(cell);
    ASSERT_EQ(blanks.size(), 55u);
    // Fills all blanks but the last directly. Writing i + 1 < size() instead of i < size() - 1
    // avoids an unsigned wrap if the list were empty.
    for (std::size_t i = 0; i + 1 < blanks.size(); ++i) s.w.manual().placeValue(blanks[i], solution[static_cast<std::size_t>(blanks[i])]);
    env.dialogs.clear();
    const int last = blanks.back();
    clickGrid(s.w, last - 1, Qt::LeftButton);
    // The last digit goes in through the keyboard, so the announcement is tested on the path a
    // user takes.
    QTest::keyClick(&s.w, static_cast<Qt::Key>(Qt::Key_0 + solution[static_cast<std::size_t>(last)]));
    EXPECT_EQ(env.messages(), QStringList{"Puzzle is solved"});
    EXPECT_EQ(s.w.manual().movesList()->count(), 55) << "the last move is recorded too";
    EXPECT_EQ(s.w.manual().movesList()->item(54)->text(),
              QString("C%1 = %2").arg(last, 2, 10, QLatin1Char('0')).arg(solution[static_cast<std::size_t>(last)]));
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().cellHintButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"Sorry no hints"});
}

// Solves puzzle `n` on the AutoSolve tab and returns its solution by cell.
std::array<int, 82> solutionOf(Shown& s, int n)
{
    // Leaves the window on the solved grid. The callers go to tab 3 afterwards and work on the
    // unsolved puzzle there.
    loadNumber(s.w, n);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    std::array<int, 82> solution{};
    for (int cell = 1; cell <= 81; ++cell) solution[static_cast<std::size_t>(cell)] = s.w.engine().grid().value(cell);
    return solution;
}

TEST(SudokuManual, UndoAfterSolveLetsTheCellBeFilledAgain)
{
    Env env;
    Shown s;
    const std::array<int, 82> solution = solutionOf(s, 1);
    chooseTab(s.w, 3);
    // A copy, not a reference, because Solve changes the engine's grid and the givens are compared
    // with this state later.
    const sudoku::SudokuGrid loaded = s.w.engine().grid();
    // Finds the first blank cell. The loop has no upper bound, so it relies on the puzzle having
    // one.
    int cell = 1;
    while (loaded.hasValue(cell)) ++cell;
    const int digit = solution[static_cast<std::size_t>(cell)];
    clickGrid(s.w, cell - 1, Qt::LeftButton);
    QTest::keyClick(&s.w, static_cast<Qt::Key>(Qt::Key_0 + digit));
    ASSERT_EQ(s.w.manual().movesList()->count(), 1);

    // Leaves a single request in the record, so that asked()[0] below is the one made by Solve.
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().solveButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"Done"});
    // The box takes the program's name for its title, wide enough to show it whole.
    ASSERT_EQ(env.dialogs.asked().size(), 1u);
    // Env records the request without showing a box, so a real one is made from it here to measure
    // the title.
    const auto box = testsupport::shownMessageBox(env.dialogs.asked()[0]);
    EXPECT_EQ(box->windowTitle(), QApplication::applicationName());
    EXPECT_FALSE(box->windowTitle().isEmpty());
    EXPECT_GE(box->width(), platform::titleBarWidth(box->windowTitle(), box.get()));
    box->hide();
    EXPECT_TRUE(gridFull(s.w));
    // The digits filled in by Solve must not turn into givens, or the undo below could not clear
    // the user's cell.
    for (int n = 1; n <= 81; ++n) EXPECT_EQ(s.w.engine().grid().given(n), loaded.given(n)) << "cell " << n;

    // One click removes the user's move even though the solver has filled the grid since then.
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_FALSE(s.w.engine().grid().hasValue(cell));
    EXPECT_EQ(s.w.manual().movesList()->count(), 0);
    clickGrid(s.w, cell - 1, Qt::LeftButton);
    QTest::keyClick(&s.w, static_cast<Qt::Key>(Qt::Key_0 + digit));
    EXPECT_EQ(s.w.engine().grid().value(cell), digit) << "the cell takes its digit again";
    EXPECT_EQ(s.w.manual().movesList()->count(), 1);
}

TEST(SudokuManual, ResetAndLoadingStartTheMovesAfresh)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    clickGrid(s.w, 2, Qt::LeftButton);
    QTest::keyClick(&s.w, Qt::Key_4);
    ASSERT_EQ(s.w.manual().movesList()->count(), 1);
    QTest::mouseClick(s.w.manual().resetButton(), Qt::LeftButton);
    // The move list has to be emptied along with the grid. An entry left behind would let Undo act
    // on a cell that Reset has already cleared.
    EXPECT_FALSE(s.w.engine().grid().hasValue(3)) << "Reset shows the puzzle as loaded";
    EXPECT_EQ(s.w.manual().movesList()->count(), 0);
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"nothing to undo"});

    clickGrid(s.w, 2, Qt::LeftButton);
    QTest::keyClick(&s.w, Qt::Key_4);
    ASSERT_EQ(s.w.manual().movesList()->count(), 1);
    loadNumber(s.w, 2);
    EXPECT_EQ(s.w.manual().movesList()->count(), 0) << "another puzzle starts without moves";
    // Undo straight after loading must not reach into the new puzzle with a move from the old one,
    // so its cells are compared before and after.
    const std::string loaded = s.w.engine().grid().snapshot();
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"nothing to undo"});
    EXPECT_EQ(s.w.engine().grid().snapshot(), loaded);
}

TEST(SudokuManual, RefusingACellsOnlyChoiceAsksForUndo)
{
    Env env;
    // Cells 8 and 9 of row 1 are both left with the single choice 8.
    writeFile(env.path("Puzzles.sud"), "#1\r\n1234567..\r\n.........\r\n.........\r\n.......9.\r\n.........\r\n"
                                       ".........\r\n........9\r\n.........\r\n.........\r\n");
    Shown s;
    loadNumber(s.w, 1);
    chooseTab(s.w, 3);
    clickGrid(s.w, 7, Qt::LeftButton);
    // Row 1 lacks 8 and 9. The 9 in row 4 stands in column 8 and the one in row 7 in column 9, so
    // both open cells are down to 8.
    ASSERT_EQ(s.w.manual().cellChoiceLabel()->text(), "8");
    env.dialogs.clear();
    QTest::keyClick(&s.w, Qt::Key_8);
    // The ending differs from the usual refusal, which asks for another choice. This cell has no
    // other, so the way out is to undo.
    EXPECT_EQ(env.messages(),
              QStringList{"placing 8 in this cell will result in no choices for cell 9\r\nYou must now undo previous placements"});
    EXPECT_TRUE(gridText(s.w, 7).isEmpty());
    EXPECT_EQ(s.w.manual().movesList()->count(), 0);
}

TEST(SudokuManual, PanelsShowWhatIsStillPossible)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    // Row 1 of the puzzle misses 1, 2, 4, 6, 8 and 9.
    EXPECT_EQ(s.w.manual().rowChoiceLabel(0)->text(), "124689");
    // In the column panel each digit is followed by two spaces, the last one included, while the
    // row panel runs its digits together.
    EXPECT_EQ(s.w.manual().columnChoiceLabel(0)->text(), "1  2  3  9  ");
}

TEST(SudokuManual, DoubleClickOffersOnlyTheCellsChoices)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    // Done before tab 3 is chosen, to show that a double click elsewhere does not set the current
    // cell.
    doubleClickGrid(s.w, 2);
    EXPECT_EQ(s.w.manual().currentCell(), 0) << "nothing happens outside the ManualSolve tab";
    chooseTab(s.w, 3);
    doubleClickGrid(s.w, 2);
    EXPECT_EQ(s.w.manual().currentCell(), 3);
    // The visible flag of a menu action says whether it is offered, so it can be read for each
    // digit without clicking in the pop-up.
    QStringList visible;
    for (int digit = 1; digit <= 9; ++digit)
        if (s.w.manual().digitChoice(digit)->isVisible()) visible << s.w.manual().digitChoice(digit)->text();
    EXPECT_EQ(visible, (QStringList{"1", "2", "4"}));
    EXPECT_TRUE(s.w.manual().cancelChoice()->isVisible());
    // The pop-up is closed first and the action then triggered directly, so the test does not
    // depend on where the menu opened.
    s.w.manual().choicesMenu()->hide();
    s.w.manual().digitChoice(2)->trigger();
    EXPECT_EQ(gridText(s.w, 2), "2");
}

TEST(SudokuManual, TheChoicesMenuOnAGivenCellPlacesNothingThatUndoCouldErase)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    // Cell 1 is a given 5: the pop-up offers its own digit.
    doubleClickGrid(s.w, 0);
    ASSERT_TRUE(s.w.manual().digitChoice(5)->isVisible());
    s.w.manual().choicesMenu()->hide();
    s.w.manual().digitChoice(5)->trigger();
    // If the given 5 were recorded as a move, Undo would erase a digit that belongs to the puzzle.
    EXPECT_EQ(s.w.manual().movesList()->count(), 0) << "a given digit is no move";
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"nothing to undo"});
    EXPECT_EQ(gridText(s.w, 0), "5");
    EXPECT_TRUE(s.w.engine().grid().given(1));
}

TEST(SudokuHints, RuleOneListsItsSinglesAndPlacesNothing)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    chooseTab(s.w, 3);
    // Taken before the rule runs. The hint works out a whole solution, yet the grid the user sees
    // must stay the same.
    const std::string before = s.w.engine().grid().snapshot();
    QTest::mouseClick(s.w.manual().ruleHintButton(0), Qt::LeftButton);
    QStringList hints;
    for (int i = 0; i < s.w.manual().hintsList()->count(); ++i) hints << s.w.manual().hintsList()->item(i)->text();
    ASSERT_GE(hints.size(), 4);
    EXPECT_EQ(hints[0], "APPLY RULE 1");
    EXPECT_TRUE(hints[1].startsWith("This rule generated ")) << hints[1].toStdString();
    EXPECT_TRUE(hints[1].endsWith(" single values:"));
    // Rule 1 alone solves this puzzle: every blank is named once.
    EXPECT_EQ(hints[2], "THE PUZZLE IS SOLVED");
    EXPECT_TRUE(hints[3].startsWith("Row= "));
    const int named = static_cast<int>(hints.filter(QRegularExpression("^Row= ")).size());
    // The number in the heading has to agree with the count of value lines listed under it.
    EXPECT_EQ(hints[1], QString("This rule generated %1 single values:").arg(named));
    EXPECT_EQ(named, 55) << "puzzle 1 has 55 blanks";
    EXPECT_TRUE(hints.contains("These single values were deduced based on the following logic:"));
    EXPECT_EQ(s.w.engine().grid().snapshot(), before) << "the grid shows no new digits";

    // Each value line names a placement the log explains, in the log's order.
    const QRegularExpression valueLine("^Row= (\\d), Col= (\\d), Cell= (\\d+), Value= (\\d)$");
    // Log lines start with a two-digit colour. Cutting it off leaves the plain sentence, which the
    // hints are turned into below.
    QStringList placedInLog;
    for (const QString& l : logLines(s.w))
        if (l.startsWith("02Set row")) placedInLog << l.mid(2);
    QStringList placedInHints;
    for (const QString& h : hints) {
        // Rewrites each value line in the log's wording, so that one comparison of the two lists
        // checks the row, column, cell, digit and order together.
        const auto m = valueLine.match(h);
        if (m.hasMatch())
            placedInHints << QString("Set row %1, col %2, cell %3 to value %4").arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
    }
    EXPECT_EQ(placedInHints, placedInLog);

    // A right click on a value line places its digit like a typed one.
    int row = 2;
    while (!hints[row].startsWith("Row=")) ++row;
    // The hints were read from the list in order, so the index found here is also the index of the
    // list item to click.
    const auto m = valueLine.match(hints[row]);
    ASSERT_TRUE(m.hasMatch()) << hints[row].toStdString();
    const int cell = m.captured(3).toInt(), digit = m.captured(4).toInt();
    // visualItemRect gives viewport coordinates, which is why the clicks go to viewport() and not
    // to the list itself.
    const QRect r = s.w.manual().hintsList()->visualItemRect(s.w.manual().hintsList()->item(row));
    // A left click just makes the cell current. The right click below on the same line places the
    // digit.
    QTest::mouseClick(s.w.manual().hintsList()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(s.w.manual().currentCell(), cell);
    EXPECT_FALSE(s.w.engine().grid().hasValue(cell));
    QTest::mouseClick(s.w.manual().hintsList()->viewport(), Qt::RightButton, {}, r.center());
    EXPECT_EQ(s.w.engine().grid().value(cell), digit);
    EXPECT_EQ(s.w.manual().movesList()->count(), 1);

    // Other lines place nothing.
    const QRect heading = s.w.manual().hintsList()->visualItemRect(s.w.manual().hintsList()->item(0));
    // The heading carries no cell or digit, so the move count must stay at the 1 from the click
    // above.
    QTest::mouseClick(s.w.manual().hintsList()->viewport(), Qt::RightButton, {}, heading.center());
    EXPECT_EQ(s.w.manual().movesList()->count(), 1);
}

TEST(SudokuHints, EveryRuleListsTheSinglesItsLogExplains)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    const QRegularExpression valueLine("^Row= (\\d), Col= (\\d), Cell= (\\d+), Value= (\\d)$");
    int withSingles = 0, without = 0;
    for (int k = 0; k < 6; ++k) {
        // Taken again for each rule. As each rule leaves the grid as it was, all six start from
        // the same position.
        const std::string before = s.w.engine().grid().snapshot();
        QTest::mouseClick(s.w.manual().ruleHintButton(k), Qt::LeftButton);
        QStringList hints;
        for (int i = 0; i < s.w.manual().hintsList()->count(); ++i) hints << s.w.manual().hintsList()->item(i)->text();
        ASSERT_GE(hints.size(), 2) << k;
        EXPECT_EQ(hints[0], QString("APPLY RULE %1").arg(k + 1));
        // The placements the log shows after its last "Place additional" line.
        const QStringList log = logLines(s.w);
        // Ends as the index of the last marker line, or -1 if the log has none, which is the case
        // of a rule that found nothing.
        int last = -1;
        for (int i = 0; i < log.size(); ++i)
            if (log[i].mid(2).startsWith("Place additional ")) last = i;
        QStringList placedInLog;
        // Placements before the marker are not part of the rule's own result. The test on last
        // keeps the whole log from being collected when there is no marker.
        for (int i = last + 1; last >= 0 && i < log.size(); ++i)
            if (log[i].startsWith("02Set row")) placedInLog << log[i].mid(2);
        QStringList named;
        for (const QString& h : hints) {
            const auto m = valueLine.match(h);
            if (m.hasMatch())
                named << QString("Set row %1, col %2, cell %3 to value %4")
                             .arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
        }
        if (last < 0) {
            ++without;
            EXPECT_EQ(hints[1], "This rule did not generate any single values") << k;
            EXPECT_TRUE(named.isEmpty()) << k;
        } else {
            ++withSingles;
            EXPECT_EQ(hints[1], QString("This rule generated %1 single values:").arg(placedInLog.size())) << k;
            EXPECT_EQ(named, placedInLog) << k;
        }
        EXPECT_EQ(s.w.engine().grid().snapshot(), before) << "rule " << k + 1 << " placed nothing";
    }
    // The loop would also pass if the six rules all fell into one branch. These two counts make
    // sure that both outcomes were met.
    EXPECT_GT(withSingles, 0);
    EXPECT_GT(without, 0) << "puzzle 3 has rules that find nothing";
}

TEST(SudokuHints, SolveOnTheManualTabShowsWhenThereIsNoSolution)
{
    Env env;
    Shown s;
    const std::array<int, 82> solution = solutionOf(s, 1);
    chooseTab(s.w, 3);
    // A wrong digit that the placement check still lets through.
    const sudoku::SudokuGrid& g = s.w.engine().grid();
    int wrongCell = 0;
    for (int cell = 1; cell <= 81 && !wrongCell; ++cell) {
        // A cell with a single choice cannot take a wrong digit, so two or more are needed.
        if (g.hasValue(cell) || g.candidateCount(cell) < 2) continue;
        for (int d = 1; d <= 9 && !wrongCell; ++d) {
            if (d == solution[static_cast<std::size_t>(cell)] || !(g.candidates(cell) & sudoku::bit(d))) continue;
            s.w.manual().placeValue(cell, d);
            // placeValue may refuse the digit, and a refused one makes no entry. The first entry
            // in the move list therefore marks the wrong digit that got through and ends both
            // loops.
            if (s.w.manual().movesList()->count() == 1) wrongCell = cell;
        }
    }
    ASSERT_NE(wrongCell, 0);
    const std::string before = g.snapshot();
    std::array<bool, 82> givens{};
    for (int cell = 1; cell <= 81; ++cell) givens[static_cast<std::size_t>(cell)] = g.given(cell);

    // Removes any refusals met during the search, so the message from Solve stands alone.
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().solveButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(),
              QStringList{"There appears to be no possible solution to this puzzle.\r\nPlease check you number placements."});
    EXPECT_EQ(g.snapshot(), before) << "the grid is left as the user left it, not half filled";
    for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(g.given(cell), givens[static_cast<std::size_t>(cell)]) << cell;
    // The log is written for a failed attempt as well, but without the line that reports success.
    const QByteArray log = fileBytes(env.path("Eventlog.txt"));
    EXPECT_FALSE(log.isEmpty());
    EXPECT_FALSE(log.contains("Solved with"));

    // The wrong move can be taken back and the puzzle solved.
    QTest::mouseClick(s.w.manual().undoButton(), Qt::LeftButton);
    // g still refers to the engine's grid, so it shows the wrong digit gone, and Solve can then
    // finish.
    EXPECT_FALSE(g.hasValue(wrongCell));
    env.dialogs.clear();
    QTest::mouseClick(s.w.manual().solveButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"Done"});
    EXPECT_TRUE(gridFull(s.w));
}

TEST(SudokuHints, CellHintNamesTheFewestChoicesLowestCell)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 3);
    const sudoku::SudokuGrid& g = s.w.engine().grid();
    // Works out the expected cell separately. Skipping counts below 2 leaves out cells with no
    // real choice, and the strict comparison keeps the lowest number on a tie: cells 3 (124) and
    // 12 (247) both have three choices, so 3 would win between them.
    int best = 0;
    for (int cell = 1; cell <= 81; ++cell)
        if (g.candidateCount(cell) >= 2 && (best == 0 || g.candidateCount(cell) < g.candidateCount(best))) best = cell;
    QTest::mouseClick(s.w.manual().cellHintButton(), Qt::LeftButton);
    ASSERT_EQ(env.messages().size(), 1);
    EXPECT_EQ(env.messages()[0], QString("Cell %1 has choices: %2")
                                     .arg(best, 2, 10, QLatin1Char('0'))
                                     .arg(QString::fromStdString(g.candidateText(best))));
    EXPECT_EQ(s.w.manual().currentCell(), best);
}

TEST(SudokuHints, SolveOnTheManualTabWritesTheEventLogFile)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    chooseTab(s.w, 3);
    QTest::mouseClick(s.w.manual().solveButton(), Qt::LeftButton);
    EXPECT_TRUE(gridFull(s.w));
    EXPECT_EQ(env.messages().last(), "Done");
    const QByteArray log = fileBytes(env.path("Eventlog.txt"));
    // The line break is part of the search text. It shows that the line begins with the words
    // themselves, with no colour digits in front.
    EXPECT_TRUE(log.contains("\r\nSet row")) << "lines without their colour prefix";
    EXPECT_FALSE(log.contains("02Set row"));
}

TEST(SudokuHints, AReadOnlyEventLogFileIsLeftAsItIsAndToldOnce)
{
    Env env;
    writeFile(env.path("Eventlog.txt"), "mine\r\n");
    // Done before the window exists, so that the first Solve already meets a read-only file.
    testsupport::makeReadOnly(env.path("Eventlog.txt").toStdString());
    Shown s;
    // Two puzzles are solved in one window. Both need the log file, yet the warning may appear
    // once.
    for (int puzzle : {1, 2}) {
        loadNumber(s.w, puzzle);
        chooseTab(s.w, 3);
        QTest::mouseClick(s.w.manual().solveButton(), Qt::LeftButton);
    }
    EXPECT_EQ(env.messages().filter("could not be written").size(), 1) << env.messages().join("|").toStdString();
    EXPECT_TRUE(env.messages().contains("The file \"Eventlog.txt\" could not be written: the file is read-only.\r\n"
                                        "It is left as it is and the changes are not saved in it."));
    // The old contents must survive both attempts, neither replaced nor added to.
    EXPECT_EQ(fileBytes(env.path("Eventlog.txt")), QByteArray("mine\r\n"));
}

} // namespace
