/*
 * Drives the real window with mouse events and checks both what it shows and what its PegGame
 * holds. The fixture fixes the random state and builds a fresh window for each test; the helpers
 * turn hole numbers into board pixels, drag pegs there and press OK. Expected codes are read from
 * the game instead of being written down, so the tests depend on the rules and not on one
 * particular draw.
 */
#include "games/versus/codepeg/CodepegWindow.h"

#include "controls/common/HelpForm.h"
#include "games/versus/codepeg/Frame.h"
#include "games/common/tests/texts_whole.h"
#include "platform/random.h"
#include "platform/units.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using codepeg::kEmpty;
using codepeg::ScoreOutcome;

// Side of a peg in pixels. The mouse helpers work in pixels, while the window's layout constants
// are in twips.
constexpr int kPegPx = CodepegWindow::kPeg / platform::kTwipsPerPixel;

class CodepegWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env_.isValid());
        // Set before the window is built, because a PegGame shuffles and draws its code in its
        // constructor. The empty reseed function keeps the clock from replacing this state.
        platform::rng().setState(0x2468AC);
        window_ = std::make_unique<CodepegWindow>([](platform::Random&) {});
        window_->show();
    }

    // Destroys the window while the test environment it runs in still exists.
    void TearDown() override { window_.reset(); }

    CodepegWindow& w() { return *window_; }
    const codepeg::PegGame& game() { return window_->game(); }

    // Presses the left button on `source` at `grab` (its own pixels) and
    // lets go at `at` (board pixels): the release goes to the pressed
    // control, as a drag's does.
    void drag(QWidget* source, QPoint at, QPoint grab = {kPegPx / 2, kPegPx / 2})
    {
        QTest::mousePress(source, Qt::LeftButton, {}, grab);
        // Mouse events carry coordinates local to the widget that receives them, so the board
        // point is shifted by the peg's position. The result may lie far outside the peg, or be
        // negative.
        const QPoint inside = at - source->pos();
        // Built by hand to state that no button changed during the move while the left one is
        // held.
        QMouseEvent move(QEvent::MouseMove, QPointF(inside), source->mapToGlobal(QPointF(inside)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(source, &move);
        QTest::mouseRelease(source, Qt::LeftButton, {}, inside);
    }

    // The middle of hole h of the current row, in board pixels.
    QPoint holeCentre(int k, int row = -1)
    {
        if (row < 0)
            row = game().currentRow();
        // For hole 1 of row 0 this gives x = (1860 + 360) / 15 + 12 = 160 and y = 1920 / 15 + 12 =
        // 140.
        return {(CodepegWindow::kFirstHoleLeft + CodepegWindow::kPeg * k) / 15 + kPegPx / 2,
                (CodepegWindow::kFirstHoleTop + CodepegWindow::kPeg * row) / 15 + kPegPx / 2};
    }

    void dropColour(int colour, int k) { drag(w().palettePeg(colour), holeCentre(k)); }

    // Needs one distinct colour for each position: the game refuses a repeated colour, and the row
    // would then stay incomplete when OK is clicked.
    void playRow(const std::vector<int>& colours)
    {
        for (size_t k = 0; k < colours.size(); ++k)
            dropColour(colours[k], static_cast<int>(k));
        QTest::mouseClick(w().okButton(), Qt::LeftButton);
    }

    // Lists the colours in play that the code does not use, in palette order. With 6 colours and 4
    // positions there are two; with equal counts the list is empty.
    std::vector<int> outsideCode()
    {
        const std::vector<int> code = game().code();
        std::vector<int> out;
        for (int k = 0; k < game().colourCount(); ++k) {
            const int c = game().paletteOrder()[static_cast<size_t>(k)];
            if (std::find(code.begin(), code.end(), c) == code.end())
                out.push_back(c);
        }
        return out;
    }

    testsupport::WindowTestEnv env_;
    std::unique_ptr<CodepegWindow> window_;
};

TEST_F(CodepegWindowTest, StartUp)
{
    EXPECT_EQ(w().windowTitle(), "Codepeg v1.0");
    EXPECT_EQ(w().board()->size(), QSize(525, 442));
    EXPECT_EQ(w().colourButton()->text(), "6");
    EXPECT_EQ(w().positionButton()->text(), "4");
    int shown = 0;
    // Counts over all 16 pegs, so a peg left visible outside the colours in play would show up as
    // a seventh.
    for (int c = 0; c < 16; ++c)
        shown += w().palettePeg(c)->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 6);
    for (int k = 0; k < 6; ++k) {
        // palettePeg is indexed by colour, not by place, so the peg at place k is found through
        // the palette order.
        QLabel* peg = w().palettePeg(game().paletteOrder()[static_cast<size_t>(k)]);
        EXPECT_TRUE(peg->isVisible());
        EXPECT_EQ(peg->pos(), QPoint(124 + 24 * k, 38));
    }
    // An assertion, since the loop below would otherwise ask for holes that do not exist.
    ASSERT_EQ(w().holeWidgets(), 4);
    for (int h = 0; h < 4; ++h) {
        EXPECT_EQ(w().holeShows(h), kEmpty);
        EXPECT_EQ(w().hole(h)->pos(), QPoint(124 + 24 * h, 128));
    }
    EXPECT_FALSE(w().okButton()->isVisible());
    EXPECT_FALSE(w().wonButton()->isVisible());
    EXPECT_FALSE(w().failButton()->isVisible());
    for (int r = 0; r < 10; ++r)
        EXPECT_FALSE(w().colourCountLabel(r)->isVisible());
    for (int k = 0; k < 8; ++k)
        EXPECT_FALSE(w().answerHole(k)->isVisible());
    EXPECT_EQ(w().frame(4)->geometry(), QRect(2, 114, 103, 263));
    gamewindow_test::expectTextsWhole(&w(), "start");
}

