// The named filters that compute a pixel from its neighbourhood: fixed
// integer weights over 3 x 3 (some in place, reading what they already
// wrote above and to the left), rank and morphology, the calmest quadrant,
// blocks and random displacement.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "imaging/effects/named_filter_run.h"
#include "platform/random.h"

namespace effects::named {
namespace {

// Offsets per channel (blue, green, red) from a colour strength.
struct Offsets {
    std::int64_t v[3];
};
Offsets offsetsOf(std::int32_t colour)
{
    std::int32_t red = 0, green = 0, blue = 0;
    SplitColor(colour, red, green, blue);
    return {{blue, green, red}};
}

// Weights row by row from the top, each row from the left.
using Grid = std::int64_t[9];

// Rows 2..H-1 by columns 2..W-1: each channel's weighted sum over the
// neighbourhood read from `from`, finished by fin(sum, channel).
template <bool InPlace, class Fin>
void weighted3x3(const FilterRun& r, const Grid& k, Fin fin)
{
    for (int y = 2; y <= r.H - 1; ++y) {
        for (int x = 2; x <= r.W - 1; ++x) {
            std::uint32_t n[9];
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    n[j * 3 + i] = InPlace ? r.w(x + i - 1, y + j - 1) : r.s(x + i - 1, y + j - 1);
            int out[3];
            for (int c = 0; c < 3; ++c) {
                std::int64_t sum = 0;
                for (int i = 0; i < 9; ++i)
                    sum += k[i] * chan(n[i], c);
                out[c] = fin(sum, c);
            }
            std::uint32_t& p = r.w(x, y);
            p = withBGR(p, out[0], out[1], out[2]);
        }
        r.row(y);
    }
}

// "Emboss" and "Engrave": the pixel and its lower-right neighbour, both still
// unchanged when the pixel is computed.
void diagonal(const FilterRun& r, std::int32_t colour, int sign)
{
    const Offsets off = offsetsOf(colour);
    for (int y = 1; y <= r.H - 1; ++y) {
        for (int x = 1; x <= r.W - 1; ++x) {
            const std::uint32_t a = r.w(x, y);
            const std::uint32_t b = r.w(x + 1, y + 1);
            int out[3];
            for (int c = 0; c < 3; ++c) {
                std::int64_t v = sign * (chan(a, c) - chan(b, c)) + off.v[c];
                v = v < 0 ? -v : v;
                out[c] = v > 255 ? 255 : static_cast<int>(v);
            }
            r.w(x, y) = withBGR(a, out[0], out[1], out[2]);
        }
        r.row(y);
    }
}

// Row y's columns 2..W-1 of the work picture from a row of bytes laid out as
// the picture's: bytes 0..2 of each pixel; the fourth stays.
void writeInnerColours(const FilterRun& r, int y, const std::uint8_t* line)
{
    auto* out = reinterpret_cast<std::uint8_t*>(r.work + r.at(1, y));
    const std::size_t bytes = static_cast<std::size_t>(r.W) * 4;
    for (std::size_t i = 4; i < bytes - 4; i += 4) {
        out[i] = line[i];
        out[i + 1] = line[i + 1];
        out[i + 2] = line[i + 2];
    }
}

// Rows 2..H-1 by columns 2..W-1 from the source: each byte's largest (or
// smallest) of the 3 x 3 block, finished by fin(own, extreme). Rows of
// horizontal extremes are made once each and kept for the three output rows
// that need them.
template <bool Largest, class Fin>
void rank3x3(const FilterRun& r, Fin fin)
{
    if (r.W < 3 || r.H < 3)
        return;
    const std::size_t bytes = static_cast<std::size_t>(r.W) * 4;
    std::vector<std::uint8_t> rows[3];
    int held[3] = {0, 0, 0};
    for (auto& v : rows)
        v.assign(bytes, 0);
    auto horizontal = [&](int y) -> const std::uint8_t* {
        const int slot = y % 3;
        if (held[slot] != y) {
            const auto* in = reinterpret_cast<const std::uint8_t*>(r.source + r.at(1, y));
            std::uint8_t* out = rows[slot].data();
            for (std::size_t b = 4; b < bytes - 4; ++b)
                out[b] = Largest ? std::max({in[b - 4], in[b], in[b + 4]}) : std::min({in[b - 4], in[b], in[b + 4]});
            held[slot] = y;
        }
        return rows[slot].data();
    };
    std::vector<std::uint8_t> line(bytes);
    for (int y = 2; y <= r.H - 1; ++y) {
        const std::uint8_t* a = horizontal(y - 1);
        const std::uint8_t* b = horizontal(y);
        const std::uint8_t* c = horizontal(y + 1);
        const auto* own = reinterpret_cast<const std::uint8_t*>(r.source + r.at(1, y));
        for (std::size_t i = 4; i < bytes - 4; ++i) {
            const std::uint8_t e = Largest ? std::max({a[i], b[i], c[i]}) : std::min({a[i], b[i], c[i]});
            line[i] = fin(own[i], e);
        }
        writeInnerColours(r, y, line.data());
        r.row(y);
    }
}

} // namespace

void Sharpen(const FilterRun& r, std::int32_t s)
{
    const std::int64_t d = static_cast<std::int64_t>(s) + 8;
    if (d == 0)
        return; // outside the filter's domain
    const Grid k = {-2, -2, -2, -2, static_cast<std::int64_t>(s) + 24, -2, -2, -2, -2};
    weighted3x3<true>(r, k, [d](std::int64_t sum, int) { return clamp255(sum / d); });
}

void Smooth(const FilterRun& r)
{
    const Grid k = {0, 1, 0, 1, 1, 1, 0, 1, 0};
    weighted3x3<true>(r, k, [](std::int64_t sum, int) { return static_cast<int>(sum / 5); });
}

void EdgeEnhance(const FilterRun& r, std::int32_t s)
{
    std::int32_t k = 0, d = 0;
    if (!picture::round32(s / 10.0 + 9, k) ||
        !picture::round32(static_cast<double>(static_cast<float>(s / 10.0)) + 1, d) || d == 0)
        return; // outside the filter's domain
    const Grid g = {-1, -1, -1, -1, k, -1, -1, -1, -1};
    weighted3x3<true>(r, g, [d](std::int64_t sum, int) { return clamp255(sum / d); });
}

void Contour(const FilterRun& r, std::int32_t colour)
{
    const Offsets off = offsetsOf(colour);
    const Grid k = {-1, -1, -1, -1, 8, -1, -1, -1, -1};
    weighted3x3<false>(r, k, [&off](std::int64_t sum, int c) { return clamp255(sum + off.v[c]); });
}

void Emboss(const FilterRun& r, std::int32_t colour) { diagonal(r, colour, 1); }
void Engrave(const FilterRun& r, std::int32_t colour) { diagonal(r, colour, -1); }

void EmbossMore(const FilterRun& r, std::int32_t colour)
{
    const Offsets off = offsetsOf(colour);
    const Grid k = {1, 0, -1, 1, 0, -1, 1, 0, -1};
    weighted3x3<false>(r, k, [&off](std::int64_t sum, int c) { return clamp255(sum + off.v[c]); });
}

void EngraveMore(const FilterRun& r, std::int32_t colour)
{
    const Offsets off = offsetsOf(colour);
    const Grid k = {-1, 0, 1, -1, 0, 1, -1, 0, 1};
    weighted3x3<false>(r, k, [&off](std::int64_t sum, int c) { return clamp255(sum + off.v[c]); });
}

void Relief(const FilterRun& r)
{
    const Grid k = {2, 1, 0, 1, 1, -1, 0, -1, -2};
    weighted3x3<false>(r, k, [](std::int64_t sum, int) { return clamp255(sum / 2 + 50); });
}

void ReduceNoise(const FilterRun& r)
{
    // Each byte of the inner pixels from the same byte of the eight
    // neighbours, a whole row at a time; the fourth byte of each pixel stays.
    // The sort's pivot draws changed no pixel, so none are made.
    if (r.W >= 3 && r.H >= 3) {
        const std::size_t bytes = static_cast<std::size_t>(r.W) * 4;
        std::vector<std::uint8_t> line(bytes);
        for (int y = 2; y <= r.H - 1; ++y) {
            const auto* a = reinterpret_cast<const std::uint8_t*>(r.source + r.at(1, y - 1));
            const auto* m = reinterpret_cast<const std::uint8_t*>(r.source + r.at(1, y));
            const auto* b = reinterpret_cast<const std::uint8_t*>(r.source + r.at(1, y + 1));
            std::uint8_t* l = line.data();
            for (std::size_t i = 4; i < bytes - 4; ++i)
                l[i] = FourthSmallestOfEight(a[i - 4], m[i - 4], b[i - 4], a[i], b[i], a[i + 4], m[i + 4], b[i + 4]);
            writeInnerColours(r, y, l);
            r.row(y);
        }
    } else {
        for (int y = 2; y <= r.H - 1; ++y)
            r.row(y);
    }
    // The border passes read three columns or rows; smaller pictures keep
    // their borders.
    if (r.W < 3 || r.H < 3)
        return;
    auto mean3 = [&](std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) {
        std::uint32_t& p = r.w(x, y);
        const std::uint32_t a = r.w(x + dx, y + dy);
        const std::uint32_t b = r.w(x + 2 * dx, y + 2 * dy);
        int out[3];
        for (int c = 0; c < 3; ++c)
            out[c] = picture::roundEven((chan(p, c) + chan(a, c) + chan(b, c)) / 3.0);
        p = withBGR(p, out[0], out[1], out[2]);
    };
    for (int y = 1; y <= r.H - 1; ++y)
        mean3(1, y, 1, 0);
    for (int y = 1; y <= r.H; ++y)
        mean3(r.W, y, -1, 0);
    for (int x = 1; x <= r.W; ++x)
        mean3(x, 1, 0, 1);
    for (int x = 1; x <= r.W; ++x)
        mean3(x, r.H, 0, -1);
}

void Diffuse(const FilterRun& r, std::int32_t s)
{
    const double half = std::nearbyint(s / 2.0);
    for (int y = 1; y <= r.H; ++y) {
        for (int x = 1; x <= r.W; ++x) {
            double dx = std::nearbyint(platform::rng().next() * s - half);
            double dy = std::nearbyint(platform::rng().next() * s - half);
            if (x + dx < 1 || x + dx > r.W)
                dx = 0;
            if (y + dy < 1 || y + dy > r.H)
                dy = 0;
            const std::uint32_t from = r.w(x + static_cast<int>(dx), y + static_cast<int>(dy));
            std::uint32_t& p = r.w(x, y);
            p = (p & 0xFF000000u) | (from & 0xFFFFFFu);
        }
        r.row(y);
    }
}

void Pixelize(const FilterRun& r, std::int32_t a)
{
    if (a < 1)
        return; // outside the filter's domain
    // Every block, clipped at the right and bottom, filled with its own mean.
    const std::int64_t step = a;
    for (std::int64_t by = 1; by <= r.H; by += step) {
        const std::int64_t ey = std::min<std::int64_t>(r.H, by + step - 1);
        for (std::int64_t bx = 1; bx <= r.W; bx += step) {
            const std::int64_t ex = std::min<std::int64_t>(r.W, bx + step - 1);
            std::int64_t sum[3] = {0, 0, 0};
            for (std::int64_t y = by; y <= ey; ++y)
                for (std::int64_t x = bx; x <= ex; ++x) {
                    const std::uint32_t p = r.s(x, y);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += chan(p, c);
                }
            const std::int64_t count = (ey - by + 1) * (ex - bx + 1);
            const int b = static_cast<int>(sum[0] / count), g = static_cast<int>(sum[1] / count),
                      rd = static_cast<int>(sum[2] / count);
            for (std::int64_t y = by; y <= ey; ++y)
                for (std::int64_t x = bx; x <= ex; ++x)
                    r.w(x, y) = withBGR(r.w(x, y), b, g, rd);
        }
        for (std::int64_t y = by; y <= ey; ++y)
            r.row(y);
    }
}

void WaterColor(const FilterRun& r)
{
    if (r.W < 5 || r.H < 5)
        return;
    // Mean and deviation of every 3 x 3 window by its centre: quadrant 1 of
    // (x, y) is the window centred on (x - 1, y - 1), 2 on (x + 1, y - 1),
    // 3 on (x - 1, y + 1), 4 on (x + 1, y + 1). Three rows of windows are kept.
    const std::size_t n = static_cast<std::size_t>(r.W) + 1;
    struct Row {
        int y = 0;
        std::vector<std::int32_t> mean[3], dev[3];
    } rows[3];
    for (auto& row : rows)
        for (int c = 0; c < 3; ++c) {
            row.mean[c].assign(n, 0);
            row.dev[c].assign(n, 0);
        }
    auto windows = [&](int cy) -> const Row& {
        Row& row = rows[cy % 3];
        if (row.y == cy)
            return row;
        row.y = cy;
        for (int cx = 2; cx <= r.W - 1; ++cx) {
            std::uint32_t v[9];
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    v[j * 3 + i] = r.s(cx + i - 1, cy + j - 1);
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (std::uint32_t p : v)
                    sum += chan(p, c);
                const int m = sum / 9;
                int dev = 0;
                for (std::uint32_t p : v)
                    dev += std::abs(chan(p, c) - m);
                row.mean[c][static_cast<std::size_t>(cx)] = m;
                row.dev[c][static_cast<std::size_t>(cx)] = dev;
            }
        }
        return row;
    };
    for (int y = 3; y <= r.H - 2; ++y) {
        const Row& above = windows(y - 1);
        const Row& below = windows(y + 1);
        for (int x = 3; x <= r.W - 2; ++x) {
            const auto l = static_cast<std::size_t>(x - 1), rt = static_cast<std::size_t>(x + 1);
            int out[3];
            for (int c = 0; c < 3; ++c) {
                const std::int32_t devs[4] = {above.dev[c][l], above.dev[c][rt], below.dev[c][l], below.dev[c][rt]};
                const std::int32_t means[4] = {above.mean[c][l], above.mean[c][rt], below.mean[c][l], below.mean[c][rt]};
                std::int32_t best = 99999;
                int chosen = 0;
                for (int q = 0; q < 4; ++q)
                    if (devs[q] < best) {
                        best = devs[q];
                        chosen = q;
                    }
                out[c] = means[chosen];
            }
            r.w(x, y) = withBGR(r.w(x, y), out[0], out[1], out[2]);
        }
        r.row(y);
    }
}

void Dilate(const FilterRun& r)
{
    rank3x3<true>(r, [](std::uint8_t, std::uint8_t e) { return e; });
}

void Erode(const FilterRun& r)
{
    rank3x3<false>(r, [](std::uint8_t, std::uint8_t e) { return e; });
}

void ConnectedContour(const FilterRun& r)
{
    rank3x3<false>(r, [](std::uint8_t own, std::uint8_t e) { return static_cast<std::uint8_t>(own - e); });
}

} // namespace effects::named
