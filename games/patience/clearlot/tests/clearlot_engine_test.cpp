#include "games/patience/clearlot/EightOff.h"

#include "games/patience/table/Deal.h"
#include "games/patience/table/tests/card_codes.h"

#include <gtest/gtest.h>

#include <set>

using namespace clearlot;
using patience::GameState;
using patience::Piles;

namespace {

using patiencetest::c;

using Given = std::vector<std::pair<int, std::vector<int>>>;

// A table with the given piles; the cards not named lie out of play on pile
// 0, where no rule looks. Piles not named are empty.
EightOff game(const Given& given)
{
    EightOff g;
    g.setTable(patiencetest::tableOf(kPiles, given));
    return g;
}

// Every cell 9..16 filled with a card that takes no part (the queens and
// jacks of clubs and diamonds, the jacks of hearts and spades, two tens),
// except the cells listed in `empty`.
Given cellsFilledBut(std::set<int> empty)
{
    const int fillers[8] = {c(12, 'C'), c(12, 'D'), c(11, 'C'), c(11, 'D'), c(11, 'H'), c(11, 'S'), c(10, 'C'), c(10, 'D')};
    Given g;
    for (int p = kFirstCell; p < kFirstFoundation; ++p)
        if (!empty.count(p))
            g.push_back({p, {fillers[p - kFirstCell]}});
    return g;
}

Given operator+(Given a, const Given& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(ClearlotEngine, CardCodes)
{
    EXPECT_EQ(cardCode(1), "  1,C");
    EXPECT_EQ(cardCode(40), "  1,S");
    EXPECT_EQ(cardCode(52), " 13,S");
    EXPECT_EQ(cardCode(27), "  1,H");
    EXPECT_EQ(cardCode(53), " 53,X");
    EXPECT_EQ(cardCode(72), " 72,X");
    EXPECT_EQ(cardCode(73), "") << "the ace copies have no code";
}

TEST(ClearlotEngine, DealFillsFourCellsAndSixCardsAColumn)
{
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i)
        deck[static_cast<std::size_t>(i)] = 52 - i;
    EightOff g;
    g.deal(deck);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.pile(kFirstCell + i), std::vector<int>{deck[static_cast<std::size_t>(i)]});
    for (int p = 1; p <= 8; ++p) {
        ASSERT_EQ(g.count(p), 6);
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(g.pile(p)[static_cast<std::size_t>(j)], deck[static_cast<std::size_t>(6 * p - 2 + j)]) << p;
    }
    for (int p = 13; p <= 20; ++p)
        EXPECT_TRUE(g.pile(p).empty());
    EXPECT_EQ(g.startPiles(), g.piles());
    EXPECT_EQ(g.moveCount(), 0);
    EXPECT_FALSE(g.undo()) << "after a deal nothing is taken back";
}

TEST(ClearlotEngine, ShuffledDecksArePacksThatDiffer)
{
    platform::Random random;
    random.seed(7);
    const auto a = EightOff::shuffledDeck(random);
    const auto b = EightOff::shuffledDeck(random);
    EXPECT_TRUE(patience::isPack(a));
    EXPECT_TRUE(patience::isPack(b));
    EXPECT_NE(a, b);
    int inPlace = 0;
    for (int i = 0; i < 52; ++i)
        inPlace += a[static_cast<std::size_t>(i)] == i + 1 ? 1 : 0;
    EXPECT_LT(inPlace, 8) << "520 exchanges leave few cards where they were";
}

