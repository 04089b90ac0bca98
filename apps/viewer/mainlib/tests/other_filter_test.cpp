// The Other filter's "Set": texts, case, the pattern limit, and the
// criteria as PassesOtherFilter applies them.
#include "files/tree/file_listing.h"

#include "files/tests/fixtures.h"

#include <gtest/gtest.h>

namespace {

using files::Compare;

// Each test starts with new criteria and a new state. Within a test both carry over from one
// SetOtherFilter call to the next, which the refusal test relies on.
struct OtherFilter : ::testing::Test {
    files::ViewerState state;
    files::OtherFilterCriteria c;
    // SetOtherFilter also writes the names into FilterTab[6], so the tabs are filled in first.
    void SetUp() override { files::setDefaultFilterTabs(state); }
};

// A star, nothing and blanks alone all mean no name criterion. The description and the tab then
// both show a star, whatever was typed.
TEST_F(OtherFilter, InitialEntriesSetNoCriterion)
{
    for (const char* names : {"*", "", "   "}) {
        files::OtherFilterBoxes b;
        b.names = names;
        ASSERT_TRUE(files::SetOtherFilter(c, state, b).ok);
        EXPECT_EQ(c.OtherFilterText, "[*]") << names;
        // The index of the last pattern, not a count, so -1 stands for none.
        EXPECT_EQ(c.OtherPatternLast, -1);
        EXPECT_EQ(state.FilterTab[6].Extensions, "*");
    }
}

// A box without a usable value shows a star, and the entered text is kept as typed, blanks
// included.
TEST_F(OtherFilter, DescriptionTexts)
{
    struct Case {
        files::OtherFilterBoxes boxes;
        const char* text;
    };
    // Less is written as <=, Greater as >= and Equal as =. In the second case " 100 " keeps its
    // blanks and the lack of attributes leaves a bare "Attr". In the third, "-3" is shown behind a
    // star because it sets nothing, whereas a size of 0 is a real criterion, written =0.
    const Case cases[] = {
        {{"*.txt", "5", "", Compare::Less, Compare::Equal, {true, false, false, false}},
         "Name[*.txt],NameLength[<=5],FileLength[*],Attr[Hidden]"},
        {{"s*.dll;?b.c*", "", " 100 ", Compare::Equal, Compare::Greater, {}},
         "Name[s*.dll;?b.c*],NameLength[*],FileLength[>= 100 ],Attr"},
        {{"*", "-3", "0", Compare::Greater, Compare::Equal, {false, false, true, true}},
         "Name[*],NameLength[*-3],FileLength[=0],Attr[ReadOnly][System]"},
    };
    for (const auto& k : cases) {
        ASSERT_TRUE(files::SetOtherFilter(c, state, k.boxes).ok);
        EXPECT_EQ(c.OtherFilterText, k.text);
    }
    EXPECT_EQ(c.OtherNameLength, 0); // a negative length sets no criterion
    EXPECT_EQ(c.OtherFileLength, 0);
}

// Empty entries between semicolons are dropped. Patterns are stored in capitals unless the first
// entry is "^", which turns on case sensitivity and is not kept as a pattern itself.
TEST_F(OtherFilter, CaseAndEmptyEntries)
{
    files::OtherFilterBoxes b;
    b.names = "a*;;B?";
    ASSERT_TRUE(files::SetOtherFilter(c, state, b).ok);
    EXPECT_EQ(c.OtherNamePatterns, (std::vector<std::string>{"A*", "B?"}));
    EXPECT_EQ(c.OtherPatternLast, 1);
    EXPECT_EQ(c.OtherNameCaseSensitive, 0);
    b.names = "^;a*;B?";
    ASSERT_TRUE(files::SetOtherFilter(c, state, b).ok);
    EXPECT_EQ(c.OtherNamePatterns, (std::vector<std::string>{"a*", "B?"}));
    EXPECT_EQ(c.OtherNameCaseSensitive, 1);
}

TEST_F(OtherFilter, SixteenPatternsAreAcceptedTheSeventeenthIsRefused)
{
    std::string sixteen;
    // Gives "p0*;p1*;" and so on up to "p15*", with no semicolon in front of the first.
    for (int i = 0; i < 16; ++i)
        sixteen += (i ? ";" : "") + std::string("p") + std::to_string(i) + "*";
    files::OtherFilterBoxes b;
    b.names = sixteen;
    b.length = "4";
    ASSERT_TRUE(files::SetOtherFilter(c, state, b).ok);
    EXPECT_EQ(c.OtherPatternLast, 15);
    const std::string before = c.OtherFilterText;

    // The empty entry between the two semicolons does not count, so p16* is the seventeenth
    // pattern and the first one too many.
    b.names = sixteen + ";;p16*";
    // Changed along with the names, to show that a refusal also keeps back the boxes that were in
    // order.
    b.length = "9";
    const auto r = files::SetOtherFilter(c, state, b);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "too many search criteria\r\n" + b.names);
    // Refused whole: the filter in force and its description stay as they were.
    EXPECT_EQ(c.OtherPatternLast, 15);
    // The stored pattern is in capitals, while the tab on the next line keeps the text as typed.
    EXPECT_EQ(c.OtherNamePatterns.back(), "P15*");
    EXPECT_EQ(state.FilterTab[6].Extensions, sixteen);
    EXPECT_EQ(c.OtherNameLength, 4);
    EXPECT_EQ(c.OtherFilterText, before);
}

TEST_F(OtherFilter, SizeZeroEqualPassesOnlyEmptyFiles)
{
    fx::TempDir dir;
    fx::writeFile(dir.path / "empty.txt", "");
    fx::writeFile(dir.path / "full.txt", "x");
    files::OtherFilterBoxes b;
    // Zero is a size to compare with, unlike an empty box: the empty file passes and the one of a
    // single byte does not.
    b.size = "0";
    ASSERT_TRUE(files::SetOtherFilter(c, state, b).ok);
    EXPECT_EQ(files::PassesOtherFilter(c, dir.str() + "empty.txt"), 1);
    EXPECT_EQ(files::PassesOtherFilter(c, dir.str() + "full.txt"), 0);

    // Clears the size criterion, so from here on only the name pattern and the name length decide.
    b = {};
    b.names = "f*";
    b.length = "8";
    b.nameCompare = Compare::Less; // strict: "full.txt" has 8 characters
    ASSERT_TRUE(files::SetOtherFilter(c, state, b).ok);
    EXPECT_EQ(files::PassesOtherFilter(c, dir.str() + "full.txt"), 0);
    // 8 < 9, so full.txt now passes. empty.txt has 9 characters and does not start with f, so it
    // fails on both counts.
    b.length = "9";
    ASSERT_TRUE(files::SetOtherFilter(c, state, b).ok);
    EXPECT_EQ(files::PassesOtherFilter(c, dir.str() + "full.txt"), 1);
    EXPECT_EQ(files::PassesOtherFilter(c, dir.str() + "empty.txt"), 0);

    // With all criteria gone, the file just turned away passes again.
    files::ResetOtherFilter(c);
    EXPECT_EQ(c.OtherFilterText, "[*]");
    EXPECT_EQ(files::PassesOtherFilter(c, dir.str() + "empty.txt"), 1);
}

} // namespace
