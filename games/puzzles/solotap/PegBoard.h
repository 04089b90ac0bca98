// Solotap's board: 8 by 8 cells numbered column by column (cell i in column
// i / 8 + 1 and row i % 8 + 1, both counted from 1, from the top left), full
// of pegs but for the central 4 by 4 block. A peg jumps diagonally over a
// neighbouring peg into the empty cell beyond it, and the jumped peg goes.
// Jumps keep a peg on one colour of the checkerboard, so at most 46 pegs can
// be removed. Std-only.
#pragma once

#include <array>
#include <string>

namespace solotap {

inline constexpr int kCells = 64;
inline constexpr int kOffBoard = -99;
inline constexpr int kEmpty = -1;

constexpr int PieceColumn(int i) { return i / 8 + 1; }
constexpr int PieceRow(int i) { return i % 8 + 1; }
constexpr int PieceIndex(int column, int row) { return (column - 1) * 8 + (row - 1); }

// A cell's four possible jumps, in the order (+1,+1), (-1,-1), (+1,-1),
// (-1,+1) of (column, row) steps: the cell landed on and the cell jumped
// over, -1 where that jump is not possible.
struct Jumps {
    std::array<int, 4> target{-1, -1, -1, -1};
    std::array<int, 4> over{-1, -1, -1, -1};
    bool any() const { return target[0] >= 0 || target[1] >= 0 || target[2] >= 0 || target[3] >= 0; }
};

enum class Step { Nothing, Selected, Jumped };

class PegBoard {
public:
    PegBoard() { SetupBoard(); }

    // Full board but for the central block, nothing selected or removed.
    void SetupBoard();
    // Rebuilds every cell's jumps and the count of pegs that can move.
    void FindJumps();

    // kOffBoard off the board, kEmpty for an empty cell, else the cell index.
    int PegAt(int column, int row) const;
    bool peg(int i) const { return pegs_.at(static_cast<std::size_t>(i)); }
    const Jumps& jumps(int i) const { return jumps_.at(static_cast<std::size_t>(i)); }
    // The cell's jumps in their 24-character text form: four landing cells,
    // then the four jumped cells, each right-aligned in three; blanks where
    // there is none.
    std::string JumpList(int i) const;

    // A mouse release over cell i: selects a peg that can jump, or jumps the
    // selected peg into i when i is one of its landing cells.
    Step click(int i);

    int selected() const { return selected_; }
    int removed() const { return removed_; }
    int movableCount() const { return movable_; }
    int pegCount() const;
    bool gameOver() const { return movable_ == 0; }

    // For tests: a chosen position (selection and count cleared).
    void setPegs(const std::array<bool, kCells>& pegs, int removed);

private:
    std::array<bool, kCells> pegs_{};
    std::array<Jumps, kCells> jumps_{};
    int selected_ = -1;
    int removed_ = 0;
    int movable_ = 0;
};

} // namespace solotap
