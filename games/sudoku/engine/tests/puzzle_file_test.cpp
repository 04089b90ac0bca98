/*
 * Checks the puzzle reader and appender on their own, then the engine's load and save built on the
 * same file format. Reader tests pass strings straight to the parser, while appender tests write
 * into a temporary directory and compare the resulting bytes exactly. The engine tests share a
 * fixture that writes a three-puzzle file before each test and a view that records messages, log
 * lines, waits and saves. Grid cells are numbered from 1, but the strings compared with them are
 * indexed from 0, so string position 27 is cell 28. Tests that force a write failure switch it off
 * again before they go on.
 */
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuPuzzleFile.h"
#include "games/sudoku/engine/tests/Puzzles.h"
#include "games/sudoku/engine/tests/TempDir.h"
#include "games/sudoku/engine/tests/TestView.h"

#include "platform/files.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace sudoku;
using namespace sudoku::test;
using Status = SudokuPuzzleFile::Status;

namespace {

// With the default line end a row takes 11 bytes and the whole grid 99, so tests cut the text at
// multiples of 11: 55 bytes keep five rows, 33 keep three. The puzzle needs its 81 characters, as
// substr throws once a row would start beyond the end.
std::string rows(std::string_view puzzle, const char* end = "\r\n")
{
    std::string out;
    for (std::size_t r = 0; r < 9; ++r) out += std::string(puzzle.substr(r * 9, 9)) + end;
    return out;
}

// Gives the form in which the reader and the grid snapshot report cells, with '0' for a blank.
// Expected values therefore do not depend on which character a puzzle constant uses for its
// blanks.
std::string asCells(std::string_view puzzle)
{
    std::string out(puzzle);
    for (char& c : out)
        if (c < '1' || c > '9') c = '0';
    return out;
}

const std::string kBlankRow = ".........\r\n";

} // namespace

// A puzzle's number is its position among the headers, not the number written after the #. Here
// the labels run 7, 7, 1, so asking for 3 gives the one labelled #1 and asking for 7 finds
// nothing. Minus one means the last puzzle.
TEST(PuzzleReader, FindsPuzzlesByCountingHeaders)
{
    const std::string file = "notes\r\nmore notes\r\n\r\nstill not a puzzle\r\n#7 first\r\n" + rows(kEasy) +
                             "\r\n#7\r\n" + rows(kHard) + "\r\n#1\r\n" + rows(kEasy);
    // The number is a double so that a fraction can be asked for: 1.5 is not rounded to a
    // neighbouring puzzle but reported as NotFound, just like 0.
    struct Case { double number; Status status; std::string_view cells; };
    const Case cases[] = {
        {1, Status::Ok, kEasy}, {2, Status::Ok, kHard}, {3, Status::Ok, kEasy}, {-1, Status::Ok, kEasy},
        {7, Status::NotFound, ""}, {0, Status::NotFound, ""}, {1.5, Status::NotFound, ""},
    };
    for (const Case& c : cases) {
        const auto read = SudokuPuzzleFile::read(file, c.number);
        // The header count is filled in even when the number asked for is not found.
        EXPECT_EQ(read.count, 3) << c.number;
        EXPECT_EQ(read.status, c.status) << c.number;
        if (c.status == Status::Ok) {
            EXPECT_EQ(read.cells, asCells(c.cells)) << c.number;
        }
    }
}

TEST(PuzzleReader, ReadsShortRowsExtraCharactersAndOddBlanks)
{
    // The three blank rows bring the lines after the header up to nine. With fewer the read would
    // end in ReadError and none of the row checks below would be reached.
    const std::string file = "#1\r\n1.3\r\n1 3 5 7 9\r\n9\tx\r\n123456789XYZ\r\n\r\n0000000005\r\n" + kBlankRow +
                             kBlankRow + kBlankRow;
    const auto read = SudokuPuzzleFile::read(file, 1);
    // This has to stop the test on failure, because substr throws when its start lies beyond the
    // end of the cells.
    ASSERT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.cells.substr(0, 9), "103000000");
    EXPECT_EQ(read.cells.substr(9, 9), "103050709");
    EXPECT_EQ(read.cells.substr(18, 9), "900000000") << "tab and letter are blanks";
    EXPECT_EQ(read.cells.substr(27, 9), "123456789") << "characters after the ninth are ignored";
    EXPECT_EQ(read.cells.substr(36, 9), "000000000") << "an empty line is an all-blank row";
    EXPECT_EQ(read.cells.substr(45, 9), "000000000") << "the tenth character is never read";
}

