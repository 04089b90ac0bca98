/*
 * Plays the nim window as a user would, with mouse moves, clicks and menu actions, and reads back
 * the widgets, the position, the recorded sounds and the score file. Each test gets its own window
 * from the fixture. Most then fix the piles through the sizing mode, so that the computer's reply
 * can be worked out in advance, and compare the board and counters after it. Slots of labels and
 * bars count from 0, while piles count from 1.
 */
#include "games/versus/nim/NimWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/HelpForm.h"
#include "controls/score/Score.h"
#include "controls/score/ScoreRecordFile.h"
#include "games/common/GameWindowServices.h"
#include "games/common/tests/texts_whole.h"
#include "platform/sound.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::click;
using testsupport::hover;

// Members are destroyed in reverse order, so the window goes before the sound recorder and the
// test environment it runs in.
class NimWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here skips the test body, but TearDown still runs; resetting the empty window
        // pointer does no harm.
        ASSERT_TRUE(env_.isValid());
        // The recorder is installed before the window is built, so sounds from the constructor
        // would reach it too.
        platform::setSoundPlayer(&sounds_);
        window_ = std::make_unique<NimWindow>();
        window_->show();
    }

    void TearDown() override
    {
        // The window goes first, while the recorder is still installed. The pointer is then
        // cleared because the recorder is a member of this fixture and would otherwise be left
        // dangling.
        window_.reset();
        platform::setSoundPlayer(nullptr);
    }

    NimWindow& w() { return *window_; }

    // Takes a slot from 0 and reads the label, not the position, so it also works in sizing mode.
    // Padding as in " 0" is dropped, and text that is no number gives 0.
    int sizeShown(int slot) const { return window_->sizeLabel(slot)->text().trimmed().toInt(); }

    // Sets the piles through the sizing mode and starts the game.
    void setPiles(const std::vector<int>& sizes)
    {
        // The size command is ignored once a game has ended, so a test must click for a new game
        // before it calls this again.
        w().sizeAction()->trigger();
        ASSERT_TRUE(w().sizing());
        // Goes through all nine slots, so those past the end of the list are brought down to 0 and
        // leave no pile behind.
        for (int slot = 0; slot < 9; ++slot) {
            const int want = slot < static_cast<int>(sizes.size()) ? sizes[static_cast<std::size_t>(slot)] : 0;
            // One click changes the size by one, left up and right down: from 5 to 3 takes two
            // right clicks. At most 16 are needed, and the guard ends the loop if the label stops
            // responding.
            for (int guard = 0; sizeShown(slot) != want && guard < 40; ++guard)
                click(w().sizeLabel(slot), sizeShown(slot) > want ? Qt::RightButton : Qt::LeftButton);
            ASSERT_EQ(sizeShown(slot), want) << slot;
        }
        click(w().newGameButton());
        // Fewer than two piles keeps the window in sizing mode and fails here. An assertion in a
        // helper leaves only the helper, so the calling test still goes on.
        ASSERT_FALSE(w().sizing());
    }

    // Copies the sizes of the piles in play, empty ones included; index 0 of the position is not a
    // pile.
    std::vector<int> sizes() const
    {
        const auto& p = window_->position();
        return {p.sizes.begin() + 1, p.sizes.begin() + 1 + p.pileCount};
    }

    // Opens the file anew on each call, so it sees what has really been written. In these tests
    // values[0] counts games, values[1] the player's wins and values[3] the losses. A failed
    // lookup is reported, and the default counters are returned.
    ScoreCounters counters()
    {
        std::string name = "nim";
        ScoreCounters c;
        EXPECT_EQ(ScoreRecordFile("scores.sco").LookupRecord(name, c), ScoreStatus::Ok);
        return c;
    }

    // Every pile shows as many disks as its size, and its size label agrees.
    void expectBoardMatchesPosition()
    {
        for (int d = 1; d <= w().position().pileCount; ++d) {
            const int size = w().position().sizes[static_cast<std::size_t>(d)];
            const auto disks = w().pileDisks(d);
            EXPECT_EQ(static_cast<int>(disks.size()), size) << "pile " << d;
            for (QLabel* disk : disks)
                EXPECT_TRUE(disk->isVisible()) << "pile " << d;
            EXPECT_EQ(w().sizeLabel(d - 1)->isVisible(), size > 0) << "pile " << d;
            // An emptied pile hides its label, and the text left in it does not matter.
            if (size > 0) {
                EXPECT_EQ(sizeShown(d - 1), size) << "pile " << d;
            }
        }
    }

    testsupport::WindowTestEnv env_;
    platform::RecordingSoundPlayer sounds_;
    std::unique_ptr<NimWindow> window_;
};

} // namespace

