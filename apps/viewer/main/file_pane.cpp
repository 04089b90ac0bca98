/*
 * Keeps the tree of files as a node model, draws it into a Qt tree widget, and turns mouse and key
 * events on that widget into commands on a file. A press records the node and a pending command in
 * the shared pane state; the click that follows may let a menu replace that command, and actOnNode
 * carries it out. Rebuilding starts from the listing's backup lines and goes either straight to
 * the name tree or through a grouped tree that putTree turns into nodes. Node 1 is the root, files
 * and groups start at 2, and 0 stands for no node. Changes go into the model first, and show()
 * then draws it.
 */
#include "apps/viewer/main/file_pane.h"

#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/main/main_menus.h"
#include "apps/viewer/main/window_talk.h"
#include "apps/viewer/main/archive_lister.h"
#include "apps/viewer/main/copy_commands.h"
#include "apps/viewer/main/filter_strip.h"
#include "apps/viewer/main/tree_widgets.h"
#include "apps/viewer/mainlib/engine/size_table.h"
#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/page_views.h"
#include "apps/viewer/view/art.h"
#include "apps/viewer/view/entry_view.h"
#include "apps/viewer/view/basket_pane.h"
#include "apps/viewer/view/sheet_views.h"
#include "files/ViewerState.h"
#include "files/archive/unzip.h"
#include "files/basket/basket.h"
#include "files/chart/grid_listing.h"
#include "files/paths.h"
#include "files/talk.h"
#include "files/tree/file_info.h"
#include "files/tree/file_listing.h"
#include "files/view_kinds.h"
#include "files/view_window.h"
#include "platform/text.h"
#include "platform/grid.h"
#include "platform/node_tree_view.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "platform/units.h"

#include <QAction>
#include <QLabel>
#include <QDate>
#include <QFontDatabase>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <fstream>
#include <functional>
#include <utility>
#include <sys/stat.h>

namespace viewer {

using namespace parts;
using platform::qs;

namespace {

// An executable file, a script or a desktop launcher: files that run.
bool runsAsProgram(const std::string& path)
{
    struct stat st {};
    // Directories usually carry execute bits too, so only a regular file counts here; one bit for
    // owner, group or others is enough. When stat fails, the extension and the first bytes still
    // decide.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111))
        return true;
    const std::string ext = files::GetExtension(files::FileNameOf(path));
    if (ext == ".DESKTOP" || ext == ".SH" || ext == ".EXE" || ext == ".BAT")
        return true;
    // A file that can't be opened or holds fewer than two bytes leaves gcount below 2 and so
    // doesn't count as a script.
    std::ifstream in(path, std::ios::binary);
    char head[2] = {};
    in.read(head, 2);
    return in.gcount() == 2 && head[0] == '#' && head[1] == '!';
}

QToolButton* makeButton(QWidget* parent, const char* name, const char* tip, const QImage& face)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setIcon(QIcon(QPixmap::fromImage(face)));
    b->setFixedSize(platform::px(320), platform::px(290));
    return b;
}

} // namespace

FilePane::FilePane(MainWindow& window, PaneState& state) : w_(window), state_(state)
{
    tree_ = makeTreeWidget(&w_, "File1t");
    // Filling the widget in show() can raise this signal as well. While showing_ is set the node
    // becomes 0, so drawing never writes back into the model it is reading from.
    QObject::connect(tree_, &QTreeWidget::itemExpanded, &w_, [this](QTreeWidgetItem* item) {
        if (const int n = showing_ ? 0 : platform::nodeIndexOf(nodes_, item))
            nodes_.node(n).expanded = true;
    });
    QObject::connect(tree_, &QTreeWidget::itemCollapsed, &w_, [this](QTreeWidgetItem* item) {
        if (const int n = showing_ ? 0 : platform::nodeIndexOf(nodes_, item))
            nodes_.node(n).expanded = false;
    });

    const auto pictures = art::imgDirTree2();
    treeTypeButton_ = makeButton(&w_, "SwapExtTree", "Tree display by file name", pictures[2].image);
    sortButton_ = makeButton(&w_, "SortList", "Sort files by Name, Extension or Size", pictures[23].image);
    QObject::connect(treeTypeButton_, &QToolButton::clicked, &w_, [this] { w_.talk().runMenu(w_.menus().treeTypeMenu()); });
    QObject::connect(sortButton_, &QToolButton::clicked, &w_, [this] {
        sortButton_->setDown(false);
        // Fewer than two nodes means the root alone or an empty tree, so there is nothing to order
        // and no menu opens.
        if (showsNoFiles() || nodes_.count() < 2)
            return;
        // A grouped tree offers its one grouped entry in place of the three sorts by name,
        // extension and size. The visibility is set on every click because the same menu serves
        // both kinds of tree.
        const bool grouped = w_.session().state.FileTreeType != 0;
        for (MenuItem sort : {MenuItem::SortByName, MenuItem::SortByExtension, MenuItem::SortBySize})
            w_.menus().item(sort)->setVisible(!grouped);
        w_.menus().item(MenuItem::SortGrouped)->setVisible(grouped);
        if (grouped)
            w_.menus().item(MenuItem::SortGrouped)->setText(qs(sortDirs_.flipGrouped()));
        w_.talk().runMenu(w_.menus().sortMenu());
    });
}

