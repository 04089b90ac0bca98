// The Action Options window's own pixel procedures on tiny pictures, against
// pixels worked out by hand.
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "apps/kaleidra/tools/engines/action/action_procs.h"
#include "imaging/picture/effect_host.h"
#include "imaging/picture/hls.h"
#include "imaging/picture/picture_box.h"

namespace {

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// A box of width x height pixels from a list, row by row.
picture::PictureBox boxOf(int width, int height, const std::vector<Rgb>& pixels)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb& p = pixels[static_cast<std::size_t>(y * width + x)];
            image.setPixel(x, y, qRgb(p.r, p.g, p.b));
        }
    picture::PictureBox box;
    box.setPicture(image);
    return box;
}

std::vector<Rgb> pixelsOf(const picture::PictureBox& box)
{
    std::vector<Rgb> out;
    for (int y = 0; y < box.Image.height(); ++y)
        for (int x = 0; x < box.Image.width(); ++x) {
            const QRgb p = box.Image.pixel(x, y);
            out.push_back({qRed(p), qGreen(p), qBlue(p)});
        }
    return out;
}

std::vector<std::string> captions(const picture::HeadlessHost& host)
{
    std::vector<std::string> out;
    for (const auto& run : host.runs())
        out.push_back(run.caption);
    return out;
}

TEST(ActionProcs, StratifyShiftsRowsInFivesWithoutClamping)
{
    struct Case {
        int amount;
        std::vector<Rgb> expected; // rows 0 to 5 of a one-column picture of (200, 100, 50)
    };
    const std::vector<Case> cases = {
        // shifts 50, 100, 50, 20, 20, 50; red 300 is out of range and stays 200
        {100, {{250, 150, 100}, {200, 200, 150}, {250, 150, 100}, {220, 120, 70}, {220, 120, 70}, {250, 150, 100}}},
        // 0.5 and 0.2 round to 0: only phase 2 moves
        {1, {{200, 100, 50}, {201, 101, 51}, {200, 100, 50}, {200, 100, 50}, {200, 100, 50}, {200, 100, 50}}},
        // negative: -50, -100, -50, -20, -20; blue 50 - 100 keeps 50
        {-100, {{150, 50, 0}, {100, 0, 50}, {150, 50, 0}, {180, 80, 30}, {180, 80, 30}, {150, 50, 0}}},
        // 2.5 rounds to 2 (halves to even), 1 to 1
        {5, {{202, 102, 52}, {205, 105, 55}, {202, 102, 52}, {201, 101, 51}, {201, 101, 51}, {202, 102, 52}}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.amount);
        picture::PictureBox box = boxOf(1, 6, std::vector<Rgb>(6, {200, 100, 50}));
        picture::HeadlessHost host;
        kaleidra::StratifyPicture(host, box, cs.amount);
        EXPECT_EQ(pixelsOf(box), cs.expected);
        EXPECT_EQ(captions(host), std::vector<std::string>{"Stratify..."});
    }
}

TEST(ActionProcs, LpAndDpShiftByFivePercentAndSkipOutOfRangeComponents)
{
    picture::PictureBox box = boxOf(2, 1, {{250, 3, 100}, {3, 100, 255}});
    EXPECT_EQ(kaleidra::Lp(box, 0, 0, 2), 0x6E0DFA); // (250, 13, 110): 260 kept as 250
    EXPECT_EQ(kaleidra::Dp(box, 1, 0, 1), 0xFA5F03); // (3, 95, 250): -2 kept as 3
    EXPECT_EQ(pixelsOf(box), (std::vector<Rgb>{{250, 13, 110}, {3, 95, 250}}));
    // Off the picture nothing is written.
    kaleidra::Lp(box, 2, 0, 3);
    kaleidra::Dp(box, -1, 0, 3);
    kaleidra::Lp(box, 0, 1, 3);
    EXPECT_EQ(pixelsOf(box), (std::vector<Rgb>{{250, 13, 110}, {3, 95, 250}}));
}