TEST_F(NimWindowTest, StartUpDrawsThreePilesOf3To16)
{
    EXPECT_EQ(w().windowTitle(), "NIM");
    EXPECT_EQ(w().position().pileCount, 3);
    for (int s : sizes()) {
        EXPECT_GE(s, 3);
        EXPECT_LE(s, 16);
    }
    expectBoardMatchesPosition();
    // Slots are 600 twips apart, so three free slots on the left move the first pile by 1800
    // twips, or 120 pixels.
    EXPECT_EQ(w().templateLeft(), w().origin() + 3 * 600) << "three piles are centred";
    EXPECT_EQ(w().newGameButton()->Caption(), "New game");
    EXPECT_FALSE(w().soundAction()->isChecked());
    EXPECT_FALSE(w().panels().scorePanel()->isVisible());
    // The lookup inside counters() must succeed as well, so a record has to exist before any game
    // is finished.
    EXPECT_EQ(counters().values[0], 0) << "the record is added at start-up";
}

TEST_F(NimWindowTest, HoverRaisesTheDiskAndThoseAboveIt)
{
    setPiles({5, 4, 0});
    const auto pile1 = w().pileDisks(1);
    hover(pile1[1]);
    EXPECT_FALSE(w().diskRaised(pile1[1])) << "the first move after a new game is ignored";
    hover(pile1[1]);
    // Disks are listed bottom first, so hovering index 1 of 5 raises indexes 1 to 4, the four
    // disks a release would take.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w().diskRaised(pile1[static_cast<std::size_t>(i)]), i >= 1) << i;
    EXPECT_TRUE(w().pickedLabel(0)->isVisible());
    EXPECT_EQ(w().pickedLabel(0)->text(), "4");

    hover(pile1[3]);
    EXPECT_FALSE(w().diskRaised(pile1[1]));
    EXPECT_TRUE(w().diskRaised(pile1[3]));
    EXPECT_EQ(w().pickedLabel(0)->text(), "2");

    const auto pile2 = w().pileDisks(2);
    // Entering another pile must lower the first one and hide its count, so that one selection is
    // shown at a time.
    hover(pile2[0]);
    for (QLabel* d : pile1)
        EXPECT_FALSE(w().diskRaised(d));
    EXPECT_FALSE(w().pickedLabel(0)->isVisible());
    EXPECT_EQ(w().pickedLabel(1)->text(), "4");

    // The bare board counts as leaving the piles and clears the selection.
    hover(w().centralWidget());
    for (QLabel* d : pile2)
        EXPECT_FALSE(w().diskRaised(d));
    EXPECT_FALSE(w().pickedLabel(1)->isVisible());
}

TEST_F(NimWindowTest, TakingTheBottomDiskTakesThePileAndTheComputerAnswers)
{
    setPiles({5, 6, 7});
    click(w().pileDisks(1).front());
    // 0, 6, 7: the computer evens the last bit from pile 3.
    EXPECT_EQ(sizes(), (std::vector<int>{0, 6, 6}));
    expectBoardMatchesPosition();
    EXPECT_FALSE(w().sizeLabel(0)->isVisible());
    EXPECT_TRUE(w().computerHand()->isVisible());
    // The hand lines up with the left edge of the pile the computer took from.
    EXPECT_EQ(w().computerHand()->x(), w().pileDisks(3).front()->x());
    EXPECT_TRUE(w().computerLabel()->isVisible());
    EXPECT_EQ(w().computerLabel()->text(), "1 disks removed by computer");
    EXPECT_FALSE(w().gameOver());

    // A new game in the middle of one records nothing.
    click(w().newGameButton());
    EXPECT_EQ(w().newGameButton()->Caption(), "NEW GAME");
    EXPECT_FALSE(w().computerHand()->isVisible());
    EXPECT_EQ(counters().values[0], 0);
    expectBoardMatchesPosition();
}

