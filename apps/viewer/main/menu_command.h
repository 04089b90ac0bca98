// What a popup menu's item asked for. The item only stores it; the handler
// that opened the menu acts on it once the menu has closed. Two kinds are
// states of the pointer, not menu items: SkipClick (a drag, a key or a press
// that views nothing came first, so the click that follows does nothing) and
// NodeMenu (a right press opens the node's menu from the press itself).
#pragma once

#include <string>

namespace viewer {

enum class Command {
    None,
    View,            // show the file in the view window
    ViewIcons,       // show it as icons
    Run,             // run the file or its associated program
    CopyTo,          // copy one file to `folder`
    Zip,             // zip one file to the zip default
    Properties,      // the file's or folder's properties
    AddToBasket,     // add the file to a basket
    FolderSize,      // list the folder in the table
    ModifyTab,       // change a filter tab's types
    DefaultTab,      // give a filter tab its default types again
    ExpandZipped,    // list every archive in the file tree
    CollapseZipped,  // close them all
    SkipClick,
    NodeMenu,
    Sorting,         // a sort of the file tree is running
};

struct MenuCommand {
    Command kind = Command::None;
    std::string folder;  // CopyTo's destination folder

    bool operator==(const MenuCommand&) const = default;
    bool operator==(Command k) const { return kind == k; }
    bool empty() const { return kind == Command::None; }
    void clear() { *this = {}; }
    MenuCommand& operator=(Command k)
    {
        *this = MenuCommand{k, {}};
        return *this;
    }
};

} // namespace viewer
