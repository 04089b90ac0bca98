/*
 * Slants a picture horizontally and then vertically. shearFor pushes the four corner pixel centres
 * through both slants to find the result's size and origin. skewPicture then goes the other way,
 * tracing each result pixel back to one source pixel, or to the fill colour where it lands
 * outside. Working backwards leaves no holes in the result.
 */
#include "apps/kaleidra/tools/engines/picture/skew.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "imaging/picture/bitmap_reader.h"

namespace kaleidra {
namespace {

struct Shear {
    double th = 0, tv = 0;          // tangents of the two angles
    double left = 0, top = 0;       // where the result's top left corner lies
    int width = 0, height = 0;
};

// A NaN angle fails this comparison and is refused like one that is too large.
bool within(double degrees) { return std::abs(degrees) <= kMaxSkewAngle; }

Shear shearFor(QSize picture, double horizontalDegrees, double verticalDegrees)
{
    Shear s;
    s.th = std::tan(horizontalDegrees * std::numbers::pi / 180);
    s.tv = std::tan(verticalDegrees * std::numbers::pi / 180);
    // The slant of the pixel centres decides the size, so no row or column
    // of the result is all fill.
    const double w = picture.width(), h = picture.height();
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (const auto& [x, y] : {std::pair{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}}) {
        const double sx = x + s.th * y;
        // The vertical slant uses the already slanted x, which fixes the order in which
        // skewPicture must undo the two.
        const double sy = y + s.tv * sx;
        minX = first ? sx : std::min(minX, sx);
        maxX = first ? sx : std::max(maxX, sx);
        minY = first ? sy : std::min(minY, sy);
        maxY = first ? sy : std::max(maxY, sy);
        first = false;
    }
    // A hair more than the span, so tan(45) = 0.99999... loses no column.
    s.width = static_cast<int>(std::floor(maxX - minX + 1e-6)) + 1;
    // For 100 x 50 at 45 degrees horizontally, the centres run from x = 1 to 149, a span of 148,
    // so the result is 149 wide and 50 high.
    s.height = static_cast<int>(std::floor(maxY - minY + 1e-6)) + 1;
    // Half a pixel back from the outermost centre, so the centre of result column 0 falls exactly
    // on minX.
    s.left = minX - 0.5;
    s.top = minY - 0.5;
    return s;
}

} // namespace

QSize skewedSize(QSize picture, double horizontalDegrees, double verticalDegrees)
{
    if (picture.isEmpty() || !within(horizontalDegrees) || !within(verticalDegrees))
        return {};
    const Shear s = shearFor(picture, horizontalDegrees, verticalDegrees);
    return {s.width, s.height};
}

QImage skewPicture(const QImage& picture, double horizontalDegrees, double verticalDegrees, QRgb fill)
{
    const QSize size = skewedSize(picture.size(), horizontalDegrees, verticalDegrees);
    // The product is formed in 64 bits, as two large int sides could overflow. A null picture has
    // an empty size and also ends here.
    if (size.isEmpty() || static_cast<std::int64_t>(size.width()) * size.height() > picture::kMaxReaderPixels)
        return {};
    // Computed again for the tangents and the origin, which skewedSize does not return.
    const Shear s = shearFor(picture.size(), horizontalDegrees, verticalDegrees);
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage out(size, QImage::Format_RGB32);
    if (out.isNull())
        return {};
    const int w = source.width(), h = source.height();
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const double cy = y + 0.5 + s.top;
        for (int x = 0; x < out.width(); ++x) {
            // Back through the vertical slant, then the horizontal one.
            const double cx = x + 0.5 + s.left;
            const double sy = cy - s.tv * cx;
            const double sx = cx - s.th * sy;
            // Floor and not a plain cast: -0.3 would be cut to 0 and repeat the edge column where
            // the fill belongs.
            const int px = static_cast<int>(std::floor(sx)), py = static_cast<int>(std::floor(sy));
            line[x] = px >= 0 && py >= 0 && px < w && py < h
                          ? reinterpret_cast<const QRgb*>(source.constScanLine(py))[px] | 0xFF000000u
                          : fill | 0xFF000000u;
        }
    }
    return out;
}

} // namespace kaleidra
