// The frame: array sizes and layout, filling, the region, progress, the
// number rules every effect shares, and the 3-D border.
#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "imaging/effects/drawing.h"
#include "imaging/effects/effect_math.h"
#include "imaging/effects/tests/effects_test_support.h"
#include "platform/colour.h"

namespace effects::test {
namespace {

// Each array has (200 + 1) * (100 + 1) elements and a row step of 201, while the region covers the
// picture alone. Its corners are inclusive, so they end at 199 and 99.
TEST(EffectFrame, ArraysTakeThePictureSizePlusASpareColumnAndRow)
{
    picture::HeadlessHost host;
    host.Pic1().setPicture(plainPicture(200, 100, rgb(9, 9, 9)));
    EffectFrame f(host);
    f.ResizePixelArrays();
    f.SetWorkRegionWhole();
    EXPECT_EQ(f.stride(), 201);
    EXPECT_EQ(f.rows(), 101);
    EXPECT_EQ(f.reds().size(), 201u * 101u);
    EXPECT_EQ(f.pictureWidth(), 200);
    EXPECT_EQ(f.pictureHeight(), 100);
    EXPECT_EQ(host.calls().selectionEnds, 1);
    EXPECT_EQ(f.region().x1, 0);
    EXPECT_EQ(f.region().y1, 0);
    EXPECT_EQ(f.region().x2, 199);
    EXPECT_EQ(f.region().y2, 99);

    f.BeginEffect();
    // The filling covers only the picture's part, so the spare column, index 200 of each row,
    // keeps the zeros from the resizing.
    for (int y = 0; y <= 100; ++y)
        EXPECT_EQ(f.reds()[static_cast<std::size_t>(y * 201 + 200)], 0) << "spare column, row " << y;
    for (int x = 0; x <= 200; ++x)
        EXPECT_EQ(f.greens()[static_cast<std::size_t>(100 * 201 + x)], 0) << "spare row, column " << x;
    // Without this nonzero value the zero checks above would also pass if the filling never ran.
    EXPECT_EQ(f.blues()[0], 9);
}

TEST(EffectFrame, ResizingGivesZeroedArraysWhateverTheyHeldBefore)
{
    picture::HeadlessHost host;
    EffectFrame f(host);
    // The same size again, smaller (memory given back and taken anew), larger.
    for (QSize size : {QSize(600, 400), QSize(600, 400), QSize(30, 20), QSize(1200, 800), QSize(600, 400)}) {
        host.Pic1().setPicture(plainPicture(size.width(), size.height(), rgb(9, 8, 7)));
        f.ResizePixelArrays();
        const std::size_t n = static_cast<std::size_t>(size.width() + 1) * static_cast<std::size_t>(size.height() + 1);
        for (const auto& a : std::as_const(f).channels()) {
            ASSERT_EQ(a.size(), n);
            EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](std::int32_t v) { return v == 0; }))
                << size.width() << "x" << size.height();
        }
        // The filling leaves nonzero values in every channel for the next size in the list;
        // without it each resize would start from zeros and the check would prove nothing.
        f.BeginEffect();
        ASSERT_EQ(f.blues()[0], 7);
        // For 30 x 20 this is 19 * 31 + 29 = 618 of 651 elements, with one spare element and the
        // spare row behind it.
        const std::size_t last = static_cast<std::size_t>((size.height() - 1) * (size.width() + 1) + size.width() - 1);
        ASSERT_EQ(f.reds()[last], 9);   // the picture's last pixel
    }
}

TEST(EffectFrame, FillingSplitsEachColourIntoItsComponents)
{
    QImage picture = plainPicture(3, 2, rgb(255, 0, 0));
    setPixel(picture, 2, 1, 0x00804020);
    Rig rig(picture);
    EXPECT_EQ(rig.arrays(0, 0), rgb(255, 0, 0));
    // The row step is 3 + 1 = 4, so (2, 1) is element 6. Red sits in the lowest byte of
    // 0x00804020, hence 0x20 here and 0x80 for blue.
    EXPECT_EQ(rig.frame.reds()[static_cast<std::size_t>(1 * 4 + 2)], 0x20);
    EXPECT_EQ(rig.frame.greens()[static_cast<std::size_t>(1 * 4 + 2)], 0x40);
    EXPECT_EQ(rig.frame.blues()[static_cast<std::size_t>(1 * 4 + 2)], 0x80);
    // The frame keeps the colour it read last, and the filling ends at the bottom right pixel.
    EXPECT_EQ(rig.frame.lastColour(), 0x00804020);
}

