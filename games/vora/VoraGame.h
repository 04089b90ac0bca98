// The vora game around the board: seats and their settings, the dice and
// their counts, the turn loop, human moves, the settings file and saved
// games. Std-only. The loop talks to its window through TurnView: it logs,
// sounds and pauses through it, and stops (returns) whenever a human must act.
#pragma once

#include "games/vora/VoraBoard.h"

#include "platform/files.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vora {

// What the loop needs of its window. Every member has a harmless default so
// tests can run whole games on a bare view.
class TurnView {
public:
    virtual ~TurnView() = default;
    // Lets pending window events run; false once the window is going away.
    virtual bool letEventsRun() { return true; }
    // A move line in the seat's colour (the log stays as hidden or shown as it is).
    virtual void moveLine(int seat, const std::string& text) { (void)seat, (void)text; }
    // A status line (seat -1: black), which shows a hidden log.
    virtual void statusLine(int seat, const std::string& text) { (void)seat, (void)text; }
    virtual void sound(const std::string& name) { (void)name; }
    // The pause between automatic moves, or a paused seat's minute
    // (seatPaused >= 0); ends early on a space press.
    virtual void wait(int halfSeconds, int seatPaused) { (void)halfSeconds, (void)seatPaused; }
    virtual void changed() {}
    // "Game finished, restart?"
    virtual bool askRestart() { return false; }
    // The loop carries out a save or load asked for while it ran.
    virtual void saveNow() {}
    virtual void loadNow() {}
    virtual void newGameLog() {} // empties the log for a new game
    virtual void humanTurn(int seat) { (void)seat; }
};

enum class LoopEnd { HumanTurn, NoGame, EndProgram, Stopped };

// Who plays a seat; the settings and saved games write "H" and "C".
enum class PlayerKind { Human, Computer };
char kindLetter(PlayerKind kind);

// The settings file: lines 1 to 4 are the player settings, and everything
// from line 5 on (free lines, colours, grid, tags) is kept byte for byte.
struct Settings {
    int speed = 30;
    int sound = 1;
    std::array<PlayerKind, kSeats> type{PlayerKind::Human, PlayerKind::Computer, PlayerKind::Computer, PlayerKind::Computer};
    std::array<int, kSeats> enabled{1, 1, 1, 1};
    std::array<int, kSeats> paused{0, 0, 0, 0};
    std::array<int, kSquares> column{};
    std::array<int, kSquares> row{};
    std::array<std::string, kTags> tags;
    std::string tail; // raw bytes from line 5 on
};

struct SettingsRead {
    std::optional<Settings> settings;
    std::string error; // why the file cannot be used
};

// Checks every value: grid cells 0..91 (each square 1..91 placed once), tags
// of eleven characters agreeing with the track mapping, flags 0/1, types H/C,
// at least two seats playing; a speed outside 1..30 becomes 30.
SettingsRead readSettings(std::string_view bytes);
// The same read on the file's lines as splitLines gives them.
SettingsRead readSettings(std::string_view bytes, const std::vector<std::string>& lines);
// Lines 1 to 4 from the settings, then the kept bytes unchanged.
std::string settingsBytes(const Settings& s);
// Rewrites the file atomically; false (old file whole) when it fails.
platform::WriteResult writeSettingsFile(const std::filesystem::path& path, const Settings& s);

class Game {
public:
    Game();

    // Takes the player settings and tags of a settings file.
    void applySettings(const Settings& s);
    void storeSettings(Settings& s) const; // back into lines 1 to 4

    Board board;
    std::array<PlayerKind, kSeats> type{PlayerKind::Human, PlayerKind::Computer, PlayerKind::Computer, PlayerKind::Computer};
    std::array<int, kSeats> enabled{1, 1, 1, 1};
    std::array<int, kSeats> paused{0, 0, 0, 0};
    std::array<int, kSeats> finishPlace{};
    std::array<std::string, kSeats> frameCaption;
    int speed = 30; // the scroll bar; the pause is 30 - speed half-seconds
    int sound = 1;
    int currentPlayer = -1;
    int currentPiece = 0;
    int turnCounter = 0;
    int finishedCount = 0;
    int playersInGame = 4;
    bool extraTurn = false;
    bool autoSingleMove = false;
    bool saveRequest = false;
    bool restartRequest = false;
    bool loadRequest = false;
    int pendingRemoval = -99;
    bool loadedGame = false;

    Dice dice;
    std::array<std::array<int, 3>, kSeats> shown{}; // dice displays, 0 empty
    std::array<std::string, kSeats> diceHead;       // "move by", "no move", ""
    std::array<bool, kSeats> diceHeadVisible{};
    std::array<std::array<int, kSeats>, 7> throwCount{}; // [face][seat]
    std::array<int, kSeats> mostFrequent{};
    std::array<std::array<std::string, kSeats>, 7> countCell; // " ." or the count

    std::vector<Candidate> candidates;
    int chosen = -1;
    std::array<std::vector<PieceOption>, kPieces> options;

    // Where dice come from: 1..6. The default reseeds the program's generator
    // from the clock before each draw (mixing, so draws never repeat).
    std::function<int()> drawDie;

    int autoPause() const { return 30 - speed; }
    bool running() const { return running_; }
    bool gameRunning() const { return currentPlayer >= 0; }
    // True only while the loop has stopped for the current seat's human.
    bool humanCanAct() const;
    std::string countRow(int face) const; // a line of the throw-count table

    LoopEnd playTurns(TurnView& view);
    void newGameBoard();
    void throwDice(TurnView& view);
    void prepareMoves(int seat);
    void playChosenMove(int seat, TurnView& view);
    // Plays option `option` of piece `piece` for the current seat; returns
    // true when the throw is used up and the loop should run again.
    bool playOption(int piece, int option, TurnView& view);
    // Takes a seat out (pieces leave at its turn) or brings it back (a
    // pending removal is cancelled); false when removal is refused.
    bool removeSeat(int seat);
    void bringBack(int seat);
    void logAndPause(int seat, const std::string& text, int mode, TurnView& view);

    // Saved games: the text to write, and a load that checks the whole file
    // before it touches anything; returns "" on success, else the reason.
    std::string savedGameBytes() const;
    std::string loadSavedGame(std::string_view bytes);
    // The same load on the file's lines as splitLines gives them.
    std::string loadSavedGame(const std::vector<std::string>& lines);

private:
    int throwOneDie(int seat);
    void checkFinished(TurnView& view);
    bool finishHuman(int steps);
    void clearCountCells(int seat);

    bool running_ = false;
    bool awaitingHuman_ = false;
};

} // namespace vora
