#include "apps/catalyx/FolderDrops.h"

#include "apps/catalyx/FolderPane.h"
#include "apps/catalyx/ListerState.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/WindowProgress.h"
#include "apps/catalyx/engine/folder_ops.h"
#include "apps/catalyx/engine/table_texts.h"
#include "platform/qt_text.h"

#include <filesystem>

namespace catalyx {

namespace fs = std::filesystem;
using platform::qs;

void FolderDrops::folderDroppedOnNode(QTreeWidgetItem* target)
{
    if (s_.guard.busy() || !target)
        return;
    const std::string src = folders_.currentPath();
    if (src.empty())
        return;
    const std::string name = fs::path(src).filename().string();
    w_.activateNode(target);
    const std::string to = folders_.currentPath();
    if (src == to)
        return;
    if (nodeKindOf(to) != NodeKind::Folder || nodeKindOf(src) != NodeKind::Folder) {
        w_.message(QStringLiteral("Select a folder to copy to"));
        return;
    }
    const bool root = folders_.isVolume(to);
    if (root && !w_.ask(qs("Do you really want to copy to a root directory?" + std::string(kLineBreak) + kLineBreak)))
        return;
    const std::string dest = (to == "/" ? "" : to) + "/" + name;
    if (FolderContentState(dest) == -1 && fs::exists(dest)) {
        w_.message(qs(dest + kLineBreak + " already exists"));
        return;
    }
    if (!w_.ask(qs("Copy" + std::string(kLineBreak) + src + kLineBreak + "to" + kLineBreak + to)))
        return;
    if ((to.find(src) != std::string::npos || src.find(to) != std::string::npos) &&
        !w_.ask(QStringLiteral("Source and destination folders overlap, continue ?")))
        return;
    std::error_code ec;
    if (fs::exists(dest, ec)) {
        w_.message(QStringLiteral("Destination folder already exists"));
        return;
    }
    if (!fs::create_directory(dest, ec)) {
        w_.message(QStringLiteral("Error creating the destination folder"));
        return;
    }
    auto hold = s_.guard.hold();
    WindowProgress progress(w_, s_);
    progress.begin("copying folder");
    progress.status(100, "copied");
    w_.showMiddle(qs(src));
    const long n = CopyFolderOrFile(src, dest, "*.*", progress);
    if (s_.stopRequested) {
        RemoveFolderTree(dest);
    } else if (n > 0) {
        w_.message(QStringLiteral("Copied ") + QString::number(n) + " files");
    }
    w_.endTableProgress();
    w_.showMiddle({});
}

void FolderDrops::tableFolderDropped(const QString& key)
{
    if (s_.guard.busy())
        return;
    const std::string k = platform::ss(key);
    // The desktop, the computer and the shell items are no folders to list.
    if (nodeKindOf(k) != NodeKind::Folder)
        return;
    folders_.setCurrentPath(k);
    w_.addFolderToTable();
}

} // namespace catalyx
