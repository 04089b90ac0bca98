#include "games/puzzles/spinnel/SpinnelSimilarity.h"

#include <gtest/gtest.h>

using spinnel::TileImage;

namespace {

TileImage filled(int size, std::uint32_t colour)
{
    return {size, std::vector<std::uint32_t>(static_cast<size_t>(size * size), colour)};
}

void paint(TileImage& img, int x0, int y0, int x1, int y1, std::uint32_t colour)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            img.pixels[static_cast<size_t>(y * img.size + x)] = colour;
}

// Twenty 16-pixel tiles that differ pairwise in at least one 4 x 4 block:
// tile i lights the blocks of the bits of i + 1.
std::vector<TileImage> distinctTiles()
{
    std::vector<TileImage> tiles;
    for (int i = 0; i < 20; ++i) {
        TileImage t = filled(16, 0);
        for (int bit = 0; bit < 5; ++bit)
            if ((i + 1) & (1 << bit))
                paint(t, (bit % 4) * 4, (bit / 4) * 4, (bit % 4) * 4 + 3, (bit / 4) * 4 + 3, 0x00FFFFFF);
        tiles.push_back(t);
    }
    return tiles;
}

} // namespace

TEST(SpinnelSimilarity, IdenticalTilesAreSimilarBlackAndWhiteAreNot)
{
    const auto a = filled(48, 0x00336699);
    const auto same = spinnel::compareTiles(a, a, 48);
    EXPECT_EQ(same.dark, same.total);
    EXPECT_TRUE(spinnel::isSimilar(same, spinnel::kThreshold));

    const auto bw = spinnel::compareTiles(filled(48, 0), filled(48, 0x00FFFFFF), 48);
    EXPECT_EQ(bw.dark, 0);
    EXPECT_GT(bw.total, 0);
    EXPECT_FALSE(spinnel::isSimilar(bw, spinnel::kThreshold));

    // Close colours xor to a dark colour: alike.
    EXPECT_TRUE(spinnel::isSimilar(spinnel::compareTiles(filled(8, 0x00404040), filled(8, 0x00505050), 8), 98.5));
}

TEST(SpinnelSimilarity, ExactlyTheThresholdIsSimilar)
{
    // Tile size 22: the samples lie at twips 1, 9, .. 313, 40 a side, 1600
    // points. Pixel column 0 holds x = 1 and 9; pixel rows 0..5 hold
    // y = 1 .. 89, twelve of them: 24 points, 1576 of 1600 dark = 98.5 %.
    const int size = 22;
    const auto a = filled(size, 0x00102030);
    auto exact = a;
    paint(exact, 0, 0, 0, 5, 0x00FFFFFF);
    const auto c = spinnel::compareTiles(a, exact, size);
    EXPECT_EQ(c.total, 1600);
    EXPECT_EQ(c.dark, 1576);
    EXPECT_TRUE(spinnel::isSimilar(c, 98.5));

    auto beyond = a;
    paint(beyond, 0, 0, 0, 6, 0x00FFFFFF); // row 6 adds y = 97: 26 points
    const auto d = spinnel::compareTiles(a, beyond, size);
    EXPECT_EQ(d.dark, 1574);
    EXPECT_FALSE(spinnel::isSimilar(d, 98.5));
}

TEST(SpinnelSimilarity, PairsInOrderFoundAndTheirReport)
{
    auto tiles = distinctTiles();
    EXPECT_TRUE(spinnel::checkSimilarity(tiles, 16, 98.5).pairs.empty());
    EXPECT_EQ(spinnel::similarityReport({}), "picture appears good to reassemble");

    tiles[6] = tiles[2];
    tiles[17] = tiles[3];
    std::vector<int> seen;
    const auto r = spinnel::checkSimilarity(tiles, 16, 98.5, [&](int i) {
        seen.push_back(i);
        return true;
    });
    EXPECT_EQ(seen.size(), 20u);
    ASSERT_EQ(r.pairs.size(), 2u);
    EXPECT_EQ(r.pairs[0], std::make_pair(2, 6));
    EXPECT_EQ(r.pairs[1], std::make_pair(3, 17));
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(spinnel::similarityReport(r),
              "following tiles in the picture appear to be very similar\r\n"
              "you may have difficulty distinguising these tiles:\r\n 3 and 7\r\n 4 and 18");
}

TEST(SpinnelSimilarity, TheNinthPairStopsTheCheck)
{
    auto tiles = distinctTiles();
    // Cells 0..4 alike give 10 pairs; the check stops after (2, 4), the ninth.
    for (int i = 1; i < 5; ++i)
        tiles[static_cast<size_t>(i)] = tiles[0];
    tiles[19] = tiles[18]; // a later pair that must not be reached
    int lastTile = -1;
    const auto r = spinnel::checkSimilarity(tiles, 16, 98.5, [&](int i) {
        lastTile = i;
        return true;
    });
    EXPECT_TRUE(r.stopped);
    ASSERT_EQ(r.pairs.size(), 9u);
    EXPECT_EQ(r.pairs.back(), std::make_pair(2, 4));
    EXPECT_EQ(lastTile, 2);
    EXPECT_EQ(spinnel::similarityReport(r),
              "there are already too many tiles similar to each other\r\n"
              "this picture may be immpossible to reassemble");
}
