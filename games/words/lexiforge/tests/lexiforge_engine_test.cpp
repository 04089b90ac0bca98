/*
 * Checks the word search, the random tiles, the printed page and the list readers against known
 * results. The search is also compared with a separate letter-counting oracle on random tiles and
 * lists, so a fault in the path search or its prefix skip shows up as a difference. tilesOf builds
 * the boards for the search and page tests, and the ListFiles fixture gives each file test its own
 * temporary folder.
 */
#include "games/words/lexiforge/WordMaker.h"

#include "games/wordlists/PackedDictionary.h"
#include "platform/files.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

using namespace lexiforge;

// Reads nine characters without checking, so the string must hold at least that many. Its fifth
// character becomes the centre tile.
TileLetters tilesOf(const char* nine)
{
    TileLetters t{};
    t[0] = ' ';
    for (int k = 1; k <= 9; ++k)
        t[static_cast<std::size_t>(k)] = nine[k - 1];
    return t;
}

// The oracle: upper-cased letters a sub-multiset of the tiles, the centre
// letter among them, at least two and at least the minimum long.
bool oracle(const std::string& line, const TileLetters& tiles, double minLength)
{
    if (line.size() < 2 || static_cast<double>(line.size()) < minLength)
        return false;
    int counts[256] = {};
    for (int k = 1; k <= 9; ++k)
        ++counts[static_cast<unsigned char>(tiles[static_cast<std::size_t>(k)])];
    bool centre = false;
    for (char c : line) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
        // Each letter uses up one tile of its kind, and a count below zero means the tiles have
        // run out. The blank is refused first, since blank tiles are counted too.
        if (c == ' ' || --counts[static_cast<unsigned char>(c)] < 0)
            return false;
        // Comparing letters is enough: tiles with the same letter are interchangeable, so a word
        // that uses the centre letter can always take it from tile 5.
        centre = centre || c == tiles[5];
    }
    return centre;
}

TEST(MakeWordsSearch, AgreesWithAMultisetOracle)
{
    platform::Random rng(2024);
    // E stands twice among the ten letters, and tiles are drawn with replacement, so repeated
    // letters are common and paths often branch.
    const std::string letters = "AEEIOSTRNL";
    for (int round = 0; round < 60; ++round) {
        std::string nine;
        for (int k = 0; k < 9; ++k)
            nine += letters[static_cast<std::size_t>(rng.below(static_cast<int>(letters.size())))];
        const TileLetters tiles = tilesOf(nine.c_str());
        std::vector<std::string> lines;
        for (int n = 0; n < 400; ++n) {
            std::string w;
            const int len = 1 + rng.below(9);
            for (int i = 0; i < len; ++i)
                w += letters[static_cast<std::size_t>(rng.below(static_cast<int>(letters.size())))];
            // Every seventh word is put in lower case to exercise the case folding; the expected
            // words are upper-cased to match.
            if (n % 7 == 0)
                for (char& c : w)
                    c = static_cast<char>(c + 32);
            lines.push_back(w);
        }
        // Odd lines: empty, one character, a trailing blank, a leading digit
        // or apostrophe, an accented first letter, a byte above 127.
        for (const char* odd : {"", "A", "EAT ", "9EAT", "'EAT", "\xC3\x89TE", "\xFFSE"})
            lines.push_back(odd);
        // Sorting brings lines with a common prefix together, which is where the skip in MakeWords
        // takes effect.
        std::sort(lines.begin(), lines.end());
        // At 0 only the two-character floor applies; at 4 the minimum itself cuts words off.
        for (double minLength : {0.0, 4.0}) {
            std::vector<std::string> expected;
            for (const auto& line : lines)
                if (oracle(line, tiles, minLength)) {
                    std::string upper = line;
                    for (char& c : upper)
                        if (c >= 'a' && c <= 'z')
                            c = static_cast<char>(c - 32);
                    expected.push_back(upper);
                }
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(MakeWords(lines, tiles, minLength).words, expected) << nine << " min " << minLength;
        }
    }
}

TEST(MakeWordsSearch, RepeatedLetterOnALowerTileStillFindsThePathThroughTheCentre)
{
    // E on tiles 2 and 5: a word using E once is listed, as is one using it twice.
    const auto made = MakeWords({"BE", "BEE", "EEE", "TAB"}, tilesOf("BEATEXYZQ"), 0);
    // EEE stops after two letters, as there are two E tiles. TAB fits on tiles 4, 3 and 1 but
    // misses the centre, E on tile 5.
    EXPECT_EQ(made.words, (std::vector<std::string>{"BE", "BEE"}));
}

TEST(MakeWordsSearch, SummaryNamesLongestAndNineLetterWords)
{
    const auto tiles = tilesOf("TEARSONIC");
    const auto made = MakeWords({"ACTIONERS", "CREATIONS", "ROAST", "ROASTS", "TEARS", "TEARS"}, tiles, 0);
    // ROASTS fails because S is only on tile 5 and is needed twice. TEARS appears twice because
    // duplicates are kept.
    EXPECT_EQ(made.words, (std::vector<std::string>{"ACTIONERS", "CREATIONS", "ROAST", "TEARS", "TEARS"}));
    EXPECT_EQ(made.longest, "ACTIONERS");
    // Two words have nine letters: the longest is the first of them in sorted order, the
    // nine-letter word the last.
    EXPECT_EQ(made.nineLetter, "CREATIONS");
    EXPECT_EQ(summaryText(made), "Total Words = 5\r\nMax Length Word = ACTIONERS\r\n9-Letter Word = CREATIONS");
    const auto none = MakeWords({}, tiles, 0);
    EXPECT_EQ(summaryText(none), "Total Words = 0\r\nMax Length Word = \r\n9-Letter Word = none");
    EXPECT_EQ(MakeWords({"ROAST", "TEARS", "ACTIONERS"}, tiles, 9).words, std::vector<std::string>{"ACTIONERS"});
}

