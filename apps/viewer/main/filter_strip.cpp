/*
 * Turns a pointer position over the tabs into a file pattern and has the file tree listed again or
 * narrowed to it. tabHover keeps the tab under the pointer in hoverTab_ and tabRelease reads it
 * from there, so a hover has to come before a release. A left release goes on to applyTab, which
 * sets pattern_, selectedTab_ and the tag, then picks between the folder, the listing's backup and
 * the basket. A right release runs a menu and acts on the command found in pendingCommand
 * afterwards. Tab indexes are 0-based in the methods, while the tab control and selectedTab_ count
 * from 1.
 */
#include "apps/viewer/main/filter_strip.h"

#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/main/main_menus.h"
#include "apps/viewer/main/window_talk.h"
#include "apps/viewer/main/archive_lister.h"
#include "apps/viewer/main/file_pane.h"
#include "apps/viewer/main/tree_widgets.h"
#include "apps/viewer/mainlib/OtherFilterForm.h"
#include "apps/viewer/view/art.h"
#include "controls/lists/QavTabs.h"
#include "files/ViewerState.h"
#include "files/tree/file_listing.h"
#include "files/tree/file_nodes.h"
#include "files/tree/tab_colours.h"
#include "files/view_kinds.h"
#include "files/view_window.h"
#include "platform/text.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/units.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace viewer {

using namespace parts;
using platform::qs;

FilterStrip::FilterStrip(MainWindow& window, PaneState& state) : w_(window), state_(state)
{
    tabs_ = new controls::QavTabs(&w_);
    tabs_->setObjectName("FilterButton");
    tabs_->setTabs(8);
    tabs_->setMouseTracking(true);
    QObject::connect(tabs_, &controls::QavTabs::MouseMove, &w_, [this](const controls::MouseEvent& e) {
        const auto& s = w_.session().state;
        // The position divided by the size of one tab gives the 0-based tab: with tabs 60 wide, x
        // = 130 gives 2. The size is held to at least 1 so the division never meets a zero.
        const float at = s.Options.VerticalTabs == 1 ? e.y / std::max(1, tabs_->TabsHeight())
                                                    : e.x / std::max(1, tabs_->TabsWidth());
        tabHover(e.button == 1 ? Qt::LeftButton : e.button == 2 ? Qt::RightButton : Qt::NoButton,
                 static_cast<int>(std::floor(at)));
    });
    QObject::connect(tabs_, &controls::QavTabs::MouseUp, &w_, [this](const controls::MouseEvent& e) {
        tabRelease(e.button == 2 ? Qt::RightButton : Qt::LeftButton);
    });

    filterButton_ = new QToolButton(&w_);
    filterButton_->setObjectName("SetFilter");
    filterButton_->setToolTip("No filters set");
    filterButton_->setIcon(QIcon(QPixmap::fromImage(art::imgDirTree2()[22].image)));
    filterButton_->setFixedSize(platform::px(320), platform::px(290));
    QObject::connect(filterButton_, &QToolButton::clicked, &w_, [this] {
        // A tree of one node holds just its root, so there is nothing to filter and the menu stays
        // shut.
        const auto& tree = w_.filePane();
        if (tree.showsNoFiles() || tree.nodes().count() <= 1)
            return;
        w_.menus().item(MenuItem::ShowSelected)->setEnabled(w_.session().state.Options.MultiSelect == 1);
        w_.talk().runMenu(w_.menus().filterMenu());
    });

    countLabel_ = new QLabel(" [ALL] files", &w_);
    countLabel_->setObjectName("FileTypeText");
    countLabel_->setFrameShape(QFrame::Box);
    countLabel_->setAutoFillBackground(true);
    countLabel_->setStyleSheet("QLabel { color: white; background: black; }");
    countLabel_->setMouseTracking(true);
    countLabel_->installEventFilter(&w_);
}

void FilterStrip::setCaption(const std::string& text) { countLabel_->setText(qs(text)); }

std::string FilterStrip::caption() const { return platform::ss(countLabel_->text()); }

// The pressed look is a sign that a filter is set. setDown draws it without emitting clicked, so
// no menu opens.
void FilterStrip::showFilterButton(const std::string& toolTip, bool anyFilter)
{
    filterButton_->setToolTip(qs(toolTip));
    filterButton_->setDown(anyFilter);
}

void FilterStrip::orient(int vertical)
{
    files::SetFilterTabOrientation(*tabs_, vertical);
    tabs_->setVerticalTabs(vertical == 1);
}

