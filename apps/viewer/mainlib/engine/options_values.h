// The Options window's tables and rules without widgets: the 32 colour box
// names and colours, the colour box under the pointer, the RGB split of a
// colour, the font size steps and the temporary folder check.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace viewer {

extern const std::array<const char*, 32> kColourBoxNames;
// Box i's colour as 0x00BBGGRR: palette entries for 0-15, system colour
// values (0x80000000 + number) for 16-31.
std::uint32_t colourBoxValue(int box);

// Picture k (0 or 1), pointer at x, y twips: int(x/300) + 8*int(y/250) + 16k,
// at least 0 and at most 31.
int colourBoxAt(int picture, double xTwips, double yTwips);

struct Rgb {
    int red = 0, green = 0, blue = 0;
};
// The bars of an already translated colour (0x00BBGGRR).
Rgb splitColour(std::uint32_t colour);
std::uint32_t joinColour(const Rgb& rgb);
// Black applies as RGB(1,1,1).
std::uint32_t applicableColour(std::uint32_t colour);

// The size button: left +1.5, right -1.5, refused outside 1..48 (returns
// the size unchanged).
double stepFontSize(double size, bool leftButton);
// "Size 8.3" ("##.#") and "Size 9.75" ("##.##").
std::string sizeCaption(double size, int decimals);

// The temporary folder box: trimmed; 3 characters or fewer is refused.
enum class TempFolderCheck { Ok, TooShort };
TempFolderCheck checkTempFolderText(const std::string& text);

} // namespace viewer
