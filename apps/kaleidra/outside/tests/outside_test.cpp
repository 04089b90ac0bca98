// The outside effects: every effect over pictures of every awkward size, with
// typical, neutral and wild arguments, then a few results worked out by hand.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "apps/kaleidra/outside/outside_effects.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "imaging/picture/parallel.h"

namespace {

using kaleidra::OutsideEffects;
using kaleidra::OutsideLibrary;
using Status = OutsideEffects::Status;
namespace ko = kaleidra::outside;
using kaleidra::testing::filled;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Infinity is not handled like NaN throughout: the sharpening amount accepts it and acts as its
// upper end, while the motion blur angle refuses it. Check which of the two a floating argument
// belongs to before using either constant in a table.
constexpr double kInf = std::numeric_limits<double>::infinity();

// A picture with a different colour in every pixel, so moves and mixes show.
QImage varied(int w, int h)
{
    // The colours depend on x and y alone, so two calls with the same size give equal pictures and
    // tests may build the source afresh. Pixel (0, 0) is (0, 40, 90), (1, 0) is (37, 45, 161) and
    // (0, 1) is (11, 93, 119).
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53 + 40) % 256, (x * 71 + y * 29 + 90) % 256));
    return img;
}

// A second picture for the blend effects: a diagonal ramp.
QImage ramp(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The lower bound of 1 avoids a division by zero in a picture one pixel wide or high.
            // Averaging the two ramps keeps v within 0 to 255: the centre of a 3 x 3 picture gives
            // (127 + 127) / 2 = 127, and the last corner gives (255 + 255) / 2 = 255.
            const int v = (x * 255 / std::max(1, w - 1) + y * 255 / std::max(1, h - 1)) / 2;
            img.setPixel(x, y, qRgb(v, 255 - v, (v * 3) % 256));
        }
    return img;
}

