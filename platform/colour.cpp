#include "platform/colour.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace platform {

namespace {

struct PaletteSlot {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Where each system colour index comes from in a Qt palette, in index order.
// The pairs follow the roles Qt widgets draw the same things with, so a
// control painted with system colours matches the widgets around it.
constexpr std::array<PaletteSlot, 25> kSystemColours{{
    {QPalette::Active, QPalette::Button},          // 0 scroll bars
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active title bar
    {QPalette::Active, QPalette::Mid},             // 3 inactive title bar
    {QPalette::Active, QPalette::Window},          // 4 menu bar
    {QPalette::Active, QPalette::Base},            // 5 window background
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 title bar text
    {QPalette::Active, QPalette::Button},          // 10 active border
    {QPalette::Active, QPalette::Button},          // 11 inactive border
    {QPalette::Active, QPalette::Dark},            // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlight text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 gray text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Active, QPalette::Midlight},        // 19 inactive title bar text
    {QPalette::Active, QPalette::Light},           // 20 3-D highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 tooltip background
}};

} // namespace

Colour resolveColour(Colour c)
{
    if (!isSystemColour(c))
        return c & 0x00FFFFFFu;
    return resolveColour(c, QGuiApplication::palette());
}

Colour resolveColour(Colour c, const QPalette& palette)
{
    if (!isSystemColour(c))
        return c & 0x00FFFFFFu;
    // A system colour is named by its low byte alone.
    const Colour index = c & 0xFFu;
    if (index >= kSystemColours.size())
        return 0;
    const PaletteSlot slot = kSystemColours[index];
    return fromQColor(palette.color(slot.group, slot.role));
}

QColor toQColor(Colour c)
{
    const Colour plain = resolveColour(c);
    return QColor(redOf(plain), greenOf(plain), blueOf(plain));
}

QColor toQColor(Colour c, const QPalette& palette)
{
    const Colour plain = resolveColour(c, palette);
    return QColor(redOf(plain), greenOf(plain), blueOf(plain));
}

Colour fromQColor(const QColor& colour)
{
    if (!colour.isValid())
        return 0;
    const QColor c = colour.toRgb();
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace platform
