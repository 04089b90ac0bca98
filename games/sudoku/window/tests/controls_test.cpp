/*
 * Exercises four widget pieces on their own, without the whole Sudoku window: the tab strip, the
 * coloured log, the progress bar and FreezeWindow. Strip and Log build a widget with known
 * contents, show it and wait until it is exposed, so that QTest clicks and key presses reach a
 * window that is really on screen. The tests then read the state back through accessors such as
 * hitRects, pageTexts and coverHeight instead of comparing pixels. Each test makes its own
 * widgets, so nothing carries over from one to the next.
 */
#include "controls/common/FreezeWindow.h"
#include "games/sudoku/window/SudokuProgressBar.h"
#include "games/sudoku/window/SudokuLogBox.h"
#include "games/sudoku/window/SudokuTabStrip.h"
#include "platform/property_bag.h"
#include "tests/support/qt_print.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// ---- the tab strip ------------------------------------------------------------------------

struct Strip {
    SudokuTabStrip tabs;
    // One entry for each TabClick in order of arrival: the tab selected before, then the tab asked
    // for. The two are equal when the selection did not move.
    std::vector<std::pair<int, int>> clicks;
    Strip()
    {
        tabs.resize(240, 200);
        tabs.SetTabs(3);
        tabs.SetCaption(1, "AutoSolve");
        tabs.SetCaption(2, "Create");
        tabs.SetCaption(3, "ManualSolve");
        // Connected after the tabs and captions are set, so the list starts empty and holds what
        // the test itself causes.
        QObject::connect(&tabs, &SudokuTabStrip::TabClick, [this](int& o, int& n) { clicks.emplace_back(o, n); });
        tabs.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    }
    // Takes a tab number counted from 1, while hitRects counts from 0. A number outside the strip
    // makes at() throw instead of clicking somewhere arbitrary.
    QPoint centre(int t) const { return tabs.hitRects().at(static_cast<std::size_t>(t - 1)).center(); }
};

// Seven inputs give six entries. The second click on tab 3 and Key_Right on the last tab both
// report {3, 3}, Key_Up steps back like Key_Left, and Key_Left on tab 1 reports {1, 1}. The click
// in the body adds nothing.
TEST(SudokuTabStrip, ClicksAndArrowKeysSelectAndAlwaysRaiseTabClick)
{
    Strip s;
    QTest::mouseClick(&s.tabs, Qt::LeftButton, {}, s.centre(3));
    QTest::mouseClick(&s.tabs, Qt::LeftButton, {}, s.centre(3));
    QTest::keyClick(&s.tabs, Qt::Key_Right);
    QTest::keyClick(&s.tabs, Qt::Key_Up);
    QTest::keyClick(&s.tabs, Qt::Key_Left);
    QTest::keyClick(&s.tabs, Qt::Key_Left);
    QTest::mouseClick(&s.tabs, Qt::LeftButton, {}, QPoint(120, 150)); // the body: no tab
    const std::vector<std::pair<int, int>> expected{{1, 3}, {3, 3}, {3, 3}, {3, 2}, {2, 1}, {1, 1}};
    EXPECT_EQ(s.clicks, expected);
    EXPECT_EQ(s.tabs.SelectedTab(), 1);
}

TEST(SudokuTabStrip, TabPositionsFollowTheStyle)
{
    Strip s;
    s.tabs.SetTabsWidth(70);
    s.tabs.SetTabsHeight(20);
    // The tab field is the one measured, counted from 1. With a width of 70 and a height of 20 a
    // tab covers 71 by 21 pixels, so neighbours share an edge. In style 5 tab 2 starts 20 down,
    // and the inset makes that 21.
    struct Case { int style; int tab; QPoint topLeft; };
    const Case cases[] = {
        {0, 2, {71, 1}},            // inactive tabs are inset by one pixel
        {1, 3, {240 - 71 + 1, 1}},  // ending at the right
        {2, 1, {1, 200 - 20}},      // along the bottom
        {5, 2, {240 - 71 + 1, 21}}, // down the right side
    };
    for (const Case& c : cases) {
        s.tabs.SetStyle(c.style);
        // Selects some other tab, because the expected corners are those of an inactive tab. The
        // selected one has no inset.
        s.tabs.SetSelectedTab(c.tab == 1 ? 2 : 1);
        // repaint() draws at once where update() would queue, so the rectangles are read after the
        // new style has been painted.
        s.tabs.repaint();
        EXPECT_EQ(s.tabs.hitRects().at(static_cast<std::size_t>(c.tab - 1)).topLeft(), c.topLeft) << c.style;
    }
    s.tabs.SetSelectedTab(1);
    s.tabs.SetStyle(0);
    s.tabs.repaint();
    EXPECT_EQ(s.tabs.hitRects().at(0), QRect(0, 0, 71, 21)) << "the selected tab is the whole rectangle";
}

