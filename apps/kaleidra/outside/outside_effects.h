// The outside effects as one object, so a window can run them through a
// stand-in: one virtual per GPX_ function of gpx.h, with the same arguments
// in the same order and the same promise (result into dest at the source's
// size, status 0 when done, dest untouched otherwise). OutsideLibrary is the
// real one and calls the module's functions; tests of a window give it a
// recording implementation instead.
#pragma once

#include <cstdint>

#include <QImage>

#include "apps/kaleidra/outside/gpx.h"

namespace kaleidra {

class OutsideEffects {
public:
    using Status = outside::Status;
    virtual ~OutsideEffects() = default;

    virtual void GPX_AntiAlias(QImage& dest, const QImage& src, std::int32_t amount, Status& status) = 0;
    virtual void GPX_Sepia(QImage& dest, const QImage& src, Status& status) = 0;
    virtual void GPX_Diffuse(QImage& dest, const QImage& src, Status& status) = 0;
    virtual void GPX_Melt(QImage& dest, const QImage& src, Status& status) = 0;
    virtual void GPX_FourCorners(QImage& dest, const QImage& src, Status& status) = 0;
    virtual void GPX_Caricature(QImage& dest, const QImage& src, Status& status) = 0;
    virtual void GPX_Roll(QImage& dest, const QImage& src, Status& status) = 0;
    virtual void GPX_SmartBlur(QImage& dest, const QImage& src, std::int32_t threshold, Status& status) = 0;
    virtual void GPX_SoftnerBlur(QImage& dest, const QImage& src, Status& status) = 0;
    virtual void GPX_WebColors(QImage& dest, const QImage& src, Status& status) = 0;
    virtual void GPX_PolarCoordinates(QImage& dest, const QImage& src, std::int32_t mode, Status& status) = 0;
    virtual void GPX_FrostGlass(QImage& dest, const QImage& src, std::int32_t radius, Status& status) = 0;
    virtual void GPX_RainDrops(QImage& dest, const QImage& src, std::int32_t drops, std::int32_t size, std::int32_t lens, Status& status) = 0;
    virtual void GPX_StretchHistogram(QImage& dest, const QImage& src, std::int32_t clipPercent, double gamma, Status& status) = 0;
    virtual void GPX_Brightness(QImage& dest, const QImage& src, std::int32_t amount, Status& status) = 0;
    virtual void GPX_Sharpening(QImage& dest, const QImage& src, float amount, Status& status) = 0;
    virtual void GPX_Gamma(QImage& dest, const QImage& src, float gamma, Status& status) = 0;
    virtual void GPX_GrayScale(QImage& dest, const QImage& src, std::int32_t amount, Status& status) = 0;
    virtual void GPX_Invert(QImage& dest, const QImage& src, std::int32_t threshold, Status& status) = 0;
    virtual void GPX_ReduceColors(QImage& dest, const QImage& src, std::int32_t amount, Status& status) = 0;
    virtual void GPX_Mosaic(QImage& dest, const QImage& src, std::int32_t block, Status& status) = 0;
    virtual void GPX_BackDropRemoval(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement, std::int32_t tolerance, Status& status) = 0;
    virtual void GPX_AmbientLight(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t intensity, Status& status) = 0;
    virtual void GPX_Tone(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t amount, Status& status) = 0;
    virtual void GPX_BackDropRemovalEx(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement, std::int32_t tolerance, std::int32_t useRed, std::int32_t useGreen, std::int32_t useBlue, std::int32_t feather, Status& status) = 0;
    virtual void GPX_Rock(QImage& dest, const QImage& src, std::int32_t depth, Status& status) = 0;
    virtual void GPX_Emboss(QImage& dest, const QImage& src, float depth, Status& status) = 0;
    virtual void GPX_ColorRandomize(QImage& dest, const QImage& src, std::int32_t amount, Status& status) = 0;
    virtual void GPX_RandomicalPoints(QImage& dest, const QImage& src, std::int32_t perThousand, std::int32_t colour, Status& status) = 0;
    virtual void GPX_Shift(QImage& dest, const QImage& src, std::int32_t amount, Status& status) = 0;
    virtual void GPX_Twirl(QImage& dest, const QImage& src, std::int32_t amount, Status& status) = 0;
    virtual void GPX_Swirl(QImage& dest, const QImage& src, std::int32_t degrees, Status& status) = 0;
    virtual void GPX_Neon(QImage& dest, const QImage& src, std::int16_t glow, std::int32_t strength, Status& status) = 0;
    virtual void GPX_Waves(QImage& dest, const QImage& src, std::int32_t amplitude, std::int32_t wavelength, std::uint8_t phase, std::int32_t direction, Status& status) = 0;
    virtual void GPX_DetectBorders(QImage& dest, const QImage& src, std::int32_t threshold, std::int32_t borderColour, std::int32_t backColour, Status& status) = 0;
    virtual void GPX_Saturation(QImage& dest, const QImage& src, std::int32_t amount, Status& status) = 0;
    virtual void GPX_FindEdges(QImage& dest, const QImage& src, std::int16_t gain, std::int32_t mode, Status& status) = 0;
    virtual void GPX_Hue(QImage& dest, const QImage& src, std::int32_t degrees, Status& status) = 0;
    virtual void GPX_Tile(QImage& dest, const QImage& src, std::int32_t tileWidth, std::int32_t tileHeight, std::int32_t maxOffset, Status& status) = 0;
    virtual void GPX_AdvancedBlur(QImage& dest, const QImage& src, std::int16_t radius, std::int32_t threshold, std::int32_t keepEdges, Status& status) = 0;
    virtual void GPX_MotionBlur(QImage& dest, const QImage& src, double angle, std::int32_t length, Status& status) = 0;
    virtual void GPX_ColorBalance(QImage& dest, const QImage& src, std::int32_t cyanRed, std::int32_t magentaGreen, std::int16_t yellowBlue, Status& status) = 0;
    virtual void GPX_Fragment(QImage& dest, const QImage& src, std::int32_t distance, Status& status) = 0;
    virtual void GPX_FarBlur(QImage& dest, const QImage& src, std::int32_t distance, Status& status) = 0;
    virtual void GPX_RadialBlur(QImage& dest, const QImage& src, std::int32_t degrees, Status& status) = 0;
    virtual void GPX_ZoomBlur(QImage& dest, const QImage& src, std::int32_t amount, Status& status) = 0;
    virtual void GPX_Fog(QImage& dest, const QImage& src, std::int32_t density, Status& status) = 0;
    virtual void GPX_MediumTones(QImage& dest, const QImage& src, std::int32_t lift, Status& status) = 0;
    virtual void GPX_CircularWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t wavelength, Status& status) = 0;
    virtual void GPX_CircularWavesEx(QImage& dest, const QImage& src, std::int16_t wavelength, std::int16_t amplitude, Status& status) = 0;
    virtual void GPX_OilPaint(QImage& dest, const QImage& src, std::int32_t radius, std::int32_t levels, Status& status) = 0;
    virtual void GPX_NotePaper(QImage& dest, const QImage& src, std::int32_t level, std::int32_t depth, std::int32_t grain, std::int32_t light, std::int32_t inkColour, std::int32_t paperColour, Status& status) = 0;
    virtual void GPX_FishEyeEx(QImage& dest, const QImage& src, double strength, Status& status) = 0;
    virtual void GPX_Cilindrical(QImage& dest, const QImage& src, double strength, Status& status) = 0;
    virtual void GPX_UnsharpMask(QImage& dest, const QImage& src, std::int32_t radius, double amount, Status& status) = 0;
    virtual void GPX_BlockWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t waves, std::int32_t direction, Status& status) = 0;
    virtual void GPX_BlendMode(QImage& dest, const QImage& blend, const QImage& src, std::int32_t mode, Status& status) = 0;
    virtual void GPX_GlassBlendMode(QImage& dest, const QImage& blend, const QImage& src, double refraction, std::int32_t depth, Status& status) = 0;
    virtual void GPX_Metallic(QImage& dest, const QImage& src, std::int32_t ripples, std::int32_t amount, std::int32_t kind, Status& status) = 0;
};

