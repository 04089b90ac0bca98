/*
 * Works out the bytes a decoded picture would take and turns a size above a limit into a sentence
 * for the user. tooLargeForReader takes the size from the reader, decodedBytes gives its cost and
 * tooLargeReason words the refusal, so an empty string means there is no objection.
 */
#include "imaging/picture/picture_size.h"

#include <limits>

#include <QImage>
#include <QImageReader>

namespace picture {

std::int64_t decodedBytes(std::int64_t width, std::int64_t height, int bitsPerPixel)
{
    if (width <= 0 || height <= 0 || bitsPerPixel <= 0)
        return 0;
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    // Headers hold 16- or 32-bit sizes: a product beyond 64 bits is beyond
    // any limit, and is said as the largest number.
    if (width > kMost / 128)
        return kMost;
    // At 5 pixels of 24 bits this is (120 + 31) / 32 * 4 = 16 bytes. It is at least 4 here, so the
    // division below never meets a zero.
    const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (height > kMost / rowBytes)
        return kMost;
    return rowBytes * height;
}

std::string tooLargeReason(std::int64_t width, std::int64_t height, std::int64_t bytes, std::int64_t limitBytes)
{
    constexpr std::int64_t kMegabyte = std::int64_t{1} << 20;
    // Rounded up so that one byte over a 1024 MB limit reads 1025 MB, not 1024.
    const std::int64_t takes = bytes / kMegabyte + (bytes % kMegabyte ? 1 : 0);
    return "The picture is too large: " + std::to_string(width) + " \xC3\x97 " + std::to_string(height) +
           " pixels take " + std::to_string(takes) + " MB, more than the " + std::to_string(limitBytes / kMegabyte) +
           " MB a picture may take.";
}

std::string tooLargeForReader(QImageReader& reader, std::int64_t limitBytes, int bitsPerPixel)
{
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    if (bitsPerPixel <= 0) {
        const QImage::Format format = reader.imageFormat();
        bitsPerPixel = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    }
    const std::int64_t bytes = decodedBytes(size.width(), size.height(), bitsPerPixel);
    return bytes > limitBytes ? tooLargeReason(size.width(), size.height(), bytes, limitBytes) : std::string();
}

} // namespace picture
