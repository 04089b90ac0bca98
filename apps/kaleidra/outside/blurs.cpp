// Effects that mix each pixel with its neighbours: blurs, sharpening, block
// and scatter effects.
#include <array>
#include <cmath>
#include <numbers>

#include "apps/kaleidra/outside/pixels.h"

namespace kaleidra::outside {

using namespace detail;

namespace {

using std::numbers::pi;

// The gap is the largest of the three channel differences, so one channel that is far off decides
// it: (10, 20, 30) against (12, 50, 30) gives 30.
int channelGap(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// out = p + amount * (p - blurred), per channel.
void sharpenAgainst(const Source& s, const QImage& blurred, double amount, QImage& out)
{
    // Needs `blurred` in the source's size and a 32-bit format, since its lines are read as QRgb.
    // With amount 2 a channel of 100 over a blurred 90 becomes 100 + 2 * 10 = 120; where the two
    // agree the colour stays, so only edges and detail change.
    for (int y = 0; y < s.height(); ++y) {
        const QRgb* in = s.line(y);
        const QRgb* bl = reinterpret_cast<const QRgb*>(blurred.constScanLine(y));
        QRgb* o = outLine(out, y);
        for (int x = 0; x < s.width(); ++x) {
            const QRgb p = in[x], b = bl[x];
            o[x] = qRgb(round255(qRed(p) + amount * (qRed(p) - qRed(b))),
                        round255(qGreen(p) + amount * (qGreen(p) - qGreen(b))),
                        round255(qBlue(p) + amount * (qBlue(p) - qBlue(b))));
        }
    }
}

// Mean over neighbours within `radius` whose colour lies within `threshold`
// of the centre, weighted by a Gaussian of the distance.
void selectiveBlur(const Source& s, int radius, int threshold, QImage& out)
{
    // Sigma is half the radius, with a floor of 0.5 so that radius 0 does not divide by zero
    // below. The weights depend only on the offset, so one table serves every pixel: offset (i, j)
    // sits in row j + radius, column i + radius.
    const double sigma = std::max(0.5, radius / 2.0);
    std::vector<double> weight(static_cast<std::size_t>(2 * radius + 1) * (2 * radius + 1));
    for (int j = -radius; j <= radius; ++j)
        for (int i = -radius; i <= radius; ++i)
            weight[static_cast<std::size_t>(j + radius) * (2 * radius + 1) + (i + radius)] =
                std::exp(-(i * i + j * j) / (2 * sigma * sigma));
    const Rows rows(out);
    forRows(s.height(), static_cast<long>(s.width()) * (2 * radius + 1) * (2 * radius + 1), [&](int y) {
        QRgb* o = rows(y);
        for (int x = 0; x < s.width(); ++x) {
            const QRgb c = s.at(x, y);
            double r = 0, g = 0, b = 0, total = 0;
            for (int j = -radius; j <= radius; ++j) {
                const int yy = y + j;
                // Neighbours outside the picture are left out, not replaced by edge pixels.
                // `total` misses their weight too, so the mean stays in scale.
                if (yy < 0 || yy >= s.height())
                    continue;
                for (int i = -radius; i <= radius; ++i) {
                    const int xx = x + i;
                    if (xx < 0 || xx >= s.width())
                        continue;
                    const QRgb p = s.at(xx, yy);
                    // The centre has gap 0 and passes any threshold from 0 up. It adds weight 1,
                    // so `total` is at least 1 and the division after the loops is never by zero.
                    if (channelGap(p, c) > threshold)
                        continue;
                    const double w = weight[static_cast<std::size_t>(j + radius) * (2 * radius + 1) + (i + radius)];
                    r += w * qRed(p);
                    g += w * qGreen(p);
                    b += w * qBlue(p);
                    total += w;
                }
            }
            o[x] = qRgb(round255(r / total), round255(g / total), round255(b / total));
        }
    });
}

// Mean of `n` bilinear samples at points(k) for k = 0..n-1.
template <class Points>
QRgb meanOf(const Source& s, int n, Points&& points)
{
    // Needs n of at least 1. `points` is called once for each k, in rising order; GPX_RadialBlur
    // depends on that, because its lambda advances a running vector and ignores k.
    double r = 0, g = 0, b = 0;
    for (int k = 0; k < n; ++k) {
        const auto [px, py] = points(k);
        s.addSample(px, py, r, g, b);
    }
    return qRgb(round255(r / n), round255(g / n), round255(b / n));
}
} // namespace

// Mixes each pixel with the mean of the 3 x 3 square around it, amount 50 giving t = 0.5. Both
// come from the source, so pixels already written do not feed into later ones.
void GPX_AntiAlias(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    const double t = clampInt(amount, 0, 100) / 100.0;
    run(dest, src, status, [&](const Source& s, QImage& out) {
        const Rows rows(out);
        forRows(s.height(), 9L * s.width(), [&](int y) {
            QRgb* o = rows(y);
            for (int x = 0; x < s.width(); ++x)
                o[x] = mix(s.at(x, y), boxMean(s, x - 1, y - 1, x + 1, y + 1), t);
        });
        return true;
    });
}

// Runs selectiveBlur over a fixed 5 x 5 square. Threshold 0 averages only pixels of the same
// colour and so changes nothing; 255 lets every neighbour in and leaves a plain weighted blur.
void GPX_SmartBlur(QImage& dest, const QImage& src, std::int32_t threshold, Status& status)
{
    const int t = clampInt(threshold, 0, 255);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        selectiveBlur(s, 2, t, out);
        return true;
    });
}

