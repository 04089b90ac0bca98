// Speed of the word-chain makers' searches, per finished puzzle.
//
// Engine/<maker>/<level>: the maker's own search, run headless with a random
// start word; iteration k is seeded with kSeedBase + k and runs until the
// search completes a puzzle or has made kTryCap tries (then it counts as a
// failure). Counters: completed (share of iterations that completed) and
// tries_per_success (all tries made over the completed puzzles).
//
// Plain/<maker>/<level>: a plain filler written here on the same tables:
// the unfilled line (or hexagon) with the fewest fitting words first, found
// by a linear scan of the word list, its words in an order shuffled from the
// seed, chronological backtracking, no caches; it stops at its first full
// puzzle or after kPlainNodes placements. Every finished puzzle of either
// kind is checked (distinct words of the list, crossings agree); a failed
// check ends the run with status 1.
#include "games/wordchain/diamonds/DiamondMap.h"
#include "games/wordchain/linkweave/Mesh.h"
#include "games/wordchain/sixlock/HexPatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace wordchain;

namespace {

// Every benchmark below starts its own k at 0 and seeds with this plus k, so a run can be
// repeated, and the engine and the plain filler of one puzzle walk through the same seeds.
constexpr std::uint32_t kSeedBase = 1000;
constexpr std::int64_t kTryCap = 20000;
// Tested with >, after the count has gone up, so a step still works at 50,000 placements and the
// first to give up is the one entered with 50,001.
constexpr std::int64_t kPlainNodes = 50000;

// Reads each pair of level and length once and then hands out the kept copy, so the file is not
// read again by later benchmarks. The result stays valid until the program ends: the vector may
// move its pointers as it grows, but the dictionaries they own stay where they are.
const Dictionary& dictionary(const char* level, int length)
{
    static std::vector<std::unique_ptr<Dictionary>> kept;
    for (const auto& d : kept)
        if (d->length == length && d->error == level)
            return *d;
    auto d = std::make_unique<Dictionary>(readDictionary(std::string(WORDLISTS_DIR "/") + level, length, length == 6));
    d->error = level; // remembered as the cache key
    kept.push_back(std::move(d));
    return *kept.back();
}

// Ends the whole process at once, so no later benchmark runs after a wrong puzzle. It is called
// only from the checks on finished puzzles, not for a search that gave up.
void fail(const std::string& why)
{
    std::fprintf(stderr, "check failed: %s\n", why.c_str());
    std::exit(1);
}

// The view given to a search in place of a screen: it draws nothing and only counts the events
// marked as a new try. Both stop answers read that one count: continueAfter turns false at 20,000,
// haltRequested turns true from 20,001. The count is never reset, so each iteration needs a new
// object.
struct Capped : SearchView {
    std::int64_t tries = 0;
    void draw(const DrawEvent& e) override { tries += e.mark == Mark::NewTry; }
    bool continueAfter(std::int64_t) override { return tries < kTryCap; }
    bool haltRequested() override { return tries > kTryCap; }
};

// Replays the placements on an empty board. A cell holds 0 until a word writes it; a later word
// through the same cell must bring the same letter.
void checkLines(const LineLayout& layout, const std::vector<Placement>& ps, const Dictionary& d)
{
    // Entry 0 of the word list is not a word; the words start at index 1, as in shuffledWords.
    std::set<std::string> words(d.words.begin() + 1, d.words.end()), seen;
    std::vector<char> cells(static_cast<std::size_t>(layout.cellCount), 0);
    std::vector<int> perLine(static_cast<std::size_t>(layout.lineCount), 0);
    for (const Placement& p : ps) {
        const auto& s = layout.entries[static_cast<std::size_t>(p.slot)];
        // The insert fails for a word already seen, so this one test catches both a word outside
        // the list and a word used twice.
        if (!words.count(p.word) || !seen.insert(p.word).second)
            fail("word " + p.word);
        ++perLine[static_cast<std::size_t>(s.line)];
        for (std::size_t k = 0; k < s.cells.size(); ++k) {
            char& c = cells[static_cast<std::size_t>(s.cells[k])];
            if (c && c != p.word[k])
                fail("crossing at " + p.word);
            c = p.word[k];
        }
    }
    // A line can have several slots, which are different ways to lay a word along it. Exactly one
    // of them may be used: 0 means the line was left open, 2 that it was filled twice.
    for (int n : perLine)
        if (n != 1)
            fail("line count");
}

// Runs the maker's search on a line layout. The dictionary and the index are built before the loop
// and so are not timed; the random source, picker, search and view are made anew in each
// iteration, so no try count or board carries over.
void engineLines(benchmark::State& state, const LineLayout& layout, LineSearchTexts texts, const char* level,
                 int length)
{
    const Dictionary& d = dictionary(level, length);
    WordIndex index(d);
    std::int64_t tries = 0, done = 0, runs = 0;
    std::uint32_t k = 0;
    for (auto _ : state) {
        platform::Random r(kSeedBase + k++);
        Picker picker(r, false, true);
        LineSearch search(layout, index, picker, texts);
        Capped view;
        search.start(true);
        Status s = search.run(view);
        tries += search.triesTotal();
        ++runs;
        if (s == Status::Completed) {
            ++done;
            // The check builds a set of the whole word list, which would otherwise be counted as
            // search time.
            state.PauseTiming();
            checkLines(layout, search.placements(), d);
            state.ResumeTiming();
        }
    }
    state.counters["completed"] = static_cast<double>(done) / static_cast<double>(runs);
    // Tries of failed runs count too: runs of 500, 20,000 and 700 tries with the middle one failed
    // give 21,200 / 2 = 10,600. With no completed puzzle there is nothing to divide by, and -1
    // marks that.
    state.counters["tries_per_success"] = done ? static_cast<double>(tries) / static_cast<double>(done) : -1;
}

// The plain filler over a line layout.
class PlainLines {
public:
    // used_ is sized from words_ after the move, which works because words_ is declared before it
    // and members are initialised in order of declaration. The layout is held by reference and
    // must outlive the filler.
    PlainLines(const LineLayout& layout, std::vector<std::string> words)
        : layout_(layout), words_(std::move(words)), cells_(static_cast<std::size_t>(layout.cellCount), 0),
          done_(static_cast<std::size_t>(layout.lineCount), false), used_(words_.size(), false)
    {
        // Groups the slot numbers by their line, so that step can go through all slots of one
        // line. The resize does nothing after the first slot.
        for (std::size_t s = 0; s < layout.entries.size(); ++s)
            byLine_.resize(static_cast<std::size_t>(layout.lineCount)),
                byLine_[static_cast<std::size_t>(layout.entries[s].line)].push_back(static_cast<int>(s));
    }
    bool fill() { return step(0); }
    std::vector<Placement> placements;
    std::int64_t nodes = 0;

private:
    // An empty cell (0) accepts any letter; a filled one must already hold the word's letter. The
    // word must have at least as many letters as the slot has cells.
    bool fits(int slot, const std::string& w) const
    {
        const auto& cells = layout_.entries[static_cast<std::size_t>(slot)].cells;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            char c = cells_[static_cast<std::size_t>(cells[k])];
            if (c && c != w[k])
                return false;
        }
        return true;
    }
    // Fills one more line and calls itself for the rest. placed equals the number of lines marked
    // in done_. On true the board and placements are left filled for the caller to read; on false
    // cells_, used_, done_ and placements are as they were on entry, and only nodes has grown.
    bool step(int placed)
    {
        // Tested before the limit, so a puzzle finished by the very last allowed placement still
        // counts as full.
        if (placed == layout_.lineCount)
            return true;
        if (nodes > kPlainNodes)
            return false;
        int best = -1;
        std::size_t bestCount = SIZE_MAX;
        for (int line = 0; line < layout_.lineCount; ++line) {
            if (done_[static_cast<std::size_t>(line)])
                continue;
            std::size_t n = 0;
            // A line's count is the sum over its slots: two slots with 3 and 4 fitting words make
            // 7.
            for (int slot : byLine_[static_cast<std::size_t>(line)])
                for (std::size_t w = 0; w < words_.size(); ++w)
                    n += !used_[w] && fits(slot, words_[w]);
            // The strict comparison lets the lowest line number win a tie. Since placed is below
            // lineCount, some line is still open, and its count is below SIZE_MAX, so best is set
            // when the loop ends.
            if (n < bestCount)
                bestCount = n, best = line;
        }
        // Some open line can take no word, so nothing placed elsewhere can complete this board;
        // the caller must change an earlier word.
        if (bestCount == 0)
            return false;
        done_[static_cast<std::size_t>(best)] = true;
        for (int slot : byLine_[static_cast<std::size_t>(best)])
            for (std::size_t w = 0; w < words_.size(); ++w) {
                if (used_[w] || !fits(slot, words_[w]))
                    continue;
                ++nodes;
                // The whole board is saved because some of this slot's cells may already hold
                // letters of crossing words. Clearing the slot's cells on the way back would wipe
                // those letters as well.
                std::vector<char> saved = cells_;
                const auto& cells = layout_.entries[static_cast<std::size_t>(slot)].cells;
                for (std::size_t k = 0; k < cells.size(); ++k)
                    cells_[static_cast<std::size_t>(cells[k])] = words_[w][k];
                used_[w] = true;
                placements.push_back({slot, words_[w]});
                if (step(placed + 1))
                    return true;
                placements.pop_back();
                used_[w] = false;
                cells_ = saved;
                if (nodes > kPlainNodes)
                    break;
            }
        done_[static_cast<std::size_t>(best)] = false;
        return false;
    }

