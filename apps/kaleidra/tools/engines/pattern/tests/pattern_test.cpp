// The pattern engine: the eight tiles against Qt's own transforms, the
// digit rows (shuffle, shifts), the source square and its offset, and the
// painted pattern's size and cells at every scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <QTransform>

#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/engines/pattern/pattern.h"
#include "platform/random.h"

using namespace kaleidra;
using kaleidra::testing::patterned;

namespace {

// A square whose every pixel differs from every other, so a wrong mapping
// always shows.
QImage distinctSquare(int n)
{
    QImage image(n, n, QImage::Format_RGB32);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x * 7 + y * 3) % 256));
    return image;
}

QImage rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

std::string sorted(std::string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

std::string rotateLeft(const std::string& s, std::size_t k)
{
    k %= s.size();
    return s.substr(k) + s.substr(0, k);
}

} // namespace

TEST(PatternTiles, EachDigitMatchesQtsTransformOfTheSquare)
{
    const QImage s = distinctSquare(32);
    const QTransform quarter = QTransform().rotate(90);
    const QImage turned1 = rgb32(s.transformed(quarter));
    const QImage turned2 = rgb32(s.transformed(QTransform().rotate(180)));
    const QImage turned3 = rgb32(s.transformed(QTransform().rotate(270)));
    // The main diagonal mirror is a quarter turn mirrored left to right; the
    // other diagonal is that followed by a half turn.
    const QImage transposed = rgb32(turned1.mirrored(true, false));
    const QImage antiTransposed = rgb32(transposed.transformed(QTransform().rotate(180)));
    struct Case {
        int digit;
        QImage expected;
    };
    const Case cases[] = {
        {1, s},
        {2, turned1},
        {3, turned2},
        {4, turned3},
        {5, transposed},
        {6, rgb32(s.mirrored(true, false))},
        {7, antiTransposed},
        {8, rgb32(s.mirrored(false, true))},
    };
    const auto tiles = BuildTiles(s);
    for (const auto& c : cases) {
        EXPECT_EQ(PatternTile(s, c.digit), c.expected) << "digit " << c.digit;
        EXPECT_EQ(tiles[static_cast<std::size_t>(c.digit - 1)], c.expected) << "digit " << c.digit;
    }
}

TEST(PatternTiles, FlipAndTurnChainGivesTheSameTiles)
{
    // The tiles are also the chain of quarter turns and top-to-bottom flips
    // the tile boxes were filled with: 5 = flip of 4, 6 = turn of 5,
    // 7 = flip of 2, 8 = turn of 7.
    const QImage s = distinctSquare(64);
    const auto t = BuildTiles(s);
    const auto turn = [](const QImage& i) { return rgb32(i.transformed(QTransform().rotate(90))); };
    const auto flip = [](const QImage& i) { return rgb32(i.mirrored(false, true)); };
    EXPECT_EQ(t[4], flip(t[3]));
    EXPECT_EQ(t[5], turn(t[4]));
    EXPECT_EQ(t[6], flip(t[1]));
    EXPECT_EQ(t[7], turn(t[6]));
}

TEST(PatternTiles, BadInputGivesNullTiles)
{
    EXPECT_TRUE(PatternTile(QImage(), 1).isNull());
    EXPECT_TRUE(PatternTile(patterned(10, 12), 2).isNull());
    EXPECT_TRUE(PatternTile(distinctSquare(8), 0).isNull());
    EXPECT_TRUE(PatternTile(distinctSquare(8), 9).isNull());
}

TEST(PatternDigits, EachScaleHasOneDigitPerColumnWithTheGivenCounts)
{
    struct Case {
        int scale, columns, rows;
        std::string counts;   // how often digits 1..8 occur
    };
    const Case cases[] = {
        {1, 36, 24, "54545454"}, {2, 18, 12, "22323231"}, {3, 12, 8, "21212121"},
        {4, 9, 6, "21212100"},   {6, 6, 4, "11111100"},
    };
    for (const auto& c : cases) {
        const std::string_view digits = patternDigits(c.scale);
        EXPECT_EQ(static_cast<int>(digits.size()), c.columns) << c.scale;
        EXPECT_EQ(patternColumns(c.scale), c.columns);
        EXPECT_EQ(patternRows(c.scale), c.rows);
        EXPECT_EQ(patternTileSize(c.scale), 32 * c.scale);
        std::string counts;
        for (char d = '1'; d <= '8'; ++d)
            counts += static_cast<char>('0' + std::count(digits.begin(), digits.end(), d));
        EXPECT_EQ(counts, c.counts) << "scale " << c.scale;
    }
    EXPECT_TRUE(patternDigits(5).empty());
    EXPECT_EQ(patternColumns(5), 0);
}

