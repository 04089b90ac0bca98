/*
 * Drives a whole ParkstackWindow as a player would, with drags, double-clicks, menu commands and
 * closing, then checks the piles, the card pictures, the recorded sounds and dialogs, and the
 * files left behind. Env supplies a fresh folder with a chosen settings file, and the window is
 * built on that folder, so Env has to come first and outlive it. Tests that move particular cards
 * call startDeal with testDeck() for a known layout and name cards through c(rank, suit). Answers
 * to dialogs are queued before the action that raises the question.
 */
#include "games/patience/parkstack/ParkstackWindow.h"

#include "controls/score/Score.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/sound.h"
#include "tests/support/card_table_test_env.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/text_fit.h"
#include "tests/support/user_locale.h"
#include "games/patience/table/tests/card_codes.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <fstream>

using namespace parkstack;

namespace {

using patiencetest::c;

// The program's files in the fixture's folder, which is also the current folder.
struct Env {
    // The five CRLF lines hold, in order, the card size factor (with a minus sign when the sound
    // is off), the glide speed, a value these tests leave at 0, AutoMove and Animation. The
    // default text therefore means size 0.72, sound on, speed 5 and both switches on. A null
    // pointer writes no file, which gives a first run or lets a test put its own bytes there.
    explicit Env(const char* settings = "00.720\r\n05.000\r\n 0 \r\nY\r\nY\r\n")
    {
        old = QDir::currentPath();
        QDir::setCurrent(f.folder.path());
        if (settings)
            platform::writeAtomic(f.folder.file("Parkstack.pro").toStdString(), settings);
    }
    // A destructor's body runs before the members are destroyed, so the process has already left
    // the folder when the fixture f that holds it goes away.
    ~Env() { QDir::setCurrent(old); }
    testsupport::CardTableFixture f;
    platform::RecordingSoundPlayer sounds;
    // Is handed the recorder above, so it must be declared after it: members are built in this
    // order and destroyed in reverse.
    platform::ScopedSoundPlayer scopedSounds{sounds};
    QString old;
    // Compares only the end of each recorded path and ignores case, so a bare file name is enough.
    // Sounds pile up over a test; clear the recorder first when an earlier action could have
    // played the same one.
    bool played(const QString& name) const
    {
        for (const QString& p : sounds.played())
            if (p.endsWith(name, Qt::CaseInsensitive))
                return true;
        return false;
    }
};

// Column tops: 1 the 8 of hearts, 2 the 7 of spades, 3 the 7 of hearts, 4 the
// ace of hearts, 5 the 2 of hearts, 6 a run 6D-5C, the rest as they come.
std::array<int, 52> testDeck()
{
    // The deck is laid out column by column, seven cards in columns 1 to 4 and six in columns 5 to
    // 8. The top cards of columns 1 to 6 therefore sit at indexes 6, 13, 20, 27, 33 and 39, and
    // index 38 is the card just under the top of column 6.
    std::array<int, 52> deck{};
    // Card codes run from 1 to 52, which leaves 0 free to mark a position with no fixed card.
    std::vector<int> fixed(52, 0);
    fixed[6] = c(8, 'H');
    fixed[13] = c(7, 'S');
    fixed[20] = c(7, 'H');
    fixed[27] = c(1, 'H');
    fixed[33] = c(2, 'H');
    fixed[38] = c(6, 'D');
    fixed[39] = c(5, 'C');
    std::vector<int> rest;
    for (int k = 1; k <= 52; ++k)
        if (std::find(fixed.begin(), fixed.end(), k) == fixed.end())
            rest.push_back(k);
    // Keep other aces and 2s buried: the rest goes in from the high cards.
    std::sort(rest.begin(), rest.end(), [](int a, int b) { return (a - 1) % 13 < (b - 1) % 13; });
    // The rest is in ascending rank here, so the three other aces and three other 2s fill deck[0]
    // to deck[5], right under the 8 of hearts at deck[6]. Seven fixed cards and 45 others fill the
    // 52 places exactly, so front() never meets an empty vector.
    for (std::size_t i = 0; i < 52; ++i) {
        if (fixed[i]) {
            deck[i] = fixed[i];
        } else {
            deck[i] = rest.front();
            rest.erase(rest.begin());
        }
    }
    return deck;
}

// With no settings file the window falls back on its defaults: sound off and 500 glide steps. It
// must do so without asking anything, and the score file must exist as soon as the window is
// built.
TEST(ParkstackWindow, FirstRunOnDefaults)
{
    Env e(nullptr);
    ParkstackWindow w(e.f.folder.path());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("PARKSTACK"));
    EXPECT_FALSE(w.programSettings().soundOn);
    EXPECT_EQ(w.programSettings().glideSteps, 500);
    EXPECT_EQ(w.glideMs(), glideMsForSteps(500));
    // The window is not shown yet, so isVisible() would be false for any child. isVisibleTo()
    // tells whether the frame would appear once its parent does.
    EXPECT_FALSE(w.speedFrame()->isVisibleTo(&w));
    EXPECT_EQ(w.game().count(1), 7);
    EXPECT_EQ(w.game().count(8), 6);
    EXPECT_TRUE(e.f.dialogs.asked().empty());
    EXPECT_TRUE(QFile::exists(e.f.folder.file("scores.sco")));
    w.show();
    EXPECT_TRUE(testsupport::cutTexts(&w).isEmpty());
}

