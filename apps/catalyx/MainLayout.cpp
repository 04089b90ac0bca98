/*
 * Arranges three given widgets in two nested splitters and translates between their pixel sizes
 * and the twips of a Profile. The constructor builds the splitters that the other methods resize.
 * apply() sends the stored places to the window and the splitters, and measure() writes the
 * current ones back, so the two must convert the same fields in the same unit.
 */
#include "apps/catalyx/MainLayout.h"

#include "platform/units.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>

#include <algorithm>

namespace catalyx {

using platform::kTwipsPerPixel;

MainLayout::MainLayout(QMainWindow& window, QWidget* tree, QWidget* table, QWidget* treeGrid)
    : window_(window), tree_(tree), table_(table)
{
    right_ = new QSplitter(Qt::Vertical, &window);
    right_->addWidget(table);
    right_->addWidget(treeGrid);
    right_->setCollapsible(0, false); // the table stays visible
    right_->setHandleWidth(40 / kTwipsPerPixel + 2);
    main_ = new QSplitter(Qt::Horizontal, &window);
    main_->addWidget(tree);
    main_->addWidget(right_);
    main_->setCollapsible(0, false);
    main_->setCollapsible(1, false);
    main_->setStretchFactor(1, 1);
    window.setCentralWidget(main_);
}

void MainLayout::apply(const Profile& p)
{
    const Placement& w = p.window;
    if (w.width > 0 && w.height > 0) {
        QRect r(static_cast<int>(w.left / kTwipsPerPixel), static_cast<int>(w.top / kTwipsPerPixel),
                static_cast<int>(w.width / kTwipsPerPixel), static_cast<int>(w.height / kTwipsPerPixel));
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect avail = s->availableGeometry();
            // The size is capped first, so the test for being off the screen uses the final
            // rectangle.
            r.setSize(r.size().boundedTo(avail.size()));
            if (!avail.intersects(r))
                r.moveTopLeft(avail.topLeft());
        }
        window_.resize(r.size());
        window_.move(r.topLeft());
    }
    const int treeWidth = std::max(80, static_cast<int>(p.tree.width / kTwipsPerPixel));
    // Relies on the width after the resize above, with floors of 80 for the tree and 200 for the
    // rest.
    main_->setSizes({treeWidth, std::max(200, window_.width() - treeWidth)});
    const int tableHeight = std::max(60, static_cast<int>(p.table.height / kTwipsPerPixel));
    // The tree spans the full height, so its height less the table's is the grid's: 600 and 400
    // pixels leave 200.
    right_->setSizes({tableHeight, std::max(0, static_cast<int>(p.tree.height / kTwipsPerPixel) - tableHeight)});
}

void MainLayout::measure(Profile& p) const
{
    const QRect g = window_.geometry();
    // Placement takes height before width.
    p.window = {static_cast<double>(g.x() * kTwipsPerPixel), static_cast<double>(g.y() * kTwipsPerPixel),
                static_cast<double>(g.height() * kTwipsPerPixel), static_cast<double>(g.width() * kTwipsPerPixel)};
    p.tree = {p.tree.left, p.tree.top, static_cast<double>(tree_->height() * kTwipsPerPixel),
              static_cast<double>(tree_->width() * kTwipsPerPixel)};
    p.table = {p.table.left, p.table.top, static_cast<double>(table_->height() * kTwipsPerPixel),
               static_cast<double>(table_->width() * kTwipsPerPixel)};
}

void MainLayout::makeRoomForTreeGrid()
{
    const QList<int> sizes = right_->sizes();
    if (sizes.size() == 2 && sizes[1] < 80) {
        // Splits 3 to 2, and the subtraction keeps the rounding remainder: 501 pixels become 300
        // and 201.
        const int all = sizes[0] + sizes[1];
        right_->setSizes({all * 3 / 5, all - all * 3 / 5});
    }
}

} // namespace catalyx
