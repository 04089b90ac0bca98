/*
 * Resamples a stored picture to a requested pixel size or to its box's size. The box is refilled
 * from its stored picture, not from its last stretched image, so repeated resizing adds no loss.
 */
#include "apps/kaleidra/tools/stretch.h"

namespace kaleidra {

QImage stretchPicture(const QImage& picture, int width, int height, bool highQuality)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return {};
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // Equal sizes skip the scaler and keep every pixel's colour.
    if (source.width() == width && source.height() == height)
        return source;
    return source.scaled(width, height, Qt::IgnoreAspectRatio,
                         highQuality ? Qt::SmoothTransformation : Qt::FastTransformation);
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
