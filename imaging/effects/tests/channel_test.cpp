// Channel effects and flips: worked pixels on small pictures.
#include <gtest/gtest.h>

#include "imaging/effects/effects.h"
#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {
namespace {

// A 3 x 3 picture whose centre has the given colour, the rest grey.
QImage centred(std::uint32_t colour)
{
    QImage p = plainPicture(3, 3, rgb(90, 90, 90));
    setPixel(p, 1, 1, colour);
    return p;
}

TEST(KillComponent, ClearsOneChannelOrEverything)
{
    struct Case {
        int component;
        std::uint32_t expected;
    };
    const Case cases[] = {{0, 0x00804000}, {1, 0x00800020}, {2, 0x00004020}, {5, 0}, {-1, 0}};
    for (const Case& c : cases) {
        Rig rig(centred(0x00804020));
        KillComponent(rig.frame, 0, 0, rig.x2(), rig.y2(), c.component);
        EXPECT_EQ(pixel(rig.pic(), 1, 1), c.expected) << c.component;
        // The region's last column and row are processed too.
        const std::uint32_t grey = c.component == 0 ? rgb(0, 90, 90) : c.component == 1 ? rgb(90, 0, 90)
                                   : c.component == 2 ? rgb(90, 90, 0) : 0u;
        EXPECT_EQ(pixel(rig.pic(), 2, 2), grey) << c.component;
        EXPECT_EQ(rig.host.runs().back().caption, "KillComponent...");
    }
}

TEST(SwapComponent, ReordersTheChannelsByMode)
{
    struct Case {
        int mode;
        std::uint32_t expected;
    };
    const Case cases[] = {{0, rgb(30, 20, 10)}, {1, rgb(30, 10, 20)}, {2, rgb(20, 30, 10)},
                          {3, rgb(20, 10, 30)}, {4, rgb(10, 30, 20)}, {7, rgb(10, 20, 30)}, {-3, rgb(10, 20, 30)}};
    for (const Case& c : cases) {
        Rig rig(plainPicture(3, 4, rgb(10, 20, 30)));
        SwapComponent(rig.frame, 0, 0, rig.x2(), rig.y2(), c.mode);
        EXPECT_EQ(pixel(rig.pic(), 1, 1), c.expected) << c.mode;
        EXPECT_EQ(pixel(rig.pic(), 2, 3), c.expected) << c.mode;
    }
}

TEST(PhotoNegativeComp, InvertsOneChannelAndTwiceRestores)
{
    const QImage before = mixedPicture(5, 4, 3);
    for (int component : {0, 1, 2}) {
        Rig rig(before);
        PhotoNegativeComp(rig.frame, 0, 0, rig.x2(), rig.y2(), component);
        const std::uint32_t was = pixel(before, 4, 3), now = pixel(rig.pic(), 4, 3);
        EXPECT_EQ(now, was ^ (0xFFu << (8 * component))) << component;
        PhotoNegativeComp(rig.frame, 0, 0, rig.x2(), rig.y2(), component);
        EXPECT_EQ(rig.pic(), before) << component;
    }
    Rig rig(before);
    PhotoNegativeComp(rig.frame, 0, 0, rig.x2(), rig.y2(), 3);
    EXPECT_EQ(rig.pic(), before) << "an unknown channel writes nothing";
}

// Regions partly off the picture, and pictures wider than a strip of
// columns and than whole blocks of pixels: every pixel of the region on the
// picture has its channel inverted and comes out opaque; nothing else
// changes; progress goes through every column of the region.
TEST(PhotoNegativeComp, InvertsEveryPixelOfTheRegionOnThePicture)
{
    struct Case {
        int w, h, x1, y1, x2, y2;
        QImage::Format format;
    };
    const Case cases[] = {{5, 4, 0, 0, 4, 3, QImage::Format_RGB32},     {150, 3, -1, -1, 150, 3, QImage::Format_RGB32},
                          {70, 5, 3, 1, 68, 3, QImage::Format_RGB32},   {33, 2, 17, 0, 34, 1, QImage::Format_ARGB32},
                          {1, 1, -1, -1, 1, 1, QImage::Format_ARGB32}, {9, 6, 6, 2, 2, 4, QImage::Format_RGB32}};
    for (const Case& c : cases)
        for (int component : {0, 1, 2}) {
            QImage before = mixedPicture(c.w, c.h, 7).convertToFormat(c.format);
            for (int x = 0; x < c.w; ++x) // some see-through pixels where the picture has alpha
                before.setPixel(x, 0, (before.pixel(x, 0) & 0xFFFFFFu) | (static_cast<QRgb>(x * 9 % 256) << 24));
            Rig rig(before);
            rig.pic() = before; // as it is, alpha and all (a load would make it opaque)
            PhotoNegativeComp(rig.frame, c.x1, c.y1, c.x2, c.y2, component);
            const QRgb flip = 0xFFu << (8 * (2 - component)); // red is the third byte of a stored pixel
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const bool inside = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
                    const QRgb was = before.pixel(x, y);
                    ASSERT_EQ(rig.pic().pixel(x, y), inside ? (was ^ flip) | 0xFF000000u : was)
                        << c.w << "x" << c.h << " component " << component << " at " << x << "," << y;
                }
            // After the arrays' own progress, the region's columns in order.
            std::vector<double> columns;
            for (int x = std::max(c.x1, -1); x <= c.x2; ++x)
                columns.push_back(x);
            ASSERT_GE(rig.host.values.size(), columns.size());
            EXPECT_EQ(std::vector<double>(rig.host.values.end() - static_cast<std::ptrdiff_t>(columns.size()),
                                          rig.host.values.end()),
                      columns)
                << c.w << "x" << c.h;
        }
}

