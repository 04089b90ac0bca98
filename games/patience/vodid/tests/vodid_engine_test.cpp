/*
 * Checks the card game's engine from outside: dealing, drop rules, moves, undo, captions and log
 * texts. The dealing tests run over seeded deals and check what must hold for them, while most
 * rule and move tests build a small table with position() and name the exact outcome. A pile is a
 * vector whose last element is its top card. Piles 0, 2, 6 and 8 are foundations, 1, 3, 4, 5 and 7
 * tableau, 9 the waste and 10 the stock. Cards are numbered 1 to 52, thirteen to a suit, in the
 * order clubs, diamonds, hearts, spades.
 */
#include "games/patience/vodid/FourSeasons.h"

#include "games/patience/table/CardGeometry.h"
#include "games/patience/table/tests/card_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

using namespace vodid;
using patience::rankOf;
using patience::suitOf;

namespace {

using patiencetest::c;

using Piles = std::array<std::vector<int>, kPiles>;

// Returns a copy by value, so a table saved before a move can be compared with the engine's later
// state.
Piles pilesOf(const FourSeasons& g) { return patiencetest::pilesOf<kPiles>(g); }

// A table holding the given piles, the rest of the pack parked in the stock
// under the named stock cards so that the end-of-game test stays quiet.
FourSeasons position(Piles piles, int baseRank)
{
    // Cards the caller has placed must not turn up a second time in the stock, so they are
    // collected before the rest is worked out.
    std::set<int> used;
    for (const auto& p : piles)
        used.insert(p.begin(), p.end());
    std::vector<int> rest;
    for (int n = 1; n <= 52; ++n)
        if (!used.count(n))
            rest.push_back(n);
    std::vector<int>& stock = piles[kStock];
    // The unnamed cards go in at the front, which is the bottom of the pile. With 2D and JD named,
    // JD stays on top; with no stock card named, the highest unused number is the top.
    stock.insert(stock.begin(), rest.begin(), rest.end());
    FourSeasons g;
    // The engine is handed back with automatic moves off, so a test that wants them has to switch
    // them on after this call.
    g.setAutoMoveOn(false);
    g.setTable(piles, baseRank);
    return g;
}

} // namespace

TEST(VodidDeal, EveryDealIsAPackWithACornerClubAndAWellFormedLog)
{
    FourSeasons g;
    std::set<int> baseRanks;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        platform::Random random(seed * 7919);
        g.generateDeal(random);
        // These counts are one higher than the number of cards laid out: 52 for the 51 stock
        // cards, 2 for the single corner card, and 1 for a pile that is still empty.
        EXPECT_EQ(g.pileCount(kStock), 52) << seed;
        EXPECT_EQ(g.pileCount(0), 2) << seed;
        for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9})
            EXPECT_EQ(g.pileCount(p), 1) << seed << " pile " << p;

        // Entry 0 of the deal order is not a card and is skipped. 52 distinct numbers with least 1
        // and greatest 52 can only be the whole pack, so the three checks together rule out a
        // missing card.
        std::set<int> cards(g.dealOrder().begin() + 1, g.dealOrder().end());
        EXPECT_EQ(cards.size(), 52u);
        EXPECT_EQ(*cards.begin(), 1);
        EXPECT_EQ(*cards.rbegin(), 52);
        EXPECT_EQ(g.savedDealOrder(), g.dealOrder());
        const int corner = g.dealOrder()[1];
        EXPECT_EQ(suitOf(corner), 0) << "corner is a club";
        EXPECT_EQ(rankOf(corner), g.baseRank());
        baseRanks.insert(g.baseRank());

        const auto& log = g.movesList();
        ASSERT_EQ(static_cast<int>(log.size()), g.solveLogCount() + 1);
        EXPECT_EQ(log[0], "corner= " + std::to_string(g.baseRank()));
        // A step line has fixed columns, 25 in all: step number 3, card number 3, '>', card 3, "
        // ov ", uncovered card 3, " : ", then the two piles as 2, a comma and 2.
        for (std::size_t i = 1; i < log.size(); ++i)
            ASSERT_EQ(log[i].size(), 25u) << log[i];
        // The first three columns hold the step number, so the last line must carry the total.
        EXPECT_EQ(std::stoi(log.back().substr(0, 3)), g.solveLogCount());
        EXPECT_LE(g.solveLogCount(), 3 * 52);
    }
    EXPECT_EQ(baseRanks.size(), 13u) << "every base rank turns up";
}

