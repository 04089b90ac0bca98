/*
 * Drives a real window through mouse clicks and menu actions, then reads the board, the turn and
 * the menus back through its accessors. Message boxes go to a test object that records their
 * texts, so it is cleared before a step whose texts are compared on their own. The computer's
 * reply and the box for a win both run inside the click: an answer is queued before it, and the
 * results can be checked right after it.
 */
#include "games/versus/hex/HexWindow.h"

#include "controls/common/HelpForm.h"
#include "games/common/tests/texts_whole.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

using namespace hex;

namespace {

class HexWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp and skips the test body, so no test runs without its
        // environment. TearDown still runs, and resetting an empty pointer does nothing.
        ASSERT_TRUE(env_.isValid());
        window_ = std::make_unique<HexWindow>();
        window_->show();
    }

    void TearDown() override { window_.reset(); }

    HexWindow& w() { return *window_; }

    // The cell becomes a pixel here and the window turns the pixel back into a cell, so each click
    // tests that mapping as well.
    void clickCell(int cell, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(w().boardView(), button, mods, w().cellCentre(cell));
    }

    int stones(int side) const
    {
        int n = 0;
        for (int c = 1; c <= window_->game().cellCount(); ++c)
            n += window_->game().owner(c) == side;
        return n;
    }

    testsupport::WatchingDialogs dialogs_; // lets a test look at the window while a message box is up
    // Built from dialogs_, which therefore must be declared above it: members are set up in order
    // of declaration and torn down in reverse.
    testsupport::WindowTestEnv env_{dialogs_};
    std::unique_ptr<HexWindow> window_;
};

} // namespace

TEST_F(HexWindowTest, StartsWithGreenToMoveOnEleven)
{
    EXPECT_EQ(w().windowTitle(), "HEX SIZE 11");
    EXPECT_EQ(w().game().cellCount(), 121);
    EXPECT_EQ(w().sideToMove(), kGreen);
    EXPECT_TRUE(w().squareAction()->isChecked());
    EXPECT_FALSE(w().startPresetAction()->isEnabled());
    EXPECT_TRUE(w().presetAction()->isEnabled());
    EXPECT_EQ(w().boardView()->size(), QSize(w().game().fitWidth(), w().game().fitHeight()));
}

