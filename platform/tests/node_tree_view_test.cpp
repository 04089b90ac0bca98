// The node tree shown in a tree widget: keys in Qt::UserRole, sorted child
// order, expanded state and the current item.
#include "platform/node_tree.h"
#include "platform/node_tree_view.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using platform::NodeTree;

TEST(ModelViews, NodeTreeInATreeWidget)
{
    NodeTree t;
    t.add({}, "R", "/data");
    t.add("R", "b", "b.txt");
    t.add("R", "a", "a.txt");
    t.sortChildren(1);
    t.ensureVisible(t.add("a", "a1", "entry"));
    QTreeWidget w;
    platform::showNodeTree(t, &w);
    ASSERT_EQ(w.topLevelItemCount(), 1);
    QTreeWidgetItem* root = w.topLevelItem(0);
    EXPECT_EQ(root->data(0, Qt::UserRole).toString(), "R");
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), "a.txt") << "children in their sorted order";
    EXPECT_TRUE(root->child(0)->isExpanded());
    EXPECT_EQ(w.currentItem()->text(0), "entry");
    EXPECT_EQ(platform::nodeIndexOf(t, root->child(1)), t.find("b"));
    t.remove(t.find("b"));
    EXPECT_EQ(platform::nodeIndexOf(t, root->child(1)), 0) << "a key the tree no longer has";
    EXPECT_EQ(platform::nodeIndexOf(t, nullptr), 0);
}
