// Saved games (".gam"): the profile part, the map part, "GAME DATA" with the
// settings in play, and "GAME STATUS" with the board, the armies to add, the
// sets traded and the hands. Writers give lines (the caller writes them
// atomically); readers take lines and return the values or a message saying
// what is wrong, and check every number before anything uses it, so a
// damaged file changes nothing. Std-only.
#pragma once

#include "games/conquer/conquer/GameState.h"
#include "games/conquer/conquer/Profile.h"
#include "games/conquer/map/MapLayoutFile.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace conquer {

// The profile part written for a game: the profile it was read from (its
// title, help file and labels) with the settings the game is played with, so
// a saved game reads back as the game that was saved.
Profile profileInPlay(const GameState& s);

// The whole file. The map part is the state's map lines through the first
// "END OF MAP DEFINITION"; `dateLine` is "MM-DD-YYYY HH:MM:SS". The player on
// move is -1 while the game is still being set up.
std::vector<std::string> savedGameLines(const GameState& s, const std::string& dateLine);

// Whether the game is still in its set-up (no regular turn has begun).
bool inSetUp(const GameState& s);

// What "Load a Saved Game" reads: the profile, the map and the game data.
struct SavedGameHead {
    Profile profile;
    std::vector<std::string> profileLines;  // the profile part, through "END OF PROFILE"
    std::vector<std::string> mapLines;      // the map part, through "END OF MAP DEFINITION"
    LayoutFile map;
    int playerCount = 2;                    // as the game was played
    PerPlayer<PlayerKind> types{};
    PerPlayer<std::string> names;
    PerPlayer<platform::Colour> colours{};
    int logEvents = 1;
    PerPlayer<int> levels{};
    std::array<int, 4> pauses{};            // place, trade, attack, move
    int sound = 1;
};
template <typename T>
struct Checked {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};
// The lines as TextLines or splitLines give them.
Checked<SavedGameHead> readSavedGameHead(std::span<const std::string_view> lines);
Checked<SavedGameHead> readSavedGameHead(const std::vector<std::string>& lines);

class Game;
// Puts what "Load a Saved Game" read into the game: the map (positions
// multiplied by the factors), the profile, then the game data over it.
void applySavedGameHead(Game& game, const SavedGameHead& head, double factorX = 1, double factorY = 1);

// The game status part, checked whole: areas 1..areaCount each once, owners
// -1 or a player of the game, armies not negative, cards 1..areaCount + 2
// held at most once, the player on move a player of the game.
struct GameStatus {
    int playerOnMove = 0;
    Table<int> owner{}, armies{};
    PerPlayer<int> armiesToAdd{};
    int setsTraded = 0;
    PerPlayer<std::vector<int>> hands;
};
Checked<GameStatus> readGameStatus(std::span<const std::string_view> lines, int areaCount, int playerCount);
Checked<GameStatus> readGameStatus(const std::vector<std::string>& lines, int areaCount, int playerCount);

} // namespace conquer
