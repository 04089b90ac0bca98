// The files the table and the folder tree are saved as, and the CSV file read
// back into the table. Every writer here returns the lines (or the page) it
// means to write; the caller writes them through platform::writeTextLines,
// so a failed or stopped save leaves the old file whole, and a name outside
// Windows-1252 makes the file UTF-8 with a byte-order mark in place of
// turning into "?". Texts are escaped where they land in markup (&, <, >, ")
// and a double quote in a CSV cell is doubled, so names of any spelling
// survive a round trip. HTML pages name the charset they are written in.
#pragma once

#include "apps/catalyx/engine/FileTable.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace catalyx {

// "17-Mar-2004" and "09:05:01" of a moment (local time).
struct ExportStamp {
    std::string date, time;
};
ExportStamp StampOf(int year, int month, int day, int hour, int minute, int second);
ExportStamp StampNow();

// The text escaped for markup, as valid UTF-8 (a byte that is not shows as
// U+FFFD), so a page is valid text in the charset it names.
std::string HtmlEscape(const std::string& text);
// The <meta> tag naming the charset platform::writeTextLines writes these
// lines in: windows-1252 when every line fits it, else utf-8.
std::string CharsetMeta(const std::vector<std::string>& lines);
std::string CharsetMeta(bool codePage);

// The HTML page of rows 1..n (the charset tag ends the "<head>" line): header widths as shares of the stored widths
// (halves to even, one blank before), SIZ and TIME columns right-aligned,
// rows white and pale green in turn, SIZ cells grouped in thousands.
// Given to `take` one line at a time, so a whole listing's page is written
// as it goes (platform::TextLinesWrite) and never held whole; the charset
// tag names `codePage`'s, which HtmlTableInCodePage finds in a first pass.
void ForEachHtmlTableLine(const FileTable& table, const ExportStamp& stamp, bool codePage,
                          const std::function<void(const std::string& line)>& take);
bool HtmlTableInCodePage(const FileTable& table, const ExportStamp& stamp);
// The whole page's lines (small tables and tests).
std::vector<std::string> HtmlTableLines(const FileTable& table, const ExportStamp& stamp);
// The header line (names joined by ",") and one line of quoted, trimmed
// cells a row; a cell may hold a line end, which stays inside its quotes.
std::vector<std::string> CsvTableLines(const FileTable& table);
// The columns (1..n) narrower than 200 twips in `gridWidths` (index 0 is
// column 1), which the text file leaves out.
std::vector<int> NarrowColumns(const std::vector<int>& gridWidths);
// One line a row: each kept cell followed by a tab; no header.
std::vector<std::string> TextTableLines(const FileTable& table, const std::vector<int>& gridWidths);

// The CSV header as the load reads it from the file's first record
// (platform::readCsvFile): names trimmed and upper-cased, each given its code
// (a name starting "SIZE" is the SIZE column, its last two letters choosing
// the unit), width 50 twips a character plus 1000.
struct CsvHeader {
    std::vector<TableColumn> columns;
    int sizeUnit = -1;  // -1: no SIZE column, the unit stays
};
enum class CsvHeaderFault { None, Unreadable, NoNameOrDirectory };
std::optional<CsvHeader> ParseCsvHeader(const std::vector<std::string>& names, CsvHeaderFault* fault = nullptr);

// The forced extension of a dialog filter: the four characters from its
// first "." (".htm" for "*.html").
std::string ForcedExtension(const std::string& filter);
// The chosen path with the forced extension: unchanged when its name already
// ends in it (case counts), appended when the name holds no ".", else the
// name's extension replaced. Only the file name changes, never a folder.
std::string ForceExtension(const std::string& path, const std::string& ext);

// "CSV file created.", "Filename:\t<path>", "Filesize:\t1.5 Kb".
std::string FileCreatedText(const std::string& kind, const std::string& path, double bytes);

// A folder tree to export: a node's text and its children in order.
struct ExportNode {
    std::string text;
    std::vector<ExportNode> children;
};
// Most nodes a tree file can hold (the top positions stay within 16 bits).
inline constexpr int kMaxTreeNodes = 1635;
// The tree as one HTML line of placed text blocks and connector rectangles;
// nothing when it has more than kMaxTreeNodes nodes.
std::optional<std::string> TreeHtmlPage(const ExportNode& root, const ExportStamp& stamp);
// The print file's lines: an empty line, the stamp line, an empty line, one
// indented line a node; nothing past kMaxTreeNodes nodes.
std::optional<std::vector<std::string>> TreePrintLines(const ExportNode& root, const ExportStamp& stamp);

} // namespace catalyx
