/*
 * Turns bevel settings into label texts, draws random settings, and passes settings on to the tile
 * and frame drawing. RunBevel builds on the display's present picture unless told to start afresh,
 * while RunBevelFrame starts afresh each time.
 */
#include "apps/kaleidra/tools/engines/effect/bevel_settings.h"

#include "imaging/effects/bevel_tiles.h"
#include "platform/random.h"
#include "platform/text.h"

namespace kaleidra {

std::string bevelBarLabel(int index, int value)
{
    if (index < 0 || index > 3)
        return {};
    return platform::plainNumberText(value) + kBevelBars[index].label;
}

std::string intensityLabel(int bar)
{
    return "Intensity: " + platform::plainNumberText(bar / 100.0);
}

BevelSettings randomBevel(const BevelSettings& current, platform::Random& rng)
{
    // Starting from a copy keeps the frame title. The draws below must stay in this order, or the
    // same random sequence would give different settings.
    BevelSettings s = current;
    s.bars[0] = static_cast<int>(rng.next() * 30) + 1;
    s.bars[1] = static_cast<int>(rng.next() * 30) + 1;
    s.bars[2] = static_cast<int>(rng.next() * 125) + 1;
    // The cast cuts the fraction off: a draw of 0.5 gives 62 + 1 = 63.
    s.bars[3] = static_cast<int>(rng.next() * 95) + 3;
    s.squares = rng.next() > 0.5;
    s.hardEdges = rng.next() > 0.5;
    s.ambient = static_cast<std::uint32_t>(platform::roundHalfEven(rng.next() * 16777215.0));
    s.intensityBar = static_cast<int>(platform::roundHalfEven(rng.next() * 100.0));
    s.lightAngle = static_cast<int>(rng.next() * 8);
    return s;
}

void RunBevel(picture::EffectHost& host, picture::PictureBox& display, const QImage& start,
              const BevelSettings& s, int mode)
{
    // An empty display also takes the starting picture, whatever the mode.
    if (mode == 2 || display.Picture.isNull())
        display.setPicture(start);
    effects::BevelTiles(host, display, s.bars[0], s.bars[1], s.bars[2], s.bars[3], s.lightAngle, s.squares,
                        s.hardEdges, s.ambient, s.intensity());
}

void RunBevelFrame(picture::PictureBox& display, const QImage& start, const BevelSettings& s)
{
    display.setPicture(start);
    effects::DrawTransparentFrame(display, "", s.ambient, 0.1f, s.frameTitle);
}

} // namespace kaleidra
