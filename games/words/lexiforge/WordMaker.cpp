/*
 * Turns a word list and nine tile letters into the words that can be laid on the tiles. Lists
 * arrive as a ListRead, from a plain file or a packed dictionary, and its error has to be looked
 * at before its lines are used. MakeWords builds one WordMaker for the tiles and uses the prefix
 * length MatchWord reports both to accept a line and to skip later ones bound to fail. summaryText
 * words the result, and printLines reuses it for the page.
 */
#include "games/words/lexiforge/WordMaker.h"

#include "games/wordlists/PackedDictionary.h"
#include "games/wordlists/WordTable.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>

namespace lexiforge {

// Letters are stored as given while MatchWord folds words to capitals, so tiles must hold
// capitals. A repeated letter gathers several bits: E on tiles 2 and 5 gives 4 + 32 = 36.
WordMaker::WordMaker(const TileLetters& tiles)
{
    for (int k = 1; k <= kTileCount; ++k) {
        const char c = tiles[static_cast<std::size_t>(k)];
        if (c != ' ' && c != '\0')
            tilesOf_[static_cast<unsigned char>(c)] |= static_cast<std::uint16_t>(1u << k);
    }
}

// On failure, formed is the length of the longest prefix that fits and throughCentre stays false.
// MakeWords relies on that length for its skip.
WordMaker::Match WordMaker::MatchWord(std::string_view word) const
{
    // The frontier is the set of tile masks spelling the prefix so far: as any
    // tile may follow any other, paths with equal masks extend alike.
    Match match;
    if (word.empty())
        return match;
    std::vector<std::uint16_t> frontier, next;
    char first = word[0];
    if (first >= 'a' && first <= 'z')
        first = static_cast<char>(first - 'a' + 'A');
    const auto firstTiles = tilesOf_[static_cast<unsigned char>(first)];
    for (int k = 1; k <= kTileCount; ++k)
        if (firstTiles & (1u << k))
            frontier.push_back(static_cast<std::uint16_t>(1u << k));
    if (frontier.empty())
        return match;
    match.formed = 1;
    for (std::size_t p = 1; p < word.size(); ++p) {
        char c = word[p];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        const std::uint16_t candidates = tilesOf_[static_cast<unsigned char>(c)];
        next.clear();
        for (std::uint16_t mask : frontier) {
            // Tiles already used on this path are masked out, which is what keeps a tile from
            // serving twice.
            std::uint16_t free = candidates & static_cast<std::uint16_t>(~mask);
            while (free) {
                // Isolates the lowest set bit: with tiles 2 and 5 free (36), it yields 4, tile 2,
                // and leaves 32 for the next turn.
                const std::uint16_t bit = free & static_cast<std::uint16_t>(-free);
                free = static_cast<std::uint16_t>(free & ~bit);
                const auto extended = static_cast<std::uint16_t>(mask | bit);
                // Different orders can reach the same tiles, so equal masks are merged. With nine
                // tiles this holds the frontier to at most 126 masks.
                if (std::find(next.begin(), next.end(), extended) == next.end())
                    next.push_back(extended);
            }
        }
        if (next.empty())
            return match;
        frontier.swap(next);
        match.formed = static_cast<int>(p) + 1;
    }
    // One path through tile 5 is enough, so the masks that miss it do not rule the word out.
    for (std::uint16_t mask : frontier)
        if (mask & (1u << kCentreTile))
            match.throughCentre = true;
    return match;
}

WordsMade MakeWords(const std::vector<std::string>& lines, const TileLetters& tiles, double minLength)
{
    const WordMaker maker(tiles);
    WordsMade made;
    // A view into an element of lines, which stays valid because lines is not changed during the
    // loop.
    std::string_view prev;
    int prevResult = -1;
    for (const auto& w : lines) {
        // Comes before the prefix test, so a short line leaves prev and prevResult as they were.
        if (w.size() < 2)
            continue;
        // A line beginning with the prefix at which the previous one failed fails too.
        if (prevResult >= 0 && static_cast<std::size_t>(prevResult) < prev.size() &&
            w.size() >= static_cast<std::size_t>(prevResult) + 1 &&
            std::string_view(w).substr(0, static_cast<std::size_t>(prevResult) + 1) ==
                prev.substr(0, static_cast<std::size_t>(prevResult) + 1))
            continue;
        const auto match = maker.MatchWord(w);
        prev = w;
        prevResult = match.formed;
        if (match.formed == static_cast<int>(w.size()) && match.throughCentre &&
            static_cast<double>(w.size()) >= minLength)
            made.words.push_back(platform::toUpper(w));
    }
    std::sort(made.words.begin(), made.words.end());
    for (const auto& word : made.words) {
        // Strictly greater keeps the first of equal length in sorted order, while the nine-letter
        // test below overwrites and so keeps the last.
        if (word.size() > made.longest.size())
            made.longest = word;
        if (word.size() == 9)
            made.nineLetter = word;
    }
    return made;
}

// No space follows the first equals sign because numberText brings its own leading one: 5 gives
// "Total Words = 5".
std::string summaryText(const WordsMade& made)
{
    return "Total Words =" + platform::numberText(static_cast<double>(made.words.size())) + "\r\n" +
           "Max Length Word = " + made.longest + "\r\n" +
           (made.nineLetter.empty() ? std::string("9-Letter Word = none") : "9-Letter Word = " + made.nineLetter);
}

TileLetters RandomLetters()
{
    std::array<char, 27> pool{};
    for (int i = 1; i <= 26; ++i)
        pool[static_cast<std::size_t>(i)] = static_cast<char>('A' + i - 1);
    auto& rng = platform::rng();
    // Swaps only reorder the pool, so its 26 letters stay distinct whatever is drawn; a equal to b
    // changes nothing.
    for (int n = 0; n < 100; ++n) {
        rng.seedFromClock();
        const int a = rng.below(26) + 1;
        rng.seedFromClock();
        const int b = rng.below(26) + 1;
        std::swap(pool[static_cast<std::size_t>(a)], pool[static_cast<std::size_t>(b)]);
    }
    TileLetters tiles{};
    tiles[0] = ' ';
    for (int k = 1; k <= kTileCount; ++k)
        tiles[static_cast<std::size_t>(k)] = pool[static_cast<std::size_t>(k)];
    return tiles;
}

ListRead ReadWordList(const std::filesystem::path& path)
{
    ListRead read;
    const auto bytes = platform::readBytes(path);
    if (!bytes) {
        read.error = "cannot be read";
        return read;
    }
    return wordListOf(*bytes);
}

// Exactly 250000 lines pass. Beyond that the lines are dropped, so an error never comes with a
// partial list.
ListRead wordListOf(std::string_view bytes)
{
    ListRead read;
    read.lines = wordlists::splitRawLines(bytes);
    if (read.lines.size() > static_cast<std::size_t>(wordlists::WordTable::kMaxWords)) {
        read.lines.clear();
        read.error = "more than 250000 lines";
    }
    return read;
}

ListRead LoadPackedDictionary(const std::filesystem::path& path, std::string_view key)
{
    ListRead read;
    const auto bytes = platform::readBytes(path);
    if (!bytes) {
        read.error = "cannot be read";
        return read;
    }
    std::string error;
    auto words = wordlists::decodePackedLines(wordlists::splitRawLines(*bytes), key, &error);
    if (!words) {
        read.error = error;
        return read;
    }
    read.lines = std::move(*words);
    return read;
}

// Builds a blank line, three tile rows, a blank, the words from index 5, a blank and the summary.
// The words are printed as given, without being matched against the tiles.
std::vector<std::string> printLines(const TileLetters& tiles, const std::vector<std::string>& words)
{
    const std::string indent(6, ' ');
    std::vector<std::string> lines = {""};
    for (int row = 0; row < 3; ++row) {
        std::string line = indent;
        for (int col = 0; col < 3; ++col) {
            if (col)
                line += ' ';
            line += tiles[static_cast<std::size_t>(row * 3 + col + 1)];
        }
        lines.push_back(line);
    }
    lines.emplace_back();
    WordsMade made;
    made.words = words;
    for (std::size_t k = 0; k < words.size(); ++k) {
        // The format pads to three digits but does not cut: 1 prints as 001 and 1000 as 1000.
        lines.push_back(indent + platform::formatNumber(static_cast<double>(k + 1), "000") + " " + words[k]);
        if (words[k].size() > made.longest.size())
            made.longest = words[k];
        if (words[k].size() == 9)
            made.nineLetter = words[k];
    }
    lines.emplace_back();
    for (const auto& line : platform::split(summaryText(made), "\r\n"))
        lines.push_back(indent + line);
    return lines;
}

} // namespace lexiforge
