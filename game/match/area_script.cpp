#include "game/match/area_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/goal_keeper_script.hpp"

namespace touchline {

void Area_Script::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& leaving = other.gameObject();
    if (!leaving.CompareTag(tags::kHomeKeeper) && !leaving.CompareTag(tags::kAwayKeeper)) return;
    if (auto* keeper = leaving.GetComponent<GoalKeeper_Script>()) keeper->state = GoalKeeper_State::GO_ORIGIN;
}

}  // namespace touchline
