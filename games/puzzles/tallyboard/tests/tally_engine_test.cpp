/*
 * Tests the puzzle engine from a single line of arithmetic up to whole grids, the board's captions
 * and the print page. Generated grids are checked by a separate evaluator, so an error in the
 * engine's own arithmetic cannot hide itself. Values and operators are numbered from 1: values run
 * along the rows, operators 1 to 8 belong to the rows and 9 to 16 to the columns. Tests whose
 * outcome depends on the digits drawn first set the state of the shared generator, so a run can be
 * repeated.
 */
#include "games/puzzles/tallyboard/TallyEngine.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace tallyboard;

namespace {

// An evaluator of our own for the checks: precedence by hand, no table.
int lineValue(int a, char op1, int b, char op2, int c)
{
    auto apply = [](int x, char op, int y) { return op == '+' ? x + y : op == '-' ? x - y : x * y; };
    // 2 + 3 * 4 takes this branch: 3 * 4 = 12, then 2 + 12 = 14. The other pairs go left to right,
    // as in 2 * 3 - 4 = 6 - 4 = 2.
    if (op2 == '*' && op1 != '*')
        return apply(a, op1, b * c);
    return apply(apply(a, op1, b), op2, c);
}

// Checks every line of a grid: digits 1..9, operators from + - *, and each
// line's value is its result.
void expectConsistent(const Solution& g)
{
    for (int k = 1; k <= 16; ++k) {
        EXPECT_GE(g.values[k], 1) << k;
        EXPECT_LE(g.values[k], 9) << k;
        EXPECT_NE(std::string("+-*").find(g.ops[k]), std::string::npos) << k;
    }
    for (int i = 0; i < 4; ++i) // matrix rows, ops 2i+1, 2i+2
        EXPECT_EQ(lineValue(g.values[4 * i + 1], g.ops[2 * i + 1], g.values[4 * i + 2], g.ops[2 * i + 2],
                            g.values[4 * i + 3]),
                  g.values[4 * i + 4])
            << "row " << i + 1;
    // Column 1 is values 1, 5 and 9 with operators 9 and 10, giving value 13. Column 4 holds the
    // row results and ends in value 16, as the results row does, so the corner must agree along
    // both lines.
    for (int j = 1; j <= 4; ++j) // matrix columns, ops 7+2j, 8+2j
        EXPECT_EQ(lineValue(g.values[j], g.ops[7 + 2 * j], g.values[j + 4], g.ops[8 + 2 * j], g.values[j + 8]),
                  g.values[j + 12])
            << "column " << j;
}

} // namespace

