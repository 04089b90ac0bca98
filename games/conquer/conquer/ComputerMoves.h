// The moves a computer player decides, as records the game applies through
// its own rules: it places, claims, attacks and shifts armies, and only the
// game writes the board, the log and the captions. Std-only.
#pragma once

#include <array>
#include <vector>

namespace conquer {

// An area claimed while the areas are selected.
struct Claim {
    int area = 0;
    bool operator==(const Claim&) const = default;
};

// Armies from the player's armies to add, placed on an own area.
struct Placement {
    int area = 0;
    int armies = 0;
    bool operator==(const Placement&) const = default;
};

// A turn's placement: the shares in area order, then whatever they leave
// goes to `best` (0: no area scored, nothing is placed). No frontier: the
// player borders nobody.
struct PlacementPlan {
    bool noFrontier = false;
    std::vector<Placement> shares;
    int best = 0;
};

// One battle.
struct Attack {
    int from = 0, to = 0;
    bool operator==(const Attack&) const = default;
};

// Armies shifted between two own areas: `from` keeps `fromKeeps`, `to`
// takes the rest of both.
struct Redeploy {
    int from = 0, to = 0;
    int fromKeeps = 0;
    bool operator==(const Redeploy&) const = default;
};

// Every spare army of `sources` (all but one each) onto the border area.
struct Gathering {
    int border = 0;
    std::vector<int> sources;
    bool operator==(const Gathering&) const = default;
};

// A break into a region held by others: all armies to add go on `outside`,
// which then attacks `inside`.
struct BreakInMove {
    int region = 0;
    int outside = 0, inside = 0;
    bool operator==(const BreakInMove&) const = default;
};

// A blitz through a region from the player's one area in it: all armies to
// add go on `start`, then each area of `path` is taken in turn. `path` ends
// early where the map's chain breaks off (`wholeChain` false); the blitzes
// stop there.
struct BlitzMove {
    int region = 0;
    int start = 0;
    std::vector<int> path;
    bool wholeChain = true;
    bool operator==(const BlitzMove&) const = default;
};

// Hand positions (from 1) of three cards to trade.
using HandPicks = std::array<int, 3>;

} // namespace conquer
