/*
 * Wires the main window's menu commands to the parts that do the work. build must run once before
 * a menu is shown or asked for, since the menu pointers are null until then. The lambdas reach the
 * window and the state through this object and look up the table, the options and the clicked
 * column when they run, not when the menus are built. The xfer commands also need a source table,
 * which showXferMenu sets for as long as its menu is open.
 */
#include "apps/catalyx/ListerMenus.h"

#include "apps/catalyx/CatalyxPictures.h"
#include "apps/catalyx/ColumnCommands.h"
#include "apps/catalyx/FileActions.h"
#include "apps/catalyx/ListerState.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/ProfileCommands.h"
#include "apps/catalyx/RowCommands.h"
#include "apps/catalyx/TableFiles.h"
#include "apps/catalyx/engine/tree_views.h"
#include "apps/catalyx/tools/ToolCommands.h"
#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "platform/qt_text.h"
#include "platform/sound.h"
#include "platform/window_place.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace catalyx {

using platform::qs;

ListerMenus::~ListerMenus()
{
    // Deleting null does nothing, so help that was never opened needs no test.
    delete help_;
}

void ListerMenus::hideHelp()
{
    // Null until the Help command has run once.
    if (help_)
        help_->hide();
}

// The window is the context object of the connection, so the command is cut off when the window
// goes. The name has to be unique, as captions are not: "Copy" is TableCopy in the Table menu and
// RcCopyx in the row menu. The action is returned so that a shortcut can be chained on, as Stop
// and Print do.
QAction* ListerMenus::addCommand(QMenu* menu, const QString& caption, const char* name, const std::function<void()>& run)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, &w_, run);
    return a;
}

void ListerMenus::build()
{
    // The order of the first three calls is the order of the menus on the menu bar.
    buildProgramMenu();
    buildTreeMenu();
    buildTableMenu();
    buildHeaderMenu();
    buildRowMenus();
}

