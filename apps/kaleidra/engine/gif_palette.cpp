/*
 * Numbers a picture's colours for a GIF, first exactly and, when a 257th colour turns up, by
 * reduction. The reduction counts pixels into 32768 bins, cuts the filled bins into at most 256
 * boxes whose mean colours form the palette, then maps the pixels while passing on their errors.
 * All stages write to one IndexedPicture: the exact attempt sizes the index array even when it
 * gives up, and diffuse relies on that size. The palette must be final before diffuse starts,
 * because Nearest remembers its answers.
 */
#include "apps/kaleidra/engine/gif_palette.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace kaleidra {
namespace {

constexpr int kMaxColours = 256;

// The sums take the full 8-bit channel values, so a mean is finer than the 5-bit bin the pixels
// were sorted into.
struct Bin {
    std::uint64_t count = 0, r = 0, g = 0, b = 0;
};

// Five bits per channel, red highest: (255, 128, 8) gives 31, 16, 1 and so bin 31744 + 512 + 1 =
// 32257.
int binOf(QRgb c) { return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3); }
int binChannel(int bin, int channel) { return (bin >> (10 - 5 * channel)) & 31; }

// The picture's colours in order of first appearance, or false when it has
// more than 256.
bool exactPalette(const QImage& image, IndexedPicture& out)
{
    std::unordered_map<QRgb, int> index;
    out.indexes.resize(static_cast<std::size_t>(image.width()) * image.height());
    std::size_t k = 0;
    QRgb last = 0;
    int lastIndex = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Forcing the top byte makes the palette opaque and keeps it from splitting one colour
            // into two entries.
            const QRgb c = line[x] | 0xFF000000u;
            // Runs of one colour skip the map lookup; last and lastIndex change together, so they
            // describe the same entry.
            if (c != last || lastIndex < 0) {
                auto [it, added] = index.try_emplace(c, static_cast<int>(out.palette.size()));
                if (added) {
                    // Exactly 256 colours pass. On the 257th the output is left half filled, which
                    // is harmless because the caller replaces the palette and diffuse rewrites the
                    // indexes.
                    if (out.palette.size() == kMaxColours)
                        return false;
                    out.palette.push_back(c);
                }
                last = c;
                lastIndex = it->second;
            }
            out.indexes[k++] = static_cast<std::uint8_t>(lastIndex);
        }
    }
    return true;
}

// Median cut over the non-empty bins: the box with the most pixels times
// its longest side is split at the pixel median of that side.
std::vector<QRgb> medianCutPalette(const std::vector<Bin>& bins)
{
    // Leaving out empty bins gives every box at least one pixel, so the mean below never divides
    // by zero.
    std::vector<int> used;
    for (int i = 0; i < static_cast<int>(bins.size()); ++i)
        if (bins[static_cast<std::size_t>(i)].count)
            used.push_back(i);
    // A box is the half-open range begin..end of `used`; extent is its longest side in bin steps,
    // 0..31.
    struct Box {
        std::size_t begin, end;
        std::uint64_t count;
        int channel, extent;
    };
    auto measure = [&](std::size_t begin, std::size_t end) {
        std::array<int, 3> lo{31, 31, 31}, hi{0, 0, 0};
        std::uint64_t count = 0;
        for (std::size_t i = begin; i < end; ++i) {
            count += bins[static_cast<std::size_t>(used[i])].count;
            for (int c = 0; c < 3; ++c) {
                lo[static_cast<std::size_t>(c)] = std::min(lo[static_cast<std::size_t>(c)], binChannel(used[i], c));
                hi[static_cast<std::size_t>(c)] = std::max(hi[static_cast<std::size_t>(c)], binChannel(used[i], c));
            }
        }
        // Extent starts at -1 so that a box of one bin still gets extent 0; equal sides go to the
        // earlier channel, red first.
        Box box{begin, end, count, 0, -1};
        for (int c = 0; c < 3; ++c)
            if (hi[static_cast<std::size_t>(c)] - lo[static_cast<std::size_t>(c)] > box.extent) {
                box.extent = hi[static_cast<std::size_t>(c)] - lo[static_cast<std::size_t>(c)];
                box.channel = c;
            }
        return box;
    };
    std::vector<Box> boxes{measure(0, used.size())};
    while (boxes.size() < kMaxColours) {
        std::size_t pick = boxes.size();
        std::uint64_t best = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const std::uint64_t score = boxes[i].count * static_cast<std::uint64_t>(boxes[i].extent);
            // A single bin cannot be split. With >=, the later of two equal scores wins.
            if (boxes[i].end - boxes[i].begin > 1 && score >= best && boxes[i].extent > 0) {
                best = score;
                pick = i;
            }
        }
        // Nothing left to split: the palette is then shorter than 256. It can even be one entry,
        // since a single bin spans 512 colours.
        if (pick == boxes.size())
            break;
        // A copy, because boxes[pick] is overwritten and push_back may move the vector while the
        // old limits are still needed.
        const Box box = boxes[pick];
        // Sorting inside the box's own range leaves the ranges of the other boxes valid.
        std::sort(used.begin() + static_cast<std::ptrdiff_t>(box.begin), used.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [&](int a, int b) { return binChannel(a, box.channel) < binChannel(b, box.channel); });
        std::uint64_t seen = 0;
        std::size_t split = box.begin + 1;
        // Stopping one bin before the end keeps both halves non-empty. Counts 5, 1, 1, 3 (total
        // 10) split after the first bin, as 2 x 5 >= 10.
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            seen += bins[static_cast<std::size_t>(used[i])].count;
            split = i + 1;
            if (2 * seen >= box.count)
                break;
        }
        boxes[pick] = measure(box.begin, split);
        boxes.push_back(measure(split, box.end));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        Bin sum;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            const Bin& b = bins[static_cast<std::size_t>(used[i])];
            sum.count += b.count;
            sum.r += b.r;
            sum.g += b.g;
            sum.b += b.b;
        }
        // Adding half the count rounds to nearest: a total of 11 over 4 pixels gives 13 / 4 = 3.
        auto mean = [&](std::uint64_t total) { return static_cast<int>((total + sum.count / 2) / sum.count); };
        palette.push_back(qRgb(mean(sum.r), mean(sum.g), mean(sum.b)));
    }
    return palette;
}

