/*
 * Checks that SavePictureAsJpeg writes a picture box to disk with the requested quality and size,
 * and that FitScrollBars places and scales the bars around a viewport. The area saved comes from
 * the globals JpgWidth and JpgHeight rather than from an argument, so the fixture sets both before
 * each test. Files are written to a folder private to the test and read back through Qt. The
 * scroll bar test needs no fixture because it only computes values.
 */
#include <cstdlib>
#include <filesystem>

#include <QImageReader>
#include <gtest/gtest.h>

#include "imaging/picture/jpeg_writer.h"
#include "imaging/picture/picture_box.h"

namespace picture {
namespace {

class JpegWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("jpg_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // A noisy picture, so the quality shows in the file size.
        QImage image(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * x + y * 7) % 256, (y * y * 3 + x) % 256));
        box.setPicture(image);
        // These are globals that outlive a test, so they are set again each time; otherwise the 16
        // x 8 area of one test would carry over into the next in the same process.
        JpgWidth = 64;
        JpgHeight = 48;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    PictureBox box;
};

TEST_F(JpegWriter, WritesAJpegOfTheGivenSize)
{
    // Smooth ramps replace the noise here, because JPEG keeps gradual changes well. The largest
    // values are 252, 235 and 220, so no channel wraps and makes a hard edge.
    QImage smooth(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            smooth.setPixel(x, y, qRgb(x * 4, y * 5, (x + y) * 2));
    box.setPicture(smooth);
    const auto path = (dir / "out.jpg").string();
    std::string error;
    ASSERT_TRUE(SavePictureAsJpeg(path, 100, box, &error)) << error;
    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage back = reader.read();
    ASSERT_EQ(back.size(), QSize(64, 48));
    double diff = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb a = back.pixel(x, y), b = box.Image.pixel(x, y);
            diff += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // The sum is divided by 64 * 48 * 3 = 9216 samples, so the limit is an average error below 10
    // levels per channel. Exact equality cannot be asked of a lossy format.
    EXPECT_LT(diff / (64 * 48 * 3), 10) << "quality 100 keeps colours close";
}

TEST_F(JpegWriter, QualityReachesTheEncoder)
{
    const auto low = (dir / "low.jpg").string(), high = (dir / "high.jpg").string();
    ASSERT_TRUE(SavePictureAsJpeg(low, 5, box));
    ASSERT_TRUE(SavePictureAsJpeg(high, 95, box));
    EXPECT_LT(std::filesystem::file_size(low) * 2, std::filesystem::file_size(high));
}

TEST_F(JpegWriter, SizeVariablesChooseTheArea)
{
    JpgWidth = 16;
    JpgHeight = 8;
    const auto path = (dir / "part.jpg").string();
    ASSERT_TRUE(SavePictureAsJpeg(path, 90, box));
    EXPECT_EQ(QImage(QString::fromStdString(path)).size(), QSize(16, 8));
}

TEST_F(JpegWriter, FailuresAreReported)
{
    std::string error;
    EXPECT_FALSE(SavePictureAsJpeg((dir / "no" / "folder" / "x.jpg").string(), 80, box, &error));
    EXPECT_FALSE(error.empty());
    PictureBox empty;
    EXPECT_FALSE(SavePictureAsJpeg((dir / "y.jpg").string(), 80, empty, &error));
    // A refused save must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "y.jpg"));
    EXPECT_EQ(JpgQuality, 50);
    EXPECT_EQ(JpgQuality2, 100);
}

TEST(FitScrollBars, BarsBesideTheViewport)
{
    struct Case {
        double pictureWidth, pictureHeight;
        int hMax, vMax;
        bool hVisible, vVisible;
    };
    // Viewport 100 x 60 at (30, 20).
    constexpr Case kCases[] = {
        {100, 60, 12, 12, true, true},      // exactly the viewport's size: still shown
        {250, 40, 162, -8, true, false},    // wider, less high
        {99.5, 300, 12, 252, false, true},  // 11.5 rounds to the even 12
        {100.5, 60.5, 12, 12, true, true},  // 12.5 rounds to the even 12
        {1e9, 1e9, 32767, 32767, true, true},
    };
    const ViewRect view{30, 20, 100, 60};
    for (const auto& c : kCases) {
        const ScrollBarsFit fit = FitScrollBars(view, c.pictureWidth, c.pictureHeight);
        EXPECT_EQ(fit.horizontal.Max, c.hMax) << c.pictureWidth;
        EXPECT_EQ(fit.vertical.Max, c.vMax) << c.pictureHeight;
        EXPECT_EQ(fit.horizontal.Visible, c.hVisible) << c.pictureWidth;
        EXPECT_EQ(fit.vertical.Visible, c.vVisible) << c.pictureHeight;
    }
    const ScrollBarsFit fit = FitScrollBars(view, 300, 300);
    // A tenth of the viewport in each direction: 100 / 10 and 60 / 10.
    EXPECT_EQ(fit.horizontal.LargeChange, 10);
    EXPECT_EQ(fit.vertical.LargeChange, 6);
    EXPECT_EQ(fit.horizontal.SmallChange, 1);
    EXPECT_EQ(fit.vertical.SmallChange, 1);
    // 20 + 60 + 1: the top of the viewport, its height and the one unit.
    EXPECT_DOUBLE_EQ(fit.horizontal.Top, 81) << "one unit under the viewport";
    EXPECT_DOUBLE_EQ(fit.horizontal.Left, 30);
    EXPECT_DOUBLE_EQ(fit.horizontal.Length, 100);
    EXPECT_DOUBLE_EQ(fit.vertical.Top, 20);
    EXPECT_DOUBLE_EQ(fit.vertical.Left, 131) << "one unit right of the viewport";
    EXPECT_DOUBLE_EQ(fit.vertical.Length, 60);
    EXPECT_EQ(FitScrollBars({0, 0, 19.5, 25}, 0, 0).horizontal.LargeChange, 2) << "19.5 rounds to 20";
}

} // namespace
} // namespace picture
