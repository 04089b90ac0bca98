// A headless main window for the effects: Pic1 holds a test picture,
// TempMem and Tempmem2 a copy, and the frame's arrays are prepared as the
// main window prepares them after a load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

#include "imaging/effects/effect_frame.h"
#include "imaging/picture/effect_host.h"

namespace effects::test {

// Colours are 0x00BBGGRR values.
constexpr std::uint32_t rgb(int r, int g, int b) { return static_cast<std::uint32_t>(r | g << 8 | b << 16); }
std::uint32_t pixel(const QImage& image, int x, int y);
void setPixel(QImage& image, int x, int y, std::uint32_t colour);
// A picture of one colour, and one of mixed colours drawn from `seed`.
QImage plainPicture(int w, int h, std::uint32_t colour);
QImage mixedPicture(int w, int h, std::uint32_t seed);
// Each pixel tells where it came from: red the column, green the row (both
// modulo 256), blue the value given.
QImage numberedPicture(int w, int h, int blue);
// 64-bit FNV-1a over the size and every pixel's colour.
std::uint64_t checksum(const QImage& image);
// Whether two images differ only at points where keep(x, y) is false.
std::vector<std::string> changedWhere(const QImage& before, const QImage& after,
                                      bool (*allowed)(int x, int y, int w, int h));

// The headless host, also keeping every progress value in order and
// counting the turns the workers give a window between progress steps.
struct LoggingHost : picture::HeadlessHost {
    std::vector<double> values;
    int drawingTurns = 0;
    void SetProgressValue(double v) override
    {
        values.push_back(v);
        HeadlessHost::SetProgressValue(v);
    }
    void KeepWindowDrawing() override { ++drawingTurns; }
};

struct Rig {
    LoggingHost host;
    EffectFrame frame{host};

    // Loads the picture as the main window does, then opens the options
    // window: TempMem and Tempmem2 take copies, the arrays are filled.
    explicit Rig(const QImage& picture);
    QImage& pic() { return host.Pic1().Image; }
    QImage& work() { return host.TempMem().Image; }
    int w() const { return frame.pictureWidth(); }
    int h() const { return frame.pictureHeight(); }
    // The work region as the callers pass it.
    int x2() const { return frame.region().x2; }
    int y2() const { return frame.region().y2; }
    // The elements of (x, y) of the three arrays.
    std::uint32_t arrays(int x, int y) const;
    std::int32_t blue(int x, int y) const { return frame.blues()[static_cast<std::size_t>(y * frame.stride() + x)]; }
};

} // namespace effects::test
