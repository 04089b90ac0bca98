#include "games/common/GameWindowServices.h"

#include "controls/common/HelpForm.h"
#include "controls/score/Score.h"
#include "controls/score/ScoreRecordFile.h"
#include "tests/support/window_test_env.h"

#include <QWidget>
#include <gtest/gtest.h>

// The help window is made at its first showing, as the game window's own,
// and the same window comes back after it was closed, on the page in the
// program folder.
TEST(GameWindowHelpPage, FirstShowingMakesTheWindowLaterOnesBringItBack)
{
    testsupport::WindowTestEnv env;
    ASSERT_TRUE(env.isValid());
    QWidget game;
    auto* board = new QWidget(&game);
    game.show();
    gamewindow::HelpPage help(QStringLiteral("Game Help"), QStringLiteral("game.htm"), board);
    EXPECT_EQ(help.form(), nullptr);

    help.show();
    HelpForm* first = help.form();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->parentWidget(), &game) << "the help window is the game window's";
    EXPECT_TRUE(first->isWindow());
    EXPECT_EQ(first->windowTitle(), "Game Help");
    EXPECT_EQ(first->Tag(), env.path() + "/game.htm");

    first->close();
    ASSERT_FALSE(first->isVisible());
    help.show();
    EXPECT_EQ(help.form(), first);
    EXPECT_TRUE(first->isVisible());
}

// A panel placed on its own: hidden where it was put, the game's record in
// the score file from the start, and in front of later controls once shown.
TEST(GameWindowScorePanel, PlacedHiddenWithTheRecordAddedThenShownInFront)
{
    testsupport::WindowTestEnv env;
    ASSERT_TRUE(env.isValid());
    QWidget window;
    window.resize(400, 300);
    Score* score = gamewindow::placeScorePanel(&window, QRect(20, 30, 240, 120), QStringLiteral("Board"));
    auto* later = new QWidget(&window);
    later->setGeometry(0, 0, 400, 300);
    window.show();
    EXPECT_EQ(score->parentWidget(), &window);
    EXPECT_EQ(score->geometry(), QRect(20, 30, 240, 120));
    EXPECT_FALSE(score->isVisible());
    std::string name = "Board";
    ScoreCounters counters;
    EXPECT_EQ(ScoreRecordFile("scores.sco").LookupRecord(name, counters), ScoreStatus::Ok);
    EXPECT_EQ(counters.values, (std::array<std::int16_t, 8>{}));

    gamewindow::showScorePanel(score);
    EXPECT_TRUE(score->isVisible());
    QWidget* hit = window.childAt(score->geometry().center());
    EXPECT_TRUE(hit == score || score->isAncestorOf(hit)) << "the panel stands over the later control";
}

// Placing the panel reads the score file for the record and again for this
// run's counters: an unreadable file is told once before the window shows.
TEST(GameWindowScorePanel, UnreadableScoreFileIsToldOnceAtPlacing)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    ASSERT_TRUE(env.isValid());
    std::filesystem::create_directory(std::filesystem::path(env.path().toStdString()) / "scores.sco");
    dialogs.answerMessage(platform::MsgResult::Ok);
    QWidget window;
    Score* score = gamewindow::placeScorePanel(&window, QRect(20, 30, 240, 120), QStringLiteral("Board"));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.contains("cannot be read")) << dialogs.asked()[0].text.toStdString();
    EXPECT_FALSE(score->lastError().isEmpty());
    EXPECT_EQ(dialogs.unexpected(), 0);
}
