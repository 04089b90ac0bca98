// Number rules the picture workers and the pixel effects share: reals stored
// into integers round half to even (checked where a value may not fit),
// integer division truncates toward zero, bytes clamp to 0..255.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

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

// The same rule into 64 bits, for coordinates that may lie far outside a picture.
inline std::int64_t roundEven64(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

// Checked roundings: a real rounded half to even into a 16-bit or 32-bit
// integer; false (and `out` untouched) when it is not a number or lies
// outside that range, so a caller can skip the store that would not fit.
inline bool round16(double v, std::int32_t& out)
{
    if (!(v >= -32768.5 && v <= 32767.5))
        return false;
    const std::int32_t r = roundEven(v);
    if (r < -32768 || r > 32767)
        return false;
    out = r;
    return true;
}

inline bool round32(double v, std::int32_t& out)
{
    if (!(v >= -2147483648.5 && v <= 2147483647.5))
        return false;
    const double r = std::nearbyint(v); // ties to even in the default mode
    if (r < -2147483648.0 || r > 2147483647.0)
        return false;
    out = static_cast<std::int32_t>(r);
    return true;
}

// A 64-bit intermediate stored into a 32-bit integer; false on overflow.
inline bool fit32(std::int64_t v, std::int32_t& out)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

inline int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

} // namespace picture
