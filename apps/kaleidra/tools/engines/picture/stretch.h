// Redrawing a picture box's own picture to fill the box: the stored picture
// is never changed, so each call scales from the untouched picture and
// repeated resizing loses nothing. Smooth stretching averages (shrinking)
// or interpolates (growing); plain stretching takes the nearest pixel.
#pragma once

#include <QImage>

#include "imaging/picture/picture_box.h"

namespace kaleidra {

// The picture stretched to width x height; an empty size gives a null image.
QImage stretchPicture(const QImage& picture, int width, int height, bool highQuality);

// The box's stored picture drawn over its whole surface (Image); the box
// keeps its size. False, and nothing drawn, when the box has no picture.
bool SizePictureBox(picture::PictureBox& box, bool highQuality);

} // namespace kaleidra
