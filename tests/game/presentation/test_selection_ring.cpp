// The selection ring has one writer, the steered player's marker: under the player the human
// steers and turned the way he steers, in open play and in the set pieces alike.
#include <gtest/gtest.h>

#include "engine/core/math.hpp"
#include "engine/input/input.hpp"
#include "game/players/player_script.hpp"
#include "game/presentation/steered_player_marker.hpp"
#include "tests/support/small_pitch.hpp"

namespace touchline::testing {
namespace {

class SelectionRingTest : public ::testing::Test, protected SmallPitch {
protected:
    SelectionRingTest() {
        AddMainCamera({0.0f, 10.0f, -20.0f});
        // The ball's selection runs, so that a ring it moved would show.
        AddFloatingBall("Ball", {0.0f, 0.5f, 0.0f}, 0.11f, true);
        ball->ingame = referee;
        near = &AddHomePlayer("near", {1.0f, 0.25f, 0.0f});
        far = &AddHomePlayer("far", {12.0f, 0.25f, 20.0f});
        ring = &AddObject("PlayerSelected", {0.0f, 0.25f, -5.0f}, tags::kPlayerSelected);
        auto& marker = ring->AddComponent<SteeredPlayerMarker>();
        marker.sphere = ball;
        marker.ring = ring;
    }

    engine::GameObject& AddHomePlayer(const char* name, Vec3 at) {
        engine::GameObject& o = AddObject(name, at, tags::kHomePlayer);
        auto& p = o.AddComponent<Player_Script>();
        p.SetEnabled(false);
        p.temporallyUnselectable = false;
        return o;
    }

    engine::GameObject* near = nullptr;
    engine::GameObject* far = nullptr;
    engine::GameObject* ring = nullptr;
};

TEST_F(SelectionRingTest, FollowsTheSteeredPlayerAndHisSteeringInEveryState) {
    struct Case {
        InGameState::Value state;
        Vec2 steer;  // world x, world z
    };
    const Case cases[] = {
        {InGameState::PLAYING, {-1.0f, 0.0f}},
        {InGameState::SAQUE_BANDA_APUNTANDO, {0.0f, 1.0f}},
        {InGameState::CORNER_APUNTANDO, {1.0f, 0.0f}},
        {InGameState::GOAL, {0.0f, -1.0f}},
    };
    Frames(40);  // the ball has chosen the nearer player
    for (const Case& c : cases) {
        SCOPED_TRACE(MatchStateName(c.state));
        referee->state = c.state;
        // A pass handed control to the far player; the ball's last candidate is still the near one.
        ball->inputPlayer = far;
        world.input().OverrideAxis("Horizontal", c.steer.x);
        world.input().OverrideAxis("Vertical", c.steer.y);
        Frames(1);
        const engine::GameObject* steered = ball->inputPlayer.get();
        ASSERT_NE(steered, nullptr);
        const Vec3 at = ring->transform().position();
        EXPECT_NEAR(engine::Distance(at, steered->transform().position() +
                                             Vec3(0.0f, SteeredPlayerMarker::kRingLift, 0.0f)),
                    0.0f, 1e-4f);
        const Vec3 f = ring->transform().forward();
        EXPECT_NEAR(f.x, c.steer.x, 1e-4f);
        EXPECT_NEAR(f.z, c.steer.y, 1e-4f);
    }
}

TEST_F(SelectionRingTest, KeepsItsTurnWhileTheStickIsAtRest) {
    world.input().OverrideAxis("Horizontal", 1.0f);
    Frames(40);
    world.input().OverrideAxis("Horizontal", 0.0f);
    Frames(3);
    EXPECT_NEAR(ring->transform().forward().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace touchline::testing
