// The fixed 3x3 kernels on Pic1, the bevelled tiles and frame on a picture
// box, and the rotation by corner points.
#include <algorithm>
#include <cmath>
#include <random>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "imaging/effects/bevel_tiles.h"
#include "imaging/effects/kernels.h"
#include "imaging/effects/rotation.h"
#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {
namespace {

// pixel() packs a colour with red in the low byte, so blue sits in bits 16 to 23. The shift binds
// tighter than the mask: the value is moved down first and then cut to one byte. On the grey
// pictures here this one channel stands for the other two.
int blueAt(const QImage& image, int x, int y) { return static_cast<int>(pixel(image, x, y) >> 16 & 0xFF); }

// Holds one host with its own picture in Pic1, which is where the kernel calls read and write.
// pic() hands out a reference to the live image, so a read after the filter sees its result
// without fetching anything anew.
struct KernelRig {
    LoggingHost host;
    explicit KernelRig(const QImage& picture) { host.Pic1().setPicture(picture); }
    QImage& pic() { return host.Pic1().Image; }
};

TEST(Kernels, SelectKernelRowsAndRejects)
{
    std::vector<float> w;
    float divisor = -1, bias = -1;
    ASSERT_TRUE(SelectKernel(w, divisor, bias, 19));
    // The nine weights add up to 4 * 6 + 4 * 12 + 25 = 97, the divisor asserted next, so this
    // kernel keeps the brightness of a flat area.
    EXPECT_EQ(w, (std::vector<float>{6, 12, 6, 12, 25, 12, 6, 12, 6}));
    EXPECT_EQ(divisor, 97);
    EXPECT_EQ(bias, 0);
    ASSERT_TRUE(SelectKernel(w, divisor, bias, 0));
    // An exact comparison of floats holds here because the expected value is the double 1 / 9
    // narrowed to float, the nearest float to it.
    EXPECT_EQ(w[4], static_cast<float>(1.0 / 9.0));
    ASSERT_TRUE(SelectKernel(w, divisor, bias, 5));
    EXPECT_EQ(bias, 127);
    // -1 and 21 lie just outside the codes 0 to 20 that the next test loads. The bias is still the
    // 127 that code 5 left, which shows that a rejected code returns before it writes to its
    // outputs.
    for (int code : {-1, 21, 1000}) {
        EXPECT_FALSE(SelectKernel(w, divisor, bias, code)) << code;
        EXPECT_EQ(bias, 127) << "outputs untouched";
    }
}

// Every pixel as the kernel's formula gives it in floats, summed from the
// pixels as they were: the inner pixels' three colour bytes, the rest kept.
QImage plainKernel(const QImage& in, const std::vector<float>& w, float divisor, float bias)
{
    // A deep copy, so the border rows and columns and the fourth byte keep their values, while the
    // sums below read from the untouched input and not from pixels already replaced.
    QImage out = in.copy();
    for (int y = 1; y < in.height() - 1; ++y)
        for (int x = 1; x < in.width() - 1; ++x)
            for (int c = 0; c < 3; ++c) {
                // The weights run down the columns from left to right, but each column from its
                // lower row to its upper one: weight 0 belongs to the lower left neighbour, 2 to
                // the upper left, 4 to the pixel itself and 8 to the upper right. A kernel written
                // row by row from the top would come out turned.
                float s = 0;
                for (int i = 0; i < 9; ++i) // weight i: row y + 1 - i % 3, column x + i / 3 - 1
                    s += w[static_cast<std::size_t>(i)] *
                         static_cast<float>(in.constScanLine(y + 1 - i % 3)[4 * (x + i / 3 - 1) + c]);
                const float v = std::clamp(s / divisor + bias, 0.0f, 255.0f);
                // Clamping comes before rounding, so the cast gets a value from 0 to 255.
                // nearbyint in the default rounding mode takes halves to the even neighbour: 2.5
                // becomes 2 and 3.5 becomes 4.
                out.scanLine(y)[4 * x + c] = static_cast<std::uint8_t>(std::nearbyint(v));
            }
    return out;
}

// The fixed kernels (whole-number weights summed in integers, one of ninths
// in floats) and kernels of other divisors and biases give the formula's
// pixels on random pictures, ties of the rounding included.
TEST(Kernels, EveryKernelGivesTheFormulasPixels)
{
    // The standard fixes the sequence of mt19937 for a given seed, so a failing kernel number can
    // be run again with the same picture.
    std::mt19937 random(19);
    QImage picture(23, 9, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, static_cast<QRgb>(random()));
    struct Custom {
        std::vector<float> w;
        float divisor, bias;
    };
    std::vector<Custom> kernels;
    for (int code = 0; code <= 20; ++code) {
        Custom k;
        ASSERT_TRUE(SelectKernel(k.w, k.divisor, k.bias, code));
        kernels.push_back(k);
    }
    // With divisor 2 and bias 0.5 an even sum ends on a half: a sum of 4 gives 2.5 and must become
    // 2, a sum of 6 gives 3.5 and must become 4. Rounding halves upward would fail on the first of
    // these.
    kernels.push_back({{1, 1, 0, 1, 0, 1, 0, 1, 0}, 2, 0.5f});       // halves: ties every other sum
    kernels.push_back({{-3, 0, 0, 0, 1, 0, 0, 0, 3}, 2.5f, -40});  // a divisor that is not whole
    kernels.push_back({{0.5f, 0, 0, 0, 1, 0, 0, 0, 0.25f}, 1, 0}); // weights that are not whole
    for (std::size_t n = 0; n < kernels.size(); ++n) {
        const Custom& k = kernels[n];
        // A new rig for each kernel, because the kernel overwrites the picture in Pic1 and the
        // next one must start from the original.
        KernelRig r(picture);
        ApplyKernel3x3(r.host, k.w, k.divisor, k.bias);
        EXPECT_EQ(r.pic(), plainKernel(picture, k.w, k.divisor, k.bias)) << "kernel " << n;
    }
}

TEST(Kernels, CodesOnFlatPictures)
{
    struct Case {
        int code;
        std::uint32_t inside;
    };
    const std::uint32_t flat = rgb(200, 100, 50);
    // On a flat picture a kernel gives value * (sum of weights) / divisor + bias. Code 19
    // therefore returns the colour (97 / 97), as codes 1 and 2 must too, while 13 to 15 have to
    // come out black.
    const Case cases[] = {{1, flat}, {2, flat}, {19, flat}, {13, 0}, {14, 0}, {15, 0}};
    for (const Case& c : cases) {
        KernelRig r(plainPicture(6, 5, flat));
        ApplyKernelFilter(r.host, c.code);
        EXPECT_EQ(pixel(r.pic(), 2, 2), c.inside) << c.code;
        // Column 0 and the corner at (5, 4) have no full ring of neighbours, so they must keep the
        // flat colour even under the codes that turn the inside black.
        EXPECT_EQ(pixel(r.pic(), 0, 2), flat) << c.code;
        EXPECT_EQ(pixel(r.pic(), 5, 4), flat) << c.code;
    }
    // For these codes the flat colour has to cancel completely: what is left is the bias of 127 in
    // all three channels, whatever the channel held.
    for (int code = 5; code <= 12; ++code) {
        KernelRig r(plainPicture(5, 5, flat));
        ApplyKernelFilter(r.host, code);
        EXPECT_EQ(pixel(r.pic(), 2, 2), rgb(127, 127, 127)) << code;
    }
}

TEST(Kernels, NorthOnHalfWhite)
{
    QImage picture = plainPicture(6, 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x)
            setPixel(picture, x, y, 0xFFFFFF);
    KernelRig r(picture);
    // The edge lies between columns 2 and 3. Those two columns have white on their left and black
    // on their right, so the difference plus 127 passes 255 and is clamped. Columns 1 and 4 have
    // equal neighbours on both sides and show the bare bias.
    ApplyKernelFilter(r.host, 5);
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 4; ++x)
            EXPECT_EQ(blueAt(r.pic(), x, y), (x == 2 || x == 3) ? 255 : 127) << x << "," << y;
}

