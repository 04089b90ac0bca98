/*
 * Checks the parts the sudoku grid is built from against hand-worked values, then the solution
 * count against a second counter. Cells are numbered 1 to 81 along the rows, and rows, columns and
 * boxes 1 to 9, which leaves 0 free to mean an open cell or an empty set. The counting tests fill
 * their grids from 81-character strings, many made by blanking cells of one known solution, so
 * that at least one solution is certain.
 */
#include "games/sudoku/engine/SudokuGrid.h"
#include "games/sudoku/engine/tests/Puzzles.h"
#include "games/sudoku/engine/tests/SolutionCounter.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

using namespace sudoku;
using sudoku::test::kSolution;

namespace {

// Needs at least 81 characters, since the index runs to 80 without a length check. A character
// outside '1' to '9', such as '0' or '.', becomes the value 0.
void fill(SudokuGrid& grid, std::string_view cells)
{
    grid.clear();
    for (int cell = 1; cell <= 81; ++cell) {
        const char c = cells[static_cast<std::size_t>(cell - 1)];
        grid.setValue(cell, c >= '1' && c <= '9' ? c - '0' : 0);
    }
}
} // namespace

TEST(IndexTables, MapKeysAndCellsToRowsColumnsAndBoxes)
{
    struct KeyCase { int key, cell; };
    // The tens digit of a key is the column and the units digit the row: key 19 is column 1, row
    // 9, so cell 8 * 9 + 1 = 73, while key 91 is cell 9.
    for (const KeyCase c : {KeyCase{11, 1}, {19, 73}, {91, 9}, {99, 81}, {21, 2}, {12, 10}})
        EXPECT_EQ(kIndex.cellAtKey[c.key], c.cell) << c.key;

    struct BoxCase { int cell, box; };
    // Boxes count left to right, then down: cell 28 starts row 4 and so box 4, and cell 41, row 5
    // and column 5, lies in box 5.
    for (const BoxCase c : {BoxCase{1, 1}, {4, 2}, {7, 3}, {28, 4}, {41, 5}, {81, 9}})
        EXPECT_EQ(kIndex.boxOfCell[c.cell], c.box) << c.cell;

    EXPECT_EQ(boxOf(41), 5);
    EXPECT_EQ(cellOf(5, 5), 41);
    for (int cell = 1; cell <= 81; ++cell) {
        EXPECT_EQ(kIndex.rowOfCell[cell], rowOf(cell));
        EXPECT_EQ(kIndex.colOfCell[cell], colOf(cell));
        EXPECT_EQ(kIndex.boxOfCell[cell], boxOf(cell));
    }
}

TEST(IndexTables, BoxCellsListEachBoxInRowOrderAndCoverTheGrid)
{
    std::set<int> seen;
    for (int box = 1; box <= 9; ++box) {
        int previous = 0;
        for (int cell : kIndex.boxCell[box]) {
            EXPECT_EQ(kIndex.boxOfCell[cell], box);
            // Strictly rising numbers mean row order, and also that no cell is listed twice within
            // a box.
            EXPECT_GT(cell, previous);
            previous = cell;
            seen.insert(cell);
        }
    }
    EXPECT_EQ(seen.size(), 81u);
    EXPECT_EQ(kIndex.boxCell[5][0], 31);
    EXPECT_EQ(kIndex.boxCell[9][8], 81);
}

TEST(IndexTables, WorkedOutAreaCellsMatchTheTables)
{
    struct AreaCase {
        const char* name;
        AreaCells (*cells)(int);
        const std::array<std::array<int, 9>, 10>& table;
    };
    for (const AreaCase& a : {AreaCase{"row", rowCells, kIndex.rowCell}, AreaCase{"col", colCells, kIndex.colCell},
                              AreaCase{"box", boxCells, kIndex.boxCell}})
        for (int n = 1; n <= 9; ++n)
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ(a.cells(n)[k], a.table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]) << a.name << n << " #" << k;
}

