/*
 * Builds the viewer's main window from separately made parts and ties them to the session, the
 * profile on disk and the companion view window. The constructor makes the view window, then the
 * parts, then the menus, and ends in startUp, which loads the profile and lays the windows out.
 * Settings live in session_.state, profile_ holds further profile data such as the tree fonts and
 * histories, and state_ is shared with most of the parts. Leaving goes through closingSequence,
 * whose work is done once, whether the close event, the exit command or the destructor reaches it
 * first. Many of the short methods only forward a call, so that parts and the options form can
 * reach one another through this window.
 */
#include "apps/viewer/main/MainWindow.h"

#include "apps/viewer/main/archive_lister.h"
#include "apps/viewer/main/copy_commands.h"
#include "apps/viewer/main/file_pane.h"
#include "apps/viewer/main/filter_strip.h"
#include "apps/viewer/main/folder_pane.h"
#include "apps/viewer/main/main_events.h"
#include "apps/viewer/main/main_menus.h"
#include "apps/viewer/main/window_arrangement.h"
#include "apps/viewer/main/tree_widgets.h"
#include "apps/viewer/main/window_talk.h"
#include "apps/viewer/mainlib/engine/size_table.h"
#include "apps/viewer/view/InfoForm.h"
#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/art.h"
#include "apps/viewer/view/basket_pane.h"
#include "apps/viewer/view/sheet_views.h"
#include "apps/viewer/view/text_pane.h"
#include "apps/viewer/view/view_navigation.h"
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
#include "platform/files.h"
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
#include <QLineEdit>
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

// Top-level windows go by their frame's position, as the main window does.
void placeWindowPixels(QWidget* w, int x, int y, int width, int height)
{
    // resize takes the size without the window frame, while move places the frame's corner.
    // profileData reads back the same pair, width() and x(), so a saved window returns to its
    // place instead of creeping by the frame's thickness.
    w->resize(width, height);
    w->move(x, y);
}

// The state as the profile keeps it: the folder the user chose, never the
// private folder made inside it.
files::ViewerState profileState(const files::ViewerState& state, const TempFolders& temps)
{
    // Works on a copy, because the session goes on using the private folder while the profile is
    // written. Saving the private path would make the next start wish for a folder that
    // closingSequence deletes.
    files::ViewerState s = state;
    s.Options.TempFolder = temps.chosen();
    return s;
}

} // namespace

MainWindow::MainWindow(files::Session& session, Setup setup)
    : session_(session), programFolder_(platform::withSlash(setup.programFolder))
{
    setObjectName("f");
    setWindowTitle("Viewer");
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    files::setDialogTalkOwner(this);
    // The view window is this window's own, so the desktop keeps it with
    // this one (a file opened from here never shows behind it).
    v_ = std::make_unique<ViewWindow>(session_, *this, std::move(setup.sound), this);
    v_->basket().setMarkerKey(std::string(ScrambleKeys::kDefaultMarkerKey));
    buildWidgets(std::move(setup.folders));
    // menus_ is created inside buildWidgets, so build() can only come after it, with the other
    // parts already there.
    menus_->build();
    // The hook captures this window and looks up copies_ when it is called, not now.
    session_.overwrites.openWindow = [this] { copies_->openOverwriteWindow(); };
    startUp();
}

MainWindow::~MainWindow()
{
    // Covers a window destroyed without ever being closed. The members still exist while this body
    // runs, so the sequence can use the parts and the view window.
    if (!closed_)
        closingSequence();
}

// ---------------------------------------------------------------- parts, menus

