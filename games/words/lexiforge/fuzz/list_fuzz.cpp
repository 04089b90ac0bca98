// Fuzz entry point of Lexiforge's word list: the bytes are read as the Load
// command reads a plain list, words are made on one of two tile sets as the Search
// command makes them, and what it lists is exactly the lines that lie on
// distinct tiles through the centre (its skip of lines sharing a failed
// prefix loses none), sorted, in upper case; the printout holds them all.
#include "games/words/lexiforge/WordMaker.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void checkTiles(const std::vector<std::string>& lines, const lexiforge::TileLetters& tiles, double minLength)
{
    const lexiforge::WordsMade made = lexiforge::MakeWords(lines, tiles, minLength);
    const lexiforge::WordMaker maker(tiles);
    std::vector<std::string> expected;
    for (const std::string& line : lines) {
        if (line.size() < 2 || static_cast<double>(line.size()) < minLength)
            continue;
        const auto match = maker.MatchWord(line);
        if (match.formed == static_cast<int>(line.size()) && match.throughCentre)
            expected.push_back(platform::toUpper(line));
    }
    std::sort(expected.begin(), expected.end());
    FUZZ_CHECK(made.words == expected);
    for (const std::string& w : made.words) {
        FUZZ_CHECK(w.size() <= made.longest.size());
        FUZZ_CHECK(w.size() != 9 || !made.nineLetter.empty());
    }
    FUZZ_CHECK(made.words.empty() || std::find(made.words.begin(), made.words.end(), made.longest) != made.words.end());
    const std::vector<std::string> printed = lexiforge::printLines(tiles, made.words);
    for (const std::string& w : made.words) {
        bool shown = false;
        for (const std::string& p : printed)
            shown = shown || p.find(w) != std::string::npos;
        FUZZ_CHECK(shown);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const lexiforge::ListRead read = lexiforge::wordListOf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.error.empty()) {
        FUZZ_CHECK(read.lines.empty());
        return 0;
    }
    // Nine letters, or repeated letters and a blank tile, by the input's length.
    if (size % 2 == 0)
        checkTiles(read.lines, {' ', 'S', 'T', 'A', 'R', 'E', 'L', 'I', 'N', 'G'}, 3);
    else
        checkTiles(read.lines, {' ', 'A', 'A', 'B', ' ', 'E', 'D', 'E', 'R', 'S'}, 2);
    return 0;
}
