// The piles of a patience table: numbered piles of cards 1..52, bottom first,
// with the few operations every patience moves its cards by. A pile marker,
// slot or base is the program's own picture and never lies on a pile here.
// Std-only; pile numbers outside 0..count() - 1 throw std::out_of_range.
#pragma once

#include <vector>

namespace patience {

class Piles {
public:
    explicit Piles(int count = 0) : piles_(static_cast<std::size_t>(count)) {}

    int count() const { return static_cast<int>(piles_.size()); }
    const std::vector<int>& pile(int p) const { return piles_.at(static_cast<std::size_t>(p)); }
    int size(int p) const { return static_cast<int>(pile(p).size()); }
    bool empty(int p) const { return pile(p).empty(); }
    // The top card, 0 when the pile is empty.
    int top(int p) const;
    // The pile a card lies on, -1 when it lies on none.
    int pileOf(int card) const;

    // Puts a card on top of a pile.
    void place(int p, int card);
    // Takes the top card off a pile and returns it; 0 (nothing taken) when empty.
    int take(int p);
    // Takes the top card of `from` and places it on `to`; 0 when `from` is empty.
    int moveTop(int from, int to);

    // Empties every pile.
    void clear();
    // Replaces one pile's cards (bottom first).
    void set(int p, std::vector<int> cards);

    bool operator==(const Piles&) const = default;

private:
    std::vector<int>& at(int p) { return piles_.at(static_cast<std::size_t>(p)); }
    std::vector<std::vector<int>> piles_;
};

} // namespace patience
