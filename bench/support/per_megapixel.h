// Timing of the picture benchmarks in milliseconds per megapixel of the bench
// picture: each iteration runs `before` untimed, then times `op` alone, and
// the counter "ms/MP" reports the mean.
#pragma once

#include "bench/support/bench_picture.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace benchsupport {

inline double benchMegapixels()
{
    const QImage& p = benchPicture();
    return p.width() * static_cast<double>(p.height()) / 1e6;
}

inline void timePerMegapixel(benchmark::State& state, const std::function<void()>& before,
                             const std::function<void()>& op)
{
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        op();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (state.iterations() > 0)
        state.counters["ms/MP"] = total / static_cast<double>(state.iterations()) / benchMegapixels();
}

} // namespace benchsupport
