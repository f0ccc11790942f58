#include "app/still_screen.hpp"

#include "engine/scene/scene_manager.hpp"
#include "game/common/scenes.hpp"
#include "game/match/goal_script.hpp"

namespace touchline::app {

bool ScreenIsStill(const engine::World& world) {
    return world.scenes().activeScene() != kMatchScene || Goal_Script::statefalg != 0;
}

}  // namespace touchline::app
