/*
 * Recolours the picture in Pic1, for the most part by handing perPixel a function from a pixel's
 * old colour to its new one. XNoiseFilter has its own loop because it takes colours from other
 * pixels. Filters that switch the busy pointer on leave it on, so FinishPixelFilter has to follow
 * them to switch it off and refresh the picture.
 */
#include "apps/kaleidra/engine/colour_filters.h"

#include "imaging/effects/effect_frame.h"
#include "imaging/picture/numeric.h"

namespace kaleidra {
namespace {

// Red sits in the lowest byte, the reverse of Qt's qRgb: rgb(0x33, 0x22, 0x11) is 0x112233.
// Nothing is masked, so a part above 255 would spill into the next one.
constexpr std::uint32_t rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}
int red(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
int green(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int blue(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Options {
    const char* title = nullptr; // no progress when null
    bool pointer = false;
};

// Runs fn(colour) -> new colour on every pixel, rows outer, with the
// progress and pointer the options ask for.
template <class Fn>
void perPixel(picture::EffectHost& host, Options o, Fn&& fn)
{
    effects::PixelPlane plane(host.Pic1().Image);
    const int h = plane.height();
    if (o.pointer)
        host.SetBusyPointer(true);
    if (o.title)
        host.StartProgress(h, o.title);
    // Pixels are visited row by row from left to right. HeatFilter relies on this order, as it
    // carries a colour from one pixel to the next.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < plane.width(); ++x)
            plane.set(x, y, fn(static_cast<std::uint32_t>(plane.get(x, y))));
        if (o.title)
            host.SetProgressValue(y);
    }
    if (o.title)
        host.EndProgress();
}

} // namespace

void HeatFilter(picture::EffectHost& host)
{
    // Lives outside the lambda so that a pixel without a single largest part repeats the last
    // colour found, even across rows. After (200, 50, 10) gives (200, 0, 0), a pixel (90, 90, 40)
    // gives (200, 0, 0) too. Until a first colour is found the result is black.
    std::uint32_t held = 0;
    perPixel(host, {"Heat", false}, [&](std::uint32_t c) {
        const int r = red(c), g = green(c), b = blue(c);
        if (r > g && r > b)
            held = rgb(r, 0, 0);
        else if (g > r && g > b)
            held = rgb(0, g, 0);
        else if (b > g && b > r)
            held = rgb(0, 0, b);
        return held;
    });
}

void RedFilter(picture::EffectHost& host)
{
    perPixel(host, {}, [](std::uint32_t c) { return rgb(red(c), 0, 0); });
}
void GreenFilter(picture::EffectHost& host)
{
    perPixel(host, {}, [](std::uint32_t c) { return rgb(0, green(c), 0); });
}
void BlueFilter(picture::EffectHost& host)
{
    perPixel(host, {"Blue Filter", true}, [](std::uint32_t c) { return rgb(0, 0, blue(c)); });
}
void CyanFilter(picture::EffectHost& host)
{
    perPixel(host, {"Cyan Filter", true}, [](std::uint32_t c) { return rgb(0, green(c), blue(c)); });
}
void MagentaFilter(picture::EffectHost& host)
{
    perPixel(host, {"Magenta Filter", true}, [](std::uint32_t c) { return rgb(red(c), 0, blue(c)); });
}
void YellowFilter(picture::EffectHost& host)
{
    perPixel(host, {"Yellow Filter", true}, [](std::uint32_t c) { return rgb(red(c), green(c), 0); });
}

void ColorFilter(picture::EffectHost& host, std::int32_t chosen)
{
    // The remainder is taken of the whole packed colour, not of each part. A choice of 255 gives m
    // = 51, so colour 256 becomes 1; choices from -2 to 2 round to 0 and leave the picture as it
    // is.
    const std::int64_t m = picture::roundEven(chosen / 5.0);
    perPixel(host, {"Color Filter", true}, [&](std::uint32_t c) {
        // A remainder by 0 fails, and the failing write is skipped.
        return m == 0 ? c : static_cast<std::uint32_t>(static_cast<std::int64_t>(c) % m);
    });
}

void PhotoCopyFilter(picture::EffectHost& host)
{
    perPixel(host, {"Photo Copy", true}, [](std::uint32_t c) {
        // Green alone decides: 128 and up turns white, and below that the grey is a fifth of
        // green, so 127 gives 25.
        const int g = green(c);
        if (g >= 128)
            return rgb(255, 255, 255);
        const int v = picture::roundEven(g / 5.0);
        return rgb(v, v, v);
    });
}

void XNoiseFilter(picture::EffectHost& host, platform::Random& random)
{
    effects::PixelPlane plane(host.Pic1().Image);
    const int w = plane.width(), h = plane.height();
    host.SetBusyPointer(true);
    host.StartProgress(h, "X-Noise");
    // The first row and column and the last two of each keep their colours. A picture less than 4
    // pixels wide or high is not changed at all.
    for (int y = 1; y <= h - 3; ++y) {
        for (int x = 1; x <= w - 3; ++x) {
            // Two separate statements fix the order of the draws, so the first one always goes to
            // x and a given random sequence gives the same picture.
            const double r1 = random.next();
            const double r2 = random.next();
            const int dx = picture::roundEven(10 * r1), dy = picture::roundEven(10 * r2);
            const std::int32_t c = plane.get(x + dx, y + dy);
            // A colour of -1 from get is written as white.
            plane.set(x, y, c == -1 ? rgb(255, 255, 255) : static_cast<std::uint32_t>(c));
        }
        host.SetProgressValue(y);
    }
    host.EndProgress();
}

void ReplaceColor(picture::EffectHost& host, std::int32_t find, std::int32_t put)
{
    perPixel(host, {"Replace Color", true}, [&](std::uint32_t c) {
        // Only an exact match is replaced; a colour that differs by one step in any part stays.
        return static_cast<std::int32_t>(c) == find ? static_cast<std::uint32_t>(put) : c;
    });
}

void FinishPixelFilter(picture::EffectHost& host)
{
    host.RefreshPic1();
    host.EndProgress();
    host.SetBusyPointer(false);
}

} // namespace kaleidra
