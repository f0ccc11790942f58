#pragma once
// One goalkeeper: guards his goal facing the ball, rushes it when it comes near, catches a low
// ball on contact, lifts it, holds it a while and throws it out by hand, then runs back to his
// spot. The dive triggers beside the goal throw him into a dive; the restarts reset him.
// He moves by setting his own position and rotation; his body is a capsule whose axis stands
// upright, or lies sideways during a dive.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "game/common/enums.hpp"
#include "game/common/types.hpp"

namespace engine {
class Animation;
class CapsuleCollider;
}  // namespace engine

namespace touchline {

class InGameState_Script;
class Sphere;

class GoalKeeper_Script : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static constexpr float kRushDistance = 10.0f;  // he runs at a ball nearer than this
    static constexpr float kRunSpeed = 6.0f;
    static constexpr float kMaxTurnPerFrame = 10.0f;  // degrees
    static constexpr float kArrivalDistance = 1.0f;
    static constexpr float kCatchHeight = 0.35f;    // ball height in his frame below which he catches it
    static constexpr float kThrowRelease = 0.65f;   // normalised time of the throw clip
    static constexpr float kDiveMoveUntil = 0.45f;  // normalised time of a dive clip
    static constexpr float kThrowForward = 5000.0f;
    static constexpr float kThrowUp = 1300.0f;

    std::string Name;  // data only, never read
    GoalKeeper_State::Value state = GoalKeeper_State::RESTING;
    ObjectRef centro_campo;
    engine::Ref<Sphere> sphere;
    Vec3 initial_Position{0.0f};
    ObjectRef hand_bone;
    float timeToSacar = 1.0f;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;

    // From his catch until his throw lets go of it, the ball is his alone.
    bool HoldsBall() const;

    void Start() override;
    void Update() override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    engine::Animation& animation() const;
    void HoldBallInHand();
    // Turns toward `target` by at most kMaxTurnPerFrame and runs forward; returns the distance
    // to the target in his own frame before the move.
    float RunTowards(const Vec3& target);
    void Rest();
    void CatchDown();
    void LiftBall();
    void ThrowBall();
    void Dive(const char* clip, float sidewaysSpeed);
    void SetCapsuleAxis(int axis);

    engine::Ref<InGameState_Script> inGame_;  // on the object tagged "MainCamera"
};

}  // namespace touchline
