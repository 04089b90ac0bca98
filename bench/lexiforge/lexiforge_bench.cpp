// Make Words over a generated 250000-line list on fixed grids, beside a plain
// reference that tests each line on its own: its letters contained in the
// tiles (as a multiset), the centre letter among them, the minimum length.
// Both must list the same words; the ratio of their rates is the figure.
#include "games/words/lexiforge/WordMaker.h"

#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using lexiforge::TileLetters;

// Sorted lines of 1 to 12 letters drawn with English-like letter weights,
// some in small letters, some with a trailing blank.
const std::vector<std::string>& lines()
{
    static const std::vector<std::string> list = [] {
        static const char* kWeighted = "EEEEEEEEEEEETTTTTTTTTAAAAAAAAOOOOOOOIIIIIIINNNNNNNSSSSSSHHHHHHRRRRRRDDDDLLLLCCCUUUMMWWFFGGYYPPBVKJXQZ";
        const int weights = static_cast<int>(std::char_traits<char>::length(kWeighted));
        platform::Random rng(12345);
        std::vector<std::string> out;
        out.reserve(250000);
        for (int i = 0; i < 250000; ++i) {
            const int len = 1 + rng.below(12);
            std::string w;
            for (int j = 0; j < len; ++j)
                w += kWeighted[rng.below(weights)];
            if (i % 11 == 0)
                for (char& c : w)
                    c = static_cast<char>(c + 32);
            if (i % 97 == 0)
                w += ' ';
            out.push_back(std::move(w));
        }
        std::sort(out.begin(), out.end());
        return out;
    }();
    return list;
}

TileLetters grid(const char* nine)
{
    TileLetters t{};
    t[0] = ' ';
    for (int k = 1; k <= 9; ++k)
        t[static_cast<std::size_t>(k)] = nine[k - 1];
    return t;
}

const char* const kGrids[] = {"RSTLNEAIO", "EEATRSNOD", "QZXJKVBPY"};

std::vector<std::string> reference(const std::vector<std::string>& list, const TileLetters& tiles, double minLength)
{
    int base[256] = {};
    for (int k = 1; k <= 9; ++k)
        ++base[static_cast<unsigned char>(tiles[static_cast<std::size_t>(k)])];
    std::vector<std::string> out;
    for (const auto& line : list) {
        if (line.size() < 2 || static_cast<double>(line.size()) < minLength)
            continue;
        int counts[256];
        std::copy(std::begin(base), std::end(base), counts);
        bool ok = true, centre = false;
        std::string upper = line;
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
            if (c == ' ' || --counts[static_cast<unsigned char>(c)] < 0) {
                ok = false;
                break;
            }
            centre = centre || c == tiles[5];
        }
        if (ok && centre)
            out.push_back(std::move(upper));
    }
    std::sort(out.begin(), out.end());
    return out;
}

void checkAgreement()
{
    for (const char* g : kGrids)
        for (double minLength : {0.0, 4.0})
            if (lexiforge::MakeWords(lines(), grid(g), minLength).words != reference(lines(), grid(g), minLength)) {
                std::fprintf(stderr, "Make Words and the reference disagree on %s\n", g);
                std::exit(1);
            }
}

void BM_MakeWords(benchmark::State& state)
{
    checkAgreement();
    const TileLetters tiles = grid(kGrids[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(lexiforge::MakeWords(lines(), tiles, 4));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines().size()));
}

void BM_PlainReference(benchmark::State& state)
{
    const TileLetters tiles = grid(kGrids[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(reference(lines(), tiles, 4));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines().size()));
}

BENCHMARK(BM_MakeWords)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReference)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
