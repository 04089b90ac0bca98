/*
 * Keeps the folder tree and the history box, and turns a click, Enter or a history choice into a
 * listing in the file pane. The tree is filled lazily: buildTree puts in the top nodes, and
 * folderExpand reads a folder's subfolders once, noting its key in expandedFolderKeys_. Changes
 * are made in nodes_ first, and show() then redraws the widget from it. Events talk to each other
 * through the shared pane state: pendingCommand carries a menu's choice or SkipClick, and
 * openingFolderKey names the folder being acted on.
 */
#include "apps/viewer/main/folder_pane.h"

#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/main/main_menus.h"
#include "apps/viewer/main/window_talk.h"
#include "apps/viewer/main/file_pane.h"
#include "apps/viewer/main/filter_strip.h"
#include "apps/viewer/main/tree_widgets.h"
#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/page_views.h"
#include "apps/viewer/view/sheet_views.h"
#include "apps/viewer/view/art.h"
#include "controls/combolist/ComboList.h"
#include "controls/combolist/ImageList.h"
#include "files/ViewerState.h"
#include "files/chart/grid_listing.h"
#include "files/paths.h"
#include "files/talk.h"
#include "files/tree/file_listing.h"
#include "files/tree/file_nodes.h"
#include "files/view_kinds.h"
#include "platform/files.h"
#include "platform/node_tree_view.h"
#include "platform/qt_text.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>

