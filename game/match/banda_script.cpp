#include "game/match/banda_script.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/pitch.hpp"
#include "game/common/tags.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/match/pitch_lines.hpp"

namespace touchline {

void Banda_Script::Start() {
    sphere = world().FindObjectOfType<Sphere>();
    referee_ = pitch_lines::FindReferee(world());
}

void Banda_Script::Update() {
    if (ballInside_ || !referee_ || !referee_->throwInOutside) return;
    if (referee_->bandaTrigger.get() != &gameObject()) return;
    // The thrown ball has left this line's ground, so it is in the field: in play from now on.
    const InGameState::Value s = referee_->state;
    if (s == InGameState::PLAYING || s == InGameState::SAQUE_BANDA_SACANDO ||
        s == InGameState::SAQUE_BANDA_SACADO) {
        referee_->throwInOutside = false;
    }
}

void Banda_Script::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(tags::kBall)) ballInside_ = true;
    StageThrowIn(pitch_lines::CrossLine(world(), other.gameObject(), sphere.get()));
}

void Banda_Script::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag(tags::kBall)) return;
    ballInside_ = true;
    // A ball that was already here when play resumed, a throw-in that never came in, say.
    StageThrowIn(pitch_lines::BallOut(world(), other.gameObject(), sphere.get()));
}

void Banda_Script::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(tags::kBall)) ballInside_ = false;
}

void Banda_Script::StageThrowIn(InGameState_Script* referee) {
    if (referee == nullptr) return;
    referee->state = InGameState::SAQUE_BANDA;
    referee->bandaTrigger = &gameObject();
    referee->postionBanda = ThrowInSpot();
}

Vec3 Banda_Script::ThrowInSpot() const {
    Vec3 p = sphere->transform().position();
    if (const auto* box = gameObject().GetComponent<engine::BoxCollider>()) {
        // The face of the trigger that looks onto the pitch runs along the line.
        const engine::Bounds b = box->bounds();
        p.x = b.center.x > 0.0f ? std::min(p.x, b.min().x) : std::max(p.x, b.max().x);
    }
    p.z = std::clamp(p.z, -pitch::kHalfLength, pitch::kHalfLength);
    return p;
}

}  // namespace touchline
