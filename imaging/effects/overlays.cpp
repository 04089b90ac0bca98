// The overlay mask and the line patterns drawn on it: the pattern goes onto
// TempMem cleared to black, then every non-black mask pixel is blended onto
// Pic1 and the arrays.
#include <cmath>

#include "imaging/effects/drawing.h"
#include "imaging/effects/effect_math.h"
#include "imaging/effects/effects.h"

namespace effects {

// Gives TempMem the size of Pic1 and a black ground with no picture on it. Black matters because
// MixObject takes a mask value of 0 as "no mark here", so whatever a pattern leaves untouched
// stays out of the blend.
void PrepareOverlayMask(EffectFrame& f)
{
    picture::PictureBox& mask = f.host().TempMem();
    const picture::PictureBox& pic = f.host().Pic1();
    mask.Picture = QImage();
    mask.BackColor = Qt::black;
    mask.resize(pic.width(), pic.height());
}

// Blends the marks on TempMem into the region, whose right column and bottom row are excluded. The
// blended colour is read from the mask pixel itself; the colour argument takes no part. The
// channel arrays and Pic1 are written together so that they keep agreeing.
void MixObject(EffectFrame& f, int left, int top, int right, int bottom, double opacity, std::uint32_t /*colour*/)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(left, top, right, bottom);
    StartProgress(f, right, "Mix Object");
    // Opacity runs in tenths: 10 replaces the pixel, 0 keeps it. With opacity 3, a red of 100
    // under a mask red of 200 becomes 100 * 0.7 + 200 * 0.3 = 130.
    const double a = opacity / 10;
    PixelPlane mask(f.host().TempMem().Image);
    PixelPlane pic(f.host().Pic1().Image);
    std::int32_t last = f.lastColour();
    forColumns(f, left, static_cast<std::int64_t>(right) - 1, top, static_cast<std::int64_t>(bottom) - 1,
               [&](std::int64_t x, std::int64_t y) {
        // A point off the mask carries no mark.
        const std::int32_t m = mask.contains(x, y) ? mask.get(x, y) : 0;
        // Recorded before the skip below, so the last colour handed back is that of the last point
        // visited, even when it is 0. An empty region hands back the value it started with.
        last = m;
        std::size_t i = 0;
        if (m == 0 || !f.index(x, y, i))
            return;
        const auto mc = static_cast<std::uint32_t>(m);
        picture::round32(reds[i] * (1 - a) + a * redOf(mc), reds[i]);
        picture::round32(greens[i] * (1 - a) + a * greenOf(mc), greens[i]);
        picture::round32(blues[i] * (1 - a) + a * blueOf(mc), blues[i]);
        if (auto c = composeLong(reds[i], greens[i], blues[i]))
            pic.set(x, y, *c);
    });
    f.setLastColour(last);
    EndProgress(f);
}

namespace {

// The overlays' shared sequence: mask, BeginEffect, the pattern (which
// starts its own progress), MixObject over the area, EndEffect.
template <class Pattern>
void overlay(EffectFrame& f, int x1, int y1, int x2, int y2, double opacity, std::uint32_t colour, Pattern pattern)
{
    // These are this function's own copies; a pattern that uses the corners needs its caller to
    // have clamped them already.
    f.clampRegion(x1, y1, x2, y2);
    PrepareOverlayMask(f);
    f.BeginEffect();
    // Runs between clearing the mask and mixing it. A pattern that returns early leaves the mask
    // blank, so MixObject changes no pixel, and EndEffect is still reached.
    pattern(f.host().TempMem().Image);
    MixObject(f, x1, y1, x2, y2, opacity, colour);
    f.EndEffect();
}

// A loop count: v rounded half to even, or nothing to draw when it fails.
int loopCount(double v)
{
    std::int32_t n = -1;
    // The callers loop while i <= n, so -1 gives no pass at all, whereas 0 would still give one.
    return picture::round32(v, n) ? n : -1;
}

// Draws the lines x + y = s for s = 0, d, 2d and so on up to n * d, starting as a point in the top
// left corner.
void diagonalRight(EffectFrame& f, QImage& mask, int n, int d, std::uint32_t colour)
{
    double s = 0;
    for (int i = 0; i <= n; ++i) {
        f.host().SetProgressValue(i);
        drawLine(mask, 0, s, s, 0, colour);
        s += d;
    }
}

// Each line falls by H across the width W, so it runs parallel to the picture's own diagonal. The
// first starts at the bottom left corner, later ones lie d higher, and s = H joins the top left
// corner to the bottom right.
void diagonalLeft(EffectFrame& f, QImage& mask, int n, int d, std::uint32_t colour)
{
    const double W = mask.width(), H = mask.height();
    double s = 0;
    for (int i = 0; i <= n; ++i) {
        f.host().SetProgressValue(i);
        drawLine(mask, 0, H - s, W, 2 * H - s, colour);
        s += d;
    }
}

} // namespace

