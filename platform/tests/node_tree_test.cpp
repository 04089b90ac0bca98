// The keyed node tree: unique keys, numbering from 1 in order of addition,
// removal of whole subtrees with renumbering, its sorted child order, and the
// tree's own tag and style, and the kinds nodes carry.
#include "platform/node_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::NodeTree;

namespace {

// Looks the parent up by key and lists its children in the tree's own child order, which sorting
// changes.
std::vector<std::string> childKeys(const NodeTree& t, const std::string& key)
{
    std::vector<std::string> out;
    for (int c : t.childIndexes(t.find(key)))
        out.push_back(t.node(c).key);
    return out;
}

} // namespace

TEST(NodeTree, DuplicateKeysFailAndRemovalRenumbers)
{
    NodeTree t;
    // An empty parent key makes a top node. add returns the new node's number, counted from 1,
    // which leaves 0 free to mean failure.
    EXPECT_EQ(t.add({}, "R", "root"), 1);
    EXPECT_EQ(t.add("R", "a", "A"), 2);
    EXPECT_EQ(t.add("R", "a", "again"), 0) << "a taken key fails";
    EXPECT_EQ(t.node(2).text, "A") << "and changes nothing";
    EXPECT_EQ(t.add("nowhere", "b", "B"), 0);
    EXPECT_EQ(t.add("R", "", "no key"), 0);
    EXPECT_EQ(t.add("a", "a1", "A1"), 3);
    EXPECT_EQ(t.add("R", "b", "B"), 4);
    EXPECT_EQ(t.add("R", "A", "other case"), 5) << "keys keep their case";

    t.remove(2); // a and a1 go
    EXPECT_EQ(t.count(), 3);
    // Before the removal the numbers were R 1, a 2, a1 3, b 4 and A 5; the later nodes close the
    // gap, so b becomes 2 and A becomes 3.
    EXPECT_EQ(t.find("b"), 2);
    EXPECT_EQ(t.find("A"), 3);
    EXPECT_EQ(t.find("a1"), 0);
    EXPECT_EQ(t.parentIndex(2), 1);
    EXPECT_EQ(t.add("R", "a", "back"), 4) << "a removed key is free again";

    // b1 lies under b, which lies under R, so making it visible has to expand both.
    t.ensureVisible(t.add("b", "b1", "B1"));
    EXPECT_TRUE(t.node(t.find("b")).expanded);
    EXPECT_TRUE(t.node(1).expanded);
}

TEST(NodeTree, SortChildrenIgnoresCase)
{
    NodeTree t;
    t.add({}, "R", "r");
    for (const char* k : {"b", "C", "a"})
        t.add("R", k, k);
    t.sortChildren(1);
    // By character code the capital "C" would come first.
    EXPECT_EQ(childKeys(t, "R"), (std::vector<std::string>{"a", "b", "C"}));
}

TEST(NodeTree, OwnTagAndStyleOutliveClearing)
{
    NodeTree t;
    EXPECT_EQ(t.style(), 7) << "a fresh tree draws in style 7";
    EXPECT_EQ(t.tag(), "");
    t.add({}, "R", "r");
    t.setStyle(3);
    t.setTag("/a/");
    t.clear();
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.style(), 3) << "clearing the nodes leaves the tree's own settings";
    EXPECT_EQ(t.tag(), "/a/");
}

TEST(NodeTree, KindStaysWithItsNode)
{
    constexpr NodeTree::Kind kSpecial{1};
    NodeTree t;
    t.add({}, "R", "r");
    t.add("R", "a", "a");
    // The kind is set through the node itself, after add has made it with the default kind.
    t.node(t.add("R", "b", "b")).kind = kSpecial;
    EXPECT_EQ(t.node(2).kind, NodeTree::Kind{}) << "a node is added plain";
    // Removing a moves b from number 3 to 2. A kind remembered by number would now belong to the
    // wrong node.
    t.remove(2);
    EXPECT_EQ(t.node(t.find("b")).kind, kSpecial) << "renumbering moves the kind with its node";
    EXPECT_EQ(t.node(1).kind, NodeTree::Kind{});
    t.clear();
    // The key "b" and the number 1 were both in use before clear(), and neither may bring an old
    // kind back.
    t.add({}, "b", "b");
    EXPECT_EQ(t.node(1).kind, NodeTree::Kind{}) << "a new node of an old key starts plain";
}
