// Window layouts list positions and sizes in twips; widgets take pixels.
#pragma once

#include "platform/units.h"

#include <QRect>

#include <algorithm>
#include <array>

namespace platform {

inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixelsRounded(left), twipsToPixelsRounded(top),
                 twipsToPixelsRounded(width), twipsToPixelsRounded(height));
}

// Where a window of outer size `size` goes beside `anchor` (another window's
// frame) within `screen` (the available area): right of it, else left, else
// below, else above, `gap` pixels away. When no side leaves both whole, the
// place inside the screen that covers the least of the anchor, so the
// window is always on the screen whenever it fits there at all.
inline QPoint placeBeside(const QRect& anchor, const QSize& size, const QRect& screen, int gap = 8)
{
    const std::array<QPoint, 4> sides = {QPoint(anchor.right() + 1 + gap, anchor.top()),
                                         QPoint(anchor.left() - gap - size.width(), anchor.top()),
                                         QPoint(anchor.left(), anchor.bottom() + 1 + gap),
                                         QPoint(anchor.left(), anchor.top() - gap - size.height())};
    const auto inside = [&](QPoint p) {
        p.setX(std::max(screen.left(), std::min(p.x(), screen.right() + 1 - size.width())));
        p.setY(std::max(screen.top(), std::min(p.y(), screen.bottom() + 1 - size.height())));
        return p;
    };
    for (const QPoint& p : sides)
        if (screen.contains(QRect(p, size)))
            return p;
    QPoint best = inside(sides[0]);
    long long least = -1;
    for (const QPoint& p : sides) {
        const QRect overlap = QRect(inside(p), size).intersected(anchor);
        const long long covered = overlap.isEmpty() ? 0 : 1LL * overlap.width() * overlap.height();
        if (least < 0 || covered < least) {
            least = covered;
            best = inside(p);
        }
    }
    return best;
}

} // namespace platform
