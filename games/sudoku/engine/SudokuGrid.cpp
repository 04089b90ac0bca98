#include "games/sudoku/engine/SudokuGrid.h"

#include <utility>

namespace sudoku {

std::string maskText(Mask m)
{
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        if (m & bit(d)) text += static_cast<char>('0' + d);
    }
    return text;
}

Mask textMask(std::string_view text)
{
    Mask m = 0;
    for (char c : text) {
        if (c >= '1' && c <= '9') m |= bit(c - '0');
    }
    return m;
}

std::string withoutDigit(std::string_view text, int digit)
{
    const char c = static_cast<char>('0' + digit);
    std::string out;
    for (char t : text) {
        if (t != c) out += t;
    }
    return out;
}

std::string withoutDigits(std::string_view text, std::string_view digits)
{
    std::string out;
    for (char t : text) {
        if (digits.find(t) == std::string_view::npos) out += t;
    }
    return out;
}

int hasRepeatedDigit(std::string_view text)
{
    std::array<int, 10> seen{};
    for (char c : text) {
        if (c >= '1' && c <= '9') ++seen[c - '0'];
    }
    for (int d = 1; d <= 9; ++d) {
        if (seen[d] > 1) return 1;
    }
    return 0;
}

std::string SudokuGrid::valueText(int cell) const
{
    const int v = cells_[cell].value;
    return v ? std::string(1, static_cast<char>('0' + v)) : std::string();
}

void SudokuGrid::clear()
{
    cells_ = {};
}

std::string SudokuGrid::snapshot() const
{
    std::string text(81, '0');
    for (int cell = 1; cell <= 81; ++cell) {
        if (cells_[cell].value) text[cell - 1] = static_cast<char>('0' + cells_[cell].value);
    }
    return text;
}

int SudokuGrid::noClashes() const
{
    // One pass: each digit is looked up in what its row, column and box
    // already hold.
    std::array<Mask, 10> col{}, box{};
    for (int row = 1; row <= 9; ++row) {
        Mask inRow = 0;
        for (int c = 1; c <= 9; ++c) {
            const int cell = cellOf(row, c);
            const int v = cells_[cell].value;
            if (!v) continue;
            const Mask b = bit(v);
            Mask& inCol = col[static_cast<std::size_t>(c)];
            Mask& inBox = box[static_cast<std::size_t>(boxOf(cell))];
            if ((inRow | inCol | inBox) & b) return 0;
            inRow |= b;
            inCol |= b;
            inBox |= b;
        }
    }
    return 1;
}

namespace {

// Digits used per row, column and box (index 1 to 9), and the open cells.
struct CountState {
    std::array<Mask, 10> row{}, col{}, box{};
    std::array<int, 81> open{};
    int openCount = 0;
    std::uint64_t stepsLeft = 0; // digits the count may still try in a cell
    bool outOfSteps = false;     // a digit was left to try when they ran out

    Mask allowed(int cell) const
    {
        return static_cast<Mask>(kAllDigits & ~(row[kIndex.rowOfCell[cell]] | col[kIndex.colOfCell[cell]] |
                                               box[kIndex.boxOfCell[cell]]));
    }
    void toggle(int cell, Mask b)
    {
        row[kIndex.rowOfCell[cell]] ^= b;
        col[kIndex.colOfCell[cell]] ^= b;
        box[kIndex.boxOfCell[cell]] ^= b;
    }
};

void countFrom(CountState& s, int depth, int limit, int& found)
{
    if (depth == s.openCount) {
        ++found;
        return;
    }
    // Bring the open cell with the fewest digits to position `depth`. Without
    // a cell of one digit the scan sees every open cell, and then a row,
    // column or box where a missing digit fits no open cell is a dead end
    // too: sparse grids without a solution are refuted near the top of the
    // search instead of by trying every filling of their open cells.
    int pick = depth, fewest = 10;
    std::array<Mask, 10> rowFits{}, colFits{}, boxFits{};
    for (int k = depth; k < s.openCount; ++k) {
        const int cell = s.open[static_cast<std::size_t>(k)];
        const Mask m = s.allowed(cell);
        const int n = countOf(m);
        if (n < fewest) {
            fewest = n;
            pick = k;
            if (n <= 1) break;
        }
        rowFits[kIndex.rowOfCell[cell]] |= m;
        colFits[kIndex.colOfCell[cell]] |= m;
        boxFits[kIndex.boxOfCell[cell]] |= m;
    }
    if (fewest == 0) return;
    if (fewest > 1)
        for (int i = 1; i <= 9; ++i)
            if ((rowFits[i] | s.row[i]) != kAllDigits || (colFits[i] | s.col[i]) != kAllDigits ||
                (boxFits[i] | s.box[i]) != kAllDigits)
                return;
    std::swap(s.open[static_cast<std::size_t>(depth)], s.open[static_cast<std::size_t>(pick)]);
    const int cell = s.open[static_cast<std::size_t>(depth)];
    for (Mask m = s.allowed(cell); m && found < limit; m = static_cast<Mask>(m & (m - 1))) {
        if (s.stepsLeft == 0) {
            s.outOfSteps = true;
            return;
        }
        --s.stepsLeft;
        const Mask b = static_cast<Mask>(m & -m);
        s.toggle(cell, b);
        countFrom(s, depth + 1, limit, found);
        s.toggle(cell, b);
    }
}

} // namespace

int countSolutions(const SudokuGrid& grid, int limit)
{
    // More steps than any search here could take.
    return *countSolutionsWithin(grid, limit, UINT64_MAX);
}

std::optional<int> countSolutionsWithin(const SudokuGrid& grid, int limit, std::uint64_t steps)
{
    CountState s;
    s.stepsLeft = steps;
    for (int cell = 1; cell <= 81; ++cell) {
        const int v = grid.value(cell);
        if (v == 0) {
            s.open[static_cast<std::size_t>(s.openCount++)] = cell;
            continue;
        }
        if (!(s.allowed(cell) & bit(v))) return 0;
        s.toggle(cell, bit(v));
    }
    int found = 0;
    if (limit > 0) countFrom(s, 0, limit, found);
    if (s.outOfSteps) return std::nullopt;
    return found;
}

} // namespace sudoku
