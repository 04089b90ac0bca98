/*
 * Drives a real magic square window through its widgets, mouse and keys and checks what the grid,
 * the boxes and the message dialogs then show. Tests build a window together with a test
 * environment whose dialogs are scripted: answers are queued first, the click that raises the
 * dialogs comes after, and the message list is compared last. Cells 1 to n hold the square, while
 * rows and columns 0 and n + 1 form a border for totals and marks. Expected totals come from the
 * formula n(n² + 1) / 2 in normal mode and from the typed sum in variable mode.
 */
#include "games/squares/SumboxWindow.h"

#include "platform/colour.h"
#include "platform/printer.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testsupport::click;

namespace {

// Backgrounds of the total cells in the border: red while a line misses the target, green once it
// meets it.
constexpr platform::Colour kRed = platform::rgb(128, 0, 0);
constexpr platform::Colour kGreen = platform::rgb(0, 128, 0);

// Members are built in order and destroyed in reverse, so env is in place before the window is
// constructed and is still there while the window goes away. Keep env above w.
struct Fixture {
    testsupport::WindowTestEnv env;
    SumboxWindow w;
    Fixture()
    {
        // Set after w has been constructed, so it fixes the draws made from here on, not those the
        // window's constructor may have made. A test on the starting size can therefore check only
        // a range.
        platform::rng().setState(0x4321);
        w.show();
    }
    platform::GridModel& m() { return w.grid()->model(); }
    // The size the engine last worked with, not the text in the size box. The two differ once a
    // new size is typed and no start button has been clicked yet.
    int n() const { return w.engine().size(); }
    QString text(int r, int c) { return m().text(r, c); }
    // Empty or non-numeric text converts to 0, and so does a number shown in E notation; gridMagic
    // then rejects such a cell as below 1.
    long long value(int r, int c) { return text(r, c).toLongLong(); }
    // Only fills the two boxes; nothing is built until a button is clicked. Callers switch to
    // variable mode first, because in normal mode the sum comes from the size.
    void sizeAndSum(const QString& size, const QString& sum)
    {
        w.sizeBox()->setText(size);
        w.sumBox()->setText(sum);
    }
    QPoint cellPoint(int r, int c)
    {
        // visualItemRect answers in viewport coordinates and follows scrolling, so the point is
        // right only for the current scroll position and must be worked out anew for each click.
        return w.grid()->visualItemRect(w.grid()->item(r, c)).center();
    }
    void clickCell(int r, int c, Qt::MouseButton b = Qt::LeftButton)
    {
        // An item view takes its mouse events on the viewport, and cellPoint is relative to it;
        // sending the click to the grid itself would miss the cell handling.
        QTest::mouseClick(w.grid()->viewport(), b, {}, cellPoint(r, c));
    }
    void key(int k, const QString& text = {}, Qt::KeyboardModifiers mods = {})
    {
        // sendEvent delivers at once and does not take ownership, so an event on the stack is fine
        // and the grid needs no keyboard focus. Only a press is sent, with no release. Digits and
        // letters need their text passed along as well as the key code.
        QKeyEvent e(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(w.grid(), &e);
    }
    // Every row, column and both diagonals of the grid's cells total `total`,
    // and no cell is below 1; counted from the texts the grid shows.
    ::testing::AssertionResult gridMagic(long long total)
    {
        // Equal values in two cells are accepted here; a test that needs them distinct has to
        // check that itself.
        const int size = n();
        long long d1 = 0, d2 = 0;
        for (int i = 1; i <= size; ++i) {
            long long row = 0, col = 0;
            // One inner pass adds up row i and column i together by swapping the indices. Starting
            // at 1 and ending at size keeps the border totals out of the sums.
            for (int j = 1; j <= size; ++j) {
                if (value(i, j) < 1)
                    return ::testing::AssertionFailure() << "cell " << i << "," << j << " = " << value(i, j);
                row += value(i, j);
                col += value(j, i);
            }
            if (row != total || col != total)
                return ::testing::AssertionFailure() << "line " << i << ": " << row << "/" << col;
            d1 += value(i, i);
            // The second diagonal runs from top right to bottom left: for size 3 it takes (1, 3),
            // (2, 2) and (3, 1).
            d2 += value(i, size + 1 - i);
        }
        if (d1 != total || d2 != total)
            return ::testing::AssertionFailure() << "diagonals " << d1 << "/" << d2;
        return ::testing::AssertionSuccess();
    }
};

} // namespace

TEST(SumboxWindow, StartsInNormalModeWithRandomSizeAndItsSum)
{
    Fixture f;
    EXPECT_TRUE(f.w.normalOption()->isChecked());
    EXPECT_FALSE(f.w.sumBox()->isEnabled());
    const int size = f.w.sizeBox()->text().toInt();
    EXPECT_GE(size, 3);
    EXPECT_LE(size, 14);
    // The numbers 1 to n² add up to n²(n² + 1) / 2, shared by n rows. Size 3 gives 3 * 10 / 2 = 15
    // and size 14 gives 14 * 197 / 2 = 1379.
    EXPECT_EQ(f.w.sumBox()->text().toLongLong(), static_cast<long long>(size) * (size * size + 1) / 2);
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());
}

