// The add text window's drawing without widgets: the font its settings make
// (face, cell height in pixels, fixed character width, weight, styles,
// smoothing, angle in tenths of a degree), the text drawn with it onto a
// picture with its cell's top-left corner at a point, and the small rules of
// the angle box and the position pad.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

namespace kaleidra {

struct TextSettings {
    std::string text = "Sample Text";
    std::uint32_t colour = 0;      // 0x00BBGGRR
    std::string face = "Arial";    // the chosen entry of the face list
    std::string size = "20";       // cell height in pixels, as typed
    bool bold = true, underline = false, strikeout = false, italic = false;
    bool specificWidth = false;    // the width box is in use
    std::string width = "0";
    bool antiAlias = true;
    std::string angle = "0";       // degrees, counter-clockwise
};

// What the settings ask of a font. A value that cannot be read is 0.
struct TextFontRequest {
    std::string face;     // trimmed, at most 31 characters
    int height = 0;       // cell height in pixels; 0 the default height
    int width = 0;        // average character width in pixels; 0 natural
    int weight = 0;       // 700 bold, 0 normal
    bool italic = false, underline = false, strikeout = false;
    bool antiAlias = true;
    int escapement = 0;   // tenths of a degree, counter-clockwise
};
TextFontRequest MakeTextFont(const TextSettings& settings);

// The installed family a face names: the face itself when installed, else
// the family the suite's font table maps it to ("Arial": Liberation Sans).
QString installedFamily(const QString& face);
// The QFont of a request, sized so that its cell (ascent + descent) is the
// request's height and, with a width, its average character that wide. Height
// 0 is the default height; heights and widths above kMaxTextHeight pixels
// are taken as kMaxTextHeight.
inline constexpr int kMaxTextHeight = 4000;
QFont textFont(const TextFontRequest& wanted);

// Draws the text onto `picture` with the top-left corner of its cell at
// (x, y), turned about that point by the escapement; transparent background.
void DrawTextOnPicture(QImage& picture, const TextSettings& settings, double x, double y);

// The angle box: the number its text starts with, rounded halves to even,
// when it lies from 0 to 360; nothing otherwise.
std::optional<int> angleFromText(const std::string& text);

// The crosshair after a drag on the position pad: where it stood when the
// button went down, moved by the pointer's way in twips at 15 twips a pixel.
QPointF dragCross(QPointF crossAtDown, QPointF downTwips, QPointF nowTwips);

} // namespace kaleidra
