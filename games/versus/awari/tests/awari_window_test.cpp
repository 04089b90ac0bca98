/*
 * Drives the real window with simulated clicks, keys and hovering, then compares captions, log and
 * board. A click on a pot runs the human's sowing and any reply by the computer before it returns.
 * With the pause on, that click stays inside a wait at each computer line, so those tests first
 * start a QTimer whose callback inspects the window and clicks the status line to let the turn go
 * on. Log index 0 is the newest line, so a reply stands above the move it answers.
 */
#include "games/versus/awari/AwariWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/combolist/ComboItems.h"
#include "controls/combolist/ComboList.h"
#include "controls/common/HelpForm.h"
#include "controls/score/Score.h"
#include "controls/score/ScoreRecordFile.h"
#include "games/common/GameWindowServices.h"
#include "games/common/tests/texts_whole.h"
#include "platform/pace.h"
#include "tests/support/window_test_env.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::click;
using testsupport::hover;

// Gives each test a new window inside a test environment that is checked first and outlives it:
// TearDown destroys the window while env_ still exists. If the assertion in SetUp fails,
// GoogleTest does not run the test body, so w() is not used on a null window_.
class AwariWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env_.isValid());
        window_ = std::make_unique<AwariWindow>();
        window_->show();
    }

    void TearDown() override { window_.reset(); }

    AwariWindow& w() { return *window_; }

    QStringList logLines() const
    {
        QStringList out;
        for (int i = 0; i < window_->movesList()->ListCount(); ++i)
            out << window_->movesList()->List(i);
        return out;
    }

    // The colour field of log line `index` (0 = top).
    long logColour(int index) const
    {
        // Records are counted from 1 here, list lines from 0.
        const auto record = window_->movesList()->parts().record(index + 1).toStdString();
        return std::stol(controls::ComboItem::fromRecord(record)[controls::ItemColor]);
    }

    // Every pot shows its count (empty pots show no text) and its tag agrees.
    void expectDisplayMatchesBoard()
    {
        for (int i = 0; i < 14; ++i) {
            const int count = w().board().beads()[static_cast<std::size_t>(i)];
            // The banks, 6 and 13, are the exception and show their zero.
            const QString shown = (count == 0 && i != 6 && i != 13) ? QString() : QString::number(count);
            EXPECT_EQ(w().pot(i)->Caption(), shown) << "pot " << i;
            EXPECT_EQ(w().potTag(i), shown) << "pot " << i;
        }
    }

    std::array<std::int16_t, 14> pots() const { return window_->board().beads(); }

    // Plays the first human pot that holds beads; false when none.
    bool playFirstPot()
    {
        for (int i = 0; i < 6; ++i) {
            // An empty pot's tag is an empty string, which toInt() turns into 0, so empty pots are
            // passed over.
            if (w().pot(i)->isEnabled() && w().potTag(i).toInt() != 0) {
                click(w().pot(i));
                return true;
            }
        }
        return false;
    }

    testsupport::WindowTestEnv env_;
    std::unique_ptr<AwariWindow> window_;
};

// Red is kept in the low byte: 0x000080 is red 128 and 0x008000 is green 128.
constexpr long kGreen = 0x008000;
constexpr long kRed = 0x000080;

} // namespace

TEST_F(AwariWindowTest, StartUpShowsTheStartPositionAndTheColourLines)
{
    EXPECT_EQ(w().windowTitle(), "AWARI");
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12})
        EXPECT_EQ(w().pot(i)->Caption(), "3") << i;
    EXPECT_EQ(w().pot(6)->Caption(), "0");
    EXPECT_EQ(w().pot(13)->Caption(), "0");
    EXPECT_FALSE(w().pot(6)->isEnabled());
    EXPECT_FALSE(w().pot(13)->isEnabled());
    EXPECT_EQ(w().total(1)->text(), "0");
    EXPECT_EQ(w().total(2)->text(), "0");
    EXPECT_EQ(w().mess()->Caption(), "YOUR MOVE NOW");
    EXPECT_FALSE(w().undoButton()->isEnabled());
    EXPECT_EQ(w().startLabel()->text(), "Start with 3 beads");
    // These two lines carry no number, so the first move is still #001.
    EXPECT_EQ(logLines(), (QStringList{"Human is GREEN", "Computer is RED"}));
    EXPECT_EQ(logColour(0), kGreen);
    EXPECT_EQ(logColour(1), kRed);

    std::string name = "Awari";
    ScoreCounters counters;
    EXPECT_EQ(ScoreRecordFile("scores.sco").LookupRecord(name, counters), ScoreStatus::Ok)
        << "the score record is added at start-up";
}

