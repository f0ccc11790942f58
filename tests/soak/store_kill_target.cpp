// The process that scripts/store_kill_loop.sh kills with SIGKILL: headless matches on a real store
// file, with goals, host rewards through the inbound queue, and purchases (gold and a count of
// teams bought in one commit). After every frame whose writes all reached the disk it prints the
// gold earned so far ("ack <earned>"), so the loop can check that nothing acknowledged is lost.
//
//   store_kill_target run DIR SEED     play until killed
//   store_kill_target check DIR ACKED  exit 0 when the store in DIR holds at least ACKED earned
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "app/sim/sim_runner.hpp"
#include "content/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/store.hpp"
#include "game/host/host_names.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/gold.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/process_statics.hpp"

namespace {

using touchline::InGameState_Script;

constexpr int kPrice = 200;
constexpr const char* kBoughtKey = "soak_bought";
constexpr int kMatchScene = 1;

// Gold earned over all runs: what is held plus what was spent. Rewards here are never negative,
// so it only grows; a stored value below an acknowledged one is lost gold.
long long Earned(const engine::Store& store) {
    return static_cast<long long>(store.GetInt("golden")) +
           static_cast<long long>(kPrice) * store.GetInt(kBoughtKey);
}

void StartMatch(engine::World& world, std::uint32_t seed) {
    const int gold = InGameState_Script::golden;
    touchline::ResetProcessStatics();
    InGameState_Script::golden = gold;
    world.scenes().LoadScene(kMatchScene);
    world.Frame(0.0f);
    touchline::sim::AddAutopilot(world, seed);
}

int Run(const std::string& dir, std::uint32_t seed) {
    engine::Log log;
    log.Open(dir + "/soak.log", false);
    std::unique_ptr<engine::Store> store = engine::Store::Open(dir + "/touchline.db", log);
    if (!store->notSavingReason().empty()) {
        std::fprintf(stderr, "store_kill_target: %s\n", store->notSavingReason().c_str());
        return 1;
    }
    engine::World world;
    world.SetStore(store.get());
    world.random().Seed(seed);
    engine::InstallAssetLoaders(world.resources(), engine::FindAssetRoot(nullptr));
    content::RegisterScenes(world);
    InGameState_Script::golden = store->GetInt("golden");
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> amount(1, 50);
    std::uniform_int_distribution<int> burst(1, 20);

    for (std::uint32_t match = 0;; ++match) {
        StartMatch(world, seed + match);
        while (touchline::Goal_Script::statefalg < 150) {
            if (chance(random) < 0.02) {
                for (int n = burst(random); n > 0; --n) {
                    world.host().Post(touchline::host_names::kReceiver, touchline::host_names::kReward,
                                      std::to_string(amount(random)));
                }
            }
            const long long before = Earned(*store);
            world.Frame(1.0f / 60.0f);
            if (chance(random) < 0.005 && InGameState_Script::golden >= kPrice) {
                store->BeginBatch();
                touchline::gold::Change(*store, -kPrice);
                store->SetInt(kBoughtKey, store->GetInt(kBoughtKey) + 1);
                if (store->EndBatch()) std::printf("bought\n");
            }
            if (!store->notSavingReason().empty()) continue;  // nothing acknowledged while failing
            if (Earned(*store) != before) {
                std::printf("ack %lld\n", Earned(*store));
                std::fflush(stdout);
            }
        }
    }
}

int Check(const std::string& dir, long long acked) {
    engine::Log log;
    log.KeepRecent(16);
    std::unique_ptr<engine::Store> store = engine::Store::Open(dir + "/touchline.db", log);
    const long long stored = Earned(*store);
    const bool ok = stored >= acked && store->GetInt("golden") >= 0 && log.errorCount() == 0;
    std::printf("%s stored %lld acked %lld gold %d bought %d store errors %zu\n", ok ? "ok" : "LOST", stored,
                acked, store->GetInt("golden"), store->GetInt(kBoughtKey), log.errorCount());
    for (const auto& line : log.recent()) std::printf("  log: %s\n", line.text.c_str());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "run") {
        return Run(argv[2], static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    }
    if (argc == 4 && std::string(argv[1]) == "check") return Check(argv[2], std::atoll(argv[3]));
    std::fprintf(stderr, "usage: store_kill_target run DIR SEED | check DIR ACKED\n");
    return 2;
}
