/*
 * Runs the red tile, column and computer move rules against a Game that has a recording view and
 * scripted draws in place of a window and chance. The fixture fills the board with 64 plain E
 * tiles, and each test then edits the board or counters directly to reach the state it needs.
 * Numbers put in the draw's queue before a rule runs decide which candidate it picks. Results are
 * read back from the counters, board, labels and view. The countdown clock is tested alone,
 * without a game.
 */
#include "games/wordtiles/lexitrail/LexitrailRules.h"
#include "games/wordtiles/common/tests/engine_support.h"

#include <gtest/gtest.h>

namespace {

using namespace wordtiles;
using namespace lexitrail;
using testwt::RecordingView;
using testwt::ScriptedDraw;
using testwt::setBoard;

class LexitrailRulesTest : public ::testing::Test {
protected:
    LexitrailRulesTest()
    {
        game.setView(&view);
        // The queue sits behind the pointer `next`, so numbers a test assigns after this call
        // still reach the game.
        game.setDraw(draw);
        setBoard(game, Arrangement::Square, std::string(64, 'E'));
        testwt::editBoard(game, [&](Board& b) { b.pool().assign(28, 'O'); });
        game.showTilesLeft(); // 28
        // N appears nowhere else in the fixture, so an N on the board shows that a place was
        // refilled from the drop row.
        for (int k = 1; k <= 8; ++k)
            testwt::editBoard(game, [&](Board& b) { b.drop(k) = {'N', true}; });
    }
    Game game{Rules::Lexitrail()};
    RecordingView view;
    ScriptedDraw draw;
};

// Shorter words weigh more: two letters give 5, three 4, four 3 and six 2, together 14. The hint,
// the two cleared red tiles and the seven seconds add 2 + 4 + 7, which makes 27.
TEST_F(LexitrailRulesTest, TriggerValueWeighsWordsHintsAndSeconds)
{
    EXPECT_EQ(redTriggerValue(game), 0);
    game.recordWordStats("AB", 0);     // 3 + 2
    game.recordWordStats("ABC", 0);    // 3 + 1
    game.recordWordStats("ABCD", 0);   // 3
    game.recordWordStats("ABCDEF", 0); // 3 - 1
    game.recordWordStats("ABCDEF", 8); // the computer's words do not count
    testwt::editCounters(game, [&](Counters& c) { c.hintsUsed = 1; });
    testwt::editCounters(game, [&](Counters& c) { c.redTilesCleared = 2; });
    testwt::editCounters(game, [&](Counters& c) { c.redClockSeconds = 7; });
    EXPECT_EQ(redTriggerValue(game), 5 + 4 + 3 + 2 + 2 + 4 + 7);
}

// Each counted tick adds one second to the trigger value, so with threshold 3 the first two ticks
// make nothing and the third makes a tile. The threshold then drops from 3 to 2, and the trigger
// that fired is remembered.
TEST_F(LexitrailRulesTest, TickMakesARedTileOnceTheThresholdIsReached)
{
    game.setRedTileThreshold(3);
    redTileTick(game);
    redTileTick(game);
    EXPECT_EQ(game.counters().redTiles, 0);
    draw.next->assign({2});
    redTileTick(game); // trigger 3: column 2's top plain tile turns red
    EXPECT_EQ(game.counters().redTiles, 1);
    EXPECT_EQ(game.board().at(2, 1).kind, kRed);
    EXPECT_EQ(game.counters().redTileThreshold, 2);
    EXPECT_EQ(game.counters().lastRedTrigger, 3);
    // Held timers and computer games count nothing.
    game.setRedTimersHeld(true);
    redTileTick(game);
    EXPECT_EQ(game.counters().redClockSeconds, 3);
    game.setRedTimersHeld(false);
    testwt::editSettings(game, [&](PlaySettings& s) { s.computerGame = true; });
    redTileTick(game);
    EXPECT_EQ(game.counters().redClockSeconds, 3);
}

TEST_F(LexitrailRulesTest, RedTileCandidatesAndTheLimitOfFour)
{
    // Column 1 is all bonus: its candidate is none; column 3's top is hidden.
    for (int r = 1; r <= 8; ++r)
        testwt::editBoard(game, [&](Board& b) { b.at(1, r).kind = kDouble; });
    testwt::editBoard(game, [&](Board& b) { b.at(3, 1).shown = false; });
    // Each column offers at most one candidate, its topmost shown plain tile. Column 1 offers
    // none, so the list starts with column 2, and draw 2 means column 3, where row 2 stands in for
    // the hidden top.
    draw.next->assign({2});
    ASSERT_TRUE(makeRedTile(game));
    EXPECT_EQ(game.board().at(3, 2).kind, kRed); // candidates start at column 2
    // The counter alone sets the limit: the board holds one red tile here, yet the call is
    // refused.
    testwt::editCounters(game, [&](Counters& c) { c.redTiles = 4; });
    EXPECT_FALSE(makeRedTile(game));
    // With 4 red tiles the trigger still moves on.
    game.setRedTileThreshold(1);
    redTileTick(game);
    EXPECT_EQ(game.counters().lastRedTrigger, 1);
    for (int t = 1; t <= 64; ++t)
        testwt::editBoard(game, [&](Board& b) { b.tile(t).kind = kTriple; });
    testwt::editCounters(game, [&](Counters& c) { c.redTiles = 0; });
    EXPECT_FALSE(makeRedTile(game));
}

// The drawn special tile only names the column; the whole column then moves down one row. T goes
// from row 1 to 2, the bonus tile from row 3 to 4, and row 1 takes the drop tile. A pick in
// progress is dropped, as its tiles may have moved.
TEST_F(LexitrailRulesTest, ColumnTickPullsAColumnDownOrEndsTheGame)
{
    EXPECT_EQ(columnTick(game), ColumnTick::Nothing); // no bonus or red tile
    testwt::editBoard(game, [&](Board& b) { b.at(4, 3).kind = kTriple; });
    testwt::editBoard(game, [&](Board& b) { b.at(4, 8).letter = 'Z'; });
    testwt::editBoard(game, [&](Board& b) { b.at(4, 1).letter = 'T'; });
    game.pick(1, kLeftButton, false);
    EXPECT_EQ(columnTick(game), ColumnTick::Moved);
    EXPECT_TRUE(game.path().empty());
    EXPECT_EQ(game.board().at(4, 2).letter, 'T');
    EXPECT_EQ(game.board().at(4, 4).kind, kTriple);
    EXPECT_EQ(game.board().at(4, 1).letter, 'N'); // refilled from its drop tile
    // A red tile at the bottom of the drawn column ends the game.
    testwt::editBoard(game, [&](Board& b) { b.at(4, 8).kind = kRed; });
    // Both special tiles, the bonus at row 4 and the red one at row 8, are now in column 4, so
    // either draw would lead to this column.
    draw.next->assign({2});
    EXPECT_EQ(columnTick(game), ColumnTick::GameOver);
}

// Tiles are numbered down the columns, eight to each, so tile 60 is row 4 of column 8 and tile 57
// is the top of that column.
TEST_F(LexitrailRulesTest, ColumnTickDrawsAmongMoreThanEightTiles)
{
    // Twelve special tiles, hidden ones included: the twelfth can be drawn.
    for (int t = 1; t <= 12; ++t)
        testwt::editBoard(game, [&](Board& b) { b.tile(t * 5).kind = kDouble; });
    testwt::editBoard(game, [&](Board& b) { b.tile(57).shown = false; }); // the top of column 8 is empty
    draw.next->assign({12});
    EXPECT_EQ(columnTick(game), ColumnTick::Moved);
    EXPECT_EQ(view.count("click.wav"), 2); // column 8 (tile 60's) was refilled in both empty places
    EXPECT_TRUE(game.board().at(8, 1).shown);
}

// Positions count from 1, and 0 means the list was empty. When best score and longest are both
// asked for, the score decides; with only the third flag set, the draw itself is the position.
TEST_F(LexitrailRulesTest, ComputerTiesKeepTheFirstEntry)
{
    const std::vector<BoardWord> list{{5, {1, 2}, "AB"}, {9, {3, 4}, "CD"}, {9, {5, 6, 7}, "EFG"},
                                      {2, {8, 9, 10}, "HIJ"}};
    // Best score: positions 2 and 3 tie at 9, the first stays; longest: 3 and 4 tie.
    EXPECT_EQ(chooseEntry(list, {true, false, false}, 2, 3, ScriptedDraw{}), 2);
    EXPECT_EQ(chooseEntry(list, {false, true, false}, 2, 3, ScriptedDraw{}), 3);
    EXPECT_EQ(chooseEntry(list, {true, true, false}, 2, 3, ScriptedDraw{}), 2);
    EXPECT_EQ(chooseEntry(list, {false, false, true}, 2, 3, ScriptedDraw{4}), 4);
    EXPECT_EQ(chooseEntry(list, {false, false, true}, 2, 3, ScriptedDraw{1}), 1);
    EXPECT_EQ(chooseEntry({}, {true, false, false}, 0, 0, ScriptedDraw{}), 0);
}

// Answers the wait at once, so computerMove runs straight through, and counts the calls so that a
// test can check each stage of the turn. Setting `answer` to false plays a wait that was stopped.
struct KeyView : ComputerTurnView {
    int starts = 0, waits = 0, ends = 0;
    bool answer = true;
    void turnStarts() override { ++starts; }
    bool waitForKey() override
    {
        ++waits;
        return answer;
    }
    void turnEnds() override { ++ends; }
};

TEST_F(LexitrailRulesTest, ComputerMovePlaysTheHighestScoringFirstWord)
{
    std::string letters(64, 'E');
    letters[0] = 'Z'; // tile 1
    letters[1] = 'O'; // tile 2
    letters[8] = 'O'; // tile 9
    setBoard(game, Arrangement::Square, letters);
    testwt::editSettings(game, [&](PlaySettings& s) { s.computerGame = true; });
    game.wordTable() = wordlists::WordTable({"EE", "OE", "ZOE", "ZOO"});
    KeyView turn;
    ASSERT_TRUE(computerMove(game, {true, false, false}, turn));
    EXPECT_EQ(turn.starts, 1);
    EXPECT_EQ(turn.waits, 1);
    EXPECT_EQ(turn.ends, 1);
    // ZOE and ZOO both score 12; ZOE comes first in the list.
    ASSERT_FALSE(game.wordsMade().empty());
    EXPECT_EQ(game.wordsMade()[0].word, "ZOE");
    EXPECT_TRUE(game.wordsMade()[0].computer);
    EXPECT_EQ(game.labels().computerScore, 12);
    // The computer's points go to a label of their own; the player's score label stays unset.
    EXPECT_EQ(game.labels().score, std::nullopt);
    EXPECT_EQ(game.stats().text[9], " 1");
    EXPECT_EQ(game.wordTried(), "Your move");
    EXPECT_FALSE(game.computerMoving());
    EXPECT_TRUE(game.path().empty());
    for (int t = 1; t <= 64; ++t)
        EXPECT_FALSE(game.board().tile(t).marked) << t;
    EXPECT_EQ(game.board().shownTileCount(), 64); // refilled
}

// With no word to play there is no wait for a key, but the turn is still ended and the prompt goes
// back to the player.
TEST_F(LexitrailRulesTest, ComputerWithoutAMoveSaysSo)
{
    game.wordTable() = wordlists::WordTable({"QUIZ"});
    KeyView turn;
    EXPECT_FALSE(computerMove(game, {true, false, false}, turn));
    EXPECT_EQ(view.warnings.back(), "Computer has no move to make!");
    EXPECT_EQ(turn.waits, 0);
    EXPECT_EQ(turn.ends, 1);
    EXPECT_EQ(game.wordTried(), "Your move");
    // A stopped wait leaves the board as it was.
    game.wordTable() = wordlists::WordTable({"EE"});
    turn.answer = false;
    EXPECT_FALSE(computerMove(game, {true, false, false}, turn));
    EXPECT_EQ(game.board().shownTileCount(), 64);
    EXPECT_TRUE(game.wordsMade().empty());
}

TEST(CountdownClock, CountsDownAndExpiresEveryTickUntilSuspended)
{
    CountdownClock clock;
    clock.setShowTimeOnly(false);
    clock.setStartValue(600);
    EXPECT_EQ(clock.countText(), "10:00");
    EXPECT_EQ(clock.tick(), CountdownClock::Tick::Idle);
    clock.startCountdown();
    EXPECT_EQ(clock.tick(), CountdownClock::Tick::Counted);
    EXPECT_EQ(clock.countText(), "09:59");
    // Starts at 1 because one tick was already counted above: 1 + 599 ticks bring 600 seconds to
    // 00:00, and only the tick after that reports expiry.
    for (int i = 1; i < 600; ++i)
        ASSERT_EQ(clock.tick(), CountdownClock::Tick::Counted);
    EXPECT_EQ(clock.countText(), "00:00");
    EXPECT_EQ(clock.tick(), CountdownClock::Tick::Expired);
    EXPECT_EQ(clock.tick(), CountdownClock::Tick::Expired);
    clock.suspendCountDown();
    EXPECT_EQ(clock.tick(), CountdownClock::Tick::Idle);
    // Showing the time of day takes precedence over a resumed countdown.
    clock.setShowTimeOnly(true);
    clock.resumeCountDown();
    EXPECT_EQ(clock.tick(), CountdownClock::Tick::TimeOfDay);
    clock.setStartValue(-5);
    EXPECT_EQ(clock.countText(), "--:--");
}

} // namespace
