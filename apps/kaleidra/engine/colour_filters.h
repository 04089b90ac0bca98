// The main window's own colour filters. Each works on the host's Pic1 image
// (what the picture shows, drawing included) over the whole picture, reading
// every pixel before it is written, so each result depends only on the
// picture as it was (the heat filter's carried colour aside). Colours are
// 0x00BBGGRR. The menu commands call BeginAction first and FinishPixelFilter
// last; these procedures do neither.
//
// Progress: where a title is named, StartProgress(H, title), the row number
// after each row, EndProgress. "Pointer" filters set the busy pointer and
// leave it for FinishPixelFilter.
#pragma once

#include <cstdint>

#include "imaging/picture/effect_host.h"
#include "platform/random.h"

namespace kaleidra {

// Keeps the strictly largest component (R, 0, 0), (0, G, 0) or (0, 0, B); a
// pixel without one takes the colour written for the pixel before it in scan
// order (black at the start). Progress "Heat", pointer unchanged.
void HeatFilter(picture::EffectHost& host);
// (R, 0, 0) and (0, G, 0): no progress, pointer unchanged.
void RedFilter(picture::EffectHost& host);
void GreenFilter(picture::EffectHost& host);
// (0, 0, B), (0, G, B), (R, 0, B), (R, G, 0): pointer, progress "Blue Filter",
// "Cyan Filter", "Magenta Filter", "Yellow Filter".
void BlueFilter(picture::EffectHost& host);
void CyanFilter(picture::EffectHost& host);
void MagentaFilter(picture::EffectHost& host);
void YellowFilter(picture::EffectHost& host);
// Every colour c becomes c mod m, m = chosen / 5 rounded; m = 0 (a chosen
// colour of 0..2) leaves the picture as it was. Pointer, "Color Filter".
void ColorFilter(picture::EffectHost& host, std::int32_t chosen);
// Green below 128 gives the grey (v, v, v), v = G / 5 rounded; otherwise
// white. Pointer, "Photo Copy".
void PhotoCopyFilter(picture::EffectHost& host);
// Rows 1..H-3, columns 1..W-3: the pixel takes the colour at (x + dx, y + dy)
// with dx and dy = 10 x two draws of `random`, rounded halves to even;
// samples off the picture are white. Pointer, "X-Noise".
void XNoiseFilter(picture::EffectHost& host, platform::Random& random);
// Every pixel of exactly `find` becomes `put`. Pointer, "Replace Color".
void ReplaceColor(picture::EffectHost& host, std::int32_t find, std::int32_t put);
// Pic1 shown, EndProgress, pointer back to normal.
void FinishPixelFilter(picture::EffectHost& host);

} // namespace kaleidra
