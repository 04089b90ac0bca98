// Wave lines blended straight onto Pic1: every line is the same cosine curve
// shifted by a multiple of the distance. The phase uses 3.14 for pi, as the
// wave's period has always been measured with it.
#include <cmath>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effects.h"

namespace effects {
namespace {

double offset(double theta, int amplitude, int mode, double previous)
{
    const double wave = amplitude * std::cos(theta);
    switch (mode) {
    case 0: return wave;
    case 1: return std::fabs(wave);
    case 2: return -std::fabs(wave);
    default: return previous;
    }
}

// Blends the line colour into the displaced pixel (px, py) of Pic1, keeping
// its blended components in the arrays at the line's base position (bx, by).
void blend(EffectFrame& f, const std::array<EffectFrame::Channel, 3>& rgb, PixelPlane& pic,
           std::int64_t bx, std::int64_t by, std::int64_t px, std::int64_t py,
           double a, std::uint32_t colour)
{
    const std::int32_t c = pic.get(px, py);
    const auto& reds = rgb[0];
    const auto& greens = rgb[1];
    const auto& blues = rgb[2];
    f.setLastColour(c);
    std::size_t i = 0;
    if (!f.index(bx, by, i))
        return;
    const Components p = splitColour(c);
    reds[i] = p.r;
    greens[i] = p.g;
    blues[i] = p.b;
    picture::round32(reds[i] * (1 - a) + a * redOf(colour), reds[i]);
    picture::round32(greens[i] * (1 - a) + a * greenOf(colour), greens[i]);
    picture::round32(blues[i] * (1 - a) + a * blueOf(colour), blues[i]);
    if (auto v = composeLong(reds[i], greens[i], blues[i]))
        pic.set(px, py, *v);
}

} // namespace

void SinusLinX(EffectFrame& f, int x1, int y1, int x2, int y2, double opacity, int wave, int amplitude,
               std::uint32_t colour, int distance, int mode)
{
    const auto rgb = f.channels();
    f.clampRegion(x1, y1, x2, y2);
    const double a = opacity / 10;
    StartProgress(f, x2, "SinusLinX");
    PixelPlane pic(f.host().Pic1().Image);
    double off = 0;
    for (std::int64_t x = x1; x <= static_cast<std::int64_t>(x2) - 1; ++x) {
        off = offset(static_cast<double>(x) * wave / 180 * 3.14, amplitude, mode, off);
        if (distance >= 1)
            for (std::int64_t y = y1; y <= static_cast<std::int64_t>(y2) - 1; y += distance) {
                std::int32_t yt = 0;
                if (picture::round32(static_cast<double>(y) + off, yt))
                    blend(f, rgb, pic, x, y, x, yt, a, colour);
            }
        f.host().SetProgressValue(static_cast<double>(x));
    }
    f.EndEffect();
}

void SinusLinY(EffectFrame& f, int x1, int y1, int x2, int y2, double opacity, int wave, int amplitude,
               std::uint32_t colour, int distance, int mode)
{
    const auto rgb = f.channels();
    f.clampRegion(x1, y1, x2, y2);
    const double a = opacity / 10;
    StartProgress(f, y2, "SinusLinY");
    PixelPlane pic(f.host().Pic1().Image);
    double off = 0;
    for (std::int64_t y = y1; y <= static_cast<std::int64_t>(y2) - 1; ++y) {
        off = offset(static_cast<double>(y) * wave / 180 * 3.14, amplitude, mode, off);
        if (distance >= 1)
            for (std::int64_t x = x1; x <= static_cast<std::int64_t>(x2) - 1; x += distance) {
                std::int32_t xt = 0;
                if (picture::round32(static_cast<double>(x) + off, xt))
                    blend(f, rgb, pic, x, y, xt, y, a, colour);
            }
        f.host().SetProgressValue(static_cast<double>(y));
    }
    f.EndEffect();
}

} // namespace effects
