// Saving by extension and reading back, with an outside GIF reader where the
// system has one.
#include <gtest/gtest.h>


#include <cctype>
#include <cstdio> // jpeglib.h uses FILE without declaring it
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <regex>

#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <jpeglib.h>

#include "apps/kaleidra/engine/iff_reader.h"
#include "apps/kaleidra/engine/picture_damage.h"
#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "imaging/picture/exif_reader.h"
#include "imaging/picture/jpeg_writer.h"
#include "imaging/picture/picture_size.h"
#include "imaging/picture/tests/test_support.h"
#include "platform/files.h"
#include "tests/support/picture_headers.h"
#include "tests/support/user_locale.h"

using kaleidra::SaveFormat;
using kaleidra::testing::photo;
using kaleidra::testing::quarterColours;
using kaleidra::testing::quarters;

namespace {

QImage sample()
{
    QImage img(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            img.setPixel(x, y, qRgb(x * 51 % 256, y * 51, (x + y) % 2 ? 255 : 0));
    return img;
}

} // namespace

TEST(PictureFiles, FormatByTheLastFourCharacters)
{
    struct Case {
        const char* path;
        SaveFormat format;
    };
    const Case cases[] = {
        {"/a/b.jpg", SaveFormat::Jpeg}, {"b.GIF", SaveFormat::Gif},     {"b.Tif", SaveFormat::Tiff},
        {"b.Png", SaveFormat::Png},     {"b.bmp", SaveFormat::Bmp},     {"b.jpeg", SaveFormat::Unknown},
        {"b.tiff", SaveFormat::Unknown}, {"b.pcx", SaveFormat::Unknown}, {"png", SaveFormat::Unknown},
        {"", SaveFormat::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kaleidra::saveFormatOf(c.path), c.format) << c.path;
}

TEST(PictureFiles, EachFormatReadsBackAsWritten)
{
    QTemporaryDir dir;
    const QImage picture = sample();
    struct Case {
        const char* name;
        SaveFormat format;
        const char* qtFormat;
    };
    const Case cases[] = {
        {"p.bmp", SaveFormat::Bmp, "bmp"},
        {"p.png", SaveFormat::Png, "png"},
        {"p.tif", SaveFormat::Tiff, "tiff"},
        {"p.gif", SaveFormat::Gif, "gif"}, // 35 colours: kept exactly
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        std::string error;
        ASSERT_TRUE(kaleidra::writePictureFile(picture, path.toStdString(), c.format, &error)) << c.name << error;
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray(c.qtFormat)) << c.name;
        EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), picture) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(c.name).size(), 1) << "no temporary left";
    }
}

// A bitmap whose resolution fields are damaged (below zero) loads; saved
// as TIFF, which may hold no such resolution, and as a bitmap, it must
// still be written and read back with its pixels.
TEST(PictureFiles, APictureWithADamagedResolutionIsSavedInEveryFormat)
{
    QTemporaryDir dir;
    const std::string bitmap = dir.filePath("damaged.bmp").toStdString();
    ASSERT_TRUE(kaleidra::writePictureFile(sample(), bitmap, SaveFormat::Bmp));
    std::string bytes = platform::readBytes(bitmap).value();
    for (const std::size_t field : {38u, 42u}) // biXPelsPerMeter, biYPelsPerMeter
        bytes.replace(field, 4, std::string("\x8A\x94\x84\xFE", 4)); // -24865910
    ASSERT_TRUE(platform::writeAtomic(bitmap, bytes));
    std::string error;
    const QImage loaded = kaleidra::loadPictureFile(bitmap, &error);
    ASSERT_FALSE(loaded.isNull()) << error;
    for (const auto& [name, format] : {std::pair{"p.tif", SaveFormat::Tiff}, std::pair{"p.bmp", SaveFormat::Bmp}}) {
        const std::string path = dir.filePath(name).toStdString();
        ASSERT_TRUE(kaleidra::writePictureFile(loaded, path, format, &error)) << name << ": " << error;
        EXPECT_EQ(kaleidra::loadPictureFile(path, &error), sample()) << name << ": " << error;
    }
}

namespace {

QImage readBack(const QString& path) { return QImageReader(path).read().convertToFormat(QImage::Format_RGB32); }

} // namespace

// 256 colours spread over the whole cube (no fixed palette holds them) and
// a picture with just two: both come back pixel for pixel.
TEST(PictureFiles, GifOfAtMost256ColoursIsExact)
{
    QTemporaryDir dir;
    QImage many(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < many.height(); ++y)
        for (int x = 0; x < many.width(); ++x) {
            const unsigned i = static_cast<unsigned>(x * 7 + y * 13) % 256;
            many.setPixel(x, y, qRgb(static_cast<int>(i * 37 % 256), static_cast<int>(i * 101 % 256), static_cast<int>(i)));
        }
    ASSERT_EQ(picture::test::coloursOf(many).size(), 256u);
    QImage two(5, 3, QImage::Format_RGB32);
    two.fill(qRgb(1, 2, 3));
    two.setPixel(4, 2, qRgb(250, 251, 252));
    for (const QImage& picture : {many, two}) {
        const QString path = dir.filePath("exact.gif");
        ASSERT_TRUE(kaleidra::writePictureFile(picture, path.toStdString(), SaveFormat::Gif));
        EXPECT_EQ(readBack(path), picture);
    }
}

