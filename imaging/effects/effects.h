// The pixel effects. Each takes the frame (its arrays, region and host) and
// its parameters by value; the region is x1, y1, x2, y2 as the callers pass
// it (the work region, or 0, 0, W, H where noted). Colours are 0x00BBGGRR;
// opacities are in tenths (1 mixes 10 % of the colour in, 10 replaces).
//
// Where the effect reads: "arrays" means the colour arrays as BeginEffect or
// the options window's opener filled them. Where it writes: Pic1 (the
// picture view) or TempMem (the work copy the options window shows).
// A statement that would divide by zero or overflow is skipped, a pixel
// whose colour cannot be composed keeps its colour, and nothing is reported.
#pragma once

#include <cstdint>

#include "imaging/effects/effect_frame.h"

namespace effects {

// Channel effects. Columns x1..x2 and rows y1..y2, both ends included.
// Menu effects (BeginEffect .. EndEffect, Pic1):
void KillComponent(EffectFrame& f, int x1, int y1, int x2, int y2, int component);   // 0 red, 1 green, 2 blue, else all
void SwapComponent(EffectFrame& f, int x1, int y1, int x2, int y2, int mode);        // 0 BGR .. 4 RBG, else nothing
void PhotoNegativeComp(EffectFrame& f, int x1, int y1, int x2, int y2, int component);
// Options window effects (arrays to TempMem, then EndEffect):
void AdjustColor(EffectFrame& f, int x1, int y1, int x2, int y2, float red, float green, float blue); // percent
void ContrastPicture(EffectFrame& f, int x1, int y1, int x2, int y2, float amount);

// Flips and mirrors of Pic1 onto itself; the stored picture takes the result.
void FlipX(EffectFrame& f);
void FlipY(EffectFrame& f);
void MirrorX(EffectFrame& f);     // right half from the left
void MirrorXRev(EffectFrame& f);  // left half from the right
void MirrorY(EffectFrame& f);     // bottom half from the top
void MirrorYRev(EffectFrame& f);  // top half from the bottom

// Relief, glow and grain. Columns x1..x2-1, rows y1..y2-1 unless noted.
void HoldRed(EffectFrame& f, int x1, int y1, int x2, int y2);    // menu, Pic1, stores into the arrays
void HoldGreen(EffectFrame& f, int x1, int y1, int x2, int y2);
void HoldBlue(EffectFrame& f, int x1, int y1, int x2, int y2);
void NeonPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount);  // reloads Tempmem2 first
void DiffusePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount);
void ErodePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount);
void BlowPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount);
void AddNoisePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount); // x1+1.., y1+1..
void FogPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount);       // rows outer
void FreezePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount);    // x1+1.., y1+1..

// Colour looks. Columns x1..x2-1, rows y1..y2-1.
void ColorEffect(EffectFrame& f, int x1, int y1, int x2, int y2, int mode); // menu modes 0..6, 8..10
void CharcoalPicture(EffectFrame& f, int x1, int y1, int x2, int y2);
void TotalEclipse(EffectFrame& f, int x1, int y1, int x2, int y2);
void PurpleRain(EffectFrame& f, int x1, int y1, int x2, int y2);
void SpookyPicture(EffectFrame& f, int x1, int y1, int x2, int y2);
void UnrealPicture(EffectFrame& f, int x1, int y1, int x2, int y2);
void BrownPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount);
void LiquidPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount);
void YellowPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount);
void DarkMoon(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount);
void FlamePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t amount);

// The overlay mask: TempMem sized to Pic1, no picture, cleared to black.
void PrepareOverlayMask(EffectFrame& f);
// Blends every non-black mask pixel in columns left..right-1 and rows
// top..bottom-1 onto Pic1 and the arrays. The colour argument has no effect:
// each pixel's colour comes from the mask.
void MixObject(EffectFrame& f, int left, int top, int right, int bottom, double opacity, std::uint32_t colour);

// Stripes on TempMem from the arrays. Columns x1..x2-1, rows y1..y2-1.
void Blinds1(EffectFrame& f, int x1, int y1, int x2, int y2, int count, bool reverse); // rows
void Blinds2(EffectFrame& f, int x1, int y1, int x2, int y2, int count, bool reverse); // columns
void Blinds3(EffectFrame& f, int x1, int y1, int x2, int y2, int count);               // rows, up and down
void Blinds4(EffectFrame& f, int x1, int y1, int x2, int y2, int count);               // columns, up and down
// Every distance-th row (column) from the first; a distance below 1 draws nothing.
void HorzLines(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour);
void VertLines(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour);

// Line patterns drawn on the mask and mixed onto Pic1 over (x1, y1)..(x2, y2),
// right and bottom excluded. AddSquares takes the work region, the others
// 0, 0, W, H. A distance below 1 draws nothing.
void AddSquares(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour);
void AddBoxes(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour);
void AddCircles(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour);
void AddDiaRLines(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour);
void AddDiaLLines(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity, std::uint32_t colour);
void AddCrossLines(EffectFrame& f, int x1, int y1, int x2, int y2, int distance, double opacity,
                   std::uint32_t colour);

// Wave lines blended straight onto Pic1 over 0, 0, W, H (right and bottom
// excluded): wave is degrees of phase per pixel, mode 0 cosine, 1 its
// absolute value, 2 the negated absolute value. A distance below 1 draws nothing.
void SinusLinX(EffectFrame& f, int x1, int y1, int x2, int y2, double opacity, int wave, int amplitude,
               std::uint32_t colour, int distance, int mode);
void SinusLinY(EffectFrame& f, int x1, int y1, int x2, int y2, double opacity, int wave, int amplitude,
               std::uint32_t colour, int distance, int mode);

// Borders of `distance` rings round Pic1, mixed like the overlays. Black
// colours count as RGB(1, 1, 1). Reduced rectangular borders then shrink the
// picture into the band; when the band leaves no room they skip the shrink.
void SBorder(EffectFrame& f, int distance, double opacity, std::uint32_t colour, bool reduced);
void GBorder1(EffectFrame& f, int distance, double opacity, std::uint32_t first, std::uint32_t second, bool reduced);
void GBorder2(EffectFrame& f, int distance, double opacity, std::uint32_t first, std::uint32_t second, bool reduced);
void CBorder(EffectFrame& f, int distance, double opacity, std::uint32_t colour);
void GCBorder1(EffectFrame& f, int distance, double opacity, std::uint32_t first, std::uint32_t second);
void GCBorder2(EffectFrame& f, int distance, double opacity, std::uint32_t first, std::uint32_t second);

} // namespace effects
