/*
 * Checks the board's rules by setting up known positions, acting on them and comparing the counts
 * afterwards. Indexes 0 to 5 are the human's pots, 6 the human's bank, 7 to 12 the computer's pots
 * and 13 its bank; pot i faces pot 12 - i. Sowing goes up through these indexes and wraps from 13
 * to 0. Most positions are built through one helper, while the tests of resets and new games drive
 * the board through its own methods.
 */
#include "games/versus/awari/AwariBoard.h"

#include <gtest/gtest.h>

#include <numeric>

using awari::AwariBoard;

namespace {

using Pots = std::array<std::int16_t, 14>;

// Goes through setPosition, which also works out whether both rows hold beads, so liveness can be
// tested before any sowing.
AwariBoard boardWith(const Pots& pots)
{
    AwariBoard b;
    b.setPosition(pots);
    return b;
}

} // namespace

TEST(AwariBoard, StartPositionFillsEveryPotAndEmptiesBanks)
{
    AwariBoard b;
    b.ResetBoard();
    EXPECT_EQ(b.beads(), (Pots{3, 3, 3, 3, 3, 3, 0, 3, 3, 3, 3, 3, 3, 0}));
    EXPECT_EQ(std::accumulate(b.beads().begin(), b.beads().end(), 0), 36);

    // 99 is the largest start count and puts 12 * 99 = 1188 beads on the board.
    b.setStartBeadCount(99);
    b.ResetBoard();
    EXPECT_EQ(b.beads()[0], 99);
    EXPECT_EQ(b.beads()[12], 99);
    EXPECT_EQ(b.beads()[6], 0);
    EXPECT_EQ(b.beads()[13], 0);
}

// One sowing and its full result. bank is the mover's own bank, which decides both where a capture
// goes and whether an extra move is earned; lastPot is where the final bead lands, even if a
// capture then empties that pot.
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

// A capture needs the last bead to land in an empty pot that faces a filled one. That bead is
// banked with the facing beads, but the line counts only the facing ones. In the fourteen-bead
// row, pot 1 is emptied first and also receives the last bead; pot 11 has grown from 2 to 3 by
// then, so bank 6 gets 1 in passing, 3 taken and the last bead, making 5.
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
        EXPECT_EQ(b.beads(), c.after) << c.name;
        EXPECT_EQ(b.lastPot(), c.lastPot) << c.name;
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
        EXPECT_EQ(std::accumulate(b.beads().begin(), b.beads().end(), 0),
                  std::accumulate(c.before.begin(), c.before.end(), 0))
            << c.name;
    }
}

// The line must quote the count before the pot is emptied. Counts are padded to three places, and
// a wider one such as 1188 is written whole.
TEST(AwariBoard, MoveLineIsTakenBeforeSowing)
{
    AwariBoard b = boardWith({0, 0, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(b.SowPot(2, 6).moveLine, "Move   4 from C");
    AwariBoard big = boardWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 123, 0});
    EXPECT_EQ(big.MoveLine(12), "Move 123 from A");
    Pots pots = big.beads();
    pots[12] = 1188;
    big.setPosition(pots);
    EXPECT_EQ(big.MoveLine(12), "Move 1188 from A");
}

// Liveness looks at the rows alone, so beads in the banks do not keep a game going. In the last
// position the 2 beads of pot 4 go to pot 5 and the bank, and the one in pot 5 keeps the human's
// row live.
TEST(AwariBoard, GameEndsWhenEitherRowIsEmpty)
{
    // The human's last bead falls into bank 6 but empties the human's row.
    AwariBoard b = boardWith({0, 0, 0, 0, 0, 1, 10, 2, 0, 0, 0, 0, 0, 9});
    ASSERT_TRUE(b.bothSidesLive());
    b.SowPot(5, 6);
    EXPECT_EQ(b.lastPot(), 6);
    EXPECT_FALSE(b.bothSidesLive());

    AwariBoard c = boardWith({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0});
    c.SowPot(12, 13);
    EXPECT_FALSE(c.bothSidesLive());

    AwariBoard live = boardWith({0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0});
    live.SowPot(4, 6);
    EXPECT_TRUE(live.bothSidesLive());
}

// The margin is bank 6 less bank 13: 20 - 12 = 8, with the 4 beads in pot 2 ignored. It is
// negative when the computer leads.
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
    EXPECT_EQ(b.beads(), (Pots{8, 9, 10, 11, 12, 13, 14, 1, 2, 3, 4, 5, 6, 7}));
    b.SwapSides();
    EXPECT_EQ(b.beads(), start);
}

