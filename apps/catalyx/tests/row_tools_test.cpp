/*
 * Checks row copying between tables, the calendar's month grid, unit changes in the size column,
 * the editor path check, column edits, and the profile text with its reset. The table cases build
 * a FileTable through table() and addCells, run an operation and read the outcome back through
 * cells, headers and paths. Rows and columns count from 1, while column 0 reads the extension key.
 * Steps within a case build on one another, so their order matters.
 */
#include "apps/catalyx/engine/row_tools.h"
#include "apps/catalyx/tests/fixture.h"

#include <gtest/gtest.h>

using namespace catalyx;
using catalyx::testing::TempTree;
using catalyx::testing::addCells;

namespace {

// With the default columns NAME is 1, SIZE 2 and DIRECTORY 3; the column numbers in the cases
// below rely on this.
FileTable table(const std::vector<TableColumn>& cols = {{"NAME", NAME, 1404}, {"SIZE", SIZE, 996},
                                                         {"DIRECTORY", DIRECTORY, 3912}})
{
    FileTable t;
    t.setColumns(cols);
    return t;
}

} // namespace

TEST(RowTools, CopyRowsAllOrSelected)
{
    FileTable main = table(), result = table();
    addCells(main, {"m.txt", "1", "/m/"});
    addCells(result, {"a.txt", "1", "/r/"}, true);
    addCells(result, {"b.txt", "2", "/r/"});
    addCells(result, {"c.txt", "3", "/r/"}, true);
    // With false just the selected rows go over: a.txt and c.txt land behind m.txt as rows 2 and
    // 3, and they arrive unselected.
    EXPECT_EQ(CopyRowsToMainTable(main, result, false), 2);
    EXPECT_EQ(main.pathOf(3), "/r/c.txt");
    EXPECT_EQ(main.selectedCount(), 0);
    EXPECT_EQ(CopyRowsToMainTable(main, result, true), 3);
    EXPECT_EQ(CopyRowsToMainTable(main, result, true), 3) << "rows may stand twice";
    EXPECT_EQ(main.rowCount(), 9);
    EXPECT_EQ(main.cell(9, 0), "txt  ");
}

TEST(Calendar, February2004AndCells)
{
    const MonthGrid g = FillMonthGrid(2004, 2);
    // Weekdays run from Monday as 1 to Sunday as 7. 1 Feb 2004 is a Sunday, so day 1 takes the
    // last column.
    EXPECT_EQ(g.firstWeekday, 7);
    EXPECT_EQ(g.days, 29);
    EXPECT_EQ(g.cells[0][6], " 1");
    EXPECT_EQ(g.cells[0][5], "");
    EXPECT_EQ(g.cells[4][6], " 29");
    EXPECT_EQ(g.cells[5][0], "");
    // DayCell counts rows from 1 but columns from 0, while cells counts both from 0. Day 29 lies 6
    // + 28 = 34 cells in; 34 / 7 gives 4 with remainder 6, hence row 5, column 6.
    EXPECT_EQ(DayCell(g, 1).row, 1);
    EXPECT_EQ(DayCell(g, 1).col, 6);
    EXPECT_EQ(DayCell(g, 29).row, 5);
    EXPECT_EQ(DayCell(g, 29).col, 6);
    EXPECT_EQ(DayCell(g, 2).row, 2);
    EXPECT_EQ(DayCell(g, 2).col, 0);
    const MonthGrid j = FillMonthGrid(2005, 1); // a Saturday
    EXPECT_EQ(j.firstWeekday, 6);
    EXPECT_EQ(j.cells[0][5], " 1");
    // Day 31 lies 5 + 30 = 35 cells in, the first cell of the sixth row; five rows would not hold
    // this month.
    EXPECT_EQ(j.cells[5][0], " 31");
    EXPECT_EQ(FillMonthGrid(1900, 2).days, 28);
    EXPECT_EQ(FillMonthGrid(2000, 2).days, 29);
}

