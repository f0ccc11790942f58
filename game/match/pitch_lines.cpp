#include "game/match/pitch_lines.hpp"

#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"

namespace touchline::pitch_lines {

namespace {
constexpr float kStrayUnselectableSeconds = 0.5f;
}

InGameState_Script* FindReferee(engine::World& world) {
    engine::GameObject* camera = world.FindWithTag(tags::kMainCamera);
    return camera ? camera->GetComponent<InGameState_Script>() : nullptr;
}

void SendBackStrayPlayer(engine::GameObject& object, const InGameState_Script& referee, const Sphere& ball) {
    if (!object.CompareTag(tags::kHomePlayer) && !object.CompareTag(tags::kAwayPlayer)) return;
    if (referee.state != InGameState::PLAYING || ball.owner == &object) return;
    auto* p = object.GetComponent<Player_Script>();
    if (!p) return;
    p->temporallyUnselectable = true;
    p->timeToBeSelectable = kStrayUnselectableSeconds;
    p->state = Player_State::GO_ORIGIN;
}

InGameState_Script* BallOut(engine::World& world, engine::GameObject& found, Sphere* ball) {
    InGameState_Script* referee = FindReferee(world);
    if (!referee || !ball) return nullptr;
    if (!found.CompareTag(tags::kBall) || referee->state != InGameState::PLAYING) return nullptr;
    ball->owner = nullptr;
    referee->timeToChangeState = InGameState_Script::kHoldSeconds;
    if (referee->throwInOutside) {
        // The same side throws again from where it threw: postionBanda and whoLastTouched stand.
        referee->state = InGameState::SAQUE_BANDA;
        return nullptr;
    }
    return referee;
}

InGameState_Script* CrossLine(engine::World& world, engine::GameObject& entering, Sphere* ball) {
    InGameState_Script* referee = FindReferee(world);
    if (referee && ball) SendBackStrayPlayer(entering, *referee, *ball);
    return BallOut(world, entering, ball);
}

}  // namespace touchline::pitch_lines
