#include "apps/catalyx/FolderPane.h"

#include "apps/catalyx/CatalyxPictures.h"
#include "apps/catalyx/engine/folder_ops.h"
#include "apps/catalyx/engine/table_texts.h"
#include "files/tree/folder_tree.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalBlocker>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace catalyx {

namespace fs = std::filesystem;

namespace {

using platform::qs;

std::string parentOf(const std::string& path)
{
    const auto at = path.rfind('/');
    if (at == std::string::npos || at == 0)
        return "/";
    return path.substr(0, at);
}

std::string keyOf(const QTreeWidgetItem* item) { return platform::ss(item->data(0, Qt::UserRole).toString()); }

struct NamedKey {
    const char* key;
    NodeKind kind;
};
constexpr NamedKey kNamedKeys[] = {
    {"desk", NodeKind::Desktop},
    {"root", NodeKind::Drives},
    {"SpecialFolders", NodeKind::SpecialFolders},
    {"NetworkFolder", NodeKind::NetworkShell},
    {"MyComputer", NodeKind::ComputerShell},
    {"RecycleBin", NodeKind::RecycleBinShell},
};

constexpr const char* kMainTableRows = "MAINFORM";
constexpr const char* kResultTableRows = "FINDOUTFORM";

} // namespace

NodeKind nodeKindOf(const std::string& key)
{
    if (!key.empty() && key[0] == '/')
        return NodeKind::Folder;
    for (const NamedKey& k : kNamedKeys)
        if (key == k.key)
            return k.kind;
    return NodeKind::Other;
}

QByteArray rowsSourceText(RowsSource source)
{
    return source == RowsSource::ResultTable ? kResultTableRows : kMainTableRows;
}

// Anything but the result window's name is the main table's rows, as before.
RowsSource rowsSourceOf(const QByteArray& text)
{
    return text == kResultTableRows ? RowsSource::ResultTable : RowsSource::MainTable;
}

// ---------------------------------------------------------------- the widget

void FolderTreeWidget::startDrag(Qt::DropActions)
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    emit dragStarting(item);
    auto* mime = new QMimeData;
    // The key's bytes as they are: a folder's name need not be UTF-8.
    mime->setData(kFolderMime, QByteArray::fromStdString(platform::ss(item->data(0, Qt::UserRole).toString())));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(iconImage(filterSet_ ? 4 : 2));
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
        emit rowsDroppedOn(itemAt(e->position().toPoint()), rowsSourceOf(e->mimeData()->data(kRowsMime)));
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

// ---------------------------------------------------------------- the pane

FolderPane::FolderPane(QWidget* parent, Host host) : QObject(parent), host_(std::move(host))
{
    tree_ = new FolderTreeWidget(parent);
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
    connect(tree_, &QTreeWidget::itemExpanded, this, &FolderPane::expanded);
    connect(tree_, &QTreeWidget::itemCollapsed, this, &FolderPane::activate);
    connect(tree_, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* item) { activate(item); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            activate(item);
    });
    connect(tree_, &FolderTreeWidget::dragStarting, this, &FolderPane::activate);
    connect(tree_, &FolderTreeWidget::rightReleased, this, &FolderPane::rightReleased);
    connect(tree_, &FolderTreeWidget::deletePressed, this, &FolderPane::deletePressed);
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { renamed(item); });
}

QTreeWidgetItem* FolderPane::itemOfKey(const std::string& key)
{
    loadPending();
    QTreeWidgetItemIterator it(tree_);
    for (; *it; ++it)
        if (keyOf(*it) == key)
            return *it;
    return nullptr;
}

bool FolderPane::isVolume(const std::string& key)
{
    loadPending();
    const int index = nodes_.find(key);
    return index && nodes_.parentIndex(index) == nodes_.find("root");
}

void FolderPane::fillItem(QTreeWidgetItem* item, int nodeIndex)
{
    const auto& node = nodes_.node(nodeIndex);
    item->setText(0, qs(node.text));
    item->setData(0, Qt::UserRole, qs(node.key));
    auto icon = icons_.find(node.image);
    if (icon == icons_.end())
        icon = icons_.emplace(node.image, QIcon(treeImage(qs(node.image)))).first;
    item->setIcon(0, icon->second);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (node.parent)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    qDeleteAll(item->takeChildren());
    for (int child : nodes_.childIndexes(nodeIndex))
        fillItem(new QTreeWidgetItem(item), child);
    item->setExpanded(node.expanded);
}

void FolderPane::loadOnceShown(const std::string& path)
{
    const bool watching = pendingLoad_.has_value();
    pendingLoad_ = path;
    currentPath_ = path;
    if (!watching)
        platform::whenFirstExposed(*tree_->window(), [this] { loadPending(); });
}

void FolderPane::loadPending()
{
    if (pendingLoad_) {
        const std::string path = *pendingLoad_; // load() clears it
        load(path);
    }
}

void FolderPane::load(const std::string& path)
{
    pendingLoad_.reset();
    nodes_.clear();
    openedKeys_.assign(1, std::string());
    files::BuildFolderTree(nodes_, files::systemFolderTreeSources());
    if (nodes_.has("SpecialFolders")) {
        nodes_.add("SpecialFolders", "DeskTopFolders", "DeskTopFolders", "hard");
        for (const char* shellItem : {"NetworkFolder", "MyComputer", "RecycleBin"})
            nodes_.add("DeskTopFolders", shellItem, shellItem, "hard");
    }
    // Open every folder on the path: "/home/me" reads "/", then "/home".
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
    currentPath_ = path;
}

