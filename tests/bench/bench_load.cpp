// Loading the match from the front end, headless: the time from START (the background load
// asked for) to the first frame of the match, frames run back to back. The argument is the
// pacing: 0 lockstep (one asset a frame, as headless runs load), 1 free (the worker flat out, as
// the window loads), 2 on the frame thread (one asset a frame and no worker, as a browser page
// loads). Beside Google Benchmark's own time it reports:
//   start_to_match_frame_ms  from LoadSceneAsync to the end of the match's first frame
//   worker_ms                time spent preparing the match's assets
//   longest_loading_frame_ms the longest frame before the match is built: the bar's smoothness
//   activation_frame_ms      the frame that builds the match on the frame thread
//   frames                   frames run from START to the match's first frame
// The game's own loading bar adds its floor on top: it moves one percent a frame, so the match
// comes no sooner than 100 frames (1.7 s at 60 frames a second) after START.
// BM_ImmediateMatchLoad is the same match loaded at once, for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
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
    double total = 0.0, worker = 0.0, activation = 0.0, frames = 0.0, longest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::World> world = FrontEndWorld();
        world->scenes().SetLoadPacing(static_cast<engine::LoadPacing>(state.range(0)));
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        std::shared_ptr<engine::AsyncOperation> op = world->scenes().LoadSceneAsync(content::kMatchScene);
        int n = 0;
        double activationMs = 0.0;
        double longestMs = 0.0;  // of the frames before the activation: what the player waits through
        while (!op->isDone) {
            const Clock::time_point frameStart = Clock::now();
            world->Frame(kDt);
            longestMs = std::max(longestMs, activationMs);
            activationMs = Milliseconds(Clock::now() - frameStart);
            ++n;
        }
        world->Frame(kDt);  // the match's first frame
        total += Milliseconds(Clock::now() - start);
        worker += world->scenes().lastLoadWorkSeconds() * 1e3;
        activation += activationMs;
        longest = std::max(longest, longestMs);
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
    state.counters["longest_loading_frame_ms"] = longest;
}
// Pacing 0: lockstep, 1: free, 2: on the frame thread (no worker, as in a browser).
BENCHMARK(BM_BackgroundMatchLoad)
    ->ArgName("pacing")
    ->Arg(static_cast<int>(engine::LoadPacing::Lockstep))
    ->Arg(static_cast<int>(engine::LoadPacing::Free))
    ->Arg(static_cast<int>(engine::LoadPacing::FrameThread))
    ->Unit(benchmark::kMillisecond);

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
