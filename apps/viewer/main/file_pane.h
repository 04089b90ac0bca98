// The file pane: the file tree of a folder, of a basket or of archives
// listed in it, with its sort and tree-type buttons. A press, a click, a
// double-click, Enter and the node menus act on a node: view, run, copy,
// zip, properties, add to a basket. The tree is rebuilt from the listing's
// backup (by name, or grouped by extension, date, size or age).
#pragma once

#include <qnamespace.h>

#include "apps/viewer/main/menu_command.h"
#include "apps/viewer/mainlib/engine/grouping.h"
#include "apps/viewer/mainlib/engine/sorting.h"
#include "files/tree/file_nodes.h"
#include "platform/node_tree.h"

#include <string>
#include <vector>

class QToolButton;
class QTreeWidget;

namespace viewer {

class MainWindow;
struct PaneState;

class FilePane {
public:
    FilePane(MainWindow& window, PaneState& state);

    QTreeWidget* treeView() const { return tree_; }   // File1t
    QToolButton* treeTypeButton() const { return treeTypeButton_; }   // SwapExtTree
    QToolButton* sortButton() const { return sortButton_; }   // SortList
    platform::NodeTree& nodes() { return nodes_; }   // what the tree shows
    const platform::NodeTree& nodes() const { return nodes_; }

    // The node under the pointer (0 none), as the last move or drop left it.
    int nodeUnderMouse() const { return nodeUnderMouse_; }
    void setNodeUnderMouse(int node) { nodeUnderMouse_ = node; }

    // Pointer and key events on the tree (node 0: none under the pointer).
    void filePress(Qt::MouseButton button, int node);
    void fileNodeClick(int node);
    void fileMove(Qt::MouseButtons buttons, int node);
    // The release that ends a double-click belongs to it: the file was
    // viewed, and no click (and no menu) follows.
    void fileReleaseAt(Qt::MouseButton button, int node);
    void fileRelease(Qt::MouseButton button);
    void fileDoubleClickAt(int node);
    void fileDoubleClick();
    void fileKeyDown();
    void fileEnter();
    void RunFile(const std::string& display, const std::string& path, const std::string& extension);

    // The tree: true while it only says "no files".
    bool showsNoFiles() const;
    void show();
    void freeze(bool on);
    void RebuildFileTree();
    void TriggerTreeFromBackup();
    // The tree type command (0 name, 1 extension, 2 date, 3 size, 4 age);
    // the date and age trees by `dateKind` (0 creation, 1 last update),
    // else by the time chosen last.
    void setTreeType(int type, int dateKind = -1);
    void sortBy(SortKind kind);
    void expandAll();
    void collapseAll();
    void unmarkAll();
    void treeThumbnails();
    void treeFonts();
    void ShowFontTable();
    // Where a node's file is: an archive entry's folder is its archive,
    // or the file an archive inside another was extracted to.
    files::NodeLocation locate(int node) const;
    // Holds drawing while a walk builds many nodes; drawn once at its end.
    void hold(bool on) { held_ = on; }

private:
    int nodeUnderMouse_ = 0;  // NodeUnderMouse
    int treeDateKind_ = 1; // the file time of the date and age trees: 0 creation, 1 last update
    // The steps of a click on a node.
    bool openTreeMenu(int node);
    bool chooseCommand(int node);
    void actOnNode(int node, MenuCommand command);
    void viewFileNode(int node);
    void viewNode(const std::string& folder, const std::string& name, bool icons);
    void putTree(const GroupedTree& t);
    void collectTreeFiles(const std::string& pattern, std::vector<std::string>& out);

    MainWindow& w_;
    PaneState& state_;
    QTreeWidget* tree_ = nullptr;
    QToolButton* treeTypeButton_ = nullptr;
    QToolButton* sortButton_ = nullptr;
    platform::NodeTree nodes_;
    SortDirections sortDirs_;
    bool showing_ = false;         // items change while the tree is drawn
    bool doubleClicked_ = false;   // until the release that ends a double-click
    bool held_ = false;
};

} // namespace viewer
