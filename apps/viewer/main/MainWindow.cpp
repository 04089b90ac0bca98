#include "apps/viewer/main/MainWindow.h"

#include "apps/viewer/mainlib/OtherFilterForm.h"
#include "apps/viewer/mainlib/engine/size_table.h"
#include "apps/viewer/view/InfoForm.h"
#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/art.h"
#include "apps/viewer/view/engine/basket_file.h"
#include "controls/combolist/ComboList.h"
#include "controls/combolist/ImageList.h"
#include "controls/common/AboutForm.h"
#include "controls/common/AskFileName.h"
#include "controls/common/ScrambleKeys.h"
#include "controls/lists/QavTabs.h"
#include "files/ViewerState.h"
#include "files/archive/cArchive.h"
#include "files/archive/cZip.h"
#include "files/archive/entry_helpers.h"
#include "files/archive/unzip.h"
#include "files/basket/basket.h"
#include "files/basket/copy.h"
#include "files/chart/grid_listing.h"
#include "files/paths.h"
#include "files/qt/copy_overwrite.h"
#include "files/qt/tree_colours.h"
#include "files/talk.h"
#include "files/tree/file_info.h"
#include "files/tree/file_listing.h"
#include "files/tree/file_nodes.h"
#include "files/tree/tab_colours.h"
#include "files/view_kinds.h"
#include "files/view_window.h"
#include "files/qt/dialog_talk.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/node_tree_view.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDrag>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace viewer {

namespace {

constexpr int kTwips = 15;
const char* const kTitle = "Lookwise";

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
void placeWindow(QWidget* w, int x, int y, int width, int height)
{
    w->resize(width, height);
    w->move(x, y);
}

std::string withSlash(std::string s)
{
    if (!s.empty() && s.back() != '/')
        s += '/';
    return s;
}

std::string upper(std::string s)
{
    for (auto& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string blankNumber(long long n) { return platform::numberText(static_cast<double>(n)); }

// The picture of a node: an image key ("open", "Ticked", "k14") or a number.
QIcon nodeIcon(const std::vector<art::Picture>& pictures, const std::string& image)
{
    if (image.empty())
        return {};
    const QString key = QString::fromStdString(image);
    for (const auto& p : pictures)
        if (!p.key.isEmpty() && p.key == key)
            return QIcon(QPixmap::fromImage(p.image));
    bool ok = false;
    int n = key.startsWith('k') ? key.mid(1).toInt(&ok) : key.toInt(&ok);
    if (ok && n >= 1 && n <= static_cast<int>(pictures.size()))
        return QIcon(QPixmap::fromImage(pictures[static_cast<std::size_t>(n - 1)].image));
    return {};
}

void showTree(const platform::NodeTree& model, QTreeWidget* widget, const std::vector<art::Picture>& pictures)
{
    // The column fits its widest row, measured once when the tree is full:
    // measured at every added item or icon, a redraw took time growing
    // with the square of the rows.
    QHeaderView* header = widget->header();
    const auto mode = header->sectionResizeMode(0);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    std::map<std::string, QIcon> icons; // one icon per picture, shared by its rows
    platform::showNodeTree(model, widget, [&](QTreeWidgetItem& item, int node) {
        const std::string& key = model.node(node).image;
        auto icon = icons.find(key);
        if (icon == icons.end())
            icon = icons.emplace(key, nodeIcon(pictures, key)).first;
        item.setIcon(0, icon->second);
    });
    header->setSectionResizeMode(0, mode);
}

// An executable file, a script or a desktop launcher: files that run.
bool runsAsProgram(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111))
        return true;
    const std::string ext = files::GetExtension(files::FileNameOf(path));
    if (ext == ".DESKTOP" || ext == ".SH" || ext == ".EXE" || ext == ".BAT")
        return true;
    std::ifstream in(path, std::ios::binary);
    char head[2] = {};
    in.read(head, 2);
    return in.gcount() == 2 && head[0] == '#' && head[1] == '!';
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

MainWindow::MainWindow(Setup setup)
    : programFolder_(withSlash(setup.programFolder)), sources_(std::move(setup.folders))
{
    setObjectName("f");
    setWindowTitle("Viewer");
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    v_ = std::make_unique<ViewWindow>(*this, std::move(setup.sound));
    v_->setMarkerKey(std::string(ScrambleKeys::kDefaultMarkerKey));
    buildWidgets();
    buildMenus();
    auto* overwrite = new files::CopyOverwrite(this, [this] { showOptions(); });
    overwrite->setObjectName("CopyOverwrite");
    openOverwrite_ = [this, overwrite] {
        overwrite->refresh();
        runModal(overwrite);
    };
    files::setOverwriteWindowOpener(openOverwrite_);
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

// ---------------------------------------------------------------- widgets

void MainWindow::buildWidgets()
{
    menuBar = new QMenuBar(this);
    folderImages_ = std::make_unique<controls::ImageList>();
    for (const auto& p : art::imgDirTree())
        folderImages_->add(QPixmap::fromImage(p.image));

    controls::ComboList::Behaviour history;
    history.menu = controls::ComboList::Behaviour::Menu::Always;
    history.topIndex = controls::ComboList::Behaviour::TopIndex::Absent;
    FolderHistory = new controls::ComboList(this, history);
    FolderHistory->setObjectName("FolderHistory");
    try {
        FolderHistory->setMode(1);
        FolderHistory->setBorderStyle(0);
        FolderHistory->setPictureList(folderImages_.get());
        FolderHistory->setDropDownHeight(2000);
        FolderHistory->setGridLines(true);
        FolderHistory->setDrawStyle(1);
    } catch (const controls::ComboListError&) {
    }
    // The box drops its list over the folder tree below it.
    connect(FolderHistory, &controls::ComboList::MouseMove, this, [this](int, int, float, float) { FolderHistory->raise(); });
    connect(FolderHistory, &controls::ComboList::MouseUp, this,
            [this](int, int, float, float) { historyChosen(FolderHistory->ListIndex()); });

    auto makeTree = [this](const char* name) {
        auto* t = new QTreeWidget(this);
        t->setObjectName(name);
        t->setHeaderHidden(true);
        t->setColumnCount(1);
        // The one column is as wide as its widest row, so a narrow tree
        // scrolls sideways instead of clipping its deeper names away.
        t->header()->setStretchLastSection(false);
        t->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        t->setAcceptDrops(true);
        t->viewport()->setAcceptDrops(true);
        t->viewport()->installEventFilter(this);
        t->installEventFilter(this);
        t->setMouseTracking(true);
        t->setExpandsOnDoubleClick(false);
        t->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25));
        return t;
    };
    tvwDirTree = makeTree("tvwDirTree");
    File1t = makeTree("File1t");
    connect(tvwDirTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (showingTree_)
            return;
        const int n = platform::nodeIndexOf(folderTree_, item);
        if (!n)
            return;
        folderTree_.node(n).expanded = true;
        // The tree opens a node in the middle of its own key or mouse
        // handling, still holding indexes of its items; reading the folder
        // in rebuilds every item, so it waits until that handling is over.
        QMetaObject::invokeMethod(this, [this, key = folderTree_.node(n).key] {
            const int current = platform::nodeIndexOf(folderTree_, tvwDirTree->currentItem());
            folderExpand(folderTree_.find(key));
            // The cursor stays where the user left it, for typing and arrows.
            for (QTreeWidgetItemIterator it(tvwDirTree); current && *it; ++it)
                if (platform::nodeIndexOf(folderTree_, *it) == current) {
                    tvwDirTree->setCurrentItem(*it);
                    break;
                }
        }, Qt::QueuedConnection);
    });
    connect(tvwDirTree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (const int n = showingTree_ ? 0 : platform::nodeIndexOf(folderTree_, item))
            folderTree_.node(n).expanded = false;
    });
    connect(File1t, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (const int n = showingTree_ ? 0 : platform::nodeIndexOf(fileTree_, item))
            fileTree_.node(n).expanded = true;
    });
    connect(File1t, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (const int n = showingTree_ ? 0 : platform::nodeIndexOf(fileTree_, item))
            fileTree_.node(n).expanded = false;
    });

    FilterButton = new controls::QavTabs(this);
    FilterButton->setObjectName("FilterButton");
    FilterButton->setTabs(8);
    FilterButton->setMouseTracking(true);
    connect(FilterButton, &controls::QavTabs::MouseMove, this, [this](int button, int, float x, float y) {
        const auto& s = files::viewerState();
        const float at = s.Options.VerticalTabs == 1 ? y / std::max(1, FilterButton->TabsHeight())
                                                    : x / std::max(1, FilterButton->TabsWidth());
        tabHover(button == 1 ? Qt::LeftButton : button == 2 ? Qt::RightButton : Qt::NoButton,
                 static_cast<int>(std::floor(at)));
    });
    connect(FilterButton, &controls::QavTabs::MouseUp, this, [this](int button, int, float, float) {
        tabRelease(button == 2 ? Qt::RightButton : Qt::LeftButton);
    });

    auto makeButton = [this](const char* name, const char* tip, const QImage& face) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setIcon(QIcon(QPixmap::fromImage(face)));
        b->setFixedSize(320 / kTwips, 290 / kTwips);
        return b;
    };
    const auto pictures = art::imgDirTree2();
    SwapExtTree = makeButton("SwapExtTree", "Tree display by file name", pictures[2].image);
    SetFilter = makeButton("SetFilter", "No filters set", pictures[22].image);
    SortList = makeButton("SortList", "Not sorted", pictures[23].image);
    connect(SwapExtTree, &QToolButton::clicked, this, [this] { runMenu(treeTypex_); });
    connect(SortList, &QToolButton::clicked, this, [this] {
        SortList->setDown(false);
        if (fileTree_.tag == "X" || fileTree_.count() < 2)
            return;
        const bool grouped = files::viewerState().FileTreeType != 0;
        for (const char* name : {"Sortnm", "Sortex", "Sortsz"})
            action(name)->setVisible(!grouped);
        action("Sortextx")->setVisible(grouped);
        if (grouped)
            action("Sortextx")->setText(QString::fromStdString(sortDirs_.flipGrouped()));
        runMenu(Sortbyx_);
    });
    connect(SetFilter, &QToolButton::clicked, this, [this] {
        if (fileTree_.tag == "X" || fileTree_.count() <= 1)
            return;
        action("ShowSelectedx")->setEnabled(files::viewerState().Options.MultiSelect == 1);
        runMenu(Filterxb);
    });

    FileTypeText = new QLabel(" [ALL] files", this);
    FileTypeText->setObjectName("FileTypeText");
    FileTypeText->setFrameShape(QFrame::Box);
    FileTypeText->setAutoFillBackground(true);
    FileTypeText->setStyleSheet("QLabel { color: white; background: black; }");
    FileTypeText->setMouseTracking(true);
    FileTypeText->installEventFilter(this);

    FileNow = new QStatusBar(this);
    FileNow->setSizeGripEnabled(false);
    panel1_ = new QLabel(FileNow);
    panel2_ = new QLabel(FileNow);
    FileNow->addWidget(panel1_, 3);
    FileNow->addWidget(panel2_, 1);

    sizebar = new QFrame(this);
    sizebar->setObjectName("sizebar");
    sizebar->setCursor(Qt::SplitHCursor);
    sizebar->installEventFilter(this);
    sizebar->setMouseTracking(true);
    horzbar = new QFrame(this);
    horzbar->setObjectName("horzbar");
    horzbar->setCursor(Qt::SplitVCursor);
    horzbar->installEventFilter(this);
    horzbar->setMouseTracking(true);
    horzbar->hide();
    // The etched lines along the top and under a horizontal tab strip.
    for (QFrame** line : {&Line1, &Line3}) {
        *line = new QFrame(this);
        (*line)->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    }
    Line1->setObjectName("Line1");
    Line3->setObjectName("Line3");
}

