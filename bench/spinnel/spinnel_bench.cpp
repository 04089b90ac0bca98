// Auto solve of the rotating tile puzzle (three passes, shortest kept).
//
// Layouts: 10,000 boards made by the program's exchange walk (201 exchanges
// of cells 0..23) with the generator seeded once per layout, not stirred from
// the clock, so every run times the same boards. The solver itself stirs the
// generator from the clock, so its turns may vary a little between runs.
//
// Scrambles: for depths 1 to 5, random quarter turns from the solved board
// (a turn never undoes the one before it). A breadth-first search over the
// 32 quarter turns, blanks alike, gives each scramble's optimum.
//
// Every solver result, before and during timing, is replayed on its start
// board with the board's own move functions and must solve it, and the
// optimum must not exceed the solver's turns; any breach ends the program
// with an error.
#include "games/puzzles/spinnel/SpinnelBoard.h"
#include "games/puzzles/spinnel/SpinnelSolver.h"

#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_set>
#include <unistd.h>
#include <vector>

namespace {

using spinnel::Board;
using spinnel::MoveList;

constexpr int kLayouts = 10000;
constexpr int kScramblesPerDepth = 100;
constexpr int kMaxDepth = 5;

[[noreturn]] void die(const std::string& why)
{
    std::fprintf(stderr, "spinnel_bench: FAILED: %s\n", why.c_str());
    std::fflush(stderr);
    std::exit(1);
}

std::uint32_t layoutSeed(int n) { return static_cast<std::uint32_t>(0x51A7 + 7919 * n); }

Board seededLayout(std::uint32_t seed)
{
    Board b;
    platform::rng().setState(seed);
    for (int i = 0; i <= 200; ++i) {
        const int a = platform::rng().below(24);
        const int c = platform::rng().below(24);
        const spinnel::Tile ta = b.at(a);
        b.set(a, b.at(c));
        b.set(c, ta);
    }
    return b;
}

Board replay(Board b, const MoveList& moves)
{
    b.recordInto(nullptr);
    for (const spinnel::Move& m : moves) {
        int k = m.cell;
        if (m.code == 'D')
            b.moveDown(k);
        else if (m.code == 'R')
            b.moveRight(k);
        else
            die("solver move with code '" + std::string(1, m.code) + "'");
    }
    return b;
}

// Solves and checks the result on `start`.
int checkedSolve(const Board& start, const std::string& what)
{
    const spinnel::Solution sol = spinnel::solve(start);
    if (!replay(start, sol.moves()).solved())
        die(what + ": the solver's " + std::to_string(sol.moves().size()) + " turns do not solve the board " +
            start.layoutText());
    return static_cast<int>(sol.moves().size());
}

// ---- Breadth-first search, independent of the engine's move code ----------

constexpr int kBlank = 20;
using Cells = std::array<std::uint8_t, 25>;

// The 16 blocks by top-left cell.
constexpr std::array<int, 16> kBlocks{0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18};

// Quarter turn of the block at t: anticlockwise (down) or clockwise (right).
void turn(Cells& c, int t, bool down)
{
    const std::uint8_t a = c[t], b = c[t + 1], d = c[t + 5], e = c[t + 6];
    if (down) {
        c[t] = b;
        c[t + 1] = e;
        c[t + 6] = d;
        c[t + 5] = a;
    } else {
        c[t + 1] = a;
        c[t + 6] = b;
        c[t + 5] = e;
        c[t] = d;
    }
}

bool isGoal(const Cells& c)
{
    for (int k = 0; k < 20; ++k)
        if (c[k] != k)
            return false;
    return true;
}

struct Key {
    std::uint64_t lo = 0, hi = 0;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& k) const { return static_cast<std::size_t>(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi); }
};
Key keyOf(const Cells& c)
{
    Key k; // base 21: 21^12 and 21^13 both fit in 64 bits
    for (int i = 11; i >= 0; --i)
        k.lo = k.lo * 21 + c[i];
    for (int i = 24; i >= 12; --i)
        k.hi = k.hi * 21 + c[i];
    return k;
}

Cells cellsOf(const Board& b)
{
    Cells c{};
    for (int k = 0; k < 25; ++k) {
        const char id = b.at(k).id;
        c[k] = static_cast<std::uint8_t>(id >= 'A' && id <= 'T' ? id - 'A' : kBlank);
    }
    return c;
}

