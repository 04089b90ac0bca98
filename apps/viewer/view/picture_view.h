// The picture view of the view window: one picture at its own size in a
// viewport (holding the picture) with scroll bars for what
// does not fit. The left button held shrinks it to fit the viewport and its
// release restores it; the right button drags it. A picture that cannot be
// read or decoded shows nothing but a message with the reason. The window
// owns it and routes the picture's mouse to it.
#pragma once

#include "platform/window_parts.h"

#include <QObject>
#include <QPoint>

#include <string>

namespace viewer {

class ViewWindow;

class PictureView : public platform::WindowPart {
    Q_OBJECT
public:
    PictureView(ViewWindow& window, platform::WindowParts& parts);
    void show(const std::string& path);

private:
    void pressed(Qt::MouseButton button, QPoint at);
    void moved(Qt::MouseButtons buttons, QPoint at);
    void released();

    ViewWindow& w_;
    QPoint panStart_;
};

} // namespace viewer
