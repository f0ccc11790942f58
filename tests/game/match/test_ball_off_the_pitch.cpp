// A ball off the pitch in open play is out however it got there, and a throw-in whose ball never
// comes into the field is taken again by the same side from the same place. The line triggers
// reach over the ground beyond their lines, as the match scene builds them.
#include <gtest/gtest.h>

#include "game/match/banda_script.hpp"
#include "game/match/corner_script.hpp"
#include "match_flow_fixture.hpp"

namespace touchline::testing {
namespace {

constexpr float kTouchlineX = 34.0f;
constexpr float kGoalLineZ = 52.5f;
constexpr float kBallRadius = 0.2f;                              // the fixture's ball
constexpr float kInnerFaceX = kTouchlineX + 2.0f * kBallRadius;  // out once wholly over the line
constexpr float kGroundBeyond = 100.0f;

class BallOffThePitchTest : public MatchFlowTest {
protected:
    void SetUp() override {
        Box("touchline", {kInnerFaceX + kGroundBeyond * 0.5f, 0.0f, 0.0f},
            {kGroundBeyond, 200.0f, 2.0f * (kGoalLineZ + kGroundBeyond)})
            .AddComponent<Banda_Script>();
        engine::GameObject& goalLine =
            Box("goal line", {0.0f, 0.0f, kGoalLineZ + 2.0f * kBallRadius + kGroundBeyond * 0.5f},
                {2.0f * (kTouchlineX + kGroundBeyond), 200.0f, kGroundBeyond});
        goalLine.SetTag(tags::kCornerOponent);
        auto& corner = goalLine.AddComponent<Corner_Script>();
        corner.downPosition = &AddObject("down", {kTouchlineX, 0.0f, kGoalLineZ});
        corner.upPosition = &AddObject("up", {-kTouchlineX, 0.0f, kGoalLineZ});
        corner.area = &AddObject("area", {0.0f, 0.0f, 44.0f});
        corner.punto_saque_puerta = &AddObject("goal kick spot", {0.0f, 0.0f, 47.0f});
        corner.goalKeeper = awayKeeper;

        homeToucher = &AddPlayer(tags::kHomePlayer, {20.0f, 0.0f, 0.0f});
        taker = &AddPlayer(tags::kAwayPlayer, {31.0f, 0.0f, 10.0f});
        mate = &AddPlayer(tags::kAwayPlayer, {20.0f, 0.0f, 14.0f});
        // Heavy enough that a throw moves it at walking pace and it stays where it is thrown.
        ballBody->mass = 40.0f;
        Begin();
        referee->timeToChangeState = -1.0f;
    }