TEST(ParkstackWindow, AboutWindowNamesTheProgramOnce)
{
    Env e(nullptr);
    ParkstackWindow w(e.f.folder.path());
    w.show();
    EXPECT_EQ(testsupport::modalTitleDuring([&] { w.action(QStringLiteral("About"))->trigger(); }),
              QStringLiteral("About PARKSTACK"));
}

TEST(ParkstackWindow, DragsAcceptedRefusedAndAnAnimatedRun)
{
    Env e("00.720\r\n05.000\r\n 0 \r\nN\r\nY\r\n"); // AutoMove off, Animation on
    ParkstackWindow w(e.f.folder.path());
    w.startDeal(testDeck());
    w.show();
    // A black 7 onto the red 8: one fan step below it.
    w.dragCardTo(c(7, 'S'), w.home(c(8, 'H')) + QPoint(30, 30));
    // Pile 1 ended in the 8 of hearts, so a new top card proves that the drop was accepted.
    EXPECT_EQ(w.game().topCardOf(1), c(7, 'S'));
    EXPECT_EQ(w.home(c(7, 'S')), w.home(c(8, 'H')) + QPoint(0, w.cardStepY()));
    EXPECT_TRUE(w.gameStarted());
    // The first move starts the game, and from then on the card size is locked.
    EXPECT_FALSE(w.action(QStringLiteral("Increase Card Size"))->isEnabled());
    // A red 7 onto the 7 of spades: refused with the error sound, back home.
    e.sounds.clear();
    // Taken before the drag, so that the position after the refusal is compared with where the
    // card lay and not with a value worked out afterwards.
    const QPoint home = w.home(c(7, 'H'));
    w.dragCardTo(c(7, 'H'), w.home(c(7, 'S')) + QPoint(30, 30));
    EXPECT_TRUE(e.played(QStringLiteral("err3.wav")));
    EXPECT_EQ(w.game().topCardOf(3), c(7, 'H'));
    // home() counts in table units while a picture's pos() is in pixels, hence the conversion of
    // each coordinate.
    EXPECT_EQ(w.picture(c(7, 'H'))->pos(), QPoint(patience::toPixels(home.x()), patience::toPixels(home.y())));
    // The run 6D-5C onto the 7 of spades glides card by card: one record.
    w.dragCardTo(c(6, 'D'), w.home(c(7, 'S')) + QPoint(30, 30));
    EXPECT_EQ(w.game().pile(1).back(), c(5, 'C'));
    // Two records: the 7 of spades and the run. The refused 7 of hearts left none, and the run
    // counts once although two cards moved.
    EXPECT_EQ(w.game().history().size(), 2u);
    EXPECT_EQ(w.game().history().back().cards, (std::vector<int>{c(6, 'D'), c(5, 'C')}));
    // In the fan on pile 1 the 6 lies one step below the 7 of spades and the 5 two steps below it.
    EXPECT_EQ(w.home(c(5, 'C')), w.home(c(7, 'S')) + QPoint(0, 2 * w.cardStepY()));
    EXPECT_TRUE(e.played(QStringLiteral("cnqmove.wav")));
    // Undo takes the run back in one step.
    w.action(QStringLiteral("Undo Last Move"))->trigger();
    EXPECT_EQ(w.game().topCardOf(6), c(5, 'C'));
    EXPECT_EQ(w.game().topCardOf(1), c(7, 'S'));
}