void FolderPane::expanded(QTreeWidgetItem* item)
{
    const std::string key = keyOf(item);
    const int index = nodes_.find(key);
    const NodeKind kind = nodeKindOf(key);
    if (!index || kind == NodeKind::Drives || kind == NodeKind::Desktop)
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

void FolderPane::activate(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const std::string key = keyOf(item);
    const NodeKind kind = nodeKindOf(key);
    currentPath_ = (kind == NodeKind::Desktop || kind == NodeKind::Drives) ? std::string() : key;
}

void FolderPane::rightReleased(Qt::KeyboardModifiers mods)
{
    const std::string& p = currentPath_;
    switch (nodeKindOf(p)) {
    case NodeKind::NetworkShell:
        platform::openWithDesktop(QStringLiteral("network:///"));
        return;
    case NodeKind::ComputerShell:
        platform::openWithDesktop(QStringLiteral("computer:///"));
        return;
    case NodeKind::RecycleBinShell:
        platform::openWithDesktop(QStringLiteral("trash:///"));
        return;
    case NodeKind::Folder:
        break;
    default:
        return;
    }
    if (mods == Qt::ShiftModifier) {
        host_.showFolderInfo(p);
        return;
    }
    // The file manager stands in for the folder's context menu and its "Open".
    platform::openWithDesktop(qs(p));
}

void FolderPane::createNewFolder()
{
    if (host_.busy())
        return;
    loadPending();
    QTreeWidgetItem* parentItem = tree_->currentItem();
    std::string path = currentPath_;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (!parentItem || nodeKindOf(path) != NodeKind::Folder || !nodes_.has(path)) {
        host_.message(QStringLiteral("Cannot create a sub-folder here"));
        return;
    }
    const auto name = NewFolderName(path);
    if (!name) {
        host_.message(QStringLiteral("Error in creating sub-folder"));
        return;
    }
    const std::string made = (path == "/" ? "" : path) + "/" + *name;
    std::error_code ec;
    if (!fs::create_directory(made, ec)) {
        host_.message(QStringLiteral("Cannot create a sub-folder here"));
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
        activate(item);
    }
    host_.message(qs("Created:" + std::string(kLineBreak) + made));
}

void FolderPane::deletePressed(Qt::KeyboardModifiers mods)
{
    if (host_.busy())
        return;
    std::string p = currentPath_;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const int index = nodes_.find(p);
    const bool volume = isVolume(p);
    if (nodeKindOf(p) != NodeKind::Folder || p == "/" || volume || !index) {
        host_.message(QStringLiteral("Select folder to delete first"));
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
            activate(item);
        }
    };
    if (mods == Qt::ShiftModifier) {
        if (!host_.ask(qs(p + kLineBreak + "will be deleted without checking its contents!")))
            return;
        if (!host_.ask(QStringLiteral("Are you sure?")))
            return;
        std::string why;
        if (!RemoveFolderTree(p, &why)) {
            host_.message(QStringLiteral("Select folder to delete first"));
            return;
        }
        dropNode();
        return;
    }
    if (FolderContentState(p) == 1) {
        std::error_code ec;
        if (!fs::remove(p, ec)) {
            host_.message(QStringLiteral("Delete sub-Folders/files first.") + kLineBreak + kLineBreak +
                    "If you wish to delete a folder which in not empty," + kLineBreak +
                    "presss shift-del and follow instructions");
            return;
        }
        dropNode();
        host_.message(qs(p + kLineBreak + "deleted"));
        return;
    }
    host_.message(QStringLiteral("Delete sub-Folders/files first.") + kLineBreak + kLineBreak +
            "If you wish to delete a folder which in not empty," + kLineBreak +
            "presss shift-del and follow instructions");
}

void FolderPane::renamed(QTreeWidgetItem* item)
{
    if (suspendRename_ || !item)
        return;
    const std::string key = keyOf(item);
    const int index = nodes_.find(key);
    if (!index)
        return;
    const std::string oldText = nodes_.node(index).text;
    const std::string newText = platform::ss(item->text(0));
    if (newText == oldText)
        return;
    auto restore = [&]() {
        suspendRename_ = true;
        item->setText(0, qs(oldText));
        suspendRename_ = false;
    };
    const int parent = nodes_.parentIndex(index);
    if (!parent || nodeKindOf(nodes_.node(parent).key) == NodeKind::SpecialFolders || host_.busy()) {
        restore();
        return;
    }
    if (newText.empty()) {
        host_.message(QStringLiteral("Enter new foldername"));
        restore();
        return;
    }
    if (nodeKindOf(key) != NodeKind::Folder || key.find('/', 1) == std::string::npos || newText.find('/') != std::string::npos) {
        nodes_.node(index).text = newText; // a volume or a shell item: its text only
        return;
    }
    const std::string to = parentOf(key) + (parentOf(key) == "/" ? "" : "/") + newText;
    if (!RenameFolder(key, to)) {
        host_.message(qs("Unable to rename." + std::string(kLineBreak) + key + kLineBreak + "to" + kLineBreak + to));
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
        activate(renamed);
    }
}


} // namespace catalyx
