// Every folder of a generated tree (20 folders of 9 subfolders each: 200
// folders, 100 files in each, 20,000 files) expanded with AddSubfolderNodes
// and listed twice with ListFolderFiles: a two-pattern tab ("*.txt;*.log"),
// then the Other filter with two name patterns and a size test (*.dat and
// *.cpp larger than 0 bytes). The plain walk goes through the same tree with
// std::filesystem and picks the same files with the same tests. Both collect
// (path, size) pairs; before timing, one run of each is compared and the
// bench exits with an error when they differ. Prints files per second for
// both and their ratio (walk time over engine time).
#include "files/ViewerState.h"
#include "files/paths.h"
#include "files/session.h"
#include "files/tree/file_listing.h"
#include "files/tree/folder_tree.h"
#include "platform/node_tree.h"
#include "platform/text.h"

#include "bench/support/timing_reporter.h"
#include "bench/support/tree_on_disk.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kTopFolders = 20;
constexpr int kSubfolders = 9;
constexpr int kFilesPerFolder = 100;
constexpr int kFolders = kTopFolders * (1 + kSubfolders);
constexpr int kFiles = kFolders * kFilesPerFolder;
constexpr const char* kExtensions[] = {".txt", ".LOG", ".dat", ".cpp", ".h"};

using Found = std::vector<std::pair<std::string, std::int64_t>>;

// The tree, written once into a private temporary folder.
// Five extensions in turn; every seventh file is empty, so the size test drops some.
const benchsupport::TreeOnDisk& tree()
{
    static const benchsupport::TreeOnDisk t("folders_bench", kTopFolders, kSubfolders, kFilesPerFolder, [](int serial) {
        return benchsupport::FileShape{kExtensions[serial % 5],
                                       serial % 7 == 0 ? 0 : static_cast<std::size_t>(serial % 251 + 1)};
    });
    return t;
}

std::string treeRoot() { return tree().root().string(); }

// What the viewer's main window gives the listing: a file tree and labels.
struct BenchWindow : files::MainWindowPort {
    platform::NodeTree files;
    std::string folder;
    platform::NodeTree& fileTree() override { return files; }
    std::string fileTypeTag() const override { return "TXT"; }
    void setFileTypeCaption(const std::string&) override {}
    void setPathLabels(const std::string&) override {}
    std::string currentFolder() const override { return folder; }
    void showFilterButton(const std::string&, bool) override {}
    void freezeFileTree(bool) override {}
    void showNotSorted() override {}
};

files::OtherFilterCriteria otherCriteria()
{
    files::OtherFilterCriteria c;
    files::ViewerState state = files::defaultViewerState();
    if (!files::SetOtherFilter(c, state, "*.dat;*.cpp", files::Compare::Equal, "", files::Compare::Greater, "0",
                               {false, false, false, false})) {
        std::fprintf(stderr, "folders_bench: the Other filter was refused\n");
        std::exit(2);
    }
    return c;
}

// The engine: the folder tree expanded folder by folder, each folder listed
// by the tab's patterns and by the Other filter.
Found engineRun(const std::string& root, const files::OtherFilterCriteria& other, int& folders)
{
    Found found;
    found.reserve(kFiles);
    platform::NodeTree t;
    t.add({}, root, "Root", "closed", "open");
    BenchWindow w;
    files::Session session;
    files::FileListing& listing = session.listing;
    std::vector<int> queue{t.find(root)};
    folders = 0;
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::string key = t.node(queue[q]).key;
        files::AddSubfolderNodes(t, key);
        for (int child : t.childIndexes(queue[q]))
            queue.push_back(child);
        if (queue[q] == 1)
            continue; // the root holds no files
        ++folders;
        w.folder = key + "/";
        listing.OtherFilterMode = -1;
        if (files::ListFolderFiles(session, w, w.folder, "*.txt;*.log") > 0)
            for (const std::string& name : listing.File1x)
                found.emplace_back(w.folder + name, files::SafeFileLen(w.folder + name));
        listing.OtherFilterMode = 1;
        listing.Other = other;
        if (files::ListFolderFiles(session, w, w.folder, "*.dat") > 0)
            for (std::size_t i = 1; i < listing.File1Backup.lines.size(); ++i)
                found.emplace_back(w.folder + listing.File1Backup.lines[i],
                                   files::SafeFileLen(w.folder + listing.File1Backup.lines[i]));
    }
    return found;
}

bool endsWithNoCase(const std::string& name, const char* tail)
{
    const std::string t(tail);
    return name.size() >= t.size() && platform::compareNoCase(name.substr(name.size() - t.size()), t) == 0;
}

// The plain walk: one recursive pass, the same two picks.
Found walkRun(const std::string& root)
{
    Found found;
    found.reserve(kFiles);
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2))
            continue;
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        const std::int64_t size = static_cast<std::int64_t>(it->file_size(e2));
        if (endsWithNoCase(name, ".txt") || endsWithNoCase(name, ".log") ||
            ((endsWithNoCase(name, ".dat") || endsWithNoCase(name, ".cpp")) && size > 0))
            found.emplace_back(it->path().string(), size);
    }
    return found;
}

void BM_EngineExpandAndList(benchmark::State& state)
{
    const auto other = otherCriteria();
    for (auto _ : state) {
        int folders = 0;
        const Found f = engineRun(treeRoot(), other, folders);
        if (folders != kFolders)
            state.SkipWithError("the tree did not reach every folder");
        benchmark::DoNotOptimize(f.data());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void BM_FilesystemWalk(benchmark::State& state)
{
    for (auto _ : state) {
        const Found f = walkRun(treeRoot());
        benchmark::DoNotOptimize(f.data());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

BENCHMARK(BM_EngineExpandAndList)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilesystemWalk)->Iterations(5)->Unit(benchmark::kMillisecond);

// One run of each, compared as sorted (path, size) lists.
bool sameFindings()
{
    int folders = 0;
    Found ours = engineRun(treeRoot(), otherCriteria(), folders);
    Found theirs = walkRun(treeRoot());
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    if (ours == theirs && folders == kFolders && !ours.empty()) {
        std::printf("checked: both found the same %zu files (names and sizes) in %d folders\n", ours.size(),
                    folders);
        return true;
    }
    std::fprintf(stderr, "folders_bench: MISMATCH: engine %zu files in %d folders, walk %zu files\n", ours.size(),
                 folders, theirs.size());
    Found onlyOurs, onlyTheirs;
    std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(), std::back_inserter(onlyOurs));
    std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(), std::back_inserter(onlyTheirs));
    for (std::size_t i = 0; i < onlyOurs.size() && i < 5; ++i)
        std::fprintf(stderr, "  engine only: %s %lld\n", onlyOurs[i].first.c_str(),
                     static_cast<long long>(onlyOurs[i].second));
    for (std::size_t i = 0; i < onlyTheirs.size() && i < 5; ++i)
        std::fprintf(stderr, "  walk only: %s %lld\n", onlyTheirs[i].first.c_str(),
                     static_cast<long long>(onlyTheirs[i].second));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    tree(); // written before the clock runs
    if (!sameFindings())
        return 1;
    benchsupport::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.seconds.find("BM_EngineExpandAndList");
    const auto theirs = reporter.seconds.find("BM_FilesystemWalk");
    if (ours != reporter.seconds.end() && theirs != reporter.seconds.end() && ours->second > 0 &&
        theirs->second > 0) {
        std::printf("engine: %.0f files/s, std::filesystem walk: %.0f files/s, ratio %.2f\n",
                    kFiles / ours->second, kFiles / theirs->second, theirs->second / ours->second);
    }
    return 0;
}
