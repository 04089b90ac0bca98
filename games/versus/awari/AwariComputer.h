// The computer's play in awari: a one-move look-ahead that subtracts an
// estimate of the human's best reply. It always plays pots 7..12 into bank 13;
// the forced move and the hint run it on a board whose sides the caller has
// swapped, so that it plays the human's side. No state is kept between calls.
#pragma once

#include "games/versus/awari/AwariBoard.h"

#include <functional>
#include <string>

namespace awari {

// Normal: the computer's own turn (lines of kind 2). Forced: the computer
// plays the human's turn (kind 1, " - computer played" after the move line).
// Hint: a suggestion (kind -1, every line preceded by "HINT: ").
enum class TurnMode { Normal, Forced, Hint };

// Log kinds as the move log takes them.
inline constexpr int kKindHuman = 1;
inline constexpr int kKindComputer = 2;
inline constexpr int kKindPlain = -1;

struct TurnHooks {
    // Every report line, in order; may wait (the pause) before returning.
    std::function<void(int kind, const std::string& line)> log;
    // Hint mode only: after each suggested move, with the pot played (7..12).
    std::function<void(int pot)> hintMoved;
    // Asked after each line: true ends the turn there (the window closed
    // during a pause), before the move whose line it was is sown.
    std::function<bool()> stopped;
};

// The largest gain the human could make with one reply on `board`.
int ThreatEstimate(const AwariBoard& board);

// The pot 7..12 the computer would play, or -1 when its row is empty. Ties go
// to the higher-numbered pot.
int ChooseComputerPot(const AwariBoard& board);

// Plays the whole turn: chooses and sows, and goes on while the last bead
// falls into bank 13. The caller calls it only while both sides are live and
// tests bothSidesLive() itself afterwards. False when hooks.stopped ended it.
bool PlayComputerTurn(AwariBoard& board, TurnMode mode, const TurnHooks& hooks);

} // namespace awari
