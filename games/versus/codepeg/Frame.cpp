/*
 * Paints two offset one-pixel outlines and keeps five property values for the form that hosts the
 * control. The setters store a value and emit PropertyChanged, while LoadProperties assigns the
 * fields directly and emits nothing, so loading does not report itself as an edit. The default
 * font is looked up from the parent each time it is needed: at construction, load and save.
 */
#include "games/versus/codepeg/Frame.h"

#include "platform/property_bag.h"
#include "platform/units.h"

#include <QPainter>

namespace {

// An outline of one pixel along a rectangle given in twips.
void outline(QPainter& p, const QRect& twips, const QColor& colour)
{
    const int x = platform::twipsToPixelsRounded(twips.x());
    const int y = platform::twipsToPixelsRounded(twips.y());
    const int w = platform::twipsToPixelsRounded(twips.width());
    const int h = platform::twipsToPixelsRounded(twips.height());
    // A control a few twips across ends up with a zero or negative size, and nothing is drawn.
    if (w < 1 || h < 1)
        return;
    p.setPen(colour);
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the size it is given, so w - 1
    // yields an outline exactly w pixels wide.
    p.drawRect(x, y, w - 1, h - 1);
}

} // namespace

Frame::Frame(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    font_ = containerFont();
}

QFont Frame::containerFont() const
{
    return parentWidget() ? parentWidget()->font() : QWidget::font();
}

void Frame::SetBackColor(platform::Colour colour)
{
    backColor_ = colour;
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void Frame::SetForeColor(platform::Colour colour)
{
    foreColor_ = colour;
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

void Frame::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    emit PropertyChanged(QStringLiteral("Enabled"));
}

void Frame::SetFont(const QFont& font)
{
    font_ = font;
    emit PropertyChanged(QStringLiteral("Font"));
}

void Frame::SetBackStyle(short style)
{
    backStyle_ = style;
    emit PropertyChanged(QStringLiteral("BackStyle"));
}

void Frame::LoadProperties(const platform::PropertyBag& bag)
{
    backColor_ = bag.read(QStringLiteral("BackColor"), 0u).toUInt();
    foreColor_ = bag.read(QStringLiteral("ForeColor"), 0u).toUInt();
    enabled_ = bag.read(QStringLiteral("Enabled"), false).toBool();
    const QVariant font = bag.read(QStringLiteral("Font"), containerFont());
    // A stored value that cannot become a QFont falls back to the container's font.
    font_ = font.canConvert<QFont>() ? font.value<QFont>() : containerFont();
    backStyle_ = static_cast<short>(bag.read(QStringLiteral("BackStyle"), 0).toInt());
    update();
}

void Frame::SaveProperties(platform::PropertyBag& bag) const
{
    bag.write(QStringLiteral("BackColor"), backColor_, 0u);
    bag.write(QStringLiteral("ForeColor"), foreColor_, 0u);
    bag.write(QStringLiteral("Enabled"), enabled_, false);
    bag.write(QStringLiteral("Font"), font_, containerFont());
    bag.write(QStringLiteral("BackStyle"), backStyle_, static_cast<short>(0));
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width() * platform::kTwipsPerPixel;
    const int h = height() * platform::kTwipsPerPixel;
    outline(p, shadowRectTwips(w, h), platform::toQColor(platform::sys::ButtonShadow, palette()));
    // Drawn second, so it wins where the outlines cross. At 15 twips per pixel, a 100-pixel side
    // puts the shadow on pixels 0 to 98 and the highlight on 1 to 99.
    outline(p, highlightRectTwips(w, h), platform::toQColor(platform::sys::ButtonHighlight, palette()));
}