bool FilePane::showsNoFiles() const { return w_.session().listing.ShowsNoFiles; }

void FilePane::show()
{
    if (held_)
        return; // the walk that holds it draws once at its end
    showing_ = true;
    showTree(nodes_, tree_, art::imgDirTree2());
    showing_ = false;
}

// Stops the widget repainting during bulk changes. Thawing draws from the model, since the widget
// may lag behind it, unless held_ still puts the drawing off.
void FilePane::freeze(bool on)
{
    tree_->setUpdatesEnabled(!on);
    if (!on)
        show();
}

void FilePane::unmarkAll()
{
    // The mark is read from the node itself, and setting the file icon again is what takes it off.
    // The root at 1 is not a file and is passed over.
    for (int i = 2; i <= nodes_.count(); ++i)
        if (IsMarked(nodes_, i))
            files::SetFileNodeIcon(w_.session().state, nodes_, i);
    show();
}

// Replaces the whole model with `t`. Parents have to be added before what hangs under them: the
// root first, then the files directly under "R", then each group followed by its files, which name
// the group's key as parent.
void FilePane::putTree(const GroupedTree& t)
{
    nodes_.clear();
    nodes_.setStyle(7);
    addRootNode(nodes_, t);
    for (const auto& f : t.files)
        nodes_.add("R", f.key, f.text, std::to_string(f.image));
    for (const auto& g : t.groups) {
        // When a group node can't be added its files are left out too, as they would have no
        // parent to go under.
        if (!nodes_.add("R", g.key, g.text, std::to_string(g.image)))
            continue;
        for (const auto& f : g.files)
            nodes_.add(g.key, f.key, f.text, std::to_string(f.image));
    }
    nodes_.node(1).expanded = true;
    nodes_.ensureVisible(1);
    // The click, move and sort handlers do nothing while this is set, so a tree with real nodes
    // has to clear it.
    w_.session().listing.ShowsNoFiles = false;
    sortButton_->setToolTip(qs(t.sortToolTip.empty() ? std::string("Not sorted") : t.sortToolTip));
    show();
}

// Sorts the nodes now in the tree. With fewer than three there is at most one below the root, so
// the call returns before the next direction is taken from sortDirs_.
void FilePane::sortBy(SortKind kind)
{
    if (nodes_.count() < 3)
        return;
    state_.pendingCommand = Command::Sorting;
    const SortDirection direction = sortDirs_.next(kind);
    const GroupedTree t = sortFileTree(w_.session().state, nodes_, kind, direction, w_.currentFolder(), diskFileFacts());
    // An empty root text means there is no sorted tree to show, and the present one stays.
    // Otherwise the backup is collected from the new nodes, so that a later TriggerTreeFromBackup
    // starts from the sorted tree and not from the earlier one.
    if (!t.rootText.empty()) {
        putTree(t);
        w_.session().listing.File1Backup = collectBackup(nodes_);
    }
    state_.pendingCommand.clear();
    tree_->setFocus();
}

