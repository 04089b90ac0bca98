// The word-chain makers' words without a window: the dictionary of one word
// length read from a plain word list, the random pick, and a letter index
// over the dictionary for fast mask counts.
#pragma once

#include "platform/random.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wordchain {

// The words of one length from a word list, in file order, upper case.
// words[0] is never a word; words[1..count] are. Sixlock also keeps the
// letter tally and a score per word (the sum of its letters' tallies).
struct Dictionary {
    static constexpr std::int32_t kCapacity = 250000;

    int length = 5;
    std::vector<std::string> words{std::string()};
    std::int32_t count = 0;
    std::array<std::int32_t, 26> tally{};
    std::vector<std::int32_t> score{0}; // score[i] for words[i]; empty beyond count when not scored
    bool truncated = false;             // the list held more than kCapacity fitting words
    std::string error;                  // why the file could not be read; empty when it was
};

// Reads `path` as lines of any line end: a line is kept when it has exactly
// `length` characters and each, upper-cased, is A..Z. With `scored` the tally
// counts each letter as it is examined, also in lines that fail later. A
// missing or unreadable file gives 0 words and the reason in `error`; words
// beyond the capacity are left out and `truncated` set.
Dictionary readDictionary(const std::string& path, int length, bool scored);
// The same from bytes already in memory.
Dictionary readDictionaryBytes(std::string_view bytes, int length, bool scored);

// "Dictionary=" P "," N " words", the load message and the caption text.
std::string readerText(const std::string& path, std::int32_t count);
std::string loadMessage(const std::string& path, std::int32_t count);
std::string captionText(const std::string& path, std::int32_t count);

// RandomPick: a whole number 1..n, uniform, drawn from the injected
// generator; with `reseed` the clock is mixed in first, as the window does on
// every call. n below 1 gives n, or 1 for n = 0 when `zeroGivesOne`.
class Picker {
public:
    Picker(platform::Random& random, bool reseed, bool zeroGivesOne)
        : random_(random), reseed_(reseed), zeroGivesOne_(zeroGivesOne) {}
    std::int32_t pick(std::int32_t n);

private:
    platform::Random& random_;
    bool reseed_;
    bool zeroGivesOne_;
};

// A set of word numbers 1..count as bits.
class WordBits {
public:
    explicit WordBits(std::int32_t count = 0) : bits_(static_cast<std::size_t>(count) / 64 + 1, 0) {}
    void set(std::int32_t i) { bits_[static_cast<std::size_t>(i) >> 6] |= std::uint64_t(1) << (i & 63); }
    void reset(std::int32_t i) { bits_[static_cast<std::size_t>(i) >> 6] &= ~(std::uint64_t(1) << (i & 63)); }
    bool test(std::int32_t i) const { return (bits_[static_cast<std::size_t>(i) >> 6] >> (i & 63)) & 1; }
    void fill(std::int32_t count);
    void andWith(const WordBits& o);
    void orWith(const WordBits& o);
    void andNot(const WordBits& o);
    std::int32_t popcount() const;
    template <typename F> void forEach(F f) const
    {
        for (std::size_t w = 0; w < bits_.size(); ++w)
            for (std::uint64_t b = bits_[w]; b; b &= b - 1)
                f(static_cast<std::int32_t>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(b))));
    }

private:
    friend class WordIndex;
    std::vector<std::uint64_t> bits_;
};

// Letter index of a dictionary: which words hold letter c at position p, and
// which words share their text (a used word blocks all its copies).
class WordIndex {
public:
    explicit WordIndex(const Dictionary& dict);
    const Dictionary& dictionary() const { return dict_; }
    std::int32_t count() const { return dict_.count; }
    // Words that hold the mask's letters where it has letters ('?' free),
    // the mask placed at `offset` (0-based) inside the word.
    WordBits matching(std::string_view mask, int offset = 0) const;
    // All copies of the word `text` (empty when it is no dictionary word).
    WordBits copiesOf(std::string_view text) const;
    bool isWord(std::string_view text) const;

private:
    const Dictionary& dict_;
    // The sets of every position and letter in one block, the set of
    // position p and letter c at (p * 26 + c) * width_: one allocation for
    // the whole index.
    std::size_t width_;
    std::vector<std::uint64_t> at_;
    WordBits all_;
};

// Texts the searches keep in sorted lists compare without regard to case.
bool lessNoCase(const std::string& a, const std::string& b);

} // namespace wordchain
