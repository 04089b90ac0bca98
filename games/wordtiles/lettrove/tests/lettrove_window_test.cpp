#include "games/wordtiles/common/window/TileGameWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "games/wordtiles/common/window/HintsWindow.h"
#include "platform/grid.h"
#include "platform/sound.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace wordtiles;

std::string presetBoard()
{
    std::string s(100, 'E');
    s.replace(0, 64, "CATSDOGE" "RUNQUIZE" "ABCDEFGH" "IJKLMNOP" "QRSTUVWX" "YZABCDEF" "GHIJKLMN" "OPQRSTUV");
    s.replace(64, 8, "WXYZWXYZ");
    return s;
}

class LettroveWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env_.isValid());
        std::ofstream(env_.path().toStdString() + "/L2Ascii.txt", std::ios::binary) << "CAT\r\nDOG\r\nQUIZ\r\n";
        platform::setSoundPlayer(&sounds_);
        window_ = std::make_unique<TileGameWindow>(Rules::Lettrove());
        window_->show();
    }
    void TearDown() override
    {
        window_.reset();
        platform::setSoundPlayer(nullptr);
    }
    TileGameWindow& w() { return *window_; }

    testsupport::WindowTestEnv env_;
    platform::RecordingSoundPlayer sounds_;
    std::unique_ptr<TileGameWindow> window_;
};

// The Words Made grid takes the focus, but Tab is not one of its keys: the
// current cell stays where it is (the game's buttons are the mouse's only).
TEST_F(LettroveWindowTest, TabOnTheWordsMadeGridLeavesItsCurrentCell)
{
    w().game().setPresetLetters(presetBoard());
    w().startGame();
    for (int t : {1, 2, 3})
        testsupport::click(w().tiles().tile(t));
    testsupport::click(w().enterWord().button());
    platform::Grid* grid = w().wordsMade().grid();
    ASSERT_GE(grid->rowCount(), 2);
    ASSERT_GE(grid->columnCount(), 2);
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    grid->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    grid->setCurrentCell(grid->rowCount() - 1, 0);
    const QModelIndex before = grid->currentIndex();
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentIndex(), before);
}

TEST_F(LettroveWindowTest, WordsLeaveGapsThatTheDropRowFillsOnAClick)
{
    w().game().setPresetLetters(presetBoard());
    w().startGame();
    EXPECT_EQ(w().windowTitle(), "Lettrove - Level 2");
    // Staggered: tile 8 is off the board, its preset letter never plays.
    EXPECT_FALSE(w().tiles().tile(8)->isVisible());
    EXPECT_EQ(w().scorePanel().tilesLeftLabel()->text(), "28");
    for (int t : {1, 2, 3})
        testsupport::click(w().tiles().tile(t));
    testsupport::click(w().enterWord().button());
    EXPECT_EQ(w().scorePanel().scoreLabel()->text(), "5");
    for (int t : {1, 2, 3})
        EXPECT_FALSE(w().tiles().tile(t)->isVisible()) << t;
    // The drop tile over column 1 and its run to the right fill the three gaps.
    testsupport::click(w().tiles().dropTile(1));
    for (int t : {1, 2, 3})
        EXPECT_TRUE(w().tiles().tile(t)->isVisible()) << t;
    EXPECT_EQ(w().tiles().tile(3)->Caption(), "W");
    EXPECT_EQ(w().tiles().tile(2)->Caption(), "X");
    EXPECT_EQ(w().tiles().tile(1)->Caption(), "Y");
    EXPECT_EQ(w().scorePanel().tilesLeftLabel()->text(), "25");
    // A full column refuses a drop.
    ASSERT_TRUE(w().sound().on());
    sounds_.clear();
    testsupport::click(w().tiles().dropTile(2));
    ASSERT_EQ(sounds_.played().size(), 1);
    EXPECT_TRUE(sounds_.played().last().endsWith("err3.wav"));
    EXPECT_EQ(w().scorePanel().tilesLeftLabel()->text(), "25");
    // The sound button switches sound off, and then nothing plays.
    testsupport::click(w().sound().button());
    EXPECT_EQ(w().sound().button()->text(), "Sound is off");
    testsupport::click(w().tiles().dropTile(2));
    EXPECT_EQ(sounds_.played().size(), 1);
    EXPECT_TRUE(testsupport::cutTexts(&w()).isEmpty()) << testsupport::cutTexts(&w()).join(", ").toStdString();
}

TEST_F(LettroveWindowTest, TestModeAsksInAMaskedBoxForTheInstalledCode)
{
    w().startGame();
    // The built-in code opens test mode, asked in a box that hides the typing.
    env_.dialogs().answerInput(QString::fromLatin1(kDefaultTestModeCode));
    QTest::keyClick(&w(), Qt::Key_F1);
    EXPECT_TRUE(w().game().settings().testMode);
    ASSERT_FALSE(env_.dialogs().asked().empty());
    EXPECT_TRUE(env_.dialogs().asked().back().masked);
    EXPECT_EQ(env_.dialogs().asked().back().text, "Enter password");
    // An installation's own code replaces it; the built-in one no longer works.
    std::ofstream(env_.path().toStdString() + "/Lettrove.ini", std::ios::binary) << "[Settings]\r\nTestModeCode=own1\r\n";
    env_.dialogs().answerInput(QString::fromLatin1(kDefaultTestModeCode));
    QTest::keyClick(&w(), Qt::Key_F1);
    EXPECT_FALSE(w().game().settings().testMode);
    env_.dialogs().answerInput(QStringLiteral("own1"));
    QTest::keyClick(&w(), Qt::Key_F1);
    EXPECT_TRUE(w().game().settings().testMode);
    // Cancel leaves test mode off.
    env_.dialogs().answerInput(std::nullopt);
    QTest::keyClick(&w(), Qt::Key_F1);
    EXPECT_FALSE(w().game().settings().testMode);
}

TEST_F(LettroveWindowTest, HintsAndTheirRefusals)
{
    w().game().setPresetLetters(presetBoard());
    w().startGame();
    testsupport::click(w().hintButton());
    EXPECT_EQ(w().statusLine().label()->text(), "your score must be at least 15 to get a hint");
    env_.dialogs().answerInput(QString::fromLatin1(kDefaultTestModeCode));
    QTest::keyClick(&w(), Qt::Key_F1);
    ASSERT_TRUE(w().game().settings().testMode);
    // Close enters nothing.
    QTimer::singleShot(0, [this] {
        auto* hints = w().sideWindows().hints();
        EXPECT_EQ(hints->windowTitle(), " 3 hints");
        testsupport::click(hints->closeButton());
    });
    testsupport::click(w().hintButton());
    EXPECT_EQ(w().game().counters().hintsUsed, 1);
    EXPECT_TRUE(w().game().wordsMade().empty());
    // A board without any listed word: the message box.
    w().game().wordTable() = wordlists::WordTable({"ZZZ"});
    testsupport::click(w().hintButton());
    EXPECT_EQ(env_.dialogs().asked().back().text, "there are no valid hints");
    EXPECT_EQ(w().game().counters().hintsUsed, 1);
}

} // namespace
