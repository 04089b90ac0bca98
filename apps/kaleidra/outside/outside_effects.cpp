#include "apps/kaleidra/outside/outside_effects.h"

namespace kaleidra {

void OutsideLibrary::GPX_AntiAlias(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    outside::GPX_AntiAlias(dest, src, amount, status);
}

void OutsideLibrary::GPX_Sepia(QImage& dest, const QImage& src, Status& status)
{
    outside::GPX_Sepia(dest, src, status);
}

void OutsideLibrary::GPX_Diffuse(QImage& dest, const QImage& src, Status& status)
{
    outside::GPX_Diffuse(dest, src, status);
}

void OutsideLibrary::GPX_Melt(QImage& dest, const QImage& src, Status& status)
{
    outside::GPX_Melt(dest, src, status);
}

void OutsideLibrary::GPX_FourCorners(QImage& dest, const QImage& src, Status& status)
{
    outside::GPX_FourCorners(dest, src, status);
}

void OutsideLibrary::GPX_Caricature(QImage& dest, const QImage& src, Status& status)
{
    outside::GPX_Caricature(dest, src, status);
}

void OutsideLibrary::GPX_Roll(QImage& dest, const QImage& src, Status& status)
{
    outside::GPX_Roll(dest, src, status);
}

void OutsideLibrary::GPX_SmartBlur(QImage& dest, const QImage& src, std::int32_t threshold, Status& status)
{
    outside::GPX_SmartBlur(dest, src, threshold, status);
}

void OutsideLibrary::GPX_SoftnerBlur(QImage& dest, const QImage& src, Status& status)
{
    outside::GPX_SoftnerBlur(dest, src, status);
}

void OutsideLibrary::GPX_WebColors(QImage& dest, const QImage& src, Status& status)
{
    outside::GPX_WebColors(dest, src, status);
}

void OutsideLibrary::GPX_PolarCoordinates(QImage& dest, const QImage& src, std::int32_t mode, Status& status)
{
    outside::GPX_PolarCoordinates(dest, src, mode, status);
}

void OutsideLibrary::GPX_FrostGlass(QImage& dest, const QImage& src, std::int32_t radius, Status& status)
{
    outside::GPX_FrostGlass(dest, src, radius, status);
}

void OutsideLibrary::GPX_RainDrops(QImage& dest, const QImage& src, std::int32_t drops, std::int32_t size, std::int32_t lens, Status& status)
{
    outside::GPX_RainDrops(dest, src, drops, size, lens, status);
}

void OutsideLibrary::GPX_StretchHistogram(QImage& dest, const QImage& src, std::int32_t clipPercent, double gamma, Status& status)
{
    outside::GPX_StretchHistogram(dest, src, clipPercent, gamma, status);
}

void OutsideLibrary::GPX_Brightness(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    outside::GPX_Brightness(dest, src, amount, status);
}

void OutsideLibrary::GPX_Sharpening(QImage& dest, const QImage& src, float amount, Status& status)
{
    outside::GPX_Sharpening(dest, src, amount, status);
}

void OutsideLibrary::GPX_Gamma(QImage& dest, const QImage& src, float gamma, Status& status)
{
    outside::GPX_Gamma(dest, src, gamma, status);
}

void OutsideLibrary::GPX_GrayScale(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    outside::GPX_GrayScale(dest, src, amount, status);
}

void OutsideLibrary::GPX_Invert(QImage& dest, const QImage& src, std::int32_t threshold, Status& status)
{
    outside::GPX_Invert(dest, src, threshold, status);
}

void OutsideLibrary::GPX_ReduceColors(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    outside::GPX_ReduceColors(dest, src, amount, status);
}

void OutsideLibrary::GPX_Mosaic(QImage& dest, const QImage& src, std::int32_t block, Status& status)
{
    outside::GPX_Mosaic(dest, src, block, status);
}

void OutsideLibrary::GPX_BackDropRemoval(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement, std::int32_t tolerance, Status& status)
{
    outside::GPX_BackDropRemoval(dest, src, colour, replacement, tolerance, status);
}

void OutsideLibrary::GPX_AmbientLight(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t intensity, Status& status)
{
    outside::GPX_AmbientLight(dest, src, colour, intensity, status);
}

void OutsideLibrary::GPX_Tone(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t amount, Status& status)
{
    outside::GPX_Tone(dest, src, colour, amount, status);
}

void OutsideLibrary::GPX_BackDropRemovalEx(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement, std::int32_t tolerance, std::int32_t useRed, std::int32_t useGreen, std::int32_t useBlue, std::int32_t feather, Status& status)
{
    outside::GPX_BackDropRemovalEx(dest, src, colour, replacement, tolerance, useRed, useGreen, useBlue, feather, status);
}

void OutsideLibrary::GPX_Rock(QImage& dest, const QImage& src, std::int32_t depth, Status& status)
{
    outside::GPX_Rock(dest, src, depth, status);
}

void OutsideLibrary::GPX_Emboss(QImage& dest, const QImage& src, float depth, Status& status)
{
    outside::GPX_Emboss(dest, src, depth, status);
}

void OutsideLibrary::GPX_ColorRandomize(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    outside::GPX_ColorRandomize(dest, src, amount, status);
}

void OutsideLibrary::GPX_RandomicalPoints(QImage& dest, const QImage& src, std::int32_t perThousand, std::int32_t colour, Status& status)
{
    outside::GPX_RandomicalPoints(dest, src, perThousand, colour, status);
}

void OutsideLibrary::GPX_Shift(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    outside::GPX_Shift(dest, src, amount, status);
}

void OutsideLibrary::GPX_Twirl(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    outside::GPX_Twirl(dest, src, amount, status);
}

void OutsideLibrary::GPX_Swirl(QImage& dest, const QImage& src, std::int32_t degrees, Status& status)
{
    outside::GPX_Swirl(dest, src, degrees, status);
}

void OutsideLibrary::GPX_Neon(QImage& dest, const QImage& src, std::int16_t glow, std::int32_t strength, Status& status)
{
    outside::GPX_Neon(dest, src, glow, strength, status);
}

void OutsideLibrary::GPX_Waves(QImage& dest, const QImage& src, std::int32_t amplitude, std::int32_t wavelength, std::uint8_t phase, std::int32_t direction, Status& status)
{
    outside::GPX_Waves(dest, src, amplitude, wavelength, phase, direction, status);
}

void OutsideLibrary::GPX_DetectBorders(QImage& dest, const QImage& src, std::int32_t threshold, std::int32_t borderColour, std::int32_t backColour, Status& status)
{
    outside::GPX_DetectBorders(dest, src, threshold, borderColour, backColour, status);
}

void OutsideLibrary::GPX_Saturation(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    outside::GPX_Saturation(dest, src, amount, status);
}

void OutsideLibrary::GPX_FindEdges(QImage& dest, const QImage& src, std::int16_t gain, std::int32_t mode, Status& status)
{
    outside::GPX_FindEdges(dest, src, gain, mode, status);
}

void OutsideLibrary::GPX_Hue(QImage& dest, const QImage& src, std::int32_t degrees, Status& status)
{
    outside::GPX_Hue(dest, src, degrees, status);
}

void OutsideLibrary::GPX_Tile(QImage& dest, const QImage& src, std::int32_t tileWidth, std::int32_t tileHeight, std::int32_t maxOffset, Status& status)
{
    outside::GPX_Tile(dest, src, tileWidth, tileHeight, maxOffset, status);
}

void OutsideLibrary::GPX_AdvancedBlur(QImage& dest, const QImage& src, std::int16_t radius, std::int32_t threshold, std::int32_t keepEdges, Status& status)
{
    outside::GPX_AdvancedBlur(dest, src, radius, threshold, keepEdges, status);
}

void OutsideLibrary::GPX_MotionBlur(QImage& dest, const QImage& src, double angle, std::int32_t length, Status& status)
{
    outside::GPX_MotionBlur(dest, src, angle, length, status);
}

void OutsideLibrary::GPX_ColorBalance(QImage& dest, const QImage& src, std::int32_t cyanRed, std::int32_t magentaGreen, std::int16_t yellowBlue, Status& status)
{
    outside::GPX_ColorBalance(dest, src, cyanRed, magentaGreen, yellowBlue, status);
}

void OutsideLibrary::GPX_Fragment(QImage& dest, const QImage& src, std::int32_t distance, Status& status)
{
    outside::GPX_Fragment(dest, src, distance, status);
}

void OutsideLibrary::GPX_FarBlur(QImage& dest, const QImage& src, std::int32_t distance, Status& status)
{
    outside::GPX_FarBlur(dest, src, distance, status);
}

void OutsideLibrary::GPX_RadialBlur(QImage& dest, const QImage& src, std::int32_t degrees, Status& status)
{
    outside::GPX_RadialBlur(dest, src, degrees, status);
}

void OutsideLibrary::GPX_ZoomBlur(QImage& dest, const QImage& src, std::int32_t amount, Status& status)
{
    outside::GPX_ZoomBlur(dest, src, amount, status);
}

void OutsideLibrary::GPX_Fog(QImage& dest, const QImage& src, std::int32_t density, Status& status)
{
    outside::GPX_Fog(dest, src, density, status);
}

void OutsideLibrary::GPX_MediumTones(QImage& dest, const QImage& src, std::int32_t lift, Status& status)
{
    outside::GPX_MediumTones(dest, src, lift, status);
}

void OutsideLibrary::GPX_CircularWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t wavelength, Status& status)
{
    outside::GPX_CircularWaves(dest, src, amplitude, wavelength, status);
}

