// The named filters, fixed kernels, bevelled tiles and quarter turn on the
// bench's 12-megapixel picture, as milliseconds per megapixel ("ms/MP"),
// each beside a plain loop of the same result (Reduce Noise: a sorting
// network for the fourth smallest of eight). Each pair runs once first and
// "equal" is 1 when their pixels match. The named filters' figures include
// the engine's copy in and out, which "EngineCopy" times alone.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QTransform>
#include <benchmark/benchmark.h>

#include "bench/support/bench_picture.h"
#include "bench/support/per_megapixel.h"
#include "imaging/effects/bevel_tiles.h"
#include "imaging/effects/kernels.h"
#include "imaging/effects/named_filters.h"
#include "imaging/effects/rotation.h"

namespace {

const QImage& source() { return benchsupport::benchPicture(); }
using benchsupport::benchMegapixels;

// engine() is built on this host, and the kernel cases borrow its Pic1, so one static object
// serves the whole run.
picture::HeadlessHost& host()
{
    static picture::HeadlessHost h;
    return h;
}

effects::NamedFilterEngine& engine()
{
    static effects::NamedFilterEngine e = [] {
        effects::NamedFilterEngine n(host());
        effects::NamedFilterSettings s = n.settings();
        s.scopeMax = 50;
        s.scopeValue = 30;
        s.intensity = 255;
        // The centre is (2000, 1000) for a 4000 x 3000 picture. refSpotlightCircle works out the
        // same point for itself, so the two must change together.
        s.crossX = source().width() / 2.0;
        s.crossY = source().height() / 3.0;
        n.setSettings(s);
        return n;
    }();
    return e;
}

void named(QImage& image, int number, std::int32_t strength) { engine().RunNamedFilter(number, image, strength); }

// Plain references on the RGB32 rows.
using Px = std::uint32_t;
// The non-const scanLine detaches a shared image, so row() may copy the pixels first, while crow()
// never does. Source copies are therefore read through crow().
Px* row(QImage& i, int y) { return reinterpret_cast<Px*>(i.scanLine(y)); }
const Px* crow(const QImage& i, int y) { return reinterpret_cast<const Px*>(i.constScanLine(y)); }
// Channel 0 is blue, 1 green and 2 red: for 0xFF102030, channel 0 is 0x30. make() takes its
// arguments in the same order.
int ch(Px p, int c) { return static_cast<int>(p >> (8 * c) & 0xFF); }
// The old top byte is kept. Nothing is clamped or masked here, so each value must already be 0 to
// 255 or it would spill into the neighbouring channel.
Px make(Px old, int b, int g, int r)
{
    return (old & 0xFF000000u) | static_cast<Px>(r) << 16 | static_cast<Px>(g) << 8 | static_cast<Px>(b);
}
int clampi(long long v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v); }

void refCopy(QImage& image)
{
    // One memcpy can take the whole picture because 32-bit rows need no padding to meet QImage's
    // 4-byte alignment. A narrower format would break this.
    const std::size_t n = static_cast<std::size_t>(image.width()) * image.height();
    std::vector<Px> a(n), b(n);
    std::memcpy(a.data(), image.constBits(), n * 4);
    std::memcpy(b.data(), image.constBits(), n * 4);
    // Nothing reads b afterwards, so without this the second copy could be removed and the figure
    // would come out too low.
    benchmark::DoNotOptimize(b.data());
    std::memcpy(image.bits(), a.data(), n * 4);
}

void refNegative(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        Px* r = row(image, y);
        for (int x = 0; x < image.width(); ++x)
            r[x] ^= 0xFFFFFFu;
    }
}

void refGrey(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        Px* r = row(image, y);
        for (int x = 0; x < image.width(); ++x) {
            // The integer division drops the remainder: 10, 20 and 31 give 61 / 3 = 20.
            const int g = (ch(r[x], 0) + ch(r[x], 1) + ch(r[x], 2)) / 3;
            r[x] = make(r[x], g, g, g);
        }
    }
}

