/*
 * Paints the tile grid into an image and, separately, reads a colour back from a picture by
 * position. The reader accepts pictures of other origin too, and a grid line under the point comes
 * back as an ordinary colour.
 */
#include "apps/kaleidra/tools/engines/picture/colour_tiles.h"

#include <QPainter>

namespace kaleidra {

namespace {

// Rows 1 to 7: (saturation, value) in HSV, pale to deep; row 4 holds the
// pure hues.
constexpr struct { int saturation, value; } kHueRows[] = {
    {60, 255}, {120, 255}, {190, 255}, {255, 255}, {255, 200}, {255, 140}, {255, 80}};

QColor tileColour(int column, int row)
{
    // The grey row has to be split off first, because kHueRows has entries for the seven rows
    // above it only.
    if (row == kTileRows - 1) {
        // 255 / 17 is exactly 15, so the steps are even: column 1 gives 240 and column 17 gives 0.
        const int grey = 255 - column * 255 / (kTileColumns - 1);
        return QColor(grey, grey, grey);
    }
    return QColor::fromHsv(column * 20, kHueRows[row].saturation, kHueRows[row].value);
}

} // namespace

QImage colourTilePicture()
{
    QImage picture(kTilePictureWidth, kTilePictureHeight, QImage::Format_RGB32);
    // This fill stays visible as the grid lines, since each tile is painted one pixel in from its
    // cell's corner.
    picture.fill(QColor(64, 64, 64));
    QPainter painter(&picture);
    for (int row = 0; row < kTileRows; ++row)
        for (int column = 0; column < kTileColumns; ++column)
            painter.fillRect(column * kTileWidth + 1, row * kTileHeight + 1, kTileWidth - 1, kTileHeight - 1,
                             tileColour(column, row));
    return picture;
}

long pictureColourAt(const QImage& picture, int x, int y)
{
    if (picture.isNull() || x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
        return -1;
    const QRgb c = picture.pixel(x, y);
    return static_cast<long>(qRed(c)) | static_cast<long>(qGreen(c)) << 8 | static_cast<long>(qBlue(c)) << 16;
}

} // namespace kaleidra
