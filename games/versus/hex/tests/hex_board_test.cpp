/*
 * Checks the engine without a window: the geometry of the cells first, then how stones form
 * groups, how a group wins, and how joining cells are found. Cells count from 1 along the rows, so
 * 0 is free to mean no neighbour, no group or no cell under a point. The later tests build on the
 * groups that PlaceStone keeps: a win is reported as one of those groups, and a link names two of
 * them.
 */
#include "games/versus/hex/HexGame.h"
#include "games/versus/hex/tests/hex_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace hex;
using hex_test::board;

namespace {

// Row 2, column 3 on a board of 5 gives 2 * 5 + 3 = 13; row 0, column 1 gives cell 1.
int cellOf(const HexGame& g, int row, int col) // row from 0, col from 1
{
    return row * g.size() + col;
}

} // namespace

TEST(HexLayout, CountsEdgesAndCorners)
{
    const HexGame five = board(5, true);
    EXPECT_EQ(five.cellCount(), 25);
    // Entries 2 to 6 are down-right, up-right, down-left, left and right. Cell 21, the lower left
    // corner of 5 x 5, keeps just 16 up-right and 22 to the right; a side with no cell holds 0.
    EXPECT_EQ(five.neighbours(21), (Neighbours{0, 0, 16, 0, 0, 22}));
    EXPECT_EQ(five.neighbours(5), (Neighbours{0, 0, 0, 10, 4, 0}));
    EXPECT_EQ(five.neighbours(1), (Neighbours{0, 7, 0, 6, 0, 2}));

    const HexGame small = board(11, false);
    // The shape that isn't square has one row less: 11 columns by 10 rows, so the last row starts
    // at 9 * 11 + 1 = 100.
    EXPECT_EQ(small.cellCount(), 110);
    std::vector<int> bottom;
    for (int c = 100; c <= 110; ++c)
        bottom.push_back(c);
    EXPECT_EQ(small.edge(kBottomEdge), bottom);
    EXPECT_EQ(small.edge(kLeftEdge).size(), 10u);
    EXPECT_EQ(small.edge(kRightEdge).back(), 110);
    EXPECT_EQ(small.edge(kTopEdge).back(), 11);

    const HexGame eleven = board(11, true);
    EXPECT_EQ(eleven.position(1).x, 148); // 148.5 rounds to even
    EXPECT_EQ(eleven.position(1).y, 14);
    // Cells 1, 12 and 23 begin the first three rows and step left by 14 pixels a row (148, 134,
    // 120); cells within a row stand 27 apart.
    EXPECT_EQ(eleven.position(12).x, 134);
    EXPECT_EQ(eleven.position(23).x, 120);
    EXPECT_EQ(eleven.position(12).y, 35);
    EXPECT_EQ(eleven.position(2).x, 175);
}

// Two cells are neighbours exactly when their hexagons touch: centres about
// one cell width apart. Checked on every size and both shapes.
TEST(HexLayout, NeighboursMatchTheDrawnHexagons)
{
    for (int n = kMinSize; n <= kMaxSize; ++n)
        for (bool square : {true, false}) {
            const HexGame g = board(n, square);
            ASSERT_EQ(g.cellCount(), n * (square ? n : n - 1));
            for (int a = 1; a <= g.cellCount(); ++a) {
                int count = 0;
                for (int b = 1; b <= g.cellCount(); ++b) {
                    if (a == b)
                        continue;
                    const double dx = g.position(a).x - g.position(b).x;
                    const double dy = g.position(a).y - g.position(b).y;
                    // Touching centres are 27 apart within a row and about 25 from row to row (14
                    // across, 21 down). The nearest cell that doesn't touch is two rows away, at
                    // about 42, so 30 parts the two cases.
                    const bool touching = std::hypot(dx, dy) < 30;
                    ASSERT_EQ(g.isNeighbour(a, b), touching) << n << " " << square << " " << a << " " << b;
                    count += touching;
                }
                for (int nb : g.neighbours(a))
                    ASSERT_TRUE(nb == 0 || (nb >= 1 && nb <= g.cellCount()));
                ASSERT_GE(count, 2);
            }
        }
}

TEST(HexLayout, WindowFitsTheBoard)
{
    for (int n : {5, 11, 21})
        for (bool square : {true, false}) {
            const HexGame g = board(n, square);
            int right = 0, bottom = 0;
            for (int c = 1; c <= g.cellCount(); ++c) {
                // A position is the left and top of the cell's rectangle, so the 27-pixel width
                // and the 21-pixel row step are added to reach its far sides.
                right = std::max(right, g.position(c).x + 27);
                bottom = std::max(bottom, g.position(c).y + 21);
            }
            EXPECT_GT(g.fitWidth(), right);
            EXPECT_GT(g.fitHeight(), bottom);
        }
    EXPECT_LT(board(5, true).fitWidth(), board(6, true).fitWidth());
    EXPECT_LT(board(11, false).fitHeight(), board(11, true).fitHeight());
}

