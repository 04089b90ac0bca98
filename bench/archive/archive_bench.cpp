// Lists one generated ZIP of 100,000 empty stored entries with our own ZIP
// reader and with libarchive's seekable ZIP reader, one run each over the
// same file, and prints entries per second for both and their ratio.
#include "bench/support/stored_zip.h"
#include "bench/support/timing_reporter.h"
#include "files/archive/archive_entry.h"
#include "files/archive/byte_source.h"
#include "files/archive/list_archive.h"
#include "files/archive/entry_helpers.h"

#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Times two readers on one temporary file that both share. The first call of archivePath builds
// the archive and writes it to disk, and later calls only hand back its path, so main makes that
// call before running the benchmarks. Each benchmark opens the file anew, walks its entries and
// reports an error when the count differs from kEntries. The reporter keeps the seconds by
// benchmark name, and main turns them into the printed rates and removes the file last.
constexpr int kEntries = 100000;

// A ZIP64 archive (the entry count passes 65535) of empty stored files.
std::string makeArchive()
{
    std::vector<std::string> names;
    for (int i = 0; i < kEntries; ++i) {
        char name[32];
        // The serial keeps names unique while the folders repeat: entry 99999 becomes
        // folder499/file099999.txt, 24 characters, which fits the buffer.
        std::snprintf(name, sizeof name, "folder%03d/file%06d.txt", i % 500, i);
        names.emplace_back(name);
    }
    return benchsupport::storedZip(names);
}

const std::string& archivePath()
{
    static const std::string path = [] {
        const auto p = (std::filesystem::temp_directory_path() / "archive_bench_100k.zip").string();
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(p, std::ios::binary) << makeArchive();
        return p;
    }();
    return path;
}

void BM_ListZip(benchmark::State& state)
{
    std::int64_t listed = 0;
    for (auto _ : state) {
        const files::ArchiveContents a = files::listArchive(archivePath(), files::ArchiveKind::Zip);
        for (const files::ArchiveEntry& e : a.entries())
            listed += e.size >= 0;
        if (a.count() != kEntries)
            state.SkipWithError("the ZIP listing did not list every entry");
    }
    state.SetItemsProcessed(listed);
}

void BM_LibarchiveSeekable(benchmark::State& state)
{
    std::int64_t listed = 0;
    for (auto _ : state) {
        struct archive* a = archive_read_new();
        archive_read_support_format_zip_seekable(a);
        archive_read_open_filename(a, archivePath().c_str(), 1 << 16);
        struct archive_entry* e = nullptr;
        std::int64_t n = 0;
        // The end of the archive and any status other than ARCHIVE_OK both stop the loop; the
        // count check below tells an early stop from a full listing.
        while (archive_read_next_header(a, &e) == ARCHIVE_OK)
            ++n;
        archive_read_free(a);
        if (n != kEntries)
            state.SkipWithError("libarchive did not list every entry");
        listed += n;
    }
    state.SetItemsProcessed(listed);
}

BENCHMARK(BM_ListZip)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibarchiveSeekable)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    archivePath(); // written before the clock runs
    benchsupport::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The suffix comes from Iterations(1) at registration; if that number changes, these keys must
    // follow or nothing is printed.
    const auto ours = reporter.seconds.find("BM_ListZip/iterations:1");
    const auto theirs = reporter.seconds.find("BM_LibarchiveSeekable/iterations:1");
    if (ours != reporter.seconds.end() && theirs != reporter.seconds.end() && ours->second > 0) {
        // The ratio is libarchive's time over ours: 0.10 s against 0.05 s prints 2.00, so above 1
        // our reader is faster.
        std::printf("ZIP listing: %.0f entries/s, libarchive seekable: %.0f entries/s, ratio %.2f\n",
                    kEntries / ours->second, kEntries / theirs->second, theirs->second / ours->second);
    }
    std::filesystem::remove(archivePath());
    return 0;
}
