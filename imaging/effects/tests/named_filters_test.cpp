// The named filter engine: its run protocol (busy flag, arrays, crosshair,
// progress), the worked values of each family on small pictures, the
// identities, and strengths outside a filter's domain.
#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "imaging/effects/named_filters.h"
#include "imaging/effects/tests/effects_test_support.h"
#include "platform/random.h"

namespace effects::test {
namespace {

// The host is declared before the engine, so it is built first and destroyed last, as the engine
// keeps using it. One Engine often serves several runs, so settings and any state left by a run
// carry over to the next.
struct Engine {
    LoggingHost host;
    NamedFilterEngine engine{host};
    QImage run(int number, const QImage& picture, std::int32_t strength = 0)
    {
        // The filter writes into the image it is given, so it works on a copy and the caller can
        // still compare with the source.
        QImage image = picture.copy();
        engine.RunNamedFilter(number, image, strength);
        return image;
    }
};

// One channel value everywhere but where set() puts others.
QImage greyPicture(int w, int h, int v) { return plainPicture(w, h, rgb(v, v, v)); }
int blue(const QImage& image, int x, int y) { return static_cast<int>(pixel(image, x, y) >> 16 & 0xFF); }

TEST(NamedFilterEngine, NumberTableTitlesAndStrengths)
{
    EXPECT_EQ(NamedFilterTitle(NamedFilter::Sharpen), "Sharpen");
    EXPECT_EQ(NamedFilterTitle(NamedFilter::StukiBW), "Stuki B&W");
    EXPECT_EQ(NamedFilterTitle(NamedFilter::SpotlightCircle), "Spotlight Circle");
    EXPECT_EQ(NamedFilterTitle(static_cast<NamedFilter>(0)), "");
    EXPECT_EQ(NamedFilterTitle(static_cast<NamedFilter>(41)), "");
    // The table counts from 0 while filter numbers count from 1: entry 15 is filter 16 and entry 1
    // is filter 2. Indexing it with a filter number would read the next filter's row.
    EXPECT_TRUE(kNamedFilters[15].takesStrength);  // Swapbank
    EXPECT_FALSE(kNamedFilters[1].takesStrength);  // Negative
}

TEST(NamedFilterEngine, SplitColorGivesEachPart)
{
    std::int32_t r = 0, g = 0, b = 0;
    SplitColor(static_cast<std::int32_t>(rgb(10, 20, 30)), r, g, b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    // All bits of -1 are set, so green and blue come out as 255. Red is a signed remainder, -1 %
    // 256 = -1, and a caller that passes a negative colour has to expect that.
    SplitColor(-1, r, g, b); // the remainder keeps the colour's sign
    EXPECT_EQ(r, -1);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
}

TEST(NamedFilterEngine, SortLongsSortsItsRangeOnly)
{
    platform::rng().setState(0x1234);
    // The 99 at index 0 lies outside the sorted range and is larger than the rest, so it would
    // move to the end if the sort took the wrong lower bound. The value 8 appears twice to cover
    // equal keys.
    std::int32_t list[9] = {99, 8, -3, 8, 5, 0, 7, -9, 1};
    SortLongs(list, 1, 8);
    const std::int32_t want[9] = {99, -9, -3, 0, 1, 5, 7, 8, 8};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(list[i], want[i]) << i;
    // The pivots come from the shared generator.
    EXPECT_NE(platform::rng().state(), 0x1234u);
}

TEST(NamedFilterEngine, NumberOutsideTableWritesBackUnchanged)
{
    Engine e;
    const QImage before = mixedPicture(5, 4, 3);
    for (int number : {0, 41, -7}) {
        const QImage after = e.run(number, before, 5);
        EXPECT_EQ(checksum(after), checksum(before)) << number;
    }
    EXPECT_TRUE(e.host.runs().empty()); // no title shown
    EXPECT_FALSE(e.engine.FilterBusy());
    // The arrays shrink to 4 pixels when a run is over; this 5 x 4 picture would have needed 20.
    // The size is the sign that the run cleaned up, even though no filter was found for the
    // number.
    EXPECT_EQ(e.engine.arrayPixels(), 4u);
}

TEST(NamedFilterEngine, ProgressTitleCountAndRows)
{
    Engine e;
    e.run(1, mixedPicture(6, 5, 1), 2);
    ASSERT_EQ(e.host.runs().size(), 1u);
    EXPECT_EQ(e.host.runs()[0].caption, "Sharpen...");
    EXPECT_EQ(e.host.runs()[0].max, 5);
    // The maximum is the picture's height, but Sharpen visits only the rows that have a neighbour
    // above and below. Counted from 1 these are 2 to 4 of 5, and those are the values the bar
    // gets.
    EXPECT_EQ(e.host.values, (std::vector<double>{2, 3, 4}));
    EXPECT_EQ(e.host.caption(), "");
}

TEST(NamedFilterEngine, CrosshairHiddenOnlyWhileReading)
{
    struct Host : LoggingHost {
        bool shownAtStart = false;
        void StartProgress(double count, std::string_view caption) override
        {
            // Looks at the crosshair at the moment the bar starts. By then the picture has been
            // read, so the crosshair must already be back, and the filter itself runs with it
            // visible.
            shownAtStart = CrosshairVisible();
            LoggingHost::StartProgress(count, caption);
        }
    };
    Host host;
    NamedFilterEngine engine(host);
    QImage image = mixedPicture(4, 4, 2);
    host.resetCrosshair(true);
    engine.RunNamedFilter(2, image, 0);
    EXPECT_TRUE(host.shownAtStart);
    EXPECT_TRUE(host.calls().crosshairVisible);
    // One change hides the crosshair and one shows it again. If it was hidden before the run,
    // nothing is changed, so a run does not make it appear.
    EXPECT_EQ(host.calls().crosshairChanges, 2);

    host.resetCrosshair(false);
    engine.RunNamedFilter(2, image, 0);
    EXPECT_EQ(host.calls().crosshairChanges, 0);
    EXPECT_FALSE(host.calls().crosshairVisible);
}

TEST(NamedFilterEngine, CallNestedInProgressDoesNothing)
{
    struct Host : LoggingHost {
        NamedFilterEngine* engine = nullptr;
        QImage other;
        void StartProgress(double count, std::string_view caption) override
        {
            LoggingHost::StartProgress(count, caption);
            // Calls back into the engine while the outer run is still busy. The busy flag must be
            // set before the bar starts: otherwise this call would start a bar too, come back here
            // and recurse without end.
            engine->RunNamedFilter(2, other, 0);
        }
    };
    Host host;
    NamedFilterEngine engine(host);
    host.engine = &engine;
    host.other = mixedPicture(3, 3, 9);
    const std::uint64_t otherBefore = checksum(host.other);
    QImage image = greyPicture(3, 3, 10);
    engine.RunNamedFilter(2, image, 0);
    EXPECT_EQ(checksum(host.other), otherBefore);
    // Filter 2 takes each channel from 255: 255 - 10 = 245. The outer run completes normally after
    // the ignored call.
    EXPECT_EQ(pixel(image, 1, 1), rgb(245, 245, 245));
    EXPECT_EQ(host.runs().size(), 1u);
}

TEST(NamedFilterEngine, FailingRunReleasesFlagAndArrays)
{
    struct Host : LoggingHost {
        bool fail = true;
        void SetProgressValue(double v) override
        {
            // The exception comes out of the host in the middle of a run, when the flag is set and
            // the arrays are filled. Both have to be released while the stack unwinds, or later
            // runs would be refused as nested calls.
            if (fail)
                throw std::runtime_error("bar gone");
            LoggingHost::SetProgressValue(v);
        }
    };
    Host host;
    NamedFilterEngine engine(host);
    QImage image = greyPicture(4, 4, 10);
    EXPECT_THROW(engine.RunNamedFilter(2, image, 0), std::runtime_error);
    EXPECT_FALSE(engine.FilterBusy());
    EXPECT_EQ(engine.arrayPixels(), 4u);
    host.fail = false;
    // The same engine must work again after the failure, with no call to reset it.
    engine.RunNamedFilter(2, image, 0);
    EXPECT_EQ(pixel(image, 0, 0), rgb(245, 245, 245));
}

TEST(NamedFilterEngine, FourthByteSurvivesEveryFilter)
{
    Engine e;
    // Some filters draw from the shared generator, so a fixed state keeps the pictures the same on
    // each run of the test.
    platform::rng().setState(7);
    QImage picture = mixedPicture(7, 6, 5);
    for (int y = 0; y < picture.height(); ++y) {
        // Gives neighbouring pixels different fourth bytes. A filter that moves pixels, such as
        // Diffuse, must carry over the colour alone and leave this byte in its place.
        auto* line = reinterpret_cast<std::uint32_t*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = (line[x] & 0xFFFFFFu) | static_cast<std::uint32_t>((x * 31 + y * 7) & 0xFF) << 24;
    }
    // Settings under which every fade changes the picture.
    e.engine.setSettings({.scopeValue = 0, .intensity = 128, .crossX = 3, .crossY = 2});
    for (int number = 1; number <= kNamedFilterCount; ++number) {
        // Filter 16 reads its strength as a mode, not as an amount, so it gets 2 while the other
        // filters share 15.
        const QImage after = e.run(number, picture, number == 16 ? 2 : 15);
        // Without a change in the colours, the check of the fourth byte would prove little: a
        // filter that did nothing would pass it.
        EXPECT_NE(checksum(after), checksum(picture)) << number;
        for (int y = 0; y < picture.height(); ++y) {
            const auto* a = reinterpret_cast<const std::uint32_t*>(after.constScanLine(y));
            const auto* b = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(a[x] >> 24, b[x] >> 24) << number << " at " << x << "," << y;
        }
    }
}

// Filters that work on rows 2..H-1 and columns 2..W-1 only.
constexpr int kInnerFilters[] = {1, 3, 5, 6, 7, 9, 11, 13, 24, 25, 26, 27};

TEST(NamedFilterEngine, InnerFiltersKeepPicturesOfOneOrTwoRows)
{
    Engine e;
    // One picture too low, one too narrow and one too small both ways: none has a pixel with a
    // neighbour on every side, so there is nothing for these filters to write.
    for (QImage picture : {mixedPicture(6, 2, 1), mixedPicture(2, 6, 2), mixedPicture(1, 1, 3)})
        for (int number : kInnerFilters) {
            const QImage after = e.run(number, picture, 2);
            EXPECT_EQ(checksum(after), checksum(picture)) << number << " on " << picture.width() << "x" << picture.height();
        }
}

TEST(NamedFilterEngine, InnerFiltersKeepTheOuterFrame)
{
    Engine e;
    const QImage picture = mixedPicture(7, 6, 11);
    // Filter 3 is left out because from three columns up it also rewrites the border, by the means
    // tested further down.
    for (int number : {1, 5, 6, 7, 9, 11, 13, 25, 26, 27}) {
        const QImage after = e.run(number, picture, 100);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x)
                if (x == 0 || y == 0 || x == 6 || y == 5) {
                    ASSERT_EQ(pixel(after, x, y), pixel(picture, x, y)) << number;
                }
    }
}

// Identities: each leaves a picture as it was.
struct Identity {
    int number;
    std::int32_t strength;
    const char* what;
};
// The strengths in the last rows would upset the formulas. Edge Enhance divides by strength / 10 +
// 1, which is 11 for 100 and 6 for 50 but 0 for -10, and Gamma raises to the power 100 / strength,
// which does not exist for 0. Such runs have to leave the picture as it is.
constexpr Identity kIdentities[] = {
    {31, 100, "Gamma 100"},       {14, 0, "Brightness 0"}, {17, 0, "Contrast 0"}, {15, 1, "Pixelize 1"},
    {4, 0, "Diffuse 0"},          {16, 0, "Swapbank mode 0"},
    // Strengths outside the filters' domains.
    {1, -8, "Sharpen -8"},        {6, -15, "Edge Enhance -15"}, {6, -10, "Edge Enhance -10"},
    {6, -5, "Edge Enhance -5"},   {31, 0, "Gamma 0"},           {31, -40, "Gamma -40"},
    {15, 0, "Pixelize 0"},        {15, -3, "Pixelize -3"},      {21, 0, "Floyd Steinberg 0"},
    {22, 0, "Burke 0"},           {23, 0, "Stuki 0"},
};

TEST(NamedFilterEngine, IdentitiesAndStrengthsOutsideDomain)
{
    Engine e;
    const QImage picture = mixedPicture(9, 7, 21);
    for (const Identity& c : kIdentities)
        EXPECT_EQ(checksum(e.run(c.number, picture, c.strength)), checksum(picture)) << c.what;
}

TEST(NamedFilterEngine, NegativeTwiceRestores)
{
    Engine e;
    const QImage picture = mixedPicture(5, 5, 8);
    const QImage once = e.run(2, picture);
    // Inverting the 24 colour bits is the same as taking each channel from 255, so a second run
    // restores the picture exactly.
    EXPECT_EQ(pixel(once, 2, 3), pixel(picture, 2, 3) ^ 0xFFFFFFu);
    EXPECT_EQ(checksum(e.run(2, once)), checksum(picture));
}

// One pixel in, one pixel out, through point operations.
struct PointCase {
    int number;
    std::int32_t strength;
    std::uint32_t in, out;
    const char* what;
};
// Gray Scale is the plain mean, 255 / 3 = 85, with no weights for the channels. Brightness
// multiplies by 1.1 or 0.9 and rounds: 250 gives 275 and is cut to 255, 101 gives 90.9 and so 91.
// Saturation +100 doubles the distance from the mean 50: 100 goes to 150, and 0 to -50, cut to 0.
// Gamma 50 squares: 255 * (51 / 255)² = 10.2.
constexpr PointCase kPointCases[] = {
    {12, 0, rgb(255, 0, 0), rgb(85, 85, 85), "Gray Scale of red"},
    {14, 10, rgb(5, 250, 100), rgb(6, 255, 110), "Brightness +10: 5 -> 6 by the single factor"},
    {14, -10, rgb(5, 250, 101), rgb(4, 225, 91), "Brightness -10"},
    {30, 50, rgb(90, 90, 90), rgb(90, 90, 90), "Saturation keeps grey"},
    {30, 100, rgb(100, 50, 0), rgb(150, 50, 0), "Saturation +100"},
    {31, 50, rgb(0, 255, 51), rgb(0, 255, 10), "Gamma 50"},
    {18, 0, rgb(127, 127, 200), rgb(255, 255, 255), "Nearest Color: blue at the level is white"},
    {18, 0, rgb(127, 127, 127), rgb(0, 0, 0), "Nearest Color: all below is black"},
    {16, 1, rgb(1, 2, 3), rgb(3, 1, 2), "Swapbank 1: blue<-green, green<-red, red<-blue"},
    {16, 4, rgb(1, 2, 3), rgb(3, 2, 1), "Swapbank 4"},
};

TEST(NamedFilterEngine, PointOperationWorkedValues)
{
    Engine e;
    for (const PointCase& c : kPointCases) {
        const QImage after = e.run(c.number, plainPicture(1, 1, c.in), c.strength);
        EXPECT_EQ(pixel(after, 0, 0), c.out) << c.what;
    }
}

TEST(NamedFilterEngine, ContrastSpillsOverflowIntoTheOtherChannels)
{
    // Mean grey of the picture is 100 (two pixels, greys 100 and 100).
    Engine e;
    QImage picture(2, 1, QImage::Format_RGB32);
    setPixel(picture, 0, 0, rgb(250, 25, 25));
    setPixel(picture, 1, 0, rgb(100, 100, 100));
    // The table doubles the distance from the mean grey 100: 250 becomes 100 + 2 * 150 = 400 and
    // 25 becomes 100 - 2 * 75 = -50.
    const QImage after = e.run(17, picture, 100); // factor 2
    // Table: red 400, green and blue -50. Blue's deficit first: green -75,
    // red 375; then green's: blue -37, red 338; then red's excess 83 gives
    // 41 to each: blue 4, green 41, red 255.
    EXPECT_EQ(pixel(after, 0, 0), rgb(255, 41, 4));
    // A pixel at the mean has no distance to stretch, so it stays the same under any factor.
    EXPECT_EQ(pixel(after, 1, 0), rgb(100, 100, 100));
}

TEST(NamedFilterEngine, StretchKeepsFlatChannels)
{
    Engine e;
    // A solid picture: every channel flat.
    const QImage solid = plainPicture(4, 3, rgb(30, 60, 90));
    // With the smallest value equal to the largest, the stretch would divide by a range of 0, so
    // such a channel is left alone, separately from the others.
    EXPECT_EQ(checksum(e.run(28, solid)), checksum(solid));
    // Blue killed: blue stays 0, red and green stretch to 0..255.
    QImage picture(3, 1, QImage::Format_RGB32);
    setPixel(picture, 0, 0, rgb(10, 50, 0));
    setPixel(picture, 1, 0, rgb(20, 100, 0));
    setPixel(picture, 2, 0, rgb(30, 150, 0));
    const QImage after = e.run(28, picture);
    EXPECT_EQ(pixel(after, 0, 0), rgb(0, 0, 0));
    // Red 20 lies halfway between 10 and 30: (20 - 10) * 255 / 20 = 127.5. Green gives the same
    // half, from 100 between 50 and 150.
    EXPECT_EQ(pixel(after, 1, 0), rgb(128, 128, 0)); // 127.5 to the even neighbour
    EXPECT_EQ(pixel(after, 2, 0), rgb(255, 255, 0));
    // A channel that already spans 0..255 stays.
    setPixel(picture, 0, 0, rgb(10, 50, 0));
    setPixel(picture, 2, 0, rgb(30, 150, 255));
    EXPECT_EQ(blue(e.run(28, picture), 2, 0), 255);
}

// 3x3 picture whose centre and neighbours are set per channel alike.
QImage centred(int centre, int around)
{
    // In a 3 x 3 picture the centre is the one pixel with eight neighbours, so it sees nothing but
    // the two values given here.
    QImage p = greyPicture(3, 3, around);
    setPixel(p, 1, 1, rgb(centre, centre, centre));
    return p;
}

struct NeighbourCase {
    int number;
    std::int32_t strength;
    int centre, around, out;
    const char* what;
};
// The divisions cut off the fraction. Edge Enhance 100 gives (19 * 100 - 8 * 50) / 11 = 136.4, so
// 136, and at 50 it gives (14 * 100 - 8 * 50) / 6 = 166.7, so 166. Smooth adds four neighbours to
// the pixel: (100 + 4 * 50) / 5 = 60.
constexpr NeighbourCase kNeighbourCases[] = {
    {1, 2, 100, 50, 180, "Sharpen 2: (26*100 - 16*50) div 10"},
    {6, 100, 100, 50, 136, "Edge Enhance 100: k 19, d 11"},
    {6, 50, 100, 50, 166, "Edge Enhance 50: k 14, d 6"},
    {5, 0, 100, 50, 60, "Smooth: 300 div 5"},
    {7, 0, 100, 50, 255, "Contour, white offset"},
    {13, 0, 240, 240, 170, "Relief on flat: value div 2 + 50"},
    {25, 0, 10, 50, 50, "Dilate"},
    {26, 0, 10, 50, 10, "Erode"},
    {27, 0, 60, 50, 10, "Connected Contour: own minus smallest"},
    {27, 0, 40, 50, 0, "Connected Contour of the smallest"},
};

TEST(NamedFilterEngine, NeighbourhoodWorkedValues)
{
    Engine e;
    for (const NeighbourCase& c : kNeighbourCases) {
        // Contour reads its strength as a colour to add, one byte for each channel. White goes in
        // here in place of the table's 0, and the sum is cut to 255.
        const QImage after = e.run(c.number, centred(c.centre, c.around), c.number == 7 ? 0xFFFFFF : c.strength);
        EXPECT_EQ(blue(after, 1, 1), c.out) << c.what;
    }
}

TEST(NamedFilterEngine, FlatPictureThroughSharpenSmoothEdgeEnhance)
{
    Engine e;
    const QImage flat = plainPicture(6, 5, rgb(77, 140, 201));
    // The weights add up to the divisor, as in 26 - 16 = 10 for Sharpen 2 and 19 - 8 = 11 for Edge
    // Enhance 100. A flat colour therefore comes back unchanged, and an error in a weight or
    // divisor would shift it.
    for (auto [number, strength] : {std::pair{1, 2}, {5, 0}, {6, 100}, {6, 3}})
        EXPECT_EQ(checksum(e.run(number, flat, strength)), checksum(flat)) << number;
}

TEST(NamedFilterEngine, EmbossAndEngraveUseTheLowerRightNeighbour)
{
    Engine e;
    const QImage flat = plainPicture(4, 3, rgb(90, 90, 90));
    const QImage emboss = e.run(8, flat, 0);
    // Equal neighbours differ by 0 and the offset here is 0, so the flat area turns black. The
    // last column and row have no lower right neighbour and keep their 90.
    EXPECT_EQ(pixel(emboss, 0, 0), rgb(0, 0, 0));
    EXPECT_EQ(pixel(emboss, 3, 1), rgb(90, 90, 90)); // last column kept
    EXPECT_EQ(pixel(emboss, 1, 2), rgb(90, 90, 90)); // last row kept
    QImage step = flat.copy();
    // (1, 1) is the lower right neighbour of (0, 0), so the step shows in the result of that
    // pixel.
    setPixel(step, 1, 1, rgb(100, 100, 100));
    // |90 - 100 + offset|: red 0, green 120, blue 120.
    const QImage engrave = e.run(10, step, static_cast<std::int32_t>(rgb(0, 120, 120)));
    // The result is the neighbour less the pixel plus the offset: 100 - 90 + 0 = 10 for red and
    // 100 - 90 + 120 = 130 for green and blue. A byte of the offset colour applies to its own
    // channel.
    EXPECT_EQ(pixel(engrave, 0, 0), rgb(10, 130, 130));
}

TEST(NamedFilterEngine, SmoothIsNotSymmetricAboutABrightPixel)
{
    Engine e;
    // Smooth works in place, row by row from the left, so a pixel reads the new values above and
    // to its left but the old ones below and to its right. Reading from a separate copy would give
    // 50 at the centre instead of 70.
    QImage p = greyPicture(5, 5, 0);
    setPixel(p, 2, 2, rgb(250, 250, 250));
    const QImage after = e.run(5, p);
    // Above: 250 div 5. The centre sees its smoothed upper and left
    // neighbours (50 each): 350 div 5. Below: (70 + 10) div 5.
    EXPECT_EQ(blue(after, 2, 1), 50);
    EXPECT_EQ(blue(after, 2, 2), 70);
    EXPECT_EQ(blue(after, 2, 3), 16);
}

TEST(NamedFilterEngine, ReduceNoiseTakesTheFourthSmallestNeighbour)
{
    Engine e;
    QImage p(3, 3, QImage::Format_RGB32);
    // In order the eight neighbours are 10, 20, 30, 40, 50, 60, 70, 80, so the fourth is 40. The
    // centre's 255 and later 0 are the extreme values and would shift the result if the centre
    // were counted.
    const int values[3][3] = {{80, 10, 70}, {20, 255, 60}, {30, 40, 50}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            setPixel(p, x, y, rgb(values[y][x], values[y][x], values[y][x]));
    platform::rng().setState(99);
    const QImage after = e.run(3, p);
    EXPECT_EQ(blue(after, 1, 1), 40);
    // The pixel's own value plays no part.
    setPixel(p, 1, 1, rgb(0, 0, 0));
    EXPECT_EQ(blue(e.run(3, p), 1, 1), 40);
}

// The network gives what the sort leaves in the fourth place, on every
// window of noughts and ones (which decides any comparison network), on
// random windows with and without ties, and on windows at the value ends.
TEST(NamedFilterEngine, FourthSmallestOfEightEqualsTheSort)
{
    // SortLongs sorts the places 1 to 8 here, so entry 0 of the list is unused and the fourth
    // smallest ends up in list[4].
    auto bySort = [](const std::array<int, 8>& v) {
        std::int32_t list[9] = {};
        for (int i = 0; i < 8; ++i)
            list[i + 1] = v[static_cast<std::size_t>(i)];
        SortLongs(list, 1, 8);
        return list[4];
    };
    auto byNetwork = [](const std::array<int, 8>& v) {
        return FourthSmallestOfEight(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    };
    std::vector<std::array<int, 8>> windows;
    for (int bits = 0; bits < 256; ++bits) {
        std::array<int, 8> v{};
        for (int i = 0; i < 8; ++i)
            v[static_cast<std::size_t>(i)] = (bits >> i) & 1;
        windows.push_back(v);
    }
    windows.push_back({0, 0, 0, 0, 0, 0, 0, 0});
    windows.push_back({255, 255, 255, 255, 255, 255, 255, 255});
    windows.push_back({255, 0, 255, 0, 255, 0, 255, 0});
    windows.push_back({7, 6, 5, 4, 3, 2, 1, 0});
    std::mt19937 random(71);
    for (int n = 0; n < 20000; ++n) {
        // Odd rounds draw from the whole byte range and even rounds from 0 to 3, where eight
        // values must contain repeats.
        const int top = n % 2 ? 255 : 3; // few values give many ties
        std::array<int, 8> v{};
        for (int& x : v)
            x = static_cast<int>(random() % static_cast<unsigned>(top + 1));
        windows.push_back(v);
    }
    platform::rng().setState(5);
    for (const auto& v : windows) {
        ASSERT_EQ(byNetwork(v), bySort(v)) << v[0] << ' ' << v[1] << ' ' << v[2] << ' ' << v[3] << ' ' << v[4] << ' '
                                           << v[5] << ' ' << v[6] << ' ' << v[7];
        // The same window goes through the function once more as bytes, since the argument type
        // must not change the result.
        std::array<std::uint8_t, 8> bytes{};
        std::copy(v.begin(), v.end(), bytes.begin());
        ASSERT_EQ(FourthSmallestOfEight(bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]),
                  bySort(v));
    }
}

// Every inner pixel of the filter is the sort's fourth place of its eight
// neighbours, channel by channel, on random pictures from the smallest that
// has an inner pixel up; the border rows and columns and pictures without
// inner pixels are tested above. Reduce Noise draws nothing from the shared
// generator.
TEST(NamedFilterEngine, ReduceNoiseEqualsTheSortOnRandomPictures)
{
    std::mt19937 random(6213);
    struct Size {
        int w, h;
    };
    constexpr Size kSizes[] = {{3, 3}, {3, 9}, {9, 3}, {4, 4}, {17, 5}, {64, 33}};
    Engine e;
    for (const Size size : kSizes)
        for (const int top : {255, 2}) {
            QImage p(size.w, size.h, QImage::Format_RGB32);
            for (int y = 0; y < size.h; ++y)
                for (int x = 0; x < size.w; ++x)
                    p.setPixel(x, y, qRgb(static_cast<int>(random() % (top + 1)), static_cast<int>(random() % (top + 1)),
                                          static_cast<int>(random() % (top + 1))));
            platform::rng().setState(0x4321);
            const QImage after = e.run(3, p);
            // This check has to stand before the loop below, because SortLongs draws its pivots
            // from the shared generator and would change the state itself.
            EXPECT_EQ(platform::rng().state(), 0x4321u);
            for (int y = 1; y < size.h - 1; ++y)
                for (int x = 1; x < size.w - 1; ++x) {
                    int want[3];
                    for (int c = 0; c < 3; ++c) {
                        // Collects the neighbours from index 1 on and leaves out the pixel itself,
                        // which makes exactly the eight entries that the sort covers.
                        std::int32_t list[9] = {};
                        int k = 1;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                if (dx != 0 || dy != 0)
                                    list[k++] = static_cast<std::int32_t>(p.pixel(x + dx, y + dy) >> (8 * c) & 0xFF);
                        SortLongs(list, 1, 8);
                        want[c] = list[4];
                    }
                    const QRgb got = after.pixel(x, y);
                    // A QRgb has blue in its low byte, the reverse of what pixel() returns, so
                    // shift 0 fills want[0] with blue and want[2] holds red.
                    ASSERT_EQ(qBlue(got), want[0]) << size.w << 'x' << size.h << " at " << x << ',' << y;
                    ASSERT_EQ(qGreen(got), want[1]) << size.w << 'x' << size.h << " at " << x << ',' << y;
                    ASSERT_EQ(qRed(got), want[2]) << size.w << 'x' << size.h << " at " << x << ',' << y;
                }
        }
}

TEST(NamedFilterEngine, ReduceNoiseRemovesAnOddPixelAndAveragesBorders)
{
    Engine e;
    QImage p = greyPicture(5, 4, 100);
    // The odd pixel is too high in red and too low in green and blue, so it is an outlier on both
    // sides. Its inner place has to be cleaned before the border means are taken: with the old
    // value, red at (2, 0) would become (100 + 250 + 100) / 3 = 150.
    setPixel(p, 2, 1, rgb(250, 0, 7));
    const QImage after = e.run(3, p);
    EXPECT_EQ(checksum(after), checksum(greyPicture(5, 4, 100)));
    // Below three columns the border passes are skipped.
    const QImage narrow = mixedPicture(2, 5, 4);
    EXPECT_EQ(checksum(e.run(3, narrow)), checksum(narrow));
}

// The border passes in their order on a mixed picture: the left column
// from the top row to the one above the bottom, then the right column, the
// top row and the bottom row, each pixel the mean (halves to even) of itself
// and the next two inward as the passes before left them. Red and blue take
// the values, green 255 less. Bottom left: (200 + 47 + 43) / 3 = 97; had the
// left pass reached it, it would be (200 + 0 + 250) / 3 first, then 80.
TEST(NamedFilterEngine, ReduceNoiseBordersAreMeansInwardInTheirOrder)
{
    const int start[4][4] = {{10, 40, 70, 100}, {20, 50, 80, 110}, {30, 60, 90, 120}, {200, 0, 250, 5}};
    // The right pass does include the bottom row, unlike the left one: the lower right corner
    // first becomes (5 + 250 + 0) / 3 = 85, and the bottom pass then makes it (85 + 77 + 73) / 3 =
    // 78.
    const int values[4][4] = {{43, 43, 67, 73}, {43, 40, 70, 73}, {47, 50, 60, 77}, {97, 30, 127, 78}};
    // Green needs its own table, because the fourth smallest of the mirrored values is the fourth
    // largest of the plain ones. At (1, 1) that is 60, so green is 255 - 60 = 195, while red and
    // blue get 40.
    const int greens[4][4] = {{202, 195, 175, 172}, {198, 195, 165, 168}, {192, 175, 175, 162}, {148, 208, 115, 167}};
    QImage p(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            setPixel(p, x, y, rgb(start[y][x], 255 - start[y][x], start[y][x]));
    Engine e;
    const QImage after = e.run(3, p);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(pixel(after, x, y), rgb(values[y][x], greens[y][x], values[y][x])) << "at " << x << ',' << y;
}

TEST(NamedFilterEngine, WaterColorTieTakesTheLowerQuadrant)
{
    // Four corners make all four quadrants of the centre deviate by 160;
    // quadrants 1 and 3 have mean 80, 2 and 4 mean 100.
    QImage p = greyPicture(5, 5, 90);
    // A quadrant is a 3 x 3 block that has the centre at one of its corners. With a black corner
    // its mean is 8 * 90 / 9 = 80, with a 180 corner 900 / 9 = 100. In both cases the differences
    // add up to 80 + 8 * 10 = 160, so the tie is exact and only the order of the quadrants
    // decides.
    setPixel(p, 0, 0, 0);
    setPixel(p, 0, 4, 0);
    setPixel(p, 4, 0, rgb(180, 180, 180));
    setPixel(p, 4, 4, rgb(180, 180, 180));
    Engine e;
    const QImage after = e.run(24, p);
    EXPECT_EQ(pixel(after, 2, 2), rgb(80, 80, 80));
    EXPECT_EQ(pixel(after, 1, 2), pixel(p, 1, 2)); // two outer rings kept
}

TEST(NamedFilterEngine, PixelizeFillsClippedBlocksWithTheirMeans)
{
    Engine e;
    QImage p(3, 1, QImage::Format_RGB32);
    setPixel(p, 0, 0, rgb(10, 0, 0));
    setPixel(p, 1, 0, rgb(21, 0, 0));
    setPixel(p, 2, 0, rgb(99, 0, 0));
    const QImage after = e.run(15, p, 2);
    // The mean of 10 and 21 is 15.5 and the fraction is dropped; rounding to even would give 16.
    EXPECT_EQ(pixel(after, 0, 0), rgb(15, 0, 0));
    EXPECT_EQ(pixel(after, 1, 0), rgb(15, 0, 0));
    // The second block sticks out of the picture, so its mean counts the one pixel that exists.
    // Dividing by the full block size would darken it.
    EXPECT_EQ(pixel(after, 2, 0), rgb(99, 0, 0));
    // A block larger than the picture covers all of it: 130 / 3 = 43.3, so 43.
    const QImage whole = e.run(15, p, 1000);
    EXPECT_EQ(pixel(whole, 2, 0), rgb(43, 0, 0));
}

TEST(NamedFilterEngine, DiffuseOneMovesAtMostOneRightOrDown)
{
    Engine e;
    // Each pixel carries its own position, ten times its column in red and ten times its row in
    // green, so the result tells where a pixel was taken from.
    QImage p(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            setPixel(p, x, y, rgb(x * 10, y * 10, 0));
    platform::rng().setState(5);
    const QImage after = e.run(4, p, 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Red is the low byte, and dividing by 10 gives back the source column. A source equal
            // to the place itself is allowed, so a pixel may also stay as it is.
            const int fromX = static_cast<int>(pixel(after, x, y) & 0xFF) / 10;
            const int fromY = static_cast<int>(pixel(after, x, y) >> 8 & 0xFF) / 10;
            EXPECT_GE(fromX, x);
            EXPECT_LE(fromX, x + 1);
            EXPECT_GE(fromY, y);
            EXPECT_LE(fromY, y + 1);
        }
}

TEST(NamedFilterEngine, OrderedDitherOnBlackAndWhite)
{
    Engine e;
    // One cell in each 4 x 4 block turns white even on pure black, so its threshold is already met
    // by the value 0. This also shows that the pattern starts at the upper left pixel and repeats
    // every four.
    const QImage black = e.run(20, plainPicture(8, 8, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(pixel(black, x, y), (x % 4 == 0 && y % 4 == 0) ? 0xFFFFFFu : 0u) << x << "," << y;
    const QImage white = e.run(20, plainPicture(5, 3, 0xFFFFFF));
    EXPECT_EQ(checksum(white), checksum(plainPicture(5, 3, 0xFFFFFF)));
}

TEST(NamedFilterEngine, ErrorDiffusionStartsWhiteOnFlatGrey)
{
    Engine e;
    for (int number : {21, 22, 23}) {
        const QImage after = e.run(number, greyPicture(6, 4, 120), 15);
        // In a flat picture each pixel equals the mean that serves as the level, and a value at
        // the level counts as white. The first pixel has not received any error yet, so its result
        // is certain.
        EXPECT_EQ(pixel(after, 0, 0), 0xFFFFFFu) << number;
        // Black or white only.
        for (int x = 0; x < 6; ++x)
            EXPECT_TRUE(pixel(after, x, 1) == 0 || pixel(after, x, 1) == 0xFFFFFFu);
    }
}

TEST(NamedFilterEngine, ErrorOfMinusOneIsLost)
{
    // Greys 254, 127, 0: mean 127. The first pixel is white with error -1,
    // whose shares all truncate to 0, so the second still meets the mean.
    Engine e;
    QImage p(3, 1, QImage::Format_RGB32);
    setPixel(p, 0, 0, rgb(254, 254, 254));
    setPixel(p, 1, 0, rgb(127, 127, 127));
    setPixel(p, 2, 0, 0);
    for (int number : {21, 22, 23}) {
        const QImage after = e.run(number, p, 10);
        EXPECT_EQ(pixel(after, 0, 0), 0xFFFFFFu) << number;
        // 127 just meets the mean of 127. Had even a single unit of the first pixel's error, 254 -
        // 255 = -1, arrived here, the value would be 126 and the pixel black.
        EXPECT_EQ(pixel(after, 1, 0), 0xFFFFFFu) << number;
        EXPECT_EQ(pixel(after, 2, 0), 0u) << number;
    }
}

TEST(NamedFilterEngine, LinearFadeAddsTheRamp)
{
    Engine e;
    // The settings stay in the engine until they are set again, so the changed intensity further
    // down needs its own call to setSettings.
    NamedFilterSettings settings{.fadeColour = 0, .scopeValue = 25, .intensity = 255}; // factor 0.5
    e.engine.setSettings(settings);
    const QImage after = e.run(36, greyPicture(4, 1, 100)); // x * 0.5
    // The ramp counts columns from 1, so the first column already gets 0.5 and the fourth gets 2.
    EXPECT_EQ(blue(after, 0, 0), 100); // 100.5 to the even neighbour
    EXPECT_EQ(blue(after, 1, 0), 101);
    EXPECT_EQ(blue(after, 2, 0), 102); // 101.5
    EXPECT_EQ(blue(after, 3, 0), 102);
    settings.intensity = 1;
    e.engine.setSettings(settings);
    // The grey is scaled by intensity / 255 before the ramp is added: 255 * 1 / 255 = 1, plus 4 *
    // 0.5 = 2, gives 3.
    EXPECT_EQ(blue(e.run(36, greyPicture(4, 1, 255)), 3, 0), 3);
}

TEST(NamedFilterEngine, CentreFadeKeepsLastColumnAndRow)
{
    Engine e;
    e.engine.setSettings({.fadeColour = 0, .scopeValue = 0, .scopeMax = 50, .intensity = 128});
    const QImage picture = mixedPicture(7, 6, 13);
    for (int number : {37, 38}) {
        const QImage after = e.run(number, picture);
        for (int y = 0; y < 6; ++y)
            EXPECT_EQ(pixel(after, 6, y), pixel(picture, 6, y)) << number;
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(pixel(after, x, 5), pixel(picture, x, 5)) << number;
        EXPECT_NE(checksum(after), checksum(picture)) << number;
    }
    // The bar's maximum is set to cy.
    EXPECT_EQ(e.host.max(), 3);
}

TEST(NamedFilterEngine, CentreFadeDownCornerLosesTheOffsetOnly)
{
    // At (cx, cy) u is 0, so the pixel loses clamp(off), off = m C' - I.
    Engine e;
    // scopeValue 0: m = 1
    e.engine.setSettings({.fadeColour = static_cast<std::int32_t>(rgb(200, 255, 255)), .scopeValue = 0, .scopeMax = 50,
                          .intensity = 10});
    const QImage after = e.run(38, greyPicture(4, 4, 100));
    // Here cx and cy are 2, counted from 1, which is pixel (1, 1). C' is the fade colour taken
    // from 255: 55 for red and 0 for the others. Green and blue would lose 0 - 10 = -10, which is
    // clamped to 0, so they stay at 100 and are not brightened.
    EXPECT_EQ(pixel(after, 1, 1), rgb(55, 100, 100)); // red loses 55 - 10 = 45
}

TEST(NamedFilterEngine, SpotlightDownLeavesRowsAboveTheCrosshair)
{
    Engine e;
    // crossX 1, the first column: no smoothing of its column
    e.engine.setSettings({.fadeColour = static_cast<std::int32_t>(rgb(50, 50, 50)), .intensity = 255, .crossX = 1,
                          .crossY = 3});
    const QImage picture = mixedPicture(8, 8, 17);
    const QImage after = e.run(39, picture);
    // With crossY at 3 the rows 0 to 2 must stay untouched over their whole width, not just near
    // the crosshair's column.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(pixel(after, x, y), pixel(picture, x, y)) << x << "," << y;
    EXPECT_NE(checksum(after), checksum(picture));
}

TEST(NamedFilterEngine, SpotlightCircleWithNoScopeAddsTheIntensity)
{
    Engine e;
    e.engine.setSettings({.fadeColour = static_cast<std::int32_t>(rgb(9, 9, 9)), .scopeValue = 40, .scopeMax = 40,
                          .intensity = 10});
    const QImage after = e.run(40, greyPicture(5, 4, 250));
    // A scopeValue equal to scopeMax leaves no fade: the fade colour has no effect and the
    // intensity is added everywhere. 250 + 10 is cut to 255, and on the darker picture 100 + 10
    // gives 110.
    EXPECT_EQ(checksum(after), checksum(greyPicture(5, 4, 255)));
    EXPECT_EQ(blue(e.run(40, greyPicture(2, 2, 100)), 1, 1), 110);
}

} // namespace
} // namespace effects::test
