// One frame of a busy moment: the ball among 24 moving capsules and 12 box triggers, every
// object with a light component of its own.
#include <benchmark/benchmark.h>

#include "../engine/rolling_scene.hpp"
#include "engine/core/world.hpp"

namespace {

void BM_Frame(benchmark::State& state) {
    engine::World world;
    world.random().Seed(1);
    const engine::rolling_scene::Scene scene = engine::rolling_scene::Build(world, 24, 12);
    world.Frame(1.0f / 60.0f);  // starts the components and puts the bodies in the physics world
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    benchmark::DoNotOptimize(scene.ball->transform().position());
}
BENCHMARK(BM_Frame);

}  // namespace
