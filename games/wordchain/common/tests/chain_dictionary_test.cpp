/*
 * Feeds short in-memory word lists through the dictionary reader and checks the kept words, letter
 * tallies and scores, then tries the random picker and the mask index over such words. Reading
 * comes first because words, scores and index results all count from 1, with entry 0 left empty.
 * Fixed seeds keep the picks repeatable, and the one path that is opened is meant not to exist, so
 * no word list has to be installed.
 */
#include "games/wordchain/common/ChainDictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace wordchain;

TEST(WordchainDictionary, ReaderKeepsOnlyLinesOfTheLengthMadeOfLetters)
{
    struct Case {
        const char* line;
        bool kept;
    };
    // Spaces count as characters and are not trimmed, so "abcde " fails at six and " abcd" fails
    // on its blank. The literal holding \xe9 is split because the hex escape would otherwise
    // swallow the following "de".
    const Case cases[] = {
        {"abcde", true}, {"ABCDE", true}, {"abcde ", false}, {" abcd", false}, {"ab-de", false},
        {"abcd", false}, {"abcdef", false}, {"ab1de", false}, {"ab\xe9" "de", false}, {"ABCDe", true},
    };
    for (const Case& c : cases) {
        Dictionary d = readDictionaryBytes(std::string(c.line) + "\r\n", 5, false);
        EXPECT_EQ(d.count, c.kept ? 1 : 0) << c.line;
        if (c.kept) {
            EXPECT_EQ(d.words[1], "ABCDE") << c.line;
        }
    }
}

TEST(WordchainDictionary, AnyLineEndDuplicatesAndFileOrder)
{
    // Both ZEBRA lines stay, at entries 1 and 3, so a repeated word takes a number of its own and
    // count is 4, not 3.
    Dictionary d = readDictionaryBytes("zebra\napple\r\nzebra\rmango", 5, false);
    ASSERT_EQ(d.count, 4);
    EXPECT_EQ(d.words, (std::vector<std::string>{"", "ZEBRA", "APPLE", "ZEBRA", "MANGO"}));
}

// A line ends at CR, LF or CR LF, the last one also at the end of the bytes;
// an LF before a CR ends two lines, and no end joins two words.
TEST(WordchainDictionary, EveryLineEndSeparatesWordsAndNoneJoinsThem)
{
    struct Case {
        std::string_view bytes;
        std::vector<std::string> words; // after the unused first entry
    };
    // In the seventh case "applemango" is ten letters and is dropped whole rather than cut into
    // two fives, while "ap" and "ple" are each too short, which leaves MANGO alone.
    const Case cases[] = {
        {"", {}},
        {"\r\n\n\r", {}},
        {"apple", {"APPLE"}},
        {"apple\r", {"APPLE"}},
        {"apple\n\rmango\r\rlemon\r\n", {"APPLE", "MANGO", "LEMON"}},
        {"\r\napple\r\n\r\nmango", {"APPLE", "MANGO"}},
        {"applemango\nap\rple\nmango\r\n", {"MANGO"}},
        {"apple\r\r\n\nmangos\nlemon", {"APPLE", "LEMON"}},
    };
    for (const Case& c : cases) {
        Dictionary d = readDictionaryBytes(c.bytes, 5, false);
        std::vector<std::string> expected{""};
        expected.insert(expected.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(d.words, expected) << testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(d.count, static_cast<std::int32_t>(c.words.size()));
    }
}

TEST(WordchainDictionary, TallyCountsLettersBeforeAFailAndScoresSumTallies)
{
    // Letters are tallied as they are read, so A, B and C count although the 1 then rejects the
    // line; E, after the 1, does not.
    Dictionary bad = readDictionaryBytes("ABC1EF\n", 6, true);
    EXPECT_EQ(bad.count, 0);
    EXPECT_EQ(bad.tally[0], 1);
    EXPECT_EQ(bad.tally[1], 1);
    EXPECT_EQ(bad.tally[2], 1);
    EXPECT_EQ(bad.tally[4], 0);

    // B occurs once in the first word and six times in the second, giving 7. The first score is
    // 5*5 + 7 = 32 and the second 6*7 = 42, so scores can only be summed once the whole list is
    // tallied.
    Dictionary d = readDictionaryBytes("AAAAAB\nBBBBBB\n", 6, true);
    EXPECT_EQ(d.tally[0], 5);
    EXPECT_EQ(d.tally[1], 7);
    EXPECT_EQ(d.score[1], 32);
    EXPECT_EQ(d.score[2], 42);
}

TEST(WordchainDictionary, MissingFileGivesNoWordsAndAReason)
{
    Dictionary d = readDictionary("/nonexistent/folder/L1Ascii.txt", 5, false);
    EXPECT_EQ(d.count, 0);
    EXPECT_FALSE(d.error.empty());
    EXPECT_NE(d.error.find("L1Ascii.txt"), std::string::npos);
}

TEST(WordchainDictionary, MoreThanTheCapacityIsCutNotOverrun)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(Dictionary::kCapacity + 10) * 7);
    for (int i = 0; i < Dictionary::kCapacity + 10; ++i) {
        // The first four letters are the digits of i in base 26, lowest first, so 27 gives BBAAQ.
        // The fixed Q is tallied for every kept word, which keeps each score above zero.
        char w[6] = {char('A' + i % 26), char('A' + i / 26 % 26), char('A' + i / 676 % 26), char('A' + i / 17576 % 26),
                     'Q', 0};
        bytes += w;
        bytes += '\n';
    }
    Dictionary d = readDictionaryBytes(bytes, 5, true);
    EXPECT_EQ(d.count, Dictionary::kCapacity);
    EXPECT_TRUE(d.truncated);
    EXPECT_EQ(d.score.size(), static_cast<std::size_t>(Dictionary::kCapacity) + 1);
    EXPECT_GT(d.score.back(), 0); // words past 32767 are scored too
}

