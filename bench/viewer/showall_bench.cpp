// "Show all zipped files" over a folder of 14 generated archives: twelve
// small ones, one with an eighth and one with half of the entries, 4,000 to
// 64,000 entries in all. The main window lists the folder (not timed), then
// the command lists every archive into the file tree and draws it once.
// Against it, a plain reference lists the same archives with the archive
// reader into a node tree without a window. Prints the time per entry of
// both at each size and their ratio: a cost per entry that stays flat as the
// entries grow is work that grows with the entries, not with their square.
#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/main/archive_lister.h"
#include "apps/viewer/main/folder_pane.h"
#include "bench/support/stored_zip.h"
#include "bench/support/timing_reporter.h"
#include "bench/viewer/silent_sound.h"
#include "files/ViewerState.h"
#include "files/archive/list_archive.h"
#include "files/qt/dialog_talk.h"
#include "files/session.h"
#include "platform/dialogs.h"
#include "platform/node_tree.h"
#include "platform/widget_style.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSizes[] = {4000, 16000, 64000};
constexpr int kArchives = 14;

// The entry counts of the 14 archives for `total` entries.
std::vector<int> archiveSizes(int total)
{
    std::vector<int> sizes(kArchives - 2, total / 32);
    sizes.push_back(total / 8);
    sizes.push_back(total - (kArchives - 2) * (total / 32) - total / 8);
    return sizes;
}

// One folder of archives per size, written once.
const std::string& folderFor(int total)
{
    static QTemporaryDir root;
    static std::map<int, std::string> folders;
    auto it = folders.find(total);
    if (it != folders.end())
        return it->second;
    const std::string folder = root.path().toStdString() + "/" + std::to_string(total) + "/";
    fs::create_directories(folder);
    int serial = 0;
    const auto sizes = archiveSizes(total);
    for (std::size_t a = 0; a < sizes.size(); ++a) {
        std::vector<std::string> names;
        for (int i = 0; i < sizes[a]; ++i, ++serial) {
            char name[40];
            std::snprintf(name, sizeof name, "d%02d/f%06d.txt", serial % 37, serial);
            names.emplace_back(name);
        }
        std::ofstream(folder + "pack" + std::to_string(a) + ".zip", std::ios::binary) << benchsupport::storedZip(names);
    }
    return folders.emplace(total, folder).first->second;
}

void BM_ShowAllZipped(benchmark::State& state)
{
    const int total = static_cast<int>(state.range(0));
    const std::string folder = folderFor(total);
    QTemporaryDir program;
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    files::Session session;
    viewer::MainWindow::Setup setup;
    setup.programFolder = program.path().toStdString() + "/";
    setup.folders.volumes = {{folder, "", 3}};
    setup.sound = std::make_unique<benchsupport::SilentSound>();
    viewer::MainWindow w(session, std::move(setup));
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        w.folderPane().listFolder(folder);
        state.ResumeTiming();
        w.archives().showAllZipped();
        QApplication::processEvents();
    }
    if (w.fileTree().count() != 1 + kArchives + total)
        state.SkipWithError("the tree does not hold every entry");
    state.SetItemsProcessed(state.iterations() * total);
    w.close();
}

void BM_PlainListing(benchmark::State& state)
{
    const int total = static_cast<int>(state.range(0));
    const std::string folder = folderFor(total);
    for (auto _ : state) {
        platform::NodeTree tree;
        tree.add({}, "R", folder, "2");
        for (int a = 0; a < kArchives; ++a) {
            const std::string name = "pack" + std::to_string(a) + ".zip";
            const std::string key = folder + name;
            tree.add("R", key, name, "3");
            const files::ArchiveContents listed = files::listArchive(key, files::ArchiveKind::Zip);
            for (const files::ArchiveEntry& e : listed.entries()) {
                const std::string entry = e.folder + e.name;
                tree.add(key, key + "/" + entry, entry, "3");
            }
        }
        if (tree.count() != 1 + kArchives + total)
            state.SkipWithError("the reference does not hold every entry");
    }
    state.SetItemsProcessed(state.iterations() * total);
}

BENCHMARK(BM_ShowAllZipped)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainListing)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installLook(); // as the program starts: numbers keep their "."
    files::installDialogTalk();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (int total : kSizes)
        folderFor(total); // written before the clock runs
    benchsupport::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int total : kSizes) {
        const std::string arg = "/" + std::to_string(total) + "/iterations:3";
        const auto ours = reporter.seconds.find("BM_ShowAllZipped" + arg);
        const auto plain = reporter.seconds.find("BM_PlainListing" + arg);
        if (ours == reporter.seconds.end() || plain == reporter.seconds.end())
            continue;
        std::printf("%6d entries: show all %.2f us per entry, plain listing %.2f us per entry, ratio %.1f\n", total,
                    ours->second * 1e6 / total, plain->second * 1e6 / total, ours->second / plain->second);
    }
    return 0;
}