TEST_F(NimWindowTest, LeavingOneDiskWinsAndIsRecorded)
{
    // Sound is off at start-up, so it must be switched on for the end sound to be recorded.
    w().soundAction()->trigger();
    setPiles({1, 3});
    // The bottom disk takes all three disks of pile 2 and leaves one, which the computer must
    // take.
    click(w().pileDisks(2).front());
    EXPECT_TRUE(w().gameOver());
    EXPECT_EQ(w().newGameButton()->Caption(), " COMPUTER WILL TAKE THE LAST DISK - YOU HAVE WON ");
    EXPECT_TRUE(sounds_.played().contains(QDir::currentPath() + "/clap1.wav"));
    const auto c = counters();
    EXPECT_EQ(c.values[0], 1);
    EXPECT_EQ(c.values[1], 1);
    EXPECT_EQ(c.values[3], 0);

    // After the end, disks, Hint and Size do nothing until New game.
    const auto before = sizes();
    // One disk is still on the board, so this click lands on a real disk and shows that the ended
    // game ignores it.
    click(w().pileDisks(1).front());
    w().hintAction()->trigger();
    w().sizeAction()->trigger();
    EXPECT_EQ(sizes(), before);
    EXPECT_FALSE(w().sizing());
    EXPECT_EQ(counters().values[0], 1);

    click(w().newGameButton());
    EXPECT_FALSE(w().gameOver());
    EXPECT_EQ(w().newGameButton()->Caption(), "NEW GAME");
    EXPECT_EQ(w().position().pileCount, 2) << "a new game keeps the number of piles";
    for (int s : sizes()) {
        EXPECT_GE(s, 3);
        EXPECT_LE(s, 16);
    }
    expectBoardMatchesPosition();
}

TEST_F(NimWindowTest, MessageLineCaptionsAreCentredAtOnce)
{
    w().sizeAction()->trigger();
    ASSERT_EQ(w().newGameButton()->Caption(), "CLICK HERE WHEN FINISHED SIZES");
    EXPECT_LE(testsupport::captionOffCentre(w().newGameButton()), 1);

    // The sizes are still the drawn ones, three piles of at least 3, so the button is accepted and
    // starts a game.
    click(w().newGameButton());
    ASSERT_EQ(w().newGameButton()->Caption(), "NEW GAME");
    EXPECT_LE(testsupport::captionOffCentre(w().newGameButton()), 1);

    setPiles({1, 3});
    click(w().pileDisks(2).front());
    ASSERT_EQ(w().newGameButton()->Caption(), " COMPUTER WILL TAKE THE LAST DISK - YOU HAVE WON ");
    EXPECT_LE(testsupport::captionOffCentre(w().newGameButton()), 1);
}

