// Pictures that the versus game windows draw alike.
#pragma once

#include <QColor>
#include <QImage>

namespace versus {

// A transparent picture of the given size in pixels.
QImage blankPicture(int width, int height);

// A hand with a cuff in `cuff` colour, 25 pixels wide and `height` high,
// its index finger pointing up or down.
QImage handPicture(bool pointingUp, const QColor& cuff, int height);

} // namespace versus