TEST(Kernels, RowOffsetPlusOneIsTheRowAbove)
{
    // "East": the neighbour above minus the neighbour below. Top half white.
    QImage picture = plainPicture(4, 6, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            setPixel(picture, x, y, 0xFFFFFF);
    KernelRig r(picture);
    ApplyKernelFilter(r.host, 7);
    // Rows 2 and 3 have white above and black below, so they clamp to 255; rows 1 and 4 have equal
    // rows above and below and give the bias 127. The first and last entries are the untouched
    // border rows, which the loop does not check.
    const int want[6] = {255, 127, 255, 255, 127, 0};
    for (int y = 1; y <= 4; ++y)
        EXPECT_EQ(blueAt(r.pic(), 1, y), want[y]) << y;
}

TEST(Kernels, HalvesRoundToEven)
{
    QImage picture = plainPicture(3, 3, 0);
    setPixel(picture, 1, 1, rgb(5, 7, 9));
    KernelRig r(picture);
    // The single weight at index 4 falls on the pixel itself, so each channel is just halved. The
    // three halves tell the rounding modes apart: halves upward would give 3, 4, 5 and truncation
    // 2, 3, 4.
    ApplyKernel3x3(r.host, {0, 0, 0, 0, 0.5f, 0, 0, 0, 0}, 1, 0);
    EXPECT_EQ(pixel(r.pic(), 1, 1), rgb(2, 4, 4)); // 2.5, 3.5, 4.5
}

// The kernel moves the bar by column and leaves its end to the bar's owner,
// so the progress ends once.
TEST(Kernels, ProgressByColumnThenEnd)
{
    KernelRig r(plainPicture(7, 4, rgb(1, 2, 3)));
    {
        // The Progress object lives only in this inner block, so its destructor ends the bar
        // before the checks below the block. The caption set here shows with three dots added.
        const picture::Progress progress(&r.host, 7 - 2 - 1, "Soften 0");
        ApplyKernelFilter(r.host, 1);
        // A picture 7 wide has the inner columns 1 to 5, and the bar gets one value for each. Pic1
        // is refreshed once for the whole run, not once for each column.
        EXPECT_EQ(r.host.values, (std::vector<double>{1, 2, 3, 4, 5}));
        EXPECT_EQ(r.host.caption(), "Soften 0...");
        EXPECT_EQ(r.host.calls().pic1Refreshes, 1);
    }
    EXPECT_EQ(r.host.caption(), "");
    // A single recorded run means the kernel opened no bar of its own inside the caller's.
    ASSERT_EQ(r.host.runs().size(), 1u);
    EXPECT_EQ(r.host.runs()[0].max, 7 - 2 - 1);
}

TEST(Kernels, SmallPicturesBadCodesAndFourthByte)
{
    // Pictures under three pixels in width or height have no pixel with eight neighbours, so the
    // filter must leave them alone rather than read past their edge.
    for (auto [w, h] : {std::pair{2, 5}, {5, 2}, {1, 1}}) {
        const QImage picture = mixedPicture(w, h, 3);
        KernelRig r(picture);
        ApplyKernelFilter(r.host, 14);
        EXPECT_EQ(checksum(r.pic()), checksum(picture));
    }
    const QImage picture = mixedPicture(5, 5, 8);
    for (int code : {-1, 21}) {
        KernelRig r(picture);
        ApplyKernelFilter(r.host, code);
        EXPECT_EQ(checksum(r.pic()), checksum(picture)) << code;
    }
    KernelRig r(picture);
    // Clears the two top bits of the fourth byte down column 2, leaving the colour bits alone.
    // That column has filtered pixels in rows 1 to 3 and border pixels in rows 0 and 4, so the
    // mark must survive both ways through the kernel.
    for (int y = 0; y < 5; ++y)
        reinterpret_cast<std::uint32_t*>(r.pic().scanLine(y))[2] &= 0x3FFFFFFFu;
    ApplyKernelFilter(r.host, 17);
    EXPECT_NE(checksum(r.pic()), checksum(picture));
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(r.pic().constScanLine(y))[2] >> 24, 0x3Fu);
}