    const LineLayout& layout_;
    std::vector<std::string> words_;
    std::vector<char> cells_;
    std::vector<bool> done_;
    std::vector<bool> used_;
    std::vector<std::vector<int>> byLine_;
};

// Repeated words are dropped because the fillers mark words as used by index, not by text: a word
// listed twice could be placed twice and would then fail the check for distinct words. The same
// seed gives the same order with the same standard library.
std::vector<std::string> shuffledWords(const Dictionary& d, std::uint32_t seed)
{
    std::vector<std::string> words;
    std::set<std::string> seen;
    for (std::int32_t i = 1; i <= d.count; ++i)
        if (seen.insert(d.words[static_cast<std::size_t>(i)]).second)
            words.push_back(d.words[static_cast<std::size_t>(i)]);
    std::mt19937 g(seed);
    std::shuffle(words.begin(), words.end(), g);
    return words;
}

void plainLines(benchmark::State& state, const LineLayout& layout, const char* level, int length)
{
    const Dictionary& d = dictionary(level, length);
    std::int64_t done = 0, runs = 0, nodes = 0;
    std::uint32_t k = 0;
    for (auto _ : state) {
        // Copying and shuffling the list is preparation and is left out of the time; building the
        // filler and filling are timed.
        state.PauseTiming();
        std::vector<std::string> words = shuffledWords(d, kSeedBase + k++);
        state.ResumeTiming();
        PlainLines filler(layout, std::move(words));
        bool ok = filler.fill();
        nodes += filler.nodes;
        ++runs;
        if (ok) {
            ++done;
            state.PauseTiming();
            checkLines(layout, filler.placements, d);
            state.ResumeTiming();
        }
    }
    state.counters["completed"] = static_cast<double>(done) / static_cast<double>(runs);
    // Counts every placement made, including those taken back, averaged over all runs, failed ones
    // too. It is therefore not the number of words in a puzzle.
    state.counters["placements"] = static_cast<double>(nodes) / static_cast<double>(runs);
}

