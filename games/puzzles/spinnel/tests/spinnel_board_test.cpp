/*
 * Checks the 5 by 5 board: the turns of a 2 by 2 block, the left move made from them, recording
 * and playing moves, lookup, captions, presets and shuffling. Most tests compare a board with one
 * turned by hand or with a known layout. moveDown and moveRight take their cell by reference and
 * may change it, so the tests pass a variable and set it again before the next use.
 */
#include "games/puzzles/spinnel/SpinnelBoard.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

using spinnel::Board;
using spinnel::Move;
using spinnel::MoveList;

namespace {

// The identity now standing on each of the given cells.
std::string idsAt(const Board& b, std::initializer_list<int> cells)
{
    std::string s;
    for (int c : cells)
        s += b.at(c).id;
    return s;
}

TEST(SpinnelShuffle, ShufflesWithinOneClockTickAllDiffer)
{
    platform::HeldClock clock(50000.25f);
    platform::rng().setState(0x13579B);
    // A set drops duplicates, so two equal layouts among the 300 would leave it short.
    std::set<std::string> layouts;
    for (int i = 0; i < 300; ++i) {
        Board board;
        board.shuffle();
        layouts.insert(board.layoutText());
    }
    EXPECT_EQ(layouts.size(), 300u);
}

} // namespace

TEST(SpinnelBoard, HomeLayoutHoldsLettersThenBlanks)
{
    const Board b;
    EXPECT_EQ(b.layoutText(), "ABCDEFGHIJKLMNOPQRST12345");
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(b.at(k).piece, k);
    EXPECT_EQ(b.misplaced(), 0);
}

// Down turns the block counter-clockwise and right turns it clockwise. At home cells 0, 1, 5 and 6
// hold A, B, F and G, so after a down turn cell 0 has B from cell 1 and cell 1 has G from cell 6.
TEST(SpinnelBoard, DownAndRightTurnTheBlockAtCellZero)
{
    Board d;
    int k = 0;
    d.moveDown(k);
    // tile of 0 -> 5, 5 -> 6, 6 -> 1, 1 -> 0
    EXPECT_EQ(idsAt(d, {0, 1, 5, 6}), "BGAF");
    // The piece number travels with the identity: A took its piece 0 along to cell 5.
    EXPECT_EQ(d.at(5).piece, 0);

    Board r;
    k = 0;
    r.moveRight(k);
    // tile of 0 -> 1, 1 -> 6, 6 -> 5, 5 -> 0
    EXPECT_EQ(idsAt(r, {0, 1, 5, 6}), "FAGB");
}

// A cell in the last column steps back one, and a down move in the bottom row turns the block
// above. D at 24 becomes 23, and its block starts at 23 - 5 = 18, which covers 18, 19, 23 and 24.
TEST(SpinnelBoard, EdgeCellsNameTheBlockInside)
{
    struct Case { char code; int cell; int adjusted; int block; };
    constexpr Case kCases[] = {{'D', 24, 23, 18}, {'D', 22, 22, 17}, {'R', 4, 3, 3}, {'R', 9, 8, 8}, {'D', 20, 20, 15}};
    for (const Case& c : kCases) {
        Board b;
        MoveList rec;
        b.recordInto(&rec);
        int k = c.cell;
        if (c.code == 'D')
            b.moveDown(k);
        else
            b.moveRight(k);
        EXPECT_EQ(k, c.adjusted) << c.cell;
        ASSERT_EQ(rec.size(), 1u);
        // The record holds the adjusted cell, not the one asked for.
        EXPECT_EQ(rec[0], (Move{c.code, c.adjusted}));
        // Only the four cells of the block changed.
        const Board home;
        for (int cell = 0; cell < 25; ++cell) {
            const bool inBlock = cell == c.block || cell == c.block + 1 || cell == c.block + 5 || cell == c.block + 6;
            // Home tiles are all different and a turn moves all four of its tiles, so a cell
            // equals home exactly when it lies outside the block.
            EXPECT_EQ(b.at(cell) == home.at(cell), !inBlock) << c.cell << " cell " << cell;
        }
    }
}

