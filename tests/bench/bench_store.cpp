// The store on a real file: one durable write, and a frame that delivers many host rewards.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/log/log.hpp"
#include "engine/store/store.hpp"

namespace {
namespace fs = std::filesystem;

struct TempStore {
    fs::path dir;
    engine::Log log;
    std::unique_ptr<engine::Store> store;
    TempStore() {
        std::string name = (fs::temp_directory_path() / "touchline-bench-XXXXXX").string();
        if (mkdtemp(name.data()) != nullptr) dir = name;
        store = engine::Store::Open((dir / "touchline.db").string(), log);
    }
    ~TempStore() {
        store.reset();
        fs::remove_all(dir);
    }
};

struct Reward : engine::Component {
    int total = 0;
    bool OnMessage(std::string_view, std::string_view) override {
        world().store().SetInt("golden", ++total);
        return true;
    }
};

void BM_OneDurableWrite(benchmark::State& state) {
    TempStore t;
    int i = 0;
    for (auto _ : state) t.store->SetInt("golden", ++i);
}
BENCHMARK(BM_OneDurableWrite)->Unit(benchmark::kMicrosecond);

void BM_FrameOfThousandRewards(benchmark::State& state) {
    TempStore t;
    engine::World world;
    world.SetStore(t.store.get());
    world.CreateObject("Communicator").AddComponent<Reward>();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) world.host().Post("Communicator", "addgolds", "1");
        world.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameOfThousandRewards)->Unit(benchmark::kMillisecond);

}  // namespace
