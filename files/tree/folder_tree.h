// The folder tree: the desktop, the computer with its mounted volumes, the
// folders in the desktop folder and a branch of special folders, grown one
// level at a time. Folder nodes are keyed by their path ("/" separators, the
// file system's own letter case, so a key always names the folder) and show
// the folder's own name: on a case-sensitive file system "QavView" and
// "qavview" are two folders, so no letter is changed. Volume labels are
// proper-cased. A folder node added on expansion gets its first
// subfolder as a child in advance (the placeholder): a later full listing
// meets that key again, the addition fails and the placeholder stays.
// Unreadable folders and failing steps add nothing and never report.
#pragma once

#include "platform/node_tree.h"

#include <set>
#include <string>
#include <vector>

namespace files {

// One mounted volume. Kinds follow the drive types: 2 removable (never read
// at start), 3 fixed, 4 remote, 5 optical, anything else "other".
struct Volume {
    std::string root;   // mount path, such as "/" or "/media/stick"
    std::string label;  // volume name, may be empty
    int kind = 3;
};

// What BuildFolderTree reads from the system; tests pass their own.
struct FolderTreeSources {
    std::vector<Volume> volumes;
    std::string desktopFolder;               // its subfolders go under "desk"
    std::vector<std::string> specialFolders; // existing folders, in the branch's order
};

// The mounted volumes (the root file system always among them), the desktop
// folder and the special folders of the branch's table that have a
// counterpart here.
FolderTreeSources systemFolderTreeSources();
// The folder of a shell folder number (0 desktop, 5 documents, 20 fonts,
// 26 application data, 32 cache), without a trailing "/"; "" for numbers
// with no counterpart here and for folders that do not exist.
std::string FindSystemFolder(int csidl);

// Fills the tree; returns the text of the first fixed volume's node, or "".
// The keys of the special-folder branch's nodes it adds (each special folder
// and two levels of its subfolders; the keys of the first two levels end
// with "/") go into `specialFolders` when given.
std::string BuildFolderTree(platform::NodeTree& tree, const FolderTreeSources& sources,
                            std::set<std::string>* specialFolders = nullptr);
// Adds the subfolders of `path` under the node keyed by it (no trailing "/").
void AddSubfolderNodes(platform::NodeTree& tree, const std::string& path);
// The name of the folder's first subfolder as the file system has it (the
// placeholder's key part and text); "" when none or unreadable.
std::string FirstSubfolderEntry(const std::string& path);
std::string MyComputerName();
// Always false: there is no explorer icon to draw here.
bool DrawExplorerIcon();
// Volume label of the file system holding `root`, proper-cased; "" when unknown.
std::string DriveVolumeLabel(const std::string& root);
// Text before the first NUL.
std::string CutAtNull(const std::string& text);
// Each word's first letter upper case, the rest lower case.
std::string ProperCase(const std::string& text);

} // namespace files