TEST(Calendar, YearWrapTagAndKind)
{
    EXPECT_EQ(StepYear(2100, 1), 1900);
    EXPECT_EQ(StepYear(1900, -1), 2100);
    EXPECT_EQ(StepYear(2004, 1), 2005);
    EXPECT_EQ(CalendarTag({2005, 1, 5}), "5 Jan 2005");
    EXPECT_EQ(CalendarTag({1999, 12, 31}), "31 Dec 1999");
    EXPECT_EQ(TimeKindOf("LASTACCESSTIME"), 3);
    EXPECT_EQ(TimeKindOf("LASTWRITETIME"), 2);
    EXPECT_EQ(TimeKindOf("CREATIONTIME"), 1);
    // An unmatched name falls back to 1, the same answer as for CREATIONTIME.
    EXPECT_EQ(TimeKindOf("lastwritetime"), 1) << "the patterns are case-sensitive";
}

TEST(Options, ApplySizeUnitCases)
{
    TempTree tmp;
    tmp.file("a.bin", std::string(3 * 1048576, 'x'));
    FileTable t = table();
    addCells(t, {"a.bin", "3145728", tmp.root()});
    addCells(t, {"gone.bin", "2048", tmp.root()});
    ListerOptions o;
    auto len = [](const std::string& p) -> std::int64_t {
        std::error_code ec;
        const auto n = std::filesystem::file_size(p, ec);
        return ec ? -1 : static_cast<std::int64_t>(n);
    };
    // Leaving bytes scales the cell text, not a measured length: gone.bin does not exist, yet its
    // 2048 becomes 2048 / 1048576, shown as 0.002.
    EXPECT_TRUE(ApplySizeUnit(t, o, 2, len));
    EXPECT_EQ(o.SizeUnit, 2);
    EXPECT_EQ(t.header(2), "SIZE Mb");
    EXPECT_EQ(t.column(2).name, "SIZE Mb");
    EXPECT_EQ(t.cell(1, 2), "3");
    EXPECT_EQ(t.cell(2, 2), "0.002");
    EXPECT_FALSE(ApplySizeUnit(t, o, 2, len)) << "the same unit again changes nothing";
    EXPECT_EQ(t.cell(1, 2), "3");
    // A rounded 0.002 cannot give 2048 back, so the return to bytes depends on len, whose -1 shows
    // as a question mark.
    EXPECT_TRUE(ApplySizeUnit(t, o, 0, len));
    EXPECT_EQ(t.header(2), "SIZE");
    EXPECT_EQ(t.cell(1, 2), "3145728") << "measured anew";
    EXPECT_EQ(t.cell(2, 2), "?") << "a vanished file";

    FileTable noSize = table({{"NAME", NAME, 1000}, {"DIRECTORY", DIRECTORY, 1000}});
    EXPECT_FALSE(ApplySizeUnit(noSize, o, 1, len));
    EXPECT_EQ(o.SizeUnit, 0);
}

TEST(Options, EditorPathNeedsAProgram)
{
    std::string warning;
    EXPECT_EQ(CheckEditorPath("sh", "/fallback", warning), "sh");
    EXPECT_TRUE(warning.empty());
    EXPECT_EQ(CheckEditorPath("/bin/sh", "/fallback", warning), "/bin/sh");
    EXPECT_EQ(CheckEditorPath("/no/such/editor", "/fallback", warning), "/fallback");
    EXPECT_EQ(warning, "Notepad file does not exist - /no/such/editor\r\n/fallback assumed");
}

