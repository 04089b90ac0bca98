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

PrintTableForm* ToolCommands::printTableForm()
{
    if (!print_)
        print_ = new PrintTableForm(w_);
    if (!printPdfOutput.isEmpty())
        print_->setPdfOutput(printPdfOutput);
    return print_;
}

void ToolCommands::openZipForm(FileTable& source, bool zip, const std::string& destination)
{
    if (w_.guard_.busy())
        return;
    const int row = w_.rows().currentRow();
    zipForm()->openModal(zip ? ZipForm::Mode::Zip : ZipForm::Mode::Copy, source, destination);
    if (&source == &w_.table_ && row >= 1 && row <= w_.table_.rowCount())
        w_.selectTableRow(row);
}

void ToolCommands::zipCommand()
{
    if (w_.guard_.busy())
        return;
    if (w_.table_.rowCount() == 0) {
        say(&w_, "Nothing to zip");
        return;
    }
    openZipForm(w_.table_, true);
}

void ToolCommands::copyCommand()
{
    if (w_.guard_.busy())
        return;
    if (w_.table_.rowCount() == 0) {
        say(&w_, "Nothing to copy");
        return;
    }
    if (w_.currentTreePath().empty() || w_.currentTreePath()[0] != '/') {
        say(&w_, "Select a folder to copy to");
        return;
    }
    openZipForm(w_.table_, false, w_.currentTreePath());
}

void ToolCommands::rowsDroppedOnNode(QTreeWidgetItem* target, RowsSource from)
{
    if (w_.guard_.busy() || !target)
        return;
    FileTable* source = from == RowsSource::ResultTable ? resultTable : &w_.table_;
    if (!source)
        return;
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
    if (w_.guard_.busy())
        return;
    if (source.rowCount() == 0) {
        say(&w_, "Nothing to print");
        return;
    }
    // Without an installed printer the dialog offers a PDF file.
    const std::string title = "Catalyx";
    printTableForm()->openModal(PrintGridOfTable(source), PrintMode::Table, setTitle ? &title : nullptr);
}

void ToolCommands::printCommand() { printFileTable(w_.table_, true); }

void ToolCommands::showTypeSizesOf(FileTable& source)
{
    if (w_.guard_.busy())
        return;
    if (source.rowCount() == 0) {
        say(&w_, "nothing to count");
        return;
    }
    const TypeSizes sizes = fileTypeSizes(source);
    if (sizes.stopped || sizes.rows.empty())
        return;
    sizeSumForm()->showTypeSizes(sizes);
}

void ToolCommands::showDirectoryChartOf(FileTable& source)
{
    if (w_.guard_.busy())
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

TypeSizes ToolCommands::fileTypeSizes() { return fileTypeSizes(w_.table_); }

DirectorySizes ToolCommands::directorySizes() { return directorySizes(w_.table_); }

template <class Sums, class Build>
Sums ToolCommands::buildSums(FileTable& source, Build build)
{
    if (w_.guard_.busy())
        return {};
    auto hold = w_.guard_.hold();
    w_.stopRequested_ = false;
    MainForm::WindowProgress progress(w_);
    const bool main = &source == &w_.table_;
    if (main)
        w_.model_->begin();
    Sums r = build(progress);
    if (main) {
        w_.model_->end();
        w_.refreshTable();
    }
    w_.endTableProgress();
    w_.showMiddle({}); // the work's last step is done: no "sorting sizes" left beside the result
    return r;
}

TypeSizes ToolCommands::fileTypeSizes(FileTable& source)
{
    return buildSums<TypeSizes>(source, [&](Progress& progress) {
        return BuildFileTypeSizes(source, w_.profile_.options.SizeUnit, FileLength, progress);
    });
}

DirectorySizes ToolCommands::directorySizes(FileTable& source)
{
    return buildSums<DirectorySizes>(source,
                                     [&](Progress& progress) { return BuildDirectorySizes(source, FileLength, progress); });
}

} // namespace catalyx
