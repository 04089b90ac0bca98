// The player profile (".cpr", 42 lines) and the start file "cnqstart.dat"
// (date line, profile name, map name). Readers take lines and return the
// values or a message naming the line that is wrong; every number is
// range-checked, so no value read from a file can index past a table.
// Writers give lines; the caller writes them (CR LF, atomically). Std-only.
#pragma once

#include "games/conquer/conquer/GameState.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace conquer {

inline constexpr int kProfileLines = 42;
inline constexpr const char* kStartFileName = "cnqstart.dat";
inline constexpr const char* kDefaultProfile = "DEFAULT.cpr";
inline constexpr const char* kDefaultMap = "DEFAULT.cma";

struct Profile {
    // The text of each line as read, 1..42: the whole line for plain lines,
    // the quoted text (the label) for value lines. Writing puts the labels back.
    std::array<std::string, kProfileLines + 1> lines;
    int playerCount = 2;
    PerPlayer<std::string> names;
    int initialArmies = 3, extraArmies = 0, extraTurns = 0;
    int thirdNeutral = 0, dealRandomly = 1, multiMoves = 0;
    std::array<int, 5> cardArmies{};   // 1..4
    std::array<int, 10> setValues{};   // 1..9
    PerPlayer<PlayerKind> types{};
    int logEvents = 1;
    PerPlayer<int> levels{};
    std::array<int, 4> pauses{};       // place, trade, attack, move
    int sound = 1;
    std::array<int, 2> levelLimits{};

    std::string title() const { return lines[1]; }
    std::string helpFile() const { return lines[3]; }
};

// The profile the program ships as DEFAULT.cpr, used when no profile file can be read.
Profile defaultProfile();

struct ProfileRead {
    std::optional<Profile> profile;
    std::string error;                 // "line 9: ..." when the profile is refused
};
// Reads lines first..first+41 (a saved game holds a profile at its start).
ProfileRead readProfile(std::span<const std::string_view> lines, std::size_t first = 0);
ProfileRead readProfile(const std::vector<std::string>& lines, std::size_t first = 0);
std::vector<std::string> writeProfile(const Profile& profile);

// The settings and names the profile gives a game (its help page is a file
// name, kept apart).
GameSettings profileSettings(const Profile& profile);

// The part of a path after its last "\" (or "/"): "C:\maps\europe.cma" gives
// "europe.cma", "C:\maps\" gives "".
std::string fileNamePart(std::string_view path);
// The file name a data file may name: its base name, or "" when that is
// empty, "." or "..", so no name read from a file leaves the current folder.
std::string safeBaseName(std::string_view path);

struct StartNames {
    std::string profile;               // base names; "" where the file lacks a usable one
    std::string map;
};
StartNames parseStartFile(const std::vector<std::string>& lines);
// What is wrong with a start file's lines, empty when they are a start file:
// three lines at least, the two names text of at most 255 bytes, no control
// bytes and valid UTF-8 or Windows-1252 letters (splitLines' UTF-8).
std::string startFileProblem(const std::vector<std::string>& lines);
std::vector<std::string> startFileLines(const std::string& dateLine, std::string_view profile,
                                        std::string_view map);

} // namespace conquer
