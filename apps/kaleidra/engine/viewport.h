// The arithmetic of the main window's picture view, apart from its widgets:
// the scroll bars of a picture in the fixed viewport (each bar runs from 0
// down to a negative maximum; the picture's left or top is the bar's value)
// and the size of the preview fitted to the picture's proportions.
#pragma once

namespace kaleidra {

struct ScrollBarState {
    bool enabled = false;
    int max = 0;          // 0 or below; 0 when disabled
    int largeChange = 1;
};

struct ViewportBars {
    ScrollBarState horizontal, vertical;
};

// A bar is enabled when the picture is at least as long as the viewport that
// way (equal sizes enable it, with a maximum of 0). Max = viewport - picture
// and LargeChange = picture / 10, both rounded halves to even.
ViewportBars viewportBars(int pictureWidth, int pictureHeight, int viewportWidth, int viewportHeight);

struct PreviewSize {
    int imageWidth = 0, imageHeight = 0; // pixels
    int frameWidth = 0, frameHeight = 0; // image plus 8 across and 16 down
};

// Keeps the preview's length along the picture's longer side: a wide
// picture keeps imageWidth and scales the height, otherwise the height is
// kept and the width scaled (single precision, rounded halves to even).
PreviewSize fitPreview(int pictureWidth, int pictureHeight, int imageWidth, int imageHeight);

} // namespace kaleidra
