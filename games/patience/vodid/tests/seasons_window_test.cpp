/*
 * Drives the real window as a user would, with mouse presses, drags, keys and menu actions, and
 * checks the piles, captions, messages and score file that result. Fixed deals come from helpers
 * that fill a 53-entry order array handed to startDeal(), while some tests play the deal the
 * window made itself. The fixture supplies a folder for the score file and scripted dialogs, whose
 * answers must be queued before the action that leads to the question. Glides and pauses run
 * inside the triggering call, so tests that act during them arrange their callbacks first.
 */
#include "games/patience/vodid/SeasonsWindow.h"

#include "games/patience/table/CardGeometry.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/card_table_test_env.h"
#include "tests/support/text_fit.h"
#include "tests/support/user_locale.h"
#include "controls/common/AboutForm.h"
#include "games/patience/table/tests/card_codes.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace patience;

namespace {

using patiencetest::c;

// The corner is the ace of clubs and the stock turns up every card in the
// order the foundations want them: clubs 2..K, then each other suit A..K.
std::array<int, 53> orderedDeal()
{
    // Listed from the stock's top downwards, 51 cards in all: 12 clubs and three suits of 13.
    std::vector<int> topFirst;
    for (int r = 2; r <= 13; ++r)
        topFirst.push_back(c(r, 'C'));
    for (char s : {'D', 'H', 'S'})
        for (int r = 1; r <= 13; ++r)
            topFirst.push_back(c(r, s));
    // Entry 0 stays 0 and stands for no card. Position 1 is the corner and position 52 the stock's
    // top, so the list is written backwards: 2C (k = 0) goes to 52, 3C to 51, and the king of
    // spades (k = 50) to 2.
    std::array<int, 53> order{};
    order[1] = c(1, 'C');
    for (std::size_t k = 0; k < topFirst.size(); ++k)
        order[52 - k] = topFirst[k];
    return order;
}

// Drags a card picture so that its top-left corner lands `offset` pixels
// inside the picture `onto`, as a user's press, move and release.
void drag(SeasonsWindow& w, int card, int onto, QPoint offset = {5, 5}, Qt::MouseButton button = Qt::LeftButton)
{
    // `onto` may be a card or one of the pile markers from 53 up, which is how a drop on an empty
    // pile is aimed. The markers follow kMarkers in the window: 53, 54, 55 and 56 are piles 0, 2,
    // 6 and 8, and 57 to 61 are piles 1, 3, 4, 5 and 7.
    testsupport::dragOnto(w.picture(card), w.picture(onto), offset, {10, 10}, button);
}

using Fixture = testsupport::CardTableFixture;

QString lastMessage(const platform::ScriptedDialogs& d)
{
    // Used to explain a failed count of questions, so it must cope with no question at all: back()
    // on an empty list is undefined.
    return d.asked().empty() ? QString() : d.asked().back().text;
}

} // namespace

TEST(SeasonsWindow, StartsWithoutScoreFileOnDefaultsAndANewDeal)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    // The message comes from the constructor. Tests that start without a score file therefore
    // begin with one entry in asked(), and must clear it or allow for it when they count later
    // questions.
    ASSERT_EQ(f.dialogs.asked().size(), 1u);
    EXPECT_EQ(f.dialogs.asked()[0].text, QStringLiteral("Vodid.Sco incorrect, new file will be created"));
    EXPECT_EQ(f.dialogs.asked()[0].title, QStringLiteral("vodid-1"));
    EXPECT_TRUE(QFile::exists(f.folder.file(QStringLiteral("Vodid.Sco"))));
    EXPECT_EQ(w.scoresPanel()->nameLabel(0)->text(), QStringLiteral(" Genius1  "));
    EXPECT_EQ(w.scoresPanel()->turnsLabel(0)->text(), QStringLiteral(" 080"));
    EXPECT_FALSE(w.scoresPanel()->isVisible());
    EXPECT_EQ(w.turnCount()->text(), QStringLiteral("NEW GAME"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("FOUR SEASONS"));
    // 52 cards less the one laid on the corner.
    EXPECT_EQ(w.game().pile(vodid::kStock).size(), 51u);
    const int corner = w.game().top(0);
    EXPECT_EQ(w.home(corner), w.home(53)) << "the corner card lies on foundation 0's marker";
    EXPECT_EQ(w.picture(1)->width(), 51);
    EXPECT_EQ(w.picture(1)->height(), 70);
    EXPECT_EQ(w.cardFrame(0)->text(), QStringLiteral(" 1 card"));
}

