/*
 * Fixes the exact text of the HTML, CSV and plain text forms of a table and of the HTML and print
 * forms of a folder tree. Small tables are filled cell by cell, turned into lines and joined into
 * bytes by platform::joinTextLines, where the choice between Windows-1252 and UTF-8 becomes
 * visible. CSV output is also read back, its records compared with the cells and its first record
 * given to ParseCsvHeader. One constant stamp dates the pages, so the results do not depend on the
 * clock.
 */
#include "apps/catalyx/engine/exports.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/tests/fixture.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

using namespace catalyx;
using catalyx::testing::addCells;
using catalyx::testing::TempTree;

namespace {

// The size unit travels in the column name, "SIZE Kb"; the cells hold bare numbers.
FileTable threeColumns()
{
    FileTable t;
    t.setColumns({{"NAME", NAME, 1404}, {"SIZE Kb", SIZE, 996}, {"DIRECTORY", DIRECTORY, 3912}});
    return t;
}

// Year, month, day, hour, minute, second; single digits come out padded to two, so 9:5:1 reads
// 09:05:01.
const ExportStamp kStamp = StampOf(2004, 3, 7, 9, 5, 1);

} // namespace

TEST(Exports, StampIsDayMonthNameYearAndClock)
{
    EXPECT_EQ(kStamp.date, "07-Mar-2004");
    EXPECT_EQ(kStamp.time, "09:05:01");
}

TEST(Exports, HtmlPageHasTheExactLayout)
{
    // Month names and the thousands separator follow the user's locale, so it is fixed before any
    // line is made.
    testsupport::UserLocale english("C"); // the texts below are the English forms
    FileTable t;
    // Each share is the column's width over the sum, rounded: of 6312, 1404 is 22.2%, 996 is 15.8%
    // and 3912 is 62.0%, giving 22, 16 and 62.
    t.setColumns({{"NAME", NAME, 1404}, {"SIZE", SIZE, 996}, {"LASTWRITETIME", LASTWRITETIME, 3912}});
    addCells(t, {"a<b>.txt", "1234567", "5 Mar 2004"});
    // A size of 0 is shown as a blank cell, and this second row takes the other background colour.
    addCells(t, {"b&\"c\".txt", "0", "6 Mar 2004"});
    // A size that is not a number passes through unchanged but still gets the trailing space of
    // the size column; an empty date stays empty.
    addCells(t, {"c.txt", "n/a", ""});
    const std::vector<std::string> want = {
        "<html>", "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
        "<b>CATALYX:   07-Mar-2004  -  09:05:01</b><br>", "<table width=100% border=\"1\">", "<tr>",
        "<td width= 22% align=\"left\" bgcolor=\"#999999\"><b>&nbsp;&nbsp;NAME&nbsp;&nbsp;</b></td>",
        "<td width= 16% align=\"right\" bgcolor=\"#999999\"><b>&nbsp;&nbsp;SIZE&nbsp;&nbsp;</b></td>",
        "<td width= 62% align=\"right\" bgcolor=\"#999999\"><b>&nbsp;&nbsp;LASTWRITETIME&nbsp;&nbsp;</b></td>",
        "</tr>",
        "<tr>", "   <td bgcolor=\"#ffffff\"align=\"left\">a&lt;b&gt;.txt</td>",
        "   <td bgcolor=\"#ffffff\"align=\"right\">1,234,567 </td>",
        "   <td bgcolor=\"#ffffff\"align=\"right\">5 Mar 2004</td>", "</tr>",
        "<tr>", "   <td bgcolor=\"#ccffcc\"align=\"left\">b&amp;&quot;c&quot;.txt</td>",
        "   <td bgcolor=\"#ccffcc\"align=\"right\"> </td>",
        "   <td bgcolor=\"#ccffcc\"align=\"right\">6 Mar 2004</td>", "</tr>",
        "<tr>", "   <td bgcolor=\"#ffffff\"align=\"left\">c.txt</td>",
        "   <td bgcolor=\"#ffffff\"align=\"right\">n/a </td>",
        "   <td bgcolor=\"#ffffff\"align=\"right\"></td>", "</tr>",
        "</table>", "", "</head>", "", "</html>"};
    // Comparing the whole vector fixes the line breaks, the empty lines and the order of the
    // closing tags too.
    EXPECT_EQ(HtmlTableLines(t, kStamp), want);
}

