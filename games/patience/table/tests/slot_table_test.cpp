/*
 * Tests a table whose piles are numbered from 1 and whose empty piles show a slot picture numbered
 * above the 52 cards. Moves go through the table itself, which checks them, records them in a
 * history and takes them back newest first. A group can move whole to one pile or be spread one
 * card to a pile, and the record keeps enough to reverse either kind. The last tests drive the
 * scan that decides whether the game is stuck, complete or still open, with a rule passed in by
 * the caller.
 */
#include "games/patience/table/SlotTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace patience;

namespace {

// Six piles: 1 holds 10, 9, 8 (8 on top), 2 holds 20, the rest are empty.
SlotTable sixSlotTable()
{
    SlotTable t(6);
    // Index 0 is a spare, so a table of six piles needs seven here. setTable refuses other sizes,
    // as the test with Piles(3) shows.
    Piles p(7);
    p.set(1, {10, 9, 8});
    p.set(2, {20});
    t.setTable(p);
    return t;
}

} // namespace

TEST(SlotTable, EntriesAndThePictureQueries)
{
    EXPECT_EQ(formatCardEntry(5), "  5,");
    EXPECT_EQ(formatCardEntry(72), " 72,");
    EXPECT_EQ(formatCardEntry(100), "100,");
    struct Case { int picture; int rank; char suit; };
    // Cards run 13 to a suit: 40 is one past 39, hence rank 1 of the fourth suit. Pictures outside
    // 1 to 52 come back as their own rank with suit X.
    constexpr Case kCases[] = {{1, 1, 'C'}, {13, 13, 'C'}, {14, 1, 'D'}, {40, 1, 'S'}, {52, 13, 'S'},
                               {53, 53, 'X'}, {72, 72, 'X'}, {0, 0, 'X'}};
    for (const Case& c : kCases) {
        EXPECT_EQ(cardRank(c.picture), c.rank) << c.picture;
        EXPECT_EQ(cardSuit(c.picture), c.suit) << c.picture;
    }
}

TEST(SlotTable, EmptyPilesShowTheirSlot)
{
    const SlotTable t = sixSlotTable();
    EXPECT_EQ(t.pileCount(), 6);
    EXPECT_EQ(t.topCardOf(1), 8);
    EXPECT_EQ(t.topCardOf(3), slotOf(3));
    EXPECT_EQ(t.pileOf(slotOf(6)), 6);
    EXPECT_EQ(t.pileOf(9), 1);
    EXPECT_EQ(t.pileOf(slotOf(7)), -1) << "past the last pile is no slot of this table";
    EXPECT_FALSE(t.isSlot(52));
}

TEST(SlotTable, GroupMovesAreRecordedAndUndoneNewestFirst)
{
    SlotTable t = sixSlotTable();
    const Piles start = t.piles();
    // A group is listed from its lowest card up and has to be the top of one pile, which is how
    // the table finds the source without being told.
    t.moveCards({9, 8}, 3);
    t.moveCards({20}, 4);
    EXPECT_EQ(t.pile(1), std::vector<int>{10});
    EXPECT_EQ(t.pile(3), (std::vector<int>{9, 8}));
    ASSERT_EQ(t.history().size(), 2u);
    // The record holds source, target, cards and spread targets, the last empty for a whole group.
    // Its text form begins with the number of cards: 2 cards from 1 to 3.
    EXPECT_EQ(t.history().front(), (MoveRecord{1, 3, {9, 8}, {}}));
    EXPECT_EQ(recordLines(t.history().front(), "#1"),
              (std::array<std::string, 3>{"#1", "  2,  1,  3,", "  9,  8,"}));

    ASSERT_TRUE(t.undo());
    EXPECT_EQ(t.pile(2), std::vector<int>{20});
    EXPECT_TRUE(t.pile(4).empty());
    ASSERT_TRUE(t.undo());
    EXPECT_EQ(t.piles(), start) << "the group went back in its order";
    EXPECT_FALSE(t.undo()) << "nothing left to take back";
    EXPECT_EQ(t.piles(), start);
}

