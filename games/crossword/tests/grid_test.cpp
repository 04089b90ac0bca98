// The grid value and the grid check on small grids written out by hand.
#include "games/crossword/GridCheck.h"
#include "games/crossword/PuzzleGrid.h"

#include <gtest/gtest.h>

#include <string>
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

std::vector<Cell> cellsOf(std::initializer_list<Cell> cells) { return cells; }

} // namespace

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
    g.reset(3);
    EXPECT_EQ(g.cell(5, 5), kBlackMark);
    EXPECT_EQ(g.cell(3, 3), kEmptyMark);
}

TEST(PuzzleGrid, NumbersSlotsLeftToRightAndFindsTheirCrossings)
{
    PuzzleGrid g = gridOf({"   ", "   ", "   "});
    const int total = g.number({"03A 01,01", "03A 02,01", "03A 03,01", "03D 01,01", "03D 01,02", "03D 01,03"});
    EXPECT_EQ(total, 6);
    EXPECT_EQ(g.clueTotal(), 6);
    EXPECT_EQ(g.clueNumber(1, 1), "1");
    EXPECT_EQ(g.clueNumber(1, 3), "3");
    EXPECT_EQ(g.clueNumber(2, 1), "4");
    EXPECT_EQ(g.clueNumber(3, 1), "5");
    EXPECT_EQ(g.clueNumber(2, 2), "");
    EXPECT_EQ(g.slotCells(1, 2, 0), cellsOf({{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_TRUE(g.slotCells(1, 2, 1).empty());
    EXPECT_EQ(g.slotCellsText(2, 1, 1), "03A 02,01 02,02 02,03 ");
    EXPECT_EQ(g.crossCells(1, 1, 1),
              cellsOf({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
    // Writing letters leaves the numbering as it was.
    g.setCell(1, 1, 'C');
    g.setCell(1, 2, 'A');
    EXPECT_EQ(g.slotWord(1, 1, 1), ""); // incomplete
    EXPECT_EQ(g.mask(3, 'A', 1, 1), "CA?");
    g.setCell(1, 3, 'T');
    EXPECT_EQ(g.slotWord(1, 1, 1), "CAT");
    EXPECT_EQ(g.mask(3, 'D', 1, 1), "C??");
    EXPECT_EQ(g.clueNumber(1, 2), "2");
    EXPECT_TRUE(g.anyOpenCellEmpty());
    g.clearLetters();
    EXPECT_EQ(g.cell(1, 1), kEmptyMark);
    EXPECT_EQ(g.clueNumber(1, 1), "");
}

TEST(PuzzleGrid, LoadShadesBlackCellsAndPatternsStopAtThem)
{
    PuzzleGrid g = gridOf({"AB.  ", "     ", ".....", "     ", "     "});
    EXPECT_EQ(g.shade(1, 3), kInkColour);
    EXPECT_EQ(g.shade(1, 1), kPlainColour);
    EXPECT_EQ(g.readSlotPattern(1, 1, 'A'), (std::pair<std::string, int>{"AB", 2}));
    EXPECT_EQ(g.readSlotPattern(1, 4, 'A'), (std::pair<std::string, int>{"??", 2}));
    EXPECT_EQ(g.readSlotPattern(1, 1, 'D'), (std::pair<std::string, int>{"A?", 2}));
    EXPECT_EQ(g.readSlotPattern(3, 1, 'D'), (std::pair<std::string, int>{"", 0}));
}

TEST(PuzzleGrid, ClueFormSetsAcrossBesideDown)
{
    PuzzleGrid g = gridOf({"   ", "   ", "   "});
    g.number({"03A 01,01", "03A 02,01", "03A 03,01", "03D 01,01", "03D 01,02", "03D 01,03"});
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
    ASSERT_TRUE(check.groupCells({[&](int done, const char* caption) { shown.push_back({done, caption}); },
                                  [] { return false; }}));
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::string>>{{0, "Examine black Chains"},
                                                               {0, "Look for isolated squares"}}));
    std::vector<std::string> chains, regions;
    check.findProblems(chains, regions);
    EXPECT_EQ(chains, std::vector<std::string>{"002,010,017,024,031,038,"});
    EXPECT_EQ(check.entryCells(chains[0]), cellsOf({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}));
    ASSERT_EQ(regions.size(), 2u);
    for (const std::string& region : regions) {
        EXPECT_EQ(region.substr(0, 4), "007,") << region;
        const std::vector<Cell> cells = check.entryCells(region);
        ASSERT_EQ(cells.size(), 10u) << region;
        const bool left = cells.front().col <= 2;
        for (const Cell& x : cells)
            EXPECT_EQ(x.col <= 2, left) << region;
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
        std::vector<std::string> chains{"stale"}, regions{"stale"};
        check.findProblems(chains, regions);
        EXPECT_TRUE(chains.empty()) << c.what;
        EXPECT_TRUE(regions.empty()) << c.what;
    }
}

TEST(GridCheck, GroupingStopsWhenAskedAtItsNextLook)
{
    PuzzleGrid g;
    g.reset(9);
    GridCheck check(g);
    std::vector<int> done;
    EXPECT_FALSE(check.groupCells({[&](int n, const char*) { done.push_back(n); }, [] { return true; }}));
    EXPECT_EQ(done, (std::vector<int>{0, 64}));
}

TEST(GridCheck, OpenCellsOutsideAnAcrossOrADownClue)
{
    // (2, 2) stands between black cells across, so it is in no across clue.
    PuzzleGrid g = gridOf({"   ", ". .", "   "});
    g.number({"03A 01,01", "03A 03,01", "03D 01,02"});
    GridCheck check(g);
    EXPECT_EQ(check.cellsOutsideClues(), (std::vector<std::string>{"01,01", "01,03", "02,02", "03,01", "03,03"}));
}
