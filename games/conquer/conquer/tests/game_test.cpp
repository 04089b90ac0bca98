// The rules of the conquest game without a window: turn armies, set armies
// and the set rule, battles, dice, turn order, the set-up ways and the
// faults the game mends.
#include "games/conquer/conquer/tests/engine_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace conquer::test {
namespace {

// A card kind by its code in map files.
CardKind kindOfCode(int code) { return cardKindOfCode(std::to_string(code)); }

// 36 areas in a chain, in six regions of six: region r holds areas 6r-5..6r.
std::pair<std::vector<std::vector<int>>, std::vector<Link>> sixRegionsOfSix()
{
    std::vector<std::vector<int>> regions(6);
    std::vector<Link> links;
    for (int a = 1; a <= 36; ++a) {
        regions[static_cast<std::size_t>((a - 1) / 6)].push_back(a);
        if (a > 1)
            links.push_back({a - 1, a});
    }
    return {regions, links};
}

// Two players on the map: Player#1 holds areas 1..areas, Player#2 the rest, one army each.
void holdFirstAreas(Fixture& f, const std::vector<std::vector<int>>& regions, const std::vector<Link>& links, int areas)
{
    f.load(makeMap(regions, links), testProfile({"H", "H"}));
    std::vector<int> owners(36, 1), armies(36, 1);
    for (int a = 0; a < areas; ++a)
        owners[static_cast<std::size_t>(a)] = 0;
    f.board(owners, armies);
}

TEST(TurnArmies, AThirdOfTheAreasAtLeastThreePlusTheLastWholeRegionsBonus)
{
    // 36 areas in six regions of six, each region r worth r armies.
    const auto [regions, links] = sixRegionsOfSix();
    struct Case {
        int areas;              // areas 1..areas held by Player#1
        int expected;
    };
    // 2 areas: the minimum 3; 11: 3; 12 (regions 1 and 2 whole): 4 + bonus of region 2 only.
    constexpr Case kCases[] = {{2, 3}, {11, 3 + 1}, {12, 4 + 2}, {30, 10 + 5}};
    for (const Case& c : kCases) {
        Fixture f;
        holdFirstAreas(f, regions, links, c.areas);
        f.game.addTurnArmies(0);
        EXPECT_EQ(f.s().armiesToAdd[0], c.expected) << c.areas << " areas";
    }
}

TEST(TurnArmies, TheCountsPanelShowsEachPlayersWholeRegions)
{
    // 36 areas in six regions of six; Player#1 holds areas 1..n, Player#2 the rest.
    const auto [regions, links] = sixRegionsOfSix();
    struct Case {
        int areas;
        const char* first;  // Player#1's whole regions as the panel writes numbers; empty for none
        const char* second; // Player#2's
    };
    constexpr Case kCases[] = {{2, "", " 5"}, {6, " 1", " 5"}, {11, " 1", " 4"}, {12, " 2", " 4"}, {30, " 5", " 1"}};
    for (const Case& c : kCases) {
        Fixture f;
        holdFirstAreas(f, regions, links, c.areas);
        f.game.updateCounts();
        EXPECT_EQ(f.s().countText[7], c.first) << c.areas << " areas";
        EXPECT_EQ(f.s().countText[8], c.second) << c.areas << " areas";
        EXPECT_EQ(f.s().countText[9], "") << c.areas << " areas"; // no third player
    }
}

TEST(SetArmies, KindValuePlusTheValueOfTheSetNumber)
{
    Fixture f;
    f.load(smallMap(), testProfile({"H", "H"}));
    f.s().settings.cardArmies = {0, 4, 6, 8, 10};
    f.s().settings.setValues = {0, 4, 6, 8, 10, 12, 15, 20, 25, 5};
    struct Case {
        int k1, k2, k3, setNumber, expected;
    };
    constexpr Case kCases[] = {
        {1, 1, 1, 1, 4 + 4},   // three guns, first set
        {2, 2, 2, 2, 6 + 6},   // three horses
        {3, 3, 3, 8, 8 + 25},  // three soldiers, 8th set
        {1, 2, 3, 9, 10 + 30}, // one of each, 9th set: 25 + 5
        {1, 2, 3, 10, 10 + 35},
        {1, 1, 9, 1, 4 + 4},   // gun, gun, wild: three guns
        {1, 2, 9, 1, 10 + 4},  // gun, horse, wild: one of each
        {9, 9, 3, 1, 10 + 4},  // two wilds: one of each
        {9, 9, 9, 1, 10 + 4},
    };
    for (const Case& c : kCases) {
        f.s().armiesToAdd[0] = 0;
        f.s().setsTraded = c.setNumber;
        f.game.addTradeArmies(0, kindOfCode(c.k1), kindOfCode(c.k2), kindOfCode(c.k3));
        EXPECT_EQ(f.s().armiesToAdd[0], c.expected) << c.k1 << c.k2 << c.k3 << " set " << c.setNumber;
    }
}

TEST(CardPack, DrawsFromThePackAndTakesTradedCardsBackInCardOrder)
{
    Fixture f;
    f.load(smallMap(), testProfile({"C", "C"})); // six areas: eight cards
    CardPack& pack = f.game.cards();
    f.game.dice().setSource([](int) { return 1; });
    EXPECT_EQ(pack.draw(), 1);
    pack.addToHand(1, 0);
    EXPECT_EQ(pack.draw(), 2); // every random try finds card 1 held: the first left
    // Cards or players out of range change nothing.
    for (const auto& [card, player] : {std::pair{0, 0}, {9, 0}, {1, 3}, {2, -1}})
        pack.addToHand(card, player);
    EXPECT_EQ(f.s().playerCards[0], (std::vector<int>{1}));
    EXPECT_TRUE(f.cardsWhole());

    for (int c : {5, 2, 7})
        pack.addToHand(c, 0);
    pack.addToHand(3, 1);
    pack.returnTraded(0, {5, 7});
    EXPECT_EQ(f.s().playerCards[0], (std::vector<int>{1, 2}));
    EXPECT_EQ(f.s().cardCount[0], 2);
    EXPECT_EQ(f.s().cardHolder[5], -1);
    EXPECT_EQ(f.s().cardHolder[7], -1);
    EXPECT_EQ(f.s().playerCards[1], (std::vector<int>{3}));
    EXPECT_TRUE(f.cardsWhole());

    for (int c = 1; c <= f.s().cardTotal; ++c)
        if (f.s().cardHolder[static_cast<std::size_t>(c)] == -1)
            pack.addToHand(c, 1);
    EXPECT_EQ(pack.draw(), 0);
}

TEST(MapLoad, ReadsTheMapsListsOnceAsItLoads)
{
    LayoutFile file = smallMap();
    file.map.areas[2].neighbours = "0401030799"; // areas 7 and 99 are not on the map
    file.map.areas[5].neighbours = "0304";       // a count above its entries reads the rest as 0
    file.bridges[4] = "0103";
    file.blitz[1] = " ";
    file.blitz[2] = "02,03,04";
    file.blitz[5] = "00";
    file.breaks[1] = "03,04,03,05";
    file.breaks[2] = " ";
    file.map.areas[6].card = CardKind::None;
    Fixture f;
    f.load(file, testProfile({"C", "C"}));

    EXPECT_EQ(f.game.board().neighbours(2), (std::vector<int>{1, 3}));
    EXPECT_EQ(f.game.board().neighbours(5), (std::vector<int>{4}));
    EXPECT_EQ(f.game.board().neighbours(4), (std::vector<int>{3, 5, 6}));
    for (int outside : {0, 7, 99, -1})
        EXPECT_TRUE(f.game.board().neighbours(outside).empty()) << outside;
    EXPECT_EQ(f.s().areaBridges[4], (std::vector<int>{3}));
    EXPECT_TRUE(f.s().areaBridges[1].empty());
    EXPECT_EQ(f.s().areaBlitz[1], std::nullopt);
    EXPECT_EQ(f.s().areaBlitz[2], (std::vector<int>{3, 4}));
    EXPECT_EQ(f.s().areaBlitz[5], std::vector<int>{}); // a chain, though an empty one
    EXPECT_EQ(f.s().regionBreaks[1], (std::vector<BreakIn>{{4, 3}}));
    EXPECT_TRUE(f.s().regionBreaks[2].empty());

    struct CardCase { int card; CardKind kind; const char* text; };
    const CardCase cards[] = {
        {1, CardKind::Gun, "1Area1"},     {2, CardKind::Horse, "2Area2"}, {3, CardKind::Soldier, "3Area3"},
        {6, CardKind::Gun, "1Area6"},     // a card never given reads as a gun
        {7, CardKind::Wild, "9WILD CARD1"}, {8, CardKind::Wild, "9WILD CARD2"},
        {0, CardKind::None, ""},          {100, CardKind::None, ""},
    };
    for (const CardCase& c : cards) {
        EXPECT_EQ(cardKindOf(f.s(), c.card), c.kind) << c.card;
        EXPECT_EQ(cardText(f.s(), c.card), c.text) << c.card;
    }
}

TEST(SetRule, ThreeAlikeOneOfEachOrAnyWithAWildCard)
{
    struct Case {
        int k1, k2, k3;
        bool set;
    };
    constexpr Case kCases[] = {{1, 1, 1, true},  {2, 2, 2, true},  {1, 2, 3, true},  {1, 1, 9, true},
                               {9, 9, 2, true},  {9, 9, 9, true},  {1, 1, 2, false}, {3, 2, 3, false},
                               {2, 3, 3, false}};
    for (const Case& c : kCases)
        EXPECT_EQ(isSet(kindOfCode(c.k1), kindOfCode(c.k2), kindOfCode(c.k3)), c.set) << c.k1 << c.k2 << c.k3;
}

// The losses of one battle as the rules say: sorted dice compared pairwise,
// ties to the defender.
std::pair<int, int> expectedLosses(std::vector<int> att, std::vector<int> def)
{
    std::sort(att.rbegin(), att.rend());
    std::sort(def.rbegin(), def.rend());
    int a = 0, d = 0;
    for (std::size_t i = 0; i < std::min(att.size(), def.size()); ++i)
        (att[i] > def[i] ? d : a) += 1;
    return {a, d};
}

TEST(Battle, EveryDiceCombinationLosesWhatThePairwiseComparisonSays)
{
    for (int attackDice = 1; attackDice <= 3; ++attackDice) {
        for (int defendDice = 1; defendDice <= 2; ++defendDice) {
            const int count = attackDice + defendDice;
            int combos = 1;
            for (int i = 0; i < count; ++i)
                combos *= 6;
            for (int code = 0; code < combos; ++code) {
                std::vector<int> faces;
                for (int i = 0, c = code; i < count; ++i, c /= 6)
                    faces.push_back(1 + c % 6);
                Fixture f;
                f.load(smallMap(), testProfile({"H", "H"}));
                // Area 3 (Player#1, 10 armies) attacks area 4 (Player#2).
                f.board({0, 0, 0, 1, 1, 1}, {1, 1, 10, defendDice == 2 ? 5 : 1, 1, 1});
                f.s().playerOnMove = 0;
                f.s().attackDice = attackDice;
                std::size_t next = 0;
                f.game.dice().setSource([&](int m) {
                    EXPECT_EQ(m, 6);
                    return faces[next++];
                });
                f.game.resolveBattle(3, 4);
                ASSERT_EQ(next, faces.size());
                const std::vector<int> att(faces.begin(), faces.begin() + attackDice);
                const std::vector<int> def(faces.begin() + attackDice, faces.end());
                const auto [a, d] = expectedLosses(att, def);
                EXPECT_EQ(f.s().areaArmies[3], 10 - a - (f.s().areaOwner[4] == 0 ? attackDice : 0)) << code;
                if (f.s().areaOwner[4] == 1)
                    EXPECT_EQ(f.s().areaArmies[4], (defendDice == 2 ? 5 : 1) - d) << code;
                else
                    EXPECT_EQ(f.s().areaArmies[4], attackDice) << code; // the dice rolled move in
                EXPECT_EQ(f.s().attackCount[0], 1);
                EXPECT_EQ(f.s().attacksLost[0], a > 0 ? 1 : 0);
            }
        }
    }
}

TEST(Battle, ReportsLossesAndAConquestInOneLine)
{
    struct Case {
        std::vector<int> faces; // attacker's dice, then the defender's
        int defenders;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{6, 1, 1, 5, 5}, 5, " P1: Area3 attacked Area4: both lost 1 armies each"},
        {{6, 6, 1, 5, 5}, 5, " P1: Area3 attacked Area4: defender lost 2 armies"},
        {{1, 1, 1, 5, 5}, 5, " P1: Area3 attacked Area4: attacker lost 2 armies"},
        {{6, 6, 6, 5}, 1, " P1: Area3 attacked Area4: defender lost 1 armies, Area4 occupied"},
        {{5, 1, 1, 5}, 1, " P1: Area3 attacked Area4: attacker lost 1 armies"}, // a tie goes to the defender
    };
    for (const Case& c : cases) {
        Fixture f;
        f.load(smallMap(), testProfile({"H", "H"}));
        f.board({0, 0, 0, 1, 1, 1}, {1, 1, 10, c.defenders, 1, 1});
        f.s().playerOnMove = 0;
        f.s().attackDice = 3;
        std::size_t next = 0;
        f.game.dice().setSource([&](int) { return c.faces[next++]; });
        f.game.resolveBattle(3, 4);
        ASSERT_FALSE(f.view.lines.empty());
        EXPECT_EQ(f.view.lines.back(), c.line);
    }
}