// Checks the finished patch through the search's own results: the words it reports, and the
// letters on the sides. Hexagons are numbered 1 to 19 and sides 1 to 6.
void checkPatch(const sixlock::HexSearch& s, const Dictionary& d)
{
    if (!s.complete())
        fail("hexagon search not complete");
    std::set<std::string> words(d.words.begin() + 1, d.words.end()), seen;
    for (const auto& l : s.placed())
        if (!words.count(l.word) || !seen.insert(l.word).second)
            fail("hexagon word " + l.word);
    for (int h = 1; h <= 19; ++h)
        for (int k = 1; k <= 6; ++k) {
            // across names the hexagon and side that touch side k of h; hexagon 0 means there is
            // no neighbour, so an outer side has nothing to agree with. Each shared side is
            // compared twice, once from either hexagon.
            auto x = sixlock::across(h, k);
            if (x.hexagon && s.patch().side[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)] !=
                                 s.patch().side[static_cast<std::size_t>(x.hexagon)][static_cast<std::size_t>(x.side)])
                fail("shared side");
        }
}

// The hexagon counterpart of engineLines, with the same seeds, cap and counters; the words have
// six letters, one for each side.
void engineHexagons(benchmark::State& state, const char* level)
{
    const Dictionary& d = dictionary(level, 6);
    WordIndex index(d);
    std::int64_t tries = 0, done = 0, runs = 0;
    std::uint32_t k = 0;
    for (auto _ : state) {
        platform::Random r(kSeedBase + k++);
        Picker picker(r, false, false);
        sixlock::HexSearch search(index, picker);
        Capped view;
        search.start(true);
        Status s = search.run(view);
        tries += search.tries();
        ++runs;
        if (s == Status::Completed) {
            ++done;
            state.PauseTiming();
            checkPatch(search, d);
            state.ResumeTiming();
        }
    }
    state.counters["completed"] = static_cast<double>(done) / static_cast<double>(runs);
    state.counters["tries_per_success"] = done ? static_cast<double>(tries) / static_cast<double>(done) : -1;
}

