// The main table's columns as its header works them: a sort by a column
// (Shift on a SIZE column sums it instead), a swap of two columns, the
// column menu, the tree views made from a column, and inserting or deleting
// a column. Column 0 holds the hidden row keys; columns are numbered from 1.
// Each refuses while long work runs.
#pragma once

#include "apps/catalyx/engine/tree_views.h"

#include <QPoint>
#include <Qt>

namespace catalyx {

class MainForm;
struct ListerState;

class ColumnCommands {
public:
    ColumnCommands(MainForm& window, ListerState& state) : w_(window), s_(state) {}

    void sortByHeader(int column, Qt::KeyboardModifiers mods);
    void swapColumns(int target, int source);
    // The column menu over `column`, its tree commands enabled as the
    // column's kind allows.
    void showHeaderMenu(int column, const QPoint& at);
    // The column the menu was opened over.
    int clickedColumn() const { return clickedColumn_; }
    void makeTree(TreeKind kind, int column);
    void insertColumn(int position, int code);
    void deleteColumn(int column);
    // The column window, inserting before `column`.
    void openColumnWindow(int column);

private:
    void fillColumn(int col);

    MainForm& w_;
    ListerState& s_;
    int clickedColumn_ = 0;
};

} // namespace catalyx
