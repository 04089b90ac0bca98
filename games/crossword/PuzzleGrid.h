// The cells of a crossword grid as a value: its odd size N (5..51), each
// cell's letter, black mark or blank, the shade it is drawn in, and the
// numbered slots (three letters or more) with the cells of the slots that
// cross each. Rows and columns run 1..N; the margin around them, three cells
// wide, reads as black, so rules that look past an edge see a wall. Slots
// and numbers change only through number(); setting cells leaves them as
// they were. Colours are 0x00BBGGRR.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crossword {

using Colour = std::uint32_t;
constexpr Colour colour(int r, int g, int b)
{
    return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}

constexpr char kEmptyMark = ' ';
constexpr char kBlackMark = '.';
constexpr Colour kInkColour = colour(20, 20, 20);
constexpr Colour kPlainColour = colour(255, 255, 255);

// No default values: a trivial Cell lets lists of cells copy as bytes.
// Cell{} is (0, 0).
struct Cell {
    int row;
    int col;
    // Row, then column: the order of the "rr,cc" texts the lists show.
    auto operator<=>(const Cell&) const = default;
};

enum class Direction { Across, Down };
// 'A' or 'D', as the lists and clue numbers show a direction.
constexpr char directionLetter(Direction d) { return d == Direction::Across ? 'A' : 'D'; }
// The grid's slot tables take 1 for across, 0 for down.
constexpr int gridDirection(Direction d) { return d == Direction::Across ? 1 : 0; }
constexpr Direction directionOf(int gridDir) { return gridDir == 1 ? Direction::Across : Direction::Down; }

// A word slot: its length, direction and first cell. Ordered by length,
// then across before down, then row and column, which is the order of the
// "LLd rr,cc" texts the developer lists show (every field stays under 100):
// the order decides which slot a layout splits and the fill takes next.
struct Slot {
    int length = 0;
    Direction dir = Direction::Across;
    int row = 0;
    int col = 0;
    auto operator<=>(const Slot&) const = default;
    // The k-th cell from the first.
    Cell cell(int k) const { return dir == Direction::Down ? Cell{row + k, col} : Cell{row, col + k}; }
    // "LLd rr,cc".
    std::string key() const;
    // "LLd rr,cc rr,cc ... " (every cell, each followed by a space).
    std::string cellsText() const;
};

// A numbered slot: its first cell and direction (1 across, 0 down).
struct SlotStart {
    int r = 0, c = 0, d = 0;
};

// Eight cells in a word: under the sanitizers a look at each byte in memory
// costs several tests, a word in a register none.
namespace eightcells {
constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7f;
// Per byte of w, 0xff where it holds v, else 0.
constexpr std::uint64_t bytesEqual(std::uint64_t w, unsigned char v)
{
    const std::uint64_t t = w ^ (kOnes * v);
    return (~(((t & kLow7) + kLow7) | t | kLow7) >> 7) * 0xff;
}
} // namespace eightcells

// v in at least `digits` digits, zeros in front: the numbers of the keys
// and entries in the working lists.
std::string zeroPadded(long long v, int digits);
// Cell key "rr,cc".
std::string cellKey(int r, int c);

// The cell readers are read cell by cell all over: built into their
// callers, they cost no call each.
class PuzzleGrid {
public:
    // Every cell unset ('\0') until the first grid.
    PuzzleGrid();

    int size() const { return n_; }
    // Any row and column in -2..54; farther out reads black.
    [[gnu::always_inline]] char cell(int r, int c) const
    {
        // -2..54 moved up by two is 0..56, and anything below -2 wraps past it.
        if (static_cast<unsigned>(r) + 2u > 56u || static_cast<unsigned>(c) + 2u > 56u)
            return kBlackMark;
        return cells_[static_cast<std::size_t>(index(r, c))];
    }
    // Ignored outside -2..54.
    void setCell(int r, int c, char ch);
    Colour shade(int r, int c) const;
    void setShade(int r, int c, Colour colour);
    [[gnu::always_inline]] const std::string& clueNumber(int r, int c) const { return clue_[static_cast<std::size_t>(index(r, c))]; }

    // A grid of size n: the margin black, every cell blank and plain, no
    // slots or numbers.
    void reset(int n);
    // A grid of rows.size() cells a side from rows of that length: black
    // cells in ink, the rest plain; no slots or numbers yet.
    void load(const std::vector<std::string>& rows);
    // Blanks every letter; black cells take ink, the rest plain; numbers go.
    void clearLetters();

    // Numbers the given slots left to right and top to bottom, and finds
    // their crossings. The number of clues.
    int number(const std::vector<Slot>& slots);
    int clueTotal() const { return clueTotal_; }