TEST(Battle, AHumanConquestWithArmiesToSpareOccupiesByClicks)
{
    Fixture f;
    f.load(smallMap(), testProfile({"H", "H"}));
    f.board({0, 0, 0, 1, 1, 1}, {1, 1, 6, 1, 1, 1});
    f.s().playerOnMove = 0;
    f.s().attackingPlayer = 0;
    f.s().attackDice = 3;
    f.game.dice().setSource(attackerWins());
    f.game.resolveBattle(3, 4);
    EXPECT_EQ(f.s().areaOwner[4], 0);
    EXPECT_EQ(f.s().areaArmies[4], 3);
    EXPECT_EQ(f.s().areaArmies[3], 3);
    EXPECT_EQ(f.s().occupyingPlayer, 0);
    EXPECT_EQ(f.s().turnName[1], "OCCUPY Area4");
    EXPECT_EQ(f.s().conqueredThisTurn[0], 1);
    // Shift-click moves all but two; a plain click the last spare army.
    f.game.areaClick(4, 1, 1);
    EXPECT_EQ(f.s().areaArmies[3], 2);
    EXPECT_EQ(f.s().areaArmies[4], 4);
    f.game.areaClick(4, 1, 0);
    EXPECT_EQ(f.s().areaArmies[3], 1);
    EXPECT_EQ(f.s().areaArmies[4], 5);
    EXPECT_EQ(f.s().occupyingPlayer, -1);
    EXPECT_EQ(f.s().attackingPlayer, 0);
}