TEST(SumboxWindow, ModeSwitchWritesTheNormalSum)
{
    Fixture f;
    f.w.variableOption()->click();
    EXPECT_TRUE(f.w.sumBox()->isEnabled());
    for (auto [size, sum] : {std::pair{"4", "34"}, {"3", "15"}, {"50", "62525"}}) {
        f.w.sizeBox()->setText(QString::fromLatin1(size));
        // After the first pass normal mode is already on, and clicking a checked radio button
        // switches nothing. Going through variable mode and back makes a true switch for each
        // size, which is what rewrites the sum: 50 * 2501 / 2 = 62525.
        f.w.normalOption()->click();
        f.w.variableOption()->click();
        f.w.normalOption()->click();
        EXPECT_EQ(f.w.sumBox()->text(), QString::fromLatin1(sum));
    }
}

TEST(SumboxWindow, AutoInNormalModeShowsAMagicSquareOfOneToNSquared)
{
    Fixture f;
    for (int size : {5, 6, 8}) {
        f.w.sizeBox()->setText(QString::number(size));
        click(f.w.autoButton());
        ASSERT_EQ(f.n(), size);
        const long long total = static_cast<long long>(size) * (size * size + 1) / 2;
        EXPECT_EQ(f.w.sumBox()->text().toLongLong(), total);
        EXPECT_TRUE(f.gridMagic(total));
        // Distinct values are enough to prove the square uses exactly 1 to n². For size 5 the 25
        // cells total 5 * 65 = 325, which is the least that 25 different positive numbers can
        // total, so they must be 1 to 25.
        std::set<long long> seen;
        for (int i = 1; i <= size; ++i)
            for (int j = 1; j <= size; ++j)
                seen.insert(f.value(i, j));
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(size * size));
        // The border repeats the totals: column 0 beside row 1 holds that row's sum, and the
        // corner (0, 0) that of the diagonal through (1, 1).
        EXPECT_EQ(f.value(1, 0), total);
        EXPECT_EQ(f.value(0, 0), total);
        EXPECT_EQ(f.value(size + 1, 0), total);
    }
    f.w.sizeBox()->setText(QStringLiteral("2"));
    click(f.w.autoButton());
    EXPECT_THAT(f.env.dialogs().messageTexts(), ::testing::Contains(QStringLiteral("grid size should be 3x3 or bigger")));
}

TEST(SumboxWindow, ManualStartRefusesSizesBeyondAnIntAsTooBig)
{
    struct Case { const char* size; const char* answer; };
    // The negative case is 6 above -2^32, so cut down to 32 bits it would pass for the valid size
    // 6. 1e300 is a valid double but fits no integer type. The range has to be checked before any
    // narrowing.
    const Case cases[] = {
        {"4294967299", "grid size should be 50x50 or smaller"}, // not 3 once wrapped round
        {"1e300", "grid size should be 50x50 or smaller"},
        {"-4294967290", "grid size should be 3x3 or bigger"},
    };
    for (const Case& c : cases) {
        // A new window for each case starts with an empty message list, so the exact comparison
        // below also shows that the absurd sum raises no second message once the size is refused.
        Fixture f;
        f.w.sizeBox()->setText(QString::fromLatin1(c.size));
        f.w.sumBox()->setText(QStringLiteral("1e300"));
        click(f.w.manualButton());
        EXPECT_EQ(f.env.dialogs().messageTexts(), QStringList{QString::fromLatin1(c.answer)}) << c.size;
    }
}

