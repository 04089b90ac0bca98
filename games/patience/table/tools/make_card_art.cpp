// Draws the card strips and table backgrounds into the folder named on the
// command line: the build runs it once and copies the files beside each
// patience program.
#include "games/patience/table/CardArt.h"
#include "games/patience/table/CardGeometry.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void noFlush(png_structp) {}

bool writeRows(png_structp png, png_infop info, const QImage& argb, std::string* out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(argb.width()), static_cast<png_uint_32>(argb.height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 0);
    png_write_info(png, info);
    png_set_bgr(png); // ARGB32 words are B, G, R, A bytes in memory
    for (int y = 0; y < argb.height(); ++y)
        png_write_row(png, argb.constScanLine(y));
    png_write_end(png, info);
    return true;
}

bool encodeStored(const QImage& argb, std::string& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    const bool ok = info && writeRows(png, info, argb, &out);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return ok;
}

// A strip is written as a PNG without filters or compression: every patience
// decodes all five at each start, and such a file decodes at about the speed
// of a copy, where a compressed one costs the start several times the bare
// window's work. The pixels are the drawing's, unpremultiplied.
bool saveStrip(const QImage& strip, const QString& path)
{
    std::string bytes;
    if (!encodeStored(strip.convertToFormat(QImage::Format_ARGB32), bytes))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size())
        && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_card_art <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_card_art: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (int suit = 0; suit < 4; ++suit)
        ok &= saveStrip(patience::drawSuitStrip(suit), out.filePath(QString::fromLatin1(patience::kStripFiles[suit])));
    ok &= saveStrip(patience::drawBackStrip(), out.filePath(QString::fromLatin1(patience::kStripFiles[4])));
    for (int b = 1; b <= patience::kBackgroundCount; ++b)
        ok &= patience::drawBackground(b).save(out.filePath(QString::fromStdString(patience::backgroundFile(b))), "BMP");
    if (!ok) {
        std::fprintf(stderr, "make_card_art: could not write every picture\n");
        return 1;
    }
    return 0;
}
