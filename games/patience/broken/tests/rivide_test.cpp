/*
 * Checks the rules without a window: deals and their solve logs, the start layout, legal drops,
 * needed ranks, automatic moves, end states and picture tags. The rule, move and state tests build
 * a table by hand with position() and compare results, piles or turns, while the deal tests run on
 * fixed seeds, so a failure repeats. Piles 0 to 3 are waste, 4 is the stock and 5 to 8 are
 * foundations; the last card of a vector is the pile's top. Solve logs run backwards from the won
 * table, so replay goes from the highest record down to 1.
 */
#include "games/patience/broken/Rivide.h"

#include "games/patience/table/CardGeometry.h"
#include "games/patience/table/tests/card_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace broken;
using patience::rankOf;

namespace {

using patiencetest::c;

using Piles = std::array<std::vector<int>, kPiles>;

Piles pilesOf(const Rivide& g) { return patiencetest::pilesOf<kPiles>(g); }

// Auto Move is off unless a test asks for it, because automatic moves would follow a drop and
// change the table under test.
Rivide position(const Piles& piles, bool autoMove = false)
{
    Rivide g;
    g.setAutoMoveOn(autoMove);
    g.setTable(piles);
    return g;
}

// Foundation f built from its base for `cards` cards, in suit `suit`.
std::vector<int> built(int f, int cards, char suit)
{
    std::vector<int> out;
    int v = 0;
    for (int i = 0; i < cards; ++i) {
        // Foundation f climbs by f - 4 ranks and wraps past the king. One subtraction is enough,
        // as 13 plus a step of at most 4 gives at most 17. Foundation 7 runs 3, 6, 9, 12, then 15
        // - 13 = 2, and ends on a king like the others.
        v += f - 4;
        if (v > 13)
            v -= 13;
        out.push_back(c(v, suit));
    }
    return out;
}

} // namespace

TEST(RivideDeal, EveryDealIsAPackWithFourBasesAndABoundedLog)
{
    Rivide g;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        platform::Random random(seed * 104729);
        g.generateDeal(random);
        // A set drops duplicates, so 48 stock slots and 4 bases give 52 entries only if no card
        // was dealt twice.
        std::set<int> cards;
        for (int i = 1; i <= 48; ++i)
            cards.insert(g.dealOrder()[static_cast<std::size_t>(i)]);
        for (int r = 1; r <= 4; ++r) {
            const int base = g.dealOrder()[static_cast<std::size_t>(52 + r)];
            EXPECT_EQ(rankOf(base), r) << seed;
            cards.insert(base);
        }
        EXPECT_EQ(cards.size(), 52u) << seed;
        EXPECT_EQ(g.savedDealOrder(), g.dealOrder());
        // Each of the 48 stock cards has to reach a foundation, either straight from the stock or
        // by way of a waste pile. That is one or two moves a card, hence 48 to 96 records.
        EXPECT_GE(g.solveLogCount(), 48) << seed;
        EXPECT_LE(g.solveLogCount(), 96) << seed;
        for (const SolveRecord& record : g.solveLog())
            ASSERT_EQ(solveRecordText(record).size(), 15u);
    }
}

TEST(RivideDeal, EveryDealIsWonByReplayingItsRecordUnderThePlayersRules)
{
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        platform::Random random(seed);
        Rivide g;
        g.generateDeal(random);
        g.startAutoSolve();
        bool legal = true;
        Hooks hooks;
        // The hook has to run before the card leaves `from`, or top(from) would already be another
        // card. It only sets a flag, because an ASSERT inside the lambda would leave just the
        // lambda and let the replay go on.
        hooks.slide = [&](int card, int from, int to) {
            if (g.top(from) != card || !g.checkDrop(card, to))
                legal = false;
        };
        for (int k = g.solveLogCount(); k >= 1; --k)
            ASSERT_TRUE(g.replay(k, hooks)) << "seed " << seed << " record " << k;
        ASSERT_TRUE(legal) << "seed " << seed;
        for (int f = 5; f <= 8; ++f)
            EXPECT_EQ(g.pileCount(f), 13) << "seed " << seed;
        EXPECT_EQ(g.checkGameState(), kComplete);
        EXPECT_EQ(g.turns(), g.solveLogCount());
    }
}