TEST(ClearlotEngine, SingleCardDrops)
{
    // Column 1 tops the seven of hearts, column 2 is empty, cell 9 holds the
    // king of spades, foundation 17 the ace of clubs; the rest is empty.
    const EightOff g = game({{1, {c(9, 'D'), c(7, 'H')}}, {9, {c(13, 'S')}}, {17, {c(1, 'C')}}});
    struct Case { int card; int pile; bool ok; const char* what; };
    const Case kCases[] = {
        {c(6, 'H'), 1, true, "next lower of the suit on a column"},
        {c(6, 'S'), 1, false, "another suit"},
        {c(8, 'H'), 1, false, "a higher card"},
        {c(5, 'H'), 1, false, "two lower"},
        {c(12, 'D'), 2, false, "a queen on an empty column"},
        {c(13, 'H'), 2, true, "a king on an empty column"},
        {c(4, 'D'), 10, true, "any card into an empty cell"},
        {c(12, 'S'), 9, false, "an occupied cell, even below its card"},
        {c(1, 'H'), 18, true, "an ace on an empty foundation"},
        {c(2, 'H'), 18, false, "no two on an empty foundation"},
        {c(2, 'C'), 17, true, "the two of the ace's suit"},
        {c(2, 'D'), 17, false, "another suit's two"},
        {c(3, 'C'), 17, false, "a card too high"},
        {slotOf(3), 10, false, "a slot is no card"},
        {c(6, 'H'), 0, false, "pile 0 is no table pile"},
        {c(6, 'H'), 21, false, "past the last pile"},
    };
    for (const Case& k : kCases)
        EXPECT_EQ(g.checkDrop(k.card, k.pile), k.ok) << k.what;
}

TEST(ClearlotEngine, GroupDrops)
{
    // Column 1: the run 9, 8, 7 of hearts over the two of clubs; column 2
    // tops the ten of hearts, column 3 the ten of spades, column 4 is empty,
    // column 5 holds a run from the king of diamonds, column 6 two clubs
    // that are no run; cells 9 to 12 empty.
    const std::vector<int> run = {c(9, 'H'), c(8, 'H'), c(7, 'H')};
    const std::vector<int> mixed = {c(9, 'H'), c(8, 'S'), c(7, 'H')};
    const std::vector<int> kingRun = {c(13, 'D'), c(12, 'D')};
    const std::vector<int> mixedKingRun = {c(13, 'S'), c(12, 'C')};
    const std::vector<int> noRun = {c(9, 'C'), c(5, 'C')};
    const EightOff g = game(cellsFilledBut({9, 10, 11, 12}) +
                            Given{{1, {c(2, 'C'), c(9, 'H'), c(8, 'H'), c(7, 'H')}},
                                  {2, {c(10, 'H')}},
                                  {3, {c(10, 'S')}},
                                  {5, {c(13, 'D'), c(12, 'D')}},
                                  {6, {c(9, 'C'), c(5, 'C')}},
                                  {17, {c(1, 'S')}}});
    struct Case { std::vector<int> group; int pile; bool ok; const char* what; };
    const Case kCases[] = {
        {run, 2, true, "a run of one suit onto the ten of that suit"},
        {mixed, 2, false, "a run of mixed suits: no way to move it one card at a time"},
        {{c(8, 'S'), c(7, 'H')}, 1, false, "two cards of two suits onto a column"},
        {run, 3, false, "a ten of another suit"},
        {run, 4, false, "an empty column takes a run from a king only"},
        {kingRun, 4, true, "a run from a king into an empty column"},
        {mixedKingRun, 4, false, "a king with a queen of another suit into an empty column"},
        {run, 17, false, "a foundation takes no group"},
        {run, 9, true, "an empty cell when enough cells are empty"},
        {mixed, 9, true, "a mixed group into the cells"},
        {noRun, 9, true, "any group into the cells"},
        {noRun, 2, false, "a group that is no run onto a column"},
        {run, 13, false, "an occupied cell"},
    };
    for (const Case& k : kCases)
        EXPECT_EQ(g.checkDrop(k.group, k.pile), k.ok) << k.what;

    // Two empty cells are too few for a group of three.
    const EightOff two = game(cellsFilledBut({9, 10}) + Given{{1, {c(9, 'H'), c(8, 'H'), c(7, 'H')}}});
    EXPECT_FALSE(two.checkDrop(run, 9)) << "three cards need three empty cells";
}

