#include "apps/catalyx/RowCommands.h"

#include "apps/catalyx/FileActions.h"
#include "apps/catalyx/InfoForm.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/NameCellEdit.h"
#include "apps/catalyx/SmallForms.h"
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

RowCommands::RowCommands(MainForm& window) : w_(window) {}

RowCommands::~RowCommands() = default;

void RowCommands::wireTableView()
{
    QObject::connect(w_.tableView_, &FileTableView::keyPressed, &w_,
                     [this](QKeyEvent* e, bool& handled) { tableKey(e, handled); });
    QObject::connect(w_.tableView_, &FileTableView::cellDoubleClicked, &w_,
                     [this](int row, int column) { tableDoubleClicked(row, column); });
}

CellEditor* RowCommands::cellEditor()
{
    if (editCell_)
        return editCell_;
    editCell_ = new CellEditor(w_.tableView_->viewport());
    editCell_->setObjectName(QStringLiteral("EditCell"));
    editCell_->setFrame(false);
    editCell_->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; }"));
    editCell_->setFont(editorFont_ ? *editorFont_ : platform::screenFont(QStringLiteral("Arial"), 7.5));
    editCell_->hide();
    // A deleted file's row takes every mark with it, and the counts follow.
    nameEdit_ = std::make_unique<NameCellEdit>(NameCellEdit::Setup{.table = &w_.table_,
                                                                   .model = w_.model_,
                                                                   .view = w_.tableView_,
                                                                   .editor = editCell_,
                                                                   .owner = &w_,
                                                                   .toTrash = &w_.toTrash,
                                                                   .keepOtherMarks = false,
                                                                   .afterDelete = [this] { w_.showTableCounts(); }});
    QObject::connect(editCell_, &CellEditor::navigate, &w_, [this](int key) {
        nameEdit_->finish();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w_.tableView_, &press);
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
    const QModelIndex i = w_.tableView_->currentIndex();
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
        w_.tableView_->setFocus(); // as closing does
}

void RowCommands::commitCellEdit()
{
    if (nameEdit_)
        nameEdit_->commit();
}

void RowCommands::tableKey(QKeyEvent* e, bool& handled)
{
    if (w_.table_.rowCount() == 0 || w_.guard_.busy())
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
        const bool wasSelected = shift == 0 && w_.table_.isSelected(row);
        const int column = w_.tableView_->currentIndex().column();
        selectClickedRow(row, shift);
        w_.tableView_->setCurrentIndex(w_.model_->index(row - 1, std::max(1, column)));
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
        if (row >= 1 && w_.table_.isSelected(row))
            popRowMenu();
        w_.tableView_->setFocus();
        return;
    case Qt::Key_Delete:
        handled = true;
        if (w_.table_.selectedCount() > 0)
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
    if (w_.table_.rowCount() == 0 || row < 1 || column < 1 || column > w_.table_.columnCount())
        return;
    w_.hideInfo();
    afterDoubleClick_ = true;
    if (w_.table_.header(column).rfind("NAME", 0) == 0)
        w_.fileActions().shellOpenFile(w_.table_.pathOf(row));
}

void RowCommands::selectClickedRow(int row, int shift)
{
    if (shift == 1) {
        w_.table_.updateSelection(1, anchorRow_ ? anchorRow_ : row, row);
    } else {
        w_.table_.updateSelection(shift, row, row);
        anchorRow_ = row;
    }
    w_.model_->repaint();
}

void RowCommands::rowReleased(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    if (w_.profile_.options.ColumnsMerged == 1 || w_.table_.rowCount() == 0 || w_.guard_.busy())
        return;
    finishEditing();
    if (button == Qt::RightButton) {
        // A time column with rows selected takes a date; elsewhere the row menu.
        if (column >= 1 && column <= w_.table_.columnCount() && w_.table_.selectedCount() > 0 &&
            w_.table_.column(column).name.find("TIME") != std::string::npos) {
            openCalendar(column);
            return;
        }
        w_.tableView_->setCurrentIndex(w_.model_->index(row - 1, std::max(1, column)));
        popRowMenu();
        return;
    }
    const int shift = shiftBits(mods);
    // A second plain click on the selected current row renames it.
    const bool again = shift == 0 && w_.table_.isSelected(row) && anchorRow_ == row && !afterDoubleClick_;
    afterDoubleClick_ = false;
    FreezeWindow(w_.tableView_, 1);
    selectClickedRow(row, shift);
    FreezeWindow(w_.tableView_, 0);
    w_.tableView_->setCurrentIndex(w_.model_->index(row - 1, std::max(1, column)));
    w_.showRowStatus(row);
    if (again && column == w_.table_.nameColumn())
        openCellEditor();
}

