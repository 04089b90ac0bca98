/*
 * Carries out the once-a-second red tile check, the column pull, the computer's turn and the
 * clock's counting, and leaves drawing to the views. redTileTick compares redTriggerValue with the
 * value stored at the last trigger and calls makeRedTile once it has risen far enough.
 * computerMove collects the board's words, lets chooseEntry pick a position and plays that word
 * between turnStarts and turnEnds. Board, counters and selection live in Game, so these functions
 * keep nothing between calls; CountdownClock alone has state of its own.
 */
#include "games/wordtiles/lexitrail/LexitrailRules.h"

#include <algorithm>
#include <cstdio>

namespace lexitrail {

using namespace wordtiles;

// Value 5 is subtracted, so the result can fall as well as rise. With values 1, 2, 3 and 5 at 4,
// 1, 1 and 1, no hints or cleared red tiles and 30 seconds, it is 12 + 2 + 1 - 1 + 30 = 44.
long long redTriggerValue(const Game& game)
{
    const auto& s = game.stats();
    return 3LL * s.value(1) + 2LL * s.value(2) + s.value(3) - s.value(5) + 2LL * game.counters().hintsUsed +
           2LL * game.counters().redTilesCleared + game.counters().redClockSeconds;
}

bool makeRedTile(Game& game)
{
    if (game.counters().redTiles >= 4)
        return false;
    std::vector<int> candidates;
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 8; ++r) {
            const Tile& t = game.board().at(c, r);
            if (t.shown && t.kind == kPlain) {
                candidates.push_back(slotTile(c, r));
                // Stopping at the first match gives each column one candidate at most, so the list
                // never exceeds eight.
                break;
            }
        }
    }
    if (candidates.empty())
        return false;
    const int n = static_cast<int>(candidates.size());
    // The clamp keeps the 1-based draw inside the list. It needs n to be at least 1, which the
    // empty test above ensures.
    const int r = std::clamp(game.draw(n), 1, n);
    game.turnRed(candidates[static_cast<std::size_t>(r - 1)]);
    return true;
}

void redTileTick(Game& game)
{
    if (game.redTimersHeld() || game.settings().computerGame)
        return;
    game.countRedSecond();
    const long long v = redTriggerValue(game);
    if (v - game.counters().lastRedTrigger >= game.counters().redTileThreshold) {
        if (makeRedTile(game))
            game.view().refresh();
        // Stored even when no tile could be made, so a full set of red tiles uses up the trigger
        // instead of retrying every second. With a threshold of 50 and a last value of 100, a
        // value of 152 fires and the next must reach 202.
        game.setLastRedTrigger(v);
    }
}

ColumnTick columnTick(Game& game)
{
    if (game.redTimersHeld() || game.settings().computerGame)
        return ColumnTick::Nothing;
    // Hidden tiles keep the kind they last had, so more than eight tiles may
    // qualify: the list holds them all.
    std::vector<int> candidates;
    for (int t = 1; t <= kTileCount; ++t)
        if (game.board().tile(t).kind > kPlain)
            candidates.push_back(t);
    if (candidates.empty())
        return ColumnTick::Nothing;
    const int n = static_cast<int>(candidates.size());
    const int r = std::clamp(game.draw(n), 1, n);
    // The drawn tile decides only the column; a column with three qualifying tiles is in the list
    // three times.
    const int column = tileColumn(candidates[static_cast<std::size_t>(r - 1)]);
    const int bottom = game.board().lastRow(column);
    // Tested before anything changes, so GameOver leaves the board and the selection as they were.
    if (game.board().at(column, bottom).kind == kRed)
        return ColumnTick::GameOver;
    game.clearSelection();
    game.removeTileFromColumn(bottom, column);
    if (game.board().drop(column).shown)
        game.dropIntoColumn(column);
    game.view().refresh();
    return ColumnTick::Moved;
}

int chooseEntry(const std::vector<BoardWord>& list, const ComputerChoice& choice, int bestScorePosition,
                int longestPosition, const Draw& draw)
{
    const int n = static_cast<int>(list.size());
    if (n == 0)
        return 0;
    if (choice.any)
        return std::clamp(draw(n), 1, n);
    int chosen = 0;
    if (choice.longest)
        chosen = longestPosition;
    if (choice.highest)
        chosen = bestScorePosition;
    // Still 0 when no flag is set, which computerMove treats as having no move.
    return chosen;
}

bool computerMove(Game& game, const ComputerChoice& choice, ComputerTurnView& view)
{
    // A second call during a turn leaves before turnStarts, so each turnStarts keeps its matching
    // turnEnds.
    if (game.computerMoving())
        return false;
    view.turnStarts();
    game.showWordPrompt(Game::WordPrompt::ComputerMove);
    game.setComputerMoving(true);
    game.view().refresh();

    int bestScore = 0, bestScorePosition = 0;
    std::size_t longest = 0;
    int longestPosition = 0;
    const auto list = ListBoardWords(game.board(), game.words(), [&](const BoardWord& entry, int position) {
        // Strictly greater keeps the first of equal entries, here and for the length below.
        if (entry.score > bestScore) {
            bestScore = entry.score;
            bestScorePosition = position;
        }
        if (entry.word.size() > longest) {
            longest = entry.word.size();
            longestPosition = position;
        }
    });

    bool moved = false;
    const int chosen = chooseEntry(list, choice, bestScorePosition, longestPosition,
                                   [&game](int n) { return game.draw(n); });
    if (chosen == 0) {
        game.view().showWarningLine("Computer has no move to make!");
    } else {
        const BoardWord& entry = list[static_cast<std::size_t>(chosen - 1)];
        game.setWordTried(entry.word);
        game.showPath(entry.path, PathShow::Lit);
        game.showPath(entry.path, PathShow::Taken);
        game.view().refresh();
        // A stopped wait skips the removal, the score and the statistics and returns false, but
        // the closing steps below still run.
        if (view.waitForKey()) {
            const std::string word = game.wordTried();
            game.removeWordTiles(entry.path);
            const int score = LetterSum(word);
            game.addComputerScore(score);
            game.addWordsMadeRow(word, score, true, kPlain);
            game.refillEmptyColumns();
            game.recordWordStats(word, 8);
            moved = true;
        }
    }
    game.clearSelection();
    game.showWordPrompt(Game::WordPrompt::YourMove);
    game.setComputerMoving(false);
    view.turnEnds();
    game.view().refresh();
    return moved;
}

void CountdownClock::setStartValue(int seconds)
{
    startValue_ = seconds;
    count_ = seconds;
}

CountdownClock::Tick CountdownClock::tick()
{
    if (!running_)
        return Tick::Idle;
    if (showTimeOnly_)
        return Tick::TimeOfDay;
    // Tested before the count moves: from 1, one tick gives 0 and Counted, and only the next gives
    // Expired.
    if (count_ <= 0)
        return Tick::Expired;
    count_ += increment_;
    return Tick::Counted;
}

std::string CountdownClock::countText() const
{
    // 5999 is the last count shown, as 99:59; the limit also keeps the text to five characters.
    if (count_ < 0 || count_ > 99 * 60 + 59)
        return "--:--";
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", count_ / 60, count_ % 60);
    return text;
}

} // namespace lexitrail
