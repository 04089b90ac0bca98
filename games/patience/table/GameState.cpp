/*
 * Writes a game state to a stream in words; a value outside the enumeration comes out as a
 * question mark.
 */
#include "games/patience/table/GameState.h"

#include <ostream>

namespace patience {

std::ostream& operator<<(std::ostream& out, GameState s)
{
    switch (s) {
    case GameState::PlayOn: return out << "play on";
    case GameState::Stuck: return out << "stuck";
    case GameState::StuckOneLeft: return out << "stuck with one card left";
    case GameState::Complete: return out << "complete";
    }
    return out << "?";
}

} // namespace patience
