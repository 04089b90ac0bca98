// Colour blends and gradients, and the picture and pattern blends: an overlay
// drawn on the TempMem mask, then mixed onto Pic1 by MixObject.
#include <cmath>

#include "imaging/effects/drawing.h"
#include "imaging/effects/effect_math.h"
#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/effects.h"
#include "platform/canvas.h"

namespace effects {
namespace {

// Black would be transparent in the mix, so a black colour is drawn one step
// above it.
std::uint32_t visible(std::uint32_t c) { return c == 0 ? 65793u : c; }

// The running colour of a gradient: singles stepped by double increments. A
// component below 0 (two-sided members past the second colour) is not drawn.
struct MixGradient {
    float r, g, b;
    double dr = 0, dg = 0, db = 0;
    MixGradient(std::uint32_t first, std::uint32_t second, double steps, double factor)
    {
        const Components a = splitColour(static_cast<std::int32_t>(first));
        const Components z = splitColour(static_cast<std::int32_t>(second));
        r = static_cast<float>(a.r);
        g = static_cast<float>(a.g);
        b = static_cast<float>(a.b);
        if (steps != 0) {
            dr = (z.r - r) / steps * factor;
            dg = (z.g - g) / steps * factor;
            db = (z.b - b) / steps * factor;
        }
    }
    std::optional<std::uint32_t> colour() const { return composeReal(r, g, b); }
    void step()
    {
        r = static_cast<float>(r + dr);
        g = static_cast<float>(g + dg);
        b = static_cast<float>(b + db);
    }
};

// A loop's last value: round(v), or -1 (no pass) when it cannot be formed.
std::int64_t last(double v)
{
    std::int32_t n = 0;
    return picture::round32(v, n) ? n : -1;
}

// The overlay mix: mask cleared to black (or `background`), the arrays
// filled, the overlay drawn, mixed with `strength` and ended.
template <class Draw>
void overlayMix(EffectFrame& f, double strength, std::uint32_t colour, Draw draw, std::uint32_t background = 0)
{
    PrepareOverlayMask(f);
    QImage& mask = f.host().TempMem().Image;
    if (background != 0 && !mask.isNull())
        mask.fill(QColor(redOf(background), greenOf(background), blueOf(background)));
    f.BeginEffect();
    draw(mask);
    const picture::PictureBox& pic = f.host().Pic1();
    MixObject(f, 0, 0, pic.width(), pic.height(), strength, colour);
    f.EndEffect();
}

// Lines across the mask at row (direction 0) or column i, one pixel short of
// the far edge as the picture box draws them.
void gradientLine(QImage& mask, int direction, double i, std::uint32_t c)
{
    const double W = mask.width(), H = mask.height();
    if (direction == 0)
        drawLine(mask, 0, i, W - 1, i, c);
    else
        drawLine(mask, i, 0, i, H - 1, c);
}

void circle(platform::ImageCanvas& canvas, double cx, double cy, double radius, std::uint32_t c)
{
    if (radius > 0)
        canvas.circle(cx, cy, radius, c & 0xFFFFFF);
}

} // namespace

void BlendSolidColor(EffectFrame& f, double strength, std::uint32_t colour)
{
    colour = visible(colour);
    // The mask's background is the whole overlay; a colour whose components
    // cannot be composed leaves it black.
    const Components p = splitColour(static_cast<std::int32_t>(colour));
    const auto c = composeLong(p.r, p.g, p.b);
    overlayMix(f, strength, colour, [](QImage&) {}, c.value_or(0));
}

void MixGradient1(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second, int direction)
{
    first = visible(first);
    second = visible(second);
    const picture::PictureBox& pic = f.host().Pic1();
    const std::int64_t n = last(direction == 0 ? pic.height() : pic.width());
    MixGradient g(first, second, static_cast<double>(n), 1);
    overlayMix(f, strength, first, [&](QImage& mask) {
        StartProgress(f, static_cast<double>(n) - 1, "MixGradient1");
        for (std::int64_t i = 0; i <= n - 1; ++i) {
            if (auto c = g.colour())
                gradientLine(mask, direction, static_cast<double>(i), *c);
            g.step();
            f.host().SetProgressValue(static_cast<double>(i));
        }
    });
}

void MixGradient2(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second, int direction)
{
    first = visible(first);
    second = visible(second);
    const picture::PictureBox& pic = f.host().Pic1();
    const std::int64_t n = last(direction == 0 ? pic.height() : pic.width());
    MixGradient g(first, second, static_cast<double>(n), 2);
    overlayMix(f, strength, first, [&](QImage& mask) {
        StartProgress(f, n / 2.0, "MixGradient2");
        const std::int64_t end = n > 0 ? last(n / 2.0) : -1;
        for (std::int64_t i = 0; i <= end; ++i) {
            if (auto c = g.colour()) {
                gradientLine(mask, direction, static_cast<double>(i), *c);
                gradientLine(mask, direction, static_cast<double>(n - 1 - i), *c);
            }
            g.step();
            f.host().SetProgressValue(static_cast<double>(i));
        }
    });
}

namespace {

std::int64_t boxSteps(const picture::PictureBox& pic)
{
    return last(pic.width() >= pic.height() ? pic.height() / 2.0 : pic.width() / 2.0);
}

} // namespace

void MixBoxGradient1(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second)
{
    first = visible(first);
    second = visible(second);
    const std::int64_t n = boxSteps(f.host().Pic1());
    MixGradient g(first, second, static_cast<double>(n), 1);
    overlayMix(f, strength, first, [&](QImage& mask) {
        const double W = mask.width(), H = mask.height();
        StartProgress(f, static_cast<double>(n), "MixBoxGradient1");
        for (std::int64_t i = 0; i <= n - 1; ++i) {
            const double d = static_cast<double>(i);
            if (auto c = g.colour())
                drawBox(mask, d, d, W - 1 - d, H - 1 - d, *c);
            g.step();
            f.host().SetProgressValue(d);
        }
    });
}

void MixBoxGradient2(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second)
{
    first = visible(first);
    second = visible(second);
    const std::int64_t n = boxSteps(f.host().Pic1());
    MixGradient g(first, second, static_cast<double>(n), 2);
    overlayMix(f, strength, first, [&](QImage& mask) {
        const double W = mask.width(), H = mask.height(), N = static_cast<double>(n);
        StartProgress(f, N / 2, "MixBoxGradient2");
        const std::int64_t end = n > 0 ? last(N / 2) : -1;
        for (std::int64_t i = 0; i <= end; ++i) {
            const double d = static_cast<double>(i);
            if (auto c = g.colour()) {
                drawBox(mask, d, d, W - 1 - d, H - 1 - d, *c);
                drawBox(mask, N - d, N - d, W - 1 - N + d, H - 1 - N + d, *c);
            }
            g.step();
            f.host().SetProgressValue(d);
        }
    });
}

namespace {

std::int64_t halfDiagonal(const picture::PictureBox& pic)
{
    const double w = pic.width() / 2.0, h = pic.height() / 2.0;
    return last(std::sqrt(w * w + h * h));
}

} // namespace

void GCircle1(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second)
{
    first = visible(first);
    second = visible(second);
    const std::int64_t R = halfDiagonal(f.host().Pic1());
    MixGradient g(first, second, static_cast<double>(R), 1);
    overlayMix(f, strength, first, [&](QImage& mask) {
        StartProgress(f, static_cast<double>(R) - 1, "GCircle1");
        platform::ImageCanvas canvas(mask);
        canvas.setDrawWidth(2);
        const double cx = mask.width() / 2.0, cy = mask.height() / 2.0;
        for (std::int64_t i = 0; i <= R - 1; ++i) {
            if (auto c = g.colour())
                circle(canvas, cx, cy, static_cast<double>(R - i), *c);
            g.step();
            f.host().SetProgressValue(static_cast<double>(i));
        }
    });
}

void GCircle2(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second)
{
    first = visible(first);
    second = visible(second);
    const std::int64_t R = halfDiagonal(f.host().Pic1());
    MixGradient g(first, second, static_cast<double>(R), 2);
    overlayMix(f, strength, first, [&](QImage& mask) {
        StartProgress(f, R / 2.0, "GCircle2");
        platform::ImageCanvas canvas(mask);
        canvas.setDrawWidth(2);
        const double cx = mask.width() / 2.0, cy = mask.height() / 2.0;
        const std::int64_t end = R > 0 ? last(R / 2.0) : -1;
        for (std::int64_t i = 0; i <= end; ++i) {
            if (auto c = g.colour()) {
                circle(canvas, cx, cy, static_cast<double>(R - i), *c);
                circle(canvas, cx, cy, static_cast<double>(i), *c);
            }
            g.step();
            f.host().SetProgressValue(static_cast<double>(i));
        }
    });
}

void BlendWithPicture(EffectFrame& f, double strength, const QImage& chosen, bool fit)
{
    f.BeginEffect();
    PrepareOverlayMask(f);
    QImage& mask = f.host().TempMem().Image;
    if (!chosen.isNull() && !mask.isNull()) {
        platform::ImageCanvas canvas(mask);
        const double W = mask.width(), H = mask.height();
        if (fit) {
            canvas.paintPicture(chosen, 0, 0, W, H);
        } else {
            // Single precision, as the placement was worked out.
            const float x = static_cast<float>((W - chosen.width()) / 2), y = static_cast<float>((H - chosen.height()) / 2);
            canvas.paintPicture(chosen, x, y, chosen.width(), chosen.height());
        }
    }
    const picture::PictureBox& pic = f.host().Pic1();
    MixObject(f, 0, 0, pic.width(), pic.height(), strength, 0);
    f.EndEffect();
}

bool BlendWithPattern(EffectFrame& f, double strength, const QImage& pattern)
{
    if (pattern.isNull() || pattern.width() < 1 || pattern.height() < 1)
        return false;
    f.BeginEffect();
    PrepareOverlayMask(f);
    QImage& mask = f.host().TempMem().Image;
    // Round(W / w) + 1 tiles of w always reach past the edge, so the tiles
    // from the top left corner cover the mask: each point takes the pattern
    // pixel at its position modulo the pattern's size. Copied row by row in
    // place of a paint call per tile.
    if (!mask.isNull()) {
        const QImage tile = pattern.convertToFormat(QImage::Format_RGB32);
        const int w = tile.width(), h = tile.height();
        for (int y = 0; y < mask.height(); ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(tile.constScanLine(y % h));
            auto* dst = reinterpret_cast<QRgb*>(mask.scanLine(y));
            for (int x = 0, px = 0; x < mask.width(); ++x) {
                dst[x] = src[px] | 0xFF000000u;
                if (++px == w)
                    px = 0;
            }
        }
    }
    const picture::PictureBox& pic = f.host().Pic1();
    MixObject(f, 0, 0, pic.width(), pic.height(), strength, 0);
    f.EndEffect();
    return true;
}

} // namespace effects
