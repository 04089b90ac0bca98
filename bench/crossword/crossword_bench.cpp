// Filling speed of the crossword builder's solver on fixed layouts beside
// this file with the level-2 word list: layout9/13/15.gdp, and two standard
// symmetric ones with longer words, standard13.gdp (39 black squares) and
// standard15.gdp (41).
//
// Engine/<n>: the engine's random-start solve of the layout. Plain/<n>: a
// plain filler written here: the open slot with the fewest fitting words
// first (found by scanning the words of its length against its pattern),
// its words tried in an order shuffled from the fill's seed, chronological
// backtracking. Both draw each word once per grid, as the engine does.
//
// Each iteration runs its own batch of fills, fill k of iteration i seeded
// with kSeedBase + i * kFillsPerIteration + k. Each fill has a limit, so an
// unfillable attempt counts as a failure and never hangs: the engine asks
// its try-limit question once it has run five seconds, and the bench answers
// Retry until the fill has run kSecondsPerFill, then Abort; the plain filler
// gives up after kPlainDeadEnds dead ends or kSecondsPerFill, whichever
// comes first. Only the fill itself is timed; grids filled per second count
// completed fills only.
//
// Every completed grid is checked: no open cell empty, black squares where
// the layout has them, every run of two or more open cells a word of the
// list, no word twice. A failed check prints the grid and ends the run with
// status 1. After the run a table gives, per layout and filler, the share of
// seeds filled, the median time of a fill over all seeds (a fill that gave
// up counts the time it took, so the median is an upper bound when fewer
// than half failed) and of the filled ones alone, and the ratio of the
// rates plain / engine.
#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/PuzzleFile.h"

#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr std::uint32_t kSeedBase = 0x5EED00;
constexpr int kFillsPerIteration = 20;
constexpr int kIterations = 3;
constexpr double kSecondsPerFill = 6; // both fillers' time limit per fill
constexpr long kPlainDeadEnds = 20000; // the plain filler's limit

using Rows = std::vector<std::string>; // " " empty, "." black, else a letter

struct Layout {
    int n = 0;
    Rows rows;
};

