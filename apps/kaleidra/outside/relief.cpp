// Effects built on the picture's slopes: relief, edges, glow, paper.
#include <cmath>

#include "apps/kaleidra/outside/pixels.h"

namespace kaleidra::outside {

using namespace detail;

namespace {
// Grey levels of the source, one byte a pixel.
std::vector<std::uint8_t> greys(const Source& s)
{
    // Widening the width before the multiplication keeps the size of a large picture out of int
    // range trouble. The value for (x, y) lands at y * width + x, the same layout Plane reads
    // back.
    std::vector<std::uint8_t> g(static_cast<std::size_t>(s.width()) * s.height());
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            g[static_cast<std::size_t>(y) * s.width() + x] = static_cast<std::uint8_t>(lumaByte(s.at(x, y)));
    return g;
}

// A plane of numbers read with its edges repeated.
// v holds at least w x h values, row by row.
template <class T>
class Plane {
public:
    // The plane keeps a reference and copies nothing, so the vector has to outlive it; the callers
    // below hold theirs in a local for the whole loop.
    Plane(const std::vector<T>& v, int w, int h) : v_(v), w_(w), h_(h) {}
    T operator()(int x, int y) const
    {
        // Clamping lets a 3 x 3 read run over the border: x = -1 gives column 0 and x = w gives
        // column w - 1. In a one-pixel picture all reads give the same value, so slopes there are
        // 0. Width and height must be at least 1 for the clamp to be valid.
        return v_[static_cast<std::size_t>(std::clamp(y, 0, h_ - 1)) * w_ + std::clamp(x, 0, w_ - 1)];
    }

private:
    const std::vector<T>& v_;
    int w_, h_;
};

// Sobel slope size of one channel, scaled so a step from 0 to 255 gives 255.
template <class Read>
double sobel(Read&& at, int x, int y)
{
    // The weights on each side add up to 4, hence the division by 4 below: black left and white
    // right give 4 * 255 / 4 = 255. A corner can exceed that: with only the three upper-left
    // neighbours black, both slopes are 765 and the result is about 270.
    const double gx = at(x + 1, y - 1) + 2.0 * at(x + 1, y) + at(x + 1, y + 1) - at(x - 1, y - 1) - 2.0 * at(x - 1, y) -
                      at(x - 1, y + 1);
    const double gy = at(x - 1, y + 1) + 2.0 * at(x, y + 1) + at(x + 1, y + 1) - at(x - 1, y - 1) - 2.0 * at(x, y - 1) -
                      at(x + 1, y - 1);
    return std::hypot(gx, gy) / 4.0;
}

// Per-channel edge picture, each channel's slope times `gain`.
QImage channelEdges(const Source& s, double gain)
{
    QImage e(s.width(), s.height(), QImage::Format_RGB32);
    // A null picture means the allocation failed; callers test for it and return false before
    // touching their output.
    if (e.isNull())
        return e;
    for (int y = 0; y < s.height(); ++y) {
        QRgb* o = outLine(e, y);
        for (int x = 0; x < s.width(); ++x) {
            auto r = [&](int i, int j) { return qRed(s.clamped(i, j)); };
            auto g = [&](int i, int j) { return qGreen(s.clamped(i, j)); };
            auto b = [&](int i, int j) { return qBlue(s.clamped(i, j)); };
            o[x] = qRgb(round255(sobel(r, x, y) * gain), round255(sobel(g, x, y) * gain), round255(sobel(b, x, y) * gain));
        }
    }
    return e;
}
} // namespace

void GPX_Emboss(QImage& dest, const QImage& src, float depth, Status& status)
{
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // No clamp can bring NaN into a range, so it is refused before clampReal.
        if (!number(depth))
            return false;
        // Grey relief lit from the top left; a negative depth engraves.
        const double d = clampReal(depth, -10.0, 10.0);
        const auto g = greys(s);
        const Plane<std::uint8_t> at{g, s.width(), s.height()};
        for (int y = 0; y < s.height(); ++y) {
            QRgb* o = outLine(out, y);
            for (int x = 0; x < s.width(); ++x) {
                // Flat ground gives mid grey 128. With depth 1, an upper-left neighbour of 200 and
                // a lower-right one of 150 give 128 + 50 = 178; depth -1 gives 78.
                const int v = round255(128 + d * (at(x - 1, y - 1) - at(x + 1, y + 1)));
                o[x] = qRgb(v, v, v);
            }
        }
        return true;
    });
}

void GPX_Rock(QImage& dest, const QImage& src, std::int32_t depth, Status& status)
{
    // The depth becomes a factor from 0 to 10. At 0 the shade is 0 whatever the grain, so the
    // source colours come through unchanged.
    const double d = clampInt(depth, 0, 100) / 10.0;
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // The picture's own relief roughened by stony grain, shading its colours.
        platform::Random rnd = callRandom("Rock");
        std::vector<int> h(static_cast<std::size_t>(s.width()) * s.height());
        const auto g = greys(s);
        // Grain is added to the heights, not to the colours, so it shows up as slopes. The sums
        // need int, because 255 + 24 no longer fits a byte.
        for (std::size_t i = 0; i < h.size(); ++i)
            h[i] = g[i] + rnd.between(-24, 24);
        const Plane<int> at{h, s.width(), s.height()};
        for (int y = 0; y < s.height(); ++y) {
            QRgb* o = outLine(out, y);
            for (int x = 0; x < s.width(); ++x) {
                // With depth 5, d is 0.5, and a height difference of 40 gives a shade of 5, added
                // equally to red, green and blue.
                const double shade = d * (at(x - 1, y - 1) - at(x + 1, y + 1)) / 4.0;
                const QRgb p = s.at(x, y);
                o[x] = qRgb(round255(qRed(p) + shade), round255(qGreen(p) + shade), round255(qBlue(p) + shade));
            }
        }
        return true;
    });
}

