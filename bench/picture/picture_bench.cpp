// Each worker of the picture engine on one 12-megapixel picture (4000 x 3000),
// reported as milliseconds per megapixel (the "ms/MP" counter). The picture
// is the file named by PICTURE_BENCH_IMAGE when set (so outside tools can be
// timed on the same file), else a synthetic photo-like picture. Every worker
// runs on one thread and on the default number; the "checksum" counter folds
// its output so the two can be compared. peers.sh beside this file times the
// same work in two outside tools and prints our time over the best of theirs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include <QImage>
#include <benchmark/benchmark.h>

#include "bench/support/bench_picture.h"
#include "imaging/picture/effect_host.h"
#include "imaging/picture/filter.h"
#include "imaging/picture/histogram.h"
#include "imaging/picture/img_process.h"
#include "imaging/picture/jpeg_writer.h"
#include "imaging/picture/parallel.h"
#include "imaging/picture/pixel_buffer.h"
#include "platform/random.h"

namespace {

using picture::PixelBuffer;

const QImage& sourceImage() { return benchsupport::benchPicture(); }

const PixelBuffer& source()
{
    static const PixelBuffer buffer = picture::bufferFromImage(sourceImage());
    return buffer;
}

double megapixels() { return static_cast<double>(source().width) * source().height / 1e6; }

// Runs op on a fresh copy of the picture each iteration; the copy is not
// timed. The "ms/MP" counter is the operation's mean wall time per
// megapixel, "least ms/MP" its fastest iteration's: on a shared machine the
// least is the figure others' work disturbs least.
void run(benchmark::State& state, const std::function<void(PixelBuffer&)>& op)
{
    PixelBuffer work;
    double totalMs = 0;
    double leastMs = std::numeric_limits<double>::infinity();
    for (auto _ : state) {
        state.PauseTiming();
        work = source();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        op(work);
        benchmark::DoNotOptimize(work.bytes.data());
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        leastMs = std::min(leastMs, ms);
        totalMs += ms;
    }
    if (state.iterations() > 0) {
        state.counters["ms/MP"] = totalMs / static_cast<double>(state.iterations()) / megapixels();
        state.counters["least ms/MP"] = leastMs / megapixels();
    }
    // The output's bytes folded to 32 bits, so one thread and many can be compared.
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint8_t b : work.bytes)
        h = (h ^ b) * 0x100000001b3ull;
    state.counters["checksum"] = static_cast<double>(static_cast<std::uint32_t>(h ^ (h >> 32)));
}

picture::HeadlessHost& host()
{
    static picture::HeadlessHost h;
    return h;
}

// A disc kernel of the given side on the luminance or on each colour byte.
void convolveDisc(PixelBuffer& p, int side, bool luminance)
{
    picture::cFilter f(&host());
    picture::LumaFiltering = luminance;
    f.setKernelSize(side);
    std::vector<double> k;
    f.Convolve(p, picture::kDisc, k);
    picture::LumaFiltering = true;
}

// Each worker twice: on one thread and on the default number (one a core).
struct Worker {
    const char* name;
    std::function<void(PixelBuffer&)> op;
};

