// The main window's row commands, file actions, saves and loads, column
// and profile commands.
#include "apps/catalyx/InfoForm.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/NameCellEdit.h"
#include "apps/catalyx/SmallForms.h"
#include "apps/catalyx/WindowProgress.h"
#include "apps/catalyx/engine/exports.h"
#include "apps/catalyx/engine/row_tools.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/viewers/Viewers.h"
#include "files/paths.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTableWidget>

#include <cstdio>
#include <filesystem>


namespace catalyx {

namespace fs = std::filesystem;

namespace {

using platform::kTwipsPerPixel;
const QString kTitle = QStringLiteral("Catalyx");
const std::string lb = kLineBreak;
using platform::qs;

// The filters are caption and pattern pairs parted by "|". On a save showOpenSaveDialog hands the
// same text to ForcedExtension, so a filter also decides the extension of the written file.
const QString kHtmlFilter = QStringLiteral("HTML Files (*.html)|*.html|All Files (*.*)|*.*");
const QString kCsvFilter = QStringLiteral("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
const QString kTxtFilter = QStringLiteral("TXT Files (*.txt)|*.txt|All Files (*.*)|*.*");

// The save dialog's title, the progress caption and the created file's kind,
// by TableFileKind.
struct TableFileTexts {
    const char* title;
    const char* progress;
    const char* created;
};
// Indexed by the number of the TableFileKind, so the rows stand in the order Html, Csv, Text. The
// filters array in saveTableOf has to keep the same order.
constexpr TableFileTexts kTableFiles[] = {
    {"Save table as HTML file", "creating HTML", "HTML"},
    {"Save table to a CommaSeparatedValues (CSV) file", "creating CSV file", "CSV"},
    {"Save table as a text (TXT) file", "creating TXT file", "TEXT"},
};
const QString kPrnFilter = QStringLiteral("PRN Files (*.prn)|*.prn|All Files (*.*)|*.*");
const QString kProFilter = QStringLiteral("PRO Files (*.pro)|*.pro|All Files (*.*)|*.*");
const char* kDragTip = "drag a folder from directory tree to this area";

// Questions of the file routines through the dialogs seam.
class WindowTalk : public Talk {
public:
    explicit WindowTalk(QWidget* owner) : owner_(owner) {}
    // The answer goes out as the plain number of the dialog's result, so those numbers have to
    // agree with the constants that users of Talk compare with. Cancel is offered only when the
    // caller can deal with it.
    int ask(const std::string& text, bool withCancel, const std::string& title) override
    {
        return static_cast<int>(platform::msgBox(qs(text),
                                                 withCancel ? platform::MsgButtons::YesNoCancel : platform::MsgButtons::YesNo,
                                                 qs(title), withCancel ? platform::MsgIcon::Question : platform::MsgIcon::Exclamation,
                                                 2, owner_));
    }
    void notice(const std::string& text) override
    {
        platform::msgBox(qs(text), platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, owner_);
    }
    // Asks for the keyboard's state at this moment rather than the state at the last event
    // handled, which can be old in the middle of a long copy.
    bool shiftHeld() override { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

private:
    // Borrowed as the dialogs' parent; it has to outlive this object.
    QWidget* owner_;
};

// Copies the node and all below it, depth first and in the order shown, so the export routines
// need no widget. It takes just the nodes the tree holds now and reads nothing from disk; a node
// without children gives an empty list.
ExportNode exportNode(const QTreeWidgetItem* item)
{
    ExportNode n{item->text(0).toStdString(), {}};
    for (int i = 0; i < item->childCount(); ++i)
        n.children.push_back(exportNode(item->child(i)));
    return n;
}

} // namespace

// ---------------------------------------------------------------- table rows

int MainForm::currentRow() const
{
    // The view counts rows from 0 and the table from 1, so view row 4 is table row 5. That leaves
    // 0 free to mean no current row, which is why callers test for row < 1.
    const QModelIndex i = tableView_->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

// The view takes its column widths from the table here, converted from twips to pixels. Widths the
// user has dragged are lost unless they were first stored with setColumnWidth, as clearTable,
// insertColumn and deleteColumn do.
void MainForm::refreshTable()
{
    model_->begin();
    model_->end();
    tableView_->setColumnHidden(0, true);
    for (int i = 1; i <= table_.columnCount(); ++i)
        tableView_->setColumnWidth(i, table_.column(i).width / kTwipsPerPixel);
}

void MainForm::openCellEditor() { nameEdit_->start(); }

void MainForm::closeCellEditor(bool restore) { nameEdit_->close(restore); }

void MainForm::commitCellEdit() { nameEdit_->commit(); }

// Sets handled for the keys it takes, even when there is then nothing to do. For other keys, an
// empty table or running work it leaves handled as the caller set it.
void MainForm::tableKey(QKeyEvent* e, bool& handled)
{
    if (table_.rowCount() == 0 || guard_.busy())
        return;
    const int row = currentRow();
    switch (e->key()) {
    case Qt::Key_Escape:
        handled = true;
        if (editCell_->isVisible())
            closeCellEditor(true);
        return;
    case Qt::Key_F1:
        handled = true;
        showProperties();
        return;
    case Qt::Key_F2:
        handled = true;
        openCellEditor();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        handled = true;
        // While a name is being edited, Enter ends the edit and leaves the selection alone.
        if (nameEdit_->active()) {
            nameEdit_->finish();
            return;
        }
        if (row < 1)
            return;
        int shift = 0;
        // Bit 1 stands for Shift and bit 2 for Ctrl, so both together give 3. Shift counts if
        // either the event or the keyboard itself reports it.
        if (e->modifiers() & Qt::ShiftModifier || QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)
            shift |= 1;
        if (e->modifiers() & Qt::ControlModifier)
            shift |= 2;
        // Has to be read before selectClickedRow changes the selection. A first plain Enter thus
        // selects the row, and a second one on the same row opens the name editor; with Shift or
        // Ctrl held the editor stays shut.
        const bool wasSelected = shift == 0 && table_.isSelected(row);
        const int column = tableView_->currentIndex().column();
        selectClickedRow(row, shift);
        // Model rows count from 0, hence row - 1. The column is at least 1, since column 0 is
        // hidden and must not become the current cell.
        tableView_->setCurrentIndex(model_->index(row - 1, std::max(1, column)));
        if (wasSelected)
            openCellEditor();
        return;
    }
    case Qt::Key_Alt:
        handled = true;
        if (editCell_->isVisible()) {
            editCell_->clear();
            editCell_->hide();
        }
        // Some commands of this menu work on the current row, such as viewFile, and others on the
        // selection, such as the delete. Opening it only over a selected current row keeps the two
        // together.
        if (row >= 1 && table_.isSelected(row))
            popRowMenu();
        tableView_->setFocus();
        return;
    case Qt::Key_Delete:
        handled = true;
        if (table_.selectedCount() > 0)
            deleteSelectedFiles();
        else
            message(QStringLiteral("Nothing selected to delete"));
        return;
    default:
        return;
    }
}

void MainForm::tableDoubleClicked(int row, int column)
{
    // Rows and columns count from 1 here, so 0 stands for no cell or for the hidden key column.
    if (table_.rowCount() == 0 || row < 1 || column < 1 || column > table_.columnCount())
        return;
    info_->hide();
    afterDoubleClick_ = true;
    // rfind with position 0 looks only at the start of the text, so a heading with something after
    // NAME still counts while "FILENAME" does not.
    if (table_.header(column).rfind("NAME", 0) == 0)
        shellOpenFile(table_.pathOf(row));
}

// Files with the execute permission and .desktop files start only after a question; a No ends the
// matter and does not fall back to the desktop's opener. Folders often carry that permission too,
// but isFile keeps them out, so they go to the desktop.
void MainForm::shellOpenFile(const std::string& path)
{
    const QFileInfo file(qs(path));
    if (file.isFile() && (file.isExecutable() || file.suffix().compare(QStringLiteral("desktop"), Qt::CaseInsensitive) == 0)) {
        if (ask(qs(path + lb + "is a program. Do you want to run it?")))
            platform::startProgram(qs(path), {}, file.absolutePath());
        return;
    }
    platform::openWithDesktop(qs(path));
}

// ---------------------------------------------------------------- row commands

void MainForm::afterRowsRemoved()
{
    panel(2)->clear();
    panel(3)->clear();
    // With rows left the first one is selected. With none left the table goes back to its empty
    // state below, drag tip included.
    if (table_.rowCount() > 0) {
        selectTableRow(1);
        showTableCounts();
        return;
    }
    tableView_->setToolTip(QString::fromLatin1(kDragTip));
    model_->begin();
    // Setting the columns again with the same list also drops the sort marks, as in clearTable.
    table_.setColumns(table_.columns());
    model_->end();
    refreshTable();
    showTableCounts();
}

void MainForm::clearTable()
{
    if (guard_.busy())
        return;
    if (table_.rowCount() == 0) {
        message(QStringLiteral("Nothing to clear"));
        return;
    }
    // The editor lies over a row that is about to go, so it is closed first.
    closeCellEditor(false);
    // The dragged widths are stored because refreshTable further down sets the view's widths from
    // the table.
    for (int i = 1; i <= table_.columnCount(); ++i)
        table_.setColumnWidth(i, tableView_->columnWidth(i) * kTwipsPerPixel);
    model_->begin();
    table_.setColumns(table_.columns()); // every row goes and the sort marks with them
    model_->end();
    refreshTable();
    panel(0)->clear();
    panel(2)->clear();
    tableView_->setToolTip(QString::fromLatin1(kDragTip));
    endTableProgress();
}

void MainForm::removeSelectedRows()
{
    if (guard_.busy())
        return;
    if (table_.rowCount() == 0) {
        message(QStringLiteral("Nothing to clear"));
        return;
    }
    closeCellEditor(false);
    model_->begin();
    if (table_.rowCount() == 1)
        table_.clear();
    else
        table_.removeRows(table_.selectedRows());
    // The selection is dropped along with the rows, before the view is told that the change is
    // over.
    table_.clearSelection();
    model_->end();
    tableView_->setColumnHidden(0, true);
    afterRowsRemoved();
}

// Asks about each selected file and deletes it on a Yes. A row leaves the table only when its file
// is gone; refused and failed files keep theirs, and the failed ones are listed in one message at
// the end.
void MainForm::deleteSelectedFiles()
{
    if (guard_.busy())
        return;
    if (table_.rowCount() == 0) {
        message(QStringLiteral("Nothing to delete"));
        return;
    }
    // The questions below let events in, so the guard is held to make other commands return at
    // once and leave the rows as they are.
    auto hold = guard_.hold();
    std::vector<int> rows = table_.selectedRows();
    std::vector<int> gone;
    std::string failed;
    // Goes from the last selected row up to the first. The table is not changed inside the loop,
    // so the row numbers stay valid until removeRows takes all the gone ones together.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const std::string path = table_.pathOf(*it);
        if (!ask(qs("Delete file ?" + lb + lb + path)))
            continue;
        if (RemoveFile(path, 1, toTrash))
            gone.push_back(*it);
        else
            failed += lb + path; // its row stays
    }
    model_->begin();
    table_.removeRows(gone);
    table_.clearSelection();
    model_->end();
    tableView_->setColumnHidden(0, true);
    endTableProgress();
    if (!failed.empty())
        message(qs("These files could not be deleted and stay in the table:" + failed));
    // Only an emptied table needs the return to the empty state; otherwise the remaining rows are
    // left without a new selection.
    if (table_.rowCount() == 0)
        afterRowsRemoved();
}

// Returns how many files were copied, counting those done before a stop. The one batch is shared
// by all the rows, so what it records carries from file to file, and a batch that no longer runs
// ends the loop.
int MainForm::copyRowsToFolder(const std::vector<int>& rows, const std::string& folder)
{
    WindowTalk talk(this);
    CopyBatch batch;
    // A copy, because AddTrailingSlash changes its argument in place.
    std::string to = folder;
    AddTrailingSlash(to);
    for (const int r : rows) {
        CopyFileVersioned(table_.cell(r, table_.directoryColumn()), table_.cell(r, table_.nameColumn()), to,
                          profile_.options.OverwriteMode, batch, talk);
        if (!batch.running)
            break;
    }
    return batch.copied;
}

void MainForm::copyRowsToMainTable(const FileTable& from, bool all)
{
    if (guard_.busy())
        return;
    // Changes to the main table stand between begin and end, so that the view does not work on a
    // half-changed table.
    model_->begin();
    CopyRowsToMainTable(table_, from, all);
    model_->end();
    refreshTable();
    showTableCounts();
}

void MainForm::showXferMenu(const FileTable& from, const QPoint& at)
{
    xferSource_ = &from;
    // Blocks until the menu closes, so the commands find the source set above and nothing holds it
    // afterwards.
    xferMenu_->exec(at);
    xferSource_ = nullptr;
}

// Opens the menu at the middle of the current cell. visualRect is in viewport coordinates, so the
// viewport does the mapping. popup returns at once, which lets tableKey go on to set the focus.
void MainForm::popRowMenu()
{
    const QModelIndex i = tableView_->currentIndex();
    const QRect r = tableView_->visualRect(i);
    rowMenu_->popup(tableView_->viewport()->mapToGlobal(r.center()));
}

// ---------------------------------------------------------------- file actions

void MainForm::viewFile()
{
    const int row = currentRow();
    if (row < 1)
        return;
    // The hidden cell 0 goes along with the path, and the callback lets the viewer hand an archive
    // over to viewZipContents.
    viewRowFile(this, table_.pathOf(row), table_.cell(row, 0), profile_.options,
                [this](const std::string& p) { viewZipContents(p); });
}

// Gives true once a listing with at least one entry has been read, even if no hook is set to show
// it. A missing file and a listing without entries each get their own message and give false.
bool MainForm::viewZipContents(const std::string& path)
{
    if (!NormalFileExists(path)) {
        platform::msgBox(QStringLiteral("File does not exist!"), platform::MsgButtons::Ok,
                         QStringLiteral("Error reading file"), platform::MsgIcon::Critical, 1, this);
        return false;
    }
    // archive_ is a member used again for each archive, so the earlier listing is dropped first
    // and the current size unit taken.
    archive_.reset(profile_.options.SizeUnit);
    ListArchive(path, archive_);
    if (archive_.rows.empty()) {
        message(qs("No compressed files in" + lb + path));
        return false;
    }
    if (showArchiveListing)
        showArchiveListing(path, archive_);
    return true;
}

// findExecutable searches the PATH and gives an empty text when it finds nothing; the fixed path
// then stands in.
std::string MainForm::defaultEditor() const
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return opener.isEmpty() ? std::string("/usr/bin/xdg-open") : opener.toStdString();
}

void MainForm::openWithEditor()
{
    const int row = currentRow();
    if (row < 1)
        return;
    if (!platform::startProgram(qs(profile_.options.NotepadPath), {qs(table_.pathOf(row))}))
        message(qs("Unable to start the text editor:" + lb + profile_.options.NotepadPath));
}

void MainForm::runFile()
{
    const int row = currentRow();
    if (row >= 1)
        shellOpenFile(table_.pathOf(row));
}

void MainForm::showProperties()
{
    const int row = currentRow();
    // pathOf is asked only for a real row; with no current row the path stays empty and nothing
    // opens.
    const std::string path = row >= 1 ? table_.pathOf(row) : std::string();
    if (path.empty())
        return;
    showModalOn(info_, path);
}

void MainForm::showAttributes()
{
    const int row = currentRow();
    const std::string path = row >= 1 ? table_.pathOf(row) : std::string();
    if (path.empty())
        return;
    // The path is copied into the callback, so it stays that of the row the window was opened on.
    // The selected rows, by contrast, are read when the user applies the change.
    attr_->apply = [this, path](bool readOnly) {
        message(qs(ApplyReadOnly(table_, table_.selectedRows(), path, readOnly)));
    };
    showModalOn(attr_, path);
}

// ---------------------------------------------------------------- saves and loads

std::string MainForm::showOpenSaveDialog(bool save, const QString& title, const QString& filter)
{
    platform::FileRequest r;
    r.title = title;
    r.filter = filter;
    r.initialFolder = qs(profile_.options.DefaultPath);
    // After a first save or load the dialog starts at that file: "/home/me/list.csv" gives the
    // folder "/home/me/" and the name "list.csv". Before that, or if the path has no slash, it
    // starts in the profile's default folder.
    const auto slash = lastFilePath_.rfind('/');
    if (!lastFilePath_.empty() && slash != std::string::npos) {
        r.initialFolder = qs(lastFilePath_.substr(0, slash + 1));
        r.fileName = qs(lastFilePath_.substr(slash + 1));
    }
    r.fileMustExist = !save;
    const platform::FileAnswer a = save ? platform::dialogs().saveFile(r, this) : platform::dialogs().openFile(r, this);
    // Puts the working folder back whatever the dialog did to it. It comes before the test for
    // Cancel so that both ways out are covered.
    QDir::setCurrent(qs(programFolder_));
    if (a.cancelled())
        return {};
    const std::string path = a.path.toStdString();
    // A path to load is taken as chosen; only a save has its extension forced. Callers take an
    // empty path as a Cancel.
    return save ? ForceExtension(path, ForcedExtension(filter.toStdString())) : path;
}

// A missing or an empty file has nothing to lose, so it needs no question. The path is taken by
// reference, and callers have to write to what it holds after the call.
bool MainForm::confirmReplace(std::string& path)
{
    if (files::SafeFileLen(path) < 1)
        return true;
    WindowTalk talk(this);
    return ConfirmCopyOverwrite(path, profile_.options.OverwriteMode, talk) == kYes;
}

bool MainForm::writeFileLines(const std::string& path, const std::vector<std::string>& lines)
{
    return platform::writeTextLines(path, lines);
}

void MainForm::reportCreated(const std::string& kind, const std::string& path)
{
    // The length is read back from disk, so this is to be called only after the file has been
    // written.
    message(qs(FileCreatedText(kind, path, static_cast<double>(files::SafeFileLen(path)))));
}

void MainForm::saveTable(TableFileKind kind)
{
    std::vector<int> widths;
    // Widths go out in twips, with 0 for a hidden column. Columns count from 1 but the list from
    // 0, so widths[0] belongs to column 1.
    for (int i = 1; i <= table_.columnCount(); ++i)
        widths.push_back(tableView_->isColumnHidden(i) ? 0 : tableView_->columnWidth(i) * kTwipsPerPixel);
    saveTableOf(table_, widths, kind);
}

// Takes its table as an argument, so a table other than the main one can be saved too. widths
// needs one entry a column and matters only for the text kind.
void MainForm::saveTableOf(const FileTable& t, const std::vector<int>& widths, TableFileKind kind)
{
    if (guard_.busy())
        return;
    if (t.rowCount() == 0) {
        message(QStringLiteral("Nothing to save"));
        return;
    }
    // The text file is laid out by the column widths, so the user hears which columns are too
    // narrow to be saved before choosing a file.
    if (kind == TableFileKind::Text) {
        const auto narrow = NarrowColumns(widths);
        if (!narrow.empty()) {
            std::string text = "following columns will not be saved:";
            for (const int c : narrow)
                text += lb + t.column(c).name;
            message(qs(text));
        }
    }
    const TableFileTexts& texts = kTableFiles[static_cast<std::size_t>(kind)];
    const QString filters[] = {kHtmlFilter, kCsvFilter, kTxtFilter};
    std::string path = showOpenSaveDialog(true, QString::fromLatin1(texts.title), filters[static_cast<std::size_t>(kind)]);
    // An empty path means Cancel. Both ways out come before the guard is held and leave the last
    // file path as it was.
    if (path.empty() || !confirmReplace(path))
        return;
    auto hold = guard_.hold();
    WindowProgress progress(*this);
    progress.begin(texts.progress);
    std::vector<std::string> lines = kind == TableFileKind::Html  ? HtmlTableLines(t, StampNow())
                                     : kind == TableFileKind::Csv ? CsvTableLines(t)
                                                                  : TextTableLines(t, widths);
    const bool ok = writeFileLines(path, lines);
    endTableProgress();
    showMiddle({});
    if (!ok) {
        message(qs(kind == TableFileKind::Text ? "Error saving to " + path
                                               : "Unable to create " + std::string(texts.created) + " file." + lb +
                                                     "Filename: " + path));
        return;
    }
    // Set only after a good write, so the next file dialog starts at a file that exists.
    lastFilePath_ = path;
    reportCreated(texts.created, path);
}

// Writes lines the caller has already made. False stands for a Cancel, a refused overwrite or a
// failed write; only the failed write is reported here.
bool MainForm::saveExportLines(bool html, const std::vector<std::string>& lines)
{
    std::string path = showOpenSaveDialog(true,
                                          html ? QStringLiteral("Save table to HTML file")
                                               : QStringLiteral("Save table to a CommaSeparatedValues (CSV) file"),
                                          html ? kHtmlFilter : kCsvFilter);
    if (path.empty() || !confirmReplace(path))
        return false;
    if (!writeFileLines(path, lines)) {
        message(qs(std::string(html ? "Unable to create HTML file." : "Unable to create CSV file.") + lb + "Filename: " + path));
        return false;
    }
    lastFilePath_ = path;
    reportCreated(html ? "HTML" : "CSV", path);
    return true;
}

std::unique_ptr<Progress> MainForm::longWorkProgress()
{
    // Cleared first, or a Stop left over from earlier work would end the new work at its first
    // check.
    stopRequested_ = false;
    return std::make_unique<WindowProgress>(*this);
}

std::unique_ptr<Talk> MainForm::talkFor(QWidget* owner) { return std::make_unique<WindowTalk>(owner); }

std::string MainForm::defaultFolder() const
{
    // Falls back to the program folder, and the result ends in "/", so a file name can be added
    // directly.
    std::string f = profile_.options.DefaultPath.empty() ? programFolder_ : profile_.options.DefaultPath;
    AddTrailingSlash(f);
    return f;
}

void MainForm::saveTableAsHtml() { saveTable(TableFileKind::Html); }
void MainForm::saveTableAsCsv() { saveTable(TableFileKind::Csv); }
void MainForm::saveTableAsText() { saveTable(TableFileKind::Text); }

void MainForm::loadCsv()
{
    if (guard_.busy())
        return;
    const std::string path = showOpenSaveDialog(false, QStringLiteral("Load a CSV file to table"), kCsvFilter);
    if (path.empty())
        return;
    const auto lines = platform::readTextLines(path);
    const QString readError = qs("Error reading file:" + lb + path);
    // The file and its header are checked before the table is touched, so an unreadable file
    // leaves the old rows in place.
    if (!lines || lines->empty()) {
        message(readError);
        return;
    }
    CsvHeaderFault fault{};
    const auto header = ParseCsvHeader((*lines)[0], &fault);
    if (fault == CsvHeaderFault::NoNameOrDirectory) {
        message(QStringLiteral("Incorrect file format, NAME or DIECTORY not found"));
        selectTableRow(1);
        return;
    }
    if (!header) {
        message(readError);
        return;
    }
    closeCellEditor(false);
    auto hold = guard_.hold();
    stopRequested_ = false;
    WindowProgress progress(*this);
    progress.status(0, "records");
    progress.begin("loading CSV records");
    // A negative unit means the header names none. Otherwise the profile takes the file's unit, so
    // size columns filled later agree with the loaded ones.
    if (header->sizeUnit >= 0)
        profile_.options.SizeUnit = header->sizeUnit;
    model_->begin();
    // The old rows go here, so from this point on a stop or a bad record does not bring them back.
    table_.setColumns(header->columns);
    model_->end();
    refreshTable();
    const int n = table_.columnCount();
    const int nameCol = table_.nameColumn(), dirCol = table_.directoryColumn();
    int added = 0;
    bool damaged = false;
    model_->begin();
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const auto fields = ParseCsvRow((*lines)[i], n);
        // A record that cannot be parsed ends the load. The rows before it stay, and the message
        // follows after the view is up to date.
        if (!fields) {
            damaged = true;
            break;
        }
        // Column numbers start at 1 and the fields at 0: with NAME in column 3, the name is field
        // 2.
        const std::string& name = (*fields)[static_cast<std::size_t>(nameCol - 1)];
        const std::string& folder = (*fields)[static_cast<std::size_t>(dirCol - 1)];
        // Folder and name are joined as they stand, so the directory field has to end in "/".
        if (!NormalFileExists(folder + name)) {
            const auto answer = platform::msgBox(
                qs(folder + name + lb + "does not exist" + lb + lb + "click OK to ignore and continue, click Cancel to stop"),
                platform::MsgButtons::OkCancel, kTitle, platform::MsgIcon::None, 1, this);
            // Cancel stops the load but keeps the rows read so far; OK skips only this record.
            if (answer == platform::MsgResult::Cancel)
                break;
            continue;
        }
        FileRow row;
        row.extKey = ExtensionKey(name);
        row.cells = *fields;
        table_.addRow(std::move(row));
        progress.countLabel(++added);
        if (!progress.keepGoing())
            break;
    }
    model_->end();
    refreshTable();
    endTableProgress();
    if (damaged)
        message(readError);
    // With no row loaded, the drag tip and the last file path stay as they were.
    if (added == 0)
        return;
    showTableCounts();
    selectTableRow(1);
    tableView_->setToolTip({});
    lastFilePath_ = path;
    message(qs(platform::numberText(table_.rowCount()) + " records loaded from:" + lb + path));
}

