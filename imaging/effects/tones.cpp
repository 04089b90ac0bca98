// Tone effects: each pixel's colour from its own channels (engrave: and its
// lower-right neighbour's) under one level, from the arrays to TempMem.
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effect_procedures.h"

namespace effects {
namespace {

// Columns x1..xe and rows y1..ye, column loop order: fn(i, channels) gives the
// colour to write at element i, or nothing.
template <class Fn>
void toneColumns(EffectFrame& f, int x1, int y1, std::int64_t xe, std::int64_t ye, Fn&& fn)
{
    // Results go to TempMem's image while the rules read the channel arrays, so writing one pixel
    // doesn't disturb the input of a later one. A pixel for which fn returns nothing keeps what
    // TempMem held.
    PixelPlane work(f.host().TempMem().Image);
    forColumns(f, x1, xe, y1, ye, [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        if (auto c = fn(i, x, y))
            work.set(x, y, *c);
    });
}

// The three channels of element i.
std::array<std::int32_t, 3> channels(const std::array<EffectFrame::ConstChannel, 3>& rgb, std::size_t i)
{
    return {rgb[0][i], rgb[1][i], rgb[2][i]};
}

// A per-channel rule of 32-bit results composed into a colour; a failing
// channel skips the pixel.
template <class Rule>
std::optional<std::uint32_t> eachChannel(const std::array<std::int32_t, 3>& c, Rule rule)
{
    std::int32_t v[3];
    for (int n = 0; n < 3; ++n)
        if (!rule(c[static_cast<std::size_t>(n)], v[n]))
            return std::nullopt;
    return composeLong(v[0], v[1], v[2]);
}

// Ends a procedure that traps nothing: the bar reset, the failure passed on.
bool fail(EffectFrame& f)
{
    EndProgress(f);
    return false;
}

} // namespace

void GammaCorrect(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level)
{
    const auto rgb = std::as_const(f).channels();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Gamma Correct");
    // Level 100 is neutral. Level 200 gives g = 2 and power 0.5, which lifts a channel of 64 to
    // 255 * sqrt(64 / 255), rounded to 128.
    const float g = static_cast<float>(level / 100.0);
    const double power = g != 0 ? 1.0 / static_cast<double>(g) : 0; // 0: every step fails below
    // The bounds are inclusive, so x2 - 1 and y2 - 1 leave out the last column and row; the LL
    // suffix does the subtraction in 64 bits.
    toneColumns(f, x1, y1, x2 - 1LL, y2 - 1LL, [&](std::size_t i, std::int64_t, std::int64_t) {
        return eachChannel(channels(rgb, i), [&](std::int32_t c, std::int32_t& out) {
            return g != 0 && picture::round32(255 * std::pow(c / 255.0, power), out);
        });
    });
    EndProgress(f);
}

void GrayScalePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level)
{
    const auto rgb = std::as_const(f).channels();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Gray Scale");
    // The level times ten; when that overflows the level stays as it is.
    std::int32_t divisor = level;
    // The weights below add up to 1000, so level 100 gives divisor 1000 and a plain weighted mean.
    // Level 50 halves the divisor and turns a mean of 100 into 200.
    picture::fit32(static_cast<std::int64_t>(level) * 10, divisor);
    toneColumns(f, x1, y1, x2, y2, [&](std::size_t i, std::int64_t, std::int64_t) -> std::optional<std::uint32_t> {
        const auto c = channels(rgb, i);
        std::int32_t gray = 0;
        if (divisor == 0 ||
            !picture::round32((222.0 * c[0] + 707.0 * c[1] + 71.0 * c[2]) / divisor, gray))
            return std::nullopt;
        // Divisors under 1000 can push the grey past 255 and negative ones below 0, so it is
        // limited before composing.
        gray = picture::clampByte(gray);
        return composeLong(gray, gray, gray);
    });
    EndProgress(f);
}

void PhotoNegative(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level)
{
    const auto rgb = std::as_const(f).channels();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Photo Negative");
    toneColumns(f, x1, y1, x2, y2, [&](std::size_t i, std::int64_t, std::int64_t) {
        const auto c = channels(rgb, i);
        // Level 255 flips the low eight bits, so 200 becomes 55 and a second flip would restore
        // it; level 0 leaves the channels as they are.
        return composeLong(c[0] ^ level, c[1] ^ level, c[2] ^ level);
    });
    EndProgress(f);
}

bool BurnPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level)
{
    const auto rgb = std::as_const(f).channels();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Burn");
    // Level 32 leaves channels as they are, 16 doubles them and 64 halves them: at level 16, 100
    // becomes 200, while 200 gives 400 and is cut to 255.
    const float d = static_cast<float>(level / 32.0);
    if (d == 0) {
        // The division by d fails at the first pixel, if there is one.
        const picture::PictureBox& pic = f.host().Pic1();
        // Level 0 fails only if there is a pixel to divide; an empty picture or an inverted region
        // still counts as success. Floating-point division by zero would not stop by itself, hence
        // the test up front.
        if (pic.width() > 0 && pic.height() > 0 && x1 <= x2 && y1 <= y2)
            return fail(f);
        EndProgress(f);
        return true;
    }
    toneColumns(f, x1, y1, x2, y2, [&](std::size_t i, std::int64_t, std::int64_t) {
        return eachChannel(channels(rgb, i), [&](std::int32_t c, std::int32_t& out) {
            double v = c / static_cast<double>(d);
            // Limiting before rounding keeps a very small d from producing a quotient beyond 32
            // bits.
            v = v < 0 ? 0 : (v > 255 ? 255 : v);
            out = picture::roundEven(v);
            return true;
        });
    });
    EndProgress(f);
    return true;
}

void EngravePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level)
{
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Engrave");
    const std::int64_t below = f.stride() + 1;
    const auto arrays = std::as_const(f).channels();
    toneColumns(f, x1, y1, x2 - 1LL, y2 - 1LL, [&](std::size_t i, std::int64_t, std::int64_t) -> std::optional<std::uint32_t> {
        std::int32_t v[3];
        for (int n = 0; n < 3; ++n) {
            const auto& a = arrays[n];
            // Neighbour 90, level 128 and pixel 120 give 90 + 128 - 120 = 98. The level is widened
            // so that the sum can't overflow 32 bits.
            const std::int64_t s = EffectFrame::read(a, static_cast<std::int64_t>(i) + below) + static_cast<std::int64_t>(level) - a[i];
            // Both the signed sum and its magnitude must fit: -2147483648 passes the first test
            // but not the second, and the pixel is skipped. A sum of -50 is written as 50.
            if (!picture::fit32(s, v[n]) || !picture::fit32(std::llabs(s), v[n]))
                return std::nullopt;
        }
        return composeLong(v[0], v[1], v[2]);
    });
    EndProgress(f);
}

void SolarizePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Solarize");
    f.host().Pic1().setPicture(f.host().Tempmem2().Picture);
    f.InitializePixelArrays(x1, y1, x2, y2);
    const auto arrays = f.channels();
    toneColumns(f, x1, y1, x2 - 1LL, y2 - 1LL, [&](std::size_t i, std::int64_t, std::int64_t) {
        for (const auto& a : arrays) {
            // A reference, so the new value stays in the array after the pixel is written; the
            // other tone effects here read their channels without changing them.
            std::int32_t& c = a[i];
            // Channels from 128 to 255 stay as they are and the rest are subtracted from the
            // level: at level 255, 100 becomes 155 and 200 is kept. If the difference doesn't fit,
            // c keeps its value.
            if (c < 128 || c > 255)
                picture::fit32(static_cast<std::int64_t>(level) - c, c);
        }
        return composeLong(reds[i], greens[i], blues[i]);
    });
    EndProgress(f);
}

void AquarelPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level)
{
    const auto rgb = std::as_const(f).channels();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Aquarel");
    const float m = static_cast<float>(level / 25.0);
    toneColumns(f, x1, y1, x2 - 1LL, y2 - 1LL, [&](std::size_t i, std::int64_t, std::int64_t) {
        const auto c = channels(rgb, i);
        // One channel above 127 makes the whole pixel bright, so all three are divided together or
        // multiplied together. At level 50, m is 2: (200, 100, 40) becomes (100, 50, 20), while
        // (100, 60, 20) becomes (200, 120, 40).
        const bool bright = c[0] > 127 || c[1] > 127 || c[2] > 127;
        return eachChannel(c, [&](std::int32_t v, std::int32_t& out) {
            // At level 0 bright pixels are skipped and the others are multiplied down to 0.
            if (bright && m == 0)
                return false;
            const float r = bright ? static_cast<float>(v) / m : static_cast<float>(v) * m;
            return picture::round32(r, out);
        });
    });
    EndProgress(f);
}

void WetPaper(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level)
{
    const auto rgb = std::as_const(f).channels();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Wet Paper");
    toneColumns(f, x1, y1, x2 - 1LL, y2 - 1LL, [&](std::size_t i, std::int64_t, std::int64_t) {
        return eachChannel(channels(rgb, i), [&](std::int32_t c, std::int32_t& out) {
            // The channel value serves as an angle in radians, and fabs means the channel is never
            // lowered. At level 10, 100 gives 10 * sin(100), about -5.06, and comes out as 105.
            const float s = static_cast<float>(c + std::fabs(static_cast<float>(level) * std::sin(static_cast<float>(c))));
            return picture::round32(s, out);
        });
    });
    EndProgress(f);
}

namespace {

// A table entry by a channel sum; false when the sum lies off the table.
bool entry(const std::array<std::int32_t, 766>& table, std::int64_t i, std::int32_t& out)
{
    if (i < 0 || i > 765)
        return false;
    out = table[static_cast<std::size_t>(i)];
    return true;
}

std::array<std::int32_t, 766> thirds()
{
    std::array<std::int32_t, 766> t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = static_cast<std::int32_t>(i / 3);
    return t;
}

} // namespace