TEST_F(AwariWindowTest, HumanMoveIsAnsweredAndUndoTakesBothBack)
{
    // The 3 beads go to pots 1, 2 and 3, short of the bank, so the computer replies at once.
    click(w().pot(0));
    const QStringList lines = logLines();
    ASSERT_GE(lines.size(), 4);
    const int humanLine = static_cast<int>(lines.indexOf("#001>Move   3 from A"));
    // The index must be at least 1, because the checks below read the line above it.
    ASSERT_GE(humanLine, 1) << lines.join('|').toStdString();
    EXPECT_EQ(logColour(humanLine), kGreen);
    EXPECT_TRUE(lines[humanLine - 1].startsWith("#002>Move ")) << "the computer's reply follows";
    EXPECT_EQ(logColour(humanLine - 1), kRed);
    EXPECT_EQ(w().mess()->Caption(), "YOUR MOVE NOW");
    EXPECT_TRUE(w().undoButton()->isEnabled());
    EXPECT_FALSE(w().startBeads()->isEnabled());
    expectDisplayMatchesBoard();
    EXPECT_NE(w().board().beads()[0], 3);

    click(w().undoButton());
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12})
        EXPECT_EQ(w().board().beads()[static_cast<std::size_t>(i)], 3) << i;
    EXPECT_EQ(w().board().beads()[6], 0);
    EXPECT_EQ(w().board().beads()[13], 0);
    expectDisplayMatchesBoard();
    EXPECT_EQ(w().total(1)->text(), "0");
    EXPECT_EQ(w().total(2)->text(), "0");
    EXPECT_EQ(logLines().first(), "UNDO LAST HUMAN/COMPUTER MOVE");
    EXPECT_FALSE(w().undoButton()->isEnabled());
}

// Undo goes back by human sowing, not to the start of the human's turn. Pot 4 holds 4 beads after
// the first sowing and ends in pot 8, so the computer answers; undo takes back that sowing with
// its answer and leaves the first one standing.
TEST_F(AwariWindowTest, ExtraMoveWaitsForTheHumanAndUndoTakesBackOneSowing)
{
    click(w().pot(3)); // 3 beads: 4, 5 and the bank
    EXPECT_EQ(w().mess()->Caption(), "Last entry into the bank; move again");
    EXPECT_EQ(logLines().mid(0, 2),
              (QStringList{"#002>Last entry into the bank; move again", "#001>Move   3 from D"}));
    EXPECT_EQ(logColour(0), kGreen);
    EXPECT_EQ(w().board().beads()[13], 0) << "the computer has not moved";
    const auto afterFirst = pots();

    click(w().pot(4)); // the second human move, answered by the computer
    EXPECT_NE(pots(), afterFirst);
    click(w().undoButton());
    EXPECT_EQ(pots(), afterFirst) << "only the second sowing is taken back";
    expectDisplayMatchesBoard();
}

// The computer picks for the human on a swapped board, where its pot 12 is the human's pot 5,
// column F. The 3 beads go to 6, 7 and 8, so no extra move is earned and the computer goes on to
// its own reply. The sides must be swapped back by then.
TEST_F(AwariWindowTest, ForcedMoveAtTheStartPlaysForTheHuman)
{
    click(w().forceButton());
    const QStringList lines = logLines();
    const int forced = static_cast<int>(lines.indexOf("#001>Move   3 from F - computer played"));
    ASSERT_GE(forced, 1) << lines.join('|').toStdString();
    EXPECT_EQ(logColour(forced), kGreen);
    EXPECT_TRUE(lines[forced - 1].startsWith("#002>")) << "then the computer's own reply";
    EXPECT_EQ(logColour(forced - 1), kRed);
    EXPECT_EQ(w().mess()->Caption(), "AGAIN YOUR MOVE NOW");
    EXPECT_EQ(w().board().beads()[5], 0) << "the human's pot F was played";
    EXPECT_FALSE(w().board().sidesSwapped());
    expectDisplayMatchesBoard();
}