// Style, alignment and tab count keep their old value when the new one is out of range. A
// selection that is too high is treated differently: it moves to the last tab.
TEST(SudokuTabStrip, OutOfRangeWritesAreIgnoredAndTabsShrinkTheSelection)
{
    Strip s;
    s.tabs.SetStyle(3);
    s.tabs.SetStyle(8);
    s.tabs.SetCaptionAlignment(9);
    EXPECT_EQ(s.tabs.Style(), 3);
    EXPECT_EQ(s.tabs.CaptionAlignment(), 4);
    s.tabs.SetTabs(0);
    EXPECT_EQ(s.tabs.Tabs(), 3);
    s.tabs.SetSelectedTab(3);
    // Drops whatever the selection above raised, so the list shows what SetTabs(2) alone causes:
    // tab 3 goes away and the selection falls back to 2.
    s.clicks.clear();
    s.tabs.SetTabs(2);
    EXPECT_EQ(s.tabs.SelectedTab(), 2);
    EXPECT_EQ(s.clicks, (std::vector<std::pair<int, int>>{{3, 2}}));
    s.tabs.SetTabs(4);
    EXPECT_EQ(s.tabs.Caption(2), "Create");
    EXPECT_EQ(s.tabs.Caption(4), "");
    EXPECT_EQ(s.clicks.size(), 1u) << "growing keeps the selection and raises nothing";
    // With four tabs and tab 2 selected, asking for 9 ends on 4 and not on 2.
    s.tabs.SetSelectedTab(9);
    EXPECT_EQ(s.tabs.SelectedTab(), 4);
}

TEST(SudokuTabStrip, FontsAreCopiedAndPropertiesRoundTrip)
{
    Strip s;
    QFont f("Arial", 12);
    s.tabs.SetTabFont(f);
    f.setPointSize(30);
    EXPECT_EQ(s.tabs.TabFont().pointSize(), 12);
    s.tabs.SetTabColor(platform::rgb(1, 2, 3));
    // Leaves a gap in the saved captions. Caption 3 must still come back under its own number.
    s.tabs.SetCaption(2, "");
    platform::PropertyBag bag;
    s.tabs.WriteProperties(bag);
    EXPECT_FALSE(bag.contains("TABCAPTION2")) << "an empty caption is not written";
    EXPECT_TRUE(bag.contains("TABSTYLE")) << "defaults are written too";
    SudokuTabStrip other;
    other.ReadProperties(bag);
    EXPECT_EQ(other.Tabs(), 3);
    EXPECT_EQ(other.Caption(3), "ManualSolve");
    EXPECT_EQ(other.TabColor(), platform::rgb(1, 2, 3));
    EXPECT_EQ(other.TabFont().pointSize(), 12);
    // An empty bag has no entries to read, so these values are the defaults that ReadProperties
    // falls back on.
    SudokuTabStrip fresh;
    fresh.ReadProperties(platform::PropertyBag{});
    EXPECT_EQ(fresh.Tabs(), 2);
    EXPECT_EQ(fresh.TabsWidth(), 70);
    EXPECT_EQ(fresh.TabColorActive(), platform::sys::ButtonFace);
}

// ---- the coloured log -----------------------------------------------------------------------

