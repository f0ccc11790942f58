#include "app/sim/monkey_scenes.hpp"

#include "app/sim/monkey_hands.hpp"
#include "app/sim/sim_runner.hpp"
#include "engine/input/input.hpp"
#include "game/common/tags.hpp"
#include "game/common/teams.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline::sim {

namespace {
constexpr int kResultScreenFrom = 150;
}

void ChooseMatchSettings(MonkeyHands& hands) {
    Menu::positon = hands.Between(0, 7);
    Menu::country = hands.Between(0, teams::kPerRow - 1);
    Menu::visit = hands.Between(0, teams::kPerRow - 1);
    Menu::timerate = hands.Chance(0.2) ? 0.0f : hands.Between(0.0f, 1.0f);
    Menu::diff = hands.Chance(0.2) ? 1.0f : hands.Between(0.0f, 1.0f);
}

InGameState_Script* ActiveMatch(engine::World& world) {
    engine::GameObject* camera = world.FindWithTag(tags::kMainCamera);
    return camera != nullptr ? camera->GetComponent<InGameState_Script>() : nullptr;
}

bool ResultScreenUp() { return Goal_Script::statefalg >= kResultScreenFrom; }

void TakeOverMatch(engine::World& world, MonkeyHands& hands, std::uint32_t seed) {
    // The autopilot of an earlier match may have left its steering in place.
    world.input().ClearAxisOverrides();
    if (hands.Chance(0.5)) AddAutopilot(world, seed + static_cast<std::uint32_t>(hands.Between(0, 1 << 20)));
}

}  // namespace touchline::sim
