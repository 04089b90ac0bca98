/*
 * Exercises the parts a patience table is built from: the piles, the journal that takes moves
 * back, the deal with its shuffling, the end-of-game test and the search for the pile under a
 * dropped card. The pile and journal tests start from one small layout, and most copy it first so
 * that a whole-table comparison shows a refused or undone move left nothing behind. The journal
 * does not move cards when it records; the caller moves first and records afterwards. Shuffle
 * tests run two generators from one seed side by side, because equal seeds must give equal draws.
 */
#include "games/patience/table/Deal.h"
#include "games/patience/table/GameState.h"
#include "games/patience/table/MoveJournal.h"
#include "games/patience/table/Piles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <sstream>
#include <stdexcept>

using namespace patience;

namespace {

// Three piles: 0 holds 5, 9, 12 (12 on top), 1 holds 40, 2 is empty.
Piles threePiles()
{
    Piles t(3);
    t.set(0, {5, 9, 12});
    t.place(1, 40);
    return t;
}

} // namespace

TEST(Piles, TopPileOfAndPlacement)
{
    Piles t = threePiles();
    EXPECT_EQ(t.count(), 3);
    EXPECT_EQ(t.top(0), 12);
    // Card numbers start at 1, so 0 can stand for "no card" in the results of top, take and
    // moveTop. A missing card has pile -1 instead, because 0 is a real pile here.
    EXPECT_EQ(t.top(2), 0) << "an empty pile has no top card";
    EXPECT_EQ(t.pileOf(9), 0);
    EXPECT_EQ(t.pileOf(40), 1);
    EXPECT_EQ(t.pileOf(41), -1);
    EXPECT_EQ(t.size(0), 3);
    EXPECT_TRUE(t.empty(2));

    EXPECT_EQ(t.moveTop(0, 2), 12);
    EXPECT_EQ(t.pile(0), (std::vector<int>{5, 9}));
    EXPECT_EQ(t.pile(2), std::vector<int>{12});
    EXPECT_EQ(t.take(1), 40);
    EXPECT_EQ(t.take(1), 0) << "nothing to take from an empty pile";
    EXPECT_EQ(t.moveTop(1, 0), 0);
    EXPECT_EQ(t.pile(0), (std::vector<int>{5, 9})) << "an empty source moves nothing";

    t.clear();
    for (int p = 0; p < t.count(); ++p)
        EXPECT_TRUE(t.empty(p));
}

TEST(Piles, PileNumbersOutsideTheTableThrowAndChangeNothing)
{
    Piles t = threePiles();
    const Piles before = t;
    EXPECT_THROW(t.place(3, 1), std::out_of_range);
    EXPECT_THROW(t.take(-1), std::out_of_range);
    // The source is good and only the target is bad. If 12 were taken off pile 0 before pile 7 was
    // checked, it would be lost, and the comparison with the copy would show it.
    EXPECT_THROW(t.moveTop(0, 7), std::out_of_range);
    EXPECT_THROW((void)t.top(3), std::out_of_range);
    EXPECT_EQ(t, before) << "a move to a bad pile takes no card off its source";
}

TEST(MoveJournal, UndoTakesMovesBackNewestFirst)
{
    Piles t = threePiles();
    const Piles start = t;
    MoveJournal journal;
    // Each move is card, source, target. Afterwards pile 0 holds 5, pile 1 holds 9 and pile 2
    // holds 12 with 40 on top, so cards from different sources are stacked on one another.
    for (const Move m : {Move{12, 0, 2}, Move{40, 1, 2}, Move{9, 0, 1}}) {
        ASSERT_EQ(t.moveTop(m.from, m.to), m.card);
        journal.record(m);
    }
    ASSERT_EQ(journal.size(), 3);
    EXPECT_EQ(journal.moves().back(), (Move{9, 0, 1}));

    EXPECT_EQ(journal.undo(t), (Move{9, 0, 1}));
    EXPECT_EQ(t.top(0), 9);
    // 40 lies on 12 in pile 2, so 12 can go back only after 40 has. This is why the order of
    // undoing matters.
    EXPECT_EQ(journal.undo(t), (Move{40, 1, 2}));
    EXPECT_EQ(journal.undo(t), (Move{12, 0, 2}));
    EXPECT_EQ(t, start);
    EXPECT_EQ(journal.undo(t), std::nullopt);
    EXPECT_EQ(t, start);
}