TEST(SpinnelBoard, LeftMovesTheTileLeftOrDownOrUp)
{
    struct Case { int cell; int lands; };
    // first column goes down, 20 goes up, the rest one cell left
    constexpr Case kCases[] = {{0, 5}, {5, 10}, {10, 15}, {15, 20}, {20, 15}, {7, 6}, {23, 22}, {21, 20}, {4, 3}, {19, 18}};
    for (const Case& c : kCases) {
        Board b;
        const char id = b.at(c.cell).id;
        b.moveLeft(c.cell);
        EXPECT_EQ(b.at(c.lands).id, id) << c.cell;
    }
    // "L" at 23 performs "R" at 17; "L" at 7 performs "D" at 6.
    Board l, r;
    // The bottom row has no row below to turn with, so the clockwise turn of 17, 18, 22 and 23
    // carries the tile from 23 to 22.
    l.moveLeft(23);
    int k = 17;
    r.moveRight(k);
    EXPECT_EQ(l, r);
    Board l2, d2;
    l2.moveLeft(7);
    k = 6;
    d2.moveDown(k);
    EXPECT_EQ(l2, d2);
}

TEST(SpinnelBoard, EveryMoveIsUndoneByItsInverse)
{
    for (int cell = 0; cell < 25; ++cell) {
        Board b;
        b.applyPreset("TSRQ1PON2MLK3JIH4GFE5DCBA");
        const Board start = b;
        int k = cell;
        b.moveDown(k);
        EXPECT_NE(b, start);
        // k goes in as the first turn left it: from cell 24 it is now 23, and the reverse must
        // find the same block from there.
        b.moveRight(k);
        EXPECT_EQ(b, start) << "D then R at " << cell;
        // Set again, since the first pair may have moved k off the cell under test.
        k = cell;
        b.moveRight(k);
        b.moveDown(k);
        EXPECT_EQ(b, start) << "R then D at " << cell;
    }
}

TEST(SpinnelBoard, RecordMoveCancelsOnlyFromTheSecondItem)
{
    MoveList one{{'D', 3}};
    spinnel::recordMove(one, 'R', 3);
    EXPECT_EQ(one.size(), 2u) << "with one item the undoing move is appended";

    MoveList two{{'R', 1}, {'D', 7}};
    // R 7 undoes the D 7 at the end, so that item is removed and the new one is not added.
    spinnel::recordMove(two, 'R', 7);
    EXPECT_EQ(two, (MoveList{{'R', 1}}));

    MoveList same{{'R', 1}, {'D', 7}};
    spinnel::recordMove(same, 'D', 7);
    EXPECT_EQ(same.size(), 3u) << "the same code twice is a new turn";
    spinnel::recordMove(same, 'R', 8);
    EXPECT_EQ(same.size(), 4u) << "another cell never cancels";
    EXPECT_EQ(spinnel::moveText({'D', 7}), "D 7");
}

// Each number is an offset from the base cell: with base 6, "0D,1R,0R" is D at 6, R at 7, R at 6.
// The blocks at 6 and 7 share cells 7 and 12, so a wrong order would show.
TEST(SpinnelBoard, PlayMoveListGoesInOrderFromItsBase)
{
    Board played, byHand;
    played.playMoveList(6, "0D,1R,0R");
    int k = 6;
    byHand.moveDown(k);
    k = 7;
    byHand.moveRight(k);
    k = 6;
    byHand.moveRight(k);
    EXPECT_EQ(played, byHand);

    Board lower;
    lower.playMoveList(0, "1l,3x,0d");
    Board expect;
    expect.moveLeft(1);
    k = 0;
    expect.moveDown(k);
    EXPECT_EQ(lower, expect) << "codes in lower case count, others are skipped";
}

// 4294967302 is 2 to the 32nd plus 6: cut to 32 bits it would be 6 and reach cell 12. 2147483647
// plus the base 6 overflows an int, 26 gives cell 32 and -25 gives cell -19.
TEST(SpinnelBoard, PlayMoveListSkipsOffsetsNoCellHas)
{
    // Offsets far past any cell (and past the integer range) are skipped, the
    // rest of the list still played.
    const char* const kLists[] = {"1e300D,0D", "-1e300R,0D", "4294967302D,0D", "2147483647R,0D", "26D,0D",
                                  "-25R,0D"};
    Board expect;
    int k = 6;
    expect.moveDown(k);
    for (const char* list : kLists) {
        Board played;
        played.playMoveList(6, list);
        EXPECT_EQ(played, expect) << list;
    }
}

