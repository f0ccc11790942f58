#include "app/sim/autopilot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/trig.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/pitch.hpp"
#include "game/common/tags.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline::sim {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kReactionSeconds = 0.2f;
constexpr int kSeenFrames = 12;  // the ball as the person saw it, a reaction time ago
// The goal it attacks, taken a little behind the line so that shots aimed at it end in the net.
constexpr engine::Vec3 kAttackedGoal{0.0f, 0.0f, pitch::kAwayGoalLineZ + 2.5f};
constexpr float kShootingRange = 26.0f;
constexpr float kInsideThePost = 0.6f;  // where a person aims a shot, inside the post
constexpr float kLaneHalfWidth = 26.0f;
constexpr float kPassReach = 14.0f;
constexpr float kPassLaneClear = 1.5f;  // a rival this close to the line of a pass is in the way
constexpr float kClearanceZone = 0.0f;  // z below which a carrier may clear or go long
constexpr float kPressureDistance = 4.0f;
// A thumb sweeps the stick half round in about a tenth and a half of a second.
constexpr float kThumbSweepPerFrame = 20.0f;
// The tackle button is tapped when the computer's carrier is this close, having been seen
// coming for a reaction time inside kCarrierSeenComing.
constexpr float kTackleReach = 1.6f;
constexpr float kCarrierSeenComing = 4.0f;
constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }

engine::Vec3 Turned(engine::Vec3 v, float degrees) {
    const float a = degrees * kRadiansPerDegree;
    // A positive turn about +y turns forward (+z) toward right (+x).
    return {v.x * engine::Cos(a) + v.z * engine::Sin(a), 0.0f, -v.x * engine::Sin(a) + v.z * engine::Cos(a)};
}

