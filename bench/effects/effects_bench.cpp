// Pixel effects on one 12-megapixel picture (4000 x 3000), as milliseconds
// per megapixel ("ms/MP"). The picture is PICTURE_BENCH_IMAGE when set, else
// the same synthetic picture the picture engine's benchmark makes. Each
// effect runs beside a reference: the same formula in one plain scanline loop
// (overlays: the mask drawn by QPainter, then one blend loop). Before timing,
// each pair is run once and its pixels compared; "equal" is 1 when they match.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/support/bench_picture.h"
#include "bench/support/per_megapixel.h"
#include "imaging/effects/effect_math.h"
#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/effects.h"
#include "platform/canvas.h"
#include "platform/random.h"

namespace {

using effects::EffectFrame;

// Effects and references both start from this one picture, so their results can be compared pixel
// by pixel. Code that alters pixels works on a copy().
const QImage& sourceImage() { return benchsupport::benchPicture(); }

// A second picture of the bench picture's size (made with the setup, untimed).
const QImage& otherPicture()
{
    // Flipping both ways keeps the size, and pixel (0, 0) comes from the far corner. The static is
    // built on the first call and kept.
    static const QImage p = sourceImage().mirrored(true, true);
    return p;
}

using benchsupport::benchMegapixels;

// The main window's state after a load and the options window's opening.
struct Setup {
    // Declared before frame because members are initialised in that order and frame is constructed
    // from host.
    picture::HeadlessHost host;
    EffectFrame frame{host};
    Setup()
    {
        host.Pic1().setPicture(sourceImage());
        frame.ResizePixelArrays();
        frame.SetWorkRegionWhole();
        host.TempMem().setPicture(sourceImage());
        host.Tempmem2().setPicture(sourceImage());
        frame.BeginEffect();
        // The result is dropped on purpose: the call builds the static picture now, so the first
        // timed PaintPicture run does not pay for the flip.
        otherPicture();
    }
    // x2 and y2 come from the work region, while w and h are the picture's size. Each effect in
    // cases() takes one pair or the other, so they must not be interchanged.
    int x2() const { return frame.region().x2; }
    int y2() const { return frame.region().y2; }
    int w() const { return frame.pictureWidth(); }
    int h() const { return frame.pictureHeight(); }
};

Setup& setup()
{
    // Built on first use rather than at program start, then shared by all cases. Whatever reset()
    // does not restore carries over from one case to the next.
    static Setup s;
    return s;
}

// Puts the picture back before each run (not timed).
void reset(Setup& s)
{
    // copy() is deep, so an effect writes to pixels of its own: the shared source stays intact and
    // no detaching copy falls into the timed part.
    s.host.Pic1().Image = sourceImage().copy();
    s.host.TempMem().Image = sourceImage().copy();
}

struct Case {
    const char* name;
    // agreement() uses this to choose between TempMem and Pic1. With the wrong value it would
    // compare an image that does not hold the effect's result.
    bool toWork; // the result lands in TempMem
    std::function<void(Setup&)> ours;
    std::function<QImage()> reference;
};

// Plain references.
struct Planes {
    int w, h;
    // Signed 32-bit values, since refNeon writes back results that may exceed 255.
    std::vector<std::int32_t> r, g, b; // w x h, row by row
};
Planes split(const QImage& image)
{
    Planes p{image.width(), image.height(), {}, {}, {}};
    const std::size_t n = static_cast<std::size_t>(p.w) * p.h;
    p.r.resize(n);
    p.g.resize(n);
    p.b.resize(n);
    for (int y = 0; y < p.h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < p.w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * p.w + x;
            p.r[i] = qRed(line[x]);
            p.g[i] = qGreen(line[x]);
            p.b[i] = qBlue(line[x]);
        }
    }
    return p;
}

// An empty c leaves the pixel as it was. Colours here carry red in the low byte, the reverse of
// QRgb, so 0xC00000 unpacks to red 0, green 0, blue 192.
void put(QImage& image, int x, int y, std::optional<std::uint32_t> c)
{
    if (c)
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgb(*c & 255, (*c >> 8) & 255, (*c >> 16) & 255);
}

