/*
 * Makes and checks packs of cards numbered 1..52. All chance comes from the caller's generator, so
 * the same generator state and arguments give the same deal.
 */
#include "games/patience/table/Deal.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace patience {

bool isPack(std::span<const int> cards)
{
    if (cards.size() != 52)
        return false;
    std::array<bool, 53> seen{};
    for (int c : cards) {
        // The range is tested before the number is used as an index. With 52 numbers in range and
        // none repeated, no card can be missing.
        if (c < 1 || c > 52 || seen[static_cast<std::size_t>(c)])
            return false;
        seen[static_cast<std::size_t>(c)] = true;
    }
    return true;
}

int drawOneTo(platform::Random& random, int n)
{
    return random.below(n) + 1;
}

void exchangeShuffle(std::span<int> order, int first, int last, int exchanges, platform::Random& random)
{
    // `last` is inclusive, so a span of 53 entries allows at most 52.
    if (first < 0 || last < first || static_cast<std::size_t>(last) >= order.size())
        throw std::out_of_range("shuffle positions outside the deal order");
    const int n = last - first + 1;
    for (int k = 0; k < exchanges; ++k) {
        // For positions 1..52, n is 52 and a draw of 0..51 becomes 1..52. Swapping these two draws
        // would change the deals.
        const int a = first + random.below(n);
        const int b = first + random.below(n);
        std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
    }
}

std::array<int, 52> shuffledPack(int exchanges, platform::Random& random)
{
    std::array<int, 53> order{};
    for (int k = 1; k <= 52; ++k)
        order[static_cast<std::size_t>(k)] = k;
    exchangeShuffle(order, 1, 52, exchanges, random);
    std::array<int, 52> deck{};
    // Drops unused index 0, so order[1] becomes deck[0].
    std::copy(order.begin() + 1, order.end(), deck.begin());
    return deck;
}

} // namespace patience