TEST(PuzzleReader, TakesLinesAsTheyComeAfterTheHeader)
{
    // A blank line after the header is row 1; the real ninth row is not read.
    const std::string gap = "#1\r\n\r\n" + rows(kEasy);
    auto read = SudokuPuzzleFile::read(gap, 1);
    ASSERT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.cells.substr(0, 9), "000000000");
    // The empty line took row 1, so the first eight rows of the puzzle, 8 * 9 = 72 characters,
    // move down by one.
    EXPECT_EQ(read.cells.substr(9, 72), asCells(kEasy).substr(0, 72));

    // Eight rows then the next header: "#2" is the ninth row, a 2 in column 2.
    std::string eight = "#1\r\n" + rows(kEasy);
    // Taking off the last 11 bytes removes the ninth row with its line end. The reader does not
    // stop at a header while it still needs rows, so the # becomes a blank in column 1.
    eight = eight.substr(0, eight.size() - 11) + "#2\r\n" + rows(kHard);
    read = SudokuPuzzleFile::read(eight, 1);
    ASSERT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.cells.substr(72, 9), "020000000");
}

TEST(PuzzleReader, FailuresAndLineEnds)
{
    EXPECT_EQ(SudokuPuzzleFile::read("", 1).status, Status::NoPuzzles);
    EXPECT_EQ(SudokuPuzzleFile::read("no header here\r\n", 1).status, Status::NoPuzzles);
    // The second puzzle keeps five of its nine rows. The cut spoils only that puzzle: number 1
    // still reads, and number 2 gives ReadError.
    const std::string truncated = "#1\r\n" + rows(kEasy) + "\r\n#2\r\n" + rows(kHard).substr(0, 11 * 5);
    EXPECT_EQ(SudokuPuzzleFile::read(truncated, 1).status, Status::Ok);
    EXPECT_EQ(SudokuPuzzleFile::read(truncated, 2).status, Status::ReadError);

    for (const char* end : {"\n", "\r"}) {
        const auto read = SudokuPuzzleFile::read(std::string("#1") + end + rows(kHard, end), 1);
        ASSERT_EQ(read.status, Status::Ok);
        EXPECT_EQ(read.cells, asCells(kHard));
    }

    std::string many;
    // A bare # counts as a header without any number. One header more than kMaxPuzzles makes the
    // whole read fail, even though puzzle 1 was asked for.
    for (int i = 0; i < SudokuPuzzleFile::kMaxPuzzles + 1; ++i) many += "#\n";
    EXPECT_EQ(SudokuPuzzleFile::read(many, 1).status, Status::ReadError);
}