// Takes types 0 to 4 and ignores others. A `dateKind` other than 0 or 1 keeps the last choice:
// type 2 with -1, after an earlier 1, still groups by last update date.
void FilePane::setTreeType(int type, int dateKind)
{
    auto& s = w_.session().state;
    if (type < 0 || type > 4)
        return;
    s.FileTreeType = type;
    if (dateKind == 0 || dateKind == 1)
        treeDateKind_ = dateKind;
    // The name and extension entries are disabled while their own type is showing.
    w_.menus().item(MenuItem::NameTree)->setEnabled(type != 0);
    w_.menus().item(MenuItem::ExtensionTree)->setEnabled(type != 1);
    const bool creation = treeDateKind_ == 0;
    const char* tip = type == 0   ? "Tree display by file name"
                      : type == 1 ? "Tree display by file extension"
                      : type == 2 ? (creation ? "Tree display by file Creation Date" : "Tree display by file Last Update Date")
                      : type == 4 ? (creation ? "Tree display by file Creation Age" : "Tree display by file Last Update Age")
                                  : "Tree display by file size";
    treeTypeButton_->setToolTip(tip);
    // The type, date kind and tip are already stored by now, so with no files to show the choice
    // simply waits for the next tree that is built.
    if (nodes_.count() == 0 || showsNoFiles())
        return;
    TriggerTreeFromBackup();
}

files::NodeLocation FilePane::locate(int node) const
{
    files::NodeLocation loc = files::NodeFilePath(w_.session().state, nodes_, node, w_.currentFolder());
    // An entry of an archive that was itself extracted lives in that
    // extraction's file, never in the temporary folder joined to its name.
    const int parent = nodes_.parentIndex(node);
    // A parent above 1 rules out nodes directly under the root, and basket entries keep the place
    // NodeFilePath gave them. If no extracted file is known for the parent, the folder stays as it
    // was.
    if (parent > 1 && w_.archives().isArchiveName(nodes_.node(parent).text) &&
        IsBasketEntryKey(nodes_.node(node).key) == 0) {
        if (const std::string archive = w_.archives().archiveFileOf(nodes_.node(parent).key); !archive.empty())
            loc.folder = archive;
    }
    return loc;
}

// ---------------------------------------------------------------- events

void FilePane::filePress(Qt::MouseButton button, int node)
{
    // Decides what the coming release may do. A left press leaves View, or SkipClick when
    // single-click viewing is off, and fileNodeClick then refuses the click. A right press opens a
    // menu straight away. Presses while a node's menu is pending are dropped.
    auto& pending = state_.pendingCommand;
    if (pending == Command::NodeMenu || showsNoFiles())
        return;
    pending = Command::View;
    state_.pressedFileNode = node;
    state_.openingFolderKey.clear();
    if (button != Qt::RightButton) {
        if (w_.session().state.Options.SingleClickView == 0)
            pending = Command::SkipClick;
        return;
    }
    if (nodes_.count() == 0)
        return;
    // A right press beside the nodes gets the tree's menu with the general caption, since
    // openTreeMenu may have left the caption of a root or a group there.
    if (!node) {
        w_.menus().item(MenuItem::AddNodeToBasket)->setText("Add to FileBasket");
        w_.talk().runMenu(w_.menus().fileTreeMenu());
        pending.clear();
        return;
    }
    pending = Command::NodeMenu;
    // The node's menus open from the press itself.
    fileNodeClick(node);
}

void FilePane::fileNodeClick(int node)
{
    auto& pending = state_.pendingCommand;
    if (showsNoFiles() || pending == Command::SkipClick)
        return;
    // The index comes from outside and may belong to a tree that has since been replaced, so it is
    // checked against the present count.
    if (node < 1 || node > nodes_.count())
        return;
    // The order matters: the tree's own menu ends the click, and chooseCommand may put the user's
    // choice in place of the pending command, so that is read only afterwards. actOnNode takes it
    // by value because it clears the pending one while still working from its copy.
    if (openTreeMenu(node) || !chooseCommand(node))
        return;
    actOnNode(node, state_.pendingCommand);
}

