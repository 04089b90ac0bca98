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
// Fresh/<filler>/<n>: twenty 15x15 standard-style layouts drawn from a
// fixed seed (see LayoutMaker), one fill each by the engine, the plain
// filler (no dead-end limit) and a forward-checking filler written here,
// within 60 s (--fresh_seconds=S); the table after the run gives each fill's
// time and, per filler, how many layouts filled and the median time of a
// filled one. CROSSWORD_BENCH_SHOW=1 prints the layouts in it.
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
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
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

// ---- fresh standard layouts ----------------------------------------------------------------

// Twenty 15x15 layouts drawn from a fixed seed, none of them seen before by
// the fillers: black squares in pairs symmetric about the centre, 36 to 40
// of them, every run of open cells 3 to 8 long, the open cells joined.
// std::mt19937's sequence is the same on every platform; only its raw
// numbers are used.
constexpr int kFreshCount = 20;
constexpr int kFreshSide = 15;
constexpr std::uint32_t kFreshSeed = 0x15C0DE;

class LayoutMaker {
public:
    explicit LayoutMaker(std::uint32_t seed) : random_(seed) {}

    Rows next()
    {
        for (;;) {
            if (auto rows = attempt())
                return *rows;
        }
    }

private:
    static constexpr int N = kFreshSide;
    using Cells = std::array<std::array<bool, N>, N>; // true: black

    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

    // Each run of open cells along rows and columns: (length, first cell, across).
    template <typename F>
    static void eachRun(const Cells& b, F&& f)
    {
        for (int across = 0; across < 2; ++across)
            for (int a = 0; a < N; ++a) {
                int len = 0;
                for (int k = 0; k <= N; ++k) {
                    const bool open = k < N && !(across ? b[a][k] : b[k][a]);
                    if (open) {
                        ++len;
                        continue;
                    }
                    if (len > 0)
                        f(len, across ? a : k - len, across ? k - len : a, across != 0);
                    len = 0;
                }
            }
    }

    static bool noShortRun(const Cells& b)
    {
        bool ok = true;
        eachRun(b, [&](int len, int, int, bool) { ok = ok && len >= 3; });
        return ok;
    }

    static bool joined(const Cells& b)
    {
        std::vector<std::pair<int, int>> todo;
        std::array<std::array<bool, N>, N> seen{};
        int open = 0;
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                if (!b[r][c]) {
                    ++open;
                    if (todo.empty()) {
                        todo.emplace_back(r, c);
                        seen[r][c] = true;
                    }
                }
        int reached = 0;
        while (!todo.empty()) {
            auto [r, c] = todo.back();
            todo.pop_back();
            ++reached;
            const int dr[] = {1, -1, 0, 0}, dc[] = {0, 0, 1, -1};
            for (int i = 0; i < 4; ++i) {
                const int y = r + dr[i], x = c + dc[i];
                if (y >= 0 && y < N && x >= 0 && x < N && !b[y][x] && !seen[y][x]) {
                    seen[y][x] = true;
                    todo.emplace_back(y, x);
                }
            }
        }
        return reached == open;
    }

    static int blacks(const Cells& b)
    {
        int n = 0;
        for (const auto& row : b)
            n += static_cast<int>(std::count(row.begin(), row.end(), true));
        return n;
    }

    // Blackens a cell and its partner when that leaves no run under three
    // letters and the open cells joined.
    static bool tryPair(Cells& b, int r, int c)
    {
        if (b[r][c])
            return false;
        Cells t = b;
        t[r][c] = t[N - 1 - r][N - 1 - c] = true;
        if (!noShortRun(t) || !joined(t))
            return false;
        b = t;
        return true;
    }

