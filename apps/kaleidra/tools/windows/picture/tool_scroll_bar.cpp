#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"

#include <QResizeEvent>
#include <QScrollBar>

namespace kaleidra {

ToolScrollBar::ToolScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), bar_(new QScrollBar(orientation, this))
{
    mirror();
    connect(bar_, &QScrollBar::valueChanged, this, &ToolScrollBar::fromBar);
    connect(bar_, &QScrollBar::sliderMoved, this, [this](int) { emit Scroll(Value()); });
    // The thumb keeps one small size whatever the large change, so a short
    // range is not half thumb; a page step moves by LargeChange here.
    connect(bar_, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderPageStepAdd)
            bar_->setSliderPosition(bar_->sliderPosition() + large_);
        else if (action == QAbstractSlider::SliderPageStepSub)
            bar_->setSliderPosition(bar_->sliderPosition() - large_);
    });
    // As thick as a scroll bar, never stretched or squeezed across.
    QSizePolicy policy = sizePolicy();
    if (orientation == Qt::Horizontal)
        policy.setVerticalPolicy(QSizePolicy::Fixed);
    else
        policy.setHorizontalPolicy(QSizePolicy::Fixed);
    setSizePolicy(policy);
    setFocusProxy(bar_);
}

QSize ToolScrollBar::sizeHint() const
{
    return bar_->sizeHint();
}

QSize ToolScrollBar::minimumSizeHint() const
{
    return bar_->minimumSizeHint();
}

void ToolScrollBar::resizeEvent(QResizeEvent* event)
{
    bar_->setGeometry(QRect(QPoint(0, 0), event->size()));
}

// The inner bar always runs from the smaller end to the larger; a bar whose
// Min is the larger end shows its values mirrored, so Min stays at the
// left or top end.
void ToolScrollBar::mirror()
{
    mirroring_ = true;
    bar_->setRange(range_.low(), range_.high());
    bar_->setInvertedAppearance(range_.reversed());
    bar_->setSingleStep(small_);
    bar_->setPageStep(0);
    bar_->setValue(range_.Value());
    mirroring_ = false;
}

void ToolScrollBar::fromBar(int inner)
{
    if (mirroring_)
        return;
    if (range_.setValue(inner) == ScrollRange::Result::Changed)
        emit Change(range_.Value());
}

bool ToolScrollBar::apply(ScrollRange::Result result)
{
    if (result == ScrollRange::Result::Refused)
        return false;
    mirror();
    if (result == ScrollRange::Result::Changed)
        emit Change(range_.Value());
    return true;
}

bool ToolScrollBar::setMin(int min) { return apply(range_.setMin(min)); }
bool ToolScrollBar::setMax(int max) { return apply(range_.setMax(max)); }
bool ToolScrollBar::setRange(int min, int max) { return apply(range_.setRange(min, max)); }
bool ToolScrollBar::setValue(int value) { return apply(range_.setValue(value)); }

bool ToolScrollBar::setSmallChange(int step)
{
    if (step < 1 || step > ScrollRange::kHighest)
        return false;
    small_ = step;
    mirror();
    return true;
}

bool ToolScrollBar::setLargeChange(int step)
{
    if (step < 1 || step > ScrollRange::kHighest)
        return false;
    large_ = step;
    mirror();
    return true;
}

} // namespace kaleidra
