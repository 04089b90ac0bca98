// Small pictures the Kaleidra tests build their cases from.
#pragma once

#include <vector>

#include <QImage>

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

// 48 x 32 in four flat quarters, as a camera's sensor stored them: red,
// green / blue, white.
inline QImage quarters()
{
    QImage image(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            image.setPixel(x, y, y < 16 ? (x < 24 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                        : (x < 24 ? qRgb(0, 0, 255) : qRgb(255, 255, 255)));
    return image;
}

// The colours at the middle of a picture's top left, top right, bottom left
// and bottom right quarters, each channel rounded to 0 or 255, so that a
// lossy file's colours compare exactly.
inline std::vector<QRgb> quarterColours(const QImage& image)
{
    const int w = image.width(), h = image.height();
    std::vector<QRgb> out;
    for (const QPoint at : {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
                            QPoint(3 * w / 4, 3 * h / 4)}) {
        const QRgb c = image.pixel(at);
        auto level = [](int v) { return v < 128 ? 0 : 255; };
        out.push_back(qRgb(level(qRed(c)), level(qGreen(c)), level(qBlue(c))));
    }
    return out;
}

} // namespace kaleidra::testing