// The planes are updated in place, so each pixel sees its left neighbour's new value but the old
// values to its right. With left 10, own 100, then 90 and 50, and amount 20, the result is |10 +
// 100 - 90 - 50 + 20| = 10, which the next pixel reads as its left. The last row and column stay
// unchanged.
QImage refNeon(int amount)
{
    Planes p = split(sourceImage());
    QImage out = sourceImage().copy();
    for (int y = 0; y < p.h - 1; ++y) {
        std::int32_t* ch[3] = {&p.r[static_cast<std::size_t>(y) * p.w], &p.g[static_cast<std::size_t>(y) * p.w],
                               &p.b[static_cast<std::size_t>(y) * p.w]};
        for (int x = 0; x < p.w - 1; ++x) {
            std::int32_t v[3];
            for (int c = 0; c < 3; ++c) {
                // Left of column 0 and right of the last column: the spare, 0.
                const std::int32_t left = x > 0 ? ch[c][x - 1] : 0;
                // x stops at w - 2, so x + 1 is always inside the row, but x + 2 reaches w at the
                // last step and needs the test.
                const std::int32_t r1 = ch[c][x + 1], r2 = x + 2 < p.w ? ch[c][x + 2] : 0;
                v[c] = ch[c][x] = std::abs(left + ch[c][x] - r1 - r2 + amount);
            }
            put(out, x, y, effects::composeLong(v[0], v[1], v[2]));
        }
    }
    return out;
}

// The channels are chained: green uses the new red, and blue uses the new red and green. From
// (100, 50, 50), red is look(2) = 132, green is look(132 / 50) = 137 and blue is look(132 / 137) =
// 107. Computing all three from the old values would give another picture.
QImage refUnreal()
{
    QImage out = sourceImage().copy();
    auto look = [](double q) { return std::fabs(std::sin(std::atan(q)) * 125 + 20); };
    for (int y = 0; y < out.height() - 1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width() - 1; ++x) {
            int R = qRed(line[x]), G = qGreen(line[x]), B = qBlue(line[x]);
            // Keeps the first two divisions away from zero. The third divides by the new green,
            // which is at least 20 because look() of a ratio that is not negative lies between 20
            // and 145.
            if (G == 0 || B == 0)
                G = B = 1;
            R = picture::roundEven(look(double(G) / B));
            G = picture::roundEven(look(double(R) / B));
            B = picture::roundEven(look(double(R) / G));
            line[x] = qRgb(std::min(R, 255), std::min(G, 255), std::min(B, 255));
        }
    }
    return out;
}

QImage refNoise(int amount)
{
    // The draws go column by column, so this reference walks columns too.
    platform::Random rng;
    QImage out = sourceImage().copy();
    // An amount of 30 gives f = 1.2, so a channel of 120 with a draw of 0.5 becomes (60 + 120) /
    // 1.2 = 150. Each pixel uses three draws, in the order red, green, blue.
    const double f = amount / 25.0;
    for (int x = 1; x < out.width() - 1; ++x)
        for (int y = 1; y < out.height() - 1; ++y) {
            const QRgb p = sourceImage().pixel(x, y);
            const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
            double v[3];
            for (int i = 0; i < 3; ++i)
                v[i] = (rng.next() * c[i] + c[i]) / f;
            put(out, x, y, effects::composeReal(v[0], v[1], v[2]));
        }
    return out;
}

// Only the split into planes is work here. DoNotOptimize keeps it from being removed, and the
// source is returned because the picture itself should come out unchanged.
QImage refBegin()
{
    Planes p = split(sourceImage());
    benchmark::DoNotOptimize(p.r.data());
    return sourceImage();
}

// An overlay: mask by QPainter, then one blend loop.
QImage refBlend(const std::function<void(QPainter&, int w, int h)>& draw, double opacity)
{
    // Black means "not drawn" in the mask, so a black pen would leave no trace in the blend.
    QImage mask(sourceImage().size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
        // The inner block ends the painter before the mask's rows are read.
        QPainter p(&mask);
        draw(p, mask.width(), mask.height());
    }
    QImage out = sourceImage().copy();
    // Opacity counts in tenths: 5 gives a = 0.5, so a blue of 100 under a mask blue of 192 becomes
    // 50 + 96 = 146.
    const double a = opacity / 10;
    for (int y = 0; y < out.height(); ++y) {
        // The blend test masks off the top byte, since black in RGB32 is 0xFF000000 and would
        // otherwise count as drawn.
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((m[x] & 0xFFFFFF) != 0)
                o[x] = qRgb(picture::roundEven(qRed(o[x]) * (1 - a) + a * qRed(m[x])),
                            picture::roundEven(qGreen(o[x]) * (1 - a) + a * qGreen(m[x])),
                            picture::roundEven(qBlue(o[x]) * (1 - a) + a * qBlue(m[x])));
    }
    return out;
}