float DistanceToSegment(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 ab = Flat(b - a);
    const float t = std::clamp(glm::dot(Flat(p - a), ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(Flat(p - (a + ab * t)));
}
}  // namespace

void Autopilot::Bind(engine::World& world) {
    if (engine::GameObject* camera = world.FindWithTag(tags::kMainCamera)) {
        inGame_ = camera->GetComponent<InGameState_Script>();
    }
    if (engine::GameObject* ball = world.FindWithTag(tags::kBall)) sphere_ = ball->GetComponent<Sphere>();
    mates_.clear();
    for (engine::GameObject* o : world.FindGameObjectsWithTag(tags::kHomePlayer)) mates_.emplace_back(o);
    rivals_.clear();
    for (engine::GameObject* o : world.FindGameObjectsWithTag(tags::kAwayPlayer)) rivals_.emplace_back(o);
    ballSeen_.clear();
    ballSeenNext_ = 0;
}

void Autopilot::Hold(engine::World& world, engine::KeyCode key, bool down) {
    bool& held = key == engine::KeyCode::Space ? passHeld_ : shootHeld_;
    if (held == down) return;
    held = down;
    if (down) {
        world.input().KeyDown(key);
    } else {
        world.input().KeyUp(key);
    }
}

void Autopilot::ReleaseStick(engine::World& world) {
    stickDown_ = false;
    world.input().OverrideAxis("Horizontal", 0.0f);
    world.input().OverrideAxis("Vertical", 0.0f);
}

void Autopilot::ReleaseAll(engine::World& world) {
    Hold(world, engine::KeyCode::Space, false);
    Hold(world, engine::KeyCode::LeftControl, false);
    ReleaseStick(world);
}

// The game reads the stick relative to the camera, so the wanted direction on the pitch is
// written in the camera's flattened right and forward.
void Autopilot::Steer(engine::World& world, const engine::Vec3& want) {
    const engine::Vec3 w = Flat(want);
    const engine::Transform& camera = inGame_->transform();
    const engine::Vec3 r = Flat(camera.right());
    const engine::Vec3 f = Flat(camera.forward());
    const float det = r.x * f.z - r.z * f.x;
    if (std::abs(det) < 1e-4f || glm::length(w) < 0.3f) return ReleaseStick(world);
    const float h = (w.x * f.z - w.z * f.x) / det;
    const float v = (r.x * w.z - r.z * w.x) / det;
    const float wanted = engine::Atan2(h, v) / kRadiansPerDegree;
    if (!stickDown_) {
        // From the middle a thumb pushes the stick any way at once.
        stickAngle_ = wanted;
        stickDown_ = true;
    } else {
        const float turn = std::remainder(wanted - stickAngle_, 360.0f);
        stickAngle_ += std::clamp(turn, -kThumbSweepPerFrame, kThumbSweepPerFrame);
    }
    world.input().OverrideAxis("Horizontal", engine::Sin(stickAngle_ * kRadiansPerDegree));
    world.input().OverrideAxis("Vertical", engine::Cos(stickAngle_ * kRadiansPerDegree));
}

void Autopilot::Drive(engine::World& world) {
    if (!inGame_ || !sphere_) {
        Bind(world);
        if (!inGame_ || !sphere_) return;
    }
    passCooldown_ = std::max(0.0f, passCooldown_ - kFrame);
    tackleCooldown_ = std::max(0.0f, tackleCooldown_ - kFrame);
    const engine::Vec3 ball = sphere_->transform().position();
    if (ballSeen_.size() < kSeenFrames) {
        ballSeen_.push_back(ball);
    } else {
        ballSeen_[ballSeenNext_] = ball;
        ballSeenNext_ = (ballSeenNext_ + 1) % kSeenFrames;
    }
    matchState_.See(inGame_->state, Reaction(), kFrame);
    if (Goal_Script::statefalg != 0) {
        ReleaseAll(world);
        return;
    }
    const int state = matchState_.believed;
    if (state == InGameState::SAQUE_BANDA_APUNTANDO || state == InGameState::CORNER_APUNTANDO) {
        TakeRestart(world);
        return;
    }
    aimTime_ = 0.0f;
    if (state != InGameState::PLAYING || inGame_->state != InGameState::PLAYING) {
        ReleaseAll(world);
        return;
    }
    PlayOpenPlay(world);
}

void Autopilot::TakeRestart(engine::World& world) {
    engine::GameObject* taker = inGame_->candidateTosaqueBanda.get();
    ReleaseStick(world);
    if (taker == nullptr || !taker->CompareTag(tags::kHomePlayer)) return;
    aimTime_ += kFrame;
    // Aim a moment, as a person would, then take it.
    Hold(world, engine::KeyCode::Space, aimTime_ > 0.8f && aimTime_ < 0.9f);
}

void Autopilot::PlayOpenPlay(engine::World& world) {
    engine::GameObject* selected = sphere_->inputPlayer.get();
    me_.See(selected, Reaction(), kFrame);
    const bool haveIt = selected != nullptr && sphere_->owner.get() == selected;
    const bool noticedNow = onTheBall_.See(haveIt, Reaction(), kFrame);
    // Until he has taken in who he steers, the stick stays as it was.
    engine::GameObject* me = me_.believed;
    if (me == nullptr || me != selected) return;
    if (onTheBall_.believed) {
        if (noticedNow) ChoosePlan();
        PlayWithTheBall(world, *me);
    } else {
        plan_ = Plan::Dribble;
        PlayOffTheBall(world, *me);
    }
}

engine::GameObject* Autopilot::RivalCarrier() const {
    engine::GameObject* owner = sphere_->owner.get();
    return owner != nullptr && owner->CompareTag(tags::kAwayPlayer) ? owner : nullptr;
}

void Autopilot::PlayOffTheBall(engine::World& world, engine::GameObject& me) {
    Hold(world, engine::KeyCode::LeftControl, false);
    const engine::Vec3 at = me.transform().position();
    // He runs at the ball where he saw it.
    const engine::Vec3 seen = ballSeen_.size() < kSeenFrames ? ballSeen_.front() : ballSeen_[ballSeenNext_];
    Steer(world, seen - at);

    engine::GameObject* carrier = RivalCarrier();
    const float d = carrier ? glm::length(Flat(carrier->transform().position() - at)) : 1e9f;
    carrierNearFor_ = d < kCarrierSeenComing ? carrierNearFor_ + kFrame : 0.0f;
    if (carrier != nullptr && d < kTackleReach && carrierNearFor_ > kReactionSeconds &&
        tackleCooldown_ <= 0.0f) {
        tapFor_ = Between(0.08f, 0.16f);
        tackleCooldown_ = 0.6f;
    }
    tapFor_ -= kFrame;
    Hold(world, engine::KeyCode::Space, tapFor_ > 0.0f);
}

void Autopilot::ChoosePlan() {
    // A new possession: pick a lane to run up, wide or through the middle.
    plan_ = Plan::Dribble;
    target_ = {Between(-kLaneHalfWidth, kLaneHalfWidth), 0.0f, kAttackedGoal.z - 6.0f};
}

void Autopilot::Aim(engine::GameObject& me, engine::Vec3 point, float spreadDegrees, bool shot) {
    const engine::Vec3 want = Flat(point - me.transform().position());
    const float error = random_.Normal(0.0f, spreadDegrees);
    direction_ = Turned(glm::length(want) > 1e-3f ? glm::normalize(want) : me.transform().forward(), error);
    aimFor_ = Between(0.2f, 0.3f);
    plan_ = shot ? Plan::AimShot : Plan::AimPass;
}

void Autopilot::PlayWithTheBall(engine::World& world, engine::GameObject& me) {
    const engine::Vec3 at = me.transform().position();
    Hold(world, engine::KeyCode::Space, false);
    switch (plan_) {
        case Plan::Dribble: break;
        case Plan::AimPass:
        case Plan::AimShot:
            Steer(world, direction_);
            aimFor_ -= kFrame;
            if (aimFor_ > 0.0f) return;
            if (plan_ == Plan::AimPass) {
                Hold(world, engine::KeyCode::Space, true);
                passCooldown_ = 1.5f;
                plan_ = Plan::Dribble;
            } else {
                shootFor_ = Between(0.15f, 0.7f);
                plan_ = Plan::Shoot;
            }
            return;
        case Plan::Shoot:
            Steer(world, direction_);
            shootFor_ -= kFrame;
            Hold(world, engine::KeyCode::LeftControl, shootFor_ > 0.0f);
            if (shootFor_ <= 0.0f) plan_ = Plan::Dribble;
            return;
    }

    Steer(world, target_ - at);
    const float side = at.x != 0.0f ? std::copysign(1.0f, at.x) : 1.0f;
    const float toGoal = glm::length(Flat(kAttackedGoal - at));
    if (toGoal < kShootingRange && Chance() < 0.03f) {
        // At the side of the goal the keeper leaves open, mostly; now and then the other one.
        float keeperX = 0.0f;
        if (engine::GameObject* keeper = world.FindWithTag(tags::kAwayKeeper))
            keeperX = keeper->transform().position().x;
        const float open = keeperX > 0.0f ? -1.0f : 1.0f;
        const float post = Chance() < 0.75f ? open : -open;
        Aim(me, {post * (pitch::kGoalHalfWidth - kInsideThePost), 0.0f, kAttackedGoal.z}, 4.0f, true);
        return;
    }
    if (passCooldown_ > 0.0f) return;
    bool pressed = false;
    for (const engine::Ref<engine::GameObject>& rival : rivals_) {
        if (!rival) continue;
        const engine::Vec3 d = Flat(rival->transform().position() - at);
        if (glm::length(d) < kPressureDistance && glm::dot(d, me.transform().forward()) > 0.0f)
            pressed = true;
    }
    const bool wideAndDeep = at.z > kAttackedGoal.z - 12.0f && std::abs(at.x) > 12.0f;
    if (wideAndDeep && Chance() < 0.04f) {
        // From a tight angle: a shot at the near post.
        Aim(me, {side * (pitch::kGoalHalfWidth - kInsideThePost), 0.0f, kAttackedGoal.z}, 4.0f, true);
        return;
    }
    if (wideAndDeep && Chance() < 0.08f) {
        Aim(me, {0.0f, 0.0f, kAttackedGoal.z - 10.0f}, 6.0f, false);  // a cross into the box
        return;
    }
    if (pressed && at.z < kClearanceZone && Chance() < 0.25f) {
        // Under pressure in his own half a person hoofs it into touch...
        Aim(me, {side * 50.0f, 0.0f, at.z + 20.0f}, 8.0f, true);
        return;
    }
    if (at.z < kClearanceZone && Chance() < 0.01f) {
        // ...or, with time on the ball, hits it long toward a winger.
        Aim(me, {side * 30.0f, 0.0f, at.z + 35.0f}, 8.0f, true);
        return;
    }
    if ((pressed && Chance() < 0.2f) || Chance() < 0.005f) {
        engine::GameObject* mate = MateToPassTo(me);
        Aim(me, mate ? mate->transform().position() : at + me.transform().forward() * 10.0f, 6.0f, false);
    }
}

engine::GameObject* Autopilot::MateToPassTo(const engine::GameObject& me) const {
    const engine::Vec3 from = me.transform().position();
    engine::GameObject* best = nullptr;
    float bestDistance = kPassReach;
    for (const engine::Ref<engine::GameObject>& ref : mates_) {
        engine::GameObject* mate = ref.get();
        if (mate == nullptr || mate == &me) continue;
        const engine::Vec3 to = mate->transform().position();
        const engine::Vec3 d = Flat(to - from);
        const float distance = glm::length(d);
        if (d.z <= 1.0f || distance >= bestDistance) continue;
        bool blocked = false;
        for (const engine::Ref<engine::GameObject>& rival : rivals_) {
            if (rival && DistanceToSegment(rival->transform().position(), from, to) < kPassLaneClear)
                blocked = true;
        }
        if (blocked) continue;
        bestDistance = distance;
        best = mate;
    }
    return best;
}

}  // namespace touchline::sim
