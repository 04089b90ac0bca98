/*
 * Builds and compares small pictures for the tests, finds their data files and gives a test a
 * folder on disk. The pixel helpers count rows as the buffer stores them, while firstDifference
 * uses image coordinates. TempFolder makes its folder before the test body and removes it
 * afterwards, so files are written and read within the body.
 */
#include "imaging/picture/tests/test_support.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace picture::test {

PixelBuffer flat(int width, int height, std::uint8_t b, std::uint8_t g, std::uint8_t r)
{
    PixelBuffer p = PixelBuffer::padded(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setPixel(p, x, y, {b, g, r});
    return p;
}

Bgr pixel(const PixelBuffer& p, int x, int row)
{
    // Pixel x starts at byte 3 * x: pixel 2 is bytes 6, 7 and 8. The caller keeps x and row inside
    // the buffer.
    return {p.at(3 * x, row), p.at(3 * x + 1, row), p.at(3 * x + 2, row)};
}

void setPixel(PixelBuffer& p, int x, int row, Bgr c)
{
    // The triple holds ints, so a value beyond a byte keeps its low eight bits: 256 is stored as
    // 0.
    p.at(3 * x, row) = static_cast<std::uint8_t>(c.b);
    p.at(3 * x + 1, row) = static_cast<std::uint8_t>(c.g);
    p.at(3 * x + 2, row) = static_cast<std::uint8_t>(c.r);
}

std::filesystem::path moduleFolder()
{
    // Without the variable the tests must be started in the module's folder.
    const char* root = std::getenv("SUITE_TEST_DATA");
    return root ? std::filesystem::path(root) : std::filesystem::current_path();
}

std::string dataFile(const std::string& name)
{
    return (moduleFolder() / "tests" / "data" / name).string();
}

std::string firstDifference(const QImage& actual, const QImage& expected)
{
    // Sizes come first because the loop reads both images at the coordinates of `actual`.
    if (actual.size() != expected.size())
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) + " instead of " +
               std::to_string(expected.width()) + "x" + std::to_string(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            // Alpha is not compared.
            if (qRed(a) != qRed(e) || qGreen(a) != qGreen(e) || qBlue(a) != qBlue(e))
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") is " + std::to_string(qRed(a)) + "," +
                       std::to_string(qGreen(a)) + "," + std::to_string(qBlue(a)) + " instead of " +
                       std::to_string(qRed(e)) + "," + std::to_string(qGreen(e)) + "," + std::to_string(qBlue(e));
        }
    return {};
}

void TempFolder::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number keeps two runs of the same test apart.
    dir = std::filesystem::temp_directory_path() /
          (std::string(info->test_suite_name()) + "_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::create_directories(dir);
}

void TempFolder::TearDown() { std::filesystem::remove_all(dir); }

std::string TempFolder::write(const std::string& name, const std::string& bytes) const
{
    const auto path = dir / name;
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

} // namespace picture::test
