/*
 * Checks the random orders and digits that SudokuDraws gives. Clock reseeding is turned off and
 * the generator behind platform::rng() gets a fixed state before the draws, so they come out the
 * same in every run.
 */
#include "games/sudoku/engine/SudokuDraws.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using sudoku::SudokuDraws;

template <std::size_t N>
std::set<int> entriesFromOne(const std::array<int, N>& order)
{
    // Entry 0 is left out, as the orders count from 1. A set drops repeats, so an order that holds
    // one value twice comes out too small and fails the comparison.
    return std::set<int>(order.begin() + 1, order.end());
}

TEST(SudokuDraws, ShufflesStayPermutations)
{
    SudokuDraws draws;
    draws.setClockReseeding(false);
    platform::rng().setState(0x50000);
    std::set<int> cells;
    for (int i = 1; i <= 81; ++i) cells.insert(i);
    for (int round = 0; round < 5; ++round) {
        draws.shuffleCells();
        draws.shufflePositions();
        draws.shuffleRules();
        EXPECT_EQ(entriesFromOne(draws.cellOrder()), cells);
        EXPECT_EQ(entriesFromOne(draws.positionOrder()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(entriesFromOne(draws.ruleOrder()), (std::set<int>{2, 3, 4, 5, 6}));
    }
}

TEST(SudokuDraws, DigitsStayWithinOneToNineAndEveryOneComes)
{
    SudokuDraws draws;
    draws.setClockReseeding(false);
    platform::rng().setState(0x50000);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int d = draws.digit();
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 9);
        seen.insert(d);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST(SudokuDraws, WithoutClockReseedingASeededStateRepeatsItsOrders)
{
    SudokuDraws first, second;
    first.setClockReseeding(false);
    second.setClockReseeding(false);
    platform::rng().setState(0x123456);
    first.shuffleCells();
    // Both objects draw from the same generator and the first shuffle has moved it on, so its
    // state must be set again.
    platform::rng().setState(0x123456);
    second.shuffleCells();
    EXPECT_EQ(first.cellOrder(), second.cellOrder());
    EXPECT_NE(first.cellOrder(), SudokuDraws().cellOrder()) << "a shuffle moves cells";
}

} // namespace
