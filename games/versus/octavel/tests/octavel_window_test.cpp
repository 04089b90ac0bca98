/*
 * Plays the game through its real window: synthetic presses and releases on the slots, button
 * clicks and menu actions, checked against the board, the log, the dialogs and the score file. The
 * fixture builds each window with a seeded draw, so the computer's choices repeat from run to run.
 * Scripted dialogs answer the message boxes and remember what was asked, which is also how a test
 * notices that a game has ended. The last group of games replaces the draw with a constant 1 and
 * follows fixed drops to a known win and a known loss.
 */
#include "games/versus/octavel/OctavelWindow.h"

#include "controls/combolist/ComboItems.h"
#include "controls/combolist/ComboList.h"
#include "controls/score/Score.h"
#include "controls/score/ScoreRecordFile.h"
#include "platform/random.h"
#include "games/common/tests/texts_whole.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace octavel;

namespace {

StarGame::RandomUpTo seeded(std::uint32_t state)
{
    // Held by shared pointer, so copies of the returned function go on drawing from one sequence
    // instead of each repeating it from the seed.
    auto random = std::make_shared<platform::Random>(state);
    return [random](int n) { return static_cast<int>(n * random->next()) + 1; };
}

class OctavelWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so w() is not used without
        // a window.
        ASSERT_TRUE(env_.isValid());
        window_ = std::make_unique<OctavelWindow>(seeded(0x1234));
        window_->show();
    }

    // Destroys the window while the environment and the dialogs it uses are still there.
    void TearDown() override { window_.reset(); }

    OctavelWindow& w() { return *window_; }

    // Drags the stone on `from` and lets go over `to` (or over `elsewhere`).
    void drag(int from, int to)
    {
        QLabel* source = w().slot(from);
        QLabel* target = w().slot(to);
        QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
        // The release goes to the source slot, as it would with the mouse held since the press, so
        // the target's centre is expressed in the source's coordinates. These may well be negative
        // or beyond its size.
        const QPoint at = source->mapFrom(&w(), target->mapTo(&w(), target->rect().center()));
        QTest::mouseRelease(source, Qt::LeftButton, {}, at);
    }

    // Same gesture as drag, but ending over a widget that is no slot, which makes slotAt return
    // -1.
    void dragOnto(int from, QWidget* elsewhere)
    {
        QLabel* source = w().slot(from);
        QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
        const QPoint at = source->mapFrom(&w(), elsewhere->mapTo(&w(), elsewhere->rect().center()));
        QTest::mouseRelease(source, Qt::LeftButton, {}, at);
    }

    QStringList log() const
    {
        QStringList out;
        // Index 0 is the top row, the newest line.
        for (int i = 0; i < window_->movesList()->ListCount(); ++i)
            out << window_->movesList()->List(i);
        return out;
    }

    long logColour(int index) const
    {
        // Records count from 1 while list rows count from 0, hence the shift.
        const auto record = window_->movesList()->parts().record(index + 1).toStdString();
        return std::stol(controls::ComboItem::fromRecord(record)[controls::ItemColor]);
    }

    void expectLooksMatchBoard()
    {
        // Holds only between drags: a lifted stone's point looks blank while the board still has
        // the stone.
        for (int p = 0; p <= 9; ++p) {
            const int v = w().game().board()[static_cast<size_t>(p)];
            const auto want = v == kHuman ? OctavelWindow::Look::Green
                              : v == kComputer ? OctavelWindow::Look::Red : OctavelWindow::Look::Blank;
            EXPECT_EQ(w().look(p), want) << p;
        }
    }

    ScoreCounters counters()
    {
        std::string name = "Octavel";
        ScoreCounters out;
        // Expects the record to exist already, even when no game has been finished.
        EXPECT_EQ(ScoreRecordFile("scores.sco").LookupRecord(name, out), ScoreStatus::Ok);
        return out;
    }

    // Declared before env_, which is constructed with a reference to it, and so destroyed after
    // it.
    platform::ScriptedDialogs dialogs_;
    testsupport::WindowTestEnv env_{dialogs_};
    std::unique_ptr<OctavelWindow> window_;
};

} // namespace

