/*
 * Checks the rules of the peg board through its public calls: the numbering of cells, the jumps
 * open at the start, clicks that select and jump, pegs at the edge, and whole random games. Each
 * test builds its own board. Expected cells are written as plain indexes, counted down the columns
 * from 0, so index 18 is column 3, row 3.
 */
#include "games/puzzles/solotap/PegBoard.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace solotap;

namespace {

// The 3-character field at a 1-based position of a jump list.
std::string field(const std::string& list, int position)
{
    // Targets start at positions 1, 4, 7 and 10, and the cell jumped over stands 12 characters
    // after its target.
    return list.substr(static_cast<std::size_t>(position - 1), 3);
}

bool outerRing(int i)
{
    const int c = PieceColumn(i), r = PieceRow(i);
    return c == 1 || c == 8 || r == 1 || r == 8;
}

} // namespace

TEST(PegBoard, NumberingRunsColumnByColumn)
{
    EXPECT_EQ(PieceIndex(1, 1), 0);
    EXPECT_EQ(PieceIndex(1, 8), 7);
    EXPECT_EQ(PieceIndex(8, 1), 56);
    EXPECT_EQ(PieceIndex(8, 8), 63);
    for (int i = 0; i < kCells; ++i)
        EXPECT_EQ(PieceIndex(PieceColumn(i), PieceRow(i)), i);
    PegBoard b;
    EXPECT_EQ(b.PegAt(0, 4), kOffBoard);
    // The index formula alone would turn column 4, row 9 into 32, which is column 5, row 1, so the
    // board has to check the range itself.
    EXPECT_EQ(b.PegAt(4, 9), kOffBoard);
    EXPECT_EQ(b.PegAt(4, 4), kEmpty);
    EXPECT_EQ(b.PegAt(2, 3), PieceIndex(2, 3));
}

TEST(PegBoard, AtTheStartTheOuterRingJumpsIntoTheCentre)
{
    PegBoard b;
    EXPECT_EQ(b.pegCount(), 48);
    // The pegs fill the two outer rings, 28 + 20 = 48. An inner-ring peg is blocked by the edge, a
    // full landing or an empty neighbour, which leaves the 28 outer ones.
    EXPECT_EQ(b.movableCount(), 28);
    for (int i = 0; i < kCells; ++i) {
        const Jumps& j = b.jumps(i);
        int count = 0;
        for (int t : j.target)
            count += t >= 0 ? 1 : 0;
        EXPECT_EQ(count, outerRing(i) ? 1 : 0) << i;
        if (!b.peg(i)) {
            EXPECT_EQ(b.JumpList(i), std::string(24, ' ')) << i;
        }
    }
    struct Case { int cell, position, target, over; };
    constexpr Case kCases[] = {{0, 1, 18, 9}, {4, 7, 18, 11}, {63, 4, 45, 54}};
    for (const auto& c : kCases) {
        const std::string list = b.JumpList(c.cell);
        char target[4], over[4];
        std::snprintf(target, sizeof target, "%3d", c.target);
        std::snprintf(over, sizeof over, "%3d", c.over);
        std::string want(24, ' ');
        want.replace(static_cast<std::size_t>(c.position - 1), 3, target);
        // The offset counts from 0: for cell 4 the target " 18" starts at offset 6 and the jumped
        // cell " 11" at 7 + 11 = 18.
        want.replace(static_cast<std::size_t>(c.position + 11), 3, over);
        EXPECT_EQ(list, want) << c.cell;
        EXPECT_EQ(field(list, c.position), target);
    }
}