TEST(WordchainDictionary, Texts)
{
    // The "Dictionary read=" wording is also compared in full by chosenListReplacesTheWords in
    // window_checks.h, so a change has to be made in both places.
    EXPECT_EQ(readerText("/w/L1Ascii.txt", 1234), "Dictionary=/w/L1Ascii.txt, 1234 words");
    EXPECT_EQ(loadMessage("/w/a.txt", 0), "Dictionary read=/w/a.txt, 0 words");
    EXPECT_EQ(captionText("/w/a.txt", 7), "/w/a.txt, 7 words");
}

TEST(RandomPick, RangeAndZero)
{
    platform::Random r(1234);
    // The last argument decides what an empty range yields, 1 or 0. A caller that gets 1 must
    // still check the count, since an empty dictionary has no entry 1.
    Picker one(r, false, true), zero(r, false, false);
    EXPECT_EQ(one.pick(0), 1);
    EXPECT_EQ(zero.pick(0), 0);
    EXPECT_EQ(one.pick(1), 1);
    // Over a count beyond 16 bits every value stays in range and the top
    // half is reached.
    bool high = false;
    // A pick limited to 32767 would pass both range checks but never exceed 50000, so the flag is
    // what catches it.
    for (int i = 0; i < 2000; ++i) {
        std::int32_t v = one.pick(100000);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100000);
        high = high || v > 50000;
    }
    EXPECT_TRUE(high);
}

TEST(RandomPick, SeededPicksRepeat)
{
    platform::Random a(77), b(77);
    Picker pa(a, false, true), pb(b, false, true);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pa.pick(40), pb.pick(40));
}

TEST(WordIndex, MatchesMasksAtOffsetsAndFindsCopies)
{
    Dictionary d = readDictionaryBytes("CRANE\nCRATE\nGRACE\nCRANE\nTRACE\n", 5, false);
    WordIndex index(d);
    EXPECT_EQ(index.matching("CRA??").popcount(), 3);
    EXPECT_EQ(index.matching("?RA?E").popcount(), 5);
    // At offset 2 the mask covers the last three letters and fits GRACE and TRACE; at offset 3 it
    // would need a sixth letter.
    EXPECT_EQ(index.matching("ACE", 2).popcount(), 2);
    EXPECT_EQ(index.matching("ACE", 3).popcount(), 0); // past the end
    EXPECT_EQ(index.copiesOf("CRANE").popcount(), 2);
    // A question mark is a wildcard only for matching; isWord takes it as a plain character,
    // though the same mask would fit both copies of CRANE.
    EXPECT_FALSE(index.isWord("CRAN?"));
    EXPECT_FALSE(index.isWord("BRAKE"));
}
