/*
 * Checks the misere nim rules, where whoever takes the last disk loses, by running the engine
 * without a window. Tests turn a plain list of sizes into a NimPosition, pass it with a seeded or
 * default generator to the computer's move, the end check or the hint, and compare the result.
 * Tables pin exact moves and messages, loops over seeds cover random moves, and an exhaustive
 * search that shares no code with the engine judges the strategy.
 */
#include "games/versus/nim/NimEngine.h"
#include "platform/random.h"
#include "tests/support/draw_period.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace nim;

namespace {

// Piles are numbered from 1, so {7, 5, 3} fills sizes[1] to sizes[3] and leaves sizes[0] at its
// default. The list must fit the array, as nothing here checks its length.
NimPosition positionOf(const std::vector<int>& sizes)
{
    NimPosition pos;
    pos.pileCount = static_cast<int>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i)
        pos.sizes[i + 1] = sizes[i];
    // Both copies start equal, so a difference found after a move comes from the move itself.
    pos.saved = pos.sizes;
    return pos;
}

// Undoes positionOf: skips the unused index 0 and keeps empty piles, so results compare directly
// with the list a test began with.
std::vector<int> sizesOf(const NimPosition& pos)
{
    return {pos.sizes.begin() + 1, pos.sizes.begin() + 1 + pos.pileCount};
}

// Misere nim by exhaustive search: true when the side to move can force the
// other side to take the last disk.
bool moverWins(std::vector<int> sizes, std::map<std::vector<int>, bool>& memo)
{
    int total = 0;
    for (int s : sizes)
        total += s;
    if (total == 0)
        return true; // the other side took the last disk
    // The key is the whole vector in its order, so {1, 2} and {2, 1} are searched separately.
    // Lists of different length never collide, which lets one memo serve several pile counts.
    auto found = memo.find(sizes);
    if (found != memo.end())
        return found->second;
    bool wins = false;
    for (std::size_t i = 0; i < sizes.size() && !wins; ++i) {
        for (int take = 1; take <= sizes[i] && !wins; ++take) {
            auto next = sizes;
            next[i] -= take;
            // A move wins if it leaves the other side a losing position. {1} can only become {0},
            // which wins for the other side, so {1} loses; {2} can become {1}, so it wins.
            wins = !moverWins(next, memo);
        }
    }
    memo[sizes] = wins;
    return wins;
}

// Every position of `piles` piles with sizes 0..maxSize.
std::vector<std::vector<int>> allPositions(int piles, int maxSize)
{
    // Starts from one empty list, since each pass extends what is already there. Two piles up to 7
    // give 8 * 8 = 64 lists.
    std::vector<std::vector<int>> out{{}};
    for (int p = 0; p < piles; ++p) {
        std::vector<std::vector<int>> grown;
        for (const auto& v : out)
            for (int s = 0; s <= maxSize; ++s) {
                auto w = v;
                w.push_back(s);
                grown.push_back(w);
            }
        out = grown;
    }
    return out;
}

TEST(NimPiles, PileSizesDrawnWithinOneClockTickDoNotCycle)
{
    // The clock is declared before the generator, so it is in place when the generator is built
    // and outlives it.
    platform::HeldClock clock(40000.5f);
    platform::Random random(0x50000);
    std::vector<int> sizes;
    for (int i = 0; i < 3000; ++i)
        sizes.push_back(DrawPileSize(random));
    EXPECT_EQ(support::shortestPeriod(sizes), 0);
}

} // namespace

