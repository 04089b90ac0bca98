/*
 * Checks the positions and neighbour lists of the 64-tile board in both arrangements. The fixture
 * lays a board out and then builds its lists, and the tests compare them with tables by tile
 * number. Tiles are numbered down each column, eight places to a column, so tile t+8 is in the
 * same row one column on. Base lists follow from the layout alone; live lists also leave out tiles
 * hidden since, but only once refreshNeighbourLists has run.
 */
#include "games/wordtiles/common/Board.h"

#include <gtest/gtest.h>

namespace {

using namespace wordtiles;

// The lists are built from the layout just made, so buildNeighbours has to follow layOut. A board
// laid out again needs both calls again.
Board laidOut(Arrangement a)
{
    Board b;
    b.layOut(a);
    b.buildNeighbours();
    return b;
}

TEST(Board, SquareListsMatchTheTable)
{
    const Board b = laidOut(Arrangement::Square);
    struct Row { int tile; std::vector<int> list; };
    // The vectors are compared whole, so the order inside a list counts as well as its members.
    // Tile 10, second in column 2, has 9 and 11 in its own column, 1 to 3 in column 1 and 17 to 19
    // in column 3.
    const Row rows[] = {{1, {2, 9, 10}},         {2, {1, 3, 9, 10, 11}}, {8, {7, 15, 16}},
                        {9, {10, 2, 1, 17, 18}}, {10, {9, 11, 3, 17, 2, 18, 1, 19}},
                        {16, {15, 23, 8, 24, 7}}, {57, {58, 50, 49}}, {64, {63, 56, 55}}};
    for (const auto& r : rows)
        EXPECT_EQ(b.base(r.tile).entries, r.list) << r.tile;
    EXPECT_EQ(b.base(1).text(), " 2, 9, 10,");
    EXPECT_EQ(b.shownTileCount(), 64);
}

TEST(Board, StaggeredListsMatchTheTable)
{
    const Board b = laidOut(Arrangement::Staggered);
    struct Row { int tile; std::vector<int> list; };
    // Odd columns stand half a step lower here, so a tile touches at most two tiles of the next
    // column instead of three. Tile 10 has its top at 1325, between tile 1 at 1038 and tile 2 at
    // 1612.
    const Row rows[] = {{1, {2, 10, 9}},       {7, {15, 16, 6}},        {9, {1, 17, 10}},
                        {10, {9, 11, 1, 2, 17, 18}}, {16, {15, 7, 23}}, {17, {18, 10, 9, 25, 26}},
                        {18, {17, 19, 11, 10, 26, 27}}, {23, {22, 16, 15, 31, 32}}, {57, {58, 49}},
                        {64, {63, 55}}};
    for (const auto& r : rows)
        EXPECT_EQ(b.base(r.tile).entries, r.list) << r.tile;
    EXPECT_EQ(b.shownTileCount(), 60);
    // These are the eighth places of the odd columns, hidden by the layout itself. They have no
    // base list and stand in no other, unlike a tile hidden by hand later, which stays in the base
    // lists.
    for (const int hidden : {8, 24, 40, 56}) {
        EXPECT_FALSE(b.tile(hidden).shown);
        EXPECT_TRUE(b.base(hidden).entries.empty());
        for (int t = 1; t <= 64; ++t)
            EXPECT_FALSE(b.base(t).contains(hidden)) << t << " names " << hidden;
    }
}

TEST(Board, NeighboursAreSymmetricTouchingAndCounted)
{
    for (const auto a : {Arrangement::Square, Arrangement::Staggered}) {
        const Board b = laidOut(a);
        for (int t = 1; t <= 64; ++t) {
            for (const int j : b.base(t).entries) {
                EXPECT_TRUE(b.base(j).contains(t)) << t << " -> " << j;
                EXPECT_NE(j, t);
                // A neighbour stands at most one column and a tile apart.
                EXPECT_LE(std::abs(tileColumn(j) - tileColumn(t)), 1);
                // Rounded half steps make the shifted rows 574 and 576 apart in turn, which is why
                // one unit of slack is allowed.
                EXPECT_LE(std::abs(b.slotTop(tileColumn(j), tileRow(j)) - b.slotTop(tileColumn(t), tileRow(t))), kTileSize + 1);
            }
        }
    }
    const Board sq = laidOut(Arrangement::Square);
    EXPECT_EQ(sq.base(1).entries.size(), 3u);
    EXPECT_EQ(sq.base(2).entries.size(), 5u);
    EXPECT_EQ(sq.base(10).entries.size(), 8u);
    const Board st = laidOut(Arrangement::Staggered);
    EXPECT_EQ(st.base(57).entries.size(), 2u);
    EXPECT_EQ(st.base(64).entries.size(), 2u);
    EXPECT_EQ(st.base(7).entries.size(), 3u);
    EXPECT_EQ(st.base(10).entries.size(), 6u);
}

TEST(Board, MembershipIsByWholeEntry)
{
    // The text form puts a blank before and a comma after each number. " 11, 12," holds "1," but
    // not " 1,", so a search for tile 1 does not stop at 11.
    EXPECT_FALSE((NeighbourList{{11, 12}}).contains(1));
    EXPECT_TRUE((NeighbourList{{12, 1}}).contains(1));
    EXPECT_EQ((NeighbourList{{11, 12}}).text().find(" 1,"), std::string::npos);
    EXPECT_NE((NeighbourList{{12, 1}}).text().find(" 1,"), std::string::npos);
}

TEST(Board, PositionsOfBothArrangements)
{
    const Board st = laidOut(Arrangement::Staggered);
    const int columns[] = {75, 650, 1225, 1800, 2375, 2950, 3525, 4100};
    const int rows[] = {750, 1325, 1900, 2475, 3050, 3625, 4200, 4775};
    const int shifted[] = {1038, 1612, 2188, 2762, 3338, 3912, 4488};
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(st.slotLeft(c, 1), columns[c - 1]);
        EXPECT_EQ(st.dropHomeLeft(c), columns[c - 1]);
        for (int r = 1; r <= 7; ++r)
            EXPECT_EQ(st.slotTop(c, r), c % 2 ? shifted[r - 1] : rows[r - 1]) << c << "," << r;
    }
    EXPECT_EQ(st.lastRow(1), 7);
    EXPECT_EQ(st.lastRow(2), 8);
    // A Square game after a Staggered one shows every tile in its row.
    Board b = laidOut(Arrangement::Staggered);
    // The second layout has to undo what the first one left: tile 8 hidden, the odd columns
    // shifted down and column 1 ending at row 7.
    b.layOut(Arrangement::Square);
    b.buildNeighbours();
    EXPECT_EQ(b.shownTileCount(), 64);
    EXPECT_EQ(b.slotTop(1, 1), 750);
    EXPECT_EQ(b.lastRow(1), 8);
    EXPECT_EQ(b.base(8).entries, (std::vector<int>{7, 15, 16}));
}