// A smooth gradient of 16,384 colours keeps its look: at most 256 colours
// in the file, each pixel close to its own, and no band the size of a
// fixed palette's step.
TEST(PictureFiles, GifOfManyColoursGetsItsOwnPalette)
{
    QTemporaryDir dir;
    QImage gradient(128, 128, QImage::Format_RGB32);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            gradient.setPixel(x, y, qRgb(60 + x / 2, 90 + y / 2, 120 + (x + y) / 8));
    ASSERT_GT(picture::test::coloursOf(gradient).size(), 256u);
    const QString path = dir.filePath("gradient.gif");
    ASSERT_TRUE(kaleidra::writePictureFile(gradient, path.toStdString(), SaveFormat::Gif));
    const QImage back = readBack(path);
    ASSERT_EQ(back.size(), gradient.size());
    EXPECT_LE(picture::test::coloursOf(back).size(), 256u);
    double total = 0;
    int worst = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const QRgb a = gradient.pixel(x, y), b = back.pixel(x, y);
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            total += d;
            worst = std::max(worst, d);
        }
    // A fixed 6x6x6 cube would be about 30 off on average; this palette is
    // a few units off, the diffusion noise.
    EXPECT_LT(total / (128 * 128), 6.0);
    EXPECT_LE(worst, 24);
    // Error diffusion keeps each block's average colour.
    for (int by = 0; by < 128; by += 16)
        for (int bx = 0; bx < 128; bx += 16) {
            long want = 0, got = 0;
            for (int y = by; y < by + 16; ++y)
                for (int x = bx; x < bx + 16; ++x) {
                    want += qRed(gradient.pixel(x, y)) + qGreen(gradient.pixel(x, y));
                    got += qRed(back.pixel(x, y)) + qGreen(back.pixel(x, y));
                }
            EXPECT_LE(std::abs(want - got) / 256.0, 1.5) << bx << "," << by;
        }
}

TEST(PictureFiles, GifReadByAnOutsideDecoder)
{
    const QString giftopnm = QStandardPaths::findExecutable(QStringLiteral("giftopnm"));
    if (giftopnm.isEmpty())
        GTEST_SKIP() << "no outside GIF decoder on this system";
    QTemporaryDir dir;
    const QString path = dir.filePath("o.gif");
    const QImage picture = sample();
    ASSERT_TRUE(kaleidra::writePictureFile(picture, path.toStdString(), SaveFormat::Gif));
    QProcess p;
    p.start(giftopnm, {path});
    ASSERT_TRUE(p.waitForFinished(10000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QByteArray pnm = p.readAllStandardOutput();
    QBuffer buffer(&pnm);
    buffer.open(QIODevice::ReadOnly);
    const QImage back = QImageReader(&buffer, "ppm").read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), picture.size());
    const QImage ours = QImage(path).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, ours); // both readers see the same pixels
}

// PNG files come from our own libpng path: an outside decoder (netpbm's or
// libvips', where the system has one) and Qt's reader see exactly the
// picture that was saved, at odd sizes and one pixel too.
TEST(PictureFiles, PngReadBackExactlyByAnOutsideDecoder)
{
    QTemporaryDir dir;
    const QString pngtopnm = QStandardPaths::findExecutable(QStringLiteral("pngtopnm"));
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vips"));
    std::mt19937 random(147);
    QImage noisy(97, 61, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb(static_cast<int>(random() & 0xFF), (x * 3 + y) & 0xFF, static_cast<int>(random() % 7)));
    QImage withAlpha(5, 3, QImage::Format_ARGB32);
    withAlpha.fill(qRgba(10, 200, 30, 40));
    int outsideChecks = 0;
    for (const QImage& picture : {sample(), noisy, QImage(1, 1, QImage::Format_RGB32), withAlpha}) {
        const QString path = dir.filePath("o.png");
        ASSERT_TRUE(kaleidra::writePictureFile(picture, path.toStdString(), SaveFormat::Png));
        const QImage want = picture.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), want);
        QByteArray pnm;
        if (!pngtopnm.isEmpty()) {
            QProcess p;
            p.start(pngtopnm, {path});
            ASSERT_TRUE(p.waitForFinished(10000));
            ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
            pnm = p.readAllStandardOutput();
        } else if (!vips.isEmpty()) {
            const QString ppm = dir.filePath("o.ppm");
            QProcess p;
            p.start(vips, {QStringLiteral("copy"), path, ppm});
            ASSERT_TRUE(p.waitForFinished(10000));
            ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
            QFile file(ppm);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            pnm = file.readAll();
        } else {
            continue;
        }
        QBuffer buffer(&pnm);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(QImageReader(&buffer, "ppm").read().convertToFormat(QImage::Format_RGB32), want);
        ++outsideChecks;
    }
    if (outsideChecks == 0)
        GTEST_SKIP() << "no outside PNG decoder on this system (Qt's reader agreed)";
}

