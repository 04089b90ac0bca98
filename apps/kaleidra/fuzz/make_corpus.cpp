// Writes the seed corpora of Kaleidra's filter settings and picture loading
// fuzzers: settings of the settings' own writer and damaged ones, and
// pictures of the program's writers (bitmap, GIF, PNG, TIFF; JPEG through
// Qt's writer, which the program's JPEG save uses), cut and damaged copies.
// Each picture input starts with the byte that picks its extension in
// picture_load_fuzz.cpp. Built by hand against a build's libraries and run
// from the source tree's root; the output is committed:
//   g++ -std=c++20 -I. -fPIC apps/kaleidra/fuzz/make_corpus.cpp build/lib/libkaleidra_engine.a \
//     build/lib/libeffects.a build/lib/libpicture.a -Lbuild/lib -lplatform_paint -lplatform_model -lplatform_core \
//     -lgif -lpng -Wl,-rpath,$PWD/build/lib \
//     $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_kaleidra_corpus && /tmp/make_kaleidra_corpus
#include "apps/kaleidra/engine/picture_files.h"
#include "imaging/picture/filter.h"
#include "imaging/picture/fuzz/corpus_files.h"
#include "platform/files.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

namespace fs = std::filesystem;

namespace {

void settings()
{
    const fs::path folder = "apps/kaleidra/fuzz/corpus/fltset";
    const picture::FilterSettings defaults;
    fuzzing::putCorpusFile(folder, "defaults.dat", defaults.bytes());
    picture::FilterSettings s;
    s.FilterKinds = {2, 1, 3, 3};
    s.KernelSteps = {1, 2, 3, 4};
    s.RankSteps = {2, 0, 1};
    s.UserKernelStep = 1;
    s.UserKernel.assign(25, -2);
    fuzzing::putCorpusFile(folder, "user_kernel.dat", s.bytes());
    fuzzing::putCorpusFile(folder, "cut.dat", s.bytes().substr(0, 20));
    // The entry whose 13 + value overflowed when it was kept unchecked.
    picture::FilterSettings overflow;
    overflow.FilterKinds[3] = std::numeric_limits<std::int32_t>::max();
    fuzzing::putCorpusFile(folder, "edge_kind_int32_max.dat", overflow.bytes());
    picture::FilterSettings huge;
    huge.UserKernelStep = 100000;
    fuzzing::putCorpusFile(folder, "huge_kernel_step.dat", huge.bytes());
    picture::FilterSettings kernelCut = s;
    fuzzing::putCorpusFile(folder, "kernel_cut.dat", kernelCut.bytes().substr(0, 80));
    fuzzing::putCorpusFile(folder, "empty.dat", "");
}

QImage sample(int w, int h, bool fewColours)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, fewColours ? qRgb((x / 4) * 60 % 256, (y / 4) * 80 % 256, 128)
                                            : qRgb(x * 255 / w, y * 255 / h, (x * y) % 256));
    return image;
}

// The picture input: the byte that picks `extension`, then the file.
void picture(const fs::path& folder, char pick, const std::string& name, const std::string& bytes)
{
    const std::string input = std::string(1, pick) + bytes;
    fuzzing::putCorpusFile(folder, name, input);
    fuzzing::putCorpusFile(folder, "cut_" + name, input.substr(0, 1 + bytes.size() * 2 / 3));
    std::string flipped = input;
    flipped[1 + bytes.size() / 2] = static_cast<char>(flipped[1 + bytes.size() / 2] ^ 0x5A);
    fuzzing::putCorpusFile(folder, "flipped_" + name, flipped);
}

void pictures()
{
    const fs::path folder = "apps/kaleidra/fuzz/corpus/picture";
    const fs::path scratch = fs::temp_directory_path() / "kaleidra_corpus";
    fs::create_directories(scratch);
    const struct {
        const char* file;
        kaleidra::SaveFormat format;
        char pick;
        bool few;
    } saves[] = {{"p.bmp", kaleidra::SaveFormat::Bmp, 0, false},
                 {"p.gif", kaleidra::SaveFormat::Gif, 1, true},
                 {"many.gif", kaleidra::SaveFormat::Gif, 1, false},
                 {"p.png", kaleidra::SaveFormat::Png, 2, false},
                 {"p.tif", kaleidra::SaveFormat::Tiff, 4, false}};
    for (const auto& save : saves) {
        const std::string path = (scratch / save.file).string();
        std::string why;
        if (!kaleidra::writePictureFile(sample(16, 12, save.few), path, save.format, &why)) {
            std::fprintf(stderr, "%s: %s\n", save.file, why.c_str());
            continue;
        }
        picture(folder, save.pick, save.file, platform::readBytes(path).value_or(""));
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(75);
    if (writer.write(sample(16, 12, false)))
        picture(folder, 3, "p.jpg", std::string(jpeg.constData(), static_cast<std::size_t>(jpeg.size())));
    // Pictures of the engine's own readers' tests, by their extension.
    for (const char* name : {"rgb24.pcx", "mono.pcx", "cmap8.tga", "grey8_rle.tga"})
        if (const auto bytes = platform::readBytes(fs::path("imaging/picture/tests/data") / name))
            fuzzing::putCorpusFile(folder, name, std::string(1, std::string(name).ends_with(".pcx") ? 7 : 8) + *bytes);
    if (const auto iff = platform::readBytes("apps/kaleidra/tests/data/planar.lbm"))
        fuzzing::putCorpusFile(folder, "planar.iff", std::string(1, 9) + *iff);
    // A bitmap named as a PNG, a PNG named as a JPEG: the content decides.
    const auto png = platform::readBytes(scratch / "p.png").value_or("");
    fuzzing::putCorpusFile(folder, "png_named_jpg", std::string(1, 3) + png);
    fuzzing::putCorpusFile(folder, "text_named_gif", std::string(1, 1) + "GIF89a but nothing more");
    fs::remove_all(scratch);
}

} // namespace

int main()
{
    settings();
    pictures();
    return 0;
}
