// What the main window's parts share: the node and the folder the pointer
// picked last, the command a popup menu stored, the listed folder as its two
// hidden path labels held it, and the files a command collected. The window
// owns the one object and hands it to each part; nothing else keeps a copy.
#pragma once

#include "apps/viewer/main/menu_command.h"

#include <string>
#include <vector>

namespace viewer {

struct PaneState {
    MenuCommand pendingCommand;             // PendingCommand
    int pressedFileNode = 0;                // ClickedFileNode: file-tree node index, 0 none
    std::string openingFolderKey;           // ClickedFolderKey: the folder node pressed last, "" none
    std::string pathCaption;                // lblPath: a drive's caption when one was opened
    std::string listedFolder;               // lblpathx: the folder the file tree lists
    std::vector<std::string> collectedFiles; // List1
    bool layoutReady = false;               // LayoutReady: the start-up has placed the window
    std::string clipboardText;              // what this program put on the clipboard last
};

} // namespace viewer
