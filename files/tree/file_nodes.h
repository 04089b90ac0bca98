// Turning a node of the main window's file tree back into a file location:
// folder, name, a two-letter kind code and an extra text. First letter: N
// for a folder listing, B for the basket listing; second letter: N a file
// of the folder, Z an archive entry, F a basket row or a basket file's
// entry, T a file of the grouped basket listing. Also the basket's listing
// in the file tree, whose root is known by its node kind, never by the text
// it shows. Folders end with "/".
#pragma once

#include "files/ViewerState.h"
#include "files/tree/file_listing.h"
#include "files/tree/main_window_port.h"

#include <string>
#include <vector>

namespace files {

// The text the basket listing's root shows, also item 0 of that listing's
// backup lines (FileListing::File1Backup), where it decides nothing.
inline constexpr const char* kBasketRootText = "FileBasket";

// Adds the basket listing's root ("R", showing kBasketRootText) to an empty
// tree; returns its index (0 when the tree has a root keyed "R" already).
int AddBasketRoot(platform::NodeTree& tree, const std::string& image);
// Whether the node is the basket listing's root; false for any other node
// and for an index outside the tree.
bool IsBasketRoot(const platform::NodeTree& tree, int node);
// Whether the tree lists the basket: its first node is the basket's root.
bool ListsBasket(const platform::NodeTree& tree);
// The root text of a folder listing; "" for the basket listing and an empty tree.
std::string ListedFolderRoot(const platform::NodeTree& tree);
// A backup of the tree's root alone: its text ("" for an empty tree) and
// whether it is the basket's root, for the nodes still to be added.
FileListBackup TreeRootBackup(const platform::NodeTree& tree);

// What a file node's file is.
enum class NodeKind {
    None,            // no file of its own (the root, a group, a file of a grouped basket tree)
    ListedFile,      // a file of the listed folder
    ListedEntry,     // an entry of an archive under the listed folder
    BasketFile,      // a file of the flat basket tree, or of a basket file listed under its node
    BasketTreeFile,  // a file of a grouped basket tree, by its full path
    BasketEntry,     // an archive entry in the basket
};

struct NodeLocation {
    std::string folder, name;
    NodeKind kind = NodeKind::None;
    std::string extra;
    // Which of the same-named entries of its archive an entry node is (1 the
    // first, in the archive's order); 1 for files.
    int occurrence = 1;
};

// For file and entry nodes; the root and group nodes have no location.
// Archive entries of the flat tree lie in state's temporary folder.
NodeLocation NodeFilePath(const ViewerState& state, const platform::NodeTree& tree, int node,
                          const std::string& currentFolder);
// The parent's index when the parent is a basket file node other than the root; -1 otherwise.
int BasketParentIndex(const ViewerState& state, const platform::NodeTree& tree, int node);
// The node's picture of its extension; the node is no longer marked.
void SetFileNodeIcon(const ViewerState& state, platform::NodeTree& tree, int node);
// Lists the session's basket rows passing `filter` ("*" all; else an
// extension list such as ".*.HTM.*.HTML", or the Other filter while its mode
// is on).
void ShowBasketInFileTree(Session& s, MainWindowPort& w, const std::string& filter);

} // namespace files
