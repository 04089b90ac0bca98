/*
 * Checks the pacer, whose waits and animations run a nested event loop until their time is up,
 * finish() is called or the window closes. Time comes from a replaceable clock, so most tests
 * install a manual one and move it by hand. As wait() and animate() block, a test first queues
 * what should happen during them and then starts the wait. The busy guard at the end is checked
 * alone.
 */
#include "platform/pace.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

using platform::ManualClock;
using platform::Pacer;
using platform::WaitEnd;

namespace {

// Installs a manual clock for one test and puts the steady one back.
struct ManualTime {
    ManualClock clock;
    // The pacer reads the clock through this pointer, so the clock has to live until the
    // destructor puts the steady one back. Declare a ManualTime before the Pacer that uses it.
    ManualTime() { platform::setClock(&clock); }
    ~ManualTime() { platform::setClock(nullptr); }

    // Runs `what` once the nested loop the test starts next is running.
    void soon(int afterMs, std::function<void()> what)
    {
        // The clock is the timer's context object, so an action still queued when the test ends is
        // dropped along with it.
        QTimer::singleShot(afterMs, &clock, std::move(what));
    }
};

TEST(Pacer, WaitEndsWhenTheClockReachesItsDuration)
{
    ManualTime time;
    Pacer pacer(nullptr);
    std::vector<bool> waitingAt;
    time.soon(0, [&] {
        time.clock.advance(499);
        waitingAt.push_back(pacer.waiting());
        time.clock.advance(1);
        // At 500 the time is up, but the wait still counts as running: its nested loop cannot
        // return before this callback does.
        waitingAt.push_back(pacer.waiting());
    });
    EXPECT_EQ(pacer.wait(500), WaitEnd::Elapsed);
    EXPECT_EQ(waitingAt, (std::vector<bool>{true, true}));
    EXPECT_FALSE(pacer.waiting());
    EXPECT_EQ(time.clock.nowMs(), 500);
}

TEST(Pacer, RealTimeDoesNotEndAWaitOnAManualClock)
{
    ManualTime time;
    Pacer pacer(nullptr);
    bool stillWaiting = false;
    // 60 real milliseconds are well past the 10 asked for, yet the manual clock still stands at 0,
    // so only finish() ends the wait.
    time.soon(60, [&] {
        stillWaiting = pacer.waiting();
        pacer.finish();
    });
    EXPECT_EQ(pacer.wait(10), WaitEnd::Finished);
    EXPECT_TRUE(stillWaiting);
}

TEST(Pacer, WaitOnTheSteadyClockEndsAfterItsDuration)
{
    Pacer pacer(nullptr);
    const qint64 start = platform::clock().nowMs();
    EXPECT_EQ(pacer.wait(40), WaitEnd::Elapsed);
    EXPECT_GE(platform::clock().nowMs() - start, 40);
}

// A real-time clock that a busy machine would give: every reading is
// later than the last by more than the waits below ask for.
class LateClock : public platform::Clock {
public:
    qint64 nowMs() const override { return now_ += 5; }

private:
    // Mutable because the const reading moves the time on. A wait of 1 that starts at reading 5
    // ends at 6, and the very next reading is already 10.
    mutable qint64 now_ = 0;
};

TEST(Pacer, AShortWaitWhoseTimeIsUpAtOnceStillLetsWaitingEventsRun)
{
    LateClock late;
    platform::setClock(&late);
    Pacer pacer(nullptr);
    QObject context;
    int ran = 0;
    QTimer::singleShot(0, &context, [&] { ++ran; });
    EXPECT_EQ(pacer.wait(1), WaitEnd::Elapsed);
    EXPECT_EQ(ran, 1) << "the window's waiting events had no turn";

    // A wait of nothing is no yield: it returns without running events.
    QTimer::singleShot(0, &context, [&] { ++ran; });
    EXPECT_EQ(pacer.wait(0), WaitEnd::Elapsed);
    EXPECT_EQ(ran, 1);
    QCoreApplication::processEvents();
    // The clock is a local of this test, so the steady one must be back before it goes out of
    // scope.
    platform::setClock(nullptr);
}

TEST(Pacer, AWindowClosedInTheLastTurnOfAShortWaitStopsIt)
{
    LateClock late;
    platform::setClock(&late);
    QWidget window;
    window.show();
    Pacer pacer(&window);
    QTimer::singleShot(0, &window, [&] { window.close(); });
    // The time is up and the window has closed in the same turn; the closing takes precedence over
    // Elapsed.
    EXPECT_EQ(pacer.wait(1), WaitEnd::Stopped);
    EXPECT_EQ(pacer.wait(1), WaitEnd::Stopped);
    platform::setClock(nullptr);
}

TEST(Pacer, FinishEndsTheInnermostWaitOnly)
{
    ManualTime time;
    Pacer pacer(nullptr);
    WaitEnd inner = WaitEnd::Elapsed;
    // The inner wait has no duration, so finish() is what ends it. The outer one, still running
    // underneath, then ends by the clock moving 1000.
    time.soon(0, [&] {
        time.soon(0, [&] { pacer.finish(); });
        inner = pacer.wait();
        time.clock.advance(1000);
    });
    EXPECT_EQ(pacer.wait(1000), WaitEnd::Elapsed);
    EXPECT_EQ(inner, WaitEnd::Finished);
}

TEST(Pacer, ClosingTheWindowEndsEveryWaitAndRefusesNewOnes)
{
    ManualTime time;
    QWidget window;
    window.show();
    Pacer pacer(&window);
    WaitEnd inner = WaitEnd::Elapsed;
    bool stepsAfterClose = false;
    time.soon(0, [&] {
        time.soon(0, [&] { window.close(); });
        // The closing comes while both waits are running. It ends this one long before its 5000,
        // and then the outer one, which has no duration.
        inner = pacer.wait(5000);
    });
    EXPECT_EQ(pacer.wait(), WaitEnd::Stopped);
    EXPECT_EQ(inner, WaitEnd::Stopped);
    EXPECT_TRUE(pacer.stopped());
    EXPECT_EQ(pacer.wait(10), WaitEnd::Stopped);
    EXPECT_FALSE(pacer.animate(100, [&](double) { stepsAfterClose = true; }));
    EXPECT_FALSE(stepsAfterClose);

    // Showing the window again lifts the stopped state, so the same pacer can be used once more.
    window.show();
    EXPECT_FALSE(pacer.stopped());
}

TEST(Pacer, AnimationStepsFollowTheClock)
{
    ManualTime time;
    Pacer pacer(nullptr);
    std::vector<double> steps;
    time.soon(0, [&] {
        time.clock.advance(100);
        time.clock.advance(0); // no time passed: no step
        time.clock.advance(150);
        time.clock.advance(500); // past the end: the last step is 1
    });
    EXPECT_TRUE(pacer.animate(400, [&](double t) { steps.push_back(t); }));
    // 100 / 400 = 0.25 and 250 / 400 = 0.625; 750 / 400 would pass the end and is held at 1. All
    // the advances happen in one callback, so steps are taken as the clock moves and not on a
    // later turn of the loop.
    EXPECT_EQ(steps, (std::vector<double>{0.25, 0.625, 1.0}));
}

TEST(Pacer, StoppedAnimationSkipsItsLastStep)
{
    ManualTime time;
    Pacer pacer(nullptr);
    std::vector<double> steps;
    time.soon(0, [&] {
        time.clock.advance(50);
        pacer.stop();
    });
    EXPECT_FALSE(pacer.animate(100, [&](double t) { steps.push_back(t); }));
    // The step at 50 / 100 was taken before the stop; the closing step at 1.0 is left out, and
    // animate returns false.
    EXPECT_EQ(steps, (std::vector<double>{0.5}));
}

TEST(Pacer, ZeroDurationAnimationTakesItsLastStepAtOnce)
{
    Pacer pacer(nullptr);
    std::vector<double> steps;
    // No time has to pass and nothing is divided by the duration of 0: the end state is set
    // directly.
    EXPECT_TRUE(pacer.animate(0, [&](double t) { steps.push_back(t); }));
    EXPECT_EQ(steps, (std::vector<double>{1.0}));
}

TEST(BusyGuard, NestedHoldsTellTheirChangeOnce)
{
    platform::BusyGuard guard;
    std::vector<bool> changes;
    guard.setOnChange([&](bool busy) { changes.push_back(busy); });
    EXPECT_FALSE(guard.busy());
    {
        // The hold lasts as long as the returned object, so it needs a name; an unnamed one would
        // let go at the end of the statement.
        auto outer = guard.hold();
        {
            auto inner = guard.hold();
            EXPECT_TRUE(guard.busy());
        }
        EXPECT_TRUE(guard.busy());
    }
    EXPECT_FALSE(guard.busy());
    // Only the first hold and the last release are reported; the inner pair changes nothing.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

} // namespace
