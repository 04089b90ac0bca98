// Skewing a whole picture, for the Image menu's skew window. The horizontal
// angle slants the columns: each row moves right by tan(angle) times its
// distance from the top, so a positive angle pushes the bottom to the right.
// The vertical angle then slants the rows: each column moves down by
// tan(angle) times its distance from the left. The result just holds the
// slanted pixels; the corners they leave uncovered take `fill`. Each
// result pixel takes the source pixel under its centre (no blending), so 0
// and 0 give the picture back. Pixels in, pixels out; no widgets.
#pragma once

#include <QImage>
#include <QSize>

namespace kaleidra {

inline constexpr int kMaxSkewAngle = 60; // degrees, either way

// The result's size; empty for a null picture or an angle beyond the limit.
QSize skewedSize(QSize picture, double horizontalDegrees, double verticalDegrees);

// The skewed picture (RGB32); null for a null picture, an angle beyond
// kMaxSkewAngle, or a result of more pixels than a picture file may have.
QImage skewPicture(const QImage& picture, double horizontalDegrees, double verticalDegrees, QRgb fill);

} // namespace kaleidra