TEST(AreaDigits, KeepEachAreasDigitsApart)
{
    AreaDigits digits;
    for (int area = 1; area <= 9; ++area) EXPECT_EQ(digits.of(area), 0) << area;
    // Area 8 straddles the first 64 bits; bits past digit 9 are not kept.
    digits.add(8, kAllDigits);
    digits.add(1, bit(1));
    // 0x200 is the bit just above the nine digit bits, and of(9) must come back without it.
    digits.add(9, Mask(bit(9) | 0x200));
    digits.add(1, bit(5));
    digits.add(7, bit(9));
    EXPECT_EQ(digits.of(1), Mask(bit(1) | bit(5)));
    EXPECT_EQ(digits.of(7), bit(9));
    EXPECT_EQ(digits.of(8), kAllDigits);
    EXPECT_EQ(digits.of(9), bit(9));
    for (int area = 2; area <= 6; ++area) EXPECT_EQ(digits.of(area), 0) << area;
}

TEST(CellSets, GiveTheirCellsLowestFirstAcrossBothWords)
{
    CellSet set;
    EXPECT_TRUE(set.empty());
    EXPECT_EQ(set.takeLowest(), 0);
    // Unsorted, with 65 twice: six adds leave five cells. The loop below can end on 0 because no
    // cell has that number.
    for (int cell : {81, 65, 1, 64, 30, 65}) set.add(cell);
    EXPECT_FALSE(set.empty());
    std::vector<int> taken;
    for (int cell = set.takeLowest(); cell != 0; cell = set.takeLowest()) taken.push_back(cell);
    EXPECT_EQ(taken, (std::vector<int>{1, 30, 64, 65, 81}));
    EXPECT_TRUE(set.empty());
    // A cell added below one already taken comes out next.
    set.add(50);
    EXPECT_EQ(set.takeLowest(), 50);
    set.add(70);
    set.add(20);
    EXPECT_EQ(set.takeLowest(), 20);
    EXPECT_EQ(set.takeLowest(), 70);
}

TEST(TextHelpers, RemoveStripAndDuplicates)
{
    EXPECT_EQ(withoutDigit("1579", 5), "179");
    EXPECT_EQ(withoutDigit("179", 5), "179");
    EXPECT_EQ(withoutDigits("1378", "00000037"), "18");
    EXPECT_EQ(withoutDigits("13", "137"), "");

    struct Case { const char* text; int result; };
    // Only 1 to 9 count as repeats: the zeros and dots of ..00.0 give 0, whereas 5.x5 gives 1
    // although its fives are not adjacent.
    for (const Case c : {Case{"1234", 0}, {"1231", 1}, {"", 0}, {"..00.0", 0}, {"5.x5", 1}})
        EXPECT_EQ(hasRepeatedDigit(c.text), c.result) << c.text;

    EXPECT_EQ(maskText(textMask("9371")), "1379");
    EXPECT_EQ(textMask(""), 0);
}

TEST(GridValidity, FindsARepeatedDigitInEachKindOfArea)
{
    SudokuGrid grid;
    EXPECT_EQ(grid.noClashes(), 1) << "empty grid";
    fill(grid, kSolution);
    EXPECT_EQ(grid.noClashes(), 1) << "a solution";

    struct Case { const char* what; int a, b, expected; };
    // Cell 21 is row 3, column 3, so it meets cell 1 in box 1 alone. Cell 14 is row 2, column 5 in
    // box 2 and shares nothing with cell 1.
    const Case cases[] = {
        {"same row", 1, 9, 0},
        {"same column", 1, 73, 0},
        {"same box, other row and column", 1, 21, 0},
        {"no shared area", 1, 14, 1},
    };
    for (const Case& c : cases) {
        grid.clear();
        grid.setValue(c.a, 5);
        grid.setValue(c.b, 5);
        EXPECT_EQ(grid.noClashes(), c.expected) << c.what;
    }
}

TEST(Grid, EmptyValueReadsAsZeroAndSnapshotUsesZeros)
{
    SudokuGrid grid;
    EXPECT_FALSE(grid.hasValue(7));
    EXPECT_EQ(grid.valueText(7), "");
    grid.setValue(2, 8);
    EXPECT_EQ(grid.snapshot().substr(0, 3), "080");
}

