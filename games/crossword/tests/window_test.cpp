/*
 * Drives a real crossword window through its menus, buttons, keys and clicks, and compares the
 * engine's grid, the messages, the files and the pixels with what should result. The window tests
 * run on scripted dialogs in a test folder, and what the window reads while it is being built must
 * be in that folder first. Commands run to their end inside trigger() or the click, so answers to
 * their questions are queued beforehand, and timers are used to look in while a fill runs. Grid
 * rows and columns count from 1, and a slot direction is 0 for down and 1 for across. The last
 * test needs no window: it draws the overview and a plain box-by-box copy on two images and wants
 * them equal.
 */
#include "games/crossword/CrosswordWindow.h"

#include "controls/common/ProgBar.h"
#include "games/crossword/PuzzleDrawing.h"
#include "games/crossword/PuzzleFile.h"
#include "games/crossword/tests/grid_rows.h"
#include "platform/colour.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "platform/canvas.h"
#include "platform/surface.h"
#include "tests/support/owned_windows.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace crossword;

namespace {

// Copies the level lists into the test's folder before the window reads them.
struct LevelLists {
    // With copy false the folder stays as it is, so a window built on it finds no lists from here.
    explicit LevelLists(const QString& folder, bool copy = true)
    {
        if (!copy)
            return;
        // WORDLISTS_DIR has to be a string literal set by the build, because it is pasted to the
        // "/" at compile time. QFile::copy does not replace a file that is already there.
        for (const char* name : {"L1Ascii.txt", "L2Ascii.txt"})
            QFile::copy(QStringLiteral(WORDLISTS_DIR "/") + QString::fromLatin1(name), folder + "/" + name);
    }
};

// Members are built in the order they are declared, and the window depends on it: env sets up the
// folder and the scripted dialogs, lists fills the folder, and only then does w read its word
// list. Destruction runs the other way, so the window goes while its environment still stands.
struct Fixture {
    testsupport::WindowTestEnv env;
    LevelLists lists{env.path()};
    CrosswordWindow w;
    Fixture()
    {
        // Set in the constructor body, thus after the window has been built: random numbers drawn
        // during building cannot shift the sequence a test sees. Clock seeding is turned off as
        // well, so that layouts and fills start from this state on each run.
        platform::rng().setState(0x2468);
        w.engine().setClockSeeding(false);
        w.show();
    }
    platform::ScriptedDialogs& dialogs() { return env.dialogs(); }
    // The texts include questions as well as plain messages: the overwrite question, for one, is
    // read back from here. A test that looks at back() therefore sees whichever of the two came
    // last.
    QStringList messages() { return dialogs().messageTexts(); }
    QString path(const QString& name) const { return env.path() + "/" + name; }
    // Takes a 1-based cell and lets the window itself turn it into a pixel, so these tests do not
    // depend on the cell size. The click goes to the picture widget, not to the window.
    void clickCell(int r, int c, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(w.puzzle().gridPicture(), b, mods, w.puzzle().cellCentre(r, c));
    }
    // Writes the bytes as given, with no line-end translation, which matters because the puzzles
    // carry their own CRLF. The ASSERT needs a void function and ends only this helper, not the
    // calling test. The file is closed when f goes out of scope, so it is complete once the call
    // returns.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Loads a puzzle through the Load command.
    void load(const QString& name)
    {
        // The answer is queued first because trigger() returns only after the command has asked
        // for its file. Menu entries are picked by position here and in the tests below: 0 is
        // Load, 1 Update, 2 Save As and 3 Copy to Bitmap, so a new entry among them shifts these
        // numbers.
        dialogs().answerFile(path(name));
        QAction* loadAction = w.mainMenu()->actions().at(0);
        loadAction->trigger();
    }
    // Compares each cell with the one it lands on after a half turn of the grid. With n = 13, cell
    // (1, 2) is paired with (13, 12), and the centre (7, 7) with itself. Letters do not matter,
    // only whether both cells are black or both are not.
    bool symmetric()
    {
        const Engine& e = w.engine();
        const int n = e.grid().size();
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                if ((e.grid().cell(r, c) == kBlackMark) != (e.grid().cell(n + 1 - r, n + 1 - c) == kBlackMark))
                    return false;
        return true;
    }
};

// A 9 by 9 layout with half-turn symmetry: the first line is the title, then comes one line a row,
// with # for black and a dot for empty. Tests rely on two of its slots: five cells across from (2,
// 1) and four cells down from (1, 2), which cross at (2, 2).
const QByteArray kNine = "Nine\r\n#....####\r\n.....#...\r\n#....#...\r\n....#....\r\n.#.....#.\r\n"
                         "....#....\r\n...#....#\r\n...#.....\r\n####....#\r\n";
// Nine-letter words crossing nine-letter words nearly everywhere: the
// solver searches a long time without a fill.
const QByteArray kSlow = "Slow\r\n.........\r\n.........\r\n.........\r\n.........\r\n....#....\r\n"
                         ".........\r\n.........\r\n.........\r\n.........\r\n";

// Counts the page objects in the raw bytes of a PDF, or gives -1 if the file cannot be opened, so
// a missing file is not taken for one with no pages.
int pdfPages(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    // The [^s] keeps out the page tree node, whose type is /Pages. A file with two pages and one
    // tree node thus counts as 2, not 3. Latin-1 maps each byte to one character, so binary parts
    // of the file do no harm to the search.
    return static_cast<int>(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace

// Pins the state right after opening, before any command: the second list choice is on, the grid
// is 15 by 15, no message was shown and no text is cut off.
TEST(CrosswordWindow, StartsWithTheLevelTwoListAndAnEmptyGrid)
{
    Fixture f;
    EXPECT_EQ(f.w.wordList().listLabel()->text(), QStringLiteral("L2Ascii.txt"));
    EXPECT_THAT(f.w.wordList().totalLabel()->text().toStdString(), ::testing::EndsWith(" Words"));
    EXPECT_TRUE(f.w.wordList().listChoice(1)->isChecked());
    EXPECT_EQ(f.w.engine().grid().size(), 15);
    // Sizes are worked out in twips, 15 to a pixel, with 420 twips to a cell. Here 15 cells plus
    // 100 twips give 6400, and integer division leaves 426 pixels.
    EXPECT_EQ(f.w.puzzle().gridPicture()->width(), (15 * 420 + 100) / 15);
    EXPECT_FALSE(f.w.puzzle().vScroll()->isEnabled());
    EXPECT_TRUE(f.messages().isEmpty());
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());
}

TEST(CrosswordWindow, MissingLevelListGivesAMessageNotACrash)
{
    // Uses the bare environment without LevelLists, since the lists must be absent when the
    // window's constructor looks for them. The message is expected already after construction,
    // without show().
    testsupport::WindowTestEnv env;
    CrosswordWindow w;
    ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
    EXPECT_THAT(env.dialogs().messageTexts()[0].toStdString(), ::testing::StartsWith("Cannot read the word list L2Ascii.txt"));
    EXPECT_EQ(w.engine().words().total(), 0);
}

// The typed size only reaches the grid when the Draw button is pressed; the box corrects an even
// number before that, so 12 becomes 13.
TEST(CrosswordWindow, SizeBoxDrawAndScrollBars)
{
    Fixture f;
    f.w.sizeBox()->setFocus();
    // Selecting the old text first makes the typed digits replace it; otherwise they would be
    // added to the number already in the box.
    f.w.sizeBox()->selectAll();
    QTest::keyClicks(f.w.sizeBox(), QStringLiteral("12"));
    QTest::keyClick(f.w.sizeBox(), Qt::Key_Return); // leaving the box makes the size odd
    EXPECT_EQ(f.w.sizeBox()->text(), QStringLiteral("13"));
    QTest::mouseClick(f.w.drawButton(), Qt::LeftButton);
    EXPECT_EQ(f.w.engine().grid().size(), 13);
    f.w.sizeBox()->setText(QStringLiteral("25"));
    QTest::mouseClick(f.w.drawButton(), Qt::LeftButton);
    EXPECT_EQ(f.w.engine().grid().size(), 25);
    EXPECT_TRUE(f.w.puzzle().vScroll()->isEnabled());
    // The scroll range is in pixels: four cells of 420 twips are 1680 twips, or 112 pixels. At 15
    // cells the bar was disabled, as the start test shows.
    EXPECT_EQ(f.w.puzzle().vScroll()->maximum(), 4 * 420 / 15);
}

// Runs a random layout and then the check on it, and holds the engine's counts against what the
// window shows, so that the boxes and labels cannot drift from the grid.
TEST(CrosswordWindow, RandomLayoutThenCheck)
{
    Fixture f;
    f.w.sizeBox()->setText(QStringLiteral("13"));
    f.w.blacksMenu()->actions().at(0)->trigger(); // Random
    EXPECT_TRUE(f.symmetric());
    // 38 black squares out of 169 cells is a lower bound, not an exact count: the layout may place
    // more.
    EXPECT_GE(f.w.engine().blackCount(), 38);
    ASSERT_FALSE(f.messages().isEmpty());
    EXPECT_THAT(f.messages().back().toStdString(), ::testing::EndsWith(" Clues"));
    EXPECT_EQ(f.w.blackBox()->text(), QString::number(f.w.engine().blackCount()));
    EXPECT_EQ(f.w.solution().clueLabel()->text(), QString::fromStdString(f.w.engine().boxes().clueCountText()));
    // The gauge must be at least 90 twips wide, which is 6 pixels.
    EXPECT_GE(f.w.solution().gauge()->width(), 90 / 15);

    // The earlier messages are dropped so that the later test for a non-empty list can only be met
    // by the check itself.
    f.dialogs().clear();
    f.dialogs().answerMessage(platform::MsgResult::No); // skip the optional step if asked
    QTest::mouseClick(f.w.checkButton(), Qt::LeftButton);
    EXPECT_FALSE(f.messages().isEmpty());
    // The check has to give the window back when it ends: not busy, and with the Draw button
    // usable again.
    EXPECT_FALSE(f.w.busy());
    EXPECT_TRUE(f.w.drawButton()->isEnabled());
}

// Solves a loaded layout to the end and then looks up the word of each slot in the list, so a fill
// that left an invented crossing word would fail here.
TEST(CrosswordWindow, SolveFillsTheLoadedLayoutFromTheList)
{
    Fixture f;
    f.writeFile("nine.gdp", kNine);
    f.load("nine.gdp");
    EXPECT_EQ(f.messages().back(), f.path("nine.gdp") + " loaded");
    EXPECT_EQ(f.w.windowTitle(), "Puzzle File: " + f.path("nine.gdp"));
    // The try-limit question may come on the way: Enter (its default) goes on.
    for (int i = 0; i < 200; ++i)
        f.dialogs().answerMessage(platform::MsgResult::Retry);
    f.w.solutionMenu()->actions().at(0)->trigger(); // Start Random Location
    EXPECT_EQ(f.messages().back(), QStringLiteral("Solution completed"));
    for (const auto& asked : f.dialogs().asked())
        if (asked.text.startsWith(QStringLiteral("Tried"))) {
            // These checks run only if the try-limit question came up during this fill; if it
            // never did, the loop finds nothing to test. Default button 2 is the second of Abort,
            // Retry and Ignore.
            EXPECT_EQ(asked.buttons, platform::MsgButtons::AbortRetryIgnore);
            EXPECT_EQ(asked.defaultButton, 2) << "Retry is the default while the user has not asked to stop";
        }
    const Engine& e = f.w.engine();
    EXPECT_FALSE(e.grid().anyOpenCellEmpty());
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            for (int d = 0; d < 2; ++d)
                if (!e.grid().slotCells(r, c, d).empty()) {
                    const std::string word = e.grid().slotWord(r, c, d);
                    // The index is expected above 0 for a word that is in the list. The word's own
                    // length selects which part of the list is searched, so it is passed along
                    // with the word.
                    EXPECT_GT(e.words().findWordIndex(static_cast<int>(word.size()), word), 0) << word;
                }
    // The solution bar must end full, whatever maximum the window chose for it.
    EXPECT_EQ(f.w.solution().solutionBar()->Value().toInt(), f.w.solution().solutionBar()->max().toInt());
}

// Checks the list in the developer panel that records placed words, each line being the word, a
// tab and a 0 or 1. The panel is opened before the fill because its frames are not built until
// first shown.
TEST(CrosswordWindow, WordsMadeListShowsEachPlacedWordWithItsChange)
{
    Fixture f;
    f.writeFile("nine.gdp", kNine);
    f.load("nine.gdp");
    f.dialogs().answerInput(QStringLiteral("871kalpo"));
    QTest::keyClick(&f.w, Qt::Key_F1);
    for (int i = 0; i < 200; ++i)
        f.dialogs().answerMessage(platform::MsgResult::Retry);
    f.w.solutionMenu()->actions().at(0)->trigger();
    ASSERT_EQ(f.messages().back(), QStringLiteral("Solution completed"));
    QStringList changes;
    const QListWidget* made = f.w.developer().list(1);
    // The list can hold lines of other kinds too, so only those with a tab are collected. The
    // ASSERT that follows keeps the checks on them from passing on an empty collection.
    for (int i = 0; i < made->count(); ++i)
        if (made->item(i)->text().contains(QLatin1Char('\t')))
            changes << made->item(i)->text();
    ASSERT_FALSE(changes.isEmpty());
    for (const QString& line : changes)
        EXPECT_TRUE(line.endsWith(QStringLiteral("\t0")) || line.endsWith(QStringLiteral("\t1"))) << line.toStdString();
    // Every word standing in the grid was placed, so shows with 0.
    const Engine& e = f.w.engine();
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            for (int d = 0; d < 2; ++d)
                if (!e.grid().slotCells(r, c, d).empty()) {
                    const QString word = QString::fromStdString(e.grid().slotWord(r, c, d));
                    // Words still in the grid must each have a line ending in 0. The reverse is
                    // not asked for: the list may also name words that no longer stand there.
                    EXPECT_TRUE(changes.contains(word + QStringLiteral("\t0"))) << word.toStdString();
                }
}

// While a fill runs the window shows its steps: at each pause the slot bar
// names the slot being filled and its options, the grid picture shows that
// slot in green and its crossings in red, and the words placed so far
// stand in the grid; at the end nothing stays marked.
TEST(CrosswordWindow, AFillShowsItsStepsAsItGoes)
{
    Fixture f;
    f.writeFile("nine.gdp", kNine);
    f.load("nine.gdp");
    // What one look at the running fill found. The looks are stored and judged after the fill has
    // ended, so the timer callback itself makes no assertions.
    struct Shot {
        QString caption;
        int greenPixels = 0, redPixels = 0, letters = 0;
        bool slotGreen = false;
    };
    std::vector<Shot> shots;
    const QColor green = platform::toQColor(kMarkGreen), red = platform::toQColor(kMarkRed);
    // The pattern takes a caption apart: "Solve 16A: 3 options" gives Solve, 16, A and 3. The
    // second and third parts are used further down to find the slot in the grid.
    const QRegularExpression caption(QStringLiteral("^(Solve|Redo) (\\d+)([AD]): (\\d+) options$"));
    QTimer timer;
    // With interval 0 the timer fires whenever the fill lets the event loop run, so looks are
    // taken at the fill's own pauses and not at fixed times.
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The timer may also fire when no fill is running, for example while another command shows
        // its message; such a look would have no slot to name.
        if (!f.w.busy())
            return;
        const Engine& e = f.w.engine();
        Shot s;
        s.caption = f.w.slotBar()->Caption();
        const QImage picture = f.w.puzzle().gridPicture()->grab().toImage();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // Colours are compared exactly, so only pixels painted in the pure marking colour
                // count; blended edges of letters do not.
                s.greenPixels += c == green ? 1 : 0;
                s.redPixels += c == red ? 1 : 0;
            }
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c)
                s.letters += e.grid().cell(r, c) >= 'A' && e.grid().cell(r, c) <= 'Z' ? 1 : 0;
        // The named slot's first cell is green on the picture.
        const auto m = caption.match(s.caption);
        if (m.hasMatch())
            for (int r = 1; r <= 9; ++r)
                for (int c = 1; c <= 9; ++c)
                    if (QString::fromStdString(e.grid().clueNumber(r, c)) == m.captured(2) &&
                        !e.grid().slotCells(r, c, m.captured(3) == QStringLiteral("A") ? 1 : 0).empty()) {
                        // The clue number finds the cell and the letter picks the direction, since
                        // one cell can start both an across and a down slot. The patch around the
                        // centre is 25 by 25 pixels, inside a cell of 28, so a green neighbour
                        // cannot add to the count.
                        const QPoint centre = f.w.puzzle().cellCentre(r, c);
                        int here = 0;
                        for (int dy = -12; dy <= 12; ++dy)
                            for (int dx = -12; dx <= 12; ++dx)
                                here += picture.pixelColor(centre + QPoint(dx, dy)) == green ? 1 : 0;
                        // More than 50 of the 625 pixels is enough: a letter or the clue number
                        // may cover part of the green, but a few stray pixels do not pass.
                        s.slotGreen = here > 50;
                    }
        shots.push_back(s);
    });
    timer.start();
    for (int i = 0; i < 200; ++i)
        f.dialogs().answerMessage(platform::MsgResult::Retry);
    f.w.solutionMenu()->actions().at(0)->trigger(); // Start Random Location
    timer.stop();
    EXPECT_EQ(f.messages().back(), QStringLiteral("Solution completed"));
    ASSERT_FALSE(shots.empty());
    bool wordsShown = false;
    for (const Shot& s : shots) {
        EXPECT_TRUE(caption.match(s.caption).hasMatch()) << s.caption.toStdString();
        EXPECT_TRUE(s.slotGreen) << s.caption.toStdString();
        // Red is counted over the whole picture, as the crossings lie in several cells and their
        // places are not looked up.
        EXPECT_GT(s.redPixels, 100) << s.caption.toStdString();
        // Letters are not required in each look, because the first ones may come before a word is
        // placed. One look with three or more letters shows that the grid is redrawn during the
        // fill and not just at its end.
        wordsShown = wordsShown || s.letters >= 3;
    }
    EXPECT_TRUE(wordsShown);
    EXPECT_EQ(f.w.slotBar()->Caption(), QString());
    const QImage done = f.w.puzzle().gridPicture()->grab().toImage();
    int marked = 0;
    for (int y = 0; y < done.height(); ++y)
        for (int x = 0; x < done.width(); ++x)
            marked += done.pixelColor(x, y) == green || done.pixelColor(x, y) == red ? 1 : 0;
    // With the fill done, not one pixel of either marking colour may remain, and the caption must
    // be empty again.
    EXPECT_EQ(marked, 0);
}

