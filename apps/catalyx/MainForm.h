// The file lister's main window: the folder tree at the left, the file table
// over the tree grid at the right, four status panels along the bottom. It
// owns its parts and wires them: FolderPane (the folder tree), TreeGridPane
// (the tree views), StatusPanels and MainLayout; it keeps the file table
// (FileTable through FileTableModel) and its commands. Long work runs under
// the one BusyGuard; while it runs, commands that change the table refuse,
// and a click on a status panel or Stop ends it.
#pragma once

#include "apps/catalyx/FileTableModel.h"
#include "apps/catalyx/FileTableView.h"
#include "apps/catalyx/FolderPane.h"
#include "apps/catalyx/StatusPanels.h"
#include "apps/catalyx/TreeGridPane.h"
#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/engine/archive_list.h"
#include "apps/catalyx/engine/file_actions.h"
#include "apps/catalyx/engine/summaries.h"
#include "apps/catalyx/engine/profile.h"
#include "apps/catalyx/engine/tree_views.h"
#include "platform/pace.h"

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
class HelpForm;

namespace catalyx {

class InfoForm;
class OptionsForm;
class ZipForm;
class SizeSumForm;
class DirChartForm;
class PrintTableForm;
struct PrintGrid;
class ColOptsForm;
class AttrForm;
class CalenForm;
class NameCellEdit;
class MainLayout;

// The files a table saves as.
enum class TableFileKind { Html, Csv, Text };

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
    FolderTreeWidget* folderTree() const { return folders_->view(); }
    QTableWidget* treeGrid() const { return treeViews_->view(); }
    const TreeGrid& treeGridModel() const { return treeViews_->grid(); }
    PanelLabel* panel(int i) const { return status_->panel(i); }
    ProgressPanel* progressPanel() const { return status_->progress(); }
    QMenu* headerMenu() const { return headerMenu_; }
    QAction* action(const QString& name) const;
    QSplitter* rightSplitter() const;
    ListerOptions& options() { return profile_.options; }
    QueryFilter& filter() { return filter_; }
    const std::string& currentTreePath() const { return folders_->currentPath(); }
    const std::string& profilePath() const { return profilePath_; }
    platform::BusyGuard& guard() { return guard_; }
    QTreeWidgetItem* itemOfKey(const std::string& key) const { return folders_->itemOfKey(key); }
    InfoForm* infoForm() const { return info_; }

    // --- row commands and file actions
    void openCellEditor();
    // Applies the editor's text to the current row's file: a rename, or a
    // deletion (after a question) when the text is empty.
    void commitCellEdit();
    void closeCellEditor(bool restore);
    CellEditor* cellEditor() const { return editCell_; }
    void clearTable();
    void removeSelectedRows();
    void deleteSelectedFiles();
    void copyCommand();
    // Copies the files of `rows` into `folder` (ending in "/") with the
    // overwrite or version questions; the number copied.
    int copyRowsToFolder(const std::vector<int>& rows, const std::string& folder);
    // Appends rows of another file table (the result window's): all or its
    // selected ones.
    void copyRowsToMainTable(const FileTable& from, bool all);
    QMenu* rowMenu() const { return rowMenu_; }
    QMenu* xferMenu() const { return xferMenu_; }
    void viewFile();
    void openWithEditor();
    void runFile();
    void showProperties();
    void showAttributes();
    // Opens a file with the desktop; a program runs only after a question.
    void shellOpenFile(const std::string& path);
    // The archive's entries for the listing window; false (after the
    // message) when there is nothing to show.
    bool viewZipContents(const std::string& path);
    const ArchiveListing& archiveListing() const { return archive_; }
    // The xfer menu over rows of another table (the result window's).
    void showXferMenu(const FileTable& from, const QPoint& at);
    // The text editor the options start from: the desktop's opener of files.
    std::string defaultEditor() const;
    friend class ColOptsForm;
    // Where an archive's listing shows (the size window; tests replace it).
    std::function<void(const std::string&, const ArchiveListing&)> showArchiveListing;

    // --- hooks of the query windows (set by them)
    // The Query command.
    std::function<void()> openQuery;
    // Reset to Defaults clears the query filter; the query window follows.
    std::function<void()> clearQueryFilter;

    // --- files
    // Saves `t` as an HTML, CSV or text file; `widthsTwips` are its
    // view's column widths 1..n (the text file leaves narrow ones out).
    void saveTableOf(const FileTable& t, const std::vector<int>& widthsTwips, TableFileKind kind);
    void saveTableAsHtml();
    void saveTableAsCsv();
    void saveTableAsText();
    void loadCsv();
    void saveTreeAsHtml();
    void saveTreeAsPrintFile();
    // A file dialog by the lister's start rule; "" when cancelled.
    std::string showOpenSaveDialog(bool save, const QString& title, const QString& filter);
    const std::string& lastFilePath() const { return lastFilePath_; }

    // --- columns, options, profile
    void insertColumn(int position, int code);
    void deleteColumn(int column);
    void openColumnWindow(int column);
    void openOptions();
    void openCalendar(int column);
    void profileShow();
    void profileLoad();
    void profileSaveAs();
    void profileReset();
    // After the options window changed the look of the tables and trees.
    void applyLook();
    // The hover display of the folder tree.
    void showHoverFolderSize(QTreeWidgetItem* item);
    // Typed sums for the summary windows, over the main table or another
    // file table (the result window's).
    TypeSizes fileTypeSizes();
    DirectorySizes directorySizes();
    TypeSizes fileTypeSizes(FileTable& source);
    DirectorySizes directorySizes(FileTable& source);

