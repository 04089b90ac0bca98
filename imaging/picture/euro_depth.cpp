/*
 * Reduces a picture to the colours of a lower bit depth and paints the result onto a box. reduce
 * converts down and back to 32 bits, so only the colours change, and setDepth keeps that copy in
 * captured_ before drawing it.
 */
#include "imaging/picture/euro_depth.h"

#include <QPainter>
#include <QVector>

#include "imaging/picture/picture_box.h"

namespace picture {

namespace {

QVector<QRgb> sixteenColours()
{
    static constexpr int kColours[16][3] = {
        {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    QVector<QRgb> table;
    for (const auto& c : kColours)
        table.push_back(qRgb(c[0], c[1], c[2]));
    return table;
}

QVector<QRgb> cubeColours()
{
    QVector<QRgb> table;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                table.push_back(qRgb(r * 51, g * 51, b * 51));
    // The cube fills 216 entries; 40 greys from 8 to 242 in steps of 6 bring the table to 256.
    for (int i = 0; table.size() < 256; ++i)
        table.push_back(qRgb(8 + i * 6, 8 + i * 6, 8 + i * 6));
    return table;
}

} // namespace

QImage EuroDepth::reduce(const QImage& source, int bitCount)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // These flags pick the nearest table colour instead of dithering.
    const auto flags = Qt::ThresholdDither | Qt::AvoidDither;
    switch (bitCount) {
    case 1: return image.convertToFormat(QImage::Format_Mono, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, flags)
                    .convertToFormat(QImage::Format_RGB32);
    case 4: return image.convertToFormat(QImage::Format_Indexed8, sixteenColours(), flags).convertToFormat(QImage::Format_RGB32);
    case 8: return image.convertToFormat(QImage::Format_Indexed8, cubeColours(), flags).convertToFormat(QImage::Format_RGB32);
    case 16: return image.convertToFormat(QImage::Format_RGB555).convertToFormat(QImage::Format_RGB32);
    default: return image;
    }
}

void EuroDepth::setDepth(int bitCount, PictureBox& source, PictureBox* destination)
{
    if (source.Image.isNull())
        return;
    captured_ = reduce(source.Image, bitCount);
    PictureBox& target = destination ? *destination : source;
    // A target without an image takes the size of the reduced picture; one that has an image keeps
    // its size and is painted from the top left corner.
    if (target.Image.isNull())
        target.resize(captured_.width(), captured_.height());
    {
        // The inner scope ends the painter before commitImage uses the image.
        QPainter p(&target.Image);
        p.drawImage(0, 0, captured_);
    }
    target.commitImage();
}

} // namespace picture