TEST(PegBoard, SelectionAndJumps)
{
    PegBoard b;
    EXPECT_EQ(b.click(9), Step::Nothing); // a peg with no jump
    EXPECT_EQ(b.selected(), -1);
    EXPECT_EQ(b.click(19), Step::Nothing); // an empty cell with nothing selected
    EXPECT_EQ(b.click(0), Step::Selected);
    EXPECT_EQ(b.click(1), Step::Selected); // another peg moves the selection
    EXPECT_EQ(b.selected(), 1);
    EXPECT_EQ(b.click(18), Step::Nothing); // not one of cell 1's landings
    EXPECT_EQ(b.selected(), 1);
    EXPECT_EQ(b.click(19), Step::Jumped);
    EXPECT_EQ(b.selected(), -1);
    EXPECT_EQ(b.removed(), 1);
    EXPECT_FALSE(b.peg(1));
    EXPECT_FALSE(b.peg(10));
    EXPECT_TRUE(b.peg(19));

    // Cell 4 lands only on 18; its list holds "  1" across two fields, yet
    // the emptied cell 1 is no landing.
    EXPECT_EQ(b.click(4), Step::Selected);
    // The match is the last blank of the second field followed by the first two characters of "
    // 18", so landings must be compared field by field.
    EXPECT_NE(b.JumpList(4).find("  1"), std::string::npos);
    EXPECT_EQ(b.click(1), Step::Nothing);
    EXPECT_EQ(b.selected(), 4);
    EXPECT_EQ(b.removed(), 1);
    EXPECT_EQ(b.click(18), Step::Jumped);
    EXPECT_EQ(b.removed(), 2);
    EXPECT_FALSE(b.peg(11));
}

TEST(PegBoard, EdgePegsNeverJumpOffAndEmptyNeighboursBlock)
{
    std::array<bool, kCells> pegs{};
    // Corner 0 with its only neighbour 9 and the landing 18 empty.
    pegs[0] = pegs[9] = true;
    // Cell 7 (column 1, row 8) with neighbour 14: landing 21 empty.
    pegs[7] = pegs[14] = true;
    PegBoard b;
    b.setPegs(pegs, 0);
    // The place in the array gives the direction: first column and row both up, second both down,
    // third column up and row down.
    EXPECT_EQ(b.jumps(0).target, (std::array<int, 4>{18, -1, -1, -1}));
    EXPECT_EQ(b.jumps(7).target, (std::array<int, 4>{-1, -1, 21, -1}));
    // Jumping the corner or the edge peg would leave the board.
    EXPECT_FALSE(b.jumps(9).any());
    EXPECT_FALSE(b.jumps(14).any());
    EXPECT_EQ(b.movableCount(), 2);

    pegs = {};
    pegs[0] = true; // alone: no neighbour, no jump
    b.setPegs(pegs, 46);
    EXPECT_TRUE(b.gameOver());
}

TEST(PegBoard, RandomGamesKeepParityAndRemoveAtMostFortySix)
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // The state depends on the seed alone, so a failing game can be replayed from the seed
        // printed with it.
        platform::rng().setState(seed * 7919u);
        PegBoard b;
        // The loop ends because each jump takes a peg away.
        while (!b.gameOver()) {
            std::vector<std::pair<int, int>> moves;
            for (int i = 0; i < kCells; ++i)
                for (int t : b.jumps(i).target)
                    if (t >= 0)
                        moves.emplace_back(i, t);
            ASSERT_FALSE(moves.empty());
            // The index stays in range only while next() returns less than 1.
            const auto [from, to] = moves[static_cast<std::size_t>(platform::rng().next() * moves.size())];
            // A jump moves column and row by two each, so the parity of their sum is kept. The peg
            // jumped over has the same parity.
            ASSERT_EQ((PieceColumn(from) + PieceRow(from)) % 2, (PieceColumn(to) + PieceRow(to)) % 2);
            ASSERT_EQ(b.click(from), Step::Selected);
            ASSERT_EQ(b.click(to), Step::Jumped);
        }
        EXPECT_EQ(b.pegCount() + b.removed(), 48) << seed;
        // The jumping peg survives and removes one of its own parity, so neither parity loses its
        // last peg: 48 - 2 = 46 at most.
        EXPECT_LE(b.removed(), 46) << seed;
        int even = 0, odd = 0;
        for (int i = 0; i < kCells; ++i)
            if (b.peg(i))
                ((PieceColumn(i) + PieceRow(i)) % 2 ? odd : even)++;
        EXPECT_GE(even, 1) << seed;
        EXPECT_GE(odd, 1) << seed;
    }
}
