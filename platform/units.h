// Twips and pixels: 15 twips per pixel, fixed, as the programs assume. Qt's
// device pixel ratio takes care of dense screens.
#pragma once

#include <cmath>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

constexpr double twipsToPixels(double twips) { return twips / kTwipsPerPixel; }
constexpr double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }
inline int twipsToPixelsRounded(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// Layout positions given in twips, in whole pixels: nearest, halves away from zero.
inline int px(double twips) { return twipsToPixelsRounded(twips); }

// Whole pixels cut toward zero, for the few layouts whose windows were laid out
// with that rule (their twips are not all multiples of 15, so px() would move
// some controls by a pixel). New code uses px().
constexpr int pixelsTruncated(int twips) { return twips / kTwipsPerPixel; }

} // namespace platform
