#include "game/match/banda_script.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/match/pitch_lines.hpp"

namespace touchline {

void Banda_Script::Start() { sphere = world().FindObjectOfType<Sphere>(); }

void Banda_Script::OnTriggerEnter(engine::Collider& other) {
    // Only a ball leaving open play starts a throw-in.
    InGameState_Script* referee = pitch_lines::CrossLine(world(), other.gameObject(), sphere.get());
    if (referee == nullptr) return;
    referee->state = InGameState::SAQUE_BANDA;
    referee->postionBanda = sphere->transform().position();
}

}  // namespace touchline