void MainWindow::buildMenus()
{
    auto add = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> act) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        actions_[name] = a;
        connect(a, &QAction::triggered, this, std::move(act));
        return a;
    };
    auto store = [this](const char* code) { return [this, code] { PendingCommand = code; }; };

    QMenu* filex = menuBar->addMenu("File");
    add(filex, "Colorsx", "Options", [this] { showOptions(); });
    filex->addSeparator();
    add(filex, "Helpx", "Help", [this] { help(); })->setShortcut(QKeySequence("Ctrl+H"));
    add(filex, "Aboutx", "About", [this] {
        AboutForm about("Viewer", "A file viewer: folders, files, archives and a file basket.",
                        art::imgDirTree2()[0].image, AboutForm::Closing::Standard, this);
        runModal(&about);
    });
    filex->addSeparator();
    add(filex, "Exitx", "Exit", [this] { exitCommand(); })->setShortcut(QKeySequence("Ctrl+X"));

    Tilex = menuBar->addMenu("Window");
    add(Tilex, "Tile1x0", "Default", [this] { tile(0); });
    add(Tilex, "Tile1x1", "Tile horizontally", [this] { tile(1); });
    add(Tilex, "Tile1x2", "Minimise", [this] { tile(2); });
    add(Tilex, "Tile1x3", "Maximise", [this] { tile(3); });
    Tilex->addSeparator();
    add(Tilex, "cancelz", "Cancel", [] {});

    File1viewx = new QMenu("File1view", this);
    add(File1viewx, "Fileviewx", "View file", store("V"));
    add(File1viewx, "viconsx", "View icons", store("VI"));
    add(File1viewx, "RunFile1x", "Execute", store("R"));
    QMenu* extract = File1viewx->addMenu("Copy one file to:");
    add(extract, "Ex2Defx", "Default", [this] { PendingCommand = "C" + ex2Def_; });
    add(extract, "Ex2Newx", "Selected Directory", [this] {
        files::SetBrowseDefaults();
        const std::string chosen = files::talk().chooseFolder("Select folder");
        PendingCommand = chosen.empty() ? std::string() : "C" + chosen;
    });
    QMenu* zip = File1viewx->addMenu("Zip one file to:");
    connect(zip, &QMenu::aboutToShow, this, [this] {
        if (zip2Default_ == "Default")
            zip2Default_ = currentFolder() + "temp.zip";
        action("zip2defaultx")->setText(QString::fromStdString(zip2Default_));
    });
    add(zip, "zip2defaultx", "Default", store("Z"));
    add(zip, "zip2dirx", "Selected File", [this] {
        QString start = QString::fromStdString(currentFolder());
        const QString path = AskFileName(v_.get(), 1, "Select destination file ",
                                         QString("Zip Files (*.zip)") + QChar(0) + "*.zip" + QChar(0), {}, start);
        if (!path.isEmpty()) {
            zip2Default_ = path.toStdString();
            PendingCommand = "Z";
        }
    });
    add(File1viewx, "File1Propx", "Properties", store("P"));
    add(File1viewx, "RemBasketFilex", "Remove FileBasket entry", [this] { removeBasketEntry(); });
    add(File1viewx, "add2zipx", "Add to FileBasket", [this] {
        PendingCommand = "AB";
        files::viewerState().BasketDropRow = -1;
    });
    add(File1viewx, "File1canx", "Cancel", store(""));

    FileViewtypex = new QMenu("Files", this);
    add(FileViewtypex, "Sizex", "Show Size Table", [this] { triggerFileSizes(); });
    add(FileViewtypex, "FileListCopyx", "Copy List", [this] {
        files::CopyTreeToClipboard(File1t);
        clipboardMine_ = files::viewerState().ScratchText;
    });
    add(FileViewtypex, "AddNode2Basketx", "Add to FileBasket", [this] { addNodeToBasket(); });
    add(FileViewtypex, "AddSelected2basketx", "Add Selected Files to FileBasket", [this] { AddSelectedToBasket(); })
        ->setEnabled(false);
    add(FileViewtypex, "PicNailsTreex", "Picture Thumbnails", [this] { treeThumbnails(); });
    add(FileViewtypex, "viewttfTreex", "View TTFonts", [this] { treeFonts(); });
    add(FileViewtypex, "Cancelx", "Cancel", [] {});

    tvwviewx = new QMenu("tvwview", this);
    add(tvwviewx, "tvwsizex", "Size", store("S"));
    add(tvwviewx, "tvwpropx", "Properties", store("P"));
    add(tvwviewx, "PicNailsDirx", "Picture thumbnails", [this] { folderThumbnails(); });
    add(tvwviewx, "viewttfDirx", "View TTFonts", [this] { folderFonts(); });
    tvwviewx->addSeparator();
    add(tvwviewx, "adddir2basketx", "Add to FileBasket", [this] { addFolderToBasket(); });
    tvwviewx->addSeparator();
    add(tvwviewx, "tvwviewcanx", "Cancel", store(""));

    Filterviewx = new QMenu("Filterview", this);
    add(Filterviewx, "Modifyx", "Modify", store("M"));
    add(Filterviewx, "SetDefx", "Set default types", store("D"));
    Filterviewx->addSeparator();
    add(Filterviewx, "tabcolx", "Swap Tab color", [this] {
        auto& o = files::viewerState().Options;
        o.ColouredTabs = o.ColouredTabs == 1 ? 0 : 1;
        files::RefreshFilterTabs(*FilterButton, FileTypeText, platform::sys::ButtonFace);
        showFileTree();
    });
    add(Filterviewx, "taborientx", "Change Tab orientation", [this] { changeTabOrientation(); });
    Filterviewx->addSeparator();
    add(Filterviewx, "Filtercan", "Cancel", store(""));

    Allviewx = new QMenu("Allview", this);
    add(Allviewx, "Expandallx", "Expand all", [this] { expandAll(); });
    add(Allviewx, "Collapaseallx", "Collapse all", [this] { collapseAll(); });
    add(Allviewx, "ExpandAllZipx", "Show all zipped files", store("ZE"));
    add(Allviewx, "CollapseAllZipx", "Collapse all zipped files", store("ZC"));
    add(Allviewx, "CancelAll", "Cancel", [] {});

    Sortbyx_ = new QMenu("Sort", this);
    add(Sortbyx_, "Sortnm", "Sort by name", [this] { sortBy(SortKind::Name); });
    add(Sortbyx_, "Sortex", "Sort by extension", [this] { sortBy(SortKind::Extension); });
    add(Sortbyx_, "Sortsz", "Sort by size", [this] { sortBy(SortKind::Size); });
    add(Sortbyx_, "Sortextx", "Sort Descending", [this] { TriggerTreeFromBackup(); });
    Sortbyx_->addSeparator();
    add(Sortbyx_, "Sortcanx", "Cancel", [] {});

    treeTypex_ = new QMenu("Tree type", this);
    add(treeTypex_, "TreeTypeNamex", "Name tree", [this] { setTreeType(0); })->setEnabled(false);
    add(treeTypex_, "TreeTypeExtx", "Extension tree", [this] { setTreeType(1); });
    add(treeTypex_, "TreeTypeDatex", "Date tree", [this] { setTreeType(2); });
    add(treeTypex_, "TreeTypeSizex", "Size tree", [this] { setTreeType(3); });
    add(treeTypex_, "TreeTypeAgex", "Age tree", [this] { setTreeType(4); });

    Filterxb = new QMenu("Filter", this);
    add(Filterxb, "filterbycontentsxb", "Filter by contents", [this] {
        if (fileTree_.count() < 2)
            return;
        if (!contents_) {
            contents_ = new ContentsFilterForm(*this, this);
            contents_->setObjectName("FindForm");
            connect(contents_, &QObject::destroyed, this, [this] { contents_ = nullptr; });
        }
        contents_->openFromMenu();
    });
    add(Filterxb, "filterbypropxb", "Filter by properties (disabled)", [] {})->setEnabled(false);
    add(Filterxb, "ShowSelectedx", "Show selected files only", [this] { ShowSelectedOnly(); });
    add(Filterxb, "RemoveFiltersxb", "Remove content filters", [this] {
        const auto& l = files::fileListing();
        if (l.FilterStateText == "No filters set" || l.FilterStateText.empty()) {
            tell("No filters set", kTitle);
            return;
        }
        if (files::ListFolderFiles(*this, currentFolder(), CurrentPattern) > 0)
            RebuildFileTree();
        File1t->setFocus();
    });
    Filterxb->addSeparator();
    add(Filterxb, "Calcel4", "Cancel", [] {});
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
    auto& s = files::viewerState();
    s.Options.ExtensionNames = 1;
    s.Options.ShowSystemHidden = 1;
    s.PlainListing = -1;
    files::fileListing().OtherFilterMode = -1;
    s.ChartBarStart = -1;
    s.ScreenTwipsX = s.ScreenTwipsY = kTwips;
    s.Options.ColouredTabs = 0;
    s.Options.OptionsChanged = 0;
    LayoutReady = 0;
    s.Options.UnknownAsText = 0;
    ExpandedFolderKeys.assign(1, std::string());
    files::BuildFolderTree(folderTree_, sources_);
    // Volumes and folders open only when the user opens them, so their
    // subfolders are read then (a node shown open would hold just its
    // placeholder).
    for (int i = 1; i <= folderTree_.count(); ++i) {
        auto& n = folderTree_.node(i);
        n.expanded = n.key == "desk" || n.key == "root";
    }
    folderTree_.ensureVisible(std::max(1, folderTree_.find("root")));
    showFolderTree();
    LoadSettingsAndLayout();
    orientStrip(s.Options.VerticalTabs);
    geo_.sizebarShown = s.Options.HorizontalTiling != 1;
    geo_.horzbarShown = s.Options.HorizontalTiling == 1;
    LayoutReady = 1;
    files::ClearViewWindow(*v_);
    files::StartLongWork();
    AddDriveEntries();
    LayoutMainWindow();
}

void MainWindow::LoadSettingsAndLayout()
{
    auto& s = files::viewerState();
    const ProfileLoad load = LoadProfile(profilePath(), s, profile_);
    if (load.failed == -1)
        tell(kProfileReadError, kTitle);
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
        resize(s.Layout.MainWidth / kTwips, s.Layout.MainHeight / kTwips);
        move(s.Layout.MainLeft / kTwips, s.Layout.MainTop / kTwips);
        placeWindow(v_.get(), s.Layout.ViewLeft / kTwips, s.Layout.ViewTop / kTwips, s.Layout.ViewWidth / kTwips,
                        s.Layout.ViewHeight / kTwips);
        // The stored rectangles stay 0, so closing asks whether to save.
        savedLayout_ = files::ViewerLayout{};
        savedLayout_.DirTreeWidth = s.Layout.DirTreeWidth;
        savedLayout_.DirTreeHeight = s.Layout.DirTreeHeight;
        savedLayout_.FileTreeWidth = s.Layout.FileTreeWidth;
        savedLayout_.FileTreeHeight = s.Layout.FileTreeHeight;
    } else {
        savedLayout_ = s.Layout;
        resize(std::max(200, s.Layout.MainWidth / kTwips), std::max(200, s.Layout.MainHeight / kTwips));
        move(s.Layout.MainLeft / kTwips, s.Layout.MainTop / kTwips);
        placeWindow(v_.get(), s.Layout.ViewLeft / kTwips, s.Layout.ViewTop / kTwips,
                        std::max(200, s.Layout.ViewWidth / kTwips), std::max(200, s.Layout.ViewHeight / kTwips));
    }
    for (const auto& e : profile_.FolderHistory)
        if (e.ItemData == 0)
            FolderHistory->Additem(QString::fromStdString(e.Path), 0, 3);
    for (auto it = profile_.FileHistory.rbegin(); it != profile_.FileHistory.rend(); ++it)
        v_->Filehistory->Additem(QString::fromStdString(*it), -1, 1);
    action("Tile1x1")->setText(TileItemCaption(s.Options.HorizontalTiling));
    FilterButton->setSelectedTab(8);
    setFileTypeTag("ALL");
    FileTypeText->setText(" [ALL] files");
    auto colours = colourTargets();
    files::ApplyColors(colours, 0);
    files::LayoutViewWindow(*v_);
    v_->show();
    v_->raise();
    files::RefreshFilterTabs(*FilterButton, FileTypeText, platform::sys::ButtonFace);
    CurrentPattern = "*.*";
    SelectedFilterTab = 8;
    s.FilterTab[6].Extensions = "*";
    files::fileListing().Other = files::OtherFilterCriteria{};
    // The profile's folder is only a wish: the program works in a private
    // folder it made (inside it, when it already exists) and deletes only that.
    if (!temps_.choose(s.Options.TempFolder))
        temps_.choose({});
    s.Options.TempFolder = temps_.path();
    files::ApplyViewFont(*v_);
    files::InitBasketGrid(*v_);
    v_->refreshBasket();
    ex2Def_ = programFolder_;
    zip2Default_ = "Default";
    SwapExtTree->setToolTip("Tree display by file name");
}

