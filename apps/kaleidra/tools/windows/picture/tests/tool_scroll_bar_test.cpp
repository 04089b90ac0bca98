#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"

#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace kaleidra {
namespace {

TEST(ToolScrollBar, ChangeOnlyOnRealChanges)
{
    ToolScrollBar bar(Qt::Horizontal);
    ASSERT_TRUE(bar.setRange(0, 1280));
    QSignalSpy change(&bar, &ToolScrollBar::Change);
    EXPECT_TRUE(bar.setValue(640));
    EXPECT_TRUE(bar.setValue(640));          // the same value: no event
    EXPECT_FALSE(bar.setValue(2000));        // out of range: refused, no event
    EXPECT_FALSE(bar.setValue(-1));
    ASSERT_EQ(change.count(), 1);
    EXPECT_EQ(change.at(0).at(0).toInt(), 640);
    EXPECT_EQ(bar.Value(), 640);
    EXPECT_FALSE(bar.setMax(70000));
    EXPECT_EQ(bar.Max(), 1280);
    EXPECT_TRUE(bar.setMax(100));            // pulls the value in, one event
    EXPECT_EQ(bar.Value(), 100);
    EXPECT_EQ(change.count(), 2);
    EXPECT_FALSE(bar.setSmallChange(0));
    EXPECT_FALSE(bar.setLargeChange(40000));
}

TEST(ToolScrollBar, UserStepsOnAReversedBar)
{
    // A vertical bar with 1024 at the top and 0 at the bottom.
    ToolScrollBar bar(Qt::Vertical);
    ASSERT_TRUE(bar.setRange(1024, 0));
    ASSERT_TRUE(bar.setSmallChange(1));
    ASSERT_TRUE(bar.setLargeChange(10));
    ASSERT_TRUE(bar.setValue(480));
    QSignalSpy change(&bar, &ToolScrollBar::Change);
    bar.bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    ASSERT_EQ(change.count(), 2);
    EXPECT_EQ(bar.Value(), 489);
    // The top end shows the larger value.
    EXPECT_TRUE(bar.bar()->invertedAppearance());
    bar.bar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(bar.Value(), 1024);
    bar.bar()->triggerAction(QAbstractSlider::SliderToMaximum);   // already there
    EXPECT_EQ(change.count(), 3);
}

} // namespace
} // namespace kaleidra
