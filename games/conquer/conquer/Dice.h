// Every random whole number of the game: dice, shuffles and card draws. It
// keeps the last throw and the last shuffle itself; tests can put a fixed
// source in place of the generator.
#pragma once

#include "games/conquer/conquer/GameState.h"

#include "platform/random.h"

#include <array>
#include <functional>

namespace conquer {

class Dice {
public:
    explicit Dice(platform::Random& random) : random_(random) {}

    // Uniform 1..m; 1 when m is 1 or less.
    int draw(int m);
    // Tests: every number from `source` (given m, it returns 1..m; values
    // outside are clamped); empty: the generator.
    void setSource(std::function<int(int)> source) { source_ = std::move(source); }
    // Rolls 1..3 dice (count clamped): highest(1..count) are the dice highest
    // first; thrown(i) is die i as it fell, -1 once sorted out of a throw of
    // two or more (a single die stays as thrown).
    void roll(int count);
    int highest(int i) const { return highest_[slot(i)]; }
    int thrown(int i) const { return thrown_[slot(i)]; }
    // shuffled(1..) becomes first..last in a random order; a range that is
    // empty or longer than the table leaves it.
    void shuffleAreas(int first, int last);
    int shuffled(int i) const { return i >= 0 && i < kTable ? shuffled_[static_cast<std::size_t>(i)] : 0; }

private:
    static std::size_t slot(int i) { return static_cast<std::size_t>(i >= 0 && i <= 3 ? i : 0); }

    platform::Random& random_;
    std::function<int(int)> source_;
    std::array<int, 4> highest_{}, thrown_{}; // 1..3 used
    Table<int> shuffled_{};
};

} // namespace conquer
