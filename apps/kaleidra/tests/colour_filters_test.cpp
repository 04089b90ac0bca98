// The main window's colour filters on small pictures in a headless host.
#include <gtest/gtest.h>

#include <vector>

#include "apps/kaleidra/engine/colour_filters.h"
#include "platform/random.h"

using picture::HeadlessHost;

namespace {

// 0x00BBGGRR colours.
constexpr std::uint32_t rgb(int r, int g, int b) { return static_cast<std::uint32_t>(r | g << 8 | b << 16); }

// Takes the colours row by row, so the list needs at least w * h entries: in a picture 4 wide,
// pixel (1, 1) is entry 5.
QImage pictureOf(int w, int h, const std::vector<std::uint32_t>& colours)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = colours[static_cast<std::size_t>(y * w + x)];
            // Red sits in the low byte here but in the third byte of a QRgb, so the components are
            // taken apart and packed again instead of copied as one number.
            img.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    return img;
}
// Packs the pixel back into the test's own byte order and drops alpha, so results compare directly
// with rgb().
std::uint32_t at(HeadlessHost& host, int x, int y)
{
    const QRgb p = host.Pic1().Image.pixel(x, y);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}
void load(HeadlessHost& host, int w, int h, const std::vector<std::uint32_t>& colours)
{
    host.Pic1().setPicture(pictureOf(w, h, colours));
}

} // namespace

// A pixel with one component above both others becomes that component alone, and its result is
// repeated until the next such pixel. (200, 200, 10) ties, so it takes the red 200 found two
// pixels earlier.
TEST(ColourFilters, HeatCarriesTheLastStrictlyLargestColour)
{
    HeadlessHost host;
    // Row 0: grey first, then red, grey, (200, 200, 10); row 1: grey, blue.
    load(host, 4, 2,
         {rgb(90, 90, 90), rgb(200, 10, 10), rgb(50, 50, 50), rgb(200, 200, 10), rgb(7, 7, 7), rgb(1, 2, 99),
          rgb(3, 3, 3), rgb(0, 0, 0)});
    kaleidra::HeatFilter(host);
    EXPECT_EQ(at(host, 0, 0), rgb(0, 0, 0));   // grey before any colour: black
    EXPECT_EQ(at(host, 1, 0), rgb(200, 0, 0));
    EXPECT_EQ(at(host, 2, 0), rgb(200, 0, 0)); // grey after red: that red
    EXPECT_EQ(at(host, 3, 0), rgb(200, 0, 0)); // no strictly largest component
    EXPECT_EQ(at(host, 0, 1), rgb(200, 0, 0)); // carried across the row end
    EXPECT_EQ(at(host, 1, 1), rgb(0, 0, 99));
    EXPECT_EQ(at(host, 2, 1), rgb(0, 0, 99));
    ASSERT_EQ(host.runs().size(), 1u);
    EXPECT_EQ(host.runs()[0].caption, "Heat...");
    EXPECT_EQ(host.calls().busyPointerChanges, 0);
}

TEST(ColourFilters, SingleColourFiltersKeepTheirComponentsWithTheirProgress)
{
    struct Case {
        void (*filter)(picture::EffectHost&);
        std::uint32_t want;
        const char* caption; // none: no progress and pointer untouched
    };
    const Case cases[] = {
        {kaleidra::RedFilter, rgb(10, 0, 0), nullptr},
        {kaleidra::GreenFilter, rgb(0, 20, 0), nullptr},
        {kaleidra::BlueFilter, rgb(0, 0, 30), "Blue Filter..."},
        {kaleidra::CyanFilter, rgb(0, 20, 30), "Cyan Filter..."},
        {kaleidra::MagentaFilter, rgb(10, 0, 30), "Magenta Filter..."},
        {kaleidra::YellowFilter, rgb(10, 20, 0), "Yellow Filter..."},
    };
    for (const auto& c : cases) {
        HeadlessHost host;
        // Three different components in a uniform picture make a filter that keeps the wrong one
        // show at every pixel.
        load(host, 2, 3, std::vector<std::uint32_t>(6, rgb(10, 20, 30)));
        c.filter(host);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(at(host, x, y), c.want);
        if (c.caption) {
            // ASSERT ends the test here if no run was reported, before runs()[0] would read an
            // empty list.
            ASSERT_EQ(host.runs().size(), 1u);
            EXPECT_EQ(host.runs()[0].caption, c.caption);
            EXPECT_EQ(host.runs()[0].max, 2);        // H - 1
            EXPECT_EQ(host.runs()[0].lastValue, 2);  // the last row
            EXPECT_TRUE(host.calls().busyPointer); // left for FinishPixelFilter
        } else {
            EXPECT_TRUE(host.runs().empty());
            EXPECT_EQ(host.calls().busyPointerChanges, 0);
        }
    }
}

