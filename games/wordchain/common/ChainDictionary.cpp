/*
 * Turns a plain word list into numbered words and answers letter questions about them with bit
 * sets. The reader filters lines into words numbered from 1, and the index then builds one set of
 * word numbers for each pair of position and letter. A mask query intersects those sets, so its
 * cost grows with the mask's letters and the sets' width, and no word text is compared. The
 * numbers tie words, scores and bits together, so an index fits just the dictionary it was built
 * from.
 */
#include "games/wordchain/common/ChainDictionary.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wordchain {

Dictionary readDictionaryBytes(std::string_view bytes, int length, bool scored)
{
    Dictionary d;
    d.length = length;
    // Room for the words the bytes can hold, up to a long list's worth.
    d.words.reserve(std::min<std::size_t>(4096, bytes.size() / static_cast<std::size_t>(std::max(length, 1) + 1) + 2));
    // Most lines of a level list have another length, so each is looked at
    // in place and only a kept one is copied.
    platform::forEachRawLine(bytes, [&](std::string_view line) {
        if (static_cast<int>(line.size()) != length)
            return;
        // Folding covers ASCII letters alone; a byte such as a digit, hyphen or accented letter
        // gives a code outside 0..25 and drops the line.
        std::string upper(line);
        for (char& ch : upper) {
            if (ch >= 'a' && ch <= 'z')
                ch = static_cast<char>(ch - 'a' + 'A');
            int code = static_cast<unsigned char>(ch) - 65;
            if (code < 0 || code > 25)
                return;
            // This runs before the capacity test below, so a fitting word that is left out for
            // lack of room still adds its letters to the tally.
            if (scored)
                ++d.tally[static_cast<std::size_t>(code)];
        }
        if (d.count >= Dictionary::kCapacity) {
            d.truncated = true;
            return;
        }
        d.words.push_back(std::move(upper));
        ++d.count;
    });
    if (scored) {
        // One extra entry keeps score[i] beside words[i], with entry 0 unused. A repeated letter
        // adds its tally each time: for the single word ABA the tallies are A 2 and B 1, so the
        // score is 2 + 1 + 2 = 5.
        d.score.assign(static_cast<std::size_t>(d.count) + 1, 0);
        for (std::int32_t i = 1; i <= d.count; ++i)
            for (char ch : d.words[static_cast<std::size_t>(i)])
                d.score[static_cast<std::size_t>(i)] += d.tally[static_cast<std::size_t>(ch - 'A')];
    }
    return d;
}

Dictionary readDictionary(const std::string& path, int length, bool scored)
{
    std::optional<std::string> bytes = platform::readBytes(path);
    if (!bytes) {
        Dictionary d;
        d.length = length;
        d.error = "The word list " + path + " could not be read.";
        return d;
    }
    return readDictionaryBytes(*bytes, length, scored);
}

std::string readerText(const std::string& path, std::int32_t count)
{
    return "Dictionary=" + captionText(path, count);
}

std::string loadMessage(const std::string& path, std::int32_t count)
{
    return "Dictionary read=" + captionText(path, count);
}

std::string captionText(const std::string& path, std::int32_t count)
{
    return path + "," + platform::numberText(count) + " words";
}

std::int32_t Picker::pick(std::int32_t n)
{
    if (reseed_)
        random_.seedFromClock();
    // A draw of 0.5 with n = 5 gives floor(2.5) + 1 = 3. With n = 0 this gives 1, which the clamp
    // below turns into 0 and zeroGivesOne into 1 again.
    double r = std::floor(random_.next() * n) + 1;
    std::int32_t v = static_cast<std::int32_t>(r);
    if (v > n)
        v = n;
    if (zeroGivesOne_ && v == 0)
        v = 1;
    return v;
}

void WordBits::fill(std::int32_t count)
{
    // Bit 0 stays clear because words start at 1, so popcount gives a number of words. The count
    // must not exceed the one the set was sized for.
    std::fill(bits_.begin(), bits_.end(), 0);
    for (std::int32_t i = 1; i <= count; ++i)
        set(i);
}

void WordBits::andWith(const WordBits& o)
{
    // The loop is bounded by this set's size alone, so both sets must be made for the same word
    // count; the same holds for orWith and andNot.
    for (std::size_t i = 0; i < bits_.size(); ++i)
        bits_[i] &= o.bits_[i];
}

void WordBits::orWith(const WordBits& o)
{
    for (std::size_t i = 0; i < bits_.size(); ++i)
        bits_[i] |= o.bits_[i];
}

void WordBits::andNot(const WordBits& o)
{
    for (std::size_t i = 0; i < bits_.size(); ++i)
        bits_[i] &= ~o.bits_[i];
}

std::int32_t WordBits::popcount() const
{
    std::int32_t n = 0;
    for (std::uint64_t b : bits_)
        n += __builtin_popcountll(b);
    return n;
}

// The index keeps a reference to the dictionary, which must outlive it and stay unchanged.
WordIndex::WordIndex(const Dictionary& dict) : dict_(dict), all_(dict.count)
{
    width_ = all_.bits_.size();
    // With 100 words of length 5 a set takes 100 / 64 + 1 = 2 integers, and the block 5 * 26 * 2 =
    // 260.
    at_.assign(static_cast<std::size_t>(dict.length) * 26 * width_, 0);
    all_.fill(dict.count);
    for (std::int32_t i = 1; i <= dict.count; ++i) {
        const std::string& w = dict.words[static_cast<std::size_t>(i)];
        // Word 70 lands in integer 1 of its set, at bit 6.
        const std::size_t word = static_cast<std::size_t>(i) >> 6;
        const std::uint64_t bit = std::uint64_t(1) << (i & 63);
        // The letter offset relies on words being A..Z and exactly dict.length long, as the reader
        // leaves them. C at position 1 is set 1 * 26 + 2 = 28.
        for (int p = 0; p < dict.length; ++p)
            at_[static_cast<std::size_t>(p * 26 + (w[static_cast<std::size_t>(p)] - 'A')) * width_ + word] |= bit;
    }
}

WordBits WordIndex::matching(std::string_view mask, int offset) const
{
    // Starting from all words and narrowing letter by letter means a mask of only '?' matches the
    // whole dictionary.
    WordBits result = all_;
    // A mask that sticks out of the word matches nothing: three characters at offset 3 need length
    // 6.
    if (offset < 0 || offset + static_cast<int>(mask.size()) > dict_.length)
        return WordBits(dict_.count);
    for (std::size_t k = 0; k < mask.size(); ++k) {
        char ch = mask[k];
        if (ch == '?')
            continue;
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
        if (ch < 'A' || ch > 'Z')
            return WordBits(dict_.count);
        const std::uint64_t* set =
            at_.data() + static_cast<std::size_t>((offset + static_cast<int>(k)) * 26 + (ch - 'A')) * width_;
        for (std::size_t w = 0; w < width_; ++w)
            result.bits_[w] &= set[w];
    }
    return result;
}

WordBits WordIndex::copiesOf(std::string_view text) const
{
    // A '?' would act as a wildcard in matching and return words with other texts, so such a text
    // counts as no word.
    if (static_cast<int>(text.size()) != dict_.length || text.find('?') != std::string_view::npos)
        return WordBits(dict_.count);
    return matching(text, 0);
}

bool WordIndex::isWord(std::string_view text) const
{
    return copiesOf(text).popcount() > 0;
}

bool lessNoCase(const std::string& a, const std::string& b)
{
    return platform::compareNoCase(a, b) < 0;
}

} // namespace wordchain
