/*
 * Maps file tree nodes to the files they stand for, and lists the basket in that same tree. The
 * kind of the first node tells a basket listing from a folder listing, so the basket's root must
 * be added through AddBasketRoot. NodeFilePath combines that with FileTreeType, the node's depth
 * and the bars in its text to find folder and name. ShowBasketInFileTree fills the tree and
 * File1Backup side by side, then keeps a copy with BackupFileList.
 */
#include "files/tree/file_nodes.h"

#include "files/ViewerState.h"
#include "files/session.h"
#include "files/basket/basket.h"
#include "files/paths.h"
#include "files/tree/file_listing.h"
#include "files/view_kinds.h"
#include "platform/qt_text.h"

namespace files {

namespace {

constexpr platform::NodeTree::Kind kBasketRoot{1};

// "|archive|entry": the entry after the last bar, the archive between the last two.
void splitLocator(const std::string& text, std::string& archive, std::string& entry)
{
    // The text must hold a bar, which the callers see to. "|a.zip|b.txt" gives the archive "a.zip"
    // and the entry "b.txt"; "a.zip|b.txt" gives the same, as the archive then runs from the
    // start.
    const auto last = text.rfind('|');
    entry = text.substr(last + 1);
    // With the only bar at position 0, last - 1 would wrap round to the largest value and search
    // the whole text, so that case is settled first.
    const auto before = last == 0 ? std::string::npos : text.rfind('|', last - 1);
    archive = before == std::string::npos ? text.substr(0, last) : text.substr(before + 1, last - before - 1);
}

void splitPath(const std::string& text, NodeLocation& out)
{
    // "/a/b.txt" becomes "/a/" and "b.txt"; a text without a slash is all name.
    const auto slash = text.rfind('/');
    out.folder = slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
    out.name = slash == std::string::npos ? text : text.substr(slash + 1);
}

} // namespace

int AddBasketRoot(platform::NodeTree& tree, const std::string& image)
{
    const int root = tree.add({}, "R", kBasketRootText, image);
    // A result of 0 means no node was added, so there is none to mark.
    if (root)
        tree.node(root).kind = kBasketRoot;
    return root;
}

bool IsBasketRoot(const platform::NodeTree& tree, int node)
{
    // The range is checked before the node is read, which also lets ListsBasket answer false for
    // an empty tree.
    return node >= 1 && node <= tree.count() && tree.node(node).kind == kBasketRoot;
}

bool ListsBasket(const platform::NodeTree& tree) { return IsBasketRoot(tree, 1); }

std::string ListedFolderRoot(const platform::NodeTree& tree)
{
    return tree.count() == 0 || ListsBasket(tree) ? std::string() : tree.node(1).text;
}

FileListBackup TreeRootBackup(const platform::NodeTree& tree)
{
    return {{tree.count() ? tree.node(1).text : std::string()}, ListsBasket(tree)};
}

int BasketParentIndex(const ViewerState& state, const platform::NodeTree& tree, int node)
{
    const int parent = tree.parentIndex(node);
    // 0 is no parent and 1 is the root; neither is a basket file's node.
    if (parent <= 1)
        return -1;
    return ViewTypeOfExtension(state, GetExtension(tree.node(parent).text)) == ViewKind::BasketFile ? parent : -1;
}

NodeLocation NodeFilePath(const ViewerState& state, const platform::NodeTree& tree, int node,
                          const std::string& currentFolder)
{
    const std::string& temp = state.Options.TempFolder;
    NodeLocation out;
    const std::string& text = tree.node(node).text;
    const int parent = tree.parentIndex(node);
    const bool flat = state.FileTreeType == 0;
    const bool basket = ListsBasket(tree);
    const bool hasBar = text.find('|') != std::string::npos;
    std::string archive, entry;

    // Comes before the other cases because such a node holds a full path in either listing, flat
    // or grouped.
    if (BasketParentIndex(state, tree, node) != -1) {
        splitPath(text, out);
        out.kind = NodeKind::BasketFile;
    } else if (basket && flat) {
        if (hasBar) {
            splitLocator(text, archive, entry);
            // For an entry, `folder` holds the archive's own path. The temporary folder is joined
            // as it stands, so it has to end with "/".
            out = {temp + archive, entry, NodeKind::BasketEntry, "|" + archive + "|" + entry};
        } else if (parent == 1) {
            splitPath(text, out);
            out.kind = NodeKind::BasketFile;
        } else {
            out = {tree.node(parent).text, text, NodeKind::BasketEntry, {}};
        }
    } else if (basket) {
        if (!hasBar) {
            // The whole path stays in `name` with an empty folder, and `extra` takes the text of
            // the group above.
            out = {{}, text, NodeKind::BasketTreeFile, parent ? tree.node(parent).text : std::string()};
        } else {
            splitLocator(text, archive, entry);
            out = {temp + archive, entry, NodeKind::BasketEntry, {}};
        }
    } else if (flat) {
        if (parent == 1) {
            // The folder is the one passed in, not the root's text, so the caller must give the
            // folder that was listed.
            out = {currentFolder, text, NodeKind::ListedFile, {}};
        } else {
            const std::string& arch = tree.node(parent).text;
            // A parent text with a slash is already a path; a bare name lies in the temporary
            // folder. With "/tmp/x/" as that folder, "b.txt" under "a.zip" gives "/tmp/x/a.zip"
            // and the extra "|a.zip|b.txt".
            out = {arch.find('/') != std::string::npos ? arch : temp + arch, text, NodeKind::ListedEntry, "|" + arch + "|" + text};
        }
    } else {
        // In a grouped tree files sit below a group, so the root is their grandparent; deeper
        // nodes are entries under their archive's node. Only a leading bar marks an entry here,
        // since a file name may hold one too.
        const int grand = parent ? tree.parentIndex(parent) : 0;
        if (grand == 1 && text.rfind('|', 0) != 0) {
            out = {currentFolder, text, NodeKind::ListedFile, {}};
        } else if (grand == 1) {
            splitLocator(text, archive, entry);
            out = {temp + archive, entry, NodeKind::ListedEntry, "|" + archive + "|" + entry};
        } else {
            const std::string& arch = tree.node(parent).text;
            out = {arch.find('/') != std::string::npos ? arch : temp + arch, text, NodeKind::ListedEntry, "|" + arch + "|" + text};
        }
    }
    // Entries of one name keep the archive's order in their nodes' indexes.
    if (out.kind == NodeKind::ListedEntry || out.kind == NodeKind::BasketEntry) {
        // Counts the earlier siblings of the same text: for "b.txt" at the indexes 5, 7 and 9,
        // node 9 is occurrence 3.
        for (const auto* sibling : tree.node(parent).children)
            if (sibling->index < node && sibling->text == text)
                ++out.occurrence;
    }
    return out;
}

void SetFileNodeIcon(const ViewerState& state, platform::NodeTree& tree, int node)
{
    if (node < 1 || node > tree.count())
        return;
    auto& n = tree.node(node);
    n.image = "k" + std::to_string(IconIndexOfExtension(state, GetExtension(FileNameOf(n.text))));
    n.marked = false;
}

void ShowBasketInFileTree(Session& session, MainWindowPort& w, const std::string& filter)
{
    FileListing& s = session.listing;
    s.File1Backup = {{kBasketRootText}, true};
    w.freezeFileTree(true);
    platform::NodeTree& tree = w.fileTree();
    tree.clear();
    tree.setStyle(7);
    AddBasketRoot(tree, "27");
    const platform::GridModel& g = session.basket.grid;
    int last = 0;
    for (int r = 1; r < g.rows(); ++r) {
        const std::string path = platform::ss(g.text(r, 2));
        const std::string ext = GetExtension(FileNameOf(path));
        // "*" passes every row, even while the Other filter's mode is on.
        bool passes = filter == "*";
        if (!passes && s.OtherFilterMode != 1)
            passes = filter.find(ext) != std::string::npos;
        else if (!passes)
            passes = PassesOtherFilter(s.Other, path) == 1;
        if (!passes)
            continue;
        // The path is also the key, so a path met twice adds no second node; its line is added
        // only with a node, which keeps the tree and the backup alike.
        const int n = tree.add("R", path, path, std::to_string(IconIndexOfExtension(session.state, ext)));
        if (n) {
            last = n;
            s.File1Backup.lines.push_back(path);
        }
    }
    if (last)
        tree.ensureVisible(last);
    tree.ensureVisible(1);
    s.ShowsNoFiles = false;
    // Only the root's line is there, so no row passed: the tree is built again with the message
    // node. The backup keeps its root line and its basket mark.
    if (s.File1Backup.lines.size() == 1) {
        tree.clear();
        tree.setStyle(7);
        AddBasketRoot(tree, "2");
        const std::string tab = w.fileTypeTag();
        const std::string text = (tab.empty() || tab == "ALL") ? std::string("no files") : "no [" + tab + "] files";
        tree.ensureVisible(tree.add("R", "no files", text, "28"));
        s.ShowsNoFiles = true;
        ShowFileCount(s, w, 0);
    }
    w.showNotSorted();
    // With no files listed this keeps the earlier copy, as a list of one line is not saved.
    BackupFileList(s);
    w.freezeFileTree(false);
}

} // namespace files
