/*
 * Turns one 32-bit image into another. RotatePicture clears the destination and picks a route: 90
 * and 270 degrees copy pixels to exact places through quarterTurn, other angles go to
 * RotateByPlgBlt. That takes three corners from RotationCorners, inverts the mapping they define
 * and walks the destination, fetching the source pixel under each centre, so the turned picture
 * gets no holes. Both routes make the written pixels opaque.
 */
#include "imaging/effects/rotation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "imaging/picture/numeric.h"

namespace effects {
namespace {

// Saturates instead of wrapping, so a far-off corner stays on its own side of the picture.
int toInt(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// Source pixel (x, y) to destination (dx, dy) for a quarter turn, for every
// pixel that lands on the destination; blocks keep both sides in cache.
template <class Map>
void quarterTurn(QImage& dest, const QImage& src, Map map)
{
    const int w = src.width(), h = src.height();
    const int dw = dest.width(), dh = dest.height();
    uchar* base = dest.bits();
    const qsizetype bpl = dest.bytesPerLine();
    constexpr int kBlock = 64;
    for (int by = 0; by < h; by += kBlock)
        for (int bx = 0; bx < w; bx += kBlock)
            for (int y = by; y < std::min(h, by + kBlock); ++y) {
                const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
                for (int x = bx; x < std::min(w, bx + kBlock); ++x) {
                    int dx = 0, dy = 0;
                    map(x, y, dx, dy);
                    if (dx >= 0 && dy >= 0 && dx < dw && dy < dh)
                        reinterpret_cast<QRgb*>(base + dy * bpl)[dx] = in[x] | 0xFF000000u;
                }
            }
}

} // namespace

std::array<QPoint, 3> RotationCorners(int xc, int yc, int angle, int w, int h)
{
    // Offsets from the centre, before turning. A 5 x 3 source starts at (-2, -2), since -2.5 and
    // -1.5 both round to -2; the other corners add the full width or height, so rounding shortens
    // no side.
    const std::int64_t p0x = picture::roundEven64(-w * 0.5), p0y = picture::roundEven64(-h * 0.5);
    const std::int64_t px[3] = {p0x, p0x + w, p0x};
    const std::int64_t py[3] = {p0y, p0y, p0y + h};
    const double theta = angle * kDegreesToRadians;
    const double s = static_cast<float>(std::sin(theta));
    const double c = static_cast<float>(std::cos(theta));
    std::array<QPoint, 3> d;
    for (int k = 0; k < 3; ++k)
        d[static_cast<std::size_t>(k)] =
            QPoint(toInt(picture::roundEven64(static_cast<double>(px[k]) * c - static_cast<double>(py[k]) * s + xc)),
                   toInt(picture::roundEven64(static_cast<double>(py[k]) * c + static_cast<double>(px[k]) * s + yc)));
    return d;
}

void RotateByPlgBlt(QImage& dest, int xc, int yc, int angle, const QImage& src, int sx, int sy, int w, int h)
{
    if (w <= 0 || h <= 0 || dest.isNull() || src.isNull() || dest.depth() != 32 || src.depth() != 32)
        return;
    const std::array<QPoint, 3> d = RotationCorners(xc, yc, angle, w, h);
    const double d0x = d[0].x(), d0y = d[0].y();
    // Destination = D0 + u * a + v * b for source offsets (u, v).
    const double ax = (d[1].x() - d0x) / w, ay = (d[1].y() - d0y) / w;
    const double bx = (d[2].x() - d0x) / h, by = (d[2].y() - d0y) / h;
    // Zero when the rounded corners fall on one line, which the divisions below could not take.
    const double det = ax * by - ay * bx;
    if (det == 0)
        return;
    // Only the destination rows and columns the parallelogram covers.
    const double xs[4] = {d0x, static_cast<double>(d[1].x()), static_cast<double>(d[2].x()),
                          static_cast<double>(d[1].x()) + d[2].x() - d0x};
    const double ys[4] = {d0y, static_cast<double>(d[1].y()), static_cast<double>(d[2].y()),
                          static_cast<double>(d[1].y()) + d[2].y() - d0y};
    // The fourth corner can exceed an int, so the bounds are clamped to the image as doubles
    // before the cast.
    const int x0 = static_cast<int>(std::clamp(*std::min_element(xs, xs + 4), 0.0, static_cast<double>(dest.width())));
    const int x1 = static_cast<int>(std::clamp(*std::max_element(xs, xs + 4), 0.0, static_cast<double>(dest.width())));
    const int y0 = static_cast<int>(std::clamp(*std::min_element(ys, ys + 4), 0.0, static_cast<double>(dest.height())));
    const int y1 = static_cast<int>(std::clamp(*std::max_element(ys, ys + 4), 0.0, static_cast<double>(dest.height())));
    for (int py = y0; py < y1; ++py) {
        auto* out = reinterpret_cast<QRgb*>(dest.scanLine(py));
        const double ry = py + 0.5 - d0y;
        for (int px = x0; px < x1; ++px) {
            const double rx = px + 0.5 - d0x;
            // Solves the mapping above for (u, v). A 4 x 2 source turned 180 degrees about (2, 1)
            // has corners (4, 2), (0, 2) and (4, 0), so a = (-1, 0), b = (0, -1) and det = 1;
            // pixel (0, 0) gives u = 3.5, v = 1.5, which is source pixel (3, 1).
            const double u = (rx * by - ry * bx) / det;
            const double v = (ax * ry - ay * rx) / det;
            if (!(u >= 0 && u < w && v >= 0 && v < h))
                continue;
            const std::int64_t fx = sx + static_cast<std::int64_t>(u), fy = sy + static_cast<std::int64_t>(v);
            if (fx < 0 || fy < 0 || fx >= src.width() || fy >= src.height())
                continue;
            out[px] = reinterpret_cast<const QRgb*>(src.constScanLine(static_cast<int>(fy)))[fx] | 0xFF000000u;
        }
    }
}

void RotatePicture(picture::PictureBox& dest, const picture::PictureBox& src, int angle)
{
    const QImage& from = src.Image;
    const int w = from.width(), h = from.height();
    // src must be a different box, because its image is read after dest is cleared.
    dest.cls();
    if (w == 0 || h == 0 || dest.Image.isNull())
        return;
    // A C++ remainder keeps its sign, hence the second step: -90 becomes 270.
    const int turn = ((angle % 360) + 360) % 360;
    if (turn == 90) {
        // The top row becomes the right column: in a 3 x 2 source (0, 0) goes to (1, 0).
        quarterTurn(dest.Image, from, [h](int x, int y, int& dx, int& dy) {
            dx = h - 1 - y;
            dy = x;
        });
        return;
    }
    if (turn == 270) {
        quarterTurn(dest.Image, from, [w](int x, int y, int& dx, int& dy) {
            dx = y;
            dy = w - 1 - x;
        });
        return;
    }
    // The sides are swapped in the destination, so h gives the centre's x and w its y; a side of 5
    // gives 2, one of 7 gives 4.
    RotateByPlgBlt(dest.Image, toInt(picture::roundEven64(h / 2.0)), toInt(picture::roundEven64(w / 2.0)), angle, from, 0, 0, w, h);
}

} // namespace effects