TEST_F(CodepegWindowTest, PaletteDropFillsAHoleAndHidesTheSettings)
{
    // The third palette colour goes into the second hole, so confusing a place with a colour or a
    // hole number would be noticed.
    const int colour = game().paletteOrder()[2];
    dropColour(colour, 1);
    EXPECT_EQ(game().hole(1), colour);
    EXPECT_EQ(w().holeShows(1), colour);
    EXPECT_FALSE(w().dragPicture()->isVisible());
    EXPECT_FALSE(w().colourButton()->isVisible());
    EXPECT_FALSE(w().positionsLabel()->isVisible());
    EXPECT_TRUE(w().okButton()->isVisible());
    // OK stands 540 twips right of the last hole.
    EXPECT_EQ(w().okButton()->pos(), QPoint((1860 + 3 * 360 + 540) / 15, 128));
}

// A drop point on the border line of a hole misses it, one a pixel inside
// hits; a peg released on the palette changes nothing.
TEST_F(CodepegWindowTest, DropsHitOnlyInsideAHole)
{
    QLabel* peg = w().palettePeg(game().paletteOrder()[0]);
    // x = 124 is 1860 twips, exactly the left line of hole 0, and y = 130 is inside the row.
    // Grabbing at (0, 0) keeps the peg's corner and the pointer on the same point.
    drag(peg, QPoint(124, 130), QPoint(0, 0));
    EXPECT_EQ(game().hole(0), kEmpty);
    // A drop that counted as a placement would have hidden this button, even if its colour had
    // been refused.
    EXPECT_TRUE(w().colourButton()->isVisible());
    drag(peg, QPoint(148, 130), QPoint(0, 0)); // between holes 0 and 1
    EXPECT_EQ(game().hole(0), kEmpty);
    EXPECT_EQ(game().hole(1), kEmpty);
    drag(peg, peg->pos() + QPoint(5, 5));
    EXPECT_TRUE(w().colourButton()->isVisible());
    // One pixel further right is 1875 twips, the first whole pixel inside hole 0.
    drag(peg, QPoint(125, 130), QPoint(0, 0));
    EXPECT_EQ(game().hole(0), game().paletteOrder()[0]);
}

