#include "apps/catalyx/MainForm.h"

#include "apps/catalyx/CatalyxPictures.h"
#include "apps/catalyx/ColumnCommands.h"
#include "apps/catalyx/FileActions.h"
#include "apps/catalyx/FolderDrops.h"
#include "apps/catalyx/HeaderGestures.h"
#include "apps/catalyx/InfoForm.h"
#include "apps/catalyx/ListerMenus.h"
#include "apps/catalyx/MainLayout.h"
#include "apps/catalyx/ProfileCommands.h"
#include "apps/catalyx/RowCommands.h"
#include "apps/catalyx/ColumnInsertWindow.h"
#include "apps/catalyx/FileAttributesWindow.h"
#include "apps/catalyx/CalendarWindow.h"
#include "apps/catalyx/OptionsForm.h"
#include "apps/catalyx/TableFiles.h"
#include "apps/catalyx/WindowProgress.h"
#include "apps/catalyx/WindowTexts.h"
#include "apps/catalyx/engine/exports.h"
#include "apps/catalyx/engine/folder_ops.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/query/QueryTools.h"
#include "apps/catalyx/tools/SizeSumForm.h"
#include "apps/catalyx/tools/ToolCommands.h"
#include "apps/catalyx/viewers/Viewers.h"
#include "controls/common/AboutForm.h"
#include "controls/common/FreezeWindow.h"
#include "controls/common/HelpForm.h"
#include "files/paths.h"
#include "files/tree/folder_tree.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/sound.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStorageInfo>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>

