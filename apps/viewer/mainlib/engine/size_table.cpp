/*
 * Builds the text cells of the size grid from a file tree and a callback that measures files.
 * showSizeTable is the entry point: it validates the clicked node, picks the group table or the
 * file table, and then adds the tag and status text. Both builders set their columns before any
 * early return, so a table without rows still has its headings. Tree nodes are numbered from 1,
 * and node 1 is the root.
 */
#include "apps/viewer/mainlib/engine/size_table.h"

#include "files/tree/file_nodes.h"
#include "platform/node_tree.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace viewer {

std::string percentText(double value)
{
    // Rounding comes before the split so that a carry reaches the whole part: 9.96 becomes 10.0
    // and gives "10.", whereas splitting first would give 9 and ten tenths. The small addition
    // before floor keeps a value just under a whole number from being cut to the one below.
    const double r = platform::roundHalfAway(value, 1);
    const long long whole = static_cast<long long>(std::floor(r + 1e-9));
    const long long tenth = std::llround((r - static_cast<double>(whole)) * 10.0);
    if (whole == 0 && tenth == 0)
        return "0.";
    return (whole == 0 ? std::string() : std::to_string(whole)) + "." + (tenth == 0 ? std::string() : std::to_string(tenth));
}

SizeTable fileSizeTable(const platform::NodeTree& tree, int node, const FileFacts& facts)
{
    SizeTable t;
    t.columns = {{"#", CellAlign::RightTop, 600}, {"Name", CellAlign::LeftCentre, 2000}, {"Size", CellAlign::RightTop, 1000}};
    if (node < 1 || node > tree.count())
        return t;
    const std::string& root = tree.node(1).text;
    const bool basket = files::ListsBasket(tree);
    const std::string folder = basket ? std::string() : (root.ends_with('/') ? root : root + "/");
    if (tree.node(node).marked)
        return t;
    for (int c : tree.childIndexes(node)) {
        const std::string& text = tree.node(c).text;
        // Without a measuring callback, or with a negative result, the size counts as 0.
        const std::int64_t size = facts.size ? std::max<std::int64_t>(0, facts.size(folder + text)) : 0;
        t.rows.push_back({std::to_string(t.rows.size() + 1), text, std::to_string(size)});
    }
    return t;
}

SizeTable groupSizeTable(const platform::NodeTree& tree, int type, const std::string& currentFolder,
                         const FileFacts& facts)
{
    SizeTable t;
    t.groupTable = true;
    const char* label = type == 1 ? "Ext" : type == 2 ? "Date" : type == 3 ? "Size" : "Age";
    const int labelWidth = type == 1 ? 650 : 1100;
    t.columns = {{"Count", CellAlign::Right, 600}, {label, CellAlign::Right, labelWidth},
                 {"Total", CellAlign::Right, 750}, {"Min", CellAlign::Right, 750},
                 {"Max", CellAlign::Right, 750}, {"%Count", CellAlign::Right, 0},
                 {"%Size", CellAlign::Right, 0}};
    if (tree.count() < 2)
        return t;

    struct Item {
        std::string label;
        std::int64_t size;
    };
    std::vector<Item> list1;
    for (int g : tree.childIndexes(1)) {
        const std::string& text = tree.node(g).text;
        // Drops the first character of the group's text, then the blanks around the rest; an empty
        // text is tested first and gives an empty label.
        const std::string lab = platform::trim(text.empty() ? std::string() : text.substr(1));
        for (int f : tree.childIndexes(g)) {
            const std::string& file = tree.node(f).text;
            if (!file.empty() && file.front() == '|')
                continue;
            // The folder is joined as it stands, so currentFolder must already end in its
            // separator; fileSizeTable adds one itself where needed.
            const std::int64_t size = facts.size ? std::max<std::int64_t>(0, facts.size(currentFolder + file)) : 0;
            list1.push_back({lab, size});
        }
    }

    struct Row {
        std::string label;
        std::int64_t count = 0, total = 0, min = 0, max = 0;
    };
    std::vector<Row> rows;
    std::int64_t allCount = 0, allSize = 0;
    for (const Item& i : list1) {
        // Only neighbours with the same label are merged, which works because the files were
        // collected group by group. A group without counted files gets no row. Min and max start
        // at the first file's size, since a start at 0 would hold the minimum at 0.
        if (rows.empty() || rows.back().label != i.label)
            rows.push_back({i.label, 0, 0, i.size, i.size});
        Row& r = rows.back();
        ++r.count;
        r.total += i.size;
        r.min = std::min(r.min, i.size);
        r.max = std::max(r.max, i.size);
        ++allCount;
        allSize += i.size;
    }
    for (const Row& r : rows) {
        // Shares refer to the listed files only: one file of three gives 33.3, and the entries
        // left out above are in neither number.
        const double pc = allCount ? static_cast<double>(r.count) * 100.0 / static_cast<double>(allCount) : 0.0;
        // All files empty: every group holds 0 % of the size.
        const double ps = allSize ? static_cast<double>(r.total) * 100.0 / static_cast<double>(allSize) : 0.0;
        t.rows.push_back({std::to_string(r.count), r.label, platform::numberText(static_cast<double>(r.total)),
                          platform::numberText(static_cast<double>(r.min)),
                          platform::numberText(static_cast<double>(r.max)), percentText(pc) + " ",
                          percentText(ps) + " "});
    }
    return t;
}

SizeTable showSizeTable(const platform::NodeTree& tree, int clickedNode, int fileTreeType,
                        const std::string& currentFolder, const FileFacts& facts)
{
    SizeTable t;
    if (tree.count() < 2 || clickedNode < 1 || clickedNode > tree.count())
        return t;
    // Only the root can show the group table; a click on any other node gives mode 0, the file
    // table of its children.
    const int mode = clickedNode == 1 ? fileTreeType : 0;
    t = mode != 0 ? groupSizeTable(tree, mode, currentFolder, facts) : fileSizeTable(tree, clickedNode, facts);
    // Set after the builder's result replaces t, which would otherwise overwrite these fields.
    t.shown = true;
    t.gridTag = currentFolder.empty() ? std::string() : "[" + currentFolder + "]";
    t.statusText = "FileSizes: " + currentFolder;
    return t;
}

} // namespace viewer