// Bevels.

TEST(Bevel, LightTable)
{
    // The third argument is divided by 3 or by 2 here and its sign carries through: 64 / 3 = 21.33
    // gives 21 and 64 / 2 gives 32. The result is rounded, not truncated, as 3 / 2 = 1.5 giving 2
    // shows.
    EXPECT_EQ(BevelLight(1, 2, 64), -21);
    EXPECT_EQ(BevelLight(1, 4, 64), -32);
    EXPECT_EQ(BevelLight(1, 4, 3), -2);
    EXPECT_EQ(BevelLight(1, 2, 3), -1);
    EXPECT_EQ(BevelLight(1, 4, -64), 32);
    EXPECT_EQ(BevelLight(1, 2, -64), 21);
    EXPECT_EQ(BevelLight(6, 3, 10), 10);
    EXPECT_EQ(BevelLight(8, 1, 10), 0);
    EXPECT_EQ(BevelLight(0, 5, 10), 0);
}

TEST(Bevel, MixChannelStaysInByteRange)
{
    EXPECT_EQ(MixChannel(300, 0, 0), 255);
    EXPECT_EQ(MixChannel(-4, 200, 1), 200);
    // The mix moves from the first value toward the second by the factor: 100 + (200 - 100) * 0.25
    // = 125. A factor of 1 gives the second value itself, 0 the first, cut to a byte.
    EXPECT_EQ(MixChannel(100, 200, 0.25f), 125);
    // Converting a float that is NaN or out of range to an int is undefined in C++, so the limit
    // has to apply before the conversion. Equal values with an infinite factor reach the NaN case
    // too, since 0 times infinity is NaN, and a NaN passes through std::clamp because every
    // comparison with it is false.
    for (float k : {5.0f, -3.0f, 1e30f, -1e30f, std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()})
        for (int v : {0, 128, 255})
            for (int a : {0, 255}) {
                const int m = MixChannel(v, a, k);
                EXPECT_GE(m, 0);
                EXPECT_LE(m, 255);
            }
}

