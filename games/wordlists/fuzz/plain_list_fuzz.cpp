// Fuzz entry point of the plain word list: the bytes are read as the games
// read a list (every line, and the lines of one length within the word
// table's room), a word is appended as the Add command appends it, and the
// list read again holds every line it held, then the word on a line of its
// own.
#include "games/wordlists/PlainWordList.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const wordlists::PlainListRead all = wordlists::plainLinesOf(bytes);
    FUZZ_CHECK(all.ok && !all.truncated);
    for (const std::string& line : all.lines)
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);

    // The lines of one length, in file order, at most as many as the limit.
    constexpr int kLimit = 3;
    const wordlists::PlainListRead six = wordlists::wordsOfLengthIn(bytes, 6, kLimit);
    std::vector<std::string> expected;
    bool more = false;
    for (const std::string& line : all.lines)
        if (line.size() == 6) {
            if (expected.size() < static_cast<std::size_t>(kLimit))
                expected.push_back(line);
            else
                more = true;
        }
    FUZZ_CHECK(six.lines == expected && six.truncated == more);
    const wordlists::PlainListRead limited = wordlists::plainLinesOf(bytes, kLimit);
    FUZZ_CHECK(limited.truncated == (all.lines.size() > static_cast<std::size_t>(kLimit)));

    const std::string word = "Planet";
    const std::string after = std::string(bytes) + platform::joinLines(wordlists::appendedWordLines(bytes, word));
    const wordlists::PlainListRead back = wordlists::plainLinesOf(after);
    FUZZ_CHECK(back.lines.size() == all.lines.size() + 1);
    for (std::size_t i = 0; i < all.lines.size(); ++i)
        FUZZ_CHECK(back.lines[i] == all.lines[i]);
    FUZZ_CHECK(back.lines.back() == platform::toUpper(word));
    return 0;
}
