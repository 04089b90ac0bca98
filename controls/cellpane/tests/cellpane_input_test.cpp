// Pressed and raised looks, and the events a user's mouse and keys raise.
#include "controls/cellpane/tests/cellpane_support.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

using namespace cellpane_test;
using platform::Colour;

// A 120 x 60 box with a caption "Play" and every event logged.
struct BoxWithLog : ::testing::Test {
    Cellpane box;
    EventLog log;
    // The log is attached last, so resizing, captioning and the first redraw leave nothing in it
    // and tests can compare log.lines as a whole.
    BoxWithLog()
    {
        box.resize(120, 60);
        box.SetCaption("Play");
        // SetCaption fits the caption's size but does not move it. This redraw centres it, and the
        // tests that read the caption's position rely on that.
        box.DrawCellpane();
        log.attach(box);
    }
    QLabel* caption() const { return box.captionLabel(); }
};

// Lines are numbered 1 to 7 and stored in slots 0 to 6. Arrays compare by value, so one EXPECT_EQ
// covers all seven flags.
std::array<bool, 7> visibility(const Cellpane& box)
{
    std::array<bool, 7> v{};
    for (int n = 1; n <= 7; ++n)
        v[static_cast<size_t>(n - 1)] = box.line(n).visible;
    return v;
}

// Hosts bind events by number, so the signals keep the declared order; each
// carries one value, the key events' by reference.
TEST(CellpaneEvents, DeclaredInTheirNumberedOrder)
{
    // These are Qt's normalised signatures, the form indexOfSignal looks up. Normalising drops a
    // const reference but keeps a plain one, so the & marks the events whose fields a handler can
    // write back.
    const char* const signatures[] = {
        "MouseMove(BoxMouseEvent)", "Click()", "DblClick()",
        "KeyDown(BoxKeyEvent&)", "KeyPress(BoxKeyPressEvent&)", "KeyUp(BoxKeyEvent&)",
        "MouseDown(BoxMouseEvent)", "MouseUp(BoxMouseEvent)",
    };
    const QMetaObject& meta = Cellpane::staticMetaObject;
    int previous = -1;
    for (const char* signature : signatures) {
        const int index = meta.indexOfSignal(signature);
        // An unknown signal gives -1 and an inherited one gives an index below methodOffset, so
        // this one check refuses both. It is an ASSERT because a bad index would make the order
        // check below meaningless.
        ASSERT_GE(index, meta.methodOffset()) << signature;
        // Only the relative order is checked: other methods may sit between two of these signals
        // without failing the test.
        EXPECT_GT(index, previous) << signature;
        previous = index;
    }
}

// --- looks ---

TEST(CellpaneLooks, KeepDownAndKeepUpSwitchLinesAndBorder)
{
    Cellpane box;
    box.resize(40, 30);
    box.SetCaption("");
    paintLinesApart(box);

    box.KeepDown();
    EXPECT_TRUE(box.isPressed());
    EXPECT_EQ(box.surfaceBorderStyle(), 1);
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(box.line(n).visible) << n;
    EXPECT_TRUE(box.line(7).visible);
    QImage img = shot(box);
    const Colour black = platform::rgb(0, 0, 0);
    EXPECT_EQ(at(img, 20, 0), black); // the single frame in place of the bevel
    EXPECT_EQ(at(img, 0, 15), black);
    EXPECT_EQ(at(img, 39, 15), black);
    EXPECT_EQ(at(img, 20, 29), black);
    // Raised, the right line starts at 580 twips and the bottom one at 430. At 15 twips per pixel
    // that is column 38 and row 28, so white there proves the bevel is gone and not merely covered
    // by the frame.
    EXPECT_EQ(at(img, 38, 15), kWhite); // no right bevel line
    EXPECT_EQ(at(img, 20, 28), kWhite);

    box.KeepDown(); // twice changes nothing
    EXPECT_EQ(shot(box), img);

    box.KeepUp();
    EXPECT_FALSE(box.isPressed());
    EXPECT_EQ(box.surfaceBorderStyle(), 0);
    img = shot(box);
    EXPECT_EQ(at(img, 20, 0), kRed);
    EXPECT_EQ(at(img, 38, 15), kYellow);
    EXPECT_EQ(at(img, 20, 28), kBlue);
}

