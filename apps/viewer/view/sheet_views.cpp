/*
 * Fills a node tree and a table grid from workbooks, databases and the running system. Each tree
 * is built in infoTree_ and then put on screen by showTreeNodes(); a click comes back through
 * openTreeNode(), which uses the session's ViewMode to tell whether the node is a sheet or a
 * table. Table contents go into the session's grid model first, and syncTable() copies them to the
 * visible grid, so a change to the session's model shows only after that call. The workbook and
 * database sources are reopened for each click, from the path kept in the session.
 */
#include "apps/viewer/view/sheet_views.h"

#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/art.h"
#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/view_messages.h"
#include "apps/viewer/view/view_widgets.h"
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
#include <QMouseEvent>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTextEdit>
#include <QTreeWidget>

#include <filesystem>
#include <thread>

namespace viewer {

SheetViews::SheetViews(ViewWindow& window, const ViewWidgets& widgets, platform::WindowParts& parts)
    : WindowPart(parts, &window), w_(window), session_(window.session()), ui_(widgets), sheets_(makeWorkbookSource()),
      database_(makeDatabaseSource())
{
    connect(ui_.tableGrid, &platform::Grid::mouseReleased, this, [this](Qt::MouseButton b, int, int) { gridReleased(b); });
    connect(ui_.tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { openTreeNode(platform::nodeIndexOf(infoTree_, item)); });
    connect(ui_.tree, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* item, int) {
        // A node's tag is the text the status panel shows for it.
        const int node = platform::nodeIndexOf(infoTree_, item);
        files::SetViewStatus1(w_, node ? infoTree_.node(node).tag : std::string());
    });
    // Qt sends a scroll area's mouse moves to its viewport, so the filter has to be set there and
    // not on the grid.
    ui_.tableGrid->viewport()->installEventFilter(this);
}

platform::Grid* SheetViews::tableGrid() const { return ui_.tableGrid; }
QTreeWidget* SheetViews::tree() const { return ui_.tree; }

void SheetViews::syncTable()
{
    // The visible grid gets its own copy of the model. The kind of content is noted in the same
    // step, because eventFilter() must describe the rows on screen and not what the session may
    // hold by then.
    ui_.tableGrid->model() = session_.tableGrid;
    shownContent_ = session_.tableGridContent;
    ui_.tableGrid->sync();
}

bool SheetViews::eventFilter(QObject* watched, QEvent* event)
{
    // Shows the path of the row under the pointer while no view mode is set. With the tag "/home/"
    // and "a.txt" in column 1 the panel reads "/home/a.txt". Row 0 and anything below it clears
    // the panel.
    if (watched == ui_.tableGrid->viewport() && event->type() == QEvent::MouseMove && session_.state.ViewMode.empty()) {
        const int row = ui_.tableGrid->cellAt(static_cast<QMouseEvent*>(event)->position().toPoint()).first;
        // The grid's tag is the listed folder before a row's name; a database
        // table's rows go after the text "MDB".
        const auto& m = ui_.tableGrid->model();
        const QString before = shownContent_ == files::TableGridContent::DatabaseTable ? QStringLiteral("MDB") : m.tag();
        files::SetViewStatus1(w_, row > 0 ? platform::ss((before + m.text(row, 1))) : std::string());
    }
    // False lets the grid handle the move as well.
    return false;
}

void SheetViews::showTreeNodes()
{
    platform::showNodeTree(infoTree_, ui_.tree);
    // The tree's pictures come from the folder tree's image list, by number.
    static const std::vector<art::Picture> pictures = art::imgDirTree();
    // Walks the tree with a stack instead of recursion. The order of the visit does not matter,
    // since each item finds its picture through its own node.
    std::vector<QTreeWidgetItem*> stack;
    for (int i = 0; i < ui_.tree->topLevelItemCount(); ++i)
        stack.push_back(ui_.tree->topLevelItem(i));
    while (!stack.empty()) {
        QTreeWidgetItem* item = stack.back();
        stack.pop_back();
        for (int i = 0; i < item->childCount(); ++i)
            stack.push_back(item->child(i));
        const int node = platform::nodeIndexOf(infoTree_, item);
        // A number past the integer range names no picture, as one past the list does.
        const int n = node ? platform::leadingNumberInRange<int>(infoTree_.node(node).image).value.value_or(0) : 0;
        // Picture numbers count from 1, so "8" takes pictures[7]. An item without a node, or with
        // a number outside the list, keeps no icon from here.
        if (n >= 1 && n <= static_cast<int>(pictures.size()))
            item->setIcon(0, QIcon(QPixmap::fromImage(pictures[static_cast<std::size_t>(n - 1)].image)));
    }
}