void MainForm::saveTree(bool html)
{
    if (guard_.busy() || folderTree()->topLevelItemCount() == 0)
        return;
    std::string path = showOpenSaveDialog(true, html ? QStringLiteral("Save Tree as HTML file") : QStringLiteral("Save Tree to print file"),
                                          html ? kHtmlFilter : kPrnFilter);
    if (path.empty() || !confirmReplace(path))
        return;
    auto hold = guard_.hold();
    WindowProgress progress(*this);
    progress.begin(html ? "creating Tree HTML" : "creating Tree print file");
    // Only the first top node and what hangs below it are saved; the test at the start makes sure
    // there is one.
    const ExportNode root = exportNode(folderTree()->topLevelItem(0));
    const ExportStamp stamp = StampNow();
    bool ok = false;
    if (html) {
        // The page may come back empty, which counts as a failure like a failed write and ends in
        // the same message. The whole page is written as a single line.
        const auto page = TreeHtmlPage(root, stamp);
        ok = page && writeFileLines(path, {*page});
    } else {
        const auto lines = TreePrintLines(root, stamp);
        ok = lines && writeFileLines(path, *lines);
    }
    endTableProgress();
    showMiddle({});
    if (!ok) {
        message(qs(std::string(html ? "Unable to create HTML file." : "Unable to create PRN file.") + lb + "Filename: " + path));
        return;
    }
    lastFilePath_ = path;
    reportCreated(html ? "HTML" : "PRN", path);
}