[[noreturn]] void fail(const std::string& text)
{
    std::fprintf(stderr, "crossword_bench: %s\n", text.c_str());
    std::fflush(stderr);
    std::exit(1);
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The layouts by the names the benchmarks and the summary give them.
struct LayoutName {
    const char* name;
    const char* file;
    int n;
};
constexpr LayoutName kLayouts[] = {
    {"9", "layout9.gdp", 9},       {"13", "layout13.gdp", 13},     {"15", "layout15.gdp", 15},
    {"13std", "standard13.gdp", 13}, {"15std", "standard15.gdp", 15},
};

Layout loadLayout(const LayoutName& which)
{
    const int n = which.n;
    const std::string path = std::string(CROSSWORD_BENCH_DATA) + "/" + which.file;
    const crossword::PuzzleRead read = crossword::parsePuzzle(readAll(path));
    if (!read.ok() || static_cast<int>(read.rows.size()) != n)
        fail(path + " is not a " + std::to_string(n) + "x" + std::to_string(n) + " puzzle file");
    for (const std::string& row : read.rows)
        for (char ch : row)
            if (ch != crossword::kEmptyMark && ch != crossword::kBlackMark)
                fail(path + " holds letters: a layout has only black and empty cells");
    return {n, read.rows};
}

// The level-2 list as the engine keeps it: upper-cased, 3..20 letters A..Z.
const std::vector<std::string>& listLines()
{
    static const std::vector<std::string> lines = [] {
        const std::string path = std::string(WORDLISTS_DIR) + "/L2Ascii.txt";
        std::vector<std::string> out;
        std::string text = readAll(path), line;
        text += '\n';
        for (char ch : text) {
            if (ch != '\n' && ch != '\r') {
                line += ch;
                continue;
            }
            out.push_back(line);
            line.clear();
        }
        return out;
    }();
    return lines;
}

struct WordList {
    std::array<std::vector<std::string>, crossword::kLongestWordLength + 1> byLength;
    std::unordered_set<std::string> all;
};

const WordList& wordList()
{
    static const WordList list = [] {
        WordList w;
        for (std::string s : listLines()) {
            std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
            if (s.size() < 3 || s.size() > crossword::kLongestWordLength)
                continue;
            if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                continue;
            if (w.all.insert(s).second)
                w.byLength[s.size()].push_back(s);
        }
        if (w.all.size() < 1000)
            fail("the level-2 list has only " + std::to_string(w.all.size()) + " words");
        return w;
    }();
    return list;
}

// Runs of two or more open cells, across then down; each a list of (row, col).
using Slot = std::vector<std::pair<int, int>>;

std::vector<Slot> slotsOf(const Rows& rows)
{
    const int n = static_cast<int>(rows.size());
    std::vector<Slot> slots;
    auto open = [&](int r, int c) { return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != crossword::kBlackMark; };
    for (int across = 1; across >= 0; --across)
        for (int a = 0; a < n; ++a) {
            Slot run;
            for (int b = 0; b <= n; ++b) {
                const int r = across ? a : b, c = across ? b : a;
                if (b < n && open(r, c)) {
                    run.emplace_back(r, c);
                    continue;
                }
                if (run.size() >= 2)
                    slots.push_back(run);
                run.clear();
            }
        }
    return slots;
}

std::string letters(const Rows& rows, const Slot& slot)
{
    std::string s;
    for (auto [r, c] : slot)
        s += rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    return s;
}

void showGrid(const Rows& rows)
{
    for (const std::string& row : rows)
        std::fprintf(stderr, "  |%s|\n", row.c_str());
}

// Checks a completed grid against its layout; ends the run when it is wrong.
void checkFilled(const char* who, const Layout& layout, const Rows& grid, std::uint32_t seed)
{
    const auto wrong = [&](const std::string& why) {
        std::fprintf(stderr, "%s/%d, seed %#x: %s\n", who, layout.n, seed, why.c_str());
        showGrid(grid);
        fail("a filled grid failed its check");
    };
    if (grid.size() != layout.rows.size())
        wrong("grid has " + std::to_string(grid.size()) + " rows");
    for (std::size_t r = 0; r < grid.size(); ++r) {
        if (grid[r].size() != layout.rows[r].size())
            wrong("row " + std::to_string(r + 1) + " has a different length");
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            const bool black = layout.rows[r][c] == crossword::kBlackMark;
            const char ch = grid[r][c];
            if (black != (ch == crossword::kBlackMark))
                wrong("black square changed at row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1));
            if (!black && (ch < 'A' || ch > 'Z'))
                wrong("open cell without a letter at row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1));
        }
    }
    std::set<std::string> seen;
    for (const Slot& slot : slotsOf(layout.rows)) {
        const std::string w = letters(grid, slot);
        if (!wordList().all.count(w))
            wrong("'" + w + "' is not a word of the list");
        if (!seen.insert(w).second)
            wrong("'" + w + "' stands twice");
    }
}

// ---- the plain filler ----------------------------------------------------------------------

class PlainFiller {
public:
    explicit PlainFiller(const Layout& layout) : layout_(layout), slots_(slotsOf(layout.rows))
    {
        crossing_.resize(slots_.size());
        std::map<std::pair<int, int>, std::vector<int>> at;
        for (std::size_t s = 0; s < slots_.size(); ++s)
            for (auto cell : slots_[s])
                at[cell].push_back(static_cast<int>(s));
        for (std::size_t s = 0; s < slots_.size(); ++s)
            for (auto cell : slots_[s])
                for (int t : at[cell])
                    if (t != static_cast<int>(s))
                        crossing_[s].push_back(t);
    }

    // Fills the layout; false when the try limit ends the search first or
    // there is no fill.
    bool fill(std::uint32_t seed)
    {
        grid_ = layout_.rows;
        done_.assign(slots_.size(), false);
        used_.clear();
        random_.setState(seed);
        deadEnds_ = 0;
        start_ = std::chrono::steady_clock::now();
        for (const Slot& s : slots_)
            if (s.size() < 3 || s.size() > crossword::kLongestWordLength)
                return false;
        return search();
    }

    const Rows& grid() const { return grid_; }

private:
    bool fits(const std::string& word, const std::string& pattern) const
    {
        for (std::size_t k = 0; k < word.size(); ++k)
            if (pattern[k] != ' ' && pattern[k] != word[k])
                return false;
        return !used_.count(word);
    }

    bool search()
    {
        // The open slot with the fewest fitting words; a count stops once it
        // passes the best so far.
        int best = -1;
        std::size_t bestCount = SIZE_MAX;
        for (std::size_t s = 0; s < slots_.size(); ++s) {
            if (done_[s])
                continue;
            const std::string pattern = letters(grid_, slots_[s]);
            std::size_t count = 0;
            for (const std::string& w : wordList().byLength[pattern.size()]) {
                if (fits(w, pattern) && ++count >= bestCount)
                    break;
            }
            if (count < bestCount) {
                best = static_cast<int>(s);
                bestCount = count;
                if (count == 0)
                    break;
            }
        }
        if (best < 0)
            return true;
        if (bestCount == 0) {
            ++deadEnds_;
            return false;
        }
        const Slot& slot = slots_[static_cast<std::size_t>(best)];
        const std::string pattern = letters(grid_, slot);
        std::vector<const std::string*> options;
        for (const std::string& w : wordList().byLength[pattern.size()])
            if (fits(w, pattern))
                options.push_back(&w);
        for (std::size_t i = options.size(); i > 1; --i)
            std::swap(options[i - 1], options[static_cast<std::size_t>(random_.below(static_cast<int>(i)))]);

        for (const std::string* w : options) {
            if (deadEnds_ >= kPlainDeadEnds ||
                std::chrono::steady_clock::now() - start_ >= std::chrono::duration<double>(kSecondsPerFill))
                return false;
            // Place the word, then take every crossing slot it completes.
            std::vector<std::pair<int, int>> written;
            for (std::size_t k = 0; k < slot.size(); ++k) {
                auto [r, c] = slot[k];
                char& ch = grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (ch == crossword::kEmptyMark) {
                    ch = (*w)[k];
                    written.emplace_back(r, c);
                }
            }
            std::vector<int> taken{best};
            std::vector<std::string> words{*w};
            done_[static_cast<std::size_t>(best)] = true;
            used_.insert(*w);
            bool ok = true;
            for (int t : crossing_[static_cast<std::size_t>(best)]) {
                if (done_[static_cast<std::size_t>(t)])
                    continue;
                const std::string now = letters(grid_, slots_[static_cast<std::size_t>(t)]);
                if (now.find(crossword::kEmptyMark) != std::string::npos)
                    continue;
                if (!wordList().all.count(now) || used_.count(now)) {
                    ok = false;
                    break;
                }
                done_[static_cast<std::size_t>(t)] = true;
                used_.insert(now);
                taken.push_back(t);
                words.push_back(now);
            }
            if (ok && search())
                return true;
            if (!ok)
                ++deadEnds_;
            for (int t : taken)
                done_[static_cast<std::size_t>(t)] = false;
            for (const std::string& x : words)
                used_.erase(x);
            for (auto [r, c] : written)
                grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = crossword::kEmptyMark;
        }
        return false;
    }

    const Layout& layout_;
    std::vector<Slot> slots_;
    std::vector<std::vector<int>> crossing_;
    Rows grid_;
    std::vector<bool> done_;
    std::unordered_set<std::string> used_;
    platform::Random random_;
    long deadEnds_ = 0;
    std::chrono::steady_clock::time_point start_;
};

// ---- the engine ----------------------------------------------------------------------------

// Answers the try-limit question Retry until the fill has had its time,
// then Abort.
struct LimitView : crossword::View {
    std::chrono::steady_clock::time_point start;
    TryAnswer askTryLimit(const std::string&) override
    {
        return std::chrono::steady_clock::now() - start < std::chrono::duration<double>(kSecondsPerFill)
                   ? TryAnswer::Retry
                   : TryAnswer::Abort;
    }
};

// ---- benchmarks ----------------------------------------------------------------------------

struct Tally {
    long attempts = 0;
    long filled = 0;
    double seconds = 0;
    std::vector<double> all, done; // seconds per fill: every attempt, completed ones
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}
std::map<std::string, std::map<std::string, Tally>> g_tally; // "Engine"/"Plain" → layout name

void report(benchmark::State& state, Tally& t, long attempts, long filled)
{
    state.counters["completion"] = static_cast<double>(filled) / static_cast<double>(attempts);
    state.counters["filled/s"] = benchmark::Counter(static_cast<double>(filled), benchmark::Counter::kIsRate);
    state.counters["attempts"] = static_cast<double>(attempts);
    t.attempts = attempts;
    t.filled = filled;
    state.counters["median_s"] = median(t.all);
}

double since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Engine(benchmark::State& state, const LayoutName& which)
{
    const Layout layout = loadLayout(which);
    const int n = layout.n;
    crossword::Engine engine;
    LimitView view;
    engine.setView(&view);
    engine.setClockSeeding(false);
    engine.words().setWords(listLines());
    Tally& tally = g_tally["Engine"][which.name];
    tally = {};
    long attempts = 0, filled = 0;
    std::uint32_t next = kSeedBase;
    for (auto _ : state) {
        double spent = 0;
        for (int k = 0; k < kFillsPerIteration; ++k) {
            const std::uint32_t seed = next++;
            const auto t0 = std::chrono::steady_clock::now();
            engine.setPuzzle("Bench", layout.rows);
            platform::rng().setState(seed);
            view.start = t0;
            const crossword::SolveEnd end = engine.solve(crossword::SolveStart::RandomSlot);
            const double took = since(t0);
            spent += took;
            tally.all.push_back(took);
            ++attempts;
            if (end == crossword::SolveEnd::Completed) {
                ++filled;
                tally.done.push_back(took);
                checkFilled("Engine", layout, crossword::gridRows(engine), seed);
            } else if (end != crossword::SolveEnd::Aborted) {
                fail("Engine/" + std::to_string(n) + ": the solve was refused or halted, not a fill attempt");
            }
        }
        state.SetIterationTime(spent);
        tally.seconds += spent;
    }
    report(state, tally, attempts, filled);
}

void BM_Plain(benchmark::State& state, const LayoutName& which)
{
    const Layout layout = loadLayout(which);
    wordList();
    PlainFiller filler(layout);
    Tally& tally = g_tally["Plain"][which.name];
    tally = {};
    long attempts = 0, filled = 0;
    std::uint32_t next = kSeedBase;
    for (auto _ : state) {
        double spent = 0;
        for (int k = 0; k < kFillsPerIteration; ++k) {
            const std::uint32_t seed = next++;
            const auto t0 = std::chrono::steady_clock::now();
            const bool ok = filler.fill(seed);
            const double took = since(t0);
            spent += took;
            tally.all.push_back(took);
            ++attempts;
            if (ok) {
                ++filled;
                tally.done.push_back(took);
                checkFilled("Plain", layout, filler.grid(), seed);
            }
        }
        state.SetIterationTime(spent);
        tally.seconds += spent;
    }
    report(state, tally, attempts, filled);
}

const bool registered = [] {
    for (const LayoutName& which : kLayouts) {
        benchmark::RegisterBenchmark((std::string("Engine/") + which.name).c_str(), BM_Engine, which)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kIterations)
            ->UseManualTime();
        benchmark::RegisterBenchmark((std::string("Plain/") + which.name).c_str(), BM_Plain, which)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kIterations)
            ->UseManualTime();
    }
    return true;
}();

