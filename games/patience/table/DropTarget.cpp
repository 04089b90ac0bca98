/*
 * Finds the pile under a dropped card's corner by testing card-sized rectangles, carrying the
 * latest hit forward through the piles.
 */
#include "games/patience/table/DropTarget.h"

namespace patience {

namespace {

bool inside(const CardSpot& c, int x, int y, int w, int h)
{
    // A card at left 100, 50 wide, is hit for x from 101 to 149.
    return c.left < x && x < c.left + w && c.top < y && y < c.top + h;
}

} // namespace

DropHit findDropTarget(std::span<const PileArea> piles, int x, int y, int cardWidth, int cardHeight)
{
    DropHit hit;
    for (const PileArea& a : piles) {
        if (a.cards.empty()) {
            if (inside(a.slot, x, y, cardWidth, cardHeight))
                return {a.pile, a.slot.picture};
            continue;
        }
        for (const CardSpot& c : a.cards)
            if (inside(c, x, y, cardWidth, cardHeight)) {
                hit = {a.pile, c.picture};
                break;
            }
    }
    return hit;
}

} // namespace patience
