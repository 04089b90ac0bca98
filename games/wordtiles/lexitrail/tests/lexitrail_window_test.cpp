/*
 * Drives the complete Lexitrail window with simulated clicks and keys and reads the outcome from
 * its labels, tiles, grids and game state. The fixture supplies a temporary folder with a six-word
 * list, a recording sound player and stopped timers, so time moves only when a test moves it. The
 * hints window, the computer's wait and animated falls all keep the click that started them from
 * returning. Tests therefore queue a zero-delay timer before that click, and its callback acts
 * while the window is waiting. Checks placed after the click see the finished state.
 */
#include "games/wordtiles/lexitrail/LexitrailWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "games/wordtiles/common/window/HintsWindow.h"
#include "platform/files.h"
#include "platform/grid.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace wordtiles;
using lexitrail::LexitrailWindow;

// Columns of the preset board, top to bottom; then the drop row and pool.
std::string presetBoard()
{
    // Holds 64 board letters, 8 drop letters and 28 pool letters, and the pool is why the tiles
    // left label starts at 28. Whatever is not replaced stays E, so refills are predictable.
    std::string s(100, 'E');
    // Each group of eight is one column, so tiles 1 to 4 read CATS and tiles 12 to 15, in the
    // second column, read QUIZ. Several tests name these tile numbers; changing a letter here
    // changes their words and scores.
    s.replace(0, 64, "CATSDOGE" "RUNQUIZE" "ABCDEFGH" "IJKLMNOP" "QRSTUVWX" "YZABCDEF" "GHIJKLMN" "OPQRSTUV");
    s.replace(64, 8, "EEEEEEEE");
    return s;
}

class LexitrailWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env_.isValid());
        // Only the level 2 list is written, and the missing list test relies on level 3 having
        // none. Binary mode keeps the line ends exactly as given on every platform. All six words
        // can be found on the preset board; EE, for example, uses tiles 8 and 16 at the bottom of
        // the first two columns.
        std::ofstream(env_.path().toStdString() + "/L2Ascii.txt", std::ios::binary)
            << "CAT\r\nCATS\r\nDOG\r\nEE\r\nQUIZ\r\nRUN\r\n";
        // The arrow pictures the build drew, beside the program.
        for (const auto& entry : std::filesystem::directory_iterator(PROGRAM_FOLDER))
            if (entry.path().extension() == ".ico")
                std::filesystem::copy_file(entry.path(), env_.path().toStdString() + "/" + entry.path().filename().string());
        // Set before the window is built, so sounds played during its construction are recorded as
        // well.
        platform::setSoundPlayer(&sounds_);
        window_ = std::make_unique<LexitrailWindow>();
        // Without this the clock could count during a test and upset the checks on exact times
        // such as 05:00.
        window_->stopTimers();
        // Must be set before a game starts, because the tile paths the tests click assume the
        // square arrangement.
        window_->options().square = true;
        // Qt reports a child widget as visible only when its parents are shown too, so the
        // isVisible checks need a shown window.
        window_->show();
    }
    void TearDown() override
    {
        // The window goes first, while the sound player it may still use is in place.
        window_.reset();
        platform::setSoundPlayer(nullptr);
    }
    LexitrailWindow& w() { return *window_; }
    void startPreset()
    {
        // The letters have to be handed over before startGame, which deals the board from them.
        w().game().setPresetLetters(presetBoard());
        w().startGame();
    }

    // Members are destroyed in reverse order, so the window goes before the sound player and the
    // folder it works with.
    testsupport::WindowTestEnv env_;
    platform::RecordingSoundPlayer sounds_;
    std::unique_ptr<LexitrailWindow> window_;
};

// The clock's look comes from the settings file; in its default look it
// takes the back colour of the board area, not a look of its own.
TEST_F(LexitrailWindowTest, TheClockTakesItsLookFromTheSettingsAndItsDefaultLookTheBoardsColour)
{
    // Fixes the starting look, so that the last check shows a real change and not a colour that
    // was there from the start.
    ASSERT_EQ(w().clockFace()->ClockBackground(), platform::rgb(0, 0, 50)); // the blue look
    StoredSettings stored;
    stored.digitWidth = 5;
    stored.clockColor = "DEFAULT";
    // settingsLines writes the same format that loadSettings reads, so the test does not depend on
    // the layout of the file.
    ASSERT_TRUE(platform::writeLines(w().settingsPath(), settingsLines(stored, true, "01-02-2024 10:11:12")));
    w().loadSettings();
    EXPECT_EQ(w().clockFace()->DigitWidth(), 5);
    EXPECT_EQ(w().clockFace()->ClockColor(), "DEFAULT");
    const QColor board = w().centralWidget()->palette().color(QPalette::Window);
    EXPECT_EQ(w().clockFace()->ClockBackground(), platform::fromQColor(board));
}

