// Every random whole number of the game: dice, shuffles and card draws. It
// writes the rolled dice and the shuffled areas into the state; tests can
// put a fixed source in place of the generator.
#pragma once

#include "games/conquer/conquer/GameState.h"

#include "platform/random.h"

#include <functional>

namespace conquer {

class Dice {
public:
    Dice(GameState& s, platform::Random& random) : s_(s), random_(random) {}

    // Uniform 1..m; 1 when m is 1 or less.
    int draw(int m);
    // Tests: every number from `source` (given m, it returns 1..m; values
    // outside are clamped); empty: the generator.
    void setSource(std::function<int(int)> source) { source_ = std::move(source); }
    // Rolls 1..3 dice (count clamped) into diceRolled, and into dice highest first.
    void roll(int count);
    // shuffledAreas[1..] becomes first..last in a random order; a range that
    // is empty or longer than the table leaves it.
    void shuffleAreas(int first, int last);

private:
    GameState& s_;
    platform::Random& random_;
    std::function<int(int)> source_;
};

} // namespace conquer
