// One game of marbles: the board, the marble counts, the side to move, the
// move history (newest first, as "Green>05, from 13, to 20," lines that undo
// and saved games read), the player's selection and its move entry, the
// computer's choice and the moves log lines. The window turns clicks into
// calls here, paces the computer and asks the questions; this class only
// changes state and reports what a user should hear and read. Std-only.
//
// Every move is checked against the board before it is made: a push or a
// mixed in-line move must be one of the mover's listed pushes, a row of one
// colour holds two or three marbles, and an opponent marble never becomes
// the player's to move.
#pragma once

#include "games/marblix/MarbleBoard.h"
#include "games/marblix/MarbleRanking.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace marblix {

inline constexpr std::uint32_t kGreenColour = 0x0A960A; // 0xRRGGBB
inline constexpr std::uint32_t kRedColour = 0xC81414;
inline constexpr std::uint32_t kBlack = 0x000000;

struct LogLine {
    std::string text;
    std::uint32_t colour = kBlack; // 0xRRGGBB
    std::string font;              // "" keeps the log's current font
};

enum class Layout { Standard, Bowl, Marguerite, Random };
const char* layoutTitle(Layout layout);

// What a click did, for the window to show and play.
struct EntryResult {
    std::string sound; // "" for none
    bool moved = false;
    std::string pieceList, moveText;   // when moved
    bool ejection = false;
};

// The computer's chosen move with the texts that record it.
struct AutoPlan {
    Move move;
    std::string key;      // the repeat rule's key
    std::string listText; // the history line
    std::string logText;  // the log line after the move number
};

class Game {
public:
    Game();

    // Where the game reports what a user hears and what the log gains. The
    // log sink gets each new line, which goes at the top of the log.
    struct Hooks {
        std::function<void(const std::string&)> onSound;
        std::function<void(const LogLine&)> onLog;
        std::function<void()> onLogCleared;
    };
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // --- queries ---
    const Board& board() const { return board_; }
    const std::array<int, 2>& counts() const { return counts_; } // marbles left: [0] green, [1] red
    int sideToMove() const { return sideToMove_; }
    int moveNumber() const { return moveNumber_; }
    const std::vector<std::string>& movesList() const { return movesList_; } // newest first
    // The keys of the last ten automatic moves, by move number modulo ten.
    const std::array<std::string, 10>& recentAutomoves() const { return recentAutomoves_; }
    const std::string& layoutTitleText() const { return layoutTitleText_; }
    const Ranker& ranker() const { return ranker_; }
    bool repeatAllowed() const { return repeatAllowed_; }
    bool greenFirst() const { return greenFirst_; }
    const std::string& status() const { return status_; } // the status line

    // --- settings and state the window sets ---
    void setRepeatAllowed(bool allowed) { repeatAllowed_ = allowed; }
    void setGreenFirst(bool greenFirst) { greenFirst_ = greenFirst; }
    void setSideToMove(int side) { sideToMove_ = side; }
    void setStatus(std::string status) { status_ = std::move(status); }
    // Replaces the board and the marbles left; the rest of the game (side to
    // move, history, selection) stays as it is.
    void setPosition(const Board& board, const std::array<int, 2>& counts);
    void setCounts(const std::array<int, 2>& counts) { counts_ = counts; }
    void setMovesList(std::vector<std::string> movesList) { movesList_ = std::move(movesList); }
    void setRecentAutomoves(const std::array<std::string, 10>& keys) { recentAutomoves_ = keys; }

    // --- the ranking table's own commands (the trace panel's) ---
    // The weight table afresh, then (side given) its column for side.
    void reloadWeights(int side = 0);
    void selectWeights(int side) { ranker_.selectWeights(side, counts_, moveNumber_); }
    // Ranks side's moves against the other side's.
    void rankSide(int side) { ranker_.rankSide(board_, side, otherSide(side), counts_, moveNumber_); }
    // The table holds only the current position for side, as `text`.
    void rankCurrent(int side, const std::string& text);
    void refreshRankStatus() { ranker_.refreshStatus(board_, counts_, moveNumber_); }