TEST(HexLayout, CellAtFindsTheRectangleBetweenUprightSides)
{
    const HexGame g = board(11, true);
    const auto p = g.position(30);
    constexpr int t = kTwipsPerPixel;
    // CellAt takes twips while positions are pixels, hence the factor t on the coordinates.
    EXPECT_EQ(g.CellAt(p.x * t + 200, p.y * t + 100), 30);
    EXPECT_EQ(g.CellAt(p.x * t + 1, p.y * t), 30);           // top bound, inclusive
    EXPECT_EQ(g.CellAt(p.x * t, p.y * t + 50), 29);          // shared side: lower number
    EXPECT_EQ(g.CellAt((p.x + 27) * t, p.y * t + 50), 30);
    EXPECT_EQ(g.CellAt((p.x + 14) * t, (p.y - 5) * t), 0);   // pointed top
    EXPECT_EQ(g.CellAt(1, 1), 0);
    EXPECT_EQ(g.CellAt(100000, 100000), 0);
}

TEST(HexGroups, StonesStartOrJoinGroupsAndMergeIntoTheLaterOne)
{
    HexGame g = board(5, true);
    g.PlaceStone(1, kGreen);
    g.PlaceStone(3, kGreen);
    EXPECT_EQ(g.group(1), 1);
    EXPECT_EQ(g.group(3), 2);
    // 2 meets 1 (entry 5, group 1) before 3 (entry 6, group 2): 2 absorbs 1.
    g.PlaceStone(2, kGreen);
    EXPECT_TRUE(g.groupCells(kGreen, 1).empty());
    // The order traces the merge: 2 first goes behind 1 in group 1, and that list then goes behind
    // 3 in group 2.
    EXPECT_EQ(g.groupCells(kGreen, 2), (std::vector<int>{3, 1, 2}));
    for (int c : {1, 2, 3})
        EXPECT_EQ(g.group(c), 2) << c;
    // A lone stone takes the lowest free slot.
    g.PlaceStone(25, kGreen);
    EXPECT_EQ(g.group(25), 1);
    EXPECT_EQ(g.groupCount(kGreen), 2);
    // Red keeps its own table.
    g.PlaceStone(4, kRed);
    EXPECT_EQ(g.group(4), 1);
    EXPECT_EQ(g.groupCells(kGreen, 2).size(), 3u);
    EXPECT_EQ(g.moves(kGreen), (std::vector<int>{1, 3, 2, 25}));
    EXPECT_EQ(g.moves(kRed), (std::vector<int>{4}));
}

TEST(HexGroups, SnapshotRestoresEverything)
{
    HexGame g = board(6, true);
    g.PlaceStone(8, kGreen);
    g.PlaceStone(10, kGreen);
    // The copy must be taken before JoinGroups, which links 8 and 10 through 9 and so changes both
    // groups and the entry of 9.
    const GroupTables saved = g.SaveGroups();
    g.JoinGroups(9, kGreen);
    EXPECT_EQ(g.group(9), g.group(10));
    g.RestoreGroups(saved);
    EXPECT_EQ(g.group(9), 0);
    EXPECT_EQ(g.groupCells(kGreen, 1), (std::vector<int>{8}));
    EXPECT_EQ(g.groupCells(kGreen, 2), (std::vector<int>{10}));
}

TEST(HexWin, StraightChainsWinOnEverySizeAndShape)
{
    for (int n = kMinSize; n <= kMaxSize; ++n)
        for (bool square : {true, false}) {
            const int rows = square ? n : n - 1;
            // Green across a middle row: no win until the last stone.
            HexGame g = board(n, square);
            // On 5 x 5 this fills row 2 as 15, 14, 13, 12, 11. The check before each stone shows
            // that a chain short of the left edge is no win yet.
            const int r = rows / 2;
            for (int k = n; k >= 1; --k) {
                ASSERT_FALSE(g.FindWinningGroup(kGreen)) << n << " " << k;
                g.PlaceStone(cellOf(g, r, k), kGreen);
            }
            ASSERT_TRUE(g.FindWinningGroup(kGreen)) << n;
            EXPECT_FALSE(g.FindWinningGroup(kRed));
            // Red down a column (each row's cell k is down-left of the last).
            HexGame h = board(n, square);
            // On 5 x 5 red takes 2, 7, 12, 17 and 22, each touching the one above. The group size
            // is compared with the row count to show that they ended in one group.
            for (int row = 0; row < rows; ++row) {
                ASSERT_FALSE(h.FindWinningGroup(kRed)) << n << " " << row;
                h.PlaceStone(cellOf(h, row, 2), kRed);
            }
            const auto win = h.FindWinningGroup(kRed);
            ASSERT_TRUE(win) << n;
            EXPECT_EQ(h.groupCells(kRed, *win).size(), static_cast<size_t>(rows));
            EXPECT_FALSE(h.FindWinningGroup(kGreen));
        }
}