// The root, or a group of a grouped tree, pressed for its menu: the tree's
// menu with that node's captions. True when it was such a press.
bool FilePane::openTreeMenu(int node)
{
    auto& pending = state_.pendingCommand;
    if (pending != Command::NodeMenu)
        return false;
    const auto& s = w_.session().state;
    // The root and the groups share one menu, so captions and enabled entries are set anew for
    // each press. For groups the tree type has to be asked as well as the parent, because in a
    // flat tree the files also sit directly under node 1.
    if (node == 1) {
        w_.menus().item(MenuItem::AddNodeToBasket)->setText("Add Folder to FileBasket");
        w_.menus().item(MenuItem::AddSelectedToBasket)->setEnabled(s.Options.MultiSelect == 1);
        w_.menus().item(MenuItem::CopyList)->setEnabled(true);
    } else if (s.FileTreeType != 0 && nodes_.parentIndex(node) == 1) {
        w_.menus().item(MenuItem::AddNodeToBasket)->setText("Add Node to FileBasket");
        w_.menus().item(MenuItem::CopyList)->setEnabled(false);
        w_.menus().item(MenuItem::AddSelectedToBasket)->setEnabled(false);
    } else {
        return false;
    }
    state_.openingFolderKey.clear();
    w_.talk().runMenu(w_.menus().fileTreeMenu());
    pending.clear();
    return true;
}

// What a click on a file node does: Show all zipped files lists it, a view
// views it, anything else asks the node's menu. False when nothing is left
// to do.
bool FilePane::chooseCommand(int node)
{
    auto& pending = state_.pendingCommand;
    if (pending == Command::ExpandZipped) {
        // View is the command under which actOnNode lists an archive that has no children yet.
        pending = Command::View;
        return true;
    }
    if (node == 1)
        return false;
    if (pending != Command::View) {
        // Only a basket entry can be taken out of the basket, so the entry is enabled or disabled
        // for this node before the menu opens.
        w_.menus().item(MenuItem::RemoveBasketEntry)->setEnabled(IsBasketEntryKey(nodes_.node(node).key) == 1);
        const MenuCommand before = pending;
        w_.talk().runMenu(w_.menus().nodeMenu());
        // A menu closed without a choice leaves nothing pending.
        if (pending == before)
            pending.clear();
    }
    return !pending.empty();
}

// Carries out `command` on the node's file: an archive entry is used where
// its extraction put it, an unlisted archive is listed under its node, the
// properties go to the information window. The pending command is cleared
// where the command is done with.
void FilePane::actOnNode(int node, const MenuCommand command)
{
    auto& pending = state_.pendingCommand;
    const auto& s = w_.session().state;
    files::NodeLocation loc = locate(node);
    const std::string folderExt = files::GetExtension(loc.folder);
    const std::string nameExt = files::GetExtension(loc.name);
    // The last character tells an archive from a directory with the same kind of name: if .zip
    // counts as an archive, "/data/a.zip" is a file with entries in it, while "/data/a.zip/" is an
    // ordinary folder.
    const bool folderIsArchive =
        files::ViewTypeOfExtension(s, folderExt) == files::ViewKind::Archive && !loc.folder.empty() && loc.folder.back() != '/';
    const bool nameIsArchive = files::ViewTypeOfExtension(s, nameExt) == files::ViewKind::Archive;

    // Properties come before the extraction steps below, so asking for them unpacks nothing here.
    // An archive on disk, an entry inside an archive and a plain file each have their own display.
    if (command == Command::Properties) {
        if (nameIsArchive && !folderIsArchive) {
            pending.clear();
            w_.archives().archiveProperties(loc.folder + loc.name);
        } else if (folderIsArchive) {
            w_.archives().entryProperties(loc.folder, loc.name, loc.extra);
        } else {
            pending.clear();
            w_.DisplayFileProperties(loc.folder + loc.name);
        }
        return;
    }
    std::string folder = loc.folder, name = loc.name;
    if (folderExt == " " && loc.kind == files::NodeKind::BasketTreeFile && !loc.extra.empty() && loc.extra.front() != '.' &&
        files::ViewTypeOfExtension(s, files::GetExtension(loc.extra)) == files::ViewKind::Archive) {
        const std::string got = files::UnzipFiles(loc.extra, s.Options.TempFolder, name);
        // The folder is the returned path less its file name, with the slash kept: "/tmp/x/a.txt"
        // has 12 characters and "a.txt" 5, so the first 7, "/tmp/x/", remain and can be joined to
        // a name again.
        folder = got.empty() ? s.Options.TempFolder : got.substr(0, got.size() - files::FileNameOf(got).size());
        name = got.empty() ? name : files::FileNameOf(got);
    }
    // An archive inside an archive doesn't take this path: it has to be extracted to a file before
    // its own entries can be listed.
    if (folderIsArchive && !nameIsArchive && (command == Command::View || command == Command::ViewIcons)) {
        // A view gets only as much of the entry as it shows.
        viewZipEntry(w_.view(), loc.folder, loc.name, loc.occurrence, command == Command::ViewIcons);
        pending.clear();
        return;
    }
    if (folderIsArchive) {
        // The entry is used where the extraction put it, never by joining its raw name.
        const files::Unzipped got = files::UnzipEntry(loc.folder, s.Options.TempFolder, loc.name, loc.occurrence);
        // An empty path means the extraction gave no file. The reason is told and the command
        // dropped, so nothing below runs on a file that isn't there.
        if (got.path.empty()) {
            w_.talk().tell(got.failure(loc.name), kTitle);
            pending.clear();
            return;
        }
        folder = got.path.substr(0, got.path.size() - files::FileNameOf(got.path).size());
        name = files::FileNameOf(got.path);
    }
    // Only an archive without children is listed. Once its entries are there, View falls through
    // to the switch and shows the archive like another file.
    if (nameIsArchive && nodes_.childCount(node) == 0 && command == Command::View) {
        // The extracted file is stored under the node's key before the entries are listed, because
        // locate() looks it up by that key for the nodes beneath.
        if (folderIsArchive)
            w_.archives().rememberExtracted(nodes_.node(node).key, folder + name);
        w_.archives().expandArchiveNode(node, loc.kind == files::NodeKind::BasketTreeFile ? loc.name : folder + name);
        pending.clear();
        return;
    }
    switch (command.kind) {
    case Command::AddToBasket:
        // Here and in the cases below, `folder` and `name` point to the extracted copy when the
        // node is an archive entry, while `loc` still describes the node itself.
        files::AddFileToBasket(w_.session(), w_.view(), w_, folder, name, loc.kind, loc.extra, files::Confirm::WhenHidden);
        w_.view().basket().refresh();
        break;
    case Command::View:
    case Command::ViewIcons:
        viewNode(folder, name, command.kind == Command::ViewIcons);
        pending.clear();
        break;
    case Command::CopyTo:
        w_.copies().copyClickedFile(command.folder, folder, name);
        break;
    case Command::Zip:
        w_.copies().zipClickedFile(folder, name);
        break;
    case Command::Run:
        // The empty display text makes the question show the path that will really be used, which
        // for an archive entry is the extracted copy.
        RunFile({}, folder + name, nameExt);
        break;
    default:
        break;
    }
}

