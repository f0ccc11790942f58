// The game's kicks are fixed forces and velocities; the scene's ball mass, radius, drag and the
// pitch height decide how far they carry. Each kick here is the game's own, given to the real
// scene's ball on an empty pitch (the players and keepers stood down), and followed to where it
// first comes down.
#include <cmath>
#include <optional>
#include <string>

#include "content/match/pitch_geometry.hpp"
#include "content/match/tuning.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "tests/support/match_scene_test.hpp"

namespace content::testing {
namespace {

using touchline::testing::MatchSceneTest;

namespace tags = touchline::tags;
using engine::Vec3;
using touchline::InGameState_Script;

struct Landing {
    Vec3 at{0.0f};
    float carry = 0.0f;  // along the ground to the first bounce
    float highest = 0.0f;
};

// Shown beside a failed expectation, so a retuned kick says where it went.
std::string Describe(const Landing& l) {
    return "carry " + std::to_string(l.carry) + " m, lands at (" + std::to_string(l.at.x) + ", " +
           std::to_string(l.at.z) + "), apex " + std::to_string(l.highest) + " m";
}

class KickDistances : public MatchSceneTest {
protected:
    KickDistances() {
        Frames(2);
        for (const char* tag : {tags::kHomePlayer, tags::kAwayPlayer, tags::kHomeKeeper, tags::kAwayKeeper}) {
            for (engine::GameObject* o : world.FindGameObjectsWithTag(tag)) o->SetActive(false);
        }
        ball = world.FindWithTag(tags::kBall);
        body = ball->GetComponent<engine::Rigidbody>();
    }

    // Puts the ball at `from`, at rest, and gives it `kick`, as the game does.
    template <class Kick>
    void Give(Vec3 from, Kick kick) {
        ball->transform().SetPosition(from);
        body->SetVelocity(Vec3(0.0f));
        kick(*body);
    }

    // Follows a kick to where it first comes down.
    template <class Kick>
    Landing FirstBounce(Vec3 from, Kick kick) {
        Give(from, kick);
        Landing l;
        bool rising = true;
        for (int i = 0; i < 60 * 10; ++i) {
            Frames(1);
            const Vec3 p = ball->transform().position();
            l.highest = std::max(l.highest, p.y);
            if (body->velocity().y < 0.0f) rising = false;
            if (!rising && p.y <= tuning::kBallRestHeight + 0.05f) {
                l.at = p;
                l.carry = glm::length(glm::vec2(p.x - from.x, p.z - from.z));
                return l;
            }
        }
        ADD_FAILURE() << "the ball never came down";
        return l;
    }

    // Follows a kick until it passes the plane z = `z`; nothing when it stops short.
    template <class Kick>
    std::optional<Vec3> Crossing(Vec3 from, Kick kick, float z) {
        Give(from, kick);
        for (int i = 0; i < 60 * 10; ++i) {
            const Vec3 before = ball->transform().position();
            Frames(1);
            const Vec3 p = ball->transform().position();
            if ((before.z - z) * (p.z - z) <= 0.0f && before.z != p.z) {
                return glm::mix(before, p, (z - before.z) / (p.z - before.z));
            }
            if (glm::length(body->velocity()) < 0.5f) return std::nullopt;
        }
        return std::nullopt;
    }

    static auto Push(Vec3 forward, float ahead, float up) {
        return [=](engine::Rigidbody& rb) { rb.AddForce(forward * ahead + Vec3(0.0f, up, 0.0f)); };
    }
    static auto Launch(Vec3 velocity) {
        return [=](engine::Rigidbody& rb) { rb.SetVelocity(velocity); };
    }

