// What the file-tree and basket routines need of the viewer's main window.
// The main window implements it; tests use a fake. The file tree itself is a
// platform::NodeTree the window shows.
#pragma once

#include "platform/node_tree.h"

#include <string>

namespace files {

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    virtual platform::NodeTree& fileTree() = 0;
    // The caption of the selected filter tab (the count label's tag), "" when none.
    virtual std::string fileTypeTag() const = 0;
    virtual void setFileTypeCaption(const std::string& text) = 0;
    // The hidden path labels of the listed folder.
    virtual void setPathLabels(const std::string& text) = 0;
    // CurrentFolderPath: the listed folder with its trailing "/", or "".
    virtual std::string currentFolder() const = 0;
    // The filter button: its tool tip and whether it shows the filter-set picture.
    virtual void showFilterButton(const std::string& toolTip, bool anyFilter) = 0;
    virtual void freezeFileTree(bool on) = 0;
    virtual void showNotSorted() = 0;
};

} // namespace files
