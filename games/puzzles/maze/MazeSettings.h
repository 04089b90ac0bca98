// "maze.pro": the size, sound switch, speed and five colour indexes the maze
// race keeps between runs. Read without trust: sizes are held to 5..32 by
// 5..24, colours to 0..15, the speed to 0..30000; a line that is not a
// number keeps its default. Written whole through an atomic rewrite.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace maze {

struct Settings {
    int cols = 20, rows = 20;
    int sound = 1;
    int speed = 27000;
    std::array<int, 5> colours = {7, 12, 4, 15, 6}; // background, grid, monster, player, trace
};

inline constexpr int kSpeedMax = 30000;

Settings parseSettings(const std::vector<std::string>& lines);
std::vector<std::string> formatSettings(const Settings& s);
// Defaults when the file is missing or empty.
Settings readSettings(const std::filesystem::path& folder);
bool writeSettings(const std::filesystem::path& folder, const Settings& s);

// The 16-colour palette as 0x00BBGGRR values.
unsigned paletteColour(int index);

// The first pair of the five indexes that must differ (1 background/grid,
// 2 background/player, 3 background/monster, 4 background/trace,
// 5 monster/player, 6 monster/trace, 7 player/trace), or 0.
int ColourClash(const std::array<int, 5>& colours, int index, int candidate);
// The next index after colours[index] (wrapping at 16) that clashes with
// none; stores and returns it.
int NextColour(std::array<int, 5>& colours, int index);

} // namespace maze
