/*
 * Checks how a solved grid is blanked into a puzzle and how whole puzzles are made, written and
 * counted. The BlankFixture tests put kSolution on the grid, set the spread and the wanted count
 * in the controls and call blankSolvedGrid. The GeneratorFixture tests call createPuzzle or
 * createAndSavePuzzles and read the files these leave in a temporary folder. Whether a puzzle has
 * one solution is judged by SolutionCounter, apart from the engine. Both fixtures fix the random
 * state first, so a failure can be repeated.
 */
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuPuzzleFile.h"
#include "games/sudoku/engine/tests/Puzzles.h"
#include "games/sudoku/engine/tests/SolutionCounter.h"
#include "games/sudoku/engine/tests/TempDir.h"
#include "games/sudoku/engine/tests/TestView.h"

#include "platform/files.h"
#include "tests/support/file_size_limit.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <cstdlib>
#include <array>
#include <initializer_list>
#include <set>

using namespace sudoku;
using namespace sudoku::test;

namespace {

// Starts with all 81 cells given, so each blank found later was made by the engine. Tests that
// loop over cases must put the solution back themselves, because blanking changes the grid.
struct BlankFixture : ::testing::Test {
    TestView view;
    // Declared after the view whose address it takes: members are destroyed in reverse order, so
    // the view outlives the engine.
    SudokuEngine engine{&view};
    void SetUp() override
    {
        engine.draws().setClockReseeding(false);
        platform::rng().setState(0x2468AC);
        putPuzzle(engine, kSolution);
    }
    int blanks() const
    {
        int n = 0;
        for (int cell = 1; cell <= 81; ++cell) n += engine.grid().hasValue(cell) ? 0 : 1;
        return n;
    }
    void expectOneSolution() const
    {
        // A limit of 2 is enough to judge: 1 means a single solution, 2 means at least two, and 0
        // means that the digits clash or cannot be completed.
        EXPECT_EQ(SolutionCounter(engine.grid().snapshot()).count(2), 1) << engine.grid().snapshot();
    }
    // A finished puzzle has two kinds of cell: a digit that is given and equals the solution's, or
    // a blank that is not given and has no candidates.
    void expectPuzzleOfSolution() const
    {
        for (int cell = 1; cell <= 81; ++cell) {
            const bool has = engine.grid().hasValue(cell);
            EXPECT_EQ(engine.grid().given(cell), has) << cell;
            if (has) {
                EXPECT_EQ(engine.grid().value(cell), kSolution[static_cast<std::size_t>(cell - 1)] - '0');
            } else {
                EXPECT_EQ(engine.grid().candidates(cell), 0) << cell;
            }
        }
    }
};

} // namespace

TEST_F(BlankFixture, MirrorBlanksSymmetricPairsAndEvensTheCount)
{
    struct Case { const char* total; const char* written; int low; };
    // The odd 9 is written back as 8, four pairs. Cell 41 is its own mirror, so blanking it adds a
    // single blank and the grid may end one above the written count, such as 55 for 54.
    for (const Case c : {Case{"9", "8", 8}, {"40", "40", 40}, {"54", "54", 54}}) {
        putPuzzle(engine, kSolution);
        engine.controls().blankSpread = sudoku::BlankSpread::Mirror;
        engine.controls().blanksWanted = c.total;
        ASSERT_TRUE(engine.blankSolvedGrid());
        EXPECT_EQ(engine.controls().blanksWanted, c.written);
        EXPECT_GE(blanks(), c.low) << c.total;
        EXPECT_LE(blanks(), c.low + 1) << c.total;
        if (blanks() == c.low + 1) {
            EXPECT_FALSE(engine.grid().hasValue(41)) << "only the centre can be the extra one";
        }
        // 82 - cell is the cell turned half round the centre: 1 goes with 81, 10 with 72, and 41
        // with itself.
        for (int cell = 1; cell <= 81; ++cell)
            EXPECT_EQ(engine.grid().hasValue(cell), engine.grid().hasValue(82 - cell)) << cell;
        expectPuzzleOfSolution();
        expectOneSolution();
        EXPECT_EQ(engine.controls().createNote, "") << c.total;
    }
}

