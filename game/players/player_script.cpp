#include "game/players/player_script.hpp"

#include <cmath>
#include <string_view>

#include "engine/animation/animation.hpp"
#include "engine/core/assert.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/resources/resources.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/frontend/menu.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/match/goal_script.hpp"

namespace touchline {

namespace {

// Playback speeds set at start; the shot and set-piece clips keep their authored speed.
struct ClipSpeed {
    const char* clip;
    float speed;
};
constexpr ClipSpeed kClipSpeeds[] = {
    {"retroceder_bucle", 1.5f}, {"arranque", 1.0f},       {"arranque_balon", 1.0f},
    {"corriendo", 1.2f},        {"correr_balon", 1.0f},   {"pase", 1.8f},
    {"reposo", 1.0f},           {"cambio_sentido", 1.3f}, {"entrada", 1.2f},
};

constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

std::vector<engine::Ref<engine::GameObject>> FindTeam(engine::World& world, std::string_view tag) {
    std::vector<engine::Ref<engine::GameObject>> team;
    for (engine::GameObject* o : world.FindGameObjectsWithTag(tag)) team.emplace_back(o);
    return team;
}

}  // namespace

Player_Script::Player_Script() : Arr(MakeFormationTable()) {}

void Player_Script::Awake() {
    // The animation player may be added after us; then nothing plays yet anyway.
    if (auto* clips = gameObject().GetComponent<engine::Animation>()) clips->Stop();
    state = Player_State::MOVE_AUTOMATIC;
}

void Player_Script::Start() {
    choosemode = Menu::positon;

    auto& resources = world().resources();
    self = resources.Load<engine::Texture>("self");
    dian = resources.Load<engine::Texture>("dian");
    balls = resources.Load<engine::Texture>("balls");

    players = FindTeam(world(), tags::kHomePlayer);
    oponents = FindTeam(world(), tags::kAwayPlayer);
    for (GoalKeeper_Script* k : world().FindObjectsOfType<GoalKeeper_Script>()) keepers_.emplace_back(k);

    if (isHome()) {
        // A name holding several digits ends on the slot of the highest one, as each match moves
        // the player again. A formation index the table does not have leaves the scene position.
        const bool knownFormation = choosemode >= 0 && choosemode < kFormationCount;
        const std::string& name = gameObject().name();
        for (int d = 0; d < kFormationSlots && knownFormation; ++d) {
            if (name.find(kDigits[d]) == std::string::npos) continue;
            const Vec3& slot = Arr[choosemode][d];
            transform().SetPosition(Vec3(slot.x, kFormationHeight, slot.z));
        }
        initialPosition = transform().position() + Vec3(0.0f, 0.0f, initialDisplacement);
    } else {
        initialPosition = transform().position();
    }

    engine::Animation& clips = anim();
    for (const ClipSpeed& c : kClipSpeeds) {
        if (clips.HasClip(c.clip)) clips[c.clip].speed = c.speed;
    }
    clips.Play("reposo");

    initialRotation = transform().rotation() * headTransform->transform().rotation();
}

void Player_Script::Update() {
    const float dt = world().time().deltaTime;
    stamina = engine::Clamp(stamina + 2.0f * dt, 1.0f, 64.0f);

    // The ball's selection may have made the computer's carrier CONTROLLING; it attacks instead.
    engine::GameObject* owner = sphere->owner.get();
    if (owner != nullptr && owner->CompareTag(tags::kAwayPlayer) && owner->name() == gameObject().name() &&
        state == Player_State::CONTROLLING) {
        state = Player_State::OPONENT_ATTACK;
    }

    if (Goal_Script::statefalg != 0) return;

    // A restart can rewrite the state in the middle of a turn with the ball; the capsule that the
    // turn switched off must come back, or the player could never touch the ball again.
    if (capsuleOffForTurn_ && state != Player_State::CHANGE_DIRECTION) {
        if (engine::CapsuleCollider* body = capsule()) body->SetEnabled(true);
        capsuleOffForTurn_ = false;
    }

    // A state is a plain integer that others write: one outside the list would freeze him.
    ENGINE_ASSERT(Player_State::Holds(state));
    switch (state) {
        case Player_State::RESTING: StepResting(); break;
        case Player_State::GO_ORIGIN: StepGoOrigin(); break;
        case Player_State::CONTROLLING:
            if (isHome()) Case_Controlling();
            break;
        case Player_State::PASSING: StepPassing(); break;
        case Player_State::SHOOTING: StepShooting(); break;
        case Player_State::MOVE_AUTOMATIC: StepMoveAutomatic(); break;
        case Player_State::ONE_STEP_BACK: StepOneStepBack(); break;
        case Player_State::STOLE_BALL: StepStoleBall(); break;
        case Player_State::OPONENT_ATTACK: Case_Oponent_Attack(); break;
        case Player_State::PICK_BALL: StepPickBall(); break;
        case Player_State::CHANGE_DIRECTION: StepChangeDirection(); break;
        case Player_State::SAQUE_BANDA:
        case Player_State::SAQUE_CORNER: break;  // the match state machine drives the taker
    }

    timeToBeSelectable -= dt;
    temporallyUnselectable = timeToBeSelectable >= 0.0f;
}

float Player_Script::StaminaFactor() const {
    return engine::Clamp(stamina / STAMINA_DIVIDER, STAMINA_MIN, STAMINA_MAX);
}

bool Player_Script::isHome() const { return gameObject().CompareTag(tags::kHomePlayer); }

float Player_Script::SteerToward(const Vec3& target, float gain, bool straightBehindRule) {
    const Vec3 local = transform().InverseTransformPoint(target);
    const float distance = engine::Magnitude(local);
    // Standing on the point itself gives no direction to turn to.
    inputSteer = distance > 0.0f ? local.x / distance : 0.0f;
    if (straightBehindRule && inputSteer == 0.0f && local.z < 0.0f) inputSteer = 10.0f;
    transform().Rotate(engine::kUp, inputSteer * gain, engine::Space::World);
    return distance;
}

void Player_Script::Run(float speed) {
    transform().SetPosition(transform().position() +
                            transform().forward() * speed * world().time().deltaTime);
}

void Player_Script::FaceBall() {
    const Vec3 ball = BallPosition();
    transform().LookAt(Vec3(ball.x, transform().position().y, ball.z));
}

float Player_Script::ComputerDifficulty() const { return 0.5f + 0.5f * Menu::diff; }

bool Player_Script::OwnsBall() const { return sphere->owner.get() == &gameObject(); }

Vec3 Player_Script::BallPosition() const { return sphere->transform().position(); }

engine::Animation& Player_Script::anim() {
    if (!anim_) anim_ = gameObject().GetComponent<engine::Animation>();
    return *anim_;
}

engine::CapsuleCollider* Player_Script::capsule() const {
    return gameObject().GetComponent<engine::CapsuleCollider>();
}

}  // namespace touchline