// Follows one word from the first click to the refill. CAT lies on tiles 1 to 3, is worth 5 points
// and takes three tiles out of the pool, from 28 to 25. RU is then picked from the untouched
// second column, so its refusal is due to the word list alone.
TEST_F(LexitrailWindowTest, AWordMadeByClicksScoresAndIsListed)
{
    startPreset();
    EXPECT_EQ(w().windowTitle(), "Lexitrail - Level 2");
    EXPECT_EQ(w().scorePanel().tilesLeftLabel()->text(), "28");
    EXPECT_TRUE(w().tiles().tile(1)->isVisible());
    EXPECT_EQ(w().tiles().tile(1)->Caption(), "C");
    for (int t : {1, 2, 3})
        testsupport::click(w().tiles().tile(t));
    EXPECT_EQ(w().enterWord().wordLabel()->text(), "CAT");
    EXPECT_EQ(w().enterWord().scoreLabel()->text(), "5");
    // Arrows point along the chain from every tile but the last.
    EXPECT_FALSE(w().tiles().tile(1)->Picture().isNull());
    EXPECT_FALSE(w().tiles().tile(2)->Picture().isNull());
    EXPECT_TRUE(w().tiles().tile(3)->Picture().isNull());
    testsupport::click(w().enterWord().button());
    EXPECT_EQ(w().scorePanel().scoreLabel()->text(), "5");
    const auto& grid = w().wordsMade().grid()->model();
    // Row 0 holds the headings, so one word makes two rows.
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.text(1, 0), " 1");
    EXPECT_EQ(grid.text(1, 3), "CAT");
    // Column 1 was refilled from the drop row: every tile shows again.
    for (int t = 1; t <= 64; ++t)
        EXPECT_TRUE(w().tiles().tile(t)->isVisible()) << t;
    EXPECT_EQ(w().scorePanel().tilesLeftLabel()->text(), "25");
    // A word not in the list is refused on the status line.
    for (int t : {9, 10})
        testsupport::click(w().tiles().tile(t));
    testsupport::click(w().enterWord().button());
    EXPECT_EQ(w().statusLine().label()->text(), "RU not in dictionary");
    EXPECT_TRUE(w().statusLine().warnPicture()->isVisible());
    // Lists texts too long for their widgets; the joined list names them when the check fails.
    EXPECT_TRUE(testsupport::cutTexts(&w()).isEmpty()) << testsupport::cutTexts(&w()).join(", ").toStdString();
}

// Check Spelling reads the line above YES: a prompt there is no word to check.
TEST_F(LexitrailWindowTest, CheckSpellingTellsAPromptFromAPickedWord)
{
    startPreset();
    ASSERT_EQ(w().enterWord().wordLabel()->text(), "Your move");
    testsupport::click(w().checkButton());
    EXPECT_EQ(w().statusLine().label()->text(), "Select a word first");
    for (int t : {1, 2, 3})
        testsupport::click(w().tiles().tile(t));
    testsupport::click(w().checkButton());
    EXPECT_EQ(w().statusLine().label()->text(), "CAT\nFound");
    // While the computer moves, the button does nothing.
    w().game().showWordPrompt(Game::WordPrompt::ComputerMove);
    // The status line still shows the last result, so an unchanged text proves that the press was
    // ignored.
    testsupport::click(w().checkButton());
    EXPECT_EQ(w().statusLine().label()->text(), "CAT\nFound");
}

