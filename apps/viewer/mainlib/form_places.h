// The small windows list their controls' places in twips, cut to whole
// pixels toward zero, as their text-fit checks were made with.
#pragma once

#include "platform/units.h"

#include <QRect>

namespace viewer {

inline QRect tw(int left, int top, int width, int height)
{
    using platform::pixelsTruncated;
    return {pixelsTruncated(left), pixelsTruncated(top), pixelsTruncated(width), pixelsTruncated(height)};
}

template <typename W>
W* place(W* w, const QRect& r)
{
    w->setGeometry(r);
    return w;
}

} // namespace viewer
