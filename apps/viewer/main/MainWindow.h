// The viewer's main window `f`. It owns its parts, each a class of its own
// (the folder pane, the file pane, the archive lister, the filter strip,
// the copy, drop and mark commands, the window arrangement, the menus,
// the talk with the user and the routing of its controls' events), and
// wires them: a part reaches another only through this window. It owns
// the view window and implements what that window needs of it
// (MainWindowServices), what the file services need
// (files::MainWindowPort) and what the options and contents-filter windows
// need (OptionsHost, ContentsFilterHost). The viewer's session (its state,
// the listing, the basket, the table grid and the overwrite list) is the one
// the program hands it, which outlives the window: the window passes it to
// the view window, its parts and the routines of files/.
//
// What the parts share (the pointer's last picks, the command a popup menu
// stored, the listed folder, the files a command collected) is one
// PaneState the window owns and hands to each; the menus (MainMenus) and
// the messages, modal windows and status bar (WindowTalk) are parts too.
#pragma once

#include "apps/viewer/main/tree_rules.h"
#include "apps/viewer/main/pane_state.h"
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
class QLineEdit;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace viewer {

class ViewWindow;
class FolderPane;
class FilePane;
class ArchiveLister;
class FilterStrip;
class CopyCommands;
class WindowArrangement;
class MainMenus;
class WindowTalk;
class MainEvents;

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

    ViewWindow& view() { return *v_; }
    std::string profilePath() const { return programFolder_ + "Viewer.pro"; }

    // The parts.
    FolderPane& folderPane() { return *folderPane_; }
    FilePane& filePane() { return *filePane_; }
    ArchiveLister& archives() { return *archives_; }
    FilterStrip& filterStrip() { return *filterStrip_; }
    CopyCommands& copies() { return *copies_; }
    WindowArrangement& arrangement() { return *arrangement_; }
    MainMenus& menus() { return *menus_; }
    WindowTalk& talk() { return *talk_; }
    // What the parts share (and the tests read).
    PaneState& paneState() { return state_; }

    // The file's or folder's properties in the information window.
    void DisplayFileProperties(const std::string& path);
    void help();
    void exitCommand();
    void surfaceClicked();

    std::string fileTypeCaption() const;

    // MainWindowServices.
    files::MainWindowPort& port() override { return *this; }
    int pressedFileNode() const override { return state_.pressedFileNode; }
    void clearPressedFileNode() override { state_.pressedFileNode = 0; }
    std::string openingFolderKey() const override { return state_.openingFolderKey; }
    void clearOpeningFolderNode() override { state_.openingFolderKey.clear(); }
    std::string pathLabelx() const override { return state_.listedFolder; }
    int fileTreeGrouping() const override;
    std::vector<std::string>& pictureList() override { return state_.collectedFiles; }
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
    void buildWidgets(files::FolderTreeSources folders);
    void startUp();
    void LoadSettingsAndLayout();
    void closingSequence();
    ProfileData profileData() const;
    // Writes "Viewer.pro", or says why it could not.
    void saveProfile();
    files::ColourTargets colourTargets();

    files::Session& session_;
    PaneState state_;
    std::string programFolder_;
    std::unique_ptr<ViewWindow> v_;
    std::unique_ptr<FolderPane> folderPane_;
    std::unique_ptr<FilePane> filePane_;
    std::unique_ptr<ArchiveLister> archives_;
    std::unique_ptr<FilterStrip> filterStrip_;
    std::unique_ptr<CopyCommands> copies_;
    std::unique_ptr<WindowArrangement> arrangement_;
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<WindowTalk> talk_;
    std::unique_ptr<MainEvents> events_;   // made last: the filter asks it first
    ProfileData profile_;
    bool profileLeftAlone_ = false; // a damaged profile that could not be moved aside
    bool closed_ = false;
    int examineZipped_ = 0;
    TempFolders temps_;
};

} // namespace viewer
