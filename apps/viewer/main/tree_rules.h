// The viewer main window's rules that need no window: the folder history,
// the name tree, the status texts of the file tree, file marks, archive
// entry nodes, the one-file copy and the basket-file edits. Paths use "/";
// folders end with "/". Tree nodes are platform::NodeTree nodes as the file
// tree holds them (node 1 the root "R"); file node pictures follow the
// state's filter tabs and coloured-tabs option.
#pragma once

#include "files/ViewerState.h"
#include "files/tree/file_listing.h"
#include "files/tree/folder_tree.h"
#include "platform/node_tree.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace viewer {

// 1 when the key begins with "[" and holds a "]" (an entry of a basket file
// listed under its node), else 0.
int IsBasketEntryKey(std::string_view key);

// One item of the folder history: folder entries have data 0 and picture 3,
// drive entries a running number from 1 and the picture of their kind.
struct HistoryEntry {
    std::string text;
    int data = 0;
    int picture = 3;
    bool operator==(const HistoryEntry&) const = default;
};
// A listed folder goes to the top; its older folder entry (exact text, above
// the first drive entry) is removed.
void RecordFolderInHistory(std::vector<HistoryEntry>& history, const std::string& folder);
// The volume roots as drive entries: removable 4, fixed 5, optical 6,
// remote 7; any other kind keeps the previous picture (0 before the first).
std::vector<HistoryEntry> DriveEntries(const std::vector<files::Volume>& volumes);

// The root's text for a listed folder: without its trailing "/", except "/".
std::string RootText(const std::string& folder);
// The name tree: root "R" (text of the first line, picture 1; the basket's
// root, picture 27, for the basket's backup) and one node per further line,
// keyed by its path. A name met twice gets a unique key so no listing is
// lost. Returns the number of file nodes. An empty backup leaves the tree
// empty.
int BuildNameTree(const files::ViewerState& state, platform::NodeTree& tree, const files::FileListBackup& backup);
// The key of a file of the listed folder whose root shows `rootText`.
std::string FileNodeKey(const std::string& rootText, const std::string& name);

// The status panels 1 and 2 while the pointer is over `node` (0: none).
// `grouped` is true for the grouped trees. `size` gives a file's length.
std::pair<std::string, std::string> FileStatusTexts(const platform::NodeTree& tree, int node, bool grouped,
                                                    const std::string& currentFolder,
                                                    const std::function<long long(const std::string&)>& size);

// Marks (the node's marked flag, shown by the picture "Ticked"). The last
// marked node is remembered by key: when it is gone (the tree was rebuilt)
// it counts as none.
struct MarkState {
    std::string lastKey;
};
void ToggleFileMark(const files::ViewerState& state, platform::NodeTree& tree, int node, bool leftButton,
                    bool multiSelect, MarkState& s);
bool IsMarked(const platform::NodeTree& tree, int node);

// Adds the archive's entry paths under `node` (keys: node key & "/" & entry;
// a repeated path gets a unique key). Folder entries (ending in "/") are
// skipped. Returns the number of nodes added.
int AddArchiveEntries(const files::ViewerState& state, platform::NodeTree& tree, int node,
                      const std::vector<std::string>& entries);

// Copying one file into a folder. An existing non-empty destination is
// either replaced after `confirmOverwrite(dest)` says yes (atomically: the
// old file stays whole if the copy fails) or, with `nextVersion`, written
// under the next free versioned name. A source that is the destination
// (same path, another spelling, a link) is never copied.
struct OneCopy {
    enum class Outcome { Copied, Itself, Declined, Failed, NoVersion };
    Outcome outcome = Outcome::Failed;
    std::string dest;  // the file written (or that would have been)
    std::string why;   // why a copy failed, in the system's words
};
OneCopy CopyOneFile(const std::string& source, const std::string& destFolder, const std::string& destName,
                    bool nextVersion, const std::function<bool(const std::string& dest)>& confirmOverwrite);

// Basket files: appends one path line, or removes every line equal to
// `entry` (the marker line kept); both rewrite the file atomically and give
// false (file unchanged) when it cannot be read as a basket or written.
// `why`, when given, says why the file was not rewritten.
bool AppendBasketPath(const std::string& basketPath, const std::string& path, const std::string& key,
                      std::string* why = nullptr);
bool RemoveBasketEntry(const std::string& basketPath, const std::string& entry, const std::string& key,
                       std::string* why = nullptr);

// "Show all zipped files": the archive nodes still to list, each at most
// once per command (`done` holds the keys already listed).
std::vector<int> UnlistedArchiveNodes(const platform::NodeTree& tree, const std::vector<std::string>& done,
                                      const std::function<bool(const std::string& text)>& isArchive);

// Extension lists compare in ASCII upper case; other bytes stay as they are.
std::string upper(std::string s);

} // namespace viewer
