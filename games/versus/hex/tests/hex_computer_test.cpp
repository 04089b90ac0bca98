#include "games/versus/hex/HexGame.h"
#include "games/versus/hex/tests/hex_boards.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace hex;
using hex_test::board;

TEST(HexInfluence, SpreadDecaysByLevelMarkers)
{
    struct Case {
        int weight;
        std::vector<std::pair<std::vector<int>, int>> expected; // cells, value
    };
    const Case cases[] = {
        {100, {{{7, 6, 2}, 80}, {{1, 13, 12, 8}, 64}, {{11}, 51}, {{3}, 40}, {{19, 18, 14}, 32}}},
        {-100, {{{7, 6, 2}, -81}, {{1, 13, 12, 8}, -65}, {{11}, -53}, {{3}, -43}, {{19, 18, 14}, -35}}},
    };
    for (const Case& c : cases) {
        HexGame g = board(5, true);
        g.SpreadInfluence(1, c.weight);
        for (const auto& [cells, value] : c.expected)
            for (int cell : cells)
                EXPECT_EQ(g.influence(cell), value) << c.weight << " cell " << cell;
    }
}

TEST(HexInfluence, NegativeSpreadReachesEveryCellWithAtLeastMinusFive)
{
    HexGame g = board(21, true);
    g.SpreadInfluence(1, -100);
    for (int c = 1; c <= g.cellCount(); ++c)
        EXPECT_LE(g.influence(c), -5) << c;
    HexGame h = board(21, true);
    h.SpreadInfluence(1, 100);
    EXPECT_EQ(h.influence(h.cellCount()), 0); // decayed to nothing
}

TEST(HexInfluence, StonesOfTheOtherColourKeepTheirValues)
{
    HexGame g = board(5, true);
    g.PlaceStone(7, kRed);
    g.PlaceStone(6, kGreen);
    g.SpreadInfluence(1, 100); // from an empty cell: red stones kept
    EXPECT_EQ(g.influence(7), 0);
    EXPECT_EQ(g.influence(6), 80);
    EXPECT_EQ(g.influence(13), 64); // reached through the kept stone

    HexGame h = board(5, true);
    h.PlaceStone(1, kRed);
    h.PlaceStone(7, kRed);
    h.PlaceStone(6, kGreen);
    h.SpreadInfluence(1, -100); // from a red stone: green stones kept
    EXPECT_EQ(h.influence(6), 0);
    EXPECT_EQ(h.influence(7), -81);
}

TEST(HexInfluence, ANewBoardStartsAFreshGame)
{
    HexGame g = board(11, true);
    for (int i = 0; i < 50; ++i)
        g.SpreadInfluence(60, -100);
    EXPECT_LT(g.influence(1), 0);
    g.PlaceStone(12, kGreen);
    g.BuildBoard(11);
    for (int c = 1; c <= g.cellCount(); ++c)
        ASSERT_EQ(g.influence(c), 0) << c;
    EXPECT_TRUE(g.moves(kGreen).empty());
    EXPECT_TRUE(g.moves(kRed).empty());
}

TEST(HexEvaluate, ForcedCellBlocksOrWinsLowestFirst)
{
    // Green needs 13 to cross row 2: red must block there.
    HexGame g = board(5, true);
    for (int c : {11, 12, 14, 15})
        g.PlaceStone(c, kGreen);
    EXPECT_EQ(g.EvaluateCells(), 13);
    EXPECT_EQ(g.influence(13), 999);
    // The tries left nothing behind.
    EXPECT_TRUE(g.isEmpty(13));
    EXPECT_EQ(g.group(13), 0);
    EXPECT_EQ(g.groupCount(kGreen), 2);

    // Red completes its own column at 18; nothing lower completes anything.
    HexGame h = board(5, true);
    for (int c : {3, 8, 13, 23})
        h.PlaceStone(c, kRed);
    EXPECT_EQ(h.EvaluateCells(), 18);

    // Both at once: a preset green chain already joins its edges, so every
    // empty cell "completes" it and the lowest one comes first, ahead of
    // red's winning cell 22.
    HexGame both = board(5, false);
    for (int c : {6, 7, 8, 9, 10})
        both.PlaceStone(c, kGreen);
    for (int c : {2, 12, 17})
        both.PlaceStone(c, kRed);
    EXPECT_EQ(both.EvaluateCells(), 1);

    HexGame none = board(5, false);
    none.PlaceStone(7, kGreen);
    EXPECT_EQ(none.EvaluateCells(), none.cellCount() + 1);
}

