#include "apps/viewer/main/MainWindow.h"

#include "apps/viewer/main/archive_lister.h"
#include "apps/viewer/main/copy_commands.h"
#include "apps/viewer/main/file_pane.h"
#include "apps/viewer/main/filter_strip.h"
#include "apps/viewer/main/folder_pane.h"
#include "apps/viewer/main/window_arrangement.h"
#include "apps/viewer/main/window_helpers.h"
#include "apps/viewer/mainlib/engine/size_table.h"
#include "apps/viewer/view/InfoForm.h"
#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/art.h"
#include "controls/combolist/ComboList.h"
#include "controls/common/AboutForm.h"
#include "controls/common/AskFileName.h"
#include "controls/common/ScrambleKeys.h"
#include "controls/lists/QavTabs.h"
#include "files/ViewerState.h"
#include "files/basket/basket.h"
#include "files/basket/copy.h"
#include "files/chart/grid_listing.h"
#include "files/qt/dialog_talk.h"
#include "files/paths.h"
#include "files/qt/copy_overwrite.h"
#include "files/qt/tree_colours.h"
#include "files/talk.h"
#include "files/tree/file_info.h"
#include "files/tree/file_listing.h"
#include "files/tree/tab_colours.h"
#include "files/view_window.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/node_tree_view.h"
#include "platform/qt_text.h"
#include "platform/units.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <tuple>

