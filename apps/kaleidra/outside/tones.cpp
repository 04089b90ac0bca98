// Effects that change each pixel on its own (colour, tone, light), plus the
// scattered-point ones that leave the rest of the picture as it was.
#include <array>
#include <cmath>

#include "apps/kaleidra/outside/pixels.h"
#include "imaging/picture/hls.h"

namespace kaleidra::outside {

using namespace detail;

// Shifts all three channels by one clamped amount. As in the other effects here, the work is a
// lambda handed to run, which returns true once out is filled and false when it refuses an
// argument.
void GPX_Brightness(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    const int a = clampInt(amount, -255, 255);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // The sums can reach from -255 to 510, so they go through rgb; a plain qRgb keeps just the
        // low 8 bits and would wrap 260 round to 4.
        mapPixels(s, out, [&](QRgb p) { return rgb(qRed(p) + a, qGreen(p) + a, qBlue(p) + a); });
        return true;
    });
}

void GPX_Gamma(QImage& dest, const QImage& src, float gamma, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // Tested before the clamp and the table, so a gamma that fails never reaches pow.
        if (!number(gamma))
            return false;
        // A gamma of 0 or below has no curve; the smallest one kept is 0.01.
        const double g = clampReal(gamma, 0.01, 100.0);
        std::array<int, 256> curve{};
        // The exponent is 1/g, so a gamma above 1 brightens: with g = 2, level 64 becomes 255 *
        // sqrt(64 / 255), about 128. Levels 0 and 255 stay put for every g. The table also keeps
        // pow down to 256 calls, whatever the picture size.
        for (int i = 0; i < 256; ++i)
            curve[i] = round255(255.0 * std::pow(i / 255.0, 1.0 / g));
        mapPixels(s, out, [&](QRgb p) { return qRgb(curve[qRed(p)], curve[qGreen(p)], curve[qBlue(p)]); });
        return true;
    });
}

// The sign of amount picks the target, grey or negative grey, and its size sets how far each pixel
// moves there. At -128 a pixel of brightness 200 goes about halfway to grey 55; at 0 nothing
// changes.
void GPX_GrayScale(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    const int a = clampInt(amount, -255, 255);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        const double t = std::abs(a) / 255.0;
        mapPixels(s, out, [&](QRgb p) {
            int grey = lumaByte(p);
            if (a < 0)
                grey = 255 - grey; // toward the negative grey
            return mix(p, qRgb(grey, grey, grey), t);
        });
        return true;
    });
}

void GPX_Invert(QImage& dest, const QImage& src, std::int32_t threshold, Status& status)
{
    // The upper limit is 256, not 255, so that a threshold exists which no channel can reach and
    // nothing is inverted; 0 inverts everything.
    const int t = clampInt(threshold, 0, 256);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // Each channel is judged alone: with t = 128, (200, 100, 128) becomes (55, 100, 127).
        auto inv = [t](int c) { return c >= t ? 255 - c : c; };
        mapPixels(s, out, [&](QRgb p) { return qRgb(inv(qRed(p)), inv(qGreen(p)), inv(qBlue(p))); });
        return true;
    });
}

void GPX_ReduceColors(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    // Keeping at least 2 levels also keeps the divisor levels - 1 in the table below from becoming
    // zero.
    const int levels = 256 - clampInt(amount, 0, 254); // 256 levels down to 2
    run(dest, src, status, [&](const Source& s, QImage& out) {
        std::array<int, 256> curve{};
        // The integer division in brackets picks the band, and the rest spreads the bands over 0
        // to 255. With 4 levels, 100 falls in band 400 / 256 = 1 and becomes 85. With 256 levels
        // the table maps each value to itself.
        for (int i = 0; i < 256; ++i)
            curve[i] = round255((i * levels / 256) * 255.0 / (levels - 1));
        mapPixels(s, out, [&](QRgb p) { return qRgb(curve[qRed(p)], curve[qGreen(p)], curve[qBlue(p)]); });
        return true;
    });
}

