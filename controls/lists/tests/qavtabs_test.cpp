/*
 * Drives the tab strip as a host would, through setters, simulated mouse and keyboard input and a
 * property bag, then checks its pixels, its stored rectangles and the signals it raised. By
 * default two tabs of 70 x 20 stand along the top, so tab 1 starts at x = 0, tab 2 at x = 70 and
 * the body at y = 20; many sampled points follow from that. Reading a pixel goes through hdc,
 * which brings a pending redraw up to date, so the checks need no paint event first. Signal spies
 * are set up after the preparing calls, so that they count only the step under test.
 */
#include "controls/lists/QavTabs.h"

#include "platform/property_bag.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using controls::MouseEvent;
using controls::QavTabs;

namespace {

// QRgb is 0xAARRGGBB, so both colours are opaque. platform::rgb takes red, green and blue in that
// order: rgb(255, 0, 0) reads back as FFFF0000.
constexpr QRgb kAmbient = 0xFFC8C8C8;
constexpr QRgb kBlack = 0xFF000000;

// A strip of 300 x 100 pixels on a host whose back colour is a known grey.
class TabStrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(kAmbient));
        host.setPalette(pal);
        host.resize(320, 120);
        // The host is the strip's Qt parent and deletes it when the fixture goes, so the pointer
        // does not own it.
        tabs = new QavTabs(&host);
        tabs->setGeometry(0, 0, 300, 100);
        host.show();
    }

    QRgb pixel(int x, int y) const { return tabs->hdc()->pixel(x, y); }

    QWidget host;
    QavTabs* tabs = nullptr;
};

std::vector<std::pair<int, int>> clicks(const QSignalSpy& spy)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& args : spy) {
        // A spy keeps the signal's arguments as QVariants, so the event has to be taken out by its
        // type.
        const auto e = args.at(0).value<controls::TabClickEvent>();
        out.emplace_back(e.oldTab, e.newTab);
    }
    return out;
}

using Clicks = std::vector<std::pair<int, int>>;

} // namespace

TEST_F(TabStrip, StartsWithItsDefaults)
{
    EXPECT_EQ(tabs->Tabs(), 2);
    EXPECT_EQ(tabs->SelectedTab(), 1);
    EXPECT_EQ(tabs->Caption(1), "Tab 1");
    EXPECT_EQ(tabs->Caption(2), "Tab 2");
    EXPECT_EQ(tabs->TabsWidth(), 70);
    EXPECT_EQ(tabs->TabsHeight(), 20);
    EXPECT_EQ(tabs->Style(), 0);
    EXPECT_EQ(tabs->CaptionAlignment(), 4);
    EXPECT_FALSE(tabs->UseFocusRect());
    EXPECT_EQ(tabs->ScaleMode(), 1);
    EXPECT_EQ(tabs->TextColor(), platform::sys::ButtonHighlight);
    EXPECT_EQ(tabs->TextColorActive(), platform::sys::ButtonText);
    EXPECT_EQ(tabs->TabColor(), platform::sys::ButtonShadow);
    EXPECT_EQ(tabs->TabColorActive(), platform::sys::ButtonFace);
    // Only the difference is checked, not which of the two fonts is bold.
    EXPECT_NE(tabs->TabFontActive().bold(), tabs->TabFont().bold());
}

TEST_F(TabStrip, UnsetBackColoursDrawTabsAndBodyBlack)
{
    EXPECT_EQ(pixel(150, 60), kBlack);   // body
    EXPECT_EQ(pixel(100, 19), kBlack);   // inside tab 2
    EXPECT_EQ(pixel(250, 5), kAmbient);  // beside the tabs: the host's colour
}

TEST_F(TabStrip, BodyTakesTheSelectedTabsBackColour)
{
    tabs->TabBackColor(1, platform::rgb(255, 0, 0));
    tabs->TabBackColor(2, platform::rgb(0, 0, 255));
    EXPECT_EQ(pixel(150, 60), 0xFFFF0000u);
    EXPECT_EQ(pixel(100, 15), 0xFF0000FFu);
    // The body follows the selection, while both tabs keep the colours set before it.
    tabs->setSelectedTab(2);
    EXPECT_EQ(pixel(150, 60), 0xFF0000FFu);
    EXPECT_EQ(pixel(30, 15), 0xFFFF0000u);
    EXPECT_THROW(tabs->TabBackColor(3, 0), std::out_of_range);
    EXPECT_THROW(tabs->TabBackColor(0, 0), std::out_of_range);
}

