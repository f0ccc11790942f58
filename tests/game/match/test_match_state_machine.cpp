// The referee's per-frame driver: the hold, the score labels, the goal countdown and the kick-off.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio.hpp"
#include "match_flow_fixture.hpp"

namespace touchline::testing {
namespace {

bool Played(engine::World& world, const char* clip) {
    const auto& played = world.audio().recorder()->played();
    return std::any_of(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; });
}

class MatchStateMachineTest : public MatchFlowTest {
protected:
    void SetUp() override {
        home = &AddPlayer(tags::kHomePlayer, {-10.0f, 0.0f, -10.0f});
        away = &AddPlayer(tags::kAwayPlayer, {10.0f, 0.0f, 10.0f});
        engine::GameObject& local = world.CreateObject("score local");
        engine::GameObject& visiting = world.CreateObject("score visiting");
        referee->scorer_local = &local.AddComponent<engine::GuiText>();
        referee->scorer_visiting = &visiting.AddComponent<engine::GuiText>();
        Begin();
    }

    engine::GameObject* home = nullptr;
    engine::GameObject* away = nullptr;
};

#if defined(TOUCHLINE_ASSERTS)
// A state is a plain integer others write: one outside the list stops the program where the
// engine's checks are kept, instead of a match that silently never restarts.
using MatchStateMachineDeathTest = MatchStateMachineTest;

TEST_F(MatchStateMachineDeathTest, AStateOutsideItsListStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Enter(static_cast<InGameState::Value>(InGameState::kCount));
    EXPECT_DEATH(Frame(), "InGameState::Holds\\(state\\)");
}
#endif

TEST_F(MatchStateMachineTest, OpensInOpenPlayWithoutKickOffOrWhistle) {
    // A fresh scene: Start forces open play even if the scene said otherwise.
    engine::World fresh;
    engine::GameObject& cam = fresh.CreateObject("cam");
    cam.SetTag(tags::kMainCamera);
    auto& r = cam.AddComponent<InGameState_Script>();
    r.state = InGameState::KICK_OFF;
    r.timeToChangeState = -1.0f;
    fresh.Frame(0.0f);
    EXPECT_EQ(r.state, InGameState::PLAYING);

    EXPECT_EQ(referee->state, InGameState::PLAYING);
    ASSERT_EQ(referee->players.size(), 1u);
    ASSERT_EQ(referee->oponents.size(), 1u);
    EXPECT_EQ(referee->keeper.get(), homeKeeper);
    EXPECT_EQ(referee->keeper_oponent.get(), awayKeeper);
    Frames(10);
    EXPECT_EQ(home->transform().position(), Vec3(-10.0f, 0.0f, -10.0f));
    EXPECT_FALSE(Played(world, "Whistle_Long"));
}

// States whose step would change the state at once: none of them may run during the hold.
class HoldTest : public MatchStateMachineTest, public ::testing::WithParamInterface<InGameState::Value> {};

TEST_P(HoldTest, NoStepUntilTheTimerIsBelowZero) {
    const InGameState::Value s = GetParam();
    referee->candidateTosaqueBanda = home;
    referee->cornerSource = center;
    referee->saque_porteria = center;
    referee->goalKeeper = homeKeeper;
    referee->state = s;
    referee->timeToChangeState = 0.5f;
    Frame(0.25f);  // 0.25 left
    EXPECT_EQ(referee->state, s);
    Frame(0.25f);  // exactly 0: still held
    EXPECT_EQ(referee->state, s);
    EXPECT_FLOAT_EQ(referee->timeToChangeState, 0.0f);
    Frame(0.25f);  // below zero: the step runs
    EXPECT_NE(referee->state, s);
    // The timer keeps running down; nothing sets it again but a trigger.
    EXPECT_FLOAT_EQ(referee->timeToChangeState, -0.25f);
}

INSTANTIATE_TEST_SUITE_P(OneStepStates, HoldTest,
                         ::testing::Values(InGameState::KICK_OFF, InGameState::SAQUE_BANDA,
                                           InGameState::SAQUE_BANDA_SACADO, InGameState::CORNER,
                                           InGameState::CORNER_SACADO, InGameState::SAQUE_PUERTA));

TEST_F(MatchStateMachineTest, OpenPlayStepLeavesEveryoneAlone) {
    PlayerOf(*home).state = Player_State::STOLE_BALL;
    KeeperOf(*homeKeeper).state = GoalKeeper_State::JUMP_LEFT;
    ball->owner = away;
    Enter(InGameState::PLAYING);
    Frames(5);
    EXPECT_EQ(referee->state, InGameState::PLAYING);
    EXPECT_EQ(PlayerOf(*home).state, Player_State::STOLE_BALL);
    EXPECT_EQ(KeeperOf(*homeKeeper).state, GoalKeeper_State::JUMP_LEFT);
    EXPECT_EQ(ball->owner.get(), away);
}

TEST_F(MatchStateMachineTest, ScoreLabelsFollowTheScoreInEveryFrameEvenDuringTheHold) {
    referee->state = InGameState::GOAL;
    referee->timeToChangeState = 2.0f;
    referee->score_local = 3;
    referee->score_visiting = 12;
    Frame();
    EXPECT_EQ(referee->scorer_local->text, "3");
    EXPECT_EQ(referee->scorer_visiting->text, "12");
    referee->score_local = 4;
    Frame();
    EXPECT_EQ(referee->scorer_local->text, "4");
    EXPECT_GT(referee->timeToChangeState, 0.0f);  // still held
}

TEST_F(MatchStateMachineTest, GoalFreezesPlayersThenCountsDownToKickOff) {
    PlayerOf(*home).state = Player_State::CONTROLLING;
    PlayerOf(*away).state = Player_State::OPONENT_ATTACK;
    KeeperOf(*awayKeeper).state = GoalKeeper_State::SAQUE_PUERTA;
    Enter(InGameState::GOAL);
    Frame(0.25f);
    for (engine::GameObject* p : {home, away}) {
        EXPECT_EQ(PlayerOf(*p).state, Player_State::SAQUE_BANDA);
        EXPECT_TRUE(AnimOf(*p).IsPlaying("reposo"));
    }
    EXPECT_EQ(KeeperOf(*awayKeeper).state, GoalKeeper_State::RESTING);
    EXPECT_EQ(KeeperOf(*homeKeeper).state, GoalKeeper_State::RESTING);
    EXPECT_FLOAT_EQ(referee->timeToKickOff, 1.25f);

    // The freeze is repeated each frame.
    PlayerOf(*home).state = Player_State::CONTROLLING;
    Frames(5, 0.25f);  // 1.5 s counted: exactly zero is not yet below
    EXPECT_EQ(PlayerOf(*home).state, Player_State::SAQUE_BANDA);
    EXPECT_EQ(referee->state, InGameState::GOAL);
    Frame(0.25f);
    EXPECT_EQ(referee->state, InGameState::KICK_OFF);
    EXPECT_FLOAT_EQ(referee->timeToKickOff, 1.5f);
    Frame(0.25f);
    EXPECT_EQ(referee->state, InGameState::PLAYING);
}

TEST_F(MatchStateMachineTest, GoalCountdownStandsStillWhileTheMatchIsHalted) {
    Goal_Script::statefalg = 1;
    Enter(InGameState::GOAL);
    Frames(20, 0.25f);
    EXPECT_EQ(referee->state, InGameState::GOAL);
    EXPECT_FLOAT_EQ(referee->timeToKickOff, 1.5f);
    EXPECT_EQ(PlayerOf(*home).state, Player_State::SAQUE_BANDA);

    Goal_Script::statefalg = 0;
    Frames(7, 0.25f);
    EXPECT_EQ(referee->state, InGameState::KICK_OFF);
}

// The kick-off resets positions, states, the owner and the drag, and leaves the ball's motion alone.
class KickOffTest : public MatchStateMachineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KickOffTest, ResetsPlayersAndBallButNotItsMotion) {
    const bool kinematic = GetParam();
    center->transform().SetPosition({0.0f, 0.3f, 0.0f});
    PlayerOf(*home).state = Player_State::SAQUE_BANDA;
    PlayerOf(*away).state = Player_State::RESTING;
    KeeperOf(*homeKeeper).state = GoalKeeper_State::SAQUE_PUERTA;
    KeeperOf(*awayKeeper).state = GoalKeeper_State::UP_WITH_BALL;
    ball->owner = home;
    ballBody->drag = 3.0f;
    ballBody->SetVelocity({1.0f, 2.0f, 3.0f});
    ballBody->isKinematic = kinematic;
    const Vec3 velocity = ballBody->velocity();
    Enter(InGameState::KICK_OFF);
    Frame(0.001f);  // too short for a physics step: only the kick-off touches the ball

