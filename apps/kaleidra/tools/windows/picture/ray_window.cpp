/*
 * Lets the user try a ray effect directly on the main picture and then keep it or take it back.
 * RunRayCommand stores the current image in Dummy, opens the window and, after a cancel, copies
 * the stored image back. In between, each successful Show writes its result into Pic1, so Apply
 * has no drawing left to do and just closes with Applied. The ray centre is not kept here:
 * dragging the pad moves the host's crosshair, and showRays reads its position from there. busy_
 * is shared by the four button actions, which do nothing while a drawing is under way.
 */
#include "apps/kaleidra/tools/windows/picture/ray_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include "apps/kaleidra/tools/engines/picture/rays.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "platform/text.h"

namespace kaleidra {

RayWindow::RayWindow(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Ray Picture"));
    setFixedSize(330, 250);
    auto* frame = new QGroupBox(QStringLiteral("Ray Options"), this);
    frame->setGeometry(6, 4, 318, 240);

    // Builds one caption, bar and number label, and hands the bar and label back through the
    // reference parameters. The label starts with the same value as the bar and then follows its
    // Change signal. The two must stay in step, because showRays takes its numbers from the label
    // text and not from the bar.
    auto row = [&](const char* caption, int y, int max, int value, ToolScrollBar*& bar, QLabel*& shown) {
        auto* label = new QLabel(QString::fromUtf8(caption), frame);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(6, y, 80, 17);
        bar = new ToolScrollBar(Qt::Horizontal, frame);
        bar->setGeometry(92, y, 150, 17);
        bar->setRange(0, max);
        bar->setValue(value);
        shown = new QLabel(QString::number(value), frame);
        shown->setFrameShape(QFrame::Box);
        shown->setAlignment(Qt::AlignCenter);
        shown->setGeometry(248, y, 44, 17);
        connect(bar, &ToolScrollBar::Change, shown, [shown](int v) { shown->setText(QString::number(v)); });
    };
    row("Ray Size", 22, 200, 100, size_, sizeText_);
    row("Ray Strength", 46, 100, 50, strength_, strengthText_);
    out_ = new QCheckBox(QStringLiteral("Ray Out"), frame);
    out_->setGeometry(92, 70, 120, 18);
    out_->setChecked(true);

    auto* centre = new QGroupBox(QStringLiteral("Centre"), frame);
    centre->setGeometry(10, 94, 127, 136);
    pad_ = new QLabel(centre);
    pad_->setFrameShape(QFrame::Box);
    pad_->setGeometry(10, 20, 107, 107);    // 1605 twips
    pad_->setCursor(Qt::SizeAllCursor);
    // The pad is a plain label with no mouse handling of its own, so its events are caught in
    // eventFilter.
    pad_->installEventFilter(this);

    create_ = new QPushButton(QStringLiteral("Show"), frame);
    create_->setToolTip(QStringLiteral("Show the ray effect"));
    create_->setGeometry(190, 110, 100, 26);
    clear_ = new ReleaseButton(QStringLiteral("Clear"), frame);
    clear_->setToolTip(QStringLiteral("Reset to original image"));
    clear_->setGeometry(190, 140, 100, 26);
    apply_ = new ReleaseButton(QStringLiteral("Apply"), frame);
    apply_->setToolTip(QStringLiteral("Apply ray effect"));
    apply_->setGeometry(190, 170, 100, 26);
    // Stays off until showRays has produced a picture, and clear switches it off again, so a
    // picture without rays can't be applied.
    apply_->setEnabled(false);
    cancel_ = new ReleaseButton(QStringLiteral("Cancel"), frame);
    cancel_->setToolTip(QStringLiteral("Exit without applying ray effect"));
    cancel_->setGeometry(190, 200, 100, 26);

    connect(create_, &QPushButton::clicked, this, &RayWindow::showRays);
    connect(clear_, &ReleaseButton::released, this, &RayWindow::clear);
    connect(apply_, &ReleaseButton::released, this, [this] {
        if (busy_.busy())
            return;
        result_ = ToolResult::Applied;
        accept();
    });
    connect(cancel_, &ReleaseButton::released, this, &RayWindow::reject);
}

// Turns a drag on the pad into a move of the crosshair. The press stores the pointer and crosshair
// positions, and each move is measured from that start, not from the previous move. With the
// crosshair at (40, 60) and a press at (500, 300), moving to (510, 295) sets it to (50, 55).
// Handled events return true, so they don't go on to the label.
bool RayWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pad_) {
        if (event->type() == QEvent::MouseButtonPress) {
            down_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            downCentreX_ = host_.CrossX();
            downCentreY_ = host_.CrossY();
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const auto* me = static_cast<QMouseEvent*>(event);
            if (me->buttons() != Qt::NoButton) {
                const QPoint d = me->globalPosition().toPoint() - down_;
                host_.SetCross(downCentreX_ + d.x(), downCentreY_ + d.y());
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RayWindow::showRays()
{
    if (busy_.busy())
        return;
    // The hold is a local that lasts until the function returns, so it covers the drawing and the
    // update of the picture.
    auto hold = busy_.hold();
    host_.SetBusyPointer(true);
    RayOptions options;
    options.size = platform::leadingNumber(sizeText_->text().toStdString());
    options.strength = platform::leadingNumber(strengthText_->text().toStdString());
    options.out = out_->isChecked();
    // The source is Pic1 as it stands now. A second Show without Clear therefore draws over the
    // rays of the first.
    const QImage result = DrawRays(host_.Pic1().Image, host_.CrossX(), host_.CrossY(), options, &host_);
    // A null result leaves the main picture, the preview and the state of Apply as they were.
    if (!result.isNull()) {
        host_.Pic1().setPicture(result);
        host_.RefreshPic1();
        if (host_.PreviewVisible())
            host_.SetPreviewPicture(result);
        apply_->setEnabled(true);
    }
    host_.SetBusyPointer(false);
}

void RayWindow::clear()
{
    if (busy_.busy())
        return;
    // Uses the picture RunRayCommand put in Dummy, or Dummy's Image when no Picture is set.
    host_.Pic1().setPicture(host_.Dummy().Picture.isNull() ? host_.Dummy().Image : host_.Dummy().Picture);
    host_.RefreshPic1();
    apply_->setEnabled(false);
}

// QDialog also calls this for Escape and for the title bar's close button. The early return
// therefore keeps the window open during a drawing, whichever way the user tries to leave.
void RayWindow::reject()
{
    if (busy_.busy())
        return;
    result_ = ToolResult::Cancelled;
    QDialog::reject();
}

void RunRayCommand(MainHost& host, ToolWindow& window)
{
    host.BeginAction("mnuray", kNoItemIndex);
    // Must come before ShowModal, since both Clear and the cancel branch below restore from Dummy.
    host.Dummy().setPicture(host.Pic1().Image);
    host.SetCrosshairVisible(true);
    window.ShowModal();
    if (window.Result() == ToolResult::Cancelled) {
        host.Pic1().setPicture(host.Dummy().Picture);
        host.RefreshPic1();
        if (host.PreviewVisible())
            host.SetPreviewPicture(host.Dummy().Picture);
    }
    host.SetCrosshairVisible(false);
}

} // namespace kaleidra
