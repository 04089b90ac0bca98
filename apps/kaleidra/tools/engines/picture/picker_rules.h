// The colour picker's rules, without a window: its 48 fixed colours and 25
// system colours with their tooltips, the translation of a picked value to
// plain RGB, and the lighter and darker steps over the three channel bars.
// Colours are 0x00BBGGRR; 0x80000000 + n names system colour n.
#pragma once

#include <array>
#include <cstdint>

namespace kaleidra {

// Row by row, 6 rows of 8.
inline constexpr std::array<std::uint32_t, 48> kBasicColours = {
    0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF,
    0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF,
    0xC0C0C0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF,
    0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0,
    0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080,
    0x000000, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040};

// The tooltips of system colours 0 to 24, as the squares show them.
inline constexpr std::array<const char*, 25> kSystemColourTips = {
    "Scroll Bars", "Desktop", "Active Title Bar", "Inactive Titl Bar", "Menu Bar",
    "Window Background", "Window Frame", "Menu Text", "Window Text", "Active Title Bar Text",
    "Active Border", "Inactive Border", "Application Workspace", "Highlight", "Highlight Text",
    "Button Face", "Button Shadow", "Disabled Text", "Button Text", "Inactive Title Bar Text",
    "Button Highlight", "Button Dark Shadow", "Button Light Shadow", "ToolTip Text", "ToolTip"};

inline constexpr std::uint32_t kWindowFace = 0x8000000F;

// A picked value as plain RGB: system colours through the application's
// palette; a system index the platform does not know gives 0.
std::uint32_t plainColour(std::uint32_t value);

struct ChannelStep {
    bool acts = false;             // all three candidates allowed the step
    std::array<int, 3> values{};   // red, green, blue after the step
};

// Lighter (`lighter`) or darker by `step` on the ticked channels: lighter
// acts only when every candidate is below 265, darker only when every
// candidate is above 1; a candidate outside 0..255 leaves its bar as it was.
ChannelStep stepChannels(const std::array<int, 3>& values, const std::array<bool, 3>& ticked, bool lighter, int step);

} // namespace kaleidra
