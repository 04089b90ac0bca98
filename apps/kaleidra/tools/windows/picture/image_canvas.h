// A borderless picture box of the tool windows: shows one image at its top
// left on the window's background and reports the mouse in its own pixels.
#pragma once

#include <QImage>
#include <QWidget>

namespace kaleidra {

class ImageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ImageCanvas(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

signals:
    void pressed(Qt::MouseButton button, QPoint at);
    // `buttons` are the buttons held while the pointer moves.
    void moved(Qt::MouseButtons buttons, QPoint at);
    void released(Qt::MouseButton button, QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

} // namespace kaleidra
