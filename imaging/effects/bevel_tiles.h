// Bevelled translucent tiles and a transparent frame, shaded onto any picture
// box pixel by pixel: each shaded pixel gets a signed light offset for its
// side of a rectangular ring and is then mixed toward an ambient colour by a
// factor k (0 keeps the shaded colour, 1 gives the ambient colour). Colours
// are 0x00BBGGRR values. Pixels off the box are left alone; calls add up.
#pragma once

#include <cstdint>
#include <string>

#include "imaging/picture/effect_host.h"
#include "imaging/picture/picture_box.h"

namespace effects {

// 0 below 0, 255 above 255, else the value.
int ClampByte(std::int64_t v);
// v and a clamped, then v (1 - k) + k a rounded half to even, kept in 0..255
// for any k (a k that is not a number keeps v).
int MixChannel(std::int64_t v, std::int64_t a, float k);
// Each channel of c plus the offset, mixed toward the ambient channel.
std::uint32_t ShadeColor(std::uint32_t c, std::int64_t offset, std::uint32_t ambient, float k);
// The light offset of side 1 top, 2 right, 3 bottom, 4 left for light angle
// 0..7 (upper left, above, upper right, right, lower right, below, lower
// left, left) and amount N; 0 outside those ranges.
std::int64_t BevelLight(int angle, int side, std::int64_t amount);
// Shades the ring from (x1, y1) to (x2, y2): the top and bottom rows first,
// then the left and right columns, each pixel read as it is shaded (corners
// twice).
void ShadeRing(picture::PictureBox& box, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
               std::int64_t amount, int angle, std::uint32_t ambient, float k);

// Divides the box into tilesWide x tilesHigh tiles (tilesHigh -1: square
// tiles, rows as the height needs) and bevels each tile's edge with rings
// every half pixel inward up to bevelWidth, amount N at the outer ring
// (hardEdge: all rings; else N / (t + 1)). Progress "Bevel" by tile column.
// The box's drawing then becomes its picture. A tile count below 1, or
// above both 1024 and the box's size in pixels, shades nothing.
void BevelTiles(picture::EffectHost& host, picture::PictureBox& box, std::int32_t tilesWide, std::int32_t tilesHigh,
                std::int32_t transparency, std::int32_t bevelWidth, std::int32_t lightAngle, bool squares,
                bool hardEdge, std::uint32_t ambient, float intensity);

// A raised outer frame, a sunken inner frame 20 pixels lower at the top,
// and the title "[name]" (the part after its last backslash) at (6, 3) in
// white, 10 points; with no title, `windowText` (the bevel window's title
// box) as it is.
void DrawTransparentFrame(picture::PictureBox& box, const std::string& title, std::uint32_t ambient, float k,
                          const std::string& windowText);

} // namespace effects