namespace viewer {

using namespace parts;
using platform::qs;

FolderPane::FolderPane(MainWindow& window, PaneState& state, files::FolderTreeSources sources)
    : w_(window), state_(state), sources_(std::move(sources))
{
    images_ = std::make_unique<controls::ImageList>();
    for (const auto& p : art::imgDirTree())
        images_->add(QPixmap::fromImage(p.image));

    controls::ComboList::Behaviour behaviour;
    behaviour.menu = controls::ComboList::Behaviour::Menu::Always;
    behaviour.topIndex = controls::ComboList::Behaviour::TopIndex::Absent;
    history = new controls::ComboList(&w_, behaviour);
    history->setObjectName("FolderHistory");
    // An error skips the rest of these look settings; the box itself already exists and is still
    // connected below.
    try {
        history->setMode(1);
        history->look().setBorderStyle(0);
        history->setPictureList(images_.get());
        history->look().setDropDownHeight(2000);
        history->look().setGridLines(true);
        history->look().setDrawStyle(1);
    } catch (const controls::ComboListError&) {
    }
    // The box drops its list over the folder tree below it.
    QObject::connect(history, &controls::ComboList::MouseMove, &w_, [this] { history->raise(); });
    QObject::connect(history, &controls::ComboList::MouseUp, &w_,
                     [this] { historyChosen(history->ListIndex()); });

    tree_ = makeTreeWidget(&w_, "tvwDirTree");
    QObject::connect(tree_, &QTreeWidget::itemExpanded, &w_, [this](QTreeWidgetItem* item) {
        // show() sets this flag while it fills the widget, so nodes drawn open are not taken for
        // the user opening them.
        if (showing_)
            return;
        const int n = platform::nodeIndexOf(nodes_, item);
        if (!n)
            return;
        nodes_.node(n).expanded = true;
        // The tree opens a node in the middle of its own key or mouse
        // handling, still holding indexes of its items; reading the folder
        // in rebuilds every item, so it waits until that handling is over.
        QMetaObject::invokeMethod(&w_, [this, key = nodes_.node(n).key] {
            // Noted as an index because folderExpand can replace the widget's items, after which a
            // kept item pointer would dangle. 0 means there was no cursor, and the loop below does
            // not run.
            const int current = platform::nodeIndexOf(nodes_, tree_->currentItem());
            folderExpand(nodes_.find(key));
            // The cursor stays where the user left it, for typing and arrows.
            for (QTreeWidgetItemIterator it(tree_); current && *it; ++it)
                if (platform::nodeIndexOf(nodes_, *it) == current) {
                    tree_->setCurrentItem(*it);
                    break;
                }
        }, Qt::QueuedConnection);
    });
    QObject::connect(tree_, &QTreeWidget::itemCollapsed, &w_, [this](QTreeWidgetItem* item) {
        // Closing a node changes its flag alone. Its key stays in expandedFolderKeys_, so opening
        // it again does not read the folder a second time.
        if (const int n = showing_ ? 0 : platform::nodeIndexOf(nodes_, item))
            nodes_.node(n).expanded = false;
    });
}

// Defined here, where ImageList is a complete type, as the unique_ptr needs that to delete it.
FolderPane::~FolderPane() = default;

void FolderPane::buildTree()
{
    // One empty entry is kept at the front; OpenDriveInFolderTree writes its drive there and
    // relies on the slot being present.
    expandedFolderKeys_.assign(1, std::string());
    specialFolders_.clear();
    files::BuildFolderTree(nodes_, sources_, &specialFolders_);
    // Volumes and folders open only when the user opens them, so their
    // subfolders are read then (a node shown open would hold just its
    // placeholder).
    for (int i = 1; i <= nodes_.count(); ++i) {
        auto& n = nodes_.node(i);
        n.expanded = n.key == "desk" || n.key == "root";
    }
    nodes_.ensureVisible(std::max(1, nodes_.find("root")));
    show();
}

// The range check lets callers pass 0 for no node, as folderPress does for a press beside the
// tree's items.
bool FolderPane::isSpecialFolder(int node) const
{
    return node >= 1 && node <= nodes_.count() && specialFolders_.count(nodes_.node(node).key) > 0;
}

void FolderPane::AddDriveEntries()
{
    for (const auto& e : DriveEntries(sources_.volumes)) {
        // Each entry has its own try, so one that fails does not stop the drives after it. If
        // Additem throws, SetItemData is skipped too and cannot mark the wrong item.
        try {
            history->Additem(qs(e.text), 0, std::max(1, e.picture));
            history->SetItemData(history->ListCount() - 1, e.data);
        } catch (const controls::ComboListError&) {
        }
    }
}

std::vector<HistoryEntry> FolderPane::folderHistory() const
{
    std::vector<HistoryEntry> out;
    for (int i = 0; i < history->ListCount(); ++i) {
        // An item without data reads as 0, the same as a plain folder; drives carry a value above
        // 0.
        const auto data = history->GetItemData(i);
        out.push_back({platform::ss(history->List(i)), data ? static_cast<int>(*data) : 0, 0});
    }
    return out;
}

void FolderPane::show()
{
    showing_ = true;
    showTree(nodes_, tree_, art::imgDirTree());
    showing_ = false;
}

// Replaces a folder's placeholder with its real subfolders. Root, desk, keys already read and
// nodes without children return early, so calling it again for the same node does nothing.
void FolderPane::folderExpand(int node)
{
    if (node < 1 || node > nodes_.count())
        return;
    // A copy and not a reference, because AddSubfolderNodes changes the nodes that hold it.
    const std::string key = nodes_.node(node).key;
    if (key == "root" || key == "desk")
        return;
    if (std::find(expandedFolderKeys_.begin(), expandedFolderKeys_.end(), key) != expandedFolderKeys_.end())
        return;
    if (nodes_.childCount(node) == 0)
        return;
    files::talk().busyPointer(true);
    files::AddSubfolderNodes(nodes_, key);
    nodes_.sortChildren(node);
    expandedFolderKeys_.push_back(key);
    nodes_.node(node).expanded = true;
    files::talk().busyPointer(false);
    show();
}

// A plain click arrives with pendingCommand empty, since folderPress cleared it. If the pointer
// moved after the press, folderMove has set SkipClick, and the click is used up here without
// listing.
void FolderPane::folderNodeClick(int node)
{
    if (state_.pendingCommand == Command::SkipClick) {
        state_.pendingCommand.clear();
        return;
    }
    if (node < 1 || node > nodes_.count())
        return;
    const auto& n = nodes_.node(node);
    if (n.key == "root" || n.key == "desk" || n.key == "SpecialFolders")
        return;
    const std::string folder = platform::withSlash(n.key);
    w_.setPathLabels(folder);
    state_.openingFolderKey = n.key;
    listFolder(folder);
}

void FolderPane::listFolder(const std::string& folder)
{
    w_.setPathLabels(folder);
    if (state_.openingFolderKey.empty())
        state_.openingFolderKey = RootText(folder);
    // Under the Other filter the files are picked by its criteria, so the tab's pattern is not
    // passed.
    const std::string pattern = w_.session().state.FileSetBy == files::FileSetSource::OtherFilter ? "X" : w_.filterStrip().pattern();
    const int count = files::ListFolderFiles(w_.session(), w_, folder, pattern);
    // A folder that lists nothing is shown as such and does not enter the history.
    if (count == 0) {
        w_.filePane().show();
        return;
    }
    // The history control keeps its items; the rules are the engine's.
    std::vector<HistoryEntry> h = folderHistory();
    RecordFolderInHistory(h, folder);
    history->Additem(qs(folder), -1, 3);
    // Drops the older entry of the same folder, starting past the one just added. With A, B, A and
    // then the drives, the second A goes and A, B remain. Nonzero data marks the first drive,
    // where the search ends.
    for (int i = 1; i < history->ListCount(); ++i) {
        const auto data = history->GetItemData(i);
        if (data && *data != 0)
            break;
        if (platform::ss(history->List(i)) == folder) {
            history->RemoveItem(i);
            break;
        }
    }
    w_.talk().setStatus(1, "Loading ...");
    w_.filePane().RebuildFileTree();
    w_.talk().setStatus(1, platform::withSlash(folder));
    state_.openingFolderKey.clear();
}

void FolderPane::folderPress(Qt::MouseButton button, int node)
{
    state_.pendingCommand.clear();
    state_.openingFolderKey = node ? nodes_.node(node).key : std::string();
    if (button == Qt::LeftButton) {
        // Marks the press as belonging to the folder tree; folderMove tests for this 0 before it
        // starts a drag.
        state_.pressedFileNode = 0;
        if (isSpecialFolder(node))
            nodes_.node(node).selectedImage = "open";
        return;
    }
    if (button != Qt::RightButton)
        return;
    // Copied, as the commands after the menu still need the key whatever happens to
    // openingFolderKey while the menu runs.
    const std::string key = state_.openingFolderKey;
    if (key == "SpecialFolders" || key == "desk" || key.rfind("root", 0) == 0)
        return;
    state_.pendingCommand.clear();
    w_.talk().runMenu(w_.menus().folderMenu());
    if (state_.pendingCommand == Command::Properties)
        w_.DisplayFileProperties(key);
    else if (state_.pendingCommand == Command::FolderSize) {
        files::ListFolderInGrid(w_.session(), w_.view(), platform::withSlash(key),
                                specialFolders_.count(key) ? files::FolderNodeKind::SpecialFolder
                                                           : files::FolderNodeKind::Plain);
        w_.view().sheets().syncTable(); // the grid on screen shows the listing, not what it held before
    }
    state_.pendingCommand.clear();
    // Cleared after the menu and not before: listClickedFolder uses this key and falls back to the
    // current folder when it is empty.
    state_.openingFolderKey.clear();
}

void FolderPane::folderMove(Qt::MouseButtons buttons, int node)
{
    // Any move cancels the click that would follow, so the end of a drag does not list the folder
    // it started from.
    state_.pendingCommand = Command::SkipClick;
    folderUnderMouse_ = node;
    if (!node)
        return;
    if ((buttons & Qt::LeftButton) && state_.pressedFileNode == 0 && !state_.openingFolderKey.empty())
        startDrag(tree_, DragSource::FolderTree, art::dragOneRow());
}

void FolderPane::folderKeyReleased(int key)
{
    state_.pendingCommand = Command::SkipClick;
    if (key == Qt::Key_F1)
        w_.DisplayFileProperties(w_.currentFolder());
}

// Enter acts as a click on the current node. SkipClick is set first and stays if there is no node;
// otherwise it is cleared, or folderNodeClick would swallow this call as well.
void FolderPane::folderEnter()
{
    state_.pendingCommand = Command::SkipClick;
    const int n = platform::nodeIndexOf(nodes_, tree_->currentItem());
    if (!n)
        return;
    state_.pendingCommand.clear();
    state_.openingFolderKey = nodes_.node(n).key;
    folderNodeClick(n);
}

void FolderPane::historyChosen(int index)
{
    if (index < 0 || index >= history->ListCount())
        return;
    const auto data = history->GetItemData(index);
    std::string text = platform::ss(history->List(index));
    // Data above 0 marks a drive, which is opened in the folder tree; other entries are folders
    // and are listed straight away.
    if (data && *data > 0) {
        OpenDriveInFolderTree(RootText(text));
        return;
    }
    text = platform::withSlash(text);
    std::string why;
    // Checks the folder before the labels and the tree change, so one that cannot be read leaves
    // the window as it was. Hidden files are included, so a folder holding nothing else still
    // counts as having files.
    if (files::ListByPattern(text, "*.*", true, &why).empty()) {
        if (!why.empty())
            w_.talk().tell(files::UnreadableFolderMessage(text, why), kTitle);
        return;
    }
    w_.setPathLabels(text);
    auto& listed = w_.filePane().nodes();
    // The file tree is cut down to a lone root for the new folder before listing, so no nodes of
    // the earlier folder or basket remain.
    listed.clear();
    listed.add({}, "R", RootText(text), "2");
    state_.openingFolderKey = RootText(text);
    if (files::ListFolderFiles(w_.session(), w_, text, w_.filterStrip().pattern()) > 0) {
        w_.filePane().RebuildFileTree();
        w_.talk().setStatus(1, text);
    } else {
        w_.filePane().show();
    }
}

// Reads one drive's subfolders afresh and forgets which folders were read before. The drive has to
// equal a node's key exactly; without a match the tree is just drawn again.
void FolderPane::OpenDriveInFolderTree(const std::string& drive)
{
    files::talk().busyPointer(true);
    expandedFolderKeys_.assign(1, std::string());
    for (int i = 2; i <= nodes_.count(); ++i) {
        if (nodes_.node(i).key != drive)
            continue;
        files::AddSubfolderNodes(nodes_, drive);
        // Noted as read, so the opening of this node does not make folderExpand add its subfolders
        // twice.
        expandedFolderKeys_.front() = drive;
        state_.pathCaption = "\r\n" + platform::withSlash(drive);
        nodes_.node(i).expanded = true;
        nodes_.ensureVisible(i);
        break;
    }
    show();
    files::talk().busyPointer(false);
}

// Fills collectedFiles with the sorted full paths of the matching files and returns true. When
// nothing matches it tells the user, leaves collectedFiles untouched and returns false, so callers
// show nothing.
bool FolderPane::listClickedFolder(const std::string& pattern, const char* none)
{
    // The names are appended directly to this text, so it has to end in a slash.
    const std::string folder = state_.openingFolderKey.empty() ? w_.currentFolder() : platform::withSlash(state_.openingFolderKey);
    std::string why;
    const auto names = files::ListByPattern(folder, pattern, w_.session().state.Options.ShowSystemHidden == 1, &why);
    if (names.empty()) {
        w_.talk().tell(why.empty() ? std::string(none) : files::UnreadableFolderMessage(folder, why), kTitle);
        return false;
    }
    state_.collectedFiles.clear();
    for (const auto& n : names)
        state_.collectedFiles.push_back(folder + n);
    std::sort(state_.collectedFiles.begin(), state_.collectedFiles.end());
    return true;
}

void FolderPane::folderThumbnails()
{
    // The picture types are those of the second tab, so a user's change to that tab also changes
    // what is gathered here.
    if (listClickedFolder(files::ExtListToPattern(w_.session().state.FilterTab[1].Extensions, 1),
                          "There are no picture files"))
        w_.view().pages().showPictureThumbnails();
}

void FolderPane::folderFonts()
{
    if (listClickedFolder("*.ttf", "There are no TTF files"))
        w_.filePane().ShowFontTable();
}

} // namespace viewer
