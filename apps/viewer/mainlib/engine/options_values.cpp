/*
 * Supplies the values behind the options window: colours of the 32 boxes, font size steps and
 * captions, and the length check of the temporary folder. A click is turned into a box index by
 * colourBoxAt, and colourBoxValue turns that index into a colour, either a packed palette entry or
 * a system colour number. The functions keep no state.
 */
#include "apps/viewer/mainlib/engine/options_values.h"

#include "platform/text.h"

#include <cmath>

namespace viewer {

// The order is shared with kPalette for boxes 0 to 15 and with kSystemNumbers for 16 to 31; a name
// moved alone would label another colour.
const std::array<const char*, 32> kColourBoxNames = {
    "BLACK", "BLUE", "GREEN", "CYAN", "RED", "MAGENTA", "ORANGE", "GREY",
    "DARK_GREY", "BRIGHT_BLUE", "BRIGHT_GREEN", "BRIGHT_CYAN", "BRIGHT_RED", "BRIGHT_MAGENTA", "BRIGHT_ORANGE", "WHITE",
    "DESKTOP", "ACTIVE_TITLE_BAR", "INACTIVE_TITLE_BAR", "WINDOW_BACKGROUND", "WINDOW_FRAME", "MENU_TEXT",
    "WINDOW_TEXT", "TITLE_BAR_TEXT", "ACTIVE_BORDER", "INACTIVE_BORDER", "HIGHLIGHT", "HIGHLIGHT_TEXT",
    "BUTTON_FACE", "BUTTON_SHADOW", "GRAY_TEXT", "BUTTON_TEXT"};

namespace {
struct Triple {
    int r, g, b;
};
constexpr Triple kPalette[16] = {{0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
                                 {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
                                 {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
                                 {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
constexpr int kSystemNumbers[16] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18};

// Writes no zero before the point and no trailing zeros, but always the point: 0.5 gives ".5", and
// 12 gives "12.".
std::string patternNumber(double value, int decimals)
{
    const double r = platform::roundHalfAway(value, decimals);
    const double whole = std::floor(r);
    std::string frac;
    double rest = r - whole;
    for (int i = 0; i < decimals; ++i) {
        rest *= 10;
        // The small addition offsets binary error: 8.7 - 8 times 10 is slightly below 7 and would
        // otherwise yield the digit 6.
        const int d = static_cast<int>(std::floor(rest + 1e-7));
        frac += static_cast<char>('0' + std::clamp(d, 0, 9));
        rest -= d;
    }
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    return (whole == 0 ? std::string() : std::to_string(static_cast<long long>(whole))) + "." + frac;
}
} // namespace

std::uint32_t colourBoxValue(int box)
{
    if (box < 0 || box > 31)
        return 0;
    if (box < 16) {
        const Triple& t = kPalette[box];
        return joinColour({t.r, t.g, t.b});
    }
    // The high bit marks a system colour number instead of a packed colour: box 19 gives
    // 0x80000005.
    return 0x80000000u + static_cast<std::uint32_t>(kSystemNumbers[box - 16]);
}

// Each picture holds two rows of eight boxes, 300 by 250 twips each. Picture 1 at (650, 300) gives
// 2 + 8 + 16 = 26.
int colourBoxAt(int picture, double xTwips, double yTwips)
{
    const int index = static_cast<int>(std::floor(xTwips / 300)) + 8 * static_cast<int>(std::floor(yTwips / 250)) +
                      16 * picture;
    return std::clamp(index, 0, 31);
}

Rgb splitColour(std::uint32_t c)
{
    // Red is the lowest byte. The top byte is dropped, so a system colour's marker is lost here.
    return {static_cast<int>(c & 255), static_cast<int>((c & 65280) / 256), static_cast<int>((c & 16711680) / 65536)};
}

std::uint32_t joinColour(const Rgb& rgb)
{
    return static_cast<std::uint32_t>(rgb.red & 255) | (static_cast<std::uint32_t>(rgb.green & 255) << 8) |
           (static_cast<std::uint32_t>(rgb.blue & 255) << 16);
}

std::uint32_t applicableColour(std::uint32_t colour) { return colour == 0 ? 0x010101u : colour; }

// A step that would leave the range 1 to 48 is refused, not cut to the limit: 47 stays 47, while
// 46.5 reaches 48.
double stepFontSize(double size, bool leftButton)
{
    const double s = leftButton ? size + 1.5 : size - 1.5;
    if (s > 48 || s < 1)
        return size;
    return s;
}

std::string sizeCaption(double size, int decimals) { return "Size " + patternNumber(size, decimals); }

TempFolderCheck checkTempFolderText(const std::string& text)
{
    // Only the length without outer blanks counts; whether the folder exists is not tested.
    return platform::trim(text).size() <= 3 ? TempFolderCheck::TooShort : TempFolderCheck::Ok;
}

} // namespace viewer
