/*
 * Recolours or moves the pixels of a picture box in place, one procedure per effect, and reports
 * progress to the host. Most procedures turn the slider amount into a component shift, then visit
 * the pixels through a shared row loop. The shift drops any component change that would leave the
 * byte range. The mosaic, lightening and water effects run their own loops because they work by
 * block, by column or by whole row.
 */
#include "apps/kaleidra/tools/engines/action/action_procs.h"

#include <algorithm>
#include <cmath>

#include "imaging/effects/effect_frame.h"
#include "imaging/picture/effect_host.h"
#include "imaging/picture/hls.h"
#include "imaging/picture/picture_box.h"
#include "imaging/picture/pixel_buffer.h"
#include "platform/text.h"

namespace kaleidra {

namespace {

using effects::PixelPlane;

int roundInt(double value) { return static_cast<int>(platform::roundHalfEven(value)); }

// Red sits in the low byte. The masks wrap instead of clamping, so -1 would become 255; callers
// raise a possibly negative red to 0 first.
std::int32_t rgb(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// A component that would leave 0..255 keeps its old value and is not clamped: with d = 10, 240
// becomes 250 but 250 stays 250.
int shifted(int component, int d)
{
    const int moved = component + d;
    return moved >= 0 && moved <= 255 ? moved : component;
}

std::int32_t shiftPixel(PixelPlane& plane, int x, int y, int d)
{
    const picture::SplitColour s = picture::SplitRGB(plane.get(x, y));
    const std::int32_t colour =
        rgb(std::max(0, shifted(s.SplitRed, d)), shifted(s.SplitGreen, d), shifted(s.SplitBlue, d));
    plane.set(x, y, static_cast<std::uint32_t>(colour));
    return colour;
}

// The row loop every procedure but LightenPicture uses: rows from the top,
// the bar at the row just finished.
template <class Fn>
void forRows(picture::EffectHost& host, PixelPlane& plane, std::string_view title, Fn&& fn)
{
    host.StartProgress(plane.height(), title);
    for (int y = 0; y < plane.height(); ++y) {
        for (int x = 0; x < plane.width(); ++x)
            fn(x, y);
        host.SetProgressValue(y);
    }
    host.EndProgress();
}

// Both tests are strict, so a pixel with a component equal to the limit is neither above nor
// below.
bool allAbove(const picture::SplitColour& s, int limit)
{
    return s.SplitRed > limit && s.SplitGreen > limit && s.SplitBlue > limit;
}
bool allBelow(const picture::SplitColour& s, int limit)
{
    return s.SplitRed < limit && s.SplitGreen < limit && s.SplitBlue < limit;
}

} // namespace

// Same arithmetic as shiftPixel, on a bare colour with no picture touched.
std::int32_t ShiftComponents(std::int32_t colour, int d)
{
    const picture::SplitColour s = picture::SplitRGB(colour);
    return rgb(std::max(0, shifted(s.SplitRed, d)), shifted(s.SplitGreen, d), shifted(s.SplitBlue, d));
}

// Each percent moves the components by 5, so 10 adds 50; Dp subtracts by the same scale.
std::int32_t Lp(picture::PictureBox& box, int x, int y, int percent)
{
    PixelPlane plane(box.Image);
    return shiftPixel(plane, x, y, 5 * percent);
}

std::int32_t Dp(picture::PictureBox& box, int x, int y, int percent)
{
    PixelPlane plane(box.Image);
    return shiftPixel(plane, x, y, -5 * percent);
}

void GreenGrayScale(picture::EffectHost& host, picture::PictureBox& box)
{
    PixelPlane plane(box.Image);
    forRows(host, plane, "Gray Scale", [&](int x, int y) {
        const std::int32_t g = picture::SplitRGB(plane.get(x, y)).SplitGreen;
        plane.set(x, y, static_cast<std::uint32_t>(rgb(g, g, g)));
    });
}

void AquaPhoto(picture::EffectHost& host, picture::PictureBox& box, std::int32_t amount)
{
    host.SetBusyPointer(true);
    // Rounded before the scaling, so the shift is a multiple of 5: amount 50 gives 17, then 85.
    const int d = 5 * roundInt(amount / 3.0);
    // Must run first: the limits below are then tested on one grey value per pixel. It also shows
    // a progress run of its own.
    GreenGrayScale(host, box);
    PixelPlane plane(box.Image);
    forRows(host, plane, "Aqua Photo", [&](int x, int y) {
        const picture::SplitColour s = picture::SplitRGB(plane.get(x, y));
        // On grey this takes everything above 50 except exactly 120. With d = 85, grey 100 becomes
        // 185, while 200 would overflow and stays.
        if (allAbove(s, 120) || (allBelow(s, 120) && allAbove(s, 50)))
            shiftPixel(plane, x, y, d);
    });
}

void AquaLines(picture::EffectHost& host, picture::PictureBox& box, std::int32_t amount)
{
    host.SetBusyPointer(true);
    const int percent = roundInt(amount / 10.0);
    PixelPlane plane(box.Image);
    forRows(host, plane, "Aqua Lines", [&](int x, int y) {
        // Bright pixels darken and dark ones lighten; mixed ones such as (130, 100, 90) stay.
        // Amount 100 gives percent 10, so grey 130 becomes 80 and grey 100 becomes 150.
        const picture::SplitColour s = picture::SplitRGB(plane.get(x, y));
        if (allAbove(s, 120))
            shiftPixel(plane, x, y, -5 * percent);
        else if (allBelow(s, 120))
            shiftPixel(plane, x, y, 5 * percent);
    });
}

void LightenPicture(picture::EffectHost& host, picture::PictureBox& box, std::int32_t amount)
{
    // Clamped before narrowing, so a large amount saturates and does not wrap to the opposite
    // sign.
    const auto shift = static_cast<std::int16_t>(std::clamp(amount, -32768, 32767));
    PixelPlane plane(box.Image);
    host.StartProgress(plane.width(), "Lighten");
    for (int x = 0; x < plane.width(); ++x) {
        for (int y = 0; y < plane.height(); ++y)
            plane.set(x, y, static_cast<std::uint32_t>(picture::ShiftLuminance(plane.get(x, y), shift)));
        host.SetProgressValue(x);
    }
    host.EndProgress();
}

void StratifyPicture(picture::EffectHost& host, picture::PictureBox& box, std::int32_t amount)
{
    host.SetBusyPointer(true);
    const int half = roundInt(amount / 2.0);
    const int fifth = roundInt(amount / 5.0);
    // Shift by phase (y + 1) mod 5.
    const int byPhase[5] = {fifth, half, amount, half, fifth};
    PixelPlane plane(box.Image);
    // Amount 50 shifts rows 0 to 4 by 25, 50, 25, 10 and 10, then the pattern repeats.
    forRows(host, plane, "Stratify", [&](int x, int y) { shiftPixel(plane, x, y, byPhase[(y + 1) % 5]); });
}

void BlockMosaic(picture::EffectHost& host, picture::PictureBox& box, std::int32_t size)
{
    // A size below 1 would keep the loops from advancing.
    const int s = std::max(1, size);
    PixelPlane plane(box.Image);
    const int w = plane.width(), h = plane.height();
    host.StartProgress(h, "Mosaic");
    // No block starts on the last row or column, since the block before already paints it. A
    // picture one pixel wide or high is therefore left alone. The 64-bit counters keep y + s from
    // overflowing for a huge size.
    for (std::int64_t y = 0; y <= h - 2; y += s) {
        for (std::int64_t x = 0; x <= w - 2; x += s) {
            std::int64_t red = 0, green = 0, blue = 0;
            auto take = [&](std::int64_t px, std::int64_t py) {
                const picture::SplitColour c = picture::SplitRGB(plane.get(px, py));
                red += c.SplitRed;
                green += c.SplitGreen;
                blue += c.SplitBlue;
            };
            // Samples the top edge, the diagonal and the left edge, plus the corner s times, so
            // the corner carries a quarter of the weight. That makes 4 * s samples, the divisor
            // below.
            for (int j = 1; j <= s; ++j) {
                take(x, y);
                take(x + j, y);
                take(x + j, y + j);
                take(x, y + j);
            }
            const double n = 4.0 * s;
            // A block that reads only black and the outside (red -1) would
            // mean below zero: it is painted black.
            const std::int32_t colour = rgb(std::max(0, roundInt(red / n)), roundInt(green / n), roundInt(blue / n));
            // Paints s + 1 pixels each way, so neighbouring blocks share an edge and the later one
            // samples and repaints it.
            for (std::int64_t cx = x; cx <= x + s; ++cx)
                for (std::int64_t cy = y; cy <= y + s; ++cy)
                    plane.set(cx, cy, static_cast<std::uint32_t>(colour));
        }
        host.SetProgressValue(static_cast<double>(y));
    }
    host.EndProgress();
}

void H2OPicture(picture::EffectHost& host, picture::PictureBox& box, std::int32_t amplitude)
{
    PixelPlane plane(box.Image);
    host.StartProgress(plane.height(), "H2O Picture");
    for (int y = 0; y < plane.height(); ++y) {
        const int k = y + 1;
        // The sine takes the row number as radians. With amplitude 10, row 0 gives 8 and moves up;
        // row 3 gives -8 and lands on row 11.
        const std::int64_t offset = platform::roundHalfEven(std::sin(static_cast<double>(k)) * amplitude);
        // A zero offset would only copy the row onto itself. Since the picture is its own source,
        // a row copied downwards is read again when the loop reaches it.
        if (offset != 0)
            for (int x = 0; x < plane.width(); ++x)
                plane.set(x, y - offset, static_cast<std::uint32_t>(plane.get(x, y)));
        host.SetProgressValue(y);
    }
    host.EndProgress();
}

} // namespace kaleidra