TEST(ClearlotEngine, PickUpDependsOnTheEmptyCells)
{
    // Column 1: a four-card group that is no run; column 2: the run 9H, 8H,
    // 7H; column 3 tops the ten of hearts; column 4 the mixed 9S, 8D that the
    // ten of spades on column 8 would take by its first card; column 7 the
    // run 6C, 5C that the seven of clubs on column 5 takes.
    const Given columns = {{1, {c(6, 'S'), c(9, 'C'), c(2, 'D'), c(4, 'S')}},
                           {2, {c(9, 'H'), c(8, 'H'), c(7, 'H')}},
                           {3, {c(10, 'H')}},
                           {4, {c(3, 'C'), c(9, 'S'), c(8, 'D')}}, {5, {c(3, 'D'), c(7, 'C')}}, {6, {c(3, 'H')}},
                           {7, {c(3, 'S'), c(6, 'C'), c(5, 'C')}}, {8, {c(10, 'S')}}};
    struct Case { std::set<int> emptyCells; int card; std::size_t picked; const char* what; };
    const Case kCases[] = {
        {{}, c(4, 'S'), 1, "a single card always"},
        {{}, c(6, 'C'), 0, "no empty cell: only single cards"},
        {{9}, c(6, 'C'), 2, "one empty cell: a run of two that the seven of clubs takes"},
        {{9}, c(9, 'H'), 0, "one empty cell: not a run of three"},
        {{9, 10}, c(9, 'H'), 3, "two empty cells: a run of three onto the ten"},
        {{9}, c(9, 'S'), 0, "one empty cell: nine of spades, eight of diamonds is no run, though the ten takes the nine"},
        {{9, 10}, c(9, 'S'), 2, "two empty cells: the two go into the cells"},
        {{9, 10, 11}, c(9, 'C'), 3, "three empty cells: any three cards"},
        {{9, 10, 11}, c(6, 'S'), 0, "three empty cells: not four cards that are no run"},
        {{9, 10, 11, 12}, c(6, 'S'), 4, "four empty cells: any four cards"},
    };
    for (const Case& k : kCases) {
        const EightOff g = game(columns + cellsFilledBut(k.emptyCells));
        EXPECT_EQ(g.emptyCells(), static_cast<int>(k.emptyCells.size()));
        EXPECT_EQ(g.selectDragGroup(k.card).size(), k.picked) << k.what;
    }

    // A run with enough cells but no column to go to stays down.
    const EightOff blocked = game(cellsFilledBut({9}) + Given{{2, {c(9, 'H'), c(8, 'H')}}, {3, {c(10, 'S')}},
                                                              {4, {c(3, 'C')}}, {5, {c(3, 'D')}}, {6, {c(3, 'H')}},
                                                              {7, {c(3, 'S')}}, {8, {c(4, 'C')}}, {1, {c(5, 'C')}}});
    EXPECT_TRUE(blocked.selectDragGroup(c(9, 'H')).empty());
    const EightOff onFoundation = game({{17, {c(1, 'C')}}});
    EXPECT_TRUE(onFoundation.selectDragGroup(c(1, 'C')).empty()) << "foundation cards never move";
}

TEST(ClearlotEngine, GroupIntoTheCellsAndItsUndo)
{
    // Cells 9, 12, 14 and 16 empty; column 1 holds a group of three that is no run.
    EightOff g = game(cellsFilledBut({9, 12, 14, 16}) +
                      Given{{1, {c(13, 'H'), c(4, 'S'), c(9, 'C'), c(2, 'D')}}, {2, {c(8, 'D')}}, {3, {c(7, 'D')}}});
    const Piles before = g.piles();
    const std::vector<int> group = {c(4, 'S'), c(9, 'C'), c(2, 'D')};
    ASSERT_EQ(g.selectDragGroup(c(4, 'S')), group);
    ASSERT_TRUE(g.checkDrop(group, 12));
    EXPECT_EQ(g.move(group, 12), (std::vector<int>{12, 9, 14})) << "the drop's cell, then the lowest empty ones";
    EXPECT_EQ(g.pile(12), std::vector<int>{c(4, 'S')});
    EXPECT_EQ(g.pile(9), std::vector<int>{c(9, 'C')});
    EXPECT_EQ(g.pile(14), std::vector<int>{c(2, 'D')});
    EXPECT_EQ(g.pile(1), std::vector<int>{c(13, 'H')});
    EXPECT_EQ(g.history().back().filledCells, (std::vector<int>{12, 9, 14}));

    // A move between columns, then two undos: the cells are emptied and the
    // group is back on its column in its old order.
    g.move({c(7, 'D')}, 2);
    EXPECT_EQ(g.moveCount(), 2);
    EXPECT_EQ(g.newestLines(), (std::array<std::string, 3>{"#2", "  1,  3,  2,", " 20,"}));
    ASSERT_TRUE(g.undo());
    EXPECT_EQ(g.pile(3), std::vector<int>{c(7, 'D')});
    ASSERT_TRUE(g.undo());
    EXPECT_EQ(g.piles(), before);
    EXPECT_FALSE(g.undo());
}

