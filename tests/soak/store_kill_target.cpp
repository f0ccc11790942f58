// The process that scripts/store_kill_loop.sh kills with SIGKILL: headless matches on a real store
// file, with goals, host rewards through the inbound queue, and purchases (gold and a count of
// teams bought in one commit). After every frame whose writes all reached the disk it prints the
// gold earned so far ("ack <earned>"), so the loop can check that nothing acknowledged is lost.
//
//   store_kill_target run DIR SEED     play until killed
//   store_kill_target check DIR ACKED  exit 0 when the store in DIR holds at least ACKED earned
//
// Two more trials run whole inside it and print their totals:
//   store_kill_target recovery DIR RUNS SEED
//       RUNS times: a damaged store is recovered by a child process killed at a random moment of
//       the recovery; the next open must find every value the damage did not reach.
//   store_kill_target full-disk DIR SEED FRAMES
//       plays on a store in DIR (a small file system) while a filler file takes all its free space
//       and gives it back, again and again; at the end the disk must hold what the game holds.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/sim_runner.hpp"
#include "content/scenes.hpp"
#include "engine/core/random.hpp"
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

// A world that plays matches on `store`, loaded from it as the game would be.
std::unique_ptr<engine::World> MakeWorld(engine::Store& store, std::uint32_t seed) {
    auto world = std::make_unique<engine::World>();
    world->SetStore(&store);
    world->random().Seed(seed);
    engine::InstallAssetLoaders(world->resources(), engine::FindAssetRoot(nullptr));
    content::RegisterScenes(*world);
    InGameState_Script::golden = store.GetInt("golden");
    return world;
}

// A purchase as the menu makes it: the price and the team in one commit. Whether it was saved.
bool Buy(engine::Store& store) {
    store.BeginBatch();
    touchline::gold::Change(store, -kPrice);
    store.SetInt(kBoughtKey, store.GetInt(kBoughtKey) + 1);
    return store.EndBatch();
}

void PostReward(engine::World& world, int amount) {
    world.host().Post(touchline::host_names::kReceiver, touchline::host_names::kReward,
                      std::to_string(amount));
}

