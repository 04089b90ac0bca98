// Puzzles per second of the Lettrix chain search against a plain reference:
// a map from each two-letter pair to the words holding it, searched with the
// same rules (first occurrence, no wrap, no word twice, restart on failure).
#include "games/words/lettrix/LettrixEngine.h"

#include "games/wordlists/PlainWordList.h"
#include "platform/random.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace {

using lettrix::ChainSearch;

// Both timing loops below walk these sixteen seeds in the same order and wrap around, so puzzle n
// starts from the same generator state in the engine and in the reference.
constexpr std::uint32_t kSeeds[] = {11, 223, 4049, 77, 9001, 31337, 5, 6502, 8086, 1234, 555, 42, 271828, 1618, 90210, 3};

const std::vector<std::string>& levelOne()
{
    // Read once, on the first call. The callers pass the list as an argument to the run functions,
    // so the file is read before their timed loops begin.
    static const std::vector<std::string> words =
        wordlists::readWordsOfLength(std::string(WORDLISTS_DIR) + "/L1Ascii.txt", 6, ChainSearch::kMaxWords).lines;
    return words;
}

// 250000 six-letter words from a fixed generator, letters weighted roughly as
// in English text so that common pairs are common.
const std::vector<std::string>& generated()
{
    // The fixed seed makes the list the same on every run. Repeated words are kept, so the size is
    // exactly kMaxWords but the number of distinct words may be lower.
    static const std::vector<std::string> words = [] {
        const std::string weighted = "EEEEEEEEEEEETTTTTTTTTAAAAAAAAOOOOOOOIIIIIIINNNNNNNSSSSSSHHHHHHRRRRRRDDDDLLLLCCCUUUMMMWWFFGGYYPPBVKJXQZ";
        platform::Random r(0xBEEF);
        std::vector<std::string> out;
        out.reserve(ChainSearch::kMaxWords);
        while (static_cast<int>(out.size()) < ChainSearch::kMaxWords) {
            std::string w(6, ' ');
            for (char& c : w)
                c = weighted[static_cast<std::size_t>(r.below(static_cast<int>(weighted.size())))];
            out.push_back(w);
        }
        return out;
    }();
    return words;
}

// The plain reference.
class Reference {
public:
    // Keeps a reference to the list, which must outlive this object; the static lists above do.
    // Every word needs six letters, since pairs are cut at positions 1 to 5.
    explicit Reference(const std::vector<std::string>& words) : words_(words)
    {
        for (int i = 0; i < static_cast<int>(words_.size()); ++i) {
            const std::string& w = words_[static_cast<std::size_t>(i)];
            for (int p = 1; p <= 5; ++p) {
                const std::string pair = w.substr(static_cast<std::size_t>(p - 1), 2);
                // Only the first occurrence of a pair is indexed: BANANA gives BA at 1, AN at 2
                // and NA at 3, while the second AN and NA are dropped. A word therefore appears at
                // most once under a pair and gets no extra weight in the draw.
                if (w.find(pair) == static_cast<std::size_t>(p - 1))
                    index_[pair].push_back({i, p});
            }
        }
    }

