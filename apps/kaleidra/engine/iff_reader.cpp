/*
 * Reads an IFF picture held in memory into an RGB32 image. ReadIlbmPicture checks the signature,
 * has findChunks note where the chunks lie, fills in the header fields and hands over to
 * readPlanar or readChunky by form type. One IlbmPicture is passed along by value, and a refusal
 * after the signature check goes through refuse, which keeps the header fields so that a caption
 * can still be made. Chunks are offsets and views into the caller's bytes, not copies, and size
 * checks come before the image is allocated.
 */
#include "apps/kaleidra/engine/iff_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "imaging/picture/bitmap_reader.h"
#include "imaging/picture/picture_size.h"
#include "platform/text.h"

namespace kaleidra {
namespace {

// The caller must make sure that four bytes exist at `at`. The casts through unsigned char stop
// bytes of 0x80 and above from being sign-extended into the higher bits.
std::uint32_t be32(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}
// The result is 0..65535, never negative; bytes 0x01 0x40 give 320. Two bytes must exist at `at`.
int be16(std::string_view b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) << 8 | static_cast<unsigned char>(b[at + 1]);
}

// `data` is an offset from the start of the file, just past the chunk's 8-byte head.
struct Chunk {
    std::size_t data = 0, size = 0;
};

// Width, height, colours and haveHeader survive, so ilbmSummary still works for a refused picture.
IlbmPicture refuse(IlbmPicture p, std::string why)
{
    p.status = IlbmPicture::Status::CannotRead;
    p.image = QImage();
    p.reason = std::move(why);
    return p;
}

// Why the header's size is refused: 0, or more pixels than the readers take
// (said in the picture readers' words); empty when it is not.
std::string sizeRefusal(const IlbmPicture& p)
{
    if (p.width <= 0 || p.height <= 0)
        return "the picture's size is 0";
    // The product is taken in 64 bits: 65535 x 65535 = 4294836225 does not fit in an int.
    if (static_cast<std::int64_t>(p.width) * p.height <= picture::kMaxReaderPixels)
        return {};
    return picture::tooLargeReason(p.width, p.height, picture::decodedBytes(p.width, p.height, 32),
                                   picture::decodedBytes(picture::kMaxReaderPixels, 1, 32));
}

// Amiga display modes in CAMG that change what the plane values mean.
constexpr std::uint32_t kHoldAndModify = 0x800, kExtraHalfBrite = 0x80;

// The views point into the file's bytes and must not outlive them. hasBody tells a missing BODY
// from an empty one.
struct Planar {
    int planes = 0, masking = 0, compression = 0;
    std::uint32_t viewModes = 0;
    std::string_view cmap, body;
    bool hasBody = false;
};

// Byte-run 1 as every planar writer uses it: n 0..127 copies n + 1 bytes,
// n 129..255 repeats the next byte 257 - n times, 128 is nothing. Runs may
// cross rows and planes. False when the data ends before `out` is full.
bool unpackByteRun(std::string_view data, std::vector<std::uint8_t>& out)
{
    // The bytes 2, 7, 8, 9, 254, 5 unpack to 7 8 9 5 5 5: a literal of three, then 257 - 254 = 3
    // copies.
    std::size_t i = 0, o = 0;
    while (o < out.size()) {
        if (i >= data.size())
            return false;
        const int n = static_cast<unsigned char>(data[i++]);
        if (n < 128) {
            // A last run longer than the room left is clipped, not refused. `out` is then full and
            // the loop ends, so `i` is not used again even if it passed the end of the data.
            const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n) + 1, out.size() - o);
            if (count > data.size() - i)
                return false;
            std::copy_n(reinterpret_cast<const std::uint8_t*>(data.data()) + i, count, out.begin() + static_cast<std::ptrdiff_t>(o));
            i += static_cast<std::size_t>(n) + 1;
            o += count;
        } else if (n > 128) {
            if (i >= data.size())
                return false;
            const auto value = static_cast<std::uint8_t>(data[i++]);
            const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(257 - n), out.size() - o);
            std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(o), count, value);
            o += count;
        }
    }
    return true;
}

