// The main window's commands that open the table tools, over its own table
// or the result window's.
#include "apps/catalyx/MainForm.h"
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

ZipForm* MainForm::zipForm()
{
    if (!zip_)
        zip_ = new ZipForm(*this);
    return zip_;
}

SizeSumForm* MainForm::sizeSumForm()
{
    if (!sizeSum_)
        sizeSum_ = new SizeSumForm(*this);
    return sizeSum_;
}

DirChartForm* MainForm::dirChartForm()
{
    if (!dirChart_)
        dirChart_ = new DirChartForm(*this);
    return dirChart_;
}

PrintTableForm* MainForm::printTableForm()
{
    if (!print_)
        print_ = new PrintTableForm(*this);
    if (!printPdfOutput.isEmpty())
        print_->setPdfOutput(printPdfOutput);
    return print_;
}

void MainForm::openZipForm(FileTable& source, bool zip, const std::string& destination)
{
    if (guard_.busy())
        return;
    const int row = currentRow();
    zipForm()->openModal(zip ? ZipForm::Mode::Zip : ZipForm::Mode::Copy, source, destination);
    if (&source == &table_ && row >= 1 && row <= table_.rowCount())
        selectTableRow(row);
}

void MainForm::zipCommand()
{
    if (guard_.busy())
        return;
    if (table_.rowCount() == 0) {
        say(this, "Nothing to zip");
        return;
    }
    openZipForm(table_, true);
}

void MainForm::copyCommand()
{
    if (guard_.busy())
        return;
    if (table_.rowCount() == 0) {
        say(this, "Nothing to copy");
        return;
    }
    if (currentTreePath().empty() || currentTreePath()[0] != '/') {
        say(this, "Select a folder to copy to");
        return;
    }
    openZipForm(table_, false, currentTreePath());
}

void MainForm::rowsDroppedOnNode(QTreeWidgetItem* target, RowsSource from)
{
    if (guard_.busy() || !target)
        return;
    FileTable* source = from == RowsSource::ResultTable ? resultTable : &table_;
    if (!source)
        return;
    activateNode(target);
    if (source->rowCount() == 0)
        return;
    if (currentTreePath().empty() || currentTreePath()[0] != '/') {
        say(this, "Select a folder to copy to");
        return;
    }
    openZipForm(*source, false, currentTreePath());
}

void MainForm::printFileTable(const FileTable& source, bool setTitle)
{
    if (guard_.busy())
        return;
    if (source.rowCount() == 0) {
        say(this, "Nothing to print");
        return;
    }
    // Without an installed printer the dialog offers a PDF file.
    const std::string title = "Catalyx";
    printTableForm()->openModal(PrintGridOfTable(source), PrintMode::Table, setTitle ? &title : nullptr);
}

void MainForm::printCommand() { printFileTable(table_, true); }

void MainForm::showTypeSizesOf(FileTable& source)
{
    if (guard_.busy())
        return;
    if (source.rowCount() == 0) {
        say(this, "nothing to count");
        return;
    }
    const TypeSizes sizes = fileTypeSizes(source);
    if (sizes.stopped || sizes.rows.empty())
        return;
    sizeSumForm()->showTypeSizes(sizes);
}

void MainForm::showDirectoryChartOf(FileTable& source)
{
    if (guard_.busy())
        return;
    if (source.rowCount() == 0) {
        say(this, "nothing to count");
        return;
    }
    const DirectorySizes sizes = directorySizes(source);
    if (sizes.stopped)
        return;
    dirChartForm()->showEntries(sizes.chart);
}

} // namespace catalyx