    engine::GameObject& Box(const char* name, Vec3 at, Vec3 size) {
        engine::GameObject& o = AddObject(name, at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.isStatic = true;
        box.size = size;
        return o;
    }

    void PutBall(Vec3 at) {
        ballBody->SetVelocity(Vec3(0.0f));
        ball->transform().SetPosition(at);
    }

    // Frames until the match is in `s`, at most `limit`; true if it got there.
    bool RunUntil(InGameState::Value s, int limit = 900) {
        for (int i = 0; i < limit && referee->state != s; ++i) Frame();
        return referee->state == s;
    }

    engine::GameObject* homeToucher = nullptr;
    engine::GameObject* taker = nullptr;
    engine::GameObject* mate = nullptr;
};

// A ball that is already off the pitch when play resumes (a restart that left it there, say)
// never enters a trigger, yet it is out.
TEST_F(BallOffThePitchTest, ABallFoundOffThePitchWhenPlayResumesIsOut) {
    struct Case {
        const char* name;
        Vec3 at;
        InGameState::Value restart;
        Vec3 throwFrom;  // for a throw-in
    };
    const Case cases[] = {
        {"just over the touchline", {34.3f, 0.5f, 10.0f}, InGameState::SAQUE_BANDA, {34.3f, 0.5f, 10.0f}},
        {"far beyond the touchline",
         {53.0f, 0.5f, 10.0f},
         InGameState::SAQUE_BANDA,
         {kInnerFaceX, 0.5f, 10.0f}},
        {"beyond the touchline and the goal line",
         {60.0f, 0.5f, 90.0f},
         InGameState::SAQUE_BANDA,
         {kInnerFaceX, 0.5f, kGoalLineZ}},
        {"behind the goal line", {10.0f, 0.5f, 60.0f}, InGameState::CORNER, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        referee->state = InGameState::SAQUE_BANDA_SACADO;  // its step hands play back
        referee->timeToChangeState = -1.0f;
        referee->candidateTosaqueBanda = taker;
        PutBall(c.at);
        Frames(3);
        EXPECT_EQ(referee->state, c.restart);
        if (c.restart == InGameState::SAQUE_BANDA) {
            EXPECT_NEAR(engine::Distance(referee->postionBanda, c.throwFrom), 0.0f, 1e-3f);
        }
        // Leave the ground beyond the lines before the next case.
        referee->state = InGameState::GOAL;
        PutBall({0.0f, 0.5f, 0.0f});
        Frames(2);
    }
}

struct ThrowCase {
    const char* name;
    int aimFrames;   // the human holds the stick to one side this long before he throws
    Vec3 firstFace;  // the point he faces when the throw is set up (the centre spot)
    bool comesIn;
};

class ThrowInThatNeverComesIn : public BallOffThePitchTest,
                                public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowInThatNeverComesIn, IsTakenAgainBySameSideFromTheSamePlace) {
    const ThrowCase& c = GetParam();
    center->transform().SetPosition(c.firstFace);
    referee->lastTouched = mate;  // the home side throws; the human aims
    PutBall({34.5f, 0.5f, 10.0f});
    Frames(2);
    ASSERT_EQ(referee->state, InGameState::SAQUE_BANDA);
    const Vec3 spot = referee->postionBanda;
    ASSERT_TRUE(RunUntil(InGameState::SAQUE_BANDA_APUNTANDO));
    ball->fHorizontal = 1.0f;  // the aim point runs along the line
    Frames(c.aimFrames);
    ball->fHorizontal = 0.0f;
    ball->bPassButton = true;
    ASSERT_TRUE(RunUntil(InGameState::SAQUE_BANDA_SACADO));
    ball->bPassButton = false;
    ASSERT_TRUE(RunUntil(InGameState::PLAYING, 2));
    // An opponent touched the ball before it went out in the first place; the throw is the home
    // side's all the same.
    referee->lastTouched = mate;
    Frames(30);
    if (c.comesIn) {
        EXPECT_EQ(referee->state, InGameState::PLAYING);
        EXPECT_FALSE(referee->throwInOutside);
        return;
    }
    ASSERT_EQ(referee->state, InGameState::SAQUE_BANDA);
    EXPECT_NEAR(engine::Distance(referee->postionBanda, spot), 0.0f, 1e-4f);
    ASSERT_TRUE(RunUntil(InGameState::SAQUE_BANDA_APUNTANDO));
    ASSERT_TRUE(referee->candidateTosaqueBanda);
    EXPECT_TRUE(referee->candidateTosaqueBanda->CompareTag(tags::kHomePlayer));
    EXPECT_NEAR(referee->candidateTosaqueBanda->transform().position().x, spot.x, 1e-4f);
    EXPECT_NEAR(referee->candidateTosaqueBanda->transform().position().z, spot.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThrowInThatNeverComesIn,
                         ::testing::Values(ThrowCase{"AwayFromThePitch", 0, {60.0f, 0.0f, 10.0f}, false},
                                           ThrowCase{"AlongTheLine", 300, {0.0f, 0.0f, 0.0f}, false},
                                           ThrowCase{"IntoThePitch", 0, {0.0f, 0.0f, 0.0f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the thrown ball has been in the field it is in play: going out again is a new throw-in,
// for the side that did not touch it last.
TEST_F(BallOffThePitchTest, AThrowThatCameInGoesToTheOtherSideWhenTheBallGoesOutAgain) {
    referee->lastTouched = homeToucher;
    PutBall({34.5f, 0.5f, 10.0f});
    Frames(2);
    ASSERT_TRUE(RunUntil(InGameState::PLAYING));
    Frames(30);
    ASSERT_FALSE(referee->throwInOutside);
    referee->lastTouched = mate;  // an opponent touched it last
    PutBall({34.5f, 0.5f, -10.0f});
    Frames(2);
    ASSERT_EQ(referee->state, InGameState::SAQUE_BANDA);
    ASSERT_TRUE(RunUntil(InGameState::SAQUE_BANDA_APUNTANDO));
    EXPECT_TRUE(referee->candidateTosaqueBanda->CompareTag(tags::kHomePlayer));
}

}  // namespace
}  // namespace touchline::testing