TEST(NimEngine, ComputerMoveTable)
{
    struct Case {
        const char* name;
        std::vector<int> before;
        std::vector<int> after;
        int pile;
        int count;
        Outcome outcome;
        const char* message;
        const char* sound;
    };
    // {7, 5, 3} has binary sum 1; lowering any of the three by one would even it, and the largest
    // is expected. For {1, 1, 5}, emptying pile 3 would leave two singles, a win for the player,
    // so the computer takes 4 and leaves three.
    const Case cases[] = {
        {"leaves a single disk", {3, 1}, {0, 1}, 1, 3, Outcome::Lost, " YOU WILL TAKE THE LAST DISK - COMPUTER HAS WON ",
         "lost"},
        {"refuses the last disk", {1, 1, 1}, {1, 1, 1}, 0, 0, Outcome::Won,
         "COMPUTER WILL TAKE THE LAST DISK - YOU HAVE WON ", "clap1"},
        {"largest pile of the odd column", {7, 5, 3}, {6, 5, 3}, 1, 1, Outcome::Playing, "", ""},
        {"equal sizes go to the lower pile", {6, 6, 3}, {5, 6, 3}, 1, 1, Outcome::Playing, "", ""},
        {"misere leaves an odd number of singles", {1, 1, 5}, {1, 1, 1}, 3, 4, Outcome::Playing, "", ""},
        {"misere empties a pile", {1, 4, 0}, {1, 0, 0}, 2, 4, Outcome::Lost,
         " YOU WILL TAKE THE LAST DISK - COMPUTER HAS WON ", "lost"},
    };
    for (const auto& c : cases) {
        NimPosition pos = positionOf(c.before);
        platform::Random random;
        const NimEnd end = ComputeNimMove(pos, random);
        EXPECT_EQ(sizesOf(pos), c.after) << c.name;
        EXPECT_EQ(pos.lastCount, c.count) << c.name;
        // A refused move has count 0, so the pile in that row is only a filler and is not
        // compared.
        if (c.count > 0) {
            EXPECT_EQ(pos.lastPile, c.pile) << c.name;
            EXPECT_EQ(pos.saved, pos.sizes) << c.name << ": saved sizes brought up to date";
        }
        EXPECT_EQ(end.outcome, c.outcome) << c.name;
        EXPECT_EQ(end.message, c.message) << c.name;
        EXPECT_EQ(end.sound, c.sound) << c.name;
    }
}

