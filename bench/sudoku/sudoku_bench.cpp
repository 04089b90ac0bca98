// Solving speed of the sudoku engine (rules, guessing, log off) against a
// plain bitmask backtracking solver (the tests' solution counter, stopping
// at the first solution), over the shipped puzzles and 1,000
// puzzles made by the engine's generator from a fixed seed. Both report
// puzzles per second; their ratio is the engine's cost of explaining itself.
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuPuzzleFile.h"
#include "games/sudoku/engine/tests/SolutionCounter.h"

#include "platform/files.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace sudoku;

// The shipped puzzles followed by 1,000 generated ones, as 81-character texts.
const std::vector<std::string>& puzzles()
{
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out;
        const auto bytes = platform::readBytes(std::filesystem::path(SUDOKU_DATA) / "Puzzles.sud");
        if (bytes) {
            const int count = SudokuPuzzleFile::countHeaders(*bytes);
            for (int n = 1; n <= count; ++n) out.push_back(SudokuPuzzleFile::read(*bytes, n).cells);
        }
        SudokuEngine maker;
        maker.draws().setClockReseeding(false);
        const auto scratch = std::filesystem::temp_directory_path() / "sudoku-bench";
        std::filesystem::create_directories(scratch);
        maker.setProgramFolder(scratch);
        platform::rng().setState(0x5EED);
        maker.controls().blanksWanted = "54";
        for (int made = 0; made < 1000;) {
            if (!maker.createPuzzle()) break;
            if (maker.controls().puzzleNumberText != "NEW") continue; // given up: try again
            out.push_back(maker.grid().snapshot());
            maker.controls().puzzleNumberText.clear();
            ++made;
        }
        std::filesystem::remove_all(scratch);
        return out;
    }();
    return all;
}

void engineSolve(SudokuEngine& engine, const std::string& cells)
{
    SudokuGrid* grid = engine.editGrid();
    grid->clear();
    for (int cell = 1; cell <= 81; ++cell) {
        const int d = cells[static_cast<std::size_t>(cell - 1)] - '0';
        if (d < 1 || d > 9) continue;
        grid->setValue(cell, d);
        grid->setGiven(cell, true);
        grid->setCandidates(cell, bit(d));
    }
    engine.beginFreshSolve(StepLogOff);
    engine.solve();
}

void BM_EngineSolve(benchmark::State& state)
{
    const auto& all = puzzles();
    SudokuEngine engine;
    engine.draws().setClockReseeding(false);
    std::int64_t solved = 0, givenUp = 0;
    for (auto _ : state) {
        for (const std::string& p : all) {
            engineSolve(engine, p);
            if (engine.counts().placements > engine.settings().retryLimit) ++givenUp;
            else ++solved;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(all.size()));
    state.counters["puzzles"] = static_cast<double>(all.size());
    state.counters["given_up"] = static_cast<double>(givenUp) / static_cast<double>(state.iterations());
}

void BM_ReferenceSolve(benchmark::State& state)
{
    const auto& all = puzzles();
    for (auto _ : state) {
        for (const std::string& p : all) {
            test::SolutionCounter solver(p);
            benchmark::DoNotOptimize(solver.count(1));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(all.size()));
    state.counters["puzzles"] = static_cast<double>(all.size());
}

} // namespace

BENCHMARK(BM_EngineSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceSolve)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
