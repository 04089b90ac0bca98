// Effects that move pixels: each result pixel reads the source at a place
// computed from its own position (bilinear between pixels, edges repeated).
#include <cmath>
#include <numbers>

#include "apps/kaleidra/outside/pixels.h"

namespace kaleidra::outside {

using namespace detail;

namespace {

using std::numbers::pi;

// out(x, y) = source at where(x, y).
template <class Where>
void remap(const Source& s, QImage& out, Where&& where)
{
    // Works backward from the result, so every pixel is written exactly once and no holes appear
    // where the picture is stretched. Because `where` names the place to read, reading nearer the
    // centre enlarges the middle, and reading to the right moves the picture left.
    const Rows rows(out);
    forRows(s.height(), 8L * s.width(), [&](int y) {
        QRgb* o = rows(y);
        for (int x = 0; x < s.width(); ++x) {
            const auto [sx, sy] = where(x, y);
            o[x] = s.sample(sx, sy);
        }
    });
}

// The middle in pixel coordinates: column 2 for a width of 5, and 1.5, between two pixels, for a
// width of 4.
struct Centre {
    double x, y;
    explicit Centre(const Source& s) : x((s.width() - 1) / 2.0), y((s.height() - 1) / 2.0) {}
};

// Turns each point about the centre by angleAt(r) radians.
template <class AngleAt>
void turnAbout(const Source& s, QImage& out, AngleAt&& angleAt)
{
    // A positive angle turns the picture counter-clockwise on screen: rows count downward, so at
    // 90 degrees a pixel right of the centre reads the one below it.
    const Centre c(s);
    remap(s, out, [&](int x, int y) {
        const double dx = x - c.x, dy = y - c.y, a = angleAt(std::hypot(dx, dy));
        const double ca = std::cos(a), sa = std::sin(a);
        return std::pair{c.x + dx * ca - dy * sa, c.y + dx * sa + dy * ca};
    });
}

// Moves each point along its ray from the centre: the source radius is
// radiusAt(r); the centre itself stays.
template <class RadiusAt>
void alongRays(const Source& s, QImage& out, RadiusAt&& radiusAt)
{
    const Centre c(s);
    remap(s, out, [&](int x, int y) {
        const double dx = x - c.x, dy = y - c.y, r = std::hypot(dx, dy);
        // The ray has no direction at the centre and r could not divide. The casts make both
        // returns the same pair type, which the lambda's deduced return type needs.
        if (r == 0)
            return std::pair{double(x), double(y)};
        // A factor below 1 reads closer in and enlarges; above 1 it shrinks. A negative radius
        // reads on the far side of the centre.
        const double f = radiusAt(r) / r;
        return std::pair{c.x + dx * f, c.y + dy * f};
    });
}
} // namespace

void GPX_Melt(QImage& dest, const QImage& src, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // Each column sags by its own drip, smoothed across neighbours; the
        // top row stays and the sag grows toward the bottom.
        platform::Random rnd = callRandom("Melt");
        const int w = s.width(), h = s.height();
        // All random numbers are drawn here, before remap, whose lambda then only reads `smooth`.
        std::vector<double> drip(static_cast<std::size_t>(w));
        for (double& d : drip)
            d = rnd.next() * h / 6.0;
        std::vector<double> smooth(drip.size());
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            int n = 0;
            // The mean covers up to five columns and counts those it really has: column 0 uses
            // columns 0 to 2 and divides by 3.
            for (int i = std::max(0, x - 2); i <= std::min(w - 1, x + 2); ++i, ++n)
                sum += drip[static_cast<std::size_t>(i)];
            smooth[static_cast<std::size_t>(x)] = sum / n;
        }
        remap(s, out, [&](int x, int y) {
            // With height 101, row 50 has t = 0.5, so a column with a smoothed drip of 12 reads
            // row 44 there. A picture one row high would divide by zero and takes 0 instead.
            const double t = h > 1 ? y / double(h - 1) : 0;
            return std::pair{double(x), y - smooth[static_cast<std::size_t>(x)] * t};
        });
        return true;
    });
}

