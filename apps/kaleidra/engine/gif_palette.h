// The palette and indexes a GIF file stores. A picture of 256 colours or
// fewer keeps every colour exactly (palette in order of first appearance).
// A picture with more colours gets a palette cut to its own colours (median
// cut over a 5-5-5 histogram, weighted by pixel counts, each entry the mean
// of its pixels) and its pixels mapped with error diffusion (Floyd and
// Steinberg), so gradients keep their look. Costs one pass to count the
// colours and, when reduced, two more passes over the picture.
#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

namespace kaleidra {

struct IndexedPicture {
    int width = 0, height = 0;
    std::vector<QRgb> palette;          // 1..256 opaque colours
    std::vector<std::uint8_t> indexes;  // width x height, row by row
    bool exact = false;                 // every pixel kept its colour
};

// Empty (no palette) for a null picture.
IndexedPicture indexForGif(const QImage& image);

} // namespace kaleidra
