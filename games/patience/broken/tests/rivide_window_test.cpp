/*
 * Drives a whole RivideWindow with mouse and key events and reads the outcome from the game, the
 * labels and the messages asked. The fixture supplies the score file's folder and scripted
 * answers, which are queued before the action that raises the questions. drag(), target() and
 * playTheSolution() play a deal's own solve log, which needs Auto Move off, since automatic moves
 * would take cards out of the log's order. Glides, pauses and messages run inside the call that
 * starts them, so a test that acts in the middle sets up its timer or callback first.
 */
#include "games/patience/broken/RivideWindow.h"

#include "games/patience/table/CardGeometry.h"
#include "platform/dialogs.h"
#include "tests/support/card_table_test_env.h"
#include "tests/support/text_fit.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace patience;

namespace {

// Declare it ahead of the window: the window reads its folder at start-up, and locals are
// destroyed in reverse order, so the window goes first.
struct Fixture : testsupport::CardTableFixture {
    Fixture() : CardTableFixture(QStringLiteral("Rivide.Sco")) {}
};

void drag(RivideWindow& w, int card, int onto, QPoint offset = {5, 5})
{
    testsupport::dragOnto(w.picture(card), w.picture(onto), offset, {8, 8});
}

int target(const RivideWindow& w, int pile)
{
    // top() gives 0 for a pile without cards, and the drop then aims at the picture of the pile's
    // base. Foundations hold at least their base card, so in the solution only an empty waste
    // needs this.
    const int t = w.game().top(pile);
    return t != 0 ? t : broken::kBase + pile;
}

// Plays the deal's own solution by dragging, as a player would.
void playTheSolution(RivideWindow& w)
{
    // The copy keeps the log unchanged for the whole loop, since the last drop can lay out another
    // table in the window.
    const broken::Rivide copy = w.game();
    for (int k = copy.solveLogCount(); k >= 1; --k) {
        // Records describe the moves backwards, so the card lies on `to` and has to be dragged to
        // `from`. Record k sits at index k - 1.
        const broken::SolveRecord& r = copy.solveLog()[static_cast<std::size_t>(k - 1)];
        const int card = w.game().top(r.to);
        ASSERT_NE(card, 0) << "record " << k;
        drag(w, card, target(w, r.from));
        if (k == 1)
            break; // the last move ends the game, and the answer lays out a table again
        ASSERT_EQ(w.game().top(r.from), card) << "record " << k << ": card " << card << " from " << r.to << " to "
                                              << r.from << " refused";
    }
}

// The deal depends on the seed alone, so a test meets the same cards on each run. The piles still
// have to be laid out, by startDeal() or restartDeal().
broken::Rivide seededDeal(std::uint32_t seed)
{
    platform::Random random(seed);
    broken::Rivide g;
    g.generateDeal(random);
    return g;
}

} // namespace

TEST(RivideWindow, StartsWithoutScoreFileOnDefaultsAndANewGame)
{
    Fixture f;
    RivideWindow w(f.folder.path());
    ASSERT_EQ(f.dialogs.asked().size(), 1u);
    EXPECT_EQ(f.dialogs.asked()[0].text, QStringLiteral("Rivide.Sco incorrect, new file will be created"));
    EXPECT_EQ(f.dialogs.asked()[0].title, QStringLiteral("RIVIDE"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(f.folder.scoreFile())));
    EXPECT_EQ(w.scoresPanel()->turnsLabel(0)->text(), QStringLiteral(" 128"));
    EXPECT_EQ(w.turnCount()->text(), QStringLiteral(" NEW GAME "));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("RIVIDE"));
    EXPECT_EQ(w.game().pile(broken::kStock).size(), 48u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w.nextCard(k)->text(), QString::number(2 * (k + 1)));
    for (int b = 53; b <= 56; ++b)
        EXPECT_FALSE(w.picture(b)->isHidden());
    // The stock's top card stands in the top row, the others fan below it.
    const int top = w.game().top(broken::kStock);
    EXPECT_EQ(w.home(top).y(), w.cardStepY());
    EXPECT_GT(w.home(w.game().pile(broken::kStock).front()).y(), w.cardStepY());
    // Foundations fan by half a step.
    const int base5 = w.game().top(5);
    EXPECT_EQ(w.home(base5).y(), 2 * w.cardStepY() + 1054);
}