void MainWindow::AddDriveEntries()
{
    for (const auto& e : DriveEntries(sources_.volumes)) {
        try {
            FolderHistory->Additem(QString::fromStdString(e.text), 0, std::max(1, e.picture));
            FolderHistory->SetItemData(FolderHistory->ListCount() - 1, e.data);
        } catch (const controls::ComboListError&) {
        }
    }
}

std::vector<HistoryEntry> MainWindow::folderHistory() const
{
    std::vector<HistoryEntry> out;
    for (int i = 0; i < FolderHistory->ListCount(); ++i) {
        const auto data = FolderHistory->GetItemData(i);
        out.push_back({FolderHistory->List(i).toStdString(), data ? static_cast<int>(*data) : 0, 0});
    }
    return out;
}

namespace {
// The state as the profile keeps it: the folder the user chose, never the
// private folder made inside it.
files::ViewerState profileState(const TempFolders& temps)
{
    files::ViewerState s = files::viewerState();
    s.Options.TempFolder = temps.chosen();
    return s;
}
} // namespace

ProfileData MainWindow::profileData() const
{
    ProfileData d = profile_;
    d.Main = {double(width() * kTwips), double(height() * kTwips), double(x() * kTwips), double(y() * kTwips)};
    d.View = {double(v_->width() * kTwips), double(v_->height() * kTwips), double(v_->x() * kTwips),
              double(v_->y() * kTwips)};
    d.DirTree = {double(tvwDirTree->width() * kTwips), double(tvwDirTree->height() * kTwips), 0, 0};
    d.FileTree = {double(File1t->width() * kTwips), double(File1t->height() * kTwips), 0, 0};
    d.FolderHistory.clear();
    for (const auto& e : folderHistory())
        d.FolderHistory.push_back({e.text, e.data});
    d.FileHistory.clear();
    for (int i = 0; i < v_->Filehistory->ListCount(); ++i)
        d.FileHistory.push_back(v_->Filehistory->List(i).toStdString());
    return d;
}

