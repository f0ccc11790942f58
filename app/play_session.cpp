#include "app/play_session.hpp"

#include <exception>

#include "app/data_store.hpp"
#include "app/game_host.hpp"
#include "app/still_screen.hpp"
#include "content/scenes.hpp"
#include "engine/host/desktop_reward_panel.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/save_notice.hpp"
#include "game/common/scenes.hpp"
#include "game/common/store_keys.hpp"
#include "game/frontend/menu.hpp"
#include "game/host/host_names.hpp"
#include "game/presentation/sound_settings.hpp"

namespace touchline::app {

PlaySession::PlaySession(const PlayCommand& cmd, PlayPlatform platform)
    : world_(std::make_unique<engine::World>()) {
    engine::World& world = *world_;
    world.SetHost(MakeGameHost(world.log()));
    store_ = platform.openStore(world.log());
    world.SetStore(store_.get());
    world.CreateObject("SaveNotice").AddComponent<engine::SaveNotice>();
    // Teams and formation from the command line.
    cmd.match.ApplyToMenu();
    LoadMatchSettings(*store_, cmd.matchLengthGiven, cmd.difficultyGiven);
    // The menu loads the saved gold when it starts; a quick match skips it.
    if (cmd.quick) LoadSavedGold(*store_);
    if (cmd.fpsCap) store_->Set(store_keys::kFpsCap, *cmd.fpsCap);
    if (cmd.volume) store_->Set(store_keys::kVolume, *cmd.volume);
    // Volume and mute hold in every scene.
    engine::GameObject& sound = world.CreateObject("Sound Settings");
    sound.AddComponent<SoundSettings>();
    world.DontDestroyOnLoad(sound);

    engine::WindowOptions& options = platform.window;
    options.drawCap = store_->Get(store_keys::kFpsCap) == 30 ? 30 : 0;
    drawCap_ = options.drawCap;
    options.renderScale = cmd.renderScale;
    options.adaptiveRenderScale = !cmd.renderScaleGiven;
    engine::InstallAssetLoaders(world.resources(), options.assetRoot);
    content::RegisterScenes(world);
    if (auto* host = dynamic_cast<engine::DesktopHost*>(&world.host())) host->reward().gold = cmd.rewardGold;
    engine::DesktopRewardPanel::Install(world, host_names::kReceiver, host_names::kReward);
    world.scenes().LoadScene(cmd.quick ? kMatchScene : kFrontEndScene);
    // The scene is in place before the window opens, so that its first frame, not its second,
    // is the one that uploads the meshes and textures and builds the shaders.
    world.Frame(0.0f);
    try {
        backend_ = std::make_unique<engine::WindowBackend>(world, options);
    } catch (const std::exception& e) {
        world.log().Error(e.what());
        throw;
    }
}

PlaySession::~PlaySession() {
    backend_.reset();  // gives the world back its headless parts first
    if (world_) world_->log().Flush();
}

bool PlaySession::idle() const { return ScreenIsStill(*world_); }

}  // namespace touchline::app
