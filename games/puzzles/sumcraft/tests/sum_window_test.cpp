/*
 * Drives the whole window through clicks and checks what a player would see, together with the
 * counts that reach "scores.sco". Most tests build a Fixture, set a known deal, play rows by box
 * number, and then compare captions, colours and visibility. Box 0 shows the target, 1 to 6 the
 * dealt numbers, 7 to 11 the row results, and 12 to 21 the operands in pairs, so row r uses boxes
 * 10 + 2r and 11 + 2r. Reading the score file after an ending, and again after New, shows whether
 * a game was counted twice.
 */
#include "games/puzzles/sumcraft/SumWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/HelpForm.h"
#include "controls/score/Score.h"
#include "controls/score/ScoreRecordFile.h"
#include "platform/colour.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QLabel>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

using testsupport::click;

namespace {

// Red marks the target or a result that reaches it, green a dealt number or a result still free to
// use, and grey a result that is used up or cannot be picked.
constexpr platform::Colour kRed = platform::rgb(128, 0, 0);
constexpr platform::Colour kGreen = platform::rgb(0, 128, 0);
constexpr platform::Colour kGrey = platform::rgb(128, 128, 128);

// Box i shows entry i - 1, so f.row(3, 0, 4) plays 14 + 20. Many expected values below rest on
// this order.
constexpr std::array<int, 6> kNumbers = {4, 7, 14, 20, 26, 31};

struct Fixture {
    // Members are built in this order and destroyed in reverse, so the environment is in place
    // before the window opens its score file and outlives the window.
    testsupport::WindowTestEnv env;
    SumWindow w;
    Fixture() { w.show(); }

    // This run's played, won, drawn and lost games in "scores.sco".
    std::array<std::int16_t, 4> counts()
    {
        std::string name = "Sumcraft";
        ScoreCounters c;
        // A new ScoreRecordFile reads the file itself, so the counts are those already written and
        // not a copy held by the score panel.
        EXPECT_EQ(ScoreRecordFile("scores.sco").LookupRecord(name, c), ScoreStatus::Ok);
        return {c.values[0], c.values[1], c.values[2], c.values[3]};
    }

    // Op index: 0 +, 1 -, 2 /, 3 *.
    void row(int a, int op, int b)
    {
        // The row number is read first because an accepted row moves the game on to the next one.
        // OK comes last, since row 1's OK box is hidden until a game is under way.
        const int k = w.game().row();
        click(w.number(a));
        click(w.number(b));
        click(w.operatorButton(op));
        click(w.equals(k));
    }
};

using Counts = std::array<std::int16_t, 4>;

} // namespace

TEST(SumWindow, StartsWithADealtPuzzleAndAnEmptyRecord)
{
    Fixture f;
    EXPECT_EQ(f.w.windowTitle(), "Sumcraft");
    EXPECT_EQ(f.w.number(0)->Caption(), QString::number(f.w.game().target()));
    EXPECT_EQ(f.w.number(0)->PicBack(), kRed);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(f.w.number(i)->Caption(), QString::number(f.w.game().value(i))) << i;
        EXPECT_EQ(f.w.number(i)->PicBack(), kGreen) << i;
    }
    for (int i = 7; i <= 11; ++i)
        EXPECT_TRUE(f.w.number(i)->isHidden()) << i;
    for (int r = 1; r <= 5; ++r)
        EXPECT_TRUE(f.w.equals(r)->isHidden()) << r;
    EXPECT_TRUE(f.w.restartButton()->isEnabled());
    EXPECT_FALSE(f.w.rearrangeButton()->isEnabled());
    EXPECT_TRUE(f.w.errorText()->isHidden());
    EXPECT_TRUE(f.w.wonLabel()->isHidden());
    EXPECT_TRUE(f.w.lostLabel()->isHidden());
    EXPECT_TRUE(f.w.scorePanel()->isHidden());
    // counts() expects the lookup to succeed, so a record of zeros must already exist before any
    // game has ended.
    EXPECT_EQ(f.counts(), (Counts{0, 0, 0, 0}));
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());
}

