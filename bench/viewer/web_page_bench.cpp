// A 200 MB web page through the view window's web view: its first 4 MB are
// read and laid out off the window thread. Two shapes: ordinary paragraphs,
// and one paragraph of words with no break (shown broken). Each run views the
// page and turns the event loop until the page is in place; it reports the
// time to that (show_ms), the longest time the event loop did not come round
// meanwhile (longest_stall_ms: the window cannot repaint then) and the
// process's resident memory after the page is shown. Goals: shown within 3 s,
// no stall of 0.1 s or more, memory in the hundreds of megabytes, not the
// page's size.
#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/text_pane.h"
#include "bench/viewer/bench_view_window.h"
#include "platform/page_browser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

enum Shape { Paragraphs, OneParagraph };

std::string pageOf(Shape shape)
{
    std::string s = "<html><body>";
    for (int i = 0; s.size() < viewer::kTextViewBytes + 4096; ++i)
        s += shape == Paragraphs ? "<p>an ordinary paragraph of a page, number " + std::to_string(i) + "</p>\n"
                                 : std::string("word ");
    return s;
}

double residentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_WebPageShow(benchmark::State& state)
{
    const auto shape = static_cast<Shape>(state.range(0));
    QTemporaryDir dir;
    const std::string page = pageOf(shape);
    benchsupport::BenchViewWindow bench(dir);
    viewer::ViewWindow& v = *bench.window;
    platform::PageBrowser* browser = v.textPane().webPage();
    double shown = 0, stall = 0, resident = 0;
    int run = 0;
    for (auto _ : state) {
        // A page of its own each run: the browser does not read again the
        // page it shows.
        const std::string name = "page" + std::to_string(state.range(0)) + "_" + std::to_string(run++) + ".htm";
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << page;
        std::filesystem::resize_file(path, std::uint64_t(200) << 20);
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, longest = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        tick.start(10);
        v.triggerView({dir.path().toStdString() + "/", name, ".HTM", files::ViewKind::Web, false});
        while (browser->loading())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        browser->repaint(); // the first screen laid out and drawn
        const qint64 end = clock.elapsed();
        longest = std::max(longest, end - last);
        state.SetIterationTime(double(end) / 1e3);
        shown += double(end);
        stall = std::max(stall, double(longest));
        resident = std::max(resident, residentMb());
        if (browser->bytesRead() != viewer::kTextViewBytes)
            state.SkipWithError("the page was not read as far as the bound");
        v.triggerView({dir.path().toStdString() + "/", "none.txt", ".TXT", files::ViewKind::Text, false});
        QApplication::processEvents();
    }
    state.counters["show_ms"] = shown / double(state.iterations());
    state.counters["longest_stall_ms"] = stall;
    state.counters["resident_mb"] = resident;
}

BENCHMARK(BM_WebPageShow)
    ->ArgName("shape")
    ->Arg(Paragraphs)
    ->Arg(OneParagraph)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
