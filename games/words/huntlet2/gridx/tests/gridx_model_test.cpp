/*
 * Drives GridxModel directly, with no window, and reads the results back through its getters. Each
 * test starts from a fresh model of 5 x 5 cells and resizes it where another shape matters. The
 * steps inside a test build on each other, because the current cell, the saved highlight colours
 * and the current fore colour all live in the model. The file test works in a folder under the
 * system's temporary directory and removes it at its end.
 */
#include "games/words/huntlet2/gridx/GridxModel.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace gridx;

TEST(GridxCells, OutsideTheTablesReadsEmptyAndWritesNothing)
{
    GridxModel g;
    EXPECT_EQ(g.ReadCell(0, 0), "");
    struct Cell { int r, c; };
    // With 5 columns, (0, 5) would give slot 0 * 5 + 5 = 5, the slot of (1, 0), so row and column
    // must each be checked, not just the slot.
    for (const Cell cell : {Cell{-1, 0}, Cell{0, -1}, Cell{5, 0}, Cell{0, 5}, Cell{100000, 100000}}) {
        EXPECT_FALSE(g.WriteCell(cell.r, cell.c, "X"));
        g.WriteCellTag(cell.r, cell.c, "t");
        g.CellBackColor(cell.r, cell.c, 5);
        g.HighlightCell(cell.r, cell.c);
        g.DisableCell(cell.r, cell.c);
        g.setCellPicture(cell.r, cell.c);
        EXPECT_EQ(g.ReadCell(cell.r, cell.c), "");
        EXPECT_EQ(g.ReadCellTag(cell.r, cell.c), "");
        EXPECT_FALSE(g.selectCell(cell.r, cell.c));
    }
    // The spare slot stays empty: no search finds a text in it.
    int r = -9, c = -9, n1 = 0;
    // "?*" needs at least one character, so empty cells do not match and -1 also proves that no
    // write above landed anywhere. A failed search leaves r as it was.
    EXPECT_EQ(g.FindCell("?*", r, c, n1), -1);
    EXPECT_EQ(r, -9);
}

TEST(GridxCells, FindCellWildcards)
{
    GridxModel g;
    const char* texts[] = {"A", "b", "C", "D", "x", "F", "G", "Echo", "H", "Egg", "12", "q"};
    for (int i = 0; i < 12; ++i)
        g.WriteCell(i / 5, i % 5, texts[i]);
    struct Case { const char* pattern; int from; int index; };
    // The search goes by slot, row * 5 + column: "E*" from 0 stops at Echo in slot 7, and from 8
    // it goes on to Egg in slot 9, which is cell (1, 4).
    constexpr Case kCases[] = {
        {"E*", 0, 7}, {"E*", 8, 9}, {"e*", 0, -1}, {"##", 0, 10}, {"[a-c]", 0, 1},
        {"[!A-Z]", 0, 1}, {"E?g", 0, 9}, {"Z*", 0, -1},
    };
    for (const auto& k : kCases) {
        int r = -1, c = -1, n1 = k.from;
        EXPECT_EQ(g.FindCell(k.pattern, r, c, n1), k.index) << k.pattern;
        if (k.index >= 0) {
            EXPECT_EQ(r, k.index / 5);
            EXPECT_EQ(c, k.index % 5);
        }
    }
    int r = 0, c = 0, n1 = -3;
    // A start of -3 is taken as 0, and the caller sees that through n1.
    EXPECT_EQ(g.FindCell("A", r, c, n1), 0);
    EXPECT_EQ(n1, 0);
}

