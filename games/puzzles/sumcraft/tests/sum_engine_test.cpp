/*
 * Checks the game rules without a window. The helpers set a chosen deal and play one row, and the
 * tests then read back the outcome, the box values and the row's record. Box 0 holds the target,
 * boxes 1 to 6 the dealt numbers, and an accepted forward row r puts its result in box r + 6, so
 * row 1 fills box 7. A value of -1 means that a box holds no usable number, because it is spent or
 * because its row has produced none.
 */
#include "games/puzzles/sumcraft/SumEngine.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace sumcraft;

namespace {

// A game with a chosen deal, ready to play.
SumGame dealt(int target, std::array<int, 6> numbers)
{
    SumGame g;
    g.ClearRows();
    g.setDeal(target, numbers);
    return g;
}

// Plays into whichever row is current and returns its outcome. Both operands are picked before the
// operator. A win reported by a pick is dropped here, so callers see such an end only through
// gameOver().
RowOutcome row(SumGame& g, int a, char op, int b)
{
    bool won = false;
    g.pick(a, won);
    g.pick(b, won);
    g.chooseOperator(op);
    return g.evaluate(g.row());
}

} // namespace

TEST(SumDeal, TargetsAndBandsHoldOverManySeeds)
{
    std::set<int> firstBands;
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        // The odd multiplier spreads neighbouring seeds apart. The largest product, 2000 * 40503 =
        // 81006000, fits in 32 bits, so each pass hands over a different state.
        platform::rng().setState(seed * 40503u);
        SumGame g;
        g.ClearRows();
        g.DealPuzzle();
        ASSERT_GE(g.target(), 0);
        ASSERT_LE(g.target(), 500);
        std::array<int, 6> bands{};
        for (int i = 1; i <= 6; ++i) {
            const int n = g.value(i);
            ASSERT_NE(n, g.target()) << seed;
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 35);
            ASSERT_NE(n % 6, 0) << n; // 6, 12, 18, 24, 30 never
            // (n - 1) / 6 puts 1..5 in band 0, 7..11 in band 1 and 31..35 in band 5. The range
            // checks above keep the index inside the six entries.
            ++bands[static_cast<std::size_t>((n - 1) / 6)];
        }
        // One number per band also means that a deal holds no duplicates.
        EXPECT_EQ(bands, (std::array<int, 6>{1, 1, 1, 1, 1, 1})) << seed;
        firstBands.insert((g.value(1) - 1) / 6);
        EXPECT_EQ(g.startTarget(), g.target());
    }
    EXPECT_GT(firstBands.size(), 3u); // the order is shuffled
}

TEST(SumRows, RefusalsLeaveTheStateAlone)
{
    struct Case { int a; char op; int b; const char* error; };
    // With this deal 4 - 7 gives -3, and 17 / 7 leaves a remainder of 3. The blank operator stands
    // for a row where none was chosen.
    const Case kCases[] = {
        {1, ' ', 2, "Select Operand: +, -, * or /"},
        {1, '+', 1, "Pick two different numbers"},
        {1, '-', 2, "Negative result"},
        {3, '/', 2, "Cannot divide"},
    };
    for (const auto& c : kCases) {
        SumGame g = dealt(300, {4, 7, 17, 20, 26, 31});
        const RowOutcome out = row(g, c.a, c.op, c.b);
        EXPECT_EQ(out.status, RowStatus::Refused) << c.error;
        EXPECT_EQ(out.error, c.error);
        EXPECT_EQ(g.row(), 1);
        EXPECT_EQ(g.value(7), -1);
        EXPECT_EQ(g.value(c.a), SumGame(dealt(300, {4, 7, 17, 20, 26, 31})).value(c.a));
    }
    SumGame g = dealt(300, {4, 7, 17, 20, 26, 31});
    g.chooseOperator('+');
    // Row 1 has an operator but no picks, while row 2 is not current yet, so the two calls fail
    // for different reasons.
    EXPECT_EQ(g.evaluate(1).error, "Pick two numbers first");
    EXPECT_EQ(g.evaluate(2).status, RowStatus::NotThisRow);
}

