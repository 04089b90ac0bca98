#include "platform/random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

using namespace platform;

namespace {

TEST(Random, FollowsTheRuntimeSequenceFromItsStartState)
{
    Random r;
    EXPECT_EQ(r.state(), 0x50000u);
    std::uint64_t x = 0x50000;
    for (int i = 0; i < 20; ++i) {
        x = (x * 0x43FD43FD + 0xC39EC3) % (1u << 24);
        EXPECT_EQ(r.next(), static_cast<double>(x) / 16777216.0) << "draw " << i;
    }
    Random fresh;
    EXPECT_NEAR(fresh.next(), 0.7055475, 1e-7); // the well-known first value
}

TEST(Random, LastRepeatsWithoutAdvancing)
{
    Random r;
    double v = r.next();
    EXPECT_EQ(r.last(), v);
    EXPECT_EQ(r.last(), v);
    Random twin;
    twin.next();
    EXPECT_EQ(r.next(), twin.next());
}

TEST(Random, RestartDependsOnlyOnTheNumber)
{
    Random a, b;
    for (int i = 0; i < 7; ++i) b.next(); // different history
    std::vector<double> fromA{a.restart(-1)}, fromB{b.restart(-1)};
    for (int i = 0; i < 5; ++i) {
        fromA.push_back(a.next());
        fromB.push_back(b.next());
    }
    EXPECT_EQ(fromA, fromB);

    Random c;
    EXPECT_NE(c.restart(-2), Random().restart(-1));
    // The state comes from the single-precision bits of the number.
    float f = -1.0f;
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Random d;
    d.restart(-1);
    Random expected((bits + (bits >> 24)) & 0xFFFFFF);
    expected.next();
    EXPECT_EQ(d.state(), expected.state());
}

TEST(Random, SeedMixesIntoTheMiddleBitsWithoutRestarting)
{
    Random r(0x123456);
    r.seed(8.0);
    // 8.0 is 0x4020000000000000: high half 0x40200000 folds to 0x4020.
    EXPECT_EQ(r.state(), 0x402056u);

    // The same seed from two states keeps their low bytes apart, so the draws differ.
    Random a(0x000011), b(0x000022);
    a.seed(12345.5);
    b.seed(12345.5);
    EXPECT_NE(a.state(), b.state());
    EXPECT_NE(a.next(), b.next());

    // Reseeding with the same value before every draw (one clock tick) keeps moving.
    Random c;
    std::set<double> seen;
    for (int i = 0; i < 10; ++i) {
        c.seed(43200.25);
        seen.insert(c.next());
    }
    EXPECT_GT(seen.size(), 5u);
}

TEST(Random, SameSeedFromTheSameStateRepeats)
{
    Random a(0xABCDEF), b(0xABCDEF);
    a.seed(77.125);
    b.seed(77.125);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.next(), b.next());
}

TEST(Random, ClockSeedKeepsTheLowByte)
{
    Random r(0x1234AB);
    r.seedFromClock();
    EXPECT_EQ(r.state() & 0xFF, 0xABu);
    EXPECT_LE(r.state(), 0xFFFFFFu);
}

TEST(Random, ClockReseedsWithinOneTickFollowTheSequence)
{
    HeldClock clock(43200.25f);
    Random reseeded(0x1234AB);
    reseeded.seedFromClock();
    Random plain(reseeded.state()); // where the first mixing left it
    std::set<double> seen;
    for (int i = 0; i < 2000; ++i) {
        reseeded.seedFromClock();
        const double v = reseeded.next();
        ASSERT_EQ(v, plain.next()) << "draw " << i;
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 2000u);

    // The first seed after the clock moves mixes as the runtime does.
    Random moved(reseeded.state());
    moved.seed(43200.75);
    clock.set(43200.75f);
    reseeded.seedFromClock();
    EXPECT_EQ(reseeded.state(), moved.state());
}

// Two deals started within one second of the real clock still differ: the
// seed takes the fraction of the second too, not the whole seconds alone.
TEST(Random, ClockSeedsWithinOneSecondDiffer)
{
    using namespace std::chrono;
    const auto intoSecond = [] {
        const auto now = system_clock::now();
        return duration_cast<milliseconds>(now - floor<seconds>(now));
    };
    // Both seeds early in one second: 150 ms apart, some sixteenths of a
    // second for the seed's resolution.
    if (intoSecond() > 400ms)
        std::this_thread::sleep_for(1s - intoSecond() + 20ms);
    Random first, second;
    first.seedFromClock();
    std::this_thread::sleep_for(150ms);
    second.seedFromClock();
    EXPECT_NE(first.state(), second.state());
    EXPECT_NE(first.next(), second.next());
}

TEST(Random, NewStateTakesTheClockAgain)
{
    HeldClock clock(100.5f);
    Random a;
    a.seedFromClock();
    Random fresh;
    fresh.seed(100.5);
    EXPECT_EQ(a.state(), fresh.state());
    // After setState or restart the same clock value mixes in once more.
    a.setState(0x50000);
    a.seedFromClock();
    EXPECT_EQ(a.state(), fresh.state());
    a.restart(-3);
    const std::uint32_t restarted = a.state();
    a.seedFromClock();
    EXPECT_NE(a.state(), restarted);
}

TEST(Random, BelowAndBetweenStayInRangeAndReachEveryValue)
{
    Random r;
    std::set<int> below, between;
    for (int i = 0; i < 20000; ++i) {
        int x = r.below(6);
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 6);
        below.insert(x);
        int y = r.between(-3, 3);
        ASSERT_GE(y, -3);
        ASSERT_LE(y, 3);
        between.insert(y);
    }
    EXPECT_EQ(below.size(), 6u);
    EXPECT_EQ(between.size(), 7u);
    EXPECT_EQ(r.between(5, 5), 5);
    EXPECT_EQ(r.below(0), 0);
    EXPECT_EQ(r.below(-4), 0);
    EXPECT_EQ(r.between(3, 1), 3);
}

TEST(Random, BelowIsIntOfNextTimesCount)
{
    Random a, b;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(a.below(52), static_cast<int>(b.next() * 52));
}

TEST(Random, ProgramHasOneGenerator)
{
    EXPECT_EQ(&rng(), &rng());
    rng().setState(0x50000);
    double v = rng().next();
    EXPECT_EQ(v, Random().next());
}

} // namespace
