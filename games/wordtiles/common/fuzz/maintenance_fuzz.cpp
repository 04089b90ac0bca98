// Fuzz entry point of the letter-tile games' maintained dictionary (the level
// list "L<n>Ascii.txt", packed or plain): the bytes are read as a level loads
// them; in a table of maintained words (A to Z only) a word is added and one
// removed as the maintenance window changes the table, the changed table,
// packed as maintenance saves it, reads back word for word (what the
// window's verify step checks), and the word search finds every word the
// sort put in.
#include "games/wordtiles/common/Maintenance.h"

#include "controls/common/ScrambleKeys.h"
#include "games/wordlists/PackedDictionary.h"
#include "games/wordlists/WordTable.h"
#include "imaging/picture/fuzz/fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kKey = ScrambleKeys::kDefaultMarkerKey;

// A table of no words is saved as a header of one empty word, which the
// verify step refuses.
void checkSaved(const std::vector<std::string>& words)
{
    if (words.empty())
        return;
    const std::string bytes = wordlists::packedBytes(words, kKey, "01-01-2030 00:00:00");
    std::string error;
    const auto back = wordlists::decodePackedLines(wordlists::splitRawLines(bytes), kKey, &error);
    FUZZ_CHECK(back && *back == words);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const wordlists::WordListRead read =
        wordlists::readWordListBytes(std::string_view(reinterpret_cast<const char*>(data), size), kKey);
    if (!read.ok())
        return 0;
    const std::vector<std::string>& words = read.words;
    // The promises below are a maintained table's (words of A to Z only):
    // the sort goes through a string list that reads a TAB as the end of an
    // item's text, so other words may come back changed.
    const bool maintained = std::all_of(words.begin(), words.end(),
                                        [](const std::string& w) { return wordtiles::wordRefusal(w).empty(); });
    if (!maintained)
        return 0;

    // Adding: a word the table does not hold, as the window's box gives it.
    const std::string typed = words.empty() ? std::string("word") : words[size % words.size()] + "s";
    const std::string word = wordtiles::maintenanceWord(typed);
    const wordlists::WordTable table(words);
    if (wordtiles::wordRefusal(word).empty() && table.LookUpWord(word) == -1
        && table.count() < wordtiles::kMaintainedWordsMax) {
        const std::vector<std::string> added = wordtiles::maintainedWords(words, &word, nullptr);
        FUZZ_CHECK(added.size() == words.size() + 1);
        FUZZ_CHECK(std::count(added.begin(), added.end(), word) == std::count(words.begin(), words.end(), word) + 1);
        const wordlists::WordTable after(added);
        for (const std::string& w : added)
            FUZZ_CHECK(after.LookUpWord(w) != -1);
        checkSaved(added);
    }

    // Removing: a word the table holds goes with every copy of it.
    if (!words.empty()) {
        const std::string& gone = words[(size / 2) % words.size()];
        if (table.LookUpWord(gone) != -1) {
            const std::vector<std::string> removed = wordtiles::maintainedWords(words, nullptr, &gone);
            FUZZ_CHECK(std::find(removed.begin(), removed.end(), gone) == removed.end());
            FUZZ_CHECK(removed.size() + static_cast<std::size_t>(std::count(words.begin(), words.end(), gone))
                       == words.size());
            checkSaved(removed);
        }
    }
    return 0;
}