void GPX_FourCorners(QImage& dest, const QImage& src, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // The picture at half size in each quarter, mirrored so the four
        // copies meet at the middle.
        const int w = s.width(), h = s.height();
        remap(s, out, [&](int x, int y) {
            // For width 8, columns 0 to 3 read at 0.5, 2.5, 4.5 and 6.5, and columns 4 to 7 read
            // the same places in reverse. The added 0.5 samples midway between two source pixels,
            // so both count.
            const int mx = x < (w + 1) / 2 ? x : w - 1 - x, my = y < (h + 1) / 2 ? y : h - 1 - y;
            return std::pair{2.0 * mx + 0.5, 2.0 * my + 0.5};
        });
        return true;
    });
}

void GPX_Caricature(QImage& dest, const QImage& src, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // A bulge over the middle: the centre is enlarged, the rim stays put.
        const double R = std::min(s.width(), s.height()) / 2.0;
        // With R = 50 a pixel at r = 12.5 reads at 12.5 * 0.5 = 6.25, so that part is enlarged. At
        // r = R the formula gives r again and joins the untouched outside without a step.
        alongRays(s, out, [&](double r) { return r < R ? r * std::sqrt(r / R) : r; });
        return true;
    });
}

void GPX_Roll(QImage& dest, const QImage& src, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // Rolled round by half its width and height: the corners meet in the middle.
        const int w = s.width(), h = s.height();
        for (int y = 0; y < h; ++y) {
            QRgb* o = outLine(out, y);
            // The remainder brings rows past the bottom back to the top, and the columns below do
            // the same: for width 5, columns 0 to 4 read 2, 3, 4, 0, 1.
            const QRgb* in = s.line((y + h / 2) % h);
            for (int x = 0; x < w; ++x)
                o[x] = in[(x + w / 2) % w] | 0xFF000000u;
        }
        return true;
    });
}

// Mode 0 wraps the picture into a disc and mode 1 unrolls it; any other mode is refused.
void GPX_PolarCoordinates(QImage& dest, const QImage& src, std::int32_t mode, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (mode != 0 && mode != 1)
            return false;
        const Centre c(s);
        // w and h are doubles so that the divisions in both lambdas keep their fractions. rmax
        // reaches the corners, so the last row lands there.
        const double w = s.width(), h = s.height(), rmax = std::hypot(c.x, c.y);
        if (mode == 0) // rows and columns become rings and rays
            remap(s, out, [&](int x, int y) {
                const double dx = x - c.x, dy = y - c.y;
                // The top row gathers at the centre and column 0 points straight up. A pixel level
                // with the centre on its right has a = pi / 2 and reads a quarter of the way
                // across, column 25 for width 101.
                double a = std::atan2(dx, -dy); // 0 straight up, clockwise
                if (a < 0)
                    a += 2 * pi;
                const double r = std::hypot(dx, dy);
                return std::pair{a / (2 * pi) * (w - 1), rmax > 0 ? r / rmax * (h - 1) : 0.0};
            });
        else // rings and rays back to rows and columns
            remap(s, out, [&](int x, int y) {
                // Undoes the mapping above: row 0 reads the centre all along, and the last column
                // has made a full turn, so it reads the same ray as the first.
                const double a = w > 1 ? x / (w - 1) * 2 * pi : 0, r = h > 1 ? y / (h - 1) * rmax : 0;
                return std::pair{c.x + r * std::sin(a), c.y - r * std::cos(a)};
            });
        return true;
    });
}

