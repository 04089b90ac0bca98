// The size tables the view window's grid shows: the file table (one row per
// child of a node: number, name, size in bytes) and, for the root of a
// grouped tree, the group table (count, label, total, min, max, %count,
// %size). Sizes are 64-bit; a file that cannot be measured counts 0 bytes.
#pragma once

#include "apps/viewer/mainlib/engine/grouping.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class NodeTree;
}

namespace viewer {

enum class CellAlign { LeftCentre, RightTop, Right };

struct SizeTableColumn {
    std::string title;
    CellAlign align = CellAlign::RightTop;
    int widthTwips = 0; // 0: the grid's default width
};

struct SizeTable {
    std::vector<SizeTableColumn> columns;
    std::vector<std::vector<std::string>> rows; // without the title row
    bool groupTable = false;
    bool shown = false;       // false: nothing to show (ShowSizeTable did nothing)
    std::string gridTag;      // "[folder]", or empty in the basket
    std::string statusText;   // "FileSizes: " & folder
};

// "###.#": 12.34 "12.3", 0.5 ".5", 100 "100.", 30 "30.".
std::string percentText(double value);

// The file table of the children of `node` (a group, or the root). Paths are
// the root's text & "/" & the node's text; in the basket the text alone.
SizeTable fileSizeTable(const platform::NodeTree& tree, int node, const FileFacts& facts);

// The group table of a grouped tree's root; `type` 1 extension, 2 date,
// 3 size, 4 age. Files whose text begins with "|" are left out. When all
// files are empty %Size is 0 (never a division by zero).
SizeTable groupSizeTable(const platform::NodeTree& tree, int type, const std::string& currentFolder,
                         const FileFacts& facts);

// "Show Size Table" on `clickedNode` (0: none pressed): the group table for
// the root of a grouped tree (`fileTreeType` 1-4), else the file table;
// `currentFolder` is CurrentFolderPath ("" in the basket).
SizeTable showSizeTable(const platform::NodeTree& tree, int clickedNode, int fileTreeType,
                        const std::string& currentFolder, const FileFacts& facts);

} // namespace viewer
