/*
 * Converts text between UTF-8, UTF-16 and Windows-1252, reads and writes numbers, applies Format
 * and Like patterns, and splits comma-separated records. Most character work goes through
 * decodeAt, which reports a malformed byte instead of failing, so each caller chooses whether to
 * keep, replace or refuse it. Fractions are handled as strings of 15 significant decimal digits:
 * toDecimal makes them, roundDecimal rounds them, and formatNumber lays them into a pattern.
 * Number conversion does not depend on the process's C locale; only userNumberSeparators asks a
 * locale, and it keeps the answer per thread. ItemReader hands out views, so its source text has
 * to outlive them.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <locale.h>
#include <system_error>
#include <limits>
#include <utility>

namespace platform {

namespace {

// ---- UTF-8 -----------------------------------------------------------------

// Decodes one code point at `i`; returns kBad (and length 1) for a malformed byte.
constexpr char32_t kBad = 0xFFFFFFFF;

// The lead byte gives the number of continuation bytes and the top bits, and each continuation
// byte adds six more. For C3 A9: C3 & 1F = 3, then 3 << 6 | 29 = E9 (hex). `i` must be inside `s`.
// `len` becomes more than 1 only on success, so a caller that adds it after a failure moves on by
// one byte.
char32_t decodeAt(std::string_view s, std::size_t i, std::size_t& len)
{
    auto b0 = static_cast<unsigned char>(s[i]);
    len = 1;
    if (b0 < 0x80)
        return b0;
    int extra = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
    else return kBad;
    // i + extra is the index of the last byte needed; a character cut off by the end of the text
    // counts as malformed.
    if (i + static_cast<std::size_t>(extra) >= s.size())
        return kBad;
    for (int k = 1; k <= extra; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return kBad;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and out-of-range values are malformed.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // kMin is indexed by the number of continuation bytes. C0 80 decodes to 0, below the 0x80 that
    // two bytes must reach, so it is refused.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kBad;
    len = static_cast<std::size_t>(extra) + 1;
    return cp;
}

} // namespace

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return;
    }
    // Surrogates and values past 0x10FFFF have no UTF-8 form and are written as U+FFFD, so what is
    // appended is always well formed.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        cp = 0xFFFD;
    // Made whole first and added at once: one size check, not one a byte.
    char bytes[4];
    std::size_t n;
    if (cp < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
        n = 2;
    } else if (cp < 0x10000) {
        // U+20AC shows the split: 20AC >> 12 = 2 gives E2, the middle six bits give 82 and the
        // last six give AC.
        bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
        bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        n = 3;
    } else {
        bytes[0] = static_cast<char>(0xF0 | (cp >> 18));
        bytes[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        n = 4;
    }
    // The last byte carries the low six bits in all three longer forms, so it is written once
    // here.
    bytes[n - 1] = static_cast<char>(0x80 | (cp & 0x3F));
    out.append(bytes, n);
}

namespace {

// Code points of a text; a malformed byte stands for itself (0x80..0xFF) so
// nothing is lost in comparisons.
std::u32string codePoints(std::string_view s)
{
    std::u32string out;
    // No character takes fewer than one byte, so the byte count is an upper bound on the code
    // points.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = 1;
        char32_t cp = decodeAt(s, i, len);
        // A stray byte E9 and a proper U+00E9 both come out as 0xE9, and so compare equal.
        out += cp == kBad ? static_cast<char32_t>(static_cast<unsigned char>(s[i])) : cp;
        i += len;
    }
    return out;
}

// ---- Windows-1252 letters ---------------------------------------------------

constexpr char32_t upperOf(char32_t c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    // Lower and upper case are 32 apart in this range too. F7 is the division sign and no letter,
    // and DF lies outside the range, so both stay as they are.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
    // The one letter below 0x100 whose capital lies above it; adding or taking 32 would give a
    // different character.
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return c;
    }
}

char32_t lowerOf(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    // D7, the multiplication sign, sits among the capitals and is left alone, as F7 is in upperOf.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return c;
    }
}

template <typename Map>
std::string mapCase(std::string_view text, Map map)
{
    std::string out;
    // This is the exact size: the letters upperOf and lowerOf change keep their UTF-8 length, and
    // malformed bytes are copied one for one.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        char32_t cp = decodeAt(text, i, len);
        if (cp == kBad)
            out += text[i]; // malformed bytes pass through untouched
        else
            appendUtf8(out, map(cp));
        i += len;
    }
    return out;
}

// 0x80..0x9F of Windows-1252. The five undefined bytes map to the C1 control
// with the same number so raw bytes survive a round trip.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// kHigh turned round: (code point, byte), by code point.
constexpr auto kHighByCodePoint = [] {
    std::array<std::pair<char32_t, unsigned char>, kHigh.size()> t{};
    for (std::size_t k = 0; k < kHigh.size(); ++k)
        t[k] = {kHigh[k], static_cast<unsigned char>(0x80 + k)};
    // Pairs compare by their first member, so this orders the table by code point, which the
    // binary search in cp1252Byte depends on.
    std::sort(t.begin(), t.end());
    return t;
}();

// The Windows-1252 byte of a code point at or above U+0080; '?' for one the
// code page lacks and for kBad.
char cp1252Byte(char32_t cp)
{
    // From A0 to FF the code page and Unicode share their numbers, so no table is needed.
    if (cp >= 0xA0 && cp <= 0xFF)
        return static_cast<char>(cp);
    // U+20AC is found with byte 0x80. kBad is larger than every entry, so the search runs to the
    // end and gives '?'.
    const auto* at = std::lower_bound(kHighByCodePoint.begin(), kHighByCodePoint.end(), cp,
                                      [](const auto& entry, char32_t c) { return entry.first < c; });
    return at != kHighByCodePoint.end() && at->first == cp ? static_cast<char>(at->second) : '?';
}

// The length of the run of ASCII bytes at the start of `s`, eight bytes at a
// time while it lasts.
std::size_t asciiRun(std::string_view s)
{
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t block;
        // Copied rather than read through a cast pointer, since the text may start at any address.
        // The mask then tests the top bit of all eight bytes at once, whatever the byte order.
        std::memcpy(&block, s.data() + i, 8);
        if (block & 0x8080808080808080u)
            break;
    }
    // Finds the exact place inside the block that stopped the loop, and also handles a tail of
    // fewer than eight bytes.
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

// ---- Decimal digits ---------------------------------------------------------

// Digits and text of a double through <charconv>, which never looks at the C
// library's locale: a program's LC_NUMERIC cannot turn a "." into a ",".

// `v` (finite, not negative) as "d.dddddddddddddde±xx": 15 significant digits.
std::string scientific15(double v)
{
    char buf[64];
    // Fourteen digits after the point and one before it make 15: 2.675 becomes
    // "2.67500000000000e+00". to_chars writes no terminating zero, so the end comes from r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    return std::string(buf, r.ptr);
}

// The exponent of a scientific15 text.
int exponentOf(const std::string& s, std::size_t e)
{
    int exp10 = 0;
    const char* from = s.data() + e + 1;
    // from_chars accepts a minus but no plus, and to_chars writes "e+00", so the plus has to be
    // skipped.
    if (*from == '+')
        ++from;
    std::from_chars(from, s.data() + s.size(), exp10);
    return exp10;
}

// A number text made of an optional "-", digits, an optional "." and an
// optional exponent; 0 when it is beyond the double range.
double readPlain(const std::string& s)
{
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : 0;
}

// A finite number as decimal digits: value = sign × int.frac, where `intPart`
// has no leading zeros (empty for 0) and `frac` no trailing zeros.
struct Decimal {
    bool negative = false;
    std::string intPart;
    std::string frac;
};

// Whole numbers are exact; others carry 15 significant digits, as the runtime
// does, so 2.675 counts as 2.675 and not as its binary neighbour.
Decimal toDecimal(double v)
{
    Decimal d;
    // Minus zero is not counted as negative, or it would later be printed with a sign.
    d.negative = std::signbit(v) && v != 0;
    v = std::fabs(v);
    if (v == std::trunc(v)) {
        // The largest double has 309 digits before the point, so 400 bytes hold any whole value.
        char buf[400];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
        d.intPart.assign(buf, r.ptr);
    } else {
        std::string s = scientific15(v);
        std::size_t e = s.find('e');
        int exp10 = exponentOf(s, e);
        // Drops the point, which always stands at index 1: "1.23450000000000e+02" gives
        // "123450000000000".
        std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
        if (exp10 >= 0) {
            // An exponent of 2 means three digits before the point, so 123.45 splits into "123"
            // and "450000000000".
            auto n = static_cast<std::size_t>(exp10) + 1;
            // A number with a fraction can have 16 whole digits, such as 1234567890123456.5.
            // Fifteen digits are then one short, and substr(n) would throw without the added zero.
            if (digits.size() < n)
                digits.append(n - digits.size(), '0');
            d.intPart = digits.substr(0, n);
            d.frac = digits.substr(n);
        } else {
            // 0.00123 has exponent -3, so two zeros go in front of "123" and the fraction reads
            // "00123" before trailing zeros go.
            d.frac = std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
        }
    }
    // Zero is kept as an empty string, which isZero and the padding in formatNumber rely on.
    std::size_t nz = d.intPart.find_first_not_of('0');
    d.intPart = nz == std::string::npos ? std::string() : d.intPart.substr(nz);
    while (!d.frac.empty() && d.frac.back() == '0')
        d.frac.pop_back();
    return d;
}

// Rounds to `places` fraction digits, halves away from zero.
void roundDecimal(Decimal& d, int places)
{
    // A negative number of places counts as 0, so rounding to tens or hundreds does not happen
    // here.
    auto n = static_cast<std::size_t>(std::max(places, 0));
    if (d.frac.size() <= n)
        return;
    // Only the first dropped digit decides, because the digits are decimal already: '5' always
    // rounds up in size, for negative numbers too.
    bool up = d.frac[n] >= '5';
    d.frac.resize(n);
    if (up) {
        // Both parts are joined so that a carry can cross the point. 9.96 to one place: "9" and
        // "9" join as "99", turn to "00", gain a leading '1' as "100", and split again into "10"
        // and "0".
        std::string all = d.intPart + d.frac;
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[static_cast<std::size_t>(i)] == '9') {
                all[static_cast<std::size_t>(i)] = '0';
            } else {
                ++all[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0)
            all.insert(all.begin(), '1');
        // The fraction still has n digits at this point, so a digit gained by the carry goes to
        // the integer part.
        std::size_t intLen = all.size() - n;
        d.intPart = all.substr(0, intLen);
        d.frac = all.substr(intLen);
        std::size_t nz = d.intPart.find_first_not_of('0');
        d.intPart = nz == std::string::npos ? std::string() : d.intPart.substr(nz);
    }
    while (!d.frac.empty() && d.frac.back() == '0')
        d.frac.pop_back();
}

// Works only because toDecimal and roundDecimal strip the zeros that carry no value.
bool isZero(const Decimal& d) { return d.intPart.empty() && d.frac.empty(); }

// Str/CStr digits. `zeroBeforePoint` is CStr's "0.5"; Str writes ".5".
std::string numberDigits(double value, bool zeroBeforePoint)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    if (value == 0)
        return "0";
    // A whole number of at most 15 digits reads as its digits: the common
    // case (counts, scores) without the scientific text.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
        return std::string(buf, r.ptr);
    }
    std::string s = scientific15(std::fabs(value));
    std::size_t e = s.find('e');
    int exp10 = exponentOf(s, e);
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    // At least one digit stays, since the branches below take the first digit unconditionally.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = value < 0 ? "-" : "";
    // 1e15 gives "1E+15" and 0.00001 gives "1E-05", while 0.0001 is still written out. The
    // exponent has at least two digits.
    if (exp10 >= 15 || exp10 < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        char ex[16];
        std::snprintf(ex, sizeof ex, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        return out + ex;
    }
    if (exp10 >= 0) {
        auto n = static_cast<std::size_t>(exp10) + 1;
        // Rounding to 15 digits can leave too few: 99999999999999.99 becomes the single digit "1"
        // with exponent 14, and 14 zeros have to follow it.
        if (digits.size() <= n)
            return out + digits + std::string(n - digits.size(), '0');
        return out + digits.substr(0, n) + "." + digits.substr(n);
    }
    // For 0.05 the exponent is -2, so one zero precedes the digit: ".05", or "0.05" with
    // zeroBeforePoint.
    return out + (zeroBeforePoint ? "0." : ".")
         + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
}

std::int64_t clampToInt64(double v)
{
    if (std::isnan(v))
        return 0;
    // The literal has no exact double and becomes 2^63, one more than the largest result. The test
    // must therefore include equality, because casting a double outside the range is undefined.
    if (v >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    if (v <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

bool isBlankForVal(char c) { return c == ' ' || c == '\t' || c == '\n'; }

} // namespace

// ---- Numbers ----------------------------------------------------------------

std::string numberText(double value)
{
    std::string s = numberDigits(value, false);
    // A number that is not negative gets a space where the minus would stand: 5 gives " 5" and -5
    // gives "-5".
    return s[0] == '-' ? s : " " + s;
}

std::string plainNumberText(double value)
{
    return numberDigits(value, true);
}

// Reads as much of a number as the text starts with and ignores the rest; text with no number
// gives 0. Blanks are skipped even between digits, so "1 2 3" reads as 123. "&H" and "&O"
// introduce hexadecimal and octal whole numbers.
double leadingNumber(std::string_view t)
{
    std::size_t i = 0;
    auto skip = [&] { while (i < t.size() && isBlankForVal(t[i])) ++i; };
    skip();
    if (i + 1 < t.size() && t[i] == '&') {
        // Setting bit 0x20 folds an ASCII capital to its small letter, so 'H' and 'h' both match.
        char kind = static_cast<char>(t[i + 1] | 0x20);
        if (kind != 'h' && kind != 'o')
            return 0;
        int base = kind == 'h' ? 16 : 8;
        i += 2;
        std::uint64_t v = 0;
        bool any = false;
        for (skip(); i < t.size(); ++i, skip()) {
            char c = t[i];
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (base == 16 && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') digit = (c | 0x20) - 'a' + 10;
            if (digit < 0 || digit >= base)
                break;
            v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
            // Tested after each digit, so v is at most 32 bits wide before the next multiplication
            // and cannot overflow its 64.
            if (v > 0xFFFFFFFFull)
                return 0; // too large for any of the runtime's integer types
            any = true;
        }
        if (!any)
            return 0;
        // Up to FFFF the value is taken as a signed 16-bit number unless '&' follows: "&HFFFF" is
        // -1 but "&HFFFF&" is 65535. Larger values are taken as signed 32-bit, so "&HFFFFFFFF" is
        // -1 as well.
        bool forceLong = i < t.size() && t[i] == '&';
        if (!forceLong && v <= 0xFFFF)
            return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }

    std::string s;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        // The plus is passed over and not copied, because readPlain's from_chars would refuse it.
        if (t[i++] == '-')
            s += '-';
        skip();
    }
    bool digits = false, point = false;
    for (; i < t.size(); ++i, skip()) {
        char c = t[i];
        if (c >= '0' && c <= '9') { digits = true; s += c; }
        else if (c == '.' && !point) { point = true; s += c; }
        else break;
    }
    if (!digits)
        return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        // A separate index is used so that an exponent without digits is simply left out: "12e"
        // reads as 12.
        std::size_t j = i + 1;
        while (j < t.size() && isBlankForVal(t[j])) ++j;
        // The text is always rebuilt with 'e', since from_chars does not know the 'd' form.
        std::string ex = "e";
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) {
            ex += t[j++];
            while (j < t.size() && isBlankForVal(t[j])) ++j;
        }
        bool expDigits = false;
        for (; j < t.size(); ++j) {
            if (t[j] >= '0' && t[j] <= '9') { ex += t[j]; expDigits = true; }
            else if (!isBlankForVal(t[j])) break;
        }
        if (expDigits)
            s += ex;
    }
    // The runtime raised an overflow here; a number nobody can hold reads as 0.
    return readPlain(s);
}

std::string fixedText(double value, int decimals)
{
    // Room for the longest result: a sign, 309 digits, the point and the 60 decimals the clamp
    // allows.
    char buf[400];
    // Rounds the exact binary value, unlike roundHalfAway. 2.675 is stored slightly below that, so
    // two decimals give "2.67" here and 2.68 there.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, std::clamp(decimals, 0, 60));
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

std::string significantText(double value, int digits)
{
    char buf[128];
    // Counts significant digits and not decimals, and may choose exponent form for very large or
    // small values. The count is held to 1 to 60, which fits the buffer.
    const auto r =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, std::clamp(digits, 1, 60));
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

double sevenDigits(double value)
{
    if (!std::isfinite(value))
        return value;
    char buf[64];
    // Going through text removes the noise a single-precision value shows as a double:
    // 0.100000001490116 becomes "0.1" and is read back as 0.1.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    double v = 0;
    std::from_chars(buf, r.ptr, v);
    return v;
}

std::int64_t roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    double t = std::trunc(value);
    double rest = value - t; // exact for doubles
    double r = t;
    // A remainder of exactly a half moves only when the whole part is odd: 2.5 stays 2, 3.5
    // becomes 4 and -3.5 becomes -4.
    if (std::fabs(rest) > 0.5 || (std::fabs(rest) == 0.5 && std::fmod(t, 2.0) != 0))
        r = t + (value > 0 ? 1 : -1);
    return clampToInt64(r);
}

double roundHalfAway(double value, int digits)
{
    if (!std::isfinite(value))
        return value;
    // Rounding the decimal digits is what sends 2.675 at two places to 2.68; scaling the binary
    // value could fall on the other side of the half.
    Decimal d = toDecimal(value);
    roundDecimal(d, digits);
    std::string s = (d.negative ? "-" : "") + (d.intPart.empty() ? "0" : d.intPart);
    if (!d.frac.empty())
        s += "." + d.frac;
    return readPlain(s);
}

std::int64_t intDiv(double a, double b, bool* failed)
{
    // Both operands are rounded before the division: 7.5 by 2 is 8 / 2 = 4, and a divisor of 0.5
    // rounds to 0 and counts as a failure.
    std::int64_t x = roundHalfEven(a), y = roundHalfEven(b);
    // Written on every call, so success clears a flag left over from before. A caller that passes
    // null cannot tell a failed 0 from a real one.
    if (failed)
        *failed = y == 0;
    if (y == 0)
        return 0;
    // Dividing the smallest 64-bit value by -1 overflows, so that one case returns the value
    // unchanged.
    if (y == -1)
        return x == std::numeric_limits<std::int64_t>::min() ? x : -x;
    return x / y; // C++ truncates toward zero
}

std::int64_t intMod(double a, double b, bool* failed)
{
    std::int64_t x = roundHalfEven(a), y = roundHalfEven(b);
    if (failed)
        *failed = y == 0;
    // Any number leaves 0 over -1, and computing it for the smallest value would be undefined.
    // `failed` stays false there.
    if (y == 0 || y == -1)
        return 0;
    return x % y; // the sign follows the dividend
}

// The two differ only below zero: for -1.5 vbInt gives -2 and vbFix gives -1.
double vbInt(double value) { return std::floor(value); }
double vbFix(double value) { return std::trunc(value); }

std::string hexText(std::int64_t value)
{
    std::uint64_t v = static_cast<std::uint64_t>(value);
    // Negative values are shown as 32-bit ones: -1 gives FFFFFFFF, not sixteen digits.
    if (value < 0)
        v &= 0xFFFFFFFFull;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
    return buf;
}

// ---- Format -----------------------------------------------------------------

namespace {

// A Format pattern split up: literals before the number, the integer and
// fraction placeholders (with any literals among them), literals after.
struct NumberPattern {
    // A `digit` of 0 marks a literal; otherwise it is the placeholder character, '0' or '#'.
    struct Token { char digit; std::string literal; };
    std::string prefix, suffix;
    std::vector<Token> intTokens, fracTokens;
    bool point = false, grouping = false, percent = false;
};

// Splits a pattern in one pass. "$#,##0.00 kr" gives the prefix "$", the integer places # # # 0
// with grouping on, the point, two fraction places and the suffix " kr".
NumberPattern splitPattern(std::string_view pattern)
{
    NumberPattern p;
    bool inNumber = false;
    std::size_t lastPlaceholder = std::string_view::npos;
    // The last placeholder has to be known first, since it decides whether a later literal belongs
    // among the digits or to the suffix.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == '0' || pattern[i] == '#' || pattern[i] == '.')
            lastPlaceholder = i;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        std::string lit;
        if (c == '\\' && i + 1 < pattern.size()) {
            lit = pattern[++i];
        } else if (c == '"') {
            std::size_t end = pattern.find('"', i + 1);
            // A quote that is never closed takes the rest of the pattern as its literal.
            if (end == std::string_view::npos) end = pattern.size();
            lit = std::string(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else if (i <= lastPlaceholder && (c == '0' || c == '#')) {
            inNumber = true;
            (p.point ? p.fracTokens : p.intTokens).push_back({c, {}});
            continue;
        } else if (i <= lastPlaceholder && c == '.' && !p.point) {
            inNumber = true;
            p.point = true;
            continue;
        } else if (c == ',' && inNumber && !p.point && i < lastPlaceholder) {
            // A comma turns grouping on only after the number has begun, before the point and with
            // a placeholder still to come; elsewhere it is printed as it stands.
            p.grouping = true;
            continue;
        } else {
            // The sign sets the flag and is still printed as a literal where it stands.
            if (c == '%')
                p.percent = true;
            lit = c;
        }
        if (!inNumber)
            p.prefix += lit;
        else if (i > lastPlaceholder)
            p.suffix += lit;
        else
            (p.point ? p.fracTokens : p.intTokens).push_back({0, lit});
    }
    return p;
}

// The integer digits laid into the placeholders: grouped (or with no
// placeholders) all in a row, else right to left with surplus digits going
// with the first placeholder.
std::string integerText(const std::string& intDigits, const NumberPattern& p, int intPlaces)
{
    std::string number;
    if (p.grouping || intPlaces == 0) {
        for (std::size_t k = 0; k < intDigits.size(); ++k) {
            // A comma goes in wherever a multiple of three digits remains: of seven digits, 6
            // remain at k = 1 and 3 at k = 4, giving "1,234,567".
            if (p.grouping && k > 0 && (intDigits.size() - k) % 3 == 0)
                number += ',';
            number += intDigits[k];
        }
        return number;
    }
    std::size_t left = intDigits.size();
    int placesSeen = 0;
    for (auto it = p.intTokens.rbegin(); it != p.intTokens.rend(); ++it) {
        if (!it->digit) {
            number.insert(0, it->literal);
            continue;
        }
        ++placesSeen;
        // The leftmost placeholder takes all the digits that are left. "00-00" with 12345 places 5
        // and 4, the dash, then 3, and finally "12": "123-45".
        if (placesSeen == intPlaces) {
            number.insert(0, intDigits.substr(0, left));
            left = 0;
        } else if (left > 0) {
            number.insert(number.begin(), intDigits[--left]);
        }
    }
    return number;
}

} // namespace

std::string formatNumber(double value, std::string_view pattern)
{
    struct Named { std::string_view name, pattern; };
    static constexpr Named kNamed[] = {
        {"Fixed", "0.00"}, {"Standard", "#,##0.00"}, {"Percent", "0.00%"}};
    if (pattern.empty() || equalsNoCase(pattern, "General Number"))
        return plainNumberText(value);
    // A named format is replaced by its pattern and then follows the same path as one written out.
    for (const auto& n : kNamed)
        if (equalsNoCase(pattern, n.name))
            pattern = n.pattern;
    if (!std::isfinite(value))
        return plainNumberText(value);

    const NumberPattern p = splitPattern(pattern);
    int fracPlaces = 0, minFrac = 0;
    for (const auto& t : p.fracTokens)
        if (t.digit) {
            ++fracPlaces;
            // Keeps the position of the last '0', so "0.0#" allows two fraction digits but
            // requires only one.
            if (t.digit == '0') minFrac = fracPlaces;
        }
    int intPlaces = 0, minInt = 0;
    for (const auto& t : p.intTokens)
        if (t.digit) {
            ++intPlaces;
            // The negative value stores where the first '0' stood until the total is known. In
            // "#,##0" it is the fourth of four places, and the line after the loop turns -4 into 4
            // - 4 + 1 = 1 required digit.
            if (t.digit == '0' && minInt == 0) minInt = -intPlaces; // first '0', counted below
        }
    if (minInt < 0)
        minInt = intPlaces + minInt + 1; // from the first '0' to the point

    // The percentage is taken before rounding, so 0.1234 with "0.0%" becomes 12.34 and then 12.3%.
    Decimal d = toDecimal(p.percent ? value * 100 : value);
    roundDecimal(d, fracPlaces);
    std::string intDigits = d.intPart;
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(0, static_cast<std::size_t>(minInt) - intDigits.size(), '0');
    std::string fracDigits = d.frac;
    if (static_cast<int>(fracDigits.size()) < minFrac)
        fracDigits.append(static_cast<std::size_t>(minFrac) - fracDigits.size(), '0');

    std::string number = integerText(intDigits, p, intPlaces);
    if (p.point) {
        // The point is printed whenever the pattern has one, even with no digit behind it: 5 with
        // "0.##" gives "5.".
        number += '.';
        std::size_t k = 0;
        for (const auto& t : p.fracTokens) {
            if (!t.digit) number += t.literal;
            else if (k < fracDigits.size()) number += fracDigits[k++];
        }
    }
    // Tested after rounding, so -0.001 with "0.00" reads "0.00" and not "-0.00". The sign goes in
    // front of the prefix: -5 with "$0" is "-$5".
    bool negative = d.negative && !isZero(d);
    return (negative ? "-" : "") + p.prefix + number + p.suffix;
}

NumberSeparators userNumberSeparators()
{
    // The environment decides, as it did for the C library's locale before
    // start-up set LC_NUMERIC back to "C". Kept per thread for the names last
    // asked about, since loading a locale is not cheap.
    std::string name;
    // The first variable that is set and not empty wins, in the order the C library itself uses.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            name = value;
            break;
        }
    }
    // The cache starts out as the answer for "C", so that name never loads a locale.
    thread_local std::string cachedName = "C";
    thread_local NumberSeparators cached;
    if (name.empty())
        name = "C";
    if (name == cachedName)
        return cached;
    NumberSeparators out;
    // A separate locale object leaves the process's own setting untouched. If the name is unknown,
    // the defaults are kept and cached like any other answer.
    if (locale_t loc = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t(nullptr))) {
        // Copied into a string at once, because the returned text belongs to the locale that is
        // freed two lines below.
        const std::string point = nl_langinfo_l(RADIXCHAR, loc);
        const std::string thousands = nl_langinfo_l(THOUSEP, loc);
        freelocale(loc);
        if (!point.empty())
            out.point = point;
        // The suite's files hold Windows-1252 where they can: a narrow or
        // thin space some locales group with becomes the no-break space.
        if (!thousands.empty())
            out.thousands = fitsCp1252(thousands) ? thousands : "\u00A0";
    }
    cachedName = name;
    cached = out;
    return out;
}

std::string formatNumberForUser(double value, std::string_view pattern)
{
    const std::string plain = formatNumber(value, pattern);
    const NumberSeparators user = userNumberSeparators();
    if (user.point == "." && user.thousands == ",")
        return plain;
    std::string out;
    out.reserve(plain.size() + 8);
    // One pass over the finished text, because two replacements in turn would undo each other when
    // the signs are swapped: "1,234.50" has to become "1.234,50".
    for (char c : plain) {
        if (c == '.')
            out += user.point;
        else if (c == ',')
            out += user.thousands;
        else
            out += c;
    }
    return out;
}

// Lays the text into the '@' places of the pattern, from the right unless it starts with '!'.
// "abc" in "@@@@@" gets two spaces in front, and with '!' two behind. Surplus characters go with
// the last place filled.
std::string formatText(std::string_view text, std::string_view pattern)
{
    // Working in code points gives an accented letter one place, however many bytes it has.
    std::u32string t = codePoints(text);
    std::u32string p = codePoints(pattern);
    bool leftAlign = !p.empty() && p[0] == U'!';
    if (leftAlign)
        p.erase(0, 1);
    std::size_t places = 0;
    for (char32_t c : p)
        if (c == U'@') ++places;

    std::u32string out;
    if (leftAlign) {
        std::size_t k = 0, seen = 0;
        for (char32_t c : p) {
            if (c != U'@') { out += c; continue; }
            ++seen;
            // The last place takes all that remains: "12345" in "!@@-@@" becomes "12-345".
            if (seen == places && k < t.size()) { out += t.substr(k); k = t.size(); }
            else out += k < t.size() ? t[k++] : U' ';
        }
    } else {
        std::size_t left = t.size(), seen = 0;
        for (auto it = p.rbegin(); it != p.rend(); ++it) {
            if (*it != U'@') { out.insert(out.begin(), *it); continue; }
            ++seen;
            // Filling from the right, the leftmost place takes the surplus: "12345" in "@@-@@"
            // becomes "123-45".
            if (seen == places && left > 0) { out.insert(0, t.substr(0, left)); left = 0; }
            else out.insert(out.begin(), left > 0 ? t[--left] : U' ');
        }
    }
    std::string s;
    for (char32_t c : out)
        appendUtf8(s, c);
    return s;
}

// ---- Like -------------------------------------------------------------------

namespace {

// Upper case of every code point below 256, so text-compare folding of the
// common characters is one load; the few letters above 0xFF go to upperOf.
constexpr std::array<char32_t, 256> kUpperBelow256 = [] {
    std::array<char32_t, 256> t{};
    for (char32_t c = 0; c < 256; ++c)
        t[c] = upperOf(c);
    return t;
}();

template <bool IgnoreCase>
char32_t likeFold(char32_t c)
{
    if constexpr (IgnoreCase)
        return c < 256 ? kUpperBelow256[c] : upperOf(c);
    else
        return c;
}

// The character at s[i] and its length in bytes, read in place as
// codePoints() reads it: a byte below 0x80 is itself, a malformed byte stands
// for itself. ']', '-' and '!' never occur inside a multi-byte character, so
// the pattern syntax can be found byte-wise.
inline char32_t charAt(std::string_view s, std::size_t i, std::size_t& len)
{
    auto b = static_cast<unsigned char>(s[i]);
    len = 1;
    if (b < 0x80)
        return b;
    char32_t cp = decodeAt(s, i, len);
    return cp == kBad ? b : cp;
}

// Matches the pattern element at byte p[pi] against c and moves pi past it; an
// unclosed "[" sets `bad`, which fails the whole match.
template <bool IgnoreCase>
bool matchOne(std::string_view p, std::size_t& pi, char32_t c, bool& bad)
{
    std::size_t len = 1;
    char32_t pc = charAt(p, pi, len);
    if (pc == U'?') { ++pi; return true; }
    if (pc == U'#') { ++pi; return c >= U'0' && c <= U'9'; }
    if (pc != U'[') { pi += len; return likeFold<IgnoreCase>(pc) == likeFold<IgnoreCase>(c); }
    // The first ']' after the bracket closes the set, so a set cannot contain one, and "[]" is an
    // empty set that matches nothing.
    std::size_t close = p.find(']', pi + 1);
    if (close == std::string_view::npos) { bad = true; return false; }
    std::size_t i = pi + 1;
    bool negate = i < close && p[i] == '!';
    if (negate) ++i;
    bool inSet = false;
    // The character and the set's bounds are folded alike, so with IgnoreCase "[a-c]" is compared
    // as A to C.
    char32_t fc = likeFold<IgnoreCase>(c);
    while (i < close) {
        std::size_t loLen = 1;
        char32_t lo = likeFold<IgnoreCase>(charAt(p, i, loLen));
        std::size_t dash = i + loLen;
        // A dash makes a range only with a character after it inside the brackets. In "[a-]" it is
        // read on the next turn as a plain member.
        if (dash + 1 < close && p[dash] == '-') {
            std::size_t hiLen = 1;
            char32_t hi = likeFold<IgnoreCase>(charAt(p, dash + 1, hiLen));
            if (lo <= fc && fc <= hi) inSet = true;
            i = dash + 1 + hiLen;
        } else {
            if (lo == fc) inSet = true;
            i = dash;
        }
    }
    pi = close + 1;
    return inSet != negate;
}

// Greedy "*" with one backtrack point, over bytes; non-ASCII characters are
// decoded where they stand, so nothing is copied.
template <bool IgnoreCase>
bool likeMatch(std::string_view t, std::string_view p)
{
    constexpr std::size_t npos = std::string_view::npos;
    std::size_t ti = 0, pi = 0;
    // starP is the pattern position after the latest '*' and starT the text position where that
    // star's match currently ends.
    std::size_t starP = npos, starT = 0;
    bool bad = false;
    while (ti < t.size()) {
        std::size_t len = 1;
        if (pi < p.size()) {
            const auto pb = static_cast<unsigned char>(p[pi]);
            const auto tb = static_cast<unsigned char>(t[ti]);
            if (pb == '*') {
                // The star first matches nothing. Remembering only the latest one is enough, since
                // the earliest match of what came before leaves the most text for the rest.
                starP = ++pi;
                starT = ti;
                continue;
            }
            if (pb < 0x80 && tb < 0x80 && pb != '?' && pb != '#' && pb != '[') {
                // The common case: an ASCII literal against an ASCII character.
                if (likeFold<IgnoreCase>(pb) == likeFold<IgnoreCase>(tb)) {
                    ++pi;
                    ++ti;
                    continue;
                }
            } else {
                char32_t c = charAt(t, ti, len);
                // Matched on a copy, because matchOne moves its position past a set even when the
                // character is not in it.
                std::size_t next = pi;
                if (matchOne<IgnoreCase>(p, next, c, bad)) {
                    pi = next;
                    ti += len;
                    continue;
                }
            }
        }
        // Without an earlier star there is nothing to retry, and an unclosed "[" ends the search
        // at once.
        if (bad || starP == npos)
            return false;
        pi = starP;
        // Called only for the length, so that the star grows by a whole character and not by a
        // single byte of one.
        charAt(t, starT, len);
        starT += len;
        ti = starT;
    }
    // The text is used up, so only stars, which can match nothing, may still be left in the
    // pattern.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

} // namespace

bool like(std::string_view text, std::string_view pattern, bool ignoreCase)
{
    // The choice is made once here, and the matching loop is compiled separately for each case
    // without testing a flag per character.
    return ignoreCase ? likeMatch<true>(text, pattern) : likeMatch<false>(text, pattern);
}

// ---- Case and blanks ---------------------------------------------------------

int compareNoCase(std::string_view a, std::string_view b)
{
    // Character by character as codePoints() reads them, decoded in place:
    // this runs for every name of a folder searched and every comparison of
    // a sort, so it allocates nothing.
    auto next = [](std::string_view s, std::size_t& i) {
        std::size_t len = 1;
        const char32_t cp = decodeAt(s, i, len);
        const char32_t c = cp == kBad ? static_cast<char32_t>(static_cast<unsigned char>(s[i])) : cp;
        i += len;
        return c;
    };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Order follows the capital's code point, with no language rules: '_' sorts after all the
        // ASCII letters, and accented letters after that.
        const char32_t cx = upperOf(next(a, i)), cy = upperOf(next(b, j));
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    const bool moreA = i < a.size(), moreB = j < b.size();
    // When one text is the beginning of the other, the shorter comes first: "ab" before "abc".
    return moreA == moreB ? 0 : (moreB ? -1 : 1);
}

bool equalsNoCase(std::string_view a, std::string_view b) { return compareNoCase(a, b) == 0; }
std::string toUpper(std::string_view text) { return mapCase(text, upperOf); }
std::string toLower(std::string_view text) { return mapCase(text, lowerOf); }

std::string asciiUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = asciiUpper(c);
    return out;
}

std::string asciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = asciiLower(c);
    return out;
}

bool equalsAsciiNoCase(std::string_view a, std::string_view b)
{
    // The lengths must agree before std::equal runs, since it is given no end for `b`.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool endsWithAsciiNoCase(std::string_view text, std::string_view suffix)
{
    // The length test comes first; otherwise the subtraction would wrap round and substr would
    // throw.
    return text.size() >= suffix.size() && equalsAsciiNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// Only the space character is removed here and in the two functions below; tabs and line ends
// stay.
std::string ltrim(std::string_view text)
{
    std::size_t i = text.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(text.substr(i));
}

std::string rtrim(std::string_view text)
{
    std::size_t i = text.find_last_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(text.substr(0, i + 1));
}

std::string trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string();
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::optional<long long> checkedWholeNumber(double value, long long lo, long long hi, Rounding rounding,
                                            std::string* reason)
{
    // Gives every refusal the same shape: an empty result, with the reason stored if the caller
    // wants it.
    auto refuse = [&](std::string why) -> std::optional<long long> {
        if (reason)
            *reason = std::move(why);
        return std::nullopt;
    };
    if (std::isnan(value))
        return refuse("not a number");
    // nearbyint follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5
    // gives 4. An infinite value passes through and is caught by the range test.
    const double whole = rounding == Rounding::HalfEven ? std::nearbyint(value) : std::trunc(value);
    // Compared as long double so that no bound is rounded inward.
    if (static_cast<long double>(whole) < static_cast<long double>(lo) ||
        static_cast<long double>(whole) > static_cast<long double>(hi))
        return refuse(plainNumberText(value) + " is out of range (" + std::to_string(lo) + " to " +
                      std::to_string(hi) + ")");
    // Cleared on success, so a string reused over several calls never shows an old reason.
    if (reason)
        reason->clear();
    return static_cast<long long>(whole);
}

std::optional<long long> wholeNumber(std::string_view text, int maxDigits)
{
    const std::string t = trim(text);
    const std::size_t start = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    const std::size_t digits = t.size() - start;
    // At most 18 digits are taken, whatever the caller asks for, because 18 nines still fit a long
    // long and the loop below then needs no overflow test. Leading zeros count as digits.
    if (digits == 0 || digits > static_cast<std::size_t>(std::clamp(maxDigits, 1, 18)))
        return std::nullopt;
    long long value = 0;
    for (std::size_t i = start; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
        value = value * 10 + (t[i] - '0');
    }
    return t[0] == '-' ? -value : value;
}

std::optional<double> realNumber(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars refuses a plus, so it is removed here. "+-5" keeps its plus and is then refused
    // by the check on the first character.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    const std::size_t body = text[0] == '-' ? 1 : 0;
    // Digits or a point first: no "inf", "nan" or hexadecimal.
    if (body >= text.size() || !((text[body] >= '0' && text[body] <= '9') || text[body] == '.'))
        return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be the number: "12abc" is refused, and so is "1e999", where
    // leadingNumber would give 12 and 0.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        return std::nullopt;
    return v;
}

// ---- Comma-and-quote items --------------------------------------------------

namespace {

// The longest records the programs' own files hold have a dozen items.
constexpr std::size_t kUsualItems = 12;

} // namespace

void ItemReader::start(std::string_view text)
{
    if (items_.capacity() == 0)
        items_.reserve(kUsualItems);
    // Clearing keeps the memory, so a reader used for many records soon stops allocating. It also
    // ends the use of items from the record before.
    items_.clear();
    unquoted_.clear();
    openQuote_ = std::string_view::npos;
    text_ = text;
}

// One item from `at`; gives where the separator after it (or the end of
// the text) stands. Items end at a comma and, where `lineEnds`, at CR or LF
// outside quotes.
std::size_t ItemReader::scanItem(std::size_t at, bool lineEnds)
{
    const std::string_view s = text_;
    constexpr auto npos = std::string_view::npos;
    // After a quoted item, searching on to the separator also drops whatever stands between the
    // closing quote and the comma.
    auto stopAfter = [&](std::size_t i) {
        const std::size_t stop = lineEnds ? s.find_first_of(",\r\n", i) : s.find(',', i);
        return stop == npos ? s.size() : stop;
    };
    std::size_t i = at;
    while (i < s.size() && isItemBlank(s[i]))
        ++i;
    if (i >= s.size() || s[i] != '"') {
        const std::size_t end = stopAfter(i);
        // Blanks are trimmed at both ends of an unquoted item; one with nothing else in it is
        // still added, as an empty item.
        std::size_t last = end;
        while (last > i && isItemBlank(s[last - 1]))
            --last;
        items_.push_back({i, last - i, false});
        return end;
    }
    const std::size_t open = i++;
    std::size_t q = s.find('"', i);
    if (q == npos || q + 1 >= s.size() || s[q + 1] != '"') {
        // No doubled quote: the item stands in the text as it is.
        if (q == npos) {
            items_.push_back({i, s.size() - i, false});
            // A quote without an end takes the rest of the text, and its position is kept so that
            // the callers know to stop.
            openQuote_ = open;
            return s.size();
        }
        items_.push_back({i, q - i, false});
        return stopAfter(q + 1);
    }
    // With doubled quotes the item no longer matches the source bytes, so it is built in
    // unquoted_: "a""b" gives a"b. Spans hold offsets and not pointers because this buffer may
    // move as it grows.
    const std::size_t first = unquoted_.size();
    for (;;) {
        if (q == npos) {
            unquoted_.append(s.substr(i));
            items_.push_back({first, unquoted_.size() - first, true});
            openQuote_ = open;
            return s.size();
        }
        unquoted_.append(s.substr(i, q - i));
        i = q + 1;
        if (i < s.size() && s[i] == '"') {
            unquoted_ += '"';
            // The search resumes after the second quote of the pair, so the same quote cannot be
            // taken for the closing one.
            q = s.find('"', ++i);
            continue;
        }
        break;
    }
    items_.push_back({first, unquoted_.size() - first, true});
    return stopAfter(i);
}

std::string_view ItemReader::operator[](std::size_t k) const
{
    const Span& item = items_[k];
    // `k` is not checked here; itemOr is the form for an item that may be absent. The view is good
    // until the next read, and no longer than the source text.
    return {(item.unquoted ? unquoted_.data() : text_.data()) + item.at, item.size};
}

std::string_view ItemReader::itemOr(std::size_t k) const
{
    return k < items_.size() ? (*this)[k] : std::string_view();
}

void ItemReader::readLine(std::string_view line)
{
    start(line);
    std::size_t i = 0;
    for (;;) {
        const std::size_t next = scanItem(i, false);
        if (openQuote_ != std::string_view::npos || next >= line.size())
            return; // an unclosed quote takes the rest of the line
        // A comma at the very end leads to one more, empty item, so "a,b," has three. An empty
        // line has one empty item.
        i = next + 1; // past the comma
    }
}

// Returns where the next record begins, so a caller can pass the result back as `at`. It should
// stop at text.size(), because a call there still yields one empty item. Line ends inside quotes
// belong to the item.
std::size_t ItemReader::readRecord(std::string_view text, std::size_t at)
{
    start(text);
    std::size_t i = at;
    for (;;) {
        i = scanItem(i, true);
        if (openQuote_ != std::string_view::npos)
            return text.size();
        if (i < text.size() && text[i] == ',') {
            ++i;
            continue;
        }
        if (i < text.size()) // the record's line end
            i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        return i;
    }
}

// ---- Windows-1252 -----------------------------------------------------------

namespace {

// Each Windows-1252 byte from 0x80 up as UTF-8: its length, then its bytes.
constexpr auto kCp1252Utf8 = [] {
    std::array<std::array<char, 4>, 128> t{};
    for (std::size_t b = 0x80; b < 0x100; ++b) {
        // All of these code points lie below 0x10000, so three bytes are the most any needs. Byte
        // 0x80 is U+20AC and is stored as 3, E2, 82, AC.
        const char32_t cp = b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b);
        auto& e = t[b - 0x80];
        if (cp < 0x800) {
            e = {2, static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0};
        } else {
            e = {3, static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (cp & 0x3F))};
        }
    }
    return t;
}();

} // namespace

std::string fromCp1252(std::string_view bytes)
{
    std::size_t i = asciiRun(bytes);
    if (i == bytes.size())
        return std::string(bytes);
    // Sized exactly first, then filled in place: no regrowth, no check a byte.
    std::size_t size = i;
    for (std::size_t k = i; k < bytes.size(); ++k) {
        const auto b = static_cast<unsigned char>(bytes[k]);
        // Must count just what the loop below writes, since that loop copies without checking for
        // room.
        size += b < 0x80 ? 1 : static_cast<std::size_t>(kCp1252Utf8[b - 0x80][0]);
    }
    std::string out(size, '\0');
    char* at = out.data();
    std::memcpy(at, bytes.data(), i);
    at += i;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            const std::size_t run = asciiRun(bytes.substr(i));
            std::memcpy(at, bytes.data() + i, run);
            at += run;
            i += run;
            continue;
        }
        const auto& e = kCp1252Utf8[b - 0x80];
        const auto n = static_cast<std::size_t>(e[0]);
        std::memcpy(at, e.data() + 1, n);
        at += n;
        ++i;
    }
    return out;
}

namespace {

// A lead byte at `i` whose continuation bytes run to the end but are too few.
bool cutCharacterAt(std::string_view s, std::size_t i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    const std::size_t extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : 0;
    // E2 announces two more bytes. With only E2 82 left the character is cut; with three bytes
    // left it is complete, or malformed for another reason.
    if (extra == 0 || s.size() - i > extra)
        return false;
    for (std::size_t k = i + 1; k < s.size(); ++k)
        if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80)
            return false;
    return true;
}

std::string fromUtf16(std::string_view bytes, bool bigEndian, bool cut)
{
    std::string out;
    // An odd byte at the end is half a unit and is ignored.
    const std::size_t units = bytes.size() / 2;
    out.reserve(units * 3); // no unit gives more than three bytes
    auto unit = [&](std::size_t k) {
        const auto a = static_cast<unsigned char>(bytes[2 * k]), b = static_cast<unsigned char>(bytes[2 * k + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t u = unit(k);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (k + 1 == units && cut)
                break; // the pair's second half lies past the bytes read
            const char32_t low = k + 1 < units ? unit(k + 1) : 0;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half gives ten bits: D83D and DE00 make 10000 + F400 + 200 = 1F600 (hex).
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++k;
                continue;
            }
        }
        appendUtf8(out, u); // a lone surrogate becomes U+FFFD there
    }
    return out;
}

} // namespace

std::string decodeUserText(std::string_view bytes, bool cut)
{
    // substr shortens itself on a text smaller than the mark, so this is sound for empty input.
    auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (starts("\xFF\xFE"))
        return fromUtf16(bytes.substr(2), false, cut);
    if (starts("\xFE\xFF"))
        return fromUtf16(bytes.substr(2), true, cut);
    const bool marked = starts("\xEF\xBB\xBF");
    if (marked)
        bytes.remove_prefix(3);
    std::string out; // filled only once a marked text turns out malformed
    // `kept` is the end of the bytes already copied to `out`. It stays 0 until a malformed byte
    // has been replaced.
    std::size_t i = 0, kept = 0;
    while (i < bytes.size()) {
        i += asciiRun(bytes.substr(i));
        if (i == bytes.size())
            break;
        std::size_t len = 1;
        if (decodeAt(bytes, i, len) != kBad) {
            i += len;
            continue;
        }
        // Has to come before the fallback below, or a UTF-8 text read only in part would be taken
        // for Windows-1252 because of its last, incomplete character.
        if (cut && cutCharacterAt(bytes, i)) {
            bytes = bytes.substr(0, i);
            break;
        }
        // Without a mark, one malformed byte makes the whole text count as Windows-1252, including
        // the part already found valid.
        if (!marked)
            return fromCp1252(bytes);
        // The mark says UTF-8: a malformed byte shows as U+FFFD.
        if (kept == 0)
            out.reserve(bytes.size() + 16);
        out.append(bytes.substr(kept, i - kept));
        out.append("\xEF\xBF\xBD"); // U+FFFD
        // Moves past one byte only, so each malformed byte shows as its own U+FFFD, and `kept` is
        // above 0 from then on.
        kept = ++i;
    }
    if (kept == 0)
        return std::string(bytes);
    out.append(bytes.substr(kept));
    return out;
}

void appendCp1252(std::string& out, std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        // ASCII stays as it is, a run at a time.
        const std::size_t run = asciiRun(utf8.substr(i));
        out.append(utf8.data() + i, run);
        i += run;
        if (i == utf8.size())
            break;
        std::size_t len = 1;
        // A malformed byte and a character the code page lacks both become a single '?'.
        out += cp1252Byte(decodeAt(utf8, i, len));
        i += len;
    }
}

std::string toCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    appendCp1252(out, utf8);
    return out;
}

std::size_t validUtf8Length(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        i += asciiRun(bytes.substr(i));
        if (i == bytes.size())
            break;
        std::size_t len = 1;
        // The result is the length of the longest valid beginning, so it never ends in the middle
        // of a character.
        if (decodeAt(bytes, i, len) == kBad)
            break;
        i += len;
    }
    return i;
}

std::string validUtf8(std::string_view bytes)
{
    std::string out;
    for (;;) {
        const std::size_t valid = validUtf8Length(bytes);
        // Only true on the first turn, when nothing was malformed and the text can be copied
        // whole.
        if (valid == bytes.size() && out.empty())
            return std::string(bytes);
        out.append(bytes.substr(0, valid));
        if (valid == bytes.size())
            return out;
        appendUtf8(out, 0xFFFD);
        // Drops the one malformed byte and checks again from the next, so a lone E2 82 gives two
        // replacement characters.
        bytes.remove_prefix(valid + 1);
    }
}

bool fitsCp1252(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        i += asciiRun(utf8.substr(i));
        if (i == utf8.size())
            break;
        std::size_t len = 1;
        const char32_t cp = decodeAt(utf8, i, len);
        // A real question mark is ASCII and was passed over by asciiRun, so '?' here can only mean
        // that there is no such byte.
        if (cp == kBad || cp1252Byte(cp) == '?')
            return false;
        i += len;
    }
    return true;
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> out;
    // Empty text gives no parts at all, while a separator at either end, or two in a row, gives an
    // empty part: "a,,b" has three.
    if (text.empty())
        return out;
    // An empty separator is found at every position without moving on, so the loops below would
    // never end.
    if (separator.empty()) {
        out.emplace_back(text);
        return out;
    }
    // Counted first so the list is made once: a long record of short fields
    // otherwise spends its time moving the list as it grows.
    std::size_t parts = 1;
    // Steps past each separator just as the loop below does, so the count matches the parts made.
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, at + separator.size()))
        ++parts;
    out.reserve(parts);
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string percentEncodedPath(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        // Made unsigned first: a negative char shifted right would index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        // The slash stays, so the path keeps its structure; '%' itself is encoded as %25, and each
        // byte of a multi-byte character separately, so C3 A9 becomes %C3%A9.
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string localTimeNow(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct, where localtime would share one between threads.
    localtime_r(&now, &local);
    char text[64];
    // strftime returns 0 when the result does not fit in 64 bytes and leaves the buffer undefined,
    // so the text is empty then.
    return std::strftime(text, sizeof text, format, &local) ? std::string(text) : std::string();
}

} // namespace platform
