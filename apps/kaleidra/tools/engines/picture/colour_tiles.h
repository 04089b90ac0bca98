// The colour tile picture of the colour pickers: 18 columns by 8 rows of
// tiles, 199 x 97 pixels. Each tile is 10 x 11 pixels inside one-pixel
// dark grid lines. Rows 1 to 7 run through 18 hues (20 degrees apart) from
// pale to deep; row 8 holds 18 grey steps from white to black. Drawn here,
// the same every time.
#pragma once

#include <QImage>

namespace kaleidra {

inline constexpr int kTileColumns = 18, kTileRows = 8;
inline constexpr int kTileWidth = 11, kTileHeight = 12;   // with one grid line
inline constexpr int kTilePictureWidth = kTileColumns * kTileWidth + 1;    // 199
inline constexpr int kTilePictureHeight = kTileRows * kTileHeight + 1;     // 97

QImage colourTilePicture();

// The colour of a picture at a point as 0x00BBGGRR, or -1 for a point
// outside it.
long pictureColourAt(const QImage& picture, int x, int y);

} // namespace kaleidra
