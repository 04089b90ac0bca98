// Edges: the graded kill edges, the lattice edges (circles and squares in a
// neighbourhood's mean colour) and the contour, emboss and engrave edges.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effect_procedures.h"
#include "platform/canvas.h"

namespace effects {
namespace {

// One kill edge: the gradient runs over columns (X) or rows (Y). A leading
// band starts at the first column or row; a trailing one at (part - 1) / part
// of the end (a whole trailing band at the first). part is 4, 2 or 1 (whole).
// whole bands count end - countLess.
struct KillBand {
    const char* name;
    bool rows;
    bool trailing;
    int part;
    int countLess;
};

constexpr KillBand kKillBands[] = {
    {"KillColXGrad1", false, false, 4, 0},
    {"KillColXGrad2", false, false, 2, 0},
    {"KillColXGrad3", false, false, 1, 1},
    {"KillColXGradRev1", false, true, 4, 0},
    {"KillColXGradRev2", false, true, 2, 0},
    {"KillColXGradRev3", false, true, 1, 0},
    {"KillColYGrad1", true, false, 4, 0},
    {"KillColYGrad2", true, false, 2, 0},
    {"KillColYGrad3", true, false, 1, 0},
    {"KillColYGradRev1", true, true, 4, 0},
    {"KillColYGradRev2", true, true, 2, 0},
    {"KillColYGradRev3", true, true, 1, 1},
};

std::int64_t roundOr(double v, std::int64_t fallback)
{
    std::int32_t n = 0;
    return picture::round32(v, n) ? n : fallback;
}

} // namespace

void KillColEdge(EffectFrame& f, KillEdge edge, int x1, int y1, int x2, int y2)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    const KillBand& band = kKillBands[static_cast<int>(edge)];
    f.clampRegion(x1, y1, x2, y2);
    const double end = band.rows ? y2 : x2;
    const std::int64_t first = band.rows ? y1 : x1;
    // The left members measure against the picture's width, the others
    // against their own end.
    const double measure = band.rows || band.trailing ? end : static_cast<double>(f.host().Pic1().width());
    const double p = band.part;
    double count = 0, offset = 0;
    std::int64_t from = first, to = 0;
    if (!band.trailing) {
        to = band.part > 1 ? roundOr(end / p, first - 1) : static_cast<std::int64_t>(end) - 1;
        count = band.part > 1 ? measure / p : measure - band.countLess;
        if (!band.rows)
            count = static_cast<float>(count);
    } else {
        offset = band.part > 1 ? (p - 1) * end / p : 0;
        from = band.part > 1 ? roundOr(offset, static_cast<std::int64_t>(end)) : first;
        to = static_cast<std::int64_t>(end) - 1;
        count = band.part > 1 ? (end - 1) - offset : end - band.countLess;
    }
    StartProgress(f, count, band.name);
    PixelPlane pic(f.host().Pic1().Image);
    auto kill = [&](std::int64_t x, std::int64_t y, float factor) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        std::int32_t c[3] = {reds[i], greens[i], blues[i]};
        for (auto& v : c)
            if (!picture::round32(v - v * static_cast<double>(factor), v))
                return;
        if (auto col = composeLong(c[0], c[1], c[2]))
            pic.set(x, y, *col);
    };
    for (std::int64_t pos = from; pos <= to; ++pos) {
        const double q = static_cast<double>(pos);
        // A zero divisor fails the factor's step and the step's pixels.
        const double divisor = band.trailing ? end : measure;
        const double fd = divisor == 0 ? 0
                          : band.trailing ? (band.part > 1 ? (q - offset) / (end / p) : q / end)
                                          : 1 - p * q / measure;
        if (divisor != 0 && std::isfinite(fd)) {
            const float factor = static_cast<float>(fd);
            if (band.rows)
                for (std::int64_t x = x1; x <= static_cast<std::int64_t>(x2) - 1; ++x)
                    kill(x, pos, factor);
            else
                for (std::int64_t y = y1; y <= static_cast<std::int64_t>(y2) - 1; ++y)
                    kill(pos, y, factor);
        }
        f.host().SetProgressValue(band.trailing ? q - offset : q);
    }
    f.EndEffect();
}

namespace {

// The lattice edges: a 5 x 5 sample round each lattice point, its mean
// drawn as a shape at the point less the half step.
template <class Shape>
void lattice(EffectFrame& f, int x2, int y2, std::int32_t size, const char* title, Shape shape)
{
    int x1 = 0, y1 = 0;
    f.clampRegion(x1, y1, x2, y2);
    if (size < 3) {
        StartProgress(f, x2, title);
        EndProgress(f);
        return;
    }
    const double r = size / 2.0 - 1;
    StartProgress(f, x2 - r, title);
    QImage& work = f.host().TempMem().Image;
    platform::ImageCanvas canvas(work);
    const auto arrays = std::as_const(f).channels();
    const std::int64_t stride = f.stride();
    for (double X = r; X <= x2 - r; X += size) {
        for (double Y = r; Y <= y2 - r; Y += size) {
            std::int64_t sum[3] = {0, 0, 0};
            for (int a = 0; a < 5; ++a)
                for (int b = 0; b < 5; ++b) {
                    const std::int64_t px = picture::roundEven(X - r + a * (r / 2));
                    const std::int64_t py = picture::roundEven(Y - r + b * (r / 2));
                    for (int n = 0; n < 3; ++n)
                        sum[n] += EffectFrame::read(arrays[n], py * stride + px);
                }
            std::int32_t mean[3];
            bool ok = true;
            for (int n = 0; n < 3; ++n)
                ok = ok && picture::round32(static_cast<double>(sum[n]) / 25, mean[n]);
            if (ok)
                if (auto c = composeLong(mean[0], mean[1], mean[2]))
                    shape(canvas, X - r, Y - r, *c);
        }
        f.host().SetProgressValue(X);
    }
    EndProgress(f);
}

} // namespace