// A picture changed after the arrays were sized is read through the arrays
// element by element, as every effect reads it: pixel (4, 0) of a picture
// six wide over arrays four elements a row takes the element it shares with
// pixel (0, 1), which was read last.
TEST(PhotoNegativeComp, APictureThatOutgrewTheArraysIsReadThroughThem)
{
    Rig rig(mixedPicture(3, 3, 5));
    const QImage wider = mixedPicture(6, 3, 9);
    rig.host.Pic1().setPicture(wider);
    PhotoNegativeComp(rig.frame, 0, 0, 5, 2, 0);
    EXPECT_EQ(pixel(rig.pic(), 4, 0), pixel(wider, 0, 1) ^ 0xFFu);
    EXPECT_EQ(pixel(rig.pic(), 1, 1), pixel(wider, 1, 1) ^ 0xFFu);
}

TEST(AdjustColor, ScalesEachChannelByItsPercentage)
{
    Rig rig(plainPicture(3, 3, rgb(200, 100, 50)));
    AdjustColor(rig.frame, 0, 0, rig.x2(), rig.y2(), 100, 0, -100);
    EXPECT_EQ(pixel(rig.work(), 2, 2), rgb(255, 100, 0));
    EXPECT_EQ(rig.arrays(2, 2), rgb(200, 100, 50)) << "the arrays stay for the next preview";
    EXPECT_EQ(pixel(rig.pic(), 2, 2), rgb(200, 100, 50)) << "only the work copy changes";

    Rig halves(plainPicture(3, 3, rgb(3, 5, 0)));
    AdjustColor(halves.frame, 0, 0, halves.x2(), halves.y2(), 50, 50, 50);
    EXPECT_EQ(pixel(halves.work(), 1, 1), rgb(4, 8, 0)) << "4.5 rounds to 4, 7.5 to 8";
}

