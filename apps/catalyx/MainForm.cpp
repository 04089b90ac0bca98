#include "apps/catalyx/MainForm.h"

#include "apps/catalyx/CatalyxPictures.h"
#include "apps/catalyx/HeaderGestures.h"
#include "apps/catalyx/InfoForm.h"
#include "apps/catalyx/MainLayout.h"
#include "apps/catalyx/NameCellEdit.h"
#include "apps/catalyx/SmallForms.h"
#include "apps/catalyx/WindowProgress.h"
#include "apps/catalyx/engine/folder_ops.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/query/QueryTools.h"
#include "apps/catalyx/tools/SizeSumForm.h"
#include "apps/catalyx/viewers/Viewers.h"
#include "controls/common/AboutForm.h"
#include "controls/common/FreezeWindow.h"
#include "controls/common/HelpForm.h"
#include "files/paths.h"
#include "files/tree/file_info.h"
#include "files/tree/folder_tree.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace catalyx {

namespace fs = std::filesystem;

namespace {

using platform::kTwipsPerPixel;
const QString kTitle = QStringLiteral("Catalyx");

using platform::qs;


} // namespace

// ---------------------------------------------------------------- progress

// ---------------------------------------------------------------- window

MainForm::MainForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(kTitle);
    programFolder_ = platform::programFolder().string();
    AddTrailingSlash(programFolder_);
    profile_.options.DefaultPath = programFolder_;
    profile_.columns = {{"NAME", NAME, 1404}, {"SIZE", SIZE, 996}, {"DIRECTORY", DIRECTORY, 3912}};
    table_.setColumns(profile_.columns);

    buildTableView();
    buildFolderPane();
    treeViews_ = new TreeGridPane(this, {.showMiddle = [this](const QString& t) { showMiddle(t); },
                                         .showRight = [this](const QString& t) { showRight(t); }});
    layout_ = std::make_unique<MainLayout>(*this, folders_->view(), tableView_, treeViews_->view());
    status_ = new StatusPanels(statusBar(), this);
    connect(status_, &StatusPanels::stopClicked, this, [this] { stopRequested_ = true; });
    buildMenus();
    // Archive listings show in the size window.
    showArchiveListing = [this](const std::string& path, const ArchiveListing& listing) {
        sizeSumForm()->showArchive(path, listing);
    };
    info_ = new InfoForm(this);
    buildCellEditor();
    folderTree()->setMouseTracking(true);
    folderTree()->viewport()->setMouseTracking(true);
    tableView_->setToolTip(QString::fromLatin1("drag a folder from directory tree to this area"));

    toTrash = [](const std::string& path) { return QFile::moveToTrash(QString::fromStdString(path)); };
    buildSmallForms();
    InstallQueryTools(*this);
}

void MainForm::buildTableView()
{
    model_ = new FileTableModel(table_, this);
    tableView_ = new FileTableView(this);
    tableView_->setObjectName(QStringLiteral("Table1"));
    tableView_->setModel(model_);
    tableView_->setSelectionMode(QAbstractItemView::NoSelection);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->setAcceptDrops(true);
    tableView_->viewport()->setAcceptDrops(true);
    tableView_->setDropIndicatorShown(false);
    tableView_->verticalHeader()->hide();
    tableView_->verticalHeader()->setDefaultSectionSize(18);
    tableView_->setWordWrap(false);
    tableView_->setMouseTracking(true);
    tableView_->horizontalHeader()->setSectionsClickable(false);
    tableView_->horizontalHeader()->setHighlightSections(false);
    tableView_->setMinimumHeight(60);
    auto* header = new HeaderGestures(tableView_->horizontalHeader());
    header->canSort = [this] { return table_.rowCount() > 0; };
    connect(header, &HeaderGestures::sortClicked, this, &MainForm::sortByHeader);
    connect(header, &HeaderGestures::swapDragged, this, &MainForm::swapColumns);
    connect(header, &HeaderGestures::menuClicked, this, &MainForm::showHeaderMenu);
    connect(tableView_, &FileTableView::folderDropped, this, &MainForm::tableFolderDropped);
    connect(tableView_, &FileTableView::rowReleased, this, &MainForm::tableRowReleased);
}

