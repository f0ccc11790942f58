#include "app/sim/autopilot.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/pitch.hpp"
#include "game/common/tags.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline::sim {

namespace {
// The goal it attacks, taken a little behind the line so that shots aimed at it end in the net.
constexpr engine::Vec3 kAttackedGoal{0.0f, 0.0f, pitch::kAwayGoalLineZ + 2.5f};
constexpr float kShootingRange = 26.0f;
constexpr float kShotSpread = 6.0f;
constexpr float kLaneHalfWidth = 26.0f;
constexpr float kPassReach = 15.0f;
constexpr float kClearanceZone = 0.0f;  // z below which a carrier may clear or go long
constexpr float kPressureDistance = 4.0f;

engine::Vec3 Flat(engine::Vec3 v) {
    return {v.x, 0.0f, v.z};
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

void Autopilot::ReleaseAll(engine::World& world) {
    Hold(world, engine::KeyCode::Space, false);
    Hold(world, engine::KeyCode::LeftControl, false);
    world.input().OverrideAxis("Horizontal", 0.0f);
    world.input().OverrideAxis("Vertical", 0.0f);
}

// The game reads the stick relative to the camera, so the wanted direction on the pitch is
// written in the camera's flattened right and forward.
void Autopilot::Steer(engine::World& world, const engine::Vec3& from, const engine::Vec3& to) {
    const engine::Vec3 want = Flat(to - from);
    const engine::Transform& camera = inGame_->transform();
    const engine::Vec3 r = Flat(camera.right());
    const engine::Vec3 f = Flat(camera.forward());
    const float det = r.x * f.z - r.z * f.x;
    float h = 0.0f;
    float v = 0.0f;
    if (std::abs(det) > 1e-4f && glm::length(want) > 0.3f) {
        h = (want.x * f.z - want.z * f.x) / det;
        v = (r.x * want.z - r.z * want.x) / det;
        const float biggest = std::max(std::abs(h), std::abs(v));
        h /= biggest;
        v /= biggest;
    }
    world.input().OverrideAxis("Horizontal", h);
    world.input().OverrideAxis("Vertical", v);
}

void Autopilot::Drive(engine::World& world) {
    if (!inGame_ || !sphere_) {
        Bind(world);
        if (!inGame_ || !sphere_) return;
    }
    passCooldown_ = std::max(0.0f, passCooldown_ - 1.0f / 60.0f);
    if (Goal_Script::statefalg != 0) {
        ReleaseAll(world);
        return;
    }
    const InGameState::Value state = inGame_->state;
    if (state == InGameState::SAQUE_BANDA_APUNTANDO || state == InGameState::CORNER_APUNTANDO) {
        TakeRestart(world);
        return;
    }
    aimTime_ = 0.0f;
    if (state != InGameState::PLAYING) {
        ReleaseAll(world);
        return;
    }
    PlayOpenPlay(world);
}

void Autopilot::TakeRestart(engine::World& world) {
    engine::GameObject* taker = inGame_->candidateTosaqueBanda.get();
    world.input().OverrideAxis("Horizontal", 0.0f);
    world.input().OverrideAxis("Vertical", 0.0f);
    if (taker == nullptr || !taker->CompareTag(tags::kHomePlayer)) return;
    aimTime_ += 1.0f / 60.0f;
    // Aim a moment, as a person would, then take it.
    Hold(world, engine::KeyCode::Space, aimTime_ > 0.8f && aimTime_ < 0.9f);
}

void Autopilot::PlayOpenPlay(engine::World& world) {
    engine::GameObject* me = sphere_->inputPlayer.get();
    if (me == nullptr || sphere_->owner.get() != me) {
        // Off the ball: chase it, with nothing pressed.
        carrier_ = nullptr;
        plan_ = Plan::Dribble;
        Hold(world, engine::KeyCode::Space, false);
        Hold(world, engine::KeyCode::LeftControl, false);
        if (me == nullptr) {
            ReleaseAll(world);
        } else {
            Steer(world, me->transform().position(), sphere_->transform().position());
        }
        return;
    }
    PlayWithTheBall(world, *me);
}

void Autopilot::PlayWithTheBall(engine::World& world, engine::GameObject& me) {
    const float dt = 1.0f / 60.0f;
    const engine::Vec3 at = me.transform().position();
    if (carrier_ != &me) {
        // A new possession: pick a lane to run up, wide or through the middle.
        carrier_ = &me;
        plan_ = Plan::Dribble;
        target_ = {Between(-kLaneHalfWidth, kLaneHalfWidth), 0.0f, kAttackedGoal.z - 6.0f};
    }
    Hold(world, engine::KeyCode::Space, false);
    switch (plan_) {
        case Plan::Dribble: break;
        case Plan::AimPass:
        case Plan::AimShot:
            Steer(world, at, target_);
            aimFor_ -= dt;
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
            Steer(world, at, target_);
            shootFor_ -= dt;
            Hold(world, engine::KeyCode::LeftControl, shootFor_ > 0.0f);
            if (shootFor_ <= 0.0f) plan_ = Plan::Dribble;
            return;
    }

    Steer(world, at, target_);
    const float toGoal = glm::length(Flat(kAttackedGoal - at));
    if (toGoal < kShootingRange && Chance() < 0.03f) {
        // Aimed somewhere across the goal mouth, and now and then just wide, as people do.
        target_ = {Between(-kShotSpread, kShotSpread), 0.0f, kAttackedGoal.z};
        aimFor_ = 0.25f;
        plan_ = Plan::AimShot;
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
    const float side = at.x != 0.0f ? std::copysign(1.0f, at.x) : 1.0f;
    const bool wideAndDeep = at.z > kAttackedGoal.z - 12.0f && std::abs(at.x) > 12.0f;
    if (wideAndDeep && Chance() < 0.04f) {
        // From a tight angle: a shot at the near post, which keepers tend to turn behind.
        target_ = {side * (pitch::kGoalHalfWidth - 0.5f), 0.0f, kAttackedGoal.z};
        aimFor_ = 0.2f;
        plan_ = Plan::AimShot;
        return;
    }
    if (wideAndDeep && Chance() < 0.08f) {
        target_ = {0.0f, 0.0f, kAttackedGoal.z - 10.0f};  // a cross into the box
        aimFor_ = 0.2f;
        plan_ = Plan::AimPass;
        return;
    }
    if (pressed && at.z < kClearanceZone && Chance() < 0.25f) {
        // Under pressure in his own half a person hoofs it into touch...
        target_ = {side * 50.0f, 0.0f, at.z + 20.0f};
        aimFor_ = 0.15f;
        plan_ = Plan::AimShot;
        return;
    }
    if (at.z < kClearanceZone && Chance() < 0.01f) {
        // ...or, with time on the ball, hits it long toward a winger.
        target_ = {side * 30.0f, 0.0f, at.z + 35.0f};
        aimFor_ = 0.2f;
        plan_ = Plan::AimShot;
        return;
    }
    if ((pressed && Chance() < 0.2f) || Chance() < 0.005f) {
        engine::GameObject* mate = MateToPassTo(me);
        target_ = mate ? mate->transform().position() : at + me.transform().forward() * 10.0f;
        aimFor_ = 0.2f;
        plan_ = Plan::AimPass;
    }
}

engine::GameObject* Autopilot::MateToPassTo(const engine::GameObject& me) const {
    engine::GameObject* best = nullptr;
    float bestDistance = kPassReach;
    for (const engine::Ref<engine::GameObject>& ref : mates_) {
        engine::GameObject* mate = ref.get();
        if (mate == nullptr || mate == &me) continue;
        const engine::Vec3 d = Flat(mate->transform().position() - me.transform().position());
        const float distance = glm::length(d);
        if (d.z > 1.0f && distance < bestDistance) {
            bestDistance = distance;
            best = mate;
        }
    }
    return best;
}

}  // namespace touchline::sim
