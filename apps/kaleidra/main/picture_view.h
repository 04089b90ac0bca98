// The working picture's place in the main window: the fixed 643 x 539
// viewport holding the picture pane, its two scroll bars (each runs from 0
// down to a negative maximum; the pane's left or top is the bar's value) and
// the crosshair drawn over the picture, in picture pixels.
#pragma once

#include "apps/kaleidra/engine/viewport.h"

class QImage;
class QScrollBar;
class QWidget;

namespace kaleidra {

class PicturePane;

class PictureView {
public:
    static constexpr int kWidth = 643, kHeight = 539; // the viewport, pixels

    // The widgets are children of `client`; `image` (not owned) is the
    // picture the pane paints.
    PictureView(QWidget* client, const QImage* image);

    // A new picture of this size: the pane back at the top left, the bars
    // set for it.
    void reset(int pictureWidth, int pictureHeight);
    // The pane takes the picture's size (at least 1 x 1) and repaints.
    void refresh(int pictureWidth, int pictureHeight);

    bool crosshairVisible() const { return crossVisible_; }
    double crossX() const { return crossX_; }
    double crossY() const { return crossY_; }
    void setCrosshairVisible(bool visible);
    void setCross(double x, double y);

    PicturePane* pane() const { return pane_; }
    QWidget* area() const { return area_; }
    QScrollBar* horizontalBar() const { return horizontal_; } // hs1
    QScrollBar* verticalBar() const { return vertical_; }     // vs1
    ViewportBars bars() const { return bars_; }
    bool scrolls() const; // either bar enabled: the picture does not fit

private:
    QWidget* area_;
    PicturePane* pane_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    ViewportBars bars_;
    bool crossVisible_ = false;
    double crossX_ = 0, crossY_ = 0;
};

} // namespace kaleidra
