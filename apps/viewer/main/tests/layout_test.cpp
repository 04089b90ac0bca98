// The main window's arrangement in twips: both layouts, the two splitters
// with their drag marks, and the window menu's placements.
#include "apps/viewer/main/layout.h"

#include "platform/text.h"

#include <gtest/gtest.h>

using namespace viewer;

namespace {

// Checks the window arrangement as plain arithmetic on structures, with no window on screen. The
// fixture holds the saved settings, the computed layout and the measured frame; a test changes
// some of them, calls the layout, splitter or tiling functions and compares the resulting numbers.
// State carries over from call to call inside a test, so order matters: the strip is oriented
// first, then the layout is computed, and a drag starts from the sizes computed before it.
struct LayoutTest : ::testing::Test {
    files::ViewerState s;
    MainLayout l;
    LayoutFrame f;

    void SetUp() override
    {
        s.LastFilterTab = 7;
        s.Layout.DirTreeWidth = 2000;
        s.Layout.FileTreeWidth = 2700;
        s.Layout.DirTreeHeight = 4000;
        s.Layout.FileTreeHeight = 4000;
        f.innerWidth = 6690;
        f.outerWidth = 6690;
        f.innerHeight = 6000;
        f.panel2Width = 1500;
    }

    // Sets the option and reshapes the strip together, because the layout reads both. The rows and
    // trees are not moved by this; a LayoutMainWindow call must follow before they are compared.
    void orient(int vertical)
    {
        s.Options.VerticalTabs = vertical;
        OrientStrip(l, vertical);
    }
};

// The last argument false stands for a window still being loaded. The second call changes the
// tiling first, so a layout that ignored the flag would move the trees and be noticed.
TEST_F(LayoutTest, NothingMovesWhileTheWindowLoads)
{
    const MainLayout before = l;
    LayoutMainWindow(l, s, f, false);
    s.Options.HorizontalTiling = 1;
    LayoutMainWindow(l, s, f, false);
    EXPECT_EQ(l.fileTree, before.fileTree);
    EXPECT_EQ(l.dirTree, before.dirTree);
    EXPECT_EQ(l.strip, before.strip);
}

TEST_F(LayoutTest, SideBySideRowsAndTreesFollowTheStrip)
{
    struct Case {
        int vertical;
        double row, trees;
    } cases[] = {{0, 421, 706}, {1, 40, 325}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vertical);
        orient(c.vertical);
        // Taken before the layout runs, because the top line's end is computed from the strip
        // width as it stood at the start of the call.
        const double stripBefore = l.strip.width;
        LayoutMainWindow(l, s, f, true);
        EXPECT_EQ(l.treeTypeButton.top, c.row);
        EXPECT_EQ(l.countLabel.top, c.row);
        EXPECT_EQ(l.history.top, c.row);
        EXPECT_EQ(l.dirTree.top, c.trees);
        EXPECT_EQ(l.fileTree.top, c.trees);
        // Room at the right edge for the vertical strip. With it the file tree is 6690 - 2000 - 60
        // - 300 = 4330 wide, without it 4630.
        const double R = c.vertical ? 300 : 0;
        EXPECT_EQ(l.dirTree.width, 2000);
        EXPECT_EQ(l.sizebar.left, 2000);
        EXPECT_EQ(l.fileTree.left, 2060);
        EXPECT_EQ(l.fileTree.width, 6690 - 2000 - 60 - R);
        EXPECT_DOUBLE_EQ(l.fileTree.height, 6000 - 1.01 * 300 - c.trees);
        EXPECT_EQ(l.dirTree.height, l.fileTree.height);
        EXPECT_EQ(l.sizebar.height, l.fileTree.height + 285);
        EXPECT_EQ(l.filterButton.left, 2060 + 320);
        EXPECT_EQ(l.countLabel.left, 2060 + 960);
        // The label runs over the strip's column as well, so its width is the same in both cases:
        // 4630 - 960 - 12 and 4330 - 960 + 300 - 12 are both 3658.
        EXPECT_EQ(l.countLabel.width, l.fileTree.width - 960 + R - 12);
        EXPECT_EQ(l.panel1Width, 6690 - 1500);
        EXPECT_EQ(l.topLineEnd, stripBefore + l.dirTree.width + l.fileTree.width);
        EXPECT_EQ(l.stripLineEnd, c.vertical ? 0 : l.topLineEnd);
    }
}