TEST(ParkstackWindow, DoubleClickToAFoundationThenTheSweep)
{
    Env e;
    ParkstackWindow w(e.f.folder.path());
    w.startDeal(testDeck());
    w.show();
    // A card with no target: nothing moves and the deal stays untouched.
    QTest::mouseDClick(w.picture(c(7, 'H')), Qt::LeftButton);
    EXPECT_EQ(w.game().topCardOf(3), c(7, 'H'));
    EXPECT_FALSE(w.gameStarted());
    EXPECT_TRUE(w.game().history().empty());
    // One double-click yields two records: the ace goes up by hand, then AutoMove, on in the
    // default settings, sends the 2 of hearts from the top of column 5 after it.
    QTest::mouseDClick(w.picture(c(1, 'H')), Qt::LeftButton);
    EXPECT_EQ(w.game().pile(13), (std::vector<int>{c(1, 'H'), c(2, 'H')}));
    EXPECT_EQ(w.game().history().size(), 2u);
    EXPECT_TRUE(e.played(QStringLiteral("YardOpen.wav")));
    // Foundation cards lie squarely on their slot without a fan step, so the second card has the
    // same home as the slot itself.
    EXPECT_EQ(w.home(c(2, 'H')), w.home(slotOf(13)));
}

TEST(ParkstackWindow, NearlyFinishedSavedGameLoadedAndCompleted)
{
    Env e;
    // One entry more than there are piles, so that pile numbers starting at 1 can be used directly
    // as indexes.
    patience::Piles piles(kPiles + 1);
    // Suit s goes to foundation 13 + s, with card codes s * 13 + r. The last suit stops at 12,
    // which leaves its king, placed on pile 1, as the single move still to make.
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= (s == 3 ? 12 : 13); ++r)
            piles.place(13 + s, s * 13 + r);
    piles.place(1, c(13, 'S'));
    platform::writeAtomic(e.f.folder.file("parkstack.pkj").toStdString(), formatSavedGame(piles));
    ParkstackWindow w(e.f.folder.path());
    w.show();
    w.action(QStringLiteral("Load a Saved Game"))->trigger();
    EXPECT_EQ(w.game().piles(), piles);
    EXPECT_TRUE(e.f.dialogs.asked().empty()) << "no question before the first move";
    // Queued now because the question comes up inside the double-click, before control returns to
    // the test.
    e.f.dialogs.answerMessage(platform::MsgResult::Cancel);
    QTest::mouseDClick(w.picture(c(13, 'S')), Qt::LeftButton);
    ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
    EXPECT_EQ(e.f.dialogs.asked()[0].text, QStringLiteral("another game ?"));
    EXPECT_EQ(e.f.dialogs.asked()[0].title, QStringLiteral("CONGRATULATIONS - GAME COMPLETED"));
    EXPECT_TRUE(e.played(QStringLiteral("cnqwon.wav")));
    // The win is in "scores.sco": another panel reading the file shows it.
    Score other;
    other.SetGame(QStringLiteral("Parkstack"));
    other.SetShowScore(true);
    // A win reads 1, 1, 0, 0 here, and the loss in SettingsKeptOnEveryWayOut reads 1, 0, 0, 1:
    // games played come first, wins second, losses last.
    EXPECT_EQ(other.thisGameLabel()->text().simplified(), QStringLiteral("This game: 1, 1, 0, 0"));
    EXPECT_EQ(other.allGamesLabel()->text().simplified(), QStringLiteral("All games: 1, 1, 0, 0"));
    EXPECT_FALSE(w.gameStarted());
}