TEST(ColourFilters, ColorFilterRemainders)
{
    {
        HeadlessHost host;
        load(host, 2, 1, {rgb(1, 2, 3), rgb(255, 255, 255)});
        // A fifth of 0, 1 or 2 is 0 as a whole number, and there is no remainder by zero: the
        // picture has to stay as it was.
        for (std::int32_t chosen : {0, 1, 2}) {
            kaleidra::ColorFilter(host, chosen);
            EXPECT_EQ(at(host, 0, 0), rgb(1, 2, 3)) << chosen;
            EXPECT_EQ(at(host, 1, 0), rgb(255, 255, 255)) << chosen;
        }
    }
    HeadlessHost host;
    load(host, 2, 1, {rgb(255, 255, 255), rgb(7, 0, 0)});
    kaleidra::ColorFilter(host, 16777215);             // m = 3355443, a fifth of white
    EXPECT_EQ(at(host, 0, 0), 0u);                    // white is five times m
    EXPECT_EQ(at(host, 1, 0), rgb(7, 0, 0));          // below m: unchanged
    // Works on the result of the call before, where this pixel is still 7. Red is the low byte, so
    // rgb(7, 0, 0) is the number 7, below 20 and again unchanged.
    kaleidra::ColorFilter(host, 100);                 // m = 20
    EXPECT_EQ(at(host, 1, 0), 7u % 20u);
}

// Green alone decides: 128 gives white, while 127 gives a grey of 127 / 5 = 25.4, so 25. (255, 0,
// 255) turns black although its red and blue are full.
TEST(ColourFilters, PhotoCopyByGreen)
{
    HeadlessHost host;
    load(host, 4, 1, {rgb(200, 127, 3), rgb(0, 128, 0), rgb(255, 0, 255), rgb(9, 12, 9)});
    kaleidra::PhotoCopyFilter(host);
    EXPECT_EQ(at(host, 0, 0), rgb(25, 25, 25));
    EXPECT_EQ(at(host, 1, 0), rgb(255, 255, 255));
    EXPECT_EQ(at(host, 2, 0), rgb(0, 0, 0));
    EXPECT_EQ(at(host, 3, 0), rgb(2, 2, 2)); // 12 / 5 = 2.4
    EXPECT_EQ(host.runs().at(0).caption, "Photo Copy...");
}

