// Where an owner-drawn tab strip puts its tabs and its body, by style: 0 tabs
// along the top from the left, 1 along the top from the right, 2 and 3 the
// same along the bottom, 4 down the left from the top, 5 down the right, 6
// and 7 the same from the bottom. Rectangles are pixels, right and bottom
// outside. A tab's rectangle reaches one pixel past its width and height, so
// neighbours share an edge. Pure arithmetic: no widgets.
#pragma once

namespace controls {

struct TabRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    // Edges included, the right and bottom ones too.
    constexpr bool holds(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    bool operator==(const TabRect&) const = default;
};

// The sides of the selected tab that get a raised edge: all but the one
// that opens onto the body.
struct TabSides {
    bool left, top, right, bottom;
};

class TabLayout {
public:
    // A strip of width x height holding `count` tabs of tabWidth x
    // tabHeight in `style` (0..7, as above).
    constexpr TabLayout(int width, int height, int tabWidth, int tabHeight, int count, int style)
        : width(width), height(height), tabWidth(tabWidth), tabHeight(tabHeight), count(count), style(style)
    {
    }

    // Tab `i` (from 1).
    constexpr TabRect tab(int i) const
    {
        const int W = width, H = height, TW = tabWidth, TH = tabHeight, n = count;
        int x = 0, y = 0;
        switch (style) {
        case 0: x = (i - 1) * TW; break;
        case 1: x = W - (n - i + 1) * TW - 1; break;
        case 2: x = (i - 1) * TW; y = H - TH - 1; break;
        case 3: x = W - (n - i + 1) * TW - 1; y = H - TH - 1; break;
        case 4: y = (i - 1) * TH; break;
        case 5: x = W - TW - 1; y = (i - 1) * TH; break;
        case 6: y = H - (n - i + 1) * TH - 1; break;
        default: x = W - TW - 1; y = H - (n - i + 1) * TH - 1; break;
        }
        return {x, y, x + TW + 1, y + TH + 1};
    }
    // The strip less the band of tabs.
    constexpr TabRect body() const
    {
        switch (style) {
        case 0: case 1: return {0, tabHeight, width, height};
        case 2: case 3: return {0, 0, width, height - tabHeight};
        case 4: case 6: return {tabWidth, 0, width, height};
        default: return {0, 0, width - tabWidth, height};
        }
    }
    constexpr TabSides selectedSides() const
    {
        constexpr TabSides sides[8] = {
            {true, true, true, false}, {true, true, true, false}, {true, false, true, true}, {true, false, true, true},
            {true, true, false, true}, {false, true, true, true}, {true, true, false, true}, {false, true, true, true}};
        return sides[style < 0 ? 0 : style > 7 ? 7 : style];
    }

private:
    int width, height, tabWidth, tabHeight, count, style;
};

} // namespace controls
