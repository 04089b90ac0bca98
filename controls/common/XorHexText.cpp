#include "controls/common/XorHexText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

void requireKey(std::string_view key)
{
    if (key.empty())
        throw std::invalid_argument("XorHexText: empty key");
}

// Value of a hex digit in either case, -1 for any other byte.
constexpr std::array<signed char, 256> kHexValue = [] {
    std::array<signed char, 256> t{};
    for (signed char& v : t)
        v = -1;
    for (int c = 0; c < 10; ++c)
        t['0' + c] = static_cast<signed char>(c);
    for (int c = 0; c < 6; ++c) {
        t['A' + c] = static_cast<signed char>(10 + c);
        t['a' + c] = static_cast<signed char>(10 + c);
    }
    return t;
}();

// The value a pair of characters reads as: blanks trimmed, its leading hex
// digits count and anything else ends the number. A lone final character
// reads as the pair it makes with a blank.
unsigned pairValue(unsigned char a, unsigned char b)
{
    const int second = kHexValue[b];
    if (a == ' ')
        return second < 0 ? 0u : static_cast<unsigned>(second);
    const int first = kHexValue[a];
    if (first < 0)
        return 0;
    return second < 0 ? static_cast<unsigned>(first) : static_cast<unsigned>(first * 16 + second);
}

// Every pair's value, worked out once: decoding is then a look-up per pair.
const std::array<std::uint8_t, 65536>& pairValues()
{
    static const std::array<std::uint8_t, 65536> table = [] {
        std::array<std::uint8_t, 65536> t{};
        for (unsigned a = 0; a < 256; ++a)
            for (unsigned b = 0; b < 256; ++b)
                t[a << 8 | b] = static_cast<std::uint8_t>(pairValue(static_cast<unsigned char>(a), static_cast<unsigned char>(b)));
        return t;
    }();
    return table;
}

// The two characters of each value, for the two pads the formats use.
using PairTable = std::array<std::array<char, 2>, 256>;
constexpr PairTable pairsPaddedWith(char pad)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    PairTable t{};
    for (unsigned x = 0; x < 256; ++x)
        t[x] = {x < 16 ? pad : kDigits[x >> 4], kDigits[x & 15]};
    return t;
}
constexpr PairTable kBlankPadded = pairsPaddedWith(' ');
constexpr PairTable kZeroPadded = pairsPaddedWith('0');

} // namespace

std::string XorHexEncodeText(std::string_view text, std::string_view key, char highPad)
{
    std::string out;
    XorHexAppendText(out, text, key, highPad);
    return out;
}

void XorHexAppendText(std::string& out, std::string_view text, std::string_view key, char highPad)
{
    if (text.empty())
        return;
    requireKey(key);
    const std::size_t at = out.size();
    out.resize(at + text.size() * 2);
    char* o = out.data() + at;
    const PairTable* table = highPad == ' ' ? &kBlankPadded : highPad == '0' ? &kZeroPadded : nullptr;
    PairTable other;
    if (!table) {
        other = pairsPaddedWith(highPad);
        table = &other;
    }
    const std::array<char, 2>* pairs = table->data(); // plain pointers: no checked index per byte
    const char* t = text.data();
    const char* k = key.data();
    // The key is laid along the text a whole key at a time.
    for (std::size_t from = 0; from < text.size(); from += key.size()) {
        const std::size_t count = std::min(key.size(), text.size() - from);
        for (std::size_t j = 0; j < count; ++j) {
            const char* pair = pairs[static_cast<unsigned char>(t[from + j]) ^ static_cast<unsigned char>(k[j])].data();
            *o++ = pair[0];
            *o++ = pair[1];
        }
    }
}

std::string XorHexDecodeText(std::string_view scrambled, std::string_view key)
{
    if (scrambled.empty())
        return {};
    requireKey(key);
    std::string out((scrambled.size() + 1) / 2, '\0');
    XorHexDecodeTo(out.data(), scrambled, key);
    return out;
}

void XorHexDecodeTo(char* out, std::string_view scrambled, std::string_view key)
{
    if (scrambled.empty())
        return;
    requireKey(key);
    const std::uint8_t* values = pairValues().data(); // plain pointers: no checked index per pair
    const auto* s = reinterpret_cast<const unsigned char*>(scrambled.data());
    const char* k = key.data();
    const std::size_t pairs = scrambled.size() / 2;
    for (std::size_t from = 0; from < pairs; from += key.size()) {
        const std::size_t count = std::min(key.size(), pairs - from);
        for (std::size_t j = 0; j < count; ++j) {
            const std::size_t i = from + j;
            out[i] = static_cast<char>(values[s[2 * i] << 8 | s[2 * i + 1]] ^ static_cast<unsigned char>(k[j]));
        }
    }
    if (scrambled.size() % 2 != 0) // a lone final character
        out[pairs] = static_cast<char>(pairValue(s[2 * pairs], ' ') ^ static_cast<unsigned char>(key[pairs % key.size()]));
}
