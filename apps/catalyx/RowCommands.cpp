#include "apps/catalyx/RowCommands.h"

#include "apps/catalyx/CalendarWindow.h"
#include "apps/catalyx/FileActions.h"
#include "apps/catalyx/InfoForm.h"
#include "apps/catalyx/ListerMenus.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/ModalShow.h"
#include "apps/catalyx/NameCellEdit.h"
#include "apps/catalyx/WindowTexts.h"
#include "apps/catalyx/engine/row_tools.h"
#include "controls/common/FreezeWindow.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace catalyx {

namespace {

using platform::kTwipsPerPixel;
using platform::qs;

} // namespace

RowCommands::RowCommands(MainForm& window, ListerState& state) : w_(window), s_(state) {}

RowCommands::~RowCommands() = default;

void RowCommands::wireTableView()
{
    QObject::connect(s_.tableView, &FileTableView::keyPressed, &w_,
                     [this](QKeyEvent* e, bool& handled) { tableKey(e, handled); });
    QObject::connect(s_.tableView, &FileTableView::cellDoubleClicked, &w_,
                     [this](int row, int column) { tableDoubleClicked(row, column); });
}

CellEditor* RowCommands::cellEditor()
{
    if (editCell_)
        return editCell_;
    editCell_ = new CellEditor(s_.tableView->viewport());
    editCell_->setObjectName(QStringLiteral("EditCell"));
    editCell_->setFrame(false);
    editCell_->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; }"));
    editCell_->setFont(editorFont_ ? *editorFont_ : platform::screenFont(QStringLiteral("Arial"), 7.5));
    editCell_->hide();
    // A deleted file's row takes every mark with it, and the counts follow.
    nameEdit_ = std::make_unique<NameCellEdit>(NameCellEdit::Setup{.table = &s_.table,
                                                                   .model = s_.model,
                                                                   .view = s_.tableView,
                                                                   .editor = editCell_,
                                                                   .owner = &w_,
                                                                   .toTrash = &w_.hooks().toTrash,
                                                                   .keepOtherMarks = false,
                                                                   .afterDelete = [this] { w_.showTableCounts(); }});
    QObject::connect(editCell_, &CellEditor::navigate, &w_, [this](int key) {
        nameEdit_->finish();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(s_.tableView, &press);
    });
    QObject::connect(editCell_, &CellEditor::enterPressed, &w_, [this] { nameEdit_->finish(); });
    QObject::connect(editCell_, &CellEditor::escapePressed, &w_, [this] { closeCellEditor(true); });
    return editCell_;
}

void RowCommands::setCellEditorFont(const QFont& font)
{
    editorFont_ = font;
    if (editCell_)
        editCell_->setFont(font);
}

bool RowCommands::editing() const { return nameEdit_ && nameEdit_->active(); }

void RowCommands::finishEditing()
{
    if (editing())
        nameEdit_->finish();
}

