/*
 * Builds the view area once and then acts as the switchboard between the file services and the
 * parts. A request enters through triggerView, which clears the view, lets dispatch hand the path
 * to one part, and afterwards updates the history, the current file and the status bar. Layout
 * runs the other way: a resize calls LayoutViewWindow, which calls back into the port methods here
 * to place the widgets. Those methods take and return twips, while Qt works in pixels, so sizes
 * are converted where they cross. Construction order matters, because the parts receive pointers
 * to widgets and to each other.
 */
#include "apps/viewer/view/ViewWindow.h"

#include "apps/viewer/view/InfoForm.h"
#include "apps/viewer/view/art.h"
#include "apps/viewer/view/basket_pane.h"
#include "apps/viewer/view/copy_and_find.h"
#include "apps/viewer/view/engine/basket_file.h"
#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/find_form.h"
#include "apps/viewer/view/page_views.h"
#include "apps/viewer/view/picture_view.h"
#include "apps/viewer/view/sheet_views.h"
#include "apps/viewer/view/text_pane.h"
#include "apps/viewer/view/view_messages.h"
#include "apps/viewer/view/view_navigation.h"
#include "apps/viewer/view/view_status_bar.h"
#include "controls/combolist/ComboList.h"
#include "controls/common/FreezeWindow.h"
#include "files/ViewerState.h"
#include "files/basket/basket.h"
#include "files/chart/grid_listing.h"
#include "files/paths.h"
#include "files/qt/dialog_talk.h"
#include "files/talk.h"
#include "files/tree/file_nodes.h"
#include "files/view_kinds.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/node_tree_view.h"
#include "platform/qt_text.h"
#include "platform/page_browser.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <optional>