TEST_F(BlankFixture, CountsNoPuzzleWithOneSolutionReachesEndAndSaySo)
{
    // No puzzle with one solution has 64 or more blanks; a count beyond the
    // grid (the count box stays editable while a generation runs) must end
    // too. Every distribution stops where one more blank would allow a
    // second solution, keeps its shape and says how far it got.
    using S = sudoku::BlankSpread;
    struct Case { S spread; const char* total; const char* written; int asked; };
    // Here written is the text left in blanksWanted and asked is the number the note names. Mirror
    // goes up to 80, its 40 pairs, and ByBox up to 72, eight a box; both write the cut count back.
    // Random leaves the text alone and cuts only the number, so 99999999999 stays in the box while
    // the note says 81. Texts with an exponent are read as the large numbers they stand for.
    const Case cases[] = {
        {S::Mirror, "72", "72", 72}, {S::Mirror, "200", "80", 80}, {S::Mirror, "81", "80", 80},
        {S::Mirror, "1e300", "80", 80}, {S::ByBox, "72", "72", 72}, {S::ByBox, "80", "72", 72},
        {S::ByBox, "1e12", "72", 72}, {S::Random, "72", "72", 72}, {S::Random, "81", "81", 81},
        {S::Random, "99999999999", "99999999999", 81},
    };
    for (const Case& c : cases) {
        putPuzzle(engine, kSolution);
        engine.controls().blankSpread = c.spread;
        engine.controls().blanksWanted = c.total;
        ASSERT_TRUE(engine.blankSolvedGrid());
        const std::string what = std::to_string(static_cast<int>(c.spread)) + " " + c.total;
        EXPECT_EQ(engine.controls().blanksWanted, c.written) << what;
        EXPECT_LT(blanks(), 64) << what;
        EXPECT_GT(blanks(), 40) << what << ": stopped long before one solution needed it";
        expectPuzzleOfSolution();
        expectOneSolution();
        EXPECT_EQ(engine.controls().createNote, std::to_string(blanks()) + " blanks, not " + std::to_string(c.asked) +
                                                    ": any more would give the puzzle a second solution")
            << what;
        // Stopped only where it had to: blanking any digit (any pair for
        // the mirror) still shown where the distribution wanted one more
        // would give a second solution.
        auto needed = [&](std::initializer_list<int> cells) {
            // Works on a copy of the grid's text, so the grid under test is not changed; the
            // counter takes '0' as an open cell.
            std::string open = engine.grid().snapshot();
            for (int cell : cells) open[static_cast<std::size_t>(cell - 1)] = '0';
            // The search stops at its limit, so 2 stands for two or more solutions.
            return SolutionCounter(open).count(2) == 2;
        };
        for (int cell = 1; cell <= 81; ++cell) {
            if (!engine.grid().hasValue(cell)) continue;
            if (c.spread == S::Mirror) {
                EXPECT_TRUE(engine.grid().hasValue(82 - cell)) << what << " mirror of " << cell;
                // For cell 41 the pair names the centre twice, which opens that one cell.
                EXPECT_TRUE(needed({cell, 82 - cell})) << what << " pair " << cell;
            } else if (c.spread == S::ByBox) {
                // One blank per box per round: a box that ends short of its
                // share ran out of digits it could give.
                const int box = kIndex.boxOfCell[cell];
                int inBox = 0;
                for (int k : kIndex.boxCell[box]) inBox += engine.grid().hasValue(k) ? 0 : 1;
                // Both ByBox cases come down to 72, a share of 72 / 9 = 8 blanks a box. A box that
                // has its 8 is finished, so its last digit says nothing about the limit.
                if (inBox < c.asked / 9) {
                    EXPECT_TRUE(needed({cell})) << what << " cell " << cell;
                }
            } else {
                EXPECT_TRUE(needed({cell})) << what << " cell " << cell;
            }
        }
    }
}

