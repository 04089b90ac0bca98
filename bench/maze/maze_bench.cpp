// The maze race's generator at 5x5, 20x20 and 32x24: how often one build
// succeeds, and the time per finished maze with the failed builds before it
// counted, against a plain iterative depth-first generator (a stack of cells,
// a random unvisited neighbour each step) that never fails. Both draw from
// the program's generator, seeded the same.
#include "games/puzzles/maze/MazeModel.h"

#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

// A perfect maze: each cell's right and bottom sides, open or not, plus one
// entrance at the top and one exit at the bottom.
struct PlainMaze {
    int cols = 0, rows = 0;
    std::vector<unsigned char> open; // bit 0 bottom, bit 1 right, as the model codes them
    int entrance = 0, exit = 0;
};

void plainDepthFirst(int cols, int rows, PlainMaze& m)
{
    m.cols = cols;
    m.rows = rows;
    m.open.assign(static_cast<std::size_t>(cols * rows), 0);
    std::vector<bool> seen(static_cast<std::size_t>(cols * rows), false);
    std::vector<int> stack;
    stack.reserve(static_cast<std::size_t>(cols * rows));
    const int start = 0;
    seen[0] = true;
    stack.push_back(start);
    while (!stack.empty()) {
        const int cell = stack.back();
        const int c = cell % cols, r = cell / cols;
        std::array<int, 4> next{};
        int n = 0;
        if (c > 0 && !seen[static_cast<std::size_t>(cell - 1)]) next[static_cast<std::size_t>(n++)] = cell - 1;
        if (c + 1 < cols && !seen[static_cast<std::size_t>(cell + 1)]) next[static_cast<std::size_t>(n++)] = cell + 1;
        if (r > 0 && !seen[static_cast<std::size_t>(cell - cols)]) next[static_cast<std::size_t>(n++)] = cell - cols;
        if (r + 1 < rows && !seen[static_cast<std::size_t>(cell + cols)]) next[static_cast<std::size_t>(n++)] = cell + cols;
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const int to = next[static_cast<std::size_t>(static_cast<int>(platform::rng().next() * n))];
        // Open the wall between, held by the upper or left cell.
        if (to == cell + 1) m.open[static_cast<std::size_t>(cell)] |= 2;
        else if (to == cell - 1) m.open[static_cast<std::size_t>(to)] |= 2;
        else if (to == cell + cols) m.open[static_cast<std::size_t>(cell)] |= 1;
        else m.open[static_cast<std::size_t>(to)] |= 1;
        seen[static_cast<std::size_t>(to)] = true;
        stack.push_back(to);
    }
    m.entrance = static_cast<int>(platform::rng().next() * cols);
    m.exit = static_cast<int>(platform::rng().next() * cols);
}

void BM_BuildMaze(benchmark::State& state)
{
    const int cols = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
    platform::rng().setState(0x50000);
    maze::MazeModel model;
    model.setSize(cols, rows);
    double builds = 0, finished = 0;
    for (auto _ : state) {
        // One finished maze, its failed builds included.
        bool ok = false;
        while (!ok) {
            ok = model.BuildMaze(false);
            ++builds;
        }
        ++finished;
        benchmark::DoNotOptimize(model.walls(1, 1));
    }
    state.counters["builds"] = builds;
    state.counters["success_per_build"] = builds > 0 ? finished / builds : 0;
    state.counters["s_per_maze"] =
        benchmark::Counter(finished, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildMaze)->Args({5, 5})->Args({20, 20})->Args({32, 24});

void BM_PlainDepthFirst(benchmark::State& state)
{
    const int cols = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
    platform::rng().setState(0x50000);
    PlainMaze m;
    double finished = 0;
    for (auto _ : state) {
        plainDepthFirst(cols, rows, m);
        ++finished;
        benchmark::DoNotOptimize(m.open.data());
    }
    state.counters["s_per_maze"] =
        benchmark::Counter(finished, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainDepthFirst)->Args({5, 5})->Args({20, 20})->Args({32, 24});

} // namespace

BENCHMARK_MAIN();