TEST(SumboxWindow, AutoInVariableModeReachesTheTypedSum)
{
    Fixture f;
    f.w.variableOption()->click();
    // Size 5 normally totals 65, and raising every cell by 1 adds 5, so 67 cannot be reached by an
    // even shift. The same holds for 1001 at size 8: 1001 - 260 = 741, which leaves 5 when divided
    // by 8.
    f.sizeAndSum(QStringLiteral("5"), QStringLiteral("67"));
    click(f.w.autoButton());
    EXPECT_TRUE(f.gridMagic(67));
    // A finished Auto leaves gridReady false; a manual start is what turns it on.
    EXPECT_FALSE(f.w.gridReady());
    f.sizeAndSum(QStringLiteral("8"), QStringLiteral("1001"));
    click(f.w.autoButton());
    EXPECT_TRUE(f.gridMagic(1001));
    // Solve Again keeps the values of the last Auto.
    f.w.sizeBox()->setText(QStringLiteral("3"));
    click(f.w.solveAgainButton());
    EXPECT_EQ(f.n(), 8);
    EXPECT_TRUE(f.gridMagic(1001));
    EXPECT_EQ(f.env.dialogs().unexpected(), 0);
}

TEST(SumboxWindow, CellValueTooSmallThenTheQuestion)
{
    Fixture f;
    f.w.variableOption()->click();
    // The numbers 1 to 25 give 65 in a 5x5 square, so 13 lies far below it and drives cells under
    // 1.
    f.sizeAndSum(QStringLiteral("5"), QStringLiteral("13"));
    // Both dialogs open inside the click below, so their answers must be queued beforehand and in
    // the order they are asked: Ok for the notice, No for the offer of more tries.
    f.env.dialogs().answerMessage(platform::MsgResult::Ok);
    f.env.dialogs().answerMessage(platform::MsgResult::No);
    click(f.w.autoButton());
    EXPECT_THAT(f.env.dialogs().messageTexts(),
                ::testing::ElementsAre(QStringLiteral("Cell value too small"),
                                       QStringLiteral("Could not solve in 1 tries\ngive another 10 tries?")));
    // Giving up leaves no half-finished square on screen.
    EXPECT_TRUE(f.w.grid()->isHidden());
    EXPECT_TRUE(f.w.autoButton()->isVisible());
}

// While the tries run the Auto button stays in its place, disabled, so the
// buttons below it do not move; it is back at the end.
TEST(SumboxWindow, AutoIsDisabledNotHiddenWhileTriesRun)
{
    // The environment holds on to these dialogs, so they are declared first and outlive both it
    // and the window. Fixture builds its own environment and could not take them.
    testsupport::WatchingDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    SumboxWindow w;
    w.show();
    dialogs.clear();
    w.variableOption()->click();
    w.sizeBox()->setText(QStringLiteral("5"));
    w.sumBox()->setText(QStringLiteral("13"));
    const QPoint manualAt = w.manualButton()->mapTo(&w, QPoint(0, 0));
    // Both flags start at the value the checks reject, so the test also fails if no message ever
    // appears and the callback never runs.
    bool seenVisible = false, seenEnabled = true;
    QPoint manualDuring;
    // Runs during the click, once per message, and overwrites the earlier readings. What remains
    // afterwards is the state at the last message, the question about more tries.
    dialogs.onMessage = [&] {
        seenVisible = w.autoButton()->isVisible();
        seenEnabled = w.autoButton()->isEnabled();
        manualDuring = w.manualButton()->mapTo(&w, QPoint(0, 0));
    };
    dialogs.answerMessage(platform::MsgResult::Ok); // "Cell value too small"
    dialogs.answerMessage(platform::MsgResult::No);
    click(w.autoButton());
    EXPECT_TRUE(seenVisible);
    EXPECT_FALSE(seenEnabled);
    EXPECT_EQ(manualDuring, manualAt);
    EXPECT_TRUE(w.autoButton()->isEnabled());
}

// Size 3 squares exist only for multiples of 3: a sum between them gives the
// square of the multiple below and says why, never the "Could not solve" loop.
TEST(SumboxWindow, SizeThreeWithASumNotDivisibleByThree)
{
    struct Case { const char* sum; long long total; };
    // In a 3x3 square the centre is a third of the total: the middle row, middle column and both
    // diagonals cover each cell once and the centre three times more, so 4T = 3T + 3c. Rounding
    // down, 100 / 3 is 33 and the square totals 99.
    constexpr Case kCases[] = {{"16", 15}, {"17", 15}, {"100", 99}};
    for (const Case& c : kCases) {
        Fixture f;
        // Must come before the answer is queued, so that the exact list below starts from nothing
        // and the new answer stays in place.
        f.env.dialogs().clear();
        f.w.variableOption()->click();
        f.sizeAndSum(QStringLiteral("3"), QString::fromLatin1(c.sum));
        f.env.dialogs().answerMessage(platform::MsgResult::Ok);
        click(f.w.autoButton());
        EXPECT_THAT(f.env.dialogs().messageTexts(),
                    ::testing::ElementsAre(QStringLiteral("Size 3 grid can be solved only for sums divisible by 3")))
            << c.sum;
        EXPECT_TRUE(f.w.grid()->isVisible()) << c.sum;
        EXPECT_TRUE(f.gridMagic(c.total)) << c.sum;
        // The printout states the total the square has, not the one asked for.
        f.w.printSolution();
        // The cast gives null when there is no print window or it is of another type; the
        // assertion stops the test before the pointer is used.
        auto* pw = dynamic_cast<PrintSolutionWindow*>(f.w.printWindow());
        ASSERT_NE(pw, nullptr);
        const QString heading = pw->preview()->toPlainText().section(QLatin1Char('\n'), 0, 0);
        EXPECT_EQ(heading, QStringLiteral(" ALL NUMBERS IN A COLUMN, ROW AND ACROSS TWO DIAGONALS ADD TO %1").arg(c.total))
            << c.sum;
        pw->close();
    }
}

