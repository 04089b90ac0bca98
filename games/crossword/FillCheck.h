// Whether a grid can be filled from a word list, looked at cheaply before a
// fill starts: each open slot keeps the words that fit its pattern, then,
// pass after pass, only those whose letters every crossing slot can still
// put there. A slot left with no word names the layout as unfillable; a grid
// where none is left empty proves nothing. Full slots keep their own letters.
#pragma once

#include "games/crossword/PuzzleGrid.h"
#include "games/crossword/WordTables.h"

#include <optional>
#include <string>
#include <vector>

namespace crossword {

// The message naming the first slot no word fits, or nullopt.
std::optional<std::string> unfillableReason(const PuzzleGrid& grid, const WordTables& words,
                                            const std::vector<SlotStart>& slots);

} // namespace crossword