void GPX_RainDrops(QImage& dest, const QImage& src, std::int32_t drops, std::int32_t size, std::int32_t lens,
                   Status& status)
{
    const int n = clampInt(drops, 0, 1000), big = clampInt(size, 1, 200);
    const double k = clampInt(lens, 0, 100) / 100.0;
    run(dest, src, status, [&](const Source& s, QImage& out) {
        copySource(s, out);
        platform::Random rnd = callRandom("RainDrops");
        for (int d = 0; d < n; ++d) {
            const double cx = rnd.next() * s.width(), cy = rnd.next() * s.height();
            // Radii vary between a quarter of `big` and `big`, but never fall below 1, which keeps
            // the division by R * R sound.
            const double R = std::max(1.0, big * (0.25 + 0.75 * rnd.next()));
            const int x0 = std::max(0, static_cast<int>(cx - R)), x1 = std::min(s.width() - 1, static_cast<int>(cx + R));
            const int y0 = std::max(0, static_cast<int>(cy - R)), y1 = std::min(s.height() - 1, static_cast<int>(cy + R));
            for (int y = y0; y <= y1; ++y) {
                QRgb* o = outLine(out, y);
                for (int x = x0; x <= x1; ++x) {
                    // q is 0 in the middle of the drop and 1 on its rim; the corners of the
                    // bounding box lie beyond that and are skipped.
                    const double dx = x - cx, dy = y - cy, q = (dx * dx + dy * dy) / (R * R);
                    if (q >= 1)
                        continue;
                    // A lens: the middle of the drop shows a magnified spot,
                    // lit from the top left and shaded toward the bottom right.
                    const double f = 1 - k * (1 - q);
                    // Reads the source and not `out`, so where drops overlap the later one covers
                    // the earlier instead of bending it again. With lens 50 the middle has f = 0.5
                    // and shows at twice its size; toward the rim f nears 1 and meets the
                    // surroundings.
                    QRgb p = s.sample(cx + dx * f, cy + dy * f);
                    // 1.41421356 is the square root of 2: at the top left rim -dx - dy equals R
                    // times that, so the light is 1 + 0.25 * k there and 1 - 0.25 * k opposite.
                    // Lens 0 gives f = 1 and light 1, and the drops cannot be seen.
                    const double light = 1 + 0.25 * k * (-dx - dy) / (R * 1.41421356);
                    p = qRgb(round255(qRed(p) * light), round255(qGreen(p) * light), round255(qBlue(p) * light));
                    o[x] = p;
                }
            }
        }
        return true;
    });
}

void GPX_Twirl(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    const double turn = clampInt(amount, -100, 100) / 100.0 * pi; // +-100: half a turn at the centre
    run(dest, src, status, [&](const Source& s, QImage& out) {
        const double R = std::max(1.0, std::min(s.width(), s.height()) / 2.0);
        // The squared falloff brings the turn smoothly to zero at R. Amount 100 turns the centre
        // by 180 degrees and a point halfway out by a quarter of that, 45 degrees.
        turnAbout(s, out, [&](double r) { return r < R ? turn * (1 - r / R) * (1 - r / R) : 0.0; });
        return true;
    });
}

// Unlike GPX_Twirl this has no rim where the turning stops; it fades with distance over the whole
// picture.
void GPX_Swirl(QImage& dest, const QImage& src, std::int32_t degrees, Status& status)
{
    const double turn = clampInt(degrees, -720, 720) * pi / 180.0;
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // For 300 x 400 the spread is 500 / 4 = 125. There exp(-1) leaves about 37 percent of the
        // turn, and near the corners about 2 percent is left.
        const double spread = std::max(1.0, std::hypot(s.width(), s.height()) / 4.0);
        turnAbout(s, out, [&](double r) { return turn * std::exp(-(r * r) / (spread * spread)); });
        return true;
    });
}