namespace viewer {

using platform::kTwipsPerPixel;
using platform::px;

namespace {

// The sheet and table tree takes its fixed-pitch face when it first shows:
// loading that face is work a start that shows no sheet never needs.
class FaceOnShowTree : public QTreeWidget {
public:
    FaceOnShowTree(QWidget* parent, QFont face) : QTreeWidget(parent), face_(std::move(face)) {}
    // QWidget's show() and hide() come through this virtual call too, so hooking it catches the
    // first show however it is made. Hiding leaves the stored face untouched, so the constructor's
    // initial hide does not load it.
    void setVisible(bool visible) override
    {
        if (visible && face_) {
            setFont(*face_);
            // Emptying the optional makes this happen once; a font set on the tree later is not
            // overwritten at the next show.
            face_.reset();
        }
        QTreeWidget::setVisible(visible);
    }

private:
    std::optional<QFont> face_;
};

} // namespace

// sound_ is given this window in the initialiser list, before the body has made one widget, so its
// constructor can keep the references but must not use the view through them. The body then goes
// widgets, status bar, parts, first layout, and each stage relies on the one before.
ViewWindow::ViewWindow(files::Session& session, MainWindowServices& main, std::unique_ptr<SoundDevice> sound,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), main_(main), sound_(this, *this, std::move(sound))
{
    setObjectName("v");
    setWindowTitle("View Window");
    setFont(platform::screenFont("MS Sans Serif", 8.25));
    // The window is still hidden, so Qt holds the resize event back until it is shown. Otherwise
    // resizeEvent would lay out widgets that do not exist yet.
    resize(640, 480);

    buildMenus();
    buildToolRow();
    buildViews();
    status_ = new ViewStatusBar(this, sound_, parts_);

    // The parts come last: they wire themselves to the widgets above.
    text_ = new TextPane(*this, ui_, parts_);
    sheets_ = new SheetViews(*this, ui_, parts_);
    picture_ = new PictureView(*this, ui_, parts_);
    pages_ = new PageViews(*this, ui_, main_, parts_);
    basket_ = new BasketPane(*this, ui_, main_, parts_);
    // Dereferences pages_, so the page views have to be built before this line.
    copyFind_ = std::make_unique<CopyAndFind>(this, session_, ui_, *pages_);

    // Each view starts hidden, so a request only has to show its own. FullPicture2 is left out
    // because it is a child of FullPicture1 and disappears with it; PicIcon has no widget at all.
    for (files::ViewPart p : {files::ViewPart::OleFrame, files::ViewPart::Vgrid, files::ViewPart::FileBasket,
                              files::ViewPart::Dbs, files::ViewPart::Wb1, files::ViewPart::HscrollPic,
                              files::ViewPart::VScrollPic, files::ViewPart::Scrollthumb, files::ViewPart::FullPicture1,
                              files::ViewPart::Sizebartab, files::ViewPart::Rtb})
        setVisible(p, false);
    files::InitBasketGrid(session_.basket, *this);
    basket_->refresh();
    // The layout calls back into the port methods, which use the tool row, the status bar and the
    // parts, so it cannot move above their creation. navigation_ is still null while it runs.
    files::LayoutViewWindow(session_.state, *this);
    navigation_ = std::make_unique<ViewNavigation>(*this, ui_);
}

// Callers get the same form each time and must not delete it: as a child of this window it is
// destroyed by Qt along with it. Fields filled for an earlier file stay until the caller fills
// them again.
InfoForm* ViewWindow::infoForm()
{
    if (!infoForm_)
        infoForm_ = new InfoForm(this);
    return infoForm_;
}

ViewWindow::~ViewWindow()
{
    // The session outlives the window, so the callback held by its basket is dropped here. Left
    // set, it could still be called after the window's widgets are gone.
    session_.basket.showFilledButton = nullptr;
}

// Runs before the parts exist. That works because the lambdas read sheets_, copyFind_ and the
// other members only when a command is chosen, by which time the constructor has finished. With
// this window as the context object, Qt also drops the connections when it is destroyed.
void ViewWindow::buildMenus()
{
    menuBar_ = new QMenuBar(this);
    QMenu* view = menuBar_->addMenu("View");
    view->addAction("Rotate left")->setEnabled(false);
    view->addAction("Rotate right")->setEnabled(false);
    connect(view->addAction("System Information"), &QAction::triggered, this, [this] {
        sheets_->showSystemInformation();
        session_.state.ViewMode = files::ViewKind::SystemInfo;
        files::SetViewStatus2(*this, "");
        setStatusTip("");
    });
    connect(view->addAction("Options"), &QAction::triggered, this, [this] { main_.showOptions(); });
    ui_.sizeBarCommand = view->addAction("Show size bar");
    // Stays disabled until the file services call enableSizeBarCommand.
    ui_.sizeBarCommand->setEnabled(false);
    connect(ui_.sizeBarCommand, &QAction::triggered, this, [this] { drawSizeChart(-1); });
    connect(view->addAction("Find Text"), &QAction::triggered, this, [this] { copyFind_->findText(); });
    connect(view->addAction("Copy"), &QAction::triggered, this, [this] { copyFind_->copy(); });
    // Stops whatever is playing but leaves the current view and its file as they are.
    connect(view->addAction("Cancel"), &QAction::triggered, this, [this] {
        sound_.player().MP3Stop();
        stopVideo();
    });
    QMenu* window = menuBar_->addMenu("Window");
    connect(window->addAction("Normal"), &QAction::triggered, this, [this] { showNormal(); });
    connect(window->addAction("Maximise"), &QAction::triggered, this, [this] {
        showMaximized();
        files::LayoutViewWindow(session_.state, *this);
        // One pass is enough, since freeze(…, false) sets the counter to 0 instead of lowering it
        // by one: after three freezes the first release already ends the loop. If freeze ever
        // returned without lowering the count, this would spin forever.
        while (freezes_ > 0)
            freeze(files::FrozenWindow::View, false);
    });
    window->addAction("Cancel");
}

void ViewWindow::buildToolRow()
{
    controls::ComboList::Behaviour history;
    history.menu = controls::ComboList::Behaviour::Menu::Never;
    history.topIndex = controls::ComboList::Behaviour::TopIndex::Absent;
    ui_.history = new controls::ComboList(this, history);
    ui_.history->setObjectName("Filehistory");
    ui_.history->setGeometry(0, 24, 400, 22);
    // A ComboListError is swallowed, so a list that refuses this mode does not stop the window
    // from being built.
    try {
        ui_.history->setMode(1);
    } catch (const controls::ComboListError&) {
    }

    // The icon size equals the 20 by 18 pixels at which the art faces are drawn, so they appear
    // unscaled. Only the size is set here; layoutToolRow gives each button its position.
    auto makeButton = [this](const char* name, const char* tip, const QImage& face) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setIcon(QIcon(QPixmap::fromImage(face)));
        b->setIconSize(QSize(20, 18));
        b->setAutoRaise(true);
        b->resize(26, 22);
        return b;
    };
    ui_.goBack = makeButton("Goback", "Click to goback one display", art::goBackFace());
    ui_.basketButton = makeButton("FileBasketctrl", "Show/hide FileBasket", art::basketEmptyFace());
    ui_.basketButton->setAcceptDrops(true);
    ui_.chartButton = makeButton("BarChartctrl", "Show/hide Sizebars", art::chartFace(false, true));
    ui_.chartButton->setAcceptDrops(true);
    line_ = new QFrame(this);
    // line_ is declared as a plain QWidget, hence the casts; they hold because the object made
    // just above is a QFrame.
    static_cast<QFrame*>(line_)->setFrameShape(QFrame::HLine);
    static_cast<QFrame*>(line_)->setFrameShadow(QFrame::Sunken);
}

