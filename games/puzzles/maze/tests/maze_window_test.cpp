/*
 * Drives a whole MazeWindow through its buttons, keys and settings file, and checks the maze, the
 * picture, the messages and what is left on disk. A test puts maze.pro into the environment's
 * folder before it constructs the window, because the window takes its size, speed, sound and
 * colours from there, and closing it writes them back. A key that starts the race does not return
 * until the monster's walk has ended, so whatever must happen during a walk is queued on a timer
 * beforehand. Mazes are random, so the tests ask the model where the entry and exit are.
 */
#include "games/puzzles/maze/MazeWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/HelpForm.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using testsupport::click;

namespace {

// The maze is random, so the race test cannot know who wins and accepts whichever of these four
// appears.
const QStringList kResults = {"Monster got YOU", "Monster got out first", "Congratulations - YOU got out first",
                              "YOU hit the monster"};

// Call this before constructing the window, which would otherwise start from its defaults. It
// returns void because ASSERT_TRUE leaves the function with a plain return.
void writePro(const QString& folder, const std::vector<std::string>& lines)
{
    ASSERT_TRUE(platform::writeLines(std::filesystem::path(folder.toStdString()) / "maze.pro", lines));
}

// An arrow key that meets a wall at the player's cell. The maze is random:
// where the start cell is open on every side such a key would take, a new
// maze of the same size is built (one column more, then one fewer).
int blockedKey(MazeWindow& w)
{
    for (int tries = 0; tries < 100; ++tries) {
        // openSides takes the row first, as trailMark does, while walls, code and order on the
        // model take the column first. Swapping them goes unnoticed in a square maze.
        const std::string& sides = w.model().openSides(w.playerRow(), w.playerCol());
        // The codes 37, 38 and 39 pick L, T and R from the string, so 38 asks for T. Down, 40, is
        // left out because it leads out of the exit and starts no race.
        for (int k = 37; k <= 39; ++k)
            if (sides.find("LTR"[k - 37]) == std::string::npos)
                return k;
        // Growing before shrinking gives the old size back only below the limit of 32 columns; the
        // callers use 6 and 8.
        click(w.sizeButton(1));
        click(w.sizeButton(3));
    }
    // No arrow key has the code 0, so a caller can tell that no blocked side was found.
    return 0;
}

} // namespace

TEST(MazeWindow, StartsWithDefaultsAndShowsTheMaze)
{
    // Declared before the window so that it is destroyed after it: the window still needs the
    // folder and the message recorder while it closes.
    testsupport::WindowTestEnv env;
    MazeWindow w;
    w.show();
    EXPECT_EQ(w.sizeFrame()->title(), "SIZE 20, 20");
    EXPECT_EQ(w.speedBar()->value(), 27000);
    // The delay runs against the bar: 30000 - 27000 = 3000, and at 30000 it is 0.
    EXPECT_EQ(w.stepDelay(), 3000);
    EXPECT_TRUE(w.soundBox()->isChecked());
    EXPECT_EQ(w.colours(), (std::array<int, 5>{7, 12, 4, 15, 6}));
    EXPECT_TRUE(w.view()->isVisible());
    // A cell is 20 pixels wide and high, and 20 more pixels are added in both directions for the
    // margin.
    EXPECT_EQ(w.view()->size(), QSize(20 * 20 + 20, 20 * 20 + 20));
    EXPECT_EQ(w.playerRow(), 20);
    EXPECT_EQ(w.playerCol(), w.model().exitCol());
    // The player's start and the goal are painted in the player colour.
    const QImage& pic = w.view()->picture();
    // The centre of a cell is 20 pixels for each cell before it, 7 for the margin and 10 for half
    // a cell. Row 20 gives 19 * 20 + 17 = 397.
    const int cx = (w.model().exitCol() - 1) * 20 + 7 + 10, cy = 19 * 20 + 7 + 10;
    EXPECT_EQ(QColor(pic.pixel(cx, cy)), QColor(255, 255, 255));
    EXPECT_THAT(testsupport::cutTexts(&w), ::testing::IsEmpty());
}