    // Passes until eleven hexagons are filled.
    int build(platform::Random& rng)
    {
        // Indexed by hexagon number k from 2 to 11; the two leading zeros are padding. Values are
        // letter positions counted from 1. For k = 2 the pair is letter 1 followed by letter 6 of
        // the first word, so PLANET asks for words holding PT.
        static constexpr int from1[12] = {0, 0, 1, 1, 6, 5, 4, 4, 5, 6, 1, 1};
        static constexpr int from2[12] = {0, 0, 6, 6, 5, 4, 3, 3, 4, 5, 6, 6};
        static constexpr int to2[12] = {0, 0, 4, 4, 3, 2, 1, 1, 2, 3, 4, 4};
        // There is no limit on passes, so the word list must allow a full chain. The generator
        // runs on between passes, which lets a restart draw a different first word.
        for (int passes = 1;; ++passes) {
            std::vector<std::string> used{words_[static_cast<std::size_t>(pick(rng, static_cast<int>(words_.size())))]};
            std::string current = used.back();
            int k = 2;
            for (; k <= 11; ++k) {
                const std::string pair{current[static_cast<std::size_t>(from1[k] - 1)],
                                       current[static_cast<std::size_t>(from2[k] - 1)]};
                std::vector<std::pair<int, int>> candidates;
                if (auto it = index_.find(pair); it != index_.end())
                    for (const auto& c : it->second) {
                        bool seen = false;
                        // Compares text rather than list index, so a second copy of a used word is
                        // rejected as well.
                        for (const auto& u : used)
                            seen = seen || platform::equalsNoCase(u, words_[static_cast<std::size_t>(c.first)]);
                        if (!seen)
                            candidates.push_back(c);
                    }
                // Ends this pass with k still at 11 or below, which leads to the restart. It also
                // keeps pick from being called with a count of zero.
                if (candidates.empty())
                    break;
                const auto& c = candidates[static_cast<std::size_t>(pick(rng, static_cast<int>(candidates.size())))];
                // Brings the difference into 1 to 6. With k = 2 the target is 4: a pair found at
                // position 1 gives 3, and one at position 5 gives -1, which becomes 5.
                int f = to2[k] - c.second;
                if (f <= 0)
                    f += 6;
                used.push_back(words_[static_cast<std::size_t>(c.first)]);
                // The next k reads its pair from this text, not from the word as listed.
                current = lettrix::slotText(f, used.back());
            }
            if (k > 11)
                return passes;
        }
    }

private:
    // Scales the draw to an index and cuts off the fraction: n = 5 and a draw of 0.5 give 2. The
    // cap holds the index at n - 1 if the product reaches n. n must be at least 1.
    static int pick(platform::Random& rng, int n) { return std::min(static_cast<int>(n * rng.next()), n - 1); }
    const std::vector<std::string>& words_;
    // Maps a pair to (word index, position counted from 1) entries, in list order.
    std::map<std::string, std::vector<std::pair<int, int>>> index_;
};

void runEngine(benchmark::State& state, const std::vector<std::string>& words)
{
    platform::Random rng;
    ChainSearch search(rng);
    // Indexing happens before the loop, so the puzzle rate leaves it out; BM_EngineIndex250k times
    // it separately.
    search.setWords(words);
    std::size_t i = 0;
    long passes = 0, puzzles = 0;
    for (auto _ : state) {
        rng.setState(kSeeds[i++ % std::size(kSeeds)]);
        const auto result = search.build(std::nullopt);
        if (result.outcome != ChainSearch::Outcome::Complete)
            state.SkipWithError("no puzzle");
        passes += result.passes;
        ++puzzles;
    }
    // Restarts make some puzzles dearer than others, so this average helps in reading the rate: 48
    // passes over 16 puzzles show as 3.
    state.counters["passes_per_puzzle"] = static_cast<double>(passes) / static_cast<double>(puzzles);
    // With kIsRate the library divides the count by the measured seconds.
    state.counters["puzzles_per_s"] = benchmark::Counter(static_cast<double>(puzzles), benchmark::Counter::kIsRate);
}

void runReference(benchmark::State& state, const std::vector<std::string>& words)
{
    Reference ref(words);
    platform::Random rng;
    std::size_t i = 0;
    long passes = 0, puzzles = 0;
    for (auto _ : state) {
        rng.setState(kSeeds[i++ % std::size(kSeeds)]);
        passes += ref.build(rng);
        ++puzzles;
    }
    state.counters["passes_per_puzzle"] = static_cast<double>(passes) / static_cast<double>(puzzles);
    state.counters["puzzles_per_s"] = benchmark::Counter(static_cast<double>(puzzles), benchmark::Counter::kIsRate);
}

void BM_EngineLevel1(benchmark::State& s) { runEngine(s, levelOne()); }
void BM_ReferenceLevel1(benchmark::State& s) { runReference(s, levelOne()); }
void BM_Engine250k(benchmark::State& s) { runEngine(s, generated()); }
void BM_Reference250k(benchmark::State& s) { runReference(s, generated()); }

// Each iteration builds and destroys a whole search object, so its cleanup is timed along with the
// indexing.
void BM_EngineIndex250k(benchmark::State& state)
{
    platform::Random rng;
    for (auto _ : state) {
        ChainSearch search(rng);
        search.setWords(generated());
        benchmark::DoNotOptimize(search.wordCount());
    }
}

void BM_ReferenceIndex250k(benchmark::State& state)
{
    for (auto _ : state) {
        Reference ref(generated());
        // Handing out the address keeps the otherwise unread index from being optimised away.
        benchmark::DoNotOptimize(&ref);
    }
}

// No iteration count is fixed here, so the library chooses one per benchmark. Engine and reference
// may stop at different points in the seed cycle, which can shift their average passes slightly.
BENCHMARK(BM_EngineLevel1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceLevel1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine250k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference250k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineIndex250k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceIndex250k)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
