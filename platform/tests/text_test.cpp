/*
 * Checks number formatting and parsing, rounding, pattern matching, character encodings and item
 * reading, mostly with tables of input and expected output run through one loop. Where a table
 * cannot cover enough, a second route gives the answer: like() is held against a separate matcher
 * on generated cases, and the Windows-1252 encoder against a map built from the decoder. Locale
 * tests change the process's locale or environment and show that file text keeps "." while the
 * user's text takes the user's separators. They skip a locale that is not installed.
 */
#include "platform/text.h"

#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace platform;

namespace {

// The two forms differ in front only: numberText keeps a place for the sign, a blank when there is
// no minus, and drops the zero before the point; plainNumberText does neither.
TEST(NumberText, WritesSignPlaceFifteenDigitsAndExponents)
{
    struct Case { double value; const char* str; const char* plain; };
    // Fifteen significant digits are kept, so 0.1 + 0.2 shows as .3. A whole number of 15 digits
    // is written out, while 1e15 would need 16 and gets an exponent. Small values change over
    // between 0.0001 and 0.00001. Negative zero loses its sign.
    const Case cases[] = {
        {3, " 3", "3"},
        {-1, "-1", "-1"},
        {2.5, " 2.5", "2.5"},
        {0.5, " .5", "0.5"},
        {-0.5, "-.5", "-0.5"},
        {0, " 0", "0"},
        {-0.0, " 0", "0"},
        {1e20, " 1E+20", "1E+20"},
        {1.5e-7, " 1.5E-07", "1.5E-07"},
        {-2.5e-10, "-2.5E-10", "-2.5E-10"},
        {1e100, " 1E+100", "1E+100"},
        {1e15, " 1E+15", "1E+15"},
        {999999999999999, " 999999999999999", "999999999999999"},
        {100000000000000, " 100000000000000", "100000000000000"},
        {-123456789012345, "-123456789012345", "-123456789012345"},
        {-1e15, "-1E+15", "-1E+15"},
        {0.0001, " .0001", "0.0001"},
        {0.00001, " 1E-05", "1E-05"},
        {1.0 / 3, " .333333333333333", "0.333333333333333"},
        {2.0 / 3, " .666666666666667", "0.666666666666667"},
        {0.1 + 0.2, " .3", "0.3"},
        {123456789012345678.0, " 1.23456789012346E+17", "1.23456789012346E+17"},
        {1234.5678, " 1234.5678", "1234.5678"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value), c.str) << c.value;
        EXPECT_EQ(plainNumberText(c.value), c.plain) << c.value;
    }
}