void MainForm::saveTreeAsHtml() { saveTree(true); }
void MainForm::saveTreeAsPrintFile() { saveTree(false); }

// ---------------------------------------------------------------- columns

void MainForm::openColumnWindow(int column)
{
    if (guard_.busy() || column < 1)
        return;
    clickedColumn_ = column;
    // A column past the last is let through with an empty name: with five columns, 6 opens the
    // window for a place after the end.
    colOpts_->openFor(column, column <= table_.columnCount() ? qs(table_.column(column).name) : QString());
    showModal(colOpts_);
}

void MainForm::insertColumn(int position, int code)
{
    // Stored before the insert, while view and table still agree on the column numbers;
    // refreshTable would otherwise undo the dragged widths.
    for (int i = 1; i <= table_.columnCount(); ++i)
        table_.setColumnWidth(i, tableView_->columnWidth(i) * kTwipsPerPixel);
    std::string name = CodeName(code);
    // In twips, by the length of the bare name: four letters give 4 * 50 + 1000 = 1200. The unit
    // added to a SIZE heading below does not widen the column.
    const int width = static_cast<int>(name.size()) * 50 + 1000;
    if (code == SIZE)
        name += SizeUnitSuffix(profile_.options.SizeUnit);
    model_->begin();
    // The table returns where the column ended up, and that number, not the one asked for, is
    // filled.
    const int p = table_.insertColumn(position, {name, code, width});
    fillColumn(p);
    model_->end();
    refreshTable();
    endTableProgress();
}

