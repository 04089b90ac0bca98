/*
 * Checks where and how large windows open, first with plain rectangle sums on made-up screens and
 * then with real widgets on the primary screen's available area. The rectangle tests need no
 * window; the widget tests need a running QApplication and turn the event loop after a show or
 * resize, since frames and layouts settle only then. Expected values are derived from the
 * available area, so the tests hold on screens of different sizes. A helper builds panels of
 * buttons whose layout can be made larger than the area. The last tests cover a callback tied to a
 * window's first appearance.
 */
#include "platform/window_place.h"

#include "platform/fixed_window.h"
#include "tests/support/work_area.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using platform::fitInside;
using platform::placeBeside;
using platform::placeOnOwnerScreen;

TEST(FitInside, MovesInFromEdgesAndCutsWhatIsTooLarge)
{
    const QRect screen(0, 0, 1280, 1000);
    // Its left edge is at 1280, so a placement that clamped to 0 instead of the area's own origin
    // would show up in the table below.
    const QRect second(1280, 0, 1920, 1040); // a screen to the right of the first
    struct Case { QRect outer, available; QSize minimum; QRect want; const char* what; };
    // In the third case the right edge would be 1000 + 600 = 1600, which is 320 past the screen,
    // so x becomes 680, and y goes from -30 to 0. In the last the minimum height of 1200 beats
    // both the 400 asked for and the 1000 available, so the window overhangs the bottom while its
    // top is held at 0.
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

// One window goes through three placements: too tall, past the right edge, and already whole. The
// later steps reuse the window after it has been shown, when its real frame is known.
TEST(PlaceOnOwnerScreen, ATallWindowOpensWholeCentredOnItsOwner)
{
    QWidget owner;
    owner.setGeometry(100, 80, 400, 300);
    owner.show();
    QScreen* screen = owner.screen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();

    // Qt::Window makes this a top-level window although it has a parent; without the flag it would
    // be drawn inside the owner and have no frame of its own.
    QWidget chart(&owner, Qt::Window);
    chart.resize(300, available.height() + 500);
    placeOnOwnerScreen(chart);
    chart.show();
    EXPECT_TRUE(available.contains(chart.frameGeometry())) << "on the owner's screen, whole";
    // The frame fills the height, so the title bar has to be taken out of the window's own height
    // and not added on top.
    EXPECT_EQ(chart.frameGeometry().height(), available.height());
    EXPECT_EQ(chart.frameGeometry().center().x(), owner.frameGeometry().center().x()) << "centred on its owner";

    // Moved off the edge by the user and shown again: back on the screen,
    // as near as it can be to where it was.
    chart.hide();
    chart.resize(300, 200);
    // With 300 columns starting 100 before the last one, the window reaches about 200 past the
    // right edge, while its top is well inside. Only x should therefore change.
    chart.move(available.right() - 100, available.top() + 50);
    placeOnOwnerScreen(chart);
    chart.show();
    EXPECT_TRUE(available.contains(chart.frameGeometry()));
    // QRect::right() is left + width - 1, the last column inside, so equal values mean that the
    // frame stands flush with the edge.
    EXPECT_EQ(chart.frameGeometry().right(), available.right());
    EXPECT_EQ(chart.frameGeometry().top(), available.top() + 50);

    // A window already whole where it is stays there.
    chart.move(available.left() + 20, available.top() + 30);
    // Read back after the move, so that the comparison is between two real frames and not with the
    // position asked for.
    const QRect before = chart.frameGeometry();
    placeOnOwnerScreen(chart);
    EXPECT_EQ(chart.frameGeometry(), before);
}

TEST(PlaceOnOwnerScreen, AWindowWithoutOwnerUsesThePrimaryScreen)
{
    QWidget alone;
    alone.resize(200, 100);
    // Far from the primary screen's area in both directions, and with no owner to name another
    // screen.
    alone.move(-5000, -5000);
    placeOnOwnerScreen(alone);
    alone.show();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(alone.frameGeometry()));
}

TEST(PlaceBeside, TakesTheFirstSideThatLeavesBothWhole)
{
    const QRect screen(0, 0, 1280, 1024);
    const QSize log(500, 160);
    struct Case { QRect anchor; QPoint at; const char* what; };
    // The expected points include a gap of 8. Right: 5 + 510 + 8 = 523. Left: 760 - 8 - 500 = 252.
    // Below: 40 + 470 + 8 = 518. Above: 700 - 8 - 160 = 532, taken because below would end at 700
    // + 320 + 8 + 160 = 1188, past 1024.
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
        // Checked apart from the exact point, so a wrong number typed into the table cannot hide
        // an overlap.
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
    // The log's top is at 600 - 160 = 440 and the anchor's last row is 509, so 70 rows overlap. At
    // the full width of 500 that is 35000 pixels, under the limit of 40000.
    EXPECT_LT(covered.width() * covered.height(), log.width() * log.height() / 2)
        << "below, pushed up to the screen's bottom: only a strip overlaps";
    // A screen that starts right of zero (a panel on the left) is honoured.
    const QRect panelled(60, 0, 1220, 1024);
    // The anchor ends at 760 and leaves 520 columns on its right, too few for 600, and a place on
    // its left would start below zero. Whatever place is chosen has to respect the left edge of
    // 60.
    EXPECT_GE(placeBeside(QRect(60, 40, 700, 470), QSize(600, 160), panelled).x(), 60);
}