TEST(AdjustColor, AFactorBeyondSixteenBitsLeavesThePixel)
{
    Rig rig(plainPicture(3, 3, rgb(200, 100, 50)));
    AdjustColor(rig.frame, 0, 0, rig.x2(), rig.y2(), 1e6f, 0, 0);
    EXPECT_EQ(pixel(rig.work(), 1, 1), rgb(200, 100, 50));
}

TEST(ContrastPicture, PushesChannelsAwayFromTheMiddle)
{
    QImage p = plainPicture(3, 3, rgb(100, 128, 250));
    setPixel(p, 0, 0, rgb(40, 200, 200));
    setPixel(p, 1, 0, rgb(60, 200, 200));
    Rig rig(p);
    ContrastPicture(rig.frame, 0, 0, rig.x2(), rig.y2(), 10);
    EXPECT_EQ(pixel(rig.work(), 2, 2), rgb(90, 138, 255));
    Rig strong(p);
    ContrastPicture(strong.frame, 0, 0, strong.x2(), strong.y2(), 50);
    EXPECT_EQ(pixel(strong.work(), 0, 0), rgb(40, 200, 200)) << "-10 cannot be composed";
    EXPECT_EQ(pixel(strong.work(), 1, 0), rgb(10, 250, 250));
}

// Left half red, right half blue (odd width: the middle column green).
QImage halves(int w, int h, bool across)
{
    QImage p(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int at = across ? x : y, size = across ? w : h;
            setPixel(p, x, y, 2 * at + 1 == size ? rgb(0, 255, 0) : 2 * at < size ? rgb(255, 0, 0) : rgb(0, 0, 255));
        }
    return p;
}

TEST(Flips, TurnThePictureOverAndTwiceRestore)
{
    const QImage before = mixedPicture(5, 3, 11);
    Rig rig(before);
    FlipX(rig.frame);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(pixel(rig.pic(), x, y), pixel(before, 4 - x, y));
    EXPECT_EQ(rig.host.Pic1().Picture, rig.pic()) << "the stored picture holds the result";
    FlipX(rig.frame);
    EXPECT_EQ(rig.pic(), before);
    FlipY(rig.frame);
    EXPECT_EQ(pixel(rig.pic(), 1, 0), pixel(before, 1, 2));
    FlipY(rig.frame);
    EXPECT_EQ(rig.pic(), before);

    const QImage thin = mixedPicture(1, 5, 2);
    Rig one(thin);
    FlipX(one.frame);
    EXPECT_EQ(one.pic(), thin);
}

TEST(Flips, MirrorsCopyOneHalfOverTheOther)
{
    struct Case {
        void (*effect)(EffectFrame&);
        bool across;
        std::uint32_t whole;
    };
    const Case cases[] = {{MirrorX, true, rgb(255, 0, 0)}, {MirrorXRev, true, rgb(0, 0, 255)},
                          {MirrorY, false, rgb(255, 0, 0)}, {MirrorYRev, false, rgb(0, 0, 255)}};
    for (const Case& c : cases)
        for (int size : {4, 5}) {
            const QImage p = halves(c.across ? size : 3, c.across ? 3 : size, c.across);
            Rig rig(p);
            c.effect(rig.frame);
            for (int y = 0; y < p.height(); ++y)
                for (int x = 0; x < p.width(); ++x) {
                    const bool middle = 2 * (c.across ? x : y) + 1 == size;
                    EXPECT_EQ(pixel(rig.pic(), x, y), middle ? rgb(0, 255, 0) : c.whole) << x << "," << y;
                }
        }
}

TEST(Flips, AfterAChannelEffectTheChangedPictureIsFlipped)
{
    Rig rig(halves(4, 2, true));
    KillComponent(rig.frame, 0, 0, rig.x2(), rig.y2(), 0);
    FlipX(rig.frame);
    EXPECT_EQ(pixel(rig.pic(), 3, 0), 0u) << "the removed red stays removed";
    EXPECT_EQ(pixel(rig.pic(), 0, 0), rgb(0, 0, 255));
}

} // namespace
} // namespace effects::test