int RowCommands::currentRow() const
{
    const QModelIndex i = s_.tableView->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void RowCommands::openCellEditor()
{
    cellEditor();
    nameEdit_->start();
}

void RowCommands::closeCellEditor(bool restore)
{
    if (nameEdit_)
        nameEdit_->close(restore);
    else
        s_.tableView->setFocus(); // as closing does
}

void RowCommands::commitCellEdit()
{
    if (nameEdit_)
        nameEdit_->commit();
}

void RowCommands::tableKey(QKeyEvent* e, bool& handled)
{
    if (s_.table.rowCount() == 0 || s_.guard.busy())
        return;
    const int row = currentRow();
    switch (e->key()) {
    case Qt::Key_Escape:
        handled = true;
        if (editCell_ && editCell_->isVisible())
            closeCellEditor(true);
        return;
    case Qt::Key_F1:
        handled = true;
        w_.fileActions().showProperties();
        return;
    case Qt::Key_F2:
        handled = true;
        openCellEditor();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        handled = true;
        if (editing()) {
            finishEditing();
            return;
        }
        if (row < 1)
            return;
        int shift = 0;
        if (e->modifiers() & Qt::ShiftModifier || QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)
            shift |= 1;
        if (e->modifiers() & Qt::ControlModifier)
            shift |= 2;
        const bool wasSelected = shift == 0 && s_.table.isSelected(row);
        const int column = s_.tableView->currentIndex().column();
        selectClickedRow(row, shift);
        s_.tableView->setCurrentIndex(s_.model->index(row - 1, std::max(1, column)));
        if (wasSelected)
            openCellEditor();
        return;
    }
    case Qt::Key_Alt:
        handled = true;
        if (editCell_ && editCell_->isVisible()) {
            editCell_->clear();
            editCell_->hide();
        }
        if (row >= 1 && s_.table.isSelected(row))
            popRowMenu();
        s_.tableView->setFocus();
        return;
    case Qt::Key_Delete:
        handled = true;
        if (s_.table.selectedCount() > 0)
            deleteSelectedFiles();
        else
            w_.message(QStringLiteral("Nothing selected to delete"));
        return;
    default:
        return;
    }
}

void RowCommands::tableDoubleClicked(int row, int column)
{
    if (s_.table.rowCount() == 0 || row < 1 || column < 1 || column > s_.table.columnCount())
        return;
    w_.hideInfo();
    afterDoubleClick_ = true;
    if (s_.table.header(column).rfind("NAME", 0) == 0)
        w_.fileActions().shellOpenFile(s_.table.pathOf(row));
}

void RowCommands::selectClickedRow(int row, int shift)
{
    if (shift == 1) {
        s_.table.updateSelection(1, anchorRow_ ? anchorRow_ : row, row);
    } else {
        s_.table.updateSelection(shift, row, row);
        anchorRow_ = row;
    }
    s_.model->repaint();
}

void RowCommands::rowReleased(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    if (s_.profile.options.ColumnsMerged == 1 || s_.table.rowCount() == 0 || s_.guard.busy())
        return;
    finishEditing();
    if (button == Qt::RightButton) {
        // A time column with rows selected takes a date; elsewhere the row menu.
        if (column >= 1 && column <= s_.table.columnCount() && s_.table.selectedCount() > 0 &&
            s_.table.column(column).name.find("TIME") != std::string::npos) {
            openCalendar(column);
            return;
        }
        s_.tableView->setCurrentIndex(s_.model->index(row - 1, std::max(1, column)));
        popRowMenu();
        return;
    }
    const int shift = shiftBits(mods);
    // A second plain click on the selected current row renames it.
    const bool again = shift == 0 && s_.table.isSelected(row) && anchorRow_ == row && !afterDoubleClick_;
    afterDoubleClick_ = false;
    FreezeWindow(s_.tableView, 1);
    selectClickedRow(row, shift);
    FreezeWindow(s_.tableView, 0);
    s_.tableView->setCurrentIndex(s_.model->index(row - 1, std::max(1, column)));
    w_.showRowStatus(row);
    if (again && column == s_.table.nameColumn())
        openCellEditor();
}

void RowCommands::afterRowsRemoved()
{
    w_.panel(2)->clear();
    w_.panel(3)->clear();
    if (s_.table.rowCount() > 0) {
        w_.selectTableRow(1);
        w_.showTableCounts();
        return;
    }
    s_.tableView->setToolTip(QString::fromLatin1(kTableDragTip));
    s_.model->begin();
    s_.table.setColumns(s_.table.columns());
    s_.model->end();
    w_.refreshTable();
    w_.showTableCounts();
}

bool RowCommands::startRemoval()
{
    if (s_.guard.busy())
        return false;
    if (s_.table.rowCount() == 0) {
        w_.message(QStringLiteral("Nothing to clear"));
        return false;
    }
    closeCellEditor(false);
    return true;
}

