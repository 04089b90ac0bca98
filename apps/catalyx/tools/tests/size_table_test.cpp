/*
 * Checks the size table as plain rows, from the folder walk to the exported text.
 * CollectFolderFiles lists a temporary tree and SumFilesByType groups its files into rows, while
 * the sort and export tests start from grids built by hand. A type row is count, type, smallest,
 * largest and total size, then the shares of bytes and of files, all held as text. Row 0 of a grid
 * is the headings, so data begins at row 1.
 */
#include "apps/catalyx/tools/size_table.h"

#include "apps/catalyx/tests/fixture.h"
#include "platform/files.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include <unistd.h>

namespace catalyx {
namespace {

using testing::TempTree;

std::vector<TypeSizeRow> sumFolder(const TempTree& tree, int unit)
{
    Progress p;
    FolderTypeWalk walk = CollectFolderFiles(tree.root(), p);
    // A walk cut short would give sums that are too small, so the helper rules it out before any
    // rows are compared.
    EXPECT_FALSE(walk.stopped);
    return SumFilesByType(std::move(walk.files), unit, p);
}

TEST(SumFilesByType, GroupsByTypeWithShares)
{
    TempTree tree;
    tree.file("a.txt", std::string(100, 'a'));
    tree.file("sub/b.TXT", std::string(300, 'b'));
    tree.file("c", std::string(50, 'c'));
    tree.file(".hidden.txt", std::string(999, 'h'));
    const auto rows = sumFolder(tree, 0);
    ASSERT_EQ(rows.size(), 3u);
    // 50 of 450 bytes is 11.1 and one file of three is 33.3. The key of seven blanks sorts before
    // the lettered one, and the 999 hidden bytes enter nowhere.
    EXPECT_EQ(rows[0], (TypeSizeRow{" 1", "       ", " 50", " 50", " 50", "11.1 ", "33.3 "}));
    EXPECT_EQ(rows[1], (TypeSizeRow{" 2", "    TXT", " 100", " 300", " 400", "88.9 ", "66.7 "}));
    EXPECT_EQ(rows[2], (TypeSizeRow{" 3", ".all.", " ", " ", " 450", "100. ", "100. "}));

    const auto kb = sumFolder(tree, 1);
    ASSERT_EQ(kb.size(), 3u);
    // Sizes are divided by 1024 and kept to three places: 100 bytes give 0.098 and 400 give 0.391.
    // The shares are the same in either unit.
    EXPECT_EQ(kb[1][2], "0.098");
    EXPECT_EQ(kb[1][3], "0.293");
    EXPECT_EQ(kb[1][4], "0.391");
    EXPECT_EQ(kb[1][5], "88.9 ");
}

TEST(SumFilesByType, LongExtensionsKeepTheirOwnGroupAndSize)
{
    TempTree tree;
    tree.file("a.markdown", std::string(7, 'm'));
    tree.file("b.desktop", std::string(1000, 'd'));
    tree.file("c.Desktop", std::string(5, 'd'));
    tree.file("d.markdowns", std::string(3, 'x'));
    tree.file("e.txt", std::string(12, 't'));
    const auto rows = sumFolder(tree, 0);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][1], "    TXT");
    // Upper-casing brings the two desktop files together: 1005 of 1027 bytes is 97.9, and two
    // files of five is 40. TXT comes first because its padding blanks sort before letters.
    EXPECT_EQ(rows[1], (TypeSizeRow{" 2", " DESKTOP", " 5", " 1000", " 1005", "97.9 ", "40. "}));
    EXPECT_EQ(rows[2][1], " MARKDOWN");
    EXPECT_EQ(rows[2][4], " 7");
    // The two long types differ in their last letter alone, so keys cut to six letters would merge
    // them.
    EXPECT_EQ(rows[3][1], " MARKDOWNS");
    EXPECT_EQ(rows[3][4], " 3");
    EXPECT_EQ(rows[4][4], " 1027");
}

