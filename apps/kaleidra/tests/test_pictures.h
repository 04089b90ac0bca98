// Small pictures the Kaleidra tests build their cases from.
#pragma once

#include <vector>

#include <QImage>

#include "tests/support/picture_headers.h"

namespace kaleidra::testing {

// A picture of one colour.
inline QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture whose red follows the columns, green the rows and blue both, so
// a result that moves, mixes or drops pixels differs from it.
inline QImage patterned(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 13) % 256, (y * 17) % 256, (x + y) % 256));
    return image;
}

// A picture with enough detail that its compressed data runs over many bytes.
inline QImage photo(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
    return img;
}

using testsupport::quarterColours;
using testsupport::quarters;

} // namespace kaleidra::testing