// Five-digit totals (and cells) show whole: every column is wide enough for
// its longest text.
TEST(SumboxWindow, LongNumbersShowWhole)
{
    Fixture f;
    f.w.variableOption()->click();
    f.sizeAndSum(QStringLiteral("8"), QStringLiteral("13515"));
    click(f.w.autoButton());
    ASSERT_TRUE(f.gridMagic(13515));
    EXPECT_EQ(f.text(0, 1), QStringLiteral("13515"));
    const QFontMetrics metrics(f.w.grid()->font());
    // Runs over the border too, since that is where the five-digit totals stand. The 4 pixels
    // added below leave room around the text, so a column exactly as wide as its text fails.
    for (int r = 0; r < f.n() + 2; ++r)
        for (int c = 0; c < f.n() + 2; ++c) {
            const QString t = f.text(r, c);
            EXPECT_LE(metrics.horizontalAdvance(t) + 4, f.w.grid()->columnWidth(c)) << t.toStdString();
        }
}

TEST(SumboxWindow, SolveAgainInNormalModeBuildsANormalSquare)
{
    Fixture f;
    f.w.variableOption()->click();
    f.sizeAndSum(QStringLiteral("4"), QStringLiteral("101"));
    click(f.w.autoButton());
    f.w.normalOption()->click();
    click(f.w.solveAgainButton());
    // The size of the last Auto is kept but the typed 101 is not: normal mode at size 4 means 4 *
    // 17 / 2 = 34.
    EXPECT_TRUE(f.gridMagic(34));
}

