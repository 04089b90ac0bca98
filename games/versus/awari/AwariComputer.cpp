/*
 * Picks a pot by sowing each candidate on a copy of the board and scoring the result, then plays
 * and logs the turn. PlayComputerTurn asks ChooseComputerPot again for each extra move, and that
 * rates the trial boards with ThreatEstimate.
 */
#include "games/versus/awari/AwariComputer.h"

#include <algorithm>

namespace awari {

// Works from the counts as they stand, without sowing: pot 2 with 3 beads ends at 5, and if 5 is
// empty and 7 holds 4, the gain is 4. Going past place 13 adds 1 in total, however many laps are
// made.
int ThreatEstimate(const AwariBoard& board)
{
    const auto& p = board.beads();
    int threat = 0;
    for (int j = 0; j <= 5; ++j) {
        if (p[j] == 0)
            continue;
        int t = j + p[j];
        int wrap = 0;
        while (t > 13) {
            t -= 14;
            wrap = 1;
        }
        int gain = wrap;
        if (p[t] == 0 && t != kHumanBank && t != kComputerBank)
            gain = p[opposite(t)] + wrap;
        threat = std::max(threat, gain);
    }
    return threat;
}

int ChooseComputerPot(const AwariBoard& board)
{
    int best = 0;
    int chosen = -1;
    for (int c = 7; c <= 12; ++c) {
        if (board.beads()[c] == 0)
            continue;
        AwariBoard trial = board;
        trial.SowPot(c, kComputerBank);
        const int score = trial.beads()[kComputerBank] - trial.beads()[kHumanBank] - ThreatEstimate(trial);
        // The -1 test admits the first candidate even with a negative score, which the initial
        // best of 0 would shut out.
        if (chosen == -1 || score >= best) {
            best = score;
            chosen = c;
        }
    }
    return chosen;
}

bool PlayComputerTurn(AwariBoard& board, TurnMode mode, const TurnHooks& hooks)
{
    const int kind = mode == TurnMode::Normal ? kKindComputer : mode == TurnMode::Forced ? kKindHuman : kKindPlain;
    const std::string prefix = mode == TurnMode::Hint ? "HINT: " : "";
    const std::string suffix = mode == TurnMode::Forced ? " - computer played" : "";
    // False when the turn is to end here.
    auto log = [&](const std::string& line) {
        if (hooks.log)
            hooks.log(kind, line);
        return !(hooks.stopped && hooks.stopped());
    };
    for (;;) {
        const int chosen = ChooseComputerPot(board);
        // Reached on an extra move when the bead that fell into the bank was the row's last.
        if (chosen < 0)
            return true;
        if (!log(prefix + board.MoveLine(chosen) + suffix))
            return false;
        const SowReport report = board.SowPot(chosen, kComputerBank);
        // The move is already sown, so a stop here leaves it on the board and skips hintMoved.
        if (report.captureLine && !log(prefix + *report.captureLine))
            return false;
        if (mode == TurnMode::Hint && hooks.hintMoved)
            hooks.hintMoved(chosen);
        if (board.lastPot() != kComputerBank)
            return true;
        if (!log(prefix + kExtraMoveLine))
            return false;
    }
}

} // namespace awari