void RowCommands::afterRowsRemoved()
{
    w_.panel(2)->clear();
    w_.panel(3)->clear();
    if (w_.table_.rowCount() > 0) {
        w_.selectTableRow(1);
        w_.showTableCounts();
        return;
    }
    w_.tableView_->setToolTip(QString::fromLatin1(kTableDragTip));
    w_.model_->begin();
    w_.table_.setColumns(w_.table_.columns());
    w_.model_->end();
    w_.refreshTable();
    w_.showTableCounts();
}

bool RowCommands::startRemoval()
{
    if (w_.guard_.busy())
        return false;
    if (w_.table_.rowCount() == 0) {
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
    for (int i = 1; i <= w_.table_.columnCount(); ++i)
        w_.table_.setColumnWidth(i, w_.tableView_->columnWidth(i) * kTwipsPerPixel);
    w_.model_->begin();
    w_.table_.setColumns(w_.table_.columns()); // every row goes and the sort marks with them
    w_.model_->end();
    w_.refreshTable();
    w_.panel(0)->clear();
    w_.panel(2)->clear();
    w_.tableView_->setToolTip(QString::fromLatin1(kTableDragTip));
    w_.endTableProgress();
}

void RowCommands::removeSelectedRows()
{
    if (!startRemoval())
        return;
    w_.model_->begin();
    if (w_.table_.rowCount() == 1)
        w_.table_.clear();
    else
        w_.table_.removeRows(w_.table_.selectedRows());
    w_.table_.clearSelection();
    w_.model_->end();
    w_.tableView_->setColumnHidden(0, true);
    afterRowsRemoved();
}

void RowCommands::deleteSelectedFiles()
{
    if (w_.guard_.busy())
        return;
    if (w_.table_.rowCount() == 0) {
        w_.message(QStringLiteral("Nothing to delete"));
        return;
    }
    auto hold = w_.guard_.hold();
    std::vector<int> rows = w_.table_.selectedRows();
    std::vector<int> gone;
    std::string failed;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const std::string path = w_.table_.pathOf(*it);
        if (!w_.ask(qs("Delete file ?" + lb + lb + path)))
            continue;
        if (RemoveFile(path, 1, w_.toTrash))
            gone.push_back(*it);
        else
            failed += lb + path; // its row stays
    }
    w_.model_->begin();
    w_.table_.removeRows(gone);
    w_.table_.clearSelection();
    w_.model_->end();
    w_.tableView_->setColumnHidden(0, true);
    w_.endTableProgress();
    if (!failed.empty())
        w_.message(qs("These files could not be deleted and stay in the table:" + failed));
    if (w_.table_.rowCount() == 0)
        afterRowsRemoved();
}

int RowCommands::copyRowsToFolder(const std::vector<int>& rows, const std::string& folder)
{
    const std::unique_ptr<Talk> talk = w_.talkFor(&w_);
    CopyBatch batch;
    std::string to = folder;
    AddTrailingSlash(to);
    for (const int r : rows) {
        CopyFileVersioned(w_.table_.cell(r, w_.table_.directoryColumn()), w_.table_.cell(r, w_.table_.nameColumn()), to,
                          w_.profile_.options.OverwriteMode, batch, *talk);
        if (!batch.running)
            break;
    }
    return batch.copied;
}

void RowCommands::copyRowsToMainTable(const FileTable& from, bool all)
{
    if (w_.guard_.busy())
        return;
    w_.model_->begin();
    CopyRowsToMainTable(w_.table_, from, all);
    w_.model_->end();
    w_.refreshTable();
    w_.showTableCounts();
}

void RowCommands::popRowMenu()
{
    const QModelIndex i = w_.tableView_->currentIndex();
    const QRect r = w_.tableView_->visualRect(i);
    w_.rowMenu_->popup(w_.tableView_->viewport()->mapToGlobal(r.center()));
}

void RowCommands::openCalendar(int column)
{
    if (w_.guard_.busy() || w_.table_.selectedCount() == 0 || column < 1 || column > w_.table_.columnCount())
        return;
    const std::string name = w_.table_.column(column).name;
    const std::vector<int> rows = w_.table_.selectedRows();
    w_.calenForm()->setWindowTitle(qs(name));
    w_.calenForm()->prepare(static_cast<int>(rows.size()), rows.size() == 1 ? qs(w_.table_.pathOf(rows[0])) : QString());
    w_.calenForm()->change = [this, column](const Day& day) {
        const std::string failed = ApplyDayToRows(w_.table_, w_.table_.selectedRows(), column, day);
        w_.model_->repaint();
        if (!failed.empty())
            w_.message(qs(failed));
    };
    showModal(w_.calenForm());
}

} // namespace catalyx