TEST(Battle, AComputerSplitsOrMovesArmiesByItsForeignNeighbours)
{
    // Conquest of 4 from 3 with 3 dice: 3 moves in, 3 keeps what is left.
    struct Case {
        std::vector<int> owners;
        int sourceArmies;
        int expectSource, expectTarget;
    };
    const std::vector<Case> cases = {
        // 3 still borders 1 (Player#2): both have foreign neighbours, the sum 7 splits 4 and 3.
        {{1, 0, 0, 1, 1, 1}, 7, 4, 3},
        // 3 borders no foreign area after the conquest: all but one move in.
        {{0, 0, 0, 1, 1, 1}, 7, 1, 6},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.load(smallMap(), testProfile({"C", "H"}));
        f.board(c.owners, {1, 1, c.sourceArmies, 1, 1, 1});
        f.s().playerOnMove = 0;
        f.game.dice().setSource(attackerWins());
        f.game.resolveBattle(3, 4);
        EXPECT_EQ(f.s().areaOwner[4], 0);
        EXPECT_EQ(f.s().areaArmies[3], c.expectSource);
        EXPECT_EQ(f.s().areaArmies[4], c.expectTarget);
    }
}

TEST(Dice, RollDiceSortsHighToLowAndSpendsTheThrow)
{
    Fixture f;
    std::vector<int> faces{2, 6, 4};
    std::size_t next = 0;
    f.game.dice().setSource([&](int) { return faces[next++]; });
    f.game.dice().roll(3);
    EXPECT_EQ(f.game.dice().highest(1), 6);
    EXPECT_EQ(f.game.dice().highest(2), 4);
    EXPECT_EQ(f.game.dice().highest(3), 2);
    EXPECT_EQ(f.game.dice().thrown(1), -1);
    EXPECT_EQ(f.game.dice().thrown(2), -1);
    EXPECT_EQ(f.game.dice().thrown(3), -1);
    next = 0;
    f.game.dice().roll(1);
    EXPECT_EQ(f.game.dice().thrown(1), 2); // one die stays as thrown
    EXPECT_EQ(f.game.dice().highest(1), 2);
}