void SheetViews::listWorkbookSheets(const std::string& folder, const std::string& name)
{
    const std::string path = folder + name;
    const auto& temp = session_.state.Options.TempFolder;
    // Stays empty when the workbook does not open; the tree is still filled and shown, with the
    // root's text and no sheet names.
    std::vector<std::string> sheets;
    if (sheets_->open(path))
        sheets = sheets_->sheetNames();
    fillSheetTree(infoTree_, treeRootText(folder, name, temp), sheets);
    showTreeNodes();
    ui_.tree->show();
    ui_.tree->raise();
    // A missing reader is asked about before damage, so that at most one message appears.
    if (const std::string missing = sheets_->missingReader(); !missing.empty())
        tell(missing, kViewTitle);
    else if (const std::string damage = sheets_->damage(); !damage.empty())
        tell(damage + ":\r\n" + path, kViewTitle);
}

void SheetViews::showDatabaseTree(const std::string& folder, const std::string& name)
{
    const std::string path = folder + name;
    auto& st = session_.state;
    ui_.tableGrid->hide();
    ui_.basketGrid->hide();
    // The busy pointer has to be switched off on both ways out, the failure below and the end of
    // the method.
    files::talk().busyPointer(true);
    const std::string copy = st.Options.TempFolder + "TempMdbs.mdb";
    // The copy's path is kept as the mode's source, and openTreeNode() opens that path. Later
    // clicks therefore read the copy and not the user's file.
    st.ViewMode = {files::ViewKind::Database, copy};
    files::ForceDeleteFile(copy);
    // The previous table is emptied on screen before the slow work begins, so it cannot be taken
    // for part of the new database.
    session_.tableGrid = platform::GridModel();
    session_.tableGridContent = files::TableGridContent::Other;
    syncTable();
    std::string error;
    std::error_code ec;
    // An empty temporary folder counts as a failed copy. With `ec` given, copy_file reports an
    // error by returning false and does not throw a filesystem error.
    const bool copied = !st.Options.TempFolder.empty() &&
                        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
    // The copy can take over a read-only mode from the original, so the owner's read and write
    // rights are added. The open that follows decides whether the copy is usable.
    if (copied)
        std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
    // The open is tried only on a finished copy, so after a failed copy `error` is still empty and
    // the message names the copying.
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
    ui_.tree->raise();
    ui_.tree->show();
    ui_.tableGrid->hide();
    files::talk().busyPointer(false);
}

