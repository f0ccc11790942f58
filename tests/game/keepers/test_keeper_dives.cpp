// The dive triggers beside the goal: which dive a ball sets off by its speed, its angle to the
// keeper's front and the trigger's kind and side; then the dive itself, its slide and its end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/goal_keeper_jump.hpp"
#include "tests/game/keepers/keeper_fixture.hpp"

namespace touchline::testing {
namespace {

using KS = GoalKeeper_State;

enum class Kind { High, Low };

struct TriggerCase {
    const char* label;
    Kind kind;
    const char* tag;
    float speed;
    float degreesFromHisFront;  // 0: straight at him; 90: across him; 180: away from him
    bool kinematic;
    KS::Value expected;  // RESTING: no dive
    const char* clip;    // the dive clip he plays, if any
};

class DiveTriggerTest : public KeeperFixture, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(DiveTriggerTest, SetsOffTheDiveOfItsKindAndSide) {
    const TriggerCase& c = GetParam();
    Frames(1);
    engine::GameObject& o = world.CreateObject("Dive trigger");
    o.SetTag(c.tag);
    DiveTrigger& trigger = c.kind == Kind::High ? static_cast<DiveTrigger&>(o.AddComponent<GoalKeeperJump>())
                                                : o.AddComponent<GoalKeeperJump_Down>();
    trigger.goalKeeper = keeper;
    // He faces +z; a ball coming at his front travels along -z.
    const float a = c.degreesFromHisFront * 3.14159265f / 180.0f;
    ballBody->SetVelocity(Vec3(std::sin(a), 0.0f, -std::cos(a)) * c.speed);
    ballBody->isKinematic = c.kinematic;
    keeper->state = KS::RESTING;
    trigger.OnTriggerEnter(*ballObject->GetComponent<engine::Collider>());

