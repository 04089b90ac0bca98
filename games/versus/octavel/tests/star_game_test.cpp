/*
 * Checks StarGame's move rules, reply choice, opening and log text on boards written as
 * ten-character pictures. gameFrom turns a picture into a game, and a test then asks that game for
 * a verdict, a result or a move and compares it with the expected one. Chance reaches the game
 * through a RandomUpTo function, so a constant, a script or a seeded generator makes the outcome
 * repeatable. After a human move the tests call FindEmptyPoints before they ask for a reply. Whole
 * random games then exercise these parts together.
 */
#include "games/versus/octavel/StarGame.h"

#include "platform/random.h"
#include "tests/support/draw_period.h"

#include <gtest/gtest.h>

#include <deque>

using namespace octavel;

namespace {

// Board from a ten-character picture, point 0 first: H human, C computer, . empty.
StarGame gameFrom(const char* points, StarGame::RandomUpTo random = [](int) { return 1; })
{
    StarGame game(std::move(random));
    std::array<int, 10> stones{};
    for (int p = 0; p < 10; ++p)
        stones[static_cast<size_t>(p)] = points[p] == 'H' ? kHuman : points[p] == 'C' ? kComputer : 0;
    game.PlaceStones(stones);
    game.FindEmptyPoints();
    return game;
}

// Draws from a seeded generator, as RandomUpTo makes them, without the clock.
StarGame::RandomUpTo seeded(std::uint32_t state)
{
    // Held by shared pointer so that copies of the returned function draw on one running sequence
    // instead of each restarting it.
    auto random = std::make_shared<platform::Random>(state);
    // The cast cuts the fraction off and the 1 shifts the range to 1..n: with n = 9 and next() at
    // 0.5, 4.5 becomes 4 and the draw is 5.
    return [random](int n) { return static_cast<int>(n * random->next()) + 1; };
}

// Judges a move from the board alone, apart from the code that chose it. The range test comes
// first because both ends then index the board. Equal ends fail too, since one point cannot hold a
// computer stone and be empty.
bool legalComputerMove(const StarGame& g, Move m)
{
    if (m.from < 0 || m.from > 9 || m.to < 0 || m.to > 9)
        return false;
    if (g.board()[static_cast<size_t>(m.from)] != kComputer || g.board()[static_cast<size_t>(m.to)] != 0)
        return false;
    const int d = std::abs(m.from - m.to);
    // Ring neighbours differ by 1, or by 8 across the join between 9 and 1. A move into or out of
    // the centre needs no distance test, as point 0 touches the whole ring.
    return m.from == 0 || m.to == 0 || d == 1 || d == 8;
}

TEST(StarGameRandom, ClockDrawsWithinOneTickDoNotCycle)
{
    // The clock is held through all 3000 draws, so any variation must come from the generator,
    // whose state is fixed to make the run repeatable.
    platform::HeldClock clock(40000.5f);
    platform::rng().setState(0x50000);
    std::vector<int> draws;
    for (int i = 0; i < 3000; ++i)
        draws.push_back(ClockRandomUpTo(9));
    EXPECT_EQ(support::shortestPeriod(draws), 0);
}

} // namespace

TEST(StarRing, WrapAndNeighbours)
{
    // The ring runs from 1 to 9, so 17 comes back as 17 - 9 = 8, while 9 itself stays 9 and does
    // not become 0.
    EXPECT_EQ(WrapRing(17), 8);
    EXPECT_EQ(WrapRing(10), 1);
    EXPECT_EQ(WrapRing(9), 9);
    EXPECT_EQ(WrapRing(2), 2);
}

TEST(StarRules, StartPositionAndEmptyPoints)
{
    StarGame game;
    EXPECT_EQ(game.board(), (std::array<int, 10>{0, 1, 1, 1, 1, 0, -1, -1, -1, -1}));
    EXPECT_EQ(game.emptyPoints(), (std::array<int, 2>{0, 5}));
    // The move vacates 4 and fills 5, so the refreshed pair is 0 and 4, lower point first.
    game.ApplyMove(4, 5, kHuman);
    game.FindEmptyPoints();
    EXPECT_EQ(game.emptyPoints(), (std::array<int, 2>{0, 4}));
}

// Answers RandomUpTo from a script; an exhausted script is a test failure.
StarGame::RandomUpTo scripted(std::deque<int> answers)
{
    // Shared for the same reason as in seeded: a copied function must go on from the answers
    // already used up.
    auto queue = std::make_shared<std::deque<int>>(std::move(answers));
    return [queue](int) {
        if (queue->empty()) {
            ADD_FAILURE() << "more draws than scripted";
            // ADD_FAILURE does not stop the test, so a value is still needed; 1 is valid for a
            // draw from 1 to n.
            return 1;
        }
        const int v = queue->front();
        queue->pop_front();
        return v;
    };
}

