/*
 * Encodes a picture with libpng into a string in memory, then saves that string in one write.
 * saveStoredPng settles the pixel format and owns the libpng structs, while writeRows makes the
 * encoding calls. The target path is not touched until encoding has succeeded.
 */
#include "tools/stored_png.h"

#include <QSaveFile>

#include <png.h>

#include <csetjmp>
#include <string>

namespace tools {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Given a null flush function, libpng may fall back on its own, which treats the io pointer as a
// FILE*; here it is a std::string.
void noFlush(png_structp) {}

// `words` is ARGB32 or RGB32: each pixel a 32-bit word, B, G, R, A bytes in
// memory.
bool writeRows(png_structp png, png_infop info, const QImage& words, bool alpha, std::string* out)
{
    // A libpng error jumps back here, skipping destructors, so keep locals that need one out of
    // this function. The caller frees the structs.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(words.width()), static_cast<png_uint_32>(words.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 0);
    png_write_info(png, info);
    png_set_bgr(png);
    // png_set_filler goes by the colour type that png_write_info has set, so it must follow that
    // call.
    if (!alpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER); // drops the unused fourth byte
    for (int y = 0; y < words.height(); ++y)
        png_write_row(png, words.constScanLine(y));
    png_write_end(png, info);
    return true;
}

} // namespace

bool saveStoredPng(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        return false;
    const bool alpha = picture.hasAlphaChannel();
    const QImage words = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    const bool encoded = info && writeRows(png, info, words, alpha, &bytes);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!encoded)
        return false;
    QSaveFile file(path);
    // A failed or short write skips commit(), so QSaveFile drops its temporary file and leaves an
    // existing picture as it was.
    return file.open(QIODevice::WriteOnly)
        && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size())
        && file.commit();
}

} // namespace tools