// The weights add up to 16, and clamped reads keep that sum at the edges too. Adding 8 before the
// division rounds to the nearest value: a sum of 1000 is 62.5 and gives 1008 / 16 = 63.
void GPX_SoftnerBlur(QImage& dest, const QImage& src, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        static constexpr int kWeight[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
        for (int y = 0; y < s.height(); ++y) {
            QRgb* o = outLine(out, y);
            for (int x = 0; x < s.width(); ++x) {
                int r = 0, g = 0, b = 0;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i) {
                        const QRgb p = s.clamped(x + i, y + j);
                        const int w = kWeight[j + 1][i + 1];
                        r += w * qRed(p);
                        g += w * qGreen(p);
                        b += w * qBlue(p);
                    }
                o[x] = qRgb((r + 8) / 16, (g + 8) / 16, (b + 8) / 16);
            }
        }
        return true;
    });
}

// Sharpens against a blur of fixed radius 1, so it acts on the finest detail; GPX_UnsharpMask does
// the same with a radius of the caller's choice. A rejected amount or a null blur ends the effect
// with false before `out` is written.
void GPX_Sharpening(QImage& dest, const QImage& src, float amount, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (!number(amount))
            return false;
        const double a = clampReal(amount, 0.0, 10.0);
        const QImage blurred = gaussian(s, 1);
        if (blurred.isNull())
            return false;
        sharpenAgainst(s, blurred, a, out);
        return true;
    });
}

void GPX_UnsharpMask(QImage& dest, const QImage& src, std::int32_t radius, double amount, Status& status)
{
    const int r = clampInt(radius, 0, 50);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (!number(amount))
            return false;
        const QImage blurred = gaussian(s, r);
        if (blurred.isNull())
            return false;
        sharpenAgainst(s, blurred, clampReal(amount, 0.0, 10.0), out);
        return true;
    });
}

// Two different blurs behind one call. With keepEdges 0 it is a plain Gaussian of radius up to 50
// and `threshold` plays no part; otherwise selectiveBlur keeps edges whose colour gap exceeds
// `threshold`.
void GPX_AdvancedBlur(QImage& dest, const QImage& src, std::int16_t radius, std::int32_t threshold,
                      std::int32_t keepEdges, Status& status)
{
    const int t = clampInt(threshold, 0, 255);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (keepEdges == 0) {
            QImage blurred = gaussian(s, clampInt(radius, 0, 50));
            if (blurred.isNull())
                return false;
            out = std::move(blurred);
        } else {
            // The radius stops at 10 here because selectiveBlur visits (2 * radius + 1) squared
            // neighbours for each pixel, which is already 441 at that limit.
            selectiveBlur(s, clampInt(radius, 0, 10), t, out);
        }
        return true;
    });
}