TEST_F(BlankFixture, ByBoxBlanksTheSameNumberInEveryBox)
{
    struct Case { const char* total; const char* written; int perBox; };
    // The count is made a multiple of nine: 20 is cut to 18, two a box, while 3 is raised to 9
    // because a box gets at least one blank.
    for (const Case c : {Case{"36", "36", 4}, {"20", "18", 2}, {"45", "45", 5}, {"3", "9", 1}}) {
        putPuzzle(engine, kSolution);
        engine.controls().blankSpread = sudoku::BlankSpread::ByBox;
        engine.controls().blanksWanted = c.total;
        engine.blankSolvedGrid();
        EXPECT_EQ(engine.controls().blanksWanted, c.written);
        for (int box = 1; box <= 9; ++box) {
            int n = 0;
            for (int cell : kIndex.boxCell[box]) n += engine.grid().hasValue(cell) ? 0 : 1;
            EXPECT_EQ(n, c.perBox) << c.total << " box " << box;
        }
        expectPuzzleOfSolution();
        expectOneSolution();
        EXPECT_EQ(engine.controls().createNote, "") << c.total;
    }
}

TEST_F(BlankFixture, RandomBlanksExactlyTheCount)
{
    engine.controls().blankSpread = sudoku::BlankSpread::Random;
    engine.controls().blanksWanted = "54";
    engine.blankSolvedGrid();
    EXPECT_EQ(blanks(), 54);
    EXPECT_EQ(engine.controls().blanksWanted, "54");
    expectPuzzleOfSolution();
    expectOneSolution();
    EXPECT_EQ(engine.controls().createNote, "");
    // Blanking also resets the window's state: log and hints are emptied once, Next Step is off
    // and Start is on.
    EXPECT_EQ(view.clears, 1);
    EXPECT_FALSE(engine.controls().nextStepEnabled);
    EXPECT_TRUE(engine.controls().startEnabled);
}

TEST_F(BlankFixture, ManualPatternBlanksTheDottedCells)
{
    engine.controls().blankSpread = sudoku::BlankSpread::Manual;
    engine.controls().blanksWanted = "54";
    // One dot at each end of 81 characters blanks cells 1 and 81. The pattern alone decides: the
    // grid ends with 2 blanks, and the 54 is neither aimed at nor overwritten.
    view.pattern = "." + std::string(79, 'X') + ".";
    engine.blankSolvedGrid();
    ASSERT_EQ(view.patternsOffered.size(), 1u);
    std::string offered;
    // The dialog is offered nine rows of X, each with a line end, whereas the pattern it returns
    // here is 81 characters in one run.
    for (int r = 0; r < 9; ++r) offered += "XXXXXXXXX\r\n";
    EXPECT_EQ(view.patternsOffered[0], offered);
    EXPECT_EQ(blanks(), 2);
    EXPECT_FALSE(engine.grid().hasValue(1));
    EXPECT_FALSE(engine.grid().hasValue(81));
    EXPECT_EQ(engine.controls().blanksWanted, "54");
    EXPECT_EQ(engine.controls().blankSpread, sudoku::BlankSpread::Manual);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(BlankFixture, ManualPatternFallsBackToRandom)
{
    struct Case { std::optional<std::string> pattern; const char* message; };
    // No pattern stands for a cancelled dialog. The last pattern has 83 characters: its two dots
    // lie past cell 81, so they blank nothing and it counts as a pattern without blanks.
    const Case cases[] = {
        {std::nullopt, "Random placement will be used"},
        {std::string(81, '.'), "Grid is all blanks, random placement will be used"},
        {std::string(81, 'X') + "..", "There are no blanks in this grid, random placement will be used"},
    };
    for (const Case& c : cases) {
        putPuzzle(engine, kSolution);
        view.messages.clear();
        // The fallback leaves Random in the controls, so Manual must be chosen again for each
        // case.
        engine.controls().blankSpread = sudoku::BlankSpread::Manual;
        engine.controls().blanksWanted = "30";
        view.pattern = c.pattern;
        engine.blankSolvedGrid();
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0], c.message);
        EXPECT_EQ(engine.controls().blankSpread, sudoku::BlankSpread::Random);
        EXPECT_EQ(blanks(), 30);
    }
}

namespace {
// Gives the engine a new temporary folder as its program folder, so PuzTemp.sud does not exist
// when a test starts. The folder is the first member and therefore goes last, after the engine
// that writes to it.
struct GeneratorFixture : ::testing::Test {
    TempDir dir;
    TestView view;
    SudokuEngine engine{&view};
    void SetUp() override
    {
        engine.draws().setClockReseeding(false);
        engine.setProgramFolder(dir.path);
        platform::rng().setState(0x13579B);
    }
    std::vector<std::string_view> scratchLines() const
    {
        // The returned lines are views into this text, so it is kept in a member. Another call
        // replaces it, and the lines from the call before must not be used any more.
        scratch = TempDir::read(dir.file("PuzTemp.sud"));
        return SudokuPuzzleFile::lines(scratch);
    }
    mutable std::string scratch;
};
} // namespace