    // --- layouts ---
    // Sets out a layout and begins a new game (random layouts shuffle the
    // remembered cell order further).
    void setLayout(Layout layout);
    // The new-game step: side to move by greenFirst, slots, counts, selection,
    // recent automoves, log with its first line, ranking rows.
    void beginGame();
    const std::array<int, 62>& layoutCells() const { return layoutCells_; }

    // --- selection and move entry (buttons: 1 left, 2 right) ---
    struct Selected {
        int cell, piece;
    };
    const std::vector<Selected>& selection() const { return selection_; }
    bool isSelected(int piece) const;
    int markedCell() const { return markedCell_; } // the lead marble showing "X", -1 none
    EntryResult pieceReleased(int piece, int button);
    EntryResult cellReleased(int cell, int button);
    void clearSelection();

    // Records a move the player made: move number, log line, history line.
    void recordHumanMove(const std::string& pieceList, const std::string& moveText);
    // Hands the turn over.
    void swapTurn() { sideToMove_ = otherSide(sideToMove_); }
    // The side below nine marbles (green tested first, red wins a tie), or 0.
    // Plays the end sound for each side found: "cnqwon" when that side is
    // played by the computer, else "giveup".
    int loser(const std::array<bool, 2>& autoSide);

    // --- the computer ---
    // Ranks side's moves and chooses one under the repeat rule; none when the
    // side has no legal move. Repeats it skips are logged.
    std::optional<AutoPlan> chooseAutomove(int side);
    // Plays (mode 1) the chosen move on the board; the move's sounds.
    void playAutomove(const AutoPlan& plan);
    // Records a played automatic move: move number, repeat memory, log, history.
    void recordAutomove(const AutoPlan& plan, int side);
    // The hint for the side to move: its log text and pieces field, without
    // changing the board. Clears the repeat memory first.
    std::optional<AutoPlan> hint();

    // --- undo ---
    // Takes back the newest history entry. False when there is none (or the
    // entry cannot be taken back on this board, which drops it).
    bool undo();

    // The line the ranking window shows for the mouse over a cell.
    std::string hoverText(int cell) const;
    // Whoat/Whereis and move-list check messages (empty when all agree).
    std::vector<std::string> checkBoard() const;

    // Replaces the whole game from a saved one (already checked).
    struct Saved {
        std::string title;
        bool greenToMove = true;
        int redSlot = 83, greenSlot = 77;
        int redCount = 14, greenCount = 14;
        std::array<int, kPieces + 1> whereis{};
        std::array<std::int32_t, 17> weights{};
        int moveNumber = 0;
        std::vector<std::string> history;
    };
    void loadSaved(const Saved& saved, const std::string& path);
    Saved toSaved() const;

    // Emits a log line / sound through the sinks.
    void log(const std::string& text, std::uint32_t colour = kBlack, const std::string& font = {});
    void sound(const std::string& name);

private:
    void placeTable(const int* cells);
    void addToSelection(int piece);
    void addCellToSelection(int cell);
    bool selectionIsRow() const;
    bool shiftRowInLine(int c);
    bool extendToTarget(int c, EntryResult& r);
    EntryResult enterPush();
    EntryResult finishRow(const std::vector<Selected>& before, bool oneColour);
    int sideOf(int piece) const { return sideOfPiece(piece); }
    std::string sidePrefix(int side, bool computer) const;

    Hooks hooks_;
    Board board_;
    std::array<int, 2> counts_{14, 14};
    int sideToMove_ = kGreen;
    int moveNumber_ = 0;
    std::vector<std::string> movesList_;
    std::array<std::string, 10> recentAutomoves_;
    std::string layoutTitleText_ = "Standard Layout";
    Ranker ranker_;
    bool repeatAllowed_ = false; // RepeatFlag
    bool greenFirst_ = true;     // GreenFirstFlag
    std::string status_;

    std::vector<Selected> selection_;
    int cornerCell_ = -1;
    int markedCell_ = -1;
    std::array<int, 62> layoutCells_{};
};

} // namespace marblix
