#include "games/versus/tiplo/LGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace tiplo;

namespace {

std::vector<int> allCells()
{
    std::vector<int> cells;
    for (int c = 1; c <= 16; ++c)
        cells.push_back(c);
    return cells;
}

std::array<int, 4> sortedCells(Placement p)
{
    std::sort(p.begin(), p.end());
    return p;
}

// Every L on the board found from geometry: a bar of three in a row or column
// with a foot beside one end, in any of the eight orientations.
std::set<std::array<int, 4>> geometricLs()
{
    std::set<std::array<int, 4>> out;
    const int shapes[8][4][2] = {
        {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, {{0, 0}, {1, 0}, {2, 0}, {2, -1}},
        {{0, 0}, {1, 0}, {2, 0}, {0, 1}}, {{0, 0}, {1, 0}, {2, 0}, {0, -1}},
        {{0, 0}, {0, 1}, {0, 2}, {1, 2}}, {{0, 0}, {0, 1}, {0, 2}, {-1, 2}},
        {{0, 0}, {0, 1}, {0, 2}, {1, 0}}, {{0, 0}, {0, 1}, {0, 2}, {-1, 0}},
    };
    for (const auto& shape : shapes)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                std::array<int, 4> cells{};
                bool inside = true;
                for (int i = 0; i < 4; ++i) {
                    const int rr = r + shape[i][0], cc = c + shape[i][1];
                    inside = inside && rr >= 0 && rr < 4 && cc >= 0 && cc < 4;
                    cells[static_cast<size_t>(i)] = rr * 4 + cc + 1;
                }
                if (inside) {
                    std::sort(cells.begin(), cells.end());
                    out.insert(cells);
                }
            }
    return out;
}

} // namespace

TEST(LPlacements, FreeBoardGivesThe48GeometricLsInOrder)
{
    const auto all = EnumeratePlacements(allCells());
    ASSERT_EQ(all.size(), 48u);
    EXPECT_EQ(all[0], (Placement{1, 5, 9, 2}));
    EXPECT_EQ(all[1], (Placement{1, 5, 9, 10}));
    EXPECT_EQ(all[2], (Placement{2, 6, 10, 1}));
    EXPECT_EQ(all[3], (Placement{2, 6, 10, 3}));

    std::set<std::array<int, 4>> found;
    for (const auto& p : all)
        found.insert(sortedCells(p));
    EXPECT_EQ(found, geometricLs());

    // Vertical bars first, then by bar start, then by foot.
    for (size_t i = 1; i < all.size(); ++i) {
        const bool prevVertical = all[i - 1][1] - all[i - 1][0] == 4;
        const bool vertical = all[i][1] - all[i][0] == 4;
        if (prevVertical == vertical) {
            EXPECT_TRUE(all[i - 1][0] < all[i][0] || (all[i - 1][0] == all[i][0] && all[i - 1][3] < all[i][3])) << i;
        } else {
            EXPECT_TRUE(prevVertical && !vertical) << i;
        }
        EXPECT_LT(all[i][0], all[i][1]);
        EXPECT_LT(all[i][1], all[i][2]);
    }
}

TEST(LPlacements, NothingWrapsRoundTheRightEdge)
{
    for (const auto& p : EnumeratePlacements(allCells())) {
        EXPECT_FALSE(p[0] == 3 && p[1] == 4 && p[2] == 5);
        EXPECT_FALSE((p == Placement{1, 5, 9, 8}));
        EXPECT_FALSE((p == Placement{5, 9, 13, 4}));
    }
}

TEST(LPlacements, ReferenceIsLeftOutAndShortListsGiveNothing)
{
    const Placement ref = {1, 5, 9, 2};
    const auto all = EnumeratePlacements(allCells(), &ref);
    EXPECT_EQ(all.size(), 47u);
    EXPECT_EQ(std::count(all.begin(), all.end(), ref), 0);
    EXPECT_TRUE(EnumeratePlacements({}).empty());
    EXPECT_TRUE(EnumeratePlacements({1, 5}).empty());
    // Exactly the reference's four cells: no move at all.
    EXPECT_TRUE(EnumeratePlacements({1, 2, 5, 9}, &ref).empty());
}

