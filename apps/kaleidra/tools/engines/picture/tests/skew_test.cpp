// The skew of the Image menu on pictures small enough to work out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/kaleidra/tools/engines/picture/skew.h"

using kaleidra::skewedSize;
using kaleidra::skewPicture;

namespace {

constexpr QRgb kFill = qRgb(1, 2, 3);

// Pixel i of a w x h picture is colour i + 10 (in the red and blue).
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(y * w + x + 10, 0, y * w + x + 10));
    return image;
}

// The picture as rows of numbers: the source pixel's number, '.' for fill.
std::vector<std::string> rows(const QImage& image)
{
    std::vector<std::string> out;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xFF000000u;
            row += c == (kFill | 0xFF000000u) ? '.' : static_cast<char>('0' + qRed(c) - 10);
        }
        out.push_back(row);
    }
    return out;
}

} // namespace

TEST(Skew, SlantsByWholePixelsAtFortyFiveDegrees)
{
    struct Case {
        int w, h;
        double horizontal, vertical;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {3, 2, 0, 0, {"012", "345"}},
        // The bottom row one pixel right of the top one.
        {3, 2, 45, 0, {"012.", ".345"}},
        {3, 2, -45, 0, {".012", "345."}},
        // The right column one pixel below the left one.
        {2, 3, 0, 45, {"0.", "21", "43", ".5"}},
        {2, 3, 0, -45, {".1", "03", "25", "4."}},
    };
    for (const Case& c : cases) {
        const QImage out = skewPicture(numbered(c.w, c.h), c.horizontal, c.vertical, kFill);
        EXPECT_EQ(rows(out), c.expected) << c.w << "x" << c.h << " " << c.horizontal << "/" << c.vertical;
        EXPECT_EQ(out.size(), skewedSize({c.w, c.h}, c.horizontal, c.vertical));
    }
}

// Both angles: the horizontal slant first, then the vertical one on the
// wider picture; every source pixel is still there once.
TEST(Skew, BothAnglesGrowTheBoundingBox)
{
    EXPECT_EQ(skewedSize({10, 10}, 45, 45), QSize(19, 28));
    // Back by the same slant: the rows come level again.
    EXPECT_EQ(skewedSize({10, 10}, -45, 45), QSize(19, 10));
    EXPECT_EQ(skewedSize({40, 20}, 0, 0), QSize(40, 20));
    const QImage out = skewPicture(numbered(4, 3), 45, 45, kFill);
    ASSERT_EQ(out.size(), QSize(6, 8));
    int kept = 0;
    for (const std::string& row : rows(out))
        for (char c : row)
            kept += c != '.';
    EXPECT_EQ(kept, 12);
    EXPECT_EQ(out.pixel(0, 7) | 0xFF000000u, kFill | 0xFF000000u); // an uncovered corner
    EXPECT_EQ(rows(out).front(), "0.....");
}

TEST(Skew, RefusesWhatItCannotDo)
{
    EXPECT_TRUE(skewPicture(QImage(), 10, 0, kFill).isNull());
    EXPECT_TRUE(skewPicture(numbered(3, 2), kaleidra::kMaxSkewAngle + 1, 0, kFill).isNull());
    EXPECT_TRUE(skewPicture(numbered(3, 2), 0, -kaleidra::kMaxSkewAngle - 1, kFill).isNull());
    EXPECT_FALSE(skewPicture(numbered(3, 2), kaleidra::kMaxSkewAngle, -kaleidra::kMaxSkewAngle, kFill).isNull());
    EXPECT_TRUE(skewedSize({0, 5}, 10, 10).isEmpty());
}