void printSummary()
{
    std::printf("\n%-7s %-6s %8s %9s %11s %9s\n", "layout", "filler", "filled", "median s", "filled med", "fills/s");
    for (const LayoutName& which : kLayouts) {
        double rates[2] = {0, 0};
        int shown = 0;
        for (const char* who : {"Engine", "Plain"}) {
            const auto t = g_tally[who].find(which.name);
            if (t == g_tally[who].end() || t->second.attempts == 0)
                continue;
            const Tally& x = t->second;
            const double rate = x.seconds > 0 ? static_cast<double>(x.filled) / x.seconds : 0.0;
            rates[who[0] == 'P' ? 1 : 0] = rate;
            ++shown;
            std::printf("%-7s %-6s %7.0f%% %9.3f %11.3f %9.2f\n", which.name, who,
                        100.0 * static_cast<double>(x.filled) / static_cast<double>(x.attempts), median(x.all),
                        median(x.done), rate);
        }
        if (shown == 2 && rates[0] > 0)
            std::printf("%-7s plain / engine fills per second: %.4fx\n", which.name, rates[1] / rates[0]);
    }
    std::printf("%d fills per iteration, %d iterations, seeds from %#x, %.0f s per fill at most\n",
                kFillsPerIteration, kIterations, kSeedBase, kSecondsPerFill);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
