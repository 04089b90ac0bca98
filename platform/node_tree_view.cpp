#include "platform/node_tree_view.h"

#include "platform/node_tree.h"
#include "platform/qt_text.h"

#include <QTreeWidget>
#include <vector>

namespace platform {

void showNodeTree(const NodeTree& tree, QTreeWidget* widget,
                  const std::function<void(QTreeWidgetItem& item, int node)>& decorate)
{
    widget->clear();
    std::vector<QTreeWidgetItem*> items(static_cast<std::size_t>(tree.count()) + 1, nullptr);
    for (int i = 1; i <= tree.count(); ++i) {
        const auto& n = tree.node(i);
        auto* item = new QTreeWidgetItem;
        item->setText(0, qs(n.text));
        item->setData(0, Qt::UserRole, qs(n.key));
        if (decorate)
            decorate(*item, i);
        items[static_cast<std::size_t>(i)] = item;
    }
    // Children in their shown (possibly sorted) order, while no widget
    // holds the items yet.
    QList<QTreeWidgetItem*> tops;
    for (int i = 1; i <= tree.count(); ++i) {
        if (!tree.parentIndex(i))
            tops.append(items[static_cast<std::size_t>(i)]);
        const auto kids = tree.childIndexes(i);
        QList<QTreeWidgetItem*> children;
        children.reserve(static_cast<qsizetype>(kids.size()));
        for (int k : kids)
            children.append(items[static_cast<std::size_t>(k)]);
        items[static_cast<std::size_t>(i)]->addChildren(children);
    }
    widget->addTopLevelItems(tops);
    for (int i = 1; i <= tree.count(); ++i)
        if (tree.node(i).expanded)
            items[static_cast<std::size_t>(i)]->setExpanded(true);
    if (tree.lastMadeVisible() > 0)
        widget->setCurrentItem(items[static_cast<std::size_t>(tree.lastMadeVisible())]);
}

int nodeIndexOf(const NodeTree& tree, const QTreeWidgetItem* item)
{
    return item ? tree.find(ss(item->data(0, Qt::UserRole).toString())) : 0;
}

} // namespace platform