// Works out one column's text for each row from the file's path. The buffer is one longer than the
// column count so that it can be indexed by column numbers from 1; it is used again for each row,
// and only entry col is read.
void MainForm::fillColumn(int col)
{
    std::vector<std::string> texts(static_cast<std::size_t>(table_.columnCount()) + 1);
    for (int r = 1; r <= table_.rowCount(); ++r) {
        FillColumnTexts(table_, table_.pathOf(r), col, col, profile_.options.SizeUnit, texts);
        table_.setCell(r, col, texts[static_cast<std::size_t>(col)]);
    }
}

void MainForm::deleteColumn(int column)
{
    if (guard_.busy() || column < 1 || column > table_.columnCount())
        return;
    const std::string name = table_.column(column).name;
    // Compares just the start, so headings with an addition are caught too. The two columns have
    // to stay because copyRowsToFolder reads a file's folder and name from them.
    if (name.rfind("NAME", 0) == 0 || name.rfind("DIREC", 0) == 0) {
        message(QStringLiteral("Cannot remove NAME or DIRECTORY column"));
        return;
    }
    if (!ask(qs("Remove column: " + name + " ?")))
        return;
    for (int i = 1; i <= table_.columnCount(); ++i)
        table_.setColumnWidth(i, tableView_->columnWidth(i) * kTwipsPerPixel);
    model_->begin();
    table_.removeColumn(column);
    model_->end();
    refreshTable();
    endTableProgress();
}