TEST(SumboxWindow, ManualVariableStartTypingAndEnter)
{
    Fixture f;
    f.w.variableOption()->click();
    f.sizeAndSum(QStringLiteral("3"), QStringLiteral("15"));
    click(f.w.manualButton());
    ASSERT_TRUE(f.w.gridReady());
    // Cells start at 6 and not at 15 / 3 = 5, as a grid full of 5s would already meet the target
    // everywhere. With 6s each row totals 18, which is off target and so red.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(f.text(i, j), QStringLiteral("6"));
    EXPECT_EQ(f.text(1, 0), QStringLiteral("18"));
    EXPECT_EQ(f.m().cell(1, 0).back, kRed);
    // Type 1 then 2 into a fresh cell, then Enter checks and moves down.
    f.clickCell(1, 1);
    // The first digit after a click replaces the 6 instead of being added to it, otherwise the
    // cell would read 61; the second digit is appended.
    f.key(Qt::Key_1, QStringLiteral("1"));
    f.key(Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(f.text(1, 1), QStringLiteral("12"));
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.text(1, 1), QStringLiteral("1"));
    f.key(Qt::Key_Return);
    // Enter brings the border up to date: 1 + 6 + 6 = 13.
    EXPECT_EQ(f.text(1, 0), QStringLiteral("13"));
    EXPECT_EQ(f.m().row(), 2);
    // A letter is swallowed; the keypad plus raises the cell by one.
    f.key(Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(f.text(2, 1), QStringLiteral("6"));
    // The modifier marks this plus as the keypad's. It takes effect without Enter: the row total
    // is at once 7 + 6 + 6 = 19.
    f.key(Qt::Key_Plus, QStringLiteral("+"), Qt::KeypadModifier);
    EXPECT_EQ(f.text(2, 1), QStringLiteral("7"));
    EXPECT_EQ(f.text(2, 0), QStringLiteral("19"));
}

TEST(SumboxWindow, ACellTypedBeyondAnyLineIsHeldSoItsLinesStillAddUp)
{
    Fixture f;
    f.w.variableOption()->click();
    f.sizeAndSum(QStringLiteral("3"), QStringLiteral("15"));
    click(f.w.manualButton());
    ASSERT_TRUE(f.w.gridReady());
    f.clickCell(1, 1);
    // 25 digits are more than a 64-bit integer can hold, so the typed number has to be capped
    // before it is added to anything.
    for (int i = 0; i < 25; ++i)
        f.key(Qt::Key_9, QStringLiteral("9"));
    f.key(Qt::Key_Return);
    // 10^15 and the two sixes beside it, shown to 15 digits as every number
    // is; the column and the diagonal alike, and the keypad plus adds to it.
    EXPECT_EQ(f.w.engine().table()(1, 1), squares::kLargest);
    // The true sum is 1000000000000012, which has 16 digits; rounded to 15 it becomes
    // 1.00000000000001E+15. These are the three lines through (1, 1): its row, its column and its
    // diagonal.
    for (const QString& sum : {f.text(1, 0), f.text(0, 1), f.text(0, 0)})
        EXPECT_EQ(sum, QStringLiteral("1.00000000000001E+15"));
    // Enter moved the current cell down, so (1, 1) has to be selected again. One more than 10^15
    // still reads 1E+15 at 15 digits, which is why the text does not change.
    f.clickCell(1, 1);
    f.key(Qt::Key_Plus, QStringLiteral("+"), Qt::KeypadModifier);
    EXPECT_EQ(f.text(1, 1), QStringLiteral("1E+15"));
    EXPECT_EQ(f.text(1, 0), QStringLiteral("1.00000000000001E+15"));
}

TEST(SumboxWindow, ManualNormalStartRowSwapAndSwapValue)
{
    Fixture f;
    f.w.sizeBox()->setText(QStringLiteral("3"));
    f.w.normalOption()->click();
    click(f.w.manualButton());
    // A normal manual start fills in 1 to 9 row by row. Row 1 gives 1 + 2 + 3 = 6, off target,
    // while row 2 gives 4 + 5 + 6 = 15 and is green from the start.
    EXPECT_EQ(f.text(1, 0), QStringLiteral("6"));
    EXPECT_EQ(f.text(2, 0), QStringLiteral("15"));
    EXPECT_EQ(f.m().cell(2, 0).back, kGreen);
    EXPECT_EQ(f.m().cell(1, 0).back, kRed);
    // Mark row 1 in the right border, swap it with row 3 by a right click there.
    f.clickCell(1, 4);
    EXPECT_EQ(f.text(1, 4), QStringLiteral("X"));
    f.clickCell(3, 4, Qt::RightButton);
    EXPECT_EQ(f.text(1, 1), QStringLiteral("7"));
    EXPECT_EQ(f.text(3, 1), QStringLiteral("1"));
    EXPECT_EQ(f.text(1, 4), QString());
    // Mark (1, 1), right click (3, 3), Swap value.
    f.clickCell(1, 1);
    f.clickCell(3, 3, Qt::RightButton);
    EXPECT_TRUE(f.w.popupMenu()->isVisible());
    // The right click has already chosen the target cell, so the command can be triggered by name
    // once the menu is closed.
    f.w.popupMenu()->close();
    f.w.action(QStringLiteral("swapvaluex"))->trigger();
    EXPECT_EQ(f.text(1, 1), QStringLiteral("3"));
    EXPECT_EQ(f.text(3, 3), QStringLiteral("7"));
}

TEST(SumboxWindow, ClicksOnAScrolledGridHitTheCellUnderThePointer)
{
    Fixture f;
    f.w.sizeBox()->setText(QStringLiteral("40"));
    f.env.dialogs().answerMessage(platform::MsgResult::Ok); // "may be too complex"
    click(f.w.manualButton());
    // Moves the far corner into view, so a row and column reckoned from the pointer without the
    // scroll offset would come out wrong. The events are processed before any cell position is
    // read.
    f.w.grid()->scrollToItem(f.w.grid()->item(35, 35));
    QApplication::processEvents();
    const int before = static_cast<int>(f.text(35, 35).toInt());
    // Column 41 is the right border at size 40. Swapping rows 35 and 38 must carry the remembered
    // value from (35, 35) to (38, 35).
    f.clickCell(35, 41);
    EXPECT_EQ(f.text(35, 41), QStringLiteral("X"));
    f.clickCell(38, 41, Qt::RightButton);
    EXPECT_EQ(f.text(38, 35).toInt(), before);
}

TEST(SumboxWindow, PopupCommandsRecordAndRedo)
{
    Fixture f;
    f.w.variableOption()->click();
    f.sizeAndSum(QStringLiteral("3"), QStringLiteral("15"));
    click(f.w.manualButton());
    f.clickCell(2, 2);
    f.key(Qt::Key_9, QStringLiteral("9"));
    f.key(Qt::Key_Return);
    f.clickCell(1, 1, Qt::RightButton);
    f.w.popupMenu()->close();
    // The label carries the value the command would set, the target shared evenly: 15 / 3 = 5.
    EXPECT_EQ(f.w.action(QStringLiteral("Set2Cellvaluex"))->text(), QStringLiteral(" 5"));
    f.w.action(QStringLiteral("Set2Max"))->trigger();
    EXPECT_EQ(f.text(1, 1), QStringLiteral("9"));
    // The redo entry takes the name of the last command carried out, so its text shows what was
    // recorded.
    EXPECT_EQ(f.w.action(QStringLiteral("redox"))->text(), QStringLiteral("maximum value in grid"));
    // Correct row 1 to the target: 9 + 6 + 6 = 21, so (1, 1) becomes 3.
    f.w.action(QStringLiteral("correctrowx"))->trigger();
    EXPECT_EQ(f.text(1, 1), QStringLiteral("3"));
    EXPECT_EQ(f.text(1, 0), QStringLiteral("15"));
    // A correction below 0 is refused and leaves the record.
    f.clickCell(2, 2, Qt::RightButton);
    f.w.popupMenu()->close();
    f.w.action(QStringLiteral("correctcolx"))->trigger();
    // Rows trade places top to bottom: the 3 in (1, 1) goes to (3, 1), not to (1, 3). Redo flips
    // once more and brings it back.
    f.w.action(QStringLiteral("fliphx"))->trigger();
    EXPECT_EQ(f.text(3, 1), QStringLiteral("3"));
    EXPECT_EQ(f.w.action(QStringLiteral("redox"))->text(), QStringLiteral("Flip horizontal"));
    f.w.action(QStringLiteral("redox"))->trigger();
    EXPECT_EQ(f.text(1, 1), QStringLiteral("3"));
    f.w.action(QStringLiteral("Set2allran"))->trigger();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            // Random filling stays between 1 and the even share of the target, here 15 / 3 = 5.
            EXPECT_GE(f.value(i, j), 1);
            EXPECT_LE(f.value(i, j), 5);
        }
}

