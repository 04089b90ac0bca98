/*
 * Checks how maze settings are read, held to their ranges, written back and stepped through
 * colours. Two tests go through a real maze.pro in a folder of their own under the system's
 * temporary directory, where readSettings returns the settings and a problem text that is empty
 * when there is nothing to report. One test hands lines straight to parseSettings, and the last
 * calls NextColour and ColourClash on plain arrays with no file at all.
 */
#include "games/puzzles/maze/MazeSettings.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>

using namespace maze;

TEST(MazeSettings, DefaultsWhenMissingAndRoundTrip)
{
    const auto dir = std::filesystem::temp_directory_path() / "maze_settings_test";
    // The folder name is fixed, so a maze.pro left by an interrupted run would still be there and
    // the first read would not see a missing file.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto [d, problem] = readSettings(dir);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(d.cols, 20);
    EXPECT_EQ(d.rows, 20);
    EXPECT_EQ(d.sound, 1);
    EXPECT_EQ(d.speed, 27000);
    EXPECT_EQ(d.colours, (std::array<int, 5>{7, 12, 4, 15, 6}));

    // These values sit on the edges of what is accepted: 32 columns, 5 rows, speed 0 and the
    // colours 0 and 15. They must come back unchanged, not be taken for unset and replaced by
    // defaults.
    Settings s;
    s.cols = 32;
    s.rows = 5;
    s.sound = 0;
    s.speed = 0;
    s.colours = {0, 1, 2, 3, 15};
    ASSERT_TRUE(writeSettings(dir, s));
    const auto bytes = platform::readBytes(dir / "maze.pro");
    ASSERT_TRUE(bytes);
    // A number is written with a blank on either side, so 32 and 5 give two blanks between them.
    // The tenth character is the blank that opens the second line.
    EXPECT_EQ(bytes->substr(0, 10), " 32  5 \r\n ");
    const auto [back, none] = readSettings(dir);
    EXPECT_EQ(none, "");
    EXPECT_EQ(back.cols, 32);
    EXPECT_EQ(back.rows, 5);
    EXPECT_EQ(back.sound, 0);
    EXPECT_EQ(back.speed, 0);
    EXPECT_EQ(back.colours, s.colours);
    std::filesystem::remove_all(dir);
}

TEST(MazeSettings, BadValuesAreHeldOrDefaulted)
{
    // The first line serves as the label in the failure messages, so a case needs at least one
    // line, even an empty one.
    struct Case { std::vector<std::string> lines; int cols, rows, speed, bg, trace; };
    // Sizes are pulled to the nearest limit (99 to 32, -4 to 5), while a speed or colour outside
    // its range falls back to its default (40000 to 27000, 16 to 7, -1 to 6). A comma between the
    // sizes is accepted, but a third number on that line discards both and gives 20, 20. Lines
    // that are not there leave their defaults standing.
    const Case kCases[] = {
        {{" 99  -4 ", " 1 ", " 500 ", " 7 ", " 12 ", " 4 ", " 15 ", " 6 "}, 32, 5, 500, 7, 6},
        {{"abc", "x", "40000", "16", "12", "4", "15", "-1"}, 20, 20, 27000, 7, 6},
        {{" 8, 9", "0", "-5", " 3", "12", "4", "15", "6 junk"}, 8, 9, 27000, 3, 6},
        {{" 8  9  10", " 1 ", " 500 ", " 7 ", " 12 ", " 4 ", " 15 ", " 6 "}, 20, 20, 500, 7, 6},
        {{"", "", ""}, 20, 20, 27000, 7, 6},
        {{"12"}, 20, 20, 27000, 7, 6},
    };
    for (const auto& c : kCases) {
        const Settings s = parseSettings(c.lines);
        EXPECT_EQ(s.cols, c.cols) << c.lines[0];
        EXPECT_EQ(s.rows, c.rows) << c.lines[0];
        EXPECT_EQ(s.speed, c.speed) << c.lines[0];
        EXPECT_EQ(s.colours[0], c.bg) << c.lines[0];
        EXPECT_EQ(s.colours[4], c.trace) << c.lines[0];
    }
}

