// Lexitrail's own rules on top of the shared game: red tiles made by the
// one-second tick, the column timer that pulls a column down every 64
// seconds, the computer opponent and the countdown clock's counting.
#pragma once

#include "games/wordtiles/common/Game.h"

#include <array>
#include <string>
#include <vector>

namespace lexitrail {

using wordtiles::Game;

// The length of a game against the computer, in seconds: five minutes.
constexpr int kComputerGameSeconds = 300;

// ---- red tiles and the column timer

// 3 x words + 2 x 2-letter words + 3-letter words - words of 5 or more
// + 2 x hints + 2 x red tiles cleared + seconds of play.
long long redTriggerValue(const Game& game);

// Turns one plain tile red: among the topmost shown plain tile of each
// column, one drawn. Nothing with 4 red tiles or no candidate. True when made.
bool makeRedTile(Game& game);

// The one-second tick (its hold tests are the caller's): counts a second
// and makes a red tile each time the trigger has moved by the threshold.
void redTileTick(Game& game);

enum class ColumnTick { Nothing, Moved, GameOver };
// The 64-second tick: draws one of the bonus or red tiles (shown or hidden,
// as many as there are) and pulls its column down by its bottom tile, then
// refills the column; a red bottom tile ends the game instead.
ColumnTick columnTick(Game& game);

// ---- the computer opponent

struct ComputerChoice {
    bool highest = false;
    bool longest = false;
    bool any = false;
};

// What the window shows of the computer's turn.
class ComputerTurnView {
public:
    virtual ~ComputerTurnView() = default;
    // The search starts: hourglass, clock suspended, board disabled.
    virtual void turnStarts() {}
    // The chosen word is on the board; waits for a key or mouse press.
    // False when the wait was stopped (the window is closing).
    virtual bool waitForKey() { return true; }
    // The turn is over: everything enabled, clock resumed.
    virtual void turnEnds() {}
};

// The entry the computer plays, 1-based, by the choice flags: at random
// with "any", else the first longest word, overruled by the first highest
// score when that flag is set. 0 for an empty list.
int chooseEntry(const std::vector<wordtiles::BoardWord>& list, const ComputerChoice& choice, int bestScorePosition,
                int longestPosition, const wordtiles::Draw& draw);

// The computer's whole turn. Returns false when it had no move.
bool computerMove(Game& game, const ComputerChoice& choice, ComputerTurnView& view);

// ---- the countdown clock's counting (its drawing is the window's)

class CountdownClock {
public:
    enum class Tick { Idle, TimeOfDay, Counted, Expired };

    int startValue() const { return startValue_; }
    // Sets the count as well.
    void setStartValue(int seconds);
    // Stores the start value alone (saved settings read back).
    void storeStartValue(int seconds) { startValue_ = seconds; }
    // Seconds added on each counted tick (-1 counts down).
    int increment() const { return increment_; }
    void setIncrement(int step) { increment_ = step; }
    // The time of day in place of the count.
    bool showTimeOnly() const { return showTimeOnly_; }
    void setShowTimeOnly(bool on) { showTimeOnly_ = on; }

    int count() const { return count_; }
    bool running() const { return running_; }
    void startCountdown() { running_ = true; }
    void resumeCountDown() { running_ = true; }
    void suspendCountDown() { running_ = false; }

    // One second: nothing while suspended; the time of day in that mode;
    // else Expired while the count is at 0 or below (again on every tick
    // until suspended), otherwise the count moves by the increment.
    Tick tick();

    // "mm:ss" of the count; counts outside 00:00..99:59 show "--:--".
    std::string countText() const;

private:
    int startValue_ = 0;
    int increment_ = -1;
    bool showTimeOnly_ = true;
    int count_ = 0;
    bool running_ = false;
};

} // namespace lexitrail