TEST(RivideDeal, StalledRandomPhasesAreDealtAgainNotLeftHalfDone)
{
    // A source stuck on one value empties one foundation and then spends its
    // attempts in vain; that run is thrown away and the next one is dealt.
    platform::Random random(42);
    int draws = 0;
    Rivide g;
    // The counter lives outside the generator and is not reset when a run is thrown away. After
    // 600 zeros the draws become random, so a later run can finish.
    g.generateDeal([&] { return ++draws <= 600 ? 0.0 : random.next(); });
    EXPECT_GT(draws, 600);
    std::set<int> cards(g.dealOrder().begin() + 1, g.dealOrder().begin() + 49);
    EXPECT_EQ(cards.size(), 48u);
    EXPECT_EQ(cards.count(0), 0u);
    g.startAutoSolve();
    for (int k = g.solveLogCount(); k >= 1; --k)
        ASSERT_TRUE(g.replay(k));
    EXPECT_EQ(g.checkGameState(), kComplete);
}

TEST(RivideDeal, RecordFormatIsRightAlignedInThrees)
{
    // Each number fills three columns, with one blank between numbers and four at the end: 3 + 1 +
    // 3 + 1 + 3 + 4 = 15 characters.
    EXPECT_EQ(solveRecordText({12, 7, 2}), " 12   7   2    ");
    EXPECT_EQ(solveRecordText({13, 5, 4}), " 13   5   4    ");
    platform::Random random(8);
    Rivide g;
    g.generateDeal(random);
    const std::string first = solveRecordText(g.solveLog().front());
    EXPECT_EQ(first.substr(11), "    ");
    EXPECT_EQ(first[3], ' ');
    EXPECT_EQ(first[7], ' ');
    EXPECT_TRUE(isFoundation(g.solveLog().front().from));
    EXPECT_EQ(g.solveLog().front().count, 13) << "the first backward move leaves a complete foundation";
}

TEST(RivideLayout, NewGameShowsBasesOnFoundationsAndFortyEightInStock)
{
    platform::Random random(11);
    Rivide g;
    g.generateDeal(random);
    g.layOut();
    EXPECT_EQ(g.pile(kStock).size(), 48u);
    // pile() lists only real cards, while pileCount() adds the base under a waste pile, so an
    // empty waste gives 0 in one and 1 in the other. A foundation's count is its cards alone.
    for (int p = 0; p <= 3; ++p) {
        EXPECT_TRUE(g.pile(p).empty());
        EXPECT_EQ(g.pileCount(p), 1) << "a waste pile counts its base";
    }
    for (int f = 5; f <= 8; ++f) {
        ASSERT_EQ(g.pile(f).size(), 1u);
        EXPECT_EQ(rankOf(g.top(f)), f - 4);
    }
    EXPECT_EQ(g.neededRanks(), (std::array<int, 4>{2, 4, 6, 8}));
    for (int f = 5; f <= 8; ++f)
        EXPECT_EQ(g.nextCardLabel(f), std::to_string(2 * (f - 4)));
    EXPECT_EQ(g.turns(), 0);
    EXPECT_EQ(g.lastMovedCard(), -1);
}

TEST(RivideLayout, ResetPositionsRestoresTheSameDeal)
{
    platform::Random random(12);
    Rivide g;
    g.generateDeal(random);
    g.layOut();
    const Piles start = pilesOf(g);
    g.setAutoMoveOn(false);
    ASSERT_EQ(g.playerDrop(g.top(kStock), 0), Rivide::MoveResult::Done);
    g.restartDeal();
    EXPECT_EQ(pilesOf(g), start);
    EXPECT_EQ(g.turns(), 0);
}

