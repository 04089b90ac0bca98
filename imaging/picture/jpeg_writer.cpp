#include "imaging/picture/jpeg_writer.h"

#include <QBuffer>
#include <QImageWriter>

#include "platform/files.h"
#include "imaging/picture/picture_box.h"

namespace picture {

std::int32_t JpgWidth = 0;
std::int32_t JpgHeight = 0;
std::int32_t JpgQuality = 50;
std::int32_t JpgQuality2 = 100;

bool SaveDIB(const QImage& image, const std::string& fileName, std::int32_t quality, std::string* error)
{
    auto fail = [&](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };
    if (image.isNull())
        return fail("There is no picture to save.");
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return fail("The JPEG encoder failed: " + writer.errorString().toStdString());
    if (!platform::writeAtomic(fileName, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return fail("The file " + fileName + " could not be written.");
    return true;
}

bool SavePictureAsJpeg(const std::string& fileName, std::int32_t quality, const PictureBox& box, std::string* error)
{
    if (box.Image.isNull() || JpgWidth < 1 || JpgHeight < 1) {
        if (error)
            *error = "There is no picture to save.";
        return false;
    }
    // Parts beyond the box come out black, as a copy of a smaller box would.
    QImage dib(JpgWidth, JpgHeight, QImage::Format_RGB32);
    dib.fill(Qt::black);
    for (int y = 0; y < std::min(JpgHeight, box.Image.height()); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(box.Image.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(dib.scanLine(y));
        std::copy(src, src + std::min(JpgWidth, box.Image.width()), dst);
    }
    return SaveDIB(dib, fileName, quality, error);
}

} // namespace picture
