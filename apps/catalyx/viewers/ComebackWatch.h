// When a viewer window becomes active again after another window took over:
// the moment both viewers show their file anew. Fed with the window's change
// events; reset when the window opens on a file.
#pragma once

#include <QEvent>
#include <QWidget>

namespace catalyx {

class ComebackWatch {
public:
    void reset() { left_ = false; }
    // True on the activation that follows a deactivation of the shown window.
    bool cameBack(const QWidget& window, const QEvent* e)
    {
        if (e->type() != QEvent::ActivationChange || !window.isVisible())
            return false;
        if (!window.isActiveWindow()) {
            left_ = true;
            return false;
        }
        const bool back = left_;
        left_ = false;
        return back;
    }

private:
    bool left_ = false;
};

} // namespace catalyx