int Run(const std::string& dir, std::uint32_t seed) {
    engine::Log log;
    log.Open(dir + "/soak.log", false);
    std::unique_ptr<engine::Store> store = engine::Store::Open(dir + "/touchline.db", log);
    if (!store->notSavingReason().empty()) {
        std::fprintf(stderr, "store_kill_target: %s\n", store->notSavingReason().c_str());
        return 1;
    }
    std::unique_ptr<engine::World> played = MakeWorld(*store, seed);
    engine::World& world = *played;
    engine::Random random(seed);

    for (std::uint32_t match = 0;; ++match) {
        StartMatch(world, seed + match);
        while (touchline::Goal_Script::statefalg < 150) {
            if (random.Chance(0.02)) {
                for (int n = random.Between(1, 20); n > 0; --n) PostReward(world, random.Between(1, 50));
            }
            const long long before = Earned(*store);
            world.Frame(1.0f / 60.0f);
            if (random.Chance(0.005) && InGameState_Script::golden >= kPrice && Buy(*store)) {
                std::printf("bought\n");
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

// --- kills during recovery ---

// A store with a first row that the cut below destroys and three that it leaves readable.
void MakeDamagedStore(const std::string& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/touchline.db";
    {
        engine::Log log;
        auto store = engine::Store::Open(path, log);
        store->SetInt("0 first row", 1);  // its cell sits at the very end of the page
        store->SetInts({{"golden", 100}, {"baxi", 1}, {"Argentina_lock", 1}});
    }
    std::filesystem::resize_file(path, 8191);
}

bool HoldsTheRecoveredValues(const std::string& dir) {
    engine::Log log;
    auto store = engine::Store::Open(dir + "/touchline.db", log);
    return store->persistent() && store->GetInt("golden") == 100 && store->GetInt("baxi") == 1 &&
           store->GetInt("Argentina_lock") == 1;
}

// Microseconds a whole recovery takes, from fork to exit.
long RecoveryMicros(const std::string& dir) {
    MakeDamagedStore(dir);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        engine::Log log;
        engine::Store::Open(dir + "/touchline.db", log);
        std::_Exit(0);
    }
    waitpid(pid, nullptr, 0);
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count());
}

int RecoveryKills(const std::string& dir, int runs, std::uint32_t seed) {
    const long whole = RecoveryMicros(dir);
    engine::Random random(seed);
    // Mostly inside the recovery, some just before and after it.
    const auto delay = [&random, longest = static_cast<int>(whole + whole / 4)] {
        return random.Between(0, longest);
    };
    int killed = 0, lost = 0;
    for (int run = 0; run < runs; ++run) {
        MakeDamagedStore(dir);
        const pid_t pid = fork();
        if (pid == 0) {
            engine::Log log;
            engine::Store::Open(dir + "/touchline.db", log);
            std::_Exit(0);
        }
        usleep(static_cast<useconds_t>(delay()));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) ++killed;
        if (!HoldsTheRecoveredValues(dir)) {
            ++lost;
            std::printf("run %d: the next open lost recovered values\n", run);
        }
    }
    std::printf("recovery: %d runs (a recovery takes %ld us), %d killed during it, %d lost values\n", runs,
                whole, killed, lost);
    return lost == 0 ? 0 : 1;
}

// --- a disk that fills and frees ---

// Takes every free byte of the file system that holds `path`; returns whether it filled it.
bool FillTheDisk(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string block(4096, 'f');
    for (int i = 0; i < 1 << 20 && out; ++i)
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    return !out;
}

int FullDisk(const std::string& dir, std::uint32_t seed, long frames) {
    const std::string filler = dir + "/filler";
    engine::Log log;
    log.KeepRecent(8);
    std::unique_ptr<engine::Store> store = engine::Store::Open(dir + "/touchline.db", log);
    store->SetInt("golden", std::max(store->GetInt("golden"), 600));
    std::unique_ptr<engine::World> played = MakeWorld(*store, seed);
    engine::World& world = *played;
    engine::Random random(seed);
    long purchases = 0, refused = 0, fills = 0, failingFrames = 0;
    bool full = false;
    for (long frame = 0; frame < frames;) {
        StartMatch(world, seed + static_cast<std::uint32_t>(frame));
        for (; frame < frames && touchline::Goal_Script::statefalg < 150; ++frame) {
            if (random.Chance(0.01)) {
                full = !full;
                if (full) {
                    fills += FillTheDisk(filler) ? 1 : 0;
                } else {
                    std::filesystem::remove(filler);
                }
            }
            if (random.Chance(0.03)) PostReward(world, random.Between(1, 80));
            world.Frame(1.0f / 60.0f);
            if (random.Chance(0.02) && InGameState_Script::golden >= kPrice) {
                ++purchases;
                if (!Buy(*store)) ++refused;
            }
            if (!store->notSavingReason().empty()) ++failingFrames;
        }
    }
    std::filesystem::remove(filler);
    store->SetInt("soak frames", static_cast<int>(frames));  // the commit that takes out what is pending
    const int gold = store->GetInt("golden");
    const int bought = store->GetInt(kBoughtKey);
    const bool saving = store->notSavingReason().empty();
    played.reset();  // before the store it writes to as its scene goes
    store.reset();
    engine::Log again;
    auto reopened = engine::Store::Open(dir + "/touchline.db", again);
    const bool torn = !saving || reopened->GetInt("golden") != gold || reopened->GetInt(kBoughtKey) != bought;
    std::printf(
        "full-disk: %ld frames, disk filled %ld times, %ld frames not saving, %ld purchases (%ld refused "
        "by the full disk), memory gold %d bought %d, disk gold %d bought %d: %s\n",
        frames, fills, failingFrames, purchases, refused, gold, bought, reopened->GetInt("golden"),
        reopened->GetInt(kBoughtKey), torn ? "TORN" : "same");
    return torn ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "run") {
        return Run(argv[2], static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    }
    if (argc == 4 && std::string(argv[1]) == "check") return Check(argv[2], std::atoll(argv[3]));
    if (argc == 5 && std::string(argv[1]) == "recovery") {
        return RecoveryKills(argv[2], std::atoi(argv[3]),
                             static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)));
    }
    if (argc == 5 && std::string(argv[1]) == "full-disk") {
        return FullDisk(argv[2], static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)),
                        std::atol(argv[4]));
    }
    std::fprintf(stderr,
                 "usage: store_kill_target run DIR SEED | check DIR ACKED | recovery DIR RUNS SEED |"
                 " full-disk DIR SEED FRAMES\n");
    return 2;
}