void RowCommands::clearTable()
{
    if (!startRemoval())
        return;
    for (int i = 1; i <= s_.table.columnCount(); ++i)
        s_.table.setColumnWidth(i, s_.tableView->columnWidth(i) * kTwipsPerPixel);
    s_.model->begin();
    s_.table.setColumns(s_.table.columns()); // every row goes and the sort marks with them
    s_.model->end();
    w_.refreshTable();
    w_.panel(0)->clear();
    w_.panel(2)->clear();
    s_.tableView->setToolTip(QString::fromLatin1(kTableDragTip));
    w_.endTableProgress();
}

void RowCommands::removeSelectedRows()
{
    if (!startRemoval())
        return;
    s_.model->begin();
    if (s_.table.rowCount() == 1)
        s_.table.clear();
    else
        s_.table.removeRows(s_.table.selectedRows());
    s_.table.clearSelection();
    s_.model->end();
    s_.tableView->setColumnHidden(0, true);
    afterRowsRemoved();
}

void RowCommands::deleteSelectedFiles()
{
    if (s_.guard.busy())
        return;
    if (s_.table.rowCount() == 0) {
        w_.message(QStringLiteral("Nothing to delete"));
        return;
    }
    auto hold = s_.guard.hold();
    std::vector<int> rows = s_.table.selectedRows();
    std::vector<int> gone;
    std::string failed;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const std::string path = s_.table.pathOf(*it);
        if (!w_.ask(qs("Delete file ?" + lb + lb + path)))
            continue;
        if (RemoveFile(path, 1, w_.hooks().toTrash))
            gone.push_back(*it);
        else
            failed += lb + path; // its row stays
    }
    s_.model->begin();
    s_.table.removeRows(gone);
    s_.table.clearSelection();
    s_.model->end();
    s_.tableView->setColumnHidden(0, true);
    w_.endTableProgress();
    if (!failed.empty())
        w_.message(qs("These files could not be deleted and stay in the table:" + failed));
    if (s_.table.rowCount() == 0)
        afterRowsRemoved();
}

int RowCommands::copyRowsToFolder(const std::vector<int>& rows, const std::string& folder)
{
    const std::unique_ptr<Talk> talk = w_.talkFor(&w_);
    CopyBatch batch;
    std::string to = folder;
    AddTrailingSlash(to);
    for (const int r : rows) {
        CopyFileVersioned(s_.table.cell(r, s_.table.directoryColumn()), s_.table.cell(r, s_.table.nameColumn()), to,
                          s_.profile.options.OverwriteMode, batch, *talk);
        if (!batch.running)
            break;
    }
    return batch.copied;
}

void RowCommands::copyRowsToMainTable(const FileTable& from, bool all)
{
    if (s_.guard.busy())
        return;
    s_.model->begin();
    CopyRowsToMainTable(s_.table, from, all);
    s_.model->end();
    w_.refreshTable();
    w_.showTableCounts();
}

void RowCommands::popRowMenu()
{
    const QModelIndex i = s_.tableView->currentIndex();
    const QRect r = s_.tableView->visualRect(i);
    w_.menus().rowMenu()->popup(s_.tableView->viewport()->mapToGlobal(r.center()));
}

void RowCommands::openCalendar(int column)
{
    if (s_.guard.busy() || s_.table.selectedCount() == 0 || column < 1 || column > s_.table.columnCount())
        return;
    const std::string name = s_.table.column(column).name;
    const std::vector<int> rows = s_.table.selectedRows();
    w_.calendarWindow()->setWindowTitle(qs(name));
    w_.calendarWindow()->prepare(static_cast<int>(rows.size()), rows.size() == 1 ? qs(s_.table.pathOf(rows[0])) : QString());
    w_.calendarWindow()->setChangeDay([this, column](const Day& day) {
        const std::string failed = ApplyDayToRows(s_.table, s_.table.selectedRows(), column, day);
        s_.model->repaint();
        if (!failed.empty())
            w_.message(qs(failed));
    });
    showModal(w_.calendarWindow());
}

} // namespace catalyx
