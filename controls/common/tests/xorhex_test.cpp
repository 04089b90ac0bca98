#include "controls/common/ScrambleKeys.h"
#include "controls/common/XorHexText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(XorHexText, EncodesGivenCases)
{
    struct Case {
        std::string text, key, scrambled;
    };
    const Case cases[] = {
        {"", "abc", ""},
        // 'a' ^ 'a' = 0 is a blank and one digit.
        {"a", "a", " 0"},
        // 'A'(41) ^ 'b'(62) = 23; 'B'(42) ^ 'b' = 20.
        {"AB", "b", "2320"},
        // The key is reused from its first character: 'x' ^ 'k', 'y' ^ 'e', 'z' ^ 'k'.
        {"xyz", "ke", "131C11"},
        // A key longer than the text uses only its first characters.
        {"x", "kezzz", "13"},
        // Codes above 127: 0xE9 ^ 0x01 = 0xE8; 0xFF ^ 0x0F = 0xF0.
        {std::string("\xE9\xFF"), std::string("\x01\x0F"), "E8F0"},
        // A value below 16 that is not zero: '1'(31) ^ '0'(30) = 1.
        {"1", "0", " 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XorHexEncodeText(c.text, c.key), c.scrambled) << c.text;
}

TEST(XorHexText, HighPadReplacesOnlyTheBlankOfValuesBelowSixteen)
{
    // 'a' ^ 'a' = 0, 'b' ^ 'a' = 3, 'A' ^ 'a' = 0x20: only the first two are padded.
    EXPECT_EQ(XorHexEncodeText("abA", "a", '0'), "000320");
    EXPECT_EQ(XorHexEncodeText("abA", "a"), " 0 320");
    EXPECT_EQ(XorHexEncodeText("abA", "a", 'x'), "x0x320");
    EXPECT_EQ(XorHexDecodeText("000320", "a"), "abA");
}

TEST(XorHexText, RoundTripsEveryByteAndLength)
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    for (const std::string& key : {std::string("k"), std::string("vqmek"), std::string("382ZKQWF"),
                                   std::string("\x80\xFF\x01", 3)}) {
        const std::string scrambled = XorHexEncodeText(all, key);
        ASSERT_EQ(scrambled.size(), all.size() * 2);
        EXPECT_EQ(XorHexDecodeText(scrambled, key), all) << key;
        for (std::size_t n = 0; n < 12; ++n)
            EXPECT_EQ(XorHexDecodeText(XorHexEncodeText(all.substr(40, n), key), key), all.substr(40, n));
    }
}

TEST(XorHexText, ThreeCharacterCounterGivesSixCharacters)
{
    EXPECT_EQ(XorHexEncodeText("  0", "vqmek").size(), 6u);
}

TEST(XorHexText, DecodesOddInputWithoutComplaint)
{
    struct Case {
        std::string scrambled, key, text;
    };
    const Case cases[] = {
        {"", "k", ""},
        {"3135", "00", "\x01\x05"},
        // Odd length: the last character is read alone as one digit (3 ^ '0' = '3').
        {"313", "00", "\x01" "3"},
        // Two blanks, or non-hex characters, read as 0 and give the key character.
        {"  ", "Q", "Q"},
        {"ZZ", "Q", "Q"},
        // Only the leading hex digits count: "1G" is 1.
        {"1G", "0", "1"},
        // Either case is accepted.
        {"ff", std::string("\x0F"), "\xF0"},
        // Blank after the digit is trimmed: "A " is 10.
        {"A ", std::string(1, '\0'), "\x0A"},
        // A leading blank is trimmed too: " 5" is 5, " G" and a lone blank are 0.
        {" 5", std::string(1, '\0'), "\x05"},
        {" G", "Q", "Q"},
        {"41 ", "AA", std::string("\0A", 2)},
        // A non-hex first character ends the number before a good digit.
        {"Z5", "Q", "Q"},
        // The key cycles by pair, not by character, across a longer text.
        {"000000", "abc", "abc"},
        {"0000000", "ab", "abab"},
        // Bytes above 127 in the input are not digits.
        {std::string("\xC1" "1"), "Q", "Q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XorHexDecodeText(c.scrambled, c.key), c.text) << c.scrambled;
}

TEST(XorHexText, CombinationOfZeroGivesCodeZero)
{
    const std::string decoded = XorHexDecodeText("41", "A");
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0], '\0');
}

TEST(XorHexText, EmptyKeyFailsOnlyWhenThereIsTextToScramble)
{
    EXPECT_THROW(XorHexEncodeText("a", ""), std::invalid_argument);
    EXPECT_THROW(XorHexDecodeText("41", ""), std::invalid_argument);
    EXPECT_EQ(XorHexEncodeText("", ""), "");
    EXPECT_EQ(XorHexDecodeText("", ""), "");
}

TEST(ScrambleKeys, DefaultsHaveTheirForms)
{
    const ScrambleKeys keys;
    ASSERT_EQ(keys.score.size(), 5u);
    for (char c : keys.score)
        EXPECT_TRUE(c >= 'a' && c <= 'z') << keys.score;
    ASSERT_EQ(keys.topTen.size(), 8u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(keys.topTen[i] >= '0' && keys.topTen[i] <= '9') << keys.topTen;
    for (int i = 3; i < 8; ++i)
        EXPECT_TRUE(keys.topTen[i] >= 'A' && keys.topTen[i] <= 'Z') << keys.topTen;
    ASSERT_EQ(keys.marker.size(), 5u);
    for (char c : keys.marker)
        EXPECT_TRUE(c >= 'A' && c <= 'Z') << keys.marker;
    EXPECT_EQ(keys.summed.size(), 7u);
}

TEST(ScrambleKeys, OverridesByNameAndRefusesEmptyOrUnknown)
{
    ScrambleKeys keys;
    EXPECT_TRUE(keys.set("scorekey", "abcde"));
    EXPECT_EQ(keys.score, "abcde");
    EXPECT_TRUE(keys.set("TopTenKey", "111AAAAA"));
    EXPECT_EQ(keys.topTen, "111AAAAA");
    EXPECT_TRUE(keys.set("MARKERKEY", "ZZZZZ"));
    EXPECT_EQ(keys.marker, "ZZZZZ");
    EXPECT_TRUE(keys.set("SummedKey", "abc1234"));
    EXPECT_EQ(keys.summed, "abc1234");

    EXPECT_FALSE(keys.set("ScoreKey", ""));
    EXPECT_EQ(keys.score, "abcde");
    EXPECT_FALSE(keys.set("OtherKey", "x"));
    EXPECT_EQ(ScrambleKeys{}.score, ScrambleKeys::kDefaultScoreKey);
}

} // namespace
