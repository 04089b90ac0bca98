// Each worker of the picture engine on one 12-megapixel picture (4000 x 3000),
// reported as milliseconds per megapixel (the "ms/MP" counter). The picture
// is the file named by PICTURE_BENCH_IMAGE when set (so outside tools can be
// timed on the same file), else a synthetic photo-like picture.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>

#include <QImage>
#include <benchmark/benchmark.h>

#include "imaging/picture/effect_host.h"
#include "imaging/picture/filter.h"
#include "imaging/picture/histogram.h"
#include "imaging/picture/img_process.h"
#include "imaging/picture/pixel_buffer.h"

namespace {

using picture::PixelBuffer;

const QImage& sourceImage()
{
    static const QImage image = [] {
        if (const char* path = std::getenv("PICTURE_BENCH_IMAGE")) {
            QImage loaded(QString::fromLocal8Bit(path));
            if (!loaded.isNull())
                return loaded.convertToFormat(QImage::Format_RGB32);
        }
        QImage made(4000, 3000, QImage::Format_RGB32);
        std::uint32_t noise = 12345;
        for (int y = 0; y < made.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(made.scanLine(y));
            for (int x = 0; x < made.width(); ++x) {
                noise = noise * 1103515245u + 12345u;
                const int n = static_cast<int>((noise >> 16) & 31) - 16;
                line[x] = qRgb(std::clamp(x * 255 / 4000 + n, 0, 255), std::clamp(y * 255 / 3000 + n, 0, 255),
                               std::clamp(((x + y) / 16) % 256 + n, 0, 255));
            }
        }
        return made;
    }();
    return image;
}

const PixelBuffer& source()
{
    static const PixelBuffer buffer = picture::bufferFromImage(sourceImage());
    return buffer;
}

double megapixels() { return static_cast<double>(source().width) * source().height / 1e6; }

// Runs op on a fresh copy of the picture each iteration; the copy is not
// timed. The "ms/MP" counter is the operation's wall time per megapixel.
void run(benchmark::State& state, const std::function<void(PixelBuffer&)>& op)
{
    PixelBuffer work;
    double totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        work = source();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        op(work);
        benchmark::DoNotOptimize(work.bytes.data());
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (state.iterations() > 0)
        state.counters["ms/MP"] = totalMs / static_cast<double>(state.iterations()) / megapixels();
}

picture::HeadlessHost& host()
{
    static picture::HeadlessHost h;
    return h;
}

#define PICTURE_BENCH(name, body)                                                  \
    void name(benchmark::State& state) { run(state, [&](PixelBuffer& p) { body; }); } \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(3)

PICTURE_BENCH(Convolve3x3Box, { picture::cFilter f(&host()); std::vector<double> k; f.Convolve(p, picture::kBox, k); });
PICTURE_BENCH(DeConvolve3x3Gaussian, { picture::cFilter f(&host()); std::vector<double> k; f.DeConvolve(p, picture::kGaussian, k); });
PICTURE_BENCH(Convolve5x5Luminance, { picture::cFilter f(&host()); f.setKernelSize(5); std::vector<double> k; f.Convolve(p, picture::kDisc, k); });
PICTURE_BENCH(RankMinimum3x3, { picture::cFilter f(&host()); f.RankFilter(p, 2); });
PICTURE_BENCH(EdgeDetection, { picture::cFilter f(&host()); f.EdgeDetection(p, 13, 0, true); });
PICTURE_BENCH(EqualizeHisto, { picture::cHistogram h; h.EqualizeHisto(p, 3); });
PICTURE_BENCH(StretchHisto, { picture::cHistogram h; float factor = 1; h.StretchHisto(p, 2, factor, 3); });
PICTURE_BENCH(ChangeBrightness, { picture::cImgProcess ip(&host()); ip.ChangeBrightness(p, 70, 0); });
PICTURE_BENCH(GrayScale, { picture::cImgProcess ip(&host()); ip.GrayScale(p); });
PICTURE_BENCH(BlackWhite, { picture::cImgProcess ip(&host()); ip.BlackWhite(p); });
PICTURE_BENCH(Negative, { picture::cImgProcess ip(&host()); ip.Negative(p); });
PICTURE_BENCH(Colourise, { host().setParameterText("30"); picture::cImgProcess ip(&host()); ip.Colourise(p); });
PICTURE_BENCH(Fade, { host().setParameterText("60"); picture::cImgProcess ip(&host()); ip.Fade(p); });
PICTURE_BENCH(AddNoise, { picture::cImgProcess ip(&host()); ip.AddNoise(p, 40); });
PICTURE_BENCH(ReduceColorsDiffused, { picture::PreparePalette(); picture::cImgProcess ip(&host()); ip.ReduceColors(p, true); });
PICTURE_BENCH(BathRoom, { host().setParameterText("3"); picture::cImgProcess ip(&host()); ip.BathRoom(p); });
PICTURE_BENCH(Melt, { picture::cImgProcess ip(&host()); ip.Melt(p); });
PICTURE_BENCH(Relief, { picture::cImgProcess ip(&host()); ip.Relief(p); });
PICTURE_BENCH(Pixelize, { host().setParameterText("8"); picture::cImgProcess ip(&host()); ip.Pixelize(p, 8); });
PICTURE_BENCH(Caricature, { std::int32_t c = 0; picture::cImgProcess ip(&host()); ip.Caricature(p, 0, c); });
PICTURE_BENCH(FishEye, { std::int32_t c = 0; picture::cImgProcess ip(&host()); ip.FishEye(p, 0, c); });
PICTURE_BENCH(Swirle, { picture::cImgProcess ip(&host()); ip.Swirle(p, 0, 0, 0); });
PICTURE_BENCH(FlipLeftRight, { picture::cImgProcess ip(&host()); ip.Flip(p, 1); });
PICTURE_BENCH(RotateClockwise, { picture::cImgProcess ip(&host()); ip.Rotate(p, 1); });
PICTURE_BENCH(ResampleToHalf, { picture::cImgProcess ip(&host()); ip.Resample(p.width / 2, p.height / 2, p); });
PICTURE_BENCH(BufferFromImage, { p = picture::bufferFromImage(sourceImage()); });
PICTURE_BENCH(ImageFromBuffer, { benchmark::DoNotOptimize(picture::imageFromBuffer(p).bits()); });

} // namespace

BENCHMARK_MAIN();