// Pictures are cut from their strips on first painting, so the count must be 0 after construction
// and rise only once grab() has painted the window.
TEST(SeasonsWindow, StartUpCutsOnlyTheStripsOfTheCardsShown)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    EXPECT_EQ(w.strips().stripsCut(), 0) << "nothing is cut before a card is painted";
    w.show();
    (void)w.grab(); // paints every card shown
    // The corner club, the stock's top card and the backs: at most three.
    EXPECT_GE(w.strips().stripsCut(), 2);
    EXPECT_LE(w.strips().stripsCut(), 3);
    // Pixmaps share a cacheKey only with copies of the same picture, so a match means that the
    // label shows that card's face. The strip counts are checked before this loop because it asks
    // for the faces of all 52 cards.
    int faces = 0;
    for (int card = 1; card <= 52; ++card)
        faces += w.picture(card)->picture().cacheKey() == w.strips().face(card).cacheKey();
    EXPECT_EQ(faces, 2) << "only the corner card and the stock's top show their faces";
}

// The values written here differ from one another, so a setting read into the wrong field shows up
// as a wrong result below.
TEST(SeasonsWindow, SettingsLinesOfTheScoreFileApplyAtStart)
{
    Fixture f;
    TopTenTable table({80, 91, 92, 93, 94, 95, 96, 102, 105, 105});
    // The settings stand in the order card factor, speed, background, back design, AutoMove.
    // Factor 1.0 gives the 71-pixel card checked at the end.
    ASSERT_TRUE(SummedScoreFile((f.folder.path() + QStringLiteral("/Vodid.Sco")).toStdString())
                    .write(table, TableSettings{1.0, 1, 5, 4, false}));
    SeasonsWindow w(f.folder.path());
    EXPECT_TRUE(f.dialogs.asked().empty());
    EXPECT_EQ(w.speedFrame()->bar()->value(), 1);
    EXPECT_EQ(w.glideMs(), 0) << "the fast end jumps";
    EXPECT_FALSE(w.action(QStringLiteral("AutoMove"))->isChecked());
    EXPECT_FALSE(w.game().autoMoveOn());
    EXPECT_EQ(w.backDesign(), 4);
    EXPECT_FALSE(w.table()->backgroundTile().isNull());
    EXPECT_EQ(w.picture(1)->width(), 71); // 1064 twips
}

// One drag plays the whole game: 2C goes onto the ace, and AutoMove then sends the other 50 stock
// cards home in turn. That makes 1 + 50 = 51 turns, fewer than the 80 that lead the default table,
// so the result takes first place.
TEST(SeasonsWindow, FullGameByDragAndAutomaticMovesEndsWithTheRecordAndTheQuestion)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    w.speedFrame()->bar()->setValue(1);
    w.startDeal(orderedDeal());
    // Replaces the question for the player's name. It must be set before the drag, because the
    // game ends and the name is asked while the drag is still running.
    w.keeper().setAskName([](int turns) -> std::optional<QString> {
        EXPECT_EQ(turns, 51);
        return QStringLiteral("Tester");
    });
    // Drops the message about the absent score file, so that the count below covers the
    // end-of-game question alone.
    f.dialogs.clear();
    f.dialogs.answerMessage(platform::MsgResult::Yes);
    drag(w, c(2, 'C'), c(1, 'C'));

    ASSERT_EQ(f.dialogs.asked().size(), 1u) << lastMessage(f.dialogs).toStdString();
    EXPECT_EQ(f.dialogs.asked()[0].text, QStringLiteral("another game ?"));
    EXPECT_EQ(f.dialogs.asked()[0].title, QStringLiteral("CONGRATULATIONS !"));
    EXPECT_EQ(f.dialogs.asked()[0].buttons, platform::MsgButtons::YesNo);
    // An entry is the turns in three places, a space, and the name filled to eight characters. The
    // panel shows the name part with a space on either side.
    EXPECT_EQ(w.keeper().table().entry(0), " 51 Tester  ");
    EXPECT_EQ(w.scoresPanel()->nameLabel(0)->text(), QStringLiteral(" Tester   "));
    // Yes: a new deal, the panel hidden.
    EXPECT_FALSE(w.scoresPanel()->isVisible());
    EXPECT_EQ(w.turnCount()->text(), QStringLiteral("NEW GAME"));
    EXPECT_EQ(w.game().pile(vodid::kStock).size(), 51u);

    // The record is in the file for the next run.
    TopTenTable back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    TableSettings s;
    // `back` starts with zeros in place of turns, so a match can only come from what was read.
    ASSERT_TRUE(SummedScoreFile((f.folder.path() + QStringLiteral("/Vodid.Sco")).toStdString()).read(back, s));
    EXPECT_EQ(back.entry(0), " 51 Tester  ");
}

