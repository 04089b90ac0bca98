// The viewer's main window `f`: the folder tree and its history, the file
// tree of a folder or of the file basket, the filter tab strip, the copy,
// zip and basket commands, drops onto both trees, marks, archive listings,
// thumbnails and font tables, the layout and the profile. It owns the view
// window and implements what that window needs of it (MainWindowServices)
// and what the file services need (files::MainWindowPort).
//
// Popup menus work through PendingCommand: an item only stores a code and
// the handler that opened the menu acts on it once the menu has closed.
// Menus and modal windows are opened through two hooks, so tests choose the
// item or close the window without a nested loop.
#pragma once

#include "apps/viewer/main/layout.h"
#include "apps/viewer/main/main_engine.h"
#include "apps/viewer/mainlib/ContentsFilterForm.h"
#include "apps/viewer/mainlib/OptionsForm.h"
#include "apps/viewer/mainlib/engine/grouping.h"
#include "apps/viewer/mainlib/engine/profile.h"
#include "apps/viewer/mainlib/engine/sorting.h"
#include "apps/viewer/mainlib/engine/temp_folders.h"
#include "apps/viewer/view/main_services.h"
#include "apps/viewer/view/sound_player.h"
#include "files/archive/archive_entry.h"
#include "files/qt/tree_colours.h"
#include "files/tree/file_nodes.h"
#include "files/tree/main_window_port.h"
#include "platform/node_tree.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace controls {
class ComboList;
class ImageList;
class QavTabs;
}

