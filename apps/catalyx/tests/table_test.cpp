/*
 * Checks the texts and keys a table is built from, then the table's own sorting, selection, column
 * moves and totals. The text cases run lists of inputs against expected output, some under a
 * chosen locale, because shown sizes follow the user's separator while cells and group keys must
 * not. The table cases build rows through table(), act on them in sequence and read them back.
 * Sort direction and selection are state kept in the FileTable, so a step depends on the ones
 * before it.
 */
#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/table_texts.h"

#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

using namespace catalyx;

TEST(TableTexts, SizeTextsPickTheirUnit)
{
    // The expected texts use a decimal point, so the locale is fixed before formatting.
    testsupport::UserLocale english("C");
    struct Case { double bytes; const char* text; };
    // The largest unit the size reaches is taken, and trailing zeros go: 1536 / 1024 is 1.5 and
    // 1048.576 / 1024 is 1.024.
    constexpr Case kCases[] = {{0, "0 bytes"}, {1023, "1023 bytes"}, {1024, "1 Kb"}, {1536, "1.5 Kb"},
                               {1048576, "1 Mb"}, {1073741824, "1 Gb"}, {1048.576, "1.024 Kb"},
                               {2.25 * 1073741824, "2.25 Gb"}};
    for (const auto& c : kCases)
        EXPECT_EQ(FormatSizeText(c.bytes), c.text) << c.bytes;
}

// The size texts are shown in the user's form; the table's size cells are
// read back, so they keep "." whatever the locale.
TEST(TableTexts, SizeTextsTakeTheUserSeparatorAndSizeCellsKeepThePoint)
{
    testsupport::UserLocale user("de_DE.UTF-8");
    if (!user.available())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    struct Case { double bytes; const char* text; };
    // Under a decimal comma the three decimals stay, so 1024 reads "1,000 Kb" where the point form
    // reads "1 Kb".
    constexpr Case kTexts[] = {{1023, "1023 bytes"}, {1024, "1,000 Kb"}, {1536, "1,500 Kb"},
                               {1048.576, "1,024 Kb"}, {2.25 * 1073741824, "2,250 Gb"}};
    for (const auto& c : kTexts)
        EXPECT_EQ(FormatSizeText(c.bytes), c.text) << c.bytes;
    struct Cell { const char* text; int unit; const char* out; };
    // 1048575 bytes are 0.999999 Mb, which rounds to 1.000 at three decimals and is then cut to 1.
    // Rounding comes before the test for a whole unit.
    constexpr Cell kCells[] = {{"512", 1, "0.500"}, {"1536", 1, "1"}, {"2047", 1, "1"}, {"0", 2, "0.000"},
                               {"1572864", 2, "1"}, {"1048575", 2, "1"}, {"524288", 2, "0.500"}};
    for (const auto& c : kCells)
        EXPECT_EQ(FormatSizeInUnit(c.text, c.unit), c.out) << c.text << " unit " << c.unit;
}

TEST(TableTexts, SizeInUnitCutsWholeUnitsAndKeepsFractions)
{
    struct Case { const char* text; int unit; const char* out; };
    // 2047 / 1024 is 1.999 and is cut to 1, but 2047.5 / 1024 is 1.9995, which rounds to 2.000 and
    // gives 2. Text that is no number counts as 0, unit 0 returns the text as it is, and an
    // unknown unit gives a question mark.
    constexpr Case kCases[] = {{"512", 1, "0.500"}, {"1536", 1, "1"}, {"2047", 1, "1"}, {"0", 1, "0.000"},
                               {"abc", 1, "0.000"}, {"1536", 0, "1536"}, {"2047.5", 1, "2"},
                               {"2147483648", 3, "2"}, {"5000000000", 1, "4882812"}, {"1", 9, "?"}};
    for (const auto& c : kCases)
        EXPECT_EQ(FormatSizeInUnit(c.text, c.unit), c.out) << c.text << " unit " << c.unit;
}

