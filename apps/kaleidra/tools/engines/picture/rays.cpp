/*
 * Distorts a picture by computing, for each result pixel, the source point it takes its colour
 * from. DrawRays walks the rows and asks raySourcePoint for that point, then limits it to the
 * picture and rounds it to one pixel without blending. Source and result are separate images, so
 * pixels already written are not read again.
 */
#include "apps/kaleidra/tools/engines/picture/rays.h"

#include <algorithm>
#include <cmath>

#include "imaging/picture/numeric.h"

namespace kaleidra {

namespace {
constexpr double kPi = 3.14159265358979;
}

// Two pixels opposite each other through the centre have the same dx / dy and the same distance,
// so they share one source point. On false, sx and sy are not written.
bool raySourcePoint(double x, double y, double cx, double cy, const RayOptions& o, double& sx, double& sy)
{
    const double dx = cx - x, dy = cy - y;
    // The reciprocal of the tangent, not an arctangent: every line through the
    // centre maps to one other direction.
    const double a = dy == 0 ? 0.0 : 1.0 / std::tan(dx / dy);
    const double d = std::sqrt(dx * dx + dy * dy);
    double r = d;
    if (d <= o.size) {
        // The wave is zero at the centre and at the rim, so the circle joins its surroundings
        // without a step. With size 100 and strength 50, d = 50 gives -50, so r becomes 0 outwards
        // and 100 inwards.
        const double wave = std::sin(d / o.size * kPi + kPi) * o.strength;
        r = o.out ? wave + d : d - wave;
    }
    if (!std::isfinite(a) || !std::isfinite(r))
        return false;
    sx = cx - r * std::cos(a);
    sy = cy + r * std::sin(a);
    return true;
}

QImage DrawRays(const QImage& sourceIn, double cx, double cy, const RayOptions& options, picture::EffectHost* progress)
{
    if (sourceIn.isNull())
        return {};
    const QImage source = sourceIn.convertToFormat(QImage::Format_RGB32);
    const int w = source.width(), h = source.height();
    QImage result(w, h, QImage::Format_RGB32);
    if (progress)
        progress->StartProgress(h, "Ray Mode");
    const float fcx = static_cast<float>(cx), fcy = static_cast<float>(cy);
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* own = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            double sx = 0, sy = 0;
            if (!raySourcePoint(x, y, fcx, fcy, options, sx, sy)) {
                out[x] = own[x] | 0xFF000000u;
                continue;
            }
            // The point can lie far outside the picture; limiting it keeps the indices below valid
            // and repeats the edge pixels there.
            sx = std::clamp(sx, 0.0, static_cast<double>(w - 1));
            sy = std::clamp(sy, 0.0, static_cast<double>(h - 1));
            const int ix = picture::roundEven(static_cast<float>(sx));
            const int iy = picture::roundEven(static_cast<float>(sy));
            out[x] = reinterpret_cast<const QRgb*>(source.constScanLine(iy))[ix] | 0xFF000000u;
        }
        if (progress)
            progress->SetProgressValue(y);
    }
    if (progress)
        progress->EndProgress();
    return result;
}

} // namespace kaleidra
