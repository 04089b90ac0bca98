#include "controls/cellpane/BoxPointer.h"

#include "platform/keys.h"
#include "platform/units.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <cmath>

namespace {

BoxMouseEvent boxMouseEvent(short button, Qt::KeyboardModifiers modifiers, QPointF local)
{
    return {button, platform::shiftMask(modifiers), static_cast<float>(local.x() * platform::kTwipsPerPixel),
            static_cast<float>(local.y() * platform::kTwipsPerPixel)};
}

} // namespace

BoxPointer::BoxPointer(QWidget* box, QWidget* caption, Events events)
    : QObject(box), box_(box), caption_(caption), events_(std::move(events))
{
    box_->installEventFilter(this);
    caption_->installEventFilter(this);
}

bool BoxPointer::isSecondPress(const QMouseEvent* event, Target target) const
{
    if (event->button() != lastPressButton_ || target != lastPressTarget_)
        return false;
    if (event->timestamp() == 0 || lastPressTime_ == 0)
        return false; // made-up events carry no time to pair them by
    const auto* hints = QGuiApplication::styleHints();
    if (event->timestamp() - lastPressTime_ >= static_cast<quint64>(hints->mouseDoubleClickInterval()))
        return false;
    const QPointF d = event->globalPosition() - lastPressGlobal_;
    const int reach = hints->mouseDoubleClickDistance();
    return std::fabs(d.x()) <= reach && std::fabs(d.y()) <= reach;
}

void BoxPointer::press(QMouseEvent* event, Target target)
{
    if (isSecondPress(event, target)) {
        doublePress(event, target);
        return;
    }
    lastPressButton_ = event->button();
    lastPressTarget_ = target;
    lastPressTime_ = event->timestamp();
    lastPressGlobal_ = event->globalPosition();
    singlePresses_ |= event->button();
    secondPresses_ &= ~Qt::MouseButtons(event->button());
    events_.pressed(boxMouseEvent(platform::buttonCode(event->button()), event->modifiers(), event->position()));
}

// The second press of a double click raises a double click in place of a
// press (none for the caption), and its release ends no click.
void BoxPointer::doublePress(QMouseEvent* event, Target target)
{
    lastPressButton_ = Qt::NoButton;
    singlePresses_ &= ~Qt::MouseButtons(event->button());
    secondPresses_ |= event->button();
    if (target == Target::Surface)
        events_.doubleClicked();
}

void BoxPointer::release(QMouseEvent* event, bool inside)
{
    const bool click = inside && singlePresses_.testFlag(event->button());
    singlePresses_ &= ~Qt::MouseButtons(event->button());
    secondPresses_ &= ~Qt::MouseButtons(event->button());
    events_.released(boxMouseEvent(platform::buttonCode(event->button()), event->modifiers(), event->position()),
                     click);
}

// Events over the caption are the caption's own: coordinates from its corner.
bool BoxPointer::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched != box_ && watched != caption_) || !box_->isEnabled())
        return false; // a disabled box raises nothing
    const Target target = watched == caption_ ? Target::Caption : Target::Surface;
    auto* part = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent*>(event), target);
        return true;
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        release(e, part->rect().contains(e->position().toPoint()));
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        // With a real pointer the press before this event was already taken
        // as the second press; synthetic double clicks come without that press.
        auto* e = static_cast<QMouseEvent*>(event);
        if (!secondPresses_.testFlag(e->button()))
            doublePress(e, target);
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        events_.moved(boxMouseEvent(platform::buttonMask(e->buttons()), e->modifiers(), e->position()));
        return true;
    }
    default:
        return false;
    }
}
