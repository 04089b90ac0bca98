/*
 * Turns a picture in memory into file bytes and a file's bytes back into a picture. Saving runs
 * from writePictureFile through pictureFileBytes, which hands GIF and PNG to the two encoders here
 * and bitmap and TIFF to Qt, then writes the finished bytes in one go. Loading runs from
 * loadPictureFile into loadPictureBytes, which picks a decoder by extension and, on the Qt path,
 * puts size and cut-file checks before the decoding. Failure comes back as an empty string, a null
 * picture, nullopt or false, with the reason in an error string the caller may leave out.
 */
#include "apps/kaleidra/engine/picture_files.h"

#include <algorithm>
#include <map>
#include <vector>

#include <QBuffer>
#include <QImageWriter>

#include <csetjmp>

#include <gif_lib.h>
#include <png.h>

#include "apps/kaleidra/engine/gif_palette.h"
#include "apps/kaleidra/engine/iff_reader.h"
#include "apps/kaleidra/engine/picture_damage.h"
#include "imaging/picture/pcx_reader.h"
#include "imaging/picture/picture_size.h"
#include "imaging/picture/tga_reader.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/text.h"

namespace kaleidra {
namespace {

// Takes a fixed window of four characters and does not look for the dot: "a.png" gives ".PNG", but
// "a.jpeg" gives "JPEG", which matches no key that begins with a dot. A shorter path is used
// whole.
std::string upperExtension(const std::string& path)
{
    return platform::asciiUpper(path.size() >= 4 ? std::string_view(path).substr(path.size() - 4) : path);
}

void setError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

// giflib's output callback. UserData is the string given to EGifOpen, and giflib takes any
// returned count other than `length` as a failed write.
int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}

// Walks a run-length bitmap's codes (8 or 4 bits a pixel) from `at`: true
// when they reach the end-of-picture code or the last row before the data
// ends.
bool runLengthComplete(std::string_view b, std::size_t at, std::int64_t rows, bool fourBits)
{
    // Only the escape codes below move `row`; runs and literals stay within their row, so the
    // width is not needed. A jump may carry `row` past `rows`, hence the test by "less than".
    std::int64_t row = 0;
    while (row < rows) {
        if (at + 2 > b.size())
            return false;
        const int count = static_cast<unsigned char>(b[at]), code = static_cast<unsigned char>(b[at + 1]);
        at += 2;
        if (count > 0)
            continue; // a run of `count` pixels
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (at + 2 > b.size())
                return false;
            // A jump code is followed by columns to the right and then rows down; only the second
            // matters here.
            row += static_cast<unsigned char>(b[at + 1]);
            at += 2;
        } else {
            // `code` literal pixels, padded to a 16-bit boundary.
            const std::size_t bytes = fourBits ? (static_cast<std::size_t>(code) + 1) / 2 : static_cast<std::size_t>(code);
            // Five literal pixels at 4 bits take (5 + 1) / 2 = 3 bytes and one of padding, so 4;
            // at 8 bits they take 5 and one, so 6.
            at += bytes + (bytes & 1);
            if (at > b.size())
                return false;
        }
    }
    return true;
}

void appendPng(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// The output string needs no flushing, but the function must exist: given a null one, libpng falls
// back to its own, which treats the io pointer as a FILE.
void flushPng(png_structp) {}

// libpng reports a failure by a long jump back here, so nothing that needs
// destroying lives in this frame: the rows belong to the caller's picture.
bool writePngRows(png_structp png, png_infop info, const QImage& rgb32, std::string* out)
{
    // The jump target has to be set before the calls below, as any of them may fail. After a jump
    // `out` can hold part of a file, which encodePng throws away.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, appendPng, flushPng);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb32.width()), static_cast<png_uint_32>(rgb32.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 2);
    png_write_info(png, info);
    // RGB32 rows hold B, G, R and a spare byte per pixel in memory.
    png_set_bgr(png);
    // When writing, the filler setting makes libpng drop the fourth byte, so each pixel goes in as
    // 4 bytes and out as 3. It follows png_write_info because it depends on the colour type which
    // that call puts into effect.
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < rgb32.height(); ++y)
        png_write_row(png, rgb32.constScanLine(y));
    png_write_end(png, info);
    return true;
}

} // namespace

SaveFormat saveFormatOf(const std::string& path)
{
    static const std::map<std::string, SaveFormat> kFormats = {
        {".JPG", SaveFormat::Jpeg}, {".GIF", SaveFormat::Gif}, {".TIF", SaveFormat::Tiff},
        {".PNG", SaveFormat::Png},  {".BMP", SaveFormat::Bmp}};
    const auto it = kFormats.find(upperExtension(path));
    return it == kFormats.end() ? SaveFormat::Unknown : it->second;
}

