/*
 * Checks that a scrambled line reads back as its entry, that damage is noticed, and that appending
 * gives the same text as scrambling each entry by itself. A line holds two hex digits for each
 * character of the entry and for four more, so its length is 2 x (n + 4).
 */
#include "controls/common/SummedLine.h"

#include "controls/common/ScrambleKeys.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {
constexpr std::string_view kKey = ScrambleKeys::kDefaultSummedKey;
} // namespace

TEST(SummedLine, DefaultRowIsThirtyTwoHexDigitsAndReadsBackWhole)
{
    // Twelve characters and the four added ones make 16 pairs, hence 32 digits.
    const std::string line = scrambleSummedLine("080 Genius1 ", kKey);
    EXPECT_EQ(line.size(), 32u);
    EXPECT_EQ(line.find(' '), std::string::npos);
    for (char c : line)
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << line;
    EXPECT_EQ(unscrambleSummedLine(line, kKey), "080 Genius1 ");
}

TEST(SummedLine, PairsAreZeroPaddedAndTheKeyRestartsEachLine)
{
    // A character equal to its key character scrambles to 00.
    const std::string key(kKey);
    // The key's own seven characters come first and give seven 00 pairs, the 14 zeros expected
    // below.
    std::string entry = key + "abcd";
    const std::string line = scrambleSummedLine(entry, key);
    EXPECT_EQ(line.substr(0, 14), "00000000000000");
    EXPECT_EQ(scrambleSummedLine(entry, key), line); // no state carried between lines
}

TEST(SummedLine, DamageIsDetected)
{
    const std::string good = scrambleSummedLine("093 Ruva1   ", kKey);
    // 22 digits are the pairs of the eleven characters that the sum counts.
    for (std::size_t i = 0; i < 22; ++i) {
        std::string bad = good;
        // The new digit must differ from the old one, or the line would still be good: 7 becomes
        // 8, anything else becomes 7.
        bad[i] = bad[i] == '7' ? '8' : '7';
        EXPECT_FALSE(unscrambleSummedLine(bad, kKey)) << "digit " << i;
    }
    EXPECT_FALSE(unscrambleSummedLine(good.substr(0, 20), kKey));
    EXPECT_FALSE(unscrambleSummedLine(good, "zzzzzzz"));
    EXPECT_FALSE(unscrambleSummedLine("", kKey));
}

TEST(SummedLine, AppendedLinesAreTheLinesOfEachEntryWhateverTheirLength)
{
    // Short, usual and far longer entries (the long ones are put together
    // apart from the usual ones); the sum counts the first eleven only.
    const std::string entries[] = {"080 Genius1 ", "abcdefghijk", std::string(70, 'x') + "end", "\xE9" "99 \xFF\x01name  "};
    std::string all = "head";
    for (const std::string& e : entries)
        appendSummedLine(all, e, kKey);
    std::string want = "head";
    // Starts after the four characters of "head", which must stay in front.
    std::size_t at = 4;
    for (const std::string& e : entries) {
        const std::string line = scrambleSummedLine(e, kKey);
        EXPECT_EQ(line.size(), 2 * (e.size() + 4)) << e;
        EXPECT_EQ(unscrambleSummedLine(line, kKey), e);
        EXPECT_EQ(all.substr(at, line.size()), line) << e;
        at += line.size();
        want += line;
    }
    EXPECT_EQ(all, want);
    std::string untouched = "kept";
    // With an empty key the call must throw before it has added anything to the string.
    EXPECT_THROW(appendSummedLine(untouched, "abcdefghijk", ""), std::invalid_argument);
    EXPECT_EQ(untouched, "kept");
}
