// The file lister's main window: the folder tree at the left, the file table
// over the tree grid at the right, four status panels along the bottom. It
// owns its parts and wires them: FolderPane (the folder tree), TreeGridPane
// (the tree views), StatusPanels and MainLayout, the command sets
// RowCommands (clicks, keys and commands on the table's rows), FileActions
// (what is done with a row's file), ColumnCommands (the header's sorts,
// swaps, column menu and tree views), TableFiles (saves, exports and the CSV
// load), ProfileCommands (the profile and the options) and ToolCommands (the
// table tools), FolderDrops (folders dropped on the tree or the table) and
// ListerMenus (the menu bar and the popup menus). A part reaches another
// only through this window. The file table (FileTable through
// FileTableModel), the profile and the busy state are the ListerState the
// window hands to each part; the window keeps the small windows. Long work
// runs under the one BusyGuard; while it runs, commands that change the
// table refuse, and a click on a status panel or Stop ends it.
#pragma once

#include "apps/catalyx/FileTableModel.h"
#include "apps/catalyx/FileTableView.h"
#include "apps/catalyx/FolderPane.h"
#include "apps/catalyx/ListerState.h"
#include "apps/catalyx/StatusPanels.h"
#include "apps/catalyx/TreeGridPane.h"
#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/engine/file_actions.h"
#include "apps/catalyx/engine/summaries.h"
#include "apps/catalyx/engine/profile.h"
#include "apps/catalyx/engine/tree_views.h"
#include "apps/catalyx/viewers/Viewers.h"
#include "platform/pace.h"
#include "platform/window_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableView>
#include <QTreeWidget>

#include <functional>
#include <memory>

class QSplitter;
class QTableWidget;
class QMenu;

namespace catalyx {

class InfoForm;
class OptionsForm;
class ColumnInsertWindow;
class FileAttributesWindow;
class CalendarWindow;
class MainLayout;
class RowCommands;
class FileActions;
class ColumnCommands;
class TableFiles;
class ProfileCommands;
class ToolCommands;
class ListerMenus;
class FolderDrops;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    // The start-up sequence (ProfileCommands::startUp). False when the user
    // declined: no window is shown.
    bool startUp();

    // The parts.
    RowCommands& rows() { return *rows_; }
    FileActions& fileActions() { return *fileActions_; }
    ColumnCommands& columns() { return *columns_; }
    TableFiles& tableFiles() { return *tableFiles_; }
    ProfileCommands& profiles() { return *profiles_; }
    ToolCommands& tools() { return *tools_; }
    ListerMenus& menus() { return *menus_; }

    // --- the window's commands and state, as the menus and controls reach them
    void addFolderToTable();
    void exitProgram();
    void refreshTree();
    // Builds the folder tree anew, opens it along `path` and makes it current.
    void loadFolderTree(const std::string& path);
    void createNewFolder();
    void stopOperation() { state_.stopRequested = true; }
    // How often a long loop lets waiting input run, in ms (tests: 0, every poll).
    void setYieldInterval(int ms) { state_.yieldMs = ms; }
    // Makes the node current as a click does.
    void activateNode(QTreeWidgetItem* item);

    FileTable& table() { return state_.table; }
    FileTableView* tableView() const { return state_.tableView; }
    FolderTreeWidget* folderTree() const { return folders_->view(); }
    QTableWidget* treeGrid() const { return treeViews_->view(); }
    const TreeGrid& treeGridModel() const { return treeViews_->grid(); }
    PanelLabel* panel(int i) const { return status_->panel(i); }
    ProgressPanel* progressPanel() const { return status_->progress(); }
    QAction* action(const QString& name) const;
    QSplitter* rightSplitter() const;
    ListerOptions& options() { return state_.profile.options; }
    QueryFilter& filter() { return state_.filter; }
    const std::string& currentTreePath() const { return folders_->currentPath(); }
    platform::BusyGuard& guard() { return state_.guard; }
    QTreeWidgetItem* itemOfKey(const std::string& key) const { return folders_->itemOfKey(key); }
    // Built the first time a folder's information is shown.
    InfoForm* infoForm();
    // Hides the information form when it is up; builds nothing.
    void hideInfo();
    // The one thumbnails window, for this window and the windows it opens.
    PictureThumbnails& thumbnails() { return thumbnails_; }