    std::optional<Rows> attempt()
    {
        Cells b{};
        const int target = 36 + below(5);
        // Break every run longer than eight at a cell drawn inside it.
        for (int guard = 0; guard < 400; ++guard) {
            std::vector<std::array<int, 4>> longRuns;
            eachRun(b, [&](int len, int r, int c, bool across) {
                if (len > 8)
                    longRuns.push_back({len, r, c, across ? 1 : 0});
            });
            if (longRuns.empty())
                break;
            const auto [len, r, c, across] = longRuns[static_cast<std::size_t>(below(static_cast<int>(longRuns.size())))];
            // Three to eight letters before the cut keeps both sides in reach.
            const int at = 3 + below(std::min(len - 6, 6));
            tryPair(b, across ? r : r + at, across ? c + at : c);
        }
        bool fits = true;
        eachRun(b, [&](int len, int, int, bool) { fits = fits && len <= 8; });
        if (!fits)
            return std::nullopt;
        // Then pairs anywhere until the count is reached.
        for (int guard = 0; guard < 2000 && blacks(b) < target; ++guard)
            tryPair(b, below(N), below(N));
        if (blacks(b) < 36 || blacks(b) > 40)
            return std::nullopt;
        Rows rows(N, std::string(N, crossword::kEmptyMark));
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                if (b[r][c])
                    rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = crossword::kBlackMark;
        return rows;
    }

    std::mt19937 random_;
};

const std::vector<Layout>& freshLayouts()
{
    static const std::vector<Layout> layouts = [] {
        LayoutMaker maker(kFreshSeed);
        std::vector<Layout> out;
        while (static_cast<int>(out.size()) < kFreshCount)
            out.push_back({kFreshSide, maker.next()});
        return out;
    }();
    return layouts;
}

// ---- the plain filler ----------------------------------------------------------------------

class PlainFiller {
public:
    explicit PlainFiller(const Layout& layout, double seconds = kSecondsPerFill, long deadEnds = kPlainDeadEnds)
        : layout_(layout), slots_(slotsOf(layout.rows)), seconds_(seconds), deadEndLimit_(deadEnds)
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
            if (deadEnds_ >= deadEndLimit_ ||
                std::chrono::steady_clock::now() - start_ >= std::chrono::duration<double>(seconds_))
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
    double seconds_;
    long deadEndLimit_;
    std::vector<std::vector<int>> crossing_;
    Rows grid_;
    std::vector<bool> done_;
    std::unordered_set<std::string> used_;
    platform::Random random_;
    long deadEnds_ = 0;
    std::chrono::steady_clock::time_point start_;
};

// ---- the forward-checking filler ------------------------------------------------------------

// Each open slot keeps the words still allowed in it as a bit set. Placing a
// word keeps, in every open slot crossing it, only the words with the
// placed letter in the shared cell, and takes the word out of every other
// slot of its length; a slot left with no word refuses the placement. The
// next slot is the one with the fewest words (random among equals), its
// words tried those leaving the crossings the most words first (with a
// random share), chronological backtracking; after a budget of dead ends
// that grows by half each time it starts again with new draws.
class ForwardFiller {
public:
    explicit ForwardFiller(const Layout& layout) : layout_(layout), slots_(slotsOf(layout.rows))
    {
        std::map<std::pair<int, int>, std::pair<int, int>> first; // cell -> (slot, position)
        cross_.resize(slots_.size());
        for (std::size_t s = 0; s < slots_.size(); ++s) {
            cross_[s].assign(slots_[s].size(), {-1, -1});
            for (std::size_t k = 0; k < slots_[s].size(); ++k) {
                const auto it = first.find(slots_[s][k]);
                if (it == first.end()) {
                    first[slots_[s][k]] = {static_cast<int>(s), static_cast<int>(k)};
                    continue;
                }
                cross_[s][k] = it->second;
                cross_[static_cast<std::size_t>(it->second.first)][static_cast<std::size_t>(it->second.second)] = {
                    static_cast<int>(s), static_cast<int>(k)};
            }
        }
        // Per length: for position and letter, the words with that letter there.
        for (std::size_t len = 3; len < byLetter_.size(); ++len) {
            const std::vector<std::string>& words = wordList().byLength[len];
            const std::size_t w = (words.size() + 63) / 64;
            byLetter_[len].assign(len * 26 * w, 0);
            for (std::size_t i = 0; i < words.size(); ++i)
                for (std::size_t k = 0; k < len; ++k)
                    byLetter_[len][(k * 26 + static_cast<std::size_t>(words[i][k] - 'A')) * w + i / 64] |= std::uint64_t{1} << (i % 64);
        }
    }

