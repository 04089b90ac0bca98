#include "games/versus/tiplo/TiploWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/HelpForm.h"
#include "controls/score/Score.h"
#include "controls/score/ScoreRecordFile.h"
#include "games/common/tests/texts_whole.h"
#include "platform/random.h"
#include "tests/support/window_test_env.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using tiplo::Placement;

namespace {

using testsupport::click;

class TiploWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env_.isValid());
        platform::rng().setState(platform::Random::kStartState);
        window_ = std::make_unique<TiploWindow>();
        window_->show();
    }

    void TearDown() override { window_.reset(); }

    TiploWindow& w() { return *window_; }

    // Presses on one block and lets go over another, as a drag does: the
    // release goes to the pressed block, at the other block's place.
    void drag(int from, int to)
    {
        Cellpane* source = w().block(from);
        Cellpane* target = w().block(to);
        QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
        const QPoint at = source->mapFrom(&w(), target->mapTo(&w(), target->rect().center()));
        QTest::mouseRelease(source, Qt::LeftButton, {}, at);
    }

    QString shown() const
    {
        QString s;
        for (int c = 1; c <= 16; ++c)
            s += QLatin1Char(window_->game().display(c));
        return s;
    }

    // Board cells coloured as their display texts say.
    void expectColoursMatch()
    {
        for (int c = 1; c <= 16; ++c)
            EXPECT_EQ(w().block(c)->PicBack(), TiploWindow::colourOf(w().game().display(c))) << c;
    }

    // Lays the L out on `target` by dragging U cells one at a time.
    void moveL(const Placement& target)
    {
        std::vector<int> leave, enter;
        for (int c = 1; c <= 16; ++c) {
            const bool inTarget = std::find(target.begin(), target.end(), c) != target.end();
            if (w().game().display(c) == 'U' && !inTarget)
                leave.push_back(c);
            if (w().game().display(c) != 'U' && inTarget)
                enter.push_back(c);
        }
        ASSERT_EQ(leave.size(), enter.size());
        for (size_t i = 0; i < leave.size(); ++i)
            drag(leave[i], enter[i]);
    }

    std::vector<int> emptyCells() const
    {
        std::vector<int> out;
        for (int c = 1; c <= 16; ++c)
            if (window_->game().display(c) == ' ')
                out.push_back(c);
        return out;
    }

    ScoreCounters counters()
    {
        std::string name = "Tiplo";
        ScoreCounters out;
        EXPECT_EQ(ScoreRecordFile("scores.sco").LookupRecord(name, out), ScoreStatus::Ok);
        return out;
    }

    platform::ScriptedDialogs dialogs_;
    testsupport::WindowTestEnv env_{dialogs_};
    std::unique_ptr<TiploWindow> window_;
};

} // namespace

TEST_F(TiploWindowTest, StartUpLooksAndIgnoresTheBoard)
{
    EXPECT_TRUE(w().windowTitle().isEmpty());
    EXPECT_FALSE(w().frame()->isEnabled());
    EXPECT_FALSE(w().errMsg()->isVisible());
    EXPECT_FALSE(w().anotherGameButton()->isEnabled());
    EXPECT_FALSE(w().score()->isVisible());
    for (int c = 1; c <= 16; ++c) {
        EXPECT_TRUE(w().block(c)->isPressed()) << c;
        EXPECT_EQ(w().block(c)->PicBack(), platform::sys::ButtonFace);
    }
    // The board is adjacent cells in a 4 x 4 grid.
    EXPECT_EQ(w().block(2)->x() - w().block(1)->x(), w().block(1)->width());
    EXPECT_EQ(w().block(5)->y() - w().block(1)->y(), w().block(1)->height());
    gamewindow_test::expectTextsWhole(&w(), "at start-up");
    // "Click when finished" before a start only asks for the boxes.
    click(w().userPlacedButton());
    EXPECT_EQ(w().errMsg()->text(), "Place Boxes first");
    gamewindow_test::expectTextsWhole(&w(), "Place Boxes first");
    EXPECT_TRUE(dialogs_.asked().empty());
    // Scores recorded under the game's name from the start.
    EXPECT_EQ(counters().values, (std::array<std::int16_t, 8>{}));
}

