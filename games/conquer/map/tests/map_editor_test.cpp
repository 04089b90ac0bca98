/*
 * Drives a MapEditor through the calls a window would make and checks the map, the marker looks
 * and captions, the boxes and the message after each step. Most tests load a small map or add
 * areas, select something, toggle marks and then run one command on the marked areas. The
 * selection and the marks are separate states, and many expected values depend on that difference.
 * The expected neighbour lists are in the two-digit form of MapModel: a count, then the entries.
 */
#include "games/conquer/map/MapEditor.h"

#include "games/conquer/map/tests/map_test_maps.h"

#include <gtest/gtest.h>

namespace conquer {
namespace {

// Gives each test a fresh editor with its own random source, so cards drawn in one test do not
// depend on another.
class MapEditorTest : public ::testing::Test {
protected:
    MapEditorTest() { editor.setRandom(&random); }

    // n areas, each added by the editor.
    void addAreas(int n)
    {
        // With false as the first argument the two zeros are not used as a position; the new area
        // takes the place of the marker before it.
        for (int k = 0; k < n; ++k)
            editor.addArea(false, 0, 0);
    }

    // Loads a map whose areas 1..N and regions come from `map`.
    void load(const MapModel& map) { editor.loadMap(map); }

    // Declared before the editor, so it is constructed first and destroyed last: the editor is
    // given its address.
    platform::Random random;
    MapEditor editor;
};

// Area 1 takes the position of template marker 0, and each later area that of the one before, so
// (7, 9) reaches area 10 unchanged. The "+" before the digits in "+10" is the sign of corner 2,
// bottom left.
TEST_F(MapEditorTest, NewAreasSitOnThePreviousMarkerWithBottomLeftCorner)
{
    editor.moveAreaMarker(0, 7, 9);
    addAreas(10);
    EXPECT_EQ(editor.map().areaCount, 10);
    EXPECT_EQ(editor.map().areas[1].left, 7);
    EXPECT_EQ(editor.map().areas[10].top, 9);
    EXPECT_EQ(editor.areaMarker(10).caption, "+10");
    EXPECT_EQ(editor.map().areas[10].name, "Area 10");
    EXPECT_EQ(editor.map().areas[10].region, 0);
    // The card is drawn at random, so the test accepts each of the three ordinary kinds; a wild
    // card would fail.
    const CardKind card = editor.map().areas[10].card;
    EXPECT_TRUE(card == CardKind::Gun || card == CardKind::Horse || card == CardKind::Soldier) << cardCodeOf(card);
    EXPECT_EQ(editor.selectedArea(), 0);
    EXPECT_EQ(editor.markCount(), 0);

    // With true the given position is used instead of the previous marker's.
    editor.addArea(true, 40, 50);
    EXPECT_EQ(editor.map().areas[11].left, 40);
    EXPECT_EQ(editor.map().areas[11].top, 50);
}

// Areas and regions have the same limit, kMaxAdded. The calls beyond it must also leave the
// message alone, which the text "before" shows.
TEST_F(MapEditorTest, AddingStopsAt96Silently)
{
    addAreas(100);
    EXPECT_EQ(editor.map().areaCount, 96);
    for (int k = 0; k < 100; ++k)
        editor.addRegion();
    EXPECT_EQ(editor.map().regionCount, 96);
    editor.showMessage("before", Tone::Ok);
    editor.addRegion();
    editor.addArea(false, 0, 0);
    EXPECT_EQ(editor.message().text, "before");
}

// Adding the second region moves the selection on, so region 1 goes back to its unmarked look. The
// 5 armies and the 256 components are also what MapModel::clear gives a region.
TEST_F(MapEditorTest, NewRegionIsSelectedAtOnce)
{
    editor.addRegion();
    editor.addRegion();
    EXPECT_EQ(editor.selectedRegion(), 2);
    EXPECT_EQ(editor.regionMarker(2).look, Look::Selected);
    EXPECT_EQ(editor.regionMarker(1).look, Look::Unmarked);
    EXPECT_EQ(editor.boxes().name, "Region 2");
    EXPECT_EQ(editor.boxes().armies, "5");
    EXPECT_EQ(editor.map().regions[2].colour, (Rgb{256, 256, 256}));
    EXPECT_EQ(editor.message().text, "Region Region 2, Areas = 0, armies = 5");
    EXPECT_TRUE(editor.continentButtonEnabled());
}

// Clockwise order is not the order of the corner codes. From bottom left, code 2, the four turns
// go to 0, 1, 3 and back to 2, which the captions show as "^7", " 7^", " 7+" and "+7".
TEST_F(MapEditorTest, RightClicksTurnTheFillCornerClockwise)
{
    addAreas(7);
    const char* captions[] = {"^7", " 7^", " 7+", "+7"};
    for (const char* caption : captions) {
        editor.rotateCorner(7);
        EXPECT_EQ(editor.areaMarker(7).caption, caption);
    }
    EXPECT_EQ(editor.map().areas[7].fillCorner, 2);
}

// Selecting an area marks it together with its neighbours, so two neighbours give a mark count of
// 3. The message shows the card's word while the box shows its letter.
TEST_F(MapEditorTest, SelectingAnAreaShowsItsNeighboursAndCard)
{
    MapModel map = testmaps::sixAreas();
    map.areas[1].name = "Hill";
    load(map);
    editor.selectArea(1, 0);
    EXPECT_EQ(editor.message().text, "Area Hill, Region = West, neighbours = 2, card symbol = GUN");
    EXPECT_EQ(editor.areaMarker(1).look, Look::Selected);
    EXPECT_EQ(editor.areaMarker(2).look, Look::Marked);
    EXPECT_EQ(editor.areaMarker(3).look, Look::Marked);
    EXPECT_EQ(editor.markCount(), 3);
    EXPECT_EQ(editor.boxes().letter, "G");
    EXPECT_FALSE(editor.boxes().armiesEnabled);

    // A wild card shows no letter; no region shows *UNKNOWN*.
    map.areas[4].region = 0;
    // The changed copy has to be loaded again, because editing the local map does not change the
    // editor's.
    load(map);
    editor.selectArea(4, 0);
    EXPECT_EQ(editor.boxes().letter, "");
    EXPECT_EQ(editor.message().text, "Area A4, Region = *UNKNOWN*, neighbours = 3, card symbol = ");
}

// The second argument 1 stands for the shift click. It takes the mark off area 5 and the count
// drops from 3 to 2, yet 5 stays selected; marking area 1 brings the count back to 3.
TEST_F(MapEditorTest, ShiftTogglesAMarkWithoutChangingTheSelection)
{
    load(testmaps::sixAreas());
    editor.selectArea(5, 0); // marks 4 and 6
    ASSERT_EQ(editor.markCount(), 3);
    editor.selectArea(5, 1);
    EXPECT_EQ(editor.areaMarker(5).look, Look::Unmarked);
    EXPECT_EQ(editor.selectedArea(), 5);
    EXPECT_EQ(editor.markCount(), 2);
    editor.selectArea(1, 1);
    EXPECT_EQ(editor.areaMarker(1).look, Look::Marked);
    EXPECT_EQ(editor.markCount(), 3);
}

// Stepping forward from area 6, the last, gives 1, and stepping back from 1 gives 6. With a region
// selected the same keys step through the regions, where 2 is the last.
TEST_F(MapEditorTest, ArrowKeysStepAndWrap)
{
    load(testmaps::sixAreas());
    editor.arrowKey(true); // nothing marked: nothing happens
    EXPECT_EQ(editor.selectedArea(), 0);
    editor.selectArea(6, 0);
    editor.arrowKey(true);
    EXPECT_EQ(editor.selectedArea(), 1);
    editor.arrowKey(false);
    EXPECT_EQ(editor.selectedArea(), 6);
    editor.selectRegion(1);
    editor.arrowKey(false);
    EXPECT_EQ(editor.selectedRegion(), 2);
    editor.arrowKey(true);
    EXPECT_EQ(editor.selectedRegion(), 1);
}

// The message starts with a blank because the number text has one in front. An emptied box stores
// "*UNKNOWN*" as the name but stays empty itself, so the user can go on typing.
TEST_F(MapEditorTest, RenamingFollowsTheNameBox)
{
    load(testmaps::sixAreas());
    editor.selectArea(2, 0);
    editor.nameChanged("Ford");
    EXPECT_EQ(editor.map().areas[2].name, "Ford");
    EXPECT_EQ(editor.message().text, " 2: Ford (H) in Region West");
    editor.nameChanged("");
    EXPECT_EQ(editor.map().areas[2].name, "*UNKNOWN*");
    EXPECT_EQ(editor.boxes().name, "");

    editor.selectRegion(2);
    editor.nameChanged("Lowlands");
    EXPECT_EQ(editor.map().regions[2].name, "Lowlands");
    EXPECT_EQ(editor.regionMarker(2).caption, "Lowlands");
}

// A refused text must change neither the box nor the map: both stay at 12 through all four
// attempts. "7x" is accepted because a leading number is enough, while "a1" has none.
TEST_F(MapEditorTest, ArmiesBoxRefusesZeroAndKeepsThePreviousText)
{
    load(testmaps::sixAreas());
    editor.selectRegion(1);
    ASSERT_EQ(editor.boxes().armies, "3");
    EXPECT_TRUE(editor.armiesTyped("12"));
    EXPECT_EQ(editor.map().regions[1].armies, 12);
    for (const char* refused : {"0", "", "a1", "-5"}) {
        EXPECT_FALSE(editor.armiesTyped(refused)) << refused;
        EXPECT_EQ(editor.boxes().armies, "12");
        EXPECT_EQ(editor.map().regions[1].armies, 12);
    }
    EXPECT_TRUE(editor.armiesTyped("7x"));
    EXPECT_EQ(editor.map().regions[1].armies, 7);
}

// Small letters work like capitals, and x gives the wild card. A letter that names no card leaves
// both the card and the message as they were, and without a selection even a valid letter changes
// nothing.
TEST_F(MapEditorTest, CardLetterBox)
{
    load(testmaps::sixAreas());
    editor.selectArea(5, 0);
    editor.letterChanged("x");
    EXPECT_EQ(editor.map().areas[5].card, CardKind::Wild);
    EXPECT_EQ(editor.message().text, "Area Card Symbol for Area A5 set to X");
    editor.letterChanged("g");
    EXPECT_EQ(editor.map().areas[5].card, CardKind::Gun);
    EXPECT_EQ(editor.message().text, "Area Card Symbol for Area A5 set to G");
    editor.showMessage("kept", Tone::Ok);
    editor.letterChanged("a");
    EXPECT_EQ(editor.map().areas[5].card, CardKind::Gun);
    EXPECT_EQ(editor.message().text, "kept");
    editor.clearSelection();
    editor.letterChanged("h");
    EXPECT_EQ(editor.map().areas[5].card, CardKind::Gun);
}

// The new list of area 7 is built from the marks, so 4 is dropped and 2 and 9 come in: count 02,
// then 02 and 09. Area 2 gets 7 added to its empty list, and area 9 keeps "0107" without a second
// 7.
TEST_F(MapEditorTest, SetNeighboursLinksTheMarkedAreas)
{
    // Area 7 selected, 2 and 9 marked; 2 has no list, 9 lists 7 already.
    MapModel map = testmaps::makeMap({{0, " "}, {0, ""}, {0, " "}, {0, " "}, {0, " "}, {0, " "}, {0, "0104"},
                                      {0, " "}, {0, "0107"}},
                                     {});
    load(map);
    editor.selectArea(7, 0); // marks 4
    editor.selectArea(4, 1); // unmarks 4
    editor.selectArea(2, 1);
    editor.selectArea(9, 1);
    editor.setNeighbours();
    EXPECT_EQ(editor.map().areas[2].neighbours, "0107");
    EXPECT_EQ(editor.map().areas[9].neighbours, "0107");
    EXPECT_EQ(editor.map().areas[7].neighbours, "020209");
    EXPECT_EQ(editor.map().areas[4].neighbours, " "); // dropped from 7's list, not told
    EXPECT_EQ(editor.message().text, " 2 neighbours set for Area 7 = <02,09>");
    // The marks are 7, 2 and 9; setting neighbours does not remove them.
    EXPECT_EQ(editor.markCount(), 3);
    EXPECT_EQ(editor.areaMarker(9).look, Look::Marked);
}

// Unmarking 2 and 3 leaves the selected area as the only mark, and then the command changes
// neither list nor message.
TEST_F(MapEditorTest, SetNeighboursNeedsAMarkedArea)
{
    load(testmaps::sixAreas());
    editor.selectArea(1, 0);
    editor.selectArea(2, 1);
    editor.selectArea(3, 1); // only the selected area left
    const std::string before = editor.map().areas[1].neighbours;
    editor.showMessage("", Tone::Ok);
    editor.setNeighbours();
    EXPECT_EQ(editor.map().areas[1].neighbours, before);
    EXPECT_EQ(editor.message().text, "");
    // Its own marker marked: the area lists itself.
    editor.selectArea(1, 1);
    // The first toggle took the mark off area 1 and this one puts it back. In the test above, area
    // 7 was marked by plain selection and stayed out of its own list; here area 1 is listed, which
    // gives "020102".
    editor.selectArea(1, 1);
    editor.selectArea(2, 1);
    editor.setNeighbours();
    EXPECT_EQ(editor.map().areas[1].neighbours, "020102");
}

// Area 1 lists 7 although 7 does not list 1, so the test also covers a link that runs one way:
// every list that names 7 has to lose it, not just those of the areas 7 names.
TEST_F(MapEditorTest, ClearAllLinksOfAnArea)
{
    MapModel map = testmaps::makeMap({{1, "0107"}, {1, "020907"}, {1, " "}, {1, " "}, {1, " "}, {1, " "},
                                      {1, "020209"}, {1, " "}, {1, "0107"}},
                                     {"Only"});
    load(map);
    editor.clearLinks();
    EXPECT_EQ(editor.message().text, "Select a Area/Region to clear");
    EXPECT_EQ(editor.message().tone, Tone::Error);
    editor.selectArea(7, 0);
    editor.clearLinks();
    // A list that loses its last entry becomes two blanks, while the cleared area itself gets one.
    // listIsBlank accepts both forms, and entryCount gives 0 for both.
    EXPECT_EQ(editor.map().areas[9].neighbours, "  ");
    // The entry for 7 goes and the count is rewritten, so "020907" becomes "0109".
    EXPECT_EQ(editor.map().areas[2].neighbours, "0109");
    EXPECT_EQ(editor.map().areas[7].neighbours, " ");
    EXPECT_EQ(editor.map().areas[7].region, 0);
    EXPECT_EQ(editor.map().areas[1].neighbours, "  ");
    EXPECT_EQ(editor.message().text, "all links to A7 removed");
    EXPECT_EQ(editor.markCount(), 0);
    EXPECT_EQ(editor.selectedArea(), 0);
    // Clearing dropped the selection, so the area has to be selected again before the second
    // attempt can report that nothing is left.
    editor.selectArea(7, 0);
    editor.clearLinks();
    EXPECT_EQ(editor.message().text, "Nothing to clear");
}

// Clearing a region detaches its areas 4, 5 and 6 and puts back the numbered name and the colour
// 256, 256, 256. The region itself stays and can be selected again, and then has nothing to clear.
TEST_F(MapEditorTest, ClearAllLinksOfARegionRenamesIt)
{
    load(testmaps::sixAreas());
    editor.selectRegion(2);
    editor.clearLinks();
    EXPECT_EQ(editor.map().regions[2].name, "Region 2");
    EXPECT_EQ(editor.regionMarker(2).caption, "Region 2");
    EXPECT_EQ(editor.map().regions[2].colour, (Rgb{256, 256, 256}));
    for (int a : {4, 5, 6}) {
        EXPECT_EQ(editor.map().areas[static_cast<std::size_t>(a)].region, 0);
        EXPECT_EQ(editor.areaMarker(a).text, kSelectedBack);
    }
    EXPECT_EQ(editor.message().text, "all links to Region 2 removed");
    editor.selectRegion(2);
    editor.clearLinks();
    EXPECT_EQ(editor.message().text, "Nothing to clear");
}

// The marks start as 1, 2, 3 and the two toggles turn them into 1, 2, 5, which become the region's
// areas. Area 3 falls back to region 0, and area 5 leaves region 2 without a separate step.
TEST_F(MapEditorTest, SetRegionTakesTheMarkedAreasAndDropsTheOthers)
{
    load(testmaps::sixAreas());
    editor.selectRegion(1); // marks 1, 2, 3
    editor.selectArea(3, 1);  // 3 leaves
    editor.selectArea(5, 1);  // 5 joins from region 2
    editor.setRegion();
    EXPECT_EQ(editor.map().areas[1].region, 1);
    EXPECT_EQ(editor.map().areas[3].region, 0);
    EXPECT_EQ(editor.map().areas[5].region, 1);
    EXPECT_EQ(editor.message().text, "Region West has 3 Areas = <01,02,05>");
    EXPECT_EQ(editor.selectedRegion(), 1);
    // The region keeps the selection but loses the selected look, so the two have to be checked
    // separately.
    EXPECT_EQ(editor.regionMarker(1).look, Look::Unmarked);
    EXPECT_EQ(editor.areaMarker(5).look, Look::Marked);
    // Setting the areas also resets the region's colour to 256, 256, 256.
    EXPECT_EQ(editor.map().regions[1].colour, (Rgb{256, 256, 256}));
}

// The swap moves place, region, corner and links between the two numbers, while name and card stay
// with their number. Links are renumbered everywhere: 3's old list "020709" arrives at 7 as
// "020309", with its 7 turned into 3, and 9's "0103" becomes "0107".
TEST_F(MapEditorTest, SwapExchangesTerritoriesAndCaptionsFollowTheCorners)
{
    // 3 lists 7 and 9; 7 lists 3; 9 lists 3. Regions differ for the colours.
    MapModel map = testmaps::makeMap({{1, " "}, {1, " "}, {1, "020709"}, {1, " "}, {1, " "}, {1, " "},
                                      {2, "0103"}, {1, " "}, {1, "0103"}},
                                     {"Red", "Blue"});
    map.regions[1].colour = {256, 0, 0};
    map.regions[2].colour = {0, 0, 256};
    map.areas[3].fillCorner = 0;
    map.areas[7].fillCorner = 3;
    map.areas[3].left = 30;
    map.areas[7].left = 70;
    map.areas[3].name = "Three";
    map.areas[3].card = CardKind::Horse;
    load(map);
    editor.swapTerritories();
    EXPECT_EQ(editor.message().text, "mark two Areas");
    editor.selectArea(3, 0);  // marks 7 and 9
    // Selecting 3 marked three areas, and the swap needs exactly two marks, so 9 is taken out.
    editor.selectArea(9, 1);  // leaves 3 and 7
    ASSERT_EQ(editor.markCount(), 2);
    editor.swapTerritories();
    EXPECT_EQ(editor.map().areas[3].neighbours, "0107");
    EXPECT_EQ(editor.map().areas[7].neighbours, "020309");
    EXPECT_EQ(editor.map().areas[9].neighbours, "0107");
    EXPECT_EQ(editor.map().areas[3].left, 70);
    EXPECT_EQ(editor.map().areas[7].left, 30);
    EXPECT_EQ(editor.map().areas[3].region, 2);
    EXPECT_EQ(editor.map().areas[3].fillCorner, 3);
    // Area 3 took over corner 3, so the sign follows the digit; area 7 took over corner 0 and
    // shows its sign in front.
    EXPECT_EQ(editor.areaMarker(3).caption, " 3+");
    EXPECT_EQ(editor.areaMarker(7).caption, "^7");
    EXPECT_EQ(editor.map().areas[3].name, "Three");
    EXPECT_EQ(editor.map().areas[3].card, CardKind::Horse);
    // Area 3 now lies in region 2, whose blue component 256 is drawn as 255.
    EXPECT_EQ(editor.areaMarker(3).text, platform::rgb(0, 0, 255));
    EXPECT_EQ(editor.areaMarker(7).resting, platform::rgb(255, 0, 0));
    EXPECT_EQ(editor.areaMarker(3).look, Look::Unmarked);
    EXPECT_EQ(editor.markCount(), 2);
    EXPECT_EQ(editor.message().text, " 3 and 7 swapped");
}

// Goes through the refusals in turn: nothing selected, an area that is not the last, the last area
// with links left, and a region that still has areas. The counts at the end show that none of them
// removed anything.
TEST_F(MapEditorTest, DeletionIsRefusedWithReasons)
{
    MapModel map = testmaps::sixAreas();
    load(map);
    editor.deleteRequest();
    EXPECT_EQ(editor.message().text, "Select a Area/Region to delete");
    editor.selectArea(5, 0);
    EXPECT_EQ(editor.deleteRequest().kind, DeleteStep::Kind::Refused);
    EXPECT_EQ(editor.message().text, "Can only delete the last Area - A6");
    editor.selectArea(6, 0);
    EXPECT_EQ(editor.deleteRequest().kind, DeleteStep::Kind::Refused);
    EXPECT_EQ(editor.message().text, "Must clear all links before deleting a Area");
    editor.selectRegion(1);
    EXPECT_EQ(editor.deleteRequest().kind, DeleteStep::Kind::Refused);
    EXPECT_EQ(editor.message().text, "Must clear all links before deleting a Region");
    EXPECT_EQ(editor.map().areaCount, 6);
    EXPECT_EQ(editor.map().regionCount, 2);
}

// Deletion takes two calls: deleteRequest only asks, and deleteConfirmed removes the area. The
// selection must be gone afterwards, or the name box would still write into slot 3.
TEST_F(MapEditorTest, DeletingTheLastAreaClearsTheSelection)
{
    addAreas(3);
    editor.selectArea(3, 0);
    const DeleteStep step = editor.deleteRequest();
    ASSERT_EQ(step.kind, DeleteStep::Kind::Ask);
    EXPECT_EQ(step.question, "delete Area# 3");
    editor.deleteConfirmed();
    EXPECT_EQ(editor.map().areaCount, 2);
    EXPECT_EQ(editor.message().text, "Area 3 deleted");
    EXPECT_EQ(editor.selectedArea(), 0);
    EXPECT_EQ(editor.markCount(), 0);
    EXPECT_FALSE(editor.areaMarker(3).exists);
    // The name box no longer reaches the removed area.
    editor.nameChanged("Ghost");
    EXPECT_EQ(editor.map().areas[3].name, "Area 3");
    // Number 3 is given out again, and the area must come back with its default name and corner
    // rather than anything left from before.
    addAreas(1);
    EXPECT_EQ(editor.map().areas[3].name, "Area 3");
    EXPECT_EQ(editor.areaMarker(3).caption, "+3");
}

// Removing region 2 moves regions 3 and 4 to numbers 2 and 3. Name, armies, colour, position and
// caption must move with them, and the areas' region numbers must follow: area 1 goes from 3 to 2,
// area 2 from 4 to 3.
TEST_F(MapEditorTest, DeletingAMiddleRegionMovesTheLaterOnesDown)
{
    addAreas(2);
    for (int k = 0; k < 4; ++k)
        editor.addRegion();
    // Region 3 gets area 1 and a colour; region 4 area 2; each its own place.
    editor.selectRegion(3);
    editor.nameChanged("Third");
    editor.armiesTyped("8");
    editor.moveRegionMarker(3, 30, 33);
    editor.selectArea(1, 1);
    editor.setRegion();
    // The colour is set after setRegion because that call puts the region's colour back to 256; in
    // the other order the 10 would be lost.
    editor.colourButton(4);
    editor.colourBar(0, 10);
    editor.selectRegion(4);
    editor.nameChanged("Fourth");
    editor.selectArea(2, 1);
    editor.setRegion();
    editor.selectRegion(2);
    const DeleteStep step = editor.deleteRequest();
    ASSERT_EQ(step.kind, DeleteStep::Kind::Ask);
    EXPECT_EQ(step.question, "delete Region# 2");
    editor.deleteConfirmed();
    EXPECT_EQ(editor.map().regionCount, 3);
    EXPECT_EQ(editor.message().text, "Region 2 deleted");
    EXPECT_EQ(editor.map().regions[2].name, "Third");
    EXPECT_EQ(editor.map().regions[2].armies, 8);
    EXPECT_EQ(editor.map().regions[2].colour, (Rgb{10, 256, 256}));
    EXPECT_EQ(editor.map().regions[2].left, 30);
    EXPECT_EQ(editor.regionMarker(2).caption, "Third");
    EXPECT_EQ(editor.regionMarker(3).caption, "Fourth");
    EXPECT_EQ(editor.map().areas[1].region, 2);
    EXPECT_EQ(editor.map().areas[2].region, 3);
    EXPECT_EQ(editor.selectedRegion(), 0);
    EXPECT_FALSE(editor.regionMarker(4).exists);
}

// Button 4 points the colour bars at the selected region, and buttons 0 to 3 at the player
// colours. Setting green, component 1, to 0 leaves 256, 0, 256, which has to reach the region
// marker, its areas, the name box and the button.
TEST_F(MapEditorTest, RegionColourReachesItsMarkersText)
{
    load(testmaps::sixAreas());
    editor.selectRegion(2);
    editor.colourButton(4);
    EXPECT_EQ(editor.colourBars(), (std::array<int, 3>{256, 256, 256}));
    editor.colourBar(1, 0);
    EXPECT_EQ(editor.map().regions[2].colour, (Rgb{256, 0, 256}));
    const Colour magenta = platform::rgb(255, 0, 255);
    EXPECT_EQ(editor.regionMarker(2).text, magenta);
    EXPECT_EQ(editor.regionMarker(2).look, Look::Selected); // back colour kept
    EXPECT_EQ(editor.areaMarker(4).text, magenta);
    EXPECT_EQ(editor.areaMarker(4).look, Look::Marked);
    EXPECT_EQ(editor.boxes().nameText, magenta);
    EXPECT_EQ(editor.continentButtonColour(), magenta);

    // After the change to button 3 the bar alters the fourth player colour, and the region's
    // colour must stay as it was.
    editor.colourButton(3);
    editor.colourBar(2, 256);
    EXPECT_EQ(editor.map().playerColours[3], (Rgb{125, 125, 256}));
    EXPECT_EQ(editor.map().regions[2].colour, (Rgb{256, 0, 256}));
}

// Nothing is selected, so the bars stay disabled and moving one must not reach region 1.
TEST_F(MapEditorTest, ContinentButtonWithoutRegionDoesNothing)
{
    load(testmaps::sixAreas());
    editor.colourButton(4);
    EXPECT_FALSE(editor.rgbEnabled());
    editor.colourBar(0, 5);
    EXPECT_EQ(editor.map().regions[1].colour, (Rgb{200, 100, 50}));
}

// Refreshing takes the marked look off the areas, while the selected region keeps its look and
// stays selected.
TEST_F(MapEditorTest, RefreshShowsRestingLooks)
{
    load(testmaps::sixAreas());
    editor.selectRegion(1);
    editor.refreshMarkers();
    EXPECT_EQ(editor.regionMarker(1).look, Look::Selected);
    EXPECT_EQ(editor.regionMarker(1).text, colourOf({200, 100, 50}));
    for (int a = 1; a <= 6; ++a)
        EXPECT_EQ(editor.areaMarker(a).look, Look::Unmarked) << a;
    EXPECT_EQ(editor.selectedRegion(), 1);
}

// Both texts start with the blank of the number text; the region text has two blanks after its
// colon, the area text one.
TEST_F(MapEditorTest, HoverTexts)
{
    load(testmaps::sixAreas());
    EXPECT_EQ(editor.areaHoverText(4), " 4: A4 in Region East");
    EXPECT_EQ(editor.regionHoverText(2), " 2:  East");
}

// Selecting and deselecting is not a change to the map, but moving a marker is. Loading and
// markSaved each set a new point to compare with.
TEST_F(MapEditorTest, ChangesSinceLoadOrSave)
{
    EXPECT_FALSE(editor.changedSinceSaved());
    load(testmaps::sixAreas());
    EXPECT_FALSE(editor.changedSinceSaved());
    editor.selectArea(1, 0);
    editor.clearSelection();
    EXPECT_FALSE(editor.changedSinceSaved());
    editor.moveAreaMarker(2, 1, 1);
    EXPECT_TRUE(editor.changedSinceSaved());
    editor.markSaved();
    EXPECT_FALSE(editor.changedSinceSaved());
    editor.clearWholeMap();
    EXPECT_TRUE(editor.changedSinceSaved());
    EXPECT_FALSE(editor.pictureShown());
}

// The selection and its message must be gone before writing, and an empty title is replaced with
// the same text as kDefaultTitle.
TEST_F(MapEditorTest, PrepareWriteClearsSelectionAndNamesAnEmptyTitle)
{
    load(testmaps::sixAreas());
    editor.setTitle("");
    editor.selectArea(1, 0);
    editor.prepareWrite();
    EXPECT_EQ(editor.map().title, "MAP Layout File");
    EXPECT_EQ(editor.markCount(), 0);
    EXPECT_EQ(editor.message().text, "");
}

} // namespace
} // namespace conquer