// The look is sampled inside the handlers because the order cannot be seen from outside: once
// mousePress returns, the box is pressed whether the look changed before or after MouseDown was
// raised.
TEST_F(BoxWithLog, PressShowsPressedBeforeMouseDownAndReleaseRaisedBeforeMouseUp)
{
    struct Case {
        Qt::MouseButton button;
        short code;
    };
    for (const Case c : {Case{Qt::LeftButton, 1}, Case{Qt::RightButton, 2}, Case{Qt::MiddleButton, 4}}) {
        SCOPED_TRACE(c.code);
        // Each flag and button starts at the value that fails its check, so a handler that never
        // runs cannot pass for a correct one.
        bool pressedAtDown = false, pressedAtUp = true;
        short buttonAtDown = 0, buttonAtUp = 0;
        auto down = QObject::connect(&box, &Cellpane::MouseDown, [&](const BoxMouseEvent& e) {
            // Both the flag and a line are read, so setting the pressed state without switching
            // the lines would fail too.
            pressedAtDown = box.isPressed() && !box.line(1).visible;
            buttonAtDown = e.button;
        });
        auto up = QObject::connect(&box, &Cellpane::MouseUp, [&](const BoxMouseEvent& e) {
            pressedAtUp = box.isPressed() || !box.line(1).visible;
            buttonAtUp = e.button;
        });

        QTest::mousePress(&box, c.button, {}, QPoint(10, 10));
        EXPECT_TRUE(pressedAtDown);
        EXPECT_EQ(buttonAtDown, c.code);
        EXPECT_TRUE(box.isPressed()); // stays pressed while the button is down
        QTest::mouseRelease(&box, c.button, {}, QPoint(10, 10));
        EXPECT_FALSE(pressedAtUp);
        EXPECT_EQ(buttonAtUp, c.code);
        EXPECT_FALSE(box.isPressed());

        // Both handlers hold references to this iteration's locals. Left connected, they would run
        // in the next iteration on variables that no longer exist.
        QObject::disconnect(down);
        QObject::disconnect(up);
    }
}

TEST(CellpaneLooks, PressAndReleaseRestoreExactlyTheLinesShownBefore)
{
    for (short style : {0, 5}) {
        SCOPED_TRACE(style);
        Cellpane box;
        box.resize(60, 40);
        box.SetCaption("");
        paintLinesApart(box);
        ASSERT_TRUE(box.SetDrawStyle(style));
        const auto shown = visibility(box);
        const QImage before = shot(box);

        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(20, 20));
        // Without a visible change on the press, the equality checks after the release would prove
        // nothing.
        EXPECT_NE(shot(box), before);
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(visibility(box), shown);
        EXPECT_EQ(shot(box), before);
    }
}