IlbmPicture readPlanar(IlbmPicture p, const Planar& f)
{
    // The checks run before anything is allocated, and the arithmetic below depends on them: a
    // plane count of 1 to 8 or 24, a positive size, and a body to read.
    if (!(f.planes >= 1 && f.planes <= 8) && f.planes != 24)
        return refuse(p, "the picture has a number of bit-planes this program does not read");
    if (f.compression > 1)
        return refuse(p, "the picture is compressed in a way this program does not read");
    if (f.masking > 3)
        return refuse(p, "the picture's mask is of an unknown kind");
    if (std::string why = sizeRefusal(p); !why.empty())
        return refuse(p, std::move(why));
    const bool indexed = f.planes <= 8;
    if (indexed && f.cmap.size() < 3)
        return refuse(p, "the picture has no colour map (CMAP)");
    if (!f.hasBody)
        return refuse(p, "the picture has no data (BODY)");

    // Each plane row is padded to 16 pixels; a mask plane (masking 1)
    // follows the colour planes of each row and is skipped.
    const std::size_t rowBytes = static_cast<std::size_t>((p.width + 15) / 16) * 2;
    // Mask kinds other than 1 store no extra plane, so they change nothing in the layout.
    const std::size_t stored = static_cast<std::size_t>(f.planes) + (f.masking == 1 ? 1 : 0);
    // A 320-pixel row takes 40 bytes a plane; with 5 planes and a mask a line is 240 bytes, and
    // 200 lines need 48000.
    const std::size_t lineBytes = rowBytes * stored;
    const std::size_t needed = lineBytes * static_cast<std::size_t>(p.height);
    // A run of two bytes gives at most 128: a body too small for that is short
    // before anything is allocated for it.
    if (f.body.size() < (f.compression == 0 ? needed : needed / 64))
        return refuse(p, "the picture's data ends before its last row");
    std::vector<std::uint8_t> raw(needed);
    if (f.compression == 0) {
        std::copy_n(reinterpret_cast<const std::uint8_t*>(f.body.data()), raw.size(), raw.begin());
    } else if (!unpackByteRun(f.body, raw)) {
        return refuse(p, "the picture's data ends before its last row");
    }

    std::array<QRgb, 256> palette{};
    // Indexes beyond a short colour map show as black.
    palette.fill(qRgb(0, 0, 0));
    const std::size_t entries = std::min<std::size_t>(256, f.cmap.size() / 3);
    for (std::size_t i = 0; i < entries; ++i)
        palette[i] = qRgb(static_cast<unsigned char>(f.cmap[3 * i]), static_cast<unsigned char>(f.cmap[3 * i + 1]),
                          static_cast<unsigned char>(f.cmap[3 * i + 2]));
    // Hold-and-modify wins over half-brite when both flags are set. With other plane counts the
    // flag is ignored and the values are plain indexes.
    const bool ham = indexed && (f.viewModes & kHoldAndModify) && (f.planes == 6 || f.planes == 8);
    // Entries 32..63 become the first 32 at half brightness, replacing whatever the map held
    // there: 200 becomes 100, 255 becomes 127.
    if (indexed && !ham && (f.viewModes & kExtraHalfBrite) && f.planes == 6)
        for (std::size_t i = 0; i < 32; ++i)
            palette[i + 32] = qRgb(qRed(palette[i]) / 2, qGreen(palette[i]) / 2, qBlue(palette[i]) / 2);

    QImage image(p.width, p.height, QImage::Format_RGB32);
    if (image.isNull())
        return refuse(p, "no memory for the picture");
    // Room for the padding pixels too, since the loop below unpacks whole plane rows.
    std::vector<std::uint32_t> values(rowBytes * 8);
    const int dataBits = f.planes - 2; // hold-and-modify: the value's bits below its two control bits
    for (int y = 0; y < p.height; ++y) {
        const std::uint8_t* line = raw.data() + static_cast<std::size_t>(y) * lineBytes;
        std::fill(values.begin(), values.end(), 0u);
        // Only the colour planes are visited; the mask row is passed over because lineBytes
        // includes it.
        for (int plane = 0; plane < f.planes; ++plane) {
            const std::uint8_t* row = line + static_cast<std::size_t>(plane) * rowBytes;
            // The highest bit of a byte is the leftmost pixel, and plane 0 supplies the lowest bit
            // of the value: a pixel set in planes 0 and 2 gets 5.
            for (std::size_t b = 0; b < rowBytes; ++b)
                for (int bit = 0; bit < 8; ++bit)
                    values[b * 8 + static_cast<std::size_t>(bit)] |= static_cast<std::uint32_t>((row[b] >> (7 - bit)) & 1) << plane;
        }
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Each row starts again from colour 0, so no held colour carries over from the row above.
        QRgb held = palette[0];
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t v = values[static_cast<std::size_t>(x)];
            if (!indexed) {
                // Planes 0..7 hold red, 8..15 green and 16..23 blue, lowest bit first.
                out[x] = qRgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v >> 16));
            } else if (!ham) {
                // With at most 8 planes the value is below 256 and stays inside the palette.
                out[x] = palette[v];
            } else {
                const int data = static_cast<int>(v & ((1u << dataBits) - 1));
                // Both forms stretch the value to the full 0..255: four bits 15 x 17 = 255, six
                // bits 63 gives 252 | 3 = 255.
                const int level = dataBits == 4 ? data * 17 : (data << 2) | (data >> 4);
                // Control 0 loads a palette colour; 1, 2 and 3 change only blue, red or green of
                // the held one. With 6 planes the value 47 has control 2 and data 15, so red
                // becomes 255.
                switch (v >> dataBits) {
                case 0: held = palette[static_cast<std::size_t>(data)]; break;
                case 1: held = qRgb(qRed(held), qGreen(held), level); break;
                case 2: held = qRgb(level, qGreen(held), qBlue(held)); break;
                default: held = qRgb(qRed(held), level, qBlue(held)); break;
                }
                out[x] = held;
            }
        }
    }
    p.status = IlbmPicture::Status::Ok;
    p.image = std::move(image);
    return p;
}