TEST(HexEvaluate, BonusesOnTheSquareBoard)
{
    // Green 11, 12, 13 from the left edge of row 2 on 5 x 5.
    HexGame g = board(5, true);
    for (int c : {11, 12, 13})
        g.PlaceStone(c, kGreen);
    EXPECT_EQ(g.EvaluateCells(), 26);
    EXPECT_EQ(g.influence(14), 800 + 300 + 200); // edge column, line, block
    EXPECT_EQ(g.influence(19), 800);             // edge column only
    EXPECT_EQ(g.influence(9), 0);
    EXPECT_EQ(g.influence(17), 0);

    // Two middle groups joined by one cell: 800; by a cell next to an edge group: 100.
    HexGame links = board(7, true);
    links.PlaceStone(17, kGreen);
    links.PlaceStone(19, kGreen);
    links.EvaluateCells();
    EXPECT_EQ(links.influence(18), 800 + 200 + 300 * 0); // link and block (19 is not in line with 17)
    HexGame edgeLink = board(7, true);
    edgeLink.PlaceStone(15, kGreen); // left edge
    edgeLink.PlaceStone(17, kGreen);
    edgeLink.EvaluateCells();
    EXPECT_EQ(edgeLink.influence(16), 100 + 200);
}

TEST(HexEvaluate, LineBonusOnlyAlongTheLastTwoStonesOfThisGame)
{
    HexGame g = board(11, true);
    g.PlaceStone(12, kGreen);
    g.PlaceStone(13, kGreen);
    g.EvaluateCells();
    EXPECT_EQ(g.influence(14), 300 + 200);

    HexGame wrap = board(11, true);
    wrap.PlaceStone(21, kGreen);
    wrap.PlaceStone(22, kGreen);
    wrap.EvaluateCells();
    EXPECT_EQ(wrap.influence(23), 0); // 23 begins the next row

    // A stone of the last game does not make a line with this game's first.
    HexGame next = board(11, true);
    next.PlaceStone(12, kGreen);
    next.BuildBoard(11);
    next.PlaceStone(13, kGreen);
    next.EvaluateCells();
    EXPECT_EQ(next.influence(14), 200);
}

TEST(HexComputer, OpeningCell)
{
    HexGame g = board(11, true);
    EXPECT_EQ(g.ComputerOpening(), 60);
    EXPECT_EQ(g.owner(60), kRed);
    EXPECT_EQ(g.influence(60), 0);
    EXPECT_EQ(g.influence(61), -81);
    HexGame twelve = board(12, true);
    EXPECT_EQ(twelve.ComputerOpening(), 72);

    // A preset green stone on the opening cell is never overwritten.
    HexGame preset = board(11, true);
    preset.PlaceStone(60, kGreen);
    const int cell = preset.ComputerOpening();
    EXPECT_NE(cell, 60);
    EXPECT_EQ(preset.owner(60), kGreen);
    EXPECT_EQ(preset.owner(cell), kRed);
    EXPECT_EQ(preset.groupCells(kGreen, 1), (std::vector<int>{60}));
}

