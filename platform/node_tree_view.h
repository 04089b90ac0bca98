// The node tree's view: a NodeTree shown in a QTreeWidget. Each item's
// Qt::UserRole holds its node's key, so code working on the widget finds
// nodes by key (the root "R", say) and maps items back to node indexes.
#pragma once

class QTreeWidget;
class QTreeWidgetItem;

namespace platform {

class NodeTree;

// Rebuilds the widget from the tree: texts, keys, children in their shown
// (sorted) order, expanded state, and the node last made visible as the
// current item.
void showNodeTree(const NodeTree& tree, QTreeWidget* widget);
// The node index of an item shown by showNodeTree (0 for none or a key the
// tree no longer has).
int nodeIndexOf(const NodeTree& tree, const QTreeWidgetItem* item);

} // namespace platform
