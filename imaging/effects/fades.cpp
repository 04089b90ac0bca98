// The tiled picture and the 3-D fade of a picture's rings.
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include <QPainter>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effect_procedures.h"

namespace effects {

void TilePicture(EffectFrame& f, int columns, int rows)
{
    StartProgress(f, static_cast<double>(columns) - 1, "Tile");
    picture::PictureBox& pic = f.host().Pic1();
    const int W = pic.width(), H = pic.height();
    // Tile sizes rounded down; a count of 0 leaves them 0 (nothing drawn).
    const int tw = columns != 0 ? static_cast<int>(std::floor(static_cast<double>(W) / columns)) : 0;
    const int th = rows != 0 ? static_cast<int>(std::floor(static_cast<double>(H) / rows)) : 0;
    picture::PictureBox& work = f.host().TempMem();
    work.resize(W, H);
    work.setPicture(pic.Image);
    const QImage source = work.Picture;
    // 16-bit loop counters.
    const int lastColumn = static_cast<int>(std::clamp<std::int64_t>(columns - 1LL, -1, INT16_MAX));
    const int lastRow = static_cast<int>(std::clamp<std::int64_t>(rows - 1LL, -1, INT16_MAX));
    // One painter for all tiles, each the whole picture at a whole-pixel
    // position (as the canvas's paintPicture would draw it, without its copy
    // of the source per tile).
    std::optional<QPainter> painter;
    if (tw > 0 && th > 0 && !pic.Image.isNull())
        painter.emplace(&pic.Image);
    for (int i = 0; i <= lastColumn; ++i) {
        if (painter)
            for (int j = 0; j <= lastRow; ++j) {
                const std::int64_t x = static_cast<std::int64_t>(i) * tw, y = static_cast<std::int64_t>(j) * th;
                if (x < W && y < H)
                    painter->drawImage(QRect(static_cast<int>(x), static_cast<int>(y), tw, th), source);
            }
        f.host().SetProgressValue(i);
    }
    painter.reset();
    f.EndEffect();
}

void Image3DFade(EffectFrame& f, picture::PictureBox& box, std::int32_t depth, std::uint32_t colour, float /*extra*/)
{
    const Components fc = ColorToRGB(static_cast<std::int32_t>(colour));
    PixelPlane plane(box.Image);
    const std::int64_t W = box.width(), H = box.height();
    double weight = 1;
    // 1/depth; a depth of 0 leaves the step undone, so only ring 0 is drawn.
    const double step = depth != 0 ? 1.0 / depth : 0;
    auto treat = [&](std::int64_t x, std::int64_t y) {
        if (!plane.contains(x, y))
            return; // no colour there, and the write would be ignored
        const Components c = ColorToRGB(plane.get(x, y));
        std::int32_t v[3];
        const std::int32_t ch[3] = {c.r, c.g, c.b}, fch[3] = {fc.r, fc.g, fc.b};
        for (int n = 0; n < 3; ++n)
            if (!picture::round32(ch[n] - ch[n] * weight + weight * fch[n], v[n]))
                return;
        if (auto col = composeLong(v[0], v[1], v[2]))
            plane.set(x, y, *col);
    };
    std::int64_t bottom = H - 1, top = 0;
    StartProgress(f, depth, "Image3D Fade");
    // Once the ring passes the middle nothing more is drawn, so the passes
    // stop there however deep the fade.
    const std::int64_t reach = std::min<std::int64_t>(depth, std::max(W, H) + 1);
    for (std::int64_t x = 0; x <= reach; ++x) {
        for (std::int64_t y = top; y <= bottom; ++y) {
            treat(x, y);
            treat(W - 1 - x, y);
        }
        --bottom;
        ++top;
        weight -= step;
        f.host().SetProgressValue(static_cast<double>(x));
    }
    weight = 1;
    std::int64_t right = W - 2, left = 1;
    for (std::int64_t y = 0; y <= reach; ++y) {
        for (std::int64_t x = left; x <= right; ++x) {
            treat(x, y);
            treat(x, H - 1 - y);
        }
        --right;
        ++left;
        weight -= step;
        f.host().SetProgressValue(static_cast<double>(y));
    }
    EndProgress(f);
}

} // namespace effects