TEST(LPlacements, PlacementOfFindsTheCanonicalOrderOrRefusesNonLs)
{
    Placement p{};
    ASSERT_TRUE(PlacementOf({14, 15, 7, 11}, p));
    EXPECT_EQ(p, (Placement{7, 11, 15, 14}));
    EXPECT_FALSE(PlacementOf({2, 3, 5, 6}, p));   // S shape
    EXPECT_FALSE(PlacementOf({1, 2, 3, 4}, p));   // a bar of four
    EXPECT_FALSE(PlacementOf({4, 8, 12, 13}, p)); // wraps round the edge
}

TEST(LStart, EachSideHasTheFiveListedMoves)
{
    LGame game;
    game.ResetToStart();
    const std::vector<Placement> computer = {
        {2, 6, 10, 9}, {4, 8, 12, 3}, {5, 9, 13, 6}, {2, 3, 4, 6}, {2, 3, 4, 8}};
    const std::vector<Placement> player = {
        {4, 8, 12, 11}, {5, 9, 13, 14}, {7, 11, 15, 8}, {13, 14, 15, 9}, {13, 14, 15, 11}};
    EXPECT_EQ(game.LegalPlacements(kComputer), computer);
    EXPECT_EQ(game.LegalPlacements(kPlayer), player);
    EXPECT_EQ(game.playerLegal(), player);

    const char* rows = "3220" "0210" "0210" "0113";
    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(game.code(c), rows[c - 1] - '0') << c;
    EXPECT_EQ(game.display(1), 'B');
    EXPECT_EQ(game.display(2), 'C');
    EXPECT_EQ(game.display(7), 'U');
    EXPECT_EQ(game.display(4), ' ');
}

// Lays the player's L out on the given cells, as the drags would.
static void layOut(LGame& game, std::initializer_list<int> cells)
{
    for (int c = 1; c <= 16; ++c)
        if (game.display(c) == 'U')
            game.setDisplay(c, ' ');
    for (int c : cells)
        game.setDisplay(c, 'U');
}

TEST(LCheck, AcceptsOnlyALegalNewL)
{
    struct Case {
        const char* name;
        std::initializer_list<int> cells;
        bool accepted;
    };
    const Case cases[] = {
        {"foot moved from 14 to 8", {7, 11, 15, 8}, true},
        {"bar along the bottom", {13, 14, 15, 9}, true},
        {"where it stood", {7, 11, 15, 14}, false},
        {"S shape", {8, 12, 11, 15}, false},
        {"square", {7, 8, 11, 12}, false},
        {"an L over a box", {12, 16, 15, 14}, false},
    };
    for (const Case& c : cases) {
        LGame game;
        game.ResetToStart();
        layOut(game, c.cells);
        const int boxes = game.countShowing('B');
        EXPECT_EQ(game.CheckPlayerL(), c.accepted) << c.name;
        EXPECT_EQ(game.lPlaced(), c.accepted) << c.name;
        EXPECT_EQ(game.countShowing('B'), c.accepted ? 0 : boxes) << c.name;
        EXPECT_EQ(game.countShowing('U'), 4) << c.name;
    }
}

TEST(LComputer, OpensWithTheOnlyTwoCentreL)
{
    for (std::uint32_t seed : {0x50000u, 1u, 0xABCDEFu, 0x123456u}) {
        platform::Random random(seed);
        LGame game;
        EXPECT_EQ(game.ComputeLMove(LMoveCall::ComStart, random), LOutcome::Playing);
        EXPECT_EQ(game.computerL(), (Placement{2, 6, 10, 9})) << seed;
        for (int c : {2, 6, 10, 9})
            EXPECT_EQ(game.display(c), 'C');
        EXPECT_EQ(game.countShowing('C'), 4);
        EXPECT_EQ(game.countShowing('B'), 2);
        EXPECT_EQ(game.countShowing('U'), 4);
        // The player's L covers 7 and 11, so the boxes go on the free centre
        // cells in list order; 6 and 10 are the computer's, 7 and 11 the
        // player's: none is free, so both follow the blocking rule.
        for (int b : game.boxes()) {
            EXPECT_EQ(game.code(b), kBox);
            EXPECT_EQ(game.display(b), 'B');
        }
        EXPECT_NE(game.boxes()[0], game.boxes()[1]);
    }
}