TEST_F(CodepegWindowTest, DraggingPegsOfTheRowAndEarlierRows)
{
    // Four active colours, then one the code lacks: the row ends as e, a,
    // c, d and so never wins.
    const std::vector<int> outside = outsideCode();
    ASSERT_FALSE(outside.empty());
    std::vector<int> order;
    // Skipping the one outside colour leaves five of the six in play, enough to collect four.
    for (int k = 0; k < game().colourCount() && order.size() < 4; ++k)
        if (game().paletteOrder()[static_cast<size_t>(k)] != outside[0])
            order.push_back(game().paletteOrder()[static_cast<size_t>(k)]);
    order.push_back(outside[0]);
    const int a = order[0], b = order[1], c = order[2], d = order[3];
    for (int k = 0; k < 4; ++k)
        dropColour(order[static_cast<size_t>(k)], k);
    // Onto another filled hole: overwrites it, the source empties.
    drag(w().hole(0), holeCentre(1));
    EXPECT_EQ(game().hole(0), kEmpty);
    EXPECT_EQ(game().hole(1), a);
    EXPECT_EQ(w().holeShows(0), kEmpty);
    EXPECT_EQ(w().holeShows(1), a);
    // Off the row: back in its hole.
    drag(w().hole(1), QPoint(20, 300));
    EXPECT_EQ(game().hole(1), a);
    EXPECT_EQ(w().holeShows(1), a);
    // A right press neither lifts the peg nor shows the floating copy.
    QTest::mousePress(w().hole(1), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w().dragPicture()->isVisible());
    EXPECT_EQ(w().holeShows(1), a);
    QTest::mouseRelease(w().hole(1), Qt::RightButton, {}, QPoint(5, 5));
    // While held, the lifted hole shows empty and the copy follows.
    QTest::mousePress(w().hole(2), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w().dragPicture()->isVisible());
    EXPECT_EQ(w().holeShows(2), kEmpty);
    // Lifting alters just the picture; the game keeps the colour until the release finds a target.
    EXPECT_EQ(game().hole(2), c);
    // The release lands in the hole the peg came from, which movePeg treats as no change.
    QTest::mouseRelease(w().hole(2), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w().holeShows(2), c);

    // Fills the gap with the colour the code lacks, so the row is complete and can be scored
    // without winning.
    dropColour(order[4], 0);
    QTest::mouseClick(w().okButton(), Qt::LeftButton);
    ASSERT_FALSE(game().gameOver());
    ASSERT_EQ(game().currentRow(), 1);
    // The four holes of the scored row stay beside the four new ones, so row 1 uses indexes 4 to
    // 7.
    ASSERT_EQ(w().holeWidgets(), 8);
    EXPECT_EQ(w().hole(4)->pos(), QPoint(124, 152));
    // An earlier row's peg dropped into the row is copied; elsewhere it goes back.
    drag(w().hole(3), holeCentre(2));
    // Hole 2 of row 1 has index 4 + 2 = 6. The source keeps its peg because it belongs to an
    // earlier row.
    EXPECT_EQ(game().hole(6), d);
    EXPECT_EQ(game().hole(3), d);
    EXPECT_EQ(w().holeShows(3), d);
    // Aims at row 0 explicitly. Just the current row accepts drops, so hole 4 directly below stays
    // empty.
    drag(w().hole(1), holeCentre(0, 0));
    EXPECT_EQ(game().hole(4), kEmpty);
    EXPECT_EQ(w().holeShows(1), a);
    // Double-clicks: an earlier peg into the first empty hole; a palette peg too.
    QTest::mouseDClick(w().hole(2), Qt::LeftButton, {}, QPoint(5, 5));
    // Row 1 holds just d, in hole 6, so the first empty hole is 4; the palette peg after it goes
    // to 5.
    EXPECT_EQ(game().hole(4), c);
    QTest::mouseDClick(w().palettePeg(b), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(game().hole(5), b);
    EXPECT_EQ(w().holeShows(5), b);
}

TEST_F(CodepegWindowTest, SettingButtons)
{
    const auto before = game().paletteOrder();
    // Six is the lower limit, so the count stays, yet the click still shuffles the palette.
    QTest::mouseClick(w().colourButton(), Qt::RightButton);
    EXPECT_EQ(w().colourButton()->text(), "6");
    EXPECT_NE(game().paletteOrder(), before);
    // The clicks give 5, 6 and 6 again, since the positions may not pass the six colours.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w().positionButton(), Qt::LeftButton);
    EXPECT_EQ(w().positionButton()->text(), "6"); // stops at the colour count
    EXPECT_EQ(w().holeWidgets(), 6);
    EXPECT_EQ(w().okButton()->pos().x(), (1860 + 5 * 360 + 540) / 15);
    // The colour count must rise first; until then the position count is held at 6.
    QTest::mouseClick(w().colourButton(), Qt::LeftButton);
    QTest::mouseClick(w().positionButton(), Qt::LeftButton);
    EXPECT_EQ(w().colourButton()->text(), "7");
    EXPECT_EQ(w().positionButton()->text(), "7");
    int shown = 0;
    for (int c = 0; c < 16; ++c)
        shown += w().palettePeg(c)->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 7);
    // Seven positions need seven colours, so the lower limit is now 7 and not 6.
    QTest::mouseClick(w().colourButton(), Qt::RightButton);
    EXPECT_EQ(w().colourButton()->text(), "7");
    // Nine clicks reach 16; the other three must change nothing in the count.
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(w().colourButton(), Qt::LeftButton);
    EXPECT_EQ(w().colourButton()->text(), "16");
    // Four clicks take 7 down to 3, and the last two test the lower limit.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(w().positionButton(), Qt::RightButton);
    EXPECT_EQ(w().positionButton()->text(), "3");
    EXPECT_EQ(w().holeWidgets(), 3);
    gamewindow_test::expectTextsWhole(&w(), "sixteen colours");
}

