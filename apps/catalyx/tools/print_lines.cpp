#include "apps/catalyx/tools/print_lines.h"

#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace catalyx {

namespace {

// Writes `text` into `line` from position `pos` (from 1), never making the
// line longer.
void put(std::string& line, int pos, const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const long at = static_cast<long>(pos) - 1 + static_cast<long>(i);
        if (at < 0)
            continue;
        if (at >= static_cast<long>(line.size()))
            return;
        line[static_cast<std::size_t>(at)] = text[i];
    }
}

// Columns whose cells are numbers the listing groups in thousands; other
// cells (names, folders, dates, types) print as they stand.
bool numberColumn(const std::string& heading)
{
    const std::string h = platform::trim(heading);
    return h.find("SIZE") != std::string::npos || h == "#" || h == "COUNT" || h == "TOTAL%" || h == "COUNT%";
}

std::string formatCell(const std::string& text)
{
    const std::string t = platform::trim(text);
    if (t.empty())
        return t;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (!end || *end != '\0')
        return t;
    return platform::trim(platform::formatNumber(v, "###,###,###,###"));
}

PrintLine headingLine(const std::string& text) { return {{{std::string(9, ' ') + text, false}}, true}; }

} // namespace

PrintGrid PrintGridOfTable(const FileTable& table)
{
    PrintGrid g;
    const int n = table.columnCount();
    g.headings.push_back({});
    g.widths.push_back(0);
    for (int c = 1; c <= n; ++c) {
        g.headings.push_back(table.header(c));
        g.widths.push_back(table.column(c).width);
    }
    for (int r = 1; r <= table.rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c <= n; ++c)
            row.push_back(table.cell(r, c));
        g.rows.push_back(std::move(row));
    }
    return g;
}

int RowsPerPage(bool landscape) { return landscape ? kLandscapeRows : kPortraitRows; }

int PageCount(int rowsWithHeading, bool landscape)
{
    const int k = RowsPerPage(landscape);
    return rowsWithHeading / k + (rowsWithHeading % k > 0 ? 1 : 0);
}

namespace {

// Where each printed column sits on a W-character line: its width and start
// (from 1), the blank row with its separators, and the two ruled heading lines.
struct ColumnLayout {
    std::vector<int> printed; // the grid's columns that print, in order
    std::vector<int> w, s;    // width and start by grid column
    std::string blankRow, rule, headings;
};

ColumnLayout layoutColumns(const PrintGrid& grid, PrintMode mode, int W)
{
    ColumnLayout l;
    const int columns = static_cast<int>(grid.headings.size());
    int first = 0, last = columns - 1;
    if (mode == PrintMode::Table)
        first = 1;
    else if (mode == PrintMode::Size)
        last = std::min(last, 6);
    for (int c = first; c <= last; ++c)
        l.printed.push_back(c);
    auto widthOf = [&](int c) {
        return c < static_cast<int>(grid.widths.size()) ? std::max(0, grid.widths[static_cast<std::size_t>(c)]) : 0;
    };

    l.blankRow = std::string(static_cast<std::size_t>(W + 2), ' ');
    l.rule = "+" + std::string(static_cast<std::size_t>(W + 2), '-') + "+";
    l.headings = "|" + std::string(static_cast<std::size_t>(W + 2), ' ') + "|";

    double T = 0;
    for (const int c : l.printed)
        T += widthOf(c);
    l.w.assign(static_cast<std::size_t>(columns), 0);
    l.s.assign(static_cast<std::size_t>(columns), 0);
    for (const int c : l.printed) {
        // All-zero widths share the line equally.
        const double share = T > 0 ? W * widthOf(c) / T : static_cast<double>(W) / static_cast<double>(l.printed.size());
        l.w[static_cast<std::size_t>(c)] = static_cast<int>(platform::roundHalfEven(share));
    }
    int p = 1;
    for (std::size_t i = 0; i < l.printed.size(); ++i) {
        const auto c = static_cast<std::size_t>(l.printed[i]);
        if (i == 0) {
            l.s[c] = 1;
            continue;
        }
        p += l.w[static_cast<std::size_t>(l.printed[i - 1])];
        l.s[c] = p + 1;
        put(l.blankRow, p, "|");
        put(l.rule, l.s[c], "+");
        put(l.headings, l.s[c], "|");
    }
    for (const int c : l.printed)
        put(l.headings, l.s[static_cast<std::size_t>(c)] + 1, grid.headings[static_cast<std::size_t>(c)]);
    return l;
}

// One grid row laid into the blank row: numbers grouped in thousands, sizes
// to the right, each cell cut to its column (an archive's size excepted).
std::string rowText(const PrintGrid& grid, const std::vector<std::string>& cells, const ColumnLayout& l, PrintMode mode)
{
    std::string R = l.blankRow;
    std::pair<int, std::string> wholeSize;
    for (const int c : l.printed) {
        const auto ci = static_cast<std::size_t>(c);
        const std::string cell = ci < cells.size() ? cells[ci] : std::string();
        const std::string& heading = grid.headings[ci];
        std::string text;
        if (mode == PrintMode::Zip && c == 3) {
            text = cell;
        } else {
            text = numberColumn(heading) ? formatCell(cell) : platform::trim(cell);
            text = text.substr(0, static_cast<std::size_t>(std::max(0, l.w[ci])));
        }
        const int pad = l.w[ci] - static_cast<int>(text.size()) - 3;
        if (heading.find("SIZE") != std::string::npos && pad > 0)
            text = std::string(static_cast<std::size_t>(pad), ' ') + text;
        if (mode == PrintMode::Zip && c == 3)
            wholeSize = {l.s[ci] + 1, text};
        else
            put(R, l.s[ci] + 1, text);
    }
    // An archive's size is printed whole, over a neighbour if it must.
    if (!wholeSize.second.empty())
        put(R, wholeSize.first, wholeSize.second);
    return R;
}

} // namespace