namespace viewer {

using namespace parts;
using platform::kTwipsPerPixel;
using platform::px;
using platform::qs;

namespace {

std::function<void(QMenu*)>& menuRunner()
{
    static std::function<void(QMenu*)> run = [](QMenu* m) { m->exec(QCursor::pos()); };
    return run;
}

std::function<void(QDialog*)>& modalRunner()
{
    static std::function<void(QDialog*)> run = [](QDialog* d) { d->exec(); };
    return run;
}

// Top-level windows go by their frame's position, as the main window does.
void placeWindowPixels(QWidget* w, int x, int y, int width, int height)
{
    w->resize(width, height);
    w->move(x, y);
}

// The state as the profile keeps it: the folder the user chose, never the
// private folder made inside it.
files::ViewerState profileState(const files::ViewerState& state, const TempFolders& temps)
{
    files::ViewerState s = state;
    s.Options.TempFolder = temps.chosen();
    return s;
}

} // namespace

void MainWindow::setMenuRunner(std::function<void(QMenu*)> run)
{
    menuRunner() = run ? std::move(run) : [](QMenu* m) { m->exec(QCursor::pos()); };
}

void MainWindow::setModalRunner(std::function<void(QDialog*)> run)
{
    modalRunner() = run ? std::move(run) : [](QDialog* d) { d->exec(); };
}

MainWindow::MainWindow(files::Session& session, Setup setup)
    : session_(session), programFolder_(withSlash(setup.programFolder)), sources_(std::move(setup.folders))
{
    setObjectName("f");
    setWindowTitle("Viewer");
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    files::setDialogTalkOwner(this);
    // The view window is this window's own, so the desktop keeps it with
    // this one (a file opened from here never shows behind it).
    v_ = std::make_unique<ViewWindow>(session_, *this, std::move(setup.sound), this);
    v_->setMarkerKey(std::string(ScrambleKeys::kDefaultMarkerKey));
    buildWidgets();
    buildMenus();
    // Most sessions never meet a file to overwrite: the window is built the
    // first time a copy leaves one, and kept for the next.
    openOverwrite_ = [this] {
        if (!overwrite_) {
            overwrite_ = new files::CopyOverwrite(session_.overwrites, this, [this] { showOptions(); });
            overwrite_->setObjectName("CopyOverwrite");
        }
        overwrite_->refresh();
        runModal(overwrite_);
    };
    session_.overwrites.openWindow = openOverwrite_;
    startUp();
}

MainWindow::~MainWindow()
{
    if (!closed_)
        closingSequence();
}

QAction* MainWindow::action(const QString& name) const
{
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- parts, menus

void MainWindow::buildWidgets()
{
    menuBar = new QMenuBar(this);
    folderPane_ = std::make_unique<FolderPane>(*this);
    filePane_ = std::make_unique<FilePane>(*this);
    archives_ = std::make_unique<ArchiveLister>(*this);
    filterStrip_ = std::make_unique<FilterStrip>(*this);
    copies_ = std::make_unique<CopyCommands>(*this);

    statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    panel1_ = new QLabel(statusBar);
    panel2_ = new QLabel(statusBar);
    statusBar->addWidget(panel1_, 3);
    statusBar->addWidget(panel2_, 1);
    arrangement_ = std::make_unique<WindowArrangement>(*this);

    // Where controls overlap, later ones lie on top.
    for (QWidget* w : std::initializer_list<QWidget*>{
             folderPane_->history, folderPane_->tree, filePane_->list, filterStrip_->tabs, filePane_->treeTypeButton,
             filterStrip_->filterButton, filePane_->sortButton, filterStrip_->countLabel, statusBar,
             arrangement_->sideBar, arrangement_->stackBar, arrangement_->line1, arrangement_->line3})
        w->raise();
}

QAction* MainWindow::addCommand(QMenu* menu, const char* name, const char* caption, std::function<void()> act)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    actions_[name] = a;
    connect(a, &QAction::triggered, this, std::move(act));
    return a;
}

std::function<void()> MainWindow::storeCommand(Command kind)
{
    return [this, kind] { PendingCommand = kind; };
}

void MainWindow::buildMenus()
{
    buildFileMenu();
    buildWindowMenu();
    buildNodeMenu();
    buildFileTreeMenu();
    buildFolderMenu();
    buildTabMenus();
    buildSortMenus();
    buildFilterMenu();
}

// The menu bar's File menu: options, help, about and exit.
void MainWindow::buildFileMenu()
{
    QMenu* filex = menuBar->addMenu("File");
    addCommand(filex, "Colorsx", "Options", [this] { showOptions(); });
    filex->addSeparator();
    addCommand(filex, "Helpx", "Help", [this] { help(); })->setShortcut(QKeySequence("Ctrl+H"));
    addCommand(filex, "Aboutx", "About", [this] {
        AboutForm about("Viewer", "A file viewer: folders, files, archives and a file basket.",
                        art::imgDirTree2()[0].image, AboutForm::Closing::Standard, this);
        runModal(&about);
    });
    filex->addSeparator();
    addCommand(filex, "Exitx", "Exit", [this] { exitCommand(); })->setShortcut(QKeySequence("Ctrl+X"));
}

// The menu bar's Window menu: the tilings.
void MainWindow::buildWindowMenu()
{
    auto& arrange = *arrangement_;
    windowMenu = menuBar->addMenu("Window");
    addCommand(windowMenu, "Tile1x0", "Default", [&arrange] { arrange.tile(0); });
    addCommand(windowMenu, "Tile1x1", "Tile horizontally", [&arrange] { arrange.tile(1); });
    addCommand(windowMenu, "Tile1x2", "Minimise", [&arrange] { arrange.tile(2); });
    addCommand(windowMenu, "Tile1x3", "Maximise", [&arrange] { arrange.tile(3); });
    windowMenu->addSeparator();
    addCommand(windowMenu, "cancelz", "Cancel", [] {});
}

// A file node's menu (File1view): view, run, copy or zip the one file, properties, the basket.
void MainWindow::buildNodeMenu()
{
    auto& copies = *copies_;
    nodeMenu = new QMenu("File1view", this);
    addCommand(nodeMenu, "Fileviewx", "View file", storeCommand(Command::View));
    addCommand(nodeMenu, "viconsx", "View icons", storeCommand(Command::ViewIcons));
    addCommand(nodeMenu, "RunFile1x", "Execute", storeCommand(Command::Run));
    QMenu* extract = nodeMenu->addMenu("Copy one file to:");
    addCommand(extract, "Ex2Defx", "Default",
               [this, &copies] { PendingCommand = {Command::CopyTo, copies.oneCopyFolder}; });
    addCommand(extract, "Ex2Newx", "Selected Directory", [this] {
        files::SetBrowseDefaults();
        const std::string chosen = files::talk().chooseFolder("Select folder");
        PendingCommand = chosen.empty() ? MenuCommand{} : MenuCommand{Command::CopyTo, chosen};
    });
    QMenu* zip = nodeMenu->addMenu("Zip one file to:");
    connect(zip, &QMenu::aboutToShow, this, [this, &copies] {
        if (copies.oneZipFile == "Default")
            copies.oneZipFile = currentFolder() + "temp.zip";
        action("zip2defaultx")->setText(qs(copies.oneZipFile));
    });
    addCommand(zip, "zip2defaultx", "Default", storeCommand(Command::Zip));
    addCommand(zip, "zip2dirx", "Selected File", [this, &copies] {
        QString start = qs(currentFolder());
        const QString path = AskFileName(v_.get(), 1, "Select destination file ",
                                         QString("Zip Files (*.zip)") + QChar(0) + "*.zip" + QChar(0), {}, start);
        if (!path.isEmpty()) {
            copies.oneZipFile = path.toStdString();
            PendingCommand = Command::Zip;
        }
    });
    addCommand(nodeMenu, "File1Propx", "Properties", storeCommand(Command::Properties));
    addCommand(nodeMenu, "RemBasketFilex", "Remove FileBasket entry", [&copies] { copies.removeBasketEntry(); });
    addCommand(nodeMenu, "add2zipx", "Add to FileBasket", [this] {
        PendingCommand = Command::AddToBasket;
        session_.state.BasketDropRow = -1;
    });
    addCommand(nodeMenu, "File1canx", "Cancel", storeCommand(Command::None));
}

// The file tree's menu (Files): the size table, the list, the basket, thumbnails and fonts.
void MainWindow::buildFileTreeMenu()
{
    auto& copies = *copies_;
    auto& pane = *filePane_;
    fileTreeMenu = new QMenu("Files", this);
    addCommand(fileTreeMenu, "Sizex", "Show Size Table", [this] { triggerFileSizes(); });
    addCommand(fileTreeMenu, "FileListCopyx", "Copy List", [this, &pane] {
        files::CopyTreeToClipboard(session_.state, pane.list);
        clipboardMine_ = session_.state.ScratchText;
    });
    addCommand(fileTreeMenu, "AddNode2Basketx", "Add to FileBasket", [&copies] { copies.addNodeToBasket(); });
    addCommand(fileTreeMenu, "AddSelected2basketx", "Add Selected Files to FileBasket",
               [&copies] { copies.AddSelectedToBasket(); })
        ->setEnabled(false);
    addCommand(fileTreeMenu, "PicNailsTreex", "Picture Thumbnails", [&pane] { pane.treeThumbnails(); });
    addCommand(fileTreeMenu, "viewttfTreex", "View TTFonts", [&pane] { pane.treeFonts(); });
    addCommand(fileTreeMenu, "Cancelx", "Cancel", [] {});
}

// A folder node's menu (tvwview).
void MainWindow::buildFolderMenu()
{
    auto& copies = *copies_;
    auto& folders = *folderPane_;
    folderMenu = new QMenu("tvwview", this);
    addCommand(folderMenu, "tvwsizex", "Size", storeCommand(Command::FolderSize));
    addCommand(folderMenu, "tvwpropx", "Properties", storeCommand(Command::Properties));
    addCommand(folderMenu, "PicNailsDirx", "Picture thumbnails", [&folders] { folders.folderThumbnails(); });
    addCommand(folderMenu, "viewttfDirx", "View TTFonts", [&folders] { folders.folderFonts(); });
    folderMenu->addSeparator();
    addCommand(folderMenu, "adddir2basketx", "Add to FileBasket", [&copies] { copies.addFolderToBasket(); });
    folderMenu->addSeparator();
    addCommand(folderMenu, "tvwviewcanx", "Cancel", storeCommand(Command::None));
}

// A filter tab's menu (Filterview) and the All tab's (Allview).
void MainWindow::buildTabMenus()
{
    auto& pane = *filePane_;
    auto& arrange = *arrangement_;
    auto& strip = *filterStrip_;
    tabMenu = new QMenu("Filterview", this);
    addCommand(tabMenu, "Modifyx", "Modify", storeCommand(Command::ModifyTab));
    addCommand(tabMenu, "SetDefx", "Set default types", storeCommand(Command::DefaultTab));
    tabMenu->addSeparator();
    addCommand(tabMenu, "tabcolx", "Swap Tab color", [this, &strip, &pane] {
        auto& o = session_.state.Options;
        o.ColouredTabs = o.ColouredTabs == 1 ? 0 : 1;
        files::RefreshFilterTabs(session_.state, *strip.tabs, strip.countLabel, platform::sys::ButtonFace);
        pane.show();
    });
    addCommand(tabMenu, "taborientx", "Change Tab orientation", [&arrange] { arrange.changeTabOrientation(); });
    tabMenu->addSeparator();
    addCommand(tabMenu, "Filtercan", "Cancel", storeCommand(Command::None));

    allTabMenu = new QMenu("Allview", this);
    addCommand(allTabMenu, "Expandallx", "Expand all", [&pane] { pane.expandAll(); });
    addCommand(allTabMenu, "Collapaseallx", "Collapse all", [&pane] { pane.collapseAll(); });
    addCommand(allTabMenu, "ExpandAllZipx", "Show all zipped files", storeCommand(Command::ExpandZipped));
    addCommand(allTabMenu, "CollapseAllZipx", "Collapse all zipped files", storeCommand(Command::CollapseZipped));
    addCommand(allTabMenu, "CancelAll", "Cancel", [] {});
}

// The sort button's menu and the tree type button's.
void MainWindow::buildSortMenus()
{
    auto& pane = *filePane_;
    sortMenu = new QMenu("Sort", this);
    addCommand(sortMenu, "Sortnm", "Sort by name", [&pane] { pane.sortBy(SortKind::Name); });
    addCommand(sortMenu, "Sortex", "Sort by extension", [&pane] { pane.sortBy(SortKind::Extension); });
    addCommand(sortMenu, "Sortsz", "Sort by size", [&pane] { pane.sortBy(SortKind::Size); });
    addCommand(sortMenu, "Sortextx", "Sort Descending", [&pane] { pane.TriggerTreeFromBackup(); });
    sortMenu->addSeparator();
    addCommand(sortMenu, "Sortcanx", "Cancel", [] {});

    treeTypeMenu = new QMenu("Tree type", this);
    addCommand(treeTypeMenu, "TreeTypeNamex", "Name tree", [&pane] { pane.setTreeType(0); })->setEnabled(false);
    addCommand(treeTypeMenu, "TreeTypeExtx", "Extension tree", [&pane] { pane.setTreeType(1); });
    // The date and age trees by either file time.
    for (const auto& [type, menuName, caption, entry] :
         {std::tuple{2, "TreeTypeDatey", "Date tree", "TreeTypeDatex"}, {4, "TreeTypeAgey", "Age tree", "TreeTypeAgex"}}) {
        QMenu* times = treeTypeMenu->addMenu(QString::fromLatin1(caption));
        times->menuAction()->setObjectName(QString::fromLatin1(menuName));
        for (int kind = 0; kind < 2; ++kind) {
            const std::string name = std::string(entry) + std::to_string(kind);
            const int treeType = type; // a copy: clang 14 cannot capture a structured binding
            addCommand(times, name.c_str(), kind == 0 ? "by Creation Date" : "by Lastupdated Date",
                       [&pane, treeType, kind] { pane.setTreeType(treeType, kind); });
        }
    }
    addCommand(treeTypeMenu, "TreeTypeSizex", "Size tree", [&pane] { pane.setTreeType(3); });
}

// The filter button's menu (Filter).
void MainWindow::buildFilterMenu()
{
    auto& strip = *filterStrip_;
    filterMenu = new QMenu("Filter", this);
    addCommand(filterMenu, "filterbycontentsxb", "Filter by contents", [&strip] { strip.filterByContents(); });
    addCommand(filterMenu, "filterbypropxb", "Filter by properties (disabled)", [] {})->setEnabled(false);
    addCommand(filterMenu, "ShowSelectedx", "Show selected files only", [&strip] { strip.ShowSelectedOnly(); });
    addCommand(filterMenu, "RemoveFiltersxb", "Remove content filters", [&strip] { strip.removeFilters(); });
    filterMenu->addSeparator();
    addCommand(filterMenu, "Calcel4", "Cancel", [] {});
}

void MainWindow::runMenu(QMenu* menu) { menuRunner()(menu); }
void MainWindow::runModal(QDialog* dialog) { modalRunner()(dialog); }

void MainWindow::tell(const std::string& text, const std::string& title)
{
    lastMessages.push_back(text);
    files::tell(text, title.empty() ? kTitle : title);
}

bool MainWindow::askYes(const std::string& text, const std::string& title)
{
    lastMessages.push_back(text);
    files::Question q{text, title.empty() ? kTitle : title, files::Buttons::YesNo, files::Icon::Question, 2};
    return files::talk().ask(q) == files::Answer::Yes;
}

// ---------------------------------------------------------------- start and end

void MainWindow::startUp()
{
    auto& s = session_.state;
    s.Options.ExtensionNames = 1;
    s.Options.ShowSystemHidden = 1;
    s.PlainListing = -1;
    session_.listing.OtherFilterMode = -1;
    s.ChartBarStart = -1;
    s.ScreenTwipsX = s.ScreenTwipsY = kTwipsPerPixel;
    s.Options.ColouredTabs = 0;
    s.Options.OptionsChanged = 0;
    LayoutReady = 0;
    s.Options.UnknownAsText = 0;
    folderPane_->buildTree();
    LoadSettingsAndLayout();
    arrangement_->orientStrip(s.Options.VerticalTabs);
    arrangement_->showBars(s.Options.HorizontalTiling != 1);
    LayoutReady = 1;
    files::ClearViewWindow(s, *v_);
    files::StartLongWork();
    folderPane_->AddDriveEntries();
    arrangement_->relayout();
}

void MainWindow::LoadSettingsAndLayout()
{
    auto& s = session_.state;
    auto& saved = arrangement_->savedLayout;
    const platform::OwnFile file(programFolder_, "Viewer.pro");
    const platform::OwnFileRead read = file.read();
    ProfileLoad load{-1, read.reason};
    if (read.whole())
        load = LoadProfileBytes(read.bytes, s, profile_);
    if (load.failed == -1 && read.missing()) {
        tell(kProfileReadError, kTitle);
    } else if (load.failed == -1) {
        // A damaged profile is kept aside before the defaults may replace it;
        // one that cannot be moved stays, and nothing is written over it.
        if (read.whole())
            file.damaged();
        profileLeftAlone_ = !platform::setDamagedFileAside(file.path(), qs(load.reason), qs(kTitle), this);
    }
    if (s.Options.HistoryLength < 1)
        s.Options.HistoryLength = 10;
    if (load.failed == -1) {
        applyProfileDefaults(s, profile_);
        s.Options.HorizontalTiling = 0;
        s.Layout.MainWidth = 5000;
        s.Layout.MainHeight = 6000;
        s.Layout.DirTreeWidth = 2000;
        s.Layout.DirTreeHeight = 4000;
        s.Layout.FileTreeWidth = 2700;
        s.Layout.FileTreeHeight = 4000;
        s.Layout.ViewWidth = 3000;
        s.Layout.ViewHeight = 6000;
        s.Layout.MainLeft = 1200;
        s.Layout.MainTop = 1200;
        s.Layout.ViewLeft = s.Layout.MainLeft + s.Layout.MainWidth;
        s.Layout.ViewTop = s.Layout.MainTop;
        s.LastFilterTab = 7;
        files::setDefaultFilterTabs(s);
        resize(px(s.Layout.MainWidth), px(s.Layout.MainHeight));
        move(px(s.Layout.MainLeft), px(s.Layout.MainTop));
        placeWindowPixels(v_.get(), px(s.Layout.ViewLeft), px(s.Layout.ViewTop), px(s.Layout.ViewWidth),
                          px(s.Layout.ViewHeight));
        // The stored rectangles stay 0, so closing asks whether to save.
        saved = files::ViewerLayout{};
        saved.DirTreeWidth = s.Layout.DirTreeWidth;
        saved.DirTreeHeight = s.Layout.DirTreeHeight;
        saved.FileTreeWidth = s.Layout.FileTreeWidth;
        saved.FileTreeHeight = s.Layout.FileTreeHeight;
    } else {
        saved = s.Layout;
        resize(std::max(200, px(s.Layout.MainWidth)), std::max(200, px(s.Layout.MainHeight)));
        move(px(s.Layout.MainLeft), px(s.Layout.MainTop));
        placeWindowPixels(v_.get(), px(s.Layout.ViewLeft), px(s.Layout.ViewTop), std::max(200, px(s.Layout.ViewWidth)),
                          std::max(200, px(s.Layout.ViewHeight)));
    }
    for (const auto& e : profile_.FolderHistory)
        if (e.ItemData == 0)
            folderPane_->history->Additem(qs(e.Path), 0, 3);
    for (auto it = profile_.FileHistory.rbegin(); it != profile_.FileHistory.rend(); ++it)
        v_->Filehistory->Additem(qs(*it), -1, 1);
    action("Tile1x1")->setText(TileItemCaption(s.Options.HorizontalTiling));
    filterStrip_->resetToAll();
    auto colours = colourTargets();
    files::ApplyColors(s, colours, 0);
    files::LayoutViewWindow(s, *v_);
    v_->show();
    v_->raise();
    files::RefreshFilterTabs(s, *filterStrip_->tabs, filterStrip_->countLabel, platform::sys::ButtonFace);
    filterStrip_->CurrentPattern = "*.*";
    filterStrip_->SelectedFilterTab = 8;
    s.FilterTab[6].Extensions = "*";
    session_.listing.Other = files::OtherFilterCriteria{};
    // The profile's folder is only a wish: the program works in a private
    // folder it made (inside it, when it already exists) and deletes only that.
    if (!temps_.choose(s.Options.TempFolder))
        temps_.choose({});
    s.Options.TempFolder = temps_.path();
    files::ApplyViewFont(s, *v_);
    files::InitBasketGrid(session_.basket, *v_);
    v_->refreshBasket();
    copies_->oneCopyFolder = programFolder_;
    copies_->oneZipFile = "Default";
    filePane_->treeTypeButton->setToolTip("Tree display by file name");
}

ProfileData MainWindow::profileData() const
{
    auto twips = [](int pixels) { return double(pixels * kTwipsPerPixel); };
    ProfileData d = profile_;
    d.Main = {twips(width()), twips(height()), twips(x()), twips(y())};
    d.View = {twips(v_->width()), twips(v_->height()), twips(v_->x()), twips(v_->y())};
    d.DirTree = {twips(folderPane_->tree->width()), twips(folderPane_->tree->height()), 0, 0};
    d.FileTree = {twips(filePane_->list->width()), twips(filePane_->list->height()), 0, 0};
    d.FolderHistory.clear();
    for (const auto& e : folderPane_->folderHistory())
        d.FolderHistory.push_back({e.text, e.data});
    d.FileHistory.clear();
    for (int i = 0; i < v_->Filehistory->ListCount(); ++i)
        d.FileHistory.push_back(v_->Filehistory->List(i).toStdString());
    return d;
}

void MainWindow::saveProfile()
{
    if (profileLeftAlone_)
        return; // the user was told it stays as it is
    const platform::OwnFile file(programFolder_, "Viewer.pro");
    const platform::WriteResult written =
        SaveProfile(file.path().string(), profileState(session_.state, temps_), profileData());
    platform::tellNotWritten(file.path(), written, qs(kTitle), this);
}

void MainWindow::exitCommand()
{
    auto& s = session_.state;
    saveProfile();
    s.Options.OptionsChanged = -1;
    // Every other window goes; then this one, whatever they do.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w != v_.get() && w->isVisible())
            w->hide();
    close();
    if (!closed_)
        closingSequence();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    closingSequence();
    event->accept();
}

void MainWindow::closingSequence()
{
    if (closed_)
        return;
    closed_ = true;
    auto& s = session_.state;
    if (s.Options.OptionsChanged != -1) {
        files::ViewerLayout now = arrangement_->savedLayout;
        now.MainWidth = width() * kTwipsPerPixel;
        now.MainHeight = height() * kTwipsPerPixel;
        now.MainLeft = x() * kTwipsPerPixel;
        now.MainTop = y() * kTwipsPerPixel;
        now.ViewWidth = v_->width() * kTwipsPerPixel;
        now.ViewHeight = v_->height() * kTwipsPerPixel;
        now.ViewLeft = v_->x() * kTwipsPerPixel;
        now.ViewTop = v_->y() * kTwipsPerPixel;
        files::CheckLayoutChanged(s, now);
        if (s.Options.OptionsChanged == 1 && !profileLeftAlone_ && askYes("save options ?", kTitle))
            saveProfile();
        s.Options.OptionsChanged = 0;
    }
    files::RequestStopLongWork();
    v_->stopSound();
    v_->stopVideo();
    if (QClipboard* c = QGuiApplication::clipboard(); c && (c->ownsClipboard() || (!clipboardMine_.empty() && c->text().toStdString() == clipboardMine_)))
        c->clear();
    temps_.removeAll();
    v_->hide();
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    surfaceClicked();
}

void MainWindow::surfaceClicked()
{
    v_->stopSound();
    v_->stopVideo();
    // Only what this program put on the clipboard is cleared.
    QClipboard* c = QGuiApplication::clipboard();
    if (!c)
        return;
    const std::string text = c->text().toStdString();
    if ((!clipboardMine_.empty() && text == clipboardMine_) ||
        (!session_.state.ScratchText.empty() && text == session_.state.ScratchText)) {
        c->clear();
        clipboardMine_.clear();
    }
}

void MainWindow::help()
{
    if (files::SafeFileLen(programFolder_ + "Viewerhelp.htm") == 0) {
        tell("help file not found", kTitle);
        return;
    }
    v_->request = {programFolder_, "Viewerhelp.htm", ".HTM", 2};
    v_->triggerView();
    files::SetViewStatus1(*v_, "Lookwise Help");
}

void MainWindow::showOptions()
{
    session_.state.Options.OptionsChanged = 1;
    OptionsForm form(session_.state.Options, *this, this);
    form.setObjectName("OptionsForm");
    form.activate();
    runModal(&form);
}

void MainWindow::focusFileTree()
{
    // Go back in the view window returns the keyboard to the list the file came from.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    filePane_->list->setFocus(Qt::OtherFocusReason);
}

void MainWindow::DisplayFileProperties(const std::string& path)
{
    auto* info = v_->infoForm();
    if (!info || path.empty())
        return;
    info->setWindowTitle(qs(path));
    info->activate("F");
    files::GetFileProperties(session_.state, path, 0);
    info->fillFromProperties();
    runModal(info);
}

void MainWindow::triggerFileSizes()
{
    const SizeTable table = showSizeTable(filePane_->nodes, ClickedFileNode, session_.state.FileTreeType,
                                          currentFolder(), diskFileFacts());
    if (!table.shown)
        return;
    auto& g = session_.tableGrid;
    const int cols = static_cast<int>(table.columns.size());
    g = platform::GridModel(1, std::max(1, cols), 1, 0);
    for (int c = 0; c < cols; ++c) {
        const auto& col = table.columns[static_cast<std::size_t>(c)];
        g.setText(0, c, qs(col.title));
        if (col.widthTwips > 0)
            g.setColWidth(c, col.widthTwips);
        g.setAlignment(c, col.align == CellAlign::LeftCentre ? platform::GridModel::AlignLeftCenter
                                                             : platform::GridModel::AlignRightTop);
    }
    for (const auto& row : table.rows) {
        const int r = g.rows();
        g.setRows(r + 1);
        for (int c = 0; c < cols && c < static_cast<int>(row.size()); ++c)
            g.setText(r, c, qs(row[static_cast<std::size_t>(c)]));
    }
    g.tag = qs(table.gridTag);
    session_.tableGridContent = files::TableGridContent::Other;
    v_->FileBasket->hide();
    v_->syncTable();
    v_->vgrid->show();
    v_->vgrid->raise();
    v_->enableSizeBarCommand(true);
    files::SetViewStatus1(*v_, table.statusText);
}

// ---------------------------------------------------------------- options host

files::ColourTargets MainWindow::colourTargets()
{
    QWidget* grid = v_->vgrid;
    return files::ColourTargets{this, folderPane_->tree, {folderPane_->history}, filePane_->list, v_->dbs,
                                {v_->Rtb, grid}, {grid}, filterStrip_->tabs, filterStrip_->countLabel};
}

void MainWindow::setDirTreeFont(const TreeFont& f)
{
    profile_.DirTreeFont = f;
    folderPane_->tree->setFont(platform::screenFont(qs(f.Name), f.Size));
}

void MainWindow::setFileTreeFont(const TreeFont& f)
{
    profile_.FileTreeFont = f;
    filePane_->list->setFont(platform::screenFont(qs(f.Name), f.Size));
}

void MainWindow::applyColour(int)
{
    auto t = colourTargets();
    files::ApplyColors(session_.state, t, 0);
}

void MainWindow::applyDefaultColours()
{
    auto t = colourTargets();
    files::ApplyColors(session_.state, t, -1);
}

void MainWindow::applyViewFont() { files::ApplyViewFont(session_.state, *v_); }

void MainWindow::unmarkFileNodes() { filePane_->unmarkAll(); }

void MainWindow::clearHistories()
{
    folderPane_->history->Clear();
    v_->Filehistory->Clear();
}

int MainWindow::fileTreeType() const { return session_.state.FileTreeType; }

void MainWindow::treeFromBackup() { filePane_->TriggerTreeFromBackup(); }

// ---------------------------------------------------------------- ports

int MainWindow::fileTreeGrouping() const { return session_.state.FileTreeType; }

platform::NodeTree& MainWindow::fileTree() { return filePane_->nodes; }

std::string MainWindow::fileTypeTag() const { return filterStrip_->fileTypeTag(); }

void MainWindow::setFileTypeCaption(const std::string& text) { filterStrip_->setCaption(text); }

std::string MainWindow::fileTypeCaption() const { return filterStrip_->caption(); }

void MainWindow::setPathLabels(const std::string& text)
{
    lblPath = text;
    lblpathx = text;
}

std::string MainWindow::currentFolder() const
{
    const auto& tree = filePane_->nodes;
    return files::CurrentFolderPath(!ClickedFolderKey.empty(), lblpathx, tree.count() ? tree.node(1).text : std::string());
}

void MainWindow::showFilterButton(const std::string& toolTip, bool anyFilter)
{
    filterStrip_->showFilterButton(toolTip, anyFilter);
}

void MainWindow::freezeFileTree(bool on) { filePane_->freeze(on); }

void MainWindow::showNotSorted() { filePane_->sortButton->setToolTip("Not sorted"); }

std::string MainWindow::fileStatus(int panel) const
{
    return (panel == 1 ? panel1_ : panel2_)->text().toStdString();
}

void MainWindow::SetFileStatus1(const std::string& text)
{
    if (panel1_->text().toStdString() != text)
        panel1_->setText(qs(text));
}

void MainWindow::SetFileStatus2(const std::string& text)
{
    if (panel2_->text().toStdString() != text)
        panel2_->setText(qs(text));
}

// ---------------------------------------------------------------- events

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangement_->relayout();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Events that arrive while the parts are made, or after closing, pass.
    if (closed_ || !arrangement_)
        return QWidget::eventFilter(watched, event);
    if (const auto taken = treeMouse(watched, event))
        return *taken;
    if (const auto taken = treeDrop(watched, event))
        return *taken;
    if (const auto taken = treeKey(watched, event))
        return *taken;
    countLabelHover(watched, event);
    if (const auto taken = splitterMouse(watched, event))
        return *taken;
    return QWidget::eventFilter(watched, event);
}

