/*
 * Lightens and darkens the sides of rectangular rings directly in a picture box's 32-bit image.
 * BevelTiles and DrawTransparentFrame work out where the rings lie, ShadeRing clips each one to
 * the box, BevelLight gives the offset for a side, and ShadeColor applies it to the three channels
 * through MixChannel. Pixels are read and written in place, so rings that overlap build on each
 * other and their order matters.
 */
#include "imaging/effects/bevel_tiles.h"

#include <algorithm>
#include <cmath>

#include <QString>

#include "imaging/picture/numeric.h"
#include "platform/canvas.h"

namespace effects {
namespace {

// A single-precision value rounded half to even (t steps in halves).
std::int64_t roundF(double v) { return picture::roundEven64(v); }

} // namespace

int ClampByte(std::int64_t v) { return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v)); }

// Clamping comes before mixing, so a channel pushed to 300 mixes as 255. With v 200, a 100 and k
// 0.25 the result is 150 + 25 = 175.
int MixChannel(std::int64_t v, std::int64_t a, float k)
{
    const int cv = ClampByte(v);
    const int ca = ClampByte(a);
    const double kd = k;
    const double m = cv * (1 - kd) + kd * ca;
    // NaN fails both range checks below, so it has to be caught first. An infinite k ends here as
    // well, because its two terms give NaN.
    if (std::isnan(m))
        return cv;
    // The limits are tested before rounding, so a very large k cannot overflow the conversion to
    // int.
    if (m <= 0)
        return 0;
    if (m >= 255)
        return 255;
    return picture::roundEven(m);
}

std::uint32_t ShadeColor(std::uint32_t c, std::int64_t offset, std::uint32_t ambient, float k)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        // The sum may leave 0..255; MixChannel clamps it. A channel of 128 with offset 64, ambient
        // 0 and k 0.5 gives 192, then 96.
        const std::int64_t v = static_cast<std::int64_t>((c >> shift) & 0xFF) + offset;
        out |= static_cast<std::uint32_t>(MixChannel(v, (ambient >> shift) & 0xFF, k)) << shift;
    }
    return out;
}

std::int64_t BevelLight(int angle, int side, std::int64_t n)
{
    if (side < 1 || side > 4)
        return 0;
    // Sides next to a straight light get a weaker shade of opposite sign. With n 64 and light from
    // above, the top gets 64, the right -21, the bottom -64 and the left -32. A negative n swaps
    // light and dark, which makes an edge look sunken.
    const std::int64_t half = picture::roundEven64(-static_cast<double>(n) / 2);
    const std::int64_t third = picture::roundEven64(-static_cast<double>(n) / 3);
    // Top, right, bottom, left for each light angle.
    const std::int64_t table[8][4] = {
        {n, -n, -n, n},          // upper left
        {n, third, -n, half},    // above
        {n, n, -n, -n},          // upper right
        {half, n, third, -n},    // right
        {-n, n, n, -n},          // lower right
        {-n, half, n, third},    // below
        {-n, -n, n, n},          // lower left
        {third, -n, half, n},    // left
    };
    if (angle < 0 || angle > 7)
        return 0;
    return table[angle][side - 1];
}

void ShadeRing(picture::PictureBox& box, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
               std::int64_t amount, int angle, std::uint32_t ambient, float k)
{
    QImage& image = box.Image;
    const std::int64_t W = image.width(), H = image.height();
    // The pixels are accessed as 32-bit QRgb values, so other depths are left untouched.
    if (W == 0 || H == 0 || image.depth() != 32)
        return;
    // Does no range check of its own; the loops below pass only positions on the image. QRgb keeps
    // red in the high colour byte and ShadeColor expects it in the low one, so the channels are
    // swapped on the way in and back out, and alpha is kept.
    auto shade = [&](std::int64_t x, std::int64_t y, int side) {
        auto* p = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y))) + x;
        const QRgb q = *p;
        const std::uint32_t c = static_cast<std::uint32_t>(qRed(q) | qGreen(q) << 8 | qBlue(q) << 16);
        const std::uint32_t s = ShadeColor(c, BevelLight(angle, side, amount), ambient, k);
        *p = (q & 0xFF000000u) | (s & 0xFF) << 16 | (s & 0xFF00) | (s >> 16 & 0xFF);
    };
    // Only the part on the box; the order of the pixels on it is kept.
    const std::int64_t xa = std::max<std::int64_t>(x1, 0), xb = std::min(x2, W - 1);
    const bool top = y1 >= 0 && y1 < H, bottom = y2 >= 0 && y2 < H;
    for (std::int64_t x = xa; x <= xb; ++x) {
        if (top)
            shade(x, y1, 1);
        if (bottom)
            shade(x, y2, 3);
    }
    const std::int64_t ya = std::max<std::int64_t>(y1, 0), yb = std::min(y2, H - 1);
    const bool left = x1 >= 0 && x1 < W, right = x2 >= 0 && x2 < W;
    // The columns include the corners already shaded by the rows. With light from above, amount 64
    // and k 0, a top left corner of 100 becomes 164 and then 132.
    for (std::int64_t y = ya; y <= yb; ++y) {
        if (left)
            shade(x1, y, 4);
        if (right)
            shade(x2, y, 2);
    }
}

