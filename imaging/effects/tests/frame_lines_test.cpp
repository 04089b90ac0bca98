// The frame's second-share pieces: the colour splits, the line buffer and its
// row and column readers, and the Picture4 box of the host.
#include <climits>

#include <gtest/gtest.h>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {
namespace {

TEST(FrameSplits, NoColourSplitsIntoMinusOneMinusOneAndBlue255)
{
    struct Case {
        std::int32_t colour;
        Components split, masked;
    };
    // The two functions differ only for -1, the value for no colour. In the other rows both give
    // the low three bytes, also for negative numbers: -65536 is 0xFFFF0000, so blue is 255 and the
    // rest 0.
    const Case cases[] = {
        {-1, {-1, -1, 255}, {255, 0, 0}}, // divisions truncate toward zero
        {static_cast<std::int32_t>(rgb(10, 20, 30)), {10, 20, 30}, {10, 20, 30}},
        {0, {0, 0, 0}, {0, 0, 0}},
        {0x01FFFFFF, {255, 255, 255}, {255, 255, 255}}, // the fourth byte is not a component
        {INT_MIN, {0, 0, 0}, {0, 0, 0}},
        {-65536, {0, 0, 255}, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        const Components s = splitColour(c.colour), m = ColorToRGB(c.colour);
        EXPECT_EQ(s.r, c.split.r) << c.colour;
        EXPECT_EQ(s.g, c.split.g) << c.colour;
        EXPECT_EQ(s.b, c.split.b) << c.colour;
        EXPECT_EQ(m.r, c.masked.r) << c.colour;
        EXPECT_EQ(m.g, c.masked.g) << c.colour;
        EXPECT_EQ(m.b, c.masked.b) << c.colour;
    }
}

TEST(FrameLines, RowAndColumnReadersFillTheBufferFromElementZero)
{
    Rig r(numberedPicture(5, 3, 7));
    // Six elements for five columns, all set to 99, so a reader that runs one too far changes
    // element 5.
    r.frame.resetLine(6, 99);
    ReadPictureRow(r.frame, 2);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(r.frame.line()[static_cast<std::size_t>(x)], static_cast<std::int32_t>(rgb(x, 2, 7))) << x;
    EXPECT_EQ(r.frame.line()[5], 99) << "the spare element is left";

    r.frame.resetLine(4, 99);
    ReadPictureColumn(r.frame, 4);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(r.frame.line()[static_cast<std::size_t>(y)], static_cast<std::int32_t>(rgb(4, y, 7))) << y;
    EXPECT_EQ(r.frame.line()[3], 99);
}

TEST(FrameLines, ReadersOffThePictureGiveNoColourAndStopAtTheBufferEnd)
{
    Rig r(numberedPicture(5, 3, 7));
    // Two elements for a row of five pixels: the reader has to stop at the buffer's size, not at
    // the picture's width.
    r.frame.resetLine(2, 99);
    ReadPictureRow(r.frame, 1);
    EXPECT_EQ(r.frame.line()[1], static_cast<std::int32_t>(rgb(1, 1, 7)));
    // Row 3 is the first below the picture. The reader overwrites the old colours with -1 instead
    // of leaving them in place.
    ReadPictureRow(r.frame, 3);
    EXPECT_EQ(r.frame.line()[0], -1);
    EXPECT_EQ(r.frame.line()[1], -1);
    r.frame.resetLine(0);
    ReadPictureColumn(r.frame, 0); // an empty buffer takes nothing
    EXPECT_TRUE(r.frame.line().empty());
}

TEST(FrameLines, TheHostKeepsAPicture4Box)
{
    picture::HeadlessHost host;
    picture::EffectHost& h = host;
    // Resized through the interface and measured through the host itself, so both must reach the
    // same box. The address checks then rule out that it is another box under a second name.
    h.Picture4().resize(4, 2);
    EXPECT_EQ(host.Picture4().width(), 4);
    EXPECT_NE(&h.Picture4(), &h.TempMem());
    EXPECT_NE(&h.Picture4(), &h.Pic1());
}

} // namespace
} // namespace effects::test
