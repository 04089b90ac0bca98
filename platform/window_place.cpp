#include "platform/window_place.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace platform {

QRect fitInside(const QRect& outer, const QRect& available, const QSize& minimum)
{
    const int width = std::max(std::min(outer.width(), available.width()), minimum.width());
    const int height = std::max(std::min(outer.height(), available.height()), minimum.height());
    // The left and top edges win when the frame cannot fit at all, so its
    // title bar stays reachable.
    const int x = std::max(available.left(), std::min(outer.left(), available.left() + available.width() - width));
    const int y = std::max(available.top(), std::min(outer.top(), available.top() + available.height() - height));
    return {x, y, width, height};
}

QPoint placeBeside(const QRect& anchor, const QSize& size, const QRect& available, int gap)
{
    const std::array<QPoint, 4> sides = {QPoint(anchor.right() + 1 + gap, anchor.top()),
                                         QPoint(anchor.left() - gap - size.width(), anchor.top()),
                                         QPoint(anchor.left(), anchor.bottom() + 1 + gap),
                                         QPoint(anchor.left(), anchor.top() - gap - size.height())};
    for (const QPoint& p : sides)
        if (available.contains(QRect(p, size)))
            return p;
    QPoint best;
    long long least = -1;
    for (const QPoint& p : sides) {
        const QRect inside = fitInside(QRect(p, size), available, size);
        const QRect overlap = inside.intersected(anchor);
        const long long covered = overlap.isEmpty() ? 0 : 1LL * overlap.width() * overlap.height();
        if (least < 0 || covered < least) {
            least = covered;
            best = inside.topLeft();
        }
    }
    return best;
}

namespace {

// What the window manager adds around a window's client area.
QMargins frameOf(const QWidget& w)
{
    const QRect frame = w.frameGeometry(), inner = w.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

} // namespace

void placeOnOwnerScreen(QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = window.isVisible() || !owner ? frameOf(window) : frameOf(*owner);
    QRect outer = window.geometry().marginsAdded(frame);
    if (!window.testAttribute(Qt::WA_Moved) && !window.isVisible())
        outer.moveCenter(owner ? owner->frameGeometry().center() : available.center());
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect fitted = fitInside(outer, available, window.minimumSize() + extra);
    if (fitted.size() != outer.size())
        window.resize(fitted.size() - extra);
    // A top-level window's position is that of its frame.
    window.move(fitted.topLeft());
}

void bringForward(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
}

namespace {

// The frame a window has, or before its first show the title bar and
// borders most desktops draw.
QMargins expectedFrame(const QWidget& w)
{
    QMargins frame = frameOf(w);
    if (!w.isVisible() && frame.isNull()) {
        const int border = 4;
        frame = QMargins(border, border + w.fontMetrics().height() * 2, border, border);
    }
    return frame;
}

// A main window that cannot shrink to the area: its central widget goes
// into a scroll area, holding the size it has, so the window may be smaller.
bool scrollCentralWidget(QWidget& window)
{
    auto* main = qobject_cast<QMainWindow*>(&window);
    if (!main || !main->centralWidget() || qobject_cast<QScrollArea*>(main->centralWidget()))
        return false;
    QWidget* content = main->takeCentralWidget();
    content->setMinimumSize(content->minimumSize().expandedTo(content->size()));
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("WorkAreaScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    main->setCentralWidget(scroll);
    if (QLayout* layout = main->layout())
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    return true;
}

} // namespace

QSize sizeWithinWorkArea(const QWidget& window, QSize wanted)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    const QMargins frame = expectedFrame(window);
    const QSize room = screen->availableGeometry().size() -
                       QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return wanted.boundedTo(room);
}

void openWithinWorkArea(QWidget& window, std::optional<QPoint> at)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Before the first show the window manager has drawn no frame yet: leave
    // room for a title bar and borders as most desktops draw them.
    const QMargins frame = expectedFrame(window);
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    QRect outer(at ? *at : window.pos(), window.size() + extra);
    if (!at && outer.width() <= available.width() && outer.height() <= available.height())
        return;
    if (!at)
        outer.moveTopLeft(available.topLeft());
    const QSize least = window.minimumSize() + extra;
    if ((least.width() > available.width() || least.height() > available.height()) &&
        scrollCentralWidget(window)) {
        // Fixed windows stay fixed, at the largest size that fits; the rest
        // may be made larger again up to their content.
        const bool fixed = window.minimumSize() == window.maximumSize();
        const QSize fits = window.size().boundedTo(available.size() - extra);
        if (fixed)
            window.setFixedSize(fits);
        else
            window.setMinimumSize(window.minimumSize().boundedTo(fits));
    }
    const QRect fitted = fitInside(outer, available, window.minimumSize() + extra);
    if (fitted.size() != outer.size())
        window.resize(fitted.size() - extra);
    window.move(fitted.topLeft());
}

} // namespace platform