namespace {

// The frame a window will have on screen: before its first show the
// placement allows for a title bar it cannot measure yet.
QRect frameAfterShow(QWidget& w)
{
    // The window system reports the title bar and borders after the show, so the event loop has to
    // turn before frameGeometry() can include them.
    w.show();
    QCoreApplication::processEvents();
    return w.frameGeometry();
}

} // namespace

TEST(OpenWithinWorkArea, AWindowLargerThanTheWorkAreaOpensWithinIt)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // An empty `at` asks for no particular position; a set one is the top left corner wanted.
    struct Case {
        const char* what;
        QSize size;
        QSize minimum;
        std::optional<QPoint> at;
    };
    // The second window is centred on the area but 200 taller, so it starts about 100 above the
    // top. The third starts 100 columns before the right edge and is 300 wide, so about 200 of it
    // would be cut off.
    const Case cases[] = {
        {"too tall and wide, left to the desktop", avail.size() + QSize(400, 300), QSize(200, 150), std::nullopt},
        {"too tall, centred above the top", QSize(300, avail.height() + 200), QSize(100, 100),
         avail.center() - QPoint(150, (avail.height() + 200) / 2)},
        {"fits, but asked for past the right edge", QSize(300, 200), QSize(), avail.topRight() - QPoint(100, -20)},
    };
    for (const Case& c : cases) {
        QWidget w;
        w.setMinimumSize(c.minimum);
        w.resize(c.size);
        platform::openWithinWorkArea(w, c.at);
        EXPECT_TRUE(avail.contains(frameAfterShow(w))) << c.what << ": " << w.frameGeometry().x() << ","
                                                       << w.frameGeometry().y() << " " << w.width() << "x"
                                                       << w.height();
        // Cutting a window to the area must not take it under the minimum it was given.
        EXPECT_GE(w.width(), c.minimum.width()) << c.what;
    }
}

TEST(OpenWithinWorkArea, AWindowThatFitsKeepsItsSizeAndPlace)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget w;
    w.resize(avail.width() / 2, avail.height() / 2);
    w.move(avail.topLeft() + QPoint(10, 10));
    // Called with no position, so the one set by move() above is what has to survive.
    platform::openWithinWorkArea(w);
    EXPECT_EQ(w.size(), QSize(avail.width() / 2, avail.height() / 2));
    EXPECT_EQ(w.pos(), avail.topLeft() + QPoint(10, 10));
}

// A window shown early (a start-up box needed it as parent), then made
// larger, is moved back in from the edge it now crosses.
TEST(OpenWithinWorkArea, AShownWindowGrownPastAnEdgeMovesBackIn)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget w;
    w.resize(200, 100);
    // The centre is used as the top left corner: at 200 by 100 the window still fits, but three
    // quarters of the area from there reaches to about 1.25 times its width and height.
    w.move(avail.center());
    w.show();
    QCoreApplication::processEvents();
    const QSize grown(avail.width() * 3 / 4, avail.height() * 3 / 4);
    w.resize(grown);
    QCoreApplication::processEvents();
    // The rest only means something if the window really crosses an edge at this point, so the
    // test stops here otherwise.
    ASSERT_FALSE(avail.contains(w.frameGeometry()));
    platform::openWithinWorkArea(w);
    QCoreApplication::processEvents();
    EXPECT_TRUE(avail.contains(w.frameGeometry()));
    EXPECT_EQ(w.size(), grown);

    // Whole on the area already: left where it is.
    const QPoint place = w.pos();
    platform::openWithinWorkArea(w);
    EXPECT_EQ(w.pos(), place);
}

TEST(OpenWithinWorkArea, AFixedWindowLargerThanTheAreaKeepsItsTitleBarOnIt)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget w;
    // A fixed size sets minimum and maximum alike, so the window cannot be cut. All that is left
    // to do is to put its top left corner on the area's, where the title bar can be reached.
    w.setFixedSize(avail.size() + QSize(100, 100));
    w.move(avail.topLeft() - QPoint(50, 40));
    platform::openWithinWorkArea(w, w.pos());
    EXPECT_EQ(w.size(), avail.size() + QSize(100, 100)) << "never below its minimum";
    EXPECT_EQ(w.pos(), avail.topLeft());
}

