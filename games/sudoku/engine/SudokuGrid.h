// The 81-cell sudoku grid and its fixed index tables. Cells are numbered 1 to
// 81 row by row; rows, columns and boxes 1 to 9. A cell holds a value (0 when
// empty), a given mark and its candidate digits. Candidate texts are always
// ascending subsets of "123456789", so they are kept as 9-bit masks (bit d-1
// for digit d) and turned into text only where a text is shown or logged.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

inline constexpr int kGridSize = 9;

// The nine cells of each box as two-digit cell numbers in row order.
inline constexpr std::array<std::string_view, 10> kBoxCells = {
    "",
    "010203101112192021", "040506131415222324", "070809161718252627",
    "282930373839464748", "313233404142495051", "343536434445525354",
    "555657646566737475", "585960676869767778", "616263707172798081"};

struct IndexTables {
    std::array<int, 100> cellAtKey{}; // key = 10 x column + row
    std::array<int, 82> rowOfCell{};
    std::array<int, 82> colOfCell{};
    std::array<int, 82> boxOfCell{};
    std::array<std::array<int, 9>, 10> boxCell{};  // box 1-9, k-th cell in kBoxCells order
    std::array<std::array<int, 9>, 10> rowCell{};  // row 1-9, left to right
    std::array<std::array<int, 9>, 10> colCell{};  // column 1-9, top to bottom
};

constexpr IndexTables buildIndexTables()
{
    IndexTables t;
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            const int cell = (row - 1) * 9 + col;
            t.cellAtKey[10 * col + row] = cell;
            t.rowOfCell[cell] = row;
            t.colOfCell[cell] = col;
            t.boxOfCell[cell] = ((row - 1) / 3) * 3 + (col - 1) / 3 + 1;
            t.rowCell[row][col - 1] = cell;
            t.colCell[col][row - 1] = cell;
        }
    }
    for (int box = 1; box <= 9; ++box) {
        for (int k = 0; k < 9; ++k) {
            const std::string_view text = kBoxCells[box];
            t.boxCell[box][k] = (text[2 * k] - '0') * 10 + (text[2 * k + 1] - '0');
        }
    }
    return t;
}

inline constexpr IndexTables kIndex = buildIndexTables();

// Cell, row, column and box numbers (getindex, getrow, getcol, getbox).
constexpr int cellOf(int irow, int icol) { return (irow - 1) * kGridSize + icol; }
constexpr int rowOf(int iIndex) { return (iIndex - 1) / kGridSize + 1; }
constexpr int colOf(int iIndex) { return (iIndex - 1) % kGridSize + 1; }
constexpr int boxOf(int iIndex)
{
    return ((rowOf(iIndex) - 1) / 3) * 3 + (colOf(iIndex) - 1) / 3 + 1;
}

// The cells of a row, column or box in the order of kIndex.rowCell, colCell
// and boxCell, worked out rather than looked up (the solving rules walk areas
// in their innermost loops): cell k (0 to 8) is `first`, plus `across` for
// each step along a group of three and `down` for each group.
struct AreaCells {
    int first = 1, across = 1, down = 3;
    // Worked in unsigned numbers, which these small ones never wrap: without
    // overflow checks the walk stays small enough to be inlined wherever used.
    constexpr int operator[](int k) const
    {
        const unsigned u = static_cast<unsigned>(k);
        return static_cast<int>(static_cast<unsigned>(first) + u % 3 * static_cast<unsigned>(across) +
                                u / 3 * static_cast<unsigned>(down));
    }
};
constexpr AreaCells rowCells(int row) { return {(row - 1) * kGridSize + 1, 1, 3}; }
constexpr AreaCells colCells(int col) { return {col, kGridSize, 3 * kGridSize}; }
constexpr AreaCells boxCells(int box) { return {((box - 1) / 3) * 27 + ((box - 1) % 3) * 3 + 1, 1, kGridSize}; }

using Mask = std::uint16_t;
inline constexpr Mask kAllDigits = 0x1FF;
constexpr Mask bit(int digit) { return static_cast<Mask>(1u << (digit - 1)); }
constexpr int countOf(Mask m) { return __builtin_popcount(m & kAllDigits); }
constexpr int lowestDigit(Mask m) { return m ? __builtin_ctz(m) + 1 : 0; }
// The k-th lowest digit of `m` (k from 1), 0 when `m` has fewer.
constexpr int kthDigit(Mask m, int k)
{
    for (int d = 1; d <= 9; ++d)
        if ((m & bit(d)) && --k == 0) return d;
    return 0;
}

