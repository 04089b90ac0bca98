/*
 * Places the main window's controls, drags its two splitter bars and tiles it with the view
 * window. The shared state is geo_, kept in twips: layout, tiling and splitter functions change
 * it, and apply() turns it into pixels and moves the widgets. relayout() works geo_ out afresh and
 * then applies it, while a splitter drag edits geo_ and applies it directly. Nothing is moved by
 * apply() until state_.layoutReady is set.
 */
#include "apps/viewer/main/window_arrangement.h"

#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/main/main_menus.h"
#include "apps/viewer/main/window_talk.h"
#include "apps/viewer/main/file_pane.h"
#include "apps/viewer/main/filter_strip.h"
#include "apps/viewer/main/folder_pane.h"
#include "apps/viewer/view/ViewWindow.h"
#include "controls/combolist/ComboList.h"
#include "controls/lists/QavTabs.h"
#include "files/view_window.h"
#include "platform/units.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace viewer {

using platform::kTwipsPerPixel;
using platform::px;

namespace {

// Top-level windows go by their frame's position, as the main window does,
// offset to the work area's corner.
void placeWindow(QWidget* w, const TwipRect& r, QPoint origin)
{
    // resize() counts the client area but move() counts the frame, so sizes given here must
    // already leave room for the title bar and borders, as tile() sees to.
    w->resize(px(r.width), px(r.height));
    w->move(origin + QPoint(px(r.left), px(r.top)));
}

// What the window manager adds around the window's client area, across and
// down (a window not shown yet has none).
QSize frameExtra(const QWidget& w)
{
    // A frame of 808 by 638 around a client area of 800 by 600 gives 8 by 38.
    return w.frameGeometry().size() - w.geometry().size();
}

TwipRect twipsOf(const QWidget* w)
{
    return TwipRect{double(w->x() * kTwipsPerPixel), double(w->y() * kTwipsPerPixel),
                    double(w->width() * kTwipsPerPixel), double(w->height() * kTwipsPerPixel)};
}

} // namespace

WindowArrangement::WindowArrangement(MainWindow& window, PaneState& state) : w_(window), state_(state)
{
    // The bars are children of the window, which deletes them and filters their events. Mouse
    // tracking makes move events arrive with no button held too.
    auto makeBar = [this](const char* name, Qt::CursorShape cursor) {
        auto* bar = new QFrame(&w_);
        bar->setObjectName(name);
        bar->setCursor(cursor);
        bar->installEventFilter(&w_);
        bar->setMouseTracking(true);
        return bar;
    };
    sideBar_ = makeBar("sizebar", Qt::SplitHCursor);
    stackBar_ = makeBar("horzbar", Qt::SplitVCursor);
    stackBar_->hide();
    // Goes through the members' addresses so that each new frame lands in the member itself.
    for (QFrame** line : {&topLine_, &stripLine_}) {
        *line = new QFrame(&w_);
        (*line)->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    }
    topLine_->setObjectName("Line1");
    stripLine_->setObjectName("Line3");
}

void WindowArrangement::showBars(bool sideBySide)
{
    // Only sets the flags, one bar on and the other off; the widgets follow at the next apply().
    geo_.sizebarShown = sideBySide;
    geo_.horzbarShown = !sideBySide;
}

void WindowArrangement::relayout()
{
    LayoutMainWindow(geo_, w_.session().state, layoutFrame(), state_.layoutReady);
    apply();
}

// The controls sit below the menu bar, which the window's inner height
// leaves out.
LayoutFrame WindowArrangement::layoutFrame() const
{
    LayoutFrame f;
    // The size hint is used here and in apply() alike, so both reckon with one menu height even
    // before the bar has been placed. A window 600 pixels high with a 22-pixel menu bar leaves 578
    // for the controls.
    const int menuH = w_.menus().bar()->sizeHint().height();
    f.innerWidth = w_.width() * kTwipsPerPixel;
    f.innerHeight = (w_.height() - menuH) * kTwipsPerPixel;
    f.outerWidth = std::max(w_.width(), w_.frameGeometry().width()) * kTwipsPerPixel;
    f.panel2Width = w_.talk().panel(2)->width() * kTwipsPerPixel;
    f.twipsPerPixelX = f.twipsPerPixelY = kTwipsPerPixel;
    return f;
}

