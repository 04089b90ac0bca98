// Fuzz entry point of the word list reader with the packed dictionary: the
// bytes are parsed as the programs read a level list, the table is walked and
// searched, and a list the writer can pack is packed into the bytes the
// writer puts in the file, verified by the program's own read-back and loaded
// again whole.
#include "games/wordlists/PackedDictionary.h"
#include "games/wordlists/WordTable.h"

#include "controls/common/ScrambleKeys.h"
#include "platform/files.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kKey = ScrambleKeys::kDefaultMarkerKey;

void need(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// Whether the writer's prefix code of every line is a byte that stands on a
// line of its own (the format keeps words of up to a hundred-odd letters).
bool packable(const std::vector<std::string>& words)
{
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& previous = words[i - 1];
        std::size_t kept = 0;
        while (kept < previous.size() && kept < words[i].size() && words[i][kept] == previous[kept])
            ++kept;
        const long code = wordlists::kPackBase - static_cast<long>(previous.size()) + static_cast<long>(kept);
        if (code < 0 || code == '\n' || code == '\r')
            return false;
    }
    return true;
}

void checkTable(const std::vector<std::string>& words)
{
    const wordlists::WordTable table(words);
    need(table.count() == static_cast<int>(words.size()));
    const bool sorted = std::is_sorted(words.begin(), words.end());
    for (int k = 1; k <= table.count(); ++k) {
        const std::string& word = table.slot(k);
        need(word == words[static_cast<std::size_t>(k - 1)]);
        const int found = table.LookUpWord(word);
        // An unsorted table may miss a word, never give a wrong one.
        need(found == -1 || (found >= 1 && found <= table.count() && table.slot(found) == word));
        need(!sorted || found != -1);
        const int after = table.LookUpWord(word + '\x7f');
        need(after == -1 || table.slot(after) == word + '\x7f');
    }
    need(table.LookUpWord("\xff\xff\xff\xff not a word") == -1 ||
         std::find(words.begin(), words.end(), "\xff\xff\xff\xff not a word") != words.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes go through the same parse the file's reader hands them to.
    const auto read = wordlists::readWordListBytes(std::string_view(reinterpret_cast<const char*>(data), size), kKey);
    if (!read.ok()) {
        need(read.words.empty());
        return 0;
    }
    need(read.words.size() <= static_cast<std::size_t>(wordlists::WordTable::kMaxWords));
    checkTable(read.words);
    if (read.words.empty() || !packable(read.words))
        return 0;

    // The bytes the writer puts in the file, checked by its read-back.
    const std::string packed = wordlists::packedBytes(read.words, kKey, wordlists::stampNow());
    std::size_t handed = 0;
    const auto verified = wordlists::verifyPackedBytes(packed, read.words, kKey,
                                                       [&](const std::string&) { ++handed; });
    need(verified.kind == wordlists::VerifyResult::Kind::Matched && handed == read.words.size());
    const auto back = wordlists::readWordListBytes(packed, kKey);
    need(back.ok() && back.packed && back.words == read.words);
    return 0;
}
