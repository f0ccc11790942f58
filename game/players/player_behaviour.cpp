// The per-frame steps of the off-ball states and of the pass and shot once their clip has run far
// enough. The steered player and the computer's carrier have their own file.
#include <cmath>

#include "engine/animation/animation.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/pitch.hpp"
#include "game/players/player_script.hpp"

namespace touchline {

namespace {

// The goal the home team attacks: a home pass made close to it becomes a shot at it.
constexpr Vec3 kShotPoint{0.0f, pitch::kPitchHeight, 55.9f};
constexpr float kShotZoneZ = 31.0f;
constexpr float kNoReceiver = 1000.0f;

engine::Rigidbody& BallBody(Sphere& ball) { return *ball.gameObject().GetComponent<engine::Rigidbody>(); }

}  // namespace

void Player_Script::StepResting() {
    FaceBall();
    anim().Play("reposo");
}

void Player_Script::StepGoOrigin() {
    anim().Play("corriendo");
    const float distance = SteerToward(initialPosition, 10.0f, true);
    // Two runs on purpose: a tired or slow player still gets home at 3 a second on top of his own
    // pace, 3 x (stamina x Speed + 1) in all.
    Run(3.0f * StaminaFactor() * Speed);
    Run(3.0f);
    // Measured before running, so the player may overshoot its home by one frame's advance.
    if (distance < 1.0f) state = Player_State::MOVE_AUTOMATIC;
}

void Player_Script::StepPassing() {
    if (!anim().IsPlaying("pase")) state = Player_State::MOVE_AUTOMATIC;
    if (anim()["pase"].normalizedTime() > 0.3f && OwnsBall()) ReleasePass();
}

engine::GameObject* Player_Script::FindReceiver() const {
    const bool home = isHome();
    const auto& team = home ? players : oponents;
    engine::GameObject* receiver = nullptr;
    float best = kNoReceiver;
    for (const auto& mate : team) {
        if (!mate || mate.get() == &gameObject()) continue;
        const Vec3 local = transform().InverseTransformPoint(mate->transform().position());
        const float side = std::abs(local.x);
        const float distance = engine::Magnitude(local);
        if (local.z <= 0.0f) continue;
        if (home && (side >= 5.0f || distance >= 15.0f)) continue;
        if (!home && side >= 15.0f) continue;
        // The home pass looks for the man straightest ahead, the computer's for the nearest one.
        const float value = home ? side : distance + side;
        if (value < best) {
            best = value;
            receiver = mate.get();
        }
    }
    return receiver;
}

void Player_Script::ReleasePass() {
    sphere->owner = nullptr;
    engine::Rigidbody& ball = BallBody(*sphere);
    const Vec3 forward = transform().forward();
    const Vec3 from = transform().position();

    if (engine::GameObject* receiver = FindReceiver()) {
        sphere->inputPlayer = receiver;
        const Vec3 d = receiver->transform().position() - from;
        const Vec3 dir = engine::Normalized(d);
        const float power = engine::Clamp(engine::Magnitude(d) * 1.4f, 15.0f, 40.0f);
        ball.SetVelocity(Vec3(dir.x * power, 1.0f, dir.z * power));
    } else {
        ball.SetVelocity(Vec3(forward.x * 20.0f, 2.0f, forward.z * 20.0f));
    }

    // Close to the goal the home team attacks, a home pass goes at the goal instead. The computer
    // team defends that goal, so its passes there stay passes rather than shots at its own net.
    if (isHome() && from.z > kShotZoneZ) {
        const Vec3 dir = engine::Normalized(kShotPoint - from);
        ball.SetVelocity(Vec3(dir.x * 25.0f, world().random().Range(0.0f, 2.0f), dir.z * 25.0f));
    }
}

void Player_Script::StepShooting() {
    if (!anim().IsPlaying("tiro")) state = Player_State::MOVE_AUTOMATIC;
    if (!(anim()["tiro"].normalizedTime() > 0.2f && OwnsBall())) return;

    state = Player_State::MOVE_AUTOMATIC;
    sphere->owner = nullptr;
    const Vec3 forward = transform().forward();
    float lift = 5.0f;
    if (isHome()) {
        barPosition = 0;
    } else {
        lift = world().random().Range(4.0f, 10.0f);
    }
    BallBody(*sphere).SetVelocity(Vec3(forward.x * 30.0f, lift, forward.z * 30.0f));
}

void Player_Script::StepMoveAutomatic() {
    timeToRemove += world().time().deltaTime;
    const Vec3 position = transform().position();
    const Vec3 ball = BallPosition();
    const float fromHome = engine::Distance(position, initialPosition);
    const float fromBall = engine::Distance(position, ball);

    if (fromHome > maxDistanceFromPosition) {
        SteerToward(initialPosition, 20.0f, true);
        anim().Play("corriendo");
        const float difficulty = isHome() ? 1.0f : ComputerDifficulty();
        Run(5.5f * StaminaFactor() * Speed * difficulty);
        return;
    }

    if (fromBall < 2.0f) {
        anim().Play("retroceder_bucle");
        state = Player_State::ONE_STEP_BACK;
        return;
    }
    // Exactly 2 counts as holding the place, exactly 5 as the far band.
    if (fromBall < 5.0f) {
        FaceBall();
        anim().Play("reposo");
        timeToRemove = 0.0f;
        return;
    }

    // The point on the leash circle in the direction in which the player sees the ball.
    const Vec3 target = initialPosition + engine::Normalized(ball - position) * maxDistanceFromPosition;
    const Vec3 local = transform().InverseTransformPoint(target);
    const float distance = engine::Magnitude(local);
    inputSteer = distance > 0.0f ? local.x / distance : 0.0f;
    if (inputSteer == 0.0f && local.z < 0.0f) {
        inputSteer = 10.0f;
        transform().Rotate(engine::kUp, 200.0f, engine::Space::World);
    } else if (inputSteer > 0.0f) {
        // Inside the leash the player only ever turns to its right.
        transform().Rotate(engine::kUp, inputSteer * 20.0f, engine::Space::World);
    }

    if (distance < 1.5f) {
        FaceBall();
        anim().Play("reposo");
        timeToRemove = 0.0f;
    } else if (timeToRemove > 1.0f) {
        anim().Play("corriendo");
        Run(5.5f * StaminaFactor() * Speed);
    }
}

void Player_Script::StepOneStepBack() {
    if (!anim().IsPlaying("retroceder_bucle")) state = Player_State::MOVE_AUTOMATIC;
    Run(-4.0f);
}

void Player_Script::StepStoleBall() {
    SteerToward(BallPosition(), 20.0f, false);
    anim().Play("corriendo");
    const float difficulty = isHome() ? 1.0f : ComputerDifficulty();
    Run(4.5f * StaminaFactor() * Speed * difficulty);
}

void Player_Script::StepPickBall() {
    Run(5.0f);
    if (anim().IsPlaying("entrada")) return;
    state = isHome() ? Player_State::MOVE_AUTOMATIC : Player_State::OPONENT_ATTACK;
}

void Player_Script::StepChangeDirection() {
    if (anim().IsPlaying("cambio_sentido")) return;
    if (engine::CapsuleCollider* body = capsule()) body->SetEnabled(true);
    capsuleOffForTurn_ = false;
    transform().SetForward(-transform().forward());
    anim().Play("reposo");
    state = Player_State::CONTROLLING;
}

}  // namespace touchline