TEST_F(LayoutTest, TabSizesInPixels)
{
    orient(0);
    LayoutMainWindow(l, s, f, true);
    // The strip's 6480 twips are 432 pixels, and an eighth of that is 54.
    EXPECT_EQ(l.tabsWidth, 54);
    EXPECT_EQ(l.strip, (TwipRect{45, 45, 6480, 325}));

    orient(1);
    f.innerHeight = 4000 + 1.01 * 300 + 325;  // a file tree 4000 high
    LayoutMainWindow(l, s, f, true);
    EXPECT_DOUBLE_EQ(l.fileTree.height, 4000);
    // 4000 twips are about 266.7 pixels; an eighth is 33.3, which is kept as 33.
    EXPECT_EQ(l.tabsHeight, 33);
    EXPECT_EQ(l.strip.left, l.fileTree.left + l.fileTree.width);
    EXPECT_EQ(l.strip.top, l.fileTree.top);
}

TEST_F(LayoutTest, StackedPutsTheFileTreeOverTheFolderTree)
{
    orient(0);
    s.Options.HorizontalTiling = 1;
    s.Layout.FileTreeHeight = 2000;
    LayoutMainWindow(l, s, f, true);
    EXPECT_EQ(l.countLabel.top, 464);
    EXPECT_EQ(l.fileTree.top, 773);
    EXPECT_EQ(l.fileTree.left, 24);
    EXPECT_EQ(l.fileTree.width, 6690 - 24);
    EXPECT_EQ(l.fileTree.height, 2000);
    // The 60 twips between the file tree's bottom and the history box are the splitter's place:
    // the bar starts at 2773 and the box at 2833.
    EXPECT_EQ(l.history.top, 773 + 2000 + 60);
    EXPECT_EQ(l.horzbar.top, 773 + 2000) << "directly under the file tree";
    EXPECT_EQ(l.dirTree.top, l.history.top + 285);
    // With the folder tree's top at 2833 + 285 = 3118, this leaves 6000 - 3118 - 315 = 2567.
    EXPECT_DOUBLE_EQ(l.dirTree.height, 6000 - l.dirTree.top - 1.05 * 300);
    EXPECT_EQ(l.countLabel.width, 6690 - 24 - 960 - 24);
    EXPECT_FALSE(l.sizebarShown);
}

TEST_F(LayoutTest, ATooSmallWindowKeepsTheLastAcceptedSizes)
{
    orient(1);
    LayoutMainWindow(l, s, f, true);
    const double height = l.fileTree.height, width = l.fileTree.width;
    // Both sizes would come out negative: 500 - 303 - 325 is -128 for the height and 1000 - 2000 -
    // 60 - 300 is -1360 for the width. Such a size is refused and the one before it stays.
    f.innerHeight = 500;
    f.innerWidth = 1000;
    LayoutMainWindow(l, s, f, true);
    EXPECT_EQ(l.fileTree.height, height);
    EXPECT_EQ(l.fileTree.width, width);
    EXPECT_EQ(l.dirTree.width, 2000) << "the next step still ran";
}

TEST_F(LayoutTest, VerticalSplitterDragsOnlyWithItsMarkAndTheLeftButton)
{
    orient(1);
    LayoutMainWindow(l, s, f, true);
    const double fileW = l.fileTree.width;
    PressVerticalSplitter(l, s.Layout, 30);
    EXPECT_EQ(l.sizebarTag, " 30");
    EXPECT_FALSE(l.sizebarShown);
    // The press replaces the saved 2700 by the width actually shown, 4330, so the drag works from
    // what is on screen.
    EXPECT_EQ(s.Layout.FileTreeWidth, fileW);

    MoveVerticalSplitter(l, s, 400, false);  // another button
    EXPECT_EQ(l.dirTree.width, 2000);
    EXPECT_EQ(s.Options.OptionsChanged, 0);

    // The move is measured from the mark: 130 - 30 moves the border by 100, which the folder tree
    // gains and the file tree loses.
    MoveVerticalSplitter(l, s, 130, true);
    EXPECT_EQ(l.dirTree.width, 2100);
    EXPECT_EQ(l.fileTree.width, fileW - 100);
    EXPECT_EQ(l.fileTree.left, 2160);
    EXPECT_EQ(l.countLabel.left, 2160 + 960);
    EXPECT_EQ(l.history.width, 2100);
    EXPECT_EQ(l.sizebar.left, 2000) << "the bar waits for the release";
    EXPECT_EQ(s.Options.OptionsChanged, 1);

    // Past the right edge: the file tree keeps its last width, the folder tree still grows.
    MoveVerticalSplitter(l, s, fileW + 1000, true);
    EXPECT_EQ(l.fileTree.width, fileW - 100);
    EXPECT_EQ(l.dirTree.width, 2000 + fileW + 970);
    // Moves are counted from the press and not from the last move, so coming back to 80 gives 2000
    // + 50 whatever the pointer did in between.
    MoveVerticalSplitter(l, s, 80, true);

    ReleaseVerticalSplitter(l, s.Layout);
    EXPECT_TRUE(l.sizebarTag.empty());
    EXPECT_TRUE(l.sizebarShown);
    EXPECT_EQ(s.Layout.DirTreeWidth, 2050);
    EXPECT_EQ(s.Layout.FileTreeWidth, fileW - 50);
    EXPECT_EQ(l.sizebar.left, 2050);
    // The release emptied the mark, and without a mark even a left-button move changes nothing.
    MoveVerticalSplitter(l, s, 500, true);
    EXPECT_EQ(l.dirTree.width, 2050) << "no drag after the release";
    LayoutMainWindow(l, s, f, true);
    EXPECT_EQ(l.dirTree.width, 2050);
    EXPECT_EQ(l.fileTree.left, 2110);
}

