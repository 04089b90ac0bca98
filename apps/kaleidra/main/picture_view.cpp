/*
 * Shows a picture larger than the viewport by moving the pane inside a fixed area that clips it.
 * The scroll bars drive the pane: each value is used directly as its left or top, so the values
 * are zero or negative. reset() is for a new picture and recomputes the bars, while refresh()
 * leaves scrolling as it is.
 */
#include "apps/kaleidra/main/picture_view.h"

#include <algorithm>

#include <QScrollBar>

#include "apps/kaleidra/main/PicturePane.h"

namespace kaleidra {

PictureView::PictureView(QWidget* client, const QImage* image)
    : area_(new QWidget(client)), pane_(nullptr), horizontal_(new QScrollBar(Qt::Horizontal, client)),
      vertical_(new QScrollBar(Qt::Vertical, client))
{
    area_->setGeometry(0, 0, kWidth, kHeight);
    area_->setAutoFillBackground(true);
    pane_ = new PicturePane(area_);
    pane_->setImage(image);
    pane_->hide();

    horizontal_->setGeometry(0, 542, 661, 16);
    vertical_->setGeometry(645, 0, 16, 541);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        // With values running from a negative number up to 0, a normal bar would have 0 at its
        // right or lower end; inverting puts 0 at the left or top.
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(true);
        bar->setRange(0, 0);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(horizontal_, &QScrollBar::valueChanged, pane_, [this](int v) { pane_->move(v, pane_->y()); });
    QObject::connect(vertical_, &QScrollBar::valueChanged, pane_, [this](int v) { pane_->move(pane_->x(), v); });
}

void PictureView::reset(int pictureWidth, int pictureHeight)
{
    pane_->move(0, 0);
    pane_->resize(std::max(pictureWidth, 1), std::max(pictureHeight, 1));
    vertical_->setValue(0);
    horizontal_->setValue(0);
    pane_->show();
    bars_ = viewportBars(pictureWidth, pictureHeight, kWidth, kHeight);
    auto apply = [](QScrollBar* bar, const ScrollBarState& s) {
        bar->setEnabled(s.enabled);
        // With a max of -357 the range is -357 to 0, and the far end moves the pane to -357,
        // bringing picture column 357 to the viewport's left edge. A disabled bar is fixed at 0.
        bar->setRange(s.enabled ? s.max : 0, 0);
        bar->setPageStep(std::max(s.largeChange, 1));
        bar->setSingleStep(1);
    };
    apply(horizontal_, bars_.horizontal);
    apply(vertical_, bars_.vertical);
}

void PictureView::refresh(int pictureWidth, int pictureHeight)
{
    pane_->resize(std::max(pictureWidth, 1), std::max(pictureHeight, 1));
    pane_->update();
}

void PictureView::setCrosshairVisible(bool visible)
{
    // The position is kept while the cross is hidden, so it comes back where it was last set.
    crossVisible_ = visible;
    pane_->setCrosshair(crossVisible_, crossX_, crossY_);
}

void PictureView::setCross(double x, double y)
{
    crossX_ = x;
    crossY_ = y;
    pane_->setCrosshair(crossVisible_, crossX_, crossY_);
}

bool PictureView::scrolls() const { return horizontal_->isEnabled() || vertical_->isEnabled(); }

} // namespace kaleidra