// Nine different digits, one to a box, cannot clash in a row or column whichever cells they stand
// in, so the grid begins without a conflict.
TEST_F(GeneratorFixture, BaseDigitsPutDigitDInBoxD)
{
    engine.placeSeedDigits();
    for (int box = 1; box <= 9; ++box) {
        int values = 0;
        for (int cell : kIndex.boxCell[box]) {
            if (!engine.grid().hasValue(cell)) continue;
            ++values;
            EXPECT_EQ(engine.grid().value(cell), box);
            EXPECT_TRUE(engine.grid().given(cell));
        }
        EXPECT_EQ(values, 1) << box;
    }
}

TEST_F(GeneratorFixture, CreateMakesAValidPuzzleAndAppendsItToTheScratchFile)
{
    engine.controls().blanksWanted = "54";
    engine.controls().blankSpread = sudoku::BlankSpread::Random;
    // A high limit keeps the solve within createPuzzle from giving up, which would leave no puzzle
    // to check.
    setRetryLimit(engine, 100000);
    ASSERT_TRUE(engine.createPuzzle());
    EXPECT_TRUE(engine.createdPuzzle());
    EXPECT_EQ(engine.stepMode(), StepLogOff);
    EXPECT_EQ(engine.controls().puzzleNumberText, "NEW");
    EXPECT_EQ(engine.controls().puzzleNumberCaption, "New Puzzle (54 blanks)");
    EXPECT_TRUE(engine.puzzlePlace().isNew);
    // Drawing of the grid frame is locked once and unlocked once, in that order.
    EXPECT_EQ(view.freezes, (std::vector<bool>{true, false}));
    EXPECT_EQ(view.progress.back(), 81);
    EXPECT_TRUE(engine.grid().noClashes());
    int givens = 0;
    for (int cell = 1; cell <= 81; ++cell) {
        givens += engine.grid().given(cell) ? 1 : 0;
        EXPECT_EQ(engine.grid().given(cell), engine.grid().hasValue(cell));
    }
    // 54 blanks leave 81 - 54 = 27 givens.
    EXPECT_EQ(givens, 27);

    const auto lines = scratchLines();
    // One header line and nine rows make ten lines a puzzle.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "#001");
    std::string cells;
    for (std::size_t r = 1; r <= 9; ++r) {
        EXPECT_EQ(lines[r].size(), 9u);
        cells += lines[r];
    }
    EXPECT_EQ(std::count(cells.begin(), cells.end(), '.'), 54);
    for (int cell = 1; cell <= 81; ++cell) {
        const char c = cells[static_cast<std::size_t>(cell - 1)];
        EXPECT_EQ(c == '.' ? 0 : c - '0', engine.grid().value(cell)) << cell;
    }
    // The last row ends its line, so the header of the next puzzle appended starts on a line of
    // its own.
    EXPECT_EQ(scratch.substr(scratch.size() - 2), "\r\n");

    // A second generation appends a second "#001" puzzle.
    engine.createPuzzle();
    const auto more = scratchLines();
    EXPECT_EQ(more.size(), 20u);
    EXPECT_EQ(more[10], "#001");
}

