/*
 * Builds, sorts and exports grids of text cells that list file sizes by type or the contents of an
 * archive. For a folder, CollectFolderFiles gathers one record per file and SumFilesByType turns
 * the records into formatted rows with a total at the end. In a grid, row 0 holds the headings;
 * sorting leaves it in place, and the HTML export takes its column count from it. Cells are
 * already text, so sorting and HTML export read numbers back out of them.
 */
#include "apps/catalyx/tools/size_table.h"

#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/engine/exports.h"
#include "apps/catalyx/engine/table_texts.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>

namespace catalyx {

namespace {

using platform::numberText;

// Headings of a grid format string: segments split at "|", a leading "<"
// or ">" (the alignment) dropped.
std::vector<std::string> headingsOf(const std::string& format)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        // The text after the last bar is a segment too, even when empty: "<A|>B|" gives "A", "B"
        // and "".
        const std::size_t bar = format.find('|', start);
        std::string seg = format.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!seg.empty() && (seg[0] == '<' || seg[0] == '>'))
            seg.erase(0, 1);
        out.push_back(seg);
        if (bar == std::string::npos)
            return out;
        start = bar + 1;
    }
}

std::string numberCell(const std::string& text, const char* pattern)
{
    // Text that does not read as a number, such as a file name, passes through unchanged.
    const auto v = platform::realNumber(text);
    return v ? platform::formatNumberForUser(*v, pattern) : text;
}

std::string share(double part, double whole)
{
    // An empty whole gives an empty cell and avoids a division by zero; otherwise 1 of 4 becomes
    // 25 before formatting.
    if (whole <= 0)
        return {};
    return platform::formatNumber(static_cast<float>(part * 100.0 / whole), "###.#") + " ";
}

// Shorter extensions first, then by text: the order of right-aligned keys.
bool extensionBefore(const std::string& a, const std::string& b)
{
    // Comparing lengths first matches keys padded on the left with blanks: "GZ" comes before
    // "TXT", and files without an extension come first.
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

} // namespace

std::vector<std::string> TypeSizeHeadings() { return headingsOf(kTypeSizeFormat); }

SizeGrid TypeSizeGrid(const TypeSizes& sizes)
{
    SizeGrid g;
    g.push_back(TypeSizeHeadings());
    for (const auto& r : sizes.rows)
        g.emplace_back(r.begin(), r.end());
    return g;
}

SizeGrid ArchiveListingGrid(const ArchiveListing& listing)
{
    SizeGrid g;
    g.push_back(headingsOf(ArchiveListingFormat(listing.sizeUnit)));
    for (const auto& r : listing.rows)
        g.emplace_back(r.begin(), r.end());
    return g;
}

bool IsArchiveListing(const SizeGrid& grid)
{
    // The grid carries no mark of its kind, so the second heading decides, with trailing blanks
    // ignored.
    return !grid.empty() && grid[0].size() > 1 && platform::rtrim(grid[0][1]) == "FILE";
}

FolderTypeWalk CollectFolderFiles(const std::string& root, Progress& progress)
{
    FolderTypeWalk out;
    std::string folder = root;
    AddTrailingSlash(folder);
    WalkFolder(folder, false, [&](const WalkedFile& f) {
        // Asked before the file is taken, so a stopped walk returns the files gathered so far
        // without the current one, and `stopped` marks the result as partial.
        if (!progress.keepGoing()) {
            out.stopped = true;
            return false;
        }
        // The last dot counts: "a.tar.gz" gives "gz", ".profile" gives "profile", and a name
        // without a dot or ending in one gives an empty extension.
        const std::size_t dot = f.name.rfind('.');
        std::string ext = dot == std::string::npos ? std::string() : f.name.substr(dot + 1);
        // Upper case puts "jpg" and "JPG" in one group, since the grouping compares extensions
        // exactly.
        out.files.push_back({platform::toUpper(ext), std::max<std::int64_t>(0, f.size), f.folder + f.name});
        return true;
    }, {}, [&](const std::string& unreadable, const std::string&) { out.unreadable.push_back(unreadable); });
    return out;
}

std::string WalkTypeKey(const std::string& extension)
{
    const std::string e = platform::toUpper(extension);
    // Pads to six places after a leading blank, so "GZ" takes seven characters in all. A longer
    // extension is kept whole.
    return " " + (e.size() >= 6 ? e : std::string(6 - e.size(), ' ') + e);
}

std::vector<TypeSizeRow> SumFilesByType(std::vector<TypedFile> files, int sizeUnit, Progress& progress)
{
    std::vector<TypeSizeRow> rows;
    if (files.empty())
        return rows;
    // Grouping below compares a file only with the newest group, so files of one extension must
    // stand together. The list is taken by value because it is reordered here.
    std::stable_sort(files.begin(), files.end(), [](const TypedFile& a, const TypedFile& b) {
        if (a.extension != b.extension)
            return extensionBefore(a.extension, b.extension);
        if (a.bytes != b.bytes)
            return a.bytes < b.bytes;
        return platform::compareNoCase(a.path, b.path) < 0;
    });
    auto sizeText = [&](std::int64_t b) { return FormatSizeInUnit(numberText(static_cast<double>(b)), sizeUnit); };
    progress.status(static_cast<long>(files.size()), "counted");
    struct Group {
        std::string ext;
        std::int64_t count = 0, minimum = 0, maximum = 0, total = 0;
    };
    std::vector<Group> groups;
    std::int64_t grand = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        progress.step(static_cast<long>(i));
        const TypedFile& f = files[i];
        grand += f.bytes;
        // For GZ 60, TXT 10 and TXT 30, the groups are GZ with a total of 60 and TXT with count 2,
        // minimum 10, maximum 30 and total 40. The byte shares are then 60 and 40 percent of 100.
        if (groups.empty() || groups.back().ext != f.extension) {
            groups.push_back({f.extension, 1, f.bytes, f.bytes, f.bytes});
            continue;
        }
        Group& g = groups.back();
        ++g.count;
        g.minimum = std::min(g.minimum, f.bytes);
        g.maximum = std::max(g.maximum, f.bytes);
        g.total += f.bytes;
    }
    const double n = static_cast<double>(files.size());
    for (const Group& g : groups)
        rows.push_back({numberText(static_cast<double>(g.count)), WalkTypeKey(g.ext), sizeText(g.minimum),
                        sizeText(g.maximum), sizeText(g.total), share(static_cast<double>(g.total), static_cast<double>(grand)),
                        share(static_cast<double>(g.count), n)});
    // When all files are empty the byte share is an empty cell, while the count share is still
    // worked out, as there is at least one file here.
    rows.push_back({numberText(n), ".all.", " ", " ", sizeText(grand), share(static_cast<double>(grand), static_cast<double>(grand)),
                    share(n, n)});
    return rows;
}

