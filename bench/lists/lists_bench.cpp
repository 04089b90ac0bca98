// Sorting and searching 30,000 items in the string list and the picture
// list's item store, each beside the plain standard-library reference on the
// same strings, and platform::like over the same words beside a plain
// byte-wise "?"/"*" matcher. Compare the pairs (Control / Reference) as ratios.
#include "controls/combolist/ComboItems.h"
#include "controls/lists/ListBoy.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Builds constant test data once and times list operations on it beside simpler counterparts. The
// data is chained: words() and values() fill listBoy(), whose strings come back through
// storedItems(), while words() also fills comboItems(), read back through comboRecords(). Each set
// is a function-local static built on first use, so a benchmark can run without the others having
// run before it. The sets are shared and const, so the sorts work on copies while the searches
// read them directly.
constexpr int kItems = 30000;

// Mixed-case words of 4 to 12 letters, with duplicates, in a fixed order.
const std::vector<std::string>& words()
{
    static const std::vector<std::string> w = [] {
        // The seed fixes the generator's numbers, but how the distributions turn them into lengths
        // and letters is left to the standard library, so the words can differ between library
        // implementations.
        std::mt19937 gen(20261217);
        std::uniform_int_distribution<int> len(4, 12), letter(0, 51);
        std::vector<std::string> out;
        out.reserve(kItems);
        for (int i = 0; i < kItems; ++i) {
            std::string s;
            for (int k = len(gen); k > 0; --k) {
                const int l = letter(gen);
                // Numbers 0 to 25 give a to z and 26 to 51 give A to Z: 30 becomes 'A' + 30 - 26,
                // which is E.
                s += static_cast<char>(l < 26 ? 'a' + l : 'A' + l - 26);
            }
            out.push_back(std::move(s));
        }
        return out;
    }();
    return w;
}

// Values are eighths, exact in binary and with at most three decimals: 12345 / 8.0 is 1543.125.
// They stay between -12500 and 12500.
const std::vector<double>& values()
{
    static const std::vector<double> v = [] {
        std::mt19937 gen(7);
        std::uniform_int_distribution<int> d(-100000, 100000);
        std::vector<double> out;
        for (int i = 0; i < kItems; ++i)
            out.push_back(d(gen) / 8.0);
        return out;
    }();
    return v;
}

const controls::ListBoy& listBoy()
{
    static const controls::ListBoy l = [] {
        controls::ListBoy b;
        for (int i = 0; i < kItems; ++i) {
            // The data is set by index, so value i belongs to word i only as long as Additem puts
            // the new item at the end.
            b.Additem(words()[static_cast<std::size_t>(i)]);
            b.SetItemData(i, values()[static_cast<std::size_t>(i)]);
        }
        return b;
    }();
    return l;
}

// The same stored items as the string list holds them.
const std::vector<std::string>& storedItems()
{
    static const std::vector<std::string> s = [] {
        std::vector<std::string> out;
        for (int i = 0; i < kItems; ++i)
            out.push_back(listBoy().storedItem(i));
        return out;
    }();
    return s;
}

const controls::ComboItems& comboItems()
{
    static const controls::ComboItems c = [] {
        controls::ComboItems items;
        for (const std::string& w : words())
            items.append(controls::ComboItem::make(w, 1, "Liberation Sans", 0, false));
        return items;
    }();
    return c;
}

const std::vector<std::string>& comboRecords()
{
    static const std::vector<std::string> r = [] {
        std::vector<std::string> out;
        // Records are numbered from 1, unlike the stored items above, which start at 0.
        for (int i = 1; i <= comboItems().count(); ++i)
            out.push_back(comboItems().record(i));
        return out;
    }();
    return r;
}

// A pattern that matches nothing, so every search walks the whole list.
constexpr const char* kMissPattern = "zz*Q?";

// ---- text sort
void ListBoySortAscending(benchmark::State& state)
{
    for (auto _ : state) {
        // The sort changes the list in place, so each iteration needs a fresh copy; otherwise the
        // second one would time a list already in order. The copy is inside the timing here and in
        // the reference, so it weighs on both.
        controls::ListBoy l = listBoy();
        l.SortAscending();
        benchmark::DoNotOptimize(l);
    }
}
void ReferenceSortStrings(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string> v = storedItems();
        std::sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v);
    }
}

// ---- data sort
void ListBoySortItemData(benchmark::State& state)
{
    for (auto _ : state) {
        controls::ListBoy l = listBoy();
        l.SortItemDataAscending();
        benchmark::DoNotOptimize(l);
    }
}
void ReferenceSortByValue(benchmark::State& state)
{
    // Each value read once, then the (value, item) pairs sorted.
    for (auto _ : state) {
        std::vector<std::pair<double, std::string>> v;
        v.reserve(storedItems().size());
        // The value is the number after the last tab. In a string without a tab, rfind gives npos,
        // npos + 1 wraps to 0 and the whole string is parsed.
        for (const std::string& s : storedItems())
            v.emplace_back(platform::leadingNumber(std::string_view(s).substr(s.rfind('\t') + 1)), s);
        // Pairs compare by value first; the string decides only between equal values.
        std::sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v);
    }
}

