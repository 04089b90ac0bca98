/*
 * Keeps each pile as a vector whose back is the top card, so placing and taking work at the end.
 * Cards count from 1, which leaves 0 free to mean no card.
 */
#include "games/patience/table/Piles.h"

#include <algorithm>

namespace patience {

int Piles::top(int p) const
{
    const std::vector<int>& cards = pile(p);
    return cards.empty() ? 0 : cards.back();
}

int Piles::pileOf(int card) const
{
    // Searches pile by pile; a card found twice would be reported on the lowest-numbered one.
    for (std::size_t p = 0; p < piles_.size(); ++p)
        if (std::find(piles_[p].begin(), piles_[p].end(), card) != piles_[p].end())
            return static_cast<int>(p);
    return -1;
}

void Piles::place(int p, int card)
{
    at(p).push_back(card);
}

int Piles::take(int p)
{
    std::vector<int>& cards = at(p);
    if (cards.empty())
        return 0;
    const int card = cards.back();
    cards.pop_back();
    return card;
}

int Piles::moveTop(int from, int to)
{
    at(to); // a bad destination throws before anything moves
    const int card = take(from);
    // With `from` equal to `to`, the card simply returns to its place.
    if (card != 0)
        place(to, card);
    return card;
}

void Piles::clear()
{
    for (std::vector<int>& cards : piles_)
        cards.clear();
}

void Piles::set(int p, std::vector<int> cards)
{
    at(p) = std::move(cards);
}

} // namespace patience
