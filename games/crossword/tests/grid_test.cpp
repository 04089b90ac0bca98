// The grid value and the grid check on small grids written out by hand.
#include "games/crossword/GridCheck.h"
#include "games/crossword/PuzzleGrid.h"
#include "games/crossword/tests/text_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace crossword;

namespace {

// Rows in the grid's own marks: '.' black, ' ' blank, letters.
PuzzleGrid gridOf(const std::vector<std::string>& rows)
{
    PuzzleGrid g;
    g.load(rows);
    return g;
}

// Gives a braced list of cells a type. Written directly inside EXPECT_EQ the list would not
// compile, because the preprocessor splits macro arguments at commas that only braces enclose; the
// parentheses of this call keep them together.
std::vector<Cell> cellsOf(std::initializer_list<Cell> cells) { return cells; }

} // namespace

// Rows and columns count from 1, so on a grid of size 5 row 0 and row 6 are the first cells
// outside. Every cell outside reads as black, which lets a walk along a row or column end at the
// edge as it would at a black square.
TEST(PuzzleGrid, MarginReadsBlackAndCellsFarOutsideAreIgnored)
{
    PuzzleGrid g;
    g.reset(5);
    EXPECT_EQ(g.size(), 5);
    EXPECT_EQ(g.cell(1, 1), kEmptyMark);
    EXPECT_EQ(g.cell(5, 5), kEmptyMark);
    for (const Cell x : {Cell{0, 3}, Cell{6, 3}, Cell{3, -2}, Cell{-3, 3}, Cell{3, 55}})
        EXPECT_EQ(g.cell(x.row, x.col), kBlackMark) << x.row << "," << x.col;
    g.setCell(-3, 3, 'Q'); // outside the table: nothing changes
    EXPECT_EQ(g.cell(-3, 3), kBlackMark);
    // A smaller grid leaves nothing of a larger one behind.
    g.setCell(5, 5, 'Z');
    // Cell (5, 5) held a letter and now lies outside the smaller grid, so it must read black and
    // not give back the 'Z'.
    g.reset(3);
    EXPECT_EQ(g.cell(5, 5), kBlackMark);
    EXPECT_EQ(g.cell(3, 3), kEmptyMark);
}

