#include "games/patience/parkstack/FreeCell.h"

#include "games/patience/table/Deal.h"
#include "games/patience/table/tests/card_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>

using namespace parkstack;
using patience::GameState;
using patience::Piles;

namespace {

using patiencetest::c;

// A table with the given piles (a later entry for a pile replaces an
// earlier one); piles not named are empty and the cards not named lie out
// of play on pile 0, where no rule looks.
Piles tableOf(const std::vector<std::pair<int, std::vector<int>>>& given)
{
    return patiencetest::tableOf(kPiles, given);
}

// Fills the named columns with one card each, cards that take no part.
void fillColumns(std::vector<std::pair<int, std::vector<int>>>& given, std::vector<int> columns, std::vector<int> cards)
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        given.insert(given.begin(), {columns[i], {cards.at(i)}});
}

FreeCell game(const std::vector<std::pair<int, std::vector<int>>>& given)
{
    FreeCell g;
    g.setTable(tableOf(given));
    return g;
}

// An independent single-card rule: a card leaves only from the top of a
// column or free cell, an empty pile takes any card (a foundation only an
// ace), a free cell one card, a column the next lower card of the other
// colour, a foundation the next card of its suit.
bool legalSingle(const Piles& piles, int card, int from, int to)
{
    if (from == to || piles.top(from) != card || from > 12)
        return false;
    const bool red = (card - 1) / 13 == 1 || (card - 1) / 13 == 2;
    const int rank = (card - 1) % 13 + 1;
    if (piles.empty(to))
        return to <= 12 || rank == 1;
    const int t = piles.top(to);
    const bool tRed = (t - 1) / 13 == 1 || (t - 1) / 13 == 2;
    const int tRank = (t - 1) % 13 + 1;
    if (to >= 9 && to <= 12)
        return false;
    if (to <= 8)
        return tRank == rank + 1 && tRed != red;
    return (t - 1) / 13 == (card - 1) / 13 && rank == tRank + 1;
}

TEST(ParkstackCodes, EntriesAndCodes)
{
    EXPECT_EQ(formatCardEntry(5), "  5,");
    EXPECT_EQ(formatCardEntry(52), " 52,");
    EXPECT_EQ(formatCardEntry(68), " 68,");
    struct Case { int picture; const char* code; int rank; char suit, colour; };
    constexpr Case kCases[] = {
        {1, "  1,CB", 1, 'C', 'B'},   {13, " 13,CB", 13, 'C', 'B'}, {14, "  1,DR", 1, 'D', 'R'},
        {36, " 10,HR", 10, 'H', 'R'}, {52, " 13,SB", 13, 'S', 'B'}, {53, " 53,XX", 53, 'X', 'X'},
        {68, " 68,XX", 68, 'X', 'X'},
    };
    for (const Case& k : kCases) {
        EXPECT_EQ(cardCode(k.picture), k.code) << k.picture;
        EXPECT_EQ(cardRank(k.picture), k.rank) << k.picture;
        EXPECT_EQ(cardSuit(k.picture), k.suit) << k.picture;
        EXPECT_EQ(cardColour(k.picture), k.colour) << k.picture;
    }
    EXPECT_EQ(cardCode(0), "");
    EXPECT_EQ(cardCode(69), "");
}

TEST(ParkstackDeal, ColumnsOfSevenAndSixInDeckOrder)
{
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i)
        deck[static_cast<std::size_t>(i)] = 52 - i;
    FreeCell g;
    g.deal(deck);
    for (int p = 1; p <= 8; ++p)
        EXPECT_EQ(g.count(p), p <= 4 ? 7 : 6) << p;
    for (int p = 9; p <= 16; ++p)
        EXPECT_EQ(g.count(p), 0);
    EXPECT_EQ(g.pile(1), (std::vector<int>{52, 51, 50, 49, 48, 47, 46}));
    EXPECT_EQ(g.pile(8), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(g.startPiles(), g.piles());
    EXPECT_EQ(g.topCardOf(9), 61);
    EXPECT_EQ(g.pileOf(61), 9);
}

TEST(ParkstackDeal, ShuffleIsAPackAndFollowsTheGenerator)
{
    platform::Random a(1234), b(1234), other(99);
    const auto da = FreeCell::shuffledDeck(a);
    EXPECT_EQ(da, FreeCell::shuffledDeck(b));
    EXPECT_NE(da, FreeCell::shuffledDeck(other));
    EXPECT_TRUE(patience::isPack(da));
    // Seeded once, the 260 exchanges really mix the pack.
    int inPlace = 0;
    for (int i = 0; i < 52; ++i)
        inPlace += da[static_cast<std::size_t>(i)] == i + 1;
    EXPECT_LT(inPlace, 10);
}