TEST(ColourFilters, XNoiseSamplesAtOrAfterEachPixelWithTheSeededGenerator)
{
    const int w = 14, h = 12;
    std::vector<std::uint32_t> colours;
    // The largest value is 167 * 997 = 166499, so the remainder never wraps: each pixel has its
    // own colour, none is white, and a sample from the wrong place shows.
    for (int i = 0; i < w * h; ++i)
        colours.push_back(static_cast<std::uint32_t>(i * 997 % 0xFFFFFF));
    HeadlessHost host;
    load(host, w, h, colours);
    const QImage before = host.Pic1().Image.copy();
    platform::Random random(0x123456);
    // Same seed as the filter's generator, so it yields the same numbers as long as the loop below
    // draws in the filter's order, row by row.
    platform::Random replay(0x123456);
    kaleidra::XNoiseFilter(host, random);

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb want = before.pixel(x, y);
            // Leaves out one row and column at the top and left and two at the bottom and right.
            // With 14 x 12 that filters columns 1 to 11 and rows 1 to 9; the frame must stay
            // unchanged and use no draws.
            if (y >= 1 && y <= h - 3 && x >= 1 && x <= w - 3) {
                // The first draw is the offset across, the second the offset down; swapping them
                // would move the expected samples.
                const double r1 = replay.next(), r2 = replay.next();
                const int dx = static_cast<int>(std::nearbyint(10 * r1)), dy = static_cast<int>(std::nearbyint(10 * r2));
                want = before.rect().contains(x + dx, y + dy) ? before.pixel(x + dx, y + dy) : qRgb(255, 255, 255);
            }
            EXPECT_EQ(host.Pic1().Image.pixel(x, y), want) << x << "," << y;
        }
    // Samples past the right and bottom edges made white pixels.
    int white = 0;
    // Column 11 is the last one filtered, so an offset across of 3 or more already leaves the 14
    // columns.
    for (int y = 1; y <= h - 3; ++y)
        white += host.Pic1().Image.pixel(w - 3, y) == qRgb(255, 255, 255);
    EXPECT_GT(white, 0);
    EXPECT_EQ(host.runs().at(0).caption, "X-Noise...");
}

TEST(ColourFilters, XNoiseOnAThinPictureChangesNothing)
{
    // With a side of 3 the filtered range runs from 1 to 3 - 3 = 0 and is empty, once for the
    // width and once for the height.
    for (QSize size : {QSize(3, 9), QSize(9, 3)}) {
        HeadlessHost host;
        load(host, size.width(), size.height(),
             std::vector<std::uint32_t>(static_cast<std::size_t>(size.width() * size.height()), rgb(1, 2, 3)));
        const QImage before = host.Pic1().Image.copy();
        platform::Random random;
        const auto state = random.state();
        kaleidra::XNoiseFilter(host, random);
        EXPECT_EQ(host.Pic1().Image, before);
        EXPECT_EQ(random.state(), state); // no draws
    }
}

TEST(ColourFilters, ReplaceColorExactMatchesOnly)
{
    HeadlessHost host;
    // The searched colour stands in both rows, and (1, 2, 4) misses it by one step of blue.
    load(host, 3, 2, {rgb(1, 2, 3), rgb(1, 2, 4), rgb(1, 2, 3), rgb(0, 0, 0), rgb(1, 2, 3), rgb(9, 9, 9)});
    kaleidra::ReplaceColor(host, static_cast<std::int32_t>(rgb(1, 2, 3)), static_cast<std::int32_t>(rgb(50, 60, 70)));
    EXPECT_EQ(at(host, 0, 0), rgb(50, 60, 70));
    EXPECT_EQ(at(host, 1, 0), rgb(1, 2, 4));
    EXPECT_EQ(at(host, 2, 0), rgb(50, 60, 70));
    EXPECT_EQ(at(host, 1, 1), rgb(50, 60, 70));
    EXPECT_EQ(at(host, 2, 1), rgb(9, 9, 9));

    const QImage before = host.Pic1().Image.copy();
    // No pixel has this colour, so the picture must come through unchanged.
    kaleidra::ReplaceColor(host, static_cast<std::int32_t>(rgb(200, 200, 200)), 0);
    EXPECT_EQ(host.Pic1().Image, before);
    EXPECT_EQ(host.runs().back().caption, "Replace Color...");
    EXPECT_EQ(host.runs().back().valueCount, 2); // every row still reported

    // The filters leave the busy pointer and their caption behind; this closing call resets both
    // and refreshes the picture, so it belongs after the last filter.
    kaleidra::FinishPixelFilter(host);
    EXPECT_FALSE(host.calls().busyPointer);
    EXPECT_EQ(host.caption(), "");
    EXPECT_GE(host.calls().pic1Refreshes, 1);
}
