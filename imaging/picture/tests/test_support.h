// Small fixtures shared by the picture engine tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>

#include <QImage>

#include <gtest/gtest.h>

#include "imaging/picture/pixel_buffer.h"

namespace picture::test {

// A padded buffer of one colour (bytes blue, green, red).
PixelBuffer flat(int width, int height, std::uint8_t b, std::uint8_t g, std::uint8_t r);
// A padded buffer whose every byte of pixel (x, row) is level(x, row).
template <typename F>
PixelBuffer grey(int width, int height, F level)
{
    PixelBuffer p = PixelBuffer::padded(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                p.at(3 * x + c, y) = static_cast<std::uint8_t>(level(x, y));
    return p;
}
// The bytes blue, green, red of pixel (x, row) as one 0xRRGGBB-free triple.
struct Bgr {
    int b, g, r;
    bool operator==(const Bgr&) const = default;
};
Bgr pixel(const PixelBuffer& p, int x, int row);
void setPixel(PixelBuffer& p, int x, int row, Bgr c);

// The module's source folder, and the path of a file under its tests/data.
std::filesystem::path moduleFolder();
std::string dataFile(const std::string& name);
// The first differing pixel of two images as text, or "" when they are equal.
std::string firstDifference(const QImage& actual, const QImage& expected);
// The distinct colours of a picture.
inline std::set<QRgb> coloursOf(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// A fixture with a fresh folder of its own for each test, removed afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the bytes to a file of that name in the folder; its path.
    std::string write(const std::string& name, const std::string& bytes) const;
    std::filesystem::path dir;
};

} // namespace picture::test