    bool fill(std::uint32_t seed, double seconds)
    {
        random_.seed(seed);
        start_ = std::chrono::steady_clock::now();
        limit_ = seconds;
        for (const Slot& s : slots_)
            if (s.size() < 3 || s.size() > crossword::kLongestWordLength || wordList().byLength[s.size()].empty())
                return false;
        for (long budget = 100;; budget += budget / 2) {
            Domains d(slots_.size());
            for (std::size_t s = 0; s < slots_.size(); ++s) {
                const std::size_t n = wordList().byLength[slots_[s].size()].size();
                d[s].bits.assign((n + 63) / 64, ~std::uint64_t{0});
                if (n % 64)
                    d[s].bits.back() = (std::uint64_t{1} << (n % 64)) - 1;
                d[s].count = static_cast<int>(n);
            }
            deadEnds_ = 0;
            budget_ = budget;
            const Outcome o = search(d);
            if (o == Outcome::Filled) {
                grid_ = layout_.rows;
                for (std::size_t s = 0; s < slots_.size(); ++s)
                    for (std::size_t k = 0; k < slots_[s].size(); ++k) {
                        auto [r, c] = slots_[s][k];
                        grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                            wordList().byLength[slots_[s].size()][static_cast<std::size_t>(d[s].word)][k];
                    }
                return true;
            }
            if (o == Outcome::None || o == Outcome::OutOfTime)
                return false;
        }
    }

    const Rows& grid() const { return grid_; }

private:
    struct Domain {
        std::vector<std::uint64_t> bits;
        int count = 0;
        int word = -1; // placed word, or -1
    };
    using Domains = std::vector<Domain>;
    enum class Outcome { Filled, None, Restart, OutOfTime };

    static int recount(Domain& x)
    {
        x.count = 0;
        for (std::uint64_t b : x.bits)
            x.count += std::popcount(b);
        return x.count;
    }

    // Places word w in slot s; false when an open slot is left without words.
    bool place(Domains& d, std::size_t s, int w) const
    {
        const std::size_t len = slots_[s].size();
        const std::string& word = wordList().byLength[len][static_cast<std::size_t>(w)];
        d[s].word = w;
        for (std::size_t k = 0; k < len; ++k) {
            const auto [t, q] = cross_[s][k];
            if (t < 0 || d[static_cast<std::size_t>(t)].word >= 0)
                continue;
            Domain& x = d[static_cast<std::size_t>(t)];
            const std::size_t tl = slots_[static_cast<std::size_t>(t)].size();
            const std::uint64_t* with = byLetter_[tl].data() + (static_cast<std::size_t>(q) * 26 + static_cast<std::size_t>(word[k] - 'A')) * x.bits.size();
            for (std::size_t b = 0; b < x.bits.size(); ++b)
                x.bits[b] &= with[b];
            if (recount(x) == 0)
                return false;
        }
        for (std::size_t t = 0; t < slots_.size(); ++t) {
            if (t == s || d[t].word >= 0 || slots_[t].size() != len)
                continue;
            std::uint64_t& b = d[t].bits[static_cast<std::size_t>(w) / 64];
            const std::uint64_t bit = std::uint64_t{1} << (w % 64);
            if (b & bit) {
                b &= ~bit;
                if (--d[t].count == 0)
                    return false;
            }
        }
        return true;
    }