struct Log {
    SudokuLogBox box;
    Log()
    {
        box.resize(400, 300);
        // The page size is passed as text. The line numbers expected in the log tests follow from
        // 16 lines a page, unless a test sets another size.
        box.SetLinesPerPage(QString("16"));
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    void add(int n)
    {
        // The end is worked out once before the loop. TotalLines grows with each AddItem, so
        // reading it again in the condition would keep moving the end away.
        for (int i = box.TotalLines() + 1, last = box.TotalLines() + n; i <= last; ++i)
            box.AddItem(i % 16, QString("line %1").arg(i));
    }
};

TEST(SudokuLogBox, ShortLogShowsFromTheTopWithoutThumb)
{
    Log l;
    l.box.Cls();
    l.add(3);
    const QStringList page = l.box.pageTexts();
    ASSERT_EQ(page.size(), 16);
    EXPECT_EQ(page[0], "line 1");
    EXPECT_EQ(page[2], "line 3");
    EXPECT_EQ(page[3], "");
    EXPECT_FALSE(l.box.thumbVisible());
    // Three lines fit on a page of 16, so neither a line step down nor a page step up may move the
    // top.
    QTest::mouseClick(l.box.downButton(), Qt::LeftButton);
    QTest::mouseClick(l.box.upButton(), Qt::RightButton);
    EXPECT_EQ(l.box.TopLine(), 1);
}

TEST(SudokuLogBox, AddingPastAPageScrollsAndShowsTheThumbAtTheBottom)
{
    Log l;
    l.add(17);
    // The last page ends on the newest line: 17 - 16 + 1 = 2.
    EXPECT_EQ(l.box.TopLine(), 2);
    EXPECT_EQ(l.box.pageTexts().front(), "line 2");
    EXPECT_EQ(l.box.pageTexts().back(), "line 17");
    ASSERT_TRUE(l.box.thumbVisible());
    EXPECT_DOUBLE_EQ(l.box.thumbTop(), l.box.trackHeight() - SudokuLogBox::ThumbHeight);
}

// A left click moves one line and a right click a page. Adding 20 lines leaves the top at 5, and a
// page up stops at 1. A page down then makes 16, the last line of the old page, the first of the
// new one, which shows 16 to 20 and then blanks.
TEST(SudokuLogBox, ButtonsScrollByLineOrByPage)
{
    Log l;
    l.add(20);
    QTest::mouseClick(l.box.upButton(), Qt::RightButton);
    EXPECT_EQ(l.box.TopLine(), 1);
    QTest::mouseClick(l.box.downButton(), Qt::RightButton);
    EXPECT_EQ(l.box.TopLine(), 16);
    EXPECT_EQ(l.box.pageTexts()[4], "line 20");
    EXPECT_EQ(l.box.pageTexts()[5], "");
    QTest::mouseClick(l.box.downButton(), Qt::LeftButton);
    EXPECT_EQ(l.box.TopLine(), 16) << "the last line is already shown";
    QTest::mouseClick(l.box.upButton(), Qt::LeftButton);
    EXPECT_EQ(l.box.TopLine(), 15);
}

TEST(SudokuLogBox, TrackDragMovesThroughTheLog)
{
    Log l;
    l.add(100);
    l.box.trackPressed(0);
    l.box.trackReleased(-10);
    EXPECT_EQ(l.box.TopLine(), 1);
    // A position beyond either end of the track is held to that end. The last page of 100 lines
    // starts at 85.
    l.box.trackReleased(l.box.trackHeight() + 100);
    EXPECT_EQ(l.box.TopLine(), 100 - 16 + 1);
}

TEST(SudokuLogBox, TextKeepsTheColourDigitsAndLinesPastFiveThousandFit)
{
    Log l;
    l.box.AddItem(12, "bright red");
    EXPECT_EQ(l.box.Text(1), "12bright red");
    EXPECT_EQ(l.box.Text(0), "");
    EXPECT_EQ(SudokuLogBox::paletteColour(12), QColor(255, 0, 0));
    EXPECT_EQ(SudokuLogBox::paletteColour(7), QColor(192, 192, 192));
    // If this write changed the count, add() below would start numbering at 100 instead of 2.
    l.box.SetTotalLines(99);
    EXPECT_EQ(l.box.TotalLines(), 1) << "writing TotalLines keeps the count";
    l.add(6000);
    EXPECT_EQ(l.box.TotalLines(), 6001);
    EXPECT_EQ(l.box.Text(6001), QString("%1line 6001").arg(6001 % 16, 2, 10, QLatin1Char('0')));
    // The prefix is the colour in two digits: 5001 % 16 is 9, hence 09.
    EXPECT_EQ(l.box.Text(5001), "09line 5001");
    EXPECT_EQ(l.box.pageTexts().back(), "line 6001");
    l.box.Cls();
    EXPECT_EQ(l.box.TotalLines(), 0);
    EXPECT_EQ(l.box.TopLine(), 1);
}

TEST(SudokuLogBox, NumbersBeyondAnIntAskForNoLineAndPagesStayBounded)
{
    Log l;
    l.add(20);
    struct Case { const char* line; const char* text; };
    const Case lines[] = {{"20", "04line 20"}, {"20.9", "04line 20"}, {"21", ""}, {"1e12", ""}, {"-1e12", ""},
                          {"-0.5", ""}};
    for (const Case& c : lines) EXPECT_EQ(l.box.Text(QString(c.line)), c.text) << c.line;
    // A page larger than an int could count is held to the largest page: the
    // rest of the log shows on it and the buttons have nowhere to go.
    const int top = l.box.TopLine();
    for (const char* page : {"1e12", "40000"}) {
        l.box.SetLinesPerPage(QString(page));
        l.add(1);
        l.box.repaint();
        QTest::mouseClick(l.box.downButton(), Qt::RightButton);
        QTest::mouseClick(l.box.upButton(), Qt::RightButton);
        EXPECT_EQ(l.box.TopLine(), top) << page;
        const QStringList shown = l.box.pageTexts();
        ASSERT_EQ(shown.size(), 32767) << page;
        EXPECT_EQ(shown[0], QString("line %1").arg(top)) << page;
        EXPECT_EQ(shown[l.box.TotalLines() - top], QString("line %1").arg(l.box.TotalLines())) << page;
        EXPECT_EQ(shown[l.box.TotalLines() - top + 1], "") << page;
    }
    l.box.SetLinesPerPage(QString("-1e12"));
    l.add(1);
    l.box.repaint();
    EXPECT_TRUE(l.box.pageTexts().isEmpty());
}

// ---- the progress bar -----------------------------------------------------------------------

TEST(SudokuProgressBar, ValueUncoversTheBarFromTheBottom)
{
    SudokuProgressBar bar;
    bar.resize(23, 220); // 345 by 3300 twips
    bar.Setmax(81);
    bar.SetValue(27);
    // 27 of 81 is a third, so the cover keeps two thirds of 3300 twips, 2200. The tolerance of 15
    // twips is one pixel.
    EXPECT_NEAR(bar.coverHeight(), 2200, 15);
    EXPECT_EQ(bar.number()->text(), "27");
    EXPECT_EQ(bar.number()->y() + bar.number()->height(), bar.cover()->height()) << "the number sits above the fill";
    bar.SetValue(81);
    EXPECT_EQ(bar.coverHeight(), 0);
    EXPECT_EQ(bar.number()->y(), 0) << "a full bar keeps its number inside";
    bar.SetValue(0);
    EXPECT_NEAR(bar.coverHeight(), 3300, 15);
    bar.SetValue(40);
    // Clearing covers the whole bar and blanks the number, but the stored value stays.
    bar.Setclear(0);
    EXPECT_NEAR(bar.coverHeight(), 3300, 15);
    EXPECT_EQ(bar.number()->text(), "");
    EXPECT_EQ(bar.Value(), 40);
}

TEST(SudokuProgressBar, ShowvalAndSavedProperties)
{
    SudokuProgressBar bar;
    // Qt reports a child widget as visible only while its parents are shown, so the bar has to be
    // shown first.
    bar.show();
    bar.Setshowval(true);
    EXPECT_TRUE(bar.number()->isVisible());
    bar.Setshowval(false);
    EXPECT_FALSE(bar.number()->isVisible());
    bar.SetBarBack(platform::sys::ButtonFace);
    platform::PropertyBag bag;
    bar.WriteProperties(bag);
    SudokuProgressBar other;
    other.ReadProperties(bag);
    EXPECT_EQ(other.BarBack(), platform::sys::ButtonFace);
    // Neither max nor BarFore was set on the first bar, so the saved copy carries their defaults.
    EXPECT_EQ(other.max(), 100);
    EXPECT_EQ(other.BarFore(), platform::rgb(255, 255, 255));
}

// ---- freezing a window -------------------------------------------------------------------------

TEST(FreezeWindow, StopsAndResumesDrawing)
{
    QWidget w;
    QLabel child(&w);
    FreezeWindow(&w, 1);
    EXPECT_FALSE(w.updatesEnabled());
    // Qt passes a change of updatesEnabled on to child widgets, so freezing the parent is enough
    // to stop the label too.
    EXPECT_FALSE(child.updatesEnabled());
    FreezeWindow(&w, 0);
    EXPECT_TRUE(w.updatesEnabled());
    EXPECT_TRUE(child.updatesEnabled());
    FreezeWindow(nullptr, 1); // ignored
}

} // namespace
