// Ball contact: a player gains the ball only by touching it, either picking up a free ball (or
// one of its own side) or tackling an opposing carrier. Also the head that follows the ball.
#include <sstream>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/resources/resources.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"

namespace touchline {

void Player_Script::OnCollisionStay(const engine::Collision& collision) {
    if (!collision.gameObject().CompareTag(tags::kBall) || temporallyUnselectable) return;
    // The ball in a keeper's hands has no owner, but it is not free: nobody takes it off him.
    if (AKeeperHoldsTheBall()) return;

    inGame->lastTouched = &gameObject();

    engine::GameObject* carrier = sphere->owner.get();
    if (carrier != nullptr && carrier->tag() != gameObject().tag()) {
        // The pass button doubles as the human's tackle button; the computer always tackles.
        if (isHome() && !sphere->bPassButton) return;
        Tackle(*carrier);
    } else {
        PickUp();
    }
}

bool Player_Script::AKeeperHoldsTheBall() const {
    for (const engine::Ref<GoalKeeper_Script>& keeper : keepers_) {
        if (keeper && keeper->HoldsBall()) return true;
    }
    return false;
}

void Player_Script::Tackle(engine::GameObject& carrier) {
    Player_Script* loser = carrier.GetComponent<Player_Script>();
    const float mine = Strong + world().random().Range(0.0f, 1.0f);
    const float theirs = (loser != nullptr ? loser->Strong : 0.0f) + world().random().Range(0.0f, 1.0f);
    // The draw only feeds the log: the tackler always wins.
    std::ostringstream line;
    line << "regate ganado por jugador de ENTRADA " << mine << " vs " << theirs;
    world().log().Info(line.str());

    if (!anim().IsPlaying("entrada")) PlayBallTouch();

    if (loser != nullptr) {
        loser->state = Player_State::ONE_STEP_BACK;
        loser->timeToBeSelectable = 2.0f;
        loser->temporallyUnselectable = true;
    }
    sphere->owner = &gameObject();
    state = Player_State::PICK_BALL;
    anim().Play("entrada");
}

void Player_Script::PickUp() {
    sphere->gameObject().GetComponent<engine::Rigidbody>()->SetRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    sphere->owner = &gameObject();
    // A carrier that keeps touching its own ball stays quiet.
    if (state != Player_State::CONTROLLING && state != Player_State::OPONENT_ATTACK &&
        state != Player_State::PICK_BALL) {
        PlayBallTouch();
    }
    // A home player waits for the ball's selection to make it the steered one.
    if (!isHome()) state = Player_State::OPONENT_ATTACK;
}

void Player_Script::PlayBallTouch() {
    if (!balltouch) balltouch = &gameObject().AddComponent<engine::AudioSource>();
    balltouch->clip = world().resources().Load<engine::AudioClip>("Ball_Touch");
    balltouch->Play();
}

void Player_Script::LateUpdate() {
    // The turned head is only seen: nothing of the match reads its rotation (under it are just
    // the face and the hair), so a headless match leaves it be.
    if (world().skipsUnseenPoses()) return;
    const Vec3 ball = BallPosition();
    // A ball behind the player leaves the head as the animation posed it.
    if (transform().InverseTransformPoint(ball).z <= 0.0f) return;

    engine::Transform& head = headTransform->transform();
    const Vec3 above = ball + Vec3(0.0f, 1.0f, 0.0f);
    head.SetRotation(engine::LookRotation(above - head.position(), engine::kUp) * initialRotation);
    // The head bone's roll is fixed at -90 whatever the look rotation gives.
    const Vec3 euler = head.eulerAngles();
    head.SetEulerAngles(Vec3(euler.x, euler.y, -90.0f));
}

}  // namespace touchline