TEST(ClearlotEngine, FoundationMoveEmptiesTheHistory)
{
    EightOff g = game({{1, {c(5, 'C'), c(1, 'H')}}, {2, {c(6, 'C')}}, {3, {c(9, 'S')}}});
    g.move({c(5, 'C'), c(1, 'H')}, 9); // two cards into the cells
    g.move({c(9, 'S')}, 11);
    ASSERT_EQ(g.history().size(), 2u);
    EXPECT_EQ(g.move({c(1, 'H')}, 17), std::vector<int>{17});
    EXPECT_TRUE(g.history().empty());
    EXPECT_EQ(g.moveCount(), 0);
    EXPECT_FALSE(g.undo()) << "nothing before a foundation move can be undone";
    EXPECT_EQ(g.pile(17), std::vector<int>{c(1, 'H')});
}

TEST(ClearlotEngine, FoundationAndDoubleClickTargets)
{
    // Foundation 17 holds the ace of spades, 18 is empty; column 1 tops the
    // two of spades over the three of spades (which also takes it), column 2
    // the three of hearts, columns 3 and 6 are empty, column 4 the king of
    // clubs, column 5 the two of hearts, cell 9 the ace of hearts; the rest filled.
    const EightOff g = game(cellsFilledBut({10, 11, 12, 13, 14, 15, 16}) +
                            Given{{1, {c(3, 'S'), c(2, 'S')}}, {2, {c(3, 'H')}}, {4, {c(9, 'C'), c(13, 'C')}},
                                  {5, {c(2, 'H')}}, {7, {c(8, 'C')}}, {8, {c(8, 'D')}}, {9, {c(1, 'H')}},
                                  {17, {c(1, 'S')}}});
    EXPECT_EQ(g.foundationFor(c(2, 'S')), 17);
    EXPECT_EQ(g.foundationFor(c(1, 'H')), 18) << "an ace goes to the lowest empty foundation";
    EXPECT_EQ(g.foundationFor(c(3, 'H')), 0);
    EXPECT_EQ(g.foundationFor(slotOf(3)), 0) << "an empty pile's slot matches no foundation";

    EXPECT_EQ(g.doubleClickTarget(c(2, 'S')), 17) << "foundations before columns";
    EXPECT_EQ(g.doubleClickTarget(c(13, 'C')), 3) << "a king to the first empty column";
    EXPECT_EQ(g.doubleClickTarget(c(2, 'H')), 2) << "onto the three of its suit";
    EXPECT_EQ(g.doubleClickTarget(c(8, 'C')), 0) << "never into a cell";
    EXPECT_EQ(g.doubleClickTarget(c(3, 'S')), 0) << "a covered card";
    EXPECT_EQ(g.doubleClickTarget(c(1, 'S')), 0) << "a card on a foundation";
}

TEST(ClearlotEngine, ScanForMoves)
{
    // Everything on the foundations: complete.
    Given all;
    for (int s = 0; s < 4; ++s) {
        std::vector<int> up;
        for (int r = 1; r <= 13; ++r)
            up.push_back(13 * s + r);
        all.push_back({17 + s, up});
    }
    EXPECT_EQ(game(all).scanForMoves(), GameState::Complete);

    // Every cell full, every column top blocked: stuck.
    const Given blockedColumns = {{1, {c(5, 'C')}}, {2, {c(5, 'D')}}, {3, {c(5, 'H')}}, {4, {c(5, 'S')}},
                                  {5, {c(7, 'C')}}, {6, {c(7, 'D')}}, {7, {c(7, 'H')}}, {8, {c(7, 'S')}}};
    EXPECT_EQ(game(blockedColumns + cellsFilledBut({})).scanForMoves(), GameState::Stuck);
    // One empty cell: a column card can always go there.
    EXPECT_EQ(game(blockedColumns + cellsFilledBut({16})).scanForMoves(), GameState::PlayOn);
    // A cell card that fits a column top is a move too.
    Given fits = blockedColumns + cellsFilledBut({});
    fits.push_back({9, {c(4, 'C')}});
    EXPECT_EQ(game(fits).scanForMoves(), GameState::PlayOn);
    // A lone king may move to an empty column.
    Given king = blockedColumns + cellsFilledBut({});
    king[7] = {8, {}};
    king.push_back({1, {c(13, 'S')}});
    EXPECT_EQ(game(king).scanForMoves(), GameState::PlayOn);
}

