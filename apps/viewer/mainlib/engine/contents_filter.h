// The contents filter: up to eight text criteria joined by OR and AND (each
// AND starts a group; a file passes when every group has a satisfied
// criterion), "<>" negating one, over files read in blocks of 1024 bytes so
// that a text across a block boundary is still found. The scan over the file
// tree keeps the passing nodes, removes the others and reports the kept set.
#pragma once

#include "files/ViewerState.h"
#include "files/tree/file_listing.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace platform {
class NodeTree;
}

namespace viewer {

// How a criterion joins those above it: OR adds it to their group, AND
// starts a new group. The first criterion's join is not used.
enum class CriterionJoin { Or, And };

// "OR" or "AND", as the window's labels and the filter's description show it.
const char* joinText(CriterionJoin join);

struct ContentCriterion {
    CriterionJoin Join = CriterionJoin::Or;
    std::string Pattern;  // upper case, wildcard language
    bool Negated = false;
};

struct ContentCriteria {
    std::vector<ContentCriterion> criteria;
    std::string ContentFilter = "*"; // the description, "*" for none
};

constexpr int kCriteriaRows = 8;

// Rows 8..15 of the window: their texts and how each joins those above.
ContentCriteria BuildContentCriteria(const std::array<std::string, kCriteriaRows>& rows,
                                     const std::array<CriterionJoin, kCriteriaRows>& joins);

// The name pattern of the name box: upper case, "*" around it, "*" when empty.
std::string NamePattern(const std::string& nameBox);

// 1 when a block of the file, or a block with the one before it, matches;
// 0 otherwise and for a file that cannot be read.
int FileContainsPattern(const std::string& path, const std::string& pattern);
// The same over a stream of `length` bytes.
int StreamContainsPattern(std::istream& in, std::int64_t length, const std::string& pattern);
bool FilePassesCriteria(const std::string& path, const std::vector<ContentCriterion>& criteria);
// The criteria joined as FilePassesCriteria joins them, `contains` telling
// whether the file holds a pattern (1) or not (0).
bool PassesCriteria(const std::vector<ContentCriterion>& criteria,
                    const std::function<int(const std::string& pattern)>& contains);

// Everything the scan needs from the main window.
struct ContentScan {
    std::string nameFilter = "*";
    ContentCriteria criteria;
    bool grouped = false;              // FileTreeType not 0: the root's children are groups
    bool examineZipped = false;
    std::string tempFolder;            // extraction target
    std::string currentFolder;         // for a node's path
    std::function<bool()> cancelled;   // PollCancel, once per visited node
    std::function<void(int visited)> progress;
};

struct ContentScanResult {
    int matches = 0;
    int visited = 0;
    bool cancelled = false;
    files::FileListBackup kept; // File1Backup: the root, then the kept nodes' texts
};

// Visits the nodes of `tree` from position 2, removing those that fail (a
// node with children stays, unjudged, its children judged alone). Archive
// entries are tested on the copy UnzipFiles gives, which is deleted after.
// Node paths and archive kinds follow `state` (its tree type, temporary
// folder and filter tabs).
ContentScanResult scanFileTree(const files::ViewerState& state, platform::NodeTree& tree, const ContentScan& scan);

} // namespace viewer
