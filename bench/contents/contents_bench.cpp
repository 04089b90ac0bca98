// The viewer's contents filter ("needle" OR "marker", each file read in
// blocks of 1024 bytes, a text across two blocks still found) against a plain
// reference: the whole file read, upper-cased and searched with std::search.
// Both must keep the same files; files per second for both and the ratio
// (reference time over filter time: below 1 the filter is slower).
#include "apps/viewer/mainlib/engine/contents_filter.h"
#include "bench/support/timing_reporter.h"
#include "bench/support/tree_on_disk.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int kFiles = 2000;
// Must stay well above 1027 bytes: fileText() writes "Needle" at offset 1021 and "marker" 200
// bytes before the end.
constexpr std::size_t kFileBytes = 64 * 1024;

// Text of words; about one file in ten holds "Needle" (some across a block
// seam), one in twenty "marker".
std::string fileText(int serial)
{
    // None of these words holds either search text, so only the replacements below can make a file
    // match. The count must agree with the % 14.
    static const char* const words[] = {"alpha", "Bravo", "charlie", "delta", "ECHO", "foxtrot", "golf",
                                        "hotel", "india", "Juliet", "kilo",  "lima", "mike",    "november"};
    // Unsigned arithmetic wraps, so a serial gives the same text on every run.
    std::uint32_t x = 0x9E3779B9u * static_cast<std::uint32_t>(serial + 1);
    std::string text;
    text.reserve(kFileBytes);
    while (text.size() < kFileBytes) {
        x = x * 1664525u + 1013904223u;
        text += words[(x >> 16) % 14];
        text += (x >> 8) % 11 == 0 ? "\r\n" : " ";
    }
    // The loop can overshoot by part of a word or separator; the cut makes every file exactly
    // kFileBytes long.
    text.resize(kFileBytes);
    if (serial % 10 == 3) {
        // At 1021 the first block ends in "Nee" and the next begins with "dle". The other offsets
        // reach at most 65525, so six letters still fit and the length is unchanged.
        const std::size_t at = serial % 20 == 3 ? 1021 : (x % (kFileBytes - 10));
        text.replace(at, 6, "Needle");
    }
    // Serials ending in 3 and those with remainder 7 never coincide, so 200 files hold "Needle"
    // and 100 others "marker": 300 matches in 2000.
    if (serial % 20 == 7)
        text.replace(kFileBytes - 200, 6, "marker");
    return text;
}

const benchsupport::TreeOnDisk& tree()
{
    static benchsupport::TreeOnDisk t("contents_bench", 20, 0, kFiles / 20,
                                      [](int) { return benchsupport::FileShape{".txt", 0}; });
    return t;
}

std::vector<std::string>& paths()
{
    static std::vector<std::string> p = [] {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(tree().root()))
            if (e.is_regular_file())
                out.push_back(e.path().string());
        // Directory iteration order is unspecified. Sorting ties each serial to a fixed path.
        std::sort(out.begin(), out.end());
        int serial = 0;
        // The temporary stream closes at the end of each statement, so the text is written out
        // before anything reads it. Binary mode keeps "\r\n" and the length as generated.
        for (const auto& path : out)
            std::ofstream(path, std::ios::binary) << fileText(serial++);
        return out;
    }();
    return p;
}

const viewer::ContentCriteria& criteria()
{
    static const viewer::ContentCriteria c = [] {
        // Lower case here against "Needle" in the files: the filter has to ignore case to agree
        // with the reference.
        std::array<std::string, viewer::kCriteriaRows> rows{"needle", "marker"};
        std::array<viewer::CriterionJoin, viewer::kCriteriaRows> joins{};   // all OR
        return viewer::BuildContentCriteria(rows, joins);
    }();
    return c;
}

std::vector<std::string> filterRun()
{
    std::vector<std::string> kept;
    for (const auto& p : paths())
        if (viewer::FilePassesCriteria(p, criteria().criteria))
            kept.push_back(p);
    return kept;
}

std::vector<std::string> referenceRun()
{
    static const std::string a = "NEEDLE", b = "MARKER";
    std::vector<std::string> kept;
    for (const auto& p : paths()) {
        std::ifstream in(p, std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only a to z change, e.g. 'n' (110) becomes 'N' (78); other bytes stay as they are,
        // independent of locale.
        std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
        if (std::search(s.begin(), s.end(), a.begin(), a.end()) != s.end() ||
            std::search(s.begin(), s.end(), b.begin(), b.end()) != s.end())
            kept.push_back(p);
    }
    return kept;
}

void BM_ContentsFilter(benchmark::State& state)
{
    for (auto _ : state) {
        auto kept = filterRun();
        benchmark::DoNotOptimize(kept.data());
    }
    // One iteration is a pass over all the files, hence the factor kFiles.
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void BM_UpperCaseSearchReference(benchmark::State& state)
{
    for (auto _ : state) {
        auto kept = referenceRun();
        benchmark::DoNotOptimize(kept.data());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

BENCHMARK(BM_ContentsFilter)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpperCaseSearchReference)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // This first call to paths() also creates and writes the files, keeping that work out of the
    // timings.
    if (paths().size() != static_cast<std::size_t>(kFiles)) {
        std::fprintf(stderr, "contents_bench: made %zu files, wanted %d\n", paths().size(), kFiles);
        return 1;
    }
    const auto ours = filterRun(), theirs = referenceRun();
    // Both lists follow the order of paths(), so they compare directly. Two empty lists would be
    // equal too, hence the extra test.
    if (ours != theirs || ours.empty()) {
        std::fprintf(stderr, "contents_bench: MISMATCH: filter kept %zu files, reference %zu\n", ours.size(),
                     theirs.size());
        return 1;
    }
    std::printf("checked: both keep the same %zu of %d files\n", ours.size(), kFiles);
    benchsupport::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto f = reporter.seconds.find("BM_ContentsFilter");
    const auto r = reporter.seconds.find("BM_UpperCaseSearchReference");
    // Either entry may be absent, and zero times would break the divisions. With 0.5 s for the
    // filter and 1 s for the reference, this prints 4000 and 2000 files/s, ratio 2.00.
    if (f != reporter.seconds.end() && r != reporter.seconds.end() && f->second > 0 && r->second > 0)
        std::printf("contents filter: %.0f files/s, upper-case + std::search: %.0f files/s, ratio %.2f\n",
                    kFiles / f->second, kFiles / r->second, r->second / f->second);
    return 0;
}
