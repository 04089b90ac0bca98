// Tallyboard's puzzle: a 4 by 4 matrix of digits on a 7 by 7 board of box
// cells (index 7(r-1)+c for board row r and column c, 1..49; 50..53 are the
// hidden target copies of the corners), with an operator between every two
// neighbouring digits. Rows 1..3 and columns 1..3 of the matrix each give
// their fourth digit; the fourth row and column end in the bottom-right corner.
// Std-only: the window mirrors the board's captions into its box buttons.
//
// Lines evaluate multiplication first, then left to right; a line whose value
// is not a digit 1..9 shows "?". All values stay well inside 16 bits.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyboard {

// The nine operator pairs in tie-break order: the first acceptable one wins.
inline constexpr std::array<std::string_view, 9> kOpPairs = {"++", "+-", "--", "-+", "+*",
                                                             "*+", "-*", "*-", "**"};
inline constexpr std::array<int, 4> kCornerCells = {1, 7, 43, 49};
inline constexpr std::array<int, 8> kEqualsCells = {6, 20, 34, 48, 36, 38, 40, 42};
inline constexpr std::array<int, 9> kBlockedCells = {9, 11, 13, 23, 25, 27, 37, 39, 41};
inline constexpr int kCellCount = 54; // 0 unused, 1..49 board, 50..53 targets
inline constexpr int kAttemptLimit = 500;

// a op1 b op2 c; -1 when a value is 0 or the pair is not one of the nine.
int EvaluateLine(int a, int b, int c, char op1, char op2);

// A digit 1..9 from the program's generator: round(u * 9 + 1) halves to even,
// 10 taken as 9 (so 1 is half as likely and 9 half again as likely as 2..8).
int DrawDigit();

// Corner values a solver search must meet; below 1 means not set.
struct Presets {
    int topLeft = -1, topRight = -1, bottomLeft = -1, bottomRight = -1;
    bool any() const { return topLeft > 0 || topRight > 0 || bottomLeft > 0 || bottomRight > 0; }
};

// One full grid. values[1..16]: matrix row i, column j at 4(i-1)+j.
// ops[1..16]: 1-8 the row operators of board rows 1, 3, 5, 7 (two each),
// 9-16 the column operators of board columns 1, 3, 5, 7 (two each).
struct Solution {
    std::array<int, 17> values{};
    std::array<char, 17> ops{};
    int corner(int k) const { return values[static_cast<std::size_t>(k == 1 ? 1 : k == 2 ? 4 : k == 3 ? 13 : 16)]; }
};

// The outcome of one line choice: the first pair whose value is a digit (and
// equals `required` when that is 1 or more), or result -1 when none is.
struct LineChoice {
    std::array<int, 9> candidates{};
    int result = -1;
    char op1 = '?', op2 = '?';
    bool ok() const { return result > 0; }
};
LineChoice ChooseLine(int a, int b, int c, int required);

// The results row and column must meet in one bottom-right value: the first
// agreeing pair (row pair outer, column pair inner) that also meets the
// preset. Writes ops 7, 8, 15, 16 and value 16; false when none agrees.
bool MatchCornerTotal(const std::array<int, 9>& rowFour, const std::array<int, 9>& columnFour, int presetBottomRight,
                      Solution& grid);

struct MakeResult {
    bool succeeded = false;
    bool abandoned = false; // the yield hook asked to stop
    int attempts = 0;
};

// Searches for a grid meeting the presets, at most 500 attempts, calling
// `yield` once before each attempt (a false return abandons the search). On
// success `out` holds the grid; on failure it is left as it was.
MakeResult MakePuzzle(const Presets& presets, Solution& out, const std::function<bool()>& yield = {});

// Board cell roles.
bool isNumberCell(int cell);   // the 16 matrix cells
bool isOperatorCell(int cell); // the 16 operator cells
bool isCorner(int cell);
// The tag that names the lines through a number or operator cell ("0103",
// "X0100", ...); empty for every other cell.
std::string cellTag(int cell);

// The board as its captions show it.
class Board {
public:
    Board();
    const std::string& caption(int cell) const { return captions_.at(static_cast<std::size_t>(cell)); }
    void setCaption(int cell, std::string text) { captions_.at(static_cast<std::size_t>(cell)) = std::move(text); }

    // Every caption empty, then "=" back into the eight equals cells.
    void clear();
    // Cells 2..48 empty except 7 and 43, "=" back in place.
    void clearAfterFailure();
    // The value a caption reads as, a digit: empty, "?" and anything that
    // reads outside 0..9 read 0.
    int value(int cell) const;

    // Recomputes the row and the column named by a tag's last four characters.
    void RecalcLines(std::string_view tag);
    // Cell 49 from the results row, or "?" when a row or column result is "?".
    void RecalcCornerTotal();
    // The player's step on a cell: a number cycles 1..9 (right button down,
    // other buttons up), an operator cycles "+", "-", "*"; the lines through
    // it are recomputed. Returns false for a cell that takes no steps.
    bool step(int cell, bool rightButton);
    // Writes the whole grid into the board.
    void reveal(const Solution& grid);
    // Shows the four corners of a grid and their targets.
    void showCorners(const Solution& grid);
    // Whether corner k (1..4) shows the grid's value.
    bool cornerRight(int k, const Solution& grid) const;

private:
    void recalcRow(int first);
    void recalcColumn(int column);
    std::array<std::string, kCellCount> captions_;
};

// The page of the three latest puzzles and their solutions, 55 lines of 70
// characters; puzzle n fills block (n - 1) mod 3.
class PrintPage {
public:
    PrintPage(); // the empty page: outlines, "=" and "///" marks
    const std::vector<std::string>& lines() const { return lines_; }
    void StorePrintBlock(int puzzleNumber, const Solution& grid);
    // The numbers of the three blocks in page order, as the question lists
    // them ("4, 2, 3"), from characters 10..13 of each header.
    std::string puzzleList() const;

private:
    void put(int line, int position, std::string_view text);
    std::vector<std::string> lines_;
};

} // namespace tallyboard
