/*
 * Exercises the square engine and the free functions around it without a window, on inputs small
 * enough to work out by hand. Engine tests set a size first, then a mode, a table or the figures
 * from deriveVariable, run one operation and read the table back. Two judges total the lines
 * themselves, so a finished square is never vouched for by the engine's own sums. Generators start
 * from fixed seeds with clock reseeding off, except in the test about reseeding, so exact tables
 * can be expected. No engine is shared between tests; inside a test, repeated builds on one engine
 * do carry state on.
 */
#include "games/squares/SquareEngine.h"
#include "platform/random.h"
#include "tests/support/draw_period.h"

#include <gtest/gtest.h>

#include <set>

using namespace squares;

namespace {

// An independent judge: holds each of 1..n² once and every line totals n(n²+1)/2.
::testing::AssertionResult isNormalMagic(const ValueTable& t, int n)
{
    // Completeness needs no check of its own: n² cells that are all different and all within 1..n²
    // must use every number once.
    std::set<Value> seen;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const Value v = t(i, j);
            // The range is tested first, so only values in range reach the set. insert() reports
            // false in `second` for a value already there, which is how a duplicate is caught.
            if (v < 1 || v > static_cast<Value>(n) * n || !seen.insert(v).second)
                return ::testing::AssertionFailure() << "cell (" << i << "," << j << ") holds " << v;
        }
    // For n = 3 this is 3 * (9 + 1) / 2 = 15. The halving is exact for every n, since n and n² + 1
    // are never both odd. The casts make the product run in Value, not int.
    const Value total = static_cast<Value>(n) * (static_cast<Value>(n) * n + 1) / 2;
    std::vector<Value> lines;
    Value d1 = 0, d2 = 0;
    for (int i = 1; i <= n; ++i) {
        Value row = 0, col = 0;
        for (int j = 1; j <= n; ++j) {
            row += t(i, j);
            col += t(j, i);
        }
        lines.push_back(row);
        lines.push_back(col);
        d1 += t(i, i);
        // The other diagonal in 1-based indices: for n = 3 it visits columns 3, 2, 1.
        d2 += t(i, n + 1 - i);
    }
    lines.push_back(d1);
    lines.push_back(d2);
    for (Value l : lines)
        if (l != total)
            return ::testing::AssertionFailure() << "a line totals " << l << ", not " << total;
    return ::testing::AssertionSuccess();
}

// Every line equals `total` and no cell is below 1, counted here afresh.
::testing::AssertionResult isMagicFor(const ValueTable& t, int n, Value total)
{
    // Repeated values are allowed here, unlike in isNormalMagic. The caller passes the total, so a
    // square whose lines agree with each other but on the wrong sum still fails. A flat table
    // passes too, which is why some tests also ask for a spread of values.
    Value d1 = 0, d2 = 0;
    for (int i = 1; i <= n; ++i) {
        Value row = 0, col = 0;
        for (int j = 1; j <= n; ++j) {
            if (t(i, j) < 1)
                return ::testing::AssertionFailure() << "cell (" << i << "," << j << ") is " << t(i, j);
            row += t(i, j);
            col += t(j, i);
        }
        if (row != total || col != total)
            return ::testing::AssertionFailure() << "row/column " << i << " totals " << row << "/" << col;
        d1 += t(i, i);
        d2 += t(i, n + 1 - i);
    }
    if (d1 != total || d2 != total)
        return ::testing::AssertionFailure() << "diagonals " << d1 << "/" << d2;
    return ::testing::AssertionSuccess();
}

// Builds a table from 0-based rows. Cells shift by one because the square occupies 1..n, while row
// 0 and column 0 are where lineSums() puts totals; those border cells are not written here.
ValueTable fromRows(const std::vector<std::vector<Value>>& rows)
{
    ValueTable t;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            t(static_cast<int>(i + 1), static_cast<int>(j + 1)) = rows[i][j];
    return t;
}

// Reads back only cells 1..n, so totals left in the border never take part in a comparison. The
// result is plain vectors, which compare, sort into a set and print in failure messages.
std::vector<std::vector<Value>> rowsOf(const ValueTable& t, int n)
{
    std::vector<std::vector<Value>> out(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            out[static_cast<std::size_t>(i - 1)].push_back(t(i, j));
    return out;
}

// An engine with a repeatable random source. `random` must stay declared before `e`: members are
// built in declaration order, and the engine's constructor is given the generator. Tests that
// expect exact tables after random moves depend on the fixed seed and on the clock staying out of
// it.
struct Seeded {
    platform::Random random{0x1234};
    SquareEngine e{random};
    Seeded() { e.setReseedFromClock(false); }
};

} // namespace

TEST(NormalSquares, EveryOrderFrom3To50IsMagicOverSeveralRuns)
{
    Seeded s;
    // One engine serves all sizes, so whatever a build leaves behind must not spoil the next.
    // Sizes up to 12 run five times because successive builds of one size can differ, as the tests
    // for 3 and 4 show; larger ones run once.
    for (int n = 3; n <= 50; ++n)
        for (int run = 0; run < (n <= 12 ? 5 : 1); ++run) {
            // ASSERT ends the test here, since after a refusal the table would not be a square of
            // size n and the checks below would mean nothing.
            ASSERT_TRUE(s.e.buildNormalSquare(n));
            EXPECT_EQ(s.e.targetSum(), normalSum(n));
            EXPECT_TRUE(isNormalMagic(s.e.table(), n)) << "n = " << n << " run " << run;
        }
}

TEST(NormalSquares, SizesOutsideThreeToFiftyAreRefused)
{
    // 2 and 51 are the nearest sizes on either side of the accepted range, so an off-by-one in
    // either bound shows up.
    Seeded s;
    EXPECT_FALSE(s.e.buildNormalSquare(2));
    EXPECT_FALSE(s.e.buildNormalSquare(51));
}

TEST(NormalSquares, ValidStartCountsOfTheOddConstruction)
{
    struct Case { int n; std::size_t starts; };
    // The counts fall into two groups: 5, 7 and 49 give twice the size (10, 14, 98), while the
    // multiples of three, 3, 9 and 15, give two thirds of it (2, 6, 10).
    constexpr Case kCases[] = {{3, 2}, {5, 10}, {7, 14}, {9, 6}, {15, 10}, {49, 98}};
    Seeded s;
    for (const Case& c : kCases) {
        // validStarts() takes no size, so it has to be set on the engine before each count.
        s.e.setSize(c.n);
        EXPECT_EQ(s.e.validStarts().size(), c.starts) << c.n;
    }
}