TEST(MazeWindow, ALargeMazeThatFailsTenAttemptsIsStillBuiltAndShown)
{
    testsupport::WindowTestEnv env;
    // One row short of the size under test, so that the click on the row button below does the 32
    // by 24 build.
    writePro(env.path(), {" 32  23 ", " 0 ", " 27000 ", " 7 ", " 12 ", " 4 ", " 15 ", " 6 "});
    MazeWindow w;
    w.show();
    // From this state the first ten 32 by 24 builds run out of scans.
    platform::rng().setState(128);
    click(w.sizeButton(2));
    EXPECT_EQ(w.sizeFrame()->title(), "SIZE 32, 24");
    ASSERT_EQ(w.model().rows(), 24);
    EXPECT_EQ(w.view()->size(), QSize(32 * 20 + 20, 24 * 20 + 20));
    EXPECT_EQ(w.playerRow(), 24);
    EXPECT_EQ(w.playerCol(), w.model().exitCol());
    // Entrance and exit are open and painted in the player colour.
    EXPECT_TRUE(w.model().code(w.model().exitCol(), 24) & 1);
    EXPECT_EQ(w.model().order(w.model().entryCol(), 1), 1);
    const QImage& pic = w.view()->picture();
    EXPECT_EQ(QColor(pic.pixel((w.model().exitCol() - 1) * 20 + 17, 23 * 20 + 17)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(pic.pixel((w.model().entryCol() - 1) * 20 + 17, 17)), QColor(255, 255, 255));
}

TEST(MazeWindow, SettingsFileIsHeldToItsRangesAndWrittenAtExit)
{
    testsupport::WindowTestEnv env;
    // Five values are out of range: 99 and 2 are held to 32 and 5, while 90000, 44 and 16 give way
    // to the defaults 27000, 12 and 6. The valid 3, 4 and 15 stay.
    writePro(env.path(), {" 99  2 ", " 0 ", " 90000 ", " 3 ", " 44 ", " 4 ", " 15 ", " 16 "});
    {
        MazeWindow w;
        w.show();
        EXPECT_EQ(w.model().cols(), 32);
        EXPECT_EQ(w.model().rows(), 5);
        EXPECT_FALSE(w.soundBox()->isChecked());
        EXPECT_EQ(w.speedBar()->value(), 27000);
        EXPECT_EQ(w.colours(), (std::array<int, 5>{3, 12, 4, 15, 6}));
        EXPECT_EQ(w.sizeFrame()->title(), "SIZE 32, 5");
        click(w.sizeButton(0)); // one row fewer: held at 5
        EXPECT_EQ(w.model().rows(), 5);
        click(w.sizeButton(1)); // one column more: held at 32
        EXPECT_EQ(w.model().cols(), 32);
        // Button 3 takes a column away and button 2 adds a row, moving off both limits: 32 to 31
        // and 5 to 6.
        click(w.sizeButton(3));
        click(w.sizeButton(2));
        EXPECT_EQ(w.sizeFrame()->title(), "SIZE 31, 6");
        w.speedBar()->setValue(30000);
        EXPECT_EQ(w.stepDelay(), 0);
        w.close();
    }
    const auto lines = platform::readLines(std::filesystem::path(env.path().toStdString()) / "maze.pro");
    ASSERT_TRUE(lines);
    // The file now holds the values in use. None of the out-of-range numbers it started with
    // survives.
    EXPECT_EQ(*lines, (std::vector<std::string>{" 31  6 ", " 0 ", " 30000 ", " 3 ", " 12 ", " 4 ", " 15 ", " 6 "}));
}

// A settings file that cannot be read whole is moved aside, without a word
// as the program tells of no file error, before Exit writes the settings in
// use; what could be read of it is kept. An empty file is the defaults.
TEST(MazeWindow, DamagedSettingsFileIsKeptAsideBeforeExitWritesItsOwn)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool keptAside;
        int cols;
    };
    // The column count tells what was saved from the damage: 9 where the first line could still be
    // read, 20 where nothing could. The garbage holds a zero byte, so its length of 11 has to be
    // given.
    const Case kCases[] = {
        {"truncated", " 9  7 \r\n 0 \r\n 300", true, 9},
        {"garbage", std::string("\x00\x9f\xe2junk\x01\xff\r\x7f", 11), true, 20},
        {"a word in line 4", " 9  7 \r\n 0 \r\n 300 \r\n grey \r\n 12 \r\n 4 \r\n 15 \r\n 6 \r\n", true, 9},
        {"empty", "", false, 20},
    };
    for (const auto& c : kCases) {
        testsupport::WindowTestEnv env;
        const std::filesystem::path folder = env.path().toStdString();
        ASSERT_TRUE(platform::writeAtomic(folder / "maze.pro", c.bytes));
        // An earlier damaged copy already has the plain name. It must not be overwritten, so the
        // new one has to go to the name ending in .2.
        ASSERT_TRUE(platform::writeAtomic(folder / "maze.pro.damaged", "earlier"));
        {
            MazeWindow w;
            w.show();
            EXPECT_EQ(w.model().cols(), c.cols) << c.what;
            EXPECT_EQ(w.colours(), (std::array<int, 5>{7, 12, 4, 15, 6})) << c.what;
            w.close();
        }
        EXPECT_TRUE(env.dialogs().messageTexts().isEmpty()) << c.what;
        EXPECT_EQ(platform::readBytes(folder / "maze.pro.damaged"), "earlier") << c.what;
        if (c.keptAside)
            EXPECT_EQ(platform::readBytes(folder / "maze.pro.damaged.2"), c.bytes) << c.what;
        else
            EXPECT_FALSE(std::filesystem::exists(folder / "maze.pro.damaged.2")) << c.what;
        // Exit has written a complete file in place of the damaged or empty one, and the columns
        // that were rescued are in it.
        const auto [written, problem] = maze::readSettings(folder);
        EXPECT_EQ(problem, "") << c.what;
        EXPECT_EQ(written.cols, c.cols) << c.what;
    }
}