class OutsideLibrary final : public OutsideEffects {
public:
    void GPX_AntiAlias(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override;
    void GPX_Sepia(QImage& dest, const QImage& src, Status& status) override;
    void GPX_Diffuse(QImage& dest, const QImage& src, Status& status) override;
    void GPX_Melt(QImage& dest, const QImage& src, Status& status) override;
    void GPX_FourCorners(QImage& dest, const QImage& src, Status& status) override;
    void GPX_Caricature(QImage& dest, const QImage& src, Status& status) override;
    void GPX_Roll(QImage& dest, const QImage& src, Status& status) override;
    void GPX_SmartBlur(QImage& dest, const QImage& src, std::int32_t threshold, Status& status) override;
    void GPX_SoftnerBlur(QImage& dest, const QImage& src, Status& status) override;
    void GPX_WebColors(QImage& dest, const QImage& src, Status& status) override;
    void GPX_PolarCoordinates(QImage& dest, const QImage& src, std::int32_t mode, Status& status) override;
    void GPX_FrostGlass(QImage& dest, const QImage& src, std::int32_t radius, Status& status) override;
    void GPX_RainDrops(QImage& dest, const QImage& src, std::int32_t drops, std::int32_t size, std::int32_t lens, Status& status) override;
    void GPX_StretchHistogram(QImage& dest, const QImage& src, std::int32_t clipPercent, double gamma, Status& status) override;
    void GPX_Brightness(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override;
    void GPX_Sharpening(QImage& dest, const QImage& src, float amount, Status& status) override;
    void GPX_Gamma(QImage& dest, const QImage& src, float gamma, Status& status) override;
    void GPX_GrayScale(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override;
    void GPX_Invert(QImage& dest, const QImage& src, std::int32_t threshold, Status& status) override;
    void GPX_ReduceColors(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override;
    void GPX_Mosaic(QImage& dest, const QImage& src, std::int32_t block, Status& status) override;
    void GPX_BackDropRemoval(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement, std::int32_t tolerance, Status& status) override;
    void GPX_AmbientLight(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t intensity, Status& status) override;
    void GPX_Tone(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t amount, Status& status) override;
    void GPX_BackDropRemovalEx(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement, std::int32_t tolerance, std::int32_t useRed, std::int32_t useGreen, std::int32_t useBlue, std::int32_t feather, Status& status) override;
    void GPX_Rock(QImage& dest, const QImage& src, std::int32_t depth, Status& status) override;
    void GPX_Emboss(QImage& dest, const QImage& src, float depth, Status& status) override;
    void GPX_ColorRandomize(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override;
    void GPX_RandomicalPoints(QImage& dest, const QImage& src, std::int32_t perThousand, std::int32_t colour, Status& status) override;
    void GPX_Shift(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override;
    void GPX_Twirl(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override;
    void GPX_Swirl(QImage& dest, const QImage& src, std::int32_t degrees, Status& status) override;
    void GPX_Neon(QImage& dest, const QImage& src, std::int16_t glow, std::int32_t strength, Status& status) override;
    void GPX_Waves(QImage& dest, const QImage& src, std::int32_t amplitude, std::int32_t wavelength, std::uint8_t phase, std::int32_t direction, Status& status) override;
    void GPX_DetectBorders(QImage& dest, const QImage& src, std::int32_t threshold, std::int32_t borderColour, std::int32_t backColour, Status& status) override;
    void GPX_Saturation(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override;
    void GPX_FindEdges(QImage& dest, const QImage& src, std::int16_t gain, std::int32_t mode, Status& status) override;
    void GPX_Hue(QImage& dest, const QImage& src, std::int32_t degrees, Status& status) override;
    void GPX_Tile(QImage& dest, const QImage& src, std::int32_t tileWidth, std::int32_t tileHeight, std::int32_t maxOffset, Status& status) override;
    void GPX_AdvancedBlur(QImage& dest, const QImage& src, std::int16_t radius, std::int32_t threshold, std::int32_t keepEdges, Status& status) override;
    void GPX_MotionBlur(QImage& dest, const QImage& src, double angle, std::int32_t length, Status& status) override;
    void GPX_ColorBalance(QImage& dest, const QImage& src, std::int32_t cyanRed, std::int32_t magentaGreen, std::int16_t yellowBlue, Status& status) override;
    void GPX_Fragment(QImage& dest, const QImage& src, std::int32_t distance, Status& status) override;
    void GPX_FarBlur(QImage& dest, const QImage& src, std::int32_t distance, Status& status) override;
    void GPX_RadialBlur(QImage& dest, const QImage& src, std::int32_t degrees, Status& status) override;
    void GPX_ZoomBlur(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override;
    void GPX_Fog(QImage& dest, const QImage& src, std::int32_t density, Status& status) override;
    void GPX_MediumTones(QImage& dest, const QImage& src, std::int32_t lift, Status& status) override;
    void GPX_CircularWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t wavelength, Status& status) override;
    void GPX_CircularWavesEx(QImage& dest, const QImage& src, std::int16_t wavelength, std::int16_t amplitude, Status& status) override;
    void GPX_OilPaint(QImage& dest, const QImage& src, std::int32_t radius, std::int32_t levels, Status& status) override;
    void GPX_NotePaper(QImage& dest, const QImage& src, std::int32_t level, std::int32_t depth, std::int32_t grain, std::int32_t light, std::int32_t inkColour, std::int32_t paperColour, Status& status) override;
    void GPX_FishEyeEx(QImage& dest, const QImage& src, double strength, Status& status) override;
    void GPX_Cilindrical(QImage& dest, const QImage& src, double strength, Status& status) override;
    void GPX_UnsharpMask(QImage& dest, const QImage& src, std::int32_t radius, double amount, Status& status) override;
    void GPX_BlockWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t waves, std::int32_t direction, Status& status) override;
    void GPX_BlendMode(QImage& dest, const QImage& blend, const QImage& src, std::int32_t mode, Status& status) override;
    void GPX_GlassBlendMode(QImage& dest, const QImage& blend, const QImage& src, double refraction, std::int32_t depth, Status& status) override;
    void GPX_Metallic(QImage& dest, const QImage& src, std::int32_t ripples, std::int32_t amount, std::int32_t kind, Status& status) override;
};

} // namespace kaleidra
