// The bitmap shared by the PCX and TGA readers: each successful decode makes
// it, each failed decode clears it (so a bad file never shows the previous
// picture), and painting always paints it into a picture box.
#pragma once

#include <cstdint>
#include <utility>

#include <QImage>

namespace picture {

struct PictureBox;

QImage& CurrentBitmap();

// (width * 15, height * 15): twips at the fixed 15 twips per pixel.
std::pair<std::int32_t, std::int32_t> TwipsSize(std::int32_t width, std::int32_t height);

// Clears the box; then, when there is a bitmap, sizes the box to width by
// height with autoscale True (-1) and stretches the width by height bitmap
// over the whole box.
void PaintBitmap(std::int32_t width, std::int32_t height, PictureBox& box, std::int16_t autoscale);

// Readers refuse pictures beyond this many pixels.
inline constexpr std::int64_t kMaxReaderPixels = std::int64_t{1} << 26;

} // namespace picture