TEST_F(HexWindowTest, GreenMoveGetsARedReplyInTheSameClick)
{
    clickCell(50);
    EXPECT_EQ(w().game().owner(50), kGreen);
    EXPECT_EQ(stones(kRed), 1);
    EXPECT_EQ(w().sideToMove(), kGreen);
    EXPECT_TRUE(w().boardView()->isEnabled());
    EXPECT_TRUE(w().gameStarted());
    EXPECT_FALSE(w().sizeMenu()->menuAction()->isEnabled());
    EXPECT_FALSE(w().presetAction()->isEnabled());
    // An occupied cell and a click beside the cells do nothing.
    clickCell(50);
    // Pixel 1, 1 lies outside the cells. Counts that stay at one each show that neither click drew
    // another red reply.
    QTest::mouseClick(w().boardView(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(stones(kGreen), 1);
    EXPECT_EQ(stones(kRed), 1);
}

TEST_F(HexWindowTest, RightClickLetsTheComputerOpenOnlyOnTheSquareBoard)
{
    clickCell(3, Qt::RightButton);
    // The clicked cell doesn't matter here: red opens on 60, which is row 5 counted from 0, column
    // 5, and 3 stays empty.
    EXPECT_EQ(w().game().owner(60), kRed);
    EXPECT_EQ(stones(kRed), 1);
    EXPECT_EQ(stones(kGreen), 0);
    EXPECT_EQ(w().sideToMove(), kGreen);
    EXPECT_FALSE(w().sizeMenu()->menuAction()->isEnabled());
    // Once started, a right click is a green move.
    clickCell(3, Qt::RightButton);
    EXPECT_EQ(w().game().owner(3), kGreen);

    w().restartAction()->trigger();
    // The toggle turns 11 x 11 into 11 x 10. The right click is then refused: a message, no stone,
    // and the game still not started.
    w().squareAction()->trigger();
    EXPECT_EQ(w().game().cellCount(), 110);
    clickCell(3, Qt::RightButton);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Computer cannot start first in non-square Board"});
    EXPECT_EQ(stones(kRed), 0);
    EXPECT_EQ(w().sideToMove(), kGreen);
    EXPECT_FALSE(w().gameStarted());
}

TEST_F(HexWindowTest, ShiftRightClickIsAGreenMove)
{
    clickCell(7, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(w().game().owner(7), kGreen);
    EXPECT_EQ(stones(kRed), 1);
    // A computer opening would put red on 60, as the plain right click does; the reply to 7 must
    // stand elsewhere.
    EXPECT_NE(w().game().owner(60), kRed);
}

TEST_F(HexWindowTest, SizeLimitsAndTheWindowFollowsTheBoard)
{
    const QSize eleven = w().boardView()->size();
    // Five steps from 11 reach 6, the last size that can still shrink; a sixth gives 5 x 5 = 25
    // cells and switches the action off. Upwards, 15 steps reach 20 and one more the limit of 21.
    for (int i = 0; i < 5; ++i)
        w().decreaseAction()->trigger();
    EXPECT_EQ(w().windowTitle(), "HEX SIZE 6");
    EXPECT_TRUE(w().decreaseAction()->isEnabled());
    w().decreaseAction()->trigger();
    EXPECT_EQ(w().game().cellCount(), 25);
    EXPECT_FALSE(w().decreaseAction()->isEnabled());
    EXPECT_LT(w().boardView()->width(), eleven.width());
    for (int i = 0; i < 15; ++i)
        w().increaseAction()->trigger();
    EXPECT_EQ(w().windowTitle(), "HEX SIZE 20");
    EXPECT_TRUE(w().increaseAction()->isEnabled());
    EXPECT_TRUE(w().decreaseAction()->isEnabled());
    w().increaseAction()->trigger();
    EXPECT_EQ(w().windowTitle(), "HEX SIZE 21");
    EXPECT_FALSE(w().increaseAction()->isEnabled());
    EXPECT_GT(w().boardView()->height(), eleven.height());
}

TEST_F(HexWindowTest, PresetStonesThenTheFirstGreenMoveWins)
{
    w().decreaseAction()->trigger();
    w().decreaseAction()->trigger();
    w().decreaseAction()->trigger();
    w().decreaseAction()->trigger();
    w().decreaseAction()->trigger();
    w().decreaseAction()->trigger(); // 5 x 5
    w().presetAction()->trigger();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"left-click to set GREEN, right-click for RED"});
    EXPECT_TRUE(w().startPresetAction()->isEnabled());
    EXPECT_FALSE(w().sizeMenu()->menuAction()->isEnabled());
    // A whole green row and some red: no win while presetting.
    for (int c : {11, 12, 13, 14, 15})
        clickCell(c);
    clickCell(1, Qt::RightButton);
    clickCell(2, Qt::RightButton);
    clickCell(13, Qt::RightButton); // occupied: ignored
    EXPECT_EQ(stones(kGreen), 5);
    EXPECT_EQ(stones(kRed), 2);
    EXPECT_EQ(w().game().owner(13), kGreen);
    dialogs_.clear();
    w().startPresetAction()->trigger();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Place GREEN to start the game"});
    EXPECT_EQ(w().sideToMove(), kGreen);
    dialogs_.clear();
    dialogs_.answerMessage(platform::MsgResult::Ok);
    // 25 touches nothing in the row 11 to 15. The win check after this move takes in the preset
    // stones too, so the row that was already complete now wins.
    clickCell(25); // anywhere
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"GREEN WON - click here to continue"});
    // A fresh board of the same size, green to move, menus back.
    EXPECT_EQ(stones(kGreen) + stones(kRed), 0);
    EXPECT_EQ(w().game().cellCount(), 25);
    EXPECT_EQ(w().sideToMove(), kGreen);
    EXPECT_TRUE(w().boardView()->isEnabled());
    EXPECT_TRUE(w().presetAction()->isEnabled());
}

TEST_F(HexWindowTest, PresetPartnerTakenDoesNotBreakThePairingReply)
{
    w().squareAction()->trigger(); // 11 x 10
    w().presetAction()->trigger();
    // Red preset on 2, the partner of 1.
    clickCell(2, Qt::RightButton);
    w().startPresetAction()->trigger();
    clickCell(1);
    EXPECT_EQ(w().game().owner(1), kGreen);
    EXPECT_EQ(w().game().owner(2), kRed);
    // The preset stone and one reply make two. Had the reply gone onto 2, the count would still be
    // 1.
    EXPECT_EQ(stones(kRed), 2);
}