void MainWindow::exitCommand()
{
    auto& s = files::viewerState();
    SaveProfile(profilePath(), profileState(temps_), profileData());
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
    auto& s = files::viewerState();
    if (s.Options.OptionsChanged != -1) {
        files::ViewerLayout now = savedLayout_;
        now.MainWidth = width() * kTwips;
        now.MainHeight = height() * kTwips;
        now.MainLeft = x() * kTwips;
        now.MainTop = y() * kTwips;
        now.ViewWidth = v_->width() * kTwips;
        now.ViewHeight = v_->height() * kTwips;
        now.ViewLeft = v_->x() * kTwips;
        now.ViewTop = v_->y() * kTwips;
        files::CheckLayoutChanged(s, now);
        if (s.Options.OptionsChanged == 1 && askYes("save options ?", kTitle))
            SaveProfile(profilePath(), profileState(temps_), profileData());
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
        (!files::viewerState().ScratchText.empty() && text == files::viewerState().ScratchText)) {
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
    v_->request = {programFolder_, "Viewerhelp.htm", ".HTM", " 2"};
    v_->triggerView();
    files::SetViewStatus1(*v_, "Lookwise Help");
}

void MainWindow::showOptions()
{
    files::viewerState().Options.OptionsChanged = 1;
    OptionsForm form(*this, this);
    form.setObjectName("OptionsForm");
    form.activate();
    runModal(&form);
}

void MainWindow::triggerFileSizes()
{
    const SizeTable table = showSizeTable(fileTree_, ClickedFileNode, files::viewerState().FileTreeType,
                                          currentFolder(), diskFileFacts());
    if (!table.shown)
        return;
    auto& g = files::tableGrid();
    const int cols = static_cast<int>(table.columns.size());
    g = platform::GridModel(1, std::max(1, cols), 1, 0);
    for (int c = 0; c < cols; ++c) {
        const auto& col = table.columns[static_cast<std::size_t>(c)];
        g.setText(0, c, QString::fromStdString(col.title));
        if (col.widthTwips > 0)
            g.setColWidth(c, col.widthTwips);
        g.setAlignment(c, col.align == CellAlign::LeftCentre ? platform::GridModel::AlignLeftCenter
                                                             : platform::GridModel::AlignRightTop);
    }
    for (const auto& row : table.rows) {
        const int r = g.rows();
        g.setRows(r + 1);
        for (int c = 0; c < cols && c < static_cast<int>(row.size()); ++c)
            g.setText(r, c, QString::fromStdString(row[static_cast<std::size_t>(c)]));
    }
    g.tag = QString::fromStdString(table.gridTag);
    v_->FileBasket->hide();
    v_->syncTable();
    v_->vgrid->show();
    v_->vgrid->raise();
    v_->enableSizeBarCommand(true);
    files::SetViewStatus1(*v_, table.statusText);
}

files::ColourTargets MainWindow::colourTargets()
{
    QWidget* grid = v_->vgrid;
    return files::ColourTargets{this, tvwDirTree, {FolderHistory}, File1t, v_->dbs, {v_->Rtb, grid}, {grid},
                                FilterButton, FileTypeText};
}

void MainWindow::setDirTreeFont(const TreeFont& f)
{
    profile_.DirTreeFont = f;
    tvwDirTree->setFont(platform::screenFont(QString::fromStdString(f.Name), f.Size));
}

void MainWindow::setFileTreeFont(const TreeFont& f)
{
    profile_.FileTreeFont = f;
    File1t->setFont(platform::screenFont(QString::fromStdString(f.Name), f.Size));
}

void MainWindow::applyColour(int)
{
    auto t = colourTargets();
    files::ApplyColors(t, 0);
}

void MainWindow::applyDefaultColours()
{
    auto t = colourTargets();
    files::ApplyColors(t, -1);
}

void MainWindow::applyViewFont() { files::ApplyViewFont(*v_); }

void MainWindow::unmarkFileNodes()
{
    for (int i = 2; i <= fileTree_.count(); ++i)
        if (fileTree_.node(i).tag == "X")
            files::SetFileNodeIcon(fileTree_, i);
    showFileTree();
}

void MainWindow::clearHistories()
{
    FolderHistory->Clear();
    v_->Filehistory->Clear();
}

void MainWindow::putTree(const GroupedTree& t)
{
    fileTree_.clear();
    fileTree_.style = 7;
    fileTree_.add({}, "R", t.rootText, std::to_string(t.rootImage));
    for (const auto& f : t.files)
        fileTree_.add("R", f.key, f.text, std::to_string(f.image));
    for (const auto& g : t.groups) {
        if (!fileTree_.add("R", g.key, g.text, std::to_string(g.image)))
            continue;
        for (const auto& f : g.files)
            fileTree_.add(g.key, f.key, f.text, std::to_string(f.image));
    }
    fileTree_.node(1).expanded = true;
    fileTree_.ensureVisible(1);
    fileTree_.tag.clear();
    SortList->setToolTip(QString::fromStdString(t.sortToolTip.empty() ? std::string("Not sorted") : t.sortToolTip));
    showFileTree();
}

void MainWindow::sortBy(SortKind kind)
{
    if (fileTree_.count() < 3)
        return;
    PendingCommand = sortCode(kind);
    const char direction = sortDirs_.next(kind);
    const GroupedTree t = sortFileTree(fileTree_, kind, direction, currentFolder(), diskFileFacts());
    if (!t.rootText.empty()) {
        putTree(t);
        files::fileListing().File1Backup = collectBackup(fileTree_);
    }
    PendingCommand.clear();
    File1t->setFocus();
}

void MainWindow::setTreeType(int type)
{
    auto& s = files::viewerState();
    if (type < 0 || type > 4)
        return;
    s.FileTreeType = type;
    action("TreeTypeNamex")->setEnabled(type != 0);
    action("TreeTypeExtx")->setEnabled(type != 1);
    SwapExtTree->setToolTip(type == 0 ? "Tree display by file name" : "Tree display by group");
    if (fileTree_.count() == 0 || fileTree_.tag == "X")
        return;
    TriggerTreeFromBackup();
}

// ---------------------------------------------------------------- ports

int MainWindow::fileTreeGrouping() const { return files::viewerState().FileTreeType; }

void MainWindow::setFileTypeCaption(const std::string& text)
{
    FileTypeText->setText(QString::fromStdString(text));
}

std::string MainWindow::fileTypeCaption() const { return FileTypeText->text().toStdString(); }

void MainWindow::setPathLabels(const std::string& text)
{
    lblPath = text;
    lblpathx = text;
}

std::string MainWindow::currentFolder() const
{
    return files::CurrentFolderPath(!ClickedFolderKey.empty(), lblpathx,
                                    fileTree_.count() ? fileTree_.node(1).text : std::string());
}

void MainWindow::showFilterButton(const std::string& toolTip, bool anyFilter)
{
    SetFilter->setToolTip(QString::fromStdString(toolTip));
    SetFilter->setDown(anyFilter);
}

void MainWindow::freezeFileTree(bool on)
{
    File1t->setUpdatesEnabled(!on);
    if (!on)
        showFileTree();
}

void MainWindow::showNotSorted() { SortList->setToolTip("Not sorted"); }

std::string MainWindow::fileStatus(int panel) const
{
    return (panel == 1 ? panel1_ : panel2_)->text().toStdString();
}

void MainWindow::SetFileStatus1(const std::string& text)
{
    if (panel1_->text().toStdString() != text)
        panel1_->setText(QString::fromStdString(text));
}

void MainWindow::SetFileStatus2(const std::string& text)
{
    if (panel2_->text().toStdString() != text)
        panel2_->setText(QString::fromStdString(text));
}

void MainWindow::showFileTree()
{
    if (fileTreeHeld_)
        return; // the walk that holds it draws once at its end
    showingTree_ = true;
    showTree(fileTree_, File1t, art::imgDirTree2());
    showingTree_ = false;
}

void MainWindow::showFolderTree()
{
    showingTree_ = true;
    showTree(folderTree_, tvwDirTree, art::imgDirTree());
    showingTree_ = false;
}

int MainWindow::nodeAt(QTreeWidget* tree, const platform::NodeTree& model, QPoint at) const
{
    return platform::nodeIndexOf(model, tree->itemAt(at));
}

OtherFilterForm* MainWindow::otherForm()
{
    if (!other_)
        other_ = new OtherFilterForm(this);
    return other_;
}

files::NodeLocation MainWindow::locate(int node) const
{
    files::NodeLocation loc = files::NodeFilePath(fileTree_, node, currentFolder());
    // An entry of an archive that was itself extracted lives in that
    // extraction's file, never in the temporary folder joined to its name.
    const int parent = fileTree_.parentIndex(node);
    if (parent > 1 && isArchiveName(fileTree_.node(parent).text) && IsBasketEntryKey(fileTree_.node(node).key) == 0) {
        const std::string& archiveKey = fileTree_.node(parent).key;
        const auto it = extracted_.find(archiveKey);
        if (it != extracted_.end())
            loc.folder = it->second;
        else if (fs::is_regular_file(archiveKey))
            loc.folder = archiveKey;  // the archive file itself, as listed
    }
    return loc;
}

bool MainWindow::isArchiveName(const std::string& name) const
{
    return files::ViewTypeOfExtension(files::GetExtension(name)) == 3;
}

// ---------------------------------------------------------------- folder tree

void MainWindow::folderExpand(int node)
{
    if (node < 1 || node > folderTree_.count())
        return;
    const std::string key = folderTree_.node(node).key;
    if (key == "root" || key == "desk")
        return;
    if (std::find(ExpandedFolderKeys.begin(), ExpandedFolderKeys.end(), key) != ExpandedFolderKeys.end())
        return;
    if (folderTree_.childCount(node) == 0)
        return;
    files::talk().busyPointer(true);
    files::AddSubfolderNodes(folderTree_, key);
    folderTree_.sortChildren(node);
    ExpandedFolderKeys.push_back(key);
    folderTree_.node(node).expanded = true;
    files::talk().busyPointer(false);
    showFolderTree();
}

void MainWindow::folderNodeClick(int node)
{
    if (PendingCommand == "X") {
        PendingCommand.clear();
        return;
    }
    if (node < 1 || node > folderTree_.count())
        return;
    const auto& n = folderTree_.node(node);
    if (n.key == "root" || n.key == "desk" || n.key == "SpecialFolders")
        return;
    const std::string folder = withSlash(n.key);
    setPathLabels(folder);
    ClickedFolderKey = n.key;
    listFolder(folder);
}

void MainWindow::listFolder(const std::string& folder)
{
    setPathLabels(folder);
    if (ClickedFolderKey.empty())
        ClickedFolderKey = RootText(folder);
    const std::string pattern = files::viewerState().PlainListing == 1 ? "X" : CurrentPattern;
    const int count = files::ListFolderFiles(*this, folder, pattern);
    if (count == 0) {
        showFileTree();
        return;
    }
    // The history control keeps its items; the rules are the engine's.
    std::vector<HistoryEntry> h = folderHistory();
    RecordFolderInHistory(h, folder);
    std::vector<HistoryEntry> pictures;
    FolderHistory->Additem(QString::fromStdString(folder), -1, 3);
    for (int i = 1; i < FolderHistory->ListCount(); ++i) {
        const auto data = FolderHistory->GetItemData(i);
        if (data && *data != 0)
            break;
        if (FolderHistory->List(i).toStdString() == folder) {
            FolderHistory->RemoveItem(i);
            break;
        }
    }
    SetFileStatus1("Loading ...");
    RebuildFileTree();
    SetFileStatus1(withSlash(folder));
    ClickedFolderKey.clear();
}

void MainWindow::folderPress(Qt::MouseButton button, int node)
{
    PendingCommand.clear();
    ClickedFolderKey = node ? folderTree_.node(node).key : std::string();
    if (button == Qt::LeftButton) {
        ClickedFileNode = 0;
        if (node && folderTree_.node(node).tag == "X")
            folderTree_.node(node).selectedImage = "open";
        return;
    }
    if (button != Qt::RightButton)
        return;
    const std::string key = ClickedFolderKey;
    if (key == "SpecialFolders" || key == "desk" || key.rfind("root", 0) == 0)
        return;
    PendingCommand.clear();
    runMenu(tvwviewx);
    if (PendingCommand == "P")
        DisplayFileProperties(key);
    else if (PendingCommand == "S")
        files::ListFolderInGrid(*v_, withSlash(key), folderTree_.has(key) ? folderTree_.node(folderTree_.find(key)).tag : std::string());
    PendingCommand.clear();
    ClickedFolderKey.clear();
}

void MainWindow::folderMove(Qt::MouseButtons buttons, int node)
{
    PendingCommand = "X";
    FolderUnderMouse = node;
    if (!node)
        return;
    if ((buttons & Qt::LeftButton) && ClickedFileNode == 0 && !ClickedFolderKey.empty())
        startDrag(tvwDirTree, "tvwDirTree", art::dragOneRow());
}

void MainWindow::folderKeyReleased(int key)
{
    PendingCommand = "X";
    if (key == Qt::Key_F1)
        DisplayFileProperties(currentFolder());
}

void MainWindow::folderEnter()
{
    PendingCommand = "X";
    const int n = platform::nodeIndexOf(folderTree_, tvwDirTree->currentItem());
    if (!n)
        return;
    PendingCommand.clear();
    ClickedFolderKey = folderTree_.node(n).key;
    folderNodeClick(n);
}

void MainWindow::historyChosen(int index)
{
    if (index < 0 || index >= FolderHistory->ListCount())
        return;
    const auto data = FolderHistory->GetItemData(index);
    std::string text = FolderHistory->List(index).toStdString();
    if (data && *data > 0) {
        OpenDriveInFolderTree(RootText(text));
        return;
    }
    text = withSlash(text);
    if (files::ListByPattern(text, "*.*", true).empty())
        return;
    setPathLabels(text);
    fileTree_.clear();
    fileTree_.add({}, "R", RootText(text), "2");
    ClickedFolderKey = RootText(text);
    if (files::ListFolderFiles(*this, text, CurrentPattern) > 0) {
        RebuildFileTree();
        SetFileStatus1(text);
    } else {
        showFileTree();
    }
}

void MainWindow::OpenDriveInFolderTree(const std::string& drive)
{
    files::talk().busyPointer(true);
    ExpandedFolderKeys.assign(1, std::string());
    for (int i = 2; i <= folderTree_.count(); ++i) {
        if (folderTree_.node(i).key != drive)
            continue;
        files::AddSubfolderNodes(folderTree_, drive);
        ExpandedFolderKeys.front() = drive;
        lblPath = "\r\n" + withSlash(drive);
        folderTree_.node(i).expanded = true;
        folderTree_.ensureVisible(i);
        break;
    }
    showFolderTree();
    files::talk().busyPointer(false);
}

void MainWindow::DisplayFileProperties(const std::string& path)
{
    auto* info = v_->infoForm();
    if (!info || path.empty())
        return;
    info->setWindowTitle(QString::fromStdString(path));
    info->activate("F");
    files::GetFileProperties(path, 0);
    info->fillFromProperties();
    runModal(info);
}

// ---------------------------------------------------------------- file tree events

void MainWindow::filePress(Qt::MouseButton button, int node)
{
    if (PendingCommand == "B" || fileTree_.tag == "X")
        return;
    PendingCommand = "V";
    ClickedFileNode = node;
    ClickedFolderKey.clear();
    if (button != Qt::RightButton) {
        if (files::viewerState().Options.SingleClickView == 0)
            PendingCommand = "X";
        return;
    }
    if (fileTree_.count() == 0)
        return;
    if (!node) {
        action("AddNode2Basketx")->setText("Add to FileBasket");
        runMenu(FileViewtypex);
        PendingCommand.clear();
        return;
    }
    PendingCommand = "B";
    // The node's menus open from the press itself.
    fileNodeClick(node);
}

void MainWindow::fileNodeClick(int node)
{
    if (fileTree_.tag == "X" || PendingCommand == "X")
        return;
    if (node < 1 || node > fileTree_.count())
        return;
    auto& s = files::viewerState();
    const bool grouped = s.FileTreeType != 0;
    if (node == 1 && PendingCommand == "B") {
        action("AddNode2Basketx")->setText("Add Folder to FileBasket");
        action("AddSelected2basketx")->setEnabled(s.Options.MultiSelect == 1);
        action("FileListCopyx")->setEnabled(true);
        ClickedFolderKey.clear();
        runMenu(FileViewtypex);
        PendingCommand.clear();
        return;
    }
    if (grouped && fileTree_.parentIndex(node) == 1 && PendingCommand == "B") {
        action("AddNode2Basketx")->setText("Add Node to FileBasket");
        action("FileListCopyx")->setEnabled(false);
        action("AddSelected2basketx")->setEnabled(false);
        ClickedFolderKey.clear();
        runMenu(FileViewtypex);
        PendingCommand.clear();
        return;
    }
    if (PendingCommand == "ZE") {
        PendingCommand = "V";
    } else {
        if (node == 1)
            return;
        if (PendingCommand != "V") {
            action("RemBasketFilex")->setEnabled(IsBasketEntryKey(fileTree_.node(node).key) == 1);
            const std::string before = PendingCommand;
            runMenu(File1viewx);
            // A menu closed without a choice leaves nothing pending.
            if (PendingCommand == before)
                PendingCommand.clear();
        }
    }
    if (PendingCommand.empty())
        return;

    files::NodeLocation loc = locate(node);
    const std::string folderExt = files::GetExtension(loc.folder);
    const std::string nameExt = files::GetExtension(loc.name);
    const bool folderIsArchive = files::ViewTypeOfExtension(folderExt) == 3 && !loc.folder.empty() && loc.folder.back() != '/';
    const bool nameIsArchive = files::ViewTypeOfExtension(nameExt) == 3;

    if (PendingCommand == "P") {
        if (nameIsArchive && !folderIsArchive) {
            PendingCommand.clear();
            archiveProperties(loc.folder + loc.name);
        } else if (folderIsArchive) {
            entryProperties(loc.folder, loc.name, loc.extra);
        } else {
            PendingCommand.clear();
            DisplayFileProperties(loc.folder + loc.name);
        }
        return;
    }
    std::string folder = loc.folder, name = loc.name;
    if (folderExt == " " && loc.kind == "BT" && !loc.extra.empty() && loc.extra.front() != '.' &&
        files::ViewTypeOfExtension(files::GetExtension(loc.extra)) == 3) {
        const std::string got = files::UnzipFiles(loc.extra, s.Options.TempFolder, name);
        folder = got.empty() ? s.Options.TempFolder : got.substr(0, got.size() - files::FileNameOf(got).size());
        name = got.empty() ? name : files::FileNameOf(got);
    }
    if (folderIsArchive) {
        // The entry is used where the extraction put it, never by joining its raw name.
        const std::string got = files::UnzipFiles(loc.folder, s.Options.TempFolder, loc.name, loc.occurrence);
        if (got.empty()) {
            tell("cannot extract " + loc.name, kTitle);
            PendingCommand.clear();
            return;
        }
        folder = got.substr(0, got.size() - files::FileNameOf(got).size());
        name = files::FileNameOf(got);
    }
    if (nameIsArchive && fileTree_.childCount(node) == 0 && PendingCommand == "V") {
        if (folderIsArchive)
            extracted_[fileTree_.node(node).key] = folder + name;
        expandArchiveNode(node, loc.kind == "BT" ? loc.name : folder + name);
        PendingCommand.clear();
        return;
    }
    const std::string code = PendingCommand;
    if (code == "AB") {
        files::AddFileToBasket(*v_, *this, folder, name, loc.kind, loc.extra, "Y");
        v_->refreshBasket();
    } else if (!code.empty() && code.front() == 'V') {
        viewNode(node, folder, name, code == "VI");
        PendingCommand.clear();
    } else if (!code.empty() && code.front() == 'C') {
        copyClickedFile(code, folder, name);
    } else if (code == "Z") {
        files::talk().busyPointer(true);
        const bool ok = files::ZipSingleFile(folder + name, zip2Default_);
        files::talk().busyPointer(false);
        tell(ok ? name + "\r\nzipped to:\r\n" + zip2Default_ : "error zipping\r\n" + name, kTitle);
    } else if (code == "R") {
        RunFile({}, folder + name, nameExt);
    }
}

void MainWindow::viewNode(int, const std::string& folder, const std::string& name, bool icons)
{
    const std::string ext = files::GetExtension(name);
    const int kind = files::ViewTypeOfExtension(ext);
    v_->request = {folder, name, icons ? std::string("VI") : ext, kind >= 0 ? " " + std::to_string(kind) : std::to_string(kind)};
    v_->triggerView();
}

void MainWindow::copyClickedFile(const std::string& code, const std::string& folder, const std::string& name)
{
    const std::string dest = withSlash(code.substr(1));
    const std::string destName = files::FileNameOf(name);
    const auto& o = files::viewerState().Options;
    const OneCopy r = CopyOneFile(folder + name, dest, destName, o.NextVersionOnOverwrite == 1,
                                  [this](const std::string& d) {
                                      return askYes(d + "\r\nalready exists, do you wish to overwrite?", "Unzip");
                                  });
    switch (r.outcome) {
    case OneCopy::Outcome::Itself:
        tell("cannot copy to itself", kTitle);
        return;
    case OneCopy::Outcome::Declined:
        return;
    case OneCopy::Outcome::Copied:
        tell(destName + "\r\ncopied to:\r\n" + r.dest, kTitle);
        ex2Def_ = dest;
        action("Ex2Defx")->setText(QString::fromStdString(dest));
        PendingCommand.clear();
        return;
    default:
        tell("error copying\r\n" + destName + "\r\nto:\r\n" + dest, kTitle);
        PendingCommand.clear();
        return;
    }
}

void MainWindow::RunFile(const std::string& display, const std::string& path, const std::string& extension)
{
    const std::string shown = display.empty() ? path : display;
    std::string question;
    const bool program = runsAsProgram(path);
    if (program) {
        question = "do you wish to run:\r\n" + shown;
    } else {
        files::talk().busyPointer(true);
        const std::string prog = files::FindAssociatedProgram(path);
        files::talk().busyPointer(false);
        if (prog.empty()) {
            tell("there is no associated program to run for extension: " + extension, "Run");
            return;
        }
        question = "file:\r\n" + shown + "\r\n\r\nhas following program associated with it\r\n" + prog +
                   "\r\n\r\ndo you wish to run this prgram?";
    }
    if (!askYes(question, "Run"))
        return;
    if (program)
        platform::startProgram(QString::fromStdString(path), {});
    else
        platform::openWithDesktop(QString::fromStdString(path));
}

void MainWindow::fileMove(Qt::MouseButtons buttons, int node)
{
    if (fileTree_.tag == "X")
        return;
    if (ClickedFileNode && (buttons & Qt::LeftButton) && ClickedFileNode <= fileTree_.count()) {
        const bool basket = fileTree_.node(ClickedFileNode).text == "FileBasket";
        startDrag(File1t, "File1t", basket ? art::dragWholeBasket() : art::dragOneRow());
        return;
    }
    NodeUnderMouse = node;
    const auto [p1, p2] = FileStatusTexts(fileTree_, node, files::viewerState().FileTreeType != 0, currentFolder(),
                                          [](const std::string& p) { return static_cast<long long>(files::SafeFileLen(p)); });
    SetFileStatus1(p1);
    SetFileStatus2(p2);
}

void MainWindow::fileRelease(Qt::MouseButton button)
{
    ToggleFileMark(fileTree_, ClickedFileNode, button == Qt::LeftButton, files::viewerState().Options.MultiSelect == 1,
                   marks);
    showFileTree();
}

void MainWindow::fileDoubleClick()
{
    if (!NodeUnderMouse)
        return;
    PendingCommand = "V";
    fileNodeClick(NodeUnderMouse);
}

void MainWindow::fileKeyDown() { PendingCommand = "X"; }

void MainWindow::fileEnter()
{
    const int n = platform::nodeIndexOf(fileTree_, File1t->currentItem());
    PendingCommand = "B";
    if (n)
        fileNodeClick(n);
    PendingCommand.clear();
}

// ---------------------------------------------------------------- archives

void MainWindow::ListArchive(const std::string& path)
{
    const auto dot = path.rfind('.');
    std::string kind = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    for (auto& c : kind)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (kind != "ace" && kind != "cab" && kind != "rar" && kind != "zip")
        return;
    files::cArchive a;
    a.ArchiveName = path;
    a.ArchiveExt = kind;
    auto& s = files::viewerState();
    a.FileFound = [this, &s](const files::ArchiveEntry& e) {
        if (!s.ArchiveQuery.empty() && s.ArchiveQuery.front() == 'X') {
            s.ArchiveQuery = "X...." + blankNumber(e.Total);
            return;
        }
        if (e.FileName.empty())
            return;
        const std::string p = e.path + e.FileName;
        if (s.ArchiveQuery.empty()) {
            List1.push_back(p);
            return;
        }
        if (p != s.ArchiveQuery)
            return;
        auto* info = v_->infoForm();
        const double ratio = e.Size ? std::max(0.0, 1.0 - double(e.CompSize) / double(e.Size)) : 0.0;
        std::string folderPart = e.path;
        std::replace(folderPart.begin(), folderPart.end(), '/', '\\');
        char ratioText[16];
        std::snprintf(ratioText, sizeof ratioText, "%04.1f%%", ratio * 100.0);
        const bool encrypted = e.ArchiveExt == "zip" ? (e.Flags & 1) != 0 : (e.Flags & 4) != 0;
        const std::string method = e.ArchiveExt == "zip"   ? files::ZipMethodName(e.Method, int(e.Flags))
                                   : e.ArchiveExt == "rar" ? files::RarMethodName(e.Method, int(e.Flags))
                                   : e.ArchiveExt == "ace" ? files::AceMethodName(e.Method, int(e.Flags))
                                                           : files::CabMethodName(e.Method);
        const std::vector<std::string> values = {
            blankNumber(e.Total), blankNumber(e.Index), folderPart, e.ArchiveExt,
            files::FormatEntryDate(e.Modified), files::FormatSize(double(e.Size)),
            files::FormatSize(double(e.CompSize)), ratioText, blankNumber(e.Method), method,
            encrypted ? "True" : "False", e.Comments};
        for (std::size_t i = 0; i < values.size(); ++i)
            info->Infolab[i + 2]->setText(QString::fromStdString(values[i]));
    };
    a.GetInfo();
}

void MainWindow::expandArchiveNode(int node, const std::string& path)
{
    auto& s = files::viewerState();
    s.ArchiveQuery.clear();
    List1.clear();
    ListArchive(path);
    AddArchiveEntries(fileTree_, node, List1);
    if (fileTree_.childCount(node) > 0) {
        fileTree_.node(node).expanded = true;
        fileTree_.ensureVisible(fileTree_.childIndexes(node).front());
    }
    showFileTree();
}

void MainWindow::archiveProperties(const std::string& path)
{
    auto& s = files::viewerState();
    s.ArchiveQuery = "X";
    ListArchive(path);
    auto* info = v_->infoForm();
    info->setWindowTitle(QString::fromStdString(path));
    info->activate("F");
    files::GetFileProperties(path, 0);
    info->fillFromProperties();
    // "X" then the lister's points (none for ZIP) and the count with its blank.
    std::string rest = s.ArchiveQuery.size() > 1 ? s.ArchiveQuery.substr(1) : std::string();
    const auto digits = rest.find_first_not_of(". ");
    if (digits != std::string::npos)
        rest = rest.substr(0, rest.find_first_not_of('.')) + " " + rest.substr(digits);
    info->Infolab[8]->setText(info->Infolab[8]->text() + " ;" + QString::fromStdString(rest) + " files");
    runModal(info);
}

void MainWindow::entryProperties(const std::string& folder, const std::string& name, const std::string& extra)
{
    auto& s = files::viewerState();
    auto* info = v_->infoForm();
    info->activate("Z");
    s.ArchiveQuery = name;
    ListArchive(folder);
    info->setWindowTitle(QString::fromStdString(extra));
    std::string source = extra;
    for (auto p = source.find(name); !name.empty() && p != std::string::npos; p = source.find(name))
        source.erase(p, name.size());
    info->Infolab[0]->setText(QString::fromStdString(source));
    info->Infolab[1]->setText(QString::fromStdString(name));
    runModal(info);
}

void MainWindow::expandAll()
{
    const bool flat = files::viewerState().FileTreeType == 0;
    const int count = fileTree_.count();
    for (int i = 2; i <= count; ++i) {
        auto& n = fileTree_.node(i);
        if (n.expanded || n.children.empty())
            continue;
        if (flat && isArchiveName(n.text))
            continue;
        n.expanded = true;
    }
    fileTree_.ensureVisible(1);
    showFileTree();
}

void MainWindow::collapseAll()
{
    for (int i = 2; i <= fileTree_.count(); ++i)
        fileTree_.node(i).expanded = false;
    fileTree_.ensureVisible(1);
    showFileTree();
}

void MainWindow::showAllZipped()
{
    v_->raise();
    files::StartLongWork();
    // Each listed archive would draw the whole tree again, so the walk's
    // cost would grow with the square of the entries: it builds the nodes
    // and the tree is drawn once at the end.
    struct Hold {
        bool& held;
        explicit Hold(bool& h) : held(h) { held = true; }
        ~Hold() { held = false; }
    };
    std::optional<Hold> hold(std::in_place, fileTreeHeld_);
    int expanded = 0;
    bool cancelled = false;
    // An archive node is listed at most once per command, so an archive that
    // lists nothing (or contains itself) cannot keep the passes going.
    std::vector<std::string> done;
    for (;;) {
        const auto todo = UnlistedArchiveNodes(fileTree_, done, [this](const std::string& t) { return isArchiveName(t); });
        if (todo.empty())
            break;
        std::vector<std::string> keys;
        for (int i : todo)
            keys.push_back(fileTree_.node(i).key);
        for (const auto& key : keys) {
            if (files::PollCancel()) {
                cancelled = true;
                break;
            }
            const int i = fileTree_.find(key);
            if (!i)
                continue;
            done.push_back(key);
            PendingCommand = "ZE";
            fileNodeClick(i);
            PendingCommand.clear();
            ++expanded;
        }
        if (cancelled)
            break;
    }
    hold.reset();
    showFileTree();
    files::ShowFileCount(*this, fileTree_.count() - 1);
    tell(expanded == 0 ? std::string("no files expanded") : blankNumber(expanded) + " files expanded", kTitle);
}

// ---------------------------------------------------------------- filter tabs

void MainWindow::tabHover(Qt::MouseButtons buttons, int index)
{
    const auto& s = files::viewerState();
    if (index < 0 || index > s.LastFilterTab)
        return;
    const auto& slot = s.FilterTab[static_cast<std::size_t>(index)];
    const std::string tip = index == 6 ? "Show " + slot.Caption + " files:" + files::fileListing().Other.OtherFilterText
                                       : "Show " + slot.Caption + " files: [" + slot.Extensions + "]";
    FilterButton->setToolTip(QString::fromStdString(tip));
    const QString tag = QString::fromStdString(blankNumber(index));
    if (panel1Tag_ == tag)
        return;
    panel1Tag_ = tag;
    if (s.Options.FilteredOnTabHover == 1) {
        FilterButton->setSelectedTab(index + 1);
        tabRelease(buttons & Qt::RightButton ? Qt::RightButton : Qt::LeftButton);
    }
}

void MainWindow::tabRelease(Qt::MouseButton button)
{
    const int index = panel1Tag_.trimmed().toInt();
    auto& s = files::viewerState();
    if (button == Qt::RightButton) {
        FilterButton->setSelectedTab(SelectedFilterTab);
        if (index == s.LastFilterTab) {
            if (fileTree_.count() < 2)
                return;
            PendingCommand.clear();
            runMenu(Allviewx);
            if (PendingCommand == "ZE")
                showAllZipped();
            else if (PendingCommand == "ZC")
                collapseAll();
            PendingCommand.clear();
            return;
        }
        PendingCommand.clear();
        const std::string caption = FilterButton->Caption(index + 1).toStdString();
        action("Modifyx")->setText(QString::fromStdString("Modify [" + caption + "] types"));
        action("SetDefx")->setText(QString::fromStdString("Set default [" + caption + "] types"));
        runMenu(Filterviewx);
        if (PendingCommand == "M")
            ModifyFilterTab(index);
        else if (PendingCommand == "D")
            resetTabTypes(index);
        PendingCommand.clear();
        return;
    }
    applyTab(index);
}

void MainWindow::applyTab(int index)
{
    auto& s = files::viewerState();
    auto& l = files::fileListing();
    if (index < 0 || index >= files::kFilterTabSlots)
        return;
    s.PlainListing = -1;
    l.OtherFilterMode = -1;
    SelectedFilterTab = index + 1;
    CurrentPattern = index == 7 ? std::string("*.*")
                                : files::ExtListToPattern(s.FilterTab[static_cast<std::size_t>(index)].Extensions, index);
    setFileTypeTag(FilterButton->Caption(index + 1).toStdString());
    if (fileTree_.count() == 0) {
        FileTypeText->setText(QString::fromStdString(" [" + fileTypeTag_ + "] files"));
        return;
    }
    if (fileTree_.node(1).text != "FileBasket") {
        if (lblPath.empty()) {
            FileTypeText->setText(QString::fromStdString(" [" + fileTypeTag_ + "] files"));
            return;
        }
        const std::string folder = currentFolder();
        files::ShowFilterState(*this);
        if (index == 6) {
            s.PlainListing = 1;
            l.OtherFilterMode = 1;
            if (files::ListFolderFiles(*this, folder, "x") > 0)
                RebuildFileTree();
            else
                showFileTree();
            return;
        }
        const bool noFilters = l.FilterStateText == "No filters set";
        if (CurrentPattern != "*.*") {
            if (fileTree_.tag == "X" && noFilters) {
                if (files::ListFolderFiles(*this, folder, CurrentPattern) > 0)
                    RebuildFileTree();
                else
                    showFileTree();
            } else {
                RefilterFileList(CurrentPattern, fileTypeTag_, index);
            }
            return;
        }
        if (!noFilters) {
            RefilterFileList("*", fileTypeTag_, index);
        } else if (files::ListFolderFiles(*this, folder, "*.*") > 0) {
            RebuildFileTree();
        } else {
            showFileTree();
        }
        return;
    }
    if (index == 7) {
        ShowAllBasketFiles();
        return;
    }
    if (index == 6) {
        s.PlainListing = 1;
        l.OtherFilterMode = 1;
    }
    std::string types = "." + CurrentPattern;
    std::replace(types.begin(), types.end(), ';', '.');
    files::ShowBasketInFileTree(*this, upper(types));
    showFileTree();
    FileTypeText->setText(QString::fromStdString(
        (fileTree_.tag == "X" ? std::string(" no") : blankNumber(fileTree_.count() - 1)) + " [" + fileTypeTag_ + "] files"));
}

void MainWindow::RefilterFileList(const std::string& pattern, const std::string& caption, int)
{
    auto& l = files::fileListing();
    files::RestoreFileList();
    if (!pattern.empty() && pattern != "*") {
        const std::string list = ";" + upper(pattern) + ";";
        std::vector<std::string> kept;
        if (!l.File1Backup.empty())
            kept.push_back(l.File1Backup.front());
        for (std::size_t i = 1; i < l.File1Backup.size(); ++i) {
            const std::string& item = l.File1Backup[i];
            const auto dot = item.rfind('.');
            if (dot == std::string::npos)
                continue;
            if (list.find(";*." + upper(item.substr(dot + 1)) + ";") != std::string::npos)
                kept.push_back(item);
        }
        l.File1Backup = kept;
        if (kept.size() <= 1) {
            files::ShowNoFilesTree(*this);
            showFileTree();
            FileTypeText->setText(QString::fromStdString("no [" + caption + "] files"));
            return;
        }
    }
    TriggerTreeFromBackup();
    fileTree_.tag.clear();
}

void MainWindow::ShowAllBasketFiles()
{
    files::ShowBasketInFileTree(*this, "*");
    FilterButton->setSelectedTab(8);
    SelectedFilterTab = 8;
    CurrentPattern = "*.*";
    setFileTypeTag(FilterButton->Caption(8).toStdString());
    showFileTree();
    FileTypeText->setText(QString::fromStdString(
        (fileTree_.tag == "X" ? std::string(" no") : blankNumber(fileTree_.count() - 1)) + " [ALL] files"));
    files::ClearFilters(*this);
}

void MainWindow::resetTabTypes(int index)
{
    auto& s = files::viewerState();
    const std::string list = index == 6 ? std::string("*") : s.FilterTab[static_cast<std::size_t>(index)].Extensions;
    if (!askYes(action("SetDefx")->text().toStdString() + " to:\r\n" + list, "Filetypes"))
        return;
    files::ViewerState defaults;
    files::setDefaultFilterTabs(defaults);
    if (index >= 0 && index <= 5)
        s.FilterTab[static_cast<std::size_t>(index)].Extensions = defaults.FilterTab[static_cast<std::size_t>(index)].Extensions;
    else if (index == 6) {
        s.FilterTab[6].Extensions = "*";
        otherForm()->resetAll();
    }
}

void MainWindow::ModifyFilterTab(int index)
{
    auto& s = files::viewerState();
    if (index == 6) {
        otherForm()->setObjectName("OtherFilterForm");
        runModal(otherForm());
        return;
    }
    auto& slot = s.FilterTab[static_cast<std::size_t>(index)];
    const QString answer = platform::inputBox(
        QString::fromStdString("Enter [" + slot.Caption + "] types separated by ;\r\nEnter file extensions like:\r\ntxt;mdb;html etc"),
        QString::fromStdString(slot.Caption + "files"), QString::fromStdString(slot.Extensions));
    const std::string trimmed = answer.trimmed().toStdString();
    if (trimmed.empty())
        return;
    slot.Extensions = trimmed;
    s.PlainListing = -1;
}

// ---------------------------------------------------------------- copy and basket

void MainWindow::CopyFileOfSet(const std::string& source, const std::string& destFolder, const std::string& destName)
{
    std::string folder = withSlash(destFolder);
    std::string name = destName;
    const std::string dest = folder + name;
    if (files::SameFile(source, dest))
        return; // one file: never listed for overwriting, never copied onto itself
    const auto length = files::SafeFileLen(dest);
    if (length > 0) {
        if (files::viewerState().Options.NextVersionOnOverwrite == 0) {
            files::AddOverwritePair(dest, files::FormatSize(double(length)), files::FileTimeText(dest, 1), source,
                                    files::FormatSize(double(files::SafeFileLen(source))), files::FileTimeText(source, 1));
            return;
        }
        name = files::NextVersionName(folder, name);
        if (name.empty())
            return;
    }
    if (!files::CopyFileSafely(source, folder + name))
        tell("error copying:\r\n" + source + "\r\nTO\r\n" + name, kTitle);
    else
        ++copiedInSet_;
}

void MainWindow::CopyListedFiles(const std::string& folder, const std::string& dest)
{
    const int n = fileTree_.count() - 1;
    if (!askYes("copy" + blankNumber(n) + " files shown in folder:\r\n" + folder + "\r\nto\r\n" + dest, "Copy"))
        return;
    files::StartLongWork();
    files::ResetOverwriteList();
    copiedInSet_ = 0;
    const int last = fileTree_.childCount(1) + 1;
    for (int i = 2; i <= last && i <= fileTree_.count(); ++i) {
        if (files::PollCancel())
            return;
        const std::string name = fileTree_.node(i).text;
        CopyFileOfSet(folder + name, dest, name);
    }
    // Counted are the files actually copied, not the ones tried.
    if (files::overwriteList().pairs() > 0)
        openOverwrite_();
    else
        tell(blankNumber(copiedInSet_) + " files copied", kTitle);
}

void MainWindow::CopyNode2Folder(int node, const std::string& dest)
{
    if (node < 1 || node > fileTree_.count())
        return;
    if (!askYes("copy\r\n" + fileTree_.node(node).text + " files to\r\n" + dest, "Copy"))
        return;
    files::ResetOverwriteList();
    copiedInSet_ = 0;
    if (files::viewerState().FileTreeType == 0)
        return;
    std::string prefix = withSlash(fileTree_.node(1).text);
    const bool basket = prefix == "FileBasket/";
    if (basket)
        prefix.clear();
    auto destName = [&](const std::string& text) { return basket ? files::FileNameOf(text) : text; };
    if (node == 1) {
        for (int group : fileTree_.childIndexes(1))
            for (int file : fileTree_.childIndexes(group)) {
                const std::string& text = fileTree_.node(file).text;
                if (!text.empty() && text.front() != '.')
                    CopyFileOfSet(prefix + text, dest, destName(text));
            }
        if (files::overwriteList().pairs() > 0)
            openOverwrite_();
        return;
    }
    if (!fileTree_.node(node).tag.empty())
        return;
    for (int file : fileTree_.childIndexes(node)) {
        const std::string& text = fileTree_.node(file).text;
        CopyFileOfSet(prefix + text, dest, destName(text));
    }
    if (files::overwriteList().pairs() > 0)
        openOverwrite_();
    else
        tell(blankNumber(copiedInSet_) + " files copied", kTitle);
}

void MainWindow::CopyBasketToFolder(const std::string& dest)
{
    const auto& grid = files::fileBasket().grid;
    const int n = grid.rows() - 1;
    if (n <= 0)
        return;
    const int hover = files::viewerState().BasketDragRow;
    int first = 1, last = n;
    std::string question;
    if (hover <= 0) {
        question = "copy" + blankNumber(n) + " files in FileBasket to: \r\n" + dest;
    } else {
        first = last = std::min(hover, n);
        question = "copy\r\n" + grid.text(first, 2).toStdString() + "\r\nto\r\n" + dest;
    }
    if (!askYes(question, "Copy FileBasket"))
        return;
    std::string folder = dest;
    files::CopyFileSet(folder, first, last);
    v_->defaultCopy = withSlash(dest);
    v_->defaultStamp = withSlash(dest);
}

void MainWindow::addNodeToBasket()
{
    files::viewerState().BasketDropRow = -1;
    if (ClickedFileNode == 1 ||
        (files::viewerState().FileTreeType != 0 && ClickedFileNode > 1 && fileTree_.parentIndex(ClickedFileNode) == 1)) {
        files::AddNodeToBasket(*v_, *this, ClickedFileNode);
        v_->refreshBasket();
    }
}

void MainWindow::addFolderToBasket()
{
    if (ClickedFolderKey.empty() || lblpathx.empty())
        return;
    setPathLabels(withSlash(ClickedFolderKey));
    files::viewerState().BasketDropRow = -1;
    files::AddFolderToBasket(*v_, *this, currentFolder());
    v_->refreshBasket();
}

void MainWindow::removeBasketEntry()
{
    const int node = ClickedFileNode;
    if (node < 2 || node > fileTree_.count())
        return;
    const int parent = fileTree_.parentIndex(node);
    if (parent < 1)
        return;
    const std::string basket = fileTree_.node(parent).key;
    if (!RemoveBasketEntry(basket, fileTree_.node(node).text, std::string(ScrambleKeys::kDefaultMarkerKey))) {
        tell("cannot rewrite the basket file\r\n" + basket, kTitle);
        return;
    }
    fileTree_.remove(node);
    ClickedFileNode = 0;
    showFileTree();
}

// ---------------------------------------------------------------- drops

void MainWindow::dropOnFolderTree(const std::string& source, int node)
{
    if (node < 1 || node > folderTree_.count())
        return;
    const auto& target = folderTree_.node(node);
    if (target.tag == "X")
        return;
    if (source == "FileBasketctrl" || source == "FileBasket") {
        CopyBasketToFolder(target.key);
        return;
    }
    if (ClickedFileNode && ClickedFileNode <= fileTree_.count() && fileTree_.node(ClickedFileNode).text == "FileBasket" &&
        source == "File1t") {
        tell("In order to copy FileBasket, drag-drop FileBasket icon to Folder Tree", kTitle);
        return;
    }
    if (!ClickedFileNode || ClickedFileNode > fileTree_.count())
        return;
    if (target.key == "SpecialFolders" || target.key == "desk" || target.key == "root")
        return;
    const std::string dest = withSlash(target.key);
    const int dragged = ClickedFileNode;
    if (dragged != 1 && fileTree_.parentIndex(dragged) == 1 && fileTree_.childCount(dragged) > 0) {
        CopyNode2Folder(dragged, dest);
        return;
    }
    if (dragged == 1) {
        if (files::SameFile(currentFolder(), dest) || currentFolder() == dest) {
            tell("source and destination directory are same", kTitle);
            return;
        }
        if (files::viewerState().FileTreeType != 0)
            CopyNode2Folder(1, dest);
        else
            CopyListedFiles(currentFolder(), dest);
        return;
    }
    dropFileOnFolder(dest);
}

void MainWindow::dropFileOnFolder(const std::string& dest)
{
    const files::NodeLocation loc = locate(ClickedFileNode);
    std::string sourceFolder, sourceName, shownName;
    const bool entry = files::ViewTypeOfExtension(files::GetExtension(loc.folder)) == 3 && !loc.folder.empty() &&
                       loc.folder.back() != '/';
    if (loc.kind == "BF") {
        sourceFolder = loc.folder;
        sourceName = loc.name;
    } else if (entry) {
        const std::string got = files::UnzipFiles(loc.folder, files::viewerState().Options.TempFolder, loc.name, loc.occurrence);
        ClickedFileNode = 0;
        if (got.empty()) {
            tell("error copying: " + loc.name + "\r\nto: " + dest, "Error");
            return;
        }
        sourceFolder = got.substr(0, got.size() - files::FileNameOf(got).size());
        sourceName = files::FileNameOf(got);
    } else if (loc.kind == "BT") {
        sourceFolder = loc.name.substr(0, loc.name.size() - files::FileNameOf(loc.name).size());
        sourceName = files::FileNameOf(loc.name);
    } else {
        sourceFolder = currentFolder();
        sourceName = fileTree_.node(ClickedFileNode).text;
    }
    const std::string source = sourceFolder + sourceName;
    if (!entry && files::SameFile(source, dest + files::FileNameOf(sourceName))) {
        tell("cannot copy to itself", kTitle);
        return;
    }
    ClickedFileNode = 0;
    const std::string destName = files::FileNameOf(sourceName);
    const OneCopy r = CopyOneFile(
        source, dest, destName, files::viewerState().Options.NextVersionOnOverwrite == 1, [&](const std::string& target) {
            const std::string q = "\r\nOverwrite ?\r\n" + target + "\r\n" +
                                  files::FormatSize(double(files::SafeFileLen(target))) + ", Last Updated - " +
                                  files::FileTimeText(target, 1) + "\r\n\r\nWith\r\n" + destName + "\r\n" +
                                  files::FormatSize(double(files::SafeFileLen(source))) + ", Last Updated - " +
                                  files::FileTimeText(source, 1);
            return askYes(q, "Copy");
        });
    switch (r.outcome) {
    case OneCopy::Outcome::Copied:
        tell("copied: " + (entry ? loc.name : source) + "\r\nto: " + r.dest, "Copy");
        break;
    case OneCopy::Outcome::Itself:
        tell("cannot copy to itself", kTitle);
        break;
    case OneCopy::Outcome::Declined:
        break;
    default:
        tell("error copying: " + source + "\r\nto: " + dest + destName, "Error");
        break;
    }
}

void MainWindow::dropOnFileTree(const std::string& source, int node)
{
    if (source == "FileBasketctrl") {
        if (files::fileBasket().fileCount() > 0 && files::viewerState().BasketDragRow == 0)
            ShowAllBasketFiles();
        return;
    }
    if (source == "FileBasket") {
        NodeUnderMouse = node;
        if (!node)
            return;
        const int row = std::max(1, files::viewerState().BasketDragRow);
        if (row >= files::fileBasket().grid.rows())
            return;
        addPathToBasketFile(node, files::fileBasket().grid.text(row, 2).toStdString());
        return;
    }
    if (source != "File1t") {
        if (ClickedFolderKey.empty() || lblpathx.empty())
            return;
        const std::string key = ClickedFolderKey;
        if (key.rfind("root", 0) == 0 || key.rfind("desk", 0) == 0 || key.rfind("SpecialFolders", 0) == 0)
            return;
        const std::string folder = withSlash(key);
        setPathLabels(folder);
        if (files::ListFolderFiles(*this, folder, CurrentPattern) > 0) {
            RebuildFileTree();
            SetFileStatus1(folder);
        } else {
            showFileTree();
        }
        ClickedFolderKey.clear();
        return;
    }
    NodeUnderMouse = node;
    if (!node || !ClickedFileNode || ClickedFileNode > fileTree_.count())
        return;
    const auto& dragged = fileTree_.node(ClickedFileNode);
    if (IsBasketFile(dragged.text, dragged.key, std::string(ScrambleKeys::kDefaultMarkerKey)))
        return;
    std::string path = dragged.key;
    if (IsBasketEntryKey(path) == 1)
        path = path.substr(path.rfind(']') + 1);
    if (files::SafeFileLen(path) == 0)
        return;
    addPathToBasketFile(node, path);
}

void MainWindow::addPathToBasketFile(int target, const std::string& path)
{
    int basketNode = target;
    if (IsBasketEntryKey(fileTree_.node(target).key) == 1) {
        basketNode = fileTree_.parentIndex(target);
    } else if (!IsBasketFile(fileTree_.node(target).text, fileTree_.node(target).key, std::string(ScrambleKeys::kDefaultMarkerKey))) {
        return;
    }
    if (basketNode < 1)
        return;
    const auto& b = fileTree_.node(basketNode);
    const std::string key = "[" + b.text + "]" + path;
    if (fileTree_.has(key))
        return;
    if (!AppendBasketPath(b.key, path, std::string(ScrambleKeys::kDefaultMarkerKey)))
        return;
    fileTree_.add(b.key, key, path, "k" + std::to_string(files::IconIndexOfExtension(files::GetExtension(path))));
    showFileTree();
}

// ---------------------------------------------------------------- marks

void MainWindow::AddSelectedToBasket()
{
    int count = 0;
    const int total = fileTree_.count();
    auto& s = files::viewerState();
    s.BasketDropRow = -1;
    for (int i = 2; i <= total; ++i) {
        if (fileTree_.node(i).tag != "X")
            continue;
        ++count;
        files::NodeLocation loc = locate(i);
        if (files::ViewTypeOfExtension(files::GetExtension(loc.folder)) == 3 && !loc.folder.empty() && loc.folder.back() != '/') {
            const std::string got = files::UnzipFiles(loc.folder, s.Options.TempFolder, loc.name, loc.occurrence);
            if (got.empty())
                continue;
            loc.folder = got.substr(0, got.size() - files::FileNameOf(got).size());
            loc.name = files::FileNameOf(got);
        }
        files::AddFileToBasket(*v_, *this, loc.folder, loc.name, loc.kind, loc.extra, "N");
    }
    v_->refreshBasket();
    tell(count > 0 ? blankNumber(count) + " files added" : std::string("no selected files"), kTitle);
}

void MainWindow::ShowSelectedOnly()
{
    auto& l = files::fileListing();
    files::BackupFileList();
    files::StartLongWork();
    const bool grouped = files::viewerState().FileTreeType != 0;
    l.File1Backup.assign(1, fileTree_.count() ? fileTree_.node(1).text : std::string());
    int count = 0;
    for (int i = 2; i <= fileTree_.count();) {
        if (grouped && fileTree_.parentIndex(i) == 1) {
            ++i;
            continue;
        }
        if (files::PollCancel())
            break;
        if (fileTree_.childCount(i) == 0 && fileTree_.node(i).tag != "X") {
            fileTree_.remove(i);
            continue;
        }
        ++count;
        l.File1Backup.push_back(fileTree_.node(i).text);
        ++i;
    }
    if (count == 0) {
        files::RestoreFileList();
        TriggerTreeFromBackup();
        tell("no selected files", kTitle);
        return;
    }
    if (grouped)
        files::RemoveEmptyGroups(fileTree_);
    showFileTree();
    FileTypeText->setText(QString::fromStdString(blankNumber(count) + " [SELECTED] files"));
    tell(blankNumber(count) + " selected files found", kTitle);
    l.NameFilterText = "show selected files only";
    files::ShowFilterState(*this);
}

// ---------------------------------------------------------------- thumbnails and fonts

// The clicked folder's files by `pattern` into List1, sorted; false (and
// `none` said) when there are none.
bool MainWindow::listClickedFolder(const std::string& pattern, const char* none)
{
    const std::string folder = ClickedFolderKey.empty() ? currentFolder() : withSlash(ClickedFolderKey);
    const auto names = files::ListByPattern(folder, pattern, files::viewerState().Options.ShowSystemHidden == 1);
    if (names.empty()) {
        tell(none, kTitle);
        return false;
    }
    List1.clear();
    for (const auto& n : names)
        List1.push_back(folder + n);
    std::sort(List1.begin(), List1.end());
    return true;
}

void MainWindow::folderThumbnails()
{
    if (listClickedFolder(files::ExtListToPattern(files::viewerState().FilterTab[1].Extensions, 1),
                          "There are no picture files"))
        v_->triggerThumbnail("VIEW");
}

void MainWindow::folderFonts()
{
    if (listClickedFolder("*.ttf", "There are no TTF files"))
        ShowFontTable();
}

void MainWindow::collectTreeFiles(const std::string& pattern, std::vector<std::string>& out)
{
    out.clear();
    const std::string list = ";" + upper(pattern) + ";";
    const bool grouped = files::viewerState().FileTreeType != 0;
    int start = platform::nodeIndexOf(fileTree_, File1t->currentItem());
    std::vector<int> nodes;
    if (start < 2) {
        for (int i = 2; i <= fileTree_.count(); ++i)
            if (!(grouped && fileTree_.parentIndex(i) == 1))
                nodes.push_back(i);
    } else {
        // The chosen node and its later siblings, each with what is under it.
        const int parent = fileTree_.parentIndex(start);
        const auto siblings = parent ? fileTree_.childIndexes(parent) : std::vector<int>{};
        bool on = false;
        std::function<void(int)> walk = [&](int n) {
            for (int c : fileTree_.childIndexes(n))
                walk(c);
            if (fileTree_.parentIndex(n) != 1)
                nodes.push_back(n);
        };
        for (int sib : siblings) {
            on = on || sib == start;
            if (on)
                walk(sib);
        }
    }
    for (int i : nodes) {
        const std::string& text = fileTree_.node(i).text;
        const auto dot = text.rfind('.');
        if (dot == std::string::npos || list.find(";*." + upper(text.substr(dot + 1)) + ";") == std::string::npos)
            continue;
        files::NodeLocation loc = locate(i);
        if (files::ViewTypeOfExtension(files::GetExtension(loc.folder)) == 3 && !loc.folder.empty() && loc.folder.back() != '/') {
            const std::string got = files::UnzipFiles(loc.folder, files::viewerState().Options.TempFolder, loc.name, loc.occurrence);
            if (!got.empty())
                out.push_back(got);
            continue;
        }
        out.push_back(loc.folder + loc.name);
    }
}

void MainWindow::treeThumbnails()
{
    if (fileTree_.count() < 2)
        return;
    const auto& s = files::viewerState();
    collectTreeFiles(files::ExtListToPattern(s.FilterTab[1].Extensions, 1), List1);
    if (List1.empty()) {
        tell("There are no picture files", kTitle);
        files::ClearViewWindow(*v_);
        return;
    }
    v_->triggerThumbnail("VIEW");
}

void MainWindow::treeFonts()
{
    collectTreeFiles("*.TTF", List1);
    if (List1.empty()) {
        tell("There are no TTF files", kTitle);
        return;
    }
    ShowFontTable();
}

void MainWindow::ShowFontTable()
{
    auto* g = v_->vgrid;
    g->hide();
    auto& t = files::tableGrid();
    t = platform::GridModel(1, 5, 1, 0);
    t.formatString(">#|<File|<Font|<Sample|<Sample");
    t.setColWidth(0, 400);
    for (int c = 1; c < 5; ++c)
        t.setColWidth(c, 1600);
    const QStringList families = QFontDatabase::families();
    const int n = static_cast<int>(List1.size());
    for (int i = 0; i < n; ++i) {
        files::SetViewStatus1(*v_, "font" + blankNumber(i + 1) + " of" + blankNumber(n));
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(List1[static_cast<std::size_t>(i)]));
        QString face;
        if (id >= 0) {
            const QStringList f = QFontDatabase::applicationFontFamilies(id);
            face = f.isEmpty() ? QString() : f.front();
            QFontDatabase::removeApplicationFont(id);
        }
        bool installed = face.isEmpty();
        for (const auto& fam : families)
            installed = installed || fam.contains(face, Qt::CaseInsensitive) || face.contains(fam, Qt::CaseInsensitive);
        const int row = t.rows();
        t.setRows(row + 1);
        t.setText(row, 0, QString::number(i + 1));
        t.setText(row, 1, QString::fromStdString(List1[static_cast<std::size_t>(i)]));
        t.setText(row, 2, face);
        t.setText(row, 3, installed ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : " ***font not installed***");
        t.setText(row, 4, installed ? "0123456789" : "");
    }
    files::SetViewStatus1(*v_, "");
    v_->syncTable();
    g->show();
    g->raise();
    files::viewerState().ViewMode = "TTF";
}