void MainWindow::buildWidgets(files::FolderTreeSources folders)
{
    // Made in this order, so the keyboard goes through them in it.
    menus_ = std::make_unique<MainMenus>(*this, state_);
    folderPane_ = std::make_unique<FolderPane>(*this, state_, std::move(folders));
    filePane_ = std::make_unique<FilePane>(*this, state_);
    archives_ = std::make_unique<ArchiveLister>(*this, state_);
    filterStrip_ = std::make_unique<FilterStrip>(*this, state_);
    copies_ = std::make_unique<CopyCommands>(*this, state_);
    talk_ = std::make_unique<WindowTalk>(this);
    arrangement_ = std::make_unique<WindowArrangement>(*this, state_);
    // Made last: eventFilter passes everything on while events_ is null, so no event is handled
    // before the other parts exist.
    events_ = std::make_unique<MainEvents>(*this, state_);

    // Where controls overlap, later ones lie on top.
    for (QWidget* w : std::initializer_list<QWidget*>{
             folderPane_->historyBox(), folderPane_->treeView(), filePane_->treeView(), filterStrip_->tabs(), filePane_->treeTypeButton(),
             filterStrip_->filterButton(), filePane_->sortButton(), filterStrip_->countLabel(), talk_->statusBar(),
             arrangement_->sideBar(), arrangement_->stackBar(), arrangement_->topLine(), arrangement_->stripLine()})
        w->raise();
}

// ---------------------------------------------------------------- start and end

void MainWindow::startUp()
{
    auto& s = session_.state;
    s.Options.ExtensionNames = 1;
    s.Options.ShowSystemHidden = 1;
    s.FileSetBy = files::FileSetSource::Pattern;
    session_.listing.OtherFilterMode = -1;
    s.ChartBarStart = -1;
    s.ScreenTwipsX = s.ScreenTwipsY = kTwipsPerPixel;
    s.Options.ColouredTabs = 0;
    // closingSequence reads this flag: 1 makes it offer to save, and -1, set by exitCommand, makes
    // it skip both the layout check and the question.
    s.Options.OptionsChanged = 0;
    // The parts share state_, so they can see that the sizes are not settled yet. The flag turns
    // true after the profile is loaded and the strip and bars are set, and before the closing
    // relayout().
    state_.layoutReady = false;
    s.Options.UnknownAsText = 0;
    folderPane_->buildTree();
    LoadSettingsAndLayout();
    arrangement_->orientStrip(s.Options.VerticalTabs);
    arrangement_->showBars(s.Options.HorizontalTiling != 1);
    state_.layoutReady = true;
    files::ClearViewWindow(s, *v_);
    files::StartLongWork();
    folderPane_->AddDriveEntries();
    arrangement_->relayout();
}