// channels() gives red, green and blue in that order, and writes through a
// span reach the frame (both the array views and the pixel colour).
TEST(EffectFrame, ChannelsAreTheArraysInRedGreenBlueOrder)
{
    Rig rig(plainPicture(3, 2, 0x00302010));
    const std::array<std::int32_t, 3> expected = {0x10, 0x20, 0x30};
    const auto channels = rig.frame.channels();
    const std::array<EffectFrame::ConstChannel, 3> named = {std::as_const(rig.frame).reds(),
                                                           std::as_const(rig.frame).greens(),
                                                           std::as_const(rig.frame).blues()};
    for (std::size_t c = 0; c < 3; ++c) {
        // Equal data pointers prove that both ways of access look at the same memory and not at
        // copies.
        EXPECT_EQ(channels[c].data(), named[c].data()) << c;
        EXPECT_EQ(channels[c].size(), named[c].size()) << c;
        EXPECT_EQ(channels[c][0], expected[c]) << c;
    }
    channels[1][0] = 0x77;
    EXPECT_EQ(rig.frame.greens()[0], 0x77);
    EXPECT_EQ(rig.arrays(0, 0), 0x00307710u);
}

// The region is what was set last, the whole picture after SetWorkRegionWhole.
TEST(EffectFrame, RegionIsWhatWasSetLast)
{
    Rig rig(plainPicture(5, 4, 0));
    rig.frame.setRegion({1, 2, 3, 3});
    const Region set = rig.frame.region();
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{set.x1, set.y1, set.x2, set.y2}), (std::array{1, 2, 3, 3}));
    rig.frame.SetWorkRegionWhole();
    const Region whole = rig.frame.region();
    EXPECT_EQ((std::array{whole.x1, whole.y1, whole.x2, whole.y2}), (std::array{0, 0, 4, 3}));
}

TEST(EffectFrame, InitializeReportsEachColumnInOrderAndEndsWithoutCaption)
{
    picture::HeadlessHost host;
    host.Pic1().setPicture(plainPicture(200, 100, 0));
    // The preview has to be visible, or the refresh count of 0 at the end could be due to its
    // being hidden.
    host.setPreviewVisible(true);
    EffectFrame f(host);
    f.ResizePixelArrays();

    f.InitializePixelArrays(0, 0, 199, 99);
    ASSERT_EQ(host.runs().size(), 1u);
    EXPECT_EQ(host.runs()[0].caption, "Initialize...");
    // The maximum is x2 - 1 = 198, one below the last column value reported, 199.
    EXPECT_EQ(host.runs()[0].max, 198);
    // 200 column values, then the closing 0.
    EXPECT_EQ(host.runs()[0].valueCount, 201);
    EXPECT_EQ(host.value(), 0);
    EXPECT_EQ(host.caption(), "");
    EXPECT_EQ(host.calls().previewRefreshes, 0) << "filling does not refresh the preview";
}

// A host that keeps every progress value, to check their order.
struct ValueLog : picture::HeadlessHost {
    std::vector<double> values;
    void SetProgressValue(double v) override
    {
        values.push_back(v);
        HeadlessHost::SetProgressValue(v);
    }
};

// The filling works through strips of columns, row by row inside a strip, yet must report 0, 1, 2
// and so on as if it went column by column. The last of the 151 values is the closing 0.
TEST(EffectFrame, ProgressValuesFollowTheColumnsOneByOne)
{
    ValueLog host;
    host.Pic1().setPicture(mixedPicture(150, 3, 1)); // more than two strips of columns
    EffectFrame f(host);
    f.ResizePixelArrays();
    f.InitializePixelArrays(0, 0, 149, 2);
    ASSERT_EQ(host.values.size(), 151u);
    for (int x = 0; x < 150; ++x)
        EXPECT_EQ(host.values[static_cast<std::size_t>(x)], x);
    // Every pixel went into the arrays although the strips visit rows first.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 150; ++x) {
            const auto i = static_cast<std::size_t>(y * 151 + x);
            EXPECT_EQ(static_cast<std::uint32_t>(f.reds()[i] | f.greens()[i] << 8 | f.blues()[i] << 16),
                      pixel(host.Pic1().Image, x, y));
        }
}

