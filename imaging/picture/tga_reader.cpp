#include "imaging/picture/tga_reader.h"

#include <algorithm>

#include "imaging/picture/picture_size.h"

namespace picture {

namespace {

std::int16_t tgaLe16(const unsigned char* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

QRgb from555(unsigned v)
{
    return qRgb(static_cast<int>(((v >> 10) & 31) << 3), static_cast<int>(((v >> 5) & 31) << 3),
                static_cast<int>((v & 31) << 3));
}

} // namespace

bool ExpandPackets(std::string_view data, int B, std::int64_t pixels, std::string& out)
{
    const std::size_t total = static_cast<std::size_t>(pixels) * static_cast<std::size_t>(B);
    out.clear();
    out.reserve(total);
    std::size_t i = 0;
    while (out.size() < total && i < data.size()) {
        const auto P = static_cast<unsigned char>(data[i]);
        if (P >= 128) {
            if (i + 1 + static_cast<std::size_t>(B) > data.size())
                break;
            const std::string_view pixel = data.substr(i + 1, static_cast<std::size_t>(B));
            for (int n = 0; n < P - 127 && out.size() < total; ++n)
                out.append(pixel);
            i += static_cast<std::size_t>(B) + 1;
        } else {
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

TgaDecode decodeTga(std::string_view file)
{
    TgaDecode d;
    if (file.size() < 18) {
        d.error = "The file ends inside its header.";
        return d;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(file.data());
    TgaHeader& h = d.header;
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
    d.headerRead = true;

    // A TGA file has no signature: a colour map kind or picture kind that no
    // TGA file holds (any text does that) says the file is something else.
    static constexpr int kKinds[] = {0, 1, 2, 3, 9, 10, 11, 32, 33};
    if (h.ColorMapType > 1 || std::find(std::begin(kKinds), std::end(kKinds), h.ImageType) == std::end(kKinds)) {
        d.error = "The file is not a TGA picture.";
        return d;
    }
    const int W = h.ImageWidth, H = h.ImageHeight, depth = h.PixelDepth;
    if (depth != 8 && depth != 16 && depth != 24 && depth != 32) {
        d.error = "TGA pictures of " + std::to_string(depth) + " bits a pixel cannot be shown.";
        return d;
    }
    if (h.ImageType == 32 || h.ImageType == 33 || h.ImageType == 0) {
        d.error = "This kind of TGA picture cannot be shown.";
        return d;
    }
    if (W <= 0 || H <= 0) {
        d.error = "The TGA picture has no valid size.";
        return d;
    }
    if (static_cast<std::int64_t>(W) * H > kMaxReaderPixels) {
        d.error = tooLargeReason(W, H, decodedBytes(W, H, 32), decodedBytes(kMaxReaderPixels, 1, 32));
        return d;
    }
    std::size_t pos = 18 + h.IdLength;
    QRgb palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = qRgb(0, 0, 0);
    if (h.ColorMapType != 0) {
        if (h.ColorMapLength < 0) {
            d.error = "The TGA colour map is damaged.";
            return d;
        }
        const int entryBytes = h.ColorMapDepth == 15 ? 2 : h.ColorMapDepth / 8;
        if (entryBytes != 2 && entryBytes != 3 && entryBytes != 4) {
            d.error = "The TGA colour map is damaged.";
            return d;
        }
        const std::size_t mapBytes = static_cast<std::size_t>(h.ColorMapLength) * static_cast<std::size_t>(entryBytes);
        if (pos + mapBytes > file.size()) {
            d.error = "The file ends before the picture's colour map.";
            return d;
        }
        for (int i = 0; i < std::min<int>(h.ColorMapLength, 256); ++i) {
            const unsigned char* e = b + pos + static_cast<std::size_t>(i) * static_cast<std::size_t>(entryBytes);
            palette[i] = entryBytes == 2 ? from555(static_cast<unsigned>(e[0] | (e[1] << 8))) : qRgb(e[2], e[1], e[0]);
        }
        pos += mapBytes;
    } else if (depth == 8) {
        for (int i = 0; i < 256; ++i)
            palette[i] = qRgb(i, i, i);
    }
    if (pos > file.size()) {
        d.error = "The file ends before the picture's data.";
        return d;
    }
    const std::string_view data = file.substr(pos);
    const int B = depth / 8;
    const std::int64_t pixels = static_cast<std::int64_t>(W) * H;
    const bool rle = h.ImageType == 9 || h.ImageType == 10 || h.ImageType == 11;
    // A run packet gives at most 128 pixels: a smaller file cannot hold them.
    const std::int64_t most = rle ? 128 * static_cast<std::int64_t>(data.size()) : static_cast<std::int64_t>(data.size()) / B;
    if (pixels > most) {
        d.error = "The file ends before the picture's last row.";
        return d;
    }
    std::string expanded;
    std::string_view px;
    if (rle) {
        if (!ExpandPackets(data, B, pixels, expanded)) {
            d.error = "The file ends before the picture's last row.";
            return d;
        }
        px = expanded;
    } else {
        px = data.substr(0, static_cast<std::size_t>(pixels) * static_cast<std::size_t>(B));
    }

    QImage image(W, H, QImage::Format_RGB32);
    if (image.isNull()) {
        d.error = "There is not enough memory for the TGA picture.";
        return d;
    }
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
            default: v = qRgb(p[2], p[1], p[0]); break;
            }
            out[rightToLeft ? W - 1 - c : c] = v;
        }
    }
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
    static constexpr int kTypes[] = {1, 2, 3, 9, 10, 11, 32, 33};
    const bool type = std::find(std::begin(kTypes), std::end(kTypes), header_.ImageType) != std::end(kTypes);
    const int d = header_.PixelDepth;
    return type && (d == 8 || d == 16 || d == 24 || d == 32);
}

} // namespace picture