TEST(Bevel, HardEdgeCornersGainAndLose)
{
    LoggingHost host;
    picture::PictureBox box;
    box.setPicture(plainPicture(20, 20, rgb(100, 100, 100)));
    // Two by two tiles on a 20 x 20 box are 10 x 10 each. The light of 40 is added along the top
    // and left edges and taken off along the bottom and right ones. A corner pixel lies on two
    // edges, so it gets both changes: 100 + 40 + 40 = 180, or 100 + 40 - 40 = 100.
    BevelTiles(host, box, 2, 2, 40, 1, 0, false, true, 0, 0);
    const QImage& img = box.Image;
    EXPECT_EQ(pixel(img, 0, 0), rgb(180, 180, 180));   // top-left +80
    EXPECT_EQ(pixel(img, 9, 9), rgb(20, 20, 20));      // bottom-right -80
    EXPECT_EQ(pixel(img, 9, 0), rgb(100, 100, 100));   // +40 then -40
    EXPECT_EQ(pixel(img, 0, 9), rgb(100, 100, 100));
    EXPECT_EQ(pixel(img, 5, 0), rgb(140, 140, 140));   // top row
    EXPECT_EQ(pixel(img, 0, 5), rgb(140, 140, 140));   // left column
    EXPECT_EQ(pixel(img, 5, 9), rgb(60, 60, 60));      // bottom row
    EXPECT_EQ(pixel(img, 5, 5), rgb(100, 100, 100));   // inside
    EXPECT_EQ(pixel(img, 10, 10), rgb(180, 180, 180)); // next tile's corner
    // The drawing is done on Image; Picture must hold the same pixels once the call returns.
    EXPECT_EQ(checksum(box.Picture), checksum(box.Image));
    ASSERT_EQ(host.runs().size(), 1u);
    EXPECT_EQ(host.runs()[0].caption, "Bevel...");
    // Four tiles give two progress values, so the bar moves by a whole line of tiles and not by
    // the single tile.
    EXPECT_EQ(host.values, (std::vector<double>{0, 1}));
}

