#include "games/versus/awari/AwariBoard.h"

#include <gtest/gtest.h>

#include <numeric>

using awari::AwariBoard;

namespace {

using Pots = std::array<std::int16_t, 14>;

AwariBoard boardWith(const Pots& pots)
{
    AwariBoard b;
    b.PotBeads = pots;
    return b;
}

} // namespace

TEST(AwariBoard, StartPositionFillsEveryPotAndEmptiesBanks)
{
    AwariBoard b;
    b.ResetBoard();
    EXPECT_EQ(b.PotBeads, (Pots{3, 3, 3, 3, 3, 3, 0, 3, 3, 3, 3, 3, 3, 0}));
    EXPECT_EQ(std::accumulate(b.PotBeads.begin(), b.PotBeads.end(), 0), 36);

    b.StartBeadCount = 99;
    b.ResetBoard();
    EXPECT_EQ(b.PotBeads[0], 99);
    EXPECT_EQ(b.PotBeads[12], 99);
    EXPECT_EQ(b.PotBeads[6], 0);
    EXPECT_EQ(b.PotBeads[13], 0);
}

struct SowCase {
    const char* name;
    Pots before;
    int pot;
    int bank;
    Pots after;
    int lastPot;
    const char* captureLine; // nullptr: no capture
    bool extraMove;
};

const SowCase kSowCases[] = {
    {"ends in own bank", {3, 3, 3, 3, 3, 3, 0, 3, 3, 3, 3, 3, 3, 0}, 3, 6,
     {3, 3, 3, 0, 4, 4, 1, 3, 3, 3, 3, 3, 3, 0}, 6, nullptr, true},
    {"passes both banks and wraps", {3, 3, 3, 3, 3, 9, 0, 3, 3, 3, 3, 3, 3, 0}, 5, 6,
     {4, 3, 3, 3, 3, 0, 1, 4, 4, 4, 4, 4, 4, 1}, 0, nullptr, false},
    {"fourteen beads end in the emptied pot and capture", {0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}, 1, 6,
     {1, 0, 1, 1, 1, 1, 5, 1, 1, 1, 1, 0, 1, 1}, 1, "Last pot B is empty: 3 taken", false},
    {"captures on the opponent's row", {0, 0, 0, 4, 0, 4, 0, 1, 1, 0, 1, 1, 1, 0}, 5, 6,
     {0, 0, 0, 0, 0, 0, 6, 2, 2, 0, 1, 1, 1, 0}, 9, "Last pot D is empty: 4 taken", false},
    {"empty opposite pot captures nothing", {0, 2, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0}, 1, 6,
     {0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0}, 3, nullptr, false},
    {"last bead in the opponent's bank", {1, 0, 0, 0, 0, 8, 0, 1, 1, 1, 1, 1, 1, 0}, 5, 6,
     {1, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 1}, 13, nullptr, false},
    {"computer captures on the human row", {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 5, 0}, 11, 13,
     {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8}, 0, "Last pot A is empty: 6 taken", false},
    {"computer's extra move", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 4}, 11, 13,
     {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5}, 13, nullptr, true},
};

TEST(AwariBoard, SowingTable)
{
    for (const auto& c : kSowCases) {
        AwariBoard b = boardWith(c.before);
        const auto report = b.SowPot(c.pot, c.bank);
        EXPECT_EQ(b.PotBeads, c.after) << c.name;
        EXPECT_EQ(b.LastPot, c.lastPot) << c.name;
        EXPECT_EQ(report.lastPot, c.lastPot) << c.name;
        if (c.captureLine) {
            ASSERT_TRUE(report.captureLine.has_value()) << c.name;
            EXPECT_EQ(*report.captureLine, c.captureLine) << c.name;
        } else {
            EXPECT_FALSE(report.captureLine.has_value()) << c.name;
            EXPECT_EQ(report.captured, 0) << c.name;
        }
        EXPECT_EQ(b.extraMove(c.bank), c.extraMove) << c.name;
        // Beads are never created or lost.
        EXPECT_EQ(std::accumulate(b.PotBeads.begin(), b.PotBeads.end(), 0),
                  std::accumulate(c.before.begin(), c.before.end(), 0))
            << c.name;
    }
}