// The chunks of a FORM the reader uses, each the first of its kind.
struct FormChunks {
    std::optional<Chunk> bmhd, cmap, body, camg;
    bool cutShort = false; // a chunk before the body runs past the file's end
};

// formEnd must not exceed the size of `bytes`; every read here is checked against formEnd alone.
FormChunks findChunks(std::string_view bytes, std::size_t formEnd)
{
    FormChunks c;
    // The first chunk follows the form's name, its length and its type, 12 bytes in all.
    for (std::size_t at = 12; at + 8 <= formEnd;) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = be32(bytes, at + 4);
        const std::size_t data = at + 8;
        // Comparing with what is left, instead of adding size to the offset, cannot overflow.
        if (size > formEnd - data) {
            // A chunk running past the FORM: a body may be short (refused
            // below when it does not cover the picture); others are damage.
            if (id == "BODY" && !c.body)
                c.body = Chunk{data, formEnd - data};
            else
                c.cutShort = !c.body;
            // The next chunk's place is unknown after an overlong one, so the walk ends. Damage
            // after a body already found does not count as cut short.
            break;
        }
        // Later chunks of a kind already found are stepped over. CAMG must hold 4 bytes because
        // the caller reads it with be32.
        if (id == "BMHD" && !c.bmhd)
            c.bmhd = Chunk{data, size};
        else if (id == "CMAP" && !c.cmap)
            c.cmap = Chunk{data, size};
        else if (id == "BODY" && !c.body)
            c.body = Chunk{data, size};
        else if (id == "CAMG" && !c.camg && size >= 4)
            c.camg = Chunk{data, size};
        // Chunks start at even distances: one of 11 bytes is followed by a pad byte, so the walk
        // moves on 12.
        at = data + size + (size & 1);
    }
    return c;
}

// A chunky (PBM) picture of 256 colours with byte-run compression, its
// header already read into `p`.
IlbmPicture readChunky(IlbmPicture p, std::string_view bytes, const Chunk& cmap, const Chunk& body)
{
    // The caller has already checked the size, the plane count and the compression, and that a
    // colour map exists.
    std::array<QRgb, 256> palette{};
    palette.fill(qRgb(0, 0, 0));
    const std::size_t entries = std::min<std::size_t>(256, cmap.size / 3);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = cmap.data + 3 * i;
        palette[i] = qRgb(static_cast<unsigned char>(bytes[at]), static_cast<unsigned char>(bytes[at + 1]),
                          static_cast<unsigned char>(bytes[at + 2]));
    }

    QImage image(p.width, p.height, QImage::Format_RGB32);
    if (image.isNull())
        return refuse(p, "no memory for the picture");
    image.fill(qRgb(0, 0, 0));
    const int rowBytes = p.width + (p.width & 1);
    int x = 0, y = 0;
    // Keeps x within 0..rowBytes - 1 by dropping any overshoot. In a 10-pixel row a run of 5 from
    // column 8 paints columns 8 and 9, and the next data starts at column 0 of the row below.
    auto advance = [&](int count) {
        x += count;
        if (x > rowBytes - 1) {
            x = 0;
            ++y;
        }
    };
    const std::string_view data = bytes.substr(body.data, body.size);
    std::size_t i = 0;
    while (y < p.height && i < data.size()) {
        const int n = static_cast<unsigned char>(data[i++]);
        // Unlike unpackByteRun, 128 is a literal here, of 129 indexes. Literals advance one index
        // at a time and so continue on the next row.
        if (n <= 128) {
            for (int k = 0; k <= n && y < p.height && i < data.size(); ++k) {
                const auto index = static_cast<unsigned char>(data[i++]);
                // The pad byte of an odd width is consumed but not painted.
                if (x < p.width)
                    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = palette[index];
                advance(1);
            }
        } else {
            if (i >= data.size())
                break;
            const QRgb colour = palette[static_cast<unsigned char>(data[i++])];
            const int count = 257 - n;
            // The line is fetched before advance, which may move y below the last row.
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int c = x; c < x + count && c < p.width; ++c)
                line[c] = colour;
            advance(count);
        }
    }
    // A last row of odd width may lack its pad byte: at width 5, x stops at 5 without wrapping,
    // yet every pixel is painted.
    const bool complete = y >= p.height || (y == p.height - 1 && x >= p.width);
    if (!complete)
        return refuse(p, "the picture's data ends before its last row");
    p.status = IlbmPicture::Status::Ok;
    p.image = std::move(image);
    return p;
}

} // namespace