TEST(TableTexts, ExtensionKeysAndTrailingSlash)
{
    // A name without a dot gets three spaces and one ending in a dot gets two, so the two kinds
    // keep different keys. Otherwise the part after the last dot counts.
    EXPECT_EQ(ExtensionKey("readme"), "   ");
    EXPECT_EQ(ExtensionKey("a.tar.gz"), "gz  ");
    EXPECT_EQ(ExtensionKey("x."), "  ");
    std::string a = "/tmp/", b = "/tmp", c;
    AddTrailingSlash(a);
    AddTrailingSlash(b);
    AddTrailingSlash(c);
    EXPECT_EQ(a, "/tmp/");
    EXPECT_EQ(b, "/tmp/");
    EXPECT_EQ(c, "/");
}

TEST(TableTexts, DatesReadInEveryFormAndUnreadableOnesGetTheEmptyKey)
{
    // The key is year, month and day in fixed width, so comparing keys as text compares dates.
    // Slash dates are read day first: 5/3/2004 is 5 March.
    EXPECT_EQ(DateSortKey("5 Mar 2004"), "20040305");
    EXPECT_EQ(DateSortKey("12 jan 2005"), "20050112");
    EXPECT_EQ(DateSortKey("5/3/2004 9:7:5"), "20040305");
    EXPECT_EQ(DateSortKey("2004-03-05"), "20040305");
    for (const char* bad : {"", " ", "31 Feb 2004", "5 Foo 2004", "yesterday", "5 Mar"})
        EXPECT_EQ(DateSortKey(bad), "") << bad;
    // 2004 is a leap year, so 29 February lies between. The result is negative when the second day
    // is the earlier one.
    EXPECT_EQ(DaysBetween({2004, 2, 28}, {2004, 3, 1}), 2);
    EXPECT_EQ(DaysBetween({2005, 1, 1}, {2004, 12, 31}), -1);
}

TEST(TableTexts, SizeBands)
{
    struct Case { std::int64_t bytes; const char* band; };
    // The lowest band includes its upper limit: 1024 stays in it and 1025 moves on. 150000 bytes
    // are about 146 Kb, hence 0100 to 0200. Leading zeros keep the bands in numeric order when
    // they are sorted as text.
    constexpr Case kCases[] = {{0, "Kb 0001 and below"}, {1024, "Kb 0001 and below"}, {1025, "Kb 0001 to 0100"},
                               {150000, "Kb 0100 to 0200"}, {1048575, "Kb 1000 to 1100"},
                               {1048576, "Mb 0001 to 0010"}, {8388608, "Mb 0001 to 0010"},
                               {9437184, "Mb 0010 to 0020"}, {-5, "Kb 0001 and below"},
                               {10737141824LL, "Gb 0010.000"}, {21474836480LL, "Gb 0020.000"}};
    // Group keys: the same under a decimal comma, where the C library's
    // form once held no "." to cut the whole gigabytes at.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        testsupport::UserLocale user(locale);
        for (const auto& c : kCases)
            EXPECT_EQ(SizeBandText(c.bytes), c.band) << c.bytes << " under " << locale;
    }
}

TEST(TableTexts, AgeBands)
{
    // A fixed day keeps the expected bands independent of the clock.
    const Day today{2005, 3, 15};
    struct Case { const char* date; const char* band; };
    // Months and years follow the calendar, not full spans: 28 Feb is 15 days back yet counts as
    // one month, and 1 Apr 2003 is 17 days short of two years yet counts as two.
    constexpr Case kCases[] = {{"15 Mar 2005", "today"}, {"14 Mar 2005", "days   01"}, {"28 Feb 2005", "months 01"},
                               {"15 Feb 2004", "years  01"}, {"1 Apr 2003", "years  02"}, {"", kNoDateBand},
                               {"garbled", kNoDateBand}};
    for (const auto& c : kCases)
        EXPECT_EQ(AgeBandText(c.date, today), c.band) << c.date;
}