namespace catalyx {

namespace {

namespace fs = std::filesystem;
using platform::kTwipsPerPixel;
using platform::qs;

// Questions of the file routines through the dialogs seam.
class WindowTalk : public Talk {
public:
    explicit WindowTalk(QWidget* owner) : owner_(owner) {}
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
    bool shiftHeld() override { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

private:
    QWidget* owner_;
};

} // namespace

MainForm::MainForm(QWidget* parent)
    : QMainWindow(parent),
      rows_(std::make_unique<RowCommands>(*this, state_)),
      fileActions_(std::make_unique<FileActions>(*this, state_)),
      columns_(std::make_unique<ColumnCommands>(*this, state_)),
      tableFiles_(std::make_unique<TableFiles>(*this, state_)),
      profiles_(std::make_unique<ProfileCommands>(*this, state_)),
      tools_(std::make_unique<ToolCommands>(*this, state_))
{
    setWindowTitle(kTitle);
    state_.programFolder = platform::programFolder().string();
    AddTrailingSlash(state_.programFolder);
    state_.profile.options.DefaultPath = state_.programFolder;
    state_.profile.columns = {{"NAME", NAME, 1404}, {"SIZE", SIZE, 996}, {"DIRECTORY", DIRECTORY, 3912}};
    state_.table.setColumns(state_.profile.columns);

    buildTableView();
    buildFolderPane();
    treeViews_ = new TreeGridPane(this, {.showMiddle = [this](const QString& t) { showMiddle(t); },
                                         .showRight = [this](const QString& t) { showRight(t); }});
    layout_ = std::make_unique<MainLayout>(*this, folders_->view(), state_.tableView, treeViews_->view());
    status_ = new StatusPanels(statusBar(), this);
    connect(status_, &StatusPanels::stopClicked, this, [this] { state_.stopRequested = true; });
    menus_ = std::make_unique<ListerMenus>(*this, state_);
    menus_->build();
    // Archive listings show in the size window.
    fileActions_->setShowArchiveListing([this](const std::string& path, const ArchiveListing& listing) {
        tools_->sizeSumForm()->showArchive(path, listing);
    });
    rows_->wireTableView();
    folderTree()->setMouseTracking(true);
    folderTree()->viewport()->setMouseTracking(true);
    state_.tableView->setToolTip(QString::fromLatin1(kTableDragTip));

    hooks_.toTrash = [](const std::string& path) { return platform::moveToTrash(path); };
    InstallQueryTools(*this);
}

MainForm::~MainForm()
{
    // The table goes before the widgets that show it: nothing may read it then.
    state_.tableView->setModel(nullptr);
    delete state_.model;
    menus_.reset();
}

bool MainForm::startUp() { return profiles_->startUp(); }

void MainForm::buildTableView()
{
    state_.model = new FileTableModel(state_.table, this);
    state_.tableView = new FileTableView(this);
    state_.tableView->setObjectName(QStringLiteral("Table1"));
    state_.tableView->setModel(state_.model);
    state_.tableView->setSelectionMode(QAbstractItemView::NoSelection);
    state_.tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    state_.tableView->setAcceptDrops(true);
    state_.tableView->viewport()->setAcceptDrops(true);
    state_.tableView->setDropIndicatorShown(false);
    state_.tableView->verticalHeader()->hide();
    state_.tableView->verticalHeader()->setDefaultSectionSize(18);
    state_.tableView->setWordWrap(false);
    // Tab leaves the table; the arrows move the current cell.
    state_.tableView->setTabKeyNavigation(false);
    state_.tableView->setMouseTracking(true);
    state_.tableView->horizontalHeader()->setSectionsClickable(false);
    state_.tableView->horizontalHeader()->setHighlightSections(false);
    state_.tableView->setMinimumHeight(60);
    auto* header = new HeaderGestures(state_.tableView->horizontalHeader(), parts_);
    header->setCanSort([this] { return state_.table.rowCount() > 0; });
    connect(header, &HeaderGestures::sortClicked, this,
            [this](int column, Qt::KeyboardModifiers mods) { columns_->sortByHeader(column, mods); });
    connect(header, &HeaderGestures::swapDragged, this,
            [this](int target, int source) { columns_->swapColumns(target, source); });
    connect(header, &HeaderGestures::menuClicked, this,
            [this](int column, const QPoint& at) { columns_->showHeaderMenu(column, at); });
    connect(state_.tableView, &FileTableView::folderDropped, this,
            [this](const QString& key) { drops_->tableFolderDropped(key); });
    connect(state_.tableView, &FileTableView::rowReleased, this,
            [this](int row, int column, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
                rows_->rowReleased(row, column, button, mods);
            });
}

void MainForm::buildFolderPane()
{
    folders_ = new FolderPane(this, {.busy = [this] { return state_.guard.busy(); },
                                     .message = [this](const QString& text) { message(text); },
                                     .ask = [this](const QString& text) { return ask(text); },
                                     .showFolderInfo =
                                         [this](const std::string& folder) {
                                             InfoForm* info = infoForm();
                                             info->setFilePath(qs(folder));
                                             info->setWindowTitle(qs(folder));
                                             info->exec();
                                         }});
    drops_ = std::make_unique<FolderDrops>(*this, state_, *folders_);
    FolderTreeWidget* tree = folders_->view();
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        activateNode(item);
        if (state_.profile.options.AddNodeOnDoubleClick == 1)
            addFolderToTable();
    });
    connect(tree, &FolderTreeWidget::folderDroppedOn, this,
            [this](QTreeWidgetItem* target) { drops_->folderDroppedOnNode(target); });
    connect(tree, &FolderTreeWidget::rowsDroppedOn, this,
            [this](QTreeWidgetItem* target, RowsSource from) { tools_->rowsDroppedOnNode(target, from); });
    connect(tree, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* item) { showHoverFolderSize(item); });
}

InfoForm* MainForm::infoForm()
{
    if (!info_)
        info_ = new InfoForm(this);
    return info_;
}

void MainForm::hideInfo()
{
    if (info_)
        info_->hide();
}

OptionsForm* MainForm::optionsForm()
{
    if (!options_)
        options_ = new OptionsForm(*this, state_);
    return options_;
}

ColumnInsertWindow* MainForm::columnInsertWindow()
{
    if (!columnInsert_) {
        columnInsert_ = new ColumnInsertWindow(this);
        columnInsert_->setInsertColumn([this](int position, int code) {
            if (state_.table.columnCount() >= 8) {
                message(QStringLiteral("Too many columns"));
                return false;
            }
            columns_->insertColumn(position, code);
            return true;
        });
    }
    return columnInsert_;
}

