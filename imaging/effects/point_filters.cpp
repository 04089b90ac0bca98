// The named filters that change each pixel from its own channels (with at
// most one statistic of the whole picture), and the fades and spotlights
// that lay a ramp or a light cone over it from the tool window's settings.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "imaging/effects/named_filter_run.h"
#include "platform/random.h"

namespace effects::named {
namespace {

// Each pixel of a row-major pass through fn(source pixel) -> new pixel,
// written to the work array with its fourth byte kept.
template <class Fn>
void eachPixel(const FilterRun& r, bool fromWork, Fn fn)
{
    for (int y = 1; y <= r.H; ++y) {
        std::uint32_t* out = r.work + r.at(1, y);
        const std::uint32_t* in = fromWork ? out : r.source + r.at(1, y);
        for (int x = 0; x < r.W; ++x)
            out[x] = (out[x] & 0xFF000000u) | (fn(in[x]) & 0xFFFFFFu);
        r.row(y);
    }
}

// Channel lookup through a table per channel (blue, green, red).
void lookup(const FilterRun& r, const int (&t)[3][256])
{
    eachPixel(r, false, [&t](std::uint32_t p) {
        return withBGR(p, t[0][chan(p, 0)], t[1][chan(p, 1)], t[2][chan(p, 2)]);
    });
}

// The scope bar's Max minus its Value, as a 16-bit integer holds it.
std::int32_t scopeSpan(const NamedFilterSettings& s)
{
    const std::int64_t d = static_cast<std::int64_t>(s.scopeMax) - s.scopeValue;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(d) & 0xFFFFu));
}

struct Colour3 {
    std::int64_t c[3]; // blue, green, red
};
Colour3 fadeColour(const NamedFilterSettings& s)
{
    std::int32_t red = 0, green = 0, blue = 0;
    SplitColor(s.fadeColour, red, green, blue);
    return {{blue, green, red}};
}

int clampD(double v) { return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v)); }

} // namespace

void Negative(const FilterRun& r)
{
    eachPixel(r, true, [](std::uint32_t p) { return p ^ 0xFFFFFFu; });
}

void GrayScale(const FilterRun& r)
{
    r.fillGreyTable();
    const auto& t = *r.table;
    eachPixel(r, true, [&t](std::uint32_t p) {
        const int g = t[static_cast<std::size_t>(sumBGR(p))];
        return withBGR(p, g, g, g);
    });
}

void Brightness(const FilterRun& r, std::int32_t s)
{
    const float f = static_cast<float>((s + 100.0) / 100.0);
    for (int i = 0; i < 256; ++i)
        (*r.table)[static_cast<std::size_t>(i)] = clampNearest(i * static_cast<double>(f));
    int t[3][256];
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 256; ++i)
            t[c][i] = (*r.table)[static_cast<std::size_t>(i)];
    lookup(r, t);
}

void Swapbank(const FilterRun& r, std::int32_t mode)
{
    if (mode < 1 || mode > 5)
        return;
    eachPixel(r, false, [mode](std::uint32_t p) {
        const int b = chan(p, 0), g = chan(p, 1), rd = chan(p, 2);
        switch (mode) {
        case 1: return withBGR(p, g, rd, b);
        case 2: return withBGR(p, rd, b, g);
        case 3: return withBGR(p, g, b, rd);
        case 4: return withBGR(p, rd, g, b);
        default: return withBGR(p, b, rd, g);
        }
    });
}

void Contrast(const FilterRun& r, std::int32_t s)
{
    std::int64_t sum = 0;
    const std::size_t n = static_cast<std::size_t>(r.W) * static_cast<std::size_t>(r.H);
    for (std::size_t i = 0; i < n; ++i)
        sum += sumBGR(r.source[i]) / 3;
    const std::int64_t m = sum / static_cast<std::int64_t>(n);
    const float f = static_cast<float>((s + 100.0) / 100.0);
    std::int32_t t[256];
    for (int i = 0; i < 256; ++i)
        if (!picture::round32((i - m) * static_cast<double>(f) + m, t[i]))
            return; // a factor no 32-bit table holds: outside the filter's domain
    eachPixel(r, false, [&t](std::uint32_t p) {
        std::int64_t B = t[chan(p, 0)], G = t[chan(p, 1)], R = t[chan(p, 2)];
        // Spill the excess of a channel into the other two, so a strongly
        // stretched colour keeps its hue. The excess halves at each move, so
        // a few repetitions settle it; the bound only guards the loop.
        for (int guard = 0; guard < 200 && (B < 0 || B > 255 || G < 0 || G > 255 || R < 0 || R > 255); ++guard) {
            if (B <= 0 && G <= 0 && R <= 0)
                B = G = R = 0;
            if (B >= 255 && G >= 255 && R >= 255)
                B = G = R = 255;
            if (B < 0) {
                G += B / 2;
                R += B / 2;
                B = 0;
            }
            if (B > 255) {
                G += (B - 255) / 2;
                R += (B - 255) / 2;
                B = 255;
            }
            if (G < 0) {
                B += G / 2;
                R += G / 2;
                G = 0;
            }
            if (G > 255) {
                B += (G - 255) / 2;
                R += (G - 255) / 2;
                G = 255;
            }
            if (R < 0) {
                B += R / 2;
                G += R / 2;
                R = 0;
            }
            if (R > 255) {
                B += (R - 255) / 2;
                G += (R - 255) / 2;
                R = 255;
            }
        }
        return withBGR(p, clamp255(B), clamp255(G), clamp255(R));
    });
}