// Each widget gets a Qt parent, which deletes it, so the pointers in ui_ are borrowed. Positions
// are mostly left open, as LayoutViewWindow sets them later through setGeometry.
void ViewWindow::buildViews()
{
    ui_.textBox = new QTextEdit(this);
    ui_.textBox->setObjectName("Rtb");
    ui_.textBox->setReadOnly(true);
    ui_.textBox->setLineWrapMode(QTextEdit::WidgetWidth);
    ui_.webPage = new platform::PageBrowser(this);
    ui_.webPage->setObjectName("Wb1");
    ui_.webPage->setBound(kTextViewBytes, cutNote, kBrokenNote);
    ui_.webPage->setOpenLinks(true);
    // Links are followed inside the pane, but an external one is not passed on to the desktop's
    // browser.
    ui_.webPage->setOpenExternalLinks(false);
    ui_.documentFrame = new QFrame(this);
    ui_.documentFrame->setObjectName("ppt");
    ui_.documentFrame->setFrameShape(QFrame::Box);
    auto* caption = new QLabel("First chart: double-click to view full presentation", ui_.documentFrame);
    // The caption takes the top 20 pixels of the frame (2 + 18). setOleGeometry moves the picture
    // down by 22 to clear it, so change the two together.
    caption->setGeometry(8, 2, 400, 18);
    ui_.documentPicture = new QLabel(ui_.documentFrame);
    ui_.documentPicture->setAlignment(Qt::AlignCenter);
    ui_.tableGrid = new platform::Grid(this);
    ui_.tableGrid->setObjectName("vgrid");
    // With tracking on, move events arrive even when no mouse button is held; the tree and the
    // basket grid do the same.
    ui_.tableGrid->setMouseTracking(true);
    ui_.tableGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui_.tree = new FaceOnShowTree(this, platform::screenFont("Courier New", 9));
    ui_.tree->setObjectName("dbs");
    ui_.tree->setHeaderHidden(true);
    ui_.tree->setMouseTracking(true);
    ui_.basketGrid = new platform::Grid(this);
    ui_.basketGrid->setObjectName("FileBasket");
    ui_.basketGrid->setMouseTracking(true);
    // Drag events of a scrolling view are delivered to its viewport, so accepting drops has to be
    // turned on there and not just on the grid.
    ui_.basketGrid->viewport()->setAcceptDrops(true);
    ui_.basketGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui_.pageBox = new PageBox(this);
    ui_.pageBox->setObjectName("ThumbPic");
    ui_.pageScroll = new QScrollBar(Qt::Vertical, this);
    ui_.pageScroll->setObjectName("Scrollthumb");
    ui_.pictureViewport = new QWidget(this);
    ui_.pictureViewport->setObjectName("FullPicture1");
    // Parented to the viewport and not to the window, so a picture larger than the viewport is
    // clipped by it and can be moved behind it.
    ui_.picture = new PictureLabel(ui_.pictureViewport);
    ui_.picture->setObjectName("FullPicture2");
    ui_.pictureHBar = new QScrollBar(Qt::Horizontal, this);
    ui_.pictureVBar = new QScrollBar(Qt::Vertical, this);
    ui_.sizeTab = new QLabel("SIZE", this);
    ui_.sizeTab->setObjectName("Sizebartab");
    ui_.sizeTab->setFrameShape(QFrame::Box);
    ui_.sizeTab->setAlignment(Qt::AlignCenter);
    ui_.sizeTab->setCursor(Qt::SizeHorCursor);
    ui_.sizeTab->resize(px(612), px(210));
}

