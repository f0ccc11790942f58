// A shot at either corner of the goal, low or high, in the match as built: the ball flies through
// the physics into the dive triggers beside the keeper, and he dives to the side it is going.
#include <string>

#include "content/match/tuning.hpp"
#include "engine/animation/animation.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/pitch.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"
#include "tests/support/match_scene_test.hpp"

namespace content::testing {
namespace {

using touchline::GoalKeeper_State;
using touchline::testing::MatchSceneTest;
namespace tags = touchline::tags;
using engine::Vec3;

struct ShotCase {
    const char* name;
    float side;    // +1: to +x, which is the away keeper's left as he faces down the pitch
    float height;  // where the shot starts, above the grass
    float rise;    // its upward speed, against the drop on the way
    GoalKeeper_State::Value dive;
    const char* clip;
};

class DiveInMatch : public MatchSceneTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(DiveInMatch, AShotAtTheCornerMakesTheKeeperDiveToIt) {
    const ShotCase& c = GetParam();
    // Only the ball and the keeper: the players stand aside and the referee lets play run.
    for (const char* tag : {tags::kHomePlayer, tags::kAwayPlayer}) {
        for (engine::GameObject* player : world.FindGameObjectsWithTag(tag)) player->SetActive(false);
    }
    Frames(1);
    auto& referee = *world.FindWithTag(tags::kMainCamera)->GetComponent<touchline::InGameState_Script>();
    referee.state = touchline::InGameState::PLAYING;
    touchline::Sphere& ball = *referee.sphere;
    ball.owner = nullptr;
    auto& keeper = *world.FindWithTag(tags::kAwayKeeper)->GetComponent<touchline::GoalKeeper_Script>();
    keeper.state = GoalKeeper_State::RESTING;

    // From 7 m out, a little off the middle, at the goal's corner inside the post, at 20 m/s.
    const float ground = touchline::pitch::kPitchHeight + tuning::kBallRadius;
    const Vec3 from{c.side * 1.5f, ground + c.height, touchline::pitch::kHalfLength - 7.0f};
    const Vec3 to{c.side * (touchline::pitch::kGoalHalfWidth - 0.5f), from.y, touchline::pitch::kHalfLength};
    auto& body = *ball.gameObject().GetComponent<engine::Rigidbody>();
    ball.transform().SetPosition(from);
    body.isKinematic = false;
    body.SetVelocity(glm::normalize(to - from) * 20.0f + Vec3(0.0f, c.rise, 0.0f));

    bool dived = false;
    for (int frame = 0; frame < 30 && !dived; ++frame) {
        Frames(1);
        dived = keeper.state == c.dive;
    }
    ASSERT_TRUE(dived) << "he is " << touchline::KeeperStateName(keeper.state) << ", the ball at z "
                       << ball.transform().position().z;
    EXPECT_TRUE(keeper.gameObject().GetComponent<engine::Animation>()->IsPlaying(c.clip));
}

INSTANTIATE_TEST_SUITE_P(
    Shots, DiveInMatch,
    ::testing::Values(ShotCase{"LowToHisLeft", 1.0f, 0.0f, 0.0f, GoalKeeper_State::JUMP_LEFT_RASO,
                               "portero_despeje_lateral_izquierdo_raso"},
                      ShotCase{"LowToHisRight", -1.0f, 0.0f, 0.0f, GoalKeeper_State::JUMP_RIGHT_RASO,
                               "portero_despeje_lateral_derecho_raso"},
                      ShotCase{"HighToHisLeft", 1.0f, 1.8f, 1.5f, GoalKeeper_State::JUMP_LEFT,
                               "portero_despeje_lateral_izquierdo_alto"},
                      ShotCase{"HighToHisRight", -1.0f, 1.8f, 1.5f, GoalKeeper_State::JUMP_RIGHT,
                               "portero_despeje_lateral_derecho_alto"}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content::testing
