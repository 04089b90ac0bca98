// Speed of the magic square builder's engine, as squares per second.
//
// Auto/<n>: one Auto of variable mode (the boxes' values derived, then up to
// ten solver tries until one passes), for a fixed sum and a generator started
// from a fixed state. Plain/<n> beside it builds a square for the same sum
// the plain way: a normal square of that order scaled and shifted to the
// sum, the remainder added along one cell of every row and column that
// meets each diagonal once.
//
// Odd/<n>: the engine's normal odd construction (it tries every siamese
// start and keeps the magic ones, then picks one), against Siamese/<n>, one
// direct siamese fill from the top middle.
//
// Every benchmark checks its first and its last square with the checker
// below (every row, column and diagonal equal to the total, no cell below 1;
// for normal squares also each of 1..n² once). A failed check stops that
// benchmark with an error and makes the run exit with status 1.
#include "games/squares/SquareEngine.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using squares::Value;

bool g_failed = false;

// A square as rows of values, 0-based, independent of the engine's table.
struct Square {
    int n = 0;
    std::vector<Value> cells;
    Value& at(int r, int c) { return cells[static_cast<std::size_t>(r * n + c)]; }
    Value at(int r, int c) const { return cells[static_cast<std::size_t>(r * n + c)]; }
};

Square fromTable(const squares::ValueTable& t, int n)
{
    Square s{n, std::vector<Value>(static_cast<std::size_t>(n) * static_cast<std::size_t>(n))};
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            s.at(r, c) = t(r + 1, c + 1);
    return s;
}

// Empty when the square is good, else what is wrong with it.
std::string checkSquare(const Square& s, Value total, bool normal)
{
    const int n = s.n;
    Value d1 = 0, d2 = 0;
    for (int i = 0; i < n; ++i) {
        Value row = 0, col = 0;
        for (int j = 0; j < n; ++j) {
            row += s.at(i, j);
            col += s.at(j, i);
            if (s.at(i, j) < 1)
                return "a cell below 1 at row " + std::to_string(i + 1);
        }
        if (row != total)
            return "row " + std::to_string(i + 1) + " totals " + std::to_string(row);
        if (col != total)
            return "column " + std::to_string(i + 1) + " totals " + std::to_string(col);
        d1 += s.at(i, i);
        d2 += s.at(i, n - 1 - i);
    }
    if (d1 != total || d2 != total)
        return "a diagonal totals " + std::to_string(d1 == total ? d2 : d1);
    if (normal) {
        std::vector<bool> seen(static_cast<std::size_t>(n) * static_cast<std::size_t>(n) + 1);
        for (Value v : s.cells) {
            if (v > static_cast<Value>(n) * n || seen[static_cast<std::size_t>(v)])
                return "value " + std::to_string(v) + " out of range or twice";
            seen[static_cast<std::size_t>(v)] = true;
        }
    }
    return {};
}

void fail(benchmark::State& state, const std::string& why)
{
    std::fprintf(stderr, "squares_bench: %s\n", why.c_str());
    state.SkipWithError(why.c_str());
    g_failed = true;
}

bool checked(benchmark::State& state, const Square& s, Value total, bool normal)
{
    const std::string fault = checkSquare(s, total, normal);
    if (fault.empty())
        return true;
    fail(state, "bad square (n = " + std::to_string(s.n) + ", total " + std::to_string(total) + "): " + fault);
    return false;
}

// ---- the plain constructions ----

// Siamese fill of odd order: 1 in the top middle, then up and right with
// wrap-around, down one when the cell is taken.
void siamese(Square& s)
{
    const int n = s.n;
    std::fill(s.cells.begin(), s.cells.end(), 0);
    int r = 0, c = n / 2;
    for (Value k = 1; k <= static_cast<Value>(n) * n; ++k) {
        s.at(r, c) = k;
        const int nr = (r + n - 1) % n, nc = (c + 1) % n;
        if (s.at(nr, nc) != 0) {
            r = (r + 1) % n;
        } else {
            r = nr;
            c = nc;
        }
    }
}

// Doubly even: 1..n² row by row, the cells on the diagonals of each 4x4
// block replaced by their complements.
void doublyEven(Square& s)
{
    const int n = s.n;
    const Value top = static_cast<Value>(n) * n + 1;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const Value v = static_cast<Value>(r) * n + c + 1;
            const int a = r % 4, b = c % 4;
            s.at(r, c) = (a == b || a + b == 3) ? top - v : v;
        }
}

