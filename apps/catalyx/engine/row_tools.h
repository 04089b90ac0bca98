// The small rules behind the row commands and the small windows: the
// calendar's month grid, the rows the result table hands to the main table,
// the date and attribute changes over selected rows, the options that apply
// on APPLY, the profile's Show text and Reset to Defaults. No widgets.
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/file_actions.h"
#include "apps/catalyx/engine/profile.h"
#include "apps/catalyx/engine/table_texts.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace catalyx {

// --- rows from the result table
// Appends rows of `from` to `to` (both of one column layout): all of them
// when `all`, else its selected rows. Rows already there are not looked
// for. The number of rows appended.
int CopyRowsToMainTable(FileTable& to, const FileTable& from, bool all);

// --- calendar
struct MonthGrid {
    // Rows 1..6 of the grid, Monday first. No `{}` here: clang 14 crashes on
    // an array of arrays of strings initialised so (they start empty anyway).
    std::array<std::array<std::string, 7>, 6> cells;
    int firstWeekday = 1;                              // 1 Monday .. 7 Sunday
    int days = 0;
};
MonthGrid FillMonthGrid(int year, int month);
// The grid cell (row 1..6, column 0..6) of a day of that month.
struct Cell {
    int row = 0, col = 0;
};
Cell DayCell(const MonthGrid& grid, int day);
// Page Up and Page Down on the year: 1900..2100, wrapping.
int StepYear(int year, int delta);
// "5 Jan 2005": the text the calendar hands back.
std::string CalendarTag(const Day& d);
// 1 creation, 2 last write, 3 last access, by the column name.
int TimeKindOf(const std::string& columnName);

// Sets one time of each file; a file that is read-only gets its write
// permission for the change and loses it again after. The rows whose file
// changed; `failed` lists the paths that did not.
std::vector<int> ChangeDates(const FileTable& table, const std::vector<int>& rows, int kind, const Day& day,
                             std::vector<std::string>& failed);
// Sets read-only on or off for each row's file; the paths that failed.
std::vector<std::string> SetRowsReadOnly(const FileTable& table, const std::vector<int>& rows, bool readOnly);
// The calendar's change over selected rows: each file gets `day` in the time
// the column names and its cell the day's text. The message naming the files
// that kept their date, empty when none did.
std::string ApplyDayToRows(FileTable& table, const std::vector<int>& rows, int column, const Day& day);
// The attribute window's change: the rows' files and `path` (the file the
// window was opened on, selected or not). The report the user reads.
std::string ApplyReadOnly(const FileTable& table, const std::vector<int>& rows, const std::string& path, bool readOnly);

// --- options
// Changes the table's SIZE column (the first whose name starts "SIZE") to
// a new unit: from bytes each cell is converted, else each file is measured
// anew (a file that cannot be measured gets "?"). False when the unit is
// the same or no column shows sizes: nothing changed.
bool ApplySizeUnit(FileTable& table, ListerOptions& o, int unit,
                   const std::function<std::int64_t(const std::string&)>& lengthOf);
// The editor path as APPLY takes it: ".exe"-less texts without "." get
// nothing added here (no such suffix on this system); a path that names no
// program gives `fallback` and `warning` set.
std::string CheckEditorPath(const std::string& text, const std::string& fallback, std::string& warning);

// --- profile commands
// The 14 lines of Show.
std::vector<std::string> ProfileShowLines(const ListerOptions& o, const std::string& treeFolder, int tableRows,
                                          const std::string& filterTip);
// Reset to Defaults on the options (lists, overwrite mode, flags, layout).
void ResetDefaults(ListerOptions& o, const std::string& tempFolder);

} // namespace catalyx