// An ordinary move comes first so that an older position exists; undo must return to the one just
// before the forced move, not to the start.
TEST_F(AwariWindowTest, UndoAfterAForcedMoveGoesBackOneTurnOnly)
{
    click(w().pot(0));
    const auto beforeForced = pots();
    const QString computerTotal = w().total(1)->text();
    const QString humanTotal = w().total(2)->text();
    click(w().forceButton());
    ASSERT_NE(pots(), beforeForced);
    ASSERT_TRUE(w().undoButton()->isEnabled());
    click(w().undoButton());
    EXPECT_EQ(pots(), beforeForced);
    EXPECT_EQ(w().total(1)->text(), computerTotal);
    EXPECT_EQ(w().total(2)->text(), humanTotal);
    expectDisplayMatchesBoard();
}

TEST_F(AwariWindowTest, PausedComputerLinesWaitAndRefuseHumanInput)
{
    click(w().pauseButton());
    EXPECT_EQ(w().pauseButton()->Caption(), "Pause at moves");

    QStringList captions;
    bool frameDisabledWhileWaiting = true;
    std::array<std::int16_t, 14> atFirstWait{};
    bool tried = false;
    // True while the test sends its own input. If a pot click did start a second turn, that turn
    // would wait as well, and the timer then clicks it on, so the test fails instead of hanging.
    bool injecting = false;
    QTimer continuer;
    QObject::connect(&continuer, &QTimer::timeout, [&] {
        if (!w().waitingForContinue())
            return;
        if (injecting) {
            click(w().mess()); // a wrongly started nested turn must not hang the test
            return;
        }
        if (!tried) {
            tried = true;
            // Holds back the normal continue clicks until the input below has been tried. The
            // input is sent from a single-shot timer, so this callback returns first and can fire
            // again meanwhile.
            injecting = true;
            atFirstWait = pots();
            // A pot click and keys during the wait must not start a human move.
            QTimer::singleShot(0, [&] {
                for (int i = 0; i < 6; ++i)
                    if (w().pot(i)->isEnabled())
                        click(w().pot(i));
                QTest::keyClick(&w(), Qt::Key_Right);
                QTest::keyClick(&w(), Qt::Key_Return);
                EXPECT_EQ(pots(), atFirstWait);
                EXPECT_TRUE(w().waitingForContinue());
                injecting = false;
            });
            return;
        }
        // Read before the click, which lets the turn go on and changes the text.
        captions << w().mess()->Caption();
        frameDisabledWhileWaiting = frameDisabledWhileWaiting && !w().commandFrame()->isEnabled();
        click(w().mess());
    });
    // The timer must be running before the pot is clicked, as that click returns only when the
    // turn is over.
    continuer.start(5);
    click(w().pot(0));
    continuer.stop();

    ASSERT_TRUE(tried);
    // Counts the numbered red lines; "Computer is RED" is red too but has no number. The
    // conditional applies to the whole && expression, so a line adds 1 or 0.
    int computerLines = 0;
    for (int i = 0; i < w().movesList()->ListCount(); ++i)
        computerLines += logColour(i) == kRed && logLines()[i].startsWith('#') ? 1 : 0;
    EXPECT_EQ(captions.size(), computerLines) << "one wait per computer line";
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_TRUE(captions.first().startsWith("Computer move> Move "));
    EXPECT_TRUE(captions.first().endsWith("; click to continue"));
    EXPECT_TRUE(frameDisabledWhileWaiting);
    EXPECT_TRUE(w().commandFrame()->isEnabled());
    // The filter matches a move from column A by either side, so a count of one also relies on the
    // computer replying from another column.
    EXPECT_EQ(logLines().filter("from A").size(), 1) << "no second human move was logged";
    EXPECT_EQ(w().mess()->Caption(), "YOUR MOVE NOW");
    EXPECT_FALSE(w().mess()->isEnabled());
    expectDisplayMatchesBoard();
}

