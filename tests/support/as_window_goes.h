// Runs a probe at the moment a window's teardown reaches one of its widgets:
// the hide event that ~QWidget sends to every shown child as it closes the
// window, after the window's own members are gone. Install it just before
// the window is deleted; it runs once. Window tests use it to act on the
// widget then (a click, a mouse move) and note what reached the window's
// parts.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace testsupport {

class AsWindowGoes : public QObject {
public:
    AsWindowGoes(QWidget* widget, std::function<void(QWidget*)> probe) : widget_(widget), probe_(std::move(probe))
    {
        widget->installEventFilter(this);
    }
    ~AsWindowGoes() override
    {
        if (widget_)
            widget_->removeEventFilter(this);
    }
    bool ran() const { return ran_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched == widget_ && !ran_) {
            ran_ = true;
            probe_(widget_);
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
    std::function<void(QWidget*)> probe_;
    bool ran_ = false;
};

} // namespace testsupport