TEST_F(TabStrip, OldBackColourFillsOnlyThatTab)
{
    tabs->TabBackColor_Old(2, platform::rgb(0, 255, 0));
    EXPECT_EQ(pixel(100, 10), 0xFF00FF00u);
    EXPECT_EQ(pixel(150, 60), kBlack);            // body not redrawn
    // An index outside the tabs gives 0 here, where TabBackColor throws.
    EXPECT_EQ(tabs->TabBackColor_Old(5, 0), 0);  // outside: nothing
    EXPECT_EQ(tabs->tabBackColour(2), platform::rgb(0, 255, 0));
}

TEST_F(TabStrip, AnOldBackColourLiesOverTheChangesMadeBeforeItAndStaysAfterPainting)
{
    // The strip redraws when it is next painted or read; a fill drawn in
    // between must lie over the changes made before it, not under them.
    tabs->setTabs(3);
    // Style 2 puts tab 2 at x = 70 and y = 100 - 20 - 1 = 79, so (100, 90) lies inside it and
    // (150, 30) in the body above.
    tabs->setStyle(2); // tabs along the bottom edge
    tabs->TabBackColor_Old(2, platform::rgb(0, 255, 0));
    EXPECT_EQ(pixel(100, 90), 0xFF00FF00u) << "tab 2 at the bottom";
    EXPECT_EQ(pixel(150, 30), kBlack) << "the body above the tabs";
    (void)tabs->grab();
    EXPECT_EQ(pixel(100, 90), 0xFF00FF00u) << "painting does not draw the strip over it";
    tabs->setCaption(1, QStringLiteral("One"));
    // Three pixels in from the tab's corner at (70, 79), clear of both its border and its centred
    // caption.
    EXPECT_EQ(pixel(73, 82), 0xFF00FF00u) << "the next whole drawing keeps the tab's colour";
    EXPECT_EQ(pixel(150, 30), kBlack);
}

TEST_F(TabStrip, OutOfRangeSettingsAreIgnoredAndUnmarked)
{
    QSignalSpy marks(tabs, &QavTabs::propertyChanged);
    tabs->setStyle(8);
    tabs->setStyle(-1);
    tabs->setCaptionAlignment(9);
    tabs->setTabs(0);
    EXPECT_EQ(tabs->Style(), 0);
    EXPECT_EQ(tabs->CaptionAlignment(), 4);
    EXPECT_EQ(tabs->Tabs(), 2);
    EXPECT_EQ(marks.count(), 0);
    // A setting out of range is ignored, but a tab number out of range throws.
    EXPECT_THROW((void)tabs->Caption(3), std::out_of_range);
    EXPECT_THROW(tabs->setCaption(0, "x"), std::out_of_range);
    // One valid change must give one mark, which also shows that the spy was listening while the
    // count stayed 0.
    tabs->setStyle(3);
    ASSERT_EQ(marks.count(), 1);
    EXPECT_EQ(marks.at(0).at(0).toString(), "TABSTYLE");
}

TEST_F(TabStrip, ShrinkingTheCountMovesTheSelection)
{
    tabs->setTabs(5);
    tabs->setSelectedTab(5);
    QSignalSpy tabClick(tabs, &QavTabs::TabClick);
    QSignalSpy marks(tabs, &QavTabs::propertyChanged);
    tabs->setTabs(3);
    EXPECT_EQ(tabs->SelectedTab(), 3);
    EXPECT_EQ(clicks(tabClick), (Clicks{{5, 3}}));
    // The order matters: the new count is marked before the selection that had to follow it.
    ASSERT_EQ(marks.count(), 2);
    EXPECT_EQ(marks.at(0).at(0).toString(), "TABCOUNT");
    EXPECT_EQ(marks.at(1).at(0).toString(), "TABSELECTED");

    // Captions 1 and 2 survive both shrinking and growing; the tabs added beyond the two default
    // ones have empty captions.
    tabs->setTabs(6);
    EXPECT_EQ(tabs->Caption(1), "Tab 1");
    EXPECT_EQ(tabs->Caption(2), "Tab 2");
    EXPECT_EQ(tabs->Caption(3), "");
    EXPECT_EQ(tabs->Caption(6), "");
    EXPECT_EQ(tabClick.count(), 1); // growing moves nothing
}

