/*
 * Checks the arithmetic that lays thumbnails and icons out in pages, finds the picture under the
 * mouse and shrinks a picture to its box. The functions take plain numbers, so no window is
 * needed; a geometry is worked out or filled in first and then handed to the page, cell and mouse
 * functions.
 */
#include "apps/viewer/view/engine/page_geometry.h"

#include <gtest/gtest.h>

using namespace viewer;

TEST(ThumbPages, CountsAndCellSizes)
{
    EXPECT_EQ(thumbPageCount(0), 0);
    EXPECT_EQ(thumbPageCount(24), 1);
    // A page holds 5 x 5 = 25 pictures, so the 26th starts a second page.
    EXPECT_EQ(thumbPageCount(25), 1);
    EXPECT_EQ(thumbPageCount(26), 2);
    EXPECT_EQ(thumbPageCount(30), 2);
    // 8000 x 5000 display, scroll bar 216: page box 7784 wide.
    const auto g = thumbGeometry(8000 - 216, 5000);
    // Six margins of 50 leave 7784 - 300 = 7484, and a fifth of that, 1496.8, rounds to 1497. The
    // height is (5000 - 300) / 5 = 940.
    EXPECT_EQ(g.cellWidth, 1497);
    EXPECT_EQ(g.cellHeight, 940);
    // Cells: margins of 50, 50 between.
    EXPECT_EQ(thumbCellOrigin(g, 1), std::make_pair(50, 50));
    EXPECT_EQ(thumbCellOrigin(g, 5), std::make_pair(4 * 1547 + 50, 50));
    // Cells count from 1 along the rows, so the sixth starts the second row, one pitch of 940 + 50
    // down.
    EXPECT_EQ(thumbCellOrigin(g, 6), std::make_pair(50, 50 + 990));
    EXPECT_EQ(thumbCellOrigin(g, 25), std::make_pair(4 * 1547 + 50, 50 + 4 * 990));
}

TEST(ThumbPages, MouseFindsPicturesWithItsOwnPitch)
{
    const auto g = thumbGeometry(7784, 5000);
    EXPECT_EQ(thumbPictureAt(g, 10, 10, 0), 0);
    EXPECT_EQ(thumbPictureAt(g, 1557, 10, 0), 1);   // pitch 1497 + 60
    // x 1556 is one short of the second column, and y 1000 is in the second row, so the index is
    // 5. Indexes count from 0, unlike the cells.
    EXPECT_EQ(thumbPictureAt(g, 1556, 1000, 0), 5);
    // A page further adds 25 to the same position.
    EXPECT_EQ(thumbPictureAt(g, 10, 10, 1), 25);
}

TEST(IconPages, GeometryOfTheArea)
{
    struct Case {
        double width;
        int height, cell, columns, rows;
    };
    const Case cases[] = {
        {9000, 6000, 64, 9, 6},     // 9000 / 140 = 64.28 -> 64
        {8192, 960, 64, 8, 1},
        {3000, 3000, 65, 3, 3},     // 3000 / 46 = 65.2
        {50, 40, 64, 1, 1},         // smaller than one cell: still one
        {0, 0, 64, 1, 1},
    };
    for (const auto& c : cases) {
        // With 15 twips to a pixel, 9000 is 600 pixels, and 600 / 64 gives 9 whole columns.
        const auto g = iconGeometry(c.width, c.height, 15, 15);
        EXPECT_EQ(g.cell, c.cell) << c.width;
        EXPECT_EQ(g.columns, c.columns) << c.width;
        EXPECT_EQ(g.rows, c.rows) << c.width;
    }
}

TEST(IconPages, PagesCellsAndMouse)
{
    IconGeometry g;
    g.cell = 64;
    g.columns = 9;
    g.rows = 5;
    // 9 x 5 = 45 icons fill a page, so 46 need two.
    EXPECT_EQ(iconPageCount(45, g), 1);
    EXPECT_EQ(iconPageCount(46, g), 2);
    EXPECT_EQ(iconPageCount(57, g), 2);
    EXPECT_EQ(iconPageCount(0, g), 0);
    EXPECT_EQ(iconCellOrigin(g, 1, 1), std::make_pair(10, 10));
    // Column 3 and row 2, counted from 1: 10 + 2 x 64 = 138 and 10 + 64 = 74.
    EXPECT_EQ(iconCellOrigin(g, 3, 2), std::make_pair(138, 74));
    // Twips over a pitch of 15 x 64 + 10.
    EXPECT_EQ(iconAt(g, 0, 0, 0, 15, 15), 0);
    EXPECT_EQ(iconAt(g, 970, 0, 0, 15, 15), 1);
    // One row down adds the 9 columns, and one page on adds 45.
    EXPECT_EQ(iconAt(g, 0, 970, 0, 15, 15), 9);
    EXPECT_EQ(iconAt(g, 0, 0, 1, 15, 15), 45);
}

TEST(PictureFit, ShrinksByTheLargerRatioNeverGrows)
{
    EXPECT_DOUBLE_EQ(fitRatio(300, 200, 100, 100), 3.0);
    // The ratios are 300 / 100 = 3 and 200 / 50 = 4; the larger is taken so that both sides fit.
    EXPECT_DOUBLE_EQ(fitRatio(300, 200, 100, 50), 4.0);
    EXPECT_DOUBLE_EQ(fitRatio(50, 40, 100, 100), 1.0);
    EXPECT_DOUBLE_EQ(fitRatio(100, 40, 100, 100), 1.0);
    // A box without size gives 1 instead of a division by zero.
    EXPECT_DOUBLE_EQ(fitRatio(10, 10, 0, 0), 1.0);
}