// Fewest quarter turns to a solved board, given that `bound` turns suffice
// (the scramble itself undone): the last level is only tested, never stored.
// Returns -1 when nothing within the bound is solved.
int optimum(const Cells& start, int bound)
{
    if (isGoal(start))
        return 0;
    std::unordered_set<Key, KeyHash> seen{keyOf(start)};
    std::vector<Cells> level{start}, next;
    for (int depth = 1; depth <= bound; ++depth) {
        next.clear();
        for (const Cells& c : level) {
            for (int t : kBlocks) {
                for (bool down : {true, false}) {
                    Cells n = c;
                    turn(n, t, down);
                    if (isGoal(n))
                        return depth;
                    if (depth < bound && seen.insert(keyOf(n)).second)
                        next.push_back(n);
                }
            }
        }
        level.swap(next);
    }
    return -1;
}

// The search's turns must be the board's D and R moves, at every cell.
void checkTurnsMatchBoard()
{
    Board distinct;
    distinct.applyPreset("TSRQ1PON2MLK3JIH4GFE5DCBA");
    Cells tags{};
    for (int k = 0; k < 25; ++k)
        tags[k] = static_cast<std::uint8_t>(distinct.at(k).id);
    for (int cell = 0; cell < 25; ++cell) {
        for (bool down : {true, false}) {
            Board b = distinct;
            int k = cell;
            if (down)
                b.moveDown(k);
            else
                b.moveRight(k);
            Cells c = tags;
            turn(c, Board::blockOf(k), down);
            for (int i = 0; i < 25; ++i)
                if (static_cast<char>(c[i]) != b.at(i).id)
                    die("the search's turn differs from the board's move at cell " + std::to_string(cell));
        }
    }
}

// ---- Prepared, checked cases ---------------------------------------------

struct Case {
    Board start;
    int turns = 0; // of the check before timing
    int best = 0; // the optimum, scrambles only
};

struct Prepared {
    std::vector<Case> layouts;
    std::array<std::vector<Case>, kMaxDepth + 1> scrambles;
};

const Prepared& prepared()
{
    static const Prepared p = [] {
        Prepared out;
        checkTurnsMatchBoard();
        for (int n = 0; n < kLayouts; ++n) {
            Case c{seededLayout(layoutSeed(n)), 0, 0};
            c.turns = checkedSolve(c.start, "layout " + std::to_string(n));
            out.layouts.push_back(c);
        }
        platform::Random scrambler(0x5C4A);
        for (int depth = 1; depth <= kMaxDepth; ++depth) {
            for (int n = 0; n < kScramblesPerDepth; ++n) {
                Board b;
                int last = -1;
                for (int i = 0; i < depth; ++i) {
                    int m = scrambler.below(32);
                    while (last >= 0 && m / 2 == last / 2 && m != last)
                        m = scrambler.below(32);
                    last = m;
                    int k = kBlocks[m / 2];
                    if (m % 2 == 0)
                        b.moveDown(k);
                    else
                        b.moveRight(k);
                }
                const std::string what = "scramble depth " + std::to_string(depth) + " #" + std::to_string(n);
                Case c{b, 0, 0};
                c.turns = checkedSolve(c.start, what);
                c.best = optimum(cellsOf(c.start), depth);
                if (c.best < 0)
                    die(what + ": no solution within " + std::to_string(depth) + " turns found by the search");
                if (c.best > c.turns)
                    die(what + ": the search's optimum " + std::to_string(c.best) + " exceeds the solver's " +
                        std::to_string(c.turns) + " turns");
                out.scrambles[static_cast<size_t>(depth)].push_back(c);
            }
        }
        return out;
    }();
    return p;
}

struct TurnStats {
    long long solves = 0;
    long long turns = 0;
    int most = 0;
    double mean() const { return solves ? static_cast<double>(turns) / static_cast<double>(solves) : 0.0; }
};

// Solves every case once per iteration. The solver stirs its generator from
// the clock, so its turns may differ from run to run: every timed result is
// checked (outside the timing) and counted.
TurnStats timeSolver(benchmark::State& state, const std::vector<Case>& cases, bool withOptimum)
{
    std::vector<spinnel::Solution> results(cases.size());
    TurnStats stats;
    for (auto _ : state) {
        for (size_t i = 0; i < cases.size(); ++i)
            results[i] = spinnel::solve(cases[i].start);
        state.PauseTiming();
        for (size_t i = 0; i < cases.size(); ++i) {
            const MoveList& moves = results[i].moves();
            const int turns = static_cast<int>(moves.size());
            if (!replay(cases[i].start, moves).solved())
                die("a timed solve's " + std::to_string(turns) + " turns do not solve the board " +
                    cases[i].start.layoutText());
            if (withOptimum && cases[i].best > turns)
                die("a timed solve took " + std::to_string(turns) + " turns, fewer than the optimum " +
                    std::to_string(cases[i].best));
            ++stats.solves;
            stats.turns += turns;
            stats.most = std::max(stats.most, turns);
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cases.size()));
    state.counters["solves"] = static_cast<double>(cases.size());
    state.counters["turns_mean"] = stats.mean();
    state.counters["turns_max"] = stats.most;
    return stats;
}

