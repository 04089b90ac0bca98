#include "apps/viewer/view/picture_view.h"

#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/engine/page_geometry.h"
#include "apps/viewer/view/page_box.h"
#include "apps/viewer/view/picture_file.h"
#include "apps/viewer/view/view_messages.h"
#include "files/ViewerState.h"
#include "files/view_window.h"
#include "platform/units.h"

#include <QScrollBar>
#include <QTextEdit>

namespace viewer {

using platform::px;

PictureView::PictureView(ViewWindow& window, platform::WindowParts& parts)
    : WindowPart(parts, &window), w_(window)
{
    connect(w_.shownPicture, &PictureLabel::mousePressed, this, &PictureView::pressed);
    connect(w_.shownPicture, &PictureLabel::mouseMoved, this, &PictureView::moved);
    connect(w_.shownPicture, &PictureLabel::mouseReleased, this, [this](Qt::MouseButton) { released(); });
}

void PictureView::show(const std::string& path)
{
    files::ClearViewWindow(w_.session().state, w_);
    w_.Rtb->hide();
    w_.Rtb->setReadOnly(false);
    w_.Rtb->clear();
    std::string why;
    const QImage img = loadPicture(path, &why);
    if (img.isNull()) {
        tell(cannotShowMessage("this picture cannot be shown", path, why), kViewTitle);
        return;
    }
    const auto& a = w_.session().state.ViewArea;
    const int bar = 16;
    w_.HscrollPic->setGeometry(px(a.Left), px(a.Top + a.Height) - bar, px(a.Width) - bar, bar);
    w_.VScrollPic->setGeometry(px(a.Width) - bar, px(a.Top), bar, px(a.Height) - bar);
    w_.HscrollPic->show();
    w_.VScrollPic->show();
    w_.pictureViewport->setGeometry(px(a.Left), px(a.Top), px(a.Width) - bar, px(a.Height) - bar);
    w_.shownPicture->setPicture(img);
    w_.shownPicture->move(0, 0);
    w_.setStretchPicture(false);
    w_.shownPicture->show();
    w_.pictureViewport->show();
    w_.pictureViewport->raise();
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
    setBar(w_.VScrollPic, w_.shownPicture->height() - w_.pictureViewport->height());
    setBar(w_.HscrollPic, w_.shownPicture->width() - w_.pictureViewport->width());
    w_.session().state.ViewMode = files::ViewKind::Picture;
}

void PictureView::pressed(Qt::MouseButton button, QPoint at)
{
    if (!(w_.session().state.ViewMode == files::ViewKind::Picture))
        return;
    if (button == Qt::LeftButton) {
        w_.setStretchPicture(true);
        const double r = fitRatio(w_.shownPicture->width(), w_.shownPicture->height(), w_.pictureViewport->width(),
                                  w_.pictureViewport->height());
        w_.shownPicture->resize(static_cast<int>(w_.shownPicture->width() / r), static_cast<int>(w_.shownPicture->height() / r));
    } else if (button == Qt::RightButton) {
        panStart_ = at;
    }
}

void PictureView::moved(Qt::MouseButtons buttons, QPoint at)
{
    if (buttons == Qt::RightButton)
        w_.shownPicture->move(w_.shownPicture->pos() + at - panStart_);
}

void PictureView::released()
{
    const files::ViewKind mode = w_.session().state.ViewMode.mode;
    if (mode == files::ViewKind::Picture) {
        w_.setStretchPicture(false);
        w_.shownPicture->move(0, 0);
        w_.HscrollPic->setValue(0);
        w_.VScrollPic->setValue(0);
    } else if (mode == files::ViewKind::Thumbnails) {
        w_.pictureViewport->hide();
        w_.ThumbPic->show();
        w_.ThumbPic->raise();
        w_.Scrollthumb->show();
        w_.Scrollthumb->raise();
    }
}

} // namespace viewer