// Reads the profile into the state and profile_, or falls back to defaults, then fills and shows
// the windows from the result. Both outcomes join again at the histories, so everything from there
// on runs with or without a usable profile.
void MainWindow::LoadSettingsAndLayout()
{
    auto& s = session_.state;
    const platform::OwnFile file(programFolder_, "Viewer.pro");
    const platform::OwnFileRead read = file.read();
    // Starts out as failed, with the reader's own reason. Only a file read whole is parsed and can
    // replace this, so a partial read takes the default path below.
    ProfileLoad load{-1, read.reason};
    if (read.whole())
        load = LoadProfileBytes(read.bytes, s, profile_);
    // A missing file has nothing to set aside. This branch gives a message and leaves
    // profileLeftAlone_ untouched, so it does not itself block a later save.
    if (load.failed == -1 && read.missing()) {
        talk_->tell(kProfileReadError, kTitle);
    } else if (load.failed == -1) {
        // A damaged profile is kept aside before the defaults may replace it;
        // one that cannot be moved stays, and nothing is written over it.
        if (read.whole())
            file.damaged();
        // When the file could not be moved the flag becomes true, which turns saveProfile into a
        // no-op and drops the save question at closing.
        profileLeftAlone_ = !platform::setDamagedFileAside(file.path(), qs(load.reason), qs(kTitle), this);
    }
    // A length of 0 or less becomes 10; 1 is the smallest that is kept.
    if (s.Options.HistoryLength < 1)
        s.Options.HistoryLength = 10;
    if (load.failed == -1) {
        applyProfileDefaults(s, profile_);
        s.Options.HorizontalTiling = 0;
        // Layout sizes and positions are in twips. px() turns them into pixels for Qt, and
        // kTwipsPerPixel turns them back for saving.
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
        // Puts the view window against the main window's right side: 1200 + 5000 gives a left edge
        // at 6200 twips, with both tops at 1200.
        s.Layout.ViewLeft = s.Layout.MainLeft + s.Layout.MainWidth;
        s.Layout.ViewTop = s.Layout.MainTop;
        s.LastFilterTab = 7;
        files::setDefaultFilterTabs(s);
        resize(px(s.Layout.MainWidth), px(s.Layout.MainHeight));
        move(px(s.Layout.MainLeft), px(s.Layout.MainTop));
        placeWindowPixels(v_.get(), px(s.Layout.ViewLeft), px(s.Layout.ViewTop), px(s.Layout.ViewWidth),
                          px(s.Layout.ViewHeight));
        // The stored rectangles stay 0, so closing asks whether to save.
        files::ViewerLayout saved;
        saved.DirTreeWidth = s.Layout.DirTreeWidth;
        saved.DirTreeHeight = s.Layout.DirTreeHeight;
        saved.FileTreeWidth = s.Layout.FileTreeWidth;
        saved.FileTreeHeight = s.Layout.FileTreeHeight;
        arrangement_->keepSavedLayout(saved);
    } else {
        arrangement_->keepSavedLayout(s.Layout);
        // Sizes get a floor of 200 pixels, so a profile holding 0 or a tiny number still opens a
        // usable window: a width that comes to 120 pixels opens as 200. Positions are taken as
        // stored.
        resize(std::max(200, px(s.Layout.MainWidth)), std::max(200, px(s.Layout.MainHeight)));
        move(px(s.Layout.MainLeft), px(s.Layout.MainTop));
        placeWindowPixels(v_.get(), px(s.Layout.ViewLeft), px(s.Layout.ViewTop), std::max(200, px(s.Layout.ViewWidth)),
                          std::max(200, px(s.Layout.ViewHeight)));
    }
    for (const auto& e : profile_.FolderHistory)
        if (e.ItemData == 0)
            folderPane_->historyBox()->Additem(qs(e.Path), 0, 3);
    for (auto it = profile_.FileHistory.rbegin(); it != profile_.FileHistory.rend(); ++it)
        v_->navigation().historyBox()->Additem(qs(*it), -1, 1);
    menus_->item(MenuItem::HorizontalTile)->setText(TileItemCaption(s.Options.HorizontalTiling));
    filterStrip_->resetToAll();
    auto colours = colourTargets();
    files::ApplyColors(s, colours, 0);
    files::LayoutViewWindow(s, *v_);
    v_->show();
    v_->raise();
    files::RefreshFilterTabs(s, *filterStrip_->tabs(), filterStrip_->countLabel(), platform::sys::ButtonFace);
    s.FilterTab[6].Extensions = "*";
    session_.listing.Other = files::OtherFilterCriteria{};
    // The profile's folder is only a wish: the program works in a private
    // folder it made (inside it, when it already exists) and deletes only that.
    if (!temps_.choose(s.Options.TempFolder))
        temps_.choose({});
    // From here on the state names the private folder, while chosen() keeps the user's choice for
    // profileState.
    s.Options.TempFolder = temps_.path();
    files::ApplyViewFont(s, *v_);
    files::InitBasketGrid(session_.basket, *v_);
    v_->basket().refresh();
    copies_->resetOneFileTargets(programFolder_);
    filePane_->treeTypeButton()->setToolTip("Tree display by file name");
}