// Answers the question once with Retry and once with Abort, then checks that exactly two were
// asked: Retry must lead to a second question, and Abort must end the solve without the completed
// message.
TEST(CrosswordWindow, TheTryLimitQuestionHasRetryAsItsDefault)
{
    Fixture f;
    f.writeFile("slow.gdp", kSlow);
    f.load("slow.gdp");
    f.dialogs().answerMessage(platform::MsgResult::Retry);
    f.dialogs().answerMessage(platform::MsgResult::Abort);
    // Five seconds pass between looks at the clock: the count alone decides.
    double seconds = 0;
    f.w.engine().setClock([&] { return seconds += 5; });
    f.w.solutionMenu()->actions().at(0)->trigger();
    std::vector<platform::ScriptedDialogs::Asked> questions;
    // The Load command's own message is in the same record, so the questions are picked out by how
    // their text begins.
    for (const auto& asked : f.dialogs().asked())
        if (asked.text.startsWith(QStringLiteral("Tried")))
            questions.push_back(asked);
    ASSERT_EQ(questions.size(), 2u) << "Retry went on, Abort stopped";
    for (const auto& q : questions) {
        EXPECT_EQ(q.text, QStringLiteral("Tried 36 times\r\nAbort = stop solution\r\nRetry = continue\r\n"
                                         "Ignore = continue with unlimited tries"));
        EXPECT_EQ(q.buttons, platform::MsgButtons::AbortRetryIgnore);
        EXPECT_EQ(q.defaultButton, 2) << "Enter goes on while the user has not asked to stop";
    }
    EXPECT_FALSE(f.w.busy());
    EXPECT_FALSE(f.messages().contains(QStringLiteral("Solution completed")));
}

