// The one game state of the conquest game: the loaded map, the cards, the
// board, the players, the settings and file names, the turn and selection
// markers, and what the board shows (captions, buttons, marks, counts). It is
// a plain value: the window mirrors it and a saved game can write and read it
// whole. The rules change it; the windows read it, and change only the
// settings, the files and the switches of play, through GameSetup. Std-only.
//
// Areas run 1..areaCount and regions 1..regionCount, in tables 0..99 (entry
// 0 unused); cards 1..cardTotal (the areas, then two wild cards); players
// 0..2, shown as Player#1..Player#3. A flag is 1 or 0.
#pragma once

#include "games/conquer/map/MapModel.h"

#include "platform/colour.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace conquer {

inline constexpr int kTable = 100;
inline constexpr int kPlayers = 3;
// A computer pause that lasts until the user answers.
inline constexpr long kPauseForever = 9999999;

template <typename T>
using Table = std::array<T, kTable>;
template <typename T>
using PerPlayer = std::array<T, kPlayers>;

// A way into a region: an area outside it and the area inside it that it borders.
struct BreakIn {
    int outside = 0;
    int inside = 0;
    bool operator==(const BreakIn&) const = default;
};

// Who plays a side. Profiles and saved games spell it "H", "C" or "N"; only
// the third player may be neutral.
enum class PlayerKind { Human, Computer, Neutral };

constexpr const char* playerKindCode(PlayerKind k)
{
    return k == PlayerKind::Human ? "H" : k == PlayerKind::Computer ? "C" : "N";
}

// The kind a file names for player 0..2 (the code already trimmed and in
// capitals); none for any other text, and for "N" before the third player.
inline std::optional<PlayerKind> playerKindFromCode(std::string_view code, int player)
{
    if (code == "H")
        return PlayerKind::Human;
    if (code == "C")
        return PlayerKind::Computer;
    if (code == "N" && player == 2)
        return PlayerKind::Neutral;
    return std::nullopt;
}

// How an area's label looks.
enum class Mark { None, White, Grey };

// The settings a game is played with: the players, the armies and card
// values, the log, the sound and the pauses. A profile, the options window
// or a saved game chooses them (through GameSetup); the board's switches
// change the sound and the pauses during play.
struct GameSettings {
    int playerCount = 2;
    PerPlayer<std::string> playerNames;
    PerPlayer<PlayerKind> playerKinds{};
    PerPlayer<int> playerLevel{};      // 0 defensive .. 4 attacking
    int thirdNeutral = 0;
    int initialArmies = 3;
    int extraArmies = 0, extraTurns = 0;
    std::array<int, 5> cardArmies{};   // 1..4
    std::array<int, 10> setValues{};   // 1..9
    // The profile's "deal initial army randomly", kept apart from the set-up
    // state so that a restart or the next game deals as the profile says.
    int dealRandomly = 1;
    int multiMoves = 0;
    int logEvents = 1;
    int soundEnabled = 1;
    int pausePlace = 0, pauseTrade = 0, pauseAttack = 0, pauseMove = 0;
    std::array<int, 2> levelLimits{};  // attack limits at level 4 and at level 0
};

// The files in play.
struct GameFiles {
    std::string profileFile, mapFile, helpFile, savedGameFile;
    // The lines of the profile and of the map layout in play, as read; a
    // saved game copies them, so saving never reads a file it may replace.
    std::vector<std::string> profileLines, mapLines;
};

struct GameState {
    // Map (filled from the map layout file).
    int areaCount = 0;
    int regionCount = 0;
    Table<std::string> areaNames;      // N+1, N+2: "WILD CARD 1", "WILD CARD 2"
    Table<int> areaRegion{};
    // Read once from the map's texts as it loads.
    Table<std::vector<int>> areaNeighbours; // areas 1..areaCount, in the map's order
    Table<std::vector<int>> areaBridges;    // neighbours in other regions, as the map lists them
    Table<std::optional<std::vector<int>>> areaBlitz; // the chain of areas to take; none when blank
    Table<std::vector<BreakIn>> regionBreaks;
    Table<int> areaFillCorner{};
    Table<double> areaLeft{}, areaTop{};     // label positions, map-picture pixels
    Table<std::string> regionNames;
    Table<int> regionSize{}, regionBonus{};
    Table<platform::Colour> regionColour{};
    Table<double> regionLeft{}, regionTop{};
    platform::Colour mapColour1 = 0, mapColour2 = 0, mapColour3 = 0, mapNeutralColour = 0;
    std::string mapPicturePath;        // as the layout file names it

