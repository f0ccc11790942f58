// The two players that matter most in a frame: the home player the human steers, and the
// computer's ball carrier.
#include <cmath>

#include "engine/animation/animation.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/ball/sphere.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"

namespace touchline {

void Player_Script::Case_Controlling() {
    Sphere& ball = *sphere;
    if (ball.inputPlayer.get() != &gameObject()) {
        state = Player_State::MOVE_AUTOMATIC;
        return;
    }

    if (ball.fVertical == 0.0f && ball.fHorizontal == 0.0f) {
        // Standing keeps the velocity fields: pushing the stick backwards after a pause still
        // counts as a reversal.
        anim().Play("reposo");
    } else {
        oldVelocityPlayer = actualVelocityPlayer;

        // The stick is read relative to the match camera.
        const engine::Transform& view = inGame->transform();
        const Vec3 position = transform().position();
        const Vec3 aim = position + view.right() * ball.fHorizontal + view.forward() * ball.fVertical;

        const bool carrying = OwnsBall();
        const char* startClip = carrying ? "arranque_balon" : "arranque";
        float speed = 5.0f;
        if (anim().IsPlaying("reposo")) {
            anim().Play(startClip);
            speed = 1.0f;
        }
        if (!anim().IsPlaying(startClip)) anim().Play(carrying ? "correr_balon" : "corriendo");

        // Only the stick's direction matters, never how far it is pushed.
        transform().LookAt(Vec3(aim.x, position.y, aim.z));
        actualVelocityPlayer =
            transform().forward() * speed * world().time().deltaTime * StaminaFactor() * Speed;
        transform().SetPosition(position + actualVelocityPlayer);

        const float turn =
            glm::dot(engine::Normalized(oldVelocityPlayer), engine::Normalized(actualVelocityPlayer));
        if (turn < 0.0f && OwnsBall()) {
            // Reversing with the ball: the player turns on the spot while the ball is pushed along
            // the new direction; it takes the ball again only by touching it after the turn.
            anim().Play("cambio_sentido");
            state = Player_State::CHANGE_DIRECTION;
            transform().SetForward(-transform().forward());
            ball.owner = nullptr;
            if (engine::CapsuleCollider* body = capsule()) {
                body->SetEnabled(false);
                capsuleOffForTurn_ = true;
            }
            const Vec3 f = transform().forward();
            ball.gameObject().GetComponent<engine::Rigidbody>()->AddForce(
                Vec3(-1500.0f * f.x, std::abs(500.0f * f.y), -1500.0f * f.z));
        }
    }

    if (ball.bPassButton && OwnsBall()) {
        anim().Play("pase");
        timeToBeSelectable = 2.0f;
        state = Player_State::PASSING;
        ball.pressiPhonePassButton = false;
    }
    // After the pass so that, with both buttons, the shot wins.
    if (ball.bShootButtonFinished && OwnsBall()) {
        anim().Play("tiro");
        timeToBeSelectable = 2.0f;
        state = Player_State::SHOOTING;
        ball.pressiPhoneShootButton = false;
        ball.bShootButtonFinished = false;
    }
}

void Player_Script::Case_Oponent_Attack() {
    const float dt = world().time().deltaTime;
    actualVelocityPlayer = transform().forward() * 5.0f * dt;
    anim().Play("correr_balon");

    const Vec3 goal = goalPosition->transform().position();
    SteerToward(goal, 10.0f, false);
    Run(4.0f * StaminaFactor() * Speed);

    // An expired timer waits for the first frame in which a teammate is ahead.
    timeToPass -= dt;
    if (timeToPass < 0.0f && NoOneInFront(oponents)) {
        timeToPass = world().random().Range(1.0f, 5.0f);
        state = Player_State::PASSING;
        anim().Play("pase");
        timeToBeSelectable = 1.0f;
        temporallyUnselectable = true;
    }

    // Decided after the pass, so a shot chance overrides a pass of the same frame.
    const float distance = engine::Distance(transform().position(), goal);
    const Vec3 local = transform().InverseTransformPoint(goal);
    if (distance < 20.0f && local.z > 0.0f) {
        state = Player_State::SHOOTING;
        anim().Play("tiro");
        timeToBeSelectable = 1.0f;
        temporallyUnselectable = true;
    }
}

bool Player_Script::NoOneInFront(const std::vector<engine::Ref<engine::GameObject>>& team_players) const {
    // Despite the name: true when somebody is in front. This player's own entry sits at local
    // z = 0 and never counts.
    for (const auto& mate : team_players) {
        if (!mate) continue;
        if (transform().InverseTransformPoint(mate->transform().position()).z > 0.0f) return true;
    }
    return false;
}

float Player_Script::absfun(float x, float y) { return x > y ? x - y : y - x; }

}  // namespace touchline
