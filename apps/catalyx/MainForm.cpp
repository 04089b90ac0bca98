#include "apps/catalyx/MainForm.h"

#include "apps/catalyx/CatalyxPictures.h"
#include "apps/catalyx/InfoForm.h"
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
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/text.h"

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

constexpr int kTwips = 15;
const QString kTitle = QStringLiteral("Catalyx");

QString q(const std::string& s) { return QString::fromStdString(s); }

bool isFolderKey(const std::string& key) { return !key.empty() && key[0] == '/'; }

std::string parentOf(const std::string& path)
{
    const auto at = path.rfind('/');
    if (at == std::string::npos || at == 0)
        return "/";
    return path.substr(0, at);
}

} // namespace

// ---------------------------------------------------------------- small widgets

void PanelLabel::mouseReleaseEvent(QMouseEvent* e)
{
    emit released();
    QLabel::mouseReleaseEvent(e);
}

ProgressPanel::ProgressPanel(QWidget* parent) : QWidget(parent)
{
    setEnabled(false); // takes no mouse input
    setFont(platform::screenFont(QStringLiteral("Arial"), 9.75, true));
}

QSize ProgressPanel::sizeHint() const { return {2475 / kTwips, 285 / kTwips}; }

void ProgressPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (fraction > 0)
        g.fillRect(QRectF(0, 0, width() * 0.97 * std::min(1.0, fraction), height()), barColour);
    // The panel takes no input (it is disabled), but its texts read as active ones.
    const QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    g.setPen(fraction > 0.25 ? QColor(Qt::white) : text);
    const int split = 720 / kTwips;
    g.drawText(QRect(0, 0, 732 / kTwips, height()), Qt::AlignRight | Qt::AlignVCenter, label1);
    g.setPen(fraction > 0.5 ? QColor(Qt::white) : text);
    g.drawText(QRect(split, 0, width() - split, height()), Qt::AlignLeft | Qt::AlignVCenter, label2);
}

void FolderTreeWidget::startDrag(Qt::DropActions)
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    emit dragStarting(item);
    auto* mime = new QMimeData;
    mime->setData(kFolderMime, item->data(0, Qt::UserRole).toString().toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(iconImage(filterSet ? 4 : 2));
    drag->exec(Qt::CopyAction);
}

void FolderTreeWidget::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasFormat(kFolderMime) || e->mimeData()->hasFormat(kRowsMime))
        e->acceptProposedAction();
    else
        e->ignore();
}

void FolderTreeWidget::dragMoveEvent(QDragMoveEvent* e)
{
    if ((e->mimeData()->hasFormat(kFolderMime) || e->mimeData()->hasFormat(kRowsMime)) &&
        itemAt(e->position().toPoint()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void FolderTreeWidget::dropEvent(QDropEvent* e)
{
    if (e->mimeData()->hasFormat(kRowsMime)) {
        e->acceptProposedAction();
        emit rowsDroppedOn(itemAt(e->position().toPoint()), QString::fromUtf8(e->mimeData()->data(kRowsMime)));
        return;
    }
    if (!e->mimeData()->hasFormat(kFolderMime))
        return;
    e->acceptProposedAction();
    emit folderDroppedOn(itemAt(e->position().toPoint()));
}

void FolderTreeWidget::mouseReleaseEvent(QMouseEvent* e)
{
    QTreeWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::RightButton && e->buttons() == Qt::NoButton)
        emit rightReleased(e->modifiers());
}

void FolderTreeWidget::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        emit deletePressed(e->modifiers());
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

void FileTableView::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasFormat(kFolderMime))
        e->acceptProposedAction();
    else
        e->ignore();
}

void FileTableView::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasFormat(kFolderMime))
        e->acceptProposedAction();
    else
        e->ignore();
}

void FileTableView::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasFormat(kFolderMime))
        return;
    e->acceptProposedAction();
    emit folderDropped(QString::fromUtf8(e->mimeData()->data(kFolderMime)));
}

void FileTableView::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex at = indexAt(e->position().toPoint());
    rightDown_ = at.isValid() && e->button() == Qt::RightButton;
    rightPress_ = e->position().toPoint();
    if (at.isValid() && e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier))
        setCurrentIndex(at);
    else if (at.isValid() && e->button() == Qt::LeftButton)
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
}

void FileTableView::mouseMoveEvent(QMouseEvent* e)
{
    // Rows dragged with the right button go to a folder of the tree.
    if (rightDown_ && (e->buttons() & Qt::RightButton) &&
        (e->position().toPoint() - rightPress_).manhattanLength() >= QApplication::startDragDistance()) {
        rightDown_ = false;
        auto* mime = new QMimeData;
        mime->setData(kRowsMime, rowsSource.toUtf8());
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->setPixmap(iconImage(3));
        drag->exec(Qt::CopyAction);
        return;
    }
    QTableView::mouseMoveEvent(e);
}

