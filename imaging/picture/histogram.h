// Tonal range of a PixelBuffer: contrast stretch with clipping and histogram
// equalisation. Each builds a 256-level histogram of one channel (0 blue,
// 1 green, 2 red, 3 the mean of the three rounded half to even, 4 the largest;
// any other counts every pixel at level 0) and applies one mapping to every
// colour byte. Only pixels are counted and mapped, never row padding.
#pragma once

#include <array>
#include <cstdint>

#include "imaging/picture/pixel_buffer.h"

namespace picture {

class cHistogram {
public:
    void setBPP(std::int32_t v) { bpp_ = v; }
    std::int32_t BPP() const { return bpp_; }

    // Spreads the levels between the delta-percent clip points over 0..255.
    // A StretchFactor above 1 or below 0 becomes 1, also in the caller's
    // variable. A picture whose counted samples all lie at one level is left
    // unchanged.
    void StretchHisto(PixelBuffer& picture, std::int32_t delta, float& StretchFactor, std::int32_t htType);
    void EqualizeHisto(PixelBuffer& picture, std::int32_t htType);

    using Histogram = std::array<std::int64_t, 256>;
    // The number of samples counted.
    std::int64_t BuildHistogram(const PixelBuffer& picture, Histogram& h, std::int32_t htType) const;
    // The smallest level L in 1..255 whose share of levels 1..L exceeds
    // percent / 100, else 0.
    static int HistogramLevel(const Histogram& h, double percent, std::int64_t total);

private:
    void applyMap(PixelBuffer& picture, const std::array<std::uint8_t, 256>& map) const;
    std::int32_t bpp_ = 4;
};

} // namespace picture