TEST(AwariBoard, MoveLineIsTakenBeforeSowing)
{
    AwariBoard b = boardWith({0, 0, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(b.SowPot(2, 6).moveLine, "Move   4 from C");
    AwariBoard big = boardWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 123, 0});
    EXPECT_EQ(big.MoveLine(12), "Move 123 from A");
    big.PotBeads[12] = 1188;
    EXPECT_EQ(big.MoveLine(12), "Move 1188 from A");
}

TEST(AwariBoard, GameEndsWhenEitherRowIsEmpty)
{
    // The human's last bead falls into bank 6 but empties the human's row.
    AwariBoard b = boardWith({0, 0, 0, 0, 0, 1, 10, 2, 0, 0, 0, 0, 0, 9});
    b.BothSidesLive = true;
    b.SowPot(5, 6);
    EXPECT_EQ(b.LastPot, 6);
    EXPECT_FALSE(b.BothSidesLive);

    AwariBoard c = boardWith({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0});
    c.SowPot(12, 13);
    EXPECT_FALSE(c.BothSidesLive);

    AwariBoard live = boardWith({0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0});
    live.SowPot(4, 6);
    EXPECT_TRUE(live.BothSidesLive);
}

TEST(AwariBoard, MarginCountsTheBanksOnly)
{
    AwariBoard b = boardWith({0, 0, 4, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 12});
    EXPECT_EQ(b.margin(), 8);
    AwariBoard lost = boardWith({0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 3, 0, 0, 13});
    EXPECT_EQ(lost.margin(), -3);
}

TEST(AwariBoard, SwapSidesExchangesHalvesAndTwiceRestores)
{
    const Pots start{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    AwariBoard b = boardWith(start);
    b.SwapSides();
    EXPECT_EQ(b.PotBeads, (Pots{8, 9, 10, 11, 12, 13, 14, 1, 2, 3, 4, 5, 6, 7}));
    b.SwapSides();
    EXPECT_EQ(b.PotBeads, start);
}

TEST(AwariBoard, PotLettersNameColumnsAndMirrorWhenSwapped)
{
    AwariBoard b;
    const char* plain[14] = {"A", "B", "C", "D", "E", "F", nullptr, "F", "E", "D", "C", "B", "A", nullptr};
    const char* swapped[14] = {"F", "E", "D", "C", "B", "A", nullptr, "A", "B", "C", "D", "E", "F", nullptr};
    for (int pot = 0; pot < 14; ++pot) {
        if (!plain[pot])
            continue;
        b.SidesSwapped = false;
        EXPECT_EQ(b.PotLetter(pot), plain[pot]) << pot;
        b.SidesSwapped = true;
        EXPECT_EQ(b.PotLetter(pot), swapped[pot]) << pot;
    }
    // A pot of the swapped board is named by the human column it holds.
    b.SidesSwapped = true;
    for (int pot = 7; pot <= 12; ++pot) {
        AwariBoard plainBoard;
        EXPECT_EQ(b.PotLetter(pot), plainBoard.PotLetter(pot - 7)) << pot;
    }
}

// What the human may play is read from the board value alone.
TEST(AwariBoard, HumanMayPlayOnlyOwnPotsThatHoldBeads)
{
    AwariBoard b;
    b.PotBeads = {0, 2, 0, 0, 0, 7, 4, 3, 3, 3, 3, 3, 3, 4};
    struct Case {
        int pot;
        bool may;
    };
    constexpr Case kCases[] = {{1, true}, {5, true}, {0, false}, {2, false}, {6, false},
                               {7, false}, {12, false}, {13, false}, {-1, false}, {14, false}};
    for (const auto& c : kCases)
        EXPECT_EQ(b.humanMayPlay(c.pot), c.may) << "pot " << c.pot;

    // A swapped board (a forced turn or a hint in progress) takes no human move.
    b.SidesSwapped = true;
    b.SwapSides();
    for (int pot = 0; pot <= 5; ++pot)
        EXPECT_FALSE(b.humanMayPlay(pot)) << "pot " << pot;
}