TEST(ParkstackWindow, AMissingOrDamagedSavedGameLeavesTheTableAndSaysWhy)
{
    // An empty bytes with folder false means nothing is put at the path at all. keptAside says
    // whether the unreadable file must turn up under its ".damaged" name.
    struct Case { const char* what; std::optional<std::string> bytes; bool folder; QString text; bool keptAside; };
    const Case kCases[] = {
        {"missing", std::nullopt, false, QStringLiteral("saved game file <parkstack.pkj> not found"), false},
        {"damaged", "1,\"  1,  1,\"\r\n", false,
         QStringLiteral("The file \"parkstack.pkj\" could not be read: it holds 1 line, not 16.\r\n"
                        "It is kept as \"parkstack.pkj.damaged\" and the program goes on without it."),
         true},
        {"a folder in its place", std::nullopt, true,
         QStringLiteral("The file \"parkstack.pkj\" could not be read: it cannot be read.\r\nIt could not be moved "
                        "aside, so it is left as it is and nothing is written in its place."),
         false},
    };
    for (const Case& k : kCases) {
        // A fresh folder, dialog list and sound list for each case, so the count of one dialog
        // below cannot include an earlier case.
        Env e;
        const std::string file = e.f.folder.file("parkstack.pkj").toStdString();
        if (k.bytes)
            platform::writeAtomic(file, *k.bytes);
        if (k.folder) {
            // A directory under the file's name makes both the reading and the moving aside fail,
            // which is the one way here to reach the second message.
            ASSERT_TRUE(QDir(e.f.folder.path()).mkdir(QStringLiteral("parkstack.pkj")));
        }
        ParkstackWindow w(e.f.folder.path());
        // The opening deal is not known in advance, so the piles are copied and compared after the
        // failed load.
        const patience::Piles before = w.game().piles();
        w.action(QStringLiteral("Load a Saved Game"))->trigger();
        ASSERT_EQ(e.f.dialogs.asked().size(), 1u) << k.what;
        EXPECT_EQ(e.f.dialogs.asked()[0].text, k.text) << k.what;
        EXPECT_EQ(w.game().piles(), before) << k.what;
        EXPECT_TRUE(e.played(QStringLiteral("err3.wav"))) << k.what;
        if (k.keptAside) {
            // The bytes must survive the renaming unchanged, and the old name must be free again.
            EXPECT_EQ(platform::readBytes(e.f.folder.file("parkstack.pkj.damaged").toStdString()), k.bytes) << k.what;
            EXPECT_FALSE(QFile::exists(e.f.folder.file("parkstack.pkj"))) << k.what;
        }
    }
}

TEST(ParkstackWindow, ExitYesWritesTheGameAndTheSettings)
{
    Env e;
    ParkstackWindow w(e.f.folder.path());
    w.startDeal(testDeck());
    w.show();
    w.dragCardTo(c(7, 'S'), w.home(c(8, 'H')) + QPoint(30, 30));
    // Moves the speed bar from 5 to 40, which has to come out as "40.000" on the second settings
    // line.
    w.speedFrame()->bar()->setValue(40);
    e.f.dialogs.answerMessage(platform::MsgResult::Yes);
    w.action(QStringLiteral("Exit"))->trigger();
    EXPECT_EQ(e.f.dialogs.asked().back().text, QStringLiteral("Save current game"));
    const auto game = platform::readBytes(e.f.folder.file("parkstack.pkj").toStdString());
    ASSERT_TRUE(game);
    // Reads the file back through the program's own parser, so the test depends on the piles
    // surviving the round trip and not on the file's layout.
    EXPECT_EQ(parseSavedGame(*game), w.game().piles());
    const auto pro = platform::readBytes(e.f.folder.file("Parkstack.pro").toStdString());
    ASSERT_TRUE(pro);
    EXPECT_EQ(*pro, "00.720\r\n40.000\r\n 0 \r\nY\r\nY\r\n");
}

