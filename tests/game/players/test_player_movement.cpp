// Off-ball movement: stamina, the leash around the home position, going home, walking back from
// the ball, and the halt that freezes everybody.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/animation.hpp"
#include "game/common/tags.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/goal_script.hpp"
#include "tests/game/players/player_fixture.hpp"

namespace touchline::testing {
namespace {

using PlayerMovement = PlayerFixture;

float Yaw(const Player_Script& p) {
    const Vec3 f = p.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

bool Plays(Player_Script& p, const char* clip) {
    return p.gameObject().GetComponent<engine::Animation>()->IsPlaying(clip);
}

TEST(StaminaFactor, HalfSpeedFromHalfStaminaDownAndFullWhenFresh) {
    struct Case {
        float stamina;
        float factor;
    };
    const Case cases[] = {{64.0f, 1.0f}, {48.0f, 0.75f}, {32.0f, 0.5f},
                          {16.0f, 0.5f}, {1.0f, 0.5f},   {90.0f, 1.0f}};
    engine::World world;
    Player_Script& p = world.CreateObject("P").AddComponent<Player_Script>();
    for (const Case& c : cases) {
        p.stamina = c.stamina;
        EXPECT_FLOAT_EQ(p.StaminaFactor(), c.factor) << "stamina " << c.stamina;
    }
}

// A chaser runs 4.5 a second scaled by stamina, and a computer chaser also by the difficulty.
TEST_F(PlayerMovement, ChaserSpeedFollowsStaminaAndDifficulty) {
    struct Case {
        const char* tag;
        float stamina;
        float diff;
        float speed;
    };
    const Case cases[] = {
        {tags::kHomePlayer, 64.0f, 0.0f, 4.5f},  {tags::kHomePlayer, 16.0f, 0.0f, 2.25f},
        {tags::kAwayPlayer, 64.0f, 0.0f, 2.25f}, {tags::kAwayPlayer, 64.0f, 1.0f, 4.5f},
        {tags::kAwayPlayer, 20.0f, 1.0f, 2.25f}, {tags::kAwayPlayer, 20.0f, 0.0f, 1.125f},
    };
    float x = -20.0f;
    for (const Case& c : cases) {
        Player_Script& p = AddPlayer("Chaser", c.tag, {x, 0.25f, 0.0f});
        p.stamina = c.stamina;
        Menu::diff = c.diff;
        PlaceBall({x, 0.3f, 30.0f});  // straight ahead: no turn
        Frames(1);
        p.state = Player_State::STOLE_BALL;
        const Vec3 before = p.transform().position();
        Frames(1);
        EXPECT_NEAR(engine::Distance(before, p.transform().position()), c.speed * kDt, 1e-4f)
            << c.tag << " stamina " << c.stamina << " diff " << c.diff;
        EXPECT_TRUE(Plays(p, "corriendo"));
        p.state = Player_State::SAQUE_BANDA;
        x += 8.0f;
    }
}

TEST_F(PlayerMovement, StaminaRegeneratesIntoItsBounds) {
    Player_Script& tired = AddPlayer("Tired", tags::kHomePlayer, {0, 0.25f, 0});
    Player_Script& fresh = AddPlayer("Fresh", tags::kHomePlayer, {5, 0.25f, 0});
    tired.stamina = 0.2f;
    fresh.stamina = 63.99f;
    tired.state = fresh.state = Player_State::SAQUE_BANDA;
    Frames(1);
    EXPECT_FLOAT_EQ(tired.stamina, 1.0f);
    EXPECT_FLOAT_EQ(fresh.stamina, 64.0f);
    Frames(30);
    EXPECT_NEAR(tired.stamina, 1.0f + 30 * 2.0f * kDt, 1e-3f);
}

// With the ball far to its left the player never turns toward the leash target while inside; it
// runs on, leaves the leash, turns back home, and so never strays much beyond the leash.
TEST_F(PlayerMovement, LeashKeepsThePlayerNearHome) {
    Player_Script& p = AddPlayer("Winger", tags::kHomePlayer, {0, 0.25f, 0});
    PlaceBall({-45.0f, 0.3f, 0.0f});
    Frames(1);
    const Vec3 home = p.initialPosition;
    EXPECT_GT(p.transform().position().z, 0.0f) << "a fresh player runs at once";

    float farthest = 0.0f;
    bool turnedInside = false;
    for (int i = 0; i < 60 * 20; ++i) {
        const bool inside = engine::Distance(p.transform().position(), home) <= p.maxDistanceFromPosition;
        const float yaw = Yaw(p);
        Frames(1);
        if (inside && i < 60 && std::abs(Yaw(p) - yaw) > 1e-3f) turnedInside = true;
        farthest = std::max(farthest, engine::Distance(p.transform().position(), home));
    }
    EXPECT_FALSE(turnedInside) << "a target on the left gives no turn inside the leash";
    EXPECT_GT(farthest, p.maxDistanceFromPosition) << "it ran out to the edge";
    EXPECT_LT(farthest, p.maxDistanceFromPosition + 1.5f);
}

TEST_F(PlayerMovement, TargetOnTheRightIsReachedAndThePlayerSettlesFacingTheBall) {
    Player_Script& p = AddPlayer("Winger", tags::kHomePlayer, {0, 0.25f, 0});
    PlaceBall({45.0f, 0.3f, 0.0f});
    Frames(60 * 8);
    EXPECT_LT(engine::Distance(p.transform().position(), Vec3(20.0f, 0.25f, 0.0f)), 1.6f);
    EXPECT_TRUE(Plays(p, "reposo"));
    EXPECT_NEAR(Yaw(p), 90.0f, 1.0f) << "facing the ball on +x";
}

TEST_F(PlayerMovement, SettledPlayerWaitsASecondBeforeRunningToANewTarget) {
    Player_Script& p = AddPlayer("Holder", tags::kHomePlayer, {0, 0.25f, 20});
    PlaceBall({0.0f, 0.3f, 40.0f});
    Frames(1);  // a fresh player runs straight away; move its home so that it stands on its target
    const Vec3 ahead = engine::Normalized(ball->transform().position() - p.transform().position());
    p.initialPosition = p.transform().position() - ahead * (p.maxDistanceFromPosition - 0.5f);
    Frames(2);
    ASSERT_TRUE(Plays(p, "reposo"));

    PlaceBall({40.0f, 0.3f, 20.0f});  // the target swings round to its right
    const Vec3 settled = p.transform().position();
    Frames(55);
    EXPECT_EQ(p.transform().position(), settled) << "it only turns in its first second";
    Frames(15);
    EXPECT_GT(engine::Distance(p.transform().position(), settled), 0.1f);
    EXPECT_TRUE(Plays(p, "corriendo"));
}

TEST_F(PlayerMovement, NearBallTheInsidePlayerHoldsOrWalksBack) {
    struct Case {
        float ballDistance;
        Player_State::Value state;
        const char* clip;
        bool moves;
    };
    const Case cases[] = {{3.0f, Player_State::MOVE_AUTOMATIC, "reposo", false},
                          {1.5f, Player_State::ONE_STEP_BACK, "retroceder_bucle", true}};
    float x = -10.0f;
    for (const Case& c : cases) {
        Player_Script& p = AddPlayer("Marker", tags::kHomePlayer, {x, 0.25f, 0}, 30.0f);
        PlaceBall({x + c.ballDistance, 0.25f, 0.0f});
        Frames(1);
        const Vec3 start = p.transform().position();
        Frames(2);
        EXPECT_EQ(p.state, c.state) << "ball " << c.ballDistance;
        EXPECT_TRUE(Plays(p, c.clip)) << "ball " << c.ballDistance;
        EXPECT_EQ(engine::Distance(start, p.transform().position()) > 0.01f, c.moves);
        if (!c.moves) {
            EXPECT_NEAR(Yaw(p), 90.0f, 0.5f) << "faces the ball";
        }
        p.state = Player_State::SAQUE_BANDA;
        x += 20.0f;
    }
}

TEST_F(PlayerMovement, WalkingBackEndsWithItsClip) {
    Player_Script& p = AddPlayer("Marker", tags::kHomePlayer, {0, 0.25f, 0});
    PlaceBall({0.0f, 0.25f, 1.5f});
    Frames(2);
    ASSERT_EQ(p.state, Player_State::ONE_STEP_BACK);
    Frames(30);  // the clip lasts 0.5 s at speed 1.5
    EXPECT_EQ(p.state, Player_State::MOVE_AUTOMATIC);
    EXPECT_LT(p.transform().position().z, -1.0f) << "it backed away from the ball";
}

TEST_F(PlayerMovement, GoingHomeEndsWithinAStepOfHome) {
    Player_Script& p = AddPlayer("Runner", tags::kHomePlayer, {12, 0.25f, 0});
    PlaceBall({0.0f, 0.3f, 50.0f});
    Frames(1);
    p.initialPosition = {0, 0.25f, 0};
    p.state = Player_State::GO_ORIGIN;
    int frames = 0;
    while (p.state == Player_State::GO_ORIGIN && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(p.state, Player_State::MOVE_AUTOMATIC);
    EXPECT_LT(engine::Distance(p.transform().position(), p.initialPosition), 1.0f + 6.0f * kDt);
    // 3 scaled and 3 unscaled: 6 a second when fresh.
    EXPECT_NEAR(static_cast<float>(frames) * kDt, 11.0f / 6.0f, 0.3f);
}

TEST_F(PlayerMovement, HaltFreezesStepsAndUnselectableTimeButNotStamina) {
    Player_Script& p = AddPlayer("Chaser", tags::kHomePlayer, {0, 0.25f, 0});
    PlaceBall({0.0f, 0.3f, 30.0f});
    Frames(1);
    p.state = Player_State::STOLE_BALL;
    p.stamina = 10.0f;
    p.timeToBeSelectable = 0.5f;
    Goal_Script::statefalg = 1;
    const Vec3 at = p.transform().position();
    Frames(60);
    EXPECT_EQ(p.transform().position(), at);
    EXPECT_FLOAT_EQ(p.timeToBeSelectable, 0.5f);
    EXPECT_NEAR(p.stamina, 12.0f, 1e-3f);

    Goal_Script::statefalg = 0;
    Frames(1);
    EXPECT_GT(p.transform().position().z, at.z);
    EXPECT_NEAR(p.timeToBeSelectable, 0.5f - kDt, 1e-5f);
    EXPECT_TRUE(p.temporallyUnselectable);
}

}  // namespace
}  // namespace touchline::testing
