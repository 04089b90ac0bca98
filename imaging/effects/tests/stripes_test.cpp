// Blinds and line stripes on the work copy.
#include <gtest/gtest.h>

#include "imaging/effects/effects.h"
#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {
namespace {

// The colour of each row (column) of the work copy after the effect, read
// in the first column (row).
std::vector<std::uint32_t> rowsOf(const QImage& image, bool rows)
{
    std::vector<std::uint32_t> out;
    for (int i = 0; i < (rows ? image.height() : image.width()); ++i)
        out.push_back(rows ? pixel(image, 0, i) : pixel(image, i, 0));
    return out;
}

TEST(Blinds, RampsByTheCount)
{
    const std::uint32_t c = rgb(255, 100, 10), half = rgb(128, 50, 5), grey = rgb(9, 9, 9);
    struct Case {
        int effect; // 1..4
        int count;
        bool reverse;
        std::vector<std::uint32_t> expected; // last entry: the row or column left as it was
    };
    const Case cases[] = {
        {1, 1, false, {c, c, c, c, c}},
        {1, 1, true, {0, 0, 0, 0, c}},
        {1, 2, false, {c, half, c, half, c}},
        {1, 2, true, {0, half, 0, half, c}},
        {2, 2, false, {c, half, c, half, c}},
        {3, 2, false, {c, 0, c, 0, c}},
        {4, 2, false, {c, 0, c, 0, c}},
        {1, 0, false, {c, c, c, c, c}}, // no count: nothing written
    };
    (void)grey;
    for (const Case& k : cases) {
        Rig rig(plainPicture(5, 5, c));
        switch (k.effect) {
        case 1: Blinds1(rig.frame, 0, 0, rig.x2(), rig.y2(), k.count, k.reverse); break;
        case 2: Blinds2(rig.frame, 0, 0, rig.x2(), rig.y2(), k.count, k.reverse); break;
        case 3: Blinds3(rig.frame, 0, 0, rig.x2(), rig.y2(), k.count); break;
        default: Blinds4(rig.frame, 0, 0, rig.x2(), rig.y2(), k.count); break;
        }
        const bool rows = k.effect == 1 || k.effect == 3;
        EXPECT_EQ(rowsOf(rig.work(), rows), k.expected) << k.effect << " " << k.count << " " << k.reverse;
        EXPECT_EQ(rig.host.runs().back().max, (rows ? rig.y2() : rig.x2()) - 1);
    }
}

TEST(Blinds, OddBumpedCountOvershootsAndKeepsPixelsItCannotCompose)
{
    // Count 5: phases 0, 2, 4, 6, 4, 2, 0; the phase-6 row has factor -1/5.
    QImage p = plainPicture(2, 8, rgb(100, 100, 100));
    setPixel(p, 0, 3, rgb(2, 2, 2)); // -0.4 rounds to 0: written black
    Rig rig(p);
    Blinds3(rig.frame, 0, 0, rig.x2(), rig.y2(), 5);
    EXPECT_EQ(pixel(rig.work(), 0, 0), rgb(100, 100, 100));
    EXPECT_EQ(pixel(rig.work(), 0, 1), rgb(60, 60, 60));
    EXPECT_EQ(pixel(rig.work(), 0, 2), rgb(20, 20, 20));
    EXPECT_EQ(pixel(rig.work(), 0, 3), 0u);
    EXPECT_EQ(pixel(rig.work(), 0, 4), rgb(20, 20, 20));
    // A whole row of 100s at phase 6 would be -20: kept.
    Rig plain(plainPicture(2, 8, rgb(100, 100, 100)));
    Blinds3(plain.frame, 0, 0, plain.x2(), plain.y2(), 5);
    EXPECT_EQ(pixel(plain.work(), 0, 3), rgb(100, 100, 100));
}

TEST(LineStripes, TintEveryDistanceThRowOrColumn)
{
    const std::uint32_t c = rgb(200, 100, 0), line = rgb(0, 0, 192);
    Rig rows(plainPicture(5, 5, c));
    HorzLines(rows.frame, 0, 0, rows.x2(), rows.y2(), 2, 10, line);
    EXPECT_EQ(rowsOf(rows.work(), true), (std::vector<std::uint32_t>{line, c, line, c, c}));
    EXPECT_EQ(pixel(rows.work(), 4, 0), c) << "the last column is left";

    Rig cols(plainPicture(5, 5, c));
    VertLines(cols.frame, 0, 0, cols.x2(), cols.y2(), 3, 5, rgb(0, 0, 0));
    // Opacity 5 with black halves: black is a colour here.
    EXPECT_EQ(rowsOf(cols.work(), false), (std::vector<std::uint32_t>{rgb(100, 50, 0), c, c, rgb(100, 50, 0), c}));

    Rig far(plainPicture(5, 5, c));
    HorzLines(far.frame, 0, 0, far.x2(), far.y2(), 100, 10, line);
    EXPECT_EQ(rowsOf(far.work(), true), (std::vector<std::uint32_t>{line, c, c, c, c}));
}

TEST(LineStripes, ADistanceBelowOneDrawsNothing)
{
    for (int distance : {0, -1, -30000}) {
        const QImage p = mixedPicture(5, 4, 6);
        Rig rig(p);
        HorzLines(rig.frame, 0, 0, rig.x2(), rig.y2(), distance, 10, rgb(1, 2, 3));
        VertLines(rig.frame, 0, 0, rig.x2(), rig.y2(), distance, 10, rgb(1, 2, 3));
        EXPECT_EQ(rig.work(), p) << distance;
    }
}

} // namespace
} // namespace effects::test