void GPX_MotionBlur(QImage& dest, const QImage& src, double angle, std::int32_t length, Status& status)
{
    const int len = clampInt(length, 0, 100);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // An infinite or NaN angle would come out of fmod as NaN and spoil every sample position.
        if (!std::isfinite(angle))
            return false;
        if (len <= 1) {
            copySource(s, out);
            return true;
        }
        // Screen angle: 0 along the rows, 90 straight up.
        const double rad = std::fmod(angle, 360.0) * pi / 180.0;
        // dy is negated because rows count downward. `half` centres the streak on the pixel:
        // length 5 samples at -2, -1, 0, 1, 2 and length 4 at -1.5, -0.5, 0.5, 1.5.
        const double dx = std::cos(rad), dy = -std::sin(rad), half = (len - 1) / 2.0;
        const Rows rows(out);
        forRows(s.height(), static_cast<long>(s.width()) * len, [&](int y) {
            QRgb* o = rows(y);
            for (int x = 0; x < s.width(); ++x)
                o[x] = meanOf(s, len, [&](int k) {
                    const double t = k - half;
                    return std::pair{x + t * dx, y + t * dy};
                });
        });
        return true;
    });
}

// Averages each pixel along an arc about the picture's centre, so the blur grows with the distance
// from it. Zero degrees would leave an arc without length and is answered with a copy.
void GPX_RadialBlur(QImage& dest, const QImage& src, std::int32_t degrees, Status& status)
{
    const int a = clampInt(degrees, 0, 180);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (a == 0) {
            copySource(s, out);
            return true;
        }
        const double cx = (s.width() - 1) / 2.0, cy = (s.height() - 1) / 2.0, arc = a * pi / 180.0;
        // The cosine and sine of the first turn, by -arc / 2, are the same for every pixel, so
        // they are worked out once.
        const double c0 = std::cos(-arc / 2), s0 = std::sin(-arc / 2);
        const Rows rows(out);
        forRows(s.height(), 64L * s.width(), [&](int y) {
            QRgb* o = rows(y);
            for (int x = 0; x < s.width(); ++x) {
                const double rx = x - cx, ry = y - cy, r = std::hypot(rx, ry);
                // Samples lie about one pixel apart along the arc until the cap of 64. At 180
                // degrees and r = 10 the arc is 31.4 long, which gives 32 + 1 = 33 samples.
                const int n = std::clamp(static_cast<int>(std::ceil(arc * r)) + 1, 1, 64);
                // Only r = 0 gives one sample, since the arc is above zero here. Leaving now also
                // keeps arc / (n - 1) from dividing by zero.
                if (n == 1) {
                    o[x] = s.at(x, y);
                    continue;
                }
                // Samples along the arc: the offset from the centre, turned
                // from -arc / 2 to +arc / 2 in equal steps.
                const double step = arc / (n - 1), cs = std::cos(step), sn = std::sin(step);
                // (vx, vy) starts at the arc's first end and is turned by `step` after each
                // sample, which saves a sine and cosine per sample.
                double vx = rx * c0 - ry * s0, vy = rx * s0 + ry * c0;
                o[x] = meanOf(s, n, [&](int) {
                    const std::pair at{cx + vx, cy + vy};
                    const double nx = vx * cs - vy * sn;
                    // vy still needs the old vx, so the new one waits in nx until this line is
                    // done.
                    vy = vx * sn + vy * cs;
                    vx = nx;
                    return at;
                });
            }
        });
        return true;
    });
}

