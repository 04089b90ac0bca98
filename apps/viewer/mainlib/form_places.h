// The small windows list their controls' places in twips (15 to a pixel,
// truncated, as their text-fit checks were made with).
#pragma once

#include <QRect>

namespace viewer {

inline QRect tw(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

template <typename W>
W* place(W* w, const QRect& r)
{
    w->setGeometry(r);
    return w;
}

} // namespace viewer