// Mask to ascending digit text ("" for 0) and back (characters that are not
// digits 1 to 9 are ignored).
std::string maskText(Mask m);
Mask textMask(std::string_view text);

// RemoveDigit: `text` without any occurrence of the digit's character.
std::string withoutDigit(std::string_view text, int digit);
// StripDigits: `text` without any character that occurs in `digits`.
std::string withoutDigits(std::string_view text, std::string_view digits);
// HasDuplicateDigit: 1 when a digit 1 to 9 occurs twice in `text`, else 0.
int hasRepeatedDigit(std::string_view text);

// Number of ways to complete the values of `grid` (empty cells 0), counted
// up to `limit` and no further: countSolutions(g, 2) == 1 means exactly one
// solution. Givens that clash count 0. Depth-first over the open cell with
// the fewest digits left; a few milliseconds on sparse grids that have a
// solution, but see countSolutionsWithin for some that have none.
class SudokuGrid;
int countSolutions(const SudokuGrid& grid, int limit);
// The same count within `steps` digits tried in cells: nothing when it was
// not known by then. On a sparse grid without a solution whose fault is a
// digit with no place left in a row, column or box, while every cell still
// takes some digit, plain backtracking runs for seconds to minutes; a caller
// that must answer soon (a check) gives it a budget.
std::optional<int> countSolutionsWithin(const SudokuGrid& grid, int limit, std::uint64_t steps);

// Digits noted for each of nine rows, columns or boxes (1 to 9), nine bits
// an area in one 128-bit number: the loops that fill and read it go through
// every cell, and shifts there cost less than a table.
class AreaDigits {
public:
    void add(int area, Mask m) { bits_ |= static_cast<unsigned __int128>(m & kAllDigits) << (9 * (area - 1)); }
    Mask of(int area) const { return static_cast<Mask>(static_cast<Mask>(bits_ >> (9 * (area - 1))) & kAllDigits); }

private:
    unsigned __int128 bits_ = 0;
};

// A set of cells 1 to 81, taken out lowest first.
class CellSet {
public:
    bool empty() const { return (words_[0] | words_[1]) == 0; }
    void add(int cell) { words_[(cell - 1) >> 6] |= std::uint64_t{1} << ((cell - 1) & 63); }
    // The lowest cell, removed from the set; 0 when it is empty.
    int takeLowest()
    {
        for (int w = 0; w < 2; ++w) {
            std::uint64_t& word = words_[static_cast<std::size_t>(w)];
            if (word == 0) continue;
            const int cell = 64 * w + __builtin_ctzll(word) + 1;
            word &= word - 1;
            return cell;
        }
        return 0;
    }

private:
    std::array<std::uint64_t, 2> words_{};
};

class SudokuGrid {
public:
    struct Cell {
        std::uint8_t value = 0;
        bool given = false;
        Mask candidates = 0;
    };
    // All of a cell at once, for loops that read its value, mark and candidates together.
    const Cell& cell(int cell) const { return cells_[cell]; }

    int value(int cell) const { return cells_[cell].value; }
    std::string valueText(int cell) const;
    bool hasValue(int cell) const { return cells_[cell].value != 0; }
    void setValue(int cell, int digit) { cells_[cell].value = static_cast<std::uint8_t>(digit); }

    Mask candidates(int cell) const { return cells_[cell].candidates; }
    int candidateCount(int cell) const { return countOf(cells_[cell].candidates); }
    std::string candidateText(int cell) const { return maskText(cells_[cell].candidates); }
    void setCandidates(int cell, Mask m) { cells_[cell].candidates = m; }
    void setCandidateText(int cell, std::string_view text) { cells_[cell].candidates = textMask(text); }

    bool given(int cell) const { return cells_[cell].given; }
    void setGiven(int cell, bool given) { cells_[cell].given = given; }

    // Empties values, given marks and candidates of all cells.
    void clear();
    // Cell-order text of 81 characters: the value digit or "0" (GridSnapshot).
    std::string snapshot() const;
    // CheckGridValid: 1 when no row, column or box holds a digit twice, else 0.
    int noClashes() const;

private:
    std::array<Cell, 82> cells_{}; // entry 0 unused
};

} // namespace sudoku