// Ten entries of 10 to 19 turns all beat the 51 turns of this game, so no name is asked and the
// question itself reports the turns. The score file exists beforehand, hence no start-up message
// has to be cleared.
TEST(SeasonsWindow, CompletedGameOutsideTheTableAsksWithTheTurnsAndNoEndsWithTheFileWritten)
{
    Fixture f;
    TopTenTable table({10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    const std::string scoreFile = (f.folder.path() + QStringLiteral("/Vodid.Sco")).toStdString();
    ASSERT_TRUE(SummedScoreFile(scoreFile).write(table, TableSettings{}));
    SeasonsWindow w(f.folder.path());
    w.speedFrame()->bar()->setValue(1);
    w.startDeal(orderedDeal());
    // Speed 2 is not in the file yet. Finding it there afterwards shows that answering No wrote
    // the settings before the window ended.
    w.speedFrame()->bar()->setValue(2); // a change since the last write
    f.dialogs.answerMessage(platform::MsgResult::No);
    drag(w, c(2, 'C'), c(1, 'C'));
    ASSERT_EQ(f.dialogs.asked().size(), 1u);
    EXPECT_EQ(f.dialogs.asked()[0].text, QStringLiteral("game completed in 51 turns, another game ?"));
    EXPECT_TRUE(w.exited());
    TopTenTable back(table);
    TableSettings s;
    ASSERT_TRUE(SummedScoreFile(scoreFile).read(back, s));
    EXPECT_EQ(s.speed, 2) << "No keeps the settings";
}

// A refused card must return to its exact place without costing a turn. Three kinds of refusal are
// tried, then one legal drop, which shows that the same card could still be moved.
TEST(SeasonsWindow, RefusedDropsReturnHomeWithoutATurn)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    w.action(QStringLiteral("AutoMove"))->trigger(); // off: the ordered deal would play itself out
    w.startDeal(orderedDeal());
    const QPoint home = w.home(c(2, 'C'));
    // home() is in twips and pos() in pixels, so the place is converted before the two are
    // compared.
    const QPoint homePixels(toPixels(home.x()), toPixels(home.y()));
    drag(w, c(2, 'C'), 54); // empty foundation 2 wants an ace
    EXPECT_EQ(w.picture(c(2, 'C'))->pos(), homePixels);
    // The card's left edge lands 20 pixels left of the corner pile. It still overlaps the corner
    // ace, on which 2C would be legal, so only the position can be the reason for the refusal.
    drag(w, c(2, 'C'), 53, {-20, 5}); // left of the table, though over the corner card
    EXPECT_EQ(w.picture(c(2, 'C'))->pos(), homePixels);
    drag(w, c(2, 'C'), 62, {0, 120}); // below the waste: no pile there
    EXPECT_EQ(w.picture(c(2, 'C'))->pos(), homePixels);
    EXPECT_EQ(w.game().turns(), 0);
    EXPECT_EQ(w.game().top(vodid::kStock), c(2, 'C'));
    drag(w, c(2, 'C'), 57); // empty tableau 1 takes it
    EXPECT_EQ(w.game().top(1), c(2, 'C'));
    EXPECT_EQ(w.game().turns(), 1);
}

// The same button does two things, depending on the card under it. On the stock's top it plays the
// card and counts a turn; on a face-down card it only changes the back design. AutoMove is off so
// that the turned card is not played on and the count stays at 1.
TEST(SeasonsWindow, RightClickOnStockTopPutsItOnTheWasteAndOnFaceDownChangesBacks)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    w.action(QStringLiteral("AutoMove"))->trigger();
    w.startDeal(orderedDeal());
    const int top = w.game().top(vodid::kStock);
    QTest::mousePress(w.picture(top), Qt::RightButton);
    EXPECT_EQ(w.game().top(vodid::kWaste), top);
    EXPECT_EQ(w.game().turns(), 1);
    const int design = w.backDesign();
    // The front of the stock is its bottom card, which still lies face down.
    const int faceDown = w.game().pile(vodid::kStock).front();
    QTest::mousePress(w.picture(faceDown), Qt::RightButton);
    EXPECT_EQ(w.backDesign(), nextBackDesign(design));
    QTest::mousePress(w.picture(faceDown), Qt::LeftButton);
    EXPECT_EQ(w.table()->dragging(), nullptr) << "a face-down card is not picked up";
    EXPECT_EQ(w.game().turns(), 1);
}

// Undo takes back a move between tableau piles but not a move from the stock. The turn count is
// not reduced: two moves from the stock and one between piles leave it at 3 after the undo.
TEST(SeasonsWindow, UndoPutsATableauCardBackOnItsPile)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    std::array<int, 53> order = orderedDeal();
    // Stock top 9H, then 8S: both go to tableau piles, then 8S onto 9H.
    std::swap(order[52], order[static_cast<std::size_t>(std::find(order.begin(), order.end(), c(9, 'H')) - order.begin())]);
    // Each exchange swaps two positions, so the deal keeps 52 different cards. Here 3C gives up
    // position 51 to 8S and takes the place 8S had.
    std::swap(order[51], order[static_cast<std::size_t>(std::find(order.begin(), order.end(), c(8, 'S')) - order.begin())]);
    w.action(QStringLiteral("AutoMove"))->trigger();
    ASSERT_FALSE(w.game().autoMoveOn());
    w.startDeal(order);
    drag(w, c(9, 'H'), 57); // tableau 1
    drag(w, c(8, 'S'), 58); // tableau 3
    // Remembered before the third move, since home() changes with the card's pile and the undo
    // must bring back this place.
    const QPoint onThree = w.home(c(8, 'S'));
    drag(w, c(8, 'S'), c(9, 'H'));
    ASSERT_EQ(w.game().top(1), c(8, 'S'));
    w.action(QStringLiteral("Undo Move"))->trigger();
    EXPECT_EQ(w.game().top(3), c(8, 'S'));
    EXPECT_EQ(w.home(c(8, 'S')), onThree);
    EXPECT_EQ(w.picture(c(8, 'S'))->pos(), QPoint(toPixels(onThree.x()), toPixels(onThree.y())));
    EXPECT_EQ(w.game().turns(), 3);
    w.action(QStringLiteral("Undo Move"))->trigger(); // the stock moves cannot be taken back
    EXPECT_EQ(w.game().top(3), c(8, 'S'));
}

