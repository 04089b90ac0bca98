/*
 * Checks TabLayout by hand-worked numbers for styles 0 to 7: where a tab and the body lie, and
 * which side of the selected tab is left open. A last test fixes which points a rectangle holds.
 */
#include "controls/lists/TabLayout.h"

#include <gtest/gtest.h>

using controls::TabLayout;
using controls::TabRect;

// A strip of 200 x 100 pixels with three tabs of 50 x 20.
TEST(TabLayout, EachStyleLaysTabsAlongItsEdgeAndTheBodyBesideThem)
{
    // Rectangles run one pixel past the tab size, so neighbours share an edge: in style 0 tab 2
    // spans 50 to 101. Styles 1, 3, 6 and 7 pack the tabs against the far end: style 1 starts tab
    // 1 at 200 - 3 * 50 - 1 = 49.
    struct Case { int style, tab; TabRect rect, body; };
    constexpr Case kCases[] = {
        {0, 2, {50, 0, 101, 21}, {0, 20, 200, 100}},
        {1, 1, {49, 0, 100, 21}, {0, 20, 200, 100}},
        {1, 3, {149, 0, 200, 21}, {0, 20, 200, 100}},
        {2, 1, {0, 79, 51, 100}, {0, 0, 200, 80}},
        {3, 3, {149, 79, 200, 100}, {0, 0, 200, 80}},
        {4, 2, {0, 20, 51, 41}, {50, 0, 200, 100}},
        {5, 1, {149, 0, 200, 21}, {0, 0, 150, 100}},
        {6, 1, {0, 39, 51, 60}, {50, 0, 200, 100}},
        {7, 3, {149, 79, 200, 100}, {0, 0, 150, 100}},
    };
    for (const Case& c : kCases) {
        const TabLayout layout{200, 100, 50, 20, 3, c.style};
        EXPECT_EQ(layout.tab(c.tab), c.rect) << "style " << c.style << " tab " << c.tab;
        EXPECT_EQ(layout.body(), c.body) << "style " << c.style;
    }
}

TEST(TabLayout, TheSelectedTabIsOpenOnTheBodySideOnly)
{
    // True means the side is drawn closed; the one false side in each row faces the body.
    struct Case { int style; bool left, top, right, bottom; };
    constexpr Case kCases[] = {
        {0, true, true, true, false}, {1, true, true, true, false}, {2, true, false, true, true},
        {3, true, false, true, true}, {4, true, true, false, true}, {5, false, true, true, true},
        {6, true, true, false, true}, {7, false, true, true, true},
    };
    for (const Case& c : kCases) {
        const controls::TabSides s = TabLayout{200, 100, 50, 20, 3, c.style}.selectedSides();
        EXPECT_EQ(s.left, c.left) << c.style;
        EXPECT_EQ(s.top, c.top) << c.style;
        EXPECT_EQ(s.right, c.right) << c.style;
        EXPECT_EQ(s.bottom, c.bottom) << c.style;
    }
}

TEST(TabLayout, RectanglesHoldTheirFarEdges)
{
    // The far edge counts as inside: x = 61 is held, x = 62 is not.
    const TabRect r{10, 20, 61, 41};
    EXPECT_TRUE(r.holds(10, 20));
    EXPECT_TRUE(r.holds(61, 41));
    EXPECT_FALSE(r.holds(62, 41));
    EXPECT_FALSE(r.holds(9, 30));
}