TEST(BringForward, ShowsAMinimisedWindowAgain)
{
    QWidget owner;
    owner.show();
    QWidget help(&owner, Qt::Window);
    // The window starts minimised, so making it visible is not enough: the minimised state has to
    // be cleared too.
    help.showMinimized();
    platform::bringForward(help);
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isMinimized());
}

TEST(OpenWithinWorkArea, AFixedMainWindowLargerThanTheAreaScrollsItsContentWithinIt)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow w;
    auto* content = new QWidget;
    // Narrow enough but 200 too tall, so scrolling is needed in one direction only.
    content->setFixedSize(avail.width() / 2, avail.height() + 200);
    auto* bottom = new QPushButton(QStringLiteral("last"), content);
    // Placed in the last 30 rows of the content, beyond the area's height, so that it can be
    // reached only by scrolling.
    bottom->setGeometry(10, content->height() - 30, 80, 24);
    w.setCentralWidget(content);
    w.menuBar()->addMenu(QStringLiteral("Game"));
    platform::makeWindowFixed(w);
    ASSERT_GT(w.height(), avail.height());

    platform::openWithinWorkArea(w);
    EXPECT_TRUE(avail.contains(frameAfterShow(w))) << w.width() << "x" << w.height();
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "still fixed";
    // A scroll area has taken the central widget's place and holds the same content object, not a
    // copy, so pointers such as `bottom` remain usable.
    auto* scroll = qobject_cast<QScrollArea*>(w.centralWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), content);
    EXPECT_EQ(content->size(), QSize(avail.width() / 2, avail.height() + 200)) << "the content keeps its size";
    scroll->ensureWidgetVisible(bottom);
    // The button's rectangle is mapped into the viewport because its own geometry is relative to
    // the content, which scrolling moves.
    EXPECT_TRUE(scroll->viewport()->rect().contains(QRect(bottom->mapTo(scroll->viewport(), QPoint()), bottom->size())))
        << "the last control can be scrolled to";

    // A size that fits comes back unchanged; one twice the area is brought down to it.
    EXPECT_EQ(platform::sizeWithinWorkArea(w, QSize(100, 100)), QSize(100, 100));
    EXPECT_LE(platform::sizeWithinWorkArea(w, avail.size() * 2).height(), avail.height());
}

namespace {

// A panel built with a layout: a grid of buttons `columns` wide and `rows`
// high, each at least 100 by 40, with a label placed by hand over its corner
// and a button the layout holds hidden.
QWidget* buttonPanel(QWidget* panel, int columns, int rows)
{
    auto* grid = new QGridLayout(panel);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto* b = new QPushButton(QStringLiteral("%1,%2").arg(r).arg(c), panel);
            // The names let a test find each button again with findChild, which searches at any
            // depth, even after the panel's widgets have been given another parent.
            b->setObjectName(b->text());
            // These minimums add up through the layout: 21 columns need at least 2100 pixels,
            // which is how a caller makes a panel too large for the screen.
            b->setMinimumSize(100, 40);
            grid->addWidget(b, r, c);
        }
    auto* hidden = new QPushButton(QStringLiteral("hidden"), panel);
    hidden->setObjectName(QStringLiteral("hidden"));
    // Hidden explicitly before the window is shown, so showing the parent does not bring it up.
    hidden->hide();
    grid->addWidget(hidden, rows, 0);
    // It is never added to the grid, so nothing but the setGeometry below places it, and code that
    // moved only the layout's items would leave it behind.
    auto* corner = new QLabel(QStringLiteral("corner"), panel);
    corner->setObjectName(QStringLiteral("corner"));
    corner->setGeometry(2, 2, 40, 12);
    return panel;
}

} // namespace

