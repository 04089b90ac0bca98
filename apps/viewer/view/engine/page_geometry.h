// Geometry of the page views: thumbnail pages (5 x 5 cells, twips), icon
// pages (square cells, a pitch in pixels) and the picture view's fit while
// the left button is held. Plain arithmetic, no widgets.
#pragma once

#include <utility>

namespace viewer {

struct ThumbGeometry {
    int cellWidth = 0, cellHeight = 0;  // twips
};
constexpr int kThumbsPerPage = 25;

// The page box is the display area less the scroll bar's width.
ThumbGeometry thumbGeometry(int pageWidth, int pageHeight);
int thumbPageCount(int pictures);                  // 0 pictures: 0 pages
// Top-left corner of cell k (1..25), twips.
std::pair<int, int> thumbCellOrigin(const ThumbGeometry& g, int k);
// The picture index under (x, y) of page `page` (pitch 60 as the mouse
// handler measures); may lie past the last picture.
int thumbPictureAt(const ThumbGeometry& g, int x, int y, int page);

struct IconGeometry {
    int cell = 64;           // pixels
    int columns = 1, rows = 1;
    int perPage() const { return columns * rows; }
};
// `width` = the display width less the scroll bar, `height` the display
// height, twips. An area smaller than one cell still gets one cell.
IconGeometry iconGeometry(double width, int height, int twipsX, int twipsY);
int iconPageCount(int icons, const IconGeometry& g);
// Top-left pixel of column c and row r (both from 1) of a page.
std::pair<int, int> iconCellOrigin(const IconGeometry& g, int c, int r);
// The icon index (0-based, over all pages) under pixel-scaled (x, y) twips.
int iconAt(const IconGeometry& g, int x, int y, int page, int twipsX, int twipsY);

// The factor a picture of w x h shrinks by to fit a viewport of vw x vh
// (1 when it fits already; never enlarges).
double fitRatio(double w, double h, double vw, double vh);

} // namespace viewer