TEST(Dice, EveryFaceIsEquallyLikely)
{
    Fixture f;
    std::array<int, 7> counts{};
    constexpr int kRolls = 60000;
    for (int i = 0; i < kRolls; ++i) {
        f.game.dice().roll(1);
        ASSERT_GE(f.game.dice().highest(1), 1);
        ASSERT_LE(f.game.dice().highest(1), 6);
        ++counts[static_cast<std::size_t>(f.game.dice().highest(1))];
    }
    double chi = 0;
    for (int face = 1; face <= 6; ++face) {
        const double d = counts[static_cast<std::size_t>(face)] - kRolls / 6.0;
        chi += d * d / (kRolls / 6.0);
    }
    // Five degrees of freedom: 20.5 is exceeded by chance once in a thousand.
    // The old rounding (1 at 1/12, 6 at 1/4) gives a chi-square in the thousands.
    EXPECT_LT(chi, 20.5);
}

TEST(Dice, ShuffleIsAPermutationAndEveryOrderAppears)
{
    Fixture f;
    f.game.dice().shuffleAreas(5, 5);
    EXPECT_EQ(f.game.dice().shuffled(1), 5);
    EXPECT_EQ(f.game.dice().shuffled(2), 0);
    // An empty range, or one longer than the table, leaves it.
    f.game.dice().shuffleAreas(3, 2);
    EXPECT_EQ(f.game.dice().shuffled(1), 5);
    f.game.dice().shuffleAreas(1, kTable);
    EXPECT_EQ(f.game.dice().shuffled(1), 5);
    EXPECT_EQ(f.game.dice().shuffled(2), 0);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        f.game.dice().shuffleAreas(1, 3);
        std::vector<int> order{f.game.dice().shuffled(1), f.game.dice().shuffled(2), f.game.dice().shuffled(3)};
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        ++seen[order];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, n] : seen)
        EXPECT_NEAR(n, 1000, 150);
}