TEST(TallyLine, EvaluateLineFollowsPrecedenceAndRefusesBadInput)
{
    // A zero operand or an operator outside + - * must give -1. 9 - 2 * 3 = 3 would come out as 21
    // from left to right, so that row guards precedence; 729 and -9 show that results are not
    // limited to digits here.
    struct Case { int a, b, c; char op1, op2; int value; };
    constexpr Case kCases[] = {
        {2, 3, 4, '+', '*', 14}, {9, 2, 3, '-', '*', 3}, {2, 3, 4, '*', '-', 2}, {1, 2, 3, '+', '+', 6},
        {5, 4, 3, '+', '-', 6},  {9, 9, 1, '-', '+', 1}, {9, 9, 9, '*', '*', 729}, {9, 9, 9, '-', '-', -9},
        {2, 3, 4, '*', '+', 10}, {0, 3, 4, '+', '+', -1}, {2, 0, 4, '+', '+', -1}, {2, 3, 0, '*', '*', -1},
        {2, 3, 4, ' ', '+', -1}, {2, 3, 4, '+', '/', -1}, {2, 3, 4, '?', '?', -1},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(EvaluateLine(c.a, c.b, c.c, c.op1, c.op2), c.value) << c.a << c.op1 << c.b << c.op2 << c.c;
}

TEST(TallyLine, ChooseLineTakesTheFirstAcceptablePair)
{
    // With required at -1 or 0 the result is free. The pairs are tried in the order ++, +-, --,
    // -+, +*, *+, -*, *-, ** until one gives 1 to 9: for 9, 9, 1 the values 19, 17 and -1 are
    // passed over before 9 - 9 + 1 = 1.
    struct Case { int a, b, c, required; int result; const char* ops; };
    constexpr Case kCases[] = {
        {1, 2, 3, -1, 6, "++"}, {5, 4, 3, -1, 6, "+-"}, {9, 9, 1, -1, 1, "-+"},
        {2, 3, 4, 1, 1, "+-"},  // "++" gives 9 first, but the corner must be 1
        {2, 3, 4, 0, 9, "++"},  // 0 is not a preset
        {3, 9, 2, -1, -1, "??"}, // 14, 10, -8, -4, 21, 29, -15, 25, 54
    };
    for (const auto& c : kCases) {
        const LineChoice l = ChooseLine(c.a, c.b, c.c, c.required);
        EXPECT_EQ(l.result, c.result) << c.a << c.b << c.c;
        EXPECT_EQ(std::string({l.op1, l.op2}), c.ops) << c.a << c.b << c.c;
        EXPECT_EQ(l.candidates[0], c.a + c.b + c.c);
        EXPECT_EQ(l.candidates[8], c.a * c.b * c.c);
    }
}

TEST(TallyLine, CornerMatchPrefersTheFirstAgreeingPairAndHonoursThePreset)
{
    std::array<int, 9> row{}, col{};
    // -1 marks a pair without a usable value. Slot 0 holds it in both arrays, so two equal -1
    // entries must not count as an agreement.
    row.fill(-1);
    col.fill(-1);
    row[1] = 5; // "+-"
    row[4] = 7; // "+*"
    col[2] = 7; // "--"
    col[3] = 5; // "-+"
    Solution g{};
    // Row slot 1 and column slot 3 agree on 5. Column slot 2 comes earlier, but its 7 meets only
    // row slot 4, so the row's order decides. A preset of 7 forces that later pair, and 3 is in
    // neither array.
    ASSERT_TRUE(MatchCornerTotal(row, col, -1, g));
    EXPECT_EQ(g.values[16], 5);
    EXPECT_EQ(std::string({g.ops[7], g.ops[8]}), "+-");
    EXPECT_EQ(std::string({g.ops[15], g.ops[16]}), "-+");
    ASSERT_TRUE(MatchCornerTotal(row, col, 7, g));
    EXPECT_EQ(g.values[16], 7);
    EXPECT_EQ(std::string({g.ops[7], g.ops[8]}), "+*");
    EXPECT_EQ(std::string({g.ops[15], g.ops[16]}), "--");
    EXPECT_FALSE(MatchCornerTotal(row, col, 3, g));
}

TEST(TallyDigits, DrawsOnlyDigitsWithTheSkewedOdds)
{
    platform::rng().setState(0x1234);
    std::array<int, 10> seen{};
    constexpr int kDraws = 90000;
    for (int i = 0; i < kDraws; ++i) {
        const int d = DrawDigit();
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 9);
        ++seen[static_cast<std::size_t>(d)];
    }
    // About 5000 draws should be 1, 10000 should be 5 and 15000 should be 9, each within 1000.
    // Even odds, near 10000 for each digit, would fail on the 1 and the 9.
    EXPECT_NEAR(seen[1], kDraws / 18, kDraws / 90);
    EXPECT_NEAR(seen[5], kDraws / 9, kDraws / 90);
    EXPECT_NEAR(seen[9], kDraws / 6, kDraws / 90);
}

TEST(TallyMake, SeededPuzzlesAreConsistentGrids)
{
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        platform::rng().setState(seed * 7919);
        Solution g{};
        const MakeResult r = MakePuzzle({}, g);
        ASSERT_TRUE(r.succeeded) << seed;
        EXPECT_GE(r.attempts, 1);
        EXPECT_LE(r.attempts, kAttemptLimit);
        SCOPED_TRACE(seed);
        expectConsistent(g);
    }
}

