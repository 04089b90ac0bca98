// What the view window needs of the viewer's main window beyond the file
// services' MainWindowPort: the nodes a drag started from, the hidden path
// label, the tree grouping, the picture list of the thumbnail pages and the
// commands the view window presses. The main window implements it; window
// tests use a fake.
#pragma once

#include "files/tree/main_window_port.h"

#include <string>
#include <vector>

namespace viewer {

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;
    virtual files::MainWindowPort& port() = 0;
    // PressedFileNode: the file-tree node a drag started from, 0 for none.
    virtual int pressedFileNode() const = 0;
    virtual void clearPressedFileNode() = 0;
    // OpeningFolderNode's key ("" for none): a folder path, "desk", "root",
    // "SpecialFolders...".
    virtual std::string openingFolderKey() const = 0;
    virtual void clearOpeningFolderNode() = 0;
    virtual std::string pathLabelx() const = 0;   // lblpathx
    virtual int fileTreeGrouping() const = 0;
    // List1: full picture paths for the thumbnail pages.
    virtual std::vector<std::string>& pictureList() = 0;
    virtual void endFileTreeDrag() = 0;
    virtual void triggerFileSizes() = 0;          // the "Show Size Table" command
    virtual void showOptions() = 0;               // the options window, modal
    // Activates the main window and gives its file tree the keyboard focus.
    virtual void focusFileTree() = 0;
};

} // namespace viewer
