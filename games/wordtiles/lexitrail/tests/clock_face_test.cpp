// The countdown clock control: counting, expiry, time of day, colours,
// saved properties and the focus it never takes.
#include "games/wordtiles/lexitrail/ClockFace.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using lexitrail::ClockFace;

// The tick that brings the count to 0 raises nothing; the signal comes from the next one, which
// finds it there.
TEST(ClockFace, SixHundredSecondsCountDownAndExpireOnTick601)
{
    ClockFace dc;
    // Without the timer only the tick() calls below move the count, so the test needs no waiting.
    dc.setAutoTick(false);
    QSignalSpy expired(&dc, &ClockFace::ClockExpired);
    dc.SetClockIncrement(-1);
    dc.SetClockStartValue(600);
    EXPECT_EQ(dc.shownText(), "10:00");
    dc.StartCountdown();
    dc.tick();
    EXPECT_EQ(dc.shownText(), "09:59");
    // Starts at 2 because one tick is already done; 599 more bring 09:59 down to 00:00.
    for (int i = 2; i <= 600; ++i)
        dc.tick();
    EXPECT_EQ(dc.shownText(), "00:00");
    EXPECT_EQ(expired.count(), 0);
    dc.tick();
    EXPECT_EQ(expired.count(), 1);
    // Restarted without a new start value it expires on the first tick.
    dc.StartCountdown();
    dc.tick();
    EXPECT_EQ(expired.count(), 2);
}

TEST(ClockFace, SegmentsFollowTheDigitPatternsAndTheColonBlinks)
{
    ClockFace dc;
    dc.setAutoTick(false);
    dc.SetClockStartValue(61); // 01:01
    const QColor lit = dc.paletteColour(1), dim = dc.paletteColour(0);
    // Digit 0 "1011111": every segment but the middle.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(dc.lineColour(k), k == 1 ? dim : lit) << k;
    // Digit 1 "0000101": only the right-hand segments.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(dc.lineColour(10 + k), k == 4 || k == 6 ? lit : dim) << k;
    EXPECT_EQ(dc.lineColour(40), dim); // odd seconds: dim colon
    // Setting a start value redraws at once, without a tick; 62 is even, so the dot is lit.
    dc.SetClockStartValue(62);
    EXPECT_EQ(dc.lineColour(40), lit);
}

TEST(ClockFace, TimeOfDayShowsHoursAndMinutesWithOneMovingDot)
{
    ClockFace dc;
    dc.setAutoTick(false);
    QSignalSpy expired(&dc, &ClockFace::ClockExpired);
    dc.SetShowTimeOnly(true);
    dc.StartCountdown();
    // Second 45 lies in the second half of the minute, so the lower dot, 41, shows; second 5
    // further down brings back the upper one, 40.
    dc.tick(QTime(14, 7, 45));
    EXPECT_EQ(dc.shownText(), "14:07");
    EXPECT_FALSE(dc.dotVisible(40));
    EXPECT_TRUE(dc.dotVisible(41));
    const QColor first = dc.lineColour(41);
    dc.tick(QTime(14, 7, 46));
    EXPECT_NE(dc.lineColour(41), first); // blinks on every tick
    dc.tick(QTime(14, 8, 5));
    EXPECT_TRUE(dc.dotVisible(40));
    EXPECT_FALSE(dc.dotVisible(41));
    // The count is 0 throughout, yet nothing expires, because the time of day is handled before
    // the count is looked at.
    EXPECT_EQ(expired.count(), 0);
}

// Names match in any case, but the getter returns them as given. The steps build on each other:
// Default is checked against the blue left by the step before, and Purple against the red.
TEST(ClockFace, ColourNamesAndDefault)
{
    ClockFace dc;
    dc.SetClockColor(QStringLiteral("blue"));
    EXPECT_EQ(dc.ClockColor(), "blue");
    EXPECT_EQ(dc.paletteColour(0), QColor(0, 0, 100));
    EXPECT_EQ(dc.paletteColour(1), QColor(0, 0, 244));
    EXPECT_EQ(dc.ClockBackground(), platform::rgb(0, 0, 50));
    dc.SetClockColor(QStringLiteral("Default"));
    EXPECT_EQ(dc.paletteColour(1), QColor(0, 0, 244));
    dc.SetClockColor(QStringLiteral("RED"));
    EXPECT_EQ(dc.paletteColour(1), QColor(244, 0, 0));
    dc.SetClockColor(QStringLiteral("Purple")); // no colour changes, the display blanks
    EXPECT_EQ(dc.paletteColour(1), QColor(244, 0, 0));
    // All seven segments of the first digit take red's dim colour, which is how a blank display
    // looks.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(dc.lineColour(k), QColor(100, 0, 0));
}

TEST(ClockFace, PropertiesSaveUnderTheirNamesAndReadingOnlyStores)
{
    ClockFace dc;
    platform::PropertyBag bag;
    dc.WriteProperties(bag);
    // An empty bag shows that values at their defaults are not written.
    EXPECT_TRUE(bag.isEmpty()); // all at their defaults
    dc.SetDigitWidth(6);
    dc.SetClockStartValue(90);
    dc.SetClockIncrement(-1);
    dc.SetShowTimeOnly(true);
    dc.SetClockColor(QStringLiteral("RED"));
    dc.WriteProperties(bag);
    // Settings are found again by these strings, so changing one would cut off values already
    // saved under it.
    for (const char* key : {"DigitWidth", "ClockStartValue", "ClockIncrement", "ShowTimeOnly", "ClockColor"})
        EXPECT_TRUE(bag.contains(QString::fromLatin1(key))) << key;
    ClockFace other;
    other.ReadProperties(bag);
    EXPECT_EQ(other.DigitWidth(), 6);
    EXPECT_EQ(other.ClockStartValue(), 90);
    // Only the start value of 90 is taken over; SetClockStartValue would have set the count too.
    EXPECT_EQ(other.count(), 0); // the count is not set by reading
    EXPECT_EQ(other.ClockColor(), "RED");
}

TEST(ClockFace, NeverTakesTheFocus)
{
    QWidget host;
    // The host owns the control and deletes it at the end of the test, so there is no delete here.
    ClockFace* dc = new ClockFace(&host);
    QSignalSpy expired(dc, &ClockFace::ClockExpired);
    host.show();
    EXPECT_EQ(dc->focusPolicy(), Qt::NoFocus);
    // Tries both ways to the focus, a click and a direct call; neither may give it or raise an
    // expiry.
    QTest::mouseClick(dc, Qt::LeftButton);
    dc->setFocus();
    EXPECT_FALSE(dc->hasFocus());
    EXPECT_EQ(expired.count(), 0);
}

} // namespace