TEST(Deal, SharesTheAreasEquallyAmongTwoOrThreePlayers)
{
    std::vector<std::vector<int>> regions(6);
    std::vector<Link> links;
    for (int a = 1; a <= 42; ++a) {
        regions[static_cast<std::size_t>((a - 1) / 7)].push_back(a);
        if (a > 1)
            links.push_back({a - 1, a});
    }
    for (int players : {2, 3}) {
        Fixture f;
        f.load(makeMap(regions, links), testProfile(players == 2 ? std::vector<std::string>{"H", "H"}
                                                                 : std::vector<std::string>{"H", "H", "H"}));
        f.game.dealAreasEqually(4);
        std::array<int, 3> areas{};
        for (int a = 1; a <= 42; ++a) {
            ASSERT_GE(f.s().areaOwner[static_cast<std::size_t>(a)], 0);
            ++areas[static_cast<std::size_t>(f.s().areaOwner[static_cast<std::size_t>(a)])];
            EXPECT_EQ(f.s().areaArmies[static_cast<std::size_t>(a)], 4);
        }
        EXPECT_EQ(areas[0], 42 / players);
        EXPECT_EQ(areas[1], 42 / players);
        EXPECT_EQ(f.view.painted.size(), 42u);
    }
}

TEST(TurnOrder, SkipsANeutralAndAPlayerWhoIsOut)
{
    {
        Fixture f;
        Profile p = testProfile({"H", "H", "C"});
        p.thirdNeutral = 1;
        f.load(smallMap(), p);
        f.game.startGame(); // the start prompt is answered at once
        std::vector<int> order;
        for (int i = 0; i < 4; ++i) {
            order.push_back(f.s().playerOnMove);
            f.game.endTurnPress();
        }
        EXPECT_EQ(order, (std::vector<int>{0, 1, 0, 1}));
        EXPECT_EQ(f.s().settings.playerNames[2], "NEUTRAL");
        EXPECT_EQ(f.s().settings.playerKinds[2], PlayerKind::Neutral);
    }
    {
        Fixture f;
        f.load(smallMap(), testProfile({"H", "H", "H"}));
        f.game.startGame();
        // Player#2 loses every area to Player#1.
        for (int a = 1; a <= 6; ++a)
            if (f.s().areaOwner[static_cast<std::size_t>(a)] == 1)
                f.s().areaOwner[static_cast<std::size_t>(a)] = 0;
        std::vector<int> order;
        for (int i = 0; i < 4; ++i) {
            f.game.endTurnPress();
            order.push_back(f.s().playerOnMove);
        }
        EXPECT_EQ(order, (std::vector<int>{2, 0, 2, 0}));
        EXPECT_EQ(f.s().playerLost[1], 1);
        EXPECT_EQ(f.s().panelCaption[1], "LOST");
    }
}

