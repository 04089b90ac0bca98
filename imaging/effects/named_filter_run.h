// Inside the named filter engine: what one filter run sees (the two arrays,
// the picture's size, the shared table, the tool-window values and the host)
// and the filter routines of each family. Not for other callers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "imaging/effects/named_filters.h"
#include "imaging/picture/numeric.h"

namespace effects::named {

struct FilterRun {
    int W = 0, H = 0;
    std::uint32_t* work = nullptr;        // written back after the filter
    const std::uint32_t* source = nullptr; // the picture as it was
    std::array<std::int32_t, 766>* table = nullptr;
    const NamedFilterSettings* settings = nullptr;
    picture::EffectHost* host = nullptr;

    // Pixel (x, y), 1-based.
    std::size_t at(std::int64_t x, std::int64_t y) const
    {
        return static_cast<std::size_t>((y - 1) * W + (x - 1));
    }
    std::uint32_t& w(std::int64_t x, std::int64_t y) const { return work[at(x, y)]; }
    std::uint32_t s(std::int64_t x, std::int64_t y) const { return source[at(x, y)]; }
    void row(std::int64_t y) const { host->SetProgressValue(static_cast<double>(y)); }
    // Grey table: entry i = i div 3.
    void fillGreyTable() const
    {
        for (int i = 0; i < 766; ++i)
            (*table)[static_cast<std::size_t>(i)] = i / 3;
    }
};

// Channel c of a pixel: 0 blue, 1 green, 2 red (the Parts' channels 1..3).
inline int chan(std::uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xFFu); }
inline int sumBGR(std::uint32_t p) { return static_cast<int>((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF)); }
// A pixel with new channels and the old fourth byte.
inline std::uint32_t withBGR(std::uint32_t p, int b, int g, int r)
{
    return (p & 0xFF000000u) | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}
inline std::uint32_t withChannel(std::uint32_t p, int c, int v)
{
    const int shift = 8 * c;
    return (p & ~(0xFFu << shift)) | static_cast<std::uint32_t>(v) << shift;
}
inline int clamp255(std::int64_t v) { return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v)); }
// clamp(nearest(v)): the same as rounding after limiting, and safe for any
// size of v (NaN gives 0).
inline int clampNearest(double v)
{
    if (!(v > 0))
        return 0;
    if (v > 255)
        return 255;
    return picture::roundEven(v);
}
// Integer division truncating toward zero, as 64-bit.
inline std::int64_t idiv(std::int64_t a, std::int64_t b) { return a / b; }

// 6.212: three-by-three neighbourhood filters.
void Sharpen(const FilterRun& r, std::int32_t s);
void Smooth(const FilterRun& r);
void EdgeEnhance(const FilterRun& r, std::int32_t s);
void Contour(const FilterRun& r, std::int32_t colour);
void Emboss(const FilterRun& r, std::int32_t colour);
void EmbossMore(const FilterRun& r, std::int32_t colour);
void Engrave(const FilterRun& r, std::int32_t colour);
void EngraveMore(const FilterRun& r, std::int32_t colour);
void Relief(const FilterRun& r);
// 6.213: rank, morphology and region filters.
void ReduceNoise(const FilterRun& r);
void Diffuse(const FilterRun& r, std::int32_t s);
void Pixelize(const FilterRun& r, std::int32_t a);
void WaterColor(const FilterRun& r);
void Dilate(const FilterRun& r);
void Erode(const FilterRun& r);
void ConnectedContour(const FilterRun& r);
// 6.214: black and white.
void NearestColorBW(const FilterRun& r);
void EnhancedDiffusionBW(const FilterRun& r);
void OrderedDitherBW(const FilterRun& r);
void FloydSteinbergBW(const FilterRun& r, std::int32_t s);
void BurkeBW(const FilterRun& r, std::int32_t s);
void StukiBW(const FilterRun& r, std::int32_t s);
// 6.215: colour point operations and noise.
void Negative(const FilterRun& r);
void GrayScale(const FilterRun& r);
void Brightness(const FilterRun& r, std::int32_t s);
void Swapbank(const FilterRun& r, std::int32_t mode);
void Contrast(const FilterRun& r, std::int32_t s);
void Stretch(const FilterRun& r);
void AddDarkNoise(const FilterRun& r);
void Saturation(const FilterRun& r, std::int32_t s);
void Gamma(const FilterRun& r, std::int32_t s);
void AddBrightNoise(const FilterRun& r);
// 6.216: fades and spotlights (number 33..40).
void LinearFade(const FilterRun& r, int number);
void CentreFade(const FilterRun& r, bool down);
void SpotlightDown(const FilterRun& r);
void SpotlightCircle(const FilterRun& r);

} // namespace effects::named