TEST(ParkstackWindow, SizeCommandAfterAMoveIsRefusedWithAMessage)
{
    Env e;
    ParkstackWindow w(e.f.folder.path());
    w.startDeal(testDeck());
    w.dragCardTo(c(7, 'S'), w.home(c(8, 'H')) + QPoint(30, 30));
    const double factor = w.programSettings().cardSizeFactor;
    // The move has disabled this command, and Qt ignores trigger() on a disabled action. Enabling
    // it by hand lets the call reach the handler, whose own refusal is what this test is about.
    w.action(QStringLiteral("Increase Card Size"))->setEnabled(true);
    w.action(QStringLiteral("Increase Card Size"))->trigger();
    ASSERT_FALSE(e.f.dialogs.asked().empty());
    EXPECT_EQ(e.f.dialogs.asked().back().text, QStringLiteral("Option available only at the start of a game"));
    EXPECT_EQ(w.strips().size().factor, factor);
}

TEST(ParkstackWindow, CommandsWaitForAGlideAndClosingFinishesTheMove)
{
    // Speed 500 with Animation on keeps the run in flight over several passes, and AutoMove is off
    // so that no other card moves. The manual clock moves only when the test advances it.
    Env e("00.720\r\n500.000\r\n 0 \r\nN\r\nY\r\n");
    testsupport::ManualTime time;
    ParkstackWindow w(e.f.folder.path());
    w.startDeal(testDeck());
    w.show();
    w.dragCardTo(c(7, 'S'), w.home(c(8, 'H')) + QPoint(30, 30));
    // Copied after the 7 of spades has landed, so the expected end state is this pile 1 plus the
    // two cards of the run.
    const patience::Piles before = w.game().piles();
    int firstPass = 0;
    testsupport::eachPass(
        [&](int pass) {
            if (pass == 1) {
                // The run is under way: every command that changes piles refuses.
                EXPECT_TRUE(w.busy());
                // The menu is disabled as a whole, but its actions can still be triggered
                // directly. Each command therefore has to refuse by itself while busy() holds.
                EXPECT_FALSE(w.gameMenu()->isEnabled());
                for (const char* command : {"Undo Last Move", "Deal Again", "Reset Positions", "Load a Saved Game", "Exit"})
                    w.action(QString::fromLatin1(command))->trigger();
                // Kept in a variable and checked after the glide. The value 2 is the earlier move
                // plus the run, whose record already exists while its cards are still travelling.
                firstPass = static_cast<int>(w.game().history().size());
                time.clock.advance(100);
            } else if (pass == 3) {
                w.close(); // ends the glide; the rest of the run lands at once
            }
        },
        [&] { w.dragCardTo(c(6, 'D'), w.home(c(7, 'S')) + QPoint(30, 30)); });
    EXPECT_EQ(firstPass, 2) << "the run's record, and nothing undone";
    EXPECT_TRUE(e.f.dialogs.asked().empty()) << "no command asked anything meanwhile";
    std::vector<int> expected = before.pile(1);
    expected.push_back(c(6, 'D'));
    expected.push_back(c(5, 'C'));
    EXPECT_EQ(w.game().pile(1), expected);
    // Cutting the glide short must not strand a card of the run in one of the free cells.
    for (int p = 9; p <= 12; ++p)
        EXPECT_TRUE(w.game().pile(p).empty()) << "free cell " << p;
    EXPECT_FALSE(w.busy());
}