void CircularEdge(EffectFrame& f, int /*x1*/, int /*y1*/, int x2, int y2, std::int32_t size)
{
    lattice(f, x2, y2, size, "Circular Edge", [size](platform::ImageCanvas& c, double x, double y, std::uint32_t colour) {
        c.circle(x, y, size, colour);
    });
}

void RectangularEdge(EffectFrame& f, int /*x1*/, int /*y1*/, int x2, int y2, std::int32_t size)
{
    lattice(f, x2, y2, size, "Rectangular Edge", [size](platform::ImageCanvas& c, double x, double y, std::uint32_t colour) {
        c.filledBox(x, y, x + size, y + size, colour);
    });
}

namespace {

// The neighbourhood edges: rows from `first` to y2 - 1 outer, columns from
// `first` to x2 - 1 inner, each channel by `rule` from the channel's array
// at an offset, the base channel b; the result clamped below at 0 when
// `floor` and above at 255. A rule that overflows ends the effect.
template <class Rule>
bool neighbourhood(EffectFrame& f, int x2, int y2, std::uint32_t colour, const char* title, int first, bool floor,
                   Rule rule)
{
    int x1 = 0, y1 = 0;
    f.clampRegion(x1, y1, x2, y2);
    const Components base = ColorToRGB(static_cast<std::int32_t>(colour));
    const std::int32_t b[3] = {base.r, base.g, base.b};
    StartProgress(f, y2, title);
    PixelPlane work(f.host().TempMem().Image);
    const auto arrays = std::as_const(f).channels();
    const std::int64_t stride = f.stride();
    for (std::int64_t y = first; y <= static_cast<std::int64_t>(y2) - 1; ++y) {
        for (std::int64_t x = first; x <= static_cast<std::int64_t>(x2) - 1; ++x) {
            const std::int64_t at = y * stride + x;
            std::int32_t v[3];
            for (int n = 0; n < 3; ++n) {
                const auto& a = arrays[n];
                auto c = [&](int dx, int dy) -> std::int64_t { return EffectFrame::read(a, at + dy * stride + dx); };
                std::int64_t r = 0;
                if (!rule(c, b[n], r) || r < INT_MIN || r > INT_MAX) {
                    EndProgress(f);
                    return false;
                }
                v[n] = static_cast<std::int32_t>(std::min<std::int64_t>(floor ? std::max<std::int64_t>(r, 0) : r, 255));
            }
            if (auto col = composeLong(v[0], v[1], v[2]))
                work.set(x, y, *col);
        }
        f.host().SetProgressValue(static_cast<double>(y));
    }
    EndProgress(f);
    return true;
}

} // namespace

bool ContourPicture(EffectFrame& f, int /*x1*/, int /*y1*/, int x2, int y2, std::int32_t weight, std::uint32_t colour)
{
    const float w = static_cast<float>(weight / 10.0);
    return neighbourhood(f, x2, y2, colour, "Contour", 2, true, [w](auto c, std::int32_t b, std::int64_t& out) {
        const std::int64_t n = c(-1, -1) + c(0, -1) + c(1, -1) + c(-1, 0) + c(1, 0) + c(-1, 1) + c(0, 1) + c(1, 1);
        std::int32_t v = 0;
        if (!picture::round32(static_cast<double>(w) * static_cast<double>(c(0, 0)) - static_cast<double>(n) + b, v))
            return false;
        out = v;
        return true;
    });
}

bool EmbossEdge(EffectFrame& f, int /*x1*/, int /*y1*/, int x2, int y2, std::uint32_t colour)
{
    return neighbourhood(f, x2, y2, colour, "Emboss Edge", 1, false, [](auto c, std::int32_t b, std::int64_t& out) {
        out = std::llabs(b + c(0, 0) - c(1, 1));
        return true;
    });
}

bool EmbossEdgeMore(EffectFrame& f, int /*x1*/, int /*y1*/, int x2, int y2, std::uint32_t colour)
{
    return neighbourhood(f, x2, y2, colour, "Emboss Edge More", 1, true, [](auto c, std::int32_t b, std::int64_t& out) {
        out = b + c(-1, -1) + c(-1, 0) + c(-1, 1) - c(1, -1) - c(1, 0) - c(1, 1);
        return true;
    });
}

bool EngraveEdge(EffectFrame& f, int /*x1*/, int /*y1*/, int x2, int y2, std::uint32_t colour)
{
    return neighbourhood(f, x2, y2, colour, "Engrave Edge", 1, false, [](auto c, std::int32_t b, std::int64_t& out) {
        out = std::llabs(b + c(1, 1) - c(0, 0));
        return true;
    });
}

bool EngraveEdgeMore(EffectFrame& f, int /*x1*/, int /*y1*/, int x2, int y2, std::uint32_t colour)
{
    return neighbourhood(f, x2, y2, colour, "Engrave Edge More", 2, true, [](auto c, std::int32_t b, std::int64_t& out) {
        out = b + c(1, -1) + c(1, 0) + c(1, 1) - c(-1, -1) - c(-1, 0) - c(-1, 1);
        return true;
    });
}

} // namespace effects
