/*
 * Calculations for the filter tab strip, with two small writers into the viewer state.
 * ColouredTabNumbers makes the numbers that StoreTabColourNumbers puts into the filter tab table,
 * and PaletteColour turns such a number into a colour. CheckLayoutChanged compares the layout kept
 * in the state with the present one and raises the options-changed flag.
 */
#include "files/tree/tab_colours.h"

#include "platform/colour.h"

namespace files {

namespace {

constexpr std::uint32_t kPalette[16] = {
    platform::rgb(0, 0, 0),       platform::rgb(0, 0, 128),     platform::rgb(0, 128, 0),
    platform::rgb(0, 128, 128),   platform::rgb(128, 0, 0),     platform::rgb(128, 0, 128),
    platform::rgb(128, 128, 0),   platform::rgb(192, 192, 192), platform::rgb(128, 128, 128),
    platform::rgb(0, 0, 255),     platform::rgb(0, 255, 0),     platform::rgb(0, 255, 255),
    platform::rgb(255, 0, 0),     platform::rgb(255, 0, 255),   platform::rgb(255, 255, 0),
    platform::rgb(255, 255, 255),
};

constexpr TabOrientation kVertical{42, 20, 4155, 300, 5};
constexpr TabOrientation kHorizontal{24, 48, 325, 4740, 0};

} // namespace

std::uint32_t PaletteColour(int number) { return number >= 0 && number < 16 ? kPalette[number] : 0; }

std::vector<int> ColouredTabNumbers(int lastIndex)
{
    std::vector<int> n;
    // With lastIndex 6 the seven entries are 1, 2, 3, 4, 5, 8, 0; with 0 the single entry is 0,
    // and below that the list is empty.
    for (int tab = 1; tab <= lastIndex + 1; ++tab) {
        if (tab == lastIndex)
            n.push_back(8);
        else if (tab == lastIndex + 1)
            n.push_back(0);
        else
            n.push_back(tab);
    }
    return n;
}

void StoreTabColourNumbers(ViewerState& s)
{
    const auto n = ColouredTabNumbers(s.LastFilterTab);
    // Strip tab n sits at index n - 1; the second bound keeps a large LastFilterTab from writing
    // past the table.
    for (std::size_t i = 0; i < n.size() && i < s.FilterTab.size(); ++i)
        s.FilterTab[i].ColourNumber = n[i];
}

TabOrientation TabOrientationOf(int vertical) { return vertical == 1 ? kVertical : kHorizontal; }

bool LayoutChanged(const ViewerLayout& a, const ViewerLayout& b)
{
    const float x[10] = {a.DirTreeHeight, a.FileTreeHeight, float(a.MainWidth), float(a.MainHeight),
                         float(a.MainTop),   float(a.MainLeft),   float(a.ViewWidth), float(a.ViewHeight),
                         float(a.ViewLeft),  float(a.ViewTop)};
    const float y[10] = {b.DirTreeHeight, b.FileTreeHeight, float(b.MainWidth), float(b.MainHeight),
                         float(b.MainTop),   float(b.MainLeft),   float(b.ViewWidth), float(b.ViewHeight),
                         float(b.ViewLeft),  float(b.ViewTop)};
    // There is no tolerance: even a fraction's difference in a tree height counts.
    for (int i = 0; i < 10; ++i)
        if (x[i] != y[i])
            return true;
    return false;
}

void CheckLayoutChanged(ViewerState& s, const ViewerLayout& now)
{
    // The flag is only raised here, so a change noted earlier survives a matching layout.
    if (LayoutChanged(s.Layout, now))
        s.Options.OptionsChanged = 1;
}

} // namespace files