TEST_F(CodepegWindowTest, FullGameWonThenBoardIgnoresDrops)
{
    const std::vector<int> code = game().code();
    const std::vector<int> miss = outsideCode();
    // Two code colours are used, number 1 in its own place and number 0 in the last, so the row
    // scores 2 colours and 1 position.
    playRow({miss[0], code[1], miss[1], code[0]});
    EXPECT_EQ(w().colourCountLabel(0)->text(), "2");
    EXPECT_EQ(w().positionCountLabel(0)->text(), "1");
    EXPECT_TRUE(w().positionCountLabel(0)->isVisible());
    // The double blank is expected: the number's text begins with a blank in place of a sign.
    EXPECT_EQ(w().okButton()->toolTip(),
              "in previous try  2 colors were correct, and only one was in correct position also");
    // OK has moved down one row, from 128 to 128 + 24.
    EXPECT_EQ(w().okButton()->y(), 152);
    playRow(code);
    EXPECT_TRUE(w().wonButton()->isVisible());
    EXPECT_FALSE(w().failButton()->isVisible());
    EXPECT_TRUE(w().okButton()->isVisible());
    for (int k = 0; k < 8; ++k) {
        // The window has eight answer holes, but the code fills just the first four here.
        EXPECT_EQ(w().answerHole(k)->isVisible(), k < 4);
        if (k < 4) {
            EXPECT_EQ(w().answerShows(k), code[static_cast<size_t>(k)]);
        }
    }
    gamewindow_test::expectTextsWhole(&w(), "won");

    // Nothing more until a new game.
    dropColour(miss[0], 0);
    // Hole 4 is the first of the winning row; a drop accepted after the end would have replaced
    // its colour.
    EXPECT_EQ(game().hole(4), code[0]);
    QTest::mouseClick(w().okButton(), Qt::LeftButton);
    EXPECT_FALSE(w().failButton()->isVisible());
    EXPECT_EQ(game().scoredRows(), 2);
    // Giving up after a win must not turn the result into a loss.
    w().giveUpAction()->trigger();
    EXPECT_FALSE(w().failButton()->isVisible());

    QTest::mouseClick(w().wonButton(), Qt::LeftButton);
    EXPECT_FALSE(w().wonButton()->isVisible());
    EXPECT_TRUE(w().okButton()->isVisible()); // kept shown after a win
    EXPECT_EQ(w().okButton()->y(), 128);
    EXPECT_EQ(w().okButton()->toolTip(), "");
    EXPECT_EQ(w().holeWidgets(), 4);
    EXPECT_FALSE(w().colourCountLabel(0)->isVisible());
    EXPECT_FALSE(w().answerHole(0)->isVisible());
    EXPECT_TRUE(w().colourButton()->isVisible());
}

