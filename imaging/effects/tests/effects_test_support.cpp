/*
 * Builds, reads and compares the test pictures and sets up the rig on which the effects run.
 * Colours here keep red in the lowest byte while QRgb keeps blue there, so pixel() and setPixel()
 * convert between the two and the other helpers go through them. Alpha is dropped on reading, so
 * comparisons and checksums see colour only. Rig loads one picture into three boxes of the host
 * and leaves the frame's arrays filled, ready for an effect call.
 */
#include "imaging/effects/tests/effects_test_support.h"

#include <sstream>

namespace effects::test {

std::uint32_t pixel(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

void setPixel(QImage& image, int x, int y, std::uint32_t c)
{
    image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
}

QImage plainPicture(int w, int h, std::uint32_t colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setPixel(image, x, y, colour);
    return image;
}

QImage mixedPicture(int w, int h, std::uint32_t seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    std::uint32_t s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after few steps (the lowest just
            // alternates), so the colour is taken from bit 8 upwards.
            setPixel(image, x, y, (s >> 8) & 0xFFFFFF);
        }
    return image;
}

QImage numberedPicture(int w, int h, int blue)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setPixel(image, x, y, rgb(x % 256, y % 256, blue));
    return image;
}

std::uint64_t checksum(const QImage& image)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 0x100000001b3ull;
        }
    };
    // With the size mixed in, one-colour pictures of 2 x 3 and 3 x 2 get different sums.
    mix(static_cast<std::uint32_t>(image.width()));
    mix(static_cast<std::uint32_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mix(pixel(image, x, y));
    return h;
}

std::vector<std::string> changedWhere(const QImage& before, const QImage& after,
                                      bool (*allowed)(int x, int y, int w, int h))
{
    std::vector<std::string> out;
    // Must come first, as the loop reads both images at the coordinates of `before`.
    if (before.size() != after.size()) {
        out.push_back("size changed");
        return out;
    }
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (pixel(before, x, y) != pixel(after, x, y) && !allowed(x, y, before.width(), before.height())) {
                std::ostringstream s;
                s << "(" << x << ", " << y << ")";
                out.push_back(s.str());
            }
    return out;
}

Rig::Rig(const QImage& picture)
{
    host.Pic1().setPicture(picture);
    // Needs the picture in Pic1 already, since the arrays take their size from it; BeginEffect
    // then fills them and so comes last.
    frame.ResizePixelArrays();
    frame.SetWorkRegionWhole();
    host.TempMem().setPicture(picture);
    host.Tempmem2().setPicture(picture);
    frame.BeginEffect();
}

std::uint32_t Rig::arrays(int x, int y) const
{
    const auto i = static_cast<std::size_t>(y * frame.stride() + x);
    return static_cast<std::uint32_t>(frame.reds()[i] | frame.greens()[i] << 8 | frame.blues()[i] << 16);
}

} // namespace effects::test