// ---------------------------------------------------------------- options, calendar, profile

void MainForm::openOptions()
{
    if (guard_.busy())
        return;
    // Filled at each opening, so the window shows the profile as it is now.
    options_->fill();
    showModal(options_);
}

void MainForm::applyLook()
{
    const ListerOptions& o = profile_.options;
    const QFont tableFont = platform::screenFont(qs(o.FontName), o.TableFontSize);
    tableView_->setFont(tableFont);
    treeGrid()->setFont(tableFont);
    editCell_->setFont(tableFont);
    // The row height follows from the table font, so it has to be set again whenever the font
    // changes.
    tableView_->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableFont).height() + 4);
    folderTree()->setFont(platform::screenFont(qs(o.FontName), o.TreeFontSize));
    // The option is kept in twips; whatever it holds, the tree is indented by at least 8 pixels a
    // level.
    folderTree()->setIndentation(std::max(8, o.TreeIndentation / kTwipsPerPixel));
    folderTree()->setIconSize(o.TreeNodeStyle == 6 ? QSize(0, 0) : QSize(16, 16));
    const double factor = NodeHeightFactor(o.TreeNodeHeight);
    const int base = QFontMetrics(folderTree()->font()).height() + 2;
    // A factor of 0 or less removes the style sheet and with it the fixed height. Otherwise the
    // base height is scaled: a base of 18 and a factor of 1.5 give 27 pixels.
    folderTree()->setStyleSheet(factor > 0 ? QStringLiteral("QTreeView::item { height: %1px; }").arg(std::lround(base * factor))
                                    : QString());
    tableView_->setShowGrid(o.GridLines != 0);
    treeGrid()->setShowGrid(o.GridLines != 0);
    model_->repaint();
}