TEST(Bevel, FullAmbientAndSquareTiles)
{
    LoggingHost host;
    picture::PictureBox box;
    box.setPicture(plainPicture(20, 20, rgb(100, 100, 100)));
    // The last two arguments are an ambient colour and its share. With a share of 1 the edge takes
    // exactly that colour and nothing of the light of 40 is left, so the mixing comes after the
    // lighting. Pixels inside the tile are not mixed.
    BevelTiles(host, box, 2, 2, 40, 1, 0, false, true, rgb(1, 2, 3), 1);
    EXPECT_EQ(pixel(box.Image, 5, 0), rgb(1, 2, 3));
    EXPECT_EQ(pixel(box.Image, 5, 5), rgb(100, 100, 100));

    // Square: 4 columns on 200 x 100 give side 51 and two rows.
    picture::PictureBox wide;
    wide.setPicture(plainPicture(200, 100, rgb(100, 100, 100)));
    // A tile count of -1 for the height asks for square tiles. With side 51 the columns start at
    // 0, 51, 102 and 153, so the last one would end at 203, past the box's last column 199, and
    // its dark right edge is not seen.
    BevelTiles(host, wide, 4, -1, 30, 1, 0, false, true, 0, 0);
    EXPECT_EQ(blueAt(wide.Image, 60, 50), 70);  // bottom of the first row
    EXPECT_EQ(blueAt(wide.Image, 60, 51), 130); // top of the second
    EXPECT_EQ(blueAt(wide.Image, 51, 30), 130); // left of the second column
    EXPECT_EQ(blueAt(wide.Image, 199, 30), 100); // the last column's right side is off the box
}

TEST(Bevel, SoftEdgeAndNothingToDraw)
{
    LoggingHost host;
    picture::PictureBox box;
    box.setPicture(plainPicture(100, 10, rgb(100, 100, 100)));
    // Rings at t = 0, 0.5, 1, ...: left edges at columns 0, 0, 1, 2, 2 with
    // N 30, 20, 15, 12, 10.
    BevelTiles(host, box, 1, 1, 30, 3, 0, false, false, 0, 0);
    // The light at step t is 30 / (1 + t), and the column is t with halves taken to even: 0.5 goes
    // to 0 and 1.5 to 2. Column 0 therefore gets 30 + 20, column 1 gets 15 and column 2 gets 12 +
    // 10.
    EXPECT_EQ(blueAt(box.Image, 0, 5), 150);
    EXPECT_EQ(blueAt(box.Image, 1, 5), 115);
    EXPECT_EQ(blueAt(box.Image, 2, 5), 122);
    const std::uint64_t before = checksum(box.Image);
    // Counts of zero or below, a bevel of zero and a count far above the box's width draw nothing.
    // Picture is emptied before each call, so finding it filled afterwards shows that it is set
    // even when no tile is drawn.
    for (auto [wide, high, bevel] : {std::tuple{0, 3, 2}, {3, 0, 2}, {3, 3, 0}, {-5, 3, 2}, {2000000, 3, 2}}) {
        box.Picture = QImage();
        BevelTiles(host, box, wide, high, 30, bevel, 0, false, true, 0, 0);
        EXPECT_EQ(checksum(box.Image), before);
        EXPECT_FALSE(box.Picture.isNull()) << "the picture is still set from the drawing";
    }
}