TEST(HumanTurn, PlacesAttacksOccupiesAndFortifiesByClicks)
{
    Fixture f;
    f.load(smallMap(), testProfile({"H", "H"}));
    f.board({0, 0, 0, 1, 1, 1}, {2, 1, 3, 1, 1, 1});
    f.s().playerOnMove = 1;
    f.s().endTurnEnabled = true;
    f.game.endTurnPress(); // Player#1's turn: 3 areas give 3 armies, region 1 whole gives 1
    ASSERT_EQ(f.s().playerOnMove, 0);
    EXPECT_EQ(f.s().turnName[1], "PLACE4 ARMIES");
    f.game.areaClick(4, 1, 0); // not its own: refused
    EXPECT_EQ(f.view.sounds.back(), "Cnqerr2.wav");
    f.game.areaClick(3, 1, 0);
    EXPECT_EQ(f.s().areaArmies[3], 4);
    EXPECT_EQ(f.s().turnName[1], "PLACE REMAINING 3 ARMIES");
    f.game.areaClick(3, 1, 1); // shift: all that are left
    EXPECT_EQ(f.s().areaArmies[3], 7);
    EXPECT_EQ(f.s().turnName[1], "ATTACK");
    EXPECT_EQ(f.s().attackingPlayer, 0);
    // Choose area 3 (7 armies: 3 dice), cycle the dice, attack 4.
    f.game.areaClick(3, 1, 0);
    EXPECT_EQ(f.s().message, "Attack Area4,  from Area3 : roll 3 dice");
    f.game.areaClick(3, 1, 0);
    EXPECT_EQ(f.s().attackDice, 2);
    f.game.areaClick(3, 1, 0);
    f.game.areaClick(3, 1, 0);
    EXPECT_EQ(f.s().attackDice, 3);
    f.game.areaClick(5, 2, 0); // not a neighbour of 3: refused
    EXPECT_EQ(f.s().areaOwner[5], 1);
    int calls = 0;
    f.game.dice().setSource([&](int) { return calls++ < 3 ? 6 : 1; });
    f.game.areaClick(4, 2, 0);
    ASSERT_EQ(f.s().areaOwner[4], 0);
    EXPECT_EQ(f.s().occupyingPlayer, 0);
    f.game.areaClick(4, 1, 0);
    EXPECT_EQ(f.s().areaArmies[4], 4);
    // Fortify: move one army from 1 to 2 and back with a right click.
    f.game.fortifyPress();
    EXPECT_EQ(f.s().turnName[1], "MOVE ARMIES");
    f.game.areaClick(1, 1, 0);
    EXPECT_EQ(f.s().moveFrom, 1);
    f.game.areaClick(2, 1, 0);
    EXPECT_EQ(f.s().areaArmies[2], 2);
    EXPECT_EQ(f.s().areaArmies[1], 1);
    f.game.areaClick(2, 2, 0);
    EXPECT_EQ(f.s().areaArmies[2], 1);
    EXPECT_EQ(f.s().areaArmies[1], 2);
    // A second pair is refused without multi-moves.
    f.game.fortifyPress();
    EXPECT_EQ(f.s().message, "Only one move allowed");
}

TEST(HumanTrade, TradesThreeMarkedCardsAndRefusesWrongOnes)
{
    Fixture f;
    f.load(smallMap(), testProfile({"H", "H"}));
    f.board({0, 0, 0, 1, 1, 1}, {1, 1, 1, 1, 1, 1});
    f.s().playerOnMove = 0;
    f.s().settings.cardArmies = {0, 4, 6, 8, 10};
    f.s().settings.setValues = {0, 4, 6, 8, 10, 12, 15, 20, 25, 5};
    // Cards 1 gun, 2 horse, 3 soldier (own areas), 4 gun, 7 wild.
    for (int c : {1, 2, 3, 4, 7})
        f.game.cards().addToHand(c, 0);
    f.s().tradeEnabled = true;
    f.game.tradePress({0, 3});
    EXPECT_EQ(f.s().message, "Select 3 Cards");
    f.game.tradePress({0, 3, 1}); // gun, gun, horse
    EXPECT_EQ(f.s().message, "Cannot select two of same kind");
    EXPECT_EQ(f.s().setsTraded, 0);
    f.game.tradePress({3, 1, 2}); // gun (area 4), horse, soldier
    EXPECT_EQ(f.s().setsTraded, 1);
    EXPECT_EQ(f.s().armiesToAdd[0], 10 + 4);
    // The bonus goes to the first traded card that shows an own area: area 2.
    EXPECT_EQ(f.s().areaArmies[2], 3);
    EXPECT_EQ(f.s().cardCount[0], 2);
    EXPECT_EQ(f.s().playerCards[0], (std::vector<int>{1, 7})); // rebuilt in card order
    EXPECT_FALSE(f.s().tradeEnabled);
    EXPECT_EQ(f.s().turnName[1], "PLACE 14 ARMIES");
    EXPECT_TRUE(f.view.logged("Set Num= 1 - cards traded:  1, 2, 3 : armies received = 14"));
    EXPECT_TRUE(f.cardsWhole());
}

