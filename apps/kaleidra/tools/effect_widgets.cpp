/*
 * Draws and reports clicks on a colour square, and runs the modal colour picker, passing colours
 * to and from it as decimal text in its tag.
 */
#include "apps/kaleidra/tools/effect_widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "apps/kaleidra/host/main_host.h"
#include "platform/colour.h"
#include "platform/text.h"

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
        // The inner block ends this painter before QFrame paints the border, since a widget can
        // have only one active painter at a time.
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

std::optional<std::uint32_t> pickColour(MainHost& host, std::optional<std::uint32_t> tag, const std::string& caption)
{
    ColourPickerWindow* picker = host.Tools().colourPicker;
    if (!picker)
        return std::nullopt;
    if (tag)
        picker->SetTag(platform::plainNumberText(static_cast<std::int32_t>(*tag)));
    if (!caption.empty())
        picker->SetCaption(caption);
    picker->ShowModal();
    const std::string answer = picker->Tag();
    // "X" or a blank tag means no choice was made.
    if (answer == "X" || platform::trim(answer).empty())
        return std::nullopt;
    const double value = platform::leadingNumber(answer);
    // Going through a signed value lets negative text work: "-1" becomes 0xFFFFFFFF.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(platform::roundHalfEven(value)));
}

} // namespace kaleidra
