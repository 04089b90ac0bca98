// Channel effects: each pixel by itself, the region's last column and row
// included.
#include "imaging/effects/effects.h"

#include "imaging/effects/effect_math.h"

namespace effects {

void KillComponent(EffectFrame& f, int x1, int y1, int x2, int y2, int component)
{
    f.clampRegion(x1, y1, x2, y2);
    f.BeginEffect();
    StartProgress(f, static_cast<double>(x2) - x1, "KillComponent");
    // Colour values here hold red in the lowest byte, so component 0 keeps 0xFFFF00, green and
    // blue. A pixel 0x1E140A (10, 20, 30) becomes 0x1E1400.
    const std::uint32_t mask = component == 0 ? 0xFFFF00u : component == 1 ? 0xFF00FFu : component == 2 ? 0x00FFFFu : 0u;
    PixelPlane pic(f.host().Pic1().Image);
    forColumns(f, x1, x2, y1, y2, [&](std::int64_t x, std::int64_t y) {
        pic.set(x, y, static_cast<std::uint32_t>(pic.get(x, y)) & mask);
    });
    f.EndEffect();
}

void SwapComponent(EffectFrame& f, int x1, int y1, int x2, int y2, int mode)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    // Must run before the loop, as it refills the arrays from the picture and the loop takes its
    // colours from them.
    f.BeginEffect();
    StartProgress(f, x2, "SwapComponent");
    PixelPlane pic(f.host().Pic1().Image);
    // Other modes still walk the region, so progress runs, but write nothing. This test also makes
    // the default case below stand for mode 4 alone.
    const bool writes = mode >= 0 && mode <= 4;
    forColumns(f, x1, x2, y1, y2, [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!writes || !f.index(x, y, i))
            return;
        const std::int32_t R = reds[i], G = greens[i], B = blues[i];
        std::optional<std::uint32_t> c;
        // From (10, 20, 30), modes 0 to 4 give (30, 20, 10), (30, 10, 20), (20, 30, 10), (20, 10,
        // 30) and (10, 30, 20).
        switch (mode) {
        case 0: c = composeLong(B, G, R); break;
        case 1: c = composeLong(B, R, G); break;
        case 2: c = composeLong(G, B, R); break;
        case 3: c = composeLong(G, R, B); break;
        default: c = composeLong(R, B, G); break;
        }
        if (c)
            pic.set(x, y, *c);
    });
    f.EndEffect();
}

void PhotoNegativeComp(EffectFrame& f, int x1, int y1, int x2, int y2, int component)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    f.BeginEffect();
    StartProgress(f, x2, "PhotoNegativeComp");
    PixelPlane pic(f.host().Pic1().Image);
    const bool writes = component >= 0 && component <= 2;
    // The fast path indexes raw rows and skips the arrays, so it needs the picture to have the
    // size the arrays were made for.
    if (writes && pic.width() == f.pictureWidth() && pic.height() == f.pictureHeight()) {
        // The arrays were just read from this very picture, so each pixel of
        // the region on the picture is its own colour with the channel
        // inverted (and opaque, as every write leaves it): one pass over each
        // run, which the compiler vectorises (the library builds at -O3).
        const std::uint32_t flip = component == 0 ? 0xFF0000u : component == 1 ? 0x00FF00u : 0x0000FFu;
        // Raw rows have no bounds check, so rows are limited here and columns inside the run. A
        // run wholly off the picture ends with first > last and does nothing.
        const std::int64_t top = std::max<std::int64_t>(y1, 0), bottom = std::min<std::int64_t>(y2, pic.height() - 1);
        forColumnRuns(f, x1, x2, top, bottom, [&](std::int64_t y, std::int64_t first, std::int64_t last) {
            first = std::max<std::int64_t>(first, 0);
            last = std::min<std::int64_t>(last, pic.width() - 1);
            // These are raw pixel words with red in the high byte, so flip has component 0 at
            // 0xFF0000, the reverse of the order that set takes.
            std::uint32_t* run = pic.row(static_cast<int>(y));
            for (std::int64_t x = first; x <= last; ++x)
                run[x] = (run[x] ^ flip) | 0xFF000000u;
        });
    } else {
        forColumns(f, x1, x2, y1, y2, [&](std::int64_t x, std::int64_t y) {
            std::size_t i = 0;
            // Testing writes first also keeps an out-of-range component from indexing c below.
            if (!writes || !f.index(x, y, i))
                return;
            std::int32_t c[3] = {reds[i], greens[i], blues[i]};
            // For a value in 0..255 this equals 255 - v: 200 becomes 55.
            c[component] ^= 255;
            if (auto v = composeLong(c[0], c[1], c[2]))
                pic.set(x, y, *v);
        });
    }
    f.EndEffect();
}

void AdjustColor(EffectFrame& f, int x1, int y1, int x2, int y2, float red, float green, float blue)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Adjust Color");
    // Percentages become factors: 50 gives 1.5, 0 gives 1 and -100 gives 0.
    const float fr = red / 100.0f + 1.0f, fg = green / 100.0f + 1.0f, fb = blue / 100.0f + 1.0f;
    // Sources come from the arrays and results go to TempMem, so the arrays keep their values.
    PixelPlane work(f.host().TempMem().Image);
    forColumns(f, x1, x2, y1, y2, [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        if (auto c = composeReal(reds[i] * static_cast<double>(fr), greens[i] * static_cast<double>(fg),
                                 blues[i] * static_cast<double>(fb)))
            work.set(x, y, *c);
    });
    f.EndEffect();
}

void ContrastPicture(EffectFrame& f, int x1, int y1, int x2, int y2, float amount)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Contrast Picture");
    const double a = amount;
    PixelPlane work(f.host().TempMem().Image);
    forColumns(f, x1, x2, y1, y2, [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        std::int32_t v[3];
        const std::int32_t c[3] = {reds[i], greens[i], blues[i]};
        // Values move away from the middle: with amount 20, 100 becomes 80 and 150 becomes 170. A
        // negative amount pulls them towards it. If one channel cannot be rounded, the whole pixel
        // is skipped.
        for (int k = 0; k < 3; ++k)
            if (!picture::round32(c[k] < 128 ? c[k] - a : c[k] + a, v[k]))
                return;
        if (auto col = composeLong(v[0], v[1], v[2]))
            work.set(x, y, *col);
    });
    f.EndEffect();
}

} // namespace effects