TEST(VodidDeal, LogLineNamesCardRankUncoveredCardAndPiles)
{
    platform::Random random(5);
    FourSeasons g;
    g.generateDeal(random);
    const std::string line = g.movesList()[1];
    const SolveStep m = g.solveLog().front();
    EXPECT_EQ(line, solveLine(1, m));
    EXPECT_EQ(line.substr(6, 1), ">");
    EXPECT_EQ(line.substr(10, 4), " ov ");
    EXPECT_EQ(line.substr(17, 3), " : ");
    EXPECT_EQ(line[22], ',');
    // Columns 7 and 8 hold the rank, padded to two places, and column 9 the suit letter.
    EXPECT_EQ(std::stoi(line.substr(7, 2)), rankOf(m.card));
    EXPECT_EQ(line[9], patience::suitLetter(m.card));
    // The log is written backwards from the solved table, where the cards lie on the foundations,
    // so its first step has to take one off.
    EXPECT_TRUE(isFoundation(m.from)) << "the first reverse move leaves a foundation: " << line;
}

TEST(VodidDeal, EveryDealIsSolvedByReplayingItsOwnLogUnderThePlayersRules)
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        platform::Random random(seed);
        FourSeasons g;
        g.generateDeal(random);
        g.layOut();
        int moves = 0;
        bool legal = true;
        Hooks hooks;
        // The hook must run before the card changes piles: it asks that the card still be the top
        // of its source and that the drop be legal on the table as it stands. Target piles end at
        // 9, so a move onto the stock counts as illegal.
        hooks.slide = [&](int card, int from, int to) {
            ++moves;
            if (to > 9 || g.top(from) != card || !g.checkDrop(card, to))
                legal = false;
        };
        // The step function reports whether it made progress, so the loop body stays empty and the
        // hook does the checking.
        while (g.autoSolveStep(hooks)) {
        }
        ASSERT_TRUE(legal) << "seed " << seed;
        EXPECT_EQ(g.gameState(), kComplete) << "seed " << seed;
        for (int f : kFoundationPiles)
            EXPECT_EQ(g.pile(f).size(), 13u) << "seed " << seed;
        // Each slide reported to the hook must have cost one turn. The replay may use fewer moves
        // than the log has steps, hence the looser bound after it.
        EXPECT_EQ(g.turns(), moves);
        EXPECT_LE(moves, g.solveLogCount());
    }
}

TEST(VodidDeal, ResetPositionsLaysOutTheSameDealAndSolvesAgain)
{
    platform::Random random(77);
    FourSeasons g;
    g.generateDeal(random);
    g.layOut();
    // The freshly laid table is kept as the yardstick for the restart below.
    const Piles start = pilesOf(g);
    while (g.autoSolveStep()) {
    }
    const int turns = g.turns();
    EXPECT_FALSE(g.autoSolveStep()) << "a completed solve stays complete";
    g.restartDeal();
    EXPECT_EQ(pilesOf(g), start);
    EXPECT_EQ(g.turns(), 0);
    while (g.autoSolveStep()) {
    }
    // The second solve must take the same number of turns as the first, which shows that
    // restarting also rewinds the solver's place in its log.
    EXPECT_EQ(g.turns(), turns);
    EXPECT_EQ(g.gameState(), kComplete);
}

TEST(VodidLayout, FreshDealHasCornerOnFoundationAndFiftyOneInStock)
{
    platform::Random random(3);
    FourSeasons g;
    g.generateDeal(random);
    g.layOut();
    EXPECT_EQ(g.pile(0), std::vector<int>{g.dealOrder()[1]});
    EXPECT_EQ(g.pile(kStock).size(), 51u);
    // The deal order runs from the corner at entry 1 to the stock's top card at entry 52.
    EXPECT_EQ(g.top(kStock), g.dealOrder()[52]);
    for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_TRUE(g.pile(p).empty());
    EXPECT_EQ(g.turns(), 0);
    EXPECT_TRUE(g.undoList().empty());
    EXPECT_TRUE(g.autoSolveAvailable());
}