TEST(OpenWithinWorkArea, AWindowBuiltWithALayoutLargerThanTheAreaScrollsItsContentWithinIt)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // Two more than fit. On an area of 1920 by 1040 that gives 19 + 2 = 21 columns, 2100 wide, and
    // 26 + 2 = 28 rows, 1120 high, before any spacing.
    const int wide = avail.width() / 100 + 2, tall = avail.height() / 40 + 2;
    struct Case { const char* what; bool main; int columns, rows; };
    const Case cases[] = {
        {"a window, too wide", false, wide, 3},
        {"a window, too tall", false, 3, tall},
        {"a window, too large both ways", false, wide, tall},
        {"a main window, too tall", true, 3, tall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMainWindow main;
        QWidget plain;
        // Both windows are built on each pass and only one is used, so the checks below are
        // written once for both kinds.
        QWidget& w = c.main ? static_cast<QWidget&>(main) : plain;
        if (c.main) {
            main.setCentralWidget(buttonPanel(new QWidget, c.columns, c.rows));
            main.menuBar()->addMenu(QStringLiteral("Game"));
        } else {
            buttonPanel(&plain, c.columns, c.rows);
        }
        w.resize(300, 200);
        // The layout's minimum must really exceed the area, or the case would test nothing.
        ASSERT_TRUE(w.minimumSizeHint().width() > avail.width() || w.minimumSizeHint().height() > avail.height());

        platform::openWithinWorkArea(w);
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(testsupport::withinWorkArea(w));
        QScrollArea* scroll = testsupport::workAreaScroll(w);
        ASSERT_NE(scroll, nullptr);
        // The largest size that fits: the whole area the way the content is
        // larger than it, less what the frame was guessed to take beyond
        // what it takes (the guess is made before the window is shown).
        const QSize need = scroll->widget()->minimumSizeHint();
        // With a font 16 pixels high this allows 2 * 16 + 8 = 40 pixels to stay unused.
        const int guess = 2 * w.fontMetrics().height() + 8;
        if (need.width() > avail.width()) {
            EXPECT_GE(w.frameGeometry().width(), avail.width() - guess);
        }
        if (need.height() > avail.height()) {
            EXPECT_GE(w.frameGeometry().height(), avail.height() - guess);
        }
        EXPECT_GE(scroll->widget()->width(), need.width()) << "the content keeps what its layout needs";
        EXPECT_GE(scroll->widget()->height(), need.height());
        EXPECT_THAT(testsupport::unreachableControls(w), ::testing::IsEmpty());

        // Rows and columns count from 0, so with 3 columns and 28 rows the last button is "27,2".
        auto* last = w.findChild<QPushButton*>(QStringLiteral("%1,%2").arg(c.rows - 1).arg(c.columns - 1));
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(last->isVisible());
        const auto* corner = w.findChild<QLabel*>(QStringLiteral("corner"));
        ASSERT_NE(corner, nullptr);
        EXPECT_TRUE(corner->isVisible()) << "a widget placed by hand goes along";
        EXPECT_EQ(corner->geometry(), QRect(2, 2, 40, 12));
        EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("hidden"))->isVisible()) << "a hidden one stays hidden";
    }
}

TEST(OpenWithinWorkArea, AWindowBuiltWithALayoutThatFitsIsLeftAsItIs)
{
    QWidget w;
    buttonPanel(&w, 2, 2);
    w.resize(400, 300);
    platform::openWithinWorkArea(w);
    w.show();
    QCoreApplication::processEvents();
    // No scroll area is put in when the content fits, and the label still has the window itself as
    // its parent.
    EXPECT_EQ(testsupport::workAreaScroll(w), nullptr);
    EXPECT_EQ(w.size(), QSize(400, 300));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("corner"))->parentWidget(), &w);
}

namespace {

// A window that counts its paints.
class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    // Counts and draws nothing, so `paints` is the number of paint events delivered.
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

TEST(WhenFirstExposed, RunsOnceWhenTheWindowIsFirstPutUpBeforeItIsPainted)
{
    CountingWindow w;
    w.resize(200, 100);
    std::vector<int> paintsSeen; // the window's paints so far, at each run
    // The callback holds references to `w` and `paintsSeen`, both of which outlive each run.
    platform::whenFirstExposed(w, [&] { paintsSeen.push_back(w.paints); });
    QApplication::processEvents();
    EXPECT_TRUE(paintsSeen.empty()) << "nothing while the window is hidden";

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    // A single element of value 0 proves two things: one run, and no paint before it.
    EXPECT_EQ(paintsSeen, std::vector<int>{0}) << "once, before the first paint";
    EXPECT_GE(w.paints, 1);

    w.hide();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    EXPECT_EQ(paintsSeen.size(), 1u) << "not again when shown again";

    bool atOnce = false;
    platform::whenFirstExposed(w, [&] { atOnce = true; });
    // Checked without turning the event loop, so the call has to be made inside whenFirstExposed
    // itself.
    EXPECT_TRUE(atOnce) << "a window already up runs it at once";
}

TEST(WhenFirstExposed, AWindowThatGoesBeforeItIsShownRunsNothing)
{
    bool ran = false;
    {
        // The window ends with this block while its callback is still waiting; `ran` lives
        // outside, so a late run would be seen.
        QWidget w;
        w.winId(); // its handle is there before it shows
        platform::whenFirstExposed(w, [&] { ran = true; });
    }
    auto* gone = new QWidget;
    platform::whenFirstExposed(*gone, [&] { ran = true; });
    delete gone;
    // Gives a call that was merely queued its chance to run before the check.
    QApplication::processEvents();
    EXPECT_FALSE(ran);
}
