/*
 * Sorts the files under the tree's root by name, extension or size, and keeps the direction the
 * next sort will use. Sorting works on strings: sortKey puts the criterion in front of the file
 * text, sortFileTree orders the keys, cuts the text out again and builds a new GroupedTree without
 * altering the given tree. The key format is therefore a contract between these two functions.
 */
#include "apps/viewer/mainlib/engine/sorting.h"

#include "files/paths.h"
#include "files/tree/file_nodes.h"
#include "files/view_kinds.h"
#include "platform/node_tree.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace viewer {

const char* sortCode(SortKind kind)
{
    switch (kind) {
    case SortKind::Name: return "NAM";
    case SortKind::Extension: return "EXT";
    case SortKind::Size: return "SIZ";
    }
    return "";
}

namespace {

SortDirection flipped(SortDirection d)
{
    return d == SortDirection::Ascending ? SortDirection::Descending : SortDirection::Ascending;
}

} // namespace

SortDirection SortDirections::next(SortKind kind)
{
    SortDirection& coming = kind == SortKind::Name ? name : kind == SortKind::Extension ? extension : size;
    // Returns the direction to use now and stores the opposite, so repeated sorts of one kind
    // alternate while the other kinds keep theirs. flipGrouped works the other way round: it flips
    // first and reports the new direction.
    const SortDirection now = coming;
    coming = flipped(now);
    return now;
}

std::string SortDirections::flipGrouped()
{
    grouped = flipped(grouped);
    return grouped == SortDirection::Descending ? "Sort Descending" : "Sort Ascending";
}

std::string sortKey(SortKind kind, const std::string& text, std::int64_t size)
{
    switch (kind) {
    case SortKind::Name: return "|" + text;
    case SortKind::Extension:
        // This prefix is exactly three characters and holds no bar; sortFileTree removes it by
        // that length when it finds no "|".
        if (text.find('.') == std::string::npos)
            return ". \t" + text;
        return files::GetExtension(text) + "|" + text;
    case SortKind::Size: {
        char buf[32];
        // Padding to 14 digits makes text order equal number order: 1234 becomes "00000000001234",
        // and without the zeros "9" would sort after "10".
        std::snprintf(buf, sizeof buf, "%014lld", static_cast<long long>(std::max<std::int64_t>(0, size)));
        return buf + ("|" + text);
    }
    }
    return text;
}

files::FileListBackup collectBackup(const platform::NodeTree& tree)
{
    if (tree.count() == 0)
        return {};
    files::FileListBackup out = files::TreeRootBackup(tree);
    for (int c : tree.childIndexes(1))
        out.lines.push_back(tree.node(c).text);
    return out;
}

GroupedTree sortFileTree(const files::ViewerState& state, const platform::NodeTree& tree, SortKind kind,
                         SortDirection direction, const std::string& currentFolder, const FileFacts& facts)
{
    GroupedTree out;
    if (tree.count() < 3)
        return out;
    std::vector<std::string> keys;
    for (int c : tree.childIndexes(1)) {
        const std::string& text = tree.node(c).text;
        const std::int64_t size = kind == SortKind::Size && facts.size ? facts.size(currentFolder + text) : 0;
        keys.push_back(sortKey(kind, text, size));
    }
    // A deeper tree can pass the node count check with a single child under the root, so the
    // children are counted again. Both early returns give an empty result.
    if (keys.size() < 2)
        return out;
    // The file text is part of the key, so files of equal size or extension fall into name order.
    // Descending reads the same list from the back, which reverses those ties too.
    std::sort(keys.begin(), keys.end());

    const bool basket = files::ListsBasket(tree);
    out.rootText = rootTextOf(basket, currentFolder);
    out.basketRoot = basket;
    out.rootImage = basket ? 27 : 1;
    std::unordered_set<std::string> used{"R"};
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string& item = keys[direction == SortDirection::Descending ? keys.size() - 1 - k : k];
        const auto bar = item.find('|');
        const std::string text = bar == std::string::npos ? item.substr(std::min<std::size_t>(3, item.size()))
                                                          : item.substr(bar + 1);
        std::string key = basket ? text : currentFolder + text;
        // Makes each key unique: a second "a.txt" in the basket gets "a.txt (2)" and a third
        // "a.txt (3)", while the text shown stays the same. "R" is taken from the start, so no
        // file can receive it.
        for (int n = 2; !used.insert(key).second; ++n)
            key = (basket ? text : currentFolder + text) + " (" + std::to_string(n) + ")";
        out.files.push_back({key, text, files::IconIndexOfExtension(state, files::GetExtension(item))});
    }
    out.fileCount = static_cast<int>(out.files.size());
    out.ascendingFace = direction == SortDirection::Ascending;
    const char* name = kind == SortKind::Name ? "Name" : kind == SortKind::Extension ? "Extension" : "Size";
    out.sortToolTip = std::string("Sorted by ") + name + (out.ascendingFace ? " - Ascending" : " - Descending");
    return out;
}

} // namespace viewer