TEST(VodidRules, DropsAsATableOfCases)
{
    struct Case {
        const char* what;
        Piles piles;
        int base;
        int card;
        int to;
        bool legal;
    };
    // Piles are listed by index from 0, and trailing ones may be left out. Tableau piles build
    // down in rank whatever the suit, with the king going on an ace; foundations build up in suit
    // from the base rank and pass from king to ace. The waste takes a tableau card just when it is
    // empty, but the stock's top card at any time.
    const Case kCases[] = {
        {"king on an ace", {{{}, {c(1, 'H')}, {}, {c(13, 'S')}}}, 5, c(13, 'S'), 1, true},
        {"ace on a two", {{{}, {c(2, 'H')}, {}, {c(1, 'S')}}}, 5, c(1, 'S'), 1, true},
        {"queen on an ace", {{{}, {c(1, 'H')}, {}, {c(12, 'S')}}}, 5, c(12, 'S'), 1, false},
        {"same rank on tableau", {{{}, {c(7, 'H')}, {}, {c(7, 'S')}}}, 5, c(7, 'S'), 1, false},
        {"any card on empty tableau", {{{}, {}, {}, {c(9, 'S')}}}, 5, c(9, 'S'), 1, true},
        {"next in suit on foundation", {{{c(12, 'C')}, {}, {}, {c(13, 'C')}}}, 12, c(13, 'C'), 0, true},
        {"ace after king", {{{c(12, 'C'), c(13, 'C')}, {}, {}, {c(1, 'C')}}}, 12, c(1, 'C'), 0, true},
        {"two after ace", {{{c(12, 'C'), c(13, 'C'), c(1, 'C')}, {}, {}, {c(2, 'C')}}}, 12, c(2, 'C'), 0, true},
        {"other suit on foundation", {{{c(12, 'C')}, {}, {}, {c(13, 'D')}}}, 12, c(13, 'D'), 0, false},
        {"base rank of any suit on empty foundation", {{{c(12, 'C')}, {}, {}, {c(12, 'H')}}}, 12, c(12, 'H'), 2, true},
        {"wrong rank on empty foundation", {{{c(12, 'C')}, {}, {}, {c(13, 'H')}}}, 12, c(13, 'H'), 2, false},
        {"tableau card on empty waste", {{{}, {}, {}, {c(4, 'S')}}}, 5, c(4, 'S'), kWaste, true},
        {"tableau card on waste with cards",
         {{{}, {}, {}, {c(4, 'S')}, {}, {}, {}, {}, {}, {c(9, 'D')}}}, 5, c(4, 'S'), kWaste, false},
        {"stock top on waste with cards",
         {{{}, {}, {}, {}, {}, {}, {}, {}, {}, {c(9, 'D')}, {c(3, 'H')}}}, 5, c(3, 'H'), kWaste, true},
        {"stock top onto tableau", {{{}, {c(4, 'D')}, {}, {}, {}, {}, {}, {}, {}, {}, {c(3, 'H')}}}, 5, c(3, 'H'), 1, true},
    };
    for (const Case& k : kCases) {
        // A fresh table for each case keeps one case from influencing the next.
        const FourSeasons g = position(k.piles, k.base);
        EXPECT_EQ(g.checkDrop(k.card, k.to), k.legal) << k.what;
    }
}

TEST(VodidRules, FullFoundationRefusesEveryCard)
{
    Piles piles;
    // Builds a whole suit from base rank 3, wrapping after the king: k = 10 gives 12 % 13 + 1 =
    // 13, k = 11 gives 13 % 13 + 1 = 1, and k = 12 gives 2.
    for (int k = 0; k < 13; ++k)
        piles[0].push_back(c((3 + k - 1) % 13 + 1, 'C'));
    piles[1] = {c(3, 'D')};
    FourSeasons g = position(piles, 3);
    // Cards 1 to 13 are the clubs already on the pile, so the loop starts at the first diamond. It
    // includes 3D, which has the base rank but may not go on a foundation in use.
    for (int card = 14; card <= 52; ++card)
        EXPECT_FALSE(g.checkDrop(card, 0)) << card;
}