TEST(TallyMake, SolverSearchMeetsAllFourPresets)
{
    const Presets kCases[] = {{3, 5, 7, 2}, {1, 9, 9, 1}, {9, 1, 1, 9}, {5, 5, 5, 5}, {2, 8, 4, 6}};
    int found = 0;
    for (const auto& p : kCases) {
        platform::rng().setState(99);
        Solution g{};
        const MakeResult r = MakePuzzle(p, g);
        if (!r.succeeded) {
            // No callback is passed that could stop the search, so a failure must have used up the
            // whole limit.
            EXPECT_EQ(r.attempts, kAttemptLimit);
            continue;
        }
        SCOPED_TRACE(p.topLeft * 1000 + p.topRight * 100 + p.bottomLeft * 10 + p.bottomRight);
        expectConsistent(g);
        EXPECT_EQ(g.corner(1), p.topLeft);
        EXPECT_EQ(g.corner(2), p.topRight);
        EXPECT_EQ(g.corner(3), p.bottomLeft);
        EXPECT_EQ(g.corner(4), p.bottomRight);
        ++found;
    }
    EXPECT_GE(found, 3); // most corner sets have grids; a search that never finds one is broken
}

TEST(TallyMake, YieldsOncePerAttemptAndStopsWhenAsked)
{
    platform::rng().setState(5);
    Solution before{};
    before.values[1] = 4;
    Solution g = before;
    int calls = 0;
    // Returning false stops the search: calls becomes 1, and 1 < 1 is false at the first yield. In
    // the second run the condition stays true and the counter only measures yields against
    // attempts.
    const MakeResult r = MakePuzzle({}, g, [&] { return ++calls < 1; });
    EXPECT_TRUE(r.abandoned);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(g.values, before.values); // the store keeps the last complete grid

    platform::rng().setState(5);
    calls = 0;
    const MakeResult done = MakePuzzle({}, g, [&] { return ++calls > 0; });
    ASSERT_TRUE(done.succeeded);
    EXPECT_EQ(calls, done.attempts);
}

TEST(TallyMake, FailureAfterTheLimitLeavesTheStoreAlone)
{
    Solution g{};
    g.values[16] = 3;
    int calls = 0;
    // A preset outside the digits can never be met.
    const MakeResult r = MakePuzzle({1, 2, 3, 12}, g, [&] { return ++calls > 0; });
    EXPECT_FALSE(r.succeeded);
    EXPECT_FALSE(r.abandoned);
    EXPECT_EQ(g.values[16], 3);
}

TEST(TallyBoard, TagsNameTheLinesThroughEachCell)
{
    // A number cell's tag joins the first cell of its row and the first cell of its column: cell
    // 33 lies in the row starting at 29 and in column 5, hence 2905. An operator belongs to one
    // line, so it gets an X and 00 for the other half: 18 gives X1500, 22 gives X0001. Result,
    // "=", filler and off-board cells have empty tags.
    struct Case { int cell; const char* tag; };
    constexpr Case kCases[] = {{1, "0101"}, {3, "0103"}, {5, "0105"}, {15, "1501"}, {33, "2905"},
                               {2, "X0100"}, {18, "X1500"}, {44, "X4300"}, {46, "X4300"}, {8, "X0001"},
                               {22, "X0001"}, {14, "X0007"}, {28, "X0007"}, {7, ""}, {49, ""}, {43, ""},
                               {9, ""}, {6, ""}, {50, ""}};
    for (const auto& c : kCases)
        EXPECT_EQ(cellTag(c.cell), c.tag) << c.cell;
    int numbers = 0, operators = 0;
    for (int cell = 1; cell <= 49; ++cell) {
        numbers += isNumberCell(cell);
        operators += isOperatorCell(cell);
    }
    EXPECT_EQ(numbers, 16);
    EXPECT_EQ(operators, 16);
}

TEST(TallyBoard, NumberAndOperatorStepsCycle)
{
    Board b;
    // true steps backwards. A blank caption counts as 0, so back gives 9 and forward gives 1; the
    // digits wrap between 9 and 1. Operators run + - * even with the backward flag set.
    b.step(3, true);
    EXPECT_EQ(b.caption(3), "9");
    b.step(5, false);
    EXPECT_EQ(b.caption(5), "1");
    b.step(5, true);
    EXPECT_EQ(b.caption(5), "9");
    b.step(5, false);
    EXPECT_EQ(b.caption(5), "1");
    const char* kCycle[] = {"+", "-", "*", "+"};
    for (const char* op : kCycle) {
        b.step(2, true);
        EXPECT_EQ(b.caption(2), op);
    }
    EXPECT_FALSE(b.step(7, false));  // a result cell takes no steps
    EXPECT_FALSE(b.step(20, false)); // nor an "=" cell
}

