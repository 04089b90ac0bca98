// Saving by extension and reading back, with an outside GIF reader where the
// system has one.
#include <gtest/gtest.h>


#include <cctype>
#include <random>

#include <unistd.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "apps/kaleidra/engine/iff_reader.h"
#include "apps/kaleidra/engine/picture_damage.h"
#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/engine/work_files.h"
#include "imaging/picture/tests/test_support.h"
#include "platform/files.h"
#include "tests/support/user_locale.h"

using kaleidra::SaveFormat;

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
    EXPECT_EQ(error, "This is no IFF Picture");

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

// A picture with enough detail that its compressed data runs over many bytes.
QImage photo(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
    return img;
}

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
