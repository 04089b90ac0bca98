/*
 * Pins down the rules other map code leans on: numbers stored as two-character fields, neighbour
 * lists that open with their own count, card codes, captions and marker rounding. The cases sit
 * mostly in small tables whose input is streamed after the expectation, so a failure names the
 * row. The model tests then fix which slots and fields clear() and sameContent() take into
 * account.
 */
#include "games/conquer/map/MapModel.h"

#include <gtest/gtest.h>

namespace conquer {
namespace {

TEST(TwoDigitText, KeepsTwoCharactersOfTheNumber)
{
    struct Case { int n; const char* text; };
    // Only the last two digits survive and the sign is dropped: 123 gives "23" and -3 gives "03".
    constexpr Case kCases[] = {{0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {42, "42"}, {99, "99"}, {123, "23"}, {-3, "03"}};
    for (const auto& c : kCases)
        EXPECT_EQ(twoDigitText(c.n), c.text) << c.n;
}

TEST(NeighbourList, CountsAndEntriesComeFromTwoCharacterFields)
{
    // The first field, 03, is the count; the fields after it, 04, 06 and 12, are the entries.
    EXPECT_EQ(entryCount("03040612"), 3);
    EXPECT_EQ(entries("03040612"), (std::vector<int>{4, 6, 12}));
    // The editor's empty lists and a count that runs past the text.
    for (const char* blank : {"", " ", "  "})
        EXPECT_EQ(entryCount(blank), 0) << '"' << blank << '"';
    // The count of 3 decides the length, so the two entries missing from the text read as 0.
    EXPECT_EQ(entries("0304"), (std::vector<int>{4, 0, 0}));
    EXPECT_EQ(entryCount("x3"), 0);
    EXPECT_TRUE(listIsBlank(""));
    EXPECT_TRUE(listIsBlank(" "));
    // "00" counts no entries yet is not blank, so a blank list and a counted empty one stay
    // distinct.
    EXPECT_FALSE(listIsBlank("00"));
}

TEST(NeighbourList, IsNeighbourLooksOnlyAtTheCountedEntries)
{
    MapModel map;
    map.areas[3].neighbours = "020709";
    map.areas[4].neighbours = "010709"; // 09 lies past the count
    EXPECT_TRUE(isNeighbour(map, 3, 7));
    EXPECT_TRUE(isNeighbour(map, 3, 9));
    EXPECT_FALSE(isNeighbour(map, 3, 4));
    EXPECT_FALSE(isNeighbour(map, 4, 9));
    // Slot 0 and a number above 99 must answer false.
    EXPECT_FALSE(isNeighbour(map, 0, 3));
    EXPECT_FALSE(isNeighbour(map, 100, 3));
}

TEST(AreaCaption, SignShowsTheFillCorner)
{
    struct Case { int corner; const char* caption; };
    // Bit 0 of the corner puts the sign on the right, bit 1 turns ^ into +. Corner 4 shows no
    // sign.
    constexpr Case kCases[] = {{0, "^7"}, {1, " 7^"}, {2, "+7"}, {3, " 7+"}, {4, " 7"}};
    for (const auto& c : kCases)
        EXPECT_EQ(areaCaption(7, c.corner), c.caption) << c.corner;
    EXPECT_EQ(areaCaption(10, 2), "+10");
}

TEST(CardCodes, LettersWordsAndCodesMatch)
{
    EXPECT_EQ(cardLetterOf(cardKindOfCode("1")), "G");
    EXPECT_EQ(cardWordOf(cardKindOfCode("2")), "HORSE");
    // The first character alone decides the kind, so the tail "xyz" is ignored.
    EXPECT_EQ(cardLetterOf(cardKindOfCode("3xyz")), "S");
    EXPECT_EQ(cardLetterOf(cardKindOfCode("9")), "");
    EXPECT_EQ(cardLetterOf(cardKindOfCode("")), "");
    EXPECT_EQ(cardCodeOf(cardKindOfLetter("x")), '9');
    EXPECT_EQ(cardCodeOf(cardKindOfLetter("g")), '1');
    EXPECT_EQ(cardKindOfLetter("a"), CardKind::None);
}

TEST(MapModel, ColourComponentOf256ActsAs255)
{
    EXPECT_EQ(colourOf({0, 256, 0}), platform::rgb(0, 255, 0));
    EXPECT_EQ(colourOf({125, 125, 125}), platform::rgb(125, 125, 125));
}

TEST(MapModel, ClearResetsEverySlotButCornersPositionsAndPlayerColours)
{
    MapModel map;
    map.areaCount = 2;
    map.regionCount = 1;
    map.title = "T";
    map.picture = "p.png";
    map.areas[99].name = "Far";
    map.areas[2].fillCorner = 3;
    map.areas[2].left = 40;
    map.regions[1].armies = 9;
    map.regions[0].colour = {1, 2, 3};
    map.playerColours[0] = {1, 2, 3};
    map.clear();
    EXPECT_EQ(map.areaCount, 0);
    EXPECT_EQ(map.regionCount, 0);
    EXPECT_EQ(map.title, "");
    // The picture name outlives clear(), so a caller that wants another one has to assign it.
    EXPECT_EQ(map.picture, "p.png");
    // Slot 99 lies far above the areaCount of 2, so clear() must reach past the used slots.
    EXPECT_EQ(map.areas[99].name, kUnknownName);
    EXPECT_EQ(map.areas[5].neighbours, " ");
    EXPECT_EQ(map.areas[2].fillCorner, 3);
    EXPECT_EQ(map.areas[2].left, 40);
    EXPECT_EQ(map.regions[1].armies, 5);
    EXPECT_EQ(map.regions[0].colour, (Rgb{256, 256, 256}));
    EXPECT_EQ(map.playerColours[0], (Rgb{1, 2, 3}));
    EXPECT_EQ(map.regionNameOf(1), kUnknownName);
}

TEST(MapModel, SameContentIgnoresSlotsBeyondTheCounts)
{
    MapModel a;
    a.areaCount = 1;
    a.areas[1].name = "One";
    MapModel b = a;
    b.areas[2].name = "left over from a deletion";
    EXPECT_TRUE(sameContent(a, b));
    b.areas[1].left = 3;
    EXPECT_FALSE(sameContent(a, b));
    b = a;
    b.areas[0].top = 1; // the template's position is saved too
    EXPECT_FALSE(sameContent(a, b));
}

} // namespace
} // namespace conquer

namespace conquer {
namespace {

TEST(MarkerPixel, WholePixelsAndPositionsFarOffTheBoardHeldAtTheWidgetLimit)
{
    using Rounding = PixelRounding;
    struct Case {
        double position;
        Rounding rounding;
        int pixel;
    };
    // The limit has to apply while the value is still a double, because converting 1e300 to int is
    // undefined. Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14.
    constexpr Case kCases[] = {
        {12.7, Rounding::TowardZero, 12},       {-3.9, Rounding::TowardZero, -3},
        {12.5, Rounding::HalfEven, 12},         {13.5, Rounding::HalfEven, 14},
        {16777215.0, Rounding::TowardZero, 16777215}, {16777216.0, Rounding::TowardZero, 16777215},
        {1e300, Rounding::HalfEven, 16777215},  {-1e300, Rounding::TowardZero, -16777215},
        {-99999999999.0, Rounding::HalfEven, -16777215},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(markerPixel(c.position, c.rounding), c.pixel) << c.position;
}

} // namespace
} // namespace conquer
