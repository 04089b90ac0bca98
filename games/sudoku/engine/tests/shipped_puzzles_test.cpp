// The shipped puzzle file: every puzzle has exactly one solution (proved by
// the test counter, independent of the engine) and the engine solves it.
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuPuzzleFile.h"
#include "games/sudoku/engine/tests/SolutionCounter.h"
#include "games/sudoku/engine/tests/TestView.h"

#include "platform/files.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace sudoku;
using sudoku::test::SolutionCounter;

namespace {

// An unreadable file comes back as an empty string, so callers check for content before they loop;
// otherwise a missing file would pass with no puzzle tested.
std::string shippedFile()
{
    const char* root = std::getenv("SUITE_TEST_DATA");
    const std::string base = root ? root : ".";
    const auto bytes = platform::readBytes(base + "/../data/Puzzles.sud");
    return bytes ? *bytes : std::string();
}

} // namespace

TEST(SolutionCounter, CountsZeroOneAndMany)
{
    std::string one = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    SolutionCounter full(one);
    // The argument caps the count: 2 is enough to tell a unique solution from several.
    EXPECT_EQ(full.count(2), 1);
    one[0] = '0';
    one[1] = '0';
    EXPECT_EQ(SolutionCounter(one).count(2), 1);
    // Four cells in two boxes holding a b / b a can swap: two solutions.
    const std::string solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    bool swapped = false;
    for (int r1 = 0; r1 < 9 && !swapped; ++r1)
        for (int r2 = r1 + 1; r2 < 9 && !swapped; ++r2)
            for (int c1 = 0; c1 < 9 && !swapped; ++c1)
                for (int c2 = c1 + 1; c2 < 9 && !swapped; ++c2) {
                    // Exactly one of the two holds: same band of rows or same stack of columns.
                    // Both would put the four cells in one box, neither in four boxes, where a
                    // swap changes the digits a box holds. The first match is rows 0 and 3 with
                    // columns 3 and 4: 6 7 over 7 6, so indexes 3, 4, 30 and 31 are blanked.
                    const bool twoBoxes = (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3);
                    const auto at = [&](int r, int c) { return solved[static_cast<std::size_t>(r * 9 + c)]; };
                    if (!twoBoxes || at(r1, c1) != at(r2, c2) || at(r1, c2) != at(r2, c1)) continue;
                    std::string two = solved;
                    for (int i : {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2}) two[static_cast<std::size_t>(i)] = '0';
                    // A cap of 5 shows that 2 is the true count and not the cap.
                    EXPECT_EQ(SolutionCounter(two).count(5), 2);
                    swapped = true;
                }
    EXPECT_TRUE(swapped);
    EXPECT_EQ(SolutionCounter(std::string(81, '0')).count(2), 2);
    std::string clash(81, '0');
    clash[0] = '5';
    clash[1] = '5';
    EXPECT_EQ(SolutionCounter(clash).count(2), 0);
}

TEST(ShippedPuzzles, AtLeastFiftyGradedPuzzlesEachWithOneSolution)
{
    const std::string file = shippedFile();
    ASSERT_FALSE(file.empty());
    const int count = SudokuPuzzleFile::countHeaders(file);
    EXPECT_GE(count, 50);

    std::vector<std::string> grades;
    for (std::string_view line : SudokuPuzzleFile::lines(file)) {
        // The grade is the text after the first space. With no space, npos + 1 wraps to 0 and the
        // whole line is taken, which the order check below rejects.
        if (!line.empty() && line[0] == '#') grades.emplace_back(line.substr(line.find(' ') + 1));
    }
    ASSERT_EQ(static_cast<int>(grades.size()), count);
    const std::vector<std::string> order = {"easy", "medium", "hard"};
    // This index moves forward only, so easy, hard, medium fails: hard moves it to 2, and the
    // search for medium runs off the end.
    std::size_t at = 0;
    for (const std::string& g : grades) {
        while (at < order.size() && order[at] != g) ++at;
        ASSERT_LT(at, order.size()) << "grades run from easy to hard: " << g;
    }
    for (const std::string& g : order) EXPECT_GE(std::count(grades.begin(), grades.end(), g), 10) << g;

    for (int n = 1; n <= count; ++n) {
        const auto read = SudokuPuzzleFile::read(file, n);
        ASSERT_EQ(read.status, SudokuPuzzleFile::Status::Ok) << n;
        EXPECT_EQ(SolutionCounter(read.cells).count(2), 1) << "puzzle " << n;
    }
}

TEST(ShippedPuzzles, TheEngineSolvesEachToItsOneSolution)
{
    const std::string file = shippedFile();
    const int count = SudokuPuzzleFile::countHeaders(file);
    ASSERT_GT(count, 0);
    SudokuEngine engine;
    engine.draws().setClockReseeding(false);
    platform::rng().setState(0x0BEEF1);
    for (int n = 1; n <= count; ++n) {
        const auto read = SudokuPuzzleFile::read(file, n);
        // count() has to run before solution() is read; stopping at one is enough here because
        // uniqueness has its own test.
        SolutionCounter counter(read.cells);
        ASSERT_EQ(counter.count(1), 1);
        test::putPuzzle(engine, read.cells);
        engine.beginFreshSolve(StepLogOff);
        engine.solve();
        // Giving up shows as more placements than the limit, so this separates an abandoned search
        // from a wrong grid.
        EXPECT_LE(engine.counts().placements, engine.settings().retryLimit) << "puzzle " << n << " given up";
        EXPECT_EQ(engine.grid().snapshot(), counter.solution()) << "puzzle " << n;
    }
}