std::string encodeGif(const QImage& image)
{
    // GIF stores width and height in 16 bits each, so 65535 is the largest side.
    if (image.isNull() || image.width() > 65535 || image.height() > 65535)
        return {};
    IndexedPicture indexed = indexForGif(image);
    std::vector<GifColorType> colours;
    for (const QRgb c : indexed.palette)
        colours.push_back({static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                           static_cast<GifByteType>(qBlue(c))});
    // A GIF colour table holds a power of two entries, at least 2, and GifMakeMapObject refuses
    // other counts. Five colours give a table of 8, the last three filled with black.
    int size = 2;
    while (size < static_cast<int>(colours.size()))
        size *= 2;
    colours.resize(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    GifByteType* pixels = indexed.indexes.data();

    std::string out;
    int status = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &status);
    if (!gif)
        return {};
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    // The first failure stops the chain, a null map included. The null colour map in the image
    // descriptor makes the picture use the screen's table.
    bool ok = map && EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height(); ++y)
        ok = EGifPutLine(gif, pixels + static_cast<std::size_t>(y) * image.width(), image.width()) == GIF_OK;
    // giflib keeps its own copy of the map from EGifPutScreenDesc, so this one is freed here on
    // success and failure alike.
    GifFreeMapObject(map);
    // Closing writes the trailer and releases the handle, so it runs even after a failed row, and
    // a failed close makes the whole result void.
    if (EGifCloseFile(gif, &status) != GIF_OK)
        ok = false;
    return ok ? out : std::string();
}

std::string encodePng(const QImage& image)
{
    if (image.isNull())
        return {};
    // Converted here and not in writePngRows, so that this picture's destructor lies outside the
    // frame libpng's jump abandons.
    const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    const bool ok = info && writePngRows(png, info, rgb32, &out);
    // Reached on both outcomes, since writePngRows turns libpng's jump into a plain false.
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return ok ? out : std::string();
}

namespace {
// 72 dots an inch over 0.0254 metres an inch is 2834.6, rounded up.
constexpr int kDotsPerMeter72 = 2835;
} // namespace

std::optional<QByteArray> pictureFileBytes(const QImage& image, SaveFormat format, std::string* error)
{
    if (image.isNull()) {
        setError(error, "no picture");
        return std::nullopt;
    }
    QByteArray bytes;
    switch (format) {
    case SaveFormat::Gif:
    case SaveFormat::Png: {
        const bool gif = format == SaveFormat::Gif;
        const std::string encoded = gif ? encodeGif(image) : encodePng(image);
        // An empty string is the encoders' only sign of failure, so a GIF side beyond 65535 is
        // reported with this same text.
        if (encoded.empty()) {
            setError(error, gif ? "the GIF encoder failed" : "the PNG encoder failed");
            return std::nullopt;
        }
        bytes = QByteArray(encoded.data(), static_cast<qsizetype>(encoded.size()));
        break;
    }
    case SaveFormat::Bmp:
    case SaveFormat::Tiff: {
        const char* name = format == SaveFormat::Bmp ? "bmp" : "tiff";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, name);
        QImage out = image.convertToFormat(QImage::Format_RGB32);
        // A damaged bitmap may give a resolution below zero, which no TIFF
        // may hold: such a picture is saved at the usual 72 dots an inch.
        if (out.dotsPerMeterX() <= 0 || out.dotsPerMeterY() <= 0) {
            // Both axes are replaced even when only one is bad, which keeps the dots square.
            out.setDotsPerMeterX(kDotsPerMeter72);
            out.setDotsPerMeterY(kDotsPerMeter72);
        }
        if (!writer.write(out)) {
            setError(error, writer.errorString().toStdString());
            return std::nullopt;
        }
        break;
    }
    case SaveFormat::Jpeg:
    case SaveFormat::Unknown:
        setError(error, "no writer for this extension");
        return std::nullopt;
    }
    return bytes;
}

