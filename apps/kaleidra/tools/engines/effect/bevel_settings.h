// The bevel window's settings without widgets: their ranges and defaults,
// the label texts, the random choice of "Randomly", and the runs (tiles
// drawn on the display picture, cumulatively or on a fresh copy of the
// starting picture; the transparent frame with its title).
#pragma once

#include <cstdint>
#include <string>

#include <QImage>

#include "imaging/picture/effect_host.h"
#include "imaging/picture/picture_box.h"

namespace platform {
class Random;
}

namespace kaleidra {

struct BevelRange {
    int min, max, def;
    const char* label;   // after the value: "1 Wide"
};
// The four setting bars: tiles wide, tiles high, transparency, bevel width.
inline constexpr BevelRange kBevelBars[4] = {
    {1, 100, 1, " Wide"}, {1, 100, 1, " High"}, {1, 255, 64, " Transparency"}, {1, 200, 3, " Bevel Width"}};

struct BevelSettings {
    int bars[4] = {1, 1, 64, 3};   // wide, high, transparency, bevel width
    bool squares = false;
    bool hardEdges = false;
    int lightAngle = 1;            // 0 top left, clockwise to 7 left
    std::uint32_t ambient = 0xFFFFFF;
    int intensityBar = 10;         // 0 to 100; the intensity is a hundredth of it
    std::string frameTitle = "Frame Title";

    float intensity() const { return static_cast<float>(intensityBar) / 100.0f; }
};

// "12 Wide", "64 Transparency"; "Intensity: 0.1".
std::string bevelBarLabel(int index, int value);
std::string intensityLabel(int bar);

// "Randomly": each value drawn in turn from `rng` (tiles 1 to 30 each,
// transparency 1 to 125, bevel width 3 to 97, squares and hard edges on
// above one half, any ambient colour, intensity 0 to 100, a light angle);
// the frame title is kept.
BevelSettings randomBevel(const BevelSettings& current, platform::Random& rng);

// Bevels the display: mode 2 first gives it back the starting picture, any
// other mode works on what it holds. The display's drawing becomes its picture.
void RunBevel(picture::EffectHost& host, picture::PictureBox& display, const QImage& start,
              const BevelSettings& settings, int mode);
// The transparent frame on a fresh copy of the starting picture, titled with
// the settings' frame title, at the fixed intensity 0.1.
void RunBevelFrame(picture::PictureBox& display, const QImage& start, const BevelSettings& settings);

} // namespace kaleidra