TEST(PictureFiles, UnknownFormatsAndJpegAreNotWrittenHere)
{
    QTemporaryDir dir;
    for (SaveFormat f : {SaveFormat::Unknown, SaveFormat::Jpeg}) {
        const QString path = dir.filePath("x.out");
        std::string error;
        EXPECT_FALSE(kaleidra::writePictureFile(sample(), path.toStdString(), f, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(PictureFiles, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.png");
    ASSERT_TRUE(platform::writeAtomic(path.toStdString(), "old bytes"));
    platform::failAtomicWritesAfter(10);
    const bool ok = kaleidra::writePictureFile(sample(), path.toStdString(), SaveFormat::Png);
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_FALSE(ok);
    EXPECT_EQ(platform::readBytes(path.toStdString()).value_or(""), "old bytes");
}

TEST(PictureFiles, LoaderByExtension)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("a.png");
    ASSERT_TRUE(sample().save(png));
    std::string error;
    EXPECT_EQ(kaleidra::loadPictureFile(png.toStdString(), &error), sample());

    const QString damaged = dir.filePath("d.png");
    ASSERT_TRUE(platform::writeAtomic(damaged.toStdString(), "\x89PNG\r\n\x1a\n garbage"));
    error.clear();
    EXPECT_TRUE(kaleidra::loadPictureFile(damaged.toStdString(), &error).isNull());
    EXPECT_FALSE(error.empty());

    const QString lbm = dir.filePath("n.LBM");
    ASSERT_TRUE(platform::writeAtomic(lbm.toStdString(), "RIFF...."));
    error.clear();
    EXPECT_TRUE(kaleidra::loadPictureFile(lbm.toStdString(), &error).isNull());
    EXPECT_EQ(error, "the file is not an IFF picture");

    EXPECT_TRUE(kaleidra::loadPictureFile(dir.filePath("missing.bmp").toStdString()).isNull());
}

TEST(WorkFiles, PrivateFolderOneFilePerSpellingAndRemoval)
{
    QTemporaryDir base;
    std::filesystem::path folder;
    {
        kaleidra::WorkFiles a(base.path().toStdString());
        kaleidra::WorkFiles b(base.path().toStdString());
        ASSERT_TRUE(a.valid());
        EXPECT_NE(a.folder(), b.folder()); // two runs never share
        folder = a.folder();
        EXPECT_EQ(a.path("UndoPicture.bmp"), a.path("Undopicture.bmp"));
        EXPECT_EQ(a.path("UndoPicture.bmp"), a.path("undoPicture.bmp"));
        ASSERT_TRUE(a.save("Undopicture.bmp", sample()));
        EXPECT_EQ(a.load("undoPicture.bmp"), sample());
        EXPECT_TRUE(a.exists(kaleidra::kUndoPicture));
        a.removeAll();
        EXPECT_FALSE(a.exists(kaleidra::kUndoPicture));
        a.removeAll(); // nothing there: no failure
        EXPECT_TRUE(a.load(kaleidra::kOriginalPicture).isNull());
        ASSERT_TRUE(a.save(kaleidra::kTempPicture, sample()));
    }
    EXPECT_FALSE(std::filesystem::exists(folder)); // gone with the run
}

namespace {

// A 24-bit bitmap of few colours, as the program itself writes them.
std::string fewColourBitmap()
{
    QImage picture(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            picture.setPixel(x, y, (x / 10 + y / 10) % 2 ? qRgb(200, 30, 40) : qRgb(10, 90, 250));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "bmp").write(picture));
    return bytes.toStdString();
}

// An 8-bit run-length bitmap, 6 x 4, bottom row first: each row one run of
// its palette index, then end of line; the last row ends with the
// end-of-picture code.
std::string runLengthBitmap()
{
    std::string info;
    auto put = [](std::string& s, std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    put(info, 40, 4);
    put(info, 6, 4);
    put(info, 4, 4);
    put(info, 1, 2);
    put(info, 8, 2);
    put(info, 1, 4); // run-length, 8 bits
    put(info, 0, 4);
    put(info, 0, 4);
    put(info, 0, 4);
    put(info, 4, 4); // colours used
    put(info, 0, 4);
    for (const QRgb c : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)}) {
        put(info, static_cast<std::uint32_t>(qBlue(c) | qGreen(c) << 8 | qRed(c) << 16), 4);
    }
    std::string data;
    for (int row = 0; row < 4; ++row)
        data += row < 3 ? std::string{6, static_cast<char>(row), 0, 0} : std::string{6, static_cast<char>(row)};
    data += std::string{0, 1};
    std::string file = "BM";
    put(file, static_cast<std::uint32_t>(14 + info.size() + data.size()), 4);
    put(file, 0, 4);
    put(file, static_cast<std::uint32_t>(14 + info.size()), 4);
    return file + info + data;
}

} // namespace

// A bitmap cut anywhere before its last row is refused with a reason, for
// the picture loader and for the program's own work files; whole files
// still load.
// A header whose width and height multiply past any integer (the largest
// of each at 32 bits a pixel) promises more rows than any file holds: cut.
TEST(PictureFiles, ABitmapOfImpossibleSizeIsCut)
{
    std::string header = fewColourBitmap().substr(0, 54);
    const std::string largest("\xFF\xFF\xFF\x7F", 4);
    header.replace(18, 4, largest);                     // width
    header.replace(22, 4, largest);                     // height
    header.replace(28, 2, std::string("\x20\x00", 2)); // 32 bits a pixel
    header.replace(30, 4, std::string(4, '\0'));         // no compression
    EXPECT_EQ(kaleidra::bitmapShortReason(header + std::string(64, '\0')),
              "the file ends before the picture's last row");
}

TEST(PictureFiles, BitmapsCutShortAreRefused)
{
    QTemporaryDir dir;
    const std::string cut = "the file ends before the picture's last row";
    for (const std::string& whole : {fewColourBitmap(), runLengthBitmap()}) {
        const std::string path = dir.filePath("p.bmp").toStdString();
        ASSERT_TRUE(platform::writeAtomic(path, whole));
        std::string error;
        const QImage read = kaleidra::loadPictureFile(path, &error);
        ASSERT_FALSE(read.isNull()) << error;
        EXPECT_EQ(kaleidra::bitmapShortReason(whole), "");
        for (const std::size_t keep : {std::size_t{10}, std::size_t{30}, std::size_t{60}, whole.size() / 2,
                                       whole.size() - 2}) {
            SCOPED_TRACE(keep);
            ASSERT_TRUE(platform::writeAtomic(path, whole.substr(0, keep)));
            error.clear();
            EXPECT_TRUE(kaleidra::loadPictureFile(path, &error).isNull());
            EXPECT_EQ(error, cut);
        }
    }
    // The case: 2,000 bytes of a larger bitmap.
    const std::string whole = fewColourBitmap();
    ASSERT_GT(whole.size(), 2000u);
    EXPECT_EQ(kaleidra::bitmapShortReason(whole.substr(0, 2000)), cut);
    // Not a bitmap: nothing to say.
    EXPECT_EQ(kaleidra::bitmapShortReason("\x89PNG"), "");

    kaleidra::WorkFiles work(dir.path().toStdString());
    ASSERT_TRUE(work.save(kaleidra::kUndoPicture, sample()));
    ASSERT_FALSE(work.load(kaleidra::kUndoPicture).isNull());
    const std::string undo = platform::readBytes(work.path(kaleidra::kUndoPicture)).value_or("");
    ASSERT_TRUE(platform::writeAtomic(work.path(kaleidra::kUndoPicture), undo.substr(0, undo.size() - 7)));
    EXPECT_TRUE(work.load(kaleidra::kUndoPicture).isNull());
}

// The run-length bitmap reads as its four rows, bottom row first.
TEST(PictureFiles, RunLengthBitmapReads)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("r.bmp").toStdString();
    ASSERT_TRUE(platform::writeAtomic(path, runLengthBitmap()));
    std::string error;
    const QImage read = kaleidra::loadPictureFile(path, &error);
    ASSERT_EQ(read.size(), QSize(6, 4)) << error;
    EXPECT_EQ(read.pixel(5, 3), qRgb(255, 0, 0));
    EXPECT_EQ(read.pixel(0, 0), qRgb(255, 255, 0));
}

