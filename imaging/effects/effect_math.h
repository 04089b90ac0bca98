// Number rules of the pixel effects. A statement that would divide by zero or
// put a real outside its integer's range is skipped and its target keeps the
// value it had, so the helpers here (and the checked roundings of
// imaging/picture/numeric.h) report failure instead of producing a value.
// Colours are 0x00BBGGRR values (red lowest).
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "imaging/picture/numeric.h"

namespace effects {

// The lowest 16 bits of a 32-bit component, as a signed number.
inline std::int32_t low16(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

// Composing a pixel from components held as 32-bit integers: each keeps its
// lowest 16 bits, a component above 255 counts as 255, and a negative one
// makes the write fail (nullopt).
inline std::optional<std::uint32_t> composeLong(std::int32_t r, std::int32_t g, std::int32_t b)
{
    r = low16(r);
    g = low16(g);
    b = low16(b);
    if (r < 0 || g < 0 || b < 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(std::min(r, 255) | std::min(g, 255) << 8 | std::min(b, 255) << 16);
}

// Composing from components held as reals: each is rounded to a 16-bit
// integer first; one outside that range makes the write fail.
inline std::optional<std::uint32_t> composeReal(double r, double g, double b)
{
    std::int32_t ri = 0, gi = 0, bi = 0;
    if (!picture::round16(r, ri) || !picture::round16(g, gi) || !picture::round16(b, bi))
        return std::nullopt;
    return composeLong(ri, gi, bi);
}

// The components of a colour value as the frame splits a pixel it reads
// (-1, the colour of a point off the picture, splits into -1, -1, 255).
struct Components {
    std::int32_t r, g, b;
};
inline Components splitColour(std::int32_t c)
{
    // c mod 256 with the dividend's sign; green from c with its low byte
    // cleared; blue from the third byte.
    const std::int32_t r = c % 256;
    const std::int32_t g = (static_cast<std::int32_t>(static_cast<std::uint32_t>(c) & 0xFFFFFF00u) / 256) % 256;
    const std::int32_t b = static_cast<std::int32_t>((static_cast<std::uint32_t>(c) & 0xFF0000u) >> 16);
    return {r, g, b};
}

// The split of the edge and fade effects: the colour divided (truncating
// toward zero) by 1, 256 and 65536, each quotient's low byte; the no-colour
// value gives (255, 0, 0) here.
inline Components ColorToRGB(std::int32_t c)
{
    return {c & 255, (c / 256) & 255, (c / 65536) & 255};
}

inline std::int32_t redOf(std::uint32_t c) { return static_cast<std::int32_t>(c & 0xFF); }
inline std::int32_t greenOf(std::uint32_t c) { return static_cast<std::int32_t>((c >> 8) & 0xFF); }
inline std::int32_t blueOf(std::uint32_t c) { return static_cast<std::int32_t>((c >> 16) & 0xFF); }

} // namespace effects
