// The two effects that lay a second picture (the blend picture) over the
// source. Where the blend picture does not reach, the source shows as it is.
#include <array>
#include <cmath>

#include "apps/kaleidra/outside/pixels.h"

namespace kaleidra::outside {

using namespace detail;

namespace {
// Channel formulas: a is the source, b the blend picture, both 0..255.
double dodge(double a, double b) { return b >= 255 ? (a > 0 ? 255 : 0) : std::min(255.0, a * 255 / (255 - b)); }
double burn(double a, double b) { return b <= 0 ? (a >= 255 ? 255 : 0) : std::max(0.0, 255 - (255 - a) * 255 / b); }
double overlay(double a, double b) { return a < 128 ? 2 * a * b / 255 : 255 - 2 * (255 - a) * (255 - b) / 255; }

double channel(int mode, double a, double b)
{
    switch (mode) {
    case 0: return b;                                                  // normal
    case 1: return a * b / 255;                                        // multiply
    case 2: return 255 - (255 - a) * (255 - b) / 255;                  // screen
    case 3: return overlay(a, b);                                      // overlay
    case 4: return std::min(a, b);                                     // darken
    case 5: return std::max(a, b);                                     // lighten
    case 6: return dodge(a, b);                                        // colour dodge
    case 7: return burn(a, b);                                         // colour burn
    case 8: return overlay(b, a);                                      // hard light
    case 9: {                                                          // soft light
        const double A = a / 255, B = b / 255;
        return 255 * ((1 - 2 * B) * A * A + 2 * B * A);
    }
    case 10: return std::abs(a - b);                                   // difference
    case 11: return a + b - 2 * a * b / 255;                           // exclusion
    case 12: return a + b;                                             // add
    case 13: return a - b;                                             // subtract
    case 14: return a + b - 255;                                       // linear burn
    case 15: return a + 2 * b - 255;                                   // linear light
    case 16: return b < 128 ? burn(a, 2 * b) : dodge(a, 2 * (b - 128)); // vivid light
    case 17: return b < 128 ? std::min(a, 2 * b) : std::max(a, 2 * (b - 128)); // pin light
    case 18: return a + b >= 255 ? 255 : 0;                            // hard mix
    case 19: return (a + b) / 2;                                       // average
    case 20: return 255 - std::abs(255 - a - b);                       // negation
    default: return a;
    }
}

// The colour modes mix hue, saturation and lightness of the two pictures
// (lightness = 0.3 R + 0.59 G + 0.11 B, as the usual compositing rules have it).
struct Rgbf {
    double r, g, b;
};
double lum(const Rgbf& c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }
Rgbf clipColour(Rgbf c)
{
    const double l = lum(c), n = std::min({c.r, c.g, c.b}), x = std::max({c.r, c.g, c.b});
    auto fix = [&](double v) {
        if (n < 0)
            v = l + (v - l) * l / (l - n);
        if (x > 255)
            v = l + (v - l) * (255 - l) / (x - l);
        return v;
    };
    return {fix(c.r), fix(c.g), fix(c.b)};
}
Rgbf setLum(Rgbf c, double l)
{
    const double d = l - lum(c);
    return clipColour({c.r + d, c.g + d, c.b + d});
}
double sat(const Rgbf& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }
Rgbf setSat(Rgbf c, double s)
{
    std::array<double*, 3> v{&c.r, &c.g, &c.b};
    std::sort(v.begin(), v.end(), [](double* p, double* q) { return *p < *q; });
    if (*v[2] > *v[0]) {
        *v[1] = (*v[1] - *v[0]) * s / (*v[2] - *v[0]);
        *v[2] = s;
    } else {
        *v[1] = *v[2] = 0;
    }
    *v[0] = 0;
    return c;
}

QRgb blendPixel(int mode, QRgb a, QRgb b)
{
    if (mode <= 20)
        return qRgb(round255(channel(mode, qRed(a), qRed(b))), round255(channel(mode, qGreen(a), qGreen(b))),
                    round255(channel(mode, qBlue(a), qBlue(b))));
    const Rgbf A{double(qRed(a)), double(qGreen(a)), double(qBlue(a))}, B{double(qRed(b)), double(qGreen(b)), double(qBlue(b))};
    Rgbf c{};
    switch (mode) {
    case 21: c = setLum(setSat(B, sat(A)), lum(A)); break; // hue of the blend picture
    case 22: c = setLum(setSat(A, sat(B)), lum(A)); break; // its saturation
    case 23: c = setLum(B, lum(A)); break;                 // its hue and saturation
    default: c = setLum(A, lum(B)); break;                 // 24: its lightness
    }
    return qRgb(round255(c.r), round255(c.g), round255(c.b));
}
} // namespace

void GPX_BlendMode(QImage& dest, const QImage& blend, const QImage& src, std::int32_t mode, Status& status)
{
    runBlend(dest, blend, src, status, [&](const Source& s, const Source& b, QImage& out) {
        if (mode < 0 || mode > 24)
            return false;
        copySource(s, out);
        if (b.empty())
            return true;
        const int w = std::min(s.width(), b.width()), h = std::min(s.height(), b.height());
        for (int y = 0; y < h; ++y) {
            QRgb* o = outLine(out, y);
            const QRgb* top = b.line(y);
            for (int x = 0; x < w; ++x)
                o[x] = blendPixel(mode, o[x], top[x] | 0xFF000000u);
        }
        return true;
    });
}

void GPX_GlassBlendMode(QImage& dest, const QImage& blend, const QImage& src, double refraction, std::int32_t depth,
                        Status& status)
{
    const int d = clampInt(depth, 0, 20);
    runBlend(dest, blend, src, status, [&](const Source& s, const Source& b, QImage& out) {
        if (!number(refraction))
            return false;
        const double k = clampReal(refraction, -10.0, 10.0) * d / 32.0;
        copySource(s, out);
        if (b.empty() || k == 0)
            return true;
        // The blend picture's brightness is the glass's thickness; the source
        // is seen through it, bent along the thickness's slope.
        const int w = std::min(s.width(), b.width()), h = std::min(s.height(), b.height());
        auto thick = [&](int x, int y) { return luma(b.clamped(std::min(x, w - 1), std::min(y, h - 1))); };
        for (int y = 0; y < h; ++y) {
            QRgb* o = outLine(out, y);
            for (int x = 0; x < w; ++x) {
                const double gx = thick(x + 1, y) - thick(x - 1, y), gy = thick(x, y + 1) - thick(x, y - 1);
                o[x] = s.sample(x + k * gx, y + k * gy);
            }
        }
        return true;
    });
}

} // namespace kaleidra::outside