// A damaged "scores.sco" met at start is kept aside with its bytes, told
// once, and the game records into a fresh file.
TEST(SumWindow, DamagedScoreFileAtStartIsKeptAsideAndToldOnce)
{
    // Fixture is not used here because the damaged file and the answer to the message must both be
    // ready before the window is built.
    testsupport::WindowTestEnv env;
    const std::filesystem::path folder = env.path().toStdString();
    // A fixed seed gives the same 300 bytes on every run, so a failure can be repeated.
    std::mt19937 gen(55);
    std::string garbage(300, '\0');
    for (char& b : garbage)
        b = static_cast<char>(gen());
    ASSERT_TRUE(platform::writeAtomic(folder / "scores.sco", garbage));
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    SumWindow w;
    w.show();
    ASSERT_EQ(env.dialogs().asked().size(), 1u);
    EXPECT_EQ(env.dialogs().asked()[0].title, "Scores");
    EXPECT_TRUE(env.dialogs().asked()[0].text.contains("\"scores.sco.damaged\""))
        << env.dialogs().asked()[0].text.toStdString();
    EXPECT_EQ(platform::readBytes(folder / "scores.sco.damaged"), garbage);

    // Playing a win proves that the fresh file takes records, which the message alone would not
    // show.
    w.setDealForTests(34, kNumbers);
    click(w.number(3));
    click(w.number(4));
    click(w.operatorButton(0));
    click(w.equals(1)); // 14 + 20: a win
    std::string name = "Sumcraft";
    ScoreCounters c;
    ASSERT_EQ(ScoreRecordFile("scores.sco").LookupRecord(name, c), ScoreStatus::Ok);
    // The win raises played and won in both groups of four counters; the first group is this
    // run's.
    EXPECT_EQ(c.values, (std::array<std::int16_t, 8>{1, 1, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(platform::readBytes(folder / "scores.sco.damaged"), garbage);
    EXPECT_EQ(env.dialogs().asked().size(), 1u);
}

TEST(SumWindow, AWinningRowEndsTheGameAndIsRecordedOnce)
{
    Fixture f;
    f.w.setDealForTests(34, kNumbers);
    f.row(3, 0, 4); // 14 + 20
    ASSERT_TRUE(f.w.game().gameOver());
    EXPECT_EQ(f.w.number(7)->Caption(), "34");
    EXPECT_TRUE(f.w.number(7)->isVisible());
    // The result equals the target, so its box is red and not the green of an ordinary result.
    EXPECT_EQ(f.w.number(7)->PicBack(), kRed);
    EXPECT_TRUE(f.w.oper(6)->isVisible());
    EXPECT_TRUE(f.w.equals(1)->isHidden());
    // The spent numbers vanish and take no more clicks.
    for (int box : {3, 4}) {
        EXPECT_EQ(f.w.number(box)->Caption(), "-1") << box;
        EXPECT_FALSE(f.w.number(box)->isEnabled()) << box;
    }
    EXPECT_TRUE(f.w.wonLabel()->isVisible());
    EXPECT_FALSE(f.w.restartButton()->isEnabled());
    EXPECT_FALSE(f.w.rearrangeButton()->isEnabled()); // the target was not used
    EXPECT_EQ(f.counts(), (Counts{1, 1, 0, 0}));
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());

    // A finished game: New deals afresh and records nothing more.
    click(f.w.newButton());
    // The earlier win must not leave a pending loss behind, so the counts stay at one played and
    // one won.
    EXPECT_FALSE(f.w.game().gameOver());
    EXPECT_TRUE(f.w.wonLabel()->isHidden());
    EXPECT_EQ(f.counts(), (Counts{1, 1, 0, 0}));
}

TEST(SumWindow, AWinByClickLeavesNoOkThatCouldReopenTheGame)
{
    Fixture f;
    f.w.setDealForTests(38, kNumbers);
    f.row(0, 1, 2); // 38 - 7 leaves 31 to make, which box 6 holds
    ASSERT_EQ(f.w.game().target(), 31);
    // The target's first use turns its operand box red; the result is no number.
    EXPECT_EQ(f.w.number(12)->PicBack(), kRed);
    EXPECT_EQ(f.w.number(7)->PicBack(), kGrey);
    EXPECT_EQ(f.w.number(0)->Caption(), "31");
    EXPECT_EQ(f.w.number(0)->PicBack(), kRed);

    // Choosing the operator first brings up row 2's OK, so the test can show that a win made by a
    // pick hides it.
    click(f.w.operatorButton(0));
    ASSERT_TRUE(f.w.equals(2)->isVisible());
    click(f.w.number(6));
    ASSERT_TRUE(f.w.game().gameOver());
    EXPECT_TRUE(f.w.wonLabel()->isVisible());
    EXPECT_TRUE(f.w.equals(2)->isHidden());
    EXPECT_TRUE(f.w.rearrangeButton()->isEnabled());
    EXPECT_EQ(f.counts(), (Counts{1, 1, 0, 0}));

    // Even a click reaching the hidden OK reopens nothing.
    click(f.w.equals(2));
    // If this click marked the finished game as started again, New would add a loss to the win and
    // the counts would become 2, 1, 0, 1.
    EXPECT_FALSE(f.w.restartButton()->isEnabled());
    EXPECT_FALSE(f.w.lossPending());
    click(f.w.newButton());
    EXPECT_EQ(f.counts(), (Counts{1, 1, 0, 0}));
}

TEST(SumWindow, NewRecordsOneLossPerAbandonedGame)
{
    Fixture f;
    // The game at start counts as started.
    click(f.w.newButton());
    EXPECT_EQ(f.counts(), (Counts{1, 0, 0, 1}));
    click(f.w.newButton()); // nothing tried in that deal
    EXPECT_EQ(f.counts(), (Counts{1, 0, 0, 1}));

    // One OK click starts a game, even a refused one; New abandons it once.
    click(f.w.operatorButton(0));
    click(f.w.equals(1));
    EXPECT_EQ(f.w.errorText()->text(), "Pick two numbers first");
    click(f.w.newButton());
    EXPECT_EQ(f.counts(), (Counts{2, 0, 0, 2}));
    click(f.w.newButton());
    EXPECT_EQ(f.counts(), (Counts{2, 0, 0, 2}));

    // Restart replays the same deal and keeps the game counted as started.
    f.w.setDealForTests(300, kNumbers);
    // 4 + 7 = 11 is accepted, and its OK click starts the game. Restart gives back boxes 1 and 2
    // and hides the 11 in box 7, but the loss stays pending, so New brings the count to three.
    f.row(1, 0, 2);
    click(f.w.restartButton());
    EXPECT_EQ(f.w.number(1)->Caption(), "4");
    EXPECT_TRUE(f.w.number(1)->isEnabled());
    EXPECT_TRUE(f.w.number(7)->isHidden());
    EXPECT_EQ(f.w.game().row(), 1);
    click(f.w.newButton());
    EXPECT_EQ(f.counts(), (Counts{3, 0, 0, 3}));
}

TEST(SumWindow, FiveRowsWithoutTheTargetLoseOnce)
{
    Fixture f;
    f.w.setDealForTests(500, {1, 7, 13, 19, 25, 31});
    f.row(1, 0, 2);  // 8
    f.row(7, 0, 3);  // 21
    f.row(8, 0, 4);  // 40
    f.row(9, 0, 5);  // 65
    ASSERT_FALSE(f.w.game().gameOver());
    EXPECT_EQ(f.w.number(7)->PicBack(), kGrey); // a used result greys
    // 65 + 31 = 96 misses 500 in the last row, which ends the game and records the loss without a
    // click on New.
    f.row(10, 0, 6); // 96
    ASSERT_TRUE(f.w.game().gameOver());
    EXPECT_EQ(f.w.number(11)->Caption(), "96");
    EXPECT_TRUE(f.w.lostLabel()->isVisible());
    EXPECT_TRUE(f.w.wonLabel()->isHidden());
    EXPECT_FALSE(f.w.restartButton()->isEnabled());
    EXPECT_EQ(f.counts(), (Counts{1, 0, 0, 1}));
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());

    // The lost game takes no more picks, operators or rows.
    const int slot = f.w.game().slot();
    click(f.w.number(11));
    click(f.w.operatorButton(3));
    EXPECT_EQ(f.w.game().slot(), slot);
    EXPECT_EQ(f.w.number(11)->PicBack(), kGreen);
    // Box 21 is the second operand of row 5, since 11 + 2 * 5 = 21.
    EXPECT_EQ(f.w.number(21)->Caption(), "31");
    EXPECT_EQ(f.w.oper(5)->text(), "+");
    click(f.w.newButton());
    EXPECT_EQ(f.counts(), (Counts{1, 0, 0, 1}));
}

TEST(SumWindow, RefusalsStayShownUntilTheNextPickOrCommand)
{
    Fixture f;
    f.w.setDealForTests(300, kNumbers);
    // An operator without picks is enough to reach OK, which gives the first refusal without
    // spending any number.
    click(f.w.operatorButton(3));
    click(f.w.equals(1));
    EXPECT_TRUE(f.w.errorText()->isVisible());
    EXPECT_EQ(f.w.errorText()->text(), "Pick two numbers first");

    click(f.w.number(1));
    EXPECT_TRUE(f.w.errorText()->isHidden());
    EXPECT_EQ(f.w.number(12)->Caption(), "4");
    EXPECT_EQ(f.w.number(12)->PicBack(), kGreen);
    click(f.w.number(2));
    // Operator 1 is minus, so the row is 4 - 7 = -3.
    click(f.w.operatorButton(1));
    click(f.w.equals(1));
    EXPECT_EQ(f.w.errorText()->text(), "Negative result");
    click(f.w.equals(1)); // OK never hides it
    EXPECT_TRUE(f.w.errorText()->isVisible());
    click(f.w.operatorButton(2));
    EXPECT_TRUE(f.w.errorText()->isHidden());

    // The same box in both slots; the longest refusal a player can meet fits.
    click(f.w.number(3));
    click(f.w.number(3));
    // The operator is still / from the click above. 14 / 14 would divide evenly, so the refusal
    // comes from using one box twice.
    click(f.w.equals(1));
    EXPECT_EQ(f.w.errorText()->text(), "Pick two different numbers");
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());
}

