/*
 * Turns a whole text into a double, or nullopt when any part of it does not fit. Blanks come off
 * both ends first, "&H" and "&O" forms go to radixNumber, and the rest must pass a character check
 * and a sign check before from_chars reads it. No partial result comes back: characters left over
 * refuse the text.
 */
#include "controls/lists/NumericText.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "platform/text.h"

namespace controls {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::optional<double> radixNumber(std::string_view digits, int radix)
{
    // Sixteen hex digits fill 64 bits exactly and sixteen octal digits need only 48, so value
    // cannot overflow below.
    if (digits.empty() || digits.size() > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (radix == 16 && platform::asciiUpper(c) >= 'A' && platform::asciiUpper(c) <= 'F')
            d = platform::asciiUpper(c) - 'A' + 10;
        else
            return std::nullopt;
        // Catches 8 and 9 in octal text: "&O18" is refused.
        if (d >= radix)
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
    }
    // Up to eight hex digits form a signed 32-bit value, as &HFFFFFFFF is -1.
    if (radix == 16 && digits.size() <= 8)
        return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
    // Nine or more hex digits stay unsigned, so "&H0FFFFFFFF" gives 4294967295.
    return static_cast<double>(value);
}

} // namespace

std::optional<double> numberFromEntireText(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    if (text.size() > 2 && text[0] == '&') {
        const char kind = platform::asciiUpper(text[1]);
        if (kind == 'H')
            return radixNumber(text.substr(2), 16);
        if (kind == 'O')
            return radixNumber(text.substr(2), 8);
        return std::nullopt;
    }
    // Only the forms of a decimal number: strtod alone would also take
    // "inf", "nan" and hexadecimal floats.
    for (char c : text) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    // from_chars ignores the locale (strtod would not) but takes no "+".
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
        // from_chars takes a "-" itself, so without this "+-5" would read as -5.
        if (text.empty() || text.front() == '+' || text.front() == '-')
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.2.3" stops after "1.2" and is refused by the end test; "1e999" is refused as out of
    // range.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace controls
