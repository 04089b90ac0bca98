// Fuzz entry point of the image program's picture loading by extension: the
// first byte picks the name's extension (Qt's GIF, TIFF, PNG, JPEG and
// bitmap readers behind the program's own checks of cut and damaged files,
// and the program's PCX, TGA and IFF readers), the rest is the file's bytes,
// read from memory. Any
// bytes give a picture or a reason, without harm. A picture that loads is
// encoded as the program saves it (bitmap, PNG or TIFF, as the first byte
// says) and must load back with the same pixels.
#include "apps/kaleidra/engine/picture_files.h"
#include "imaging/picture/fuzz/fuzz_check.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kLimitMegabytes = 64;

// Pixels compared as the program shows them: colour only.
bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const kNames[] = {"fuzz.bmp", "fuzz.gif", "fuzz.png", "fuzz.jpg", "fuzz.tif",
                                         "fuzz.tiff", "fuzz.JPEG", "fuzz.pcx", "fuzz.tga", "fuzz.iff",
                                         "fuzz.pic"};
    if (size == 0)
        return 0;
    const char* name = kNames[data[0] % (sizeof kNames / sizeof *kNames)];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string error;
    // The program's own checks and readers, on the bytes in memory and with a
    // lower size limit: a header promising hundreds of megabytes is refused
    // before decoding, as a larger one is in the program, instead of filling
    // that memory on every run.
    const QImage image = kaleidra::loadPictureBytes(bytes, name, &error, kLimitMegabytes);
    if (image.isNull()) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(image.format() == QImage::Format_RGB32);
    FUZZ_CHECK(image.width() > 0 && image.height() > 0);
    // Large pictures are written back only now and then: the writers are
    // slow beside the readers and learn the fuzzer nothing.
    if (static_cast<long long>(image.width()) * image.height() > 64 * 1024)
        return 0;
    const struct {
        const char* name;
        kaleidra::SaveFormat format;
    } saves[] = {{"back.bmp", kaleidra::SaveFormat::Bmp},
                 {"back.png", kaleidra::SaveFormat::Png},
                 {"back.tif", kaleidra::SaveFormat::Tiff}};
    // One writer for each input (the first byte's higher part picks it), so
    // the slower writers do not hold up the readers; the file's bytes as the
    // program would write them, read back as the program reads that file.
    {
        const auto& save = saves[data[0] / (sizeof kNames / sizeof *kNames) % (sizeof saves / sizeof *saves)];
        std::string why;
        const std::optional<QByteArray> written = kaleidra::pictureFileBytes(image, save.format, &why);
        FUZZ_CHECK(written.has_value());
        std::string whyBack;
        const QImage back = kaleidra::loadPictureBytes(
            std::string_view(written->constData(), static_cast<std::size_t>(written->size())), save.name, &whyBack);
        FUZZ_CHECK(!back.isNull());
        FUZZ_CHECK(samePixels(back, image));
    }
    return 0;
}