// Whole games against the computer on both shapes: the human clicks random
// empty cells until a side wins; the result box names the winner, the
// winning chain is drawn, and a new board follows with fresh influence.
TEST_F(HexWindowTest, FullGamesOnBothShapes)
{
    platform::Random human(0xFACE);
    std::set<int> chain;
    bool boardDisabled = false;
    // The chain and the disabled board last only while the box is up; by the time the click
    // returns, a new board has replaced them. So both are copied from inside the message.
    dialogs_.onMessage = [&] {
        chain = w().winningCells();
        boardDisabled = !w().boardView()->isEnabled();
    };
    for (bool square : {true, false}) {
        if (w().game().square() != square)
            w().squareAction()->trigger();
        dialogs_.clear();
        dialogs_.answerMessage(platform::MsgResult::Ok);
        int clicks = 0;
        // A turn fills two cells, so 121 cells last at most 61 clicks; the limit of 200 keeps a
        // stuck game from looping for ever.
        while (dialogs_.asked().empty() && clicks < 200) {
            std::vector<int> empty;
            for (int c = 1; c <= w().game().cellCount(); ++c)
                if (w().game().isEmpty(c))
                    empty.push_back(c);
            ASSERT_FALSE(empty.empty());
            clickCell(empty[static_cast<size_t>(human.below(static_cast<int>(empty.size())))]);
            ++clicks;
            if (dialogs_.asked().empty()) {
                ASSERT_EQ(stones(kGreen), stones(kRed)) << "one reply per green stone";
            }
        }
        ASSERT_EQ(dialogs_.asked().size(), 1u);
        const QString text = dialogs_.asked()[0].text;
        EXPECT_TRUE(text == "GREEN WON - click here to continue" || text == "RED WON - click here to continue");
        if (!square) {
            EXPECT_EQ(text, "RED WON - click here to continue"); // the pairing holds
        }
        // The winning chain was drawn while the box was up.
        ASSERT_FALSE(chain.empty());
        EXPECT_TRUE(boardDisabled);
        const bool greenWon = text.startsWith("GREEN");
        // The board has been rebuilt by now, but with the same size and shape, so the old chain's
        // numbers still match its edges. Green must reach left and right, red top and bottom.
        auto touches = [&](Edge e) {
            return std::any_of(chain.begin(), chain.end(), [&](int c) { return w().game().onEdge(e, c); });
        };
        EXPECT_TRUE(touches(greenWon ? kLeftEdge : kTopEdge));
        EXPECT_TRUE(touches(greenWon ? kRightEdge : kBottomEdge));
        EXPECT_TRUE(w().winningCells().empty());
        EXPECT_EQ(stones(kGreen) + stones(kRed), 0);
        EXPECT_TRUE(w().game().moves(kGreen).empty());
        for (int c = 1; c <= w().game().cellCount(); ++c)
            ASSERT_EQ(w().game().influence(c), 0);
        EXPECT_EQ(w().sideToMove(), kGreen);
    }
}

// The window's font is the table's stand-in for its layout font, and on the
// smallest and the largest board every menu title shows whole on the bar.
TEST_F(HexWindowTest, FontFromTheTableAndWholeMenuTitles)
{
    EXPECT_EQ(w().font().family(), platform::fontFamily(QStringLiteral("Times New Roman")));
    EXPECT_EQ(w().font().pixelSize(), platform::withPoints(QFont(), platform::kDefaultFontPoints).pixelSize());
    // Twenty steps are more than the 6 from 11 to 5 or the 16 from 5 to 21; the surplus leaves the
    // size at its limit. Round 0 checks the small board and then grows it, round 1 checks the
    // large one.
    for (int steps = 0; steps < 20; ++steps)
        w().decreaseAction()->trigger();
    ASSERT_EQ(w().game().size(), kMinSize);
    for (int round = 0; round < 2; ++round) {
        QMenuBar* bar = w().menuBar();
        for (QAction* title : bar->actions()) {
            const QRect at = bar->actionGeometry(title);
            EXPECT_FALSE(at.isEmpty()) << title->text().toStdString() << " on size " << w().game().size();
            EXPECT_TRUE(bar->rect().contains(at)) << title->text().toStdString() << " on size " << w().game().size();
            EXPECT_GE(at.width(), bar->fontMetrics().horizontalAdvance(title->text()))
                << title->text().toStdString();
        }
        // QRect::bottom() is top + height - 1, the last pixel row of the bar itself, so a board
        // directly below it passes.
        EXPECT_GE(w().centralWidget()->y(), bar->geometry().bottom()) << "the bar stands above the board";
        gamewindow_test::expectTextsWhole(&w(), round == 0 ? "on the smallest board" : "on the largest board");
        for (int steps = 0; steps < 20; ++steps)
            w().increaseAction()->trigger();
        ASSERT_EQ(w().game().size(), kMaxSize);
    }
}

TEST_F(HexWindowTest, HelpAboutAndExit)
{
    w().helpAction()->trigger();
    ASSERT_NE(w().helpForm(), nullptr);
    EXPECT_TRUE(w().helpForm()->isVisible());
    EXPECT_EQ(w().helpForm()->windowTitle(), "Hex Help");
    EXPECT_EQ(w().helpForm()->Tag(), env_.path() + "/hex.htm");

    const QString title =
        testsupport::captionOfModal(HexWindow::kAboutObjectName, [&] { w().aboutAction()->trigger(); });
    EXPECT_EQ(title, "About HEX");

    // Another top-level window with the same title: exit has to close it along with the help form
    // and the game window. Closing a plain QWidget hides it without deleting it, so its state can
    // still be read afterwards.
    QWidget twin;
    twin.setWindowTitle(w().windowTitle());
    twin.show();
    w().exitAction()->trigger();
    EXPECT_FALSE(twin.isVisible());
    EXPECT_FALSE(w().helpForm()->isVisible());
    EXPECT_FALSE(w().isVisible());
}

TEST(HexHelpPage, ShipsWithTheProgram)
{
    // With the variable unset the path starts at /data. The assertion on open stops the test
    // before it reads from a file that didn't open.
    QFile file(QString::fromLocal8Bit(qgetenv("SUITE_TEST_DATA")) + "/data/hex.htm");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<html"));
}