    EXPECT_EQ(keeper->state, c.expected) << KeeperStateName(keeper->state);
    if (c.clip != nullptr) {
        EXPECT_TRUE(KeeperClips().IsPlaying(c.clip));
    }
    EXPECT_TRUE(world.log().Contains("det ")) << "every entry is logged";
}

constexpr float kFast = 12.0f;
const char* kLeft = tags::kJumpLeft;
const char* kRight = tags::kJumpRight;

INSTANTIATE_TEST_SUITE_P(
    Cases, DiveTriggerTest,
    ::testing::Values(
        TriggerCase{"HighLeft", Kind::High, kLeft, kFast, 0.0f, false, KS::JUMP_LEFT,
                    "portero_despeje_lateral_izquierdo_alto"},
        TriggerCase{"HighRight", Kind::High, kRight, kFast, 20.0f, false, KS::JUMP_RIGHT,
                    "portero_despeje_lateral_derecho_alto"},
        TriggerCase{"LowLeft", Kind::Low, kLeft, kFast, -30.0f, false, KS::JUMP_LEFT_RASO,
                    "portero_despeje_lateral_izquierdo_raso"},
        TriggerCase{"LowRight", Kind::Low, kRight, kFast, 0.0f, false, KS::JUMP_RIGHT_RASO,
                    "portero_despeje_lateral_derecho_raso"},
        TriggerCase{"JustFastEnough", Kind::High, kLeft, 5.05f, 0.0f, false, KS::JUMP_LEFT, nullptr},
        TriggerCase{"ExactlyFiveIsTooSlow", Kind::High, kLeft, 5.0f, 0.0f, false, KS::RESTING, nullptr},
        TriggerCase{"AtRest", Kind::Low, kRight, 0.0f, 0.0f, false, KS::RESTING, nullptr},
        // 57 x acos(0) is 89.5, so a ball straight across him does not count; a little toward him does.
        TriggerCase{"StraightAcrossHim", Kind::High, kRight, kFast, 90.0f, false, KS::RESTING, nullptr},
        TriggerCase{"JustTowardHim", Kind::High, kRight, kFast, 87.0f, false, KS::JUMP_RIGHT, nullptr},
        // 90.2 degrees from his forward is 89.7 by the factor 57.
        TriggerCase{"TheFactorIs57", Kind::High, kRight, kFast, 89.8f, false, KS::RESTING, nullptr},
        TriggerCase{"AwayFromHim", Kind::Low, kLeft, kFast, 150.0f, false, KS::RESTING, nullptr},
        TriggerCase{"HeldByAKeeper", Kind::High, kLeft, kFast, 0.0f, true, KS::RESTING, nullptr},
        TriggerCase{"UntaggedTrigger", Kind::High, "Untagged", kFast, 0.0f, false, KS::RESTING, nullptr}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.label); });

class DiveTriggerOverride : public KeeperFixture {};

// A trigger overrides whatever he is doing, except while the ball is in his hands: the ball he
// has just caught still carries the shot's speed and must not make him dive and drop it.
TEST_F(DiveTriggerOverride, OverridesWhatHeDoesUnlessHeHoldsTheBall) {
    struct Case {
        KS::Value state;
        bool ballKinematic;  // the throw lets go of the ball by making it dynamic
        KS::Value expected;
    };
    const Case cases[] = {
        {KS::RESTING, false, KS::JUMP_RIGHT_RASO},     {KS::STOLE_BALL, false, KS::JUMP_RIGHT_RASO},
        {KS::GO_ORIGIN, false, KS::JUMP_RIGHT_RASO},   {KS::JUMP_LEFT, false, KS::JUMP_RIGHT_RASO},
        {KS::PASS_HAND, false, KS::JUMP_RIGHT_RASO},  // thrown: the ball is no longer his
        {KS::GET_BALL_DOWN, false, KS::GET_BALL_DOWN}, {KS::UP_WITH_BALL, false, KS::UP_WITH_BALL},
    };
    Frames(1);
    engine::GameObject& o = world.CreateObject("Dive trigger");
    o.SetTag(tags::kJumpRight);
    auto& trigger = o.AddComponent<GoalKeeperJump_Down>();
    trigger.goalKeeper = keeper;
    for (const Case& c : cases) {
        SCOPED_TRACE(KeeperStateName(c.state));
        keeper->state = c.state;
        ballBody->isKinematic = c.ballKinematic;
        ballBody->SetVelocity({0.0f, 0.0f, -kFast});
        trigger.OnTriggerEnter(*ballObject->GetComponent<engine::Collider>());
        EXPECT_EQ(keeper->state, c.expected) << KeeperStateName(keeper->state);
    }
}

// ---- The dive ----

struct DiveCase {
    const char* label;
    KS::Value state;
    const char* clip;
    bool clipStarted;
    float slide;  // metres along his right over the dive
};

class Dive : public KeeperFixture, public ::testing::WithParamInterface<DiveCase> {};

// He slides sideways while the clip is before 0.45, lies along his x meanwhile, and when the
// clip ends he stands up and goes for the ball.
TEST_P(Dive, SlidesThenStandsAndGoesForTheBall) {
    const DiveCase& c = GetParam();
    Frames(1);
    keeper->state = c.state;
    if (c.clipStarted) KeeperClips().Play(c.clip);
    auto* body = keeperObject->GetComponent<engine::CapsuleCollider>();
    bool layDown = true;
    int frames = 0;
    while (keeper->state == c.state && frames < 120) {
        Frames(1);
        ++frames;
        if (keeper->state == c.state) layDown = layDown && body->direction == 0;
    }
    EXPECT_EQ(keeper->state, KS::STOLE_BALL);
    EXPECT_EQ(body->direction, 1) << "upright again";
    EXPECT_TRUE(layDown);
    const Vec3 moved = keeperObject->transform().position() - kKeeperSpot;
    EXPECT_NEAR(moved.x, c.slide, 0.13f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
    if (c.clipStarted) {
        EXPECT_NEAR(frames * kDt, kDiveSeconds, 2.5f * kDt) << "the dive lasts its clip";
    } else {
        EXPECT_EQ(frames, 1) << "a dive without its clip ends at once";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dive,
    ::testing::Values(
        DiveCase{"HighLeft", KS::JUMP_LEFT, "portero_despeje_lateral_izquierdo_alto", true, -7.0f * 0.45f},
        DiveCase{"HighRight", KS::JUMP_RIGHT, "portero_despeje_lateral_derecho_alto", true, 7.0f * 0.45f},
        DiveCase{"LowLeft", KS::JUMP_LEFT_RASO, "portero_despeje_lateral_izquierdo_raso", true,
                 -4.0f * 0.45f},
        DiveCase{"LowRight", KS::JUMP_RIGHT_RASO, "portero_despeje_lateral_derecho_raso", true, 4.0f * 0.45f},
        DiveCase{"WithoutItsClip", KS::JUMP_LEFT, "portero_despeje_lateral_izquierdo_alto", false, 0.0f}),
    [](const ::testing::TestParamInfo<DiveCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace touchline::testing
