// The main window's layout: the folder tree at the left, the file table over
// the tree view grid at the right, each split movable. The profile keeps the
// window's, the tree's and the table's places in twips; the layout applies
// them (a window off the screen comes back to it, none larger than the
// screen) and measures them back.
#pragma once

#include "apps/catalyx/engine/profile.h"

class QMainWindow;
class QSplitter;
class QWidget;

namespace catalyx {

class MainLayout {
public:
    // Makes the splits the window's central widget.
    MainLayout(QMainWindow& window, QWidget* tree, QWidget* table, QWidget* treeGrid);

    QSplitter* rightSplitter() const { return right_; }
    void apply(const Profile& p);
    // The window's, the tree's and the table's places as they stand.
    void measure(Profile& p) const;
    // A tree grid that just showed gets room under the table when it had little.
    void makeRoomForTreeGrid();

private:
    QMainWindow& window_;
    QWidget* tree_;
    QWidget* table_;
    QSplitter* main_ = nullptr;
    QSplitter* right_ = nullptr;
};

} // namespace catalyx
