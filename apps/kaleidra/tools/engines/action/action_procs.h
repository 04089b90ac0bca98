// The Action Options window's own pixel procedures, on a picture box's image
// (its drawing surface, as the window's pixel reads and writes see it), with
// progress on the host's bar. No widgets.
//
// Colours are 0x00BBGGRR. A point off the picture reads as -1 (red -1,
// green 0, blue 0 once split) and a write there is dropped.
//
// The shift rule (Lp, Dp, StratifyPicture): each of red, green and blue takes
// c + d only when that lies within 0 to 255, else keeps c; nothing is clamped.
#pragma once

#include <cstdint>

namespace picture {
class EffectHost;
struct PictureBox;
} // namespace picture

namespace kaleidra {

// The colour with the shift rule applied to its three components.
std::int32_t ShiftComponents(std::int32_t colour, int d);

// Lighten (d = 5 x percent) or darken (d = -5 x percent) the pixel (x, y) of
// the box by the shift rule; returns the colour written. A point off the
// picture is left alone.
std::int32_t Lp(picture::PictureBox& box, int x, int y, int percent);
std::int32_t Dp(picture::PictureBox& box, int x, int y, int percent);

// Every pixel becomes the grey of its green component. "Gray Scale".
void GreenGrayScale(picture::EffectHost& host, picture::PictureBox& box);
// Grey first, then pixels with all components above 120, or all from 51 to
// 119, lightened by round(amount / 3). "Gray Scale", then "Aqua Photo".
void AquaPhoto(picture::EffectHost& host, picture::PictureBox& box, std::int32_t amount);
// Pixels with all components above 120 darkened, with all below 120
// lightened, by round(amount / 10). "Aqua Lines".
void AquaLines(picture::EffectHost& host, picture::PictureBox& box, std::int32_t amount);
// Each pixel's luminance (0 to 240) raised by the amount, capped at 240, hue
// and saturation kept; column by column. "Lighten".
void LightenPicture(picture::EffectHost& host, picture::PictureBox& box, std::int32_t amount);
// Rows shifted in a five-row pattern: amount / 2, amount, amount / 2,
// amount / 5, amount / 5 (rounded halves to even). "Stratify".
void StratifyPicture(picture::EffectHost& host, picture::PictureBox& box, std::int32_t amount);
// Blocks of size s (at least 1) from the top left while a block's corner lies
// at most two pixels before the right and bottom edges, each painted over
// s + 1 columns and rows in the mean of 4s samples along its top edge, its
// diagonal and its left edge. "Mosaic".
void BlockMosaic(picture::EffectHost& host, picture::PictureBox& box, std::int32_t size);
// Row k (counting from 1 at the top) moved up by round(sin(k) x amplitude)
// pixels, in place from the top down. "H2O Picture".
void H2OPicture(picture::EffectHost& host, picture::PictureBox& box, std::int32_t amplitude);

} // namespace kaleidra
