#include "platform/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

} // namespace platform
