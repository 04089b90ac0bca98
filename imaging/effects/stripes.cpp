// Blinds and line stripes: from the arrays onto TempMem, which keeps its copy
// of the picture wherever nothing is written.
#include <array>
#include <utility>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effects.h"

namespace effects {
namespace {

// Shades pixel (x, y) by phase p of count n: each component c becomes
// c - p * c / n; a count of 0 writes nothing.
void shade(const EffectFrame& f, const std::array<EffectFrame::ConstChannel, 3>& rgb, PixelPlane& work,
           std::int64_t x, std::int64_t y, std::int64_t p, std::int64_t n)
{
    std::size_t i = 0;
    if (n == 0 || !f.index(x, y, i))
        return;
    // With n = 4 a component of 200 becomes 200, 150, 100, 50 for p = 0 to 3, and 0 at p = n. The
    // input comes from the arrays and not from the work plane, so the order in which pixels are
    // visited does not matter.
    auto one = [p, n](std::int32_t c) { return c - static_cast<double>(p * c) / static_cast<double>(n); };
    if (auto c = composeReal(one(rgb[0][i]), one(rgb[1][i]), one(rgb[2][i])))
        work.set(x, y, *c);
}

// The phase sequences: plain (0, 1, .. n-1, 0 ..), reversed (n, n-1, .. 1, n ..)
// and bumped (0, 2, .. up to n or past it, back down to 0, ..).
struct Phase {
    enum Kind { Plain, Reversed, Bumped } kind;
    std::int64_t n;
    std::int64_t p = 0;
    bool rising = true;

    // A reversed sequence starts at the full count, so its first line comes out black.
    Phase(Kind k, std::int64_t count) : kind(k), n(count), p(k == Reversed ? count : 0) {}
    void advance()
    {
        switch (kind) {
        case Plain:
            // The wrap tests for equality and so relies on a count of at least 1. With 0 the phase
            // just climbs, and shade writes nothing.
            if (++p == n)
                p = 0;
            break;
        case Reversed:
            if (--p == 0)
                p = n;
            break;
        case Bumped:
            // The direction flips after the step that reaches or passes an end: a count of 4 gives
            // 0, 2, 4, 2, 0, and a count of 5 gives 0, 2, 4, 6, 4, 2, 0.
            p += rising ? 2 : -2;
            if (p >= n)
                rising = false;
            if (p <= 0)
                rising = true;
            break;
        }
    }
};

void blinds(EffectFrame& f, int x1, int y1, int x2, int y2, int count, Phase::Kind kind, bool rowsOuter,
            const char* caption)
{
    const auto rgb = std::as_const(f).channels();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, rowsOuter ? y2 : x2, caption);
    f.setAmount(count);
    Phase phase(kind, count);
    PixelPlane work(f.host().TempMem().Image);
    const std::int64_t xe = static_cast<std::int64_t>(x2) - 1, ye = static_cast<std::int64_t>(y2) - 1;
    if (rowsOuter) {
        // The phase counts from the region's first row, not the picture's: with y1 = 10 and a
        // plain count of 4, rows 10 and 14 both have phase 0.
        for (std::int64_t y = y1; y <= ye; ++y) {
            for (std::int64_t x = x1; x <= xe; ++x)
                shade(f, rgb, work, x, y, phase.p, phase.n);
            f.host().SetProgressValue(static_cast<double>(y));
            phase.advance();
        }
    } else {
        // One phase a column: rows outer here visits memory in order and
        // gives the same pixels.
        std::vector<std::int64_t> phases;
        for (std::int64_t x = x1; x <= xe; ++x) {
            phases.push_back(phase.p);
            phase.advance();
        }
        for (std::int64_t y = y1; y <= ye; ++y)
            for (std::int64_t x = x1; x <= xe; ++x)
                shade(f, rgb, work, x, y, phases[static_cast<std::size_t>(x - x1)], phase.n);
        // Progress runs over the columns once all pixels are done, since the pixel loop goes by
        // rows.
        for (std::int64_t x = x1; x <= xe; ++x)
            f.host().SetProgressValue(static_cast<double>(x));
    }
    EndProgress(f);
}

// Blends colour into pixel (x, y) with weight a.
void tint(const EffectFrame& f, const std::array<EffectFrame::ConstChannel, 3>& rgb, PixelPlane& work,
           std::int64_t x, std::int64_t y, double a, std::uint32_t colour)
{
    std::size_t i = 0;
    if (!f.index(x, y, i))
        return;
    // With a = 0.5 a component of 100 and a colour of 200 give 150. At a = 0 the array's own value
    // is still written over the work plane.
    if (auto c = composeReal(rgb[0][i] * (1 - a) + a * redOf(colour), rgb[1][i] * (1 - a) + a * greenOf(colour),
                             rgb[2][i] * (1 - a) + a * blueOf(colour)))
        work.set(x, y, *c);
}

} // namespace