TEST_F(OctavelWindowTest, StartUpShowsTheBoardAndTheLogHeader)
{
    EXPECT_EQ(w().windowTitle(), "Octavel");
    // The header lines read in reverse of the order they were added, because new lines go on top.
    EXPECT_EQ(log(), (QStringList{"Human is GREEN", "Computer is RED"}));
    EXPECT_EQ(logColour(0), 0x008000);
    EXPECT_EQ(logColour(1), 0x000080);
    expectLooksMatchBoard();
    EXPECT_FALSE(w().score()->isVisible());
    // The record is there from start-up, with all eight counters at zero.
    EXPECT_EQ(counters().values, (std::array<std::int16_t, 8>{}));
}

TEST_F(OctavelWindowTest, IllegalDropsPutTheStoneBack)
{
    // Point 4 holds a human stone, so it is no empty target for itself.
    drag(4, 4);             // onto itself
    // Point 5 is empty, but |3 - 5| = 2 is neither 1 nor 8, and neither end is the centre.
    drag(3, 5);             // two steps
    drag(6, 5);             // a computer stone cannot be picked up
    dragOnto(4, w().computerStartButton());
    dragOnto(4, w().movesList());
    EXPECT_EQ(w().dragSource(), -1);
    EXPECT_EQ(w().game().board(), (std::array<int, 10>{0, 1, 1, 1, 1, 0, -1, -1, -1, -1}));
    expectLooksMatchBoard();
    // Still just the two header lines: a refused drop writes nothing to the log.
    EXPECT_EQ(log().size(), 2);
    EXPECT_TRUE(dialogs_.asked().empty());
}

// The pointer moving with the button held over `widget`'s point `at`, as
// the widget that took the press receives it.
void dragMove(QWidget* widget, QPoint at)
{
    // A move event names no changed button; the held one goes in the button state, which
    // eventFilter checks before it moves the picture.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// While a stone is dragged its point shows empty and its picture, the green
// stone, follows the pointer; the drop puts the picture away.
TEST_F(OctavelWindowTest, DraggedStoneFollowsThePointer)
{
    QLabel* picture = w().dragPicture();
    // An assertion rather than an expectation, since the lines below use the pointer.
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->isVisible());

    QLabel* source = w().slot(4);
    QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
    EXPECT_EQ(w().look(4), OctavelWindow::Look::Blank);
    ASSERT_TRUE(picture->isVisible());
    // Point 3 still holds its stone, so its slot supplies the picture to compare with.
    const QImage green = w().slot(3)->pixmap().toImage();
    EXPECT_EQ(picture->pixmap().toImage(), green) << "the dragged stone is the green stone";
    // Gives the centre of the drag picture relative to the widget w2, by way of window
    // coordinates.
    auto centreIn = [&](const QWidget* w2) { return picture->mapTo(&w(), picture->rect().center()) -
                                                    w2->mapTo(&w(), QPoint(0, 0)); };
    // One pixel of slack allows for rounding when a centre is taken from whole pixels.
    EXPECT_LE((centreIn(source) - source->rect().center()).manhattanLength(), 1);

    // Both points are empty on the opening board, and the second one is where the drop then lands.
    for (int point : {5, 0}) {
        QLabel* over = w().slot(point);
        const QPoint at = source->mapFrom(&w(), over->mapTo(&w(), over->rect().center()));
        dragMove(source, at);
        EXPECT_LE((centreIn(source) - at).manhattanLength(), 1) << "over point " << point;
        EXPECT_TRUE(picture->isVisible());
        // The stone shows on top of whatever lies beneath it.
        const QPoint c = picture->mapTo(&w(), picture->rect().center());
        // Rendering the window and reading one pixel proves the stacking: a widget lying over the
        // stone would give another colour.
        const QColor shown = w().grab(QRect(c, QSize(1, 1))).toImage().pixelColor(0, 0);
        EXPECT_EQ(shown, green.pixelColor(picture->rect().center())) << "over point " << point;
    }
    const QPoint overCentre = source->mapFrom(&w(), w().slot(0)->mapTo(&w(), w().slot(0)->rect().center()));
    QTest::mouseRelease(source, Qt::LeftButton, {}, overCentre);
    EXPECT_FALSE(picture->isVisible());
    // The computer answers 6 to 5 by its pair rule, without a draw, so point 4 stays empty and
    // point 7 keeps the red stone used next.
    EXPECT_EQ(w().game().board()[4], 0) << "the drop played the move";

    // A computer stone starts no drag, and nothing follows the pointer.
    QLabel* red = w().slot(7);
    QTest::mousePress(red, Qt::LeftButton, {}, red->rect().center());
    // With no drag open, eventFilter has to let this move pass without showing the picture.
    dragMove(red, red->rect().center() + QPoint(20, 0));
    EXPECT_FALSE(picture->isVisible());
    QTest::mouseRelease(red, Qt::LeftButton, {}, red->rect().center());

    // An illegal drop (back onto its own point) puts the stone back and the
    // picture away.
    int human = 1;
    // At most one human stone can be in the centre, so the search along the ring is sure to find
    // one.
    while (w().game().board()[static_cast<size_t>(human)] != kHuman)
        ++human;
    QLabel* stone = w().slot(human);
    QTest::mousePress(stone, Qt::LeftButton, {}, stone->rect().center());
    // Moves away before the release back home, so the picture has really left its starting place.
    dragMove(stone, stone->rect().center() + QPoint(30, 30));
    EXPECT_TRUE(picture->isVisible());
    QTest::mouseRelease(stone, Qt::LeftButton, {}, stone->rect().center());
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(w().look(human), OctavelWindow::Look::Green);
}

