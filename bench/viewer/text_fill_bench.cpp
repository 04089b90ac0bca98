// A text view of three 4 MB shapes through the view window: zero bytes (every
// one a control mark, no line end), one line of words, and ordinary lines.
// Each run views the file and turns the event loop; it reports the time to
// the first paint of the text box with text in it, the time to the end of
// the fill (the box's layout settled too), the longest time the event loop
// did not come round while filling (the window cannot repaint then), and the
// processor time used in the half second after the end (near 0 when the
// window is idle). Goals: first paint within 0.3 s, the whole fill within
// 3 s, no stall of 0.1 s or more.
#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/tests/fake_services.h"
#include "apps/viewer/view/text_fill.h"
#include "apps/viewer/view/text_pane.h"
#include "bench/viewer/bench_view_window.h"
#include "files/ViewerState.h"
#include "files/session.h"
#include "files/view_kinds.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <string>

namespace {

enum Shape { Zeros, OneLine, Ordinary };

std::string bytesOf(Shape shape)
{
    const std::size_t n = viewer::kTextViewBytes;
    std::string s;
    if (shape == Zeros)
        return std::string(n, '\0');
    for (int i = 0; s.size() < n; ++i)
        s += shape == OneLine ? std::string("word ") : "an ordinary line of text, number " + std::to_string(i) + "\n";
    s.resize(n);
    return s;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The first paint of the text box with text in it, and the longest time the
// event loop did not come round (a 10 ms timer's longest wait past its time).
struct LoopClock : QObject {
    QElapsedTimer* clock;
    QTextEdit* box;
    QTimer tick;
    qint64 firstPaint = -1, last = 0, longestStall = 0;
    LoopClock(QElapsedTimer* c, QTextEdit* b) : clock(c), box(b)
    {
        box->viewport()->installEventFilter(this);
        tick.setInterval(10);
        connect(&tick, &QTimer::timeout, this, [this] {
            const qint64 now = clock->elapsed();
            longestStall = std::max(longestStall, now - last);
            last = now;
        });
        tick.start();
    }
    ~LoopClock() override { box->viewport()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && firstPaint < 0 && !box->document()->isEmpty())
            firstPaint = clock->elapsed();
        return false;
    }
};

void BM_TextViewFill(benchmark::State& state)
{
    const auto shape = static_cast<Shape>(state.range(0));
    QTemporaryDir dir;
    const std::string name = "shape" + std::to_string(state.range(0)) + ".txt";
    std::ofstream(dir.filePath(QString::fromStdString(name)).toStdString(), std::ios::binary) << bytesOf(shape);
    benchsupport::BenchViewWindow bench(dir);
    viewer::ViewWindow& v = *bench.window;
    double firstPaint = 0, fill = 0, stall = 0, idleCpu = 0;
    for (auto _ : state) {
        v.textPane().clearText();
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        LoopClock loop(&clock, v.textPane().textBox());
        v.triggerView({dir.path().toStdString() + "/", name, ".TXT", files::ViewKind::Text, false});
        while (v.textPane().textFill()->running())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        loop.tick.stop();
        // Settled: the scroll range has not moved for 200 ms.
        qint64 end = clock.elapsed(), since = end;
        int range = v.textPane().textBox()->verticalScrollBar()->maximum();
        while (clock.elapsed() - since < 200) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            if (v.textPane().textBox()->verticalScrollBar()->maximum() != range) {
                range = v.textPane().textBox()->verticalScrollBar()->maximum();
                end = since = clock.elapsed();
            }
        }
        const double before = cpuMs();
        QEventLoop quiet;
        QTimer::singleShot(500, &quiet, &QEventLoop::quit);
        quiet.exec();
        idleCpu += cpuMs() - before;
        state.SetIterationTime(double(end) / 1e3);
        firstPaint += double(loop.firstPaint);
        fill += double(end);
        stall = std::max(stall, double(loop.longestStall));
        if (loop.firstPaint < 0)
            state.SkipWithError("the text box was never painted with text");
    }
    const double n = double(state.iterations());
    state.counters["first_paint_ms"] = firstPaint / n;
    state.counters["fill_ms"] = fill / n;
    state.counters["longest_stall_ms"] = stall;
    state.counters["idle_cpu_ms"] = idleCpu / n;
    if (v.statusText(2) != (shape == Ordinary ? "" : viewer::kBrokenNote))
        state.SkipWithError("the status bar does not say how the text is shown");
}

BENCHMARK(BM_TextViewFill)
    ->ArgName("shape")
    ->Arg(Zeros)
    ->Arg(OneLine)
    ->Arg(Ordinary)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