TEST(NimEngine, LosingPositionGetsARandomLegalMove)
{
    std::set<int> piles;
    std::set<int> counts;
    for (std::uint32_t seed = 1; seed < 400; ++seed) {
        // The move changes the position in place, so each seed needs a new one. Two equal piles of
        // 5 have binary sum 0, which leaves no winning move to prefer.
        NimPosition pos = positionOf({5, 0, 5});
        platform::Random random(seed * 7919);
        const NimEnd end = ComputeNimMove(pos, random);
        EXPECT_FALSE(end.ended());
        ASSERT_TRUE(pos.lastPile == 1 || pos.lastPile == 3) << "an empty pile is never drawn";
        EXPECT_EQ(pos.sizes[2], 0);
        ASSERT_GE(pos.lastCount, 1);
        ASSERT_LE(pos.lastCount, 5);
        // Pile 2 stays empty, so the disks missing from the other two must equal the reported
        // count.
        EXPECT_EQ(pos.sizes[1] + pos.sizes[3], 10 - pos.lastCount);
        piles.insert(pos.lastPile);
        counts.insert(pos.lastCount);
    }
    EXPECT_EQ(piles, (std::set<int>{1, 3}));
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(NimEngine, TwoSinglesLoseForThePlayer)
{
    NimPosition pos = positionOf({1, 1});
    platform::Random random;
    const NimEnd end = ComputeNimMove(pos, random);
    EXPECT_EQ(pos.lastCount, 1);
    EXPECT_EQ(pos.disksLeft(), 1);
    EXPECT_EQ(end.outcome, Outcome::Lost);
}

// The computer's move on every small position: from a winning position it
// always leaves the player a lost one, and every move it makes is legal.
TEST(NimEngine, ComputerFollowsTheWinningStrategyOnSmallPositions)
{
    std::map<std::vector<int>, bool> memo;
    int checked = 0;
    for (int piles = 2; piles <= 4; ++piles) {
        // Four piles stop at size 5 to keep the search small: 64 + 512 + 1296 positions, less 12
        // with under two disks, leaves 1860 to check.
        for (const auto& sizes : allPositions(piles, piles == 4 ? 5 : 7)) {
            NimPosition pos = positionOf(sizes);
            // With no disk or one disk left the game has already ended, so the computer is not
            // asked to move.
            if (pos.disksLeft() < 2)
                continue;
            platform::Random random(static_cast<std::uint32_t>(checked * 31 + 5));
            const bool winning = moverWins(sizes, memo);
            const NimEnd end = ComputeNimMove(pos, random);
            ++checked;
            if (pos.lastCount == 0) {
                // Only single disks in odd number: every move loses.
                EXPECT_FALSE(winning) << ::testing::PrintToString(sizes);
                EXPECT_EQ(end.outcome, Outcome::Won);
                EXPECT_EQ(sizesOf(pos), sizes);
                continue;
            }
            ASSERT_GE(pos.lastPile, 1);
            ASSERT_LE(pos.lastPile, piles);
            // These assertions stop the test before a wrong pile number could index outside the
            // list below.
            ASSERT_LE(pos.lastCount, sizes[pos.lastPile - 1]) << ::testing::PrintToString(sizes);
            auto expected = sizes;
            expected[pos.lastPile - 1] -= pos.lastCount;
            ASSERT_EQ(sizesOf(pos), expected) << "one pile changes";
            if (winning) {
                EXPECT_FALSE(moverWins(expected, memo)) << ::testing::PrintToString(sizes);
            }
            EXPECT_EQ(end.outcome == Outcome::Lost, pos.disksLeft() == 1) << ::testing::PrintToString(sizes);
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST(NimEngine, EndAfterThePlayersMove)
{
    struct Case {
        std::vector<int> sizes;
        Outcome outcome;
        const char* message;
        const char* sound;
    };
    // Only the number of disks left counts. Two singles already favour the computer, yet the game
    // is still Playing until one or none remains.
    const Case cases[] = {
        {{0, 0, 0}, Outcome::Lost, " YOU TOOK THE LAST DISK - COMPUTER HAS WON ", "lost"},
        {{0, 1, 0}, Outcome::Won, " COMPUTER WILL TAKE THE LAST DISK - YOU HAVE WON ", "clap1"},
        {{1, 1, 0}, Outcome::Playing, "", ""},
    };
    for (const auto& c : cases) {
        const NimEnd end = EndAfterPlayerMove(positionOf(c.sizes));
        EXPECT_EQ(end.outcome, c.outcome) << ::testing::PrintToString(c.sizes);
        EXPECT_EQ(end.message, c.message);
        EXPECT_EQ(end.sound, c.sound);
    }
}

TEST(NimEngine, HintTable)
{
    struct Case {
        std::vector<int> sizes;
        bool decided;
        Outcome outcome;
        const char* message;
        int pile;
        int count;
    };
    // With singles alone, parity decides: of two, the player takes one and the computer gets the
    // last; of three, the player does. {2, 1} is still open, and taking both disks of pile 1
    // leaves the single.
    const Case cases[] = {
        {{1, 0, 1}, true, Outcome::Won, "YOU WILL WIN WITH ANY MOVE, CLICK FOR NEW GAME", 0, 0},
        {{1, 1, 1, 0}, true, Outcome::Lost, "COMPUTER WILL WIN WITH ANY MOVE, CLICK FOR NEW GAME", 0, 0},
        {{2, 1, 0}, false, Outcome::Playing, "YOU WILL WIN WITH THIS MOVE", 1, 2},
        {{7, 5, 3}, false, Outcome::Playing, "", 1, 1},
    };
    for (const auto& c : cases) {
        const NimPosition pos = positionOf(c.sizes);
        platform::Random random;
        const NimHint hint = HintDecision(pos, random);
        EXPECT_EQ(hint.decided, c.decided) << ::testing::PrintToString(c.sizes);
        EXPECT_EQ(hint.outcome, c.outcome) << ::testing::PrintToString(c.sizes);
        EXPECT_EQ(hint.message, c.message) << ::testing::PrintToString(c.sizes);
        if (!c.decided) {
            EXPECT_EQ(hint.pile, c.pile) << ::testing::PrintToString(c.sizes);
            EXPECT_EQ(hint.count, c.count) << ::testing::PrintToString(c.sizes);
        }
    }
}

TEST(NimEngine, HintOnAnEvenPositionSuggestsALegalRandomMove)
{
    const NimPosition pos = positionOf({4, 4, 0});
    for (std::uint32_t seed = 1; seed < 50; ++seed) {
        platform::Random random(seed * 104729);
        const NimHint hint = HintDecision(pos, random);
        EXPECT_FALSE(hint.decided);
        ASSERT_TRUE(hint.pile == 1 || hint.pile == 2);
        EXPECT_GE(hint.count, 1);
        EXPECT_LE(hint.count, 4);
    }
}

TEST(NimEngine, DrawnPileSizesLieFrom3To16)
{
    platform::Random random;
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int size = DrawPileSize(random);
        ASSERT_GE(size, 3);
        ASSERT_LE(size, 16);
        seen.insert(size);
    }
    // Sizes outside 3 to 16 have already failed above, so 14 distinct values mean that the whole
    // range was seen.
    EXPECT_EQ(seen.size(), 14u) << "every size from 3 to 16 occurs";
}
