#include "app/play_session.hpp"

#include <exception>

#include "app/data_store.hpp"
#include "app/game_host.hpp"
#include "content/scenes.hpp"
#include "engine/host/desktop_reward_panel.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/save_notice.hpp"
#include "game/common/scenes.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/goal_script.hpp"
#include "game/presentation/sound_settings.hpp"

namespace touchline::app {

namespace {
// The player's drawing cap, 30 or 60 pictures a second (absent: 60).
constexpr const char* kFpsCapKey = "fps_cap";
}  // namespace

PlaySession::PlaySession(const PlayCommand& cmd, PlayPlatform platform)
    : world_(std::make_unique<engine::World>()) {
    engine::World& world = *world_;
    world.SetHost(MakeGameHost(world.log()));
    store_ = platform.openStore(world.log());
    world.SetStore(store_.get());
    world.CreateObject("SaveNotice").AddComponent<engine::SaveNotice>();
    // Teams and formation from the command line; the two settings open on their saved values
    // unless given here, and a given one is saved so that the menu's sliders show it too.
    cmd.match.ApplyToMenu();
    const auto setting = [this](bool given, const char* key, float& value) {
        if (given) {
            store_->SetFloat(key, value);
        } else {
            value = store_->GetFloat(key);
        }
    };
    setting(cmd.matchLengthGiven, "timerate", Menu::timerate);
    setting(cmd.difficultyGiven, "diff", Menu::diff);
    // The menu loads the saved gold when it starts; a quick match skips it.
    if (cmd.quick) LoadSavedGold(*store_);
    if (cmd.fpsCap) store_->SetInt(kFpsCapKey, *cmd.fpsCap);
    if (cmd.volume) store_->SetFloat(SoundSettings::kVolumeKey, *cmd.volume);
    // Volume and mute hold in every scene.
    engine::GameObject& sound = world.CreateObject("Sound Settings");
    sound.AddComponent<SoundSettings>();
    world.DontDestroyOnLoad(sound);

    engine::WindowOptions& options = platform.window;
    options.drawCap = store_->GetInt(kFpsCapKey) == 30 ? 30 : 0;
    drawCap_ = options.drawCap;
    options.renderScale = cmd.renderScale;
    engine::InstallAssetLoaders(world.resources(), options.assetRoot);
    content::RegisterScenes(world);
    if (auto* host = dynamic_cast<engine::DesktopHost*>(&world.host())) host->reward().gold = cmd.rewardGold;
    engine::DesktopRewardPanel::Install(world);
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

bool PlaySession::idle() const {
    return world_->scenes().activeScene() != kMatchScene || Goal_Script::statefalg != 0;
}

}  // namespace touchline::app