TEST(LComputer, BoxesTakeFreeCentreCellsInListOrderWhenThePlayerHoldsTheCentre)
{
    LGame game;
    game.setPosition({2, 6, 10, 1}, {7, 11, 15, 8}, {12, 14});
    layOut(game, {3, 7, 11, 4});
    ASSERT_TRUE(game.CheckPlayerL());
    game.setDisplay(9, 'B');
    game.setDisplay(14, 'B');
    platform::Random random(10296664);
    ASSERT_EQ(game.ComputeLMove(LMoveCall::UserPlaced, random), LOutcome::Playing);
    EXPECT_EQ(game.computerL(), (Placement{8, 12, 16, 15}));
    // 7 and 11 are the player's: 6 and then 10 are the free centre cells.
    EXPECT_EQ(game.boxes(), (std::array<int, 2>{6, 10}));
    EXPECT_EQ(game.display(6), 'B');
    EXPECT_EQ(game.display(10), 'B');
}

// How many of the player's possible new Ls cover each cell, from geometry,
// with the cells in `lifted` taken as empty.
static std::array<int, 17> spoilCounts(const LGame& game, std::initializer_list<int> lifted)
{
    auto isFree = [&](int c) {
        return game.code(c) == kEmpty || game.code(c) == kPlayer ||
               std::find(lifted.begin(), lifted.end(), c) != lifted.end();
    };
    std::array<int, 17> counts{};
    for (const auto& cells : geometricLs()) {
        bool fits = cells != sortedCells(game.playerL());
        for (int c : cells)
            fits = fits && isFree(c);
        if (fits)
            for (int c : cells)
                ++counts[c];
    }
    for (int c : game.playerL())
        counts[c] = 0;
    return counts;
}

TEST(LComputer, BoxesBlockTheMostPlayerMovesWhenTheCentreIsFull)
{
    // The player covers 11, the computer answers 6, 10, 14 foot 7 (the only
    // L over three centre cells): no centre cell is free for the boxes.
    LGame game;
    game.ResetToStart();
    layOut(game, {4, 8, 12, 11});
    ASSERT_TRUE(game.CheckPlayerL());
    game.setDisplay(13, 'B');
    game.setDisplay(16, 'B');
    platform::Random random;
    ASSERT_EQ(game.ComputeLMove(LMoveCall::UserPlaced, random), LOutcome::Playing);
    ASSERT_EQ(game.computerL(), (Placement{6, 10, 14, 7}));

    const int box1 = game.boxes()[0], box2 = game.boxes()[1];
    EXPECT_NE(box1, box2);
    const auto first = spoilCounts(game, {box1, box2}); // as box 1 saw the board
    const auto second = spoilCounts(game, {box2});      // box 1 already placed
    EXPECT_GT(first[box1], 0);
    for (int c = 1; c <= 16; ++c) {
        if (game.code(c) == kEmpty || c == box2) {
            EXPECT_LE(first[c], first[box1]) << c;
        }
        if (game.code(c) == kEmpty) {
            EXPECT_LE(second[c], second[box2]) << c;
        }
    }
}

TEST(LComputer, OneFreeCentreCellTakesBoxOneAndBoxTwoBlocks)
{
    // The player covers 11 and leaves 7 free; whatever two-centre L the
    // computer takes covers 6 and 10, so only 7 is left for box 1 and box 2
    // must follow the blocking rule.
    for (std::uint32_t seed : {1u, 744795u, 15654302u, 0xABCDEFu}) {
        LGame game;
        game.ResetToStart();
        layOut(game, {13, 14, 15, 11});
        ASSERT_TRUE(game.CheckPlayerL());
        game.setDisplay(1, 'B');
        game.setDisplay(7, 'B');
        platform::Random random(seed);
        // The boxes are placed even when they leave the player no move.
        ASSERT_NE(game.ComputeLMove(LMoveCall::UserPlaced, random), LOutcome::PlayerWon) << seed;
        for (int c : {6, 10})
            ASSERT_EQ(game.code(c), kComputer) << seed;
        EXPECT_EQ(game.boxes()[0], 7) << seed;
        const int box2 = game.boxes()[1];
        EXPECT_NE(box2, 7) << seed;
        EXPECT_EQ(game.code(box2), kBox) << seed;
        const auto counts = spoilCounts(game, {box2});
        EXPECT_GT(counts[box2], 0) << seed;
        for (int c = 1; c <= 16; ++c)
            if (game.code(c) == kEmpty) {
                EXPECT_LE(counts[c], counts[box2]) << seed << " cell " << c;
            }
    }
}

