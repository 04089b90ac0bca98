/*
 * Turns the bytes of a TGA picture into an RGB32 image, or into a sentence that says why there is
 * none. decodeTga runs the steps in file order: header, refusal by kind and size, colour map,
 * pixel bytes, painting. A position in the file is handed along, so the colour map has to be
 * stepped over before the pixels are read, even when the pixels carry their own colours. The early
 * steps check lengths and the painting relies on those checks, so their order matters. LoadTGA
 * hands decodeTga to its base class and keeps the header.
 */
#include "imaging/picture/tga_reader.h"

#include <algorithm>
#include <optional>

#include "imaging/picture/picture_size.h"

namespace picture {

namespace {

// Low byte first and signed: 0x40 0x01 gives 320, but 0xFF 0xFF gives -1. Stored numbers of 32768
// and more come out negative, which is why sizes and the map length are tested for that.
std::int16_t tgaLe16(const unsigned char* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

// Five bits a channel, red highest. The shift leaves the low three bits zero, so full intensity is
// 31 << 3 = 248, not 255; bit 15 is ignored.
QRgb from555(unsigned v)
{
    return qRgb(static_cast<int>(((v >> 10) & 31) << 3), static_cast<int>(((v >> 5) & 31) << 3),
                static_cast<int>((v & 31) << 3));
}

} // namespace

bool ExpandPackets(std::string_view data, int B, std::int64_t pixels, std::string& out)
{
    // The output is counted in bytes, a multiple of B, and the caller has to bound `pixels` first
    // because this much memory is reserved at once.
    const std::size_t total = static_cast<std::size_t>(pixels) * static_cast<std::size_t>(B);
    out.clear();
    out.reserve(total);
    std::size_t i = 0;
    while (out.size() < total && i < data.size()) {
        const auto P = static_cast<unsigned char>(data[i]);
        // A head byte of 128 or more repeats the one pixel after it P - 127 times: 128 gives one
        // pixel, 255 gives 128. If that pixel is cut short the loop stops with the output
        // unfinished, and the result is false.
        if (P >= 128) {
            if (i + 1 + static_cast<std::size_t>(B) > data.size())
                break;
            const std::string_view pixel = data.substr(i + 1, static_cast<std::size_t>(B));
            for (int n = 0; n < P - 127 && out.size() < total; ++n)
                out.append(pixel);
            i += static_cast<std::size_t>(B) + 1;
        } else {
            // Below 128, P + 1 literal pixels follow: P = 2 at 3 bytes a pixel means 9 bytes. The
            // copy is cut to what the data still holds and the output still needs. Moving on by
            // the full length may pass the end, which ends the loop.
            const std::size_t want = static_cast<std::size_t>(P + 1) * static_cast<std::size_t>(B);
            const std::size_t have = std::min(want, data.size() - (i + 1));
            out.append(data.substr(i + 1, std::min(have, total - out.size())));
            i += want + 1;
        }
    }
    if (out.size() > total)
        out.resize(total);
    return out.size() == total;
}

namespace {

// Picks the fields out by byte offset, so struct padding and the machine's byte order do not
// matter. The caller must supply 18 bytes; no value is judged here.
TgaHeader readHeader(const unsigned char* b)
{
    TgaHeader h;
    h.IdLength = b[0];
    h.ColorMapType = b[1];
    h.ImageType = b[2];
    h.ColorMapStart = tgaLe16(b + 3);
    h.ColorMapLength = tgaLe16(b + 5);
    h.ColorMapDepth = b[7];
    h.XOrigin = tgaLe16(b + 8);
    h.YOrigin = tgaLe16(b + 10);
    h.ImageWidth = tgaLe16(b + 12);
    h.ImageHeight = tgaLe16(b + 14);
    h.PixelDepth = b[16];
    h.ImageDescriptor = b[17];
    return h;
}

// Why the header's picture is not shown, or "" when it can be.
std::string refusal(const TgaHeader& h)
{
    // A TGA file has no signature: a colour map kind or picture kind that no
    // TGA file holds (any text does that) says the file is something else.
    static constexpr int kKinds[] = {0, 1, 2, 3, 9, 10, 11, 32, 33};
    if (h.ColorMapType > 1 || std::find(std::begin(kKinds), std::end(kKinds), h.ImageType) == std::end(kKinds))
        return "The file is not a TGA picture.";
    const int W = h.ImageWidth, H = h.ImageHeight, depth = h.PixelDepth;
    if (depth != 8 && depth != 16 && depth != 24 && depth != 32)
        return "TGA pictures of " + std::to_string(depth) + " bits a pixel cannot be shown.";
    // These kinds pass the test above as TGA but are not decoded, so they get a message of their
    // own.
    if (h.ImageType == 32 || h.ImageType == 33 || h.ImageType == 0)
        return "This kind of TGA picture cannot be shown.";
    if (W <= 0 || H <= 0)
        return "The TGA picture has no valid size.";
    if (static_cast<std::int64_t>(W) * H > kMaxReaderPixels)
        return tooLargeReason(W, H, decodedBytes(W, H, 32), decodedBytes(kMaxReaderPixels, 1, 32));
    return {};
}

// The colour map at `pos` into `palette` (its first 256 entries), `pos` moved
// past it; without a map 8-bit pictures are grey. Returns what is wrong, or "".
std::string readPalette(std::string_view file, const TgaHeader& h, std::size_t& pos, QRgb (&palette)[256])
{
    const auto* b = reinterpret_cast<const unsigned char*>(file.data());
    // With all 256 entries set, a pixel byte can index the table without a check; one beyond a
    // short map paints black.
    for (int i = 0; i < 256; ++i)
        palette[i] = qRgb(0, 0, 0);
    if (h.ColorMapType != 0) {
        if (h.ColorMapLength < 0)
            return "The TGA colour map is damaged.";
        // 15 bits are kept in two bytes, while 15 / 8 would give 1 and be refused.
        const int entryBytes = h.ColorMapDepth == 15 ? 2 : h.ColorMapDepth / 8;
        if (entryBytes != 2 && entryBytes != 3 && entryBytes != 4)
            return "The TGA colour map is damaged.";
        // The whole map counts, also what lies beyond 256 entries, because `pos` must land on the
        // first pixel.
        const std::size_t mapBytes = static_cast<std::size_t>(h.ColorMapLength) * static_cast<std::size_t>(entryBytes);
        if (pos + mapBytes > file.size())
            return "The file ends before the picture's colour map.";
        for (int i = 0; i < std::min<int>(h.ColorMapLength, 256); ++i) {
            const unsigned char* e = b + pos + static_cast<std::size_t>(i) * static_cast<std::size_t>(entryBytes);
            // Entries of 3 and 4 bytes hold blue, green, red; a fourth byte is not used.
            palette[i] = entryBytes == 2 ? from555(static_cast<unsigned>(e[0] | (e[1] << 8))) : qRgb(e[2], e[1], e[0]);
        }
        pos += mapBytes;
    } else if (h.PixelDepth == 8) {
        for (int i = 0; i < 256; ++i)
            palette[i] = qRgb(i, i, i);
    }
    return {};
}

// The pixels' bytes, run packets expanded into `expanded`; none when the
// file ends before the last row.
std::optional<std::string_view> pixelBytes(std::string_view data, const TgaHeader& h, std::string& expanded)
{
    const int B = h.PixelDepth / 8;
    const std::int64_t pixels = static_cast<std::int64_t>(h.ImageWidth) * h.ImageHeight;
    const bool rle = h.ImageType == 9 || h.ImageType == 10 || h.ImageType == 11;
    // A run packet gives at most 128 pixels: a smaller file cannot hold them.
    const std::int64_t most = rle ? 128 * static_cast<std::int64_t>(data.size()) : static_cast<std::int64_t>(data.size()) / B;
    // Refuses before ExpandPackets reserves memory: 100 bytes of packets give at most 12800
    // pixels, 100 plain bytes at 3 a pixel give 33. For plain data this also proves that the view
    // below covers every row.
    if (pixels > most)
        return std::nullopt;
    if (!rle)
        return data.substr(0, static_cast<std::size_t>(pixels) * static_cast<std::size_t>(B));
    if (!ExpandPackets(data, B, pixels, expanded))
        return std::nullopt;
    // The view points into `expanded`, or for plain data into the file, so both must outlive it.
    return std::string_view(expanded);
}

// Rows run bottom up and columns left to right unless the descriptor says otherwise.
void paintPixels(QImage& image, const TgaHeader& h, std::string_view px, const QRgb (&palette)[256])
{
    // Reads W * H * B bytes without a check; pixelBytes has made sure they are there.
    const int W = h.ImageWidth, H = h.ImageHeight, B = h.PixelDepth / 8;
    const bool topDown = (h.ImageDescriptor & 0x20) != 0;
    const bool rightToLeft = (h.ImageDescriptor & 0x10) != 0;
    const auto* p = reinterpret_cast<const unsigned char*>(px.data());
    for (int r = 0; r < H; ++r) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(topDown ? r : H - 1 - r));
        for (int c = 0; c < W; ++c, p += B) {
            QRgb v;
            switch (B) {
            case 1: v = palette[p[0]]; break;
            case 2: v = from555(static_cast<unsigned>(p[0] | (p[1] << 8))); break;
            // Covers 3 and 4 bytes a pixel; the fourth byte is passed over by the step of B, and
            // qRgb makes the pixel opaque.
            default: v = qRgb(p[2], p[1], p[0]); break;
            }
            out[rightToLeft ? W - 1 - c : c] = v;
        }
    }
}

} // namespace