TEST(SumboxWindow, TrivialFillIsUndoneBySetValue)
{
    Fixture f;
    f.w.variableOption()->click();
    f.sizeAndSum(QStringLiteral("3"), QStringLiteral("15"));
    click(f.w.manualButton());
    // All 5 but (1, 1): "set value to 5" there would make the trivial fill.
    f.w.action(QStringLiteral("Set2allran"))->trigger(); // to reach a known state below
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            f.m().setText(i, j, QStringLiteral("5"));
    // With 7 here and 5 elsewhere, this is the one cell that keeps the grid from being all 5s.
    f.m().setText(1, 1, QStringLiteral("7"));
    f.clickCell(1, 1, Qt::RightButton);
    f.w.popupMenu()->close();
    f.w.action(QStringLiteral("Set2Cellvaluex"))->trigger();
    // The 5 is taken back and the 7 returns, and the grid stays open for editing. The command
    // still counts as the last one, so redo names it.
    EXPECT_EQ(f.text(1, 1), QStringLiteral("7"));
    EXPECT_TRUE(f.w.gridReady());
    EXPECT_EQ(f.w.action(QStringLiteral("redox"))->text(), QStringLiteral("set value to 5"));
}

TEST(SumboxWindow, CornerListFillsOnFocus)
{
    Fixture f;
    f.w.variableOption()->click();
    f.sizeAndSum(QStringLiteral("6"), QStringLiteral("111"));
    f.w.cornerList()->setFocus();
    // setFocus raises a focus event only if the window is active, which a test run cannot count
    // on, so one is sent by hand. Should both arrive, the list must still end up with 7 entries
    // and not be filled twice.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(f.w.cornerList(), &in);
    // 111 is no multiple of 6, so the sum drops to 6 * 18 = 108. The corner values offered run
    // from 16 to 21 after the entry "any", so index 5 is 20.
    EXPECT_EQ(f.w.sumBox()->text(), QStringLiteral(" 108"));
    ASSERT_EQ(f.w.cornerList()->count(), 7);
    EXPECT_EQ(f.w.cornerList()->itemText(0), QStringLiteral("any"));
    EXPECT_EQ(f.w.cornerList()->itemText(1), QStringLiteral(" 16"));
    EXPECT_EQ(f.w.cornerList()->itemText(6), QStringLiteral(" 21"));
    f.w.cornerList()->setCurrentIndex(5); // 20
    f.w.limitBox()->setChecked(true);
    click(f.w.autoButton());
    // The limit applies to one run only: Auto leaves the box unchecked.
    EXPECT_FALSE(f.w.limitBox()->isChecked());
    EXPECT_TRUE(f.gridMagic(108));
}

