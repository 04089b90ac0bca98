// Solving speed of the sudoku engine (rules, guessing, log off) against a
// plain bitmask backtracking solver, over the shipped puzzles and 1,000
// puzzles made by the engine's generator from a fixed seed. Both report
// puzzles per second; their ratio is the engine's cost of explaining itself.
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuPuzzleFile.h"

#include "platform/files.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace sudoku;

// Depth-first search over row, column and box masks, branching on the open
// cell with the fewest digits. Returns false when there is no solution.
class BitmaskSolver {
public:
    bool solve(const std::string& cells, std::string& out)
    {
        rows_ = cols_ = boxes_ = {};
        for (int i = 0; i < 81; ++i) {
            const int d = cells[static_cast<std::size_t>(i)] - '0';
            grid_[i] = 0;
            if (d < 1 || d > 9) continue;
            if (!(free(i) & (1u << d))) return false;
            put(i, d);
        }
        if (!search()) return false;
        out.resize(81);
        for (int i = 0; i < 81; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>('0' + grid_[i]);
        return true;
    }

private:
    static int box(int i) { return (i / 27) * 3 + (i % 9) / 3; }
    unsigned free(int i) const { return ~(rows_[i / 9] | cols_[i % 9] | boxes_[box(i)]) & 0x3FEu; }
    void put(int i, int d)
    {
        grid_[i] = d;
        rows_[i / 9] |= 1u << d;
        cols_[i % 9] |= 1u << d;
        boxes_[box(i)] |= 1u << d;
    }
    void take(int i, int d)
    {
        grid_[i] = 0;
        rows_[i / 9] &= ~(1u << d);
        cols_[i % 9] &= ~(1u << d);
        boxes_[box(i)] &= ~(1u << d);
    }
    bool search()
    {
        int best = -1, bestCount = 10;
        for (int i = 0; i < 81; ++i) {
            if (grid_[i]) continue;
            const int n = __builtin_popcount(free(i));
            if (n < bestCount) {
                best = i;
                bestCount = n;
                if (n <= 1) break;
            }
        }
        if (best < 0) return true;
        const unsigned options = free(best);
        for (int d = 1; d <= 9; ++d) {
            if (!(options & (1u << d))) continue;
            put(best, d);
            if (search()) return true;
            take(best, d);
        }
        return false;
    }

    std::array<int, 81> grid_{};
    std::array<unsigned, 9> rows_{}, cols_{}, boxes_{};
};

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
        maker.setClockReseeding(false);
        const auto scratch = std::filesystem::temp_directory_path() / "sudoku-bench";
        std::filesystem::create_directories(scratch);
        maker.setProgramFolder(scratch);
        platform::rng().setState(0x5EED);
        maker.controls().TotBlanks = "54";
        for (int made = 0; made < 1000;) {
            if (!maker.CreateClicked()) break;
            if (maker.controls().PuzNumNow != "NEW") continue; // given up: try again
            out.push_back(maker.grid().snapshot());
            maker.controls().PuzNumNow.clear();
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
    engine.clearGuessStack();
    engine.PlacementCount = 0;
    engine.GuessCount = 0;
    engine.StepState = StepLogOff;
    engine.SolveWithGuessing();
}

void BM_EngineSolve(benchmark::State& state)
{
    const auto& all = puzzles();
    SudokuEngine engine;
    engine.setClockReseeding(false);
    std::int64_t solved = 0, givenUp = 0;
    for (auto _ : state) {
        for (const std::string& p : all) {
            engineSolve(engine, p);
            if (engine.PlacementCount > engine.RetryLimit) ++givenUp;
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
    BitmaskSolver solver;
    std::string out;
    for (auto _ : state) {
        for (const std::string& p : all) {
            benchmark::DoNotOptimize(solver.solve(p, out));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(all.size()));
    state.counters["puzzles"] = static_cast<double>(all.size());
}

} // namespace

BENCHMARK(BM_EngineSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceSolve)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