// What cannot be moved aside is left as it is: Exit writes nothing over it.
TEST(MazeWindow, SettingsThatCannotBeSetAsideAreLeftAlone)
{
    {
        testsupport::WindowTestEnv env;
        const std::filesystem::path folder = env.path().toStdString();
        // A folder under the file's name can be neither read as settings nor replaced, so the
        // window runs on its defaults and the folder must stay as empty as it was.
        std::filesystem::create_directory(folder / "maze.pro");
        {
            MazeWindow w;
            w.show();
            EXPECT_EQ(w.model().cols(), 20);
            w.close();
        }
        EXPECT_TRUE(env.dialogs().messageTexts().isEmpty());
        EXPECT_TRUE(std::filesystem::is_directory(folder / "maze.pro"));
        EXPECT_TRUE(std::filesystem::is_empty(folder / "maze.pro"));
    }
    {
        // Every name the damaged file could be kept under is taken.
        testsupport::WindowTestEnv env;
        const std::filesystem::path folder = env.path().toStdString();
        const std::string damaged = " 9  7 \r\n 0 \r\n";
        ASSERT_TRUE(platform::writeAtomic(folder / "maze.pro", damaged));
        std::ofstream(folder / "maze.pro.damaged") << "earlier";
        // With the plain name above, this takes the numbers 2 to 999, which leaves no name to move
        // the file to.
        for (int n = 2; n < 1000; ++n)
            std::ofstream(folder / ("maze.pro.damaged." + std::to_string(n))) << "earlier";
        {
            MazeWindow w;
            w.show();
            EXPECT_EQ(w.model().cols(), 9);
            w.close();
        }
        EXPECT_TRUE(env.dialogs().messageTexts().isEmpty());
        // The 9 columns were read and used, yet the file still holds its two lines. Had Exit
        // written, it would hold eight.
        EXPECT_EQ(platform::readBytes(folder / "maze.pro"), damaged);
    }
}

