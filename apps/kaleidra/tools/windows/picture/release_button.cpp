/*
 * Handles the mouse for a push button that reports which mouse button was let go over it, and
 * paints the 16 by 16 icons for picture buttons.
 */
#include "apps/kaleidra/tools/windows/picture/release_button.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace kaleidra {

ReleaseButton::ReleaseButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

// The base handler isn't called, so a mouse click doesn't raise QPushButton's own clicked signal;
// owners connect to released(Qt::MouseButton) instead. setDown changes just the pressed look.
void ReleaseButton::mousePressEvent(QMouseEvent* event)
{
    setDown(true);
    event->accept();
}

void ReleaseButton::mouseReleaseEvent(QMouseEvent* event)
{
    setDown(false);
    event->accept();
    // Letting go outside the rectangle pops the button up without a signal, so a press can be
    // abandoned by dragging off it.
    if (isEnabled() && rect().contains(event->position().toPoint()))
        emit released(event->button());
}

QIcon buttonIcon(ButtonPicture kind)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    switch (kind) {
    case ButtonPicture::Up:
    // Both triangles share the closing and filling below; only their corner points differ.
    case ButtonPicture::Down: {
        QPainterPath path;
        if (kind == ButtonPicture::Up) {
            path.moveTo(8, 3);
            path.lineTo(14, 12);
            path.lineTo(2, 12);
        } else {
            path.moveTo(2, 4);
            path.lineTo(14, 4);
            path.lineTo(8, 13);
        }
        path.closeSubpath();
        p.fillPath(path, Qt::black);
        break;
    }
    case ButtonPicture::ParentFolder:
        p.setBrush(QColor(230, 200, 90));
        p.drawRect(1, 6, 13, 8);
        p.drawRect(1, 4, 5, 2);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({QPoint(8, 0), QPoint(12, 4), QPoint(4, 4)}));
        p.drawLine(8, 4, 8, 9);
        break;
    case ButtonPicture::Root:
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(1, 8, 14, 6);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({QPoint(8, 1), QPoint(12, 6), QPoint(4, 6)}));
        break;
    }
    return QIcon(pixmap);
}

} // namespace kaleidra