    Outcome search(Domains& d)
    {
        std::size_t best = SIZE_MAX;
        std::uint32_t bestKey = 0;
        for (std::size_t s = 0; s < slots_.size(); ++s) {
            if (d[s].word >= 0)
                continue;
            const std::uint32_t key = static_cast<std::uint32_t>(random_());
            if (best == SIZE_MAX || d[s].count < d[best].count || (d[s].count == d[best].count && key < bestKey)) {
                best = s;
                bestKey = key;
            }
        }
        if (best == SIZE_MAX)
            return Outcome::Filled;
        // Words that leave the crossing slots the most words first: per cell,
        // the log of how many crossing words keep each letter there, summed,
        // plus a draw of up to a factor of two.
        const std::size_t len = slots_[best].size();
        std::vector<std::array<double, 26>> room(len);
        for (std::size_t k = 0; k < len; ++k) {
            room[k].fill(0);
            const auto [t, q] = cross_[best][k];
            if (t < 0 || d[static_cast<std::size_t>(t)].word >= 0)
                continue;
            const Domain& x = d[static_cast<std::size_t>(t)];
            const std::size_t tl = slots_[static_cast<std::size_t>(t)].size();
            for (int l = 0; l < 26; ++l) {
                const std::uint64_t* with = byLetter_[tl].data() + (static_cast<std::size_t>(q) * 26 + static_cast<std::size_t>(l)) * x.bits.size();
                int n = 0;
                for (std::size_t b = 0; b < x.bits.size(); ++b)
                    n += std::popcount(x.bits[b] & with[b]);
                room[k][static_cast<std::size_t>(l)] = n > 0 ? std::log(static_cast<double>(n)) : -1e9;
            }
        }
        std::vector<std::pair<double, int>> keyed;
        for (std::size_t b = 0; b < d[best].bits.size(); ++b)
            for (std::uint64_t x = d[best].bits[b]; x; x &= x - 1) {
                const int w = static_cast<int>(b * 64) + std::countr_zero(x);
                const std::string& word = wordList().byLength[len][static_cast<std::size_t>(w)];
                double key = std::log(2.0) * static_cast<double>(random_()) / 4294967296.0;
                for (std::size_t k = 0; k < len; ++k)
                    key += room[k][static_cast<std::size_t>(word[k] - 'A')];
                keyed.emplace_back(-key, w);
            }
        std::sort(keyed.begin(), keyed.end());
        std::vector<int> options;
        for (const auto& kw : keyed)
            if (kw.first < 1e8) // a letter no crossing word has fails at once
                options.push_back(kw.second);
        for (int w : options) {
            if (std::chrono::steady_clock::now() - start_ >= std::chrono::duration<double>(limit_))
                return Outcome::OutOfTime;
            Domains next = d;
            if (place(next, best, w)) {
                const Outcome o = search(next);
                if (o == Outcome::Filled)
                    d = std::move(next);
                if (o != Outcome::None)
                    return o;
            }
        }
        if (++deadEnds_ > budget_)
            return Outcome::Restart;
        return Outcome::None;
    }

    const Layout& layout_;
    std::vector<Slot> slots_;
    std::vector<std::vector<std::pair<int, int>>> cross_; // per slot cell: crossing slot and position
    std::array<std::vector<std::uint64_t>, crossword::kLongestWordLength + 1> byLetter_;
    std::mt19937 random_;
    std::chrono::steady_clock::time_point start_;
    double limit_ = 0;
    long deadEnds_ = 0;
    long budget_ = 0;
    Rows grid_;
};

// ---- the engine ----------------------------------------------------------------------------

// Answers the try-limit question Retry until the fill has had its time,
// then Abort.
struct LimitView : crossword::View {
    std::chrono::steady_clock::time_point start;
    double seconds = kSecondsPerFill;
    TryAnswer askTryLimit(const std::string&) override
    {
        return std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)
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

// One fill of each fresh layout per filler, seeded with kSeedBase plus the
// layout's number, within kFreshSeconds (--fresh_seconds=S changes it).
double g_freshSeconds = 60;
struct FreshRun {
    bool filled = false;
    double seconds = 0;
};
std::map<std::string, std::map<int, FreshRun>> g_fresh; // filler -> layout number

void BM_Fresh(benchmark::State& state, const std::string& who, int index)
{
    const Layout& layout = freshLayouts()[static_cast<std::size_t>(index)];
    const std::uint32_t seed = kSeedBase + static_cast<std::uint32_t>(index);
    wordList();
    crossword::Engine engine;
    LimitView view;
    view.seconds = g_freshSeconds;
    engine.setView(&view);
    engine.setClockSeeding(false);
    if (who == "Engine")
        engine.words().setWords(listLines());
    std::unique_ptr<PlainFiller> plain;
    std::unique_ptr<ForwardFiller> forward;
    if (who == "Plain")
        plain = std::make_unique<PlainFiller>(layout, g_freshSeconds, LONG_MAX);
    if (who == "Forward")
        forward = std::make_unique<ForwardFiller>(layout);
    FreshRun run;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const Rows* grid = nullptr;
        if (plain) {
            run.filled = plain->fill(seed);
            grid = &plain->grid();
        } else if (forward) {
            run.filled = forward->fill(seed, g_freshSeconds);
            grid = &forward->grid();
        } else {
            engine.setPuzzle("Bench", layout.rows);
            platform::rng().setState(seed);
            view.start = t0;
            const crossword::SolveEnd end = engine.solve(crossword::SolveStart::RandomSlot);
            if (end != crossword::SolveEnd::Completed && end != crossword::SolveEnd::Aborted)
                fail("Engine/fresh " + std::to_string(index) + ": the solve was refused or halted");
            run.filled = end == crossword::SolveEnd::Completed;
        }
        run.seconds = since(t0);
        state.SetIterationTime(run.seconds);
        if (run.filled) {
            if (!grid) {
                static Rows rows;
                rows = crossword::gridRows(engine);
                grid = &rows;
            }
            checkFilled(who.c_str(), layout, *grid, seed);
        }
    }
    state.counters["filled"] = run.filled ? 1 : 0;
    g_fresh[who][index] = run;
}

