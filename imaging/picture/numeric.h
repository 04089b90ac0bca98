// Number rules the picture workers share: reals stored into integers round
// half to even, integer division truncates toward zero, bytes clamp to 0..255.
#pragma once

#include <cmath>
#include <cstdint>

namespace picture {

// platform::roundHalfEven's rule, inline for the per-pixel loops.
inline std::int32_t roundEven(double v)
{
    // Adding and taking away 1.5 * 2^52 leaves a whole number, rounded as the
    // default mode rounds (ties to even), for any |v| below 2^51; faster than
    // the library call in per-pixel loops.
    constexpr double kShift = 6755399441055744.0;
    if (std::fabs(v) < 2251799813685248.0)
        return static_cast<std::int32_t>((v + kShift) - kShift);
    return static_cast<std::int32_t>(std::nearbyint(v)); // default mode: ties to even
}

inline int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

} // namespace picture
