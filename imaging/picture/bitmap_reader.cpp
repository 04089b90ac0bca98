/*
 * Runs the fixed steps of a load around a decoder and paints the outcome. startLoad must come
 * first, as it drops the previous error, pixel size and bitmap; keepHeaderSize then records the
 * header's dimensions, and finishLoad either takes over the image or keeps the error text.
 */
#include "imaging/picture/bitmap_reader.h"

#include <QPainter>

#include "imaging/picture/picture_box.h"
#include "platform/files.h"
#include "platform/units.h"

namespace picture {

std::pair<std::int32_t, std::int32_t> TwipsSize(std::int32_t width, std::int32_t height)
{
    return {width * platform::kTwipsPerPixel, height * platform::kTwipsPerPixel};
}

void PaintBitmap(const QImage& bitmap, std::int32_t width, std::int32_t height, PictureBox& box,
                 std::int16_t autoscale)
{
    box.cls();
    // Nothing decoded: the box is only cleared, never sized from a header.
    if (bitmap.isNull())
        return;
    if (autoscale == -1) {
        const auto [tw, th] = TwipsSize(width, height);
        box.resize(tw / 15, th / 15);
    }
    if (box.Image.isNull())
        return;
    QPainter p(&box.Image);
    p.drawImage(QRect(0, 0, box.width(), box.height()), bitmap, QRect(0, 0, width, height));
}

std::optional<std::string> BitmapReader::startLoad(const std::string& fileName)
{
    error_.clear();
    width_ = height_ = 0;
    bitmap_ = QImage();
    auto file = platform::readBytes(fileName);
    if (!file) {
        error_ = "The file could not be read.";
        return std::nullopt;
    }
    return file;
}

void BitmapReader::keepHeaderSize(std::int32_t width, std::int32_t height, bool pixels)
{
    // Without pixels the pixel size stays 0 until finishLoad takes it from the image; the twips
    // size comes from the header either way.
    if (pixels) {
        width_ = width;
        height_ = height;
    }
    std::tie(twipsWidth_, twipsHeight_) = TwipsSize(width, height);
}

bool BitmapReader::finishLoad(QImage image, std::string error)
{
    if (image.isNull()) {
        error_ = std::move(error);
        return false;
    }
    // On success the image's own size replaces a pixel size kept from the header.
    width_ = image.width();
    height_ = image.height();
    bitmap_ = std::move(image);
    return true;
}

} // namespace picture
