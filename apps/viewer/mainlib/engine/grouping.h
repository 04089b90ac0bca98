// The file tree's five groupings as plain data: a name tree, or group nodes
// by extension (or shell type name), size class, day or age, each holding its
// files in work-list order. Keys are made unique (a file named like a group
// text gets a suffix instead of being lost). File facts come through a
// FileFacts source so tests can give sizes, dates and type names.
#pragma once

#include "files/ViewerState.h"
#include "files/tree/file_info.h"
#include "files/tree/file_listing.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class NodeTree;
}

namespace viewer {

enum class FileTreeType { Name = 0, Extension = 1, Date = 2, Size = 3, Age = 4 };

struct FileFacts {
    std::function<std::int64_t(const std::string& path)> size;
    // kind 0 creation, 1 last write
    std::function<files::CalendarTime(const std::string& path, int kind)> time;
    std::function<std::string(const std::string& path)> typeName;
};
// Sizes, local times and type names of the file system.
FileFacts diskFileFacts();

struct CalendarDate {
    int year = 1601, month = 1, day = 1;
};

struct TreeFileNode {
    std::string key, text;
    int image = 0;
};
struct TreeGroupNode {
    std::string key, text;
    int image = 0;
    std::vector<TreeFileNode> files;
};
// The built tree: root key "R", then either files (name tree) or groups.
struct GroupedTree {
    std::string rootText;
    bool basketRoot = false;          // the root is the basket listing's
    int rootImage = 1;                // 27 for the basket
    std::vector<TreeFileNode> files;  // name tree only
    std::vector<TreeGroupNode> groups;
    int fileCount = 0;
    std::string sortToolTip;          // "Not sorted", "Sorted by Size - Ascending"
    bool ascendingFace = false;       // the sort button's face for grouped trees
    std::vector<std::string> workList; // List1 after a grouped build (root text on top)
};

enum class SortDirection { Ascending, Descending };

struct GroupingInput {
    // File1Backup: the root's text, then names (the basket's: full paths).
    files::FileListBackup backup;
    std::string currentFolder;        // CurrentFolderPath, with trailing "/"
    FileTreeType type = FileTreeType::Name;
    int dateKind = 1;                 // 0 creation, 1 last write
    SortDirection direction = SortDirection::Ascending;
    bool extensionNames = false;      // ExtensionNames option
    CalendarDate today;               // for the age tree
};

// Node pictures follow state's filter tabs and coloured-tabs option.
GroupedTree buildFileTree(const files::ViewerState& state, const GroupingInput& in, const FileFacts& facts);

// ".Kb 0001 and below", ".Kb 0001 to 0100", ".Mb 0010 to 0020", ".Gb 0001.500".
std::string SizeClassText(std::int64_t size);
// " today", "01 day old", "09 days old", "01 month old", "-01 months old", "03 years old".
std::string AgeText(const CalendarDate& date, const CalendarDate& today);
// "05 Jan 2004" (the date group text without its dot) and "20040105".
std::string GroupDateText(const files::CalendarTime& t);
std::string DateKey(const files::CalendarTime& t);

// The root text: the basket's for the basket's listing, else the listed
// folder without its trailing "/" unless it is the file system root.
std::string rootTextOf(bool basket, const std::string& currentFolder);

// Adds built's root to the empty `tree`: the basket listing's root or the
// folder's. Returns its index.
int addRootNode(platform::NodeTree& tree, const GroupedTree& built);
// Clears `tree` and fills it from `built` (style 7, root expanded, groups
// closed). Returns the number of nodes.
int putIntoTree(platform::NodeTree& tree, const GroupedTree& built);

} // namespace viewer