TEST_F(AwariWindowTest, ClosingDuringAPauseEndsTheWait)
{
    click(w().pauseButton());
    bool closed = false;
    std::array<std::int16_t, 14> atWait{};
    QStringList logAtWait;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (w().waitingForContinue() && !closed) {
            // Set on the first wait, so that a later tick cannot replace the snapshots. They are
            // taken before close() and must still hold when the click on the pot has returned.
            closed = true;
            atWait = pots();
            logAtWait = logLines();
            w().close();
        }
    });
    closer.start(5);
    click(w().pot(0));
    closer.stop();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(w().waitingForContinue());
    EXPECT_FALSE(w().isVisible());
    // The turn ended with the wait: the waiting move was neither sown nor
    // logged, and nothing was played after it.
    EXPECT_EQ(pots(), atWait);
    EXPECT_EQ(logLines(), logAtWait);
    EXPECT_FALSE(w().busy().busy());
}

// The continue wait is the player's: no amount of time on the clock ends it,
// only the click on the status line. While it lasts the window is busy and
// refuses a new start count.
TEST_F(AwariWindowTest, ContinueWaitIsEndedByTheClickNotByTime)
{
    platform::ManualClock clock;
    // The watcher is a QTimer and does not use this clock, so it keeps ticking while the clock
    // stands still.
    platform::setClock(&clock);
    click(w().pauseButton());
    int waits = 0;
    bool checked = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!w().waitingForContinue())
            return;
        ++waits;
        if (!checked) {
            checked = true;
            const auto atWait = pots();
            EXPECT_TRUE(w().busy().busy());
            // This is 600,000 ms. Events are processed next, so that anything due by the clock
            // gets its chance to end the wait.
            clock.advance(10 * 60 * 1000);
            QApplication::processEvents();
            EXPECT_TRUE(w().waitingForContinue()) << "ten minutes on the clock do not end the wait";
            w().startBeads()->setValue(9);
            EXPECT_EQ(pots(), atWait) << "no new start count during the computer's turn";
        }
        click(w().mess());
    });
    watcher.start(5);
    click(w().pot(0));
    watcher.stop();
    // Put back before the local clock goes out of scope, since the platform was given its address.
    platform::setClock(nullptr);
    EXPECT_TRUE(checked);
    EXPECT_GT(waits, 0);
    EXPECT_FALSE(w().busy().busy());
    EXPECT_FALSE(w().waitingForContinue());
    EXPECT_EQ(w().mess()->Caption(), "YOUR MOVE NOW");
}

// The status line shows the longest texts whole: every computer-move text of
// a paused game, the result and its restart text; the start-count label at
// its largest number too.
TEST_F(AwariWindowTest, TextsShowWhole)
{
    gamewindow_test::expectTextsWhole(&w(), "at start-up");
    w().startBeads()->setValue(99);
    gamewindow_test::expectTextsWhole(&w(), "with 99 beads a pot");
    // Resets the board to 3 beads a pot for the game played below.
    w().startBeads()->setValue(3);

    click(w().pauseButton());
    QStringList captions;
    QTimer continuer;
    QObject::connect(&continuer, &QTimer::timeout, [&] {
        if (!w().waitingForContinue())
            return;
        captions << w().mess()->Caption();
        gamewindow_test::expectTextsWhole(&w(), qPrintable(w().mess()->Caption()));
        // Clear of the status button's bevel, a few pixels at each end.
        const QRect caption = w().mess()->captionLabel()->geometry();
        EXPECT_TRUE(w().mess()->rect().adjusted(4, 0, -4, 0).contains(caption))
            << w().mess()->Caption().toStdString() << ": caption " << caption.x() << ".." << caption.right()
            << " on a button " << w().mess()->width() << " wide";
        click(w().mess());
    });
    // The short interval keeps the test quick, as a whole game is clicked through line by line.
    continuer.start(1);
    int moves = 0;
    // The limit of 400 moves keeps a game that does not end from hanging the test; the assertion
    // after the loop then reports it.
    while (!w().gameEnded() && moves < 400) {
        ASSERT_TRUE(playFirstPot());
        ++moves;
    }
    continuer.stop();
    ASSERT_TRUE(w().gameEnded());
    // These two filters make sure that both long kinds of text came up in this game, so that the
    // width checks in the callback really saw them.
    EXPECT_FALSE(captions.filter("Last entry into the bank; move again; click to continue").isEmpty())
        << "the longest computer-move text was shown: " << captions.join('|').toStdString();
    EXPECT_FALSE(captions.filter(" taken; click to continue").isEmpty()) << captions.join('|').toStdString();
    gamewindow_test::expectTextsWhole(&w(), "at the end of the game");
    click(w().scoreButton());
    gamewindow_test::expectTextsWhole(&w(), "with the score panel shown", w().panels().scorePanel());
}