void SheetViews::openTreeNode(int node)
{
    auto& st = session_.state;
    // Node 0 means that no node was clicked and node 1 is the root; neither opens anything. System
    // information nodes are for reading only.
    if (st.ViewMode == files::ViewKind::SystemInfo || node <= 1 || node > infoTree_.count())
        return;
    if (st.ViewMode == files::ViewKind::Sheets) {
        const std::string sheet = infoTree_.node(node).text;
        TableData data;
        // The sheet is read into `data` first and reaches the grid only when the whole read
        // succeeded. readSheet() is not called if the workbook does not open.
        const bool ok = sheets_->open(st.CurrentViewFile) && sheets_->readSheet(sheet, data);
        st.ViewMode = {files::ViewKind::Sheets, st.CurrentViewFile};
        if (!ok) {
            tell("unable to open:\r\n" + st.CurrentViewFile + "[" + sheet + "]", kViewTitle);
            // Without its tag the grid has no folder text left to put before a row's name in the
            // status panel.
            session_.tableGrid.setTag({});
            session_.tableGridContent = files::TableGridContent::Other;
            syncTable();
            ui_.tree->show();
            ui_.tree->raise();
            files::SetViewStatus1(w_, "");
            return;
        }
        fillSheetGrid(session_.tableGrid, data);
        session_.tableGridContent = files::TableGridContent::Other;
        syncTable();
        ui_.tableGrid->raise();
        ui_.tableGrid->show();
        ui_.tableGrid->setFocus();
        ui_.textBox->hide();
        files::SetViewStatus1(w_, openedStatus(st.CurrentViewFile, st.Options.TempFolder, sheet));
        return;
    }
    // In a database tree only a node with children is taken as a table.
    if (infoTree_.childCount(node) == 0)
        return;
    const std::string table = infoTree_.node(node).text;
    TableData data;
    std::string error;
    if (database_->open(st.ViewMode.source, error) && database_->readTable(table, data)) {
        // The content kind must be set before syncTable(), which passes it on to eventFilter() for
        // the "MDB" text.
        fillTableGrid(session_.tableGrid, data);
        session_.tableGridContent = files::TableGridContent::DatabaseTable;
    }
    syncTable();
    ui_.tableGrid->raise();
    ui_.tableGrid->show();
    files::SetViewStatus1(w_, openedStatus(st.CurrentViewFile, st.Options.TempFolder, table));
    ui_.tree->hide();
}