namespace {
// Takes the largest difference among the chosen channels, not their sum. With no channel chosen
// the result is 0, so removeBackdrop then fills the whole picture.
int distance(QRgb p, QRgb c, bool r, bool g, bool b)
{
    int d = 0;
    if (r)
        d = std::max(d, std::abs(qRed(p) - qRed(c)));
    if (g)
        d = std::max(d, std::abs(qGreen(p) - qGreen(c)));
    if (b)
        d = std::max(d, std::abs(qBlue(p) - qBlue(c)));
    return d;
}

// Shared body of both backdrop effects. A pixel's distance from the key colour puts it in one of
// three zones: filled, blended or untouched.
void removeBackdrop(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement,
                    std::int32_t tolerance, bool r, bool g, bool b, std::int32_t feather, Status& status)
{
    const QRgb key = fromColourValue(colour), fill = fromColourValue(replacement);
    const int tol = clampInt(tolerance, 0, 255), soft = clampInt(feather, 0, 255);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        mapPixels(s, out, [&](QRgb p) {
            const int d = distance(p, key, r, g, b);
            if (d <= tol)
                return fill;
            // Dividing by soft + 1 keeps the blend strictly between the two ends. With tol = 10
            // and soft = 4, distance 11 takes 0.2 of the picture, 14 takes 0.8, and 15 is left
            // alone. With soft = 0 this band is empty and the edge is hard.
            if (d <= tol + soft) // the soft edge fades from the fill to the picture
                return mix(fill, p, static_cast<double>(d - tol) / (soft + 1));
            return p;
        });
        return true;
    });
}
} // namespace

void GPX_BackDropRemoval(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement,
                         std::int32_t tolerance, Status& status)
{
    removeBackdrop(dest, src, colour, replacement, tolerance, true, true, true, 0, status);
}

// Any non-zero flag brings its channel into the comparison. With all three set and feather 0 the
// result equals that of GPX_BackDropRemoval.
void GPX_BackDropRemovalEx(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement,
                           std::int32_t tolerance, std::int32_t useRed, std::int32_t useGreen,
                           std::int32_t useBlue, std::int32_t feather, Status& status)
{
    removeBackdrop(dest, src, colour, replacement, tolerance, useRed != 0, useGreen != 0, useBlue != 0, feather,
                   status);
}

void GPX_AmbientLight(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t intensity,
                      Status& status)
{
    const QRgb light = fromColourValue(colour);
    const double t = clampInt(intensity, 0, 255) / 255.0;
    // The factors lie between 0 and 1, so this light can darken a channel but not brighten it. At
    // full intensity a light of (255, 128, 0) keeps red, halves green and removes blue; white
    // light changes nothing.
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // Each channel is lit by (1 - t) white plus t of the light's colour.
        const double fr = 1 - t + t * qRed(light) / 255.0, fg = 1 - t + t * qGreen(light) / 255.0,
                     fb = 1 - t + t * qBlue(light) / 255.0;
        mapPixels(s, out, [&](QRgb p) { return qRgb(round255(qRed(p) * fr), round255(qGreen(p) * fg), round255(qBlue(p) * fb)); });
        return true;
    });
}

// Scales the tone colour by the pixel's brightness, then mixes that in by amount. Black stays
// black, and at full amount white becomes the tone itself; a tone of (200, 100, 50) at half
// brightness gives (100, 50, 25).
void GPX_Tone(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t amount, Status& status)
{
    const QRgb tone = fromColourValue(colour);
    const double t = clampInt(amount, 0, 255) / 255.0;
    run(dest, src, status, [&](const Source& s, QImage& out) {
        mapPixels(s, out, [&](QRgb p) {
            const double l = luma(p) / 255.0;
            const QRgb toned = qRgb(round255(qRed(tone) * l), round255(qGreen(tone) * l), round255(qBlue(tone) * l));
            return mix(p, toned, t);
        });
        return true;
    });
}