// Singly even (n = 4m + 2): each cell of the odd square of order 2m + 1
// becomes a 2x2 block after its letter: m + 1 rows of L, one row of U, the
// rest X; the middle U and the L above it trade letters.
void singlyEven(Square& s)
{
    const int n = s.n;
    const int k = n / 2, m = (n - 2) / 4;
    Square odd{k, std::vector<Value>(static_cast<std::size_t>(k) * static_cast<std::size_t>(k))};
    siamese(odd);
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            char letter = i <= m ? 'L' : (i == m + 1 ? 'U' : 'X');
            if (j == k / 2 && i == m)
                letter = 'U';
            else if (j == k / 2 && i == m + 1)
                letter = 'L';
            const Value b = 4 * (odd.at(i, j) - 1);
            Value tl, tr, bl, br;
            if (letter == 'L') {
                tl = b + 4; tr = b + 1; bl = b + 2; br = b + 3;
            } else if (letter == 'U') {
                tl = b + 1; tr = b + 4; bl = b + 2; br = b + 3;
            } else {
                tl = b + 1; tr = b + 4; bl = b + 3; br = b + 2;
            }
            s.at(2 * i, 2 * j) = tl;
            s.at(2 * i, 2 * j + 1) = tr;
            s.at(2 * i + 1, 2 * j) = bl;
            s.at(2 * i + 1, 2 * j + 1) = br;
        }
}

void normalSquare(Square& s)
{
    if (s.n % 2 == 1)
        siamese(s);
    else if (s.n % 4 == 0)
        doublyEven(s);
    else
        singlyEven(s);
}

// One column per row, every column once, exactly one cell on each diagonal
// (the centre of an odd square counts for both). Even n: each row shifted
// one to the right, rows 0 and n - 1 trading columns (main diagonal in row 0,
// the other in row n/2 - 1). Odd n: column 2i, which meets the main diagonal
// in row 0 and, when 3 does not divide n, the other once; when it does, rows
// 1 and n - 1 trade columns so that row 1 meets it. Empty for n = 3.
std::vector<int> transversal(int n)
{
    std::vector<int> column(static_cast<std::size_t>(n));
    if (n < 4)
        return {};
    if (n % 2 == 0) {
        for (int r = 0; r < n; ++r)
            column[static_cast<std::size_t>(r)] = (r + 1) % n;
        column[0] = 0;
        column[static_cast<std::size_t>(n - 1)] = 1;
    } else {
        for (int r = 0; r < n; ++r)
            column[static_cast<std::size_t>(r)] = 2 * r % n;
        if (n % 3 == 0)
            std::swap(column[1], column[static_cast<std::size_t>(n - 1)]);
    }
    return column;
}

// The plain square for `total`: a·M + b from the normal square M (line total
// S), with a as large as keeps every cell at 1 or more, and the remainder
// added to the cells of one transversal. False when the total is below S.
bool plainSquare(Square& s, Value total)
{
    const int n = s.n;
    const Value normal = static_cast<Value>(n) * (static_cast<Value>(n) * n + 1) / 2;
    if (total < normal)
        return false;
    normalSquare(s);
    // a·S + n·b <= total with b >= 1 - a.
    const Value a = (total - n) / (normal - n);
    const Value rest = total - a * normal;
    Value b = rest / n;
    if (rest < 0 && rest % n != 0)
        b -= 1;
    const Value remainder = rest - n * b;
    for (Value& v : s.cells)
        v = a * v + b;
    if (remainder != 0) {
        const std::vector<int> column = transversal(n);
        if (column.empty())
            return false;
        for (int r = 0; r < n; ++r)
            s.at(r, column[static_cast<std::size_t>(r)]) += remainder;
    }
    return true;
}

// ---- the benchmarks ----

struct SumCase { int n; double sum; };
// Sums with a remainder, each well above the normal square's total.
constexpr SumCase kSums[] = {{5, 1003}, {10, 10007}, {20, 40013}, {50, 250049}};
constexpr std::uint32_t kSeed = 0x2A5EED;

