/*
 * Drives a real DodgeWindow through mouse, key and button events and checks the results on both
 * the widgets and the read-only game behind them. Each test gets a new window at the starting size
 * of seven pieces, so n is 8 and cell = 9 * column + row; piece A starts at 17, B at 26, C at 35.
 * Tests that change the size number their cells afresh, with n + 1 in place of 9. Drags go to the
 * board, keys to the window itself.
 */
#include "games/versus/dodge/DodgeWindow.h"

#include "games/common/tests/texts_whole.h"
#include "platform/random.h"
#include "tests/support/window_test_env.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace dodge;

class DodgeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here makes GoogleTest skip the test body but still call TearDown,
        // where resetting an empty window_ does nothing.
        ASSERT_TRUE(env_.isValid());
        // The state is set before the window is built, so that every test starts from the same
        // random state whatever ran earlier.
        platform::rng().setState(platform::Random::kStartState);
        window_ = std::make_unique<DodgeWindow>();
        window_->show();
    }

    // Destroys the window while env_ still stands; the member order, env_ before window_, would
    // give the same sequence.
    void TearDown() override { window_.reset(); }

    DodgeWindow& w() { return *window_; }
    const DodgeGame& game() { return window_->game(); }

    // Presses on one cell and lets go over another, moving between.
    void drag(int from, int to)
    {
        DodgeBoard* b = w().board();
        const QPoint a = b->cellRect(from).center(), z = b->cellRect(to).center();
        QTest::mousePress(b, Qt::LeftButton, {}, a);
        // A move event names no button of its own; the held left button goes in the buttons state,
        // which marks this as a drag and not a hover.
        QMouseEvent move(QEvent::MouseMove, QPointF((a + z) / 2), b->mapToGlobal(QPointF((a + z) / 2)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &move);
        // Read between the move and the release, because the release sets the drag source back to
        // -1.
        liftedAt_ = b->dragSource();
        QTest::mouseRelease(b, Qt::LeftButton, {}, z);
    }

    void key(Qt::Key k) { QTest::keyClick(&w(), k); }

    // The computer pieces' cells, in piece order.
    std::vector<int> computerCells()
    {
        // Entry k - 1 holds piece k, so two lists taken before and after a move can be compared
        // entry by entry to see which piece moved.
        std::vector<int> out;
        for (int k = 1; k <= game().piecesPerSide(); ++k)
            out.push_back(game().pieceCell(kComputer, k));
        return out;
    }

    testsupport::WindowTestEnv env_;
    std::unique_ptr<DodgeWindow> window_;
    int liftedAt_ = -1; // the cell whose piece the last drag lifted
};

TEST_F(DodgeWindowTest, StartUp)
{
    EXPECT_EQ(w().windowTitle(), "DODGE");
    EXPECT_EQ(w().size(), QSize(348, 442));
    EXPECT_EQ(w().sizeButton()->text(), "7");
    EXPECT_EQ(game().lastCell(), 80);
    EXPECT_EQ(w().statusLine()->text(), "");
    EXPECT_TRUE(w().computerStartButton()->isEnabled());
    // At 15 twips to the pixel, 60 twips give the offset 4 and 555 give the side 37.
    EXPECT_EQ(w().board()->cellRect(0), QRect(4, 4, 37, 37));
    // Cell 72 is column 8, row 0. It still has a rectangle, but a point inside it must find no
    // cell.
    EXPECT_EQ(w().board()->cellAt(w().board()->cellRect(72).center()), -1); // the hidden cell
    // The last column starts at 4 + 8 * 37 = 300; the 44 covers its 37 pixels and 7 more, giving
    // 344.
    EXPECT_EQ(w().board()->size(), QSize(4 + 8 * 37 + 44, 4 + 8 * 37 + 44));
    gamewindow_test::expectTextsWhole(&w(), "start");
}

TEST_F(DodgeWindowTest, DragMovesAPieceAndTheComputerReplies)
{
    // Taken before the drag, since the computer's reply has already been played when drag()
    // returns.
    const std::vector<int> before = computerCells();
    drag(17, 16); // piece A up
    EXPECT_EQ(liftedAt_, 17);
    EXPECT_EQ(game().pieceCell(kPlayer, 1), 16);
    EXPECT_EQ(game().cell(17).occupant, 0);
    EXPECT_EQ(game().cell(16).tag, 'A');
    EXPECT_EQ(w().board()->dragSource(), -1);
    const std::vector<int> after = computerCells();
    int moved = 0;
    for (size_t k = 0; k < before.size(); ++k) {
        if (before[k] != after[k]) {
            ++moved;
            // One column to the right is n + 1 = 9 cells further on, for example from cell 1 to
            // cell 10.
            EXPECT_EQ(after[k], before[k] + 9) << "the first reply goes right";
        }
    }
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(w().computerStartButton()->isEnabled());
}