    // What the query windows and the tests plug in.
    struct Hooks {
        // The Query command.
        std::function<void()> openQuery;
        // Reset to Defaults clears the query filter; the query window follows.
        std::function<void()> clearQueryFilter;
        // Trash for RemoveFile mode 1 (tests replace it).
        std::function<bool(const std::string&)> toTrash;
    };
    Hooks& hooks() { return hooks_; }

    // A file dialog by the lister's start rule (the last file's folder, else
    // the default folder); "" when cancelled.
    std::string showOpenSaveDialog(bool save, const QString& title, const QString& filter);
    // The file saved or loaded last, where the next file dialog starts.
    const std::string& lastFilePath() const { return state_.lastFilePath; }
    void setLastFilePath(const std::string& path) { state_.lastFilePath = path; }

    // The hover display of the folder tree.
    void showHoverFolderSize(QTreeWidgetItem* item);

    // The status panels as the progress of a tool window's long work, with
    // the stop request cleared; the guard is the caller's to hold.
    std::unique_ptr<Progress> longWorkProgress();
    // Questions and notices of the file routines and the tools, owned by `owner`.
    std::unique_ptr<Talk> talkFor(QWidget* owner);
    // The profile's default folder (the program folder when it is blank),
    // ending in "/".
    std::string defaultFolder() const;
    // The status panels and the table, as the parts and the query windows
    // drive them. endTableProgress restores the panels after long work.
    void endTableProgress();
    // Widens each SIZE column to its widest number, so no size is cut
    // ("2147483..." for 2 GB); a wider column keeps its width.
    void fitSizeColumns();
    void refreshTable();
    void selectTableRow(int row);
    void showMiddle(const QString& text);
    void showRight(const QString& text);
    // The small forms are built the first time each is wanted, not at start.
    ColumnInsertWindow* columnInsertWindow();
    OptionsForm* optionsForm();
    FileAttributesWindow* fileAttributesWindow();
    CalendarWindow* calendarWindow();
    FileTableModel* tableModel() const { return state_.model; }

    // The panes and the status line, as the parts drive them.
    TreeGridPane& treeViews() { return *treeViews_; }
    MainLayout& layout() { return *layout_; }
    void showRowStatus(int row);
    void showTableCounts();
    void message(const QString& text);
    bool ask(const QString& text);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Hooks hooks_;
    void buildTableView();
    void buildFolderPane();

    ListerState state_{this};
    FolderSizeCache folderSizes_;

    std::unique_ptr<RowCommands> rows_;
    std::unique_ptr<FileActions> fileActions_;
    std::unique_ptr<ColumnCommands> columns_;
    std::unique_ptr<TableFiles> tableFiles_;
    std::unique_ptr<ProfileCommands> profiles_;
    std::unique_ptr<ToolCommands> tools_;

    FolderPane* folders_ = nullptr;
    TreeGridPane* treeViews_ = nullptr;
    std::unique_ptr<MainLayout> layout_;
    StatusPanels* status_ = nullptr;
    std::unique_ptr<ListerMenus> menus_;
    std::unique_ptr<FolderDrops> drops_;
    InfoForm* info_ = nullptr;
    OptionsForm* options_ = nullptr;
    ColumnInsertWindow* columnInsert_ = nullptr;
    FileAttributesWindow* attr_ = nullptr;
    CalendarWindow* calen_ = nullptr;
    PictureThumbnails thumbnails_;
    // Last member, so the parts above go first (platform/window_parts.h).
    platform::WindowParts parts_;
};

} // namespace catalyx
