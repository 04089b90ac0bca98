#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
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

// The thumb's length as the style draws it.
int thumbLength(const ToolScrollBar& bar)
{
    QScrollBar* inner = bar.bar();
    QStyleOptionSlider opt;
    opt.initFrom(inner);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = inner->orientation();
    opt.minimum = inner->minimum();
    opt.maximum = inner->maximum();
    opt.sliderPosition = inner->sliderPosition();
    opt.sliderValue = inner->value();
    opt.singleStep = inner->singleStep();
    opt.pageStep = inner->pageStep();
    opt.upsideDown = inner->invertedAppearance();
    if (opt.orientation == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    const QRect r = inner->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, inner);
    return opt.orientation == Qt::Horizontal ? r.width() : r.height();
}

// A short range with a large step (the Blur bar: 1 to 10, step 10) keeps the
// small thumb of a long one, and a page step still moves by LargeChange.
TEST(ToolScrollBar, ThumbStaysSmallWhateverTheLargeChange)
{
    ToolScrollBar longBar(Qt::Horizontal);
    ASSERT_TRUE(longBar.setRange(0, 1000));
    ToolScrollBar shortBar(Qt::Horizontal);
    ASSERT_TRUE(shortBar.setRange(1, 10));
    ASSERT_TRUE(shortBar.setLargeChange(10));
    for (ToolScrollBar* bar : {&longBar, &shortBar}) {
        bar->resize(260, bar->sizeHint().height());
        bar->show();
    }
    const int thumb = thumbLength(longBar);
    EXPECT_EQ(thumbLength(shortBar), thumb);
    EXPECT_LT(thumb, 260 / 4);

    ASSERT_TRUE(shortBar.setValue(1));
    ASSERT_TRUE(shortBar.setLargeChange(3));
    shortBar.bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(shortBar.Value(), 4);
    shortBar.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    shortBar.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(shortBar.Value(), 1);
}

} // namespace
} // namespace kaleidra
