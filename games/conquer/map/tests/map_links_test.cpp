/*
 * Checks what is worked out from a map's neighbour lists: region chains, the derived bridge, blitz
 * and break records, and the ordered checks of validateMap. makeMap builds small maps from a
 * region and a neighbour text for each area, area 1 first, followed by the region names.
 * deriveRecords and validateMap judge the same lists separately, and a map that passes the second
 * can still fail the first. The validation tests mostly start from the faultless eighteenAreas and
 * change a few fields, so its numbering and links must stay as they are.
 */
#include "games/conquer/map/MapLinks.h"

#include "games/conquer/map/tests/map_test_maps.h"

#include <gtest/gtest.h>

#include <functional>

namespace conquer {
namespace {

using testmaps::makeMap;

// Areas 1..4 in region 1 and area 5 in region 2.
MapModel chainExample()
{
    // Area 1's "03020305" lists three neighbours, 2, 3 and 5. Inside region 1 the links form a
    // ring 1-2-4-3-1, so both ways round from area 1 are equally long.
    return makeMap({{1, "03020305"}, {1, "020104"}, {1, "020104"}, {1, "020203"}, {2, "0101"}}, {"One", "Two"});
}

TEST(LongestRegionChain, EarlierEntryWinsAmongEquallyLongChains)
{
    const MapModel map = chainExample();
    // The walk 2, 4, 3 ties with 3, 4, 2 and wins because 2 stands before 3 in area 1's list. The
    // leading 03 counts the areas after the start.
    EXPECT_EQ(longestRegionChain(map, 1), "03,02,04,03");
    EXPECT_EQ(nextChainArea(map, "02,", 1, 2, 1), 4);
    // Area 3 lists 1, where the chain began, and 4, which is already in it, so the result 0 says
    // that the walk has ended.
    EXPECT_EQ(nextChainArea(map, "02,04,03,", 1, 3, 1), 0);
}

TEST(LongestRegionChain, NoNeighbourInItsOwnRegionGivesOneSpace)
{
    MapModel map = chainExample();
    // Area 5's one neighbour lies in region 1. The answer is a space and not an empty string, so
    // testing it with empty() would miss the case.
    EXPECT_EQ(longestRegionChain(map, 5), " ");
    map.areas[2].neighbours = " ";
    EXPECT_EQ(longestRegionChain(map, 2), " ");
    map.areas[2].neighbours = "";
    EXPECT_EQ(longestRegionChain(map, 2), " ");
}

TEST(LongestRegionChain, AreasWithoutRegionChainOnlyThroughOthersWithout)
{
    // Areas 1, 2, 3 have no region; 4 is in region 1 between 2 and 3.
    const MapModel map = makeMap({{0, "0102"}, {0, "020104"}, {0, "0104"}, {1, "020203"}}, {"One"});
    // The walk reaches 2 and stops there: apart from the start, 2 lists just area 4, which has a
    // region. Area 3 has none, but the way to it leads through 4.
    EXPECT_EQ(longestRegionChain(map, 1), "01,02");
}

TEST(DerivedRecords, BridgesAndBreaksOfTheSixAreaMap)
{
    const DerivedRecords d = deriveRecords(testmaps::sixAreas());
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.bridges, (std::vector<NumberedText>{{3, "0104"}, {4, "0103"}}));
    EXPECT_EQ(d.breaks, (std::vector<NumberedText>{{1, "01,04,03"}, {2, "01,03,04"}}));
    ASSERT_EQ(d.blitz.size(), 6u);
    EXPECT_EQ(d.blitz[0], (NumberedText{1, "02,02,03"}));
    // Blitz records come one per area in area order, so index 3 is area 4. It lists 3, 5 and 6; 3
    // is in the other region, which leaves the chain 5, 6.
    EXPECT_EQ(d.blitz[3], (NumberedText{4, "02,05,06"}));
}

TEST(DerivedRecords, BreakPairsFollowAreaThenListOrder)
{
    // Region 2 holds areas 3 and 4: area 3 meets 7, area 4 meets 9 and 1.
    MapModel map = makeMap({{1, "0104"}, {1, "0101"}, {2, "020704"}, {2, "03030901"}, {1, "0101"},
                            {1, "0101"}, {1, "0103"}, {1, "0101"}, {1, "0104"}},
                           {"Out", "In"});
    const DerivedRecords d = deriveRecords(map);
    ASSERT_TRUE(d.ok);
    // Three pairs of outside and inside area: 7 with 3, then 9 and 1 with 4. The 9 stays before
    // the 1 because area 4 lists it first; nothing is sorted by number.
    EXPECT_EQ(d.breaks[1], (NumberedText{2, "03,07,03,09,04,01,04"}));
    EXPECT_EQ(d.bridges[1], (NumberedText{3, "0107"}));
}

TEST(DerivedRecords, AnAreaWithCountZeroStopsEverything)
{
    MapModel map = testmaps::sixAreas();
    map.areas[5].neighbours = "00";
    const DerivedRecords d = deriveRecords(map);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.error, "Area A5 has no neighbours");
    EXPECT_TRUE(d.bridges.empty());
}