bool writePictureFile(const QImage& image, const std::string& path, SaveFormat format, std::string* error)
{
    // The file is encoded whole before the disk is touched; on failure *error already holds the
    // reason.
    const std::optional<QByteArray> bytes = pictureFileBytes(image, format, error);
    if (!bytes)
        return false;
    if (const platform::WriteResult written =
            platform::writeAtomic(path, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
        !written) {
        setError(error, "cannot write " + path + " (" + written.reason() + ")");
        return false;
    }
    return true;
}

std::string bitmapShortReason(std::string_view b)
{
    if (b.size() < 2 || b.substr(0, 2) != "BM")
        return {};
    // Reads low byte first and checks no bounds, so each group of reads below comes after a test
    // that the file is long enough.
    auto u16 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
    };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    constexpr const char* kCut = "the file ends before the picture's last row";
    if (b.size() < 18)
        return kCut;
    const std::uint32_t offset = u32(10), header = u32(14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0;
    // The 12-byte header has unsigned 16-bit sizes and no compression field; its last field ends
    // at byte 26.
    if (header == 12) {
        if (b.size() < 26)
            return kCut;
        width = u16(18);
        height = u16(20);
        bits = u16(24);
    } else if (header >= 40) {
        if (b.size() < 34)
            return kCut;
        // Sizes are signed here: a negative height means the rows run from the top down, so later
        // steps use its magnitude. Holding it in 64 bits lets even the lowest 32-bit value be
        // negated.
        width = static_cast<std::int32_t>(u32(18));
        height = static_cast<std::int32_t>(u32(22));
        bits = u16(28);
        compression = u32(30);
    } else {
        return "the picture's header is damaged";
    }
    if (header + 14 > b.size())
        return kCut;
    if (width <= 0 || height == 0 || bits == 0 || bits > 32)
        return "the picture's header is damaged";
    // Run-length rows have no fixed size, so their codes are walked instead of counted.
    if (compression == 1 || compression == 2)
        return runLengthComplete(b, offset, height < 0 ? -height : height, compression == 2) ? std::string() : kCut;
    if (compression == 4 || compression == 5)
        return {}; // an embedded JPEG or PNG: Qt refuses it whole
    // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8 words, so
    // 32 bytes.
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    const std::int64_t rows = height < 0 ? -height : height;
    // The rows' bytes compared by division: a header's sizes may multiply
    // past any integer.
    const std::int64_t room = static_cast<std::int64_t>(b.size()) - static_cast<std::int64_t>(offset);
    // With 100 rows of 32 bytes, room for 3199 gives 31 and is cut, while 3200 gives 32 and is
    // whole. `rows` is not zero, as a zero height was refused above.
    if (room < 0 || rowBytes > room / rows)
        return kCut;
    return {};
}

QImage loadPictureFile(const std::string& path, std::string* error)
{
    const auto bytes = platform::readBytes(path);
    if (!bytes) {
        setError(error, "cannot read the file");
        return {};
    }
    return loadPictureBytes(*bytes, path, error);
}

QImage loadPictureBytes(std::string_view bytes, const std::string& path, std::string* error, int limitMegabytes)
{
    const std::string ext = upperExtension(path);
    QImage image;
    if (ext == ".PCX") {
        picture::PcxDecode pcx = picture::decodePcx(bytes);
        image = pcx.image;
        if (image.isNull())
            setError(error, reasonText(pcx.error));
    } else if (ext == ".TGA") {
        picture::TgaDecode tga = picture::decodeTga(bytes);
        image = tga.image;
        if (image.isNull())
            setError(error, reasonText(tga.error));
    } else if (isIffName(path)) {
        const IlbmPicture p = ReadIlbmPicture(bytes);
        if (p.status != IlbmPicture::Status::Ok) {
            setError(error, reasonText(p.reason));
            return {};
        }
        image = p.image;
    } else if (const std::string cut = bitmapShortReason(bytes); !cut.empty()) {
        setError(error, cut);
        return {};
    } else {
        const auto reader =
            platform::pictureReaderOf(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        // The limit is static in Qt's image reader, so it holds for the whole process until set
        // again. The default 1024 MB is 1,073,741,824 bytes, or 268,435,456 pixels at 32 bits,
        // such as 16384 by 16384.
        reader->setAllocationLimit(limitMegabytes);
        // A photograph turned on its side by its camera's orientation tag
        // shows, and is later saved, upright.
        reader->setAutoTransform(true);
        // The working picture holds 32 bits a pixel, whatever the file's depth.
        if (const std::string large = picture::tooLargeForReader(*reader, std::int64_t{limitMegabytes} << 20, 32);
            !large.empty()) {
            setError(error, reasonText(large));
            return {};
        }
        if (const std::string cut = gifShortReason(bytes); !cut.empty()) {
            setError(error, cut);
            return {};
        }
        if (const std::string cut = jpegShortReason(bytes); !cut.empty()) {
            setError(error, cut);
            return {};
        }
        image = reader->read();
        if (image.isNull()) {
            // The reason found in the file's own bytes goes before Qt's message, which serves only
            // when that search finds nothing.
            const std::string why = refusedPictureReason(bytes, path);
            setError(error, why.empty() ? reasonText(reader->errorString().toStdString()) : why);
        }
    }
    if (image.isNull()) {
        // Covers a decoder that failed without a reason. *error is not cleared on entry, so the
        // caller should pass an empty string for this text to appear.
        if (error && error->empty())
            *error = "not a picture this program reads";
        return {};
    }
    // Whichever decoder ran, callers get RGB32, so any transparency is gone from here on.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace kaleidra