TEST(StarRules, HumanMoves)
{
    const StarGame start;
    EXPECT_TRUE(start.IsLegalHumanMove(1, 0));  // straight into the centre
    EXPECT_TRUE(start.IsLegalHumanMove(4, 5));
    EXPECT_FALSE(start.IsLegalHumanMove(4, 4)); // onto itself
    EXPECT_FALSE(start.IsLegalHumanMove(3, 5)); // two steps
    EXPECT_FALSE(start.IsLegalHumanMove(6, 5)); // not the human's stone
    EXPECT_FALSE(start.IsLegalHumanMove(4, 3)); // onto a stone
    EXPECT_FALSE(start.IsLegalHumanMove(-1, 0));
    EXPECT_FALSE(start.IsLegalHumanMove(4, 10));

    const StarGame ring = gameFrom("C.HCHCHCCH"); // 1 is empty
    EXPECT_TRUE(ring.IsLegalHumanMove(9, 1));    // round the ring
    EXPECT_TRUE(ring.IsLegalHumanMove(2, 1));
    EXPECT_FALSE(ring.IsLegalHumanMove(4, 1));

    const StarGame twoSteps = gameFrom("CCHC.HHH.C"); // 4 and 8 empty
    EXPECT_FALSE(twoSteps.IsLegalHumanMove(2, 4)); // two steps round the ring
    EXPECT_TRUE(twoSteps.IsLegalHumanMove(5, 4));

    const StarGame centre = gameFrom("HHHH.C.CCC"); // human in the centre
    EXPECT_TRUE(centre.IsLegalHumanMove(0, 6));  // centre to any empty point
    EXPECT_TRUE(centre.IsLegalHumanMove(0, 4));
}

TEST(StarRules, GameResultTestsTheSideToMove)
{
    struct Case {
        const char* name;
        const char* board;
        int toMove;
        int result;
    };
    // A result of -1 means the computer cannot move, 1 that the human cannot, and 0 that play goes
    // on. In "H..HCCCCHH" the empty points 1 and 2 have only the human stones 9 and 3 beside them
    // and the centre is human, so no computer stone can move.
    const Case cases[] = {
        {"centre empty", ".HHHH.CCCC", kComputer, 0},
        // Human in the centre, no computer stone beside 1 or 2.
        {"computer shut in, its turn", "H..HCCCCHH", kComputer, -1},
        {"same board, human's turn", "H..HCCCCHH", kHuman, 0},
        // Computer in the centre, no human stone beside an empty point.
        {"human shut in, its turn", "C..CHHHHCC", kHuman, 1},
        // The human's own move must not lose at once: the computer moves next.
        {"same board right after the human's move", "C..CHHHHCC", kComputer, 0},
        {"human beside an empty point", "CH.CHHC.HC", kHuman, 0},
        {"computer holds the centre, its turn", "CHH.HH.CCC", kComputer, 0},
    };
    for (const Case& c : cases) {
        const StarGame g = gameFrom(c.board);
        EXPECT_EQ(g.GameResult(c.toMove), c.result) << c.name;
    }
}

TEST(StarReply, RuleCascade)
{
    struct Case {
        const char* name;
        const char* board;
        Move reply;
    };
    // In the first board 3 and 7 are both empty between a human and a computer stone, and the
    // lower one is expected to be filled. In the exit board 3 and 5 each lie between two human
    // stones, so only the centre stone can move.
    const Case cases[] = {
        {"flank on both: E1 wins", "HHH.CCH.CC", {4, 3}},
        {"flank, second pattern", "CHH.HHCCC.", {8, 9}},
        {"pair, human in the centre", "HHC.CCH.HC", {4, 3}},
        {"shift, computer in the centre", "CHC.C.HHHC", {4, 5}},
        {"exit: both neighbours human", "CCH.H.HCHC", {0, 3}},
        {"centre (a): two before", ".HHCC.CHCH", {4, 0}},
        {"centre (a): two after", ".HHHC.CCCH", {6, 0}},
        {"centre (b)", ".HHHC.HCCC", {4, 0}},
        {"centre (c)", ".HHCH.CHCC", {6, 0}},
        {"open search after 4 to 5", ".HHH.HCCCC", {6, 0}},
    };
    for (const Case& c : cases) {
        StarGame g = gameFrom(c.board);
        const Move m = g.ChooseReply();
        EXPECT_EQ(m, c.reply) << c.name << ": got " << m.from << " to " << m.to;
        EXPECT_TRUE(legalComputerMove(g, m)) << c.name;
    }
}

TEST(StarReply, VetoedCentreEntryIsNeverPlayed)
{
    struct Case {
        const char* board;
        Move barred;
    };
    // Compare case (b) of RuleCascade, where 6 is human but 7 is not and 4 to 0 is the expected
    // reply. The barred moves are legal in themselves, so legalComputerMove alone would let them
    // through.
    const Case cases[] = {
        {".CCHC.HHHC", {4, 0}}, // (b) vetoed: 6, 7, 8 human
        {".CHHH.CHCC", {6, 0}}, // (c) vetoed: 4, 3, 2 human
    };
    for (const Case& c : cases)
        for (std::uint32_t seed = 1; seed < 400; ++seed) {
            StarGame g = gameFrom(c.board, seeded(seed * 7919));
            const Move m = g.ChooseReply();
            ASSERT_TRUE(legalComputerMove(g, m)) << c.board << " " << seed;
            ASSERT_NE(m, c.barred) << c.board << " " << seed;
        }
}

