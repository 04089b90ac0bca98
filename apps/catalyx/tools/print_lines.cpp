#include "apps/catalyx/tools/print_lines.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <utility>

namespace catalyx {

namespace {

// A cell's text as it may print: control characters and bytes that are no
// UTF-8 become '?', so nothing breaks the line or splits a character.
std::string shown(std::string_view text) { return platform::printableText(text, std::string::npos); }

std::size_t charLength(unsigned char lead) { return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2; }

// Calls f with each character of valid UTF-8 `text`.
template <typename F>
void forEachChar(std::string_view text, F f)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(charLength(static_cast<unsigned char>(text[i])), text.size() - i);
        f(text.substr(i, n));
        i += n;
    }
}

// The columns of each character, measured once.
class Columns {
public:
    explicit Columns(const CharWidth& width) : width_(width) {}
    int of(std::string_view ch)
    {
        if (ch.size() == 1 || !width_) // ASCII: one column of a fixed-pitch font
            return 1;
        const auto [at, added] = cache_.try_emplace(std::string(ch), 1);
        if (added)
            at->second = CharColumns(width_(ch));
        return at->second;
    }

private:
    const CharWidth& width_;
    std::unordered_map<std::string, int> cache_;
};

// The longest start of `text` in whole characters that takes at most
// `budget` columns; joining marks stay with their character.
std::string cutToColumns(std::string_view text, int budget, Columns& columns)
{
    std::string out;
    int used = 0;
    bool full = false;
    forEachChar(text, [&](std::string_view ch) {
        const int n = columns.of(ch);
        if (full || used + n > budget) {
            full = true;
            return;
        }
        used += n;
        out.append(ch);
    });
    return out;
}

int columnsOf(std::string_view text, Columns& columns)
{
    int n = 0;
    forEachChar(text, [&](std::string_view ch) { n += columns.of(ch); });
    return n;
}

// A line of character columns: each holds one character with the joining
// marks after it, or nothing where the wide character before it reaches.
class ColumnLine {
public:
    explicit ColumnLine(std::string_view ascii)
    {
        for (const char c : ascii)
            cells_.emplace_back(1, c);
    }
    int size() const { return static_cast<int>(cells_.size()); }

    // Writes `text` from column `pos` (from 1) over what stands there, never
    // making the line longer; a character that would pass the end is left
    // out whole, and a wide character partly written over goes blank.
    void put(int pos, std::string_view text, Columns& columns)
    {
        long at = static_cast<long>(pos) - 1;
        long last = -1; // the column the character before went to
        bool ended = false;
        forEachChar(text, [&](std::string_view ch) {
            if (ended)
                return;
            int n = columns.of(ch);
            if (n == 0) {
                const long base = last >= 0 ? last : at > 0 && at <= size() ? head(at - 1) : -1;
                if (base >= 0) {
                    cells_[static_cast<std::size_t>(base)].append(ch);
                    return;
                }
                n = 1;
            }
            if (at < 0) {
                at += n;
                return;
            }
            if (at + n > size()) {
                ended = true;
                return;
            }
            for (long k = at; k < at + n; ++k)
                blank(k);
            cells_[static_cast<std::size_t>(at)] = std::string(ch);
            for (long k = at + 1; k < at + n; ++k)
                cells_[static_cast<std::size_t>(k)].clear();
            last = at;
            at += n;
        });
    }

    std::string text() const
    {
        std::string out;
        for (const auto& c : cells_)
            out += c;
        return out;
    }

private:
    long head(long at) const
    {
        while (at > 0 && cells_[static_cast<std::size_t>(at)].empty())
            --at;
        return at;
    }
    // Blanks the whole character that covers column `at`.
    void blank(long at)
    {
        long k = head(at);
        cells_[static_cast<std::size_t>(k)] = " ";
        while (++k < size() && cells_[static_cast<std::size_t>(k)].empty())
            cells_[static_cast<std::size_t>(k)] = " ";
    }

    std::vector<std::string> cells_;
};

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
    const auto v = platform::realNumber(t);
    if (!v)
        return t;
    return platform::trim(platform::formatNumberForUser(*v, "###,###,###,###"));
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

int CharColumns(double width)
{
    if (!(width > 0.05))
        return 0;
    return static_cast<int>(std::ceil(std::min(width, 64.0) - 0.05));
}

namespace {

std::vector<PrintRun> runsOf(const std::string& text, Columns& columns, int& total)
{
    std::vector<PrintRun> runs;
    int column = 0;
    bool lastWide = true; // the next one-column character starts a run
    forEachChar(text, [&](std::string_view ch) {
        int n = columns.of(ch);
        if (n == 0 && !runs.empty()) {
            runs.back().text.append(ch);
            return;
        }
        n = std::max(n, 1);
        if (n > 1 || lastWide)
            runs.push_back({std::string(), column});
        runs.back().text.append(ch);
        lastWide = n > 1;
        column += n;
    });
    total = column;
    return runs;
}

} // namespace

std::vector<PrintRun> PrintRuns(const std::string& text, const CharWidth& width)
{
    Columns columns(width);
    int total = 0;
    return runsOf(text, columns, total);
}