FileAttributesWindow* MainForm::fileAttributesWindow()
{
    if (!attr_)
        attr_ = new FileAttributesWindow(this);
    return attr_;
}

CalendarWindow* MainForm::calendarWindow()
{
    if (!calen_)
        calen_ = new CalendarWindow(this);
    return calen_;
}

QAction* MainForm::action(const QString& name) const { return findChild<QAction*>(name); }

QSplitter* MainForm::rightSplitter() const { return layout_->rightSplitter(); }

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
    status_->showRowCount(state_.table.rowCount());
}

void MainForm::endTableProgress()
{
    status_->progress()->setFraction(0);
    showRight({});
    showTableCounts();
    fitSizeColumns();
    state_.tableView->setUpdatesEnabled(true);
    state_.stopRequested = false;
}

void MainForm::fitSizeColumns()
{
    for (int c = 1; c <= state_.table.columnCount(); ++c) {
        if (state_.table.column(c).code != SIZE || state_.tableView->isColumnHidden(c))
            continue;
        // Sizes are digits and a point, so the longest text is the widest.
        int widest = 0;
        std::size_t longest = 0;
        for (int r = 1; r <= state_.table.rowCount(); ++r) {
            const auto& cells = state_.table.row(r).cells;
            const std::size_t n = static_cast<std::size_t>(c) <= cells.size() ? cells[static_cast<std::size_t>(c - 1)].size() : 0;
            if (n > longest) {
                longest = n;
                widest = r;
            }
        }
        if (widest == 0)
            continue;
        QStyleOptionViewItem option;
        option.initFrom(state_.tableView);
        option.font = state_.tableView->font();
        // The grid line takes a pixel of the cell, and the text is laid out
        // at fractional widths: a pixel more on each side keeps it whole.
        const int need = state_.tableView->itemDelegate()->sizeHint(option, state_.model->index(widest - 1, c)).width() +
                         (state_.tableView->showGrid() ? 1 : 0) + 2;
        if (state_.tableView->columnWidth(c) < need) {
            state_.tableView->setColumnWidth(c, need);
            state_.table.setColumnWidth(c, need * kTwipsPerPixel);
        }
    }
}

void MainForm::exitProgram()
{
    platform::PlaySoundFile({}, 1);
    profiles_->saveCurrent();
    close();
}

void MainForm::closeEvent(QCloseEvent* e)
{
    state_.closing = true;
    state_.stopRequested = true;
    platform::PlaySoundFile({}, 1);
    state_.pacer.stop();
    menus_->hideHelp();
    hideInfo();
    e->accept();
}

void MainForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_D && (e->modifiers() & Qt::ControlModifier)) {
        if (state_.guard.busy() || state_.table.rowCount() == 0)
            return;
        if (ask(QStringLiteral("Clear main table"))) {
            state_.model->begin();
            state_.table.clear();
            state_.model->end();
            treeViews_->view()->hide();
            showTableCounts();
        }
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void MainForm::loadFolderTree(const std::string& path) { folders_->load(path); }

void MainForm::activateNode(QTreeWidgetItem* item) { folders_->activate(item); }

void MainForm::createNewFolder() { folders_->createNewFolder(); }

void MainForm::refreshTree()
{
    if (state_.guard.busy())
        return;
    folderSizes_.clear(); // sizes are walked again after a refresh
    if (isVisible())
        loadFolderTree("/");
    else
        folders_->loadOnceShown("/"); // at start: the window shows before the disk is read
    endTableProgress();
}

void MainForm::addFolderToTable()
{
    if (state_.guard.busy())
        return;
    std::string folder = folders_->currentPath();
    if (nodeKindOf(folder) != NodeKind::Folder)
        return; // an empty path would walk the whole file system
    auto hold = state_.guard.hold();
    state_.stopRequested = false;
    WindowProgress progress(*this, state_);
    state_.tableView->setUpdatesEnabled(false);
    state_.model->begin();
    const AddResult r = AddFolderToTable(state_.table, folder, state_.profile.options, state_.filter, progress);
    state_.model->end();
    state_.tableView->setColumnHidden(0, true);
    state_.tableView->setUpdatesEnabled(true);
    if (state_.closing)
        return;
    if (r.aborted)
        message(QStringLiteral("Aborted"));
    if (r.added == 0) {
        endTableProgress();
        if (!r.unreadableMessage.empty())
            message(qs(r.unreadableMessage));
        message(qs(r.emptyMessage));
        return;
    }
    showMiddle(qs(state_.table.pathOf(1)));
    endTableProgress();
    selectTableRow(1);
    if (!r.unreadableMessage.empty())
        message(qs(r.unreadableMessage));
}

void MainForm::selectTableRow(int row)
{
    if (state_.profile.options.ColumnsMerged == 1 || row < 1 || row > state_.table.rowCount())
        return;
    state_.tableView->setCurrentIndex(state_.model->index(row - 1, 1));
    showRowStatus(row);
    state_.tableView->setFocus();
}

void MainForm::showRowStatus(int row)
{
    const std::string path = state_.table.pathOf(row);
    const std::int64_t len = FileLength(path);
    if (len >= 0)
        showRight(qs(FormatSizeText(static_cast<double>(len))));
    showMiddle(qs(path));
}

void MainForm::refreshTable()
{
    state_.model->begin();
    state_.model->end();
    state_.tableView->setColumnHidden(0, true);
    for (int i = 1; i <= state_.table.columnCount(); ++i)
        state_.tableView->setColumnWidth(i, state_.table.column(i).width / kTwipsPerPixel);
}

std::string MainForm::showOpenSaveDialog(bool save, const QString& title, const QString& filter)
{
    platform::FileRequest r;
    r.title = title;
    r.filter = filter;
    r.initialFolder = qs(state_.profile.options.DefaultPath);
    const std::string& last = state_.lastFilePath;
    const std::string lastName = files::FileNameOf(last);
    if (lastName.size() < last.size()) { // the last file has a folder to start in
        r.initialFolder = qs(last.substr(0, last.size() - lastName.size()));
        r.fileName = qs(lastName);
    }
    r.fileMustExist = !save;
    const platform::FileAnswer a = save ? platform::dialogs().saveFile(r, this) : platform::dialogs().openFile(r, this);
    QDir::setCurrent(qs(state_.programFolder));
    if (a.cancelled())
        return {};
    const std::string path = platform::ss(a.path);
    return save ? ForceExtension(path, ForcedExtension(platform::ss(filter))) : path;
}

std::unique_ptr<Progress> MainForm::longWorkProgress()
{
    state_.stopRequested = false;
    return std::make_unique<WindowProgress>(*this, state_);
}

std::unique_ptr<Talk> MainForm::talkFor(QWidget* owner) { return std::make_unique<WindowTalk>(owner); }

std::string MainForm::defaultFolder() const
{
    std::string f = state_.profile.options.DefaultPath.empty() ? state_.programFolder : state_.profile.options.DefaultPath;
    AddTrailingSlash(f);
    return f;
}

void MainForm::showHoverFolderSize(QTreeWidgetItem* item)
{
    if (state_.profile.options.ShowSizeOnHover != 1)
        return;
    const std::string key = item ? platform::ss(item->data(0, Qt::UserRole).toString()) : std::string();
    if (nodeKindOf(key) != NodeKind::Folder) {
        showMiddle({});
        showRight({});
        return;
    }
    showMiddle(qs(key));
    const QStorageInfo volume(qs(key));
    std::string root = platform::ss(volume.rootPath());
    std::string k = key;
    AddTrailingSlash(root);
    AddTrailingSlash(k);
    if (volume.isValid() && root == k) {
        // A whole drive: its used space, never a walk of it.
        const std::int64_t used = volume.bytesTotal() - volume.bytesFree();
        showRight(qs(FormatSizeText(static_cast<double>(used))));
        return;
    }
    const std::int64_t size = folderSizes_.size(key);
    showRight(size >= 0 ? qs(FormatSizeText(static_cast<double>(size))) : QString());
}

} // namespace catalyx