TEST(SumboxWindow, ColourFillAndDrawings)
{
    Fixture f;
    f.w.sizeBox()->setText(QStringLiteral("3"));
    f.w.normalOption()->click();
    click(f.w.manualButton()); // 1..9 row by row
    for (int k = 0; k < 3; ++k)
        f.w.slider(k)->setValue(0);
    f.w.slider(0)->setValue(100);
    click(f.w.showButton());
    // The smallest number gets the darkest shade and the largest is white. Red stands 100 above
    // green and blue, 128 against 28, as set on the first slider.
    EXPECT_EQ(f.m().cell(1, 1).back, platform::rgb(128, 28, 28));
    EXPECT_EQ(f.m().cell(3, 3).back, platform::rgb(255, 255, 255));
    click(f.w.vectorsButton());
    EXPECT_TRUE(f.w.picture()->isVisible());
    EXPECT_TRUE(f.w.grid()->isHidden());
    // One point for each cell of the 3x3 grid.
    ASSERT_EQ(f.w.picture()->points().size(), 9u);
    EXPECT_EQ(f.w.picture()->points().front().value, 1);
    EXPECT_EQ(f.w.picture()->points().back().value, 9);
    // A click on the picture switches the cell lines off.
    click(f.w.picture());
    EXPECT_FALSE(f.w.picture()->cellLines());
    // The grid is hidden behind the drawing here, and printing is refused. An unsolved grid is not
    // the reason, since one prints when it is visible.
    f.w.printSolution();
    EXPECT_THAT(f.env.dialogs().messageTexts(), ::testing::Contains(QStringLiteral("nothing to print")));
    click(f.w.clearButton());
    EXPECT_TRUE(f.w.picture()->isHidden());
    EXPECT_TRUE(f.w.grid()->isVisible());
}

TEST(SumboxWindow, PrintWindowPreviewAndPdf)
{
    Fixture f;
    f.w.sizeBox()->setText(QStringLiteral("3"));
    f.w.normalOption()->click();
    click(f.w.manualButton());
    const QString pdf = f.env.path() + QStringLiteral("/square.pdf");
    // With the output path given in advance, printing does not have to ask for a file.
    f.w.setPdfOutput(pdf);
    f.w.printSolution();
    auto* pw = dynamic_cast<PrintSolutionWindow*>(f.w.printWindow());
    ASSERT_NE(pw, nullptr);
    // The grid is still 1 to 9 in order, whose first row totals 6, yet it can be previewed. The
    // spaces after each line belong to the expected text.
    EXPECT_TRUE(pw->preview()->toPlainText().startsWith(
        QStringLiteral(" ALL NUMBERS IN A COLUMN, ROW AND ACROSS TWO DIAGONALS ADD TO 15\n |---|---|---|  \n |  1|  2|  3|  ")));
    pw->printOut(squares::PrintKind::Solution);
    // QFileInfo reports size 0 for a file that does not exist, so this covers both a missing and
    // an empty file.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_THAT(f.env.dialogs().messageTexts(), ::testing::Contains(QStringLiteral("solution printed")));
    pw->close();
    // One above the print limit: Auto still solves 31, and only printing refuses it.
    f.w.sizeBox()->setText(QStringLiteral("31"));
    click(f.w.autoButton());
    f.w.printSolution();
    EXPECT_THAT(f.env.dialogs().messageTexts(), ::testing::Contains(QStringLiteral("cannot print larger than 30x30 grid")));
}