// Presses, moves, releases and double-clicks over either tree go to its
// pane with the node under the pointer. A move drags only once the pointer
// went the drag distance from the press.
std::optional<bool> MainWindow::treeMouse(QObject* watched, QEvent* event)
{
    const bool fileView = watched == filePane_->list->viewport();
    if (!fileView && watched != folderPane_->tree->viewport())
        return std::nullopt;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return std::nullopt;
    auto* e = static_cast<QMouseEvent*>(event);
    const QPoint at = e->position().toPoint();
    const int n = fileView ? platform::nodeIndexOf(filePane_->nodes, filePane_->list->itemAt(at))
                           : platform::nodeIndexOf(folderPane_->nodes, folderPane_->tree->itemAt(at));
    switch (type) {
    case QEvent::MouseButtonPress:
        pressAt_ = at;
        if (fileView)
            filePane_->filePress(e->button(), n);
        else
            folderPane_->folderPress(e->button(), n);
        return e->button() == Qt::RightButton;
    case QEvent::MouseMove: {
        const bool dragging =
            (e->buttons() & Qt::LeftButton) && (at - pressAt_).manhattanLength() >= QApplication::startDragDistance();
        const Qt::MouseButtons buttons = dragging ? e->buttons() : (e->buttons() & ~Qt::LeftButton);
        if (fileView)
            filePane_->fileMove(buttons, n);
        else
            folderPane_->folderMove(buttons, n);
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (fileView)
            filePane_->fileReleaseAt(e->button(), n);
        else if (e->button() == Qt::LeftButton && n)
            folderPane_->folderNodeClick(n);
        return false;
    default: // a double-click
        if (!fileView)
            return false;
        filePane_->fileDoubleClickAt(n);
        return true;
    }
}

// Drags of this program's controls are taken by either tree; a drop goes
// to the copy commands with the dragged control's name.
std::optional<bool> MainWindow::treeDrop(QObject* watched, QEvent* event)
{
    const bool fileView = watched == filePane_->list->viewport();
    if (!fileView && watched != folderPane_->tree->viewport())
        return std::nullopt;
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false; // the trees' own handling of every other event stays
    auto* e = static_cast<QDropEvent*>(event);
    if (!e->mimeData()->hasFormat(kDragSourceFormat))
        return false;
    e->acceptProposedAction();
    if (type != QEvent::Drop)
        return true;
    const std::string source = e->mimeData()->data(kDragSourceFormat).toStdString();
    const QPoint at = e->position().toPoint();
    if (fileView)
        copies_->dropOnFileTree(source, platform::nodeIndexOf(filePane_->nodes, filePane_->list->itemAt(at)));
    else
        copies_->dropOnFolderTree(source, platform::nodeIndexOf(folderPane_->nodes, folderPane_->tree->itemAt(at)));
    return true;
}

// Keys on the trees: Enter acts on the current node; the file tree lets
// only the moving keys through, and any key on the folder tree keeps the
// click that follows from listing.
std::optional<bool> MainWindow::treeKey(QObject* watched, QEvent* event)
{
    const bool fileTree = watched == filePane_->list;
    if (!fileTree && watched != folderPane_->tree)
        return std::nullopt;
    if (event->type() == QEvent::KeyRelease && !fileTree) {
        folderPane_->folderKeyReleased(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return std::nullopt;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!fileTree) {
        PendingCommand = Command::SkipClick;
        if (!enter)
            return false;
        folderPane_->folderEnter();
        return true;
    }
    filePane_->fileKeyDown();
    if (enter) {
        filePane_->fileEnter();
        return true;
    }
    PendingCommand.clear();
    constexpr int kMoving[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,
                               Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
    return std::find(std::begin(kMoving), std::end(kMoving), key) == std::end(kMoving);
}

// The count label's tip names the extensions of the chosen tab.
void MainWindow::countLabelHover(QObject* watched, QEvent* event)
{
    QLabel* label = filterStrip_->countLabel;
    if (watched != label || event->type() != QEvent::MouseMove)
        return;
    const std::string& pattern = filterStrip_->CurrentPattern;
    const QString tip = qs("File extensions: " + (pattern == "*.*" ? std::string("ALL") : pattern));
    if (label->toolTip() != tip)
        label->setToolTip(tip);
}

std::optional<bool> MainWindow::splitterMouse(QObject* watched, QEvent* event)
{
    if (watched != arrangement_->sideBar && watched != arrangement_->stackBar)
        return std::nullopt;
    const auto t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return std::nullopt;
    arrangement_->splitterMouse(watched, event);
    return true;
}

} // namespace viewer