// A run that was killed leaves its work folder; the next start removes it,
// and only it: a live run's folder, other names and files stay.
TEST(WorkFiles, StaleFoldersOfKilledRunsAreRemovedAtStart)
{
    QTemporaryDir base;
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const std::filesystem::path root = base.path().toStdString();
    const std::string dead = "kaleidra-work-" + std::to_string(gone) + "-a1b2c3";
    const std::string live = "kaleidra-work-" + std::to_string(::getpid()) + "-d4e5f6";
    for (const std::string& name : {dead, live, std::string("kaleidra-work-init-x"), "other-" + std::to_string(gone) + "-x"}) {
        std::filesystem::create_directory(root / name);
        ASSERT_TRUE(platform::writeAtomic(root / name / "undopicture.bmp", std::string(100, 'x')));
    }
    const std::filesystem::path file = root / ("kaleidra-work-" + std::to_string(gone) + "-file");
    ASSERT_TRUE(platform::writeAtomic(file, "mine"));

    kaleidra::WorkFiles work(root);
    ASSERT_TRUE(work.valid());
    EXPECT_EQ(work.folder().filename().string().rfind("kaleidra-work-" + std::to_string(::getpid()) + "-", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(root / dead));
    EXPECT_TRUE(std::filesystem::exists(root / live / "undopicture.bmp"));
    EXPECT_TRUE(std::filesystem::exists(root / "kaleidra-work-init-x"));
    EXPECT_TRUE(std::filesystem::exists(root / ("other-" + std::to_string(gone) + "-x")));
    EXPECT_TRUE(std::filesystem::exists(file));
}

namespace {

std::string qtBytes(const QImage& img, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&buffer, format)) << format;
    return bytes.toStdString();
}

std::string loadError(const QTemporaryDir& dir, const char* name, const std::string& bytes)
{
    const std::string path = dir.filePath(name).toStdString();
    EXPECT_TRUE(platform::writeAtomic(path, bytes));
    std::string error;
    EXPECT_TRUE(kaleidra::loadPictureFile(path, &error).isNull()) << name;
    return error;
}

} // namespace

// Damaged PNG, TIFF and GIF files are refused with a reason in the same words
// as the program's other readers, never Qt's generic one.
TEST(PictureFiles, DamagedPngTiffAndGifSayWhatIsWrong)
{
    QTemporaryDir dir;
    const QImage picture = photo(90, 60);
    const std::string png = qtBytes(picture, "png");
    const std::string tiff = qtBytes(picture, "tiff");
    const std::string gif = kaleidra::encodeGif(picture);
    ASSERT_GT(gif.size(), 1000u);
    const std::string ends = "the file ends before the picture's data";
    std::string damagedPng = png;
    damagedPng[png.size() / 2] = static_cast<char>(damagedPng[png.size() / 2] ^ 0x55); // its check value fails

    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    const Case kCases[] = {
        {"a.png", png.substr(0, 30), ends},
        {"b.png", png.substr(0, png.size() / 2), ends},
        {"c.png", png.substr(0, png.size() - 20), ends},
        {"d.png", damagedPng, "the picture's data is damaged"},
        {"e.png", "just some text, not a picture", "the file is not a PNG picture"},
        {"f.tif", tiff.substr(0, tiff.size() / 2), ends},
        {"g.tif", tiff.substr(0, 6), ends},
        {"h.tif", std::string("II*\0\x08\0\0\0", 8), ends},
        {"i.tif", "plain text", "the file is not a TIFF picture"},
        {"j.gif", gif.substr(0, 12), ends},
        {"k.gif", "plain text", "the file is not a GIF picture"},
        {"l.jpg", "plain text", "the file is not a JPEG picture"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(loadError(dir, c.name, c.bytes), c.reason) << c.name;

    // The other readers' reasons read alike: small first letter, no full stop.
    for (const std::string& reason : {loadError(dir, "m.pcx", "short"), loadError(dir, "n.tga", "short")}) {
        ASSERT_FALSE(reason.empty());
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(reason[0]))) << reason;
        EXPECT_NE(reason.back(), '.') << reason;
    }
    EXPECT_EQ(kaleidra::reasonText("The TGA picture data is truncated."), "the TGA picture data is truncated");
    EXPECT_EQ(kaleidra::reasonText("TGA pictures of 16 bits a pixel cannot be shown."),
              "TGA pictures of 16 bits a pixel cannot be shown");
}

