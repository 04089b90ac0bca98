#include "apps/catalyx/tools/print_lines.h"

#include <gtest/gtest.h>

namespace catalyx {
namespace {

// A file table's grid: NAME, SIZE, DIRECTORY with `rows` rows.
PrintGrid fileGrid(int rows, std::vector<int> widths = {0, 1400, 1000, 3600})
{
    PrintGrid g;
    g.headings = {"", "NAME", "SIZE", "DIRECTORY"};
    g.widths = std::move(widths);
    for (int r = 1; r <= rows; ++r)
        g.rows.push_back({"txt  ", "f" + std::to_string(r) + ".txt", " " + std::to_string(r * 1000), "/data/"});
    return g;
}

std::string text(const PrintLine& l)
{
    std::string s;
    for (const auto& span : l.spans)
        s += span.text;
    return s;
}

int dataLines(const PrintPage& p)
{
    int n = 0;
    for (const auto& l : p.lines)
        n += l.bold ? 0 : 1;
    return n;
}

const PrintStamp kStamp{"03-18-2004 @ 09:05:01"};

TEST(PrintJob, FullLastPageAddsAHeadingOnlyPage)
{
    const PrintJob job = BuildPrintJob(fileGrid(78), PrintMode::Table, false, "Catalyx", false, kStamp);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pageCount, 2);
    EXPECT_EQ(dataLines(job.pages[0]), 78);
    EXPECT_EQ(job.pages[1].lines.size(), 5u);  // empty line and four heading lines
    const std::string h0 = text(job.pages[0].lines[1]);
    EXPECT_EQ(h0.size(), 9u + 84u);
    EXPECT_EQ(h0.substr(9, 7), "Catalyx");
    EXPECT_EQ(h0.substr(h0.size() - 35), "03-18-2004 @ 09:05:01  page 1 of 2 ");
    EXPECT_EQ(text(job.pages[1].lines[1]).substr(h0.size() - 12), "page 2 of 2 ");
    EXPECT_EQ(PageCount(79, false), 2);
}

TEST(PrintJob, FirstPageOnlyStopsAfterPageOne)
{
    const PrintJob job = BuildPrintJob(fileGrid(200), PrintMode::Table, false, "T", true, kStamp);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(dataLines(job.pages[0]), 78);
    EXPECT_EQ(job.pageCount, 1);
    const std::string h0 = text(job.pages[0].lines[1]);
    EXPECT_NE(h0.find("page 1 of 3"), std::string::npos) << h0;
}

TEST(PrintJob, LandscapeCountMatchesWhatIsPrinted)
{
    // 53 data rows: 52 on the first landscape page, one on the second; the
    // dialog counts the same two pages.
    EXPECT_EQ(PageCount(54, true), 2);
    const PrintJob job = BuildPrintJob(fileGrid(53), PrintMode::Table, true, "T", false, kStamp);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.lineWidth, 130);
    EXPECT_EQ(dataLines(job.pages[0]), 52);
    EXPECT_EQ(dataLines(job.pages[1]), 1);
    EXPECT_NE(text(job.pages[1].lines[1]).find("page 2 of 2"), std::string::npos);
    EXPECT_EQ(PageCount(53, true), 2);
    EXPECT_EQ(PageCount(52, true), 1);
}

TEST(PrintJob, RowLineRulesAndCells)
{
    PrintGrid g = fileGrid(0);
    g.rows.push_back({"", "007", " 1234567", "/d/"});
    g.rows.push_back({"", "zero", " 0", "/d/"});
    const PrintJob job = BuildPrintJob(g, PrintMode::Table, false, "T", false, kStamp);
    // Widths 1400:1000:3600 of 80 characters: 19, 13, 48.
    const PrintLine& row = job.pages[0].lines[5];
    ASSERT_EQ(row.spans.size(), 3u);
    EXPECT_EQ(row.spans[0].text, "       1 |");
    EXPECT_FALSE(row.spans[0].underline);
    EXPECT_TRUE(row.spans[1].underline);
    const std::string& R = row.spans[1].text;
    ASSERT_EQ(R.size(), 82u);
    EXPECT_EQ(R[19], '|');
    EXPECT_EQ(R[32], '|');
    EXPECT_EQ(R.substr(1, 4), "007 ");                 // a name prints as it stands
    EXPECT_EQ(R.substr(20, 13), "  1,234,567 |");  // a size ends one blank before the rule
    EXPECT_EQ(R.substr(34, 3), "/d/");
    const std::string& zero = job.pages[0].lines[6].spans[1].text;
    EXPECT_EQ(zero.substr(20, 12), std::string(12, ' '));  // 0 prints empty
    const std::string h2 = text(job.pages[0].lines[3]);
    EXPECT_EQ(h2.substr(9), "|NAME" + std::string(15, ' ') + "|SIZE" + std::string(8, ' ') + "|DIRECTORY" +
                                std::string(40, ' ') + "|");
    EXPECT_EQ(text(job.pages[0].lines[2]).substr(9, 22), "+" + std::string(19, '-') + "+-");
}

TEST(PrintJob, AllZeroWidthsShareTheLine)
{
    const PrintJob job = BuildPrintJob(fileGrid(1, {0, 0, 0, 0}), PrintMode::Table, false, "T", false, kStamp);
    const std::string& R = job.pages[0].lines[5].spans[1].text;
    // 80 / 3 rounds to 27 a column: rules after 27 and 54 characters.
    EXPECT_EQ(R[27], '|');
    EXPECT_EQ(R[54], '|');
    EXPECT_EQ(R.substr(1, 6), "f1.txt");
}

TEST(PrintJob, LongTitleIsCutAndCoveredByThePageText)
{
    const std::string title(100, 'x');
    const PrintJob job = BuildPrintJob(fileGrid(1), PrintMode::Table, false, title, false, kStamp);
    const std::string h0 = text(job.pages[0].lines[1]).substr(9);
    ASSERT_EQ(h0.size(), 84u);
    EXPECT_EQ(h0.substr(0, 49), std::string(49, 'x'));
    EXPECT_EQ(h0.substr(49), "03-18-2004 @ 09:05:01  page 1 of 1x");
}

TEST(PrintJob, ArchiveModeHasNoDateAndPrintsTheSizeWhole)
{
    PrintGrid g;
    g.headings = {"#", "FILE ", "DATE", "SIZE", "%COMP "};
    g.widths = {400, 2900, 1600, 100, 800};
    g.rows.push_back({" 1", "docs\\a.txt", "05 Mar 04 13:07", " 123456", "75.0"});
    const PrintJob job = BuildPrintJob(g, PrintMode::Zip, false, "COMPRESSED FILES IN: /a.zip", false, kStamp);
    const std::string h0 = text(job.pages[0].lines[1]);
    EXPECT_EQ(h0.substr(h0.size() - 13), " page 1 of 1 ");
    EXPECT_EQ(h0.find("2004"), std::string::npos);
    const std::string& R = job.pages[0].lines[5].spans[1].text;
    EXPECT_NE(R.find(" 123456"), std::string::npos) << R;
    EXPECT_EQ(R.substr(1, 1), "1") << R;
}

} // namespace
} // namespace catalyx