// Starts from the loaded profile_, so values with no live widget to read, such as the tree fonts,
// carry over. Window rectangles, tree sizes and histories are then replaced by what is on screen.
ProfileData MainWindow::profileData() const
{
    auto twips = [](int pixels) { return double(pixels * kTwipsPerPixel); };
    ProfileData d = profile_;
    d.Main = {twips(width()), twips(height()), twips(x()), twips(y())};
    d.View = {twips(v_->width()), twips(v_->height()), twips(v_->x()), twips(v_->y())};
    // Only the size of a tree is recorded; its position is written as 0.
    d.DirTree = {twips(folderPane_->treeView()->width()), twips(folderPane_->treeView()->height()), 0, 0};
    d.FileTree = {twips(filePane_->treeView()->width()), twips(filePane_->treeView()->height()), 0, 0};
    // The copy still holds the history read at start. Without the clear, three loaded entries that
    // are still listed would be saved as six.
    d.FolderHistory.clear();
    for (const auto& e : folderPane_->folderHistory())
        d.FolderHistory.push_back({e.text, e.data});
    d.FileHistory.clear();
    for (int i = 0; i < v_->navigation().historyBox()->ListCount(); ++i)
        d.FileHistory.push_back(platform::ss(v_->navigation().historyBox()->List(i)));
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

// Leaves without a question: the profile is saved first, and the -1 then keeps closingSequence
// from checking the layout or asking.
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
    // The clean-up has to be done before quit(), even if close() did not bring closeEvent round to
    // it. closed_ tells whether it was.
    if (!closed_)
        closingSequence();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    closingSequence();
    // Closing cannot be called off. Answering no to the save question only skips the saving.
    event->accept();
}

void MainWindow::closingSequence()
{
    if (closed_)
        return;
    // Set before any work, because events can still arrive while the question below is open. A
    // second close request then returns at once, and eventFilter stops handing events to events_.
    closed_ = true;
    auto& s = session_.state;
    if (s.Options.OptionsChanged != -1) {
        // The tree sizes come from the arrangement's record, while both window rectangles are
        // measured now and turned into twips for the comparison.
        files::ViewerLayout now = arrangement_->savedLayout();
        now.MainWidth = width() * kTwipsPerPixel;
        now.MainHeight = height() * kTwipsPerPixel;
        now.MainLeft = x() * kTwipsPerPixel;
        now.MainTop = y() * kTwipsPerPixel;
        now.ViewWidth = v_->width() * kTwipsPerPixel;
        now.ViewHeight = v_->height() * kTwipsPerPixel;
        now.ViewLeft = v_->x() * kTwipsPerPixel;
        now.ViewTop = v_->y() * kTwipsPerPixel;
        files::CheckLayoutChanged(s, now);
        // The flag may already be 1 from showOptions, whatever the layout check finds. With
        // profileLeftAlone_ set the question is not asked, since saveProfile would write nothing.
        if (s.Options.OptionsChanged == 1 && !profileLeftAlone_ && talk_->askYes("save options ?", kTitle))
            saveProfile();
        s.Options.OptionsChanged = 0;
    }
    files::RequestStopLongWork();
    // Playing stops before temps_.removeAll(), since on some platforms a file that is still open
    // cannot be deleted.
    v_->stopSound();
    v_->stopVideo();
    // Clears the clipboard if this program owns it or if it holds the remembered text. The empty
    // test matters: a clipboard holding only a picture gives empty text, which would otherwise
    // equal an empty clipboardText.
    if (QClipboard* c = QGuiApplication::clipboard(); c && (c->ownsClipboard() || (!state_.clipboardText.empty() && platform::ss(c->text()) == state_.clipboardText)))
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
    const std::string text = platform::ss(c->text());
    // Each remembered text must be non-empty before it is compared, or a clipboard without text
    // would match and be wiped. Unlike closingSequence, this goes by text alone and does not ask
    // who owns the clipboard.
    if ((!state_.clipboardText.empty() && text == state_.clipboardText) ||
        (!session_.state.ScratchText.empty() && text == session_.state.ScratchText)) {
        c->clear();
        // Forgotten after the clear, so the same words copied later from another program do not
        // match this entry.
        state_.clipboardText.clear();
    }
}

