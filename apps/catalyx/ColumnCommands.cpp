#include "apps/catalyx/ColumnCommands.h"

#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/MainLayout.h"
#include "apps/catalyx/SmallForms.h"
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
    if (w_.guard_.busy() || column < 1 || column > w_.table_.columnCount() || w_.table_.rowCount() == 0)
        return;
    const int shift = shiftBits(mods);
    // Listed rows would name other files after a header sort: it starts afresh.
    w_.table_.clearSelection();
    if (shift == 1 && w_.table_.header(column).rfind("SIZE", 0) == 0) {
        auto hold = w_.guard_.hold();
        w_.stopRequested_ = false;
        MainForm::WindowProgress progress(w_);
        progress.status(w_.table_.rowCount() + 1, "added");
        progress.begin("adding size");
        const auto total = w_.table_.columnTotal(column, [&](long n) {
            progress.step(n);
            return progress.keepGoing();
        });
        w_.endTableProgress();
        if (!total.stopped)
            w_.message(qs(ColumnTotalMessage(total, w_.profile_.options.SizeUnit)));
        w_.model_->repaint();
        return;
    }
    auto hold = w_.guard_.hold();
    w_.model_->begin();
    w_.table_.sortByColumn(column, shift, w_.profile_.options.CaseSensitiveSort == 1);
    w_.model_->end();
    w_.tableView_->setColumnHidden(0, true);
    w_.endTableProgress();
    w_.selectTableRow(1);
}

void ColumnCommands::swapColumns(int target, int source)
{
    if (w_.guard_.busy())
        return;
    auto hold = w_.guard_.hold();
    for (int i = 1; i <= w_.table_.columnCount(); ++i)
        w_.table_.setColumnWidth(i, w_.tableView_->columnWidth(i) * kTwipsPerPixel);
    w_.model_->begin();
    w_.table_.swapColumns(target, source);
    w_.model_->end();
    w_.tableView_->setColumnHidden(0, true);
    for (int i = 1; i <= w_.table_.columnCount(); ++i)
        w_.tableView_->setColumnWidth(i, w_.table_.column(i).width / kTwipsPerPixel);
    w_.endTableProgress();
    w_.selectTableRow(1);
}

void ColumnCommands::showHeaderMenu(int column, const QPoint& at)
{
    clickedColumn_ = column;
    const bool time = w_.table_.column(column).name.find("TIME") != std::string::npos;
    const bool rows = w_.table_.rowCount() > 0;
    w_.action(QStringLiteral("MakeItemTree"))->setEnabled(rows && !time);
    w_.action(QStringLiteral("MakeTimeTreeByDate"))->setEnabled(rows && time);
    w_.action(QStringLiteral("MakeTimeTreeByAge"))->setEnabled(rows && time);
    w_.headerMenu_->popup(at);
}

void ColumnCommands::makeTree(TreeKind kind, int column)
{
    if (w_.guard_.busy() || w_.table_.rowCount() == 0)
        return;
    auto hold = w_.guard_.hold();
    w_.stopRequested_ = false;
    QTableWidget* treeGrid = w_.treeViews_->view();
    treeGrid->hide();
    FreezeWindow(treeGrid, 1);
    MainForm::WindowProgress progress(w_);
    // The scratch file lives in a private temporary folder that goes with it
    // once the grid is built, never in the program or current folder.
    const QTemporaryDir scratch;
    const std::filesystem::path scratchFile = std::filesystem::path(scratch.path().toStdString()) / "tree.tmp";
    w_.model_->begin();
    const TreeResult r = MakeTree(w_.table_, kind, column, scratch.isValid() ? scratchFile : std::filesystem::path(),
                                  w_.profile_.options.CaseSensitiveSort == 1, Today(), w_.treeViews_->grid(), progress,
                                  FileLength,
                                  [](const std::string& p) { return files::FileTypeName(p); });
    w_.model_->end();
    w_.tableView_->setColumnHidden(0, true);
    w_.endTableProgress();
    w_.showMiddle({});
    FreezeWindow(treeGrid, 0);
    if (!r.message.empty()) {
        w_.message(qs(r.message));
        return;
    }
    w_.treeViews_->fill();
    if (r.built) {
        treeGrid->show();
        w_.layout_->makeRoomForTreeGrid();
    }
}

void ColumnCommands::openColumnWindow(int column)
{
    if (w_.guard_.busy() || column < 1)
        return;
    clickedColumn_ = column;
    w_.colOptsForm()->openFor(column, column <= w_.table_.columnCount() ? qs(w_.table_.column(column).name) : QString());
    showModal(w_.colOptsForm());
}

void ColumnCommands::insertColumn(int position, int code)
{
    for (int i = 1; i <= w_.table_.columnCount(); ++i)
        w_.table_.setColumnWidth(i, w_.tableView_->columnWidth(i) * kTwipsPerPixel);
    std::string name = CodeName(code);
    const int width = static_cast<int>(name.size()) * 50 + 1000;
    if (code == SIZE)
        name += SizeUnitSuffix(w_.profile_.options.SizeUnit);
    w_.model_->begin();
    const int p = w_.table_.insertColumn(position, {name, code, width});
    fillColumn(p);
    w_.model_->end();
    w_.refreshTable();
    w_.endTableProgress();
}

void ColumnCommands::fillColumn(int col)
{
    std::vector<std::string> texts(static_cast<std::size_t>(w_.table_.columnCount()) + 1);
    for (int r = 1; r <= w_.table_.rowCount(); ++r) {
        FillColumnTexts(w_.table_, w_.table_.pathOf(r), col, col, w_.profile_.options.SizeUnit, texts);
        w_.table_.setCell(r, col, texts[static_cast<std::size_t>(col)]);
    }
}

void ColumnCommands::deleteColumn(int column)
{
    if (w_.guard_.busy() || column < 1 || column > w_.table_.columnCount())
        return;
    const std::string name = w_.table_.column(column).name;
    if (name.rfind("NAME", 0) == 0 || name.rfind("DIREC", 0) == 0) {
        w_.message(QStringLiteral("Cannot remove NAME or DIRECTORY column"));
        return;
    }
    if (!w_.ask(qs("Remove column: " + name + " ?")))
        return;
    for (int i = 1; i <= w_.table_.columnCount(); ++i)
        w_.table_.setColumnWidth(i, w_.tableView_->columnWidth(i) * kTwipsPerPixel);
    w_.model_->begin();
    w_.table_.removeColumn(column);
    w_.model_->end();
    w_.refreshTable();
    w_.endTableProgress();
}

} // namespace catalyx