// ---------------------------------------------------------------- rebuild

void MainWindow::RebuildFileTree()
{
    auto& l = files::fileListing();
    auto& s = files::viewerState();
    files::ClearFilters(*this);
    const std::string folder = RootText(currentFolder());
    if (l.File1x.empty() && s.PlainListing != 1) {
        l.File1Backup.clear();
        files::ShowNoFilesTree(*this);
        showFileTree();
        return;
    }
    FileTypeText->clear();
    if (s.PlainListing != 1) {
        l.File1Backup.assign(1, folder);
        l.File1Backup.insert(l.File1Backup.end(), l.File1x.begin(), l.File1x.end());
    }
    TriggerTreeFromBackup();
    files::BackupFileList();
    fileTree_.ensureVisible(1);
    showNotSorted();
    showFileTree();
}

void MainWindow::TriggerTreeFromBackup()
{
    const auto& l = files::fileListing();
    const auto& s = files::viewerState();
    if (s.FileTreeType == 0 || l.File1Backup.empty()) {
        BuildNameTree(fileTree_, l.File1Backup);
        files::ShowFileCount(*this, fileTree_.count() - 1);
        showFileTree();
        return;
    }
    GroupingInput in;
    in.backup = l.File1Backup;
    in.currentFolder = currentFolder();
    in.type = static_cast<FileTreeType>(s.FileTreeType);
    in.extensionNames = s.Options.ExtensionNames == 1;
    in.direction = sortDirs_.grouped == "D" ? 'D' : 'A';
    const QDate today = QDate::currentDate();
    in.today = {today.year(), today.month(), today.day()};
    const GroupedTree t = buildFileTree(in, diskFileFacts());
    putTree(t);
    files::ShowFileCount(*this, t.fileCount);
}

