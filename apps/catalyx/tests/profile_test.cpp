/*
 * Checks the profile text format by starting from the default lines, changing one at a time, and
 * comparing what the reader makes of them. The line order carries the meaning, so the tests
 * address lines by zero-based index, while error texts count from one. Later tests cover the
 * one-line pointer file and writes that fail. Tests that touch the disk work in a temporary tree
 * of their own, but the write-failure switch belongs to the platform layer and has to be cleared
 * by the test that sets it.
 */
#include "apps/catalyx/engine/profile.h"
#include "apps/catalyx/tests/fixture.h"

#include "platform/files.h"

#include <gtest/gtest.h>

using namespace catalyx;
using catalyx::testing::TempTree;

TEST(Profile, DefaultProfileIsTheTwentyTwoLinesAndReadsBack)
{
    const auto lines = DefaultProfileLines("/home/someone/");
    // The count follows from the layout: 16 fixed lines (0 to 15), one line for each of the three
    // columns (16 to 18), then one line each for window, tree and table (19 to 21). Adding a
    // default column moves the last three down.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "1             0             0");
    EXPECT_EQ(lines[1], "/home/someone/");
    EXPECT_EQ(lines[7], "1,0,0,1,300,0,2896,0,-1");
    EXPECT_EQ(lines[16], "NAME,-1 , 1 , 1404");
    EXPECT_EQ(lines[18], "DIRECTORY , -2, 3, 3912");
    EXPECT_EQ(lines[21], " 2437          90            4204          6385");

    const auto p = ReadProfile(lines);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->columns.size(), 3u);
    EXPECT_EQ(p->columns[0].name, "NAME");
    EXPECT_EQ(p->columns[1].name, "SIZE");
    EXPECT_EQ(p->columns[2].name, "DIRECTORY ") << "the blank before the comma stays";
    EXPECT_EQ(p->columns[2].code, DIRECTORY);
    EXPECT_EQ(p->columns[2].width, 3912);
    EXPECT_EQ(p->options.FolderAttributeMask, 23);
    EXPECT_EQ(p->options.FileAttributeMask, 7);
    EXPECT_EQ(p->options.TreeIndentation, 300);
    EXPECT_EQ(p->options.OverwriteMode, 1);
    EXPECT_EQ(p->window.width, 8998);
    EXPECT_EQ(p->tree.height, 6313);
    EXPECT_EQ(p->table.left, 2437);
}

TEST(Profile, WriteThenReadGivesEveryFieldBack)
{
    TempTree tmp;
    auto p = *ReadProfile(DefaultProfileLines(tmp.root()));
    p.options.ClearTableOnAdd = 1;
    p.options.CaseSensitiveSort = 1;
    p.options.SizeUnit = 2;
    p.options.TreeNodeHeight = "0.05";
    p.options.AttributeFilter = {1, 1, 0, 0};
    p.options.FontName = "Liberation Sans";
    // A fourth column pushes the window line from index 19 to 20, so the window checks below also
    // prove that the reader finds it by column count, not by a fixed index.
    p.columns.push_back({"LASTWRITETIME", LASTWRITETIME, 1500});
    // The order is left, top, height, width, which is why the last number, 9000, comes back as the
    // width.
    p.window = {100, 200, 7000, 9000};
    const std::string path = tmp.path("saved.pro");
    ASSERT_TRUE(WriteProfile(path, p));
    const auto back = LoadProfile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->options.ClearTableOnAdd, 1);
    EXPECT_EQ(back->options.CaseSensitiveSort, 1);
    EXPECT_EQ(back->options.SizeUnit, 2);
    EXPECT_EQ(back->options.TreeNodeHeight, "0.05");
    EXPECT_EQ(NodeHeightFactor(back->options.TreeNodeHeight), -1) << "under 0.1 leaves the height alone";
    // The test never sets the masks; they are worked out from AttributeFilter on reading. The
    // folder mask is the file mask plus 16, here 1 and 17, and 7 and 23 for the defaults.
    EXPECT_EQ(back->options.FolderAttributeMask, 17);
    EXPECT_EQ(back->options.FileAttributeMask, 1);
    EXPECT_EQ(back->options.FontName, "Liberation Sans");
    EXPECT_EQ(back->options.DefaultPath, tmp.root());
    ASSERT_EQ(back->columns.size(), 4u);
    EXPECT_EQ(back->columns[1].name, "SIZE Mb") << "the SIZE column carries the unit it is read with";
    EXPECT_EQ(back->columns[3].code, LASTWRITETIME);
    EXPECT_EQ(back->columns[3].width, 1500);
    EXPECT_EQ(back->window.left, 100);
    EXPECT_EQ(back->window.width, 9000);
    // The column is "SIZE" in one profile and "SIZE Mb" in the other, yet both give the same
    // lines, so the unit does not pile up with repeated saves. Raw default lines would not do for
    // this comparison, since the writer spaces column lines differently.
    EXPECT_EQ(ProfileLines(*back), ProfileLines(p)) << "a second round changes nothing";
    const auto lines = *platform::readLines(path);
    EXPECT_EQ(lines[16], "NAME,-1 , 1 ,1404");
    EXPECT_EQ(lines[11], "FONT SIZES");
}

