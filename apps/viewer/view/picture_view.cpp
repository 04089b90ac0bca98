/*
 * Shows one decoded picture as a label that slides about inside a smaller viewport. Scrolling and
 * dragging both work by moving the label: the bars set its position outright, a drag adds to it.
 * show() must size the label and the viewport before it sets the bars, whose ranges are the
 * difference between the two. The mouse handlers go by the session's ViewMode, which show() sets
 * last, and a release also serves the thumbnail pages, which it brings back to the front.
 */
#include "apps/viewer/view/picture_view.h"

#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/engine/page_geometry.h"
#include "apps/viewer/view/page_box.h"
#include "apps/viewer/view/picture_file.h"
#include "apps/viewer/view/view_messages.h"
#include "apps/viewer/view/view_widgets.h"
#include "files/ViewerState.h"
#include "files/view_window.h"
#include "platform/units.h"

#include <QScrollBar>
#include <QTextEdit>

namespace viewer {

using platform::px;

PictureView::PictureView(ViewWindow& window, const ViewWidgets& widgets, platform::WindowParts& parts)
    : WindowPart(parts, &window), w_(window), session_(window.session()), ui_(widgets)
{
    // The label moves against its bar: at value 40 its left or top edge is at -40, which brings
    // pixel 40 to the viewport's edge.
    PictureLabel* picture = ui_.picture;
    connect(ui_.pictureHBar, &QScrollBar::valueChanged, this, [picture](int v) { picture->move(-v, picture->y()); });
    connect(ui_.pictureVBar, &QScrollBar::valueChanged, this, [picture](int v) { picture->move(picture->x(), -v); });
    connect(ui_.picture, &PictureLabel::mousePressed, this, &PictureView::pressed);
    connect(ui_.picture, &PictureLabel::mouseMoved, this, &PictureView::moved);
    connect(ui_.picture, &PictureLabel::mouseReleased, this, [this](Qt::MouseButton) { released(); });
}

QWidget* PictureView::viewport() const { return ui_.pictureViewport; }
PictureLabel* PictureView::picture() const { return ui_.picture; }
QScrollBar* PictureView::horizontalBar() const { return ui_.pictureHBar; }
QScrollBar* PictureView::verticalBar() const { return ui_.pictureVBar; }

void PictureView::show(const std::string& path)
{
    files::ClearViewWindow(session_.state, w_);
    ui_.textBox->hide();
    ui_.textBox->setReadOnly(false);
    ui_.textBox->clear();
    std::string why;
    const QImage img = loadPicture(path, &why);
    // Nothing of the picture view has been placed or shown yet, and ViewMode is not set to
    // Picture, so a failed load needs no undoing here.
    if (img.isNull()) {
        tell(cannotShowMessage("this picture cannot be shown", path, why), kViewTitle);
        return;
    }
    const auto& a = session_.state.ViewArea;
    const int bar = 16;
    ui_.pictureHBar->setGeometry(px(a.Left), px(a.Top + a.Height) - bar, px(a.Width) - bar, bar);
    ui_.pictureVBar->setGeometry(px(a.Width) - bar, px(a.Top), bar, px(a.Height) - bar);
    ui_.pictureHBar->show();
    ui_.pictureVBar->show();
    ui_.pictureViewport->setGeometry(px(a.Left), px(a.Top), px(a.Width) - bar, px(a.Height) - bar);
    ui_.picture->setPicture(img);
    // Needed besides the setValue(0) below: a bar that already stands at 0 sends no valueChanged
    // and would leave the label where the last picture had it.
    ui_.picture->move(0, 0);
    w_.setStretchPicture(false);
    ui_.picture->show();
    ui_.pictureViewport->show();
    ui_.pictureViewport->raise();
    // `excess` is how far the picture reaches beyond the viewport. A picture 1000 high in a
    // viewport of 600 gives 400, with steps of 4 and 40. An excess of 50 would make the single
    // step 0, so the bar keeps the step it had. A negative excess disables the bar.
    auto setBar = [](QScrollBar* b, int excess) {
        b->setMinimum(0);
        b->setEnabled(excess >= 0);
        if (excess >= 0) {
            b->setMaximum(excess);
            if (excess / 100 > 0)
                b->setSingleStep(excess / 100);
            if (excess / 10 > 0)
                b->setPageStep(excess / 10);
        }
        b->setValue(0);
        b->raise();
    };
    setBar(ui_.pictureVBar, ui_.picture->height() - ui_.pictureViewport->height());
    setBar(ui_.pictureHBar, ui_.picture->width() - ui_.pictureViewport->width());
    session_.state.ViewMode = files::ViewKind::Picture;
}

void PictureView::pressed(Qt::MouseButton button, QPoint at)
{
    if (!(session_.state.ViewMode == files::ViewKind::Picture))
        return;
    if (button == Qt::LeftButton) {
        w_.setStretchPicture(true);
        // Both sides are divided by the same ratio, which keeps the proportions: 800 x 600 with a
        // ratio of 2 becomes 400 x 300.
        const double r = fitRatio(ui_.picture->width(), ui_.picture->height(), ui_.pictureViewport->width(),
                                  ui_.pictureViewport->height());
        ui_.picture->resize(static_cast<int>(ui_.picture->width() / r), static_cast<int>(ui_.picture->height() / r));
    } else if (button == Qt::RightButton) {
        panStart_ = at;
    }
}

void PictureView::moved(Qt::MouseButtons buttons, QPoint at)
{
    // Works only while the right button alone is held. With the label at -20, a press at 50 and
    // the pointer now at 60, it moves to -10.
    if (buttons == Qt::RightButton)
        ui_.picture->move(ui_.picture->pos() + at - panStart_);
}

void PictureView::released()
{
    // Runs for either button, so the end of a drag also puts the picture back at its top left
    // corner.
    const files::ViewKind mode = session_.state.ViewMode.mode;
    if (mode == files::ViewKind::Picture) {
        w_.setStretchPicture(false);
        ui_.picture->move(0, 0);
        ui_.pictureHBar->setValue(0);
        ui_.pictureVBar->setValue(0);
    } else if (mode == files::ViewKind::Thumbnails) {
        ui_.pictureViewport->hide();
        ui_.pageBox->show();
        ui_.pageBox->raise();
        ui_.pageScroll->show();
        ui_.pageScroll->raise();
    }
}

} // namespace viewer
