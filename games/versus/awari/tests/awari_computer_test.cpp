/*
 * Tests the computer's play at three levels: the estimate of what the human could gain next, the
 * choice of a pot, and a whole turn with its log lines. The computer plays from pots 7 to 12, so a
 * turn made for the human needs the sides swapped before it and swapped back after it. A recorder
 * takes the place of the window: it stores the lines and hinted pots that a turn reports and can
 * ask the turn to stop.
 */
#include "games/versus/awari/AwariComputer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace awari;

namespace {

using Pots = std::array<std::int16_t, 14>;
using Lines = std::vector<std::pair<int, std::string>>;

AwariBoard boardWith(const Pots& pots)
{
    AwariBoard b;
    b.setPosition(pots); // live when each row holds beads
    return b;
}

// The hooks hold a pointer to this object, so it must outlive the turn they are passed to. The
// stop answer depends on the lines already stored: a limit of 1 lets one line through and then
// stops the turn.
struct Recorder {
    Lines lines;
    std::vector<int> hinted;
    std::size_t stopAfter = 0; // lines after which the turn is stopped; 0: never
    TurnHooks hooks()
    {
        return {[this](int kind, const std::string& line) { lines.emplace_back(kind, line); },
                [this](int pot) { hinted.push_back(pot); },
                [this] { return stopAfter != 0 && lines.size() >= stopAfter; }};
    }
};

} // namespace