// Plays the deal made by the window, so the number of turns is not known beforehand and is taken
// from the game for the expected caption. At speed 1 the cards jump, and the trigger returns once
// the deal is solved.
TEST(SeasonsWindow, AutoSolveWithoutPauseSolvesTheDeal)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    w.speedFrame()->bar()->setValue(1);
    w.action(QStringLiteral("AutoSolve without Pause"))->trigger();
    for (int p : vodid::kFoundationPiles)
        EXPECT_EQ(w.game().pile(p).size(), 13u);
    EXPECT_EQ(w.turnCount()->text(), QStringLiteral("Solved in ") + QString::number(w.game().turns()) + QStringLiteral(" turns"));
    EXPECT_TRUE(w.gameMenu()->isEnabled());
    // Chosen again, it reports at once.
    const int turns = w.game().turns();
    w.action(QStringLiteral("AutoSolve without Pause"))->trigger();
    EXPECT_EQ(w.game().turns(), turns);
    // The one message is the start-up notice about the score file, which this test does not clear.
    EXPECT_TRUE(f.dialogs.asked().size() == 1u) << "no end-of-game question after auto solve";
}

// Auto solve waits inside the trigger, so the keys have to come from a timer that is already
// running. Odd ticks press A and even ticks the space bar; if A also released a pause, a solution
// of 60 turns would need only about 30 spaces and the lower bound would fail.
TEST(SeasonsWindow, AutoSolveWithPauseWaitsForTheSpaceBarOnlyAndRefusesCommands)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    w.speedFrame()->bar()->setValue(1);
    // Read before auto solve starts, to prove that the commands tried during the pause left the
    // deal alone.
    const std::array<int, 53> deal = w.game().dealOrder();
    int spaces = 0;
    int ticks = 0;
    bool promptSeen = false;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        // Noted before this tick's key is sent, as a space would end the pause and take the prompt
        // away.
        promptSeen |= w.turnCount()->text().endsWith(QStringLiteral(" : Press Spacebar"));
        // By the third tick one space has been sent, so the commands arrive while the replay is
        // under way.
        if (ticks == 3) {
            // Commands that would change the table are refused meanwhile.
            w.action(QStringLiteral("Deal Again"))->trigger();
            w.action(QStringLiteral("Reset Positions"))->trigger();
            w.action(QStringLiteral("Increase CardSize"))->trigger();
            EXPECT_EQ(w.game().dealOrder(), deal);
        }
        if (ticks % 2) {
            QTest::keyClick(&w, Qt::Key_A);
        } else {
            QTest::keyClick(&w, Qt::Key_Space);
            ++spaces;
        }
    });
    timer.start();
    w.action(QStringLiteral("Auto Solve with Pause"))->trigger();
    timer.stop();
    EXPECT_TRUE(promptSeen);
    for (int p : vodid::kFoundationPiles)
        EXPECT_EQ(w.game().pile(p).size(), 13u);
    EXPECT_GE(spaces, w.game().turns()) << "every move waited for a space";
    // One space more than the turns is allowed; a larger surplus would mean that a move had needed
    // several.
    EXPECT_LE(spaces, w.game().turns() + 1);
    EXPECT_TRUE(w.turnCount()->text().startsWith(QStringLiteral("Solved in")));
}

// The close comes when exactly one move has been made and auto solve is waiting for the space bar.
// The trigger must then return without playing on, and the speed changed before it must be in the
// file.
TEST(SeasonsWindow, ClosingDuringAPauseEndsAutoSolveAndSavesTheSettings)
{
    Fixture f;
    auto w = std::make_unique<SeasonsWindow>(f.folder.path());
    w->speedFrame()->bar()->setValue(3);
    w->show();
    testsupport::closeDuring(
        w.get(), [&] { return w->game().turns() == 1; },
        [&] { w->action(QStringLiteral("Auto Solve with Pause"))->trigger(); }); // returns once the window closes
    EXPECT_EQ(w->game().turns(), 1) << "one move, then the pause ended by the close";
    TopTenTable back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    TableSettings s;
    ASSERT_TRUE(SummedScoreFile((f.folder.path() + QStringLiteral("/Vodid.Sco")).toStdString()).read(back, s));
    EXPECT_EQ(s.speed, 3);
}

