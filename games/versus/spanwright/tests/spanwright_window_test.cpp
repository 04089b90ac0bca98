/*
 * Drives the game window as a user would, with menu actions and mouse drags, and checks the grid,
 * the move list, the message boxes and the board behind them. The fixture scripts the dialogs, so
 * messages are collected and can be compared afterwards. Tests name cells in board coordinates,
 * and the fixture's helpers turn them into grid rows and columns. The grid is disabled until the
 * start action is triggered, so each test that drags must trigger it first.
 */
#include "games/versus/spanwright/SpanwrightWindow.h"

#include "controls/combolist/ComboItems.h"
#include "controls/combolist/ComboList.h"
#include "games/common/tests/texts_whole.h"
#include "platform/grid.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

using namespace spanwright;

namespace {

class SpanwrightWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on without a
        // window.
        ASSERT_TRUE(env_.isValid());
        window_ = std::make_unique<SpanwrightWindow>();
        window_->show();
    }

    SpanwrightWindow& w() { return *window_; }

    QPoint centre(Dot d) const
    {
        platform::Grid* g = window_->grid();
        // Row 0 and column 0 hold the labels, and y grows upwards while rows grow downwards. So y
        // = 13 is row 1 and y = 1 is row 13.
        return g->visualItemRect(g->item(14 - d.y, d.x)).center();
    }

    // Presses on one cell and lets go over another (board coordinates).
    void drag(Dot from, Dot to, Qt::MouseButton button = Qt::LeftButton)
    {
        // The events go to the viewport because centre() returns viewport coordinates.
        QWidget* view = w().grid()->viewport();
        QTest::mousePress(view, button, {}, centre(from));
        QTest::mouseMove(view, centre(to));
        QTest::mouseRelease(view, button, {}, centre(to));
    }

    QStringList list() const
    {
        QStringList out;
        for (int i = 0; i < window_->movesList()->ListCount(); ++i)
            out << window_->movesList()->List(i);
        return out;
    }

    long itemColour(int index) const
    {
        // Records are numbered from 1 while list lines are numbered from 0, hence the + 1.
        const auto record = window_->movesList()->parts().record(index + 1).toStdString();
        return std::stol(controls::ComboItem::fromRecord(record)[controls::ItemColor]);
    }

    std::optional<platform::Colour> back(Dot cell) const
    {
        return window_->grid()->model().cell(14 - cell.y, cell.x).back;
    }

    // The order matters: env_ is built from dialogs_, and members are destroyed in reverse, so the
    // window goes before the environment it runs in.
    platform::ScriptedDialogs dialogs_;
    testsupport::WindowTestEnv env_{dialogs_};
    std::unique_ptr<SpanwrightWindow> window_;
};

} // namespace

TEST_F(SpanwrightWindowTest, LoadShowsTheDotsAndADisabledBoard)
{
    EXPECT_EQ(w().windowTitle(), "Spanwright");
    EXPECT_EQ(list(), QStringList{"Spanwright"});
    const auto& m = w().grid()->model();
    EXPECT_EQ(m.text(0, 13), "13");
    EXPECT_EQ(m.text(1, 0), "A");
    EXPECT_EQ(m.text(13, 0), "M");
    EXPECT_EQ(m.text(13, 2), "X") << "X(2, 1) on the bottom row";
    EXPECT_EQ(m.text(12, 1), "O") << "O(1, 2)";
    EXPECT_EQ(m.text(12, 2), "") << "the even cell (2, 2)";
    EXPECT_FALSE(w().grid()->isEnabled());
    gamewindow_test::expectTextsWhole(&w(), "at load");
}

TEST_F(SpanwrightWindowTest, StartOpensWithTheComputersLink)
{
    // The second round starts over a game in progress: the old lines must be gone and the
    // numbering must begin at 001 again.
    for (int round = 0; round < 2; ++round) {
        w().startAction()->trigger();
        EXPECT_EQ(list(), (QStringList{"001 COMP: 2,M to  2,K", "Game Start"})) << round;
        EXPECT_EQ(itemColour(0), 0x000080);
        for (const Dot d : {Dot{2, 1}, Dot{2, 2}, Dot{2, 3}})
            EXPECT_EQ(back(d), platform::Colour(0x000080)) << d.x << "," << d.y;
        EXPECT_EQ(back({3, 2}), std::nullopt);
        EXPECT_TRUE(w().grid()->isEnabled());
        // The opening takes cell (2, 2), the middle of the O link from (1, 2) to (3, 2), so that
        // dot's row link reads 3, blocked.
        EXPECT_EQ(w().board().OLinkState(1, 2), 3);
    }
}