void Stretch(const FilterRun& r)
{
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (int y = 1; y <= r.H; ++y) {
        const std::uint32_t* in = r.source + r.at(1, y);
        for (int x = 0; x < r.W; ++x)
            for (int c = 0; c < 3; ++c) {
                lo[c] = std::min(lo[c], chan(in[x], c));
                hi[c] = std::max(hi[c], chan(in[x], c));
            }
        r.row(y);
    }
    int t[3][256];
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            // A flat channel has nothing to stretch and stays as it is.
            t[c][v] = hi[c] == lo[c] ? v : picture::roundEven(((v - lo[c]) * 255) / static_cast<double>(hi[c] - lo[c]));
    lookup(r, t);
}

void AddDarkNoise(const FilterRun& r)
{
    eachPixel(r, false, [](std::uint32_t p) {
        int v[3];
        for (int c = 0; c < 3; ++c)
            v[c] = clampNearest(chan(p, c) + platform::rng().next() * 181 - 90);
        return withBGR(p, v[0], v[1], v[2]);
    });
}

void AddBrightNoise(const FilterRun& r)
{
    eachPixel(r, false, [](std::uint32_t p) {
        int v[3];
        for (int c = 0; c < 3; ++c)
            v[c] = clamp255(static_cast<std::int64_t>(std::floor(platform::rng().next() * 100)) + chan(p, c));
        return withBGR(p, v[0], v[1], v[2]);
    });
}

void Saturation(const FilterRun& r, std::int32_t s)
{
    r.fillGreyTable();
    const auto& t = *r.table;
    const double f = static_cast<float>(s / 100.0);
    eachPixel(r, false, [&t, f](std::uint32_t p) {
        const int grey = t[static_cast<std::size_t>(sumBGR(p))];
        int v[3];
        for (int c = 0; c < 3; ++c)
            v[c] = clampNearest((chan(p, c) - grey) * f + chan(p, c));
        return withBGR(p, v[0], v[1], v[2]);
    });
}

void Gamma(const FilterRun& r, std::int32_t s)
{
    if (s <= 0)
        return; // outside the filter's domain
    const double g = static_cast<float>(s / 100.0);
    int t[3][256];
    for (int v = 0; v < 256; ++v)
        t[0][v] = t[1][v] = t[2][v] = picture::roundEven(std::pow(v / 255.0, 1 / g) * 255);
    lookup(r, t);
}

void LinearFade(const FilterRun& r, int number)
{
    const NamedFilterSettings& set = *r.settings;
    const double f = static_cast<float>(set.scopeValue / 50.0);
    const Colour3 col = fadeColour(set);
    double off[3];
    for (int c = 0; c < 3; ++c) {
        std::int32_t o = 0;
        if (!picture::round32(f * static_cast<double>(col.c[c]) + (static_cast<double>(set.intensity) - 255), o))
            return; // settings no 32-bit offset holds
        off[c] = o;
    }
    for (int y = 1; y <= r.H; ++y) {
        for (int x = 1; x <= r.W; ++x) {
            double g = 0;
            switch (number) {
            case 33: g = (x - y) * f; break;
            case 34: g = (y - x) * f; break;
            case 35: g = y * f; break;
            default: g = x * f; break;
            }
            const std::uint32_t p = r.s(x, y);
            int v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = clampD(std::nearbyint(chan(p, c) + g) + off[c]);
            r.w(x, y) = withBGR(r.w(x, y), v[0], v[1], v[2]);
        }
        r.row(y);
    }
}

