// A generated tree (50 folders of 9 subfolders each: 500 folders, 200 files
// in each, 100,000 files) added to a FileTable with the columns NAME, SIZE,
// DIRECTORY and LASTWRITETIME by AddFolderToTable, against a plain recursive
// std::filesystem walk that collects the same four texts. Before timing, one
// run of each is compared row by row (sorted) and the bench exits with an
// error when they differ. Prints files per second for both and their ratio
// (walk time over table time).
#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/engine/table_texts.h"

#include "bench/support/timing_reporter.h"
#include "bench/support/tree_on_disk.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using catalyx::FileTable;

namespace {

constexpr int kTopFolders = 50;
constexpr int kSubfolders = 9;
constexpr int kFilesPerFolder = 200;
constexpr int kFolders = kTopFolders * (1 + kSubfolders);
constexpr int kFiles = kFolders * kFilesPerFolder;

using Row = std::array<std::string, 4>; // NAME, SIZE, DIRECTORY, LASTWRITETIME
using Rows = std::vector<Row>;

// Text and data files of 0 to 96 bytes.
const benchsupport::TreeOnDisk& tree()
{
    static const benchsupport::TreeOnDisk t("catalyx_bench", kTopFolders, kSubfolders, kFilesPerFolder, [](int serial) {
        const int i = serial % kFilesPerFolder; // the file's number in its folder
        return benchsupport::FileShape{i % 3 ? ".txt" : ".dat", static_cast<std::size_t>(serial % 97)};
    });
    return t;
}

std::string treeRoot() { return tree().root().string() + "/"; }

FileTable newTable()
{
    FileTable t;
    t.setColumns({{"NAME", catalyx::NAME, 1404},
                  {"SIZE", catalyx::SIZE, 996},
                  {"DIRECTORY", catalyx::DIRECTORY, 3912},
                  {"LASTWRITETIME", catalyx::LASTWRITETIME, 1500}});
    return t;
}

catalyx::ListerOptions options()
{
    catalyx::ListerOptions o;
    catalyx::DeriveAttributeMasks(o);
    return o;
}

Rows tableRun(const std::string& root)
{
    FileTable t = newTable();
    catalyx::AddFolderToTable(t, root, options(), {}, catalyx::quietProgress());
    Rows rows;
    rows.reserve(static_cast<std::size_t>(t.rowCount()));
    for (int r = 1; r <= t.rowCount(); ++r)
        rows.push_back({t.cell(r, 1), t.cell(r, 2), t.cell(r, 3), t.cell(r, 4)});
    return rows;
}

std::string localDay(fs::file_time_type when)
{
    const auto sys = std::chrono::file_clock::to_sys(when);
    const std::time_t tt = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(sys));
    std::tm tm{};
    localtime_r(&tt, &tm);
    return catalyx::DayText({tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday});
}

// The plain walk: one recursive pass collecting the four texts.
Rows walkRun(const std::string& root)
{
    Rows rows;
    rows.reserve(kFiles);
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2))
            continue;
        const fs::path& p = it->path();
        rows.push_back({p.filename().string(), std::to_string(it->file_size(e2)),
                        p.parent_path().string() + "/", localDay(it->last_write_time(e2))});
    }
    return rows;
}

void BM_AddFolderToTable(benchmark::State& state)
{
    for (auto _ : state) {
        const Rows r = tableRun(treeRoot());
        if (static_cast<int>(r.size()) != kFiles)
            state.SkipWithError("the table did not get every file");
        benchmark::DoNotOptimize(r.data());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void BM_FilesystemWalk(benchmark::State& state)
{
    for (auto _ : state) {
        const Rows r = walkRun(treeRoot());
        benchmark::DoNotOptimize(r.data());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

BENCHMARK(BM_AddFolderToTable)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilesystemWalk)->Iterations(3)->Unit(benchmark::kMillisecond);

bool sameRows()
{
    Rows ours = tableRun(treeRoot());
    Rows theirs = walkRun(treeRoot());
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    if (ours == theirs && static_cast<int>(ours.size()) == kFiles) {
        std::printf("checked: both give the same %zu rows (name, size, folder, last write day)\n", ours.size());
        return true;
    }
    std::fprintf(stderr, "catalyx_bench: MISMATCH: table %zu rows, walk %zu rows\n", ours.size(), theirs.size());
    for (std::size_t i = 0; i < ours.size() && i < theirs.size() && i < 3; ++i)
        if (ours[i] != theirs[i])
            std::fprintf(stderr, "  table: %s|%s|%s|%s  walk: %s|%s|%s|%s\n", ours[i][0].c_str(), ours[i][1].c_str(),
                         ours[i][2].c_str(), ours[i][3].c_str(), theirs[i][0].c_str(), theirs[i][1].c_str(),
                         theirs[i][2].c_str(), theirs[i][3].c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    tree(); // written before the clock runs
    if (!sameRows())
        return 1;
    benchsupport::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double table = reporter.seconds["BM_AddFolderToTable"];
    const double walk = reporter.seconds["BM_FilesystemWalk"];
    if (table > 0 && walk > 0) {
        std::printf("table: %.0f files/s, plain walk: %.0f files/s, ratio (walk time / table time): %.2f\n",
                    kFiles / table, kFiles / walk, walk / table);
    }
    benchmark::Shutdown();
    return 0;
}
