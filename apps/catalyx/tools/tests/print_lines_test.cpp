/*
 * Checks how a grid becomes printed pages: BuildPrintJob gets a grid, a mode and a fixed stamp,
 * and the tests read the text spans it returns. A page opens with an empty line and four heading
 * lines, so data starts at line index 5. A data row's first span holds the row number in a
 * nine-character margin and a rule; its second holds 82 columns of cells. The layout tests pass
 * fakeWidth as the measure, so their column positions do not depend on a font.
 */
#include "apps/catalyx/tools/print_lines.h"
#include "platform/files.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

namespace catalyx {
namespace {

// A file table's grid: NAME, SIZE, DIRECTORY with `rows` rows.
PrintGrid fileGrid(int rows, std::vector<int> widths = {0, 1400, 1000, 3600})
{
    // Column 0 is in the grid but not on paper in Table mode: the three named columns share the 80
    // characters among themselves, even when all widths are 0.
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

// Counts the lines that are not bold. The five opening lines of a page, the empty one included,
// are bold, so what is left is data.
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
    // 78 rows fill a portrait page exactly, and a second page with headings and no rows follows.
    // PageCount includes the heading row in its argument, so 78 rows are asked for as 79.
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
    // pageCount tells what is printed, while the heading still counts the whole table: 200 rows at
    // 78 a page make 3 pages.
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
    // The edge itself: 53 stands for 52 data rows, which fill the page and bring a heading-only
    // second one; 52 stands for 51, which fit on one.
    EXPECT_EQ(PageCount(53, true), 2);
    EXPECT_EQ(PageCount(52, true), 1);
}

TEST(PrintJob, RowLineRulesAndCells)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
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
    // R starts right after the margin's rule, so a column's rule stands at the sum of the widths
    // so far: 19, then 19 + 13 = 32.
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
    // This text includes the left rule, so the later rules stand one place further on than in R,
    // at 20 and 33.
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
    // The page text covers 34 of the 84 columns and ends one short of the edge, so 49 letters of
    // the title show before it and one after it.
    EXPECT_EQ(h0.substr(0, 49), std::string(49, 'x'));
    EXPECT_EQ(h0.substr(49), "03-18-2004 @ 09:05:01  page 1 of 1x");
}

TEST(PrintJob, ArchiveModeHasNoDateAndPrintsTheSizeWhole)
{
    PrintGrid g;
    g.headings = {"#", "FILE ", "DATE", "SIZE", "%COMP "};
    // The size column gets 100 of 5800, about 1 of the 80 characters, so a size cut to its column
    // would be lost; it runs over its neighbours instead.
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

// Widths as a font with a wide fallback would measure them: CJK (lead bytes
// E3..E9) two digits and a hair, U+0301 a joining mark, the rest (Greek
// included) one digit.
double fakeWidth(std::string_view ch)
{
    const auto lead = static_cast<unsigned char>(ch[0]);
    if (ch == "\xCC\x81")
        return 0;
    // 1.66 goes up to two columns, so a wide character's measured width and its column count
    // differ; a run of its own keeps the text after it in place.
    return lead >= 0xE3 && lead <= 0xE9 ? 1.66 : 1.0;
}

// The characters of a laid-out text by the column each takes ("" where a
// wide character reaches on).
std::vector<std::string> columnsOf(const std::string& text)
{
    std::vector<std::string> out;
    for (const PrintRun& run : PrintRuns(text, fakeWidth)) {
        // A run names its own start column, so the list is brought to that length before the run's
        // characters are added.
        out.resize(static_cast<std::size_t>(run.column));
        for (std::size_t i = 0; i < run.text.size();) {
            const auto lead = static_cast<unsigned char>(run.text[i]);
            const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            const std::string ch = run.text.substr(i, n);
            if (fakeWidth(ch) == 0 && !out.empty())
                out.back() += ch;
            else
                out.push_back(ch);
            i += n;
        }
        // fakeWidth looks at the first byte, so this holds only while a wide character is alone in
        // its run; the empty entry stands for its second column.
        if (fakeWidth(run.text) > 1)
            out.emplace_back();
    }
    return out;
}

std::string joined(const std::vector<std::string>& cols, std::size_t from, std::size_t to)
{
    std::string s;
    for (std::size_t i = from; i < to && i < cols.size(); ++i)
        s += cols[i];
    return s;
}

bool validUtf8(const std::string& s)
{
    return platform::printableText(s, std::string::npos) == s;
}

const std::string kGreek = "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5"; // five letters, ten bytes
const std::string kCjk = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";      // three characters

TEST(PrintLayout, RunsPlaceWideCharactersInColumnsOfTheirOwn)
{
    struct Case { std::string text; std::vector<std::pair<std::string, int>> runs; int columns; };
    // In the second case two letters take columns 0 and 1, the wide character 2 and 3, and the
    // last letter starts at 4, which makes five columns in all.
    const Case kCases[] = {
        {"abc", {{"abc", 0}}, 3},
        {"ab" + kCjk.substr(0, 3) + "c", {{"ab", 0}, {kCjk.substr(0, 3), 2}, {"c", 4}}, 5},
        {kCjk, {{kCjk.substr(0, 3), 0}, {kCjk.substr(3, 3), 2}, {kCjk.substr(6, 3), 4}}, 6},
        {"e\xCC\x81x", {{"e\xCC\x81x", 0}}, 2},
        {"\xCC\x81" "a", {{"\xCC\x81" "a", 0}}, 2}, // a mark with nothing before takes a column
        {"", {}, 0},
    };
    for (const auto& c : kCases) {
        std::vector<std::pair<std::string, int>> runs;
        for (const auto& r : PrintRuns(c.text, fakeWidth))
            runs.emplace_back(r.text, r.column);
        EXPECT_EQ(runs, c.runs) << c.text;
        EXPECT_EQ(PrintColumns(c.text, fakeWidth), c.columns) << c.text;
    }
    EXPECT_EQ(PrintColumns(kCjk, {}), 3) << "no measure: one column each";
    struct Width { double width; int columns; };
    // A width goes up to the next whole column, but a hair over does not count: 1.04 stays at 1
    // while 1.2 becomes 2.
    constexpr Width kWidths[] = {{0, 0}, {0.04, 0}, {0.5, 1}, {1.0, 1}, {1.04, 1}, {1.2, 2}, {1.66, 2}, {2.0, 2}};
    for (const auto& w : kWidths)
        EXPECT_EQ(CharColumns(w.width), w.columns) << w.width;
}

TEST(PrintLayout, CellsAreCutByMeasuredColumnsAndKeepWholeCharacters)
{
    PrintGrid g = fileGrid(0);
    // NAME gets 19 columns (1400:1000:3600 of 80), its last over the rule.
    const std::string ascii = "abcdefghijklmnopqrstuvwxyz.txt";
    std::string greek;
    for (int i = 0; i < 6; ++i)
        greek += kGreek;
    std::string cjk;
    for (int i = 0; i < 5; ++i)
        cjk += kCjk;
    // Twenty letters, of which nineteen fit. The accents add bytes but no columns, so the cut has
    // to fall before the last letter and its mark, three bytes in all.
    const std::string accents = "e\xCC\x81" + std::string(17, 'x') + "e\xCC\x81" "e\xCC\x81";
    for (const std::string& name : {ascii, greek, cjk, std::string("two\nlines\r.txt"), accents, std::string("bad\xFF.txt")})
        g.rows.push_back({"", name, " 1", "/\xCE\xB4/"});
    const PrintJob job = BuildPrintJob(g, PrintMode::Table, false, "T", false, kStamp, fakeWidth);
    std::vector<std::string> names;
    for (std::size_t r = 0; r < g.rows.size(); ++r) {
        const PrintLine& row = job.pages[0].lines[5 + r];
        const std::string& R = row.spans[1].text;
        EXPECT_TRUE(validUtf8(text(row))) << r;
        EXPECT_EQ(text(row).find_first_of("\r\n"), std::string::npos) << r << ": the row stays on its line";
        EXPECT_EQ(PrintColumns(R, fakeWidth), 82) << r << ": every row as wide as the blank row";
        const auto cols = columnsOf(R);
        // The directory standing at columns 34 to 36 proves that no name pushed the cells after it
        // aside.
        EXPECT_EQ(joined(cols, 34, 37), "/\xCE\xB4/") << r;
        // Columns 1 to 19, the last being the rule's place: a full name covers the rule, a shorter
        // one leaves it.
        names.push_back(joined(cols, 1, 20));
    }
    EXPECT_EQ(names[0], ascii.substr(0, 19));
    EXPECT_EQ(names[1], greek.substr(0, 2 * 19)) << "Greek gets the nineteen characters ASCII gets";
    EXPECT_EQ(names[2], cjk.substr(0, 3 * 9) + "|") << "nine wide characters fill 18 of the 19 columns";
    EXPECT_EQ(names[3], "two?lines?.txt    |");
    EXPECT_EQ(names[4], accents.substr(0, accents.size() - 3)) << "a mark stays with its letter";
    EXPECT_EQ(names[5], "bad?.txt          |");
}

TEST(PrintLayout, AWideCharacterPartlyCoveredGoesBlankAndTitlesCutWhole)
{
    PrintGrid g;
    g.headings = {"#", "FILE ", "DATE", "SIZE", "%COMP " + kCjk};
    g.widths = {400, 2900, 1600, 100, 800};
    // The size, printed whole over columns 70..77, covers half of the fourth
    // wide character of %COMP (columns 71, 73, 75, 77, 79): it goes blank.
    g.rows.push_back({" 1", "a", "d", " 1234567", kCjk + kCjk});
    std::string title;
    for (int i = 0; i < 20; ++i)
        title += kGreek;
    const PrintJob job = BuildPrintJob(g, PrintMode::Zip, false, title, false, kStamp, fakeWidth);
    const std::string& R = job.pages[0].lines[5].spans[1].text;
    EXPECT_TRUE(validUtf8(R));
    EXPECT_EQ(PrintColumns(R, fakeWidth), 82);
    const auto cols = columnsOf(R);
    // The wide characters at 71, 73 and 75 are covered whole and the one at 77 by half, so column
    // 78 is blank and the fifth still stands at 79.
    EXPECT_EQ(joined(cols, 70, 80), " 1234567 " + kCjk.substr(3, 3)) << R;

    const std::string h0 = text(job.pages[0].lines[1]);
    EXPECT_TRUE(validUtf8(h0));
    EXPECT_EQ(PrintColumns(h0, fakeWidth), 9 + 84);
    // Zip mode puts only the page number at the end of the line, so the first 70 of the 84 columns
    // show nothing but title.
    EXPECT_EQ(h0.substr(9, 2 * 70), title.substr(0, 2 * 70)) << "the title cut by characters, not bytes";
    const std::string h2 = text(job.pages[0].lines[3]);
    EXPECT_TRUE(validUtf8(h2));
    EXPECT_EQ(PrintColumns(h2, fakeWidth), 9 + 84) << "a heading never lengthens its line";
}

} // namespace
} // namespace catalyx