void SheetViews::showSystemInformation()
{
    infoTree_.clear();
    // The arguments are the parent's key, the node's own key, its text and its picture number. An
    // empty parent makes the root, and a parent is added before its children.
    infoTree_.add("", "R", platform::ss(QSysInfo::machineHostName()), "8");
    infoTree_.add("R", "R1", "System Sofware/Hardware", "8");
    infoTree_.add("R", "R2", "Memory", "3");
    infoTree_.add("R", "R3", "Drives", "5");
    infoTree_.ensureVisible(infoTree_.find("R3"));
    const QString user = qEnvironmentVariable("USER");
    // hardware_concurrency() may return 0 when the number is not known, so at least 1 is shown.
    const std::string lines[12] = {
        "User Name            = " + platform::ss(user),
        "Computer Name        = " + platform::ss(QSysInfo::machineHostName()),
        "Registered User      = ",
        "Registered Company   = ",
        "Operating System     = " + platform::ss(QSysInfo::prettyProductName()),
        "Version              = " + platform::ss(QSysInfo::kernelVersion()),
        "Minor Version No     = " + platform::ss(QSysInfo::productVersion()),
        "OS Build             = " + platform::ss(QSysInfo::buildAbi()),
        "Processor Type       = " + platform::ss(QSysInfo::currentCpuArchitecture()),
        "Processors Installed = " + std::to_string(std::max(1u, std::thread::hardware_concurrency())),
        "Keyboard Type        = ",
        "No. of Function Keys = ",
    };
    // The keys run from R10 to R111, which leaves R112 free for the screen line below.
    for (int i = 0; i < 12; ++i)
        infoTree_.add("R1", "R1" + std::to_string(i), lines[i], "9");
    // Without a primary screen the empty QSize gives -1 for both width and height.
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    infoTree_.add("R1", "R112",
                  "Screen Resolution    =" + platform::numberText(screen.width()) + " x" + platform::numberText(screen.height()), "12");
    // Both stay 0 when /proc/meminfo cannot be read, and the load is then given as 0 without a
    // division by zero.
    std::uint64_t total = 0, free = 0;
    if (const auto meminfo = platform::readBytes("/proc/meminfo"))
        parseMemInfo(*meminfo, total, free);
    infoTree_.add("R2", "R21", memoryLine("Total RAM            = ", total, " Kb"), "3");
    infoTree_.add("R2", "R22", memoryLine("Free RAM             = ", free, " Kb"), "3");
    // Multiplied before dividing, as whole numbers would otherwise give 0: 8000000 in total with
    // 2000000 free is 600000000 / 8000000, or 75.
    const std::uint64_t load = total ? (total - free) * 100 / total : 0;
    infoTree_.add("R2", "R23", "RAM used             = " + std::to_string(load) + " %", "3");
    int counts[5] = {0, 0, 0, 0, 0};   // removable, fixed, CD, RAM, network
    std::vector<std::pair<QStorageInfo, int>> drives;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady())
            continue;
        const QByteArray fs = s.fileSystemType();
        // The types are 1 removable, 2 fixed, 3 network, 4 CD and 5 RAM. A volume that matches
        // none of the tests stays fixed.
        int type = 2;
        if (fs == "tmpfs" || fs == "ramfs")
            type = 5;
        else if (fs == "nfs" || fs == "nfs4" || fs == "cifs" || fs == "smbfs" || fs.startsWith("fuse.sshfs"))
            type = 3;
        else if (fs == "iso9660" || fs == "udf")
            type = 4;
        else if (s.device().startsWith("/dev/sd") && s.rootPath().startsWith("/media"))
            type = 1;
        // Turns a type into its place in counts, whose order differs: network, type 3, goes to
        // place 4, CD to 2 and RAM to 3. Types start at 1, so the first entry is only filler.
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
    // `picture` is carried from one drive to the next, because drivePicture() is also given the
    // previous result. A result of 0 adds the drive without a picture.
    int picture = 0, n = 0;
    for (const auto& [s, type] : drives) {
        const std::string key = "Rd" + std::to_string(++n);
        const std::string typeText = driveTypeText(type);
        picture = drivePicture(typeText, picture);
        infoTree_.add("R", key, "Disk " + platform::ss(s.rootPath()), picture ? std::to_string(picture) : "");
        // Qt may give -1 for an unknown size, which becomes 0 here. Free space is capped at the
        // total, so the unsigned subtraction cannot wrap: 100 in total with 30 free gives 70 used.
        const std::uint64_t total64 = static_cast<std::uint64_t>(std::max<qint64>(0, s.bytesTotal()));
        const std::uint64_t used64 = total64 - std::min<std::uint64_t>(total64, static_cast<std::uint64_t>(std::max<qint64>(0, s.bytesFree())));
        const std::string name = s.name().isEmpty() ? "NoName" : platform::ss(s.name());
        const std::string lines5[] = {
            "Drive Type           = " + typeText,
            "Total disk space     = " + files::FormatSize(static_cast<double>(total64)),
            "Used disk space      = " + files::FormatSize(static_cast<double>(used64)),
            "Volumelabel          = " + name,
            "Serial Number        = " + (s.device().isEmpty() ? std::string("0000-0000") : platform::ss(s.device())),
        };
        for (int i = 0; i < 5; ++i)
            infoTree_.add(key, key + std::to_string(i + 2), lines5[i], "3");
    }
    showTreeNodes();
    ui_.tree->raise();
    ui_.tree->show();
}

void SheetViews::gridReleased(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return;
    const auto sel = ui_.tableGrid->selectedRanges();
    // Only a selection that starts at row 1 and reaches further down asks for a sort; a click on a
    // single cell does not.
    if (sel.isEmpty() || sel.first().topRow() != 1 || sel.first().bottomRow() <= 1)
        return;
    const int col = ui_.tableGrid->currentColumn();
    // The first sort is ascending, since the state starts at 0, and then the direction alternates.
    // The state is shared by all columns: after column 2 was sorted ascending, column 3 comes out
    // descending.
    const int v = (gridSortState_ == 3 || gridSortState_ == 4) ? gridSortState_ : 3;
    gridSortState_ = v == 3 ? 4 : 3;
    platform::GridModel::Sort how = v == 3 ? platform::GridModel::Sort::NumericAscending
                                           : platform::GridModel::Sort::NumericDescending;
    // Column 1 is compared as text, the others by number.
    if (col == 1)
        how = v == 3 ? platform::GridModel::Sort::TextAscending : platform::GridModel::Sort::TextDescending;
    // The session's model is sorted, not the visible one, which syncTable() overwrites.
    session_.tableGrid.sort(col, how);
    syncTable();
}

} // namespace viewer