// Brings the tab mark, tag, caption, pattern and selectedTab_ back in step, but lists nothing
// itself.
void FilterStrip::resetToAll()
{
    tabs_->setSelectedTab(8);
    setFileTypeTag("ALL");
    countLabel_->setText(" [ALL] files");
    pattern_ = "*.*";
    selectedTab_ = 8;
}

// Made at first use and then kept, with the window as its parent and so its owner. resetTabTypes
// and ModifyFilterTab work on this one form.
OtherFilterForm* FilterStrip::otherForm()
{
    if (!other_)
        other_ = new OtherFilterForm(w_.session(), &w_);
    return other_;
}

void FilterStrip::countCaption(const std::string& tab)
{
    // The root node is not a file, hence the minus one: a tree of 5 nodes is captioned as 4 files.
    const auto& tree = w_.filePane();
    setCaption((tree.showsNoFiles() ? std::string(" no") : platform::numberText(tree.nodes().count() - 1)) + " [" + tab + "] files");
}

void FilterStrip::tabHover(Qt::MouseButtons buttons, int index)
{
    const auto& s = w_.session().state;
    if (index < 0 || index > s.LastFilterTab)
        return;
    const auto& slot = s.FilterTab[static_cast<std::size_t>(index)];
    const std::string tip = index == 6 ? "Show " + slot.Caption + " files:" + w_.session().listing.Other.OtherFilterText
                                       : "Show " + slot.Caption + " files: [" + slot.Extensions + "]";
    tabs_->setToolTip(qs(tip));
    const QString tag = qs(platform::numberText(index));
    // Moves inside one tab end here, so with FilteredOnTabHover on, the list is filtered once on
    // entering a tab and not at every move.
    if (hoverTab_ == tag)
        return;
    // Stored before the call to tabRelease below, which takes its tab from here.
    hoverTab_ = tag;
    if (s.Options.FilteredOnTabHover == 1) {
        tabs_->setSelectedTab(index + 1);
        tabRelease(buttons & Qt::RightButton ? Qt::RightButton : Qt::LeftButton);
    }
}

void FilterStrip::tabRelease(Qt::MouseButton button)
{
    const int index = hoverTab_.trimmed().toInt();
    auto& s = w_.session().state;
    auto& pending = state_.pendingCommand;
    if (button != Qt::RightButton) {
        applyTab(index);
        return;
    }
    // A right click chooses no tab, so the mark goes back to the tab whose pattern is in force.
    tabs_->setSelectedTab(selectedTab_);
    if (index == s.LastFilterTab) {
        if (w_.filePane().nodes().count() < 2)
            return;
        // Cleared before the menu, so that a command left by an earlier event is not taken for
        // this menu's choice, and again after it, so that this choice does not reach the next
        // event.
        pending.clear();
        w_.talk().runMenu(w_.menus().allTabMenu());
        if (pending == Command::ExpandZipped)
            w_.archives().showAllZipped();
        else if (pending == Command::CollapseZipped)
            w_.filePane().collapseAll();
        pending.clear();
        return;
    }
    pending.clear();
    const std::string caption = platform::ss(tabs_->Caption(index + 1));
    w_.menus().item(MenuItem::ModifyTab)->setText(qs("Modify [" + caption + "] types"));
    w_.menus().item(MenuItem::DefaultTab)->setText(qs("Set default [" + caption + "] types"));
    w_.talk().runMenu(w_.menus().tabMenu());
    if (pending == Command::ModifyTab)
        ModifyFilterTab(index);
    else if (pending == Command::DefaultTab)
        resetTabTypes(index);
    pending.clear();
}