// What counts as a file that cannot be read whole: anything short of eight
// lines of numbers. Numbers beyond their ranges are read, then held.
TEST(MazeSettings, DamagedFilesAreToldFromWholeOnes)
{
    const auto dir = std::filesystem::temp_directory_path() / "maze_settings_damage_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    struct Case {
        const char* what;
        std::string bytes;
        std::string problem;
        int cols, speed, trace;
    };
    const std::string whole = " 8  9 \r\n 0 \r\n 500 \r\n 3 \r\n 12 \r\n 4 \r\n 15 \r\n 5 \r\n";
    // A bad line costs only its own value, so the lines after it are still read. Up to eight
    // digits a number is read and then held or defaulted without a problem; nine digits or more
    // are reported. The binary case needs its length of 18 because of the zero bytes; its lone CR
    // and lone LF end lines too, which makes four lines.
    const Case kCases[] = {
        {"whole", whole, "", 8, 500, 5},
        {"whole, a blank line after", whole + "\r\n", "", 8, 500, 5},
        {"numbers beyond their ranges", " 99  2 \r\n 0 \r\n 90000 \r\n 3 \r\n 44 \r\n 4 \r\n 15 \r\n 16 \r\n", "", 32,
         27000, 6},
        {"empty", "", "", 20, 27000, 6},
        {"cut in line 3", whole.substr(0, 16), "it ends after line 3 of 8", 8, 50, 6},
        {"cut in line 8", whole.substr(0, whole.size() - 4), "line 8 is not a number", 8, 500, 6},
        {"a word", " 8  9 \r\n 0 \r\n 500 \r\n 3 \r\n twelve \r\n 4 \r\n 15 \r\n 5 \r\n", "line 5 is not a number", 8,
         500, 5},
        {"one size", " 8 \r\n 0 \r\n 500 \r\n 3 \r\n 12 \r\n 4 \r\n 15 \r\n 5 \r\n", "line 1 does not hold two numbers",
         20, 500, 5},
        {"a ninth line", whole + " 7 \r\n", "it holds more than 8 lines", 8, 500, 5},
        {"eight digits, held", " 8  9 \r\n 0 \r\n 99999999 \r\n 3 \r\n 12 \r\n 4 \r\n 15 \r\n -99999999 \r\n", "", 8,
         27000, 6},
        {"nine digits", " 8  9 \r\n 0 \r\n 123456789 \r\n 3 \r\n 12 \r\n 4 \r\n 15 \r\n 5 \r\n",
         "line 3: 123456789 is out of range (-99999999 to 99999999)", 8, 27000, 5},
        {"a size past the integers", " 8  -99999999999 \r\n 0 \r\n 500 \r\n 3 \r\n 12 \r\n 4 \r\n 15 \r\n 5 \r\n",
         "line 1: -99999999999 is out of range (-99999999 to 99999999)", 20, 500, 5},
        {"more digits than any number", " 8  9 \r\n 0 \r\n 500 \r\n 3 \r\n 12 \r\n 4 \r\n 15 \r\n 1234567890123456789 \r\n",
         "line 8 is not a number", 8, 500, 6},
        {"binary bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), "it ends after line 4 of 8", 20,
         27000, 6},
    };
    for (const auto& c : kCases) {
        // Put there as another program would: the layer writes nothing over a file it found damaged.
        std::ofstream(dir / "maze.pro", std::ios::binary | std::ios::trunc) << c.bytes;
        const auto [s, problem] = readSettings(dir);
        EXPECT_EQ(problem, c.problem) << c.what;
        EXPECT_EQ(s.cols, c.cols) << c.what;
        EXPECT_EQ(s.speed, c.speed) << c.what;
        EXPECT_EQ(s.colours[4], c.trace) << c.what;
    }
    // The lower-case file has to go first, so that the folder made below is the one thing that can
    // match the name. That folder is spelt in capitals and must still be found.
    std::filesystem::remove(dir / "maze.pro");
    EXPECT_EQ(readSettings(dir).problem, "") << "a missing file is the first run";
    std::filesystem::create_directory(dir / "MAZE.PRO");
    EXPECT_EQ(readSettings(dir).problem, "a folder stands in its place");
    std::filesystem::remove_all(dir);
}

TEST(MazeSettings, NextColourSkipsClashes)
{
    std::array<int, 5> c = {7, 12, 4, 15, 6};
    // Background 7 -> 8 (no clash).
    EXPECT_EQ(NextColour(c, 0), 8);
    // Background 11 -> 12 clashes with the grid, so 13.
    c[0] = 11;
    EXPECT_EQ(NextColour(c, 0), 13);
    // Grid may equal monster, player or trace, never the background.
    c = {7, 3, 4, 15, 6};
    EXPECT_EQ(NextColour(c, 1), 4);
    // Grid 6 would become 7, which is the background, so it moves on to 8. The trace also being 6
    // plays no part.
    c = {7, 6, 4, 15, 6};
    EXPECT_EQ(NextColour(c, 1), 8);
    // The monster skips the player and the trace colours.
    c = {7, 12, 5, 6, 8};
    // From 5 the monster passes 6 (player), 7 (background) and 8 (trace) before it may stop at 9.
    EXPECT_EQ(NextColour(c, 2), 9);
    // The result is 0 when the colour is free and otherwise tells the kinds of clash apart: 4 for
    // a trace that takes the background's 7, 5 for a player that takes the monster's 4.
    EXPECT_EQ(ColourClash({7, 12, 4, 15, 6}, 4, 7), 4);
    EXPECT_EQ(ColourClash({7, 12, 4, 15, 6}, 3, 4), 5);
    EXPECT_EQ(ColourClash({7, 12, 4, 15, 6}, 0, 1), 0);
}