void GPX_DetectBorders(QImage& dest, const QImage& src, std::int32_t threshold, std::int32_t borderColour,
                       std::int32_t backColour, Status& status)
{
    const int t = clampInt(threshold, 0, 255);
    const QRgb border = fromColourValue(borderColour), back = fromColourValue(backColour);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        const auto g = greys(s);
        const Plane<std::uint8_t> at{g, s.width(), s.height()};
        for (int y = 0; y < s.height(); ++y) {
            QRgb* o = outLine(out, y);
            // The comparison is strict, so flat ground stays background even at threshold 0.
            for (int x = 0; x < s.width(); ++x)
                o[x] = sobel(at, x, y) > t ? border : back;
        }
        return true;
    });
}

void GPX_FindEdges(QImage& dest, const QImage& src, std::int16_t gain, std::int32_t mode, Status& status)
{
    // Gain 0 keeps the plain slopes, and 20 multiplies them by 21.
    const double k = 1 + clampInt(gain, 0, 20);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        if (mode != 1 && mode != 2) // 1 light edges on black, 2 dark edges on white
            return false;
        QImage e = channelEdges(s, k);
        if (e.isNull())
            return false;
        // Inverting turns a slope of 255 into 0 and flat ground into 255, and leaves the alpha
        // byte alone.
        if (mode == 2)
            e.invertPixels();
        out = std::move(e);
        return true;
    });
}

void GPX_Neon(QImage& dest, const QImage& src, std::int16_t glow, std::int32_t strength, Status& status)
{
    const int r = clampInt(glow, 0, 20);
    const double k = clampInt(strength, 0, 20);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // The edges in their own colours on black, with a halo of `glow` pixels.
        QImage e = channelEdges(s, k);
        if (e.isNull())
            return false;
        const Source edges(e);
        const QImage halo = gaussian(edges, r);
        if (halo.isNull())
            return false;
        for (int y = 0; y < s.height(); ++y) {
            QRgb* o = outLine(out, y);
            const QRgb* a = edges.line(y);
            const QRgb* b = reinterpret_cast<const QRgb*>(halo.constScanLine(y));
            // With glow 0 the edges are copied and the halo is ignored. Otherwise each channel
            // takes the larger of the edge and twice the halo: edge 100 and halo 70 give 140.
            for (int x = 0; x < s.width(); ++x)
                o[x] = r == 0 ? (a[x] | 0xFF000000u)
                              : rgb(std::max(qRed(a[x]), 2 * qRed(b[x])), std::max(qGreen(a[x]), 2 * qGreen(b[x])),
                                    std::max(qBlue(a[x]), 2 * qBlue(b[x])));
        }
        return true;
    });
}

void GPX_NotePaper(QImage& dest, const QImage& src, std::int32_t level, std::int32_t depth, std::int32_t grain,
                   std::int32_t light, std::int32_t inkColour, std::int32_t paperColour, Status& status)
{
    // The level may reach 256 because the ink test is strict: at 256 even grey 255 is ink, and at
    // 0 nothing is.
    const int t = clampInt(level, 0, 256), d = clampInt(depth, 0, 20), noise = clampInt(grain, 0, 100);
    const QRgb ink = fromColourValue(inkColour), paper = fromColourValue(paperColour);
    run(dest, src, status, [&](const Source& s, QImage& out) {
        // Light from a corner: 1 top left, 2 top right, 3 bottom right, 4 bottom left.
        static constexpr int kLight[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // The light is a corner code with no nearest valid value, and it indexes kLight, so it has
        // to be checked before the lookup.
        if (light < 1 || light > 4)
            return false;
        const int lx = kLight[light - 1][0], ly = kLight[light - 1][1];
        // Pixels darker than the level are ink pressed into the paper.
        const auto g = greys(s);
        std::vector<int> inked(g.size());
        for (std::size_t i = 0; i < g.size(); ++i)
            inked[i] = g[i] < t ? 255 : 0;
        const Plane<int> at{inked, s.width(), s.height()};
        platform::Random rnd = callRandom("NotePaper");
        for (int y = 0; y < s.height(); ++y) {
            QRgb* o = outLine(out, y);
            for (int x = 0; x < s.width(); ++x) {
                // The slope runs from -1 to 1 and is 0 away from ink borders. With light 1, ink up
                // left and paper down right give 1, which at depth 2 brightens the pixel by 16.
                const double slope = (at(x + lx, y + ly) - at(x - lx, y - ly)) / 255.0;
                const double shade = d * 8 * slope + (noise ? rnd.between(-noise, noise) / 2.0 : 0.0);
                const QRgb p = at(x, y) ? ink : paper;
                o[x] = qRgb(round255(qRed(p) + shade), round255(qGreen(p) + shade), round255(qBlue(p) + shade));
            }
        }
        return true;
    });
}

} // namespace kaleidra::outside
