#include "apps/catalyx/engine/row_tools.h"

#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace catalyx {

namespace fs = std::filesystem;

namespace {

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysIn(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[(month + 11) % 12];
}

// 1 Monday .. 7 Sunday.
int weekdayOf(int year, int month, int day)
{
    static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3)
        --year;
    const int sunday0 = (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
    return sunday0 == 0 ? 7 : sunday0;
}

bool isProgram(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

int CopyRowsToMainTable(FileTable& to, const FileTable& from, bool all)
{
    int n = 0;
    const std::vector<int> rows = all ? std::vector<int>{} : from.selectedRows();
    auto copy = [&](int r) {
        FileRow row = from.row(r);
        row.selected = false;
        to.addRow(std::move(row));
        ++n;
    };
    if (all)
        for (int r = 1; r <= from.rowCount(); ++r)
            copy(r);
    else
        for (const int r : rows)
            copy(r);
    return n;
}

MonthGrid FillMonthGrid(int year, int month)
{
    MonthGrid g;
    g.days = daysIn(year, month);
    g.firstWeekday = weekdayOf(year, month, 1);
    int d = 0;
    for (int i = 0; i < 42; ++i) {
        auto& cell = g.cells[static_cast<std::size_t>(i / 7)][static_cast<std::size_t>(i % 7)];
        if (i < g.firstWeekday - 1 || d >= g.days)
            cell.clear();
        else
            cell = " " + std::to_string(++d);
    }
    return g;
}

Cell DayCell(const MonthGrid& grid, int day)
{
    const int p = grid.firstWeekday + day - 1;
    int q = p / 7;
    int r = p - 7 * q;
    if (r == 0) {
        r = 7;
        --q;
    }
    return {q + 1, r - 1};
}

int StepYear(int year, int delta)
{
    year += delta;
    if (year < 1900)
        return 2100;
    if (year > 2100)
        return 1900;
    return year;
}

std::string CalendarTag(const Day& d)
{
    return std::to_string(d.day) + " " + platform::kMonthShortNames[static_cast<std::size_t>((d.month + 11) % 12)] + " " +
           platform::formatText(std::to_string(d.year), "@@@@");
}

int TimeKindOf(const std::string& columnName)
{
    int kind = 1;
    if (platform::like(columnName, "*ACCESS*"))
        kind = 3;
    if (platform::like(columnName, "*WRITE*"))
        kind = 2;
    return kind;
}

std::vector<int> ChangeDates(const FileTable& table, const std::vector<int>& rows, int kind, const Day& day,
                             std::vector<std::string>& failed)
{
    std::vector<int> changed;
    for (const int r : rows) {
        const std::string path = table.pathOf(r);
        const bool readOnly = IsReadOnly(path);
        if (readOnly)
            SetReadOnly(path, false);
        const bool ok = ChangeFileTime(path, kind, day);
        if (readOnly)
            SetReadOnly(path, true);
        if (ok)
            changed.push_back(r);
        else
            failed.push_back(path);
    }
    return changed;
}

std::vector<std::string> SetRowsReadOnly(const FileTable& table, const std::vector<int>& rows, bool readOnly)
{
    std::vector<std::string> failed;
    for (const int r : rows) {
        const std::string path = table.pathOf(r);
        if (!SetReadOnly(path, readOnly))
            failed.push_back(path);
    }
    return failed;
}

std::string ApplyDayToRows(FileTable& table, const std::vector<int>& rows, int column, const Day& day)
{
    std::vector<std::string> failed;
    for (const int r : ChangeDates(table, rows, TimeKindOf(table.column(column).name), day, failed))
        table.setCell(r, column, DayText(day));
    if (failed.empty())
        return {};
    std::string text = "Cannot change date";
    for (const auto& f : failed)
        text += kLineBreak + f;
    return text;
}

std::string ApplyReadOnly(const FileTable& table, const std::vector<int>& rows, const std::string& path, bool readOnly)
{
    std::vector<std::string> failed = SetRowsReadOnly(table, rows, readOnly);
    if (!SetReadOnly(path, readOnly) && std::find(failed.begin(), failed.end(), path) == failed.end())
        failed.push_back(path);
    std::string text = "Attributes set for " + std::to_string(rows.size()) + " files";
    if (!failed.empty()) {
        text += std::string(kLineBreak) + kLineBreak + "Not changed:";
        for (const auto& f : failed)
            text += kLineBreak + f;
    }
    return text;
}

bool ApplySizeUnit(FileTable& table, ListerOptions& o, int unit,
                   const std::function<std::int64_t(const std::string&)>& lengthOf)
{
    if (unit == o.SizeUnit || unit < 0 || unit > 3)
        return false;
    int col = 0;
    for (int i = 1; i <= table.columnCount() && col == 0; ++i)
        if (table.header(i).rfind("SIZE", 0) == 0)
            col = i;
    if (col == 0)
        return false;
    const int old = o.SizeUnit;
    o.SizeUnit = unit;
    table.setColumnName(col, "SIZE" + SizeUnitSuffix(unit));
    for (int r = 1; r <= table.rowCount(); ++r) {
        if (old == 0) {
            table.setCell(r, col, FormatSizeInUnit(table.cell(r, col), unit));
            continue;
        }
        const std::int64_t len = lengthOf(table.pathOf(r));
        table.setCell(r, col, len < 0 ? std::string("?") : FormatSizeInUnit(std::to_string(len), unit));
    }
    return true;
}

std::string CheckEditorPath(const std::string& text, const std::string& fallback, std::string& warning)
{
    warning.clear();
    const std::string t = platform::trim(text);
    if (!t.empty() && t.find('/') == std::string::npos) {
        if (const char* path = std::getenv("PATH"))
            for (const auto& dir : platform::split(path, ":"))
                if (!dir.empty() && isProgram(dir + "/" + t))
                    return t;
    } else if (isProgram(t)) {
        return t;
    }
    warning = "Notepad file does not exist - " + t + "\r\n" + fallback + " assumed";
    return fallback;
}

std::vector<std::string> ProfileShowLines(const ListerOptions& o, const std::string& treeFolder, int tableRows,
                                          const std::string& filterTip)
{
    std::string attributes = "Normal";
    if (o.AttributeFilter[1] == 1)
        attributes += ", ReadOnly";
    if (o.AttributeFilter[2] == 1)
        attributes += ", Hidden";
    if (o.AttributeFilter[3] == 1)
        attributes += ", System";
    const auto& l = o.FileTypeLists;
    return {"Folder Tree\t= " + treeFolder,
            "Folder Table entries\t= " + std::to_string(tableRows),
            "Filters\t\t= " + filterTip,
            "File View Attribtes\t= " + attributes,
            "Notepad Path\t= " + o.NotepadPath,
            "Default Directory\t= " + o.DefaultPath,
            "File Types - Graphics\t= " + l[0],
            "File Types - Sound\t= " + l[1],
            "File Types - Zip\t= " + l[2],
            "File Types - Text\t= " + l[3],
            "File Types - Explorer\t= " + l[4],
            std::string("Sort\t\t= ") + (o.CaseSensitiveSort == 1 ? "Case Sensitive" : "Not Case Sensitive"),
            std::string("Overwriting Files\t= ") +
                (o.OverwriteMode == 1 ? "Ask and create next Version" : "Ask and Overwrite"),
            "File Size Units\t= " + (o.SizeUnit == 0 ? std::string("bytes") : SizeUnitSuffix(o.SizeUnit))};
}

void ResetDefaults(ListerOptions& o, const std::string& tempFolder)
{
    o.DefaultPath = tempFolder;
    o.FileTypeLists = {"BMP;DIB;GIF;JPG;WMF;EMF;ICO;CUR", "MP3;WMA;MID;WAV", "ACE;CAB;RAR;ZIP",
                       "TXT;DAT;CSV;RTF;BAT;LOG;PRN", "HTM;MHT;CSS"};
    o.OverwriteMode = 1;
    o.ColumnsMerged = 0;
    o.CaseSensitiveSort = 0;
    o.Reserved1 = 0;
    o.AddNodeOnDoubleClick = 0;
    o.GridLines = 1;
    o.GridTextStyle = 0;
    o.TreeIndentation = 300;
    o.TreeNodeStyle = 7;
    o.LayoutMode = 1;
}

} // namespace catalyx
