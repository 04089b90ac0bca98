// The main window's menus: the menu bar (File, Window) and the popup menus
// the parts open (a file node's, the file tree's, a folder's, a filter
// tab's and the All tab's, the sort, tree type and filter buttons'). Each
// item has the object name action() finds it by. A popup item either acts
// at once through the part it belongs to or only stores its command in the
// shared PaneState, for the handler that opened the menu to act on once the
// menu has closed.
#pragma once

#include "apps/viewer/main/menu_command.h"

#include <QString>
#include <array>
#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;

namespace viewer {

class MainWindow;
struct PaneState;

// The items whose caption, state or visibility the parts change as they run.
enum class MenuItem {
    HorizontalTile,      // Window: the tiling's caption follows the option
    Exit,
    ShowSelected,        // the filter button's "Show selected files only"
    ModifyTab,           // a filter tab's "Modify [...] types"
    DefaultTab,          // its "Set default [...] types"
    CopyOneDefault,      // a node's "Copy one file to:" default folder
    ZipOneDefault,       // its "Zip one file to:" default file
    RemoveBasketEntry,
    CopyList,            // the tree's "Copy List"
    AddNodeToBasket,
    AddSelectedToBasket,
    SortByName,
    SortByExtension,
    SortBySize,
    SortGrouped,         // a grouped tree's one sort
    NameTree,
    ExtensionTree,
};
inline constexpr int kMenuItems = static_cast<int>(MenuItem::ExtensionTree) + 1;

class MainMenus {
public:
    // The menu bar is made on `window` at once; the menus by build(), once
    // the parts they act on exist.
    MainMenus(MainWindow& window, PaneState& state);
    void build();

    QAction* item(MenuItem which) const { return items_[static_cast<std::size_t>(which)]; }
    // Any item by its object name, or nullptr.
    QAction* action(const QString& name) const;
    QMenuBar* bar() const { return bar_; }
    QMenu* nodeMenu() const { return node_; }          // File1viewx: a file node's commands
    QMenu* fileTreeMenu() const { return fileTree_; }  // FileViewtypex: the tree's commands
    QMenu* folderMenu() const { return folder_; }      // tvwviewx
    QMenu* tabMenu() const { return tab_; }            // Filterviewx: a filter tab's commands
    QMenu* allTabMenu() const { return allTab_; }      // Allviewx: the All tab's commands
    QMenu* filterMenu() const { return filter_; }      // Filterxb
    QMenu* windowMenu() const { return window_; }      // Tilex
    QMenu* sortMenu() const { return sort_; }          // Sortbyx
    QMenu* treeTypeMenu() const { return treeType_; }  // the tree type button's menu

private:
    void buildFileMenu();
    void buildWindowMenu();
    void buildNodeMenu();
    void buildFileTreeMenu();
    void buildFolderMenu();
    void buildTabMenus();
    void buildSortMenus();
    void buildFilterMenu();
    QAction* addCommand(QMenu* menu, const char* name, const char* caption, std::function<void()> act);
    QAction* hold(MenuItem which, QAction* action);
    // An action that only stores `kind` as the pending command.
    std::function<void()> storeCommand(Command kind);

    MainWindow& w_;
    PaneState& state_;
    QMenuBar* bar_;
    std::map<QString, QAction*> actions_;
    std::array<QAction*, kMenuItems> items_{};
    QMenu* node_ = nullptr;
    QMenu* fileTree_ = nullptr;
    QMenu* folder_ = nullptr;
    QMenu* tab_ = nullptr;
    QMenu* allTab_ = nullptr;
    QMenu* filter_ = nullptr;
    QMenu* window_ = nullptr;
    QMenu* sort_ = nullptr;
    QMenu* treeType_ = nullptr;
};

} // namespace viewer