// Every text shows whole: the point numbers, the log's frame, the start
// button, and the score panel once shown over the board.
TEST_F(OctavelWindowTest, TextsShowWhole)
{
    gamewindow_test::expectTextsWhole(&w(), "at start-up");
    // Starting the computer first adds a move line, so the log holds more than its header when the
    // texts are checked.
    w().computerStartButton()->click();
    w().scoresAction()->trigger();
    ASSERT_TRUE(w().score()->isVisible());
    gamewindow_test::expectTextsWhole(&w(), "with the score panel shown", w().score());
}

TEST_F(OctavelWindowTest, LegalDropPlaysAndTheComputerAnswers)
{
    drag(1, 0); // straight into the centre
    const QStringList lines = log();
    // Two header lines plus one line for each side's move.
    ASSERT_EQ(lines.size(), 4);
    // The reply was logged last and stands on top, so the human's move is in the second row.
    EXPECT_EQ(lines[1], "  1: your     move 1 to 0");
    EXPECT_TRUE(lines[0].startsWith("  2: computer move ")) << lines[0].toStdString();
    EXPECT_EQ(logColour(0), 0x000080);
    EXPECT_EQ(logColour(1), 0x008000);
    EXPECT_EQ(w().game().moveCount(), 2);
    // The reply cannot disturb this: a computer stone only moves to an empty point.
    EXPECT_EQ(w().game().board()[0], kHuman);
    expectLooksMatchBoard();
}

TEST_F(OctavelWindowTest, ComputerStartKeepsOrClearsTheHeader)
{
    w().computerStartButton()->click();
    QStringList lines = log();
    // The board had no moves yet, so EndGame was not called and the header survived under the new
    // line.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("  1: computer move ")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "Human is GREEN");
    EXPECT_EQ(w().game().moveCount(), 1);
    expectLooksMatchBoard();

    // In mid-game: the log is cleared, headers too, and nothing is recorded.
    w().computerStartButton()->click();
    lines = log();
    // This time moveCount was 1, so EndGame cleared the log before the new opening was added.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("  1: computer move "));
    EXPECT_TRUE(dialogs_.asked().empty());
    EXPECT_EQ(counters().values, (std::array<std::int16_t, 8>{}));
}