// ---------------------------------------------------------------- layout

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutMainWindow();
}

void MainWindow::LayoutMainWindow()
{
    viewer::LayoutMainWindow(geo_, files::viewerState(), layoutFrame(), LayoutReady != 0);
    applyLayout();
}

void MainWindow::LayoutSideBySide()
{
    viewer::LayoutSideBySide(geo_, files::viewerState(), layoutFrame(), LayoutReady != 0);
    applyLayout();
}

void MainWindow::LayoutStacked()
{
    viewer::LayoutStacked(geo_, files::viewerState(), layoutFrame(), LayoutReady != 0);
    applyLayout();
}

// The controls sit below the menu bar, which the window's inner height
// leaves out.
LayoutFrame MainWindow::layoutFrame() const
{
    LayoutFrame f;
    const int menuH = menuBar->sizeHint().height();
    f.innerWidth = width() * kTwips;
    f.innerHeight = (height() - menuH) * kTwips;
    f.outerWidth = std::max(width(), frameGeometry().width()) * kTwips;
    f.panel2Width = panel2_->width() * kTwips;
    f.twipsPerPixelX = f.twipsPerPixelY = kTwips;
    return f;
}

void MainWindow::applyLayout()
{
    if (!LayoutReady)
        return;
    const int menuH = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuH);
    auto place = [menuH](QWidget* w, const TwipRect& r) {
        w->setGeometry(platform::twipsToPixelsRounded(r.left), menuH + platform::twipsToPixelsRounded(r.top),
                       platform::twipsToPixelsRounded(r.width), platform::twipsToPixelsRounded(r.height));
    };
    place(tvwDirTree, geo_.dirTree);
    place(File1t, geo_.fileTree);
    place(FolderHistory, {geo_.history.left, geo_.history.top, geo_.history.width, geo_.fileTypeText.height});
    place(SwapExtTree, geo_.swapExtTree);
    place(SetFilter, geo_.setFilter);
    place(SortList, geo_.sortList);
    place(FileTypeText, geo_.fileTypeText);
    if (files::viewerState().Options.VerticalTabs == 1 && files::viewerState().Options.HorizontalTiling != 1) {
        if (geo_.tabsHeight > 0)
            FilterButton->setTabsHeight(geo_.tabsHeight);
    } else if (geo_.tabsWidth > 0) {
        FilterButton->setTabsWidth(geo_.tabsWidth);
    }
    place(FilterButton, geo_.strip);
    place(sizebar, geo_.sizebar);
    place(horzbar, geo_.horzbar);
    // A bar hidden by its own drag stays a (flat) widget, so the drag's
    // pointer events still reach it; otherwise a hidden bar is hidden.
    auto showBar = [](QFrame* bar, bool shown, const std::string& mark) {
        bar->setFrameStyle(shown ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
        bar->setVisible(shown || !mark.empty());
    };
    showBar(sizebar, geo_.sizebarShown, geo_.sizebarTag);
    showBar(horzbar, geo_.horzbarShown, geo_.horzbarTag);
    const int hS = 300 / kTwips;
    FileNow->setGeometry(0, height() - hS, width(), hS);
    Line1->setGeometry(0, menuH, platform::twipsToPixelsRounded(geo_.line1X2), 2);
    Line3->setGeometry(0, menuH + platform::twipsToPixelsRounded(396), platform::twipsToPixelsRounded(geo_.line3X2), 2);
    Line3->setVisible(geo_.line3X2 > 0);
    FolderHistory->raise();
    if (geo_.frontBar == 1)
        sizebar->raise();
    else if (geo_.frontBar == 2)
        horzbar->raise();
}

