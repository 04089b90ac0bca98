// Tallyboard's grid search in solver mode over all 6,561 corner quadruples,
// against a plain exhaustive search that decides each quadruple exactly
// (whether any grid of digits 1..9 and operator pairs gives those corners).
//
// The search's counters: quadruples it solved, those it failed although a
// grid exists, attempts per quadruple, seconds per quadruple. The exhaustive
// search's: quadruples that have a grid, seconds per quadruple. A solved
// quadruple the exhaustive search calls impossible would be a fault in one of
// them ("contradictions", expected 0).
#include "games/puzzles/tallyboard/TallyEngine.h"

#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using tallyboard::Presets;

struct Quad {
    int tl, tr, bl, br;
};

std::vector<Quad> allQuads()
{
    std::vector<Quad> out;
    for (int tl = 1; tl <= 9; ++tl)
        for (int tr = 1; tr <= 9; ++tr)
            for (int bl = 1; bl <= 9; ++bl)
                for (int br = 1; br <= 9; ++br)
                    out.push_back({tl, tr, bl, br});
    return out;
}

constexpr std::uint16_t bit(int d) { return static_cast<std::uint16_t>(1u << (d - 1)); }

// Every grid is a 3 by 3 block of digits (the top-left one the first corner)
// whose rows give the right column and whose columns give the bottom row;
// the bottom-right corner must come from both the right column and the bottom
// row. The search tries every block, carrying each line's possible results as
// a set of digits.
class ExhaustiveDecider {
public:
    ExhaustiveDecider()
    {
        for (int a = 1; a <= 9; ++a)
            for (int b = 1; b <= 9; ++b)
                for (int c = 1; c <= 9; ++c) {
                    std::uint16_t m = 0;
                    for (std::string_view pair : tallyboard::kOpPairs) {
                        const int v = tallyboard::EvaluateLine(a, b, c, pair[0], pair[1]);
                        if (v >= 1 && v <= 9)
                            m |= bit(v);
                    }
                    results_[index(a, b, c)] = m;
                }
        union_.assign(9u * 512u * 512u, kUnknown);
    }

    bool solvable(const Quad& q)
    {
        for (int v2 = 1; v2 <= 9; ++v2)
            for (int v3 = 1; v3 <= 9; ++v3) {
                if (!(line(q.tl, v2, v3) & bit(q.tr)))
                    continue;
                for (int a2 = 1; a2 <= 9; ++a2)
                    for (int a3 = 1; a3 <= 9; ++a3) {
                        if (!(line(q.tl, a2, a3) & bit(q.bl)))
                            continue;
                        for (int b2 = 1; b2 <= 9; ++b2)
                            for (int c2 = 1; c2 <= 9; ++c2) {
                                const std::uint16_t row2 = line(a2, b2, c2);
                                if (!row2)
                                    continue;
                                for (int b3 = 1; b3 <= 9; ++b3) {
                                    const std::uint16_t col2 = line(v2, b2, b3);
                                    if (!col2)
                                        continue;
                                    for (int c3 = 1; c3 <= 9; ++c3) {
                                        const std::uint16_t row3 = line(a3, b3, c3);
                                        const std::uint16_t col3 = line(v3, c2, c3);
                                        if (!row3 || !col3)
                                            continue;
                                        if (anyLine(q.tr, row2, row3) & anyLine(q.bl, col2, col3) & bit(q.br))
                                            return true;
                                    }
                                }
                            }
                    }
            }
        return false;
    }

private:
    static constexpr std::uint16_t kUnknown = 0xFFFF;
    static std::size_t index(int a, int b, int c) { return static_cast<std::size_t>(81 * (a - 1) + 9 * (b - 1) + c - 1); }
    std::uint16_t line(int a, int b, int c) const { return results_[index(a, b, c)]; }

    // The results of first, then any digit of m2, then any of m3.
    std::uint16_t anyLine(int first, std::uint16_t m2, std::uint16_t m3)
    {
        std::uint16_t& slot = union_[(static_cast<std::size_t>(first - 1) * 512u + m2) * 512u + m3];
        if (slot == kUnknown) {
            std::uint16_t m = 0;
            for (int x = 1; x <= 9; ++x)
                for (int y = 1; y <= 9; ++y)
                    if ((m2 & bit(x)) && (m3 & bit(y)))
                        m |= line(first, x, y);
            slot = m;
        }
        return slot;
    }

    std::array<std::uint16_t, 729> results_{};
    std::vector<std::uint16_t> union_;
};

// Each quadruple's verdict, worked out once outside the timings.
const std::vector<bool>& verdicts()
{
    static const std::vector<bool> v = [] {
        ExhaustiveDecider d;
        std::vector<bool> out;
        for (const Quad& q : allQuads())
            out.push_back(d.solvable(q));
        return out;
    }();
    return v;
}

void BM_MakePuzzleSolverMode(benchmark::State& state)
{
    const std::vector<Quad> quads = allQuads();
    const std::vector<bool>& solvable = verdicts();
    double solved = 0, failedSolvable = 0, attempts = 0, contradictions = 0;
    for (auto _ : state) {
        platform::rng().setState(0x50000);
        solved = failedSolvable = attempts = contradictions = 0;
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const Quad& q = quads[i];
            tallyboard::Solution grid{};
            const tallyboard::MakeResult r = tallyboard::MakePuzzle(Presets{q.tl, q.tr, q.bl, q.br}, grid);
            benchmark::DoNotOptimize(grid);
            attempts += r.attempts;
            if (r.succeeded) {
                ++solved;
                contradictions += solvable[i] ? 0 : 1;
            } else if (solvable[i]) {
                ++failedSolvable;
            }
        }
    }
    const double n = static_cast<double>(quads.size());
    double solvableCount = 0;
    for (bool s : solvable)
        solvableCount += s ? 1 : 0;
    state.counters["quadruples"] = n;
    state.counters["solvable"] = solvableCount;
    state.counters["solved"] = solved;
    state.counters["failed_solvable"] = failedSolvable;
    state.counters["failure_rate_solvable"] = solvableCount > 0 ? failedSolvable / solvableCount : 0;
    state.counters["attempts_each"] = attempts / n;
    state.counters["contradictions"] = contradictions;
    state.counters["s_per_quadruple"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MakePuzzleSolverMode)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExhaustiveDecider(benchmark::State& state)
{
    const std::vector<Quad> quads = allQuads();
    double solvableCount = 0;
    for (auto _ : state) {
        ExhaustiveDecider d; // its tables are part of its cost
        solvableCount = 0;
        for (const Quad& q : quads)
            solvableCount += d.solvable(q) ? 1 : 0;
    }
    const double n = static_cast<double>(quads.size());
    state.counters["quadruples"] = n;
    state.counters["solvable"] = solvableCount;
    state.counters["s_per_quadruple"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExhaustiveDecider)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