TEST(SumRows, ArithmeticEdges)
{
    SumGame g = dealt(300, {4, 9, 16, 20, 31, 35});
    // An ignored row keeps its number and operands as a refused one does, yet its record is
    // already written. A filled record alone therefore does not show that a row was accepted.
    EXPECT_EQ(row(g, 6, '*', 5).status, RowStatus::Ignored); // 35 * 31 = 1085
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.value(6), 35);
    EXPECT_EQ(g.record(1).result, 1085); // rewritten by the next evaluation
    g.chooseOperator('/');
    bool won = false;
    // The ignored row used two picks, so the next one goes to the first slot again: box 3 and then
    // box 1 give 16 / 4, not 4 / 16.
    g.pick(3, won);
    g.pick(1, won);
    EXPECT_EQ(g.evaluate(1).result, 4); // 16 / 4
    EXPECT_EQ(g.value(7), 4);
    EXPECT_EQ(g.value(3), -1);
    EXPECT_EQ(g.value(1), -1);
    EXPECT_EQ(g.row(), 2);

    // Picks alternate between the row's two slots: a third replaces the first operand.
    SumGame z = dealt(300, {4, 9, 16, 20, 31, 35});
    z.pick(2, won);
    z.pick(3, won);
    z.pick(4, won);
    EXPECT_EQ(z.picked(1), 4);
    EXPECT_EQ(z.picked(2), 3);

    // Division by a zero result of an earlier row is refused, never a crash.
    SumGame d = dealt(0, {4, 9, 16, 20, 31, 35});
    d.chooseOperator('/');
    d.pick(2, won);
    d.pick(0, won);
    EXPECT_EQ(d.evaluate(1).error, "Cannot divide");
    // Target 0 times a number gives 0 and wins at once.
    d.chooseOperator('*');
    // The refusal kept both picks, so changing the operator is enough: 9 * 0 equals the target.
    EXPECT_EQ(d.evaluate(1).status, RowStatus::Won);
}

TEST(SumRows, PickingANumberEqualToTheTargetWins)
{
    SumGame g = dealt(20, {4, 9, 16, 21, 31, 35});
    bool won = false;
    EXPECT_TRUE(g.pick(0, won));
    EXPECT_FALSE(won); // the target box itself never wins
    // The pick of box 0 above took the first slot, so box 1 lands in the second and box 3 then
    // replaces the target in the first. The row is really 16 + 4, which addition forgives.
    row(g, 1, '+', 3);  // 4 + 16 = 20: wins by the row
    EXPECT_TRUE(g.gameOver());
    EXPECT_FALSE(g.pick(2, won)); // nothing after the end

    SumGame h = dealt(13, {4, 9, 16, 21, 31, 35});
    row(h, 1, '+', 2); // 13 = target
    EXPECT_TRUE(h.gameOver());
    // With target 14 the row makes 13, one short, so neither the pick of 35 nor that of the 13 may
    // report a win.
    SumGame k = dealt(14, {4, 9, 16, 21, 31, 35});
    EXPECT_EQ(row(k, 1, '+', 2).status, RowStatus::Accepted); // 13
    EXPECT_TRUE(k.pick(6, won));
    EXPECT_FALSE(won);
    k.pick(7, won); // the 13 in row 2's second slot
    EXPECT_FALSE(won);
}

TEST(SumRows, BackwardRowsRecordTrueForwardEquations)
{
    // A backward row computes a new target but records the equation that leads from it to the old
    // one. 48 + 4 = 52 is kept as 52 - 4 = 48, 48 - 4 = 44 as 4 + 44 = 48, and 48 / 4 = 12 as 4 *
    // 12 = 48.
    struct Case { char op; bool targetFirst; int other; int first, second; const char* fop; };
    // Target 48, other operand 4 (a given number, stored negated) -> result r.
    const Case kCases[] = {
        {'+', true, 4, 52, -4, "-"},  {'-', true, 4, -4, 44, "+"},  {'*', true, 4, 192, -4, "/"},
        {'/', true, 4, -4, 12, "*"},  {'+', false, 4, 52, -4, "-"}, {'-', false, 4, 0, 0, ""},
        {'*', false, 4, 192, -4, "/"}, {'/', false, 4, 0, 0, ""},
    };
    for (const auto& c : kCases) {
        SumGame g = dealt(48, {4, 9, 16, 21, 31, 35});
        RowOutcome out;
        if (c.targetFirst) {
            out = row(g, 0, c.op, 1);
        } else if (c.op == '-' || c.op == '/') {
            // other / target and other - target: use 35 against a smaller target.
            g = dealt(5, {4, 9, 16, 21, 31, 35});
            // With the target on the right the operator stays the same: 35 - 5 = 30 is recorded as
            // 35 - 30 = 5, and 35 / 5 = 7 as 35 / 7 = 5. The zeros in the table for these two
            // cases are not compared.
            out = row(g, 6, c.op, 0);
            ASSERT_EQ(out.status, RowStatus::Accepted) << c.op;
            EXPECT_EQ(g.record(1).first, -35) << c.op;
            EXPECT_EQ(g.record(1).second, out.result);
            EXPECT_EQ(g.record(1).op, std::string(1, c.op));
            EXPECT_EQ(g.record(1).result, -5);
            EXPECT_EQ(g.record(1).mark, -1);
            continue;
        } else {
            out = row(g, 1, c.op, 0);
        }
        ASSERT_EQ(out.status, RowStatus::Accepted) << c.op << c.targetFirst;
        const StepRecord& r = g.record(1);
        EXPECT_EQ(r.first, c.first) << c.op << c.targetFirst;
        EXPECT_EQ(r.second, c.second) << c.op << c.targetFirst;
        EXPECT_EQ(r.op, c.fop) << c.op << c.targetFirst;
        EXPECT_EQ(r.result, -48);
        EXPECT_EQ(r.mark, -1);
        EXPECT_EQ(g.target(), out.result);
        EXPECT_EQ(g.value(7), -1); // the new target is not a number
        EXPECT_TRUE(g.targetUsed());
    }
}

