// The file lister's main window: the folder tree at the left, the file table
// over the tree grid at the right, four status panels along the bottom. It
// mirrors the engines: FileTable for the table (through FileTableModel),
// NodeTree for the folder tree, TreeGrid for the tree views. Long work runs
// under the one BusyGuard; while it runs, commands that change the table
// refuse, and a click on a status panel or Stop ends it.
#pragma once

#include "apps/catalyx/FileTableModel.h"
#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/engine/profile.h"
#include "apps/catalyx/engine/tree_views.h"
#include "platform/node_tree.h"
#include "platform/pace.h"

#include <QLabel>
#include <QMainWindow>
#include <QTableView>
#include <QTreeWidget>

#include <memory>

class QSplitter;
class QTableWidget;
class QMenu;
class HelpForm;

namespace catalyx {

class InfoForm;

// A label that reports a mouse release (the status panels' stop click).
class PanelLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void released();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// Status panel 1: the progress bar with the count and its caption.
class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QString label1, label2;
    double fraction = 0;   // 0..1 of the bar drawn
    QColor barColour = QColor(0, 0, 128);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class FolderTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    bool filterSet = false;
signals:
    void dragStarting(QTreeWidgetItem* item);
    void folderDroppedOn(QTreeWidgetItem* target);
    void rightReleased(Qt::KeyboardModifiers mods);
    void deletePressed(Qt::KeyboardModifiers mods);

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class FileTableView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
signals:
    void folderDropped(const QString& key);
    void rowReleased(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The mime type of a folder dragged out of the folder tree (its node key).
inline constexpr const char* kFolderMime = "application/x-catalyx-folder";

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    // The start-up sequence: pointer file, profile (asking to create one),
    // its application. False when the user declined: no window is shown.
    bool startUp();

    // --- commands and state, as the menus and controls reach them
    void addFolderToTable();
    void exitProgram();
    void refreshTree();
    // Builds the folder tree anew, opens it along `path` and makes it current.
    void loadFolderTree(const std::string& path);
    void createNewFolder();
    void stopOperation() { stopRequested_ = true; }
    // How often a long loop lets waiting input run, in ms (tests: 0, every poll).
    void setYieldInterval(int ms) { yieldMs_ = ms; }
    void makeTree(TreeKind kind, int column);
    void sortByHeader(int column, Qt::KeyboardModifiers mods);
    void swapColumns(int target, int source);
    // Makes the node current as a click does.
    void activateNode(QTreeWidgetItem* item);

    FileTable& table() { return table_; }
    FileTableView* tableView() const { return tableView_; }
    FolderTreeWidget* folderTree() const { return tree_; }
    QTableWidget* treeGrid() const { return treeGridView_; }
    const TreeGrid& treeGridModel() const { return treeGrid_; }
    PanelLabel* panel(int i) const { return panels_[i]; }
    ProgressPanel* progressPanel() const { return progress_; }
    QMenu* headerMenu() const { return headerMenu_; }
    QAction* action(const QString& name) const;
    QSplitter* rightSplitter() const { return rightSplitter_; }
    ListerOptions& options() { return profile_.options; }
    QueryFilter& filter() { return filter_; }
    const std::string& currentTreePath() const { return currentTreePath_; }
    const std::string& profilePath() const { return profilePath_; }
    platform::BusyGuard& guard() { return guard_; }
    QTreeWidgetItem* itemOfKey(const std::string& key) const;
    InfoForm* infoForm() const { return info_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class WindowProgress;
    friend class WindowProgress;

    void buildMenus();
    void buildPanels();
    void applyProfile(const Profile& p);
    Profile currentProfile() const;
    void writeDefaultProfileAt(const std::string& path);
    void fillItem(QTreeWidgetItem* item, int nodeIndex);
    void nodeExpanded(QTreeWidgetItem* item);
    void treeRightReleased(Qt::KeyboardModifiers mods);
    void treeDeletePressed(Qt::KeyboardModifiers mods);
    void treeItemRenamed(QTreeWidgetItem* item);
    void folderDroppedOnNode(QTreeWidgetItem* target);
    void tableFolderDropped(const QString& key);
    void tableRowReleased(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void showHeaderMenu(int column, const QPoint& at);
    void fillTreeGrid();
    void treeGridClicked(int row);
    void selectTableRow(int row);
    void showRowStatus(int row);
    void endTableProgress();
    void showTableCounts();
    void showMiddle(const QString& text);
    void showRight(const QString& text);
    void message(const QString& text);
    bool ask(const QString& text);
    int clickedColumnAt(int x) const;

    Profile profile_;
    FileTable table_;
    QueryFilter filter_;
    TreeGrid treeGrid_;
    platform::NodeTree nodes_;
    std::vector<std::string> openedKeys_;
    std::string currentTreePath_;
    std::string programFolder_;
    std::string profilePath_;
    platform::BusyGuard guard_;
    platform::Pacer pacer_{this}; // lets events in while long work runs
    bool stopRequested_ = false;
    bool closing_ = false;
    int yieldMs_ = 40;
    bool suspendRename_ = false;
    int anchorRow_ = 0;
    int headerDrag_ = -1;
    int clickedColumn_ = 0;
    std::string renameOldText_;

    FileTableModel* model_ = nullptr;
    FileTableView* tableView_ = nullptr;
    FolderTreeWidget* tree_ = nullptr;
    QTableWidget* treeGridView_ = nullptr;
    QSplitter* mainSplitter_ = nullptr;
    QSplitter* rightSplitter_ = nullptr;
    PanelLabel* panels_[4] = {};
    ProgressPanel* progress_ = nullptr;
    QMenu* headerMenu_ = nullptr;
    HelpForm* help_ = nullptr;
    InfoForm* info_ = nullptr;
};

} // namespace catalyx