namespace {

// A row must hold at least the name, since r[0] is read for the extension key. Cells follow the
// column order, so r[0] is column 1.
FileTable table(std::vector<std::vector<std::string>> rows)
{
    FileTable t;
    t.setColumns({{"NAME", NAME, 1404}, {"SIZE Kb", SIZE, 996}, {"DIRECTORY", DIRECTORY, 3912},
                  {"LASTWRITETIME", LASTWRITETIME, 1200}});
    for (auto& r : rows) {
        FileRow fr;
        fr.extKey = ExtensionKey(r[0]);
        fr.cells = r;
        t.addRow(fr);
    }
    return t;
}

// Reads column 1 whatever it holds, so it gives names just as long as NAME has not been moved.
std::vector<std::string> names(const FileTable& t)
{
    std::vector<std::string> out;
    for (int r = 1; r <= t.rowCount(); ++r)
        out.push_back(t.cell(r, 1));
    return out;
}

using Names = std::vector<std::string>;

} // namespace

TEST(FileTable, HeaderClicksAlternateDirectionAndMarkTheHeader)
{
    FileTable t = table({{"b.txt", "10", "/d/", "5 Mar 2004"}, {"A.doc", "0.500", "/d/", "12 Jan 2005"},
                         {"c", "1", "/e/", ""}});
    t.sortByColumn(1, 0, false);
    EXPECT_EQ(t.sortOrder(), catalyx::SortOrder::Ascending);
    EXPECT_EQ(t.header(1), "NAME /\\");
    EXPECT_EQ(names(t), (Names{"A.doc", "b.txt", "c"}));
    // The direction belongs to the table and not to the column: this first click on column 2 still
    // flips to descending, and the mark leaves column 1.
    t.sortByColumn(2, 0, false);
    EXPECT_EQ(t.sortOrder(), catalyx::SortOrder::Descending);
    EXPECT_EQ(t.header(1), "NAME");
    EXPECT_EQ(t.header(2), "SIZE Kb \\/");
    EXPECT_EQ(names(t), (Names{"b.txt", "c", "A.doc"})) << "numeric: 10 > 1 > 0.500";
    t.sortByColumn(4, 0, false);
    EXPECT_EQ(names(t), (Names{"c", "b.txt", "A.doc"})) << "by day, the unreadable date first";
    // The second argument, 1, sorts the name column by its extension key and says so in the
    // header.
    t.sortByColumn(1, 1, false);
    EXPECT_EQ(t.header(1), "NAME extension  \\/");
    EXPECT_EQ(names(t), (Names{"b.txt", "A.doc", "c"})) << "txt, doc, none: descending extension keys";
}

TEST(FileTable, CaseSensitiveSortKeepsCaseApart)
{
    FileTable t = table({{"b", "", "/", ""}, {"B", "", "/", ""}, {"a", "", "/", ""}, {"A", "", "/", ""}});
    t.sortByColumn(1, 0, false);
    EXPECT_EQ(names(t), (Names{"a", "A", "b", "B"})) << "equal ignoring case: stable";
    // This click serves to flip the direction, so that the next one is ascending again.
    t.sortByColumn(1, 0, true); // DESC
    t.sortByColumn(1, 0, true); // ASC, case-sensitive
    EXPECT_EQ(names(t), (Names{"A", "B", "a", "b"}));
}