// A read-only file, or a read-only program folder, is left as it is and Exit says so.
TEST(MazeWindow, AReadOnlySettingsFileOrFolderIsLeftAsItIsAndToldAtExit)
{
    namespace fs = std::filesystem;
    // Write permission is missing for everybody, but reading stays possible, so the window can
    // still load the settings.
    constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const bool folderOnly : {false, true}) {
        SCOPED_TRACE(folderOnly ? "folder" : "file");
        testsupport::WindowTestEnv env;
        const fs::path folder = env.path().toStdString();
        maze::Settings mine;
        // Any size other than the default 20 would do: it proves that the read-only file was
        // really read.
        mine.cols = 12;
        ASSERT_TRUE(maze::writeSettings(folder, mine));
        const auto before = platform::readBytes(folder / "maze.pro");
        // The folder keeps its execute bit, without which the file inside could not be opened at
        // all and the test would see a failed read instead of a refused write.
        fs::permissions(folderOnly ? folder : folder / "maze.pro",
                        folderOnly ? kReadOnly | fs::perms::owner_exec : kReadOnly);
        {
            MazeWindow w;
            w.show();
            EXPECT_EQ(w.model().cols(), 12);
            w.close();
        }
        // Removing files needs write permission on their folder, so it is given back before the
        // environment is cleaned up. An ASSERT placed earlier could return without doing this.
        fs::permissions(folder, fs::perms::owner_all);
        // Exactly one message is expected, and the text below is taken from index 0, so the test
        // must stop here if there is none.
        ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
        EXPECT_EQ(env.dialogs().messageTexts()[0].toStdString(),
                  std::string("The file \"maze.pro\" could not be written: ") +
                      (folderOnly ? "its folder cannot be written.\r\nThe changes are not saved."
                                  : "the file is read-only.\r\nIt is left as it is and the changes are not saved in it."));
        EXPECT_EQ(platform::readBytes(folder / "maze.pro"), before);
    }
}

TEST(MazeWindow, RaceAtFullSpeedRunsToAResultAndResets)
{
    testsupport::WindowTestEnv env;
    // Speed 30000 makes the step delay 0, so the whole race is over by the time keyDown returns.
    writePro(env.path(), {" 6  5 ", " 1 ", " 30000 ", " 7 ", " 12 ", " 4 ", " 15 ", " 6 "});
    platform::RecordingSoundPlayer sounds;
    // Sounds go to the recorder for as long as this object lives. It refers to the recorder, so it
    // has to come after it and be destroyed first.
    platform::ScopedSoundPlayer scoped(sounds);
    MazeWindow w;
    w.show();
    const int key = blockedKey(w);
    ASSERT_NE(key, 0); // the start cell is closed on at least one of left, top, right
    w.keyDown(key);
    // The bump starts the race; the monster runs to the exit, where the player stands.
    ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(kResults.contains(env.dialogs().messageTexts().front())) << env.dialogs().messageTexts().front().toStdString();
    // The bump comes before anything else that sounds, so its sound is the first one recorded. The
    // other may occur anywhere in the race.
    EXPECT_TRUE(sounds.played().front().endsWith("cnqerr3.wav"));
    EXPECT_TRUE(std::any_of(sounds.played().begin(), sounds.played().end(),
                            [](const QString& s) { return s.endsWith("beep4.wav"); }));
    // Once the result has been told, the window resets itself: no walk, no race, no outcome, and
    // the player back in the bottom row.
    EXPECT_FALSE(w.walking());
    EXPECT_FALSE(w.raceStarted());
    EXPECT_EQ(w.outcome(), 0);
    EXPECT_EQ(w.playerRow(), 5);
    for (int c = 1; c <= 6; ++c)
        EXPECT_LT(w.model().walls(c, 1), 4); // the maze is back at its start
}

TEST(MazeWindow, DownOutOfTheExitDoesNotStartTheRace)
{
    testsupport::WindowTestEnv env;
    MazeWindow w;
    w.show();
    // Code 40 is the down arrow. The player stands in the exit in the bottom row, and this key
    // must neither move it nor count as a bump.
    w.keyDown(40);
    EXPECT_FALSE(w.raceStarted());
    EXPECT_EQ(w.playerRow(), 20);
    EXPECT_TRUE(env.dialogs().messageTexts().isEmpty());
}