TEST(TallyBoard, CaptionsReadAsDigitsAndAnythingElseAsZero)
{
    struct Case { const char* caption; int value; };
    constexpr Case kCases[] = {{"5", 5}, {"9", 9}, {"9.9", 9}, {"&H7", 7}, {"", 0}, {"?", 0},
                               {"10", 0}, {"-4", 0}, {"1e300", 0}, {"-1e300", 0}, {"99999999999", 0}};
    for (const Case& c : kCases) {
        Board b;
        b.setCaption(3, c.caption);
        EXPECT_EQ(b.value(3), c.value) << c.caption;
        // A click steps from what the caption reads as: 0 steps to 1 or back to 9.
        b.step(3, false);
        // "&H7" reads as 7 and steps to 8, "9.9" reads as 9 and wraps to 1, and "10" is out of
        // range, so it reads as 0 and steps to 1.
        EXPECT_EQ(b.caption(3), std::to_string(c.value == 9 ? 1 : c.value + 1)) << c.caption;
    }
    // A caption too large for a digit makes its line's value "?", never an overflow.
    Board b;
    for (auto [cell, text] : {std::pair{1, "99999999999"}, {2, "*"}, {3, "9"}, {4, "*"}, {5, "9"}})
        b.setCaption(cell, text);
    b.RecalcLines("0100");
    EXPECT_EQ(b.caption(7), "?");
}

TEST(TallyBoard, LinesShowTheirValueOrQuestionMark)
{
    Board b;
    b.setCaption(1, "2");
    b.setCaption(2, "+");
    b.setCaption(3, "3");
    b.setCaption(4, "*");
    b.setCaption(5, "1");
    // 2 + 3 * 1 = 5. This tag names row 1 and column 5, while 0100 below names the row alone,
    // where 9 - 9 - 9 = -9 is no digit and shows as "?".
    b.RecalcLines("0105");
    EXPECT_EQ(b.caption(7), "5");
    b.setCaption(1, "9");
    b.setCaption(3, "9");
    b.setCaption(5, "9");
    b.setCaption(2, "-");
    b.setCaption(4, "-");
    b.RecalcLines("0100");
    EXPECT_EQ(b.caption(7), "?");
    b.setCaption(5, "?");
    b.setCaption(4, "+");
    b.RecalcLines("0100");
    EXPECT_EQ(b.caption(7), "?"); // "?" reads 0
}

TEST(TallyBoard, ResultsRowOperatorLeavesTheCornerToItsOwnLine)
{
    Board b;
    // Results row 43..47: 1 + 2 + 3 = 6; row 1 has no value, so its result is "?".
    b.setCaption(43, "1");
    b.setCaption(45, "2");
    b.setCaption(47, "3");
    b.setCaption(44, "+");
    b.setCaption(46, "*"); // next step gives "+"... cycle from "*" is "+"
    b.setCaption(7, "?");
    // Cell 46 has the tag X4300, so its step recomputes only the results row, 1 + 2 + 3 = 6. The
    // "?" in cell 7 belongs to the results column and does not count yet.
    b.step(46, false);
    EXPECT_EQ(b.caption(46), "+");
    EXPECT_EQ(b.caption(49), "6");
    // A number step recomputes the corner, which then sees the "?".
    b.step(3, false);
    EXPECT_EQ(b.caption(49), "?");
}

TEST(TallyBoard, RevealAndCornersFollowTheGrid)
{
    platform::rng().setState(77);
    Solution g{};
    ASSERT_TRUE(MakePuzzle({}, g).succeeded);
    Board b;
    b.showCorners(g);
    EXPECT_EQ(b.caption(50), b.caption(1));
    EXPECT_EQ(b.caption(53), b.caption(49));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(b.cornerRight(k, g));
    b.reveal(g);
    // Recomputing every line of the revealed grid keeps its results.
    Board copy = b;
    // Together the four tags reach rows 1, 15 and 29 and columns 1, 3 and 5. The corner total is
    // worked out from those results, so it has to come last.
    for (const char* tag : {"0103", "0105", "1501", "2901"})
        copy.RecalcLines(tag);
    copy.RecalcCornerTotal();
    for (int cell : {7, 21, 35, 43, 45, 47, 49})
        EXPECT_EQ(copy.caption(cell), b.caption(cell)) << cell;
    b.clearAfterFailure();
    EXPECT_EQ(b.caption(3), "");
    EXPECT_EQ(b.caption(6), "=");
    EXPECT_EQ(b.caption(7), copy.caption(7));
    EXPECT_EQ(b.caption(49), copy.caption(49)); // the corners stay
    EXPECT_EQ(b.caption(21), "");
}

