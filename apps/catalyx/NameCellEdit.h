// The in-place edit of a table's NAME cell, one routine for the main table
// and the query result table: the editor sits over the current row's NAME
// cell, a changed text renames the row's file (never over another file), an
// emptied text deletes the file after a question, and a restore puts the old
// name back. Questions and failures go through the dialogs seam, owned by
// the window that edits.
#pragma once

#include "apps/catalyx/engine/FileTable.h"

#include <functional>
#include <string>

class QWidget;

namespace catalyx {

class CellEditor;
class FileTableModel;
class FileTableView;

class NameCellEdit {
public:
    struct Setup {
        FileTable* table = nullptr;
        FileTableModel* model = nullptr;
        FileTableView* view = nullptr;
        CellEditor* editor = nullptr;
        QWidget* owner = nullptr;       // parent of the questions and messages
        // How a deletion reaches the trash (the main window's, read at each use).
        const std::function<bool(const std::string&)>* toTrash = nullptr;
        // A deleted file's row leaves alone (true) or clears every mark (false).
        bool keepOtherMarks = true;
        std::function<void()> afterDelete; // once the row has gone
    };
    explicit NameCellEdit(Setup setup) : s_(std::move(setup)) {}

    bool active() const;
    int row() const { return row_; }
    // The editor's text differs from the name it started with.
    bool changed() const;
    // Opens the editor on the view's current row; nothing without a NAME
    // column or a current row.
    void start();
    // Hides the editor; `restore` puts the starting name back in the cell.
    void close(bool restore);
    // Renames or deletes the edited row's file as the editor's text says.
    void commit();
    // Commits a changed text, then closes: what leaving the cell does.
    void finish();

private:
    Setup s_;
    std::string before_;
    int row_ = 0;
};

} // namespace catalyx
