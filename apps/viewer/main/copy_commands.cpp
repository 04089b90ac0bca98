#include "apps/viewer/main/copy_commands.h"

#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/main/main_menus.h"
#include "apps/viewer/main/window_talk.h"
#include "apps/viewer/main/file_pane.h"
#include "apps/viewer/main/filter_strip.h"
#include "apps/viewer/main/folder_pane.h"
#include "apps/viewer/main/tree_widgets.h"
#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/basket_pane.h"
#include "apps/viewer/view/engine/basket_file.h"
#include "controls/common/ScrambleKeys.h"
#include "files/ViewerState.h"
#include "files/archive/zip_writer.h"
#include "files/archive/unzip.h"
#include "files/basket/basket.h"
#include "files/basket/copy.h"
#include "files/paths.h"
#include "files/qt/copy_overwrite.h"
#include "files/talk.h"
#include "files/tree/file_info.h"
#include "files/tree/file_listing.h"
#include "files/tree/file_nodes.h"
#include "files/view_kinds.h"
#include "platform/text.h"
#include "platform/files.h"
#include "platform/qt_text.h"

#include <QAction>

#include <algorithm>

namespace viewer {

using namespace parts;
using platform::qs;

namespace {
const std::string kMarkerKey(ScrambleKeys::kDefaultMarkerKey);

// A failed copy's reason on a line of its own after the message, when there is one.
std::string reasonLine(const std::string& why) { return why.empty() ? std::string() : "\r\n" + why; }
}

void CopyCommands::copyClickedFile(const std::string& destFolder, const std::string& folder, const std::string& name)
{
    const std::string dest = platform::withSlash(destFolder);
    const std::string destName = files::FileNameOf(name);
    const auto& o = w_.session().state.Options;
    const OneCopy r = CopyOneFile(folder + name, dest, destName, o.NextVersionOnOverwrite == 1,
                                  [this](const std::string& d) {
                                      return w_.talk().askYes(d + "\r\nalready exists, do you wish to overwrite?", "Unzip");
                                  });
    switch (r.outcome) {
    case OneCopy::Outcome::Itself:
        w_.talk().tell("cannot copy to itself", kTitle);
        return;
    case OneCopy::Outcome::Declined:
        return;
    case OneCopy::Outcome::Copied:
        w_.talk().tell(destName + "\r\ncopied to:\r\n" + r.dest, kTitle);
        oneCopyFolder_ = dest;
        w_.menus().item(MenuItem::CopyOneDefault)->setText(qs(dest));
        state_.pendingCommand.clear();
        return;
    default:
        w_.talk().tell("error copying\r\n" + destName + "\r\nto:\r\n" + dest + reasonLine(r.why), kTitle);
        state_.pendingCommand.clear();
        return;
    }
}

void CopyCommands::zipClickedFile(const std::string& folder, const std::string& name)
{
    files::talk().busyPointer(true);
    const std::string target = oneZipFile(w_.currentFolder());
    const bool ok = files::ZipSingleFile(folder + name, target);
    files::talk().busyPointer(false);
    w_.talk().tell(ok ? name + "\r\nzipped to:\r\n" + target : "error zipping\r\n" + name, kTitle);
}

const std::string& CopyCommands::oneZipFile(const std::string& currentFolder)
{
    if (!oneZipFile_)
        oneZipFile_ = currentFolder + "temp.zip";
    return *oneZipFile_;
}

void CopyCommands::resetOneFileTargets(const std::string& programFolder)
{
    oneCopyFolder_ = programFolder;
    oneZipFile_.reset();
}

void CopyCommands::CopyFileOfSet(const std::string& source, const std::string& destFolder, const std::string& destName)
{
    std::string folder = platform::withSlash(destFolder);
    std::string name = destName;
    const std::string dest = folder + name;
    if (files::SameFile(source, dest))
        return; // one file: never listed for overwriting, never copied onto itself
    const auto length = files::SafeFileLen(dest);
    if (length > 0) {
        if (w_.session().state.Options.NextVersionOnOverwrite == 0) {
            files::AddOverwritePair(w_.session().overwrites, dest, files::FormatSize(double(length)),
                                    files::FileTimeText(dest, 1), source,
                                    files::FormatSize(double(files::SafeFileLen(source))), files::FileTimeText(source, 1));
            return;
        }
        name = files::NextVersionName(folder, name);
        if (name.empty())
            return;
    }
    if (std::string why; !files::CopyFileSafely(source, folder + name, &why))
        w_.talk().tell("error copying:\r\n" + source + "\r\nTO\r\n" + name + reasonLine(why), kTitle);
    else
        ++copiedInSet_;
}

void CopyCommands::openOverwriteWindow()
{
    if (!overwrite_) {
        overwrite_ = new files::CopyOverwrite(w_.session().overwrites, &w_, [this] { w_.showOptions(); });
        overwrite_->setObjectName("CopyOverwrite");
    }
    overwrite_->refresh();
    w_.talk().runModal(overwrite_);
}

void CopyCommands::reportSet(bool countWhenNone)
{
    // Counted are the files actually copied, not the ones tried.
    if (w_.session().overwrites.pairs() > 0)
        openOverwriteWindow();
    else if (countWhenNone)
        w_.talk().tell(platform::numberText(copiedInSet_) + " files copied", kTitle);
}

void CopyCommands::CopyListedFiles(const std::string& folder, const std::string& dest)
{
    const auto& tree = w_.filePane().nodes();
    const int n = tree.count() - 1;
    if (!w_.talk().askYes("copy" + platform::numberText(n) + " files shown in folder:\r\n" + folder + "\r\nto\r\n" + dest, "Copy"))
        return;
    files::StartLongWork();
    files::ResetOverwriteList(w_.session().overwrites);
    copiedInSet_ = 0;
    const int last = tree.childCount(1) + 1;
    for (int i = 2; i <= last && i <= tree.count(); ++i) {
        if (files::PollCancel())
            return;
        const std::string name = tree.node(i).text;
        CopyFileOfSet(folder + name, dest, name);
    }
    reportSet(true);
}

void CopyCommands::CopyNode2Folder(int node, const std::string& dest)
{
    const auto& tree = w_.filePane().nodes();
    if (node < 1 || node > tree.count())
        return;
    if (!w_.talk().askYes("copy\r\n" + tree.node(node).text + " files to\r\n" + dest, "Copy"))
        return;
    files::ResetOverwriteList(w_.session().overwrites);
    copiedInSet_ = 0;
    if (w_.session().state.FileTreeType == 0)
        return;
    std::string prefix = platform::withSlash(tree.node(1).text);
    const bool basket = prefix == "FileBasket/";
    if (basket)
        prefix.clear();
    auto destName = [&](const std::string& text) { return basket ? files::FileNameOf(text) : text; };
    if (node == 1) {
        for (int group : tree.childIndexes(1))
            for (int file : tree.childIndexes(group)) {
                const std::string& text = tree.node(file).text;
                if (!text.empty() && text.front() != '.')
                    CopyFileOfSet(prefix + text, dest, destName(text));
            }
        reportSet(false);
        return;
    }
    if (tree.node(node).marked)
        return;
    for (int file : tree.childIndexes(node)) {
        const std::string& text = tree.node(file).text;
        CopyFileOfSet(prefix + text, dest, destName(text));
    }
    reportSet(true);
}

void CopyCommands::CopyBasketToFolder(const std::string& dest)
{
    const auto& grid = w_.session().basket.grid;
    const int n = grid.rows() - 1;
    if (n <= 0)
        return;
    const int hover = w_.session().state.BasketDragRow;
    int first = 1, last = n;
    std::string question;
    if (hover <= 0) {
        question = "copy" + platform::numberText(n) + " files in FileBasket to: \r\n" + dest;
    } else {
        first = last = std::min(hover, n);
        question = "copy\r\n" + platform::ss(grid.text(first, 2)) + "\r\nto\r\n" + dest;
    }
    if (!w_.talk().askYes(question, "Copy FileBasket"))
        return;
    std::string folder = dest;
    files::CopyFileSet(w_.session(), folder, first, last);
    w_.view().basket().setCopyTargets(platform::withSlash(dest));
}

void CopyCommands::addNodeToBasket()
{
    const auto& tree = w_.filePane().nodes();
    const int clicked = state_.pressedFileNode;
    w_.session().state.BasketDropRow = -1;
    if (clicked == 1 || (w_.session().state.FileTreeType != 0 && clicked > 1 && tree.parentIndex(clicked) == 1)) {
        files::AddNodeToBasket(w_.session(), w_.view(), w_, clicked);
        w_.view().basket().refresh();
        return;
    }
    // Opened on empty tree space the menu names no files: say where to ask instead.
    w_.talk().tell("no files added to FileBasket\r\nright-click the top node to add every file the tree lists, "
            "or a group to add its files",
            "FileBasket");
}

void CopyCommands::addFolderToBasket()
{
    if (state_.openingFolderKey.empty() || state_.listedFolder.empty())
        return;
    w_.setPathLabels(platform::withSlash(state_.openingFolderKey));
    w_.session().state.BasketDropRow = -1;
    files::AddFolderToBasket(w_.session(), w_.view(), w_, w_.currentFolder());
    w_.view().basket().refresh();
}

void CopyCommands::removeBasketEntry()
{
    auto& tree = w_.filePane().nodes();
    const int node = state_.pressedFileNode;
    if (node < 2 || node > tree.count())
        return;
    const int parent = tree.parentIndex(node);
    if (parent < 1)
        return;
    const std::string basket = tree.node(parent).key;
    if (std::string why; !RemoveBasketEntry(basket, tree.node(node).text, kMarkerKey, &why)) {
        w_.talk().tell("cannot rewrite the basket file\r\n" + basket + reasonLine(why), kTitle);
        return;
    }
    tree.remove(node);
    state_.pressedFileNode = 0;
    w_.filePane().show();
}

// ---------------------------------------------------------------- drops

void CopyCommands::dropOnFolderTree(DragSource source, int node)
{
    const auto& folders = w_.folderPane().nodes();
    const auto& tree = w_.filePane().nodes();
    if (node < 1 || node > folders.count())
        return;
    const auto& target = folders.node(node);
    if (w_.folderPane().isSpecialFolder(node))
        return;
    if (source == DragSource::BasketButton || source == DragSource::BasketRows) {
        CopyBasketToFolder(target.key);
        return;
    }
    const int dragged = state_.pressedFileNode;
    if (files::IsBasketRoot(tree, dragged) && source == DragSource::FileList) {
        w_.talk().tell("In order to copy FileBasket, drag-drop FileBasket icon to Folder Tree", kTitle);
        return;
    }
    if (!dragged || dragged > tree.count())
        return;
    if (target.key == "SpecialFolders" || target.key == "desk" || target.key == "root")
        return;
    const std::string dest = platform::withSlash(target.key);
    if (dragged != 1 && tree.parentIndex(dragged) == 1 && tree.childCount(dragged) > 0) {
        CopyNode2Folder(dragged, dest);
        return;
    }
    if (dragged == 1) {
        const std::string current = w_.currentFolder();
        if (files::SameFile(current, dest) || current == dest) {
            w_.talk().tell("source and destination directory are same", kTitle);
            return;
        }
        if (w_.session().state.FileTreeType != 0)
            CopyNode2Folder(1, dest);
        else
            CopyListedFiles(current, dest);
        return;
    }
    dropFileOnFolder(dest);
}

void CopyCommands::dropFileOnFolder(const std::string& dest)
{
    const files::ViewerState& s = w_.session().state;
    const files::NodeLocation loc = w_.filePane().locate(state_.pressedFileNode);
    std::string sourceFolder, sourceName;
    const bool entry = files::ViewTypeOfExtension(s, files::GetExtension(loc.folder)) == files::ViewKind::Archive && !loc.folder.empty() &&
                       loc.folder.back() != '/';
    if (loc.kind == files::NodeKind::BasketFile) {
        sourceFolder = loc.folder;
        sourceName = loc.name;
    } else if (entry) {
        const std::string got = files::UnzipFiles(loc.folder, s.Options.TempFolder, loc.name, loc.occurrence);
        state_.pressedFileNode = 0;
        if (got.empty()) {
            w_.talk().tell("error copying: " + loc.name + "\r\nto: " + dest, "Error");
            return;
        }
        sourceFolder = got.substr(0, got.size() - files::FileNameOf(got).size());
        sourceName = files::FileNameOf(got);
    } else if (loc.kind == files::NodeKind::BasketTreeFile) {
        sourceFolder = loc.name.substr(0, loc.name.size() - files::FileNameOf(loc.name).size());
        sourceName = files::FileNameOf(loc.name);
    } else {
        sourceFolder = w_.currentFolder();
        sourceName = w_.filePane().nodes().node(state_.pressedFileNode).text;
    }
    const std::string source = sourceFolder + sourceName;
    if (!entry && files::SameFile(source, dest + files::FileNameOf(sourceName))) {
        w_.talk().tell("cannot copy to itself", kTitle);
        return;
    }
    state_.pressedFileNode = 0;
    const std::string destName = files::FileNameOf(sourceName);
    const OneCopy r = CopyOneFile(
        source, dest, destName, s.Options.NextVersionOnOverwrite == 1, [&](const std::string& target) {
            const std::string q = "\r\nOverwrite ?\r\n" + target + "\r\n" +
                                  files::FormatSize(double(files::SafeFileLen(target))) + ", Last Updated - " +
                                  files::FileTimeText(target, 1) + "\r\n\r\nWith\r\n" + destName + "\r\n" +
                                  files::FormatSize(double(files::SafeFileLen(source))) + ", Last Updated - " +
                                  files::FileTimeText(source, 1);
            return w_.talk().askYes(q, "Copy");
        });
    switch (r.outcome) {
    case OneCopy::Outcome::Copied:
        w_.talk().tell("copied: " + (entry ? loc.name : source) + "\r\nto: " + r.dest, "Copy");
        break;
    case OneCopy::Outcome::Itself:
        w_.talk().tell("cannot copy to itself", kTitle);
        break;
    case OneCopy::Outcome::Declined:
        break;
    default:
        w_.talk().tell("error copying: " + source + "\r\nto: " + dest + destName + reasonLine(r.why), "Error");
        break;
    }
}

void CopyCommands::dropOnFileTree(DragSource source, int node)
{
    auto& pane = w_.filePane();
    if (source == DragSource::BasketButton) {
        if (w_.session().basket.fileCount() > 0 && w_.session().state.BasketDragRow == 0)
            w_.filterStrip().ShowAllBasketFiles();
        return;
    }
    if (source == DragSource::BasketRows) {
        pane.setNodeUnderMouse(node);
        if (!node)
            return;
        const int row = std::max(1, w_.session().state.BasketDragRow);
        if (row >= w_.session().basket.grid.rows())
            return;
        addPathToBasketFile(node, platform::ss(w_.session().basket.grid.text(row, 2)));
        return;
    }
    if (source != DragSource::FileList) {
        if (state_.openingFolderKey.empty() || state_.listedFolder.empty())
            return;
        const std::string key = state_.openingFolderKey;
        if (key.rfind("root", 0) == 0 || key.rfind("desk", 0) == 0 || key.rfind("SpecialFolders", 0) == 0)
            return;
        const std::string folder = platform::withSlash(key);
        w_.setPathLabels(folder);
        if (files::ListFolderFiles(w_.session(), w_, folder, w_.filterStrip().pattern()) > 0) {
            pane.RebuildFileTree();
            w_.talk().setStatus(1, folder);
        } else {
            pane.show();
        }
        state_.openingFolderKey.clear();
        return;
    }
    pane.setNodeUnderMouse(node);
    const int clicked = state_.pressedFileNode;
    if (!node || !clicked || clicked > pane.nodes().count())
        return;
    const auto& dragged = pane.nodes().node(clicked);
    if (IsBasketFile(dragged.text, dragged.key, kMarkerKey))
        return;
    std::string path = dragged.key;
    if (IsBasketEntryKey(path) == 1)
        path = path.substr(path.rfind(']') + 1);
    if (files::SafeFileLen(path) == 0)
        return;
    addPathToBasketFile(node, path);
}

void CopyCommands::addPathToBasketFile(int target, const std::string& path)
{
    auto& tree = w_.filePane().nodes();
    int basketNode = target;
    if (IsBasketEntryKey(tree.node(target).key) == 1) {
        basketNode = tree.parentIndex(target);
    } else if (!IsBasketFile(tree.node(target).text, tree.node(target).key, kMarkerKey)) {
        return;
    }
    if (basketNode < 1)
        return;
    const auto& b = tree.node(basketNode);
    const std::string key = "[" + b.text + "]" + path;
    if (tree.has(key))
        return;
    if (std::string why; !AppendBasketPath(b.key, path, kMarkerKey, &why)) {
        w_.talk().tell("cannot rewrite the basket file\r\n" + b.key + reasonLine(why), kTitle);
        return;
    }
    const int icon = files::IconIndexOfExtension(w_.session().state, files::GetExtension(path));
    tree.add(b.key, key, path, "k" + std::to_string(icon));
    w_.filePane().show();
}

// ---------------------------------------------------------------- marks

void CopyCommands::toggleMark(Qt::MouseButton button)
{
    const auto& s = w_.session().state;
    ToggleFileMark(s, w_.filePane().nodes(), state_.pressedFileNode, button == Qt::LeftButton, s.Options.MultiSelect == 1,
                   marks_);
}

void CopyCommands::AddSelectedToBasket()
{
    const auto& tree = w_.filePane().nodes();
    int count = 0;
    const int total = tree.count();
    auto& s = w_.session().state;
    s.BasketDropRow = -1;
    for (int i = 2; i <= total; ++i) {
        if (!IsMarked(tree, i))
            continue;
        ++count;
        files::NodeLocation loc = w_.filePane().locate(i);
        if (files::ViewTypeOfExtension(s, files::GetExtension(loc.folder)) == files::ViewKind::Archive && !loc.folder.empty() &&
            loc.folder.back() != '/') {
            const std::string got = files::UnzipFiles(loc.folder, s.Options.TempFolder, loc.name, loc.occurrence);
            if (got.empty())
                continue;
            loc.folder = got.substr(0, got.size() - files::FileNameOf(got).size());
            loc.name = files::FileNameOf(got);
        }
        files::AddFileToBasket(w_.session(), w_.view(), w_, loc.folder, loc.name, loc.kind, loc.extra, files::Confirm::No);
    }
    w_.view().basket().refresh();
    w_.talk().tell(count > 0 ? platform::numberText(count) + " files added" : std::string("no selected files"), kTitle);
}

} // namespace viewer