TEST(ParkstackWindow, SettingsKeptOnEveryWayOut)
{
    // Exit answered No: a loss recorded, the game not saved, the settings kept.
    {
        Env e;
        ParkstackWindow w(e.f.folder.path());
        w.startDeal(testDeck());
        w.show();
        w.dragCardTo(c(7, 'S'), w.home(c(8, 'H')) + QPoint(30, 30));
        // Switches Animation off, which must show up as N on the fifth settings line although the
        // game itself is not saved.
        w.action(QStringLiteral("Animation"))->trigger();
        e.f.dialogs.answerMessage(platform::MsgResult::No);
        w.action(QStringLiteral("Exit"))->trigger();
        EXPECT_FALSE(QFile::exists(e.f.folder.file("parkstack.pkj")));
        EXPECT_EQ(platform::readBytes(e.f.folder.file("Parkstack.pro").toStdString()),
                  std::string("00.720\r\n05.000\r\n 0 \r\nY\r\nN\r\n"));
        EXPECT_TRUE(e.played(QStringLiteral("cnqexit.wav")));
        Score other;
        other.SetGame(QStringLiteral("Parkstack"));
        other.SetShowScore(true);
        EXPECT_EQ(other.allGamesLabel()->text().simplified(), QStringLiteral("All games: 1, 0, 0, 1"));
    }
    // The close box: settings written, nothing recorded.
    {
        Env e;
        ParkstackWindow w(e.f.folder.path());
        w.show();
        w.action(QStringLiteral("Sound"))->trigger(); // off
        w.close();
        // Only the sign in front of the size changes: sound off turns 00.720 into -00.720.
        EXPECT_EQ(platform::readBytes(e.f.folder.file("Parkstack.pro").toStdString()),
                  std::string("-00.720\r\n05.000\r\n 0 \r\nY\r\nY\r\n"));
    }
    // No to "another game ?" after a completed game.
    {
        Env e;
        patience::Piles piles(kPiles + 1);
        for (int s = 0; s < 4; ++s)
            for (int r = 1; r <= 13; ++r)
                piles.place(13 + s, s * 13 + r);
        // All 52 cards already lie on the foundations, so loading this file completes the game at
        // once and the congratulation comes up inside the load command.
        platform::writeAtomic(e.f.folder.file("parkstack.pkj").toStdString(), formatSavedGame(piles));
        ParkstackWindow w(e.f.folder.path());
        w.show();
        w.speedFrame()->bar()->setValue(100);
        e.f.dialogs.answerMessage(platform::MsgResult::No);
        w.action(QStringLiteral("Load a Saved Game"))->trigger();
        EXPECT_EQ(e.f.dialogs.asked().back().title, QStringLiteral("CONGRATULATIONS - GAME COMPLETED"));
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(platform::readBytes(e.f.folder.file("Parkstack.pro").toStdString()),
                  std::string("00.720\r\n100.000\r\n 0 \r\nY\r\nY\r\n"));
    }
}

// A desktop under a decimal comma: the card size and the sound flag, one
// signed number in the settings, come back at the next start.
TEST(ParkstackWindow, TheCardSizeAndTheSoundFlagSurviveARestartUnderADecimalComma)
{
    // Set before the window exists, so that starting, saving and starting again all run under the
    // same locale.
    testsupport::UserLocale user("tr_TR.UTF-8");
    if (!user.available())
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    Env e;
    const std::string pro = e.f.folder.file("Parkstack.pro").toStdString();
    double factor = 0;
    {
        ParkstackWindow w(e.f.folder.path());
        w.show();
        ASSERT_TRUE(w.programSettings().soundOn);
        w.action(QStringLiteral("Increase Card Size"))->trigger();
        factor = w.strips().size().factor;
        // Shows that the command did enlarge the cards. If the size had stayed at 0.72, the
        // comparisons after the restart would hold without testing anything.
        EXPECT_GT(factor, 0.72);
        w.action(QStringLiteral("Sound"))->trigger(); // off
        w.close();
    }
    const auto lines = platform::readLines(pro);
    ASSERT_TRUE(lines && !lines->empty());
    // The sound was switched off, so the stored number is negative. The pattern keeps three
    // decimals and a point: a factor of 0.7564 would be written as -00.756.
    EXPECT_EQ(lines->front(), platform::formatNumber(-factor, "00.000"));
    ParkstackWindow again(e.f.folder.path());
    // The file holds three decimals, so the restart can only bring back the rounded factor;
    // comparing with the unrounded one could fail.
    EXPECT_DOUBLE_EQ(again.programSettings().cardSizeFactor, platform::roundHalfAway(factor, 3));
    EXPECT_FALSE(again.programSettings().soundOn);
    EXPECT_DOUBLE_EQ(again.strips().size().factor, platform::roundHalfAway(factor, 3));
}