TEST(StarReply, RingSearchOrder)
{
    struct Case {
        const char* name;
        const char* board;
        std::deque<int> draws;
        Move reply;
    };
    // Point 3 has human stones on both sides, so a ring move can only go to 6, from 5 or 7. In the
    // last two cases just the final draw differs: 1 sends the centre stone to 3, and 2 sends it to
    // 6.
    const Case cases[] = {
        // Human centre, empty 3 and 6.
        {"after c first", "HCH.HC.CHC", {1}, {7, 6}},
        {"then before c", "HCH.HC.CHC", {3, 1}, {5, 6}},
        {"then the other empty point, then back", "HCH.HC.CHC", {3, 3, 1}, {7, 6}},
        // Computer centre, empty 3 and 6: the centre stone may leave.
        {"centre to E2", "CHC.HH.CHC", {3, 1, 2}, {0, 6}},
        {"centre to E1", "CHC.HH.CHC", {3, 1, 1}, {0, 3}},
    };
    for (const Case& c : cases) {
        StarGame g = gameFrom(c.board, scripted(c.draws));
        const Move m = g.ChooseReply();
        EXPECT_EQ(m, c.reply) << c.name << ": got " << m.from << " to " << m.to;
    }
}

TEST(StarReply, Opening)
{
    EXPECT_EQ(gameFrom(".HHHH.CCCC", scripted({1})).ChooseOpening(), (Move{6, 5}));
    EXPECT_EQ(gameFrom(".HHHH.CCCC", scripted({2})).ChooseOpening(), (Move{6, 5}));
    // A first draw of 3 enters the centre, and the second picks the stone as 5 plus the draw: 1
    // gives 6 and 4 gives 9.
    EXPECT_EQ(gameFrom(".HHHH.CCCC", scripted({3, 1})).ChooseOpening(), (Move{6, 0}));
    EXPECT_EQ(gameFrom(".HHHH.CCCC", scripted({3, 4})).ChooseOpening(), (Move{9, 0}));
}

// Whole games of random human moves: every reply is legal, the stones stay
// four a side, and a result always names the side that could not move.
TEST(StarReply, RandomGamesStayLegal)
{
    platform::Random human(0x777);
    int finished = 0;
    for (int gameNo = 0; gameNo < 300; ++gameNo) {
        StarGame g(seeded(static_cast<std::uint32_t>(gameNo * 104729 + 1)));
        // The computer opens the odd-numbered games, so both orders of play are covered.
        if (gameNo % 2) {
            const Move open = g.ChooseOpening();
            ASSERT_TRUE(legalComputerMove(g, open));
            g.ApplyMove(open.from, open.to, kComputer);
            ASSERT_EQ(g.GameResult(kHuman), 0);
        }
        for (int turn = 0; turn < 100; ++turn) {
            std::vector<Move> moves;
            for (int f = 0; f <= 9; ++f)
                for (int t = 0; t <= 9; ++t)
                    if (g.IsLegalHumanMove(f, t))
                        moves.push_back({f, t});
            // The previous turn ended with GameResult(kHuman) not being 1, so an empty list here
            // would mean that it and IsLegalHumanMove disagree.
            ASSERT_FALSE(moves.empty()) << "the human had to move but could not";
            const Move m = moves[static_cast<size_t>(human.below(static_cast<int>(moves.size())))];
            g.ApplyMove(m.from, m.to, kHuman);
            // Tested before asking for a reply, because a shut-in computer has no legal move to
            // return.
            if (g.GameResult(kComputer) == -1) {
                ++finished;
                break;
            }
            g.FindEmptyPoints();
            const Move r = g.ChooseReply();
            ASSERT_TRUE(legalComputerMove(g, r));
            g.ApplyMove(r.from, r.to, kComputer);
            if (g.GameResult(kHuman) == 1) {
                ++finished;
                break;
            }
            int humans = 0, computers = 0;
            for (int v : g.board()) {
                humans += v == kHuman;
                computers += v == kComputer;
            }
            ASSERT_EQ(humans, 4);
            ASSERT_EQ(computers, 4);
        }
    }
    // Guards against every game merely running into the 100-turn cap, which would leave the end of
    // a game untested.
    EXPECT_GT(finished, 0);
}

TEST(StarLog, LinesAreNumberedAndSpacedAsShown)
{
    // The number is right-aligned to three places, and "your" is padded to the eight letters of
    // "computer" so that the moves line up.
    EXPECT_EQ(LogLine(1, true, {4, 5}), "  1: your     move 4 to 5");
    EXPECT_EQ(LogLine(12, false, {6, 0}), " 12: computer move 6 to 0");
    EXPECT_EQ(LogLine(123, true, {0, 9}), "123: your     move 0 to 9");
}