void sort2(int& a, int& b)
{
    const int lo = std::min(a, b), hi = std::max(a, b);
    a = lo;
    b = hi;
}

void refReduceNoise(QImage& image)
{
    const QImage src = image.copy();
    const int W = image.width(), H = image.height();
    // Each pair puts the smaller value at the lower index, and the 19 pairs in this order sort all
    // eight values. Reordering them can break the sort, and with it n[3], the fourth smallest.
    static constexpr int kNet[19][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {1, 2}, {5, 6},
                                        {0, 4}, {1, 5}, {2, 6}, {3, 7}, {2, 4}, {3, 5}, {1, 2}, {3, 4}, {5, 6}};
    for (int y = 1; y < H - 1; ++y) {
        const Px* a = crow(src, y - 1);
        const Px* m = crow(src, y);
        const Px* b = crow(src, y + 1);
        Px* out = row(image, y);
        for (int x = 1; x < W - 1; ++x) {
            int v[3];
            for (int c = 0; c < 3; ++c) {
                // The centre pixel is left out, so a lone speck of 255 among neighbours of 10
                // becomes 10.
                int n[8] = {ch(a[x - 1], c), ch(m[x - 1], c), ch(b[x - 1], c), ch(a[x], c),
                            ch(b[x], c),     ch(a[x + 1], c), ch(m[x + 1], c), ch(b[x + 1], c)};
                for (const auto& k : kNet)
                    sort2(n[k[0]], n[k[1]]);
                v[c] = n[3];
            }
            out[x] = make(out[x], v[0], v[1], v[2]);
        }
    }
    // Averages a border pixel with the two next to it going inward: 10, 20 and 40 give 23. It
    // reads the filtered image, not src, so it must run after the main loop.
    auto mean3 = [&](int x, int y, int dx, int dy) {
        Px& p = row(image, y)[x];
        const Px q = crow(image, y + dy)[x + dx], r = crow(image, y + 2 * dy)[x + 2 * dx];
        int v[3];
        for (int c = 0; c < 3; ++c)
            v[c] = static_cast<int>(std::nearbyint((ch(p, c) + ch(q, c) + ch(r, c)) / 3.0));
        p = make(p, v[0], v[1], v[2]);
    };
    // The order of the four passes matters. The columns go first, then the top and bottom rows
    // read their results near the corners and rewrite the corners themselves. The bottom left
    // corner is skipped here, so only the bottom pass averages it.
    for (int y = 0; y < H - 1; ++y)
        mean3(0, y, 1, 0);
    for (int y = 0; y < H; ++y)
        mean3(W - 1, y, -1, 0);
    for (int x = 0; x < W; ++x)
        mean3(x, 0, 0, 1);
    for (int x = 0; x < W; ++x)
        mean3(x, H - 1, 0, -1);
}

void refWaterColor(QImage& image)
{
    const QImage src = image.copy();
    const int W = image.width(), H = image.height();
    for (int y = 2; y < H - 2; ++y)
        for (int x = 2; x < W - 2; ++x) {
            int out[3];
            for (int c = 0; c < 3; ++c) {
                // The largest possible deviation is 9 * 255 = 2295, so the first window always
                // replaces this start value. The strict comparison below lets the earlier window
                // win a tie.
                int best = 99999, mean = 0;
                for (int q = 0; q < 4; ++q) {
                    // The two bits of q choose the window: 0 is up left, 1 up right, 2 down left
                    // and 3 down right. Each 3 x 3 window has the pixel at one corner, which is
                    // why a border of two pixels stays unchanged.
                    const int x0 = (q & 1) ? x : x - 2, y0 = (q & 2) ? y : y - 2;
                    int sum = 0;
                    for (int j = 0; j < 3; ++j)
                        for (int i = 0; i < 3; ++i)
                            sum += ch(crow(src, y0 + j)[x0 + i], c);
                    // The mean is truncated before the deviations are taken from it. Each channel
                    // picks its flattest window separately, so one pixel may mix means from
                    // different windows.
                    const int m = sum / 9;
                    int dev = 0;
                    for (int j = 0; j < 3; ++j)
                        for (int i = 0; i < 3; ++i)
                            dev += std::abs(ch(crow(src, y0 + j)[x0 + i], c) - m);
                    if (dev < best) {
                        best = dev;
                        mean = m;
                    }
                }
                out[c] = mean;
            }
            row(image, y)[x] = make(row(image, y)[x], out[0], out[1], out[2]);
        }
}