TEST(Profile, BoundsAndFailures)
{
    // Each call builds a fresh default profile and replaces one line, so no case inherits a change
    // from another.
    auto with = [](std::size_t line, const std::string& text) {
        auto l = DefaultProfileLines("/");
        l[line] = text;
        return l;
    };
    EXPECT_EQ(ReadProfile(with(0, "0 0 0"))->options.LayoutMode, 1);
    EXPECT_EQ(ReadProfile(with(15, "3 7 1"))->options.SizeUnit, 0);
    // A value under 125 falls back to 150 instead of being raised to the limit: 124 gives 150,
    // while 125 stays.
    EXPECT_EQ(ReadProfile(with(7, "1,0,0,1,100,0,2896,0,-1"))->options.TreeIndentation, 150);
    EXPECT_EQ(ReadProfile(with(7, "1,0,0,1,124,0,2896,0,-1"))->options.TreeIndentation, 150);
    EXPECT_EQ(ReadProfile(with(7, "1,0,0,1,125,0,2896,0,-1"))->options.TreeIndentation, 125);
    EXPECT_EQ(ReadProfile(with(12, "6"))->options.TreeFontSize, 8);
    EXPECT_EQ(ReadProfile(with(13, "6"))->options.TableFontSize, 8);
    EXPECT_EQ(NodeHeightFactor("1.5"), 1.5);

    std::string why;
    // The first number on this line is the column count. Unlike the options above, which are
    // replaced by a usable value, a count of 0 or 11 refuses the whole profile.
    EXPECT_FALSE(ReadProfile(with(15, "0 0 1"), &why));
    EXPECT_EQ(why, "no columns");
    EXPECT_FALSE(ReadProfile(with(15, "11 0 1")));
    EXPECT_FALSE(ReadProfile(with(17, "SIZE, 40, 2, 996"))) << "code beyond 22";
    EXPECT_FALSE(ReadProfile(with(7, "1,0,zero,1,300,0,2896,0,-1")));
    auto shortFile = DefaultProfileLines("/");
    // Twenty lines end just after the window line, so the tree and table positions are missing.
    shortFile.resize(20);
    EXPECT_FALSE(ReadProfile(shortFile));
    EXPECT_FALSE(ReadProfile({}));
}

