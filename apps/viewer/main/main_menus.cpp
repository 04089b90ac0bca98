/*
 * Fills the menu bar and the pop-up menus and ties each entry to what it does. An entry either
 * calls a pane, the copy commands or the window at once, or only leaves a command in
 * state_.pendingCommand, which MainEvents also writes when a key goes down on a tree. Entries can
 * be found again by object name through action(), and the ones put through hold() also by their
 * MenuItem. The builders fetch the window's parts and keep references to them in the actions, so
 * those parts must exist before build() runs and live as long as the entries can be triggered.
 */
#include "apps/viewer/main/main_menus.h"

#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/main/copy_commands.h"
#include "apps/viewer/main/file_pane.h"
#include "apps/viewer/main/filter_strip.h"
#include "apps/viewer/main/folder_pane.h"
#include "apps/viewer/main/pane_state.h"
#include "apps/viewer/main/window_arrangement.h"
#include "apps/viewer/main/window_talk.h"
#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/art.h"
#include "controls/common/AboutForm.h"
#include "controls/common/AskFileName.h"
#include "controls/lists/QavTabs.h"
#include "files/chart/grid_listing.h"
#include "files/qt/dialog_talk.h"
#include "files/paths.h"
#include "files/talk.h"
#include "files/tree/tab_colours.h"
#include "platform/qt_text.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <tuple>