void FilePane::viewNode(const std::string& folder, const std::string& name, bool icons)
{
    // The kind is worked out from the name handed in, which after an extraction is the name of the
    // file on disk and not the node's text.
    const std::string ext = files::GetExtension(name);
    const files::ViewKind kind = files::ViewTypeOfExtension(w_.session().state, ext);
    w_.view().triggerView({folder, name, ext, kind, icons});
}

// Asks before anything starts. A program is started by its path; other files go to the desktop.
// `prog` serves only the question and the failure text, since openWithDesktop is given the path
// alone.
void FilePane::RunFile(const std::string& display, const std::string& path, const std::string& extension)
{
    const std::string shown = display.empty() ? path : display;
    std::string question;
    std::string prog;
    const bool program = runsAsProgram(path);
    if (program) {
        question = "do you wish to run:\r\n" + shown;
    } else {
        // The busy pointer covers just the lookup and is taken back before a box appears, whether
        // a program was found or not.
        files::talk().busyPointer(true);
        prog = files::FindAssociatedProgram(path);
        files::talk().busyPointer(false);
        if (prog.empty()) {
            w_.talk().tell("there is no associated program to run for extension: " + extension, "Run");
            return;
        }
        question = "file:\r\n" + shown + "\r\n\r\nhas following program associated with it\r\n" + prog +
                   "\r\n\r\ndo you wish to run this prgram?";
    }
    if (!w_.talk().askYes(question, "Run"))
        return;
    if (program) {
        if (!platform::startProgram(qs(path), {}))
            w_.talk().tell("unable to run:\r\n" + shown, "Run");
    } else if (!platform::openWithDesktop(qs(path))) {
        w_.talk().tell("unable to open:\r\n" + shown + "\r\nwith " + prog, "Run");
    }
}