TEST(GridxCells, SumsHighlightAndRowColours)
{
    GridxModel g;
    g.WriteCell(0, 1, "3");
    g.WriteCell(1, 1, "4x");
    g.WriteCell(3, 1, "B");
    // A cell counts by its leading number: "3" gives 3, "4x" gives 4 and "B" gives 0, so 7.
    EXPECT_EQ(g.ColSum(1), 7);
    EXPECT_EQ(g.RowSum(0), 3);
    g.setHighlightColor(0x00FF00);
    g.WriteCell(2, 3, "Q", 0x111111, 0x222222);
    g.HighlightCell(2, 3);
    EXPECT_EQ(g.cellFore(2, 3), kWhite);
    EXPECT_EQ(g.cellBack(2, 3), 0x00FF00);
    // Highlighting leaves its white text as the current fore colour, so a later WriteCell without
    // colours would write in white.
    EXPECT_EQ(g.foreColor(), kWhite);
    g.DeHighlightCell(2, 3);
    EXPECT_EQ(g.cellFore(2, 3), 0x111111);
    EXPECT_EQ(g.cellBack(2, 3), 0x222222);
    EXPECT_EQ(g.ReadCell(2, 3), "Q");
    // A picture cell keeps out of highlighting.
    g.setCellPicture(1, 1);
    const auto before = g.cellBack(1, 1);
    g.HighlightCell(1, 1);
    EXPECT_EQ(g.cellBack(1, 1), before);
    // Row colours repaint every cell of the row, the highlighted one too.
    ASSERT_TRUE(g.selectCell(4, 2));
    g.RowBackColor(4, 0x0000FF);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.cellBack(4, c), 0x0000FF);
}

TEST(GridxKeys, NavigationWrapsAroundAndStartsWithoutACurrentCell)
{
    GridxModel g;
    g.setRows(3);
    g.setCols(4);
    struct Step { Key key; int row, col; };
    const Step steps[] = {
        {Key::Left, 0, 0},  // no current cell: the arrows start at the corner
        {Key::Left, 0, 3}, {Key::Right, 0, 0}, {Key::Up, 2, 0}, {Key::Down, 0, 0},
        {Key::End, 2, 3}, {Key::Right, 2, 0}, {Key::Enter, 0, 0}, {Key::Home, 0, 0},
    };
    // Each step starts where the last one ended. Right from (2, 3) wraps to (2, 0) in the same
    // row, and Enter moves down, so from the last row it wraps to (0, 0). Home at (0, 0) still
    // returns true.
    for (const auto& s : steps) {
        EXPECT_TRUE(g.navigate(s.key));
        EXPECT_EQ(g.curRow(), s.row) << static_cast<int>(s.key);
        EXPECT_EQ(g.curCol(), s.col) << static_cast<int>(s.key);
    }
    EXPECT_FALSE(g.navigate(static_cast<Key>(65)));
    EXPECT_EQ(g.curRow(), 0);
}

TEST(GridxKeys, EditRefusedOnDisabledAndPictureCells)
{
    GridxModel g;
    g.WriteCell(1, 1, "A", 0x10, 0x20);
    ASSERT_TRUE(g.selectCell(1, 1));
    EXPECT_TRUE(g.canEditCurrent());
    g.storeEdit("HELLO");
    EXPECT_EQ(g.ReadCell(1, 1), "HELLO");
    // Selecting the cell saved its colours and highlighted it; the edit must keep that saved pair,
    // so 0x10 comes back here.
    g.DeHighlightCell(1, 1);
    EXPECT_EQ(g.cellFore(1, 1), 0x10);
    g.DisableCell(1, 1);
    EXPECT_FALSE(g.canEditCurrent());
    g.EnableCell(1, 1);
    EXPECT_TRUE(g.canEditCurrent());
    // The cell is enabled again at this point, so the picture flag alone refuses the edit.
    g.setCellPicture(1, 1);
    EXPECT_FALSE(g.canEditCurrent());
}

