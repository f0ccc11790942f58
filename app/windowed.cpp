#include "app/windowed.hpp"

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/data_store.hpp"
#include "app/game_host.hpp"
#include "app/option_checks.hpp"
#include "app/play_session.hpp"
#include "content/scenes.hpp"
#include "engine/backend/sdl_gles/app_loop.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/data_dir.hpp"
#include "engine/store/store.hpp"
#include "game/common/scenes.hpp"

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
    PlayPlatform platform;
    platform.openStore = [&dataDir](engine::Log& log) {
        // Each run starts a fresh log and keeps the last one beside it, so the files never grow
        // without end.
        std::error_code ignored;
        std::filesystem::rename(dataDir / kLogFile, dataDir / kPreviousLogFile, ignored);
        log.Open((dataDir / kLogFile).string(), false);
        return OpenDataStore(dataDir, log, "touchline");
    };
    platform.window.assetRoot = engine::FindAssetRoot(argv0).string();
    platform.window.title = "Touchline";
    std::signal(SIGHUP, QuitOnHangUp);
    int status = 1;
    try {
        PlaySession session(cmd, std::move(platform));
        status =
            engine::RunWindowed(session.backend(), session.drawCap(), [&session] { return session.idle(); });
        session.world().log().Info("play: ended, status " + std::to_string(status));
    } catch (const std::exception&) {
        status = 1;  // logged by the session
    }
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
