// The rules of the colour effects window, free of widgets: the tint merged
// over a picture (every pixel ORed with the colour, so a channel only grows,
// over the whole picture whatever its size), the channel bars' texts, and
// what a click on a colour tile does to the three bars and the sample.
// Colours are 0x00BBGGRR.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QImage>

namespace kaleidra {

// The three channel bars, 1 to 255 each.
struct ColourBars {
    int red = 1, green = 1, blue = 1;
    std::uint32_t colour() const;   // RGB(red, green, blue)
};

inline constexpr int kColourBarMin = 1, kColourBarMax = 255;

// 0x00BBGGRR from three channels (each cut to 0..255).
std::uint32_t rgbColour(int red, int green, int blue);

// The picture with every pixel ORed with `colour`, as RGB32, same size.
QImage mergeTint(const QImage& picture, std::uint32_t colour);

// A bar's value with at least three digits: 7 -> "007", 255 -> "255".
std::string degreeText(int value);

// A tile click: each bar takes the tile's channel unless that channel is 0
// (below the bars' range, so the bar keeps its value). The sample is the
// bars' colour when a bar changed, else the exact tile colour.
struct TilePick {
    ColourBars bars;
    std::array<bool, 3> changed{};   // red, green, blue
    std::uint32_t sample = 0;
};
TilePick pickTile(const ColourBars& bars, std::uint32_t tile);

} // namespace kaleidra