    // Cells of the numbered slot starting at (r, c), dir 1 across, 0 down;
    // empty when none.
    [[gnu::always_inline]] const std::vector<Cell>& slotCells(int r, int c, int dir) const
    {
        // A negative row or column wraps past 51.
        if (static_cast<unsigned>(r) > 51u || static_cast<unsigned>(c) > 51u)
            return kNoCells;
        return slotCells_[static_cast<std::size_t>((r * 52 + c) * 2 + dir)];
    }
    // Calls f(row, col, dir) for each numbered slot with cells that starts
    // inside the grid, row by row, each row's down slots then its across
    // ones: the starts alone are visited, not every cell.
    template <typename F>
    void forEachSlotStart(F&& f) const
    {
        const std::uint64_t inGrid = gridColumns();
        for (int r = 1; r <= n_; ++r)
            for (int d = 0; d < 2; ++d)
                for (std::uint64_t left = slotStarts_[d][r] & inGrid; left != 0; left &= left - 1)
                    f(r, std::countr_zero(left), d);
    }
    // The cells of every numbered slot that crosses it, slot by slot.
    const std::vector<Cell>& crossCells(int r, int c, int dir) const;
    // "LLd rr,cc rr,cc ..." of the slot's cells; empty when none.
    std::string slotCellsText(int r, int c, int dir) const;
    // The word of the slot starting at the cell; empty when none or incomplete.
    std::string slotWord(int r, int c, int dir) const;
    // The len cells from (r, c) across or down, '?' for a blank.
    std::string mask(int len, Direction dir, int r, int c) const;
    std::string mask(const Slot& s) const { return mask(s.length, s.dir, s.row, s.col); }
    // The pattern of the run from (r, c) to the next black cell or the
    // grid's edge, and its length.
    std::pair<std::string, int> readSlotPattern(int r, int c, Direction dir) const;
    bool anyOpenCellEmpty() const;
    // Row r's cells from column 1; empty outside the grid.
    std::string rowText(int r) const { return std::string(row(r)); }
    [[gnu::always_inline]] std::string_view row(int r) const
    {
        if (r < 1 || r > n_)
            return {};
        return {cells_ + index(r, 1), static_cast<std::size_t>(n_)};
    }
    // The clue form: across entries from character 1, down entries from
    // character 45, each the clue number right-aligned in three characters,
    // ". " and 35 underscores; as many lines as the longer direction needs.
    std::vector<std::string> clueFormLines() const;

    // One number per cell of -2..54, for tables keyed by cell.
    [[gnu::always_inline]] static int index(int r, int c) { return (r + 2) * 57 + (c + 2); }

    // Change whenever any cell changes (content) or whenever which cells are
    // black, or the size, changes (layout). No two different grids share a
    // stamp, so a result remembered with a stamp holds while it stands.
    std::uint64_t contentStamp() const { return contentStamp_; }
    std::uint64_t layoutStamp() const { return layoutStamp_; }

private:
    inline static const std::vector<Cell> kNoCells;
    // A bit per column 1..N.
    std::uint64_t gridColumns() const { return ((std::uint64_t{1} << n_) - 1) << 1; }
    void clearSlots();
    void clearNumbers();
    // Lists the holders of every cell of the numbered slots, and marks
    // those slots' crossings as still to find.
    void indexCrossings() const;
    void findCrossings(int self) const;
    void newLayout();
    // Every cell black and plain, as the margin is.
    void blackOut();

    int n_ = 15;
    // The cells, their shades and numbers and the slots' cells are read
    // cell by cell, in plain arrays: under the sanitizers each access
    // through a std::array or a vector is a call of its own.
    char cells_[57 * 57];
    Colour shade_[57 * 57];
    std::string clue_[57 * 57];
    std::vector<Cell> slotCells_[52 * 52 * 2];
    // Per direction and row 0..56, bit c set when slotCells_ of (row, c)
    // holds cells, for columns 1..51.
    std::uint64_t slotStarts_[2][57] = {};
    // Found on first asking (crossCells() reads as if they were always
    // there): None for a slot not numbered, Pending until found.
    enum class CrossState : std::uint8_t { None, Pending, Made };
    mutable std::array<std::vector<Cell>, 52 * 52 * 2> crossCells_;
    mutable std::array<CrossState, 52 * 52 * 2> crossState_{};
    mutable bool crossIndexCurrent_ = false;
    mutable int crossWidth_ = 0;
    int clueTotal_ = 0;
    // The slots and size the cells and crossings above were last made from:
    // a load and its check number the same slots again.
    std::vector<Slot> numbered_;
    int numberedSize_ = -1;
    // Whether clue_ holds the numbers of numbered_ (a load or a clearing of
    // letters takes them away), and the cells number() gave one to.
    bool numbersCurrent_ = false;
    std::vector<int> numberedCells_;
    // The working lists of indexCrossings() and findCrossings(), kept for
    // their room.
    mutable std::vector<int> crossOrder_, crossFirst_, crossHolders_, crossFilled_;
    // Per direction and cell, the one numbered slot that way through it,
    // when no cell has two (crossSimple_); else the holder lists above.
    mutable std::vector<int> crossThrough_;
    mutable std::vector<char> crossTaken_;
    mutable bool crossSimple_ = false;
    mutable std::vector<Cell> crossCopy_;
    std::uint64_t contentStamp_ = 0;
    std::uint64_t layoutStamp_ = 0;
    // Whether every cell outside 1..N is black, as a new grid leaves them.
    bool marginClean_ = false;
};

} // namespace crossword