PrintJob BuildPrintJob(const PrintGrid& grid, PrintMode mode, bool landscape, const std::string& title,
                       bool firstPageOnly, const PrintStamp& stamp)
{
    PrintJob job;
    const int W = landscape ? 130 : 80;
    const int perPage = RowsPerPage(landscape);
    const int rows = static_cast<int>(grid.rows.size()) + 1;
    job.lineWidth = W;
    job.pageCount = PageCount(rows, landscape);
    const int pageLimit = firstPageOnly ? 1 : 9999;

    const ColumnLayout layout = layoutColumns(grid, mode, W);
    std::string H0 = (title + std::string(static_cast<std::size_t>(W + 5), ' ')).substr(0, static_cast<std::size_t>(W + 4));

    auto pageText = [&](int page, bool firstPage) {
        std::string t;
        if (firstPage && mode != PrintMode::Zip)
            t = stamp.dateTime + "  page";
        else if (firstPage)
            t = " page";
        else
            t = "page";
        return t + " " + std::to_string(page) + " of " + std::to_string(job.pageCount);
    };
    auto startPage = [&](int page) {
        const std::string t = pageText(page, page == 1);
        put(H0, static_cast<int>(H0.size()) - static_cast<int>(t.size()), t);
        PrintPage pg;
        pg.lines.push_back({{{std::string(), false}}, true});
        for (const std::string* h : std::initializer_list<const std::string*>{&H0, &layout.rule, &layout.headings, &layout.rule})
            pg.lines.push_back(headingLine(*h));
        job.pages.push_back(std::move(pg));
    };

    int page = 1, onPage = 0, printedRows = 0;
    startPage(page);
    for (int r = 1; r < rows; ++r) {
        const std::string R = rowText(grid, grid.rows[static_cast<std::size_t>(r - 1)], layout, mode);
        ++printedRows;
        std::string number = std::to_string(printedRows);
        if (number.size() < 8)
            number = std::string(8 - number.size(), ' ') + number;
        job.pages.back().lines.push_back({{{number + " |", false}, {R, true}, {"|", false}}, false});
        if (++onPage == perPage) {
            onPage = 0;
            ++page;
            if (page > pageLimit) {
                job.pageCount = pageLimit;
                break;
            }
            startPage(page);
        }
    }
    return job;
}

} // namespace catalyx
