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
    InGameState_Script* referee = pitch_lines::FindReferee(world());
    if (!referee || !sphere) return;
    engine::GameObject& entering = other.gameObject();
    pitch_lines::SendBackStrayPlayer(entering, *referee, *sphere);

    // Only a ball leaving open play starts a throw-in.
    if (!entering.CompareTag(tags::kBall) || referee->state != InGameState::PLAYING) return;
    sphere->owner = nullptr;
    referee->timeToChangeState = InGameState_Script::kHoldSeconds;
    referee->state = InGameState::SAQUE_BANDA;
    referee->postionBanda = sphere->transform().position();
}

}  // namespace touchline