TEST(SumWindow, RearrangeShowsTheBackwardGameAsOneForwardSum)
{
    Fixture f;
    f.w.setDealForTests(41, kNumbers);
    f.row(0, 1, 3); // 41 - 14 leaves 27
    EXPECT_EQ(f.w.number(0)->Caption(), "27");
    // The first row made 27 the new target, so 20 + 7 wins although the deal asked for 41.
    f.row(4, 0, 2); // 20 + 7 = 27 wins
    ASSERT_TRUE(f.w.game().gameOver());
    ASSERT_TRUE(f.w.rearrangeButton()->isEnabled());

    click(f.w.rearrangeButton());
    EXPECT_FALSE(f.w.rearrangeButton()->isEnabled());
    // 20 + 7 = 27, then 14 + 27 = 41.
    EXPECT_EQ(f.w.number(12)->Caption(), "20");
    EXPECT_EQ(f.w.number(13)->Caption(), "7");
    EXPECT_EQ(f.w.oper(1)->text(), "+");
    // This caption keeps the space in front of the number, while the final 41 in box 8 has none,
    // so the two texts are compared exactly.
    EXPECT_EQ(f.w.number(7)->Caption(), " 27");
    EXPECT_EQ(f.w.number(14)->Caption(), "14");
    EXPECT_EQ(f.w.number(14)->PicBack(), kGreen);
    EXPECT_EQ(f.w.number(15)->Caption(), "27");
    // 27 is grey because it comes from the row above, while the dealt 14 beside it is green.
    EXPECT_EQ(f.w.number(15)->PicBack(), kGrey);
    EXPECT_EQ(f.w.oper(2)->text(), "+");
    EXPECT_EQ(f.w.number(8)->Caption(), "41");
    EXPECT_EQ(f.w.number(8)->PicBack(), kRed);
    // The target box goes back from the working target 27 to the dealt 41, which the last forward
    // row now reaches.
    EXPECT_EQ(f.w.number(0)->Caption(), "41");
    EXPECT_EQ(f.w.number(16)->Caption(), "");
    EXPECT_EQ(f.w.oper(3)->text(), "");
    // Rearranging only changes the display, so the win is still counted once.
    EXPECT_EQ(f.counts(), (Counts{1, 1, 0, 0}));
}