const Worker kWorkers[] = {
    {"Convolve3x3Box", [](PixelBuffer& p) { picture::cFilter f(&host()); std::vector<double> k; f.Convolve(p, picture::kBox, k); }},
    {"DeConvolve3x3Gaussian", [](PixelBuffer& p) { picture::cFilter f(&host()); std::vector<double> k; f.DeConvolve(p, picture::kGaussian, k); }},
    {"Convolve5x5Luminance", [](PixelBuffer& p) { convolveDisc(p, 5, true); }},
    {"Convolve7x7Luminance", [](PixelBuffer& p) { convolveDisc(p, 7, true); }},
    {"Convolve11x11Luminance", [](PixelBuffer& p) { convolveDisc(p, 11, true); }},
    {"Convolve101x101Luminance", [](PixelBuffer& p) { convolveDisc(p, 101, true); }},
    {"Convolve5x5Colour", [](PixelBuffer& p) { convolveDisc(p, 5, false); }},
    {"Convolve7x7Colour", [](PixelBuffer& p) { convolveDisc(p, 7, false); }},
    {"Convolve11x11Colour", [](PixelBuffer& p) { convolveDisc(p, 11, false); }},
    {"RankMinimum3x3", [](PixelBuffer& p) { picture::cFilter f(&host()); f.RankFilter(p, 2); }},
    {"RankMaximum3x3", [](PixelBuffer& p) { picture::cFilter f(&host()); f.RankFilter(p, 3); }},
    {"RankMinimum5x5Luminance", [](PixelBuffer& p) { picture::cFilter f(&host()); f.setKernelSize(5); f.RankFilter(p, 2); }},
    {"EdgeDetection", [](PixelBuffer& p) { picture::cFilter f(&host()); f.EdgeDetection(p, 13, 0, true); }},
    {"EqualizeHisto", [](PixelBuffer& p) { picture::cHistogram h; h.EqualizeHisto(p, 3); }},
    {"StretchHisto", [](PixelBuffer& p) { picture::cHistogram h; float factor = 1; h.StretchHisto(p, 2, factor, 3); }},
    {"ChangeBrightness", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.ChangeBrightness(p, 70, 0); }},
    {"ChangeContrast", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.ChangeContrast(p, 70, 0); }},
    {"ChangeGamma", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.ChangeGamma(p, 70, 0); }},
    {"GrayScale", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.GrayScale(p); }},
    {"BlackWhite", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.BlackWhite(p); }},
    {"Negative", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.Negative(p); }},
    {"Colourise", [](PixelBuffer& p) { host().setParameterText("30"); picture::cImgProcess ip(&host()); ip.Colourise(p); }},
    {"Fade", [](PixelBuffer& p) { host().setParameterText("60"); picture::cImgProcess ip(&host()); ip.Fade(p); }},
    {"AddNoise", [](PixelBuffer& p) { platform::rng().setState(platform::Random::kStartState); picture::cImgProcess ip(&host()); ip.AddNoise(p, 40); }},
    {"ReduceColorsDiffused", [](PixelBuffer& p) { picture::PreparePalette(); picture::cImgProcess ip(&host()); ip.ReduceColors(p, true); }},
    {"BathRoom", [](PixelBuffer& p) { host().setParameterText("3"); picture::cImgProcess ip(&host()); ip.BathRoom(p); }},
    {"Melt", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.Melt(p); }},
    {"Relief", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.Relief(p); }},
    {"Pixelize", [](PixelBuffer& p) { host().setParameterText("8"); picture::cImgProcess ip(&host()); ip.Pixelize(p, 8); }},
    {"Caricature", [](PixelBuffer& p) { std::int32_t c = 0; picture::cImgProcess ip(&host()); ip.Caricature(p, 0, c); }},
    {"FishEye", [](PixelBuffer& p) { std::int32_t c = 0; picture::cImgProcess ip(&host()); ip.FishEye(p, 0, c); }},
    {"Swirle", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.Swirle(p, 0, 0, 0); }},
    {"FlipLeftRight", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.Flip(p, 1); }},
    {"FlipTopBottom", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.Flip(p, 0); }},
    {"RotateClockwise", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.Rotate(p, 1); }},
    {"RotateCounterClockwise", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.Rotate(p, 0); }},
    {"ResampleToHalf", [](PixelBuffer& p) { picture::cImgProcess ip(&host()); ip.Resample(p.width / 2, p.height / 2, p); }},
    {"BufferFromImage", [](PixelBuffer& p) { p = picture::bufferFromImage(sourceImage()); }},
    {"ImageFromBuffer", [](PixelBuffer& p) { benchmark::DoNotOptimize(picture::imageFromBuffer(p).bits()); }},
};

const bool registered = [] {
    for (const Worker& w : kWorkers)
        for (int threads : {1, 0}) {
            const std::string name = std::string(w.name) + (threads == 1 ? "/one_thread" : "/default_threads");
            const auto op = w.op;
            benchmark::RegisterBenchmark(name.c_str(), [op, threads](benchmark::State& state) {
                picture::setWorkerThreads(threads);
                run(state, op);
                picture::setWorkerThreads(0);
            })->Unit(benchmark::kMillisecond)->Iterations(3);
        }
    return true;
}();

} // namespace

// PICTURE_BENCH_SAVE=file.jpg writes the synthetic picture as a JPEG with our
// own writer and ends, so outside tools can be given the very same picture.
int main(int argc, char** argv)
{
    if (const char* path = std::getenv("PICTURE_BENCH_SAVE")) {
        std::string error;
        if (!picture::SaveDIB(sourceImage(), path, 92, &error)) {
            std::fprintf(stderr, "cannot write %s: %s\n", path, error.c_str());
            return 1;
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