// Six regions of three areas x-y-z each, z of one region linked to x of the next.
MapModel eighteenAreas()
{
    std::vector<testmaps::AreaLine> lines;
    for (int r = 1; r <= 6; ++r) {
        const int x = 3 * r - 2, y = 3 * r - 1, z = 3 * r;
        std::vector<int> lx{y}, ly{x, z}, lz{y};
        // Links between regions are entered on both sides. For r = 2 the areas are 4, 5 and 6:
        // area 4 lists 5 and 3, and area 3 got its entry for 4 from the line below when r was 1.
        if (r > 1) lx.push_back(3 * (r - 1));
        if (r < 6) lz.push_back(3 * r + 1);
        for (const auto& l : {lx, ly, lz}) {
            std::string text = twoDigitText(static_cast<int>(l.size()));
            for (int e : l) text += twoDigitText(e);
            lines.push_back({r, text});
        }
    }
    lines.push_back({1, "0101"}); // area 19, counted only while N is 19
    MapModel map = makeMap(lines, {"R1", "R2", "R3", "R4", "R5", "R6", "R7"});
    // Lowering the counts hides area 19 and region R7 but leaves their entries in place, so a test
    // can bring them in by raising a count.
    map.areaCount = 18;
    map.regionCount = 6;
    return map;
}

TEST(ValidateMap, ChecksRunInOrderAndTheFirstFailureIsReported)
{
    MapModel map = eighteenAreas();
    ASSERT_EQ(validateMap(map).code, 0) << validateMap(map).message;

    // Every fault at once, each undone in turn: each step shows the next check.
    struct Step {
        std::function<void(MapModel&)> undo;
        int code;
        const char* message;
    };
    map.picture.clear();                       // check 1
    map.areaCount = 1;                         // check 2
    map.regionCount = 1;                       // check 3
    map.areas[2].region = 0;                   // check 5
    map.areas[5].neighbours = " ";             // check 6
    map.areas[13].neighbours = "0114";         // check 8: region 5 loses 12 and 16
    map.areas[15].neighbours = "0114";
    map.areas[16].neighbours = "0115";         // check 9: region 6 only lists region 5
    map.areas[17].neighbours = "0115";
    map.areas[18].neighbours = "0115";
    map.areas[1].neighbours = "020204";        // check 10: 4 does not list 1
    map.areas[7].neighbours = "03080600";      // check 11: an entry 0 (area 0 lists 7)
    // Makes the link between 7 and 0 mutual, so the check for one-sided links has nothing to
    // report and the entry 0 reaches its own check. This line is never undone; once 7 no longer
    // lists 0, the map passes with it.
    map.areas[0].neighbours = "0107";
    map.areas[9].name = "";                    // check 12
    map.regions[3].name = "";                  // check 13
    const MapModel base = eighteenAreas();
    // Each code and message is what validateMap reports before that step's undo runs. Two undos
    // deliberately stop short of the good value: 19 areas pass the minimum but do not divide by 2
    // and 3, and 7 regions bring in R7, which has no areas. Codes do not follow the order of the
    // checks.
    const Step steps[] = {
        {[](MapModel& m) { m.picture = "map.png"; }, 15, "No Map file (.WMF/.BMP)"},
        {[](MapModel& m) { m.areaCount = 19; }, 1, "Number of Areas must be more than 1"},
        {[](MapModel& m) { m.regionCount = 7; }, 2, "Number of Regions must be more than 1"},
        {[](MapModel& m) { m.areaCount = 18; }, 10, "Number of Areas must be divisible by 2 and 3"},
        {[](MapModel& m) { m.areas[2].region = 1; }, 11, "Area# 2 : A2 has no Region"},
        {[&](MapModel& m) { m.areas[5].neighbours = base.areas[5].neighbours; }, 3, "Area# 5 : A5 has no neighbour"},
        {[](MapModel& m) { m.regionCount = 6; }, 4, "Region# 7 : R7 has <2 Areas"},
        {[&](MapModel& m) {
             m.areas[13].neighbours = base.areas[13].neighbours;
             m.areas[15].neighbours = base.areas[15].neighbours;
         },
         5, "Region# 5 : R5 is not linked to another Region"},
        {[&](MapModel& m) {
             for (int a : {16, 17, 18}) m.areas[static_cast<std::size_t>(a)].neighbours = base.areas[static_cast<std::size_t>(a)].neighbours;
         },
         6, "None of the Areas in Region# 6 : R6 are linked"},
        {[&](MapModel& m) { m.areas[1].neighbours = base.areas[1].neighbours; }, 7,
         "Area# 1(A1) is not in the neighbour list of Area# 4 (A4)"},
        {[&](MapModel& m) { m.areas[7].neighbours = base.areas[7].neighbours; }, 12,
         "Area# 7(A7) Please respecify its Neighbours"},
        {[](MapModel& m) { m.areas[9].name = "A9"; }, 8, "Area# 9 has no name"},
        {[](MapModel& m) { m.regions[3].name = "R3"; }, 9, "Region# 3 has no name"},
    };
    for (const Step& step : steps) {
        const Validation v = validateMap(map);
        EXPECT_EQ(v.code, step.code) << v.message;
        EXPECT_EQ(v.message, step.message);
        step.undo(map);
    }
    const Validation clean = validateMap(map);
    EXPECT_EQ(clean.code, 0);
    EXPECT_EQ(clean.message, "This map has no errors");
}

