#include "game/keepers/goal_keeper_script.hpp"

#include <algorithm>

#include "engine/animation/animation.hpp"
#include "engine/core/assert.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/pitch.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/keeper_clips.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline {

namespace {
using namespace keeper_clips;
constexpr int kUpright = 1;
constexpr int kSideways = 0;
}  // namespace

engine::Animation& GoalKeeper_Script::animation() const {
    return *gameObject().GetComponent<engine::Animation>();
}

void GoalKeeper_Script::Start() {
    inGame_ = world().FindWithTag(tags::kMainCamera)->GetComponent<InGameState_Script>();
    initial_Position = transform().position();
    state = GoalKeeper_State::RESTING;
    engine::Animation& anim = animation();
    for (const char* clip : {kRun, kDiveRightHigh, kDiveLeftHigh, kDiveRightLow, kDiveLeftLow}) {
        anim[clip].speed = 1.0f;
    }
}

void GoalKeeper_Script::Update() {
    if (!gameObject().CompareTag(tags::kHomeKeeper)) {
        world().log().Info(std::string("oooo   ") + KeeperStateName(state));
    }
    // A state is a plain integer that others write: one outside the list would freeze him.
    ENGINE_ASSERT(GoalKeeper_State::Holds(state));
    switch (state) {
        case GoalKeeper_State::RESTING: Rest(); break;
        case GoalKeeper_State::GO_ORIGIN:
            animation().Play(kRun);
            if (RunTowards(initial_Position) < kArrivalDistance) state = GoalKeeper_State::RESTING;
            break;
        case GoalKeeper_State::STOLE_BALL:
            animation().Play(kRun);
            RunTowards(sphere->transform().position());
            break;
        case GoalKeeper_State::GET_BALL_DOWN: CatchDown(); break;
        case GoalKeeper_State::UP_WITH_BALL: LiftBall(); break;
        case GoalKeeper_State::PASS_HAND: ThrowBall(); break;
        case GoalKeeper_State::SAQUE_PUERTA: break;
        case GoalKeeper_State::JUMP_LEFT: Dive(kDiveLeftHigh, -7.0f); break;
        case GoalKeeper_State::JUMP_RIGHT: Dive(kDiveRightHigh, 7.0f); break;
        case GoalKeeper_State::JUMP_LEFT_RASO: Dive(kDiveLeftLow, -4.0f); break;
        case GoalKeeper_State::JUMP_RIGHT_RASO: Dive(kDiveRightLow, 4.0f); break;
    }
}

bool GoalKeeper_Script::HoldsBall() const {
    if (state == GoalKeeper_State::GET_BALL_DOWN || state == GoalKeeper_State::UP_WITH_BALL) return true;
    // The throw lets go of the ball by making it dynamic again.
    return state == GoalKeeper_State::PASS_HAND && sphere &&
           sphere->gameObject().GetComponent<engine::Rigidbody>()->isKinematic;
}

void GoalKeeper_Script::HoldBallInHand() {
    engine::Transform& ball = sphere->transform();
    // The clips swing his hand well behind him (the throw's backswing) and reach out in front (the
    // save): from his line, or facing his goal, the hand would carry the ball over the line into
    // his own goal. The ball in his hands stops at the line.
    const engine::Transform& hand = animation().PosedBone(*hand_bone);
    Vec3 at = hand.position();
    if (gameObject().CompareTag(tags::kHomeKeeper)) {
        at.z = std::max(at.z, pitch::kHomeGoalLineZ);
    } else {
        at.z = std::min(at.z, pitch::kAwayGoalLineZ);
    }
    ball.SetPosition(at);
    ball.SetRotation(hand.rotation());
}

float GoalKeeper_Script::RunTowards(const Vec3& target) {
    const Vec3 local = transform().InverseTransformPoint(target);
    const float d = glm::length(local);
    if (d > 0.0f) transform().Rotate(engine::kUp, kMaxTurnPerFrame * local.x / d);
    transform().SetPosition(transform().position() +
                            transform().forward() * kRunSpeed * world().time().deltaTime);
    return d;
}

void GoalKeeper_Script::SetCapsuleAxis(int axis) {
    if (capsuleCollider) capsuleCollider->direction = axis;
}

void GoalKeeper_Script::Rest() {
    SetCapsuleAxis(kUpright);
    engine::Animation& anim = animation();
    if (!anim.IsPlaying(kGuard)) anim.Play(kGuard);
    const Vec3 ball = sphere->transform().position();
    transform().LookAt({ball.x, transform().position().y, ball.z});
    if (engine::Distance(transform().position(), ball) < kRushDistance) state = GoalKeeper_State::STOLE_BALL;
}

void GoalKeeper_Script::CatchDown() {
    HoldBallInHand();
    engine::Animation& anim = animation();
    if (!anim.IsPlaying(kSave)) {
        anim.Play(kLift);
        state = GoalKeeper_State::UP_WITH_BALL;
    }
}

void GoalKeeper_Script::LiftBall() {
    engine::Animation& anim = animation();
    if (anim.IsPlaying(kLift)) {
        HoldBallInHand();
        transform().LookAt(centro_campo->transform().position());
        return;
    }
    sphere->gameObject().GetComponent<engine::Rigidbody>()->isKinematic = true;
    HoldBallInHand();
    timeToSacar -= world().time().deltaTime;
    if (timeToSacar < 0.0f) {
        timeToSacar = world().random().Range(2.0f, 5.0f);
        anim.Play(kThrow);
        state = GoalKeeper_State::PASS_HAND;
    }
}

void GoalKeeper_Script::ThrowBall() {
    engine::Animation& anim = animation();
    auto* body = sphere->gameObject().GetComponent<engine::Rigidbody>();
    const float t = anim[kThrow].normalizedTime();
    if (t < kThrowRelease && body->isKinematic) HoldBallInHand();
    if (t > kThrowRelease && body->isKinematic) {
        body->isKinematic = false;
        body->AddForce(transform().forward() * kThrowForward + Vec3(0.0f, kThrowUp, 0.0f));
    }
    if (!anim.IsPlaying(kThrow)) state = GoalKeeper_State::GO_ORIGIN;
}

void GoalKeeper_Script::Dive(const char* clip, float sidewaysSpeed) {
    SetCapsuleAxis(kSideways);
    engine::Animation& anim = animation();
    // A clip that is not playing reads time 0; the dive is over then and he must not slide.
    if (!anim.IsPlaying(clip)) {
        state = GoalKeeper_State::STOLE_BALL;
        SetCapsuleAxis(kUpright);
        return;
    }
    if (anim[clip].normalizedTime() < kDiveMoveUntil) {
        transform().SetPosition(transform().position() +
                                transform().right() * world().time().deltaTime * sidewaysSpeed);
    }
}

void GoalKeeper_Script::OnCollisionStay(const engine::Collision& collision) {
    if (inGame_->state != InGameState::PLAYING) return;
    if (!collision.gameObject().CompareTag(tags::kBall)) return;
    if (state >= GoalKeeper_State::UP_WITH_BALL) return;
    inGame_->lastTouched = &gameObject();
    const Vec3 local = transform().InverseTransformPoint(collision.gameObject().transform().position());
    if (local.y < kCatchHeight) {
        sphere->owner = nullptr;
        animation().Play(kSave);
        state = GoalKeeper_State::GET_BALL_DOWN;
    }
}

}  // namespace touchline
