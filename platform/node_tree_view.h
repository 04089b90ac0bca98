// The node tree's view: a NodeTree shown in a QTreeWidget. Each item's
// Qt::UserRole holds its node's key, so code working on the widget finds
// nodes by key (the root "R", say) and maps items back to node indexes.
// Keys and texts cross through platform::qs, so a key holding a file name
// whose bytes are not UTF-8 finds its node again.
#pragma once

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace platform {

class NodeTree;

// Rebuilds the widget from the tree: texts, keys, children in their shown
// (sorted) order, expanded state, and the node last made visible as the
// current item. `decorate` (icons, say) sees each item before the widget
// holds it: the items are built apart and handed over at once, so the time
// grows with the nodes, never with their square.
void showNodeTree(const NodeTree& tree, QTreeWidget* widget,
                  const std::function<void(QTreeWidgetItem& item, int node)>& decorate = {});
// The node index of an item shown by showNodeTree (0 for none or a key the
// tree no longer has).
int nodeIndexOf(const NodeTree& tree, const QTreeWidgetItem* item);

} // namespace platform