int PrintColumns(const std::string& text, const CharWidth& width)
{
    Columns columns(width);
    int total = 0;
    runsOf(text, columns, total);
    return total;
}

namespace {

// Where each printed column sits on a W-character line: its width and start
// (from 1), the blank row with its separators, and the two ruled heading lines.
struct ColumnLayout {
    std::vector<int> printed; // the grid's columns that print, in order
    std::vector<int> w, s;    // width and start by grid column
    ColumnLine blankRow{""}, rule{""}, headings{""};
};

ColumnLayout layoutColumns(const PrintGrid& grid, PrintMode mode, int W, Columns& columns)
{
    ColumnLayout l;
    const int count = static_cast<int>(grid.headings.size());
    int first = 0, last = count - 1;
    if (mode == PrintMode::Table)
        first = 1;
    else if (mode == PrintMode::Size)
        last = std::min(last, 6);
    for (int c = first; c <= last; ++c)
        l.printed.push_back(c);
    auto widthOf = [&](int c) {
        return c < static_cast<int>(grid.widths.size()) ? std::max(0, grid.widths[static_cast<std::size_t>(c)]) : 0;
    };

    l.blankRow = ColumnLine(std::string(static_cast<std::size_t>(W + 2), ' '));
    l.rule = ColumnLine("+" + std::string(static_cast<std::size_t>(W + 2), '-') + "+");
    l.headings = ColumnLine("|" + std::string(static_cast<std::size_t>(W + 2), ' ') + "|");

    double T = 0;
    for (const int c : l.printed)
        T += widthOf(c);
    l.w.assign(static_cast<std::size_t>(count), 0);
    l.s.assign(static_cast<std::size_t>(count), 0);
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
        l.blankRow.put(p, "|", columns);
        l.rule.put(l.s[c], "+", columns);
        l.headings.put(l.s[c], "|", columns);
    }
    for (const int c : l.printed)
        l.headings.put(l.s[static_cast<std::size_t>(c)] + 1, shown(grid.headings[static_cast<std::size_t>(c)]), columns);
    return l;
}

// One grid row laid into the blank row: numbers grouped in thousands, sizes
// to the right, each cell cut to its column (an archive's size excepted).
std::string rowText(const PrintGrid& grid, const std::vector<std::string>& cells, const ColumnLayout& l, PrintMode mode,
                    Columns& columns)
{
    ColumnLine R = l.blankRow;
    std::pair<int, std::string> wholeSize;
    for (const int c : l.printed) {
        const auto ci = static_cast<std::size_t>(c);
        const std::string cell = ci < cells.size() ? shown(cells[ci]) : std::string();
        const std::string& heading = grid.headings[ci];
        std::string text;
        if (mode == PrintMode::Zip && c == 3) {
            text = cell;
        } else {
            text = numberColumn(heading) ? formatCell(cell) : platform::trim(cell);
            text = cutToColumns(text, std::max(0, l.w[ci]), columns);
        }
        const int pad = l.w[ci] - columnsOf(text, columns) - 3;
        if (heading.find("SIZE") != std::string::npos && pad > 0)
            text = std::string(static_cast<std::size_t>(pad), ' ') + text;
        if (mode == PrintMode::Zip && c == 3)
            wholeSize = {l.s[ci] + 1, text};
        else
            R.put(l.s[ci] + 1, text, columns);
    }
    // An archive's size is printed whole, over a neighbour if it must.
    if (!wholeSize.second.empty())
        R.put(wholeSize.first, wholeSize.second, columns);
    return R.text();
}

} // namespace

PrintJob BuildPrintJob(const PrintGrid& grid, PrintMode mode, bool landscape, const std::string& title,
                       bool firstPageOnly, const PrintStamp& stamp, const CharWidth& width)
{
    Columns columns(width);
    PrintJob job;
    const int W = landscape ? 130 : 80;
    const int perPage = RowsPerPage(landscape);
    const int rows = static_cast<int>(grid.rows.size()) + 1;
    job.lineWidth = W;
    job.pageCount = PageCount(rows, landscape);
    const int pageLimit = firstPageOnly ? 1 : 9999;

    const ColumnLayout layout = layoutColumns(grid, mode, W, columns);
    ColumnLine H0(std::string(static_cast<std::size_t>(W + 4), ' '));
    H0.put(1, shown(title), columns);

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
        H0.put(H0.size() - static_cast<int>(t.size()), t, columns);
        PrintPage pg;
        pg.lines.push_back({{{std::string(), false}}, true});
        for (const ColumnLine* h : std::initializer_list<const ColumnLine*>{&H0, &layout.rule, &layout.headings, &layout.rule})
            pg.lines.push_back(headingLine(h->text()));
        job.pages.push_back(std::move(pg));
    };

    int page = 1, onPage = 0, printedRows = 0;
    startPage(page);
    for (int r = 1; r < rows; ++r) {
        const std::string R = rowText(grid, grid.rows[static_cast<std::size_t>(r - 1)], layout, mode, columns);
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
