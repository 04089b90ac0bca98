// The working picture on screen (Pic1): the picture's image at its own size,
// the selection outline (RecSelect) and the crosshair lines over it. Mouse
// events are signalled in picture pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace kaleidra {

// A press on the picture: which button, and where.
struct PanePress {
    Qt::MouseButton button;
    QPointF at;
};

class PicturePane : public QWidget {
    Q_OBJECT
public:
    explicit PicturePane(QWidget* parent = nullptr);

    void setImage(const QImage* image); // not owned; repainted on update()
    void setSelection(bool visible, const QRect& rect, bool white);
    void setCrosshair(bool visible, double x, double y);

signals:
    void pressed(const kaleidra::PanePress& press);
    void moved(QPointF at);
    void released(QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage* image_ = nullptr;
    bool selectionVisible_ = false, selectionWhite_ = false, crossVisible_ = false;
    QRect selection_;
    double crossX_ = 0, crossY_ = 0;
};

} // namespace kaleidra