void GPX_Saturation(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    // The factor runs from 0 (plain grey) through 1 (unchanged) to about 3.
    const double f = 1 + clampInt(amount, -255, 512) / 255.0;
    run(dest, src, status, [&](const Source& s, QImage& out) {
        mapPixels(s, out, [&](QRgb p) {
            // Stretches each channel's distance from the brightness. Results can leave the byte
            // range: with l = 100 and f = 2, a channel of 200 gives 300 and one of 20 gives -60,
            // hence round255 before packing.
            const double l = luma(p);
            return qRgb(round255(l + (qRed(p) - l) * f), round255(l + (qGreen(p) - l) * f),
                        round255(l + (qBlue(p) - l) * f));
        });
        return true;
    });
}

void GPX_Hue(QImage& dest, const QImage& src, std::int32_t degrees, Status& status)
{
    // In C++ the remainder keeps the sign of the dividend, so 360 is added and the remainder taken
    // again: -30 becomes 330, and 370 becomes 10.
    const int turn = ((degrees % 360) + 360) % 360;
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // A whole turn copies the picture and so skips the float round trip through HLS.
        if (turn == 0) {
            copySource(s, out);
            return true;
        }
        const float shift = turn / 60.0f; // the hue runs in sixths, -1 up to 5
        mapPixels(s, out, [&](QRgb p) {
            float h = 0, sat = 0, l = 0;
            picture::RGBToHLS(qRed(p), qGreen(p), qBlue(p), h, sat, l);
            // A grey has no hue to turn.
            if (sat == 0)
                return p;
            h += shift;
            // Brings the hue back into its range from -1 up to 5: a hue of 4.5 turned by 120
            // degrees becomes 6.5, then 0.5.
            while (h >= 5)
                h -= 6;
            std::int32_t r = 0, g = 0, b = 0;
            picture::HLSToRGB(h, sat, l, r, g, b);
            return rgb(r, g, b);
        });
        return true;
    });
}

// Like GPX_Brightness with a separate shift per channel; positive values add red, green or blue,
// negative ones take it away. Note that yellowBlue is 16 bits wide, unlike the other two.
void GPX_ColorBalance(QImage& dest, const QImage& src, std::int32_t cyanRed, std::int32_t magentaGreen,
                      std::int16_t yellowBlue, Status& status)
{
    const int dr = clampInt(cyanRed, -255, 255), dg = clampInt(magentaGreen, -255, 255),
              db = clampInt(yellowBlue, -255, 255);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        mapPixels(s, out, [&](QRgb p) { return rgb(qRed(p) + dr, qGreen(p) + dg, qBlue(p) + db); });
        return true;
    });
}

void GPX_MediumTones(QImage& dest, const QImage& src, std::int32_t lift, Status& status)
{
    // This limit also keeps the curve from turning back on itself: at -255 it is 255 * t * t,
    // which still rises all the way.
    const int v = clampInt(lift, -255, 255);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // Lifts by v * t * (1 - t): black and white stay, grey 128 moves by v / 4.
        std::array<int, 256> curve{};
        for (int i = 0; i < 256; ++i) {
            const double t = i / 255.0;
            curve[i] = round255(i + v * t * (1 - t));
        }
        mapPixels(s, out, [&](QRgb p) { return qRgb(curve[qRed(p)], curve[qGreen(p)], curve[qBlue(p)]); });
        return true;
    });
}

void GPX_Sepia(QImage& dest, const QImage& src, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        mapPixels(s, out, [&](QRgb p) {
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // The red and green weights add up to more than 1, so white comes to about (345, 307,
            // 239) and needs round255 before it is packed.
            return qRgb(round255(0.393 * r + 0.769 * g + 0.189 * b), round255(0.349 * r + 0.686 * g + 0.168 * b),
                        round255(0.272 * r + 0.534 * g + 0.131 * b));
        });
        return true;
    });
}