void CentreFade(const FilterRun& r, bool down)
{
    const NamedFilterSettings& set = *r.settings;
    const double m = static_cast<float>(scopeSpan(set) / 50.0);
    const std::int64_t cx = picture::roundEven(r.W / 2.0);
    const std::int64_t cy = picture::roundEven(r.H / 2.0);
    r.host->SetProgressMax(static_cast<double>(cy));
    const Colour3 col = fadeColour(set);
    const double o = down ? -static_cast<double>(set.intensity) : static_cast<double>(set.intensity) - 255;
    std::int64_t off[3];
    for (int c = 0; c < 3; ++c) {
        std::int32_t v = 0;
        if (!picture::round32(m * static_cast<double>(255 - col.c[c]) + o, v))
            return; // settings no 32-bit offset holds
        off[c] = v;
    }
    for (std::int64_t y = 1; y <= cy; ++y) {
        for (std::int64_t x = 1; x <= cx; ++x) {
            const double u = down ? std::nearbyint(m * static_cast<double>(cx - x) - m * static_cast<double>(cy - y))
                                  : std::nearbyint(m * static_cast<double>(cx - x) + m * static_cast<double>(cy - y) - 128);
            int val[3];
            for (int c = 0; c < 3; ++c)
                val[c] = clampD(u + static_cast<double>(off[c]));
            const std::int64_t xs[4] = {x, r.W - x, x, r.W - x};
            const std::int64_t ys[4] = {y, y, r.H - y, r.H - y};
            for (int k = 0; k < 4; ++k) {
                if (xs[k] < 1 || xs[k] > r.W || ys[k] < 1 || ys[k] > r.H)
                    continue;
                const std::uint32_t p = r.s(xs[k], ys[k]);
                r.w(xs[k], ys[k]) = withBGR(r.w(xs[k], ys[k]), clamp255(chan(p, 0) - val[0]),
                                            clamp255(chan(p, 1) - val[1]), clamp255(chan(p, 2) - val[2]));
            }
        }
        r.row(y);
    }
}

namespace {

// The cone of Spotlight Down: its apex at the crosshair (ox, oy), its
// brightness I at the apex and its spread R.
struct SpotlightCone {
    double I, R;
    std::int64_t ox, oy;

    // The light at (x, y) below the apex; false when no 32-bit integer
    // holds it, `out` then unchanged.
    bool light(std::int64_t x, std::int64_t y, std::int32_t& out) const
    {
        return picture::round32(I - static_cast<double>(y - oy + 1) -
                                    R * std::pow(static_cast<double>(ox - x + 1), 2) / static_cast<double>(y - oy),
                                out);
    }
};

SpotlightCone spotlightCone(const FilterRun& r)
{
    const NamedFilterSettings& set = *r.settings;
    const double b = static_cast<float>(scopeSpan(set) / 10.0);
    // A crosshair no 32-bit integer holds leaves its coordinate at 0.
    std::int32_t ox32 = 0, oy32 = 0;
    picture::round32(set.crossX, ox32);
    picture::round32(set.crossY, oy32);
    return {static_cast<double>(set.intensity), static_cast<float>(r.W * b * b / 8000.0), ox32, oy32};
}

using ColumnSpans = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Of the columns first..last, those that (or whose mirror 2 ox - x) lie on
// the picture, as sorted runs that do not touch.
ColumnSpans columnsOnPicture(std::int64_t first, std::int64_t last, std::int64_t ox, std::int64_t W)
{
    ColumnSpans spans;
    auto addSpan = [&spans](std::int64_t a, std::int64_t b) {
        if (a <= b)
            spans.emplace_back(a, b);
    };
    addSpan(std::max<std::int64_t>(first, 1), std::min<std::int64_t>(last, W));
    addSpan(std::max(first, 2 * ox - W), std::min(last, 2 * ox - 1));
    std::sort(spans.begin(), spans.end());
    if (spans.size() == 2 && spans[1].first <= spans[0].second + 1) {
        spans[0].second = std::max(spans[0].second, spans[1].second);
        spans.pop_back();
    }
    return spans;
}

// v after visiting columns s..e of row y without writing: the last value
// that computes. Away from the peak column ox + 1 the value only falls, so
// the computing columns form one run around it.
void skipColumns(const SpotlightCone& cone, std::int64_t y, std::int64_t s, std::int64_t e, std::int32_t& v)
{
    if (s > e)
        return;
    if (y <= cone.oy) {
        v = -255;
        return;
    }
    std::int32_t t = 0;
    if (cone.light(e, y, t)) {
        v = t;
        return;
    }
    const std::int64_t peak = cone.ox + 1;
    std::int64_t lo = std::max(s, peak);
    if (e <= peak || lo >= e || !cone.light(lo, y, t))
        return;
    std::int64_t hi = e; // lo computes, hi does not
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (cone.light(mid, y, t))
            lo = mid;
        else
            hi = mid;
    }
    cone.light(lo, y, t);
    v = t;
}