TEST(HexComputer, SquareBoardPlaysHighestInfluenceAndRestoresIt)
{
    HexGame g = board(5, true);
    for (int c : {11, 12, 13})
        g.PlaceStone(c, kGreen);
    const int before19 = g.influence(19);
    EXPECT_EQ(g.ComputerMove(13), 14);
    EXPECT_EQ(g.owner(14), kRed);
    EXPECT_EQ(g.influence(13), 0);
    // The turn's bonuses are gone; only the -100 spread from 13 remains.
    EXPECT_LT(g.influence(19), 0);
    EXPECT_GE(g.influence(19), before19 - 81);

    // Every empty cell below zero: the lowest empty cell.
    HexGame neg = board(5, true);
    neg.PlaceStone(13, kGreen);
    for (int c = 1; c <= neg.cellCount(); ++c)
        neg.setInfluence(c, -2000);
    EXPECT_EQ(neg.ComputerMove(13), 1);
}

TEST(HexPairs, EveryCellHasOnePartner)
{
    HexGame g = board(5, false);
    EXPECT_EQ(g.pairId(1), g.pairId(2));
    EXPECT_EQ(g.pairId(7), g.pairId(8));
    EXPECT_EQ(g.pairId(3), g.pairId(6));
    EXPECT_EQ(g.pairId(5), g.pairId(16));
    for (int n = kMinSize; n <= kMaxSize; ++n) {
        HexGame h = board(n, false);
        std::map<int, int> count;
        for (int c = 1; c <= h.cellCount(); ++c) {
            ASSERT_GT(h.pairId(c), 0) << n << " " << c;
            ++count[h.pairId(c)];
        }
        for (const auto& [id, k] : count)
            ASSERT_EQ(k, 2) << n << " id " << id;
    }
    EXPECT_EQ(board(5, true).pairId(1), 0);
}

// The pairing reply holds the smaller board against any green play: over
// many random games on every size, green never joins its edges.
TEST(HexPairs, PairingStrategyNeverLosesOnTheSmallerBoard)
{
    platform::Random random(0xC0FFEE);
    for (int n = kMinSize; n <= kMaxSize; ++n)
        for (int game = 0; game < (n < 10 ? 30 : 6); ++game) {
            HexGame g = board(n, false);
            bool redWon = false;
            for (int turn = 0; turn < g.cellCount() && !redWon; ++turn) {
                std::vector<int> empty;
                for (int c = 1; c <= g.cellCount(); ++c)
                    if (g.isEmpty(c))
                        empty.push_back(c);
                ASSERT_FALSE(empty.empty());
                const int cell = empty[static_cast<size_t>(random.below(static_cast<int>(empty.size())))];
                g.PlaceStone(cell, kGreen);
                ASSERT_FALSE(g.FindWinningGroup(kGreen)) << n << " game " << game;
                const int reply = g.ComputerMove(cell);
                ASSERT_GT(reply, 0);
                ASSERT_EQ(g.owner(reply), kRed);
                redWon = g.FindWinningGroup(kRed).has_value();
            }
            EXPECT_TRUE(redWon) << n;
        }
}

TEST(HexPairs, TakenPartnerIsNeverOverwritten)
{
    // After a preset, red holds 2, the partner of 1.
    HexGame g = board(5, false);
    g.PlaceStone(2, kRed);
    g.PlaceStone(6, kGreen); // 6 pairs with 14? whatever: green also holds a pair half
    g.PlaceStone(1, kGreen);
    const int greenGroups = g.groupCount(kGreen);
    const int reply = g.ComputerMove(1);
    ASSERT_GT(reply, 0);
    EXPECT_NE(reply, 2);
    EXPECT_EQ(g.owner(2), kRed);
    EXPECT_EQ(g.owner(1), kGreen);
    EXPECT_EQ(g.owner(reply), kRed);
    EXPECT_EQ(g.groupCount(kGreen), greenGroups);
    // It mends the pair whose other half green holds.
    int partnerOf6 = 0;
    for (int c = 1; c <= g.cellCount(); ++c)
        if (c != 6 && g.pairId(c) == g.pairId(6))
            partnerOf6 = c;
    EXPECT_EQ(reply, partnerOf6);
}