// True when no L other than `own` fits on the cells free for that side.
static bool stuckByGeometry(const LGame& game, Code side, const Placement& own)
{
    for (const auto& cells : geometricLs()) {
        bool fits = true;
        for (int c : cells)
            fits = fits && (game.code(c) == kEmpty || game.code(c) == side);
        if (fits && cells != sortedCells(own))
            return false;
    }
    return true;
}

TEST(LComputer, NoMoveLeftForTheComputerEndsBeforeItTouchesTheBoard)
{
    LGame game;
    game.setPosition({1, 5, 9, 2}, {7, 11, 15, 14}, {4, 16});
    // The player's laid-out move: L 3, 7, 11 foot 10; boxes on 12 and 13.
    layOut(game, {3, 7, 11, 10});
    ASSERT_TRUE(game.CheckPlayerL());
    game.setDisplay(12, 'B');
    game.setDisplay(13, 'B');
    std::array<char, 17> before{};
    for (int c = 1; c <= 16; ++c)
        before[c] = game.display(c);
    platform::Random random;
    EXPECT_EQ(game.ComputeLMove(LMoveCall::UserPlaced, random), LOutcome::PlayerWon);
    EXPECT_TRUE(stuckByGeometry(game, kComputer, {1, 5, 9, 2}));
    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(game.display(c), before[c]) << c;
    EXPECT_EQ(game.computerL(), (Placement{1, 5, 9, 2}));
    EXPECT_EQ(random.state(), platform::Random().state()); // no draw was made
}

TEST(LComputer, TheComputerWinsWhenThePlayerIsLeftWithoutAMove)
{
    LGame game;
    game.setPosition({6, 7, 8, 10}, {13, 14, 15, 11}, {9, 16});
    layOut(game, {1, 2, 3, 5});
    ASSERT_TRUE(game.CheckPlayerL());
    game.setDisplay(15, 'B');
    game.setDisplay(11, 'B');
    platform::Random random(5604622);
    EXPECT_EQ(game.ComputeLMove(LMoveCall::UserPlaced, random), LOutcome::ComputerWon);
    EXPECT_TRUE(stuckByGeometry(game, kPlayer, game.playerL()));
    EXPECT_TRUE(game.playerLegal().empty());
    // The board shows the final position.
    for (int c : game.computerL())
        EXPECT_EQ(game.display(c), 'C');
    for (int c : game.boxes())
        EXPECT_EQ(game.display(c), 'B');
    EXPECT_EQ(game.countShowing('U'), 4);
}

