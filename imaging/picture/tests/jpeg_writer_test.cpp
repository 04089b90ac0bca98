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
        dir = std::filesystem::temp_directory_path() /
              ("jpg_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // A noisy picture, so the quality shows in the file size.
        QImage image(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * x + y * 7) % 256, (y * y * 3 + x) % 256));
        box.setPicture(image);
        JpgWidth = 64;
        JpgHeight = 48;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    PictureBox box;
};

TEST_F(JpegWriter, WritesAJpegOfTheGivenSize)
{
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
    EXPECT_FALSE(std::filesystem::exists(dir / "y.jpg"));
    EXPECT_EQ(JpgQuality, 50);
    EXPECT_EQ(JpgQuality2, 100);
}

} // namespace
} // namespace picture
