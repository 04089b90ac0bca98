
/*
 * Checks that EuroDepth reduces a picture to the colours of a given depth. The results are read
 * from the Picture of a PictureBox: the box passed in when the destination is null, otherwise the
 * destination, with the source left alone.
 */
#include <gtest/gtest.h>

#include "imaging/picture/euro_depth.h"
#include "imaging/picture/picture_box.h"
#include "imaging/picture/tests/test_support.h"

namespace picture {
namespace {

QImage photo()
{
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            image.setPixel(x, y, qRgb(x * 10 + 3, y * 15 + 7, (x * y) % 256));
    return image;
}

TEST(EuroDepth, EachDepthLimitsTheColours)
{
    struct Case { int item; std::size_t most; bool unchanged; };
    // 15 and 16 bits share the limit of 32768, which 384 pixels cannot pass; there the comparison
    // with the original shows that colours were reduced. The two 24-bit items must leave the
    // picture as it was.
    constexpr Case kCases[] = {{0, 2, false}, {1, 16, false}, {2, 256, false}, {3, 32768, false},
                               {4, 32768, false}, {5, 1u << 24, true}, {6, 1u << 24, true}};
    for (const auto& c : kCases) {
        PictureBox box;
        box.setPicture(photo());
        EuroDepth depth;
        using Method = void (EuroDepth::*)(PictureBox&, PictureBox*);
        // The order must match the item numbers in kCases, which index this table.
        constexpr Method kItems[] = {&EuroDepth::SetDepth_01Bit, &EuroDepth::SetDepth_04Bit, &EuroDepth::SetDepth_08Bit,
                                     &EuroDepth::SetDepth_15Bit, &EuroDepth::SetDepth_16Bit,
                                     &EuroDepth::SetDepth_24Bit_32K, &EuroDepth::SetDepth_24Bit_64k};
        (depth.*kItems[c.item])(box, nullptr);
        const auto colours = test::coloursOf(box.Picture);
        EXPECT_LE(colours.size(), c.most) << "item " << c.item;
        EXPECT_EQ(box.Picture == photo(), c.unchanged) << "item " << c.item;
    }
}

TEST(EuroDepth, NearestColoursAndDestination)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(250, 240, 245));
    image.setPixel(1, 0, qRgb(20, 10, 30));
    PictureBox source, target;
    source.setPicture(image);
    EuroDepth depth;
    depth.SetDepth_01Bit(source, &target);
    // 250, 240, 245 lies near white and 20, 10, 30 near black, the two colours left at 1 bit.
    EXPECT_EQ(target.Picture.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(target.Picture.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(source.Picture, image) << "the source stays when a destination is given";
    PictureBox fifteen, sixteen;
    fifteen.setPicture(photo());
    sixteen.setPicture(photo());
    depth.SetDepth_15Bit(fifteen, nullptr);
    depth.SetDepth_16Bit(sixteen, nullptr);
    EXPECT_EQ(fifteen.Picture, sixteen.Picture) << "both capture 5 bits a channel";

    PictureBox empty;
    depth.SetDepth_08Bit(empty, nullptr);   // no picture: left as it is
    EXPECT_TRUE(empty.Picture.isNull());
}

} // namespace
} // namespace picture