TEST_F(LexitrailWindowTest, AHintInTestModeEntersTheChosenWord)
{
    startPreset();
    // The answer is queued first because F1 asks for the code during the key press itself.
    env_.dialogs().answerInput(QString::fromLatin1(kDefaultTestModeCode));
    QTest::keyClick(&w(), Qt::Key_F1);
    ASSERT_TRUE(w().game().settings().testMode);
    // In the hints window: press the row of QUIZ, then Select.
    QTimer::singleShot(0, [this] {
        // Runs while the hints window is open: the click on the hint button below returns only
        // after Select has closed that window.
        HintsWindow* hints = w().sideWindows().hints();
        ASSERT_TRUE(hints->isVisible());
        EXPECT_EQ(hints->windowTitle(), " 6 hints");
        auto* grid = hints->grid();
        int row = -1;
        for (int r = 1; r < grid->rowCount(); ++r)
            if (grid->item(r, 3)->text() == "QUIZ")
                row = r;
        ASSERT_GT(row, 0);
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the grid.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 3)).center());
        EXPECT_EQ(hints->shownPath(), (std::vector<int>{12, 13, 14, 15}));
        // Scheme entry 9 is the face of a lit tile; a plain one has entry 5, as the Meaning test
        // below checks.
        EXPECT_EQ(w().tiles().faceColour(12), kBuiltInScheme[9]);
        testsupport::click(hints->selectButton());
    });
    testsupport::click(w().hintButton());
    EXPECT_EQ(w().game().counters().hintsUsed, 1);
    EXPECT_EQ(w().wordsMade().grid()->model().text(1, 3), "QUIZ");
    EXPECT_EQ(w().scorePanel().scoreLabel()->text(), "22");
    // No hold on the red timers may outlast the hints window, or red tiles would stop coming for
    // the rest of the game.
    EXPECT_FALSE(w().game().redTimersHeld());
    for (int t = 1; t <= 64; ++t)
        EXPECT_EQ(w().game().board().tile(t).look, Look::Normal) << t;
}

TEST_F(LexitrailWindowTest, TheHintsMeaningButtonLooksUpTheCurrentRowAndRebuildsTheList)
{
    // Records the addresses the window asks to open, so no browser starts. The scoped object puts
    // the recorder in place for this test only.
    platform::RecordingShell shell;
    platform::ScopedShell scoped(shell);
    w().options().meaningSource = 1;
    startPreset();
    env_.dialogs().answerInput(QString::fromLatin1(kDefaultTestModeCode));
    QTest::keyClick(&w(), Qt::Key_F1);
    ASSERT_TRUE(w().game().settings().testMode);
    // Both lookups happen in one visit to the hints window, since the second check needs the list
    // and current row left by the first.
    QTimer::singleShot(0, [this, &shell] {
        HintsWindow* hints = w().sideWindows().hints();
        auto* grid = hints->grid();
        ASSERT_TRUE(hints->meaningButton()->isEnabled());
        // Right after opening, the current row is the last one.
        const QString last = grid->item(grid->rowCount() - 1, 3)->text();
        testsupport::click(hints->meaningButton());
        ASSERT_EQ(shell.calls().size(), 1u);
        EXPECT_EQ(shell.calls()[0].url.toString(), "https://en.wiktionary.org/wiki/" + last.toLower());
        // Light QUIZ, then look it up: its tiles go back to plain faces without
        // arrows, their letters keep the lit colour, and the list starts afresh.
        int row = -1;
        for (int r = 1; r < grid->rowCount(); ++r)
            if (grid->item(r, 3)->text() == "QUIZ")
                row = r;
        ASSERT_GT(row, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 3)).center());
        ASSERT_EQ(hints->shownPath(), (std::vector<int>{12, 13, 14, 15}));
        EXPECT_FALSE(w().tiles().tile(12)->Picture().isNull());
        testsupport::click(hints->meaningButton());
        ASSERT_EQ(shell.calls().size(), 2u);
        EXPECT_EQ(shell.calls()[1].url.toString(), "https://en.wiktionary.org/wiki/quiz");
        EXPECT_TRUE(hints->shownPath().empty());
        EXPECT_EQ(hints->windowTitle(), " 6 hints");
        // The rebuilt list ends with the same word as before, so a lookup changes neither its
        // content nor its order.
        EXPECT_EQ(grid->item(grid->rowCount() - 1, 3)->text(), last);
        for (int t : {12, 13, 14, 15}) {
            EXPECT_EQ(w().tiles().faceColour(t), kBuiltInScheme[5]) << t;
            EXPECT_EQ(w().tiles().tile(t)->ForeColor(), kBuiltInScheme[10]) << t;
            EXPECT_TRUE(w().tiles().tile(t)->Picture().isNull()) << t;
        }
        // Select now enters nothing: no chain is lit.
        testsupport::click(hints->selectButton());
    });
    testsupport::click(w().hintButton());
    EXPECT_TRUE(w().game().wordsMade().empty());
    for (int t : {12, 13, 14, 15})
        EXPECT_EQ(w().game().board().tile(t).look, Look::Normal) << t;
}