TEST(SumRows, WorkingBackwardsFrom347MakesANewTarget)
{
    SumGame g = dealt(347, {14, 9, 16, 21, 31, 35});
    const RowOutcome out = row(g, 0, '-', 1); // 347 - 14 = 333, the new target
    ASSERT_EQ(out.status, RowStatus::Accepted);
    EXPECT_TRUE(out.usedTarget);
    EXPECT_TRUE(out.firstUseOfTarget);
    EXPECT_EQ(g.target(), 333);
    EXPECT_EQ(g.value(0), 333);
    EXPECT_EQ(g.value(7), -1); // the result box is not a number
    EXPECT_EQ(g.value(1), -1); // 14 is used up
    // The record reads 14 + 333 = 347. The dealt 14 and the dealt target are stored negated, while
    // the computed 333 stays positive.
    EXPECT_EQ(g.record(1).first, -14);
    EXPECT_EQ(g.record(1).second, 333);
    EXPECT_EQ(g.record(1).op, "+");
    EXPECT_EQ(g.record(1).result, -347);
    bool won = false;
    EXPECT_FALSE(g.pick(1, won));
    EXPECT_FALSE(g.pick(7, won));
    // A second backward row is not the first use of the target.
    const RowOutcome again = row(g, 0, '-', 2); // 333 - 9 = 324
    EXPECT_TRUE(again.usedTarget);
    EXPECT_FALSE(again.firstUseOfTarget);
    EXPECT_EQ(g.target(), 324);
}

TEST(SumRows, RearrangeShowsForwardRowsThenBackwardRowsEndingInTheTarget)
{
    // 347 - 14 = 333 becomes the target; 9 * 37 = 333 wins. Forward: 9 * 37 = 333, 14 + 333 = 347.
    SumGame v = dealt(347, {14, 9, 16, 21, 31, 37});
    ASSERT_EQ(row(v, 0, '-', 1).status, RowStatus::Accepted);  // 333 target, 14 + 333 = 347
    ASSERT_EQ(row(v, 2, '*', 6).result, 333);                  // 9 * 37 = 333: won
    ASSERT_TRUE(v.gameOver());
    const auto rows = v.RearrangeSteps();
    // Five entries come back however many rows were used; played tells the used ones from the
    // rest.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0].played);
    EXPECT_EQ(rows[0].first, 9);
    EXPECT_EQ(rows[0].second, 37);
    EXPECT_EQ(rows[0].op, "*");
    EXPECT_EQ(rows[0].resultText, " 333");
    EXPECT_TRUE(rows[1].played);
    EXPECT_EQ(rows[1].first, 14);
    EXPECT_TRUE(rows[1].firstGiven);
    EXPECT_EQ(rows[1].second, 333);
    EXPECT_FALSE(rows[1].secondGiven);
    EXPECT_EQ(rows[1].op, "+");
    EXPECT_EQ(rows[1].resultText, " 347");
    EXPECT_FALSE(rows[2].played);

    // A later game shows only its own rows.
    v.ClearRows();
    v.setDeal(30, {14, 9, 16, 21, 31, 37});
    ASSERT_EQ(row(v, 0, '-', 2).status, RowStatus::Accepted); // 30 - 9 = 21, the new target
    const auto again = v.RearrangeSteps();
    int played = 0;
    for (const auto& r : again)
        played += r.played;
    // The first game used two rows and this one has used one, so a record left over from row 2
    // would make the count 2.
    EXPECT_EQ(played, 1);
}

TEST(SumRows, FiveRowsWithoutTheTargetLose)
{
    SumGame g = dealt(499, {1, 7, 13, 19, 25, 31});
    // Each result feeds the next row: 1 + 7 = 8 goes to box 7, 8 + 13 = 21 to box 8, and so on up
    // to 96 in the fifth row.
    EXPECT_EQ(row(g, 1, '+', 2).status, RowStatus::Accepted);  // 8
    EXPECT_EQ(row(g, 7, '+', 3).status, RowStatus::Accepted);  // 21
    EXPECT_EQ(row(g, 8, '+', 4).status, RowStatus::Accepted);  // 40
    EXPECT_EQ(row(g, 9, '+', 5).status, RowStatus::Accepted);  // 65
    EXPECT_EQ(row(g, 10, '+', 6).status, RowStatus::Lost);     // 96
    EXPECT_TRUE(g.gameOver());
    EXPECT_TRUE(g.RearrangeSteps().empty());
    g.ClearRows();
    // restore() brings back the dealt numbers and target after the rows are cleared, so the same
    // deal can be played again from row 1.
    g.restore();
    EXPECT_EQ(g.value(1), 1);
    EXPECT_EQ(g.target(), 499);
    EXPECT_EQ(g.row(), 1);
}
