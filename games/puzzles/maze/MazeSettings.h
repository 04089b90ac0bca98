// "maze.pro": the size, sound switch, speed and five colour indexes the maze
// race keeps between runs. Read without trust: sizes are held to 5..32 by
// 5..24, colours to 0..15, the speed to 0..30000; a line that is not a
// number keeps its default. A file that is missing or empty gives the
// defaults; one that cannot be read whole (a line missing or not the numbers
// it should hold, a number of more than eight digits, lines past the eighth,
// or no file that can be read) is
// reported with the reason, so the window can keep it aside before it writes
// its own. Written whole through an atomic rewrite.
#pragma once

#include "platform/files.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace maze {

struct Settings {
    int cols = 20, rows = 20;
    int sound = 1;
    int speed = 27000;
    std::array<int, 5> colours = {7, 12, 4, 15, 6}; // background, grid, monster, player, trace
};

inline constexpr int kSpeedMax = 30000;

// The settings the lines give; `problem`, when given, receives why they
// cannot be read whole ("" when they can).
Settings parseSettings(const std::vector<std::string>& lines, std::string* problem = nullptr);
std::vector<std::string> formatSettings(const Settings& s);

struct SettingsRead {
    Settings settings;
    std::string problem; // why the file there cannot be read whole; "" when it can or is missing
};
SettingsRead readSettings(const std::filesystem::path& folder);
// What readSettings makes of the file's bytes, and the bytes writeSettings writes.
SettingsRead readSettingsBytes(std::string_view bytes);
std::string settingsBytes(const Settings& s);
platform::WriteResult writeSettings(const std::filesystem::path& folder, const Settings& s);
// "maze.pro" in the folder, found without regard to case.
std::filesystem::path settingsPath(const std::filesystem::path& folder);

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
