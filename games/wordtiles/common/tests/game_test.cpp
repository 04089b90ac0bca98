/*
 * Drives a Game through picks, entered words, column drops, letter swaps, hints and scoring, then
 * checks the board, labels, statistics and recorded view calls that result. GameTest starts its
 * tests from a known 64-tile board, a six-word dictionary, a 28-letter pool and a scripted draw,
 * so expected values can be worked out by hand. Tiles are numbered down the columns as (column -
 * 1) * 8 + row, so tile 12 is column 2, row 4. Steps inside a test mostly build on the state left
 * by earlier steps, so their order matters. LettroveGameTest repeats the set-up under other rules,
 * while the plain TEST cases need no Game.
 */
#include "games/wordtiles/common/Game.h"
#include "games/wordtiles/common/tests/engine_support.h"

#include <gtest/gtest.h>

namespace {

using namespace wordtiles;
using testwt::columns;
using testwt::RecordingView;
using testwt::ScriptedDraw;
using testwt::setBoard;

// Columns of a Square board, top to bottom.
const std::string kBoard = columns({"CATSDOGE", "RUNQUIZE", "ABCDEFGH", "IJKLMNOP", "QRSTUVWX", "YZABCDEF",
                                    "GHIJKLMN", "OPQRSTUV"});

// googletest builds a new fixture for each test, so board, pool, score and recorded view calls
// never carry over from one test to the next. Within a test they do accumulate, which is why some
// tests clear view.drops or the selection between cases.
class GameTest : public ::testing::Test {
protected:
    // The rules are a constructor argument because Game takes them when it is built; a derived
    // fixture chooses others by passing them up.
    explicit GameTest(Rules rules = Rules::Lexitrail()) : game(rules)
    {
        game.setView(&view);
        game.setDraw(draw);
        setBoard(game, Arrangement::Square, kBoard);
        // Words a test expects to be accepted without test mode must be in this list; CRU and QU
        // are left out, and tests rely on their being refused.
        game.wordTable() = wordlists::WordTable({"CAT", "CATS", "DOG", "QUIZ", "RUN", "TAC"});
        // The alphabet plus A and B makes 28 letters. With the scripted draw the first letter
        // taken is A, which lets a test predict what an emptied drop tile receives.
        for (char ch : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZAB"))
            testwt::editBoard(game, [&](Board& b) { b.pool().push_back(ch); });
        game.showTilesLeft(); // 28
        // Drop tiles 1 to 8 get lowercase a to h. Board and pool letters are uppercase, so a
        // lowercase letter on the board shows exactly which drop tile fell there.
        for (int k = 1; k <= 8; ++k)
            testwt::editBoard(game, [&](Board& b) { b.drop(k) = {static_cast<char>('a' + k - 1), true}; });
    }

    // Picks tiles in the given order without Shift. It does not clear the selection first: if a
    // path is already there, the first tile is judged against that path's last tile and may join
    // it.
    void pickAll(std::initializer_list<int> tiles, int button = kLeftButton)
    {
        for (int t : tiles)
            game.pick(t, button, false);
    }

    Game game;
    RecordingView view;
    ScriptedDraw draw;
};

// Same board, pool and dictionary as the base fixture, so differences in results come from the
// rules alone.
class LettroveGameTest : public GameTest {
protected:
    LettroveGameTest() : GameTest(Rules::Lettrove()) {}
};

// Covers the outcomes of a left click in one running path: join, remove the last tile, restart
// from a marked tile, restart from a distant tile, and empty the path.
TEST_F(GameTest, PicksBuildAChainOfNeighbours)
{
    game.pick(1, kLeftButton, false);
    EXPECT_EQ(game.path().tiles, std::vector<int>{1});
    EXPECT_EQ(game.wordTried(), "C");
    // The word score follows the path while it grows: C alone is worth 3.
    EXPECT_EQ(game.labels().wordScore, 3);
    EXPECT_EQ(game.board().tile(1).look, Look::Selected);
    game.pick(2, kLeftButton, false);
    game.pick(3, kLeftButton, false);
    EXPECT_EQ(game.wordTried(), "CAT");
    EXPECT_EQ(game.board().tile(1).arrow, Arrow::Down);
    EXPECT_EQ(game.board().tile(2).arrow, Arrow::Down);
    // One beep for each of the three tiles that joined.
    EXPECT_EQ(view.count("beep3.wav"), 3);

    // The last tile leaves; the arrow before it still points at it.
    game.pick(3, kLeftButton, false);
    EXPECT_EQ(game.wordTried(), "CA");
    EXPECT_FALSE(game.board().tile(3).marked);
    EXPECT_EQ(game.board().tile(2).arrow, Arrow::Down);

    // A marked tile other than the last starts a new path with it alone.
    game.pick(1, kLeftButton, false);
    EXPECT_EQ(game.path().tiles, std::vector<int>{1});
    EXPECT_EQ(game.board().tile(2).look, Look::Normal);
    EXPECT_EQ(game.board().tile(1).arrow, Arrow::None);

    // A tile that does not touch the last starts a new path too.
    game.pick(30, kLeftButton, false);
    EXPECT_EQ(game.path().tiles, std::vector<int>{30});
    EXPECT_FALSE(game.board().tile(1).marked);

    // Clicking the only tile empties the path.
    game.pick(30, kLeftButton, false);
    EXPECT_TRUE(game.path().empty());
    EXPECT_EQ(game.wordTried(), "");
    EXPECT_EQ(game.labels().wordScore, 0);
}

// A right press starts tracing and a right release enters the word; between them pointer moves
// extend or shorten the path instead of clicks.
TEST_F(GameTest, TraceModeFollowsThePointerOnlyAcrossNeighbours)
{
    game.pick(1, kRightButton, false);
    EXPECT_TRUE(game.traceMode());
    game.pointerMoved(2);
    game.pointerMoved(3);
    EXPECT_EQ(game.wordTried(), "CAT");
    // Tile 30 does not touch tile 3: it does not join.
    game.pointerMoved(30);
    EXPECT_EQ(game.path().tiles, (std::vector<int>{1, 2, 3}));
    // Over a marked tile other than the last, the path steps back once a move.
    game.pointerMoved(1);
    EXPECT_EQ(game.path().tiles, (std::vector<int>{1, 2}));
    game.pointerMoved(1);
    EXPECT_EQ(game.path().tiles, (std::vector<int>{1}));
    game.pointerMoved(1);
    EXPECT_EQ(game.path().tiles, (std::vector<int>{1}));
    // Only the first press beeped; tiles 2 and 3 joined by pointer moves, which are silent.
    EXPECT_EQ(view.count("beep3.wav"), 1);
    game.pointerMoved(2);
    game.pointerMoved(3);
    // The right release enters the word, whatever tile it is over.
    EXPECT_TRUE(game.pick(40, kRightButton, false));
    EXPECT_FALSE(game.traceMode());
    EXPECT_EQ(game.path().tiles, (std::vector<int>{1, 2, 3}));
    // A left pick turns trace mode off: moves then change only the status line.
    game.clearSelection();
    game.pick(1, kLeftButton, false);
    game.pointerMoved(2);
    EXPECT_EQ(game.path().tiles, std::vector<int>{1});
    // Tile 2 holds the A of CATS. The move described it in the status line but did not add it to
    // the path.
    EXPECT_EQ(view.statuses.back(), "Letter A - score = 1");
}

// A triple tile adds its effect to the text, whereas a red tile reads exactly like a plain one.
TEST_F(GameTest, StatusTextNamesBonusKindsOnly)
{
    testwt::editBoard(game, [&](Board& b) { b.tile(5).kind = kTriple; });
    EXPECT_EQ(game.statusTextFor(5), "Letter D - score = 2, will give triple word score");
    testwt::editBoard(game, [&](Board& b) { b.tile(5).kind = kRed; });
    EXPECT_EQ(game.statusTextFor(5), "Letter D - score = 2");
    EXPECT_EQ(game.statusTextFor(12), "Letter Q - score = 10");
    // Tile 1 is a corner, so it has three neighbours: 2 below, 9 to the right and 10 on the
    // diagonal, holding A, R and U. The text is matched literally, spelling included.
    EXPECT_NE(game.diagnosticLine(1).find("Neibors= 2, 9, 10,A,R,U,, value= 3, maskcolor= 1, tag= "), std::string::npos) << game.diagnosticLine(1);
}

// Checks the direction from one tile to another on both layouts. Tile 10 has eight neighbours on a
// Square board and six on a Staggered one.
TEST_F(GameTest, ArrowsOfBothArrangements)
{
    struct Case { int from, to; Arrow arrow; };
    // Tile 10 is column 2, row 2, so all eight directions exist around it. Neighbours differ by 1
    // within a column and by 7, 8 or 9 across columns; 30 is too far away.
    const Case square[] = {{10, 9, Arrow::Up}, {10, 11, Arrow::Down}, {10, 2, Arrow::Left}, {10, 18, Arrow::Right},
                           {10, 1, Arrow::TopLeft}, {10, 17, Arrow::TopRight}, {10, 3, Arrow::BottomLeft},
                           {10, 19, Arrow::BottomRight}, {10, 30, Arrow::None}};
    for (const auto& c : square)
        EXPECT_EQ(game.arrowBetween(c.from, c.to), c.arrow) << c.from << "->" << c.to;
    setBoard(game, Arrangement::Staggered, kBoard);
    // 18 is in a shifted column (3), 10 in an unshifted one (2).
    const Case staggered[] = {{18, 17, Arrow::Up}, {18, 19, Arrow::Down}, {18, 26, Arrow::TopRight},
                              {18, 27, Arrow::BottomRight}, {18, 10, Arrow::TopLeft}, {18, 11, Arrow::BottomLeft},
                              {10, 17, Arrow::TopRight}, {10, 18, Arrow::BottomRight}, {10, 1, Arrow::TopLeft},
                              {10, 2, Arrow::BottomLeft}, {10, 3, Arrow::None}};
    for (const auto& c : staggered) {
        EXPECT_EQ(game.arrowBetween(c.from, c.to), c.arrow) << c.from << "->" << c.to;
        if (c.arrow != Arrow::None) {
            // Arrows and the neighbour table must agree, or a path could hold two touching tiles
            // with no arrow to draw between them.
            EXPECT_TRUE(game.board().isNeighbour(c.from, c.to)) << c.from << "->" << c.to;
        }
    }
    // An arrow that does not apply leaves the picture as it was.
    testwt::editBoard(game, [&](Board& b) { b.tile(10).arrow = Arrow::Up; });
    game.setDirectionIcon(10, 3, 10);
    EXPECT_EQ(game.board().tile(10).arrow, Arrow::Up);
}

// Bonuses do not multiply together: the letter sum is multiplied once, by the highest bonus in the
// word.
TEST_F(GameTest, WordScoreMultipliesByTheHighestBonus)
{
    // Q U I Z are tiles 12..15 of column 2.
    const std::vector<int> quiz{12, 13, 14, 15};
    // Q 10 + U 1 + I 1 + Z 10 = 22, and a triple tile makes it 66.
    EXPECT_EQ(game.wordScore(quiz).score, 22);
    testwt::editBoard(game, [&](Board& b) { b.tile(13).kind = kTriple; });
    EXPECT_EQ(game.wordScore(quiz).score, 66);
    EXPECT_EQ(game.wordScore(quiz).steps, 1);
    testwt::editBoard(game, [&](Board& b) { b.tile(12).kind = kDouble; });
    auto r = game.wordScore(quiz);
    EXPECT_EQ(r.score, 66);
    // Steps counts how often the highest bonus rises while reading the word in order. Double then
    // triple rises twice; triple then double, tried below, rises once. The score is the same
    // either way.
    EXPECT_EQ(r.steps, 2);
    EXPECT_EQ(r.kind, kTriple);
    testwt::editBoard(game, [&](Board& b) { b.tile(12).kind = kTriple; });
    testwt::editBoard(game, [&](Board& b) { b.tile(13).kind = kDouble; });
    EXPECT_EQ(game.wordScore(quiz).steps, 1);
    testwt::editBoard(game, [&](Board& b) { b.tile(12).kind = kRed; });
    testwt::editBoard(game, [&](Board& b) { b.tile(13).kind = kPlain; });
    EXPECT_EQ(game.wordScore(quiz).score, 22);
}

// Follows one accepted word through scoring, statistics, removal, refill and the pool count, then
// a second word to see that the list goes on.
TEST_F(GameTest, AWordMadeScoresLeavesTheBoardAndIsRefilled)
{
    testwt::editSettings(game, [&](PlaySettings& s) { s.level = 2; });
    pickAll({1, 2, 3}); // CAT in column 1
    ASSERT_EQ(game.enterWord(), Game::Entry::Made);
    // C 3 + A 1 + T 1 = 5, added to a blank score that counts as 0.
    EXPECT_EQ(game.labels().score, 5);
    ASSERT_EQ(game.wordsMade().size(), 1u);
    EXPECT_EQ(game.wordsMade()[0].word, "CAT");
    EXPECT_EQ(game.wordsMade()[0].number, 1);
    EXPECT_EQ(game.stats().text[1], " 1");
    EXPECT_EQ(game.stats().text[3], " 1");
    EXPECT_EQ(game.stats().text[8], " CAT");
    EXPECT_EQ(view.count("beep4.wav"), 3);
    EXPECT_TRUE(game.path().empty());
    EXPECT_EQ(game.wordTried(), "");
    // Column 1 fell by three and was refilled from drop tiles a, b, c, d...
    // Its own drop tile first, then those to its right: a lands lowest.
    EXPECT_EQ(game.board().at(1, 4).letter, 'S');
    EXPECT_EQ(game.board().at(1, 3).letter, 'a');
    EXPECT_EQ(game.board().at(1, 2).letter, 'b');
    EXPECT_EQ(game.board().at(1, 1).letter, 'c');
    EXPECT_EQ(game.board().shownTileCount(), 64);
    // Three drop tiles fell and each was replaced from the pool: 28 - 3 = 25.
    EXPECT_EQ(game.labels().tilesLeft.text(), "25");
    EXPECT_EQ(game.board().drop(1).letter, 'A');
    EXPECT_FALSE(game.redTimersHeld());
    // A second word numbers on and stands first.
    pickAll({9, 10, 11}); // RUN
    ASSERT_EQ(game.enterWord(), Game::Entry::Made);
    // The list is newest first, so the index is not the word's number: index 0 now holds number 2.
    EXPECT_EQ(game.wordsMade()[0].word, "RUN");
    EXPECT_EQ(game.wordsMade()[0].number, 2);
}

// Goes through the entry results in turn: too short, not in the dictionary, accepted in test mode,
// a pass, and no entry while the computer moves.
TEST_F(GameTest, RefusedAndIgnoredWords)
{
    game.pick(1, kLeftButton, false);
    EXPECT_EQ(game.enterWord(), Game::Entry::Ignored);
    EXPECT_TRUE(view.sounds.size() == 1); // only the pick's beep
    pickAll({9, 10}); // "CR" starts anew at 9: path R
    game.clearSelection();
    pickAll({1, 9, 10}); // C R U
    EXPECT_EQ(game.enterWord(), Game::Entry::NotFound);
    EXPECT_EQ(view.warnings.back(), "CRU not in dictionary");
    EXPECT_EQ(view.count("err3.wav"), 1);
    // A refused word stays selected, so the player can extend or correct it. The test mode entry
    // below relies on this and enters the same three tiles again.
    EXPECT_EQ(game.path().tiles.size(), 3u);
    EXPECT_EQ(game.labels().score, std::nullopt);
    // Test mode accepts any two letters.
    testwt::editSettings(game, [&](PlaySettings& s) { s.testMode = true; });
    EXPECT_EQ(game.enterWord(), Game::Entry::Made);
    // Against the computer an empty word passes the turn.
    testwt::editSettings(game, [&](PlaySettings& s) { s.computerGame = true; });
    EXPECT_EQ(game.enterWord(), Game::Entry::Pass);
    // Showing the prompt must not make the empty selection look like a tried word; the entry still
    // passes.
    game.showWordPrompt(Game::WordPrompt::YourMove);
    EXPECT_EQ(game.enterWord(), Game::Entry::Pass);
    game.setComputerMoving(true);
    EXPECT_EQ(game.enterWord(), Game::Entry::Ignored);
}

// From level 1 to 3 the length that earns a double tile goes up by one: 4, 5, 6 letters. Each
// extra letter raises the kind, up to quadruple. Level 0 gives the same results as level 2 for the
// lengths tried.
TEST_F(GameTest, BonusTilesFollowTheLevelTable)
{
    struct Case { int level; int length; int kind; };
    const Case cases[] = {{1, 3, 0}, {1, 4, kDouble}, {1, 5, kTriple}, {1, 6, kQuadruple}, {2, 4, 0},
                          {2, 5, kDouble}, {2, 6, kTriple}, {2, 7, kQuadruple}, {3, 5, 0}, {3, 6, kDouble},
                          {3, 8, kQuadruple}, {0, 5, kDouble}, {0, 7, kQuadruple}};
    for (const auto& c : cases) {
        // Every tile has the same letter and test mode accepts any word, so length and level are
        // what decide the bonus.
        setBoard(game, Arrangement::Square, std::string(64, 'E'));
        testwt::editSettings(game, [&](PlaySettings& s) { s.testMode = true; });
        testwt::editSettings(game, [&](PlaySettings& s) { s.level = c.level; });
        // The count is reset for each case because no bonus tile is placed once four are counted.
        // Inside the lambda, c is the Counters parameter and hides the case of the same name.
        testwt::editCounters(game, [&](Counters& c) { c.bonusTiles = 0; });
        std::vector<int> tiles;
        for (int t = 1; t <= c.length; ++t)
            tiles.push_back(t);
        game.clearSelection();
        for (int t : tiles)
            game.pick(t, kLeftButton, false);
        ASSERT_EQ(game.enterWord(), Game::Entry::Made);
        int bonusKind = 0;
        // Hidden places are skipped, since a place can keep old contents after its tile has moved
        // on. A result of 0 means no bonus tile was found.
        for (int t = 1; t <= 64; ++t)
            if (game.board().tile(t).shown && game.board().tile(t).kind != kPlain)
                bonusKind = game.board().tile(t).kind;
        EXPECT_EQ(bonusKind, c.kind) << "level " << c.level << ", " << c.length << " letters";
        EXPECT_EQ(game.counters().bonusTiles, c.kind ? 1 : 0);
    }
}

// Placement draws from the shown plain tiles. The draw must end when there are none, rather than
// go on looking for one.
TEST_F(GameTest, BonusTilePlacementEndsWithoutPlainTiles)
{
    // Only bonus or hidden tiles: the draw has nothing to choose and stops.
    for (int t = 1; t <= 64; ++t) {
        // Odd tiles are shown but already double, even tiles are plain but hidden, so neither half
        // offers a candidate.
        testwt::editBoard(game, [&](Board& b) { b.tile(t).kind = t % 2 ? kDouble : kPlain; });
        testwt::editBoard(game, [&](Board& b) { b.tile(t).shown = t % 2 == 1; });
    }
    game.placeBonusTile(kTriple);
    for (int t = 1; t <= 64; ++t)
        EXPECT_NE(game.board().tile(t).kind, kTriple);
    EXPECT_EQ(game.counters().bonusTiles, 0);

    // The draw picks among the shown plain tiles only.
    testwt::editBoard(game, [&](Board& b) { b.tile(2).shown = true; });
    testwt::editBoard(game, [&](Board& b) { b.tile(4).shown = true; });
    game.setDraw(ScriptedDraw{2});
    game.placeBonusTile(kTriple);
    // The candidates are now 2 and 4. The scripted 2 selects the second of them, tile 4, not tile
    // number 2.
    EXPECT_EQ(game.board().tile(4).kind, kTriple);
    EXPECT_EQ(game.counters().bonusTiles, 1);
    // Four counted, or a game against the computer: none.
    testwt::editCounters(game, [&](Counters& c) { c.bonusTiles = 4; });
    // Tile 2 is still a shown plain tile here, so it is the limit of four that stops the
    // placement, and further down the computer game.
    game.placeBonusTile(kTriple);
    EXPECT_EQ(game.board().tile(2).kind, kPlain);
    testwt::editCounters(game, [&](Counters& c) { c.bonusTiles = 0; });
    testwt::editSettings(game, [&](PlaySettings& s) { s.computerGame = true; });
    game.placeBonusTile(kTriple);
    EXPECT_EQ(game.board().tile(2).kind, kPlain);
}

// A red tile brings no multiplier, so CAT still scores 5. Removing it moves one from the count of
// red tiles on the board to the count of those cleared.
TEST_F(GameTest, RedTilesScoreAsPlainAndAreCounted)
{
    testwt::editBoard(game, [&](Board& b) { b.tile(2).kind = kRed; });
    testwt::editCounters(game, [&](Counters& c) { c.redTiles = 1; });
    pickAll({1, 2, 3});
    ASSERT_EQ(game.enterWord(), Game::Entry::Made);
    EXPECT_EQ(game.labels().score, 5);
    EXPECT_EQ(game.counters().redTiles, 0);
    EXPECT_EQ(game.counters().redTilesCleared, 1);
}

// Removal slides the tiles above down one place, and a tile carries its kind along with its
// letter.
TEST_F(GameTest, ColumnFallsKeepOrderKindAndLook)
{
    testwt::editBoard(game, [&](Board& b) { b.at(3, 2).kind = kDouble; });
    // The expected result needs the higher place removed first. Taking D from row 4 leaves F at
    // row 6; taking F first would slide D to row 5, and the removal at row 4 would then hit C.
    game.removeWordTiles({slotTile(3, 4), slotTile(3, 6)});
    // ABCDEFGH less D and F: the column now reads (hidden, hidden) A B C E G H.
    EXPECT_FALSE(game.board().at(3, 1).shown);
    EXPECT_FALSE(game.board().at(3, 2).shown);
    std::string rest;
    for (int r = 3; r <= 8; ++r)
        rest += game.board().at(3, r).letter;
    EXPECT_EQ(rest, "ABCEGH");
    // B began at row 2 and fell once for D and once for F, so its double kind is now at row 4.
    EXPECT_EQ(game.board().at(3, 4).kind, kDouble);
    EXPECT_EQ(game.board().at(3, 2).letter, 'A'); // the hidden place keeps what moved on from it
    // A word tile in row 1 is only hidden.
    game.removeWordTiles({slotTile(4, 1)});
    EXPECT_FALSE(game.board().at(4, 1).shown);
    EXPECT_EQ(game.board().at(4, 2).letter, 'J');
}

// The arguments are row, then column. Removing row 5 of column 4 makes rows 1 to 4 fall, recorded
// as column 4, from 1 to 4; removing row 1 of column 5 has nothing above it to animate.
TEST_F(GameTest, FallAnimationIsAskedOnlyWithAnimationAndTilesAbove)
{
    game.removeTileFromColumn(5, 3);
    EXPECT_TRUE(view.falls.empty());
    testwt::editSettings(game, [&](PlaySettings& s) { s.animation = true; });
    game.removeTileFromColumn(5, 4);
    ASSERT_EQ(view.falls.size(), 1u);
    EXPECT_EQ(view.falls[0], (std::vector<int>{4, 1, 4}));
    game.removeTileFromColumn(1, 5);
    EXPECT_EQ(view.falls.size(), 1u);
}

// One refill of a column: how many top places are empty, which drop tiles are missing, and which
// should fall in what order.
struct DropCase {
    const char* name;
    int column;
    int emptyPlaces;
    std::vector<int> hiddenDrops;
    std::vector<int> order; // drop tiles in landing order, lowest place first
};

// A column takes its own drop tile first, then the run to its left. If the left gives nothing, or
// not enough, it takes the run to its right. A hidden drop tile ends a run.
TEST_F(GameTest, DropListCases)
{
    const DropCase cases[] = {
        {"left run", 5, 3, {}, {5, 4, 3}},
        {"right when the left is hidden", 5, 3, {4}, {5, 6, 7}},
        {"column 1 goes right", 1, 3, {}, {1, 2, 3}},
        {"more places than the run", 5, 4, {3, 7}, {5, 4, 6}},
    };
    for (const auto& c : cases) {
        setBoard(game, Arrangement::Square, kBoard);
        for (int k = 1; k <= 8; ++k)
            testwt::editBoard(game, [&](Board& b) { b.drop(k) = {static_cast<char>('a' + k - 1), true}; });
        for (int k : c.hiddenDrops)
            testwt::editBoard(game, [&](Board& b) { b.drop(k).shown = false; });
        for (int r = 1; r <= c.emptyPlaces; ++r)
            testwt::editBoard(game, [&](Board& b) { b.at(c.column, r).shown = false; });
        // Just four letters, all outside a to h, so refilled drop tiles can be recognised and the
        // pool can run out.
        testwt::editBoard(game, [&](Board& b) { b.pool().assign({'X', 'Y', 'Z', 'W'}); });
        game.showTilesLeft();
        view.drops.clear();
        ASSERT_TRUE(game.dropIntoColumn(c.column)) << c.name;
        ASSERT_EQ(view.drops.size(), c.order.size()) << c.name;
        for (std::size_t k = 0; k < c.order.size(); ++k) {
            // The lowest empty place is filled first: with three empty places the tiles land in
            // rows 3, 2 and 1.
            const int place = c.emptyPlaces - static_cast<int>(k);
            EXPECT_EQ(view.drops[k], (std::vector<int>{c.order[k], c.column, place})) << c.name;
            EXPECT_EQ(game.board().at(c.column, place).letter, 'a' + c.order[k] - 1) << c.name;
        }
        const int unfilled = c.emptyPlaces - static_cast<int>(c.order.size());
        for (int r = 1; r <= unfilled; ++r)
            EXPECT_FALSE(game.board().at(c.column, r).shown) << c.name;
        // Emptied drop tiles take pool letters in drop-row order; the others keep theirs.
        std::vector<int> refilled;
        for (int k = 1; k <= 8; ++k)
            if (game.board().drop(k).letter >= 'W' && game.board().drop(k).letter <= 'Z')
                refilled.push_back(k);
        // Drop tiles that were hidden beforehand are refilled along with those that fell. In the
        // last case 3, 4, 5, 6 and 7 need letters but the pool has four, so 7 gets none.
        std::vector<int> emptied = c.order;
        emptied.insert(emptied.end(), c.hiddenDrops.begin(), c.hiddenDrops.end());
        std::sort(emptied.begin(), emptied.end());
        emptied.resize(std::min<std::size_t>(emptied.size(), 4));
        EXPECT_EQ(refilled, emptied) << c.name;
    }
}

// Covers a full column, an empty pool, a missing drop tile, and the shorter odd columns of a
// Staggered board.
TEST_F(GameTest, DropsRefuseFullColumnsAndRunOutOfLetters)
{
    EXPECT_FALSE(game.dropIntoColumn(2));
    EXPECT_EQ(view.count("err3.wav"), 1);
    // With the pool empty the drop row is not refilled and shows NONE.
    testwt::editBoard(game, [&](Board& b) { b.pool().clear(); });
    testwt::editBoard(game, [&](Board& b) { b.at(2, 1).shown = false; });
    ASSERT_TRUE(game.dropIntoColumn(2));
    EXPECT_EQ(game.labels().tilesLeft.text(), "NONE");
    EXPECT_FALSE(game.board().drop(2).shown);
    // A column whose drop tile is gone keeps its empty place.
    testwt::editBoard(game, [&](Board& b) { b.at(2, 1).shown = false; });
    // Drop tiles 1 and 3 are still there, but a column without its own drop tile does not borrow
    // from its neighbours.
    game.refillEmptyColumns();
    EXPECT_FALSE(game.board().at(2, 1).shown);
    // On a Staggered board an odd column counts 7 places.
    setBoard(game, Arrangement::Staggered, kBoard);
    testwt::editBoard(game, [&](Board& b) { b.pool().assign({'W', 'X', 'Y', 'Z'}); });
    game.showTilesLeft(); // 4
    for (int k = 1; k <= 8; ++k)
        testwt::editBoard(game, [&](Board& b) { b.drop(k) = {static_cast<char>('a' + k - 1), true}; });
    testwt::editBoard(game, [&](Board& b) { b.at(3, 1).shown = false; });
    view.drops.clear();
    ASSERT_TRUE(game.dropIntoColumn(3));
    // Place 8 of column 3 is hidden as well. Were it counted as empty, two tiles would fall
    // instead of one.
    EXPECT_EQ(view.drops.size(), 1u);
    EXPECT_FALSE(game.board().at(3, 8).shown);
}

// Six letters, less one for the emptied drop tile, plus 100 added gives 105.
TEST_F(GameTest, AgainstTheComputerThePoolIsToppedUp)
{
    testwt::editSettings(game, [&](PlaySettings& s) { s.computerGame = true; });
    testwt::editBoard(game, [&](Board& b) { b.pool().assign({'V', 'W', 'X', 'Y', 'Z', 'U'}); });
    testwt::editBoard(game, [&](Board& b) { b.at(6, 1).shown = false; });
    ASSERT_TRUE(game.dropIntoColumn(6));
    EXPECT_EQ(game.labels().tilesLeft.text(), "105");
}

// The third argument of pick stands for Shift: two Shift picks on touching tiles swap their
// letters for 10 points.
TEST_F(GameTest, LetterSwap)
{
    // Score 9: refused with the message.
    game.setScore(9);
    game.pick(1, kLeftButton, true);
    game.pick(2, kLeftButton, true);
    EXPECT_EQ(view.warnings.back(), "You should have at least 10 points to swap letters");
    EXPECT_EQ(game.board().tile(1).letter, 'C');
    // A refused swap also drops the selection, so the next pick starts fresh.
    EXPECT_TRUE(game.path().empty());
    // Score 10: the letters change places, the score falls to 0, and the
    // second tile ends plain while the first keeps its kind.
    game.setScore(10);
    testwt::editBoard(game, [&](Board& b) { b.tile(1).kind = kTriple; });
    testwt::editBoard(game, [&](Board& b) { b.tile(2).kind = kDouble; });
    game.pick(1, kLeftButton, true);
    game.pick(2, kLeftButton, true);
    EXPECT_EQ(game.board().tile(1).letter, 'A');
    EXPECT_EQ(game.board().tile(2).letter, 'C');
    EXPECT_EQ(game.labels().score, 0);
    EXPECT_EQ(game.board().tile(1).kind, kTriple);
    EXPECT_EQ(game.board().tile(2).kind, kPlain);
    EXPECT_TRUE(game.path().empty());
    // The same tile twice swaps nothing; a tile that does not touch starts anew.
    game.pick(1, kLeftButton, true);
    game.pick(1, kLeftButton, true);
    EXPECT_TRUE(game.path().empty());
    game.pick(1, kLeftButton, true);
    game.pick(30, kLeftButton, true);
    EXPECT_EQ(game.path().tiles, std::vector<int>{30});
    // Against the computer the minimum does not apply.
    game.clearSelection();
    testwt::editSettings(game, [&](PlaySettings& s) { s.computerGame = true; });
    game.clearLabels();
    game.pick(1, kLeftButton, true);
    game.pick(2, kLeftButton, true);
    // The cleared score counts as 0 and the swap still costs 10, so against the computer a score
    // may go below zero.
    EXPECT_EQ(game.labels().score, -10);
    // A Shift-picked start can go on as a word.
    game.pick(1, kLeftButton, true);
    game.pick(2, kLeftButton, false);
    game.pick(1, kLeftButton, false);
    // This also shows that tile 2 joined: had it been ignored, clicking tile 1 as the only tile
    // would have emptied the path.
    EXPECT_EQ(game.path().tiles, std::vector<int>{1});
}

// 32760 + 22 = 32782 passes 32767, the largest signed 16-bit value; the word count passes it as
// well, with 1 + 40000.
TEST_F(GameTest, ScoresAndCountersGoPastSixteenBits)
{
    game.setScore(32760);
    testwt::editSettings(game, [&](PlaySettings& s) { s.testMode = true; });
    pickAll({12, 13, 14, 15});
    ASSERT_EQ(game.enterWord(), Game::Entry::Made);
    EXPECT_EQ(game.labels().score, 32782);
    ASSERT_EQ(game.stats().text[1], " 1");
    for (int i = 0; i < 40000; ++i)
        game.recordWordStats("CAT", 0);
    EXPECT_EQ(game.stats().text[1], " 40001");
}

// The statistics' texts read back as numbers; a number past int there is
// held at int's limit, never wrapped round.
TEST(WordStats, NumbersStayInsideInt)
{
    struct Case { const char* label; int value; };
    constexpr Case kCases[] = {
        {"", 0}, {" 12abc", 12}, {"7.9", 7}, {"-7.9", -7}, {"2147483647", 2147483647},
        {"4294967306", 2147483647},  // 2^32 + 10 once read as 10
        {"1E+300", 2147483647}, {"-2147483648", -2147483647 - 1}, {"-1E+300", -2147483647 - 1},
    };
    WordStats stats;
    for (const auto& c : kCases) {
        stats.text[3] = c.label;
        EXPECT_EQ(stats.value(3), c.value) << c.label;
    }
    stats.text[2] = " 2147483647";
    // Raising a count already at the limit leaves it there, since adding one would overflow.
    stats.raise(2);
    EXPECT_EQ(stats.text[2], " 2147483647");
}

// The score is a number or blank, which counts 0 and shows nothing.
TEST_F(GameTest, TheScoreIsANumberOrBlank)
{
    const int kScores[] = {0, 12, -7, 2147483647, -2147483647 - 1};
    for (const int n : kScores) {
        game.setScore(n);
        EXPECT_EQ(game.scoreValue(), n);
        EXPECT_EQ(game.labels().score, n);
    }
    game.clearLabels();
    EXPECT_EQ(game.labels().score, std::nullopt);
    EXPECT_EQ(game.scoreValue(), 0);
    EXPECT_EQ(game.labels().computerScore, std::nullopt);
    EXPECT_EQ(game.labels().tilesLeft.text(), "");
    EXPECT_EQ(game.wordTried(), "");
}

// The bonus is 100 less 10 for each tile left, but it stops after eight: 8 tiles give 20, while 9
// give 0 rather than 10. A game against the computer earns none.
TEST_F(GameTest, EndBonus)
{
    struct Case { int shown; bool computer; int bonus; };
    const Case cases[] = {{0, false, 100}, {1, false, 90}, {8, false, 20}, {9, false, 0}, {64, false, 0},
                          {0, true, 0}};
    for (const auto& c : cases) {
        for (int t = 1; t <= 64; ++t)
            testwt::editBoard(game, [&](Board& b) { b.tile(t).shown = t <= c.shown; });
        testwt::editSettings(game, [&](PlaySettings& s) { s.computerGame = c.computer; });
        game.setScore(7);
        EXPECT_EQ(addEndBonus(game), 7 + c.bonus) << c.shown;
        EXPECT_EQ(game.labels().score, 7 + c.bonus);
    }
}

// Level 0 costs the same as level 2. The player must have the full cost, except in test mode.
TEST_F(GameTest, HintCostsAndPayment)
{
    const int costs[] = {15, 10, 15, 20};
    for (int level = 0; level <= 3; ++level) {
        testwt::editSettings(game, [&](PlaySettings& s) { s.level = level; });
        EXPECT_EQ(game.hintCost(), costs[level]);
    }
    testwt::editSettings(game, [&](PlaySettings& s) { s.level = 1; });
    game.setScore(9);
    EXPECT_FALSE(game.payForHint());
    EXPECT_EQ(view.warnings.back(), "your score must be at least 10 to get a hint");
    EXPECT_EQ(game.labels().score, 9);
    game.setScore(10);
    EXPECT_TRUE(game.payForHint());
    EXPECT_EQ(game.labels().score, 0);
    testwt::editSettings(game, [&](PlaySettings& s) { s.testMode = true; });
    game.setScore(4);
    EXPECT_TRUE(game.payForHint());
    // Test mode lets a score of 4 pay for a hint costing 10, and the result is held at 0 instead
    // of falling to -6.
    EXPECT_EQ(game.labels().score, 0);
}

// A word of equal length replaces the longest one, so GHIJKL takes over from ABCDEF. A nonzero
// second argument puts the word in separate lines: the seven-letter word changes neither the word
// count nor the longest word.
TEST_F(GameTest, StatisticsKeepTheLatestLongestWord)
{
    game.recordWordStats("ABCDEF", 0);
    game.recordWordStats("GHIJKL", 0);
    game.recordWordStats("ABCDEFG", 8);
    EXPECT_EQ(game.stats().text[7], " 6");
    EXPECT_EQ(game.stats().text[8], " GHIJKL");
    EXPECT_EQ(game.stats().text[5], " 2");
    EXPECT_EQ(game.stats().text[1], " 2");
    EXPECT_EQ(game.stats().text[9], " 1");
    EXPECT_EQ(game.stats().text[13], " 1");
    // A occurs in the first and third words, so letter use counts both kinds of entry together.
    EXPECT_EQ(game.stats().lettersUsed[1], 2);
}

// Under these rules a made word leaves its places empty until the player drops tiles, and a
// refused word is reported in the status line instead of a warning.
TEST_F(LettroveGameTest, NoAutomaticRefillAndAPlainStatusLine)
{
    pickAll({1, 2, 3});
    ASSERT_EQ(game.enterWord(), Game::Entry::Made);
    EXPECT_FALSE(game.board().at(1, 1).shown);
    EXPECT_FALSE(game.board().at(1, 3).shown);
    EXPECT_EQ(game.board().at(1, 4).letter, 'S');
    EXPECT_TRUE(view.drops.empty());
    pickAll({9, 10});
    game.pick(1, kLeftButton, false); // no neighbour of 10 now: starts anew
    game.clearSelection();
    pickAll({12, 13});
    EXPECT_EQ(game.enterWord(), Game::Entry::NotFound);
    EXPECT_TRUE(view.warnings.empty());
    EXPECT_EQ(view.statuses.back(), "QU not in dictionary");
    // The player refills a column by its drop tile.
    ASSERT_TRUE(game.dropIntoColumn(1));
    EXPECT_TRUE(game.board().at(1, 1).shown);
    // Lettrove's statistics restart at " 0" with every game.
    game.resetGameCounters();
    EXPECT_EQ(game.stats().text[1], " 0");
    EXPECT_EQ(game.stats().lettersUsed[3], 0);
}

// An unset count, a count of 0 and an exhausted pool are three states with three texts, so 0 must
// not turn into NONE or blank.
TEST(TilesLeft, TheLabelShowsBlankACountOrNone)
{
    const struct {
        TilesLeft left;
        const char* text;
    } kCases[] = {
        {{}, ""},
        {{TilesLeft::Kind::Count, 0}, "0"},
        {{TilesLeft::Kind::Count, 28}, "28"},
        {{TilesLeft::Kind::NoneLeft, 0}, "NONE"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.left.text(), c.text);
}

// A hint or the computer's word lights a chain with its arrows; choosing it
// takes it as the selection; the meaning dims it back with no arrows.
TEST_F(GameTest, ChainsAreLitTakenAndDimmed)
{
    const std::vector<int> chain{1, 2, 10}; // C A, then U to the right of A
    game.showPath(chain, PathShow::Lit);
    for (int t : chain)
        EXPECT_EQ(game.board().tile(t).look, Look::Lit) << t;
    EXPECT_EQ(game.board().tile(1).arrow, Arrow::Down);
    EXPECT_EQ(game.board().tile(2).arrow, Arrow::Right);
    EXPECT_EQ(game.board().tile(10).arrow, Arrow::None) << "the last tile points nowhere";
    EXPECT_TRUE(game.path().empty()) << "lit is not chosen";
    EXPECT_FALSE(game.board().tile(1).marked);

    game.pick(30, kLeftButton, false);
    game.showPath(chain, PathShow::Taken);
    EXPECT_EQ(game.path().tiles, chain) << "the chain replaces the selection";
    EXPECT_EQ(game.path().letters, "CAU");
    for (int t : chain)
        EXPECT_TRUE(game.board().tile(t).marked) << t;

    game.showPath(chain, PathShow::Dimmed);
    for (int t : chain) {
        EXPECT_EQ(game.board().tile(t).look, Look::PlainLitLetter) << t;
        EXPECT_EQ(game.board().tile(t).arrow, Arrow::None) << t;
    }
}

// Each tile turned red adds one to the red count and takes one from the threshold: 300 becomes 298
// after two.
TEST_F(GameTest, RedTilesLowerTheThresholdAndComputerScoresAddUp)
{
    testwt::editCounters(game, [](Counters& c) { c.redTileThreshold = 300; });
    game.turnRed(5);
    game.turnRed(6);
    EXPECT_EQ(game.board().tile(5).kind, kRed);
    EXPECT_EQ(game.board().tile(6).look, Look::Normal);
    EXPECT_EQ(game.counters().redTiles, 2);
    EXPECT_EQ(game.counters().redTileThreshold, 298);

    EXPECT_EQ(game.labels().computerScore, std::nullopt);
    game.addComputerScore(12);
    game.addComputerScore(2147483647);
    // 12 + 2147483647 = 2147483659, which needs a type wider than int.
    EXPECT_EQ(game.labels().computerScore, 2147483659LL) << "the computer's total is not held to int";
    EXPECT_EQ(game.labels().score, std::nullopt) << "the player's score is apart";
}

// Counting and showing are separate steps. With no hints used the line stays blank instead of
// reading 0, and later counts appear when the line is shown again.
TEST_F(GameTest, TheHintsLineShowsTheCountWhenAsked)
{
    game.showHintsInStats();
    EXPECT_EQ(game.stats().text[6], "");
    game.countHint();
    game.countHint();
    EXPECT_EQ(game.stats().text[6], "") << "counted, not yet shown";
    game.showHintsInStats();
    EXPECT_EQ(game.stats().text[6], " 2");
    EXPECT_EQ(game.counters().hintsUsed, 2);
}

} // namespace
