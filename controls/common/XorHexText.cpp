#include "controls/common/XorHexText.h"

#include <stdexcept>

namespace {

unsigned char keyByte(std::string_view key, std::size_t index)
{
    if (key.empty())
        throw std::invalid_argument("XorHexText: empty key");
    return static_cast<unsigned char>(key[index % key.size()]);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string XorHexEncodeText(std::string_view text, std::string_view key)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t j = 0; j < text.size(); ++j) {
        const unsigned x = static_cast<unsigned char>(text[j]) ^ keyByte(key, j);
        out += x < 16 ? ' ' : kDigits[x >> 4];
        out += kDigits[x & 15];
    }
    return out;
}

std::string XorHexDecodeText(std::string_view scrambled, std::string_view key)
{
    std::string out;
    out.reserve(scrambled.size() / 2 + 1);
    for (std::size_t p = 0, n = 0; p < scrambled.size(); p += 2, ++n) {
        std::string_view pair = scrambled.substr(p, 2);
        while (!pair.empty() && pair.front() == ' ')
            pair.remove_prefix(1);
        while (!pair.empty() && pair.back() == ' ')
            pair.remove_suffix(1);
        // The leading hex digits count; anything else ends the number.
        unsigned value = 0;
        for (char c : pair) {
            const int d = hexDigit(c);
            if (d < 0)
                break;
            value = value * 16 + static_cast<unsigned>(d);
        }
        out += static_cast<char>((value ^ keyByte(key, n)) & 0xFF);
    }
    return out;
}