TEST(NormalSquares, ThreeAlternatesBetweenItsTwoSquares)
{
    // All three builds must run on the same engine, because the alternation lives in its state.
    // The third result equalling the first shows a cycle of two, not just a change.
    Seeded s;
    s.e.buildNormalSquare(3);
    const auto first = rowsOf(s.e.table(), 3);
    s.e.buildNormalSquare(3);
    const auto second = rowsOf(s.e.table(), 3);
    s.e.buildNormalSquare(3);
    EXPECT_NE(first, second);
    EXPECT_EQ(rowsOf(s.e.table(), 3), first);
}

TEST(NormalSquares, DoublyEvenTurnsOneMoreQuarterEachTime)
{
    // The turn count is kept between builds: the first build is already turned once, and the
    // fourth has gone round four quarters and stands unturned again.
    Seeded s;
    s.e.buildNormalSquare(4);
    // The complement square 16 2 3 13 / ... turned once clockwise.
    EXPECT_EQ(rowsOf(s.e.table(), 4), (std::vector<std::vector<Value>>{
                                        {4, 9, 5, 16}, {14, 7, 11, 2}, {15, 6, 10, 3}, {1, 12, 8, 13}}));
    s.e.buildNormalSquare(4);
    s.e.buildNormalSquare(4);
    s.e.buildNormalSquare(4);
    EXPECT_EQ(rowsOf(s.e.table(), 4), (std::vector<std::vector<Value>>{
                                        {16, 2, 3, 13}, {5, 11, 10, 8}, {9, 7, 6, 12}, {4, 14, 15, 1}}));
}

TEST(NormalSquares, LuxOfTheFirstThreeSquareGivesTheKnownSixSquare)
{
    Seeded s;
    // Each value v of the odd square grows into a 2 x 2 block holding 4(v - 1) + 1 to 4v: the 8
    // becomes 29..32 at the top left, the 1 becomes 1..4 beside it. Within a block the order
    // follows one of two patterns here, 4 1 / 2 3 or 1 4 / 2 3; the middle column swaps them
    // between the second and third block rows. No setSize() is needed, as the call sets 6 itself.
    s.e.luxFromOdd(fromRows({{8, 1, 6}, {3, 5, 7}, {4, 9, 2}}), 1);
    EXPECT_EQ(s.e.size(), 6);
    EXPECT_EQ(rowsOf(s.e.table(), 6), (std::vector<std::vector<Value>>{{32, 29, 4, 1, 24, 21},
                                                                      {30, 31, 2, 3, 22, 23},
                                                                      {12, 9, 17, 20, 28, 25},
                                                                      {10, 11, 18, 19, 26, 27},
                                                                      {13, 16, 36, 33, 5, 8},
                                                                      {14, 15, 34, 35, 6, 7}}));
    EXPECT_TRUE(isNormalMagic(s.e.table(), 6));
}

TEST(TableOperations, LineSumsGoToTheBorderCells)
{
    Seeded s;
    s.e.setSize(3);
    s.e.setTable(fromRows({{8, 1, 6}, {3, 5, 7}, {4, 9, 2}}));
    s.e.lineSums();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.e.table()(i, 0), 15);
        EXPECT_EQ(s.e.table()(0, i), 15);
    }
    // Three corners of the border take the diagonal totals: (0,0), (0,n+1) and (n+1,0). In a magic
    // square all are 15, so this does not tell which diagonal goes where.
    EXPECT_EQ(s.e.table()(0, 0), 15);
    EXPECT_EQ(s.e.table()(0, 4), 15);
    EXPECT_EQ(s.e.table()(4, 0), 15);
}

TEST(TableOperations, DrawStepBoundsFollowTheSmallestCell)
{
    // smallest 1, 2, 3 give 0; 4 gives 1; 5 gives 1 or 2.
    struct Case { Value smallest; Value lo, hi; };
    constexpr Case kCases[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 1, 1}, {5, 1, 2}};
    Seeded s;
    s.e.setSize(3);
    s.e.setMode(Mode::Variable);
    for (const Case& c : kCases)
        for (int k = 0; k < 20; ++k) {
            // The rest of the table stands at 10, so the centre, the only cell weighted downwards
            // by the test, is what limits the step. In each listed range the largest step leaves
            // it at 3 or, for smaller starts, where it was: 5 - 2 = 3, 4 - 1 = 3.
            s.e.fillTable(10);
            s.e.setCell(2, 2, c.smallest);
            s.e.setWeight(2, 2, -1);
            s.e.setWeight(2, 1, +1);
            // The step is drawn at random, hence twenty draws per case; the bounds are checked,
            // not the spread between them.
            const Value step = s.e.drawStep();
            EXPECT_GE(step, c.lo) << c.smallest;
            EXPECT_LE(step, c.hi) << c.smallest;
        }
}

TEST(TableOperations, DrawStepNeverTakesAHeavilyWeightedCellBelowOne)
{
    Seeded s;
    s.e.setSize(5);
    s.e.setMode(Mode::Variable);
    for (int k = 0; k < 200; ++k) {
        s.e.fillTable(5);
        // A weight of -3 takes three units off per step, so from 5 only steps up to 1 are
        // possible: 5 - 3 = 2 is fine, 5 - 6 = -1 is not. A bound that looked at the cell value
        // alone and ignored the size of the weight would fail here.
        s.e.setWeight(1, 4, -3);
        s.e.setWeight(1, 1, +3);
        const Value step = s.e.drawStep();
        EXPECT_GE(5 - 3 * step, 1) << "step " << step;
    }
}

TEST(TableOperations, WeightsFitIgnoresUnweightedCells)
{
    Seeded s;
    s.e.setSize(3);
    s.e.setMode(Mode::Variable);
    s.e.fillTable(3);
    // This cell is already below 1 but carries no weight, so no step would move it and it must not
    // count.
    s.e.setCell(1, 1, -5);
    // 3 - 2 = 1 still fits, as 1 is the lowest value allowed; the weight of -3 added next gives 3
    // - 3 = 0 and tips the answer.
    s.e.setWeight(2, 2, -2);
    EXPECT_TRUE(s.e.weightsFit());
    s.e.setWeight(2, 3, -3);
    EXPECT_FALSE(s.e.weightsFit());
}