TEST(ValidateMap, MessagesNameTheAreasAndRegionsAsThePartsShow)
{
    // Area 3 (Hill) lists 7 (Lake), which does not list 3.
    MapModel map = eighteenAreas();
    map.areas[3].name = "Hill";
    map.areas[7].name = "Lake";
    map.areas[3].neighbours = "03020407";
    EXPECT_EQ(validateMap(map).message, "Area# 3(Hill) is not in the neighbour list of Area# 7 (Lake)");

    // Both regions are cut off from each other, and the one with the lower number is reported.
    const MapModel south = makeMap({{1, "0102"}, {1, "020103"}, {1, "0102"}, {2, "020506"}, {2, "020406"}, {2, "020405"}},
                                   {"North", "South"});
    EXPECT_EQ(validateMap(south).message, "Region# 1 : North is not linked to another Region");
    // Here every link crosses between the regions, so the earlier check passes and the lack of
    // links inside a region is what remains.
    MapModel apart = makeMap({{1, "020405"}, {1, "0106"}, {1, "0106"}, {2, "0101"}, {2, "0101"}, {2, "020203"}},
                             {"North", "South"});
    EXPECT_EQ(validateMap(apart).message, "None of the Areas in Region# 1 : North are linked");

    MapModel eight = eighteenAreas();
    // 8 divides by 2 but not by 3, and both are required.
    eight.areaCount = 8;
    eight.regionCount = 2;
    EXPECT_EQ(validateMap(eight).code, 10);
    MapModel twelve = eighteenAreas();
    twelve.areaCount = 12;
    twelve.regionCount = 1;
    EXPECT_EQ(validateMap(twelve).code, 2);
}

TEST(ValidateMap, ACountOfZeroPassesTheNeighbourCheck)
{
    MapModel map = eighteenAreas();
    map.areas[18].neighbours = "00";
    map.areas[17].neighbours = "0116"; // 18's links are gone on both sides
    EXPECT_EQ(validateMap(map).code, 0) << validateMap(map).message;
    // A list of "00" gets through validateMap, while a blank one is refused with code 3. Code 0
    // therefore does not promise that deriveRecords will succeed, and its ok has to be tested as
    // well.
    EXPECT_FALSE(deriveRecords(map).ok);
}

TEST(ValidateMap, LeavesTheMapAsItWas)
{
    const MapModel map = eighteenAreas();
    MapModel copy = map;
    validateMap(copy);
    EXPECT_TRUE(sameContent(map, copy));
}

} // namespace
} // namespace conquer