TEST_F(DodgeWindowTest, IllegalDropsChangeNothing)
{
    struct Case {
        int from, to;
        const char* what;
    };
    // Piece G starts at 71, which is column 7, row 8, so 80 is the cell to its right in column 8.
    // Cell 1 holds a computer piece and 10 is its right-hand neighbour.
    constexpr Case kCases[] = {
        {17, 26, "onto piece B"}, {17, 7, "diagonal"}, {17, 15, "two up"},
        {71, 80, "into the computer's exit column"}, {1, 10, "a computer piece"}, {17, 9, "the corner's neighbour"},
    };
    // All cases share one window without a restart, so each relies on the drops before it having
    // left the board as it was.
    for (const Case& c : kCases) {
        drag(c.from, c.to);
        // A player's piece is lifted even when the drop will be refused; pressing on a computer
        // piece lifts nothing and leaves -1.
        EXPECT_EQ(liftedAt_, game().cell(c.from).occupant == kPlayer ? c.from : -1) << c.what;
        EXPECT_EQ(game().playerMoves(), 0) << c.what;
        EXPECT_TRUE(w().computerStartButton()->isEnabled()) << c.what;
    }
    EXPECT_EQ(game().cell(17).tag, 'A');
}

TEST_F(DodgeWindowTest, KeysChooseAndMovePieces)
{
    key(Qt::Key_Tab);
    EXPECT_EQ(game().currentPiece(), 2);
    EXPECT_EQ(game().cell(17).face, Face::GreenNeutral);
    EXPECT_EQ(game().cell(26).face, Face::GreenSelect);
    key(Qt::Key_Space);
    EXPECT_EQ(game().currentPiece(), 3);
    // Piece C is chosen now, at 35. Down is no move for the player and Right leads to the taken
    // cell 44, so neither may count; Up then takes it to 34.
    key(Qt::Key_Down);
    key(Qt::Key_Right); // piece D stands there
    EXPECT_EQ(game().playerMoves(), 0);
    key(Qt::Key_Up);
    EXPECT_EQ(game().pieceCell(kPlayer, 3), 34);
    EXPECT_EQ(game().currentPiece(), 3);
    EXPECT_FALSE(w().computerStartButton()->isEnabled());
    // The buttons never take the keys.
    EXPECT_EQ(QApplication::focusWidget() == w().restartButton(), false);
}

TEST_F(DodgeWindowTest, SizeButtonAndRestart)
{
    // Only the left button lowers the number; a right click must leave it alone.
    QTest::mouseClick(w().sizeButton(), Qt::RightButton);
    EXPECT_EQ(w().sizeButton()->text(), "7");
    QTest::mouseClick(w().sizeButton(), Qt::LeftButton);
    EXPECT_EQ(w().sizeButton()->text(), "6");
    EXPECT_EQ(game().piecesPerSide(), 6);
    EXPECT_EQ(game().lastCell(), 63);
    EXPECT_EQ(w().board()->width(), 4 + 7 * 37 + 44);
    // Four clicks take the count from 6 to 2; the other two show that it does not go below 2.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(w().sizeButton(), Qt::LeftButton);
    EXPECT_EQ(w().sizeButton()->text(), "2");
    EXPECT_EQ(game().lastCell(), 15);
    // A move, then a middle click: a new game at the same size; Computer to
    // start stays as it was.
    drag(7, 6);
    // Without a counted move here, the checks after the middle click would pass on a board that
    // had never changed.
    ASSERT_EQ(game().playerMoves(), 1);
    QTest::mouseClick(w().sizeButton(), Qt::MiddleButton);
    EXPECT_EQ(w().sizeButton()->text(), "2");
    EXPECT_EQ(game().playerMoves(), 0);
    EXPECT_EQ(game().cell(6).occupant, 0);
    EXPECT_EQ(game().cell(7).occupant, kPlayer);
    EXPECT_EQ(game().cell(7).tag, 'A');
    EXPECT_FALSE(w().computerStartButton()->isEnabled());
    // Restart enables Computer to start again, which the middle click above did not.
    w().restartButton()->click();
    EXPECT_TRUE(w().computerStartButton()->isEnabled());
    gamewindow_test::expectTextsWhole(&w(), "two pieces");
}

TEST_F(DodgeWindowTest, ComputerToStart)
{
    const std::vector<int> before = computerCells();
    w().computerStartButton()->click();
    EXPECT_FALSE(w().computerStartButton()->isEnabled());
    const std::vector<int> after = computerCells();
    int moved = 0;
    for (size_t k = 0; k < before.size(); ++k)
        moved += before[k] != after[k] ? 1 : 0;
    EXPECT_EQ(moved, 1);
}

