// The working picture as a bottom-up 24-bit bitmap in memory: rows of blue,
// green, red bytes, row 0 the bottom line, each row padded to a multiple of
// four bytes (a cut-out area may be unpadded). Element (i, r) lies
// r * rowBytes + i bytes into `bytes`. Workers rewrite it in place.
#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

namespace picture {

struct PictureBox;

struct PixelBuffer {
    int width = 0;      // pixels a row; the bytes beyond 3 * width are padding
    int height = 0;
    int rowBytes = 0;
    std::vector<std::uint8_t> bytes;

    static PixelBuffer padded(int width, int height);   // rows of ScanLineBytes(width)
    static PixelBuffer unpadded(int width, int height); // rows of 3 * width

    bool empty() const { return bytes.empty(); }
    int ubound1() const { return rowBytes - 1; }
    int ubound2() const { return height - 1; }
    std::uint8_t* row(int r) { return bytes.data() + static_cast<std::size_t>(r) * rowBytes; }
    const std::uint8_t* row(int r) const { return bytes.data() + static_cast<std::size_t>(r) * rowBytes; }
    std::uint8_t& at(int i, int r) { return row(r)[i]; }
    std::uint8_t at(int i, int r) const { return row(r)[i]; }
    // A pixel's three bytes as one number, the first (blue) byte lowest.
    std::int32_t value(int x, int r) const
    {
        const std::uint8_t* p = row(r) + 3 * x;
        return p[0] | (p[1] << 8) | (p[2] << 16);
    }
    void setValue(int x, int r, std::int32_t v)
    {
        std::uint8_t* p = row(r) + 3 * x;
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
        p[2] = static_cast<std::uint8_t>(v >> 16);
    }
};

// The bitmap information header that travels with a buffer.
struct BitmapInfoHeader {
    std::int32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::int16_t biPlanes = 1;
    std::int16_t biBitCount = 24;
    std::int32_t biCompression = 0;
    std::int32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0, biYPelsPerMeter = 0, biClrUsed = 0, biClrImportant = 0;
};

// 3 * width + 3 with the two lowest bits cleared.
constexpr std::int32_t ScanLineBytes(std::int32_t width) { return (3 * width + 3) & ~3; }

// Buffer from an image and back; the header describes the buffer.
PixelBuffer bufferFromImage(const QImage& image);
QImage imageFromBuffer(const PixelBuffer& buffer);
BitmapInfoHeader headerFor(const PixelBuffer& buffer);

// Reads the box's stored picture into buffer and header; false when the box
// holds no picture.
bool PictureToPixelArray(const PictureBox& box, PixelBuffer& buffer, BitmapInfoHeader& header);
// Draws the buffer at the box's top-left corner onto its surface (the stored
// picture is unchanged); false when nothing was drawn.
bool PixelArrayToPicture(PictureBox& box, const PixelBuffer& buffer, const BitmapInfoHeader& header);

// A colour that may name a system colour (high bit set) as a plain
// 0x00BBGGRR value; -1 when the system colour is unknown.
std::int32_t TranslateColor(std::int32_t colour);

struct SplitColour {
    std::int32_t SplitRed, SplitGreen, SplitBlue;
};
// Takes 0x00BBGGRR apart with truncating divisions (-1 gives red -1).
SplitColour SplitRGB(std::int32_t colour);

// Angle of the point (x, y): atan(y / x), plus pi for negative x; x of 0 is
// taken as 0.0001 unless y is 0 too (then 0).
double PointAngle(double y, double x);
// Bessel function of the first kind, order 1, by its power series.
double BesselJ1(double x);
inline void ClampByte(std::int32_t& v) { v = v < 0 ? 0 : (v > 255 ? 255 : v); }

inline constexpr double kPi = 3.14159265359;

} // namespace picture
