// The pointer on a box button: presses, releases, double clicks and moves
// over the box's surface and over its caption, turned into the box's mouse
// events. It pairs a press with the one before it by the desktop's double
// click time and distance (made-up events, which carry no time, never pair),
// so a double click's second press raises a double click in place of a
// press, and its release ends no click. Nothing is raised while the box is
// disabled.
#pragma once

#include <QObject>
#include <QPointF>
#include <functional>

class QMouseEvent;
class QWidget;

// The values of the box's mouse events. Button and Shift: left 1, right 2,
// middle 4; shift 1, ctrl 2, alt 4. X and Y in twips from the corner of the
// part under the pointer: the caption's over the caption, else the box's.
struct BoxMouseEvent {
    short button = 0;
    short shift = 0;
    float x = 0;
    float y = 0;
};

class BoxPointer : public QObject {
public:
    struct Events {
        std::function<void(const BoxMouseEvent&)> pressed; // a press that may end in a click
        // `click`: the release ends a click (its press was a single one and
        // the pointer is still over the part pressed).
        std::function<void(const BoxMouseEvent&, bool click)> released;
        std::function<void()> doubleClicked; // over the surface only
        std::function<void(const BoxMouseEvent&)> moved;
    };

    // Watches `box` and its `caption` (a child of the box).
    BoxPointer(QWidget* box, QWidget* caption, Events events);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Target { Surface, Caption };

    bool isSecondPress(const QMouseEvent* event, Target target) const;
    void press(QMouseEvent* event, Target target);
    void doublePress(QMouseEvent* event, Target target);
    void release(QMouseEvent* event, bool inside);

    QWidget* box_;
    QWidget* caption_;
    Events events_;
    Qt::MouseButton lastPressButton_ = Qt::NoButton;
    Target lastPressTarget_ = Target::Surface;
    quint64 lastPressTime_ = 0;
    QPointF lastPressGlobal_;
    Qt::MouseButtons singlePresses_; // pressed buttons that may end in Click
    Qt::MouseButtons secondPresses_; // presses already raised as a double click
};