// The estimate is the largest gain open to a single human pot. With 12 beads in pot 4 the last one
// lands at 16 - 14 = 2, which is empty and faces pot 10: its 5 beads plus 1 for the lap give 6.
// With 22 in pot 5 the end is 27 - 14 = 13, a bank, so only the lap bead counts.
TEST(AwariComputer, ThreatEstimateTable)
{
    struct Case {
        const char* name;
        Pots pots;
        int threat;
    };
    const Case cases[] = {
        {"last bead into an empty pot takes the facing pot", {0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}, 4},
        {"a lap adds one for the bead dropped in the bank", {0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 5, 0, 0, 0}, 6},
        {"ending in the own bank threatens nothing", {0, 5, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0}, 0},
        {"a lap onto a full pot gains only the lap bead", {2, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
        {"a lap ending in a bank gains the lap bead", {0, 0, 0, 0, 0, 22, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
        {"the largest gain counts", {0, 5, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThreatEstimate(boardWith(c.pots)), c.threat) << c.name;
}

// Ties go to the higher index. In the third case pot 12 would bank one bead, but the human's pot 0
// could then reach the empty pot 1 and take the 4 beads facing it in pot 11. Playing pot 11 banks
// a bead in passing and moves those 4 out of reach. The result is -1 when there is no pot to play.
TEST(AwariComputer, ChoiceTable)
{
    struct Case {
        const char* name;
        Pots pots;
        int chosen;
    };
    const Case cases[] = {
        {"equal scores go to pot 12", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 1, 0}, 12},
        {"equal scores without pot 12 go to the highest pot", {0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0}, 11},
        {"a bank bead that leaves a capture loses to a safe move", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1, 0}, 11},
        {"a capture beats a bank bead", {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 5, 0}, 11},
        {"start position", {3, 3, 3, 3, 3, 3, 0, 3, 3, 3, 3, 3, 3, 0}, 12},
        {"empty row", {3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseComputerPot(boardWith(c.pots)), c.chosen) << c.name;
}

// A large lead for the human must not leave the computer without a choice. The range is asserted
// first because the result is then used as an index, where -1 would be out of bounds.
TEST(AwariComputer, FarBehindStillPlaysItsBestNonEmptyPot)
{
    AwariBoard b;
    b.setStartBeadCount(99);
    b.ResetBoard();
    Pots pots = b.beads();
    pots[6] = 900;
    pots[8] = 0;
    b.setPosition(pots);
    const int chosen = ChooseComputerPot(b);
    ASSERT_GE(chosen, 7);
    ASSERT_LE(chosen, 12);
    EXPECT_NE(b.beads()[chosen], 0);
}

// Pot 12 banks its bead and earns another move, then pot 10 puts its bead into pot 11. That pot
// was empty, but so is pot 1 facing it, so nothing is captured.
TEST(AwariComputer, ExtraMoveTurnLogsEachMoveAndTheExtraLine)
{
    AwariBoard b = boardWith({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0});
    Recorder r;
    PlayComputerTurn(b, TurnMode::Normal, r.hooks());
    EXPECT_EQ(r.lines, (Lines{{2, "Move   1 from A"}, {2, kExtraMoveLine}, {2, "Move   1 from C"}}));
    EXPECT_EQ(b.beads(), (Pots{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1}));
    EXPECT_TRUE(b.bothSidesLive());
    EXPECT_TRUE(r.hinted.empty());
}

// The extra move is still logged although the row is now empty; the turn then ends without a
// second move line.
TEST(AwariComputer, LastBeadIntoBankWithEmptyRowEndsTheTurn)
{
    AwariBoard b = boardWith({0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 0, 0, 1, 3});
    Recorder r;
    PlayComputerTurn(b, TurnMode::Normal, r.hooks());
    EXPECT_EQ(r.lines, (Lines{{2, "Move   1 from A"}, {2, kExtraMoveLine}}));
    EXPECT_FALSE(b.bothSidesLive());
    EXPECT_EQ(b.beads()[13], 4);
}

TEST(AwariComputer, CaptureOnTheHumanRowIsLogged)
{
    AwariBoard b = boardWith({0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 5, 0});
    Recorder r;
    PlayComputerTurn(b, TurnMode::Normal, r.hooks());
    EXPECT_EQ(r.lines, (Lines{{2, "Move   3 from B"}, {2, "Last pot A is empty: 6 taken"}}));
    EXPECT_EQ(b.beads()[13], 8);
}

// Kind 1 marks the line as the human's, although the computer picked the pot.
TEST(AwariComputer, ForcedMovePlaysTheHumansSideAsAHumanLine)
{
    AwariBoard b;
    b.ResetBoard();
    b.setPosition(b.beads()); // both sides live
    b.SwapSides();
    Recorder r;
    PlayComputerTurn(b, TurnMode::Forced, r.hooks());
    b.SwapSides();
    EXPECT_FALSE(b.sidesSwapped());
    // Swapped pot 12 holds the human's pot 5 (column F).
    EXPECT_EQ(r.lines, (Lines{{1, "Move   3 from F - computer played"}}));
    EXPECT_EQ(b.beads(), (Pots{3, 3, 3, 3, 3, 0, 1, 4, 4, 3, 3, 3, 3, 0}));
}

// A hint's lines have kind -1, and the hint hook receives the pots in the order played, one for
// each move of the turn.
TEST(AwariComputer, HintPrefixesEveryLineAndReportsEachMove)
{
    AwariBoard b = boardWith({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0});
    Recorder r;
    PlayComputerTurn(b, TurnMode::Hint, r.hooks());
    EXPECT_EQ(r.lines, (Lines{{-1, "HINT: Move   1 from A"},
                              {-1, std::string("HINT: ") + kExtraMoveLine},
                              {-1, "HINT: Move   1 from C"}}));
    EXPECT_EQ(r.hinted, (std::vector<int>{12, 10}));
}

TEST(AwariComputer, EmptyRowPlaysNothing)
{
    AwariBoard b = boardWith({3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    const auto before = b.beads();
    Recorder r;
    PlayComputerTurn(b, TurnMode::Normal, r.hooks());
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(b.beads(), before);
}

// A stop (the window closed while a line waited) ends the turn at that line:
// a move whose line was stopped is not sown, and nothing after it is played.
TEST(AwariComputer, StoppedTurnEndsAtTheLineItWasStoppedOn)
{
    struct Case {
        const char* name;
        Pots pots;
        // Counts lines, not moves. A move that earns another reports two lines, so a limit of 2
        // stops the turn after pot 12 is sown and before pot 10 is chosen.
        std::size_t stopAfter;
        Lines lines;
        Pots after;
    };
    const Case cases[] = {
        {"at the first move line nothing is sown", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0}, 1,
         {{2, "Move   1 from A"}}, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0}},
        {"at the extra-move line the second move is not chosen", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0}, 2,
         {{2, "Move   1 from A"}, {2, kExtraMoveLine}}, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1}},
        {"at the capture line the sowing stands", {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 5, 0}, 2,
         {{2, "Move   3 from B"}, {2, "Last pot A is empty: 6 taken"}}, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8}},
    };
    for (const auto& c : cases) {
        AwariBoard b = boardWith(c.pots);
        Recorder r;
        r.stopAfter = c.stopAfter;
        EXPECT_FALSE(PlayComputerTurn(b, TurnMode::Normal, r.hooks())) << c.name;
        EXPECT_EQ(r.lines, c.lines) << c.name;
        EXPECT_EQ(b.beads(), c.after) << c.name;
    }

    AwariBoard b = boardWith({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0});
    Recorder r;
    EXPECT_TRUE(PlayComputerTurn(b, TurnMode::Normal, r.hooks())) << "a turn nobody stops runs to its end";
    EXPECT_EQ(r.lines.size(), 3u);
}
