// PCX pictures of 1 bit (black and white), 1 bit x 4 planes and 4 bits
// (16 colours from the header), 8 bits (the 256-colour palette after the
// marker 12 at length - 769, else grey) and 8 bits x 3 planes, run-length
// encoded or plain. Every size comes from the file and is checked before use:
// a short, damaged or hostile file is refused with a reason.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QImage>

#include "imaging/picture/bitmap_reader.h"

namespace picture {

struct PictureBox;

struct PcxHeader {
    std::uint8_t Manufacturer = 0, Version = 0, Encoding = 0, BitsPerPixel = 0;
    std::int16_t XMin = 0, YMin = 0, XMax = 0, YMax = 0, HDpi = 0, VDpi = 0;
    std::uint8_t ColorMap[48] = {};
    std::uint8_t Reserved = 0, NPlanes = 0;
    std::int16_t BytesPerLine = 0, PaletteInfo = 0, HScreenSize = 0, VScreenSize = 0;
};

struct PcxDecode {
    bool headerRead = false;
    PcxHeader header;
    QImage image;        // RGB32, null on failure
    std::string error;   // why there is no image
};

// Decodes a whole PCX file held in memory.
PcxDecode decodePcx(std::string_view file);

// The reader as the windows use it: Load, then IsPCX, then the size, then
// DrawPCX into a hidden picture box.
class LoadPCX : public BitmapReader {
public:
    // Reads and decodes the file; the picture becomes its Bitmap. False,
    // with errorText() and the Bitmap cleared, when the file cannot be read
    // or decoded.
    bool Load(const std::string& fileName);
    void DrawPCX(PictureBox& box) const { paint(box); }

    bool IsPCX() const;
    bool Compressed() const { return header_.Encoding == 1; }
    std::int16_t BPP() const { return header_.BitsPerPixel; }
    std::int32_t PCXWidth() const { return scaledWidth(); }
    std::int32_t PCXHeight() const { return scaledHeight(); }

private:
    PcxHeader header_;
};

} // namespace picture
