// The real match drawn at 1280x720 through the window backend, as `touchline shot` draws it, with
// the autopilot playing the home side. Without a display SDL's offscreen video is used: on a
// machine without a GPU that is Mesa's software renderer. The argument is the 3D view's samples
// per pixel (4 as the game runs, 0 for none). One run is 600 frames after the first; beside
// Google Benchmark's own time it reports:
//   frame_median_ms, frame_p99_ms  a whole frame, from the input to the finished picture
//   frame_max_ms                   the slowest frame after the first (a hitch a player sees)
//   process_cpu_ms                 CPU a frame costs over all the process's threads (the
//                                  software renderer's workers too), averaged over the run
//   fps_at_median                  frames a second at the median frame time
//   logic_cpu_ms                   main-thread CPU a frame spends in the world's frame outside
//                                  the two draw calls (input, physics, the game's components)
//   draw_cpu_ms                    main-thread CPU a frame spends submitting the scene and GUI
//   first_frame_ms                 from an empty world to the first finished frame: SDL, GL
//                                  context, shaders, the scene built and its assets loaded
//   peak_rss_mb                    the process's peak resident memory
// BM_StartToFirstMatchFrameDrawn loads the match in the background from an empty front end in
// the window, as START does, and reports start_to_match_frame_ms: from the load asked for to
// the match's first finished picture (its textures read and uploaded as it is drawn), frames
// run back to back; and worker_ms, the loading thread's time on the match's assets.
// Run it from a Release build.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/sim/sim_runner.hpp"
#include "content/scenes.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/process_statics.hpp"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrames = 600;
constexpr float kDt = 1.0f / 60.0f;
constexpr std::uint32_t kSeed = 1;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Hands the world's draw calls to the real renderer and adds up the CPU they take.
class TimedRenderer final : public engine::Renderer {
public:
    explicit TimedRenderer(engine::Renderer& inner) : inner_(inner) {}
    void DrawScene(engine::World& world) override {
        Timed([&] { inner_.DrawScene(world); });
    }
    void DrawGuiAndPresent(engine::World& world) override {
        Timed([&] { inner_.DrawGuiAndPresent(world); });
    }
    double TakeCpuSeconds() { return std::exchange(cpuSeconds_, 0.0); }

private:
    template <class Fn>
    void Timed(Fn&& fn) {
        const double start = ThreadCpuSeconds();
        fn();
        cpuSeconds_ += ThreadCpuSeconds() - start;
    }
    engine::Renderer& inner_;
    double cpuSeconds_ = 0.0;
};

// Without a display, SDL's offscreen video and no sound; a driver the caller chose is kept.
void UseOffscreenDriversUnlessSet() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// The game's seed, asset loaders and scenes in an empty world, as the app starts it; returns
// the asset root the window needs too.
std::string SetUpGame(engine::World& world) {
    world.random().Seed(kSeed);
    std::string assetRoot = engine::FindAssetRoot(nullptr).string();
    engine::InstallAssetLoaders(world.resources(), assetRoot);
    content::RegisterScenes(world);
    return assetRoot;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

void BM_MatchFrames1280x720(benchmark::State& state) {
    UseOffscreenDriversUnlessSet();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        touchline::ResetProcessStatics();
        engine::World world;
        const std::string assetRoot = SetUpGame(world);
        world.scenes().LoadScene(content::kMatchScene);
        world.Frame(0.0f);
        touchline::sim::AddAutopilot(world, kSeed);

        engine::WindowOptions options = engine::WindowOptions::Hidden(kWidth, kHeight, assetRoot);
        options.multisamples = static_cast<int>(state.range(0));
        engine::WindowBackend backend(world, options);
        TimedRenderer timed(backend.renderer());
        world.SetRenderer(&timed);

        backend.PumpEvents();
        backend.Frame(kDt);
        backend.renderer().Finish();
        const double firstFrameMs = Milliseconds(std::chrono::steady_clock::now() - start);
        timed.TakeCpuSeconds();

        std::vector<double> frameMs, logicMs, drawMs;
        const double processCpuStart = ProcessCpuSeconds();
        for (int i = 0; i < kFrames; ++i) {
            const auto frameStart = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuSeconds();
            backend.PumpEvents();
            backend.Frame(kDt);
            const double frameCpu = ThreadCpuSeconds() - cpuStart;
            backend.renderer().Finish();
            frameMs.push_back(Milliseconds(std::chrono::steady_clock::now() - frameStart));
            const double drawCpu = timed.TakeCpuSeconds();
            drawMs.push_back(drawCpu * 1e3);
            logicMs.push_back((frameCpu - drawCpu) * 1e3);
        }
        const double processCpuMs = (ProcessCpuSeconds() - processCpuStart) * 1e3 / kFrames;
        world.SetRenderer(&backend.renderer());

        const double median = Percentile(frameMs, 0.5);
        state.counters["frame_median_ms"] = median;
        state.counters["frame_p99_ms"] = Percentile(frameMs, 0.99);
        state.counters["frame_max_ms"] = *std::max_element(frameMs.begin(), frameMs.end());
        state.counters["process_cpu_ms"] = processCpuMs;
        state.counters["fps_at_median"] = 1000.0 / median;
        state.counters["logic_cpu_ms"] = Percentile(logicMs, 0.5);
        state.counters["draw_cpu_ms"] = Percentile(drawMs, 0.5);
        state.counters["first_frame_ms"] = firstFrameMs;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
void BM_StartToFirstMatchFrameDrawn(benchmark::State& state) {
    UseOffscreenDriversUnlessSet();
    for (auto _ : state) {
        touchline::ResetProcessStatics();
        engine::World world;
        const std::string assetRoot = SetUpGame(world);
        world.scenes().LoadScene(content::kFrontEndScene);
        engine::WindowBackend backend(world, engine::WindowOptions::Hidden(kWidth, kHeight, assetRoot));
        for (int i = 0; i < 3; ++i) {
            backend.PumpEvents();
            backend.Frame(kDt);
        }
        backend.renderer().Finish();

        const auto start = std::chrono::steady_clock::now();
        std::shared_ptr<engine::AsyncOperation> op = world.scenes().LoadSceneAsync(content::kMatchScene);
        while (!op->isDone) {
            backend.PumpEvents();
            backend.Frame(kDt);
        }
        backend.PumpEvents();
        backend.Frame(kDt);
        backend.renderer().Finish();
        state.counters["start_to_match_frame_ms"] = Milliseconds(std::chrono::steady_clock::now() - start);
        state.counters["worker_ms"] = world.scenes().lastLoadWorkSeconds() * 1e3;
    }
}
BENCHMARK(BM_StartToFirstMatchFrameDrawn)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_MatchFrames1280x720)
    ->ArgName("samples")
    ->Arg(4)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