TEST(MakeWordsSearch, MatchWordCountsTheFormedPrefix)
{
    const WordMaker maker(tilesOf("CATDOGSUN"));
    // D, O and G fit, and no tile shows M, so counting stops at 3.
    EXPECT_EQ(maker.MatchWord("DOGMA").formed, 3);
    EXPECT_EQ(maker.MatchWord("XYZ").formed, 0);
    EXPECT_EQ(maker.MatchWord("CAT").formed, 3);
    // CAT lies on tiles 1, 2 and 3, while the centre is the O on tile 5, which the lower-case god
    // below does use.
    EXPECT_FALSE(maker.MatchWord("CAT").throughCentre);
    EXPECT_TRUE(maker.MatchWord("god").throughCentre);
    // The only T is already taken by the third letter.
    EXPECT_EQ(maker.MatchWord("CATT").formed, 3);
}

TEST(RandomLetterTiles, NineDifferentCapitals)
{
    for (int n = 0; n < 20; ++n) {
        const auto tiles = RandomLetters();
        std::string nine(tiles.begin() + 1, tiles.end());
        for (char c : nine)
            EXPECT_TRUE(c >= 'A' && c <= 'Z');
        // std::unique drops only neighbouring equals, so the letters must be sorted before it can
        // show a repeat.
        std::sort(nine.begin(), nine.end());
        EXPECT_EQ(std::unique(nine.begin(), nine.end()), nine.end());
    }
}

TEST(PrintedPage, NumbersWordsAndSummary)
{
    std::vector<std::string> words(1000, "AB");
    // The only nine-letter word sits in the middle of the list, so the summary's last line shows
    // that printLines scans the words it is given.
    words[3] = "ABCDEFGHI";
    const auto lines = printLines(tilesOf("ABCDEFGHI"), words);
    EXPECT_EQ(lines[1], "      A B C");
    EXPECT_EQ(lines[3], "      G H I");
    EXPECT_EQ(lines[5], "      001 AB");
    EXPECT_EQ(lines[5 + 98], "      099 AB");
    EXPECT_EQ(lines[5 + 999], "      1000 AB");
    EXPECT_EQ(lines.back(), "      9-Letter Word = ABCDEFGHI");
    const auto empty = printLines(tilesOf("ABCDEFGHI"), {});
    // With no words, the blank lines before and after the list stand next to each other.
    EXPECT_EQ(empty, (std::vector<std::string>{"", "      A B C", "      D E F", "      G H I", "",
                                                "", "      Total Words = 0", "      Max Length Word = ",
                                                "      9-Letter Word = none"}));
}

class ListFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name is part of the folder name, so the tests of this fixture do not
        // share files.
        dir_ = std::filesystem::temp_directory_path() /
               ("lexiforge-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    // GoogleTest runs this after a failed ASSERT as well, so the folder is removed either way.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(ListFiles, PlainListKeepsLinesAndRefusesOverCapacity)
{
    ASSERT_TRUE(platform::writeAtomic(dir_ / "l.txt", "cat \r\nA\r\n\r\ndog"));
    const auto read = ReadWordList(dir_ / "l.txt");
    EXPECT_TRUE(read.error.empty());
    // The trailing blank, the one-letter line and the empty line all survive reading; MakeWords is
    // what passes over lines shorter than two characters.
    EXPECT_EQ(read.lines, (std::vector<std::string>{"cat ", "A", "", "dog"}));
    std::string big;
    for (int i = 0; i < 250000; ++i)
        big += "AB\n";
    ASSERT_TRUE(platform::writeAtomic(dir_ / "full.txt", big));
    // The file ends in a line break, and that adds no extra line, so the count is exactly at the
    // limit. One more line below tips it over.
    EXPECT_EQ(ReadWordList(dir_ / "full.txt").lines.size(), 250000u);
    ASSERT_TRUE(platform::writeAtomic(dir_ / "over.txt", big + "CD\n"));
    EXPECT_FALSE(ReadWordList(dir_ / "over.txt").error.empty());
    EXPECT_FALSE(ReadWordList(dir_ / "missing.txt").error.empty());
}

TEST_F(ListFiles, PackedDictionaryReadsThroughTheSharedReader)
{
    const std::vector<std::string> words = {"ABLE", "ABLER", "ABOUT", "BAKE"};
    // Writer and reader are given the same key, so the words must come back unchanged and in
    // order.
    ASSERT_TRUE(wordlists::WritePackedDictionary(dir_ / "p.dat", words, "JXQRB"));
    const auto read = LoadPackedDictionary(dir_ / "p.dat", "JXQRB");
    EXPECT_TRUE(read.error.empty()) << read.error;
    EXPECT_EQ(read.lines, words);
    ASSERT_TRUE(platform::writeAtomic(dir_ / "bad.dat", "no header\r\n"));
    EXPECT_FALSE(LoadPackedDictionary(dir_ / "bad.dat", "JXQRB").error.empty());
}

TEST(LexiforgeLetters, RandomLettersWithinOneClockTickAllDiffer)
{
    // Holds the clock for the whole loop, so the time cannot be what makes the draws differ; the
    // generator's own state has to carry over between reseeds.
    platform::HeldClock clock(20000.75f);
    // A fixed starting state makes the run repeatable.
    platform::rng().setState(0x50000);
    std::set<TileLetters> drawn;
    for (int i = 0; i < 300; ++i)
        drawn.insert(RandomLetters());
    // The set merges equal boards, so a size of 300 means that no draw repeated an earlier one.
    EXPECT_EQ(drawn.size(), 300u);
}

} // namespace