QImage refSinus(int distance, int amplitude, int wave, double opacity, std::uint32_t colour)
{
    QImage out = sourceImage().copy();
    const double a = opacity / 10;
    for (int x = 0; x < out.width(); ++x) {
        // One offset per column, so no pixel is blended twice. With amplitude 10 and wave 3,
        // column 60 gives cos(3.14), an offset of -10: the point for y = 0 falls outside and is
        // skipped, and the one for y = 10 lands on row 0. The constant 3.14 is part of the
        // formula, and a finer pi would shift points far to the right.
        const int off = picture::roundEven(amplitude * std::cos(double(x) * wave / 180 * 3.14));
        for (int y = 0; y < out.height(); y += distance) {
            const int yt = y + off;
            if (yt < 0 || yt >= out.height())
                continue;
            const QRgb p = out.pixel(x, yt);
            out.setPixel(x, yt, qRgb(picture::roundEven(qRed(p) * (1 - a) + a * (colour & 255)),
                                     picture::roundEven(qGreen(p) * (1 - a) + a * ((colour >> 8) & 255)),
                                     picture::roundEven(qBlue(p) * (1 - a) + a * ((colour >> 16) & 255))));
        }
    }
    return out;
}

QImage refFlipX()
{
    const QImage& in = sourceImage();
    // A separate image is needed because writing in place would overwrite pixels still to be read.
    // It needs no fill, as every pixel is assigned.
    QImage out(in.size(), QImage::Format_RGB32);
    const int w = in.width();
    for (int y = 0; y < in.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            dst[x] = src[w - 1 - x];
    }
    return out;
}

// Every pixel through one colour function.
template <class Op>
QImage refPointwise(Op op)
{
    QImage out = sourceImage().copy();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = op(line[x]);
    }
    return out;
}

// Red is in the low byte, so this is blue 192, the same ink as QColor(0, 0, 192) and the 192
// written out in the references below.
const std::uint32_t kInk = 0xC00000;

std::vector<Case>& cases()
{
    // Static because the registered benchmarks hold references to its elements; adding or removing
    // entries after registration could leave them dangling.
    static std::vector<Case> list = {
        {"BeginEffect", false, [](Setup& s) { s.frame.BeginEffect(); }, refBegin},
        {"NeonPicture", true, [](Setup& s) { NeonPicture(s.frame, 0, 0, s.x2(), s.y2(), 20); }, [] { return refNeon(20); }},
        {"UnrealPicture", false, [](Setup& s) { UnrealPicture(s.frame, 0, 0, s.x2(), s.y2()); }, refUnreal},
        {"AddNoisePicture", true,
         [](Setup& s) {
             // Rewinds the shared generator so each run gets the same draws. Otherwise a run would
             // continue where the last one stopped and could not match refNoise.
             platform::rng().setState(platform::Random::kStartState);
             AddNoisePicture(s.frame, 0, 0, s.x2(), s.y2(), 30);
         },
         [] { return refNoise(30); }},
        {"AddCircles", false, [](Setup& s) { AddCircles(s.frame, 0, 0, s.w(), s.h(), 2, 5, kInk); },
         [] {
             return refBlend([](QPainter& p, int w, int h) {
                 p.setPen(QPen(QColor(0, 0, 192), 1));
                 // Half the width serves for both sides: 4000 gives floor(2828.4) = 2828. The loop
                 // draws before it tests, so the last circle has radius 2830.
                 const double stop = std::floor(std::sqrt(2 * (w / 2.0) * (w / 2.0)));
                 for (double r = 2; ; r += 2) {
                     p.drawEllipse(QPointF(std::floor(w / 2.0 + 0.5), std::floor(h / 2.0 + 0.5)), r, r);
                     if (stop < r)
                         break;
                 }
             }, 5);
         }},
        {"SinusLinX", false, [](Setup& s) { SinusLinX(s.frame, 0, 0, s.w(), s.h(), 5, 3, 10, kInk, 2, 0); },
         [] { return refSinus(2, 10, 3, 5, kInk); }},
        {"GCBorder1", false, [](Setup& s) { GCBorder1(s.frame, 400, 5, 0x008000, 0x00FFFF); },
         [] {
             return refBlend([](QPainter& p, int w, int h) {
                 // For 4000 x 3000, R is 2400 and the aspect 0.75, so the rings shrink from 2400 x
                 // 1800 to 2001 x 1500.75, just outside the picture's edges at their middles.
                 const double R = std::nearbyint(h >= w ? h / 2.0 + 400 : w / 2.0 + 400), aspect = double(h) / w;
                 float r = 0, g = 128, b = 0;
                 for (int k = 0; k < 400; ++k) {
                     // The pen is 2 wide while the radii step by 1, so neighbouring rings overlap
                     // and the later, inner one wins.
                     p.setPen(QPen(QColor(picture::roundEven(r), picture::roundEven(g), picture::roundEven(b)), 2));
                     const double rad = R - k;
                     p.drawEllipse(QPointF(std::floor(w / 2.0 + 0.5), std::floor(h / 2.0 + 0.5)),
                                   aspect <= 1 ? rad : rad / aspect, aspect <= 1 ? rad * aspect : rad);
                     r += 255 / 400.0f;
                     g += 127 / 400.0f;
                 }
             }, 5);
         }},
        // Three simple ones that bench/effects/peers.sh also times in an outside tool.
        {"FlipX", false, [](Setup& s) { FlipX(s.frame); }, refFlipX},
        {"PhotoNegativeComp", false, [](Setup& s) { PhotoNegativeComp(s.frame, 0, 0, s.x2(), s.y2(), 0); },
         [] { return refPointwise([](QRgb p) { return p ^ 0x00FF0000u; }); }},
        {"SwapComponent", false, [](Setup& s) { SwapComponent(s.frame, 0, 0, s.x2(), s.y2(), 0); },
         [] { return refPointwise([](QRgb p) { return qRgb(qBlue(p), qGreen(p), qRed(p)); }); }},
        // Three more for peers.sh: a solid colour at half strength, grey, negative.
        {"BlendSolidColor", false, [](Setup& s) { BlendSolidColor(s.frame, 5, kInk); },
         [] {
             // The ink's red and green are 0, so those channels are just halved, while blue gains
             // 96: 100 becomes 146.
             return refPointwise([](QRgb p) {
                 return qRgb(picture::roundEven(qRed(p) * 0.5), picture::roundEven(qGreen(p) * 0.5),
                             picture::roundEven(qBlue(p) * 0.5 + 0.5 * 192));
             });
         }},
        {"GrayScalePicture", true, [](Setup& s) { GrayScalePicture(s.frame, 0, 0, s.x2(), s.y2(), 100); },
         [] {
             return refPointwise([](QRgb p) {
                 // The weights add up to 1000, so greys keep their value; pure red gives 56.61,
                 // rounded to 57.
                 const int g = std::clamp(picture::roundEven((222.0 * qRed(p) + 707.0 * qGreen(p) + 71.0 * qBlue(p)) / 1000), 0, 255);
                 return qRgb(g, g, g);
             });
         }},
        {"PhotoNegative", true, [](Setup& s) { PhotoNegative(s.frame, 0, 0, s.x2(), s.y2(), 255); },
         [] { return refPointwise([](QRgb p) { return p ^ 0x00FFFFFFu; }); }},
        // The canvas painting a whole picture onto the work picture at its own
        // size, beside one QPainter call into a kept image.
        {"PaintPicture", true,
         [](Setup& s) {
             platform::ImageCanvas canvas(s.host.TempMem().Image);
             canvas.paintPicture(otherPicture(), 0, 0);
         },
         [] {
             // Kept between calls so that later runs time only the draw. The old content does not
             // matter, because the drawn picture covers it entirely.
             static QImage out = sourceImage().copy();
             QPainter(&out).drawImage(0, 0, otherPicture());
             return out;
         }},
    };
    return list;
}