void FileTableView::mouseReleaseEvent(QMouseEvent* e)
{
    rightDown_ = false;
    const QModelIndex at = indexAt(e->position().toPoint());
    if (at.isValid())
        emit rowReleased(at.row() + 1, at.column(), e->button(), e->modifiers());
}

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
    tableView_->horizontalHeader()->viewport()->installEventFilter(this);
    tableView_->horizontalHeader()->setSectionsClickable(false);
    tableView_->horizontalHeader()->setHighlightSections(false);
    tableView_->setMinimumHeight(60);
    connect(tableView_, &FileTableView::folderDropped, this, &MainForm::tableFolderDropped);
    connect(tableView_, &FileTableView::rowReleased, this, &MainForm::tableRowReleased);

    tree_ = new FolderTreeWidget(this);
    tree_->setObjectName(QStringLiteral("DirTree"));
    tree_->setHeaderHidden(true);
    tree_->setDragEnabled(true);
    tree_->setAcceptDrops(true);
    tree_->setDragDropMode(QAbstractItemView::DragDrop);
    tree_->setDefaultDropAction(Qt::CopyAction);
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    tree_->setMinimumWidth(80);
    // Deep folders scroll sideways rather than losing their names.
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    connect(tree_, &QTreeWidget::itemExpanded, this, &MainForm::nodeExpanded);
    connect(tree_, &QTreeWidget::itemCollapsed, this, &MainForm::activateNode);
    connect(tree_, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* item) { activateNode(item); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            activateNode(item);
    });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        activateNode(item);
        if (profile_.options.AddNodeOnDoubleClick == 1)
            addFolderToTable();
    });
    connect(tree_, &FolderTreeWidget::dragStarting, this, &MainForm::activateNode);
    connect(tree_, &FolderTreeWidget::folderDroppedOn, this, &MainForm::folderDroppedOnNode);
    connect(tree_, &FolderTreeWidget::rowsDroppedOn, this, &MainForm::rowsDroppedOnNode);
    connect(tree_, &FolderTreeWidget::rightReleased, this, &MainForm::treeRightReleased);
    connect(tree_, &FolderTreeWidget::deletePressed, this, &MainForm::treeDeletePressed);
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { treeItemRenamed(item); });

    treeGridView_ = new QTableWidget(0, 3, this);
    treeGridView_->setObjectName(QStringLiteral("TreeGrid"));
    treeGridView_->verticalHeader()->hide();
    treeGridView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeGridView_->setSelectionMode(QAbstractItemView::SingleSelection);
    treeGridView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    treeGridView_->setWordWrap(false);
    treeGridView_->setMouseTracking(true);
    treeGridView_->setColumnWidth(0, 24); // room for the group glyph
    treeGridView_->setColumnWidth(2, 1200 / kTwips);
    treeGridView_->horizontalHeader()->setStretchLastSection(false);
    treeGridView_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    treeGridView_->hide();
    connect(treeGridView_, &QTableWidget::cellClicked, this, [this](int row, int) { treeGridClicked(row); });
    connect(treeGridView_, &QTableWidget::cellEntered, this, [this](int row, int) {
        if (row < 0 || row >= static_cast<int>(treeGrid_.rows.size()))
            return;
        const TreeRow& r = treeGrid_.rows[static_cast<std::size_t>(row)];
        const std::string path = platform::trim(r.text);
        const std::int64_t len = r.isGroup() ? -1 : FileLength(path);
        showRight(len >= 0 ? q(FormatSizeText(static_cast<double>(len))) : QString());
        showMiddle(len >= 0 ? q(path) : QString());
    });

    rightSplitter_ = new QSplitter(Qt::Vertical, this);
    rightSplitter_->addWidget(tableView_);
    rightSplitter_->addWidget(treeGridView_);
    rightSplitter_->setCollapsible(0, false); // the table stays visible
    rightSplitter_->setHandleWidth(40 / kTwips + 2);
    mainSplitter_ = new QSplitter(Qt::Horizontal, this);
    mainSplitter_->addWidget(tree_);
    mainSplitter_->addWidget(rightSplitter_);
    mainSplitter_->setCollapsible(0, false);
    mainSplitter_->setCollapsible(1, false);
    mainSplitter_->setStretchFactor(1, 1);
    setCentralWidget(mainSplitter_);

    buildPanels();
    buildMenus();
    // Archive listings show in the size window.
    showArchiveListing = [this](const std::string& path, const ArchiveListing& listing) {
        sizeSumForm()->showArchive(path, listing);
    };
    info_ = new InfoForm(this);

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
    connect(tree_, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* item) { showHoverFolderSize(item); });
    tree_->setMouseTracking(true);
    tree_->viewport()->setMouseTracking(true);
    tableView_->setToolTip(QString::fromLatin1("drag a folder from directory tree to this area"));

    toTrash = [](const std::string& path) { return QFile::moveToTrash(QString::fromStdString(path)); };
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
    InstallQueryTools(*this);
}

MainForm::~MainForm()
{
    // The table goes before the widgets that show it: nothing may read it then.
    tableView_->setModel(nullptr);
    delete model_;
    delete help_;
}

QAction* MainForm::action(const QString& name) const { return findChild<QAction*>(name); }