// Each bar is set to its full length so that the whole caption lies over the coloured part, the
// case where text and bar compete.
TEST(CrosswordWindow, ProgressCaptionsStayReadableOverTheirBars)
{
    Fixture f;
    for (ProgBar* bar : {f.w.slotBar(), f.w.solution().solutionBar()}) {
        bar->Setmax(10);
        bar->SetValue(10); // the bar across the whole control
        bar->SetCaption(QStringLiteral("Solve 16A: 3 options"));
        QImage shot = bar->grab().toImage();
        const QColor barColour = platform::toQColor(platform::rgb(120, 170, 230));
        // Where the caption's letters stand, dark text pixels show on the bar.
        const QRect text = bar->textLabel()->geometry() & bar->drawnBar()->geometry();
        ASSERT_FALSE(text.isEmpty());
        int dark = 0, barPixels = 0;
        for (int y = text.top(); y <= text.bottom() && y < shot.height(); ++y)
            for (int x = text.left(); x <= std::min(text.left() + 100, text.right()) && x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The bar colour itself has lightness (230 + 120) / 2 = 175, far above 80, so the
                // bar cannot be counted as text.
                dark += c.lightness() < 80 ? 1 : 0;
                barPixels += c == barColour ? 1 : 0;
            }
        EXPECT_GT(dark, 20) << "the caption is drawn over the bar";
        EXPECT_GT(barPixels, 100) << "the bar still shows behind it";
    }
}