// Follows one 3x3 grid through numbering, lookups by start cell, letters going in and the final
// clearing. The steps build on each other: the words read later depend on the letters written
// before them, and the last check on the numbering made first.
TEST(PuzzleGrid, NumbersSlotsLeftToRightAndFindsTheirCrossings)
{
    PuzzleGrid g = gridOf({"   ", "   ", "   "});
    const int total = g.number({Slot{3, Direction::Across, 1, 1}, Slot{3, Direction::Across, 2, 1}, Slot{3, Direction::Across, 3, 1},
                              Slot{3, Direction::Down, 1, 1}, Slot{3, Direction::Down, 1, 2}, Slot{3, Direction::Down, 1, 3}});
    // The total counts slots, not numbers. Six slots share five numbers here, since (1, 1) starts
    // both an across and a down slot under the number 1.
    EXPECT_EQ(total, 6);
    EXPECT_EQ(g.clueTotal(), 6);
    EXPECT_EQ(g.clueNumber(1, 1), "1");
    EXPECT_EQ(g.clueNumber(1, 3), "3");
    EXPECT_EQ(g.clueNumber(2, 1), "4");
    EXPECT_EQ(g.clueNumber(3, 1), "5");
    // The centre cell lies in two slots but starts neither, so it has no number.
    EXPECT_EQ(g.clueNumber(2, 2), "");
    // The third argument is the direction: 0 is down, 1 is across. A slot is found by its start
    // cell only, so asking for an across slot at (1, 2), in the middle of row 1, gives no cells.
    EXPECT_EQ(g.slotCells(1, 2, 0), cellsOf({{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_TRUE(g.slotCells(1, 2, 1).empty());
    // The text is the length in two digits, the direction letter, then each cell as row,column in
    // two digits with a space after it, the last one included.
    EXPECT_EQ(g.slotCellsText(2, 1, 1), "03A 02,01 02,02 02,03 ");
    // The crossing cells come as whole slots, one after the other along the slot asked about. The
    // three down slots give 3 x 3 = 9 cells, and the cells shared with the across slot are among
    // them.
    EXPECT_EQ(g.crossCells(1, 1, 1),
              cellsOf({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
    // Writing letters leaves the numbering as it was.
    g.setCell(1, 1, 'C');
    g.setCell(1, 2, 'A');
    // A word is given only when all its cells hold letters, while the mask below shows the same
    // slot half filled, with '?' for each blank.
    EXPECT_EQ(g.slotWord(1, 1, 1), ""); // incomplete
    EXPECT_EQ(g.mask(3, Direction::Across, 1, 1), "CA?");
    g.setCell(1, 3, 'T');
    EXPECT_EQ(g.slotWord(1, 1, 1), "CAT");
    EXPECT_EQ(g.mask(3, Direction::Down, 1, 1), "C??");
    EXPECT_EQ(g.clueNumber(1, 2), "2");
    // Row 1 is full by now, but rows 2 and 3 are still blank.
    EXPECT_TRUE(g.anyOpenCellEmpty());
    // Clearing the letters also drops the numbering, unlike setCell, so a caller has to number the
    // grid again before looking up slots.
    g.clearLetters();
    EXPECT_EQ(g.cell(1, 1), kEmptyMark);
    EXPECT_EQ(g.clueNumber(1, 1), "");
}

// Numbering again gives what numbering a fresh grid gives, whether the slots
// are the ones numbered last (after the letters or the whole grid were
// cleared) or others.
TEST(PuzzleGrid, RenumberingMatchesAFreshNumbering)
{
    const std::vector<Slot> full{Slot{3, Direction::Across, 1, 1}, Slot{3, Direction::Across, 2, 1},
                                 Slot{3, Direction::Across, 3, 1}, Slot{3, Direction::Down, 1, 1},
                                 Slot{3, Direction::Down, 1, 2}, Slot{3, Direction::Down, 1, 3}};
    // Only two of the six slots: anything left over from numbering the full set, such as the
    // number at (2, 1) or the cells of the down slot at (1, 2), shows up as a difference.
    const std::vector<Slot> part{Slot{3, Direction::Across, 1, 1}, Slot{3, Direction::Down, 1, 3}};
    // Compares two grids through all that numbering decides: the total, and for every cell its
    // number and, both ways, its slot cells and crossing cells. The label says which step went
    // wrong.
    const auto same = [](const PuzzleGrid& a, const PuzzleGrid& b, const char* what) {
        EXPECT_EQ(a.clueTotal(), b.clueTotal()) << what;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) {
                EXPECT_EQ(a.clueNumber(r, c), b.clueNumber(r, c)) << what << " " << r << "," << c;
                for (int d = 0; d < 2; ++d) {
                    EXPECT_EQ(a.slotCells(r, c, d), b.slotCells(r, c, d)) << what << " " << r << "," << c << "," << d;
                    EXPECT_EQ(a.crossCells(r, c, d), b.crossCells(r, c, d)) << what << " " << r << "," << c << "," << d;
                }
            }
    };
    // These two are numbered once each and then left alone, as the standard for the grid that is
    // numbered again and again.
    PuzzleGrid freshFull = gridOf({"   ", "   ", "   "}), freshPart = gridOf({"   ", "   ", "   "});
    freshFull.number(full);
    freshPart.number(part);

    PuzzleGrid g = gridOf({"   ", "   ", "   "});
    g.number(full);
    g.number(part);
    same(g, freshPart, "other slots");
    g.number(full);
    same(g, freshFull, "the first slots again");
    // The slots passed next are the very ones numbered last, but the numbering is gone with the
    // letters. Taking the equal slot list as a sign that nothing needs doing would leave the grid
    // without numbers.
    g.clearLetters();
    g.number(full);
    same(g, freshFull, "the same slots after the letters were cleared");
    g.reset(3);
    g.number(full);
    same(g, freshFull, "the same slots after the grid was reset");
    g.load({"   ", "   ", "   "});
    g.number(full);
    same(g, freshFull, "the same slots after a load");
}

// Slots that share cells the same way, or are listed twice, cross every
// other slot through their cells, in slot table order, as many times as the
// cells are listed; a layout's own slots never do, and are found another way.
TEST(PuzzleGrid, CrossingsOfSlotsThatShareCellsTheSameWay)
{
    struct Case {
        const char* what;
        std::vector<Slot> slots;
        Slot asked;
        std::vector<Cell> crossing;
    };
    // The tail covers (1, 2) and (1, 3), so it lies wholly inside the across slot, and the middle
    // slot runs through both of them at (1, 2).
    const Slot across{3, Direction::Across, 1, 1}, tail{2, Direction::Across, 1, 2}, middle{3, Direction::Down, 1, 2},
        left{3, Direction::Down, 1, 1};
    // In the first case nothing else passes (1, 1); at (1, 2) come the middle slot's three cells,
    // then the tail's two; at (1, 3) the tail's two again, 7 in all. Table order goes by start
    // cell, down before across. A slot listed twice counts double both ways: asked about, it meets
    // the left slot twice (6 cells); met from the left slot, its three cells come four times (12).
    const std::vector<Case> cases{
        {"an across slot inside another", {across, tail, middle}, across,
         {{1, 2}, {2, 2}, {3, 2}, {1, 2}, {1, 3}, {1, 2}, {1, 3}}},
        {"the down slot through both", {across, tail, middle}, middle, {{1, 1}, {1, 2}, {1, 3}, {1, 2}, {1, 3}}},
        {"the inner across slot", {across, tail, middle}, tail,
         {{1, 1}, {1, 2}, {1, 3}, {1, 2}, {2, 2}, {3, 2}, {1, 1}, {1, 2}, {1, 3}}},
        {"a slot listed twice", {across, left, across}, across, {{1, 1}, {2, 1}, {3, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {"the slot crossing one listed twice", {across, left, across}, left,
         {{1, 1}, {1, 2}, {1, 3}, {1, 1}, {1, 2}, {1, 3}, {1, 1}, {1, 2}, {1, 3}, {1, 1}, {1, 2}, {1, 3}}},
    };
    for (const Case& k : cases) {
        PuzzleGrid g = gridOf({"   ", "   ", "   "});
        g.number(k.slots);
        EXPECT_EQ(g.crossCells(k.asked.row, k.asked.col, gridDirection(k.asked.dir)), k.crossing) << k.what;
        // Numbered again as a layout numbers them, the same grid finds the
        // one slot the other way through each cell.
        g.number({across, middle});
        // Only (1, 2) has a down slot through it; the other two cells of the row add nothing, and
        // nothing of the slots numbered before may remain.
        EXPECT_EQ(g.crossCells(1, 1, 1), cellsOf({{1, 2}, {2, 2}, {3, 2}})) << k.what;
        EXPECT_EQ(g.crossCells(1, 2, 0), cellsOf({{1, 1}, {1, 2}, {1, 3}})) << k.what;
    }
}

// The patterns are read from the cells themselves, so this grid is never numbered. Each comes with
// its length: from (1, 1) across, the black cell at (1, 3) ends it after "AB", from (1, 4) the
// grid's edge ends it after two blanks, and from a black cell it is empty with length 0.
TEST(PuzzleGrid, LoadShadesBlackCellsAndPatternsStopAtThem)
{
    PuzzleGrid g = gridOf({"AB.  ", "     ", ".....", "     ", "     "});
    EXPECT_EQ(g.shade(1, 3), kInkColour);
    EXPECT_EQ(g.shade(1, 1), kPlainColour);
    EXPECT_EQ(g.readSlotPattern(1, 1, Direction::Across), (std::pair<std::string, int>{"AB", 2}));
    EXPECT_EQ(g.readSlotPattern(1, 4, Direction::Across), (std::pair<std::string, int>{"??", 2}));
    EXPECT_EQ(g.readSlotPattern(1, 1, Direction::Down), (std::pair<std::string, int>{"A?", 2}));
    EXPECT_EQ(g.readSlotPattern(3, 1, Direction::Down), (std::pair<std::string, int>{"", 0}));
}

TEST(PuzzleGrid, ClueFormSetsAcrossBesideDown)
{
    PuzzleGrid g = gridOf({"   ", "   ", "   "});
    g.number({Slot{3, Direction::Across, 1, 1}, Slot{3, Direction::Across, 2, 1}, Slot{3, Direction::Across, 3, 1},
                              Slot{3, Direction::Down, 1, 1}, Slot{3, Direction::Down, 1, 2}, Slot{3, Direction::Down, 1, 3}});
    // The blank for each answer is 35 underscores. Across clues 1, 4 and 5 stand at the left and
    // down clues 1, 2 and 3 at the right, paired by position and not by number.
    const std::string blanks(35, '_');
    const std::vector<std::string> lines = g.clueFormLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "  1. " + blanks + "    " + "  1. " + blanks);
    EXPECT_EQ(lines[1], "  4. " + blanks + "    " + "  2. " + blanks);
    EXPECT_EQ(lines[2], "  5. " + blanks + "    " + "  3. " + blanks);
}

TEST(GridCheck, AColumnOfBlacksDividesTheGridIntoTwoRegions)
{
    // Column 3 black from edge to edge: the check's codes are row * 7 + column.
    PuzzleGrid g = gridOf({"  .  ", "  .  ", "  .  ", "  .  ", "  .  "});
    GridCheck check(g);
    std::vector<std::pair<int, std::string>> shown;
    // The first callback is shown the progress, the second is asked whether to stop. The grouping
    // has to run through before findProblems is asked for its results, so a false here ends the
    // test.
    ASSERT_TRUE(check.groupCells({[&](int done, const char* caption) { shown.push_back({done, caption}); },
                                  [] { return false; }}));
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::string>>{{0, "Examine black Chains"},
                                                               {0, "Look for isolated squares"}}));
    std::vector<CellGroup> chains, regions;
    check.findProblems(chains, regions);
    ASSERT_EQ(chains.size(), 1u);
    // The text starts with the count of border cells, then lists the codes in three digits. Cell
    // (1, 3) is 1 * 7 + 3 = 10 and (5, 3) is 38; only these two of the five lie on the border.
    EXPECT_EQ(chains[0].text(), "002,010,017,024,031,038,");
    EXPECT_EQ(chains[0].borderCells, 2);
    EXPECT_EQ(chains[0].cells(), cellsOf({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}));
    ASSERT_EQ(regions.size(), 2u);
    // Each side is two columns by five rows, 10 cells. Seven are on the border: five in the outer
    // column, and the top and bottom cells of the inner one.
    for (const CellGroup& region : regions) {
        EXPECT_EQ(region.text().substr(0, 4), "007,") << region.text();
        const std::vector<Cell> cells = region.cells();
        ASSERT_EQ(cells.size(), 10u) << region.text();
        // The order of the two regions is left open: the first cell tells which side this one is,
        // and the rest must be on the same side.
        const bool left = cells.front().col <= 2;
        for (const Cell& x : cells)
            EXPECT_EQ(x.col <= 2, left) << region.text();
    }
}

TEST(GridCheck, ChainsAlongOneEdgeOrOfTwoSquaresAreNoFault)
{
    struct Case { const char* what; std::vector<std::string> rows; };
    const Case cases[] = {
        {"a run along the top edge", {"...  ", "     ", "     ", "     ", "     "}},
        {"two squares across a corner", {" .   ", ".    ", "     ", "     ", "     "}},
        {"an open grid", {"     ", "     ", "     ", "     ", "     "}},
    };
    for (const Case& c : cases) {
        PuzzleGrid g = gridOf(c.rows);
        GridCheck check(g);
        ASSERT_TRUE(check.groupCells({[](int, const char*) {}, [] { return false; }})) << c.what;
        // Both lists start with a made-up group, so the test also shows that findProblems empties
        // what it is handed and does not add to it.
        std::vector<CellGroup> chains{CellGroup{9, 7, {8}}}, regions{CellGroup{9, 7, {8}}};
        check.findProblems(chains, regions);
        EXPECT_TRUE(chains.empty()) << c.what;
        EXPECT_TRUE(regions.empty()) << c.what;
    }
}

// A pocket walled off at the middle of the left or right edge holds only
// border cells of those rows' ends: the rest of the grid, which holds every
// other open border cell, is a region of its own too.
TEST(GridCheck, APocketAtASideEdgeLeavesTwoRegions)
{
    struct Case { const char* what; std::vector<std::string> rows; std::vector<Cell> pocket; };
    const Case cases[] = {
        {"right edge", {"       ", "     ..", "     . ", "     . ", "     . ", "     ..", "       "}, {{3, 7}, {4, 7}, {5, 7}}},
        {"left edge", {"       ", "..     ", " .     ", " .     ", " .     ", "..     ", "       "}, {{3, 1}, {4, 1}, {5, 1}}},
    };
    for (const Case& c : cases) {
        PuzzleGrid g = gridOf(c.rows);
        GridCheck check(g);
        ASSERT_TRUE(check.groupCells({[](int, const char*) {}, [] { return false; }})) << c.what;
        std::vector<CellGroup> chains, regions;
        check.findProblems(chains, regions);
        // The wall of seven black cells starts and ends on the same side of the grid and is not
        // listed as a chain; the split shows in the regions alone.
        EXPECT_TRUE(chains.empty()) << c.what;
        ASSERT_EQ(regions.size(), 2u) << c.what;
        // Found by its size, since the order of the regions is not fixed here. The other region
        // has 49 - 7 - 3 = 39 cells, so three codes can only mean the pocket.
        const auto pocket = std::find_if(regions.begin(), regions.end(), [](const CellGroup& r) { return r.codes.size() == 3; });
        ASSERT_NE(pocket, regions.end()) << c.what;
        std::vector<Cell> cells = pocket->cells();
        // Sorted first, because the order of cells within a group is not part of what is tested.
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(cells, c.pocket) << c.what;
        EXPECT_EQ(pocket->borderCells, 3) << c.what;
    }
}

// The stop is asked for from the outset, yet progress 0 and 64 are both shown before the grouping
// gives up and returns false. A caller must expect some progress after it wants to stop.
TEST(GridCheck, GroupingStopsWhenAskedAtItsNextLook)
{
    PuzzleGrid g;
    g.reset(9);
    GridCheck check(g);
    std::vector<int> done;
    EXPECT_FALSE(check.groupCells({[&](int n, const char*) { done.push_back(n); }, [] { return true; }}));
    EXPECT_EQ(done, (std::vector<int>{0, 64}));
}

// The starts visited are the cells whose slots hold cells, row by row with
// the down slots first; a slot with no cells or outside the grid is none, and
// a new grid has none.
TEST(PuzzleGrid, SlotStartsAreTheCellsWhoseSlotsHoldCells)
{
    PuzzleGrid g = gridOf({"     ", "     ", "     ", "     ", "     "});
    // Two of the six must not appear: the slot of length 0 at (2, 2), and the one at (6, 1), a row
    // below the grid.
    g.number({Slot{5, Direction::Across, 1, 1}, Slot{3, Direction::Down, 1, 3}, Slot{0, Direction::Across, 2, 2},
              Slot{5, Direction::Down, 1, 1}, Slot{3, Direction::Across, 4, 3}, Slot{2, Direction::Across, 6, 1}});
    using Start = std::tuple<int, int, int>;
    const auto starts = [&g] {
        std::vector<Start> seen;
        g.forEachSlotStart([&seen](int r, int c, int d) { seen.push_back({r, c, d}); });
        return seen;
    };
    const std::vector<Start> seen = starts();
    // Within a row all down starts come before the across ones: row 1 gives down at columns 1 and
    // 3, then across at column 1. This is not the cell by cell order in which crossings are
    // listed.
    EXPECT_EQ(seen, (std::vector<Start>{{1, 1, 0}, {1, 3, 0}, {1, 1, 1}, {4, 3, 1}}));
    // Checks both directions of the rule: no start without cells is visited, and no slot with
    // cells is left out.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            for (int d = 0; d < 2; ++d)
                EXPECT_EQ(!g.slotCells(r, c, d).empty(), std::find(seen.begin(), seen.end(), Start{r, c, d}) != seen.end())
                    << r << "," << c << "," << d;
    // The new grid is large enough to hold row 6, so this also shows that the slot refused before
    // is not kept for later.
    g.reset(7);
    EXPECT_TRUE(starts().empty());
}

// A check of a layout whose groups are known shows the grouping's progress
// without grouping: step for step the same, stopping where it stops.
TEST(GridCheck, KnownGroupsShowTheProgressOfGroupingThem)
{
    for (const int n : {5, 9, 15, 51})
        for (const int stopAt : {-1, 1, 3, 45}) {
            SCOPED_TRACE("size " + std::to_string(n) + ", stop at ask " + std::to_string(stopAt));
            PuzzleGrid g;
            g.reset(n);
            g.setCell(1, 2, kBlackMark);
            g.setCell(n, n - 1, kBlackMark);
            g.setCell(n / 2 + 1, n / 2 + 1, kBlackMark);
            struct Seen {
                std::vector<std::pair<int, std::string>> shown;
                int asks = 0;
            };
            // The callbacks hold a reference to the record they fill, so it has to outlive the
            // Progress made here. Asks are counted as well as captions, which shows whether both
            // runs look for a stop equally often.
            const auto progressOf = [stopAt](Seen& seen) {
                return GridCheck::Progress{[&seen](int done, const char* caption) { seen.shown.push_back({done, caption}); },
                                           [&seen, stopAt] { return ++seen.asks == stopAt; }};
            };
            Seen grouped, known;
            GridCheck check(g);
            const bool whole = check.groupCells(progressOf(grouped));
            // Needs only the size and no grid, which is why the black cells set above must make no
            // difference to the progress.
            EXPECT_EQ(GridCheck::showGrouping(n, progressOf(known)), whole);
            EXPECT_EQ(known.shown, grouped.shown);
            EXPECT_EQ(known.asks, grouped.asks);
            // A stopped run ends on the very ask that said yes, so its count equals stopAt. A
            // smaller count means the grouping was done before that ask came, and it counts as
            // whole.
            EXPECT_EQ(whole, stopAt == -1 || grouped.asks < stopAt);
        }
}

TEST(GridCheck, OpenCellsOutsideAnAcrossOrADownClue)
{
    // (2, 2) stands between black cells across, so it is in no across clue.
    PuzzleGrid g = gridOf({"   ", ". .", "   "});
    g.number({Slot{3, Direction::Across, 1, 1}, Slot{3, Direction::Across, 3, 1}, Slot{3, Direction::Down, 1, 2}});
    GridCheck check(g);
    // A cell is listed when it lacks a clue in either direction. The four corners have an across
    // clue but no down clue, since the black cells at (2, 1) and (2, 3) cut their columns short;
    // (1, 2) and (3, 2) have both.
    EXPECT_EQ(check.cellsOutsideClues(), (std::vector<Cell>{{1, 1}, {1, 3}, {2, 2}, {3, 1}, {3, 3}}));
}

// Sorting slots by their fields has to give the order of their texts. The values mix one and two
// digits because that is where the two could part: without the leading zero, "10" would sort
// before "9".
TEST(SlotOrder, FollowsTheTextsOfSlotsAndCells)
{
    std::vector<Slot> slots;
    for (int length : {2, 3, 9, 10, 20, 51})
        for (Direction dir : {Direction::Across, Direction::Down})
            for (int row : {1, 9, 10, 51})
                for (int col : {1, 2, 10, 51})
                    slots.push_back({length, dir, row, col});
    // The loops build the slots in ascending order; reversed, the list does not come in already
    // sorted.
    std::reverse(slots.begin(), slots.end());
    testorder::expectOrderOfTexts(slots, [](const Slot& s) { return s.key(); });
    EXPECT_EQ((Slot{12, Direction::Down, 3, 4}.key()), "12D 03,04");
    EXPECT_EQ((Slot{3, Direction::Across, 2, 5}.cellsText()), "03A 02,05 02,06 02,07 ");
    EXPECT_EQ((Slot{3, Direction::Down, 2, 5}.cellsText()), "03D 02,05 03,05 04,05 ");

    // A layout phase keeps (-1, -1) when it placed nothing; it sorts first.
    testorder::expectOrderOfTexts(std::vector<Cell>{{10, 2}, {9, 40}, {-1, -1}, {1, 51}, {51, 1}, {10, 10}},
                       [](const Cell& c) { return cellKey(c.row, c.col); });
}

TEST(SlotOrder, GroupsSortAsTheirTextsEvenWithFourDigitCodes)
{
    // Codes reach four digits on grids of 31 and more: "1000," sorts before "999,".
    const std::vector<CellGroup> groups = {
        {2, 53, {999, 1000}}, {2, 53, {1000, 1053}}, {2, 53, {100, 153}}, {2, 53, {1001}},
        {2, 53, {99, 100}},   {10, 53, {60}},         {3, 53, {2809}},    {2, 53, {100}},
    };
    // A comma sorts before any digit, so "100," comes before "1000,", and 1001 still comes before
    // 999. Comparing the codes as numbers would give another order than the texts.
    testorder::expectOrderOfTexts(groups, [](const CellGroup& g) { return g.text(); });
    // Three digits is the least width, not a limit: 99 is padded to "099", while 1000 keeps all
    // its digits.
    EXPECT_EQ((CellGroup{2, 53, {99, 1000}}.text()), "002,099,1000,");
    // The row width of 53 turns codes back into cells: 1000 = 18 * 53 + 46, and one width more,
    // 1053, is the cell below.
    EXPECT_EQ((CellGroup{2, 53, {1000, 1053}}.cells()), cellsOf({{18, 46}, {19, 46}}));
}
