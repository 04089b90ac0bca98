/*
 * Writes the file table as HTML, CSV or text and the folder tree as HTML or a print file, and
 * reads a CSV file back into the main table. A save asks for a path, settles whether an existing
 * file may be replaced, writes, and then reports the result. The table and tree saves and the CSV
 * load refuse to start while the shared guard is busy and hold it during their own work. The
 * shared last file path changes only after a success, so a cancelled or failed run leaves it as it
 * was.
 */
#include "apps/catalyx/TableFiles.h"

#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/RowCommands.h"
#include "apps/catalyx/WindowProgress.h"
#include "apps/catalyx/WindowTexts.h"
#include "apps/catalyx/engine/exports.h"
#include "apps/catalyx/engine/table_texts.h"
#include "files/paths.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QTreeWidgetItem>

namespace catalyx {

namespace {

using platform::kTwipsPerPixel;
using platform::qs;

const QString kHtmlFilter = QStringLiteral("HTML Files (*.html)|*.html|All Files (*.*)|*.*");
const QString kCsvFilter = QStringLiteral("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
const QString kTxtFilter = QStringLiteral("TXT Files (*.txt)|*.txt|All Files (*.*)|*.*");
const QString kPrnFilter = QStringLiteral("PRN Files (*.prn)|*.prn|All Files (*.*)|*.*");

// The save dialog's title, the progress caption and the created file's kind,
// by TableFileKind.
struct TableFileTexts {
    const char* title;
    const char* progress;
    const char* created;
};
// Indexed by the numeric value of TableFileKind, as is the filters array in saveTableOf, so the
// order here, there and in the enum must agree.
constexpr TableFileTexts kTableFiles[] = {
    {"Save table as HTML file", "creating HTML", "HTML"},
    {"Save table to a CommaSeparatedValues (CSV) file", "creating CSV file", "CSV"},
    {"Save table as a text (TXT) file", "creating TXT file", "TEXT"},
};

// Copies the item's first column and, by recursion, everything below it, keeping the children's
// order. The result no longer depends on the tree widget.
ExportNode exportNode(const QTreeWidgetItem* item)
{
    ExportNode n{platform::ss(item->text(0)), {}};
    for (int i = 0; i < item->childCount(); ++i)
        n.children.push_back(exportNode(item->child(i)));
    return n;
}

} // namespace

// A length below 1 counts as nothing to lose, so a missing or empty file is replaced without a
// question. Otherwise the overwrite option decides, and any answer but kYes ends the save. The
// path goes in by reference and callers write to it afterwards, so they use whatever it holds
// after the question.
bool TableFiles::confirmReplace(std::string& path)
{
    if (files::SafeFileLen(path) < 1)
        return true;
    const std::unique_ptr<Talk> talk = w_.talkFor(&w_);
    return ConfirmCopyOverwrite(path, s_.profile.options.OverwriteMode, *talk) == kYes;
}

// Reads the length back from the disk, so call it only once the file is completely written.
void TableFiles::reportCreated(const std::string& kind, const std::string& path)
{
    w_.message(qs(FileCreatedText(kind, path, static_cast<double>(files::SafeFileLen(path)))));
}

// Entry 0 of widths belongs to column 1. A hidden column gets 0, so with column 2 of three hidden
// the list is {w1, 0, w3}; the others are turned from pixels into twips.
void TableFiles::saveTable(TableFileKind kind)
{
    std::vector<int> widths;
    for (int i = 1; i <= s_.table.columnCount(); ++i)
        widths.push_back(s_.tableView->isColumnHidden(i) ? 0 : s_.tableView->columnWidth(i) * kTwipsPerPixel);
    saveTableOf(s_.table, widths, kind);
}

// Takes any table with its widths, not just the main one. The widths matter only for the text
// kind: HTML and CSV ignore them.
void TableFiles::saveTableOf(const FileTable& t, const std::vector<int>& widths, TableFileKind kind)
{
    if (s_.guard.busy())
        return;
    if (t.rowCount() == 0) {
        w_.message(QStringLiteral("Nothing to save"));
        return;
    }
    if (kind == TableFileKind::Text) {
        // This only warns: the save goes on after the message without the listed columns.
        const auto narrow = NarrowColumns(widths);
        if (!narrow.empty()) {
            std::string text = "following columns will not be saved:";
            for (const int c : narrow)
                text += lb + t.column(c).name;
            w_.message(qs(text));
        }
    }
    const TableFileTexts& texts = kTableFiles[static_cast<std::size_t>(kind)];
    const QString filters[] = {kHtmlFilter, kCsvFilter, kTxtFilter};
    std::string path = w_.showOpenSaveDialog(true, QString::fromLatin1(texts.title), filters[static_cast<std::size_t>(kind)]);
    if (path.empty() || !confirmReplace(path))
        return;
    // Taken after the dialogs, so a cancelled save never holds the guard.
    auto hold = s_.guard.hold();
    WindowProgress progress(w_, s_);
    progress.begin(texts.progress);
    platform::WriteResult written;
    if (kind == TableFileKind::Html) {
        // Written as it goes: a whole listing's page is never held whole.
        const ExportStamp stamp = StampNow();
        // Settled once beforehand, because the writer and the line producer must agree on the
        // encoding.
        const bool codePage = HtmlTableInCodePage(t, stamp);
        platform::TextLinesWrite out(path, codePage);
        ForEachHtmlTableLine(t, stamp, codePage, [&](const std::string& line) { out.line(line); });
        written = out.finish();
    } else {
        written = platform::writeTextLines(path, kind == TableFileKind::Csv ? CsvTableLines(t) : TextTableLines(t, widths));
    }
    // The progress display ends before either outcome is reported, so no message appears over a
    // bar still running.
    w_.endTableProgress();
    w_.showMiddle({});
    if (!written) {
        w_.message(qs((kind == TableFileKind::Text ? "Error saving to " + path
                                                   : "Unable to create " + std::string(texts.created) + " file." + lb +
                                                         "Filename: " + path) +
                      lb + written.reason()));
        return;
    }
    s_.lastFilePath = path;
    reportCreated(texts.created, path);
}

// Writes lines the caller has already made. False covers a cancelled dialog, a refused replacement
// and a failed write; only the last shows a message here.
bool TableFiles::saveExportLines(bool html, const std::vector<std::string>& lines)
{
    std::string path = w_.showOpenSaveDialog(true,
                                             html ? QStringLiteral("Save table to HTML file")
                                                  : QStringLiteral("Save table to a CommaSeparatedValues (CSV) file"),
                                             html ? kHtmlFilter : kCsvFilter);
    if (path.empty() || !confirmReplace(path))
        return false;
    if (const platform::WriteResult written = platform::writeTextLines(path, lines); !written) {
        w_.message(qs(std::string(html ? "Unable to create HTML file." : "Unable to create CSV file.") + lb +
                      "Filename: " + path + lb + written.reason()));
        return false;
    }
    s_.lastFilePath = path;
    reportCreated(html ? "HTML" : "CSV", path);
    return true;
}

void TableFiles::saveTableAsHtml() { saveTable(TableFileKind::Html); }

void TableFiles::saveTableAsCsv() { saveTable(TableFileKind::Csv); }

void TableFiles::saveTableAsText() { saveTable(TableFileKind::Text); }

// The table stays untouched until the header has been accepted. From then on the rows already
// added are kept, however the loop ends.
void TableFiles::loadCsv()
{
    if (s_.guard.busy())
        return;
    const std::string path = w_.showOpenSaveDialog(false, QStringLiteral("Load a CSV file to table"), kCsvFilter);
    if (path.empty())
        return;
    // Read as records, not lines: a quoted name may hold a line end.
    platform::CsvRecords csv = platform::readCsvFile(path);
    auto readError = [&](const std::string& reason) {
        return qs("Error reading file:" + lb + path + (reason.empty() ? std::string() : lb + reason));
    };
    if (csv.records.empty()) {
        w_.message(readError(csv.fault));
        return;
    }
    auto& records = csv.records;
    CsvHeaderFault fault{};
    const auto header = ParseCsvHeader(records[0], &fault);
    // Tested before the missing header, since this fault has a message of its own; other header
    // failures get the general one.
    if (fault == CsvHeaderFault::NoNameOrDirectory) {
        w_.message(QStringLiteral("Incorrect file format, NAME or DIECTORY not found"));
        w_.selectTableRow(1);
        return;
    }
    if (!header) {
        w_.message(readError({}));
        return;
    }
    // The NAME editor sits over a row of the old contents, so it closes before the columns change.
    w_.rows().closeCellEditor(false);
    auto hold = s_.guard.hold();
    // Clears a stop asked for during earlier work, so that it does not carry over to this load.
    s_.stopRequested = false;
    WindowProgress progress(w_, s_);
    progress.status(0, "records");
    progress.begin("loading CSV records");
    // A negative unit means the header gave none, and the current option stays.
    if (header->sizeUnit >= 0)
        s_.profile.options.SizeUnit = header->sizeUnit;
    s_.model->begin();
    s_.table.setColumns(header->columns);
    s_.model->end();
    w_.refreshTable();
    // Read after setColumns, because the count and the positions of the two columns come from the
    // file's header.
    const int n = s_.table.columnCount();
    const int nameCol = s_.table.nameColumn(), dirCol = s_.table.directoryColumn();
    int added = 0;
    // Starts with the reader's own fault, so the records read before it are still loaded and the
    // fault is told at the end.
    std::string damage = csv.fault;
    s_.model->begin();
    for (std::size_t i = 1; i < records.size(); ++i) {
        std::vector<std::string> fields = std::move(records[i]);
        // A short record ends the load. Records are numbered with the header as 1, so index 3 with
        // 4 fields under 5 columns gives "record 4 holds 4 of 5 fields".
        if (fields.size() < static_cast<std::size_t>(n)) {
            damage = "record " + std::to_string(i + 1) + " holds " + std::to_string(fields.size()) + " of " +
                     std::to_string(n) + " fields";
            break;
        }
        // Fields beyond the header's columns are dropped.
        fields.resize(static_cast<std::size_t>(n));
        const std::string& name = fields[static_cast<std::size_t>(nameCol - 1)];
        const std::string& folder = fields[static_cast<std::size_t>(dirCol - 1)];
        // Folder and name are joined with nothing between them, so the directory field must end in
        // its separator.
        if (!NormalFileExists(folder + name)) {
            const auto answer = platform::msgBox(
                qs(folder + name + lb + "does not exist" + lb + lb + "click OK to ignore and continue, click Cancel to stop"),
                platform::MsgButtons::OkCancel, kTitle, platform::MsgIcon::None, 1, &w_);
            // Cancel ends the loading but keeps the rows so far; OK skips just this record.
            if (answer == platform::MsgResult::Cancel)
                break;
            continue;
        }
        FileRow row;
        // name refers into fields, so the key is taken before the fields move into the row.
        row.extKey = ExtensionKey(name);
        row.cells = std::move(fields);
        s_.table.addRow(std::move(row));
        progress.countLabel(++added);
        if (!progress.keepGoing())
            break;
    }
    // Closes the begin() above the loop. The loop's exits are all breaks, not returns, so that
    // this line is reached each time.
    s_.model->end();
    w_.refreshTable();
    w_.endTableProgress();
    if (!damage.empty())
        w_.message(readError(damage));
    // With no row added the last path stays as it was and no success message follows.
    if (added == 0)
        return;
    w_.showTableCounts();
    w_.selectTableRow(1);
    s_.tableView->setToolTip({});
    s_.lastFilePath = path;
    w_.message(qs(platform::numberText(s_.table.rowCount()) + " records loaded from:" + lb + path));
}

void TableFiles::saveTree(bool html)
{
    // The empty tree is ruled out here because the first top-level item is used below without a
    // check; only that item and its descendants are exported.
    if (s_.guard.busy() || w_.folderTree()->topLevelItemCount() == 0)
        return;
    std::string path = w_.showOpenSaveDialog(true,
                                             html ? QStringLiteral("Save Tree as HTML file")
                                                  : QStringLiteral("Save Tree to print file"),
                                             html ? kHtmlFilter : kPrnFilter);
    if (path.empty() || !confirmReplace(path))
        return;
    auto hold = s_.guard.hold();
    WindowProgress progress(w_, s_);
    progress.begin(html ? "creating Tree HTML" : "creating Tree print file");
    const ExportNode root = exportNode(w_.folderTree()->topLevelItem(0));
    const ExportStamp stamp = StampNow();
    std::optional<platform::WriteResult> written; // none when the tree gave no page
    if (html) {
        if (const auto page = TreeHtmlPage(root, stamp))
            written = platform::writeTextLines(path, {*page});
    } else {
        if (const auto lines = TreePrintLines(root, stamp))
            written = platform::writeTextLines(path, *lines);
    }
    w_.endTableProgress();
    w_.showMiddle({});
    // Two failures share this message: no page or lines were produced, or the write failed. Only
    // the second has a reason to add.
    if (!written || !*written) {
        w_.message(qs(std::string(html ? "Unable to create HTML file." : "Unable to create PRN file.") + lb +
                      "Filename: " + path + (written ? lb + written->reason() : std::string())));
        return;
    }
    s_.lastFilePath = path;
    reportCreated(html ? "HTML" : "PRN", path);
}

void TableFiles::saveTreeAsHtml() { saveTree(true); }

void TableFiles::saveTreeAsPrintFile() { saveTree(false); }

} // namespace catalyx
