// The node tree shown in a tree widget: keys in Qt::UserRole, sorted child
// order, expanded state and the current item.
#include "platform/node_tree.h"
#include "platform/node_tree_view.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using platform::NodeTree;

// Follows one tree into the widget and back: showNodeTree builds the items, and nodeIndexOf finds
// the node again through the key an item carries.
TEST(ModelViews, NodeTreeInATreeWidget)
{
    NodeTree t;
    t.add({}, "R", "/data");
    t.add("R", "b", "b.txt");
    t.add("R", "a", "a.txt");
    t.sortChildren(1);
    // Expands the entry's ancestors and also makes it the item the widget shows as current.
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
    // The widget was not filled again, so the item for b still exists, but its key finds nothing
    // and the result is 0.
    EXPECT_EQ(platform::nodeIndexOf(t, root->child(1)), 0) << "a key the tree no longer has";
    EXPECT_EQ(platform::nodeIndexOf(t, nullptr), 0);
}

TEST(ModelViews, NodeTreeItemsAreDecoratedBeforeTheWidgetHoldsThem)
{
    NodeTree t;
    t.add({}, "R", "/data");
    for (int i = 0; i < 50; ++i)
        t.add("R", "k" + std::to_string(i), "file" + std::to_string(i));
    t.node(1).expanded = true;
    QTreeWidget w;
    std::vector<int> seen;
    // The callback gets each item with its node's number while the item stands alone. Once a
    // widget holds an item, each change to it is announced to the view, which adds up in a large
    // tree.
    platform::showNodeTree(t, &w, [&](QTreeWidgetItem& item, int node) {
        EXPECT_EQ(item.treeWidget(), nullptr) << "decorated after the widget took it";
        EXPECT_EQ(item.text(0).toStdString(), t.node(node).text);
        item.setToolTip(0, QString::number(node));
        seen.push_back(node);
    });
    EXPECT_EQ(seen.size(), 51u);
    ASSERT_EQ(w.topLevelItemCount(), 1);
    QTreeWidgetItem* root = w.topLevelItem(0);
    // Qt ignores setExpanded on an item outside a tree widget, so expansion has to be applied
    // after the widget has taken the items.
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 50);
    // Unsorted children keep their order of addition: R is 1 and k0 is 2, so child 7 is k7 with
    // number 9.
    EXPECT_EQ(root->child(7)->toolTip(0).toInt(), t.find("k7"));
    EXPECT_EQ(root->child(7)->treeWidget(), &w);
}

// A node keyed by a file name whose bytes are not UTF-8 (one per high byte,
// so each shows as the same mark) is still found from its item.
TEST(ModelViews, NodeTreeItemsFindNodesKeyedByAnyBytes)
{
    NodeTree t;
    t.add({}, "R", "/data");
    // The counter is an int because an unsigned char would wrap after 0xFF and the loop would not
    // end.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string name = "f" + std::string(1, static_cast<char>(b)) + ".txt";
        t.add("R", "/data/" + name, name);
    }
    QTreeWidget w;
    platform::showNodeTree(t, &w);
    QTreeWidgetItem* root = w.topLevelItem(0);
    ASSERT_EQ(root->childCount(), 128);
    for (int i = 0; i < root->childCount(); ++i) {
        // All 128 items show the same text, so the way back must rest on the key's exact bytes and
        // not on anything converted for display.
        const int node = platform::nodeIndexOf(t, root->child(i));
        ASSERT_GT(node, 0) << i;
        EXPECT_EQ(t.node(node).key, "/data/" + t.node(node).text);
        EXPECT_EQ(root->child(i)->text(0).size(), 6) << "one mark for the byte that is not UTF-8";
    }
}
