// The game's files: saved games (".mrq"), the settings file "marblix.cfg",
// the numbered trace games and the optional "Marblix.ini" of named built-in
// settings. Numbers are written in print zones 14 characters wide
// (platform::zoneLine: a blank or "-", the digits, a blank); readers take
// numbers as items separated by blanks, commas or line ends. Readers check
// everything before the caller changes any state. Std-only.
#pragma once

#include "games/marblix/MarbleGame.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marblix {

// --- saved games ---
std::vector<std::string> gameLines(const Game::Saved& game);
// The whole file checked first: title, side to move, both ejection slots,
// both counts (equal to the marbles of that side on the board), 28 pieces
// each once on a playable cell or its side's slots, no cell twice, 17
// weights and the move number. Nullopt when any of it is wrong, with the
// first fault found in `why` (when given), in words a player can follow.
std::optional<Game::Saved> parseGame(const std::vector<std::string>& lines, std::string* why = nullptr);
// Saves under these names go without a log line or a message.
bool isSilentSaveName(std::string_view path);

// --- settings ---
struct Settings {
    int boardLeft = 75, boardTop = 645; // twips
    bool boardPlaced = false;                           // line 1 read
    int logLeft = 0, logTop = 0;
    bool logPlaced = false;                             // line 2 read
    int greenAuto = 0, redAuto = 1, greenFirst = 1, pauseInterval = 0;
    int random = 0, standard = 1, bowl = 0, marguerite = 0;
    int repeat = 0, trace = 0, log = 0, numbers = 0, raised = 0, sound = 0;
};
struct SettingsRead {
    Settings settings;
    bool ok = false; // false: a value was missing or bad, the rest defaulted
};
// Reads the items in order until one is missing, not a whole number or out
// of the 16-bit range; nullopt bytes (no file) reads nothing.
SettingsRead readSettings(const std::optional<std::string>& bytes);
std::vector<std::string> settingsLines(const Settings& s);

// --- trace games ---
// "TraceOfLastGame;NN.mrq": the first number 01..99 free in `folder`; when
// all are taken, the name of the oldest of them, which is then replaced.
std::string nextFreeTraceName(const std::filesystem::path& folder);
inline constexpr const char* kTraceBase = "TraceOfLastGame.mrq";
// Deletes the trace games of `folder` (any case); failures are ignored.
void deleteTraceGames(const std::filesystem::path& folder);

// --- named built-in settings ---
inline constexpr const char* kTraceAccessCodeName = "TraceAccessCode";
inline constexpr const char* kDefaultTraceAccessCode = "k7m2q9x4";
// The trace access code: TraceAccessCode from [Settings] of "Marblix.ini" in
// the program folder, else the built-in default.
std::string traceAccessCode();

} // namespace marblix