TEST(ActionProcs, AquaPhotoGreysThenLightensBrightAndMidGreys)
{
    // amount 10: percent round(3.33) = 3, so +15
    picture::PictureBox box = boxOf(3, 2, {{10, 200, 30}, {0, 120, 0}, {5, 80, 5},   //
                                           {9, 50, 9}, {0, 51, 0}, {0, 250, 0}});
    picture::HeadlessHost host;
    kaleidra::AquaPhoto(host, box, 10);
    EXPECT_EQ(pixelsOf(box), (std::vector<Rgb>{{215, 215, 215}, {120, 120, 120}, {95, 95, 95},  //
                                               {50, 50, 50}, {66, 66, 66}, {250, 250, 250}}));
    EXPECT_EQ(captions(host), (std::vector<std::string>{"Gray Scale...", "Aqua Photo..."}));
}

TEST(ActionProcs, AquaLinesDarkensBrightAndLightensDarkPixels)
{
    // amount 25: percent 2.5 rounds to 2 (halves to even), so 10
    picture::PictureBox box = boxOf(3, 2, {{130, 140, 150}, {10, 20, 30}, {120, 10, 10},  //
                                           {200, 100, 100}, {0, 0, 0}, {121, 255, 125}});
    picture::HeadlessHost host;
    kaleidra::AquaLines(host, box, 25);
    EXPECT_EQ(pixelsOf(box), (std::vector<Rgb>{{120, 130, 140}, {20, 30, 40}, {120, 10, 10},  //
                                               {200, 100, 100}, {10, 10, 10}, {111, 245, 115}}));
    EXPECT_EQ(captions(host), std::vector<std::string>{"Aqua Lines..."});
}

TEST(ActionProcs, LightenShiftsLuminanceColumnByColumn)
{
    const Rgb colour{200, 40, 90};
    picture::PictureBox box = boxOf(3, 1, {{0, 0, 0}, {255, 255, 255}, colour});
    picture::HeadlessHost host;
    kaleidra::LightenPicture(host, box, 240);
    const std::int32_t shifted = picture::ShiftLuminance(colour.r | colour.g << 8 | colour.b << 16, 240);
    EXPECT_EQ(pixelsOf(box),
              (std::vector<Rgb>{{255, 255, 255}, {255, 255, 255},
                                {shifted & 0xFF, (shifted >> 8) & 0xFF, (shifted >> 16) & 0xFF}}));
    ASSERT_EQ(host.runs().size(), 1u);
    EXPECT_EQ(host.runs()[0].caption, "Lighten...");
    EXPECT_EQ(host.runs()[0].max, 2); // columns 0 to W - 1

    picture::PictureBox dark = boxOf(2, 2, {{255, 255, 255}, {10, 10, 10}, {255, 255, 255}, {0, 0, 0}});
    kaleidra::LightenPicture(host, dark, -240);
    EXPECT_EQ(pixelsOf(dark), std::vector<Rgb>(4, {0, 0, 0}));
}

TEST(ActionProcs, BlockMosaicPaintsTheMeanOfItsSamples)
{
    picture::HeadlessHost host;
    // 2 x 2, size 1: one block of the four pixels; blue 4.5 rounds to 4.
    picture::PictureBox two = boxOf(2, 2, {{0, 1, 4}, {10, 2, 4}, {30, 5, 5}, {20, 3, 5}});
    kaleidra::BlockMosaic(host, two, 1);
    EXPECT_EQ(pixelsOf(two), std::vector<Rgb>(4, {15, 3, 4}));

    // 3 x 3, size 2: samples (0,0) twice, (1,0), (2,0), (1,1), (2,2), (0,1),
    // (0,2); red = 10x + 30y gives 240 / 8 = 30 over the whole picture.
    std::vector<Rgb> grid;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            grid.push_back({10 * x + 30 * y, 0, 8});
    picture::PictureBox three = boxOf(3, 3, grid);
    kaleidra::BlockMosaic(host, three, 2);
    EXPECT_EQ(pixelsOf(three), std::vector<Rgb>(9, {30, 0, 8}));

    // 3 x 2, size 2: (2,2) and (0,2) lie outside and count as red -1, green
    // and blue 0: red 598 / 8 = 74.75 -> 75, green and blue 600 / 8 = 75.
    picture::PictureBox wide = boxOf(3, 2, std::vector<Rgb>(6, {100, 100, 100}));
    kaleidra::BlockMosaic(host, wide, 2);
    EXPECT_EQ(pixelsOf(wide), std::vector<Rgb>(6, {75, 75, 75}));

    // A size below 1 works as 1; a single pixel has no block.
    picture::PictureBox one = boxOf(1, 1, {{9, 8, 7}});
    kaleidra::BlockMosaic(host, one, 0);
    EXPECT_EQ(pixelsOf(one), (std::vector<Rgb>{{9, 8, 7}}));
    picture::PictureBox zero = boxOf(2, 2, {{0, 1, 4}, {10, 2, 4}, {30, 5, 5}, {20, 3, 5}});
    kaleidra::BlockMosaic(host, zero, 0);
    EXPECT_EQ(pixelsOf(zero), std::vector<Rgb>(4, {15, 3, 4}));
    EXPECT_EQ(host.runs().back().caption, "Mosaic...");
}

