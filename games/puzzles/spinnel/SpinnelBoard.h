// SpinnelBoard: the 5 x 5 board of the rotating tile puzzle, as a value.
//
// Cell k = 5 * row + column. Each cell holds one tile: an identity ('A'..'T'
// for the twenty picture tiles, '1'..'5' for the blanks) and the picture
// piece it shows (0..24; 20..24 are blank). A move turns one 2 x 2 block a
// quarter: "D" anticlockwise (the top-left tile goes down), "R" clockwise.
// Every cell names a block inside the board: a cell of the last column names
// the block to its left, a cell of the bottom row the block above it.
// While the board records into a list (recordInto), each D and R move is
// recorded there, a move that undoes the last one removing it instead. Std-only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace spinnel {

struct Tile {
    char id = 'A';
    int piece = 0;
    bool operator==(const Tile&) const = default;
};

struct Move {
    char code = 'D'; // 'D' or 'R'
    int cell = 0;    // the adjusted cell, as recorded
    bool operator==(const Move&) const = default;
};
using MoveList = std::vector<Move>;

// "D 7", "R 12": the list item text of a move.
std::string moveText(const Move& move);

// Appends the move to `list`, or drops the last item when the list holds more
// than one item and its last item names the same cell with the other code.
void recordMove(MoveList& list, char code, int cell);

struct Place {
    int column = 5;
    int row = 5;
    int cell = 24;
};

enum class PresetCheck { Empty, WrongLength, Incorrect, Ok };

class Board {
public:
    static constexpr int kCells = 25;
    static constexpr int kLetters = 20;

    Board(); // the home layout
    static Board home() { return Board(); }

    const Tile& at(int cell) const { return cells_[static_cast<size_t>(cell)]; }
    void set(int cell, Tile tile) { cells_[static_cast<size_t>(cell)] = tile; }
    const std::array<Tile, kCells>& cells() const { return cells_; }
    bool operator==(const Board& other) const { return cells_ == other.cells_; }

    // Top-left cell of the block a D or R move at `cell` turns; `cell` is
    // adjusted out of the last column first.
    static int blockOf(int& cell);

    void moveDown(int& cell);  // "D", anticlockwise
    void moveRight(int& cell); // "R", clockwise
    // Moves the tile at `cell` one cell left where the board allows it
    // (down in the first column, up at cell 20).
    void moveLeft(int cell);
    // "0D,1R,2L": each item an offset from base and a code; others skipped.
    void playMoveList(int base, std::string_view list);

    // The first cell in reading order holding that identity; column 5, row 5,
    // cell 24 when none does (or the text is empty).
    Place find(std::string_view identity) const;

    // Letter tiles not on their home cell.
    int misplaced() const;
    bool solved() const { return misplaced() == 0; }

    // Home identities on every cell; pieces unchanged.
    void resetIdentities();

    // 201 random exchanges of two of the cells 0..23 through platform::rng(),
    // each draw after stirring the generator from the clock.
    void shuffle();

    // The 25-character layout text ("ABC...T12345" for home).
    std::string layoutText() const;
    // Puts a checked preset on the board: letters take their own pieces,
    // digit d the blank piece 19 + d.
    void applyPreset(std::string_view upperText);

    // Records the moves into `list` (nullptr: none); gives back the list it
    // recorded into before.
    MoveList* recordInto(MoveList* list)
    {
        MoveList* const before = recording_;
        recording_ = list;
        return before;
    }

private:
    std::array<Tile, kCells> cells_;
    MoveList* recording_ = nullptr;
};

// The preset entry's check of a typed text (see PresetCheck): surrounding
// blanks removed for the empty and length tests, the text as typed, in upper
// case, for the letter test.
PresetCheck checkPreset(std::string_view text);

// Captions of the misplaced count.
std::string correctPlacesCaption(int misplaced);
std::string correctPlacesHover(int misplaced);

} // namespace spinnel
