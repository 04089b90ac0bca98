#include "imaging/picture/pixel_buffer.h"

#include <cmath>
#include <cstring>

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "imaging/picture/parallel.h"
#include "imaging/picture/picture_box.h"

namespace picture {

PixelBuffer PixelBuffer::padded(int width, int height)
{
    PixelBuffer b;
    b.width = width;
    b.height = height;
    b.rowBytes = ScanLineBytes(width);
    // The cast comes before the multiplication, so the byte count is worked out in size_t and not
    // in int.
    b.bytes.assign(static_cast<std::size_t>(b.rowBytes) * height, 0);
    return b;
}

PixelBuffer PixelBuffer::unpadded(int width, int height)
{
    PixelBuffer b;
    b.width = width;
    b.height = height;
    b.rowBytes = 3 * width;
    b.bytes.assign(static_cast<std::size_t>(b.rowBytes) * height, 0);
    return b;
}

PixelBuffer bufferFromImage(const QImage& source)
{
    if (source.isNull())
        return {};
    // The loop below reads a line as 32-bit QRgb values, so other formats are converted first.
    // Alpha is dropped, as the buffer has three bytes a pixel.
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
        ? source
        : source.convertToFormat(QImage::Format_RGB32);
    PixelBuffer b = PixelBuffer::padded(image.width(), image.height());
    parallelRows(0, b.height, 4L * b.width, [&](int first, int last, const RowTick&) {
        for (int r = first; r < last; ++r) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(b.height - 1 - r));
            std::uint8_t* out = b.row(r);
            for (int x = 0; x < b.width; ++x) {
                const QRgb c = line[x];
                out[3 * x] = static_cast<std::uint8_t>(qBlue(c));
                out[3 * x + 1] = static_cast<std::uint8_t>(qGreen(c));
                out[3 * x + 2] = static_cast<std::uint8_t>(qRed(c));
            }
        }
    });
    return b;
}

QImage imageFromBuffer(const PixelBuffer& b)
{
    if (b.empty() || b.width <= 0 || b.height <= 0)
        return {};
    QImage image(b.width, b.height, QImage::Format_RGB32);
    uchar* bits = image.bits();   // detached here, once, before the rows are shared out
    const qsizetype stride = image.bytesPerLine();
    parallelRows(0, b.height, 4L * b.width, [&](int first, int last, const RowTick&) {
        for (int r = first; r < last; ++r) {
            auto* line = reinterpret_cast<QRgb*>(bits + stride * (b.height - 1 - r));
            const std::uint8_t* in = b.row(r);
            for (int x = 0; x < b.width; ++x)
                line[x] = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
        }
    });
    return image;
}

BitmapInfoHeader headerFor(const PixelBuffer& buffer)
{
    BitmapInfoHeader h;
    h.biWidth = buffer.width;
    h.biHeight = buffer.height;
    // Rows are counted as padded whatever buffer.rowBytes says: 5 x 2 pixels give 16 * 2 = 32.
    h.biSizeImage = ScanLineBytes(buffer.width) * buffer.height;
    return h;
}

bool PictureToPixelArray(const PictureBox& box, PixelBuffer& buffer, BitmapInfoHeader& header)
{
    // Without a picture, buffer and header keep what they held.
    if (box.Picture.isNull())
        return false;
    buffer = bufferFromImage(box.Picture);
    header = headerFor(buffer);
    return buffer.height > 0;
}

bool PixelArrayToPicture(PictureBox& box, const PixelBuffer& buffer, const BitmapInfoHeader& header)
{
    if (box.Image.isNull() || buffer.empty() || header.biWidth <= 0 || header.biHeight <= 0)
        return false;
    PixelBuffer shown = buffer;
    shown.width = std::min(buffer.width, static_cast<int>(header.biWidth));
    shown.height = std::min(buffer.height, static_cast<int>(header.biHeight));
    const QImage image = imageFromBuffer(buffer).copy(0, buffer.height - shown.height, shown.width, shown.height);
    QPainter p(&box.Image);
    p.drawImage(0, 0, image);
    return true;
}

std::int32_t TranslateColor(std::int32_t colour)
{
    if (colour >= 0)
        return colour;
    const int index = colour & 0xFF;
    // Beside the high bit, only the low byte may be set: 0x80000005 looks up index 5, while
    // 0x80000105 gives -1, as does -1 itself.
    if ((static_cast<std::uint32_t>(colour) & 0x7FFFFF00u) != 0)
        return -1;
    // The system colours a picture may name, by their index.
    static constexpr struct { int index; QPalette::ColorRole role; } kRoles[] = {
        {1, QPalette::Window}, {4, QPalette::Window}, {5, QPalette::Base}, {6, QPalette::Shadow},
        {7, QPalette::WindowText}, {8, QPalette::Text}, {13, QPalette::Highlight},
        {14, QPalette::HighlightedText}, {15, QPalette::Button}, {16, QPalette::Dark},
        {18, QPalette::ButtonText}, {20, QPalette::Light}, {21, QPalette::Shadow},
        {22, QPalette::Midlight}, {23, QPalette::ToolTipText}, {24, QPalette::ToolTipBase}};
    for (const auto& r : kRoles) {
        if (r.index == index) {
            const QColor c = QGuiApplication::palette().color(r.role);
            return c.red() | (c.green() << 8) | (c.blue() << 16);
        }
    }
    return -1;
}

SplitColour SplitRGB(std::int32_t c)
{
    SplitColour s{};
    s.SplitBlue = c / 65536;
    // For 0x00C08040 blue is 192, green then 128, and 64 is left for red.
    s.SplitGreen = (c - s.SplitBlue * 65536) / 256;
    s.SplitRed = c - s.SplitBlue * 65536 - s.SplitGreen * 256;
    return s;
}

double PointAngle(double y, double x)
{
    if (x == 0) {
        if (y == 0)
            return 0;
        // For y = 1 this is atan(10000), about 1.5707, just short of pi / 2.
        return std::atan(y / 0.0001);
    }
    double a = std::atan(y / x);
    // atan covers only the right half plane; adding pi makes the results run from -pi / 2 to 3 *
    // pi / 2.
    if (x < 0)
        a += kPi;
    return a;
}

double BesselJ1(double x)
{
    const double h = x / 2;
    double sum = 1;
    double term = 1;
    for (int k = 1; k < 200; ++k) {
        // Each term comes from the one before, so no factorial is needed. At x = 2, h is 1 and the
        // terms are 1, -1/2, 1/12, -1/144, which sum to about 0.576.
        term *= -(h * h) / (static_cast<double>(k) * (k + 1));
        sum += term;
        if (std::fabs(term) <= 1e-8)
            break;
    }
    return h * sum;
}

} // namespace picture