TEST(VodidMoves, DropOnOwnPileOrOnFoundationCardIsRefusedWithoutATurn)
{
    FourSeasons g = position({{{c(5, 'C')}, {c(9, 'H')}, {}, {c(8, 'S')}}}, 5);
    const Piles before = pilesOf(g);
    EXPECT_EQ(g.playerMove(c(9, 'H'), 1), FourSeasons::MoveResult::Refused);
    EXPECT_EQ(g.playerMove(c(5, 'C'), 1), FourSeasons::MoveResult::Refused) << "foundation cards stay";
    EXPECT_EQ(g.playerMove(c(8, 'S'), kStock), FourSeasons::MoveResult::Refused) << "nothing goes on the stock";
    EXPECT_EQ(pilesOf(g), before);
    EXPECT_EQ(g.turns(), 0);
    // After three refusals the same engine must still accept a legal move, 8S on 9H, and this one
    // counts the first turn.
    EXPECT_EQ(g.playerMove(c(8, 'S'), 1), FourSeasons::MoveResult::Done);
    EXPECT_EQ(g.turns(), 1);
    EXPECT_FALSE(g.autoSolveAvailable()) << "a touched deal is not auto-solved";
}

TEST(VodidMoves, StockTopToWasteCountsATurnAndClearsTheJournal)
{
    // The named stock cards lie on top of the parked ones, so JD is the top card and 2D the one
    // beneath it.
    FourSeasons g = position({{{c(5, 'C')}, {c(9, 'H')}, {}, {c(8, 'S')}, {}, {}, {}, {}, {}, {}, {c(2, 'D'), c(11, 'D')}}}, 5);
    ASSERT_EQ(g.playerMove(c(8, 'S'), 1), FourSeasons::MoveResult::Done);
    // The journal must hold an entry first, or finding it empty after the stock move would prove
    // nothing.
    ASSERT_EQ(g.undoList().size(), 1u);
    EXPECT_EQ(g.playerMove(c(11, 'D'), kWaste), FourSeasons::MoveResult::Done);
    EXPECT_TRUE(g.undoList().empty());
    EXPECT_EQ(g.top(kStock), c(2, 'D'));
    EXPECT_EQ(g.turns(), 2);
    EXPECT_FALSE(g.undo()) << "a stock card put on the waste cannot be taken back";
}

TEST(VodidMoves, BaseRankUncoveredOnStockGlidesToTheNextEmptyFoundation)
{
    // Moving 8S uncovers 5D, which has the base rank. Foundation 0 is taken, so the first empty
    // one is pile 2.
    FourSeasons g = position({{{c(5, 'C')}, {c(9, 'H')}, {}, {}, {}, {}, {}, {}, {}, {}, {c(5, 'D'), c(8, 'S')}}}, 5);
    std::vector<std::tuple<int, int, int>> slides;
    Hooks hooks;
    hooks.slide = [&](int card, int from, int to) { slides.emplace_back(card, from, to); };
    EXPECT_EQ(g.playerMove(c(8, 'S'), 1, hooks), FourSeasons::MoveResult::Done);
    // The hook hears of the automatic glide but not of the player's own move, so one slide is
    // expected although two turns are counted.
    ASSERT_EQ(slides.size(), 1u);
    EXPECT_EQ(slides[0], std::make_tuple(c(5, 'D'), kStock, 2));
    EXPECT_EQ(g.pile(2), std::vector<int>{c(5, 'D')});
    EXPECT_EQ(g.turns(), 2);
}