// With no printer the printout goes into a PDF file the user names.
TEST(SumboxWindow, PrintsToAPdfFileWithoutAPrinter)
{
    if (!platform::PrinterObject::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    Fixture f;
    f.w.sizeBox()->setText(QStringLiteral("4"));
    f.w.normalOption()->click();
    click(f.w.autoButton());
    f.env.dialogs().clear();
    f.w.printSolution();
    auto* pw = dynamic_cast<PrintSolutionWindow*>(f.w.printWindow());
    ASSERT_NE(pw, nullptr);
    // Given without an extension, so that the check below proves ".pdf" is added.
    const QString pdf = f.env.path() + QStringLiteral("/mine");
    f.env.dialogs().answerFile(pdf);
    pw->printOut(squares::PrintKind::Solution);
    ASSERT_FALSE(f.env.dialogs().asked().empty());
    EXPECT_EQ(f.env.dialogs().asked().front().text, QStringLiteral("Print to PDF file"));
    EXPECT_GT(QFileInfo(pdf + QStringLiteral(".pdf")).size(), 0);
    EXPECT_EQ(f.env.dialogs().messageTexts(), QStringList{QStringLiteral("solution printed")});
    // Cancel in the file dialog prints nothing and says nothing.
    f.env.dialogs().clear();
    // No file answer is queued this time, which stands for Cancel.
    pw->printOut(squares::PrintKind::GridOnly);
    EXPECT_TRUE(f.env.dialogs().messageTexts().isEmpty());
    pw->close();
}

// Circles drawn in the starting colour (white) still show on the grey picture.
TEST(SumboxWindow, CirclesInTheStartingColourShow)
{
    Fixture f;
    f.w.sizeBox()->setText(QStringLiteral("3"));
    f.w.normalOption()->click();
    click(f.w.autoButton());
    // The test means something only while the starting colour is white, so this is asserted and
    // not assumed.
    ASSERT_EQ(f.w.slider(0)->value(), 255);
    click(f.w.circlesButton());
    ASSERT_TRUE(f.w.picture()->isVisible());
    click(f.w.picture()); // cell lines off: only the circles are drawn
    ASSERT_FALSE(f.w.picture()->cellLines());
    const QImage shot = f.w.picture()->grab().toImage();
    const QColor grey = platform::toQColor(platform::rgb(240, 240, 240));
    int seen = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor p = shot.pixelColor(x, y);
            // White differs from the grey by 15 in each channel, 45 in all, and stays under 150.
            // Only clearly darker or coloured pixels count, so white circles need some contrast to
            // be seen.
            if (std::abs(p.red() - grey.red()) + std::abs(p.green() - grey.green()) + std::abs(p.blue() - grey.blue()) > 150)
                ++seen;
        }
    // Nine circles at a minimum average of ten contrasting pixels each.
    EXPECT_GT(seen, 9 * 10);
}

TEST(SumboxWindow, PresetTopRowAndItsEntries)
{
    Fixture f;
    // Three numbers where four are needed: the entry is refused, and after the message the same
    // click asks again and takes the second answer.
    f.env.dialogs().answerInput(QStringLiteral("1,2,3"));
    f.env.dialogs().answerMessage(platform::MsgResult::Ok);
    f.env.dialogs().answerInput(QStringLiteral("30,9,19,95"));
    click(f.w.set4x4Button());
    EXPECT_THAT(f.env.dialogs().messageTexts(), ::testing::ElementsAre(QStringLiteral("incorrect entry")));
    // The sum follows from the row itself, 30 + 9 + 19 + 95 = 153, and the size and mode are
    // switched to match.
    EXPECT_EQ(f.w.sumBox()->text(), QStringLiteral("153"));
    EXPECT_EQ(f.w.sizeBox()->text(), QStringLiteral("4"));
    EXPECT_TRUE(f.w.variableOption()->isChecked());
    EXPECT_EQ(f.text(1, 1), QStringLiteral("30"));
    EXPECT_EQ(f.text(1, 4), QStringLiteral("95"));
    EXPECT_TRUE(f.gridMagic(153));
    // A zero in the fourth place can never be completed: a plain message says so.
    f.env.dialogs().answerInput(QStringLiteral("5,6,7,0"));
    click(f.w.set4x4Button());
    // Contains is used because the list still holds "incorrect entry" from the first part.
    EXPECT_THAT(f.env.dialogs().messageTexts(),
                ::testing::Contains(QStringLiteral("This top row could not be completed: some cells stay below 1")));
}

TEST(SumboxWindow, HelpShowsItsOwnPage)
{
    Fixture f;
    QFile page(f.env.path() + QStringLiteral("/sbhelp.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>magic help</body></html>");
    // Closing writes the text out to disk before the window loads the page.
    page.close();
    f.w.showHelp();
    ASSERT_NE(f.w.helpWindow(), nullptr);
    EXPECT_EQ(f.w.helpWindow()->windowTitle(), QStringLiteral("Sumbox Help"));
    // findChild looks the browser up by object name, so renaming that widget makes this null.
    auto* browser = f.w.helpWindow()->findChild<QTextBrowser*>(QStringLiteral("wb1"));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("magic help")));
}