    engine::GameObject* ball = nullptr;
    engine::Rigidbody* body = nullptr;
};

constexpr float kHandHeight = pitch::kPitchHeight + 2.1f;  // a throw leaves from above the head

TEST_F(KickDistances, AThrowInCarriesTenToTwentyMetres) {
    const Landing l = FirstBounce(
        {-pitch::kHalfWidth, kHandHeight, 0.0f},
        Push(engine::kRight, InGameState_Script::kThrowInForward, InGameState_Script::kThrowInUp));
    SCOPED_TRACE(Describe(l));
    EXPECT_GE(l.carry, 10.0f);
    EXPECT_LE(l.carry, 20.0f);
}

TEST_F(KickDistances, ACornerComesDownInOrNearThePenaltyArea) {
    const Vec3 corner{pitch::kHalfWidth, tuning::kBallRestHeight, pitch::kHalfLength};
    const Vec3 spot{0.0f, tuning::kBallRestHeight, pitch::kHalfLength - pitch::kPenaltySpotDistance};
    const Landing l =
        FirstBounce(corner, Push(engine::Normalized(spot - corner), InGameState_Script::kCornerForward,
                                 InGameState_Script::kCornerUp));
    SCOPED_TRACE(Describe(l));
    constexpr float kNear = 6.0f;
    EXPECT_LT(std::abs(l.at.x), pitch::kPenaltyAreaHalfWidth + kNear);
    EXPECT_GT(l.at.z, pitch::kHalfLength - pitch::kPenaltyAreaDepth - kNear);
    EXPECT_LT(l.at.z, pitch::kHalfLength);
}

TEST_F(KickDistances, AGoalKickReachesAboutMidfield) {
    const Vec3 spot{4.0f, tuning::kBallRestHeight, pitch::kHalfLength - pitch::kGoalAreaDepth};
    for (const float force :
         {InGameState_Script::kGoalKickMinForward, InGameState_Script::kGoalKickMaxForward}) {
        const Landing l = FirstBounce(spot, Push(-engine::kForward, force, InGameState_Script::kGoalKickUp));
        SCOPED_TRACE(Describe(l));
        EXPECT_LT(std::abs(l.at.z), 25.0f) << "force " << force;
    }
}

TEST_F(KickDistances, AKeepersThrowCarriesTwentyToThirtyMetres) {
    constexpr float kKeeperHand = pitch::kPitchHeight + 1.7f;
    const Landing l = FirstBounce({0.0f, kKeeperHand, -pitch::kHalfLength + 1.2f},
                                  Push(engine::kForward, touchline::GoalKeeper_Script::kThrowForward,
                                       touchline::GoalKeeper_Script::kThrowUp));
    SCOPED_TRACE(Describe(l));
    EXPECT_GE(l.carry, 20.0f);
    EXPECT_LE(l.carry, 30.0f);
}

// A pass is a velocity toward the receiver: |d| x 1.4, held to 15..40, with a little lift.
TEST_F(KickDistances, PassesReachTheirReceivers) {
    for (const float d : {8.0f, 15.0f, 25.0f, 35.0f}) {
        const Vec3 from{0.0f, tuning::kBallRestHeight, -20.0f};
        const float power = std::clamp(d * 1.4f, 15.0f, 40.0f);
        const std::optional<Vec3> at = Crossing(from, Launch({0.0f, 1.0f, power}), from.z + d);
        ASSERT_TRUE(at.has_value()) << "a " << d << " m pass stopped short";
        EXPECT_LT(at->y, pitch::kPitchHeight + 1.6f) << "a " << d << " m pass flies over the receiver";
    }
}

// The home side's shots aim at a fixed point behind the goal's middle, with a random lift of 0 to 2.
TEST_F(KickDistances, AShotFromTwentyMetresGoesUnderTheBar) {
    const Vec3 shotPoint{0.0f, 0.25f, 55.9f};
    for (const float lift : {0.0f, 2.0f}) {
        const Vec3 from{-6.0f, tuning::kBallRestHeight, pitch::kHalfLength - 20.0f};
        const Vec3 dir = engine::Normalized(shotPoint - from);
        const std::optional<Vec3> at =
            Crossing(from, Launch({dir.x * 25.0f, lift, dir.z * 25.0f}), pitch::kHalfLength);
        ASSERT_TRUE(at.has_value()) << "lift " << lift;
        EXPECT_LT(std::abs(at->x), pitch::kGoalHalfWidth) << "lift " << lift;
        EXPECT_LT(at->y, pitch::kPitchHeight + pitch::kGoalHeight) << "lift " << lift;
    }
}

}  // namespace
}  // namespace content::testing
