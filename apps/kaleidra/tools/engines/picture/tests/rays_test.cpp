#include "apps/kaleidra/tools/engines/picture/rays.h"

#include <gtest/gtest.h>

namespace kaleidra {
namespace {

// Every pixel a colour of its own.
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 11 % 256, y * 17 % 256, (x * 7 + y * 3) % 256));
    return image;
}

TEST(Rays, HalfTurnAboutTheCentreGivesTheSameColour)
{
    const QImage source = numbered(21, 15);
    for (const RayOptions o : {RayOptions{6, 3, true}, RayOptions{6, 3, false}, RayOptions{100, 50, true}}) {
        const QImage result = DrawRays(source, 10, 7, o);
        for (int v = -7; v <= 7; ++v)
            for (int u = -10; u <= 10; ++u) {
                if (u != 0) {   // the centre's column keeps its own colours
                    ASSERT_EQ(result.pixel(10 + u, 7 + v), result.pixel(10 - u, 7 - v)) << u << "," << v;
                }
            }
    }
}

// On the centre's row every pixel looks left along the row: outside the
// circle the left side stays, the right side mirrors it.
TEST(Rays, CentreRowMirrorsItsLeftSide)
{
    const QImage source = numbered(21, 5);
    const QImage result = DrawRays(source, 10, 2, RayOptions{3, 2, true});
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(result.pixel(x, 2), source.pixel(x, 2)) << x;
    for (int x = 14; x < 21; ++x)
        EXPECT_EQ(result.pixel(x, 2), source.pixel(20 - x, 2)) << x;
}

TEST(Rays, ZeroStrengthLeavesOnlyTheTurn)
{
    const QImage source = numbered(19, 13);
    const QImage out = DrawRays(source, 9, 6, RayOptions{8, 0, true});
    EXPECT_EQ(out, DrawRays(source, 9, 6, RayOptions{8, 0, false}));
    EXPECT_EQ(out, DrawRays(source, 9, 6, RayOptions{0, 40, true}));
    for (int x = 0; x < 9; ++x)     // left of the centre on its row: distances kept
        EXPECT_EQ(out.pixel(x, 6), source.pixel(x, 6)) << x;
    EXPECT_NE(out, source);
}

TEST(Rays, PixelsWithoutFiniteDirectionKeepTheirColour)
{
    const QImage source = numbered(9, 9);
    const QImage result = DrawRays(source, 4, 4, RayOptions{0, 10, true});
    for (int y = 0; y < 9; ++y)     // the centre's column, and the centre itself
        EXPECT_EQ(result.pixel(4, y), source.pixel(4, y)) << y;
    double sx = 0, sy = 0;
    EXPECT_FALSE(raySourcePoint(4, 1, 4, 4, RayOptions{}, sx, sy));
    EXPECT_FALSE(raySourcePoint(4, 4, 4, 4, RayOptions{0, 5, true}, sx, sy));
    EXPECT_TRUE(raySourcePoint(4, 4, 4, 4, RayOptions{3, 5, true}, sx, sy));
}

TEST(Rays, EdgesAndSmallPictures)
{
    const QImage one = numbered(1, 1);
    for (auto [cx, cy] : {std::pair{0.0, 0.0}, {5.0, -3.0}, {-40.0, 2.5}})
        EXPECT_EQ(DrawRays(one, cx, cy, RayOptions{}), one);
    // A centre far outside still fills the picture from inside it.
    const QImage source = numbered(6, 4);
    const QImage far = DrawRays(source, 500, -300, RayOptions{});
    ASSERT_EQ(far.size(), source.size());
    EXPECT_TRUE(DrawRays(QImage(), 1, 1, RayOptions{}).isNull());
}

TEST(Rays, ProgressByRow)
{
    picture::HeadlessHost host;
    DrawRays(numbered(4, 6), 1, 1, RayOptions{}, &host);
    ASSERT_EQ(host.runs().size(), 1u);
    EXPECT_EQ(host.runs()[0].caption, "Ray Mode...");
    EXPECT_EQ(host.runs()[0].max, 5);
    EXPECT_EQ(host.runs()[0].lastValue, 5);
}

} // namespace
} // namespace kaleidra
