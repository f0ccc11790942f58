// Throw-ins, corners and goal kicks: the steps of the match state machine from SAQUE_BANDA to
// SAQUE_PUERTA_SACANDO. Each runs in a frame in which the hold timer has run out.
#include <limits>

#include "engine/animation/animation.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"

namespace touchline {

namespace {

constexpr float kReleaseAt = 0.5f;  // normalised time of the clip at which the ball leaves
constexpr float kThrowPoseTime = 0.1f;
constexpr float kAimDegreesPerDeflection = 10.0f;
// The least share of the computer's throw that must run across the touchline, into the pitch
// (sin 20 degrees), and the nearest a team-mate may stand for his place to give a direction.
constexpr float kIntoThePitch = 0.34f;
constexpr float kMateDirectionMin = 1.0f;

engine::Rigidbody& BallBody(Sphere& ball) { return *ball.gameObject().GetComponent<engine::Rigidbody>(); }

engine::Animation& AnimOf(engine::GameObject& o) { return *o.GetComponent<engine::Animation>(); }

void PlaceOnSpot(engine::GameObject& o, const Vec3& spot) {
    engine::Transform& t = o.transform();
    t.SetPosition({spot.x, t.position().y, spot.z});
}

Vec3 HandPosition(engine::GameObject& taker) {
    const auto* p = taker.GetComponent<Player_Script>();
    if (p && p->hand_bone) return AnimOf(taker).PosedBone(*p->hand_bone).position();
    return taker.transform().position();
}

// Kinematic marks a ball not yet released, so each set piece pushes it exactly once. A clip that
// ends before its release point (or is missing) still lets the ball go when it stops, so play is
// never left with the ball frozen in the air.
bool ReleaseDue(const engine::Rigidbody& rb, engine::Animation& anim, const char* clip) {
    return rb.isKinematic && (anim[clip].normalizedTime() >= kReleaseAt || !anim.IsPlaying(clip));
}

// Whether facing `to` from the line at `from` sends the ball into the pitch: across the line, not
// along it nor off the pitch. The taker stands on a line at x = +-34, so the pitch is toward x = 0.
bool IntoThePitch(const Vec3& from, const Vec3& to) {
    const Vec3 d{to.x - from.x, 0.0f, to.z - from.z};
    const float length = engine::Magnitude(d);
    if (length < kMateDirectionMin) return false;
    const float across = from.x > 0.0f ? -d.x : d.x;
    return across / length >= kIntoThePitch;
}

void Release(engine::Rigidbody& rb, const Vec3& force) {
    rb.isKinematic = false;
    rb.AddForce(force);
}

}  // namespace

engine::GameObject* InGameState_Script::ChooseTaker(const ObjectList& team) {
    if (engine::GameObject* taker = SearchPlayerNearBall(team)) return taker;
    const Vec3 ball = sphere->transform().position();
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const ObjectRef& o : team) {
        if (!o || !o->GetComponent<Player_Script>()) continue;
        const float d = engine::Distance(o->transform().position(), ball);
        if (d < best) {
            best = d;
            nearest = o.get();
        }
    }
    return nearest;
}

void InGameState_Script::FaceTaker(engine::GameObject& taker, bool computerTakes) {
    engine::Transform& t = taker.transform();
    if (computerTakes) {
        auto& p = *taker.GetComponent<Player_Script>();
        p.temporallyUnselectable = true;
        p.timeToBeSelectable = 1.0f;
        // With the taker now unselectable this finds the nearest team-mate; a lone taker faces
        // the centre spot. So does one whose nearest mate stands on his spot, along the line or
        // off the pitch: thrown that way the ball never comes in, and the throw is taken again,
        // the same way, for as long as the mate stays there.
        engine::GameObject* mate = SearchPlayerNearBall(oponents);
        const bool mateGivesAWayIn = mate && IntoThePitch(t.position(), mate->transform().position());
        t.LookAt(mateGivesAWayIn ? mate->transform().position() : center->transform().position());
    } else {
        t.LookAt(center->transform().position());
    }
    t.Rotate(engine::kUp, sphere->fHorizontal * kAimDegreesPerDeflection);
}

bool InGameState_Script::ComputerAimDone() {
    timeToSaqueOponent -= world().time().deltaTime;
    if (timeToSaqueOponent >= 0.0f) return false;
    timeToSaqueOponent = kComputerAimSeconds;
    return true;
}

void InGameState_Script::AbandonRestart() {
    BallBody(*sphere).isKinematic = false;
    SetAllOutfieldStates(Player_State::MOVE_AUTOMATIC);
    state = InGameState::PLAYING;
}

void InGameState_Script::ClearStalePassTap() {
    sphere->pressiPhonePassButton = false;
    // This frame's merged value may already hold the tap; the ball samples it afresh next frame.
    sphere->bPassButton = false;
}

