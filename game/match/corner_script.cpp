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
    StageRestart(pitch_lines::CrossLine(world(), other.gameObject(), sphere.get()));
}

void Corner_Script::OnTriggerStay(engine::Collider& other) {
    // A ball that was already here when play resumed is out as much as one that just came.
    if (!other.gameObject().CompareTag(tags::kBall)) return;
    StageRestart(pitch_lines::BallOut(world(), other.gameObject(), sphere.get()));
}

void Corner_Script::StageRestart(InGameState_Script* referee) {
    if (referee == nullptr) return;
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