TEST(RivideWindow, FullGameByDragEndsWithDoneTheRecordAndCancelRestartsTheDeal)
{
    Fixture f;
    RivideWindow w(f.folder.path());
    w.speedFrame()->bar()->setValue(1);
    // Auto Move is on by default, so one trigger turns it off.
    w.action(QStringLiteral("Auto Move"))->trigger();
    ASSERT_FALSE(w.game().autoMoveOn());
    w.startDeal(seededDeal(21));
    const auto deal = w.game().savedDealOrder();
    int asked = -1;
    w.keeper().setAskName([&](int turns) {
        asked = turns;
        return std::optional<QString>(QStringLiteral("Rita"));
    });
    // Removes the start-up message about the missing score file, so that asked()[0] is the first
    // end-of-game message. The answers are used in order: Ok for "done", then Cancel for "another
    // game ?".
    f.dialogs.clear();
    f.dialogs.answerMessage(platform::MsgResult::Ok);
    f.dialogs.answerMessage(platform::MsgResult::Cancel);
    playTheSolution(w);

    ASSERT_EQ(f.dialogs.asked().size(), 2u);
    EXPECT_EQ(f.dialogs.asked()[0].text, QStringLiteral("done"));
    EXPECT_EQ(f.dialogs.asked()[1].text, QStringLiteral("another game ?"));
    EXPECT_EQ(f.dialogs.asked()[1].title, QStringLiteral("CONGRATULATIONS !"));
    EXPECT_EQ(f.dialogs.asked()[1].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_GT(asked, 0);
    // The log has at most 96 records and the default table starts at 128 turns, so this game takes
    // first place. An entry is three digits, a blank and the name padded to eight characters.
    EXPECT_LT(asked, 128);
    EXPECT_EQ(w.keeper().table().entry(0).substr(4), "Rita    ");
    EXPECT_FALSE(w.scoresPanel()->isHidden());
    // Cancel: the same deal from its start, the turn display empty.
    EXPECT_EQ(w.game().savedDealOrder(), deal);
    EXPECT_EQ(w.game().pile(broken::kStock).size(), 48u);
    EXPECT_EQ(w.game().turns(), 0);
    EXPECT_EQ(w.turnCount()->text(), QString());
}

TEST(RivideWindow, CompletedGameOutsideTheTableAndNoExitsWithTheFileWritten)
{
    Fixture f;
    // No game can be won in 10 turns, as 48 cards have to be moved, so the result stays outside
    // the table and no name is asked. The file is written before the window is built, which also
    // avoids the start-up message.
    TopTenTable fast({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_TRUE(SummedScoreFile(f.folder.scoreFile()).write(fast, TableSettings{}));
    RivideWindow w(f.folder.path());
    w.speedFrame()->bar()->setValue(1);
    w.action(QStringLiteral("Auto Move"))->trigger();
    w.startDeal(seededDeal(5));
    f.dialogs.answerMessage(platform::MsgResult::Ok);
    f.dialogs.answerMessage(platform::MsgResult::No);
    playTheSolution(w);
    ASSERT_EQ(f.dialogs.asked().size(), 2u);
    EXPECT_EQ(f.dialogs.asked()[1].text,
              QStringLiteral("game completed in ") + QString::number(w.game().turns()) + QStringLiteral(" turns, another game ?"));
    EXPECT_TRUE(w.exited());
    TopTenTable back(fast);
    TableSettings s;
    ASSERT_TRUE(SummedScoreFile(f.folder.scoreFile()).read(back, s));
    EXPECT_FALSE(s.autoMove) << "Exit wrote the settings";
}

TEST(RivideWindow, AutoSolveWithoutPauseReplaysTheRecordThenLaysTheDealOutAgain)
{
    Fixture f;
    RivideWindow w(f.folder.path());
    w.speedFrame()->bar()->setValue(1);
    w.startDeal(seededDeal(33));
    const int records = w.game().solveLogCount();
    const auto startStock = w.game().pile(broken::kStock);
    QString shown;
    bool complete = false;
    // The callback runs while the message is up, before the deal is laid out again. Afterwards the
    // foundations and the turn display no longer show the solved table.
    f.dialogs.onMessage = [&](const QString& text) {
        if (text == QStringLiteral("End of AutoSolve")) {
            shown = w.turnCount()->text();
            complete = true;
            for (int p = 5; p <= 8; ++p)
                complete &= w.game().pileCount(p) == 13;
        }
    };
    f.dialogs.answerMessage(platform::MsgResult::Ok);
    w.action(QStringLiteral("AutoSolve without Pause"))->trigger();
    // Auto Move is still on here, yet the count must equal the records: no automatic move may come
    // between two replayed ones.
    EXPECT_EQ(shown, QStringLiteral(" Autosolved in ") + QString::number(records) + QStringLiteral(" turns "));
    EXPECT_TRUE(complete);
    EXPECT_EQ(w.game().pile(broken::kStock), startStock);
    EXPECT_EQ(w.turnCount()->text(), QString());
    EXPECT_TRUE(w.gameMenu()->isEnabled());
}

TEST(RivideWindow, AutoSolveWithPauseWaitsForSpaceOnlyAndItsPromptStays)
{
    Fixture f;
    RivideWindow w(f.folder.path());
    w.speedFrame()->bar()->setValue(1);
    w.startDeal(seededDeal(34));
    const int records = w.game().solveLogCount();
    int spaces = 0, ticks = 0;
    QTimer timer;
    // An interval of 0 fires as soon as the event loop turns, which here happens inside the
    // trigger() call below while auto solve waits. The timer therefore has to start first.
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        if (ticks == 2) {
            w.action(QStringLiteral("Deal Again"))->trigger(); // refused while it replays
            w.action(QStringLiteral("Increase Card Size"))->trigger();
        }
        // Odd ticks send Return, which must not end a pause, and even ticks send the space that
        // does. If Return worked too, fewer spaces than records would be counted.
        if (ticks % 2) {
            QTest::keyClick(&w, Qt::Key_Return);
        } else {
            QTest::keyClick(&w, Qt::Key_Space);
            ++spaces;
        }
    });
    f.dialogs.onMessage = [&](const QString&) { timer.stop(); };
    f.dialogs.answerMessage(platform::MsgResult::Ok);
    timer.start();
    w.action(QStringLiteral("Auto Solve with Pause"))->trigger();
    timer.stop();
    EXPECT_EQ(spaces, records) << "one space for each replayed move";
    EXPECT_EQ(w.picture(1)->width(), 51) << "the size command was refused";
    // The prompt stays in the normal turn display afterwards.
    w.action(QStringLiteral("Auto Move"))->trigger();
    const int top = w.game().top(broken::kStock);
    drag(w, top, broken::kBase);
    EXPECT_EQ(w.turnCount()->text(), QStringLiteral(" Turns taken = 1 : press spacebar "));
}

TEST(RivideWindow, PressesDropsAndDoubleClicksFollowTheRules)
{
    Fixture f;
    RivideWindow w(f.folder.path());
    w.speedFrame()->bar()->setValue(1);
    w.action(QStringLiteral("Auto Move"))->trigger();
    w.startDeal(seededDeal(40));
    const auto& stock = w.game().pile(broken::kStock);
    // A face-down stock card: not picked up; right button changes the backs.
    const int faceDown = stock.front();
    QTest::mousePress(w.picture(faceDown), Qt::LeftButton);
    EXPECT_EQ(w.table()->dragging(), nullptr);
    const int design = w.backDesign();
    QTest::mousePress(w.picture(faceDown), Qt::RightButton);
    EXPECT_EQ(w.backDesign(), nextBackDesign(design));
    // The stock's top card dropped above the top row returns home.
    const int top = stock.back();
    const QPoint home = w.home(top);
    drag(w, top, broken::kBase, {5, -40});
    EXPECT_EQ(w.picture(top)->pos(), QPoint(toPixels(home.x()), toPixels(home.y())));
    EXPECT_EQ(w.game().turns(), 0);
    // Onto the stock itself: refused.
    drag(w, top, stock.front());
    EXPECT_EQ(w.game().top(broken::kStock), top);
    // Onto an empty waste pile: placed, whatever its rank.
    drag(w, top, broken::kBase + 2);
    EXPECT_EQ(w.game().top(2), top);
    EXPECT_EQ(w.turnCount()->text(), QStringLiteral(" Turns taken = 1"));
}

TEST(RivideWindow, DoubleClickSendsANeededCardHomeOnlyWithAutoMoveOff)
{
    Fixture f;
    RivideWindow w(f.folder.path());
    w.speedFrame()->bar()->setValue(1);
    // Find a deal whose stock top is needed by one foundation only.
    broken::Rivide deal;
    // At the start the foundations need 2, 4, 6 and 8, so the search ends at the first deal with
    // one of these ranks on top of the stock. restartDeal() lays out the piles that top() reads.
    for (std::uint32_t seed = 1;; ++seed) {
        deal = seededDeal(seed);
        deal.restartDeal();
        const int r = patience::rankOf(deal.top(broken::kStock));
        // This f is a foundation number and hides the Fixture inside the loop. The second search
        // begins after it, so 0 means no other foundation wants the card.
        const int f = deal.foundationNeeding(r);
        if (f > 0 && deal.foundationNeeding(r, f) == 0)
            break;
    }
    w.startDeal(deal);
    const int top = w.game().top(broken::kStock);
    QTest::mouseDClick(w.picture(top), Qt::LeftButton);
    // Laying out a deal starts no automatic moves by itself, or this card would already have gone
    // home.
    EXPECT_EQ(w.game().top(broken::kStock), top) << "Auto Move is on: double-clicks do nothing";
    EXPECT_FALSE(w.moveHere(broken::kStock)->isHidden()) << "its marker shows it can go home";
    w.action(QStringLiteral("Auto Move"))->trigger();
    QTest::mouseDClick(w.picture(top), Qt::LeftButton);
    EXPECT_NE(w.game().top(broken::kStock), top);
    EXPECT_EQ(w.game().turns(), 1);
}

TEST(RivideWindow, HideSpeedBarTogglesBarAndCaption)
{
    Fixture f;
    RivideWindow w(f.folder.path());
    w.show();
    // The pointer is kept because the action's text changes with each trigger. The window is shown
    // first, as isVisible() is false for a child of a hidden window.
    QAction* a = w.action(QStringLiteral("Hide Speed Bar"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    EXPECT_EQ(a->text(), QStringLiteral("Show Speed Bar"));
    EXPECT_FALSE(w.speedFrame()->isVisible());
    a->trigger();
    EXPECT_EQ(a->text(), QStringLiteral("Hide Speed Bar"));
    EXPECT_TRUE(w.speedFrame()->isVisible());
}

TEST(RivideWindow, CommandsDuringAGlideAreRefusedAndClosingEndsIt)
{
    Fixture f;
    RivideWindow w(f.folder.path());
    w.speedFrame()->bar()->setValue(30); // 900 steps
    w.startDeal(seededDeal(7));
    ASSERT_TRUE(w.game().autoMoveOn());
    const int top = w.game().top(broken::kStock);
    const auto deal = w.game().savedDealOrder();
    bool tried = false;
    // Queued now and run by the event loop that turns during the glide. Deal Again would change
    // the saved deal and Reset Positions would put the dropped card back on the stock, so the
    // checks after the drag would show either.
    QTimer::singleShot(0, &w, [&] {
        tried = true;
        w.action(QStringLiteral("Deal Again"))->trigger();
        w.action(QStringLiteral("Reset Positions"))->trigger();
        w.action(QStringLiteral("AutoSolve without Pause"))->trigger();
        w.close(); // ends the glides at once
    });
    // The drop on waste 0 is followed by automatic moves that glide stock
    // cards onto the other empty waste piles.
    drag(w, top, broken::kBase);
    EXPECT_TRUE(tried) << "the commands came while a card glided";
    EXPECT_EQ(w.game().savedDealOrder(), deal);
    EXPECT_NE(w.game().pileOf(top), broken::kStock);
    // Closing cuts the glides short but not the moves: the drop is one turn, and a waste filled
    // from the stock is at least one more.
    EXPECT_GE(w.game().turns(), 2) << "the automatic moves still ran";
    EXPECT_TRUE(w.gameMenu()->isEnabled());
}

TEST(RivideWindow, CardSizeCommandsDealAnewBeforeTheFirstTurnOnly)
{
    Fixture f;
    RivideWindow w(f.folder.path());
    w.action(QStringLiteral("Decrease Card Size"))->trigger();
    // One decrease multiplies the card factor by 0.95. The column step follows as the card width
    // divided by 7.5, rounded.
    EXPECT_EQ(w.picture(1)->width(), toPixels(cardSizeFor(kStartCardFactor * 0.95).cardWidth));
    EXPECT_EQ(w.cardStepX(), static_cast<int>(std::lround(cardSizeFor(kStartCardFactor * 0.95).cardWidth / 7.5)));
    w.action(QStringLiteral("Auto Move"))->trigger();
    drag(w, w.game().top(broken::kStock), broken::kBase);
    const int width = w.picture(1)->width();
    w.action(QStringLiteral("Decrease Card Size"))->trigger();
    EXPECT_EQ(w.picture(1)->width(), width);
    EXPECT_EQ(w.game().turns(), 1);
}

TEST(RivideWindow, ClosingDuringAPauseEndsAutoSolveAndSavesTheSettings)
{
    Fixture f;
    auto w = std::make_unique<RivideWindow>(f.folder.path());
    w->speedFrame()->bar()->setValue(4);
    w->show();
    // The window closes once the first record has been replayed and the pause waits. No further
    // record may run and no end message may appear. The window object outlives its closing, so
    // game() can still be read.
    testsupport::closeDuring(
        w.get(), [&] { return w->game().turns() == 1; },
        [&] { w->action(QStringLiteral("Auto Solve with Pause"))->trigger(); }); // returns once the window closes
    EXPECT_EQ(w->game().turns(), 1);
    EXPECT_TRUE(f.dialogs.messageTexts().filter(QStringLiteral("End of AutoSolve")).isEmpty());
    TopTenTable back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    TableSettings s;
    ASSERT_TRUE(SummedScoreFile(f.folder.scoreFile()).read(back, s));
    EXPECT_EQ(s.speed, 4);
}

// Bases A, 2, 3, 4 of clubs; the stock holds the other cards with 5C at the
// bottom and 7C above it, so once every other card lies on waste 0 the last
// stock card (5) and the waste's top (7) are wanted by no foundation (2, 4,
// 6, 8): the game is stuck with one card left.
namespace {
broken::Rivide stuckWithOneLeft()
{
    std::array<int, 57> order{};
    for (int i = 1; i <= 48; ++i)
        order[static_cast<std::size_t>(i)] = i + 4;
    // Slot i first gets card i + 4, so slots 2 and 3 hold 6 and 7. Unswapped, the 6 would end on
    // top of the waste, and foundation 7 needs 3 + 3 = 6, so the game would go on.
    std::swap(order[2], order[3]);
    for (int r = 1; r <= 4; ++r)
        order[static_cast<std::size_t>(52 + r)] = r;
    broken::Rivide g;
    g.setDealOrder(order);
    return g;
}
} // namespace

TEST(RivideWindow, StuckGameAsksAndEachAnswerActs)
{
    for (const platform::MsgResult answer : {platform::MsgResult::Yes, platform::MsgResult::No,
                                             platform::MsgResult::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        Fixture f;
        RivideWindow w(f.folder.path());
        w.speedFrame()->bar()->setValue(1);
        w.action(QStringLiteral("Auto Move"))->trigger(); // off: the drops alone empty the stock
        w.startDeal(stuckWithOneLeft());
        const auto deal = w.game().savedDealOrder();
        f.dialogs.clear();
        f.dialogs.answerMessage(answer);
        // Dropping 47 of the 48 cards leaves one. Two or more in the stock never count as stuck,
        // so the question is due after the last drop. The base of waste 0 stays the target even
        // when cards cover it.
        for (int k = 0; k < 47 && f.dialogs.asked().empty(); ++k)
            drag(w, w.game().top(broken::kStock), broken::kBase);

        ASSERT_EQ(f.dialogs.asked().size(), 1u) << "asked once the 47th card left the stock";
        EXPECT_EQ(f.dialogs.asked()[0].text, QStringLiteral("No more valid moves left, another game ?"));
        EXPECT_EQ(f.dialogs.asked()[0].title, QStringLiteral("RIVIDE"));
        EXPECT_EQ(f.dialogs.asked()[0].buttons, platform::MsgButtons::YesNoCancel);
        switch (answer) {
        case platform::MsgResult::Yes: // a new deal
            EXPECT_FALSE(w.exited());
            EXPECT_EQ(w.turnCount()->text(), QStringLiteral(" NEW GAME "));
            EXPECT_EQ(w.game().pile(broken::kStock).size(), 48u);
            EXPECT_EQ(w.game().turns(), 0);
            break;
        case platform::MsgResult::No: // Exit: the file is written
            EXPECT_TRUE(w.exited());
            {
                // The braces keep these two variables inside the case: a jump to the default label
                // past their initialisation would not compile.
                TopTenTable back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
                TableSettings s;
                ASSERT_TRUE(SummedScoreFile(f.folder.scoreFile()).read(back, s));
                EXPECT_EQ(s.speed, 1) << "the speed set since start-up was saved";
            }
            break;
        default: // the same deal again, the turn display empty
            EXPECT_FALSE(w.exited());
            EXPECT_EQ(w.game().savedDealOrder(), deal);
            EXPECT_EQ(w.game().pile(broken::kStock).size(), 48u);
            EXPECT_EQ(w.game().pile(broken::kStock).front(), 5);
            EXPECT_EQ(w.game().turns(), 0);
            EXPECT_EQ(w.turnCount()->text(), QString());
            break;
        }
    }
}

namespace {

// An empty string means that no text is cut; otherwise the failed comparison prints the texts that
// are.
std::string cut(QWidget* w)
{
    return testsupport::cutTexts(w).join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST(RivideWindow, EveryTextShowsWholeAtTheSmallestAndLargestCardSizes)
{
    for (const double factor : {kMinCardFactor, kMaxCardFactor}) {
        SCOPED_TRACE(factor);
        Fixture f;
        TopTenTable table({128, 129, 133, 136, 139, 140, 145, 146, 150, 168});
        TopTenTable::Entries rows;
        rows.fill("888 WWWWWWWW");
        table.setEntries(rows);
        // The card factor reaches the window through the score file, so it is written before the
        // window is built.
        ASSERT_TRUE(SummedScoreFile(f.folder.scoreFile()).write(table, TableSettings{factor, 1, 0, 2, false}));
        RivideWindow w(f.folder.path());
        w.show();
        ASSERT_EQ(w.picture(1)->width(), toPixels(cardSizeFor(factor).cardWidth));
        w.startDeal(seededDeal(21));
        EXPECT_EQ(cut(&w), "") << "new game";
        w.action(QStringLiteral("Show Top Scores"))->trigger();
        ASSERT_TRUE(w.scoresPanel()->isVisible());
        EXPECT_EQ(cut(&w), "") << "the top scores";
        w.action(QStringLiteral("Show Top Scores"))->trigger();

        // Play the solution until a foundation wants a two-digit rank.
        const broken::Rivide copy = w.game();
        bool twoDigits = false;
        // Stops at record 2, so the game is not finished and no question comes up. Two digits come
        // early: foundation 8 wants 8 + 4 = 12 after its first card, and foundation 7 wants 12
        // once it stands at 9.
        for (int k = copy.solveLogCount(); k >= 2 && !twoDigits; --k) {
            const broken::SolveRecord& r = copy.solveLog()[static_cast<std::size_t>(k - 1)];
            drag(w, w.game().top(r.to), target(w, r.from));
            for (int n = 0; n < 4; ++n)
                twoDigits |= w.nextCard(n)->isVisible() && w.nextCard(n)->text().size() == 2;
        }
        ASSERT_TRUE(twoDigits);
        EXPECT_EQ(cut(&w), "") << "a foundation wants a two-digit rank";

        // The pause of an auto solve, then its end.
        f.dialogs.answerMessage(platform::MsgResult::Ok);
        f.dialogs.onMessage = [&](const QString&) { EXPECT_EQ(cut(&w), "") << "auto solve done"; };
        testsupport::eachPass(
            [&](int pass) {
                // The first pass finds the replay waiting with the prompt on display, and each
                // pass sends the space that lets it go on. Auto solve starts from a half-played
                // table here and must still reach its end.
                if (pass == 1) {
                    EXPECT_TRUE(w.pausing());
                    EXPECT_TRUE(w.turnCount()->text().endsWith(QStringLiteral(" : press spacebar ")));
                    EXPECT_EQ(cut(&w), "") << "auto solve waiting";
                }
                QTest::keyClick(&w, Qt::Key_Space);
            },
            [&] { w.action(QStringLiteral("Auto Solve with Pause"))->trigger(); });
        EXPECT_EQ(f.dialogs.messageTexts().filter(QStringLiteral("End of AutoSolve")).size(), 1);
    }
}