TEST(ClearlotEngine, SettingsRoundTrip)
{
    Settings s{1.2, 75, 0, false};
    EXPECT_EQ(formatSettings(s), "01.200\r\n 75 \r\n 0 \r\nN\r\n");
    Settings back;
    ASSERT_TRUE(parseSettings(formatSettings(s), back));
    EXPECT_EQ(back, s);
    EXPECT_EQ(formatSettings({0.92, 1, 17, true}), "00.920\r\n 1 \r\n 17 \r\nY\r\n");

    Settings d;
    ASSERT_TRUE(parseSettings(kDefaultSettingsFile, d));
    EXPECT_EQ(d, (Settings{0.92, 75, 0, true}));
}

TEST(ClearlotEngine, SettingsFromDamagedFiles)
{
    struct Case { const char* text; Settings want; bool whole; const char* what; };
    const Case kCases[] = {
        {"00.920\r\n 75 \r\n 0 \r\nYes\r\n", {0.92, 75, 0, true}, true, "Yes reads as on"},
        {"00.920\r\n 75 \r\n 0 \r\ny\r\n", {0.92, 75, 0, false}, true, "lower-case y reads as off"},
        {"00.920\r\n 75 \r\n 0 \r\n\r\n", {0.92, 75, 0, false}, true, "an empty line 4 reads as off"},
        {"0\r\n75\r\n0\r\nY\r\n", {0.4, 75, 0, true}, true, "a factor of 0 becomes the smallest size"},
        {"9.5\r\n75\r\n0\r\nY\r\n", {2.0, 75, 0, true}, true, "a factor above 2 becomes 2"},
        {"abc\r\n75\r\n0\r\nY\r\n", {0.92, 75, 0, true}, false, "no factor keeps the default"},
        {"1\r\n500\r\n0\r\nY\r\n", {1.0, 100, 0, true}, true, "a speed past the slow end"},
        {"1\r\n-3\r\n0\r\nY\r\n", {1.0, 1, 0, true}, true, "a speed past the fast end"},
        {"1\r\nfast\r\n0\r\nY\r\n", {1.0, 75, 0, true}, false, "a speed that is no number"},
        {"1\r\n50\r\n40\r\nY\r\n", {1.0, 50, 17, true}, true, "a background beyond 17"},
        {"1\r\n50\r\n-1\r\nY\r\n", {1.0, 50, 0, true}, true, "a background below 0"},
        {"1\r\n50\r\n3x\r\nN\r\n", {1.0, 50, 0, false}, false, "a background that is no number"},
        {"1.1\r\n20\r\n", {1.1, 20, 0, true}, false, "a file that ends early"},
        {"", {0.92, 75, 0, true}, false, "an empty file"},
        {"1.1\n20\n5\nN", {1.1, 20, 5, false}, true, "any line end"},
        {"1\r\n99999999999999999999\r\n0\r\nY\r\n", {1.0, 75, 0, true}, false, "a number too long to hold"},
    };
    for (const Case& k : kCases) {
        Settings s{1.7, 3, 9, false}; // what was there before does not leak through
        EXPECT_EQ(parseSettings(k.text, s), k.whole) << k.what;
        EXPECT_EQ(s, k.want) << k.what;
    }
}

TEST(ClearlotEngine, GlideTimesFollowTheSquareOfTheBar)
{
    EXPECT_EQ(glideMsForSpeed(1), 0) << "the fast end jumps";
    EXPECT_EQ(glideMsForSpeed(75), 562);
    EXPECT_EQ(glideMsForSpeed(100), 1000);
    EXPECT_EQ(glideMsForSpeed(500), 1000);
    EXPECT_EQ(glideMsForSpeed(0), 0);
}