const bool freshRegistered = [] {
    for (const char* who : {"Engine", "Forward", "Plain"})
        for (int i = 0; i < kFreshCount; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, "Fresh/%s/%02d", who, i + 1);
            benchmark::RegisterBenchmark(name, BM_Fresh, std::string(who), i)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseManualTime();
        }
    return true;
}();

void printFreshSummary()
{
    if (g_fresh.empty())
        return;
    std::printf("\nfresh 15x15 layouts (seed %#x), one fill each, %.0f s at most\n", kFreshSeed, g_freshSeconds);
    std::printf("%-7s %6s %6s %4s %4s", "layout", "blacks", "slots", "3s", "4s");
    for (const auto& [who, runs] : g_fresh)
        std::printf(" %9s", who.c_str());
    std::printf("\n");
    for (int i = 0; i < kFreshCount; ++i) {
        bool any = false;
        for (const auto& [who, runs] : g_fresh)
            any = any || runs.count(i);
        if (!any)
            continue;
        const Layout& layout = freshLayouts()[static_cast<std::size_t>(i)];
        int blacks = 0;
        for (const std::string& row : layout.rows)
            blacks += static_cast<int>(std::count(row.begin(), row.end(), crossword::kBlackMark));
        const std::vector<Slot> slots = slotsOf(layout.rows);
        const auto ofLength = [&](std::size_t n) {
            return std::count_if(slots.begin(), slots.end(), [n](const Slot& x) { return x.size() == n; });
        };
        std::printf("%-7d %6d %6zu %4td %4td", i + 1, blacks, slots.size(), ofLength(3), ofLength(4));
        if (std::getenv("CROSSWORD_BENCH_SHOW"))
            for (const std::string& row : layout.rows)
                std::printf("\n    |%s|", row.c_str());
        for (const auto& [who, runs] : g_fresh) {
            const auto r = runs.find(i);
            if (r == runs.end())
                std::printf(" %9s", "");
            else if (r->second.filled)
                std::printf(" %8.2fs", r->second.seconds);
            else
                std::printf(" %9s", "-");
        }
        std::printf("\n");
    }
    for (const auto& [who, runs] : g_fresh) {
        std::vector<double> done;
        for (const auto& [i, r] : runs)
            if (r.filled)
                done.push_back(r.seconds);
        std::printf("%-8s filled %zu of %zu, median %.2f s per filled layout\n", who.c_str(), done.size(), runs.size(),
                    median(done));
    }
}

void printSummary()
{
    if (g_tally.empty())
        return;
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
    // --fresh_seconds=S: the time limit of a fresh layout's fill.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--fresh_seconds=", 0) != 0)
            continue;
        g_freshSeconds = std::atof(arg.c_str() + 16);
        if (!(g_freshSeconds > 0))
            fail("--fresh_seconds needs a number of seconds above 0");
        for (int k = i; k + 1 < argc; ++k)
            argv[k] = argv[k + 1];
        --argc;
        --i;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    printFreshSummary();
    return 0;
}
