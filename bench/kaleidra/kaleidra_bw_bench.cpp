// The black and white window's six error diffusions on one 12-megapixel
// picture (4000 x 3000, or PICTURE_BENCH_IMAGE), as milliseconds per
// megapixel ("ms/MP"), beside a plain Floyd-Steinberg written here (float
// error rows, threshold 128). Reading the picture into the working buffers
// is left out of the timing; the grey levels, the mean and the diffusion are
// in it. "white%" is the share of white pixels, a check that each run did
// real work; thresholds differ, so only the speeds compare.
// The outside comparison, ImageMagick's
//   convert pic -colorspace Gray -dither FloydSteinberg -monochrome out.bmp
// on the same file, is run by hand: with KALEIDRA_BW_BENCH_SAVE=<file.bmp>
// the bench writes its picture there first.
#include <cstdlib>
#include <vector>

#include <QImage>
#include <benchmark/benchmark.h>

#include "apps/kaleidra/tools/engines/bw/bw_engine.h"
#include "bench/support/bench_picture.h"
#include "bench/support/per_megapixel.h"

namespace {

using benchsupport::benchPicture;
using benchsupport::timePerMegapixel;

double whiteShare(const std::vector<std::uint8_t>& pixels)
{
    std::size_t white = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        white += pixels[i] == 255;
    return pixels.empty() ? 0.0 : 100.0 * static_cast<double>(white) / static_cast<double>(pixels.size() / 4);
}

void savePictureOnce()
{
    static const bool saved = [] {
        if (const char* path = std::getenv("KALEIDRA_BW_BENCH_SAVE"))
            return benchPicture().save(QString::fromLocal8Bit(path));
        return false;
    }();
    (void)saved;
}

void BM_Diffusion(benchmark::State& state)
{
    savePictureOnce();
    const auto method = static_cast<kaleidra::BwMethod>(state.range(0));
    state.SetLabel(std::string(kaleidra::bwMethodInfo(method).displayName));
    kaleidra::BwBuffers buffers;
    const kaleidra::BwConstants constants;
    timePerMegapixel(state, [&] { buffers.BitmapToDibArrays(benchPicture()); },
                     [&] { kaleidra::RunBwMethod(buffers, method, constants); });
    state.counters["white%"] = whiteShare(buffers.resultPixels());
}
BENCHMARK(BM_Diffusion)
    ->Arg(static_cast<int>(kaleidra::BwMethod::FloydSteinbergA))
    ->Arg(static_cast<int>(kaleidra::BwMethod::FloydSteinbergB))
    ->Arg(static_cast<int>(kaleidra::BwMethod::Stucki))
    ->Arg(static_cast<int>(kaleidra::BwMethod::Burkes))
    ->Arg(static_cast<int>(kaleidra::BwMethod::Sierra))
    ->Arg(static_cast<int>(kaleidra::BwMethod::JarvisEtAl))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Plain Floyd-Steinberg: grey from the picture, error in two float rows,
// 7/16, 3/16, 5/16, 1/16, left to right on every row.
std::vector<std::uint8_t> referenceFloydSteinberg(const QImage& picture)
{
    const int w = picture.width(), h = picture.height();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4, 0);
    std::vector<float> here(static_cast<std::size_t>(w) + 2, 0.0f), next(here.size(), 0.0f);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        std::uint8_t* o = out.data() + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const float v = static_cast<float>((qRed(row[x]) + qGreen(row[x]) + qBlue(row[x])) / 3) + here[x + 1];
            const float target = v > 128.0f ? 255.0f : 0.0f;
            if (target > 0)
                o[4 * x] = o[4 * x + 1] = o[4 * x + 2] = 255;
            const float e = (v - target) / 16.0f;
            here[x + 2] += 7 * e;
            next[x] += 3 * e;
            next[x + 1] += 5 * e;
            next[x + 2] += e;
        }
        std::swap(here, next);
        std::fill(next.begin(), next.end(), 0.0f);
    }
    return out;
}

void BM_FloydSteinbergReference(benchmark::State& state)
{
    std::vector<std::uint8_t> out;
    timePerMegapixel(state, [] {}, [&] { out = referenceFloydSteinberg(benchPicture()); });
    state.counters["white%"] = whiteShare(out);
}
BENCHMARK(BM_FloydSteinbergReference)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
