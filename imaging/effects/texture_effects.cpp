// Relief, glow and grain effects.
#include <cmath>
#include <cstdlib>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effects.h"
#include "platform/random.h"

namespace effects {
namespace {

// Embosses the pixels whose test channel is below 128 against their
// lower-right neighbour, which the column loop has not reached yet.
void hold(EffectFrame& f, int x1, int y1, int x2, int y2, int channel, const char* caption)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    f.BeginEffect();
    StartProgress(f, x2, caption);
    // Hold draws straight onto Pic1, whereas the other effects here draw onto TempMem.
    PixelPlane pic(f.host().Pic1().Image);
    const auto arrays = f.channels();
    const std::int64_t stride = f.stride();
    forColumns(f, x1, static_cast<std::int64_t>(x2) - 1, y1, static_cast<std::int64_t>(y2) - 1,
               [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        // One row down and one column right. The sum is signed and 64 bits wide because it may lie
        // past the arrays; read takes such an index and gives 0.
        const std::int64_t below = static_cast<std::int64_t>(i) + stride + 1;
        // Tested once, before any channel is rewritten, so either all three channels change or
        // none does, even when the tested channel is itself rewritten first.
        if (arrays[channel][i] < 128) {
            for (const auto& a : arrays) {
                std::int32_t v = 0;
                // For a channel of 100 above a neighbour of 20 this is |100 + 128 - 20| = 208;
                // equal values give 128. A result that doesn't fit 32 bits leaves the element as
                // it was.
                if (picture::fit32(std::llabs(static_cast<std::int64_t>(a[i]) + 128 - EffectFrame::read(a, below)), v))
                    a[i] = v;
            }
        }
        // Runs for pixels that weren't embossed too, which redraws them from the arrays. If no
        // colour can be composed, the pixel is left alone.
        if (auto c = composeLong(reds[i], greens[i], blues[i]))
            pic.set(x, y, *c);
    });
    f.EndEffect();
}

// The d of a grain effect: k * r - 2 as a 16-bit integer.
bool grain(std::int32_t k, std::int32_t& d)
{
    // One call takes exactly one draw from the shared generator, so the number and order of calls
    // decide the picture. For k = 30 a draw of 0.5 gives 13; small draws give a negative d, down
    // to -2 for a draw of 0.
    return picture::round16(k * platform::rng().next() - 2, d);
}

// Runs fn(x, y) in a plain column-outer loop: the random effects draw in
// the column loop's order.
template <class Fn>
void columnLoop(EffectFrame& f, std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb, Fn&& fn)
{
    // With 64-bit bounds, x2 - 1 can't overflow in the callers. A region of a single column or row
    // gives an end below the start, and fn is then not called.
    for (std::int64_t x = xa; x <= xb; ++x) {
        for (std::int64_t y = ya; y <= yb; ++y)
            fn(x, y);
        f.host().SetProgressValue(static_cast<double>(x));
    }
}

std::int32_t absSum(std::int32_t c, std::int32_t d)
{
    // The sum is taken in 64 bits, so neither the addition nor the absolute value can overflow,
    // and then the low 32 bits are kept. A channel of 1 with d = -2 folds to 1 instead of going
    // negative.
    return static_cast<std::int32_t>(std::llabs(static_cast<std::int64_t>(c) + d) & 0xFFFFFFFF);
}

} // namespace

// The number indexes the frame's channel arrays, in the order red, green, blue. It picks only the
// channel that is tested; all three are embossed.
void HoldRed(EffectFrame& f, int x1, int y1, int x2, int y2) { hold(f, x1, y1, x2, y2, 0, "HoldRed"); }
void HoldGreen(EffectFrame& f, int x1, int y1, int x2, int y2) { hold(f, x1, y1, x2, y2, 1, "HoldGreen"); }
void HoldBlue(EffectFrame& f, int x1, int y1, int x2, int y2) { hold(f, x1, y1, x2, y2, 2, "HoldBlue"); }

void NeonPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Neon Picture");
    // Back to the picture as the options window found it, so a second run
    // starts from the same colours as the first.
    picture::EffectHost& host = f.host();
    // If Tempmem2 holds no picture, the filter starts from whatever Pic1 shows.
    if (!host.Tempmem2().Picture.isNull())
        host.Pic1().setPicture(host.Tempmem2().Picture);
    // Must come after the restore and before the loop. The loop stores its results in the arrays,
    // so without a reload a second run would filter values that are already filtered.
    f.InitializePixelArrays(x1, y1, x2, y2);
    PixelPlane work(host.TempMem().Image);
    const auto arrays = f.channels();
    forColumns(f, x1, static_cast<std::int64_t>(x2) - 1, y1, static_cast<std::int64_t>(y2) - 1,
               [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        // Signed, because the first element's left neighbour is index -1.
        const auto k = static_cast<std::int64_t>(i);
        for (const auto& a : arrays) {
            // The left value has already been filtered, since its column came first, while the two
            // on the right are still original; another column order would change the picture. In
            // the last column processed, k + 2 reaches the spare column when the region spans the
            // full width.
            const std::int64_t v = EffectFrame::read(a, k - 1) + static_cast<std::int64_t>(a[i]) -
                                   EffectFrame::read(a, k + 1) - EffectFrame::read(a, k + 2) + amount;
            std::int32_t n = 0;
            if (picture::fit32(std::llabs(v), n))
                a[i] = n;
        }
        if (auto c = composeLong(reds[i], greens[i], blues[i]))
            work.set(x, y, *c);
    });
    EndProgress(f);
}

void DiffusePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Diffuse Picture");
    std::int32_t k = 0, d = 0;
    // Amount 3 gives k = 30. The product is formed as a double, so a large amount can't overflow
    // before it is rounded.
    picture::round16(static_cast<double>(amount) * 10, k);
    PixelPlane work(f.host().TempMem().Image);
    columnLoop(f, x1, static_cast<std::int64_t>(x2) - 1, y1, static_cast<std::int64_t>(y2) - 1,
               [&](std::int64_t x, std::int64_t y) {
        // Drawn before the index test, so a pixel outside the arrays still uses up its draw and
        // later pixels keep theirs. The same d goes to all three channels.
        grain(k, d);
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        // The result goes to TempMem only. The arrays keep their values, so a second run doesn't
        // build on the grain of the first.
        if (auto c = composeLong(absSum(reds[i], d), absSum(greens[i], d), absSum(blues[i], d)))
            work.set(x, y, *c);
    });
    EndProgress(f);
}

void ErodePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Erode Picture");
    std::int32_t k = f.amount();
    // Multiplied in 64 bits and then narrowed. The scaled value, not the caller's amount, is what
    // the frame stores: amount 2 is stored as 16.
    picture::fit32(static_cast<std::int64_t>(amount) * 8, k);
    f.setAmount(k);
    PixelPlane work(f.host().TempMem().Image);
    forColumns(f, x1, static_cast<std::int64_t>(x2) - 1, y1, static_cast<std::int64_t>(y2) - 1,
               [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        // The mask flips bits, so a channel may go up or down: with k = 16, 20 becomes 4 and 40
        // becomes 56. Adding 0 just takes the absolute value, which matters when the channel or k
        // is negative.
        if (auto c = composeLong(absSum(reds[i] ^ k, 0), absSum(greens[i] ^ k, 0),
                                 absSum(blues[i] ^ k, 0)))
            work.set(x, y, *c);
    });
    EndProgress(f);
}

void BlowPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Blow Picture");
    f.setAmount(amount);
    const std::int32_t k = amount;
    // Declared outside the loop so that the values last from pixel to pixel, which makes the
    // result depend on the order of the loop.
    std::int32_t out[3] = {0, 0, 0}; // a channel that fails keeps the last value
    PixelPlane work(f.host().TempMem().Image);
    columnLoop(f, x1, static_cast<std::int64_t>(x2) - 1, y1, static_cast<std::int64_t>(y2) - 1,
               [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        const std::int32_t c[3] = {reds[i], greens[i], blues[i]};
        for (int ch = 0; ch < 3; ++ch) {
            std::int32_t q = 0;
            // The test for zero comes first, so amount 0 never divides and every output stays 0.
            // With amount 4, a channel of 100 gives q = 25 and 25 ^ 100 = 125.
            if (k != 0 && picture::round32(static_cast<double>(c[ch]) / k, q))
                out[ch] = absSum(q ^ c[ch], 0);
        }
        if (auto col = composeLong(out[0], out[1], out[2]))
            work.set(x, y, *col);
    });
    EndProgress(f);
}

void AddNoisePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Add Noise");
    // The factor divides, so a larger amount darkens: 25 gives 1, 50 gives 2. At amount 0 the
    // division is skipped and out keeps its zeros, which draws black.
    const double fac = amount / 25.0;
    double out[3] = {0, 0, 0};
    PixelPlane work(f.host().TempMem().Image);
    // A reference, so the draws advance the shared generator; a copy would repeat the same noise
    // on the next run.
    platform::Random& rng = platform::rng();
    // Starts one column and one row inside the region, so its first column and row keep their
    // colours.
    columnLoop(f, static_cast<std::int64_t>(x1) + 1, static_cast<std::int64_t>(x2) - 1,
               static_cast<std::int64_t>(y1) + 1, static_cast<std::int64_t>(y2) - 1,
               [&](std::int64_t x, std::int64_t y) {
        // A braced list is evaluated from left to right, which fixes the draws as red, green,
        // blue. They are taken before the index test, so each visited pixel costs three draws.
        const double r[3] = {rng.next(), rng.next(), rng.next()};
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        const std::int32_t c[3] = {reds[i], greens[i], blues[i]};
        for (int ch = 0; ch < 3; ++ch)
            if (fac != 0)
                out[ch] = (r[ch] * c[ch] + c[ch]) / fac;
        if (auto col = composeReal(out[0], out[1], out[2]))
            work.set(x, y, *col);
    });
    EndProgress(f);
}

void FogPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Fog Picture");
    f.setAmount(amount);
    const std::int32_t k = amount;
    std::int32_t d = 0;
    PixelPlane work(f.host().TempMem().Image);
    for (std::int64_t y = y1; y <= static_cast<std::int64_t>(y2) - 1; ++y) {
        // One draw per row, taken outside the pixel loop, so the whole row shifts by the same d
        // and the grain shows as horizontal bands.
        grain(k, d);
        for (std::int64_t x = x1; x <= static_cast<std::int64_t>(x2) - 1; ++x) {
            std::size_t i = 0;
            // This is a plain loop, not a callback, so a pixel outside the arrays is passed over
            // with continue; a return would skip EndProgress.
            if (!f.index(x, y, i))
                continue;
            if (auto c = composeLong(absSum(reds[i], d), absSum(greens[i], d), absSum(blues[i], d)))
                work.set(x, y, *c);
        }
        f.host().SetProgressValue(static_cast<double>(y));
    }
    EndProgress(f);
}

void FreezePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, "Freeze Picture");
    // Amount 50 gives factor 1, and 0 turns every visited pixel black.
    const double fac = amount / 50.0;
    PixelPlane work(f.host().TempMem().Image);
    forColumns(f, static_cast<std::int64_t>(x1) + 1, static_cast<std::int64_t>(x2) - 1,
               static_cast<std::int64_t>(y1) + 1, static_cast<std::int64_t>(y2) - 1,
               [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        const double R = reds[i], G = greens[i], B = blues[i];
        std::int32_t r = 0, g = 0, b = 0;
        // Each channel less the other two, without its sign: (10, 20, 30) at factor 1 gives 40,
        // 20, 0. If one channel can't be rounded to 32 bits, the whole pixel is left, so no
        // half-computed colour is drawn.
        if (!picture::round32(std::fabs(fac * (R - G - B)), r) || !picture::round32(std::fabs(fac * (G - B - R)), g) ||
            !picture::round32(std::fabs(fac * (B - R - G)), b))
            return;
        if (auto c = composeLong(r, g, b))
            work.set(x, y, *c);
    });
    EndProgress(f);
}

} // namespace effects