TEST(EffectFrame, BeginAndEndSetThePointerAndRefreshTheViews)
{
    picture::HeadlessHost host;
    host.Pic1().setPicture(plainPicture(4, 3, rgb(1, 2, 3)));
    host.setPreviewVisible(true);
    EffectFrame f(host);
    f.ResizePixelArrays();
    f.BeginEffect();
    EXPECT_TRUE(host.calls().busyPointer);
    f.EndEffect();
    EXPECT_FALSE(host.calls().busyPointer);
    EXPECT_EQ(host.calls().pic1Refreshes, 1);
    EXPECT_EQ(host.calls().previewRefreshes, 1);
    EXPECT_EQ(host.caption(), "");
}

TEST(EffectFrame, ReadsOffTheArraysGiveZeroAndWritesThereAreDropped)
{
    Rig rig(plainPicture(3, 3, rgb(7, 7, 7)));
    EXPECT_EQ(EffectFrame::read(rig.frame.reds(), -1), 0);
    EXPECT_EQ(EffectFrame::read(rig.frame.reds(), static_cast<std::int64_t>(rig.frame.reds().size())), 0);
    EXPECT_EQ(EffectFrame::read(rig.frame.reds(), 0), 7);
    // index() tests the combined element y * 4 + x, not x and y apart. (0, -1) gives -4 and (4, 3)
    // gives 16, one past the end, so both are refused, while (-1, 1) gives 3 and is accepted.
    std::size_t i = 0;
    EXPECT_FALSE(rig.frame.index(0, -1, i));
    ASSERT_TRUE(rig.frame.index(3, 3, i));
    EXPECT_EQ(i, 15u) << "the last element, spare row and column";
    EXPECT_FALSE(rig.frame.index(4, 3, i));
    // Column -1 of row 1 is the spare column of row 0.
    ASSERT_TRUE(rig.frame.index(-1, 1, i));
    EXPECT_EQ(i, 3u);
}

TEST(EffectFrame, ComposingFollowsTheComponentRules)
{
    struct Case {
        std::int32_t r, g, b;
        // No value means that the pixel is not written, which differs from writing black.
        std::optional<std::uint32_t> colour;
    };
    // Narrowing to 16 bits comes before the sign test and the cap at 255. So 65636 becomes 100 and
    // not 255, and 40000 becomes 40000 - 65536 = -25536, which drops the write.
    const Case cases[] = {
        {300, -1, 0, std::nullopt},           // a negative component: no write
        {300, 20, 0, rgb(255, 20, 0)},        // above 255 counts as 255
        {65636, 0, 0, rgb(100, 0, 0)},        // lowest 16 bits
        {40000, 0, 0, std::nullopt},          // -25536 once narrowed
        {70000, 1, 2, rgb(255, 1, 2)},        // 4464
        {0x00804020 & 0xFF, 64, 128, 0x00804020},
    };
    for (const Case& c : cases)
        EXPECT_EQ(composeLong(c.r, c.g, c.b), c.colour) << c.r << " " << c.g << " " << c.b;

    EXPECT_EQ(composeReal(254.5, 2.5, 3.5), rgb(254, 2, 4)); // halves to even
    // 32767.4 rounds to 32767, still fits 16 bits and is then capped. Larger values are refused
    // here, where composeLong would wrap them.
    EXPECT_EQ(composeReal(32767.4, 0, 0), rgb(255, 0, 0));
    EXPECT_EQ(composeReal(32768.0, 0, 0), std::nullopt); // outside 16 bits: the write fails
    EXPECT_EQ(composeReal(std::nan(""), 0, 0), std::nullopt);
}

TEST(EffectFrame, CheckedRoundingRefusesWhatDoesNotFit)
{
    std::int32_t v = 7;
    EXPECT_TRUE(picture::round32(4.5, v));
    EXPECT_EQ(v, 4);
    EXPECT_TRUE(picture::round32(-2.5, v));
    EXPECT_EQ(v, -2);
    // 3e9 is past 2147483647, the largest 32-bit value. Infinity and NaN fail likewise, and none
    // of the three may touch v.
    EXPECT_FALSE(picture::round32(3e9, v));
    EXPECT_FALSE(picture::round32(-std::numeric_limits<double>::infinity(), v));
    EXPECT_FALSE(picture::round32(std::nan(""), v));
    EXPECT_EQ(v, -2) << "a failed rounding keeps the old value";
    // The range is tested after rounding: -32768.4 becomes -32768 and fits, 32767.6 becomes 32768
    // and does not.
    EXPECT_TRUE(picture::round16(-32768.4, v));
    EXPECT_EQ(v, -32768);
    EXPECT_FALSE(picture::round16(32767.6, v));
    EXPECT_EQ(low16(70000), 4464);
    EXPECT_EQ(low16(40000), -25536);
}