TEST(Exports, HtmlSharesWithNoStoredWidthsSplitEvenly)
{
    // All widths are 0, so their sum cannot be divided by; each of the two columns gets 100 / 2 =
    // 50 percent instead.
    FileTable t;
    t.setColumns({{"NAME", NAME, 0}, {"DIRECTORY", DIRECTORY, 0}});
    const auto lines = HtmlTableLines(t, kStamp);
    // Five lines come before the header cells (html, head, title, table, tr), so the first cell is
    // at index 5.
    EXPECT_EQ(lines[5].substr(0, 14), "<td width= 50%");
    EXPECT_EQ(lines[6].substr(0, 14), "<td width= 50%");
}

TEST(Exports, CsvRoundTripKeepsQuotesCommasAndTheSizeUnit)
{
    FileTable t = threeColumns();
    addCells(t, {"plain.txt", "12", "/data/"});
    addCells(t, {"say \"hi\", twice.txt", "0.500", "/odd, \"folder\"/"});
    // Spaces at the ends of a cell are lost on saving, so the comparison at the end of this test
    // trims the table's cells first.
    addCells(t, {"  padded.txt ", "1", "/x/"});
    const auto lines = CsvTableLines(t);
    ASSERT_EQ(lines.size(), 4u);
    // Header names are written bare, while data cells are quoted even when they hold no comma or
    // quote.
    EXPECT_EQ(lines[0], "NAME,SIZE Kb,DIRECTORY");
    EXPECT_EQ(lines[1], "\"plain.txt\",\"12\",\"/data/\"");
    EXPECT_EQ(lines[2], "\"say \"\"hi\"\", twice.txt\",\"0.500\",\"/odd, \"\"folder\"\"/\"");
    EXPECT_EQ(lines[3], "\"padded.txt\",\"1\",\"/x/\"") << "cells are trimmed";

    const platform::CsvRecords back = platform::readCsvRecords(platform::joinTextLines(lines));
    // Asserted before the records are used, so that a reading fault is reported with its own text.
    ASSERT_TRUE(back.whole()) << back.fault;
    ASSERT_EQ(back.records.size(), 4u);
    CsvHeaderFault fault{};
    const auto h = ParseCsvHeader(back.records[0], &fault);
    ASSERT_TRUE(h);
    EXPECT_EQ(fault, CsvHeaderFault::None);
    ASSERT_EQ(h->columns.size(), 3u);
    // Parsed names come back in capitals, so "SIZE Kb" returns as "SIZE KB" and still yields the
    // SIZE code and unit 1.
    EXPECT_EQ(h->columns[1].name, "SIZE KB");
    EXPECT_EQ(h->columns[1].code, SIZE);
    // The file stores no widths, so the header supplies its own: 1350 here, not the 996 the table
    // had.
    EXPECT_EQ(h->columns[1].width, 1350);
    EXPECT_EQ(h->sizeUnit, 1);
    for (int r = 1; r <= 3; ++r) {
        const auto& fields = back.records[static_cast<std::size_t>(r)];
        ASSERT_EQ(fields.size(), 3u) << r;
        // Fields count from 0 and cells from 1.
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(fields[static_cast<std::size_t>(c - 1)], platform::trim(t.cell(r, c))) << r << "," << c;
    }
}

