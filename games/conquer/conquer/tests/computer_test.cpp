// The computer player's choices on small maps: attacks, claims, break-ins,
// blitzes, moves, placement shares and card trades.
#include "games/conquer/conquer/tests/engine_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace conquer::test {
namespace {

// Owner and army lists start at area 1, while players are counted from 0: owner 0 is the player
// the log calls Player#1, and -1 is a free area.
TEST(ChooseAttack, SumsTheCodesAndTakesTheFirstBest)
{
    Fixture f;
    f.load(smallMap(), testProfile({"C", "H"}));
    // Player#1 holds 1, 2 and 4; 3 is the last area of region 1 it lacks.
    f.board({0, 0, 1, 0, 1, 1}, {5, 1, 1, 4, 2, 1});
    const auto choice = f.game.computer().chooseAttack(0);
    // 4 -> 3: 99 (last of region) + 20 (bridge from 4) + 25 + 25 + 3 + 1.
    EXPECT_EQ(choice.bestScore, 173);
    EXPECT_EQ(choice.from, 4);
    EXPECT_EQ(choice.to, 3);
    // Area 2 has a single army and gives no candidate, so the four come from areas 1 and 4 alone.
    EXPECT_EQ(choice.candidateCount, 4); // 1->3, 4->3, 4->5, 4->6
    // Nothing weaker next door: no attack.
    f.board({0, 0, 1, 0, 1, 1}, {1, 1, 9, 1, 9, 9});
    // All three own areas, 1, 2 and 4, are down to one army, and -1 is the score that stands for
    // no attack found.
    EXPECT_EQ(f.game.computer().chooseAttack(0).bestScore, -1);
}

TEST(Holdings, CountPlayersAreasArmiesAndRegions)
{
    Fixture f;
    f.load(smallMap(), testProfile({"C", "C", "C"}));
    // Area 2 is free and owner 5 no player; area 5 names a region past the
    // tables, area 6 none.
    f.board({0, -1, 1, 5, 2, 0}, {3, 1, 4, 9, 7, 2});
    // These two are written straight into the state after loading, to put region numbers on the
    // board that the map itself does not have.
    f.s().areaRegion[5] = 150;
    f.s().areaRegion[6] = 0;
    // Territories keeps a reference to the state and no copy, so the counts below see the region
    // numbers just changed.
    const Territories& board = f.game.board();
    const Territories::Holdings h = board.holdings();
    // Player 0 has 3 armies on area 1 and 2 on area 6. Player 2's 7 stand on area 5, whose region
    // number is out of range: they still count in the totals, though no region gets the area. The
    // army on free area 2 and the 9 of owner 5 go to nobody.
    EXPECT_EQ(h.armies, (PerPlayer<int>{5, 4, 7}));
    EXPECT_EQ(h.areas, (PerPlayer<int>{2, 1, 1}));
    struct RegionCase { int player, region, areas; };
    // Region 0 is a slot like the others: area 6 was given region 0, so player 0 has one area
    // there and one, area 1, in region 1.
    const RegionCase cases[] = {
        {0, 0, 1}, {0, 1, 1}, {0, 2, 0}, {1, 1, 1}, {1, 2, 0}, {2, 1, 0}, {2, 2, 0},
    };
    for (const RegionCase& c : cases) {
        EXPECT_EQ(h.regionAreas[static_cast<std::size_t>(c.player)][static_cast<std::size_t>(c.region)], c.areas)
            << c.player << " " << c.region;
        EXPECT_EQ(board.regionAreasOf(c.player)[static_cast<std::size_t>(c.region)], c.areas) << c.player << " " << c.region;
    }
    // The one-pass count and the count for a single player must agree on the whole table, which
    // also covers the region numbers the cases leave out.
    for (int p = 0; p < kPlayers; ++p)
        EXPECT_EQ(board.regionAreasOf(p), h.regionAreas[static_cast<std::size_t>(p)]) << p;
    // An owner number can lie outside the players, as 5 does on this board, so such a number must
    // give an all-zero table and not index past the three players.
    for (int none : {-1, 3, 5})
        EXPECT_EQ(board.regionAreasOf(none), Table<int>{}) << none;
}

TEST(ChooseAttack, TheLimitFollowsThePlayLevel)
{
    Fixture f;
    f.load(smallMap(), testProfile({"C", "C"}));
    f.s().settings.levelLimits = {20, 60};
    // The two limits are the ends of an even scale: level 0 gets 60, level 4 gets 20, and each
    // level between takes off (60 - 20) / 4 = 10, so level 3 gives 30.
    const int expected[] = {60, 50, 40, 30, 20};
    for (int level = 0; level <= 4; ++level) {
        f.s().settings.playerLevel[0] = level;
        EXPECT_EQ(f.game.computer().attackLimit(0), expected[level]);
    }
}

TEST(ChooseClaim, BlocksThenCompletesThenScores)
{
    struct Case {
        std::vector<int> owners;
        int claimed;
    };
    const std::vector<Case> cases = {
        {{0, 0, -1, -1, -1, -1}, 3},  // completes region 1
        {{0, -1, -1, 1, 1, -1}, 6},   // blocks Player#2 from region 2
        {{-1, -1, -1, -1, -1, -1}, 3}, // empty board: the bridged areas score most, the lower wins
    };
    for (const Case& c : cases) {
        Fixture f;
        f.load(smallMap(), testProfile({"C", "C"}));
        f.board(c.owners, {1, 1, 1, 1, 1, 1});
        // The board gives every area one army; free areas are emptied so that the count checked
        // below is only what the claim put there.
        for (int a = 1; a <= 6; ++a)
            if (c.owners[static_cast<std::size_t>(a - 1)] == -1)
                f.s().areaArmies[static_cast<std::size_t>(a)] = 0;
        // The step is called directly, with no turn begun, so the test has to name the player on
        // move itself.
        f.s().playerOnMove = 0;
        f.game.computerClaim(0);
        EXPECT_EQ(f.s().areaOwner[static_cast<std::size_t>(c.claimed)], 0) << c.claimed;
        EXPECT_EQ(f.s().areaArmies[static_cast<std::size_t>(c.claimed)], f.s().settings.initialArmies);
        EXPECT_TRUE(f.view.logged("Initialised army at Area" + std::to_string(c.claimed)));
    }
}

TEST(BreakStep, PlacesOnTheOutsideAreaAndBreaksIn)
{
    Fixture f;
    f.load(smallMap(), testProfile({"C", "H"}));
    f.board({0, 0, 0, 1, 1, 1}, {1, 1, 2, 1, 1, 1});
    f.s().playerOnMove = 0;
    f.s().armiesToAdd[0] = 5;
    // With every roll won by the attacker no army is lost, which makes the counts below exact: 2 +
    // 5 is the 2 on area 3 plus the 5 placed.
    f.game.dice().setSource(attackerWins());
    f.game.computerBreakIn(0);
    EXPECT_TRUE(f.view.logged("attack attack from area Area3 for region Region2"));
    EXPECT_EQ(f.s().armiesToAdd[0], 0);
    EXPECT_EQ(f.s().areaOwner[4], 0);
    // 7 armies after placing; 3 moved in, then all but one; the break keeps 2 behind.
    EXPECT_EQ(f.s().areaArmies[3], 2);
    EXPECT_EQ(f.s().areaArmies[4], 5);
}

TEST(BreakStep, NeedsTheOutsideAreaOfAPair)
{
    Fixture f;
    f.load(smallMap(), testProfile({"C", "H"}));
    // Region 2 is entered from area 3 to area 4. Player#2 holds area 3, so the 5 armies on each of
    // areas 1 and 2 are of no use for a break-in.
    f.board({0, 0, 1, 1, 1, 1}, {5, 5, 1, 1, 1, 1});
    f.s().playerOnMove = 0;
    f.s().armiesToAdd[0] = 5;
    f.game.computerBreakIn(0);
    // The armies are still in hand: the step must find its way in before it places anything.
    EXPECT_EQ(f.s().armiesToAdd[0], 5);
    EXPECT_FALSE(f.view.logged("attack attack"));
}

TEST(BlitzStep, RunsAlongTheChainFromALoneFoothold)
{
    Fixture f;
    f.load(smallMap(), testProfile({"C", "H"}));
    f.board({1, 0, 0, 0, 1, 1}, {1, 1, 1, 3, 1, 1}); // Player#2 keeps area 1: no winner
    f.s().playerOnMove = 0;
    f.s().armiesToAdd[0] = 5;
    f.game.dice().setSource(attackerWins());
    f.game.computerBlitz(0);
    EXPECT_TRUE(f.view.logged("attack from area Area4 for region Region2"));
    EXPECT_EQ(f.s().areaOwner[5], 0);
    EXPECT_EQ(f.s().areaOwner[6], 0);
    EXPECT_EQ(f.s().armiesToAdd[0], 0);
    // The sum is checked and not the split between the areas: 3 armies on area 4 and 5 placed make
    // 8, wherever the advance leaves them.
    int total = 0;
    for (int a : {4, 5, 6})
        total += f.s().areaArmies[static_cast<std::size_t>(a)];
    EXPECT_EQ(total, 8); // no army lost: every roll was won
}

TEST(ComputerMove, BringsInteriorArmiesToTheBorder)
{
    Fixture f;
    f.load(smallMap(), testProfile({"C", "H"}));
    f.board({0, 0, 0, 1, 1, 1}, {5, 2, 1, 3, 3, 3});
    f.s().playerOnMove = 0;
    f.game.computerFortify(0);
    EXPECT_EQ(f.s().movesMade, 1);
    // Area 1 keeps 2 of its 5 armies, and the other 3 join the 1 on area 3.
    EXPECT_EQ(f.s().areaArmies[1], 2);
    EXPECT_EQ(f.s().areaArmies[3], 4);
    EXPECT_TRUE(f.view.logged("moved 3 armies from Area1 to Area3 : total= 4"));
    // Nothing worth moving: no move.
    f.board({0, 0, 0, 1, 1, 1}, {2, 2, 2, 3, 3, 3});
    f.game.computerFortify(0);
    // The count reads 0 and not the 1 left by the first move, so this check speaks for the second
    // call alone.
    EXPECT_EQ(f.s().movesMade, 0);
}

TEST(ComputerPlacement, ASingleCandidateTakesEveryArmy)
{
    Fixture f;
    f.load(smallMap(), testProfile({"C", "H"}));
    // Area 3 is the only own area that borders Player#2, so there is nothing to share out: 1 + 7 =
    // 8.
    f.board({0, 0, 0, 1, 1, 1}, {1, 1, 1, 1, 1, 1});
    f.s().playerOnMove = 0;
    f.s().armiesToAdd[0] = 7;
    f.game.placeComputerArmies(0);
    EXPECT_EQ(f.s().areaArmies[3], 8);
    EXPECT_EQ(f.s().armiesToAdd[0], 0);
    EXPECT_TRUE(f.view.logged("placed 7 army at Area3"));
}

TEST(ComputerPlacement, PlacesExactlyTheArmiesItHas)
{
    // Six own areas each facing an enemy: many equal shares.
    std::vector<Link> links;
    for (int i = 1; i <= 6; ++i)
        links.push_back({i, i + 6});
    // Two chains, 1 to 6 and 7 to 12, join each player's areas into one block, and the links above
    // set every own area against one enemy area.
    for (int i = 1; i < 6; ++i) {
        links.push_back({i, i + 1});
        links.push_back({i + 6, i + 7});
    }
    // The range covers fewer armies than the six candidates, exact multiples of six, and
    // remainders, where rounding the shares could lose an army or place one too many.
    for (int armies = 1; armies <= 30; ++armies) {
        // A new game for each count, so that armies placed in one round do not change the shares
        // of the next.
        Fixture f;
        f.load(makeMap({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, links), testProfile({"C", "H"}));
        f.board({0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
        f.s().playerOnMove = 0;
        f.s().armiesToAdd[0] = armies;
        f.game.placeComputerArmies(0);
        int placed = 0;
        // Each area started with 3 armies; what lies above that was placed.
        for (int a = 1; a <= 6; ++a)
            placed += f.s().areaArmies[static_cast<std::size_t>(a)] - 3;
        EXPECT_EQ(placed, armies);
        EXPECT_EQ(f.s().armiesToAdd[0], 0);
    }
}

// Cards 1..4 guns, 5 and 6 horses, 7..9 soldiers, 10 and 11 wild, on a chain
// of nine areas; Player#1 holds `ownArea` and area 9, Player#2 the rest.
void loadTradeBoard(Fixture& f, int ownArea)
{
    // The last list gives each area's card its kind: 1 gun, 2 horse, 3 soldier. The two wild cards
    // come after the nine areas, as 10 and 11.
    f.load(makeMap({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}},
                   {"1", "1", "1", "1", "2", "2", "3", "3", "3"}),
           testProfile({"C", "H"}));
    std::vector<int> owners(9, 1), armies(9, 1);
    owners[static_cast<std::size_t>(ownArea - 1)] = 0;
    // Card n belongs to area n. No hand in the tests below holds card 9, so owning area 9 does not
    // affect which set is chosen.
    owners[8] = 0;
    f.board(owners, armies);
}

TEST(ComputerTrade, PicksASetByItsRules)
{
    struct Case {
        std::vector<int> hand;     // card numbers in hand order
        int ownArea;               // Player#1 holds this area and area 9
        std::vector<int> kept;     // the hand afterwards
        int bonusArea;             // 0: no bonus
    };
    // Cards 1..4 guns, 5 and 6 horses, 7..9 soldiers, 10 and 11 wild.
    const std::vector<Case> cases = {
        {{1, 2, 5, 6}, 1, {1, 2, 5, 6}, 0}, // gun, gun, horse, horse: no set
        {{1, 2, 3, 4}, 2, {1}, 2},          // four guns, the second of an own area: it and the last two others
        {{1, 5, 7}, 1, {}, 1},              // exactly three, one of each
        {{1, 2, 5}, 1, {1, 2, 5}, 0},       // three without a set
        {{5, 1, 10, 7}, 1, {10}, 1},        // one of each led by the own gun; the wild stays
    };
    for (const Case& c : cases) {
        Fixture f;
        loadTradeBoard(f, c.ownArea);
        f.s().playerOnMove = 0;
        f.s().settings.cardArmies = {0, 4, 6, 8, 10};
        f.s().settings.setValues = {0, 4, 6, 8, 10, 12, 15, 20, 25, 5};
        // The cards go in one by one in the listed order, because the rules choose by position in
        // the hand.
        for (int card : c.hand)
            f.game.cards().addToHand(card, 0);
        f.game.computerTrade(0);
        EXPECT_EQ(f.s().playerCards[0], c.kept) << c.hand.size();
        // A hand that kept its size traded nothing; one that shrank traded exactly one set, as
        // with 4 cards down to 1.
        EXPECT_EQ(f.s().setsTraded, c.kept.size() == c.hand.size() ? 0 : 1);
        if (c.bonusArea > 0) {
            // One army from the board and two as the bonus for an own area named on a traded card.
            EXPECT_EQ(f.s().areaArmies[static_cast<std::size_t>(c.bonusArea)], 3);
        }
        EXPECT_TRUE(f.cardsWhole());
    }
}

TEST(ComputerTrade, ChoosesHandPositionsRuleByRule)
{
    using Picks = std::optional<std::array<int, 3>>;
    struct Case {
        const char* rule;
        std::vector<int> hand; // card numbers in hand order
        int ownArea;           // Player#1 holds this area and area 9
        // Positions and not card numbers: for the hand 7, 1, 5, 6 the picks 4, 2, 1 mean cards 6,
        // 1 and 7. Horse 5 is passed over because area 6, not area 5, is the player's own.
        Picks picks;           // hand positions from 1
    };
    // Cards 1..4 guns, 5 and 6 horses, 7..9 soldiers, 10 and 11 wild.
    const std::vector<Case> cases = {
        {"an own card leads its group of three, then the group's last two", {1, 2, 3, 4}, 2, Picks{{2, 3, 4}}},
        {"the first group of three, a wild card in it", {1, 2, 10, 5}, 7, Picks{{1, 2, 3}}},
        {"one of each led by the own horse", {7, 1, 5, 6}, 6, Picks{{4, 2, 1}}},
        {"the first of each kind", {1, 5, 7, 8}, 3, Picks{{1, 2, 3}}},
        {"no set among four", {1, 2, 5, 6}, 1, std::nullopt},
        {"exactly three making a set", {1, 5, 7}, 1, Picks{{1, 2, 3}}},
        {"exactly three without a set", {1, 2, 5}, 1, std::nullopt},
        {"fewer than three", {10, 11}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        Fixture f;
        loadTradeBoard(f, c.ownArea);
        for (int card : c.hand)
            f.game.cards().addToHand(card, 0);
        // The three picks are compared in order, so the card that leads the set must come first.
        EXPECT_EQ(f.game.computer().setChoice(0), c.picks) << c.rule;
    }
}

// Each decision is a record; asking for it leaves the board, the log and the
// captions as they were.
TEST(ComputerDecisions, AreMovesThatLeaveTheGameAsItWas)
{
    struct Case {
        const char* name;
        std::vector<int> owners, armies;
        int toAdd;
        std::function<void(const ComputerPlayer&)> check;
    };
    // A Redeploy names the source, the target and the armies that stay on the source: {1, 3, 2}
    // with 5 armies on area 1 moves 3 of them.
    const std::vector<Case> cases = {
        {"a move from the interior to the border", {0, 0, 0, 1, 1, 1}, {5, 2, 1, 3, 3, 3}, 0,
         [](const ComputerPlayer& c) { EXPECT_EQ(c.fortify(0), (Redeploy{1, 3, 2})); }},
        {"no move worth making", {0, 0, 0, 1, 1, 1}, {2, 2, 2, 3, 3, 3}, 0,
         [](const ComputerPlayer& c) { EXPECT_EQ(c.fortify(0), std::nullopt); }},
        {"a placement with one candidate", {0, 0, 0, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, 7,
         [](const ComputerPlayer& c) {
             const PlacementPlan plan = c.placement(0);
             EXPECT_FALSE(plan.noFrontier);
             EXPECT_EQ(plan.shares, (std::vector<Placement>{{3, 7}}));
             EXPECT_EQ(plan.best, 3);
         }},
        {"a claim that completes a region", {0, 0, -1, -1, -1, -1}, {1, 1, 0, 0, 0, 0}, 0,
         [](const ComputerPlayer& c) { EXPECT_EQ(c.claim(0), (Claim{3})); }},
        {"one break-in, then none", {0, 0, 0, 1, 1, 1}, {1, 1, 2, 1, 1, 1}, 5,
         [](const ComputerPlayer& c) {
             // A scan hands out one move for each call of next and ends with an empty one. The
             // move names the region, the own area outside it and the area to take.
             auto scan = c.breakIns(0);
             EXPECT_EQ(scan.next(), (BreakInMove{2, 3, 4}));
             EXPECT_EQ(scan.next(), std::nullopt);
         }},
        {"a blitz along the whole chain", {1, 0, 0, 0, 1, 1}, {1, 1, 1, 3, 1, 1}, 5,
         [](const ComputerPlayer& c) {
             auto scan = c.blitzes(0);
             const auto move = scan.next();
             // The move is dereferenced next, so an empty one must stop here. This leaves only the
             // lambda; the checks that the game is unchanged still run.
             ASSERT_TRUE(move);
             EXPECT_EQ(move->region, 2);
             EXPECT_EQ(move->start, 4);
             // The path lists only the areas to take, so the starting area 4 is not in it.
             EXPECT_EQ(move->path, (std::vector<int>{5, 6}));
             EXPECT_TRUE(move->wholeChain);
         }},
        {"attacks go on while the source has armies and the target is not taken", {0, 0, 0, 1, 1, 1},
         {1, 1, 2, 1, 1, 1}, 0,
         [](const ComputerPlayer& c) {
             EXPECT_EQ(c.pressAttack(0, 3, 4), (Attack{3, 4}));
             EXPECT_EQ(c.pressAttack(0, 1, 4), std::nullopt); // one army left
             EXPECT_EQ(c.pressAttack(0, 3, 2), std::nullopt); // already own
             EXPECT_EQ(c.pressAttack(0, 4, 3), std::nullopt); // not the player's source
         }},
        {"a taken area takes the armies forward only from four on", {0, 0, 0, 0, 1, 1}, {1, 1, 2, 2, 1, 1}, 0,
         [](const ComputerPlayer& c) {
             // Four is the total of both areas, 2 + 2 here, and the source keeps 2; areas 1 and 2
             // have only 1 + 1 between them.
             EXPECT_EQ(c.advance(3, 4), (Redeploy{3, 4, 2}));
             EXPECT_EQ(c.advance(1, 2), std::nullopt);
         }},
        {"after a conquest from the interior every army but one goes on", {0, 0, 0, 0, 1, 1}, {1, 6, 1, 3, 1, 1}, 0,
         [](const ComputerPlayer& c) {
             // With area 4 taken, area 3 has only own neighbours while area 4 faces 5 and 6, so
             // area 3 keeps a single army.
             EXPECT_EQ(c.followUp(3, 4, 0), (Redeploy{3, 4, 1}));
             EXPECT_EQ(c.followUp(1, 2, 0), std::nullopt); // nothing faces an enemy
         }},
        {"the interior gathers onto the border", {0, 0, 0, 1, 1, 1}, {4, 3, 1, 3, 3, 3}, 0,
         [](const ComputerPlayer& c) {
             auto scan = c.gatherings(0);
             // The border area comes first, then the areas that send it their armies. Area 3 is
             // the only one on the border, so there is one gathering.
             EXPECT_EQ(scan.next(), (Gathering{3, {2, 1}})); // in the order they are reached from 3
             EXPECT_EQ(scan.next(), std::nullopt);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.load(smallMap(), testProfile({"C", "H"}));
        f.board(c.owners, c.armies);
        f.s().playerOnMove = 0;
        f.s().armiesToAdd[0] = c.toAdd;
        // A copy by value, taken once the board and the armies to add are set, so that any later
        // change to the live state shows up as a difference.
        const GameState before = f.s();
        c.check(f.game.computer());
        EXPECT_EQ(f.s().areaArmies, before.areaArmies);
        EXPECT_EQ(f.s().areaOwner, before.areaOwner);
        EXPECT_EQ(f.s().armiesToAdd, before.armiesToAdd);
        EXPECT_EQ(f.s().areaMark, before.areaMark);
        EXPECT_EQ(f.s().turnName, before.turnName);
        EXPECT_EQ(f.s().message, before.message);
        EXPECT_TRUE(f.view.lines.empty());
    }
}

TEST(ComputerDecisions, APlayerFacingNobodyHasNoFrontier)
{
    // Two islands, each one player's.
    Fixture f;
    // The regions {1, 3} and {2, 4} cross the islands, so each player holds half of both and
    // neither has an enemy next door.
    f.load(makeMap({{1, 3}, {2, 4}}, {{1, 2}, {3, 4}}), testProfile({"C", "H"}));
    f.board({0, 0, 1, 1}, {3, 3, 3, 3});
    f.s().armiesToAdd[0] = 5;
    const PlacementPlan plan = f.game.computer().placement(0);
    EXPECT_TRUE(plan.noFrontier);
    EXPECT_TRUE(plan.shares.empty());
    // The plan alone reports the missing frontier; asking for it must neither mark the game
    // unplayable nor show a message.
    EXPECT_EQ(f.s().unplayable, 0);
    EXPECT_TRUE(f.view.boxes.empty());
}

} // namespace
} // namespace conquer::test
