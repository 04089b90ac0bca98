// The window colours on the trees, grids and boxes of both viewer windows,
// and the filter tab strip's captions, colours and orientation.
#pragma once

#include "files/ViewerState.h"
#include "platform/colour.h"

#include <vector>

class QTreeWidget;
class QWidget;

namespace controls {
class QavTabs;
}

namespace files {

using controls::QavTabs;

// A colour as a plain RGB value, system colours resolved; plain values pass.
platform::Colour TranslateOleColor(platform::Colour c);
void SetTreeBackColor(QTreeWidget* tree, platform::Colour c);
void SetTreeTextColor(QTreeWidget* tree, platform::Colour c);

// What the six colours go to. Null members are skipped.
struct ColourTargets {
    QWidget* mainWindow = nullptr;           // its back and text colours are the defaults
    QTreeWidget* folderTree = nullptr;
    std::vector<QWidget*> folderTreeBack;    // the folder history box
    QTreeWidget* fileTree = nullptr;
    QTreeWidget* viewTree = nullptr;         // the view window's tree
    std::vector<QWidget*> viewBack;          // text box, grids, the view window, pages
    std::vector<QWidget*> viewFore;          // grids, the file history box
    QavTabs* filterTabs = nullptr;
    QWidget* fileTypeLabel = nullptr;
};

// The six colours of state's options go to the targets. -1 first resets
// them to the main window's own, switches coloured tabs off and refreshes
// the tabs.
void ApplyColors(ViewerState& state, ColourTargets& t, int mode);
// Captions and colours of the strip's tabs from state's filter tab table.
void RefreshFilterTabs(ViewerState& state, QavTabs& strip, QWidget* fileTypeLabel, platform::Colour mainBack);
// 1 vertical, 0 horizontal; other values do nothing. Keeps the selected tab.
void SetFilterTabOrientation(QavTabs& strip, int vertical);

} // namespace files