void MainForm::openCalendar(int column)
{
    if (guard_.busy() || table_.selectedCount() == 0 || column < 1 || column > table_.columnCount())
        return;
    const std::string name = table_.column(column).name;
    const std::vector<int> rows = table_.selectedRows();
    calen_->setWindowTitle(qs(name));
    // The path is handed over only for a single row; for several rows the window gets their number
    // and an empty text.
    calen_->prepare(static_cast<int>(rows.size()), rows.size() == 1 ? qs(table_.pathOf(rows[0])) : QString());
    // Runs when a day is chosen. The column is the one the window was opened on, but the selected
    // rows are read anew at that time.
    calen_->change = [this, column](const Day& day) {
        const std::string failed = ApplyDayToRows(table_, table_.selectedRows(), column, day);
        model_->repaint();
        if (!failed.empty())
            message(qs(failed));
    };
    showModal(calen_);
}

void MainForm::profileShow()
{
    std::string text;
    for (const auto& line : ProfileShowLines(profile_.options, currentTreePath(), table_.rowCount(),
                                             panel(0)->toolTip().toStdString()))
        text += line + "\r\n";
    platform::msgBox(qs(text), platform::MsgButtons::Ok, QStringLiteral("Catalyx Options Profile"),
                     platform::MsgIcon::None, 1, this);
}