template <bool Largest>
void refRank(QImage& image)
{
    const QImage src = image.copy();
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x) {
            int v[3];
            for (int c = 0; c < 3; ++c) {
                // The start value is neutral: any channel value is at least 0 and at most 255. The
                // window includes the centre, and channels are ranked separately.
                int e = Largest ? 0 : 255;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i)
                        e = Largest ? std::max(e, ch(crow(src, y + j)[x + i], c)) : std::min(e, ch(crow(src, y + j)[x + i], c));
                v[c] = e;
            }
            row(image, y)[x] = make(row(image, y)[x], v[0], v[1], v[2]);
        }
}

// Truncates twice, once for each pixel's grey and once for the mean, so greys of 1 and 2 average
// to 1. Summing the raw channels first could shift the threshold in refStuki. The image must not
// be empty, since its pixel count is the divisor.
long long meanGrey(const QImage& image)
{
    long long sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Px p = crow(image, y)[x];
            sum += (ch(p, 0) + ch(p, 1) + ch(p, 2)) / 3;
        }
    return sum / (static_cast<long long>(image.width()) * image.height());
}

void refStuki(QImage& image)
{
    const int W = image.width(), H = image.height();
    // Taken before the loop, which overwrites the picture with black and white.
    const long long mean = meanGrey(image);
    std::vector<long long> err[3];
    for (auto& e : err)
        e.assign(static_cast<std::size_t>(W) + 4, 0);
    // The three tables are read in parallel: column offset, rows down and weight. Only pixels not
    // yet visited receive error, and the weights add up to 42, the divisor below.
    static constexpr int kDx[12] = {1, 2, -2, -1, 0, 1, 2, -2, -1, 0, 1, 2};
    static constexpr int kRow[12] = {0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    static constexpr int kW[12] = {8, 4, 2, 4, 8, 4, 2, 1, 2, 4, 2, 1};
    for (int y = 0; y < H; ++y) {
        Px* r = row(image, y);
        for (int x = 0; x < W; ++x) {
            const int grey = (ch(r[x], 0) + ch(r[x], 1) + ch(r[x], 2)) / 3;
            // Two thirds of the stored error is applied: grey 100 with error 30 gives 120. Against
            // a mean of 128 that turns black, and the right neighbour receives 8 * 120 / 42 = 22.
            // The index is shifted by 2 to match the padding of the error rows.
            const int f = clampi(grey + err[0][static_cast<std::size_t>(x + 2)] * 10 / 15);
            const bool white = f >= mean;
            r[x] = (r[x] & 0xFF000000u) | (white ? 0xFFFFFFu : 0);
            const int e = f - (white ? 255 : 0);
            for (int k = 0; k < 12; ++k) {
                const int tx = x + kDx[k];
                if (tx >= 0 && tx < W && y + kRow[k] < H)
                    err[kRow[k]][static_cast<std::size_t>(tx + 2)] += kW[k] * e / 42;
            }
        }
        // The two swaps move each error row up by one, and the used row ends in err[2], where it
        // is cleared to collect errors for two rows further down.
        std::swap(err[0], err[1]);
        std::swap(err[1], err[2]);
        std::fill(err[2].begin(), err[2].end(), 0);
    }
}

void refOrdered(QImage& image)
{
    static constexpr int kM[4][4] = {{1, 13, 4, 16}, {9, 5, 12, 8}, {3, 15, 2, 14}, {11, 7, 10, 6}};
    for (int y = 0; y < image.height(); ++y) {
        Px* r = row(image, y);
        for (int x = 0; x < image.width(); ++x) {
            // The channel sum of 0 to 765 maps to levels 1 to 16. A grey of 128 gives 384 / 48 + 1
            // = 9, so nine of the sixteen cells turn white. The lowest level is 1, so the cell
            // holding 1 is white even on black.
            const int level = (ch(r[x], 0) + ch(r[x], 1) + ch(r[x], 2)) / 48 + 1;
            r[x] = (r[x] & 0xFF000000u) | (level >= kM[y % 4][x % 4] ? 0xFFFFFFu : 0);
        }
    }
}

void refContrast(QImage& image)
{
    const long long m = meanGrey(image);
    // Rounded to float before use as a double, so the factor is the float nearest 1.1; a double
    // 1.1 could tip a table entry that lies near a half.
    const double f = static_cast<float>((10 + 100.0) / 100.0);
    // Entries are deliberately left outside 0 to 255: with a mean of 128, 255 maps to 268. The
    // loop below needs the excess to share it out.
    long long t[256];
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<long long>(std::nearbyint((i - m) * f + m));
    for (int y = 0; y < image.height(); ++y) {
        Px* r = row(image, y);
        for (int x = 0; x < image.width(); ++x) {
            long long B = t[ch(r[x], 0)], G = t[ch(r[x], 1)], R = t[ch(r[x], 2)];
            // A channel out of range is cut to the limit and half its excess goes to each of the
            // others: (100, 100, 268) in blue, green, red becomes (106, 106, 255). Since a share
            // can push another channel out, the loop repeats. The order blue, green, red affects
            // the result.
            while (B < 0 || B > 255 || G < 0 || G > 255 || R < 0 || R > 255) {
                // When no channel has room left, this and the next line snap all three to the
                // limit instead of passing excess around.
                if (B <= 0 && G <= 0 && R <= 0) B = G = R = 0;
                if (B >= 255 && G >= 255 && R >= 255) B = G = R = 255;
                if (B < 0) { G += B / 2; R += B / 2; B = 0; }
                if (B > 255) { G += (B - 255) / 2; R += (B - 255) / 2; B = 255; }
                if (G < 0) { B += G / 2; R += G / 2; G = 0; }
                if (G > 255) { B += (G - 255) / 2; R += (G - 255) / 2; G = 255; }
                if (R < 0) { B += R / 2; G += R / 2; R = 0; }
                if (R > 255) { B += (R - 255) / 2; G += (R - 255) / 2; R = 255; }
            }
            r[x] = make(r[x], static_cast<int>(B), static_cast<int>(G), static_cast<int>(R));
        }
    }
}

void refSpotlightCircle(QImage& image)
{
    const int W = image.width(), H = image.height();
    const double s = static_cast<float>(20 / 100.0);
    const double k = static_cast<float>(std::pow(s, 5));
    const double mn = std::min(std::nearbyint(W / 2.0), std::nearbyint(H / 2.0));
    const double ox = std::nearbyint(W / 2.0), oy = std::nearbyint(H / 3.0);
    // Coordinates count from 1, so the first pixel is (1, 1) in the formula and the divisor y + mn
    // + x stays above zero.
    for (int y = 1; y <= H; ++y) {
        Px* r = row(image, y - 1);
        for (int x = 1; x <= W; ++x) {
            const long long v = static_cast<long long>(
                std::nearbyint(k * (k * k + (y - oy) * (y - oy) + (x - ox) * (x - ox)) / (y + mn + x)));
            const int vc = clampi(v);
            const Px p = r[x - 1];
            // A channel drops below 255 only where vc exceeds it: 10 with vc 40 gives 225, while
            // 50 with vc 40 is clamped to 255.
            r[x - 1] = make(p, clampi(ch(p, 0) - vc + 255), clampi(ch(p, 1) - vc + 255), clampi(ch(p, 2) - vc + 255));
        }
    }
}

void refKernel(QImage& image, int code)
{
    std::vector<float> w;
    float divisor = 1, bias = 0;
    // The weights, divisor and bias come from SelectKernel, so no coefficient is repeated here.
    // The loop below reads nine weights.
    effects::SelectKernel(w, divisor, bias, code);
    const QImage src = image.copy();
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            for (int c = 0; c < 3; ++c) {
                float s = 0;
                // The weights run column by column, each from the bottom up: i = 0 is the pixel
                // below and to the left, and i = 5 is the one directly above.
                for (int i = 0; i < 9; ++i) // row offset +1 is the row above
                    s += w[static_cast<std::size_t>(i)] * static_cast<float>(ch(crow(src, y - (i % 3 - 1))[x + i / 3 - 1], c));
                const float v = std::clamp(s / divisor + bias, 0.0f, 255.0f);
                Px& p = row(image, y)[x];
                // Replaces only channel c and keeps the other bits. The clamp above ensures that
                // the rounded value fits in eight bits.
                p = (p & ~(0xFFu << (8 * c))) | static_cast<Px>(std::nearbyint(v)) << (8 * c);
            }
}

// Bevel: the rings pixel by pixel through the image's own accessors.
void refBevel(QImage& image)
{
    const int W = image.width(), H = image.height();
    const double tw = static_cast<float>(W / 10.0), th = static_cast<float>(H / 10.0);
    auto shade = [&](long long x, long long y, int side, long long n) {
        if (x < 0 || y < 0 || x >= W || y >= H)
            return;
        // Reads the picture as it stands, so a pixel shaded twice builds on its first result. The
        // order of rings and sides therefore matters.
        const QRgb q = image.pixel(static_cast<int>(x), static_cast<int>(y));
        // ShadeColor is given red in the low byte, the reverse of QRgb, and its result is unpacked
        // the same way.
        const std::uint32_t c = static_cast<std::uint32_t>(qRed(q) | qGreen(q) << 8 | qBlue(q) << 16);
        const std::uint32_t s = effects::ShadeColor(c, effects::BevelLight(0, side, n), 0x808080, 0.1f);
        image.setPixel(static_cast<int>(x), static_cast<int>(y), qRgb(s & 0xFF, s >> 8 & 0xFF, s >> 16 & 0xFF));
    };
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            const double x0 = std::nearbyint(tw * i), y0 = std::nearbyint(th * j);
            // The half steps give 15 rings, but rounding to even puts several on the same pixels:
            // from x0 = 0, the steps 1.5, 2 and 2.5 all land on column 2 and shade it three times.
            for (float t = 0; t <= 7; t += 0.5f) {
                const long long x1 = std::llrint(x0 + t), y1 = std::llrint(y0 + t);
                const long long x2 = std::llrint(x0 + tw - t - 1), y2 = std::llrint(y0 + th - t - 1);
                // The strength falls from 60 on the outer ring to 8 at t = 7, where 7.5 rounds to
                // the even 8.
                const long long n = std::llrint(60 / (t + 1.0));
                // Both loops include the end points, so a ring's corners are shaded by a
                // horizontal side and then again by a vertical one.
                for (long long x = x1; x <= x2; ++x) {
                    shade(x, y1, 1, n);
                    shade(x, y2, 3, n);
                }
                for (long long y = y1; y <= y2; ++y) {
                    shade(x1, y, 4, n);
                    shade(x2, y, 2, n);
                }
            }
        }
}

