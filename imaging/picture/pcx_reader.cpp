/*
 * Decodes a PCX file held in memory into an RGB32 image. decodePcx reads the 128-byte header,
 * settles size and pixel layout, expands the rows, builds a palette and paints, and the first
 * check that fails ends the work with a reason in error and a null image. The order matters:
 * paintRows and fillPalette test no bounds of their own against the header's numbers and rely on
 * the checks made before them. LoadPCX hands decodePcx to the base class's load and keeps the
 * header for its questions about the file.
 */
#include "imaging/picture/pcx_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "imaging/picture/picture_size.h"

namespace picture {

namespace {

// Low byte first, with a signed result: 7F 02 gives 639 and FF FF gives -1, so sizes built from
// these values must be tested for being negative.
std::int16_t le16(const unsigned char* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

// The caller must supply at least 74 readable bytes; decodePcx ensures 128. Taking each field by
// its offset keeps the result independent of struct padding and of the machine's byte order.
PcxHeader parseHeader(const unsigned char* h)
{
    PcxHeader x;
    x.Manufacturer = h[0];
    x.Version = h[1];
    x.Encoding = h[2];
    x.BitsPerPixel = h[3];
    x.XMin = le16(h + 4);
    x.YMin = le16(h + 6);
    x.XMax = le16(h + 8);
    x.YMax = le16(h + 10);
    x.HDpi = le16(h + 12);
    x.VDpi = le16(h + 14);
    std::memcpy(x.ColorMap, h + 16, 48);
    x.Reserved = h[64];
    x.NPlanes = h[65];
    x.BytesPerLine = le16(h + 66);
    x.PaletteInfo = le16(h + 68);
    x.HScreenSize = le16(h + 70);
    x.VScreenSize = le16(h + 72);
    return x;
}

// Run-length expansion over the image data: a byte of 192 or more is a run of
// (byte - 192) copies of the next byte (a run head at the very end takes 0);
// stops once `wanted` bytes are out.
std::vector<unsigned char> expandRuns(std::string_view data, std::size_t wanted)
{
    // The data is one stream: a run may cross from one plane or row into the next, since nothing
    // here stops at a row's end.
    std::vector<unsigned char> out;
    out.reserve(wanted);
    const std::size_t n = data.size();
    std::size_t i = 0;
    while (i < n && out.size() < wanted) {
        const auto b = static_cast<unsigned char>(data[i]);
        // The bytes 195, 7 give 7, 7, 7. A pixel byte of 192 or more has to be stored as a run, so
        // 200 arrives as 193, 200. A head of 192 gives no bytes yet still uses up its pair.
        if (b >= 192) {
            const unsigned char value = i + 1 < n ? static_cast<unsigned char>(data[i + 1]) : 0;
            // The cap cuts a run that reaches past the last row, so the output never exceeds
            // `wanted`.
            out.insert(out.end(), std::min<std::size_t>(b - 192u, wanted - out.size()), value);
            i += 2;
        } else {
            out.push_back(b);
            i += 1;
        }
    }
    return out;
}

enum class Kind { Mono, Planar16, Packed16, Colour256, TrueColour };

struct Layout {
    Kind kind;
    std::int64_t neededRow; // bytes of one plane that W pixels need
};

// The pixel layouts shown; none for any other bits and planes.
std::optional<Layout> layoutOf(int bits, int planes, std::int16_t W)
{
    // Part bytes count as whole ones: 9 pixels of 1 bit need 2 bytes, and below, 5 pixels of 4
    // bits need 3.
    if (bits == 1 && planes == 1)
        return Layout{Kind::Mono, (W + 7) / 8};
    if (bits == 1 && planes == 4)
        return Layout{Kind::Planar16, (W + 7) / 8};
    if (bits == 4 && planes == 1)
        return Layout{Kind::Packed16, (W + 1) / 2};
    if (bits == 8 && planes == 1)
        return Layout{Kind::Colour256, W};
    if (bits == 8 && planes == 3)
        return Layout{Kind::TrueColour, W};
    return std::nullopt;
}

// The rows' bytes after the header, run pairs expanded; none when the file
// ends before the last row.
std::optional<std::vector<unsigned char>> rowBytes(std::string_view file, const PcxHeader& h, std::int64_t needed)
{
    // substr throws when the file is shorter than 128 bytes, so the header length must have been
    // checked before this call.
    const std::string_view data = file.substr(128);
    // A run byte pair gives at most 63 bytes: a smaller file cannot hold the rows.
    const std::int64_t most = h.Encoding == 1 ? 63 * static_cast<std::int64_t>(data.size()) : static_cast<std::int64_t>(data.size());
    // Tested before expandRuns reserves `needed` bytes, so a tiny file with a huge size in its
    // header asks for no memory: 100 data bytes can give at most 6300.
    if (needed > most)
        return std::nullopt;
    std::vector<unsigned char> rows;
    if (h.Encoding == 1)
        rows = expandRuns(data, static_cast<std::size_t>(needed));
    else
        rows.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(needed));
    // Passing the bound above is not enough, because a byte outside a run gives just one byte.
    if (static_cast<std::int64_t>(rows.size()) < needed)
        return std::nullopt;
    return rows;
}

// 16 colours come from the header; 256 from the file's end when marked there,
// else grey.
void fillPalette(Kind kind, const PcxHeader& h, std::string_view file, QRgb (&palette)[256])
{
    // Sets just the entries the kind can index: 2, 16 or 256. For TrueColour the palette stays
    // unset, and paintRows does not read it there.
    if (kind == Kind::Mono) {
        palette[0] = qRgb(0, 0, 0);
        palette[1] = qRgb(255, 255, 255);
    } else if (kind == Kind::Planar16 || kind == Kind::Packed16) {
        for (int i = 0; i < 16; ++i)
            palette[i] = qRgb(h.ColorMap[3 * i], h.ColorMap[3 * i + 1], h.ColorMap[3 * i + 2]);
    } else if (kind == Kind::Colour256) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
        // In a file of 1000 bytes the marker is at 231, colour 0 at 232 and colour 255 at 997 to
        // 999. The size test keeps the subtraction from wrapping below zero.
        const bool marked = file.size() >= 769 && static_cast<unsigned char>(file[file.size() - 769]) == 12;
        for (int i = 0; i < 256; ++i) {
            if (marked) {
                const auto* p = bytes + file.size() - 768 + 3 * i;
                palette[i] = qRgb(p[0], p[1], p[2]);
            } else {
                palette[i] = qRgb(i, i, i);
            }
        }
    }
}

// Each row holds its planes one after another, `bpl` bytes each.
void paintRows(QImage& image, Kind kind, const std::vector<unsigned char>& rows, std::int32_t bpl, std::int32_t L,
               const QRgb (&palette)[256])
{
    const int W = image.width(), H = image.height();
    for (int r = 0; r < H; ++r) {
        // L spans all planes of a row, padding included, so bytes beyond the picture's width are
        // stepped over. The cast makes the product a size_t rather than an int.
        const unsigned char* line = rows.data() + static_cast<std::size_t>(r) * L;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(r));
        for (int x = 0; x < W; ++x) {
            // The leftmost pixel is in the highest bit: x = 10 is bit 5 of byte 1.
            const int bit = 7 - (x & 7);
            switch (kind) {
            case Kind::Mono: out[x] = palette[(line[x >> 3] >> bit) & 1]; break;
            case Kind::Planar16: {
                int v = 0;
                // Plane p supplies bit p of the colour number: set bits in planes 0 and 2 give
                // colour 5.
                for (int p = 0; p < 4; ++p)
                    v |= ((line[p * bpl + (x >> 3)] >> bit) & 1) << p;
                out[x] = palette[v];
                break;
            }
            // The even pixel is in the high half: the byte 3A gives colour 3, then colour 10.
            case Kind::Packed16: out[x] = palette[(x & 1) ? (line[x >> 1] & 0x0F) : (line[x >> 1] >> 4)]; break;
            case Kind::Colour256: out[x] = palette[line[x]]; break;
            case Kind::TrueColour: out[x] = qRgb(line[x], line[bpl + x], line[2 * bpl + x]); break;
            }
        }
    }
}

} // namespace