namespace viewer {

using platform::qs;

// The bar belongs to the window as its Qt parent and stays empty until build().
MainMenus::MainMenus(MainWindow& window, PaneState& state)
    : w_(window), state_(state), bar_(new QMenuBar(&window))
{
}

// Gives nullptr for an unknown name, and for every name before build() has run.
QAction* MainMenus::action(const QString& name) const
{
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

// Meant to run once: a second call would add another File and Window menu to the same bar and
// point the stored names and items at the newer actions. File comes before Window because the bar
// shows its menus in the order they are added.
void MainMenus::build()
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

// Names have to be unique, since a repeated one replaces the earlier entry in actions_. The window
// is the connection's context object, so Qt drops the connection when the window is destroyed. The
// action is returned so that callers can add a shortcut or disable it.
QAction* MainMenus::addCommand(QMenu* menu, const char* name, const char* caption, std::function<void()> act)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    actions_[name] = a;
    QObject::connect(a, &QAction::triggered, &w_, std::move(act));
    return a;
}

// The MenuItem's numeric value is the index, so items_ needs a slot for each value passed here.
// Returning the action lets the call wrap addCommand and still be chained.
QAction* MainMenus::hold(MenuItem which, QAction* action)
{
    items_[static_cast<std::size_t>(which)] = action;
    return action;
}

// Nothing is carried out when such an entry is chosen; the command replaces the one stored before.
// Closing a menu without a choice triggers no entry, so the stored command then stays as it was.
std::function<void()> MainMenus::storeCommand(Command kind)
{
    return [this, kind] { state_.pendingCommand = kind; };
}

// The menu bar's File menu: options, help, about and exit.
void MainMenus::buildFileMenu()
{
    QMenu* filex = bar_->addMenu("File");
    addCommand(filex, "Colorsx", "Options", [this] { w_.showOptions(); });
    filex->addSeparator();
    addCommand(filex, "Helpx", "Help", [this] { w_.help(); })->setShortcut(QKeySequence("Ctrl+H"));
    addCommand(filex, "Aboutx", "About", [this] {
        AboutForm about("Viewer", "A file viewer: folders, files, archives and a file basket.",
                        art::imgDirTree2()[0].image, AboutForm::Closing::Standard, &w_);
        w_.talk().runModal(&about);
    });
    filex->addSeparator();
    // Held because MainEvents::historyShortcut compares key presses with this entry's shortcut, to
    // keep the history's edit box from taking Ctrl+X as Cut.
    hold(MenuItem::Exit, addCommand(filex, "Exitx", "Exit", [this] { w_.exitCommand(); }))
        ->setShortcut(QKeySequence("Ctrl+X"));
}

// The menu bar's Window menu: the tilings.
void MainMenus::buildWindowMenu()
{
    // A local reference captured by reference is bound to the object itself, so the lambdas stay
    // valid after this function returns. The other builders rely on this too.
    auto& arrange = w_.arrangement();
    window_ = bar_->addMenu("Window");
    addCommand(window_, "Tile1x0", "Default", [&arrange] { arrange.tile(0); });
    // This starting caption is the one TileItemCaption gives for the side by side arrangement;
    // once stacked, the entry needs the other caption.
    hold(MenuItem::HorizontalTile, addCommand(window_, "Tile1x1", "Tile horizontally", [&arrange] { arrange.tile(1); }));
    addCommand(window_, "Tile1x2", "Minimise", [&arrange] { arrange.tile(2); });
    addCommand(window_, "Tile1x3", "Maximise", [&arrange] { arrange.tile(3); });
    window_->addSeparator();
    addCommand(window_, "cancelz", "Cancel", [] {});
}

// A file node's menu (File1view): view, run, copy or zip the one file, properties, the basket.
void MainMenus::buildNodeMenu()
{
    auto& copies = w_.copies();
    node_ = new QMenu("File1view", &w_);
    addCommand(node_, "Fileviewx", "View file", storeCommand(Command::View));
    addCommand(node_, "viconsx", "View icons", storeCommand(Command::ViewIcons));
    addCommand(node_, "RunFile1x", "Execute", storeCommand(Command::Run));
    QMenu* extract = node_->addMenu("Copy one file to:");
    hold(MenuItem::CopyOneDefault, addCommand(extract, "Ex2Defx", "Default", [this, &copies] {
             // The folder is asked for at the click, not while the menu is built, so a later
             // change of it is picked up.
             state_.pendingCommand = {Command::CopyTo, copies.oneCopyFolder()};
         }));
    addCommand(extract, "Ex2Newx", "Selected Directory", [this] {
        files::SetBrowseDefaults();
        const std::string chosen = files::talk().chooseFolder("Select folder");
        // An empty path stores an empty MenuCommand, so no earlier command is left behind.
        state_.pendingCommand = chosen.empty() ? MenuCommand{} : MenuCommand{Command::CopyTo, chosen};
    });
    QMenu* zip = node_->addMenu("Zip one file to:");
    // The caption depends on the current folder, so it is set anew each time the submenu opens and
    // "Default" is replaced before it is seen. The item is looked up at that moment, which is why
    // this may stand before the hold below.
    QObject::connect(zip, &QMenu::aboutToShow, &w_, [this, &copies] {
        item(MenuItem::ZipOneDefault)->setText(qs(copies.oneZipFile(w_.currentFolder())));
    });
    hold(MenuItem::ZipOneDefault, addCommand(zip, "zip2defaultx", "Default", storeCommand(Command::Zip)));
    addCommand(zip, "zip2dirx", "Selected File", [this, &copies] {
        QString start = qs(w_.currentFolder());
        // The filter is a description and a pattern, each ended by a null character. It is joined
        // from pieces because a QString made from a plain literal would stop at the first null.
        const QString path = AskFileName(&w_.view(), 1, "Select destination file ",
                                         QString("Zip Files (*.zip)") + QChar(0) + "*.zip" + QChar(0), {}, start);
        // An empty path leaves the stored command untouched. Otherwise the file is handed over
        // first, and then the same Command::Zip is stored as for the default entry.
        if (!path.isEmpty()) {
            copies.chooseZipFile(platform::ss(path));
            state_.pendingCommand = Command::Zip;
        }
    });
    addCommand(node_, "File1Propx", "Properties", storeCommand(Command::Properties));
    hold(MenuItem::RemoveBasketEntry,
         addCommand(node_, "RemBasketFilex", "Remove FileBasket entry", [&copies] { copies.removeBasketEntry(); }));
    addCommand(node_, "add2zipx", "Add to FileBasket", [this] {
        state_.pendingCommand = Command::AddToBasket;
        // An entry added from the menu has no row it was dropped on, so a row left in the state by
        // an earlier drop is overwritten.
        w_.session().state.BasketDropRow = -1;
    });
    // Cancel stores None here, replacing any command still pending; an empty action would leave
    // that one in place.
    addCommand(node_, "File1canx", "Cancel", storeCommand(Command::None));
}

// The file tree's menu (Files): the size table, the list, the basket, thumbnails and fonts.
void MainMenus::buildFileTreeMenu()
{
    auto& copies = w_.copies();
    auto& pane = w_.filePane();
    fileTree_ = new QMenu("Files", &w_);
    addCommand(fileTree_, "Sizex", "Show Size Table", [this] { w_.triggerFileSizes(); });
    hold(MenuItem::CopyList, addCommand(fileTree_, "FileListCopyx", "Copy List", [this, &pane] {
             files::CopyTreeToClipboard(w_.session().state, pane.treeView());
             // ScratchText is read only after the call above, so the two lines must keep their
             // order.
             state_.clipboardText = w_.session().state.ScratchText;
         }));
    hold(MenuItem::AddNodeToBasket,
         addCommand(fileTree_, "AddNode2Basketx", "Add to FileBasket", [&copies] { copies.addNodeToBasket(); }));
    // Starts disabled and is held so that it can be enabled later.
    hold(MenuItem::AddSelectedToBasket, addCommand(fileTree_, "AddSelected2basketx", "Add Selected Files to FileBasket",
                                                   [&copies] { copies.AddSelectedToBasket(); }))
        ->setEnabled(false);
    addCommand(fileTree_, "PicNailsTreex", "Picture Thumbnails", [&pane] { pane.treeThumbnails(); });
    addCommand(fileTree_, "viewttfTreex", "View TTFonts", [&pane] { pane.treeFonts(); });
    addCommand(fileTree_, "Cancelx", "Cancel", [] {});
}

// A folder node's menu (tvwview).
void MainMenus::buildFolderMenu()
{
    auto& copies = w_.copies();
    auto& folders = w_.folderPane();
    folder_ = new QMenu("tvwview", &w_);
    addCommand(folder_, "tvwsizex", "Size", storeCommand(Command::FolderSize));
    // The same command as in the file node's menu, so the stored value alone does not tell whether
    // a file or a folder is meant.
    addCommand(folder_, "tvwpropx", "Properties", storeCommand(Command::Properties));
    addCommand(folder_, "PicNailsDirx", "Picture thumbnails", [&folders] { folders.folderThumbnails(); });
    addCommand(folder_, "viewttfDirx", "View TTFonts", [&folders] { folders.folderFonts(); });
    folder_->addSeparator();
    addCommand(folder_, "adddir2basketx", "Add to FileBasket", [&copies] { copies.addFolderToBasket(); });
    folder_->addSeparator();
    addCommand(folder_, "tvwviewcanx", "Cancel", storeCommand(Command::None));
}

// A filter tab's menu (Filterview) and the All tab's (Allview).
void MainMenus::buildTabMenus()
{
    auto& pane = w_.filePane();
    auto& arrange = w_.arrangement();
    auto& strip = w_.filterStrip();
    tab_ = new QMenu("Filterview", &w_);
    hold(MenuItem::ModifyTab, addCommand(tab_, "Modifyx", "Modify", storeCommand(Command::ModifyTab)));
    hold(MenuItem::DefaultTab, addCommand(tab_, "SetDefx", "Set default types", storeCommand(Command::DefaultTab)));
    tab_->addSeparator();
    addCommand(tab_, "tabcolx", "Swap Tab color", [this, &strip, &pane] {
        auto& o = w_.session().state.Options;
        // Any value but 1 turns the colours on. The option has to change before RefreshFilterTabs,
        // which is given the state to redraw from.
        o.ColouredTabs = o.ColouredTabs == 1 ? 0 : 1;
        files::RefreshFilterTabs(w_.session().state, *strip.tabs(), strip.countLabel(), platform::sys::ButtonFace);
        pane.show();
    });
    addCommand(tab_, "taborientx", "Change Tab orientation", [&arrange] { arrange.changeTabOrientation(); });
    tab_->addSeparator();
    addCommand(tab_, "Filtercan", "Cancel", storeCommand(Command::None));

    allTab_ = new QMenu("Allview", &w_);
    addCommand(allTab_, "Expandallx", "Expand all", [&pane] { pane.expandAll(); });
    addCommand(allTab_, "Collapaseallx", "Collapse all", [&pane] { pane.collapseAll(); });
    addCommand(allTab_, "ExpandAllZipx", "Show all zipped files", storeCommand(Command::ExpandZipped));
    addCommand(allTab_, "CollapseAllZipx", "Collapse all zipped files", storeCommand(Command::CollapseZipped));
    addCommand(allTab_, "CancelAll", "Cancel", [] {});
}

// The sort button's menu and the tree type button's.
void MainMenus::buildSortMenus()
{
    auto& pane = w_.filePane();
    sort_ = new QMenu("Sort", &w_);
    hold(MenuItem::SortByName, addCommand(sort_, "Sortnm", "Sort by name", [&pane] { pane.sortBy(SortKind::Name); }));
    hold(MenuItem::SortByExtension,
         addCommand(sort_, "Sortex", "Sort by extension", [&pane] { pane.sortBy(SortKind::Extension); }));
    hold(MenuItem::SortBySize, addCommand(sort_, "Sortsz", "Sort by size", [&pane] { pane.sortBy(SortKind::Size); }));
    hold(MenuItem::SortGrouped,
         addCommand(sort_, "Sortextx", "Sort Descending", [&pane] { pane.TriggerTreeFromBackup(); }));
    sort_->addSeparator();
    addCommand(sort_, "Sortcanx", "Cancel", [] {});

    // setTreeType takes 0 for name, 1 extension, 2 date, 3 size and 4 age. The menu order differs:
    // the loop adds 2 and 4, and 3 comes last.
    treeType_ = new QMenu("Tree type", &w_);
    hold(MenuItem::NameTree, addCommand(treeType_, "TreeTypeNamex", "Name tree", [&pane] { pane.setTreeType(0); }))
        ->setEnabled(false);
    hold(MenuItem::ExtensionTree,
         addCommand(treeType_, "TreeTypeExtx", "Extension tree", [&pane] { pane.setTreeType(1); }));
    // The date and age trees by either file time.
    for (const auto& [type, menuName, caption, entry] :
         {std::tuple{2, "TreeTypeDatey", "Date tree", "TreeTypeDatex"}, {4, "TreeTypeAgey", "Age tree", "TreeTypeAgex"}}) {
        QMenu* times = treeType_->addMenu(QString::fromLatin1(caption));
        // The submenu's own action gets an object name but is not entered in actions_, so action()
        // does not find it.
        times->menuAction()->setObjectName(QString::fromLatin1(menuName));
        for (int kind = 0; kind < 2; ++kind) {
            // The kind ends the name and is also passed on: "TreeTypeDatex0" calls setTreeType(2,
            // 0) for the creation date, "TreeTypeAgex1" calls setTreeType(4, 1) for the last
            // update.
            const std::string name = std::string(entry) + std::to_string(kind);
            const int treeType = type; // a copy: clang 14 cannot capture a structured binding
            addCommand(times, name.c_str(), kind == 0 ? "by Creation Date" : "by Lastupdated Date",
                       [&pane, treeType, kind] { pane.setTreeType(treeType, kind); });
        }
    }
    addCommand(treeType_, "TreeTypeSizex", "Size tree", [&pane] { pane.setTreeType(3); });
}

// The filter button's menu (Filter).
void MainMenus::buildFilterMenu()
{
    auto& strip = w_.filterStrip();
    filter_ = new QMenu("Filter", &w_);
    addCommand(filter_, "filterbycontentsxb", "Filter by contents", [&strip] { strip.filterByContents(); });
    // Shown but never enabled here, and its action is empty.
    addCommand(filter_, "filterbypropxb", "Filter by properties (disabled)", [] {})->setEnabled(false);
    hold(MenuItem::ShowSelected,
         addCommand(filter_, "ShowSelectedx", "Show selected files only", [&strip] { strip.ShowSelectedOnly(); }));
    addCommand(filter_, "RemoveFiltersxb", "Remove content filters", [&strip] { strip.removeFilters(); });
    filter_->addSeparator();
    addCommand(filter_, "FilterCancel", "Cancel", [] {}); // Calcel4
}

} // namespace viewer