// The plain filler over the hexagon patch: every word in each of its six
// rotations, agreeing with the sides already known.
class PlainHexagons {
public:
    // All sides start as '?', the mark for a letter not yet known. Index 0 of both array
    // dimensions is unused, so hexagon and side numbers index directly.
    explicit PlainHexagons(std::vector<std::string> words) : words_(std::move(words)), used_(words_.size(), false)
    {
        for (auto& s : side_)
            s.fill('?');
    }
    bool fill() { return step(0); }
    std::int64_t nodes = 0;
    std::vector<std::string> placedWords;
    // Meant for a finished fill: a side still '?' fails, and so does a shared side whose two
    // copies differ.
    bool consistent() const
    {
        for (int h = 1; h <= 19; ++h)
            for (int k = 1; k <= 6; ++k) {
                auto x = sixlock::across(h, k);
                if (side_[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)] == '?' ||
                    (x.hexagon && side_[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)] !=
                                      side_[static_cast<std::size_t>(x.hexagon)][static_cast<std::size_t>(x.side)]))
                    return false;
            }
        return true;
    }

private:
    // Rotation r puts letter (k + r - 2) % 6 of the word on side k. With r = 1 side 1 gets letter
    // 0 and side 6 letter 5; with r = 3 side 1 gets letter 2, side 5 wraps round to letter 0 and
    // side 6 gets letter 1. As k and r start at 1, the index is never negative.
    bool fits(int h, const std::string& w, int r) const
    {
        for (int k = 1; k <= 6; ++k) {
            char c = side_[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)];
            if (c != '?' && c != w[static_cast<std::size_t>((k + r - 2) % 6)])
                return false;
        }
        return true;
    }
    // Works as PlainLines::step does, with hexagons for lines and rotations for slots, and
    // restores its state in the same way when it returns false.
    bool step(int placed)
    {
        if (placed == 19)
            return true;
        if (nodes > kPlainNodes)
            return false;
        int best = -1;
        std::size_t bestCount = SIZE_MAX;
        for (int h = 1; h <= 19; ++h) {
            if (done_[static_cast<std::size_t>(h)])
                continue;
            std::size_t n = 0;
            // Counts pairs of word and rotation, so one word can add up to 6. An untouched hexagon
            // counts six times the number of unused words, and hexagons with known sides are
            // therefore preferred.
            for (std::size_t w = 0; w < words_.size(); ++w)
                for (int r = 1; r <= 6; ++r)
                    n += !used_[w] && fits(h, words_[w], r);
            if (n < bestCount)
                bestCount = n, best = h;
        }
        if (bestCount == 0)
            return false;
        done_[static_cast<std::size_t>(best)] = true;
        for (std::size_t w = 0; w < words_.size(); ++w)
            for (int r = 1; r <= 6; ++r) {
                if (used_[w] || !fits(best, words_[w], r))
                    continue;
                ++nodes;
                auto saved = side_;
                for (int k = 1; k <= 6; ++k) {
                    char c = words_[w][static_cast<std::size_t>((k + r - 2) % 6)];
                    side_[static_cast<std::size_t>(best)][static_cast<std::size_t>(k)] = c;
                    // The letter is written to the neighbour's copy of the side too, since fits
                    // looks only at a hexagon's own six sides. This overwrites no different
                    // letter: both copies always agree, and fits has already accepted this one.
                    auto x = sixlock::across(best, k);
                    if (x.hexagon)
                        side_[static_cast<std::size_t>(x.hexagon)][static_cast<std::size_t>(x.side)] = c;
                }
                used_[w] = true;
                placedWords.push_back(words_[w]);
                if (step(placed + 1))
                    return true;
                placedWords.pop_back();
                used_[w] = false;
                // Restoring the full array also takes back the letters written into neighbours,
                // while keeping those that came from earlier hexagons.
                side_ = saved;
                // Once the limit is passed, returning here leaves both the word and the rotation
                // loop; done_ must be cleared first, as on the normal way out.
                if (nodes > kPlainNodes) {
                    done_[static_cast<std::size_t>(best)] = false;
                    return false;
                }
            }
        done_[static_cast<std::size_t>(best)] = false;
        return false;
    }

    std::vector<std::string> words_;
    std::vector<bool> used_;
    std::array<std::array<char, 7>, 20> side_{};
    std::array<bool, 20> done_{};
};

