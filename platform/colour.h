// Colour values as the programs store them: 0x00BBGGRR for a fixed colour, or
// 0x800000nn for system colour nn, resolved from the palette when drawn.
#pragma once

#include <cstdint>

class QColor;
class QPalette;

namespace platform {

using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b)
{
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr bool isSystemColour(Colour c) { return (c & 0x80000000u) != 0; }

// The runtime's sixteen numbered colours, 0 black to 15 white (the index is
// taken modulo 16).
constexpr Colour paletteColour(int index)
{
    constexpr Colour kPalette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                     0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                     0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return kPalette[index & 15];
}

// The system colour indexes the programs use.
namespace sys {
inline constexpr Colour ScrollBars = 0x80000000, Desktop = 0x80000001, ActiveTitle = 0x80000002,
    InactiveTitle = 0x80000003, MenuBar = 0x80000004, WindowBackground = 0x80000005,
    WindowFrame = 0x80000006, MenuText = 0x80000007, WindowText = 0x80000008,
    TitleBarText = 0x80000009, ActiveBorder = 0x8000000A, InactiveBorder = 0x8000000B,
    ApplicationWorkspace = 0x8000000C, Highlight = 0x8000000D, HighlightText = 0x8000000E,
    ButtonFace = 0x8000000F, ButtonShadow = 0x80000010, GrayText = 0x80000011,
    ButtonText = 0x80000012, InactiveCaptionText = 0x80000013, ButtonHighlight = 0x80000014,
    ButtonDarkShadow = 0x80000015, ButtonLight = 0x80000016, InfoText = 0x80000017,
    InfoBackground = 0x80000018;
}

// A plain 0x00BBGGRR value; system colours resolved through the palette
// (the application's palette when none is given). Unknown indexes give black.
Colour resolveColour(Colour c);
Colour resolveColour(Colour c, const QPalette& palette);
QColor toQColor(Colour c);
QColor toQColor(Colour c, const QPalette& palette);
Colour fromQColor(const QColor& colour);

} // namespace platform
