// Fuzz entry point of the word-chain dictionary: the bytes are read as the
// five- and six-letter makers read a word list, the dictionary is indexed as
// their searches index it, and every mask count of the index agrees with the
// words themselves.
#include "games/wordchain/common/ChainDictionary.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/random.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void checkDictionary(std::string_view bytes, int length, bool scored)
{
    const wordchain::Dictionary dict = wordchain::readDictionaryBytes(bytes, length, scored);
    FUZZ_CHECK(dict.error.empty());
    FUZZ_CHECK(dict.count >= 0 && dict.count <= wordchain::Dictionary::kCapacity);
    FUZZ_CHECK(dict.words.size() == static_cast<std::size_t>(dict.count) + 1 && dict.words[0].empty());
    std::array<std::int32_t, 26> letters{};
    for (std::int32_t i = 1; i <= dict.count; ++i) {
        const std::string& w = dict.words[static_cast<std::size_t>(i)];
        FUZZ_CHECK(w.size() == static_cast<std::size_t>(length));
        for (char c : w) {
            FUZZ_CHECK(c >= 'A' && c <= 'Z');
            ++letters[static_cast<std::size_t>(c - 'A')];
        }
    }
    if (scored) {
        // Every letter of a kept word was counted, and each word's score sums its letters' counts.
        for (std::size_t k = 0; k < 26; ++k)
            FUZZ_CHECK(dict.tally[k] >= letters[k]);
        FUZZ_CHECK(dict.score.size() >= dict.words.size());
        for (std::int32_t i = 1; i <= dict.count; ++i) {
            std::int32_t sum = 0;
            for (char c : dict.words[static_cast<std::size_t>(i)])
                sum += dict.tally[static_cast<std::size_t>(c - 'A')];
            FUZZ_CHECK(dict.score[static_cast<std::size_t>(i)] == sum);
        }
    }

    const wordchain::WordIndex index(dict);
    if (dict.count == 0)
        return;
    // A mask from the first word (every other letter free) and one from the last.
    for (const std::int32_t pick : {std::int32_t{1}, dict.count}) {
        const std::string& word = dict.words[static_cast<std::size_t>(pick)];
        std::string mask = word;
        for (std::size_t k = 1; k < mask.size(); k += 2)
            mask[k] = '?';
        const wordchain::WordBits found = index.matching(mask);
        std::int32_t expected = 0, copies = 0;
        for (std::int32_t i = 1; i <= dict.count; ++i) {
            const std::string& w = dict.words[static_cast<std::size_t>(i)];
            bool fits = true;
            for (std::size_t k = 0; k < mask.size(); ++k)
                fits = fits && (mask[k] == '?' || mask[k] == w[k]);
            expected += fits ? 1 : 0;
            FUZZ_CHECK(found.test(i) == fits);
            copies += w == word ? 1 : 0;
        }
        FUZZ_CHECK(found.popcount() == expected);
        FUZZ_CHECK(index.isWord(word) && index.copiesOf(word).popcount() == copies);
    }
    platform::Random rng(5);
    wordchain::Picker picker(rng, false, false);
    const std::int32_t n = picker.pick(dict.count);
    FUZZ_CHECK(n >= 1 && n <= dict.count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The five-letter maker's reading or the six-letter one's (scored), by
    // the input's length: each run reads one.
    if (size % 2 == 0)
        checkDictionary(bytes, 5, false);
    else
        checkDictionary(bytes, 6, true);
    return 0;
}