void OutsideLibrary::GPX_CircularWavesEx(QImage& dest, const QImage& src, std::int16_t wavelength, std::int16_t amplitude, Status& status)
{
    outside::GPX_CircularWavesEx(dest, src, wavelength, amplitude, status);
}

void OutsideLibrary::GPX_OilPaint(QImage& dest, const QImage& src, std::int32_t radius, std::int32_t levels, Status& status)
{
    outside::GPX_OilPaint(dest, src, radius, levels, status);
}

void OutsideLibrary::GPX_NotePaper(QImage& dest, const QImage& src, std::int32_t level, std::int32_t depth, std::int32_t grain, std::int32_t light, std::int32_t inkColour, std::int32_t paperColour, Status& status)
{
    outside::GPX_NotePaper(dest, src, level, depth, grain, light, inkColour, paperColour, status);
}

void OutsideLibrary::GPX_FishEyeEx(QImage& dest, const QImage& src, double strength, Status& status)
{
    outside::GPX_FishEyeEx(dest, src, strength, status);
}

void OutsideLibrary::GPX_Cilindrical(QImage& dest, const QImage& src, double strength, Status& status)
{
    outside::GPX_Cilindrical(dest, src, strength, status);
}

void OutsideLibrary::GPX_UnsharpMask(QImage& dest, const QImage& src, std::int32_t radius, double amount, Status& status)
{
    outside::GPX_UnsharpMask(dest, src, radius, amount, status);
}

void OutsideLibrary::GPX_BlockWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t waves, std::int32_t direction, Status& status)
{
    outside::GPX_BlockWaves(dest, src, amplitude, waves, direction, status);
}

void OutsideLibrary::GPX_BlendMode(QImage& dest, const QImage& blend, const QImage& src, std::int32_t mode, Status& status)
{
    outside::GPX_BlendMode(dest, blend, src, mode, status);
}

void OutsideLibrary::GPX_GlassBlendMode(QImage& dest, const QImage& blend, const QImage& src, double refraction, std::int32_t depth, Status& status)
{
    outside::GPX_GlassBlendMode(dest, blend, src, refraction, depth, status);
}

void OutsideLibrary::GPX_Metallic(QImage& dest, const QImage& src, std::int32_t ripples, std::int32_t amount, std::int32_t kind, Status& status)
{
    outside::GPX_Metallic(dest, src, ripples, amount, kind, status);
}
} // namespace kaleidra