TEST(ParkstackRules, CheckDropPerPileKind)
{
    // Column 1 tops with the red 8 of hearts, free cell 9 holds a card,
    // foundation 13 the ace of spades; column 2, cell 10, foundation 14 empty.
    const FreeCell g = game({{1, {c(8, 'H')}}, {2, {}}, {3, {c(5, 'C')}}, {9, {c(9, 'D')}}, {13, {c(1, 'S')}}});
    struct Case { int card, pile; bool ok; };
    const Case kCases[] = {
        {c(7, 'S'), 1, true},  {c(7, 'C'), 1, true},  {c(7, 'D'), 1, false}, {c(6, 'S'), 1, false},
        {c(12, 'H'), 2, true}, {c(1, 'D'), 2, true},  // empty column: anything
        {c(2, 'C'), 9, false},                        // occupied free cell
        {c(13, 'S'), 10, true},                       // empty free cell
        {c(2, 'S'), 13, true}, {c(2, 'C'), 13, false}, {c(3, 'S'), 13, false},
        {c(1, 'H'), 14, true}, {c(2, 'H'), 14, false}, // empty foundation: aces only, any suit
        {61, 10, false}, {53, 2, false},               // slots never move
    };
    for (const Case& k : kCases)
        EXPECT_EQ(g.checkDrop(k.card, k.pile), k.ok) << k.card << " on " << k.pile;
}

TEST(ParkstackRules, PickUpCapacityFollowsFreeCellsAndEmptyColumns)
{
    // A run of n cards from the black 9 (9S, 8H, 7C, ...) over a red king on
    // column 1; the red 10 on column 2 takes it. Free cells filled and
    // columns 3.. emptied as each case says.
    const std::vector<int> run{c(9, 'S'), c(8, 'H'), c(7, 'C'), c(6, 'D'), c(5, 'S'), c(4, 'H')};
    struct Case { int fullCells; int emptyColumns; int longest; };
    const Case kCases[] = {
        {4, 0, 1}, {3, 0, 2}, {2, 0, 3}, {0, 0, 5}, // F + 1
        {2, 1, 6},                                  // 2F + 2
        {3, 2, 5},                                  // (E + 1) x F + 2
        {4, 1, 2},                                  // no free cell, one empty column
    };
    for (const Case& k : kCases) {
        for (int n = 1; n <= 6; ++n) {
            std::vector<std::pair<int, std::vector<int>>> given{{1, {c(13, 'D')}}, {2, {c(10, 'D')}}};
            given[0].second.insert(given[0].second.end(), run.begin(), run.begin() + n);
            fillColumns(given, {3, 4, 5, 6, 7, 8}, {c(13, 'C'), c(13, 'H'), c(13, 'S'), c(12, 'C'), c(12, 'H'), c(12, 'S')});
            const int cellCards[4] = {c(2, 'D'), c(3, 'D'), c(4, 'D'), c(5, 'D')};
            for (int i = 0; i < k.fullCells; ++i)
                given.push_back({9 + i, {cellCards[i]}});
            for (int p = 3; p < 3 + k.emptyColumns; ++p)
                given.push_back({p, {}});
            const FreeCell g = game(given);
            const bool picked = !g.selectDragGroup(run[0]).empty();
            EXPECT_EQ(picked, n <= k.longest) << "cells full " << k.fullCells << ", empty columns " << k.emptyColumns
                                              << ", run " << n;
        }
    }
}

TEST(ParkstackRules, PickUpNeedsARunAndSomewhereToGo)
{
    // 7S under 2C: no run. 5H-4S run with no
    // column taking a red 5 and no empty column: nothing. A free cell card
    // alone always lifts; a foundation card never.
    std::vector<std::pair<int, std::vector<int>>> given{{1, {c(8, 'D'), c(7, 'S'), c(2, 'C')}},
                                                        {2, {c(10, 'C'), c(5, 'H'), c(4, 'S')}},
                                                        {3, {c(12, 'H')}},
                                                        {9, {c(13, 'C')}},
                                                        {13, {c(1, 'S')}}};
    fillColumns(given, {4, 5, 6, 7, 8}, {c(13, 'D'), c(13, 'H'), c(13, 'S'), c(12, 'C'), c(12, 'S')});
    const FreeCell g = game(given);
    EXPECT_TRUE(g.selectDragGroup(c(7, 'S')).empty());
    EXPECT_EQ(g.selectDragGroup(c(2, 'C')), (std::vector<int>{c(2, 'C')}));
    EXPECT_TRUE(g.selectDragGroup(c(5, 'H')).empty());
    EXPECT_EQ(g.selectDragGroup(c(13, 'C')), (std::vector<int>{c(13, 'C')}));
    EXPECT_TRUE(g.selectDragGroup(c(1, 'S')).empty());
    // Suits are not compared, only colours.
    EXPECT_TRUE(FreeCell::isRun({c(9, 'C'), c(8, 'D'), c(7, 'S'), c(6, 'H')}));
    EXPECT_FALSE(FreeCell::isRun({c(9, 'C'), c(8, 'D'), c(6, 'S')}));
}