TEST(MazeWindow, RebuildingCommandsAreRefusedWhileTheMonsterWalks)
{
    testsupport::WindowTestEnv env;
    writePro(env.path(), {" 8  8 ", " 0 ", " 0 ", " 7 ", " 12 ", " 4 ", " 15 ", " 6 "}); // slowest: 3 s a step
    MazeWindow w;
    w.show();
    const int key = blockedKey(w);
    ASSERT_NE(key, 0);
    // Shows that the timer's checks really ran during a walk. If it stayed false, the refusals
    // would have been tested on a window at rest or not at all.
    bool sawWalking = false;
    std::vector<int> before;
    // Queued before the key is pressed, because keyDown handles events while the monster walks and
    // comes back only afterwards. At 3 s a step the walk is still on after 20 ms.
    QTimer::singleShot(20, &w, [&] {
        sawWalking = w.walking();
        // The walls of the 64 cells are copied before the commands and compared after them, so
        // even a new maze of the same size would be noticed.
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                before.push_back(w.model().walls(c, r));
        click(w.sizeButton(1));
        click(w.colourButton(1));
        w.viewPressed(Qt::RightButton, {});
        w.viewDoubleClicked();
        w.showSolution(2);
        std::vector<int> now;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                now.push_back(w.model().walls(c, r));
        EXPECT_EQ(now, before);
        EXPECT_EQ(w.model().cols(), 8);
        EXPECT_EQ(w.colours()[1], 12);
        // Clear is the one command here that is obeyed during a walk. Without it keyDown would go
        // on until the slow race was over.
        click(w.clearButton()); // stops the walk
    });
    w.keyDown(key);
    EXPECT_TRUE(sawWalking);
    EXPECT_FALSE(w.walking());
    // A walk that is cut short has no winner, so no result may be announced.
    EXPECT_TRUE(env.dialogs().messageTexts().isEmpty());
    EXPECT_EQ(w.keyFloor(), 37);
    EXPECT_FALSE(w.raceStarted());
    for (int c = 1; c <= 8; ++c)
        EXPECT_LT(w.model().walls(c, 1), 4);
}

TEST(MazeWindow, ClosingStopsAWalk)
{
    testsupport::WindowTestEnv env;
    writePro(env.path(), {" 8  8 ", " 0 ", " 0 ", " 7 ", " 12 ", " 4 ", " 15 ", " 6 "});
    MazeWindow w;
    w.show();
    // The window is closed from inside the walk that keyDown is running. The walk must notice this
    // and end, or the call below would not return promptly.
    QTimer::singleShot(20, &w, [&] { w.close(); });
    w.keyDown(blockedKey(w));
    EXPECT_FALSE(w.walking());
    EXPECT_TRUE(env.dialogs().messageTexts().isEmpty());
    EXPECT_TRUE(QFile::exists(env.path() + "/maze.pro"));
}

TEST(MazeWindow, ShowSolutionLocksTheKeysUntilClear)
{
    testsupport::WindowTestEnv env;
    writePro(env.path(), {" 7  6 ", " 0 ", " 30000 ", " 7 ", " 12 ", " 4 ", " 15 ", " 6 "});
    MazeWindow w;
    w.show();
    w.showSolution(2);
    EXPECT_EQ(w.statusLine()->text(), "reset puzzle to start");
    // Keys below the floor are ignored. 999 lies above the arrow codes 37 to 40 and so locks them,
    // while 37 lets them through again.
    EXPECT_EQ(w.keyFloor(), 999);
    EXPECT_FALSE(w.view()->isEnabled());
    // The trail has to reach both ends: the player's cell in row 6 and the entry in row 1.
    EXPECT_TRUE(w.trailMark(6, w.model().exitCol()));
    EXPECT_TRUE(w.trailMark(1, w.model().entryCol()));
    w.keyDown(38);
    EXPECT_FALSE(w.raceStarted());
    click(w.clearButton());
    EXPECT_EQ(w.keyFloor(), 37);
    EXPECT_TRUE(w.view()->isEnabled());
    EXPECT_EQ(w.statusLine()->text(), "");
    EXPECT_FALSE(w.trailMark(6, w.model().exitCol()));
}

TEST(MazeWindow, ColourButtonsSkipClashesAndPrintWritesThePicture)
{
    testsupport::WindowTestEnv env;
    MazeWindow w;
    w.show();
    // Of the 16 colours, the grid's 12, the monster's 4, the player's 15 and the trace's 6 are
    // barred, which leaves 12. Twenty clicks therefore take the background past the last colour
    // and round again.
    for (int i = 0; i < 20; ++i) {
        click(w.colourButton(0));
        const auto& c = w.colours();
        EXPECT_NE(c[0], c[1]);
        EXPECT_NE(c[0], c[2]);
        EXPECT_NE(c[0], c[3]);
        EXPECT_NE(c[0], c[4]);
    }
    const QString pdf = env.path() + "/maze.pdf";
    // Must come before the click, so that the print goes to this file and not to a printer.
    w.setPdfOutputForTests(pdf);
    click(w.printButton());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    w.helpAction()->trigger();
    ASSERT_NE(w.helpForm(), nullptr);
    EXPECT_TRUE(w.helpForm()->Tag().endsWith("/maze.htm"));
}
