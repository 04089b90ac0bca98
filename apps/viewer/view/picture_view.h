// The picture view of the view window: one picture at its own size in a
// viewport (holding the picture) with scroll bars for what
// does not fit. The left button held shrinks it to fit the viewport and its
// release restores it; the right button drags it. A picture that cannot be
// read or decoded shows nothing but a message with the reason. The window
// owns it and hands it the shared widgets (ViewWidgets); it takes the
// picture's mouse and its scroll bars itself.
#pragma once

#include "platform/window_parts.h"

#include <QObject>
#include <QPoint>

#include <string>

class QScrollBar;
class QWidget;

namespace files {
struct Session;
}

namespace viewer {

class PictureLabel;
class ViewWindow;
struct ViewWidgets;

class PictureView : public platform::WindowPart {
    Q_OBJECT
public:
    PictureView(ViewWindow& window, const ViewWidgets& widgets, platform::WindowParts& parts);
    void show(const std::string& path);

    QWidget* viewport() const;         // holds the picture
    PictureLabel* picture() const;
    QScrollBar* horizontalBar() const;
    QScrollBar* verticalBar() const;

private:
    void pressed(Qt::MouseButton button, QPoint at);
    void moved(Qt::MouseButtons buttons, QPoint at);
    void released();

    ViewWindow& w_;
    files::Session& session_;
    const ViewWidgets& ui_;
    QPoint panStart_;
};

} // namespace viewer