bool ContrastTone(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    // The table serves twice: first it turns channel sums into brightness, then its entries 0 to
    // 255 are overwritten with the contrast curve. The averaging pass must therefore finish first.
    std::array<std::int32_t, 766> table = thirds();
    // The mean brightness. The sum is 64-bit: a picture of more than about
    // eight megapixels of white would overflow 32 bits.
    std::int64_t sum = 0, count = 0;
    for (std::int64_t y = y1; y <= y2; ++y)
        for (std::int64_t x = x1; x <= x2; ++x) {
            std::size_t i = 0;
            std::int32_t t = 0;
            if (!f.index(x, y, i))
                continue;
            // A plain false is enough while the progress bar hasn't started; once it has, failures
            // go through fail to reset it.
            if (!entry(table, static_cast<std::int64_t>(reds[i]) + greens[i] + blues[i], t))
                return false;
            sum += t;
            ++count;
        }
    if (count == 0) { // an empty region: nothing to stretch
        StartProgress(f, y2, "Contrast");
        EndProgress(f);
        return true;
    }
    const std::int64_t mean = sum / count;
    const float s = static_cast<float>((level + 100.0) / 100.0);
    // Values are scaled about the mean by s. With mean 100 and level 50, 200 becomes 250 and 20
    // becomes -20; results outside 0 to 255 are kept for the spreading loop below.
    for (std::size_t i = 0; i <= 255; ++i)
        if (!picture::round32((static_cast<double>(i) - mean) * s + mean, table[i]))
            return false;
    StartProgress(f, y2, "Contrast");
    PixelPlane work(f.host().TempMem().Image);
    for (std::int64_t y = y1; y <= y2; ++y) {
        for (std::int64_t x = x1; x <= x2; ++x) {
            std::size_t i = 0;
            if (!f.index(x, y, i))
                continue;
            std::int32_t b0 = 0, g0 = 0, r0 = 0;
            if (!entry(table, blues[i], b0) || !entry(table, greens[i], g0) || !entry(table, reds[i], r0))
                return fail(f);
            // Overflow of one channel goes half into each of the other two.
            std::int64_t B = b0, G = g0, R = r0;
            auto out = [](std::int64_t v) { return v < 0 || v > 255; };
            while (out(B) || out(G) || out(R)) {
                // When all three channels sit at or beyond the same end there is no room for the
                // excess, so the pixel settles as black or white.
                if (B <= 0 && G <= 0 && R <= 0)
                    B = G = R = 0;
                if (B >= 255 && G >= 255 && R >= 255)
                    B = G = R = 255;
                // Halves truncate toward zero, so an odd unit is dropped. R = 300, G = 200, B =
                // 100 hands 45 / 2 = 22 to each of the others and ends as 255, 222, 122.
                if (B < 0) { G += B / 2; R += B / 2; B = 0; }
                if (B > 255) { G += (B - 255) / 2; R += (B - 255) / 2; B = 255; }
                if (G < 0) { B += G / 2; R += G / 2; G = 0; }
                if (G > 255) { B += (G - 255) / 2; R += (G - 255) / 2; G = 255; }
                if (R < 0) { G += R / 2; B += R / 2; R = 0; }
                if (R > 255) { G += (R - 255) / 2; B += (R - 255) / 2; R = 255; }
            }
            if (auto c = composeLong(static_cast<std::int32_t>(R), static_cast<std::int32_t>(G), static_cast<std::int32_t>(B)))
                work.set(x, y, *c);
        }
        f.host().SetProgressValue(static_cast<double>(y));
    }
    EndProgress(f);
    return true;
}

bool SaturatePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level)
{
    const auto rgb = std::as_const(f).channels();
    f.clampRegion(x1, y1, x2, y2);
    const std::array<std::int32_t, 766> table = thirds();
    // Level 0 changes nothing and -100 gives plain grey. At level 50, (200, 100, 60) has grey 120,
    // and each channel moves half its distance further from it: (240, 90, 30).
    const float s = static_cast<float>(level / 100.0);
    StartProgress(f, y2, "Saturate");
    PixelPlane work(f.host().TempMem().Image);
    for (std::int64_t y = y1; y <= y2; ++y) {
        for (std::int64_t x = x1; x <= x2; ++x) {
            std::size_t i = 0;
            if (!f.index(x, y, i))
                continue;
            const auto c = channels(rgb, i);
            std::int32_t gray = 0;
            // A sum off the table ends the whole effect, and pixels already written stay in
            // TempMem.
            if (!entry(table, static_cast<std::int64_t>(c[0]) + c[1] + c[2], gray))
                return fail(f);
            std::int32_t v[3];
            for (int n = 0; n < 3; ++n) {
                const double ch = c[static_cast<std::size_t>(n)];
                if (!picture::round32((ch - gray) * static_cast<double>(s) + ch, v[n]))
                    return fail(f);
                v[n] = picture::clampByte(v[n]);
            }
            if (auto col = composeLong(v[0], v[1], v[2]))
                work.set(x, y, *col);
        }
        f.host().SetProgressValue(static_cast<double>(y));
    }
    EndProgress(f);
    return true;
}

} // namespace effects