void GPX_Waves(QImage& dest, const QImage& src, std::int32_t amplitude, std::int32_t wavelength, std::uint8_t phase,
               std::int32_t direction, Status& status)
{
    const double a = clampInt(amplitude, -200, 200), len = clampInt(wavelength, 1, 10000);
    // The phase byte divides a full turn into 256 steps, so 64 starts the sine at its peak.
    const double ph = phase / 256.0 * 2 * pi;
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (direction < -1 || direction > 1)
            return false;
        // Direction 0 moves pixels sideways only, 1 up and down only, and -1 does both.
        const bool across = direction != 1, down = direction != 0;
        // The sideways shift depends on the row and the other on the column, which is what bends
        // straight lines. With amplitude 10, wavelength 40 and phase 0, row 10 reads 10 pixels to
        // its right.
        remap(s, out, [&](int x, int y) {
            return std::pair{x + (across ? a * std::sin(2 * pi * y / len + ph) : 0.0),
                             y + (down ? a * std::sin(2 * pi * x / len + ph) : 0.0)};
        });
        return true;
    });
}

void GPX_CircularWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t wavelength,
                       Status& status)
{
    const double a = clampInt(amplitude, -200, 200), len = clampInt(wavelength, 1, 10000);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        alongRays(s, out, [&](double r) { return r + a * std::sin(2 * pi * r / len); });
        return true;
    });
}

// Takes the wavelength before the amplitude, the reverse of GPX_CircularWaves. Both are 16-bit
// integers, so the compiler does not notice a swap.
void GPX_CircularWavesEx(QImage& dest, const QImage& src, std::int16_t wavelength, std::int16_t amplitude,
                         Status& status)
{
    const double a = clampInt(amplitude, -200, 200), len = clampInt(wavelength, 1, 10000);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // Ripples that die away toward the corners.
        const double rmax = std::max(1.0, std::hypot(s.width(), s.height()) / 2.0);
        // The amplitude falls in a straight line, to half at r = rmax / 2; max holds it at zero
        // beyond rmax.
        alongRays(s, out, [&](double r) { return r + a * std::max(0.0, 1 - r / rmax) * std::sin(2 * pi * r / len); });
        return true;
    });
}

void GPX_FishEyeEx(QImage& dest, const QImage& src, double strength, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (!number(strength))
            return false;
        // The lower limit of -99 keeps the power at 0.01 or more, so it never reaches zero, where
        // all radii would read the rim.
        const double power = 1 + clampReal(strength, -99.0, 1000.0) / 100.0;
        const double R = std::max(1.0, std::min(s.width(), s.height()) / 2.0);
        // Strength 100 gives power 2: halfway out it reads at a quarter of R and enlarges the
        // middle. Strength -50 gives power 0.5, reads at 0.71 R and shrinks it. The rim maps to
        // itself either way.
        alongRays(s, out, [&](double r) { return r < R ? R * std::pow(r / R, power) : r; });
        return true;
    });
}

void GPX_Cilindrical(QImage& dest, const QImage& src, double strength, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (!number(strength))
            return false;
        const double k = clampReal(strength, -30.0, 30.0) / 30.0;
        const double half = (s.width() - 1) / 2.0;
        // A picture one pixel wide has half = 0 and would divide by zero below.
        if (half <= 0 || k == 0) {
            copySource(s, out);
            return true;
        }
        // Across the width, as if the picture lay on a cylinder (k > 0
        // bulges the middle toward the viewer, k < 0 hollows it).
        remap(s, out, [&](int x, int y) {
            const double u = (x - half) / half;
            // Both curves keep -1, 0 and 1 in place, so the sides and the middle do not move. At u
            // = 0.5 the first gives 1/3, which enlarges the middle, and the second 0.71. The clamp
            // keeps asin within its domain.
            const double bent = k > 0 ? 2 / pi * std::asin(std::clamp(u, -1.0, 1.0)) : std::sin(pi / 2 * u);
            // |k| blends the flat picture with the bent one: k = 0.5 at u = 0.5 gives 0.25 + 0.167
            // = 0.417.
            const double f = (1 - std::abs(k)) * u + std::abs(k) * bent;
            return std::pair{half + f * half, double(y)};
        });
        return true;
    });
}

