/*
 * Pops the newest record and reverses it on the piles, returning it even when no card moved.
 */
#include "games/patience/table/MoveJournal.h"

namespace patience {

std::optional<Move> MoveJournal::undo(Piles& piles)
{
    if (moves_.empty())
        return std::nullopt;
    const Move m = moves_.back();
    moves_.pop_back();
    if (m.card != 0 && piles.top(m.to) == m.card)
        piles.moveTop(m.to, m.from);
    return m;
}

} // namespace patience
