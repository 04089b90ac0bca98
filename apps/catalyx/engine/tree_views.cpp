/*
 * Builds a collapsible tree of files in two passes joined by a tab-separated scratch file.
 * MakeTree sorts the table and walks its rows, giving each a key; a changed key writes a group
 * line starting with ".R", followed by the lines of its files. BuildTreeGrid reads those lines
 * back, telling groups from files by the leading dot, and adds counts and sizes. The finished grid
 * is a flat list in which a group owns the rows up to the next group, and toggle relies on that
 * order. Progress can stop either pass.
 */
#include "apps/catalyx/engine/tree_views.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

namespace catalyx {

namespace fs = std::filesystem;

namespace {

std::string spacesToX(std::string s)
{
    std::replace(s.begin(), s.end(), ' ', 'x');
    return s;
}

// "5 Mar 2004" becomes "2004 Mar 05"; an unreadable date its own band.
std::string dateGroupText(const std::string& cell)
{
    const auto d = ParseDay(cell);
    if (!d)
        return kNoDateBand;
    std::string t = DayText(*d);
    if (t.size() <= 10)
        t = "0" + t;
    return t.substr(7) + " " + t.substr(3, 3) + " " + t.substr(0, 2);
}

} // namespace

// The error_code overloads report failure without throwing. A folder or a missing file gives -1,
// as does a file whose size can't be read after the first check.
std::int64_t FileLength(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return -1;
    const auto s = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(s);
}

void TreeGrid::toggle(int row)
{
    // Rows count from 1 while the vector counts from 0, so the group sits at row - 1 and its first
    // file at index row.
    if (row < 1 || row >= static_cast<int>(rows.size()) + 1)
        return;
    TreeRow& g = rows[static_cast<std::size_t>(row - 1)];
    if (g.mark != TreeRow::kClosedMark && g.mark != TreeRow::kOpenMark)
        return;
    const bool open = g.mark == TreeRow::kClosedMark;
    g.mark = open ? TreeRow::kOpenMark : TreeRow::kClosedMark;
    g.picture = open ? TreeRow::Minus : TreeRow::Plus;
    for (std::size_t i = static_cast<std::size_t>(row); i < rows.size() && !rows[i].isGroup(); ++i) {
        rows[i].shown = open;
        if (!open) {
            rows[i].picture = TreeRow::None;
        } else {
            // The last file of the group, followed by another group or the end of the list, gets
            // the closing picture.
            const bool last = i + 1 == rows.size() || rows[i + 1].isGroup();
            rows[i].picture = last ? TreeRow::MinusPart : TreeRow::Branch;
        }
    }
}

TreeKind ItemTreeKindOf(const std::string& columnName)
{
    // Tested before NAME, so a name that fits both gives the size tree.
    if (columnName.find("SIZ") != std::string::npos)
        return TreeKind::Size;
    if (columnName.rfind("NAME", 0) == 0)
        return TreeKind::Extension;
    return TreeKind::Item;
}

// Appends the file count to grid.title, so the caller sets the title beforehand; a false return
// leaves title and headerSize as they were.
bool BuildTreeGrid(const fs::path& scratch, TreeGrid& grid, Progress& progress, const LengthOf& lengthOf)
{
    const auto lines = platform::readTextLines(scratch);
    grid.rows.clear();
    if (!lines || lines->empty())
        return false;
    progress.middle("building treeview, click here to stop");
    grid.rows.push_back(TreeRow{"", (*lines)[0], "", false, TreeRow::None});
    long c = 0, t = 0;
    double b = 0, total = 0;
    int groupRow = -1;
    // Completes the open group once its files are counted. It runs when the next group begins and
    // once more after the loop for the last group; with no group yet it does nothing.
    auto finish = [&]() {
        if (groupRow < 0)
            return;
        TreeRow& g = grid.rows[static_cast<std::size_t>(groupRow)];
        g.text += ", " + std::to_string(c) + " files";
        g.size = FormatSizeText(b);
    };
    for (std::size_t i = 1; i < lines->size(); ++i) {
        progress.step(t);
        if (!progress.keepGoing()) {
            grid.rows.clear();
            return false;
        }
        const auto fields = platform::split((*lines)[i], "\t");
        const std::string text = fields.size() > 2 ? fields[2] : std::string();
        // The first field decides the kind of line, and both kinds carry their shown text in the
        // third. This works because no key MakeTree writes starts with a dot.
        if (!fields.empty() && !fields[0].empty() && fields[0][0] == '.') {
            finish();
            total += b;
            c = 0;
            b = 0;
            grid.rows.push_back(TreeRow{TreeRow::kClosedMark, text, "", true, TreeRow::Plus});
            groupRow = static_cast<int>(grid.rows.size()) - 1;
        } else {
            ++c;
            ++t;
            // An unreadable file still counts in the group and the title, but its size cell is
            // blank and it adds nothing to the sums.
            const std::int64_t len = lengthOf(text);
            if (len >= 0)
                b += static_cast<double>(len);
            grid.rows.push_back(TreeRow{"", "       " + text, len >= 0 ? FormatSizeText(static_cast<double>(len)) : "",
                                        false, TreeRow::None});
        }
    }
    finish();
    total += b;
    grid.title += " " + std::to_string(t) + " files";
    grid.headerSize = FormatSizeText(total);
    return true;
}

TreeResult MakeTree(FileTable& table, TreeKind kind, int column, const fs::path& scratch, bool caseSensitive,
                    const Day& today, TreeGrid& grid, Progress& progress, const LengthOf& lengthOf,
                    const std::function<std::string(const std::string&)>& typeName)
{
    TreeResult result;
    // Clears the old tree before the checks, so an early return leaves an empty grid, never a
    // stale one.
    grid = TreeGrid{};
    if (kind == TreeKind::Extension)
        column = table.nameColumn();
    if (column < 1 || column > table.columnCount())
        return result;
    const std::string name = table.column(column).name;
    if (kind == TreeKind::Extension)
        table.sortByColumn(column, 1, caseSensitive);
    else
        table.sortByColumn(column, 0, caseSensitive);

    // The header becomes the first line of the scratch file; the title goes to the grid.
    std::string header, title;
    switch (kind) {
    case TreeKind::Item: header = title = name + " TREE:"; break;
    case TreeKind::TimeByDate: header = "DateTreebyDate"; title = name + " TREE: by Date"; break;
    case TreeKind::TimeByAge: header = "DateTreebyDate"; title = name + " TREE: by Age"; break;
    case TreeKind::Size: header = name + " SizeTree"; title = name + " TREE:"; break;
    case TreeKind::Extension: header = "FILEEXTENSION_TREE"; title = "FILE_EXTENSION TREE:"; break;
    }
    progress.status(table.rowCount() + 1, "checked");
    progress.begin("making treeview");
    progress.middle("building treeview, click here to stop");

    std::vector<std::string> lines{header};
    std::string lastKey;
    int written = 0;
    for (int r = 1; r <= table.rowCount(); ++r) {
        progress.step(r);
        // A stop here ends only the gathering. The rows so far are still written, and
        // BuildTreeGrid asks again for itself.
        if (!progress.keepGoing())
            break;
        const std::string cell = table.cell(r, column);
        const std::string path = table.pathOf(r);
        std::string key, text;
        switch (kind) {
        case TreeKind::Item:
            if (platform::trim(cell).empty())
                continue;
            // The leading "x" keeps a cell such as ".5" from being read back as a group line.
            key = "x" + cell;
            text = cell;
            break;
        case TreeKind::TimeByDate: {
            const auto d = ParseDay(cell);
            // Unreadable dates all share the key "x" and so fall under one group while they are
            // adjacent.
            key = d ? spacesToX(DayText(*d).size() <= 10 ? "0" + DayText(*d) : DayText(*d)) : "x";
            text = dateGroupText(cell);
            break;
        }
        case TreeKind::TimeByAge:
            text = AgeBandText(cell, today);
            key = spacesToX(text);
            break;
        case TreeKind::Size:
            // The band comes from the file's length now, not from the cell; an unreadable file,
            // -1, counts as 0.
            text = SizeBandText(std::max<std::int64_t>(0, lengthOf(path)));
            key = "x" + text;
            break;
        case TreeKind::Extension: {
            const std::string e = platform::toUpper(platform::trim(table.cell(r, 0)));
            key = "x" + e;
            // typeName may be empty, and calling an empty std::function would throw.
            text = e + "=" + (typeName ? typeName(path) : std::string());
            break;
        }
        }
        // Compares with the previous row only, so equal keys form one group only if the sort has
        // put them side by side. No key is empty, so the first row written always opens a group.
        if (key != lastKey) {
            lines.push_back(".R\t" + key + "\t" + text);
            lastKey = key;
        }
        lines.push_back(key + "\t" + path + "\t" + path);
        ++written;
    }
    // This written is the outcome of the write and hides the row counter inside the if alone; the
    // test below uses the counter again.
    if (const platform::WriteResult written = platform::writeTextLines(scratch, lines); !written) {
        result.message = "Unable to write the tree file:" + std::string(kLineBreak) + scratch.string() +
                         std::string(kLineBreak) + written.reason();
        return result;
    }
    // Only the item tree skips rows. The other kinds build from an empty table too, giving just
    // the header row.
    if (kind == TreeKind::Item && written == 0) {
        result.message = "No data for treeview of " + name;
        return result;
    }
    grid.title = title;
    progress.status(table.rowCount() + 4, "checked");
    progress.begin("making treeview");
    result.built = BuildTreeGrid(scratch, grid, progress, lengthOf);
    if (!result.built)
        grid.title = title;
    return result;
}

} // namespace catalyx