TEST(SumWindow, ScoreHelpAndAbout)
{
    Fixture f;
    // Abandoning the starting game gives the panel something other than zeros to show: one played
    // and one lost.
    click(f.w.newButton());
    click(f.w.scoreButton());
    ASSERT_TRUE(f.w.scorePanel()->isVisible());
    EXPECT_EQ(f.w.scorePanel()->thisGameLabel()->text(), "This game:   1,  0,  0,  1");
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());
    // The panel covers no part of a button beside it.
    const QRect panel = f.w.scorePanel()->geometry();
    std::vector<Cellpane*> beside = {f.w.restartButton(), f.w.newButton(), f.w.rearrangeButton(), f.w.scoreButton(),
                                     f.w.helpButton(),    f.w.aboutButton(), f.w.exitButton()};
    for (int i = 0; i < 4; ++i)
        beside.push_back(f.w.operatorButton(i));
    for (Cellpane* b : beside) {
        // A button's own position is relative to its parent, so its corner is mapped to the window
        // before it is compared with the panel's rectangle.
        const QRect at(b->mapTo(&f.w, QPoint(0, 0)), b->size());
        EXPECT_FALSE(panel.intersects(at)) << b->objectName().toStdString();
        EXPECT_TRUE(f.w.rect().contains(at)) << b->objectName().toStdString();
    }

    click(f.w.helpButton());
    ASSERT_NE(f.w.helpForm(), nullptr);
    EXPECT_TRUE(f.w.helpForm()->isVisible());
    EXPECT_TRUE(f.w.helpForm()->isModal());
    EXPECT_EQ(f.w.helpForm()->Tag(), f.env.path() + "/Sumcraft.htm");
    f.w.helpForm()->close();

    // The click is passed in as a function, so the helper runs it itself and can read the caption
    // while the box is open.
    const QString caption = testsupport::captionOfModal(QString::fromLatin1(SumWindow::kAboutObjectName),
                                                        [&] { click(f.w.aboutButton()); });
    EXPECT_EQ(caption, "About Sumcraft");
}