IlbmPicture ReadIlbmPicture(std::string_view bytes)
{
    IlbmPicture p;
    // The status stays NotIff here, its initial value, so ilbmMessage gives the other wording.
    if (bytes.size() < 4 || bytes.substr(0, 4) != "FORM") {
        p.reason = "the file is not an IFF picture";
        return p;
    }
    if (bytes.size() < 12)
        return refuse(p, "the file ends inside its header");
    // The stored length counts from byte 8 on. A length beyond the file is cut to the file's size,
    // and the chunk walk then finds what is incomplete.
    const std::size_t formEnd = std::min<std::size_t>(bytes.size(), std::size_t{8} + be32(bytes, 4));
    const std::string_view formType = bytes.substr(8, 4);

    const auto [bmhd, cmap, body, camg, cutShort] = findChunks(bytes, formEnd);
    if (cutShort)
        return refuse(p, "the file ends before the picture's data");
    // The fields read below reach up to offset 10, hence at least 11 bytes.
    if (!bmhd || bmhd->size < 11)
        return refuse(p, "the picture has no header (BMHD)");
    p.haveHeader = true;
    p.width = be16(bytes, bmhd->data);
    p.height = be16(bytes, bmhd->data + 2);
    const int planes = static_cast<unsigned char>(bytes[bmhd->data + 8]);
    const int masking = static_cast<unsigned char>(bytes[bmhd->data + 9]);
    const int compression = static_cast<unsigned char>(bytes[bmhd->data + 10]);
    // 5 planes give 32 and 24 give 16777216; an unsupported count gives 0 and is refused later.
    p.colours = planes >= 1 && planes <= 8 ? 1 << planes : planes == 24 ? 1 << 24 : 0;
    if (formType == "ILBM") {
        Planar planar;
        planar.planes = planes;
        planar.masking = masking;
        planar.compression = compression;
        // Without a CAMG chunk no mode flag is set, and the values are plain indexes or direct
        // colours.
        planar.viewModes = camg ? be32(bytes, camg->data) : 0;
        planar.cmap = cmap ? bytes.substr(cmap->data, cmap->size) : std::string_view();
        planar.body = body ? bytes.substr(body->data, body->size) : std::string_view();
        planar.hasBody = body.has_value();
        return readPlanar(std::move(p), planar);
    }
    if (formType != "PBM ")
        return refuse(p, "the form is neither a planar (ILBM) nor a chunky (PBM) picture");
    if (planes != 8 || compression != 1)
        return refuse(p, "a chunky picture other than 256 colours with byte-run compression");
    // readChunky does not check the size itself, so this must come before it.
    if (std::string why = sizeRefusal(p); !why.empty())
        return refuse(p, std::move(why));
    if (!cmap || cmap->size < 3)
        return refuse(p, "the picture has no colour map (CMAP)");
    if (!body)
        return refuse(p, "the picture has no data (BODY)");
    return readChunky(std::move(p), bytes, *cmap, *body);
}

// Looks at the name only; ReadIlbmPicture decides by the contents.
bool isIffName(std::string_view path)
{
    for (const std::string_view ext : {std::string_view(".lbm"), std::string_view(".iff"), std::string_view(".ilbm")}) {
        if (platform::endsWithAsciiNoCase(path, ext))
            return true;
    }
    return false;
}

// The numbers are meaningful only once haveHeader is set; before that they are 0.
std::string ilbmSummary(const IlbmPicture& picture, const std::string& path)
{
    return path + "  " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + "x" +
           std::to_string(picture.colours);
}

// The detailed reason is not part of this text; it stays in picture.reason for the caller.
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