TEST_F(CodepegWindowTest, TenWrongRowsLose)
{
    const std::vector<int> code = game().code();
    // Swapping neighbours keeps the four colours but puts none in its place, so each row scores 4
    // and 0 and cannot win.
    const std::vector<int> wrong = {code[1], code[0], code[3], code[2]};
    for (int r = 0; r < 10; ++r)
        playRow(wrong);
    // Hole 39 is the fourth hole of the tenth row: 9 * 4 + 3, at x = 196 and y = 344.
    EXPECT_EQ(w().hole(39)->pos(), QPoint(124 + 72, (1920 + 9 * 360) / 15));
    EXPECT_TRUE(w().failButton()->isVisible());
    EXPECT_FALSE(w().wonButton()->isVisible());
    EXPECT_FALSE(w().okButton()->isVisible());
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(w().colourCountLabel(r)->text(), "4");
        EXPECT_EQ(w().positionCountLabel(r)->text(), "0");
    }
    EXPECT_TRUE(w().answerHole(3)->isVisible());
    gamewindow_test::expectTextsWhole(&w(), "lost");
    QTest::mouseClick(w().failButton(), Qt::LeftButton);
    EXPECT_FALSE(w().okButton()->isVisible()); // until the first drop
    dropColour(game().paletteOrder()[0], 0);
    EXPECT_TRUE(w().okButton()->isVisible());
}

TEST_F(CodepegWindowTest, GiveUpRevealsTheCodeAndFreezesTheSettings)
{
    w().giveUpAction()->trigger();
    EXPECT_TRUE(w().failButton()->isVisible());
    EXPECT_FALSE(w().okButton()->isVisible());
    EXPECT_EQ(w().okButton()->toolTip(), "");
    EXPECT_TRUE(w().answerHole(0)->isVisible());
    // The end of a game does not hide the setting buttons, and no drop has done so here; the
    // clicks below must therefore be ignored by the game itself.
    EXPECT_TRUE(w().colourButton()->isVisible());
    QTest::mouseClick(w().colourButton(), Qt::LeftButton);
    QTest::mouseClick(w().positionButton(), Qt::LeftButton);
    EXPECT_EQ(w().colourButton()->text(), "6");
    EXPECT_EQ(w().positionButton()->text(), "4");
    gamewindow_test::expectTextsWhole(&w(), "given up");
}

TEST_F(CodepegWindowTest, HelpAboutAndExit)
{
    w().helpAction()->trigger();
    ASSERT_NE(w().helpForm(), nullptr);
    EXPECT_TRUE(w().helpForm()->isVisible());
    EXPECT_EQ(w().helpForm()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(w().helpForm()->windowTitle(), "Codepeg Help");
    EXPECT_EQ(w().helpForm()->Tag(), env_.path() + "/Codepeg.htm");
    w().helpForm()->hide();

    // The action opens a modal dialog, so it is passed as a function for the helper to run while
    // it reads the caption.
    EXPECT_EQ(testsupport::captionOfModal(CodepegWindow::kAboutObjectName, [&] { w().aboutAction()->trigger(); }),
              "About Codepeg");

    // The answer is set before the action, because the question is asked and answered within the
    // trigger call.
    env_.dialogs().answerMessage(platform::MsgResult::No);
    w().exitAction()->trigger();
    // Asserted first, as the checks below read entry 0.
    ASSERT_EQ(env_.dialogs().asked().size(), 1u);
    EXPECT_EQ(env_.dialogs().asked()[0].text, "Do you want to Exit ?");
    EXPECT_EQ(env_.dialogs().asked()[0].title, "Codepeg");
    EXPECT_EQ(env_.dialogs().asked()[0].buttons, platform::MsgButtons::YesNo);
    // Answering No must leave the window open; the second round with Yes closes it.
    EXPECT_TRUE(w().isVisible());
    env_.dialogs().answerMessage(platform::MsgResult::Yes);
    w().exitAction()->trigger();
    EXPECT_FALSE(w().isVisible());
}

} // namespace