TEST_F(TabStrip, SelectionIsClampedAndAlwaysRaisesTabClick)
{
    tabs->setTabs(8);
    QSignalSpy tabClick(tabs, &QavTabs::TabClick);
    tabs->setSelectedTab(99);
    tabs->setSelectedTab(8);
    tabs->setSelectedTab(-4);
    // 99 is lowered to 8 and -4 raised to 1. Selecting 8 again changes nothing but still raises
    // the event, as {8, 8}.
    EXPECT_EQ(clicks(tabClick), (Clicks{{1, 8}, {8, 8}, {8, 1}}));
    EXPECT_EQ(tabs->SelectedTab(), 1);
}

TEST_F(TabStrip, ArrowKeysStepThroughTheTabs)
{
    tabs->setTabs(3);
    QSignalSpy tabClick(tabs, &QavTabs::TabClick);
    QTest::keyClick(tabs, Qt::Key_Left);
    QTest::keyClick(tabs, Qt::Key_Right);
    QTest::keyClick(tabs, Qt::Key_Down);
    QTest::keyClick(tabs, Qt::Key_Down);
    QTest::keyClick(tabs, Qt::Key_Up);
    QTest::keyClick(tabs, Qt::Key_A);
    // Left and Up step back, Right and Down step forward, and neither wraps round. At an end the
    // event still comes with both numbers equal: {1, 1} for the first Left, {3, 3} for the second
    // Down. The letter key raises nothing.
    EXPECT_EQ(clicks(tabClick), (Clicks{{1, 1}, {1, 2}, {2, 3}, {3, 3}, {3, 2}}));
}

TEST_F(TabStrip, ClicksSelectTheTabUnderThePointer)
{
    QSignalSpy tabClick(tabs, &QavTabs::TabClick);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(tabs->SelectedTab(), 2);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(250, 10)); // beside every tab
    QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(150, 60)); // body
    EXPECT_EQ(clicks(tabClick), (Clicks{{1, 2}}));

    // Tab 1 is now plain: its border column (x = 0) lies outside its stored
    // inner rectangle, so a click there changes nothing.
    const auto& r1 = tabs->tabRects()[0];
    // The whole tab is (0, 0)-(71, 21). A plain tab is stored one pixel smaller on each side.
    EXPECT_EQ(r1, (QavTabs::TabRect{1, 1, 70, 20}));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(0, 10));
    EXPECT_EQ(tabs->SelectedTab(), 2);
    QTest::mouseClick(tabs, Qt::RightButton, {}, QPoint(1, 1)); // any button, edges included
    EXPECT_EQ(tabs->SelectedTab(), 1);
}

