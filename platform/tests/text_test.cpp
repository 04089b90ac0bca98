#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace platform;

namespace {

TEST(NumberText, WritesSignPlaceFifteenDigitsAndExponents)
{
    struct Case { double value; const char* str; const char* plain; };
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

TEST(LeadingNumber, ReadsTheNumberTheTextStartsWith)
{
    struct Case { const char* text; double value; };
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

TEST(Rounding, RealToIntegerGoesToTheEvenNeighbour)
{
    struct Case { double value; std::int64_t rounded; };
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.6, 3}, {-2.6, -3}, {7, 7}, {4503599627370495.5, 4503599627370496},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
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
    for (double b : {0.0, 0.4, -0.5, 0.5}) {
        bool failed = false;
        EXPECT_EQ(intDiv(7, b, &failed), 0) << b;
        EXPECT_TRUE(failed) << b;
        failed = false;
        EXPECT_EQ(intMod(7, b, &failed), 0) << b;
        EXPECT_TRUE(failed) << b;
    }
    EXPECT_EQ(intDiv(7, 0), 0); // no flag asked for: still no crash
    EXPECT_EQ(intDiv(static_cast<double>(std::numeric_limits<std::int64_t>::min()), -1),
              std::numeric_limits<std::int64_t>::min());
}

TEST(IntAndFix, FloorAndTruncate)
{
    EXPECT_EQ(vbInt(-2.5), -3);
    EXPECT_EQ(vbFix(-2.5), -2);
    EXPECT_EQ(vbInt(2.7), 2);
    EXPECT_EQ(vbFix(2.7), 2);
    EXPECT_EQ(vbInt(-3), -3);
}

TEST(HexText, UpperCaseAndNegativesAs32Bit)
{
    EXPECT_EQ(hexText(255), "FF");
    EXPECT_EQ(hexText(0), "0");
    EXPECT_EQ(hexText(0x1234ABCD), "1234ABCD");
    EXPECT_EQ(hexText(-1), "FFFFFFFF");
    EXPECT_EQ(hexText(-256), "FFFFFF00");
    EXPECT_EQ(hexText(4294967296LL), "100000000");
}

TEST(FormatNumber, PatternsTheProgramsUse)
{
    struct Case { double value; const char* pattern; const char* text; };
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
    EXPECT_EQ(toUpper("stra\xC3\x9F" "e \xC3\xBF \xC5\xA1 \xC5\xBE"), // straße ÿ š ž
              "STRA\xC3\x9F" "E \xC5\xB8 \xC5\xA0 \xC5\xBD");
    EXPECT_EQ(toLower("\xC3\x80\xC3\x89\xC3\x8E \xC5\xBD \xC3\x97"), // ÀÉÎ Ž ×
              "\xC3\xA0\xC3\xA9\xC3\xAE \xC5\xBE \xC3\x97");
    EXPECT_EQ(toUpper("a\xFF" "b"), "A\xFF" "B"); // malformed bytes pass through
}

TEST(Trim, BlanksOnly)
{
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("\ta\t"), "\ta\t");
    EXPECT_EQ(ltrim("  x "), "x ");
    EXPECT_EQ(rtrim("  x "), "  x");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim(""), "");
}

TEST(Cp1252, DecodesTheWholeTable)
{
    EXPECT_EQ(fromCp1252("\x80"), "\xE2\x82\xAC");       // euro sign
    EXPECT_EQ(fromCp1252("\x85"), "\xE2\x80\xA6");       // ellipsis
    EXPECT_EQ(fromCp1252("\x93x\x94"), "\xE2\x80\x9Cx\xE2\x80\x9D");
    EXPECT_EQ(fromCp1252("\x9F"), "\xC5\xB8");           // Y diaeresis
    EXPECT_EQ(fromCp1252("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(fromCp1252("\xA0\xFF"), "\xC2\xA0\xC3\xBF");
    for (char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {  // undefined: C1 controls
        std::string expected = {'\xC2', b};
        EXPECT_EQ(fromCp1252(std::string(1, b)), expected);
    }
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

TEST(Cp1252, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    std::string utf8 = fromCp1252(all);
    EXPECT_EQ(toCp1252(utf8), all);
}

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
