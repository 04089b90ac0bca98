/*
 * Encodes pictures as JPEG and writes them to disk, and works out where scroll bars go around a
 * viewport. Saving a box first copies its top-left part, sized by the shared JpgWidth and
 * JpgHeight, so these must be set before the call. The quality comes in as an argument; the two
 * shared quality values are not read here.
 */
#include "imaging/picture/jpeg_writer.h"

#include <algorithm>

#include <QBuffer>
#include <QImageWriter>

#include "imaging/picture/numeric.h"
#include "imaging/picture/picture_box.h"
#include "platform/files.h"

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
    // The whole file is built in memory first, so a failing encoder leaves an existing target file
    // as it was.
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return fail("The JPEG encoder failed: " + writer.errorString().toStdString());
    if (const platform::WriteResult written =
            platform::writeAtomic(fileName, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        !written)
        return fail("The file " + fileName + " could not be written (" + written.reason() + ").");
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
    // A new QImage holds undefined pixels, and the loop below may not reach them all.
    dib.fill(Qt::black);
    for (int y = 0; y < std::min(JpgHeight, box.Image.height()); ++y) {
        // Rows are copied as 32-bit pixels, so the box's image must be in a 32-bit format.
        const auto* src = reinterpret_cast<const QRgb*>(box.Image.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(dib.scanLine(y));
        std::copy(src, src + std::min(JpgWidth, box.Image.width()), dst);
    }
    return SaveDIB(dib, fileName, quality, error);
}

namespace {

ScrollBarPlace fitOne(double picture, double view)
{
    ScrollBarPlace bar;
    // A 500-unit picture in a 300-unit view gives 212; one of equal size still scrolls 12.
    const double max = picture - view + 12;
    // Clamping comes before the narrowing, so a huge picture stops at 32767 instead of wrapping.
    bar.Max = static_cast<std::int16_t>(roundEven(std::clamp(max, -32768.0, 32767.0)));
    // Rounded first, then divided with truncation: a view of 305 gives 30.
    bar.LargeChange = roundEven(std::clamp(view, -2e9, 2e9)) / 10;
    bar.SmallChange = 1;
    bar.Length = view;
    bar.Visible = !(picture < view);
    return bar;
}

} // namespace

ScrollBarsFit FitScrollBars(const ViewRect& viewport, double pictureWidth, double pictureHeight)
{
    ScrollBarsFit fit;
    fit.horizontal = fitOne(pictureWidth, viewport.width);
    fit.horizontal.Top = viewport.top + viewport.height + 1;
    fit.horizontal.Left = viewport.left;
    fit.vertical = fitOne(pictureHeight, viewport.height);
    fit.vertical.Top = viewport.top;
    fit.vertical.Left = viewport.left + viewport.width + 1;
    return fit;
}

} // namespace picture
