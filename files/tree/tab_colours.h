// The filter tab strip's colours and orientation, and whether the window
// layout moved since it was read from the profile; the window side lives
// in files/qt/tree_colours.h. Colours are 0x00BBGGRR values.
#pragma once

#include "files/ViewerState.h"

#include <cstdint>
#include <vector>

namespace files {

// The classic 16-colour palette (0 black, 1 blue, ... 7 light grey,
// 8 grey, ... 15 white); other numbers give black.
std::uint32_t PaletteColour(int number);

// Colour numbers of strip tabs 1 .. lastIndex + 1 with coloured tabs on:
// 1, 2, 3 ... by position, the next-to-last tab 8 (grey), the last 0 (black).
std::vector<int> ColouredTabNumbers(int lastIndex);
// Stores those numbers in the filter tab table.
void StoreTabColourNumbers(ViewerState& s);

struct TabOrientation {
    int tabsHeight, tabsWidth; // pixels
    int height, width;         // twips
    int style;
};
// Yes (1) vertical, No (0) horizontal.
TabOrientation TabOrientationOf(int vertical);

// True when any of the ten layout values differs from the saved one.
bool LayoutChanged(const ViewerLayout& saved, const ViewerLayout& now);
// Sets the options-changed flag when the layout moved.
void CheckLayoutChanged(ViewerState& s, const ViewerLayout& now);

} // namespace files
