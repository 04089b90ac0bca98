#include "apps/kaleidra/engine/picture_files.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <gif_lib.h>

#include "apps/kaleidra/engine/iff_reader.h"
#include "imaging/picture/euro_depth.h"
#include "imaging/picture/pcx_reader.h"
#include "imaging/picture/tga_reader.h"
#include "platform/files.h"

namespace kaleidra {
namespace {

std::string upperExtension(const std::string& path)
{
    std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    for (char& c : tail)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tail;
}

void setError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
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
    if (image.isNull() || image.width() > 65535 || image.height() > 65535)
        return {};
    const QImage reduced = picture::EuroDepth::reduce(image, 8).convertToFormat(QImage::Format_RGB32);
    // The reduction leaves at most 256 colours; index them in order of appearance.
    std::map<QRgb, int> index;
    std::vector<GifColorType> colours;
    std::vector<GifByteType> pixels(static_cast<std::size_t>(reduced.width()) * reduced.height());
    std::size_t k = 0;
    for (int y = 0; y < reduced.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(reduced.constScanLine(y));
        for (int x = 0; x < reduced.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            auto [it, added] = index.try_emplace(c, static_cast<int>(colours.size()));
            if (added) {
                if (colours.size() == 256)
                    return {};
                colours.push_back({static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                                   static_cast<GifByteType>(qBlue(c))});
            }
            pixels[k++] = static_cast<GifByteType>(it->second);
        }
    }
    int size = 2;
    while (size < static_cast<int>(colours.size()))
        size *= 2;
    colours.resize(static_cast<std::size_t>(size), GifColorType{0, 0, 0});

    std::string out;
    int status = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &status);
    if (!gif)
        return {};
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    bool ok = map && EGifPutScreenDesc(gif, reduced.width(), reduced.height(), 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, reduced.width(), reduced.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < reduced.height(); ++y)
        ok = EGifPutLine(gif, pixels.data() + static_cast<std::size_t>(y) * reduced.width(), reduced.width()) == GIF_OK;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &status) != GIF_OK)
        ok = false;
    return ok ? out : std::string();
}

bool writePictureFile(const QImage& image, const std::string& path, SaveFormat format, std::string* error)
{
    if (image.isNull()) {
        setError(error, "no picture");
        return false;
    }
    QByteArray bytes;
    switch (format) {
    case SaveFormat::Gif: {
        const std::string gif = encodeGif(image);
        if (gif.empty()) {
            setError(error, "the GIF encoder failed");
            return false;
        }
        bytes = QByteArray(gif.data(), static_cast<qsizetype>(gif.size()));
        break;
    }
    case SaveFormat::Bmp:
    case SaveFormat::Png:
    case SaveFormat::Tiff: {
        const char* name = format == SaveFormat::Bmp ? "bmp" : format == SaveFormat::Png ? "png" : "tiff";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, name);
        if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
            setError(error, writer.errorString().toStdString());
            return false;
        }
        break;
    }
    case SaveFormat::Jpeg:
    case SaveFormat::Unknown:
        setError(error, "no writer for this extension");
        return false;
    }
    if (!platform::writeAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        setError(error, "cannot write " + path);
        return false;
    }
    return true;
}

QImage loadPictureFile(const std::string& path, std::string* error)
{
    const auto bytes = platform::readBytes(path);
    if (!bytes) {
        setError(error, "cannot read the file");
        return {};
    }
    const std::string ext = upperExtension(path);
    QImage image;
    if (ext == ".PCX") {
        image = picture::decodePcx(*bytes).image;
    } else if (ext == ".TGA") {
        image = picture::decodeTga(*bytes).image;
    } else if (ext == ".LBM") {
        const IlbmPicture p = ReadIlbmPicture(*bytes);
        if (p.status != IlbmPicture::Status::Ok) {
            setError(error, ilbmMessage(p, path));
            return {};
        }
        image = p.image;
    } else {
        QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAllocationLimit(1024);
        image = reader.read();
        if (image.isNull())
            setError(error, reader.errorString().toStdString());
    }
    if (image.isNull()) {
        if (error && error->empty())
            *error = "not a picture this program reads";
        return {};
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace kaleidra
