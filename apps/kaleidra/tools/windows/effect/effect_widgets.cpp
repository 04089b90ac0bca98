/*
 * Paints the stored colour inside a box frame and emits released when a mouse button is let go
 * inside the widget.
 */
#include "apps/kaleidra/tools/windows/effect/effect_widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/colour.h"

namespace kaleidra {

Swatch::Swatch(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
}

void Swatch::setColour(std::uint32_t colour)
{
    colour_ = colour;
    update();
}

void Swatch::paintEvent(QPaintEvent* event)
{
    {
        // The block ends this painter before QFrame::paintEvent() opens its own on the same
        // widget.
        QPainter p(this);
        p.fillRect(contentsRect(), platform::toQColor(colour_));
    }
    QFrame::paintEvent(event);
}

void Swatch::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (isEnabled() && rect().contains(event->position().toPoint()))
        emit released(event->button());
}

} // namespace kaleidra
