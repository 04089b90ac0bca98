// The main window's menu bar as the window's commands see it: the menus by
// name ("File", "Image", ...), every item by its object name, the picture
// menus built from the menu rows, the recent-file items at the end of File.
// An item can be held off by the window; while a command runs every item
// shows disabled, and each takes back its own state when it ends.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/engine/recent_files.h"

class QAction;
class QMenu;
class QMenuBar;

namespace kaleidra {

class CommandPacing;
struct ToolWindows;

// The window's own items a command holds off or lets on again, each with
// its one object name (menuItemName).
enum class MenuItem { LoadCropped, SaveFull, SaveCropped, Undo, UndoAll, Redo };
inline constexpr std::size_t kMenuItemCount = 6;
QString menuItemName(MenuItem item);

class ProgramMenus {
public:
    // The menus a picture must be loaded for, in the bar's order.
    static constexpr const char* kPictureMenus[] = {"Image",     "Colors",   "Filters",     "SpecialFilters", "Effects",
                                                    "Intensity", "Blending", "Deformation", "Edges"};

    // `pacing` tells whether a command runs.
    ProgramMenus(QMenuBar* bar, const CommandPacing& pacing);

    // A menu of the bar, found later by `name`.
    QMenu* addMenu(const QString& name, const QString& caption);
    // An item that calls `run` when chosen.
    QAction* addItem(QMenu* menu, const QString& name, const QString& text, std::function<void()> run);
    // The same for one of the items a command holds off, named by its id.
    QAction* addItem(QMenu* menu, MenuItem item, const QString& text, std::function<void()> run);
    // The row in its menu (nothing for a menu this window lacks), shown when
    // `offered`. Choosing the item calls `run`; opening a submenu row's
    // submenu calls `open`.
    void addRow(const MenuRow& row, bool offered, const std::function<void(const MenuRow&)>& run,
                const std::function<void(const MenuRow&)>& open);
    // The separator and the hidden items files0.. at the end of `file`;
    // choosing item i calls open(i).
    void addRecentItems(QMenu* file, const std::function<void(std::size_t)>& open);

    QMenu* menu(const QString& name) const;
    QAction* action(const QString& name) const;
    // An item of the ids; std::logic_error when it was never added.
    QAction* action(MenuItem item) const;

    void enablePictureMenus(bool enabled); // with Load Cropped and the Save items
    // Holds the item off (false) or lets it on; std::logic_error when it
    // was never added.
    void setItemEnabled(MenuItem item, bool enabled);
    // Every item disabled while a command runs, its own state after.
    void showItemsFor(bool commandRunning);
    // Items files0.. show the entries; hidden items stay hidden.
    void showRecent(const std::vector<std::string>& entries, bool separatorShown);

private:
    QMenuBar* bar_;
    const CommandPacing& pacing_;
    std::map<QString, QMenu*> menus_;
    std::map<QString, QAction*> actions_;
    std::set<QAction*> heldOff_;
    std::array<QAction*, kMenuItemCount> items_{};
    std::map<QString, QMenu*> submenus_; // "menu/submenu caption"
    std::array<QAction*, RecentFiles::kMaxEntries> recentItems_{};
    QAction* recentSeparator_ = nullptr; // filesdash
};

// Whether the window offers a row: a row whose tool window is not installed
// is hidden.
bool rowOffered(const MenuRow& row, const ToolWindows& tools);

} // namespace kaleidra
