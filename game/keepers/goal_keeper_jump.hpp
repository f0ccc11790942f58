#pragma once
// Dive triggers beside a goal. When a fast ball enters one heading toward the keeper's front,
// the keeper dives to the trigger's side: GoalKeeperJump for a high dive, GoalKeeperJump_Down for
// a low one. The side is the trigger object's tag. A keeper who holds the ball never dives.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/common/enums.hpp"

namespace touchline {

class GoalKeeper_Script;

// What one kind of trigger makes its keeper do.
struct DiveKind {
    GoalKeeper_State::Value left;
    const char* leftClip;
    GoalKeeper_State::Value right;
    const char* rightClip;
};

class DiveTrigger : public engine::Component {
public:
    static constexpr float kMinSpeed = 5.0f;
    static constexpr float kDegreesPerRadian = 57.0f;  // deliberately 57, not 180/pi

    engine::Ref<GoalKeeper_Script> goalKeeper;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    explicit DiveTrigger(const DiveKind& kind) : kind_(kind) {}

private:
    DiveKind kind_;
};

class GoalKeeperJump : public DiveTrigger {
public:
    GoalKeeperJump();
};

class GoalKeeperJump_Down : public DiveTrigger {
public:
    GoalKeeperJump_Down();
};

}  // namespace touchline
