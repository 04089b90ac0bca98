/*
 * Finds tiles of a picture that look alike and words the result for the player. checkSimilarity
 * runs pairs of tiles through compareTiles and isSimilar, and similarityReport turns its result
 * into text. Nothing is kept between calls.
 */
#include "games/puzzles/spinnel/SpinnelSimilarity.h"

#include "platform/text.h"
#include "platform/units.h"

namespace spinnel {

namespace {
using platform::kTwipsPerPixel;
}

SimilarityCount compareTiles(const TileImage& a, const TileImage& b, int tileSize)
{
    SimilarityCount c;
    // For 48 pixels last is 47 * 15 = 705, giving 89 points an axis and 7921 in total.
    const auto last = platform::roundHalfEven(static_cast<double>(tileSize - 1) * kTwipsPerPixel);
    for (int x = 1; x <= last; x += 8) {
        for (int y = 1; y <= last; y += 8) {
            const int px = x / kTwipsPerPixel, py = y / kTwipsPerPixel;
            // Such points count in total but not in dark, so an image smaller than tileSize lowers
            // the share.
            std::uint32_t v = 0x0000FF; // a point outside a picture reads as red
            if (px < a.size && py < a.size && px < b.size && py < b.size)
                v = a.at(px, py) ^ b.at(px, py);
            const auto r = v & 255, g = (v >> 8) & 255, bl = (v >> 16) & 255;
            if (r < 125 && g < 125 && bl < 125)
                ++c.dark;
            ++c.total;
        }
    }
    return c;
}

// An empty sample is not similar. With 7921 points and 98.5 per cent, 7803 dark points pass and
// 7802 do not.
bool isSimilar(const SimilarityCount& count, double threshold)
{
    // dark / total >= threshold %, without a rounding step in between.
    return count.total > 0 && count.dark * 100.0 >= threshold * count.total;
}

SimilarityResult checkSimilarity(const std::vector<TileImage>& tiles, int tileSize, double threshold,
                                 const std::function<bool(int)>& onTile)
{
    SimilarityResult out;
    const int n = static_cast<int>(tiles.size());
    for (int i = 0; i < n; ++i) {
        // An end by onTile leaves stopped false, as that flag stands for reaching kMostPairs; the
        // pairs found so far are kept.
        if (onTile && !onTile(i))
            return out;
        for (int j = i + 1; j < n; ++j) {
            if (!isSimilar(compareTiles(tiles[static_cast<size_t>(i)], tiles[static_cast<size_t>(j)], tileSize), threshold))
                continue;
            out.pairs.emplace_back(i, j);
            if (static_cast<int>(out.pairs.size()) >= kMostPairs) {
                out.stopped = true;
                return out;
            }
        }
    }
    return out;
}

std::string pairText(int cellA, int cellB)
{
    return platform::numberText(cellA + 1) + " and" + platform::numberText(cellB + 1);
}

std::string similarityReport(const SimilarityResult& result)
{
    // Tested first, because a stopped result also holds pairs.
    if (result.stopped)
        return "there are already too many tiles similar to each other\r\n"
               "this picture may be immpossible to reassemble";
    if (result.pairs.empty())
        return "picture appears good to reassemble";
    std::string s = "following tiles in the picture appear to be very similar\r\n"
                    "you may have difficulty distinguising these tiles:";
    for (const auto& [a, b] : result.pairs)
        s += "\r\n" + pairText(a, b);
    return s;
}

} // namespace spinnel