PcxDecode decodePcx(std::string_view file)
{
    PcxDecode d;
    // Every PCX file starts with the byte 10.
    const bool signed10 = !file.empty() && file[0] == 10;
    if (file.size() < 128) {
        d.error = signed10 ? "The file ends inside its header." : "The file is not a PCX picture.";
        return d;
    }
    d.header = parseHeader(reinterpret_cast<const unsigned char*>(file.data()));
    // Set before the signature test, so a caller still gets the header of a file that is refused
    // from here on.
    d.headerRead = true;
    if (!signed10) {
        d.error = "The file is not a PCX picture.";
        return d;
    }
    const PcxHeader& h = d.header;
    // Both corners belong to the picture, so 0 to 639 is 640 wide. The result is cut to 16 bits: 0
    // to 32767 becomes -32768 and is refused below.
    const auto W = static_cast<std::int16_t>(h.XMax - h.XMin + 1);
    const auto H = static_cast<std::int16_t>(h.YMax - h.YMin + 1);
    const std::int32_t bpl = h.BytesPerLine;
    // At most 255 * 32767, which fits 32 bits; the product with H further down needs 64.
    const std::int32_t L = h.NPlanes * bpl;
    if (W <= 0 || H <= 0 || bpl <= 0) {
        d.error = "The PCX picture has no valid size.";
        return d;
    }
    if (static_cast<std::int64_t>(W) * H > kMaxReaderPixels) {
        d.error = tooLargeReason(W, H, decodedBytes(W, H, 32), decodedBytes(kMaxReaderPixels, 1, 32));
        return d;
    }
    const std::optional<Layout> layout = layoutOf(h.BitsPerPixel, h.NPlanes, W);
    if (!layout) {
        d.error = "This kind of PCX picture (" + std::to_string(h.BitsPerPixel) + " bits, " +
                  std::to_string(h.NPlanes) + " planes) cannot be shown.";
        return d;
    }
    // paintRows reads neededRow bytes from each plane, so shorter lines would make it run into the
    // next plane or past the end of the rows.
    if (bpl < layout->neededRow) {
        d.error = "The PCX picture's lines are shorter than its width.";
        return d;
    }
    const std::optional<std::vector<unsigned char>> rows = rowBytes(file, h, static_cast<std::int64_t>(L) * H);
    if (!rows) {
        d.error = "The file ends before the picture's last row.";
        return d;
    }
    QRgb palette[256];
    fillPalette(layout->kind, h, file, palette);
    QImage image(W, H, QImage::Format_RGB32);
    if (image.isNull()) {
        d.error = "There is not enough memory for the PCX picture.";
        return d;
    }
    paintRows(image, layout->kind, *rows, bpl, L, palette);
    d.image = std::move(image);
    return d;
}

bool LoadPCX::Load(const std::string& fileName)
{
    // The size in pixels is the header's even when nothing could be decoded.
    const auto size = [](const PcxHeader& h) {
        return std::pair<std::int32_t, std::int32_t>{static_cast<std::int16_t>(h.XMax - h.XMin + 1),
                                                     static_cast<std::int16_t>(h.YMax - h.YMin + 1)};
    };
    return load(fileName, decodePcx, header_, size, true);
}

// Stricter than decodePcx, which looks at no version and takes an encoding other than 1 as plain
// bytes: a version 4 file can decode and still get false here.
bool LoadPCX::IsPCX() const
{
    const int v = header_.Version;
    return header_.Manufacturer == 10 && header_.Encoding < 2 && (v == 0 || v == 2 || v == 3 || v == 5);
}

} // namespace picture
