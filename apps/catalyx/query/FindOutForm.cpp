/*
 * Shows picked file rows in a window of their own, where they can be sorted, marked, renamed,
 * copied and saved. A caller fills table_ between beginFill and endFill, then showResult lays it
 * out like the main table. Row numbers count from 1 while Qt's model rows count from 0, so the two
 * are converted wherever they meet, and column 0 is kept hidden. Mouse and key events arrive as
 * view signals or through the event filter and end in selectRow, headerClicked or a menu command.
 * The longer jobs, such as zipping, printing and saving, are handed to helpers reached through
 * main_.
 */
#include "apps/catalyx/query/FindOutForm.h"

#include "apps/catalyx/FileAttributesWindow.h"
#include "apps/catalyx/CalendarWindow.h"
#include "apps/catalyx/FileActions.h"
#include "apps/catalyx/InfoForm.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/ModalShow.h"
#include "apps/catalyx/NameCellEdit.h"
#include "apps/catalyx/RowCommands.h"
#include "apps/catalyx/TableFiles.h"
#include "apps/catalyx/WindowTexts.h"
#include "apps/catalyx/engine/file_actions.h"
#include "apps/catalyx/engine/row_tools.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/tools/ToolCommands.h"
#include "apps/catalyx/viewers/Viewers.h"
#include "controls/common/FreezeWindow.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include <filesystem>

namespace catalyx {

namespace {

using platform::kTwipsPerPixel;
using platform::qs;

} // namespace

// Builds the window once, in an order that matters: the model before the view that shows it, the
// view before its selection model is connected, and the cell editor before nameEdit_, which
// receives pointers to all of them.
FindOutForm::FindOutForm(MainForm& main) : QMainWindow(&main, Qt::Window), main_(main)
{
    setObjectName(QStringLiteral("FindOutForm"));
    setWindowTitle(QStringLiteral("find"));
    resize(9240 / kTwipsPerPixel, 5550 / kTwipsPerPixel);
    model_ = new FileTableModel(table_, this);
    view_ = new FileTableView(this);
    view_->setObjectName(QStringLiteral("Table1"));
    view_->setRowsSource(RowsSource::ResultTable);
    view_->setModel(model_);
    // Qt's own selection is switched off because the marks are kept in the rows of table_. The
    // view's current index still moves, and currentRow() reads it.
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(18);
    view_->setWordWrap(false);
    // Without tracking, Qt sends move events only while a button is held, and the tool tip and
    // status bar would not follow the mouse.
    view_->setMouseTracking(true);
    // Header clicks are not taken from Qt's section signals. The event filter installed below
    // catches the button release and calls headerClicked with the modifier keys.
    view_->horizontalHeader()->setSectionsClickable(false);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->viewport()->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
    setCentralWidget(view_);
    connect(view_, &FileTableView::rowReleased, this, &FindOutForm::rowReleased);
    connect(view_, &FileTableView::keyPressed, this, &FindOutForm::tableKey);
    connect(view_, &FileTableView::cellDoubleClicked, this, [this](int row, int column) {
        // The signal may carry a position outside the table, so both numbers are checked before
        // they are used as 1-based indexes.
        if (table_.rowCount() == 0 || row < 1 || column < 1 || column > table_.columnCount())
            return;
        main_.hideInfo();
        if (table_.column(column).name.starts_with("NAME"))
            main_.fileActions().shellOpenFile(table_.pathOf(row));
    });
    // setModel above created this selection model. Setting another model later would replace it
    // and silently lose this connection.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                showRowStatus(now.row() + 1);
                // Moving to another row finishes an edit that is still open, so the text stays
                // with the row it was typed for. The null test covers the time before nameEdit_ is
                // made further down.
                if (nameEdit_ && nameEdit_->active() && now.row() + 1 != nameEdit_->row())
                    nameEdit_->finish();
            });
    // The editor is a child of the viewport, so it is placed in the same coordinates as the cells
    // and scrolls within the table area.
    edit_ = new CellEditor(view_->viewport());
    edit_->setObjectName(QStringLiteral("EditCell"));
    edit_->setFrame(false);
    edit_->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: black; }"));
    edit_->hide();
    // A deleted file's row leaves with its mark: the other rows keep theirs.
    nameEdit_ = std::make_unique<NameCellEdit>(NameCellEdit::Setup{.table = &table_,
                                                                   .model = model_,
                                                                   .view = view_,
                                                                   .editor = edit_,
                                                                   .owner = this,
                                                                   .toTrash = &main_.hooks().toTrash,
                                                                   .keepOtherMarks = true,
                                                                   .afterDelete = {}});
    // The editor's own Enter and Escape end the edit as on the grid.
    connect(edit_, &CellEditor::enterPressed, this, [this] { nameEdit_->finish(); });
    // Escape closes with restore set, while Enter goes through finish().
    connect(edit_, &CellEditor::escapePressed, this, [this] { closeCellEdit(true); });
    buildMenus();
}