TEST_F(LexitrailWindowTest, ComputerTakesItsTurnAfterAPassAndWaitsForAKey)
{
    w().options().computerGame = true;
    startPreset();
    EXPECT_EQ(w().windowTitle(), "Lexitrail - Level 2 [playing against computer]");
    EXPECT_EQ(w().clockFace()->shownText(), "05:00");
    bool sawWait = false;
    // Runs inside the computer's wait. It keeps the status check in a flag, because a check made
    // only in here would pass unnoticed if the wait did not happen.
    QTimer::singleShot(0, [&] {
        sawWait = w().statusLine().label()->text() == "Press any key to continue";
        EXPECT_EQ(w().enterWord().wordLabel()->text(), "QUIZ"); // the highest score
        // Commands are refused while the computer's word waits.
        testsupport::click(w().enterWord().button());
        w().menu().newGameAction()->trigger();
        testsupport::click(w().hintButton());
        EXPECT_EQ(w().game().counters().hintsUsed, 0);
        // Any key ends the wait; only then does the computer's word score and the outer click
        // return.
        QTest::keyClick(&w(), Qt::Key_Space);
    });
    testsupport::click(w().enterWord().button()); // no word: the player passes
    EXPECT_TRUE(sawWait);
    EXPECT_EQ(w().scorePanel().compScoreLabel()->text(), "22");
    EXPECT_TRUE(w().scorePanel().compScoreLabel()->isVisible());
    const auto& grid = w().wordsMade().grid()->model();
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.text(1, 3), "QUIZ");
    // The dark cell sets the computer's words apart from the player's in the shared list.
    EXPECT_EQ(grid.cell(1, 3).back, kNearBlack);
    EXPECT_EQ(w().enterWord().wordLabel()->text(), "Your move");
    EXPECT_FALSE(w().game().computerMoving());
    EXPECT_EQ(w().clockFace()->shownText(), "05:00"); // the clock stood still
    // The clock counts down and its expiry offers another game.
    w().clockTick();
    EXPECT_EQ(w().clockFace()->shownText(), "04:59");
    EXPECT_TRUE(testsupport::cutTexts(&w()).isEmpty()) << testsupport::cutTexts(&w()).join(", ").toStdString();
}

// The close comes from within the wait, so the wait has to give up without a key. The pending word
// is then dropped, not scored, and the game is no longer marked as the computer's turn.
TEST_F(LexitrailWindowTest, ClosingDuringTheComputersWaitEndsIt)
{
    w().options().computerGame = true;
    startPreset();
    QTimer::singleShot(0, [&] { w().close(); });
    testsupport::click(w().enterWord().button());
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(w().game().computerMoving());
    EXPECT_TRUE(w().game().wordsMade().empty());
}

TEST_F(LexitrailWindowTest, FallsArePacedByTheClockAndRefuseInputMeanwhile)
{
    // A local object is installed as the clock for the whole program, so it has to be taken out
    // again before the test ends.
    platform::ManualClock clock;
    platform::setClock(&clock);
    w().options().animation = true;
    startPreset();
    w().game().setDropDelay(250);
    // Taking A, T and S from rows 2 to 4 leaves C above a gap of three places, so there is
    // something to fall.
    for (int t : {2, 3, 4})
        testsupport::click(w().tiles().tile(t));
    PlaySettings settings = w().game().settings();
    settings.testMode = true; // ATS is in no list
    w().game().setSettings(settings);
    bool sawFall = false;
    int steps = 0;
    // Queues itself again for as long as the guard is busy and stops when the fall is over. Each
    // pass moves the manual clock by 50 ms; without that the fall would wait forever. The limit of
    // 400 passes keeps the callback from running on without end.
    std::function<void()> advance = [&] {
        if (!w().guard().busy())
            return;
        sawFall = true;
        // A pick while falling is refused.
        const auto before = w().game().path().tiles;
        // Tile 30 is in column 4, away from the falling column, so the pick is refused because of
        // the fall and not because the tile is gone.
        testsupport::click(w().tiles().tile(30));
        EXPECT_EQ(w().game().path().tiles, before);
        clock.advance(50);
        if (++steps < 400)
            QTimer::singleShot(0, advance);
    };
    QTimer::singleShot(0, advance);
    testsupport::click(w().enterWord().button());
    platform::setClock(nullptr);
    EXPECT_TRUE(sawFall);
    EXPECT_GT(steps, 3); // a fall of 575 twips at 0.5 ms a step takes about 150 ms
    EXPECT_EQ(w().wordsMade().grid()->model().text(1, 3), "ATS");
}

// The fixture wrote no list for level 3, so startGame fails while reading it. The message is
// caught by the test dialogs, and the window closes itself.
TEST_F(LexitrailWindowTest, MissingWordListEndsTheProgramWithAMessage)
{
    w().options().level = 3;
    w().startGame();
    ASSERT_FALSE(env_.dialogs().asked().empty());
    EXPECT_TRUE(env_.dialogs().asked().front().text.startsWith("Error while reading dictionary:"));
    EXPECT_FALSE(w().isVisible());
}

} // namespace