// ---- Like search, case-sensitive and not
void ListBoyFind(benchmark::State& state)
{
    const bool caseSensitive = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(listBoy().Find(kMissPattern, -1, 1, 0, caseSensitive));
}
void ReferenceFindIf(benchmark::State& state)
{
    const bool caseSensitive = state.range(0) != 0;
    const std::vector<std::string>& texts = words();
    // Without case, both sides are folded to upper case: the pattern once, outside the timing, but
    // each word inside it, at the cost of a temporary string per comparison.
    const std::string pattern = caseSensitive ? kMissPattern : platform::toUpper(kMissPattern);
    for (auto _ : state) {
        auto it = std::find_if(texts.begin(), texts.end(), [&](const std::string& s) {
            return caseSensitive ? platform::like(s, pattern) : platform::like(platform::toUpper(s), pattern);
        });
        benchmark::DoNotOptimize(it);
    }
}

// ---- platform::like over every word, beside a byte-wise "?" and "*" matcher
// (the patterns use only those two, so both give the same answers).
constexpr const char* kLikePatterns[] = {"*a?e*", "zz*Q?", "?*", "*E", "B*r??"};

// Upper case of ASCII letters, for the reference's text-compare mode.
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Greedy "*" with one backtrack point, as any byte-wise matcher does it.
bool referenceWildcard(std::string_view t, std::string_view p, bool ignoreCase)
{
    // starP is the pattern index just after the latest star, npos before the first one, and starT
    // the text index where the part after that star is being tried. For "bake" against "*a?e*",
    // the star sets starP 1 and starT 0; b is not a, so starT moves to 1, then a, k and e match
    // and the last star is skipped at the end.
    std::size_t ti = 0, pi = 0, starP = std::string_view::npos, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == '*') {
            starP = ++pi;
            starT = ti;
        } else if (pi < p.size() && (p[pi] == '?' || p[pi] == t[ti]
                                     || (ignoreCase && upperAscii(p[pi]) == upperAscii(t[ti])))) {
            ++pi;
            ++ti;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the latest star takes one more character and the rest of the pattern
            // is tried again. Earlier stars need no retry, since the latest can absorb whatever
            // they would have taken.
            pi = starP;
            ti = ++starT;
        } else {
            return false;
        }
    }
    // With the text used up, only stars may remain, as they match nothing at all; a leftover "?"
    // or letter means no match.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

// Arguments: the pattern's index in kLikePatterns, then 1 for text compare.
void LikeWords(benchmark::State& state)
{
    const char* pattern = kLikePatterns[state.range(0)];
    const bool ignoreCase = state.range(1) != 0;
    int matches = 0;
    for (auto _ : state) {
        // Reset for each pass, so the "matches" counter is the count of one pass over the words
        // and can be compared directly with the reference's counter.
        matches = 0;
        for (const std::string& w : words())
            matches += platform::like(w, pattern, ignoreCase);
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = matches;
}
void ReferenceByteWildcard(benchmark::State& state)
{
    const char* pattern = kLikePatterns[state.range(0)];
    const bool ignoreCase = state.range(1) != 0;
    int matches = 0;
    for (auto _ : state) {
        matches = 0;
        for (const std::string& w : words())
            matches += referenceWildcard(w, pattern, ignoreCase);
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = matches;
}

// No value in values() comes near 1e9, so no hit can end the search early.
void ListBoyFindItemData(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(listBoy().FindItemData(1e9));
}
void ReferenceFindValue(benchmark::State& state)
{
    const std::vector<std::string>& items = storedItems();
    for (auto _ : state) {
        auto it = std::find_if(items.begin(), items.end(), [](const std::string& s) {
            return platform::leadingNumber(std::string_view(s).substr(s.rfind('\t') + 1)) == 1e9;
        });
        benchmark::DoNotOptimize(it);
    }
}

// ---- the picture list's store
void ComboItemsSortAscending(benchmark::State& state)
{
    for (auto _ : state) {
        controls::ComboItems c = comboItems();
        c.sortAscending();
        benchmark::DoNotOptimize(c);
    }
}
void ReferenceSortRecords(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string> v = comboRecords();
        std::sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v);
    }
}

// The items carry the texts of words() in the same order, so ReferenceFindIf serves as the
// counterpart of this search as well as of ListBoyFind.
void ComboItemsFindText(benchmark::State& state)
{
    const bool caseSensitive = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(comboItems().findText(0, 0, kMissPattern, caseSensitive));
}

} // namespace

BENCHMARK(ListBoySortAscending)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceSortStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(ListBoySortItemData)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceSortByValue)->Unit(benchmark::kMillisecond);
BENCHMARK(ListBoyFind)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComboItemsFindText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceFindIf)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// The first list holds the indexes into kLikePatterns, which are used unchecked; a change in the
// number of patterns has to be made here and in the next line too.
BENCHMARK(LikeWords)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceByteWildcard)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(ListBoyFindItemData)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceFindValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComboItemsSortAscending)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceSortRecords)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