TEST(Bevel, TransparentFrameRingsAndTitle)
{
    picture::PictureBox box;
    box.setPicture(plainPicture(100, 80, rgb(100, 100, 100)));
    // The side values are those of the light table: 64 gives -32 on the raised frame's left and
    // -21 on its right, -64 gives +32 and +21 on the sunken one. The inside of the sunken frame
    // keeps its 100.
    DrawTransparentFrame(box, "", 0, 0, "");
    EXPECT_EQ(blueAt(box.Image, 50, 0), 164);  // raised top +64
    EXPECT_EQ(blueAt(box.Image, 0, 40), 68);   // raised left -32
    EXPECT_EQ(blueAt(box.Image, 99, 40), 79);  // ring 1's right: -21 (ring 0's is off the box)
    EXPECT_EQ(blueAt(box.Image, 50, 24), 36);  // sunken top -64
    EXPECT_EQ(blueAt(box.Image, 4, 50), 132);  // sunken left +32
    EXPECT_EQ(blueAt(box.Image, 96, 50), 121); // sunken right +21
    EXPECT_EQ(blueAt(box.Image, 50, 76), 164); // sunken bottom +64
    EXPECT_EQ(blueAt(box.Image, 50, 50), 100);

    // Returns a checksum of the finished box, so that two calls can be compared for equal drawing
    // without the test knowing how the text is rendered.
    auto framed = [](const std::string& title, const std::string& text) {
        picture::PictureBox b;
        b.setPicture(plainPicture(160, 60, rgb(40, 40, 40)));
        DrawTransparentFrame(b, title, 0, 0, text);
        return checksum(b.Image);
    };
    const std::uint64_t plain = framed("", "");
    const std::uint64_t path = framed("C:\\pictures\\cat.bmp", "");
    EXPECT_NE(path, plain);
    // The title loses its folder before it is drawn, and the text argument has no effect when a
    // title is given. A title is drawn in brackets, a text as it stands, which is why the text
    // "[cat.bmp]" gives the same picture as the title.
    EXPECT_EQ(path, framed("cat.bmp", "ignored"));
    EXPECT_NE(path, framed("", "cat.bmp")); // no brackets
    EXPECT_EQ(framed("", "[cat.bmp]"), path);
}

// Rotation.

struct CornerCase {
    int w, h, angle;
    // Where the picture's upper left, upper right and lower left corners land, the order in which
    // PlgBlt takes its three points. The fourth corner follows from these.
    QPoint d0, d1, d2;
};
// Even sides turn exactly. With an odd side the half is rounded to even and the whole picture
// shifts by one: 4 x 3 at 90 has its corners at columns 4 and 1 instead of 3 and 0, 5 x 2 at 270
// moves one row up (2.5 to 2) and 7 x 2 one row down (3.5 to 4).
const CornerCase kCorners[] = {
    {6, 4, 90, {4, 0}, {4, 6}, {0, 0}},
    {6, 4, 270, {0, 6}, {0, 0}, {4, 6}},
    {4, 3, 90, {4, 0}, {4, 4}, {1, 0}},
    {5, 2, 270, {0, 4}, {0, -1}, {2, 4}},
    {7, 2, 270, {0, 8}, {0, 1}, {2, 8}},
};

TEST(Rotation, CornerPoints)
{
    for (const CornerCase& c : kCorners) {
        // A quarter turn swaps the sides, so the target's middle takes its x from the source's
        // height and its y from the source's width.
        const int xc = static_cast<int>(std::nearbyint(c.h / 2.0)), yc = static_cast<int>(std::nearbyint(c.w / 2.0));
        const auto d = RotationCorners(xc, yc, c.angle, c.w, c.h);
        EXPECT_EQ(d[0], c.d0) << c.w << "x" << c.h << " at " << c.angle;
        EXPECT_EQ(d[1], c.d1) << c.w << "x" << c.h << " at " << c.angle;
        EXPECT_EQ(d[2], c.d2) << c.w << "x" << c.h << " at " << c.angle;
    }
}

