// The folder tree at the left of the main window. Its nodes are keyed by a
// folder's path ("/home/me") or by the name of a node that is no folder
// (the desktop, the computer, the special folders and shell items); folders
// are read as their nodes open. The pane keeps the current path that the
// table's commands take, and tells and asks through its host; while the host
// is busy it changes nothing on disk.
#pragma once

#include "platform/node_tree.h"

#include <QIcon>
#include <QObject>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace catalyx {

// The mime type of a folder dragged out of the folder tree (its node key).
inline constexpr const char* kFolderMime = "application/x-catalyx-folder";
// The mime type of table rows dragged onto the folder tree: "MAINFORM" for
// the main table, "FINDOUTFORM" for the result window's (resultTable).
inline constexpr const char* kRowsMime = "application/x-catalyx-rows";

// What a node key names. Only Folder keys are paths of the file system.
enum class NodeKind {
    Folder,          // a path starting with "/"
    Desktop,         // "desk", the top node
    Drives,          // "root", the computer node that holds the volumes
    SpecialFolders,  // "SpecialFolders"
    NetworkShell,    // "NetworkFolder"
    ComputerShell,   // "MyComputer"
    RecycleBinShell, // "RecycleBin"
    Other,           // any other key ("DeskTopFolders", ...)
};
NodeKind nodeKindOf(const std::string& key);

// Where rows dragged onto the tree come from; the drag carries it as the
// text "MAINFORM" or "FINDOUTFORM".
enum class RowsSource { MainTable, ResultTable };
QByteArray rowsSourceText(RowsSource source);
RowsSource rowsSourceOf(const QByteArray& text);

// The tree widget: it starts folder drags and reports drops, the right
// release and the Delete key.
class FolderTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    // The query filter is on: a folder drag shows it.
    void setFilterSet(bool v) { filterSet_ = v; }
signals:
    void dragStarting(QTreeWidgetItem* item);
    void folderDroppedOn(QTreeWidgetItem* target);
    void rowsDroppedOn(QTreeWidgetItem* target, RowsSource source);
    void rightReleased(Qt::KeyboardModifiers mods);
    void deletePressed(Qt::KeyboardModifiers mods);

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool filterSet_ = false;
};

class FolderPane : public QObject {
    Q_OBJECT
public:
    struct Host {
        std::function<bool()> busy;
        std::function<void(const QString&)> message;
        std::function<bool(const QString&)> ask;
        // Shift and a right release on a folder: its properties.
        std::function<void(const std::string& folder)> showFolderInfo;
    };
    FolderPane(QWidget* parent, Host host);

    // The tree widget, its nodes read (see loadOnceShown).
    FolderTreeWidget* view()
    {
        loadPending();
        return tree_;
    }
    // The folder (or node key) the commands take; "" on the desktop and the computer.
    const std::string& currentPath() const { return currentPath_; }
    void setCurrentPath(const std::string& path) { currentPath_ = path; }
    QTreeWidgetItem* itemOfKey(const std::string& key);
    // True for a volume's node (a child of the computer node).
    bool isVolume(const std::string& key);

    // Builds the tree anew, opens it along `path` and makes it current.
    void load(const std::string& path);
    // The same for a window not yet shown: `path` is current at once, and the
    // disk is read when the window is first put up (before it is painted) or
    // when the tree is first asked for, whichever comes first.
    void loadOnceShown(const std::string& path);
    // Makes the node current as a click does.
    void activate(QTreeWidgetItem* item);
    // Tree > Create New Folder under the current folder.
    void createNewFolder();

private:
    void loadPending();
    void fillItem(QTreeWidgetItem* item, int nodeIndex);
    void expanded(QTreeWidgetItem* item);
    void rightReleased(Qt::KeyboardModifiers mods);
    void deletePressed(Qt::KeyboardModifiers mods);
    void renamed(QTreeWidgetItem* item);

    Host host_;
    FolderTreeWidget* tree_ = nullptr;
    platform::NodeTree nodes_;
    std::vector<std::string> openedKeys_;
    std::string currentPath_;
    std::optional<std::string> pendingLoad_; // the path loadOnceShown was given
    bool suspendRename_ = false;
    // One icon a picture key: every folder of a kind shows the same picture,
    // drawn once rather than once a row.
    std::map<std::string, QIcon> icons_;
};

} // namespace catalyx