// Averages each pixel along the line toward the centre. Amount 1000 reaches the centre itself;
// amount 0 leaves a single sample at the pixel's own place.
void GPX_ZoomBlur(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    const double z = clampInt(amount, 0, 1000) / 1000.0;
    run(dest, src, status, [&](const Source& s, QImage& out) {
        const double cx = (s.width() - 1) / 2.0, cy = (s.height() - 1) / 2.0;
        const Rows rows(out);
        forRows(s.height(), 64L * s.width(), [&](int y) {
            QRgb* o = rows(y);
            for (int x = 0; x < s.width(); ++x) {
                // A streak toward the centre, z of the way there.
                const double streak = std::hypot(x - cx, y - cy) * z;
                // About one sample per pixel of streak, at most 64. With amount 500 a pixel 20
                // away from the centre has a streak of 10 and gets 11 samples.
                const int n = std::clamp(static_cast<int>(std::ceil(streak)) + 1, 1, 64);
                o[x] = meanOf(s, n, [&](int k) {
                    // f runs from 0 at the pixel to z at the far end. The single-sample case is
                    // split off because n - 1 would be zero.
                    const double f = n == 1 ? 0 : z * k / (n - 1);
                    return std::pair{x + (cx - x) * f, y + (cy - y) * f};
                });
            }
        });
        return true;
    });
}

namespace {
struct Offset {
    long long dx, dy;
};

// Each pixel the mean of the pixels at `offsets` from it (edges clamped).
template <std::size_t N>
void meanOfOffsets(const Source& s, const std::array<Offset, N>& offsets, QImage& out)
{
    // Clamped reads let every pixel divide by the same N. An offset that leaves the picture counts
    // the edge pixel again: in the top left corner GPX_FarBlur reads that corner four times out of
    // nine.
    for (int y = 0; y < s.height(); ++y) {
        rowsDone(y, s.height());
        QRgb* o = outLine(out, y);
        for (int x = 0; x < s.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const Offset& d : offsets) {
                const QRgb p = s.clamped(x + d.dx, y + d.dy);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            constexpr double n = N;
            o[x] = qRgb(round255(r / n), round255(g / n), round255(b / n));
        }
    }
}
} // namespace

// Only nine single pixels are read however large the distance, so a big one shows as separate
// ghost copies, not as a smooth blur. Distance 0 gives the picture back.
void GPX_FarBlur(QImage& dest, const QImage& src, std::int32_t distance, Status& status)
{
    const long long d = clampInt(distance, 0, 500);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // The pixel and its eight neighbours at `d` pixels' distance.
        const std::array<Offset, 9> at{{{-d, -d}, {0, -d}, {d, -d}, {-d, 0}, {0, 0}, {d, 0}, {-d, d}, {0, d}, {d, d}}};
        meanOfOffsets(s, at, out);
        return true;
    });
}

// The pixel itself is not among the four, so with a distance above 0 its own colour shows only
// where clamping at an edge brings it back.
void GPX_Fragment(QImage& dest, const QImage& src, std::int32_t distance, Status& status)
{
    const long long d = clampInt(distance, 0, 500);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // Four copies shifted `d` pixels left, right, up and down.
        meanOfOffsets(s, std::array<Offset, 4>{{{-d, 0}, {d, 0}, {0, -d}, {0, d}}}, out);
        return true;
    });
}

// Paints each n x n block in its mean colour, starting from the top left corner. Blocks cut off by
// the right or bottom edge average only the pixels they have.
void GPX_Mosaic(QImage& dest, const QImage& src, std::int32_t block, Status& status)
{
    const int n = clampInt(block, 1, 1000);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (n == 1) {
            copySource(s, out);
            return true;
        }
        for (int by = 0; by < s.height(); by += n)
            for (int bx = 0; bx < s.width(); bx += n) {
                // ex and ey are the last column and row inside the block, hence the + 1 in the
                // fill. With n = 10 and width 25 the third block runs from 20 to 24.
                const int ex = std::min(bx + n, s.width()) - 1, ey = std::min(by + n, s.height()) - 1;
                const QRgb c = boxMean(s, bx, by, ex, ey);
                for (int y = by; y <= ey; ++y)
                    std::fill(outLine(out, y) + bx, outLine(out, y) + ex + 1, c);
            }
        return true;
    });
}

