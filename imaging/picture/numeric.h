// Number rules the picture workers share: reals stored into integers round
// half to even, integer division truncates toward zero, bytes clamp to 0..255.
#pragma once

#include <cmath>
#include <cstdint>

namespace picture {

// platform::roundHalfEven's rule, inline for the per-pixel loops.
inline std::int32_t roundEven(double v)
{
    return static_cast<std::int32_t>(std::nearbyint(v)); // default mode: ties to even
}

inline int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

} // namespace picture