struct Case {
    const char* name;
    // Both callables edit the given image in place and may replace it with one of another size, as
    // the quarter turn does.
    std::function<void(QImage&)> ours, reference;
};

const std::vector<Case>& cases()
{
    // The kernel cases swap the image into the host's Pic1 and back again, which moves it without
    // copying pixels and leaves Pic1 as it was.
    static const std::vector<Case> list = {
        {"EngineCopy", [](QImage& i) { named(i, 0, 0); }, refCopy},
        {"Negative", [](QImage& i) { named(i, 2, 0); }, refNegative},
        {"GrayScale", [](QImage& i) { named(i, 12, 0); }, refGrey},
        {"ReduceNoise", [](QImage& i) { named(i, 3, 0); }, refReduceNoise},
        {"WaterColor", [](QImage& i) { named(i, 24, 0); }, refWaterColor},
        {"Dilate", [](QImage& i) { named(i, 25, 0); }, refRank<true>},
        {"Erode", [](QImage& i) { named(i, 26, 0); }, refRank<false>},
        {"StukiBW", [](QImage& i) { named(i, 23, 15); }, refStuki},
        {"OrderedDitherBW", [](QImage& i) { named(i, 20, 0); }, refOrdered},
        {"Contrast", [](QImage& i) { named(i, 17, 10); }, refContrast},
        {"SpotlightCircle", [](QImage& i) { named(i, 40, 0); }, refSpotlightCircle},
        {"Kernel1", [](QImage& i) { std::swap(host().Pic1().Image, i); effects::ApplyKernelFilter(host(), 1); std::swap(host().Pic1().Image, i); },
         [](QImage& i) { refKernel(i, 1); }},
        {"Kernel19", [](QImage& i) { std::swap(host().Pic1().Image, i); effects::ApplyKernelFilter(host(), 19); std::swap(host().Pic1().Image, i); },
         [](QImage& i) { refKernel(i, 19); }},
        {"Kernel5", [](QImage& i) { std::swap(host().Pic1().Image, i); effects::ApplyKernelFilter(host(), 5); std::swap(host().Pic1().Image, i); },
         [](QImage& i) { refKernel(i, 5); }},
        {"BevelTiles10x10",
         [](QImage& i) {
             // The 10 x 10 tiles, 60, 0x808080 and 0.1 are repeated in refBevel, so a change here
             // needs the same change there.
             picture::PictureBox box;
             std::swap(box.Image, i);
             effects::BevelTiles(host(), box, 10, 10, 60, 8, 0, false, false, 0x808080, 0.1f);
             std::swap(box.Image, i);
         },
         refBevel},
        {"Rotate90",
         [](QImage& i) {
             picture::PictureBox src, dest;
             std::swap(src.Image, i);
             dest.AutoSize = false;
             // A quarter turn exchanges the sides, so 4000 x 3000 needs a destination of 3000 x
             // 4000.
             dest.resize(src.Image.height(), src.Image.width());
             effects::RotatePicture(dest, src, 90);
             i = std::move(dest.Image);
         },
         [](QImage& i) { i = i.transformed(QTransform().rotate(90)).convertToFormat(QImage::Format_RGB32); }},
    };
    return list;
}

