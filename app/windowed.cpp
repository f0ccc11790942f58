#include "app/windowed.hpp"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/data_store.hpp"
#include "app/game_host.hpp"
#include "app/option_checks.hpp"
#include "app/still_screen.hpp"
#include "content/scenes.hpp"
#include "engine/backend/sdl_gles/app_loop.hpp"
#include "engine/core/world.hpp"
#include "engine/host/desktop_reward_panel.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/data_dir.hpp"
#include "engine/store/save_notice.hpp"
#include "engine/store/store.hpp"
#include "game/common/scenes.hpp"
#include "game/common/store_keys.hpp"
#include "game/frontend/menu.hpp"
#include "game/host/host_names.hpp"
#include "game/presentation/sound_settings.hpp"

namespace touchline::app {

namespace {
constexpr const char* kLogFile = "touchline.log";

// A closed terminal (SIGHUP) ends play as Ctrl+C and SIGTERM do, through the window's own quit,
// so that the log is written out; the store needs nothing, every write is durable already.
void QuitOnHangUp(int) { std::raise(SIGTERM); }
constexpr const char* kPreviousLogFile = "touchline.previous.log";
}  // namespace

int RunPlay(const PlayCommand& cmd, const char* argv0) {
    const std::filesystem::path dataDir = engine::UserDataDir(
        cmd.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(cmd.dataDir));
    // Declared first, so that it outlives the world that writes to it as its scene is torn down.
    std::unique_ptr<engine::Store> store;
    engine::World world;
    world.SetHost(MakeGameHost(world.log()));
    // Each run starts a fresh log and keeps the last one beside it, so the files never grow
    // without end (the opposing keeper alone writes a line a frame).
    std::error_code ignored;
    std::filesystem::rename(dataDir / kLogFile, dataDir / kPreviousLogFile, ignored);
    world.log().Open((dataDir / kLogFile).string(), false);
    store = OpenDataStore(dataDir, world.log(), "touchline");
    world.SetStore(store.get());
    world.CreateObject("SaveNotice").AddComponent<engine::SaveNotice>();
    // Teams and formation from the command line.
    cmd.match.ApplyToMenu();
    LoadMatchSettings(*store, cmd.matchLengthGiven, cmd.difficultyGiven);
    // The menu loads the saved gold when it starts; a quick match skips it.
    if (cmd.quick) LoadSavedGold(*store);
    if (cmd.fpsCap) store->Set(store_keys::kFpsCap, *cmd.fpsCap);
    if (cmd.volume) store->Set(store_keys::kVolume, *cmd.volume);
    // Volume and mute hold in every scene.
    engine::GameObject& sound = world.CreateObject("Sound Settings");
    sound.AddComponent<SoundSettings>();
    world.DontDestroyOnLoad(sound);

    engine::WindowOptions options;
    options.drawCap = store->Get(store_keys::kFpsCap) == 30 ? 30 : 0;
    options.assetRoot = engine::FindAssetRoot(argv0).string();
    options.title = "Touchline";
    options.renderScale = cmd.renderScale;
    engine::InstallAssetLoaders(world.resources(), options.assetRoot);
    content::RegisterScenes(world);
    if (auto* host = dynamic_cast<engine::DesktopHost*>(&world.host())) host->reward().gold = cmd.rewardGold;
    engine::DesktopRewardPanel::Install(world, host_names::kReceiver, host_names::kReward);
    world.scenes().LoadScene(cmd.quick ? kMatchScene : kFrontEndScene);
    // The scene is in place before the window opens, so that its first frame, not its second,
    // is the one that uploads the meshes and textures and builds the shaders.
    world.Frame(0.0f);
    std::signal(SIGHUP, QuitOnHangUp);
    const int status = engine::RunWindowed(world, options, [&world] { return ScreenIsStill(world); });
    world.log().Info("play: ended, status " + std::to_string(status));
    world.log().Flush();
    if (status != 0)
        std::fprintf(stderr, "touchline: no window could be opened (see %s)\n", (dataDir / kLogFile).c_str());
    return status;
}

int RunShot(const ShotCommand& cmd, const char* argv0) {
    std::string problem = StoreOutputProblem(cmd.out, cmd.dataDir);
    if (problem.empty()) problem = OutputPathProblem(cmd.out);
    if (!problem.empty()) {
        std::fprintf(stderr, "touchline shot: %s\n", problem.c_str());
        return 1;
    }
    // Declared first, so that it outlives the world that writes to it.
    std::unique_ptr<engine::Store> store;
    engine::World world;
    world.SetHost(MakeGameHost(world.log()));
    world.random().Seed(cmd.seed);
    if (!cmd.dataDir.empty()) {
        store = OpenDataStore(engine::UserDataDir(cmd.dataDir), world.log(), "touchline shot");
        world.SetStore(store.get());
        LoadSavedGold(*store);
    }
    const std::string assetRoot = engine::FindAssetRoot(argv0).string();
    engine::InstallAssetLoaders(world.resources(), assetRoot);
    content::RegisterScenes(world);
    world.scenes().LoadScene(kMatchScene);
    world.Frame(0.0f);
    sim::AddAutopilot(world, cmd.seed);
    std::string why;
    const int status = engine::RenderFrames(world, cmd.frames, cmd.width, cmd.height, cmd.out, 1.0f / 60.0f,
                                            assetRoot, &why);
    // A picture with placeholders where art should be is not the scene as built.
    const std::vector<std::string>& missing = world.resources().missing();
    for (const std::string& path : missing)
        std::fprintf(stderr, "touchline shot: missing asset \"%s\"\n", path.c_str());
    if (!missing.empty()) {
        std::fprintf(
            stderr,
            "touchline shot: %zu assets missing under \"%s\"; the picture is not the scene as built\n",
            missing.size(), assetRoot.c_str());
    }
    if (status != 0) {
        std::fprintf(stderr, "touchline shot: %s\n", why.c_str());
        return status;
    }
    if (!missing.empty()) return 1;
    std::printf("wrote %s (%dx%d, %d frames)\n", cmd.out.c_str(), cmd.width, cmd.height, cmd.frames);
    return 0;
}

}  // namespace touchline::app