TEST(Profile, AWholeNumberOutOfItsRangeDamagesTheProfile)
{
    struct Case {
        std::size_t line;
        const char* text;
        const char* why; // "" for a profile that reads
    };
    // 4294967297 and 4294967307 would wrap to 1 and 11 in 32 bits and pass as ordinary values, so
    // the range has to be checked before narrowing. The message quotes the number as it was typed,
    // without blanks around it.
    const Case cases[] = {
        {0, "2147483647 0 0", ""},
        {0, "-2147483648.4 0 0", ""}, // rounds into the range
        {0, "2147483648 0 0", "line 1: 2147483648 is out of range (-2147483648 to 2147483647)"},
        {7, "1,0,0,1,1E+300,0,2896,0,-1", "line 8: 1E+300 is out of range (-2147483648 to 2147483647)"},
        {7, "1,0,0,1,300,0,1E+300,0,-1", ""}, // the tree's width is no whole number
        {12, "-99999999999", "line 13: -99999999999 is out of range (-2147483648 to 2147483647)"},
        {14, "1 1 4294967297 1", "line 15: 4294967297 is out of range (-2147483648 to 2147483647)"},
        {15, "1E+20 0 1", "line 16: 1E+20 is out of range (-2147483648 to 2147483647)"},
        {16, "NAME,-1 , 1 , 99999999999 ", "line 17: 99999999999 is out of range (-2147483648 to 2147483647)"},
        {17, "SIZE, 4294967307, 2, 996", "line 18: 4294967307 is out of range (-2147483648 to 2147483647)"},
        {19, " 2352 2232 1E+300 8998", "line 20: 1E+300 is out of range (-2147483648 to 2147483647)"},
        {21, " 2437 -3000000000 4204 6385", "line 22: -3000000000 is out of range (-2147483648 to 2147483647)"},
        {21, " 2437 90.5 4204 6385", ""}, // twips need not be whole
    };
    for (const Case& c : cases) {
        auto lines = DefaultProfileLines("/");
        lines[c.line] = c.text;
        std::string why;
        const auto p = ReadProfile(lines, &why);
        // An empty reason means the profile must read; the next check then also requires that
        // success leaves the reason empty.
        EXPECT_EQ(p.has_value(), !*c.why) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
}

TEST(Profile, NodeHeightsAreWholePixelsATreeCanTake)
{
    struct Case {
        const char* text;
        int base;
        std::optional<int> height;
    };
    // The height is factor times base, rounded. 1638 * 20 = 32760 is still accepted and 1639 * 20
    // = 32780 is not.
    const Case cases[] = {
        {"-1", 20, std::nullopt},
        {"0.05", 20, std::nullopt}, // under 0.1
        {"1.5", 20, 30},
        {"1.25", 18, 23},           // 22.5: halves away from zero
        {"0.1", 4, std::nullopt},   // 0.4 rounds to no height
        {"1638", 20, 32760},
        {"1639", 20, std::nullopt}, // past what a tree takes
        {"1E+300", 20, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NodeHeightOf(c.text, c.base), c.height) << c.text;
}

TEST(Profile, PointerFileKeepsAPathWithCommasAndQuotes)
{
    TempTree tmp;
    const std::string cfg = tmp.path("Catalyx.cfg");
    EXPECT_FALSE(ReadPointerFile(cfg)) << "missing";
    tmp.file("Catalyx.cfg", "");
    EXPECT_FALSE(ReadPointerFile(cfg)) << "empty";
    ASSERT_TRUE(WritePointerFile(cfg, "/home/a, b/my.pro"));
    EXPECT_EQ(*ReadPointerFile(cfg), "/home/a, b/my.pro");
    // Outer blanks and the line end go first, then one pair of quotes; the comma inside is kept.
    tmp.file("Catalyx.cfg", "  \"/x/quoted, name.pro\"  \r\n");
    EXPECT_EQ(*ReadPointerFile(cfg), "/x/quoted, name.pro");
}

// A name the reader would trim or unquote is written in quotes, so it reads
// back whole; every other name is written as it is.
TEST(Profile, PointerFileGivesBackTheNameItWasWritten)
{
    const struct {
        const char* name;
        const char* line;
    } cases[] = {
        {"/home/me/my.pro", "/home/me/my.pro"},
        {"/x/\"quoted\" name.pro", "/x/\"quoted\" name.pro"},
        {"\"/x/in quotes.pro\"", "\"\"/x/in quotes.pro\"\""},
        {" leading.pro", "\" leading.pro\""},
        {"trailing.pro ", "\"trailing.pro \""},
        {"\"half.pro", "\"half.pro"},
        {"\"", "\""},
    };
    TempTree tmp;
    const std::string cfg = tmp.path("Catalyx.cfg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WritePointerFile(cfg, c.name));
        // Checking the bytes as well as the value read back pins the quoting itself; a writer that
        // quoted every name would pass the round trip alone.
        EXPECT_EQ(platform::readBytes(cfg), std::string(c.line) + "\r\n");
        EXPECT_EQ(ReadPointerFile(cfg), std::optional<std::string>(c.name));
    }
}

TEST(Profile, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    TempTree tmp;
    const std::string path = tmp.path("Catalyx.pro");
    ASSERT_TRUE(platform::writeLines(path, DefaultProfileLines("/")));
    const auto before = platform::readBytes(path);
    platform::failAtomicWritesAfter(10);
    // The new profile has a different path from the old one, so a partial or complete overwrite
    // would show up in the byte comparison. The result is kept in a variable so that the failure
    // switch is cleared before anything is checked.
    const bool written = static_cast<bool>(WriteProfile(path, *ReadProfile(DefaultProfileLines("/other/"))));
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_FALSE(written);
    EXPECT_EQ(platform::readBytes(path), before);
    EXPECT_FALSE(WritePointerFile(tmp.path("no/such/folder/Catalyx.cfg"), "x"));
}
