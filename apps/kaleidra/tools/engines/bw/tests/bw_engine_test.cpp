/*
 * Checks the black and white engine by running its methods on small synthetic pictures and
 * comparing exact pixels, mostly as text rows of 0 and 1 with the bottom row first. A typical test
 * builds a QImage, loads it into fresh buffers, runs one method directly or through RunBwMethod,
 * and reads the result back. The expected values are worked out by hand or, for the random cells,
 * replayed from a second generator in the same state. Buffer coordinates count from 1 at the
 * bottom while QImage counts from 0 at the top, so picture row r of a picture H high is buffer row
 * H - r.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "apps/kaleidra/tools/engines/bw/bw_engine.h"
#include "imaging/picture/parallel.h"
#include "platform/random.h"

namespace {

using kaleidra::BwBuffers;
using kaleidra::BwColour;
using kaleidra::BwConstants;
using kaleidra::BwMethod;
using kaleidra::BwProgress;

// A grey picture from rows given bottom row first, as the buffers hold them.
QImage greyPicture(const std::vector<std::vector<int>>& bottomFirst)
{
    // Needs at least one row, and rows as long as the first, since the width is taken from that
    // one alone.
    const int h = static_cast<int>(bottomFirst.size());
    const int w = static_cast<int>(bottomFirst.front().size());
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int g = bottomFirst[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            // Turns the order round for QImage: with two rows, list row 0 lands on picture row 1,
            // the lower one.
            image.setPixel(x, h - 1 - y, qRgb(g, g, g));
        }
    return image;
}

QImage flatPicture(int w, int h, int grey)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(grey, grey, grey));
    return image;
}

// The result as '1' (white) and '0' (black) per pixel, bottom row first;
// '?' for a pixel that is neither.
std::vector<std::string> resultBits(const BwBuffers& b)
{
    std::vector<std::string> rows;
    for (int y = 1; y <= b.height(); ++y) {
        std::string row;
        for (int x = 1; x <= b.width(); ++x) {
            const BwColour c = b.resultPixel(x, y);
            row += c == BwColour{255, 255, 255} ? '1' : c == BwColour{0, 0, 0} ? '0' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// Counts pure white only; a pixel that resultBits marks '?' is left out, so a stray colour makes
// an expected count come out short.
int whiteCount(const BwBuffers& b)
{
    int n = 0;
    for (const std::string& row : resultBits(b))
        n += static_cast<int>(std::count(row.begin(), row.end(), '1'));
    return n;
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return without a value and so
// cannot stand in a function that returns one.
BwBuffers loaded(const QImage& picture)
{
    BwBuffers b;
    EXPECT_TRUE(b.BitmapToDibArrays(picture));
    return b;
}

TEST(BwBuffers, ReadsBottomRowFirstWithReservedByteZero)
{
    QImage picture(2, 3, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    picture.setPixel(0, 2, qRgba(10, 20, 30, 77));    // bottom-left
    picture.setPixel(1, 0, qRgba(200, 150, 100, 5));  // top-right
    BwBuffers b = loaded(picture);
    EXPECT_EQ(b.width(), 2);
    EXPECT_EQ(b.height(), 3);
    // BwColour lists blue first, so red 10, green 20, blue 30 reads back as {30, 20, 10}.
    EXPECT_EQ(b.sourcePixel(1, 1), (BwColour{30, 20, 10}));
    EXPECT_EQ(b.sourcePixel(2, 3), (BwColour{100, 150, 200}));
    // Index 3 and each fourth byte after it are the reserved bytes; the alphas 77 and 5 set above
    // must not turn up there.
    for (std::size_t i = 3; i < b.sourcePixels().size(); i += 4)
        EXPECT_EQ(b.sourcePixels()[i], 0) << i;
    EXPECT_EQ(b.resultPixels(), std::vector<std::uint8_t>(24, 0));

    // A second read replaces both buffers, result included.
    b.BlackAndWhite(-1);
    // Threshold -1 lies below any grey and turned the old 2 x 3 result white, so four zero bytes
    // here prove that neither its size nor its contents survived.
    EXPECT_TRUE(b.BitmapToDibArrays(flatPicture(1, 1, 255)));
    EXPECT_EQ(b.resultPixels(), std::vector<std::uint8_t>(4, 0));
}

// Loads a real picture first, so that the null one has something to empty; otherwise buffers that
// were never filled would pass too.
TEST(BwBuffers, NullPictureEmptiesTheBuffersAndMethodsDoNothing)
{
    BwBuffers b = loaded(flatPicture(3, 3, 200));
    EXPECT_FALSE(b.BitmapToDibArrays(QImage()));
    EXPECT_TRUE(b.empty());
    for (const auto& info : kaleidra::kBwMethods) {
        // A local generator is passed so that the Random method does not re-seed the program's
        // shared one from inside a test.
        platform::Random rng;
        kaleidra::RunBwMethod(b, info.method, BwConstants{}, {}, &rng);
        EXPECT_TRUE(b.resultPixels().empty()) << info.displayName;
    }
    EXPECT_TRUE(b.resultImage().isNull());
}

// The grey is an integer division, so (254 + 255 + 255) / 3 = 254.67 gives 254, and a lone 1 or 2
// in one channel gives 0. The mean is taken over these whole greys and is rounded instead.
TEST(BwBuffers, GreyLevelsDropTheRemainderAndTheMeanRoundsHalfToEven)
{
    struct Case {
        std::vector<QRgb> pixels;
        std::vector<int> greys;
        int mean;
    };
    const Case cases[] = {
        {{qRgb(254, 255, 255)}, {254}, 254},
        {{qRgb(255, 255, 255), qRgb(0, 0, 0)}, {255, 0}, 128},    // 127.5 -> 128
        {{qRgb(127, 127, 127), qRgb(128, 128, 128)}, {127, 128}, 128},  // 127.5 -> 128
        {{qRgb(128, 128, 128), qRgb(129, 129, 129)}, {128, 129}, 128},  // 128.5 -> 128
        {{qRgb(1, 0, 0), qRgb(2, 0, 0), qRgb(0, 0, 0)}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        QImage picture(static_cast<int>(c.pixels.size()), 1, QImage::Format_ARGB32);
        // Gives the pixels different alphas (0, 90, 180), which must not change the greys: even
        // the fully transparent first pixel counts with its colour.
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, 0, (c.pixels[static_cast<std::size_t>(x)] & 0xFFFFFFu) | (static_cast<QRgb>(x * 90) << 24));
        BwBuffers b = loaded(picture);
        b.PrepareGreyLevels(2);
        for (int x = 1; x <= b.width(); ++x)
            EXPECT_EQ(b.greyLevel(x, 1), c.greys[static_cast<std::size_t>(x - 1)]) << x;
        EXPECT_EQ(b.meanGrey(), c.mean);
        EXPECT_EQ(b.greyLevel(0, 1), 0);
        // With margin 2 and height 1 this is the far corner of the margin, the last position
        // greyLevel may be asked for; it must read 0 and not a neighbouring row's value.
        EXPECT_EQ(b.greyLevel(b.width() + 2, 3), 0);
    }
}

// Greys bottom row first; every kernel gives its own picture here.
const std::vector<std::vector<int>> kMixed{
    {120, 150, 120, 90}, {150, 150, 90, 60}, {120, 60, 120, 150}, {60, 180, 150, 120}};

// In the bottom row only the error from the left counts. Floyd-Steinberg B passes 7/16 to the
// right: 120 is above 118, turns white and leaves 120 - 255 = -135; 150 - 59.06 gives 91, black;
// 120 + 39.81 gives 160, white, leaving -95; 90 - 41.56 gives 48, black. That is "1010".
TEST(BwDiffusion, EachKernelOnAFourByFourPicture)
{
    // Worked by hand from the kernel tables, mean 1890 / 16 -> 118; rows
    // bottom first, '1' white.
    struct Case {
        BwMethod method;
        int divisor;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {BwMethod::FloydSteinbergA, 8, {"1010", "0100", "1011", "0100"}},
        {BwMethod::FloydSteinbergB, 16, {"1010", "1001", "0101", "0110"}},
        {BwMethod::Stucki, 42, {"1100", "0100", "1011", "0100"}},
        {BwMethod::Burkes, 32, {"1010", "1100", "0011", "0100"}},
        {BwMethod::Sierra, 32, {"1100", "0100", "0011", "0110"}},
        {BwMethod::JarvisEtAl, 48, {"1100", "1000", "0011", "0110"}},
    };
    const BwConstants initial;
    for (const Case& c : cases) {
        BwBuffers b = loaded(greyPicture(kMixed));
        kaleidra::RunBwMethod(b, c.method, initial);
        EXPECT_EQ(b.meanGrey(), 118);
        EXPECT_EQ(resultBits(b), c.rows) << kaleidra::bwMethodInfo(c.method).displayName;

        // Weights that add up to the divisor hand on the whole error, no more and no less. This
        // holds for the initial constants only: scaling the divisor for the darkness bar breaks
        // the equality on purpose of making the passed error smaller.
        int sum = 0;
        for (const auto& e : kaleidra::bwKernel(c.method))
            sum += e.weight;
        EXPECT_EQ(sum, c.divisor) << kaleidra::bwMethodInfo(c.method).displayName;
    }
}

// The half arises in row 2. Pixel (1, 2) has come to 88 and stays black, so it passes 88 x 7 / 16
// = 38.5 to (2, 2), which stands at 128. White at 166 leaves -89, and 154 - 38.94 = 115.06 for (3,
// 2); from 167 it would be -88 and 154 - 38.5 = 115.5, rounded to 116. The rounding is applied
// after each single addition, so the order of the additions matters as well.
TEST(BwDiffusion, SpreadErrorRoundsHalvesToEven)
{
    // Floyd-Steinberg B: pixel (2, 2) reaches 166.5 and keeps 166, so its
    // error leaves (3, 2) at 115.06 -> 115, not above the mean 115: black.
    // Rounding halves up would give 167 and then a white (3, 2).
    BwBuffers b = loaded(greyPicture({{76, 116, 152}, {84, 136, 128}}));
    b.Diffuse(BwMethod::FloydSteinbergB, 16);
    EXPECT_EQ(b.meanGrey(), 115);
    EXPECT_EQ(resultBits(b), (std::vector<std::string>{"010", "010"}));
}

// The comparison is strictly greater. In a black picture the mean is 0 and the pixels are 0, so
// nothing turns white and there is no error to pass on.
TEST(BwDiffusion, ValuesEqualToTheMeanStayBlack)
{
    for (const auto method : {BwMethod::FloydSteinbergA, BwMethod::FloydSteinbergB, BwMethod::Stucki,
                              BwMethod::Burkes, BwMethod::Sierra, BwMethod::JarvisEtAl}) {
        const auto name = kaleidra::bwMethodInfo(method).displayName;
        BwBuffers black = loaded(flatPicture(5, 4, 0));
        kaleidra::RunBwMethod(black, method, BwConstants{});
        EXPECT_EQ(whiteCount(black), 0) << name;

        // All white: the first pixel equals the mean and stays black, its
        // error pushes a neighbour above 255, which turns white.
        BwBuffers white = loaded(flatPicture(5, 4, 255));
        kaleidra::RunBwMethod(white, method, BwConstants{});
        EXPECT_EQ(resultBits(white)[0][0], '0') << name;
        EXPECT_GT(whiteCount(white), 0) << name;

        // One grey: black first, then some white after the carried error.
        BwBuffers grey = loaded(flatPicture(6, 6, 100));
        kaleidra::RunBwMethod(grey, method, BwConstants{});
        EXPECT_EQ(resultBits(grey)[0][0], '0') << name;
        EXPECT_GT(whiteCount(grey), 0) << name;

        // One pixel wide or high: the margin takes the error, nothing breaks.
        for (const QImage& thin : {greyPicture({{40}, {200}, {90}, {250}}), greyPicture({{40, 200, 90, 250}})}) {
            BwBuffers t = loaded(thin);
            kaleidra::RunBwMethod(t, method, BwConstants{});
            // Mean 145: the small errors passed on keep 200 and 250 above
            // it and 40 and 90 below.
            const auto bits = resultBits(t);
            // Joining the rows lets one expectation serve both shapes: four rows of one character
            // and one row of four both read 40, 200, 90, 250.
            EXPECT_EQ(std::accumulate(bits.begin(), bits.end(), std::string()), "0101") << name;
        }
    }
}

// Diffusion moves brightness about without adding any, so white pixels x 255 stays near the sum of
// the greys. For the ramp up to 255 the mean is 128 and about half the pixels turn white, for the
// one up to 128 about a quarter. The tolerance of 0.03, some 490 of 16384 pixels, leaves room for
// rounding and for error that runs off the edges.
TEST(BwDiffusion, WhiteShareFollowsTheMeanOnARamp)
{
    // Each column a grey step: 0 to 255 over 256 columns, or a darker ramp.
    for (const int top : {255, 128}) {
        QImage ramp(256, 64, QImage::Format_RGB32);
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 64; ++y) {
                const int g = x * top / 255;
                ramp.setPixel(x, y, qRgb(g, g, g));
            }
        for (const auto method : {BwMethod::FloydSteinbergA, BwMethod::FloydSteinbergB, BwMethod::Stucki,
                                  BwMethod::Burkes, BwMethod::Sierra, BwMethod::JarvisEtAl}) {
            BwBuffers b = loaded(ramp);
            kaleidra::RunBwMethod(b, method, BwConstants{});
            const double share = whiteCount(b) / (256.0 * 64.0);
            EXPECT_NEAR(share, b.meanGrey() / 255.0, 0.03) << kaleidra::bwMethodInfo(method).displayName << " " << top;
        }
    }
}

// Shows that the divisor argument is used as given and not replaced by the kernel's weight sum.
// The neighbour is final once the first pixel is done, because error moves only to the right
// within a row and to the rows above.
TEST(BwDiffusion, TheGivenDivisorScalesTheErrorPassedOn)
{
    // Uniform 100: the first pixel stays black and passes weight x 100 /
    // divisor to its right-hand neighbour, which no later pixel touches.
    struct Case {
        BwMethod method;
        int divisor;
        int neighbour;
    };
    const Case cases[] = {
        {BwMethod::FloydSteinbergB, 16, 144},   // 100 + 43.75
        {BwMethod::FloydSteinbergB, 61, 111},   // 100 + 11.48: the darkness bar at 128
        {BwMethod::FloydSteinbergA, 8, 138},    // 100 + 37.5, half to even
        {BwMethod::FloydSteinbergA, 12, 125},
        {BwMethod::Stucki, 42, 119},            // 100 + 19.05
    };
    for (const Case& c : cases) {
        BwBuffers b = loaded(flatPicture(6, 6, 100));
        b.Diffuse(c.method, c.divisor);
        // Diffuse adds the error into the grey buffer itself, so after a run greyLevel gives the
        // accumulated value, not the source's grey of 100.
        EXPECT_EQ(b.greyLevel(2, 1), c.neighbour) << c.divisor;
        // The mean is 100, so even the weakest case, 111, is enough to turn the second pixel
        // white.
        EXPECT_EQ(resultBits(b)[0].substr(0, 2), "01") << c.divisor;
    }
}

TEST(BwThreshold, WhiteAboveTheThresholdOnly)
{
    BwBuffers b = loaded(greyPicture({{128, 129, 0, 255}}));
    b.BlackAndWhite(128);
    EXPECT_EQ(resultBits(b), (std::vector<std::string>{"0101"}));

    // A ramp of every grey: exactly the greys above the threshold turn white.
    QImage ramp(256, 3, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 3; ++y)
            ramp.setPixel(x, y, qRgb(x, x, x));
    for (const int threshold : {50, 128, 200, 255}) {
        BwBuffers r = loaded(ramp);
        r.BlackAndWhite(threshold);
        // Greys threshold + 1 to 255 are white in each of the three rows: 3 x 205 = 615 for
        // threshold 50, and none for 255.
        EXPECT_EQ(whiteCount(r), 3 * (255 - threshold)) << threshold;
    }
}

// The results are stored in loop order: threshold and contour with one thread, then the same two
// with four. The comparisons at the end therefore pair 0 with 2 and 1 with 3.
TEST(BwThreshold, ParallelRowsGiveTheSameResultAndProgressInOrder)
{
    QImage picture(300, 500, QImage::Format_RGB32);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) % 256, (x + y * 3) % 256, (x * y) % 256));
    std::vector<std::vector<std::uint8_t>> results;
    for (const int threads : {1, 4}) {
        picture::setWorkerThreads(threads);
        for (const BwMethod method : {BwMethod::BlackWhite, BwMethod::Contour}) {
            BwBuffers b = loaded(picture);
            std::vector<int> values;
            int rows = 0;
            std::string caption;
            // The callbacks write to plain locals without a lock, so this relies on progress being
            // reported by one thread at a time even when the rows are worked in parallel.
            BwProgress progress{[&](int n, std::string_view c) { rows = n; caption = c; },
                                [&](int v) { values.push_back(v); }};
            kaleidra::RunBwMethod(b, method, BwConstants{}, progress);
            results.push_back(b.resultPixels());
            EXPECT_EQ(caption, kaleidra::bwMethodInfo(method).progressCaption);
            // Contour announces one row fewer than the picture has, and its last reported value
            // must match that number.
            EXPECT_EQ(rows, method == BwMethod::Contour ? 499 : 500);
            // Stops the test here if nothing was reported, since back() on an empty vector is
            // undefined.
            ASSERT_FALSE(values.empty());
            // Sorted order allows skipped and repeated values, so a method may report whole bands;
            // only going backwards fails.
            EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
            EXPECT_EQ(values.back(), method == BwMethod::Contour ? 499 : 500);
        }
    }
    // The worker count is set outside the buffers, so it would carry over into later tests if it
    // were left at 4.
    picture::setWorkerThreads(0);
    EXPECT_EQ(results[0], results[2]);
    EXPECT_EQ(results[1], results[3]);
}

// Equal neighbours mean distance 0 and so 255 in each channel. The outermost pixels lack
// neighbours on one side and keep the black of the fresh result.
TEST(BwContour, UniformPictureGivesWhiteInsideABlackFrame)
{
    BwBuffers b = loaded(flatPicture(5, 4, 90));
    b.Contour();
    EXPECT_EQ(resultBits(b), (std::vector<std::string>{"00000", "01110", "01110", "00000"}));

    // With a width or height below 3 there is no inner pixel, so the whole result must stay black.
    for (const QImage& small : {flatPicture(2, 6, 200), flatPicture(6, 2, 200), flatPicture(1, 1, 200)}) {
        BwBuffers s = loaded(small);
        s.Contour();
        EXPECT_EQ(whiteCount(s), 0);
        EXPECT_EQ(s.resultPixels(), std::vector<std::uint8_t>(s.resultPixels().size(), 0));
    }
}

// A channel becomes 255 - 8 x distance, held at 0 or above: red 10 below gives 175, and blue 50
// below would give 255 - 400 and ends at 0. The channels do not influence one another.
TEST(BwContour, EachChannelIsEightTimesItsDistanceBelowTheNeighbours)
{
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(qRgb(100, 50, 200));
    picture.setPixel(1, 1, qRgb(90, 50, 150));   // red 10 below, green equal, blue 50 below
    BwBuffers b = loaded(picture);
    b.Contour();
    EXPECT_EQ(b.resultPixel(2, 2), (BwColour{0, 255, 255 - 80}));
    picture.setPixel(1, 1, qRgb(255, 60, 201));  // brighter channels stay at 255
    // The buffers hold their own copy of the picture, so changing the QImage takes effect only
    // after it is read again.
    b.BitmapToDibArrays(picture);
    b.Contour();
    EXPECT_EQ(b.resultPixel(2, 2), (BwColour{255, 255, 255}));
}

// The pattern cell of a result: '1' for white per cell row, cell row 1 first.
std::vector<std::string> cellBits(const BwBuffers& b, int x0, int y0, int w, int h)
{
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
        std::string row;
        for (int x = x0; x < x0 + w; ++x)
            row += b.resultPixel(x, y) == BwColour{255, 255, 255} ? '1' : '0';
        rows.push_back(row);
    }
    return rows;
}

// Levels are reached at equality: grey 100 gets the dot of level 100 and 99 does not. The dots of
// the reached levels are added together. At 119 Line has passed its level 60 and the cell is still
// black, so that level contributes no dot of its own.
TEST(BwPatterns, CellMeansPickTheUnionOfReachedLevels)
{
    struct Case {
        BwMethod method;
        int grey;
        std::vector<std::string> cell;   // cell row 1 (bottom) first
    };
    const Case cases[] = {
        {BwMethod::HalfTone1, 100, {"101", "000", "101"}},   // the four corners
        {BwMethod::HalfTone1, 99, {"101", "000", "001"}},
        {BwMethod::HalfTone1, 230, {"111", "111", "111"}},
        {BwMethod::HalfTone1, 24, {"000", "000", "000"}},
        {BwMethod::Line, 130, {"000", "111", "000"}},
        {BwMethod::Line, 180, {"111", "111", "111"}},
        {BwMethod::Line, 119, {"000", "000", "000"}},
        {BwMethod::Line2, 255, {"111", "111", "111"}},
        {BwMethod::Line2, 100, {"001", "111", "100"}},
        {BwMethod::Line2, 50, {"000", "111", "000"}},
        {BwMethod::HalfTone2, 50, {"00000", "00000", "01110", "00000", "00000"}},
    };
    for (const Case& c : cases) {
        // The picture is exactly one cell, so the cell's mean is the flat grey itself.
        const int n = static_cast<int>(c.cell.size());
        BwBuffers b = loaded(flatPicture(n, n, c.grey));
        kaleidra::RunBwMethod(b, c.method, BwConstants{});
        EXPECT_EQ(cellBits(b, 1, 1, n, n), c.cell) << kaleidra::bwMethodInfo(c.method).displayName << " " << c.grey;
    }
}

TEST(BwPatterns, CutCellsCountMissingPixelsAsBlackAndBlackCellsDoNotStopTheBand)
{
    // 7 x 4 at grey 240: whole cells reach every level; the right-hand
    // cell has one column of three inside (mean 80) and the top band one
    // row of three (mean 80, the corner cell 26).
    BwBuffers b = loaded(flatPicture(7, 4, 240));
    kaleidra::RunBwMethod(b, BwMethod::HalfTone1, BwConstants{});
    // The divisor is the full nine pixels even for a cut cell: 3 x 240 / 9 = 80.
    EXPECT_EQ(b.CellAverage(1, 7, 3, 3), 80);
    // One pixel inside gives 240 / 9 = 26.67, and the remainder is dropped.
    EXPECT_EQ(b.CellAverage(4, 7, 3, 3), 26);
    EXPECT_EQ(cellBits(b, 1, 1, 6, 3), (std::vector<std::string>{"111111", "111111", "111111"}));
    // Mean 80: levels 25, 50, 75 -> cell column 1 of rows 1 and 3 only.
    EXPECT_EQ(cellBits(b, 7, 1, 1, 3), (std::vector<std::string>{"1", "0", "0"}));
    // Top band, one row: mean 80 sets (1,1) and (3,1); the corner cell at 26 sets nothing there.
    EXPECT_EQ(cellBits(b, 1, 4, 7, 1), (std::vector<std::string>{"1011010"}));

    // A black first cell leaves the next cell of its band alone.
    BwBuffers dark = loaded(greyPicture({{0, 0, 0, 230, 230, 230}, {0, 0, 0, 230, 230, 230}, {0, 0, 0, 230, 230, 230}}));
    // 230 equals the highest level, so the second cell fills completely and a band abandoned after
    // the black cell would show at once.
    kaleidra::RunBwMethod(dark, BwMethod::HalfTone1, BwConstants{});
    EXPECT_EQ(resultBits(dark), (std::vector<std::string>{"000111", "000111", "000111"}));
}

TEST(BwPatterns, ScaledThresholdsChangeTheLevelsReached)
{
    BwConstants k;
    // 4.0 x 0.5 doubles the thresholds to 50, 100, 150 and so on, so grey 100 now reaches two
    // levels where it reached four.
    ASSERT_TRUE(kaleidra::ScaleForDarkness(k, BwMethod::HalfTone1, 4.0f));   // thresholds doubled
    BwBuffers b = loaded(flatPicture(3, 3, 100));
    kaleidra::RunBwMethod(b, BwMethod::HalfTone1, k);
    EXPECT_EQ(cellBits(b, 1, 1, 3, 3), (std::vector<std::string>{"100", "000", "001"}));  // levels 50, 100
}

// Mean 255 fills a cell whole and mean 0 draws nothing, whatever the generator gives. Between
// them, the dots can be checked only by replaying the same draws in the same order.
TEST(BwRandom, WhiteCellsFillBlackCellsStayAndDarkCellsGetEightDraws)
{
    platform::Random rng(1234);
    BwBuffers white = loaded(flatPicture(9, 6, 255));
    white.RandomCells(BwConstants{}.randomLevels, rng);
    EXPECT_EQ(whiteCount(white), 54);

    BwBuffers black = loaded(flatPicture(9, 6, 0));
    black.RandomCells(BwConstants{}.randomLevels, rng);
    EXPECT_EQ(whiteCount(black), 0);

    // Mean 100 (below 125): eight draws per cell, row then column, from the
    // generator after mixing in 8; cells bottom band first.
    platform::Random a(777), expectRng(777);
    BwBuffers grey = loaded(flatPicture(6, 3, 100));
    grey.RandomCells(BwConstants{}.randomLevels, a);
    // Both generators start from 777, and RandomCells mixes in 8 before its first draw, so the
    // replay must do the same or the sequences part at once.
    expectRng.seed(8);
    // A set, because eight draws over nine positions can hit the same pixel twice; the number of
    // white pixels is then below eight a cell.
    std::set<std::pair<int, int>> expected;
    for (int x0 : {1, 4})
        for (int i = 0; i < 8; ++i) {
            // The row must be drawn before the column: swapping the two calls mirrors the dots and
            // fails the comparison.
            const int r = expectRng.below(3);
            const int c = expectRng.below(3);
            expected.insert({x0 + c, 1 + r});
        }
    std::set<std::pair<int, int>> got;
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 6; ++x)
            if (grey.resultPixel(x, y) == BwColour{255, 255, 255})
                got.insert({x, y});
    EXPECT_EQ(got, expected);
    // Equal states show that the run made no further draws: two cells x eight dots x two numbers
    // are 32 calls.
    EXPECT_EQ(a.state(), expectRng.state());

    // The generator keeps its state: a second run draws other dots.
    BwBuffers again = loaded(flatPicture(30, 30, 100));
    BwBuffers first = loaded(flatPicture(30, 30, 100));
    first.RandomCells(BwConstants{}.randomLevels, a);
    again.RandomCells(BwConstants{}.randomLevels, a);
    // The seeding with 8 is mixed into the state rather than replacing it; if it replaced the
    // state, these two runs would be identical.
    EXPECT_NE(first.resultPixels(), again.resultPixels());
}

TEST(BwRandom, CutCellsAtTheEdgeCountTheirMissingPart)
{
    // 4 wide, white: the last column is a cell of mean 85, which gets dots
    // only inside the picture (never a whole cell), the first cell all white.
    platform::Random rng(99);
    BwBuffers b = loaded(flatPicture(4, 3, 255));
    EXPECT_EQ(b.width(), 4);
    b.RandomCells(BwConstants{}.randomLevels, rng);
    EXPECT_EQ(b.CellAverage(1, 4, 3, 3), 85);
    EXPECT_EQ(cellBits(b, 1, 1, 3, 3), (std::vector<std::string>{"111", "111", "111"}));
    platform::Random expectRng(99);
    expectRng.seed(8);
    std::vector<std::string> edge{"0", "0", "0"};
    // The replay starts with the edge cell straight after seeding, so the white cell before it
    // must use no draws.
    for (int i = 0; i < 8; ++i) {
        const int r = expectRng.below(3);
        // The column is drawn even when the dot falls outside the picture. Only column 0 of this
        // cell is visible, but leaving out a draw would shift the ones after it.
        if (expectRng.below(3) == 0)
            edge[static_cast<std::size_t>(r)] = "1";
    }
    EXPECT_EQ(cellBits(b, 4, 1, 1, 3), edge);
}

// The calls work on the same constants one after another, so the changes pile up until
// InitDitherTables puts the initial values back.
TEST(BwConstants, DarknessScalesOneConstantAndInitRestoresAll)
{
    EXPECT_FLOAT_EQ(kaleidra::darknessFactor(128), static_cast<float>(128 / 33.33));
    BwConstants k;
    k.bwThreshold = 300;
    EXPECT_TRUE(kaleidra::ScaleForDarkness(k, BwMethod::BlackWhite, kaleidra::darknessFactor(200)));
    // The factor is about 6, which takes 300 far past the cap.
    EXPECT_EQ(k.bwThreshold, 255);

    EXPECT_TRUE(kaleidra::ScaleForDarkness(k, BwMethod::FloydSteinbergB, kaleidra::darknessFactor(128)));
    EXPECT_EQ(k.divisors[1], 61);   // 16 x 3.8404
    EXPECT_EQ(k.divisors[0], 8);

    EXPECT_TRUE(kaleidra::ScaleForDarkness(k, BwMethod::Line2, 3.0f));
    // The thresholds are scaled by 3.0 x 0.5 = 1.5 with halves to even: 25 gives 37.5 -> 38, but
    // 75 gives 112.5 -> 112. The seventh, 262, has no cap and is beyond any grey; the last two
    // keep 200 and 230.
    EXPECT_EQ(k.line2Levels, (std::array<int, 9>{38, 75, 112, 150, 188, 225, 262, 200, 230}));
    EXPECT_TRUE(kaleidra::ScaleForDarkness(k, BwMethod::Line, 1.5f));
    EXPECT_EQ(k.lineLevels, (std::array<int, 3>{45, 90, 135}));

    BwConstants before = k;
    EXPECT_FALSE(kaleidra::ScaleForDarkness(k, BwMethod::Contour, 3.0f));
    EXPECT_EQ(k.divisors, before.divisors);

    kaleidra::InitDitherTables(k);
    EXPECT_EQ(k.bwThreshold, 128);
    EXPECT_EQ(k.divisors, (std::array<int, 6>{8, 16, 42, 32, 32, 48}));
    EXPECT_EQ(k.line2Levels, (std::array<int, 9>{25, 50, 75, 100, 125, 150, 175, 200, 230}));
    EXPECT_EQ(k.lineLevels, (std::array<int, 3>{60, 120, 180}));

    EXPECT_EQ(kaleidra::bwMethodByName("Jarvis, Judice and Ninke"), BwMethod::JarvisEtAl);
    EXPECT_EQ(kaleidra::bwMethodByName("Half Tone 2"), BwMethod::HalfTone2);
    EXPECT_FALSE(kaleidra::bwMethodByName("PhotoCopy").has_value());
    // The lookup is case-sensitive, so a name that differs only in its first letter is not found.
    EXPECT_FALSE(kaleidra::bwMethodByName("stucki").has_value());
}

TEST(BwTint, ChangesTheShownPictureOnlyNeverTheResult)
{
    // After Contour the result holds greys and colours; one pixel equals
    // the tint colour exactly and must stay as it is in the buffer.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(100, 100, 100));
    picture.setPixel(1, 1, qRgb(100, 70, 100));    // green 30 below: 255 - 240
    BwBuffers b = loaded(picture);
    b.Contour();
    const BwColour mid = b.resultPixel(2, 3);
    // Picture pixel (1, 1) is buffer pixel (2, 3) in a picture four high; green 30 below its
    // neighbours gives 255 - 8 x 30 = 15.
    EXPECT_EQ(mid, (BwColour{255, 15, 255}));
    const BwColour tint = mid;
    const auto before = b.resultPixels();

    const QImage shown = b.tinted(tint);
    EXPECT_EQ(b.resultPixels(), before);
    EXPECT_EQ(shown.pixel(2, 2), qRgb(255, 15, 255));   // white: tinted
    // This pixel is not white, but its blue byte is 255 and so it takes the tint as well, which
    // here is its own colour.
    EXPECT_EQ(shown.pixel(2, 1), qRgb(255, 15, 255));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));        // frame stays black
    EXPECT_EQ(b.resultImage().pixel(2, 2), qRgb(255, 255, 255));

    kaleidra::BwColourTable table;
    table.light = tint;
    // Each channel becomes 255 minus itself: green 15 turns into 240, and black into white.
    table.invert();
    EXPECT_EQ(table.dark, (BwColour{255, 255, 255}));
    EXPECT_EQ(table.light, (BwColour{0, 240, 0}));
    table.setBlackWhite();
    EXPECT_EQ(table.light, (BwColour{255, 255, 255}));
}

TEST(BwBuffers, ResultImageIsTopRowFirst)
{
    BwBuffers b = loaded(greyPicture({{200, 0}, {0, 0}}));   // bottom-left bright
    b.BlackAndWhite(128);
    const QImage shown = b.resultImage();
    // The bright pixel was given in the bottom row, which in a picture two high is row 1 of the
    // QImage.
    EXPECT_EQ(shown.pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
}

} // namespace
