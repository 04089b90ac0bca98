/*
 * Samples single pixels of the hand picture, pointing up and down at two heights, to pin down its
 * finger, cuff and transparent surround.
 */
#include "games/versus/common/VersusPictures.h"

#include <gtest/gtest.h>

TEST(VersusPictures, HandPointsTheWayAskedWithItsCuffAtTheOtherEnd)
{
    const QColor cuff(190, 30, 30);
    struct Case {
        bool up;
        int height;
    };
    for (const Case c : {Case{true, 33}, Case{false, 37}}) {
        const QImage hand = versus::handPicture(c.up, cuff, c.height);
        ASSERT_EQ(hand.size(), QSize(25, c.height)) << c.up;
        // Both samples lie three rows in from an end: at height 37 pointing down, the tip is row
        // 33 and the cuff row 3.
        const int tipRow = c.up ? 3 : c.height - 4;
        const int cuffRow = c.up ? c.height - 4 : 3;
        EXPECT_EQ(qAlpha(hand.pixel(13, tipRow)), 255) << "the finger reaches the tip; up " << c.up;
        EXPECT_EQ(qAlpha(hand.pixel(4, tipRow)), 0) << "nothing else does; up " << c.up;
        EXPECT_EQ(QColor(hand.pixel(12, cuffRow)).rgb(), cuff.rgb()) << "up " << c.up;
        EXPECT_EQ(qAlpha(hand.pixel(0, c.height / 2)), 0) << "transparent around the hand";
    }
}
