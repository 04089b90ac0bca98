#include "games/puzzles/maze/MazeSettings.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace maze;

TEST(MazeSettings, DefaultsWhenMissingAndRoundTrip)
{
    const auto dir = std::filesystem::temp_directory_path() / "maze_settings_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const Settings d = readSettings(dir);
    EXPECT_EQ(d.cols, 20);
    EXPECT_EQ(d.rows, 20);
    EXPECT_EQ(d.sound, 1);
    EXPECT_EQ(d.speed, 27000);
    EXPECT_EQ(d.colours, (std::array<int, 5>{7, 12, 4, 15, 6}));

    Settings s;
    s.cols = 32;
    s.rows = 5;
    s.sound = 0;
    s.speed = 0;
    s.colours = {0, 1, 2, 3, 15};
    ASSERT_TRUE(writeSettings(dir, s));
    const auto bytes = platform::readBytes(dir / "maze.pro");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 10), " 32  5 \r\n ");
    const Settings back = readSettings(dir);
    EXPECT_EQ(back.cols, 32);
    EXPECT_EQ(back.rows, 5);
    EXPECT_EQ(back.sound, 0);
    EXPECT_EQ(back.speed, 0);
    EXPECT_EQ(back.colours, s.colours);
    std::filesystem::remove_all(dir);
}

TEST(MazeSettings, BadValuesAreHeldOrDefaulted)
{
    struct Case { std::vector<std::string> lines; int cols, rows, speed, bg, trace; };
    const Case kCases[] = {
        {{" 99  -4 ", " 1 ", " 500 ", " 7 ", " 12 ", " 4 ", " 15 ", " 6 "}, 32, 5, 500, 7, 6},
        {{"abc", "x", "40000", "16", "12", "4", "15", "-1"}, 20, 20, 27000, 7, 6},
        {{" 8, 9", "0", "-5", " 3", "12", "4", "15", "6 junk"}, 8, 9, 27000, 3, 6},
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
    c = {7, 6, 4, 15, 6};
    EXPECT_EQ(NextColour(c, 1), 8);
    // The monster skips the player and the trace colours.
    c = {7, 12, 5, 6, 8};
    EXPECT_EQ(NextColour(c, 2), 9);
    EXPECT_EQ(ColourClash({7, 12, 4, 15, 6}, 4, 7), 4);
    EXPECT_EQ(ColourClash({7, 12, 4, 15, 6}, 3, 4), 5);
    EXPECT_EQ(ColourClash({7, 12, 4, 15, 6}, 0, 1), 0);
}