// The one place where a ViewPart becomes a widget. The result can be null, as for PicIcon, so
// callers test it and then do nothing. A new enum value without a case here would be ignored in
// the same silent way.
QWidget* ViewWindow::part(files::ViewPart p) const
{
    using files::ViewPart;
    switch (p) {
    case ViewPart::OleFrame: return ui_.documentFrame;
    case ViewPart::Vgrid: return ui_.tableGrid;
    case ViewPart::FileBasket: return ui_.basketGrid;
    case ViewPart::Dbs: return ui_.tree;
    case ViewPart::Wb1: return ui_.webPage;
    case ViewPart::HscrollPic: return ui_.pictureHBar;
    case ViewPart::VScrollPic: return ui_.pictureVBar;
    case ViewPart::Scrollthumb: return ui_.pageScroll;
    case ViewPart::PicIcon: return nullptr;
    case ViewPart::FullPicture1: return ui_.pictureViewport;
    case ViewPart::Sizebartab: return ui_.sizeTab;
    case ViewPart::FullPicture2: return ui_.picture;
    case ViewPart::Rtb: return ui_.textBox;
    }
    return nullptr;
}

// Freezes are counted, but a single release undoes them all: on, on, off leaves the count at 0,
// and a further off does nothing. Requests for windows other than the view window are ignored.
void ViewWindow::freeze(files::FrozenWindow w, bool on)
{
    if (w != files::FrozenWindow::View)
        return;
    if (on) {
        ++freezes_;
        FreezeWindow(this, 1);
    } else if (freezes_ > 0) {
        freezes_ = 0;
        FreezeWindow(this, 0);
    }
}

void ViewWindow::stopSound()
{
    sound_.player().MP3Stop();
}

void ViewWindow::setSoundFile(const std::string& path)
{
    sound_.player().setFile(path);
}

void ViewWindow::playSound()
{
    sound_.player().MP3Play();
}

void ViewWindow::setSoundTimer(int intervalMs)
{
    sound_.setTimer(intervalMs);
}

// The page box has no ViewPart value, so setVisible cannot reach it and the port needs this
// separate call.
void ViewWindow::hideThumbPages()
{
    ui_.pageBox->hide();
}

void ViewWindow::enableSizeBarCommand(bool on)
{
    ui_.sizeBarCommand->setEnabled(on);
}

void ViewWindow::setVisible(files::ViewPart p, bool visible)
{
    if (QWidget* w = part(p))
        w->setVisible(visible);
}

bool ViewWindow::isVisible(files::ViewPart p) const
{
    QWidget* w = part(p);
    // Tests the part's own hidden flag and not QWidget::isVisible, which is also false whenever a
    // parent is hidden. A part that has been switched on therefore counts as visible even before
    // the window itself is on screen, as during the constructor's layout.
    return w && !w->isHidden();
}

void ViewWindow::sendTreeToBack()
{
    ui_.tree->lower();
}

void ViewWindow::bringToFront(files::ViewPart p)
{
    if (QWidget* w = part(p))
        w->raise();
}

void ViewWindow::focus(files::ViewPart p)
{
    if (QWidget* w = part(p))
        w->setFocus();
}

void ViewWindow::bringHistoryToFront()
{
    ui_.history->raise();
}

std::string ViewWindow::statusText(int panel) const
{
    return status_->text(panel);
}

void ViewWindow::setStatusText(int panel, const std::string& text)
{
    status_->setText(panel, text);
}

void ViewWindow::setStatusTip(const std::string& text)
{
    status_->setTip(text);
}

void ViewWindow::setStatusBarVisible(bool on)
{
    status_->bar()->setVisible(on);
}

// In twips, like the other sizes of the port. layoutToolRow turns it back into the bar's 22
// pixels, so the space reserved and the space used agree.
int ViewWindow::statusBarHeight() const
{
    return 22 * kTwipsPerPixel;
}

int ViewWindow::statusPanelWidth(int panel) const
{
    return status_->panelWidth(panel);
}

void ViewWindow::setStatusPanelWidth(int panel, int width)
{
    status_->setPanelWidth(panel, width);
}

void ViewWindow::clearThumbTags()
{
    pages_->clearTags();
}

void ViewWindow::setStretchPicture(bool on)
{
    ui_.picture->setStretch(on);
}

void ViewWindow::stopVideo()
{
    text_->stopVideo();
}

void ViewWindow::clearText()
{
    text_->clearText();
}

int ViewWindow::innerWidth() const
{
    return width() * kTwipsPerPixel;
}

int ViewWindow::innerHeight() const
{
    return height() * kTwipsPerPixel;
}

// The row's lower edge, in twips: 2 pixels above the buttons, 22 for them and 2 below. With a menu
// bar 24 pixels high the buttons cover 26 to 47, this gives 50, and setLinesEnd draws its 3 pixel
// line from 48 to 50.
int ViewWindow::toolLineY() const
{
    return (menuBar_->sizeHint().height() + 26) * kTwipsPerPixel;
}