// For each pixel, sorts the square around it into `levels` brightness bins and paints the mean of
// the fullest bin. One level puts everything in one bin and gives a plain box mean; radius 0 gives
// the pixel's own colour.
void GPX_OilPaint(QImage& dest, const QImage& src, std::int32_t radius, std::int32_t levels, Status& status)
{
    const int r = clampInt(radius, 0, 10), n = clampInt(levels, 1, 256);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        const Rows rows(out);
        forRows(s.height(), static_cast<long>(s.width()) * (2 * r + 1) * (2 * r + 1), [&](int y) {
            // The tallies belong to one row's call and are cleared for each pixel, so rows share
            // nothing they write to.
            std::vector<int> count(static_cast<std::size_t>(n));
            std::vector<std::array<int, 3>> sum(static_cast<std::size_t>(n));
            QRgb* o = rows(y);
            for (int x = 0; x < s.width(); ++x) {
                std::fill(count.begin(), count.end(), 0);
                std::fill(sum.begin(), sum.end(), std::array<int, 3>{});
                for (int j = std::max(0, y - r); j <= std::min(s.height() - 1, y + r); ++j)
                    for (int i = std::max(0, x - r); i <= std::min(s.width() - 1, x + r); ++i) {
                        const QRgb p = s.at(i, j);
                        // Brightness 0..255 falls into bins 0..n - 1: with 20 levels, 128 goes to
                        // bin 10 and 255 to 5100 / 256 = 19, so the index stays below n.
                        const auto bin = static_cast<std::size_t>(lumaByte(p) * n / 256);
                        ++count[bin];
                        sum[bin][0] += qRed(p);
                        sum[bin][1] += qGreen(p);
                        sum[bin][2] += qBlue(p);
                    }
                // The most frequent brightness wins; its pixels' mean is the paint.
                std::size_t best = 0;
                // The strict comparison settles a tie for the darker bin. The square holds at
                // least the pixel itself, so the winning count is never zero when it divides
                // below.
                for (std::size_t k = 1; k < count.size(); ++k)
                    if (count[k] > count[best])
                        best = k;
                const double c = count[best];
                o[x] = qRgb(round255(sum[best][0] / c), round255(sum[best][1] / c), round255(sum[best][2] / c));
            }
        });
        return true;
    });
}

namespace {
// Each pixel from a random neighbour within `radius` (a disc).
void scatter(const Source& s, int radius, std::string_view name, QImage& out)
{
    // One generator is drawn from pixel after pixel, so the result depends on the order of the
    // rows and on the number of draws.
    platform::Random rnd = callRandom(name);
    for (int y = 0; y < s.height(); ++y) {
        rowsDone(y, s.height());
        QRgb* o = outLine(out, y);
        for (int x = 0; x < s.width(); ++x) {
            int dx = 0, dy = 0;
            if (radius > 0)
                do {
                    // Draws from a square and tries again outside the disc. For radius 2, (2, 2)
                    // has 8 > 4 and is drawn again, while (2, 0) has 4 and stays.
                    dx = rnd.between(-radius, radius);
                    dy = rnd.between(-radius, radius);
                } while (dx * dx + dy * dy > radius * radius);
            o[x] = s.clamped(x + dx, y + dy);
        }
    }
}
} // namespace

// The same scattering as GPX_Diffuse, with a radius of the caller's choice; radius 0 draws no
// numbers and copies each pixel.
void GPX_FrostGlass(QImage& dest, const QImage& src, std::int32_t radius, Status& status)
{
    const int r = clampInt(radius, 0, 100);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        scatter(s, r, "FrostGlass", out);
        return true;
    });
}

void GPX_Diffuse(QImage& dest, const QImage& src, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        scatter(s, 2, "Diffuse", out);
        return true;
    });
}

} // namespace kaleidra::outside