// One Auto of variable mode. Returns false when ten tries did not solve.
bool autoSquare(squares::SquareEngine& e, double sum, int n)
{
    const squares::VariableSetup v = squares::deriveVariable(sum, n, std::nullopt, false);
    e.useSetup(v);
    for (int tries = 1; tries <= 10; ++tries)
        if (e.buildAnySquare(tries, std::nullopt).result == squares::TryResult::Success)
            return true;
    return false;
}

// Runs `make` in the timed loop; `check` looks at the first and the last
// result, outside the timing. Returns false when a check failed.
template <typename Make, typename Check>
bool timeSquares(benchmark::State& state, Make make, Check check)
{
    bool first = true;
    for (auto _ : state) {
        make();
        if (first) {
            first = false;
            state.PauseTiming();
            if (!check())
                return false; // the library wants no timing calls after an error
            state.ResumeTiming();
        }
    }
    if (!first && !check())
        return false;
    state.SetItemsProcessed(state.iterations());
    state.counters["squares/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    return true;
}

void BM_Auto(benchmark::State& state, SumCase c)
{
    platform::Random random(kSeed);
    squares::SquareEngine e(random);
    e.setReseedFromClock(false);
    e.setMode(squares::Mode::Variable);
    const Value total = static_cast<Value>(c.sum);
    bool solved = false, everSolved = false;
    std::int64_t unsolved = 0;
    const bool ok = timeSquares(
        state,
        [&] {
            solved = autoSquare(e, c.sum, c.n);
            unsolved += solved ? 0 : 1;
        },
        [&] {
            // An Auto that needs the "another 10 tries?" question is counted,
            // not checked; the very first one must solve.
            if (!solved) {
                if (everSolved)
                    return true;
                fail(state, "the first Auto of n = " + std::to_string(c.n) + " did not solve in ten tries");
                return false;
            }
            everSolved = true;
            return checked(state, fromTable(e.table(), c.n), total, false);
        });
    if (ok)
        state.counters["unsolved"] = static_cast<double>(unsolved);
}

void BM_Plain(benchmark::State& state, SumCase c)
{
    Square s{c.n, std::vector<Value>(static_cast<std::size_t>(c.n) * static_cast<std::size_t>(c.n))};
    const Value total = static_cast<Value>(c.sum);
    bool made = false;
    timeSquares(
        state,
        [&] {
            made = plainSquare(s, total);
            benchmark::DoNotOptimize(s.cells.data());
        },
        [&] {
            if (!made) {
                fail(state, "no plain square of n = " + std::to_string(c.n) + " for total " + std::to_string(total));
                return false;
            }
            return checked(state, s, total, false);
        });
}

void BM_Odd(benchmark::State& state, int n)
{
    platform::Random random(kSeed);
    squares::SquareEngine e(random);
    e.setReseedFromClock(false);
    e.setMode(squares::Mode::Normal);
    const Value total = static_cast<Value>(n) * (static_cast<Value>(n) * n + 1) / 2;
    timeSquares(
        state, [&] { benchmark::DoNotOptimize(e.buildNormalSquare(n)); },
        [&] { return checked(state, fromTable(e.table(), n), total, true); });
}

void BM_Siamese(benchmark::State& state, int n)
{
    Square s{n, std::vector<Value>(static_cast<std::size_t>(n) * static_cast<std::size_t>(n))};
    const Value total = static_cast<Value>(n) * (static_cast<Value>(n) * n + 1) / 2;
    timeSquares(
        state,
        [&] {
            siamese(s);
            benchmark::DoNotOptimize(s.cells.data());
        },
        [&] { return checked(state, s, total, true); });
}

const bool registered = [] {
    for (const SumCase& c : kSums) {
        // Large squares take most of a second each: give them time for a few.
        benchmark::RegisterBenchmark(("Auto/" + std::to_string(c.n)).c_str(), BM_Auto, c)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(c.n >= 20 ? 3.0 : 0.5);
        benchmark::RegisterBenchmark(("Plain/" + std::to_string(c.n)).c_str(), BM_Plain, c)->Unit(benchmark::kMicrosecond);
    }
    for (int n : {25, 49}) {
        benchmark::RegisterBenchmark(("Odd/" + std::to_string(n)).c_str(), BM_Odd, n)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Siamese/" + std::to_string(n)).c_str(), BM_Siamese, n)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