TEST_F(TiploWindowTest, HumanStartShowsTheStartPosition)
{
    click(w().youStartButton());
    EXPECT_EQ(shown(), "BCC  CU  CU  UUB");
    expectColoursMatch();
    EXPECT_TRUE(w().frame()->isEnabled());
    EXPECT_FALSE(w().youStartButton()->isVisible());
    EXPECT_FALSE(w().comStartButton()->isVisible());
    EXPECT_TRUE(w().block(4)->isPressed());
    EXPECT_FALSE(w().block(7)->isPressed());
}

TEST_F(TiploWindowTest, ComputerStartTakesTheCentre)
{
    click(w().comStartButton());
    for (int c : {2, 6, 10, 9})
        EXPECT_EQ(w().game().display(c), 'C') << c;
    EXPECT_EQ(w().game().countShowing('B'), 2);
    expectColoursMatch();
}

TEST_F(TiploWindowTest, TurnRulesOnTheBoard)
{
    click(w().youStartButton());
    const QString start = shown();
    // The spare box before the L has moved: refused, nothing changes.
    drag(tiplo::kSpareBox, 4);
    EXPECT_EQ(w().errMsg()->text(), "Place L first");
    EXPECT_TRUE(w().errMsg()->isVisible());
    gamewindow_test::expectTextsWhole(&w(), "Place L first");
    EXPECT_EQ(shown(), start);
    // The computer's cells never start a drag and take no drop.
    drag(2, 4);
    EXPECT_EQ(shown(), start);
    drag(14, 3);
    EXPECT_EQ(shown(), start);
    // Foot 14 to 8: a legal new L; the spare box then clears both old boxes.
    drag(14, 8);
    EXPECT_FALSE(w().errMsg()->isVisible());
    drag(tiplo::kSpareBox, 4);
    EXPECT_EQ(w().game().display(1), ' ');
    EXPECT_EQ(w().game().display(16), ' ');
    EXPECT_EQ(w().game().display(4), 'B');
    click(w().userPlacedButton());
    EXPECT_EQ(w().errMsg()->text(), "Place Boxes first");
    drag(tiplo::kSpareBox, 13);
    drag(tiplo::kSpareBox, 16);
    EXPECT_EQ(w().errMsg()->text(), "Too many Boxes");
    gamewindow_test::expectTextsWhole(&w(), "Too many Boxes");
    EXPECT_EQ(w().game().display(16), ' ');
    // A box shifted onto the other box stays where it was.
    drag(13, 4);
    EXPECT_EQ(w().game().display(13), 'B');
    drag(13, 1);
    EXPECT_EQ(w().game().display(1), 'B');
    expectColoursMatch();
    click(w().userPlacedButton());
    EXPECT_EQ(w().game().countShowing('C'), 4);
    EXPECT_FALSE(w().game().lPlaced());
    EXPECT_EQ(w().game().boxesDropped(), 0);
    expectColoursMatch();
}

