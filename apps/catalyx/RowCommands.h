// The main table's rows as the user works them: a click, a key or a double
// click on a row, the NAME cell's in-place edit, the row menu, and the row
// commands: clear the table, remove rows, delete their files, copy rows in
// from another table and set the dates of the selected rows. The commands
// refuse while long work runs; a row is numbered from 1, 0 is none.
#pragma once

#include "apps/catalyx/engine/FileTable.h"

#include <QFont>
#include <QPoint>
#include <Qt>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QKeyEvent;

namespace catalyx {

class CellEditor;
class MainForm;
struct ListerState;
class NameCellEdit;

class RowCommands {
public:
    RowCommands(MainForm& window, ListerState& state);
    ~RowCommands();

    // Wires the view's keys and double clicks (once the view exists).
    void wireTableView();
    // The NAME cell's editor over the table view, made the first time it is
    // wanted: most sessions rename nothing in place.
    CellEditor* cellEditor();
    // The editor's font, kept for an editor not made yet.
    void setCellEditorFont(const QFont& font);
    void openCellEditor();
    // Applies the editor's text to the current row's file: a rename, or a
    // deletion (after a question) when the text is empty.
    void commitCellEdit();
    void closeCellEditor(bool restore);

    // The view's current row, 0 when none.
    int currentRow() const;
    // A mouse release on a row: the selection, the row menu (right button),
    // the calendar (right button on a time column), a rename (a second click).
    void rowReleased(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void popRowMenu();

    void clearTable();
    void removeSelectedRows();
    void deleteSelectedFiles();
    // Copies the files of `rows` into `folder` (ending in "/") with the
    // overwrite or version questions; the number copied.
    int copyRowsToFolder(const std::vector<int>& rows, const std::string& folder);
    // Appends rows of another file table (the result window's): all or its
    // selected ones.
    void copyRowsToMainTable(const FileTable& from, bool all);
    // The calendar over the selected rows' time column.
    void openCalendar(int column);

private:
    void tableKey(QKeyEvent* e, bool& handled);
    void tableDoubleClicked(int row, int column);
    // A click on a row: Shift extends from the anchor, else the row is set
    // (Ctrl toggles) and becomes the anchor.
    void selectClickedRow(int row, int shift);
    // False (after the message) while long work runs or when the table is
    // empty; else the NAME editor closes and rows may go.
    bool startRemoval();
    void afterRowsRemoved();
    bool editing() const;
    void finishEditing();

    MainForm& w_;
    ListerState& s_;
    CellEditor* editCell_ = nullptr;
    std::unique_ptr<NameCellEdit> nameEdit_;
    std::optional<QFont> editorFont_;
    int anchorRow_ = 0;
    bool afterDoubleClick_ = false;
};

} // namespace catalyx