// Presses Halt from inside a running solve. The start values of the three flags are the opposite
// of what is expected, so the test also fails if the timer never fires during the solve.
TEST(CrosswordWindow, HaltEndsASolveAndOnlyHaltWorksMeanwhile)
{
    Fixture f;
    f.writeFile("slow.gdp", kSlow);
    f.load("slow.gdp");
    bool drawEnabled = true, haltEnabled = false, busyMeanwhile = false;
    // The callback runs while trigger() below is still on the stack, because the solve lets events
    // through. Tying the timer to the window means it is dropped should the window go first.
    QTimer::singleShot(300, &f.w, [&] {
        drawEnabled = f.w.drawButton()->isEnabled();
        haltEnabled = f.w.solution().haltButton()->isEnabled();
        busyMeanwhile = f.w.busy();
        // A second command while busy is refused.
        f.w.blacksMenu()->actions().at(0)->trigger();
        QTest::mouseClick(f.w.solution().haltButton(), Qt::LeftButton);
    });
    // Ignore removes the try limit, so a question with no answer queued cannot be what ends this
    // solve; the Halt click has to.
    f.dialogs().answerMessage(platform::MsgResult::Ignore);
    f.w.solutionMenu()->actions().at(0)->trigger();
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_FALSE(drawEnabled);
    EXPECT_TRUE(haltEnabled);
    EXPECT_FALSE(f.w.busy());
    EXPECT_TRUE(f.w.drawButton()->isEnabled());
    EXPECT_FALSE(f.messages().contains(QStringLiteral("Solution completed")));
    EXPECT_EQ(f.w.engine().grid().size(), 9); // the refused layout changed nothing
}

// Closing has to end a running solve as well, and trigger() must return normally afterwards. The
// Fixture still owns the window, so it can be asked for its state after close().
TEST(CrosswordWindow, ClosingTheWindowStopsASolve)
{
    Fixture f;
    f.writeFile("slow.gdp", kSlow);
    f.load("slow.gdp");
    QTimer::singleShot(200, &f.w, [&] { f.w.close(); });
    f.dialogs().answerMessage(platform::MsgResult::Ignore);
    f.w.solutionMenu()->actions().at(0)->trigger();
    EXPECT_FALSE(f.w.busy());
    EXPECT_FALSE(f.messages().contains(QStringLiteral("Solution completed")));
}

