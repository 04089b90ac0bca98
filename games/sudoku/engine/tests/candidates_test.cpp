#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/tests/Puzzles.h"
#include "games/sudoku/engine/tests/TestView.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sudoku;
using namespace sudoku::test;

TEST(ComputeCandidates, ModeOneOnAnEmptyGridOffersEveryDigitAndTouchesNothingElse)
{
    TestView view;
    SudokuEngine engine(&view);
    int result = 42;
    ASSERT_TRUE(engine.ComputeCandidates(result, 1));
    EXPECT_EQ(result, 42);
    for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(engine.grid().candidateText(cell), "123456789");
    for (int box = 1; box <= 9; ++box) EXPECT_EQ(engine.MissingInBox[box], 9);
    EXPECT_EQ(engine.UnsolvedCount, 81);
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(view.progress.empty());
    EXPECT_TRUE(engine.GuessList().empty());
}

TEST(ComputeCandidates, ModeOneKeepsGivenTextsAndEmptiesPlacedCells)
{
    SudokuEngine engine;
    putPuzzle(engine, kEasy);
    engine.editGrid()->setValue(2, 7); // placed, not given
    engine.editGrid()->setCandidateText(2, "7");
    int result = -1;
    engine.ComputeCandidates(result, 1);
    EXPECT_EQ(engine.grid().candidateText(1), "8");
    EXPECT_EQ(engine.grid().candidateText(2), "");
    // Cell 4 (row 1, column 4, box 2): row 1 holds 8 9 7, column 4 holds 5 9, box 2 holds 8 3 1.
    EXPECT_EQ(engine.grid().candidateText(4), "246");
    EXPECT_EQ(engine.UnsolvedCount, 81 - 27);
    EXPECT_EQ(engine.MissingInBox[1], 9 - 4) << "8, 9, 1 given and 7 placed";
}

TEST(ComputeCandidates, AFullGridIsReportedSolved)
{
    TestView view;
    SudokuEngine engine(&view);
    putPuzzle(engine, kSolution);
    engine.StepState = StepRunOn;
    int result = 0;
    engine.ComputeCandidates(result, 0);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(engine.GuessList().empty());
    EXPECT_TRUE(view.logged("The puzzle is solved"));
}

TEST(ComputeCandidates, ADeadCellEndsTheFullPassWithItsNumberAndNoLog)
{
    TestView view;
    SudokuEngine engine(&view);
    // Cell 1 sees 1-8 in its row and 9 in its column.
    std::string cells(81, '.');
    const std::string row = ".12345678";
    cells.replace(0, 9, row);
    cells[27] = '9';
    putPuzzle(engine, cells);
    engine.StepState = StepRunOn;
    int result = 0;
    engine.ComputeCandidates(result, 0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(engine.grid().candidateText(1), "");
    for (const auto& [colour, text] : view.log) EXPECT_EQ(text.rfind("All rules", 0), std::string::npos) << text;
}

TEST(ComputeCandidates, GuessListPutsFewestCandidatesThenFullestBoxThenLowestCellFirst)
{
    TestView view;
    SudokuEngine engine(&view);
    putPuzzle(engine, kHard);
    engine.StepState = StepLogOff;
    int result = 0;
    engine.ComputeCandidates(result, 0);
    EXPECT_EQ(result, -1);
    const auto& list = engine.GuessList();
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    for (const std::string& key : list) {
        ASSERT_GE(key.size(), 15u) << key;
        EXPECT_EQ(key.substr(4, 2), "SQ");
        EXPECT_EQ(key.substr(8, 2), "BX");
        EXPECT_EQ(key.substr(12, 2), "VL");
        const int cell = std::stoi(key.substr(6, 2));
        EXPECT_FALSE(engine.grid().given(cell)) << key;
        EXPECT_EQ(key.substr(14), engine.grid().candidateText(cell)) << key;
        EXPECT_EQ(std::stoi(key.substr(0, 2)), engine.grid().candidateCount(cell)) << key;
        EXPECT_EQ(std::stoi(key.substr(2, 2)), engine.MissingInBox[Index.BoxOfCell[cell]]) << key;
        EXPECT_EQ(std::stoi(key.substr(10, 2)), Index.BoxOfCell[cell]) << key;
    }
}

TEST(ComputeCandidates, GuessKeyLayout)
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
    engine.StepState = StepLogOff;
    int result = 0;
    engine.ComputeCandidates(result, 0);
    EXPECT_EQ(engine.MissingInBox[2], 2);
    const auto& list = engine.GuessList();
    EXPECT_NE(std::find(list.begin(), list.end(), "0202SQ05BX02VL48"), list.end());
}

TEST(ComputeCandidates, OnlySinglesLeftGives999)
{
    TestView view;
    SudokuEngine engine(&view);
    std::string cells(kSolution);
    cells[0] = '.';
    cells[80] = '.';
    putPuzzle(engine, cells);
    engine.StepState = StepRunOn;
    int result = 0;
    engine.ComputeCandidates(result, 0);
    EXPECT_EQ(result, 999);
    EXPECT_TRUE(view.logged("The puzzle is solved, will place remaining 2 known values in grid"));
    // Rule 1 placed both singles; the list names them with keys of one candidate.
    ASSERT_EQ(engine.GuessList().size(), 2u);
    EXPECT_EQ(engine.GuessList()[0].substr(0, 2), "01");
}