// ---- Throw-in ----

void InGameState_Script::StepThrowInSetUp() {
    // A throw-in taken again keeps its side.
    if (!throwInOutside) whoLastTouched = lastTouched;
    throwInOutside = false;
    ClearStalePassTap();
    SetAllOutfieldStates(Player_State::RESTING);
    sphere->owner = nullptr;

    const bool computerThrows = HomeTouchedLastForThrowIn();
    engine::GameObject* taker = ChooseTaker(computerThrows ? oponents : players);
    candidateTosaqueBanda = taker;
    if (!taker) {
        AbandonRestart();
        return;
    }
    PlaceOnSpot(*taker, postionBanda);
    FaceTaker(*taker, computerThrows);
    taker->GetComponent<Player_Script>()->state = Player_State::SAQUE_BANDA;

    engine::Rigidbody& rb = BallBody(*sphere);
    rb.isKinematic = true;
    sphere->transform().SetPosition(HandPosition(*taker));
    target_saque_banda = taker->transform().position() + taker->transform().forward();

    // Hold the thrower's pose a little way into the throw while he aims.
    engine::Animation& anim = AnimOf(*taker);
    anim.Play("saque_banda");
    anim["saque_banda"].time = kThrowPoseTime;
    anim["saque_banda"].speed = 0.0f;
    state = InGameState::SAQUE_BANDA_APUNTANDO;
}

void InGameState_Script::StepThrowInAim() {
    if (!candidateTosaqueBanda) return AbandonRestart();
    engine::GameObject& taker = *candidateTosaqueBanda;
    PlaceOnSpot(taker, postionBanda);
    taker.transform().LookAt(target_saque_banda);
    taker.GetComponent<Player_Script>()->state = Player_State::SAQUE_BANDA;
    engine::Rigidbody& rb = BallBody(*sphere);
    rb.isKinematic = true;
    sphere->transform().SetPosition(HandPosition(taker));

    engine::Animation& anim = AnimOf(taker);
    if (!HomeTouchedLastForThrowIn()) {
        target_saque_banda.z += sphere->fHorizontal / 10.0f;
        if (sphere->bPassButton) {
            anim.Play("saque_banda");  // already running at speed 0: keeps its time
            state = InGameState::SAQUE_BANDA_SACANDO;
        }
    } else if (ComputerAimDone()) {
        anim.Play("saque_banda");
        state = InGameState::SAQUE_BANDA_SACANDO;
    }
}

void InGameState_Script::StepThrowInThrow() {
    if (!candidateTosaqueBanda) return AbandonRestart();
    engine::GameObject& taker = *candidateTosaqueBanda;
    engine::Animation& anim = AnimOf(taker);
    anim["saque_banda"].speed = 1.0f;
    engine::Rigidbody& rb = BallBody(*sphere);
    if (rb.isKinematic && anim["saque_banda"].normalizedTime() < kReleaseAt) {
        sphere->transform().SetPosition(HandPosition(taker));
    }
    if (ReleaseDue(rb, anim, "saque_banda")) {
        Release(rb, taker.transform().forward() * kThrowInForward + Vec3(0.0f, kThrowInUp, 0.0f));
        throwInOutside = true;  // until the touchline sees it come in
    }
    if (!anim.IsPlaying("saque_banda")) state = InGameState::SAQUE_BANDA_SACADO;
}

// ---- Corner or goal kick ----

void InGameState_Script::StepCornerSetUp() {
    whoLastTouched = lastTouched;
    ClearStalePassTap();
    const bool homeLast = HomeTouchedLastForCorner();
    const bool atOponentEnd = cornerTrigger && cornerTrigger->CompareTag(tags::kCornerOponent);
    // Over the defending side's own goal line by the attackers: the defenders' goal kick.
    if ((atOponentEnd && homeLast) || (!atOponentEnd && AwayTouchedLastForCorner())) {
        state = InGameState::SAQUE_PUERTA;
        return;
    }

    SetAllOutfieldStates(Player_State::RESTING);
    sphere->owner = nullptr;
    engine::GameObject* taker = nullptr;
    if (homeLast) {
        PutPlayersInCornerArea(players, TypePlayer::DEFENDER);
        PutPlayersInCornerArea(oponents, TypePlayer::ATTACKER);
        taker = ChooseTaker(oponents);
    } else {
        PutPlayersInCornerArea(oponents, TypePlayer::DEFENDER);
        PutPlayersInCornerArea(players, TypePlayer::ATTACKER);
        taker = ChooseTaker(players);
    }
    candidateTosaqueBanda = taker;
    if (!taker) {
        AbandonRestart();
        return;
    }
    const Vec3 spot = cornerSource->transform().position();
    PlaceOnSpot(*taker, spot);
    FaceTaker(*taker, homeLast);
    taker->GetComponent<Player_Script>()->state = Player_State::SAQUE_CORNER;
    BallBody(*sphere).isKinematic = true;
    sphere->transform().SetPosition(spot);
    target_saque_banda = taker->transform().position() + taker->transform().forward();
    AnimOf(*taker).Play("reposo");
    state = InGameState::CORNER_APUNTANDO;
}