// Reading skips blanks, tabs and line feeds, even between digits, and stops at the first character
// that cannot continue the number. A text with no number at its start gives 0 and no error.
TEST(LeadingNumber, ReadsTheNumberTheTextStartsWith)
{
    struct Case { const char* text; double value; };
    // Hexadecimal and octal values that fit 16 bits are read as signed 16-bit numbers: &HFFFF is
    // -1, and a trailing & makes it 65535. Longer ones are signed 32-bit, and nine digits give 0.
    // An exponent without digits is left out, so "1e+" is 1. A carriage return is not skipped, so
    // "\r5" is 0.
    const Case cases[] = {
        {"12abc", 12}, {"  &H1F", 31}, {"", 0}, {"-3.5e2x", -350},
        {" 1 2 3", 123}, {"\t\n7", 7}, {"- 3", -3}, {"3 e 2", 300}, {"1 .5", 1.5},
        {"1.2.3", 1.2}, {".5", 0.5}, {"+4", 4}, {"1,000", 1}, {"abc", 0}, {"-", 0},
        {"--5", 0}, {"\r5", 0},
        {"1e", 1}, {"1e+", 1}, {"2D3", 2000}, {"2.5E-1", 0.25},
        {"1e400", 0},
        {"&HFFFF", -1}, {"&HFFFF&", 65535}, {"&H7FFF", 32767}, {"&H8000", -32768},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&H80000000", -2147483648.0},
        {"&hff", 255}, {"&H1F x", 31}, {"&H F F", 255},
        {"&O17", 15}, {"&o177777", -1}, {"&O8", 0},
        {"&H", 0}, {"&HG", 0}, {"&H100000000", 0}, {"&X1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// Ties go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2. The last case is 2^52 - 0.5,
// where doubles are just fine enough to hold a half.
TEST(Rounding, RealToIntegerGoesToTheEvenNeighbour)
{
    struct Case { double value; std::int64_t rounded; };
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.6, 3}, {-2.6, -3}, {7, 7}, {4503599627370495.5, 4503599627370496},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    // Values too large for the integer take the nearest limit and NaN gives 0. A plain cast would
    // be undefined for these.
    EXPECT_EQ(roundHalfEven(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(roundHalfEven(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(roundHalfEven(std::nan("")), 0);
}

TEST(Rounding, FormatRoundingTakesHalvesAwayFromZeroOnTheDecimalDigits)
{
    struct Case { double value; int digits; double rounded; };
    const Case cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -3}, {0.125, 2, 0.13}, {2.675, 2, 2.68},
        {1.005, 2, 1.01}, {-1.005, 2, -1.01}, {9.995, 2, 10}, {1234.5678, 1, 1234.6},
        {0.04, 1, 0}, {12, 3, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfAway(c.value, c.digits), c.rounded) << c.value << " to " << c.digits;
}

// Both operands are rounded half to even before dividing: 7.5 / 3 becomes 8 / 3, quotient 2,
// remainder 2. The remainder takes the sign of the dividend, so -7 mod 2 is -1.
TEST(IntegerDivision, RoundsOperandsThenTruncatesTowardZero)
{
    struct Case { double a, b; std::int64_t quotient, remainder; };
    const Case cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1},
        {7.5, 2, 4, 0},   // 7.5 rounds to 8
        {6.5, 2, 3, 0},   // 6.5 rounds to 6
        {10, 2.5, 5, 0},  // 2.5 rounds to 2
        {7.5, 3, 2, 2},
    };
    for (const auto& c : cases) {
        // The flag starts out true to show that a successful call clears it rather than leaving it
        // alone.
        bool failed = true;
        EXPECT_EQ(intDiv(c.a, c.b, &failed), c.quotient) << c.a << " \\ " << c.b;
        EXPECT_FALSE(failed);
        failed = true;
        EXPECT_EQ(intMod(c.a, c.b, &failed), c.remainder) << c.a << " mod " << c.b;
        EXPECT_FALSE(failed);
    }
}

TEST(IntegerDivision, DivisorRoundingToZeroIsFlagged)
{
    // The test is on the rounded divisor: 0.4, 0.5 and -0.5 all round to 0, so they fail just as
    // 0.0 does.
    for (double b : {0.0, 0.4, -0.5, 0.5}) {
        bool failed = false;
        EXPECT_EQ(intDiv(7, b, &failed), 0) << b;
        EXPECT_TRUE(failed) << b;
        failed = false;
        EXPECT_EQ(intMod(7, b, &failed), 0) << b;
        EXPECT_TRUE(failed) << b;
    }
    EXPECT_EQ(intDiv(7, 0), 0); // no flag asked for: still no crash
    // The true quotient is one more than the largest 64-bit integer. The plain C++ division would
    // be undefined, so this case has to be caught, and it gives the smallest value back.
    EXPECT_EQ(intDiv(static_cast<double>(std::numeric_limits<std::int64_t>::min()), -1),
              std::numeric_limits<std::int64_t>::min());
}

// The two differ only below zero: -2.5 goes down to -3 with vbInt and towards zero to -2 with
// vbFix.
TEST(IntAndFix, FloorAndTruncate)
{
    EXPECT_EQ(vbInt(-2.5), -3);
    EXPECT_EQ(vbFix(-2.5), -2);
    EXPECT_EQ(vbInt(2.7), 2);
    EXPECT_EQ(vbFix(2.7), 2);
    EXPECT_EQ(vbInt(-3), -3);
}

// A negative value is shown as its 32-bit two's complement, -256 as FFFFFF00, while a positive one
// may need more than eight digits.
TEST(HexText, UpperCaseAndNegativesAs32Bit)
{
    EXPECT_EQ(hexText(255), "FF");
    EXPECT_EQ(hexText(0), "0");
    EXPECT_EQ(hexText(0x1234ABCD), "1234ABCD");
    EXPECT_EQ(hexText(-1), "FFFFFFFF");
    EXPECT_EQ(hexText(-256), "FFFFFF00");
    EXPECT_EQ(hexText(4294967296LL), "100000000");
}

// Digits are rounded half away from zero to the places the pattern has, and the whole part is
// never cut: 123 in "00" stays 123.
TEST(FormatNumber, PatternsTheProgramsUse)
{
    struct Case { double value; const char* pattern; const char* text; };
    // A few rules meet here. The minus goes before a literal, so -5 in "$0" is -$5, and it is
    // dropped when the rounded digits are zero, as with -0.001 in "0.00". "#" writes no zero, so 0
    // in "#########" is empty. A percent sign multiplies by 100. A backslash or quotes make the
    // next characters literal.
    const Case cases[] = {
        // zero placeholders pad, halves go away from zero
        {5, "0", "5"}, {5.5, "0", "6"}, {6.5, "0", "7"}, {-6.5, "0", "-7"},
        {-5, "000", "-005"}, {7, "00", "07"}, {123, "00", "123"}, {42, "00000", "00042"},
        {1234, "000000", "001234"}, {1, "0#", "01"}, {99, "0#", "99"},
        {123456789012345.0, "000000000000000", "123456789012345"},
        {1536, "000000000000000", "000000000001536"},
        // decimals
        {3.14159, "0.00", "3.14"}, {0.125, "0.00", "0.13"}, {2.675, "0.00", "2.68"},
        {-0.001, "0.00", "0.00"}, {0.72, "00.000", "00.720"}, {-0.72, "00.000", "-00.720"},
        {12.5, "00.000", "12.500"}, {12.5, "#0.0", "12.5"}, {0.04, "#0.0", "0.0"},
        {1.5, "#0.000", "1.500"}, {1048575.0 / 1024, "#0.000", "1023.999"},
        {12.34, "00.0", "12.3"},
        // "#" only where significant; the point is always written
        {45.0, "##.#", "45."}, {0.5, "##.#", ".5"}, {12.34, "##.#", "12.3"},
        {100, "###.#", "100."}, {66.666, "###.#", "66.7"}, {0.04, "###.#", "."},
        {0, ".###", "."}, {0.5, ".###", ".5"}, {0.1234, ".###", ".123"}, {3, ".###", "3."},
        {3, "#########", "3"}, {0, "#########", ""},
        // thousands
        {1234567, "#,##0", "1,234,567"}, {0, "#,##0", "0"}, {999.5, "#,##0", "1,000"},
        {-1234.5, "#,##0", "-1,235"}, {1234567, "###,###,###", "1,234,567"},
        {0, "###,###,###", ""}, {123, "###,###,###", "123"}, {1000, "###,###,###", "1,000"},
        {1234.4, "###,###,###,###", "1,234"}, {0.4, "###,###,###,###", ""},
        {123456789012.0, "###,###,###,##0", "123,456,789,012"}, {0, "###,###,###,##0", "0"},
        // percent and literals
        {0.123, "00.0%", "12.3%"}, {0.5, "0%", "50%"}, {1, "0%", "100%"},
        {5, "[0]", "[5]"}, {-5, "$0", "-$5"}, {7, "0\\#", "7#"}, {7, "0\" pts\"", "7 pts"},
        // named formats, any case
        {1234.5, "Fixed", "1234.50"}, {1.5, "fixed", "1.50"}, {1234.5, "Standard", "1,234.50"},
        {0.256, "Percent", "25.60%"}, {0.5, "General Number", "0.5"}, {0.5, "", "0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << " \"" << c.pattern << '"';
}

// Each @ is one place, padded with blanks on the left, or on the right after "!". A text longer
// than its places is kept whole, and literal characters follow it. Places count characters, not
// bytes.
TEST(FormatText, AtSignsAlignRightOrLeft)
{
    struct Case { const char* text; const char* pattern; const char* out; };
    const Case cases[] = {
        {"5", "@@@,", "  5,"}, {"52", "@@@,", " 52,"}, {"123", "@@@,", "123,"},
        {"5", "@@", " 5"}, {"12345", "@@@", "12345"}, {"", "@@", "  "},
        {"ab", "!@@@@", "ab  "}, {"abcdef", "!@@@", "abcdef"}, {"ab", "!@@@,", "ab ,"},
        {"\xC3\xA9", "@@", " \xC3\xA9"}, // one character, two bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatText(c.text, c.pattern), c.out) << '"' << c.text << "\" \"" << c.pattern << '"';
}

// The pattern has to cover the whole text. "[*]" and "[?]" make a wildcard an ordinary character,
// and "[" without a closing bracket matches nothing.
TEST(Like, WildcardsSetsAndCase)
{
    struct Case { const char* text; const char* pattern; bool ignoreCase; bool match; };
    const Case cases[] = {
        {"abc", "a?c", false, true}, {"abc", "a*", false, true}, {"abc", "*c", false, true},
        {"abc", "*b*", false, true}, {"abc", "ab", false, false}, {"ab", "abc", false, false},
        {"a1c", "a#c", false, true}, {"abc", "a#c", false, false},
        {"b", "[a-c]", false, true}, {"d", "[a-c]", false, false},
        {"d", "[!a-c]", false, true}, {"b", "[!a-c]", false, false},
        {"aXb", "a[XYZ]b", false, true}, {"aQb", "a[XYZ]b", false, false},
        {"F", "[A-F0-9]", false, true}, {"7", "[A-F0-9]", false, true},
        {"*", "[*]", false, true}, {"a", "[*]", false, false}, {"?", "[?]", false, true},
        {"", "*", false, true}, {"", "?", false, false}, {"", "", false, true},
        {"aaa", "*a*a*a*", false, true}, {"aa", "*a*a*a*", false, false},
        {"xyz.TXT", "*.TXT", false, true}, {"READ ME NOW", "*ME*", false, true},
        {"abc", "a[", false, false},
        {"\xC3\xA9", "?", false, true}, // one character, two bytes
        {"ABC", "abc", false, false}, {"ABC", "abc", true, true},
        {"Q", "[a-z]", true, true}, {"q", "[A-Z]", false, false},
        {"\xC3\x89", "\xC3\xA9", true, true}, {"\xC3\x89", "\xC3\xA9", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(like(c.text, c.pattern, c.ignoreCase), c.match)
            << '"' << c.text << "\" like \"" << c.pattern << "\" ignoreCase=" << c.ignoreCase;
}

// ---- UTF-8 decoding -------------------------------------------------------
// Known byte sequences and what they are: each well-formed character is kept
// whole, each byte of a malformed one stands alone. A text after the UTF-8
// mark shows every malformed byte as U+FFFD, and toCp1252 makes one byte of
// each character (a '?' for each malformed byte), so together they show where
// each character starts, how long it is, and for Windows-1252 characters its
// code point.
constexpr const char* kBad = "\xEF\xBF\xBD"; // U+FFFD

// One byte sequence with its two expected readings. Their lengths tell whether the sequence was
// taken as one character or as single bytes.
struct DecodeCase {
    const char* what;
    std::string bytes;
    std::string shown;  // after the UTF-8 mark, as decodeUserText gives it
    std::string cp1252; // toCp1252
};

// One mark for each malformed byte: bads(3) stands for three bytes that were each rejected on
// their own, not for one rejected character.
std::string bads(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += kBad;
    return s;
}

// Some literals are split in two after a hexadecimal escape. The escape takes as many hex digits
// as follow, so "\x82" next to "A" has to be written as two strings or it would be read as one
// larger number.
const DecodeCase kDecodeCases[] = {
    // Well formed, at the edges of each length.
    {"ASCII", "A~", "A~", "A~"},
    {"U+0080, the least two-byte form", "\xC2\x80", "\xC2\x80", "?"},
    {"U+00E9", "\xC3\xA9", "\xC3\xA9", "\xE9"},
    {"U+0160", "\xC5\xA0", "\xC5\xA0", "\x8A"},
    {"U+07FF, the greatest two-byte form", "\xDF\xBF", "\xDF\xBF", "?"},
    {"U+0800, the least three-byte form", "\xE0\xA0\x80", "\xE0\xA0\x80", "?"},
    {"U+20AC", "\xE2\x82\xAC", "\xE2\x82\xAC", "\x80"},
    {"U+D7FF, just below the surrogates", "\xED\x9F\xBF", "\xED\x9F\xBF", "?"},
    {"U+E000, just above the surrogates", "\xEE\x80\x80", "\xEE\x80\x80", "?"},
    {"U+FFFF", "\xEF\xBF\xBF", "\xEF\xBF\xBF", "?"},
    {"U+10000, the least four-byte form", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80", "?"},
    {"U+10FFFF, the greatest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF", "?"},
    {"a character ending the text", "x\xE2\x82\xAC", "x\xE2\x82\xAC", "x\x80"},
    {"characters side by side", "\xC3\xA9\xE2\x82\xAC\xC5\xA0", "\xC3\xA9\xE2\x82\xAC\xC5\xA0", "\xE9\x80\x8A"},
    // Overlong forms.
    {"NUL in two bytes", "\xC0\x80", bads(2), "??"},
    {"U+007F in two bytes", "\xC1\xBF", bads(2), "??"},
    {"'/' in three bytes", "\xE0\x80\xAF", bads(3), "???"},
    {"U+07FF in three bytes", "\xE0\x9F\xBF", bads(3), "???"},
    {"U+FFFF in four bytes", "\xF0\x8F\xBF\xBF", bads(4), "????"},
    // Surrogates and values past U+10FFFF.
    {"U+D800", "\xED\xA0\x80", bads(3), "???"},
    {"U+DFFF", "\xED\xBF\xBF", bads(3), "???"},
    {"U+110000", "\xF4\x90\x80\x80", bads(4), "????"},
    {"U+1FFFFF", "\xF7\xBF\xBF\xBF", bads(4), "????"},
    // Cut off at the end of the text, or before another character.
    {"a lead byte alone", "\xC3", bads(1), "?"},
    {"two of three bytes", "\xE2\x82", bads(2), "??"},
    {"three of four bytes", "\xF0\x9F\x98", bads(3), "???"},
    {"two of three bytes before a letter", "\xE2\x82" "A", bads(2) + "A", "??A"},
    {"a well-formed character after a malformed one", "\xC3\xA9\xC3", "\xC3\xA9" + bads(1), "\xE9?"},
    // A byte that cannot continue a character.
    {"a letter after a lead byte", "\xC3" "A", bads(1) + "A", "?A"},
    {"a letter in the middle", "\xE2\x28\xA1", bads(1) + "(" + bads(1), "?(?"},
    {"a lead byte after a lead byte", "\xC3\xC3\xA9", bads(1) + "\xC3\xA9", "?\xE9"},
    // Bytes that start nothing.
    {"a continuation byte alone", "\x80", bads(1), "?"},
    {"two continuation bytes", "\xBF\x80", bads(2), "??"},
    {"a five-byte lead", "\xF8\x88\x80\x80\x80", bads(5), "?????"},
    {"a four-byte lead past the range", "\xFB\x80\x80\x80", bads(4), "????"},
    {"0xFE", "\xFE", bads(1), "?"},
    {"0xFF", "\xFF", bads(1), "?"},
};

TEST(Utf8Decoding, KnownSequencesKeepWholeCharactersAndSplitMalformedBytes)
{
    for (const DecodeCase& c : kDecodeCases) {
        // The mark in front settles that the text is UTF-8. Without it, a malformed byte would
        // make the whole text be read as Windows-1252, and no U+FFFD would appear.
        EXPECT_EQ(decodeUserText(std::string(kUtf8Bom) + c.bytes), c.shown) << c.what;
        EXPECT_EQ(toCp1252(c.bytes), c.cp1252) << c.what;
        // Valid exactly when no byte stood alone.
        EXPECT_EQ(decodeUserText(c.bytes) == c.bytes, c.shown.find(kBad) == std::string::npos) << c.what;
    }
}

// Malformed bytes are passed along and do not swallow their neighbour: the letter after a cut-off
// lead byte still changes case.
TEST(Utf8Decoding, CaseMapsWellFormedCharactersAndPassesMalformedBytes)
{
    struct Case { const char* text; const char* upper; const char* lower; };
    constexpr Case kCases[] = {
        {"\xC3\xA9", "\xC3\x89", "\xC3\xA9"},             // é É
        {"\xC5\xA1x", "\xC5\xA0X", "\xC5\xA1x"},          // š Š
        {"\xC3" "a", "\xC3" "A", "\xC3" "a"},                // a cut-off lead stays a byte
        {"\xE0\x80\xAF" "b", "\xE0\x80\xAF" "B", "\xE0\x80\xAF" "b"}, // overlong bytes untouched
        {"\xF0\x90\x80\x80" "c", "\xF0\x90\x80\x80" "C", "\xF0\x90\x80\x80" "c"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(toUpper(c.text), c.upper) << c.text;
        // Lowering starts from the upper-case column, so the pair also shows that malformed bytes
        // survive both directions.
        EXPECT_EQ(toLower(c.upper), c.lower) << c.text;
    }
}

// ---- like against the matcher it replaced -----------------------------------
// The earlier code-point matcher, kept only as the reference the byte-wise
// one must agree with: both texts decoded to code points, then matched. The
// decoding here follows the standard's table of well-formed UTF-8 (the lead
// byte gives the length and the range of the second byte), not the code
// under test.
namespace reference {

// One row covers a range of lead bytes with the length they announce and the range allowed for the
// second byte. Later bytes need no columns, as they have the same range in each row.
struct WellFormed {
    unsigned char leadLo, leadHi;
    int length;
    unsigned char secondLo, secondHi;
};
// The narrowed second bytes do the work: after E0 and F0 they shut out overlong forms, after ED
// the surrogates, and after F4 the values past U+10FFFF. Leads 80 to C1 and F5 to FF appear in no
// row.
constexpr WellFormed kWellFormed[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The length of the well-formed character at s[i]; 0 when there is none.
std::size_t wellFormedLength(std::string_view s, std::size_t i)
{
    // The caller has to pass an index inside the text, since this byte is read without a check.
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80)
        return 1;
    for (const WellFormed& f : kWellFormed) {
        if (lead < f.leadLo || lead > f.leadHi)
            continue;
        // Must come before the second byte is read, as a character cut off at the end of the text
        // has none.
        if (s.size() - i < static_cast<std::size_t>(f.length))
            return 0;
        const auto second = static_cast<unsigned char>(s[i + 1]);
        if (second < f.secondLo || second > f.secondHi)
            return 0;
        // The second byte was checked against its row, so this starts at the third, which only has
        // to be of the form 10xxxxxx.
        for (int k = 2; k < f.length; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80)
                return 0;
        return static_cast<std::size_t>(f.length);
    }
    return 0;
}

// A malformed byte stands for itself.
std::u32string codePoints(std::string_view s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = wellFormedLength(s, i);
        const auto lead = static_cast<unsigned char>(s[i]);
        // Covers both an ASCII byte (length 1) and a malformed one (length 0). Either becomes the
        // code point of its own value, so a raw E9 equals a well-formed U+00E9 in the matching
        // that follows.
        if (len <= 1) {
            out += static_cast<char32_t>(lead);
            ++i;
            continue;
        }
        // The shift leaves the lead byte's payload: 1F for two bytes, 0F for three, 07 for four.
        // For C3 A9 the lead gives 3, and 3 x 64 + 29 hex is E9.
        char32_t cp = lead & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += len;
    }
    return out;
}

// Only letters whose capital is also a Windows-1252 character are mapped. In the range E0 to FE
// the capital is 32 lower, except F7, which is the division sign; the four in the switch have
// their capitals elsewhere. DF lies outside the range and stays.
char32_t upperOf(char32_t c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return c;
    }
}

// Tests one text character against the one pattern element at pi and moves pi past that element,
// even when the answer is no. The caller therefore passes a copy. An unclosed set raises bad and
// leaves pi where it was.
bool matchOne(const std::u32string& p, std::size_t& pi, char32_t c, bool ignoreCase, bool& bad)
{
    auto fold = [&](char32_t x) { return ignoreCase ? upperOf(x) : x; };
    char32_t pc = p[pi];
    if (pc == U'?') { ++pi; return true; }
    if (pc == U'#') { ++pi; return c >= U'0' && c <= U'9'; }
    if (pc != U'[') { ++pi; return fold(pc) == fold(c); }
    // The search starts right after "[", so a "]" there closes the set at once: "[]" is an empty
    // set, and a "]" can never be a member.
    std::size_t close = p.find(U']', pi + 1);
    if (close == std::u32string::npos) { bad = true; return false; }
    std::size_t i = pi + 1;
    bool negate = i < close && p[i] == U'!';
    if (negate) ++i;
    bool inSet = false;
    char32_t fc = fold(c);
    while (i < close) {
        char32_t lo = p[i];
        // A range needs its upper end before the closing bracket. In "[a-]" there is none, so the
        // "-" falls through to the other branch and is a plain member.
        if (i + 2 < close && p[i + 1] == U'-') {
            char32_t hi = p[i + 2];
            // Both ends and the character are folded, so with ignoreCase "[a-z]" is compared as A
            // to Z and takes Q.
            if (fold(lo) <= fc && fc <= fold(hi)) inSet = true;
            i += 3;
        } else {
            if (fold(lo) == fc) inSet = true;
            ++i;
        }
    }
    pi = close + 1;
    // Negation flips the result, so the empty set "[]" takes no character and "[!]" takes any.
    return inSet != negate;
}

// Walks text and pattern together and, on a mismatch, goes back to the latest "*" and lets it take
// one character more. Going back to an earlier star is not needed, since the latest can absorb
// whatever that one could have. For "abc" like "*c" the star takes nothing, then "a", then "ab",
// and "c" matches.
bool like(std::string_view text, std::string_view pattern, bool ignoreCase)
{
    std::u32string t = codePoints(text), p = codePoints(pattern);
    std::size_t ti = 0, pi = 0;
    std::size_t starP = std::u32string::npos, starT = 0;
    bool bad = false;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == U'*') {
            // Remembers the pattern just after the star and the text where the star began, which
            // is all a retry needs. The star starts out taking nothing.
            starP = ++pi;
            starT = ti;
            continue;
        }
        // matchOne moves its index on a mismatch too, so it works on this copy and pi changes only
        // on success.
        std::size_t next = pi;
        if (pi < p.size() && matchOne(p, next, t[ti], ignoreCase, bad)) {
            pi = next;
            ++ti;
            continue;
        }
        // A malformed set ends the match at once, as trying again from a star would meet the same
        // set. Without a star there is nothing to retry.
        if (bad || starP == std::u32string::npos)
            return false;
        pi = starP;
        ti = ++starT;
    }
    // The text is used up, so the rest of the pattern may only be stars, each taking nothing. Any
    // other element left over, an unclosed "[" included, means no match.
    while (pi < p.size() && p[pi] == U'*')
        ++pi;
    return pi == p.size();
}

} // namespace reference

// Characters the generated texts and patterns are made of: ASCII letters in
// both cases, digits, the pattern's own syntax characters, Windows-1252 bytes
// as raw (malformed) bytes, the same letters as UTF-8, letters whose capital
// lies above 0xFF, a three-byte character and a cut-off lead byte.
constexpr const char* kLikeChars[] = {
    "a", "b", "m", "z", "A", "B", "M", "Z", "0", "5", "9", " ", "-", "!", "]", "^", ".",
    "\xE9", "\xC9", "\xFF", "\xF7", "\xD7", "\xDF", "\x8A", "\x9A", "\x80",   // raw bytes
    "\xC3\xA9", "\xC3\x89", "\xC3\xBF", "\xC5\xB8", "\xC5\xA1", "\xC5\xA0",  // é É ÿ Ÿ š Š
    "\xC5\x93", "\xC5\x92", "\xC3\x97", "\xC3\xB7", "\xE2\x82\xAC", "\xC3",  // œ Œ × ÷ € cut-off
};

// A generated pattern as elements, so a text that should match can be built
// from it; `text` is the pattern as like() reads it.
struct LikeElement {
    // One, Any and Digit stand for "?", "*" and "#" and carry no characters. An unclosed set is
    // stored as a Literal, since there is no set to pick a member from.
    enum Kind { Literal, One, Any, Digit, Set } kind;
    std::string chars;            // Literal: the character; Set: its members
};

// Makes patterns and texts that are likely to fit each other. It need not be exact about what
// should match, because the reference matcher decides the expected answer; it only has to make
// both answers common.
struct LikeCaseGenerator {
    // The fixed seed repeats the same cases from run to run. The engine's numbers are fixed by the
    // standard but the distribution's are not, so another standard library may produce other
    // cases.
    std::mt19937 gen{20240611};

    // Gives 0 to n - 1, so below(10) == 0 is true about one time in ten. n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }
    // Returns one table entry, which may be up to three bytes long, so texts are counted in
    // entries and not in bytes.
    std::string anyChar() { return kLikeChars[below(static_cast<int>(std::size(kLikeChars)))]; }

    // Flips the case of ASCII letters now and then, so text compare matters.
    std::string withCaseNoise(std::string s)
    {
        // ASCII capitals and small letters differ in the bit 0x20. Bytes above 7F are left alone,
        // as flipping a bit there would break up a UTF-8 character.
        for (char& c : s)
            if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && below(3) == 0)
                c ^= 0x20;
        return s;
    }

    // Builds 0 to 6 elements and records each in the list, which textFor then reads; the list is
    // emptied first, so it describes this pattern alone. Of nine equal chances, each wildcard gets
    // one, sets two and literal characters four.
    std::string pattern(std::vector<LikeElement>& elements)
    {
        std::string text;
        elements.clear();
        for (int n = below(7); n > 0; --n) {
            switch (below(9)) {
            case 0: text += '?'; elements.push_back({LikeElement::One, {}}); break;
            case 1: text += '*'; elements.push_back({LikeElement::Any, {}}); break;
            case 2: text += '#'; elements.push_back({LikeElement::Digit, {}}); break;
            case 3:
            case 4: {
                // "[", "!" now and then, members and ranges, "]"; sometimes no "]".
                std::string set = "[", members;
                if (below(3) == 0) set += '!';
                // Zero to three members, so "[]" and "[!]" turn up as well.
                for (int m = below(4); m > 0; --m) {
                    // A member may itself be "]", "-" or "!", which changes how the set is read.
                    // These odd sets are wanted, as both matchers must read them alike.
                    std::string lo = anyChar();
                    members += lo;
                    set += lo;
                    if (below(2) == 0) {
                        std::string hi = anyChar();
                        set += '-' + hi;
                        members += hi;
                    }
                }
                // About one set in twelve stays open. Generation stops there, so nothing later in
                // the pattern adds a closing bracket.
                if (below(12) == 0) {
                    text += set; // unclosed: the whole match fails
                    elements.push_back({LikeElement::Literal, set});
                    return text;
                }
                text += set + ']';
                elements.push_back({LikeElement::Set, members});
                break;
            }
            default: {
                std::string c = anyChar();
                text += c;
                elements.push_back({LikeElement::Literal, c});
            }
            }
        }
        return text;
    }

    // A text built from the pattern's elements with now and then a wrong
    // character, so matches and near misses both occur often.
    std::string textFor(const std::vector<LikeElement>& elements)
    {
        std::string text;
        for (const LikeElement& e : elements) {
            // About one element in ten is replaced by a random character, which makes near misses;
            // for a star it means exactly one character.
            if (below(10) == 0) { text += anyChar(); continue; }
            switch (e.kind) {
            case LikeElement::Literal: text += e.chars; break;
            case LikeElement::One: text += anyChar(); break;
            case LikeElement::Any: for (int n = below(4); n > 0; --n) text += anyChar(); break;
            case LikeElement::Digit: text += static_cast<char>('0' + below(10)); break;
            case LikeElement::Set: {
                // A member's first byte, a whole member, or anything.
                const int pick = below(3);
                // The first byte of a longer member is a cut-off character, which must not count
                // as that member.
                if (pick == 0 && !e.chars.empty()) text += e.chars.substr(0, 1);
                else if (pick == 1 && !e.chars.empty()) text += e.chars;
                else text += anyChar();
            }
            }
        }
        // Case is disturbed at the end, over the finished text, so literals and set members are
        // both affected.
        return withCaseNoise(text);
    }

    // Up to six entries with no regard to the pattern, so most answers come from chance. This
    // reaches pairs that textFor would not build.
    std::string randomText()
    {
        std::string text;
        for (int n = below(7); n > 0; --n)
            text += anyChar();
        return text;
    }
};

// Makes raw bytes readable in a failure message: printable ASCII stays and the rest is written as
// \xE9. Going through unsigned char keeps %02X from printing a negative char as eight digits.
std::string escaped(std::string_view s)
{
    std::string out;
    for (char ch : s) {
        auto b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b < 0x7F) {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", b);
            out += buf;
        }
    }
    return '"' + out + '"';
}

TEST(Like, AgreesWithTheCodePointMatcherOnGeneratedCases)
{
    LikeCaseGenerator g;
    std::vector<LikeElement> elements;
    // The two-element counters are indexed by ignoreCase. compared counts pairs of text and
    // pattern, each of which is tried in both modes.
    int compared = 0, matched[2] = {0, 0}, missed[2] = {0, 0}, caseDecided = 0, mismatches = 0;
    auto check = [&](const std::string& text, const std::string& pattern) {
        bool got[2];
        for (int ignoreCase = 0; ignoreCase < 2; ++ignoreCase) {
            // The qualified name picks the reference matcher; the plain like() in the next
            // statement is the function under test.
            const bool expected = reference::like(text, pattern, ignoreCase != 0);
            got[ignoreCase] = like(text, pattern, ignoreCase != 0);
            ++(got[ignoreCase] ? matched : missed)[ignoreCase];
            // The increment runs for each mismatch, but only the first 20 are printed, so a broken
            // matcher does not flood the output and the total is still right.
            if (got[ignoreCase] != expected && ++mismatches <= 20)
                ADD_FAILURE() << escaped(text) << " like " << escaped(pattern)
                              << " ignoreCase=" << ignoreCase << ": got " << got[ignoreCase];
        }
        caseDecided += got[0] != got[1];
        ++compared;
    };
    // Pairs each table entry with each other one as a literal, as a one-member set and as a
    // negated range. The 38 entries give 38 x 38 x 3 = 4332 pairs before any random ones.
    for (const char* c : kLikeChars)
        for (const char* p : kLikeChars) {
            check(c, p);
            check(c, std::string("[") + p + "]");
            check(c, std::string("[!") + p + "-" + c + "]");
        }
    for (int i = 0; i < 150000; ++i) {
        // The pattern has to be made in its own statement first, because making it fills the
        // elements that textFor reads.
        const std::string pattern = g.pattern(elements);
        check(g.textFor(elements), pattern);
        check(g.randomText(), pattern);
        // Every fiftieth round adds the two empty cases, an empty text and an empty pattern.
        if (i % 50 == 0) {
            check("", pattern);
            check(g.randomText(), "");
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << compared << " pairs";
    // The generator must give both answers often in both modes, and cases
    // where text compare changes the answer, or the comparison proves little.
    for (int m = 0; m < 2; ++m) {
        // compared is about 310,000, so each answer has to occur more than 31,000 times in each
        // mode.
        EXPECT_GT(matched[m], compared / 10) << "ignoreCase=" << m;
        EXPECT_GT(missed[m], compared / 10) << "ignoreCase=" << m;
    }
    EXPECT_GT(caseDecided, compared / 100);
}

TEST(Like, Windows1252BytesAndWideCapitals)
{
    struct Case { const char* text; const char* pattern; bool ignoreCase; bool match; };
    // A raw byte and the UTF-8 form of the same letter match each other, and each counts as one
    // character for "?". A set ends at its first "]", so "[!]]" asks for two characters and the
    // text "]" has one. Ranges go by code point, so the multiplication sign falls inside the range
    // from C0 to DE though it has no case.
    const Case cases[] = {
        {"\xE9", "\xC9", true, true}, {"\xE9", "\xC9", false, false},   // raw é, É
        {"\xE9", "\xC3\x89", true, true},                                // raw é, UTF-8 É
        {"\xE9" "t\xE9", "?t?", false, true},                            // raw bytes are one each
        {"\xC3\xBF", "\xC5\xB8", true, true},                            // ÿ and Ÿ (U+0178)
        {"\xFF", "\xC5\xB8", true, true},                                // raw ÿ too
        {"\xC5\xA1", "[\xC5\xA0]", true, true}, {"\xC5\xA1", "[\xC5\xA0]", false, false},
        {"\xC3\xA9", "[\xC3\xA0-\xC3\xAF]", false, true},                // é in à-ï
        {"\xC3\x97", "[\xC3\x80-\xC3\x9E]", true, true},                 // × is no letter
        {"\xE2\x82\xAC", "?", false, true}, {"\xE2\x82\xAC" "5", "?#", false, true},
        {"a\xC3", "a?", false, true}, {"a\xC3", "a??", false, false},   // cut-off lead byte
        {"x", "[]", false, false}, {"x", "[!]", false, true}, {"]", "[!]]", false, false},
        {"-", "[a-]", false, true}, {"b", "[-b]", false, true}, {"!", "[a!]", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(like(c.text, c.pattern, c.ignoreCase), c.match)
            << escaped(c.text) << " like " << escaped(c.pattern) << " ignoreCase=" << c.ignoreCase;
}

// Comparison runs character by character without case, and when one text is the start of the other
// the shorter comes first.
TEST(Case, AsciiAndWindows1252Letters)
{
    EXPECT_EQ(compareNoCase("abc", "ABC"), 0);
    EXPECT_LT(compareNoCase("a", "B"), 0);
    EXPECT_GT(compareNoCase("B", "a"), 0);
    EXPECT_LT(compareNoCase("ab", "abc"), 0);
    EXPECT_GT(compareNoCase("abc", "ab"), 0);
    EXPECT_TRUE(equalsNoCase("\xC3\x84pfel", "\xC3\xA4PFEL"));        // Äpfel
    EXPECT_TRUE(equalsNoCase("\xC5\x92uvre", "\xC5\x93UVRE"));        // Œuvre
    EXPECT_FALSE(equalsNoCase("Stra\xC3\x9F" "e", "STRASSE"));        // ß has no capital here
    // A byte that is not UTF-8 stands for its Latin-1 letter, one character
    // against a two-byte one; lengths count in characters.
    EXPECT_EQ(compareNoCase("caf\xE9", "CAF\xC3\x89"), 0);
    // One character against two, so the left side is less. Comparing byte lengths, 1 against 3,
    // would agree here only by chance; the next line has three bytes against one.
    EXPECT_LT(compareNoCase("\xE9", "\xC3\x89x"), 0);
    EXPECT_GT(compareNoCase("\xC3\xA9x", "\xC9"), 0);
    EXPECT_LT(compareNoCase("\xC3\xA9", "\xC3\xAA"), 0);
    EXPECT_EQ(compareNoCase("", ""), 0);
    EXPECT_LT(compareNoCase("", "\xFF"), 0);
    EXPECT_EQ(toUpper("stra\xC3\x9F" "e \xC3\xBF \xC5\xA1 \xC5\xBE"), // straße ÿ š ž
              "STRA\xC3\x9F" "E \xC5\xB8 \xC5\xA0 \xC5\xBD");
    EXPECT_EQ(toLower("\xC3\x80\xC3\x89\xC3\x8E \xC5\xBD \xC3\x97"), // ÀÉÎ Ž ×
              "\xC3\xA0\xC3\xA9\xC3\xAE \xC5\xBE \xC3\x97");
    EXPECT_EQ(toUpper("a\xFF" "b"), "A\xFF" "B"); // malformed bytes pass through
}

// Under a Turkish locale the C library leaves 'i' and 'I' unchanged; the
// ASCII helpers and the word folding must not follow it.
class TurkishLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping inside SetUp also keeps the test body from running, so the tests are reported
        // as skipped rather than passing without having proved anything.
        if (!turkish_.available())
            GTEST_SKIP() << "no " << testsupport::kTurkishLocale << " locale on this machine";
        // Through a variable: the compiler takes toupper's result for never
        // a small letter, as the C locale has it.
        const volatile int up = std::toupper('i');
        // Shows that the locale is really in force. If toupper still gave I, code that follows the
        // C library would pass these tests as well.
        ASSERT_EQ(up, 'i') << "the locale does not keep the dotless i apart";
    }

private:
    // GoogleTest builds a new fixture for each test, so this object exists before SetUp runs and
    // is destroyed after the test body.
    testsupport::UserLocale turkish_{testsupport::kTurkishLocale};
};

TEST_F(TurkishLocale, AsciiCaseFoldsEveryLetterAndLeavesOtherBytes)
{
    struct Case { const char* text; const char* upper; const char* lower; };
    // Only A to Z and a to z change. The characters just outside those ranges, "@", "[", "`" and
    // "{", are there to catch a limit that is off by one, and bytes above 7F pass through, the
    // Turkish i letters included.
    const Case cases[] = {
        {"pic.gif", "PIC.GIF", "pic.gif"},
        {"PIC.ILBM", "PIC.ILBM", "pic.ilbm"},
        {"archive.Zip", "ARCHIVE.ZIP", "archive.zip"},
        {"iIiI", "IIII", "iiii"},
        {"az AZ @[`{ 09", "AZ AZ @[`{ 09", "az az @[`{ 09"},
        {"caf\xC3\xA9 \xC4\xB1\xC4\xB0", "CAF\xC3\xA9 \xC4\xB1\xC4\xB0", "caf\xC3\xA9 \xC4\xB1\xC4\xB0"}, // é ı İ stay
        {"a\xE9\xFF", "A\xE9\xFF", "a\xE9\xFF"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(asciiUpper(c.text), c.upper);
        EXPECT_EQ(asciiLower(c.text), c.lower);
        EXPECT_TRUE(equalsAsciiNoCase(c.text, c.upper));
        EXPECT_TRUE(equalsAsciiNoCase(c.lower, c.upper));
    }
    // Runs through each byte value, which also covers those that are negative where char is signed
    // and would be out of range for the C library's classification functions.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        EXPECT_EQ(isAsciiLetter(c), (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) << b;
        EXPECT_EQ(isAsciiDigit(c), b >= '0' && b <= '9') << b;
    }
}

TEST_F(TurkishLocale, AsciiEndingsAndComparisons)
{
    struct Case { const char* text; const char* suffix; bool ends; };
    // A suffix longer than the text is no ending, and the empty suffix ends any text, the empty
    // one included.
    const Case cases[] = {
        {"pic.gif", ".GIF", true},     {"pic.tif", ".TIF", true},   {"PIC.ILBM", ".ilbm", true},
        {"ARCHIVE.ZIP", ".zip", true}, {"pic.gif", ".gif", true},   {"gif", ".gif", false},
        {"pic.gifs", ".gif", false},   {"pic.g\xC4\xB1" "f", ".gif", false}, // dotless ı is no i
        {"x", "", true},               {"", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(endsWithAsciiNoCase(c.text, c.suffix), c.ends) << c.text << " " << c.suffix;
    EXPECT_FALSE(equalsAsciiNoCase("file", "fil"));
    EXPECT_FALSE(equalsAsciiNoCase("\xC3\xA9", "\xC3\x89")); // é and É: only ASCII folds
}

TEST_F(TurkishLocale, UsersWordsStillFoldTheirOwnLetters)
{
    EXPECT_EQ(toUpper("istanbul"), "ISTANBUL");
    EXPECT_EQ(toLower("ISTANBUL"), "istanbul");
    EXPECT_TRUE(equalsNoCase("Linux", "LINUX"));
}

// Only the blank is trimmed. A tab stays, and it also shields blanks that stand behind it.
TEST(Trim, BlanksOnly)
{
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("\ta\t"), "\ta\t");
    EXPECT_EQ(ltrim("  x "), "x ");
    EXPECT_EQ(rtrim("  x "), "  x");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim(" a"), "a");
    EXPECT_EQ(trim("a "), "a");
    EXPECT_EQ(trim("x"), "x");
}

TEST(Utf8, AppendsEachCodePointAtTheLengthBoundaries)
{
    struct Case { char32_t cp; std::string_view bytes; };
    // The pairs stand on both sides of each change in length: 7F and 80, 7FF and 800, FFFF and
    // 10000. The NUL needs an explicit length, as a view made from a plain literal would end
    // before it.
    const Case cases[] = {
        {0x00, std::string_view("\0", 1)}, {0x7F, "\x7F"},
        {0x80, "\xC2\x80"}, {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"}, {0xD7FF, "\xED\x9F\xBF"}, {0xE000, "\xEE\x80\x80"}, {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        // Not characters: each becomes U+FFFD.
        {0xD800, "\xEF\xBF\xBD"}, {0xDFFF, "\xEF\xBF\xBD"}, {0x110000, "\xEF\xBF\xBD"}, {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        // Starts from a text that is not empty, so overwriting instead of appending would be
        // noticed.
        std::string out = "ab";
        appendUtf8(out, c.cp);
        EXPECT_EQ(out, "ab" + std::string(c.bytes)) << std::hex << static_cast<unsigned>(c.cp);
    }
}

TEST(Cp1252, DecodesTheWholeTable)
{
    EXPECT_EQ(fromCp1252("\x80"), "\xE2\x82\xAC");       // euro sign
    EXPECT_EQ(fromCp1252("\x85"), "\xE2\x80\xA6");       // ellipsis
    EXPECT_EQ(fromCp1252("\x93x\x94"), "\xE2\x80\x9Cx\xE2\x80\x9D");
    EXPECT_EQ(fromCp1252("\x9F"), "\xC5\xB8");           // Y diaeresis
    EXPECT_EQ(fromCp1252("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(fromCp1252("\xA0\xFF"), "\xC2\xA0\xC3\xBF");
    // These five bytes have no character in the code page. They decode to the code point of the
    // same number, which in UTF-8 is C2 followed by the byte itself.
    for (char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {  // undefined: C1 controls
        std::string expected = {'\xC2', b};
        EXPECT_EQ(fromCp1252(std::string(1, b)), expected);
    }
}

TEST(Cp1252, RunsOfAnyLengthDecodeAsTheirBytesAlone)
{
    // Every byte, after ASCII runs of every length up to past two blocks of eight,
    // so that neither a run nor a high byte is lost, doubled or padded.
    std::string bytes, expected;
    for (int b = 0; b < 256; ++b) {
        // The remainder by 19 gives run lengths from 0 to 18, and the letter changes with b so
        // that a shifted run would not look like its neighbour.
        const std::string run(static_cast<std::size_t>(b % 19), static_cast<char>('a' + b % 26));
        const std::string one(1, static_cast<char>(b));
        bytes += run + one;
        // The expected text is put together from bytes decoded one at a time, so this test covers
        // how runs are joined, not what each byte means.
        expected += run + fromCp1252(one);
    }
    EXPECT_EQ(fromCp1252(bytes), expected);
    EXPECT_EQ(fromCp1252(bytes + "tail of plain text"), expected + "tail of plain text");
    EXPECT_EQ(fromCp1252("plain ASCII only, longer than a block"), "plain ASCII only, longer than a block");
    // Explicit lengths keep the NUL bytes in: two NULs and a two-byte letter make four bytes.
    EXPECT_EQ(fromCp1252(std::string_view("\0\xE9\0", 3)), std::string("\0\xC3\xA9\0", 4));
    EXPECT_EQ(fromCp1252(""), "");
}

TEST(Cp1252, EncodesAndMarksWhatItCannotHold)
{
    EXPECT_EQ(toCp1252("\xE2\x82\xAC 5"), "\x80 5");
    EXPECT_EQ(toCp1252("\xE2\x80\x9Cquote\xE2\x80\x9D"), "\x93quote\x94");
    EXPECT_EQ(toCp1252("\xE6\x97\xA5\xE6\x9C\xAC"), "??"); // two CJK characters
    EXPECT_EQ(toCp1252("\xC2\x80"), "?");   // U+0080 is not a Windows-1252 character
    EXPECT_EQ(toCp1252("a\xC3"), "a?");      // cut-off UTF-8
    EXPECT_EQ(toCp1252("\xC0\xAF"), "??");   // overlong form
    EXPECT_EQ(toCp1252("\xF0\x9F\x98\x80"), "?");
}

TEST(Cp1252, FitsOnlyWhenNothingBecomesAQuestionMark)
{
    struct Case { const char* utf8; bool fits; };
    // A real question mark in the text fits. The function therefore cannot simply look for "?" in
    // the encoded result.
    constexpr Case kCases[] = {
        {"", true}, {"plain ascii ?", true}, {"caf\xC3\xA9 \xE2\x82\xAC \xC5\xB8", true},
        {"\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.txt", false}, // Cyrillic
        {"\xE6\x97\xA5\xE6\x9C\xAC", false},                // CJK
        {"\xC2\x80", false},                                 // U+0080 has no byte
        {"name\xE9.txt", false},                              // a Latin-1 byte, not UTF-8
        {"\xF0\x9F\x98\x80", false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(fitsCp1252(c.utf8), c.fits) << testing::PrintToString(std::string(c.utf8));
        if (c.fits) {
            // A text that fits must come back unchanged from a round trip, which is what makes the
            // answer useful to a caller.
            EXPECT_EQ(fromCp1252(toCp1252(c.utf8)), c.utf8);
        }
    }
    // Every character of the code page fits, in any run of ASCII around it.
    std::string all;
    // Starts at 1, so the NUL byte is left out here; the round trip test below includes it.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_TRUE(fitsCp1252(fromCp1252(all)));
    EXPECT_FALSE(fitsCp1252(std::string(20, 'a') + "\xE6\x97\xA5" + std::string(9, 'b')));
}

TEST(Cp1252, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Works for all 256 bytes because each decodes to a character of its own, the five undefined
    // ones included.
    std::string utf8 = fromCp1252(all);
    EXPECT_EQ(toCp1252(utf8), all);
}

TEST(Cp1252, EachCodePointTakesItsByteOrAQuestionMark)
{
    // Turns the decoder round: it maps each byte's UTF-8 form back to the byte, so the encoder is
    // checked against the decoder and not against a second table.
    std::map<std::string, char> byteOf; // each byte's character, as UTF-8
    for (int b = 0; b < 256; ++b)
        byteOf[fromCp1252(std::string(1, static_cast<char>(b)))] = static_cast<char>(b);
    // Ends below 3000 hex, which lies past the code page's highest character, U+2122, and before
    // the surrogates, so appendUtf8 gives a real character each time.
    for (char32_t cp = 1; cp < 0x3000; ++cp) {
        std::string utf8;
        appendUtf8(utf8, cp);
        const auto found = byteOf.find(utf8);
        // ASSERT ends the test at the first wrong code point, where EXPECT could report thousands.
        ASSERT_EQ(toCp1252(utf8), std::string(1, found == byteOf.end() ? '?' : found->second)) << "U+" << std::hex << static_cast<unsigned>(cp);
    }
}

TEST(Cp1252, ASCIIRunsOfAnyLengthKeepTheirPlaceAroundOtherCharacters)
{
    struct Case { const char* utf8; const char* bytes; };
    constexpr Case kCases[] = {{"\xE2\x82\xAC", "\x80"}, {"\xC3\xA9", "\xE9"}, {"\xE6\x97\xA5", "?"},
                               {"\xC3", "?"},            {"\xE2\x82", "??"},   {"\xFF", "?"}};
    for (const Case& c : kCases)
        for (int before = 0; before < 20; ++before)
            for (const int after : {0, 1, 7, 8, 9, 17}) {
                // Run lengths 7, 8 and 9 after the character, and 0 to 19 before it, place it at
                // each position relative to a block of eight.
                const std::string text = std::string(before, 'a') + c.utf8 + std::string(after, 'b');
                EXPECT_EQ(toCp1252(text), std::string(before, 'a') + c.bytes + std::string(after, 'b'))
                    << testing::PrintToString(text);
            }
    std::string appended = "kept ";
    // appendCp1252 has to keep what the string already holds.
    appendCp1252(appended, "caf\xC3\xA9");
    EXPECT_EQ(appended, "kept caf\xE9");
}

// Numbers in files are written and read with "." whatever the C library's
// locale says, so a program started under a decimal-comma locale reads back
// what it wrote; only the user's texts take the user's separators.
class UnderDecimalComma : public ::testing::TestWithParam<const char*> {};

TEST_P(UnderDecimalComma, NumbersAreReadAndWrittenWithAPoint)
{
    testsupport::UserLocale user(GetParam());
    if (!user.available())
        GTEST_SKIP() << GetParam() << " is not installed";
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.1f", 2.5);
    // Confirms that the C library itself now writes a comma. Otherwise the expectations below
    // would hold even for code that follows the locale.
    ASSERT_STREQ(shown, "2,5") << "the locale has no decimal comma";

    struct Read { const char* text; double value; };
    // A comma ends the number, so "1,5" is 1 even where the locale uses it as the decimal sign.
    // The smallest positive double survives reading, while 1e400 is too large and gives 0.
    const Read reads[] = {
        {"7.8", 7.8}, {" 8.25", 8.25}, {"-00.720", -0.72}, {"01.200", 1.2}, {"0.92", 0.92},
        {"12.5", 12.5}, {"45.5x", 45.5}, {"-3.5e2", -350}, {"+4.25", 4.25}, {".5", 0.5}, {"-.5", -0.5},
        {"1,5", 1}, {"1e400", 0}, {"4.9e-324", 4.9e-324},
    };
    for (const auto& r : reads)
        EXPECT_EQ(leadingNumber(r.text), r.value) << '"' << r.text << '"';

    struct Written { double value; const char* str; const char* pattern; const char* formatted; };
    // 1.5e-7 to seven places is a tie and goes away from zero, to 0.0000002. 1e20 is written out
    // in full by a pattern, though numberText gives it an exponent.
    const Written writes[] = {
        {7.8, " 7.8", "0.0", "7.8"},
        {8.25, " 8.25", "#0.00", "8.25"},
        {0.72, " .72", "00.000", "00.720"},
        {-0.72, "-.72", "00.000", "-00.720"},
        {1.5e-7, " 1.5E-07", "0.0000000", "0.0000002"},
        {1234567.5, " 1234567.5", "#,##0.0", "1,234,567.5"},
        {1e20, " 1E+20", "0", "100000000000000000000"},
    };
    for (const auto& w : writes) {
        EXPECT_EQ(numberText(w.value), w.str) << w.value;
        EXPECT_EQ(formatNumber(w.value, w.pattern), w.formatted) << w.value << " \"" << w.pattern << '"';
        // Reading back what was written must give the same double. This holds for these values
        // because each has at most 15 significant digits.
        EXPECT_EQ(leadingNumber(numberText(w.value)), w.value) << w.value;
    }
    EXPECT_EQ(roundHalfAway(2.675, 2), 2.68);
    EXPECT_EQ(roundHalfAway(-1.005, 2), -1.01);
    EXPECT_EQ(roundHalfAway(12.5), 13);

    struct Printed { double value; int places; const char* fixed; const char* general; };
    // fixedText takes a number of decimals and significantText six significant digits with an
    // exponent in small letters. Unlike formatNumber, fixedText keeps the minus of a value that
    // rounds to zero: -0.5 to no places is "-0".
    const Printed printed[] = {
        {2.8, 1, "2.8", "2.8"},
        {0.020833, 6, "0.020833", "0.020833"},
        {15, 10, "15.0000000000", "15"},
        {1234567.0, 2, "1234567.00", "1.23457e+06"},
        {-0.5, 0, "-0", "-0.5"},
        {1e-5, 3, "0.000", "1e-05"},
    };
    for (const auto& p : printed) {
        EXPECT_EQ(fixedText(p.value, p.places), p.fixed) << p.value;
        EXPECT_EQ(significantText(p.value), p.general) << p.value;
    }
    // Keeps seven significant digits wherever the point stands: 103.7500001 loses its tail, and
    // -1234567.89 becomes a whole number.
    EXPECT_EQ(sevenDigits(103.7500001), 103.75);
    EXPECT_EQ(sevenDigits(static_cast<float>(8.25)), 8.25);
    EXPECT_EQ(sevenDigits(-1234567.89), -1234568);
    EXPECT_EQ(sevenDigits(1.5e-7), 1.5e-7);

    EXPECT_EQ(realNumber(" 8.25 "), 8.25);
    EXPECT_EQ(realNumber("7.8"), 7.8);
    // The comma is refused outright here, where leadingNumber would stop at it and return 8.
    EXPECT_EQ(realNumber("8,25"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderDecimalComma, ::testing::Values("de_DE.UTF-8", "tr_TR.UTF-8", "fr_FR.UTF-8"));

// The whole text has to be one number, with blanks or tabs allowed around it. leadingNumber takes
// "1.5x" as 1.5; this gives no value, and so the caller can tell a bad field from a zero.
TEST(RealNumber, ReadsOneRealNumberStandingAlone)
{
    struct Case { const char* text; std::optional<double> value; };
    // Spellings that the C library's own parser would take, such as "inf", "nan" and "0x10", are
    // refused, as are a second sign and a value beyond the range of a double.
    const Case cases[] = {
        {"15", 15}, {" 103.75\t", 103.75}, {"-2.5", -2.5}, {"+2.5", 2.5}, {"1e3", 1000}, {".5", 0.5},
        {"3.", 3}, {"-0", 0.0},
        {"", std::nullopt}, {"  ", std::nullopt}, {"1 2", std::nullopt}, {"1.5x", std::nullopt},
        {"1,5", std::nullopt}, {"+-1", std::nullopt}, {"--1", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"-inf", std::nullopt}, {"0x10", std::nullopt}, {"1e999", std::nullopt},
        {"e5", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(realNumber(c.text), c.value) << '"' << c.text << '"';
}

// formatNumberForUser and userNumberSeparators follow the environment's locale, while formatNumber
// has to give the same text under each of them.
TEST(UserSeparators, TheUserLocaleSeparatesOnlyTheUserTexts)
{
    struct Case { const char* locale; const char* point; const char* thousands; };
    const Case cases[] = {
        {"C", ".", ","},
        {"de_DE.UTF-8", ",", "."},
        {"tr_TR.UTF-8", ",", "."},
        {"fr_FR.UTF-8", ",", "\u00A0"}, // its narrow no-break space fits no Windows-1252 file
        {"xx_NOWHERE.UTF-8", ".", ","},
    };
    for (const auto& c : cases) {
        const char* saved = std::getenv("LC_ALL");
        // Copied before setenv, which may invalidate the pointer that getenv returned. When the
        // variable was not set, saved is null, and it is unset again below rather than set to an
        // empty text.
        const std::string kept = saved ? saved : "";
        ::setenv("LC_ALL", c.locale, 1);
        const NumberSeparators user = userNumberSeparators();
        // The results are gathered first and compared only after the variable has been put back,
        // so neither a failed check nor the continue below leaves the changed locale behind.
        const std::string size = formatNumberForUser(1.5, "#0.000");
        const std::string grouped = formatNumberForUser(1234567, "###,###,###");
        const std::string plain = formatNumber(1234567.5, "#,##0.0");
        if (saved)
            ::setenv("LC_ALL", kept.c_str(), 1);
        else
            ::unsetenv("LC_ALL");
        if (std::strcmp(c.locale, "C") != 0 && std::strcmp(c.locale, "xx_NOWHERE.UTF-8") != 0) {
            // Asks the system whether the locale exists. Without it the user's separators could
            // not be looked up, so the case is passed over. "C" and the invented name skip this
            // question, since both are expected to give point and comma anywhere.
            locale_t installed = newlocale(LC_NUMERIC_MASK, c.locale, locale_t(nullptr));
            if (!installed)
                continue; // not installed here
            freelocale(installed);
        }
        EXPECT_EQ(user.point, c.point) << c.locale;
        EXPECT_EQ(user.thousands, c.thousands) << c.locale;
        EXPECT_EQ(size, std::string("1") + c.point + "500") << c.locale;
        EXPECT_EQ(grouped, std::string("1") + c.thousands + "234" + c.thousands + "567") << c.locale;
        EXPECT_EQ(plain, "1,234,567.5") << c.locale;
    }
}

// A separator at the end leaves an empty last field, so "," gives two. The empty text gives no
// field at all, and an empty separator gives the whole text as one.
TEST(Split, KeepsEmptyFields)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(split("a,b,,c", ","), (V{"a", "b", "", "c"}));
    EXPECT_EQ(split("a,", ","), (V{"a", ""}));
    EXPECT_EQ(split(",", ","), (V{"", ""}));
    EXPECT_EQ(split("a--b", "--"), (V{"a", "b"}));
    EXPECT_EQ(split("abc", ""), (V{"abc"}));
    EXPECT_EQ(split("", ","), V{});
}

} // namespace

TEST(WholeNumber, AcceptsOnlyAWholeNumberWithinItsDigits)
{
    struct Case { const char* text; int maxDigits; std::optional<long long> want; };
    // The limit counts digits, not value, and is itself held to 18, because any 18-digit number
    // fits a long long. Too many digits give no value rather than a wrapped one. Only blanks are
    // trimmed, so a tab makes the text invalid.
    const Case cases[] = {
        {"42", 9, 42},
        {"  -7 ", 9, -7},
        {"+15", 9, 15},
        {"007", 9, 7},
        {"123456", 6, 123456},
        {"-123456", 6, -123456},           // the sign is no digit
        {"1234567", 6, std::nullopt},
        {"99999999999999999999", 9, std::nullopt}, // never out of range
        {"999999999999999999", 18, 999999999999999999LL},
        {"999999999999999999", 40, 999999999999999999LL}, // held to 18 digits
        {"", 9, std::nullopt},
        {"  ", 9, std::nullopt},
        {"-", 9, std::nullopt},
        {"+-3", 9, std::nullopt},
        {"3 4", 9, std::nullopt},
        {"12a", 9, std::nullopt},
        {"1.5", 9, std::nullopt},
        {"\t5", 9, std::nullopt},          // blanks only, as the runtime trims
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::wholeNumber(c.text, c.maxDigits), c.want) << '"' << c.text << '"';
}

TEST(CheckedNumbers, AFieldBecomesAnIntegerOnlyInsideItsRange)
{
    struct Case {
        const char* field;
        long long lo, hi;
        platform::Rounding rounding;
        std::optional<long long> want;
        const char* reason;
    };
    using platform::Rounding;
    // Rounding comes before the range check. 255.9 truncates to 255 and is accepted, while 255.5
    // rounded half to even is 256 and refused; -0.9 truncates to 0 and is not below the range. The
    // reason names the number as given, not the rounded one.
    const Case cases[] = {
        {"42", 0, 255, Rounding::TowardZero, 42, ""},
        {"255", 0, 255, Rounding::TowardZero, 255, ""},       // both bounds belong to the range
        {"0", 0, 255, Rounding::TowardZero, 0, ""},
        {"256", 0, 255, Rounding::TowardZero, std::nullopt, "256 is out of range (0 to 255)"},
        {"-1", 0, 255, Rounding::TowardZero, std::nullopt, "-1 is out of range (0 to 255)"},
        {"99999999999", -32768, 32767, Rounding::TowardZero, std::nullopt,
         "99999999999 is out of range (-32768 to 32767)"},
        {"1E+300", 0, 10, Rounding::TowardZero, std::nullopt, "1E+300 is out of range (0 to 10)"},
        {"255.9", 0, 255, Rounding::TowardZero, 255, ""},     // truncated as an assignment does
        {"-0.9", 0, 255, Rounding::TowardZero, 0, ""},
        {"255.5", 0, 255, Rounding::HalfEven, std::nullopt,
         "255.5 is out of range (0 to 255)"},                  // rounds to 256
        {"2.5", 0, 255, Rounding::HalfEven, 2, ""},
        {"3.5", 0, 255, Rounding::HalfEven, 4, ""},
        {"abc", 0, 255, Rounding::TowardZero, 0, ""},          // Val of no number is 0
        {"&HFFFF", -40000, 40000, Rounding::TowardZero, -1, ""},
    };
    for (const Case& c : cases) {
        // Starts with a text in it, so the cases that expect an empty reason show that success
        // clears it.
        std::string reason = "left over";
        const auto got = platform::checkedWholeNumber(platform::leadingNumber(c.field), c.lo, c.hi, c.rounding, &reason);
        EXPECT_EQ(got, c.want) << c.field;
        EXPECT_EQ(reason, c.reason) << c.field;
    }
}

TEST(CheckedNumbers, TheTypedFormsHoldToTheirTypesLimits)
{
    // Without explicit limits the range is that of the target type. The first two calls stand on
    // both sides of the largest int.
    EXPECT_EQ(*platform::leadingNumberInRange<int>("2147483647"), 2147483647);
    const auto over = platform::leadingNumberInRange<int>("2147483648");
    EXPECT_FALSE(over);
    EXPECT_EQ(over.reason, "2147483648 is out of range (-2147483648 to 2147483647)");
    EXPECT_FALSE(platform::numberInRange<std::int16_t>(40000.0));
    EXPECT_EQ(*platform::numberInRange<std::uint8_t>(200.0), 200);
    EXPECT_FALSE(platform::numberInRange<std::uint8_t>(-1.0));
    EXPECT_FALSE(platform::numberInRange<long long>(9.3e18)); // past the last long long
    // The smallest long long is -2^63, which a double holds exactly, so it must pass. The largest
    // is not exact as a double, so a range check there needs care.
    EXPECT_EQ(*platform::numberInRange<long long>(-9.223372036854775808e18), std::numeric_limits<long long>::min());
    // NaN compares false with both limits, so it needs a check of its own, and it gets its own
    // reason.
    const auto nan = platform::numberInRange<int>(std::nan(""));
    EXPECT_FALSE(nan);
    EXPECT_EQ(nan.reason, "not a number");
    EXPECT_FALSE(platform::numberInRange<int>(std::numeric_limits<double>::infinity()));
}

// Where the functions above refuse a number, this one moves it to the nearer limit, so there is a
// result for any input.
TEST(CheckedNumbers, AHeldNumberTakesTheNearerEndOfItsRange)
{
    using platform::Rounding;
    EXPECT_EQ(platform::numberHeldInRange<int>(42.9), 42);
    EXPECT_EQ(platform::numberHeldInRange<int>(1e11), std::numeric_limits<int>::max());
    EXPECT_EQ(platform::numberHeldInRange<int>(-1e11), std::numeric_limits<int>::min());
    // The value is still below 2^31, but rounding gives 2147483648, one past the largest int.
    // Holding has to take place after rounding.
    EXPECT_EQ(platform::numberHeldInRange<int>(2147483647.6, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max(), Rounding::HalfEven),
              std::numeric_limits<int>::max()); // rounds past the end
    EXPECT_EQ(platform::numberHeldInRange<int>(2.0, 3, 45), 3); // below a range above zero
    EXPECT_EQ(platform::numberHeldInRange<int>(46.0, 3, 45), 45);
    // NaN has no nearer end; it gives the upper one.
    EXPECT_EQ(platform::numberHeldInRange<int>(std::nan(""), 3, 45), 45);
    EXPECT_EQ(platform::numberHeldInRange<int>(-std::numeric_limits<double>::infinity(), -7, 7), -7);
}

// A byte order mark decides first. Without one, text that is valid UTF-8 is taken as UTF-8, and
// anything else is read as Windows-1252 from beginning to end.
TEST(UserText, ByteOrderMarksAndValidUtf8DecideTheEncoding)
{
    using namespace std::string_literals;
    struct Case {
        std::string bytes;
        // Tells that the bytes stop where reading stopped, not where the text ends. An unfinished
        // last character is then dropped instead of counting as an error.
        bool cut;
        std::string text;
        const char* what;
    };
    // Literals with embedded NUL bytes carry the s suffix, or they would end at the first one. The
    // pair "abc E6 97" shows what the cut flag does: when cut, the two bytes are half a character
    // and go; as a whole file they make it Windows-1252. In "E9 t E9" the first byte is already
    // wrong, so the text is Windows-1252 even when cut.
    const Case cases[] = {
        {"\xFF\xFEU\0T\0F\0\x14\x04"s, false, "UTF\xD0\x94", "UTF-16 little-endian, mark dropped"},
        {"\xFE\xFF\0U\0T\0F\x04\x14"s, false, "UTF\xD0\x94", "UTF-16 big-endian"},
        {"\xFF\xFE\x3D\xD8\x00\xDE"s, false, "\xF0\x9F\x98\x80", "a surrogate pair"},
        {"\xFF\xFE\x00\xDE" "A\0"s, false, "\xEF\xBF\xBD" "A", "a lone low surrogate"},
        {"\xFF\xFE" "A\0\x3D\xD8"s, false, "A\xEF\xBF\xBD", "a high surrogate at the very end"},
        {"\xFF\xFE" "A\0\x3D\xD8"s, true, "A", "a pair cut by the read"},
        {"\xFF\xFE" "A\0B"s, false, "A", "an odd last byte"},
        {"\xEF\xBB\xBF" "caf\xC3\xA9", false, "caf\xC3\xA9", "UTF-8 mark dropped"},
        {"\xEF\xBB\xBF" "a\xE9z", false, "a\xEF\xBF\xBDz", "marked UTF-8 with a bad byte"},
        {"\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB", false, "\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB", "valid UTF-8 without a mark"},
        {"caf\xE9", false, "caf\xC3\xA9", "Windows-1252"},
        {"\x80 and \x9F", false, "\xE2\x82\xAC and \xC5\xB8", "Windows-1252 high controls"},
        {"abc\xE6\x97", true, "abc", "a character cut by the read"},
        {"abc\xE6\x97", false, "abc\xC3\xA6\xE2\x80\x94", "the same bytes as a whole file"},
        {"ab\xE9", true, "ab", "a lead byte at a cut reads as a split character"},
        {"\xE9t\xE9", true, "\xC3\xA9t\xC3\xA9", "Windows-1252 before a cut"},
        {"\xC0\xAF", false, "\xC3\x80\xC2\xAF", "an overlong form is not UTF-8"},
        {"", false, "", "empty"},
        {"\xFF\xFE", false, "", "only a mark"},
        {"\xEF\xBB\xBF", false, "", "only a UTF-8 mark"},
        {"\xEF\xBB\xBF\xFF" "abcdefghij\xFE\xFE", false, "\xEF\xBF\xBD" "abcdefghij\xEF\xBF\xBD\xEF\xBF\xBD",
         "marked UTF-8 bad at both ends"},
        {"\xEF\xBB\xBF" "a\xE6\x97", true, "a", "marked UTF-8 cut by the read"},
        {"\xFE\xFF\x20\xAC\x20\xAC\x20\xAC"s, false, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC",
         "UTF-16 of three-byte characters only"},
        {"abcdefghij\xE9", false, "abcdefghij\xC3\xA9", "Windows-1252 after a long ASCII run"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeUserText(c.bytes, c.cut), c.text) << c.what;
}

TEST(ValidUtf8, KeepsUtf8AndMarksEveryOtherByte)
{
    const std::string bad = "\xEF\xBF\xBD";
    // Here no other encoding is tried: a malformed byte becomes U+FFFD by itself and the text
    // around it stays. Two bad bytes side by side give two marks.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"caf\xC3\xA9 \xE6\x97\xA5", "caf\xC3\xA9 \xE6\x97\xA5"},
        {"lat1_caf\xE9.txt", "lat1_caf" + bad + ".txt"},
        {"bad\xFF\xFEname", "bad" + bad + bad + "name"},
        {"\xED\xA0\x80", bad + bad + bad},   // an encoded surrogate
        {"cut \xE6\x97", "cut " + bad + bad},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(validUtf8(in), out) << in;
        // The result has to be valid to its last byte, so passing it through the function again
        // would find nothing to replace.
        EXPECT_EQ(validUtf8Length(validUtf8(in)), validUtf8(in).size()) << in;
    }
}

namespace {

// Copies each item into a string of its own. The reader hands out text that belongs to a line or
// to its own buffer, and the next read may overwrite that.
std::vector<std::string> itemsOf(const ItemReader& items)
{
    std::vector<std::string> out;
    for (std::size_t k = 0; k < items.size(); ++k)
        out.emplace_back(items[k]);
    return out;
}

// The value openQuote() has when no quote was left open. It cannot be mistaken for a position,
// since 0 is a real one.
constexpr auto kNone = std::string_view::npos;

} // namespace

// Blanks and tabs around an item are dropped, but kept inside quotes. A quote opens an item only
// at its start, so a"b is plain text, and a doubled quote inside stands for one. What follows a
// closing quote up to the comma is ignored.
TEST(ItemReader, ReadsALinesItemsByTheCommaAndQuoteRules)
{
    struct Case {
        const char* line;
        std::vector<std::string> items;
        // The position in the line of an opening quote that was never closed. In 1, " it is 3,
        // counted with the blank.
        std::size_t openQuote;
    };
    // An empty line still has one empty item, and a comma at the end adds another. An unclosed
    // quote takes the rest of the line, commas included; a doubled quote at the end does not close
    // it.
    const Case cases[] = {
        {"", {""}, kNone},
        {",", {"", ""}, kNone},
        {"1,\"G\",\"Frostgate\",\"03020305\",0", {"1", "G", "Frostgate", "03020305", "0"}, kNone},
        {"  7 ,\t x y \t,", {"7", "x y", ""}, kNone},
        {"\"a, b\",c", {"a, b", "c"}, kNone},
        {"\"say \"\"hi\"\"\",2", {"say \"hi\"", "2"}, kNone},
        {"\"\"\"\"", {"\""}, kNone},
        {"\"closed\" junk ,next", {"closed", "next"}, kNone},
        {"\"closed\" junk", {"closed"}, kNone},
        {"1,\"unclosed, with comma", {"1", "unclosed, with comma"}, 2},
        {"1,\"ends in a doubled \"\"", {"1", "ends in a doubled \""}, 2},
        {"1, \"", {"1", ""}, 3},
        {"a\"b,c", {"a\"b", "c"}, kNone},
        {" \t", {""}, kNone},
        {"9,\" padded \" ", {"9", " padded "}, kNone},
        {"a\r\nb,c", {"a\r\nb", "c"}, kNone}, // a line's items end only at commas
    };
    // One reader serves all the cases, so a quote left open in one line must not show up in the
    // result for the next.
    ItemReader items;
    for (const Case& c : cases) {
        items.readLine(c.line);
        EXPECT_EQ(itemsOf(items), c.items) << c.line;
        EXPECT_EQ(items.openQuote(), c.openQuote) << c.line;
    }
}

// Items unquoted into the reader's buffer stay whole while later ones of the
// same line grow it, and a line after a longer one shows only its own items.
TEST(ItemReader, ItemsStayWholeAndNothingOfAnEarlierLineIsLeft)
{
    ItemReader items;
    std::string line;
    std::vector<std::string> expected;
    for (int k = 0; k < 40; ++k) {
        const std::string text(static_cast<std::size_t>(k), static_cast<char>('a' + k % 26));
        // Each item holds a doubled quote, so it cannot be a plain slice of the line and has to be
        // rebuilt in the buffer. The lengths grow from 1 to 79 characters, which makes the buffer
        // grow while earlier items are still in use.
        line += (k ? "," : "") + ("\"" + text + "\"\"" + text + "\"");
        expected.push_back(text + "\"" + text);
    }
    items.readLine(line);
    EXPECT_EQ(itemsOf(items), expected);
    // Two items after forty: the count has to shrink, and the blank second item must be empty
    // rather than hold an older text.
    items.readLine("\"z\",  ");
    EXPECT_EQ(itemsOf(items), (std::vector<std::string>{"z", ""}));
    EXPECT_EQ(items.openQuote(), kNone);
    // Three quotes are an opening one and a doubled one, so the item is a single quote character
    // and the opening one at position 0 stays unclosed.
    items.readLine("\"\"\"");
    EXPECT_EQ(itemsOf(items), (std::vector<std::string>{"\""}));
    EXPECT_EQ(items.openQuote(), 0u);
    EXPECT_EQ(items.itemOr(0), "\"");
    // Past the last item itemOr gives an empty text, so a short line can be read as if its missing
    // items were empty.
    EXPECT_EQ(items.itemOr(1), "");
    EXPECT_EQ(items.itemOr(6), "");
}

// Records of CSV text end at CR, LF or CR LF outside quotes; each read says
// where the next begins, and an unclosed quote takes the rest of the text.
TEST(ItemReader, ReadsCsvRecordAfterRecord)
{
    // The view has to outlive the loop, as the reader is given the same text again with a new
    // start each time.
    const std::string_view text = "a, b\r\n\"c\nd\",\"e\"\"\"\r\rf\n\"g,\"\"h\r\n";
    struct Step {
        std::vector<std::string> items;
        std::size_t next;
        std::size_t openQuote;
    };
    // The first record is 6 characters with its CR LF. The second starts at 6, keeps the line feed
    // inside its quotes and ends with the CR at 17, so the next starts at 18. The CR after it is
    // an ending of its own and gives a record with one empty item. The last quote, at 21, is never
    // closed and takes everything up to the end.
    const Step steps[] = {
        {{"a", "b"}, 6, kNone},
        {{"c\nd", "e\""}, 18, kNone},
        {{""}, 19, kNone},
        {{"f"}, 21, kNone},
        {{"g,\"h\r\n"}, text.size(), 21},
    };
    ItemReader items;
    std::size_t at = 0;
    for (const Step& step : steps) {
        // The returned position is where the following call starts. openQuote() is counted from
        // the start of the whole text, not of the record, so 21 in the last step is a position in
        // text.
        at = items.readRecord(text, at);
        EXPECT_EQ(itemsOf(items), step.items) << at;
        EXPECT_EQ(at, step.next);
        EXPECT_EQ(items.openQuote(), step.openQuote) << at;
    }
}
