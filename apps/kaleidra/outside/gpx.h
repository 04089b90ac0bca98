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

#include <QImage>

namespace kaleidra::outside {

inline constexpr std::int32_t kStatusDone = 0;
inline constexpr std::int32_t kStatusNoPicture = 1;   // the source is empty
inline constexpr std::int32_t kStatusBadArgument = 2; // an argument that cannot be clamped
inline constexpr std::int32_t kStatusNoMemory = 3;    // the result picture could not be made

// The seed every scattering effect restarts from (default 0x50000).
void SetEffectSeed(std::uint32_t seed);
std::uint32_t EffectSeed();

using Status = std::int32_t;

// Effects without a parameter of their own.
void GPX_AntiAlias(QImage& dest, const QImage& src, std::int32_t amount, Status& status);
void GPX_Sepia(QImage& dest, const QImage& src, Status& status);
void GPX_Diffuse(QImage& dest, const QImage& src, Status& status);
void GPX_Melt(QImage& dest, const QImage& src, Status& status);
void GPX_FourCorners(QImage& dest, const QImage& src, Status& status);
void GPX_Caricature(QImage& dest, const QImage& src, Status& status);
void GPX_Roll(QImage& dest, const QImage& src, Status& status);
void GPX_SmartBlur(QImage& dest, const QImage& src, std::int32_t threshold, Status& status);
void GPX_SoftnerBlur(QImage& dest, const QImage& src, Status& status);
void GPX_WebColors(QImage& dest, const QImage& src, Status& status);
void GPX_PolarCoordinates(QImage& dest, const QImage& src, std::int32_t mode, Status& status);
void GPX_FrostGlass(QImage& dest, const QImage& src, std::int32_t radius, Status& status);
void GPX_RainDrops(QImage& dest, const QImage& src, std::int32_t drops, std::int32_t size, std::int32_t lens,
                   Status& status);
void GPX_StretchHistogram(QImage& dest, const QImage& src, std::int32_t clipPercent, double gamma, Status& status);

// Effects with a parameter.
void GPX_Brightness(QImage& dest, const QImage& src, std::int32_t amount, Status& status);
void GPX_Sharpening(QImage& dest, const QImage& src, float amount, Status& status);
void GPX_Gamma(QImage& dest, const QImage& src, float gamma, Status& status);
void GPX_GrayScale(QImage& dest, const QImage& src, std::int32_t amount, Status& status);
void GPX_Invert(QImage& dest, const QImage& src, std::int32_t threshold, Status& status);
void GPX_ReduceColors(QImage& dest, const QImage& src, std::int32_t amount, Status& status);
void GPX_Mosaic(QImage& dest, const QImage& src, std::int32_t block, Status& status);
void GPX_BackDropRemoval(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement,
                         std::int32_t tolerance, Status& status);
void GPX_AmbientLight(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t intensity,
                      Status& status);
void GPX_Tone(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t amount, Status& status);
void GPX_BackDropRemovalEx(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement,
                           std::int32_t tolerance, std::int32_t useRed, std::int32_t useGreen,
                           std::int32_t useBlue, std::int32_t feather, Status& status);
void GPX_Rock(QImage& dest, const QImage& src, std::int32_t depth, Status& status);
void GPX_Emboss(QImage& dest, const QImage& src, float depth, Status& status);
void GPX_ColorRandomize(QImage& dest, const QImage& src, std::int32_t amount, Status& status);
void GPX_RandomicalPoints(QImage& dest, const QImage& src, std::int32_t perThousand, std::int32_t colour,
                          Status& status);
void GPX_Shift(QImage& dest, const QImage& src, std::int32_t amount, Status& status);
void GPX_Twirl(QImage& dest, const QImage& src, std::int32_t amount, Status& status);
void GPX_Swirl(QImage& dest, const QImage& src, std::int32_t degrees, Status& status);
void GPX_Neon(QImage& dest, const QImage& src, std::int16_t glow, std::int32_t strength, Status& status);
void GPX_Waves(QImage& dest, const QImage& src, std::int32_t amplitude, std::int32_t wavelength,
               std::uint8_t phase, std::int32_t direction, Status& status);
void GPX_DetectBorders(QImage& dest, const QImage& src, std::int32_t threshold, std::int32_t borderColour,
                       std::int32_t backColour, Status& status);
void GPX_Saturation(QImage& dest, const QImage& src, std::int32_t amount, Status& status);
void GPX_FindEdges(QImage& dest, const QImage& src, std::int16_t gain, std::int32_t mode, Status& status);
void GPX_Hue(QImage& dest, const QImage& src, std::int32_t degrees, Status& status);
void GPX_Tile(QImage& dest, const QImage& src, std::int32_t tileWidth, std::int32_t tileHeight,
              std::int32_t maxOffset, Status& status);
void GPX_AdvancedBlur(QImage& dest, const QImage& src, std::int16_t radius, std::int32_t threshold,
                      std::int32_t keepEdges, Status& status);
void GPX_MotionBlur(QImage& dest, const QImage& src, double angle, std::int32_t length, Status& status);
void GPX_ColorBalance(QImage& dest, const QImage& src, std::int32_t cyanRed, std::int32_t magentaGreen,
                      std::int16_t yellowBlue, Status& status);
void GPX_Fragment(QImage& dest, const QImage& src, std::int32_t distance, Status& status);
void GPX_FarBlur(QImage& dest, const QImage& src, std::int32_t distance, Status& status);
void GPX_RadialBlur(QImage& dest, const QImage& src, std::int32_t degrees, Status& status);
void GPX_ZoomBlur(QImage& dest, const QImage& src, std::int32_t amount, Status& status);
void GPX_Fog(QImage& dest, const QImage& src, std::int32_t density, Status& status);
void GPX_MediumTones(QImage& dest, const QImage& src, std::int32_t lift, Status& status);
void GPX_CircularWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t wavelength,
                       Status& status);
void GPX_CircularWavesEx(QImage& dest, const QImage& src, std::int16_t wavelength, std::int16_t amplitude,
                         Status& status);
void GPX_OilPaint(QImage& dest, const QImage& src, std::int32_t radius, std::int32_t levels, Status& status);
void GPX_NotePaper(QImage& dest, const QImage& src, std::int32_t level, std::int32_t depth,
                   std::int32_t grain, std::int32_t light, std::int32_t inkColour, std::int32_t paperColour,
                   Status& status);
void GPX_FishEyeEx(QImage& dest, const QImage& src, double strength, Status& status);
void GPX_Cilindrical(QImage& dest, const QImage& src, double strength, Status& status);
void GPX_UnsharpMask(QImage& dest, const QImage& src, std::int32_t radius, double amount, Status& status);
void GPX_BlockWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t waves,
                    std::int32_t direction, Status& status);
void GPX_BlendMode(QImage& dest, const QImage& blend, const QImage& src, std::int32_t mode, Status& status);
void GPX_GlassBlendMode(QImage& dest, const QImage& blend, const QImage& src, double refraction,
                        std::int32_t depth, Status& status);
void GPX_Metallic(QImage& dest, const QImage& src, std::int32_t ripples, std::int32_t amount,
                  std::int32_t kind, Status& status);

} // namespace kaleidra::outside
