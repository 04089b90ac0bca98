// The computer player: placement, attack choice, break-ins, blitzes, moves,
// area claims and which set to trade. Each decision scores its candidates by
// summing two-digit priority codes; the highest sum wins and the first
// candidate in area order wins ties. It changes the state it plays on and
// acts through the game's rules (battles, claims, pauses, the log).
#pragma once

#include "games/conquer/conquer/GameState.h"
#include "games/conquer/conquer/Territories.h"

#include <array>
#include <optional>
#include <vector>

namespace conquer {

class Game;

class ComputerPlayer {
public:
    ComputerPlayer(Game& game, GameState& s, const Territories& board) : game_(game), s_(s), board_(board) {}

    struct AttackChoice {
        int bestScore = -1;
        int candidateCount = 0;
        int from = -1, to = -1;
    };
    AttackChoice chooseAttack(int player);
    // The score an attack must pass at the player's level.
    int attackLimit(int player) const;
    // Places the player's armies to add on its frontier; a player without
    // one finds the map unplayable.
    void placeArmies(int player);
    // Each area's share of the armies to place, from the placement rules'
    // priority codes; `frontier` counts own areas' enemy neighbours (-1: not
    // a candidate).
    std::vector<int> placementScores(int player, const std::vector<int>& frontier);
    // Places the armies to add in proportion to the scores, the rest on the best.
    void placeArmiesByScore(int player, const std::vector<int>& scores);
    // Breaks into a region where the player has no area.
    void breakStep(int player);
    // Follows a region's blitz chain from the player's one area in it.
    void blitzStep(int player);
    // Moves armies between two own areas toward the frontier.
    void moveArmies(int player);
    // Gathers interior armies onto the border areas, group by group.
    void buildMoveGroups(int player);
    void chooseClaim(int player);
    // The hand positions (from 1) of the set the computer trades, if any.
    std::optional<std::array<int, 3>> setChoice(int player) const;
    // After a conquest: the armies moved on top of those the dice moved in, or 0.
    int followUp(int from, int to, int owner);

private:
    void recountRegions();
    void gatherArmies(int player, std::vector<std::vector<int>>& groups);

    Game& game_;
    GameState& s_;
    const Territories& board_;
    // How many areas of each region each player holds: [player][region].
    std::array<Table<int>, kPlayers> regionPlayerAreas_{};
};

} // namespace conquer