TEST_F(GeneratorFixture, MadePuzzlesHaveExactlyOneSolutionOverManySeeds)
{
    // Every distribution, 40 seeds each, counts from easy to the most one
    // solution allows; each puzzle is checked by the test's own counter and
    // must be a blanking of the grid the engine solved.
    setRetryLimit(engine, 100000);
    using S = sudoku::BlankSpread;
    struct Case { S spread; const char* total; };
    // Seven cases with 40 seeds each make the 280 puzzles counted at the end.
    const Case cases[] = {{S::Mirror, "54"}, {S::Mirror, "62"}, {S::ByBox, "54"}, {S::ByBox, "63"},
                          {S::Random, "50"}, {S::Random, "60"}, {S::Manual, "54"}};
    int shortOnes = 0, made = 0;
    for (const Case& c : cases) {
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            // Each seed gives its own start state, and every case runs through the same 40. A
            // failed count names spread and seed, which is enough to set up that puzzle again.
            platform::rng().setState(0x10000 + seed * 7919);
            engine.controls().blankSpread = c.spread;
            engine.controls().blanksWanted = c.total;
            // The manual pattern: every cell but the first row's.
            view.pattern = std::string(9, 'X') + std::string(72, '.');
            ASSERT_TRUE(engine.createPuzzle());
            const std::string cells = engine.grid().snapshot();
            SolutionCounter counter(cells);
            ASSERT_EQ(counter.count(2), 1) << "spread " << static_cast<int>(c.spread) << " seed " << seed << ": " << cells;
            const int blanks = static_cast<int>(std::count(cells.begin(), cells.end(), '0'));
            EXPECT_EQ(engine.controls().puzzleNumberCaption, "New Puzzle (" + std::to_string(blanks) + " blanks)");
            // For the manual spread the asked count is the pattern's 72 dots, not the 54 in
            // blanksWanted.
            const int asked = c.spread == S::Manual ? 72 : std::atoi(c.total);
            if (blanks < asked) {
                ++shortOnes;
                // Finding the words at position 0 checks only how the note begins; the number it
                // names as asked is left open here.
                EXPECT_EQ(engine.controls().createNote.rfind(std::to_string(blanks) + " blanks, not ", 0), 0u) << engine.controls().createNote;
            } else {
                EXPECT_EQ(engine.controls().createNote, "");
            }
            ++made;
        }
    }
    EXPECT_EQ(made, 280);
    // All 40 manual runs fall short, since a lone first row leaves rows 2 and 3 free to change
    // places and so never fixes one solution. More than 40 therefore needs at least one high count
    // that met the limit too.
    EXPECT_GT(shortOnes, 40) << "the high counts and the manual pattern must meet the limit";
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(GeneratorFixture, ANoteSaysWhenOneSolutionAllowsFewerBlanks)
{
    setRetryLimit(engine, 100000);
    engine.controls().blankSpread = sudoku::BlankSpread::Random;
    engine.controls().blanksWanted = "72";
    ASSERT_TRUE(engine.createPuzzle());
    const std::string cells = engine.grid().snapshot();
    const int blanks = static_cast<int>(std::count(cells.begin(), cells.end(), '0'));
    EXPECT_LT(blanks, 72);
    EXPECT_EQ(engine.controls().createNote,
              std::to_string(blanks) + " blanks, not 72: any more would give the puzzle a second solution");
    EXPECT_EQ(engine.controls().puzzleNumberCaption, "New Puzzle (" + std::to_string(blanks) + " blanks)");
    EXPECT_TRUE(view.messages.empty()) << "a note in the window, no box to click away";
    // The scratch file holds the puzzle as made.
    const auto lines = scratchLines();
    ASSERT_EQ(lines.size(), 10u);
    std::string saved;
    for (std::size_t r = 1; r <= 9; ++r) saved += lines[r];
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '.'), blanks);

    // The next puzzle that reaches its count clears the note, and so does
    // loading a puzzle from a file.
    engine.controls().blanksWanted = "40";
    ASSERT_TRUE(engine.createPuzzle());
    EXPECT_EQ(engine.controls().createNote, "");
    engine.controls().blanksWanted = "72";
    ASSERT_TRUE(engine.createPuzzle());
    // The note must be there again before the load, or finding it empty afterwards would prove
    // nothing.
    ASSERT_NE(engine.controls().createNote, "");
    EXPECT_TRUE(engine.puzzlePlace().isNew);
    // The file does not exist yet, so the saved puzzle becomes its number 1 and stops being a new
    // one.
    ASSERT_TRUE(engine.savePuzzle(dir.file("made.sud")));
    EXPECT_FALSE(engine.puzzlePlace().isNew) << "the saved puzzle is one of the file";
    EXPECT_EQ(engine.puzzlePlace().current, 1);
    ASSERT_TRUE(engine.loadPuzzle(dir.file("made.sud"), 1));
    EXPECT_EQ(engine.controls().createNote, "");
}

