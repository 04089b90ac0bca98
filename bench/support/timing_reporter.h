// The console table, keeping each run's real time per iteration in seconds,
// so a benchmark can print its ratios after the table. Runs are kept under
// their full name ("BM_Read/4") and under their function's name ("BM_Read").
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace benchsupport {

class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& r : runs) {
            const double s = r.GetAdjustedRealTime() / 1000.0;
            seconds[r.benchmark_name()] = s;
            seconds[r.run_name.function_name] = s;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;
};

} // namespace benchsupport
