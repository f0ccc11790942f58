#include "game/ball/pass_pause.hpp"

#include "engine/core/game_object.hpp"
#include "engine/gui/retained.hpp"
#include "game/match/goal_script.hpp"

namespace touchline {

void Pass_pause::Update() {
    if (auto* face = gameObject().GetComponent<engine::GuiTexture>()) {
        face->color.a = Goal_Script::statefalg != 0 ? 0.0f : 1.0f;
    }
}

}  // namespace touchline
