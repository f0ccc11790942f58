// Loading the match from the front end, headless: the time from START (the background load
// asked for) to the first frame of the match, frames run back to back. The argument is the
// pacing: 1 lockstep (one asset a frame, as headless runs load), 0 free (the worker flat out, as
// the window loads). Beside Google Benchmark's own time it reports:
//   start_to_match_frame_ms  from LoadSceneAsync to the end of the match's first frame
//   worker_ms                time the worker spent on the match's assets
//   activation_frame_ms      the frame that builds the match on the frame thread
//   frames                   frames run from START to the match's first frame
// The game's own loading bar adds its floor on top: it moves one percent a frame, so the match
// comes no sooner than 100 frames (1.7 s at 60 frames a second) after START.
// BM_ImmediateMatchLoad is the same match loaded at once, for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/process_statics.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::unique_ptr<engine::World> FrontEndWorld() {
    touchline::ResetProcessStatics();
    auto world = std::make_unique<engine::World>();
    engine::InstallAssetLoaders(world->resources(), engine::FindAssetRoot(nullptr));
    content::RegisterScenes(*world);
    world->scenes().LoadScene(content::kFrontEndScene);
    world->Frame(kDt);
    return world;
}

void BM_BackgroundMatchLoad(benchmark::State& state) {
    double total = 0.0, worker = 0.0, activation = 0.0, frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::World> world = FrontEndWorld();
        world->scenes().SetLockstep(state.range(0) != 0);
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        std::shared_ptr<engine::AsyncOperation> op = world->scenes().LoadSceneAsync(content::kMatchScene);
        int n = 0;
        double activationMs = 0.0;
        while (!op->isDone) {
            const Clock::time_point frameStart = Clock::now();
            world->Frame(kDt);
            activationMs = Milliseconds(Clock::now() - frameStart);
            ++n;
        }
        world->Frame(kDt);  // the match's first frame
        total += Milliseconds(Clock::now() - start);
        worker += world->scenes().lastLoadWorkSeconds() * 1e3;
        activation += activationMs;
        frames += n + 1;

        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["start_to_match_frame_ms"] = total / runs;
    state.counters["worker_ms"] = worker / runs;
    state.counters["activation_frame_ms"] = activation / runs;
    state.counters["frames"] = frames / runs;
}
BENCHMARK(BM_BackgroundMatchLoad)->ArgName("lockstep")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ImmediateMatchLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::World> world = FrontEndWorld();
        state.ResumeTiming();
        world->scenes().LoadScene(content::kMatchScene);
        world->Frame(kDt);  // built at its end
        world->Frame(kDt);  // the match's first frame
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImmediateMatchLoad)->Unit(benchmark::kMillisecond);

}  // namespace
