// Tree views of a FileTable: the table is sorted by a column, one group line
// a run of equal keys and one line a file go to the scratch file, and the
// tree grid is built back from that file. Groups start collapsed.
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/engine/work.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace catalyx {

enum class TreeKind { Item, TimeByDate, TimeByAge, Size, Extension };

struct TreeRow {
    enum Picture { None, Plus, Minus, Branch, MinusPart };
    // A group row's mark column: closed or open; a file row's is "".
    static constexpr const char* kClosedMark = "    +";
    static constexpr const char* kOpenMark = "    -";
    std::string mark;
    std::string text;
    std::string size;
    bool shown = false;
    Picture picture = None;
    bool isGroup() const { return !mark.empty(); }
    bool isOpenGroup() const { return mark == kOpenMark; }
};

// The tree grid: its header cells and its rows (row 1 is the scratch
// file's header line, never shown).
struct TreeGrid {
    std::string title;       // header text cell
    std::string headerSize;  // header size cell
    std::vector<TreeRow> rows;
    // Opens a collapsed group or closes an open one; file rows change nothing.
    void toggle(int row);
};

// What a tree command does for a header column: the size tree for a *SIZ*
// column, the extension tree for a NAME* column, else the item tree.
TreeKind ItemTreeKindOf(const std::string& columnName);

struct TreeResult {
    bool built = false;
    std::string message;  // shown to the user when set
};

// Length of a file by path, -1 when it cannot be read.
using LengthOf = std::function<std::int64_t(const std::string& path)>;
std::int64_t FileLength(const std::string& path);

// Sorts the table by the column (flipping its direction as a header click
// does), writes the scratch file and builds `grid` from it. The file type
// name of the extension tree comes from `typeName`.
TreeResult MakeTree(FileTable& table, TreeKind kind, int column, const std::filesystem::path& scratch,
                    bool caseSensitive, const Day& today, TreeGrid& grid, Progress& progress,
                    const LengthOf& lengthOf = FileLength,
                    const std::function<std::string(const std::string&)>& typeName = {});

// Builds the grid from a scratch file; false when stopped (the grid then
// holds no rows) or when the file cannot be read.
bool BuildTreeGrid(const std::filesystem::path& scratch, TreeGrid& grid, Progress& progress,
                   const LengthOf& lengthOf = FileLength);

} // namespace catalyx