// Press and release are sent apart so that the state between them can be checked. The advice comes
// from playing the human's side, where swapped pot 12 is pot 5, column F. The suggested sowing is
// shown on the board while the button is held and taken back on release.
TEST_F(AwariWindowTest, HintShowsTheSuggestionWhileHeldAndRestoresOnRelease)
{
    click(w().pauseButton()); // a hint never waits, and leaves the pause on
    const auto before = pots();
    const QStringList logBefore = logLines();
    QTest::mousePress(w().hintButton(), Qt::LeftButton, {}, w().hintButton()->rect().center());
    EXPECT_FALSE(w().waitingForContinue());
    EXPECT_EQ(logLines().first(), "HINT: Move   3 from F");
    EXPECT_EQ(logColour(0), 0);
    EXPECT_TRUE(w().hand()->isVisible());
    EXPECT_EQ(w().hand()->pos(), w().potName(5)->pos());
    EXPECT_EQ(w().pot(5)->Caption(), "") << "the board shows the suggested move";
    QTest::mouseRelease(w().hintButton(), Qt::LeftButton, {}, w().hintButton()->rect().center());
    EXPECT_EQ(pots(), before);
    expectDisplayMatchesBoard();
    EXPECT_FALSE(w().hand()->isVisible());
    EXPECT_EQ(w().mess()->Caption(), "YOUR MOVE NOW");
    EXPECT_EQ(w().total(2)->text(), "0");

    // Nothing is added because the last line written is already a hint; the one extra line counted
    // below comes from the first press.
    click(w().hintButton());
    EXPECT_EQ(logLines().size(), logBefore.size() + 1) << "a second hint adds no line";
    EXPECT_EQ(w().pauseButton()->Caption(), "Pause at moves");

    QStringList waits;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (w().waitingForContinue()) {
            waits << w().mess()->Caption();
            click(w().mess());
        }
    });
    watcher.start(5);
    // Pot 1 ends in pot 4, so no extra move is earned and the computer has lines to wait at.
    click(w().pot(1));
    watcher.stop();
    EXPECT_FALSE(waits.isEmpty()) << "the pause is still on after the hint";
}

TEST_F(AwariWindowTest, RightButtonPreviewsAnyPotAndLeftClickOnComputerPotDoesNothing)
{
    click(w().pot(9));
    EXPECT_EQ(logLines().size(), 2);

    // The preview sows the 3 beads of pot 12 into 13, 0 and 1, so pot 2 keeps showing 3.
    QTest::mousePress(w().pot(12), Qt::RightButton, {}, w().pot(12)->rect().center());
    EXPECT_EQ(w().pot(12)->Caption(), "");
    EXPECT_EQ(w().pot(13)->Caption(), "1");
    EXPECT_EQ(w().pot(0)->Caption(), "4");
    EXPECT_EQ(w().pot(1)->Caption(), "4");
    EXPECT_EQ(w().pot(2)->Caption(), "3");
    QTest::mouseRelease(w().pot(12), Qt::RightButton, {}, w().pot(12)->rect().center());
    expectDisplayMatchesBoard();
    EXPECT_EQ(w().board().beads()[12], 3);
    EXPECT_EQ(logLines().size(), 2) << "a preview plays nothing";
}

