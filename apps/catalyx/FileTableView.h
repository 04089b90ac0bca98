// The file tables' widgets: the table view of the main window and of the
// result window, which reports row clicks, keys and folder drops to its
// window and drags rows out with the right button, and the in-place editor
// of a NAME cell.
#pragma once

#include "apps/catalyx/FolderPane.h"

#include <QLineEdit>
#include <QTableView>

namespace catalyx {

// The in-place editor of a NAME cell: it reports the keys that end or pass
// on an edit and leaves the others to the text.
class CellEditor : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
signals:
    // Up, Down, Page Up, Page Down (`key`), Enter and Escape.
    void navigate(int key);
    void enterPressed();
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The Shift (1), Ctrl (2) and Alt (4) bits of a click or key, as the
// tables' selection and sort take them.
inline int shiftBits(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

class FileTableView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    // Whose rows a right-button drag carries.
    void setRowsSource(RowsSource v) { rowsSource_ = v; }
signals:
    void folderDropped(const QString& key);
    void rowReleased(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    // A key the window may take; `handled` true keeps it from the view.
    void keyPressed(QKeyEvent* e, bool& handled);
    void cellDoubleClicked(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    RowsSource rowsSource_ = RowsSource::MainTable;
    QPoint rightPress_;
    bool rightDown_ = false;
};

} // namespace catalyx
