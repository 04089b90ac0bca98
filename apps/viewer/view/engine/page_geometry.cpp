/*
 * Turns display sizes into cell layouts for thumbnail and icon pages, and mouse points back into
 * picture or icon indexes. A geometry is computed first and then handed to the functions that
 * place cells and test hits. Cells, rows and columns count from 1 when placed, while pages and hit
 * results count from 0.
 */
#include "apps/viewer/view/engine/page_geometry.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace viewer {

ThumbGeometry thumbGeometry(int pageWidth, int pageHeight)
{
    ThumbGeometry g;
    // Five cells, the 50-twip gaps and a 50-twip margin on both sides fill the page: a width of
    // 5000 gives 940, and the fifth cell ends at 4950.
    g.cellWidth = static_cast<int>(platform::roundHalfEven(pageWidth / 5.0 - 60));
    g.cellHeight = static_cast<int>(platform::roundHalfEven(pageHeight / 5.0 - 60));
    return g;
}

int thumbPageCount(int pictures)
{
    return pictures <= 0 ? 0 : (pictures - 1) / kThumbsPerPage + 1;
}

std::pair<int, int> thumbCellOrigin(const ThumbGeometry& g, int k)
{
    // Taking 1 off first keeps cell 5 in row 0, column 5; cell 6 opens row 1 at column 1.
    const int r = (k - 1) / 5;
    const int c = k - 5 * r;
    return {(c - 1) * (g.cellWidth + 50) + 50, 50 + r * (g.cellHeight + 50)};
}

int thumbPictureAt(const ThumbGeometry& g, int x, int y, int page)
{
    // On a page too small for cells the size can go negative, so max keeps the divisor at 1 or
    // more.
    const int col = static_cast<int>(std::floor(double(x) / std::max(1, g.cellWidth + 60)));
    const int row = static_cast<int>(std::floor(double(y) / std::max(1, g.cellHeight + 60)));
    return row * 5 + col + kThumbsPerPage * page;
}

IconGeometry iconGeometry(double width, int height, int twipsX, int twipsY)
{
    IconGeometry g;
    twipsX = std::max(1, twipsX);
    twipsY = std::max(1, twipsY);
    const double fits = std::floor(width / 64);
    g.cell = fits >= 1 ? static_cast<int>(platform::roundHalfEven(width / fits)) : 64;
    g.columns = std::max(1, static_cast<int>(std::floor(width / g.cell / twipsX)));
    g.rows = std::max(1, static_cast<int>(std::floor(double(height) / g.cell / twipsY)));
    return g;
}

int iconPageCount(int icons, const IconGeometry& g)
{
    if (icons <= 0)
        return 0;
    return (icons + g.perPage() - 1) / g.perPage();
}

std::pair<int, int> iconCellOrigin(const IconGeometry& g, int c, int r)
{
    return {g.cell * (c - 1) + 10, g.cell * (r - 1) + 10};
}

int iconAt(const IconGeometry& g, int x, int y, int page, int twipsX, int twipsY)
{
    const int col = static_cast<int>(std::floor(double(x) / (twipsX * g.cell + 10)));
    const int row = static_cast<int>(std::floor(double(y) / (twipsY * g.cell + 10)));
    return row * g.columns + col + page * g.perPage();
}

double fitRatio(double w, double h, double vw, double vh)
{
    double rx = 1, ry = 1;
    if (vw > 0 && w > vw)
        rx = w / vw;
    if (vh > 0 && h > vh)
        ry = h / vh;
    // The tighter side decides: 800 x 600 in 400 x 400 gives 2 and 1.5, so 2.
    return std::max(rx, ry);
}

} // namespace viewer
