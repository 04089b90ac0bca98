// Saving by extension and reading back, with an outside GIF reader where the
// system has one.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/engine/work_files.h"
#include "platform/files.h"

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
        bool exact; // GIF keeps only the 256-colour palette's nearest colours
    };
    const Case cases[] = {
        {"p.bmp", SaveFormat::Bmp, "bmp", true},
        {"p.png", SaveFormat::Png, "png", true},
        {"p.tif", SaveFormat::Tiff, "tiff", true},
        {"p.gif", SaveFormat::Gif, "gif", false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        std::string error;
        ASSERT_TRUE(kaleidra::writePictureFile(picture, path.toStdString(), c.format, &error)) << c.name << error;
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray(c.qtFormat)) << c.name;
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(back.size(), picture.size()) << c.name;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                const QRgb a = picture.pixel(x, y), b = back.pixel(x, y);
                if (c.exact)
                    EXPECT_EQ(a, b) << c.name << " " << x << "," << y;
                else // within one step of the 6x6x6 cube (51 apart)
                    EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)),
                              3 * 26)
                        << c.name << " " << x << "," << y;
            }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(c.name).size(), 1) << "no temporary left";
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