void InGameState_Script::StepCornerAim() {
    if (!candidateTosaqueBanda) return AbandonRestart();
    engine::GameObject& taker = *candidateTosaqueBanda;
    taker.transform().LookAt(target_saque_banda);
    taker.GetComponent<Player_Script>()->state = Player_State::SAQUE_CORNER;
    engine::Rigidbody& rb = BallBody(*sphere);
    rb.isKinematic = true;

    engine::Animation& anim = AnimOf(taker);
    if (!HomeTouchedLastForCorner()) {
        // The camera stands behind the taker, so its right is the taker's sideways direction.
        target_saque_banda += transform().right() * (sphere->fHorizontal / 10.0f);
        if (sphere->bPassButton) {
            anim.Play("pasos_atras");
            state = InGameState::CORNER_SACANDO;
        }
    } else if (ComputerAimDone()) {
        anim.Play("pasos_atras");
        state = InGameState::CORNER_SACANDO;
    }
}

void InGameState_Script::StepCornerStepBack() {
    if (!candidateTosaqueBanda) return AbandonRestart();
    engine::GameObject& taker = *candidateTosaqueBanda;
    engine::Transform& t = taker.transform();
    t.SetPosition(t.position() - t.forward() * world().time().deltaTime);
    engine::Animation& anim = AnimOf(taker);
    if (!anim.IsPlaying("pasos_atras")) {
        anim.Play("saque_esquina");
        state = InGameState::CORNER_SACANDO_2;
    }
}

void InGameState_Script::StepCornerKick() {
    if (!candidateTosaqueBanda) return AbandonRestart();
    engine::GameObject& taker = *candidateTosaqueBanda;
    engine::Animation& anim = AnimOf(taker);
    engine::Rigidbody& rb = BallBody(*sphere);
    if (ReleaseDue(rb, anim, "saque_esquina")) {
        Release(rb, taker.transform().forward() * kCornerForward + Vec3(0.0f, kCornerUp, 0.0f));
    }
    if (!anim.IsPlaying("saque_esquina")) state = InGameState::CORNER_SACADO;
}

// ---- Goal kick ----

void InGameState_Script::StepGoalKickSetUp() {
    ClearStalePassTap();
    if (!goalKeeper) return AbandonRestart();
    const engine::Transform& spot = saque_porteria->transform();
    engine::Rigidbody& rb = BallBody(*sphere);
    sphere->transform().SetPosition(spot.position());
    rb.isKinematic = true;

    // One step behind the spot, facing the way the spot faces.
    engine::Transform& k = goalKeeper->transform();
    k.SetRotation(spot.rotation());
    const Vec3 p = spot.position();
    k.SetPosition(Vec3(p.x, k.position().y, p.z) - k.forward());
    if (auto* gk = goalKeeper->GetComponent<GoalKeeper_Script>()) gk->state = GoalKeeper_State::SAQUE_PUERTA;

    SetAllOutfieldStates(Player_State::GO_ORIGIN);
    sphere->owner = nullptr;
    AnimOf(*goalKeeper).Play("pasos_atras");
    state = InGameState::SAQUE_PUERTA_CARRERILLA;
}

void InGameState_Script::StepGoalKickRunUp() {
    if (!goalKeeper) return AbandonRestart();
    engine::Transform& k = goalKeeper->transform();
    k.SetPosition(k.position() - k.forward() * world().time().deltaTime);
    engine::Animation& anim = AnimOf(*goalKeeper);
    if (!anim.IsPlaying("pasos_atras")) {
        anim.Play("saque_esquina");
        state = InGameState::SAQUE_PUERTA_SACANDO;
    }
}

void InGameState_Script::StepGoalKickKick() {
    if (!goalKeeper) return AbandonRestart();
    engine::Transform& k = goalKeeper->transform();
    k.SetPosition(k.position() + k.forward() * world().time().deltaTime);
    engine::Animation& anim = AnimOf(*goalKeeper);
    engine::Rigidbody& rb = BallBody(*sphere);
    if (ReleaseDue(rb, anim, "saque_esquina")) {
        const float r = world().random().Range(kGoalKickMinForward, kGoalKickMaxForward);
        Release(rb, k.forward() * r + Vec3(0.0f, kGoalKickUp, 0.0f));
    }
    if (!anim.IsPlaying("saque_esquina")) {
        if (auto* gk = goalKeeper->GetComponent<GoalKeeper_Script>()) gk->state = GoalKeeper_State::GO_ORIGIN;
        state = InGameState::PLAYING;
    }
}

}  // namespace touchline