// Records the choice first, then refills the tree. A basket is shown again by type; a folder is
// read again or its backup narrowed, depending on the filters set and on whether files are
// showing.
void FilterStrip::applyTab(int index)
{
    auto& s = w_.session().state;
    auto& l = w_.session().listing;
    auto& pane = w_.filePane();
    const auto& tree = pane.nodes();
    if (index < 0 || index >= files::kFilterTabSlots)
        return;
    // The starting state of a choice; the branches for index 6 switch to the other-filter criteria
    // before they list.
    s.FileSetBy = files::FileSetSource::Pattern;
    l.OtherFilterMode = -1;
    selectedTab_ = index + 1;
    pattern_ = index == 7 ? std::string("*.*")
                                : files::ExtListToPattern(s.FilterTab[static_cast<std::size_t>(index)].Extensions, index);
    setFileTypeTag(platform::ss(tabs_->Caption(index + 1)));
    // Without a tree the choice is just remembered in pattern_ and the tag, and the caption
    // carries no count.
    if (tree.count() == 0) {
        setCaption(" [" + fileTypeTag_ + "] files");
        return;
    }
    // Lists the folder again by `pattern`, or shows what the tree holds.
    auto relist = [&](const std::string& folder, const std::string& pattern) {
        if (files::ListFolderFiles(w_.session(), w_, folder, pattern) > 0)
            pane.RebuildFileTree();
        else
            pane.show();
    };
    if (!files::ListsBasket(tree)) {
        if (state_.pathCaption.empty()) {
            setCaption(" [" + fileTypeTag_ + "] files");
            return;
        }
        const std::string folder = w_.currentFolder();
        files::ShowFilterState(w_.session().listing, w_);
        if (index == 6) {
            s.FileSetBy = files::FileSetSource::OtherFilter;
            l.OtherFilterMode = 1;
            relist(folder, "x");
            return;
        }
        // With filters set, reading the folder again would lose the filtered list, so both paths
        // below then work on the backup. Without them, "*.*" reads the folder again, and so does a
        // narrower pattern when the pane shows no files.
        const bool noFilters = !l.FiltersSet;
        if (pattern_ != "*.*") {
            if (pane.showsNoFiles() && noFilters)
                relist(folder, pattern_);
            else
                RefilterFileList(pattern_, fileTypeTag_);
            return;
        }
        if (!noFilters)
            RefilterFileList("*", fileTypeTag_);
        else
            relist(folder, "*.*");
        return;
    }
    if (index == 7) {
        ShowAllBasketFiles();
        return;
    }
    if (index == 6) {
        s.FileSetBy = files::FileSetSource::OtherFilter;
        l.OtherFilterMode = 1;
    }
    // The basket takes its types as one dotted text: "*.txt;*.log" becomes ".*.txt.*.log" and is
    // passed in capitals.
    std::string types = "." + pattern_;
    std::replace(types.begin(), types.end(), ';', '.');
    files::ShowBasketInFileTree(w_.session(), w_, upper(types));
    pane.show();
    countCaption(fileTypeTag_);
}

// Starts from the restored list, so a tab narrows the full set and not what the tab before it
// left. An empty pattern or "*" keeps the whole list, names without a dot included.
void FilterStrip::RefilterFileList(const std::string& pattern, const std::string& caption)
{
    auto& l = w_.session().listing;
    files::RestoreFileList(l);
    if (!pattern.empty() && pattern != "*") {
        // The semicolons at both ends make the match exact. "*.c;*.txt" becomes ";*.C;*.TXT;",
        // where "a.c" finds ";*.C;" but "a.cpp" looks for ";*.CPP;" and is dropped.
        const std::string wanted = ";" + upper(pattern) + ";";
        const std::vector<std::string>& lines = l.File1Backup.lines;
        std::vector<std::string> kept;
        // The first line stands for the root and is kept whatever the pattern, which is why a size
        // of 1 below means no file matched.
        if (!lines.empty())
            kept.push_back(lines.front());
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string& item = lines[i];
            const auto dot = item.rfind('.');
            if (dot == std::string::npos)
                continue;
            if (wanted.find(";*." + upper(item.substr(dot + 1)) + ";") != std::string::npos)
                kept.push_back(item);
        }
        l.File1Backup.lines = std::move(kept);
        if (l.File1Backup.lines.size() <= 1) {
            files::ShowNoFilesTree(l, w_);
            w_.filePane().show();
            setCaption("no [" + caption + "] files");
            return;
        }
    }
    w_.filePane().TriggerTreeFromBackup();
    l.ShowsNoFiles = false;
}

void FilterStrip::ShowAllBasketFiles()
{
    files::ShowBasketInFileTree(w_.session(), w_, "*");
    tabs_->setSelectedTab(8);
    selectedTab_ = 8;
    pattern_ = "*.*";
    setFileTypeTag(platform::ss(tabs_->Caption(8)));
    w_.filePane().show();
    countCaption("ALL");
    files::ClearFilters(w_.session().listing, w_);
}