void addLight(const FilterRun& r, std::int64_t x, std::int64_t y, const int (&vc)[3])
{
    if (x < 1 || x > r.W)
        return;
    std::uint32_t& p = r.w(x, y);
    p = withBGR(p, clamp255(chan(p, 0) + vc[0]), clamp255(chan(p, 1) + vc[1]), clamp255(chan(p, 2) + vc[2]));
}

// The crosshair's column becomes the mean of its two neighbours, when both
// lie on the picture.
void smoothCrosshairColumn(const FilterRun& r, std::int64_t ox)
{
    if (ox - 1 < 1 || ox + 1 > r.W)
        return;
    for (std::int64_t y = 1; y <= r.H; ++y) {
        const std::uint32_t a = r.w(ox - 1, y), c = r.w(ox + 1, y);
        int out[3];
        for (int k = 0; k < 3; ++k)
            out[k] = picture::roundEven((chan(a, k) + chan(c, k)) / 2.0);
        std::uint32_t& p = r.w(ox, y);
        p = withBGR(p, out[0], out[1], out[2]);
        r.row(y);
    }
}

} // namespace

void SpotlightDown(const FilterRun& r)
{
    const SpotlightCone cone = spotlightCone(r);
    const std::int64_t ox = cone.ox;
    const std::int64_t cx = picture::roundEven(r.W / 2.0);
    const Colour3 col = fadeColour(*r.settings);

    // The columns to visit; those off the picture change nothing but v.
    const std::int64_t first = ox == cx ? 1 : -(cx + ox);
    const std::int64_t last = ox == cx ? cx : 2 * cx + ox;
    const ColumnSpans spans = columnsOnPicture(first, last, ox, r.W);

    // v keeps its value when its statement fails (a value no 32-bit
    // integer holds), including across columns and rows.
    std::int32_t v = 0;
    for (std::int64_t y = 1; y <= r.H; ++y) {
        std::int64_t next = first;
        for (const auto& span : spans) {
            skipColumns(cone, y, next, span.first - 1, v);
            for (std::int64_t x = span.first; x <= span.second; ++x) {
                std::int32_t t = 0;
                if (y <= cone.oy)
                    v = -255;
                else if (cone.light(x, y, t))
                    v = t;
                int vc[3];
                for (int c = 0; c < 3; ++c)
                    vc[c] = clamp255(v + col.c[c]);
                addLight(r, x, y, vc);
                addLight(r, 2 * ox - x, y, vc);
            }
            next = span.second + 1;
        }
        skipColumns(cone, y, next, last, v);
        r.row(y);
    }
    r.host->SetProgressValue(0);
    smoothCrosshairColumn(r, ox);
}

void SpotlightCircle(const FilterRun& r)
{
    const NamedFilterSettings& set = *r.settings;
    const double s = static_cast<float>(scopeSpan(set) / 100.0);
    const double k = static_cast<float>(std::pow(s, 5));
    const std::int64_t cx = picture::roundEven(r.W / 2.0);
    const std::int64_t cy = picture::roundEven(r.H / 2.0);
    const double mn = static_cast<double>(std::min(cx, cy));
    std::int32_t ox32 = 0, oy32 = 0;
    picture::round32(set.crossX, ox32);
    picture::round32(set.crossY, oy32);
    const double ox = ox32, oy = oy32;
    const Colour3 col = fadeColour(set);
    const std::int64_t I = set.intensity;
    const double kk = k * k;
    std::int32_t v = 0; // kept when its statement fails
    for (int y = 1; y <= r.H; ++y) {
        const double dy2 = (y - oy) * (y - oy);
        std::uint32_t* row = r.work + r.at(1, y);
        for (int x = 1; x <= r.W; ++x) {
            picture::round32(k * (kk + dy2 + (x - ox) * (x - ox)) / (y + mn + x), v);
            std::uint32_t& p = row[x - 1];
            int out[3];
            for (int c = 0; c < 3; ++c)
                out[c] = clamp255(chan(p, c) - clamp255(v - col.c[c]) + I);
            p = withBGR(p, out[0], out[1], out[2]);
        }
        r.row(y);
    }
}

} // namespace effects::named
