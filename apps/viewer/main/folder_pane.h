// The folder pane: the history box above the folder tree, the folder tree
// and the folders read into it. A click on a folder lists its files through
// the window; a right press opens the folder menu. Folders are read only
// when the user opens them, once each.
#pragma once

#include <qnamespace.h>

#include "apps/viewer/main/tree_rules.h"
#include "platform/node_tree.h"

#include <QPoint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QTreeWidget;

namespace controls {
class ComboList;
class ImageList;
}

namespace viewer {

class MainWindow;
struct PaneState;

class FolderPane {
public:
    FolderPane(MainWindow& window, PaneState& state, files::FolderTreeSources sources);
    ~FolderPane();

    controls::ComboList* historyBox() const { return history; }   // FolderHistory
    QTreeWidget* treeView() const { return tree_; }                // tvwDirTree
    platform::NodeTree& nodes() { return nodes_; }                 // what the tree shows
    const platform::NodeTree& nodes() const { return nodes_; }

    void folderExpand(int node);
    void folderNodeClick(int node);
    void folderPress(Qt::MouseButton button, int node);
    void folderMove(Qt::MouseButtons buttons, int node);
    void folderKeyReleased(int key);
    void folderEnter();
    void historyChosen(int index);
    void OpenDriveInFolderTree(const std::string& drive);
    // Lists a folder as a click on its node would (also for tests).
    void listFolder(const std::string& folder);
    void folderThumbnails();
    void folderFonts();

    std::vector<HistoryEntry> folderHistory() const;
    void buildTree();       // the volumes and places, the root shown
    // A node of the special-folder branch as the tree was built (the special
    // folders and two levels of their subfolders): no drop goes there.
    bool isSpecialFolder(int node) const;
    void AddDriveEntries();
    void show();

private:
    // The clicked folder's files by `pattern` into List1, sorted; false (and
    // `none` said) when there are none.
    bool listClickedFolder(const std::string& pattern, const char* none);

    MainWindow& w_;
    std::vector<std::string> expandedFolderKeys_;  // ExpandedFolderKeys: read once each
    int folderUnderMouse_ = 0;                      // FolderUnderMouse
    PaneState& state_;
    controls::ComboList* history = nullptr;   // keeps its old name where its look is set
    QTreeWidget* tree_ = nullptr;
    platform::NodeTree nodes_;
    files::FolderTreeSources sources_;   // what the tree shows
    std::unique_ptr<controls::ImageList> images_;
    std::set<std::string> specialFolders_;   // their node keys
    bool showing_ = false;   // items change while the tree is drawn
};

} // namespace viewer
