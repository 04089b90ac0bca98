/*
 * Checks what findCandidates leaves in the grid, the counts, the log and its result, and how
 * SudokuGuesses sorts and hands back its keys. The engine tests put a puzzle on the grid, run
 * findCandidates in mode 0 or 1 and read the engine's state afterwards. The GuessKeys tests need
 * no engine: they set candidates on a grid, list cells with listCell and close the list with
 * finishList, or save guesses and take them back.
 */
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/tests/Puzzles.h"
#include "games/sudoku/engine/tests/TestView.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sudoku;
using namespace sudoku::test;

TEST(Candidates, ModeOneOnAnEmptyGridOffersEveryDigitAndTouchesNothingElse)
{
    TestView view;
    SudokuEngine engine(&view);
    // 42 is a marker: mode 1 must not write a result, so the value has to come through the call
    // unchanged.
    int result = 42;
    ASSERT_TRUE(engine.findCandidates(result, 1));
    EXPECT_EQ(result, 42);
    for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(engine.grid().candidateText(cell), "123456789");
    for (int box = 1; box <= 9; ++box) EXPECT_EQ(engine.counts().missingInBox[box], 9);
    EXPECT_EQ(engine.counts().unsolved, 81);
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(view.progress.empty());
    EXPECT_TRUE(engine.guesses().list().empty());
}

TEST(Candidates, ModeOneKeepsGivenTextsAndEmptiesPlacedCells)
{
    SudokuEngine engine;
    putPuzzle(engine, kEasy);
    engine.editGrid()->setValue(2, 7); // placed, not given
    // The cell gets a candidate text first, so that the empty text after the call shows it was
    // cleared and not merely never set.
    engine.editGrid()->setCandidateText(2, "7");
    int result = -1;
    engine.findCandidates(result, 1);
    EXPECT_EQ(engine.grid().candidateText(1), "8");
    EXPECT_EQ(engine.grid().candidateText(2), "");
    // Cell 4 (row 1, column 4, box 2): row 1 holds 8 9 7, column 4 holds 5 9, box 2 holds 8 3 1.
    EXPECT_EQ(engine.grid().candidateText(4), "246");
    // kEasy has 26 givens, and the 7 placed in cell 2 makes 27 filled cells.
    EXPECT_EQ(engine.counts().unsolved, 81 - 27);
    EXPECT_EQ(engine.counts().missingInBox[1], 9 - 4) << "8, 9, 1 given and 7 placed";
}

TEST(Candidates, AFullGridIsReportedSolved)
{
    TestView view;
    SudokuEngine engine(&view);
    putPuzzle(engine, kSolution);
    engine.setStepMode(StepRunOn);
    int result = 0;
    engine.findCandidates(result, 0);
    // An unsolved grid with cells left to guess also gives -1, as kHard does below; the empty
    // guess list and the log line are what tell a solved grid apart.
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(engine.guesses().list().empty());
    EXPECT_TRUE(view.logged("The puzzle is solved"));
}