    // --- table tools, over the main table or another file table (the
    // result window's). Each refuses while long work runs.
    // The zip window over `source`: Zip, or Copy into `destination`.
    void openZipForm(FileTable& source, bool zip, const std::string& destination = {});
    // Zip and Copy of the main table (Copy into the tree's current folder).
    void zipCommand();
    // "Nothing to print", "No printer installed", else the print dialog
    // over `source`; `setTitle` puts "Catalyx" in its title box.
    void printFileTable(const FileTable& source, bool setTitle);
    void printCommand();
    // Size > Extension and Size > Directories over `source`
    // ("nothing to count" for an empty table).
    void showTypeSizesOf(FileTable& source);
    void showDirectoryChartOf(FileTable& source);
    ZipForm* zipForm();
    SizeSumForm* sizeSumForm();
    DirChartForm* dirChartForm();
    PrintTableForm* printTableForm();
    // The result window's table, which rows dragged from it copy (set by it).
    FileTable* resultTable = nullptr;
    // The status panels as the progress of a tool window's long work, with
    // the stop request cleared; the guard is the caller's to hold.
    std::unique_ptr<Progress> longWorkProgress();
    // Questions and notices of the tools, owned by `owner`.
    std::unique_ptr<Talk> talkFor(QWidget* owner);
    // The profile's default folder (the program folder when it is blank),
    // ending in "/".
    std::string defaultFolder() const;
    // Asks for an HTML or CSV export file (with the overwrite or version
    // question), writes `lines` whole and reports the file; false when
    // cancelled or failed (after its message).
    bool saveExportLines(bool html, const std::vector<std::string>& lines);
    // The status panels and the table, as the query windows drive them.
    void endTableProgress();
    // Widens each SIZE column to its widest number, so no size is cut
    // ("2147483..." for 2 GB); a wider column keeps its width.
    void fitSizeColumns();
    void refreshTable();
    void selectTableRow(int row);
    void showMiddle(const QString& text);
    void showRight(const QString& text);
    // Restores the status panels after long work.
    void endLongWork() { endTableProgress(); }
    // Prints to this PDF file instead of a printer (tests).
    QString printPdfOutput;
    ColOptsForm* colOptsForm() const { return colOpts_; }
    OptionsForm* optionsForm() const { return options_; }
    AttrForm* attrForm() const { return attr_; }
    CalenForm* calenForm() const { return calen_; }
    FileTableModel* tableModel() const { return model_; }
    // Trash for RemoveFile mode 1 (tests replace it).
    std::function<bool(const std::string&)> toTrash;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    class WindowProgress;
    friend class WindowProgress;

    void buildTableView();
    void buildFolderPane();
    void buildCellEditor();
    void buildSmallForms();
    void buildMenus();
    void buildProgramMenu();
    void buildTreeMenu();
    void buildTableMenu();
    void buildHeaderMenu();
    void buildRowMenus();
    QAction* addCommand(QMenu* menu, const QString& caption, const char* name, const std::function<void()>& run);
    void applyProfile(const Profile& p);
    Profile currentProfile() const;
    void writeDefaultProfileAt(const std::string& path);
    void folderDroppedOnNode(QTreeWidgetItem* target);
    void rowsDroppedOnNode(QTreeWidgetItem* target, RowsSource from);
    void tableFolderDropped(const QString& key);
    void tableRowReleased(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void showHeaderMenu(int column, const QPoint& at);
    void showRowStatus(int row);
    // A click on a row: Shift extends from the anchor, else the row is set
    // (Ctrl toggles) and becomes the anchor.
    void selectClickedRow(int row, int shift);
    void showTableCounts();
    void message(const QString& text);
    bool ask(const QString& text);

    Profile profile_;
    FileTable table_;
    QueryFilter filter_;
    std::string programFolder_;
    std::string profilePath_;
    platform::BusyGuard guard_;
    platform::Pacer pacer_{this}; // lets events in while long work runs
    bool stopRequested_ = false;
    bool closing_ = false;
    int yieldMs_ = 40;
    int anchorRow_ = 0;
    int clickedColumn_ = 0;
    std::string renameOldText_;
    std::string lastFilePath_;
    ArchiveListing archive_;
    FolderSizeCache folderSizes_;
    std::unique_ptr<NameCellEdit> nameEdit_;
    bool afterDoubleClick_ = false;

    void tableKey(QKeyEvent* e, bool& handled);
    void tableDoubleClicked(int row, int column);
    void popRowMenu();
    int currentRow() const;
    void afterRowsRemoved();
    bool confirmReplace(std::string& path);
    bool writeFileLines(const std::string& path, const std::vector<std::string>& lines);
    void reportCreated(const std::string& kind, const std::string& path);
    void saveTable(TableFileKind kind);
    void saveTree(bool html);
    void fillColumn(int col);
    void applyLoadedProfile(const Profile& p);

    FileTableModel* model_ = nullptr;
    FileTableView* tableView_ = nullptr;
    FolderPane* folders_ = nullptr;
    TreeGridPane* treeViews_ = nullptr;
    std::unique_ptr<MainLayout> layout_;
    StatusPanels* status_ = nullptr;
    QMenu* headerMenu_ = nullptr;
    HelpForm* help_ = nullptr;
    InfoForm* info_ = nullptr;
    CellEditor* editCell_ = nullptr;
    QMenu* rowMenu_ = nullptr;
    QMenu* xferMenu_ = nullptr;
    const FileTable* xferSource_ = nullptr;
    OptionsForm* options_ = nullptr;
    ColOptsForm* colOpts_ = nullptr;
    AttrForm* attr_ = nullptr;
    CalenForm* calen_ = nullptr;
    ZipForm* zip_ = nullptr;
    SizeSumForm* sizeSum_ = nullptr;
    DirChartForm* dirChart_ = nullptr;
    PrintTableForm* print_ = nullptr;
    friend class OptionsForm;
};

} // namespace catalyx