void AddSquares(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour)
{
    // The pattern below captures these corners by reference, so they must be clamped here as well
    // as inside overlay.
    f.clampRegion(x1, y1, x2, y2);
    overlay(f, x1, y1, x2, y2, opacity, colour, [&](QImage& mask) {
        StartProgress(f, x2, "Squares");
        // A distance below 1 would keep the loops from advancing.
        if (distance < 1)
            return;
        // The counter is 64-bit so that adding a large distance cannot overflow. From 0 to 100
        // with distance 30, lines fall at 0, 30, 60 and 90.
        for (std::int64_t y = y1; y <= static_cast<std::int64_t>(y2) - 1; y += distance)
            drawLine(mask, x1, static_cast<double>(y), x2, static_cast<double>(y), colour);
        for (std::int64_t x = x1; x <= static_cast<std::int64_t>(x2) - 1; x += distance) {
            drawLine(mask, static_cast<double>(x), y1, static_cast<double>(x), y2, colour);
            f.host().SetProgressValue(static_cast<double>(x));
        }
    });
}

void AddBoxes(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour)
{
    f.clampRegion(x1, y1, x2, y2);
    overlay(f, x1, y1, x2, y2, opacity, colour, [&](QImage& mask) {
        if (distance < 1)
            return;
        const double W = mask.width(), H = mask.height();
        StartProgress(f, W / (2.0 * distance), "Add Boxes");
        const int n = loopCount(W / (2.0 * distance));
        double o = distance;
        for (int i = 0; i <= n; ++i) {
            f.host().SetProgressValue(i);
            drawBox(mask, o, o, W - o, H - o, colour);
            // Stops once the box just drawn is narrower than the distance. With W = 100 and
            // distance 15 the insets are 15, 30 and 45; the last leaves a width of 10, and 15 > 10
            // ends the loop.
            if (distance > W - 2 * o)
                break;
            o += distance;
        }
    });
}

void AddCircles(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour)
{
    f.clampRegion(x1, y1, x2, y2);
    overlay(f, x1, y1, x2, y2, opacity, colour, [&](QImage& mask) {
        if (distance < 1)
            return;
        const double W = mask.width(), H = mask.height();
        StartProgress(f, 2 * W / distance, "Add Circles");
        const int n = loopCount(2 * W / distance);
        // Half the diagonal of a W by W square, rounded down: 70 for W = 100. With distance 20 the
        // radii are 20, 40, 60 and 80, as the first circle beyond the stop is still drawn.
        const double stop = std::floor(std::sqrt(2 * (W / 2) * (W / 2)));
        double r = distance;
        for (int i = 0; i <= n; ++i) {
            f.host().SetProgressValue(i);
            drawEllipse(mask, W / 2, H / 2, r, colour, 1.0, 1);
            if (stop < r)
                break;
            r += distance;
        }
    });
}

void AddDiaRLines(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour)
{
    f.clampRegion(x1, y1, x2, y2);
    overlay(f, x1, y1, x2, y2, opacity, colour, [&](QImage& mask) {
        if (distance < 1)
            return;
        const double W = mask.width();
        StartProgress(f, W / distance * 3, "Add DiaR Lines");
        // Three widths' worth of steps take x + y up to about 3 * W: W = 200 and distance 10 give
        // n = 60, the last line at 600.
        diagonalRight(f, mask, loopCount(W / distance * 3), distance, colour);
    });
}

void AddDiaLLines(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour)
{
    f.clampRegion(x1, y1, x2, y2);
    overlay(f, x1, y1, x2, y2, opacity, colour, [&](QImage& mask) {
        if (distance < 1)
            return;
        const double W = mask.width();
        StartProgress(f, W / distance * 3, "Add DiaL Lines");
        diagonalLeft(f, mask, loopCount(W / distance * 3), distance, colour);
    });
}

void AddCrossLines(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity,
                   std::uint32_t colour)
{
    f.clampRegion(x1, y1, x2, y2);
    overlay(f, x1, y1, x2, y2, opacity, colour, [&](QImage& mask) {
        if (distance < 1)
            return;
        const double W = mask.width();
        StartProgress(f, W / distance * 3, "Add Cross Lines");
        const int n = loopCount(W / distance * 3);
        diagonalRight(f, mask, n, distance, colour);
        // Goes onto the same mask before the single mix, so a pixel where two lines cross is
        // blended once. The progress value starts again from 0 for this second set.
        diagonalLeft(f, mask, n, distance, colour);
    });
}

} // namespace effects
