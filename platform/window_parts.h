// The parts of a window end before the window's own members do.
//
// A part is a QObject that filters events of the window's widgets or holds
// pointers into the window (a pane, a gesture reader). It derives from
// WindowPart, which cannot be made without the window's WindowParts. The
// window declares that WindowParts as its LAST member: members go in reverse
// order, so it is destroyed first, right after the window's destructor body,
// while every other member still stands. It then deletes each part still
// there, newest first; the part's event filters and connections go with it,
// and its destructor may still reach the window. Whatever the window's
// widgets are sent later in its teardown (the hide, leave and focus events
// that ~QWidget sends as it takes the children down) finds no part to call.
//
// A part keeps its Qt parent (often the window, or the widget it watches):
// the parent still takes it down if it goes before the window does.
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

namespace platform {

class WindowPart;

class WindowParts {
public:
    WindowParts() = default;
    WindowParts(const WindowParts&) = delete;
    WindowParts& operator=(const WindowParts&) = delete;
    ~WindowParts(); // deletes the parts still there, newest first

private:
    friend class WindowPart;
    std::vector<QPointer<WindowPart>> parts_;
};

class WindowPart : public QObject {
    Q_OBJECT
protected:
    // Joins `parts`, the window's last member; `parent` is its Qt parent.
    explicit WindowPart(WindowParts& parts, QObject* parent = nullptr);
};

} // namespace platform
