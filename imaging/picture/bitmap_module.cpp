/*
 * Keeps one bitmap for the whole process and stretches it over a picture box. Callers fill or
 * clear it through the mutable reference from CurrentBitmap, and PaintBitmap draws whatever it
 * holds at that moment.
 */
#include "imaging/picture/bitmap_module.h"

#include <QPainter>

#include "imaging/picture/picture_box.h"

namespace picture {

QImage& CurrentBitmap()
{
    static QImage bitmap;
    return bitmap;
}

std::pair<std::int32_t, std::int32_t> TwipsSize(std::int32_t width, std::int32_t height)
{
    constexpr std::int32_t kTwips = 15;
    return {width * kTwips, height * kTwips};
}

void PaintBitmap(std::int32_t width, std::int32_t height, PictureBox& box, std::int16_t autoscale)
{
    box.cls();
    const QImage& bitmap = CurrentBitmap();
    // Nothing decoded: the box is only cleared, never sized from a header.
    if (bitmap.isNull())
        return;
    if (autoscale == -1) {
        const auto [tw, th] = TwipsSize(width, height);
        // Dividing by the same 15 gives the pixel size back.
        box.resize(tw / 15, th / 15);
    }
    if (box.Image.isNull())
        return;
    QPainter p(&box.Image);
    p.drawImage(QRect(0, 0, box.width(), box.height()), bitmap, QRect(0, 0, width, height));
}

} // namespace picture