TEST(ParkstackWindow, ADamagedSettingsFileIsKeptAsideAndAReadOnlyOneLeftAlone)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {{"garbage", testsupport::garbageBytes(300, false), "its settings lines cannot be read"},
                          {"empty", "", "it is empty"},
                          {"cut short", "00.720\r\n05.0", "its settings lines cannot be read"}};
    // Inside this loop c is the case and hides the card function c(rank, suit), so no card can be
    // named here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Env e(nullptr);
        // Binary mode writes the bytes exactly as given, with no conversion of line ends, so the
        // copy kept aside can be compared byte for byte.
        std::ofstream(e.f.folder.file("Parkstack.pro").toStdString(), std::ios::binary) << c.bytes;
        {
            ParkstackWindow w(e.f.folder.path());
            w.show();
            ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
            EXPECT_EQ(e.f.dialogs.asked()[0].text.toStdString(),
                      std::string("The file \"Parkstack.pro\" could not be read: ") + c.reason +
                          ".\r\nIt is kept as \"Parkstack.pro.damaged\" and the program goes on without it.");
            // Closing writes new settings under the old name; the parse below depends on it.
            w.close();
        }
        EXPECT_EQ(platform::readBytes(e.f.folder.file("Parkstack.pro.damaged").toStdString()), c.bytes);
        Settings back;
        EXPECT_TRUE(parseSettings(platform::readBytes(e.f.folder.file("Parkstack.pro").toStdString()).value_or(""), back))
            << "made anew on the way out";
    }
    {
        SCOPED_TRACE("read-only");
        Env e;
        const std::string before = platform::readBytes(e.f.folder.file("Parkstack.pro").toStdString()).value_or("");
        // Changed before the window is built. The file can still be read at the start, so the one
        // dialog expected comes from the attempt to write.
        QFile::setPermissions(e.f.folder.file("Parkstack.pro"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        ParkstackWindow w(e.f.folder.path());
        w.show();
        // Changes a setting, so that the unchanged bytes checked below show that the new value was
        // not written.
        w.action(QStringLiteral("Sound"))->trigger();
        w.close();
        ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
        EXPECT_EQ(e.f.dialogs.asked()[0].text,
                  QStringLiteral("Parkstack.pro could not be written: the file is read-only; it is left as it is."));
        EXPECT_EQ(platform::readBytes(e.f.folder.file("Parkstack.pro").toStdString()), before);
    }
}

TEST(ParkstackWindow, CoveredAceShowsUntilReleaseAndGroupsFollowFanned)
{
    Env e("00.720\r\n05.000\r\n 0 \r\nN\r\nN\r\n");
    std::array<int, 52> deck = testDeck();
    // The ace of spades under the top card of column 7.
    std::swap(deck[44], *std::find(deck.begin(), deck.end(), c(1, 'S')));
    ParkstackWindow w(e.f.folder.path());
    w.startDeal(deck);
    w.show();
    ASSERT_EQ(w.game().pile(7)[4], c(1, 'S'));
    // The ace copies are extra pictures numbered from kFirstAceCopy in suit order, and spades are
    // the fourth suit, hence + 3.
    patience::CardPicture* copy = w.picture(kFirstAceCopy + 3);
    QTest::mousePress(w.picture(c(1, 'S')), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->pos(), w.picture(c(1, 'S'))->pos());
    // Pressing a covered ace only shows its copy; it must not begin a drag, since the card cannot
    // leave the middle of its column.
    EXPECT_FALSE(w.table()->dragging());
    QTest::mouseRelease(w.picture(c(1, 'S')), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(w.game().pile(7)[4], c(1, 'S'));

    // The run 6D-5C follows the pointer, the 5 one step below the 6.
    QTest::mousePress(w.picture(c(6, 'D')), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(w.table()->dragging(), w.picture(c(6, 'D')));
    QTest::mouseMove(w.picture(c(6, 'D')), QPoint(60, 90));
    const QPoint six = w.picture(c(6, 'D'))->pos();
    // The step is in table units and has to be converted before it is added to a pixel position.
    EXPECT_EQ(w.picture(c(5, 'C'))->pos(), six + QPoint(0, patience::toPixels(w.cardStepY())));
    EXPECT_EQ(w.table()->cursor().pixmap().size(), QSize(32, 32));
    // Let go over the bare table: both go home.
    QTest::mouseRelease(w.picture(c(6, 'D')), Qt::LeftButton, {}, QPoint(60, 90));
    EXPECT_EQ(w.picture(c(5, 'C'))->pos(),
              QPoint(patience::toPixels(w.home(c(5, 'C')).x()), patience::toPixels(w.home(c(5, 'C')).y())));
    EXPECT_EQ(w.game().topCardOf(6), c(5, 'C'));
}

TEST(ParkstackWindow, PressDuringAnUnfinishedGroupDragSendsTheGroupHome)
{
    Env e("00.720\r\n05.000\r\n 0 \r\nN\r\nN\r\n");
    ParkstackWindow w(e.f.folder.path());
    w.startDeal(testDeck());
    w.show();
    // Where a card's picture belongs in pixels, taken from the window's current home for that
    // card.
    auto at = [&](int card) { return QPoint(patience::toPixels(w.home(card).x()), patience::toPixels(w.home(card).y())); };
    // The run 6D-5C follows the pointer; its release never comes.
    QTest::mousePress(w.picture(c(6, 'D')), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(w.table()->dragging(), w.picture(c(6, 'D')));
    // Moves the drag along directly, with no release after it, which leaves the group hanging in
    // mid-air for the next press to deal with.
    w.table()->dragMovedTo(w.picture(c(6, 'D')), QPoint(300, 300));
    // The 5 must really have left its place, or finding it at home later would prove nothing.
    ASSERT_NE(w.picture(c(5, 'C'))->pos(), at(c(5, 'C')));
    // The next press sends both home and is a press of its own.
    QTest::mousePress(w.picture(c(7, 'S')), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w.picture(c(6, 'D'))->pos(), at(c(6, 'D')));
    EXPECT_EQ(w.picture(c(5, 'C'))->pos(), at(c(5, 'C')));
    EXPECT_EQ(w.table()->dragging(), w.picture(c(7, 'S')));
    QTest::mouseRelease(w.picture(c(7, 'S')), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w.table()->dragging(), nullptr);
    EXPECT_EQ(w.game().topCardOf(6), c(5, 'C'));
    // A drag that is broken off counts as no move, so there is nothing to undo.
    EXPECT_TRUE(w.game().history().empty());
    // The run was forgotten: it moves as a whole on its next drag.
    w.dragCardTo(c(7, 'S'), w.home(c(8, 'H')) + QPoint(30, 30));
    w.dragCardTo(c(6, 'D'), w.home(c(7, 'S')) + QPoint(30, 30));
    EXPECT_EQ(w.game().pile(1).back(), c(5, 'C'));
}

} // namespace
