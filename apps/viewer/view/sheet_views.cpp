#include "apps/viewer/view/sheet_views.h"

#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/art.h"
#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/view_messages.h"
#include "files/ViewerState.h"
#include "files/chart/grid_listing.h"
#include "files/paths.h"
#include "files/session.h"
#include "files/talk.h"
#include "platform/files.h"
#include "platform/grid.h"
#include "platform/node_tree_view.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTextEdit>
#include <QTreeWidget>

#include <filesystem>
#include <thread>

namespace viewer {

SheetViews::SheetViews(ViewWindow& window, platform::WindowParts& parts)
    : WindowPart(parts, &window), w_(window), sheets_(makeWorkbookSource()), database_(makeDatabaseSource())
{
}

void SheetViews::showTreeNodes()
{
    platform::showNodeTree(infoTree_, w_.dbs);
    // The tree's pictures come from the folder tree's image list, by number.
    static const std::vector<art::Picture> pictures = art::imgDirTree();
    std::vector<QTreeWidgetItem*> stack;
    for (int i = 0; i < w_.dbs->topLevelItemCount(); ++i)
        stack.push_back(w_.dbs->topLevelItem(i));
    while (!stack.empty()) {
        QTreeWidgetItem* item = stack.back();
        stack.pop_back();
        for (int i = 0; i < item->childCount(); ++i)
            stack.push_back(item->child(i));
        const int node = platform::nodeIndexOf(infoTree_, item);
        // A number past the integer range names no picture, as one past the list does.
        const int n = node ? platform::leadingNumberInRange<int>(infoTree_.node(node).image).value.value_or(0) : 0;
        if (n >= 1 && n <= static_cast<int>(pictures.size()))
            item->setIcon(0, QIcon(QPixmap::fromImage(pictures[static_cast<std::size_t>(n - 1)].image)));
    }
}

void SheetViews::listWorkbookSheets(const std::string& folder, const std::string& name)
{
    const std::string path = folder + name;
    const auto& temp = w_.session().state.Options.TempFolder;
    std::vector<std::string> sheets;
    if (sheets_->open(path))
        sheets = sheets_->sheetNames();
    fillSheetTree(infoTree_, treeRootText(folder, name, temp), sheets);
    showTreeNodes();
    w_.dbs->show();
    w_.dbs->raise();
    if (const std::string missing = sheets_->missingReader(); !missing.empty())
        tell(missing, kViewTitle);
}

void SheetViews::showDatabaseTree(const std::string& folder, const std::string& name)
{
    const std::string path = folder + name;
    auto& st = w_.session().state;
    w_.vgrid->hide();
    w_.FileBasket->hide();
    files::talk().busyPointer(true);
    const std::string copy = st.Options.TempFolder + "TempMdbs.mdb";
    st.ViewMode = {files::ViewKind::Database, copy};
    files::ForceDeleteFile(copy);
    w_.session().tableGrid = platform::GridModel();
    w_.session().tableGridContent = files::TableGridContent::Other;
    w_.syncTable();
    std::string error;
    std::error_code ec;
    const bool copied = !st.Options.TempFolder.empty() &&
                        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (copied)
        std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
    if (!copied || !database_->open(copy, error)) {
        files::talk().busyPointer(false);
        infoTree_.clear();
        showTreeNodes();
        tell(error.empty() ? "unable to copy:\r\n" + path : error, kViewTitle);
        st.ViewMode.clear();
        return;
    }
    fillDatabaseTree(infoTree_, treeRootText(folder, name, st.Options.TempFolder), *database_);
    showTreeNodes();
    w_.dbs->raise();
    w_.dbs->show();
    w_.vgrid->hide();
    files::talk().busyPointer(false);
}

void SheetViews::openTreeNode(int node)
{
    auto& st = w_.session().state;
    if (st.ViewMode == files::ViewKind::SystemInfo || node <= 1 || node > infoTree_.count())
        return;
    if (st.ViewMode == files::ViewKind::Sheets) {
        const std::string sheet = infoTree_.node(node).text;
        TableData data;
        const bool ok = sheets_->open(st.CurrentViewFile) && sheets_->readSheet(sheet, data);
        st.ViewMode = {files::ViewKind::Sheets, st.CurrentViewFile};
        if (!ok) {
            tell("unable to open:\r\n" + st.CurrentViewFile + "[" + sheet + "]", kViewTitle);
            w_.session().tableGrid.tag.clear();
            w_.session().tableGridContent = files::TableGridContent::Other;
            w_.syncTable();
            w_.dbs->show();
            w_.dbs->raise();
            files::SetViewStatus1(w_, "");
            return;
        }
        fillSheetGrid(w_.session().tableGrid, data);
        w_.session().tableGridContent = files::TableGridContent::Other;
        w_.syncTable();
        w_.vgrid->raise();
        w_.vgrid->show();
        w_.vgrid->setFocus();
        w_.Rtb->hide();
        files::SetViewStatus1(w_, openedStatus(st.CurrentViewFile, st.Options.TempFolder, sheet));
        return;
    }
    if (infoTree_.childCount(node) == 0)
        return;
    const std::string table = infoTree_.node(node).text;
    TableData data;
    std::string error;
    if (database_->open(st.ViewMode.source, error) && database_->readTable(table, data)) {
        fillTableGrid(w_.session().tableGrid, data);
        w_.session().tableGridContent = files::TableGridContent::DatabaseTable;
    }
    w_.syncTable();
    w_.vgrid->raise();
    w_.vgrid->show();
    files::SetViewStatus1(w_, openedStatus(st.CurrentViewFile, st.Options.TempFolder, table));
    w_.dbs->hide();
}

void SheetViews::showSystemInformation()
{
    infoTree_.clear();
    infoTree_.add("", "R", QSysInfo::machineHostName().toStdString(), "8");
    infoTree_.add("R", "R1", "System Sofware/Hardware", "8");
    infoTree_.add("R", "R2", "Memory", "3");
    infoTree_.add("R", "R3", "Drives", "5");
    infoTree_.ensureVisible(infoTree_.find("R3"));
    const QString user = qEnvironmentVariable("USER");
    const std::string lines[12] = {
        "User Name            = " + user.toStdString(),
        "Computer Name        = " + QSysInfo::machineHostName().toStdString(),
        "Registered User      = ",
        "Registered Company   = ",
        "Operating System     = " + QSysInfo::prettyProductName().toStdString(),
        "Version              = " + QSysInfo::kernelVersion().toStdString(),
        "Minor Version No     = " + QSysInfo::productVersion().toStdString(),
        "OS Build             = " + QSysInfo::buildAbi().toStdString(),
        "Processor Type       = " + QSysInfo::currentCpuArchitecture().toStdString(),
        "Processors Installed = " + std::to_string(std::max(1u, std::thread::hardware_concurrency())),
        "Keyboard Type        = ",
        "No. of Function Keys = ",
    };
    for (int i = 0; i < 12; ++i)
        infoTree_.add("R1", "R1" + std::to_string(i), lines[i], "9");
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    infoTree_.add("R1", "R112",
                  "Screen Resolution    =" + platform::numberText(screen.width()) + " x" + platform::numberText(screen.height()), "12");
    std::uint64_t total = 0, free = 0;
    if (const auto meminfo = platform::readBytes("/proc/meminfo"))
        parseMemInfo(*meminfo, total, free);
    infoTree_.add("R2", "R21", memoryLine("Total RAM            = ", total, " Kb"), "3");
    infoTree_.add("R2", "R22", memoryLine("Free RAM             = ", free, " Kb"), "3");
    const std::uint64_t load = total ? (total - free) * 100 / total : 0;
    infoTree_.add("R2", "R23", "RAM used             = " + std::to_string(load) + " %", "3");
    int counts[5] = {0, 0, 0, 0, 0};   // removable, fixed, CD, RAM, network
    std::vector<std::pair<QStorageInfo, int>> drives;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady())
            continue;
        const QByteArray fs = s.fileSystemType();
        int type = 2;
        if (fs == "tmpfs" || fs == "ramfs")
            type = 5;
        else if (fs == "nfs" || fs == "nfs4" || fs == "cifs" || fs == "smbfs" || fs.startsWith("fuse.sshfs"))
            type = 3;
        else if (fs == "iso9660" || fs == "udf")
            type = 4;
        else if (s.device().startsWith("/dev/sd") && s.rootPath().startsWith("/media"))
            type = 1;
        const int slot[] = {0, 0, 1, 4, 2, 3};
        ++counts[slot[type]];
        drives.push_back({s, type});
    }
    const char* countLines[] = {"Removable drives     = ", "Fixed drives         = ", "CD-ROM drives        = ",
                                "RAM drives           = ", "Network drives       = "};
    const char* countKeys[] = {"R31", "R32", "R33", "R34", "R36"};
    const char* countPictures[] = {"4", "5", "6", "4", "7"};
    for (int i = 0; i < 5; ++i)
        infoTree_.add("R3", countKeys[i], countLines[i] + std::to_string(counts[i]), countPictures[i]);
    int picture = 0, n = 0;
    for (const auto& [s, type] : drives) {
        const std::string key = "Rd" + std::to_string(++n);
        const std::string typeText = driveTypeText(type);
        picture = drivePicture(typeText, picture);
        infoTree_.add("R", key, "Disk " + s.rootPath().toStdString(), picture ? std::to_string(picture) : "");
        const std::uint64_t total64 = static_cast<std::uint64_t>(std::max<qint64>(0, s.bytesTotal()));
        const std::uint64_t used64 = total64 - std::min<std::uint64_t>(total64, static_cast<std::uint64_t>(std::max<qint64>(0, s.bytesFree())));
        const std::string name = s.name().isEmpty() ? "NoName" : s.name().toStdString();
        const std::string lines5[] = {
            "Drive Type           = " + typeText,
            "Total disk space     = " + files::FormatSize(static_cast<double>(total64)),
            "Used disk space      = " + files::FormatSize(static_cast<double>(used64)),
            "Volumelabel          = " + name,
            "Serial Number        = " + (s.device().isEmpty() ? std::string("0000-0000") : s.device().toStdString()),
        };
        for (int i = 0; i < 5; ++i)
            infoTree_.add(key, key + std::to_string(i + 2), lines5[i], "3");
    }
    showTreeNodes();
    w_.dbs->raise();
    w_.dbs->show();
}

void SheetViews::gridReleased(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return;
    const auto sel = w_.vgrid->selectedRanges();
    if (sel.isEmpty() || sel.first().topRow() != 1 || sel.first().bottomRow() <= 1)
        return;
    const int col = w_.vgrid->currentColumn();
    const int v = (gridSortState_ == 3 || gridSortState_ == 4) ? gridSortState_ : 3;
    gridSortState_ = v == 3 ? 4 : 3;
    platform::GridModel::Sort how = v == 3 ? platform::GridModel::Sort::NumericAscending
                                           : platform::GridModel::Sort::NumericDescending;
    if (col == 1)
        how = v == 3 ? platform::GridModel::Sort::TextAscending : platform::GridModel::Sort::TextDescending;
    w_.session().tableGrid.sort(col, how);
    w_.syncTable();
}

} // namespace viewer
