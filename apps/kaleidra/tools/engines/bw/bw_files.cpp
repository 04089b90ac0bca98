/*
 * Builds both BMP formats as complete byte strings in memory and hands them to the atomic writer.
 * Each builder allocates the whole file zero-filled, then writes header fields, colours and pixels
 * at computed offsets, so a field, padding byte or bit that is not written stands as zero. An
 * empty string from a builder means there was nothing to write, and the save functions turn it
 * into a failure without calling the writer.
 */
#include "apps/kaleidra/tools/engines/bw/bw_files.h"

#include "platform/files.h"

namespace kaleidra {

namespace {

// Splits the value low byte first, as BMP needs, whatever the byte order of the machine; bits
// above the sixteenth are dropped. Both out[at] and out[at + 1] must already exist.
void put16(std::string& out, std::size_t at, std::uint32_t v)
{
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, std::size_t at, std::uint32_t v)
{
    put16(out, at, v & 0xFFFF);
    put16(out, at + 2, v >> 16);
}

void putColour(std::string& out, std::size_t at, const BwColour& c)
{
    out[at] = static_cast<char>(c.blue);
    out[at + 1] = static_cast<char>(c.green);
    out[at + 2] = static_cast<char>(c.red);
    out[at + 3] = 0;
}

// File header and 40-byte info header; the caller fills the pixels.
void putHeaders(std::string& out, int width, int height, int bits, std::uint32_t pixelOffset, std::uint32_t imageSize)
{
    // Needs at least 54 zero-filled bytes in out: the fields skipped here, compression among them,
    // rely on that zero.
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, pixelOffset + imageSize);
    put32(out, 10, pixelOffset);
    put32(out, 14, 40);
    put32(out, 18, static_cast<std::uint32_t>(width));
    put32(out, 22, static_cast<std::uint32_t>(height));
    put16(out, 26, 1);
    put16(out, 28, static_cast<std::uint32_t>(bits));
    put32(out, 34, imageSize);
}

} // namespace

std::string twoColourBmpBytes(const BwBuffers& buffers, const BwColourTable& table, const BwProgress& progress)
{
    if (buffers.empty())
        return {};
    const int w = buffers.width(), h = buffers.height();
    // Bits to whole bytes, then up to a multiple of 4: width 33 needs 5 bytes and takes 8.
    const std::size_t stride = ((static_cast<std::size_t>(w) + 7) / 8 + 3) / 4 * 4;
    const std::size_t imageSize = stride * static_cast<std::size_t>(h);
    std::string out(62 + imageSize, '\0');
    putHeaders(out, w, h, 1, 62, static_cast<std::uint32_t>(imageSize));
    putColour(out, 54, table.dark);
    putColour(out, 58, table.light);
    if (progress.start)
        progress.start(h, "Saving");
    const std::uint8_t* pixels = buffers.resultPixels().data();
    for (int y = 0; y < h; ++y) {
        char* row = out.data() + 62 + static_cast<std::size_t>(y) * stride;
        const std::uint8_t* r = pixels + static_cast<std::size_t>(y) * w * 4;
        // Column 10 sets bit 0x80 >> 2 = 0x20 of byte 1; or-ing keeps the bits that earlier pixels
        // set in the same byte.
        for (int x = 0; x < w; ++x)
            if (r[4 * x] >= 20)
                row[x / 8] = static_cast<char>(static_cast<std::uint8_t>(row[x / 8]) | (0x80u >> (x % 8)));
        if (progress.value)
            progress.value(y + 1);
    }
    return out;
}

platform::WriteResult SaveTwoColourBmp(const std::string& path, const BwBuffers& buffers, const BwColourTable& table,
                                       const BwProgress& progress)
{
    const std::string bytes = twoColourBmpBytes(buffers, table, progress);
    return bytes.empty() ? platform::WriteResult{platform::WriteError::Failed} : platform::writeAtomic(path, bytes);
}

std::string bmp32Bytes(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // Fixes the layout at one 32-bit QRgb a pixel, which the cast of the scan lines below depends
    // on.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    const std::size_t imageSize = rowBytes * static_cast<std::size_t>(h);
    std::string out(54 + imageSize, '\0');
    putHeaders(out, w, h, 32, 54, static_cast<std::uint32_t>(imageSize));
    for (int y = 0; y < h; ++y) {
        // QImage counts rows from the top and the file from the bottom, so file row 0 takes
        // picture row h - 1.
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(h - 1 - y));
        char* row = out.data() + 54 + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < w; ++x)
            putColour(out, static_cast<std::size_t>(row - out.data()) + 4 * static_cast<std::size_t>(x),
                      {static_cast<std::uint8_t>(qBlue(in[x])), static_cast<std::uint8_t>(qGreen(in[x])),
                       static_cast<std::uint8_t>(qRed(in[x]))});
    }
    return out;
}

platform::WriteResult Save32BitBmp(const std::string& path, const QImage& picture)
{
    const std::string bytes = bmp32Bytes(picture);
    return bytes.empty() ? platform::WriteResult{platform::WriteError::Failed} : platform::writeAtomic(path, bytes);
}

} // namespace kaleidra
