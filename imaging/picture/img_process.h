// The classic whole-picture operations on a PixelBuffer: brightness, contrast
// and gamma tables, gray scale, black-and-white dithering, negative,
// colourising, fading, noise and the reduction to a fixed palette; the
// displacement effects, radial warps, flips, quarter turns and bilinear
// resampling. Pixel loops cover every pixel of every row (padding excluded).
// Colourise, Fade, BathRoom and Pixelize take their amount from the host's
// parameter text.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "imaging/picture/pixel_buffer.h"

namespace picture {

class EffectHost;

// The reduced palette: 256 entries of red, green, blue; prepared once a run.
struct PaletteEntry {
    std::uint8_t red = 0, green = 0, blue = 0;
};
extern std::array<PaletteEntry, 256> ReducedPalette;
extern bool PaletteReady;
// On a true-colour display the palette is the 5-level colour cube.
void PreparePalette();
void BuildCubePalette();
// 1-based entry number of the nearest palette colour (sum of absolute
// differences; an exact match at once; the first of equals wins).
int NearestPaletteIndex(int red, int green, int blue);

class cImgProcess {
public:
    explicit cImgProcess(EffectHost* host = nullptr);

    // A uniform generator on [0, 1) for AddNoise; the program's generator
    // unless replaced.
    void setRandom(std::function<double()> random)
    {
        random_ = std::move(random);
        programRandom_ = false;
    }

    void BlackWhite(PixelBuffer& picture);
    void GrayScale(PixelBuffer& picture);
    void Colourise(PixelBuffer& picture, float fHue = 0, float fSaturation = 0);
    // Amount 0..100 (50 neutral); clrIdx 0 all bytes, 1 red, 2 green, 3 blue.
    void ChangeBrightness(PixelBuffer& picture, std::int32_t lAmount, std::int16_t clrIdx);
    void ChangeContrast(PixelBuffer& picture, std::int32_t lAmount, std::int16_t clrIdx);
    void ChangeGamma(PixelBuffer& picture, std::int32_t lAmount, std::int16_t clrIdx);
    void BathRoom(PixelBuffer& picture);
    void AddNoise(PixelBuffer& picture, std::int32_t lPercent);
    void Fade(PixelBuffer& picture, std::int32_t lAmount = 0);
    void Caricature(PixelBuffer& picture, std::int32_t rMax, std::int32_t& TranspColor);
    void FishEye(PixelBuffer& picture, std::int32_t rMax, std::int32_t& TranspColor);
    void Swirle(PixelBuffer& picture, float Koeff, float rMax, std::int32_t TranspColor);
    // Direction 0 top-bottom, any other left-right.
    void Flip(PixelBuffer& picture, std::int32_t Direction);
    void Melt(PixelBuffer& picture);
    void Negative(PixelBuffer& picture);
    void Pixelize(PixelBuffer& picture, std::int32_t nSize);
    void ReduceColors(PixelBuffer& picture, bool DiffuseError);
    void Relief(PixelBuffer& picture);
    // Bilinear scaling to W by H pixels; sizes below 1 change nothing.
    void Resample(std::int32_t W, std::int32_t H, PixelBuffer& abFrom);
    // Direction 0 a quarter turn counter-clockwise, any other clockwise.
    void Rotate(PixelBuffer& picture, std::int32_t Direction);

    // The tone tables are made once per program, the first time one is used.
    std::uint8_t BrightnessTable(int v, int i) const;
    std::uint8_t ContrastTable(int v, int i) const;
    std::uint8_t GammaTable(int v, int i) const;

private:
    void applyTable(PixelBuffer& picture, const std::vector<std::uint8_t>& table, std::int32_t amount,
                    std::int16_t clrIdx, const char* caption);
    void radialWarp(PixelBuffer& picture, int kind, double rMax, double koeff, std::int32_t colour, const char* caption);
    double parameter() const;

    EffectHost* host_;
    // The tables are the same for every object: built once, shared.
    std::function<double()> random_;
    bool programRandom_ = true;   // random_ is the program's generator
};

} // namespace picture