void GPX_BlockWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t waves,
                    std::int32_t direction, Status& status)
{
    const int a = clampInt(amplitude, -200, 200), n = clampInt(waves, 0, 100);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (direction < 1 || direction > 3)
            return false;
        // Square blocks of 8 pixels, each moved whole along a sine of
        // n waves across the picture: 1 up and down, 2 sideways, 3 both.
        constexpr int kBlock = 8;
        for (int y = 0; y < s.height(); ++y) {
            QRgb* o = outLine(out, y);
            // The integer division finds the block's start, so all its rows share one value: row
            // 13 gives 8 + 4 = 12 before scaling by the height.
            const double by = (y / kBlock * kBlock + kBlock / 2.0) / s.height();
            for (int x = 0; x < s.width(); ++x) {
                const double bx = (x / kBlock * kBlock + kBlock / 2.0) / s.width();
                // Direction works as two bits, 1 for the vertical move and 2 for the sideways one.
                // With width 64, amplitude 10 and 2 waves, the first block has bx = 4 / 64 and
                // moves by 7. Rounding to whole pixels keeps each block sharp.
                const int oy = (direction & 1) ? picture::roundEven(a * std::sin(2 * pi * n * bx)) : 0;
                const int ox = (direction & 2) ? picture::roundEven(a * std::sin(2 * pi * n * by)) : 0;
                o[x] = s.clamped(x + ox, y + oy);
            }
        }
        return true;
    });
}

void GPX_Shift(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    const int a = clampInt(amount, 0, 10000);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // Every row slides sideways by its own random step, wrapping round.
        platform::Random rnd = callRandom("Shift");
        const int w = s.width();
        for (int y = 0; y < s.height(); ++y) {
            const int d = a == 0 ? 0 : rnd.between(-a, a);
            // The remainder of a negative number is negative in C++, so w is added before the
            // second one: d = -3 with w = 10 starts at 7. Steps larger than the width wrap as
            // well.
            const int start = ((d % w) + w) % w;
            const QRgb* in = s.line(y);
            QRgb* o = outLine(out, y);
            for (int x = 0; x < w; ++x)
                o[x] = in[(x + start) % w] | 0xFF000000u;
        }
        return true;
    });
}

void GPX_Tile(QImage& dest, const QImage& src, std::int32_t tileWidth, std::int32_t tileHeight,
              std::int32_t maxOffset, Status& status)
{
    const int tw = clampInt(tileWidth, 0, 10000), th = clampInt(tileHeight, 0, 10000);
    const int m = clampInt(maxOffset, 0, 1000);
    // The gaps between tiles show what dest already holds when it has the
    // source's size, else white.
    const QImage back = dest.convertToFormat(QImage::Format_RGB32);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (tw < 2 || th < 2) {
            copySource(s, out);
            return true;
        }
        // An empty dest, or one of another size, does not match and takes the white fill.
        if (back.size() == out.size())
            for (int y = 0; y < s.height(); ++y)
                std::copy_n(reinterpret_cast<const QRgb*>(back.constScanLine(y)), s.width(), outLine(out, y));
        else
            out.fill(0xFFFFFFFFu);
        platform::Random rnd = callRandom("Tile");
        for (int by = 0; by < s.height(); by += th)
            for (int bx = 0; bx < s.width(); bx += tw) {
                // Each tile gets one offset for all its pixels. Tiles are laid from left to right
                // and top to bottom, so a later one covers an earlier one where they overlap.
                const int ox = rnd.between(-m, m), oy = rnd.between(-m, m);
                for (int y = by; y < std::min(by + th, s.height()); ++y) {
                    const int ty = y + oy;
                    // This effect writes to moved places instead of reading from them, so rows and
                    // columns that land outside must be dropped before they are written.
                    if (ty < 0 || ty >= s.height())
                        continue;
                    QRgb* o = outLine(out, ty);
                    const QRgb* in = s.line(y);
                    for (int x = bx; x < std::min(bx + tw, s.width()); ++x) {
                        const int tx = x + ox;
                        if (tx >= 0 && tx < s.width())
                            o[tx] = in[x] | 0xFF000000u;
                    }
                }
            }
        return true;
    });
}

} // namespace kaleidra::outside