TEST(Grid, CountSolutionsStopsAtItsLimit)
{
    SudokuGrid grid;
    struct Case { const char* what; std::string cells; int limit; int expected; };
    std::string twoBlank(kSolution);
    twoBlank[0] = twoBlank[1] = '0';
    std::string clash(81, '0');
    clash[0] = clash[1] = '5';
    // The count stops at the limit, so a result equal to the limit means that many or more.
    // Telling a unique solution from several therefore takes a limit of at least 2.
    const Case cases[] = {
        {"the full solution", std::string(kSolution), 2, 1},
        {"two cells open", twoBlank, 2, 1},
        {"an empty grid, limit 2", std::string(81, '0'), 2, 2},
        {"an empty grid, limit 1", std::string(81, '0'), 1, 1},
        {"an empty grid, limit 0", std::string(81, '0'), 0, 0},
        {"givens that clash", clash, 2, 0},
    };
    for (const Case& c : cases) {
        fill(grid, c.cells);
        EXPECT_EQ(countSolutions(grid, c.limit), c.expected) << c.what;
    }
}

// A budget of digits tried: the count answers when it knew the count within
// it and says nothing otherwise, never a count it had not finished.
TEST(Grid, CountSolutionsWithinABudgetAnswersOnlyWhatItFinished)
{
    SudokuGrid grid;
    // An empty expected means that the steps ran out, which differs from 0, the finished finding
    // that no solution exists.
    struct Case { const char* what; std::string cells; int limit; std::uint64_t steps; std::optional<int> expected; };
    std::string twoBlank(kSolution);
    twoBlank[0] = twoBlank[1] = '0';
    std::string clash(81, '0');
    clash[0] = clash[1] = '5';
    // No solution (no place is left for a 2 in the bottom row), yet every
    // open cell keeps a digit: plain backtracking takes seconds here, so the
    // count looks for a digit without a place in a row, column or box too.
    const std::string deep = "761400000000200000008650000000000000100000000000000080020000000000000002000018000";
    // A digit tried costs one step, so the two forced cells need exactly 2. The empty grid needs
    // 81 digits placed before its first solution, out of reach with 40 steps.
    const Case cases[] = {
        {"the full solution, nothing to try", std::string(kSolution), 1, 0, 1},
        {"two forced cells, two steps", twoBlank, 2, 2, 1},
        {"two forced cells, one step short", twoBlank, 2, 1, std::nullopt},
        {"givens that clash", clash, 1, 0, 0},
        {"an empty grid reaches its limit first", std::string(81, '0'), 2, 100000, 2},
        {"an empty grid, out of steps", std::string(81, '0'), 1, 40, std::nullopt},
        {"a deep dead end, seen within a few steps", deep, 1, 20, 0},
    };
    for (const Case& c : cases) {
        fill(grid, c.cells);
        EXPECT_EQ(countSolutionsWithin(grid, c.limit, c.steps), c.expected) << c.what;
    }
    // With room to finish, the budget changes nothing.
    platform::Random random;
    random.setState(0xB0D6E7);
    for (int round = 0; round < 40; ++round) {
        std::string cells(kSolution);
        // The same cell can be drawn again, so 40 + round is the most cells that can open, not the
        // exact number.
        for (int k = 0; k < 40 + round; ++k) cells[static_cast<std::size_t>(random.below(81))] = '0';
        fill(grid, cells);
        // An empty answer never equals a number, so running out of steps would fail here too.
        EXPECT_EQ(countSolutionsWithin(grid, 3, 100000000), countSolutions(grid, 3)) << cells;
    }
}

TEST(Grid, CountSolutionsAgreesWithTheTestCounter)
{
    // Random blankings of one solution, from barely open to very open, where
    // many have two or more solutions: both counters must agree to 3.
    platform::Random random;
    random.setState(0x51D0C0);
    SudokuGrid grid;
    int unique = 0, several = 0;
    for (int round = 0; round < 120; ++round) {
        std::string cells(kSolution);
        // Draws go from 30 to 89 (round 119 gives 30 + 59). More than 81 is fine, as repeated
        // draws open nothing new.
        const int open = 30 + round / 2;
        for (int k = 0; k < open; ++k) cells[static_cast<std::size_t>(random.below(81))] = '0';
        fill(grid, cells);
        const int expected = test::SolutionCounter(cells).count(3);
        EXPECT_EQ(countSolutions(grid, 3), expected) << cells;
        (expected == 1 ? unique : several) += 1;
    }
    // Guards the sample itself: if nearly all grids had one solution, the agreement above would
    // say little about counting further.
    EXPECT_GT(unique, 10);
    EXPECT_GT(several, 10);
}
