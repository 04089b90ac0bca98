// Line, outline and ellipse drawing on a picture box's persistent image, as
// the overlay effects draw their patterns: the platform's canvas over the
// image, pixel coordinates, colours as 0x00BBGGRR values. Drawing off the
// image is clipped.
#pragma once

#include <cstdint>

#include <QImage>
#include <QRect>

namespace effects {

// A 1-pixel line from (x1, y1) up to but not including (x2, y2).
void drawLine(QImage& image, double x1, double y1, double x2, double y2, std::uint32_t colour);
// The outline of the rectangle through two opposite corners, both included.
void drawBox(QImage& image, double x1, double y1, double x2, double y2, std::uint32_t colour);
// An ellipse centred at (cx, cy); aspect is height to width and the radius
// applies to the longer axis. A radius of 0 or less, or an aspect that is not
// positive, draws nothing.
void drawEllipse(QImage& image, double cx, double cy, double radius, std::uint32_t colour, double aspect,
                 int penWidth);

// A 3-D frame of lines round the rectangle `control` on `image`, in shades of
// `base` (the container's background as stored: a plain colour, or a system
// colour resolved here from the application's palette): style 0..4 as
// the frame table gives (above 4 counts as 3), an outer frame at distance
// width + 1 (every distance down to 1 when solid) and an inner frame at 1.
// Returns the caller's new width: width + 1, or 0 when solid.
int Draw3DBorder(QImage& image, const QRect& control, int width, int style, bool solid, std::uint32_t base);

} // namespace effects