// Under a Turkish locale the C library's toupper leaves "i" alone: the
// formats, the IFF names and the damage reasons must not follow it.
TEST(PictureFiles, ExtensionsWithAnIAreKnownUnderATurkishLocale)
{
    const testsupport::UserLocale turkish(testsupport::kTurkishLocale);
    if (!turkish.available())
        GTEST_SKIP() << "no " << testsupport::kTurkishLocale << " locale on this machine";
    const volatile int up = std::toupper('i'); // a variable: the compiler takes toupper's result for never small
    ASSERT_EQ(up, 'i');
    struct Case {
        const char* path;
        SaveFormat format;
        bool iff;
    };
    const Case cases[] = {
        {"pic.gif", SaveFormat::Gif, false},      {"pic.tif", SaveFormat::Tiff, false},
        {"PIC.GIF", SaveFormat::Gif, false},      {"pic.bmp", SaveFormat::Bmp, false},
        {"PIC.ILBM", SaveFormat::Unknown, true},  {"pic.iff", SaveFormat::Unknown, true},
        {"pic.IFF", SaveFormat::Unknown, true},   {"pic.lbm", SaveFormat::Unknown, true},
        {"pic.g\xC4\xB1" "f", SaveFormat::Unknown, false}, // a dotless i is no i
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kaleidra::saveFormatOf(c.path), c.format) << c.path;
        EXPECT_EQ(kaleidra::isIffName(c.path), c.iff) << c.path;
    }
    QTemporaryDir dir;
    EXPECT_EQ(loadError(dir, "k.gif", "plain text"), "the file is not a GIF picture");
    EXPECT_EQ(loadError(dir, "i.tif", "plain text"), "the file is not a TIFF picture");
    EXPECT_EQ(kaleidra::reasonText("Image data is truncated."), "image data is truncated");
}

// A GIF cut inside its picture's rows would show them black: it is refused,
// saying that it was cut and how many rows could be read; a whole one loads.
TEST(PictureFiles, TruncatedGifSaysHowMuchWasRead)
{
    QTemporaryDir dir;
    const QImage picture = photo(80, 120);
    const std::string gif = kaleidra::encodeGif(picture);
    const std::string path = dir.filePath("whole.gif").toStdString();
    ASSERT_TRUE(platform::writeAtomic(path, gif));
    std::string error;
    EXPECT_FALSE(kaleidra::loadPictureFile(path, &error).isNull()) << error;
    EXPECT_EQ(kaleidra::gifShortReason(gif), "");
    EXPECT_EQ(kaleidra::gifShortReason(qtBytes(picture, "png")), "");
    // Damaged but whole in length: Qt's reader gets its chance.
    std::string scrambled = gif;
    for (std::size_t i = gif.size() / 3; i < gif.size() / 3 + 40; ++i)
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    EXPECT_EQ(kaleidra::gifShortReason(scrambled), "");

    int previous = 0;
    for (const double share : {0.25, 0.5, 0.9}) {
        const std::string cut = gif.substr(0, static_cast<std::size_t>(gif.size() * share));
        const std::string reason = loadError(dir, "cut.gif", cut);
        SCOPED_TRACE(reason);
        const std::string head = "the file was cut short: ";
        ASSERT_EQ(reason.rfind(head, 0), 0u);
        const int rows = std::stoi(reason.substr(head.size()));
        EXPECT_GT(rows, previous);
        EXPECT_LT(rows, 120);
        EXPECT_NE(reason.find(" of the picture's 120 rows could be read"), std::string::npos);
        previous = rows;
    }
}

namespace {

QImage decoded(const std::string& bytes)
{
    return QImage::fromData(QByteArray::fromStdString(bytes)).convertToFormat(QImage::Format_RGB32);
}

std::size_t scanStart(const std::string& jpeg, int scan)
{
    std::size_t at = 0;
    for (int i = 0; i < scan; ++i)
        at = jpeg.find("\xFF\xDA", at + 1);
    return at;
}

} // namespace

// A JPEG cut short (a copy stopped early, a card pulled out) would show its
// missing rows grey, and saving over the original would make the loss
// lasting: it is refused, saying how many rows could be read, and those are
// the rows that a decode of the cut file shows as in the whole one.
TEST(PictureFiles, CutJpegSaysHowManyRowsWereRead)
{
    QTemporaryDir dir;
    const std::string whole = testsupport::jpegOf(photo(1920, 1080));
    ASSERT_FALSE(whole.empty());
    const QImage wholeRead = decoded(whole);
    const std::regex said("the file was cut short: ([0-9]+) of the picture's 1080 rows could be read");
    int previous = 0;
    for (const double share : {0.1, 0.6, 0.97}) {
        SCOPED_TRACE(share);
        const std::string cut = whole.substr(0, static_cast<std::size_t>(static_cast<double>(whole.size()) * share));
        const std::string reason = loadError(dir, "cut.jpg", cut);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(reason, m, said)) << reason;
        EXPECT_EQ(kaleidra::jpegShortReason(cut), reason);
        const int rows = std::stoi(m[1].str());
        EXPECT_GT(rows, previous);
        EXPECT_LT(rows, 1080);
        previous = rows;
        // The rows said came through; below the row group being read, grey
        // (two rows either side blend with their neighbours' colour).
        const QImage shown = decoded(cut);
        ASSERT_EQ(shown.size(), wholeRead.size());
        for (int y = 0; y < rows - 2; ++y)
            ASSERT_EQ(std::memcmp(shown.constScanLine(y), wholeRead.constScanLine(y),
                                  static_cast<std::size_t>(shown.bytesPerLine())),
                      0)
                << "row " << y;
        for (int y = rows + 16 + 2; y < 1080; y += 5)
            for (int x = 0; x < 1920; x += 97)
                ASSERT_EQ(shown.pixel(x, y), qRgb(128, 128, 128)) << x << "," << y;
    }
    // Cut inside its tables, or before a row's data: nothing of the picture.
    const std::string ends = "the file ends before the picture's data";
    EXPECT_EQ(loadError(dir, "tables.jpg", whole.substr(0, 300)), ends);
    EXPECT_EQ(loadError(dir, "start.jpg", whole.substr(0, scanStart(whole, 1) + 20)), ends);
    EXPECT_EQ(loadError(dir, "marker.jpg", whole.substr(0, 3)), ends);
}

