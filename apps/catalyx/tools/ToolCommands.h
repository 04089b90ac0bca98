// The table tools, over the main table or another file table (the result
// window's): zip and copy, printing, sizes by type and by folder with the
// chart. Each refuses while long work runs; a tool window is made on first use.
#pragma once

#include "apps/catalyx/FolderPane.h"
#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/summaries.h"

#include <QString>

#include <string>

class QTreeWidgetItem;

namespace catalyx {

class MainForm;
struct ListerState;
class ZipForm;
class SizeSumForm;
class DirChartForm;
class PrintTableForm;

class ToolCommands {
public:
    ToolCommands(MainForm& window, ListerState& state) : w_(window), s_(state) {}

    // The zip window over `source`: Zip, or Copy into `destination`.
    void openZipForm(FileTable& source, bool zip, const std::string& destination = {});
    // Zip and Copy of the main table (Copy into the tree's current folder).
    void zipCommand();
    void copyCommand();
    // Rows dragged onto a folder node copy there.
    void rowsDroppedOnNode(QTreeWidgetItem* target, RowsSource from);
    // "Nothing to print", "No printer installed", else the print dialog
    // over `source`; `setTitle` puts "Catalyx" in its title box.
    void printFileTable(const FileTable& source, bool setTitle);
    void printCommand();
    // Size > Extension and Size > Directories over `source`
    // ("nothing to count" for an empty table).
    void showTypeSizesOf(FileTable& source);
    void showDirectoryChartOf(FileTable& source);
    // Typed sums for the summary windows, over the main table or another
    // file table (the result window's).
    TypeSizes fileTypeSizes();
    DirectorySizes directorySizes();
    TypeSizes fileTypeSizes(FileTable& source);
    DirectorySizes directorySizes(FileTable& source);
    ZipForm* zipForm();
    SizeSumForm* sizeSumForm();
    DirChartForm* dirChartForm();
    PrintTableForm* printTableForm();

    // The result window's table, which rows dragged from it copy (set by it).
    void setResultTable(FileTable* table) { resultTable_ = table; }
    // Prints to this PDF file instead of a printer (tests).
    void setPrintTarget(const QString& pdf) { printPdfOutput_ = pdf; }

private:
    // Runs `build(progress)` over `source` as long work; the main table's
    // view is told its rows may change (the sums sort them).
    template <class Sums, class Build>
    Sums buildSums(FileTable& source, Build build);

    MainForm& w_;
    ListerState& s_;
    FileTable* resultTable_ = nullptr;
    QString printPdfOutput_;
    ZipForm* zip_ = nullptr;
    SizeSumForm* sizeSum_ = nullptr;
    DirChartForm* dirChart_ = nullptr;
    PrintTableForm* print_ = nullptr;
};

} // namespace catalyx
