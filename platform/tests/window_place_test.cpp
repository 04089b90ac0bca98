#include "platform/window_place.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using platform::fitInside;
using platform::placeOnOwnerScreen;

TEST(FitInside, MovesInFromEdgesAndCutsWhatIsTooLarge)
{
    const QRect screen(0, 0, 1280, 1000);
    const QRect second(1280, 0, 1920, 1040); // a screen to the right of the first
    struct Case { QRect outer, available; QSize minimum; QRect want; const char* what; };
    const Case kCases[] = {
        {{100, 100, 600, 400}, screen, {}, {100, 100, 600, 400}, "whole already: unchanged"},
        {{100, 800, 600, 400}, screen, {}, {100, 600, 600, 400}, "below the bottom edge: moved up"},
        {{1000, -30, 600, 400}, screen, {}, {680, 0, 600, 400}, "past the right and top edges"},
        {{100, 100, 600, 1600}, screen, {}, {100, 0, 600, 1000}, "taller than the screen: cut to it, from its top"},
        {{100, 100, 600, 400}, second, {}, {1280, 100, 600, 400}, "onto the owner's screen"},
        {{0, 0, 2000, 1200}, second, {}, {1280, 0, 1920, 1040}, "larger both ways: the whole area"},
        {{100, 900, 600, 400}, screen, {600, 1200}, {100, 0, 600, 1200}, "never below its minimum; top stays on"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(fitInside(c.outer, c.available, c.minimum), c.want) << c.what;
}

TEST(PlaceOnOwnerScreen, ATallWindowOpensWholeCentredOnItsOwner)
{
    QWidget owner;
    owner.setGeometry(100, 80, 400, 300);
    owner.show();
    QScreen* screen = owner.screen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();

    QWidget chart(&owner, Qt::Window);
    chart.resize(300, available.height() + 500);
    placeOnOwnerScreen(chart);
    chart.show();
    EXPECT_TRUE(available.contains(chart.frameGeometry())) << "on the owner's screen, whole";
    EXPECT_EQ(chart.frameGeometry().height(), available.height());
    EXPECT_EQ(chart.frameGeometry().center().x(), owner.frameGeometry().center().x()) << "centred on its owner";

    // Moved off the edge by the user and shown again: back on the screen,
    // as near as it can be to where it was.
    chart.hide();
    chart.resize(300, 200);
    chart.move(available.right() - 100, available.top() + 50);
    placeOnOwnerScreen(chart);
    chart.show();
    EXPECT_TRUE(available.contains(chart.frameGeometry()));
    EXPECT_EQ(chart.frameGeometry().right(), available.right());
    EXPECT_EQ(chart.frameGeometry().top(), available.top() + 50);

    // A window already whole where it is stays there.
    chart.move(available.left() + 20, available.top() + 30);
    const QRect before = chart.frameGeometry();
    placeOnOwnerScreen(chart);
    EXPECT_EQ(chart.frameGeometry(), before);
}

TEST(PlaceOnOwnerScreen, AWindowWithoutOwnerUsesThePrimaryScreen)
{
    QWidget alone;
    alone.resize(200, 100);
    alone.move(-5000, -5000);
    placeOnOwnerScreen(alone);
    alone.show();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(alone.frameGeometry()));
}