TEST(Columns, InsertAndRemoveKeepPathsRight)
{
    FileTable t = table();
    addCells(t, {"a.txt", "1", "/d/"});
    addCells(t, {"b.txt", "2", "/e/"});
    EXPECT_EQ(t.insertColumn(1, {"TYPE", TYPE, 1200}), 1);
    EXPECT_EQ(t.columnCount(), 4);
    EXPECT_EQ(t.header(1), "TYPE");
    EXPECT_EQ(t.nameColumn(), 2);
    EXPECT_EQ(t.directoryColumn(), 4);
    EXPECT_EQ(t.pathOf(2), "/e/b.txt");
    EXPECT_EQ(t.cell(1, 1), "");
    EXPECT_EQ(t.insertColumn(99, {"HIDDEN", HIDDEN, 1300}), 5) << "past the end: the new last column";
    EXPECT_EQ(t.header(5), "HIDDEN");
    t.removeColumn(2);
    // 0 means the table has no such column. SIZE and DIRECTORY have each moved one place left.
    EXPECT_EQ(t.nameColumn(), 0);
    EXPECT_EQ(t.directoryColumn(), 3);
    EXPECT_EQ(t.cell(1, 2), "1");
    t.removeColumn(4);
    EXPECT_EQ(t.columnCount(), 3);
    EXPECT_EQ(t.header(3), "DIRECTORY");
    FileTable empty = table();
    empty.insertColumn(2, {"SIZE", SIZE, 1200});
    EXPECT_EQ(empty.columnCount(), 4);
    EXPECT_EQ(empty.rowCount(), 0);
}

TEST(Profile, ShowsFourteenLines)
{
    ListerOptions o;
    o.SizeUnit = 2;
    o.AttributeFilter = {0, 0, 0, 0};
    o.NotepadPath = "/usr/bin/ed";
    o.DefaultPath = "/tmp/";
    const auto lines = ProfileShowLines(o, "/home/", 12, "");
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "Folder Tree\t= /home/");
    EXPECT_EQ(lines[1], "Folder Table entries\t= 12");
    EXPECT_EQ(lines[2], "Filters\t\t= ");
    EXPECT_EQ(lines[3], "File View Attribtes\t= Normal");
    EXPECT_EQ(lines[4], "Notepad Path\t= /usr/bin/ed");
    EXPECT_EQ(lines[8], "File Types - Zip\t= ACE;CAB;RAR;ZIP");
    EXPECT_EQ(lines[11], "Sort\t\t= Not Case Sensitive");
    EXPECT_EQ(lines[12], "Overwriting Files\t= Ask and create next Version");
    // The unit text brings its own leading space, as in the header "SIZE Mb", hence two spaces
    // here.
    EXPECT_EQ(lines[13], "File Size Units\t=  Mb");
    o.AttributeFilter = {1, 1, 0, 1};
    o.SizeUnit = 0;
    o.OverwriteMode = 0;
    const auto more = ProfileShowLines(o, "/", 0, "f");
    EXPECT_EQ(more[3], "File View Attribtes\t= Normal, ReadOnly, System");
    EXPECT_EQ(more[12], "Overwriting Files\t= Ask and Overwrite");
    EXPECT_EQ(more[13], "File Size Units\t= bytes");
}

TEST(Profile, ResetDefaultsTouchesOnlyItsFields)
{
    ListerOptions o;
    o.OverwriteMode = 0;
    o.CaseSensitiveSort = 1;
    o.SizeUnit = 2;
    o.TableFontSize = 12;
    ResetDefaults(o, "/tmp/");
    EXPECT_EQ(o.DefaultPath, "/tmp/");
    EXPECT_EQ(o.FileTypeLists[3], "TXT;DAT;CSV;RTF;BAT;LOG;PRN");
    EXPECT_EQ(o.FileTypeLists[4], "HTM;MHT;CSS");
    EXPECT_EQ(o.OverwriteMode, 1);
    EXPECT_EQ(o.CaseSensitiveSort, 0);
    EXPECT_EQ(o.TreeIndentation, 300);
    // The reset gets no table, so changing the unit here would leave size cells scaled to the old
    // one.
    EXPECT_EQ(o.SizeUnit, 2);
    EXPECT_EQ(o.TableFontSize, 12);
}