// A highlighted pot takes the picture of an empty one but keeps its caption. The human's bank,
// empty at the start, supplies the picture to compare with.
TEST_F(AwariWindowTest, HoverHighlightsAHumanPotAndTheBackgroundClearsIt)
{
    const QImage full = w().pot(2)->Picture();
    const QImage emptyLook = w().pot(6)->Picture();
    hover(w().pot(2));
    EXPECT_EQ(w().pot(2)->Picture(), emptyLook);
    EXPECT_EQ(w().pot(2)->Caption(), "3");
    hover(w().pot(3));
    EXPECT_EQ(w().pot(2)->Picture(), full);
    EXPECT_EQ(w().pot(3)->Picture(), emptyLook);
    // The last highlight stays while the pointer is on a computer pot; the background then takes
    // it off.
    hover(w().pot(9));
    EXPECT_EQ(w().pot(3)->Picture(), emptyLook) << "computer pots change nothing";
    hover(&w());
    EXPECT_EQ(w().pot(3)->Picture(), full);

    // After a hint, the first move over the background clears the key cursor.
    QTest::keyClick(&w(), Qt::Key_Right);
    click(w().hintButton());
    EXPECT_EQ(w().keyPot(), 0);
    hover(&w());
    EXPECT_EQ(w().keyPot(), -1);
}

// Unlike a move by hand, a forced move leaves the start count open, so changing it afterwards
// resets the board and clears the undo. While the computer's turn is running, a reset would change
// the position under it, so the bar is disabled until the turn ends.
TEST_F(AwariWindowTest, StartCountIsFixedWhileTheComputerMoves)
{
    click(w().pauseButton());
    bool barDisabledWhileWaiting = true;
    int waits = 0;
    QTimer continuer;
    QObject::connect(&continuer, &QTimer::timeout, [&] {
        if (!w().waitingForContinue())
            return;
        ++waits;
        barDisabledWhileWaiting = barDisabledWhileWaiting && !w().startBeads()->isEnabled();
        click(w().mess());
    });
    continuer.start(5);
    click(w().forceButton());
    continuer.stop();
    EXPECT_GT(waits, 0);
    EXPECT_TRUE(barDisabledWhileWaiting);
    EXPECT_TRUE(w().startBeads()->isEnabled()) << "a forced move leaves the bar enabled";
    EXPECT_TRUE(w().undoButton()->isEnabled());

    w().startBeads()->setValue(4);
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12})
        EXPECT_EQ(w().board().beads()[static_cast<std::size_t>(i)], 4) << i;
    EXPECT_FALSE(w().undoButton()->isEnabled()) << "a reset board has nothing to undo";
}

TEST_F(AwariWindowTest, KeyboardCursorAndEnterPlayAPot)
{
    // The cursor starts on no pot, so the first Right puts it on pot 0 and the second on pot 1.
    QTest::keyClick(&w(), Qt::Key_Right);
    EXPECT_EQ(w().keyPot(), 0);
    QTest::keyClick(&w(), Qt::Key_Right);
    EXPECT_EQ(w().keyPot(), 1);
    QTest::keyClick(&w(), Qt::Key_Return);
    EXPECT_TRUE(logLines().contains("#001>Move   3 from B"));
}

TEST_F(AwariWindowTest, KeysReachTheGameWhicheverControlHasTheFocus)
{
    w().activateWindow();
    // focusWidget() gives null while no window of the application is active, so the test has to
    // wait first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_NE(focused, &w()) << "a control takes the focus when the window is activated";

    QTest::keyClick(focused, Qt::Key_Right);
    EXPECT_EQ(w().keyPot(), 0);
    // A label passes the key on to the window: it still counts once.
    QTest::keyClick(w().potName(0), Qt::Key_Right);
    // One press must move the cursor by one; counted at the label and again at the window, it
    // would go from 0 to 2.
    EXPECT_EQ(w().keyPot(), 1);
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_TRUE(logLines().contains("#001>Move   3 from B")) << logLines().join('|').toStdString();
}

