#include "games/vora/VoraWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/combolist/ComboList.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace vora;

namespace {

void copyCfg()
{
    const char* root = std::getenv("SUITE_TEST_DATA");
    std::filesystem::copy_file(std::filesystem::path(root ? root : ".") / "data" / "vora.cfg",
                               std::filesystem::current_path() / "vora.cfg");
}

// Scripted dice for the window's game.
struct Dice6 {
    std::vector<int> draws;
    std::size_t next = 0;
    int operator()() { return draws[next++ % draws.size()]; }
};

void type(QLineEdit* line, const QString& text)
{
    line->clear();
    line->setText(text);
    QTest::keyClick(line, Qt::Key_Return);
}

} // namespace

TEST(VoraWindow, MissingSettingsFileIsReportedNotCrashed)
{
    testsupport::WindowTestEnv env;
    VoraWindow w;
    EXPECT_FALSE(w.ready());
    ASSERT_EQ(env.dialogs().asked().size(), 1u);
    EXPECT_TRUE(env.dialogs().asked()[0].text.contains("vora.cfg"));
}

TEST(VoraWindow, HumanMovesByClicksAndTypingAndAutoMove)
{
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.type = {'H', 'C', 'H', 'C'};
    Dice6 dice{{6, 3}};
    g.drawDie = [&] { return dice(); };
    w.runCommand("START");
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer, 0);
    EXPECT_TRUE(w.commandLine()->text().startsWith(">Take your turn"));
    // Click piece 1 in its yard: its first option is the whole 9.
    w.squareReleased(76, 1);
    ASSERT_TRUE(w.stepMarker()->isVisible());
    EXPECT_EQ(w.stepMarker()->Caption(), "+09");
    w.stepMarkerReleased(2);
    EXPECT_EQ(g.board.position(0, 0), 4);
    EXPECT_EQ(w.square(4)->Caption(), " 1");
    // The loop ran seat 1 (computer) and stopped for seat 2.
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer, 2);
    dice.draws = {6, 2};
    type(w.commandLine(), "2=7"); // no such option for this throw: nothing happens
    type(w.commandLine(), "5=1"); // no piece 5
    EXPECT_EQ(g.board.position(2, 1), 85);
    EXPECT_EQ(g.currentPlayer, 2);
    type(w.commandLine(), "2=9");
    EXPECT_EQ(g.board.position(2, 1), 4) << "seat 2 took 9 with piece 2";
    ASSERT_EQ(g.currentPlayer, 0);
    type(w.commandLine(), "A");
    EXPECT_NE(g.currentPlayer, 0);
    EXPECT_TRUE(w.movesLog()->isVisible());
    EXPECT_THAT(testsupport::cutTexts(&w), ::testing::IsEmpty());
}

TEST(VoraWindow, TypedMoveDuringAComputerPauseIsRefused)
{
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.type = {'C', 'H', 'C', 'C'};
    g.speed = 29; // half a second between computer moves
    Dice6 dice{{6, 3}};
    g.drawDie = [&] { return dice(); };
    std::string seen;
    int tries = 0;
    // While seat 0's pause runs, type a move and "A" for the human seat.
    QTimer::singleShot(100, &w, [&] {
        ++tries;
        seen = g.savedGameBytes();
        type(w.commandLine(), "1=9");
        type(w.commandLine(), "A");
        w.squareReleased(80, 2);
        EXPECT_EQ(g.savedGameBytes(), seen);
        EXPECT_TRUE(g.running());
    });
    w.runCommand("START");
    EXPECT_EQ(tries, 1);
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer, 1);
    EXPECT_EQ(g.board.positionsText(1), "80,81,82,83") << "nothing of seat 1 moved during seat 0's turn";
}

TEST(VoraWindow, SaveAndLoadThroughTheDialogs)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.type = {'H', 'C', 'C', 'C'};
    Dice6 dice{{6, 3, 5, 2, 4, 6, 1, 3, 2, 6, 5}};
    g.drawDie = [&] { return dice(); };
    w.runCommand("START");
    ASSERT_TRUE(g.humanCanAct());
    dialogs.answerMessage(platform::MsgResult::Ok); // "Game will be saved ..."
    w.runCommand("SAVEGAME");
    EXPECT_TRUE(g.saveRequest);
    const QString path = QDir::current().filePath("game");
    dialogs.answerFile(path);
    type(w.commandLine(), "1=9"); // the turn completes, the loop saves
    ASSERT_TRUE(QFile::exists(path + ".lud"));
    const auto saved = platform::readBytes((path + ".lud").toStdString());
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("\"04,77,78,79\""), std::string::npos);

    // A damaged file is refused and changes nothing.
    const QString bad = QDir::current().filePath("bad.lud");
    ASSERT_TRUE(platform::writeAtomic(bad.toStdString(), "0\r\n30,1\r\n"));
    const std::string before = g.savedGameBytes();
    dialogs.answerFile(bad);
    dialogs.answerMessage(platform::MsgResult::Ok);
    w.runCommand("LOADGAME");
    EXPECT_EQ(g.savedGameBytes(), before);
    EXPECT_TRUE(dialogs.messageTexts().last().contains("cannot be loaded"));

    // The good one loads and the game goes on.
    dialogs.answerFile(path + ".lud");
    dialogs.answerMessage(platform::MsgResult::Ok); // "Start loaded game ?"
    w.runCommand("LOADGAME");
    EXPECT_EQ(g.board.position(0, 0), 4);
    EXPECT_TRUE(dialogs.messageTexts().last().contains("Start loaded game"));
}