std::string FolderSizesCaption(const std::string& folder, int sizeUnit)
{
    return "File Sizes for folder " + folder + (sizeUnit == 0 ? " (bytes)" : " (" + SizeUnitSuffix(sizeUnit) + ")");
}

std::string TypeSizesCaption(int sizeUnit)
{
    return std::string("File Type sizes") + (sizeUnit == 0 ? " (bytes)" : " (" + SizeUnitSuffix(sizeUnit) + ")");
}

SortCode SortSizeGrid(SizeGrid& grid, int column, std::optional<SortCode> last)
{
    // Column 1 sorts as text, the others by leading number. Only the last code decides the
    // direction, so the caller has to pass back the code returned here; without one the sort is
    // ascending.
    SortCode code;
    if (column == 1)
        code = last == TextAsc ? TextDesc : TextAsc;
    else
        code = last == NumAsc ? NumDesc : NumAsc;
    // A heading and a single row need no sorting, but the code is still returned so that the next
    // call can turn the direction.
    if (grid.size() > 2) {
        auto cellOf = [column](const std::vector<std::string>& r) {
            return column >= 0 && static_cast<std::size_t>(column) < r.size() ? r[static_cast<std::size_t>(column)]
                                                                              : std::string();
        };
        // Descending order swaps the operands, so equal rows keep their order in both directions.
        // The total row is sorted along with the others.
        std::stable_sort(grid.begin() + 1, grid.end(), [&](const auto& a, const auto& b) {
            const std::string x = cellOf(a), y = cellOf(b);
            switch (code) {
            case TextAsc: return x < y;
            case TextDesc: return y < x;
            case NumAsc: return platform::leadingNumber(x) < platform::leadingNumber(y);
            default: return platform::leadingNumber(y) < platform::leadingNumber(x);
            }
        });
    }
    return code;
}

std::vector<std::string> SizeHtmlLines(const SizeGrid& grid, const SizeExportStamp& stamp)
{
    std::vector<std::string> lines = {"<html>", "<head>",
                                      "<b>CATALYX:   " + stamp.date + "  -  " + stamp.time + "</b><br>",
                                      "<table width=100% border=\"1\">", "<tr>"};
    if (grid.empty()) {
        lines[1] += CharsetMeta(lines);
        return lines;
    }
    const bool archive = IsArchiveListing(grid);
    const std::size_t cols = grid[0].size();
    for (std::size_t c = 0; c < cols; ++c)
        lines.push_back(std::string("<td width=17% align=\"") + (c == 1 ? "left" : "right") +
                        "\" bgcolor=\"#999999\"><b>&nbsp;&nbsp;" + HtmlEscape(grid[0][c]) + "&nbsp;&nbsp;</b></td>");
    lines.push_back("</tr>");
    for (std::size_t r = 1; r < grid.size(); ++r) {
        lines.push_back("<tr>");
        const char* colour = r % 2 == 1 ? "#ccffcc" : "#ffffff";
        for (std::size_t c = 0; c < cols; ++c) {
            // Each row is fitted to the heading's width: missing cells are written empty and
            // surplus ones are left out.
            const std::string cell = c < grid[r].size() ? grid[r][c] : std::string();
            // The last column of an archive listing keeps its decimals; the other cells are
            // grouped as whole numbers.
            const char* pattern = archive && c + 1 == cols ? "###.##" : "###,###,###,###";
            lines.push_back(std::string("   <td bgcolor=\"") + colour + "\"align=\"" + (c == 1 ? "Left" : "right") +
                            "\">" + HtmlEscape(numberCell(cell, pattern)) + "</td>");
        }
        lines.push_back("</tr>");
    }
    lines.insert(lines.end(), {"</table>", "", "</head>", "", "</html>"});
    // Done last so that CharsetMeta is given the complete page. Its result is joined to the head
    // line at index 1, which must keep that place.
    lines[1] += CharsetMeta(lines);
    return lines;
}

std::vector<std::string> SizeCsvLines(const SizeGrid& grid)
{
    std::vector<std::string> lines;
    for (const auto& row : grid) {
        // The heading row is written like the others, and trimming drops the blanks that aligned
        // the keys and shares on screen.
        std::vector<platform::Item> items;
        for (const auto& cell : row)
            items.push_back(platform::Item::field(platform::trim(cell)));
        lines.push_back(platform::writeItems(items));
    }
    return lines;
}

} // namespace catalyx
