#include "game/keepers/goal_keeper_jump.hpp"

#include <cmath>
#include <sstream>

#include "engine/animation/animation.hpp"
#include "engine/core/trig.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/keepers/keeper_clips.hpp"

namespace touchline {

GoalKeeperJump::GoalKeeperJump()
    : DiveTrigger({GoalKeeper_State::JUMP_LEFT, keeper_clips::kDiveLeftHigh, GoalKeeper_State::JUMP_RIGHT,
                   keeper_clips::kDiveRightHigh}) {}

GoalKeeperJump_Down::GoalKeeperJump_Down()
    : DiveTrigger({GoalKeeper_State::JUMP_LEFT_RASO, keeper_clips::kDiveLeftLow,
                   GoalKeeper_State::JUMP_RIGHT_RASO, keeper_clips::kDiveRightLow}) {}

void DiveTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(tags::kBall)) return;
    engine::Rigidbody* body = other.attachedRigidbody();
    if (body == nullptr || !goalKeeper) return;
    const Vec3 v = body->velocity();
    const float speed = glm::length(v);
    const Vec3 u = speed > 0.00001f ? v / speed : Vec3(0.0f);
    const float c = glm::dot(goalKeeper->transform().forward(), u);
    const float angle = engine::Acos(engine::Clamp(c, -1.0f, 1.0f)) * kDegreesPerRadian;

    std::ostringstream line;
    line << "det " << angle << " speed " << speed;
    world().log().Info(line.str());

    if (!(angle > 90.0f && angle < 270.0f && speed > kMinSpeed && !body->isKinematic)) return;
    // The ball in his hands still carries the shot's speed until he lifts it: his own catch
    // must not throw him into a dive.
    if (goalKeeper->HoldsBall()) return;
    auto* anim = goalKeeper->gameObject().GetComponent<engine::Animation>();
    if (gameObject().CompareTag(tags::kJumpLeft)) {
        goalKeeper->state = kind_.left;
        anim->Play(kind_.leftClip);
        world().log().Info("Left");
    }
    if (gameObject().CompareTag(tags::kJumpRight)) {
        goalKeeper->state = kind_.right;
        anim->Play(kind_.rightClip);
        world().log().Info("Right");
    }
}

}  // namespace touchline