TEST(TableOperations, FillTableByMode)
{
    Seeded s;
    s.e.setSize(3);
    s.e.setMode(Mode::Normal);
    // In Normal mode the argument has no effect: the cells count 1 to n² row by row. In Variable
    // mode every cell takes it.
    s.e.fillTable(99);
    EXPECT_EQ(rowsOf(s.e.table(), 3), (std::vector<std::vector<Value>>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    s.e.setMode(Mode::Variable);
    s.e.fillTable(7);
    EXPECT_EQ(rowsOf(s.e.table(), 3), (std::vector<std::vector<Value>>{{7, 7, 7}, {7, 7, 7}, {7, 7, 7}}));
}

TEST(FlipsAndTurns, TheEightSymmetriesOfAThreeSquare)
{
    const auto start = std::vector<std::vector<Value>>{{8, 1, 6}, {3, 5, 7}, {4, 9, 2}};
    struct Case { const char* name; std::function<void(SquareEngine&)> op; std::vector<std::vector<Value>> want; };
    // rotate() turns clockwise: the left column 8 3 4, read upwards, becomes the top row 4 3 8.
    // flipHorizontal() exchanges top and bottom rows, flipVertical() left and right columns.
    // flipDiagonal1() keeps the diagonal 6 5 4 in place and flipDiagonal2() keeps 8 5 2, so the
    // second is the transpose.
    const std::vector<Case> cases = {
        {"none", [](SquareEngine&) {}, start},
        {"rotate 90", [](SquareEngine& e) { e.rotate(); }, {{4, 3, 8}, {9, 5, 1}, {2, 7, 6}}},
        {"rotate 180", [](SquareEngine& e) { e.rotate(); e.rotate(); }, {{2, 9, 4}, {7, 5, 3}, {6, 1, 8}}},
        {"rotate 270", [](SquareEngine& e) { e.rotate(); e.rotate(); e.rotate(); }, {{6, 7, 2}, {1, 5, 9}, {8, 3, 4}}},
        {"flip horizontal", [](SquareEngine& e) { e.flipHorizontal(); }, {{4, 9, 2}, {3, 5, 7}, {8, 1, 6}}},
        {"flip vertical", [](SquareEngine& e) { e.flipVertical(); }, {{6, 1, 8}, {7, 5, 3}, {2, 9, 4}}},
        {"flip diagonal 1", [](SquareEngine& e) { e.flipDiagonal1(); }, {{2, 7, 6}, {9, 5, 1}, {4, 3, 8}}},
        {"flip diagonal 2", [](SquareEngine& e) { e.flipDiagonal2(); }, {{8, 3, 4}, {1, 5, 9}, {6, 7, 2}}},
    };
    std::set<std::vector<std::vector<Value>>> distinct;
    for (const Case& c : cases) {
        Seeded s;
        s.e.setSize(3);
        s.e.setTable(fromRows(start));
        c.op(s.e);
        EXPECT_EQ(rowsOf(s.e.table(), 3), c.want) << c.name;
        EXPECT_TRUE(isNormalMagic(s.e.table(), 3)) << c.name;
        // Recorded before a flip is undone below. Taken after that, all four flips would count as
        // the start square and only four distinct results would remain.
        distinct.insert(rowsOf(s.e.table(), 3));
        // Every flip undone by itself.
        if (std::string(c.name).rfind("flip", 0) == 0) {
            // rfind with position 0 matches only at the beginning of the name, so this branch is
            // for the flips; a quarter turn is not its own inverse.
            c.op(s.e);
            EXPECT_EQ(rowsOf(s.e.table(), 3), start) << c.name << " twice";
        }
    }
    // Eight different results mean that no two operations coincide, so together they give every
    // symmetry of the square.
    EXPECT_EQ(distinct.size(), 8u);
}

TEST(FlipsAndTurns, RotateHalfEqualsBothFlipsOnEvenSquares)
{
    Seeded a, b;
    a.e.buildNormalSquare(6);
    b.e.setSize(6);
    // Both engines must hold the same square, so the second takes a copy instead of building its
    // own, which could come out differently. Either way cell (i,j) ends at (7 - i, 7 - j).
    b.e.setTable(a.e.table());
    a.e.rotate();
    a.e.rotate();
    b.e.flipHorizontal();
    b.e.flipVertical();
    EXPECT_EQ(rowsOf(a.e.table(), 6), rowsOf(b.e.table(), 6));
}

TEST(SolverPieces, ThreeSquareOfBaseThreeIsTheOnlyOne)
{
    Seeded s;
    s.e.setSize(3);
    s.e.setBaseValue(3);
    s.e.setMode(Mode::Variable);
    s.e.fillTable(3);
    ASSERT_TRUE(s.e.buildThreeSquare());
    const auto rows = rowsOf(s.e.table(), 3);
    // Every line totals 9, three times the base value. Opposite cells lie equally far either side
    // of the centre 3, as in 4 and 2 or 1 and 5. The expected table fixes the orientation as well
    // as the values.
    const bool oneWay = rows == std::vector<std::vector<Value>>{{4, 1, 4}, {3, 3, 3}, {2, 5, 2}};
    EXPECT_TRUE(oneWay) << rows[0][0] << rows[0][1] << rows[0][2];
}

TEST(SolverPieces, ThreeSquareOfBaseTwoCannotBeMade)
{
    Seeded s;
    s.e.setSize(3);
    s.e.setBaseValue(2);
    // Refusal is reported in `cannotCreate`, and the table is left flat at the base value, not
    // half changed. The report is read directly because the result code alone is not what this
    // test is about.
    const TryReport r = s.e.buildAnySquare(1, std::nullopt);
    EXPECT_TRUE(r.cannotCreate);
    EXPECT_EQ(rowsOf(s.e.table(), 3), (std::vector<std::vector<Value>>{{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}));
}

TEST(SolverPieces, SpreadRemainderEvenAddsOnePerUnitToEveryLine)
{
    Seeded s;
    s.e.setSize(4);
    s.e.setMode(Mode::Variable);
    s.e.fillTable(5);
    s.e.setRemainder(3);
    ASSERT_TRUE(s.e.spreadRemainderEven());
    // 4 * 5 + 3 = 23. The remainder is not simply added to one cell: the two cells checked below
    // fall by 3, from 5 to 2, so the other three in row 1 must together hold 21, six more than
    // before.
    EXPECT_TRUE(isMagicFor(s.e.table(), 4, 23));
    EXPECT_EQ(s.e.table()(1, 4), 2);
    EXPECT_EQ(s.e.table()(3, 3), 2);
}

TEST(SolverPieces, SpreadRemainderEvenFailsWhenEveryTurnGoesBelowOne)
{
    Seeded s;
    s.e.setSize(4);
    s.e.setMode(Mode::Variable);
    s.e.fillTable(2);
    s.e.setRemainder(3);
    // Some cells have to give up the whole remainder, and 2 - 3 = -1 is below 1 whichever way the
    // pattern is turned. The failed attempt must put the table back, so the lines total 4 * 2 = 8
    // again.
    EXPECT_FALSE(s.e.spreadRemainderEven());
    EXPECT_TRUE(isMagicFor(s.e.table(), 4, 8)); // restored
}

TEST(SolverPieces, SpreadRemainderOddTouchesOneCellPerLine)
{
    Seeded s;
    s.e.setSize(5);
    s.e.setMode(Mode::Variable);
    s.e.fillTable(10);
    s.e.setRemainder(2);
    s.e.spreadRemainderOdd();
    // One cell in each row and each column, with the centre (3,3) serving both diagonals, so every
    // line gains the remainder exactly once: 50 becomes 52.
    const std::set<std::pair<int, int>> grown = {{1, 2}, {4, 5}, {2, 1}, {3, 3}, {5, 4}};
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            EXPECT_EQ(s.e.table()(i, j), grown.count({i, j}) ? 12 : 10) << i << "," << j;
}

TEST(SolverPieces, VariationPassesKeepEveryLineTotal)
{
    for (int n : {3, 4, 5, 6, 7, 9, 12}) {
        Seeded s;
        s.e.setSize(n);
        s.e.setMode(Mode::Variable);
        s.e.fillTable(40);
        // The passes run one after another on the same table, so each starts from what the last
        // one left, and the totals are checked after each. They are called through member
        // pointers, which requires all four to share one signature.
        for (auto pass : {&SquareEngine::varyDiagonalPairs, &SquareEngine::varyEdgeColumns,
                          &SquareEngine::varyRectangles, &SquareEngine::balanceBorders}) {
            (s.e.*pass)();
            EXPECT_TRUE(isMagicFor(s.e.table(), n, 40 * n)) << "n = " << n;
        }
        if (n > 3) {
            // The line totals are fixed, so any departure from a flat 40 must lift some cell above
            // 40. Size 3 is exempt: its rectangle pass only turns the square, and a flat square
            // turned is still flat.
            EXPECT_GT(largestCell(s.e.table(), n), 40) << "the passes changed nothing at n = " << n;
        }
    }
}

TEST(SolverPieces, RectanglePassOnThreeOnlyTurns)
{
    Seeded s;
    s.e.setSize(3);
    s.e.setTable(fromRows({{8, 1, 6}, {3, 5, 7}, {4, 9, 2}}));
    s.e.varyRectangles();
    // No row of a 3 x 3 square has two cells off both diagonals, so there is no column pair and
    // hence no rectangle. What remains is one quarter turn anticlockwise, the same table as three
    // calls to rotate().
    EXPECT_TRUE(s.e.columnPairs().empty());
    EXPECT_TRUE(s.e.rectangles().empty());
    EXPECT_EQ(rowsOf(s.e.table(), 3), (std::vector<std::vector<Value>>{{6, 7, 2}, {1, 5, 9}, {8, 3, 4}}));
}

TEST(SolverPieces, OddCornerPresetMovesAllFourCorners)
{
    Seeded s;
    s.e.setSize(5);
    s.e.setMode(Mode::Variable);
    s.e.fillTable(15);
    ASSERT_TRUE(s.e.presetCorners(15, 20));
    // Two corners share each outer line and each diagonal, adding 2 * 5 = 10, so the three cells
    // between them must give up 10 together for the line to stay at 75.
    EXPECT_TRUE(isMagicFor(s.e.table(), 5, 75));
    // The first entry fixes the element type as a pair; the bare braces after it rely on that and
    // could not stand alone.
    for (auto [r, c] : {std::pair{1, 1}, {1, 5}, {5, 1}, {5, 5}})
        EXPECT_EQ(s.e.table()(r, c), 20);
}

TEST(SolverPieces, CornerPresetThatWouldGoBelowOneFails)
{
    Seeded s;
    s.e.setSize(6);
    s.e.setMode(Mode::Variable);
    s.e.fillTable(3);
    // Lines total 6 * 3 = 18. Two corners of 9 use all of it and leave 0 for the four cells
    // between, which need at least 1 each.
    EXPECT_FALSE(s.e.presetCorners(3, 9));
}

// The solver over a table of sizes and sums: every finished square is
// magic for the reported total and no cell is below 1.
TEST(Solver, AnySquareOverSizesAndSums)
{
    struct Case { int n; double sum; };
    const std::vector<Case> cases = {{3, 30}, {3, 99}, {4, 34}, {4, 101}, {5, 67}, {5, 1000}, {6, 111},
                                     {6, 250}, {7, 200}, {8, 300}, {9, 500}, {10, 1003}, {20, 4010},
                                     {50, 100049}, {7, 1e7 + 3}};
    for (const Case& c : cases) {
        Seeded s;
        const VariableSetup v = deriveVariable(c.sum, c.n, std::nullopt, false);
        s.e.setSize(v.n);
        s.e.setBaseValue(v.baseValue);
        s.e.setTargetSum(v.targetSum);
        s.e.setRemainder(v.remainder);
        s.e.setMode(Mode::Variable);
        // The base value covers targetSum, a multiple of n, and the remainder is what is left
        // over: 101 at size 4 gives 100 + 1. Both parts together are what a finished line must
        // hold.
        const Value total = v.targetSum + v.remainder;
        if (c.n != 3) {
            EXPECT_EQ(total, static_cast<Value>(c.sum)) << c.n;
        }
        TryResult result = TryResult::Failed;
        // A single try may fail, so up to ten are allowed, each told its number. The seed is
        // fixed, so the number of tries a case needs does not vary between runs.
        for (int t = 1; t <= 10 && result != TryResult::Success; ++t)
            result = s.e.buildAnySquare(t, std::nullopt).result;
        ASSERT_EQ(result, TryResult::Success) << "n = " << c.n << " sum " << c.sum;
        EXPECT_TRUE(isMagicFor(s.e.table(), c.n, total)) << "n = " << c.n;
        // A table of equal cells would pass the line check as well, so a real spread of values is
        // demanded on top.
        EXPECT_GT(largestCell(s.e.table(), c.n), smallestCell(s.e.table(), c.n)) << "n = " << c.n;
    }
}

// Size 3 only takes multiples of 3: a sum that is not one gives the square of
// the largest multiple below it, on the first try.
TEST(Solver, SizeThreeTakesTheMultipleOfThreeBelowTheSum)
{
    struct Case { double sum; Value total; };
    constexpr Case kCases[] = {{16, 15}, {17, 15}, {100, 99}, {30, 30}};
    for (const Case& c : kCases) {
        Seeded s;
        const VariableSetup v = deriveVariable(c.sum, 3, std::nullopt, false);
        s.e.setSize(v.n);
        s.e.setBaseValue(v.baseValue);
        s.e.setTargetSum(v.targetSum);
        s.e.setRemainder(v.remainder);
        s.e.setMode(Mode::Variable);
        // Read before the build, so the total the engine announces is compared with the same
        // expected figure as the square it then makes.
        EXPECT_EQ(s.e.finishedTotal(), c.total) << c.sum;
        EXPECT_EQ(s.e.buildAnySquare(1, std::nullopt).result, TryResult::Success) << c.sum;
        EXPECT_TRUE(isMagicFor(s.e.table(), 3, c.total)) << c.sum;
    }
}

TEST(Solver, BaseBelowRemainderGivesUp)
{
    Seeded s;
    const VariableSetup v = deriveVariable(13, 5, std::nullopt, false);
    // 13 = 5 * 2 + 3, so the remainder is larger than the base value. The answer is GaveUp on the
    // first try, a result of its own beside Failed and Stopped.
    EXPECT_EQ(v.baseValue, 2);
    EXPECT_EQ(v.remainder, 3);
    s.e.setSize(v.n);
    s.e.setBaseValue(v.baseValue);
    s.e.setTargetSum(v.targetSum);
    s.e.setRemainder(v.remainder);
    EXPECT_EQ(s.e.buildAnySquare(1, std::nullopt).result, TryResult::GaveUp);
}

TEST(Solver, CornerValueOnSizeSixAndCheckedResult)
{
    for (int seed = 1; seed <= 5; ++seed) {
        platform::Random random(static_cast<std::uint32_t>(seed * 7919));
        SquareEngine e(random);
        e.setReseedFromClock(false);
        const VariableSetup v = deriveVariable(111, 6, Value{20}, true);
        // The limit is asked for in the call but comes back off for this corner setup. The sum
        // drops from 111 to 6 * 18 = 108 and its remainder of 3 is not kept, which is why the
        // finished lines are judged against 108.
        EXPECT_FALSE(v.limitNine);
        EXPECT_EQ(v.remainder, 0);
        e.setSize(v.n);
        e.setBaseValue(v.baseValue);
        e.setTargetSum(v.targetSum);
        e.setRemainder(v.remainder);
        const TryReport r = e.buildAnySquare(1, v.corner);
        ASSERT_EQ(r.result, TryResult::Success);
        EXPECT_TRUE(isMagicFor(e.table(), 6, 108));
    }
}

TEST(Solver, CornerValueAtSizeFourCountsAsAny)
{
    const VariableSetup v = deriveVariable(35, 4, Value{9}, false);
    // At size 4 the corner is dropped and the remainder survives: 35 = 4 * 8 + 3. The size 6 case
    // above does the opposite.
    EXPECT_FALSE(v.corner.has_value());
    EXPECT_EQ(v.remainder, 3);
    Seeded s;
    s.e.setSize(4);
    s.e.setBaseValue(v.baseValue);
    s.e.setTargetSum(v.targetSum);
    s.e.setRemainder(v.remainder);
    TryResult result = TryResult::Failed;
    for (int t = 1; t <= 10 && result != TryResult::Success; ++t)
        result = s.e.buildAnySquare(t, Value{9}).result;
    ASSERT_EQ(result, TryResult::Success);
    EXPECT_TRUE(isMagicFor(s.e.table(), 4, 35));
}

TEST(Solver, DerivedValuesOfTheBoxes)
{
    // With the limit on, 40 would need an average of 8 a cell; the sum is lowered to 25, an
    // average of 5, and the new figure is handed back for the sum box.
    const VariableSetup a = deriveVariable(40, 5, std::nullopt, true);
    EXPECT_TRUE(a.limitNine);
    ASSERT_TRUE(a.newSumBox);
    EXPECT_EQ(*a.newSumBox, 25);
    EXPECT_EQ(a.baseValue, 5);
    EXPECT_EQ(a.remainder, 0);
    const VariableSetup b = deriveVariable(67, 5, std::nullopt, false);
    EXPECT_EQ(b.baseValue, 13);
    EXPECT_EQ(b.remainder, 2);
    // 7 over four cells is less than 2 each, so the sum is raised to 4 * 2 = 8.
    const VariableSetup c = deriveVariable(7, 4, std::nullopt, false);
    // newSumBox is empty when the box needs no change, so its presence is asserted before it is
    // read.
    ASSERT_TRUE(c.newSumBox);
    EXPECT_EQ(*c.newSumBox, 8);
    EXPECT_EQ(c.baseValue, 2);
    // Sums far beyond 16 bits stay exact.
    const VariableSetup d = deriveVariable(5000000007.0, 10, std::nullopt, false);
    EXPECT_EQ(d.baseValue, 500000000);
    EXPECT_EQ(d.remainder, 7);
}

TEST(Solver, SumsTypedBeyondAnyLineAreHeldToTheLargestAndStayWhole)
{
    struct Case { double sum; double size; Value target; Value remainder; };
    // Converting infinity, or any double beyond the integer range, to an integer is undefined in
    // C++, so such sums have to be held to the range while still doubles.
    const double huge = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1e15 + 3, 5, kLargest, 0},      // the largest kept, its fraction of 5 dropped
        {1e300, 5, kLargest, 0},
        {huge, 7, kLargest / 7 * 7, kLargest % 7},
        {-1e300, 5, 10, 0},              // below two a cell: two a cell
        {1e300, 1e300, kLargest / 50 * 50, kLargest % 50}, // a size past the contract: the largest size
    };
    for (const Case& c : cases) {
        const VariableSetup v = deriveVariable(c.sum, c.size, std::nullopt, false);
        EXPECT_EQ(v.targetSum, c.target) << c.sum;
        EXPECT_EQ(v.remainder, c.remainder) << c.sum;
        // Divides by v.n, not the typed size, because the last case asks for 1e300 and is held to
        // 50.
        EXPECT_EQ(v.baseValue, v.targetSum / v.n) << c.sum;
    }
}

TEST(Solver, LimitNineKeepsEveryCellAtNineOrLess)
{
    Seeded s;
    const VariableSetup v = deriveVariable(40, 5, std::nullopt, true);
    // useSetup() takes size, limit, base value, sum and remainder in one call, instead of the
    // separate setters used elsewhere.
    s.e.useSetup(v);
    ASSERT_EQ(s.e.size(), 5);
    ASSERT_TRUE(s.e.limitNine());
    ASSERT_EQ(s.e.buildAnySquare(1, std::nullopt).result, TryResult::Success);
    EXPECT_TRUE(isMagicFor(s.e.table(), 5, 25));
}

TEST(Solver, YieldReturningFalseStopsTheTry)
{
    Seeded s;
    const VariableSetup v = deriveVariable(100049, 50, std::nullopt, false);
    s.e.setSize(50);
    s.e.setBaseValue(v.baseValue);
    s.e.setTargetSum(v.targetSum);
    s.e.setRemainder(v.remainder);
    int calls = 0;
    // The callback answers true twice and false the third time. The count staying at 3 shows that
    // the engine stops asking once refused. Size 50 gives the try enough work to reach a third
    // call.
    s.e.setYield([&] { return ++calls < 3; });
    EXPECT_EQ(s.e.buildAnySquare(1, std::nullopt).result, TryResult::Stopped);
    EXPECT_EQ(calls, 3);
}

TEST(TopRow, DefaultEntryGivesAMagicSquareWithThatRow)
{
    Seeded s;
    const auto top = parseTopRow("30,9,19,95");
    ASSERT_TRUE(top);
    // presetTopRow() sets up size 4 by itself. The row fixes the total: 30 + 9 + 19 + 95 = 153.
    EXPECT_TRUE(s.e.presetTopRow(*top, std::nullopt));
    EXPECT_EQ(rowsOf(s.e.table(), 4)[0], (std::vector<Value>{30, 9, 19, 95}));
    EXPECT_TRUE(isMagicFor(s.e.table(), 4, 153));
}

TEST(TopRow, AZeroInTheFourthPlaceCannotBeCompleted)
{
    Seeded s;
    // parseTopRow() lets a 0 through in fourth place, as the next test shows, so this call is
    // where such a row is turned down. The typed row stays in the table even though the answer is
    // false.
    EXPECT_FALSE(s.e.presetTopRow({5, 6, 7, 0}, std::nullopt));
    EXPECT_EQ(rowsOf(s.e.table(), 4)[0], (std::vector<Value>{5, 6, 7, 0}));
}

TEST(TopRow, Entries)
{
    struct Case { const char* text; std::optional<std::array<Value, 4>> want; };
    // A zero is taken only in the last place. Fractions round halves to the even number, so 2.5
    // gives 2 and 3.5 gives 4. A fifth number is ignored, while a missing fourth refuses the
    // entry. In 30000,2000,700,100 the four add to 32800.
    const std::vector<Case> cases = {
        {"12,1,19,79", std::array<Value, 4>{12, 1, 19, 79}},
        {"1,2,3", std::nullopt},
        {"0,1,2,3", std::nullopt},
        {"a,b,c,d", std::nullopt},
        {"1,2,3,-1", std::nullopt},
        {"1,2,3,0", std::array<Value, 4>{1, 2, 3, 0}},
        {"2.5,3.5,1,1", std::array<Value, 4>{2, 4, 1, 1}},
        {"1,2,3,4,5", std::array<Value, 4>{1, 2, 3, 4}},
        {"30000,2000,700,100", std::nullopt},
        {"40000,1,1,1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseTopRow(c.text), c.want) << c.text;
}

TEST(Check, GreenRedAndTrivial)
{
    const ValueTable sq = fromRows({{2, 7, 6}, {9, 5, 1}, {4, 3, 8}});
    EXPECT_TRUE(checkSquare(sq, 3, 15, 5).allRight);
    EXPECT_FALSE(checkSquare(sq, 3, 16, 5).allRight);
    // Rows and columns right, main diagonal wrong.
    const ValueTable bent = fromRows({{2, 7, 6}, {9, 5, 1}, {4, 3, 8}});
    ValueTable swapped = bent;
    // Exchanging the first two columns leaves every row total alone and merely reorders the column
    // totals, but moves other cells onto the diagonals: the main one becomes 7 + 9 + 8 = 24.
    std::swap(swapped(1, 1), swapped(1, 2));
    std::swap(swapped(2, 1), swapped(2, 2));
    std::swap(swapped(3, 1), swapped(3, 2));
    const CheckResult r = checkSquare(swapped, 3, 15, 5);
    EXPECT_FALSE(r.allRight);
    EXPECT_NE(r.mainDiagonal, 15);
    for (Value v : r.rows)
        EXPECT_EQ(v, 15);
    // All lines of the flat square do total 15, yet it is reported as trivial and not as right, so
    // the two flags must be read separately.
    const CheckResult flat = checkSquare(fromRows({{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}), 3, 15, 5);
    EXPECT_TRUE(flat.trivial);
    EXPECT_FALSE(flat.allRight);
}

TEST(Corrections, RowColumnAndDiagonal)
{
    const ValueTable t = fromRows({{2, 7, 6}, {9, 5, 1}, {4, 3, 8}});
    // The answer is the value the cell must hold for its line to reach the target, whatever it
    // holds now: 15 - (7 + 6) = 2 for the row, and 16 - (9 + 4) = 3 for the column below.
    EXPECT_EQ(correction(t, 3, 15, 1, 1, LineKind::Row).value, 2);
    EXPECT_EQ(correction(t, 3, 16, 1, 1, LineKind::Column).value, 3);
    // Zero is still an acceptable correction: 13 - (7 + 6) = 0. One less on the target gives -1
    // and the Negative error.
    const Correction zero = correction(t, 3, 13, 1, 1, LineKind::Row);
    EXPECT_EQ(zero.error, CorrectionError::None);
    EXPECT_EQ(zero.value, 0);
    EXPECT_EQ(correction(t, 3, 12, 1, 1, LineKind::Row).error, CorrectionError::Negative);
    EXPECT_EQ(correction(t, 3, 15, 1, 2, LineKind::Diagonal).error, CorrectionError::NotOnDiagonal);
    // The centre corrects the anti-diagonal: 6 + 5 + 4 = 15, target 18 gives 8.
    EXPECT_EQ(correction(t, 3, 18, 2, 2, LineKind::Diagonal).value, 8);
    // (1,1) corrects the main diagonal: 2 + 5 + 8 = 15.
    EXPECT_EQ(correction(t, 3, 17, 1, 1, LineKind::Diagonal).value, 4);
}

TEST(CornerList, Examples)
{
    // 65 / 5 gives a base value of 13, and the corners offered lie around it. For 111 at size 6
    // the base is 18 and the sum box falls to 108, the multiple actually used.
    const CornerList five = cornerList(65, 5);
    EXPECT_EQ(five.baseValue, 13);
    EXPECT_EQ(five.sumBox, 65);
    EXPECT_EQ(five.corners, (std::vector<Value>{11, 12, 13, 14, 15, 16}));
    const CornerList six = cornerList(111, 6);
    EXPECT_EQ(six.baseValue, 18);
    EXPECT_EQ(six.sumBox, 108);
    EXPECT_EQ(six.corners, (std::vector<Value>{16, 17, 18, 19, 20, 21}));
    const CornerList four = cornerList(7, 4);
    EXPECT_EQ(four.baseValue, 2);
    EXPECT_EQ(four.sumBox, 8);
    EXPECT_TRUE(four.corners.empty());
    const CornerList none = cornerList(50, 0);
    EXPECT_FALSE(none.changed);
    EXPECT_TRUE(none.corners.empty());
    // Sizes and sums beyond every range: held, and so no corners to offer.
    const CornerList far = cornerList(1e300, 1e300);
    EXPECT_EQ(far.baseValue, 2);
    EXPECT_EQ(far.sumBox, kLargest);
    EXPECT_TRUE(far.corners.empty());
    // Two a cell over 1e10 cells gives 20000000000, which no longer fits 32 bits, so the sum box
    // has to be worked out in Value.
    const CornerList wide = cornerList(30, 1e10);
    EXPECT_EQ(wide.sumBox, 20000000000);
    EXPECT_TRUE(wide.corners.empty());
    // The list is offered up to a base value of 32767, and holds a few
    // thousand rows there; past it only "any", so filling it never freezes.
    const CornerList top = cornerList(32767.0 * 5, 5);
    EXPECT_EQ(top.baseValue, 32767);
    // front() and back() on an empty vector are undefined, so this must stop the test first.
    ASSERT_FALSE(top.corners.empty());
    EXPECT_EQ(top.corners.front(), 27306);
    EXPECT_EQ(top.corners.back(), 43688);
    const CornerList huge = cornerList(1e9, 5);
    EXPECT_EQ(huge.baseValue, 200000000);
    EXPECT_EQ(huge.sumBox, 1000000000);
    EXPECT_TRUE(huge.corners.empty());
}

TEST(RandomSize, NeverBothBoxesUnchangedAndWithinRange)
{
    platform::Random random(77);
    double size = 3, sum = 15;
    for (int k = 0; k < 300; ++k) {
        // The current boxes go in so that the draw can avoid returning both unchanged. For size 3
        // the sum lies between 10 and 18. Each result is fed back below as the next pair, so the
        // rule is tested against ever new boxes.
        const RandomSize r = randomSize(random, size, sum, Mode::Variable, false);
        EXPECT_GE(r.size, 3);
        EXPECT_LE(r.size, 14);
        EXPECT_GE(r.sum, static_cast<Value>(r.size) * r.size + 1);
        EXPECT_LE(r.sum, 2 * static_cast<Value>(r.size) * r.size);
        EXPECT_FALSE(r.size == size && static_cast<double>(r.sum) == sum);
        size = r.size;
        sum = static_cast<double>(r.sum);
    }
    const RandomSize normal = randomSize(random, 3, 15, Mode::Normal, false);
    // In Normal mode the sum is not drawn but follows from the size.
    EXPECT_EQ(normal.sum, normalSum(normal.size));
}

TEST(SetValue, LargestSmallestAndRandom)
{
    const ValueTable t = fromRows({{6, 6, 6}, {6, 9, 6}, {6, 6, 6}});
    EXPECT_EQ(largestCell(t, 3), 9);
    EXPECT_EQ(smallestCell(t, 3), 6);
    platform::Random random(5);
    for (int k = 0; k < 500; ++k) {
        const Value v = randomCellValue(random, 13);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 13);
    }
}

TEST(ColourFill, Examples)
{
    const ValueTable t = fromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    // Each cell's brightness is its share of the largest value, on a scale of 256: 1 of 9 gives
    // 28, and 9 of 9 gives 256, which is cut to 255 to fit a byte. Cells come row by row, so index
    // 8 is the last cell.
    const auto grey = fillColours(t, 3, 0, 0, 0);
    ASSERT_EQ(grey.size(), 9u);
    EXPECT_EQ(grey[0], 0x1C1C1Cu);     // 28, 28, 28
    EXPECT_EQ(grey[8], 0xFFFFFFu);     // 256 taken as 255
    const auto red = fillColours(t, 3, 100, 0, 0);
    // The slider adds to the cell's own share, 28 + 100 = 128. Red sits in the lowest byte of the
    // packed colour, so it appears as the last two hex digits.
    EXPECT_EQ(red[0], 0x1C1C80u);      // RGB(128, 28, 28)
    // With no cell above zero there is no largest value to scale by, and the result is empty.
    EXPECT_TRUE(fillColours(fromRows({{0, 0, 0}, {0, 0, 0}, {0, 0, -4}}), 3, 0, 0, 0).empty());
    const auto neg = fillColours(fromRows({{-9, 1, 2}, {3, 4, 5}, {6, 7, 8}}), 3, 0, 0, 0);
    EXPECT_EQ(neg[0], 0u);             // a negative part is taken as 0
}

TEST(Drawing, PointsFollowValuesNotTheirText)
{
    // Sorted as text, 100 and 12000000 would come before 2; the values are chosen to expose that,
    // along with a negative one.
    const ValueTable t = fromRows({{12000000, -5, 3}, {9, 3, 1}, {100, 2, 8}});
    const auto points = drawingOrder(t, 3, 90, 240, 400, 400);
    std::vector<Value> values;
    for (const DrawPoint& p : points)
        values.push_back(p.value);
    EXPECT_EQ(values, (std::vector<Value>{-5, 1, 2, 3, 3, 8, 9, 100, 12000000}));
    // Equal values in the order of their coordinate texts: " 490" before " 890".
    EXPECT_EQ(points[3].x, 490);
    EXPECT_EQ(points[4].x, 890);
}

TEST(PrintText, ThreeSquareSolutionAndGrid)
{
    const std::vector<std::string> cells = {"8", "1", "6", "3", "5", "7", "4", "9", "2"};
    // Lines are centred on a width of 128. Three cells of width 3, each with its bar, count as 12,
    // leaving (128 - 12) / 2 = 58 blanks on the left.
    const std::string m(58, ' ');
    const std::vector<std::string> want = {
        m + "ALL NUMBERS IN A COLUMN, ROW AND ACROSS TWO DIAGONALS ADD TO 15",
        m + "+---+---+---+  ", m + "|  8|  1|  6|  ", m + "|---|---|---|  ", m + "|  3|  5|  7|  ",
        m + "|---|---|---|  ", m + "|  4|  9|  2|  ", m + "+---+---+---+  "};
    EXPECT_EQ(printLines(cells, 3, PrintKind::Solution), want);
    const auto grid = printLines(cells, 3, PrintKind::GridOnly);
    EXPECT_EQ(grid[0], m + "ALL NUMBERS IN A COLUMN, ROW AND ACROSS TWO DIAGONALS MUST ADD TO 15");
    // The puzzle sheet for size 3 keeps only the four corners; every other cell, the centre
    // included, is printed blank at full width.
    EXPECT_EQ(grid[2], m + "|  8|   |  6|  ");
    EXPECT_EQ(grid[4], m + "|   |   |   |  ");
    EXPECT_EQ(grid[6], m + "|  4|   |  2|  ");
    const auto preview = printLines(cells, 3, PrintKind::Preview);
    // The preview has a margin of one blank instead of centring, and its outer rules use bars
    // where the printout has plus signs.
    EXPECT_EQ(preview[0], " ALL NUMBERS IN A COLUMN, ROW AND ACROSS TWO DIAGONALS ADD TO 15");
    EXPECT_EQ(preview[1], " |---|---|---|  ");
    EXPECT_EQ(preview.size(), 8u);
}

TEST(PrintText, WideValuesKeepTheirSeparatorsAndStayCentred)
{
    const std::vector<std::string> cells = {"12345", "1", "", "7"};
    const auto lines = printLines(cells, 2, PrintKind::Solution);
    // The longest text, 12345, sets the width of every column: two cells of 5 plus a bar each make
    // 12. Shorter texts are set to the right and the empty cell becomes five blanks.
    const std::string m((128 - 12) / 2, ' ');
    EXPECT_EQ(lines[1], m + "+-----+-----+  ");
    EXPECT_EQ(lines[2], m + "|12345|    1|  ");
    EXPECT_EQ(lines[4], m + "|     |    7|  ");
}

TEST(PrintText, ThirtyByThirtyFitsTheLine)
{
    const std::vector<std::string> cells(900, "900");
    const auto lines = printLines(cells, 30, PrintKind::Solution);
    // Thirty cells of width 3 with a bar count as 120, so the margin is (128 - 120) / 2 = 4. The
    // line itself is 120 plus the first bar and two trailing blanks, 123.
    EXPECT_EQ(lines[1].size(), 4u + 123u);
}

// Random sizes and sums reseed from the clock before each draw; within one
// clock tick they must still follow the generator, not a short cycle.
TEST(RandomSizes, DrawsWithinOneClockTickDoNotCycle)
{
    // Holds the clock still for the whole loop, so every reseed sees the same time; it must exist
    // before the first draw.
    platform::HeldClock clock(41000.5f);
    platform::Random random(0x50000);
    std::vector<std::pair<int, Value>> drawn;
    for (int i = 0; i < 2000; ++i) {
        // The last argument turns on reseeding. Boxes of 0 and 0 match no possible result, so no
        // draw is ruled out for repeating them.
        const RandomSize r = randomSize(random, 0, 0, Mode::Variable, true);
        drawn.emplace_back(r.size, r.sum);
    }
    EXPECT_EQ(support::shortestPeriod(drawn), 0);
    EXPECT_GT(support::distinctCount(drawn), 256u); // more than one tick of 256 states could give
}

TEST(SolverPieces, RectanglePassOnFiveMovesTheRectanglesItFinds)
{
    Seeded s;
    s.e.setSize(5);
    s.e.setMode(Mode::Variable);
    s.e.setTable(fromRows({{17, 24, 1, 8, 15}, {23, 5, 7, 14, 16}, {4, 6, 13, 20, 22}, {10, 12, 19, 21, 3},
                          {11, 18, 25, 2, 9}}));
    s.e.varyRectangles();
    // Off the diagonals, rows 1 and 5 have columns 2, 3 and 4 free (pairs
    // 2-3 and 3-4), row 3 columns 2 and 4, rows 2 and 4 only column 3. Each
    // pair spans a rectangle with every other row free at both its columns.
    EXPECT_EQ(s.e.columnPairs().size(), 5u);
    // A rectangle is counted from each pair that spans it. Rows 1 and 5 share columns 2-3 and 3-4,
    // found once from either row, which makes four; row 3 with columns 2 and 4 joins with row 1
    // and with row 5, two more.
    EXPECT_EQ(s.e.rectangles().size(), 6u);
    EXPECT_TRUE(isMagicFor(s.e.table(), 5, 65));
    // What the seeded moves leave: the rectangles are taken in the order
    // they were found, three times over.
    EXPECT_EQ(rowsOf(s.e.table(), 5), (std::vector<std::vector<Value>>{{15, 18, 17, 6, 9},
                                                                    {11, 14, 14, 21, 5},
                                                                    {9, 5, 13, 21, 17},
                                                                    {13, 5, 12, 12, 23},
                                                                    {17, 23, 9, 5, 11}}));
}

TEST(Model, AVariableSetupIsTakenWholeAndCellsAsTyped)
{
    Seeded s;
    const struct {
        double sum, size;
        bool limit;
    } kCases[] = {{40, 5, true}, {100049, 50, false}, {16, 3, false}};
    for (const auto& c : kCases) {
        const VariableSetup v = deriveVariable(c.sum, c.size, std::nullopt, c.limit);
        // The same engine takes all three setups in turn, so anything left from the one before,
        // such as the limit set by the first, would show as a mismatch.
        s.e.useSetup(v);
        EXPECT_EQ(s.e.size(), v.n) << c.sum;
        EXPECT_EQ(s.e.limitNine(), v.limitNine) << c.sum;
        EXPECT_EQ(s.e.baseValue(), v.baseValue) << c.sum;
        EXPECT_EQ(s.e.targetSum(), v.targetSum) << c.sum;
        EXPECT_EQ(s.e.remainder(), v.remainder) << c.sum;
    }
    s.e.setSize(3);
    s.e.setTable(fromRows({{8, 1, 6}, {3, 5, 7}, {4, 9, 2}}));
    s.e.setCell(2, 2, 50);
    // Typing a cell does not bring the border up to date here; lineSums() has to follow before the
    // totals are read.
    s.e.lineSums();
    EXPECT_EQ(s.e.table()(2, 2), 50);
    EXPECT_EQ(s.e.table()(2, 0), 3 + 50 + 7) << "the row total follows the typed cell";
    EXPECT_EQ(s.e.table()(0, 2), 1 + 50 + 9);
    EXPECT_EQ(s.e.table()(1, 0), 15) << "other lines keep theirs";
}