TEST(HexWin, LongGroupOnOneEdgeOnlyIsNoWinAndZigzagMergesWin)
{
    HexGame g = board(7, true);
    // Down the left edge: touches top and bottom, but is green's.
    for (int row = 0; row < 7; ++row)
        g.PlaceStone(cellOf(g, row, 1), kGreen);
    // The seven stones form one chain, but green needs left and right, so joining top and bottom
    // counts for neither side.
    EXPECT_FALSE(g.FindWinningGroup(kGreen));
    EXPECT_FALSE(g.FindWinningGroup(kRed));

    // Red from the top by down-right steps, then down-left: separate groups
    // that merge when the middle stone comes.
    HexGame h = board(5, true);
    // 3 -> 9 (down-right) -> 14 -> 19 -> 24 (down-left)
    for (int c : {3, 9, 19, 24})
        h.PlaceStone(c, kRed);
    EXPECT_FALSE(h.FindWinningGroup(kRed));
    // 3 touches 9 and 19 touches 24, which leaves two groups; 14 touches both 9 and 19.
    EXPECT_EQ(h.groupCount(kRed), 2);
    h.PlaceStone(14, kRed);
    const auto win = h.FindWinningGroup(kRed);
    ASSERT_TRUE(win);
    EXPECT_EQ(h.groupCells(kRed, *win).size(), 5u);
}

TEST(HexLinks, EachJoiningCellOnceLowerGroupFirst)
{
    HexGame g = board(5, true);
    g.PlaceStone(1, kGreen);  // group 1
    g.clearLinks();
    g.FindLinks(kGreen);
    EXPECT_TRUE(g.links().empty()); // one group: no link

    for (int c : {12, 5, 22, 14}) // groups 2, 3, 4, 5
        g.PlaceStone(c, kGreen);
    ASSERT_EQ(g.group(14), 5);
    g.clearLinks();
    g.FindLinks(kGreen);
    const auto& links = g.links();
    EXPECT_EQ(std::count(links.begin(), links.end(), Link{13, 2, 5}), 1);
    EXPECT_EQ(std::count(links.begin(), links.end(), Link{13, 5, 2}), 0);
    // Exactly the empty cells that touch two different groups, each pair once.
    std::vector<Link> expected;
    // A slow count made without FindLinks. Starting b above a puts the lower group first and lists
    // a pair once, even if e touches several stones of one group. Cell 6, for example, touches 1
    // and 12 and gives {6, 1, 2}.
    for (int e = 1; e <= g.cellCount(); ++e) {
        if (!g.isEmpty(e))
            continue;
        for (int a = 1; a <= g.groupCount(kGreen); ++a)
            for (int b = a + 1; b <= g.groupCount(kGreen); ++b) {
                bool ta = false, tb = false;
                for (int nb : g.neighbours(e)) {
                    ta = ta || (nb && g.owner(nb) == kGreen && g.group(nb) == a);
                    tb = tb || (nb && g.owner(nb) == kGreen && g.group(nb) == b);
                }
                if (ta && tb)
                    expected.push_back({e, a, b});
            }
    }
    auto key = [](const Link& l) { return std::tuple(l.cell, l.g, l.h); };
    // The rule covers which links exist, not their order, so both lists are sorted before they are
    // compared.
    auto sortedLinks = links;
    std::sort(sortedLinks.begin(), sortedLinks.end(), [&](auto& x, auto& y) { return key(x) < key(y); });
    std::sort(expected.begin(), expected.end(), [&](auto& x, auto& y) { return key(x) < key(y); });
    EXPECT_EQ(sortedLinks, expected);
}

TEST(HexLinks, StopAtTheTableSize)
{
    HexGame g = board(21, true);
    // Lone green stones on every third cell of the lattice: each empty cell
    // touches three groups, far more joins than the table holds.
    for (int r = 0; r < 21; ++r)
        for (int k = 1; k <= 21; ++k)
            if ((r + k) % 3 == 0)
                g.PlaceStone(cellOf(g, r, k), kGreen);
    // A step to a neighbour changes r + k by 1 or 2, never by 3, so no two stones touch and each
    // keeps its own group. The count of links below depends on that.
    for (int slot = 1; slot <= g.groupCount(kGreen); ++slot)
        ASSERT_EQ(g.groupCells(kGreen, slot).size(), 1u) << slot;
    g.clearLinks();
    g.FindLinks(kGreen);
    EXPECT_EQ(g.links().size(), static_cast<size_t>(kMaxLinks));
}
