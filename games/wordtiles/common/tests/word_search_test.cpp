/*
 * Checks ListBoardWords and FindWordOnBoard on small hand-made boards and, for the full listing,
 * against a slow reference search. bruteForce derives the expected list from the same board and
 * table, and expectSame compares it entry by entry, so order counts as well as content. Tiles are
 * numbered 1 to 64, while the letter strings passed to setBoard are indexed from 0.
 */
#include "games/wordtiles/common/WordSearch.h"
#include "games/wordtiles/common/tests/engine_support.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace wordtiles;
using testwt::setBoard;

// The search as the rules state it: every chain extended by one letter at a
// time, in insertion order; the first chain of the final list is kept.
std::vector<BoardWord> bruteForce(const Board& board, const wordlists::WordTable& table)
{
    std::vector<BoardWord> out;
    for (const auto& w : table.words()) {
        if (w.size() < 2)
            continue;
        std::vector<std::vector<int>> chains;
        for (int t = 1; t <= 64; ++t)
            if (board.tile(t).shown && board.tile(t).letter == w[0])
                chains.push_back({t});
        // Each round walks the chains front to back, so they stay ordered by first tile, then by
        // neighbour entry, and front() is the chain the real search must report. Only the first
        // tile's shown flag is tested; live() has to leave hidden tiles out.
        for (std::size_t k = 1; k < w.size() && !chains.empty(); ++k) {
            std::vector<std::vector<int>> next;
            for (const auto& c : chains)
                for (int b : board.live(c.back()).entries)
                    if (board.tile(b).letter == w[k] && std::find(c.begin(), c.end(), b) == c.end()) {
                        next.push_back(c);
                        next.back().push_back(b);
                    }
            chains = std::move(next);
        }
        if (!chains.empty())
            out.push_back({LetterSum(w), chains.front(), w});
    }
    return out;
}

void expectSame(const std::vector<BoardWord>& a, const std::vector<BoardWord>& b)
{
    // A size mismatch leaves this helper before b[i] can run past the end, but the calling test
    // goes on.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].word, b[i].word);
        EXPECT_EQ(a[i].path, b[i].path) << a[i].word;
        EXPECT_EQ(a[i].score, b[i].score);
    }
}

TEST(WordSearch, MatchesTheOneLetterAtATimeSearchOnRandomBoards)
{
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> letter(0, 4);
    std::vector<std::string> words;
    for (int i = 0; i < 3000; ++i) {
        std::string w;
        for (int k = 2 + i % 5; k > 0; --k)
            w += static_cast<char>('A' + letter(gen));
        words.push_back(w);
    }
    // Duplicates are certain: 600 of the 3000 words have two letters, with only 25 such pairs
    // possible. unique drops adjacent equals only, hence the sort first.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    const wordlists::WordTable table(words);
    for (const auto arrangement : {Arrangement::Square, Arrangement::Staggered}) {
        for (int round = 0; round < 4; ++round) {
            Game game(Rules::Lexitrail());
            std::string letters;
            // The last round puts a space at positions 0, 7, ... 63, ten tiles in all.
            for (int t = 0; t < 64; ++t)
                letters += (round == 3 && t % 7 == 0) ? ' ' : static_cast<char>('A' + letter(gen));
            setBoard(game, arrangement, letters);
            const auto listed = ListBoardWords(game.board(), table);
            EXPECT_FALSE(listed.empty());
            expectSame(listed, bruteForce(game.board(), table));
        }
    }
}

TEST(WordSearch, PrefixPruningSkipsOnlyWordsThatCannotBeThere)
{
    // C A on tiles 1 and 2, R below, no T anywhere near.
    Game game(Rules::Lexitrail());
    setBoard(game, Arrangement::Square, std::string("CAR") + std::string(61, 'E'));
    // CAT fails at its third letter, which also rules out CATS and CATSEYE, but CAVE shares only
    // CA and must be judged separately.
    const wordlists::WordTable table({"CAR", "CAT", "CATS", "CATSEYE", "CAVE", "EE"});
    const auto listed = ListBoardWords(game.board(), table);
    std::vector<std::string> found;
    for (const auto& e : listed)
        found.push_back(e.word);
    EXPECT_EQ(found, (std::vector<std::string>{"CAR", "EE"}));
    expectSame(listed, bruteForce(game.board(), table));
    EXPECT_EQ(listed[0].entryText(), "0005 010203CAR");
    const auto positions = BuildLetterPositions(game.board());
    // The result is the length of the longest prefix that can be traced: CATS stops after CA.
    // Lower case matches too.
    EXPECT_EQ(FindWordOnBoard(game.board(), positions, "CATS"), 2);
    EXPECT_EQ(FindWordOnBoard(game.board(), positions, "ZOO"), 0);
    EXPECT_EQ(FindWordOnBoard(game.board(), positions, "car"), 3);
}

TEST(WordSearch, ChainsUseEachTileOnceAndSkipHiddenTiles)
{
    Game game(Rules::Lexitrail());
    // Column 2 holds A B A below (tiles 9..11); tile 1 hidden with an A.
    std::string letters(64, 'Z');
    letters[0] = 'A';
    letters[8] = 'A';
    letters[9] = 'B';
    letters[10] = 'A';
    setBoard(game, Arrangement::Square, letters);
    testwt::editBoard(game, [&](Board& b) {
        b.tile(1).shown = false;
        b.refreshNeighbourLists();
    });
    const auto positions = BuildLetterPositions(game.board());
    EXPECT_EQ(positions[1], (std::vector<int>{9, 11}));
    std::vector<int> chain;
    EXPECT_EQ(FindWordOnBoard(game.board(), positions, "ABA", &chain), 3);
    EXPECT_EQ(chain, (std::vector<int>{9, 10, 11}));
    // The fourth letter would need the only B, tile 10, a second time. AA stops at 1 because tiles
    // 9 and 11 do not touch and tile 1 is hidden.
    EXPECT_EQ(FindWordOnBoard(game.board(), positions, "ABAB"), 3);
    EXPECT_EQ(FindWordOnBoard(game.board(), positions, "AA"), 1);
    // With the chain's smallest first tile, then the earliest neighbours.
    setBoard(game, Arrangement::Square, std::string("AB") + std::string(6, 'Z') + "BA" + std::string(54, 'Z'));
    const auto p2 = BuildLetterPositions(game.board());
    EXPECT_EQ(FindWordOnBoard(game.board(), p2, "AB", &chain), 2);
    // Tile 1 also touches the B on tile 9, and the A on tile 10 could start a chain.
    EXPECT_EQ(chain, (std::vector<int>{1, 2}));
    EXPECT_EQ(ListBoardWords(game.board(), wordlists::WordTable({"A", "AB"})).size(), 1u);
}

} // namespace
