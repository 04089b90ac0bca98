/*
 * Checks the solver from the placing of single tiles up to whole solutions. The placement tests
 * compare the board with a copy taken before the move. The solution tests hand the recorded moves
 * to replay(), which turns a copy of the start, so a solution counts only if its moves alone solve
 * the layout.
 */
#include "games/puzzles/spinnel/SpinnelSolver.h"

#include "platform/random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using spinnel::Board;
using spinnel::MoveList;

namespace {

// A board whose every cell holds a distinct tile, letters spread over all
// rows, so any disturbance of a cell shows.
Board distinctBoard()
{
    Board b;
    b.applyPreset("TSRQ1PON2MLK3JIH4GFE5DCBA");
    return b;
}

// The board comes by value, so the caller's start stays as it was. Any code other than D is played
// as R.
Board replay(Board b, const MoveList& moves)
{
    for (const auto& m : moves) {
        // A copy, since the turn may adjust its cell and the recorded move is const.
        int k = m.cell;
        if (m.code == 'D')
            b.moveDown(k);
        else
            b.moveRight(k);
    }
    return b;
}

} // namespace

// b is the first cell of the row, u a place in the row below and v the target. With row 1, u 7 and
// v 2 the tile goes from cell 12 to 7, and cells 0 to 6 must stay as they were; those past the
// target may change.
TEST(SpinnelSolver, EveryPlacementEntryPlacesItsTileAndKeepsEarlierCells)
{
    for (int row = 0; row < 4; ++row) {
        const int b = 5 * row;
        for (int u = 5; u <= 9; ++u) {
            for (int v = 0; v <= 4; ++v) {
                Board board = distinctBoard();
                const Board before = board;
                const char tile = board.at(b + u).id;
                spinnel::moveTileTo(board, b + u, b + v);
                EXPECT_EQ(board.at(b + v).id, tile) << "row " << row << " u " << u << " v " << v;
                for (int c = 0; c < b + v; ++c)
                    EXPECT_EQ(board.at(c), before.at(c)) << "row " << row << " u " << u << " v " << v << " cell " << c;
            }
        }
    }
}

TEST(SpinnelSolver, SameRowMovesAndRefusedPositions)
{
    for (int row = 0; row < 5; ++row) {
        for (int from = 0; from < 5; ++from) {
            for (int to = 0; to < 5; ++to) {
                Board board = distinctBoard();
                const Board before = board;
                const char tile = board.at(5 * row + from).id;
                spinnel::moveTileTo(board, 5 * row + from, 5 * row + to);
                EXPECT_EQ(board.at(5 * row + to).id, tile);
                if (to < from && row < 4) { // row 4 moves left by turning the block above
                    for (int c = 0; c < 5 * row + to; ++c)
                        EXPECT_EQ(board.at(c), before.at(c));
                }
            }
        }
    }
    // Only a source in the target's row or the one directly below is served; other positions leave
    // the board untouched.
    Board board = distinctBoard();
    const Board before = board;
    spinnel::moveTileTo(board, 2, 7);  // source above the target
    spinnel::moveTileTo(board, 12, 2); // two rows below
    EXPECT_EQ(board, before);
}

TEST(SpinnelSolver, RaiseTileLiftsOneRow)
{
    platform::rng().setState(99);
    for (int s = 10; s < 25; ++s) {
        Board board = distinctBoard();
        const char id = board.at(s).id;
        spinnel::raiseTile(board, id);
        EXPECT_EQ(board.at(s - 5).id, id) << s;
    }
}

TEST(SpinnelSolver, SolvedBoardNeedsNoMove)
{
    const auto sol = spinnel::solve(Board());
    // All three passes are empty, and among equals the first is chosen.
    EXPECT_EQ(sol.chosen, 0);
    for (const auto& p : sol.passes)
        EXPECT_TRUE(p.empty());
}

TEST(SpinnelSolver, TwoAtOnceShortcutPlacesBothLetters)
{
    // A stands just right of its home, B right under A's home.
    Board b;
    b.applyPreset("QAJKLBOPCDGHIMNSTEFR12345");
    MoveList moves;
    // solvePass turns the board it is given and records the moves, so b is kept unturned for the
    // replay.
    Board work = b;
    spinnel::solvePass(work, moves);
    EXPECT_TRUE(work.solved());
    EXPECT_TRUE(replay(b, moves).solved());
}

TEST(SpinnelSolver, TenThousandRandomLayoutsEndSolved)
{
    platform::rng().setState(4242);
    std::mt19937 gen(20261217);
    Board home;
    std::array<spinnel::Tile, 25> tiles = home.cells();
    size_t longest = 0;
    for (int n = 0; n < 10000; ++n) {
        // All 25 tiles are mixed here, so cell 24 changes too, which Board::shuffle() leaves
        // alone.
        std::shuffle(tiles.begin(), tiles.end(), gen);
        Board start;
        for (int k = 0; k < 25; ++k)
            start.set(k, tiles[static_cast<size_t>(k)]);
        const Board copy = start;
        const auto sol = spinnel::solve(start);
        ASSERT_EQ(start, copy) << "the solver works on copies";
        for (int p = 0; p < 3; ++p) {
            const Board end = replay(start, sol.passes[static_cast<size_t>(p)]);
            ASSERT_TRUE(end.solved()) << start.layoutText() << " pass " << p;
            EXPECT_LE(sol.moves().size(), sol.passes[static_cast<size_t>(p)].size());
        }
        longest = std::max(longest, sol.moves().size());
    }
    EXPECT_LT(longest, 1000u);
}

TEST(SpinnelSolver, ShortestPassWinsLowestAmongEquals)
{
    platform::rng().setState(7);
    Board b;
    b.shuffle();
    const auto sol = spinnel::solve(b);
    for (int p = 0; p < 3; ++p) {
        // Passes before the chosen one must be strictly longer, later ones may tie: lengths of
        // 210, 190 and 190 would make pass 1 the choice.
        if (p < sol.chosen)
            EXPECT_GT(sol.passes[static_cast<size_t>(p)].size(), sol.moves().size());
        else
            EXPECT_GE(sol.passes[static_cast<size_t>(p)].size(), sol.moves().size());
    }
}
