#include "app/windowed.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "content/scenes.hpp"
#include "engine/backend/sdl_gles/app_loop.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/data_dir.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline::app {

namespace {
constexpr int kMatchScene = 1;
constexpr const char* kStoreFile = "touchline.db";
constexpr const char* kLogFile = "touchline.log";
constexpr const char* kPreviousLogFile = "touchline.previous.log";
}  // namespace

int RunPlay(const PlayCommand& cmd, const char* argv0) {
    const std::filesystem::path dataDir =
        engine::UserDataDir(cmd.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(cmd.dataDir));
    engine::World world;
    // Each run starts a fresh log and keeps the last one beside it, so the files never grow
    // without end (the opposing keeper alone writes a line a frame).
    std::error_code ignored;
    std::filesystem::rename(dataDir / kLogFile, dataDir / kPreviousLogFile, ignored);
    world.log().Open((dataDir / kLogFile).string(), false);
    std::unique_ptr<engine::Store> store = engine::Store::Open((dataDir / kStoreFile).string(), world.log());
    world.SetStore(store.get());
    // Until the front end exists, the match starts with the saved gold and the default teams.
    InGameState_Script::golden = store->GetInt("golden");

    engine::WindowOptions options;
    options.assetRoot = engine::FindAssetRoot(argv0).string();
    options.title = "Touchline";
    options.renderScale = cmd.renderScale;
    engine::InstallAssetLoaders(world.resources(), options.assetRoot);
    content::RegisterScenes(world);
    world.scenes().LoadScene(kMatchScene);
    // The scene is in place before the window opens, so that its first frame, not its second,
    // is the one that uploads the meshes and textures and builds the shaders.
    world.Frame(0.0f);
    const int status = engine::RunWindowed(world, options);
    world.log().Flush();
    if (status != 0) std::fprintf(stderr, "touchline: no window could be opened (see %s)\n", (dataDir / kLogFile).c_str());
    return status;
}

int RunShot(const ShotCommand& cmd, const char* argv0) {
    engine::World world;
    world.random().Seed(cmd.seed);
    const std::string assetRoot = engine::FindAssetRoot(argv0).string();
    engine::InstallAssetLoaders(world.resources(), assetRoot);
    content::RegisterScenes(world);
    world.scenes().LoadScene(kMatchScene);
    world.Frame(0.0f);
    sim::AddAutopilot(world, cmd.seed);
    const int status = engine::RenderFrames(world, cmd.frames, cmd.width, cmd.height, cmd.out, 1.0f / 60.0f, assetRoot);
    if (status != 0) {
        std::fprintf(stderr, "touchline shot: could not render (is there a display or SDL_VIDEODRIVER=offscreen?)\n");
        return status;
    }
    std::printf("wrote %s (%dx%d, %d frames)\n", cmd.out.c_str(), cmd.width, cmd.height, cmd.frames);
    return 0;
}

}  // namespace touchline::app
