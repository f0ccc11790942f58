#include "game/match/corner_script.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/match/pitch_lines.hpp"

namespace touchline {

void Corner_Script::Start() { sphere = world().FindObjectOfType<Sphere>(); }

void Corner_Script::OnTriggerEnter(engine::Collider& other) {
    InGameState_Script* referee = pitch_lines::FindReferee(world());
    if (!referee || !sphere) return;
    engine::GameObject& entering = other.gameObject();
    pitch_lines::SendBackStrayPlayer(entering, *referee, *sphere);

    if (!entering.CompareTag(tags::kBall) || referee->state != InGameState::PLAYING) return;
    sphere->owner = nullptr;
    referee->timeToChangeState = InGameState_Script::kHoldSeconds;
    referee->areaCorner = area;
    referee->saque_porteria = punto_saque_puerta;
    referee->goalKeeper = goalKeeper;
    referee->cornerTrigger = &gameObject();
    // The corner is taken from the spot nearer to where the ball went out; a tie goes down.
    const Vec3 ball = sphere->transform().position();
    const float toDown = engine::Distance(ball, downPosition->transform().position());
    const float toUp = engine::Distance(ball, upPosition->transform().position());
    referee->cornerSource = toDown <= toUp ? downPosition : upPosition;
    // Corner or goal kick is the state machine's call.
    referee->state = InGameState::CORNER;
}

}  // namespace touchline
