#include "app/sim/autopilot.hpp"

#include "engine/core/game_object.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline::sim {

namespace {
constexpr engine::Vec3 kAttackedGoal{0.0f, 0.0f, 55.0f};
constexpr float kShootingRange = 24.0f;
constexpr float kPressureDistance = 4.0f;

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }
}  // namespace

void Autopilot::Bind(engine::World& world) {
    if (engine::GameObject* camera = world.FindWithTag(tags::kMainCamera)) {
        inGame_ = camera->GetComponent<InGameState_Script>();
    }
    if (engine::GameObject* ball = world.FindWithTag(tags::kBall)) sphere_ = ball->GetComponent<Sphere>();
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
    const float dt = 1.0f / 60.0f;
    passCooldown_ = std::max(0.0f, passCooldown_ - dt);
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
    if (me == nullptr) {
        ReleaseAll(world);
        return;
    }
    const engine::Vec3 at = me->transform().position();
    const engine::Vec3 ball = sphere_->transform().position();
    const float dt = 1.0f / 60.0f;

    if (shootFor_ > 0.0f) {  // a shot being wound up: keep aiming at goal, then let go
        shootFor_ -= dt;
        Steer(world, at, kAttackedGoal);
        Hold(world, engine::KeyCode::LeftControl, shootFor_ > 0.0f);
        return;
    }
    Hold(world, engine::KeyCode::LeftControl, false);

    if (sphere_->owner.get() != me) {
        Hold(world, engine::KeyCode::Space, false);
        Steer(world, at, ball);
        return;
    }
    // With the ball: run at goal, shoot in range, pass when pressed.
    Steer(world, at, {kAttackedGoal.x * 0.5f + at.x * 0.5f, 0.0f, kAttackedGoal.z});
    if (glm::length(Flat(kAttackedGoal - at)) < kShootingRange && Chance() < 0.05f) {
        shootFor_ = 0.3f + 0.5f * Chance();
        Hold(world, engine::KeyCode::LeftControl, true);
        return;
    }
    bool pressed = false;
    for (engine::GameObject* rival : world.FindGameObjectsWithTag(tags::kAwayPlayer)) {
        const engine::Vec3 d = Flat(rival->transform().position() - at);
        if (glm::length(d) < kPressureDistance && glm::dot(d, me->transform().forward()) > 0.0f) pressed = true;
    }
    const bool pass = passCooldown_ <= 0.0f && ((pressed && Chance() < 0.2f) || Chance() < 0.004f);
    Hold(world, engine::KeyCode::Space, pass);
    if (pass) passCooldown_ = 1.5f;
}

}  // namespace touchline::sim
