/*
 * Fills the FileBasket grid, in which row 0 is the heading and each further row holds a path, a
 * name, a shown path and a size. AddFolderToBasket and AddNodeToBasket only work out which files
 * are meant and pass them one by one to AddFileToBasket, which refuses paths already there. Both
 * compare the file count before and after, so their closing message gives the files really added
 * and not those tried.
 */
#include "files/basket/basket.h"

#include "files/paths.h"
#include "files/session.h"
#include "files/talk.h"
#include "platform/qt_text.h"
#include "platform/text.h"

namespace files {

namespace {

void showCount(const FileBasket& b, ViewWindowPort& v)
{
    SetViewStatus2(v, "FileBasket: " + std::to_string(b.fileCount()) + " files");
}

} // namespace

void InitBasketGrid(FileBasket& b, ViewWindowPort& v)
{
    platform::GridModel& g = b.grid;
    // Assigning a fresh model discards the rows of the old one, so this also empties the basket.
    g = platform::GridModel(2, 4, 1, 2);
    g.setRows(1);
    g.formatString("||File|>Size");
    g.setAlignment(3, 6);
    // Columns 0 and 1, the path and the bare name, get no width: they serve the code, while the
    // user sees columns 2 and 3.
    constexpr int kWidths[4] = {0, 0, 2600, 800};
    for (int c = 0; c < 4; ++c)
        g.setColWidth(c, kWidths[c]);
    SetViewStatus2(v, "");
    SetViewStatus1(v, "");
}

// Goes through all rows below the heading and compares column 0, the real path, not the text shown
// to the user.
bool BasketHoldsPath(const FileBasket& b, const std::string& path)
{
    const platform::GridModel& g = b.grid;
    for (int r = 1; r < g.rows(); ++r)
        if (SameFile(platform::ss(g.text(r, 0)), path))
            return true;
    return false;
}

bool AddFileToBasket(Session& s, ViewWindowPort& v, MainWindowPort& w, const std::string& folder,
                     const std::string& name, NodeKind kind, const std::string& locator, Confirm confirm)
{
    FileBasket& b = s.basket;
    const int dropRow = s.state.BasketDropRow;
    // The row goes in at pos + 1, so a drop row of 3 inserts at row 4, just below it. A drop row
    // of 1 is turned into 0 and inserts at row 1, ahead of the first file.
    int pos = dropRow >= 1 ? dropRow : b.fileCount();
    if (pos == 1)
        pos = 0;
    const bool entry = kind == NodeKind::ListedEntry || kind == NodeKind::BasketEntry;
    std::string row, path, shown;
    // Other node kinds leave row empty, so nothing is added and the result is false.
    if (entry || kind == NodeKind::ListedFile || kind == NodeKind::BasketFile) {
        // The parts are joined as they are, so folder must end in "/" or be empty. For archive
        // entries the shown text is built from the locator, while path still serves for the size
        // and the duplicate check.
        path = folder + name;
        shown = entry ? w.currentFolder() + locator : path;
        row = path + "\t" + name + "\t" + shown + "\t" + std::to_string(SafeFileLen(path));
    }
    bool added = false;
    if (!row.empty() && !BasketHoldsPath(b, path)) {
        if (!b.grid.addItem(platform::qs(row), pos + 1)) {
            // A stale drop row past the end: the grid keeps its rows.
            tell("error adding file to basket", "FileBasket");
            return false;
        }
        added = true;
    }
    if (confirm == Confirm::WhenHidden && !v.isVisible(ViewPart::FileBasket) && added)
        tell("file added:\r\n" + shown + "\r\n" + std::to_string(b.fileCount()) + " files in the basket");
    showCount(b, v);
    // The flag makes the callback run for the first file only and is set even when no callback is
    // there.
    if (!b.filledButtonShown && b.fileCount() > 0) {
        b.filledButtonShown = true;
        if (b.showFilledButton)
            b.showFilledButton();
    }
    return added;
}

void AddFolderToBasket(Session& s, ViewWindowPort& v, MainWindowPort& w, const std::string& folder)
{
    talk().busyPointer(true);
    const int before = s.basket.fileCount();
    // Must come before the loop, which takes its names from s.listing.
    ListFolderFiles(s, w, folder, "*.*");
    for (const std::string& name : s.listing.File1x)
        AddFileToBasket(s, v, w, folder, name, NodeKind::ListedFile, "", Confirm::No);
    // Each added file wrote the basket count into the status line; it is cleared again while the
    // basket is not on view.
    if (!v.isVisible(ViewPart::FileBasket))
        SetViewStatus2(v, "");
    talk().busyPointer(false);
    const int added = s.basket.fileCount() - before;
    if (added <= 0) {
        tell("no files added to FileBasket\r\nDirectory is empty, or files already exist in the FileBasket");
        showCount(s.basket, v);
    } else {
        tell(platform::numberText(added) + " files added to FileBasket", "FileBasket");
    }
}

void AddNodeToBasket(Session& s, ViewWindowPort& v, MainWindowPort& w, int node)
{
    platform::NodeTree& t = w.fileTree();
    if (node < 1 || node > t.count())
        return;
    const int before = s.basket.fileCount();
    const int grouping = s.state.FileTreeType;
    // The folder comes from the root node's text, with a "/" added if needed. A root named
    // "FileBasket" is no folder, so the result is empty and each child's text serves as the full
    // path.
    auto groupFolder = [&] {
        std::string f = t.node(1).text;
        if (f.empty() || f.back() != '/')
            f += "/";
        return f == "FileBasket/" ? std::string() : f;
    };
    // With grouping 0 the files hang directly below the root. Otherwise the root holds groups and
    // the files are one level deeper, hence the nested loops in the next branch.
    if (node == 1 && grouping == 0) {
        const std::string folder = w.currentFolder();
        for (int child : t.childIndexes(1))
            AddFileToBasket(s, v, w, folder, t.node(child).text, NodeKind::ListedFile, "", Confirm::No);
    } else if (node == 1) {
        const std::string folder = groupFolder();
        for (int group : t.childIndexes(1))
            for (int child : t.childIndexes(group))
                if (t.node(child).text.rfind('.', 0) != 0)
                    AddFileToBasket(s, v, w, folder, t.node(child).text, NodeKind::ListedFile, "", Confirm::No);
    } else if (grouping != 0 && t.parentIndex(node) == 1) {
        const std::string folder = groupFolder();
        if (!t.node(node).marked)
            for (int child : t.childIndexes(node))
                AddFileToBasket(s, v, w, folder, t.node(child).text, NodeKind::ListedFile, "", Confirm::No);
    }
    if (!v.isVisible(ViewPart::FileBasket))
        SetViewStatus2(v, "");
    const int added = s.basket.fileCount() - before;
    if (added > 0)
        tell(platform::numberText(added) + " files added to FileBasket", "FileBasket");
}

} // namespace files