void MainForm::buildFolderPane()
{
    folders_ = new FolderPane(this, {.busy = [this] { return guard_.busy(); },
                                     .message = [this](const QString& text) { message(text); },
                                     .ask = [this](const QString& text) { return ask(text); },
                                     .showFolderInfo =
                                         [this](const std::string& folder) {
                                             info_->Tag = qs(folder);
                                             info_->setWindowTitle(qs(folder));
                                             info_->exec();
                                         }});
    FolderTreeWidget* tree = folders_->view();
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        activateNode(item);
        if (profile_.options.AddNodeOnDoubleClick == 1)
            addFolderToTable();
    });
    connect(tree, &FolderTreeWidget::folderDroppedOn, this, &MainForm::folderDroppedOnNode);
    connect(tree, &FolderTreeWidget::rowsDroppedOn, this, &MainForm::rowsDroppedOnNode);
    connect(tree, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* item) { showHoverFolderSize(item); });
}

void MainForm::buildCellEditor()
{
    editCell_ = new CellEditor(tableView_->viewport());
    editCell_->setObjectName(QStringLiteral("EditCell"));
    editCell_->setFrame(false);
    editCell_->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; }"));
    editCell_->setFont(platform::screenFont(QStringLiteral("Arial"), 7.5));
    editCell_->hide();
    // A deleted file's row takes every mark with it, and the counts follow.
    nameEdit_ = std::make_unique<NameCellEdit>(NameCellEdit::Setup{.table = &table_,
                                                                   .model = model_,
                                                                   .view = tableView_,
                                                                   .editor = editCell_,
                                                                   .owner = this,
                                                                   .toTrash = &toTrash,
                                                                   .keepOtherMarks = false,
                                                                   .afterDelete = [this] { showTableCounts(); }});
    connect(editCell_, &CellEditor::navigate, this, [this](int key) {
        nameEdit_->finish();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(tableView_, &press);
    });
    connect(editCell_, &CellEditor::enterPressed, this, [this] { nameEdit_->finish(); });
    connect(editCell_, &CellEditor::escapePressed, this, [this] { closeCellEditor(true); });
    connect(tableView_, &FileTableView::keyPressed, this, &MainForm::tableKey);
    connect(tableView_, &FileTableView::cellDoubleClicked, this, &MainForm::tableDoubleClicked);
}

void MainForm::buildSmallForms()
{
    options_ = new OptionsForm(*this);
    colOpts_ = new ColOptsForm(this);
    colOpts_->insert = [this](int position, int code) {
        if (table_.columnCount() >= 8) {
            message(QStringLiteral("Too many columns"));
            return false;
        }
        insertColumn(position, code);
        return true;
    };
    attr_ = new AttrForm(this);
    calen_ = new CalenForm(this);
}

MainForm::~MainForm()
{
    // The table goes before the widgets that show it: nothing may read it then.
    tableView_->setModel(nullptr);
    delete model_;
    delete help_;
}

QAction* MainForm::action(const QString& name) const { return findChild<QAction*>(name); }

QSplitter* MainForm::rightSplitter() const { return layout_->rightSplitter(); }

QAction* MainForm::addCommand(QMenu* menu, const QString& caption, const char* name, const std::function<void()>& run)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, run);
    return a;
}

void MainForm::buildMenus()
{
    buildProgramMenu();
    buildTreeMenu();
    buildTableMenu();
    buildHeaderMenu();
    buildRowMenus();
}

