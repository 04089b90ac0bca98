// Which words of a word list can be spelled on the board: a word lies on the
// board when its letters, in order, lie on a chain of distinct shown tiles,
// each in the live neighbour list of the one before.
//
// FindWordOnBoard gives the longest prefix of a word for which a chain
// exists and, for a whole word, its first chain: the smallest by the place
// of its first tile in the letter positions (ascending tile number), then by
// the place of each next tile in the neighbour list of the tile before. It
// searches depth-first in that order, which meets the chains in the same
// order as extending every chain one letter at a time would.
//
// ListBoardWords tries every word of the table in table order, skipping,
// without a search, a word that shares with the last searched word one
// letter more than that word's longest matched prefix.
#pragma once

#include "games/wordlists/WordTable.h"
#include "games/wordtiles/common/Board.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wordtiles {

// The shown tiles bearing each letter A..Z (index 1..26), ascending.
using LetterPositions = std::array<std::vector<int>, 27>;
LetterPositions BuildLetterPositions(const Board& board);

// The matched length, 0 to the word's length (the word is upper-cased).
// When it is the whole length, *firstChain (if given) holds the first chain.
int FindWordOnBoard(const Board& board, const LetterPositions& positions, std::string_view word,
                    std::vector<int>* firstChain = nullptr);

// One word found on the board: its letter score and its first chain.
struct BoardWord {
    int score = 0;
    std::vector<int> path;
    std::string word;
    // "0005 091018CAT": the score in four digits, a blank, the tiles in two
    // digits each, the word.
    std::string entryText() const;
};

// Every word of the table of two letters or more that lies on the board, in
// table order. `onEntry` sees each entry as it is appended, with its
// position in the list (from 1).
std::vector<BoardWord> ListBoardWords(const Board& board, const wordlists::WordTable& table,
                                      const std::function<void(const BoardWord&, int position)>& onEntry = {});

} // namespace wordtiles
