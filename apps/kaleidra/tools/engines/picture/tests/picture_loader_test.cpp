/*
 * Writes small picture files into a temporary directory and loads them through `LoadAnyPicture`,
 * checking that the path's ending picks the decoder and that the pixels, information line and
 * failure details come out as expected. Both forms of the loader are used: one returns a
 * `LoadedPicture`, the other fills a picture box and can report details through a pointer. The
 * fixture's picture has a single odd pixel at (2, 1), which shows that a loaded file kept its
 * contents in place.
 */
#include "apps/kaleidra/tools/engines/picture/picture_loader.h"

#include <filesystem>
#include <fstream>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kaleidra {
namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, const std::string& bytes)
{
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be loaded at once.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A 2 x 1 24-bit PCX file, stored plain: red then blue.
std::string tinyPcx()
{
    // The zeros also serve as xmin, ymin and ymax. Both ends count in PCX, so xmax = 1 gives a
    // width of 2 and ymax = 0 a height of 1.
    std::string h(128, '\0');
    h[0] = 10;
    h[1] = 5;
    h[2] = 0;
    h[3] = 8;
    h[8] = 1;   // xmax
    h[65] = 3;  // planes
    h[66] = 2;  // bytes per line
    // One row, plane by plane: red ff 00, green 00 00, blue 00 ff. The length 6 must be given, or
    // the string would end at the first zero byte.
    return h + std::string("\xff\x00" "\x00\x00" "\x00\xff", 6);
}

class Loader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        picture.fill(Qt::green);
        picture.setPixel(2, 1, qRgb(10, 20, 30));
    }
    fs::path at(const char* name) const { return fs::path(dir.path().toStdString()) / name; }
    // The format is given apart from the name, so a test can store PNG data under a .pcx name. The
    // check inside is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    std::string savedAs(const char* name, const char* format) const
    {
        const fs::path p = at(name);
        EXPECT_TRUE(picture.save(QString::fromStdString(p.string()), format));
        return p.string();
    }

    QTemporaryDir dir;
    QImage picture{5, 3, QImage::Format_RGB32};
};

TEST(PictureLoader, DecoderByLastFourCharacters)
{
    struct Case { const char* path; PictureDecoder decoder; };
    // "t.Ilbm" and "tilbm" end in the same four letters, but only the one with the dot goes to the
    // IFF decoder. Four-letter endings such as .jpeg and .tiff go to the platform, unlike .Tif.
    constexpr Case kCases[] = {
        {"/p/old.pcx", PictureDecoder::Pcx}, {"A.TGA", PictureDecoder::Tga}, {"x.Tif", PictureDecoder::Reader},
        {"x.gif", PictureDecoder::Reader}, {"x.PNG", PictureDecoder::Reader}, {"t.lbm", PictureDecoder::Iff},
        {"t.IFF", PictureDecoder::Iff}, {"t.Ilbm", PictureDecoder::Iff}, {"tilbm", PictureDecoder::Platform},
        {"t.bbm", PictureDecoder::Platform}, {"photo.jpeg", PictureDecoder::Platform},
        {"scan.tiff", PictureDecoder::Platform}, {"ab", PictureDecoder::Platform}, {"", PictureDecoder::Platform},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(decoderFor(c.path), c.decoder) << c.path;
}

TEST_F(Loader, ReadsEachKindItsOwnWay)
{
    const std::string jpeg = savedAs("photo.jpeg", "JPG");
    const std::string png = savedAs("shot.png", "PNG");
    writeBytes(at("old.pcx"), tinyPcx());

    const LoadedPicture j = LoadAnyPicture(jpeg);
    ASSERT_TRUE(j.ok()) << j.reason;
    // JPEG is lossy, so only the size is compared; PNG keeps the exact pixel.
    EXPECT_EQ(j.picture.size(), QSize(5, 3));
    const LoadedPicture p = LoadAnyPicture(png);
    ASSERT_TRUE(p.ok()) << p.reason;
    EXPECT_EQ(p.picture.pixel(2, 1), qRgb(10, 20, 30));
    const LoadedPicture x = LoadAnyPicture(at("old.pcx").string());
    ASSERT_TRUE(x.ok()) << x.reason;
    EXPECT_EQ(x.picture.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(x.picture.pixel(1, 0), qRgb(0, 0, 255));
}

TEST_F(Loader, PathUnderFourCharactersGoesByContent)
{
    savedAs("x", "PNG");
    const fs::path before = fs::current_path();
    // Only a relative name can be this short, so the test moves into the folder. The working
    // directory belongs to the whole process and is put back before the ASSERT, which may leave
    // the test early.
    fs::current_path(dir.path().toStdString());
    const LoadedPicture l = LoadAnyPicture("x");
    fs::current_path(before);
    ASSERT_TRUE(l.ok()) << l.reason;
    EXPECT_EQ(l.picture.pixel(2, 1), qRgb(10, 20, 30));
}

TEST_F(Loader, IffFileGivesItsInformationLine)
{
    const char* root = std::getenv("SUITE_TEST_DATA");
    ASSERT_NE(root, nullptr);
    // The path is normalised first because the information line is expected to repeat it exactly
    // as it was passed in.
    const std::string path = (fs::path(root) / "../../../fuzz/corpus/iff/valid_4x2.lbm").lexically_normal().string();
    const LoadedPicture l = LoadAnyPicture(path);
    ASSERT_TRUE(l.ok()) << l.reason;
    EXPECT_EQ(l.picture.size(), QSize(4, 2));
    EXPECT_EQ(l.infoLine, path + "  4x2x256");
}

// A file that fails leaves the work box empty: the picture loaded before it
// is never handed on as if it were the new file.
TEST_F(Loader, FailedFileLeavesWorkBoxEmpty)
{
    const std::string good = savedAs("good.bmp", "BMP");
    const std::string pngAsPcx = savedAs("fake.pcx", "PNG");
    writeBytes(at("damaged.jpg"), "\xff\xd8\xff\xe0 not really");
    writeBytes(at("drawing.wmf"), std::string("\xd7\xcd\xc6\x9a", 4) + std::string(40, '\0'));
    writeBytes(at("vector.EMF"), std::string(80, '\x01'));
    writeBytes(at("amiga.bbm"), "FORM\0\0\0\x04PBM ");
    writeBytes(at("bad.lbm"), "NOTFORM");
    struct Case { fs::path path; std::string message; };
    const Case kCases[] = {
        {pngAsPcx, ""}, {at("damaged.jpg"), ""}, {at("drawing.wmf"), ""}, {at("vector.EMF"), ""},
        {at("amiga.bbm"), ""}, {at("bad.lbm"), "This is no IFF Picture"}, {at("missing.bmp"), ""},
    };
    for (const auto& c : kCases) {
        picture::PictureBox box;
        // Each case starts from a box that holds a picture; with an empty box, the checks for null
        // below would prove nothing.
        ASSERT_TRUE(LoadAnyPicture(good, box));
        ASSERT_FALSE(box.Picture.isNull());
        LoadedPicture details;
        EXPECT_FALSE(LoadAnyPicture(c.path.string(), box, &details)) << c.path;
        EXPECT_TRUE(box.Picture.isNull()) << c.path;
        EXPECT_TRUE(box.Image.isNull()) << c.path;
        EXPECT_FALSE(details.reason.empty()) << c.path;
        // `reason` is filled for every failure, but `readerMessage` has text only in the bad.lbm
        // case.
        EXPECT_EQ(details.readerMessage, c.message) << c.path;
    }
}

} // namespace
} // namespace kaleidra
