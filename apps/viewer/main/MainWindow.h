// The viewer's main window `f`. It owns its parts, each a class of its own
// (the folder pane, the file pane, the archive lister, the filter strip,
// the copy, drop and mark commands, the window arrangement), the menus and
// the status bar, and wires them: a part reaches another only through this
// window. It owns the view window and implements what that window needs of
// it (MainWindowServices), what the file services need
// (files::MainWindowPort) and what the options and contents-filter windows
// need (OptionsHost, ContentsFilterHost). The viewer's session (its state,
// the listing, the basket, the table grid and the overwrite list) is the one
// the program hands it, which outlives the window: the window passes it to
// the view window, its parts and the routines of files/.
//
// Popup menus work through PendingCommand: an item only stores a command
// and the handler that opened the menu acts on it once the menu has closed.
// Menus and modal windows are opened through two hooks, so tests choose the
// item or close the window without a nested loop.
#pragma once

#include "apps/viewer/main/main_engine.h"
#include "apps/viewer/main/menu_command.h"
#include "apps/viewer/mainlib/ContentsFilterForm.h"
#include "apps/viewer/mainlib/OptionsForm.h"
#include "apps/viewer/mainlib/engine/profile.h"
#include "apps/viewer/mainlib/engine/temp_folders.h"
#include "apps/viewer/view/main_services.h"
#include "apps/viewer/view/sound_player.h"
#include "files/qt/tree_colours.h"
#include "files/session.h"
#include "files/tree/file_nodes.h"
#include "files/tree/main_window_port.h"
#include "platform/node_tree.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace files {
class CopyOverwrite;
}

namespace viewer {

class ViewWindow;
class FolderPane;
class FilePane;
class ArchiveLister;
class FilterStrip;
class CopyCommands;
class WindowArrangement;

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
    MainWindow(files::Session& session, Setup setup);
    ~MainWindow() override;

    files::Session& session() { return session_; }
    const files::Session& session() const { return session_; }

    // Test hooks. A menu runner shows the menu and returns once it closed
    // (default: QMenu::exec at the pointer); a modal runner shows the
    // window modally (default: exec).
    static void setMenuRunner(std::function<void(QMenu*)> run);
    static void setModalRunner(std::function<void(QDialog*)> run);

    ViewWindow& view() { return *v_; }
    std::string profilePath() const { return programFolder_ + "Viewer.pro"; }

    // The parts.
    FolderPane& folderPane() { return *folderPane_; }
    FilePane& filePane() { return *filePane_; }
    ArchiveLister& archives() { return *archives_; }
    FilterStrip& filterStrip() { return *filterStrip_; }
    CopyCommands& copies() { return *copies_; }
    WindowArrangement& arrangement() { return *arrangement_; }

    // The file's or folder's properties in the information window.
    void DisplayFileProperties(const std::string& path);
    void help();
    void exitCommand();
    void surfaceClicked();

    // State the parts share and the tests read.
    MenuCommand PendingCommand;
    int ClickedFileNode = 0;       // file-tree node index, 0 none
    std::string ClickedFolderKey;  // the folder-tree node pressed last ("" none)
    std::string lblPath, lblpathx;   // the listed folder, as the two hidden path labels held it
    std::string fileStatus(int panel) const;
    std::string fileTypeCaption() const;
    int LayoutReady = 0;
    std::vector<std::string> lastMessages;  // every message text, for the log
    std::vector<std::string> List1;         // the files a command collected

    // Widgets and menus.
    QMenuBar* menuBar = nullptr;
    QStatusBar* statusBar = nullptr;  // FileNow: the path and the size of the file under the pointer
    QMenu* nodeMenu = nullptr;        // File1viewx: a file node's commands
    QMenu* fileTreeMenu = nullptr;    // FileViewtypex: the tree's commands
    QMenu* folderMenu = nullptr;      // tvwviewx
    QMenu* tabMenu = nullptr;         // Filterviewx: a filter tab's commands
    QMenu* allTabMenu = nullptr;      // Allviewx: the All tab's commands
    QMenu* filterMenu = nullptr;      // Filterxb
    QMenu* windowMenu = nullptr;      // Tilex
    QMenu* sortMenu = nullptr;        // Sortbyx
    QMenu* treeTypeMenu = nullptr;    // the tree type button's menu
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
    void focusFileTree() override;
    // MainWindowPort.
    platform::NodeTree& fileTree() override;
    std::string fileTypeTag() const override;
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
    int fileTreeType() const override;
    void treeFromBackup() override;
    int& examineZippedFiles() override { return examineZipped_; }
    std::string tempFolder() const override { return temps_.path(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FolderPane;
    friend class FilePane;
    friend class ArchiveLister;
    friend class FilterStrip;
    friend class CopyCommands;
    friend class WindowArrangement;

    void buildWidgets();
    // The menus, one step each. addCommand's item has the object name that
    // action() finds it by; storeCommand's action only stores PendingCommand.
    void buildMenus();
    void buildFileMenu();
    void buildWindowMenu();
    void buildNodeMenu();
    void buildFileTreeMenu();
    void buildFolderMenu();
    void buildTabMenus();
    void buildSortMenus();
    void buildFilterMenu();
    QAction* addCommand(QMenu* menu, const char* name, const char* caption, std::function<void()> act);
    std::function<void()> storeCommand(Command kind);
    void startUp();
    void LoadSettingsAndLayout();
    void closingSequence();
    void runMenu(QMenu* menu);
    void runModal(QDialog* dialog);
    void tell(const std::string& text, const std::string& title = {});
    bool askYes(const std::string& text, const std::string& title);
    void SetFileStatus1(const std::string& text);
    void SetFileStatus2(const std::string& text);
    ProfileData profileData() const;
    // Writes "Viewer.pro", or says why it could not.
    void saveProfile();
    files::ColourTargets colourTargets();
    // The steps of eventFilter: each answers whether the event is taken,
    // or nothing when the event is not its own.
    std::optional<bool> treeMouse(QObject* watched, QEvent* event);
    std::optional<bool> treeDrop(QObject* watched, QEvent* event);
    std::optional<bool> treeKey(QObject* watched, QEvent* event);
    void countLabelHover(QObject* watched, QEvent* event);
    std::optional<bool> splitterMouse(QObject* watched, QEvent* event);

    files::Session& session_;
    std::string programFolder_;
    files::FolderTreeSources sources_;
    std::unique_ptr<ViewWindow> v_;
    std::unique_ptr<FolderPane> folderPane_;
    std::unique_ptr<FilePane> filePane_;
    std::unique_ptr<ArchiveLister> archives_;
    std::unique_ptr<FilterStrip> filterStrip_;
    std::unique_ptr<CopyCommands> copies_;
    std::unique_ptr<WindowArrangement> arrangement_;
    std::map<QString, QAction*> actions_;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    ProfileData profile_;
    bool profileLeftAlone_ = false; // a damaged profile that could not be moved aside
    bool closed_ = false;
    QPoint pressAt_;   // where the last press over a tree was
    std::string clipboardMine_;
    int examineZipped_ = 0;
    ContentsFilterForm* contents_ = nullptr;
    TempFolders temps_;
    std::function<void()> openOverwrite_;
    files::CopyOverwrite* overwrite_ = nullptr; // built when first wanted
};

} // namespace viewer
