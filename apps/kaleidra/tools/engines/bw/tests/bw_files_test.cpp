/*
 * Checks the two-colour and 32-bit BMP writers against bytes worked out by hand, and checks how
 * saving behaves when it replaces a file or fails. Pictures enter BwBuffers through
 * BitmapToDibArrays, get a Black and White or Contour result, and become a byte string that is
 * compared with the expected header, palette and rows. readMono decodes such a string on its own,
 * so pixel positions are also tested apart from the golden bytes. Test coordinates count from 1 at
 * the bottom, while QImage rows count from 0 at the top.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "apps/kaleidra/tools/engines/bw/bw_files.h"
#include "platform/files.h"

namespace {

using kaleidra::BwBuffers;
using kaleidra::BwColour;
using kaleidra::BwColourTable;

// A picture whose Black and White result is white exactly where white(x, y)
// holds (x, y from 1, row 1 the bottom).
template <class F>
BwBuffers thresholded(int w, int h, F white)
{
    QImage picture(w, h, QImage::Format_RGB32);
    // QImage row 0 is the top, so row y from the bottom goes to h - y: with h = 3, y = 1 lands in
    // row 2 and y = 3 in row 0.
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x)
            picture.setPixel(x - 1, h - y, white(x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    BwBuffers b;
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this helper
    // returns the buffers.
    EXPECT_TRUE(b.BitmapToDibArrays(picture));
    b.BlackAndWhite(128);
    return b;
}

// Appends one char at a time, so zero bytes inside the list are kept and values above 127 keep
// their bit pattern.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// Lowest byte first, as BMP headers store numbers: 142 becomes 8E 00 00 00.
std::string le32(std::uint32_t v) { return bytes({int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int(v >> 24)}); }

// A reader of one-bit BMP files written for these tests: the colour of every
// pixel, bottom row first, or nullopt when the file is not one.
struct MonoPicture {
    int width = 0, height = 0;
    std::vector<std::vector<BwColour>> rows;   // bottom first
};

std::optional<MonoPicture> readMono(const std::string& f)
{
    // The cast to unsigned matters where char is signed: a byte of 0x80 would otherwise widen to a
    // negative number and spoil the sums in u16 and u32.
    auto u8 = [&](std::size_t i) { return static_cast<std::uint8_t>(f[i]); };
    auto u16 = [&](std::size_t i) { return static_cast<std::uint32_t>(u8(i) | (u8(i + 1) << 8)); };
    auto u32 = [&](std::size_t i) { return u16(i) | (u16(i + 2) << 16); };
    // The size test must come first. 62 bytes are 14 of file header, 40 of info header and 8 of
    // palette, so every fixed offset read after it lies inside the string.
    if (f.size() < 62 || f[0] != 'B' || f[1] != 'M' || u32(2) != f.size() || u32(14) != 40 || u16(28) != 1 ||
        u16(26) != 1 || u32(30) != 0)
        return std::nullopt;
    MonoPicture p;
    p.width = static_cast<int>(u32(18));
    p.height = static_cast<int>(u32(22));
    // Rows are padded to whole groups of 32 bits: width 1 gives 4 bytes, width 32 still 4, width
    // 33 gives 8.
    const std::size_t stride = ((static_cast<std::size_t>(p.width) + 31) / 32) * 4;
    const std::size_t offset = u32(10);
    // The rows must fill the file exactly to its end, which also keeps the pixel loop below within
    // the string.
    if (offset + stride * static_cast<std::size_t>(p.height) != f.size() || u32(34) != stride * p.height)
        return std::nullopt;
    // Each palette entry takes four bytes; the fourth is reserved and skipped.
    const BwColour palette[2] = {{u8(54), u8(55), u8(56)}, {u8(58), u8(59), u8(60)}};
    for (int y = 0; y < p.height; ++y) {
        std::vector<BwColour> row;
        for (int x = 0; x < p.width; ++x) {
            // The leftmost pixel is the highest bit of its byte: x = 0 reads bit 7 of byte 0, and
            // x = 32 reads bit 7 of byte 4.
            const std::uint8_t byte = u8(offset + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) / 8);
            row.push_back(palette[(byte >> (7 - x % 8)) & 1]);
        }
        p.rows.push_back(row);
    }
    return p;
}

const std::string kHeaderTail = std::string(16, '\0');   // resolutions, colours used, important

// Three rows of one pixel, each padded to 4 bytes, make 12 bytes of image and 62 + 12 = 74 in all.
// Only the middle row is dark, so the rows read 0x80, 0, 0x80.
TEST(TwoColourBmp, OnePixelWideGoldenBytes)
{
    const BwBuffers b = thresholded(1, 3, [](int, int y) { return y != 2; });
    const std::string expected = bytes({'B', 'M'}) + le32(74) + le32(0) + le32(62) + le32(40) + le32(1) + le32(3) +
                                 bytes({1, 0, 1, 0}) + le32(0) + le32(12) + kHeaderTail +
                                 bytes({0, 0, 0, 0, 255, 255, 255, 0}) +
                                 bytes({0x80, 0, 0, 0}) + bytes({0, 0, 0, 0}) + bytes({0x80, 0, 0, 0});
    EXPECT_EQ(kaleidra::twoColourBmpBytes(b, BwColourTable{}), expected);
}

TEST(TwoColourBmp, ThirtyThreeWideGoldenBytesAndColourTable)
{
    // The diagonal x = y and the last column white; the light entry a tint.
    const BwBuffers b = thresholded(33, 10, [](int x, int y) { return x == y || x == 33; });
    BwColourTable table;
    table.dark = {1, 2, 3};
    table.light = {200, 100, 50};
    // Collects the row numbers reported while the file is built; the last one must be the row
    // count, 10.
    std::vector<int> starts;
    const kaleidra::BwProgress progress{[&](int rows, std::string_view caption) {
                                            EXPECT_EQ(rows, 10);
                                            EXPECT_EQ(caption, "Saving");
                                        },
                                        [&](int row) { starts.push_back(row); }};
    const std::string file = kaleidra::twoColourBmpBytes(b, table, progress);
    // 33 pixels need 8 bytes a row, so ten rows take 80 bytes and the file 62 + 80 = 142. Later
    // checks compare against this layout, hence the ASSERT.
    ASSERT_EQ(file.size(), 142u);
    std::string expected = bytes({'B', 'M'}) + le32(142) + le32(0) + le32(62) + le32(40) + le32(33) + le32(10) +
                           bytes({1, 0, 1, 0}) + le32(0) + le32(80) + kHeaderTail +
                           bytes({1, 2, 3, 0, 200, 100, 50, 0});
    // The diagonal bit of each row, bottom row first: x = 1 is 0x80 in the first byte, x = 8 is
    // 0x01, and x = 9 moves on to 0x80 in the second byte.
    const int firstBytes[10][2] = {{0x80, 0}, {0x40, 0}, {0x20, 0}, {0x10, 0}, {0x08, 0},
                                   {0x04, 0}, {0x02, 0}, {0x01, 0}, {0, 0x80}, {0, 0x40}};
    // Column 33 is the top bit of the fifth byte; the three bytes after it are padding.
    for (const auto& r : firstBytes)
        expected += bytes({r[0], r[1], 0, 0, 0x80, 0, 0, 0});
    EXPECT_EQ(file, expected);
    EXPECT_EQ(starts.back(), 10);

    const auto read = readMono(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->width, 33);
    ASSERT_EQ(read->height, 10);
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 33; ++x)
            EXPECT_EQ(read->rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)],
                      (x == y || x == 33) ? table.light : table.dark) << x << "," << y;
}

// The first two cases sit on either side of the limit: 255 - (7 x 29 + 32) = 20 gives colour one,
// and a corner of 33 gives 19 and colour zero. The last two run past the ends: 255 - 458 is held
// at 0, and 255 + 320 - 232 = 343 is held at 255.
TEST(TwoColourBmp, BlueOfTwentyOrMoreIsColourOneAndInvertKeepsTheBits)
{
    // Contour on a 3 x 3 picture: the centre's blue is 255 + 8 x its own
    // minus the sum of its eight neighbours (seven of 29, one corner set).
    struct Case {
        int centreBlue;
        int cornerBlue;
        int expectedBlue;
        bool colourOne;
    };
    for (const Case c : {Case{0, 32, 20, true}, Case{0, 33, 19, false}, Case{0, 29, 23, true}, Case{0, 255, 0, false},
                         Case{40, 29, 255, true}}) {
        QImage picture(3, 3, QImage::Format_RGB32);
        picture.fill(qRgb(200, 200, 29));
        picture.setPixel(1, 1, qRgb(0, 0, c.centreBlue));
        // This is the top-left corner in QImage terms; the pixel checked as rows[0][0] further
        // down is the bottom-left one.
        picture.setPixel(0, 0, qRgb(200, 200, c.cornerBlue));
        BwBuffers b;
        ASSERT_TRUE(b.BitmapToDibArrays(picture));
        b.Contour();
        // Confirms the blue value itself first, so that a failure in the next checks points at the
        // writer and not at Contour. Pixel (2, 2) counted from 1 is rows[1][1] counted from 0.
        ASSERT_EQ(b.resultPixel(2, 2).blue, c.expectedBlue);
        BwColourTable table;
        const auto plain = readMono(kaleidra::twoColourBmpBytes(b, table));
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->rows[1][1], (c.colourOne ? BwColour{255, 255, 255} : BwColour{0, 0, 0})) << c.expectedBlue;
        EXPECT_EQ(plain->rows[0][0], (BwColour{0, 0, 0}));

        // After Invert: the same bits, the table complemented.
        table.invert();
        const std::string inverted = kaleidra::twoColourBmpBytes(b, table);
        const std::string before = kaleidra::twoColourBmpBytes(b, BwColourTable{});
        // The pixel rows begin at byte 62 and the palette fills bytes 54 to 61, so the two
        // comparisons separate the bits from the colours.
        EXPECT_EQ(inverted.substr(62), before.substr(62));
        EXPECT_EQ(inverted.substr(54, 8), bytes({255, 255, 255, 0, 0, 0, 0, 0}));
    }
}

// Buffers that never received a picture give an empty string, and saving them must report false
// without creating a file.
TEST(TwoColourBmp, EmptyBuffersWriteNothing)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("none.bmp").toStdString();
    EXPECT_TRUE(kaleidra::twoColourBmpBytes(BwBuffers{}, BwColourTable{}).empty());
    EXPECT_FALSE(kaleidra::SaveTwoColourBmp(path, BwBuffers{}, BwColourTable{}));
    EXPECT_FALSE(platform::fileExists(path));
}

TEST(BwFiles, SavesReplaceLongerFilesWholeAndFailuresReportFalse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("Result.bmp").toStdString();
    // The old file is 5000 bytes and the new one 142, so the comparison below would show any old
    // tail left behind.
    ASSERT_TRUE(platform::writeAtomic(path, std::string(5000, 'x')));

    const BwBuffers b = thresholded(33, 10, [](int x, int) { return x % 2 == 0; });
    ASSERT_TRUE(kaleidra::SaveTwoColourBmp(path, b, BwColourTable{}));
    EXPECT_EQ(platform::readBytes(path), kaleidra::twoColourBmpBytes(b, BwColourTable{}));

    ASSERT_TRUE(kaleidra::Save32BitBmp(path, b.resultImage()));
    // 54 header bytes without a palette, then four bytes a pixel: 54 + 1320 = 1374.
    EXPECT_EQ(platform::readBytes(path)->size(), 54u + 33u * 10u * 4u);

    // A write cut short fails and leaves the previous file whole.
    const auto kept = platform::readBytes(path);
    platform::failAtomicWritesAfter(20);
    EXPECT_FALSE(kaleidra::SaveTwoColourBmp(path, b, BwColourTable{}));
    EXPECT_FALSE(kaleidra::Save32BitBmp(path, b.resultImage()));
    // The limit stays in force until it is lifted, so it has to be reset here before other writes
    // are made.
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(platform::readBytes(path), kept);

    // A folder that does not exist.
    const std::string nowhere = dir.filePath("missing/folder/out.bmp").toStdString();
    EXPECT_FALSE(kaleidra::SaveTwoColourBmp(nowhere, b, BwColourTable{}));
    EXPECT_FALSE(kaleidra::Save32BitBmp(nowhere, b.resultImage()));
    // The folder exists in this case, so the null picture is the reason for the failure.
    EXPECT_FALSE(kaleidra::Save32BitBmp(path + "2", QImage()));
}

// Red depends on x, green on y and blue falls with x, so mirrored rows or exchanged channels would
// show up in the comparison. No channel leaves 0 to 255: the highest red is 200 and the lowest
// blue 95.
TEST(Bmp32, ReadsBackAsTheShownPicture)
{
    QImage shown(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            shown.setPixel(x, y, qRgb(x * 50, y * 100, 255 - x * 40));
    const std::string file = kaleidra::bmp32Bytes(shown);
    ASSERT_EQ(file.size(), 54u + 60u);
    auto u32 = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(file[i]) | static_cast<std::uint8_t>(file[i + 1]) << 8 |
                                          static_cast<std::uint8_t>(file[i + 2]) << 16 |
                                          static_cast<std::uint8_t>(file[i + 3]) << 24);
    };
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), 114u);
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 5u);
    EXPECT_EQ(u32(22), 3u);                     // positive: bottom row first
    EXPECT_EQ(file.substr(26, 4), bytes({1, 0, 32, 0}));
    EXPECT_EQ(u32(30), 0u);
    EXPECT_EQ(u32(34), 60u);
    // The first pixel stored is the bottom-left one, blue first, reserved 0.
    EXPECT_EQ(file.substr(54, 4), bytes({255, 200, 0, 0}));

    QImage back;
    ASSERT_TRUE(back.loadFromData(reinterpret_cast<const uchar*>(file.data()), static_cast<int>(file.size()), "BMP"));
    ASSERT_EQ(back.size(), shown.size());
    // The mask drops the top byte, which holds no colour in a 32-bit RGB picture.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(back.pixel(x, y) & 0xFFFFFFu, shown.pixel(x, y) & 0xFFFFFFu) << x << "," << y;

    EXPECT_TRUE(kaleidra::bmp32Bytes(QImage()).empty());
}

} // namespace