void FilePane::fileMove(Qt::MouseButtons buttons, int node)
{
    if (showsNoFiles())
        return;
    // The pressed node is remembered from an earlier event, so it is compared with the present
    // count in case the tree has shrunk since. With the left button down the move becomes a drag
    // and leaves the status texts as they are.
    const int clicked = state_.pressedFileNode;
    if (clicked && (buttons & Qt::LeftButton) && clicked <= nodes_.count()) {
        const bool basket = files::IsBasketRoot(nodes_, clicked);
        startDrag(tree_, DragSource::FileList, basket ? art::dragWholeBasket() : art::dragOneRow());
        return;
    }
    // fileDoubleClick views the node remembered here.
    nodeUnderMouse_ = node;
    const auto [p1, p2] = FileStatusTexts(nodes_, node, w_.session().state.FileTreeType != 0, w_.currentFolder(),
                                          [](const std::string& p) { return static_cast<long long>(files::SafeFileLen(p)); });
    w_.talk().setStatus(1, p1);
    w_.talk().setStatus(2, p2);
}

void FilePane::fileReleaseAt(Qt::MouseButton button, int node)
{
    // Qt sends a release after a double-click too, and the double-click has already viewed the
    // file. The flag is read and reset in one step, so that one release is skipped and the next
    // click counts again. A release on a node other than the pressed one is no click, but it still
    // reaches fileRelease.
    const bool endsDoubleClick = std::exchange(doubleClicked_, false);
    if (!endsDoubleClick && button == Qt::LeftButton && node && node == state_.pressedFileNode)
        fileNodeClick(node);
    fileRelease(button);
}

void FilePane::fileRelease(Qt::MouseButton button)
{
    // The mark changes the model only, so the tree is drawn again afterwards.
    w_.copies().toggleMark(button);
    show();
}

void FilePane::fileDoubleClickAt(int node)
{
    // Set here as well as in fileMove, so the double-click acts on the node it hit even when no
    // move came before it.
    nodeUnderMouse_ = node;
    doubleClicked_ = true;
    fileDoubleClick();
}

void FilePane::fileDoubleClick()
{
    if (!nodeUnderMouse_)
        return;
    viewFileNode(nodeUnderMouse_);
}

// A double-click views a file node at once: no menu, no skipped click; an
// unlisted archive is listed under its node. The root and a tree that only
// says "no files" view nothing.
void FilePane::viewFileNode(int node)
{
    // Replaces the SkipClick that the first press leaves when single-click viewing is off.
    state_.pendingCommand = Command::View;
    if (showsNoFiles() || node < 2 || node > nodes_.count())
        return;
    actOnNode(node, {Command::View, {}});
}

// Keeps fileNodeClick from acting on a click that follows from a key. fileEnter puts NodeMenu in
// its place, so Enter still works.
void FilePane::fileKeyDown() { state_.pendingCommand = Command::SkipClick; }

void FilePane::fileEnter()
{
    // Enter treats the current item like a right press, so the menus open for it. The pending
    // command is cleared at the end even when there is no current item or the menu closed without
    // a choice.
    const int n = platform::nodeIndexOf(nodes_, tree_->currentItem());
    state_.pendingCommand = Command::NodeMenu;
    if (n)
        fileNodeClick(n);
    state_.pendingCommand.clear();
}

// ---------------------------------------------------------------- whole tree

void FilePane::expandAll()
{
    const bool flat = w_.session().state.FileTreeType == 0;
    const int count = nodes_.count();
    for (int i = 2; i <= count; ++i) {
        auto& n = nodes_.node(i);
        if (n.expanded || n.children.empty())
            continue;
        // In the flat tree an archive has children once its entries have been listed; these stay
        // closed, so expanding everything doesn't spill their contents out.
        if (flat && w_.archives().isArchiveName(n.text))
            continue;
        n.expanded = true;
    }
    nodes_.ensureVisible(1);
    show();
}

void FilePane::collapseAll()
{
    // Starts at 2 so that the root stays open and the top level remains visible.
    for (int i = 2; i <= nodes_.count(); ++i)
        nodes_.node(i).expanded = false;
    nodes_.ensureVisible(1);
    show();
}