TEST(ParkstackRules, RunDropCapacityAndTargets)
{
    // A run of n cards from the black 8 (8C, 7D, 6S, ...) on column 1;
    // column 2 tops with a red 9, column 3 with a black queen; cells and
    // empty columns per case.
    const std::vector<int> run{c(8, 'C'), c(7, 'D'), c(6, 'S'), c(5, 'H'), c(4, 'C'), c(3, 'D')};
    struct Case { int fullCells; std::vector<int> emptyColumns; int target; int longest; };
    const Case kCases[] = {
        {0, {}, 2, 5},     // four cells, onto a card: F + 1
        {2, {4}, 4, 3},    // target the only empty column: F + 1
        {2, {3, 4}, 4, 5}, // one other empty column, empty target: E x F + F + 1
        {3, {4}, 2, 4},    // onto a card, one empty column: E x F + F + 2
        {0, {}, 3, 4},     // a black queen does not take it: up to F refused, beyond silent
    };
    for (const Case& k : kCases) {
        for (int n = 2; n <= 6; ++n) {
            std::vector<std::pair<int, std::vector<int>>> given{{1, {c(13, 'H')}}, {2, {c(9, 'H')}}, {3, {c(12, 'S')}}};
            given[0].second.insert(given[0].second.end(), run.begin(), run.begin() + n);
            fillColumns(given, {4, 5, 6, 7, 8}, {c(13, 'C'), c(13, 'D'), c(13, 'S'), c(12, 'D'), c(12, 'H')});
            const int cellCards[4] = {c(2, 'S'), c(3, 'S'), c(4, 'S'), c(5, 'S')};
            for (int i = 0; i < k.fullCells; ++i)
                given.push_back({9 + i, {cellCards[i]}});
            for (int p : k.emptyColumns)
                given.push_back({p, {}});
            const FreeCell g = game(given);
            const std::vector<int> group(run.begin(), run.begin() + n);
            const RunDrop d = g.judgeRun(group, k.target);
            if (k.target == 3)
                EXPECT_EQ(d, n > k.longest ? RunDrop::TooLong : RunDrop::Refused) << n;
            else
                EXPECT_EQ(d, n <= k.longest ? RunDrop::Accepted : RunDrop::TooLong)
                    << "target " << k.target << " run " << n;
        }
    }
}

TEST(ParkstackRunMove, ThreeCardsThroughTheHighestFreeCells)
{
    FreeCell g = game({{1, {c(13, 'H'), c(8, 'C'), c(7, 'D'), c(6, 'S')}}, {2, {c(9, 'H')}}});
    const std::vector<int> group{c(8, 'C'), c(7, 'D'), c(6, 'S')};
    const std::vector<Step> steps = g.runSteps(group, 2);
    const std::vector<Step> expected{{c(6, 'S'), 1, 12}, {c(7, 'D'), 1, 11}, {c(8, 'C'), 1, 2},
                                     {c(7, 'D'), 11, 2}, {c(6, 'S'), 12, 2}};
    EXPECT_EQ(steps, expected);
}

TEST(ParkstackRunMove, ElevenCardsParkedInTwoColumns)
{
    // Three empty cells, columns 2 and 5 empty, an 11-card run onto a black queen.
    std::vector<int> run;
    for (int r = 11; r >= 1; --r)
        run.push_back(c(r, r % 2 ? 'H' : 'S')); // JH, 10S, 9H, ...
    std::vector<int> column1{c(13, 'D')};
    column1.insert(column1.end(), run.begin(), run.end());
    std::vector<std::pair<int, std::vector<int>>> given{{1, column1}, {3, {c(12, 'C')}}, {9, {c(13, 'C')}}};
    fillColumns(given, {4, 6, 7, 8}, {c(13, 'H'), c(13, 'S'), c(12, 'H'), c(12, 'S')});
    FreeCell g = game(given);
    ASSERT_EQ(g.judgeRun(run, 3), RunDrop::Accepted);
    const std::vector<Step> steps = g.runSteps(run, 3);
    // Parts of 5 (to column 2), 4 (to column 5), 2, 4, 5: 9 + 7 + 3 + 7 + 9 glides.
    ASSERT_EQ(steps.size(), 35u);
    EXPECT_EQ(steps[4].to, 2);
    EXPECT_EQ(steps[4].card, run[6]);
    EXPECT_EQ(steps[9 + 3].to, 5);
    g.recordRun(run, 3);
    for (const Step& s : steps)
        g.stepCard(s);
    std::vector<int> expected{c(12, 'C')};
    expected.insert(expected.end(), run.begin(), run.end());
    EXPECT_EQ(g.pile(3), expected);
    EXPECT_TRUE(g.pile(2).empty());
    EXPECT_TRUE(g.pile(5).empty());
    EXPECT_EQ(g.pile(1), (std::vector<int>{c(13, 'D')}));
}

