// The image program's picture tools on one 12-megapixel picture (4000 x
// 3000, or PICTURE_BENCH_IMAGE), as milliseconds per source megapixel
// ("ms/MP"):
// - DrawRays beside the ray formula as one straight loop (no progress, no
//   per-pixel function call); before timing both are run once and compared
//   ("equal" 1 when every pixel matches);
// - the stretch in both modes to 1024 x 768 and to 8000 x 6000, beside a
//   plain bilinear stretch written here.
// The one outside comparison, ImageMagick's
//   convert pic -resize 1024x768! out.bmp
// on the same file, is run by hand and its time put beside these figures.
#include <algorithm>
#include <cmath>

#include <QImage>
#include <benchmark/benchmark.h>

#include "apps/kaleidra/tools/engines/picture/rays.h"
#include "apps/kaleidra/tools/engines/picture/stretch.h"
#include "bench/support/bench_picture.h"
#include "bench/support/per_megapixel.h"
#include "imaging/picture/numeric.h"

namespace {

using benchsupport::benchPicture;
using benchsupport::timePerMegapixel;

const kaleidra::RayOptions kRays{1200, 60, true};

double centreX() { return benchPicture().width() / 2.0 + 0.25; }
double centreY() { return benchPicture().height() / 2.0 + 0.25; }

QImage referenceRays(const QImage& source, double cxIn, double cyIn, const kaleidra::RayOptions& o)
{
    const int w = source.width(), h = source.height();
    QImage out(w, h, QImage::Format_RGB32);
    const double cx = static_cast<float>(cxIn), cy = static_cast<float>(cyIn);
    const double pi = 3.14159265358979;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* own = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = cx - x, dy = cy - y;
            const double a = dy == 0 ? 0.0 : 1.0 / std::tan(dx / dy);
            const double d = std::sqrt(dx * dx + dy * dy);
            double r = d;
            if (d <= o.size) {
                const double s = std::sin(d / o.size * pi + pi) * o.strength;
                r = o.out ? s + d : d - s;
            }
            if (!std::isfinite(a) || !std::isfinite(r)) {
                row[x] = own[x] | 0xFF000000u;
                continue;
            }
            const double sx = std::clamp(cx - r * std::cos(a), 0.0, w - 1.0);
            const double sy = std::clamp(cy + r * std::sin(a), 0.0, h - 1.0);
            const int ix = picture::roundEven(static_cast<float>(sx)), iy = picture::roundEven(static_cast<float>(sy));
            row[x] = reinterpret_cast<const QRgb*>(source.constScanLine(iy))[ix] | 0xFF000000u;
        }
    }
    return out;
}

// Bilinear stretch: each target pixel from the four source pixels around
// its centre's position, weighted by distance.
QImage referenceBilinear(const QImage& source, int w, int h)
{
    QImage out(w, h, QImage::Format_RGB32);
    const int sw = source.width(), sh = source.height();
    const double fx = static_cast<double>(sw) / w, fy = static_cast<double>(sh) / h;
    for (int y = 0; y < h; ++y) {
        const double syf = std::clamp((y + 0.5) * fy - 0.5, 0.0, sh - 1.0);
        const int y0 = static_cast<int>(syf), y1 = std::min(y0 + 1, sh - 1);
        const double wy = syf - y0;
        const auto* r0 = reinterpret_cast<const QRgb*>(source.constScanLine(y0));
        const auto* r1 = reinterpret_cast<const QRgb*>(source.constScanLine(y1));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double sxf = std::clamp((x + 0.5) * fx - 0.5, 0.0, sw - 1.0);
            const int x0 = static_cast<int>(sxf), x1 = std::min(x0 + 1, sw - 1);
            const double wx = sxf - x0;
            auto mix = [&](int shift) {
                auto c = [shift](QRgb p) { return static_cast<double>((p >> shift) & 0xFF); };
                const double top = c(r0[x0]) + (c(r0[x1]) - c(r0[x0])) * wx;
                const double bottom = c(r1[x0]) + (c(r1[x1]) - c(r1[x0])) * wx;
                return static_cast<QRgb>(top + (bottom - top) * wy + 0.5) << shift;
            };
            row[x] = 0xFF000000u | mix(16) | mix(8) | mix(0);
        }
    }
    return out;
}

const QImage& source32()
{
    static const QImage s = benchPicture().convertToFormat(QImage::Format_RGB32);
    return s;
}

void BM_DrawRays(benchmark::State& state)
{
    static const bool equal = kaleidra::DrawRays(source32(), centreX(), centreY(), kRays) ==
                              referenceRays(source32(), centreX(), centreY(), kRays);
    picture::HeadlessHost host;
    timePerMegapixel(state, [] {}, [&] {
        benchmark::DoNotOptimize(kaleidra::DrawRays(source32(), centreX(), centreY(), kRays, &host));
    });
    state.counters["equal"] = equal ? 1 : 0;
}
BENCHMARK(BM_DrawRays)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RaysReference(benchmark::State& state)
{
    timePerMegapixel(state, [] {}, [] {
        benchmark::DoNotOptimize(referenceRays(source32(), centreX(), centreY(), kRays));
    });
}
BENCHMARK(BM_RaysReference)->Unit(benchmark::kMillisecond)->Iterations(3);

// Arguments: target width, height, and 1 for smooth.
void BM_Stretch(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const bool smooth = state.range(2) != 0;
    timePerMegapixel(state, [] {}, [&] {
        benchmark::DoNotOptimize(kaleidra::stretchPicture(source32(), w, h, smooth));
    });
}
BENCHMARK(BM_Stretch)
    ->Args({1024, 768, 1})->Args({1024, 768, 0})->Args({8000, 6000, 1})->Args({8000, 6000, 0})
    ->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BilinearReference(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    timePerMegapixel(state, [] {}, [&] { benchmark::DoNotOptimize(referenceBilinear(source32(), w, h)); });
}
BENCHMARK(BM_BilinearReference)->Args({1024, 768})->Args({8000, 6000})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