// Goes through the three edits by mouse: Shift toggles a black square, a plain click reads a word
// into the word box, and Ctrl asks for a new word.
TEST(CrosswordWindow, ShiftAndCtrlClicksEditTheGrid)
{
    Fixture f;
    QTest::mouseClick(f.w.drawButton(), Qt::LeftButton);
    f.clickCell(1, 2, Qt::LeftButton, Qt::ShiftModifier);
    // A black square is set together with its partner across the centre: in a grid of 15, (1, 2)
    // goes with (16 - 1, 16 - 2) = (15, 14). That is why one click makes the count 2, and a second
    // click clears both cells.
    EXPECT_EQ(f.w.engine().grid().cell(1, 2), kBlackMark);
    EXPECT_EQ(f.w.engine().grid().cell(15, 14), kBlackMark);
    EXPECT_EQ(f.w.blackBox()->text(), QStringLiteral("2"));
    f.clickCell(1, 2, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(f.w.engine().grid().cell(15, 14), kEmptyMark);

    f.writeFile("nine.gdp", kNine);
    f.load("nine.gdp");
    Engine& e = f.w.engine();
    for (int c = 1; c <= 5; ++c)
        e.setCell(2, c, "CRANE"[c - 1]);
    // Letters set straight in the engine bypass the window, so the clues are numbered again here
    // before the clicks and the later lookup of the clue number.
    e.numberClues();
    // A plain click on the first cell copies the across word to the word box.
    f.clickCell(2, 1);
    EXPECT_EQ(f.w.wordList().wordBox()->text(), QStringLiteral("CRANE"));
    f.clickCell(2, 2);
    // (2, 2) lies within the across word but does not start it, so the click empties the word box
    // instead of showing the word or a part of it.
    EXPECT_EQ(f.w.wordList().wordBox()->text(), QString());
    // Ctrl: a wrong length and a digit are asked again, then the word goes in.
    f.dialogs().clear();
    f.dialogs().answerInput(QStringLiteral("CRANES"));
    f.dialogs().answerInput(QStringLiteral("CR4NE"));
    // The third answer also shows that blanks around the word are dropped and small letters
    // raised: "  plane " ends up as PLANE. The first is refused for its six letters in a slot of
    // five.
    f.dialogs().answerInput(QStringLiteral("  plane "));
    f.clickCell(2, 1, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(f.dialogs().asked().size(), 3u);
    EXPECT_EQ(f.dialogs().asked()[0].text, "Enter Word " + QString::fromStdString(e.grid().clueNumber(2, 1)) + "A");
    EXPECT_EQ(f.dialogs().asked()[0].title, QStringLiteral("Edit grid word"));
    EXPECT_EQ(f.dialogs().asked()[0].defaultText, QStringLiteral("CRANE"));
    EXPECT_EQ(e.grid().slotWord(2, 1, 1), "PLANE");
}

// The clicks that change nothing: the right button reads the down word, an
// empty answer to Ctrl leaves the word, Alt and a click past the grid do nothing.
TEST(CrosswordWindow, OtherClicksOnTheGridChangeNothing)
{
    struct Case {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        int row, col;    // the cell clicked; 0 for a point past the grid
        bool wordShown;  // the down word ORAL from (1, 2) lands in the word box
        bool asked;      // the word is asked for
    };
    const Case cases[] = {
        {"right button", Qt::RightButton, {}, 1, 2, true, false},
        {"Ctrl, no answer", Qt::LeftButton, Qt::ControlModifier, 2, 1, false, true},
        {"Alt", Qt::LeftButton, Qt::AltModifier, 1, 2, false, false},
        {"past the grid", Qt::LeftButton, {}, 0, 0, false, false},
    };
    // Each case gets a fresh window, so that a word box or a dialog record left by one case cannot
    // satisfy the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.writeFile("nine.gdp", kNine);
        f.load("nine.gdp");
        Engine& e = f.w.engine();
        for (int col = 1; col <= 5; ++col)
            e.setCell(2, col, "CRANE"[col - 1]);
        // Row 2 is left out because the R of ORAL is already there as the second letter of CRANE.
        // Rows 1, 3 and 4 take O, A and L.
        for (int row : {1, 3, 4})
            e.setCell(row, 2, "ORAL"[row - 1]);
        e.numberClues();
        const std::vector<std::string> before = gridRows(e);
        // A known text in the word box tells "left alone" apart from "emptied", which an empty box
        // could not.
        f.w.wordList().wordBox()->setText(QStringLiteral("keep"));
        f.dialogs().clear();
        f.dialogs().answerInput(QString());
        // The point past the grid is (3780 + 32) / 15 + 2 = 256 pixels, or 3840 twips, just beyond
        // the last cell's edge at 3812.
        const QPoint at = c.row == 0 ? QPoint((9 * 420 + 32) / 15 + 2, 10) : f.w.puzzle().cellCentre(c.row, c.col);
        QTest::mouseClick(f.w.puzzle().gridPicture(), c.button, c.mods, at);
        ASSERT_EQ(e.grid().slotWord(1, 2, 0), "ORAL");
        EXPECT_EQ(f.w.wordList().wordBox()->text(), c.wordShown ? QStringLiteral("ORAL") : QStringLiteral("keep"));
        // A case that should ask nothing must leave the record empty; a case that asks must do so
        // just once, since an empty answer ends the edit and does not bring the question back.
        ASSERT_EQ(f.dialogs().asked().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(f.dialogs().asked()[0].defaultText, QStringLiteral("CRANE"));
            EXPECT_EQ(f.dialogs().asked()[0].owner, &f.w);
        }
        EXPECT_EQ(gridRows(e), before);
    }
}

// Takes one puzzle through Save As, a refused overwrite, loading over a larger grid, two files
// that cannot be loaded, and Update. The steps build on each other: the Q set here must survive up
// to the point where Z replaces it.
TEST(CrosswordWindow, SaveAndLoadThroughTheDialogs)
{
    Fixture f;
    f.writeFile("nine.gdp", kNine);
    f.load("nine.gdp");
    f.w.puzzle().titleBox()->setText(QStringLiteral("My Puzzle"));
    f.w.engine().setCell(2, 1, 'Q');

    // The name is given without an ending, and the window adds .gdp; the message names the file as
    // really written.
    f.dialogs().answerFile(f.path("saved"));
    f.w.mainMenu()->actions().at(2)->trigger(); // Save As
    EXPECT_EQ(f.messages().back(), "Saved to: " + f.path("saved.gdp"));
    QFile saved(f.path("saved.gdp"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("My Puzzle\r\n#....####\r\nQ....#...\r\n"));

    // Saving over it asks first; No leaves the file.
    f.dialogs().answerFile(f.path("saved.gdp"));
    f.dialogs().answerMessage(platform::MsgResult::No);
    f.w.mainMenu()->actions().at(2)->trigger();
    EXPECT_EQ(f.messages().back(), "OverWrite file: " + f.path("saved.gdp") + " ?");

    // A larger puzzle, then the small one: nothing of the large one stays.
    f.writeFile("big.gdp", "Big\r\n" + QByteArray(15, 'X').append("\r\n").repeated(15));
    f.load("big.gdp");
    EXPECT_EQ(f.w.engine().grid().size(), 15);
    f.load("saved.gdp");
    EXPECT_EQ(f.w.engine().grid().size(), 9);
    EXPECT_EQ(f.w.puzzle().titleBox()->text(), QStringLiteral("My Puzzle"));
    EXPECT_EQ(f.w.engine().grid().cell(2, 1), 'Q');
    EXPECT_EQ(f.w.sizeBox()->text().trimmed(), QStringLiteral("9"));

    // Damaged and even files change nothing.
    f.writeFile("even.gdp", "Even\r\n......\r\n");
    f.load("even.gdp");
    EXPECT_EQ(f.messages().back(), QStringLiteral("Grid size must be an odd number"));
    // Nine cells wide but only two rows long, so the file ends before the grid is complete. The
    // error names the file, while the grid and the window title stay with the one loaded before.
    f.writeFile("cut.gdp", "Cut\r\n.........\r\n.........\r\n");
    f.load("cut.gdp");
    EXPECT_EQ(f.messages().back(), "error loading: " + f.path("cut.gdp"));
    EXPECT_EQ(f.w.engine().grid().cell(2, 1), 'Q');
    EXPECT_EQ(f.w.windowTitle(), "Puzzle File: " + f.path("saved.gdp"));

    // Update rewrites the current file after its question.
    f.w.engine().setCell(2, 1, 'Z');
    f.dialogs().answerMessage(platform::MsgResult::Yes);
    f.w.mainMenu()->actions().at(1)->trigger();
    const PuzzleRead back = parsePuzzle(platform::readBytes(f.path("saved.gdp").toStdString()).value_or(""));
    ASSERT_TRUE(back.ok());
    // The parsed rows count from 0, so rows[1][0] is the engine's cell (2, 1).
    EXPECT_EQ(back.rows[1][0], 'Z');
}

TEST(CrosswordWindow, UpdateOfAReadOnlyPuzzleFileLeavesItAndSaysWhy)
{
    Fixture f;
    f.writeFile("nine.gdp", kNine);
    f.load("nine.gdp");
    // The bytes are read before the file is locked and compared after the attempt, so a partly
    // written or emptied file would be noticed as well as a changed one.
    const auto before = platform::readBytes(f.path("nine.gdp").toStdString());
    QFile::setPermissions(f.path("nine.gdp"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    f.w.engine().setCell(2, 1, 'Z');
    f.dialogs().answerMessage(platform::MsgResult::Yes);
    f.w.mainMenu()->actions().at(1)->trigger(); // Update
    EXPECT_EQ(f.messages().back(), "error saving: " + f.path("nine.gdp") + "\r\nthe file is read-only; the file was not changed.");
    EXPECT_EQ(platform::readBytes(f.path("nine.gdp").toStdString()), before);
}

// Save As and Copy to Bitmap over a read-only file: after the overwrite
// question the file stays as it was, the message says why, and the window
// keeps the file it had.
TEST(CrosswordWindow, WritingOverAReadOnlyFileLeavesItAndSaysWhy)
{
    struct Case {
        int action;
        const char* file;
    };
    // The action number is the position in the main menu. The fixture is built inside the loop,
    // which gives each command its own window and folder.
    for (const Case c : {Case{2, "locked.gdp"}, Case{3, "locked.bmp"}}) {
        SCOPED_TRACE(c.file);
        Fixture f;
        f.writeFile("nine.gdp", kNine);
        f.load("nine.gdp");
        f.writeFile(c.file, "old bytes");
        QFile::setPermissions(f.path(c.file), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // The two answers serve one command: the file dialog gets the locked file, and the
        // overwrite question gets Yes, so it is the write itself that has to be refused.
        f.dialogs().answerFile(f.path(c.file));
        f.dialogs().answerMessage(platform::MsgResult::Yes);
        f.w.mainMenu()->actions().at(c.action)->trigger();
        EXPECT_EQ(f.messages().back(),
                  "error saving: " + f.path(c.file) + "\r\nthe file is read-only; the file was not changed.");
        EXPECT_EQ(platform::readBytes(f.path(c.file).toStdString()), std::optional<std::string>("old bytes"));
        EXPECT_EQ(f.w.windowTitle(), "Puzzle File: " + f.path("nine.gdp"));

        // Update still writes the file that was loaded.
        f.w.engine().setCell(2, 2, 'Z');
        // The failed command must not have made the locked file the current one; Update would then
        // write to the wrong place. The Z at (2, 2) is found again at rows[1][1].
        f.dialogs().answerMessage(platform::MsgResult::Yes);
        f.w.mainMenu()->actions().at(1)->trigger(); // Update
        const PuzzleRead back = parsePuzzle(platform::readBytes(f.path("nine.gdp").toStdString()).value_or(""));
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.rows[1][1], 'Z');
    }
}

// A fresh window has no file to update, so the command only says so. The bitmap command works
// without a loaded puzzle and adds .bmp to the name.
TEST(CrosswordWindow, UpdateWithoutAFileAndCopyToBitmap)
{
    Fixture f;
    f.w.mainMenu()->actions().at(1)->trigger();
    EXPECT_EQ(f.messages().back(), QStringLiteral("No file name to save"));

    f.dialogs().answerFile(f.path("grid"));
    f.w.mainMenu()->actions().at(3)->trigger();
    QFile bmp(f.path("grid.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    // BMP files begin with the two letters BM, which is enough to tell that a real bitmap was
    // written and not, say, another image format under that name.
    EXPECT_TRUE(bmp.readAll().startsWith("BM"));
    EXPECT_EQ(f.messages().back(), "Puzzle copied to:\r\n" + f.path("grid.bmp") + "\r\n " +
                                       QString::number(QFileInfo(f.path("grid.bmp")).size()) + " bytes");
}

// Setting an output file sends the print to a PDF, so the pages can be counted without a printer.
// Each print first asks a question, which is why an answer is queued before each click.
TEST(CrosswordWindow, PrintsGridAndClueFormToPdf)
{
    Fixture f;
    f.writeFile("nine.gdp", kNine);
    f.load("nine.gdp");
    const QString grid = f.path("grid.pdf");
    f.w.puzzle().setPdfOutput(grid);
    f.dialogs().answerMessage(platform::MsgResult::Yes);
    QTest::mouseClick(f.w.printGridButton(), Qt::LeftButton);
    EXPECT_EQ(f.messages().back(), QStringLiteral("Printing completed"));
    EXPECT_EQ(pdfPages(grid), 1);

    const QString solution = f.path("solution.pdf");
    f.w.puzzle().setPdfOutput(solution);
    f.dialogs().answerMessage(platform::MsgResult::Yes);
    QTest::mouseClick(f.w.solution().printSolutionButton(), Qt::LeftButton);
    // The solution print has one page more than the grid alone for this small puzzle.
    EXPECT_EQ(pdfPages(solution), 2);

    // A large grid's clue form runs on to further pages.
    f.w.sizeBox()->setText(QStringLiteral("51"));
    QTest::mouseClick(f.w.drawButton(), Qt::LeftButton);
    // Blacks are set in rows 2, 6, up to 50 and columns 4, 8, up to 48, 13 times 12 or 156
    // squares, which cut the 51 by 51 grid into many slots. Numbering comes after the loop, as the
    // clue form is made from the numbered grid.
    for (int r = 2; r < 51; r += 4)
        for (int c = 4; c < 51; c += 4)
            f.w.engine().setCell(r, c, kBlackMark);
    f.w.engine().numberClues();
    const QString big = f.path("big.pdf");
    f.w.puzzle().setPdfOutput(big);
    f.dialogs().answerMessage(platform::MsgResult::Yes);
    QTest::mouseClick(f.w.solution().printSolutionButton(), Qt::LeftButton);
    // More than 100 lines makes sure that the form really is long, so that the page count below
    // tests the running on.
    EXPECT_GT(static_cast<int>(f.w.engine().grid().clueFormLines().size()), 100);
    EXPECT_GE(pdfPages(big), 3);

    // No: nothing printed.
    const QString none = f.path("none.pdf");
    f.w.puzzle().setPdfOutput(none);
    f.dialogs().answerMessage(platform::MsgResult::No);
    QTest::mouseClick(f.w.printGridButton(), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(none));
}

TEST(CrosswordWindow, WithoutAPrinterThePuzzleGoesToAPdfTheUserNames)
{
    // On a machine with a printer the print would not ask for a PDF name, so the test is skipped
    // there instead of failing.
    if (!platform::PrinterObject::printerNames().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    Fixture f;
    f.writeFile("nine.gdp", kNine);
    f.load("nine.gdp");
    f.dialogs().answerMessage(platform::MsgResult::Yes);
    f.dialogs().answerFile(f.path("chosen"));
    QTest::mouseClick(f.w.printGridButton(), Qt::LeftButton);
    EXPECT_EQ(f.messages().back(), QStringLiteral("Printing completed"));
    EXPECT_EQ(pdfPages(f.path("chosen.pdf")), 1);
    // Cancelling the file dialog prints nothing and says nothing more.
    const int said = static_cast<int>(f.messages().size());
    f.dialogs().answerMessage(platform::MsgResult::Yes);
    // An empty FileAnswer stands for a cancelled dialog. The count grows by one, for the question
    // itself; a "Printing completed" or an error would make it two.
    f.dialogs().answerFile(platform::FileAnswer{});
    QTest::mouseClick(f.w.printGridButton(), Qt::LeftButton);
    EXPECT_EQ(static_cast<int>(f.messages().size()), said + 1); // only the question
}

// A wrong answer leaves the panel hidden and the width unchanged; the right one shows the panel
// and widens the window from 11350 / 15 = 756 to 15075 / 15 = 1005 pixels.
TEST(CrosswordWindow, DeveloperModeNeedsTheCode)
{
    Fixture f;
    f.dialogs().answerInput(QStringLiteral("wrong"));
    QTest::keyClick(&f.w, Qt::Key_F1);
    EXPECT_FALSE(f.w.developer().panel()->isVisible());
    EXPECT_EQ(f.w.width(), 11350 / 15);
    f.dialogs().answerInput(QStringLiteral("871kalpo"));
    QTest::keyClick(&f.w, Qt::Key_F1);
    EXPECT_TRUE(f.w.developer().panel()->isVisible());
    EXPECT_EQ(f.w.width(), 15075 / 15);
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());
    QTest::keyClick(&f.w, Qt::Key_F1); // hides without asking
    EXPECT_FALSE(f.w.developer().panel()->isVisible());
    // Three key presses but two questions: hiding the panel asks for nothing.
    EXPECT_EQ(f.dialogs().asked().size(), 2u);
}

// Building the panel is put off until the right code is given; a wrong code must not cause it
// either. A second call to panel() has to return the same widget.
TEST(CrosswordWindow, DeveloperFramesAreBuiltWhenFirstShown)
{
    Fixture f;
    EXPECT_FALSE(f.w.developer().built()) << "hidden at start, so not built before the first window";
    f.dialogs().answerInput(QStringLiteral("wrong"));
    QTest::keyClick(&f.w, Qt::Key_F1);
    EXPECT_FALSE(f.w.developer().built());
    f.dialogs().answerInput(QStringLiteral("871kalpo"));
    QTest::keyClick(&f.w, Qt::Key_F1);
    ASSERT_TRUE(f.w.developer().built());
    QWidget* panel = f.w.developer().panel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_EQ(panel->findChildren<QListWidget*>().size(), 8);
    // Shown at last, the panel sits right of the frames, inside the window.
    EXPECT_GE(panel->x(), 11350 / 15 - 8);
    EXPECT_LE(panel->geometry().right(), f.w.centralWidget()->width());
    EXPECT_EQ(f.w.developer().panel(), panel) << "built once";
}

TEST(CrosswordWindow, FillCurrentCellWritesTheCornerMarginAndLeavesThePuzzle)
{
    Fixture f;
    f.writeFile("nine.gdp", kNine);
    f.load("nine.gdp");
    const std::vector<std::string> before = crossword::gridRows(f.w.engine());
    f.dialogs().answerInput(QStringLiteral("871kalpo"));
    QTest::keyClick(&f.w, Qt::Key_F1);
    ASSERT_TRUE(f.w.developer().fillCellButton()->isVisible());
    f.w.developer().fillCellText()->setText(QStringLiteral("q"));
    QTest::mouseClick(f.w.developer().fillCellButton(), Qt::LeftButton);
    // Row 0 and column 0 lie outside the puzzle, whose cells start at (1, 1), so the letter lands
    // in the margin and the rows compared next do not contain it. The small q is stored as Q.
    EXPECT_EQ(f.w.engine().grid().cell(0, 0), 'Q');
    EXPECT_EQ(crossword::gridRows(f.w.engine()), before);
}

TEST(CrosswordWindow, FindWordAndFindMeaning)
{
    Fixture f;
    platform::RecordingShell shell;
    // The recording shell takes the place of the real one while scoped lives, so no browser is
    // started and the page asked for can be read back.
    platform::ScopedShell scoped(shell);
    f.w.wordList().wordBox()->setText(QStringLiteral("house"));
    QTest::mouseClick(f.w.wordList().findWordButton(), Qt::LeftButton);
    EXPECT_THAT(f.messages().back().toStdString(), ::testing::MatchesRegex("HOUSE is word#[0-9]+ of [0-9]+ 5-letter words"));
    f.w.wordList().wordBox()->setText(QStringLiteral("cat "));
    QTest::mouseClick(f.w.wordList().findWordButton(), Qt::LeftButton);
    // The trailing blank is searched as typed: "CAT " followed by " not found" gives the two
    // spaces in the message.
    EXPECT_EQ(f.messages().back(), QStringLiteral("CAT  not found"));

    // The default site is a real dictionary; the word is one encoded page name.
    f.w.wordList().wordBox()->setText(QStringLiteral("Cat&dog"));
    const int shown = f.messages().size();
    QTest::mouseClick(f.w.wordList().findMeaningButton(), Qt::LeftButton);
    ASSERT_EQ(shell.calls().size(), 1u);
    // The word is made small and the & becomes %26, so it stays part of the page name. Comparing
    // the fully encoded form matters, since a decoded text could hide a missing escape.
    EXPECT_EQ(shell.calls()[0].url.toString(QUrl::FullyEncoded), QStringLiteral("https://en.wiktionary.org/wiki/cat%26dog"));
    EXPECT_EQ(f.messages().size(), shown);

    // No browser on the machine: the user is told, with the page's address.
    shell.setResult(false);
    f.w.wordList().wordBox()->setText(QStringLiteral("tree"));
    QTest::mouseClick(f.w.wordList().findMeaningButton(), Qt::LeftButton);
    ASSERT_EQ(shell.calls().size(), 2u);
    EXPECT_EQ(f.messages().back(),
              QStringLiteral("No web browser could be started to show the page\nhttps://en.wiktionary.org/wiki/tree"));
}

// Choice 3 is the custom list. A cancelled or failed choice must put the radio button back on the
// list in use, since the click itself has already moved it.
TEST(CrosswordWindow, WordListChoices)
{
    Fixture f;
    f.w.wordList().listChoice(0)->click();
    EXPECT_EQ(f.w.wordList().listLabel()->text(), QStringLiteral("L1Ascii.txt"));
    EXPECT_THAT(f.messages().back().toStdString(), ::testing::StartsWith("L1Ascii.txt Read\r\n"));
    const long long l1 = f.w.engine().words().total();

    // Cancelling the custom list keeps everything.
    f.w.wordList().listChoice(3)->click();
    EXPECT_EQ(f.w.wordList().listLabel()->text(), QStringLiteral("L1Ascii.txt"));
    EXPECT_TRUE(f.w.wordList().listChoice(0)->isChecked());

    // A list that cannot be read says so and keeps the list in use.
    f.dialogs().answerFile(f.path("nothere.txt"));
    f.w.wordList().listChoice(3)->click();
    EXPECT_THAT(f.messages().back().toStdString(), ::testing::StartsWith("Cannot read the word list"));
    EXPECT_EQ(f.w.engine().words().total(), l1);
    EXPECT_TRUE(f.w.wordList().listChoice(0)->isChecked());

    f.writeFile("mine.txt", "zebra\r\napple\r\nx\r\n");
    f.dialogs().answerFile(f.path("mine.txt"));
    f.w.wordList().listChoice(3)->click();
    // Three lines give two words: the one-letter entry x is not counted.
    EXPECT_EQ(f.w.engine().words().total(), 2);
    EXPECT_EQ(f.w.wordList().totalLabel()->text(), QStringLiteral("2 Words"));
    EXPECT_EQ(f.w.wordList().listLabel()->toolTip(), f.path("mine.txt"));
}

TEST(CrosswordWindow, SettingsFileOverridesTheCodeAndTheSite)
{
    // The window is built by hand because Fixture would build it before the settings file could be
    // written.
    testsupport::WindowTestEnv env;
    LevelLists lists(env.path());
    {
        // The inner block closes the file, so its text is on disk before the window's constructor
        // runs.
        QFile ini(env.path() + "/Gridler1.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Settings]\r\nDeveloperCode=open sesame\r\nDictionarySite=https://words.example.net\r\n");
    }
    CrosswordWindow w;
    w.show();
    platform::RecordingShell shell;
    platform::ScopedShell scoped(shell);
    // With a code in the settings file the built-in one no longer opens the panel, so the setting
    // replaces it and does not add a second one.
    env.dialogs().answerInput(QStringLiteral("871kalpo"));
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_FALSE(w.developer().panel()->isVisible());
    env.dialogs().answerInput(QStringLiteral("open sesame"));
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_TRUE(w.developer().panel()->isVisible());
    w.wordList().wordBox()->setText(QStringLiteral("tree"));
    QTest::mouseClick(w.wordList().findMeaningButton(), Qt::LeftButton);
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].url.toString(), QStringLiteral("https://words.example.net/cgi-bin/dict.pl?term=tree"));
}

// (0, 0) is the answer for a point outside the boxes. The last point is 6332 / 15 + 1 = 423
// pixels, or 6345 twips, just past the edge at 6332.
TEST(CrosswordWindow, ClicksMapToTheDrawnBoxes)
{
    Fixture f;
    // The first box runs from 32 to 452 twips: pixel 30 (450 twips) is still
    // column 1, pixel 31 (465 twips) column 2; the 32-twip edge is outside.
    EXPECT_EQ(f.w.puzzle().cellAt({30, 10}), std::make_pair(1, 1));
    EXPECT_EQ(f.w.puzzle().cellAt({31, 10}), std::make_pair(1, 2));
    EXPECT_EQ(f.w.puzzle().cellAt({1, 10}), std::make_pair(0, 0));
    EXPECT_EQ(f.w.puzzle().cellAt({(15 * 420 + 32) / 15 + 1, 10}), std::make_pair(0, 0)); // past the last box
}

TEST(CrosswordWindows, TheOverviewAndHelpBelongToThePuzzleWindow)
{
    Fixture f;
    // Finds a command by its shown text anywhere in the window and runs the first match. It
    // returns false if there is none, so a renamed command fails at the ASSERT and not later on a
    // missing window.
    auto trigger = [&](const QString& text) {
        for (QAction* a : f.w.findChildren<QAction*>())
            if (a->text() == text) {
                a->trigger();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(trigger(QStringLiteral("Overview")));
    ASSERT_TRUE(trigger(QStringLiteral("Help")));
    EXPECT_TRUE(f.w.puzzle().overviewWindow()->isVisible());
    EXPECT_EQ(f.w.puzzle().overviewWindow()->parentWidget(), &f.w);
    // Windows opened by the two commands must belong to the puzzle window; the names of those that
    // do not are printed on failure.
    const QStringList stray = testsupport::strayWindows(f.w);
    EXPECT_TRUE(stray.isEmpty()) << stray.join(", ").toStdString();
}

namespace {

// The small copy as one box per cell, black squares filled first and a
// cross in each filled cell: the drawing the overview must match.
void overviewBoxByBox(platform::Canvas& canvas, const Engine& e)
{
    // The scale grows with the grid, so the whole puzzle fits whatever the picture size: 5 cells
    // give 2305 units a side, 51 give 22085. It is set before the first stroke, since the
    // coordinates below are in these units.
    const int n = e.grid().size();
    canvas.setScale(0, 0, 430.0 * n + 155, 430.0 * n + 155);
    canvas.setDrawWidth(1);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            const double x = (c - 1) * kCellPitch + kGridMargin, y = (r - 1) * kCellPitch + kGridMargin;
            const char ch = e.grid().cell(r, c);
            // The fill comes before the outline, and neighbouring boxes draw their shared edge
            // twice. In inverting mode a second stroke turns a pixel back, so the order and number
            // of strokes are part of the expected picture.
            if (ch == kBlackMark)
                canvas.filledBox(x, y, x + kCellPitch, y + kCellPitch, kInkColour);
            canvas.box(x, y, x + kCellPitch, y + kCellPitch, kInkColour);
            if (ch != kBlackMark && ch != kEmptyMark) {
                // The cross is 200 units wide and high around the point 210, 210 of the cell. Its
                // upright is drawn last, so after a letter in the last cell the drawing position
                // is the lower end of that stroke.
                canvas.line(x + 110, y + 210, x + 310, y + 210, kInkColour);
                canvas.line(x + 210, y + 110, x + 210, y + 310, kInkColour);
            }
        }
}

} // namespace

// Goes through 3 grid sizes, 3 kinds of last cell, 4 picture sizes and 4 drawing states, 144
// comparisons in all, each on a fresh pair of images. The drawing position left behind is compared
// too, not just the pixels.
TEST(CrosswordOverview, DrawsThePixelsOfABoxPerCellAtEverySizeAndState)
{
    struct State {
        const char* name;
        platform::DrawMode mode;
        platform::DrawStyle style;
        platform::FillStyle fill;
    };
    const State states[] = {
        {"plain", platform::DrawMode::Copy, platform::DrawStyle::Solid, platform::FillStyle::Transparent},
        {"dotted", platform::DrawMode::Copy, platform::DrawStyle::Dot, platform::FillStyle::Transparent},
        {"inverting", platform::DrawMode::Invert, platform::DrawStyle::Solid, platform::FillStyle::Transparent},
        {"filled", platform::DrawMode::Copy, platform::DrawStyle::Solid, platform::FillStyle::Cross},
    };
    // Pictures smaller than a pixel a cell, the window's own, uneven sides
    // and a large one: the lines land on rounded pixels differently in each.
    const QSize pictures[] = {{40, 40}, {201, 201}, {333, 250}, {905, 905}};
    // A fixed seed with a plain remainder gives the same grids everywhere: the standard fixes the
    // numbers of mt19937, while the results of its distribution classes may differ between
    // libraries.
    std::mt19937 draw(7);
    for (const int n : {5, 13, 51}) {
        // Black squares, letters and empty cells mixed; the last cell, where
        // the drawing leaves its position, each of the three.
        std::vector<std::string> rows(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '.'));
        for (auto& row : rows)
            for (char& ch : row) {
                const unsigned roll = draw() % 3;
                ch = roll == 0 ? '#' : roll == 1 ? 'Q' : '.';
            }
        for (const char last : {'Z', '#', '.'}) {
            rows.back().back() = last;
            Engine e;
            testrows::setRows(e, rows);
            for (const QSize& size : pictures)
                for (const State& state : states) {
                    SCOPED_TRACE(testing::Message() << "n " << n << ", " << size.width() << "x" << size.height()
                                                    << ", " << state.name << ", last " << last);
                    QImage shown(size, QImage::Format_RGB32), expected(size, QImage::Format_RGB32);
                    shown.fill(Qt::white);
                    expected.fill(Qt::white);
                    platform::ImageCanvas shownCanvas(shown), expectedCanvas(expected);
                    for (platform::Canvas* c : {static_cast<platform::Canvas*>(&shownCanvas),
                                                static_cast<platform::Canvas*>(&expectedCanvas)}) {
                        // Both canvases get the same state before drawing, so a difference in the
                        // result can come only from the strokes themselves.
                        c->setDrawMode(state.mode);
                        c->setDrawStyle(state.style);
                        c->setFillStyle(state.fill);
                    }
                    {
                        // The batches end with this block, before the images are compared and the
                        // positions read.
                        const platform::ImageCanvas::Batch a(shownCanvas), b(expectedCanvas);
                        drawOverview(shownCanvas, e);
                        overviewBoxByBox(expectedCanvas, e);
                    }
                    EXPECT_TRUE(shown == expected);
                    EXPECT_EQ(shownCanvas.currentX(), expectedCanvas.currentX());
                    EXPECT_EQ(shownCanvas.currentY(), expectedCanvas.currentY());
                }
        }
    }
}
