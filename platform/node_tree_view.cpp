#include "platform/node_tree_view.h"

#include "platform/node_tree.h"

#include <QTreeWidget>
#include <vector>

namespace platform {

void showNodeTree(const NodeTree& tree, QTreeWidget* widget)
{
    widget->clear();
    std::vector<QTreeWidgetItem*> items(static_cast<std::size_t>(tree.count()) + 1, nullptr);
    for (int i = 1; i <= tree.count(); ++i) {
        const auto& n = tree.node(i);
        const int parent = tree.parentIndex(i);
        auto* item = parent ? new QTreeWidgetItem(items[static_cast<std::size_t>(parent)])
                            : new QTreeWidgetItem(widget);
        item->setText(0, QString::fromStdString(n.text));
        item->setData(0, Qt::UserRole, QString::fromStdString(n.key));
        items[static_cast<std::size_t>(i)] = item;
    }
    // Children in their shown (possibly sorted) order.
    for (int i = 1; i <= tree.count(); ++i) {
        QTreeWidgetItem* item = items[static_cast<std::size_t>(i)];
        const auto kids = tree.childIndexes(i);
        if (kids.empty())
            continue;
        const auto taken = item->takeChildren();
        (void)taken;
        for (int k : kids)
            item->addChild(items[static_cast<std::size_t>(k)]);
    }
    for (int i = 1; i <= tree.count(); ++i)
        items[static_cast<std::size_t>(i)]->setExpanded(tree.node(i).expanded);
    if (tree.lastMadeVisible() > 0)
        widget->setCurrentItem(items[static_cast<std::size_t>(tree.lastMadeVisible())]);
}

int nodeIndexOf(const NodeTree& tree, const QTreeWidgetItem* item)
{
    return item ? tree.find(item->data(0, Qt::UserRole).toString().toStdString()) : 0;
}

} // namespace platform