TEST_F(TabStrip, MouseEventsReachTheHostInPixels)
{
    QSignalSpy up(tabs, &QavTabs::MouseUp);
    QTest::mouseRelease(tabs, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 4));
    ASSERT_EQ(up.count(), 1);
    const auto released = up.at(0).at(0).value<MouseEvent>();
    // The event has its own numbers: 2 is the right button and 1 the Shift key.
    EXPECT_EQ(released.button, 2);
    EXPECT_EQ(released.shift, 1);
    EXPECT_FLOAT_EQ(released.x, 10.0f);
    EXPECT_FLOAT_EQ(released.y, 4.0f);

    QSignalSpy move(tabs, &QavTabs::MouseMove);
    QTest::mouseMove(tabs, QPoint(100, 10));
    // More than one move may arrive, so the last one is read for the final position.
    ASSERT_GE(move.count(), 1);
    EXPECT_FLOAT_EQ(move.last().at(0).value<MouseEvent>().x, 100.0f);
    EXPECT_FLOAT_EQ(move.last().at(0).value<MouseEvent>().y, 10.0f);
    // The hand shows over a tab and the arrow elsewhere.
    EXPECT_EQ(tabs->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(tabs, QPoint(250, 60));
    EXPECT_EQ(tabs->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TabStrip, StylesPlaceTheTabsOnTheirEdge)
{
    tabs->setTabs(3);
    tabs->setSelectedTab(3);
    tabs->setStyle(1);
    // The third tab starts at 300 - 70 - 1 = 229 and ends 71 further on, at 300. It is the
    // selected tab, which is stored at its full size; a plain one would end at 299.
    EXPECT_EQ(tabs->tabRects()[2].right, 300);  // the last tab ends at W
    tabs->setStyle(7);
    EXPECT_EQ(tabs->tabRects()[2].bottom, 100); // and at H
    tabs->setStyle(4);
    EXPECT_EQ(tabs->tabRects()[0], (QavTabs::TabRect{1, 1, 70, 20}));
    // Tab 2 spans y = 20 to 41 in the left column, and being plain it is stored as 21 to 40.
    EXPECT_EQ(tabs->tabRects()[1], (QavTabs::TabRect{1, 21, 70, 40}));
    EXPECT_EQ(pixel(150, 50), kBlack); // body right of the tabs
    // Three tabs of 20 pixels end near y = 60, so at y = 80 the host's colour shows in the tab
    // band.
    EXPECT_EQ(pixel(30, 80), kAmbient); // below the column of tabs
}

TEST_F(TabStrip, SettingsSurviveSaveAndLoad)
{
    tabs->setTabs(4);
    tabs->setSelectedTab(3);
    tabs->setStyle(5);
    tabs->setCaptionAlignment(8);
    tabs->setTabsWidth(90);
    tabs->setTabsHeight(25);
    tabs->setUseFocusRect(true);
    tabs->setCaption(1, "Pictures");
    tabs->setCaption(2, "");
    tabs->setTextColor(platform::rgb(1, 2, 3));
    tabs->setTabColorActive(platform::sys::Highlight);
    QFont italic = tabs->TabFont();
    italic.setItalic(true);
    tabs->setTabFont(italic);

    platform::PropertyBag bag;
    tabs->WriteProperties(bag);
    EXPECT_TRUE(bag.contains("TABCAPTION1"));
    EXPECT_FALSE(bag.contains("TABCAPTION2")); // empty captions are not stored
    EXPECT_TRUE(bag.contains("TABSTYLE"));     // the rest always are

    QavTabs loaded(&host);
    loaded.resize(300, 100);
    // Connected before loading, so that a click raised while the settings are read would be
    // counted.
    QSignalSpy tabClick(&loaded, &QavTabs::TabClick);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Tabs(), 4);
    EXPECT_EQ(loaded.SelectedTab(), 3);
    EXPECT_EQ(loaded.Style(), 5);
    EXPECT_EQ(loaded.CaptionAlignment(), 8);
    EXPECT_EQ(loaded.TabsWidth(), 90);
    EXPECT_EQ(loaded.TabsHeight(), 25);
    EXPECT_TRUE(loaded.UseFocusRect());
    EXPECT_EQ(loaded.Caption(1), "Pictures");
    // A new strip starts with "Tab 2" here, so loading has to empty a caption whose key is absent
    // and not leave the default standing.
    EXPECT_EQ(loaded.Caption(2), "");
    EXPECT_EQ(loaded.TextColor(), platform::rgb(1, 2, 3));
    EXPECT_EQ(loaded.TabColorActive(), platform::sys::Highlight);
    EXPECT_TRUE(loaded.TabFont().italic());
    EXPECT_EQ(tabClick.count(), 0); // loading raises nothing
}

