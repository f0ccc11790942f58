#pragma once
// On each touchline trigger, which covers all the ground beyond its line: the ball found in it in
// open play, however it got there, starts a throw-in; a player without the ball who runs over it
// is sent back. It also tells the referee when the ball of a throw-in from this line has come in.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/common/types.hpp"

namespace touchline {

class InGameState_Script;
class Sphere;

class Banda_Script : public engine::Component {
public:
    engine::Ref<Sphere> sphere;
    Vec3 direction_saque{0.0f};  // data only, never read

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void StageThrowIn(InGameState_Script* referee);
    // Where the throw is taken: where the ball is, brought back onto the line and along it.
    Vec3 ThrowInSpot() const;

    engine::Ref<InGameState_Script> referee_;
    bool ballInside_ = false;
};

}  // namespace touchline