// Counting and reading must agree on what a header is, so each case checks countHeaders and the
// count from read against the same number. A header counts even when no rows follow it: a file
// holding just "#" has one header and still gives ReadError for puzzle 1.
TEST(PuzzleReader, AHeaderIsAHashWhereALineStartsWhateverEndsTheLines)
{
    const std::string hard = rows(kHard);
    struct Case {
        const char* what;
        std::string file;
        int count;     // headers
        double number; // the puzzle asked for
        Status status;
    };
    // In the case of a row that starts with #, that row becomes header 2, and the nine rows after
    // it belong to puzzle 2. In the LF CR case the two characters are not one line end: the CR
    // ends an empty line of its own, so the # after it still starts a line.
    const Case cases[] = {
        {"a # inside a line", "notes #1\r\n" + hard, 0, 1, Status::NoPuzzles},
        {"an indented #", " #1\r\n" + hard, 0, 1, Status::NoPuzzles},
        {"a # inside a row", "#1\r\n12#\r\n" + hard, 1, 1, Status::Ok},
        {"a row that starts with #", "#1\r\n#23456789\r\n" + hard, 2, 2, Status::Ok},
        {"after a lone CR", "#1\r" + rows(kHard, "\r") + "#2\r" + rows(kEasy, "\r"), 2, 2, Status::Ok},
        {"after LF CR, an empty line between", "#1\n" + rows(kHard, "\n") + "\r#2\n" + rows(kEasy, "\n"), 2, -1, Status::Ok},
        {"the last line without an end", "#1\r\n" + hard + "#2", 2, 2, Status::ReadError},
        {"the first byte", "#", 1, 1, Status::ReadError},
        {"past the last header", "#1\r\n" + hard, 1, 2, Status::NotFound},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SudokuPuzzleFile::countHeaders(c.file), c.count) << c.what;
        const SudokuPuzzleFile::Read read = SudokuPuzzleFile::read(c.file, c.number);
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_EQ(read.count, c.count) << c.what;
    }
    // The rows read are the nine lines after the header asked for.
    EXPECT_EQ(SudokuPuzzleFile::read("#1\r\n12#\r\n" + hard, 1).cells, "120000000" + asCells(kHard).substr(0, 72));
    EXPECT_EQ(SudokuPuzzleFile::read("#1\r" + rows(kHard, "\r") + "#2\r" + rows(kEasy, "\r"), 2).cells, asCells(kEasy));
    EXPECT_EQ(SudokuPuzzleFile::read("#1\n" + rows(kHard, "\n") + "\r#2\n" + rows(kEasy, "\n"), -1).cells,
              asCells(kEasy));
}

TEST(PuzzleAppender, WritesExactLinesAndNumbersByHeaderCount)
{
    TempDir dir;
    const std::string puzzle = std::string(kEasy);
    // An impossible start value shows that append sets the number itself.
    int number = -5;

    const std::string fresh = dir.file("new.sud");
    ASSERT_TRUE(SudokuPuzzleFile::append(fresh, puzzle, number));
    EXPECT_EQ(number, 1);
    EXPECT_EQ(TempDir::read(fresh), "#1\r\n" + rows(kEasy));

    const std::string empty = dir.write("empty.sud", "");
    ASSERT_TRUE(SudokuPuzzleFile::append(empty, puzzle, number));
    EXPECT_EQ(TempDir::read(empty), "#1\r\n" + rows(kEasy));

    // All three headers carry the same label, so the 4 given to the new puzzle can only come from
    // counting headers. A file that already has content gets an empty line before the new header,
    // while a new or empty file starts directly with #1.
    const std::string old = "#001\r\n" + rows(kHard) + "#001\r\n" + rows(kHard) + "#001\r\n" + rows(kHard);
    const std::string three = dir.write("three.sud", old);
    ASSERT_TRUE(SudokuPuzzleFile::append(three, puzzle, number));
    EXPECT_EQ(number, 4);
    EXPECT_EQ(TempDir::read(three), old + "\r\n#4\r\n" + rows(kEasy));

    // The empty line only ends a last line that had no line end.
    const std::string open = dir.write("open.sud", "#1\r\n" + rows(kHard).substr(0, 99));
    ASSERT_TRUE(SudokuPuzzleFile::append(open, puzzle, number));
    EXPECT_EQ(number, 2);
    EXPECT_EQ(TempDir::read(open), "#1\r\n" + rows(kHard).substr(0, 99) + "\r\n#2\r\n" + rows(kEasy));
}

TEST(PuzzleAppender, ReportsAFileThatCannotBeWritten)
{
    TempDir dir;
    int number = 0;
    EXPECT_FALSE(SudokuPuzzleFile::append(dir.file("missing/dir/x.sud"), std::string(kEasy), number));
}

TEST(PuzzleAppender, AWriteThatFailsHalfWayLeavesTheFileAsItWas)
{
    TempDir dir;
    const std::string old = "#1\r\n" + rows(kHard);
    const std::string file = dir.write("p.sud", old);
    int number = 0;
    // The limit lies 20 bytes past the old content: 6 for the empty line and the header, then 14
    // into the rows, which is the first row and three characters of the second. The old bytes must
    // survive although the write had got beyond them.
    platform::failAtomicWritesAfter(old.size() + 20); // the disk fills inside the new puzzle
    const platform::WriteResult written = SudokuPuzzleFile::append(file, std::string(kEasy), number);
    // The forced failure stays in force until it is cleared, and the second append below has to
    // succeed.
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.errnum, ENOSPC) << "the reason travels to the caller";
    EXPECT_EQ(TempDir::read(file), old);
    EXPECT_EQ(SudokuPuzzleFile::read(TempDir::read(file), -1).status, Status::Ok);

    ASSERT_TRUE(SudokuPuzzleFile::append(file, std::string(kEasy), number));
    EXPECT_EQ(number, 2);
    EXPECT_EQ(TempDir::read(file), old + "\r\n#2\r\n" + rows(kEasy));
}

