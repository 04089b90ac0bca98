/*
 * Spells words along chains of neighbouring tiles by depth-first search. ListBoardWords indexes
 * the tiles by letter once, passes over words that the last search already rules out, and hands
 * the others to FindWordOnBoard, which runs a Search from the tiles bearing the first letter. The
 * positions must come from the board as it stands during the search.
 */
#include "games/wordtiles/common/WordSearch.h"

#include "games/wordtiles/common/Letters.h"

#include <cstdio>

namespace wordtiles {

LetterPositions BuildLetterPositions(const Board& board)
{
    LetterPositions positions;
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = board.tile(t);
        if (tile.shown && tile.letter >= 'A' && tile.letter <= 'Z')
            positions[static_cast<std::size_t>(tile.letter - 'A' + 1)].push_back(t);
    }
    return positions;
}

namespace {

// On entry to extend, onChain marks exactly the tiles in chain, and the chain's length is the
// number of letters matched. The word is a view, so its string must outlive the search.
struct Search {
    const Board& board;
    std::string_view word;
    std::array<int, kTileCount + 1> onChain{};
    std::vector<int> chain;
    int best = 0;
    bool found = false;

    // Extends the chain ending at `tile` (which matched letter chain.size()-1).
    void extend(int tile)
    {
        const int matched = static_cast<int>(chain.size());
        if (matched > best)
            best = matched;
        // Tested before the next letter is read, which would lie past the word's end.
        if (matched == static_cast<int>(word.size())) {
            found = true;
            return;
        }
        const char next = word[static_cast<std::size_t>(matched)];
        for (const int b : board.live(tile).entries) {
            if (onChain[static_cast<std::size_t>(b)] || board.tile(b).letter != next)
                continue;
            onChain[static_cast<std::size_t>(b)] = 1;
            chain.push_back(b);
            extend(b);
            // Returning before the pop keeps the whole chain for the caller.
            if (found)
                return;
            chain.pop_back();
            onChain[static_cast<std::size_t>(b)] = 0;
        }
    }
};

std::string upper(std::string_view word)
{
    std::string w(word);
    for (char& ch : w)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return w;
}

} // namespace

int FindWordOnBoard(const Board& board, const LetterPositions& positions, std::string_view word,
                    std::vector<int>* firstChain)
{
    const std::string w = upper(word);
    if (w.empty() || w[0] < 'A' || w[0] > 'Z')
        return 0;
    const auto& starts = positions[static_cast<std::size_t>(w[0] - 'A' + 1)];
    if (starts.empty())
        return 0;
    // best starts at 1 because a tile with the first letter exists.
    Search search{board, w, {}, {}, 1, false};
    for (const int a : starts) {
        search.chain.assign(1, a);
        search.onChain[static_cast<std::size_t>(a)] = 1;
        search.extend(a);
        if (search.found) {
            if (firstChain)
                *firstChain = search.chain;
            return static_cast<int>(w.size());
        }
        search.onChain[static_cast<std::size_t>(a)] = 0;
    }
    return search.best;
}

std::string BoardWord::entryText() const
{
    char head[16];
    // The remainders hold the columns to their width: a score of 12345 shows as 2345, and tile 7
    // is padded to 07.
    std::snprintf(head, sizeof head, "%04d ", score % 10000);
    std::string text = head;
    for (const int t : path) {
        char pair[8];
        std::snprintf(pair, sizeof pair, "%02d", t % 100);
        text += pair;
    }
    return text + word;
}

std::vector<BoardWord> ListBoardWords(const Board& board, const wordlists::WordTable& table,
                                      const std::function<void(const BoardWord&, int)>& onEntry)
{
    const LetterPositions positions = BuildLetterPositions(board);
    std::vector<BoardWord> found;
    std::string_view previous;
    bool havePrevious = false;
    int matched = -1;
    std::vector<int> chain;
    for (const std::string& w : table.words()) {
        if (w.size() < 2)
            continue;
        if (havePrevious) {
            // If CATS matched only CA, shared is 3: CATTLE also begins with CAT and is skipped,
            // while CAB is searched. After a full match shared exceeds the previous word's length,
            // so nothing is skipped.
            const std::size_t shared = static_cast<std::size_t>(matched) + 1;
            if (shared <= w.size() && shared <= previous.size() && w.compare(0, shared, previous, 0, shared) == 0)
                continue;
        }
        matched = FindWordOnBoard(board, positions, w, &chain);
        previous = w;
        havePrevious = true;
        if (matched == static_cast<int>(w.size())) {
            found.push_back(BoardWord{LetterSum(w), chain, w});
            // The reference holds only until a later push_back moves the list, so a callback that
            // keeps the entry must copy it.
            if (onEntry)
                onEntry(found.back(), static_cast<int>(found.size()));
        }
    }
    return found;
}

} // namespace wordtiles