// RotatePicture takes no size, so the target must have the turned sides before the call: h by w
// for a quarter turn.
picture::PictureBox boxOf(int w, int h)
{
    picture::PictureBox b;
    b.AutoSize = false;
    b.resize(w, h);
    return b;
}

TEST(Rotation, QuarterTurnsMoveEveryPixel)
{
    for (auto [w, h] : {std::pair{6, 4}, {4, 3}, {5, 2}, {7, 2}, {1, 1}, {5, 5}}) {
        picture::PictureBox src;
        src.setPicture(mixedPicture(w, h, static_cast<std::uint32_t>(w * 10 + h)));
        picture::PictureBox right = boxOf(h, w);
        RotatePicture(right, src, 90);
        // A turn by 90 is clockwise: (x, y) goes to (h - 1 - y, x), so in a 6 x 4 picture the
        // upper left pixel lands at (3, 0). It must be exact for odd sides as well, where the
        // rounded corner points alone would be off by one.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(pixel(right.Image, h - 1 - y, x), pixel(src.Image, x, y)) << w << "x" << h;
        // Turning the result by 270 has to give back the source pixel for pixel, so nothing may be
        // lost at an edge on either way.
        picture::PictureBox back = boxOf(w, h);
        RotatePicture(back, right, 270);
        EXPECT_EQ(checksum(back.Image), checksum(src.Image)) << w << "x" << h;
        picture::PictureBox left = boxOf(h, w);
        RotatePicture(left, src, -90);
        EXPECT_EQ(pixel(left.Image, 0, w - 1), pixel(src.Image, 0, 0)) << "upper-left to lower-left";
    }
}

TEST(Rotation, OtherAnglesFollowTheCorners)
{
    picture::PictureBox src;
    src.setPicture(mixedPicture(4, 4, 12));
    picture::PictureBox same = boxOf(4, 4);
    RotatePicture(same, src, 0);
    EXPECT_EQ(checksum(same.Image), checksum(src.Image));
    picture::PictureBox half = boxOf(4, 4);
    RotatePicture(half, src, 180);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(pixel(half.Image, 3 - x, 3 - y), pixel(src.Image, x, y));
    // A blit on odd sides follows its rounded corners: 4 x 3 at 90 lands one
    // column to the right, its first column left as the background.
    picture::PictureBox odd;
    odd.setPicture(plainPicture(4, 3, rgb(9, 9, 9)));
    QImage dest = plainPicture(3, 4, 0xFFFFFF);
    // The middle passed in is (2, 2), since 1.5 rounds to 2. The white target makes the column
    // that the blit does not reach visible.
    RotateByPlgBlt(dest, 2, 2, 90, odd.Image, 0, 0, 4, 3);
    EXPECT_EQ(pixel(dest, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(dest, 1, 0), rgb(9, 9, 9));
    // 45 degrees about the middle keeps the middle block there and leaves
    // the corners, which no part of the turned square covers, as they were.
    QImage centre = plainPicture(9, 9, 0);
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x)
            setPixel(centre, x, y, rgb(200, 0, 0));
    QImage turned = plainPicture(9, 9, 0xFFFFFF);
    RotateByPlgBlt(turned, 4, 4, 45, centre, 0, 0, 9, 9);
    EXPECT_EQ(pixel(turned, 4, 4), rgb(200, 0, 0));
    // Seen from the middle, the target's corner is about 5.7 away, but in that direction the
    // turned square ends after half its side, 4.5. Upward its own corner reaches about 6.4, so (4,
    // 0) is covered and takes the source's black.
    EXPECT_EQ(pixel(turned, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(turned, 4, 0), 0u);
}

} // namespace
} // namespace effects::test