bool samePixels(const QImage& a, const QImage& b)
{
    // Checked first because the loops use a's size to index b's rows. The top byte is ignored when
    // pixels are compared.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((crow(a, y)[x] & 0xFFFFFFu) != (crow(b, y)[x] & 0xFFFFFFu))
                return false;
    return true;
}

// Times fn on a fresh copy of the picture each iteration.
void timeIt(benchmark::State& state, const std::function<void(QImage&)>& fn)
{
    QImage image;
    // The deep copy is made in the first callback, so fn gets unshared pixels and its first write
    // does not trigger a copy of the whole picture.
    benchsupport::timePerMegapixel(state, [&image] { image = source().copy(); }, [&] {
        fn(image);
        benchmark::DoNotOptimize(image.constBits());
    });
}

const bool registered = [] {
    for (const Case& c : cases()) {
        benchmark::RegisterBenchmark((std::string(c.name) + "/ours").c_str(), [&c](benchmark::State& state) {
            timeIt(state, c.ours);
            // The pair is compared on fresh copies after timing, because the timed image has
            // already been altered.
            QImage a = source().copy(), b = source().copy();
            c.ours(a);
            c.reference(b);
            state.counters["equal"] = samePixels(a, b) ? 1 : 0;
        })->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark((std::string(c.name) + "/reference").c_str(),
                                     [&c](benchmark::State& state) { timeIt(state, c.reference); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    return true;
}();

} // namespace