TEST_F(TabStrip, LoadingFillsMissingCaptionsAndDefaults)
{
    platform::PropertyBag bag;
    bag.writeAlways("tabcount", 8); // keys match without regard to case
    bag.writeAlways("TABCAPTION1", "One");
    bag.writeAlways("TABCAPTION2", "Two");
    tabs->ReadProperties(bag);
    EXPECT_EQ(tabs->Tabs(), 8);
    EXPECT_EQ(tabs->Caption(2), "Two");
    // The loaded count of 8 has only two captions stored with it; the others must come out empty
    // without an error.
    for (int i = 3; i <= 8; ++i)
        EXPECT_EQ(tabs->Caption(i), "") << i;
    EXPECT_EQ(tabs->TabsWidth(), 70);
    EXPECT_EQ(tabs->SelectedTab(), 1);
    EXPECT_EQ(tabs->TextColor(), platform::sys::ButtonHighlight);
    EXPECT_EQ(tabs->TabFont().bold(), tabs->font().bold()); // the control's own font

    platform::PropertyBag damaged;
    // The stored count is cut to 32767, the largest signed 16-bit number, so a damaged value
    // cannot ask for two billion tabs.
    damaged.writeAlways("TABCOUNT", 2000000000);
    tabs->ReadProperties(damaged);
    EXPECT_EQ(tabs->Tabs(), 32767);
}

TEST_F(TabStrip, VerticalOptionTurnsEveryCaptionUpwards)
{
    // Turned captions run along the height, so the tab needs more than the usual 20 pixels to show
    // one.
    tabs->setTabsHeight(80);
    tabs->setTabs(2);
    tabs->TabBackColor(1, platform::rgb(0, 0, 255));
    // A single background colour lets the scan below take each differing pixel inside the border
    // as part of the caption.
    tabs->TabBackColor(2, platform::rgb(0, 0, 255));
    tabs->setTextColor(platform::rgb(255, 255, 255));
    tabs->setCaption(2, "Documents");
    tabs->setVerticalTabs(true);
    tabs->setSelectedTab(1);

    // Tab 2 is plain: (70, 0)-(141, 81). Its caption starts 3 pixels right of
    // its left edge and 8 above its bottom, and runs upwards.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 1; y < 80; ++y)
        for (int x = 71; x < 140; ++x)
            if (pixel(x, y) != 0xFF0000FFu) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "no caption drawn";
    EXPECT_GE(minX, 73);
    EXPECT_LE(maxX, 73 + 11 + 1);  // one Arial 8 line: 11 pixels at 15 twips per pixel
    EXPECT_LE(maxY, 81 - 8);
    EXPECT_GT(maxY - minY, 2 * (maxX - minX)); // taller than wide: turned

    // Without a vertical twips value the size cannot be formed: no caption.
    tabs->setScreenTwipsY(0);
    // Setting the caption again asks for a new drawing, which then uses the twips value of 0.
    tabs->setCaption(2, "Documents");
    for (int y = 1; y < 80; ++y)
        for (int x = 71; x < 140; ++x)
            ASSERT_EQ(pixel(x, y), 0xFF0000FFu) << x << "," << y;
}

TEST_F(TabStrip, SelectedTabKeepsItsEdgeAndCentredCaption)
{
    tabs->TabBackColor(1, platform::rgb(0, 0, 255));
    tabs->setTextColorActive(platform::rgb(255, 255, 255));
    tabs->setCaption(1, "A");
    // The selected tab (0,0)-(71,21): light edge on its left and top.
    const QColor light = platform::toQColor(platform::sys::ButtonHighlight, tabs->palette());
    EXPECT_EQ(QColor(pixel(0, 10)), light);
    EXPECT_EQ(QColor(pixel(30, 0)), light);
    // Its caption sits around the centre.
    bool centred = false;
    // The centre of (0, 0)-(71, 21) is near (35, 10), and this box surrounds it. One pixel that is
    // not blue is enough, since letter shapes vary with the font.
    for (int y = 5; y < 17; ++y)
        for (int x = 30; x < 41; ++x)
            centred = centred || pixel(x, y) != 0xFF0000FFu;
    EXPECT_TRUE(centred);
}

TEST_F(TabStrip, FocusRectangleShowsOnlyWithTheFocus)
{
    host.activateWindow();
    // A widget gets the keyboard focus only in an active window, so the test has to wait for that
    // before calling setFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    tabs->TabBackColor(1, platform::rgb(0, 0, 0));
    // With no caption and a black tab, only the focus rectangle can put another colour in column x
    // = 2.
    tabs->setCaption(1, "");
    tabs->setUseFocusRect(true);
    const QRgb inside = pixel(2, 8); // on the left side of the dotted rectangle 2 pixels in
    EXPECT_EQ(inside, kBlack);
    tabs->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(tabs->hasFocus());
    bool dotted = false;
    // A dotted line has gaps, so the whole side is searched instead of a single point.
    for (int y = 2; y < 19; ++y)
        dotted = dotted || pixel(2, y) != kBlack;
    EXPECT_TRUE(dotted);
    tabs->clearFocus();
    for (int y = 3; y < 18; ++y)
        EXPECT_EQ(pixel(2, y), kBlack) << y;
}