TEST_F(LayoutTest, HorizontalSplitterMeasuresFromTheBarsTopEdge)
{
    orient(0);
    s.Options.HorizontalTiling = 1;
    s.Layout.FileTreeHeight = 2000;
    LayoutMainWindow(l, s, f, true);
    const double barTop = l.horzbar.top, dirH = l.dirTree.height;
    PressHorizontalSplitter(l, s.Layout, 30);
    // The mark holds the bar's top plus the press offset, 2773 + 30 = 2803, but the resize does
    // not subtract that offset: a move to 31 adds the full 31 to the height of 2000.
    EXPECT_EQ(l.horzbarTag, platform::numberText(barTop + 30));
    MoveHorizontalSplitter(l, s.Layout, 31, true);
    EXPECT_EQ(l.fileTree.height, 2031) << "pressed 30 below the top, moved down 1";
    EXPECT_EQ(l.history.top, l.fileTree.top + 2031 + 60);
    EXPECT_EQ(l.dirTree.top, l.history.top + 285);
    EXPECT_DOUBLE_EQ(l.dirTree.height, dirH - 31);
    EXPECT_FALSE(l.horzbarShown);
    EXPECT_EQ(l.horzbar.top, barTop);

    MoveHorizontalSplitter(l, s.Layout, 300, false);
    EXPECT_EQ(l.fileTree.height, 2031) << "a move with another button does not resize";
    MoveHorizontalSplitter(l, s.Layout, -200.4, true);
    // 2000 - 200.4 is 1799.6, which is rounded to 1800. The folder tree gets the rounded
    // difference of 200.
    EXPECT_EQ(l.fileTree.height, 1800);
    ReleaseHorizontalSplitter(l, s.Layout);
    EXPECT_TRUE(l.horzbarTag.empty());
    EXPECT_TRUE(l.horzbarShown);
    EXPECT_EQ(s.Layout.FileTreeHeight, 1800);
    EXPECT_DOUBLE_EQ(s.Layout.DirTreeHeight, float(dirH + 200));
    EXPECT_EQ(l.horzbar.top, l.history.top - 60);
}