void MainWindow::tile(int index)
{
    auto& s = files::viewerState();
    if (index == 2) {
        showMinimized();
        return;
    }
    if (index < 0 || index > 3)
        return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1600, 1200);
    auto twips = [](const QWidget* w) {
        return TwipRect{double(w->x() * kTwips), double(w->y() * kTwips), double(w->width() * kTwips),
                        double(w->height() * kTwips)};
    };
    const WindowPlaces now{twips(this), twips(v_.get())};
    const WindowPlaces p = TileWindows(index, area.width() * kTwips, area.height() * kTwips, now, geo_, s, layoutFrame());
    if (p.viewNormal)
        v_->showNormal();
    if (p.orientationChanged)
        orientStrip(0);
    if (index == 1) {
        action("Tile1x1")->setText(TileItemCaption(s.Options.HorizontalTiling));
        applyLayout();
    } else {
        auto put = [](QWidget* w, const TwipRect& r) {
            placeWindow(w, platform::twipsToPixelsRounded(r.left), platform::twipsToPixelsRounded(r.top),
                        platform::twipsToPixelsRounded(r.width), platform::twipsToPixelsRounded(r.height));
        };
        put(this, p.main);
        put(v_.get(), p.view);
    }
    LayoutMainWindow();
    files::LayoutViewWindow(*v_);
}