// The cursor is placed first so that Return would have a pot to play. The Right sent during the
// hint must be dropped too, so the cursor is still on pot 0 after the release and Return then
// plays A.
TEST_F(AwariWindowTest, KeysPlayNothingWhileAHintIsHeld)
{
    QTest::keyClick(&w(), Qt::Key_Right);
    ASSERT_EQ(w().keyPot(), 0);
    const auto before = pots();
    const QStringList logBefore = logLines();
    QTest::mousePress(w().hintButton(), Qt::LeftButton, {}, w().hintButton()->rect().center());
    QTest::keyClick(&w(), Qt::Key_Return);
    QTest::keyClick(&w(), Qt::Key_Right);
    QTest::mouseRelease(w().hintButton(), Qt::LeftButton, {}, w().hintButton()->rect().center());
    EXPECT_EQ(pots(), before);
    EXPECT_EQ(logLines().size(), logBefore.size() + 1) << "only the hint line: " << logLines().join('|').toStdString();
    EXPECT_FALSE(w().undoButton()->isEnabled());
    EXPECT_EQ(w().keyPot(), 0);
    QTest::keyClick(&w(), Qt::Key_Return);
    EXPECT_TRUE(logLines().contains("#001>Move   3 from A")) << "keys work again after the release";
}

TEST_F(AwariWindowTest, ChangedCaptionsAreCentredAtOnce)
{
    w().startBeads()->setValue(12);
    for (int i : {0, 7, 12}) {
        ASSERT_EQ(w().pot(i)->Caption(), "12");
        // A difference of 1 is allowed, as an odd leftover width cannot be split into equal
        // halves.
        EXPECT_LE(testsupport::captionOffCentre(w().pot(i)), 1) << "pot " << i;
    }
    w().startBeads()->setValue(3);

    click(w().pot(3)); // ends in the bank: a long status text
    ASSERT_EQ(w().mess()->Caption(), "Last entry into the bank; move again");
    EXPECT_LE(testsupport::captionOffCentre(w().mess()), 1);
    EXPECT_LE(testsupport::captionOffCentre(w().pot(6)), 1);

    click(w().pauseButton());
    ASSERT_EQ(w().pauseButton()->Caption(), "Pause at moves");
    EXPECT_LE(testsupport::captionOffCentre(w().pauseButton()), 1);
}

// Moving the bar resets the board without writing to the log; the first human move then disables
// the bar.
TEST_F(AwariWindowTest, StartCountChangesOnlyBeforeTheFirstMove)
{
    w().startBeads()->setValue(5);
    EXPECT_EQ(w().startLabel()->text(), "Start with 5 beads");
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12})
        EXPECT_EQ(w().pot(i)->Caption(), "5") << i;
    EXPECT_EQ(logLines().size(), 2) << "the log is not touched";
    click(w().pot(2));
    EXPECT_FALSE(w().startBeads()->isEnabled());
}

