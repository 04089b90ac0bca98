// The named filters that turn the picture into pure black and white: a fixed
// level, a sharpened carry, a 4 x 4 threshold matrix and three
// error-diffusion patterns whose shares are truncated one by one.
#include <array>
#include <vector>

#include "imaging/effects/named_filter_run.h"

namespace effects::named {
namespace {

constexpr std::uint32_t kBlackWhite[2] = {0x000000u, 0xFFFFFFu};

// Replaces the low 24 bits and leaves the destination's top byte as it was.
void put(const FilterRun& r, std::int64_t x, std::int64_t y, bool white)
{
    std::uint32_t& p = r.w(x, y);
    p = (p & 0xFF000000u) | kBlackWhite[white ? 1 : 0];
}

// Sum of the greys of all source pixels, div the pixel count.
int meanGrey(const FilterRun& r)
{
    // The table must already hold the greys, and the picture must have at least one pixel to
    // divide by. The sum is 64-bit because 12 million pixels of 255 reach 3.06 billion, past a
    // 32-bit int.
    std::int64_t sum = 0;
    const std::size_t n = static_cast<std::size_t>(r.W) * static_cast<std::size_t>(r.H);
    for (std::size_t i = 0; i < n; ++i)
        sum += (*r.table)[static_cast<std::size_t>(sumBGR(r.source[i]))];
    return static_cast<int>(sum / static_cast<std::int64_t>(n));
}

// dx is the column offset from the current pixel; weight is a numerator over the divisor passed
// along with the pattern.
struct Share {
    int dx, row, weight; // row 0 the current one, 1 the next, 2 the one after
};

// `rows` is the number of error rows the pattern touches, the current one included, and at most
// the 3 allocated below.
template <std::size_t N>
void errorDiffusion(const FilterRun& r, std::int32_t s, int divisor, const std::array<Share, N>& pattern, int rows)
{
    if (s == 0)
        return; // outside the filter's domain
    r.fillGreyTable();
    const int mean = meanGrey(r);
    // Shares for every error -255..255 and every weight, each truncated.
    std::vector<std::int32_t> shares(N * 511);
    for (std::size_t k = 0; k < N; ++k)
        for (int e = -255; e <= 255; ++e)
            shares[k * 511 + static_cast<std::size_t>(e + 255)] = pattern[k].weight * e / divisor;
    // Error rows with two spare columns either side.
    const std::size_t width = static_cast<std::size_t>(r.W) + 4;
    std::vector<std::int64_t> errors(width * 3, 0);
    auto err = [&](int row, std::int64_t x) -> std::int64_t& {
        return errors[static_cast<std::size_t>(row) * width + static_cast<std::size_t>(x + 1)];
    };
    for (int y = 1; y <= r.H; ++y) {
        for (int x = 1; x <= r.W; ++x) {
            const int grey = (*r.table)[static_cast<std::size_t>(sumBGR(r.s(x, y)))];
            // s scales the carried error: 10 passes it on whole, 20 halves it. Clamping f to
            // 0..255 keeps e within -255..255, the range the shares table is indexed by.
            const int f = clamp255(grey + err(0, x) * 10 / s);
            const bool white = f >= mean;
            put(r, x, y, white);
            const int e = f - (white ? 255 : 0);
            for (std::size_t k = 0; k < N; ++k) {
                const std::int64_t tx = x + pattern[k].dx;
                // Shares that would fall beside the picture or below its last row are dropped.
                if (tx < 1 || tx > r.W || y + pattern[k].row > r.H)
                    continue;
                err(pattern[k].row, tx) += shares[k * 511 + static_cast<std::size_t>(e + 255)];
            }
        }
        // The next row becomes the current one.
        for (int row = 0; row + 1 < rows; ++row)
            std::copy(errors.begin() + static_cast<std::ptrdiff_t>((row + 1) * width),
                      errors.begin() + static_cast<std::ptrdiff_t>((row + 2) * width),
                      errors.begin() + static_cast<std::ptrdiff_t>(row * width));
        // Empties the row that comes into reach; otherwise the errors just moved up would be
        // counted a second time.
        std::fill(errors.begin() + static_cast<std::ptrdiff_t>((rows - 1) * width),
                  errors.begin() + static_cast<std::ptrdiff_t>(rows * width), 0);
        r.row(y);
    }
}

} // namespace

// Black needs all three channels below the threshold: at 128, a pure red of 200 turns white.
void NearestColorBW(const FilterRun& r)
{
    const std::int32_t t = r.settings->bwThreshold;
    for (int y = 1; y <= r.H; ++y) {
        for (int x = 1; x <= r.W; ++x) {
            const std::uint32_t p = r.s(x, y);
            put(r, x, y, !(chan(p, 0) < t && chan(p, 1) < t && chan(p, 2) < t));
        }
        r.row(y);
    }
}

void EnhancedDiffusionBW(const FilterRun& r)
{
    r.fillGreyTable();
    const int mean = meanGrey(r);
    std::int64_t d = 0; // carried across rows too
    for (int y = 1; y <= r.H; ++y) {
        for (int x = 1; x <= r.W; ++x) {
            const std::uint32_t p = r.s(x, y);
            int v[3] = {chan(p, 0), chan(p, 1), chan(p, 2)};
            // Pixels on the picture's edge lack some of the eight neighbours and keep their own
            // channels.
            if (x > 1 && x < r.W && y > 1 && y < r.H) {
                for (int c = 0; c < 3; ++c) {
                    int around = 0;
                    for (int j = -1; j <= 1; ++j)
                        for (int i = -1; i <= 1; ++i)
                            if (i != 0 || j != 0)
                                around += chan(r.s(x + i, y + j), c);
                    // Sharpens while keeping flat areas: 100 among 100s gives (1000 - 800) / 2 =
                    // 100, but 110 among 100s gives 150.
                    v[c] = clamp255((10 * v[c] - around) / 2);
                }
            }
            d = clamp255((*r.table)[static_cast<std::size_t>(v[0] + v[1] + v[2])] + d);
            const bool white = d >= mean;
            put(r, x, y, white);
            // Passes on a quarter of the error: 200 turned white leaves (200 - 255) / 4 = -13,
            // truncated.
            d = (d - (white ? 255 : 0)) / 4;
        }
        r.row(y);
    }
}

void OrderedDitherBW(const FilterRun& r)
{
    static constexpr int kMatrix[4][4] = {{1, 13, 4, 16}, {9, 5, 12, 8}, {3, 15, 2, 14}, {11, 7, 10, 6}};
    // Overwrites the grey table with levels 1 to 16, so filters that need greys fill it again
    // first. A channel sum of 384 gives level 9, which turns 9 of the matrix's 16 cells white.
    for (int i = 0; i < 766; ++i)
        (*r.table)[static_cast<std::size_t>(i)] = i / 48 + 1;
    for (int y = 1; y <= r.H; ++y) {
        const int* m = kMatrix[(y - 1) % 4];
        for (int x = 1; x <= r.W; ++x)
            put(r, x, y, (*r.table)[static_cast<std::size_t>(sumBGR(r.s(x, y)))] >= m[(x - 1) % 4]);
        r.row(y);
    }
}

// The weights add up to the divisor 16, so apart from truncation and the picture's edges the whole
// error is passed on.
void FloydSteinbergBW(const FilterRun& r, std::int32_t s)
{
    static constexpr std::array<Share, 4> kPattern = {{{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}}};
    errorDiffusion(r, s, 16, kPattern, 2);
}

// The weights add up to 32 and reach two columns either side, but one row down.
void BurkeBW(const FilterRun& r, std::int32_t s)
{
    static constexpr std::array<Share, 7> kPattern = {
        {{1, 0, 8}, {2, 0, 4}, {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2}}};
    errorDiffusion(r, s, 32, kPattern, 2);
}

// The weights add up to 42; the pattern reaches two rows down, hence 3 error rows.
void StukiBW(const FilterRun& r, std::int32_t s)
{
    static constexpr std::array<Share, 12> kPattern = {{{1, 0, 8},
                                                        {2, 0, 4},
                                                        {-2, 1, 2},
                                                        {-1, 1, 4},
                                                        {0, 1, 8},
                                                        {1, 1, 4},
                                                        {2, 1, 2},
                                                        {-2, 2, 1},
                                                        {-1, 2, 2},
                                                        {0, 2, 4},
                                                        {1, 2, 2},
                                                        {2, 2, 1}}};
    errorDiffusion(r, s, 42, kPattern, 3);
}

} // namespace effects::named