// Splits run steps into partial runs: n - 1 cards to distinct places, then n
// cards onto one pile, the first of them the one under the held cards and
// the held ones after it, last held first. Fails the test on another shape.
void expectPartialRuns(const std::vector<Step>& steps)
{
    std::size_t i = 0;
    while (i < steps.size()) {
        std::size_t j = i;
        while (j + 1 < steps.size() && steps[j].to != steps[j + 1].to)
            ++j;
        // j is where the destination starts repeating, or the end.
        std::size_t held = j - i;
        if (j + 1 >= steps.size() && held > 0) {
            // No repeat: every remaining step is a part of one card.
            held = 0;
            j = i;
        }
        const int dest = steps[j].to;
        ASSERT_LE(j + held, steps.size() - 1) << "partial run cut short at " << i;
        std::set<int> places;
        for (std::size_t k = i; k < j; ++k) {
            EXPECT_NE(steps[k].to, dest);
            EXPECT_TRUE(places.insert(steps[k].to).second) << "a temporary place used twice";
        }
        for (std::size_t k = 0; k <= held; ++k)
            EXPECT_EQ(steps[j + k].to, dest);
        for (std::size_t k = 1; k <= held; ++k)
            EXPECT_EQ(steps[j + k].card, steps[j - k].card) << "held cards come back last first";
        i = j + held + 1;
    }
}

// Random tables with runs on the columns: some columns empty, some free
// cells full, each other column a few loose cards under a run of random
// length; the cards left over lie out of play.
FreeCell randomRunTable(std::mt19937& gen)
{
    std::vector<int> unused(52);
    for (int k = 0; k < 52; ++k)
        unused[static_cast<std::size_t>(k)] = k + 1;
    std::shuffle(unused.begin(), unused.end(), gen);
    auto takeCard = [&](std::size_t i) {
        const int card = unused[i];
        unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(i));
        return card;
    };
    Piles piles(kPiles + 1);
    const int fullCells = static_cast<int>(gen() % 5);
    for (int i = 0; i < fullCells; ++i)
        piles.place(9 + i, takeCard(0));
    std::vector<int> columns{1, 2, 3, 4, 5, 6, 7, 8};
    std::shuffle(columns.begin(), columns.end(), gen);
    const std::size_t empty = gen() % 4;
    for (std::size_t i = empty; i < columns.size(); ++i) {
        const int p = columns[i];
        for (int b = static_cast<int>(gen() % 3); b > 0; --b)
            piles.place(p, takeCard(0));
        int card = takeCard(0);
        piles.place(p, card);
        for (int len = static_cast<int>(gen() % 9); len > 0; --len) {
            std::vector<std::size_t> next;
            for (std::size_t u = 0; u < unused.size(); ++u)
                if (cardRank(unused[u]) == cardRank(card) - 1 && cardColour(unused[u]) != cardColour(card))
                    next.push_back(u);
            if (next.empty())
                break;
            card = takeCard(next[gen() % next.size()]);
            piles.place(p, card);
        }
    }
    for (int k : unused)
        piles.place(0, k);
    FreeCell g;
    g.setTable(piles);
    return g;
}

