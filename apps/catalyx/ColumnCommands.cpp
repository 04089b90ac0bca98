/*
 * Changes the main table's columns and brings the view back in step. Each change to the engine
 * table happens between the model's begin and end, after which column 0 is hidden again or the
 * table refreshed. The view holds column widths in pixels and the table in twips, so swapping,
 * inserting and deleting first copy the view's widths into the table. sortByHeader, swapColumns
 * and makeTree also hold the guard while they work, and the public commands that test it return
 * when it is busy.
 */
#include "apps/catalyx/ColumnCommands.h"

#include "apps/catalyx/ColumnInsertWindow.h"
#include "apps/catalyx/ListerMenus.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/MainLayout.h"
#include "apps/catalyx/ModalShow.h"
#include "apps/catalyx/WindowProgress.h"
#include "apps/catalyx/engine/table_texts.h"
#include "controls/common/FreezeWindow.h"
#include "files/tree/file_info.h"
#include "platform/qt_text.h"
#include "platform/units.h"

#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>

#include <filesystem>

namespace catalyx {

using platform::kTwipsPerPixel;
using platform::qs;

void ColumnCommands::sortByHeader(int column, Qt::KeyboardModifiers mods)
{
    if (s_.guard.busy() || column < 1 || column > s_.table.columnCount() || s_.table.rowCount() == 0)
        return;
    const int shift = shiftBits(mods);
    // Listed rows would name other files after a header sort: it starts afresh.
    s_.table.clearSelection();
    // Only the start of the header is compared, because insertColumn adds a unit suffix to a SIZE
    // column's name.
    if (shift == 1 && s_.table.header(column).rfind("SIZE", 0) == 0) {
        auto hold = s_.guard.hold();
        // A stop left over from earlier work must not end this run.
        s_.stopRequested = false;
        WindowProgress progress(w_, s_);
        progress.status(s_.table.rowCount() + 1, "added");
        progress.begin("adding size");
        // The callback runs as the sum advances, and its result tells columnTotal whether to go
        // on.
        const auto total = s_.table.columnTotal(column, [&](long n) {
            progress.step(n);
            return progress.keepGoing();
        });
        w_.endTableProgress();
        // A stopped sum covers only part of the rows, so it is not shown.
        if (!total.stopped)
            w_.message(qs(ColumnTotalMessage(total, s_.profile.options.SizeUnit)));
        s_.model->repaint();
        // Summing leaves the row order alone, so the sort below is skipped.
        return;
    }
    auto hold = s_.guard.hold();
    s_.model->begin();
    s_.table.sortByColumn(column, shift, s_.profile.options.CaseSensitiveSort == 1);
    s_.model->end();
    s_.tableView->setColumnHidden(0, true);
    w_.endTableProgress();
    // The selection was cleared above, so the first row in the new order becomes the selected one.
    w_.selectTableRow(1);
}

void ColumnCommands::swapColumns(int target, int source)
{
    if (s_.guard.busy())
        return;
    auto hold = s_.guard.hold();
    // Widths the user dragged are known only to the view. Stored here, they travel with their
    // columns in the swap and are read back below: 80 pixels go in as 80 * kTwipsPerPixel and come
    // out as 80.
    for (int i = 1; i <= s_.table.columnCount(); ++i)
        s_.table.setColumnWidth(i, s_.tableView->columnWidth(i) * kTwipsPerPixel);
    s_.model->begin();
    s_.table.swapColumns(target, source);
    s_.model->end();
    s_.tableView->setColumnHidden(0, true);
    for (int i = 1; i <= s_.table.columnCount(); ++i)
        s_.tableView->setColumnWidth(i, s_.table.column(i).width / kTwipsPerPixel);
    w_.endTableProgress();
    w_.selectTableRow(1);
}

void ColumnCommands::showHeaderMenu(int column, const QPoint& at)
{
    // popup() returns at once, so the column is kept for the command picked later.
    clickedColumn_ = column;
    // A column with TIME anywhere in its name gets the two time trees, any other the item tree;
    // with no rows all three are disabled.
    const bool time = s_.table.column(column).name.find("TIME") != std::string::npos;
    const bool rows = s_.table.rowCount() > 0;
    w_.action(QStringLiteral("MakeItemTree"))->setEnabled(rows && !time);
    w_.action(QStringLiteral("MakeTimeTreeByDate"))->setEnabled(rows && time);
    w_.action(QStringLiteral("MakeTimeTreeByAge"))->setEnabled(rows && time);
    w_.menus().headerMenu()->popup(at);
}

void ColumnCommands::makeTree(TreeKind kind, int column)
{
    if (s_.guard.busy() || s_.table.rowCount() == 0)
        return;
    auto hold = s_.guard.hold();
    s_.stopRequested = false;
    QTableWidget* treeGrid = w_.treeViews().view();
    // Hidden and frozen while it is rebuilt. Every path after this must reach the unfreeze call,
    // which is why that stands before the message check.
    treeGrid->hide();
    FreezeWindow(treeGrid, 1);
    WindowProgress progress(w_, s_);
    // The scratch file lives in a private temporary folder that goes with it
    // once the grid is built, never in the program or current folder.
    const QTemporaryDir scratch;
    const std::filesystem::path scratchFile = std::filesystem::path(platform::ss(scratch.path())) / "tree.tmp";
    s_.model->begin();
    // Without a valid temporary folder MakeTree gets an empty scratch path. Case sensitivity
    // follows the same option as the header sort.
    const TreeResult r = MakeTree(s_.table, kind, column, scratch.isValid() ? scratchFile : std::filesystem::path(),
                                  s_.profile.options.CaseSensitiveSort == 1, Today(), w_.treeViews().grid(), progress,
                                  FileLength,
                                  [](const std::string& p) { return files::FileTypeName(p); });
    s_.model->end();
    s_.tableView->setColumnHidden(0, true);
    w_.endTableProgress();
    w_.showMiddle({});
    FreezeWindow(treeGrid, 0);
    if (!r.message.empty()) {
        w_.message(qs(r.message));
        // The grid stays hidden after a message.
        return;
    }
    w_.treeViews().fill();
    if (r.built) {
        treeGrid->show();
        w_.layout().makeRoomForTreeGrid();
    }
}

void ColumnCommands::openColumnWindow(int column)
{
    if (s_.guard.busy() || column < 1)
        return;
    clickedColumn_ = column;
    // A column past the last one is accepted and gets an empty name, since the table has none to
    // give.
    w_.columnInsertWindow()->openFor(column, column <= s_.table.columnCount() ? qs(s_.table.column(column).name) : QString());
    showModal(w_.columnInsertWindow());
}

void ColumnCommands::insertColumn(int position, int code)
{
    for (int i = 1; i <= s_.table.columnCount(); ++i)
        s_.table.setColumnWidth(i, s_.tableView->columnWidth(i) * kTwipsPerPixel);
    std::string name = CodeName(code);
    // In twips, taken before the unit suffix is added: a name of 8 letters gives 8 * 50 + 1000 =
    // 1400.
    const int width = static_cast<int>(name.size()) * 50 + 1000;
    if (code == SIZE)
        name += SizeUnitSuffix(s_.profile.options.SizeUnit);
    s_.model->begin();
    // The fill uses the position the table returns, not the one asked for. It runs before end(),
    // so the view gets the column with its texts in place.
    const int p = s_.table.insertColumn(position, {name, code, width});
    fillColumn(p);
    s_.model->end();
    w_.refreshTable();
    w_.endTableProgress();
}

void ColumnCommands::fillColumn(int col)
{
    // Indexed by column number from 1, hence the extra slot: five columns need six. The buffer is
    // reused for each row, and only slot col is read.
    std::vector<std::string> texts(static_cast<std::size_t>(s_.table.columnCount()) + 1);
    for (int r = 1; r <= s_.table.rowCount(); ++r) {
        FillColumnTexts(s_.table, s_.table.pathOf(r), col, col, s_.profile.options.SizeUnit, texts);
        s_.table.setCell(r, col, texts[static_cast<std::size_t>(col)]);
    }
}

void ColumnCommands::deleteColumn(int column)
{
    if (s_.guard.busy() || column < 1 || column > s_.table.columnCount())
        return;
    const std::string name = s_.table.column(column).name;
    // Matched by the start of the name, not by position, so these columns stay protected after a
    // swap.
    if (name.rfind("NAME", 0) == 0 || name.rfind("DIREC", 0) == 0) {
        w_.message(QStringLiteral("Cannot remove NAME or DIRECTORY column"));
        return;
    }
    if (!w_.ask(qs("Remove column: " + name + " ?")))
        return;
    // Done before the removal, because every column to the right then moves down by one number.
    for (int i = 1; i <= s_.table.columnCount(); ++i)
        s_.table.setColumnWidth(i, s_.tableView->columnWidth(i) * kTwipsPerPixel);
    s_.model->begin();
    s_.table.removeColumn(column);
    s_.model->end();
    w_.refreshTable();
    w_.endTableProgress();
}

} // namespace catalyx
