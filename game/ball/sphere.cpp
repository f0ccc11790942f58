#include "game/ball/sphere.hpp"

#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/ball/joystick_script.hpp"
#include "game/common/enums.hpp"
#include "game/common/tags.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"

namespace touchline {

namespace {

std::vector<Sphere::ObjectRef> Tagged(engine::World& world, const char* tag) {
    std::vector<Sphere::ObjectRef> out;
    for (engine::GameObject* o : world.FindGameObjectsWithTag(tag)) out.emplace_back(o);
    return out;
}

template <class T>
T* ComponentOfTagged(engine::World& world, const char* tag) {
    engine::GameObject* o = world.FindWithTag(tag);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

// While the steered player is in one of these actions the selection leaves his state alone.
bool KeepsOwnAction(Player_State::Value s) {
    return s == Player_State::PASSING || s == Player_State::SHOOTING || s == Player_State::PICK_BALL ||
           s == Player_State::CHANGE_DIRECTION;
}

}  // namespace

int Sphere::MatchStartSeconds() { return StartSecondsFor(Menu::timerate); }

int Sphere::StartSecondsFor(float timerate) {
    return kBaseMatchSeconds + static_cast<int>(std::trunc(timerate * kMatchSecondsPerTimerate));
}

void Sphere::Start() {
    engine::World& w = world();
    score = w.resources().Load<engine::Texture>("score");
    players = Tagged(w, tags::kHomePlayer);
    oponents = Tagged(w, tags::kAwayPlayer);
    joystick = ComponentOfTagged<Joystick_Script>(w, tags::kJoystick);
    inGame = ComponentOfTagged<InGameState_Script>(w, tags::kMainCamera);
    if (_audioSource) {
        _audioSource->clip = w.resources().Load<engine::AudioClip>("Whistle_Long");
        _audioSource->Play();
    }
    times = MatchStartSeconds();
}

void Sphere::Update() {
    const Vec3 p = transform().position();
    ballx = p.x;
    bally = p.z;
    GuardGround();
    if (Goal_Script::statefalg != 0) return;

    SampleControls();
    if (owner) CarryBall(*owner);
    if (inGame && inGame->state == InGameState::PLAYING) {
        ActivateNearestPlayer();
        if (!owner || owner->CompareTag(tags::kHomePlayer)) ActivateNearestOponent();
    }
}

void Sphere::GuardGround() {
    Vec3 p = transform().position();
    if (p.y >= kGroundGuardHeight) return;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        body->SetVelocity({0.0f, kGroundBounceSpeed, 0.0f});
    }
    p.y = kGroundRestHeight;
    transform().SetPosition(p);
}

void Sphere::SampleControls() {
    const engine::Input& in = world().input();
    const Vec2 stick = joystick ? joystick->position : Vec2(0.0f);
    // Keyboard and joystick add up unclamped: both at full deflection steer at 2.
    fVertical = in.GetAxis("Vertical") + stick.y;
    fHorizontal = in.GetAxis("Horizontal") + stick.x;

    bPassButton = in.GetKey(engine::KeyCode::Space) || pressiPhonePassButton;
    bShootButton = in.GetKey(engine::KeyCode::LeftControl) || pressiPhoneShootButton;
    if (in.GetKeyUp(engine::KeyCode::LeftControl) || pressiPhoneShootButtonEnded) bShootButtonFinished = true;
    timeShootButtonPressed = bShootButton ? timeShootButtonPressed + world().time().deltaTime : 0.0f;
}

void Sphere::CarryBall(engine::GameObject& carrier) {
    const engine::Transform& c = carrier.transform();
    transform().SetPosition(c.position() + c.forward() / 1.5f + c.up() / 5.0f);

    const auto* carrierScript = carrier.GetComponent<Player_Script>();
    const Vec3 step = carrierScript != nullptr ? carrierScript->actualVelocityPlayer : Vec3(0.0f);
    float speed = engine::Magnitude(step);
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    // A home carrier standing still holds the ball dead at his feet.
    const bool standing = fVertical == 0.0f && fHorizontal == 0.0f && carrier.CompareTag(tags::kHomePlayer);
    if (standing) {
        if (body) body->SetAngularVelocity(Vec3(0.0f));
        speed = 0.0f;
    }
    // The ball at his feet moves at his pace, not at the pace of the shot or pass it came from:
    // it keeps that velocity when he loses it or turns away from it.
    const float dt = world().time().deltaTime;
    if (body) body->SetVelocity(standing || dt <= 0.0f ? Vec3(0.0f) : step / dt);
    // The roll is only for the look: degrees about the carrier's right, through the ball's centre.
    transform().Rotate(c.right(), speed * 10.0f, engine::Space::World);
}

engine::GameObject* Sphere::NearestSelectable(const std::vector<ObjectRef>& team, float startDistance,
                                              bool resetToAutomatic) const {
    engine::GameObject* best = nullptr;
    float bestDistance = startDistance;
    for (const ObjectRef& ref : team) {
        if (!ref) continue;
        auto* script = ref->GetComponent<Player_Script>();
        if (script == nullptr || script->temporallyUnselectable) continue;
        if (resetToAutomatic) script->state = Player_State::MOVE_AUTOMATIC;
        const float d = engine::Magnitude(transform().InverseTransformPoint(ref->transform().position()));
        if (d < bestDistance) {
            bestDistance = d;
            best = ref.get();
        }
    }
    return best;
}

void Sphere::ActivateNearestPlayer() {
    lastInputPlayer = inputPlayer;
    engine::GameObject* candidate = NearestSelectable(players, 1000000.0f, false);

    timeToSelectAgain += world().time().deltaTime;
    if (timeToSelectAgain > kReselectSeconds) {
        inputPlayer = candidate;
        lastCandidatePlayer = candidate;
        timeToSelectAgain = 0.0f;
    }
    if (!inputPlayer) return;
    if (auto* script = inputPlayer->GetComponent<Player_Script>();
        script != nullptr && !KeepsOwnAction(script->state)) {
        script->state = Player_State::CONTROLLING;
    }
}

void Sphere::ActivateNearestOponent() {
    engine::GameObject* chaser = NearestSelectable(oponents, 100000.0f, true);
    if (chaser != nullptr) chaser->GetComponent<Player_Script>()->state = Player_State::STOLE_BALL;
}

void Sphere::LateUpdate() {
    if (!shadowBall) return;
    const Vec3 p = transform().position();
    shadowBall->transform().SetPosition({p.x, kShadowHeight, p.z});
    shadowBall->transform().SetRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace touchline