TEST(Candidates, ADeadCellEndsTheFullPassWithItsNumberAndNoLog)
{
    TestView view;
    SudokuEngine engine(&view);
    // Cell 1 sees 1-8 in its row and 9 in its column.
    std::string cells(81, '.');
    const std::string row = ".12345678";
    cells.replace(0, 9, row);
    // Index 27 is cell 28, in row 4 and column 1 but outside box 1, so the 9 reaches cell 1
    // through the column alone.
    cells[27] = '9';
    putPuzzle(engine, cells);
    engine.setStepMode(StepRunOn);
    int result = 0;
    engine.findCandidates(result, 0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(engine.grid().candidateText(1), "");
    // rfind with position 0 looks for the words at the start of the line only; npos means that the
    // line does not begin with them.
    for (const auto& [colour, text] : view.log) EXPECT_EQ(text.rfind("All rules", 0), std::string::npos) << text;
}

TEST(Candidates, GuessListPutsFewestCandidatesThenFullestBoxThenLowestCellFirst)
{
    TestView view;
    SudokuEngine engine(&view);
    putPuzzle(engine, kHard);
    engine.setStepMode(StepLogOff);
    int result = 0;
    engine.findCandidates(result, 0);
    EXPECT_EQ(result, -1);
    const auto& list = engine.guesses().list();
    ASSERT_FALSE(list.empty());
    for (std::size_t i = 1; i < list.size(); ++i) {
        const GuessKey& a = list[i - 1];
        const GuessKey& b = list[i];
        // The three fields are compared in turn, the next one only on a tie. The last comparison
        // is strict, so a cell listed twice would fail too.
        const bool before = a.choiceCount != b.choiceCount    ? a.choiceCount < b.choiceCount
                            : a.missingInBox != b.missingInBox ? a.missingInBox < b.missingInBox
                                                               : a.cell < b.cell;
        EXPECT_TRUE(before) << "cells " << a.cell << " and " << b.cell;
    }
    // A key repeats what the grid and the box counts hold, so a key that was not brought up to
    // date after a change to its cell or box would differ here.
    for (const GuessKey& key : list) {
        const int cell = key.cell;
        EXPECT_FALSE(engine.grid().given(cell)) << cell;
        EXPECT_EQ(maskText(key.choices), engine.grid().candidateText(cell)) << cell;
        EXPECT_EQ(key.choiceCount, engine.grid().candidateCount(cell)) << cell;
        EXPECT_EQ(key.missingInBox, engine.counts().missingInBox[kIndex.boxOfCell[cell]]) << cell;
        EXPECT_EQ(key.box, kIndex.boxOfCell[cell]) << cell;
    }
}

TEST(Candidates, GuessKeyLayout)
{
    // Cell 5 (box 2) with the candidates 4 and 8 in a box lacking three digits.
    SudokuEngine engine;
    std::string cells(81, '.');
    // Box 2 gets 1 2 3 5 6 7 (six values); row 1 and column 5 hold the rest
    // except 4 and 8.
    cells[3] = '1';  // cell 4
    cells[5] = '2';  // cell 6
    cells[12] = '3'; // cell 13
    cells[13] = '5'; // cell 14
    cells[14] = '6'; // cell 15
    cells[21] = '7'; // cell 22
    cells[22] = '9'; // cell 23 (column 5, box 2)
    putPuzzle(engine, cells);
    engine.setStepMode(StepLogOff);
    int result = 0;
    engine.findCandidates(result, 0);
    // Seven digits stand in box 2, which leaves 9 - 7 = 2 missing. They are 4 and 8, and both open
    // cells of the box, 5 and 24, can take either, so neither is a single.
    EXPECT_EQ(engine.counts().missingInBox[2], 2);
    const auto& list = engine.guesses().list();
    // The key's fields in order: choice count 2, missing in box 2, cell 5, box 2, then the choices
    // as a mask.
    EXPECT_NE(std::find(list.begin(), list.end(), GuessKey{2, 2, 5, 2, Mask(bit(4) | bit(8))}), list.end());
}

TEST(Candidates, OnlySinglesLeftGives999)
{
    TestView view;
    SudokuEngine engine(&view);
    std::string cells(kSolution);
    // Opening the two opposite corners leaves one candidate in each, 5 in cell 1 and 9 in cell 81,
    // so there is nothing to guess.
    cells[0] = '.';
    cells[80] = '.';
    putPuzzle(engine, cells);
    engine.setStepMode(StepRunOn);
    int result = 0;
    engine.findCandidates(result, 0);
    EXPECT_EQ(result, 999);
    EXPECT_TRUE(view.logged("The puzzle is solved, will place remaining 2 known values in grid"));
    // Rule 1 placed both singles; the list names them with keys of one candidate.
    ASSERT_EQ(engine.guesses().list().size(), 2u);
    EXPECT_EQ(engine.guesses().list()[0].choiceCount, 1);
}

// The later fields pull against the earlier ones: the first key has the emptiest box and the
// second has cell 81, so sorting by the fields in another order would show.
TEST(GuessKeys, OrderByFewestChoicesThenFullestBoxThenLowestCell)
{
    // Each key differs from the next in one field only.
    const std::vector<GuessKey> ordered = {
        {1, 9, 80, 9, bit(3)},          {2, 1, 81, 9, Mask(bit(1) | bit(2))}, {2, 3, 4, 2, Mask(bit(5) | bit(6))},
        {2, 3, 7, 3, Mask(bit(5) | bit(6))}, {3, 0, 1, 1, Mask(bit(1) | bit(2) | bit(3))},
    };
    SudokuGrid grid;
    SudokuGuesses guesses;
    // Listed in reverse, the finished list comes out in order.
    for (auto k = ordered.rbegin(); k != ordered.rend(); ++k) {
        grid.setCandidates(k->cell, k->choices);
        // The choices are read from the grid, so they must be set before the cell is listed; the
        // box count is handed in.
        guesses.listCell(grid, k->cell, k->missingInBox);
    }
    EXPECT_FALSE(guesses.current());
    guesses.finishList();
    EXPECT_TRUE(guesses.current());
    EXPECT_EQ(guesses.list(), ordered);
}

TEST(GuessKeys, AListInCellOrderComesOutAsOneInAnyOrder)
{
    // Ties in the candidate count and in the box count, listed in cell order
    // as the candidate computation lists them, and shuffled.
    const std::vector<GuessKey> keys = {
        {3, 2, 2, 1, Mask(bit(1) | bit(2) | bit(3))}, {2, 5, 9, 3, Mask(bit(4) | bit(5))}, {2, 2, 11, 1, Mask(bit(6) | bit(8))},
        {9, 0, 30, 4, kAllDigits},                   {2, 5, 31, 5, Mask(bit(1) | bit(9))}, {1, 9, 40, 5, bit(7)},
        {2, 2, 44, 6, Mask(bit(2) | bit(3))},        {3, 0, 70, 9, Mask(bit(4) | bit(5) | bit(6))}, {2, 5, 81, 9, Mask(bit(7) | bit(8))},
    };
    std::vector<GuessKey> expected = keys;
    // The expected order comes from GuessKey's own less-than, which ties finishList to it; the
    // test above has the order written out by hand.
    std::sort(expected.begin(), expected.end());
    for (const std::vector<int>& order : {std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}, std::vector<int>{8, 3, 0, 5, 1, 7, 2, 6, 4}}) {
        SudokuGrid grid;
        SudokuGuesses guesses;
        for (int i : order) {
            const GuessKey& k = keys[static_cast<std::size_t>(i)];
            grid.setCandidates(k.cell, k.choices);
            guesses.listCell(grid, k.cell, k.missingInBox);
        }
        guesses.finishList();
        EXPECT_TRUE(guesses.current());
        EXPECT_EQ(guesses.list(), expected) << "listed starting with cell " << keys[static_cast<std::size_t>(order[0])].cell;
    }
    // A box count past 9 is sorted as well.
    SudokuGrid grid;
    SudokuGuesses guesses;
    grid.setCandidates(5, Mask(bit(1) | bit(2)));
    grid.setCandidates(6, Mask(bit(3) | bit(4)));
    guesses.listCell(grid, 5, 12);
    guesses.listCell(grid, 6, 3);
    // Both cells have two choices, so the box counts decide: 3 comes before 12, which puts cell 6
    // ahead of cell 5 although its number is higher.
    guesses.finishList();
    ASSERT_EQ(guesses.list().size(), 2u);
    EXPECT_EQ(guesses.list()[0].cell, 6);
    EXPECT_EQ(guesses.list()[1].cell, 5);
}

TEST(GuessKeys, TheLatestGuessComesBackFirstWithItsGrid)
{
    SudokuGuesses guesses;
    SudokuGrid first, second;
    first.setValue(1, 5);
    second.setValue(1, 5);
    second.setValue(2, 6);
    guesses.save(12, bit(3), first);
    guesses.save(40, Mask(bit(7) | bit(9)), second);
    SavedGuess latest = guesses.takeLatest();
    // The key to retry has zero in both counts although two choices remain; it becomes the only
    // entry of the list, so it needs no sorting. Cell 40 is row 5, column 4, hence box 5.
    EXPECT_EQ(latest.retry, (GuessKey{0, 0, 40, 5, Mask(bit(7) | bit(9))}));
    EXPECT_EQ(latest.before.snapshot(), second.snapshot());
    guesses.retry(latest.retry);
    EXPECT_EQ(guesses.list(), std::vector<GuessKey>{latest.retry});
    EXPECT_EQ(guesses.takeLatest().retry.cell, 12);
    EXPECT_TRUE(guesses.saved().empty());
}