void BevelTiles(picture::EffectHost& host, picture::PictureBox& box, std::int32_t tilesWide, std::int32_t tilesHigh,
                std::int32_t transparency, std::int32_t bevelWidth, std::int32_t lightAngle, bool squares,
                bool hardEdge, std::uint32_t ambient, float intensity)
{
    const int W = box.width(), H = box.height();
    bool square = squares;
    if (tilesHigh == -1) {
        square = true;
        tilesHigh = tilesWide;
    }
    // Tiles thinner than a pixel beyond a thousand a side only repeat the
    // same rings many times over; such counts shade nothing.
    const auto tooMany = [](std::int64_t count, int side) { return count > std::max(1024, side); };
    std::int64_t columns = tilesWide >= 1 && !tooMany(tilesWide, W) ? tilesWide : 0;
    float width = 0, height = 0;
    std::int64_t rows = 0;
    if (columns > 0) {
        if (square) {
            // The extra pixel makes the last column run past the right edge, where it is clipped.
            // A 100 by 100 box with 4 tiles gets tiles of 26 pixels starting at 0, 26, 52 and 78,
            // and four rows.
            width = height = static_cast<float>(static_cast<double>(W) / tilesWide + 1);
            rows = 1;
            while (rows * static_cast<double>(height) <= H)
                ++rows;
        } else if (tilesHigh >= 1 && !tooMany(tilesHigh, H)) {
            width = static_cast<float>(static_cast<double>(W) / tilesWide);
            height = static_cast<float>(static_cast<double>(H) / tilesHigh);
            rows = tilesHigh;
        }
    }
    // Without rows the loops are skipped, but progress is still started and ended and the image is
    // still committed.
    if (rows == 0)
        columns = 0;

    host.StartProgress(tilesWide, "Bevel");
    const double wd = width, hd = height;
    for (std::int64_t i = 0; i < columns; ++i) {
        for (std::int64_t j = 0; j < rows; ++j) {
            const std::int64_t x0 = picture::roundEven64(wd * static_cast<double>(i));
            const std::int64_t y0 = picture::roundEven64(hd * static_cast<double>(j));
            // Half steps rounded to even hit some lines more than once. With x0 0 and bevelWidth
            // 3, the five rings start at 0, 0, 1, 2 and 2. A bevelWidth of 0 draws none.
            for (float t = 0; t <= static_cast<double>(bevelWidth) - 1; t += 0.5f) {
                const double td = t;
                const std::int64_t x1 = roundF(x0 + td), y1 = roundF(y0 + td);
                // The far edges are inclusive, hence the -1: a 25 pixel tile at 0 ends at 24.
                const std::int64_t x2 = roundF(x0 + wd - td - 1), y2 = roundF(y0 + hd - td - 1);
                // From here on every ring is empty both ways.
                if (x1 > x2 && y1 > y2)
                    break;
                // A soft edge fades inward: 60 gives 60, 40, 30 for t 0, 0.5 and 1.
                const std::int64_t n = hardEdge ? transparency : picture::roundEven64(transparency / (td + 1));
                ShadeRing(box, x1, y1, x2, y2, n, lightAngle, ambient, intensity);
            }
        }
        host.SetProgressValue(static_cast<double>(i));
    }
    box.commitImage();
    host.EndProgress();
}

void DrawTransparentFrame(picture::PictureBox& box, const std::string& title, std::uint32_t ambient, float k,
                          const std::string& windowText)
{
    const std::int64_t W = box.width(), H = box.height();
    // Ring 0 has its right and bottom sides at W and H, just off the box, so those sides show two
    // lines and the left and top three.
    for (std::int64_t i = 0; i <= 2; ++i)
        ShadeRing(box, i, i, W - i, H - i, 64, 1, ambient, k);
    // The negative amount turns the light around, and the 20 extra pixels at the top leave room
    // for the title.
    for (std::int64_t i = 4; i <= 6; ++i)
        ShadeRing(box, i, i + 20, W - i, H - i, -64, 1, ambient, k);
    if (box.Image.isNull())
        return;
    QString text;
    if (!title.empty()) {
        // A title of C:\pics\cat.bmp is shown as [cat.bmp]; one without a backslash is used whole.
        const std::size_t cut = title.rfind('\\');
        text = "[" + QString::fromStdString(cut == std::string::npos ? title : title.substr(cut + 1)) + "]";
    } else {
        text = QString::fromStdString(windowText);
    }
    platform::ImageCanvas canvas(box.Image);
    // Set before the position, so that 6 and 3 are taken as pixels.
    canvas.setScaleMode(platform::ScaleMode::Pixels);
    canvas.setCurrentX(6);
    canvas.setCurrentY(3);
    canvas.setFontSize(10);
    canvas.setForeColour(0xFFFFFF);
    canvas.print(text);
}

} // namespace effects