TEST_F(AwariWindowTest, FullGameRecordsTheResultAndRestartKeepsTotals)
{
    int moves = 0;
    while (!w().gameEnded() && moves < 400) {
        // By the time this returns the computer has finished any reply, so either the human is to
        // move again or the game has ended.
        ASSERT_TRUE(playFirstPot()) << "a live game always offers a human pot";
        ++moves;
    }
    ASSERT_TRUE(w().gameEnded());
    // Worked out from the two banks here and not through margin(), so the window's result text is
    // checked against the raw counts.
    const int margin = w().board().beads()[6] - w().board().beads()[13];
    const QString result = margin > 0   ? QString("YOU WIN BY  %1 POINTS").arg(margin)
                           : margin < 0 ? QString("COMPUTER WINS BY  %1 POINTS").arg(-margin)
                                        : QString("GAME DRAWN");
    EXPECT_EQ(logLines().first(), result);
    EXPECT_EQ(w().mess()->Caption(), result + " - click here to restart");
    EXPECT_TRUE(w().mess()->isEnabled());
    for (int i = 0; i < 14; ++i)
        EXPECT_FALSE(w().pot(i)->isEnabled()) << i;

    std::string name = "Awari";
    ScoreCounters c;
    ASSERT_EQ(ScoreRecordFile("scores.sco").LookupRecord(name, c), ScoreStatus::Ok);
    // One game was played, so just one of won, drawn and lost is 1, chosen by the sign of the
    // margin.
    EXPECT_EQ(c.values[0], 1) << "played";
    EXPECT_EQ(c.values[1], margin > 0 ? 1 : 0) << "won";
    EXPECT_EQ(c.values[2], margin == 0 ? 1 : 0) << "drawn";
    EXPECT_EQ(c.values[3], margin < 0 ? 1 : 0) << "lost";

    // After the end, undo, hints and forced moves do nothing.
    const auto finalPots = pots();
    click(w().undoButton());
    click(w().forceButton());
    click(w().hintButton());
    EXPECT_EQ(pots(), finalPots);

    // Read before the restart empties the banks; these counts are carried into the totals of the
    // next game.
    const int humanBank = w().board().beads()[6];
    const int computerBank = w().board().beads()[13];
    // Once a game has ended, the status line serves as the restart button; it is disabled again
    // afterwards.
    click(w().mess());
    EXPECT_FALSE(w().gameEnded());
    EXPECT_EQ(w().mess()->Caption(), "YOUR MOVE NOW");
    EXPECT_FALSE(w().mess()->isEnabled());
    EXPECT_EQ(logLines(), QStringList()) << "the log is emptied, without the colour lines";
    EXPECT_TRUE(w().startBeads()->isEnabled());
    EXPECT_FALSE(w().undoButton()->isEnabled());
    EXPECT_EQ(w().total(2)->text(), QString::number(humanBank));
    EXPECT_EQ(w().total(1)->text(), QString::number(computerBank));
    expectDisplayMatchesBoard();
    EXPECT_TRUE(w().pot(12)->isEnabled());

    click(w().pot(0));
    EXPECT_TRUE(logLines().contains("#001>Move   3 from A")) << "numbering starts again";
    // A total is the sum carried over plus the bank of the current game, so it keeps up during
    // play.
    EXPECT_EQ(w().total(2)->text(), QString::number(humanBank + w().board().beads()[6]));
}

TEST_F(AwariWindowTest, ScoreButtonShowsThePanel)
{
    EXPECT_FALSE(w().panels().scorePanel()->isVisible());
    click(w().scoreButton());
    EXPECT_TRUE(w().panels().scorePanel()->isVisible());
}

TEST_F(AwariWindowTest, HelpOpensThePageInTheProgramFolder)
{
    click(w().helpButton());
    ASSERT_NE(w().panels().helpForm(), nullptr);
    EXPECT_TRUE(w().panels().helpForm()->isVisible());
    EXPECT_EQ(w().panels().helpForm()->windowTitle(), "Awari Help");
    EXPECT_EQ(w().panels().helpForm()->Tag(), env_.path() + "/awari.htm");

    // The folder must be read at each click and not kept from the first one. For the root the
    // separator must not be doubled: "/" gives "/awari.htm".
    platform::setProgramFolder(std::filesystem::path("/"));
    click(w().helpButton());
    EXPECT_EQ(w().panels().helpForm()->Tag(), "/awari.htm");
}

TEST_F(AwariWindowTest, AboutShowsTheProgramsTexts)
{
    // The click is handed over as a callable, so the helper decides when the modal dialog is
    // opened.
    EXPECT_EQ(testsupport::captionOfModal(AwariWindow::kAboutObjectName, [&] { click(w().aboutButton()); }),
              "About AWARI");
}

TEST_F(AwariWindowTest, ExitEndsEvenWithAnotherWindowOfTheSameCaption)
{
    // Has no parent, so it is a top-level window of its own. Exit must close it and the help
    // window along with the game's window, and the shared caption must not get in the way.
    QWidget twin;
    twin.setWindowTitle("AWARI");
    twin.show();
    click(w().helpButton());
    ASSERT_TRUE(w().panels().helpForm()->isVisible());
    click(w().exitButton());
    EXPECT_FALSE(twin.isVisible());
    EXPECT_FALSE(w().panels().helpForm()->isVisible());
    EXPECT_FALSE(w().isVisible());
}
