/*
 * Checks whether a tool may run, then hands the work to that tool's window or to the summary
 * builders. The commands share a pattern: leave silently while the guard is busy, name the reason
 * when there is nothing to work on, then open the window. Zip and copy meet in openZipForm, and
 * both summaries run through buildSums, which holds the guard and has returned before a result
 * window opens. The windows are created once and reused, so their state carries over between
 * calls.
 */
#include "apps/catalyx/tools/ToolCommands.h"

#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/RowCommands.h"
#include "apps/catalyx/WindowProgress.h"
#include "apps/catalyx/tools/DirChartForm.h"
#include "apps/catalyx/tools/PrintTableForm.h"
#include "apps/catalyx/tools/SizeSumForm.h"
#include "apps/catalyx/tools/ZipForm.h"
#include "platform/dialogs.h"

namespace catalyx {

namespace {

void say(QWidget* owner, const char* text)
{
    platform::msgBox(QString::fromLatin1(text), platform::MsgButtons::Ok, QStringLiteral("Catalyx"),
                     platform::MsgIcon::None, 1, owner);
}

} // namespace

// The form takes the main window as its Qt parent, which deletes it; the pointer kept here is
// never deleted by this class.
ZipForm* ToolCommands::zipForm()
{
    if (!zip_)
        zip_ = new ZipForm(w_);
    return zip_;
}

SizeSumForm* ToolCommands::sizeSumForm()
{
    if (!sizeSum_)
        sizeSum_ = new SizeSumForm(w_);
    return sizeSum_;
}

DirChartForm* ToolCommands::dirChartForm()
{
    if (!dirChart_)
        dirChart_ = new DirChartForm(w_);
    return dirChart_;
}

// The PDF path is passed on at each call and not just at creation, so a target set after the
// dialog exists still reaches it. An empty path leaves the dialog's own setting alone.
PrintTableForm* ToolCommands::printTableForm()
{
    if (!print_)
        print_ = new PrintTableForm(w_);
    if (!printPdfOutput_.isEmpty())
        print_->setPdfOutput(printPdfOutput_);
    return print_;
}

void ToolCommands::openZipForm(FileTable& source, bool zip, const std::string& destination)
{
    if (s_.guard.busy())
        return;
    // Read before the dialog opens, as openModal returns only after it closes and the work may
    // have changed the table by then. The row is selected again only for the main table and only
    // if it still exists: row 5 is dropped when 3 rows are left.
    const int row = w_.rows().currentRow();
    zipForm()->openModal(zip ? ZipForm::Mode::Zip : ZipForm::Mode::Copy, source, destination);
    if (&source == &s_.table && row >= 1 && row <= s_.table.rowCount())
        w_.selectTableRow(row);
}

void ToolCommands::zipCommand()
{
    if (s_.guard.busy())
        return;
    if (s_.table.rowCount() == 0) {
        say(&w_, "Nothing to zip");
        return;
    }
    openZipForm(s_.table, true);
}

void ToolCommands::copyCommand()
{
    if (s_.guard.busy())
        return;
    if (s_.table.rowCount() == 0) {
        say(&w_, "Nothing to copy");
        return;
    }
    // The empty test must come first, as it guards the access to the first character. A tree path
    // that does not start with a slash is not taken as a copy target.
    if (w_.currentTreePath().empty() || w_.currentTreePath()[0] != '/') {
        say(&w_, "Select a folder to copy to");
        return;
    }
    openZipForm(s_.table, false, w_.currentTreePath());
}

void ToolCommands::rowsDroppedOnNode(QTreeWidgetItem* target, RowsSource from)
{
    if (s_.guard.busy() || !target)
        return;
    FileTable* source = from == RowsSource::ResultTable ? resultTable_ : &s_.table;
    if (!source)
        return;
    // The node is activated before the path is read, because the destination is the tree's current
    // path and not something taken from the node itself. A drop from an empty table therefore
    // still moves the tree, without a message.
    w_.activateNode(target);
    if (source->rowCount() == 0)
        return;
    if (w_.currentTreePath().empty() || w_.currentTreePath()[0] != '/') {
        say(&w_, "Select a folder to copy to");
        return;
    }
    openZipForm(*source, false, w_.currentTreePath());
}

void ToolCommands::printFileTable(const FileTable& source, bool setTitle)
{
    if (s_.guard.busy())
        return;
    if (source.rowCount() == 0) {
        say(&w_, "Nothing to print");
        return;
    }
    // Without an installed printer the dialog offers a PDF file.
    const std::string title = "Catalyx";
    // A null title leaves the text in the dialog's title box as it is.
    printTableForm()->openModal(PrintGridOfTable(source), PrintMode::Table, setTitle ? &title : nullptr);
}

void ToolCommands::printCommand() { printFileTable(s_.table, true); }

void ToolCommands::showTypeSizesOf(FileTable& source)
{
    if (s_.guard.busy())
        return;
    if (source.rowCount() == 0) {
        say(&w_, "nothing to count");
        return;
    }
    const TypeSizes sizes = fileTypeSizes(source);
    // A stopped run or one without rows opens no window, so an earlier summary stays as it was.
    if (sizes.stopped || sizes.rows.empty())
        return;
    sizeSumForm()->showTypeSizes(sizes);
}

void ToolCommands::showDirectoryChartOf(FileTable& source)
{
    if (s_.guard.busy())
        return;
    if (source.rowCount() == 0) {
        say(&w_, "nothing to count");
        return;
    }
    const DirectorySizes sizes = directorySizes(source);
    if (sizes.stopped)
        return;
    dirChartForm()->showEntries(sizes.chart);
}

TypeSizes ToolCommands::fileTypeSizes() { return fileTypeSizes(s_.table); }

DirectorySizes ToolCommands::directorySizes() { return directorySizes(s_.table); }

// Runs one summary as guarded long work and returns its result; when other work is running it
// returns a default-made Sums without calling build. The begin and end calls bracket the build
// only for the main table, because the model is the view of that table; another table's owner has
// to refresh its own view.
template <class Sums, class Build>
Sums ToolCommands::buildSums(FileTable& source, Build build)
{
    if (s_.guard.busy())
        return {};
    auto hold = s_.guard.hold();
    // Clears a stop left from earlier work, which would otherwise still be set when this run
    // begins.
    s_.stopRequested = false;
    WindowProgress progress(w_, s_);
    const bool main = &source == &s_.table;
    if (main)
        s_.model->begin();
    Sums r = build(progress);
    if (main) {
        s_.model->end();
        w_.refreshTable();
    }
    w_.endTableProgress();
    w_.showMiddle({}); // the work's last step is done: no "sorting sizes" left beside the result
    return r;
}

// The size unit is read when the build runs, so a changed option counts from the next summary on.
TypeSizes ToolCommands::fileTypeSizes(FileTable& source)
{
    return buildSums<TypeSizes>(source, [&](Progress& progress) {
        return BuildFileTypeSizes(source, s_.profile.options.SizeUnit, FileLength, progress);
    });
}

DirectorySizes ToolCommands::directorySizes(FileTable& source)
{
    return buildSums<DirectorySizes>(source,
                                     [&](Progress& progress) { return BuildDirectorySizes(source, FileLength, progress); });
}

} // namespace catalyx
