// Colour looks: fixed recombinations of each pixel's channels. The menu looks
// store each step into the arrays at once (later steps see the new values);
// the options window looks keep their values in locals, which hold the last
// pixel's value when a step fails.
#include <cmath>
#include <cstdlib>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effects.h"

namespace effects {
namespace {

// The three array elements of one pixel, by reference.
struct Px {
    // References into the arrays, so a Px passed by value still lets the steps change the stored
    // pixel.
    std::int32_t& R;
    std::int32_t& G;
    std::int32_t& B;
};

// A menu look: BeginEffect, steps(px) on each pixel of columns x1..x2-1 and
// rows y1..y2-1, the pixel written to Pic1 from the arrays, EndEffect.
template <class Steps>
void menuLook(EffectFrame& f, int x1, int y1, int x2, int y2, const char* caption, Steps steps)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    f.BeginEffect();
    StartProgress(f, x2, caption);
    PixelPlane pic(f.host().Pic1().Image);
    // The upper bounds stop one short, so the region's last column and row are left alone, unlike
    // in the channel effects. Widening before the subtraction keeps x2 - 1 from overflowing.
    forColumns(f, x1, static_cast<std::int64_t>(x2) - 1, y1, static_cast<std::int64_t>(y2) - 1,
               [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        Px p{reds[i], greens[i], blues[i]};
        steps(p);
        // When the colour cannot be composed, Pic1 keeps its old pixel although the arrays already
        // hold the new values.
        if (auto c = composeLong(p.R, p.G, p.B))
            pic.set(x, y, *c);
    });
    f.EndEffect();
}

// An options window look: compute(R, G, B) gives the pixel's colour (or none
// when it cannot be composed), written to TempMem; arrays unchanged.
template <class Compute>
void optionsLook(EffectFrame& f, int x1, int y1, int x2, int y2, const char* caption, Compute compute)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    StartProgress(f, x2, caption);
    PixelPlane work(f.host().TempMem().Image);
    forColumns(f, x1, static_cast<std::int64_t>(x2) - 1, y1, static_cast<std::int64_t>(y2) - 1,
               [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!f.index(x, y, i))
            return;
        // The channels are handed over as values, so each look starts from the stored colour and
        // only TempMem changes.
        if (auto c = compute(reds[i], greens[i], blues[i]))
            work.set(x, y, *c);
    });
    EndProgress(f);
}

// target = v rounded to 32 bits; a failing step leaves the target as it was.
void set(std::int32_t& target, double v) { picture::round32(v, target); }

// The absolute value is taken in 64 bits, where negating the lowest 32-bit value does not
// overflow; only the low 32 bits are kept.
std::int32_t iabs(std::int64_t v) { return static_cast<std::int32_t>(std::llabs(v) & 0xFFFFFFFF); }

} // namespace

void ColorEffect(EffectFrame& f, int x1, int y1, int x2, int y2, int mode)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    f.clampRegion(x1, y1, x2, y2);
    f.BeginEffect();
    StartProgress(f, x2, "Color Effect");
    PixelPlane pic(f.host().Pic1().Image);
    // Rows outer, columns inner; the progress value is the row.
    for (std::int64_t y = y1; y <= static_cast<std::int64_t>(y2) - 1; ++y) {
        for (std::int64_t x = x1; x <= static_cast<std::int64_t>(x2) - 1; ++x) {
            std::size_t i = 0;
            if (!f.index(x, y, i))
                continue;
            // References, so every assignment in the switch is at once seen by the next one, and
            // the order within a case matters.
            std::int32_t& R = reds[i];
            std::int32_t& G = greens[i];
            std::int32_t& B = blues[i];
            switch (mode) {
            // B uses the new G. (100, 50, 10) gives G = R = 75, then B = 10 * 2 * atan(75), about
            // 31. The factor 2 * atan(G) is 0 for G = 0 and approaches pi as G grows.
            case 0: set(G, (R + static_cast<double>(G)) / 2); R = G; set(B, B * 2.0 * std::atan(G)); break;
            case 1: set(G, (R + static_cast<double>(G)) / 2); R = G; break;
            case 2: set(R, (R + static_cast<double>(B)) / 2); B = R; break;
            case 3: set(G, (G + static_cast<double>(B)) / 2); B = G; break;
            case 4: set(G, (B + static_cast<double>(G)) / 2); B = G; set(R, R * 2.0 * std::atan(G)); break;
            case 5: set(B, (B + static_cast<double>(R)) / 2); R = B; set(G, G * 2.0 * std::atan(R)); break;
            // Each channel depends on itself alone, with its value taken as radians. The result
            // can be negative: 4 gives sin(4) * 4, rounded to -3.
            case 6:
                set(B, std::sin(B) * B);
                set(R, std::sin(R) * R);
                set(G, std::sin(G) * G);
                break;
            // B must take G before G is overwritten: (10, 20, 30) becomes (10, 10, 20).
            case 8: B = G; G = R; break;
            // B needs the old G, so G is replaced last: R = 100, G = 60 gives R = 50, B = 30, G =
            // 50.
            case 9: set(R, R / 2.0); set(B, G / 2.0); G = R; break;
            case 10: set(B, G / 2.0); set(G, R / 2.0); break;
            default: break; // 7, 11 and above, and negative modes: no change
            }
            // Also reached by modes that change nothing; they write the pixel back from the
            // arrays.
            if (auto c = composeLong(R, G, B))
                pic.set(x, y, *c);
        }
        f.host().SetProgressValue(static_cast<double>(y));
    }
    f.EndEffect();
}