TEST_F(LayoutTest, WindowMenuPlacesBothWindows)
{
    const double W = 24000, H = 18356;  // H less 356 is 18000
    WindowPlaces now{{1200, 1200, 5000, 6000}, {6200, 1200, 3000, 6000}};
    auto p = TileWindows(0, W, H, now, l, s, f);
    EXPECT_TRUE(p.viewNormal);
    // The pair covers three quarters of the area: an eighth of 24000 is left free on the left,
    // each window is three eighths wide, and an eighth of 18000 is free above. The folder tree
    // takes half of the 9000.
    EXPECT_EQ(p.main, (TwipRect{3000, 2250, 9000, 13500}));
    EXPECT_EQ(p.view, (TwipRect{12000, 2250, 9000, 13500}));
    EXPECT_EQ(s.Layout.DirTreeWidth, 4500);

    p = TileWindows(3, W, H, now, l, s, f);
    EXPECT_FALSE(p.viewNormal);
    EXPECT_EQ(p.main, (TwipRect{0, 0, 12000, 18000}));
    EXPECT_EQ(p.view, (TwipRect{12000, 0, 12000, 18000}));
    // Half of the main window's 12000 less 120.
    EXPECT_EQ(s.Layout.DirTreeWidth, 5880);

    // Stacked, the heights follow: a third each, or grown by H / main height.
    s.Options.HorizontalTiling = 1;
    orient(0);
    LayoutMainWindow(l, s, f, true);
    const double fileH = l.fileTree.height, dirH = l.dirTree.height;
    TileWindows(0, W, H, now, l, s, f);
    EXPECT_EQ(s.Layout.DirTreeWidth, 9000);
    // A third of the new window height, 13500 / 3.
    EXPECT_EQ(s.Layout.DirTreeHeight, 4500);
    EXPECT_EQ(s.Layout.FileTreeHeight, 4500);
    TileWindows(3, W, H, now, l, s, f);
    // The factor is the new height over the present one, 18000 / 6000 = 3.
    EXPECT_FLOAT_EQ(s.Layout.DirTreeHeight, float(3 * dirH));
    EXPECT_FLOAT_EQ(s.Layout.FileTreeHeight, float(3 * fileH));
    EXPECT_EQ(s.Layout.DirTreeWidth, 5880);
}

TEST_F(LayoutTest, ArrangementItemSwitchesBothWays)
{
    orient(1);
    LayoutMainWindow(l, s, f, true);
    EXPECT_STREQ(TileItemCaption(s.Options.HorizontalTiling), "Tile horizontally");
    WindowPlaces now{{1200, 1200, 5000, 6000}, {6200, 1200, 3000, 6000}};
    auto p = TileWindows(1, 24000, 18356, now, l, s, f);
    EXPECT_EQ(s.Options.HorizontalTiling, 1);
    EXPECT_EQ(s.Options.VerticalTabs, 0) << "stacked takes the strip along the top";
    EXPECT_TRUE(p.orientationChanged);
    EXPECT_EQ(p.main, now.main);
    EXPECT_TRUE(l.horzbarShown);
    EXPECT_FALSE(l.sizebarShown);
    EXPECT_EQ(s.Layout.DirTreeWidth, 6690);
    EXPECT_EQ(s.Layout.FileTreeWidth, 6690);
    // Half the folder tree's height of the side-by-side layout with the strip on top.
    EXPECT_FLOAT_EQ(s.Layout.DirTreeHeight, float((6000 - 1.01 * 300 - 706) / 2));
    EXPECT_EQ(s.Layout.FileTreeHeight, s.Layout.DirTreeHeight);
    EXPECT_STREQ(TileItemCaption(s.Options.HorizontalTiling), "Tile vertically");

    LayoutMainWindow(l, s, f, true);
    // Taken before switching back, since the side-by-side folder tree is to get the height both
    // trees had together.
    const double sum = l.fileTree.height + l.dirTree.height;
    p = TileWindows(1, 24000, 18356, now, l, s, f);
    EXPECT_FALSE(p.orientationChanged);
    EXPECT_EQ(s.Options.HorizontalTiling, 0);
    EXPECT_FALSE(l.horzbarShown);
    EXPECT_TRUE(l.sizebarShown);
    // Half of 6690 is 3345, less 30, half the bar's width, for each tree.
    EXPECT_EQ(s.Layout.DirTreeWidth, 3315);
    EXPECT_EQ(s.Layout.FileTreeWidth, 3315);
    EXPECT_FLOAT_EQ(s.Layout.DirTreeHeight, float(sum));
    EXPECT_STREQ(TileItemCaption(s.Options.HorizontalTiling), "Tile horizontally");
}

// The result tells the caller to leave the stacked arrangement. It is true just for stacked tiling
// with the strip turning vertical; the tiling option itself is not checked here.
TEST_F(LayoutTest, TabOrientationAsksToLeaveTheStackedArrangementOnlyForVerticalTabs)
{
    struct Case {
        int tiling, vertical;
        bool leaves;
        int after;
    } cases[] = {{1, 0, true, 1}, {0, 0, false, 1}, {0, 1, false, 0}, {1, 1, false, 0}};
    for (const auto& c : cases) {
        s.Options.HorizontalTiling = c.tiling;
        s.Options.VerticalTabs = c.vertical;
        EXPECT_EQ(ToggleTabOrientation(s), c.leaves) << c.tiling << c.vertical;
        EXPECT_EQ(s.Options.VerticalTabs, c.after);
    }
}

} // namespace