void MainForm::buildProgramMenu()
{
    QMenu* program = menuBar()->addMenu(QStringLiteral("Program"));
    QMenu* prof = program->addMenu(QStringLiteral("Profile"));
    addCommand(prof, QStringLiteral("Show"), "ProfileShow", [this] { profileShow(); });
    addCommand(prof, QStringLiteral("Set"), "ProfileSet", [this] { openOptions(); });
    addCommand(prof, QStringLiteral("Load"), "ProfileLoad", [this] { profileLoad(); });
    addCommand(prof, QStringLiteral("Reset to Defaults"), "ProfileReset", [this] { profileReset(); });
    prof->addSeparator();
    addCommand(prof, QStringLiteral("Save as"), "ProfileSaveAs", [this] { profileSaveAs(); });
    addCommand(program, QStringLiteral("Stop"), "Stop", [this] {
        stopOperation();
        platform::PlaySoundFile({}, 1);
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    addCommand(program, QStringLiteral("Help"), "Help", [this] {
        if (!help_)
            help_ = new HelpForm(QStringLiteral("Catalyx Help"));
        help_->SetTag(qs(programFolder_ + "catalyx.htm"));
        help_->show();
        help_->raise();
    });
    addCommand(program, QStringLiteral("About"), "About", [this] {
        AboutForm about(QStringLiteral("CATALYX"),
                        QStringLiteral("Catalyx lists the files of whole folder trees in one table, "
                                       "sorts them, groups them into tree views and works on them."),
                        iconImage(3).toImage(), AboutForm::Closing::Standard, this);
        about.exec();
    });
    program->addSeparator();
    addCommand(program, QStringLiteral("Exit"), "Exit", [this] { exitProgram(); });
}

void MainForm::buildTreeMenu()
{
    QMenu* treeMenu = menuBar()->addMenu(QStringLiteral("Tree"));
    addCommand(treeMenu, QStringLiteral("Refresh"), "Refresh", [this] { refreshTree(); });
    addCommand(treeMenu, QStringLiteral("Create New Folder"), "CreateNewFolder", [this] { createNewFolder(); });
    treeMenu->addSeparator();
    QMenu* treeSave = treeMenu->addMenu(QStringLiteral("Save as"));
    addCommand(treeSave, QStringLiteral("HTML file"), "TreeHtml", [this] { saveTreeAsHtml(); });
    addCommand(treeSave, QStringLiteral("Text file"), "TreeText", [this] { saveTreeAsPrintFile(); });
}

void MainForm::buildTableMenu()
{
    QMenu* tableMenu = menuBar()->addMenu(QStringLiteral("Table"));
    addCommand(tableMenu, QStringLiteral("Clear"), "TableClear", [this] { clearTable(); });
    addCommand(tableMenu, QStringLiteral("Load"), "TableLoad", [this] { loadCsv(); });
    addCommand(tableMenu, QStringLiteral("Copy"), "TableCopy", [this] { copyCommand(); });
    addCommand(tableMenu, QStringLiteral("Zip"), "Zip", [this] { zipCommand(); });
    addCommand(tableMenu, QStringLiteral("Picture Thumbnails"), "Thumbnails",
               [this] { showPictureThumbnails(this, table_, profile_.options); });
    addCommand(tableMenu, QStringLiteral("Query"), "Query", [this] {
        if (openQuery && !guard_.busy())
            openQuery();
    });
    QMenu* size = tableMenu->addMenu(QStringLiteral("Size"));
    addCommand(size, QStringLiteral("Extention"), "SizeExtension", [this] { showTypeSizesOf(table_); });
    addCommand(size, QStringLiteral("Directories"), "SizeDirectories", [this] { showDirectoryChartOf(table_); });
    QMenu* rows = tableMenu->addMenu(QStringLiteral("Rows"));
    addCommand(rows, QStringLiteral("Remove from Table"), "RowsRemove", [this] { removeSelectedRows(); });
    addCommand(rows, QStringLiteral("Remove all Rows"), "RowsRemoveAll", [this] { clearTable(); });
    tableMenu->addSeparator();
    QMenu* save = tableMenu->addMenu(QStringLiteral("Save as"));
    addCommand(save, QStringLiteral("HTML file"), "TableHtml", [this] { saveTableAsHtml(); });
    addCommand(save, QStringLiteral("CSV file"), "TableCsv", [this] { saveTableAsCsv(); });
    addCommand(save, QStringLiteral("Text file"), "TableText", [this] { saveTableAsText(); });
    tableMenu->addSeparator();
    addCommand(tableMenu, QStringLiteral("Print"), "Print", [this] { printCommand(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
}

void MainForm::buildHeaderMenu()
{
    headerMenu_ = new QMenu(this);
    addCommand(headerMenu_, QStringLiteral("Delete Column"), "DeleteColumn", [this] { deleteColumn(clickedColumn_); });
    addCommand(headerMenu_, QStringLiteral("Make Item Tree"), "MakeItemTree",
               [this] { makeTree(ItemTreeKindOf(table_.column(clickedColumn_).name), clickedColumn_); });
    addCommand(headerMenu_, QStringLiteral("Make Time Tree by Date"), "MakeTimeTreeByDate",
               [this] { makeTree(TreeKind::TimeByDate, clickedColumn_); });
    addCommand(headerMenu_, QStringLiteral("Make Time Tree by Age"), "MakeTimeTreeByAge",
               [this] { makeTree(TreeKind::TimeByAge, clickedColumn_); });
    addCommand(headerMenu_, QStringLiteral("Insert Column"), "InsertColumn", [this] { openColumnWindow(clickedColumn_); });
    headerMenu_->addSeparator();
    headerMenu_->addAction(QStringLiteral("Cancel"));
}

void MainForm::buildRowMenus()
{
    rowMenu_ = new QMenu(QStringLiteral("RclickTable1"), this);
    addCommand(rowMenu_, QStringLiteral("Copy"), "RcCopyx", [this] { copyCommand(); });
    addCommand(rowMenu_, QStringLiteral("Zip"), "RCzipx", [this] { zipCommand(); });
    addCommand(rowMenu_, QStringLiteral("View"), "RCViewx", [this] { viewFile(); });
    addCommand(rowMenu_, QStringLiteral("Open with Notepad"), "RCOpenNotepadx", [this] { openWithEditor(); });
    addCommand(rowMenu_, QStringLiteral("Run"), "RCRunx", [this] { runFile(); });
    addCommand(rowMenu_, QStringLiteral("Delete"), "RCdelx", [this] {
        if (table_.selectedCount() > 0)
            deleteSelectedFiles();
        else
            message(QStringLiteral("Nothing selected to delete"));
    });
    rowMenu_->addSeparator();
    addCommand(rowMenu_, QStringLiteral("Attributes"), "RCAttrx", [this] { showAttributes(); });
    addCommand(rowMenu_, QStringLiteral("Properties"), "RCPropx", [this] { showProperties(); });
    rowMenu_->addSeparator();
    addCommand(rowMenu_, QStringLiteral("Remove from Table"), "RCremovefromtabx", [this] { removeSelectedRows(); });
    rowMenu_->addSeparator();
    rowMenu_->addAction(QStringLiteral("Cancel"))->setObjectName(QStringLiteral("RCCancelx"));

    xferMenu_ = new QMenu(QStringLiteral("Xfer"), this);
    addCommand(xferMenu_, QStringLiteral("xfer1"), "xfertable1sel", [this] {
        if (xferSource_)
            copyRowsToMainTable(*xferSource_, false);
    });
    addCommand(xferMenu_, QStringLiteral("xferall"), "xfertable1all", [this] {
        if (xferSource_)
            copyRowsToMainTable(*xferSource_, true);
    });
    xferMenu_->addSeparator();
    xferMenu_->addAction(QStringLiteral("Cancel"))->setObjectName(QStringLiteral("Cancelx"));
}

// ---------------------------------------------------------------- messages

void MainForm::message(const QString& text) { platform::msgBox(text, platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this); }

bool MainForm::ask(const QString& text)
{
    return platform::msgBox(text, platform::MsgButtons::YesNo, kTitle, platform::MsgIcon::Exclamation, 2, this) ==
           platform::MsgResult::Yes;
}

void MainForm::showMiddle(const QString& text) { status_->showMiddle(text); }
void MainForm::showRight(const QString& text) { status_->showRight(text); }

void MainForm::showTableCounts()
{
    status_->showRowCount(table_.rowCount());
}

void MainForm::endTableProgress()
{
    status_->progress()->fraction = 0;
    showRight({});
    showTableCounts();
    fitSizeColumns();
    tableView_->setUpdatesEnabled(true);
    stopRequested_ = false;
}

void MainForm::fitSizeColumns()
{
    for (int c = 1; c <= table_.columnCount(); ++c) {
        if (table_.column(c).code != SIZE || tableView_->isColumnHidden(c))
            continue;
        // Sizes are digits and a point, so the longest text is the widest.
        int widest = 0;
        std::size_t longest = 0;
        for (int r = 1; r <= table_.rowCount(); ++r) {
            const auto& cells = table_.row(r).cells;
            const std::size_t n = static_cast<std::size_t>(c) <= cells.size() ? cells[static_cast<std::size_t>(c - 1)].size() : 0;
            if (n > longest) {
                longest = n;
                widest = r;
            }
        }
        if (widest == 0)
            continue;
        QStyleOptionViewItem option;
        option.initFrom(tableView_);
        option.font = tableView_->font();
        // The grid line takes a pixel of the cell, and the text is laid out
        // at fractional widths: a pixel more on each side keeps it whole.
        const int need = tableView_->itemDelegate()->sizeHint(option, model_->index(widest - 1, c)).width() +
                         (tableView_->showGrid() ? 1 : 0) + 2;
        if (tableView_->columnWidth(c) < need) {
            tableView_->setColumnWidth(c, need);
            table_.setColumnWidth(c, need * kTwipsPerPixel);
        }
    }
}

// ---------------------------------------------------------------- start-up and profile

void MainForm::writeDefaultProfileAt(const std::string& path)
{
    if (!platform::writeLines(path, DefaultProfileLines(programFolder_)))
        message(qs("Unable to write the profile file:" + std::string(kLineBreak) + path));
}

bool MainForm::startUp()
{
    const std::string pointer = programFolder_ + "Catalyx.cfg";
    const std::string fallback = programFolder_ + "Catalyx.pro";
    const auto named = ReadPointerFile(pointer);
    if (!named) {
        profilePath_ = fallback;
        if (!WritePointerFile(pointer, profilePath_))
            message(qs("Unable to write the pointer file:" + std::string(kLineBreak) + pointer));
    } else {
        profilePath_ = *named;
    }
    if (files::SafeFileLen(profilePath_) == 0) {
        if (!ask(qs("File: " + profilePath_ + " does not exist." + kLineBreak + "create a new file?")))
            return false;
        profilePath_ = fallback;
        writeDefaultProfileAt(profilePath_);
        if (!WritePointerFile(pointer, profilePath_))
            message(qs("Unable to write the pointer file:" + std::string(kLineBreak) + pointer));
    }
    while (true) {
        auto p = LoadProfile(profilePath_);
        if (p) {
            applyProfile(*p);
            break;
        }
        if (!ask(qs("Error reading profile file: " + profilePath_ + kLineBreak + "create a new file?")))
            return false;
        profilePath_ = fallback;
        writeDefaultProfileAt(profilePath_);
        if (!WritePointerFile(pointer, profilePath_))
            message(qs("Unable to write the pointer file:" + std::string(kLineBreak) + pointer));
        if (!LoadProfile(profilePath_)) {
            // The program folder cannot be written: run on the default values.
            applyProfile(*ReadProfile(DefaultProfileLines(programFolder_)));
            break;
        }
    }
    if (platform::trim(profile_.options.DefaultPath).empty())
        profile_.options.DefaultPath = programFolder_;
    return !profilePath_.empty();
}

void MainForm::applyProfile(const Profile& p)
{
    FreezeWindow(this, 1);
    profile_ = p;
    ListerOptions& o = profile_.options;
    AddTrailingSlash(o.DefaultPath);
    std::error_code ec;
    if (!fs::is_directory(o.DefaultPath, ec)) {
        std::string temp = fs::temp_directory_path(ec).string();
        AddTrailingSlash(temp);
        message(qs(o.DefaultPath + kLineBreak + "Default file directory does not exist, " + temp + " will be assumed"));
        o.DefaultPath = temp;
    }
    // Not kept in the profile: the system's opener every time.
    o.NotepadPath = defaultEditor();
    const QFont tableFont = platform::screenFont(qs(o.FontName), o.TableFontSize);
    if (editCell_)
        editCell_->setFont(platform::screenFont(qs(o.FontName), 7.5));
    const QFont treeFont = platform::screenFont(qs(o.FontName), o.TreeFontSize);
    tableView_->setFont(tableFont);
    QTableWidget* treeGrid = treeViews_->view();
    treeGrid->setFont(tableFont);
    folderTree()->setFont(treeFont);
    folderTree()->setIndentation(std::max(8, o.TreeIndentation / kTwipsPerPixel));
    const int rowHeight = QFontMetrics(tableFont).height() + 4;
    tableView_->verticalHeader()->setDefaultSectionSize(rowHeight);
    treeGrid->verticalHeader()->setMinimumSectionSize(1);
    treeGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
    treeGrid->setIconSize(QSize(16, rowHeight - 2));
    tableView_->setShowGrid(o.GridLines != 0);
    treeGrid->setShowGrid(o.GridLines != 0);

    model_->begin();
    table_.setColumns(p.columns);
    model_->end();
    tableView_->setColumnWidth(0, 0);
    tableView_->setColumnHidden(0, true);
    for (int i = 1; i <= table_.columnCount(); ++i)
        tableView_->setColumnWidth(i, table_.column(i).width / kTwipsPerPixel);

    layout_->apply(p);
    refreshTree();
    FreezeWindow(this, 0);
}

Profile MainForm::currentProfile() const
{
    Profile p = profile_;
    p.columns = table_.columns();
    for (int i = 1; i <= table_.columnCount(); ++i)
        p.columns[static_cast<std::size_t>(i - 1)].width = std::min(32767, tableView_->columnWidth(i) * kTwipsPerPixel);
    layout_->measure(p);
    return p;
}

void MainForm::exitProgram()
{
    platform::PlaySoundFile({}, 1);
    if (!WriteProfile(profilePath_, currentProfile()))
        message(qs("Unable to write the profile file:" + std::string(kLineBreak) + profilePath_));
    close();
}

void MainForm::closeEvent(QCloseEvent* e)
{
    closing_ = true;
    stopRequested_ = true;
    platform::PlaySoundFile({}, 1);
    pacer_.stop();
    if (help_)
        help_->hide();
    info_->hide();
    e->accept();
}

void MainForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_D && (e->modifiers() & Qt::ControlModifier)) {
        if (guard_.busy() || table_.rowCount() == 0)
            return;
        if (ask(QStringLiteral("Clear main table"))) {
            model_->begin();
            table_.clear();
            model_->end();
            treeViews_->view()->hide();
            showTableCounts();
        }
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// ---------------------------------------------------------------- folder tree

void MainForm::loadFolderTree(const std::string& path) { folders_->load(path); }

void MainForm::activateNode(QTreeWidgetItem* item) { folders_->activate(item); }

void MainForm::createNewFolder() { folders_->createNewFolder(); }

void MainForm::refreshTree()
{
    if (guard_.busy())
        return;
    folderSizes_.clear(); // sizes are walked again after a refresh
    loadFolderTree("/");
    endTableProgress();
}

void MainForm::folderDroppedOnNode(QTreeWidgetItem* target)
{
    if (guard_.busy() || !target)
        return;
    const std::string src = folders_->currentPath();
    if (src.empty())
        return;
    const std::string name = fs::path(src).filename().string();
    activateNode(target);
    const std::string to = folders_->currentPath();
    if (src == to)
        return;
    if (nodeKindOf(to) != NodeKind::Folder || nodeKindOf(src) != NodeKind::Folder) {
        message(QStringLiteral("Select a folder to copy to"));
        return;
    }
    const bool root = folders_->isVolume(to);
    if (root && !ask(qs("Do you really want to copy to a root directory?" + std::string(kLineBreak) + kLineBreak)))
        return;
    const std::string dest = (to == "/" ? "" : to) + "/" + name;
    if (FolderContentState(dest) == -1 && fs::exists(dest)) {
        message(qs(dest + kLineBreak + " already exists"));
        return;
    }
    if (!ask(qs("Copy" + std::string(kLineBreak) + src + kLineBreak + "to" + kLineBreak + to)))
        return;
    if ((to.find(src) != std::string::npos || src.find(to) != std::string::npos) &&
        !ask(QStringLiteral("Source and destination folders overlap, continue ?")))
        return;
    std::error_code ec;
    if (fs::exists(dest, ec)) {
        message(QStringLiteral("Destination folder already exists"));
        return;
    }
    if (!fs::create_directory(dest, ec)) {
        message(QStringLiteral("Error creating the destination folder"));
        return;
    }
    auto hold = guard_.hold();
    WindowProgress progress(*this);
    progress.begin("copying folder");
    progress.status(100, "copied");
    showMiddle(qs(src));
    const long n = CopyFolderOrFile(src, dest, "*.*", progress);
    if (stopRequested_) {
        RemoveFolderTree(dest);
    } else if (n > 0) {
        message(QStringLiteral("Copied ") + QString::number(n) + " files");
    }
    endTableProgress();
    showMiddle({});
}

// ---------------------------------------------------------------- table

void MainForm::tableFolderDropped(const QString& key)
{
    if (guard_.busy())
        return;
    const std::string k = key.toStdString();
    // The desktop, the computer and the shell items are no folders to list.
    if (nodeKindOf(k) != NodeKind::Folder)
        return;
    folders_->setCurrentPath(k);
    addFolderToTable();
}

void MainForm::addFolderToTable()
{
    if (guard_.busy())
        return;
    std::string folder = folders_->currentPath();
    if (nodeKindOf(folder) != NodeKind::Folder)
        return; // an empty path would walk the whole file system
    auto hold = guard_.hold();
    stopRequested_ = false;
    WindowProgress progress(*this);
    tableView_->setUpdatesEnabled(false);
    model_->begin();
    const AddResult r = AddFolderToTable(table_, folder, profile_.options, filter_, progress);
    model_->end();
    tableView_->setColumnHidden(0, true);
    tableView_->setUpdatesEnabled(true);
    if (closing_)
        return;
    if (r.aborted)
        message(QStringLiteral("Aborted"));
    if (r.added == 0) {
        endTableProgress();
        message(qs(r.emptyMessage));
        return;
    }
    showMiddle(qs(table_.pathOf(1)));
    endTableProgress();
    selectTableRow(1);
}

void MainForm::selectTableRow(int row)
{
    if (profile_.options.ColumnsMerged == 1 || row < 1 || row > table_.rowCount())
        return;
    tableView_->setCurrentIndex(model_->index(row - 1, 1));
    showRowStatus(row);
    tableView_->setFocus();
}

void MainForm::selectClickedRow(int row, int shift)
{
    if (shift == 1) {
        table_.updateSelection(1, anchorRow_ ? anchorRow_ : row, row);
    } else {
        table_.updateSelection(shift, row, row);
        anchorRow_ = row;
    }
    model_->repaint();
}

void MainForm::showRowStatus(int row)
{
    const std::string path = table_.pathOf(row);
    const std::int64_t len = FileLength(path);
    if (len >= 0)
        showRight(qs(FormatSizeText(static_cast<double>(len))));
    showMiddle(qs(path));
}

void MainForm::tableRowReleased(int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    if (profile_.options.ColumnsMerged == 1 || table_.rowCount() == 0 || guard_.busy())
        return;
    if (nameEdit_->active())
        nameEdit_->finish();
    if (button == Qt::RightButton) {
        // A time column with rows selected takes a date; elsewhere the row menu.
        if (column >= 1 && column <= table_.columnCount() && table_.selectedCount() > 0 &&
            table_.column(column).name.find("TIME") != std::string::npos) {
            openCalendar(column);
            return;
        }
        tableView_->setCurrentIndex(model_->index(row - 1, std::max(1, column)));
        popRowMenu();
        return;
    }
    const int shift = shiftBits(mods);
    // A second plain click on the selected current row renames it.
    const bool again = shift == 0 && table_.isSelected(row) && anchorRow_ == row && !afterDoubleClick_;
    afterDoubleClick_ = false;
    FreezeWindow(tableView_, 1);
    selectClickedRow(row, shift);
    FreezeWindow(tableView_, 0);
    tableView_->setCurrentIndex(model_->index(row - 1, std::max(1, column)));
    showRowStatus(row);
    if (again && column == table_.nameColumn())
        openCellEditor();
}

void MainForm::sortByHeader(int column, Qt::KeyboardModifiers mods)
{
    if (guard_.busy() || column < 1 || column > table_.columnCount() || table_.rowCount() == 0)
        return;
    const int shift = shiftBits(mods);
    // Listed rows would name other files after a header sort: it starts afresh.
    table_.clearSelection();
    if (shift == 1 && table_.header(column).rfind("SIZE", 0) == 0) {
        auto hold = guard_.hold();
        stopRequested_ = false;
        WindowProgress progress(*this);
        progress.status(table_.rowCount() + 1, "added");
        progress.begin("adding size");
        const auto total = table_.columnTotal(column, [&](long n) {
            progress.step(n);
            return progress.keepGoing();
        });
        endTableProgress();
        if (!total.stopped)
            message(qs(ColumnTotalMessage(total, profile_.options.SizeUnit)));
        model_->repaint();
        return;
    }
    auto hold = guard_.hold();
    model_->begin();
    table_.sortByColumn(column, shift, profile_.options.CaseSensitiveSort == 1);
    model_->end();
    tableView_->setColumnHidden(0, true);
    endTableProgress();
    selectTableRow(1);
}

void MainForm::swapColumns(int target, int source)
{
    if (guard_.busy())
        return;
    auto hold = guard_.hold();
    for (int i = 1; i <= table_.columnCount(); ++i)
        table_.setColumnWidth(i, tableView_->columnWidth(i) * kTwipsPerPixel);
    model_->begin();
    table_.swapColumns(target, source);
    model_->end();
    tableView_->setColumnHidden(0, true);
    for (int i = 1; i <= table_.columnCount(); ++i)
        tableView_->setColumnWidth(i, table_.column(i).width / kTwipsPerPixel);
    endTableProgress();
    selectTableRow(1);
}

void MainForm::showHeaderMenu(int column, const QPoint& at)
{
    clickedColumn_ = column;
    const bool time = table_.column(column).name.find("TIME") != std::string::npos;
    const bool rows = table_.rowCount() > 0;
    action(QStringLiteral("MakeItemTree"))->setEnabled(rows && !time);
    action(QStringLiteral("MakeTimeTreeByDate"))->setEnabled(rows && time);
    action(QStringLiteral("MakeTimeTreeByAge"))->setEnabled(rows && time);
    headerMenu_->popup(at);
}

void MainForm::makeTree(TreeKind kind, int column)
{
    if (guard_.busy() || table_.rowCount() == 0)
        return;
    auto hold = guard_.hold();
    stopRequested_ = false;
    QTableWidget* treeGrid = treeViews_->view();
    treeGrid->hide();
    FreezeWindow(treeGrid, 1);
    WindowProgress progress(*this);
    // The scratch file lives in a private temporary folder that goes with it
    // once the grid is built, never in the program or current folder.
    const QTemporaryDir scratch;
    const std::filesystem::path scratchFile = std::filesystem::path(scratch.path().toStdString()) / "tree.tmp";
    model_->begin();
    const TreeResult r = MakeTree(table_, kind, column, scratch.isValid() ? scratchFile : std::filesystem::path(),
                                  profile_.options.CaseSensitiveSort == 1, Today(), treeViews_->grid(), progress, FileLength,
                                  [](const std::string& p) { return files::FileTypeName(p); });
    model_->end();
    tableView_->setColumnHidden(0, true);
    endTableProgress();
    showMiddle({});
    FreezeWindow(treeGrid, 0);
    if (!r.message.empty()) {
        message(qs(r.message));
        return;
    }
    treeViews_->fill();
    if (r.built) {
        treeGrid->show();
        layout_->makeRoomForTreeGrid();
    }
}

} // namespace catalyx
