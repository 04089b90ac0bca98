// A stand-in for the outside effects that records each call (function name
// and arguments as numbers) and gives back a copy of the source, or fails
// when told to. Tests of the effect table and its window use it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include "apps/kaleidra/outside/outside_effects.h"

namespace kaleidra::testing {

class RecordingOutside : public OutsideEffects {
public:
    struct Call {
        std::string name;
        std::vector<double> args;
        QImage blend;
        QImage source;
    };
    std::vector<Call> calls;
    Status failWith = 0;   // a status other than 0 fails every call
    QRgb tint = 0;         // not 0: the result is the source filled with this colour
    // Runs inside each call, before it returns (a test pressing buttons meanwhile).
    std::function<void()> during;

    void GPX_AntiAlias(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override
    {
        record("GPX_AntiAlias", {static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_Sepia(QImage& dest, const QImage& src, Status& status) override
    {
        record("GPX_Sepia", {}, dest, src, QImage(), status);
    }
    void GPX_Diffuse(QImage& dest, const QImage& src, Status& status) override
    {
        record("GPX_Diffuse", {}, dest, src, QImage(), status);
    }
    void GPX_Melt(QImage& dest, const QImage& src, Status& status) override
    {
        record("GPX_Melt", {}, dest, src, QImage(), status);
    }
    void GPX_FourCorners(QImage& dest, const QImage& src, Status& status) override
    {
        record("GPX_FourCorners", {}, dest, src, QImage(), status);
    }
    void GPX_Caricature(QImage& dest, const QImage& src, Status& status) override
    {
        record("GPX_Caricature", {}, dest, src, QImage(), status);
    }
    void GPX_Roll(QImage& dest, const QImage& src, Status& status) override
    {
        record("GPX_Roll", {}, dest, src, QImage(), status);
    }
    void GPX_SmartBlur(QImage& dest, const QImage& src, std::int32_t threshold, Status& status) override
    {
        record("GPX_SmartBlur", {static_cast<double>(threshold)}, dest, src, QImage(), status);
    }
    void GPX_SoftnerBlur(QImage& dest, const QImage& src, Status& status) override
    {
        record("GPX_SoftnerBlur", {}, dest, src, QImage(), status);
    }
    void GPX_WebColors(QImage& dest, const QImage& src, Status& status) override
    {
        record("GPX_WebColors", {}, dest, src, QImage(), status);
    }
    void GPX_PolarCoordinates(QImage& dest, const QImage& src, std::int32_t mode, Status& status) override
    {
        record("GPX_PolarCoordinates", {static_cast<double>(mode)}, dest, src, QImage(), status);
    }
    void GPX_FrostGlass(QImage& dest, const QImage& src, std::int32_t radius, Status& status) override
    {
        record("GPX_FrostGlass", {static_cast<double>(radius)}, dest, src, QImage(), status);
    }
    void GPX_RainDrops(QImage& dest, const QImage& src, std::int32_t drops, std::int32_t size, std::int32_t lens, Status& status) override
    {
        record("GPX_RainDrops", {static_cast<double>(drops), static_cast<double>(size), static_cast<double>(lens)}, dest, src, QImage(), status);
    }
    void GPX_StretchHistogram(QImage& dest, const QImage& src, std::int32_t clipPercent, double gamma, Status& status) override
    {
        record("GPX_StretchHistogram", {static_cast<double>(clipPercent), static_cast<double>(gamma)}, dest, src, QImage(), status);
    }
    void GPX_Brightness(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override
    {
        record("GPX_Brightness", {static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_Sharpening(QImage& dest, const QImage& src, float amount, Status& status) override
    {
        record("GPX_Sharpening", {static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_Gamma(QImage& dest, const QImage& src, float gamma, Status& status) override
    {
        record("GPX_Gamma", {static_cast<double>(gamma)}, dest, src, QImage(), status);
    }
    void GPX_GrayScale(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override
    {
        record("GPX_GrayScale", {static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_Invert(QImage& dest, const QImage& src, std::int32_t threshold, Status& status) override
    {
        record("GPX_Invert", {static_cast<double>(threshold)}, dest, src, QImage(), status);
    }
    void GPX_ReduceColors(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override
    {
        record("GPX_ReduceColors", {static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_Mosaic(QImage& dest, const QImage& src, std::int32_t block, Status& status) override
    {
        record("GPX_Mosaic", {static_cast<double>(block)}, dest, src, QImage(), status);
    }
    void GPX_BackDropRemoval(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement, std::int32_t tolerance, Status& status) override
    {
        record("GPX_BackDropRemoval", {static_cast<double>(colour), static_cast<double>(replacement), static_cast<double>(tolerance)}, dest, src, QImage(), status);
    }
    void GPX_AmbientLight(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t intensity, Status& status) override
    {
        record("GPX_AmbientLight", {static_cast<double>(colour), static_cast<double>(intensity)}, dest, src, QImage(), status);
    }
    void GPX_Tone(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t amount, Status& status) override
    {
        record("GPX_Tone", {static_cast<double>(colour), static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_BackDropRemovalEx(QImage& dest, const QImage& src, std::int32_t colour, std::int32_t replacement, std::int32_t tolerance, std::int32_t useRed, std::int32_t useGreen, std::int32_t useBlue, std::int32_t feather, Status& status) override
    {
        record("GPX_BackDropRemovalEx", {static_cast<double>(colour), static_cast<double>(replacement), static_cast<double>(tolerance), static_cast<double>(useRed), static_cast<double>(useGreen), static_cast<double>(useBlue), static_cast<double>(feather)}, dest, src, QImage(), status);
    }
    void GPX_Rock(QImage& dest, const QImage& src, std::int32_t depth, Status& status) override
    {
        record("GPX_Rock", {static_cast<double>(depth)}, dest, src, QImage(), status);
    }
    void GPX_Emboss(QImage& dest, const QImage& src, float depth, Status& status) override
    {
        record("GPX_Emboss", {static_cast<double>(depth)}, dest, src, QImage(), status);
    }
    void GPX_ColorRandomize(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override
    {
        record("GPX_ColorRandomize", {static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_RandomicalPoints(QImage& dest, const QImage& src, std::int32_t perThousand, std::int32_t colour, Status& status) override
    {
        record("GPX_RandomicalPoints", {static_cast<double>(perThousand), static_cast<double>(colour)}, dest, src, QImage(), status);
    }
    void GPX_Shift(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override
    {
        record("GPX_Shift", {static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_Twirl(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override
    {
        record("GPX_Twirl", {static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_Swirl(QImage& dest, const QImage& src, std::int32_t degrees, Status& status) override
    {
        record("GPX_Swirl", {static_cast<double>(degrees)}, dest, src, QImage(), status);
    }
    void GPX_Neon(QImage& dest, const QImage& src, std::int16_t glow, std::int32_t strength, Status& status) override
    {
        record("GPX_Neon", {static_cast<double>(glow), static_cast<double>(strength)}, dest, src, QImage(), status);
    }
    void GPX_Waves(QImage& dest, const QImage& src, std::int32_t amplitude, std::int32_t wavelength, std::uint8_t phase, std::int32_t direction, Status& status) override
    {
        record("GPX_Waves", {static_cast<double>(amplitude), static_cast<double>(wavelength), static_cast<double>(phase), static_cast<double>(direction)}, dest, src, QImage(), status);
    }
    void GPX_DetectBorders(QImage& dest, const QImage& src, std::int32_t threshold, std::int32_t borderColour, std::int32_t backColour, Status& status) override
    {
        record("GPX_DetectBorders", {static_cast<double>(threshold), static_cast<double>(borderColour), static_cast<double>(backColour)}, dest, src, QImage(), status);
    }
    void GPX_Saturation(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override
    {
        record("GPX_Saturation", {static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_FindEdges(QImage& dest, const QImage& src, std::int16_t gain, std::int32_t mode, Status& status) override
    {
        record("GPX_FindEdges", {static_cast<double>(gain), static_cast<double>(mode)}, dest, src, QImage(), status);
    }
    void GPX_Hue(QImage& dest, const QImage& src, std::int32_t degrees, Status& status) override
    {
        record("GPX_Hue", {static_cast<double>(degrees)}, dest, src, QImage(), status);
    }
    void GPX_Tile(QImage& dest, const QImage& src, std::int32_t tileWidth, std::int32_t tileHeight, std::int32_t maxOffset, Status& status) override
    {
        record("GPX_Tile", {static_cast<double>(tileWidth), static_cast<double>(tileHeight), static_cast<double>(maxOffset)}, dest, src, QImage(), status);
    }
    void GPX_AdvancedBlur(QImage& dest, const QImage& src, std::int16_t radius, std::int32_t threshold, std::int32_t keepEdges, Status& status) override
    {
        record("GPX_AdvancedBlur", {static_cast<double>(radius), static_cast<double>(threshold), static_cast<double>(keepEdges)}, dest, src, QImage(), status);
    }
    void GPX_MotionBlur(QImage& dest, const QImage& src, double angle, std::int32_t length, Status& status) override
    {
        record("GPX_MotionBlur", {static_cast<double>(angle), static_cast<double>(length)}, dest, src, QImage(), status);
    }
    void GPX_ColorBalance(QImage& dest, const QImage& src, std::int32_t cyanRed, std::int32_t magentaGreen, std::int16_t yellowBlue, Status& status) override
    {
        record("GPX_ColorBalance", {static_cast<double>(cyanRed), static_cast<double>(magentaGreen), static_cast<double>(yellowBlue)}, dest, src, QImage(), status);
    }
    void GPX_Fragment(QImage& dest, const QImage& src, std::int32_t distance, Status& status) override
    {
        record("GPX_Fragment", {static_cast<double>(distance)}, dest, src, QImage(), status);
    }
    void GPX_FarBlur(QImage& dest, const QImage& src, std::int32_t distance, Status& status) override
    {
        record("GPX_FarBlur", {static_cast<double>(distance)}, dest, src, QImage(), status);
    }
    void GPX_RadialBlur(QImage& dest, const QImage& src, std::int32_t degrees, Status& status) override
    {
        record("GPX_RadialBlur", {static_cast<double>(degrees)}, dest, src, QImage(), status);
    }
    void GPX_ZoomBlur(QImage& dest, const QImage& src, std::int32_t amount, Status& status) override
    {
        record("GPX_ZoomBlur", {static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_Fog(QImage& dest, const QImage& src, std::int32_t density, Status& status) override
    {
        record("GPX_Fog", {static_cast<double>(density)}, dest, src, QImage(), status);
    }
    void GPX_MediumTones(QImage& dest, const QImage& src, std::int32_t lift, Status& status) override
    {
        record("GPX_MediumTones", {static_cast<double>(lift)}, dest, src, QImage(), status);
    }
    void GPX_CircularWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t wavelength, Status& status) override
    {
        record("GPX_CircularWaves", {static_cast<double>(amplitude), static_cast<double>(wavelength)}, dest, src, QImage(), status);
    }
    void GPX_CircularWavesEx(QImage& dest, const QImage& src, std::int16_t wavelength, std::int16_t amplitude, Status& status) override
    {
        record("GPX_CircularWavesEx", {static_cast<double>(wavelength), static_cast<double>(amplitude)}, dest, src, QImage(), status);
    }
    void GPX_OilPaint(QImage& dest, const QImage& src, std::int32_t radius, std::int32_t levels, Status& status) override
    {
        record("GPX_OilPaint", {static_cast<double>(radius), static_cast<double>(levels)}, dest, src, QImage(), status);
    }
    void GPX_NotePaper(QImage& dest, const QImage& src, std::int32_t level, std::int32_t depth, std::int32_t grain, std::int32_t light, std::int32_t inkColour, std::int32_t paperColour, Status& status) override
    {
        record("GPX_NotePaper", {static_cast<double>(level), static_cast<double>(depth), static_cast<double>(grain), static_cast<double>(light), static_cast<double>(inkColour), static_cast<double>(paperColour)}, dest, src, QImage(), status);
    }
    void GPX_FishEyeEx(QImage& dest, const QImage& src, double strength, Status& status) override
    {
        record("GPX_FishEyeEx", {static_cast<double>(strength)}, dest, src, QImage(), status);
    }
    void GPX_Cilindrical(QImage& dest, const QImage& src, double strength, Status& status) override
    {
        record("GPX_Cilindrical", {static_cast<double>(strength)}, dest, src, QImage(), status);
    }
    void GPX_UnsharpMask(QImage& dest, const QImage& src, std::int32_t radius, double amount, Status& status) override
    {
        record("GPX_UnsharpMask", {static_cast<double>(radius), static_cast<double>(amount)}, dest, src, QImage(), status);
    }
    void GPX_BlockWaves(QImage& dest, const QImage& src, std::int16_t amplitude, std::int16_t waves, std::int32_t direction, Status& status) override
    {
        record("GPX_BlockWaves", {static_cast<double>(amplitude), static_cast<double>(waves), static_cast<double>(direction)}, dest, src, QImage(), status);
    }
    void GPX_BlendMode(QImage& dest, const QImage& blend, const QImage& src, std::int32_t mode, Status& status) override
    {
        record("GPX_BlendMode", {static_cast<double>(mode)}, dest, src, blend, status);
    }
    void GPX_GlassBlendMode(QImage& dest, const QImage& blend, const QImage& src, double refraction, std::int32_t depth, Status& status) override
    {
        record("GPX_GlassBlendMode", {static_cast<double>(refraction), static_cast<double>(depth)}, dest, src, blend, status);
    }
    void GPX_Metallic(QImage& dest, const QImage& src, std::int32_t ripples, std::int32_t amount, std::int32_t kind, Status& status) override
    {
        record("GPX_Metallic", {static_cast<double>(ripples), static_cast<double>(amount), static_cast<double>(kind)}, dest, src, QImage(), status);
    }

private:
    void record(const char* name, std::vector<double> args, QImage& dest, const QImage& src, const QImage& blend,
                Status& status)
    {
        calls.push_back({name, std::move(args), blend, src});
        if (during)
            during();
        status = failWith;
        if (failWith != 0)
            return;
        dest = src.copy();
        if (tint != 0)
            dest.fill(tint);
    }
};

} // namespace kaleidra::testing