namespace viewer {

class ViewWindow;
class OtherFilterForm;

class MainWindow : public QWidget,
                   public MainWindowServices,
                   public files::MainWindowPort,
                   public OptionsHost,
                   public ContentsFilterHost {
    Q_OBJECT
public:
    struct Setup {
        std::string programFolder;                 // with its trailing "/"
        files::FolderTreeSources folders;          // what the folder tree shows
        std::unique_ptr<SoundDevice> sound;        // the view window's player
    };
    explicit MainWindow(Setup setup);
    ~MainWindow() override;

    // Test hooks. A menu runner shows the menu and returns once it closed
    // (default: QMenu::exec at the pointer); a modal runner shows the
    // window modally (default: exec).
    static void setMenuRunner(std::function<void(QMenu*)> run);
    static void setModalRunner(std::function<void(QDialog*)> run);

    ViewWindow& view() { return *v_; }
    std::string profilePath() const { return programFolder_ + "Viewer.pro"; }

    // Folder tree and history.
    void folderExpand(int node);
    void folderNodeClick(int node);
    void folderPress(Qt::MouseButton button, int node);
    void folderMove(Qt::MouseButtons buttons, int node);
    void folderKeyReleased(int key);
    void folderEnter();
    void historyChosen(int index);
    void OpenDriveInFolderTree(const std::string& drive);
    void DisplayFileProperties(const std::string& path);
    // Lists a folder as a click on its node would (also for tests).
    void listFolder(const std::string& folder);

    // File tree events.
    void filePress(Qt::MouseButton button, int node);
    void fileNodeClick(int node);
    void fileMove(Qt::MouseButtons buttons, int node);
    void fileRelease(Qt::MouseButton button);
    void fileDoubleClick();
    void fileKeyDown();
    void fileEnter();
    void RunFile(const std::string& display, const std::string& path, const std::string& extension);

    // Filter tabs.
    void tabHover(Qt::MouseButtons buttons, int index);
    void tabRelease(Qt::MouseButton button);
    void ShowAllBasketFiles();
    void RefilterFileList(const std::string& pattern, const std::string& caption, int index);

    // Archives.
    void ListArchive(const std::string& path);
    void expandAll();
    void collapseAll();
    void showAllZipped();

    // Copy and basket commands.
    void CopyListedFiles(const std::string& folder, const std::string& dest);
    void CopyNode2Folder(int node, const std::string& dest);
    void CopyBasketToFolder(const std::string& dest);
    void CopyFileOfSet(const std::string& source, const std::string& destFolder, const std::string& destName);
    void addNodeToBasket();
    void addFolderToBasket();
    void removeBasketEntry();

    // Drops (source: the dragged control's name), on the node under the drop.
    void dropOnFolderTree(const std::string& source, int node);
    void dropOnFileTree(const std::string& source, int node);

    // Marks.
    void AddSelectedToBasket();
    void ShowSelectedOnly();

    // Thumbnails and fonts.
    void folderThumbnails();
    void folderFonts();
    void treeThumbnails();
    void treeFonts();

    // Rebuild, layout, window menu, start and end.
    void RebuildFileTree();
    void TriggerTreeFromBackup();
    void LayoutMainWindow();
    void tile(int index);
    void help();
    void exitCommand();
    void surfaceClicked();

    // State the tests read.
    std::string PendingCommand;
    int ClickedFileNode = 0;       // file-tree node index, 0 none
    int NodeUnderMouse = 0;
    std::string ClickedFolderKey;  // the folder-tree node pressed last ("" none)
    int FolderUnderMouse = 0;
    std::vector<HistoryEntry> folderHistory() const;
    std::vector<std::string> ExpandedFolderKeys;
    std::string CurrentPattern = "*.*";
    int SelectedFilterTab = 8;
    std::string lblPath, lblpathx;
    std::string fileStatus(int panel) const;
    std::string fileTypeCaption() const;
    std::string fileTypeTagText() const { return fileTypeTag_; }
    std::string copyDefault() const { return ex2Def_; }
    std::string zipDefault() const { return zip2Default_; }
    platform::NodeTree& folderTree() { return folderTree_; }
    int LayoutReady = 0;
    MarkState marks;
    std::vector<std::string> lastMessages;  // every message text, for the log

    // Widgets.
    QMenuBar* menuBar = nullptr;
    controls::ComboList* FolderHistory = nullptr;
    QTreeWidget* tvwDirTree = nullptr;
    QTreeWidget* File1t = nullptr;
    controls::QavTabs* FilterButton = nullptr;
    QToolButton* SwapExtTree = nullptr;
    QToolButton* SetFilter = nullptr;
    QToolButton* SortList = nullptr;
    QLabel* FileTypeText = nullptr;
    QStatusBar* FileNow = nullptr;
    QFrame* sizebar = nullptr;
    QFrame* horzbar = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line3 = nullptr;
    // The arrangement in twips the controls are placed from.
    const MainLayout& layout() const { return geo_; }
    QMenu* File1viewx = nullptr;
    QMenu* FileViewtypex = nullptr;
    QMenu* tvwviewx = nullptr;
    QMenu* Filterviewx = nullptr;
    QMenu* Allviewx = nullptr;
    QMenu* Filterxb = nullptr;
    QMenu* Tilex = nullptr;
    QAction* action(const QString& name) const;

    // MainWindowServices.
    files::MainWindowPort& port() override { return *this; }
    int pressedFileNode() const override { return ClickedFileNode; }
    void clearPressedFileNode() override { ClickedFileNode = 0; }
    std::string openingFolderKey() const override { return ClickedFolderKey; }
    void clearOpeningFolderNode() override { ClickedFolderKey.clear(); }
    std::string pathLabelx() const override { return lblpathx; }
    int fileTreeGrouping() const override;
    std::vector<std::string>& pictureList() override { return List1; }
    void endFileTreeDrag() override {}
    void triggerFileSizes() override;
    void showOptions() override;
    // MainWindowPort.
    platform::NodeTree& fileTree() override { return fileTree_; }
    std::string fileTypeTag() const override { return fileTypeTag_; }
    void setFileTypeCaption(const std::string& text) override;
    void setPathLabels(const std::string& text) override;
    std::string currentFolder() const override;
    void showFilterButton(const std::string& toolTip, bool anyFilter) override;
    void freezeFileTree(bool on) override;
    void showNotSorted() override;
    // OptionsHost.
    TreeFont dirTreeFont() const override { return profile_.DirTreeFont; }
    TreeFont fileTreeFont() const override { return profile_.FileTreeFont; }
    void setDirTreeFont(const TreeFont& f) override;
    void setFileTreeFont(const TreeFont& f) override;
    void applyColour(int target) override;
    void applyDefaultColours() override;
    void applyViewFont() override;
    void unmarkFileNodes() override;
    void clearHistories() override;
    TempFolders& tempFolders() override { return temps_; }
    // ContentsFilterHost (port() is shared with MainWindowServices).
    int fileTreeType() const override { return files::viewerState().FileTreeType; }
    void treeFromBackup() override { TriggerTreeFromBackup(); }
    int& examineZippedFiles() override { return examineZipped_; }
    std::string tempFolder() const override { return temps_.path(); }

    // The tree type command (0 name, 1 extension, 2 date, 3 size, 4 age).
    void setTreeType(int type);
    std::vector<std::string> List1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void buildMenus();
    void startUp();
    void LoadSettingsAndLayout();
    void AddDriveEntries();
    void closingSequence();
    void showFileTree();
    void showFolderTree();
    void runMenu(QMenu* menu);
    void runModal(QDialog* dialog);
    void tell(const std::string& text, const std::string& title = {});
    bool askYes(const std::string& text, const std::string& title);
    void SetFileStatus1(const std::string& text);
    void SetFileStatus2(const std::string& text);
    void viewNode(int node, const std::string& folder, const std::string& name, bool icons);
    void copyClickedFile(const std::string& code, const std::string& folder, const std::string& name);
    void archiveProperties(const std::string& path);
    void entryProperties(const std::string& folder, const std::string& name, const std::string& extra);
    void expandArchiveNode(int node, const std::string& path);
    void dropFileOnFolder(const std::string& dest);
    void addPathToBasketFile(int target, const std::string& path);
    void applyTab(int index);
    void resetTabTypes(int index);
    void ModifyFilterTab(int index);
    void LayoutSideBySide();
    void LayoutStacked();
    LayoutFrame layoutFrame() const;
    void applyLayout();
    void changeTabOrientation();
    void orientStrip(int vertical);
    void splitterMouse(QObject* bar, QEvent* event);
    void collectTreeFiles(const std::string& pattern, std::vector<std::string>& out);
    bool listClickedFolder(const std::string& pattern, const char* none);
    void ShowFontTable();
    std::string resolveEntry(const std::string& archive, const std::string& entry);
    ProfileData profileData() const;
    bool isArchiveName(const std::string& name) const;
    files::NodeLocation locate(int node) const;
    void startDrag(QWidget* from, const char* name, const QImage& icon);
    int nodeAt(QTreeWidget* tree, const platform::NodeTree& model, QPoint at) const;
    void setFileTypeTag(const std::string& tag) { fileTypeTag_ = tag; }

    std::string programFolder_;
    files::FolderTreeSources sources_;
    std::unique_ptr<ViewWindow> v_;
    platform::NodeTree folderTree_;
    platform::NodeTree fileTree_;
    std::unique_ptr<controls::ImageList> folderImages_;
    std::map<QString, QAction*> actions_;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    QString panel1Tag_;   // the tab last under the pointer
    std::string fileTypeTag_ = "ALL";
    std::string ex2Def_, zip2Default_ = "Default";
    ProfileData profile_;
    files::ViewerLayout savedLayout_;
    MainLayout geo_;
    int treeOffset_ = 0;
    bool showingTree_ = false;
    bool closed_ = false;
    int freezeDepth_ = 0;
    QPoint pressAt_;
    bool fileDoubleClicked_ = false;   // until the release that ends a double-click
    bool fileTreeHeld_ = false;        // showFileTree waits for the walk's end
    std::string clipboardMine_;
    int copiedInSet_ = 0;
    int examineZipped_ = 0;
    QMenu* treeTypex_ = nullptr;
    QMenu* Sortbyx_ = nullptr;
    SortDirections sortDirs_;
    void sortBy(SortKind kind);
    OtherFilterForm* other_ = nullptr;
    OtherFilterForm* otherForm();
    ContentsFilterForm* contents_ = nullptr;
    TempFolders temps_;
    void putTree(const GroupedTree& t);
    files::ColourTargets colourTargets();
    std::map<std::string, std::string> extracted_;  // entry node key -> its extracted archive
    std::function<void()> openOverwrite_;
};

} // namespace viewer