void ListerMenus::buildProgramMenu()
{
    QMenu* program = w_.menuBar()->addMenu(QStringLiteral("Program"));
    QMenu* prof = program->addMenu(QStringLiteral("Profile"));
    addCommand(prof, QStringLiteral("Show"), "ProfileShow", [this] { w_.profiles().profileShow(); });
    addCommand(prof, QStringLiteral("Set"), "ProfileSet", [this] { w_.profiles().openOptions(); });
    addCommand(prof, QStringLiteral("Load"), "ProfileLoad", [this] { w_.profiles().profileLoad(); });
    addCommand(prof, QStringLiteral("Reset to Defaults"), "ProfileReset", [this] { w_.profiles().profileReset(); });
    prof->addSeparator();
    addCommand(prof, QStringLiteral("Save as"), "ProfileSaveAs", [this] { w_.profiles().profileSaveAs(); });
    // Unlike Query, this has no busy test, because it has to act while work is running.
    addCommand(program, QStringLiteral("Stop"), "Stop", [this] {
        w_.stopOperation();
        platform::PlaySoundFile({}, 1);
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    addCommand(program, QStringLiteral("Help"), "Help", [this] {
        // Made once and reused. The tag is set at each opening, so a change of the program folder
        // is taken up.
        if (!help_)
            help_ = new HelpForm(QStringLiteral("Catalyx Help"), HelpForm::Variant::Standard, &w_);
        // programFolder ends in "/", so "/opt/cat/" gives "/opt/cat/catalyx.htm".
        help_->SetTag(qs(s_.programFolder + "catalyx.htm"));
        platform::bringForward(*help_);
    });
    addCommand(program, QStringLiteral("About"), "About", [this] {
        AboutForm about(QStringLiteral("CATALYX"),
                        QStringLiteral("Catalyx lists the files of whole folder trees in one table, "
                                       "sorts them, groups them into tree views and works on them."),
                        iconImage(3).toImage(), AboutForm::Closing::Standard, &w_);
        // The window lives on the stack: exec returns only once it is closed, and it goes at the
        // end of the command.
        about.exec();
    });
    program->addSeparator();
    addCommand(program, QStringLiteral("Exit"), "Exit", [this] { w_.exitProgram(); });
}

void ListerMenus::buildTreeMenu()
{
    QMenu* treeMenu = w_.menuBar()->addMenu(QStringLiteral("Tree"));
    addCommand(treeMenu, QStringLiteral("Refresh"), "Refresh", [this] { w_.refreshTree(); });
    addCommand(treeMenu, QStringLiteral("Create New Folder"), "CreateNewFolder", [this] { w_.createNewFolder(); });
    treeMenu->addSeparator();
    QMenu* treeSave = treeMenu->addMenu(QStringLiteral("Save as"));
    addCommand(treeSave, QStringLiteral("HTML file"), "TreeHtml", [this] { w_.tableFiles().saveTreeAsHtml(); });
    addCommand(treeSave, QStringLiteral("Text file"), "TreeText", [this] { w_.tableFiles().saveTreeAsPrintFile(); });
}

void ListerMenus::buildTableMenu()
{
    QMenu* tableMenu = w_.menuBar()->addMenu(QStringLiteral("Table"));
    addCommand(tableMenu, QStringLiteral("Clear"), "TableClear", [this] { w_.rows().clearTable(); });
    addCommand(tableMenu, QStringLiteral("Load"), "TableLoad", [this] { w_.tableFiles().loadCsv(); });
    addCommand(tableMenu, QStringLiteral("Copy"), "TableCopy", [this] { w_.tools().copyCommand(); });
    addCommand(tableMenu, QStringLiteral("Zip"), "Zip", [this] { w_.tools().zipCommand(); });
    addCommand(tableMenu, QStringLiteral("Picture Thumbnails"), "Thumbnails",
               [this] { w_.thumbnails().show(&w_, s_.table, s_.profile.options); });
    addCommand(tableMenu, QStringLiteral("Query"), "Query", [this] {
        // The hook is tested before the call because calling an empty std::function throws. With
        // no hook, or while work runs, the command does nothing.
        if (w_.hooks().openQuery && !s_.guard.busy())
            w_.hooks().openQuery();
    });
    QMenu* size = tableMenu->addMenu(QStringLiteral("Size"));
    addCommand(size, QStringLiteral("Extention"), "SizeExtension", [this] { w_.tools().showTypeSizesOf(s_.table); });
    addCommand(size, QStringLiteral("Directories"), "SizeDirectories", [this] { w_.tools().showDirectoryChartOf(s_.table); });
    QMenu* rows = tableMenu->addMenu(QStringLiteral("Rows"));
    addCommand(rows, QStringLiteral("Remove from Table"), "RowsRemove", [this] { w_.rows().removeSelectedRows(); });
    // Runs the same clearTable as Table > Clear, under an action name of its own.
    addCommand(rows, QStringLiteral("Remove all Rows"), "RowsRemoveAll", [this] { w_.rows().clearTable(); });
    tableMenu->addSeparator();
    QMenu* save = tableMenu->addMenu(QStringLiteral("Save as"));
    addCommand(save, QStringLiteral("HTML file"), "TableHtml", [this] { w_.tableFiles().saveTableAsHtml(); });
    addCommand(save, QStringLiteral("CSV file"), "TableCsv", [this] { w_.tableFiles().saveTableAsCsv(); });
    addCommand(save, QStringLiteral("Text file"), "TableText", [this] { w_.tableFiles().saveTableAsText(); });
    tableMenu->addSeparator();
    addCommand(tableMenu, QStringLiteral("Print"), "Print", [this] { w_.tools().printCommand(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
}

void ListerMenus::buildHeaderMenu()
{
    // A child of the window that hangs on no menu bar entry. Its commands ask for clickedColumn
    // when they run, so that column has to be set before the menu opens.
    headerMenu_ = new QMenu(&w_);
    addCommand(headerMenu_, QStringLiteral("Delete Column"), "DeleteColumn",
               [this] { w_.columns().deleteColumn(w_.columns().clickedColumn()); });
    addCommand(headerMenu_, QStringLiteral("Make Item Tree"), "MakeItemTree",
               [this] {
                   // Held in a local so that the kind, which is chosen by the column's name, and
                   // the tree itself come from the same column.
                   const int column = w_.columns().clickedColumn();
                   w_.columns().makeTree(ItemTreeKindOf(s_.table.column(column).name), column);
               });
    // The two time trees ask for a fixed kind and do not look at the column's name.
    addCommand(headerMenu_, QStringLiteral("Make Time Tree by Date"), "MakeTimeTreeByDate",
               [this] { w_.columns().makeTree(TreeKind::TimeByDate, w_.columns().clickedColumn()); });
    addCommand(headerMenu_, QStringLiteral("Make Time Tree by Age"), "MakeTimeTreeByAge",
               [this] { w_.columns().makeTree(TreeKind::TimeByAge, w_.columns().clickedColumn()); });
    addCommand(headerMenu_, QStringLiteral("Insert Column"), "InsertColumn",
               [this] { w_.columns().openColumnWindow(w_.columns().clickedColumn()); });
    headerMenu_->addSeparator();
    // No command is tied to Cancel; choosing it just closes the menu.
    headerMenu_->addAction(QStringLiteral("Cancel"));
}

void ListerMenus::buildRowMenus()
{
    rowMenu_ = new QMenu(QStringLiteral("RclickTable1"), &w_);
    addCommand(rowMenu_, QStringLiteral("Copy"), "RcCopyx", [this] { w_.tools().copyCommand(); });
    addCommand(rowMenu_, QStringLiteral("Zip"), "RCzipx", [this] { w_.tools().zipCommand(); });
    addCommand(rowMenu_, QStringLiteral("View"), "RCViewx", [this] { w_.fileActions().viewFile(); });
    addCommand(rowMenu_, QStringLiteral("Open with Notepad"), "RCOpenNotepadx", [this] { w_.fileActions().openWithEditor(); });
    addCommand(rowMenu_, QStringLiteral("Run"), "RCRunx", [this] { w_.fileActions().runFile(); });
    addCommand(rowMenu_, QStringLiteral("Delete"), "RCdelx", [this] {
        // With no row selected the user gets a message and the delete routine is not entered.
        if (s_.table.selectedCount() > 0)
            w_.rows().deleteSelectedFiles();
        else
            w_.message(QStringLiteral("Nothing selected to delete"));
    });
    rowMenu_->addSeparator();
    addCommand(rowMenu_, QStringLiteral("Attributes"), "RCAttrx", [this] { w_.fileActions().showAttributes(); });
    addCommand(rowMenu_, QStringLiteral("Properties"), "RCPropx", [this] { w_.fileActions().showProperties(); });
    rowMenu_->addSeparator();
    addCommand(rowMenu_, QStringLiteral("Remove from Table"), "RCremovefromtabx", [this] { w_.rows().removeSelectedRows(); });
    rowMenu_->addSeparator();
    // Tied to no command, but named like the other entries so that it can be found.
    rowMenu_->addAction(QStringLiteral("Cancel"))->setObjectName(QStringLiteral("RCCancelx"));

    xferMenu_ = new QMenu(QStringLiteral("Xfer"), &w_);
    // The source is null except while showXferMenu runs, so an action triggered at another time,
    // say after a lookup by name, does nothing. This entry passes false for copying all rows, the
    // next one true.
    addCommand(xferMenu_, QStringLiteral("xfer1"), "xfertable1sel", [this] {
        if (xferSource_)
            w_.rows().copyRowsToMainTable(*xferSource_, false);
    });
    addCommand(xferMenu_, QStringLiteral("xferall"), "xfertable1all", [this] {
        if (xferSource_)
            w_.rows().copyRowsToMainTable(*xferSource_, true);
    });
    xferMenu_->addSeparator();
    xferMenu_->addAction(QStringLiteral("Cancel"))->setObjectName(QStringLiteral("Cancelx"));
}

// exec blocks until the menu closes, and a chosen action is triggered before exec returns, so the
// command still finds the source. With popup, which returns at once, the pointer would be cleared
// before the user chose. The table is only borrowed and has to live until this returns.
void ListerMenus::showXferMenu(const FileTable& from, const QPoint& at)
{
    xferSource_ = &from;
    xferMenu_->exec(at);
    // Cleared so that no pointer to a table that may go is kept.
    xferSource_ = nullptr;
}

} // namespace catalyx