TEST(TallyPrint, EmptyPageHasOutlinesAndMarks)
{
    const PrintPage page;
    ASSERT_EQ(page.lines().size(), 55u);
    // A cell takes four characters, so seven cells and the closing border make 29. The solution
    // grid starts at offset 39. Board row r has its text at index 2r: index 12 is row 6, the one
    // with "=" signs.
    EXPECT_EQ(page.lines()[1].substr(0, 29), "+---+---+---+---+---+---+---+");
    EXPECT_EQ(page.lines()[1].substr(39, 29), "+---+---+---+---+---+---+---+");
    EXPECT_EQ(page.lines()[2].substr(0, 29), "|   |   |   |   |   | = |   |");
    EXPECT_EQ(page.lines()[4].substr(0, 29), "|   |///|   |///|   |///|   |");
    EXPECT_EQ(page.lines()[12].substr(0, 29), "| = |///| = |///| = |///| = |");
    EXPECT_EQ(page.puzzleList(), "");
}

TEST(TallyPrint, BlocksRotateAndTheQuestionListsThemInPageOrder)
{
    PrintPage page;
    Solution g{};
    platform::rng().setState(3);
    ASSERT_TRUE(MakePuzzle({}, g).succeeded);
    page.StorePrintBlock(1, g);
    EXPECT_EQ(page.puzzleList(), "1");
    for (int n = 2; n <= 4; ++n)
        page.StorePrintBlock(n, g);
    // Puzzle n goes into block (n - 1) mod 3, so 4 replaces 1 while 2 and 3 stay, and the list
    // follows the blocks, not the numbers. 12 lands in the third block, whose heading is at index
    // 38.
    EXPECT_EQ(page.puzzleList(), "4, 2, 3");
    EXPECT_EQ(page.lines()[0].substr(0, 11), "Puzzle No 4");
    EXPECT_EQ(page.lines()[0].substr(39), "Solution to Puzzle No 4");
    page.StorePrintBlock(12, g);
    EXPECT_EQ(page.lines()[38].substr(40), "Solution to Puzzle No 12");
    page.StorePrintBlock(1234, g);
    EXPECT_EQ(page.puzzleList(), "123, 2, 12");

    // Puzzle grid: only the corners; solution grid: everything.
    const auto& l = page.lines();
    // Counts lines and positions from 1. Column c has its character at 4c - 1 in the puzzle grid
    // and 39 further on in the solution grid: column 7 is at 27 and 66.
    auto at = [&](int line, int pos) { return l[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(pos - 1)]; };
    EXPECT_EQ(at(3, 3), '0' + g.corner(1));
    EXPECT_EQ(at(3, 27), '0' + g.corner(2));
    EXPECT_EQ(at(15, 3), '0' + g.corner(3));
    EXPECT_EQ(at(15, 27), '0' + g.corner(4));
    EXPECT_EQ(at(3, 7), ' ');
    EXPECT_EQ(at(7, 3), ' ');
    EXPECT_EQ(at(3, 42), '0' + g.values[1]);
    EXPECT_EQ(at(3, 46), g.ops[1]);
    EXPECT_EQ(at(3, 54), g.ops[2]);
    EXPECT_EQ(at(15, 66), '0' + g.values[16]);
    EXPECT_EQ(at(5, 42), g.ops[9]);
    EXPECT_EQ(at(9, 42), g.ops[10]);
    EXPECT_EQ(at(9, 66), g.ops[16]);
    EXPECT_EQ(at(3, 62), '=');
    EXPECT_EQ(at(5, 45), '/');
    EXPECT_EQ(at(5, 47), '/');
}
