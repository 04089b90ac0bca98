#include "games/wordlists/PhoneticCode.h"

#include <gtest/gtest.h>

namespace {

using phonetic::PhoneticCode;

TEST(PhoneticCode, WorkedResults)
{
    struct Case { const char* word; const char* code; };
    constexpr Case kCases[] = {
        {"Moskowitz", "645740"}, {"Anna", "060000"}, {"Peters", "734000"},
        {"Schwarz", "474000"}, {"Auerbach", "097500"}, {"Saxton", "454360"},
        {"Rhyme", "956000"}, {"Lemon", "866000"}, {"Hugh", "550000"},
        {"Kleinmann", "586660"}, {"Mnemonic", "664000"}, {"Ahoy", "050000"},
        {"Hello", "580000"},
    };
    for (const auto& c : kCases) {
        const auto code = PhoneticCode(c.word);
        ASSERT_TRUE(code.has_value()) << c.word;
        EXPECT_EQ(*code, c.code) << c.word;
    }
}

TEST(PhoneticCode, CasePunctuationAndBlanksDoNotMatter)
{
    // Rows of texts that must code alike.
    const std::vector<std::vector<const char*>> rows = {
        {"o'neil", "ONEIL", "O-Neil", "  oneil  "},
        {"two words", "TWOWORDS", "two-words!", "2 two words 9"},
        {"Rhyme", "rhyme", "R.H.Y.M.E."},
    };
    for (const auto& row : rows) {
        const auto first = PhoneticCode(row.front());
        ASSERT_TRUE(first) << row.front();
        for (const char* word : row)
            EXPECT_EQ(PhoneticCode(word), first) << word;
    }
}

TEST(PhoneticCode, LongestGroupWinsAndStartColumnOnlyAtFirstPosition)
{
    // SCHTSCH at the start is one group coded 2; as SCH + TSCH it would be 44.
    EXPECT_EQ(PhoneticCode("Schtschur"), "290000");
    // Mid-word the same group takes the other column (4 before a consonant).
    EXPECT_EQ(*PhoneticCode("Aschtsch"), "040000");
}

TEST(PhoneticCode, EmptyAfterNormalisingIsAFailure)
{
    for (const char* text : {"", "   ", "1234", "--!?", "  .,; "})
        EXPECT_FALSE(PhoneticCode(text).has_value()) << '"' << text << '"';
}

TEST(PhoneticCode, CharactersWithoutARowCodeToZeros)
{
    EXPECT_EQ(PhoneticCode("\"\""), "000000");
    EXPECT_EQ(PhoneticCode("\xC3\xA9"), "000000"); // an accented letter in UTF-8
}

} // namespace