// Whole JPEGs load as before, and so does one that lost only its end
// marker, one damaged inside its data (Qt's reader shows what it can) and a
// camera's file with a second picture after the first.
TEST(PictureFiles, JpegsWithAllTheirDataLoad)
{
    QTemporaryDir dir;
    const QImage picture = photo(320, 200);
    const std::string whole = testsupport::jpegOf(picture);
    const std::string progressive = testsupport::jpegOf(picture, 90, true);
    ASSERT_NE(scanStart(progressive, 2), std::string::npos) << "a file of several scans";
    std::string damaged = whole;
    std::size_t from = whole.size() / 2;
    while (static_cast<unsigned char>(whole[from - 1]) == 0xFF)
        ++from;
    for (std::size_t i = from; i < from + 30; ++i)
        damaged[i] = 0x55;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case kCases[] = {
        {"whole", whole},
        {"no end marker", whole.substr(0, whole.size() - 2)},
        {"damaged inside", damaged},
        {"a second picture after it", whole + whole.substr(0, 400)},
        {"progressive", progressive},
        {"progressive, no end marker", progressive.substr(0, progressive.size() - 2)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kaleidra::jpegShortReason(c.bytes), "");
        const std::string path = dir.filePath("p.jpg").toStdString();
        ASSERT_TRUE(platform::writeAtomic(path, c.bytes));
        std::string error;
        EXPECT_EQ(kaleidra::loadPictureFile(path, &error).size(), picture.size()) << error;
    }
    EXPECT_EQ(kaleidra::jpegShortReason(qtBytes(picture, "png")), "");
}

// A progressive JPEG sends a coarse picture first and its detail after:
// cut inside the first pass it says the rows read, after it that only a
// coarse picture came through.
TEST(PictureFiles, CutProgressiveJpegSaysHowFarItCame)
{
    QTemporaryDir dir;
    const std::string file = testsupport::jpegOf(photo(640, 480), 90, true);
    const std::size_t first = scanStart(file, 1), second = scanStart(file, 2), third = scanStart(file, 3);
    ASSERT_NE(third, std::string::npos);
    const std::string reason = loadError(dir, "first.jpg", file.substr(0, (first + second) / 2));
    std::smatch m;
    ASSERT_TRUE(std::regex_match(reason, m, std::regex("the file was cut short: ([0-9]+) of the picture's 480 rows could be read")))
        << reason;
    EXPECT_GT(std::stoi(m[1].str()), 0);
    EXPECT_LT(std::stoi(m[1].str()), 480);
    const std::string coarse = "the file was cut short: only a coarse picture of its 480 rows could be read";
    EXPECT_EQ(loadError(dir, "between.jpg", file.substr(0, third)), coarse);
    EXPECT_EQ(loadError(dir, "half.jpg", file.substr(0, file.size() / 2)), coarse);
    EXPECT_EQ(loadError(dir, "late.jpg", file.substr(0, file.size() - 40)), coarse);
}

// Phones store a portrait lying on its side with an orientation tag that
// says how to turn it: the picture loads turned as the tag says, and what is
// saved from it is upright in its pixels, with no tag that would turn it
// again.
TEST(PictureFiles, APhotoShowsAndSavesAsItsOrientationTagSays)
{
    QTemporaryDir dir;
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
    struct Case {
        int orientation;
        QSize size;
        std::vector<QRgb> colours; // top left, top right, bottom left, bottom right
    };
    const Case kCases[] = {
        {1, {48, 32}, {red, green, blue, white}},
        {6, {32, 48}, {blue, red, white, green}}, // a quarter turn clockwise
        {3, {48, 32}, {white, blue, green, red}}, // a half turn
        {8, {32, 48}, {green, white, red, blue}}, // a quarter turn back
    };
    const std::string jpeg = testsupport::jpegOf(quarters(), 95);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.orientation);
        const std::string path = dir.filePath("photo.jpg").toStdString();
        ASSERT_TRUE(platform::writeAtomic(path, testsupport::jpegWithOrientation(jpeg, c.orientation)));
        std::string error;
        const QImage loaded = kaleidra::loadPictureFile(path, &error);
        ASSERT_EQ(loaded.size(), c.size) << error;
        EXPECT_EQ(quarterColours(loaded), c.colours);

        for (const char* name : {"saved.png", "saved.bmp", "saved.tif", "saved.gif", "saved.jpg"}) {
            SCOPED_TRACE(name);
            const std::string saved = dir.filePath(name).toStdString();
            const SaveFormat format = kaleidra::saveFormatOf(saved);
            ASSERT_TRUE(format == SaveFormat::Jpeg ? picture::SaveDIB(loaded, saved, 90, &error)
                                                   : kaleidra::writePictureFile(loaded, saved, format, &error))
                << error;
            for (const bool turn : {false, true}) {
                QImageReader reader(QString::fromStdString(saved));
                reader.setAutoTransform(turn);
                const QImage read = reader.read();
                ASSERT_EQ(read.size(), c.size) << "turned as a tag says: " << turn;
                EXPECT_EQ(quarterColours(read), c.colours);
            }
        }
        picture::ExifReader exif;
        exif.setImageFile(dir.filePath("saved.jpg").toStdString());
        std::string text;
        EXPECT_EQ(exif.MetaInfo(274, text), 0) << "no orientation tag: " << text;
    }
}