TEST(Exports, CsvFileBytes)
{
    FileTable t = threeColumns();
    // The accented letter is two bytes in UTF-8 and must leave as the single byte E9, which also
    // shows that no byte-order mark is put in front.
    addCells(t, {"caf\xc3\xa9 \"x\".txt", "1", "/d/"});
    EXPECT_EQ(platform::joinTextLines(CsvTableLines(t)),
              "NAME,SIZE Kb,DIRECTORY\r\n\"caf\xe9 \"\"x\"\".txt\",\"1\",\"/d/\"\r\n")
        << "Windows-1252, CR LF, quotes doubled";
}

namespace {

// A Cyrillic, a CJK and an accented name, none of the first two in Windows-1252.
const std::vector<std::string> kWorldNames = {"\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.txt", "\xE6\x97\xA5\xE6\x9C\xAC.txt",
                                              "caf\xC3\xA9.txt"};

} // namespace

TEST(Exports, NamesOutsideWindows1252SurviveCsvAndHtml)
{
    FileTable t = threeColumns();
    // The folder is Cyrillic in each row, so even the row with the accented name lies outside
    // Windows-1252.
    for (const auto& n : kWorldNames)
        addCells(t, {n, "1", "/\xD0\xB4\xD0\xBE\xD0\xBA/"});
    const std::string csv = platform::joinTextLines(CsvTableLines(t));
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF") << "UTF-8 with its byte-order mark";
    // A question mark is the usual substitute in a lossy conversion; none of the names contains
    // one, so finding it would mean a lost letter.
    EXPECT_EQ(csv.find('?'), std::string::npos);
    // decodeUserText comes first because the bytes begin with a mark. If that stayed on the first
    // field, the header would no longer start with NAME.
    const auto back = platform::readCsvRecords(platform::decodeUserText(csv)).records;
    ASSERT_EQ(back.size(), 4u);
    ASSERT_TRUE(ParseCsvHeader(back[0]));
    for (int r = 1; r <= 3; ++r) {
        const auto& fields = back[static_cast<std::size_t>(r)];
        ASSERT_EQ(fields.size(), 3u) << r;
        EXPECT_EQ(fields[0], kWorldNames[static_cast<std::size_t>(r - 1)]);
        EXPECT_EQ(fields[2], "/\xD0\xB4\xD0\xBE\xD0\xBA/");
    }

    const auto html = HtmlTableLines(t, kStamp);
    EXPECT_EQ(html[1], "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    const std::string page = platform::joinTextLines(html);
    EXPECT_EQ(page.substr(0, 3), "\xEF\xBB\xBF");
    // Searching with the surrounding tag ends makes sure that the whole name is the cell's
    // content.
    for (const auto& n : kWorldNames)
        EXPECT_NE(page.find(">" + n + "</td>"), std::string::npos) << n;

    // One accented name alone keeps the old format and says so.
    FileTable latin = threeColumns();
    addCells(latin, {kWorldNames[2], "1", "/d/"});
    EXPECT_EQ(HtmlTableLines(latin, kStamp)[1], "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    EXPECT_EQ(platform::joinTextLines(CsvTableLines(latin)).substr(0, 4), "NAME");
}

namespace {

// Returned by reference to a static, so the pointer a caller takes with c_str stays valid for the
// whole run.
const std::string& everyHighByte()
{
    static const std::string name = [] {
        std::string n = "x";
        // The counter is an int because an 8-bit one could not pass 0xFF and the loop would not
        // end.
        for (int b = 0x80; b <= 0xFF; ++b)
            n += static_cast<char>(b);
        return n;
    }();
    return name;
}

} // namespace

TEST(Exports, EveryNameComesBackFromACsvFileAsItWasSaved)
{
    struct Case {
        const char* name;
        const char* charset; // as the HTML page of the same table names it
    };
    // Fitting into Windows-1252 is not enough to be saved in it: the bytes must also read back as
    // the same name. Names that would be misread go out as UTF-8, and the page's charset shows
    // which choice was made.
    const Case cases[] = {
        {"caf\xC3\xA9.txt", "windows-1252"},
        {"\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.txt", "utf-8"},
        // In Windows-1252 these are the bytes of valid UTF-8 ("\xC3\xA9"),
        // which the reader would take for that.
        {"\xC3\x83\xC2\xA9.txt", "utf-8"},
        {"plai\xC3\x83\xC2\x9D\xC3\x83\xE2\x80\xA1XX", "utf-8"},
        // Not UTF-8 at all: a Latin-1 name, and one of every byte from 0x80 up.
        {"caf\xE9.txt", "utf-8"},
        {everyHighByte().c_str(), "utf-8"},
    };
    TempTree tmp;
    for (const Case& c : cases) {
        FileTable t = threeColumns();
        addCells(t, {c.name, "1", "/d/"});
        // Each case writes to the same path, so a write must replace the previous table; the check
        // for two records would notice leftovers.
        const std::string path = tmp.path("table.csv");
        ASSERT_TRUE(platform::writeTextLines(path, CsvTableLines(t))) << c.name;
        const platform::CsvRecords back = platform::readCsvFile(path);
        ASSERT_TRUE(back.whole()) << c.name;
        ASSERT_EQ(back.records.size(), 2u) << c.name;
        // Record 0 is the header. The comparison is with a C string, which suits these names
        // because none holds a zero byte.
        EXPECT_EQ(back.records[1][0], c.name);
        EXPECT_NE(HtmlTableLines(t, kStamp)[1].find(std::string("charset=") + c.charset), std::string::npos) << c.name;
    }
}

// The HTML page holds the shown form of a name that is not UTF-8, so the
// page is valid text in the charset it names; what the table writes as it
// goes is the page its lines make.
TEST(Exports, HtmlPagesAreValidUtf8WhateverTheNames)
{
    FileTable t = threeColumns();
    // One row for each byte, so that a single byte handled differently from the rest would show.
    for (int b = 0x80; b <= 0xFF; ++b)
        addCells(t, {"f" + std::string(1, static_cast<char>(b)) + ".txt", "1", "/d/"});
    addCells(t, {everyHighByte(), "2", "/old/caf\xE9/"});
    // Mixes a valid accented letter with a stray byte: the first must stay as it is and only the
    // second be replaced.
    addCells(t, {"caf\xC3\xA9 caf\xE9.txt", "3", "/d/"});
    const auto lines = HtmlTableLines(t, kStamp);
    EXPECT_EQ(lines[1], "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    const std::string page = platform::joinTextLines(lines);
    ASSERT_TRUE(page.starts_with(platform::kUtf8Bom));
    // The valid stretch must reach the end of the page; one stray byte would cut it short. The
    // byte-order mark is itself valid UTF-8 and counts.
    EXPECT_EQ(platform::validUtf8Length(page), page.size());
    // EF BF BD is the replacement character U+FFFD, and one stray byte gives exactly one of them.
    EXPECT_NE(page.find(">f\xEF\xBF\xBD.txt</td>"), std::string::npos);
    EXPECT_NE(page.find(">/old/caf\xEF\xBF\xBD/</td>"), std::string::npos);
    EXPECT_NE(page.find(">caf\xC3\xA9 caf\xEF\xBF\xBD.txt</td>"), std::string::npos);
    EXPECT_FALSE(HtmlTableInCodePage(t, kStamp));

    // Written a line at a time, the same page reaches the file.
    TempTree tmp;
    // The second table has no rows, so the empty page is covered as well.
    for (const FileTable& table : {t, threeColumns()}) {
        // Decided before the first line is written, because the charset is named at the top of the
        // page and cannot be changed once rows follow.
        const bool codePage = HtmlTableInCodePage(table, kStamp);
        platform::TextLinesWrite out(tmp.path("t.htm"), codePage);
        // The same codePage value goes to the writer and to the line maker; if they differed, the
        // page would name a charset its bytes are not in.
        ForEachHtmlTableLine(table, kStamp, codePage, [&](const std::string& line) { out.line(line); });
        // finish comes before the file is read back, since the result is complete only once it has
        // succeeded.
        ASSERT_TRUE(out.finish());
        EXPECT_EQ(platform::readBytes(tmp.path("t.htm")), platform::joinTextLines(HtmlTableLines(table, kStamp)));
    }

    // The folder tree's page too.
    const std::string tree = *TreeHtmlPage({"/old/caf\xE9", {{"bad\xFF\xFEname", {}}}}, kStamp);
    EXPECT_EQ(platform::validUtf8Length(tree), tree.size());
    // Two stray bytes side by side give two replacement characters, not one for the pair.
    EXPECT_NE(tree.find(">bad\xEF\xBF\xBD\xEF\xBF\xBDname</div>"), std::string::npos);
    EXPECT_NE(tree.find("charset=utf-8"), std::string::npos);
}

TEST(Exports, CsvHeaderRules)
{
    struct Case { const char* line; CsvHeaderFault fault; int unit; };
    // Unit -1 means that there is no size column and 0 means plain bytes. A unit is accepted with
    // or without the space before it, and spaces and case in names do not matter. The last line
    // has eleven names and is refused although NAME and DIRECTORY are present.
    const Case kCases[] = {
        {" name , Directory ,size ", CsvHeaderFault::None, 0},
        {"NAME,DIRECTORY,SIZE MB", CsvHeaderFault::None, 2},
        {"NAME,DIRECTORY,SIZEGB", CsvHeaderFault::None, 3},
        {"NAME,DIRECTORY", CsvHeaderFault::None, -1},
        {"NAME,SIZE", CsvHeaderFault::NoNameOrDirectory, 0},
        {"", CsvHeaderFault::Unreadable, 0},
        {"NAME,DIRECTORY,A,B,C,D,E,F,G,H,I", CsvHeaderFault::Unreadable, 0},
    };
    // Gives an empty list when the reader finds no record, so the empty line can be passed to
    // ParseCsvHeader like the others.
    auto names = [](const char* line) {
        const auto records = platform::readCsvRecords(line).records;
        return records.empty() ? std::vector<std::string>{} : records[0];
    };
    for (const auto& c : kCases) {
        CsvHeaderFault fault{};
        const auto h = ParseCsvHeader(names(c.line), &fault);
        EXPECT_EQ(fault, c.fault) << c.line;
        // A refused header has no unit, so the units in the refused cases are not compared.
        if (h) {
            EXPECT_EQ(h->sizeUnit, c.unit) << c.line;
        }
    }
    EXPECT_TRUE(ParseCsvHeader(names("\"NAME\",\"DIRECTORY\"\r\n"))) << "quoted names read as bare ones";
    const auto h = ParseCsvHeader(names(" name , Directory ,size "));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->columns[0].name, "NAME");
    EXPECT_EQ(h->columns[0].code, NAME);
    EXPECT_EQ(h->columns[1].code, DIRECTORY);
}

TEST(Exports, CsvKeepsNamesWithLineEndsInsideTheirRecord)
{
    // Names no line-by-line reader keeps whole, beside CJK and an emoji.
    const std::vector<std::string> hard = {"two\nlines.txt", "cr\r\nlf.txt", "say \"hi\", twice.txt",
                                           "\xE6\x97\xA5\xE6\x9C\xAC.txt", "\xF0\x9F\x98\x80.txt"};
    FileTable t = threeColumns();
    // The folder holds a comma, quotes and a line feed too, so the quoting is tested in the last
    // field of a record as well as the first.
    for (const auto& n : hard)
        addCells(t, {n, "1", "/d,\"x\"\n/"});
    const std::string bytes = platform::joinTextLines(CsvTableLines(t));
    EXPECT_NE(bytes.find("\"two\nlines.txt\""), std::string::npos) << "the line end stays inside the quotes";
    const auto back = platform::readCsvRecords(platform::decodeUserText(bytes));
    ASSERT_TRUE(back.whole()) << back.fault;
    // Five names and the header make 6 records; a reader that split at each line end would return
    // more.
    ASSERT_EQ(back.records.size(), hard.size() + 1);
    for (std::size_t r = 0; r < hard.size(); ++r)
        EXPECT_EQ(back.records[r + 1], (std::vector<std::string>{hard[r], "1", "/d,\"x\"\n/"})) << r;
}

TEST(Exports, TextFileSkipsNarrowColumnsAndEndsLinesWithTab)
{
    FileTable t = threeColumns();
    addCells(t, {"a.txt", "1", "/d/"});
    addCells(t, {"b.txt", "2", "/e/"});
    // These widths are passed in apart from the table's own: SIZE is stored as 996 but is left out
    // because 150 is given here.
    const std::vector<int> widths = {1404, 150, 3912};
    // Column numbers start at 1, so the result 2 is SIZE. A width of 150 is narrow and 200, used
    // below, is not.
    EXPECT_EQ(NarrowColumns(widths), std::vector<int>{2});
    // Every kept column is followed by a tab, the last one included, and no header line is
    // written.
    EXPECT_EQ(TextTableLines(t, widths), (std::vector<std::string>{"a.txt\t/d/\t", "b.txt\t/e/\t"}));
    EXPECT_EQ(TextTableLines(t, {200, 200, 200})[0], "a.txt\t1\t/d/\t");
}

TEST(Exports, ForcedExtensionChangesOnlyTheFileName)
{
    // The first filter decides, and its .html is shortened to .htm; the .csv filter is used as it
    // stands.
    EXPECT_EQ(ForcedExtension("HTML Files (*.html)|*.html|All Files (*.*)|*.*"), ".htm");
    EXPECT_EQ(ForcedExtension("CSV Files (*.csv)|*.csv"), ".csv");
    struct Case { const char* path; const char* ext; const char* out; };
    // Only an ending within the last path part is replaced. The dot in my.docs belongs to a
    // folder, and a name that is just ".csv" is kept whole instead of becoming an empty name with
    // an ending.
    constexpr Case kCases[] = {
        {"/t/list.html", ".htm", "/t/list.htm"},
        {"/t/Report.HTML", ".htm", "/t/Report.htm"},
        {"/t/report", ".csv", "/t/report.csv"},
        {"/t/Report.CSV", ".csv", "/t/Report.csv"},
        {"/t/a.b.txt", ".txt", "/t/a.b.txt"},
        {"/home/u/my.docs/report", ".csv", "/home/u/my.docs/report.csv"},
        {"/home/u/my.docs/.csv", ".csv", "/home/u/my.docs/.csv"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ForceExtension(c.path, c.ext), c.out) << c.path;
}

TEST(Exports, FileCreatedMessage)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    // 1536 / 1024 = 1.5; the decimal point is why the locale is fixed first.
    EXPECT_EQ(FileCreatedText("CSV", "/t/a.csv", 1536), "CSV file created.\nFilename:\t/t/a.csv\nFilesize:\t1.5 Kb");
}

namespace {
ExportNode tree(const char* text, std::vector<ExportNode> children = {}) { return {text, std::move(children)}; }
} // namespace

TEST(TreeExport, RootAloneAndOneChild)
{
    const std::string head =
        "<font face='courier new'><html xmlns:v='urn:schemas-microsoft-com:vml'><head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"> <style> v\\:* { behavior: "
        "url(#default#VML); } </style> </head><pre><head><br><b>CATALYX: 07-Mar-2004 @ 09:05:01</b><br><br>";
    // The connector sits 7 below the top of its text, 80 + 7 = 87, and starts 37 to the left, 25 -
    // 37 = -12.
    const std::string rootBlock =
        "<div style='{Z-INDEX: 1;position:absolute;top=80;left=25;}'>root</div>"
        "<v:rect style='position:absolute;left:-12;top:87;width:30px;height:1px;Z-INDEX: 0;'></v:rect>";
    EXPECT_EQ(*TreeHtmlPage(tree("root"), kStamp), head + rootBlock);
    EXPECT_EQ(*TreePrintLines(tree("root"), kStamp),
              (std::vector<std::string>{"", "CATALYX: 07-Mar-2004 @ 09:05:01", "", "   |_root"}));

    // A child moves down 20 and right 30: its text is at 100 and 55, its connector at 107 and 18.
    // The upright line joining it to the root starts at 87 and is 107 - 87 = 20 high. The page
    // escapes the ampersand, while the print line below keeps it.
    EXPECT_EQ(*TreeHtmlPage(tree("root", {tree("a&b")}), kStamp),
              head + rootBlock +
                  "<div style='{Z-INDEX: 1;position:absolute;top=100;left=55;}'>a&amp;b</div>"
                  "<v:rect style='position:absolute;left:18;top:107;width:30px;height:1px;Z-INDEX: 0;'></v:rect>"
                  "<v:rect style='position:absolute;left:18;top:87;width:1px;height:20px;Z-INDEX: 0;'></v:rect>");
    EXPECT_EQ(TreePrintLines(tree("root", {tree("a&b")}), kStamp)->back(), "         |_a&b");
}

TEST(TreeExport, PreOrderAndTheLastChildsConnector)
{
    // Rows follow pre-order: r at 80, a at 100, a1 at 120 and b at 140, so a's child pushes b down
    // by one row.
    const auto page = *TreeHtmlPage(tree("r", {tree("a", {tree("a1")}), tree("b")}), kStamp);
    for (const char* top : {"top=80;", "top=100;", "top=120;", "top=140;"})
        EXPECT_NE(page.find(top), std::string::npos) << top;
    EXPECT_LT(page.find(">a1<"), page.find(">b<"));
    // The root's children's line runs from 87 down to 147, written after b.
    const auto line = page.find("left:18;top:87;width:1px;height:60px;");
    EXPECT_NE(line, std::string::npos);
    // The height of the upright line depends on where the last child lands, which is known only
    // after the whole subtree of a has been placed.
    EXPECT_GT(line, page.find(">b<"));
    // The indent is 3 spaces plus 6 for each level: 3 for r, 9 for a and b, 15 for a1.
    EXPECT_EQ(*TreePrintLines(tree("r", {tree("a", {tree("a1")}), tree("b")}), kStamp),
              (std::vector<std::string>{"", "CATALYX: 07-Mar-2004 @ 09:05:01", "", "   |_r", "         |_a",
                                        "               |_a1", "         |_b"}));
}

TEST(TreeExport, FolderNamesOutsideWindows1252NameTheirCharset)
{
    const std::string page = *TreeHtmlPage(tree("/d", {tree("\xD0\xBF\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0"), tree("\xE6\x96\x87")}), kStamp);
    EXPECT_NE(page.find("<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"), std::string::npos);
    EXPECT_NE(page.find(">\xE6\x96\x87</div>"), std::string::npos);
    // The page goes through joinTextLines as a single line and still gets the byte-order mark that
    // matches the charset it names.
    EXPECT_EQ(platform::joinTextLines({page}).substr(0, 3), "\xEF\xBB\xBF");
}

TEST(TreeExport, TooManyNodesFail)
{
    ExportNode root = tree("r");
    // The root counts as a node, so kMaxTreeNodes - 1 children reach the limit exactly and the
    // page is still made.
    root.children.resize(kMaxTreeNodes - 1, tree("x"));
    EXPECT_TRUE(TreeHtmlPage(root, kStamp));
    root.children.push_back(tree("one too many"));
    // Past the limit the result is empty, not a shortened tree, so callers must test it before
    // using the page or the print lines.
    EXPECT_FALSE(TreeHtmlPage(root, kStamp));
    EXPECT_FALSE(TreePrintLines(root, kStamp));
}
