// Small pieces the main window's parts share: the message title, a folder
// with its trailing "/", ASCII upper case for extension lists, a count as
// the status texts write it, making and drawing the node trees, and drags.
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

inline const char* const kTitle = "Lookwise";

// Extensions compare in ASCII upper case; other bytes stay as they are.
std::string upper(std::string s);
// The column fits its widest row, measured once when the tree is full.
void showTree(const platform::NodeTree& model, QTreeWidget* widget, const std::vector<art::Picture>& pictures);

// A tree widget of one column as both trees are: `window` filters its events.
QTreeWidget* makeTreeWidget(QWidget* window, const char* name);
// Drags from `source` (the drop reads its name) with `icon` as its picture.
void startDrag(QWidget* from, DragSource source, const QImage& icon);

} // namespace viewer::parts
