// The one scroll bar of the image program's tool windows. Its Min may be the
// larger end (a bar counting down from its left or top end); values are
// signed 16-bit. Change is raised once for every real change of the value,
// whether the user or code made it, never for a setting that leaves the
// value as it was; Scroll while the user drags the thumb. A value, Min or Max
// the bar cannot hold is refused: the setter returns false and nothing
// changes. A new end that leaves the value outside the range moves it to the
// nearer end (and raises Change).
#pragma once

#include <QWidget>

#include "apps/kaleidra/tools/engines/picture/scroll_range.h"

class QScrollBar;

namespace kaleidra {

class ToolScrollBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    int Min() const { return range_.Min(); }
    int Max() const { return range_.Max(); }
    int Value() const { return range_.Value(); }
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }

    bool setMin(int min);
    bool setMax(int max);
    bool setRange(int min, int max);
    bool setValue(int value);
    // 1 to 32767; other steps are refused.
    bool setSmallChange(int step);
    bool setLargeChange(int step);

    // The bar a user presses, for tests that drive it as a user would.
    QScrollBar* bar() const { return bar_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Change(int value);
    void Scroll(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool apply(ScrollRange::Result result);
    void mirror();
    void fromBar(int inner);

    ScrollRange range_{0, 32767};
    int small_ = 1, large_ = 1;
    QScrollBar* bar_;
    bool mirroring_ = false;
};

} // namespace kaleidra
