// Tile similarity: two tile images are compared by their exclusive-or, which
// is black wherever they have the same colour. Sample points lie every
// 8 twips (15 twips a pixel) from twip 1 up to the largest coordinate of the
// tile; a point is dark when red, green and blue are each below 125, and a
// pair is similar when at least `threshold` per cent of the points are dark.
// The check of a picture stops at the ninth similar pair. Std-only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace spinnel {

// A square tile image, row by row, colours as 0x00BBGGRR.
struct TileImage {
    int size = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * size + x)]; }
};

struct SimilarityCount {
    int dark = 0;
    int total = 0;
};
SimilarityCount compareTiles(const TileImage& a, const TileImage& b, int tileSize);
bool isSimilar(const SimilarityCount& count, double threshold);

struct SimilarityResult {
    std::vector<std::pair<int, int>> pairs; // cells, lower first, in the order found
    bool stopped = false;                   // the ninth pair ended the check
};
constexpr double kThreshold = 98.5;
constexpr int kMostPairs = 9;
// Compares tiles[i] with every later tile; onTile(i) runs before each i (the
// window shows progress there and may answer false to stop).
SimilarityResult checkSimilarity(const std::vector<TileImage>& tiles, int tileSize, double threshold,
                                 const std::function<bool(int)>& onTile = {});

// " 3 and 7": a pair of cells as the player numbers them (from 1).
std::string pairText(int cellA, int cellB);
// The report message of a check.
std::string similarityReport(const SimilarityResult& result);

} // namespace spinnel