TEST(ParkstackRunMove, EveryAcceptedRunReplaysAsLegalSingleMoves)
{
    std::mt19937 gen(2026);
    int runsChecked = 0, parked = 0;
    for (int t = 0; t < 3000; ++t) {
        const FreeCell g = randomRunTable(gen);
        for (int p = 1; p <= 8; ++p) {
            const std::vector<int>& cards = g.pile(p);
            for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
                const std::vector<int> group = g.selectDragGroup(cards[i]);
                if (group.size() < 2)
                    continue;
                for (int q = 1; q <= 8; ++q) {
                    if (q == p || g.judgeRun(group, q) != RunDrop::Accepted)
                        continue;
                    const std::vector<Step> steps = g.runSteps(group, q);
                    ASSERT_FALSE(steps.empty());
                    Piles piles = g.piles();
                    for (const Step& s : steps) {
                        ASSERT_TRUE(legalSingle(piles, s.card, s.from, s.to))
                            << "card " << s.card << " from " << s.from << " to " << s.to;
                        ASSERT_NE(s.to, 0);
                        ASSERT_LT(s.to, 13) << "a run move never uses a foundation";
                        piles.place(s.to, piles.take(s.from));
                    }
                    // The run lands in order; every other pile is as before,
                    // so the parking columns and free cells end empty again.
                    std::vector<int> expected = g.pile(q);
                    expected.insert(expected.end(), group.begin(), group.end());
                    EXPECT_EQ(piles.pile(q), expected);
                    EXPECT_EQ(piles.size(p), g.count(p) - static_cast<int>(group.size()));
                    for (int o = 1; o <= 16; ++o) {
                        if (o != p && o != q) {
                            EXPECT_EQ(piles.pile(o), g.pile(o)) << "pile " << o;
                        }
                    }
                    expectPartialRuns(steps);
                    ++runsChecked;
                    // More glides than one partial run makes: parts were parked.
                    parked += steps.size() > 2 * group.size() - 1 ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(runsChecked, 2000);
    EXPECT_GT(parked, 100);
}

TEST(ParkstackAutoMove, SafetyLooksAtTheOtherColourOneRankLower)
{
    // Foundations: clubs to 4, diamonds to 3, hearts to 2, spades to 4.
    auto up = [](char s, int top) {
        std::vector<int> v;
        for (int r = 1; r <= top; ++r)
            v.push_back(c(r, s));
        return v;
    };
    const FreeCell g = game({{13, up('C', 4)}, {14, up('D', 3)}, {15, up('H', 2)}, {16, up('S', 4)},
                             {1, {c(5, 'C')}}, {2, {c(3, 'H')}}, {3, {c(4, 'D')}}});
    EXPECT_FALSE(g.autoMoveSafe(c(5, 'C')));
    EXPECT_EQ(g.autoMoveTarget(c(5, 'C')), 0);
    EXPECT_TRUE(g.autoMoveSafe(c(3, 'H')));
    EXPECT_EQ(g.autoMoveTarget(c(3, 'H')), 15);
    EXPECT_EQ(g.autoMoveTarget(c(4, 'D')), 14);
    // A 2 goes up whatever aces are still in play; an ace always.
    const FreeCell fresh = game({{13, {c(1, 'H')}}, {1, {c(2, 'H')}}, {2, {c(1, 'C')}}});
    EXPECT_EQ(fresh.autoMoveTarget(c(2, 'H')), 13);
    EXPECT_EQ(fresh.autoMoveTarget(c(1, 'C')), 14);
    EXPECT_EQ(fresh.autoMoveTarget(slotOf(3)), 0);
}

TEST(ParkstackAutoMove, SafetyLooksExactlyOneRankLower)
{
    // Each case holds the card in column 1 over foundations built to the
    // given tops (clubs, diamonds, hearts, spades on piles 13..16); every
    // card not up lies in play. A safe case has the other colour's cards of
    // the same rank in play, so a rule looking at the card's own rank fails
    // it; an unsafe one has the other colour two ranks lower all up, so a
    // rule looking two ranks lower fails it.
    struct Case {
        int rank;
        char suit;
        std::array<int, 4> tops;
        bool safe;
        const char* why;
    };
    const Case cases[] = {
        {5, 'C', {4, 4, 4, 0}, true, "both red 4s up, both red 5s in play"},
        {5, 'C', {4, 4, 3, 0}, false, "the 4 of hearts in play, both red 3s up"},
        {5, 'C', {4, 3, 4, 0}, false, "the 4 of diamonds in play, both red 3s up"},
        {3, 'H', {2, 0, 2, 2}, true, "both black 2s up, both black 3s in play"},
        {3, 'H', {1, 0, 2, 2}, false, "the 2 of clubs in play, both black aces up"},
        {3, 'D', {2, 2, 0, 1}, false, "the 2 of spades in play, both black aces up"},
        {13, 'S', {0, 12, 12, 12}, true, "both red queens up, both red kings in play"},
        {13, 'S', {0, 12, 11, 12}, false, "the queen of hearts in play, both red jacks up"},
    };
    for (const Case& k : cases) {
        std::vector<std::pair<int, std::vector<int>>> given;
        for (int s = 0; s < 4; ++s) {
            std::vector<int> up;
            for (int r = 1; r <= k.tops[static_cast<std::size_t>(s)]; ++r)
                up.push_back(c(r, "CDHS"[s]));
            given.push_back({13 + s, up});
        }
        const int card = c(k.rank, k.suit);
        given.push_back({1, {card}});
        const FreeCell g = game(given);
        const int own = 13 + static_cast<int>(std::string("CDHS").find(k.suit));
        EXPECT_EQ(g.autoMoveSafe(card), k.safe) << k.why;
        EXPECT_EQ(g.autoMoveTarget(card), k.safe ? own : 0) << k.why;
    }
}

TEST(ParkstackDoubleClick, FoundationFirstThenColumnsKingsToEmptyOnes)
{
    const FreeCell g = game({{1, {c(8, 'D')}}, {2, {c(8, 'S')}}, {3, {c(1, 'H')}}, {4, {}}, {5, {c(7, 'H')}},
                             {6, {c(13, 'H')}}, {7, {c(12, 'D')}}, {9, {c(7, 'D')}}});
    EXPECT_EQ(g.doubleClickTarget(c(1, 'H')), 13);
    EXPECT_EQ(g.doubleClickTarget(c(7, 'H')), 2);  // the first black 8
    EXPECT_EQ(g.doubleClickTarget(c(7, 'D')), 2);  // from a free cell too
    EXPECT_EQ(g.doubleClickTarget(c(13, 'H')), 4); // a king to the empty column
    EXPECT_EQ(g.doubleClickTarget(c(12, 'D')), 0); // a queen never to an empty column
    EXPECT_EQ(g.doubleClickTarget(slotOf(4)), 0);
}

TEST(ParkstackScan, CompleteStuckAndPlayOn)
{
    Piles done(kPiles + 1);
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            done.place(13 + s, s * 13 + r);
    FreeCell g;
    g.setTable(done);
    EXPECT_EQ(g.scanForMoves(), GameState::Complete);

    // Four kings fill the cells; every column tops with a black card of an
    // even rank (2..8), so no top takes another and no ace is free.
    Piles blocked(kPiles + 1);
    const std::vector<int> tops{c(2, 'C'), c(2, 'S'), c(4, 'C'), c(4, 'S'), c(6, 'C'), c(6, 'S'), c(8, 'C'), c(8, 'S')};
    const std::vector<int> kings{c(13, 'C'), c(13, 'D'), c(13, 'H'), c(13, 'S')};
    for (int i = 0; i < 4; ++i)
        blocked.place(9 + i, kings[static_cast<std::size_t>(i)]);
    int column = 0;
    for (int k = 1; k <= 52; ++k)
        if (std::find(tops.begin(), tops.end(), k) == tops.end() && std::find(kings.begin(), kings.end(), k) == kings.end())
            blocked.place(1 + (column++ % 8), k);
    for (int i = 0; i < 8; ++i)
        blocked.place(1 + i, tops[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(FreeCell::isValidTable(blocked));
    FreeCell stuck;
    stuck.setTable(blocked);
    EXPECT_EQ(stuck.scanForMoves(), GameState::Stuck);
    // Free one cell and a move exists again.
    blocked.take(12);
    blocked.place(1, c(13, 'S'));
    stuck.setTable(blocked);
    EXPECT_EQ(stuck.scanForMoves(), GameState::PlayOn);

    const FreeCell open = game({{1, {c(5, 'C')}}});
    EXPECT_EQ(open.scanForMoves(), GameState::PlayOn);
}

TEST(ParkstackUndo, RandomMovesUndoneOneByOneRestoreEachTable)
{
    std::mt19937 gen(77);
    for (int t = 0; t < 60; ++t) {
        platform::Random r(static_cast<std::uint32_t>(gen()));
        FreeCell g;
        g.deal(FreeCell::shuffledDeck(r));
        std::vector<Piles> before;
        for (int m = 0; m < 80; ++m) {
            // Candidate moves: single cards anywhere, runs between columns.
            std::vector<std::pair<std::vector<int>, int>> moves;
            for (int p = 1; p <= 12; ++p) {
                const std::vector<int>& cards = g.pile(p);
                for (std::size_t i = 0; i < cards.size(); ++i) {
                    const std::vector<int> group = g.selectDragGroup(cards[i]);
                    if (group.empty())
                        continue;
                    for (int q = 1; q <= 16; ++q) {
                        if (q == p)
                            continue;
                        if (group.size() == 1 ? g.checkDrop(group[0], q) : g.judgeRun(group, q) == RunDrop::Accepted)
                            moves.push_back({group, q});
                    }
                }
            }
            if (moves.empty())
                break;
            const auto& [group, q] = moves[gen() % moves.size()];
            before.push_back(g.piles());
            if (group.size() > 1 && gen() % 2) {
                // The animated way: one record, then the steps.
                const std::vector<Step> steps = g.runSteps(group, q);
                g.recordRun(group, q);
                for (const Step& s : steps)
                    g.stepCard(s);
            } else {
                g.moveCards(group, q);
            }
            ASSERT_EQ(g.history().size(), before.size());
            EXPECT_EQ(g.history().back().cards, group);
            EXPECT_EQ(g.history().back().to, q);
        }
        while (!before.empty()) {
            ASSERT_TRUE(g.undo());
            EXPECT_EQ(g.piles(), before.back());
            before.pop_back();
        }
        EXPECT_FALSE(g.undo());
        EXPECT_EQ(g.piles(), g.startPiles());
    }
}

TEST(ParkstackRecord, LinesOfOneCardToAFoundation)
{
    const auto lines = recordLines(MoveRecord{3, 13, {12}});
    EXPECT_EQ(lines[0], "# 1");
    EXPECT_EQ(lines[1], "  1,  3, 13,");
    EXPECT_EQ(lines[2], " 12,");
}

TEST(ParkstackRecord, ResetAndSetTableEmptyTheHistory)
{
    FreeCell g = game({{1, {c(5, 'C')}}, {2, {}}});
    const Piles start = g.piles();
    g.moveCards({c(5, 'C')}, 9);
    g.restoreStart();
    EXPECT_TRUE(g.history().empty());
    EXPECT_EQ(g.piles(), start);
    EXPECT_FALSE(g.undo());
}

// A dealt table whose column 1 starts with cards 5, 23 and 52.
FreeCell dealtGame()
{
    std::array<int, 52> deck{};
    std::vector<int> order{5, 23, 52};
    for (int k = 1; k <= 52; ++k)
        if (k != 5 && k != 23 && k != 52)
            order.push_back(k);
    std::copy(order.begin(), order.end(), deck.begin());
    FreeCell g;
    g.deal(deck);
    return g;
}

// `piles` with `card` taken from wherever it lies and put on top of `to`.
Piles moved(Piles piles, int card, int to)
{
    const int from = piles.pileOf(card);
    std::vector<int> cards = piles.pile(from);
    cards.erase(std::find(cards.begin(), cards.end(), card));
    piles.set(from, cards);
    piles.place(to, card);
    return piles;
}

TEST(ParkstackSavedGame, RoundTripAndExactBytes)
{
    const FreeCell g = dealtGame();
    const std::string bytes = formatSavedGame(g.piles());
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n") + 2), "1,\"  5, 23, 52,  1,  2,  3,  4,\"\r\n");
    EXPECT_NE(bytes.find("\r\n13,\"\"\r\n"), std::string::npos);
    const auto back = parseSavedGame(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, g.piles());
    // Cards on cells and foundations come back too.
    const Piles played = moved(moved(moved(g.piles(), c(1, 'C'), 13), c(2, 'C'), 13), c(9, 'D'), 10);
    ASSERT_TRUE(FreeCell::isValidTable(played));
    EXPECT_EQ(parseSavedGame(formatSavedGame(played)), played);
}

TEST(ParkstackSavedGame, DamagedFilesAreRefusedWhole)
{
    const FreeCell g = dealtGame();
    const std::string good = formatSavedGame(g.piles());
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < good.size();) {
        const std::size_t end = good.find("\r\n", at);
        lines.push_back(good.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 16u);
    auto with = [&](int line, const std::string& text) {
        std::vector<std::string> l = lines;
        l[static_cast<std::size_t>(line - 1)] = text;
        std::string out;
        for (const auto& s : l)
            out += s + "\r\n";
        return out;
    };
    const std::string column1 = lines[0].substr(2);
    struct Case { const char* what; std::string bytes; const char* why; };
    const Case kCases[] = {
        {"empty", "", "it holds 0 lines, not 16"},
        {"short", good.substr(0, good.find("\r\n16,") + 2), "it holds 15 lines, not 16"},
        {"misnumbered", with(2, "3" + lines[1].substr(1)), "line 2 does not start with the pile number 2"},
        {"number 1 twice", with(2, "1" + lines[1].substr(1)), "line 2 does not start with the pile number 2"},
        {"repeated card", with(1, "1,\"  5, 23, 23," + column1.substr(13)), "its cards are not one whole pack"},
        {"card 0", with(1, "1,\"  0," + column1.substr(5)), "line 1 holds a card that is not a number from 1 to 52"},
        {"card 53", with(1, "1,\" 53," + column1.substr(5)), "line 1 holds a card that is not a number from 1 to 52"},
        {"lost card", with(1, "1,\"" + column1.substr(5)), "its cards are not one whole pack"},
        {"ragged entry", with(1, "1,\"  5" + column1.substr(5)), "line 1 holds a card entry that is not four characters"},
        {"no quotes", with(1, "1," + column1.substr(1, column1.size() - 2)), "line 1 holds no cards in quotes"},
        {"letters", with(1, "1,\"  x," + column1.substr(5)), "line 1 holds a card that is not a number from 1 to 52"},
        {"no number", with(1, "," + column1), "line 1 does not start with the pile number 1"},
        {"two cards on a free cell", formatSavedGame(moved(moved(g.piles(), c(4, 'C'), 9), c(3, 'C'), 9)),
         "its cards are not one whole pack"},
        {"foundation not from the ace", formatSavedGame(moved(g.piles(), c(2, 'S'), 13)),
         "its cards are not one whole pack"},
        {"foundation of mixed suits", formatSavedGame(moved(moved(g.piles(), c(1, 'S'), 13), c(2, 'H'), 13)),
         "its cards are not one whole pack"},
        {"a further line", good + "17,\"\"\r\n", "it holds more than 16 lines"},
        {"huge pile number", with(1, "99999999999" + lines[0].substr(1)), "line 1 does not start with the pile number 1"},
        {"card in exponent form", with(1, "1,\"1e9," + column1.substr(5)),
         "line 1 holds a card that is not a number from 1 to 52"},
        {"card past any integer", with(1, "1,\"999," + column1.substr(5)),
         "line 1 holds a card that is not a number from 1 to 52"},
    };
    for (const Case& k : kCases) {
        std::string why;
        EXPECT_FALSE(parseSavedGame(k.bytes, &why)) << k.what;
        EXPECT_EQ(why.rfind(k.why, 0), 0u) << k.what << ": " << why;
    }
    EXPECT_TRUE(parseSavedGame(good));
    EXPECT_TRUE(parseSavedGame(good + "\r\n")) << "a blank line after the 16 is harmless";
}

TEST(ParkstackSettings, ExactLinesAndRoundTrip)
{
    const Settings on{0.72, true, 500, 3, true, false};
    EXPECT_EQ(formatSettings(on), "00.720\r\n500.000\r\n 3 \r\nY\r\nN\r\n");
    const Settings off{1.2, false, 5, 0, false, true};
    EXPECT_EQ(formatSettings(off), "-01.200\r\n05.000\r\n 0 \r\nN\r\nY\r\n");
    for (const Settings& s : {on, off}) {
        Settings back;
        ASSERT_TRUE(parseSettings(formatSettings(s), back));
        EXPECT_EQ(back, s);
    }
}

TEST(ParkstackSettings, DamagedValuesKeptInRange)
{
    struct Case { const char* why; const char* bytes; bool ok; Settings expected; };
    const Settings d; // defaults
    const Case kCases[] = {
        {"factor 0", "00.000\r\n500\r\n 0 \r\nN\r\nN\r\n", true, {0.4, true, 500, 0, false, false}},
        {"factor text", "abc\r\n500\r\n 0 \r\nN\r\nN\r\n", true, {0.4, true, 500, 0, false, false}},
        {"factor huge, sound off", "-9\r\n500\r\n 0 \r\nN\r\nN\r\n", true, {2.0, false, 500, 0, false, false}},
        {"speed 0", "00.720\r\n0\r\n 0 \r\nN\r\nN\r\n", true, {0.72, true, 5, 0, false, false}},
        {"speed beyond the slow end", "00.720\r\n99999\r\n 0 \r\nN\r\nN\r\n", true, {0.72, true, 6000, 0, false, false}},
        {"speed half to even", "00.720\r\n20.5\r\n 0 \r\nN\r\nN\r\n", true, {0.72, true, 20, 0, false, false}},
        {"numbers past any integer", "1E+300\r\n1E+300\r\n 17 \r\nY\r\nY\r\n", true, {2.0, true, 6000, 17, true, true}},
        {"negative numbers past any integer", "-1E+300\r\n-1E+300\r\n 3 \r\nY\r\nY\r\n", true,
         {2.0, false, 5, 3, true, true}},
        {"background too long to hold", "00.720\r\n500\r\n 99999999999 \r\nY\r\nY\r\n", false,
         {0.72, true, 500, 0, false, false}},
        {"factor beyond the real range reads as 0", "1E+999\r\n500\r\n 0 \r\nN\r\nN\r\n", true,
         {0.4, true, 500, 0, false, false}},
        {"background 99", "00.720\r\n500\r\n 99 \r\nY\r\nY\r\n", true, {0.72, true, 500, 17, true, true}},
        {"background -4", "00.720\r\n500\r\n-4\r\nY\r\nY\r\n", true, {0.72, true, 500, 0, true, true}},
        {"lower-case y", "00.720\r\n500\r\n 2 \r\ny\r\nY\r\n", true, {0.72, true, 500, 2, false, true}},
        {"ends early", "-01.200\r\n300\r\n", false, {1.2, false, 300, d.background, d.autoMove, d.animation}},
        {"background no number", "00.720\r\n300\r\nsky\r\nY\r\nY\r\n", false, {0.72, true, 300, 0, false, false}},
    };
    for (const Case& k : kCases) {
        Settings s;
        EXPECT_EQ(parseSettings(k.bytes, s), k.ok) << k.why;
        EXPECT_EQ(s, k.expected) << k.why;
    }
    Settings s;
    EXPECT_FALSE(parseSettings("", s));
    EXPECT_EQ(s, Settings{});
}

} // namespace
