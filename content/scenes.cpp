#include "content/scenes.hpp"

#include "content/frontend/front_end_scene.hpp"
#include "content/match/match_scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace content {

void RegisterScenes(engine::World& world) {
    world.scenes().Register(kFrontEndScene, BuildFrontEndScene);
    world.scenes().Register(kMatchScene, BuildMatchScene, MatchAssets());
}

}  // namespace content