// The drag starts a chain of slow automatic moves, and the callback tries four commands in the
// middle of it. A new or repeated deal, or a reset, would pull the cards away from under the
// glide.
TEST(SeasonsWindow, CommandsDuringAGlideAreRefused)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    w.startDeal(orderedDeal());
    w.speedFrame()->bar()->setValue(20); // 400 steps
    const std::array<int, 53> deal = w.game().dealOrder();
    bool tried = false;
    // Queued before the drag and run by the events handled during the glide. `tried` guards
    // against a glide that never lets events through, in which case the other checks would prove
    // nothing.
    QTimer::singleShot(0, &w, [&] {
        tried = true;
        w.action(QStringLiteral("Deal Again"))->trigger();
        w.action(QStringLiteral("Undo Move"))->trigger();
        w.action(QStringLiteral("Reset Positions"))->trigger();
        w.action(QStringLiteral("AutoSolve without Pause"))->trigger();
        // Must come last: closing ends the glides, and the commands before it are meant to meet
        // one in progress.
        w.close(); // ends the glides at once
    });
    f.dialogs.answerMessage(platform::MsgResult::No);
    drag(w, c(2, 'C'), c(1, 'C'));
    EXPECT_TRUE(tried);
    EXPECT_EQ(w.game().dealOrder(), deal);
    EXPECT_EQ(w.game().gameState(), vodid::kComplete) << "the moves still finish, without gliding";
}

// The size may change while no turn has been made and is fixed after the first one. The vertical
// step equals the card's width, in twips, so it has to follow the change along with the pictures.
TEST(SeasonsWindow, CardSizeChangesOnlyBeforeTheFirstTurn)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    // A known deal and AutoMove off, so the right-click below takes exactly
    // one turn: a random deal may turn up a base-rank card that goes to a
    // foundation at once, or (with AutoMove on) play the turned card on.
    w.startDeal(orderedDeal());
    w.action(QStringLiteral("AutoMove"))->trigger();
    w.action(QStringLiteral("Increase CardSize"))->trigger();
    EXPECT_EQ(w.picture(1)->width(), toPixels(cardSizeFor(kStartCardFactor * 1.05).cardWidth));
    EXPECT_EQ(w.cardStepY(), cardSizeFor(kStartCardFactor * 1.05).cardWidth);
    const int top = w.game().top(vodid::kStock);
    // Putting the stock's top card on the waste is the first turn, which closes the card size to
    // further changes.
    QTest::mousePress(w.picture(top), Qt::RightButton);
    const int width = w.picture(1)->width();
    w.action(QStringLiteral("Increase CardSize"))->trigger();
    EXPECT_EQ(w.picture(1)->width(), width);
    EXPECT_EQ(w.game().turns(), 1) << "the game goes on";
}