void WindowArrangement::apply()
{
    if (!state_.layoutReady)
        return;
    const int menuH = w_.menus().bar()->sizeHint().height();
    w_.menus().bar()->setGeometry(0, 0, w_.width(), menuH);
    auto place = [menuH](QWidget* w, const TwipRect& r) {
        // geo_ counts from below the menu bar, so each control is moved down by its height. The
        // status bar is placed in plain window coordinates instead.
        w->setGeometry(px(r.left), menuH + px(r.top), px(r.width), px(r.height));
    };
    auto& folders = w_.folderPane();
    auto& pane = w_.filePane();
    auto& strip = w_.filterStrip();
    place(folders.treeView(), geo_.dirTree);
    place(pane.treeView(), geo_.fileTree);
    // The height comes from the count label, so the history box and the label are equally tall.
    place(folders.historyBox(), {geo_.history.left, geo_.history.top, geo_.history.width, geo_.countLabel.height});
    place(pane.treeTypeButton(), geo_.treeTypeButton);
    place(strip.filterButton(), geo_.filterButton);
    place(pane.sortButton(), geo_.sortButton);
    place(strip.countLabel(), geo_.countLabel);
    const auto& o = w_.session().state.Options;
    // Tabs one above the other are sized by height, except under horizontal tiling; otherwise by
    // width. A size of 0 means none was worked out, and the strip keeps the one it has.
    if (o.VerticalTabs == 1 && o.HorizontalTiling != 1) {
        if (geo_.tabsHeight > 0)
            strip.tabs()->setTabsHeight(geo_.tabsHeight);
    } else if (geo_.tabsWidth > 0) {
        strip.tabs()->setTabsWidth(geo_.tabsWidth);
    }
    place(strip.tabs(), geo_.strip);
    place(sideBar_, geo_.sizebar);
    place(stackBar_, geo_.horzbar);
    // A bar hidden by its own drag stays a (flat) widget, so the drag's
    // pointer events still reach it; otherwise a hidden bar is hidden.
    auto showBar = [](QFrame* bar, bool shown, const std::string& mark) {
        bar->setFrameStyle(shown ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
        bar->setVisible(shown || !mark.empty());
    };
    showBar(sideBar_, geo_.sizebarShown, geo_.sizebarTag);
    showBar(stackBar_, geo_.horzbarShown, geo_.horzbarTag);
    const int statusHeight = px(300);
    w_.talk().statusBar()->setGeometry(0, w_.height() - statusHeight, w_.width(), statusHeight);
    topLine_->setGeometry(0, menuH, px(geo_.topLineEnd), 2);
    stripLine_->setGeometry(0, menuH + px(396), px(geo_.stripLineEnd), 2);
    stripLine_->setVisible(geo_.stripLineEnd > 0);
    // Order matters: the bar raised after the history box ends up on top of it.
    folders.historyBox()->raise();
    if (geo_.frontBar == 1)
        sideBar_->raise();
    else if (geo_.frontBar == 2)
        stackBar_->raise();
}

void WindowArrangement::tile(int index)
{
    auto& s = w_.session().state;
    ViewWindow& view = w_.view();
    // Minimising comes before the range check and leaves the layout and the view window alone.
    if (index == 2) {
        w_.showMinimized();
        return;
    }
    if (index < 0 || index > 3)
        return;
    const QScreen* screen = w_.screen() ? w_.screen() : QGuiApplication::primaryScreen();
    // The work area the panels leave, less the title bar and borders, so
    // each window shows whole even where the desktop will not move it.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1600, 1200);
    const QSize frame = frameExtra(w_);
    // Both places are taken before showNormal() can alter the view window.
    const WindowPlaces now{twipsOf(&w_), twipsOf(&view)};
    const WindowPlaces p = TileWindows(index, (area.width() - frame.width()) * kTwipsPerPixel,
                                       (area.height() - frame.height()) * kTwipsPerPixel, now, geo_, s,
                                       layoutFrame());
    if (p.viewNormal)
        view.showNormal();
    // The strip must be turned before relayout() below, which measures with the new orientation.
    if (p.orientationChanged)
        orientStrip(0);
    // Index 1 moves neither window: it renews the menu caption and shifts the controls inside. The
    // other indexes place both windows, offset by the work area's corner.
    if (index == 1) {
        w_.menus().item(MenuItem::HorizontalTile)->setText(TileItemCaption(s.Options.HorizontalTiling));
        apply();
    } else {
        placeWindow(&w_, p.main, area.topLeft());
        placeWindow(&view, p.view, area.topLeft());
    }
    relayout();
    // Comes last, once the view window has its new size.
    files::LayoutViewWindow(s, view);
}

void WindowArrangement::changeTabOrientation()
{
    auto& s = w_.session().state;
    if (ToggleTabOrientation(s))
        tile(1);
    // The option is read only now, since tile(1) may have turned the strip to 0 on its way and the
    // strip must end up matching the option.
    orientStrip(s.Options.VerticalTabs);
    relayout();
}

// The strip's size and style, with its captions turned to read upwards
// when the tabs stand one above the other (they would not fit across).
void WindowArrangement::orientStrip(int vertical)
{
    // The widget and geo_ must turn together. Nothing is placed here, so callers follow up with
    // relayout().
    w_.filterStrip().orient(vertical);
    OrientStrip(geo_, vertical);
}

void WindowArrangement::splitterMouse(QObject* bar, QEvent* event)
{
    // The cast is unchecked and the position is read before the type is looked at, so callers must
    // pass mouse events only. The position is relative to the bar, not the window.
    auto* e = static_cast<QMouseEvent*>(event);
    auto& s = w_.session().state;
    const double x = e->position().x() * kTwipsPerPixel, y = e->position().y() * kTwipsPerPixel;
    const bool vertical = bar == sideBar_;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (vertical)
            PressVerticalSplitter(geo_, s.Layout, x);
        else
            PressHorizontalSplitter(geo_, s.Layout, y);
        break;
    case QEvent::MouseMove:
        w_.talk().setStatus(1, w_.currentFolder());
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
        // Other mouse events, such as a double click, leave the layout untouched.
        return;
    }
    // apply() and not relayout(), so the bar position just set in geo_ is shown as it is.
    apply();
}

} // namespace viewer