// Whole games through the window, one lost and one won by the player, each
// checked in the score file afterwards.
TEST_F(TiploWindowTest, FullGameTheComputerWinsIsRecorded)
{
    click(w().youStartButton());
    bool over = false;
    for (int turn = 0; turn < 100 && !over; ++turn) {
        const auto& legal = w().game().playerLegal();
        ASSERT_FALSE(legal.empty());
        moveL(legal.front());
        std::vector<int> free;
        for (int c : emptyCells())
            if (w().game().code(c) != tiplo::kBox)
                free.push_back(c);
        ASSERT_GE(free.size(), 2u);
        drag(tiplo::kSpareBox, free[0]);
        ASSERT_TRUE(w().game().lPlaced()) << turn;
        drag(tiplo::kSpareBox, free[1]);
        click(w().userPlacedButton());
        over = w().errMsg()->text() == "Game over - no moves left for you";
        ASSERT_TRUE(dialogs_.asked().empty());
    }
    ASSERT_TRUE(over);
    EXPECT_TRUE(w().errMsg()->isVisible());
    gamewindow_test::expectTextsWhole(&w(), "the computer has won");
    EXPECT_FALSE(w().frame()->isEnabled());
    EXPECT_TRUE(w().anotherGameButton()->isEnabled());
    EXPECT_FALSE(w().userPlacedButton()->isEnabled());
    EXPECT_FALSE(w().comStartButton()->isEnabled());
    expectColoursMatch();
    EXPECT_EQ(counters().values, (std::array<std::int16_t, 8>{1, 0, 0, 1, 1, 0, 0, 1}));

    // Another game brings the start buttons back with the game off.
    click(w().anotherGameButton());
    EXPECT_TRUE(w().youStartButton()->isVisible());
    EXPECT_TRUE(w().comStartButton()->isEnabled());
    EXPECT_TRUE(w().frame()->isEnabled());
    EXPECT_FALSE(w().gameOn());
    const QString before = shown();
    drag(7, 8); // the board ignores the mouse while the game is off
    EXPECT_EQ(shown(), before);
    click(w().scoreButton());
    EXPECT_TRUE(w().score()->isVisible());
    gamewindow_test::expectTextsWhole(&w(), "with the score panel shown", w().score());
}

namespace {

struct PlayerMove {
    Placement l{};
    std::array<int, 2> boxes{};
};

// Every move the player may lay out: a legal L and two cells left empty.
std::vector<PlayerMove> playerMoves(const tiplo::LGame& game)
{
    std::vector<PlayerMove> out;
    for (const Placement& p : game.playerLegal())
        for (int b1 = 1; b1 <= 16; ++b1)
            for (int b2 = b1 + 1; b2 <= 16; ++b2) {
                auto used = [&](int c) {
                    return std::find(p.begin(), p.end(), c) != p.end() || game.code(c) == tiplo::kComputer;
                };
                if (!used(b1) && !used(b2))
                    out.push_back({p, {b1, b2}});
            }
    return out;
}

// The game after the player's move and the computer's answer, drawn from a
// copy of the program's generator: exactly what the window will do.
tiplo::LOutcome simulate(tiplo::LGame& game, const PlayerMove& m, platform::Random random)
{
    for (int c = 1; c <= 16; ++c)
        if (game.display(c) == 'U' || game.display(c) == 'B')
            game.setDisplay(c, ' ');
    for (int c : m.l)
        game.setDisplay(c, 'U');
    game.setDisplay(m.boxes[0], 'B');
    game.setDisplay(m.boxes[1], 'B');
    return game.ComputeLMove(tiplo::LMoveCall::UserPlaced, random);
}

bool shutsComputerIn(const tiplo::LGame& game, const PlayerMove& m)
{
    tiplo::LGame probe;
    probe.setPosition(game.computerL(), m.l, m.boxes);
    return probe.LegalPlacements(tiplo::kComputer).empty();
}

// A move that wins now, else one after whose answer a win is ready, else
// any move that survives the answer.
PlayerMove chooseMove(const tiplo::LGame& game)
{
    const auto moves = playerMoves(game);
    for (const PlayerMove& m : moves)
        if (shutsComputerIn(game, m))
            return m;
    std::optional<PlayerMove> safe;
    for (const PlayerMove& m : moves) {
        tiplo::LGame next = game;
        if (simulate(next, m, platform::rng()) != tiplo::LOutcome::Playing)
            continue;
        if (!safe)
            safe = m;
        for (const PlayerMove& reply : playerMoves(next))
            if (shutsComputerIn(next, reply))
                return m;
    }
    return safe.value_or(moves.front());
}

} // namespace