void MainWindow::changeTabOrientation()
{
    auto& s = files::viewerState();
    if (ToggleTabOrientation(s))
        tile(1);
    orientStrip(s.Options.VerticalTabs);
    LayoutMainWindow();
}

// The strip's size and style, with its captions turned to read upwards
// when the tabs stand one above the other (they would not fit across).
void MainWindow::orientStrip(int vertical)
{
    files::SetFilterTabOrientation(*FilterButton, vertical);
    FilterButton->setVerticalTabs(vertical == 1);
    OrientStrip(geo_, vertical);
}

// A splitter's press, move or release, with the pointer over the bar.
void MainWindow::splitterMouse(QObject* bar, QEvent* event)
{
    auto* e = static_cast<QMouseEvent*>(event);
    auto& s = files::viewerState();
    const double x = e->position().x() * kTwips, y = e->position().y() * kTwips;
    const bool vertical = bar == sizebar;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (vertical)
            PressVerticalSplitter(geo_, s.Layout, x);
        else
            PressHorizontalSplitter(geo_, s.Layout, y);
        break;
    case QEvent::MouseMove:
        SetFileStatus1(currentFolder());
        if (vertical)
            MoveVerticalSplitter(geo_, s, x, e->buttons() == Qt::LeftButton);
        else
            MoveHorizontalSplitter(geo_, s.Layout, y, e->buttons() == Qt::LeftButton);
        break;
    case QEvent::MouseButtonRelease:
        if (vertical)
            ReleaseVerticalSplitter(geo_, s.Layout);
        else
            ReleaseHorizontalSplitter(geo_, s.Layout);
        break;
    default:
        return;
    }
    applyLayout();
}

// ---------------------------------------------------------------- events and drags

void MainWindow::startDrag(QWidget* from, const char* name, const QImage& icon)
{
    auto* drag = new QDrag(from);
    auto* mime = new QMimeData;
    mime->setData(kDragSourceFormat, QByteArray(name));
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap::fromImage(icon));
    drag->exec(Qt::CopyAction);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!File1t || !tvwDirTree || !FileTypeText || !sizebar || !horzbar || closed_)
        return QWidget::eventFilter(watched, event);
    const bool fileView = watched == File1t->viewport();
    const bool folderView = watched == tvwDirTree->viewport();
    if (fileView || folderView) {
        QTreeWidget* tree = fileView ? File1t : tvwDirTree;
        const platform::NodeTree& model = fileView ? fileTree_ : folderTree_;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            pressAt_ = e->position().toPoint();
            const int n = nodeAt(tree, model, pressAt_);
            if (fileView)
                filePress(e->button(), n);
            else
                folderPress(e->button(), n);
            return e->button() == Qt::RightButton;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            const bool dragging = (e->buttons() & Qt::LeftButton) &&
                                  (e->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance();
            const int n = nodeAt(tree, model, e->position().toPoint());
            if (fileView)
                fileMove(dragging ? e->buttons() : (e->buttons() & ~Qt::LeftButton), n);
            else
                folderMove(dragging ? e->buttons() : (e->buttons() & ~Qt::LeftButton), n);
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            const int n = nodeAt(tree, model, e->position().toPoint());
            if (fileView) {
                // The release that ends a double-click belongs to it: the
                // file was viewed, and no click (and no menu) follows.
                const bool endsDoubleClick = std::exchange(fileDoubleClicked_, false);
                if (!endsDoubleClick && e->button() == Qt::LeftButton && n && n == ClickedFileNode)
                    fileNodeClick(n);
                fileRelease(e->button());
            } else if (e->button() == Qt::LeftButton && n) {
                folderNodeClick(n);
            }
            return false;
        }
        case QEvent::MouseButtonDblClick:
            if (fileView) {
                NodeUnderMouse = nodeAt(tree, model, static_cast<QMouseEvent*>(event)->position().toPoint());
                fileDoubleClicked_ = true;
                fileDoubleClick();
                return true;
            }
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDropEvent*>(event);
            if (e->mimeData()->hasFormat(kDragSourceFormat)) {
                e->acceptProposedAction();
                return true;
            }
            return false;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            if (!e->mimeData()->hasFormat(kDragSourceFormat))
                return false;
            const std::string source = e->mimeData()->data(kDragSourceFormat).toStdString();
            const int n = nodeAt(tree, model, e->position().toPoint());
            e->acceptProposedAction();
            if (fileView)
                dropOnFileTree(source, n);
            else
                dropOnFolderTree(source, n);
            return true;
        }
        default:
            return false;
        }
    }
    if ((watched == File1t || watched == tvwDirTree) && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (watched == File1t) {
            fileKeyDown();
            if (enter) {
                fileEnter();
                return true;
            }
            PendingCommand.clear();
            return !(e->key() == Qt::Key_Up || e->key() == Qt::Key_Down || e->key() == Qt::Key_Left ||
                     e->key() == Qt::Key_Right || e->key() == Qt::Key_Home || e->key() == Qt::Key_End ||
                     e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown);
        }
        PendingCommand = "X";
        if (enter) {
            folderEnter();
            return true;
        }
        return false;
    }
    if (watched == tvwDirTree && event->type() == QEvent::KeyRelease) {
        folderKeyReleased(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    if (watched == FileTypeText && event->type() == QEvent::MouseMove) {
        const QString tip = QString::fromStdString("File extensions: " + (CurrentPattern == "*.*" ? std::string("ALL") : CurrentPattern));
        if (FileTypeText->toolTip() != tip)
            FileTypeText->setToolTip(tip);
    }
    if (watched == sizebar || watched == horzbar) {
        const auto t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) {
            splitterMouse(watched, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace viewer
