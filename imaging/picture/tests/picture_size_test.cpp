// The words for a picture refused for its size, and the size read from a
// file's header before it is decoded.
#include <gtest/gtest.h>

#include <limits>

#include <QBuffer>
#include <QImageReader>

#include "imaging/picture/picture_size.h"
#include "tests/support/picture_headers.h"

namespace picture {
namespace {

constexpr std::int64_t kMegabyte = std::int64_t{1} << 20;

std::string readerReason(const std::string& bytes, std::int64_t limit, int bits = 0)
{
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return tooLargeForReader(reader, limit, bits);
}

TEST(PictureSize, BytesOfADecodedPicture)
{
    struct Case {
        std::int64_t width, height;
        int bits;
        std::int64_t bytes;
    };
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    const Case kCases[] = {
        {16384, 16384, 32, 1024 * kMegabyte},
        {3, 2, 8, 4 * 2},             // rows padded to 32 bits
        {33, 1, 1, 8},
        {0, 100, 32, 0},
        {100, -1, 32, 0},
        {0xFFFFFFFF, 0xFFFFFFFF, 128, kMost}, // beyond 64 bits: the largest number, no overflow
        {std::int64_t{1} << 40, 4, 32, std::int64_t{1} << 44},
        {std::int64_t{1} << 40, std::int64_t{1} << 30, 32, kMost},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(decodedBytes(c.width, c.height, c.bits), c.bytes) << c.width << " x " << c.height << " x " << c.bits;
}

TEST(PictureSize, TheReasonGivesTheSizeWhatItTakesAndTheLimit)
{
    EXPECT_EQ(tooLargeReason(65000, 65000, decodedBytes(65000, 65000, 32), 1024 * kMegabyte),
              "The picture is too large: 65000 \u00d7 65000 pixels take 16118 MB, more than the 1024 MB a picture may "
              "take.");
    // A part of a megabyte over the limit is never said as the limit itself.
    EXPECT_EQ(tooLargeReason(16384, 16385, decodedBytes(16384, 16385, 32), 1024 * kMegabyte),
              "The picture is too large: 16384 \u00d7 16385 pixels take 1025 MB, more than the 1024 MB a picture may "
              "take.");
}

// The header's size against the limit, at the depth the caller holds or the
// one the file decodes to: a grey picture takes a quarter of a colour one.
TEST(PictureSize, TheHeaderDecidesBeforeAnyDecoding)
{
    const std::int64_t limit = 256 * kMegabyte;
    const std::string colour = testsupport::pngHeaderClaiming(15000, 15000);
    const std::string grey = testsupport::pngHeaderClaiming(15000, 15000, 0);
    EXPECT_EQ(readerReason(colour, limit),
              "The picture is too large: 15000 \u00d7 15000 pixels take 859 MB, more than the 256 MB a picture may take.");
    EXPECT_EQ(readerReason(grey, limit), "") << "215 MB at 8 bits a pixel";
    EXPECT_NE(readerReason(grey, limit, 32), "") << "a caller that holds 32 bits a pixel";
    EXPECT_EQ(readerReason(testsupport::pngHeaderClaiming(8192, 8192), limit), "") << "exactly at the limit";
    EXPECT_NE(readerReason(testsupport::pngHeaderClaiming(8192, 8193), limit), "");
    EXPECT_EQ(readerReason("no picture at all", limit), "");

    // The reader stays ready to read what it measured.
    QImage small(7, 5, QImage::Format_RGB32);
    small.fill(qRgb(10, 200, 30));
    QByteArray data;
    QBuffer out(&data);
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(small.save(&out, "png"));
    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in);
    EXPECT_EQ(tooLargeForReader(reader, limit), "");
    EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), small);
}

} // namespace
} // namespace picture
