// Where a dropped card lands: the pile under the dropped card's top-left
// corner. Piles are searched in the order given; the cards of a pile that
// holds any are tested bottom to top, the first hit noted, and a later
// pile's hit replaces an earlier one; an empty pile is tested by its slot,
// and a hit there ends the search. The corner must lie strictly inside a
// card, so the dropped cards themselves (which share its Left) are never
// hit. Twips; std-only.
#pragma once

#include <span>
#include <vector>

namespace patience {

struct CardSpot {
    int picture = 0;
    int left = 0;
    int top = 0;
};

struct PileArea {
    int pile = 0;
    std::vector<CardSpot> cards; // bottom first; empty for an empty pile
    CardSpot slot;               // tested when the pile is empty
};

struct DropHit {
    int pile = 0;    // 0: nothing hit
    int picture = 0; // the card or slot hit
};

DropHit findDropTarget(std::span<const PileArea> piles, int x, int y, int cardWidth, int cardHeight);

} // namespace patience
