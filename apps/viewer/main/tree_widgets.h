// The main window's two tree widgets: making one, showing a node tree in
// it, and a drag that starts from it.
#pragma once

#include "apps/viewer/view/art.h"
#include "apps/viewer/view/drag_source.h"
#include "platform/node_tree.h"

#include <string>
#include <vector>

class QImage;
class QTreeWidget;
class QWidget;

namespace viewer::parts {

// The column fits its widest row, measured once when the tree is full.
void showTree(const platform::NodeTree& model, QTreeWidget* widget, const std::vector<art::Picture>& pictures);

// A tree widget of one column as both trees are: `window` filters its events.
QTreeWidget* makeTreeWidget(QWidget* window, const char* name);
// Drags from `source` (the drop reads its name) with `icon` as its picture.
void startDrag(QWidget* from, DragSource source, const QImage& icon);

} // namespace viewer::parts
