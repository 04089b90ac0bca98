// The computer player: placement, attack choice, break-ins, blitzes, moves,
// area claims and which set to trade. Each decision scores its candidates by
// summing two-digit priority codes; the highest sum wins and the first
// candidate in area order wins ties. It only reads the game: each decision
// is a move record (ComputerMoves.h) that the game applies through its
// rules. Decisions that follow battles come one at a time from a scan, so
// each sees the board the last battle left.
#pragma once

#include "games/conquer/conquer/ComputerMoves.h"
#include "games/conquer/conquer/GameState.h"
#include "games/conquer/conquer/Territories.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace conquer {

class ComputerPlayer {
public:
    ComputerPlayer(const GameState& s, const Territories& board) : s_(s), board_(board) {}

    struct AttackChoice {
        int bestScore = -1;
        int candidateCount = 0;
        int from = -1, to = -1;
    };
    AttackChoice chooseAttack(int player) const;
    // The score an attack must pass at the player's level.
    int attackLimit(int player) const;
    // Where the player's armies to add go, on its frontier.
    PlacementPlan placement(int player) const;
    // The free area the player claims, if any.
    std::optional<Claim> claim(int player) const;

    // Break-ins into regions where the player has no area, region by
    // region; what the player holds is counted once, as the scan begins.
    class BreakIns {
    public:
        std::optional<BreakInMove> next();

    private:
        friend class ComputerPlayer;
        BreakIns(const ComputerPlayer& computer, int player);
        const ComputerPlayer& computer_;
        int player_;
        Table<int> held_;
        int region_ = 1;
        // The best pair so far; it carries over from region to region.
        int best_ = 0, outside_ = -1, inside_ = -1;
    };
    BreakIns breakIns(int player) const { return BreakIns(*this, player); }

    // Blitzes along the map's chains, from each region where the player has
    // one area; the holdings are counted once, as the scan begins.
    class Blitzes {
    public:
        std::optional<BlitzMove> next();

    private:
        friend class ComputerPlayer;
        Blitzes(const ComputerPlayer& computer, int player);
        const ComputerPlayer& computer_;
        int player_;
        Table<int> held_;
        int region_ = 1;
    };
    Blitzes blitzes(int player) const { return Blitzes(*this, player); }

    // While a break-in or a blitz attacks `to` from `from`: another battle.
    std::optional<Attack> pressAttack(int player, int from, int to) const;
    // Once `to` is taken from `from`: the armies go forward, two stay behind.
    std::optional<Redeploy> advance(int from, int to) const;
    // One move between two own areas toward the frontier.
    std::optional<Redeploy> fortify(int player) const;

    // Interior armies gathered onto the border areas, group by group.
    class Gatherings {
    public:
        std::optional<Gathering> next();

    private:
        friend class ComputerPlayer;
        Gatherings(const ComputerPlayer& computer, int player);
        const ComputerPlayer& computer_;
        int player_;
        // Each group: the enemy area, the border area, then the areas behind it.
        std::vector<std::vector<int>> groups_;
        std::vector<bool> done_;
        std::size_t round_ = 0;
    };
    Gatherings gatherings(int player) const { return Gatherings(*this, player); }

    // The hand positions (from 1) of the set the computer trades, if any.
    std::optional<HandPicks> setChoice(int player) const;
    // After a conquest: the armies moved on top of those the dice moved in.
    std::optional<Redeploy> followUp(int from, int to, int owner) const;

private:
    // How many areas of each region the player holds.
    Table<int> regionsHeld(int player) const;
    // Each area's share of the armies to place, from the placement rules'
    // priority codes; `frontier` counts own areas' enemy neighbours (-1: not
    // a candidate).
    std::vector<int> placementScores(int player, const std::vector<int>& frontier) const;
    bool contributes(int player, int area) const;

    const GameState& s_;
    const Territories& board_;
};

} // namespace conquer