TgaDecode decodeTga(std::string_view file)
{
    TgaDecode d;
    if (file.size() < 18) {
        d.error = "The file ends inside its header.";
        return d;
    }
    // `h` refers to the header inside the result, which therefore stays filled in when a later
    // step fails.
    const TgaHeader& h = d.header = readHeader(reinterpret_cast<const unsigned char*>(file.data()));
    d.headerRead = true;
    if (d.error = refusal(h); !d.error.empty())
        return d;
    std::size_t pos = 18 + h.IdLength;
    QRgb palette[256];
    if (d.error = readPalette(file, h, pos, palette); !d.error.empty())
        return d;
    // The image ID alone may reach past the end of a short file, and substr throws when it starts
    // beyond the end.
    if (pos > file.size()) {
        d.error = "The file ends before the picture's data.";
        return d;
    }
    // Declared out here because `px` may point into it until the painting is done.
    std::string expanded;
    const std::optional<std::string_view> px = pixelBytes(file.substr(pos), h, expanded);
    if (!px) {
        d.error = "The file ends before the picture's last row.";
        return d;
    }
    QImage image(h.ImageWidth, h.ImageHeight, QImage::Format_RGB32);
    if (image.isNull()) {
        d.error = "There is not enough memory for the TGA picture.";
        return d;
    }
    paintPixels(image, h, *px, palette);
    d.image = std::move(image);
    return d;
}

bool LoadTGA::Load(const std::string& fileName)
{
    // The size in pixels is only a decoded picture's.
    const auto size = [](const TgaHeader& h) {
        return std::pair<std::int32_t, std::int32_t>{h.ImageWidth, h.ImageHeight};
    };
    return load(fileName, decodeTga, header_, size, false);
}

bool LoadTGA::IsTGA() const
{
    // Judges the header alone: kinds 32 and 33 count as TGA here although decodeTga refuses them.
    // A default header has kind 0 and gives false.
    static constexpr int kTypes[] = {1, 2, 3, 9, 10, 11, 32, 33};
    const bool type = std::find(std::begin(kTypes), std::end(kTypes), header_.ImageType) != std::end(kTypes);
    const int d = header_.PixelDepth;
    return type && (d == 8 || d == 16 || d == 24 || d == 32);
}

} // namespace picture
