/*
 * Draws lines, box outlines, ellipses and shaded frames onto a QImage through a platform canvas
 * made anew for each call. The three basic functions mask the colour to 24 bits before handing it
 * to the canvas. Draw3DBorder derives a light and a dark shade from its base colour and draws its
 * frames through drawLine, so nothing but the image carries over between calls.
 */
#include "imaging/effects/drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/colour.h"

namespace effects {
namespace {

// The effects' colours are plain 0x00BBGGRR values, never system colours.
platform::Colour plain(std::uint32_t c) { return c & 0xFFFFFFu; }

} // namespace

void drawLine(QImage& image, double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    platform::ImageCanvas canvas(image);
    canvas.line(x1, y1, x2, y2, plain(colour));
}

void drawBox(QImage& image, double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    platform::ImageCanvas canvas(image);
    canvas.box(x1, y1, x2, y2, plain(colour));
}

void drawEllipse(QImage& image, double cx, double cy, double radius, std::uint32_t colour, double aspect,
                 int penWidth)
{
    // Written as negated comparisons so that NaN is rejected too.
    if (!(radius > 0) || !(aspect > 0) || !std::isfinite(radius) || !std::isfinite(aspect))
        return;
    platform::ImageCanvas canvas(image);
    canvas.setDrawWidth(std::max(1, penWidth));
    canvas.circle(cx, cy, radius, plain(colour), aspect);
}

int Draw3DBorder(QImage& image, const QRect& control, int width, int style, bool solid, std::uint32_t base)
{
    if (style > 4)
        style = 3;
    if (style < 0)
        style = 0;
    // Has to come before the channels are split, since a system colour's stored value is not its
    // RGB.
    base = platform::resolveColour(base);
    const int r0 = base & 255, g0 = (base >> 8) & 255, b0 = (base >> 16) & 255;
    auto shade = [&](int d) {
        // Clamps per channel: 192 + 64 gives 255 rather than spilling into the next byte.
        auto c = [d](int v) { return static_cast<std::uint32_t>(std::clamp(v + d, 0, 255)); };
        return c(r0) | c(g0) << 8 | c(b0) << 16;
    };
    const std::uint32_t light = shade(64), dark = shade(-64), plain = base & 0xFFFFFF;
    struct Colours {
        std::uint32_t outerTL, outerBR, innerTL, innerBR;
    };
    const Colours table[5] = {
        {light, dark, light, dark},
        {light, dark, dark, light},
        {dark, light, light, dark},
        {dark, light, dark, light},
        {plain, plain, plain, plain},
    };
    const Colours& c = table[style];
    const double L = control.x(), T = control.y(), Wc = control.width(), Hc = control.height();
    // Lines leave out their end point, so bottomEnd lies one past the right side to include the
    // corner: L = 10, Wc = 20 and d = 1 draw the bottom from 9 to 31.
    auto frame = [&](double d, std::uint32_t tl, std::uint32_t br, double bottomEnd) {
        drawLine(image, L - d, T - d, L - d, T + Hc + d, tl);
        drawLine(image, L - d, T - d, L + Wc + d, T - d, tl);
        drawLine(image, L + Wc + d, T - d, L + Wc + d, T + Hc + d, br);
        drawLine(image, L - d, T + Hc + d, bottomEnd, T + Hc + d, br);
    };
    width = width < INT32_MAX ? width + 1 : width;
    if (solid) {
        // Frames further out than this lie wholly off the image.
        const double reach = std::abs(L) + std::abs(T) + std::abs(Wc) + std::abs(Hc) + image.width() + image.height();
        const int start = static_cast<int>(std::min<double>(width, reach));
        for (int d = start; d >= 1; --d)
            frame(d, c.outerTL, c.outerBR, L + Wc + d + 1);
        width = 0;
    } else {
        frame(width, c.outerTL, c.outerBR, L + Wc + width + 1);
    }
    // Drawn last, so the inner colours win wherever an outer frame also lies at distance 1.
    frame(1, c.innerTL, c.innerBR, L + Wc + 2);
    return width;
}

} // namespace effects
