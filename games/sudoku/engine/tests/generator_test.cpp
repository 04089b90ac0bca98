#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuPuzzleFile.h"
#include "games/sudoku/engine/tests/TempDir.h"
#include "games/sudoku/engine/tests/TestView.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace sudoku;
using namespace sudoku::test;

namespace {

constexpr std::string_view kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

struct BlankFixture : ::testing::Test {
    TestView view;
    SudokuEngine engine{&view};
    void SetUp() override
    {
        engine.setClockReseeding(false);
        platform::rng().setState(0x2468AC);
        putPuzzle(engine, kSolution);
    }
    int blanks() const
    {
        int n = 0;
        for (int cell = 1; cell <= 81; ++cell) n += engine.grid().hasValue(cell) ? 0 : 1;
        return n;
    }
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
    for (const Case c : {Case{"9", "8", 8}, {"54", "54", 54}, {"72", "72", 72}}) {
        putPuzzle(engine, kSolution);
        engine.controls().Option1 = 0;
        engine.controls().TotBlanks = c.total;
        ASSERT_TRUE(engine.PlaceBlanks());
        EXPECT_EQ(engine.controls().TotBlanks, c.written);
        EXPECT_GE(blanks(), c.low) << c.total;
        EXPECT_LE(blanks(), c.low + 1) << c.total;
        if (blanks() == c.low + 1) {
            EXPECT_FALSE(engine.grid().hasValue(41)) << "only the centre can be the extra one";
        }
        for (int cell = 1; cell <= 81; ++cell)
            EXPECT_EQ(engine.grid().hasValue(cell), engine.grid().hasValue(82 - cell)) << cell;
        expectPuzzleOfSolution();
    }
}

TEST_F(BlankFixture, MirrorWithACountBeyondTheGridStillEnds)
{
    // The count box can be edited while a generation lets window events run;
    // a count the grid cannot reach must not keep the mirror loop going.
    for (const char* total : {"200", "81"}) {
        putPuzzle(engine, kSolution);
        engine.controls().Option1 = 0;
        engine.controls().TotBlanks = total;
        ASSERT_TRUE(engine.PlaceBlanks());
        EXPECT_EQ(engine.controls().TotBlanks, "80") << total;
        EXPECT_GE(blanks(), 80) << total;
        for (int cell = 1; cell <= 81; ++cell)
            EXPECT_EQ(engine.grid().hasValue(cell), engine.grid().hasValue(82 - cell)) << cell;
    }
}

TEST_F(BlankFixture, ByBoxBlanksTheSameNumberInEveryBox)
{
    struct Case { const char* total; const char* written; int perBox; };
    for (const Case c : {Case{"54", "54", 6}, {"20", "18", 2}, {"80", "72", 8}, {"3", "9", 1}}) {
        putPuzzle(engine, kSolution);
        engine.controls().Option1 = 1;
        engine.controls().TotBlanks = c.total;
        engine.PlaceBlanks();
        EXPECT_EQ(engine.controls().TotBlanks, c.written);
        for (int box = 1; box <= 9; ++box) {
            int n = 0;
            for (int cell : Index.boxCell[box]) n += engine.grid().hasValue(cell) ? 0 : 1;
            EXPECT_EQ(n, c.perBox) << c.total << " box " << box;
        }
        expectPuzzleOfSolution();
    }
}

TEST_F(BlankFixture, RandomBlanksExactlyTheCount)
{
    engine.controls().Option1 = 2;
    engine.controls().TotBlanks = "54";
    engine.PlaceBlanks();
    EXPECT_EQ(blanks(), 54);
    EXPECT_EQ(engine.controls().TotBlanks, "54");
    expectPuzzleOfSolution();
    EXPECT_EQ(view.clears, 1);
    EXPECT_FALSE(engine.controls().NextStepCommand);
    EXPECT_TRUE(engine.controls().StartCommand);
}

TEST_F(BlankFixture, ShufflesStayPermutations)
{
    for (int round = 0; round < 5; ++round) {
        engine.ShuffleCellOrder();
        engine.ShufflePositionOrder();
        EXPECT_EQ(std::set<int>(engine.CellOrder.begin() + 1, engine.CellOrder.end()).size(), 81u);
        EXPECT_EQ(*std::min_element(engine.CellOrder.begin() + 1, engine.CellOrder.end()), 1);
        EXPECT_EQ(*std::max_element(engine.CellOrder.begin() + 1, engine.CellOrder.end()), 81);
        EXPECT_EQ(std::set<int>(engine.PositionOrder.begin() + 1, engine.PositionOrder.end()),
                  (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
    for (int i = 0; i < 200; ++i) {
        const int d = engine.RandomDigit();
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 9);
    }
}

TEST_F(BlankFixture, ManualPatternBlanksTheDottedCells)
{
    engine.controls().Option1 = 3;
    engine.controls().TotBlanks = "54";
    view.pattern = "." + std::string(79, 'X') + ".";
    engine.PlaceBlanks();
    ASSERT_EQ(view.patternsOffered.size(), 1u);
    std::string offered;
    for (int r = 0; r < 9; ++r) offered += "XXXXXXXXX\r\n";
    EXPECT_EQ(view.patternsOffered[0], offered);
    EXPECT_EQ(blanks(), 2);
    EXPECT_FALSE(engine.grid().hasValue(1));
    EXPECT_FALSE(engine.grid().hasValue(81));
    EXPECT_EQ(engine.controls().TotBlanks, "54");
    EXPECT_EQ(engine.controls().Option1, 3);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(BlankFixture, ManualPatternFallsBackToRandom)
{
    struct Case { std::optional<std::string> pattern; const char* message; };
    const Case cases[] = {
        {std::nullopt, "Random placement will be used"},
        {std::string(81, '.'), "Grid is all blanks, random placement will be used"},
        {std::string(81, 'X') + "..", "There are no blanks in this grid, random placement will be used"},
    };
    for (const Case& c : cases) {
        putPuzzle(engine, kSolution);
        view.messages.clear();
        engine.controls().Option1 = 3;
        engine.controls().TotBlanks = "30";
        view.pattern = c.pattern;
        engine.PlaceBlanks();
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0], c.message);
        EXPECT_EQ(engine.controls().Option1, 2);
        EXPECT_EQ(blanks(), 30);
    }
}

namespace {
struct GeneratorFixture : ::testing::Test {
    TempDir dir;
    TestView view;
    SudokuEngine engine{&view};
    void SetUp() override
    {
        engine.setClockReseeding(false);
        engine.setProgramFolder(dir.path);
        platform::rng().setState(0x13579B);
    }
    std::vector<std::string_view> scratchLines() const
    {
        scratch = TempDir::read(dir.file("PuzTemp.sud"));
        return SudokuPuzzleFile::lines(scratch);
    }
    mutable std::string scratch;
};
} // namespace

TEST_F(GeneratorFixture, BaseDigitsPutDigitDInBoxD)
{
    engine.PlaceBaseDigits();
    for (int box = 1; box <= 9; ++box) {
        int values = 0;
        for (int cell : Index.boxCell[box]) {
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
    engine.controls().TotBlanks = "54";
    engine.controls().Option1 = 2;
    engine.RetryLimit = 100000;
    ASSERT_TRUE(engine.CreateClicked());
    EXPECT_TRUE(engine.CreateUsed);
    EXPECT_EQ(engine.StepState, StepLogOff);
    EXPECT_EQ(engine.controls().PuzNumNow, "NEW");
    EXPECT_EQ(engine.controls().PuzNumber, "New Puzzle (54 blanks)");
    EXPECT_TRUE(engine.NewPuzzle);
    EXPECT_EQ(view.freezes, (std::vector<bool>{true, false}));
    EXPECT_EQ(view.progress.back(), 81);
    EXPECT_TRUE(engine.grid().CheckGridValid());
    int givens = 0;
    for (int cell = 1; cell <= 81; ++cell) {
        givens += engine.grid().given(cell) ? 1 : 0;
        EXPECT_EQ(engine.grid().given(cell), engine.grid().hasValue(cell));
    }
    EXPECT_EQ(givens, 27);

    const auto lines = scratchLines();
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
    EXPECT_EQ(scratch.substr(scratch.size() - 2), "\r\n");

    // A second generation appends a second "#001" puzzle.
    engine.CreateClicked();
    const auto more = scratchLines();
    EXPECT_EQ(more.size(), 20u);
    EXPECT_EQ(more[10], "#001");
}

TEST_F(GeneratorFixture, TheSameSeedMakesTheSamePuzzle)
{
    engine.RetryLimit = 100000;
    engine.CreateClicked();
    const std::string first = engine.grid().snapshot();
    platform::rng().setState(0x13579B);
    SudokuEngine again;
    again.setClockReseeding(false);
    again.setProgramFolder(dir.path);
    again.RetryLimit = 100000;
    again.CreateClicked();
    EXPECT_EQ(again.grid().snapshot(), first);
}

TEST_F(GeneratorFixture, BlankCountOutsideTheRangeIsRefused)
{
    struct Case { const char* total; const char* message; };
    const Case cases[] = {
        {"73", "Cannot have more than 72 blanks"}, {"8", "Must have at least 9 blanks"},
        {"", "Must have at least 9 blanks"}, {"many", "Must have at least 9 blanks"},
    };
    for (const Case& c : cases) {
        view.messages.clear();
        engine.controls().TotBlanks = c.total;
        engine.CreateClicked();
        ASSERT_EQ(view.messages.size(), 1u) << c.total;
        EXPECT_EQ(view.messages[0], c.message);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path / "PuzTemp.sud"));
    EXPECT_FALSE(engine.CreateUsed);

    engine.RetryLimit = 100000;
    for (const char* total : {"9", "72"}) {
        view.messages.clear();
        engine.controls().TotBlanks = total;
        engine.CreateClicked();
        EXPECT_TRUE(view.messages.empty()) << total;
    }
    EXPECT_EQ(scratchLines().size(), 20u);
}

TEST_F(GeneratorFixture, AGenerationThatGivesUpLeavesEverythingUnwritten)
{
    engine.RetryLimit = 5;
    engine.controls().PuzNumNow = "4";
    EXPECT_TRUE(engine.CreateClicked());
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "Tried 5 times, solution aborted");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "PuzTemp.sud"));
    EXPECT_EQ(engine.controls().PuzNumNow, "4");
    EXPECT_EQ(view.freezes, (std::vector<bool>{true, false}));
}

