// A whole match as `touchline sim` plays it: the match scene, physics, animation and both GUI
// passes every frame, the autopilot on the home side, no rendering. Reports the frames per second
// and the peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "app/sim/sim_runner.hpp"

namespace {

void BM_WholeMatch(benchmark::State& state) {
    std::uint64_t frames = 0;
    for (auto _ : state) {
        touchline::sim::SimOptions options;
        options.seed = 1;
        const touchline::sim::SimResult result = touchline::sim::RunSim(options);
        frames += result.frames;
        benchmark::DoNotOptimize(result.stats.goalsHome);
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