// Share of equal pixels between our effect and its reference, once.
double agreement(const Case& c)
{
    Setup& s = setup();
    reset(s);
    c.ours(s);
    const QImage ours = c.toWork ? s.host.TempMem().Image : s.host.Pic1().Image;
    const QImage ref = c.reference();
    long same = 0;
    for (int y = 0; y < ref.height(); ++y)
        for (int x = 0; x < ref.width(); ++x)
            same += (ours.pixel(x, y) & 0xFFFFFF) == (ref.pixel(x, y) & 0xFFFFFF);
    // A share, not a flag: 12,000 differing pixels in 12 million give 0.999. The loops run over
    // the reference's size, so the divisor must equal that pixel count.
    return same / (benchMegapixels() * 1e6);
}

// The initialiser runs during static initialisation and registers two benchmarks per case. It only
// stores callables, so the pictures are not built until a benchmark runs.
const bool registered = [] {
    for (Case& c : cases()) {
        benchmark::RegisterBenchmark((std::string(c.name) + "/ours").c_str(), [&c](benchmark::State& state) {
            Setup& s = setup();
            benchsupport::timePerMegapixel(state, [&s] { reset(s); s.frame.BeginEffect(); }, [&] { c.ours(s); });
            // The comparison follows the timed loop and starts from its own reset(), so it adds
            // nothing to the measured time.
            state.counters["equal"] = agreement(c);
        })->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark((std::string(c.name) + "/reference").c_str(), [&c](benchmark::State& state) {
            benchsupport::timePerMegapixel(state, [] {}, [&] { benchmark::DoNotOptimize(c.reference().constBits()); });
        })->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    return true;
}();

} // namespace