TEST(SumFilesByType, ZeroGrandTotalLeavesTotalShareEmpty)
{
    TempTree tree;
    tree.file("a.txt");
    tree.file("b.log");
    const auto rows = sumFolder(tree, 0);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& r : rows) {
        // A share of 0 bytes in total would mean dividing by zero, so column 5 is empty; the share
        // of files can still be worked out.
        EXPECT_EQ(r[5], "") << r[1];
        EXPECT_FALSE(r[6].empty()) << r[1];
    }
}

TEST(CollectFolderFiles, LinkLoopIsWalkedOnce)
{
    TempTree tree;
    tree.file("a/one.txt", "1");
    // One link points at its own folder and the other at the root, so following either would reach
    // one.txt a second time.
    std::filesystem::create_directory_symlink(tree.path("a"), tree.path("a/loop"));
    std::filesystem::create_directory_symlink(tree.root(), tree.path("a/up"));
    Progress p;
    const FolderTypeWalk walk = CollectFolderFiles(tree.root(), p);
    ASSERT_EQ(walk.files.size(), 1u);
    EXPECT_EQ(walk.files[0].path, tree.path("a/one.txt"));
    EXPECT_EQ(walk.files[0].extension, "TXT");
}

// The walk as an account that permissions hold back (see asOrdinaryUser).
// The files and the unreadable folders come back as "F path" and "U path"
// lines; nothing when no such account can be used.
std::optional<std::vector<std::string>> walkAsOrdinaryUser(const std::string& root)
{
    // The result crosses back as one string, the type the callback returns, so the two lists are
    // flattened to lines here and split again below.
    const auto text = testsupport::asOrdinaryUser([&]() -> std::optional<std::string> {
        if (::access(root.c_str(), R_OK | X_OK) != 0) // a temporary folder closed to others
            return std::nullopt;
        Progress p;
        const FolderTypeWalk walk = CollectFolderFiles(root, p);
        std::vector<std::string> out;
        for (const auto& f : walk.files)
            out.push_back("F " + f.path);
        for (const auto& u : walk.unreadable)
            out.push_back("U " + u);
        std::sort(out.begin(), out.end()); // folders come in listing order
        std::string joined;
        for (const auto& line : out)
            joined += line + "\n";
        return joined;
    });
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines;
    // The search moves past each line end it finds. A walk that met nothing gives an empty list,
    // which is not the same as no answer.
    for (std::size_t at = 0, end; (end = text->find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text->substr(at, end - at));
    return lines;
}

TEST(CollectFolderFiles, FoldersThatCannotBeReadAreNotedAndTheWalkGoesOn)
{
    TempTree tree;
    Progress p;
    const FolderTypeWalk missing = CollectFolderFiles(tree.path("gone"), p);
    EXPECT_TRUE(missing.files.empty());
    EXPECT_EQ(missing.unreadable, (std::vector<std::string>{tree.path("gone") + "/"}));

    tree.file("a/one.txt", "1");
    tree.file("locked/two.txt", "2");
    tree.file("z/three.txt", "3");
    namespace fs = std::filesystem;
    // Open to the ordinary account but for the locked folder.
    fs::permissions(tree.root(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(tree.path("locked"), fs::perms::none);
    const auto walk = walkAsOrdinaryUser(tree.root());
    // The rights come back before the skip or a check of the walk can leave the test, since an
    // ordinary owner cannot list a folder that has none.
    fs::permissions(tree.path("locked"), fs::perms::owner_all);
    if (!walk)
        GTEST_SKIP() << "no ordinary account to walk as";
    EXPECT_EQ(*walk, (std::vector<std::string>{"F " + tree.path("a/one.txt"), "F " + tree.path("z/three.txt"),
                                                "U " + tree.path("locked") + "/"}));
}

TEST(SortSizeGrid, CodesFollowTheLastSort)
{
    SizeGrid g = {TypeSizeHeadings(),
                  {" 2", "    TXT", " 1", " 1", " 20", "", ""},
                  {" 10", "    BAT", " 1", " 1", " 3", "", ""},
                  {" 12", ".all.", " ", " ", " 23", "", ""}};
    auto column = [&](int c) {
        std::vector<std::string> out;
        for (std::size_t r = 1; r < g.size(); ++r)
            out.push_back(g[r][static_cast<std::size_t>(c)]);
        return out;
    };
    std::optional<SortCode> tag = TextAsc;
    tag = SortSizeGrid(g, 1, tag);
    EXPECT_EQ(tag, TextDesc);
    // The .all. row is sorted along with the others: a dot sorts after the blanks that begin the
    // other keys, so it leads in descending order.
    EXPECT_EQ(column(1), (std::vector<std::string>{".all.", "    TXT", "    BAT"}));
    tag = SortSizeGrid(g, 1, tag);
    EXPECT_EQ(tag, TextAsc);
    EXPECT_EQ(column(1), (std::vector<std::string>{"    BAT", "    TXT", ".all."}));
    tag = SortSizeGrid(g, 0, tag);
    // The last sort was by text, so the first one by number starts ascending. Cells are compared
    // as values: as text, 10 would come before 2.
    EXPECT_EQ(tag, NumAsc);
    EXPECT_EQ(column(0), (std::vector<std::string>{" 2", " 10", " 12"}));
    tag = SortSizeGrid(g, 4, tag);
    // The kind of the last sort decides, not its column: another number column after an ascending
    // number sort goes descending.
    EXPECT_EQ(tag, NumDesc);
    EXPECT_EQ(column(4), (std::vector<std::string>{" 23", " 20", " 3"}));
}

SizeGrid typeGrid()
{
    return {TypeSizeHeadings(),
            {" 1", "    DAT", " 0", " 0", " 0", "", "33.3 "},
            {" 1", "    TXT", " 1234567", " 1234567", " 1234567", "88.9 ", "33.3 "},
            {" 1", " <b>", " 5", " 5", " 5", "", "33.3 "},
            {" 3", ".all.", " ", " ", " 1234572", "100. ", "100. "}};
}

TEST(SizeExports, HtmlLinesColoursAndEscapes)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    const auto lines = SizeHtmlLines(typeGrid(), {"18-Mar-2004", "09:05:01"});
    // Five opening lines, seven headings, one closing tag, nine lines for each of the four rows
    // and five closing lines make 54.
    ASSERT_EQ(lines.size(), 5u + 7 + 1 + 4 * 9 + 5);
    EXPECT_EQ(lines[1], "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    EXPECT_EQ(lines[2], "<b>CATALYX:   18-Mar-2004  -  09:05:01</b><br>");
    EXPECT_EQ(lines[5], "<td width=17% align=\"right\" bgcolor=\"#999999\"><b>&nbsp;&nbsp;COUNT &nbsp;&nbsp;</b></td>");
    EXPECT_EQ(lines[6], "<td width=17% align=\"left\" bgcolor=\"#999999\"><b>&nbsp;&nbsp;TYPE &nbsp;&nbsp;</b></td>");
    // Row r starts at 13 + 9 (r - 1): "<tr>", seven cells, "</tr>".
    EXPECT_EQ(lines[13 + 1], "   <td bgcolor=\"#ccffcc\"align=\"right\">1</td>");
    EXPECT_EQ(lines[13 + 2], "   <td bgcolor=\"#ccffcc\"align=\"Left\">    DAT</td>");
    // A size of 0 prints as nothing, and further down 88.9 prints as 89, so the page is not a
    // plain copy of the grid's texts.
    EXPECT_EQ(lines[13 + 3], "   <td bgcolor=\"#ccffcc\"align=\"right\"></td>");
    EXPECT_EQ(lines[22 + 3], "   <td bgcolor=\"#ffffff\"align=\"right\">1,234,567</td>");
    EXPECT_EQ(lines[22 + 6], "   <td bgcolor=\"#ffffff\"align=\"right\">89</td>");
    EXPECT_EQ(lines[31 + 2], "   <td bgcolor=\"#ccffcc\"align=\"Left\"> &lt;b&gt;</td>");
    EXPECT_EQ(lines[40 + 2], "   <td bgcolor=\"#ffffff\"align=\"Left\">.all.</td>");
    EXPECT_EQ(lines.back(), "</html>");
}

TEST(SizeExports, CsvQuotesCellsWithCommaOrQuote)
{
    SizeGrid g = typeGrid();
    g[1][1] = "a,b";
    g[2][1] = "say \"hi\"";
    const auto lines = SizeCsvLines(g);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "COUNT,TYPE,MINIMUM SIZE,MAXIMUM SIZE,TOTAL SIZE,TOTAL%,COUNT%");
    // Cells are trimmed, but numbers keep their plain digits without separators. An empty share
    // still has its place, seen as two commas in a row.
    EXPECT_EQ(lines[1], "1,\"a,b\",0,0,0,,33.3");
    EXPECT_EQ(lines[2], "1,\"say \"\"hi\"\"\",1234567,1234567,1234567,88.9,33.3");
    EXPECT_EQ(lines[4], "3,.all.,,,1234572,100.,100.");
}

TEST(SizeExports, CsvOfAnArchiveNameWithALineEndReadsBackWhole)
{
    ArchiveListing l;
    l.reset(1);
    l.rows.push_back({" 1", "docs\\two\nlines, \"q\".txt", "05 Mar 04 13:07", "0.098", "75.0"});
    l.rows.push_back({" 2", "b.txt", "05 Mar 04 13:08", "1", "10.0"});
    const auto back = platform::readCsvRecords(platform::joinTextLines(SizeCsvLines(ArchiveListingGrid(l))));
    ASSERT_TRUE(back.whole()) << back.fault;
    // The name's line end splits its record over two lines of text, yet the quotes hold it
    // together: headings and two rows make three records.
    ASSERT_EQ(back.records.size(), 3u);
    EXPECT_EQ(back.records[1], (std::vector<std::string>{"1", "docs\\two\nlines, \"q\".txt", "05 Mar 04 13:07", "0.098", "75.0"}));
    EXPECT_EQ(back.records[2][1], "b.txt");
}

TEST(SizeExports, ArchiveListingKeepsAllFiveColumns)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    ArchiveListing l;
    l.reset(1);
    l.rows.push_back({" 1", "docs\\a.txt", "05 Mar 04 13:07", "0.098", "75.0"});
    const SizeGrid g = ArchiveListingGrid(l);
    EXPECT_TRUE(IsArchiveListing(g));
    EXPECT_FALSE(IsArchiveListing(typeGrid()));
    const auto csv = SizeCsvLines(g);
    ASSERT_EQ(csv.size(), 2u);
    EXPECT_EQ(csv[0], "#,FILE,DATE,SIZE Kb,%COMP");
    EXPECT_EQ(csv[1], "1,docs\\a.txt,05 Mar 04 13:07,0.098,75.0");
    const auto html = SizeHtmlLines(g, {"d", "t"});
    EXPECT_EQ(html[5 + 5], "</tr>");  // five heading cells
    // A folder name outside Windows-1252 makes the page UTF-8 and it says so.
    SizeGrid world = typeGrid();
    world[1][1] = "\xD0\xBF\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0";
    EXPECT_EQ(SizeHtmlLines(world, {"d", "t"})[1], "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    // Five heading cells and their closing tag end at index 10, so the first row starts at 11 and
    // its fifth cell is at 11 + 5.
    EXPECT_EQ(html[11 + 5], "   <td bgcolor=\"#ccffcc\"align=\"right\">75.</td>");
}

TEST(SizeCaptions, UnitInParentheses)
{
    EXPECT_EQ(FolderSizesCaption("/a/", 0), "File Sizes for folder /a/ (bytes)");
    EXPECT_EQ(FolderSizesCaption("/a/", 2), "File Sizes for folder /a/ ( Mb)");
    EXPECT_EQ(TypeSizesCaption(1), "File Type sizes ( Kb)");
}

} // namespace
} // namespace catalyx