TEST(GridxFile, SaveAndLoadRoundTrip)
{
    const auto dir = std::filesystem::temp_directory_path() / "gridx-model-test";
    std::filesystem::create_directories(dir);
    GridxModel g;
    g.setRows(2);
    g.setCols(2);
    g.Cls();
    g.WriteCell(0, 0, "a,b", 0xFF, kWindowBackground);
    g.WriteCell(1, 1, "Z  ", 0x80000008, 0x123456);
    g.WriteCellTag(0, 1, "secret");
    ASSERT_TRUE(g.Save2File(dir / "cells.txt"));
    const auto lines = platform::readLines(dir / "cells.txt");
    ASSERT_TRUE(lines);
    // Two count lines and 2 x 2 cells make 6, with the cells row by row from index 2.
    ASSERT_EQ(lines->size(), 6u);
    EXPECT_EQ((*lines)[0], " 2 ");
    // Colours are written as signed 32-bit numbers: 0x80000005 is 2147483653, less 4294967296
    // gives -2147483643. The text may hold commas itself, so a reader has to take the two colours
    // from the right end.
    EXPECT_EQ((*lines)[2], "a,b,255,-2147483643");
    // A cleared cell takes the current colours: the last cell written left its own.
    EXPECT_EQ((*lines)[3], ",-2147483640,-2147483643");
    EXPECT_EQ((*lines)[5], "Z  ,-2147483640,1193046");

    GridxModel back;
    back.setRows(2);
    back.setCols(2);
    // Gives the grid a current cell, so that the -1 values below show the load forgetting it.
    ASSERT_TRUE(back.selectCell(0, 0));
    back.LoadFromFile(dir / "cells.txt");
    EXPECT_EQ(back.curRow(), -1);
    EXPECT_EQ(back.curCol(), -1);
    EXPECT_EQ(back.ReadCell(0, 0), "a,b");
    // The trailing blanks are in the file but are dropped on loading.
    EXPECT_EQ(back.ReadCell(1, 1), "Z");
    EXPECT_EQ(back.cellFore(1, 1), 0x80000008);
    EXPECT_EQ(back.cellBack(1, 1), 0x123456);
    // Tags are not part of the cell file, so "secret" does not come back.
    EXPECT_EQ(back.ReadCellTag(0, 1), "");

    // A 3 x 3 file into a 2 x 2 grid: the cells that fit, nothing beyond.
    ASSERT_TRUE(platform::writeLines(dir / "big.txt", {" 3 ", " 3 ", "A,1,2", "B,1,2", "C,1,2", "D,1,2", "E,1,2", "F,1,2", "G,1,2", "H,1,2", "I,1,2"}));
    GridxModel small;
    small.setRows(2);
    small.setCols(2);
    small.LoadFromFile(dir / "big.txt");
    EXPECT_EQ(small.ReadCell(0, 0), "A");
    EXPECT_EQ(small.ReadCell(0, 1), "B");
    // Cells are placed by the file's own column count: D is the fourth of a 3-wide file, so (1,
    // 0), while C at (0, 2) is passed over and does not spill into the next row.
    EXPECT_EQ(small.ReadCell(1, 0), "D");
    EXPECT_EQ(small.ReadCell(1, 1), "E");
    // Short or damaged files stop where they break; a missing file changes nothing.
    ASSERT_TRUE(platform::writeLines(dir / "bad.txt", {" 2 ", " 2 ", "P,1,2", "no commas"}));
    GridxModel bad;
    bad.setRows(2);
    bad.setCols(2);
    bad.LoadFromFile(dir / "bad.txt");
    EXPECT_EQ(bad.ReadCell(0, 0), "P");
    EXPECT_EQ(bad.ReadCell(0, 1), "");
    bad.LoadFromFile(dir / "missing.txt");
    EXPECT_EQ(bad.ReadCell(0, 0), "P");
    // A colour past 32 bits is a damaged line, never wrapped into a colour.
    struct Case { const char* line; bool read; };
    // The accepted range runs from -2147483648 to 4294967295, the signed and unsigned 32-bit forms
    // together. 4294967306 would become 10 if it were cut to 32 bits.
    constexpr Case kColours[] = {
        {"R,4294967295,-2147483648", true}, {"R,4294967296,1", false}, {"R,1,-2147483649", false},
        {"R,99999999999,1", false}, {"R,1,4294967306", false},
    };
    for (const auto& c : kColours) {
        ASSERT_TRUE(platform::writeLines(dir / "colours.txt", {" 1 ", " 1 ", c.line}));
        GridxModel g;
        g.setRows(2);
        g.setCols(2);
        g.LoadFromFile(dir / "colours.txt");
        EXPECT_EQ(g.ReadCell(0, 0), c.read ? "R" : "") << c.line;
        if (c.read) {
            EXPECT_EQ(g.cellFore(0, 0), 0xFFFFFFFFu) << c.line;
            // The signed form is stored as its unsigned value, so -2147483648 reads back as
            // 0x80000000 and a loaded colour cannot be mistaken for the -1 marker.
            EXPECT_EQ(g.cellBack(0, 0), 0x80000000u) << c.line;
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
