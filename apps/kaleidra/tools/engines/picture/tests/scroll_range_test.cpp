#include "apps/kaleidra/tools/engines/picture/scroll_range.h"

#include <gtest/gtest.h>

namespace kaleidra {
namespace {

using R = ScrollRange::Result;

TEST(ScrollRange, EitherEndMayBeTheLarger)
{
    struct Case { int min, max, value; R result; };
    // A bar from 1024 (top) down to 0 and one from 0 down to -170 (a view
    // bar) accept values between their ends and refuse the rest.
    constexpr Case kCases[] = {
        {1024, 0, 480, R::Changed}, {1024, 0, 1024, R::Kept}, {1024, 0, 0, R::Changed},
        {1024, 0, 1025, R::Refused}, {1024, 0, -1, R::Refused},
        {0, -170, -170, R::Changed}, {0, -170, 1, R::Refused}, {0, -170, -171, R::Refused},
        {1, 100, 0, R::Refused}, {1, 100, 100, R::Changed},
    };
    for (const auto& c : kCases) {
        ScrollRange range(c.min, c.max);
        const int before = range.Value();
        EXPECT_EQ(range.setValue(c.value), c.result) << c.min << ".." << c.max << " <- " << c.value;
        EXPECT_EQ(range.Value(), c.result == R::Refused ? before : c.value);
    }
}

TEST(ScrollRange, SixteenBitLimitsRefuseWithoutChange)
{
    ScrollRange range(0, 1280);
    ASSERT_EQ(range.setValue(640), R::Changed);
    EXPECT_EQ(range.setMax(32768), R::Refused);
    EXPECT_EQ(range.setMin(-32769), R::Refused);
    EXPECT_EQ(range.setRange(0, 40000), R::Refused);
    EXPECT_EQ(range.Min(), 0);
    EXPECT_EQ(range.Max(), 1280);
    EXPECT_EQ(range.Value(), 640);
    EXPECT_EQ(range.setRange(-32768, 32767), R::Kept);
    EXPECT_EQ(range.setValue(-32768), R::Changed);
}

TEST(ScrollRange, NewEndPullsTheValueInside)
{
    ScrollRange range(0, 100);
    ASSERT_EQ(range.setValue(80), R::Changed);
    EXPECT_EQ(range.setMax(50), R::Changed);
    EXPECT_EQ(range.Value(), 50);
    EXPECT_EQ(range.setMax(200), R::Kept);       // still inside
    EXPECT_EQ(range.Value(), 50);
    // Ends swapped over: the value stays while it lies between them.
    EXPECT_EQ(range.setRange(200, 0), R::Kept);
    EXPECT_TRUE(range.reversed());
    EXPECT_EQ(range.setMin(10), R::Changed);     // 10 down to 0: 50 comes to 10
    EXPECT_EQ(range.Value(), 10);
    EXPECT_EQ(range.setRange(0, -170), R::Changed);
    EXPECT_EQ(range.Value(), 0);
}

} // namespace
} // namespace kaleidra