TEST(EndOfGame, TheLastPlayerStandingWinsAndANewGameBegins)
{
    Fixture f;
    f.load(smallMap(), testProfile({"H", "H"}));
    f.game.startGame();
    ASSERT_EQ(f.s().playerOnMove, 0);
    for (int a = 1; a <= 6; ++a)
        f.s().areaOwner[static_cast<std::size_t>(a)] = 0;
    std::vector<std::string> prompts;
    f.view.onWait = [&](long) {
        prompts.push_back(f.s().turnName[1] + "|" + f.s().message);
        return WaitResult::Answered;
    };
    f.game.updateCounts();
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts[0], "WON|P1 has won: END OF GAME");
    EXPECT_EQ(f.s().gameOver, 1);
    EXPECT_EQ(f.s().pauseLimit, kPauseForever);
    // The new game has dealt the map again between both players.
    int held = 0;
    for (int a = 1; a <= 6; ++a)
        held += f.s().areaOwner[static_cast<std::size_t>(a)] == 1;
    EXPECT_EQ(held, 3);
}

// ---- faults the game mends --------------------------------------------------

TEST(Faults, AnEmptyPackGivesNoCardAndPlayGoesOn)
{
    Fixture f;
    f.load(smallMap(), testProfile({"H", "H"}));
    f.game.startGame();
    for (int c = 1; c <= f.s().cardTotal; ++c)
        f.game.cards().addToHand(c, 1);
    f.s().conqueredThisTurn[0] = 1;
    f.game.endTurnPress(); // Player#2, who must trade first
    f.s().endTurnEnabled = true;
    f.game.endTurnPress(); // Player#1 earns a card from an empty pack
    EXPECT_EQ(f.view.boxes, (std::vector<std::string>{"NO AREA CARDS LEFT - end of game"}));
    EXPECT_EQ(f.s().playerOnMove, 0);
    EXPECT_EQ(f.s().cardCount[0], 0);
    EXPECT_EQ(f.s().conqueredThisTurn[0], 0);
    EXPECT_TRUE(f.s().endTurnEnabled);
    EXPECT_TRUE(f.cardsWhole());
}

TEST(Faults, AnUnplayableMapEndsTheGameNotTheProgram)
{
    // Two islands, 1-2 and 3-4, with no link between them; each region
    // spans both.
    Fixture f;
    f.load(makeMap({{1, 3}, {2, 4}}, {{1, 2}, {3, 4}}), testProfile({"C", "H"}));
    f.board({0, 0, 1, 1}, {3, 3, 3, 3});
    f.s().playerOnMove = 0;
    f.s().armiesToAdd[0] = 5;
    f.game.placeComputerArmies(0);
    EXPECT_EQ(f.view.boxes, (std::vector<std::string>{"Map not logically correct"}));
    EXPECT_EQ(f.s().unplayable, 1);
    EXPECT_FALSE(f.s().endTurnEnabled);
    EXPECT_FALSE(f.s().attackEnabled);
    EXPECT_EQ(f.s().turnName[1], "GAME ENDED");
    // Clicks change nothing; a new game plays again.
    f.game.areaClick(1, 1, 0);
    EXPECT_EQ(f.s().areaArmies[1], 3);
    f.load(smallMap(), testProfile({"H", "H"}));
    f.game.startGame();
    EXPECT_EQ(f.s().unplayable, 0);
    EXPECT_EQ(f.s().playerOnMove, 0);
}

TEST(Faults, AreaSelectionEndsWhenEveryAreaIsHeldWhateverTheCount)
{
    // Seven areas and three computers: 7 is no multiple of 3.
    Fixture f;
    Profile p = testProfile({"C", "C", "C"});
    p.dealRandomly = 0;
    f.load(makeMap({{1, 2, 3, 4}, {5, 6, 7}}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {1, 7}}), p);
    bool won = false;
    f.view.onWait = [&](long) {
        if (f.s().message.find("has won") != std::string::npos) {
            won = true;
            return WaitResult::Stopped;
        }
        return WaitResult::Answered;
    };
    f.game.startGame();
    EXPECT_TRUE(f.view.logged("Initialisation complete"));
    EXPECT_TRUE(won); // play went on from the set-up to a winner
}