// The background number runs from 0 to 17, with 0 the plain grey that has no tile. Seventeen right
// clicks reach 17 and the next returns to 0; a left click leaves it alone.
TEST(SeasonsWindow, EighteenRightClicksOnTheTableComeBackToGrey)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    EXPECT_TRUE(w.table()->backgroundTile().isNull());
    for (int i = 0; i < 17; ++i)
        QTest::mousePress(w.table(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(w.keeper().settings().background, 17);
    EXPECT_FALSE(w.table()->backgroundTile().isNull());
    QTest::mousePress(w.table(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(w.table()->backgroundTile().isNull());
    QTest::mousePress(w.table(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(w.keeper().settings().background, 0);
}

// The menu action switches the panel on and off, and the mouse can only hide it. The third trigger
// brings it back for that last check.
TEST(SeasonsWindow, ShowTopScoresTogglesAndAMoveOverThePanelHidesIt)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    w.show();
    QAction* show = w.action(QStringLiteral("Show Top Scores"));
    show->trigger();
    EXPECT_TRUE(w.scoresPanel()->isVisible());
    show->trigger();
    EXPECT_FALSE(w.scoresPanel()->isVisible());
    show->trigger();
    // The click goes to a label inside the panel, so hiding has to work from its children as well
    // as from its own surface.
    QTest::mouseClick(w.scoresPanel()->nameLabel(3), Qt::LeftButton);
    EXPECT_FALSE(w.scoresPanel()->isVisible());
}

// A desktop under a decimal comma: the card size goes into the score file
// with "." and comes back at the next start.
TEST(SeasonsWindow, TheCardSizeSurvivesARestartUnderADecimalComma)
{
    // This locale writes a decimal comma. A number formatted or read by the user's locale would
    // put a comma into the file, or stop at the point when reading it back.
    testsupport::UserLocale user("tr_TR.UTF-8");
    if (!user.available())
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    Fixture f;
    int width = 0;
    {
        SeasonsWindow w(f.folder.path());
        w.action(QStringLiteral("Increase CardSize"))->trigger();
        width = w.picture(1)->width();
        w.action(QStringLiteral("Exit"))->trigger();
    }
    const auto lines = platform::readLines((f.folder.path() + QStringLiteral("/Vodid.Sco")).toStdString());
    // The card size is the eleventh line, so more than ten are needed before index 10 is used.
    ASSERT_TRUE(lines && lines->size() > 10);
    EXPECT_EQ((*lines)[10], platform::formatNumber(kStartCardFactor * 1.05, "00.000"));
    EXPECT_NE((*lines)[10].find('.'), std::string::npos) << (*lines)[10];
    SeasonsWindow again(f.folder.path());
    // The file keeps only three decimals of the factor. The restored width must still come out at
    // the same pixel as before the restart.
    EXPECT_EQ(again.picture(1)->width(), width);
    EXPECT_EQ(again.picture(1)->width(), toPixels(cardSizeFor(kStartCardFactor * 1.05).cardWidth));
}

// Both ways out are tried on the same file. The second window also starts from what the first one
// saved, so speed 9 is checked once in the file and once in the scroll bar.
TEST(SeasonsWindow, ExitWritesSettingsAndTheCloseBoxDoesToo)
{
    Fixture f;
    const std::string scoreFile = (f.folder.path() + QStringLiteral("/Vodid.Sco")).toStdString();
    {
        SeasonsWindow w(f.folder.path());
        w.speedFrame()->bar()->setValue(9);
        w.action(QStringLiteral("Exit"))->trigger();
        EXPECT_TRUE(w.exited());
    }
    TopTenTable back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    TableSettings s;
    ASSERT_TRUE(SummedScoreFile(scoreFile).read(back, s));
    EXPECT_EQ(s.speed, 9);
    {
        SeasonsWindow w(f.folder.path());
        EXPECT_EQ(w.speedFrame()->bar()->value(), 9);
        // One right click moves the background from 0 to 1. That gives the close box a change of
        // its own to save, apart from the speed already in the file.
        QTest::mousePress(w.table(), Qt::RightButton, {}, QPoint(2, 2));
        w.close();
    }
    ASSERT_TRUE(SummedScoreFile(scoreFile).read(back, s));
    EXPECT_EQ(s.background, 1);
}


// The corner is the ace of clubs. The stock turns up the four tens and the
// four of clubs first, for the five tableau piles (they want nines and a
// three); 6D and 5D lie at its bottom. Once the stock is down to 5D, with 6D
// on the waste and the other aces on their foundations (which want twos),
// nothing fits anywhere.
namespace {
std::array<int, 53> stuckDeal()
{
    // The order matters: the test drags these five in turn to piles 1, 3, 4, 5 and 7, so the four
    // of clubs ends on pile 7.
    const std::vector<int> first{c(10, 'D'), c(10, 'H'), c(10, 'S'), c(10, 'C'), c(4, 'C')};
    const std::vector<int> last{c(6, 'D'), c(5, 'D')};
    std::vector<int> topFirst = first;
    // Adds the 44 cards that are neither the corner nor in the two lists. With 5 before them and 2
    // after, the stock has its 51 cards; 6D lands at position 3 and 5D at position 2, the bottom.
    for (int card = 1; card <= 52; ++card)
        if (card != c(1, 'C') && std::find(first.begin(), first.end(), card) == first.end()
            && std::find(last.begin(), last.end(), card) == last.end())
            topFirst.push_back(card);
    topFirst.insert(topFirst.end(), last.begin(), last.end());
    std::array<int, 53> order{};
    order[1] = c(1, 'C');
    for (std::size_t k = 0; k < topFirst.size(); ++k)
        order[52 - k] = topFirst[k];
    return order;
}
} // namespace

// Plays the same lost game once for each answer. Each round has its own folder and window, because
// No ends the window and writes its score file.
TEST(SeasonsWindow, StuckGameAsksAndEachAnswerActs)
{
    for (const platform::MsgResult answer : {platform::MsgResult::Yes, platform::MsgResult::No,
                                             platform::MsgResult::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        Fixture f;
        SeasonsWindow w(f.folder.path());
        w.speedFrame()->bar()->setValue(1);
        w.action(QStringLiteral("AutoMove"))->trigger(); // off: only the other aces move by themselves
        w.startDeal(stuckDeal());
        for (int tableau : {57, 58, 59, 60, 61})
            drag(w, w.game().top(vodid::kStock), tableau);
        ASSERT_EQ(w.game().top(7), c(4, 'C'));
        // The loop below runs only while nothing has been asked, so the start-up message has to go
        // first or no card would be turned.
        f.dialogs.clear();
        f.dialogs.answerMessage(answer);
        // After the five drags 46 stock cards are left, which bounds the right clicks needed. The
        // loop ends earlier, as the aces leave by themselves and the question comes with one card
        // still in the stock.
        for (int k = 0; k < 46 && f.dialogs.asked().empty(); ++k)
            QTest::mousePress(w.picture(w.game().top(vodid::kStock)), Qt::RightButton);

        ASSERT_EQ(f.dialogs.asked().size(), 1u) << "asked once the stock was down to one card";
        EXPECT_EQ(f.dialogs.asked()[0].text, QStringLiteral("no more valid moves, another game ?"));
        EXPECT_EQ(f.dialogs.asked()[0].title, QStringLiteral("FOUR SEASONS"));
        EXPECT_EQ(f.dialogs.asked()[0].buttons, platform::MsgButtons::YesNoCancel);
        switch (answer) {
        case platform::MsgResult::Yes: // a new deal
            EXPECT_FALSE(w.exited());
            EXPECT_EQ(w.turnCount()->text(), QStringLiteral("NEW GAME"));
            EXPECT_EQ(w.game().pile(vodid::kStock).size(), 51u);
            EXPECT_EQ(w.game().turns(), 0);
            break;
        case platform::MsgResult::No: { // the program ends, keeping the settings
            EXPECT_TRUE(w.exited());
            TopTenTable back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            TableSettings s;
            ASSERT_TRUE(SummedScoreFile((f.folder.path() + QStringLiteral("/Vodid.Sco")).toStdString()).read(back, s));
            EXPECT_EQ(s.speed, 1);
            EXPECT_FALSE(s.autoMove);
            break;
        }
        // Cancel starts the same deal again: same order, full stock, 10D on top and no turns,
        // where Yes gives a new deal.
        default: // the same deal from its start
            EXPECT_FALSE(w.exited());
            EXPECT_EQ(w.game().dealOrder(), stuckDeal());
            EXPECT_EQ(w.game().pile(vodid::kStock).size(), 51u);
            EXPECT_EQ(w.game().top(vodid::kStock), c(10, 'D'));
            EXPECT_EQ(w.game().turns(), 0);
            EXPECT_EQ(w.turnCount()->text(), QStringLiteral("NEW GAME"));
            break;
        }
    }
}

// Time moves only when the test advances it, so the position of a gliding card can be worked out
// exactly. Pass 1 records the start, passes 2 and 3 advance 100 ms each, and pass 4 closes the
// window in mid-glide.
TEST(SeasonsWindow, AutomaticMovesGlideByTheClockAndTheCloseEndsThemCleanly)
{
    Fixture f;
    testsupport::ManualTime time;
    SeasonsWindow w(f.folder.path());
    w.show();
    ASSERT_EQ(w.glideMs(), glideMsFor(kSpeedDesign)) << "a new score file keeps the design speed";
    w.startDeal(orderedDeal());
    // 2C onto the corner ace: 3C, turned up on the stock, glides home first.
    const int gliding = c(3, 'C');
    QPoint from, to;
    std::vector<QPoint> seen;
    testsupport::eachPass(
        [&](int pass) {
            if (pass == 1) {
                // During the glide home() still gives the card's old place on the stock. Its
                // target is the foundation, where 2C already lies, so that card's home serves as
                // the end point.
                from = w.home(gliding);
                to = w.home(c(2, 'C'));
                seen.push_back(w.picture(gliding)->pos());
                EXPECT_TRUE(w.busy());
                EXPECT_FALSE(w.gameMenu()->isEnabled());
            } else if (pass == 2 || pass == 3) {
                time.clock.advance(100);
                seen.push_back(w.picture(gliding)->pos());
            } else if (pass == 4) {
                w.close();
            }
        },
        [&] { drag(w, c(2, 'C'), c(1, 'C')); });
    ASSERT_EQ(seen.size(), 3u);
    // The straight line is worked out in twips and converted to pixels last; converting the end
    // points first could shift a step by a pixel.
    auto at = [&](double t) {
        return QPoint(toPixels(from.x() + t * (to.x() - from.x())), toPixels(from.y() + t * (to.y() - from.y())));
    };
    EXPECT_NE(from, to);
    EXPECT_EQ(seen[0], at(0)) << "no step before the clock moves";
    EXPECT_EQ(seen[1], at(1.0 / 3)) << "100 of 300 ms";
    EXPECT_EQ(seen[2], at(2.0 / 3)) << "200 of 300 ms";
    // The close ended the glides; the moves themselves were all made.
    EXPECT_EQ(w.game().gameState(), vodid::kComplete);
    EXPECT_EQ(w.game().turns(), 51);
    // The one message allowed is the start-up notice, which is not cleared here.
    EXPECT_TRUE(f.dialogs.asked().size() <= 1u) << "no end-of-game question once closing";
    EXPECT_FALSE(w.busy());
}

namespace {

// The ordered deal with the club of `rank` as its corner card.
std::array<int, 53> dealWithCorner(int rank)
{
    // Exchanging two cards keeps all 52 different. For rank 8, 8C moves from position 46 to the
    // corner and the ace of clubs takes position 46.
    std::array<int, 53> order = orderedDeal();
    const auto at = std::find(order.begin() + 1, order.end(), c(rank, 'C'));
    std::swap(order[1], *at);
    return order;
}

// Ten entries of the widest name and three-digit turns.
void writeWideScores(const QString& folder, double cardFactor)
{
    TopTenTable table({80, 91, 92, 93, 94, 95, 96, 102, 105, 105});
    TopTenTable::Entries rows;
    rows.fill("888 WWWWWWWW");
    table.setEntries(rows);
    // A failed ASSERT leaves only this function, and it needs a void return type, so the helper
    // reports nothing to its caller.
    ASSERT_TRUE(SummedScoreFile((folder + QStringLiteral("/Vodid.Sco")).toStdString())
                    .write(table, TableSettings{cardFactor, 1, 0, 2, true}));
}

std::string cut(QWidget* w)
{
    // Puts the texts that do not fit on separate lines, so a failed comparison names the labels to
    // look at.
    return testsupport::cutTexts(w).join(QLatin1Char('\n')).toStdString();
}

} // namespace

// Goes through the states with the longest captions at both ends of the card size range: a new
// game for three corner ranks, the top scores with wide names, the pause prompt and the solved
// game.
TEST(SeasonsWindow, EveryTextShowsWholeAtTheSmallestAndLargestCardSizes)
{
    for (const double factor : {kMinCardFactor, kMaxCardFactor}) {
        SCOPED_TRACE(factor);
        Fixture f;
        writeWideScores(f.folder.path(), factor);
        SeasonsWindow w(f.folder.path());
        w.show();
        ASSERT_EQ(w.picture(1)->width(), toPixels(cardSizeFor(factor).cardWidth));
        for (const int corner : {8, 10, 13}) {
            w.startDeal(dealWithCorner(corner));
            EXPECT_EQ(cut(&w), "") << "new game, foundations want " << corner;
        }
        // Within this loop `f` is the caption's index and hides the fixture of the same name.
        for (int f : {0, 1})
            EXPECT_FALSE(w.turnCount()->geometry().intersects(w.cardFrame(f)->geometry()))
                << "the turn display stands clear of caption " << f;
        w.action(QStringLiteral("Show Top Scores"))->trigger();
        ASSERT_TRUE(w.scoresPanel()->isVisible());
        EXPECT_EQ(w.scoresPanel()->nameLabel(0)->text(), QStringLiteral(" WWWWWWWW "));
        EXPECT_EQ(cut(&w), "") << "the top scores";
        w.action(QStringLiteral("Show Top Scores"))->trigger();

        // The pause of an auto solve, then its end with every foundation full.
        w.action(QStringLiteral("Deal Again"))->trigger();
        testsupport::eachPass(
            [&](int pass) {
                if (pass == 1) {
                    EXPECT_TRUE(w.pausing());
                    EXPECT_TRUE(w.turnCount()->text().endsWith(QStringLiteral(" : Press Spacebar")));
                    EXPECT_EQ(cut(&w), "") << "auto solve waiting";
                }
                // Sent on each pass, so the replay goes on to its end; the layout is checked only
                // at the first pause, before its space.
                QTest::keyClick(&w, Qt::Key_Space);
            },
            [&] { w.action(QStringLiteral("Auto Solve with Pause"))->trigger(); });
        EXPECT_TRUE(w.turnCount()->text().startsWith(QStringLiteral("Solved in")));
        EXPECT_EQ(w.cardFrame(0)->text(), QStringLiteral(" 13 cards"));
        EXPECT_EQ(cut(&w), "") << "solved";
    }
}

// The About form is modal and holds up the trigger until it is closed. The callback is therefore
// queued first; it copies what the checks need and presses OK, after which the form is no longer
// used.
TEST(SeasonsWindow, AboutShowsTheWholeCardScaledIntoItsBox)
{
    Fixture f;
    SeasonsWindow w(f.folder.path());
    w.show();
    QImage shown;
    QSize box;
    QString title;
    QTimer::singleShot(0, &w, [&] {
        auto* about = qobject_cast<AboutForm*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        title = about->windowTitle();
        box = about->picture()->size();
        shown = about->picture()->pixmap().toImage();
        EXPECT_EQ(cut(about), "");
        about->okButton()->click();
    });
    w.action(QStringLiteral("About"))->trigger();
    EXPECT_EQ(title, QStringLiteral("About Four Seasons"));
    // With the picture as large as its box, pixel positions can be measured against the box
    // directly.
    ASSERT_EQ(shown.size(), box);
    // The card's opaque pixels reach from the box's top to its bottom and
    // stand narrower than the box, centred: the whole card, not a slice.
    int left = shown.width(), right = -1, top = shown.height(), bottom = -1;
    // Finds the smallest rectangle around the pixels that are not fully transparent. The limits
    // start inside out, so the first such pixel sets all four.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y).alpha() > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_LE(top, 1);
    EXPECT_GE(bottom, box.height() - 2);
    const double cardShape = 766.0 / 1054; // width over height of a card
    // A card is about 0.727 times as wide as it is high, so a box 100 pixels high should show one
    // about 73 wide, give or take 2 for rounding.
    EXPECT_NEAR(right - left + 1, box.height() * cardShape, 2);
    // Compares the free space on the left with that on the right; a difference of up to one pixel
    // remains when the spare width is odd.
    EXPECT_NEAR(left, box.width() - 1 - right, 1);
}
