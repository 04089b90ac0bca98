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
    std::function<void(const std::string&)> onSound;
    std::function<void(const LogLine&)> onLog;
    std::function<void()> onLogCleared;

    Board board;
    std::array<int, 2> counts{14, 14}; // marbles left: [0] green, [1] red
    int sideToMove = kGreen;
    int moveNumber = 0;
    std::vector<std::string> movesList; // newest first
    std::array<std::string, 10> recentAutomoves;
    std::string layoutTitleText = "Standard Layout";
    Ranker ranker;
    bool repeatAllowed = false; // RepeatFlag
    bool greenFirst = true;     // GreenFirstFlag
    std::string status;         // the status line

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
    void swapTurn() { sideToMove = otherSide(sideToMove); }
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

    std::vector<Selected> selection_;
    int cornerCell_ = -1;
    int markedCell_ = -1;
    std::array<int, 62> layoutCells_{};
};

} // namespace marblix