FindOutForm::~FindOutForm()
{
    // The view goes before the table its model reads, and nothing it sends
    // while it goes may reach this window: its events would ask a half-gone
    // view for its parts.
    view_->horizontalHeader()->viewport()->removeEventFilter(this);
    // Both filters must go before the delete, since eventFilter calls view_->viewport() and
    // view_->horizontalHeader() for each event it is given.
    view_->viewport()->removeEventFilter(this);
    disconnect(view_->selectionModel(), nullptr, this, nullptr);
    disconnect(view_, nullptr, this, nullptr);
    disconnect(edit_, nullptr, this, nullptr);
    // Deleting the view also deletes edit_, a child of its viewport. That is why edit_ is only set
    // to null below and never deleted by itself.
    delete view_;
    view_ = nullptr;
    edit_ = nullptr;
}

// Finds a menu action by the object name given in buildMenus, for example "Zipx". The search goes
// down through the menus, and an unknown name gives null.
QAction* FindOutForm::action(const QString& name) const { return findChild<QAction*>(name); }

void FindOutForm::buildMenus()
{
    // Gives each entry its text, its lookup name and its handler in one step. The action is
    // returned so that a caller can add to it, as Close does with its shortcut.
    auto add = [this](QMenu* menu, const QString& text, const char* name, auto fn) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    QMenu* table = menuBar()->addMenu(QStringLiteral("Table"));
    table->setObjectName(QStringLiteral("Filesx"));
    QMenu* copy = table->addMenu(QStringLiteral("Copy"));
    add(copy, QStringLiteral("To Folder"), "CopySelx", [this] { copyToFolder(); });
    QMenu* toMain = copy->addMenu(QStringLiteral("To Main Table"));
    add(toMain, QStringLiteral("Selected rows"), "selecx", [this] { copyToMainTable(false); });
    add(toMain, QStringLiteral("ALL rows"), "allx", [this] { copyToMainTable(true); });
    QMenu* size = table->addMenu(QStringLiteral("Size"));
    add(size, QStringLiteral("Extensions"), "Sizex", [this] { sizeByExtension(); });
    add(size, QStringLiteral("Directories"), "Sizedirx", [this] { sizeByDirectory(); });
    add(table, QStringLiteral("Zip"), "Zipx", [this] { zip(); });
    add(table, QStringLiteral("Picture Thumbnails"), "picthumbx", [this] { pictureThumbnails(); });
    QMenu* save = table->addMenu(QStringLiteral("Save as"));
    add(save, QStringLiteral("HTML file"), "htmlx", [this] { saveAs(TableFileKind::Html); });
    add(save, QStringLiteral("CSV file"), "csvx", [this] { saveAs(TableFileKind::Csv); });
    add(save, QStringLiteral("Text"), "SaveAsTextx", [this] { saveAs(TableFileKind::Text); });
    add(table, QStringLiteral("Print"), "Printx", [this] { print(); });
    table->addSeparator();
    // Close only hides the window, so the table, the column widths and the position are still
    // there at the next showing.
    add(table, QStringLiteral("Close"), "Closex", [this] { hide(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    rowMenu_ = new QMenu(QStringLiteral("RclickTable1"), this);
    rowMenu_->setObjectName(QStringLiteral("rctab1x"));
    add(rowMenu_, QStringLiteral("Copy"), "RcCopyx", [this] { copyToFolder(); });
    add(rowMenu_, QStringLiteral("Zip"), "RCzipx", [this] { zip(); });
    add(rowMenu_, QStringLiteral("View"), "RCViewx", [this] { viewFile(); });
    add(rowMenu_, QStringLiteral("Open with Notepad"), "RCOpenNotepadx", [this] { openWithEditor(); });
    add(rowMenu_, QStringLiteral("Run"), "RCRunx", [this] { runFile(); });
    rowMenu_->addSeparator();
    add(rowMenu_, QStringLiteral("Attributes"), "RCAttrx", [this] { showAttributes(); });
    add(rowMenu_, QStringLiteral("Properties"), "RCPropx", [this] { showProperties(); });
    rowMenu_->addSeparator();
    // Cancel has no handler: choosing it just closes the popup, as any menu entry does.
    rowMenu_->addAction(QStringLiteral("Cancel"))->setObjectName(QStringLiteral("RCCancelx"));
}

void FindOutForm::message(const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, QStringLiteral("Catalyx"), platform::MsgIcon::None, 1, this);
}

// ---------------------------------------------------------------- filling and layout

void FindOutForm::beginFill()
{
    // An open edit belongs to a row number that the fill is about to make meaningless, so it is
    // closed before the model is told of the change.
    closeCellEdit(false);
    model_->begin();
}

void FindOutForm::endFill()
{
    model_->end();
    // Column 0 is hidden again after each end() or refresh() of the model in this window, so that
    // it does not depend on the header keeping its state.
    view_->setColumnHidden(0, true);
}

// Must follow a finished fill. The widths are copied from the main table by position, so column i
// here has to be the same column as i there.
void FindOutForm::showResult(const QString& caption)
{
    setWindowTitle(caption);
    takeMainLook();
    // A column hidden in the main table gets width 0, adds nothing to the total in fitColumns and
    // so stays invisible here.
    for (int i = 1; i <= table_.columnCount(); ++i)
        table_.setColumnWidth(i, main_.tableView()->isColumnHidden(i) ? 0 : main_.tableView()->columnWidth(i) * kTwipsPerPixel);
    if (!shownOnce_) {
        // The first showing is centred on the screen.
        shownOnce_ = true;
        // rect().center() is measured from the window's own corner, so the difference is the
        // corner position that makes the centres meet. With a 1920 x 1080 area and a 600 x 400
        // window this is (959,539) - (299,199) = (660,340).
        if (const QScreen* screen = main_.screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    platform::placeOnOwnerScreen(*this);
    show();
    raise();
    activateWindow();
    // Runs after show(), when the viewport has its real width to share out.
    fitColumns();
    // Making row 1 current also fires currentChanged, which puts that file into the main window's
    // status bar.
    if (table_.rowCount() > 0 && main_.options().ColumnsMerged != 1)
        setCurrentRow(1);
    view_->setFocus();
}

void FindOutForm::takeMainLook()
{
    view_->setFont(main_.tableView()->font());
    view_->setShowGrid(main_.tableView()->showGrid());
    model_->setSelectionColours(main_.tableModel()->selectionBack(), main_.tableModel()->selectionFore());
    model_->repaint();
}

// Qt sends ActivationChange both when the window gains and when it loses activation. The
// isActiveWindow() test keeps only the gain.
void FindOutForm::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Each activation (also back from a dialog of its own) follows the main
    // table's look, which may have changed meanwhile.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        takeMainLook();
}

// Shares 95 % of the viewport among the columns in proportion to their stored widths. The stored
// widths are in twips, but the unit cancels out: a column of 3000 in a total of 12000 gets 3000 *
// 0.95 * 800 / 12000 = 190 pixels in an 800 pixel viewport.
void FindOutForm::fitColumns()
{
    long total = 0;
    for (int i = 1; i <= table_.columnCount(); ++i)
        total += table_.column(i).width;
    view_->setColumnHidden(0, true);
    // A table with no columns or only zero widths would make the ratio divide by zero. Resizing
    // can bring that about, since it calls this function whether or not the table has been filled.
    // The return also comes before the freeze, so the two FreezeWindow calls stay paired.
    if (total < 10)
        return;
    FreezeWindow(this, 1);
    const double ratio = 0.95 * view_->viewport()->width() * kTwipsPerPixel / static_cast<double>(total);
    for (int i = 1; i <= table_.columnCount(); ++i)
        view_->setColumnWidth(i, static_cast<int>(std::lround(table_.column(i).width * ratio / kTwipsPerPixel)));
    FreezeWindow(this, 0);
}

// The resize in the constructor happens before view_ exists, but Qt holds back the resize event of
// a hidden widget until it is shown, so view_ is set when this runs.
void FindOutForm::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    fitColumns();
}

// Gives the 1-based table row, or 0 when nothing is current. Callers test for row < 1.
int FindOutForm::currentRow() const
{
    const QModelIndex i = view_->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void FindOutForm::setCurrentRow(int row)
{
    // An out-of-range row is ignored, so a command can save currentRow(), run, and pass the value
    // back even if it was 0 or the table has shrunk since.
    if (row < 1 || row > table_.rowCount())
        return;
    // Keeps the current column. With no current index the column is -1, and max turns that, like
    // the hidden column 0, into 1.
    const int col = std::max(1, view_->currentIndex().column());
    view_->setCurrentIndex(model_->index(row - 1, col));
}

// Reads the file's size from disk each time it is called, which includes mouse moves. The guard
// test keeps it from writing to the status bar while the main window is busy.
void FindOutForm::showRowStatus(int row)
{
    if (row < 1 || row > table_.rowCount() || main_.guard().busy())
        return;
    // A file that is gone leaves the status bar as it was.
    const std::string path = table_.pathOf(row);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return;
    main_.showMiddle(qs(path));
    main_.showRight(qs(FormatSizeText(static_cast<double>(size))));
}

// An empty string stands for "no current row", and the commands that use this stop on it.
std::string FindOutForm::currentPath() const
{
    const int row = currentRow();
    return row >= 1 ? table_.pathOf(row) : std::string();
}

// ---------------------------------------------------------------- mouse and keys

void FindOutForm::mouseMovedTo(const QPoint& at)
{
    // indexAt expects viewport coordinates, which is what the filter on the viewport delivers.
    const QModelIndex i = view_->indexAt(at);
    if (!i.isValid() || table_.rowCount() == 0)
        return;
    // A cell wider than its column shows whole in the tool tip.
    const int col = i.column();
    if (view_->columnWidth(col) * kTwipsPerPixel > 10) {
        const QString text = qs(table_.cell(i.row() + 1, col));
        const bool cut = view_->fontMetrics().horizontalAdvance(text) > view_->columnWidth(col);
        // Setting an empty text matters as much as setting a full one: it removes the tip left by
        // the last cut cell.
        view_->setToolTip(cut ? text : QString());
    }
    showRowStatus(i.row() + 1);
}

// Watches two viewports. Mouse moves over the cells are noted and passed on, so the view still
// handles them, while a left release on the header is consumed here.
bool FindOutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_->viewport() && event->type() == QEvent::MouseMove)
        mouseMovedTo(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (watched == view_->horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::LeftButton) {
            // logicalIndexAt gives -1 to the right of the last section, and headerClicked drops
            // that with its column < 1 test.
            headerClicked(view_->horizontalHeader()->logicalIndexAt(m->position().toPoint()), m->modifiers());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Sorts by the clicked column, or with Shift on a SIZE column shows the column's total instead and
// leaves order and marks alone. In both cases an open edit is closed first and row 1 becomes
// current.
void FindOutForm::headerClicked(int column, Qt::KeyboardModifiers mods)
{
    if (table_.rowCount() == 0 || column < 1 || column > table_.columnCount() || main_.guard().busy())
        return;
    closeCellEdit(false);
    setCurrentRow(1);
    if ((mods & Qt::ShiftModifier) && table_.column(column).name.starts_with("SIZE")) {
        message(qs(ColumnTotalMessage(table_.columnTotal(column), main_.options().SizeUnit)));
        return;
    }
    // begin() and end() must enclose the clearing and the sort, so the view does not read rows
    // while they are moving.
    model_->begin();
    table_.clearSelection();
    table_.sortByColumn(column, shiftBits(mods), main_.options().CaseSensitiveSort == 1);
    model_->end();
    view_->setColumnHidden(0, true);
    setCurrentRow(1);
}

void FindOutForm::rowReleased(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    main_.hideInfo();
    if (main_.options().ColumnsMerged == 1 || table_.rowCount() == 0 || main_.guard().busy())
        return;
    if (button == Qt::RightButton) {
        // The column test comes first because table_.column() is only asked for numbers from 1 to
        // columnCount().
        const bool time = column >= 1 && column <= table_.columnCount() &&
                          table_.column(column).name.find("TIME") != std::string::npos;
        if (time && table_.selectedCount() > 0) {
            CalendarWindow* calen = main_.calendarWindow();
            const std::string name = table_.column(column).name;
            const std::vector<int> rows = table_.selectedRows();
            calen->setWindowTitle(qs(name));
            // The path is passed only when a single row is marked. With several rows the calendar
            // gets their number and an empty text.
            calen->prepare(static_cast<int>(rows.size()), rows.size() == 1 ? qs(table_.pathOf(rows[0])) : QString());
            // The marked rows are asked for again when the day is applied, so the change goes to
            // the rows marked at that moment. The column is captured by value because this call
            // has its own copy.
            calen->setChangeDay([this, column](const Day& day) {
                const std::string failed = ApplyDayToRows(table_, table_.selectedRows(), column, day);
                model_->repaint();
                // ApplyDayToRows returns a text, and an empty one means there is nothing to
                // report.
                if (!failed.empty())
                    message(qs(failed));
            });
            showModal(calen);
            return;
        }
        // A right click ends in the row menu on the row under the mouse.
        setCurrentRow(row);
        // A column below 1 is raised to 1, since the hidden column 0 has no visible rectangle to
        // centre the menu on.
        const QRect r = view_->visualRect(model_->index(row - 1, std::max(1, column)));
        rowMenu_->popup(view_->viewport()->mapToGlobal(r.center()));
        return;
    }
    selectRow(row, shiftBits(mods));
}

void FindOutForm::selectRow(int row, int shift)
{
    // Read before updateSelection changes the marks. Afterwards the row could look selected in
    // every case, and the first click would already open the editor.
    const bool wasSelected = shift == 0 && table_.isSelected(row);
    // With Shift the range starts at the first marked row, not at the last one clicked: with rows
    // 3 and 7 marked, Shift on row 5 passes 5 and 3. With no marks the row is its own anchor.
    const int anchor = table_.selectedRows().empty() ? row : table_.selectedRows().front();
    table_.updateSelection(shift, row, shift == 1 ? anchor : row);
    model_->repaint();
    if (wasSelected)
        startCellEdit();
}

// Sets handled for the keys it takes and leaves it as it came for the others, as well as for an
// empty table or a busy main window.
void FindOutForm::tableKey(QKeyEvent* e, bool& handled)
{
    if (table_.rowCount() == 0 || main_.guard().busy())
        return;
    const int row = currentRow();
    switch (e->key()) {
    case Qt::Key_Escape:
        // Only this window's own editor: other programs' windows are left alone.
        handled = true;
        if (edit_->isVisible())
            closeCellEdit(true);
        return;
    case Qt::Key_F1:
        handled = true;
        showProperties();
        return;
    case Qt::Key_F2:
        handled = true;
        startCellEdit();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        handled = true;
        // While a name is being edited, Enter only ends the edit. Otherwise it acts like a click
        // on the current row, so Enter on a row already marked opens the editor.
        if (nameEdit_->active()) {
            nameEdit_->finish();
            return;
        }
        if (row < 1)
            return;
        selectRow(row, shiftBits(e->modifiers()));
        return;
    }
    case Qt::Key_Alt:
        handled = true;
        if (edit_->isVisible())
            closeCellEdit(false);
        // The menu opens by key only when the current row is marked, while a right click needs no
        // mark.
        if (row >= 1 && table_.isSelected(row)) {
            const QRect r = view_->visualRect(view_->currentIndex());
            rowMenu_->popup(view_->viewport()->mapToGlobal(r.center()));
        }
        view_->setFocus();
        return;
    default:
        return;
    }
}

// ---------------------------------------------------------------- the NAME editor

void FindOutForm::startCellEdit() { nameEdit_->start(); }

// Does nothing when no edit is open, so callers need not test first.
void FindOutForm::closeCellEdit(bool restore)
{
    if (nameEdit_ && nameEdit_->active())
        nameEdit_->close(restore);
}

void FindOutForm::commitCellEdit() { nameEdit_->commit(); }

// ---------------------------------------------------------------- commands

void FindOutForm::copyToFolder()
{
    if (table_.rowCount() == 0) {
        message(QStringLiteral("Nothing to copy"));
        return;
    }
    // The target is the folder chosen in the main window's tree. Only an absolute path is
    // accepted, so a tree entry that is not a real path ends in the message.
    const std::string folder = main_.currentTreePath();
    if (folder.empty() || folder[0] != '/') {
        message(QStringLiteral("Select a folder to copy to"));
        return;
    }
    openZipForm(false, folder);
}

void FindOutForm::copyToMainTable(bool all) { main_.rows().copyRowsToMainTable(table_, all); }

// The sums sort the table (their marks with their rows): the view follows.
void FindOutForm::sizeByExtension()
{
    // Uses refresh() afterwards instead of begin() and end(), since the sort takes place inside
    // the called tool.
    main_.tools().showTypeSizesOf(table_);
    model_->refresh();
    view_->setColumnHidden(0, true);
}

void FindOutForm::sizeByDirectory()
{
    main_.tools().showDirectoryChartOf(table_);
    model_->refresh();
    view_->setColumnHidden(0, true);
}

void FindOutForm::zip()
{
    if (table_.rowCount() == 0) {
        message(QStringLiteral("Nothing to zip"));
        return;
    }
    openZipForm(true, {});
}

void FindOutForm::openZipForm(bool zip, const std::string& destination)
{
    // Saved because the current index may move while the form works on the table. It is set again
    // after the repaint.
    const int row = currentRow();
    main_.tools().openZipForm(table_, zip, destination);
    model_->repaint();
    setCurrentRow(row);
}

void FindOutForm::pictureThumbnails() { main_.thumbnails().show(this, table_, main_.options()); }

void FindOutForm::saveAs(TableFileKind kind)
{
    if (table_.rowCount() == 0) {
        message(QStringLiteral("Nothing to save"));
        return;
    }
    // Takes the widths from the view, not from table_, so columns the user has dragged are saved
    // as they look now. Entry 0 belongs to column 1, and a hidden column is written as 0.
    std::vector<int> widths;
    for (int i = 1; i <= table_.columnCount(); ++i)
        widths.push_back(view_->isColumnHidden(i) ? 0 : view_->columnWidth(i) * kTwipsPerPixel);
    main_.tableFiles().saveTableOf(table_, widths, kind);
}

void FindOutForm::print() { main_.tools().printFileTable(table_, false); }

void FindOutForm::viewFile()
{
    const int row = currentRow();
    if (row < 1)
        return;
    // Cell 0, the hidden column, goes along with the path, and the callback lets the viewer hand a
    // path back to the main window to list a zip's contents.
    viewRowFile(this, table_.pathOf(row), table_.cell(row, 0), main_.options(),
                [this](const std::string& p) { main_.fileActions().viewZipContents(p); });
}

void FindOutForm::openWithEditor()
{
    const std::string path = currentPath();
    if (path.empty())
        return;
    // The path is one argument of the editor: no command text to parse.
    const std::string& editor = main_.options().NotepadPath;
    if (!platform::startProgram(qs(editor), {qs(path)}))
        message(qs("Unable to start the text editor:" + lb + editor));
}

void FindOutForm::runFile()
{
    const std::string path = currentPath();
    if (!path.empty())
        main_.fileActions().shellOpenFile(path);
}

void FindOutForm::showAttributes()
{
    const int row = currentRow();
    const std::string path = currentPath();
    if (path.empty())
        return;
    FileAttributesWindow* attr = main_.fileAttributesWindow();
    // The path is captured by value, so the callback keeps the file the window was opened for even
    // if another row becomes current. The marked rows are read when the change is applied.
    attr->setApplyAttributes([this, path](bool readOnly) {
        message(qs(ApplyReadOnly(table_, table_.selectedRows(), path, readOnly)));
    });
    showModalOn(attr, path);
    setCurrentRow(row);
}

void FindOutForm::showProperties()
{
    const int row = currentRow();
    const std::string path = currentPath();
    if (path.empty())
        return;
    showModalOn(main_.infoForm(), path);
    setCurrentRow(row);
    view_->setFocus();
}

} // namespace catalyx
