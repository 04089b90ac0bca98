// Flips and mirrors: Pic1 drawn onto itself turned over, whole rows or
// columns at a time. The stored picture takes the result, so both hold it.
// For an odd size the middle row or column is its own mirror image.
#include <algorithm>
#include <cstring>

#include "imaging/effects/effects.h"

namespace effects {
namespace {

picture::PictureBox& storeImage(EffectFrame& f)
{
    picture::PictureBox& pic = f.host().Pic1();
    pic.commitImage();
    return pic;
}

QImage& rgb32(QImage& image)
{
    if (!image.isNull() && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

// Each column x of `image` from column W - 1 - x of `source`, for the
// columns where take(x) holds.
template <class Take>
void mirrorColumns(QImage& image, const QImage& source, Take take)
{
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (take(x))
                out[x] = in[w - 1 - x];
    }
}

template <class Take>
void mirrorRows(QImage& image, const QImage& source, Take take)
{
    const int h = image.height();
    const auto bytes = static_cast<std::size_t>(image.width()) * 4;
    for (int y = 0; y < h; ++y)
        if (take(y))
            std::memcpy(image.scanLine(y), source.constScanLine(h - 1 - y), bytes);
}

void finish(EffectFrame& f, picture::PictureBox& pic)
{
    f.host().RefreshPic1();
    pic.commitImage();
}

} // namespace

// A whole flip makes a new image from the old one, which the stored picture
// still shares: one pass and no copy to read from (Qt keeps the resolution).
void FlipX(EffectFrame& f)
{
    picture::PictureBox& pic = storeImage(f);
    pic.Image = rgb32(pic.Image).mirrored(true, false);
    finish(f, pic);
}

void FlipY(EffectFrame& f)
{
    picture::PictureBox& pic = storeImage(f);
    pic.Image = rgb32(pic.Image).mirrored(false, true);
    finish(f, pic);
}

void MirrorX(EffectFrame& f)
{
    picture::PictureBox& pic = storeImage(f);
    QImage& image = rgb32(pic.Image);
    const int w = image.width();
    // The right half reads only the left half, which stays: no copy needed.
    mirrorColumns(image, image, [w](int x) { return x > w - 1 - x; });
    finish(f, pic);
}

void MirrorXRev(EffectFrame& f)
{
    FlipX(f);
    MirrorX(f);
}

void MirrorY(EffectFrame& f)
{
    picture::PictureBox& pic = storeImage(f);
    QImage& image = rgb32(pic.Image);
    const int h = image.height();
    mirrorRows(image, image, [h](int y) { return y > h - 1 - y; });
    finish(f, pic);
}

void MirrorYRev(EffectFrame& f)
{
    FlipY(f);
    MirrorY(f);
}

} // namespace effects