TEST(Board, LiveListsLeaveHiddenTilesOut)
{
    Board b = laidOut(Arrangement::Square);
    b.tile(9).shown = false;
    b.refreshNeighbourLists();
    EXPECT_EQ(b.live(1).entries, (std::vector<int>{2, 10}));
    EXPECT_EQ(b.base(1).entries, (std::vector<int>{2, 9, 10}));
    b.tile(9).shown = true;
    b.refreshNeighbourLists();
    EXPECT_EQ(b.live(1).entries, (std::vector<int>{2, 9, 10}));
}

// Tiles come and go between refreshes, several at a time and again in the
// same places: after every refresh each live list is its base list without
// the tiles hidden then, and a change not yet refreshed is not seen.
TEST(Board, LiveListsFollowEveryChangeAtTheNextRefresh)
{
    for (const auto a : {Arrangement::Square, Arrangement::Staggered}) {
        Board b = laidOut(a);
        // Straight after laying out, the live lists are the base lists whole.
        for (int t = 1; t <= kTileCount; ++t)
            EXPECT_EQ(b.live(t).entries, b.base(t).entries) << t;
        unsigned seed = 7;
        // The fixed seed gives the same run each time, so a failing step can be repeated. Results
        // run from 1 to n and serve as tile numbers directly.
        auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % static_cast<unsigned>(n)) + 1;
        };
        for (int step = 0; step < 200; ++step) {
            const int changes = next(5);
            // One step may draw the same tile twice, which leaves it as it was; the expected lists
            // are worked out from the flags as they stand at the refresh.
            for (int k = 0; k < changes; ++k) {
                Tile& tile = b.tile(next(kTileCount));
                tile.shown = !tile.shown;
            }
            if (step % 3 == 2) {
                // Not refreshed: a tile shown or hidden now leaves the lists as they were.
                std::vector<std::vector<int>> before;
                for (int t = 1; t <= kTileCount; ++t)
                    before.emplace_back(b.live(t).entries.begin(), b.live(t).entries.end());
                Tile& tile = b.tile(next(kTileCount));
                tile.shown = !tile.shown;
                for (int t = 1; t <= kTileCount; ++t)
                    ASSERT_EQ(b.live(t).entries, before[static_cast<std::size_t>(t - 1)]) << t;
            }
            b.refreshNeighbourLists();
            for (int t = 1; t <= kTileCount; ++t) {
                std::vector<int> expected;
                for (const int j : b.base(t).entries)
                    if (b.tile(j).shown)
                        expected.push_back(j);
                ASSERT_EQ(b.live(t).entries, expected) << "tile " << t << " at step " << step;
            }
        }
        // A new layout starts the live lists whole again, whatever was hidden.
        b.tile(2).shown = false;
        b.refreshNeighbourLists();
        b.layOut(a);
        b.buildNeighbours();
        EXPECT_EQ(b.live(1).entries, b.base(1).entries);
    }
}

} // namespace