// Facing pots share a letter, so pot 12 is A like pot 0. After a swap, pot 12 holds what was in
// pot 5 and must be called F.
TEST(AwariBoard, PotLettersNameColumnsAndMirrorWhenSwapped)
{
    AwariBoard b, swappedBoard;
    swappedBoard.SwapSides();
    ASSERT_TRUE(swappedBoard.sidesSwapped());
    const char* plain[14] = {"A", "B", "C", "D", "E", "F", nullptr, "F", "E", "D", "C", "B", "A", nullptr};
    const char* swapped[14] = {"F", "E", "D", "C", "B", "A", nullptr, "A", "B", "C", "D", "E", "F", nullptr};
    for (int pot = 0; pot < 14; ++pot) {
        if (!plain[pot])
            continue;
        EXPECT_EQ(b.PotLetter(pot), plain[pot]) << pot;
        EXPECT_EQ(swappedBoard.PotLetter(pot), swapped[pot]) << pot;
    }
    // A pot of the swapped board is named by the human column it holds.
    for (int pot = 7; pot <= 12; ++pot)
        EXPECT_EQ(swappedBoard.PotLetter(pot), b.PotLetter(pot - 7)) << pot;
    swappedBoard.SwapSides();
    EXPECT_FALSE(swappedBoard.sidesSwapped()) << "a second swap turns the mark back";
    for (int pot = 0; pot <= 5; ++pot)
        EXPECT_EQ(swappedBoard.PotLetter(pot), plain[pot]) << pot;
}

// What the human may play is read from the board value alone.
TEST(AwariBoard, HumanMayPlayOnlyOwnPotsThatHoldBeads)
{
    AwariBoard b;
    b.setPosition({0, 2, 0, 0, 0, 7, 4, 3, 3, 3, 3, 3, 3, 4});
    struct Case {
        int pot;
        bool may;
    };
    // -1 and 14 lie just outside the board and must be refused, not used as an index.
    constexpr Case kCases[] = {{1, true}, {5, true}, {0, false}, {2, false}, {6, false},
                               {7, false}, {12, false}, {13, false}, {-1, false}, {14, false}};
    for (const auto& c : kCases)
        EXPECT_EQ(b.humanMayPlay(c.pot), c.may) << "pot " << c.pot;

    // A swapped board (a forced turn or a hint in progress) takes no human move.
    b.SwapSides();
    for (int pot = 0; pot <= 5; ++pot)
        EXPECT_FALSE(b.humanMayPlay(pot)) << "pot " << pot;
}

TEST(AwariBoard, StartBeadsAreHeldToTheSlidersRange)
{
    const struct {
        int asked, kept;
    } kCases[] = {{2, 2}, {3, 3}, {99, 99}, {1, 2}, {0, 2}, {-5, 2}, {100, 99}, {5000, 99}};
    for (const auto& c : kCases) {
        AwariBoard b;
        b.setStartBeadCount(c.asked);
        EXPECT_EQ(b.startBeadCount(), c.kept) << c.asked;
        b.ResetBoard();
        EXPECT_EQ(b.beads()[7], c.kept) << c.asked;
        EXPECT_EQ(b.beads()[awari::kHumanBank], 0) << c.asked;
    }
}

// NewGame must clear the swap mark and the liveness as well as the beads; the first sowing then
// works out liveness again.
TEST(AwariBoard, ASowingRecordsItsSideAndStopAndANewGameClearsTheMarks)
{
    AwariBoard b = boardWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0});
    b.SowPot(11, awari::kComputerBank);
    EXPECT_EQ(b.moverBank(), awari::kComputerBank);
    EXPECT_EQ(b.currentPot(), 0) << "11 + 3 wraps round to the human's pot A";
    EXPECT_EQ(b.lastPot(), 0);

    b.NewGame();
    EXPECT_EQ(b.beads(), (Pots{3, 3, 3, 3, 3, 3, 0, 3, 3, 3, 3, 3, 3, 0}));
    EXPECT_FALSE(b.bothSidesLive()) << "no side counts live before the first move";
    b.SwapSides();
    ASSERT_TRUE(b.sidesSwapped());
    b.NewGame();
    EXPECT_FALSE(b.sidesSwapped());
    b.SowPot(2, awari::kHumanBank);
    EXPECT_EQ(b.moverBank(), awari::kHumanBank);
    EXPECT_TRUE(b.bothSidesLive());
}
