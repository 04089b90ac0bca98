// Window layouts list positions and sizes in twips; widgets take pixels.
#pragma once

#include "platform/units.h"

#include <QRect>

namespace platform {

inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixelsRounded(left), twipsToPixelsRounded(top),
                 twipsToPixelsRounded(width), twipsToPixelsRounded(height));
}

} // namespace platform