// Whole games through the window with random legal drops until one ends:
// the result box, the score file and the fresh board afterwards.
TEST_F(OctavelWindowTest, FullGameIsRecordedAndStartsAfresh)
{
    // The human's choices come from their own generator with a fixed seed, apart from the
    // computer's draws, so the whole game repeats.
    platform::Random human(0xBEEF);
    // Answers are queued ahead because the result box appears in the middle of a drop; one is
    // enough for this test.
    for (int i = 0; i < 50; ++i)
        dialogs_.answerMessage(platform::MsgResult::Ok);
    int moves = 0;
    // The move limit stops the test if the game never comes to a result.
    while (dialogs_.asked().empty() && moves < 2000) {
        std::vector<std::pair<int, int>> legal;
        // Asks the rule about all 100 pairs of points instead of working out moves here, so the
        // choice follows IsLegalHumanMove itself.
        for (int f = 0; f <= 9; ++f)
            for (int t = 0; t <= 9; ++t)
                if (w().game().IsLegalHumanMove(f, t))
                    legal.push_back({f, t});
        ASSERT_FALSE(legal.empty()) << "the human was left without a move but the game went on";
        const auto [f, t] = legal[static_cast<size_t>(human.below(static_cast<int>(legal.size())))];
        drag(f, t);
        ++moves;
        // Checked after each drop that did not end the game.
        if (dialogs_.asked().empty())
            expectLooksMatchBoard();
    }
    // Also fails if the loop ran into its move limit without a result.
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    const QString result = dialogs_.asked()[0].text;
    EXPECT_EQ(dialogs_.asked()[0].title, "Octavel");
    ASSERT_TRUE(result == "you win" || result == "computer wins") << result.toStdString();
    const bool won = result == "you win";
    // A win and a loss change different counters, so mixing up the two calls to SetWon would be
    // caught.
    EXPECT_EQ(counters().values, won ? (std::array<std::int16_t, 8>{1, 1, 0, 0, 1, 1, 0, 0})
                                     : (std::array<std::int16_t, 8>{1, 0, 0, 1, 1, 0, 0, 1}));
    // The next game is ready at once with an empty log.
    EXPECT_EQ(w().game().board(), (std::array<int, 10>{0, 1, 1, 1, 1, 0, -1, -1, -1, -1}));
    EXPECT_EQ(w().game().moveCount(), 0);
    // Unlike at start-up, the header lines are missing too: EndGame clears the log without writing
    // them again.
    EXPECT_EQ(log().size(), 0);
    expectLooksMatchBoard();
    w().scoresAction()->trigger();
    EXPECT_TRUE(w().score()->isVisible());
}

// The panel stands over the board: what it shows must not change with the
// stones beneath it.
TEST_F(OctavelWindowTest, ScorePanelHidesTheStonesBeneath)
{
    w().scoresAction()->trigger();
    ASSERT_TRUE(w().score()->isVisible());
    const QRect panel(w().score()->mapTo(&w(), QPoint(0, 0)), w().score()->size());
    // Taken with the centre still empty; the panel's area covers that slot.
    const QImage before = w().grab(panel).toImage();
    // The press is sent straight to the slot's widget, so the panel lying over the board does not
    // get in the way.
    drag(1, 0); // a green stone enters the centre under the panel
    ASSERT_EQ(w().game().board()[0], kHuman);
    ASSERT_TRUE(w().score()->isVisible());
    // Compares every pixel, so a stone showing through at any spot would fail the test.
    EXPECT_TRUE(w().grab(panel).toImage() == before);
}

