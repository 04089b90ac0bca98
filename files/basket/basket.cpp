#include "files/basket/basket.h"

#include "files/ViewerState.h"
#include "files/paths.h"
#include "files/talk.h"
#include "files/tree/file_listing.h"
#include "platform/text.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace files {

namespace {

void showCount(ViewWindowPort& v)
{
    SetViewStatus2(v, "FileBasket: " + std::to_string(fileBasket().fileCount()) + " files");
}

bool sameFile(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    std::error_code ec;
    return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec) && !ec;
}

} // namespace

FileBasket& fileBasket()
{
    static FileBasket basket;
    return basket;
}

void InitBasketGrid(ViewWindowPort& v)
{
    platform::GridModel& g = fileBasket().grid;
    g = platform::GridModel(2, 4, 1, 2);
    g.setRows(1);
    g.formatString("||File|>Size");
    g.setAlignment(3, 6);
    constexpr int kWidths[4] = {0, 0, 2600, 800};
    for (int c = 0; c < 4; ++c)
        g.setColWidth(c, kWidths[c]);
    SetViewStatus2(v, "");
    SetViewStatus1(v, "");
}

bool BasketHoldsPath(const std::string& path)
{
    const platform::GridModel& g = fileBasket().grid;
    for (int r = 1; r < g.rows(); ++r)
        if (sameFile(g.text(r, 0).toStdString(), path))
            return true;
    return false;
}

bool AddFileToBasket(ViewWindowPort& v, MainWindowPort& w, const std::string& folder, const std::string& name,
                     const std::string& kind, const std::string& locator, const std::string& confirm)
{
    FileBasket& b = fileBasket();
    int pos = viewerState().BasketDropRow >= 1 ? viewerState().BasketDropRow : b.fileCount();
    if (pos == 1)
        pos = 0;
    const char last = kind.empty() ? '\0' : kind.back();
    std::string row, path, shown;
    if (last == 'N' || last == 'F' || last == 'Z') {
        path = folder + name;
        shown = last == 'Z' ? w.currentFolder() + locator : path;
        row = path + "\t" + name + "\t" + shown + "\t" + std::to_string(SafeFileLen(path));
    }
    bool added = false;
    if (!row.empty() && !BasketHoldsPath(path)) {
        if (!b.grid.addItem(QString::fromStdString(row), pos + 1)) {
            // A stale drop row past the end: the grid keeps its rows.
            tell("error adding file to basket", "FileBasket");
            return false;
        }
        added = true;
    }
    if (confirm == "Y" && !v.isVisible(ViewPart::FileBasket) && added)
        tell("file added:\r\n" + shown + "\r\n" + std::to_string(b.fileCount()) + " files in the basket");
    showCount(v);
    if (!b.filledButtonShown && b.fileCount() > 0) {
        b.filledButtonShown = true;
        if (b.showFilledButton)
            b.showFilledButton();
    }
    return added;
}

void AddFolderToBasket(ViewWindowPort& v, MainWindowPort& w, const std::string& folder)
{
    talk().busyPointer(true);
    const int before = fileBasket().fileCount();
    ListFolderFiles(w, folder, "*.*");
    for (const std::string& name : fileListing().File1x)
        AddFileToBasket(v, w, folder, name, "NN", "", "N");
    if (!v.isVisible(ViewPart::FileBasket))
        SetViewStatus2(v, "");
    talk().busyPointer(false);
    const int added = fileBasket().fileCount() - before;
    if (added <= 0) {
        tell("no files added to FileBasket\r\nDirectory is empty, or files already exist in the FileBasket");
        showCount(v);
    } else {
        tell(platform::numberText(added) + " files added to FileBasket", "FileBasket");
    }
}

void AddNodeToBasket(ViewWindowPort& v, MainWindowPort& w, int node)
{
    platform::NodeTree& t = w.fileTree();
    if (node < 1 || node > t.count())
        return;
    const int before = fileBasket().fileCount();
    const int grouping = viewerState().FileTreeType;
    auto groupFolder = [&] {
        std::string f = t.node(1).text;
        if (f.empty() || f.back() != '/')
            f += "/";
        return f == "FileBasket/" ? std::string() : f;
    };
    if (node == 1 && grouping == 0) {
        const std::string folder = w.currentFolder();
        for (int child : t.childIndexes(1))
            AddFileToBasket(v, w, folder, t.node(child).text, "N", "", "N");
    } else if (node == 1) {
        const std::string folder = groupFolder();
        for (int group : t.childIndexes(1))
            for (int child : t.childIndexes(group))
                if (t.node(child).text.rfind('.', 0) != 0)
                    AddFileToBasket(v, w, folder, t.node(child).text, "N", "", "N");
    } else if (grouping != 0 && t.parentIndex(node) == 1) {
        const std::string folder = groupFolder();
        if (t.node(node).tag.empty())
            for (int child : t.childIndexes(node))
                AddFileToBasket(v, w, folder, t.node(child).text, "NN", "", "N");
    }
    if (!v.isVisible(ViewPart::FileBasket))
        SetViewStatus2(v, "");
    const int added = fileBasket().fileCount() - before;
    if (added > 0)
        tell(platform::numberText(added) + " files added to FileBasket", "FileBasket");
}

} // namespace files