void MainForm::profileLoad()
{
    if (guard_.busy())
        return;
    const std::string path = showOpenSaveDialog(false, QStringLiteral("Load an existing Profile"), kProFilter);
    if (path.empty())
        return;
    // Read whole before anything is applied: a damaged file changes nothing.
    const auto p = LoadProfile(path);
    if (!p) {
        message(qs("Error reading profile file:" + lb + path));
        return;
    }
    closeCellEditor(false);
    applyProfile(*p);
    profilePath_ = path;
    WritePointerFile(programFolder_ + "Catalyx.cfg", profilePath_);
    lastFilePath_ = path;
    message(qs("Profile loaded from:" + lb + path));
}

void MainForm::profileSaveAs()
{
    if (guard_.busy())
        return;
    const std::string path = showOpenSaveDialog(true, QStringLiteral("Save current Profile"), kProFilter);
    if (path.empty())
        return;
    if (files::SafeFileLen(path) >= 1 && !ask(qs(path + lb + " file already exists, overwrite?")))
        return;
    // The old file is replaced only by a whole new one.
    if (!WriteProfile(path, currentProfile())) {
        message(qs("Unable to write the profile file:" + lb + path));
        return;
    }
    // Only a profile that was really written becomes the current one.
    profilePath_ = path;
    lastFilePath_ = path;
    // A pointer file that cannot be written is reported on its own; the profile itself is saved by
    // then, so the closing message still follows.
    if (!WritePointerFile(programFolder_ + "Catalyx.cfg", profilePath_))
        message(qs("Unable to write the pointer file:" + lb + programFolder_ + "Catalyx.cfg"));
    message(qs("Profile saved as:" + lb + profilePath_));
}

