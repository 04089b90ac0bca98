// The lines of a printed table: a title line with the page text, a ruled
// heading and one numbered, underlined line per row, page by page, in a
// fixed-pitch font. The window draws them on the printer; nothing here
// knows a printer. Column widths are the grid's, scaled to the line width
// (all-zero widths share the line equally). Lines are laid out in character
// columns by the font's measured widths, never by bytes: a cell is cut and
// padded by whole characters, and a control character (a line end in a
// name) prints as a visible '?', so a row stays on its line.
#pragma once

#include "apps/catalyx/engine/FileTable.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace catalyx {

// What is printed: headings, widths (twips) and cells of columns 0..n.
struct PrintGrid {
    std::vector<std::string> headings;
    std::vector<int> widths;
    std::vector<std::vector<std::string>> rows;  // data rows only
};
// A file table's grid: column 0 the extension key (width 0), then 1..n.
PrintGrid PrintGridOfTable(const FileTable& table);

enum class PrintMode { Table, Size, Zip };

// A run of text on one line and whether it is underlined.
struct PrintSpan {
    std::string text;
    bool underline = false;
};
struct PrintLine {
    std::vector<PrintSpan> spans;
    bool bold = false;
};
struct PrintPage {
    std::vector<PrintLine> lines;
};
struct PrintJob {
    std::vector<PrintPage> pages;
    int pageCount = 0;  // as the page texts and the closing message give it
    int lineWidth = 0;  // W: 80 portrait, 130 landscape
};

// "03-18-2004 @ 09:05:01": the page text's date and time.
struct PrintStamp {
    std::string dateTime;
};

inline constexpr int kPortraitRows = 78;
inline constexpr int kLandscapeRows = 52;
// Rows a page (78 portrait, 52 landscape) and the pages a grid of
// `rowsWithHeading` rows takes, the heading row counted: the dialog shows
// the same count the print run gives.
int RowsPerPage(bool landscape);
int PageCount(int rowsWithHeading, bool landscape);

// How wide one character (its UTF-8 bytes) prints, in widths of a digit of
// the print font: 1 for each character the fixed-pitch font holds, more for
// one drawn from a wider fallback font, 0 for a mark that joins the one before.
using CharWidth = std::function<double(std::string_view)>;
// The columns a character of that width takes: the width rounded up (a hair
// over a whole number not counted), none for a joining mark.
int CharColumns(double width);

// A laid-out line as it is drawn: runs of characters one column wide, and
// each wider character alone, with the column (from 0) each starts at. An
// empty `width` takes every character as one column.
struct PrintRun {
    std::string text;
    int column = 0;
};
std::vector<PrintRun> PrintRuns(const std::string& text, const CharWidth& width);
// The columns the whole text takes.
int PrintColumns(const std::string& text, const CharWidth& width);

// Every page of the listing; `firstPageOnly` stops after page 1 (page count
// then 1). `width` measures characters (empty: one column each).
PrintJob BuildPrintJob(const PrintGrid& grid, PrintMode mode, bool landscape, const std::string& title,
                       bool firstPageOnly, const PrintStamp& stamp, const CharWidth& width = {});

} // namespace catalyx
