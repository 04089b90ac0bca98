/*
 * Holds the look properties a host sets and passes them on to the view state and row style that
 * the layout and the list area read. A setter stores its value, derives what depends on it and
 * then reports the property's name through changed_ with the effect it calls for; read() and
 * write() move the same properties from and to a property bag. The font has no field of its own:
 * it lives on the rows widget.
 */
#include "controls/combolist/ComboListLook.h"

#include "controls/combolist/ComboListError.h"
#include "platform/fonts.h"
#include "platform/property_bag.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QWidget>
#include <cmath>
#include <limits>

namespace controls {

namespace {

using platform::kTwipsPerPixel;

} // namespace

ComboListLook::ComboListLook(QWidget& rows, ComboViewState& view, ComboRowStyle& style, Changed changed)
    : rows_(rows), view_(view), style_(style), changed_(std::move(changed)),
      backColour_(platform::sys::ButtonFace), foreColour_(platform::sys::WindowText)
{
}

QString ComboListLook::Fontname() const { return rows_.font().family(); }

void ComboListLook::setFontname(const QString& name)
{
    QFont f = rows_.font();
    f.setFamily(platform::fontFamily(name));
    rows_.setFont(f);
    changed_(Effect::None, "Fontname");
}

double ComboListLook::FontSize() const { return platform::fontPoints(rows_.font()); }

void ComboListLook::setFontSize(double points)
{
    QFont f = rows_.font();
    // Zero or a negative size keeps the present one, as QFont accepts only sizes above 0; the
    // change is reported all the same.
    if (points > 0)
        f.setPointSizeF(points);
    rows_.setFont(f);
    changed_(Effect::None, "FontSize");
}

void ComboListLook::setForecolor(platform::Colour c)
{
    foreColour_ = c;
    changed_(Effect::None, "ForeColor");
}

void ComboListLook::setBackColor(platform::Colour c)
{
    // Kept three times: as the property's value, as the list's ground and as the back of the line
    // buffer, so that a row's text is drawn on the same colour as the list around it.
    backColour_ = c;
    style_.ground = c;
    style_.lineBack = c;
    changed_(Effect::Recolour, "BackColor");
}

void ComboListLook::setGridColor(platform::Colour c)
{
    style_.gridColour = c;
    changed_(Effect::None, "GridColor");
}

void ComboListLook::setGridLines(bool on)
{
    view_.gridOn = on ? 1 : 0;
    changed_(Effect::None, "GridLines");
}

void ComboListLook::setBorderStyle(int style)
{
    borderStyle_ = style;
    changed_(Effect::Replace, "BorderStyle");
}

void ComboListLook::setDrawStyle(int style)
{
    style_.drawStyle = style;
    changed_(Effect::None, "DrawStyle");
}

void ComboListLook::setRowHeight(const QVariant& twips)
{
    rowHeight_ = twips;
    // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. A height of 0.5
    // therefore becomes 0 and ends in error 11 below, before anything is divided by it.
    const auto pitch = platform::numberInRange<int>(numberValue(twips), std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max(), platform::Rounding::HalfEven);
    if (!pitch)
        throw ComboListError(6, "Overflow");
    view_.rowPitch = *pitch;
    if (view_.rowPitch == 0)
        throw ComboListError(11, "Division by zero");
    // Only whole rows count, and the drop height is cut to fit them. With a border, 15 twips per
    // pixel, a drop height of 1000 and a pitch of 240, there are 4 rows and the height becomes 960
    // + 30 = 990. The result replaces view_.dropHeight, so the next call starts from it.
    const int rows = static_cast<int>(std::floor(static_cast<double>(view_.dropHeight) / view_.rowPitch));
    int h = rows * view_.rowPitch + kTwipsPerPixel * 24 / 12;
    if (borderStyle_ == 0)
        h -= kTwipsPerPixel * 48 / 12;
    view_.visibleRows = rows;
    view_.dropHeight = h;
    changed_(Effect::None, "RowHeight");
}

void ComboListLook::setDropDownHeight(int twips)
{
    // The host's number is kept apart from view_.dropHeight, which setRowHeight trims. The count
    // of visible rows is not derived here but in setRowHeight, from the drop height it finds.
    dropDownHeight_ = twips;
    view_.dropHeight = twips;
    changed_(Effect::None, "DropDownHeight");
}

void ComboListLook::setToolTipFlag(bool on)
{
    toolTip_ = on;
    changed_(Effect::None, "ToolTip");
}

void ComboListLook::read(const platform::PropertyBag& bag)
{
    // Loading calls no changed_ and stores the row and drop-down heights only as property values;
    // the view's pitch, row count and drop height stay as they were.
    view_.gridOn = bag.read(QStringLiteral("GridLines"), false).toBool() ? 1 : 0;
    borderStyle_ = bag.read(QStringLiteral("BorderStyle"), 1).toInt();
    foreColour_ = bag.readColour("ForeColor", platform::sys::WindowText);
    dropDownHeight_ = bag.read(QStringLiteral("DropDownHeight"), 0).toInt();
    rowHeight_ = bag.read(QStringLiteral("RowHeight"), 0);
    style_.drawStyle = bag.read(QStringLiteral("DrawStyle"), 0).toInt();
    backColour_ = bag.readColour("BackColor", platform::sys::ButtonFace);
    style_.gridColour = bag.readColour("GridColor", 0);
    toolTip_ = bag.read(QStringLiteral("ToolTip"), false).toBool();
    QFont f = rows_.font();
    if (bag.contains(QStringLiteral("Fontname")))
        f.setFamily(platform::fontFamily(bag.read(QStringLiteral("Fontname")).toString()));
    if (bag.contains(QStringLiteral("FontSize")) && bag.read(QStringLiteral("FontSize")).toDouble() > 0)
        f.setPointSizeF(bag.read(QStringLiteral("FontSize")).toDouble());
    rows_.setFont(f);
}

void ComboListLook::write(platform::PropertyBag& bag) const
{
    // Apart from the font, whose absent keys leave the present font alone, each default here
    // equals the one read() uses for the same key. Change them in pairs, or a property equal to
    // its default could come back different.
    bag.write(QStringLiteral("Fontname"), Fontname(), QStringLiteral("0"));
    bag.write(QStringLiteral("FontSize"), FontSize(), 0.0);
    bag.write(QStringLiteral("ForeColor"), static_cast<qint32>(foreColour_),
              static_cast<qint32>(platform::sys::WindowText));
    bag.write(QStringLiteral("GridLines"), GridLines(), false);
    bag.write(QStringLiteral("BorderStyle"), borderStyle_, 1);
    bag.write(QStringLiteral("DropDownHeight"), dropDownHeight_, 0);
    bag.write(QStringLiteral("RowHeight"), rowHeight_, 0);
    bag.write(QStringLiteral("DrawStyle"), style_.drawStyle, 0);
    bag.write(QStringLiteral("BackColor"), static_cast<qint32>(backColour_),
              static_cast<qint32>(platform::sys::ButtonFace));
    bag.write(QStringLiteral("GridColor"), static_cast<qint32>(style_.gridColour), 0);
    bag.write(QStringLiteral("ToolTip"), toolTip_, false);
}

} // namespace controls