TEST(MoveJournal, RecordWhoseCardNoLongerLiesOnTopGoesWithoutAMove)
{
    Piles t = threePiles();
    MoveJournal journal;
    t.moveTop(0, 2);
    journal.record({12, 0, 2});
    t.moveTop(1, 2); // 40 now covers 12
    const Piles covered = t;
    // Undo finds 40 rather than 12 on top of pile 2, so it moves nothing, yet it still returns the
    // record and drops it. Otherwise the stale record would block older ones for good.
    EXPECT_EQ(journal.undo(t), (Move{12, 0, 2}));
    EXPECT_EQ(t, covered);
    EXPECT_TRUE(journal.empty());
    journal.record({1, 0, 1});
    journal.clear();
    EXPECT_TRUE(journal.empty());
}

TEST(Deal, RestartPutsBackTheOrderTheDealStartedWith)
{
    // Deal<4> works with five numbers at positions 0 to 4, which makes 5 the first position that
    // throws.
    Deal<4> deal;
    deal.start({0, 3, 1, 4, 2});
    EXPECT_EQ(deal.at(1), 3);
    EXPECT_EQ(deal.saved(), deal.order());
    // A second start replaces the saved order, so restart must give this one and not 0, 3, 1, 4,
    // 2.
    deal.start({0, 4, 3, 2, 1});
    deal.restart();
    EXPECT_EQ(deal.order(), (Deal<4>::Order{0, 4, 3, 2, 1}));
    EXPECT_THROW((void)deal.at(5), std::out_of_range);
}

TEST(Deal, PackIsFiftyTwoDifferentCards)
{
    std::vector<int> pack(52);
    std::iota(pack.begin(), pack.end(), 1);
    EXPECT_TRUE(isPack(pack));
    std::reverse(pack.begin(), pack.end());
    EXPECT_TRUE(isPack(pack));
    struct Case { const char* what; int at; int card; };
    // The pack is reversed by now, so position i holds 52 - i. Putting 7 at position 3 replaces 49
    // and repeats the 7 at position 45; the other cases put in a number outside 1 to 52.
    for (const Case& c : {Case{"a repeat", 3, 7}, Case{"zero", 0, 0}, Case{"53", 51, 53}, Case{"negative", 9, -1}}) {
        std::vector<int> bad = pack;
        bad[static_cast<std::size_t>(c.at)] = c.card;
        EXPECT_FALSE(isPack(bad)) << c.what;
    }
    EXPECT_FALSE(isPack(std::vector<int>(pack.begin(), pack.end() - 1))) << "51 cards";
}

TEST(Deal, DrawsComeFromTheProgramsGeneratorEvenlyAndRepeatForASeed)
{
    platform::Random a(1234), b(1234);
    std::map<int, int> seen;
    for (int k = 0; k < 13000; ++k) {
        const int v = drawOneTo(a, 13);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 13);
        ++seen[v];
        EXPECT_EQ(drawOneTo(b, 13), v);
    }
    // A value that was not drawn has no entry in the map, so the loop below could not notice it.
    // The size has to be checked first.
    ASSERT_EQ(seen.size(), 13u);
    // 13000 draws over 13 values give 1000 each on average, with a standard deviation near 30. The
    // limits of 800 and 1200 are therefore wide, and the fixed seed makes the counts repeat.
    for (const auto& [value, count] : seen) {
        EXPECT_GT(count, 800) << value;
        EXPECT_LT(count, 1200) << value;
    }
}

TEST(Deal, ExchangeShuffleKeepsThePackAndTouchesOnlyItsPositions)
{
    std::array<int, 57> order{};
    std::iota(order.begin(), order.end(), 0);
    platform::Random random(77);
    exchangeShuffle(order, 1, 52, 260, random);
    EXPECT_TRUE(isPack(std::span<const int>(order).subspan(1, 52)));
    EXPECT_EQ(order[0], 0);
    for (int i = 53; i <= 56; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i) << "outside the shuffled positions";
    // Counts the positions that no longer hold their own number. A random order of 52 cards leaves
    // about one in place, so more than 40 is an easy bound for a working shuffle.
    int moved = 0;
    for (int i = 1; i <= 52; ++i)
        moved += order[static_cast<std::size_t>(i)] != i;
    EXPECT_GT(moved, 40) << "260 exchanges move nearly every card";

    std::array<int, 57> again{};
    std::iota(again.begin(), again.end(), 0);
    // A fresh generator is needed because the first one has moved on by the draws of 260
    // exchanges.
    platform::Random same(77);
    exchangeShuffle(again, 1, 52, 260, same);
    EXPECT_EQ(again, order) << "one seed, one deal";
    // The array ends at index 56, so a last position of 57 is one too far. The next call fails
    // because its first position lies after its last.
    EXPECT_THROW(exchangeShuffle(again, 1, 57, 1, same), std::out_of_range);
    EXPECT_THROW(exchangeShuffle(again, 5, 4, 1, same), std::out_of_range);
}

