#pragma once
// On each goal-line trigger (tagged "Corner_Oponent" at the opponent's end), which covers all the
// ground beyond its line: the ball found in it in open play, however it got there, hands the
// state machine everything it needs for a corner or a goal kick; whether it is one or the other is
// decided there. Players without the ball are sent back as at a touchline.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace touchline {

class InGameState_Script;
class Sphere;

class Corner_Script : public engine::Component {
public:
    engine::Ref<engine::GameObject> downPosition;        // corner spot at one end of the line
    engine::Ref<engine::GameObject> upPosition;          // corner spot at the other end
    engine::Ref<engine::GameObject> area;                // this end's penalty box (BoxCollider)
    engine::Ref<engine::GameObject> punto_saque_puerta;  // goal-kick spot (position and facing)
    engine::Ref<engine::GameObject> goalKeeper;          // keeper of this end
    engine::Ref<Sphere> sphere;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void StageRestart(InGameState_Script* referee);
};

}  // namespace touchline
