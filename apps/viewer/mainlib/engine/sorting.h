// Sorting the name tree by name, extension or size, each item of the sort
// menu keeping its own direction (ascending first, then each other way). The sort collects one key
// per child of the root, orders the keys by ordinal comparison and returns
// the flat tree as plain data (GroupedTree with files only).
#pragma once

#include "apps/viewer/mainlib/engine/grouping.h"

#include <string>
#include <vector>

namespace platform {
class NodeTree;
}

namespace viewer {

enum class SortKind { Name, Extension, Size };

// "NAM", "EXT", "SIZ": the PendingCommand code while a sort runs.
const char* sortCode(SortKind kind);

// The directions of the sort menu's items (Sortnm, Sortex, Sortsz) and of
// the grouped trees (Sortextx).
struct SortDirections {
    // The direction each item's next sort takes.
    SortDirection name = SortDirection::Ascending;
    SortDirection extension = SortDirection::Ascending;
    SortDirection size = SortDirection::Ascending;
    SortDirection grouped = SortDirection::Ascending;
    // The direction of the item's sort now; the one after goes the other way.
    SortDirection next(SortKind kind);
    // Switches the grouped trees' direction before the menu opens; returns
    // the caption the entry then shows ("Sort Descending" once descending).
    std::string flipGrouped();
};

// The sort key of one node text: "|name", ".TXT|name" (". \tname" without
// a dot), "00000000000042|name".
std::string sortKey(SortKind kind, const std::string& text, std::int64_t size);

// Sorts the children of the root of `tree`. `currentFolder` is
// CurrentFolderPath with its "/"; sizes come from `facts`. An empty result
// (rootText empty: leave the tree as it is) when the tree has fewer than 3
// nodes or fewer than two of them are the root's children (archive entries
// shown below one file). The tooltip is "Sorted by Name - Ascending" etc.
// Node pictures follow state's filter tabs and coloured-tabs option.
GroupedTree sortFileTree(const files::ViewerState& state, const platform::NodeTree& tree, SortKind kind,
                         SortDirection direction, const std::string& currentFolder, const FileFacts& facts);

// File1Backup as the sort leaves it: the root's text and kind, then the
// children's texts; empty for an empty tree.
files::FileListBackup collectBackup(const platform::NodeTree& tree);

} // namespace viewer