void plainHexagons(benchmark::State& state, const char* level)
{
    const Dictionary& d = dictionary(level, 6);
    std::int64_t done = 0, runs = 0, nodes = 0;
    std::uint32_t k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> words = shuffledWords(d, kSeedBase + k++);
        state.ResumeTiming();
        PlainHexagons filler(std::move(words));
        bool ok = filler.fill();
        nodes += filler.nodes;
        ++runs;
        if (ok) {
            // The size test confirms one word for each of the 19 hexagons. That the words differ
            // follows from used_ and the list without repeats.
            ++done;
            if (!filler.consistent() || filler.placedWords.size() != 19)
                fail("plain hexagon fill");
        }
    }
    state.counters["completed"] = static_cast<double>(done) / static_cast<double>(runs);
    state.counters["placements"] = static_cast<double>(nodes) / static_cast<double>(runs);
}

void BM_EngineDiamondsL1(benchmark::State& s) { engineLines(s, diamonds::diamondMap().layout, diamonds::searchTexts(), "L1Ascii.txt", 5); }
void BM_PlainDiamondsL1(benchmark::State& s) { plainLines(s, diamonds::diamondMap().layout, "L1Ascii.txt", 5); }
void BM_EngineLinkweaveL1(benchmark::State& s) { engineLines(s, linkweave::mesh().layout, linkweave::searchTexts(), "L1Ascii.txt", 7); }
void BM_PlainLinkweaveL1(benchmark::State& s) { plainLines(s, linkweave::mesh().layout, "L1Ascii.txt", 7); }
void BM_EngineLinkweaveL2(benchmark::State& s) { engineLines(s, linkweave::mesh().layout, linkweave::searchTexts(), "L2Ascii.txt", 7); }
void BM_PlainLinkweaveL2(benchmark::State& s) { plainLines(s, linkweave::mesh().layout, "L2Ascii.txt", 7); }
void BM_EngineSixlockL1(benchmark::State& s) { engineHexagons(s, "L1Ascii.txt"); }
void BM_PlainSixlockL1(benchmark::State& s) { plainHexagons(s, "L1Ascii.txt"); }

} // namespace

// The fixed iteration counts also fix the seeds: 20 iterations use 1000 to 1019, 5 use 1000 to
// 1004. Where the plain filler has fewer iterations, its counters cover only the first of the
// engine's seeds.
BENCHMARK(BM_EngineDiamondsL1)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PlainDiamondsL1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EngineLinkweaveL1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlainLinkweaveL1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_EngineLinkweaveL2)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PlainLinkweaveL2)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EngineSixlockL1)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PlainSixlockL1)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
