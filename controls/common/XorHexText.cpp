#include "controls/common/XorHexText.h"

#include <array>
#include <stdexcept>

namespace {

void requireKey(std::string_view key)
{
    if (key.empty())
        throw std::invalid_argument("XorHexText: empty key");
}

// Value of a hex digit in either case, -1 for any other byte. A table, so
// that a pair costs two look-ups rather than a chain of range tests.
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

int hexDigit(char c) { return kHexValue[static_cast<unsigned char>(c)]; }

} // namespace

std::string XorHexEncodeText(std::string_view text, std::string_view key, char highPad)
{
    std::string out;
    XorHexAppendText(out, text, key, highPad);
    return out;
}

void XorHexAppendText(std::string& out, std::string_view text, std::string_view key, char highPad)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (text.empty())
        return;
    requireKey(key);
    const std::size_t at = out.size();
    out.resize(at + text.size() * 2);
    char* o = out.data() + at;
    const std::size_t keySize = key.size();
    for (std::size_t j = 0, k = 0; j < text.size(); ++j) {
        const unsigned x = static_cast<unsigned char>(text[j]) ^ static_cast<unsigned char>(key[k]);
        if (++k == keySize)
            k = 0;
        *o++ = x < 16 ? highPad : kDigits[x >> 4];
        *o++ = kDigits[x & 15];
    }
}

std::string XorHexDecodeText(std::string_view scrambled, std::string_view key)
{
    if (scrambled.empty())
        return {};
    requireKey(key);
    const std::size_t n = (scrambled.size() + 1) / 2;
    std::string out(n, '\0');
    const char* s = scrambled.data();
    const std::size_t size = scrambled.size();
    const std::size_t keySize = key.size();
    for (std::size_t i = 0, k = 0; i < n; ++i) {
        // A pair with its blanks trimmed; its leading hex digits count and
        // anything else ends the number. A final lone character stands alone.
        const char a = s[2 * i];
        const int second = 2 * i + 1 < size ? hexDigit(s[2 * i + 1]) : -1;
        unsigned value = 0;
        if (a == ' ') {
            value = second < 0 ? 0u : static_cast<unsigned>(second);
        } else if (const int first = hexDigit(a); first >= 0) {
            value = second < 0 ? static_cast<unsigned>(first) : static_cast<unsigned>(first * 16 + second);
        }
        out[i] = static_cast<char>((value ^ static_cast<unsigned char>(key[k])) & 0xFF);
        if (++k == keySize)
            k = 0;
    }
    return out;
}