TEST(VodidMoves, AutomaticMovesCarryFreedCardsHomeAndEachCountsATurn)
{
    // 6C and then 7C wait on tableau piles; moving 6H off 6C frees the run.
    FourSeasons g = position({{{c(5, 'C')}, {c(7, 'S')}, {}, {c(7, 'C'), c(6, 'H')}, {c(6, 'C'), c(10, 'D')}, {c(11, 'S')}}}, 5);
    g.setAutoMoveOn(true);
    // 7C stays where it is for now because 6H still covers it; just 6C goes home, making two
    // turns.
    ASSERT_EQ(g.playerMove(c(10, 'D'), 5), FourSeasons::MoveResult::Done); // 10D on JS frees 6C
    EXPECT_EQ(g.pile(0), (std::vector<int>{c(5, 'C'), c(6, 'C')}));
    EXPECT_EQ(g.turns(), 2);
    ASSERT_EQ(g.playerMove(c(6, 'H'), 1), FourSeasons::MoveResult::Done); // 6H on 7S frees 7C
    EXPECT_EQ(g.pile(0), (std::vector<int>{c(5, 'C'), c(6, 'C'), c(7, 'C')}));
    EXPECT_EQ(g.turns(), 4);
}

TEST(VodidMoves, WithAutomaticMovesOffOnlyTheBaseCardMovesByItself)
{
    // The same kind of table as above, but with position()'s setting left alone: 6C is uncovered
    // and would fit on 5C, yet it stays and one turn is counted.
    FourSeasons g = position({{{c(5, 'C')}, {}, {}, {c(6, 'C'), c(10, 'D')}, {}, {c(11, 'S')}}}, 5);
    ASSERT_EQ(g.playerMove(c(10, 'D'), 5), FourSeasons::MoveResult::Done);
    EXPECT_EQ(g.pile(0).size(), 1u);
    EXPECT_EQ(g.turns(), 1);
}

TEST(VodidUndo, TakesBackMovesNewestFirstAndRestoresTheExactTable)
{
    FourSeasons g = position({{{c(5, 'C')}, {c(7, 'S')}, {}, {c(7, 'C'), c(6, 'H')}, {c(6, 'C'), c(10, 'D')}, {c(11, 'S')}}}, 5);
    g.setAutoMoveOn(true);
    const Piles start = pilesOf(g);
    // The ranks wanted by the piles are engine state beside the piles themselves, so undo has to
    // bring them back too.
    const auto needs = g.neededRank();
    ASSERT_EQ(g.playerMove(c(10, 'D'), 5), FourSeasons::MoveResult::Done);
    ASSERT_EQ(g.playerMove(c(6, 'H'), 1), FourSeasons::MoveResult::Done);
    // Four entries for two player moves: 10D, the automatic 6C, 6H and the automatic 7C. Undo
    // takes them back one at a time, so an automatic move needs its own call.
    ASSERT_EQ(g.undoList().size(), 4u);
    EXPECT_EQ(g.undoList().back(), " 7: 7C= 3, 0");
    ASSERT_TRUE(g.undo()); // 7C back on pile 3
    EXPECT_EQ(g.pile(3), std::vector<int>{c(7, 'C')});
    ASSERT_TRUE(g.undo());
    ASSERT_TRUE(g.undo());
    ASSERT_TRUE(g.undo());
    EXPECT_FALSE(g.undo());
    EXPECT_EQ(pilesOf(g), start);
    EXPECT_EQ(g.neededRank(), needs);
    EXPECT_EQ(g.turns(), 4) << "undo does not give turns back";
}

TEST(VodidUndo, RandomPlayUndoesBackToTheLastJournalStart)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        platform::Random random(seed);
        FourSeasons g;
        g.generateDeal(random);
        g.layOut();
        g.setAutoMoveOn(false);
        // The baseline is the earliest table that undo can reach. It starts as the laid-out deal
        // and moves forward whenever a move leaves the journal empty.
        Piles baseline = pilesOf(g);
        // Choices come from a generator of their own, so a failing seed replays the same deal and
        // the same moves.
        platform::Random choose(seed + 1000);
        for (int step = 0; step < 60; ++step) {
            std::vector<std::pair<int, int>> legal;
            for (int s : kSourcePiles)
                for (int to = 0; to <= 9; ++to)
                    if (g.top(s) != 0 && to != s && g.checkDrop(g.top(s), to))
                        legal.emplace_back(g.top(s), to);
            // With no legal move there is nothing to pick an index from, so play must stop before
            // the draw below.
            if (legal.empty())
                break;
            const auto [card, to] = legal[static_cast<std::size_t>(choose.below(static_cast<int>(legal.size())))];
            if (g.playerMove(card, to) == FourSeasons::MoveResult::GameOver)
                break;
            if (g.undoList().empty())
                baseline = pilesOf(g);
        }
        while (g.undo()) {
        }
        EXPECT_EQ(pilesOf(g), baseline) << "seed " << seed;
    }
}