TEST_F(NimWindowTest, ComputerLeavingOneDiskLosesTheGame)
{
    w().soundAction()->trigger();
    setPiles({1, 2});
    // This leaves {0, 2}; the computer takes one of the two, and the player is left with the last
    // disk.
    click(w().pileDisks(1).front());
    EXPECT_EQ(sizes(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(w().gameOver());
    EXPECT_EQ(w().newGameButton()->Caption(), " YOU WILL TAKE THE LAST DISK - COMPUTER HAS WON ");
    // A reply that ends the game shows no hand, unlike a reply in the middle of one.
    EXPECT_FALSE(w().computerHand()->isVisible());
    EXPECT_TRUE(sounds_.played().contains(QDir::currentPath() + "/lost.wav"));
    const auto c = counters();
    EXPECT_EQ(c.values[0], 1);
    EXPECT_EQ(c.values[3], 1);
}

TEST_F(NimWindowTest, SizingModeLimitsAndRefusesFewerThanTwoPiles)
{
    w().sizeAction()->trigger();
    EXPECT_EQ(w().newGameButton()->Caption(), "CLICK HERE WHEN FINISHED SIZES");
    // All nine slots are in use while sizing, so the row starts at the origin and is not centred.
    EXPECT_EQ(w().templateLeft(), w().origin());
    for (QLabel* d : w().pileDisks(1))
        EXPECT_FALSE(d->isVisible());
    for (int slot = 0; slot < 9; ++slot)
        EXPECT_TRUE(w().sizeLabel(slot)->isVisible()) << slot;

    // The fourth slot starts at 0 because start-up draws three piles.
    QLabel* label = w().sizeLabel(3);
    EXPECT_EQ(sizeShown(3), 0);
    click(label, Qt::RightButton);
    EXPECT_EQ(sizeShown(3), 0) << "0 does not go lower";
    // Twenty clicks are four more than the limit, so the last ones must change nothing.
    for (int i = 0; i < 20; ++i)
        click(label);
    EXPECT_EQ(sizeShown(3), 16) << "16 does not go higher";
    EXPECT_TRUE(w().sizeBar(3)->isVisible());
    // The bar grows 8 pixels for each disk, 128 at the limit.
    EXPECT_EQ(w().sizeBar(3)->height(), 16 * 8);

    // Empties all slots but the fourth, leaving a single pile, one too few to start a game.
    for (int slot = 0; slot < 9; ++slot)
        while (slot != 3 && sizeShown(slot) > 0)
            click(w().sizeLabel(slot), Qt::RightButton);
    EXPECT_FALSE(w().sizeBar(0)->isVisible());
    click(w().newGameButton());
    EXPECT_EQ(env_.dialogs().messageTexts(), QStringList{"Must have at least two piles remaining"});
    EXPECT_TRUE(w().sizing());

    // One left click gives the sixth slot a single disk. With two piles the game starts, and slots
    // 3 and 5 become piles 1 and 2.
    click(w().sizeLabel(5));
    click(w().newGameButton());
    EXPECT_FALSE(w().sizing());
    EXPECT_EQ(sizes(), (std::vector<int>{16, 1}));
}

TEST_F(NimWindowTest, SizesWithAGapGiveTheRemainingPilesCentred)
{
    setPiles({4, 0, 7});
    EXPECT_EQ(w().position().pileCount, 2);
    EXPECT_EQ(sizes(), (std::vector<int>{4, 7}));
    EXPECT_EQ(w().templateLeft(), w().origin() + 3 * 600) << "two piles centre like three";
    expectBoardMatchesPosition();
    // The 7 has moved down to slot 1 to close the gap, so slot 2 holds no pile any more.
    EXPECT_EQ(w().sizeLabel(2)->text(), " 0");
}

TEST_F(NimWindowTest, HintOnADecidedPositionOnlyShowsTheOutcome)
{
    setPiles({1, 1});
    w().hintAction()->trigger();
    EXPECT_EQ(w().newGameButton()->Caption(), "YOU WILL WIN WITH ANY MOVE, CLICK FOR NEW GAME");
    EXPECT_FALSE(w().gameOver()) << "the game goes on";
    EXPECT_EQ(counters().values[0], 0) << "nothing is recorded yet";

    // Taking one of two singles leaves the last disk to the computer, so the hint comes true and
    // the game ends at once.
    click(w().pileDisks(2).front());
    EXPECT_TRUE(w().gameOver());
    const auto c = counters();
    EXPECT_EQ(c.values[0], 1) << "the game is recorded once, when it ends";
    EXPECT_EQ(c.values[1], 1);
}

TEST_F(NimWindowTest, HintSuggestsAMoveWithoutPlayingIt)
{
    setPiles({2, 1});
    w().hintAction()->trigger();
    EXPECT_EQ(sizes(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(w().pickedLabel(0)->isVisible());
    EXPECT_EQ(w().pickedLabel(0)->text(), "2");
    EXPECT_EQ(w().newGameButton()->Caption(), "YOU WILL WIN WITH THIS MOVE");
    EXPECT_FALSE(w().gameOver());
    EXPECT_EQ(counters().values[0], 0);

    click(w().pileDisks(1).front());
    EXPECT_FALSE(w().pickedLabel(0)->isVisible()) << "the next take hides the suggestion";
    EXPECT_TRUE(w().gameOver());
}

TEST_F(NimWindowTest, SoundsPlayOnlyWhenSwitchedOn)
{
    setPiles({5, 6, 7});
    const auto pile = w().pileDisks(2);
    // The first move after a new game is ignored, so a second hover is needed to raise anything
    // and reach the slide sound.
    hover(pile[0]);
    hover(pile[3]);
    click(pile[3]);
    EXPECT_TRUE(sounds_.played().isEmpty()) << "sound is off at start-up";

    w().soundAction()->trigger();
    EXPECT_TRUE(w().soundAction()->isChecked());
    // Pile 2 has lost disks, so its list is fetched again. From {5, 3, 7} the computer takes one
    // from pile 3, which leaves three disks here to point at.
    const auto next = w().pileDisks(2);
    hover(next[0]);
    hover(next[1]);
    click(next[1]);
    const QString folder = QDir::currentPath() + "/";
    EXPECT_TRUE(sounds_.played().contains(folder + "slide.wav"));
    EXPECT_TRUE(sounds_.played().contains(folder + "click.wav"));

    // Clears the sounds of the moves above, so the check below sees those of the two commands
    // alone.
    sounds_.clear();
    w().hintAction()->trigger();
    w().sizeAction()->trigger();
    EXPECT_TRUE(sounds_.played().isEmpty()) << "Hint and Size play nothing";
}

TEST_F(NimWindowTest, FullGameAgainstTheComputerIsRecorded)
{
    int moves = 0;
    // Takes the top disk of the first pile that has one. Three piles hold at most 48 disks and
    // each round removes at least one, so 200 is a limit that a working game does not reach.
    while (!w().gameOver() && moves < 200) {
        bool took = false;
        for (int d = 1; d <= w().position().pileCount && !took; ++d) {
            const auto disks = w().pileDisks(d);
            if (!disks.empty()) {
                click(disks.back());
                took = true;
            }
        }
        ASSERT_TRUE(took);
        ++moves;
        if (!w().gameOver()) {
            expectBoardMatchesPosition();
        }
    }
    ASSERT_TRUE(w().gameOver());
    const QString message = w().newGameButton()->Caption();
    // The piles are drawn at random, so either side may win; the message decides which counter
    // must have gone up.
    const bool won = message.contains("YOU HAVE WON");
    EXPECT_TRUE(won || message.contains("COMPUTER HAS WON")) << message.toStdString();
    const auto c = counters();
    EXPECT_EQ(c.values[0], 1);
    EXPECT_EQ(c.values[1], won ? 1 : 0);
    EXPECT_EQ(c.values[3], won ? 0 : 1);
}

// The longest texts show whole: the computer's note beside the last of nine
// piles, the sizing mode with every pile at 16, the end and hint messages,
// and the score panel, which stays inside the window.
TEST_F(NimWindowTest, TextsShowWhole)
{
    gamewindow_test::expectTextsWhole(&w(), "at start-up");

    setPiles({1, 1, 1, 1, 1, 1, 1, 1, 16});
    // Seven singles and the 16 remain. The computer must leave an odd number of singles, so it
    // takes the whole ninth pile, which gives the longest note at the last position.
    click(w().pileDisks(1).front());
    ASSERT_EQ(w().computerLabel()->text(), "16 disks removed by computer");
    ASSERT_TRUE(w().computerLabel()->isVisible());
    // Pile 9 stands eight steps of 600 twips from pile 1; dividing by 15 turns twips into pixels.
    EXPECT_EQ(w().computerHand()->x(), (w().templateLeft() + 8 * 600) / 15) << "the hand stands under pile 9";
    gamewindow_test::expectTextsWhole(&w(), "after the computer took from the ninth pile");

    w().hintAction()->trigger();
    ASSERT_EQ(w().newGameButton()->Caption(), "COMPUTER WILL WIN WITH ANY MOVE, CLICK FOR NEW GAME");
    gamewindow_test::expectTextsWhole(&w(), "with a decided hint");

    // Seven singles are left, and each click removes one with one more for the reply, so the third
    // reply leaves the last disk to the player. Piles already emptied by the computer are skipped.
    for (int d = 2; d <= 9 && !w().gameOver(); ++d)
        if (!w().pileDisks(d).empty())
            click(w().pileDisks(d).front());
    ASSERT_TRUE(w().gameOver());
    ASSERT_TRUE(w().newGameButton()->Caption().contains("COMPUTER HAS WON"));
    gamewindow_test::expectTextsWhole(&w(), qPrintable(w().newGameButton()->Caption()));

    // The sizing mode cannot be entered after an end, so a new game has to come first.
    click(w().newGameButton());
    setPiles({1, 3});
    click(w().pileDisks(2).front());
    ASSERT_EQ(w().newGameButton()->Caption(), " COMPUTER WILL TAKE THE LAST DISK - YOU HAVE WON ");
    gamewindow_test::expectTextsWhole(&w(), "when the player has won");

    click(w().newGameButton());
    w().sizeAction()->trigger();
    for (int slot = 0; slot < 9; ++slot)
        for (int i = 0; i < 16; ++i)
            click(w().sizeLabel(slot));
    ASSERT_EQ(sizeShown(8), 16);
    gamewindow_test::expectTextsWhole(&w(), "sizing every pile to 16");

    click(w().newGameButton());
    w().scoreAction()->trigger();
    ASSERT_TRUE(w().panels().scorePanel()->isVisible());
    // The panel's position is relative to its parent, so it is mapped to the window before the two
    // rectangles are compared.
    const QRect panel(w().panels().scorePanel()->mapTo(&w(), QPoint(0, 0)), w().panels().scorePanel()->size());
    EXPECT_TRUE(w().rect().contains(panel)) << "the panel stands inside the window";
    gamewindow_test::expectTextsWhole(&w(), "with the score panel shown", w().panels().scorePanel());
}

TEST_F(NimWindowTest, ScoreHelpAndAbout)
{
    w().scoreAction()->trigger();
    EXPECT_TRUE(w().panels().scorePanel()->isVisible());

    w().helpAction()->trigger();
    ASSERT_NE(w().panels().helpForm(), nullptr);
    EXPECT_TRUE(w().panels().helpForm()->isVisible());
    EXPECT_EQ(w().panels().helpForm()->windowTitle(), "Nim Help");
    EXPECT_EQ(w().panels().helpForm()->Tag(), env_.path() + "/nim.htm");

    // The trigger is passed as a callback because the about box is modal and its caption has to be
    // read while it is open.
    EXPECT_EQ(testsupport::captionOfModal(NimWindow::kAboutObjectName, [&] { w().aboutAction()->trigger(); }),
              "About NIM");
}

TEST_F(NimWindowTest, ExitPlaysThanksAndEndsEvenWithAnotherWindowOfTheSameCaption)
{
    w().soundAction()->trigger();
    QWidget twin;
    // The second window has the same caption as the game, and exit is expected to close it
    // together with the help window and the game.
    twin.setWindowTitle("NIM");
    twin.show();
    w().helpAction()->trigger();
    w().exitAction()->trigger();
    EXPECT_FALSE(twin.isVisible());
    EXPECT_FALSE(w().panels().helpForm()->isVisible());
    EXPECT_FALSE(w().isVisible());
    // The window is hidden by now but still owned by the fixture, and the farewell must be the
    // last sound played.
    EXPECT_EQ(sounds_.played().last(), QDir::currentPath() + "/thanks.wav");
}
