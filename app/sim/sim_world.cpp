#include "app/sim/sim_world.hpp"

#include <filesystem>

#include "app/data_store.hpp"
#include "app/game_host.hpp"
#include "content/scenes.hpp"
#include "engine/host/desktop_reward_panel.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/store/data_dir.hpp"
#include "game/host/host_names.hpp"
#include "game/process_statics.hpp"

namespace touchline::sim {

SimWorld::SimWorld(const SimOptions& options) : world_(std::make_unique<engine::World>()) {
    ResetProcessStatics();  // as a new process would find them
    engine::World& world = *world_;
    world.SetHost(MakeGameHost(world.log()));
    world.random().Seed(options.seed);
    // Nobody sees the legs of a headless match; the head and hands the game reads are still posed.
    world.SetSkipUnseenPoses(true);
    if (!options.logPath.empty()) world.log().Open(options.logPath, false);
    if (!options.dataDir.empty()) {
        store_ = app::OpenDataStore(engine::UserDataDir(options.dataDir), world.log(), "touchline sim");
        world.SetStore(store_.get());
    }
    engine::InstallAssetLoaders(world.resources(), options.assetRoot.empty()
                                                       ? engine::FindAssetRoot(nullptr)
                                                       : std::filesystem::path(options.assetRoot));
    content::RegisterScenes(world);
    // A rewarded advert asked for in a headless run is answered as on the desktop.
    engine::DesktopRewardPanel::Install(world, host_names::kReceiver, host_names::kReward);
}

SimWorld::~SimWorld() {
    world_->log().Flush();
    world_.reset();  // before the store it writes to
}

}  // namespace touchline::sim
