// Showing the engine's node trees and text grids in widgets: a NodeTree in a
// QTreeWidget (each item's Qt::UserRole holds its key, so the tree copy
// finds the root "R"), a FlexGrid in a platform::Grid.
#pragma once

class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class Grid;
}

namespace files {

class FlexGrid;
class NodeTree;

// Rebuilds the widget from the tree: texts, keys, expanded state, and the
// node last made visible as the current item.
void showNodeTree(const NodeTree& tree, QTreeWidget* widget);
// The node index of an item shown by showNodeTree (0 for none).
int nodeIndexOf(const NodeTree& tree, const QTreeWidgetItem* item);
// Copies texts, sizes, fixed rows and columns and widths, then syncs.
void showFlexGrid(const FlexGrid& grid, platform::Grid& view);

} // namespace files