TEST(ActionProcs, BlockMosaicBlocksFollowEachOtherInPlace)
{
    // 3 x 2, size 1: block (0,0) paints columns 0 and 1; block (1,0) then
    // reads (1,0) and (1,1) as painted.
    picture::PictureBox box = boxOf(3, 2, {{0, 0, 0}, {40, 0, 0}, {100, 0, 0},  //
                                           {80, 0, 0}, {0, 0, 0}, {200, 0, 0}});
    picture::HeadlessHost host;
    kaleidra::BlockMosaic(host, box, 1);
    // first mean (0 + 40 + 0 + 80) / 4 = 30; second (30 + 100 + 200 + 30) / 4 = 90
    EXPECT_EQ(pixelsOf(box), (std::vector<Rgb>{{30, 0, 0}, {90, 0, 0}, {90, 0, 0},  //
                                               {30, 0, 0}, {90, 0, 0}, {90, 0, 0}}));
}

TEST(ActionProcs, H2OMovesRowsBySineInPlaceFromTheTop)
{
    // One column, eight rows, red = 10 x row. Amplitude 3 gives the offsets
    // 3, 3, 0, -2, -3, -1, 2, 3: rows 0 and 1 leave the picture, row 3 lands
    // on 5, row 4 on 7, row 5 (now row 3's) on 6, row 6 (now row 3's) on 4,
    // and row 7 (now row 4's) on 4.
    std::vector<Rgb> rows;
    for (int y = 0; y < 8; ++y)
        rows.push_back({10 * y, 0, 0});
    picture::PictureBox box = boxOf(1, 8, rows);
    picture::HeadlessHost host;
    kaleidra::H2OPicture(host, box, 3);
    EXPECT_EQ(pixelsOf(box), (std::vector<Rgb>{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0},  //
                                               {40, 0, 0}, {30, 0, 0}, {30, 0, 0}, {40, 0, 0}}));
    EXPECT_EQ(captions(host), std::vector<std::string>{"H2O Picture..."});

    picture::PictureBox still = boxOf(1, 8, rows);
    kaleidra::H2OPicture(host, still, 0);
    EXPECT_EQ(pixelsOf(still), rows);
}

TEST(ActionProcs, OnePixelAndEmptyPictures)
{
    picture::HeadlessHost host;
    picture::PictureBox one = boxOf(1, 1, {{200, 100, 50}});
    kaleidra::StratifyPicture(host, one, 100); // row 0: +50
    EXPECT_EQ(pixelsOf(one), (std::vector<Rgb>{{250, 150, 100}}));
    kaleidra::AquaLines(host, one, 100);       // all above 120? no: mixed, unchanged
    EXPECT_EQ(pixelsOf(one), (std::vector<Rgb>{{250, 150, 100}}));
    kaleidra::AquaPhoto(host, one, 30);        // grey 150, +50
    EXPECT_EQ(pixelsOf(one), (std::vector<Rgb>{{200, 200, 200}}));
    kaleidra::H2OPicture(host, one, 5);        // offset 4: off the picture
    EXPECT_EQ(pixelsOf(one), (std::vector<Rgb>{{200, 200, 200}}));

    picture::PictureBox empty;
    kaleidra::StratifyPicture(host, empty, 10);
    kaleidra::AquaPhoto(host, empty, 10);
    kaleidra::AquaLines(host, empty, 10);
    kaleidra::LightenPicture(host, empty, 10);
    kaleidra::BlockMosaic(host, empty, 3);
    kaleidra::H2OPicture(host, empty, 3);
    EXPECT_TRUE(empty.Image.isNull());
}

} // namespace
