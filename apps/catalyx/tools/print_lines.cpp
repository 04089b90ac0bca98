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

    const int columns = static_cast<int>(grid.headings.size());
    int first = 0, last = columns - 1;
    if (mode == PrintMode::Table)
        first = 1;
    else if (mode == PrintMode::Size)
        last = std::min(last, 6);
    std::vector<int> printed;
    for (int c = first; c <= last; ++c)
        printed.push_back(c);
    auto widthOf = [&](int c) {
        return c < static_cast<int>(grid.widths.size()) ? std::max(0, grid.widths[static_cast<std::size_t>(c)]) : 0;
    };

    std::string R(static_cast<std::size_t>(W + 2), ' ');
    std::string H0 = (title + std::string(static_cast<std::size_t>(W + 5), ' ')).substr(0, static_cast<std::size_t>(W + 4));
    std::string H1 = "+" + std::string(static_cast<std::size_t>(W + 2), '-') + "+";
    std::string H2 = "|" + std::string(static_cast<std::size_t>(W + 2), ' ') + "|";

    double T = 0;
    for (const int c : printed)
        T += widthOf(c);
    std::vector<int> w(static_cast<std::size_t>(columns), 0), s(static_cast<std::size_t>(columns), 0);
    for (const int c : printed) {
        // All-zero widths share the line equally.
        const double share = T > 0 ? W * widthOf(c) / T : static_cast<double>(W) / static_cast<double>(printed.size());
        w[static_cast<std::size_t>(c)] = static_cast<int>(platform::roundHalfEven(share));
    }
    int p = 1;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const auto c = static_cast<std::size_t>(printed[i]);
        if (i == 0) {
            s[c] = 1;
            continue;
        }
        p += w[static_cast<std::size_t>(printed[i - 1])];
        s[c] = p + 1;
        put(R, p, "|");
        put(H1, s[c], "+");
        put(H2, s[c], "|");
    }
    for (const int c : printed)
        put(H2, s[static_cast<std::size_t>(c)] + 1, grid.headings[static_cast<std::size_t>(c)]);
    const std::string blankRow = R;
    const std::string H3 = H1;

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
        for (const std::string* h : std::initializer_list<const std::string*>{&H0, &H1, &H2, &H3})
            pg.lines.push_back(headingLine(*h));
        job.pages.push_back(std::move(pg));
    };

    int page = 1, onPage = 0, printedRows = 0;
    startPage(page);
    for (int r = 1; r < rows; ++r) {
        const auto& cells = grid.rows[static_cast<std::size_t>(r - 1)];
        std::pair<int, std::string> wholeSize;
        for (const int c : printed) {
            const auto ci = static_cast<std::size_t>(c);
            const std::string cell = ci < cells.size() ? cells[ci] : std::string();
            const std::string& heading = grid.headings[ci];
            std::string text;
            if (mode == PrintMode::Zip && c == 3) {
                text = cell;
            } else {
                text = numberColumn(heading) ? formatCell(cell) : platform::trim(cell);
                text = text.substr(0, static_cast<std::size_t>(std::max(0, w[ci])));
            }
            const int pad = w[ci] - static_cast<int>(text.size()) - 3;
            if (heading.find("SIZE") != std::string::npos && pad > 0)
                text = std::string(static_cast<std::size_t>(pad), ' ') + text;
            if (mode == PrintMode::Zip && c == 3)
                wholeSize = {s[ci] + 1, text};
            else
                put(R, s[ci] + 1, text);
        }
        // An archive's size is printed whole, over a neighbour if it must.
        if (!wholeSize.second.empty())
            put(R, wholeSize.first, wholeSize.second);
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
        R = blankRow;
    }
    return job;
}

} // namespace catalyx