TEST(RivideRules, DropsAsATableOfCases)
{
    struct Case {
        const char* what;
        Piles piles;
        int card;
        int to;
        bool legal;
    };
    const Piles fresh{{{}, {}, {}, {}, {c(9, 'D'), c(5, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}};
    // Ranks wrap by 13: on foundation 8 a jack gives 11 + 4 = 15, which is a 2. A waste takes
    // cards only from the stock, whatever their rank, and the stock takes none.
    const Case kCases[] = {
        {"stock top to empty waste, any rank", fresh, c(5, 'S'), 0, true},
        {"stock top to a waste with cards",
         {{{c(12, 'H')}, {}, {}, {}, {c(9, 'D'), c(5, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, c(5, 'S'), 0, true},
        {"waste top to another waste", {{{c(2, 'H')}, {}, {}, {}, {c(5, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, c(2, 'H'), 1, false},
        {"anything onto the stock", {{{c(2, 'H')}, {}, {}, {}, {c(5, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, c(2, 'H'), kStock, false},
        {"waste top to the foundation that needs it", {{{c(2, 'H')}, {}, {}, {}, {c(5, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, c(2, 'H'), 5, true},
        {"6 on foundation 7 topped by 3", {{{c(6, 'H')}, {}, {}, {}, {c(5, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, c(6, 'H'), 7, true},
        {"2 on foundation 8 topped by J",
         {{{c(2, 'H')}, {}, {}, {}, {c(5, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C'), c(8, 'C'), c(12, 'C'), c(3, 'D'), c(7, 'D'), c(11, 'D')}}}, c(2, 'H'), 8, true},
        {"5 on foundation 5 topped by 3",
         {{{c(5, 'H')}, {}, {}, {}, {c(9, 'S')}, {c(1, 'C'), c(2, 'D'), c(3, 'D')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, c(5, 'H'), 5, false},
        {"stock top to the foundation that needs it", fresh, c(5, 'S'), 8, false},
        {"stock top with the right rank", {{{}, {}, {}, {}, {c(9, 'D'), c(8, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, c(8, 'S'), 8, true},
        {"onto a complete foundation",
         {{{c(13, 'H')}, {}, {}, {}, {c(5, 'S')}, built(5, 13, 'C'), {c(2, 'D')}, {c(3, 'D')}, {c(4, 'D')}}}, c(13, 'H'), 5, false},
    };
    for (const Case& k : kCases) {
        const Rivide g = position(k.piles);
        EXPECT_EQ(g.checkDrop(k.card, k.to), k.legal) << k.what;
    }
}

TEST(RivideRules, PickUpOnlyStockTopAndNeededWasteTops)
{
    // The foundations need 2, 4, 6 and 8. A waste top can leave only for a foundation, so it is
    // lifted only if its rank is needed. The stock's top can also go to a waste, so the 5 may be
    // lifted though no foundation wants it.
    const Rivide g = position({{{c(7, 'H'), c(2, 'H')}, {c(9, 'H')}, {}, {}, {c(9, 'D'), c(5, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}});
    EXPECT_TRUE(g.canPickUp(c(5, 'S')));
    EXPECT_FALSE(g.canPickUp(c(9, 'D'))) << "face-down stock card";
    EXPECT_TRUE(g.canPickUp(c(2, 'H')));
    EXPECT_FALSE(g.canPickUp(c(7, 'H'))) << "not the top";
    EXPECT_FALSE(g.canPickUp(c(9, 'H'))) << "no foundation needs a 9";
    EXPECT_FALSE(g.canPickUp(c(1, 'C'))) << "foundation card";
}

TEST(RivideRules, NeededRanksMatchWholeEntriesOnly)
{
    // Foundation 6 after its queen needs an ace; foundation 7 at 10 needs a K
    // (13): side by side they read " 113", yet a jack (11) is not needed.
    const Rivide g = position({{{}, {}, {}, {}, {c(5, 'S')},
                                {c(1, 'C')}, built(6, 6, 'D'), built(7, 12, 'H'), {c(4, 'C')}}});
    EXPECT_EQ(g.neededRanks(), (std::array<int, 4>{2, 1, 13, 8}));
    // The result is a foundation from 5 to 8, or 0 for none. The second argument makes the search
    // start after that foundation, so passing the first hit tells whether a rank has a second
    // taker.
    EXPECT_EQ(g.foundationNeeding(11), 0);
    EXPECT_EQ(g.foundationNeeding(1), 6);
    EXPECT_EQ(g.foundationNeeding(13), 7);
    EXPECT_EQ(g.foundationNeeding(0), 0);
    EXPECT_EQ(g.foundationNeeding(2, 5), 0) << "none after foundation 5 needs a 2";
}

TEST(RivideRules, MarkersShowTheCardAndEveryFoundationThatTakesIt)
{
    // Foundations 5 and 7 both need a 4; 6 needs a 6 and 8 an 8.
    const std::vector<int> seven{c(3, 'D'), c(6, 'D'), c(9, 'D'), c(12, 'D'), c(2, 'H'),
                                 c(5, 'H'), c(8, 'H'), c(11, 'H'), c(1, 'H')};
    // `seven` ends on an ace, so foundation 7 needs 1 + 3 = 4, the same rank as foundation 5,
    // which stands at 3. The markers are indexed by pile number.
    const Rivide g = position({{{c(4, 'H')}, {}, {}, {}, {c(9, 'S'), c(10, 'S')},
                                {c(1, 'C'), c(2, 'C'), c(3, 'C')}, {c(2, 'D'), c(4, 'D')}, seven, {c(4, 'C')}}});
    const auto shown = g.moveMarkers();
    EXPECT_TRUE(shown[0]);
    EXPECT_TRUE(shown[5]);
    EXPECT_TRUE(shown[7]);
    EXPECT_FALSE(shown[6]);
    EXPECT_FALSE(shown[8]);
    EXPECT_FALSE(shown[kStock]) << "no one needs a 10";
}

TEST(RivideMoves, AutomaticMovesSkipACardTwoFoundationsNeed)
{
    const std::vector<int> seven{c(3, 'D'), c(6, 'D'), c(9, 'D'), c(12, 'D'), c(2, 'H'),
                                 c(5, 'H'), c(8, 'H'), c(11, 'H'), c(1, 'H')};
    Rivide g = position({{{c(4, 'H')}, {}, {}, {}, {c(9, 'S'), c(10, 'S'), c(13, 'S'), c(7, 'S')},
                          {c(1, 'C'), c(2, 'C'), c(3, 'C')}, {c(2, 'D'), c(4, 'D')}, seven, {c(4, 'C')}}},
                        true);
    EXPECT_EQ(g.doubleClick(c(4, 'H')), Rivide::MoveResult::Refused) << "double-click needs Auto Move off";
    g.setAutoMoveOn(false);
    EXPECT_EQ(g.doubleClick(c(4, 'H')), Rivide::MoveResult::Refused) << "two foundations need it";
    // The step runs when called, even with Auto Move off. The 7, the king and the 10 leave the
    // stock in turn and the 9 stays. The 4 on waste 0 stays too, because a card wanted by both
    // foundation 5 and foundation 7 is not moved automatically.
    EXPECT_EQ(g.autoMoveStep(), 3) << "stock top to each of the three empty waste piles";
    EXPECT_EQ(g.pile(0), std::vector<int>{c(4, 'H')});
}

TEST(RivideMoves, DropThenAutomaticMovesFillEmptiedWasteAndPlayNeededCards)
{
    Rivide g = position({{{c(2, 'H')}, {c(10, 'H')}, {c(11, 'H')}, {c(12, 'H')}, {c(9, 'D'), c(10, 'S'), c(13, 'S')},
                          {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}},
                        true);
    std::vector<std::tuple<int, int, int>> slides;
    Hooks hooks;
    // The player's own drop is not reported through the hook, so the list holds the automatic
    // moves alone.
    hooks.slide = [&](int card, int from, int to) { slides.emplace_back(card, from, to); };
    ASSERT_EQ(g.playerDrop(c(2, 'H'), 5, hooks), Rivide::MoveResult::Done);
    // The emptied waste 0 takes the stock top (KS); nothing else fits.
    ASSERT_EQ(slides.size(), 1u);
    EXPECT_EQ(slides[0], std::make_tuple(c(13, 'S'), kStock, 0));
    EXPECT_EQ(g.pile(0), std::vector<int>{c(13, 'S')});
    EXPECT_EQ(g.turns(), 2);
}

TEST(RivideMoves, SameCardTwiceCountsOneTurn)
{
    Rivide g = position({{{}, {}, {}, {}, {c(9, 'D'), c(10, 'D'), c(8, 'S'), c(2, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}});
    ASSERT_EQ(g.playerDrop(c(2, 'S'), 0), Rivide::MoveResult::Done);
    ASSERT_EQ(g.playerDrop(c(2, 'S'), 5), Rivide::MoveResult::Done);
    // A turn is counted only when the card differs from the last one moved, so taking the 2 from
    // stock to waste and on to its foundation is one turn.
    EXPECT_EQ(g.turns(), 1);
    ASSERT_EQ(g.playerDrop(c(8, 'S'), 8), Rivide::MoveResult::Done);
    EXPECT_EQ(g.turns(), 2);
}

TEST(RivideMoves, RefusedDropChangesNothing)
{
    Rivide g = position({{{c(7, 'H')}, {}, {}, {}, {c(9, 'D'), c(8, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}});
    const Piles before = pilesOf(g);
    EXPECT_EQ(g.playerDrop(c(7, 'H'), 1), Rivide::MoveResult::Refused);
    EXPECT_EQ(g.playerDrop(c(9, 'D'), 0), Rivide::MoveResult::Refused) << "face-down stock card";
    EXPECT_EQ(g.playerDrop(c(1, 'C'), 0), Rivide::MoveResult::Refused) << "foundation card";
    EXPECT_EQ(pilesOf(g), before);
    EXPECT_EQ(g.turns(), 0);
}

TEST(RivideState, GameStatesAsATableOfCases)
{
    struct Case {
        const char* what;
        Piles piles;
        GameState state;
    };
    // With two cards in the stock the top can go to a waste and turn up the next. With one left,
    // that would turn up nothing, so only a needed rank keeps the game going. Once the stock is
    // empty, an empty waste is no help, as waste cards cannot move there.
    const Case kCases[] = {
        {"two in stock never stuck", {{{c(13, 'H')}, {c(13, 'D')}, {c(13, 'S')}, {c(12, 'S')}, {c(11, 'D'), c(11, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, kPlayOn},
        {"one in stock, none needed", {{{c(13, 'H')}, {c(13, 'D')}, {c(13, 'S')}, {c(12, 'S')}, {c(11, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, kStuckOneLeft},
        {"one in stock, it is needed", {{{c(13, 'H')}, {c(13, 'D')}, {c(13, 'S')}, {c(12, 'S')}, {c(2, 'S')}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, kPlayOn},
        {"empty stock, no waste top needed", {{{c(13, 'H')}, {c(13, 'D')}, {}, {c(12, 'S')}, {}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, kStuck},
        {"empty stock, a waste top needed", {{{c(13, 'H')}, {c(8, 'D')}, {}, {}, {}, {c(1, 'C')}, {c(2, 'C')}, {c(3, 'C')}, {c(4, 'C')}}}, kPlayOn},
        {"all home", {{{}, {}, {}, {}, {}, built(5, 13, 'C'), built(6, 13, 'D'), built(7, 13, 'H'), built(8, 13, 'S')}}, kComplete},
    };
    for (const Case& k : kCases) {
        Rivide g = position(k.piles);
        EXPECT_EQ(g.checkGameState(), k.state) << k.what;
    }
}

TEST(RivideState, LastCardByDoubleClickEndsTheGame)
{
    Rivide g = position({{{c(13, 'C')}, {}, {}, {}, {}, built(5, 12, 'C'), built(6, 13, 'D'), built(7, 13, 'H'), built(8, 13, 'S')}});
    // A complete foundation gives kFoundationFull in place of a rank, so no card matches it.
    // Foundation 5 stands at 12 and needs 12 + 1 = 13.
    EXPECT_EQ(g.neededRanks(), (std::array<int, 4>{13, kFoundationFull, kFoundationFull, kFoundationFull}));
    EXPECT_EQ(g.doubleClick(c(13, 'C')), Rivide::MoveResult::GameOver);
    EXPECT_EQ(g.gameState(), kComplete);
    EXPECT_EQ(g.nextCardLabel(5), "");
}

TEST(RivideState, AutomaticMovesThatFinishTheGameReportItAtOnce)
{
    // The drop of the queen on foundation 5 lets the automatic moves take the
    // king from waste 1: the drop reports the finished game itself.
    Piles piles{{{c(12, 'C')}, {c(13, 'C')}, {}, {}, {}, built(5, 11, 'C'), built(6, 13, 'D'), built(7, 13, 'H'), built(8, 13, 'S')}};
    Rivide g = position(piles, true);
    EXPECT_EQ(g.playerDrop(c(12, 'C'), 5), Rivide::MoveResult::GameOver);
    EXPECT_EQ(g.gameState(), kComplete);
    EXPECT_EQ(g.turns(), 2);
}

TEST(RivideTags, PictureTagCarriesStripCellRankAndPile)
{
    // A tag holds the strip, the cell in two columns, a slash, the rank in two columns, the suit
    // and the pile in two columns, blank for -1. Strip and cell are the quotient and remainder of
    // card - 1 by 13: card 23 gives 22 = 1 * 13 + 9, so strip 1, cell 9.
    EXPECT_EQ(cardPictureTag(1, -1), "0 0/ 1C  ");
    EXPECT_EQ(cardPictureTag(52, 4), "312/13S 4");
    EXPECT_EQ(cardPictureTag(23, 7), "1 9/10D 7");
    const patience::TagCell cell = patience::readCardTag(cardPictureTag(52, 4));
    EXPECT_EQ(cell.strip, 3);
    EXPECT_EQ(cell.cell, 12);
}
