/*
 * Checks the card arithmetic that needs no window: sizes from a factor, tags naming a strip and a
 * cell, the cycles of backgrounds and back designs, and the glide time for a bar value. The tests
 * call free functions with fixed numbers and share no state, so their order does not matter.
 */
#include "games/patience/table/CardGeometry.h"

#include <gtest/gtest.h>

using namespace patience;

TEST(CardSize, StartAndUnitFactorsGiveTheDocumentedCards)
{
    // The strip's width is shared by thirteen cells: 9962 / 13 is 766.3, and the card is 766 wide.
    const CardSize start = cardSizeFor(kStartCardFactor);
    EXPECT_EQ(start.stripWidth, 9962);
    EXPECT_EQ(start.cardWidth, 766);
    EXPECT_EQ(start.cardHeight, 1054);
    const CardSize unit = cardSizeFor(1.0);
    EXPECT_EQ(unit.cardWidth, 1064);
    EXPECT_EQ(unit.cardHeight, 1464);
}

TEST(CardSize, SizeCommandsStayWithinTheLimits)
{
    struct Case { double factor; int percent; double expected; };
    // The result is held inside the limits after the percentage is applied: 2.0 x 1.05 = 2.1 comes
    // back as 2.0, and 0.41 x 0.95 = 0.3895 as 0.4.
    constexpr Case kCases[] = {
        {2.0, 105, 2.0}, {1.0, 105, 1.05}, {0.4, 95, 0.4}, {0.41, 95, 0.4}, {1.0, 95, 0.95},
    };
    for (const Case& c : kCases)
        EXPECT_DOUBLE_EQ(scaledCardFactor(c.factor, c.percent), c.expected) << c.factor << " x " << c.percent;
    EXPECT_DOUBLE_EQ(clampCardFactor(0.0), kMinCardFactor);
}

TEST(CardTag, EncodesSuitAndRankIndex)
{
    EXPECT_EQ(cardTag(1), "0 0");
    // Card 23 has 22 before it: 22 / 13 gives strip 1 and the remainder 9 is the cell, padded to
    // two characters.
    EXPECT_EQ(cardTag(23), "1 9"); // ten of diamonds
    EXPECT_EQ(cardTag(52), "312");
}

TEST(CardTag, ReadsStripAndCellAsPaintingDoes)
{
    struct Case { const char* tag; int strip; int cell; };
    // What follows the third character does not count, and strip 4 is accepted beside the four
    // suits.
    constexpr Case kCases[] = {
        {"312", 3, 12}, {"0 0", 0, 0}, {"1 9/10D  3", 1, 9}, {"312/13S  7", 3, 12}, {"400/53X  ", 4, 0},
    };
    for (const Case& c : kCases) {
        const TagCell cell = readCardTag(c.tag);
        EXPECT_EQ(cell.strip, c.strip) << c.tag;
        EXPECT_EQ(cell.cell, c.cell) << c.tag;
    }
    for (const char* bad : {"", "9 1", "0", "0/", "099"})
        EXPECT_FALSE(readCardTag(bad).valid()) << bad;
}

TEST(CardTag, EveryCardRoundTripsToItsOwnCell)
{
    for (int n = 1; n <= 52; ++n) {
        const TagCell cell = readCardTag(cardTag(n));
        EXPECT_EQ(cell.strip, suitOf(n));
        EXPECT_EQ(cell.cell, rankOf(n) - 1);
    }
}

TEST(Background, EighteenRightClicksComeBackAndSeventeenIsViolet)
{
    int b = 0;
    // State 0 has no picture, so the cycle has eighteen states: seventeen steps reach 17 and the
    // next returns to 0.
    for (int i = 0; i < 17; ++i)
        b = nextBackground(b);
    EXPECT_EQ(b, 17);
    EXPECT_EQ(backgroundFile(b), "violet.bmp");
    EXPECT_EQ(nextBackground(b), 0);
    EXPECT_EQ(backgroundFile(0), "");
    EXPECT_EQ(backgroundFile(18), "");
    EXPECT_EQ(backgroundFile(1), "coral.bmp");
}

TEST(BackDesign, CyclesTwoToEight)
{
    EXPECT_EQ(nextBackDesign(2), 3);
    EXPECT_EQ(nextBackDesign(8), 2);
}

TEST(SpeedBar, GlideTimeJumpsAtTheFastEndIsWatchableAtTheDesignValueAndGrowsToTheSlowEnd)
{
    struct Case { int speed; int ms; };
    constexpr Case kCases[] = {
        {kSpeedFast, 0}, {2, 75}, {kSpeedDesign, 300}, {10, 450}, {25, 900}, {kSpeedSlow, 2400},
        {0, 0}, {-3, 0}, {76, 2400}, {1000, 2400}, // outside the bar: its ends
    };
    for (const Case& c : kCases)
        EXPECT_EQ(glideMsFor(c.speed), c.ms) << c.speed;
    static_assert(glideMsFor(kSpeedDesign) >= 250 && glideMsFor(kSpeedDesign) <= 350,
                  "the design value is a glide the eye can follow");
    for (int v = kSpeedFast; v < kSpeedSlow; ++v)
        EXPECT_LT(glideMsFor(v), glideMsFor(v + 1)) << "slower towards the S end at " << v;
}