TEST_F(GeneratorFixture, TheSameSeedMakesTheSamePuzzle)
{
    setRetryLimit(engine, 100000);
    engine.createPuzzle();
    const std::string first = engine.grid().snapshot();
    // The first puzzle moved the shared generator on, so the fixture's state is set once more
    // before the second engine draws from it.
    platform::rng().setState(0x13579B);
    // This engine has no view, so equal puzzles also show that the window has no part in the
    // result.
    SudokuEngine again;
    again.draws().setClockReseeding(false);
    again.setProgramFolder(dir.path);
    setRetryLimit(again, 100000);
    again.createPuzzle();
    EXPECT_EQ(again.grid().snapshot(), first);
}

TEST_F(GeneratorFixture, BlankCountOutsideTheRangeIsRefused)
{
    struct Case { const char* total; const char* message; };
    // createPuzzle refuses a count outside 9 to 72 with a message, unlike blankSolvedGrid, which
    // takes a count such as 200 and cuts it. An empty text and one without a number are refused as
    // too few.
    const Case cases[] = {
        {"73", "Cannot have more than 72 blanks"}, {"8", "Must have at least 9 blanks"},
        {"", "Must have at least 9 blanks"}, {"many", "Must have at least 9 blanks"},
    };
    for (const Case& c : cases) {
        view.messages.clear();
        engine.controls().blanksWanted = c.total;
        engine.createPuzzle();
        ASSERT_EQ(view.messages.size(), 1u) << c.total;
        EXPECT_EQ(view.messages[0], c.message);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path / "PuzTemp.sud"));
    EXPECT_FALSE(engine.createdPuzzle());

    setRetryLimit(engine, 100000);
    // Both ends of the range are accepted; the two puzzles make the 2 x 10 lines expected in the
    // scratch file.
    for (const char* total : {"9", "72"}) {
        view.messages.clear();
        engine.controls().blanksWanted = total;
        engine.createPuzzle();
        EXPECT_TRUE(view.messages.empty()) << total;
    }
    EXPECT_EQ(scratchLines().size(), 20u);
}

TEST_F(GeneratorFixture, AReadOnlyScratchFileIsLeftAsItIsAndToldOnce)
{
    setRetryLimit(engine, 100000);
    engine.controls().blanksWanted = "30";
    engine.createPuzzle();
    const std::string before = TempDir::read(dir.file("PuzTemp.sud"));
    // The file must exist before it can be made read-only, which is why one puzzle is created
    // first.
    std::filesystem::permissions(dir.file("PuzTemp.sud"), std::filesystem::perms::owner_read);
    view.messages.clear();
    engine.createPuzzle();
    engine.createPuzzle();
    // Two creations fail to append, yet the message comes for the first one only.
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "The new puzzle could not be added to PuzTemp.sud: " +
                                    platform::WriteResult{platform::WriteError::ReadOnlyFile}.reason());
    EXPECT_EQ(TempDir::read(dir.file("PuzTemp.sud")), before);
}

TEST_F(GeneratorFixture, AnAppendTheSystemStopsSaysWhyInTheSystemsWords)
{
    setRetryLimit(engine, 100000);
    engine.controls().blanksWanted = "30";
    engine.createPuzzle();
    // The limit is set 3 bytes above this size, less than the four characters of the "#001"
    // header, so the append cannot be completed.
    const std::uintmax_t size = std::filesystem::file_size(dir.file("PuzTemp.sud"));
    view.messages.clear();
    {
        // The system lets the file grow by a few bytes only, as a full disk would.
        testsupport::FileSizeLimit full(size + 3);
        engine.createPuzzle();
    }
    ASSERT_EQ(view.messages.size(), 1u);
    // EFBIG is the system's error for a file that would grow past the size allowed; the message
    // must carry its text.
    EXPECT_EQ(view.messages[0], "The new puzzle could not be added to PuzTemp.sud: " +
                                    (platform::WriteResult{platform::WriteError::Failed, EFBIG}.reason()));
}

TEST_F(GeneratorFixture, AGenerationThatGivesUpLeavesEverythingUnwritten)
{
    setRetryLimit(engine, 5);
    engine.controls().puzzleNumberText = "4";
    // Returning true does not mean that a puzzle was made: a solve that gives up returns it as
    // well. The message, the missing scratch file and the puzzle number still at "4" show what
    // happened.
    EXPECT_TRUE(engine.createPuzzle());
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "Tried 5 times, solution aborted");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "PuzTemp.sud"));
    EXPECT_EQ(engine.controls().puzzleNumberText, "4");
    // The grid frame is unlocked on this way out too; if it stayed locked, the window could not
    // draw the grid again.
    EXPECT_EQ(view.freezes, (std::vector<bool>{true, false}));
}

