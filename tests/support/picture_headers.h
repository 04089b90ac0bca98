// Picture files made for tests: a PNG that is only a header claiming any
// size, a JPEG from Qt's writer (baseline or progressive) whose frame
// header can be made to claim another size, and the same JPEG with a camera's
// orientation tag, as phones write portraits, with a picture whose turn can
// be read back from its colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace testsupport {

namespace detail {

inline void putBigEndian(std::string& out, std::uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline void putLittleEndian(std::string& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::uint32_t crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

inline std::string pngChunk(const std::string& type, const std::string& data)
{
    std::string out;
    detail::putBigEndian(out, static_cast<std::uint32_t>(data.size()), 4);
    out += type + data;
    detail::putBigEndian(out, detail::crc32(type + data), 4);
    return out;
}

} // namespace detail

// A PNG whose header claims any size, with good check values, followed by
// data that holds no row: a reader knows the size and finds the rows
// missing. Colour kind 2 is 8-bit RGB, 0 8-bit grey.
inline std::string pngHeaderClaiming(std::uint32_t width, std::uint32_t height, int colourKind = 2)
{
    std::string header;
    detail::putBigEndian(header, width, 4);
    detail::putBigEndian(header, height, 4);
    header += std::string("\x08", 1) + static_cast<char>(colourKind) + std::string("\x00\x00\x00", 3);
    return std::string("\x89PNG\r\n\x1a\n", 8) + detail::pngChunk("IHDR", header) +
           detail::pngChunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + detail::pngChunk("IEND", "");
}

// The JPEG file Qt's writer makes of the picture.
inline std::string jpegOf(const QImage& image, int quality = 90, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        return {};
    return bytes.toStdString();
}

// The JPEG with its frame header's height and width set to these; empty
// when it has no frame header.
inline std::string jpegClaiming(std::string jpeg, std::uint16_t width, std::uint16_t height)
{
    for (std::size_t at = 2; at + 9 <= jpeg.size();) {
        const auto code = static_cast<unsigned char>(jpeg[at + 1]);
        const std::size_t length = static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]);
        if (code == 0xC0 || code == 0xC2) {
            std::string size;
            detail::putBigEndian(size, height, 2);
            detail::putBigEndian(size, width, 2);
            jpeg.replace(at + 5, 4, size);
            return jpeg;
        }
        at += 2 + length;
    }
    return {};
}

// The JPEG with an EXIF block right after its start marker that holds one
// entry: the orientation (1 upright, 6 to be turned a quarter clockwise).
inline std::string jpegWithOrientation(const std::string& jpeg, int orientation)
{
    std::string tiff("II*\0", 4);
    detail::putLittleEndian(tiff, 8, 4);
    detail::putLittleEndian(tiff, 1, 2);      // one entry
    detail::putLittleEndian(tiff, 0x0112, 2); // orientation
    detail::putLittleEndian(tiff, 3, 2);      // a short
    detail::putLittleEndian(tiff, 1, 4);
    detail::putLittleEndian(tiff, static_cast<std::uint32_t>(orientation), 4);
    detail::putLittleEndian(tiff, 0, 4);      // no next directory
    const std::string block = std::string("Exif\0\0", 6) + tiff;
    std::string segment = "\xFF\xE1";
    detail::putBigEndian(segment, static_cast<std::uint32_t>(block.size() + 2), 2);
    return jpeg.substr(0, 2) + segment + block + jpeg.substr(2);
}

// 48 x 32 in four flat quarters, as a camera's sensor stored them: red,
// green / blue, white.
inline QImage quarters()
{
    QImage image(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            image.setPixel(x, y, y < 16 ? (x < 24 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                        : (x < 24 ? qRgb(0, 0, 255) : qRgb(255, 255, 255)));
    return image;
}

// The colours at the middle of a picture's top left, top right, bottom left
// and bottom right quarters, each channel rounded to 0 or 255, so that a
// lossy file's colours compare exactly.
inline std::vector<QRgb> quarterColours(const QImage& image)
{
    const int w = image.width(), h = image.height();
    std::vector<QRgb> out;
    for (const QPoint at : {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
                            QPoint(3 * w / 4, 3 * h / 4)}) {
        const QRgb c = image.pixel(at);
        auto level = [](int v) { return v < 128 ? 0 : 255; };
        out.push_back(qRgb(level(qRed(c)), level(qGreen(c)), level(qBlue(c))));
    }
    return out;
}

// quarters() as a phone's portrait: stored lying on its side (48 x 32), with
// the tag that says to turn it a quarter clockwise. Shown upright it is
// 32 x 48 with these quarter colours.
inline std::string sidewaysPortrait() { return jpegWithOrientation(jpegOf(quarters(), 95), 6); }
inline std::vector<QRgb> uprightPortraitColours()
{
    return {qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(0, 255, 0)};
}

} // namespace testsupport