void MainForm::profileReset()
{
    if (guard_.busy() || !ask(QStringLiteral("Reset colors and other defaults?")))
        return;
    std::error_code ec;
    // The form with an error code does not throw when there is no temporary folder.
    std::string temp = fs::temp_directory_path(ec).string();
    AddTrailingSlash(temp);
    ResetDefaults(profile_.options, temp);
    // The filter is kept here and shown elsewhere, so the hook, if set, clears the other side as
    // well.
    filter_ = QueryFilter{};
    if (clearQueryFilter)
        clearQueryFilter();
    const QFont arial = platform::screenFont(QStringLiteral("Arial"), 8);
    tableView_->setFont(arial);
    treeGrid()->setFont(arial);
    tableView_->setShowGrid(true);
    treeGrid()->setShowGrid(true);
    // In twips, as the profile's indentation is in applyLook.
    folderTree()->setIndentation(300 / kTwipsPerPixel);
    folderTree()->setIconSize(QSize(16, 16));
    refreshTree();
    endTableProgress();
}

// ---------------------------------------------------------------- sums

void MainForm::showHoverFolderSize(QTreeWidgetItem* item)
{
    if (profile_.options.ShowSizeOnHover != 1)
        return;
    // The node's key is kept in its user data. With no node under the mouse the key is empty,
    // which is no folder, so both texts are cleared.
    const std::string key = item ? item->data(0, Qt::UserRole).toString().toStdString() : std::string();
    if (nodeKindOf(key) != NodeKind::Folder) {
        showMiddle({});
        showRight({});
        return;
    }
    showMiddle(qs(key));
    const QStorageInfo volume(qs(key));
    std::string root = volume.rootPath().toStdString();
    std::string k = key;
    // Both get a trailing slash before they are compared, so "/mnt/disk" and "/mnt/disk/" count as
    // the same place.
    AddTrailingSlash(root);
    AddTrailingSlash(k);
    if (volume.isValid() && root == k) {
        // A whole drive: its used space, never a walk of it.
        const std::int64_t used = volume.bytesTotal() - volume.bytesFree();
        showRight(qs(FormatSizeText(static_cast<double>(used))));
        return;
    }
    const std::int64_t size = folderSizes_.size(key);
    // A negative size stands for no answer, and the text is then left empty instead of showing a
    // number.
    showRight(size >= 0 ? qs(FormatSizeText(static_cast<double>(size))) : QString());
}

TypeSizes MainForm::fileTypeSizes() { return fileTypeSizes(table_); }

DirectorySizes MainForm::directorySizes() { return directorySizes(table_); }

TypeSizes MainForm::fileTypeSizes(FileTable& source)
{
    // An empty result is also what running work gives, so a caller cannot tell the two apart from
    // the result alone.
    if (guard_.busy())
        return {};
    auto hold = guard_.hold();
    stopRequested_ = false;
    WindowProgress progress(*this);
    // Compared by address: only the main table is shown through model_, so another table is worked
    // on without the begin and end pair or a refresh.
    const bool main = &source == &table_;
    if (main)
        model_->begin();
    TypeSizes r = BuildFileTypeSizes(source, profile_.options.SizeUnit, FileLength, progress);
    if (main) {
        model_->end();
        refreshTable();
    }
    endTableProgress();
    showMiddle({}); // the work's last step is done
    return r;
}

DirectorySizes MainForm::directorySizes(FileTable& source)
{
    if (guard_.busy())
        return {};
    auto hold = guard_.hold();
    stopRequested_ = false;
    WindowProgress progress(*this);
    // As in fileTypeSizes, the model is told only when the work is on the table it shows.
    const bool main = &source == &table_;
    if (main)
        model_->begin();
    DirectorySizes r = BuildDirectorySizes(source, FileLength, progress);
    if (main) {
        model_->end();
        refreshTable();
    }
    endTableProgress();
    showMiddle({}); // no "sorting sizes" left beside the chart
    return r;
}

} // namespace catalyx
