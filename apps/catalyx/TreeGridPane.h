// The tree view grid under the file table: the groups that a Make ... Tree
// command built from the table, one row each, with their files below them.
// A click on a group folds or unfolds it; hovering a file row shows its path
// and size through the host. Hidden until a tree is built.
#pragma once

#include "apps/catalyx/engine/tree_views.h"

#include <QObject>

#include <functional>

class QTableWidget;
class QWidget;

namespace catalyx {

class TreeGridPane : public QObject {
    Q_OBJECT
public:
    struct Host {
        std::function<void(const QString&)> showMiddle;
        std::function<void(const QString&)> showRight;
    };
    TreeGridPane(QWidget* parent, Host host);

    QTableWidget* view() const { return view_; }
    TreeGrid& grid() { return grid_; }
    const TreeGrid& grid() const { return grid_; }
    // Shows the grid's rows (the folded ones hidden).
    void fill();

private:
    void clicked(int row);
    void entered(int row);

    Host host_;
    TreeGrid grid_;
    QTableWidget* view_ = nullptr;
};

} // namespace catalyx