TEST_F(GeneratorFixture, AutoSaveAppendsTheCountAndCountsDown)
{
    // Ten puzzles of blanks only, with an empty line between them. Their headers are plain numbers
    // such as "#1", without the leading zeros of the scratch file.
    std::string ten;
    for (int i = 1; i <= 10; ++i) {
        ten += (i > 1 ? "\r\n#" : "#") + std::to_string(i) + "\r\n";
        for (int r = 0; r < 9; ++r) ten += ".........\r\n";
    }
    const std::string file = dir.write("p.sud", ten);
    engine.controls().puzzleFilePath = file;
    engine.controls().createCount = "3";
    engine.controls().blanksWanted = "54";
    setRetryLimit(engine, 100000);
    std::vector<std::string> countdown;
    view.onEvents = [&] {
        // Events may run more than once while a puzzle is made, so a count is noted only when it
        // differs from the last one.
        if (countdown.empty() || countdown.back() != engine.controls().createCount)
            countdown.push_back(engine.controls().createCount);
    };
    ASSERT_TRUE(engine.createAndSavePuzzles());
    EXPECT_EQ(countdown, (std::vector<std::string>{"3", "2", "1", "0"}));
    // The box counts down to 0 while the puzzles are made and then gets the user's number back.
    EXPECT_EQ(engine.controls().createCount, "3");
    // The three new puzzles follow the ten in the file, and the last one, number 13, is the
    // current puzzle.
    EXPECT_EQ(engine.puzzlePlace().count, 13);
    EXPECT_EQ(engine.controls().puzzleNumberText, "13");
    EXPECT_EQ(engine.controls().puzzleNumberCaption, "Puzzle 13 of 13 (54 blanks)");
    EXPECT_EQ(SudokuPuzzleFile::countHeaders(TempDir::read(file)), 13);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], " 3 puzzles added to file: " + file);
    const auto read = SudokuPuzzleFile::read(TempDir::read(file), 13);
    ASSERT_EQ(read.status, SudokuPuzzleFile::Status::Ok);
    EXPECT_EQ(std::count(read.cells.begin(), read.cells.end(), '0'), 54);
}

TEST_F(GeneratorFixture, AutoSaveWithNothingToMakeOrARefusedCountSavesNothing)
{
    const std::string file = dir.file("p.sud");
    engine.controls().puzzleFilePath = file;
    struct Case { const char* numCreate; const char* totBlanks; std::vector<std::string> messages; };
    // A count without a number in it makes as many puzzles as 0 does. In the last case the refused
    // blank count ends the run at once: three puzzles are wanted, but the refusal is told once.
    // The closing message comes in every case.
    const std::vector<Case> cases = {
        {"0", "54", {" 0 puzzles added to file: " + file}},
        {"none", "54", {" 0 puzzles added to file: " + file}},
        {"3", "5", {"Must have at least 9 blanks", " 0 puzzles added to file: " + file}},
    };
    for (const Case& c : cases) {
        view.messages.clear();
        engine.controls().createCount = c.numCreate;
        engine.controls().blanksWanted = c.totBlanks;
        engine.createAndSavePuzzles();
        EXPECT_EQ(view.messages, c.messages) << c.numCreate;
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(GeneratorFixture, AutoSaveSkipsTriesThatGaveUp)
{
    const std::string file = dir.file("p.sud");
    engine.controls().puzzleFilePath = file;
    engine.controls().createCount = "2";
    engine.controls().blanksWanted = "54";
    setRetryLimit(engine, 5);
    engine.createAndSavePuzzles();
    // A try that gives up uses up its turn: a count of 2 brings two such messages and no further
    // tries, then the total of 0.
    const std::vector<std::string> expected = {"Tried 5 times, solution aborted", "Tried 5 times, solution aborted",
                                               " 0 puzzles added to file: " + file};
    EXPECT_EQ(view.messages, expected);
    // The puzzle file is not created when there is nothing to put in it.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(engine.controls().createCount, "2");
}
