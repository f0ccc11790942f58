// The front end headless: one frame of the match-up page (both GUI passes, no rendering), and the
// wall time from START on the formation page to the first frame of the match, which the loading
// bar holds to 100 frames at the least.
#include <benchmark/benchmark.h>

#include <optional>

#include "content/scenes.hpp"
#include "tests/support/menu_test_context.hpp"

namespace {

using touchline::Menu;
using touchline::testing::MenuTestContext;

void BM_MenuFrame(benchmark::State& state) {
    MenuTestContext ctx;
    Menu::flag = 0;
    ctx.Frames(1);
    for (auto _ : state) ctx.Frames(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

void BM_StartToFirstMatchFrame(benchmark::State& state) {
    std::int64_t frames = 0;
    std::optional<MenuTestContext> ctx;
    for (auto _ : state) {
        state.PauseTiming();
        ctx.reset();  // the last run's world goes outside the timing
        ctx.emplace();
        Menu::flag = 1;
        ctx->Frames(1);
        const auto start = ctx->rects().forward;
        state.ResumeTiming();
        ctx->Click(start);
        while (ctx->activeScene() != content::kMatchScene) {
            ctx->Frames(1);
            ++frames;
        }
        ctx->Frames(1);  // the match's first frame: its components start
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToFirstMatchFrame)->Unit(benchmark::kMillisecond);

}  // namespace