void GPX_WebColors(QImage& dest, const QImage& src, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // Adding 25 before the integer division does the rounding: 25 goes to 0, 26 to 51. No
        // value lies exactly between two steps, since 51 is odd.
        auto web = [](int c) { return 51 * ((c + 25) / 51); }; // nearest of 0, 51, ..., 255
        mapPixels(s, out, [&](QRgb p) { return qRgb(web(qRed(p)), web(qGreen(p)), web(qBlue(p))); });
        return true;
    });
}

void GPX_StretchHistogram(QImage& dest, const QImage& src, std::int32_t clipPercent, double gamma, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (!number(gamma))
            return false;
        const double g = clampReal(gamma, 0.01, 100.0);
        const int clip = clampInt(clipPercent, 0, 49);
        // Brightness histogram; the darkest and lightest clip % are left out.
        std::array<std::int64_t, 256> count{};
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                ++count[lumaByte(s.at(x, y))];
        const std::int64_t total = static_cast<std::int64_t>(s.width()) * s.height();
        // Rounded down, so a small picture may have a cut of 0; the loops below then still skip
        // the empty levels at both ends.
        const std::int64_t cut = total * clip / 100;
        int lo = 0, hi = 255;
        // Stops at the first level that would take the count past the cut. With a cut of 50 and
        // counts 30, 15, 20, the sums are 30, 45, 65, so lo is 2. The second loop does the same
        // from the light end.
        for (std::int64_t seen = 0; lo < 255 && seen + count[lo] <= cut; ++lo)
            seen += count[lo];
        for (std::int64_t seen = 0; hi > 0 && seen + count[hi] <= cut; --hi)
            seen += count[hi];
        std::array<int, 256> curve{};
        for (int i = 0; i < 256; ++i) {
            // Levels outside lo to hi are pinned to 0 or 1: with lo = 50 and hi = 200, level 125
            // gives 0.5. If all that remains is a single level there is no span to divide by, and
            // only the gamma applies.
            const double t = hi > lo ? std::clamp((i - lo) / static_cast<double>(hi - lo), 0.0, 1.0) : i / 255.0;
            curve[i] = round255(255.0 * std::pow(t, 1.0 / g));
        }
        mapPixels(s, out, [&](QRgb p) { return qRgb(curve[qRed(p)], curve[qGreen(p)], curve[qBlue(p)]); });
        return true;
    });
}

void GPX_Metallic(QImage& dest, const QImage& src, std::int32_t ripples, std::int32_t amount, std::int32_t kind,
                  Status& status)
{
    const int n = clampInt(ripples, 1, 16);
    const double t = clampInt(amount, 0, 255) / 255.0;
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // The tints of the metals: 1 steel, 2 gold, 3 ice; others are refused.
        static constexpr std::array<std::array<double, 3>, 3> kTint{{{1.0, 1.0, 1.05},
                                                                    {1.15, 0.92, 0.45},
                                                                    {0.75, 0.92, 1.15}}};
        // Must come before the table lookup, which uses kind - 1 as its index.
        if (kind < 1 || kind > 3)
            return false;
        const auto& tint = kTint[static_cast<std::size_t>(kind - 1)];
        // Brightness folded through n ripples of a cosine: the sheen of metal.
        std::array<QRgb, 256> shade{};
        for (int i = 0; i < 256; ++i) {
            // Each ripple is half a cosine wave. With n = 1 the shade climbs from black to full;
            // with n = 2 it peaks at mid brightness and falls back to black. An odd n leaves white
            // bright, an even n makes it dark.
            const double v = 127.5 - 127.5 * std::cos(i / 255.0 * n * 3.14159265358979);
            shade[i] = qRgb(round255(v * tint[0]), round255(v * tint[1]), round255(v * tint[2]));
        }
        mapPixels(s, out, [&](QRgb p) { return mix(p, shade[lumaByte(p)], t); });
        return true;
    });
}