// Pixel-for-pixel equality, ignoring the alpha byte of RGB32.
bool samePixels(const QImage& a, const QImage& b)
{
    // Two empty pictures have equal sizes and no pixels to compare, so they count as the same.
    // That is one reason why most tests look at the status as well as at the pixels.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

// One effect call with its arguments bound; the blend picture is the ramp.
using Call = std::function<void(OutsideEffects&, QImage& dest, const QImage& src, Status&)>;
// One row of the tables below. The tests loop over the rows and read the four last fields as
// promises about the function, so a wrong field makes a test fail even when the effect itself
// works.
struct Effect {
    const char* name;
    // This setting has to end with the done status and must visibly change the 40 x 30 varied
    // picture.
    Call typical;   // a setting in the middle of the window's range
    // This setting has to return the source pixel for pixel. Rows without such a setting pass
    // nullptr, which makes an empty std::function that the neutral test skips.
    Call neutral;   // the setting that leaves the picture, or empty
    // These values must still end with the done status, so only arguments that the effect brings
    // into range may go wild here. Modes and directions that are refused need a valid value.
    // Effects without arguments repeat their typical call.
    Call wild;      // far outside every range
    // True demands a different picture for another seed, and false demands the same one, so the
    // flag has to follow what the typical call does.
    bool scatters;  // draws from the generator
};

// The ramp takes the source's size, so the blend picture covers the whole source and no pixel is
// left out of the blend. An empty source gives an empty ramp.
QImage blendFor(const QImage& src) { return ramp(src.width(), src.height()); }

// The tone and colour effects (tones.cpp).
std::vector<Effect> toneEffects()
{
    using L = OutsideEffects;
    // Each row lists name, typical, neutral, wild and scatters. Neutral is not 0 throughout:
    // Invert uses 256, one above the highest channel value, so that no channel reaches its
    // threshold, and Gamma uses 1. The Metallic row uses kinds 1, 2 and 3 in its three calls,
    // which covers each accepted kind.
    return {
        {"Sepia", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Sepia(d, s, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Sepia(d, s, st); }, false},
        {"WebColors", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_WebColors(d, s, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_WebColors(d, s, st); }, false},
        {"StretchHistogram",
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_StretchHistogram(d, s, 7, 1.0, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_StretchHistogram(d, s, INT_MAX, -kInf, st); }, false},
        {"Brightness", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Brightness(d, s, 51, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Brightness(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Brightness(d, s, INT_MIN, st); }, false},
        {"Gamma", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Gamma(d, s, 2.0f, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Gamma(d, s, 1.0f, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Gamma(d, s, 0.0f, st); }, false},
        {"GrayScale", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_GrayScale(d, s, 51, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_GrayScale(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_GrayScale(d, s, INT_MIN, st); }, false},
        {"Invert", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Invert(d, s, 25, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Invert(d, s, 256, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Invert(d, s, INT_MIN, st); }, false},
        {"ReduceColors", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ReduceColors(d, s, 200, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ReduceColors(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ReduceColors(d, s, INT_MAX, st); }, false},
        {"BackDropRemoval",
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_BackDropRemoval(d, s, 0xFFFFFF, 0, 25, st); },
         nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_BackDropRemoval(d, s, -1, INT_MIN, INT_MAX, st); },
         false},
        {"AmbientLight", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_AmbientLight(d, s, 0x3080FF, 128, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_AmbientLight(d, s, 0x3080FF, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_AmbientLight(d, s, INT_MIN, INT_MAX, st); }, false},
        {"Tone", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Tone(d, s, 0x2060C0, 100, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Tone(d, s, 0x2060C0, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Tone(d, s, -1, INT_MAX, st); }, false},
        {"BackDropRemovalEx",
         [](L& l, QImage& d, const QImage& s, Status& st) {
             // The white key, the black fill and the 25 are the same as in the typical
             // BackDropRemoval row; the four arguments after them exist only in this function.
             l.GPX_BackDropRemovalEx(d, s, 0xFFFFFF, 0, 25, -1, -1, -1, 0, st);
         },
         nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) {
             l.GPX_BackDropRemovalEx(d, s, INT_MAX, INT_MIN, INT_MAX, 7, 0, -9, INT_MAX, st);
         },
         false},
        {"ColorRandomize", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ColorRandomize(d, s, 51, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ColorRandomize(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ColorRandomize(d, s, INT_MIN, st); }, true},
        {"RandomicalPoints",
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_RandomicalPoints(d, s, 300, 0xFF, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_RandomicalPoints(d, s, 0, 0xFF, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_RandomicalPoints(d, s, INT_MAX, -1, st); }, true},
        {"Saturation", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Saturation(d, s, 512, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Saturation(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Saturation(d, s, INT_MAX, st); }, false},
        {"Hue", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Hue(d, s, 120, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Hue(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Hue(d, s, INT_MIN, st); }, false},
        {"ColorBalance", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ColorBalance(d, s, 0, 0, 51, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ColorBalance(d, s, 0, 0, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ColorBalance(d, s, INT_MIN, INT_MAX, SHRT_MIN, st); },
         false},
        {"Fog", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Fog(d, s, 12, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Fog(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Fog(d, s, INT_MAX, st); }, true},
        {"MediumTones", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_MediumTones(d, s, 25, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_MediumTones(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_MediumTones(d, s, INT_MIN, st); }, false},
        {"Metallic", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Metallic(d, s, 4, 25, 1, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Metallic(d, s, 4, 0, 2, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Metallic(d, s, INT_MIN, INT_MAX, 3, st); }, false},
    };
}

// The effects that move pixels (distortions.cpp).
std::vector<Effect> distortionEffects()
{
    using L = OutsideEffects;
    // Mode and direction arguments stay valid in the wild calls, because a value outside their set
    // is refused. PolarCoordinates therefore uses mode 0 as typical and 1 as wild, Waves uses
    // directions -1 and 0, and BlockWaves uses 1 and 3.
    return {
        {"Melt", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Melt(d, s, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Melt(d, s, st); }, true},
        {"FourCorners", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FourCorners(d, s, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FourCorners(d, s, st); }, false},
        {"Caricature", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Caricature(d, s, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Caricature(d, s, st); }, false},
        {"Roll", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Roll(d, s, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Roll(d, s, st); }, false},
        {"PolarCoordinates", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_PolarCoordinates(d, s, 0, st); },
         nullptr, [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_PolarCoordinates(d, s, 1, st); }, false},
        {"RainDrops", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_RainDrops(d, s, 40, 50, 40, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_RainDrops(d, s, 0, 50, 40, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_RainDrops(d, s, 300, INT_MAX, INT_MIN, st); }, true},
        {"Shift", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Shift(d, s, 25, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Shift(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Shift(d, s, INT_MAX, st); }, true},
        {"Twirl", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Twirl(d, s, -100, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Twirl(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Twirl(d, s, INT_MIN, st); }, false},
        {"Swirl", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Swirl(d, s, 51, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Swirl(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Swirl(d, s, INT_MAX, st); }, false},
        {"Waves", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Waves(d, s, 4, 4, 4, -1, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Waves(d, s, 0, 0, 0, -1, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Waves(d, s, INT_MAX, INT_MIN, 255, 0, st); }, false},
        {"Tile", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Tile(d, s, 4, 4, 6, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Tile(d, s, 0, 0, 6, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Tile(d, s, INT_MAX, 2, INT_MAX, st); }, true},
        {"CircularWaves", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_CircularWaves(d, s, 2, 2, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_CircularWaves(d, s, 0, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_CircularWaves(d, s, SHRT_MAX, SHRT_MIN, st); }, false},
        {"CircularWavesEx", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_CircularWavesEx(d, s, 8, 2, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_CircularWavesEx(d, s, 0, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_CircularWavesEx(d, s, SHRT_MIN, SHRT_MAX, st); },
         false},
        {"FishEyeEx", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FishEyeEx(d, s, 227.0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FishEyeEx(d, s, 0.0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FishEyeEx(d, s, -1e300, st); }, false},
        {"Cilindrical", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Cilindrical(d, s, 6.0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Cilindrical(d, s, 0.0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Cilindrical(d, s, kInf, st); }, false},
        {"BlockWaves", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_BlockWaves(d, s, 5, 2, 1, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_BlockWaves(d, s, 0, 0, 1, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_BlockWaves(d, s, SHRT_MAX, SHRT_MAX, 3, st); }, false},
    };
}

// The blurs and smoothing effects (blurs.cpp).
std::vector<Effect> blurEffects()
{
    using L = OutsideEffects;
    // Several neutral calls switch off one argument and keep the other at work: MotionBlur keeps
    // its angle with length 0, and UnsharpMask keeps radius 2 with amount 0. Mosaic uses 1, since
    // the mean of a one-pixel block is the pixel itself. The angle 1e300 is wild but finite, so it
    // is accepted where infinity would be refused.
    return {
        {"AntiAlias", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_AntiAlias(d, s, 50, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_AntiAlias(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_AntiAlias(d, s, INT_MIN, st); }, false},
        {"Diffuse", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Diffuse(d, s, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Diffuse(d, s, st); }, true},
        {"SmartBlur", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_SmartBlur(d, s, 80, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_SmartBlur(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_SmartBlur(d, s, INT_MAX, st); }, false},
        {"SoftnerBlur", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_SoftnerBlur(d, s, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_SoftnerBlur(d, s, st); }, false},
        {"FrostGlass", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FrostGlass(d, s, 3, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FrostGlass(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FrostGlass(d, s, INT_MAX, st); }, true},
        {"Sharpening", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Sharpening(d, s, 0.25f, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Sharpening(d, s, 0.0f, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Sharpening(d, s, 1e30f, st); }, false},
        {"Mosaic", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Mosaic(d, s, 3, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Mosaic(d, s, 1, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Mosaic(d, s, INT_MAX, st); }, false},
        {"AdvancedBlur", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_AdvancedBlur(d, s, 2, 80, -1, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_AdvancedBlur(d, s, 0, 25, -1, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_AdvancedBlur(d, s, SHRT_MAX, INT_MIN, 0, st); },
         false},
        {"MotionBlur", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_MotionBlur(d, s, 36.0, 15, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_MotionBlur(d, s, 36.0, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_MotionBlur(d, s, 1e300, INT_MAX, st); }, false},
        {"Fragment", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Fragment(d, s, 3, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Fragment(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Fragment(d, s, INT_MAX, st); }, false},
        {"FarBlur", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FarBlur(d, s, 5, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FarBlur(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FarBlur(d, s, INT_MIN, st); }, false},
        {"RadialBlur", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_RadialBlur(d, s, 3, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_RadialBlur(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_RadialBlur(d, s, INT_MAX, st); }, false},
        {"ZoomBlur", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ZoomBlur(d, s, 20, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ZoomBlur(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_ZoomBlur(d, s, INT_MAX, st); }, false},
        {"OilPaint", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_OilPaint(d, s, 2, 100, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_OilPaint(d, s, 0, 25, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_OilPaint(d, s, INT_MAX, INT_MIN, st); }, false},
        {"UnsharpMask", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_UnsharpMask(d, s, 2, 1.5, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_UnsharpMask(d, s, 2, 0.0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_UnsharpMask(d, s, INT_MAX, 1e300, st); }, false},
    };
}

// The relief and edge effects (relief.cpp).
std::vector<Effect> reliefEffects()
{
    using L = OutsideEffects;
    // Only Rock has a neutral setting, since depth 0 cancels its shading. Emboss at depth 0 gives
    // flat 128 grey, and the edge effects replace the colours altogether. In the wild calls Neon's
    // strength becomes 0, which leaves black, and FindEdges' gain becomes 0, which leaves the
    // plain slopes; its mode has to stay 1 or 2.
    return {
        {"Rock", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Rock(d, s, 5, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Rock(d, s, 0, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Rock(d, s, INT_MAX, st); }, true},
        {"Emboss", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Emboss(d, s, 0.51f, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Emboss(d, s, -1e30f, st); }, false},
        {"Neon", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Neon(d, s, 2, 2, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Neon(d, s, SHRT_MAX, INT_MIN, st); }, false},
        {"DetectBorders",
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_DetectBorders(d, s, 25, 0, 0xFFFFFF, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_DetectBorders(d, s, INT_MIN, -1, INT_MIN, st); },
         false},
        {"FindEdges", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FindEdges(d, s, 2, 2, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FindEdges(d, s, SHRT_MIN, 1, st); }, false},
        {"NotePaper",
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_NotePaper(d, s, 128, 2, 20, 1, 0x203040, ~0x203040, st); },
         nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) {
             // After clamping this is level 256, depth 0 and grain 100: the whole picture is ink,
             // without relief but with the strongest grain. Light 4 is the last accepted corner,
             // because that argument is checked and not clamped.
             l.GPX_NotePaper(d, s, INT_MAX, INT_MIN, INT_MAX, 4, INT_MIN, -1, st);
         },
         true},
    };
}

// The effects that blend a second picture (blends.cpp).
std::vector<Effect> blendEffects()
{
    using L = OutsideEffects;
    // The blend picture comes before the source in the argument list. Mode 24 is the highest one
    // accepted, and 25 appears among the refused arguments further down. The GlassBlendMode depth
    // of 0 returns the source whatever the blend picture holds.
    return {
        {"BlendMode",
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_BlendMode(d, blendFor(s), s, 9, st); }, nullptr,
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_BlendMode(d, blendFor(s), s, 24, st); }, false},
        {"GlassBlendMode",
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_GlassBlendMode(d, blendFor(s), s, -1.275, 3, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_GlassBlendMode(d, blendFor(s), s, 0.0, 3, st); },
         [](L& l, QImage& d, const QImage& s, Status& st) {
             // A depth of 1e300 is finite and gets clamped, while NaN in the same place is
             // refused.
             l.GPX_GlassBlendMode(d, blendFor(s), s, 1e300, INT_MAX, st);
         },
         false},
    };
}

// Every effect function once, by the module that holds it.
const std::vector<Effect>& effects()
{
    // The table is built on the first call and kept for the rest of the run. Callers get a
    // reference to that one vector, so the references to rows that the tests hold stay valid.
    static const std::vector<Effect> table = [] {
        std::vector<Effect> all;
        // The list holds pointers to functions of one type, which is what lets auto work here. A
        // table for another module takes part in the tests only once its function is added to this
        // list.
        for (auto part : {toneEffects, distortionEffects, blurEffects, reliefEffects, blendEffects}) {
            // This local hides the function of the same name inside the loop. The rows are then
            // copied into the full table, so the part can go away afterwards.
            std::vector<Effect> effects = part();
            all.insert(all.end(), effects.begin(), effects.end());
        }
        return all;
    }();
    return table;
}

// Runs one call with a fresh library object and an empty destination, so that nothing from an
// earlier call can reach the result. Tests about an existing destination call the effect
// themselves.
QImage apply(const Call& call, const QImage& src, Status& st)
{
    OutsideLibrary lib;
    QImage dest;
    // The start value overwrites whatever the caller had in st, so a call that never sets its
    // status cannot pass on the result of the effect before it.
    st = -99;
    call(lib, dest, src, st);
    return dest;
}

TEST(OutsideEffects, TheTableHoldsEveryFunctionOnce)
{
    // 59 functions serve the 61 effects (three metals share one).
    std::set<std::string> names;
    // The set drops repeated names. A name listed twice makes the set smaller than the table and
    // fails the first check, while a row left out passes that check and fails the count of 59.
    // Adding a function therefore means adding a row and raising the count.
    for (const Effect& e : effects())
        names.insert(e.name);
    EXPECT_EQ(names.size(), effects().size());
    EXPECT_EQ(names.size(), 59u);
}

TEST(OutsideEffects, EveryEffectKeepsTheSizeAtEveryShape)
{
    // Pictures of one pixel, one row, one column and odd sizes catch reads
    // and writes past an edge; any picture format comes back as RGB32.
    const QSize sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {7, 5}, {33, 20}};
    // This makes 59 x 6 x 2 = 708 calls. The typical and wild calls are taken by pointer, which
    // avoids copying the std::function objects each time.
    for (const Effect& e : effects())
        for (const QSize sz : sizes)
            for (const Call* call : {&e.typical, &e.wild}) {
                // RGB888 has three bytes a pixel and rows padded to four bytes, so a width of 7
                // takes 21 bytes in a row of 24. An effect that read such rows as 32-bit pixels
                // without converting them would run past their end.
                const QImage src = varied(sz.width(), sz.height()).convertToFormat(QImage::Format_RGB888);
                Status st = 0;
                const QImage out = apply(*call, src, st);
                // A wrong status ends the whole test here, because the size and format of a failed
                // call's output say nothing useful.
                ASSERT_EQ(st, ko::kStatusDone) << e.name << " at " << sz.width() << "x" << sz.height();
                EXPECT_EQ(out.size(), sz) << e.name;
                EXPECT_EQ(out.format(), QImage::Format_RGB32) << e.name;
            }
}

TEST(OutsideEffects, NeutralSettingsLeaveThePicture)
{
    // One pixel and one column are included because a move or a scaling that divides by the width
    // or height less one has its special case there. The source is already RGB32, so no conversion
    // can blur the comparison.
    for (const QSize sz : {QSize(1, 1), QSize(1, 6), QSize(23, 17)}) {
        const QImage src = varied(sz.width(), sz.height());
        for (const Effect& e : effects()) {
            // Rows that passed nullptr have no setting that leaves the picture alone, and calling
            // an empty std::function would throw.
            if (!e.neutral)
                continue;
            Status st = 0;
            const QImage out = apply(e.neutral, src, st);
            EXPECT_EQ(st, ko::kStatusDone) << e.name;
            EXPECT_TRUE(samePixels(out, src)) << e.name << " at " << sz.width() << "x" << sz.height();
        }
    }
}

TEST(OutsideEffects, TypicalSettingsChangeThePicture)
{
    // A guard against an effect that quietly copies its source.
    const QImage src = varied(40, 30);
    // Only the pixels are judged here. The status of these same typical calls is checked at
    // several shapes in the size test above.
    for (const Effect& e : effects()) {
        Status st = 0;
        const QImage out = apply(e.typical, src, st);
        EXPECT_FALSE(samePixels(out, src)) << e.name;
    }
}

TEST(OutsideEffects, ResultsRepeatForOneSeedAndScatterDiffersForAnother)
{
    const QImage src = varied(31, 22);
    for (const Effect& e : effects()) {
        Status st = 0;
        // The seed is set once for two calls. Both must give the same picture, so an effect has to
        // start its generator anew from the seed in each call; one that ran on from the call
        // before would fail at the second picture.
        ko::SetEffectSeed(1234);
        const QImage first = apply(e.typical, src, st);
        const QImage again = apply(e.typical, src, st);
        EXPECT_TRUE(samePixels(first, again)) << e.name;
        ko::SetEffectSeed(98765);
        const QImage other = apply(e.typical, src, st);
        // The second seed works in both directions. A scattering effect that gives the same
        // picture has ignored the seed, and another effect that gives a different one draws random
        // numbers without its row saying so.
        if (e.scatters)
            EXPECT_FALSE(samePixels(first, other)) << e.name;
        else
            EXPECT_TRUE(samePixels(first, other)) << e.name;
    }
    // The seed outlives the test, so it is put back to 0x50000 here; otherwise the tests that run
    // later would scatter from 98765.
    ko::SetEffectSeed(0x50000);
}

TEST(OutsideEffects, ADestinationThatIsTheSourceGetsTheSameResult)
{
    // A window may hand one picture as both; the effect must still read the
    // picture as it was before the call.
    const QImage src = varied(17, 11);
    for (const Effect& e : effects()) {
        // Tile cannot pass this comparison: apply starts with an empty destination, where the gaps
        // come out white, while the call in place would show source pixels in them.
        if (std::string(e.name) == "Tile")
            continue; // its gaps show the destination by design (tested below)
        // Setting the seed for each effect gives both calls below the same random numbers, so a
        // difference can only come from sharing the picture.
        ko::SetEffectSeed(77);
        Status st = 0;
        const QImage apart = apply(e.typical, src, st);
        OutsideLibrary lib;
        // QImage shares its pixels until one copy is written to, so src stays as it was when the
        // effect changes this one. The call then gets the same object as destination and source,
        // and an effect that wrote row by row into it would read rows it had already changed.
        QImage same = src;
        e.typical(lib, same, same, st);
        EXPECT_EQ(st, ko::kStatusDone) << e.name;
        EXPECT_TRUE(samePixels(same, apart)) << e.name;
    }
    ko::SetEffectSeed(0x50000);
}

TEST(OutsideEffects, ResultsDoNotDependOnTheNumberOfThreads)
{
    // Rows shared out over workers must give what one thread gives.
    const QImage src = varied(64, 48);
    // Scattering effects are in this loop too. Their draws must not depend on which worker takes
    // which row, or the two pictures would differ although the seed is the same.
    for (const Effect& e : effects()) {
        Status st = 0;
        picture::setWorkerThreads(1);
        const QImage alone = apply(e.typical, src, st);
        picture::setWorkerThreads(4);
        const QImage shared = apply(e.typical, src, st);
        EXPECT_TRUE(samePixels(alone, shared)) << e.name;
    }
    // The thread count is shared by the whole run, so it is set back to 0 for the tests that
    // follow.
    picture::setWorkerThreads(0);
}

TEST(OutsideEffects, AnEmptySourceIsReportedAndDestKept)
{
    // The destination starts with known pixels, so the test can tell a call that leaves it alone
    // from one that clears or resizes it before looking at the source.
    const QImage kept = filled(3, 2, qRgb(9, 8, 7));
    for (const Effect& e : effects()) {
        OutsideLibrary lib;
        QImage dest = kept;
        Status st = 0;
        // For the blend effects the ramp made from this empty source is empty too. They must still
        // report the missing source, although a missing blend picture alone is accepted.
        e.typical(lib, dest, QImage(), st);
        EXPECT_EQ(st, ko::kStatusNoPicture) << e.name;
        EXPECT_TRUE(samePixels(dest, kept)) << e.name;
    }
}

TEST(OutsideEffects, ArgumentsThatCannotBeClampedAreRefusedAndDestKept)
{
    using L = OutsideEffects;
    // These are the counterpart of the wild calls: modes, directions, kinds and corners, where a
    // nearest value would mean a different effect, and numbers that cannot be ordered or reduced
    // to an angle. Some lie just past an accepted value: blend mode 25 after 24, metal kind 4
    // after 3, paper light 0 before 1.
    const std::vector<std::pair<const char*, Call>> refused = {
        {"blend mode 25", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_BlendMode(d, s, s, 25, st); }},
        {"blend mode -1", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_BlendMode(d, s, s, -1, st); }},
        {"glass NaN", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_GlassBlendMode(d, s, s, kNaN, 3, st); }},
        {"polar mode 2", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_PolarCoordinates(d, s, 2, st); }},
        {"waves direction 2", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Waves(d, s, 4, 4, 4, 2, st); }},
        {"block waves direction 0",
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_BlockWaves(d, s, 4, 2, 0, st); }},
        {"gamma NaN", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Gamma(d, s, float(kNaN), st); }},
        {"motion angle infinite",
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_MotionBlur(d, s, -kInf, 15, st); }},
        {"emboss NaN", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Emboss(d, s, float(kNaN), st); }},
        {"motion angle NaN", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_MotionBlur(d, s, kNaN, 15, st); }},
        {"fish eye NaN", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FishEyeEx(d, s, kNaN, st); }},
        {"unsharp NaN", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_UnsharpMask(d, s, 2, kNaN, st); }},
        {"histogram NaN",
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_StretchHistogram(d, s, 7, kNaN, st); }},
        {"edges mode 0", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_FindEdges(d, s, 2, 0, st); }},
        {"metal kind 4", [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_Metallic(d, s, 4, 25, 4, st); }},
        {"paper light 0",
         [](L& l, QImage& d, const QImage& s, Status& st) { l.GPX_NotePaper(d, s, 128, 2, 20, 0, 0, -1, st); }},
    };
    const QImage src = varied(5, 4);
    // The destination is 2 x 2 and the source 5 x 4, so a result written in spite of the refusal
    // shows up by its size, even before any colour is compared.
    const QImage kept = filled(2, 2, qRgb(1, 2, 3));
    // The label names the argument under test in a failure message, since some functions appear
    // twice, such as MotionBlur with an infinite angle and with NaN.
    for (const auto& [what, call] : refused) {
        OutsideLibrary lib;
        QImage dest = kept;
        Status st = 0;
        call(lib, dest, src, st);
        EXPECT_EQ(st, ko::kStatusBadArgument) << what;
        EXPECT_TRUE(samePixels(dest, kept)) << what;
    }
}

TEST(OutsideEffects, OutOfRangeValuesActAsTheNearestEnd)
{
    struct Case {
        const char* what;
        // Both calls go to the same function. The first passes a value outside the range and the
        // second the end of the range it should fall back to, so equal pictures show where the
        // range stops.
        std::function<void(QImage&, const QImage&, Status&)> wild, end;
    };
    // The ends are part of what is tested, so changing a limit in an effect means changing it
    // here. They are not all round numbers or zero: gamma stops at 0.01 and mosaic at 1.
    // Sharpening shows that infinity is brought down to 10, unlike the infinite motion blur angle,
    // which is refused.
    const Case cases[] = {
        {"brightness", [](QImage& d, const QImage& s, Status& st) { ko::GPX_Brightness(d, s, 100000, st); },
         [](QImage& d, const QImage& s, Status& st) { ko::GPX_Brightness(d, s, 255, st); }},
        {"mosaic", [](QImage& d, const QImage& s, Status& st) { ko::GPX_Mosaic(d, s, -7, st); },
         [](QImage& d, const QImage& s, Status& st) { ko::GPX_Mosaic(d, s, 1, st); }},
        {"saturation", [](QImage& d, const QImage& s, Status& st) { ko::GPX_Saturation(d, s, -9999, st); },
         [](QImage& d, const QImage& s, Status& st) { ko::GPX_Saturation(d, s, -255, st); }},
        {"twirl", [](QImage& d, const QImage& s, Status& st) { ko::GPX_Twirl(d, s, 5000, st); },
         [](QImage& d, const QImage& s, Status& st) { ko::GPX_Twirl(d, s, 100, st); }},
        // The heavy ones are bounded so wild values cannot take minutes.
        {"edge-keeping blur", [](QImage& d, const QImage& s, Status& st) { ko::GPX_AdvancedBlur(d, s, 300, 40, -1, st); },
         [](QImage& d, const QImage& s, Status& st) { ko::GPX_AdvancedBlur(d, s, 10, 40, -1, st); }},
        {"oil paint", [](QImage& d, const QImage& s, Status& st) { ko::GPX_OilPaint(d, s, 99, 30, st); },
         [](QImage& d, const QImage& s, Status& st) { ko::GPX_OilPaint(d, s, 10, 30, st); }},
        {"motion blur", [](QImage& d, const QImage& s, Status& st) { ko::GPX_MotionBlur(d, s, 30.0, 5000, st); },
         [](QImage& d, const QImage& s, Status& st) { ko::GPX_MotionBlur(d, s, 30.0, 100, st); }},
        {"sharpening", [](QImage& d, const QImage& s, Status& st) { ko::GPX_Sharpening(d, s, float(kInf), st); },
         [](QImage& d, const QImage& s, Status& st) { ko::GPX_Sharpening(d, s, 10.0f, st); }},
        {"gamma", [](QImage& d, const QImage& s, Status& st) { ko::GPX_Gamma(d, s, -3.0f, st); },
         [](QImage& d, const QImage& s, Status& st) { ko::GPX_Gamma(d, s, 0.01f, st); }},
    };
    // The picture is smaller than the reach of several of these calls: a radius of 10 or a length
    // of 100 leaves a 12 x 9 picture, so the edge handling takes part in the comparison as well.
    const QImage src = varied(12, 9);
    for (const Case& c : cases) {
        QImage a, b;
        Status sa = -1, sb = -1;
        c.wild(a, src, sa);
        c.end(b, src, sb);
        EXPECT_EQ(sa, ko::kStatusDone) << c.what;
        EXPECT_TRUE(samePixels(a, b)) << c.what;
    }
}

TEST(OutsideEffects, BlursOfAConstantPictureStayConstant)
{
    const QRgb c = qRgb(77, 150, 201);
    // A mean of equal values is that value as long as the weights add up to one. A change of
    // colour here therefore points to wrong weights, to a wrong divisor near an edge, or to black
    // read from outside the picture.
    const QImage src = filled(13, 7, c);
    // The sizes are chosen against the 13 x 7 picture. A radius of 10 reaches past the top and
    // bottom from any row, and mosaic blocks of 4 do not divide 13 or 7, so partial blocks have to
    // use their own pixel count. The unsharp mask finds no difference from its blur, so even
    // amount 5 adds nothing.
    const std::vector<std::pair<const char*, std::function<void(QImage&, Status&)>>> blurs = {
        {"soft", [&](QImage& d, Status& st) { ko::GPX_SoftnerBlur(d, src, st); }},
        {"smart", [&](QImage& d, Status& st) { ko::GPX_SmartBlur(d, src, 255, st); }},
        {"anti-alias", [&](QImage& d, Status& st) { ko::GPX_AntiAlias(d, src, 100, st); }},
        {"advanced", [&](QImage& d, Status& st) { ko::GPX_AdvancedBlur(d, src, 10, 25, 0, st); }},
        {"advanced, edges kept", [&](QImage& d, Status& st) { ko::GPX_AdvancedBlur(d, src, 10, 25, -1, st); }},
        {"motion", [&](QImage& d, Status& st) { ko::GPX_MotionBlur(d, src, 33.0, 15, st); }},
        {"radial", [&](QImage& d, Status& st) { ko::GPX_RadialBlur(d, src, 30, st); }},
        {"zoom", [&](QImage& d, Status& st) { ko::GPX_ZoomBlur(d, src, 200, st); }},
        {"far", [&](QImage& d, Status& st) { ko::GPX_FarBlur(d, src, 5, st); }},
        {"unsharp", [&](QImage& d, Status& st) { ko::GPX_UnsharpMask(d, src, 2, 5.0, st); }},
        {"mosaic", [&](QImage& d, Status& st) { ko::GPX_Mosaic(d, src, 4, st); }},
        {"oil", [&](QImage& d, Status& st) { ko::GPX_OilPaint(d, src, 3, 200, st); }},
    };
    // Each entry has the source and its arguments bound already and takes only the output and the
    // status.
    for (const auto& [what, blur] : blurs) {
        QImage out;
        Status st = -1;
        blur(out, st);
        EXPECT_EQ(st, ko::kStatusDone) << what;
        EXPECT_TRUE(samePixels(out, src)) << what;
    }
}

// Stripes: every row one colour (lying) or every column one colour (standing).
QImage stripes(int w, int h, bool lying)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Here k is the row or the column number. Stripe 0 is (0, 20, 200) and stripe 1 is
            // (67, 151, 229). Since 67 is odd, the red value does not repeat within 256 stripes,
            // so a move by any distance shows in the pictures used here.
            const int k = lying ? y : x;
            img.setPixel(x, y, qRgb((k * 67) % 256, (k * 131 + 20) % 256, (k * 29 + 200) % 256));
        }
    return img;
}

TEST(OutsideEffects, DirectionalEffectsMoveOnlyAlongTheirDirection)
{
    // An effect that smears or moves along rows cannot change lying stripes,
    // and must change standing ones (and the other way round).
    struct Case {
        const char* what;
        std::function<void(QImage&, const QImage&, Status&)> call;
        // Says which way the effect moves pixels, and by that which stripes must survive it: true
        // keeps the lying ones and false the standing ones.
        bool alongRows;
    };
    // The angles come in pairs on one line: 180 degrees smears along rows as 0 does, and -270 is
    // 90 after a full turn. The direction codes of the two wave effects do not agree: Waves moves
    // along rows at 0 and along columns at 1, while BlockWaves does so at 2 and 1.
    const Case cases[] = {
        {"motion blur at 0 degrees", [](QImage& d, const QImage& s, Status& st) { ko::GPX_MotionBlur(d, s, 0.0, 15, st); }, true},
        {"motion blur at 180 degrees", [](QImage& d, const QImage& s, Status& st) { ko::GPX_MotionBlur(d, s, 180.0, 9, st); }, true},
        {"motion blur at 90 degrees", [](QImage& d, const QImage& s, Status& st) { ko::GPX_MotionBlur(d, s, 90.0, 15, st); }, false},
        {"motion blur at -270 degrees", [](QImage& d, const QImage& s, Status& st) { ko::GPX_MotionBlur(d, s, -270.0, 5, st); }, false},
        {"waves across", [](QImage& d, const QImage& s, Status& st) { ko::GPX_Waves(d, s, 5, 7, 30, 0, st); }, true},
        {"waves up and down", [](QImage& d, const QImage& s, Status& st) { ko::GPX_Waves(d, s, 5, 7, 30, 1, st); }, false},
        {"block waves sideways", [](QImage& d, const QImage& s, Status& st) { ko::GPX_BlockWaves(d, s, 5, 2, 2, st); }, true},
        {"block waves up and down", [](QImage& d, const QImage& s, Status& st) { ko::GPX_BlockWaves(d, s, 5, 2, 1, st); }, false},
        {"cylinder", [](QImage& d, const QImage& s, Status& st) { ko::GPX_Cilindrical(d, s, 20.0, st); }, true},
        {"row shift", [](QImage& d, const QImage& s, Status& st) { ko::GPX_Shift(d, s, 9, st); }, true},
    };
    const QImage lying = stripes(40, 32, true), standing = stripes(40, 32, false);
    for (const Case& c : cases) {
        // Smearing along a row of one colour mixes equal pixels, so the picture stays exactly as
        // it was. A stray step into a neighbouring row would bring in another stripe's colour.
        const QImage& kept = c.alongRows ? lying : standing;
        const QImage& moved = c.alongRows ? standing : lying;
        QImage out;
        Status st = -1;
        c.call(out, kept, st);
        EXPECT_EQ(st, ko::kStatusDone) << c.what;
        EXPECT_TRUE(samePixels(out, kept)) << c.what;
        // The first check alone would also pass for an effect that only copies its source. Running
        // it on the stripes that lie across its direction shows that it does move something.
        c.call(out, moved, st);
        EXPECT_FALSE(samePixels(out, moved)) << c.what;
    }
}

// Two source pixels under two blend pixels, worked out by hand.
TEST(OutsideEffects, BlendModesMatchHandWorkedPixels)
{
    // The base is the source picture and the top is the blend picture. The pixels mix 0, 255 and
    // middle values, so the cases reach both clipping ends as well as rounding.
    QImage base(2, 1, QImage::Format_RGB32), top(2, 1, QImage::Format_RGB32);
    base.setPixel(0, 0, qRgb(200, 100, 0));
    base.setPixel(1, 0, qRgb(255, 51, 128));
    top.setPixel(0, 0, qRgb(102, 255, 60));
    top.setPixel(1, 0, qRgb(0, 204, 128));
    struct Case {
        int mode;
        QRgb first, second;
    };
    // Fractions go to the nearest whole number: multiply gives 128 * 128 / 255 = 64.25, so 64, and
    // screen gives 255 - 127 * 127 / 255 = 191.75, so 192. Subtract fixes the order as source
    // minus blend: 200 - 102 = 98, while 100 - 255 stops at 0.
    const Case cases[] = {
        {0, qRgb(102, 255, 60), qRgb(0, 204, 128)},   // normal: the blend picture
        {1, qRgb(80, 100, 0), qRgb(0, 41, 64)},       // multiply: 200*102/255 = 80, 51*204/255 = 40.8
        {2, qRgb(222, 255, 60), qRgb(255, 214, 192)}, // screen: 255 - 55*153/255 = 222, 255 - 204*51/255 = 214.2
        {4, qRgb(102, 100, 0), qRgb(0, 51, 128)},     // darken
        {10, qRgb(98, 155, 60), qRgb(255, 153, 0)},   // difference
        {12, qRgb(255, 255, 60), qRgb(255, 255, 255)}, // add, clipped
        {13, qRgb(98, 0, 0), qRgb(255, 0, 0)},        // subtract, clipped
        {19, qRgb(151, 178, 30), qRgb(128, 128, 128)}, // average: 151, 177.5 -> 178, 127.5 -> 128
    };
    for (const Case& c : cases) {
        QImage out;
        Status st = -1;
        // The blend picture goes before the source. Multiply, screen or average would not notice
        // the two swapped, but normal and subtract would.
        ko::GPX_BlendMode(out, top, base, c.mode, st);
        ASSERT_EQ(st, ko::kStatusDone) << c.mode;
        EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, c.first & 0xFFFFFF) << "mode " << c.mode;
        EXPECT_EQ(out.pixel(1, 0) & 0xFFFFFF, c.second & 0xFFFFFF) << "mode " << c.mode;
    }
}

TEST(OutsideEffects, ABlendPictureSmallerThanTheSourceLeavesTheRest)
{
    const QImage src = varied(6, 4);
    // Black under multiply gives black, so the covered area is plain to see: 6 of the 24 pixels
    // turn black and the other 18 must keep the source's colours.
    const QImage top = filled(3, 2, qRgb(0, 0, 0));
    QImage out;
    Status st = -1;
    ko::GPX_BlendMode(out, top, src, 1, st); // multiply by black
    ASSERT_EQ(st, ko::kStatusDone);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            // The blend picture is laid from the top left corner, neither centred nor stretched.
            // Only columns 0 to 2 in rows 0 and 1 are covered.
            const QRgb want = x < 3 && y < 2 ? qRgb(0, 0, 0) : src.pixel(x, y);
            EXPECT_EQ(out.pixel(x, y) & 0xFFFFFF, want & 0xFFFFFF) << x << "," << y;
        }
    // No blend picture at all: the source as it was.
    ko::GPX_BlendMode(out, QImage(), src, 1, st);
    // A missing blend picture counts as a finished call that returns the source, whereas a missing
    // source is reported as no picture.
    EXPECT_EQ(st, ko::kStatusDone);
    EXPECT_TRUE(samePixels(out, src));
}

TEST(OutsideEffects, InvertTurnsOverTheChannelsFromItsThreshold)
{
    QImage src(3, 1, QImage::Format_RGB32);
    // The values sit on both sides of the threshold of 100: 99 stays, 100 becomes 155 and 101
    // becomes 154.
    src.setPixel(0, 0, qRgb(0, 99, 100));
    src.setPixel(1, 0, qRgb(255, 101, 30));
    src.setPixel(2, 0, qRgb(100, 100, 100));
    QImage out;
    Status st = -1;
    ko::GPX_Invert(out, src, 100, st);
    ASSERT_EQ(st, ko::kStatusDone);
    EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, qRgb(0, 99, 155) & 0xFFFFFF);
    // Each channel is judged by its own value and not by the pixel's brightness: 255 and 101 are
    // turned over, while 30 in the same pixel stays.
    EXPECT_EQ(out.pixel(1, 0) & 0xFFFFFF, qRgb(0, 154, 30) & 0xFFFFFF);
    EXPECT_EQ(out.pixel(2, 0) & 0xFFFFFF, qRgb(155, 155, 155) & 0xFFFFFF);
    ko::GPX_Invert(out, src, 0, st); // a full negative
    // At threshold 0 the blue value of 30 is turned over as well, to 225.
    EXPECT_EQ(out.pixel(1, 0) & 0xFFFFFF, qRgb(0, 154, 225) & 0xFFFFFF);
}

TEST(OutsideEffects, PointEffectsMatchHandWorkedPixels)
{
    QImage src(2, 1, QImage::Format_RGB32);
    src.setPixel(0, 0, qRgb(10, 130, 250));
    // The second pixel lies just above the halfway points of the web colours: 26 against 25.5, 77
    // against 76.5 and 128 against 127.5. An effect that cut off instead of rounding would land
    // one step lower.
    src.setPixel(1, 0, qRgb(26, 77, 128));
    struct Case {
        const char* what;
        std::function<void(QImage&, Status&)> call;
        QRgb first, second;
    };
    // The backdrop key 0xF08214 reads as red 20, green 130, blue 240, which is 10, 0 and 10 away
    // from the first pixel and so within 20. The second pixel is 112 away in blue and stays. The
    // fill 0x0000FF is red in the same byte order. For ReduceColors, 254 leaves two levels where 0
    // leaves the picture alone.
    const Case cases[] = {
        {"brightness +10 clips at 255", [&](QImage& d, Status& st) { ko::GPX_Brightness(d, src, 10, st); },
         qRgb(20, 140, 255), qRgb(36, 87, 138)},
        // nearest of 0, 51, ..., 255: 26 -> 51 (25.5 and up), 77 -> 102, 128 -> 153
        {"web colours", [&](QImage& d, Status& st) { ko::GPX_WebColors(d, src, st); }, qRgb(0, 153, 255),
         qRgb(51, 102, 153)},
        // two levels: below 128 -> 0, else 255
        {"two colours", [&](QImage& d, Status& st) { ko::GPX_ReduceColors(d, src, 254, st); }, qRgb(0, 255, 255),
         qRgb(0, 0, 255)},
        // black light at full strength leaves black; the colour balance adds to blue only
        {"ambient black", [&](QImage& d, Status& st) { ko::GPX_AmbientLight(d, src, 0, 255, st); }, qRgb(0, 0, 0),
         qRgb(0, 0, 0)},
        {"balance", [&](QImage& d, Status& st) { ko::GPX_ColorBalance(d, src, 0, 0, -30, st); },
         qRgb(10, 130, 220), qRgb(26, 77, 98)},
        // the key colour within 20 of the first pixel becomes the fill colour (0x00BBGGRR)
        {"backdrop", [&](QImage& d, Status& st) { ko::GPX_BackDropRemoval(d, src, 0xF08214, 0x0000FF, 20, st); },
         qRgb(255, 0, 0), qRgb(26, 77, 128)},
    };
    for (const Case& c : cases) {
        QImage out;
        Status st = -1;
        c.call(out, st);
        ASSERT_EQ(st, ko::kStatusDone) << c.what;
        EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, c.first & 0xFFFFFF) << c.what;
        EXPECT_EQ(out.pixel(1, 0) & 0xFFFFFF, c.second & 0xFFFFFF) << c.what;
    }
}

TEST(OutsideEffects, MovesOfWholePixelsLandWhereExpected)
{
    // A 4 x 2 picture, each pixel its own colour.
    QImage src(4, 2, QImage::Format_RGB32);
    // Red tells the column and green the row, so a wrong pixel in a failure message shows where it
    // came from: (120, 200, 7) is column 2 of row 1.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            src.setPixel(x, y, qRgb(x * 60, y * 200, 7));
    QImage out;
    Status st = -1;
    ko::GPX_Roll(out, src, st); // half the width and half the height round
    ASSERT_EQ(st, ko::kStatusDone);
    // The picture wraps round, so the pixel at (0, 0) comes from (2, 1) and the one at (3, 1) from
    // (1, 0).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(out.pixel(x, y), src.pixel((x + 2) % 4, (y + 1) % 2)) << x << "," << y;

    ko::GPX_Mosaic(out, src, 2, st); // blocks of 2 x 2 take their mean
    ASSERT_EQ(st, ko::kStatusDone);
    // The left block holds red 0 and 60 and green 0 and 200, which gives means of 30 and 100. The
    // right block holds red 120 and 180, which gives 150.
    EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, qRgb(30, 100, 7) & 0xFFFFFF);
    EXPECT_EQ(out.pixel(3, 1) & 0xFFFFFF, qRgb(150, 100, 7) & 0xFFFFFF);
}

TEST(OutsideEffects, NeighbourMeansMatchHandWorkedPixels)
{
    // One row, red 0, 90, 180; reads beyond the edges take the edge pixel.
    QImage src(3, 1, QImage::Format_RGB32);
    // With a single row, the reads above and below fall back on the row itself. The expected
    // values therefore need only the three reds, with the pixel's own value counted again for each
    // direction up or down.
    for (int x = 0; x < 3; ++x)
        src.setPixel(x, 0, qRgb(x * 90, 0, 0));
    struct Case {
        const char* what;
        std::function<void(QImage&, Status&)> call;
        int reds[3];
    };
    // For distance 2 the three columns read are 0, 0 and 180 at the left pixel, so 3 * 180 / 9 =
    // 60; 0, 90 and 180 in the middle, so 90; and 0, 180 and 180 at the right, so 120.
    const Case cases[] = {
        // left, right, up, down: (0+90+0+0)/4 = 22.5 -> 22; 360/4; 630/4 = 157.5 -> 158 (halves to even)
        {"fragment 1", [&](QImage& d, Status& st) { ko::GPX_Fragment(d, src, 1, st); }, {22, 90, 158}},
        // the 3 x 3 around at distance 1, every row alike: 3 * (0+0+90) / 9, 3 * 270 / 9, 3 * 450 / 9
        {"far blur 1", [&](QImage& d, Status& st) { ko::GPX_FarBlur(d, src, 1, st); }, {30, 90, 150}},
        // at distance 2 every read but the pixel's own lands on an edge
        {"far blur 2", [&](QImage& d, Status& st) { ko::GPX_FarBlur(d, src, 2, st); }, {60, 90, 120}},
    };
    for (const Case& c : cases) {
        QImage out;
        Status st = -1;
        c.call(out, st);
        ASSERT_EQ(st, ko::kStatusDone) << c.what;
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(out.pixel(x, 0) & 0xFFFFFF, qRgb(c.reds[x], 0, 0) & 0xFFFFFF) << c.what << " at " << x;
    }
}

TEST(OutsideEffects, TileGapsShowTheDestinationOrWhite)
{
    // The source is one colour, neither green nor white, so a pixel of either colour in the result
    // can only be a gap between tiles.
    const QImage src = filled(16, 16, qRgb(10, 20, 30));
    // Tiles of 4 moved by up to 3 pixels leave gaps somewhere.
    QImage dest = filled(16, 16, qRgb(0, 255, 0));
    Status st = -1;
    // The destination has the source's size, so its green has to show through the gaps. The seed
    // is not set here and the positions of the gaps are not known, which is why the test counts
    // colours and does not compare single pixels.
    ko::GPX_Tile(dest, src, 4, 4, 3, st);
    ASSERT_EQ(st, ko::kStatusDone);
    int green = 0, white = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb p = dest.pixel(x, y) & 0xFFFFFF;
            green += p == (qRgb(0, 255, 0) & 0xFFFFFF);
            white += p == 0xFFFFFF;
        }
    // Some green has to be left, and no white may appear: white is the filling for a destination
    // that does not fit, never for one of the right size.
    EXPECT_GT(green, 0);
    EXPECT_EQ(white, 0);
    QImage fresh; // a destination of another size: gaps are white
    // This destination is empty, so there is nothing to show through and the effect has to fill
    // the gaps itself. One white pixel is enough, since the source has none.
    ko::GPX_Tile(fresh, src, 4, 4, 3, st);
    bool anyWhite = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            anyWhite = anyWhite || (fresh.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_TRUE(anyWhite);
}

TEST(OutsideEffects, HueTurnsRedTowardGreenAndAFullTurnGoesHome)
{
    const QImage red = filled(1, 1, qRgb(255, 0, 0));
    QImage out;
    Status st = -1;
    // The angle is in degrees: a third of a turn takes pure red to pure green and two thirds take
    // it to pure blue, without rounding losses in any channel.
    ko::GPX_Hue(out, red, 120, st);
    EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, qRgb(0, 255, 0) & 0xFFFFFF);
    ko::GPX_Hue(out, red, 240, st);
    EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
    const QImage src = varied(9, 9);
    // 720 degrees is two full turns. The result must match exactly, so no trace of a conversion to
    // hue and back may remain in the colours.
    ko::GPX_Hue(out, src, 720, st);
    EXPECT_TRUE(samePixels(out, src));
}

TEST(OutsideEffects, FindEdgesAndBordersSeeAStepAndNothingOnFlatGround)
{
    // Left half black, right half white: edges in the two middle columns only.
    QImage src(6, 3, QImage::Format_RGB32);
    // Columns 2 and 3 each have black on their left and white on their right within one pixel, so
    // both get the full slope of 255. The other columns see equal neighbours, or the repeated
    // edge, and get 0.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            src.setPixel(x, y, x < 3 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QImage out;
    Status st = -1;
    // The colour arguments hold red in the lowest byte, so 0x0000FF asks for red borders and the
    // expected pixel is (255, 0, 0). The slope of 255 lies well above the threshold of 100.
    ko::GPX_DetectBorders(out, src, 100, 0x0000FF, 0xFFFFFF, st);
    ASSERT_EQ(st, ko::kStatusDone);
    for (int x = 0; x < 6; ++x) {
        const QRgb want = x == 2 || x == 3 ? qRgb(255, 0, 0) : qRgb(255, 255, 255);
        EXPECT_EQ(out.pixel(x, 1) & 0xFFFFFF, want & 0xFFFFFF) << x;
    }
    // Gain 0 multiplies the slopes by 1. In mode 2 the picture is then inverted, so the slope of
    // 255 in column 2 becomes black and the flat column 0 becomes white.
    ko::GPX_FindEdges(out, src, 0, 2, st); // dark lines on white
    ASSERT_EQ(st, ko::kStatusDone);
    EXPECT_EQ(out.pixel(0, 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(out.pixel(2, 1) & 0xFFFFFF, 0u);
}

TEST(OutsideEffects, TheLibraryObjectGivesWhatTheFunctionsGive)
{
    const QImage src = varied(10, 8);
    OutsideLibrary lib;
    // The calls go through the base class reference, which is how the table's calls reach the
    // library too, and are compared with the free functions called directly.
    OutsideEffects& fx = lib;
    QImage a, b;
    Status sa = -1, sb = -1;
    // The arguments 4, 200 and 2 all differ, so a forwarding method that passed two of them in the
    // wrong order would give another picture.
    fx.GPX_Metallic(a, src, 4, 200, 2, sa);
    ko::GPX_Metallic(b, src, 4, 200, 2, sb);
    EXPECT_EQ(sa, sb);
    EXPECT_TRUE(samePixels(a, b));
    // Both outputs still hold the metallic pictures and have to be replaced. The blend picture and
    // the source differ, so swapping them on the way would show as well.
    fx.GPX_GlassBlendMode(a, ramp(10, 8), src, 1.0, 3, sa);
    ko::GPX_GlassBlendMode(b, ramp(10, 8), src, 1.0, 3, sb);
    EXPECT_TRUE(samePixels(a, b));
}

} // namespace