TEST(Draw3DBorder, FramesOutsideAndInsideInShadesOfTheBase)
{
    const std::uint32_t base = rgb(100, 150, 200);
    // Each channel moves by 64 and stays within 0 to 255: 200 + 64 = 264 gives 255, and 100 - 64
    // gives 36.
    const std::uint32_t light = rgb(164, 214, 255), dark = rgb(36, 86, 136);
    QImage image = plainPicture(30, 30, 0);
    const QRect control(10, 10, 8, 6);
    // The result is the distance of the outer frame, 5 + 1 = 6. Left and top count it back from
    // 10, giving 4; the right side counts from 10 + 8 = 18, giving 24, and the bottom from 10 + 6
    // = 16, giving 22.
    EXPECT_EQ(Draw3DBorder(image, control, 5, 1, false, base), 6);
    // Style 1: outer light over dark at distance 6, inner dark over light at 1.
    EXPECT_EQ(pixel(image, 4, 12), light);  // outer left
    EXPECT_EQ(pixel(image, 12, 4), light);  // outer top
    EXPECT_EQ(pixel(image, 24, 12), dark);  // outer right
    EXPECT_EQ(pixel(image, 12, 22), dark);  // outer bottom
    EXPECT_EQ(pixel(image, 9, 12), dark);   // inner left
    EXPECT_EQ(pixel(image, 19, 12), light); // inner right
    EXPECT_EQ(pixel(image, 12, 12), 0u) << "the control itself is left alone";
    EXPECT_EQ(pixel(image, 7, 12), 0u) << "nothing between the frames";
}

TEST(Draw3DBorder, StylesAboveFourDrawAsThreeAndFourUsesTheBase)
{
    const std::uint32_t base = rgb(100, 150, 200);
    QImage seven = plainPicture(30, 30, 0), three = plainPicture(30, 30, 0), four = plainPicture(30, 30, 0);
    Draw3DBorder(seven, QRect(10, 10, 8, 6), 2, 7, false, base);
    Draw3DBorder(three, QRect(10, 10, 8, 6), 2, 3, false, base);
    EXPECT_EQ(seven, three);
    Draw3DBorder(four, QRect(10, 10, 8, 6), 2, 4, false, base);
    // Width 2 puts the outer frame at distance 3, so at columns 10 - 3 = 7 and 18 + 3 = 21. Both
    // take the base, with no light and dark side.
    EXPECT_EQ(pixel(four, 7, 12), base);
    EXPECT_EQ(pixel(four, 21, 12), base);
}

// The caller passes the container's colour as stored; a system colour takes
// the palette's colour at the time of drawing.
TEST(Draw3DBorder, ASystemColourIsResolvedFromThePalette)
{
    // The palette belongs to the whole application; if it were not put back, later tests would run
    // with this button colour.
    const QPalette before = QGuiApplication::palette();
    QPalette palette = before;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(100, 150, 200));
    // Both groups get the colour, so the result does not depend on whether the application counts
    // as active.
    palette.setColor(QPalette::Inactive, QPalette::Button, QColor(100, 150, 200));
    QGuiApplication::setPalette(palette);
    QImage fromSystem = plainPicture(30, 30, 0), fromPlain = plainPicture(30, 30, 0);
    const int width = Draw3DBorder(fromSystem, QRect(10, 10, 8, 6), 5, 1, false, platform::sys::ButtonFace);
    // Put back only after the drawing, which looks the system colour up, and before the checks.
    QGuiApplication::setPalette(before);
    EXPECT_EQ(width, 6);
    Draw3DBorder(fromPlain, QRect(10, 10, 8, 6), 5, 1, false, rgb(100, 150, 200));
    EXPECT_EQ(fromSystem, fromPlain);
    EXPECT_EQ(pixel(fromSystem, 4, 12), rgb(164, 214, 255)) << "outer left in the light shade";
}

TEST(Draw3DBorder, SolidFillsEveryDistanceAndGivesBackZero)
{
    QImage image = plainPicture(30, 30, 0);
    // Width 2 fills the distances 1 to 3, yet the result is 0 and not the 2 + 1 = 3 that an
    // unfilled border would give.
    EXPECT_EQ(Draw3DBorder(image, QRect(10, 10, 8, 6), 2, 0, true, rgb(100, 100, 100)), 0);
    // Frames at distances 3, 2 and 1 on the left side.
    for (int x : {7, 8, 9})
        EXPECT_NE(pixel(image, x, 12), 0u) << x;
    EXPECT_EQ(pixel(image, 6, 12), 0u);
}

} // namespace
} // namespace effects::test