// A header claiming more pixels than the program holds (1024 MB at four
// bytes a pixel) is refused before decoding, with its size and the limit,
// whatever the kind of picture; its own readers say it the same way.
TEST(PictureFiles, APictureTooLargeSaysItsSizeAndTheLimit)
{
    QTemporaryDir dir;
    const std::string small = testsupport::jpegOf(photo(64, 48));
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    const Case kCases[] = {
        {"huge.png", testsupport::pngHeaderClaiming(65000, 65000),
         "the picture is too large: 65000 \u00d7 65000 pixels take 16118 MB, more than the 1024 MB a picture may take"},
        {"wide.png", testsupport::pngHeaderClaiming(16384, 16385),
         "the picture is too large: 16384 \u00d7 16385 pixels take 1025 MB, more than the 1024 MB a picture may take"},
        {"huge.jpg", testsupport::jpegClaiming(small, 65000, 65000),
         "the picture is too large: 65000 \u00d7 65000 pixels take 16118 MB, more than the 1024 MB a picture may take"},
        {"named.bmp", testsupport::jpegClaiming(small, 65000, 65000),
         "the picture is too large: 65000 \u00d7 65000 pixels take 16118 MB, more than the 1024 MB a picture may take"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(loadError(dir, c.name, c.bytes), c.reason) << c.name;
}

// The bytes a save would write, read without a file, give what the file
// gives: the same writer and the same reader behind both.
TEST(PictureFiles, BytesInMemoryWriteAndLoadAsTheirFile)
{
    QTemporaryDir dir;
    const QImage picture = sample();
    const struct {
        const char* name;
        SaveFormat format;
    } cases[] = {{"m.bmp", SaveFormat::Bmp}, {"m.png", SaveFormat::Png}, {"m.tif", SaveFormat::Tiff},
                 {"m.gif", SaveFormat::Gif}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.filePath(c.name).toStdString();
        ASSERT_TRUE(kaleidra::writePictureFile(picture, path, c.format));
        const std::optional<QByteArray> bytes = kaleidra::pictureFileBytes(picture, c.format);
        ASSERT_TRUE(bytes.has_value());
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), *bytes);
        std::string error;
        const QImage back = kaleidra::loadPictureBytes(std::string_view(bytes->constData(), bytes->size()),
                                                       "elsewhere/" + std::string(c.name), &error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(back, kaleidra::loadPictureFile(path));
        EXPECT_EQ(back, picture);
    }
    std::string error;
    EXPECT_FALSE(kaleidra::pictureFileBytes(picture, SaveFormat::Jpeg, &error));
    EXPECT_EQ(error, "no writer for this extension");
    EXPECT_FALSE(kaleidra::pictureFileBytes(QImage(), SaveFormat::Png));
}

// A lower limit refuses, before decoding, what the program's limit lets
// through, in the same words with that limit.
TEST(PictureFiles, ALowerSizeLimitRefusesEarlierInTheSameWords)
{
    const std::string header = testsupport::pngHeaderClaiming(3000, 3000);
    std::string error;
    EXPECT_TRUE(kaleidra::loadPictureBytes(header, "big.png", &error, 16).isNull());
    EXPECT_EQ(error, "the picture is too large: 3000 \u00d7 3000 pixels take 35 MB, more than the 16 MB a picture may take");
    error.clear();
    kaleidra::loadPictureBytes(header, "big.png", &error);
    EXPECT_EQ(error.find("too large"), std::string::npos) << error;

    const std::string small = testsupport::jpegOf(photo(64, 48));
    error.clear();
    EXPECT_FALSE(kaleidra::loadPictureBytes(small, "small.jpg", &error, 1).isNull()) << error;
}

namespace {

// A sequential JPEG that sends each colour component in a scan of its own
// (brightness, then the two colour differences), as some encoders do.
std::string jpegScanPerComponent(const QImage& picture)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    static const jpeg_scan_info kScans[] = {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};
    info.scan_info = kScans;
    info.num_scans = 3;
    jpeg_start_compress(&info, TRUE);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

} // namespace

// A JPEG that sends its colours in later scans has every row after its first
// scan, but not all of each row: cut in a later scan, or between scans, it
// says that its rows could be read only in part.
TEST(PictureFiles, CutJpegWithAScanPerColourSaysItsRowsCameInPart)
{
    QTemporaryDir dir;
    const QImage picture = photo(320, 240);
    const std::string file = jpegScanPerComponent(picture);
    const std::size_t second = scanStart(file, 2), third = scanStart(file, 3);
    ASSERT_NE(third, std::string::npos) << "three scans";
    ASSERT_EQ(scanStart(file, 4), std::string::npos);
    EXPECT_EQ(kaleidra::jpegShortReason(file), "");
    EXPECT_EQ(kaleidra::jpegShortReason(file.substr(0, file.size() - 2)), "") << "only the end marker lost";
    const std::string inPart = "the file was cut short: its 240 rows could be read only in part";
    EXPECT_EQ(loadError(dir, "second.jpg", file.substr(0, (second + third) / 2)), inPart);
    EXPECT_EQ(loadError(dir, "between.jpg", file.substr(0, third)), inPart);
    const std::string first = loadError(dir, "first.jpg", file.substr(0, second / 2));
    EXPECT_TRUE(std::regex_match(first, std::regex("the file was cut short: [0-9]+ of the picture's 240 rows could be read")))
        << first;
}

namespace {

void put16(std::string& s, std::size_t at, int v)
{
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// A true-colour TGA of w x h, uncompressed, its pixels all grey.
std::string tgaFile(int w, int h)
{
    std::string out(18, '\0');
    out[2] = 2;
    put16(out, 12, w);
    put16(out, 14, h);
    out[16] = 24;
    return out + std::string(static_cast<std::size_t>(w) * static_cast<std::size_t>(std::min(h, 8)) * 3, '\x80');
}

// A 256-colour PCX of w x h, uncompressed, with its palette at the end.
std::string pcxFile(int w, int h)
{
    std::string out(128, '\0');
    out[0] = 10;
    out[1] = 5;
    out[3] = 8;
    put16(out, 8, w - 1);
    put16(out, 10, h - 1);
    out[65] = 1;
    put16(out, 66, w);
    out += std::string(static_cast<std::size_t>(w) * static_cast<std::size_t>(std::min(h, 8)), '\x07');
    return out + '\x0C' + std::string(768, '\x40');
}

// An IFF picture of w x h, 8 planes, byte-run compressed: its header alone.
std::string iffHeader(int w, int h)
{
    std::string bmhd(20, '\0');
    bmhd[0] = static_cast<char>(w >> 8);
    bmhd[1] = static_cast<char>(w & 0xFF);
    bmhd[2] = static_cast<char>(h >> 8);
    bmhd[3] = static_cast<char>(h & 0xFF);
    bmhd[8] = 8;
    bmhd[10] = 1;
    const std::string form = std::string("ILBMBMHD\0\0\0\x14", 12) + bmhd;
    return std::string("FORM\0\0\0", 7) + static_cast<char>(form.size()) + form;
}

} // namespace

// Every reader says what is wrong in the same words: a file of another kind
// is "not a ... picture", one cut short "ends ...", one too large gives its
// size and the limit.
TEST(PictureFiles, EveryReaderSaysWhyInTheSameWords)
{
    QTemporaryDir dir;
    const std::string text = "Notes for Tuesday: water the plants, call the garage, buy bread.\n";
    const std::string tga = tgaFile(4, 3), pcx = pcxFile(4, 3);
    const std::string lastRow = "the file ends before the picture's last row";
    const std::string header = "the file ends inside its header";
    const std::string tooLarge = "the picture is too large: 32000 \u00d7 32000 pixels take 3907 MB, more than the 256 MB a "
                                 "picture may take";
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    const Case kCases[] = {
        {"notes.tga", text, "the file is not a TGA picture"},
        {"notes.pcx", text, "the file is not a PCX picture"},
        {"notes.lbm", text, "the file is not an IFF picture"},
        {"notes.png", text, "the file is not a PNG picture"},
        {"short.pcx", "\x0A\x05", header},
        {"short.tga", tga.substr(0, 10), header},
        {"short.lbm", std::string("FORM\0\0", 6), header},
        {"cut.tga", tga.substr(0, tga.size() - 5), lastRow},
        {"cut.pcx", pcx.substr(0, 128 + 5), lastRow},
        {"cut.bmp", qtBytes(photo(30, 20), "bmp").substr(0, 200), lastRow},
        {"huge.tga", tgaFile(32000, 32000), tooLarge},
        {"huge.pcx", pcxFile(32000, 32000), tooLarge},
        {"huge.lbm", iffHeader(32000, 32000), tooLarge},
        {"empty.lbm", iffHeader(0, 10), "the picture's size is 0"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(loadError(dir, c.name, c.bytes), c.reason) << c.name;
    for (const auto& [name, bytes] : {std::pair{"whole.tga", tga}, std::pair{"whole.pcx", pcx}}) {
        const std::string path = dir.filePath(name).toStdString();
        ASSERT_TRUE(platform::writeAtomic(path, bytes));
        std::string error;
        EXPECT_EQ(kaleidra::loadPictureFile(path, &error).size(), QSize(4, 3)) << name << ": " << error;
    }
}

// An SVG that names itself, under any name, overflowed the stack through
// Qt's SVG reader: the program's loader draws it without the named file.
TEST(PictureFiles, AnSvgThatNamesItselfLoadsWithoutItsReference)
{
    QTemporaryDir dir;
    for (const char* name : {"self.svg", "self.jpg"}) {
        const std::string path = dir.filePath(name).toStdString();
        ASSERT_TRUE(platform::writeAtomic(path, "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/"
                                    "xlink\" width=\"8\" height=\"6\"><rect width=\"8\" height=\"6\" fill=\"#00ff00\"/>"
                                    "<image xlink:href=\"" + path + "\" width=\"4\" height=\"4\"/></svg>"));
        std::string error;
        const QImage loaded = kaleidra::loadPictureFile(path, &error);
        EXPECT_EQ(error, "") << name;
        ASSERT_EQ(loaded.size(), QSize(8, 6)) << name;
        EXPECT_EQ(loaded.pixel(1, 1), qRgb(0, 255, 0)) << name;
    }
}