void FilePane::RebuildFileTree()
{
    auto& l = w_.session().listing;
    auto& s = w_.session().state;
    // The filters are cleared first, as the tree is built again from the whole listing.
    files::ClearFilters(l, w_);
    const std::string folder = RootText(w_.currentFolder());
    // With the source OtherFilter the backup already in place is used as it stands, so an empty
    // File1x doesn't mean there is nothing to show.
    if (l.File1x.empty() && s.FileSetBy != files::FileSetSource::OtherFilter) {
        l.File1Backup = {};
        files::ShowNoFilesTree(l, w_);
        show();
        return;
    }
    w_.filterStrip().countLabel()->clear();
    if (s.FileSetBy != files::FileSetSource::OtherFilter) {
        // The backup holds the root's text first and then one line for each listed file, so two
        // files make three lines.
        l.File1Backup = {{folder}};
        l.File1Backup.lines.insert(l.File1Backup.lines.end(), l.File1x.begin(), l.File1x.end());
    }
    TriggerTreeFromBackup();
    files::BackupFileList(l);
    nodes_.ensureVisible(1);
    w_.showNotSorted();
    show();
}

void FilePane::TriggerTreeFromBackup()
{
    auto& l = w_.session().listing;
    const auto& s = w_.session().state;
    // An empty backup takes the name tree whatever the type is, so the grouping below can count on
    // at least the root line.
    if (s.FileTreeType == 0 || l.File1Backup.lines.empty()) {
        BuildNameTree(s, nodes_, l.File1Backup);
        if (!l.File1Backup.lines.empty())
            l.ShowsNoFiles = false;
        // The root is a node but not a file, so it is taken off the count.
        files::ShowFileCount(l, w_, nodes_.count() - 1);
        show();
        return;
    }
    GroupingInput in;
    in.backup = l.File1Backup;
    in.currentFolder = w_.currentFolder();
    in.type = static_cast<FileTreeType>(s.FileTreeType);
    in.dateKind = treeDateKind_;
    in.extensionNames = s.Options.ExtensionNames == 1;
    in.direction = sortDirs_.grouped;
    // The day is read once for the whole tree, so its files are all grouped against the same date.
    const QDate today = QDate::currentDate();
    in.today = {today.year(), today.month(), today.day()};
    const GroupedTree t = buildFileTree(w_.session().state, in, diskFileFacts());
    putTree(t);
    // The node count would include the groups here: 3 files in 2 groups make 6 nodes with the
    // root, so the tree's own file count is used.
    files::ShowFileCount(l, w_, t.fileCount);
}

// ---------------------------------------------------------------- thumbnails and fonts

void FilePane::collectTreeFiles(const std::string& pattern, std::vector<std::string>& out)
{
    out.clear();
    // Semicolons at both ends make the search match whole entries. "*.jpg;*.png" becomes
    // ";*.JPG;*.PNG;", where ";*.JPG;" is found but ";*.JP;" is not.
    const std::string wanted = ";" + upper(pattern) + ";";
    const bool grouped = w_.session().state.FileTreeType != 0;
    int start = platform::nodeIndexOf(nodes_, tree_->currentItem());
    std::vector<int> chosen;
    std::vector<std::string> refused;
    // With no current item, or the root as current, the whole tree is taken. The groups of a
    // grouped tree are left out because their text is no file name.
    if (start < 2) {
        for (int i = 2; i <= nodes_.count(); ++i)
            if (!(grouped && nodes_.parentIndex(i) == 1))
                chosen.push_back(i);
    } else {
        // The chosen node and its later siblings, each with what is under it.
        const int parent = nodes_.parentIndex(start);
        const auto siblings = parent ? nodes_.childIndexes(parent) : std::vector<int>{};
        bool on = false;
        // A std::function because the walk calls itself. What lies under a node enters `chosen`
        // before the node does.
        std::function<void(int)> walk = [&](int n) {
            for (int c : nodes_.childIndexes(n))
                walk(c);
            if (nodes_.parentIndex(n) != 1)
                chosen.push_back(n);
        };
        // `on` stays set once the chosen node is met: with siblings 4, 7 and 9 and node 7 chosen,
        // 4 is passed over and 7 and 9 are walked.
        for (int sib : siblings) {
            on = on || sib == start;
            if (on)
                walk(sib);
        }
    }
    for (int i : chosen) {
        const std::string& text = nodes_.node(i).text;
        // Only the part after the last dot counts, so "a.tar.gz" is looked up as ";*.GZ;". Text
        // without a dot never matches.
        const auto dot = text.rfind('.');
        if (dot == std::string::npos || wanted.find(";*." + upper(text.substr(dot + 1)) + ";") == std::string::npos)
            continue;
        files::NodeLocation loc = locate(i);
        const files::ViewerState& s = w_.session().state;
        if (files::ViewTypeOfExtension(s, files::GetExtension(loc.folder)) == files::ViewKind::Archive && !loc.folder.empty() &&
            loc.folder.back() != '/') {
            // The caller needs paths it can open, so an entry is extracted now and its path on
            // disk collected. A failure doesn't stop the loop; its reason is kept for the single
            // message at the end.
            const files::Unzipped got = files::UnzipEntry(loc.folder, s.Options.TempFolder, loc.name, loc.occurrence);
            if (!got.path.empty())
                out.push_back(got.path);
            else
                refused.push_back(got.failure(loc.name));
            continue;
        }
        out.push_back(loc.folder + loc.name);
    }
    // Entries left out are said once, not one box each.
    if (!refused.empty())
        w_.talk().tell(refused.front() +
                    (refused.size() > 1 ? "\r\nand" + platform::numberText(long(refused.size() - 1)) + " more entries are left out"
                                        : std::string()),
                kTitle);
}

