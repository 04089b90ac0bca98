// Papers, blur and emboss, to TempMem.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effect_procedures.h"

namespace effects {
namespace {

// |NOT v| of a 32-bit integer (v + 1 for v of 0 and up); false when it does
// not fit.
bool notAbs(std::int32_t v, std::int32_t& out)
{
    return picture::fit32(std::llabs(static_cast<std::int64_t>(~v)), out);
}

} // namespace

void RetroPaper(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    std::int32_t quarter = 0;
    picture::round32(level / 4.0, quarter);
    // Levels 1 and 2 (and anything else that gives 0) would divide by zero
    // at every pixel: they count as 1.
    if (quarter == 0)
        quarter = 1;
    StartProgress(f, x2, "Retro Paper");
    PixelPlane work(f.host().TempMem().Image);
    forColumns(f, x1, x2 - 1LL, y1, y2 - 1LL, [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        const float a = static_cast<float>((static_cast<double>(reds[i]) + greens[i] + blues[i]) / quarter);
        std::int32_t r = 0, b1 = 0, b2 = 0, b3 = 0;
        if (!picture::round32(greens[i] + static_cast<double>(a), r) || !notAbs(r, b1))
            return;
        const float s1 = static_cast<float>(b1);
        if (!picture::round32(static_cast<double>(s1) + a, r) || !notAbs(r, b2))
            return;
        const float s2 = static_cast<float>(b2);
        if (!picture::round32(static_cast<double>(s2) + a, r) || !notAbs(r, b3))
            return;
        if (auto c = composeReal(s2, static_cast<float>(b3), s1))
            work.set(x, y, *c);
    });
    EndProgress(f);
}

bool SketchPaper(EffectFrame& f, int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, std::int32_t threshold, std::uint32_t ink)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    const picture::PictureBox& pic = f.host().Pic1();
    const int W = pic.width(), H = pic.height();
    StartProgress(f, W - 1.0, "Sketch Paper Y");
    if (W < 1 || H < 1) {
        EndProgress(f);
        return true;
    }
    picture::PictureBox& paper = f.host().Picture4();
    paper.clearPicture();
    paper.resize(W, H);
    picture::PictureBox& work = f.host().TempMem();
    work.resize(W, H);
    PixelPlane sheet(paper.Image);
    // The mean of (x, y) as a double, and rounded.
    auto mean = [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return 0.0;
        return (static_cast<double>(blues[i]) + greens[i] + reds[i]) / 3;
    };
    auto steps = [&](double m, double n) { return std::fabs(m - picture::roundEven(n)) > threshold; };
    const auto colour = ink & 0xFFFFFFu;
    for (std::int64_t x = 0; x <= W - 1; ++x) {
        for (std::int64_t y = 0; y <= H - 2; ++y)
            if (steps(mean(x, y), mean(x, y + 1)))
                sheet.set(x, y, colour);
        f.host().SetProgressValue(static_cast<double>(x));
    }
    EndProgress(f);
    StartProgress(f, H - 1.0, "Sketch Paper X");
    for (std::int64_t y = 0; y <= H - 1; ++y) {
        for (std::int64_t x = 0; x <= W - 2; ++x)
            if (steps(mean(x, y), mean(x + 1, y)))
                sheet.set(x, y, colour);
        f.host().SetProgressValue(static_cast<double>(y));
    }
    if (!paper.Image.isNull())
        work.setPicture(paper.Image);
    EndProgress(f);
    return true;
}

namespace {

// One channel blurred in place `passes` times over columns xa..xb and rows
// ya..yb, columns outer: each element becomes round(|sum of its 3 x 3| / 9),
// its left column and the element above already new. The channel is worked
// on as a column-major copy so the column order reads memory in order. A
// pass that changes nothing ends the passes, as every later one would too.
void blurChannel(picture::EffectHost& host, EffectFrame::Channel a, std::int64_t stride, std::int64_t rows,
                 std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb, std::int64_t passes)
{
    if (xa > xb || ya > yb || passes < 1)
        return;
    const std::int64_t cols = stride;
    std::vector<std::int32_t> t(static_cast<std::size_t>(cols * rows));
    for (std::int64_t y = 0; y < rows; ++y)
        for (std::int64_t x = 0; x < cols; ++x)
            t[static_cast<std::size_t>(x * rows + y)] = a[static_cast<std::size_t>(y * stride + x)];
    for (std::int64_t p = 0; p < passes; ++p) {
        bool changed = false;
        for (std::int64_t x = xa; x <= xb; ++x) {
            const std::int32_t* left = &t[static_cast<std::size_t>((x - 1) * rows)];
            std::int32_t* mid = &t[static_cast<std::size_t>(x * rows)];
            const std::int32_t* right = &t[static_cast<std::size_t>((x + 1) * rows)];
            for (std::int64_t y = ya; y <= yb; ++y) {
                const std::int64_t s = static_cast<std::int64_t>(left[y - 1]) + left[y] + left[y + 1] + mid[y - 1] + mid[y] +
                                       mid[y + 1] + right[y - 1] + right[y] + right[y + 1];
                // |s| / 9 never ends in a half, so rounding is (|s| + 4) / 9.
                const auto v = static_cast<std::int32_t>((std::llabs(s) + 4) / 9);
                changed = changed || v != mid[y];
                mid[y] = v;
            }
            host.KeepWindowDrawing();
        }
        if (!changed)
            break;
    }
    for (std::int64_t y = 0; y < rows; ++y)
        for (std::int64_t x = 0; x < cols; ++x)
            a[static_cast<std::size_t>(y * stride + x)] = t[static_cast<std::size_t>(x * rows + y)];
}

} // namespace

void BlurPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t passes)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    f.host().Pic1().setPicture(f.host().Tempmem2().Picture);
    f.InitializePixelArrays(x1, y1, x2, y2);
    StartProgress(f, x2, "Blur Picture");
    // The 3 x 3 sums stay inside the arrays: columns 1..W - 1 and rows
    // 1..H - 1 of the (W + 1) x (H + 1) elements.
    const std::int64_t xa = std::max<std::int64_t>(x1 + 1LL, 1), xb = std::min<std::int64_t>(x2 - 1LL, f.stride() - 2);
    const std::int64_t ya = std::max<std::int64_t>(y1 + 1LL, 1), yb = std::min<std::int64_t>(y2 - 1LL, f.rows() - 2);
    for (const auto& a : f.channels())
        blurChannel(f.host(), a, f.stride(), f.rows(), xa, xb, ya, yb, passes);
    PixelPlane work(f.host().TempMem().Image);
    forColumns(f, x1 + 1LL, x2 - 1LL, y1 + 1LL, y2 - 1LL, [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        if (auto c = composeLong(reds[i], greens[i], blues[i]))
            work.set(x, y, *c);
    });
    EndProgress(f);
}

void EmbossPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t depth)
{
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Emboss");
    PixelPlane work(f.host().TempMem().Image);
    const std::int64_t below = f.stride() + 1;
    const auto arrays = std::as_const(f).channels();
    forColumns(f, x1, x2 - 1LL, y1, y2 - 1LL, [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        std::int32_t v[3];
        for (int n = 0; n < 3; ++n) {
            const auto& a = arrays[n];
            const std::int64_t d = static_cast<std::int64_t>(a[i]) - EffectFrame::read(a, static_cast<std::int64_t>(i) + below) + depth;
            if (!picture::fit32(d, v[n]) || !picture::fit32(std::llabs(d), v[n]))
                return;
        }
        if (auto c = composeLong(v[0], v[1], v[2]))
            work.set(x, y, *c);
    });
    EndProgress(f);
}

} // namespace effects