// Nearest palette entry by squared distance, remembered per 6-6-6 cell.
class Nearest {
public:
    // One cell for each of 64 x 64 x 64 keys, -1 meaning not yet searched. The palette is held by
    // reference and must outlive this object unchanged.
    explicit Nearest(const std::vector<QRgb>& palette) : palette_(palette), cache_(1 << 18, -1) {}
    int operator()(int r, int g, int b)
    {
        const int key = (r >> 2) << 12 | (g >> 2) << 6 | (b >> 2);
        std::int16_t& hit = cache_[static_cast<std::size_t>(key)];
        if (hit < 0) {
            // Measuring from the cell's centre (13 becomes 14) makes the answer independent of
            // which colour of the cell was asked for first.
            const int cr = (r & ~3) + 2, cg = (g & ~3) + 2, cb = (b & ~3) + 2;
            int best = 0, bestDistance = 1 << 30;
            for (int i = 0; i < static_cast<int>(palette_.size()); ++i) {
                const QRgb p = palette_[static_cast<std::size_t>(i)];
                const int dr = qRed(p) - cr, dg = qGreen(p) - cg, db = qBlue(p) - cb;
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            hit = static_cast<std::int16_t>(best);
        }
        return hit;
    }

private:
    const std::vector<QRgb>& palette_;
    std::vector<std::int16_t> cache_;
};

void diffuse(const QImage& image, IndexedPicture& out)
{
    Nearest nearest(out.palette);
    const int w = image.width();
    // Errors in sixteenths, one spare cell at each end of the row.
    std::vector<int> here(static_cast<std::size_t>(w + 2) * 3, 0), next(here.size(), 0);
    std::size_t k = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // After the swap `next` still holds the errors of a finished row, which must not be added
        // again.
        std::fill(next.begin(), next.end(), 0);
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(x + 1) * 3;
            // Clamping keeps the cache key in range and stops errors from building up beyond what
            // a channel can show.
            const int wanted[3] = {std::clamp(qRed(line[x]) + here[at] / 16, 0, 255),
                                   std::clamp(qGreen(line[x]) + here[at + 1] / 16, 0, 255),
                                   std::clamp(qBlue(line[x]) + here[at + 2] / 16, 0, 255)};
            const int index = nearest(wanted[0], wanted[1], wanted[2]);
            out.indexes[k++] = static_cast<std::uint8_t>(index);
            const QRgb got = out.palette[static_cast<std::size_t>(index)];
            const int error[3] = {wanted[0] - qRed(got), wanted[1] - qGreen(got), wanted[2] - qBlue(got)};
            // The shares 7, 3, 5 and 1 add up to 16, so an error of 10 passes on 70, 30, 50 and 10
            // sixteenths. The spare cells catch what falls off either side of the row.
            for (std::size_t c = 0; c < 3; ++c) {
                here[at + 3 + c] += error[c] * 7;
                next[at - 3 + c] += error[c] * 3;
                next[at + c] += error[c] * 5;
                next[at + 3 + c] += error[c];
            }
        }
        std::swap(here, next);
    }
}

} // namespace

IndexedPicture indexForGif(const QImage& source)
{
    IndexedPicture out;
    if (source.isNull())
        return out;
    // The scan lines are read as QRgb from here on, which needs this 32-bit format.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    out.width = image.width();
    out.height = image.height();
    if (exactPalette(image, out)) {
        out.exact = true;
        return out;
    }
    std::vector<Bin> bins(1 << 15);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            Bin& b = bins[static_cast<std::size_t>(binOf(line[x]))];
            ++b.count;
            b.r += static_cast<std::uint64_t>(qRed(line[x]));
            b.g += static_cast<std::uint64_t>(qGreen(line[x]));
            b.b += static_cast<std::uint64_t>(qBlue(line[x]));
        }
    }
    out.palette = medianCutPalette(bins);
    diffuse(image, out);
    return out;
}

} // namespace kaleidra