namespace {
// The file holds an easy, a hard and again an easy puzzle, so number 2 can be told from its
// neighbours and the last one is number 3. The view is declared before the engine that keeps a
// pointer to it, and so outlives it.
struct LoadFixture : ::testing::Test {
    TempDir dir;
    TestView view;
    SudokuEngine engine{&view};
    std::string path;
    void SetUp() override
    {
        path = dir.write("p.sud", "#1\r\n" + rows(kEasy) + "\r\n#2\r\n" + rows(kHard) + "\r\n#3\r\n" + rows(kEasy));
    }
};
} // namespace

// Follows one successful load through everything it touches: place in the file, grid, colours,
// log, controls and view calls. The counts must fit together, as 22 givens and 59 blanks make 81
// cells. The mode is run-on beforehand and StepWaiting afterwards, so a test that wants run-on
// after a load has to set it again.
TEST_F(LoadFixture, LoadShowsThePuzzleAndExplainsIt)
{
    engine.setStepMode(StepRunOn);
    ASSERT_TRUE(engine.loadPuzzle(path, 2));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(engine.puzzlePlace().count, 3);
    EXPECT_EQ(engine.puzzlePlace().current, 2);
    EXPECT_EQ(engine.controls().puzzleNumberText, "2");
    EXPECT_EQ(engine.controls().puzzleNumberCaption, "Puzzle 2 of 3 (59 blanks)");
    EXPECT_EQ(engine.grid().snapshot(), asCells(kHard));
    EXPECT_EQ(engine.counts().givens, 22);
    EXPECT_TRUE(engine.grid().given(3));
    EXPECT_EQ(engine.grid().candidateText(3), "4") << "a given cell's candidate is its digit";
    EXPECT_EQ(engine.looks().at(3).boxBack, engine.colours().givenBack);
    EXPECT_EQ(engine.looks().at(1).boxBack, engine.colours().candidateBack);
    EXPECT_FALSE(engine.grid().candidateText(1).empty()) << "candidates were computed";
    const std::vector<std::string> expected = {
        "Puzzle has been read and analysed",
        "Possible candidate numbers for each cell are shown in 'Choices for cells'",
        "",
        "There are 59 blank cells in the puzzle",
        "",
        "Click Start to commence",
    };
    EXPECT_EQ(view.texts(), expected);
    EXPECT_EQ(view.waits, 0) << "a load never waits for Next Step";
    EXPECT_EQ(engine.stepMode(), StepWaiting);
    EXPECT_EQ(view.saves, 1);
    EXPECT_EQ(view.clears, 1);
    EXPECT_FALSE(engine.controls().nextStepEnabled);
    EXPECT_TRUE(engine.controls().startEnabled);
    EXPECT_TRUE(engine.controls().editEnabled);
    EXPECT_EQ(view.progress.back(), -1);
}

// The upper-case name is matched to the existing p.sud for loading and for appending. The append
// returns 4 because it counted the three puzzles already there instead of starting a new file at
// 1.
TEST_F(LoadFixture, FileNamesMatchWithoutRegardToCase)
{
    engine.setStepMode(StepRunOn);
    const std::string other = dir.file("P.SUD");
    ASSERT_TRUE(engine.loadPuzzle(other, 2));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(engine.grid().snapshot(), asCells(kHard));
    int number = 0;
    ASSERT_TRUE(SudokuPuzzleFile::append(other, std::string(kEasy), number));
    EXPECT_EQ(number, 4);
    EXPECT_FALSE(std::filesystem::exists(other)) << "the existing spelling is kept";
}

