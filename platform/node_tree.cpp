#include "platform/node_tree.h"

#include "platform/text.h"

#include <algorithm>
#include <functional>

namespace platform {

int NodeTree::add(const std::string& parentKey, const std::string& key, const std::string& text,
                  const std::string& image, const std::string& selectedImage)
{
    if (key.empty() || byKey_.count(key))
        return 0;
    Node* parent = nullptr;
    if (!parentKey.empty()) {
        auto it = byKey_.find(parentKey);
        if (it == byKey_.end())
            return 0;
        parent = it->second;
    }
    auto n = std::make_unique<Node>();
    n->key = key;
    n->text = text;
    n->image = image;
    n->selectedImage = selectedImage;
    n->parent = parent;
    n->index = count() + 1;
    Node* raw = n.get();
    order_.push_back(std::move(n));
    byKey_[key] = raw;
    (parent ? parent->children : roots_).push_back(raw);
    return raw->index;
}

void NodeTree::clear()
{
    order_.clear();
    roots_.clear();
    byKey_.clear();
    lastVisible_ = 0;
}

void NodeTree::remove(int index)
{
    if (index < 1 || index > count())
        return;
    Node* victim = order_[static_cast<std::size_t>(index - 1)].get();
    auto& siblings = victim->parent ? victim->parent->children : roots_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), victim));
    std::vector<Node*> gone;
    std::function<void(Node*)> collect = [&](Node* n) {
        gone.push_back(n);
        for (Node* c : n->children)
            collect(c);
    };
    collect(victim);
    for (Node* n : gone)
        byKey_.erase(n->key);
    std::erase_if(order_, [&](const std::unique_ptr<Node>& p) {
        return std::find(gone.begin(), gone.end(), p.get()) != gone.end();
    });
    renumber();
    if (lastVisible_ > count())
        lastVisible_ = 0;
}

void NodeTree::renumber()
{
    int i = 0;
    for (auto& n : order_)
        n->index = ++i;
}

int NodeTree::find(const std::string& key) const
{
    auto it = byKey_.find(key);
    return it == byKey_.end() ? 0 : it->second->index;
}

int NodeTree::parentIndex(int index) const
{
    const Node* p = node(index).parent;
    return p ? p->index : 0;
}

std::vector<int> NodeTree::childIndexes(int index) const
{
    std::vector<int> out;
    for (const Node* c : node(index).children)
        out.push_back(c->index);
    return out;
}

void NodeTree::ensureVisible(int index)
{
    if (index < 1 || index > count())
        return;
    for (Node* p = node(index).parent; p; p = p->parent)
        p->expanded = true;
    lastVisible_ = index;
}

void NodeTree::sortChildren(int index)
{
    auto& c = node(index).children;
    std::stable_sort(c.begin(), c.end(), [](const Node* a, const Node* b) {
        return platform::compareNoCase(a->text, b->text) < 0;
    });
}

} // namespace platform