TEST(VodidState, CaptionsNameCardsOrTheRankWanted)
{
    // The caption's argument counts foundations from 0 to 3 and is not a pile index: foundation 1
    // is pile 2, which holds 7D, and foundation 2 is the empty pile 6.
    FourSeasons g = position({{{c(7, 'C'), c(8, 'C')}, {}, {c(7, 'D')}}}, 7);
    EXPECT_EQ(g.foundationCaption(0), " 2 cards");
    EXPECT_EQ(g.foundationCaption(1), " 1 card");
    EXPECT_EQ(g.foundationCaption(2), " 7 here");
    struct Case { int base; const char* caption; };
    // Ace, jack, queen and king are shown as a letter without padding, while the rank 7 above is
    // padded to two places.
    for (const Case& k : {Case{13, "K here"}, Case{1, "A here"}, Case{11, "J here"}, Case{12, "Q here"}}) {
        FourSeasons h = position({{{c(k.base, 'C')}}}, k.base);
        EXPECT_EQ(h.foundationCaption(3), k.caption);
    }
}

TEST(VodidState, StuckOnlyWithOneStockCardLeftAndNoMatch)
{
    // The table is built by hand because position() would park the spare cards in the stock, and
    // this state needs a stock of exactly one card.
    Piles piles;
    // Tableau tops 10H 10D 10S 10C J? no: none fits another nor a foundation.
    piles[0] = {c(2, 'C')};
    // With base rank 2, the four foundations each want a three. The nines want an eight and 6H
    // wants a five, and none of these is on top of a pile.
    piles[2] = {c(2, 'D')};
    piles[6] = {c(2, 'H')};
    piles[8] = {c(2, 'S')};
    piles[1] = {c(9, 'H')};
    piles[3] = {c(9, 'D')};
    piles[4] = {c(9, 'S')};
    piles[5] = {c(9, 'C')};
    piles[7] = {c(6, 'H')};
    std::set<int> used;
    for (const auto& p : piles)
        used.insert(p.begin(), p.end());
    // QD is held back from the waste for use as the single stock card.
    used.insert(c(12, 'D'));
    for (int n = 1; n <= 52; ++n)
        if (!used.count(n))
            piles[kWaste].push_back(n);
    // The waste top must fit nothing: end it on the queen of hearts.
    piles[kWaste].erase(std::find(piles[kWaste].begin(), piles[kWaste].end(), c(12, 'H')));
    piles[kWaste].push_back(c(12, 'H'));
    piles[kStock] = {c(12, 'D')};
    FourSeasons g;
    g.setTable(piles, 2);
    EXPECT_EQ(g.gameState(), kStuck);

    piles[7].clear(); // an empty tableau pile always matches its own need
    // 6H goes to the bottom of the waste, so the pack stays complete and QH remains on top; the
    // emptied pile is the one change that matters.
    piles[kWaste].insert(piles[kWaste].begin(), c(6, 'H'));
    g.setTable(piles, 2);
    EXPECT_EQ(g.gameState(), kPlayOn);
}

TEST(VodidLogs, TextsPutTheNumberedFieldsInTheirColumns)
{
    // Card 31 (5H) from pile 6 to the waste, uncovering 6H (card 32).
    EXPECT_EQ(solveLine(12, {31, 32, 6, 9}), " 12 31> 5H ov  6H :  6, 9");
    EXPECT_EQ(solveLine(3, {1, 0, 0, 10}), "  3  1> 1C ov  0X :  0,10") << "a bare marker uncovered";
    // The fields are card, source pile and target pile; card 7 is 7C, moved from pile 3 to
    // foundation 0.
    EXPECT_EQ(journalRecord({7, 3, 0}), " 7: 7C= 3, 0");
    EXPECT_EQ(journalRecord({52, 10, 8}), "52:13S=10, 8");
}
