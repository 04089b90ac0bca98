// A tree of keyed nodes as the folder and file trees hold them, usable
// without a window. Every node has a unique key (adding a second node with a
// key already in the tree fails and changes nothing, which the placeholder
// scheme of the folder tree relies on), a text, an image key or number, a
// selected image, a tag, a kind, a marked flag and an expanded flag. Nodes are
// numbered from 1 in the order they were added (Index); removing a node
// removes its subtree and renumbers the nodes after it. Keys compare exactly
// (letter case counts).
// platform/node_tree_view.h shows a tree in a QTreeWidget.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class NodeTree {
public:
    // What the program made a node, in its own terms: each program names its
    // kinds as constants of this type, so none is told by the node's text.
    // A node is added plain (Kind{}); the kind stays with the node when
    // others are removed or renumbered.
    enum class Kind : unsigned char {};

    struct Node {
        std::string key;
        std::string text;
        std::string image;          // an image key, or an image number as text
        std::string selectedImage;
        std::string tag;
        Kind kind{};
        bool marked = false;        // the program's mark; the view draws none (the image shows it)
        bool expanded = false;
        int index = 0;              // 1-based, in order of addition
        Node* parent = nullptr;
        std::vector<Node*> children;
    };

    // Adds a node under the node keyed `parentKey` (empty: a top-level node).
    // Returns its index, or 0 when the key is empty or taken or the parent is
    // unknown.
    int add(const std::string& parentKey, const std::string& key, const std::string& text,
            const std::string& image = {}, const std::string& selectedImage = {});
    void clear();
    // Removes the node and everything below it; later nodes move up.
    void remove(int index);

    int count() const { return static_cast<int>(order_.size()); }
    // 0 when no node has the key.
    int find(const std::string& key) const;
    bool has(const std::string& key) const { return find(key) != 0; }
    Node& node(int index) { return *order_.at(static_cast<std::size_t>(index - 1)); }
    const Node& node(int index) const { return *order_.at(static_cast<std::size_t>(index - 1)); }
    // Index of the node's parent, 0 for a top-level node.
    int parentIndex(int index) const;
    int childCount(int index) const { return static_cast<int>(node(index).children.size()); }
    // Children in their shown order, as indexes.
    std::vector<int> childIndexes(int index) const;

    // Opens every ancestor of the node, so it can be seen; remembered as the
    // last node made visible.
    void ensureVisible(int index);
    int lastMadeVisible() const { return lastVisible_; }
    // Orders the node's children by text, letter case ignored (the order shown).
    void sortChildren(int index);

    // The tree's own Tag and drawing style, kept for the program.
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int style() const { return style_; }
    void setStyle(int style) { style_ = style; }

private:
    void renumber();

    std::vector<std::unique_ptr<Node>> order_;
    std::vector<Node*> roots_;
    std::unordered_map<std::string, Node*> byKey_;
    int lastVisible_ = 0;
    std::string tag_;
    int style_ = 7;
};

} // namespace platform