    // Cards.
    Table<CardKind> cardKind{};        // None before a map is loaded
    Table<std::string> cardName;       // the area's name; "WILD CARD1", "WILD CARD2"
    Table<int> cardHolder{};           // -1 in the pack
    int cardTotal = 0;                 // N + 2
    PerPlayer<int> cardCount{};        // cards held
    PerPlayer<std::vector<int>> playerCards; // card numbers by hand position, from 0
    int setsTraded = 0;

    // Board and players.
    Table<int> areaOwner{};            // -1: no owner
    Table<int> areaArmies{};
    PerPlayer<platform::Colour> playerColour{}, playerPanelColour{};
    platform::Colour neutralColour = 0;
    PerPlayer<int> armiesToAdd{};
    int playerOnMove = -1;
    PerPlayer<int> playerLost{};
    int gameOver = 0;
    PerPlayer<int> attackCount{}, attacksLost{};
    PerPlayer<int> conqueredThisTurn{};
    PerPlayer<int> typeChangePending{};

    // Settings and files in play, and how this game sets up.
    GameSettings settings;
    GameFiles files;
    int manualSetUp = 0;
    int setupMode = 1;                 // set-up state: -1 dealt, 1 manual, 0..2 next selector
    int pauseEveryMove = 0;

    // Turn and selection markers.
    int placingFlag = 0;               // -1 when no player places
    int placePlayer = -1;
    int extraPlacePlayer = -1;
    int turnStep = 1;
    std::array<int, 5> turnOrder{0, 0, 2, 1, 2}; // 1..4
    int turnCounter = 0;
    int areasOccupied = 0;
    int selectionReset = 0;
    int attackingPlayer = -1, attackSource = -1, attackDice = 0;
    int occupyingPlayer = -1, occupyFrom = -1, occupyTo = -1;
    int movingPlayer = -1, moveFrom = -1, moveTo = -1, movesMade = 0;
    Table<int> moveCandidates{};       // fortify partners of moveFrom: 1 = partner
    int lastConqueredArea = -1;
    int skipStartPrompt = 0;
    long pauseLimit = 5000;            // a computer pause, in passes of 0.1 ms
    int resumeFlag = 1;                // 0 while a pause waits for the user
    char lastKey = 0;                  // the last key released on the board
    // The map cannot be played (a player none of whose areas borders another
    // player's): the game has ended and waits for New or Restart.
    int unplayable = 0;

    // What the board shows.
    std::array<std::string, 2> turnName;      // whose turn; the phase
    platform::Colour turnColour = 0xC0C0C0;   // back colour of turnName[0] and the message bar
    std::string helpBar, message;
    bool tradeEnabled = false, attackEnabled = false, fortifyEnabled = false, endTurnEnabled = false;
    PerPlayer<std::string> panelCaption;      // card frames
    PerPlayer<bool> panelEnabled{true, true, true};
    PerPlayer<std::string> typeCaption;       // player type labels
    PerPlayer<bool> typeEnabled{true, true, true};
    PerPlayer<bool> typeItalic{};
    std::array<std::string, 16> countText;    // counts panel 1..15
    Table<Mark> areaMark{};
};

// Empties the board, cards and player counters as a new game begins.
void clearBoard(GameState& s);

// A card as saved games and the log show it: its kind's code digit, then its name.
std::string cardText(const GameState& s, int card);

// A card's kind; none outside 1..99.
CardKind cardKindOf(const GameState& s, int card);

// Whether three card kinds form a set.
bool isSet(CardKind k1, CardKind k2, CardKind k3);

} // namespace conquer
