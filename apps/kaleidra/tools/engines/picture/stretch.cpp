#include "apps/kaleidra/tools/engines/picture/stretch.h"

#include <vector>

namespace kaleidra {

namespace {

// Colour-on-colour stretching: each target pixel takes the source pixel its
// left-top corner falls on, so rows and columns are repeated or dropped.
QImage nearestStretch(const QImage& source, int width, int height)
{
    QImage out(width, height, QImage::Format_RGB32);
    const qint64 sw = source.width(), sh = source.height();
    std::vector<int> column(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        column[static_cast<std::size_t>(x)] = static_cast<int>(x * sw / width);
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(y * sh / height)));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = from[column[static_cast<std::size_t>(x)]];
    }
    return out;
}

} // namespace

QImage stretchPicture(const QImage& picture, int width, int height, bool highQuality)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return {};
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    if (source.width() == width && source.height() == height)
        return source;
    if (!highQuality)
        return nearestStretch(source, width, height);
    return source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool SizePictureBox(picture::PictureBox& box, bool highQuality)
{
    if (box.Picture.isNull())
        return false;
    const int w = box.width(), h = box.height();
    if (w <= 0 || h <= 0)
        return true;   // nothing to draw on: an empty stretch
    box.Image = stretchPicture(box.Picture, w, h, highQuality);
    return true;
}

} // namespace kaleidra