TEST(CellpaneLooks, PressOnTheCaptionShowsThePressedLookToo)
{
    Cellpane box;
    box.resize(120, 60);
    box.SetCaption("Play");
    // The event goes to the label itself, so the point is in the label's coordinates and the box
    // has to learn of the press through its child.
    QTest::mousePress(box.captionLabel(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(box.isPressed());
    QTest::mouseRelease(box.captionLabel(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_FALSE(box.isPressed());
}

// --- mouse events ---

TEST_F(BoxWithLog, ClickOnTheSurfaceRaisesDownUpClickWithTwips)
{
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(4, 50));
    // A mouse entry reads button, modifiers, x, y. Positions are in twips, 15 to the pixel: (4,
    // 50) becomes 60 and 750. Click comes after MouseUp and carries no values.
    EXPECT_EQ(log.lines, QStringList({"MouseDown 1 0 60 750", "MouseUp 1 0 60 750", "Click"}));
}

TEST_F(BoxWithLog, OverTheCaptionCoordinatesComeFromTheCaptionsCorner)
{
    const QPoint corner = caption()->pos();
    // The caption must lie well away from the box's left edge, or the two coordinate origins would
    // give nearly the same x and the test could not tell them apart.
    ASSERT_GT(corner.x(), 10);
    QTest::mouseClick(caption(), Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 4));
    EXPECT_EQ(log.lines, QStringList({"MouseDown 1 1 45 60", "MouseUp 1 1 45 60", "Click"}));

    // The same screen point through the surface gives the control's corner.
    log.lines.clear();
    // QTest hands the event to the widget it is given, so the surface receives this click although
    // the caption covers the point.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::ShiftModifier, corner + QPoint(3, 4));
    const QString x = QString::number((corner.x() + 3) * 15);
    const QString y = QString::number((corner.y() + 4) * 15);
    EXPECT_EQ(log.lines, QStringList({"MouseDown 1 1 " + x + " " + y, "MouseUp 1 1 " + x + " " + y, "Click"}));
}

// The first two moves use the same local point on different widgets and both report 30 45, so each
// position is measured from the widget under the pointer.
TEST_F(BoxWithLog, MouseMoveReportsButtonsHeldAndWhereThePointerIs)
{
    auto moveTo = [](QWidget* w, QPoint p, Qt::MouseButtons held, Qt::KeyboardModifiers mods) {
        // A move has no button that caused it, hence NoButton. The reported number comes from the
        // set of buttons held.
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, held, mods);
        QApplication::sendEvent(w, &e);
    };
    moveTo(&box, QPoint(2, 3), Qt::NoButton, Qt::NoModifier);
    moveTo(caption(), QPoint(2, 3), Qt::NoButton, Qt::ControlModifier);
    moveTo(&box, QPoint(5, 6), Qt::LeftButton | Qt::RightButton, Qt::AltModifier);
    // Held buttons add up: left 1 and right 2 give 3. The modifiers are 1 for Shift, 2 for Control
    // and 4 for Alt.
    EXPECT_EQ(log.lines, QStringList({"MouseMove 0 0 30 45", "MouseMove 0 2 30 45", "MouseMove 3 4 75 90"}));
}

TEST_F(BoxWithLog, DoubleClickOnTheSurfaceRaisesDblClickInPlaceOfTheSecondDown)
{
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    // This sends only the double-click event, so the release that ends it has to follow by hand.
    // That release raises MouseUp but no second Click.
    QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(log.lines, QStringList({"MouseDown 1 0 75 75", "MouseUp 1 0 75 75", "Click", "DblClick",
                                      "MouseUp 1 0 75 75"}));
}

TEST_F(BoxWithLog, DoubleClickOnTheCaptionRaisesNoDblClick)
{
    QTest::mouseClick(caption(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseDClick(caption(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(caption(), Qt::LeftButton, {}, QPoint(2, 2));
    // The double-click on the caption leaves no entry at all, neither DblClick nor a second
    // MouseDown; only its release is reported.
    EXPECT_EQ(log.lines, QStringList({"MouseDown 1 0 30 30", "MouseUp 1 0 30 30", "Click", "MouseUp 1 0 30 30"}));
}

// A real pointer delivers the second press before the double-click event.
TEST_F(BoxWithLog, PointerDoubleClickGivesTheSameOrder)
{
    const QPoint p(7, 7);
    auto send = [&](QEvent::Type type, Qt::MouseButtons held, quint64 time) {
        QMouseEvent e(type, p, box.mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        // Timestamps are set by hand so that the pairing of presses depends on these numbers and
        // not on how fast the test runs.
        e.setTimestamp(time);
        QApplication::sendEvent(&box, &e);
    };
    // The base is not zero because presses without a timestamp are never paired, as the next test
    // shows.
    const quint64 t = 100000;
    send(QEvent::MouseButtonPress, Qt::LeftButton, t);
    send(QEvent::MouseButtonRelease, Qt::NoButton, t + 40);
    send(QEvent::MouseButtonPress, Qt::LeftButton, t + 120);
    // The press at t + 120 and this event belong to the same user action, so together they must
    // give a single DblClick and no MouseDown.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, t + 120);
    send(QEvent::MouseButtonRelease, Qt::NoButton, t + 160);
    // A third press long after starts over.
    send(QEvent::MouseButtonPress, Qt::LeftButton, t + 5000);
    send(QEvent::MouseButtonRelease, Qt::NoButton, t + 5040);
    EXPECT_EQ(log.lines, QStringList({"MouseDown 1 0 105 105", "MouseUp 1 0 105 105", "Click", "DblClick",
                                      "MouseUp 1 0 105 105", "MouseDown 1 0 105 105", "MouseUp 1 0 105 105",
                                      "Click"}));
}

// An event whose timestamp is never set carries 0, so two such presses look 0 ms apart at the same
// point. They must still count as two separate clicks.
TEST_F(BoxWithLog, PressesWithoutTimestampsAreNeverPaired)
{
    const QPoint p(7, 7);
    for (int i = 0; i < 2; ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, p, box.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, box.mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&box, &release);
    }
    EXPECT_EQ(log.lines.count("Click"), 2);
    EXPECT_FALSE(log.lines.contains("DblClick"));
}

TEST_F(BoxWithLog, ReleaseOutsideTheBoxRaisesMouseUpButNoClick)
{
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(-20, 5));
    // The position is not clamped to the box: 20 pixels left of the edge is -20 * 15 = -300 twips.
    EXPECT_EQ(log.lines, QStringList({"MouseDown 1 0 75 75", "MouseUp 1 0 -300 75"}));
    EXPECT_FALSE(box.isPressed());
}

TEST_F(BoxWithLog, DisabledBoxRaisesNothing)
{
    box.setEnabled(false);
    EXPECT_FALSE(box.isEnabled());
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    // The caption is tried separately because it receives its own events; as a child widget it is
    // disabled along with the box.
    QTest::mouseClick(caption(), Qt::LeftButton, {}, QPoint(2, 2));
    QMouseEvent move(QEvent::MouseMove, QPoint(2, 2), caption()->mapToGlobal(QPoint(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(caption(), &move);
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(", ").toStdString();
    EXPECT_FALSE(box.isPressed());

    box.setEnabled(true);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    // MouseDown, MouseUp and Click are back, which shows that the silence above came from
    // disabling the box and not from a detached log.
    EXPECT_EQ(log.lines.size(), 3);
}

// A host that disables the box in one handler hears nothing more of that
// click or key: the events still to come are not raised.
TEST_F(BoxWithLog, BoxDisabledByAHandlerRaisesNoFurtherEvents)
{
    // Qt calls handlers in the order they were connected. The log was attached first, so it
    // records MouseUp before this handler disables the box; only the Click that would follow is
    // missing.
    auto off = QObject::connect(&box, &Cellpane::MouseUp, [&](const BoxMouseEvent&) { box.setEnabled(false); });
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(log.lines, QStringList({"MouseDown 1 0 75 75", "MouseUp 1 0 75 75"}));
    EXPECT_FALSE(box.isPressed());
    QObject::disconnect(off);

    box.setEnabled(true);
    log.lines.clear();
    off = QObject::connect(&box, &Cellpane::KeyDown, [&](BoxKeyEvent&) { box.setEnabled(false); });
    QTest::keyPress(&box, Qt::Key_A);
    // KeyDown is recorded, but the KeyPress that the same key would raise next is not.
    EXPECT_EQ(log.lines, QStringList({"KeyDown 65 0"}));
    QObject::disconnect(off);
}

TEST_F(BoxWithLog, ToolTipShowsOverTheCaptionOnly)
{
    box.SetToolTipText("Your move");
    EXPECT_EQ(box.ToolTipText(), "Your move");
    EXPECT_EQ(caption()->toolTip(), "Your move");
    // A tip set on the box itself would show over the whole surface, so the text is kept on the
    // caption alone.
    EXPECT_TRUE(box.toolTip().isEmpty());

    box.show();
    const QPoint inCorner(2, 2);
    ASSERT_FALSE(caption()->geometry().contains(inCorner));
    QHelpEvent overSurface(QEvent::ToolTip, inCorner, box.mapToGlobal(inCorner));
    QApplication::sendEvent(&box, &overSurface);
    // The surface has to be tried first: a tip already shown by the caption would still be up and
    // spoil this check.
    EXPECT_FALSE(QToolTip::isVisible());

    const QPoint inCaption(2, 2);
    QHelpEvent overCaption(QEvent::ToolTip, inCaption, caption()->mapToGlobal(inCaption));
    QApplication::sendEvent(caption(), &overCaption);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Your move");
    // The tip belongs to the application, not to the box, so it is put away here and not left for
    // later tests.
    QToolTip::hideText();
    box.hide();
}

// --- keys ---

// A host window that records the keys reaching it past the box.
struct KeyHost : QWidget {
    QStringList typed;
    void keyPressEvent(QKeyEvent* e) override
    {
        // Keys without text, such as arrows and Control, are not recorded even when they reach the
        // host.
        if (!e->text().isEmpty())
            typed << e->text();
    }
};

struct BoxInHost : ::testing::Test {
    KeyHost host;
    // The host owns the box as its Qt parent and deletes it, so the fixture must not. Being the
    // parent is also what lets keys the box passes on arrive at the host.
    Cellpane* box = new Cellpane(&host);
    EventLog log;
    BoxInHost() { log.attach(*box); }
};

TEST_F(BoxInHost, KeysRaiseDownPressUpWithCodes)
{
    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Escape);
    // With a modifier, QTest also presses and releases the Control key around the arrow, hence the
    // 17 entries. Control counts as held in its own KeyDown but no longer in its KeyUp. The arrow
    // yields no character, so it raises no KeyPress.
    EXPECT_EQ(log.lines, QStringList({"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0",
                                      "KeyDown 17 2", "KeyDown 37 2", "KeyUp 37 2", "KeyUp 17 0",
                                      "KeyDown 27 0", "KeyPress 27", "KeyUp 27 0"}));
    EXPECT_EQ(host.typed, QStringList({"a", "\x1b"}));
}

TEST_F(BoxInHost, HostChangesToKeyAsciiDecideWhatTheKeyBecomes)
{
    struct Case {
        const char* name;
        short setTo; // -1 leaves it untouched
        QStringList reachesHost;
    };
    const Case cases[] = {
        {"untouched", -1, {"a"}},
        {"swallowed", 0, {}},
        {"changed", 'b', {"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.typed.clear();
        log.lines.clear();
        // The log's handler was connected earlier and runs first, so this one changes keyAscii
        // after the original value has been logged.
        auto handler = QObject::connect(box, &Cellpane::KeyPress, [&](BoxKeyPressEvent& e) {
            if (c.setTo >= 0)
                e.keyAscii = c.setTo;
        });
        QTest::keyClick(box, Qt::Key_A);
        EXPECT_EQ(host.typed, c.reachesHost);
        // KeyUp is raised in all three cases, even when the character was swallowed.
        EXPECT_EQ(log.lines.last(), "KeyUp 65 0");
        // A handler left connected would also run in the next case and write its own value into
        // that event.
        QObject::disconnect(handler);
    }
}

TEST_F(BoxInHost, KeyCodeSetToZeroInKeyDownStopsTheKey)
{
    auto handler = QObject::connect(box, &Cellpane::KeyDown, [](BoxKeyEvent& e) { e.keyCode = 0; });
    QTest::keyClick(box, Qt::Key_A);
    // Zeroing the code stops the KeyPress and keeps the key from the host, but KeyUp is still
    // raised, with its own code of 65. The log shows KeyDown 65 because it ran before the handler.
    EXPECT_EQ(log.lines, QStringList({"KeyDown 65 0", "KeyUp 65 0"}));
    EXPECT_TRUE(host.typed.isEmpty());
    QObject::disconnect(handler);
}

} // namespace