TEST(PatternRows, ShuffleLeavesNoDigitInPlaceOverManySeeds)
{
    // Digits repeat in most strings, so "in place" is checked on positions:
    // shuffling the positions 0..n-1 themselves must move every one.
    for (int scale : kPatternScales) {
        const std::string digits(patternDigits(scale));
        std::string positions;
        for (std::size_t i = 0; i < digits.size(); ++i)
            positions += static_cast<char>('A' + i);
        for (std::uint32_t seed = 0; seed < 400; ++seed) {
            platform::Random a(seed * 40503u + 7), b(seed * 40503u + 7);
            const std::string moved = ShuffleDigits(positions, a);
            for (std::size_t i = 0; i < moved.size(); ++i)
                ASSERT_NE(moved[i], positions[i]) << "scale " << scale << " seed " << seed << " position " << i;
            // The same draws move the digits the same way.
            const std::string shuffled = ShuffleDigits(digits, b);
            for (std::size_t i = 0; i < moved.size(); ++i)
                ASSERT_EQ(shuffled[i], digits[static_cast<std::size_t>(moved[i] - 'A')]);
        }
    }
}

TEST(PatternRows, ShuffleIsOneCycleAndCoversEveryCycle)
{
    // The rule is a random single cycle: following the moves from position 0
    // visits all six places, and over many seeds all 5! = 120 cycles appear.
    std::set<std::string> seen;
    for (std::uint32_t seed = 0; seed < 5000; ++seed) {
        platform::Random r(seed * 2654435761u);
        const std::string p = ShuffleDigits("ABCDEF", r);
        std::size_t at = 0, steps = 0;
        do {
            at = static_cast<std::size_t>(p[at] - 'A');
            ++steps;
        } while (at != 0 && steps < 10);
        ASSERT_EQ(steps, 6u) << p;
        seen.insert(p);
    }
    EXPECT_EQ(seen.size(), 120u);
}

TEST(PatternRows, ShortStringsAreSafe)
{
    platform::Random r;
    EXPECT_EQ(ShuffleDigits("", r), "");
    EXPECT_EQ(ShuffleDigits("7", r), "7");
    EXPECT_EQ(ShuffleDigits("12", r), "21");
    EXPECT_EQ(NextRow("", PatternOrientation::Random, r), "");
}

TEST(PatternRows, RotateRightShiftsLeftAndRotateLeftShiftsRight)
{
    platform::Random r;
    EXPECT_EQ(NextRow("123456", PatternOrientation::RotateRight, r), "234561");
    EXPECT_EQ(NextRow("123456", PatternOrientation::RotateLeft, r), "612345");
    for (int scale : kPatternScales) {
        platform::Random a(99), b(99);
        const auto right = PatternRowsFor(scale, PatternOrientation::RotateRight, a);
        const auto left = PatternRowsFor(scale, PatternOrientation::RotateLeft, b);
        ASSERT_EQ(static_cast<int>(right.size()), patternRows(scale));
        ASSERT_EQ(right[0], left[0]);   // the same draws shuffle row 1
        const std::size_t n = right[0].size();
        for (std::size_t k = 0; k < right.size(); ++k) {
            EXPECT_EQ(right[k], rotateLeft(right[0], k)) << "scale " << scale << " row " << k;
            EXPECT_EQ(left[k], rotateLeft(left[0], n - k % n)) << "scale " << scale << " row " << k;
        }
    }
}

TEST(PatternRows, RandomRowsShiftByOneEitherWayWithBothSidesDrawn)
{
    platform::Random r(12345);
    int lefts = 0, rights = 0;
    for (int run = 0; run < 50; ++run) {
        const auto rows = PatternRowsFor(1, PatternOrientation::Random, r);
        ASSERT_EQ(rows.size(), 24u);
        EXPECT_EQ(sorted(rows[0]), sorted(std::string(patternDigits(1))));
        for (std::size_t k = 1; k < rows.size(); ++k) {
            const bool left = rows[k] == rotateLeft(rows[k - 1], 1);
            const bool right = rows[k] == rotateLeft(rows[k - 1], 35);
            ASSERT_TRUE(left || right) << rows[k - 1] << " -> " << rows[k];
            lefts += left;
            rights += right;
        }
    }
    EXPECT_GT(lefts, 400);
    EXPECT_GT(rights, 400);
}