TEST_F(TiploWindowTest, FullGameThePlayerWinsIsRecorded)
{
    dialogs_.answerMessage(platform::MsgResult::Ok);
    click(w().comStartButton());
    bool won = false;
    for (int turn = 0; turn < 40 && !won; ++turn) {
        ASSERT_NE(w().errMsg()->text().toStdString(), "Game over - no moves left for you") << turn;
        const PlayerMove m = chooseMove(w().game());
        moveL(m.l);
        drag(tiplo::kSpareBox, m.boxes[0]);
        ASSERT_TRUE(w().game().lPlaced()) << turn;
        drag(tiplo::kSpareBox, m.boxes[1]);
        ASSERT_EQ(w().game().display(m.boxes[0]), 'B');
        ASSERT_EQ(w().game().display(m.boxes[1]), 'B');
        click(w().userPlacedButton());
        won = !dialogs_.asked().empty();
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Well done - no moves left for computer"});
    EXPECT_TRUE(w().anotherGameButton()->isEnabled());
    EXPECT_FALSE(w().userPlacedButton()->isEnabled());
    // The board keeps the player's move as laid out.
    EXPECT_EQ(w().game().countShowing('U'), 4);
    EXPECT_EQ(w().game().countShowing('B'), 2);
    EXPECT_EQ(counters().values, (std::array<std::int16_t, 8>{1, 1, 0, 0, 1, 1, 0, 0}));
}

TEST_F(TiploWindowTest, SpareBoxDraggedTwiceInQuickSuccession)
{
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(5000);
    click(w().youStartButton());
    drag(14, 8);
    drag(tiplo::kSpareBox, 4);
    drag(tiplo::kSpareBox, 13); // the second press comes as a double click
    EXPECT_EQ(w().game().display(4), 'B');
    EXPECT_EQ(w().game().display(13), 'B');
    EXPECT_EQ(w().game().boxesDropped(), 2);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
}

// The panel stands over the board and the command column: what it shows
// must not change with what lies beneath it.
TEST_F(TiploWindowTest, ScorePanelHidesWhatLiesBeneath)
{
    click(w().scoreButton());
    ASSERT_TRUE(w().score()->isVisible());
    const QRect panel = w().score()->geometry();
    const QImage before = w().grab(panel).toImage();
    click(w().youStartButton()); // green and red cells appear, start buttons go
    ASSERT_TRUE(w().score()->isVisible());
    EXPECT_TRUE(w().grab(panel).toImage() == before);
}

TEST_F(TiploWindowTest, HelpPageAndAbout)
{
    click(w().helpButton());
    ASSERT_NE(w().helpForm(), nullptr);
    EXPECT_TRUE(w().helpForm()->isVisible());
    EXPECT_EQ(w().helpForm()->windowTitle(), "Tiplo Help");
    EXPECT_EQ(w().helpForm()->Tag(), env_.path() + "/Tiplo.htm");

    const QString title =
        testsupport::captionOfModal(TiploWindow::kAboutObjectName, [&] { click(w().aboutButton()); });
    EXPECT_EQ(title, "About Tiplo");
}

TEST_F(TiploWindowTest, ExitEndsEvenWithAnotherWindowOfTheSameCaption)
{
    QWidget twin; // no caption, like the game's own window
    twin.show();
    click(w().helpButton());
    click(w().exitButton());
    EXPECT_FALSE(twin.isVisible());
    EXPECT_FALSE(w().helpForm()->isVisible());
    EXPECT_FALSE(w().isVisible());
}

TEST(TiploHelpPage, ShipsWithTheProgram)
{
    const QString page = QString::fromLocal8Bit(qgetenv("SUITE_TEST_DATA")) + "/data/Tiplo.htm";
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    EXPECT_TRUE(file.readAll().contains("<html"));
}