TEST(Deal, ShuffledPackIsThePackInOrderExchangedFromTheFirstCard)
{
    platform::Random none(5);
    std::array<int, 52> inOrder{};
    std::iota(inOrder.begin(), inOrder.end(), 1);
    EXPECT_EQ(shuffledPack(0, none), inOrder) << "no exchanges: 1..52 in order";
    for (const int exchanges : {1, 260, 520}) {
        SCOPED_TRACE(exchanges);
        platform::Random random(31), same(31);
        const std::array<int, 52> deck = shuffledPack(exchanges, random);
        EXPECT_TRUE(isPack(deck));
        // One element longer than the deck, so that position and card number agree from 1 to 52.
        // The comparison skips element 0, and deck[0] is matched with order[1].
        std::array<int, 53> order{};
        std::iota(order.begin(), order.end(), 0);
        exchangeShuffle(order, 1, 52, exchanges, same);
        EXPECT_TRUE(std::equal(deck.begin(), deck.end(), order.begin() + 1)) << "the same draws, the same deck";
    }
}

TEST(GameState, OnlyPlayOnLetsTheGameGoOn)
{
    EXPECT_FALSE(gameOver(GameState::PlayOn));
    for (GameState s : {GameState::Stuck, GameState::StuckOneLeft, GameState::Complete}) {
        EXPECT_TRUE(gameOver(s)) << s;
        std::ostringstream text;
        text << s;
        EXPECT_FALSE(text.str().empty());
    }
}

#include "games/patience/table/DropTarget.h"

namespace {

using patience::CardSpot;
using patience::PileArea;

// Cards 100 x 140 twips. Pile 1 a column fanned 30 apart from (0, 0); pile 2
// empty with its slot at (200, 0); pile 3 a column at (90, 100) overlapping
// pile 1's lower cards.
TEST(DropTarget, CornerFindsPilesInOrderLaterPilesWinEmptySlotsEndTheSearch)
{
    const std::vector<PileArea> piles{
        {1, {{1, 0, 0}, {2, 0, 30}, {3, 0, 60}}, {53, 0, 0}},
        {2, {}, {54, 200, 0}},
        {3, {{4, 90, 100}}, {55, 90, 100}},
    };
    struct Case { int x, y, pile, picture; };
    // At (95, 150) card 2 of pile 1 is hit first, as it spans 0..100 across and 30..170 down. Pile
    // 3's card spans 90..190 and 100..240, so it is hit too and wins. Pile 0 with picture 0 means
    // no hit.
    const Case kCases[] = {
        {50, 10, 1, 1},    // only the bottom card holds (50, 10)
        {50, 150, 1, 2},   // the first hit of a pile is kept (card 2 spans 30..170)
        {95, 150, 3, 4},   // pile 3 hits later and replaces pile 1
        {250, 50, 2, 54},  // the empty pile's slot
        {0, 10, 0, 0},     // on the left edge: strictly inside only
        {100, 10, 0, 0},   // on the right edge
        {500, 500, 0, 0},  // nowhere
    };
    for (const Case& c : kCases) {
        const patience::DropHit h = patience::findDropTarget(piles, c.x, c.y, 100, 140);
        EXPECT_EQ(h.pile, c.pile) << c.x << "," << c.y;
        EXPECT_EQ(h.picture, c.picture) << c.x << "," << c.y;
    }
    // A hit on an empty pile's slot ends the search: a later pile there is not looked at.
    const std::vector<PileArea> slotFirst{{2, {}, {54, 0, 0}}, {3, {{4, 0, 0}}, {55, 0, 0}}};
    // Pile 3's card covers the same point and would win if the search went on, as it does over a
    // pile that holds cards.
    EXPECT_EQ(patience::findDropTarget(slotFirst, 50, 50, 100, 140).pile, 2);
}

} // namespace
