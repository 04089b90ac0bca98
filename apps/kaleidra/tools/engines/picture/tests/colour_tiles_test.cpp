#include "apps/kaleidra/tools/engines/picture/colour_tiles.h"

#include <set>

#include <gtest/gtest.h>

namespace kaleidra {
namespace {

TEST(ColourTiles, PictureIsTheTileGridOfItsSize)
{
    const QImage tiles = colourTilePicture();
    ASSERT_EQ(tiles.width(), 199);
    ASSERT_EQ(tiles.height(), 97);
    // Every tile is one flat colour, and the tiles differ from each other.
    std::set<long> colours;
    for (int row = 0; row < kTileRows; ++row)
        for (int column = 0; column < kTileColumns; ++column) {
            const int x = column * kTileWidth + 1, y = row * kTileHeight + 1;
            const long c = pictureColourAt(tiles, x, y);
            EXPECT_EQ(pictureColourAt(tiles, x + kTileWidth - 2, y + kTileHeight - 2), c) << column << "," << row;
            colours.insert(c);
        }
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(kTileRows * kTileColumns));
    EXPECT_EQ(colourTilePicture(), tiles);
}

TEST(ColourTiles, GreyRowAndHues)
{
    const QImage tiles = colourTilePicture();
    const int greyY = (kTileRows - 1) * kTileHeight + 5;
    EXPECT_EQ(pictureColourAt(tiles, 5, greyY), 0xFFFFFF);
    EXPECT_EQ(pictureColourAt(tiles, 17 * kTileWidth + 5, greyY), 0);
    // The fourth row's first hue is pure red, stored with red in the low byte.
    EXPECT_EQ(pictureColourAt(tiles, 5, 3 * kTileHeight + 5), 0x0000FF);
}

TEST(ColourTiles, PointOutsideGivesMinusOne)
{
    const QImage tiles = colourTilePicture();
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {199, 10}, {10, 97}})
        EXPECT_EQ(pictureColourAt(tiles, x, y), -1) << x << "," << y;
    EXPECT_EQ(pictureColourAt(QImage(), 0, 0), -1);
}

} // namespace
} // namespace kaleidra