// A button's 26 pixels plus a gap of 2, the same for each index. It has to match the step of 28 in
// layoutToolRow, or the width worked out for the history list will be off.
int ViewWindow::toolButtonWidth(int) const
{
    return 28 * kTwipsPerPixel;
}

// No Qt layout manages this window, so the bars are placed by hand too. The buttons land at x 1,
// 29 and 57 and the history list starts at 84; it keeps at least 80 pixels however narrow the
// window gets.
void ViewWindow::layoutToolRow(int historyWidth)
{
    const int top = menuBar_->sizeHint().height() + 2;
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    int x = 0;
    for (QToolButton* b : {ui_.goBack, ui_.basketButton, ui_.chartButton}) {
        b->move(x + 1, top);
        x += 28;
    }
    ui_.history->setGeometry(x, top, std::max(80, px(historyWidth) - 2), 22);
    status_->bar()->setGeometry(0, height() - px(statusBarHeight()), width(), px(statusBarHeight()));
}

void ViewWindow::setLinesEnd(int x)
{
    line_->setGeometry(0, px(toolLineY()) - 2, px(x), 3);
}

void ViewWindow::setGeometry(files::ViewPart p, const files::PartRect& r)
{
    // In a small window the layout's subtractions may go below zero, so negative widths and
    // heights become 0; left and top pass through unchanged.
    if (QWidget* w = part(p))
        w->setGeometry(px(r.left), px(r.top), std::max(0, px(r.width)), std::max(0, px(r.height)));
}

void ViewWindow::setOleGeometry(const files::PartRect& r)
{
    ui_.documentPicture->setGeometry(px(r.left), 22 + px(r.top), std::max(0, px(r.width)), std::max(0, px(r.height)));
}

int ViewWindow::scrollBarWidth() const
{
    return 16 * kTwipsPerPixel;
}

std::vector<int> ViewWindow::columnWidths(files::ViewPart grid) const
{
    // Any part other than FileBasket is taken to mean the table grid, here and in setColumnWidths.
    const platform::GridModel& m = (grid == files::ViewPart::FileBasket ? ui_.basketGrid : ui_.tableGrid)->model();
    std::vector<int> out;
    for (int c = 0; c < m.cols(); ++c)
        out.push_back(m.colWidth(c));
    return out;
}

// Basket widths are written twice, to the widget's model and to the session's own grid, so that
// the two copies agree. Writing only the first would leave the session with the old widths.
void ViewWindow::setColumnWidths(files::ViewPart grid, const std::vector<int>& widths)
{
    platform::Grid* g = grid == files::ViewPart::FileBasket ? ui_.basketGrid : ui_.tableGrid;
    for (std::size_t c = 0; c < widths.size(); ++c)
        g->model().setColWidth(static_cast<int>(c), widths[c]);
    if (grid == files::ViewPart::FileBasket)
        for (std::size_t c = 0; c < widths.size(); ++c)
            session_.basket.grid.setColWidth(static_cast<int>(c), widths[c]);
    g->sync();
    if (grid == files::ViewPart::FileBasket) {
        // Columns 0 and 1 of the basket are kept out of sight whatever widths were passed in,
        // which is why they are hidden again after each change.
        for (int c : {0, 1})
            ui_.basketGrid->setColumnHidden(c, true);
        // basket_ is null until the constructor has made the pane, so a call before that skips the
        // fitting.
        if (basket_)
            basket_->fitColumns();
    }
}

// The tree is left out on purpose of its fixed-pitch face, which this font would replace; the web
// page is not touched either.
void ViewWindow::setViewFont(const std::string& name, float size)
{
    const QFont f = platform::screenFont(platform::qs(name), size);
    ui_.textBox->setFont(f);
    ui_.tableGrid->setFont(f);
    ui_.basketGrid->setFont(f);
}

void ViewWindow::drawSizeChart(float barStart)
{
    files::DrawSizeChart(session_, *this, *pages_, barStart);
}

void ViewWindow::setScrollThumb(int minimum, int value)
{
    pages_->setScrollThumb(minimum, value);
}

void ViewWindow::setFirstPageSize(int width, int height)
{
    ui_.pageBox->resize(px(width), px(height));
}

void ViewWindow::redrawThumbnailPage()
{
    pages_->redrawThumbnailPage();
}