// Known games with every draw answering 1: the last move's line and the
// result stand at the top of the log while the box is up, the result is
// recorded, and the board and log start afresh behind it.
TEST(OctavelWindowResult, DecidedGamesShowTheLastLineThenStartAfresh)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> drops;
        QString result;
        QString lastLine;
        long lastColour;
        std::array<std::int16_t, 8> counters;
    };
    // First game: the replies are 6 to 5, 5 to 0 and 0 to 2. The last drop then holds the centre,
    // with red 2 between 1 and 3 and red 7, 8, 9 between 6 and 1. Second game: the replies are 9
    // to 1 and 8 to 0, which leave green 2 to 5 between red 1 and 6 with red in the centre.
    const Case cases[] = {
        {"the computer is shut in", {{2, 0}, {0, 6}, {4, 5}, {5, 0}}, "you win", "  7: your     move 5 to 0",
         0x008000, {1, 1, 0, 0, 1, 1, 0, 0}},
        {"the human is shut in", {{1, 0}, {0, 5}}, "computer wins", "  4: computer move 8 to 0", 0x000080,
         {1, 0, 0, 1, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // The log is looked at while the result box is up.
        testsupport::WatchingDialogs dialogs;
        // Each case gets its own environment, so the counters expected are those of a single game.
        testsupport::WindowTestEnv env(dialogs);
        ASSERT_TRUE(env.isValid());
        dialogs.answerMessage(platform::MsgResult::Ok);
        {
            // A draw of 1 makes every half chance succeed, so the random searches take the first
            // move they come to.
            OctavelWindow window([](int) { return 1; });
            window.show();
            QStringList logDuringBox;
            std::vector<long> coloursDuringBox;
            // Runs while the result box is up, before EndGame clears the list; afterwards these
            // rows could no longer be read.
            dialogs.onMessage = [&] {
                auto* list = window.movesList();
                for (int i = 0; i < list->ListCount(); ++i) {
                    logDuringBox << list->List(i);
                    const auto record = list->parts().record(i + 1).toStdString();
                    coloursDuringBox.push_back(std::stol(controls::ComboItem::fromRecord(record)[controls::ItemColor]));
                }
            };
            for (const auto& [from, to] : c.drops) {
                // Makes sure that the last drop decides the game, not an earlier one.
                ASSERT_TRUE(dialogs.asked().empty()) << c.name << ": decided too early";
                QLabel* source = window.slot(from);
                QLabel* target = window.slot(to);
                QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
                QTest::mouseRelease(source, Qt::LeftButton, {},
                                    source->mapFrom(&window, target->mapTo(&window, target->rect().center())));
            }
            ASSERT_EQ(dialogs.messageTexts(), QStringList{c.result}) << c.name;
            EXPECT_EQ(dialogs.asked()[0].title, "Octavel");
            // Guards the reads of rows 0 and 1 below.
            ASSERT_GE(logDuringBox.size(), 2) << c.name;
            EXPECT_EQ(logDuringBox[0].toStdString(), c.result.toStdString()) << c.name;
            // The result line is written with colour number 0, which is black.
            EXPECT_EQ(coloursDuringBox[0], 0) << c.name;
            EXPECT_EQ(logDuringBox[1].toStdString(), c.lastLine.toStdString()) << c.name;
            EXPECT_EQ(coloursDuringBox[1], c.lastColour) << c.name;

            EXPECT_EQ(window.movesList()->ListCount(), 0) << c.name;
            EXPECT_EQ(window.game().board(), (std::array<int, 10>{0, 1, 1, 1, 1, 0, -1, -1, -1, -1})) << c.name;
            EXPECT_EQ(window.game().moveCount(), 0) << c.name;
            std::string name = "Octavel";
            ScoreCounters counters;
            // Read while the window still exists, so the result must be stored when the game ends,
            // not when the window closes.
            ASSERT_EQ(ScoreRecordFile("scores.sco").LookupRecord(name, counters), ScoreStatus::Ok);
            EXPECT_EQ(counters.values, c.counters) << c.name;
        }
    }
}

TEST_F(OctavelWindowTest, RulesAboutAndExit)
{
    w().helpAction()->trigger();
    // The rules come up through the scripted message box, so their text can be read from its
    // record.
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    const QString rules = dialogs_.asked()[0].text;
    EXPECT_TRUE(rules.startsWith("This game is played on a nine star board.  There are ten circles"));
    EXPECT_TRUE(rules.contains("are:\r\n\r\n1. Move sideways to an empty circle\r\n2. Move from centre to any empty "
                               "circle\r\n3. Move to centre if centre is empty\r\n\r\nThe game is won"));
    EXPECT_TRUE(rules.endsWith("cannot move any of its stones."));

    // The action is triggered inside the helper, which finds the About box by its object name and
    // returns its caption.
    const QString title =
        testsupport::captionOfModal(OctavelWindow::kAboutObjectName, [&] { w().aboutAction()->trigger(); });
    EXPECT_EQ(title, "About Octavel");

    // A second top-level window shows that Exit closes the program's other windows along with its
    // own.
    QWidget twin;
    twin.setWindowTitle("Octavel");
    twin.show();
    w().exitAction()->trigger();
    EXPECT_FALSE(twin.isVisible());
    EXPECT_FALSE(w().isVisible());
}