void MainWindow::help()
{
    // A help file of length 0 counts as not found too.
    if (files::SafeFileLen(programFolder_ + "Viewerhelp.htm") == 0) {
        talk_->tell("help file not found", kTitle);
        return;
    }
    v_->triggerView({programFolder_, "Viewerhelp.htm", ".HTM", files::ViewKind::Web});
    files::SetViewStatus1(*v_, "Lookwise Help");
}

void MainWindow::showOptions()
{
    // Set before the form opens, so closing offers to save even if the user leaves the form
    // without changing a thing.
    session_.state.Options.OptionsChanged = 1;
    // The window is passed twice: as the host the form calls back for colours, fonts and
    // histories, and as its Qt parent.
    OptionsForm form(session_.state.Options, *this, this);
    form.setObjectName("OptionsForm");
    form.activate();
    talk_->runModal(&form);
}

void MainWindow::focusFileTree()
{
    // Go back in the view window returns the keyboard to the list the file came from.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // setFocus picks the widget inside the window, but keys reach it only while the window is
    // active, so the window is restored and activated first.
    filePane_->treeView()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::DisplayFileProperties(const std::string& path)
{
    auto* info = v_->infoForm();
    if (!info || path.empty())
        return;
    // The form is fetched from the view window rather than made here, so title, variant and
    // contents are set afresh for each path before it is shown.
    info->setWindowTitle(qs(path));
    info->activate(InfoForm::Variant::File);
    info->fillFromProperties(files::ReadFileProperties(session_.state, path));
    talk_->runModal(info);
}

// Turns the size table for the pressed file node into the session's table grid and shows that in
// the view window. When the table says it is not to be shown, the method returns before touching
// the grid or any widget.
void MainWindow::triggerFileSizes()
{
    const SizeTable table = showSizeTable(filePane_->nodes(), state_.pressedFileNode, session_.state.FileTreeType,
                                          currentFolder(), diskFileFacts());
    if (!table.shown)
        return;
    auto& g = session_.tableGrid;
    const int cols = static_cast<int>(table.columns.size());
    // g is a reference, so this replaces the session's grid in place and drops the former table.
    // It starts with the title row alone, and with at least one column even when the table has
    // none.
    g = platform::GridModel(1, std::max(1, cols), 1, 0);
    for (int c = 0; c < cols; ++c) {
        const auto& col = table.columns[static_cast<std::size_t>(c)];
        g.setText(0, c, qs(col.title));
        // A width of 0 or less leaves the grid's own column width.
        if (col.widthTwips > 0)
            g.setColWidth(c, col.widthTwips);
        g.setAlignment(c, col.align == CellAlign::LeftCentre ? platform::GridModel::AlignLeftCenter
                                                             : platform::GridModel::AlignRightTop);
    }
    for (const auto& row : table.rows) {
        // The row count before growing is the new row's index. Two data rows take the grid from 1
        // row to 3 and land in rows 1 and 2, under the titles. A short row leaves its last cells
        // unset, and cells beyond the columns are dropped.
        const int r = g.rows();
        g.setRows(r + 1);
        for (int c = 0; c < cols && c < static_cast<int>(row.size()); ++c)
            g.setText(r, c, qs(row[static_cast<std::size_t>(c)]));
    }
    g.setTag(qs(table.gridTag));
    session_.tableGridContent = files::TableGridContent::Other;
    v_->basket().grid()->hide();
    // Called once the grid is completely filled, and before the table is shown.
    v_->sheets().syncTable();
    v_->sheets().tableGrid()->show();
    v_->sheets().tableGrid()->raise();
    v_->enableSizeBarCommand(true);
    files::SetViewStatus1(*v_, table.statusText);
}

// ---------------------------------------------------------------- options host

files::ColourTargets MainWindow::colourTargets()
{
    // Gathers widgets of both windows, so that one ApplyColors call reaches the main window and
    // the view window alike.
    QWidget* grid = v_->sheets().tableGrid();
    return files::ColourTargets{this, folderPane_->treeView(), {folderPane_->historyBox()}, filePane_->treeView(), v_->sheets().tree(),
                                {v_->textPane().textBox(), grid}, {grid}, filterStrip_->tabs(), filterStrip_->countLabel()};
}

void MainWindow::setDirTreeFont(const TreeFont& f)
{
    // Kept in profile_ as well as applied, because profileData starts from profile_ and so carries
    // the font into the next save.
    profile_.DirTreeFont = f;
    folderPane_->treeView()->setFont(platform::screenFont(qs(f.Name), f.Size));
}

void MainWindow::setFileTreeFont(const TreeFont& f)
{
    profile_.FileTreeFont = f;
    filePane_->treeView()->setFont(platform::screenFont(qs(f.Name), f.Size));
}

// The argument is not used: whichever colour changed, all targets are coloured again from the
// state.
void MainWindow::applyColour(int)
{
    auto t = colourTargets();
    files::ApplyColors(session_.state, t, 0);
}

void MainWindow::applyDefaultColours()
{
    auto t = colourTargets();
    // The -1 is what sets this apart from applyColour, which passes 0.
    files::ApplyColors(session_.state, t, -1);
}

void MainWindow::applyViewFont() { files::ApplyViewFont(session_.state, *v_); }

void MainWindow::unmarkFileNodes() { filePane_->unmarkAll(); }

void MainWindow::clearHistories()
{
    folderPane_->historyBox()->Clear();
    // The saved file history follows at the next save, since profileData reads it from this box.
    v_->navigation().historyBox()->Clear();
}

int MainWindow::fileTreeType() const { return session_.state.FileTreeType; }

void MainWindow::treeFromBackup() { filePane_->TriggerTreeFromBackup(); }

// ---------------------------------------------------------------- ports

int MainWindow::fileTreeGrouping() const { return session_.state.FileTreeType; }

platform::NodeTree& MainWindow::fileTree() { return filePane_->nodes(); }

std::string MainWindow::fileTypeTag() const { return filterStrip_->fileTypeTag(); }

void MainWindow::setFileTypeCaption(const std::string& text) { filterStrip_->setCaption(text); }

std::string MainWindow::fileTypeCaption() const { return filterStrip_->caption(); }

void MainWindow::setPathLabels(const std::string& text)
{
    state_.pathCaption = text;
    // currentFolder reads this copy, so changing the caption also changes the folder it has to go
    // by.
    state_.listedFolder = text;
}

std::string MainWindow::currentFolder() const
{
    const auto& tree = filePane_->nodes();
    // Hands over both sources, the path from setPathLabels and the root found in the tree, with a
    // flag telling whether a folder is being opened. CurrentFolderPath settles which one counts.
    return files::CurrentFolderPath(!state_.openingFolderKey.empty(), state_.listedFolder, files::ListedFolderRoot(tree));
}

void MainWindow::showFilterButton(const std::string& toolTip, bool anyFilter)
{
    filterStrip_->showFilterButton(toolTip, anyFilter);
}

void MainWindow::freezeFileTree(bool on) { filePane_->freeze(on); }

void MainWindow::showNotSorted() { filePane_->sortButton()->setToolTip("Not sorted"); }

// ---------------------------------------------------------------- events

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Needs arrangement_, which buildWidgets has made before startUp gives the window its size.
    arrangement_->relayout();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Events that arrive while the parts are made, or after closing, pass.
    if (closed_ || !events_)
        return QWidget::eventFilter(watched, event);
    // An empty result means the event was not taken up, and it goes to the base class. Otherwise
    // the value is Qt's answer: true stops the event here, false lets it go on to the watched
    // object.
    if (const auto taken = events_->take(watched, event))
        return *taken;
    return QWidget::eventFilter(watched, event);
}

} // namespace viewer
