/*
 * Checks that placeBeside finds a spot for a window of a given size next to an anchor, trying
 * right, left, below and above in that order. The first side where it fits on the screen without
 * touching the anchor wins. When no side is free, it must still lie on the screen and cover little
 * of the anchor.
 */
#include "platform/geometry.h"

#include <gtest/gtest.h>

using platform::placeBeside;

TEST(PlaceBeside, TakesTheFirstSideThatLeavesBothWhole)
{
    const QRect screen(0, 0, 1280, 1024);
    const QSize log(500, 160);
    struct Case { QRect anchor; QPoint at; const char* what; };
    // The gap is 8 pixels: right is 5 + 510 + 8 = 523, left is 760 - 8 - 500 = 252, below is 40 +
    // 470 + 8 = 518 and above is 700 - 8 - 160 = 532.
    const Case kCases[] = {
        {QRect(5, 40, 510, 470), QPoint(523, 40), "right of a window near the left edge"},
        {QRect(760, 40, 510, 470), QPoint(252, 40), "left when the right side has no room"},
        {QRect(100, 40, 1100, 470), QPoint(100, 518), "below a window too wide for either side"},
        {QRect(100, 700, 1100, 320), QPoint(100, 532), "above when nothing fits below either"},
    };
    for (const Case& c : kCases) {
        const QPoint at = placeBeside(c.anchor, log, screen);
        EXPECT_EQ(at, c.at) << c.what;
        EXPECT_TRUE(screen.contains(QRect(at, log))) << c.what;
        EXPECT_FALSE(QRect(at, log).intersects(c.anchor)) << c.what;
    }
}

TEST(PlaceBeside, OnASmallScreenStaysOnItAndCoversLittle)
{
    // 800 x 600 leaves no side free of a 510 x 470 window at (5, 40).
    const QRect screen(0, 0, 800, 600);
    const QRect anchor(5, 40, 510, 470);
    const QSize log(500, 160);
    const QPoint at = placeBeside(anchor, log, screen);
    const QRect placed(at, log);
    EXPECT_TRUE(screen.contains(placed));
    const QRect covered = placed.intersected(anchor);
    // Pushed up, the log starts at 600 - 160 = 440 while the anchor ends at 510, so 70 rows of at
    // most 500 pixels overlap: 35000 against a limit of 40000.
    EXPECT_LT(covered.width() * covered.height(), log.width() * log.height() / 2)
        << "below, pushed up to the screen's bottom: only a strip overlaps";
    // A screen that starts right of zero (a panel on the left) is honoured.
    const QRect panelled(60, 0, 1220, 1024);
    EXPECT_GE(placeBeside(QRect(60, 40, 700, 470), QSize(600, 160), panelled).x(), 60);
}
