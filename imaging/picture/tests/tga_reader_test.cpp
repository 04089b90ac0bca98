/*
 * Checks the TGA decoder on three kinds of input: sample files compared with reference pictures,
 * files built in memory by tgaFile, and damaged files written to a temporary folder. decodeTga
 * takes the bytes directly, while LoadTGA takes a path and is also asked for type, depth, size and
 * drawing. ExpandPackets is tested on its own for packet lengths. Expected pixels are in image
 * coordinates, so with descriptor 0 the first stored row is the bottom line.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "imaging/picture/bitmap_reader.h"
#include "imaging/picture/picture_box.h"
#include "imaging/picture/tga_reader.h"
#include "imaging/picture/tests/test_support.h"

namespace picture {
namespace {

TEST(TgaReader, MatchesAnIndependentDecoderPixelForPixel)
{
    struct Case { const char* file; int depth; bool compressed; };
    constexpr Case kCases[] = {
        {"cmap8.tga", 8, true},          {"cmap8_raw.tga", 8, false},    {"cmap8_im.tga", 8, false},
        {"grey8_rle.tga", 8, false},     {"rgb24_raw.tga", 24, false},   {"rgb24_rle.tga", 24, true},
        {"rgb24_im.tga", 24, false},     {"rgb24_im_rle.tga", 24, true}, {"rgb24_im_top.tga", 24, false},
        {"rgb24_im_top_rle.tga", 24, true}, {"rgba32_im.tga", 32, false}, {"rgba32_im_rle.tga", 32, true},
    };
    for (const auto& c : kCases) {
        LoadTGA tga;
        ASSERT_TRUE(tga.Load(test::dataFile(c.file))) << c.file << ": " << tga.errorText();
        EXPECT_TRUE(tga.IsTGA()) << c.file;
        EXPECT_EQ(tga.BPP(), c.depth) << c.file;
        EXPECT_EQ(tga.Compressed(), c.compressed) << c.file;
        // The reference is the sample's full name with .ppm added, as in rgb24_raw.tga.ppm. One
        // that cannot be loaded gives a null image, which stops the test at the next line.
        const QImage expected(QString::fromStdString(test::dataFile(std::string(c.file) + ".ppm")));
        ASSERT_FALSE(expected.isNull()) << c.file;
        // The comparison leaves alpha out, so the 32-bit samples are checked for their colours
        // alone.
        EXPECT_EQ(test::firstDifference(tga.Bitmap(), expected), "") << c.file;
    }
}

TEST(TgaReader, BothRowOrdersShowTheSameImage)
{
    // One tool stored the rows bottom first, the other top first.
    LoadTGA bottom, top;
    ASSERT_TRUE(bottom.Load(test::dataFile("rgb24_raw.tga")));
    ASSERT_TRUE(top.Load(test::dataFile("rgb24_im_top.tga")));
    EXPECT_EQ(test::firstDifference(top.Bitmap(), bottom.Bitmap()), "");
}

// Joins an 18-byte header, the id, the colour map and the pixels in the order the format needs.
// Nothing is checked against the data, so a test can claim more pixels or map entries than it
// supplies.
std::string tgaFile(int type, int depth, int w, int h, int descriptor, const std::string& pixels,
                    int mapType = 0, int mapStart = 0, int mapLength = 0, int mapDepth = 0, const std::string& map = {},
                    const std::string& id = {})
{
    std::string f(18, '\0');
    // Header words are stored low byte first: 32767 becomes FF 7F. Bytes 8 to 11, the picture's
    // origin, are not set and stay zero.
    auto put16 = [&](int at, int v) {
        f[static_cast<std::size_t>(at)] = static_cast<char>(v & 0xFF);
        f[static_cast<std::size_t>(at + 1)] = static_cast<char>((v >> 8) & 0xFF);
    };
    f[0] = static_cast<char>(id.size());
    f[1] = static_cast<char>(mapType);
    f[2] = static_cast<char>(type);
    put16(3, mapStart);
    put16(5, mapLength);
    f[7] = static_cast<char>(mapDepth);
    put16(12, w);
    put16(14, h);
    f[16] = static_cast<char>(depth);
    f[17] = static_cast<char>(descriptor);
    return f + id + map + pixels;
}

TEST(TgaReader, SixteenBitPixelsAreFiveBitsAChannel)
{
    // 0x7C00 red, 0x03E0 green, 0x001F blue, 0x8000 attribute only; bottom row first.
    const std::string px("\x00\x7C\xE0\x03\x1F\x00\x00\x80", 8);
    // The bytes 00 7C make the word 0x7C00, whose red field is 31; shifted up three places that is
    // 248, not 255.
    const auto d = decodeTga(tgaFile(2, 16, 2, 2, 0, px));
    ASSERT_FALSE(d.image.isNull()) << d.error;
    EXPECT_EQ(d.image.pixel(0, 1), qRgb(248, 0, 0));
    EXPECT_EQ(d.image.pixel(1, 1), qRgb(0, 248, 0));
    EXPECT_EQ(d.image.pixel(0, 0), qRgb(0, 0, 248));
    EXPECT_EQ(d.image.pixel(1, 0), qRgb(0, 0, 0));
}

TEST(TgaReader, ColourMapFillsFromEntryZero)
{
    // Sixteen 24-bit entries stored from index 16: entry i is (blue i, green 0, red 100).
    std::string map;
    for (int i = 0; i < 16; ++i)
        map += std::string{static_cast<char>(i), '\0', 'd'};
    const std::string px("\x00\x0F\x05", 3);
    // Pixel bytes 0, 15 and 5 pick entries 0, 15 and 5 although the header gives 16 as the first
    // index. The three-byte id makes the map start at byte 21, so a reader that skips the id
    // field's length fails here.
    const auto d = decodeTga(tgaFile(1, 8, 3, 1, 0, px, 1, 16, 16, 24, map, "id!"));
    ASSERT_FALSE(d.image.isNull()) << d.error;
    EXPECT_EQ(d.image.pixel(0, 0), qRgb(100, 0, 0));
    EXPECT_EQ(d.image.pixel(1, 0), qRgb(100, 0, 15));
    EXPECT_EQ(d.image.pixel(2, 0), qRgb(100, 0, 5));

    // 16-bit map entries, five bits a channel shifted up three places.
    const auto e = decodeTga(tgaFile(1, 8, 1, 1, 0, std::string(1, '\0'), 1, 0, 1, 16, std::string("\x1F\x7C", 2)));
    // The entry is 0x7C1F: red 31, green 0, blue 31.
    ASSERT_FALSE(e.image.isNull()) << e.error;
    EXPECT_EQ(e.image.pixel(0, 0), qRgb(248, 0, 248));
}

TEST(TgaReader, RightToLeftRows)
{
    const std::string px("\x01\x01\x01\x02\x02\x02", 6);
    // Descriptor bit 0x10 marks rows stored right to left, so the second stored pixel is the left
    // one.
    const auto d = decodeTga(tgaFile(2, 24, 2, 1, 0x10, px));
    ASSERT_FALSE(d.image.isNull());
    EXPECT_EQ(d.image.pixel(0, 0), qRgb(2, 2, 2));
}

TEST(ExpandPackets, RunAndRawPacketLengths)
{
    struct Case { std::string data; std::int64_t pixels; std::string out; };
    // The first byte of a packet has the run flag in bit 7 and the pixel count less one in the
    // other seven. So 0x81 is a run of 2, 0x01 a raw packet of 2, and 0xFF a run of 128, the
    // longest.
    const Case kCases[] = {
        {std::string("\x80\x07", 2), 1, "\x07"},
        {std::string("\xFF\x07", 2), 128, std::string(128, '\x07')},
        {std::string("\x00\x09", 2), 1, "\x09"},
        {std::string("\x7F", 1) + std::string(128, 'a'), 128, std::string(128, 'a')},
        {std::string("\x81\x05\x01\x06\x07", 5), 4, "\x05\x05\x06\x07"},
        {std::string("\xFF\x07", 2), 3, "\x07\x07\x07"},   // a run past the picture is cut
    };
    for (const auto& c : kCases) {
        std::string out;
        EXPECT_TRUE(ExpandPackets(c.data, 1, c.pixels, out)) << c.pixels;
        EXPECT_EQ(out, c.out) << c.pixels;
    }
    std::string out;
    // 0x85 gives 6 of the 10 pixels and then the data stops. Below, 0x05 announces six raw bytes
    // and two follow; with three bytes a pixel, the run 0x80 lacks its third byte.
    EXPECT_FALSE(ExpandPackets(std::string("\x85\x01", 2), 1, 10, out)) << "data ends first";
    EXPECT_FALSE(ExpandPackets(std::string("\x05\x01\x02", 3), 1, 10, out)) << "a raw packet past the data";
    EXPECT_FALSE(ExpandPackets(std::string("\x80\x01\x02", 3), 3, 1, out)) << "a run pixel past the data";
}

class TgaFiles : public test::TempFolder {};

TEST_F(TgaFiles, DamagedFilesAreRefusedAndNeverShowTheLastPicture)
{
    std::ifstream in(test::dataFile("rgb24_im_rle.tga"), std::ios::binary);
    const std::string rle((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case { std::string name, bytes; const char* why; };
    const Case kCases[] = {
        {"short.tga", rle.substr(0, 10), "header cut"},
        {"cut.tga", rle.substr(0, rle.size() / 2), "packets cut"},
        {"raw.tga", tgaFile(2, 24, 4, 4, 0, std::string(20, '\1')), "pixels cut"},
        {"huge.tga", tgaFile(10, 32, 32767, 32767, 0, std::string(40, '\xFF')), "header asks for 4 GB"},
        {"depth.tga", tgaFile(2, 15, 2, 2, 0, std::string(8, '\1')), "15 bits a pixel"},
        {"zero.tga", tgaFile(2, 24, 0, 5, 0, std::string(8, '\1')), "no width"},
        {"map.tga", tgaFile(1, 8, 1, 1, 0, "", 1, 0, 200, 24, std::string(30, '\1')), "colour map cut"},
        {"mapdepth.tga", tgaFile(1, 8, 1, 1, 0, "\1", 1, 0, 1, 7, "\1"), "colour map of 7 bits"},
        {"huffman.tga", tgaFile(32, 8, 1, 1, 0, "\1\1\1\1"), "type 32"},
    };
    for (const auto& c : kCases) {
        LoadTGA tga;
        // A good picture is loaded first, so the null bitmap below proves that the failed load
        // dropped it.
        ASSERT_TRUE(tga.Load(test::dataFile("rgb24_im.tga")));
        ASSERT_FALSE(tga.Bitmap().isNull());
        EXPECT_FALSE(tga.Load(write(c.name, c.bytes))) << c.why;
        EXPECT_FALSE(tga.errorText().empty()) << c.why;
        EXPECT_TRUE(tga.Bitmap().isNull()) << c.why;
        PictureBox box;
        box.resize(3, 3);
        box.BackColor = Qt::green;
        tga.DrawTGA(box);
        // With no picture to draw, the box shows its own background.
        EXPECT_EQ(box.Image.pixel(1, 1), QColor(Qt::green).rgb()) << c.why;
    }
    LoadTGA fifteen;
    // The loop above left this file in the folder. Its depth is still reported after the refusal,
    // because BPP comes from the header, while the width stays 0.
    fifteen.Load((dir / "depth.tga").string());
    EXPECT_FALSE(fifteen.IsTGA());
    fifteen.setScaleMode(0);
    EXPECT_EQ(fifteen.TGAWidth(), 0) << "no decoder ran";
    EXPECT_EQ(fifteen.BPP(), 15);
}

// IsTGA is the windows' only check: the listed image types with a decoded depth.
TEST_F(TgaFiles, IsTgaTakesTheListedTypesAndDepths)
{
    struct Case { int type, depth; bool valid; };
    constexpr Case kCases[] = {
        {1, 8, true},   {2, 16, true},  {3, 8, true},   {9, 8, true},   {10, 24, true},  {11, 8, true},
        {32, 32, true}, {33, 8, true},  {0, 24, false}, {4, 24, false}, {12, 8, false},  {34, 8, false},
        {2, 15, false}, {2, 0, false},  {10, 31, false},
    };
    for (const auto& c : kCases) {
        LoadTGA tga;
        // The result is not checked, as the table also lists types and depths that are refused,
        // and the answers below are wanted for those too.
        tga.Load(write("check.tga", tgaFile(c.type, c.depth, 1, 1, 0, std::string(8, '\0'))));
        EXPECT_EQ(tga.IsTGA(), c.valid) << c.type << " " << c.depth;
        // Type 11 passes IsTGA above but is expected to report false here.
        EXPECT_EQ(tga.Compressed(), c.type == 9 || c.type == 10) << c.type;
        EXPECT_EQ(tga.BPP(), c.depth);
    }
}

TEST(TgaReader, SizesInTwipsAndPixels)
{
    LoadTGA tga;
    ASSERT_TRUE(tga.Load(test::dataFile("rgb24_im.tga")));
    // A new object measures in twips, 15 to a pixel: 13 pixels give 195 and 7 give 105.
    EXPECT_EQ(tga.TGAWidth(), 13 * 15);
    EXPECT_EQ(tga.TGAHeight(), 7 * 15);
    tga.setScaleMode(5);
    // Mode 5 reads back as 1, the twips mode. Below, 0 gives pixels and -2 gives a size of 0.
    EXPECT_EQ(tga.ScaleMode(), 1);
    tga.setScaleMode(0);
    EXPECT_EQ(tga.TGAWidth(), 13);
    tga.setScaleMode(-2);
    EXPECT_EQ(tga.TGAHeight(), 0);
    PictureBox box;
    // The box has not been given a size, so drawing sets it from the picture; (12, 6) is the last
    // pixel of 13 by 7.
    tga.DrawTGA(box);
    EXPECT_EQ(box.width(), 13);
    EXPECT_EQ(box.Image.pixel(12, 6), tga.Bitmap().pixel(12, 6));
}

} // namespace
} // namespace picture