    EXPECT_EQ(referee->state, InGameState::PLAYING);
    EXPECT_EQ(ball->transform().position(), Vec3(0.0f, 0.3f, 0.0f));
    EXPECT_EQ(ballBody->velocity(), velocity);
    EXPECT_EQ(ballBody->isKinematic, kinematic);
    EXPECT_FLOAT_EQ(ballBody->drag, 0.5f);
    EXPECT_FALSE(ball->owner);
    for (engine::GameObject* p : {home, away}) {
        EXPECT_EQ(PlayerOf(*p).state, Player_State::MOVE_AUTOMATIC);
        EXPECT_EQ(p->transform().position(), PlayerOf(*p).initialPosition);
    }
    EXPECT_EQ(KeeperOf(*homeKeeper).state, GoalKeeper_State::RESTING);
    EXPECT_EQ(KeeperOf(*awayKeeper).state, GoalKeeper_State::RESTING);
    EXPECT_TRUE(Played(world, "Whistle_Long"));
}

INSTANTIATE_TEST_SUITE_P(Kinematic, KickOffTest, ::testing::Bool());

// The kick-off and the goal kick drop a pass tap left over from open play too (the throw-in and
// the corner, which the tap could take, are in the set-piece tests), so that it cannot turn the
// next touch on the computer's carrier into a tackle.
TEST_F(MatchStateMachineTest, KickOffAndGoalKickDropAStalePassTap) {
    for (const InGameState::Value restart : {InGameState::KICK_OFF, InGameState::SAQUE_PUERTA}) {
        SCOPED_TRACE(MatchStateName(restart));
        ball->pressiPhonePassButton = true;
        ball->bPassButton = true;
        Enter(restart);
        Frame();
        EXPECT_FALSE(ball->pressiPhonePassButton);
        EXPECT_FALSE(ball->bPassButton);
    }
}

TEST_F(MatchStateMachineTest, HandBackReturnsTheTakerToPlay) {
    for (InGameState::Value s : {InGameState::SAQUE_BANDA_SACADO, InGameState::CORNER_SACADO}) {
        PlayerOf(*home).state = Player_State::SAQUE_CORNER;
        PlayerOf(*away).state = Player_State::RESTING;
        referee->candidateTosaqueBanda = home;
        Enter(s);
        Frame();
        EXPECT_EQ(referee->state, InGameState::PLAYING) << MatchStateName(s);
        EXPECT_EQ(PlayerOf(*home).state, Player_State::MOVE_AUTOMATIC) << MatchStateName(s);
        EXPECT_EQ(PlayerOf(*away).state, Player_State::RESTING) << MatchStateName(s);
    }
}

}  // namespace
}  // namespace touchline::testing