void GPX_ColorRandomize(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    const int a = clampInt(amount, -255, 255);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (a == 0) {
            copySource(s, out);
            return true;
        }
        platform::Random rnd = callRandom("ColorRandomize");
        const int span = std::abs(a);
        // Each call advances rnd, so the order of the calls decides which pixel gets which shift;
        // this is why mapPixelsInOrder is used here.
        mapPixelsInOrder(s, out, [&](QRgb p) {
            if (a < 0) { // one shift for all three channels: grey grain
                const int d = rnd.between(-span, span);
                return rgb(qRed(p) + d, qGreen(p) + d, qBlue(p) + d);
            }
            // Drawn in one declaration, left to right. As arguments of rgb the three draws would
            // have no fixed order, and the channels could swap their shifts.
            const int dr = rnd.between(-span, span), dg = rnd.between(-span, span), db = rnd.between(-span, span);
            return rgb(qRed(p) + dr, qGreen(p) + dg, qBlue(p) + db);
        });
        return true;
    });
}

void GPX_RandomicalPoints(QImage& dest, const QImage& src, std::int32_t perThousand, std::int32_t colour,
                          Status& status)
{
    const int density = clampInt(perThousand, 0, 1000);
    const QRgb dot = fromColourValue(colour);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        platform::Random rnd = callRandom("RandomicalPoints");
        // One draw is taken per pixel, whatever the density, so for the same sequence of draws a
        // higher density keeps the earlier dots and adds more.
        mapPixelsInOrder(s, out, [&](QRgb p) { return rnd.below(1000) < density ? dot : p; });
        return true;
    });
}

void GPX_Fog(QImage& dest, const QImage& src, std::int32_t density, Status& status)
{
    const double d = clampInt(density, 0, 255) / 255.0;
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (d == 0) {
            copySource(s, out);
            return true;
        }
        // Soft patches: random values on a coarse grid, smoothly interpolated.
        constexpr int kCell = 32;
        // The two extra points give the last pixels a right and lower neighbour: a width of 65
        // reaches cell 2, which reads point 3, so 4 points are needed.
        const int gw = s.width() / kCell + 2, gh = s.height() / kCell + 2;
        platform::Random rnd = callRandom("Fog");
        std::vector<double> grid(static_cast<std::size_t>(gw) * gh);
        for (double& v : grid)
            v = 0.5 + 0.5 * rnd.next();
        const QRgb white = qRgb(255, 255, 255);
        for (int y = 0; y < s.height(); ++y) {
            const int gy = y / kCell;
            // The weight 3f² - 2f³ is flat at both ends of a cell, so the patches join without
            // visible creases; f = 0.25 gives about 0.16, and 0.5 stays 0.5.
            const double fy = (y % kCell) / static_cast<double>(kCell), sy = fy * fy * (3 - 2 * fy);
            QRgb* o = outLine(out, y);
            for (int x = 0; x < s.width(); ++x) {
                const int gx = x / kCell;
                const double fx = (x % kCell) / static_cast<double>(kCell), sx = fx * fx * (3 - 2 * fx);
                auto g = [&](int i, int j) { return grid[static_cast<std::size_t>(j) * gw + i]; };
                // Blends along x on the grid rows above and below the pixel; sy then blends those
                // two along y. The result, scaled by d, is the share of white.
                const double top = g(gx, gy) + (g(gx + 1, gy) - g(gx, gy)) * sx;
                const double bottom = g(gx, gy + 1) + (g(gx + 1, gy + 1) - g(gx, gy + 1)) * sx;
                o[x] = mix(s.at(x, y), white, d * (top + (bottom - top) * sy));
            }
        }
        return true;
    });
}

} // namespace kaleidra::outside