void CharcoalPicture(EffectFrame& f, int x1, int y1, int x2, int y2)
{
    f.clampRegion(x1, y1, x2, y2);
    std::uint32_t c = 0; // kept from the previous pixel when composing fails
    // Each step uses the channels already replaced. A grey (100, 100, 100) gives R = 78, then G =
    // 54, then B = 47, and their mean 60 becomes all three channels.
    menuLook(f, x1, y1, x2, y2, "Charcoal", [&c](Px p) {
        set(p.R, std::fabs(static_cast<double>(p.R) * (2.0 * p.G - p.B + p.R)) / 256);
        set(p.G, std::fabs(static_cast<double>(p.R) * (2.0 * p.B - p.G + p.R)) / 256);
        set(p.B, std::fabs(static_cast<double>(p.G) * (2.0 * p.B - p.G + p.R)) / 256);
        // The composed colour is split again below, so when composing fails the pixel takes the
        // colour last composed in this call, or black if there was none.
        if (auto v = composeLong(p.R, p.G, p.B))
            c = *v;
        p.R = static_cast<std::int32_t>(c % 256);
        p.G = static_cast<std::int32_t>((c / 256) % 256);
        p.B = static_cast<std::int32_t>(c / 65536);
        set(p.R, (static_cast<double>(p.R) + p.G + p.B) / 3);
        p.G = p.R;
        p.B = p.R;
    });
}

void TotalEclipse(EffectFrame& f, int x1, int y1, int x2, int y2)
{
    f.clampRegion(x1, y1, x2, y2);
    menuLook(f, x1, y1, x2, y2, "Total Eclipse", [](Px p) {
        // Only G matters; the old R and B are lost. G = 100 gives R = 36, G = 36 and then B = 28
        // from the new G. For G in 0..255, R and G reach at most 191 and B at most 127.
        p.R = iabs(static_cast<std::int64_t>(p.G) - 64);
        p.G = iabs(static_cast<std::int64_t>(p.G) - 64);
        p.B = iabs(static_cast<std::int64_t>(p.G) - 64);
    });
}

void PurpleRain(EffectFrame& f, int x1, int y1, int x2, int y2)
{
    f.clampRegion(x1, y1, x2, y2);
    // G is read before it changes, but B adds the new R: (40, 100, 20) gives R = 120, G = 70, B =
    // 130.
    menuLook(f, x1, y1, x2, y2, "Purple Rain", [](Px p) {
        set(p.R, p.G + p.R / 2.0);
        set(p.G, p.B + p.G / 2.0);
        set(p.B, p.R + p.B / 2.0);
    });
}

void SpookyPicture(EffectFrame& f, int x1, int y1, int x2, int y2)
{
    f.clampRegion(x1, y1, x2, y2);
    // R stays as it is, so the two steps are independent: (200, 100, 50) becomes (200, 250, 225).
    menuLook(f, x1, y1, x2, y2, "Spooky", [](Px p) {
        set(p.G, p.R + p.G / 2.0);
        set(p.B, p.R + p.B / 2.0);
    });
}

void UnrealPicture(EffectFrame& f, int x1, int y1, int x2, int y2)
{
    f.clampRegion(x1, y1, x2, y2);
    menuLook(f, x1, y1, x2, y2, "UnReal", [](Px p) {
        // Both are set to 1 if either is 0, which avoids dividing by a zero B and makes the first
        // ratio 1.
        if (p.G == 0 || p.B == 0) {
            p.G = 1;
            p.B = 1;
        }
        // For q >= 0 the sine of the arctangent runs from 0 towards 1, so results lie between 20
        // and 145. G = B = 100 gives R = 108, then G = 112, then B = 107.
        auto look = [](double q) { return std::fabs(std::sin(std::atan(q)) * 125 + 20); };
        set(p.R, look(static_cast<double>(p.G) / p.B));
        set(p.G, look(static_cast<double>(p.R) / p.B));
        // G was just recomputed, so it is tested again before dividing; at 0, B keeps its value.
        if (p.G != 0)
            set(p.B, look(static_cast<double>(p.R) / p.G));
    });
}

