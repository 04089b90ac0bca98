/*
 * Checks the board rules by placing pieces with movePiece and comparing what the board then
 * reports with fixed values. candidates lists the ways to play a throw, score rates one of them
 * and choose returns the index of the best. Positions count along a seat's own path, from 1 after
 * leaving the yard to 57 at home, while squares are shared by the four seats. Many tests therefore
 * place a piece by position and then ask about the square it maps to.
 */
#include "games/vora/VoraBoard.h"

#include <gtest/gtest.h>

#include <climits>

using namespace vora;

namespace {

std::vector<std::string> texts(const std::vector<Candidate>& list)
{
    std::vector<std::string> out;
    for (const auto& c : list)
        out.push_back(c.text());
    return out;
}

// A zero face means no die, so throwOf(5) is a single 5 and throwOf(6, 3) a 6 followed by a 3.
Dice throwOf(int a, int b = 0, int c = 0) { return Dice{{a, b, c}}; }

} // namespace

TEST(VoraTrack, SquareOfPositionTable)
{
    struct Case { int seat, position, square; };
    // On the ring, positions 1 to 51, the square is (position + 13 * seat) modulo 52, so seat 1's
    // 39 gives 52 and wraps to 0. From 52 on each seat has six squares of its own: seat 1's 52 is
    // 58 and its 57 is 63. Yard squares such as 78 come back unchanged for every seat.
    constexpr Case kCases[] = {
        {0, 1, 1},   {0, 51, 51},  {0, 57, 57},  {0, 0, 0},   {0, 58, 58},  {0, 62, 62},
        {1, 39, 0},  {1, 51, 12},  {1, 52, 58},  {1, 57, 63}, {1, 1, 14},   {1, 0, 13},  {1, 62, 68},
        {2, 57, 69}, {2, 26, 0},   {2, 25, 51},  {2, 0, 26},  {2, 58, 70},
        {3, 12, 51}, {3, 13, 0},   {3, 57, 75},  {3, 0, 39},  {3, 58, 76},  {3, 62, 80},
        {0, 78, 78}, {1, 78, 78},  {2, 78, 78},  {3, 78, 78},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(squareOfPosition(c.seat, c.position), c.square) << c.seat << " " << c.position;
}

TEST(VoraTrack, DigitTextsKeepTheLastDigitsWithoutTheSign)
{
    struct Case { int n; const char* two; const char* one; };
    // INT_MIN has no positive counterpart in an int, so dropping the sign by plain negation would
    // overflow on it.
    constexpr Case kCases[] = {
        {0, "00", "0"},     {7, "07", "7"},     {42, "42", "2"},      {123, "23", "3"},
        {-5, "05", "5"},    {-123, "23", "3"},  {INT_MAX, "47", "7"}, {INT_MIN, "48", "8"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(twoDigits(c.n), c.two) << c.n;
        EXPECT_EQ(digitText(c.n), c.one) << c.n;
    }
}

TEST(VoraTrack, StandardTagsAgreeAndBadOnesDoNot)
{
    for (int i = 0; i < kTags; ++i)
        EXPECT_TRUE(tagAgrees(i, standardTag(i))) << i;
    // After three leading characters the tag holds each seat's position for the square in two
    // digits. Square 14 is position 14 for seat 0, 1 for seat 1, 40 for seat 2, as (40 + 26)
    // modulo 52 is 14, and 27 for seat 3.
    EXPECT_EQ(standardTag(14), "   14014027");
    EXPECT_EQ(standardTag(80), "   80808080");
    EXPECT_EQ(standardTag(95), "   00000000"); // a marker cell, on no track
    EXPECT_EQ(standardTag(kTags), "   00000000");
    EXPECT_FALSE(tagAgrees(14, "   1401402"));   // short
    EXPECT_FALSE(tagAgrees(14, "   14024027"));  // seat 1's field wrong
    EXPECT_FALSE(tagAgrees(14, " 9 14014027"));  // no seat 9
    EXPECT_FALSE(tagAgrees(95, "   0000x000"));
    EXPECT_TRUE(tagAgrees(80, " 1180808080"));
}

TEST(VoraMoves, YardOnlyNeedsASix)
{
    Board b;
    EXPECT_TRUE(b.candidates(0, throwOf(5)).empty());
    // -1 stands for no possible move, so the result must be tested before it is used as an index.
    EXPECT_EQ(b.choose(0, b.candidates(0, throwOf(5))), -1);
}

TEST(VoraMoves, SixThreeFromTheYardOnlySums)
{
    Board b;
    // A piece in the yard moves as if it stood at -5: the 6 brings it to 1 and the 3 on to 4,
    // which is 9 - 5. The 3 cannot go to another piece, because the others are still in the yard.
    const std::vector<std::string> want = {
        " 09  00  00  00 04  77  78  79",
        " 00  09  00  00 76  04  78  79",
        " 00  00  09  00 76  77  04  79",
        " 00  00  00  09 76  77  78  04",
    };
    EXPECT_EQ(texts(b.candidates(0, throwOf(6, 3))), want);
}

TEST(VoraMoves, SixSixTwoFromTheYard)
{
    Board b;
    const auto list = b.candidates(0, throwOf(6, 6, 2));
    const auto t = texts(list);
    ASSERT_EQ(list.size(), 16u); // four sums of 14, twelve 6-and-8 splits, each once
    EXPECT_EQ(t[0], " 14  00  00  00 09  77  78  79");
    EXPECT_EQ(t[4], " 06  08  00  00 01  03  78  79");
    EXPECT_EQ(t[7], " 08  06  00  00 03  01  78  79");
    for (const auto& c : list)
        for (int k = 0; k < kPieces; ++k)
            EXPECT_NE(c.steps[k], 2) << c.text();
}

TEST(VoraMoves, BlockOnStartSquareKeepsYardClosed)
{
    Board b;
    b.movePiece(1, 0, 40); // seat 1's position 40 is square 1
    b.movePiece(1, 1, 40);
    ASSERT_EQ(b.count(1), 2);
    EXPECT_EQ(b.maxSteps(0)[0], -5);
    EXPECT_TRUE(b.candidates(0, throwOf(6, 6, 2)).empty());
    EXPECT_TRUE(b.candidates(0, throwOf(6, 5)).empty());
}

TEST(VoraMoves, HomeOnlyByTheExactCount)
{
    Board b;
    b.movePiece(0, 0, 55);
    // 55 + 3 would be 58, one past home at 57, and the surplus is not walked back.
    EXPECT_TRUE(b.candidates(0, throwOf(3)).empty());
    EXPECT_EQ(texts(b.candidates(0, throwOf(2))), std::vector<std::string>{" 02  00  00  00 57  77  78  79"});
}

TEST(VoraMoves, BlockThreeAheadStopsButSinglePieceDoesNot)
{
    Board b;
    b.movePiece(0, 0, 10);
    b.movePiece(2, 0, 39); // square 13
    EXPECT_EQ(b.candidates(0, throwOf(3)).size(), 1u) << "a single piece is no block";
    b.movePiece(2, 1, 39);
    // The block stands on square 13, three ahead of 10, so two steps are the most this piece can
    // take.
    EXPECT_EQ(b.maxSteps(0)[0], 2);
    EXPECT_TRUE(b.candidates(0, throwOf(3)).empty());
    EXPECT_TRUE(b.candidates(0, throwOf(4)).empty()) << "no passing a block either";
    EXPECT_EQ(b.candidates(0, throwOf(2)).size(), 1u);
}

TEST(VoraMoves, PieceOptionsListEachStepCountOnce)
{
    Board b;
    b.movePiece(0, 0, 20);
    const auto opts = Board::pieceOptions(b.candidates(0, throwOf(6, 3)));
    // The ring piece may take the 3 (a yard piece then takes the 6) or the
    // whole 9, never the 6 alone: the 3 could not be used then.
    ASSERT_EQ(opts[0].size(), 2u);
    EXPECT_EQ(opts[0][0].steps, 3);
    EXPECT_EQ(opts[0][1].steps, 9);
    EXPECT_EQ(opts[0][1].to, 29);
    ASSERT_EQ(opts[1].size(), 2u); // a yard piece: 6 alone, or 9
    EXPECT_EQ(opts[1][0].to, 1);
    EXPECT_EQ(opts[1][1].to, 4);
}

TEST(VoraMoves, UseThrowTable)
{
    struct Case { Dice before; int steps; Dice after; };
    // The dice that add up to the steps are taken out and the rest move to the front: 9 from 6, 6,
    // 3 uses a 6 and the 3 and leaves one 6.
    const Case kCases[] = {
        {throwOf(6, 3), 6, throwOf(3)},       {throwOf(6, 3), 3, throwOf(6)},
        {throwOf(6, 6, 3), 9, throwOf(6)},    {throwOf(6, 6, 3), 12, throwOf(3)},
        {throwOf(6, 6, 3), 6, throwOf(6, 3)}, {throwOf(6, 6, 3), 15, throwOf(0)},
        {throwOf(4), 4, throwOf(0)},          {throwOf(6, 6, 5), 5, throwOf(6, 6)},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(useThrow(c.before, c.steps), c.after) << c.steps;
}

TEST(VoraChoice, LeavingTheYardBeatsAPlainMove)
{
    Board b;
    b.movePiece(0, 0, 20);
    Candidate plain;
    plain.steps = {6, 0, 0, 0};
    plain.to = {26, 77, 78, 79};
    Candidate open;
    open.steps = {0, 6, 0, 0};
    open.to = {20, 1, 78, 79};
    EXPECT_EQ(b.score(0, plain), 1);
    EXPECT_EQ(b.score(0, open), 56);
    EXPECT_EQ(b.choose(0, {plain, open}), 1);
}

TEST(VoraChoice, CaptureScoresFortyMore)
{
    Candidate c;
    c.steps = {5, 0, 0, 0};
    c.to = {25, 77, 78, 79};
    Board empty;
    empty.movePiece(0, 0, 20);
    Board victim = empty;
    victim.movePiece(1, 0, 12); // seat 1's 12 is square 25
    ASSERT_EQ(victim.owner(25), 1);
    // Both boards score the same move, so everything but the capture cancels out.
    EXPECT_EQ(victim.score(0, c) - empty.score(0, c), 40);
}

TEST(VoraChoice, BreakingABlockCostsFiftyAPiece)
{
    Board b;
    b.movePiece(0, 0, 20);
    b.movePiece(0, 1, 20);
    Candidate one;
    one.steps = {3, 0, 0, 0};
    one.to = {23, 20, 78, 79};
    Candidate both;
    both.steps = {3, 4, 0, 0};
    both.to = {23, 24, 78, 79};
    // The point for a plain move counts once per candidate, not per piece, so the scores are -49
    // and -99 and the single break wins.
    EXPECT_EQ(b.score(0, one), 1 - 50);
    EXPECT_EQ(b.score(0, both), 1 - 100);
    EXPECT_EQ(b.choose(0, {both, one}), 1);
}

TEST(VoraChoice, TiesGoToTheFirstListed)
{
    Board b;
    b.movePiece(0, 0, 20);
    b.movePiece(0, 1, 30);
    const auto list = b.candidates(0, throwOf(4));
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(b.score(0, list[0]), b.score(0, list[1]));
    EXPECT_EQ(b.choose(0, list), 0);
}

TEST(VoraBoardOps, CaptureSendsTheVictimToItsYard)
{
    Board b;
    b.movePiece(1, 2, 12); // square 25
    b.movePiece(0, 0, 20);
    const Capture c = b.movePiece(0, 0, 25);
    EXPECT_EQ(c.seat, 1);
    EXPECT_EQ(c.piece, 2);
    // Seat 1's yard starts at 76 + 4 = 80, so its piece 2 returns to 82.
    EXPECT_EQ(b.position(1, 2), 82);
    EXPECT_EQ(b.count(82), 1);
    EXPECT_EQ(b.owner(82), 1);
    // Characters 1 and 2 of a tag are the owning seat and the number of pieces; both are blank on
    // an empty ring square.
    EXPECT_EQ(b.tag(82).substr(1, 2), "11");
    EXPECT_EQ(b.caption(82), "3");
    EXPECT_EQ(b.owner(25), 0);
    EXPECT_EQ(b.count(25), 1);
    EXPECT_EQ(b.caption(25), " 1");
    EXPECT_EQ(b.owner(20), -1);
    EXPECT_EQ(b.tag(20).substr(1, 2), "  ");
}

TEST(VoraBoardOps, BlockFormsAndBreaks)
{
    Board b;
    b.movePiece(0, 2, 10);
    b.movePiece(0, 0, 10);
    EXPECT_EQ(b.count(10), 2);
    EXPECT_EQ(b.tag(10).substr(1, 2), "02");
    EXPECT_EQ(b.caption(10), " 1 3");
    EXPECT_EQ(b.pieceOnSquare(10).piece, 0) << "the lower-numbered piece is found";
    b.movePiece(0, 2, 14);
    EXPECT_EQ(b.count(10), 1);
    EXPECT_EQ(b.owner(10), 0);
    EXPECT_EQ(b.caption(10), " 1");
    b.returnPieces(0);
    EXPECT_EQ(b.owner(10), -1);
    EXPECT_EQ(b.positionsText(0), "76,77,78,79");
    for (int k = 0; k < kPieces; ++k)
        EXPECT_EQ(b.tag(76 + k).substr(1, 2), "01");
}
