// One uniform generator per program with the original runtime's sequence:
// x = (x * 0x43FD43FD + 0xC39EC3) mod 2^24, value x / 2^24, starting from
// 0x50000 in every run. Reseeding mixes the seed into the state and never
// restarts the sequence; reseeding from the clock again within one clock tick
// leaves it going along the sequence. Tests seed it explicitly with setState()
// and hold the clock still with HeldClock.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class Random {
public:
    static constexpr std::uint32_t kStartState = 0x50000;

    explicit Random(std::uint32_t state = kStartState) : state_(state & 0xFFFFFF) {}

    // Rnd(): the next value in [0, 1).
    double next();
    // Rnd(0): the last value again.
    double last() const;
    // Rnd(negative n): restarts the sequence from a state derived from n, so
    // the same n always gives the same following values.
    double restart(double n);
    // Randomize n: mixes n into the state.
    void seed(double n);
    // Randomize: mixes the seconds since midnight into the state. A clock
    // value this generator has just mixed in changes nothing, so draws made
    // between two clock ticks follow the sequence instead of cycling through
    // the 256 states the low byte leaves; the first seed after the clock moves
    // mixes as Randomize does.
    void seedFromClock();

    // Int(next() * count): a whole number from 0 to count - 1.
    int below(int count);
    // lo + Int(next() * (hi - lo + 1)).
    int between(int lo, int hi);

    std::uint32_t state() const { return state_; }
    void setState(std::uint32_t state)
    {
        state_ = state & 0xFFFFFF;
        lastClock_.reset();
    }

private:
    std::uint32_t state_;
    std::optional<float> lastClock_;
};

// Holds the clock that seedFromClock reads at `seconds` after midnight while
// it lives (tests: every draw then falls within one clock tick).
class HeldClock {
public:
    explicit HeldClock(float seconds);
    ~HeldClock();
    HeldClock(const HeldClock&) = delete;
    HeldClock& operator=(const HeldClock&) = delete;
    void set(float seconds);
};

// The program's one generator.
Random& rng();

} // namespace platform