void BM_AutoSolveLayouts(benchmark::State& state)
{
    timeSolver(state, prepared().layouts, false);
}

void BM_AutoSolveScrambles(benchmark::State& state)
{
    const auto& cases = prepared().scrambles[static_cast<size_t>(state.range(0))];
    const TurnStats stats = timeSolver(state, cases, true);
    long long best = 0;
    int atDepth = 0;
    for (const Case& c : cases) {
        best += c.best;
        atDepth += c.best == state.range(0);
    }
    const double meanBest = static_cast<double>(best) / static_cast<double>(cases.size());
    state.counters["optimum_mean"] = meanBest;
    state.counters["turns_over_opt"] = best ? stats.mean() / meanBest : 0.0;
    state.counters["opt_eq_depth"] = atDepth;
}

void BM_SearchScrambles(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    const auto& cases = prepared().scrambles[static_cast<size_t>(depth)];
    std::vector<Cells> starts;
    for (const Case& c : cases)
        starts.push_back(cellsOf(c.start));
    for (auto _ : state) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const int best = optimum(starts[i], depth);
            if (best != cases[i].best)
                die("timed search gave " + std::to_string(best) + ", checked one " + std::to_string(cases[i].best));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cases.size()));
    state.counters["solves"] = static_cast<double>(cases.size());
}

// The console table, then per depth the solver against the search.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.iterations == 0)
                continue;
            const auto solves = r.counters.find("solves");
            if (solves == r.counters.end())
                continue;
            Seen& seen = seen_[r.benchmark_name()];
            seen.perSolve = r.real_accumulated_time / static_cast<double>(r.iterations) / solves->second.value;
            const auto turns = r.counters.find("turns_mean");
            if (turns != r.counters.end())
                seen.turns = turns->second.value;
            const auto most = r.counters.find("turns_max");
            if (most != r.counters.end())
                seen.most = most->second.value;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const Prepared& p = prepared();
        std::printf("\ndepth  solver turns  optimum  turns/opt  solver us  search us  time solver/search\n");
        for (int d = 1; d <= kMaxDepth; ++d) {
            const auto s = seen_.find("AutoSolve/scramble/" + std::to_string(d));
            const auto b = seen_.find("Search/scramble/" + std::to_string(d));
            if (s == seen_.end() || b == seen_.end())
                continue;
            long long best = 0;
            for (const Case& c : p.scrambles[static_cast<size_t>(d)])
                best += c.best;
            const double meanBest = static_cast<double>(best) / static_cast<double>(p.scrambles[static_cast<size_t>(d)].size());
            std::printf("%5d  %12.2f  %7.2f  %9.2f  %9.2f  %9.1f  %18.3g\n", d, s->second.turns, meanBest,
                        best ? s->second.turns / meanBest : 0.0, s->second.perSolve * 1e6, b->second.perSolve * 1e6,
                        s->second.perSolve / b->second.perSolve);
        }
        const auto l = seen_.find("AutoSolve/layouts");
        if (l != seen_.end())
            std::printf("layouts: %d, %.2f us a solve, turns mean %.2f, largest %.0f\n", kLayouts,
                        l->second.perSolve * 1e6, l->second.turns, l->second.most);
    }

private:
    struct Seen {
        double perSolve = 0, turns = 0, most = 0;
    };
    std::map<std::string, Seen> seen_;
};

const bool registered = [] {
    benchmark::RegisterBenchmark("AutoSolve/layouts", BM_AutoSolveLayouts)->Unit(benchmark::kMillisecond);
    for (int d = 1; d <= kMaxDepth; ++d) {
        benchmark::RegisterBenchmark("AutoSolve/scramble", BM_AutoSolveScrambles)
            ->Arg(d)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Search/scramble", BM_SearchScrambles)
            ->Arg(d)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    prepared(); // checks everything before any timing
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