TEST_F(LoadFixture, LastPuzzleAndTheManualTab)
{
    // With the manual tab showing, a load also tells the view about it once.
    view.manualTab = true;
    engine.loadPuzzle(path, -1);
    EXPECT_EQ(engine.puzzlePlace().current, 3);
    EXPECT_EQ(engine.controls().puzzleNumberText, "3");
    EXPECT_EQ(view.manualChoices, 1);
}

// StepLogOff keeps the load's own lines out of the log, yet the load still puts the mode back to
// StepWaiting.
TEST_F(LoadFixture, AfterAFinishedSolveTheLoadWritesNoLog)
{
    engine.setStepMode(StepLogOff);
    engine.loadPuzzle(path, 1);
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(engine.stepMode(), StepWaiting);
}

TEST_F(LoadFixture, FailuresShowTheirMessages)
{
    const std::string none = dir.write("none.sud", "just text\r\n");
    const std::string shortFile = dir.write("short.sud", "#1\r\n" + rows(kEasy).substr(0, 33));
    struct Case { std::string file; double number; std::string message; };
    const Case cases[] = {
        {path, 7, "Puzzle number 7 not found in file: " + path},
        {none, 1, none + " does not appear to have any puzzles"},
        {dir.file("missing.sud"), 1, "Error reading Puzzle File: " + dir.file("missing.sud")},
        {shortFile, 1, "Error reading Puzzle File: " + shortFile},
    };
    for (const Case& c : cases) {
        view.messages.clear();
        // The snapshot is taken anew for each case, since a failed load must leave the grid
        // exactly as it found it.
        const std::string before = engine.grid().snapshot();
        engine.loadPuzzle(c.file, c.number);
        ASSERT_EQ(view.messages.size(), 1u) << c.message;
        EXPECT_EQ(view.messages[0], c.message);
        EXPECT_EQ(engine.grid().snapshot(), before) << c.message;
    }
    EXPECT_EQ(view.saves, 0);
}

// Unlike a file that cannot be read, a puzzle with duplicate givens does replace the grid, so the
// user can see and correct the digits. The load stops after that: no candidates, no log lines and
// no save.
TEST_F(LoadFixture, DuplicateGivensStayOnTheGridWithoutCandidates)
{
    std::string bad(kEasy);
    bad[1] = '8';
    const std::string file = dir.write("bad.sud", "#1\r\n" + rows(bad));
    engine.loadPuzzle(file, 1);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "This Puzzle does not appear to be valid, please check fixed values for duplicates");
    EXPECT_EQ(engine.grid().value(2), 8);
    EXPECT_EQ(engine.looks().at(2).boxBack, engine.colours().givenBack);
    EXPECT_EQ(engine.grid().candidateText(4), "") << "candidates were not computed";
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(view.saves, 0);
}

TEST_F(LoadFixture, ADeadCellIsReportedButTheLoadGoesOn)
{
    // Cell 1 is blank and sees 1 to 8 in its row. The 9 at string position 27 is cell 28, in row 4
    // of column 1, which takes the last digit away. No digit is repeated in a row, column or box,
    // so the duplicate check passes and only the dead cell is reported.
    std::string dead(81, '.');
    dead.replace(0, 9, ".12345678");
    dead[27] = '9';
    const std::string file = dir.write("dead.sud", "#1\r\n" + rows(dead));
    engine.setStepMode(StepRunOn);
    engine.loadPuzzle(file, 1);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "This Puzzle appears unsolvable!! Please check fixed values");
    ASSERT_FALSE(view.log.empty());
    EXPECT_EQ(view.log.back(), std::make_pair(Red, std::string("This puzzle does not appear to have a solution!")));
    EXPECT_EQ(view.saves, 1);
}