// Horizontal bands of count rows. For a count of 4 the rows keep 1, 3/4, 1/2 and 1/4 of their
// colour, or with reverse 0, 1/4, 1/2 and 3/4.
void Blinds1(EffectFrame& f, int x1, int y1, int x2, int y2, int count, bool reverse)
{
    f.clampRegion(x1, y1, x2, y2);
    blinds(f, x1, y1, x2, y2, count, reverse ? Phase::Reversed : Phase::Plain, true, "Blinds");
}

// The bands of Blinds1 turned upright: the phase advances by column instead of by row.
void Blinds2(EffectFrame& f, int x1, int y1, int x2, int y2, int count, bool reverse)
{
    f.clampRegion(x1, y1, x2, y2);
    blinds(f, x1, y1, x2, y2, count, reverse ? Phase::Reversed : Phase::Plain, false, "Blinds2");
}

// Rows darken and brighten again without a jump: a count of 4 keeps 1, 1/2, 0, 1/2 and then 1 of
// the colour.
void Blinds3(EffectFrame& f, int x1, int y1, int x2, int y2, int count)
{
    f.clampRegion(x1, y1, x2, y2);
    blinds(f, x1, y1, x2, y2, count, Phase::Bumped, true, "Blinds3");
}

// The same wave as Blinds3, running across the columns.
void Blinds4(EffectFrame& f, int x1, int y1, int x2, int y2, int count)
{
    f.clampRegion(x1, y1, x2, y2);
    blinds(f, x1, y1, x2, y2, count, Phase::Bumped, false, "Blinds4");
}

void HorzLines(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour)
{
    const auto rgb = std::as_const(f).channels();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Horz Lines");
    // Opacity counts in tenths: 10 replaces the pixel with the line colour.
    const double a = opacity / 10;
    PixelPlane work(f.host().TempMem().Image);
    const std::int64_t xe = static_cast<std::int64_t>(x2) - 1, ye = static_cast<std::int64_t>(y2) - 1;
    // A step of 0 would never end and a negative one would run off upwards, so such distances draw
    // nothing. A distance of 4 from y1 = 0 tints rows 0, 4 and 8.
    if (distance >= 1)
        for (std::int64_t y = y1; y <= ye; y += distance)
            for (std::int64_t x = x1; x <= xe; ++x)
                tint(f, rgb, work, x, y, a, colour);
    // Progress is counted in columns, matching the x2 given to StartProgress, and runs even when
    // no line was drawn.
    for (std::int64_t x = x1; x <= xe; ++x)
        f.host().SetProgressValue(static_cast<double>(x));
    EndProgress(f);
}

void VertLines(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour)
{
    const auto rgb = std::as_const(f).channels();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Vert Lines");
    const double a = opacity / 10;
    PixelPlane work(f.host().TempMem().Image);
    const std::int64_t xe = static_cast<std::int64_t>(x2) - 1, ye = static_cast<std::int64_t>(y2) - 1;
    if (distance >= 1) {
        // Going by rows visits memory in order; each row tints the same columns, starting at x1.
        for (std::int64_t y = y1; y <= ye; ++y)
            for (std::int64_t x = x1; x <= xe; x += distance)
                tint(f, rgb, work, x, y, a, colour);
        // Steps by distance as the lines do, so it must stay inside the check that distance is at
        // least 1.
        for (std::int64_t x = x1; x <= xe; x += distance)
            f.host().SetProgressValue(static_cast<double>(x));
    }
    EndProgress(f);
}

} // namespace effects
