// Listing a folder under the selected filter into the hidden file lists, the
// "no files" tree, the count label, the Other filter (name patterns, name
// length, size, attributes) and the filter state texts. Paths use "/".
// A folder that cannot be read lists as "no files" with a count of 0, and
// the user is told it cannot be read and why.
#pragma once

#include "files/ViewerState.h"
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

// The file set the filters and groupings rebuild the tree from. Whether it
// is the basket's listing is held beside its lines: the root's text is only
// what the root shows.
struct FileListBackup {
    std::vector<std::string> lines; // item 0 the root's text, then names (the basket's: full paths)
    bool basket = false;            // the basket's listing, not a folder's
    bool operator==(const FileListBackup&) const = default;
};

// The main window's listing state.
struct FileListing {
    std::vector<std::string> File1x;      // names the pattern listing found
    FileListBackup File1Backup;
    FileListBackup SavedFileList;         // File1Backup as BackupFileList last kept it
    OtherFilterCriteria Other;
    int OtherFilterMode = -1;             // 1 while the Other tab is selected
    std::string NameFilterText, ContentFilterText, PropertyFilterText, AttributeFilterText;
    std::string FilterStateText;          // the filter button's tip
    bool FiltersSet = false;              // any filter, as ShowFilterState found; ClearFilters clears it
    std::string List1Tag;
    // The file tree holds only its "no files" node (ShowNoFilesTree): no
    // file to act on. Set by the routines that fill the tree.
    bool ShowsNoFiles = false;
};

// The Other Filter window's entries as "Set" reads them.
struct OtherFilterBoxes {
    std::string names = "*";   // Text1
    std::string length;        // Text2
    std::string size;          // Text3
    Compare nameCompare = Compare::Equal;
    Compare sizeCompare = Compare::Equal;
    std::array<bool, 4> attributes{}; // Hidden, Normal, ReadOnly, System
};

constexpr int kMaxNamePatterns = 16;

struct OtherSetResult {
    bool ok = true;            // false: "too many search criteria" & CR LF & the name text
    std::string message;       // the whole message text when !ok
};

// The Other Filter window's "Set": writes `c` and slot 6's extension list
// in `state`. Entries split at ";" are not trimmed (an all-blank name text
// stores "*"); a first entry "^" keeps letter case. The description holds
// the texts as typed. A 17th pattern refuses the whole Set: `c` and slot 6
// keep what they held, so the description always matches the filter.
OtherSetResult SetOtherFilter(OtherFilterCriteria& c, ViewerState& state, const OtherFilterBoxes& boxes);

// The same for callers without the window (the boxes as arguments); a
// refusal's message goes through tell().
bool SetOtherFilter(OtherFilterCriteria& c, ViewerState& state, const std::string& nameBox, Compare nameCompare,
                    const std::string& lengthBox, Compare sizeCompare, const std::string& sizeBox,
                    const std::array<bool, 4>& boxes);

// The reset of the strip's "Set default" on the Other tab: no criterion.
void ResetOtherFilter(OtherFilterCriteria& c);

// Lists `folder` (with its trailing "/") by `pattern` (";" separates
// patterns), or through the Other filter, into the session's listing;
// returns the count.
int ListFolderFiles(Session& s, MainWindowPort& w, const std::string& folder, const std::string& pattern);
int ListOtherFilteredFiles(FileListing& s, MainWindowPort& w, const std::string& folder);
// 1 when the file passes the Other filter `c`, 0 otherwise.
int PassesOtherFilter(const OtherFilterCriteria& c, const std::string& path);
void ShowNoFilesTree(FileListing& s, MainWindowPort& w);
void ShowFileCount(FileListing& s, MainWindowPort& w, int count);
void BackupFileList(FileListing& s);
void RestoreFileList(FileListing& s);
void ShowFilterState(FileListing& s, MainWindowPort& w);
void ClearFilters(FileListing& s, MainWindowPort& w);
void RemoveEmptyGroups(platform::NodeTree& tree);

// The file names of a folder matching any of the ";"-separated patterns
// (letter case ignored; "*.*" and "*" take every file), in name order.
// Hidden files only when `hidden`. Unreadable folders give nothing, and the
// system's words for why in `why` when given ("Permission denied").
std::vector<std::string> ListByPattern(const std::string& folder, const std::string& pattern, bool hidden,
                                       std::string* why = nullptr);
// "this folder cannot be read:", the folder and the reason, on lines of their own.
std::string UnreadableFolderMessage(const std::string& folder, const std::string& why);

} // namespace files