void MainForm::buildPanels()
{
    auto* bar = statusBar();
    bar->setSizeGripEnabled(true);
    for (int i = 0; i < 4; ++i) {
        if (i == 1) {
            progress_ = new ProgressPanel(this);
            progress_->setFixedWidth(2475 / kTwips);
            bar->addWidget(progress_);
            continue;
        }
        auto* p = new PanelLabel(this);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setMinimumHeight(285 / kTwips);
        connect(p, &PanelLabel::released, this, [this] { stopRequested_ = true; });
        panels_[i] = p;
        if (i == 0) {
            p->setFixedWidth(312 / kTwips + 4);
            p->setPixmap(iconImage(1));
            p->setToolTip(QStringLiteral("no filter"));
            bar->addWidget(p);
        } else if (i == 2) {
            p->setMinimumWidth(2808 / kTwips);
            p->setTextFormat(Qt::PlainText);
            bar->addWidget(p, 1);
        } else {
            p->setMinimumWidth(1032 / kTwips);
            bar->addPermanentWidget(p);
        }
    }
}

void MainForm::buildMenus()
{
    auto add = [this](QMenu* menu, const QString& caption, const char* name, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* program = menuBar()->addMenu(QStringLiteral("Program"));
    QMenu* prof = program->addMenu(QStringLiteral("Profile"));
    add(prof, QStringLiteral("Show"), "ProfileShow", [this] { profileShow(); });
    add(prof, QStringLiteral("Set"), "ProfileSet", [this] { openOptions(); });
    add(prof, QStringLiteral("Load"), "ProfileLoad", [this] { profileLoad(); });
    add(prof, QStringLiteral("Reset to Defaults"), "ProfileReset", [this] { profileReset(); });
    prof->addSeparator();
    add(prof, QStringLiteral("Save as"), "ProfileSaveAs", [this] { profileSaveAs(); });
    add(program, QStringLiteral("Stop"), "Stop", [this] {
        stopOperation();
        platform::PlaySoundFile({}, 1);
    })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    add(program, QStringLiteral("Help"), "Help", [this] {
        if (!help_)
            help_ = new HelpForm(QStringLiteral("Catalyx Help"));
        help_->SetTag(q(programFolder_ + "catalyx.htm"));
        help_->show();
        help_->raise();
    });
    add(program, QStringLiteral("About"), "About", [this] {
        AboutForm about(QStringLiteral("CATALYX"),
                        QStringLiteral("Catalyx lists the files of whole folder trees in one table, "
                                       "sorts them, groups them into tree views and works on them."),
                        iconImage(3).toImage(), AboutForm::Closing::Standard, this);
        about.exec();
    });
    program->addSeparator();
    add(program, QStringLiteral("Exit"), "Exit", [this] { exitProgram(); });

    QMenu* treeMenu = menuBar()->addMenu(QStringLiteral("Tree"));
    add(treeMenu, QStringLiteral("Refresh"), "Refresh", [this] { refreshTree(); });
    add(treeMenu, QStringLiteral("Create New Folder"), "CreateNewFolder", [this] { createNewFolder(); });
    treeMenu->addSeparator();
    QMenu* treeSave = treeMenu->addMenu(QStringLiteral("Save as"));
    add(treeSave, QStringLiteral("HTML file"), "TreeHtml", [this] { saveTreeAsHtml(); });
    add(treeSave, QStringLiteral("Text file"), "TreeText", [this] { saveTreeAsPrintFile(); });

    QMenu* tableMenu = menuBar()->addMenu(QStringLiteral("Table"));
    add(tableMenu, QStringLiteral("Clear"), "TableClear", [this] { clearTable(); });
    add(tableMenu, QStringLiteral("Load"), "TableLoad", [this] { loadCsv(); });
    add(tableMenu, QStringLiteral("Copy"), "TableCopy", [this] { copyCommand(); });
    add(tableMenu, QStringLiteral("Zip"), "Zip", [this] { zipCommand(); });
    add(tableMenu, QStringLiteral("Picture Thumbnails"), "Thumbnails",
        [this] { showPictureThumbnails(this, table_, profile_.options); });
    add(tableMenu, QStringLiteral("Query"), "Query", [this] {
        if (openQuery && !guard_.busy())
            openQuery();
    });
    QMenu* size = tableMenu->addMenu(QStringLiteral("Size"));
    add(size, QStringLiteral("Extention"), "SizeExtension", [this] { showTypeSizesOf(table_); });
    add(size, QStringLiteral("Directories"), "SizeDirectories", [this] { showDirectoryChartOf(table_); });
    QMenu* rows = tableMenu->addMenu(QStringLiteral("Rows"));
    add(rows, QStringLiteral("Remove from Table"), "RowsRemove", [this] { removeSelectedRows(); });
    add(rows, QStringLiteral("Remove all Rows"), "RowsRemoveAll", [this] { clearTable(); });
    tableMenu->addSeparator();
    QMenu* save = tableMenu->addMenu(QStringLiteral("Save as"));
    add(save, QStringLiteral("HTML file"), "TableHtml", [this] { saveTableAsHtml(); });
    add(save, QStringLiteral("CSV file"), "TableCsv", [this] { saveTableAsCsv(); });
    add(save, QStringLiteral("Text file"), "TableText", [this] { saveTableAsText(); });
    tableMenu->addSeparator();
    add(tableMenu, QStringLiteral("Print"), "Print", [this] { printCommand(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    headerMenu_ = new QMenu(this);
    add(headerMenu_, QStringLiteral("Delete Column"), "DeleteColumn", [this] { deleteColumn(clickedColumn_); });
    add(headerMenu_, QStringLiteral("Make Item Tree"), "MakeItemTree",
        [this] { makeTree(ItemTreeKindOf(table_.column(clickedColumn_).name), clickedColumn_); });
    add(headerMenu_, QStringLiteral("Make Time Tree by Date"), "MakeTimeTreeByDate",
        [this] { makeTree(TreeKind::TimeByDate, clickedColumn_); });
    add(headerMenu_, QStringLiteral("Make Time Tree by Age"), "MakeTimeTreeByAge",
        [this] { makeTree(TreeKind::TimeByAge, clickedColumn_); });
    add(headerMenu_, QStringLiteral("Insert Column"), "InsertColumn", [this] { openColumnWindow(clickedColumn_); });
    headerMenu_->addSeparator();
    headerMenu_->addAction(QStringLiteral("Cancel"));

    rowMenu_ = new QMenu(QStringLiteral("RclickTable1"), this);
    add(rowMenu_, QStringLiteral("Copy"), "RcCopyx", [this] { copyCommand(); });
    add(rowMenu_, QStringLiteral("Zip"), "RCzipx", [this] { zipCommand(); });
    add(rowMenu_, QStringLiteral("View"), "RCViewx", [this] { viewFile(); });
    add(rowMenu_, QStringLiteral("Open with Notepad"), "RCOpenNotepadx", [this] { openWithEditor(); });
    add(rowMenu_, QStringLiteral("Run"), "RCRunx", [this] { runFile(); });
    add(rowMenu_, QStringLiteral("Delete"), "RCdelx", [this] {
        if (table_.selectedCount() > 0)
            deleteSelectedFiles();
        else
            message(QStringLiteral("Nothing selected to delete"));
    });
    rowMenu_->addSeparator();
    add(rowMenu_, QStringLiteral("Attributes"), "RCAttrx", [this] { showAttributes(); });
    add(rowMenu_, QStringLiteral("Properties"), "RCPropx", [this] { showProperties(); });
    rowMenu_->addSeparator();
    add(rowMenu_, QStringLiteral("Remove from Table"), "RCremovefromtabx", [this] { removeSelectedRows(); });
    rowMenu_->addSeparator();
    rowMenu_->addAction(QStringLiteral("Cancel"))->setObjectName(QStringLiteral("RCCancelx"));

    xferMenu_ = new QMenu(QStringLiteral("Xfer"), this);
    add(xferMenu_, QStringLiteral("xfer1"), "xfertable1sel", [this] {
        if (xferSource_)
            copyRowsToMainTable(*xferSource_, false);
    });
    add(xferMenu_, QStringLiteral("xferall"), "xfertable1all", [this] {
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

void MainForm::showMiddle(const QString& text) { panels_[2]->setText(text); }
void MainForm::showRight(const QString& text) { panels_[3]->setText(text); }

void MainForm::showTableCounts()
{
    const int n = table_.rowCount();
    progress_->label1 = n == 0 ? QString() : " " + QString::number(n);
    progress_->label2 = n == 0 ? QString() : QStringLiteral(" files");
    progress_->update();
}

void MainForm::endTableProgress()
{
    progress_->fraction = 0;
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
            table_.setColumnWidth(c, need * kTwips);
        }
    }
}

// ---------------------------------------------------------------- start-up and profile

void MainForm::writeDefaultProfileAt(const std::string& path)
{
    if (!platform::writeLines(path, DefaultProfileLines(programFolder_)))
        message(q("Unable to write the profile file:" + std::string(kLineBreak) + path));
}

bool MainForm::startUp()
{
    const std::string pointer = programFolder_ + "Catalyx.cfg";
    const std::string fallback = programFolder_ + "Catalyx.pro";
    const auto named = ReadPointerFile(pointer);
    if (!named) {
        profilePath_ = fallback;
        if (!WritePointerFile(pointer, profilePath_))
            message(q("Unable to write the pointer file:" + std::string(kLineBreak) + pointer));
    } else {
        profilePath_ = *named;
    }
    if (files::SafeFileLen(profilePath_) == 0) {
        if (!ask(q("File: " + profilePath_ + " does not exist." + kLineBreak + "create a new file?")))
            return false;
        profilePath_ = fallback;
        writeDefaultProfileAt(profilePath_);
        if (!WritePointerFile(pointer, profilePath_))
            message(q("Unable to write the pointer file:" + std::string(kLineBreak) + pointer));
    }
    while (true) {
        auto p = LoadProfile(profilePath_);
        if (p) {
            applyProfile(*p);
            break;
        }
        if (!ask(q("Error reading profile file: " + profilePath_ + kLineBreak + "create a new file?")))
            return false;
        profilePath_ = fallback;
        writeDefaultProfileAt(profilePath_);
        if (!WritePointerFile(pointer, profilePath_))
            message(q("Unable to write the pointer file:" + std::string(kLineBreak) + pointer));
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
        message(q(o.DefaultPath + kLineBreak + "Default file directory does not exist, " + temp + " will be assumed"));
        o.DefaultPath = temp;
    }
    // Not kept in the profile: the system's opener every time.
    o.NotepadPath = defaultEditor();
    const QFont tableFont = platform::screenFont(q(o.FontName), o.TableFontSize);
    if (editCell_)
        editCell_->setFont(platform::screenFont(q(o.FontName), 7.5));
    const QFont treeFont = platform::screenFont(q(o.FontName), o.TreeFontSize);
    tableView_->setFont(tableFont);
    treeGridView_->setFont(tableFont);
    tree_->setFont(treeFont);
    tree_->setIndentation(std::max(8, o.TreeIndentation / kTwips));
    const int rowHeight = QFontMetrics(tableFont).height() + 4;
    tableView_->verticalHeader()->setDefaultSectionSize(rowHeight);
    treeGridView_->verticalHeader()->setMinimumSectionSize(1);
    treeGridView_->verticalHeader()->setDefaultSectionSize(rowHeight);
    treeGridView_->setIconSize(QSize(16, rowHeight - 2));
    tableView_->setShowGrid(o.GridLines != 0);
    treeGridView_->setShowGrid(o.GridLines != 0);

    model_->begin();
    table_.setColumns(p.columns);
    model_->end();
    tableView_->setColumnWidth(0, 0);
    tableView_->setColumnHidden(0, true);
    for (int i = 1; i <= table_.columnCount(); ++i)
        tableView_->setColumnWidth(i, table_.column(i).width / kTwips);

    const Placement& w = p.window;
    if (w.width > 0 && w.height > 0) {
        QRect r(static_cast<int>(w.left / kTwips), static_cast<int>(w.top / kTwips),
                static_cast<int>(w.width / kTwips), static_cast<int>(w.height / kTwips));
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect avail = s->availableGeometry();
            r.setSize(r.size().boundedTo(avail.size()));
            if (!avail.intersects(r))
                r.moveTopLeft(avail.topLeft());
        }
        resize(r.size());
        move(r.topLeft());
    }
    const int treeWidth = std::max(80, static_cast<int>(p.tree.width / kTwips));
    mainSplitter_->setSizes({treeWidth, std::max(200, width() - treeWidth)});
    const int tableHeight = std::max(60, static_cast<int>(p.table.height / kTwips));
    rightSplitter_->setSizes({tableHeight, std::max(0, static_cast<int>(p.tree.height / kTwips) - tableHeight)});
    refreshTree();
    FreezeWindow(this, 0);
}

Profile MainForm::currentProfile() const
{
    Profile p = profile_;
    p.columns = table_.columns();
    for (int i = 1; i <= table_.columnCount(); ++i)
        p.columns[static_cast<std::size_t>(i - 1)].width = std::min(32767, tableView_->columnWidth(i) * kTwips);
    const QRect g = geometry();
    p.window = {static_cast<double>(g.x() * kTwips), static_cast<double>(g.y() * kTwips),
                static_cast<double>(g.height() * kTwips), static_cast<double>(g.width() * kTwips)};
    p.tree = {p.tree.left, p.tree.top, static_cast<double>(tree_->height() * kTwips),
              static_cast<double>(tree_->width() * kTwips)};
    p.table = {p.table.left, p.table.top, static_cast<double>(tableView_->height() * kTwips),
               static_cast<double>(tableView_->width() * kTwips)};
    return p;
}

void MainForm::exitProgram()
{
    platform::PlaySoundFile({}, 1);
    if (!WriteProfile(profilePath_, currentProfile()))
        message(q("Unable to write the profile file:" + std::string(kLineBreak) + profilePath_));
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
            treeGridView_->hide();
            showTableCounts();
        }
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// ---------------------------------------------------------------- folder tree

QTreeWidgetItem* MainForm::itemOfKey(const std::string& key) const
{
    QTreeWidgetItemIterator it(tree_);
    for (; *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString().toStdString() == key)
            return *it;
    return nullptr;
}

void MainForm::fillItem(QTreeWidgetItem* item, int nodeIndex)
{
    const auto& node = nodes_.node(nodeIndex);
    item->setText(0, q(node.text));
    item->setData(0, Qt::UserRole, q(node.key));
    item->setIcon(0, QIcon(treeImage(q(node.image))));
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (node.parent)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    qDeleteAll(item->takeChildren());
    for (int child : nodes_.childIndexes(nodeIndex))
        fillItem(new QTreeWidgetItem(item), child);
    item->setExpanded(node.expanded);
}

void MainForm::loadFolderTree(const std::string& path)
{
    nodes_.clear();
    openedKeys_.assign(1, std::string());
    files::BuildFolderTree(nodes_, files::systemFolderTreeSources());
    if (nodes_.has("SpecialFolders")) {
        nodes_.add("SpecialFolders", "DeskTopFolders", "DeskTopFolders", "hard");
        for (const char* shellItem : {"NetworkFolder", "MyComputer", "RecycleBin"})
            nodes_.add("DeskTopFolders", shellItem, shellItem, "hard");
    }
    // Open every folder on the path: "/home/me" reads "/", then "/home".
    std::string q = "/";
    std::vector<std::string> steps{"/"};
    for (std::size_t at = 1; at < path.size();) {
        const auto next = path.find('/', at);
        if (next == std::string::npos)
            break;
        steps.push_back(path.substr(0, next));
        at = next + 1;
    }
    for (const std::string& s : steps) {
        files::AddSubfolderNodes(nodes_, s);
        openedKeys_.push_back(s);
        if (int i = nodes_.find(s)) {
            nodes_.sortChildren(i);
            nodes_.ensureVisible(i);
            nodes_.node(i).expanded = true;
        }
    }
    const QSignalBlocker block(tree_);
    tree_->clear();
    for (int i = 1; i <= nodes_.count(); ++i)
        if (nodes_.parentIndex(i) == 0) {
            auto* top = new QTreeWidgetItem(tree_);
            fillItem(top, i);
            top->setExpanded(true);
        }
    std::string selectKey = path;
    while (selectKey.size() > 1 && selectKey.back() == '/')
        selectKey.pop_back();
    if (QTreeWidgetItem* item = itemOfKey(selectKey)) {
        tree_->setCurrentItem(item);
        tree_->scrollToItem(item);
    }
    currentTreePath_ = path;
}

void MainForm::refreshTree()
{
    if (guard_.busy())
        return;
    folderSizes_.clear(); // sizes are walked again after a refresh
    loadFolderTree("/");
    endTableProgress();
}

void MainForm::nodeExpanded(QTreeWidgetItem* item)
{
    const std::string key = item->data(0, Qt::UserRole).toString().toStdString();
    const int index = nodes_.find(key);
    if (!index || key == "root" || key == "desk")
        return;
    nodes_.node(index).expanded = true;
    nodes_.sortChildren(index);
    if (std::find(openedKeys_.begin(), openedKeys_.end(), key) == openedKeys_.end() && nodes_.childCount(index) > 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        files::AddSubfolderNodes(nodes_, key);
        openedKeys_.push_back(key);
        nodes_.sortChildren(index);
        QApplication::restoreOverrideCursor();
    }
    const QSignalBlocker block(tree_);
    fillItem(item, index);
    item->setExpanded(true);
}

void MainForm::activateNode(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const std::string key = item->data(0, Qt::UserRole).toString().toStdString();
    currentTreePath_ = (key == "desk" || key == "root") ? std::string() : key;
}

void MainForm::treeRightReleased(Qt::KeyboardModifiers mods)
{
    const std::string& p = currentTreePath_;
    if (p == "NetworkFolder") {
        platform::openWithDesktop(QStringLiteral("network:///"));
        return;
    }
    if (p == "MyComputer") {
        platform::openWithDesktop(QStringLiteral("computer:///"));
        return;
    }
    if (p == "RecycleBin") {
        platform::openWithDesktop(QStringLiteral("trash:///"));
        return;
    }
    if (!isFolderKey(p))
        return;
    if (mods == Qt::ShiftModifier) {
        info_->Tag = q(p);
        info_->setWindowTitle(q(p));
        info_->exec();
        return;
    }
    // The file manager stands in for the folder's context menu and its "Open".
    platform::openWithDesktop(q(p));
}

void MainForm::createNewFolder()
{
    if (guard_.busy())
        return;
    QTreeWidgetItem* parentItem = tree_->currentItem();
    std::string path = currentTreePath_;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (!parentItem || !isFolderKey(path) || !nodes_.has(path)) {
        message(QStringLiteral("Cannot create a sub-folder here"));
        return;
    }
    const auto name = NewFolderName(path);
    if (!name) {
        message(QStringLiteral("Error in creating sub-folder"));
        return;
    }
    const std::string made = (path == "/" ? "" : path) + "/" + *name;
    std::error_code ec;
    if (!fs::create_directory(made, ec)) {
        message(QStringLiteral("Cannot create a sub-folder here"));
        return;
    }
    const int parent = nodes_.find(path);
    nodes_.add(path, made, *name, "closed", "open");
    if (std::find(openedKeys_.begin(), openedKeys_.end(), path) == openedKeys_.end()) {
        files::AddSubfolderNodes(nodes_, path);
        openedKeys_.push_back(path);
    }
    nodes_.node(parent).expanded = true;
    nodes_.sortChildren(parent);
    {
        const QSignalBlocker block(tree_);
        fillItem(itemOfKey(path), parent);
    }
    if (QTreeWidgetItem* item = itemOfKey(made)) {
        tree_->setCurrentItem(item);
        activateNode(item);
    }
    message(q("Created:" + std::string(kLineBreak) + made));
}

void MainForm::treeDeletePressed(Qt::KeyboardModifiers mods)
{
    if (guard_.busy())
        return;
    std::string p = currentTreePath_;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const int index = nodes_.find(p);
    const bool volume = index && nodes_.parentIndex(index) == nodes_.find("root");
    if (!isFolderKey(p) || p == "/" || volume || !index) {
        message(QStringLiteral("Select folder to delete first"));
        return;
    }
    const int parent = nodes_.parentIndex(index);
    auto dropNode = [&]() {
        const std::string parentKey = parent ? nodes_.node(parent).key : std::string();
        nodes_.remove(index);
        const QSignalBlocker block(tree_);
        if (QTreeWidgetItem* item = itemOfKey(parentKey)) {
            fillItem(item, nodes_.find(parentKey));
            tree_->setCurrentItem(item);
            activateNode(item);
        }
    };
    if (mods == Qt::ShiftModifier) {
        if (!ask(q(p + kLineBreak + "will be deleted without checking its contents!")))
            return;
        if (!ask(QStringLiteral("Are you sure?")))
            return;
        std::string why;
        if (!RemoveFolderTree(p, &why)) {
            message(QStringLiteral("Select folder to delete first"));
            return;
        }
        dropNode();
        return;
    }
    if (FolderContentState(p) == 1) {
        std::error_code ec;
        if (!fs::remove(p, ec)) {
            message(QStringLiteral("Delete sub-Folders/files first.") + kLineBreak + kLineBreak +
                    "If you wish to delete a folder which in not empty," + kLineBreak +
                    "presss shift-del and follow instructions");
            return;
        }
        dropNode();
        message(q(p + kLineBreak + "deleted"));
        return;
    }
    message(QStringLiteral("Delete sub-Folders/files first.") + kLineBreak + kLineBreak +
            "If you wish to delete a folder which in not empty," + kLineBreak +
            "presss shift-del and follow instructions");
}

void MainForm::treeItemRenamed(QTreeWidgetItem* item)
{
    if (suspendRename_ || !item)
        return;
    const std::string key = item->data(0, Qt::UserRole).toString().toStdString();
    const int index = nodes_.find(key);
    if (!index)
        return;
    const std::string oldText = nodes_.node(index).text;
    const std::string newText = item->text(0).toStdString();
    if (newText == oldText)
        return;
    auto restore = [&]() {
        suspendRename_ = true;
        item->setText(0, q(oldText));
        suspendRename_ = false;
    };
    const int parent = nodes_.parentIndex(index);
    if (!parent || nodes_.node(parent).key == "SpecialFolders" || guard_.busy()) {
        restore();
        return;
    }
    if (newText.empty()) {
        message(QStringLiteral("Enter new foldername"));
        restore();
        return;
    }
    if (!isFolderKey(key) || key.find('/', 1) == std::string::npos || newText.find('/') != std::string::npos) {
        nodes_.node(index).text = newText; // a volume or a shell item: its text only
        return;
    }
    const std::string to = parentOf(key) + (parentOf(key) == "/" ? "" : "/") + newText;
    if (!RenameFolder(key, to)) {
        message(q("Unable to rename." + std::string(kLineBreak) + key + kLineBreak + "to" + kLineBreak + to));
        restore();
        return;
    }
    // The node and everything below it are keyed anew by the new path.
    const std::string parentKey = nodes_.node(parent).key;
    nodes_.remove(index);
    nodes_.add(parentKey, to, newText, "closed", "open");
    const std::string first = files::FirstSubfolderEntry(to);
    if (!first.empty())
        nodes_.add(to, to + "/" + first, first, "closed", "open");
    nodes_.sortChildren(nodes_.find(parentKey));
    {
        const QSignalBlocker block(tree_);
        fillItem(itemOfKey(parentKey), nodes_.find(parentKey));
    }
    if (QTreeWidgetItem* renamed = itemOfKey(to)) {
        tree_->setCurrentItem(renamed);
        activateNode(renamed);
    }
}

void MainForm::folderDroppedOnNode(QTreeWidgetItem* target)
{
    if (guard_.busy() || !target)
        return;
    const std::string src = currentTreePath_;
    if (src.empty())
        return;
    const std::string name = fs::path(src).filename().string();
    activateNode(target);
    const std::string to = currentTreePath_;
    if (src == to)
        return;
    if (!isFolderKey(to) || !isFolderKey(src)) {
        message(QStringLiteral("Select a folder to copy to"));
        return;
    }
    const bool root = nodes_.parentIndex(nodes_.find(to)) == nodes_.find("root");
    if (root && !ask(q("Do you really want to copy to a root directory?" + std::string(kLineBreak) + kLineBreak)))
        return;
    const std::string dest = (to == "/" ? "" : to) + "/" + name;
    if (FolderContentState(dest) == -1 && fs::exists(dest)) {
        message(q(dest + kLineBreak + " already exists"));
        return;
    }
    if (!ask(q("Copy" + std::string(kLineBreak) + src + kLineBreak + "to" + kLineBreak + to)))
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
    showMiddle(q(src));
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
    if (!isFolderKey(k))
        return;
    currentTreePath_ = k;
    addFolderToTable();
}

void MainForm::addFolderToTable()
{
    if (guard_.busy())
        return;
    std::string folder = currentTreePath_;
    if (!isFolderKey(folder))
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
        message(q(r.emptyMessage));
        return;
    }
    showMiddle(q(table_.pathOf(1)));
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
        showRight(q(FormatSizeText(static_cast<double>(len))));
    showMiddle(q(path));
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

int MainForm::clickedColumnAt(int x) const { return tableView_->horizontalHeader()->logicalIndexAt(x); }

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != tableView_->horizontalHeader()->viewport())
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::RightButton)
            headerDrag_ = clickedColumnAt(m->position().toPoint().x());
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* m = static_cast<QMouseEvent*>(event);
    const int col = clickedColumnAt(m->position().toPoint().x());
    if (headerDrag_ >= 0) {
        const int source = headerDrag_;
        headerDrag_ = -1;
        if (col >= 1 && col != source && source >= 1)
            swapColumns(col, source);
        else if (col >= 1 && col == source)
            showHeaderMenu(col, m->globalPosition().toPoint());
        return true;
    }
    if (m->button() == Qt::LeftButton && col >= 1 && table_.rowCount() > 0)
        sortByHeader(col, m->modifiers());
    return true;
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
            message(q(ColumnTotalMessage(total, profile_.options.SizeUnit)));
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
        table_.setColumnWidth(i, tableView_->columnWidth(i) * kTwips);
    model_->begin();
    table_.swapColumns(target, source);
    model_->end();
    tableView_->setColumnHidden(0, true);
    for (int i = 1; i <= table_.columnCount(); ++i)
        tableView_->setColumnWidth(i, table_.column(i).width / kTwips);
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
    treeGridView_->hide();
    FreezeWindow(treeGridView_, 1);
    WindowProgress progress(*this);
    // The scratch file lives in a private temporary folder that goes with it
    // once the grid is built, never in the program or current folder.
    const QTemporaryDir scratch;
    const std::filesystem::path scratchFile = std::filesystem::path(scratch.path().toStdString()) / "tree.tmp";
    model_->begin();
    const TreeResult r = MakeTree(table_, kind, column, scratch.isValid() ? scratchFile : std::filesystem::path(),
                                  profile_.options.CaseSensitiveSort == 1, Today(), treeGrid_, progress, FileLength,
                                  [](const std::string& p) { return files::FileTypeName(p); });
    model_->end();
    tableView_->setColumnHidden(0, true);
    endTableProgress();
    showMiddle({});
    FreezeWindow(treeGridView_, 0);
    if (!r.message.empty()) {
        message(q(r.message));
        return;
    }
    fillTreeGrid();
    if (r.built) {
        treeGridView_->show();
        const QList<int> sizes = rightSplitter_->sizes();
        if (sizes.size() == 2 && sizes[1] < 80) {
            const int all = sizes[0] + sizes[1];
            rightSplitter_->setSizes({all * 3 / 5, all - all * 3 / 5});
        }
    }
}

void MainForm::fillTreeGrid()
{
    const int n = static_cast<int>(treeGrid_.rows.size());
    treeGridView_->clearContents();
    treeGridView_->setRowCount(n);
    treeGridView_->setHorizontalHeaderLabels({QString(), q(treeGrid_.title), q(treeGrid_.headerSize)});
    const int h = treeGridView_->verticalHeader()->defaultSectionSize();
    for (int i = 0; i < n; ++i) {
        const TreeRow& r = treeGrid_.rows[static_cast<std::size_t>(i)];
        auto* mark = new QTableWidgetItem(q(r.mark));
        auto* text = new QTableWidgetItem(q(r.text));
        auto* size = new QTableWidgetItem(q(r.size));
        size->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
        text->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (r.isGroup()) {
            mark->setText(QString());
            mark->setIcon(QIcon(glyph(r.mark == "    -" ? Glyph::Minus : Glyph::Plus, h)));
        } else if (r.picture == TreeRow::Branch || r.picture == TreeRow::MinusPart) {
            text->setIcon(QIcon(glyph(r.picture == TreeRow::Branch ? Glyph::Branch : Glyph::MinusPart, h)));
        }
        treeGridView_->setItem(i, 0, mark);
        treeGridView_->setItem(i, 1, text);
        treeGridView_->setItem(i, 2, size);
        treeGridView_->setRowHidden(i, !r.shown);
    }
}

void MainForm::treeGridClicked(int row)
{
    if (row < 0 || row >= static_cast<int>(treeGrid_.rows.size()) || !treeGrid_.rows[static_cast<std::size_t>(row)].isGroup())
        return;
    FreezeWindow(treeGridView_, 1);
    treeGrid_.toggle(row + 1);
    fillTreeGrid();
    treeGridView_->setCurrentCell(row, 1);
    FreezeWindow(treeGridView_, 0);
}

} // namespace catalyx
