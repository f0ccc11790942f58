#include "content/scenes.hpp"

#include "content/match/match_scene.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"

namespace content {

namespace {

// There is no front end yet: leaving the match for it ends the run.
void BuildFrontEnd(engine::World& world) {
    world.log().Info("front end: not built yet, closing the game");
    world.RequestQuit();
}

}  // namespace

void RegisterScenes(engine::World& world) {
    world.scenes().Register(kFrontEndScene, BuildFrontEnd);
    world.scenes().Register(kMatchScene, BuildMatchScene, MatchAssets());
}

}  // namespace content
