/*
 * Does the colour arithmetic of the colour effects window on plain values and images, without
 * touching the window. pickTile works out new bar values and a sample colour from a click, and
 * mergeTint lays such a colour over a picture.
 */
#include "apps/kaleidra/tools/windows/bw/colour_effects.h"

#include <algorithm>
#include <cstdio>

namespace kaleidra {

std::uint32_t rgbColour(int red, int green, int blue)
{
    auto byte = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return byte(red) | (byte(green) << 8) | (byte(blue) << 16);
}

std::uint32_t ColourBars::colour() const
{
    return rgbColour(red, green, blue);
}

QImage mergeTint(const QImage& picture, std::uint32_t colour)
{
    // The caller's picture is not altered: scanLine detaches the copy before the first write. A
    // null picture comes back null.
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    if (out.isNull())
        return out;
    // RGB32 keeps 0xFFRRGGBB; the value turned round to that order.
    const QRgb mask = qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                           static_cast<int>((colour >> 16) & 0xFF));
    const int w = out.width();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] |= mask;
    }
    return out;
}

std::string degreeText(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", value);
    return text;
}

TilePick pickTile(const ColourBars& bars, std::uint32_t tile)
{
    TilePick pick;
    pick.bars = bars;
    const int channel[3] = {static_cast<int>(tile & 0xFF), static_cast<int>((tile >> 8) & 0xFF),
                            static_cast<int>((tile >> 16) & 0xFF)};
    int* target[3] = {&pick.bars.red, &pick.bars.green, &pick.bars.blue};
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        // With bars 10, 20, 30 and a pure red tile 0x0000FF, red becomes 255 while green and blue
        // stay, giving the sample 0x1E14FF.
        if (channel[i] >= kColourBarMin && channel[i] != *target[i]) {
            *target[i] = channel[i];
            pick.changed[static_cast<std::size_t>(i)] = true;
            any = true;
        }
    }
    pick.sample = any ? pick.bars.colour() : (tile & 0xFFFFFF);
    return pick;
}

} // namespace kaleidra