TEST_F(GeneratorFixture, AutoSaveAppendsTheCountAndCountsDown)
{
    std::string ten;
    for (int i = 1; i <= 10; ++i) {
        ten += (i > 1 ? "\r\n#" : "#") + std::to_string(i) + "\r\n";
        for (int r = 0; r < 9; ++r) ten += ".........\r\n";
    }
    const std::string file = dir.write("p.sud", ten);
    engine.controls().FileNow = file;
    engine.controls().NumCreate = "3";
    engine.controls().TotBlanks = "54";
    engine.RetryLimit = 100000;
    std::vector<std::string> countdown;
    view.onEvents = [&] {
        if (countdown.empty() || countdown.back() != engine.controls().NumCreate)
            countdown.push_back(engine.controls().NumCreate);
    };
    ASSERT_TRUE(engine.AutoSaveClicked());
    EXPECT_EQ(countdown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(engine.controls().NumCreate, "3");
    EXPECT_EQ(engine.PuzzleCount, 13);
    EXPECT_EQ(engine.controls().PuzNumNow, "13");
    EXPECT_EQ(engine.controls().PuzNumber, "Puzzle 13 of 13 (54 blanks)");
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
    engine.controls().FileNow = file;
    struct Case { const char* numCreate; const char* totBlanks; std::vector<std::string> messages; };
    const std::vector<Case> cases = {
        {"0", "54", {" 0 puzzles added to file: " + file}},
        {"none", "54", {" 0 puzzles added to file: " + file}},
        {"3", "5", {"Must have at least 9 blanks", " 0 puzzles added to file: " + file}},
    };
    for (const Case& c : cases) {
        view.messages.clear();
        engine.controls().NumCreate = c.numCreate;
        engine.controls().TotBlanks = c.totBlanks;
        engine.AutoSaveClicked();
        EXPECT_EQ(view.messages, c.messages) << c.numCreate;
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(GeneratorFixture, AutoSaveSkipsTriesThatGaveUp)
{
    const std::string file = dir.file("p.sud");
    engine.controls().FileNow = file;
    engine.controls().NumCreate = "2";
    engine.controls().TotBlanks = "54";
    engine.RetryLimit = 5;
    engine.AutoSaveClicked();
    const std::vector<std::string> expected = {"Tried 5 times, solution aborted", "Tried 5 times, solution aborted",
                                               " 0 puzzles added to file: " + file};
    EXPECT_EQ(view.messages, expected);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(engine.controls().NumCreate, "2");
}
