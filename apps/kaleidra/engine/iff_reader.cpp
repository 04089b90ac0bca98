#include "apps/kaleidra/engine/iff_reader.h"

#include <array>
#include <optional>

#include "imaging/picture/bitmap_module.h"

namespace kaleidra {
namespace {

std::uint32_t be32(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}
int be16(std::string_view b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) << 8 | static_cast<unsigned char>(b[at + 1]);
}

struct Chunk {
    std::size_t data = 0, size = 0;
};

IlbmPicture refuse(IlbmPicture p, const char* why)
{
    p.status = IlbmPicture::Status::CannotRead;
    p.image = QImage();
    p.reason = why;
    return p;
}

} // namespace

IlbmPicture ReadIlbmPicture(std::string_view bytes)
{
    IlbmPicture p;
    if (bytes.size() < 4 || bytes.substr(0, 4) != "FORM") {
        p.reason = "no FORM";
        return p;
    }
    if (bytes.size() < 12)
        return refuse(p, "short FORM");
    const std::size_t formEnd = std::min<std::size_t>(bytes.size(), std::size_t{8} + be32(bytes, 4));
    const std::string_view formType = bytes.substr(8, 4);

    std::optional<Chunk> bmhd, cmap, body;
    for (std::size_t at = 12; at + 8 <= formEnd;) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = be32(bytes, at + 4);
        const std::size_t data = at + 8;
        if (size > formEnd - data) {
            // A chunk running past the FORM: a body may be short (refused
            // below when it does not cover the picture); others are damage.
            if (id == "BODY" && !body)
                body = Chunk{data, formEnd - data};
            break;
        }
        if (id == "BMHD" && !bmhd)
            bmhd = Chunk{data, size};
        else if (id == "CMAP" && !cmap)
            cmap = Chunk{data, size};
        else if (id == "BODY" && !body)
            body = Chunk{data, size};
        at = data + size + (size & 1);
    }

    if (!bmhd || bmhd->size < 11)
        return refuse(p, "no BMHD");
    p.haveHeader = true;
    p.width = be16(bytes, bmhd->data);
    p.height = be16(bytes, bmhd->data + 2);
    const int planes = static_cast<unsigned char>(bytes[bmhd->data + 8]);
    const int compression = static_cast<unsigned char>(bytes[bmhd->data + 10]);
    p.colours = planes == 1 ? 2 : planes == 4 ? 16 : planes == 8 ? 256 : 0;
    if (p.colours != 256 || compression != 1)
        return refuse(p, "not 256 colours with byte-run compression");
    if (formType != "PBM ")
        return refuse(p, "not a chunky (PBM) form");
    if (p.width <= 0 || p.height <= 0 ||
        static_cast<std::int64_t>(p.width) * p.height > picture::kMaxReaderPixels)
        return refuse(p, "bad size");
    if (!cmap || cmap->size < 3)
        return refuse(p, "no CMAP");
    if (!body)
        return refuse(p, "no BODY");

    std::array<QRgb, 256> palette{};
    palette.fill(qRgb(0, 0, 0));
    const std::size_t entries = std::min<std::size_t>(256, cmap->size / 3);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = cmap->data + 3 * i;
        palette[i] = qRgb(static_cast<unsigned char>(bytes[at]), static_cast<unsigned char>(bytes[at + 1]),
                          static_cast<unsigned char>(bytes[at + 2]));
    }

    QImage image(p.width, p.height, QImage::Format_RGB32);
    if (image.isNull())
        return refuse(p, "no memory for the picture");
    image.fill(qRgb(0, 0, 0));
    const int rowBytes = p.width + (p.width & 1);
    int x = 0, y = 0;
    auto advance = [&](int count) {
        x += count;
        if (x > rowBytes - 1) {
            x = 0;
            ++y;
        }
    };
    const std::string_view data = bytes.substr(body->data, body->size);
    std::size_t i = 0;
    while (y < p.height && i < data.size()) {
        const int n = static_cast<unsigned char>(data[i++]);
        if (n <= 128) {
            for (int k = 0; k <= n && y < p.height && i < data.size(); ++k) {
                const auto index = static_cast<unsigned char>(data[i++]);
                if (x < p.width)
                    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = palette[index];
                advance(1);
            }
        } else {
            if (i >= data.size())
                break;
            const QRgb colour = palette[static_cast<unsigned char>(data[i++])];
            const int count = 257 - n;
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int c = x; c < x + count && c < p.width; ++c)
                line[c] = colour;
            advance(count);
        }
    }
    const bool complete = y >= p.height || (y == p.height - 1 && x >= p.width);
    if (!complete)
        return refuse(p, "short BODY");
    p.status = IlbmPicture::Status::Ok;
    p.image = std::move(image);
    return p;
}

std::string ilbmSummary(const IlbmPicture& picture, const std::string& path)
{
    return path + "  " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + "x" +
           std::to_string(picture.colours);
}

std::string ilbmMessage(const IlbmPicture& picture, const std::string& path)
{
    switch (picture.status) {
    case IlbmPicture::Status::Ok:
        return {};
    case IlbmPicture::Status::NotIff:
        return "This is no IFF Picture";
    case IlbmPicture::Status::CannotRead:
        break;
    }
    return "Cannot read: " + path;
}

} // namespace kaleidra
