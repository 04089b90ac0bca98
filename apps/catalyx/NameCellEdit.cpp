/*
 * Turns an edit box laid over a table cell into a rename or a deletion on disk. start() remembers
 * the row and its name, commit() changes the file first and the table only on success, and close()
 * hides the box and forgets the row. finish() is the path for leaving the cell: it commits when
 * the text differs from the remembered name. A row of 0 means no edit is open, and commit() then
 * does nothing.
 */
#include "apps/catalyx/NameCellEdit.h"

#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/WindowTexts.h"
#include "apps/catalyx/engine/file_actions.h"
#include "apps/catalyx/engine/table_texts.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"

#include <cstdio>

#include <fcntl.h>

namespace catalyx {

namespace {

using platform::qs;

// A rename that never replaces another file.
bool renameNoReplace(const std::string& from, const std::string& to)
{
    // The kernel checks and renames in one step, so a file that appears meanwhile is not
    // overwritten.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

} // namespace

bool NameCellEdit::active() const { return s_.editor->isVisible(); }

bool NameCellEdit::changed() const { return platform::ss(s_.editor->text()) != before_; }

void NameCellEdit::start()
{
    const QModelIndex current = s_.view->currentIndex();
    const int row = current.isValid() ? current.row() + 1 : 0;
    const int col = s_.table->nameColumn();
    if (row < 1 || col < 1)
        return;
    // Model rows count from 0 and table rows from 1; columns are numbered alike.
    const QModelIndex at = s_.model->index(row - 1, col);
    s_.view->setCurrentIndex(at);
    s_.view->scrollTo(at);
    s_.editor->setGeometry(s_.view->visualRect(at));
    before_ = s_.table->cell(row, col);
    row_ = row;
    s_.editor->setText(qs(before_));
    s_.editor->show();
    s_.editor->raise();
    s_.editor->setFocus();
    s_.editor->deselect();
    s_.editor->setCursorPosition(0);
}

void NameCellEdit::close(bool restore)
{
    FileTable& t = *s_.table;
    if (restore && row_ >= 1 && row_ <= t.rowCount() && t.nameColumn() > 0)
        t.setCell(row_, t.nameColumn(), before_);
    s_.editor->clear();
    s_.editor->hide();
    row_ = 0;
    s_.view->setFocus();
    s_.model->repaint();
}

void NameCellEdit::commit()
{
    FileTable& t = *s_.table;
    // Copied because row_ is reset before the row is removed.
    const int row = row_;
    if (row < 1 || row > t.rowCount())
        return;
    const std::string folder = t.cell(row, t.directoryColumn());
    const std::string name = t.cell(row, t.nameColumn());
    const std::string text = platform::ss(s_.editor->text());
    auto message = [this](const std::string& m) {
        platform::msgBox(qs(m), platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, s_.owner);
    };
    if (text.empty()) {
        if (platform::msgBox(qs("Delete file ?" + lb + lb + folder + before_), platform::MsgButtons::YesNo, kTitle,
                             platform::MsgIcon::Exclamation, 2, s_.owner) != platform::MsgResult::Yes)
            return;
        if (!RemoveFile(folder + before_, 1, s_.toTrash ? *s_.toTrash : std::function<bool(const std::string&)>{})) {
            message("Error deleting file." + lb + folder + name);
            return;
        }
        // The editor goes first: the removal moves the current row.
        s_.editor->hide();
        row_ = 0;
        s_.model->begin();
        if (!s_.keepOtherMarks)
            t.clearSelection();
        t.removeRows({row});
        s_.model->end();
        s_.view->setColumnHidden(0, true);
        before_.clear();
        if (s_.afterDelete)
            s_.afterDelete();
        s_.view->setFocus();
        return;
    }
    // A slash would move the file to another folder, so such a name is refused.
    if (text.find('/') == std::string::npos && renameNoReplace(folder + name, folder + text)) {
        t.setCell(row, t.nameColumn(), text);
        s_.model->repaint();
        return;
    }
    message("Error renaming file to" + lb + text);
}

void NameCellEdit::finish()
{
    if (changed())
        commit();
    // After a refused or failed commit the cell still holds the old name, so nothing needs
    // restoring.
    close(false);
}

} // namespace catalyx
