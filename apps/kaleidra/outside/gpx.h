// The outside effects: 59 named picture effects, each a plain function over
// 32-bit pictures. Every function reads `src` (any QImage format), writes the
// finished picture of the source's size into `dest` (Format_RGB32) and sets
// `status` last: 0 when done, else one of the codes below, in which case
// `dest` is left exactly as it was. Out-of-range numbers are clamped to the
// ranges given in EFFECTS.md beside this file; a value that cannot be clamped
// (not a number, an unknown mode) is refused. Nothing here draws outside the
// pictures, whatever their size (1 x 1 included).
//
// Effects that scatter or jitter draw from their own generator, restarted
// from the module seed at every call, so the same picture, arguments and seed
// give the same result every time.
//
// The blend effects take the blend picture between dest and src; where it is
// smaller than the source the source shows through unchanged.
#pragma once

#include <cstdint>
#include <functional>

#include <QImage>

namespace kaleidra::outside {

inline constexpr std::int32_t kStatusDone = 0;
inline constexpr std::int32_t kStatusNoPicture = 1;   // the source is empty
inline constexpr std::int32_t kStatusBadArgument = 2; // an argument that cannot be clamped
inline constexpr std::int32_t kStatusNoMemory = 3;    // the result picture could not be made

// The seed every scattering effect restarts from (default 0x50000).
void SetEffectSeed(std::uint32_t seed);
std::uint32_t EffectSeed();

// Where the effects tell how far they are: the share (0..1) of the rows of
// the pass under way that are done, on the calling thread and in row order,
// at most once per hundredth. A pass of several steps starts again from 0.
// Empty (the default) tells nothing.
void SetEffectProgress(std::function<void(double)> report);

using Status = std::int32_t;

// The effects' signatures, one row each: X(name, (the arguments after src),
// (their names)). Every effect is void name(QImage& dest, const QImage& src,
// arguments..., Status& status); the blend effects, listed apart, take the
// blend picture between dest and src. The declarations below, the
// OutsideEffects interface, its forwarding to this module and the tests'
// recording stand-in are all made from these rows.
#define KALEIDRA_GPX_EFFECTS(X) \
    /* Effects without a parameter of their own. */ \
    X(GPX_AntiAlias, (std::int32_t amount), (amount)) \
    X(GPX_Sepia, (), ()) \
    X(GPX_Diffuse, (), ()) \
    X(GPX_Melt, (), ()) \
    X(GPX_FourCorners, (), ()) \
    X(GPX_Caricature, (), ()) \
    X(GPX_Roll, (), ()) \
    X(GPX_SmartBlur, (std::int32_t threshold), (threshold)) \
    X(GPX_SoftnerBlur, (), ()) \
    X(GPX_WebColors, (), ()) \
    X(GPX_PolarCoordinates, (std::int32_t mode), (mode)) \
    X(GPX_FrostGlass, (std::int32_t radius), (radius)) \
    X(GPX_RainDrops, (std::int32_t drops, std::int32_t size, std::int32_t lens), (drops, size, lens)) \
    X(GPX_StretchHistogram, (std::int32_t clipPercent, double gamma), (clipPercent, gamma)) \
    /* Effects with a parameter. */ \
    X(GPX_Brightness, (std::int32_t amount), (amount)) \
    X(GPX_Sharpening, (float amount), (amount)) \
    X(GPX_Gamma, (float gamma), (gamma)) \
    X(GPX_GrayScale, (std::int32_t amount), (amount)) \
    X(GPX_Invert, (std::int32_t threshold), (threshold)) \
    X(GPX_ReduceColors, (std::int32_t amount), (amount)) \
    X(GPX_Mosaic, (std::int32_t block), (block)) \
    X(GPX_BackDropRemoval, (std::int32_t colour, std::int32_t replacement, std::int32_t tolerance), (colour, replacement, tolerance)) \
    X(GPX_AmbientLight, (std::int32_t colour, std::int32_t intensity), (colour, intensity)) \
    X(GPX_Tone, (std::int32_t colour, std::int32_t amount), (colour, amount)) \
    X(GPX_BackDropRemovalEx, (std::int32_t colour, std::int32_t replacement, std::int32_t tolerance, std::int32_t useRed, std::int32_t useGreen, std::int32_t useBlue, std::int32_t feather), (colour, replacement, tolerance, useRed, useGreen, useBlue, feather)) \
    X(GPX_Rock, (std::int32_t depth), (depth)) \
    X(GPX_Emboss, (float depth), (depth)) \
    X(GPX_ColorRandomize, (std::int32_t amount), (amount)) \
    X(GPX_RandomicalPoints, (std::int32_t perThousand, std::int32_t colour), (perThousand, colour)) \
    X(GPX_Shift, (std::int32_t amount), (amount)) \
    X(GPX_Twirl, (std::int32_t amount), (amount)) \
    X(GPX_Swirl, (std::int32_t degrees), (degrees)) \
    X(GPX_Neon, (std::int16_t glow, std::int32_t strength), (glow, strength)) \
    X(GPX_Waves, (std::int32_t amplitude, std::int32_t wavelength, std::uint8_t phase, std::int32_t direction), (amplitude, wavelength, phase, direction)) \
    X(GPX_DetectBorders, (std::int32_t threshold, std::int32_t borderColour, std::int32_t backColour), (threshold, borderColour, backColour)) \
    X(GPX_Saturation, (std::int32_t amount), (amount)) \
    X(GPX_FindEdges, (std::int16_t gain, std::int32_t mode), (gain, mode)) \
    X(GPX_Hue, (std::int32_t degrees), (degrees)) \
    X(GPX_Tile, (std::int32_t tileWidth, std::int32_t tileHeight, std::int32_t maxOffset), (tileWidth, tileHeight, maxOffset)) \
    X(GPX_AdvancedBlur, (std::int16_t radius, std::int32_t threshold, std::int32_t keepEdges), (radius, threshold, keepEdges)) \
    X(GPX_MotionBlur, (double angle, std::int32_t length), (angle, length)) \
    X(GPX_ColorBalance, (std::int32_t cyanRed, std::int32_t magentaGreen, std::int16_t yellowBlue), (cyanRed, magentaGreen, yellowBlue)) \
    X(GPX_Fragment, (std::int32_t distance), (distance)) \
    X(GPX_FarBlur, (std::int32_t distance), (distance)) \
    X(GPX_RadialBlur, (std::int32_t degrees), (degrees)) \
    X(GPX_ZoomBlur, (std::int32_t amount), (amount)) \
    X(GPX_Fog, (std::int32_t density), (density)) \
    X(GPX_MediumTones, (std::int32_t lift), (lift)) \
    X(GPX_CircularWaves, (std::int16_t amplitude, std::int16_t wavelength), (amplitude, wavelength)) \
    X(GPX_CircularWavesEx, (std::int16_t wavelength, std::int16_t amplitude), (wavelength, amplitude)) \
    X(GPX_OilPaint, (std::int32_t radius, std::int32_t levels), (radius, levels)) \
    X(GPX_NotePaper, (std::int32_t level, std::int32_t depth, std::int32_t grain, std::int32_t light, std::int32_t inkColour, std::int32_t paperColour), (level, depth, grain, light, inkColour, paperColour)) \
    X(GPX_FishEyeEx, (double strength), (strength)) \
    X(GPX_Cilindrical, (double strength), (strength)) \
    X(GPX_UnsharpMask, (std::int32_t radius, double amount), (radius, amount)) \
    X(GPX_BlockWaves, (std::int16_t amplitude, std::int16_t waves, std::int32_t direction), (amplitude, waves, direction)) \
    X(GPX_Metallic, (std::int32_t ripples, std::int32_t amount, std::int32_t kind), (ripples, amount, kind))

#define KALEIDRA_GPX_BLEND_EFFECTS(X) \
    X(GPX_BlendMode, (std::int32_t mode), (mode)) \
    X(GPX_GlassBlendMode, (double refraction, std::int32_t depth), (refraction, depth))

// A row's parenthesised list without its parentheses; the same followed by a
// comma unless it is empty, to stand before the status argument.
#define KALEIDRA_GPX_LIST(...) __VA_ARGS__
#define KALEIDRA_GPX_LEAD(...) __VA_OPT__(__VA_ARGS__, )

#define KALEIDRA_GPX_SIGNATURE(name, params) \
    void name(QImage& dest, const QImage& src, KALEIDRA_GPX_LEAD params Status& status)
#define KALEIDRA_GPX_BLEND_SIGNATURE(name, params) \
    void name(QImage& dest, const QImage& blend, const QImage& src, KALEIDRA_GPX_LEAD params Status& status)

#define KALEIDRA_GPX_DECLARE(name, params, args) KALEIDRA_GPX_SIGNATURE(name, params);
#define KALEIDRA_GPX_DECLARE_BLEND(name, params, args) KALEIDRA_GPX_BLEND_SIGNATURE(name, params);
KALEIDRA_GPX_EFFECTS(KALEIDRA_GPX_DECLARE)
KALEIDRA_GPX_BLEND_EFFECTS(KALEIDRA_GPX_DECLARE_BLEND)
#undef KALEIDRA_GPX_DECLARE
#undef KALEIDRA_GPX_DECLARE_BLEND

} // namespace kaleidra::outside
