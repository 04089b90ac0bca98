#include "files/qt/model_views.h"

#include "files/basket/flex_grid.h"
#include "files/tree/node_tree.h"
#include "platform/grid.h"

#include <QTreeWidget>

namespace files {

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

void showFlexGrid(const FlexGrid& grid, platform::Grid& view)
{
    platform::GridModel& m = view.model();
    m = platform::GridModel(std::max(grid.rows(), grid.fixedRows() + 1), grid.cols(), grid.fixedRows(),
                            grid.fixedCols());
    m.setRows(grid.rows());
    for (int c = 0; c < grid.cols(); ++c)
        m.setColWidth(c, grid.colWidth(c));
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            m.setText(r, c, QString::fromStdString(grid.text(r, c)));
    view.sync();
}

} // namespace files
