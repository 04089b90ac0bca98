/*
 * Checks the PCX decoder both through decodePcx, which takes the file as a string, and through
 * LoadPCX, which adds loading from disk, header queries and drawing into a PictureBox. Sample
 * files are compared with reference images, while pcxFile builds tiny files whose pixels can be
 * worked out by hand. The damaged files are loaded over a good picture, because a failed load has
 * to drop the earlier one.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "imaging/picture/bitmap_reader.h"
#include "imaging/picture/pcx_reader.h"
#include "imaging/picture/picture_box.h"
#include "imaging/picture/tests/test_support.h"

namespace picture {
namespace {

// Files written by an outside encoder, each beside the same tool's decode as PPM.
TEST(PcxReader, MatchesAnIndependentDecoderPixelForPixel)
{
    // bits counts the bits per pixel within one plane, so a 24-bit picture is 8 bits in 3 planes
    // and BPP() reports 8 for it.
    struct Case { const char* file; int bits, planes; };
    constexpr Case kCases[] = {
        {"mono.pcx", 1, 1}, {"planar16.pcx", 1, 4}, {"packed16.pcx", 4, 1},
        {"c256.pcx", 8, 1}, {"c256_im.pcx", 8, 1}, {"rgb24.pcx", 8, 3}, {"rgb24_im_plain.pcx", 8, 3},
    };
    for (const auto& c : kCases) {
        LoadPCX pcx;
        ASSERT_TRUE(pcx.Load(test::dataFile(c.file))) << c.file << ": " << pcx.errorText();
        EXPECT_TRUE(pcx.IsPCX()) << c.file;
        EXPECT_EQ(pcx.BPP(), c.bits) << c.file;
        const QImage expected(QString::fromStdString(test::dataFile(std::string(c.file) + ".ppm")));
        ASSERT_FALSE(expected.isNull()) << c.file;
        // An empty text means that no pixel differs.
        EXPECT_EQ(test::firstDifference(pcx.Bitmap(), expected), "") << c.file;
    }
}

// A 128-byte header and the data after it.
std::string pcxFile(int bits, int planes, int xmin, int xmax, int ymin, int ymax, int bytesPerLine, bool rle,
                    const std::string& data)
{
    // Starting from zeros leaves the 16-colour palette at offset 16 black and the unused fields
    // empty.
    std::string h(128, '\0');
    // Header numbers are little-endian, low byte first: 32001 is 0x7D01 and is stored as 01 7D.
    auto put16 = [&](int at, int v) {
        h[static_cast<std::size_t>(at)] = static_cast<char>(v & 0xFF);
        h[static_cast<std::size_t>(at + 1)] = static_cast<char>((v >> 8) & 0xFF);
    };
    h[0] = 10;
    h[1] = 5;
    h[2] = rle ? 1 : 0;
    h[3] = static_cast<char>(bits);
    // The header stores both minimums before both maximums, unlike the parameter order of this
    // function. Both ends belong to the picture, so the width is xmax - xmin + 1.
    put16(4, xmin);
    put16(6, ymin);
    put16(8, xmax);
    put16(10, ymax);
    h[65] = static_cast<char>(planes);
    put16(66, bytesPerLine);
    return h + data;
}

TEST(PcxReader, WithoutPaletteMarker256ColoursAreGrey)
{
    // The length 4 is given because the data starts with a zero byte, which would otherwise end
    // the string at once.
    const auto d = decodePcx(pcxFile(8, 1, 0, 3, 0, 0, 4, false, std::string("\x00\x40\x80\xff", 4)));
    ASSERT_FALSE(d.image.isNull()) << d.error;
    EXPECT_EQ(d.image.pixel(1, 0), qRgb(0x40, 0x40, 0x40));
    EXPECT_EQ(d.image.pixel(3, 0), qRgb(255, 255, 255));
}

TEST(PcxReader, PaletteAfterMarker)
{
    // The marker 0x0C has to stand directly before the last 768 bytes of the file, which are 256
    // entries of red, green and blue; entry n starts at 3 * n.
    std::string data = std::string("\x01\x02", 2) + '\x0C';
    std::string palette(768, '\0');
    palette[3] = 10;  palette[4] = 20;  palette[5] = 30;   // entry 1
    palette[6] = 40;  palette[7] = 50;  palette[8] = 60;   // entry 2
    const auto d = decodePcx(pcxFile(8, 1, 0, 1, 0, 0, 2, false, data + palette));
    ASSERT_FALSE(d.image.isNull()) << d.error;
    EXPECT_EQ(d.image.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(d.image.pixel(1, 0), qRgb(40, 50, 60));
}

TEST(PcxReader, RunsAndOrigin)
{
    // 0xC0 is a run of none: it swallows the 0x55 after it.
    const std::string runs = std::string("\xC0\x55\xC3\x07\x09", 5);
    const auto d = decodePcx(pcxFile(8, 1, 10, 13, 5, 5, 4, true, runs));
    ASSERT_FALSE(d.image.isNull()) << d.error;
    EXPECT_EQ(d.image.width(), 4) << "XMin 10 to XMax 13";
    EXPECT_EQ(d.image.pixel(0, 0), qRgb(7, 7, 7));
    EXPECT_EQ(d.image.pixel(2, 0), qRgb(7, 7, 7));
    EXPECT_EQ(d.image.pixel(3, 0), qRgb(9, 9, 9));
    // 0xCA is a run of 0xCA - 0xC0 = 10, one whole line.
    const auto wide = decodePcx(pcxFile(8, 1, 10, 19, 0, 0, 10, true, std::string("\xCA\x01", 2)));
    EXPECT_EQ(wide.image.width(), 10);
}

TEST(PcxReader, PlanarSixteenColoursOfOddWidth)
{
    // Width 5, four planes of 2 bytes: pixel x takes bit (7 - x) of each plane.
    std::string planes;
    planes += std::string("\xF8\x00", 2);   // plane 0: pixels 0..4
    planes += std::string("\x50\x00", 2);   // plane 1: pixels 1, 3
    planes += std::string("\x08\x00", 2);   // plane 2: pixel 4
    planes += std::string("\x00\x00", 2);   // plane 3
    std::string file = pcxFile(1, 4, 0, 4, 0, 0, 2, false, planes);
    for (int i = 0; i < 16; ++i)
        file[static_cast<std::size_t>(16 + 3 * i)] = static_cast<char>(i * 10);   // red = 10 * index
    const auto d = decodePcx(file);
    ASSERT_FALSE(d.image.isNull()) << d.error;
    EXPECT_EQ(d.image.width(), 5);
    // Plane p adds 2^p to the colour index: pixel 1 is set in planes 0 and 1, giving 1 + 2 = 3,
    // and pixel 4 in planes 0 and 2, giving 1 + 4 = 5.
    const int expected[5] = {1, 3, 1, 3, 5};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(qRed(d.image.pixel(x, 0)), expected[x] * 10) << x;
}

class PcxFiles : public test::TempFolder {};

TEST_F(PcxFiles, DamagedFilesAreRefusedAndNeverShowTheLastPicture)
{
    std::ifstream in(test::dataFile("rgb24.pcx"), std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The cut at 200 bytes below must really remove row data, so the original has to be longer
    // than that.
    ASSERT_GT(original.size(), 300u);
    struct Case { std::string name, bytes; const char* why; };
    // Each file has a single defect. The 8 x 2 file, for example, carries all 4 rows * 2 planes *
    // 4 bytes = 32 bytes, so it can only be refused for its layout, and "narrow" has its full 12
    // bytes but needs 10 per line for its width.
    const Case kCases[] = {
        {"short.pcx", original.substr(0, 100), "header cut"},
        {"cut.pcx", original.substr(0, 200), "rows cut"},
        {"planes.pcx", pcxFile(8, 2, 0, 3, 0, 3, 4, false, std::string(32, '\1')), "8 bits x 2 planes"},
        {"huge.pcx", pcxFile(8, 1, 0, 32000, 0, 32000, 32001, true, std::string(64, '\xFF')), "header asks for a gigabyte"},
        {"negative.pcx", pcxFile(8, 1, 5, 0, 0, 0, 4, false, std::string(8, '\1')), "XMax below XMin"},
        {"narrow.pcx", pcxFile(8, 3, 0, 9, 0, 0, 4, false, std::string(12, '\1')), "lines shorter than the width"},
    };
    for (const auto& c : kCases) {
        LoadPCX pcx;
        // A good picture is loaded first, so that anything left over from it would be noticed
        // after the failure.
        ASSERT_TRUE(pcx.Load(test::dataFile("rgb24.pcx")));
        ASSERT_FALSE(pcx.Bitmap().isNull());
        EXPECT_FALSE(pcx.Load(write(c.name, c.bytes))) << c.why;
        EXPECT_FALSE(pcx.errorText().empty()) << c.why;
        EXPECT_TRUE(pcx.Bitmap().isNull()) << c.why;
        PictureBox box;
        box.resize(4, 4);
        box.BackColor = Qt::blue;
        pcx.DrawPCX(box);
        // With no bitmap to draw, the box shows its own background colour.
        EXPECT_EQ(box.Image.pixel(0, 0), QColor(Qt::blue).rgb()) << "nothing stale is painted: " << c.why;
    }
    LoadPCX planes;
    planes.Load((dir / "planes.pcx").string());
    EXPECT_TRUE(planes.IsPCX()) << "the header itself is a valid PCX header";
    LoadPCX missing;
    EXPECT_FALSE(missing.Load((dir / "none.pcx").string()));
    EXPECT_FALSE(missing.IsPCX());
}

// IsPCX is the windows' only check, and they read it after the decode.
TEST_F(PcxFiles, IsPcxLooksAtManufacturerVersionAndEncoding)
{
    struct Case { int manufacturer, version, encoding; bool valid; };
    constexpr Case kCases[] = {
        {10, 0, 1, true},  {10, 2, 0, true},  {10, 3, 1, true},  {10, 5, 1, true},  {10, 1, 1, false},
        {10, 4, 0, false}, {10, 6, 1, false}, {10, 5, 2, false}, {11, 5, 1, false}, {0, 0, 0, false},
    };
    for (const auto& c : kCases) {
        // The one data byte 0x05 is below 0xC0 and so decodes to the same pixel with or without
        // run-length encoding; only the three header bytes vary between cases.
        std::string bytes = pcxFile(8, 1, 0, 0, 0, 0, 1, false, "\x05");
        bytes[0] = static_cast<char>(c.manufacturer);
        bytes[1] = static_cast<char>(c.version);
        bytes[2] = static_cast<char>(c.encoding);
        LoadPCX pcx;
        pcx.Load(write("check.pcx", bytes));
        EXPECT_EQ(pcx.IsPCX(), c.valid) << c.manufacturer << " " << c.version << " " << c.encoding;
        // Compressed depends on the encoding byte alone, so it can be true for a header that IsPCX
        // rejects, as with manufacturer 11.
        EXPECT_EQ(pcx.Compressed(), c.encoding == 1) << c.encoding;
    }
}

TEST(PcxReader, HeaderChecksAndScaleModes)
{
    LoadPCX pcx;
    ASSERT_TRUE(pcx.Load(test::dataFile("c256.pcx")));
    EXPECT_TRUE(pcx.Compressed());
    EXPECT_EQ(pcx.ScaleMode(), 1);
    // A twip is 1/1440 inch, which makes 15 to a pixel at 96 dots per inch: 13 pixels give 195.
    EXPECT_EQ(pcx.PCXWidth(), 13 * 15) << "twips at first";
    pcx.setScaleMode(3);
    // Mode 3 is ignored and the earlier mode stays, whereas -1 further down is stored and makes
    // the width 0.
    EXPECT_EQ(pcx.ScaleMode(), 1);
    pcx.setScaleMode(0);
    EXPECT_EQ(pcx.PCXWidth(), 13);
    EXPECT_EQ(pcx.PCXHeight(), 7);
    pcx.setScaleMode(-1);
    EXPECT_EQ(pcx.ScaleMode(), -1);
    EXPECT_EQ(pcx.PCXWidth(), 0);

    std::string bad = pcxFile(8, 1, 0, 0, 0, 0, 1, false, "x");
    bad[0] = 11;
    EXPECT_FALSE(decodePcx(bad).header.Manufacturer == 10);
}

TEST(PcxReader, DrawingSizesOrStretches)
{
    LoadPCX pcx;
    ASSERT_TRUE(pcx.Load(test::dataFile("rgb24.pcx")));
    PictureBox box;
    box.resize(2, 2);
    pcx.DrawPCX(box);   // Autoscale True: the box takes the picture's size
    EXPECT_EQ(box.width(), 13);
    EXPECT_EQ(box.height(), 7);
    EXPECT_EQ(box.Image.pixel(0, 0), pcx.Bitmap().pixel(0, 0));

    PictureBox fixed;
    fixed.resize(26, 14);
    pcx.setAutoscale(0);
    pcx.DrawPCX(fixed);
    EXPECT_EQ(fixed.width(), 26) << "the box keeps its size";
    // 26 x 14 is twice 13 x 7, so the last box pixel (25, 13) shows the last picture pixel (12,
    // 6).
    EXPECT_EQ(fixed.Image.pixel(25, 13), pcx.Bitmap().pixel(12, 6)) << "the picture fills it";
}

} // namespace
} // namespace picture
