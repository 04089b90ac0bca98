#include "apps/catalyx/FileTableView.h"

#include "apps/catalyx/CatalyxPictures.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QItemSelectionModel>
#include <QMimeData>

namespace catalyx {

void CellEditor::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        emit navigate(e->key());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit enterPressed();
        return;
    case Qt::Key_Escape:
        emit escapePressed();
        return;
    default:
        // Every other key is the editor's, even one it does not use (a
        // modifier pressed alone): the table would take Alt as its own and
        // drop the edit.
        QLineEdit::keyPressEvent(e);
        e->accept();
    }
}

void FileTableView::keyPressEvent(QKeyEvent* e)
{
    bool handled = false;
    emit keyPressed(e, handled);
    if (!handled)
        QTableView::keyPressEvent(e);
}

void FileTableView::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QModelIndex at = indexAt(e->position().toPoint());
    if (at.isValid() && e->button() == Qt::LeftButton)
        emit cellDoubleClicked(at.row() + 1, at.column());
}

void FileTableView::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasFormat(kFolderMime))
        e->acceptProposedAction();
    else
        e->ignore();
}

void FileTableView::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasFormat(kFolderMime))
        e->acceptProposedAction();
    else
        e->ignore();
}

void FileTableView::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasFormat(kFolderMime))
        return;
    e->acceptProposedAction();
    emit folderDropped(platform::qs(e->mimeData()->data(kFolderMime).toStdString()));
}

void FileTableView::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex at = indexAt(e->position().toPoint());
    rightDown_ = at.isValid() && e->button() == Qt::RightButton;
    rightPress_ = e->position().toPoint();
    if (at.isValid() && e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier))
        setCurrentIndex(at);
    else if (at.isValid() && e->button() == Qt::LeftButton)
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
}

void FileTableView::mouseMoveEvent(QMouseEvent* e)
{
    // Rows dragged with the right button go to a folder of the tree.
    if (rightDown_ && (e->buttons() & Qt::RightButton) &&
        (e->position().toPoint() - rightPress_).manhattanLength() >= QApplication::startDragDistance()) {
        rightDown_ = false;
        auto* mime = new QMimeData;
        mime->setData(kRowsMime, rowsSourceText(rowsSource_));
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->setPixmap(iconImage(3));
        drag->exec(Qt::CopyAction);
        return;
    }
    QTableView::mouseMoveEvent(e);
}

void FileTableView::mouseReleaseEvent(QMouseEvent* e)
{
    rightDown_ = false;
    const QModelIndex at = indexAt(e->position().toPoint());
    if (at.isValid())
        emit rowReleased(at.row() + 1, at.column(), e->button(), e->modifiers());
}

} // namespace catalyx
