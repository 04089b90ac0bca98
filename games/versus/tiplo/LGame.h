// The L game on a 4 x 4 board: the position, the enumeration of L placements,
// the check of the player's laid-out L and the computer's move. Cells are
// numbered 1..16 row by row; a placement is its long bar in ascending order,
// then the foot, so equal placements agree cell by cell. No widgets here: the
// window mirrors the display board and turns drags into drop() calls.
#pragma once

#include "platform/random.h"

#include <array>
#include <string>
#include <vector>

namespace tiplo {

using Placement = std::array<int, 4>;

enum Code { kEmpty = 0, kPlayer = 1, kComputer = 2, kBox = 3 };

inline constexpr std::array<int, 4> kCentre = {6, 7, 10, 11};
inline constexpr Placement kComputerStart = {2, 6, 10, 3};
inline constexpr Placement kPlayerStart = {7, 11, 15, 14};
inline constexpr std::array<int, 2> kBoxStart = {1, 16};

// Display texts of a cell.
inline constexpr char kShowEmpty = ' ';
inline constexpr char kShowPlayer = 'U';
inline constexpr char kShowComputer = 'C';
inline constexpr char kShowBox = 'B';

inline constexpr const char* kPlaceLFirst = "Place L first";
inline constexpr const char* kTooManyBoxes = "Too many Boxes";
inline constexpr const char* kPlaceBoxesFirst = "Place Boxes first";
inline constexpr const char* kPlaceBothBoxes = "Place both Boxes";
inline constexpr const char* kPlayerWon = "Well done - no moves left for computer";
inline constexpr const char* kComputerWon = "Game over - no moves left for you";

// Every L placement whose four cells are in `freeCells` (ascending), apart
// from `reference`: vertical bars first, then by the bar's first cell, then by
// the foot. Over all 16 cells with no reference there are 48.
std::vector<Placement> EnumeratePlacements(const std::vector<int>& freeCells,
                                           const Placement* reference = nullptr);

// The placement made of exactly these four cells (any order), if they form an L.
bool PlacementOf(std::array<int, 4> cells, Placement& out);

enum class LMoveCall { YouStart, ComStart, UserPlaced };
enum class LOutcome { Playing, PlayerWon, ComputerWon };

// What a drop of the dragged cell on a target did, for the window to show.
enum class DropEffect {
    Restore,        // the source takes its raised look again
    Refused,        // "Place L first"; the board is unchanged
    TooMany,        // "Too many Boxes"
    BoxDropped,     // a box from the spare box went onto the target
    Moved,          // a U or B cell moved onto the empty target
    Nothing,
};

// Index of the spare box in drags (board cells are 1..16).
inline constexpr int kSpareBox = 19;

class LGame {
public:
    LGame();

    // Sets the start position on the model and the display board.
    void ResetToStart();

    // The computer's side of a turn, as called from the three buttons. For
    // UserPlaced the display must hold four "U" cells forming one of the
    // player's legal placements and two "B" cells.
    LOutcome ComputeLMove(LMoveCall call, platform::Random& random);

    // Accepts the four "U" cells when they are one of the player's legal
    // placements: both "B" cells are then emptied and the L counts as placed.
    bool CheckPlayerL();

    // The player's turn on the display board: a drag from `source` (a cell or
    // kSpareBox) dropped on `target` (0 when not a board cell).
    DropEffect drop(int source, int target);
    // Starts a player's turn afresh (after a computer move or a start).
    void newTurn() { lPlaced_ = false; boxesDropped_ = 0; }

    // The legal placements of one side on the current code board.
    std::vector<Placement> LegalPlacements(Code side) const;

    // --- state ---
    int code(int cell) const { return code_[cell]; }
    char display(int cell) const { return display_[cell]; }
    void setDisplay(int cell, char text) { display_[cell] = text; }
    const Placement& computerL() const { return computerL_; }
    const Placement& playerL() const { return playerL_; }
    const std::array<int, 2>& boxes() const { return boxes_; }
    const std::vector<Placement>& playerLegal() const { return playerLegal_; }
    bool lPlaced() const { return lPlaced_; }
    int boxesDropped() const { return boxesDropped_; }
    int countShowing(char text) const;

    // For tests: a position given by its code board (display follows it).
    void setPosition(const Placement& computer, const Placement& player, std::array<int, 2> boxes);

private:
    void takeOverPlayerMove();
    bool moveComputerL(platform::Random& random);
    void placeBoxes(platform::Random& random);
    int blockingCell(platform::Random& random) const;
    void updateDisplay();
    std::vector<int> cellsWithCode(int code) const;

    std::array<int, 17> code_{};
    std::array<char, 17> display_{};
    Placement computerL_{};
    Placement playerL_{};
    std::array<int, 2> boxes_{};
    std::vector<Placement> playerLegal_;
    bool lPlaced_ = false;
    int boxesDropped_ = 0;
};

} // namespace tiplo
