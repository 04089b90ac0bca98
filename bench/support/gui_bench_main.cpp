// main() of the benchmarks that paint or read pictures: Qt's GUI application
// (fonts, image plugins), then every registered benchmark. A bench of
// widgets defines BENCH_WIDGETS for a widget application, one of a program's
// windows BENCH_FONTS too for the programs' look (fonts and style). With no X display
// the benchmarks run offscreen.
#ifdef BENCH_WIDGETS
#include <QApplication>
using BenchApplication = QApplication;
#else
#include <QGuiApplication>
using BenchApplication = QGuiApplication;
#endif

#ifdef BENCH_FONTS
#include "platform/widget_style.h"
#endif

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
#ifdef BENCH_FONTS
    platform::installLook();
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