TEST(SlotTable, SpreadGroupIsUndoneByEmptyingItsPiles)
{
    SlotTable t = sixSlotTable();
    const Piles start = t.piles();
    // Cards and targets pair up by position: 10 goes to 4, 9 to 3 and 8 to 6. The record names the
    // first target, 4, as its own and keeps the full list beside it.
    t.spreadCards({10, 9, 8}, {4, 3, 6});
    EXPECT_TRUE(t.pile(1).empty());
    EXPECT_EQ(t.pile(4), std::vector<int>{10});
    EXPECT_EQ(t.pile(3), std::vector<int>{9});
    EXPECT_EQ(t.pile(6), std::vector<int>{8});
    EXPECT_EQ(t.history().back(), (MoveRecord{1, 4, {10, 9, 8}, {4, 3, 6}}));
    // A plain move on top of the spread makes undo handle both kinds of record in turn.
    t.moveCards({20}, 5);
    ASSERT_TRUE(t.undo());
    ASSERT_TRUE(t.undo());
    EXPECT_EQ(t.piles(), start);
}

TEST(SlotTable, BadMovesThrowAndChangeNothing)
{
    SlotTable t = sixSlotTable();
    const Piles before = t.piles();
    EXPECT_THROW(t.moveCards({9}, 3), std::logic_error) << "9 is not the top of its pile";
    EXPECT_THROW(t.moveCards({8}, 9), std::out_of_range);
    EXPECT_THROW(t.spreadCards({9, 8}, {3}), std::invalid_argument);
    EXPECT_THROW(t.spreadCards({8}, {2}), std::logic_error) << "pile 2 holds a card";
    EXPECT_THROW(t.setTable(Piles(3)), std::invalid_argument);
    EXPECT_EQ(t.piles(), before);
    EXPECT_TRUE(t.history().empty());
}

TEST(SlotTable, RestoreStartEmptiesTheHistory)
{
    SlotTable t = sixSlotTable();
    t.moveCards({8}, 5);
    t.restoreStart();
    EXPECT_EQ(t.piles(), t.startPiles());
    EXPECT_TRUE(t.history().empty());
}

namespace {

// Six piles, the last four the foundations; the scan is open to tests.
class ScannedTable : public SlotTable {
public:
    explicit ScannedTable(const Piles& p) : SlotTable(6) { setTable(p); }
    template <class Takes>
    GameState scan(Takes takes) const { return scanPiles(takes); }
};

} // namespace

TEST(SlotTable, ScanAsksEveryOtherPileForTheTopCardsBeforeTheFoundations)
{
    Piles p(7);
    p.set(1, {10, 9, 8});
    p.set(3, {1});
    const ScannedTable t(p);
    std::vector<std::pair<int, int>> asked;
    // The rule refuses everything, so the scan cannot stop early and the list shows each question
    // in order.
    EXPECT_EQ(t.scan([&](int card, int pile) { asked.emplace_back(card, pile); return false; }), GameState::Stuck);
    // Pile 1's top card and pile 2's slot, each to the five other piles;
    // the foundations' cards are never offered.
    const std::vector<std::pair<int, int>> expected{{8, 2},  {8, 3},  {8, 4},  {8, 5},  {8, 6},
                                                    {54, 1}, {54, 3}, {54, 4}, {54, 5}, {54, 6}};
    EXPECT_EQ(asked, expected);
    // One pile that takes the card is enough.
    EXPECT_EQ(t.scan([](int card, int pile) { return card == 54 && pile == 6; }), GameState::PlayOn);
}

TEST(SlotTable, ScanFindsTheGameCompleteWhenTheFoundationsHoldEveryCard)
{
    Piles p(7);
    // Foundation 3 gets cards 1 to 13 and foundation 6 gets 40 to 52, which makes 52 in all.
    for (int f = 3; f <= 6; ++f)
        for (int r = 1; r <= 13; ++r)
            p.place(f, 13 * (f - 3) + r);
    const ScannedTable t(p);
    // The rule accepts every move, so the result can be Complete only if full foundations count
    // before possible moves.
    EXPECT_EQ(t.scan([](int, int) { return true; }), GameState::Complete);
    // One card short: play goes on when it may move.
    Piles q = p;
    // take runs before set, so 52 leaves pile 6 and becomes the only card of pile 1.
    q.set(1, {q.take(6)});
    EXPECT_EQ(ScannedTable(q).scan([](int, int) { return true; }), GameState::PlayOn);
}
