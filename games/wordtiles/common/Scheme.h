// The 13 colour slots of a colour scheme, with built-in colours that serve
// until a scheme file is loaded (a first run without one is never black on
// black). Slots: 0 background; 1-4 tile bevels top, left, bottom, right; 5/6
// plain face and letter; 7/8 selected; 9/10 hint or computer; 11/12 drop
// tiles, grid header and lines.
#pragma once

#include "platform/colour.h"

#include <array>

namespace wordtiles {

using SchemeColours = std::array<platform::Colour, 13>;

constexpr SchemeColours kBuiltInScheme{
    platform::rgb(206, 214, 222), // 0 background
    platform::rgb(255, 255, 255), // 1 bevel top
    platform::rgb(255, 255, 255), // 2 bevel left
    platform::rgb(96, 80, 48),    // 3 bevel bottom
    platform::rgb(96, 80, 48),    // 4 bevel right
    platform::rgb(250, 232, 176), // 5 plain tile face
    platform::rgb(0, 0, 0),       // 6 tile letter
    platform::rgb(0, 0, 0),       // 7 selected face
    platform::rgb(255, 255, 255), // 8 selected letter
    platform::rgb(128, 128, 128), // 9 hint or computer face
    platform::rgb(255, 255, 255), // 10 hint or computer letter
    platform::rgb(40, 72, 120),   // 11 drop tiles, grid header and lines
    platform::rgb(255, 255, 255), // 12 drop tile letter
};

// Fixed colours of the tile kinds and texts.
constexpr platform::Colour kRedColour = platform::rgb(240, 0, 0);
constexpr platform::Colour kQuadrupleColour = platform::rgb(100, 240, 100);
constexpr platform::Colour kTripleColour = platform::rgb(200, 120, 120);
constexpr platform::Colour kDoubleColour = platform::rgb(80, 80, 240);
constexpr platform::Colour kLightGrey = platform::rgb(240, 240, 240);
constexpr platform::Colour kNearBlack = platform::rgb(1, 1, 1);

} // namespace wordtiles
