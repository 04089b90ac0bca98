/*
 * Makes arithmetic puzzles, keeps the board a player edits, and lays out printed pages. A solution
 * has four rows and four columns, and in each the first three digits and two operators give the
 * fourth digit. MakePuzzle draws three rows, derives the columns from them, and accepts the grid
 * only if the bottom row and the right column can agree on the last corner. Board stores its state
 * as captions on a 7 by 7 grid numbered from 1, and each step recalculates the lines it touches.
 * PrintPage writes up to three puzzles with their solutions into fixed text lines.
 */
#include "games/puzzles/tallyboard/TallyEngine.h"

#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>

namespace tallyboard {

namespace {

// The numbers sit where board row and column are both odd. The order is that of Solution::values
// 1..16: row 2, column 3 of the solution is value 7 and cell 19.
constexpr std::array<int, 16> kNumberCells = {1, 3, 5, 7, 15, 17, 19, 21, 29, 31, 33, 35, 43, 45, 47, 49};
// Operator cells in the order of Solution::ops 1..16.
constexpr std::array<int, 16> kOperatorCells = {2, 4, 16, 18, 30, 32, 44, 46, 8, 22, 10, 24, 12, 26, 14, 28};

std::string digitText(int value)
{
    // Zero, negative results and totals above 9 all read "?", so a caption here is one character
    // long.
    return value >= 1 && value <= 9 ? std::string(1, static_cast<char>('0' + value)) : std::string("?");
}

bool inDigits(int v) { return v >= 1 && v <= 9; }

std::string twoDigits(int n)
{
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

} // namespace

// Multiplication goes first, so 2 + 3 * 4 is 14 and not 20. A zero operand stands for an unfilled
// cell and gives -1, as does an operator pair that is not listed. A real result can also be -1, as
// in 1 - 1 - 1, which does no harm because only 1..9 count as totals.
int EvaluateLine(int a, int b, int c, char op1, char op2)
{
    if (a == 0 || b == 0 || c == 0)
        return -1;
    const std::string pair{op1, op2};
    if (pair == "++") return a + b + c;
    if (pair == "+-") return a + b - c;
    if (pair == "--") return a - b - c;
    if (pair == "-+") return a - b + c;
    if (pair == "**") return a * b * c;
    if (pair == "*+") return a * b + c;
    if (pair == "*-") return a * b - c;
    if (pair == "-*") return a - b * c;
    if (pair == "+*") return a + b * c;
    return -1;
}

int DrawDigit()
{
    // With next() spread evenly from 0 to 1, rounding gives the end values half the share of the
    // others. Folding 10 into 9 makes 9 the most frequent digit and leaves 1 the rarest.
    const auto d = static_cast<int>(platform::roundHalfEven(platform::rng().next() * 9 + 1));
    return d == 10 ? 9 : d;
}

// Finds the first operator pair whose result is a digit from 1 to 9, or exactly the required digit
// when one is given; a required value below 1 means any digit. For 2, 3, 4 with 2 required, only 2
// * 3 - 4 fits. The candidates are all filled in before the search, because MatchCornerTotal needs
// the later ones too.
LineChoice ChooseLine(int a, int b, int c, int required)
{
    LineChoice choice;
    for (std::size_t k = 0; k < kOpPairs.size(); ++k)
        choice.candidates[k] = EvaluateLine(a, b, c, kOpPairs[k][0], kOpPairs[k][1]);
    for (std::size_t k = 0; k < kOpPairs.size(); ++k) {
        const int v = choice.candidates[k];
        if (inDigits(v) && (required < 1 || v == required)) {
            choice.result = v;
            choice.op1 = kOpPairs[k][0];
            choice.op2 = kOpPairs[k][1];
            break;
        }
    }
    return choice;
}

// Looks for a digit that both the bottom row and the right column can produce, and stores the
// operators of both lines with it. A positive preset must equal that digit as well. The row
// operators are written before the preset is checked, so the grid may be changed even when the
// result is false; MakePuzzle therefore passes its working copy.
bool MatchCornerTotal(const std::array<int, 9>& rowFour, const std::array<int, 9>& columnFour, int presetBottomRight,
                      Solution& grid)
{
    for (std::size_t i = 0; i < 9; ++i) {
        for (std::size_t j = 0; j < 9; ++j) {
            const int v = rowFour[i];
            if (!inDigits(v) || v != columnFour[j])
                continue;
            grid.ops[7] = kOpPairs[i][0];
            grid.ops[8] = kOpPairs[i][1];
            if (presetBottomRight < 1 || presetBottomRight == v) {
                grid.values[16] = v;
                grid.ops[15] = kOpPairs[j][0];
                grid.ops[16] = kOpPairs[j][1];
                return true;
            }
        }
    }
    return false;
}

MakeResult MakePuzzle(const Presets& presets, Solution& out, const std::function<bool()>& yield)
{
    MakeResult result;
    // A preset no line can reach would make the row redraws endless.
    for (int p : {presets.topLeft, presets.topRight, presets.bottomLeft, presets.bottomRight})
        if (p > 9)
            return result;
    // Work happens on a copy, so out keeps its old contents when the search is abandoned or
    // reaches its limit.
    Solution g = out;
    while (true) {
        // The callback is asked before each attempt, the first included, and an attempt it stops
        // is not counted.
        if (yield && !yield()) {
            result.abandoned = true;
            return result;
        }
        if (result.attempts == kAttemptLimit)
            return result;
        ++result.attempts;

        for (int i = 1; i <= 3; ++i) {
            // Row i fills values base + 1 to base + 4 and operators 2i - 1 and 2i; row 2, for
            // example, has values 5 to 8 and operators 3 and 4. Only row 1 ends in the top right
            // corner, so only it has a required total.
            const auto base = static_cast<std::size_t>(4 * (i - 1));
            const int required = i == 1 ? presets.topRight : -1;
            LineChoice line;
            do {
                g.values[base + 1] = (i == 1 && presets.topLeft > 0) ? presets.topLeft : DrawDigit();
                g.values[base + 2] = DrawDigit();
                g.values[base + 3] = DrawDigit();
                line = ChooseLine(g.values[base + 1], g.values[base + 2], g.values[base + 3], required);
            } while (!line.ok());
            g.ops[static_cast<std::size_t>(2 * i - 1)] = line.op1;
            g.ops[static_cast<std::size_t>(2 * i)] = line.op2;
            g.values[base + 4] = line.result;
        }

        bool complete = true;
        std::array<int, 9> columnFour{};
        for (int j = 1; j <= 4 && complete; ++j) {
            const auto col = static_cast<std::size_t>(j);
            // Column j takes its operands four values apart, and column 4 adds up the three row
            // totals in the same way. Its total becomes the bottom right corner for now, and
            // MatchCornerTotal settles it below.
            const LineChoice line =
                ChooseLine(g.values[col], g.values[col + 4], g.values[col + 8], j == 1 ? presets.bottomLeft : -1);
            if (!line.ok()) {
                complete = false;
                break;
            }
            g.values[12 + col] = line.result;
            g.ops[7 + 2 * col] = line.op1;
            g.ops[8 + 2 * col] = line.op2;
            // Each pass overwrites this, so after a complete loop it holds the candidates of
            // column 4, the ones compared with the bottom row.
            columnFour = line.candidates;
        }
        if (!complete)
            continue;
        // The bottom row is built from the three column totals, so a grid whose totals do not
        // combine to a digit is dropped before the match.
        const LineChoice row4 = ChooseLine(g.values[13], g.values[14], g.values[15], presets.bottomRight);
        if (!row4.ok())
            continue;
        g.values[16] = row4.result;
        if (!MatchCornerTotal(row4.candidates, columnFour, presets.bottomRight, g))
            continue;
        out = g;
        result.succeeded = true;
        return result;
    }
}

bool isNumberCell(int cell)
{
    return std::find(kNumberCells.begin(), kNumberCells.end(), cell) != kNumberCells.end();
}

bool isOperatorCell(int cell)
{
    return std::find(kOperatorCells.begin(), kOperatorCells.end(), cell) != kOperatorCells.end();
}

bool isCorner(int cell)
{
    return std::find(kCornerCells.begin(), kCornerCells.end(), cell) != kCornerCells.end();
}

// Names the lines that a cell belongs to, as the first cell of its row and its column number.
// Number cell 17 gives "1503", operator cell 2 gives "X0100" for row 1 alone, and operator cell 8
// gives "X0001" for column 1 alone. Totals, equals signs and filler cells give an empty tag, which
// step() takes as not editable.
std::string cellTag(int cell)
{
    if (cell < 1 || cell > 49)
        return {};
    const int r = (cell - 1) / 7 + 1;
    const int c = (cell - 1) % 7 + 1;
    const int rowStart = 7 * (r - 1) + 1;
    // The editable matrix cells: board rows 1, 3, 5 and columns 1, 3, 5.
    if (r % 2 == 1 && c % 2 == 1 && r <= 5 && c <= 5)
        return twoDigits(rowStart) + twoDigits(c);
    if (r % 2 == 1 && (c == 2 || c == 4))
        return "X" + twoDigits(rowStart) + "00";
    if ((r == 2 || r == 4) && c % 2 == 1)
        return "X00" + twoDigits(c);
    return {};
}

Board::Board() { clear(); }

void Board::clear()
{
    for (auto& c : captions_)
        c.clear();
    for (int cell : kEqualsCells)
        setCaption(cell, "=");
}

void Board::clearAfterFailure()
{
    // The loop leaves out cells 1, 7, 43 and 49, so the four corners survive and the player's
    // presets stay on the board.
    for (int cell = 2; cell <= 48; ++cell)
        if (cell != 7 && cell != 43)
            captions_[static_cast<std::size_t>(cell)].clear();
    for (int cell : kEqualsCells)
        setCaption(cell, "=");
}

int Board::value(int cell) const
{
    // An empty caption or "?" counts as 0, which EvaluateLine treats as a missing operand, so an
    // unknown value spreads to the totals that depend on it.
    return platform::leadingNumberInRange<int>(caption(cell), 0, 9).value.value_or(0);
}

void Board::recalcRow(int s)
{
    // From the first cell s, the operands are two cells apart and the total is at s + 6, after the
    // equals sign. An empty operator is passed as a blank, which matches no pair and gives "?".
    const int v = EvaluateLine(value(s), value(s + 2), value(s + 4), caption(s + 1).empty() ? ' ' : caption(s + 1)[0],
                               caption(s + 3).empty() ? ' ' : caption(s + 3)[0]);
    setCaption(s + 6, digitText(v));
}

void Board::recalcColumn(int c)
{
    // One board row down is seven cells on, so column 3 uses operands 3, 17 and 31, operators 10
    // and 24, and total 45.
    const int v = EvaluateLine(value(c), value(c + 14), value(c + 28), caption(c + 7).empty() ? ' ' : caption(c + 7)[0],
                               caption(c + 21).empty() ? ' ' : caption(c + 21)[0]);
    setCaption(c + 42, digitText(v));
}

void Board::RecalcLines(std::string_view tag)
{
    if (tag.size() < 4)
        return;
    // Two characters always read inside the range; nothing else is a line.
    const int row = platform::leadingNumberInRange<int>(tag.substr(0, 2), 0, 99).value.value_or(0);
    // A part that is 00 names no line, so "1500" recalculates row 15 and leaves the columns alone.
    const int column = platform::leadingNumberInRange<int>(tag.substr(2, 2), 0, 99).value.value_or(0);
    if (row == 1 || row == 15 || row == 29 || row == 43)
        recalcRow(row);
    if (column == 1 || column == 3 || column == 5 || column == 7)
        recalcColumn(column);
}

void Board::RecalcCornerTotal()
{
    // The corner depends on the three row totals and the three column totals. While one of them is
    // "?" the corner stays unknown, even if the bottom row alone could be worked out.
    for (int cell : {7, 21, 35, 43, 45, 47})
        if (caption(cell) == "?") {
            setCaption(49, "?");
            return;
        }
    recalcRow(43);
}

bool Board::step(int cell, bool rightButton)
{
    const std::string tag = cellTag(cell);
    if (tag.empty())
        return false;
    if (tag[0] != 'X') {
        int v = value(cell);
        // A cell without a digit reads as 0, so a left click starts it at 1 and a right click at
        // 9. Otherwise the digits wrap around, 9 to 1 going up and 1 to 9 going down.
        if (rightButton) {
            if (--v < 1)
                v = 9;
        } else if (++v >= 10) {
            v = 1;
        }
        setCaption(cell, digitText(v));
        RecalcLines(tag);
        RecalcCornerTotal();
        return true;
    }
    const std::string& now = caption(cell);
    // Operators go round from + to - to * and back whichever button is used, and an empty cell
    // starts at +.
    setCaption(cell, now == "+" ? "-" : now == "-" ? "*" : "+");
    RecalcLines(tag.substr(1));
    // For these four operators RecalcLines has already written cell 49: 14 and 28 through column
    // 7, 44 and 46 through row 43. A further call would replace the column's result with that of
    // the bottom row.
    if (cell != 14 && cell != 28 && cell != 44 && cell != 46)
        RecalcCornerTotal();
    return true;
}

void Board::reveal(const Solution& grid)
{
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            setCaption(14 * (i - 1) + 2 * j - 1, digitText(grid.values[static_cast<std::size_t>(4 * (i - 1) + j)]));
    for (std::size_t k = 0; k < kOperatorCells.size(); ++k)
        setCaption(kOperatorCells[k], std::string(1, grid.ops[k + 1]));
}

void Board::showCorners(const Solution& grid)
{
    for (int k = 1; k <= 4; ++k) {
        const std::string text = digitText(grid.corner(k));
        setCaption(kCornerCells[static_cast<std::size_t>(k - 1)], text);
        // Captions 50 to 53 repeat the corners outside the board, so they keep the wanted digits
        // while the player changes the cells.
        setCaption(49 + k, text);
    }
}

bool Board::cornerRight(int k, const Solution& grid) const
{
    // An empty or unknown corner reads as 0 and so cannot match a solution digit from 1 to 9.
    return value(kCornerCells[static_cast<std::size_t>(k - 1)]) == grid.corner(k);
}

PrintPage::PrintPage() : lines_(55, std::string(70, ' '))
{
    for (int b : {1, 20, 39}) {
        for (int p : {1, 40}) {
            put(b + 1, p, "+---+---+---+---+---+---+---+");
            put(b + 15, p, "+---+---+---+---+---+---+---+");
            for (int r = 1; r <= 7; ++r)
                put(b + 2 * r, p, "|   |   |   |   |   |   |   |");
            for (int r = 1; r <= 6; ++r)
                put(b + 2 * r + 1, p, "|---|---|---|---|---|---|---|");
            for (int k : {1, 3, 5, 7}) {
                put(b + 12, p + 4 * (k - 1) + 2, "="); // board row 6
                put(b + 2 * k, p + 4 * 5 + 2, "=");   // board column 6
            }
            for (int r : {2, 4, 6})
                for (int c : {2, 4, 6})
                    put(b + 2 * r, p + 4 * (c - 1) + 1, "///");
        }
    }
}

// Line and position count from 1. A line that is too short is padded with spaces first, because
// replace() would throw if it started beyond the end.
void PrintPage::put(int line, int position, std::string_view text)
{
    std::string& l = lines_.at(static_cast<std::size_t>(line - 1));
    const auto at = static_cast<std::size_t>(position - 1);
    if (l.size() < at + text.size())
        l.resize(at + text.size(), ' ');
    l.replace(at, text.size(), text);
}

void PrintPage::StorePrintBlock(int n, const Solution& grid)
{
    // Numbers run through the three blocks in turn: puzzle 4 goes to the first, 5 to the second
    // and 6 to the third. A later puzzle for the same block overwrites the earlier one.
    const int m = n % 3;
    const int b = m == 1 ? 1 : m == 2 ? 20 : 39;
    lines_.at(static_cast<std::size_t>(b - 1)) =
        "Puzzle No" + platform::numberText(n) + std::string(28, ' ') + "Solution to Puzzle No" + platform::numberText(n);
    auto digit = [](int v) { return std::string(1, static_cast<char>('0' + v % 10)); };
    // The left board gets only the four corners, which are the puzzle; the right board below gets
    // the whole solution.
    put(b + 2, 3, digit(grid.corner(1)));
    put(b + 2, 27, digit(grid.corner(2)));
    put(b + 14, 3, digit(grid.corner(3)));
    put(b + 14, 27, digit(grid.corner(4)));
    // These are board columns 1, 3, 5 and 7 of the right board: 40 + 4 * 2 + 2 = 50 for column 3.
    // The row operators at 46 and 54 lie between them.
    constexpr std::array<int, 4> kColumns = {42, 50, 58, 66};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            put(b + 2 + 4 * i, kColumns[static_cast<std::size_t>(j)],
                digit(grid.values[static_cast<std::size_t>(4 * i + j + 1)]));
        put(b + 2 + 4 * i, 46, std::string(1, grid.ops[static_cast<std::size_t>(2 * i + 1)]));
        put(b + 2 + 4 * i, 54, std::string(1, grid.ops[static_cast<std::size_t>(2 * i + 2)]));
    }
    for (int k = 0; k < 4; ++k) {
        // Column operators are stored in pairs from index 9 on, the upper one on board row 2 and
        // the lower on row 4.
        put(b + 4, kColumns[static_cast<std::size_t>(k)], std::string(1, grid.ops[static_cast<std::size_t>(9 + 2 * k)]));
        put(b + 8, kColumns[static_cast<std::size_t>(k)], std::string(1, grid.ops[static_cast<std::size_t>(10 + 2 * k)]));
    }
}

std::string PrintPage::puzzleList() const
{
    auto number = [this](int line) {
        const std::string& l = lines_.at(static_cast<std::size_t>(line - 1));
        // "Puzzle No" is nine characters long, so the number starts at index 9. The 28 spaces
        // after it keep the second title out of the four characters read, and a block that was not
        // filled gives an empty text.
        return platform::trim(l.size() >= 9 ? l.substr(9, 4) : std::string());
    };
    std::string list = number(1);
    for (int line : {20, 39}) {
        const std::string n = number(line);
        if (!n.empty())
            list += ", " + n;
    }
    return list;
}

} // namespace tallyboard