// In these looks a step that fails keeps its local from the last pixel.
void BrownPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    f.clampRegion(x1, y1, x2, y2);
    // Declared outside the lambda so that they last from pixel to pixel. With amount 0, r stays 0
    // and so do g and b, which makes each pixel compose from zeros.
    std::int32_t r = 0, g = 0, b = 0;
    optionsLook(f, x1, y1, x2, y2, "Brown", [&, amount](std::int32_t R, std::int32_t G, std::int32_t B) {
        if (amount != 0)
            set(r, std::fabs(static_cast<double>(G) * B) / amount);
        set(g, std::fabs(static_cast<double>(B) * r) / 256);
        set(b, std::fabs(static_cast<double>(r) * g) / 256);
        (void)R;
        // With amount 128, G = 100 and B = 128 give r = 100, g = 50 and b = 20; R has no
        // influence.
        return composeLong(r, g, b);
    });
}

void LiquidPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    f.clampRegion(x1, y1, x2, y2);
    std::int32_t r = 0, g = 0, b = 0;
    // Each square feeds the next: with amount 100, G = 100 and B = 60 give r = 16, g = 19 and b =
    // 0. Amount 0 skips the divisions and leaves the three locals at 0.
    optionsLook(f, x1, y1, x2, y2, "Liquid", [&, amount](std::int32_t, std::int32_t G, std::int32_t B) {
        auto sq = [](double v) { return v * v; };
        if (amount != 0) {
            set(r, sq(static_cast<double>(G) - B) / amount);
            set(g, sq(static_cast<double>(r) - B) / amount);
            set(b, sq(static_cast<double>(r) - g) / amount);
        }
        return composeLong(r, g, b);
    });
}

void YellowPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    f.clampRegion(x1, y1, x2, y2);
    std::int32_t u = 0, v = 0, w = 0;
    optionsLook(f, x1, y1, x2, y2, "Yellow", [&, amount](std::int32_t R, std::int32_t G, std::int32_t) {
        auto sq = [](double q) { return q * q; };
        if (amount != 0) {
            set(u, sq(static_cast<double>(G) - R) / amount);
            set(v, sq(static_cast<double>(G) - u) / amount);
            set(w, sq(static_cast<double>(u) + v) / amount);
        }
        // The first value, u, becomes blue. With amount 100, R = 50 and G = 100 give u = 25, v =
        // 56, w = 66, so the colour is (56, 66, 25).
        return composeLong(v, w, u);
    });
}

void DarkMoon(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    f.clampRegion(x1, y1, x2, y2);
    std::int32_t r = 0, g = 0;
    optionsLook(f, x1, y1, x2, y2, "Dark Moon", [&, amount](std::int32_t R, std::int32_t, std::int32_t) {
        // The differences are formed in 64 bits so they cannot overflow before being fitted. With
        // amount 64, R = 200 gives r = 136 and g = 72; for R from 0 up to the amount, g comes back
        // to R itself.
        picture::fit32(std::llabs(static_cast<std::int64_t>(R) - amount), r);
        picture::fit32(std::llabs(static_cast<std::int64_t>(r) - amount), g);
        return composeLong(r, g, g);
    });
}

void FlamePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount)
{
    f.clampRegion(x1, y1, x2, y2);
    const float s = static_cast<float>(amount) / 16.0f;
    std::int32_t k = 0;
    optionsLook(f, x1, y1, x2, y2, "Flame", [&, s](std::int32_t R, std::int32_t G, std::int32_t B) {
        // A larger amount means a smaller shift. With amount 0, k stays 0 and the colours go
        // through unchanged.
        if (s != 0)
            set(k, (static_cast<double>(R) + G + B) / s);
        std::int32_t r = R, g = G, b = B;
        // Only pixels with more red than blue change. With amount 96, s is 6 and (120, 60, 30)
        // gives k = 35, so the result is (155, 60, 5); blue reflects at 0 instead of going
        // negative.
        if (r > b) {
            picture::fit32(std::llabs(static_cast<std::int64_t>(r) + k), r);
            picture::fit32(std::llabs(static_cast<std::int64_t>(b) - k), b);
        }
        return composeLong(r, g, b);
    });
}

} // namespace effects
