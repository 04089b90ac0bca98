// Listing the words of the level-3 list that lie on a board: the game's
// search (letter positions, depth-first chains, shared-prefix skipping)
// against a plain depth-first search of every word from every tile. Compare
// the two rates per board; the ratio is what matters, not the absolute time.
#include "controls/common/ScrambleKeys.h"
#include "games/wordlists/WordTable.h"
#include "games/wordtiles/common/Board.h"
#include "games/wordtiles/common/WordSearch.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace wordtiles;

const wordlists::WordTable& level3()
{
    static const wordlists::WordTable table(
        wordlists::readWordList(std::filesystem::path(WORDLISTS_DIR) / "L3Ascii.txt", ScrambleKeys::kDefaultMarkerKey).words);
    return table;
}

Board board(Arrangement a, const std::string& letters)
{
    Board b;
    b.layOut(a);
    for (int t = 1; t <= kTileCount; ++t)
        b.tile(t).letter = letters[static_cast<std::size_t>(t - 1) % letters.size()];
    b.buildNeighbours();
    b.refreshNeighbourLists();
    return b;
}

// A fixed mix of common letters, a second with the columns shifted, and a
// board of few letters (many chains per word).
const std::string kMixed = "ETAOINSRHLDCUMFPGWYBVKXJQZEEAAIIOONNRRSSTTLL";
const std::string kFew = "AEST";

Board boardFor(int which)
{
    switch (which) {
    case 0: return board(Arrangement::Square, kMixed);
    case 1: return board(Arrangement::Staggered, kMixed);
    default: return board(Arrangement::Square, kFew);
    }
}

bool plainFrom(const Board& b, const std::string& w, std::size_t k, int tile, std::vector<char>& used)
{
    if (k == w.size())
        return true;
    for (const int n : b.live(tile).entries) {
        if (used[static_cast<std::size_t>(n)] || b.tile(n).letter != w[k])
            continue;
        used[static_cast<std::size_t>(n)] = 1;
        const bool found = plainFrom(b, w, k + 1, n, used);
        used[static_cast<std::size_t>(n)] = 0;
        if (found)
            return true;
    }
    return false;
}

// The reference: each word tried from every shown tile, no skipping.
int plainListing(const Board& b, const wordlists::WordTable& table)
{
    int found = 0;
    std::vector<char> used(kTileCount + 1, 0);
    for (const auto& w : table.words()) {
        if (w.size() < 2)
            continue;
        for (int t = 1; t <= kTileCount; ++t) {
            if (!b.tile(t).shown || b.tile(t).letter != w[0])
                continue;
            used[static_cast<std::size_t>(t)] = 1;
            const bool hit = plainFrom(b, w, 1, t, used);
            used[static_cast<std::size_t>(t)] = 0;
            if (hit) {
                ++found;
                break;
            }
        }
    }
    return found;
}

void ListBoardWordsBench(benchmark::State& state)
{
    const Board b = boardFor(static_cast<int>(state.range(0)));
    const auto& table = level3();
    std::size_t words = 0;
    for (auto _ : state) {
        auto list = ListBoardWords(b, table);
        words = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["words"] = static_cast<double>(words);
    state.counters["listings/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void PlainSearchBench(benchmark::State& state)
{
    const Board b = boardFor(static_cast<int>(state.range(0)));
    const auto& table = level3();
    int words = 0;
    for (auto _ : state) {
        words = plainListing(b, table);
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = words;
    state.counters["listings/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// 0 Square, 1 Staggered, 2 few letters.
BENCHMARK(ListBoardWordsBench)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSearchBench)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