TEST(PatternSource, OffsetPicksThePointDraggedToTheCorner)
{
    const QImage picture = patterned(100, 80);
    const QRgb fill = qRgb(255, 255, 255);
    // No offset: the picture's own corner.
    EXPECT_EQ(SourceSquare(picture, 32, {0, 0}), picture.copy(0, 0, 32, 32));
    // Dragged left and up: the square starts inside the picture.
    EXPECT_EQ(SourceSquare(picture, 32, {-20, -7}), picture.copy(20, 7, 32, 32));
    // Dragged right and down: area from outside the picture comes in.
    const QImage shifted = SourceSquare(picture, 32, {5, 3});
    EXPECT_EQ(shifted.pixel(0, 0), fill);
    EXPECT_EQ(shifted.pixel(4, 31), fill);
    EXPECT_EQ(shifted.pixel(31, 2), fill);
    EXPECT_EQ(shifted.pixel(5, 3), picture.pixel(0, 0));
    EXPECT_EQ(shifted.pixel(31, 31), picture.pixel(26, 28));
    // A picture smaller than the square: the rest is filled.
    const QImage small = SourceSquare(patterned(10, 10), 64, {0, 0});
    EXPECT_EQ(small.size(), QSize(64, 64));
    EXPECT_EQ(small.pixel(9, 9), patterned(10, 10).pixel(9, 9));
    EXPECT_EQ(small.pixel(10, 0), fill);
}

TEST(PatternCanvas, EveryScaleGives860By572WithEachCellShowingItsTile)
{
    const QImage picture = patterned(300, 250);
    for (int scale : kPatternScales) {
        platform::Random r(4242);
        const PatternResult run = MakePattern(picture, scale, PatternOrientation::Random, {-3, -11}, r);
        ASSERT_EQ(run.pattern.size(), QSize(kPatternWidth, kPatternHeight)) << "scale " << scale;
        ASSERT_EQ(static_cast<int>(run.rows.size()), patternRows(scale));
        const int pitch = patternPitch(scale);
        const int cells = patternColumns(scale);
        const QImage square = picture.copy(3, 11, 32 * scale, 32 * scale);
        EXPECT_EQ(run.tiles[0], square);
        for (int k = 0; k < patternRows(scale); ++k) {
            for (int c = 0; c < cells; ++c) {
                const int digit = run.rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] - '0';
                const QImage tile = PatternTile(square, digit);
                // The cell's visible part: its pitch square, cut by the edge.
                const int w = std::min(pitch, kPatternWidth - c * pitch);
                const int h = std::min(pitch, kPatternHeight - k * pitch);
                ASSERT_EQ(run.pattern.copy(c * pitch, k * pitch, w, h), tile.copy(0, 0, w, h))
                    << "scale " << scale << " row " << k << " column " << c;
            }
        }
        // The grid reaches past both edges: the last cells are cut by 4 pixels.
        EXPECT_EQ(cells * pitch, kPatternWidth + 4);
        EXPECT_EQ(patternRows(scale) * pitch, kPatternHeight + 4);
    }
}

TEST(PatternCanvas, ScalesFourAndSixNeverPlaceTilesSevenAndEight)
{
    for (int scale : {4, 6}) {
        platform::Random r(7);
        for (int run = 0; run < 20; ++run)
            for (const auto& row : PatternRowsFor(scale, PatternOrientation::Random, r))
                EXPECT_EQ(row.find_first_of("78"), std::string::npos) << row;
    }
}

TEST(PatternCanvas, UnusableInputGivesNoPattern)
{
    platform::Random r;
    EXPECT_TRUE(MakePattern(QImage(), 1, PatternOrientation::Random, {}, r).pattern.isNull());
    EXPECT_TRUE(MakePattern(patterned(50, 50), 5, PatternOrientation::Random, {}, r).pattern.isNull());
    // Rows with unknown digits or wrong lengths draw what they can.
    const auto tiles = BuildTiles(distinctSquare(32));
    const QImage p = PaintPattern(tiles, {"1x", "2"}, 1);
    EXPECT_EQ(p.size(), QSize(kPatternWidth, kPatternHeight));
    EXPECT_EQ(p.pixel(0, 0), tiles[0].pixel(0, 0));
    EXPECT_EQ(p.pixel(30, 0), tiles[0].pixel(30, 0)); // a tile spills into the next cell
    EXPECT_EQ(p.pixel(40, 0), qRgb(255, 255, 255));
    EXPECT_EQ(p.pixel(0, 24), tiles[1].pixel(0, 0));
}
