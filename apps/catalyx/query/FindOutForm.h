// The query result window: the rows a query or the duplicate finder picked,
// in a table laid out like the main one, with its own selection (a mark on
// each row, so sorts and removals never leave it on other files), the NAME
// cell edited in place to rename or (emptied) delete a file, and the "Table"
// and right-click menus that hand the table to the tools. Created once and
// kept; Close and the close box hide it with its rows.
#pragma once

#include "apps/catalyx/FileTableModel.h"
#include "apps/catalyx/engine/FileTable.h"

#include <QMainWindow>

#include <memory>

class QMenu;

namespace catalyx {

class MainForm;
enum class TableFileKind;
class FileTableView;
class CellEditor;
class NameCellEdit;

class FindOutForm : public QMainWindow {
    Q_OBJECT
public:
    explicit FindOutForm(MainForm& main);
    ~FindOutForm() override;

    FileTable& table() { return table_; }
    FileTableView* tableView() const { return view_; }
    CellEditor* cellEditor() const { return edit_; }
    QMenu* rowMenu() const { return rowMenu_; }
    QAction* action(const QString& name) const;

    // Around a fill of the table by the query window.
    void beginFill();
    void endFill();
    // Shows the filled table modelessly with its caption, laid out as the
    // main table and its first row current.
    void showResult(const QString& caption);
    // Lays the columns over 95 % of the width in their main-table proportions.
    void fitColumns();

    // --- the table's events, as the mouse and keys reach them
    void rowReleased(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void headerClicked(int column, Qt::KeyboardModifiers mods);
    void startCellEdit();
    // Renames the current row's file to the editor's text, or deletes it
    // (after a question) when the text is empty.
    void commitCellEdit();
    void closeCellEdit(bool restore);
    int currentRow() const;
    void setCurrentRow(int row);

    // --- commands of the menus
    void copyToFolder();
    void copyToMainTable(bool all);
    void sizeByExtension();
    void sizeByDirectory();
    void zip();
    void pictureThumbnails();
    void saveAs(TableFileKind kind);
    void print();
    void viewFile();
    void openWithEditor();
    void runFile();
    void showAttributes();
    void showProperties();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    // The main table's font, grid lines and selection colours.
    void takeMainLook();
    void tableKey(QKeyEvent* e, bool& handled);
    // A click or Enter on a row: selects it with the Shift/Ctrl bits (a range
    // from the first selected row with Shift); a row that was already the
    // plain selection opens its NAME editor.
    void selectRow(int row, int shift);
    void message(const QString& text);
    std::string currentPath() const;
    // The row's file and size in the main window's status bar.
    void showRowStatus(int row);
    // The tool tip of a cut cell and the status of the row under the mouse.
    void mouseMovedTo(const QPoint& at);
    // Zip (`zip`) or copy into `destination` over this table; the current row stays.
    void openZipForm(bool zip, const std::string& destination);

    MainForm& main_;
    FileTable table_;
    FileTableModel* model_ = nullptr;
    FileTableView* view_ = nullptr;
    CellEditor* edit_ = nullptr;
    QMenu* rowMenu_ = nullptr;
    std::unique_ptr<NameCellEdit> nameEdit_;
    bool shownOnce_ = false;
};

} // namespace catalyx