PageKind ViewWindow::shownPages() const
{
    return pages_->kind();
}


int ViewWindow::fileTreeNodeCount() const
{
    return main_.port().fileTree().count();
}

void ViewWindow::focusFileTree()
{
    main_.focusFileTree();
}



void ViewWindow::resizeEvent(QResizeEvent*)
{
    files::LayoutViewWindow(session_.state, *this);
}

// Order matters: keep the request, clear the old view, show the new one, then write the history
// and status. The status comes last so that the texts set here are the ones that remain.
void ViewWindow::triggerView(const ViewRequest& r, const std::optional<std::string>& statusNote)
{
    // Kept before anything is cleared or shown, so code that asks request() while the view is
    // being built already gets the new file.
    request_ = r;
    const ViewRequest& request = request_;
    auto& st = session_.state;
    files::talk().busyPointer(true);
    files::ClearViewWindow(session_.state, *this);
    std::string folder = request.folder;
    // Joins with exactly one added slash: "/home/a" and "b.txt" give "/home/a/b.txt". An empty
    // folder stays empty, because a slash there would turn a relative name into one at the root.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string path = folder + request.name;
    if (request.iconPages) {
        // showIcons takes no path, so the file is entered in the state before the call. This
        // branch returns early: icon pages go through neither dispatch nor the history.
        st.CurrentViewFile = path;
        pages_->showIcons();
        pages_->setKind(PageKind::Icons);
        files::talk().busyPointer(false);
        st.IconSaveCount = -1;
        if (statusNote)
            files::SetViewStatus2(*this, *statusNote);
        return;
    }
    dispatch(viewForKind(request.kind, false), folder, request.name, request.extension, false);
    const ShownFile shown = shownFile(folder, request.name, st.Options.TempFolder);
    // shownFile gets the temporary folder as well as the path and decides whether the file belongs
    // in the history. Recording waits until dispatch has returned.
    if (shown.toHistory)
        navigation_->record(path);
    st.CurrentViewFile = path;
    if (statusNote)
        files::SetViewStatus2(*this, *statusNote);
    else
        text_->showNote();
    files::SetViewStatus1(*this, shown.status1);
}

// Empties the view and the current file but leaves request_ alone, so request() still gives the
// last file asked for.
void ViewWindow::showNothing()
{
    files::ClearViewWindow(session_.state, *this);
    text_->clearText();
    ui_.textBox->hide();
    session_.state.CurrentViewFile.clear();
}

// The path is folder + name with nothing between, so the folder must already end in a slash;
// triggerView sees to that, and other callers must too. Old content is not cleared here either.
// The extension matters to the Ole case only.
void ViewWindow::dispatch(ViewKind view, const std::string& folder, const std::string& name, const std::string& extension,
                          bool fromHistory)
{
    const std::string path = folder + name;
    switch (view) {
    case ViewKind::BasketFile: {
        int node = 0;
        // A file from the history goes without a tree lookup: the node stays 0 and the port passed
        // on is null, so ShowBasketFile has to cope with both.
        if (!fromHistory) {
            auto& tree = main_.port().fileTree();
            node = tree.find(path);
        }
        files::MainWindowPort* port = fromHistory ? nullptr : &main_.port();
        // ShowBasketFile can answer that the file is to be read as plain text, which is then done
        // here. The pane is refreshed in either case.
        if (ShowBasketFile(session_, *this, port, path, node, basket_->markerKey()) == BasketShown::AsText)
            text_->showTextFile(path);
        basket_->refresh();
        break;
    }
    case ViewKind::Ole: text_->showOleDocument(extension, path); break;
    case ViewKind::Video: text_->showVideo(path); break;
    case ViewKind::Sheets:
        sheets_->listWorkbookSheets(folder, name);
        // Set after the sheets are listed, and with the path, so the mode names the workbook it
        // belongs to.
        session_.state.ViewMode = {files::ViewKind::Sheets, path};
        break;
    case ViewKind::Font: text_->showFontSample(path); break;
    case ViewKind::Document: text_->showDocumentText(path); break;
    case ViewKind::Text: text_->showTextFile(path); break;
    case ViewKind::Picture: picture_->show(path); break;
    case ViewKind::Web: text_->showWebPage(path); break;
    case ViewKind::Sound: files::PlayOrStopSound(*this, path, 0); break;
    case ViewKind::Database: sheets_->showDatabaseTree(folder, name); break;
    default: break;   // no view shows the others
    }
}

} // namespace viewer
