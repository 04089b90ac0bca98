// The mix picture window's rules: the thumbnail's fit in its box (single
// precision divisors), the size label and the blend level label.
#include <gtest/gtest.h>

#include "apps/kaleidra/tools/engines/pattern/mix_picture.h"

using namespace kaleidra;

TEST(MixThumbnail, FitsWithTheFirstDivisorThatBringsBothSidesTo100)
{
    struct Case {
        int w, h;
        int tw, th;
        double left, top;
        float divisor;
    };
    const Case cases[] = {
        {250, 120, 100, 48, 82, 88, 2.5f},
        {101, 50, 91, 45, 86.5, 89.5, 1.1f},
        // Ninety steps of 0.1 overshoot 10 in single precision: 99 x 99.
        {1000, 1000, 99, 99, 82.5, 62.5, 10.0f},
        {100, 100, 100, 100, 82, 62, 1.0f},
        {64, 20, 64, 20, 100, 102, 1.0f},
        // The drift has grown by then: 3000 / 29.80008 already floors to 100.
        {120, 3000, 4, 100, 130, 62, 29.800077f},
    };
    for (const auto& c : cases) {
        const ThumbnailFit fit = FitThumbnail(c.w, c.h);
        EXPECT_EQ(fit.width, c.tw) << c.w << " x " << c.h;
        EXPECT_EQ(fit.height, c.th) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(fit.left, c.left) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(fit.top, c.top) << c.w << " x " << c.h;
        EXPECT_NEAR(fit.divisor, c.divisor, 1e-4) << c.w << " x " << c.h;
    }
}

TEST(MixThumbnail, StepsInSinglePrecisionNeverOvershootTheBox)
{
    // Every size up to a large picture ends inside the box, and the divisor
    // before the one used would not have fitted.
    for (int w = 1; w <= 2400; w += 7) {
        const int h = (w * 37) % 1300 + 1;
        const ThumbnailFit fit = FitThumbnail(w, h);
        ASSERT_LE(fit.width, 100) << w << " x " << h;
        ASSERT_LE(fit.height, 100) << w << " x " << h;
        if (fit.divisor > 1.05f) {
            const float before = fit.divisor - 0.1f;
            ASSERT_TRUE(static_cast<int>(static_cast<float>(w) / before) > 100 ||
                        static_cast<int>(static_cast<float>(h) / before) > 100)
                << w << " x " << h;
        }
    }
    const ThumbnailFit none = FitThumbnail(0, 40);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
}

TEST(MixLabels, SizePaddedToThreeDigitsAndLevelInTenths)
{
    EXPECT_EQ(PictureSizeText(64, 480), "Picture: 064 X 480");
    EXPECT_EQ(PictureSizeText(1024, 7), "Picture: 1024 X 007");
    EXPECT_EQ(BlendLevelText(1), "0.1");
    EXPECT_EQ(BlendLevelText(5), "0.5");
    EXPECT_EQ(BlendLevelText(10), "1.0");
}