// Changes the stored types without listing anything; they take effect when the tab is next chosen.
void FilterStrip::resetTabTypes(int index)
{
    auto& s = w_.session().state;
    const std::string list = index == 6 ? std::string("*") : s.FilterTab[static_cast<std::size_t>(index)].Extensions;
    if (!w_.talk().askYes(platform::ss(w_.menus().item(MenuItem::DefaultTab)->text()) + " to:\r\n" + list, "Filetypes"))
        return;
    // The defaults go into a scratch state so that one tab's list can be copied out and the other
    // tabs keep the user's types.
    files::ViewerState defaults;
    files::setDefaultFilterTabs(defaults);
    if (index >= 0 && index <= 5)
        s.FilterTab[static_cast<std::size_t>(index)].Extensions = defaults.FilterTab[static_cast<std::size_t>(index)].Extensions;
    else if (index == 6) {
        s.FilterTab[6].Extensions = "*";
        otherForm()->resetAll();
    }
}

void FilterStrip::ModifyFilterTab(int index)
{
    auto& s = w_.session().state;
    if (index == 6) {
        otherForm()->setObjectName("OtherFilterForm");
        w_.talk().runModal(otherForm());
        return;
    }
    auto& slot = s.FilterTab[static_cast<std::size_t>(index)];
    const QString answer = platform::inputBox(
        qs("Enter [" + slot.Caption + "] types separated by ;\r\nEnter file extensions like:\r\ntxt;mdb;html etc"),
        qs(slot.Caption + "files"), qs(slot.Extensions), &w_);
    // A blank answer leaves the types as they were, so a tab cannot be emptied here.
    const std::string trimmed = platform::ss(answer.trimmed());
    if (trimmed.empty())
        return;
    slot.Extensions = trimmed;
    s.FileSetBy = files::FileSetSource::Pattern;
}

void FilterStrip::filterByContents()
{
    if (w_.filePane().nodes().count() < 2)
        return;
    // contents_ is a QPointer and turns null if the form is deleted, in which case a new one is
    // made.
    if (!contents_) {
        contents_ = new ContentsFilterForm(w_.session(), w_, &w_);
        contents_->setObjectName("FindForm");
    }
    contents_->openFromMenu();
}

void FilterStrip::removeFilters()
{
    const auto& l = w_.session().listing;
    if (!l.FiltersSet) {
        w_.talk().tell("No filters set", kTitle);
        return;
    }
    // The folder is read again with the chosen tab's pattern, so lifting the filters still leaves
    // the tab's types in force.
    if (files::ListFolderFiles(w_.session(), w_, w_.currentFolder(), pattern_) > 0)
        w_.filePane().RebuildFileTree();
    w_.filePane().treeView()->setFocus();
}

// Removes the unmarked files from the tree itself and writes a matching backup as it goes, root
// first, so later rebuilds show the same selection.
void FilterStrip::ShowSelectedOnly()
{
    auto& l = w_.session().listing;
    auto& tree = w_.filePane().nodes();
    // Saved before anything is removed; RestoreFileList returns to it when no file turns out to be
    // marked.
    files::BackupFileList(l);
    files::StartLongWork();
    const bool grouped = w_.session().state.FileTreeType != 0;
    l.File1Backup = files::TreeRootBackup(tree);
    int count = 0;
    for (int i = 2; i <= tree.count();) {
        // In a grouped tree the children of the root are group headings, which are neither counted
        // nor tested for a mark.
        if (grouped && tree.parentIndex(i) == 1) {
            ++i;
            continue;
        }
        if (files::PollCancel())
            break;
        // A node with children stays even when unmarked. After a removal i is not advanced,
        // because the next node has moved into its place: with node 3 removed, the former node 4
        // is tested as 3.
        if (tree.childCount(i) == 0 && !IsMarked(tree, i)) {
            tree.remove(i);
            continue;
        }
        ++count;
        l.File1Backup.lines.push_back(tree.node(i).text);
        ++i;
    }
    if (count == 0) {
        files::RestoreFileList(l);
        w_.filePane().TriggerTreeFromBackup();
        w_.talk().tell("no selected files", kTitle);
        return;
    }
    // Groups that lost all their files go last, since removing them during the walk would shift
    // the indexes it relies on.
    if (grouped)
        files::RemoveEmptyGroups(tree);
    w_.filePane().show();
    setCaption(platform::numberText(count) + " [SELECTED] files");
    w_.talk().tell(platform::numberText(count) + " selected files found", kTitle);
    // Set before ShowFilterState, which is handed the listing to show the filter from.
    l.NameFilterText = "show selected files only";
    files::ShowFilterState(l, w_);
}

} // namespace viewer