TEST(Faults, AllComputerSetUpsGoOnUntilAHumanMustClick)
{
    for (int deal : {0, 1}) {
        Fixture f;
        Profile p = testProfile({"C", "C", "H"});
        p.dealRandomly = deal;
        p.extraArmies = 4;
        p.extraTurns = 2;
        f.load(smallMap(), p);
        f.game.startGame();
        // Computers 1 and 2 placed (and selected) by themselves; Player#3 is asked.
        EXPECT_EQ(f.s().playerOnMove, 2) << deal;
        if (deal == 1) {
            EXPECT_EQ(f.s().extraPlacePlayer, 2);
            EXPECT_EQ(f.s().message, "P3 to place 4 armies");
        } else {
            EXPECT_EQ(f.s().turnName[1], "SELECT AREA");
        }
    }
    // Three computers with additional-army turns: on to the first regular turns.
    Fixture f;
    Profile p = testProfile({"C", "C", "C"});
    p.extraArmies = 4;
    p.extraTurns = 2;
    f.load(smallMap(), p);
    f.view.onWait = [&](long) {
        return f.s().message.find("has won") != std::string::npos ? WaitResult::Stopped : WaitResult::Answered;
    };
    f.game.startGame();
    EXPECT_TRUE(f.view.logged(" START TURN"));
}

TEST(Faults, PlayerOneGetsItsTurnArmiesOnceAfterThePlacementTurns)
{
    Fixture f;
    Profile p = testProfile({"H", "H"});
    p.extraArmies = 2;
    p.extraTurns = 1;
    f.load(smallMap(), p);
    f.game.startGame();
    ASSERT_EQ(f.s().extraPlacePlayer, 0);
    auto own = [&](int player) {
        for (int a = 1; a <= 6; ++a)
            if (f.s().areaOwner[static_cast<std::size_t>(a)] == player)
                return a;
        return 0;
    };
    f.game.areaClick(own(0), 1, 0);
    f.game.areaClick(own(1), 1, 0);
    ASSERT_EQ(f.s().playerOnMove, 0);
    // 3 areas give the minimum of 3, plus a region's bonus when they make one whole.
    int bonus = 0;
    if (own(0) == 1 && f.s().areaOwner[2] == 0 && f.s().areaOwner[3] == 0)
        bonus = 1;
    if (own(0) == 4)
        bonus = 2;
    EXPECT_EQ(f.s().armiesToAdd[0], 3 + bonus); // once, not twice
    EXPECT_EQ(f.s().turnName[1], "PLACE" + std::to_string(3 + bonus) + " ARMIES");
}

TEST(Faults, AnOldYesNeverAnswersANewQuestion)
{
    Fixture f;
    f.load(smallMap(), testProfile({"H", "H"}));
    f.game.display().keyReleased('y');
    EXPECT_FALSE(f.game.display().askYesNo("Do you want to quit (Y/N) ?")); // answered by a click, no key
    f.view.keys = {'Y'};
    EXPECT_TRUE(f.game.display().askYesNo("Restart the game (Y/N) ?"));
    f.view.keys = {'n'};
    EXPECT_FALSE(f.game.display().askYesNo("Restart the game (Y/N) ?"));
}

TEST(Faults, RestartAfterAreaSelectionSelectsAgain)
{
    Fixture f;
    Profile p = testProfile({"C", "H"});
    p.dealRandomly = 0;
    f.load(smallMap(), p);
    f.game.startGame();
    ASSERT_EQ(f.s().turnName[1], "SELECT AREA");
    ASSERT_EQ(f.s().setupMode, 1); // Player#2 selects next
    f.game.restartGame();
    EXPECT_EQ(f.s().turnName[1], "SELECT AREA");
    int free = 0;
    for (int a = 1; a <= 6; ++a)
        free += f.s().areaOwner[static_cast<std::size_t>(a)] == -1;
    EXPECT_EQ(free, 5); // the computer took one; the rest wait for clicks
    EXPECT_TRUE(f.view.logged("Initial Deal Random (Y=1/N=0) = 0"));
}

TEST(ManualSetUp, ClicksEditTheBoardAndEndTurnStartsPlay)
{
    Fixture f;
    f.load(smallMap(), testProfile({"H", "H"}));
    f.s().manualSetUp = 1;
    f.game.startGame();
    const int a = 1;
    const int owner = f.s().areaOwner[a];
    f.game.areaClick(a, 2, 0); // 3 armies -> 2
    f.game.areaClick(a, 2, 0);
    f.game.areaClick(a, 2, 0); // would leave 0: nothing
    EXPECT_EQ(f.s().areaArmies[a], 1);
    f.game.areaClick(a, 1, 1);
    EXPECT_EQ(f.s().areaOwner[a], owner == 1 ? 0 : 1);
    f.game.endTurnPress();
    EXPECT_EQ(f.s().manualSetUp, 0);
    EXPECT_EQ(f.s().playerOnMove, 0);
}

} // namespace
} // namespace conquer::test
