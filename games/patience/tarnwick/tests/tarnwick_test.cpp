#include "games/patience/tarnwick/Tarnwick.h"
#include "games/patience/table/tests/card_codes.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace tarnwick;
using patience::GameState;
using patience::Piles;

namespace {

using patiencetest::c;

// A game on the given piles (piles not named are empty; cards not named lie nowhere).
Game gameOn(const std::vector<std::pair<int, std::vector<int>>>& given, int redeals = 0)
{
    Piles piles(kPiles + 1);
    for (const auto& [p, cards] : given)
        piles.set(p, cards);
    Game g;
    g.setTable(piles, redeals);
    return g;
}

// Four cards of consecutive ranks from `rank`, in mixed suits.
std::vector<int> run4(int rank)
{
    std::vector<int> cards;
    const char suits[] = "DHSD";
    for (int i = 0; i < 4; ++i)
        cards.push_back(c((rank - 1 + i) % 13 + 1, suits[i]));
    return cards;
}

TEST(TarnwickRules, CheckDropTable)
{
    // Pile 1: king; 2: a two; 3: empty; 4: closed (ten..king); waste: ace of
    // hearts; stock: four of spades.
    const Game g = gameOn({{1, {c(13, 'C')}},
                           {2, {c(2, 'D')}},
                           {4, run4(10)},
                           {kWaste, {c(1, 'H')}},
                           {kStock, {c(4, 'S')}}});
    struct Case {
        int from, to;
        bool legal;
        const char* what;
    };
    const Case cases[] = {
        {kWaste, 1, true, "ace on a king"},
        {kWaste, 2, false, "ace on a two"},
        {kWaste, 3, true, "any card on an empty pile"},
        {kWaste, 4, false, "nothing on a closed pile"},
        {kWaste, kStock, false, "nothing onto the stock"},
        {kWaste, kWaste, false, "waste onto itself"},
        {kStock, kWaste, true, "stock top onto the waste, any rank"},
        {kStock, 2, false, "four on a two"},
        {kStock, 3, true, "stock card on an empty pile"},
        {1, 3, false, "a build pile's card never moves"},
        {kStock, 0, false, "no pile 0"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(g.checkDrop(k.from, k.to), k.legal) << k.what;

    // Next rank: a three on the two, a two not on a two nor on a four.
    const Game h = gameOn({{1, {c(2, 'D')}}, {2, {c(4, 'C')}}, {kWaste, {c(2, 'S')}}, {kStock, {c(3, 'H')}}});
    EXPECT_TRUE(h.checkDrop(kStock, 1));
    EXPECT_FALSE(h.checkDrop(kWaste, 1));
    EXPECT_FALSE(h.checkDrop(kWaste, 2));
}

TEST(TarnwickRules, FourthCardClosesThePileAndUndoReopensIt)
{
    Game g = gameOn({{5, {c(5, 'D'), c(6, 'H'), c(7, 'S')}},
                     {kWaste, {c(9, 'C'), c(8, 'D')}},
                     {kStock, {c(2, 'H'), c(3, 'H')}}});
    ASSERT_TRUE(g.drop(c(8, 'D'), 5));
    EXPECT_TRUE(g.isFull(5));
    EXPECT_EQ(g.completedPiles(), 1);
    EXPECT_FALSE(g.enabled(c(8, 'D')));
    EXPECT_TRUE(g.enabled(c(7, 'S')));
    EXPECT_EQ(g.undoText(), " 14,  5,");
    // The closed pile takes nothing: the nine goes to the first empty pile instead.
    EXPECT_FALSE(g.checkDrop(kWaste, 5));
    EXPECT_EQ(g.placeFor(9), 1);

    ASSERT_TRUE(g.undo());
    EXPECT_EQ(g.topCardOf(kWaste), c(8, 'D'));
    EXPECT_EQ(g.count(5), 3);
    EXPECT_FALSE(g.isFull(5));
    EXPECT_EQ(g.completedPiles(), 0);
    EXPECT_TRUE(g.enabled(c(8, 'D')));
    EXPECT_TRUE(g.undoText().empty());
    EXPECT_FALSE(g.undo()) << "a second undo does nothing";

    // Playing the card again counts the pile once, not twice.
    ASSERT_TRUE(g.rightClick(c(8, 'D')));
    EXPECT_EQ(g.completedPiles(), 1);
    EXPECT_EQ(g.topCardOf(5), c(8, 'D'));
}

TEST(TarnwickRules, UndoOnlyAfterAWasteMoveThatLeavesACard)
{
    // A move from the stock clears an earlier record.
    Game g = gameOn({{1, {c(4, 'C')}}, {2, {c(9, 'C')}}, {kWaste, {c(7, 'H'), c(5, 'D')}}, {kStock, {c(10, 'S'), c(6, 'H')}}});
    ASSERT_TRUE(g.drop(c(5, 'D'), 1));
    ASSERT_TRUE(g.undoRecord().has_value());
    ASSERT_TRUE(g.drop(c(6, 'H'), 1));
    EXPECT_FALSE(g.undoRecord().has_value());
    EXPECT_FALSE(g.undo());
    EXPECT_EQ(g.topCardOf(1), c(6, 'H'));

    // Playing the waste's last card turns the next stock card: nothing to undo.
    Game h = gameOn({{1, {c(4, 'C')}}, {kWaste, {c(5, 'D')}}, {kStock, {c(2, 'S'), c(9, 'H')}}});
    ASSERT_TRUE(h.rightClick(c(5, 'D')));
    EXPECT_EQ(h.topCardOf(kWaste), c(9, 'H'));
    EXPECT_EQ(h.topCardOf(kStock), c(2, 'S'));
    EXPECT_FALSE(h.undo());
    EXPECT_EQ(h.topCardOf(1), c(5, 'D'));
}

TEST(TarnwickRules, RecycleStockPutsTheWasteBackReversedButItsLowestCard)
{
    const std::vector<int> waste{c(1, 'D'), c(2, 'D'), c(3, 'D'), c(4, 'D')}; // turned in this order
    Game g = gameOn({{kWaste, waste}});
    g.recycleStock();
    EXPECT_EQ(g.redealCount(), 1);
    EXPECT_EQ(g.pile(kWaste), std::vector<int>{c(1, 'D')});
    // The waste's top becomes the stock's lowest card, the second card turned its top.
    EXPECT_EQ(g.pile(kStock), (std::vector<int>{c(4, 'D'), c(3, 'D'), c(2, 'D')}));

    // Not while the stock holds cards; the second run-out turns nothing over.
    g.recycleStock();
    EXPECT_EQ(g.redealCount(), 1);
    Game h = gameOn({{kWaste, waste}}, 1);
    h.recycleStock();
    EXPECT_EQ(h.redealCount(), 2);
    EXPECT_EQ(h.pile(kWaste), waste);
    EXPECT_TRUE(h.pile(kStock).empty());
}

TEST(TarnwickRules, RightClickPlacesFirstFittingThenFirstEmpty)
{
    // Piles 1 and 3 take a six; pile 2 is closed on a five; pile 4 is empty.
    Game g = gameOn({{1, {c(5, 'C')}}, {2, run4(2)}, {3, {c(5, 'D')}}, {5, {c(8, 'C')}},
                     {6, {c(9, 'C')}}, {7, {c(10, 'C')}}, {8, {c(11, 'C')}}, {9, {c(12, 'C')}},
                     {10, {c(13, 'C')}}, {11, {c(1, 'S')}}, {12, {c(2, 'S')}}, {13, {c(3, 'S')}},
                     {kWaste, {c(6, 'H')}}, {kStock, {c(7, 'S'), c(6, 'S')}}});
    EXPECT_EQ(g.placeFor(6), 1);
    EXPECT_EQ(g.placeFor(7), 4) << "no pile takes a seven: the first empty one";
    ASSERT_TRUE(g.rightClick(c(6, 'S')));
    EXPECT_EQ(g.topCardOf(1), c(6, 'S'));
    EXPECT_FALSE(g.undoRecord()) << "stock moves are never recorded";
    // The stock's seven: pile 1 now takes it.
    ASSERT_TRUE(g.rightClick(c(7, 'S')));
    EXPECT_EQ(g.topCardOf(1), c(7, 'S'));

    // A stock card with no place goes to the waste; a waste card with none stays.
    Game h = gameOn({{1, {c(5, 'C')}}, {2, {c(5, 'D')}}, {3, {c(5, 'H')}}, {4, {c(5, 'S')}}, {5, {c(8, 'C')}},
                     {6, {c(9, 'C')}}, {7, {c(10, 'C')}}, {8, {c(11, 'C')}}, {9, {c(12, 'C')}},
                     {10, {c(13, 'C')}}, {11, {c(1, 'S')}}, {12, {c(2, 'S')}}, {13, {c(3, 'S')}},
                     {kWaste, {c(7, 'H')}}, {kStock, {c(4, 'D'), c(8, 'H')}}});
    EXPECT_FALSE(h.rightClick(c(7, 'H')));
    EXPECT_EQ(h.topCardOf(kWaste), c(7, 'H'));
    ASSERT_TRUE(h.rightClick(c(8, 'H')));
    EXPECT_EQ(h.topCardOf(kWaste), c(8, 'H'));
    // Only top cards of the stock and the waste answer.
    EXPECT_FALSE(h.rightClick(c(7, 'H')));
    EXPECT_FALSE(h.rightClick(c(5, 'C')));
    EXPECT_FALSE(h.canPickUp(c(7, 'H')));
    EXPECT_TRUE(h.canPickUp(c(4, 'D')));
    EXPECT_FALSE(h.canPickUp(c(5, 'C')));
}

TEST(TarnwickRules, WaitingWasteCardCannotBePickedUp)
{
    // Every build pile holds a card, none takes the waste's two.
    std::vector<std::pair<int, std::vector<int>>> given;
    for (int p = 1; p <= kBuildPiles; ++p)
        given.push_back({p, {c(5, 'C')}});
    given.push_back({kWaste, {c(2, 'H')}});
    given.push_back({kStock, {c(9, 'H')}});
    Game g = gameOn(given);
    EXPECT_FALSE(g.movePossibleFrom(kWaste));
    EXPECT_FALSE(g.canPickUp(c(2, 'H')));
    EXPECT_TRUE(g.movePossibleFrom(kStock));
    EXPECT_FALSE(g.movePossibleFrom(3));
}

// Twelve closed piles and pile 13 three cards up from a jack.
std::vector<std::pair<int, std::vector<int>>> nearlyWon()
{
    std::vector<std::pair<int, std::vector<int>>> given;
    for (int p = 1; p <= 12; ++p)
        given.push_back({p, {c(1, 'C'), c(2, 'C'), c(3, 'C'), c(4, 'C')}});
    given.push_back({13, {c(11, 'D'), c(12, 'D'), c(13, 'D')}});
    return given;
}

TEST(TarnwickRules, WonWhenTheThirteenthPileCloses)
{
    auto given = nearlyWon();
    given.push_back({kStock, {c(1, 'H')}});
    Game g = gameOn(given, 1);
    EXPECT_EQ(g.state(), GameState::PlayOn);
    ASSERT_TRUE(g.drop(c(1, 'H'), 13));
    EXPECT_EQ(g.state(), GameState::Complete);
    EXPECT_EQ(g.completedPiles(), 13);
    EXPECT_EQ(g.redealCount(), 1) << "the move that wins ends the action";
}

// Build piles all holding a card: pile 1 an eight, the others fives.
std::vector<std::pair<int, std::vector<int>>> blockedPiles()
{
    std::vector<std::pair<int, std::vector<int>>> given;
    for (int p = 1; p <= kBuildPiles; ++p)
        given.push_back({p, {c(p == 1 ? 8 : 5, 'C')}});
    return given;
}

TEST(TarnwickRules, LostOnlyOnceTheStockHasBeenTurnedOver)
{
    // The stock's last card, the nine, goes on the eight; the waste's two fits nowhere.
    auto table = blockedPiles();
    table.push_back({kWaste, {c(7, 'D'), c(2, 'H')}});
    table.push_back({kStock, {c(9, 'H')}});

    // First run-out: the stock is turned over, play goes on.
    Game first = gameOn(table, 0);
    ASSERT_TRUE(first.drop(c(9, 'H'), 1));
    EXPECT_EQ(first.redealCount(), 1);
    EXPECT_EQ(first.pile(kStock), std::vector<int>{c(2, 'H')});
    EXPECT_EQ(first.state(), GameState::PlayOn);

    // Second run-out: lost.
    Game second = gameOn(table, 1);
    ASSERT_TRUE(second.drop(c(9, 'H'), 1));
    EXPECT_EQ(second.state(), GameState::Stuck);

    // After the second run-out play went on; a later standstill is lost too.
    auto later = blockedPiles();
    later.push_back({kWaste, {c(2, 'H'), c(9, 'D')}});
    Game third = gameOn(later, 2);
    ASSERT_EQ(third.state(), GameState::PlayOn);
    ASSERT_TRUE(third.drop(c(9, 'D'), 1));
    EXPECT_EQ(third.state(), GameState::Stuck);
}

TEST(TarnwickRules, StandstillWhenTheTurnOverFindsOnlyTheLowestWasteCard)
{
    // The stock's last card is played while the waste holds one card: the
    // turn-over brings nothing back and the waste's two fits nowhere.
    std::vector<std::pair<int, std::vector<int>>> given;
    for (int p = 1; p <= kBuildPiles; ++p)
        given.push_back({p, {c(p == 1 ? 8 : 5, 'C')}});
    given.push_back({kWaste, {c(2, 'H')}});
    given.push_back({kStock, {c(9, 'H')}});
    Game g = gameOn(given);
    ASSERT_TRUE(g.rightClick(c(9, 'H')));
    EXPECT_EQ(g.redealCount(), 1);
    EXPECT_EQ(g.state(), GameState::Stuck);
}

TEST(TarnwickDeal, ManySeedsDealTheClubsAndAShuffledStock)
{
    platform::Random random;
    std::set<std::array<int, 48>> seen;
    for (int seed = 0; seed < 300; ++seed) {
        random.setState(static_cast<std::uint32_t>(seed * 7919 + 13));
        const std::array<int, 48> stock = shuffledStock(random, false);
        seen.insert(stock);
        Game g;
        g.deal(stock);
        EXPECT_EQ(g.pile(1), std::vector<int>{c(13, 'C')});
        EXPECT_EQ(g.pile(2), std::vector<int>{c(12, 'C')});
        EXPECT_EQ(g.pile(3), std::vector<int>{c(11, 'C')});
        EXPECT_EQ(g.pile(4), std::vector<int>{c(1, 'C')});
        for (int p = 5; p <= kBuildPiles; ++p)
            EXPECT_TRUE(g.pile(p).empty());
        // The deal's start: the 48 others on the stock; laid out, its top on the waste.
        std::vector<int> all(g.startPiles().pile(kStock));
        ASSERT_EQ(all.size(), 48u);
        EXPECT_EQ(g.count(kStock), 47);
        EXPECT_EQ(g.pile(kWaste), std::vector<int>{stock[47]});
        all.insert(all.end(), {1, 11, 12, 13});
        std::sort(all.begin(), all.end());
        for (int k = 0; k < 52; ++k)
            ASSERT_EQ(all[static_cast<std::size_t>(k)], k + 1) << "seed " << seed;
        EXPECT_EQ(g.redealCount(), 0);
        EXPECT_EQ(g.state(), GameState::PlayOn);
    }
    EXPECT_GT(seen.size(), 295u) << "different draws give different deals";
    // Reset brings back exactly the deal's start.
    Game g;
    random.setState(77);
    g.deal(shuffledStock(random, false));
    const Piles dealt = g.piles();
    g.rightClick(g.topCardOf(kStock));
    g.rightClick(g.topCardOf(kStock));
    ASSERT_NE(g.piles(), dealt);
    g.restart();
    EXPECT_EQ(g.piles(), dealt);
    EXPECT_EQ(g.completedPiles(), 0);
}

TEST(TarnwickDeal, PileTextAndEntries)
{
    Game g;
    EXPECT_EQ(g.pileText(4), " 56,  1,");
    EXPECT_EQ(g.topPictureOf(4), 1);
    EXPECT_EQ(g.topPictureOf(5), 57);
    EXPECT_EQ(g.pileText(5), " 57,");
    EXPECT_EQ(formatCardEntry(7), "  7,");
    EXPECT_EQ(pictureRank(52), 13);
    EXPECT_EQ(pictureRank(60), kBaseRank);
}

TEST(TarnwickGeometry, PlacesAtTheStartSize)
{
    // The start size: 766 x 1054 twips.
    const Geometry g = Geometry::forCard(766, 1054);
    EXPECT_EQ(g.stepX, 77);
    EXPECT_EQ(g.stepY, 211);
    EXPECT_EQ(g.base(1), (std::array<int, 2>{1532, 211}));
    EXPECT_EQ(g.base(7), (std::array<int, 2>{1532 + 6 * 843, 211}));
    EXPECT_EQ(g.base(8), (std::array<int, 2>{1532, 5 * 211 + 1054}));
    EXPECT_EQ(g.base(kWaste), (std::array<int, 2>{1532, 2 * 1054 + 2110}));
    EXPECT_EQ(g.base(kStock), (std::array<int, 2>{766 - 77, 211}));
    EXPECT_EQ(g.home(5, 2), (std::array<int, 2>{1532 + 4 * 843, 211 + 422}));
    EXPECT_EQ(g.home(kWaste, 3), g.base(kWaste));
    EXPECT_EQ(g.home(kStock, 5), (std::array<int, 2>{689, 211 + 422})); // 211 + 0.4 x 211 x 5
    // Closed up: a quarter step apart.
    EXPECT_EQ(g.closedUp(5, 3)[1], g.home(5, 3)[1] - 475); // 0.75 x 3 x 211 = 474.75
    EXPECT_EQ(g.windowSize(), (std::array<int, 2>{1149 + 6590, 2319 + 4218}));
}

TEST(TarnwickSettings, GoodAndDamagedFiles)
{
    struct Case {
        const char* bytes;
        bool sound;
        double factor;
        int background;
        const char* what;
    };
    // `s` starts at factor 0.9, background 3.
    const Case cases[] = {
        {"00.720\r\n00.000\r\n 5 \r\n", true, 0.72, 5, "as written"},
        {"01.500\n12.345\n17\n", true, 1.5, 17, "any line end; line 2 ignored"},
        {"00.720\r\n00.000\r\n 0 \r\nmore\r\n", true, 0.72, 0, "extra lines ignored"},
        {"", false, 0.9, 3, "empty file"},
        {"00.720\r\n00.000\r\n", false, 0.72, 3, "two lines: the factor read stays"},
        {"abc\r\n00.000\r\n 5 \r\n", false, 0.9, 3, "non-numeric factor"},
        {"00.000\r\n00.000\r\n 5 \r\n", false, 0.4, 5, "factor 0: the smallest size"},
        {"99.000\r\n00.000\r\n 5 \r\n", false, 2.0, 5, "factor too large: the largest size"},
        {"00.720\r\n00.000\r\n 18 \r\n", false, 0.72, 3, "background beyond 17"},
        {"00.720\r\n00.000\r\n -1 \r\n", false, 0.72, 3, "negative background"},
        {"00.720\r\n00.000\r\n x \r\n", false, 0.72, 3, "background not a number"},
        {"00.720\r\n00.000\r\n 99999999999999999999 \r\n", false, 0.72, 3, "huge background"},
    };
    for (const Case& k : cases) {
        Settings s{0.9, 3};
        EXPECT_EQ(parseSettings(k.bytes, s), k.sound) << k.what;
        EXPECT_DOUBLE_EQ(s.cardSizeFactor, k.factor) << k.what;
        EXPECT_EQ(s.background, k.background) << k.what;
    }
}

TEST(TarnwickSettings, WrittenLinesReadBack)
{
    EXPECT_EQ(formatSettings({0.72, 0}), "00.720\r\n00.000\r\n 0 \r\n");
    EXPECT_EQ(formatSettings({1.74, 17}), "01.740\r\n00.000\r\n 17 \r\n");
    Settings s{};
    ASSERT_TRUE(parseSettings(formatSettings({1.26, 9}), s));
    EXPECT_DOUBLE_EQ(s.cardSizeFactor, 1.26);
    EXPECT_EQ(s.background, 9);
}

TEST(TarnwickDeal, ShufflesWithinOneClockTickAllDiffer)
{
    // Every draw of a shuffle mixes the clock in; within one tick the deals
    // must still differ, not come round again after 256 generator states.
    platform::HeldClock clock(36000.5f);
    platform::Random random(0x2468AC);
    std::set<std::array<int, 48>> deals;
    for (int i = 0; i < 300; ++i)
        deals.insert(shuffledStock(random));
    EXPECT_EQ(deals.size(), 300u);
}

} // namespace