// A whole game by drag and keys, to its end: the status line tells the
// result, and the board, the size button and the keys rest until Restart.
TEST_F(DodgeWindowTest, FullGameToTheEnd)
{
    QTest::mouseClick(w().sizeButton(), Qt::LeftButton);
    QTest::mouseClick(w().sizeButton(), Qt::LeftButton);
    QTest::mouseClick(w().sizeButton(), Qt::LeftButton); // four pieces
    ASSERT_EQ(game().piecesPerSide(), 4);
    // The limit of 200 turns keeps a game that never ends from hanging the test; the assertion
    // after the loop then fails instead.
    for (int turn = 0; turn < 200 && !game().gameOver(); ++turn) {
        // Up where possible, else any legal move.
        int from = -1, to = -1;
        for (int i = 0; i <= game().lastCell() && from < 0; ++i) {
            if (game().isLegalPlayerMove(i, game().northCell(i)))
                from = i, to = game().northCell(i);
        }
        // Runs only when the first scan found no upward move, as from is still negative then. The
        // inner test keeps the first move found, left before right.
        for (int i = 0; i <= game().lastCell() && from < 0; ++i) {
            for (int t : {game().westCell(i), game().eastCell(i)}) {
                if (from < 0 && game().isLegalPlayerMove(i, t))
                    from = i, to = t;
            }
        }
        // A player without a legal move should already have ended the game, so a running game must
        // offer one.
        ASSERT_GE(from, 0);
        if (turn % 2 == 0) {
            drag(from, to);
        } else {
            // The same move by keys: choose the piece with Tab, then Up/Left/Right.
            for (int i = 0; i < 8 && game().pieceCell(kPlayer, game().currentPiece()) != from; ++i)
                key(Qt::Key_Tab);
            ASSERT_EQ(game().pieceCell(kPlayer, game().currentPiece()), from);
            // With four pieces a column step is 6, so from cell 11 Up is 10, Left is 5 and Right
            // is 17. Up is tested first because its target is also below from.
            key(to == from - 1 ? Qt::Key_Up : to < from ? Qt::Key_Left : Qt::Key_Right);
        }
    }
    ASSERT_TRUE(game().gameOver());
    EXPECT_EQ(w().statusLine()->text(), QString::fromStdString(game().endMessage()));
    EXPECT_FALSE(w().board()->isEnabled());
    EXPECT_FALSE(w().sizeButton()->isEnabled());
    gamewindow_test::expectTextsWhole(&w(), "ended");

    // Keys are sent to the window, not to the disabled board, so the ended game itself must be
    // seen to take no move.
    const int moves = game().playerMoves();
    key(Qt::Key_Tab);
    key(Qt::Key_Up);
    EXPECT_EQ(game().playerMoves(), moves);

    w().restartButton()->click();
    EXPECT_FALSE(game().gameOver());
    EXPECT_TRUE(w().board()->isEnabled());
    EXPECT_TRUE(w().sizeButton()->isEnabled());
    EXPECT_EQ(w().statusLine()->text(), "");
    // Restart keeps the four pieces: A is back at column 1, row 5, which is 1 * 6 + 5 = 11.
    EXPECT_EQ(game().pieceCell(kPlayer, 1), 11);
}

// The pointer over a free player's piece is the hand; over anything else
// the board keeps its pointer and the status line stays as it was.
TEST_F(DodgeWindowTest, HoverShowsTheHandOverFreePieces)
{
    DodgeBoard* b = w().board();
    const auto hoverCell = [&](int cell) {
        const QPointF at = QRectF(b->cellRect(cell)).center();
        // No button is held, so the board sees plain hovering; sendEvent delivers it before
        // returning, and the cursor can be read at once.
        QMouseEvent move(QEvent::MouseMove, at, b->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &move);
    };
    EXPECT_EQ(b->cursor().shape(), Qt::ArrowCursor);
    hoverCell(17);
    EXPECT_EQ(b->cursor().shape(), Qt::BitmapCursor);
    hoverCell(1); // a computer piece: no change
    EXPECT_EQ(b->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w().statusLine()->text(), "");
    // Piece A can move up or left at the start, so hovering leaves its selected face unchanged.
    EXPECT_EQ(game().cell(17).face, Face::GreenSelect);
}

TEST_F(DodgeWindowTest, RulesAboutAndExit)
{
    w().helpButton()->click();
    // The environment records the message box, which lets the test read its title, buttons and
    // text after the click.
    ASSERT_EQ(env_.dialogs().asked().size(), 1u);
    EXPECT_EQ(env_.dialogs().asked()[0].title, "Dodge");
    EXPECT_EQ(env_.dialogs().asked()[0].buttons, platform::MsgButtons::Ok);
    const QString rules = env_.dialogs().asked()[0].text;
    EXPECT_TRUE(rules.startsWith("On a square board, 2 to 7 pieces are placed at the bottom and\r\non the left"));
    EXPECT_TRUE(rules.endsWith("If your pieces leave no place for computer to move,\r\nyou loose."));
    EXPECT_EQ(rules.count("\r\n"), 14);
    EXPECT_TRUE(rules.contains("keys to move up, right or left.\r\n\r\nComputer can move"));

    EXPECT_EQ(testsupport::captionOfModal(DodgeWindow::kAboutObjectName, [&] { w().aboutButton()->click(); }),
              "About Dodge");
    // Exit must hide the window without deleting it, since the fixture still owns it and destroys
    // it in TearDown.
    w().exitButton()->click();
    EXPECT_FALSE(w().isVisible());
}

} // namespace
