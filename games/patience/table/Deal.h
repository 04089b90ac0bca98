// Dealing, shared by the patiences: the deal order a game is laid out from,
// the copy kept so the same deal can be laid out again, and the draws a
// program makes from its one random generator to make a deal. Std-only.
#pragma once

#include "platform/random.h"

#include <array>
#include <cstddef>
#include <span>

namespace patience {

// The cards of a deal by position, numbered from 1 as the patiences number
// them (index 0 is unused), and the copy taken when the deal was made, which
// restart() puts back: Reset Positions and a restarted game lay that out.
template <std::size_t Positions>
class Deal {
public:
    using Order = std::array<int, Positions + 1>;

    const Order& order() const { return order_; }
    const Order& saved() const { return saved_; }
    int at(int position) const { return order_.at(static_cast<std::size_t>(position)); }

    // A new deal: `order` and its kept copy.
    void start(const Order& order)
    {
        order_ = order;
        saved_ = order;
    }
    // The kept copy again.
    void restart() { order_ = saved_; }

private:
    Order order_{};
    Order saved_{};
};

// Whether `cards` are the 52 cards 1..52, each once.
bool isPack(std::span<const int> cards);

// A whole number 1..n with equal chances: the whole part of n x u, plus 1,
// u the generator's next value.
int drawOneTo(platform::Random& random, int n);

// Shuffles positions first..last of `order` (1-based) by `exchanges`
// exchanges of two positions, each drawn with equal chances (they may be
// the same position).
void exchangeShuffle(std::span<int> order, int first, int last, int exchanges, platform::Random& random);

// The pack 1..52 in order, shuffled by `exchanges` exchanges: a deck to deal
// from, first card first.
std::array<int, 52> shuffledPack(int exchanges, platform::Random& random);

} // namespace patience
