// Listing a folder under the selected filter into the hidden file lists, the
// "no files" tree, the count label, the Other filter (name patterns, name
// length, size, attributes) and the filter state texts. Paths use "/".
// A folder that cannot be read lists as "no files" with a count of 0.
#pragma once

#include "files/tree/main_window_port.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace files {

enum class Compare { Less, Equal, Greater };

// What the Other Filter window's "Set" stores; the comparisons and ticked
// boxes are the window's choices.
struct OtherFilterCriteria {
    std::string OtherFilterText = "[*]";
    std::vector<std::string> OtherNamePatterns;
    int OtherPatternLast = -1;
    int OtherNameCaseSensitive = 0;
    int OtherNameLength = 0;
    std::int64_t OtherFileLength = -1;
    std::string OtherAttributes;
    Compare NameCompare = Compare::Equal;
    Compare SizeCompare = Compare::Equal;
    std::array<bool, 4> AttributeBoxes{}; // Hidden, Normal, ReadOnly, System
};

// The main window's listing state.
struct FileListing {
    std::vector<std::string> File1x;      // names the pattern listing found
    std::vector<std::string> File1Backup; // item 0 the folder (or "FileBasket"), then names
    std::vector<std::string> SavedFileList;
    OtherFilterCriteria Other;
    int OtherFilterMode = -1;             // 1 while the Other tab is selected
    std::string NameFilterText, ContentFilterText, PropertyFilterText, AttributeFilterText;
    std::string FilterStateText;
    std::string List1Tag;
};
FileListing& fileListing();
void resetFileListing();

// The Other Filter window's "Set": builds the criteria from its boxes. An
// empty length or size box sets no test. False (criteria unchanged, the
// message "too many search criteria" shown) for a seventeenth pattern.
bool SetOtherFilter(OtherFilterCriteria& c, const std::string& nameBox, Compare nameCompare,
                    const std::string& lengthBox, Compare sizeCompare, const std::string& sizeBox,
                    const std::array<bool, 4>& boxes);

// Lists `folder` (with its trailing "/") by `pattern` (";" separates
// patterns), or through the Other filter; returns the count.
int ListFolderFiles(MainWindowPort& w, const std::string& folder, const std::string& pattern);
int ListOtherFilteredFiles(MainWindowPort& w, const std::string& folder);
// 1 when the file passes the Other filter, 0 otherwise.
int PassesOtherFilter(const std::string& path);
void ShowNoFilesTree(MainWindowPort& w);
void ShowFileCount(MainWindowPort& w, int count);
void BackupFileList();
void RestoreFileList();
void ShowFilterState(MainWindowPort& w);
void ClearFilters(MainWindowPort& w);
void RemoveEmptyGroups(platform::NodeTree& tree);

// The file names of a folder matching any of the ";"-separated patterns
// (letter case ignored; "*.*" and "*" take every file), in name order.
// Hidden files only when `hidden`. Unreadable folders give nothing.
std::vector<std::string> ListByPattern(const std::string& folder, const std::string& pattern, bool hidden);

} // namespace files