// Random games through the engine: every position stays consistent, boxes
// never land on an L or on each other, and the player's list stays short.
TEST(LComputer, RandomGamesKeepThePositionConsistent)
{
    platform::Random random(0x2468AC);
    platform::Random player(0x13579B);
    int playerWins = 0, computerWins = 0;
    for (int gameNo = 0; gameNo < 200; ++gameNo) {
        LGame game;
        LOutcome outcome = game.ComputeLMove(gameNo % 2 ? LMoveCall::ComStart : LMoveCall::YouStart, random);
        for (int turn = 0; turn < 60 && outcome == LOutcome::Playing; ++turn) {
            ASSERT_FALSE(game.playerLegal().empty());
            ASSERT_LE(game.playerLegal().size(), 17u);
            EXPECT_EQ(game.playerLegal(), game.LegalPlacements(kPlayer));
            // Choose an L and two empty cells for the boxes.
            const auto& options = game.playerLegal();
            const Placement next = options[static_cast<size_t>(player.below(static_cast<int>(options.size())))];
            for (int c = 1; c <= 16; ++c)
                if (game.display(c) == 'U' || game.display(c) == 'B')
                    game.setDisplay(c, ' ');
            for (int c : next)
                game.setDisplay(c, 'U');
            std::vector<int> empty;
            for (int c = 1; c <= 16; ++c)
                if (game.display(c) == ' ')
                    empty.push_back(c);
            ASSERT_GE(empty.size(), 2u);
            const size_t a = static_cast<size_t>(player.below(static_cast<int>(empty.size())));
            size_t b = static_cast<size_t>(player.below(static_cast<int>(empty.size()) - 1));
            if (b >= a)
                ++b;
            game.setDisplay(empty[a], 'B');
            game.setDisplay(empty[b], 'B');
            outcome = game.ComputeLMove(LMoveCall::UserPlaced, random);
            if (outcome == LOutcome::PlayerWon)
                break;
            // Consistency of code board and display.
            int counts[4] = {};
            for (int c = 1; c <= 16; ++c) {
                ++counts[game.code(c)];
                const char expect[] = {' ', 'U', 'C', 'B'};
                EXPECT_EQ(game.display(c), expect[game.code(c)]) << c;
            }
            EXPECT_EQ(counts[kPlayer], 4);
            EXPECT_EQ(counts[kComputer], 4);
            EXPECT_EQ(counts[kBox], 2);
            EXPECT_EQ(counts[kEmpty], 6);
            Placement check{};
            EXPECT_TRUE(PlacementOf(game.computerL(), check));
            EXPECT_EQ(check, game.computerL());
        }
        playerWins += outcome == LOutcome::PlayerWon;
        computerWins += outcome == LOutcome::ComputerWon;
    }
    EXPECT_GT(playerWins + computerWins, 0);
}

TEST(LDrops, FollowTheTurnRules)
{
    LGame game;
    game.ResetToStart();
    // Before the L is placed: the spare box checks the L, which has not moved.
    EXPECT_EQ(game.drop(kSpareBox, 4), DropEffect::Refused);
    EXPECT_EQ(game.countShowing('B'), 2);
    EXPECT_EQ(game.display(4), ' ');
    // Drops that only restore the source.
    EXPECT_EQ(game.drop(14, 0), DropEffect::Restore);   // off the board
    EXPECT_EQ(game.drop(14, 14), DropEffect::Restore);  // on itself
    EXPECT_EQ(game.drop(14, 15), DropEffect::Restore);  // on another U
    EXPECT_EQ(game.drop(14, 16), DropEffect::Restore);  // U onto a box
    EXPECT_EQ(game.drop(14, 2), DropEffect::Restore);   // U onto the computer
    EXPECT_EQ(game.drop(kSpareBox, 2), DropEffect::Restore);
    // Move the foot 14 -> 8, cell by cell.
    EXPECT_EQ(game.drop(14, 8), DropEffect::Moved);
    EXPECT_EQ(game.display(14), ' ');
    EXPECT_EQ(game.display(8), 'U');
    // A board box dragged before the L is placed counts as the spare box.
    EXPECT_EQ(game.drop(1, 4), DropEffect::BoxDropped);
    EXPECT_TRUE(game.lPlaced());
    EXPECT_EQ(game.display(1), ' ');
    EXPECT_EQ(game.display(16), ' ');
    EXPECT_EQ(game.display(4), 'B');
    EXPECT_EQ(game.boxesDropped(), 1);
    // The L cannot move once placed.
    EXPECT_EQ(game.drop(8, 12), DropEffect::Nothing);
    // A box on a box stays where it was.
    EXPECT_EQ(game.drop(kSpareBox, 4), DropEffect::Nothing);
    EXPECT_EQ(game.drop(kSpareBox, 13), DropEffect::BoxDropped);
    EXPECT_EQ(game.boxesDropped(), 2);
    EXPECT_EQ(game.drop(kSpareBox, 16), DropEffect::TooMany);
    EXPECT_EQ(game.display(16), ' ');
    EXPECT_EQ(game.drop(13, 4), DropEffect::Nothing);
    EXPECT_EQ(game.display(13), 'B');
    // Shifting a placed box onto an empty cell.
    EXPECT_EQ(game.drop(13, 16), DropEffect::Moved);
    EXPECT_EQ(game.display(13), ' ');
    EXPECT_EQ(game.display(16), 'B');
    EXPECT_EQ(game.countShowing('B'), 2);
}