TEST(SpinnelBoard, FindTileAndMissingIdentity)
{
    Board b;
    const auto g = b.find("G");
    EXPECT_EQ(g.cell, 6);
    EXPECT_EQ(g.row, 1);
    EXPECT_EQ(g.column, 1);
    // A missing identity also gives cell 24, so only row and column 5, which lie off the board,
    // tell it from a tile really standing there.
    const auto none = b.find("Z");
    EXPECT_EQ(none.cell, 24);
    EXPECT_EQ(none.row, 5);
    EXPECT_EQ(none.column, 5);
}

// The argument counts misplaced letters out of twenty, so 3 reads as 17 correct. The number keeps
// a leading space, and 19 has its own singular wording.
TEST(SpinnelBoard, CaptionsFromTheMisplacedCount)
{
    EXPECT_EQ(spinnel::correctPlacesCaption(0), "ALL correct places");
    EXPECT_EQ(spinnel::correctPlacesCaption(20), "NO correct places");
    EXPECT_EQ(spinnel::correctPlacesCaption(3), " 17 correct places");
    EXPECT_EQ(spinnel::correctPlacesHover(20), "no tiles is in correct place");
    EXPECT_EQ(spinnel::correctPlacesHover(0), "all tiles are in correct places");
    EXPECT_EQ(spinnel::correctPlacesHover(19), "one tile is in correct place");
    EXPECT_EQ(spinnel::correctPlacesHover(3), " 17 tiles are in correct places");
}

TEST(SpinnelBoard, BlanksInAnyOrderCountAsSolved)
{
    Board b;
    b.applyPreset("ABCDEFGHIJKLMNOPQRST53142");
    EXPECT_EQ(b.misplaced(), 0);
    // Cell 20 holds the blank 5, whose home is cell 24; its piece stays 24 although the board
    // counts as solved.
    EXPECT_EQ(b.at(20).piece, 24);
    b.applyPreset("TSRQ1PON2MLK3JIH4GFE5DCBA");
    EXPECT_EQ(b.misplaced(), 20);
}

// Lower case passes. A repeated S with T missing, or a letter past T, is Incorrect, and so is a
// layout with a space at each end, though it is 27 characters long.
TEST(SpinnelBoard, PresetChecks)
{
    using spinnel::PresetCheck;
    struct Case { const char* text; PresetCheck expect; };
    const Case kCases[] = {
        {"", PresetCheck::Empty},
        {"   ", PresetCheck::Empty},
        {"ABCDEFGHIJKLMNOPQRST12345", PresetCheck::Ok},
        {"tsrq1pon2mlk3jih4gfe5dcba", PresetCheck::Ok},
        {"ABCDEFGHIJKLMNOPQRST1234", PresetCheck::WrongLength},
        {"ABCDEFGHIJKLMNOPQRSS12345", PresetCheck::Incorrect},
        {"ABCDEFGHIJKLMNOPQRSU12345", PresetCheck::Incorrect},
        {" ABCDEFGHIJKLMNOPQRST12345 ", PresetCheck::Incorrect},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(spinnel::checkPreset(c.text), c.expect) << '"' << c.text << '"';
}

TEST(SpinnelBoard, ShuffleKeepsTheLastCellAndEveryTile)
{
    platform::rng().setState(12345);
    Board b;
    b.shuffle();
    EXPECT_EQ(b.at(24), Board().at(24));
    std::string ids = b.layoutText();
    // Digits sort before capitals, so a full set of tiles always gives this one string.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, "12345ABCDEFGHIJKLMNOPQRST");
    EXPECT_GT(b.misplaced(), 10) << "201 exchanges leave few letters home";
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(b.at(k).piece, Board().find(std::string(1, b.at(k).id)).cell) << "each tile keeps its piece";
}
