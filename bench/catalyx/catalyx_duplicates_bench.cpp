// Find Duplicates with SIZE (bytes) marked X over the table of a generated
// tree of 50,000 files in 500 folders: 4,000 contents copied 10 times each,
// spread over the folders, and 10,000 files of contents of their own, every
// distinct content of its own size. Against a plain reference that reads and
// hashes every file and groups the files by hash. Before timing, one run of
// each is compared (the same set of files listed) and the bench exits with
// an error when they differ. Prints both times and their ratio.
#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/query/engine/query.h"

#include "bench/support/timing_reporter.h"
#include "bench/support/tree_on_disk.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;
using catalyx::FileTable;

namespace {

constexpr int kTopFolders = 50;
constexpr int kSubfolders = 9;
constexpr int kFilesPerFolder = 100;
constexpr int kFiles = kTopFolders * (1 + kSubfolders) * kFilesPerFolder;
constexpr int kGroups = 4000;
constexpr int kCopied = kGroups * 10; // serials below this are copies

const benchsupport::TreeOnDisk& tree()
{
    static const benchsupport::TreeOnDisk t("catalyx_duplicates_bench", kTopFolders, kSubfolders, kFilesPerFolder,
                                            [](int serial) {
                                                const int bytes = serial < kCopied ? 1 + serial % kGroups
                                                                                   : kGroups + 1 + (serial - kCopied);
                                                return benchsupport::FileShape{".dat", static_cast<std::size_t>(bytes)};
                                            });
    return t;
}

const FileTable& treeTable()
{
    static const FileTable table = [] {
        FileTable t;
        t.setColumns({{"NAME", catalyx::NAME, 1404}, {"SIZE", catalyx::SIZE, 996}, {"DIRECTORY", catalyx::DIRECTORY, 3912}});
        catalyx::ListerOptions o;
        catalyx::DeriveAttributeMasks(o);
        catalyx::AddFolderToTable(t, tree().root().string(), o, {}, catalyx::quietProgress());
        return t;
    }();
    return table;
}

std::vector<std::string> ourRun(FileTable& main)
{
    catalyx::QueryRows rows = catalyx::DesignedRows();
    catalyx::LayOutAttributeRows(rows, main);
    rows.attributes[1].text = "X"; // SIZE
    FileTable result;
    catalyx::FindDuplicates(main, rows, result, catalyx::quietProgress());
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(result.rowCount()));
    for (int r = 1; r <= result.rowCount(); ++r)
        paths.push_back(result.pathOf(r));
    return paths;
}

std::uint64_t hashFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::uint64_t h = 1469598103934665603ull;
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            h = (h ^ static_cast<unsigned char>(buf[i])) * 1099511628211ull;
        if (!in)
            break;
    }
    return h;
}

// The plain way: hash every file, list those whose hash another file shares.
std::vector<std::string> referenceRun(const std::string& root)
{
    std::unordered_map<std::uint64_t, std::vector<std::string>> groups;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->is_regular_file(e2))
            groups[hashFile(it->path())].push_back(it->path().string());
    }
    std::vector<std::string> paths;
    for (auto& [hash, files] : groups)
        if (files.size() > 1)
            paths.insert(paths.end(), files.begin(), files.end());
    return paths;
}

void BM_FindDuplicatesBySize(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FileTable main = treeTable(); // in walk order again
        state.ResumeTiming();
        const auto paths = ourRun(main);
        benchmark::DoNotOptimize(paths.data());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void BM_HashEveryFile(benchmark::State& state)
{
    for (auto _ : state) {
        const auto paths = referenceRun(tree().root().string());
        benchmark::DoNotOptimize(paths.data());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

BENCHMARK(BM_FindDuplicatesBySize)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HashEveryFile)->Iterations(3)->Unit(benchmark::kMillisecond);

bool sameFiles()
{
    FileTable main = treeTable();
    auto ours = ourRun(main);
    auto theirs = referenceRun(tree().root().string());
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    if (ours == theirs && static_cast<int>(ours.size()) == kCopied && treeTable().rowCount() == kFiles) {
        std::printf("checked: both list the same %zu of %d files\n", ours.size(), kFiles);
        return true;
    }
    std::fprintf(stderr, "catalyx_duplicates_bench: MISMATCH: table rows %d, duplicates %zu, reference %zu\n",
                 treeTable().rowCount(), ours.size(), theirs.size());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    tree(); // written before the clock runs
    if (!sameFiles())
        return 1;
    benchsupport::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.seconds["BM_FindDuplicatesBySize"];
    const double reference = reporter.seconds["BM_HashEveryFile"];
    if (ours > 0 && reference > 0)
        std::printf("find duplicates: %.1f ms, hash every file: %.1f ms, ratio (reference / ours): %.1f\n",
                    ours * 1000, reference * 1000, reference / ours);
    benchmark::Shutdown();
    return 0;
}
