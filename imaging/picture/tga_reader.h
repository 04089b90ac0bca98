// TGA pictures: colour-mapped 8 bits (map entries of 15/16, 24 or 32 bits;
// grey when there is no map), true colour 16 (5-5-5), 24 and 32 bits,
// uncompressed or run-length encoded, stored bottom row first or top row
// first (bit 5 of the descriptor) and left to right or right to left (bit 4).
// The image ID and any colour map are skipped before the pixels. Sizes and
// counts from the file are checked: a short or hostile file is refused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QImage>

#include "imaging/picture/bitmap_reader.h"

namespace picture {

struct PictureBox;

struct TgaHeader {
    std::uint8_t IdLength = 0, ColorMapType = 0, ImageType = 0;
    std::int16_t ColorMapStart = 0, ColorMapLength = 0;
    std::uint8_t ColorMapDepth = 0;
    std::int16_t XOrigin = 0, YOrigin = 0, ImageWidth = 0, ImageHeight = 0;
    std::uint8_t PixelDepth = 0, ImageDescriptor = 0;
};

struct TgaDecode {
    bool headerRead = false;
    TgaHeader header;
    QImage image;        // RGB32, null on failure
    std::string error;
};

TgaDecode decodeTga(std::string_view file);

// The packet expansion: B bytes a pixel, output exactly `pixels` pixels;
// false when the data ends first.
bool ExpandPackets(std::string_view data, int B, std::int64_t pixels, std::string& out);

class LoadTGA : public BitmapReader {
public:
    // Reads and decodes the file into its Bitmap; false, with errorText()
    // and the Bitmap cleared, when it cannot be read or decoded.
    bool Load(const std::string& fileName);
    void DrawTGA(PictureBox& box) const { paint(box); }

    bool IsTGA() const;
    bool Compressed() const { return header_.ImageType == 9 || header_.ImageType == 10; }
    std::int16_t BPP() const { return header_.PixelDepth; }
    // In pixels 0 until a decoder has run.
    std::int32_t TGAWidth() const { return scaledWidth(); }
    std::int32_t TGAHeight() const { return scaledHeight(); }

private:
    TgaHeader header_;
};

} // namespace picture
