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

// What a seat's info frame is titled: "PLAYER n", "PLAYING" (a loaded game),
// "NOT PLAYING", or its place and number ("2nd = Player 3").
struct SeatCaption {
    enum class Kind { Numbered, Playing, NotPlaying, Placed };
    Kind kind = Kind::Numbered;
    int place = 0; // 1..4 when placed; 4 is the last
    bool operator==(const SeatCaption&) const = default;
};
// "1st", "2nd", "3rd", "LAST" for places 1..4 (others clamp).
std::string placeText(int place);

// What the line above a seat's dice says: nothing, "move by" or "no move".
enum class DiceHead { Blank, MoveBy, NoMove };

// What the window asks the loop to do at its next pass.
enum class Request { Save, Load, Restart };

class Game {
public:
    Game();

    // Takes the player settings and tags of a settings file.
    void applySettings(const Settings& s);
    void storeSettings(Settings& s) const; // back into lines 1 to 4

    // The seats.
    PlayerKind kind(int seat) const { return type_[seat]; }
    const std::array<PlayerKind, kSeats>& kinds() const { return type_; }
    bool enabled(int seat) const { return enabled_[seat] != 0; }
    bool paused(int seat) const { return paused_[seat] != 0; }
    int finishPlace(int seat) const { return finishPlace_[seat]; } // 0 while racing
    SeatCaption caption(int seat) const { return caption_[seat]; }
    int playersInGame() const { return playersInGame_; }
    // The seat whose removal waits for its turn, if any.
    std::optional<int> pendingRemoval() const;
    // A human is never paused: making a seat human takes its pause off.
    void setKind(int seat, PlayerKind kind);
    void setKinds(const std::array<PlayerKind, kSeats>& kinds);
    // Only a computer's moves can be paused; false (nothing changes) for a human.
    bool setPaused(int seat, bool on);
    // Takes a seat out (pieces leave at its turn) or brings it back (a
    // pending removal is cancelled); false when removal is refused.
    bool removeSeat(int seat);
    void bringBack(int seat);

    // The pace and the sound.
    int speed() const { return speed_; } // the scroll bar; the pause is 30 - speed half-seconds
    void setSpeed(int speed);            // 1..30; others are clamped
    int autoPause() const { return 30 - speed_; }
    bool soundOn() const { return sound_ != 0; }
    void setSound(bool on) { sound_ = on ? 1 : 0; }
    bool autoSingleMove() const { return autoSingleMove_; }
    void setAutoSingleMove(bool on) { autoSingleMove_ = on; }

    // The board and whose turn it is.
    const Board& board() const { return board_; }
    int currentPlayer() const { return currentPlayer_; } // -1 when no game runs
    int turnCounter() const { return turnCounter_; }
    bool running() const { return running_; }
    bool gameRunning() const { return currentPlayer_ >= 0; }
    // True only while the loop has stopped for the current seat's human.
    bool humanCanAct() const;
    // Sets up a position as a saved game does: a piece placed, the seat that
    // played last (-1: no game). Refused while the loop runs.
    void placePiece(int seat, int piece, int position);
    void setCurrentPlayer(int seat);

    // The dice.
    const Dice& dice() const { return dice_; }
    const std::array<int, 3>& shownDice(int seat) const { return shown_[seat]; } // 0 empty
    DiceHead diceHead(int seat) const { return diceHead_[seat]; }
    bool diceHeadVisible(int seat) const { return diceHeadVisible_[seat]; }
    void clearDiceHead(int seat) { diceHead_[seat] = DiceHead::Blank; }
    const std::array<std::array<int, kSeats>, 7>& throwCounts() const { return throwCount_; } // [face][seat]
    int mostFrequent(int seat) const { return mostFrequent_[seat]; }
    std::string countRow(int face) const; // a line of the throw-count table
    // Where dice come from: 1..6. The default reseeds the program's generator
    // from the clock before each draw (mixing, so draws never repeat).
    void setDieSource(std::function<int()> draw) { drawDie_ = std::move(draw); }
    int drawDie() { return drawDie_(); }

    // The uses of the current throw.
    const std::vector<Candidate>& candidates() const { return candidates_; }
    int chosen() const { return chosen_; }
    const std::vector<PieceOption>& options(int piece) const { return options_[piece]; }

    // Requests carried out by the loop at its next pass.
    void request(Request r);
    void cancel(Request r);
    bool pending(Request r) const;
    // True once after a saved game is loaded: starting it resumes the loop
    // rather than asking to restart.
    bool loadedGame() const { return loadedGame_; }
    bool takeLoadedGame();

    LoopEnd playTurns(TurnView& view);
    void throwDice(TurnView& view);
    // Plays the chosen use of the throw for a seat; a piece reaching home
    // gives the seat the next turn again.
    void playChosenMove(int seat, TurnView& view);
    // Plays option `option` of piece `piece` for the current seat; returns
    // true when the throw is used up and the loop should run again.
    bool playOption(int piece, int option, TurnView& view);

    // Saved games: the text to write, and a load that checks the whole file
    // before it touches anything; returns "" on success, else the reason.
    std::string savedGameBytes() const;
    std::string loadSavedGame(std::string_view bytes);
    // The same load on the file's lines as splitLines gives them.
    std::string loadSavedGame(const std::vector<std::string>& lines);

private:
    struct SavedState; // a saved game, checked in full, before it is applied
    void applySaved(const SavedState& saved);
    void newGameBoard();
    void prepareMoves(int seat);
    void movePieces(int seat, TurnView& view);
    void takeExtraTurn();
    void logAndPause(int seat, const std::string& text, int mode, TurnView& view);
    int throwOneDie(int seat);
    void checkFinished(TurnView& view);
    bool finishHuman(int steps);
    void clearCountCells(int seat);
    SeatCaption numbered(int seat) const;

    Board board_;
    std::array<PlayerKind, kSeats> type_{PlayerKind::Human, PlayerKind::Computer, PlayerKind::Computer, PlayerKind::Computer};
    std::array<int, kSeats> enabled_{1, 1, 1, 1};
    std::array<int, kSeats> paused_{0, 0, 0, 0};
    std::array<int, kSeats> finishPlace_{};
    std::array<SeatCaption, kSeats> caption_{};
    int speed_ = 30;
    int sound_ = 1;
    int currentPlayer_ = -1;
    int turnCounter_ = 0;
    int finishedCount_ = 0;
    int playersInGame_ = 4;
    bool extraTurn_ = false;
    bool autoSingleMove_ = false;
    std::array<bool, 3> requested_{}; // by Request
    int pendingRemoval_ = -99;
    bool loadedGame_ = false;

    Dice dice_;
    std::array<std::array<int, 3>, kSeats> shown_{};
    std::array<DiceHead, kSeats> diceHead_{};
    std::array<bool, kSeats> diceHeadVisible_{};
    std::array<std::array<int, kSeats>, 7> throwCount_{};
    std::array<int, kSeats> mostFrequent_{};
    // The counts the table shows, 0 for " .": a returned seat's cells are
    // blanked while its counts stay, and a new game keeps them until thrown.
    std::array<std::array<int, kSeats>, 7> countShown_{};

    std::vector<Candidate> candidates_;
    int chosen_ = -1;
    std::array<std::vector<PieceOption>, kPieces> options_;

    std::function<int()> drawDie_;

    bool running_ = false;
    bool awaitingHuman_ = false;
};

} // namespace vora
