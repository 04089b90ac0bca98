// Borders checked by their rings: offsets from the edge for the rectangular
// ones, the inscribed ellipse for the elliptical ones.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "imaging/effects/effects.h"
#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {
namespace {

int ringOf(int x, int y, int w, int h) { return std::min({x, y, w - 1 - x, h - 1 - y}); }

TEST(Borders, SolidDistanceOneIsTheOutermostRing)
{
    const std::uint32_t ground = rgb(50, 60, 70), ink = rgb(0, 0, 192);
    Rig rig(plainPicture(9, 7, ground));
    SBorder(rig.frame, 1, 10, ink, false);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(pixel(rig.pic(), x, y), ringOf(x, y, 9, 7) == 0 ? ink : ground) << x << "," << y;
    EXPECT_EQ(rig.host.Tempmem2().Picture, plainPicture(9, 7, ground)) << "the picture before the border";
    EXPECT_EQ(rig.host.runs()[rig.host.runs().size() - 2].caption, "SBorder...");
}

TEST(Borders, BlackCountsAsNearlyBlack)
{
    Rig rig(plainPicture(6, 6, rgb(200, 200, 200)));
    SBorder(rig.frame, 2, 10, 0, false);
    EXPECT_EQ(pixel(rig.pic(), 1, 1), rgb(1, 1, 1));
    EXPECT_EQ(pixel(rig.pic(), 2, 2), rgb(200, 200, 200));
}

TEST(Borders, GradientsStepFromTheFirstColourInwards)
{
    const std::uint32_t first = rgb(0, 128, 0), second = rgb(255, 255, 0);
    Rig one(plainPicture(12, 12, rgb(9, 9, 9)));
    GBorder1(one.frame, 4, 10, first, second, false);
    // Ring k: first + k / 4 of the way to the second.
    const std::uint32_t ring[4] = {rgb(0, 128, 0), rgb(64, 160, 0), rgb(128, 192, 0), rgb(191, 223, 0)};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(pixel(one.pic(), k, 6), ring[k]) << k;
    EXPECT_EQ(pixel(one.pic(), 4, 6), rgb(9, 9, 9));

    Rig two(plainPicture(12, 12, rgb(9, 9, 9)));
    GBorder2(two.frame, 2, 10, first, second, false);
    EXPECT_EQ(pixel(two.pic(), 0, 6), first);
    EXPECT_EQ(pixel(two.pic(), 1, 6), second);
    EXPECT_EQ(pixel(two.pic(), 2, 6), first) << "one ring more than the other borders";
    EXPECT_EQ(pixel(two.pic(), 3, 6), rgb(9, 9, 9));
}

TEST(Borders, ReducedShrinksThePictureIntoTheBand)
{
    QImage p(100, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            setPixel(p, x, y, rgb(x * 2, y * 3, 77));
    const std::uint32_t ink = rgb(0, 0, 192);
    Rig rig(p);
    SBorder(rig.frame, 10, 10, ink, true);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            if (ringOf(x, y, 100, 80) < 10) {
                ASSERT_EQ(pixel(rig.pic(), x, y), ink) << x << "," << y;
            }
    // The whole picture, 80 x 60, from (10, 10): its corners land at the
    // inside's corners and its middle in the middle.
    EXPECT_EQ(pixel(rig.pic(), 10, 10), pixel(p, 0, 0));
    EXPECT_EQ(pixel(rig.pic(), 89, 69), pixel(p, 99, 79));
    EXPECT_EQ(pixel(rig.pic(), 50, 40), pixel(p, 50, 40));
    EXPECT_EQ(rig.arrays(50, 40), pixel(p, 50, 40)) << "the arrays hold the blended picture before the shrink";
}

TEST(Borders, AReducedBandWithNoRoomInsideSkipsTheShrink)
{
    for (int distance : {3, 4, 50}) {
        const QImage p = mixedPicture(7, 5, 12);
        Rig rig(p);
        GBorder1(rig.frame, distance, 10, rgb(10, 20, 30), rgb(10, 20, 30), true);
        EXPECT_EQ(rig.pic().size(), p.size());
        EXPECT_EQ(pixel(rig.pic(), 0, 0), rgb(10, 20, 30)) << distance;
        EXPECT_EQ(pixel(rig.pic(), 3, 2), rgb(10, 20, 30)) << distance << ": the band covers everything";
    }
}

TEST(Borders, EllipticalBandsStayOutsideTheInscribedEllipse)
{
    using Effect = void (*)(EffectFrame&, int, double, std::uint32_t, std::uint32_t);
    auto solid = [](EffectFrame& f, int d, double o, std::uint32_t a, std::uint32_t) { CBorder(f, d, o, a); };
    for (Effect effect : {static_cast<Effect>(solid), static_cast<Effect>(GCBorder1), static_cast<Effect>(GCBorder2)}) {
        const std::uint32_t ground = rgb(50, 60, 70);
        Rig rig(plainPicture(41, 25, ground));
        effect(rig.frame, 8, 10, rgb(255, 0, 0), rgb(0, 255, 0));
        int corner = 0;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 41; ++x) {
                const double ex = (x + 0.5 - 21) / 20.5, ey = (y + 0.5 - 13) / 12.5;
                const double e = std::sqrt(ex * ex + ey * ey);
                if (e < 0.85) {
                    ASSERT_EQ(pixel(rig.pic(), x, y), ground) << x << "," << y;
                }
                corner += pixel(rig.pic(), x, y) != ground && e > 1.2;
            }
        EXPECT_GT(corner, 0) << "the band reaches into the corners";
    }
    // A band wide enough to pass the corners colours them completely.
    Rig far(plainPicture(41, 25, rgb(50, 60, 70)));
    CBorder(far.frame, 30, 10, rgb(255, 0, 0));
    EXPECT_EQ(pixel(far.pic(), 0, 0), rgb(255, 0, 0));
    EXPECT_EQ(pixel(far.pic(), 40, 24), rgb(255, 0, 0));
    EXPECT_EQ(pixel(far.pic(), 21, 13), rgb(50, 60, 70));
}

} // namespace
} // namespace effects::test