TEST_F(LoadFixture, SaveWritesOnlyTheGivens)
{
    engine.setStepMode(StepRunOn);
    engine.loadPuzzle(path, 1);
    engine.setCreatedPuzzle(true);
    // The load left the mode at StepWaiting, so run-on is set again before solving.
    engine.setStepMode(StepRunOn);
    engine.solve();
    // The grid must be full here, otherwise the test could not show that the solved digits are
    // left out of the file.
    ASSERT_EQ(engine.grid().snapshot().find('0'), std::string::npos);
    const std::string target = dir.file("out.sud");
    // A number that does not fit the target file is chosen on purpose: after the save the current
    // puzzle must be 1, the position actually written.
    engine.choosePuzzle(7);
    ASSERT_TRUE(engine.savePuzzle(target));
    EXPECT_FALSE(engine.puzzlePlace().isNew);
    EXPECT_EQ(TempDir::read(target), "#1\r\n" + rows(kEasy));
    EXPECT_EQ(engine.puzzlePlace().count, 1);
    EXPECT_EQ(engine.controls().puzzleNumberText, "1");
    EXPECT_EQ(engine.controls().puzzleNumberCaption, "Puzzle 1 of 1 (55 blanks)");
    EXPECT_EQ(engine.puzzlePlace().current, 1);

    engine.savePuzzle(path);
    EXPECT_EQ(engine.puzzlePlace().count, 4);
    EXPECT_EQ(engine.controls().puzzleNumberCaption, "Puzzle 4 of 4 (55 blanks)");
}

// With no given to colour, the method still goes over all the cells and clears their candidates,
// along with the solve message. The engine has no view here, so this must also work without one.
TEST(ColourGivens, WithoutGivensEveryCandidateTextIsEmptied)
{
    SudokuEngine engine;
    putCandidates(engine, {{1, "12"}, {80, "9"}});
    engine.controls().solveMessage = "x";
    engine.colourGivens();
    for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(engine.grid().candidates(cell), 0);
    EXPECT_EQ(engine.controls().solveMessage, "");
}

TEST_F(LoadFixture, ALoadInStepModeEndsWithoutWaitingForNextStep)
{
    // Next Step is disabled after a load, so a waiting last line could only
    // be ended by ticking Pause; the engine would stay busy meanwhile.
    for (const StepMode state : {StepWaiting, StepProceed}) {
        // A new view and engine for each mode let the wait and save counts start from zero.
        TestView v;
        SudokuEngine e(&v);
        e.setStepMode(state);
        ASSERT_TRUE(e.loadPuzzle(path, 1));
        EXPECT_EQ(v.waits, 0) << state;
        ASSERT_FALSE(v.log.empty()) << state;
        EXPECT_EQ(v.log.back(), std::make_pair(Black, std::string("Click Start to commence"))) << state;
        EXPECT_EQ(e.stepMode(), StepWaiting) << state;
        EXPECT_EQ(v.saves, 1) << state;
        EXPECT_FALSE(e.busy());
    }
}

// Both ways of failing must leave the engine's count, caption and number text as the load of
// puzzle 2 set them, and the file's bytes as they were.
TEST_F(LoadFixture, ASaveThatCannotBeWrittenSaysSoAndChangesNothing)
{
    engine.setStepMode(StepRunOn);
    engine.loadPuzzle(path, 2);
    const std::string before = TempDir::read(path);
    const std::string caption = engine.controls().puzzleNumberCaption;
    struct Case { std::string target; bool failWrite; };
    const Case cases[] = {
        {dir.file("missing/out.sud"), false},
        {path, true},
    };
    for (const Case& c : cases) {
        view.messages.clear();
        if (c.failWrite) platform::failAtomicWritesAfter(5);
        const bool ok = engine.savePuzzle(c.target);
        // The failure must be off before the expected reason is worked out, because the
        // missing-folder case gets its reason from a real write to the same path.
        platform::failAtomicWritesAfter(std::nullopt);
        EXPECT_FALSE(ok) << c.target;
        ASSERT_EQ(view.messages.size(), 1u) << c.target;
        // The system's reason follows the name: no folder, or a full disk.
        const std::string why = c.failWrite ? platform::WriteResult{platform::WriteError::Failed, ENOSPC}.reason()
                                            : platform::writeAtomic(c.target, "x").reason();
        ASSERT_FALSE(why.empty());
        EXPECT_EQ(view.messages[0], "Error writing Puzzle File: " + c.target + " (" + why + ")");
        EXPECT_EQ(engine.puzzlePlace().count, 3) << c.target;
        EXPECT_EQ(engine.controls().puzzleNumberCaption, caption) << c.target;
        EXPECT_EQ(engine.controls().puzzleNumberText, "2") << c.target;
    }
    EXPECT_EQ(TempDir::read(path), before);
}