TEST_F(SpanwrightWindowTest, ADragIsListedAndAnswered)
{
    w().startAction()->trigger();
    drag({3, 2}, {5, 2});
    // The player's line names the release cell first: a drag from (3, 2) to (5, 2) is listed as
    // 5,L to 3,L. Reply and move arrive together, so the player's line is at index 1.
    EXPECT_EQ(list(), (QStringList{"003 COMP: 2,K to  4,K", "002 USER: 5,L to  3,L", "001 COMP: 2,M to  2,K",
                                   "Game Start"}));
    EXPECT_EQ(itemColour(1), 0x008000);
    for (const Dot d : {Dot{3, 2}, Dot{4, 2}, Dot{5, 2}})
        EXPECT_EQ(back(d), platform::Colour(0x008000));
    for (const Dot d : {Dot{2, 3}, Dot{3, 3}, Dot{4, 3}})
        EXPECT_EQ(back(d), platform::Colour(0x000080));
    EXPECT_TRUE(dialogs_.asked().empty());
}

TEST_F(SpanwrightWindowTest, InvalidAndRightButtonDragsChangeNothing)
{
    w().startAction()->trigger();
    drag({3, 2}, {5, 2}, Qt::RightButton);
    EXPECT_TRUE(dialogs_.asked().empty()) << "the right button does nothing";
    // Press and release on one cell count as a move from the cell to itself, so this gives a
    // message too. Together with the two drags below it makes the three expected.
    drag({3, 2}, {3, 2}); // a click without a drag
    drag({3, 2}, {7, 2});
    drag({2, 1}, {2, 3}); // X dots
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList(3, QStringLiteral("Invalid move\r\nleft click and drag 'from' to 'to' cell")));
    EXPECT_EQ(list().size(), 2);
    // State 1 means the dot is still free, so none of the refused drags reached the board.
    EXPECT_EQ(w().board().OLinkState(3, 2), 1);
}

TEST_F(SpanwrightWindowTest, HelpShowsTheRules)
{
    w().helpAction()->trigger();
    ASSERT_EQ(dialogs_.messageTexts().size(), 1);
    const QStringList lines = dialogs_.messageTexts().front().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Spanwright is 2-player game.  You play against the computer.  Game is played on a 13x13 grid.");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "First player to make a chain wins.");
}

TEST_F(SpanwrightWindowTest, AFullGameEndsWithTheComputersChain)
{
    std::mt19937 gen(5);
    w().startAction()->trigger();
    // The cap only stops a runaway loop. After the opening 60 cells are left and each drag uses up
    // at least one, so a game cannot last 80 moves.
    for (int moves = 0; moves < 80 && !w().gameOver(); ++moves) {
        std::vector<Link> legal;
        for (int x = 1; x <= 13; x += 2)
            for (int y = 2; y <= 12; y += 2)
                for (const Link l : {Link{{x, y}, {x + 2, y}}, Link{{x, y}, {x, y + 2}}}) {
                    // CheckPlayerMove records what it accepts, so candidates are tried on a copy
                    // and the window's own board changes only through the drag.
                    SpanBoard copy = w().board();
                    if (copy.CheckPlayerMove(l))
                        legal.push_back(l);
                }
        ASSERT_FALSE(legal.empty());
        const Link l = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(gen)];
        drag(l.a, l.b);
    }
    ASSERT_TRUE(w().gameOver());
    // The result goes to the bottom of the list, below "Game Start", although moves are added at
    // the top.
    EXPECT_EQ(list().back(), "Computer won");
    EXPECT_EQ(list().at(list().size() - 2), "Game Start");
    // This single message also proves that no drag in the game was turned down as invalid.
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Computer won"});
    EXPECT_FALSE(w().grid()->isEnabled());
    EXPECT_TRUE(w().board().ComputerChain());
    EXPECT_FALSE(w().board().PlayerChain());
    gamewindow_test::expectTextsWhole(&w(), "after a game");
}