TEST(FileTable, SelectionRulesOfClicks)
{
    FileTable t = table(std::vector<std::vector<std::string>>(10, {"f", "1", "/", ""}));
    // The first argument picks the rule: 0 selects one row alone, 1 a range between the two rows,
    // 2 toggles a row. With nothing selected yet, the range rule ignores the 3.
    t.updateSelection(1, 7, 3);
    EXPECT_EQ(t.selectedRows(), (std::vector<int>{7})) << "empty list: the current row alone";
    t.updateSelection(0, 4, 4);
    EXPECT_EQ(t.selectedRows(), (std::vector<int>{4}));
    t.updateSelection(1, 4, 7);
    EXPECT_EQ(t.selectedRows(), (std::vector<int>{4, 5, 6, 7}));
    t.updateSelection(2, 5, 5);
    EXPECT_EQ(t.selectedRows(), (std::vector<int>{4, 6, 7}));
    t.updateSelection(2, 9, 9);
    EXPECT_EQ(t.selectedRows(), (std::vector<int>{4, 6, 7, 9}));
    t.clearSelection();
    EXPECT_EQ(t.selectedCount(), 0);
}

TEST(FileTable, SelectionFollowsItsRowsThroughSortsAndLeavesWithThem)
{
    FileTable t = table({{"c", "3", "/", ""}, {"a", "1", "/", ""}, {"b", "2", "/", ""}, {"d", "4", "/", ""}});
    t.updateSelection(0, 1, 1); // c
    t.updateSelection(2, 4, 4); // d
    t.sortRows(1, TextAscNoCase);
    ASSERT_EQ(names(t), (Names{"a", "b", "c", "d"}));
    EXPECT_EQ(t.selectedRows(), (std::vector<int>{3, 4}));
    // The dates are all empty and their keys equal, so c must stay ahead of d.
    t.sortByDate(4, NumDesc);
    t.swapColumns(1, 3);
    std::vector<std::string> selected;
    // The swap has moved NAME to column 3, so the column is looked up instead of using names().
    for (int r : t.selectedRows())
        selected.push_back(t.cell(r, t.nameColumn()));
    EXPECT_EQ(selected, (Names{"c", "d"}));
    // Removing c, the first selected row, must drop it from the selection and move the entry for d
    // up with its row.
    t.removeRows({t.selectedRows()[0]});
    ASSERT_EQ(t.selectedCount(), 1);
    EXPECT_EQ(t.cell(t.selectedRows()[0], t.nameColumn()), "d");
}

TEST(FileTable, ColumnSwapMovesEverythingAndPathsStayRight)
{
    FileTable t = table({{"x.txt", "1", "/a/", "5 Mar 2004"}});
    t.sortByColumn(1, 0, false);
    // Widths are capped at 32767.
    t.setColumnWidth(1, 40000);
    EXPECT_EQ(t.column(1).width, 32767);
    t.swapColumns(1, 3);
    EXPECT_EQ(t.nameColumn(), 3);
    EXPECT_EQ(t.directoryColumn(), 1);
    EXPECT_EQ(t.header(3), "NAME /\\") << "the sort mark moves with its column";
    EXPECT_EQ(t.column(3).width, 32767);
    EXPECT_EQ(t.cell(1, 1), "/a/");
    // The path is put together from the columns' kinds, not their positions, so it survives the
    // swap.
    EXPECT_EQ(t.pathOf(1), "/a/x.txt");
}

TEST(FileTable, ColumnTotalSumsTheShownNumbersAndCanBeStopped)
{
    FileTable t = table({{"a", "1", "/", ""}, {"b", "2", "/", ""}, {"c", "0.488", "/", ""}});
    const auto total = t.columnTotal(2);
    // The sum is 3.488, but the message shows whole units.
    EXPECT_EQ(ColumnTotalMessage(total, 1), "Files = \t3\nsize = \t3 Kb");
    // The callback gets a running count, and returning false ends the summing.
    const auto stopped = t.columnTotal(2, [](long n) { return n < 2; });
    EXPECT_TRUE(stopped.stopped);
    FileTable empties = table({{"a", "0", "/", ""}});
    // A sum of 0 leaves the size empty, with no unit after it.
    EXPECT_EQ(ColumnTotalMessage(empties.columnTotal(2), 0), "Files = \t1\nsize = \t");
}
