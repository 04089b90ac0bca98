/*
 * Drives cPictureEx through a HeadlessHost, which stands in for the window and supplies the
 * picture box, the clipboard and the parameter text. A load puts the picture into the box, fills
 * the pixel buffer and records an entry in Operations; filters and effects then change the picture
 * and add entries that Undo can take back. The box has to be bound before the first load, which
 * the fixture does. Tests look at the box, the buffer and the entry list together, since all three
 * must stay in step.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "imaging/picture/effect_host.h"
#include "imaging/picture/picture_ex.h"
#include "imaging/picture/tests/test_support.h"

namespace picture {
namespace {

QImage solid(int w, int h, QRgb c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

class PictureObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("picex_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // Loads and effects act on the bound box, so this comes before any other call on pic.
        pic.BoundPictureBox(host.Pic1());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string writePicture(const std::string& name, const QImage& image, const char* format)
    {
        const std::string path = (dir / name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(path), format));
        return path;
    }
    // A picture with a bright spot, so filters have something to change.
    static QImage spotted()
    {
        QImage image = solid(6, 5, qRgb(20, 40, 60));
        image.setPixel(2, 2, qRgb(250, 250, 250));
        return image;
    }

    std::filesystem::path dir;
    // The host is declared before pic, which keeps a pointer to it: members are built in this
    // order and destroyed in reverse, so the host outlives its user.
    HeadlessHost host;
    cPictureEx pic{&host};
};

TEST_F(PictureObject, LoadFilterUndo)
{
    const std::string path = writePicture("spot.bmp", spotted(), "BMP");
    ASSERT_EQ(pic.LoadFromFile(path), 0);
    EXPECT_EQ(pic.FileName(), "spot.bmp");
    EXPECT_EQ(pic.FileType(), 1);
    ASSERT_EQ(pic.Operations().size(), 1u);
    EXPECT_EQ(pic.Operations()[0], "Picture change");
    // The first entry is the loaded picture itself, with nothing earlier to go back to; undo
    // becomes available with the second entry.
    EXPECT_FALSE(pic.EnableUndo());
    EXPECT_EQ(pic.buffer().width, 6);

    // Zeros for size, power and deviation keep the current settings, as the checks after it show.
    pic.ApplyFilter(0, 0, 0, 0);   // box mean with the current size 3, power 1, deviation 0.7
    EXPECT_EQ(pic.filter().KernelSize(), 3);
    EXPECT_EQ(pic.filter().FilterPower(), 1);
    EXPECT_FLOAT_EQ(pic.filter().Gaussian_SD(), 0.7f);
    ASSERT_EQ(pic.Operations().size(), 2u);
    EXPECT_EQ(pic.Operations()[1], "Filtering");
    EXPECT_TRUE(pic.EnableUndo());
    // A 3 by 3 mean at the spot gives red (8 * 20 + 250) / 9, about 46, far from 250.
    EXPECT_NE(host.Pic1().Picture.pixel(2, 2), qRgb(250, 250, 250)) << "the mean spread the spot";
    EXPECT_EQ(host.runs().back().caption, "Standard Filter...");

    pic.Undo();
    EXPECT_EQ(pic.Operations().size(), 1u);
    EXPECT_EQ(host.Pic1().Picture.pixel(2, 2), qRgb(250, 250, 250));
    EXPECT_EQ(test::pixel(pic.buffer(), 2, 2), (test::Bgr{250, 250, 250})) << "the buffer is reread";
}

TEST_F(PictureObject, FailedLoadsReportAndChangeNothing)
{
    // The clipboard is filled on purpose: if a failed file load fell back to it, the 3 x 3 picture
    // would appear in the box.
    host.SetClipboardPicture(solid(3, 3, qRgb(1, 2, 3)));
    ASSERT_EQ(pic.LoadFromFile(writePicture("a.png", spotted(), "PNG")), 0);
    const QImage shown = host.Pic1().Picture;

    EXPECT_EQ(pic.LoadFromFile((dir / "missing.bmp").string()), kErrFileNotFound);
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the load reads it.
    std::ofstream(dir / "junk.bmp") << "not a picture";
    EXPECT_EQ(pic.LoadFromFile((dir / "junk.bmp").string()), kErrInvalidPicture);
    EXPECT_EQ(host.Pic1().Picture, shown) << "never the clipboard's picture";
    EXPECT_EQ(pic.Operations().size(), 1u);
    EXPECT_EQ(pic.FileName(), "a.png");
}

TEST_F(PictureObject, LoadFromClipboard)
{
    EXPECT_EQ(pic.LoadFromFile(""), kErrInvalidPicture) << "an empty clipboard";
    host.SetClipboardPicture(solid(3, 2, qRgb(1, 2, 3)));
    ASSERT_EQ(pic.LoadFromFile(""), 0);
    EXPECT_EQ(pic.buffer().width, 3);
    EXPECT_EQ(pic.FileName(), "");
    EXPECT_EQ(host.Pic1().Picture.pixel(0, 0), qRgb(1, 2, 3));
}

TEST_F(PictureObject, FileTypeFromTheNameEnd)
{
    struct Case { const char* name; const char* format; int type; };
    // The order matters, because one object loads all four files and its type carries over: x.png
    // keeps the 2 of the JPEG before it, y.png the 1 of the bitmap. Only the last extension
    // counts, in any letter case.
    const Case kCases[] = {{"x.JPEG", "JPEG", 2}, {"x.png", "PNG", 2}, {"x.gif.bmp", "BMP", 1}, {"y.png", "PNG", 1}};
    for (const auto& c : kCases) {
        ASSERT_EQ(pic.LoadFromFile(writePicture(c.name, spotted(), c.format)), 0) << c.name;
        EXPECT_EQ(pic.FileType(), c.type) << c.name << " (a png keeps the type before it)";
    }
}

TEST_F(PictureObject, SaveWritesABitmap)
{
    // An empty name falls back to the name of the loaded file, and here there is none.
    EXPECT_EQ(pic.SaveToFile(""), -1) << "no name and nothing loaded";
    host.SetClipboardPicture(spotted());
    ASSERT_EQ(pic.LoadFromFile(""), 0);
    const std::string path = (dir / "out.jpg").string();
    ASSERT_EQ(pic.SaveToFile(path, true, 7), 0);
    std::ifstream in(path, std::ios::binary);
    char magic[2] = {};
    in.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM") << "a bitmap file whatever the extension";
    EXPECT_EQ(pic.FileName(), "out.jpg");
    EXPECT_EQ(pic.FileType(), 1);
    // The exact value survives because a bitmap is stored without loss.
    EXPECT_EQ(QImage(QString::fromStdString(path)).pixel(2, 2), qRgb(250, 250, 250));
    EXPECT_EQ(pic.SaveToFile((dir / "no" / "such" / "folder.bmp").string()), kErrFileAccess);
}

TEST_F(PictureObject, BalancePreviewsUntilUpdated)
{
    host.SetClipboardPicture(solid(4, 2, qRgb(200, 200, 200)));
    ASSERT_EQ(pic.LoadFromFile(""), 0);
    pic.Balance(0, 0, 0);
    // Image is what the box currently shows, while Picture is the committed picture; a preview
    // touches only the first, so it can be dropped or redone from the original.
    EXPECT_EQ(host.Pic1().Image.pixel(0, 0), qRgb(73, 73, 73)) << "shown on the surface";
    EXPECT_EQ(host.Pic1().Picture.pixel(0, 0), qRgb(200, 200, 200));
    pic.Balance(0, 100, 0);   // starts again from the same picture
    EXPECT_EQ(host.Pic1().Image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(pic.Operations().size(), 1u);
    pic.UpdateChanges(true);
    EXPECT_EQ(pic.Operations().back(), "Balance");
    EXPECT_EQ(host.Pic1().Picture.pixel(0, 0), qRgb(255, 255, 255));

    pic.Balance(1, 0, 0);
    pic.UpdateChanges(false);   // cancelled: the preview goes, an entry is still recorded
    // One entry each for the load, the accepted change and the cancelled one.
    EXPECT_EQ(pic.Operations().size(), 3u);
    EXPECT_EQ(pic.Operations().back(), "Balance");
    EXPECT_EQ(host.Pic1().Picture.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(PictureObject, ProcessImageNamesAndSelection)
{
    host.SetClipboardPicture(solid(6, 4, qRgb(10, 20, 30)));
    ASSERT_EQ(pic.LoadFromFile(""), 0);
    std::int32_t amount = 0;
    pic.ProcessImage(4, amount, 0, 0);
    EXPECT_EQ(pic.Operations().back(), "Picture change") << "operation 4 keeps the previous name";
    EXPECT_EQ(host.Pic1().Picture.pixel(0, 0), qRgb(10, 20, 30));

    pic.SetSelectedArea(1, 1, 2, 2);   // columns 1..2, lines 1..2 from the top
    pic.ProcessImage(9, amount, 0, 0);
    EXPECT_EQ(pic.Operations().back(), "Negative");
    // Each channel becomes 255 minus its value: 10, 20, 30 turn into 245, 235, 225.
    EXPECT_EQ(host.Pic1().Picture.pixel(1, 1), qRgb(245, 235, 225));
    EXPECT_EQ(host.Pic1().Picture.pixel(2, 2), qRgb(245, 235, 225));
    EXPECT_EQ(host.Pic1().Picture.pixel(0, 1), qRgb(10, 20, 30));
    EXPECT_EQ(host.Pic1().Picture.pixel(3, 2), qRgb(10, 20, 30));
    EXPECT_EQ(host.Pic1().Picture.pixel(1, 3), qRgb(10, 20, 30));

    pic.SetSelectedArea(4, 0, 50, 50);   // reaches past the picture: clipped
    pic.ProcessImage(15, amount, 0, 0);
    // The weighted sum is 6660 + 14140 + 710 = 21510, and 21.51 rounds to 22.
    EXPECT_EQ(host.Pic1().Picture.pixel(5, 3), qRgb(22, 22, 22));   // (222 * 30 + 707 * 20 + 71 * 10) / 1000
    EXPECT_EQ(host.Pic1().Picture.pixel(3, 3), qRgb(10, 20, 30));

    // The narrow selection is still set here, yet a turn of part of a picture would not fit its
    // old place, so 6 x 4 becomes 4 x 6 as a whole.
    pic.ProcessImage(13, amount, 0, 1);   // a turn always turns the whole picture
    EXPECT_EQ(pic.header().biWidth, 4);
    EXPECT_EQ(pic.header().biHeight, 6);
    // Four pixels take 12 bytes, already a multiple of 4, so these lines have no padding.
    EXPECT_EQ(pic.header().biSizeImage, 12 * 6);
    EXPECT_EQ(host.Pic1().width(), 4);
    EXPECT_EQ(host.Pic1().Picture.height(), 6);
}

TEST_F(PictureObject, ParameterOperationsReadTheHostText)
{
    host.SetClipboardPicture(solid(4, 4, qRgb(200, 200, 200)));
    ASSERT_EQ(pic.LoadFromFile(""), 0);
    host.setParameterText("51");
    std::int32_t amount = 99;   // Fade does not use it
    pic.ProcessImage(5, amount, 0, 0);
    // 160 is 200 * (255 - 51) / 255, so the value came from the host's text and not from the 99.
    EXPECT_EQ(host.Pic1().Picture.pixel(0, 0), qRgb(160, 160, 160));
    EXPECT_EQ(pic.Operations().back(), "Fade");
}

TEST_F(PictureObject, CropAndResize)
{
    QImage image = solid(6, 4, qRgb(0, 0, 0));
    image.setPixel(3, 2, qRgb(255, 0, 0));
    host.SetClipboardPicture(image);
    ASSERT_EQ(pic.LoadFromFile(""), 0);
    pic.Crop(2, 1, 3, 2);
    EXPECT_EQ(host.Pic1().width(), 6) << "the box keeps its size";
    EXPECT_EQ(host.Pic1().Picture.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(host.Pic1().Picture.pixel(5, 3), host.Pic1().BackColor.rgb()) << "the rest shows the background";
    EXPECT_EQ(pic.Operations().size(), 1u) << "no undo entry";

    pic.ResizeImage(12, 8);
    EXPECT_EQ(pic.buffer().width, 12);
    EXPECT_EQ(host.Pic1().Picture.pixel(3, 3), qRgb(255, 0, 0)) << "stretched two by two";
    EXPECT_EQ(pic.Operations().size(), 1u);

    pic.setUseResampling(true);
    pic.ResizeImage(6, 4);
    EXPECT_EQ(pic.header().biWidth, 6);
    // Six pixels need 18 bytes, and lines are padded to a multiple of 4, so each takes 20.
    EXPECT_EQ(pic.header().biSizeImage, 20 * 4);
    EXPECT_EQ(pic.Operations().size(), 2u) << "resampling records an entry";
    EXPECT_EQ(host.Pic1().Picture.width(), 6);
}

// A slip in the size dialog must neither lose the picture nor run out of memory.
TEST_F(PictureObject, ImpossibleSizesLeaveThePicture)
{
    host.SetClipboardPicture(spotted());
    ASSERT_EQ(pic.LoadFromFile(""), 0);
    for (bool resampling : {false, true}) {
        pic.setUseResampling(resampling);
        // The first pair would need about 120 GB at 3 bytes a pixel. In the other two, three bytes
        // for each pixel along the long side exceed a signed 32-bit number, so the size must be
        // rejected before it is computed that way. Both resize paths have to refuse without
        // recording an entry.
        for (const auto& [w, h] : {std::pair{200000, 200000}, std::pair{2147483647, 1}, std::pair{1, 2147483647}}) {
            pic.ResizeImage(w, h);
            EXPECT_EQ(host.Pic1().Picture, spotted().convertToFormat(QImage::Format_RGB32)) << w << "x" << h;
            EXPECT_EQ(pic.buffer().width, 6) << w << "x" << h;
            EXPECT_EQ(pic.Operations().size(), 1u) << w << "x" << h;
        }
    }
}

TEST_F(PictureObject, EachLoadSizesTheBox)
{
    host.SetClipboardPicture(solid(6, 4, qRgb(9, 9, 9)));
    ASSERT_EQ(pic.LoadFromFile(""), 0);
    host.SetClipboardPicture(solid(3, 2, qRgb(50, 60, 70)));
    ASSERT_EQ(pic.LoadFromFile(""), 0);
    EXPECT_EQ(host.Pic1().width(), 3);
    // The filter writes its result back as the box's Picture, so a box still 6 x 4 from the
    // earlier load would show up as a wrong size here.
    pic.ApplyFilter(4, 0, 0, 0);
    EXPECT_EQ(host.Pic1().Picture.size(), QSize(3, 2)) << "no margin of the earlier picture";
    EXPECT_EQ(host.Pic1().Picture.pixel(2, 1), qRgb(50, 60, 70));

    host.Pic1().AutoSize = false;
    host.SetClipboardPicture(solid(5, 5, qRgb(1, 1, 1)));
    ASSERT_EQ(pic.LoadFromFile(""), 0);
    EXPECT_EQ(host.Pic1().width(), 3) << "a fixed box keeps its size";
}

TEST_F(PictureObject, ConstantsAndEmptyUndo)
{
    EXPECT_FALSE(pic.MSF_ImportSupported());
    EXPECT_FALSE(pic.MSF_ExportSupported());
    pic.Undo();   // nothing recorded: nothing happens
    EXPECT_TRUE(pic.Operations().empty());
}

} // namespace
} // namespace picture