TEST_F(TabStrip, CaptionAlignmentPlacesTheCaptionInItsTab)
{
    tabs->setTabsWidth(120);
    tabs->setTabsHeight(60);
    tabs->TabBackColor(2, platform::rgb(0, 0, 255));
    // Tab 2 is not selected, so its caption takes TextColor and not TextColorActive.
    tabs->setTextColor(platform::rgb(255, 255, 255));
    tabs->setCaption(2, "X");
    // Tab 2 is plain: (120, 0)-(241, 61), inner (121, 1)-(240, 60).
    struct Case { int alignment; int minX, maxX, minY, maxY; };
    // The limits are wide because the size of the letter depends on the font, yet the three x
    // ranges do not overlap, so a caption in the wrong place fails.
    const Case cases[] = {
        {0, 123, 150, 3, 30},     // top left: 3 in, 2 down
        {4, 160, 200, 15, 45},    // centre
        {8, 205, 237, 30, 59},    // bottom right: 4 in, 2 up
    };
    for (const Case& c : cases) {
        tabs->setCaptionAlignment(c.alignment);
        // Grows to the box around all caption pixels: uniting an empty QRect with a pixel gives
        // that pixel.
        QRect ink;
        for (int y = 1; y < 60; ++y)
            for (int x = 121; x < 240; ++x)
                if (pixel(x, y) != 0xFF0000FFu)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << c.alignment;
        EXPECT_GE(ink.left(), c.minX) << c.alignment;
        EXPECT_LE(ink.right(), c.maxX) << c.alignment;
        EXPECT_GE(ink.top(), c.minY) << c.alignment;
        EXPECT_LE(ink.bottom(), c.maxY) << c.alignment;
    }
}

TEST_F(TabStrip, HostFindsTheTabUnderThePointerFromTheEventPosition)
{
    // A host takes the tab under the pointer as floor(X / TabsWidth) along
    // the top, or floor(Y / TabsHeight) down the side.
    tabs->setTabs(4);
    tabs->setTabsWidth(48);
    tabs->setTabsHeight(24);
    QSignalSpy move(tabs, &QavTabs::MouseMove);
    struct Case { int style; QPoint at; int tab; };
    // Worked out: 100 / 48 is 2.08, so tab 2, and 150 / 48 is 3.1, so tab 3. Down the side 30 / 24
    // is 1.25 and 80 / 24 is 3.3, giving 1 and 3.
    const Case cases[] = {{0, {10, 5}, 0}, {0, {100, 5}, 2}, {0, {150, 5}, 3}, {4, {10, 30}, 1}, {4, {10, 80}, 3}};
    for (const Case& c : cases) {
        tabs->setStyle(c.style);
        QTest::mouseMove(tabs, c.at);
        ASSERT_GE(move.count(), 1);
        const auto moved = move.last().at(0).value<MouseEvent>();
        const double along = c.style == 0 ? double(moved.x) / tabs->TabsWidth() : double(moved.y) / tabs->TabsHeight();
        EXPECT_EQ(static_cast<int>(std::floor(along)), c.tab) << c.style << " " << c.at.x() << "," << c.at.y();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, c.at); // and the strip selects that same tab
        // The host's number starts at 0 and the strip's at 1.
        EXPECT_EQ(tabs->SelectedTab(), c.tab + 1) << c.style;
    }
}

TEST_F(TabStrip, HostBackColourChangeRedrawsTheGround)
{
    // This first reading makes the strip draw itself with the old grey, so the green read later
    // proves that the palette change caused a new drawing.
    EXPECT_EQ(pixel(250, 5), kAmbient);
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    host.setPalette(pal);
    EXPECT_EQ(pixel(250, 5), 0xFF008000u);
    EXPECT_EQ(pixel(150, 60), kBlack); // the body keeps the selected tab's colour
}
