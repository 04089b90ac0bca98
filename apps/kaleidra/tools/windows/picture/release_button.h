// A tool-window button that acts when any mouse button is released over it,
// and not from the keyboard (it takes no focus). Its picture, when it has
// one, is drawn by the window that owns it.
#pragma once

#include <QPushButton>

namespace kaleidra {

class ReleaseButton : public QPushButton {
    Q_OBJECT
public:
    explicit ReleaseButton(const QString& text, QWidget* parent = nullptr);

signals:
    void released(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Small pictures drawn here for the picture buttons: an upward or downward
// triangle, a folder with an arrow up, and the root mark.
enum class ButtonPicture { Up, Down, ParentFolder, Root };
QIcon buttonIcon(ButtonPicture picture);

} // namespace kaleidra