void FilePane::treeThumbnails()
{
    if (nodes_.count() < 2)
        return;
    const auto& s = w_.session().state;
    // The list goes into the shared pane state, replacing what an earlier collection left there.
    collectTreeFiles(files::ExtListToPattern(s.FilterTab[1].Extensions, 1), state_.collectedFiles);
    if (state_.collectedFiles.empty()) {
        w_.talk().tell("There are no picture files", kTitle);
        files::ClearViewWindow(w_.session().state, w_.view());
        return;
    }
    w_.view().pages().showPictureThumbnails();
}

void FilePane::treeFonts()
{
    // ShowFontTable takes its files from this same shared list, so the list has to be filled
    // before the call.
    collectTreeFiles("*.TTF", state_.collectedFiles);
    if (state_.collectedFiles.empty()) {
        w_.talk().tell("There are no TTF files", kTitle);
        return;
    }
    ShowFontTable();
}

void FilePane::ShowFontTable()
{
    auto& fontFiles = state_.collectedFiles;
    auto* g = w_.view().sheets().tableGrid();
    // Hidden while the rows are filled in, and shown again only after syncTable has run on the
    // finished model.
    g->hide();
    auto& t = w_.session().tableGrid;
    t = platform::GridModel(1, 5, 1, 0);
    t.formatString(">#|<File|<Font|<Sample|<Sample");
    t.setColWidth(0, 400);
    for (int c = 1; c < 5; ++c)
        t.setColWidth(c, 1600);
    // Read before a font file is added; otherwise a font loaded below would appear among the
    // families and count itself as installed.
    const QStringList families = QFontDatabase::families();
    const int n = static_cast<int>(fontFiles.size());
    for (int i = 0; i < n; ++i) {
        files::SetViewStatus1(w_.view(), "font" + platform::numberText(i + 1) + " of" + platform::numberText(n));
        // The font is added only to learn its family name and is removed at once, so the
        // application keeps none of them. A negative id means Qt couldn't load the file, and the
        // face stays empty.
        const int id = QFontDatabase::addApplicationFont(qs(fontFiles[static_cast<std::size_t>(i)]));
        QString face;
        if (id >= 0) {
            const QStringList f = QFontDatabase::applicationFontFamilies(id);
            face = f.isEmpty() ? QString() : f.front();
            QFontDatabase::removeApplicationFont(id);
        }
        bool installed = face.isEmpty();
        // Either name may contain the other, whatever the case, so the face "DejaVu Sans" also
        // matches the family "DejaVu Sans Condensed".
        for (const auto& fam : families)
            installed = installed || fam.contains(face, Qt::CaseInsensitive) || face.contains(fam, Qt::CaseInsensitive);
        // The old row count is the index of the row about to be added, so it is read before the
        // table grows.
        const int row = t.rows();
        t.setRows(row + 1);
        t.setText(row, 0, QString::number(i + 1));
        t.setText(row, 1, qs(fontFiles[static_cast<std::size_t>(i)]));
        t.setText(row, 2, face);
        t.setText(row, 3, installed ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : " ***font not installed***");
        t.setText(row, 4, installed ? "0123456789" : "");
    }
    files::SetViewStatus1(w_.view(), "");
    w_.view().sheets().syncTable();
    g->show();
    g->raise();
    w_.session().state.ViewMode = files::ViewKind::FontList;
}

} // namespace viewer
