// The keeper: his catch, his hold of the ball until the throw, his rush at a near ball and his
// way back to his spot.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/common/tags.hpp"
#include "game/match/in_game_state_script.hpp"
#include "tests/game/keepers/keeper_fixture.hpp"

namespace touchline::testing {
namespace {

using KS = GoalKeeper_State;

// A player walks into the ball while the keeper is in `state`.
struct HoldCase {
    const char* label;
    const char* intruder;
    KS::Value state;
    const char* clip;  // playing in that state
    bool kinematic;
    bool keeperKeepsIt;
};

class KeeperHold : public KeeperFixture, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(KeeperHold, NobodyTakesTheBallOutOfHisHandsBeforeHeLetsGo) {
    const HoldCase& c = GetParam();
    // Facing the keeper, a step in front of him.
    Player_Script& p = AddPlayer("Intruder", c.intruder, kKeeperSpot + Vec3(0.0f, 0.0f, 1.1f), 180.0f);
    Frames(1);
    Selectable(p);
    p.state = Player_State::SAQUE_BANDA;  // stands still
    ball->bPassButton = true;             // a home player would tackle if he could
    keeper->state = c.state;
    if (c.clip) KeeperClips().Play(c.clip);
    ballBody->isKinematic = c.kinematic;
    hand->transform().SetLocalPosition({0.0f, 0.5f, 0.75f});  // at the intruder's shins
    PlaceBall(hand->transform().position());
    Frames(3);
    if (c.keeperKeepsIt) {
        EXPECT_EQ(ball->owner.get(), nullptr);
        EXPECT_EQ(p.state, Player_State::SAQUE_BANDA);
        EXPECT_NE(referee->lastTouched.get(), &p.gameObject());
    } else {
        EXPECT_EQ(ball->owner.get(), &p.gameObject()) << "a thrown ball is anybody's";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeeperHold,
    ::testing::Values(
        HoldCase{"HomePlayerWhileHeCatches", tags::kHomePlayer, KS::GET_BALL_DOWN,
                 "portero_parada_frontal_rasa", false, true},
        HoldCase{"ComputerWhileHeCatches", tags::kAwayPlayer, KS::GET_BALL_DOWN,
                 "portero_parada_frontal_rasa", false, true},
        HoldCase{"ComputerWhileHeLifts", tags::kAwayPlayer, KS::UP_WITH_BALL, "portero_levanta_balon", false,
                 true},
        HoldCase{"HomePlayerWhileHeHolds", tags::kHomePlayer, KS::UP_WITH_BALL, nullptr, true, true},
        HoldCase{"ComputerBeforeTheRelease", tags::kAwayPlayer, KS::PASS_HAND, "portero_saque_mano_alto",
                 true, true},
        HoldCase{"ComputerAfterTheRelease", tags::kAwayPlayer, KS::PASS_HAND, "portero_saque_mano_alto",
                 false, false},
        HoldCase{"HomePlayerWhenHeRunsBack", tags::kHomePlayer, KS::GO_ORIGIN, nullptr, false, false}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.label); });

// ---- The catch ----

struct CatchCase {
    const char* label;
    KS::Value keeperState;
    InGameState::Value matchState;
    float ballHeight;  // above his feet
    bool touched;      // he becomes the last to touch the ball
    bool caught;
};

class KeeperCatch : public KeeperFixture, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(KeeperCatch, CatchesALowBallInPlayFromTheStatesThatMay) {
    const CatchCase& c = GetParam();
    engine::GameObject& carrier = world.CreateObject("Carrier");
    Frames(1);
    keeper->state = c.keeperState;
    // The contact comes in the physics step, before his own step of the frame.
    if (c.keeperState == KS::GET_BALL_DOWN) KeeperClips().Play("portero_parada_frontal_rasa");
    referee->state = c.matchState;
    ball->owner = &carrier;
    PlaceBall(AtKeeper(c.ballHeight));
    Frames(1);
    EXPECT_EQ(referee->lastTouched.get() == keeperObject, c.touched);
    EXPECT_EQ(keeper->state == KS::GET_BALL_DOWN, c.caught) << KeeperStateName(keeper->state);
    EXPECT_EQ(KeeperClips().IsPlaying("portero_parada_frontal_rasa"), c.caught);
    EXPECT_EQ(ball->owner.get() == nullptr, c.caught) << "a catch takes the ball from its carrier";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeeperCatch,
    ::testing::Values(
        CatchCase{"LowFromRest", KS::RESTING, InGameState::PLAYING, 0.2f, true, true},
        CatchCase{"LowOnTheWayBack", KS::GO_ORIGIN, InGameState::PLAYING, 0.2f, true, true},
        CatchCase{"LowWhileRushing", KS::STOLE_BALL, InGameState::PLAYING, 0.3f, true, true},
        CatchCase{"AgainWhileCatching", KS::GET_BALL_DOWN, InGameState::PLAYING, 0.2f, true, true},
        CatchCase{"JustUnderTheCatchHeight", KS::RESTING, InGameState::PLAYING, 0.34f, true, true},
        CatchCase{"JustOverTheCatchHeight", KS::RESTING, InGameState::PLAYING, 0.4f, true, false},
        CatchCase{"ChestHigh", KS::STOLE_BALL, InGameState::PLAYING, 1.2f, true, false},
        CatchCase{"WhileLifting", KS::UP_WITH_BALL, InGameState::PLAYING, 0.2f, false, false},
        CatchCase{"WhileThrowing", KS::PASS_HAND, InGameState::PLAYING, 0.2f, false, false},
        CatchCase{"DuringAGoalKick", KS::SAQUE_PUERTA, InGameState::PLAYING, 0.2f, false, false},
        CatchCase{"DivingLeft", KS::JUMP_LEFT, InGameState::PLAYING, 0.2f, false, false},
        CatchCase{"DivingRightLow", KS::JUMP_RIGHT_RASO, InGameState::PLAYING, 0.2f, false, false},
        CatchCase{"DuringAThrowIn", KS::RESTING, InGameState::SAQUE_BANDA_APUNTANDO, 0.2f, false, false},
        CatchCase{"DuringACorner", KS::STOLE_BALL, InGameState::CORNER_SACANDO, 0.2f, false, false},
        CatchCase{"DuringHisGoalKick", KS::RESTING, InGameState::SAQUE_PUERTA_CARRERILLA, 0.2f, false,
                  false}),
    [](const ::testing::TestParamInfo<CatchCase>& info) { return std::string(info.param.label); });

// ---- The rush and the way back ----

class KeeperPlay : public KeeperFixture {};

TEST_F(KeeperPlay, RushesABallNearerThanTenAndFacesItFlat) {
    struct RushCase {
        Vec3 offset;  // the ball from his feet
        bool rushes;
    };
    for (const RushCase& c : {RushCase{{0.0f, 0.0f, 9.9f}, true}, RushCase{{0.0f, 0.0f, 10.1f}, false},
                              RushCase{{6.0f, 0.0f, 7.9f}, true}, RushCase{{6.0f, 0.0f, 8.1f}, false},
                              RushCase{{0.0f, 3.0f, 9.4f}, true}, RushCase{{0.0f, 3.0f, 9.6f}, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "ball at +" << c.offset.x << ", " << c.offset.y << ", " << c.offset.z);
        keeperObject->transform().SetPosition(kKeeperSpot);
        keeper->state = KS::RESTING;
        PlaceBall(kKeeperSpot + c.offset);
        Frames(1);
        EXPECT_EQ(keeper->state, c.rushes ? KS::STOLE_BALL : KS::RESTING);
        const Vec3 flat = engine::Normalized(Vec3(c.offset.x, 0.0f, c.offset.z));
        EXPECT_NEAR(glm::distance(keeperObject->transform().forward(), flat), 0.0f, 1e-3f)
            << "faces the ball";
    }
}

TEST_F(KeeperPlay, RushRunsAtTheBallAtSixASecondTurningTenDegreesAFrame) {
    Frames(1);
    keeper->state = KS::STOLE_BALL;
    PlaceBall(kKeeperSpot + Vec3(8.0f, 0.0f, 0.01f));  // almost square to his right
    Frames(1);
    EXPECT_NEAR(engine::Angle(keeperObject->transform().rotation(), Quat(1.0f, 0.0f, 0.0f, 0.0f)), 10.0f,
                0.2f);
    Frames(29);
    EXPECT_NEAR(glm::distance(keeperObject->transform().position(), kKeeperSpot), 0.0f + 30 * 0.1f, 0.6f)
        << "30 frames at 6 a second, bending as he turns";
    EXPECT_TRUE(KeeperClips().IsPlaying("corriendo"));
    EXPECT_EQ(keeper->state, KS::STOLE_BALL) << "he runs until something else stops him";
}

// The goal kick moves and animates him; he neither rushes a near ball nor turns to it himself.
TEST_F(KeeperPlay, TakingAGoalKickHeDoesNothingOfHisOwn) {
    Frames(1);
    keeper->state = KS::SAQUE_PUERTA;
    keeperObject->transform().SetRotation(engine::AngleAxis(40.0f, engine::kUp));
    PlaceBall(kKeeperSpot + Vec3(-3.0f, 0.0f, 2.0f));
    Frames(30);
    EXPECT_EQ(keeper->state, KS::SAQUE_PUERTA);
    EXPECT_NEAR(glm::distance(keeperObject->transform().position(), kKeeperSpot), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Angle(keeperObject->transform().rotation(), engine::AngleAxis(40.0f, engine::kUp)),
                0.0f, 1e-3f);
}

TEST_F(KeeperPlay, GoesBackToHisSpotAndRestsWithinAStepOfIt) {
    Frames(1);  // records his spot
    for (const Vec3 away : {Vec3(4.0f, 0.0f, 3.0f), Vec3(-6.0f, 0.0f, 8.0f), Vec3(0.5f, 0.0f, 0.5f)}) {
        SCOPED_TRACE(::testing::Message() << "from +" << away.x << ", " << away.z);
        keeperObject->transform().SetPosition(kKeeperSpot + away);
        keeperObject->transform().SetRotation(engine::AngleAxis(150.0f, engine::kUp));
        keeper->state = KS::GO_ORIGIN;
        int frames = 0;
        while (keeper->state == KS::GO_ORIGIN && frames < 600) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(keeper->state, KS::RESTING);
        EXPECT_LT(glm::distance(keeperObject->transform().position(), kKeeperSpot), 1.0f + 0.1f);
        EXPECT_LT(frames, 60 * 4) << "at six a second he is home in a few seconds";
    }
}

// ---- From the catch to the throw ----

// The save clip, the lift clip, a first hold of one second, then the throw, which lets the ball
// go at 0.65 of its clip and sends him home when it ends.
TEST_F(KeeperPlay, CatchLiftHoldAndThrowFollowTheirClips) {
    Frames(1);
    PlaceBall(AtKeeper(0.2f));
    Frames(1);
    ASSERT_EQ(keeper->state, KS::GET_BALL_DOWN);
    struct Mark {
        const char* what;
        float at;  // seconds after the catch
        float seen = -1.0f;
    };
    Mark marks[] = {{"lift", kSaveSeconds},
                    {"hold", kSaveSeconds + kLiftSeconds},
                    {"throw", kSaveSeconds + kLiftSeconds + 1.0f},
                    {"release", kSaveSeconds + kLiftSeconds + 1.0f + 0.65f * kThrowSeconds},
                    {"home", kSaveSeconds + kLiftSeconds + 1.0f + kThrowSeconds}};
    float t = 0.0f;
    bool heldInHand = true;
    Vec3 thrown{0.0f};
    for (int i = 0; i < 60 * 4 && keeper->state != KS::GO_ORIGIN; ++i) {
        const KS::Value before = keeper->state;
        const bool kinematicBefore = ballBody->isKinematic;
        Frames(1);
        t += kDt;
        if (before == KS::GET_BALL_DOWN && keeper->state == KS::UP_WITH_BALL) marks[0].seen = t;
        if (!kinematicBefore && ballBody->isKinematic) marks[1].seen = t;
        if (before == KS::UP_WITH_BALL && keeper->state == KS::PASS_HAND) marks[2].seen = t;
        if (kinematicBefore && !ballBody->isKinematic) {
            marks[3].seen = t;
            Frames(1);  // the push lands in the next physics step
            t += kDt;
            thrown = ballBody->velocity();
        }
        if (keeper->state == KS::GO_ORIGIN) marks[4].seen = t;
        if (ballBody->isKinematic || keeper->state == KS::GET_BALL_DOWN) {
            heldInHand = heldInHand &&
                         glm::distance(ball->transform().position(), hand->transform().position()) < 1e-4f;
        }
    }
    for (const Mark& m : marks) EXPECT_NEAR(m.seen, m.at, 2.5f * kDt) << m.what;
    EXPECT_TRUE(heldInHand) << "the ball stays in his hand until the release";
    EXPECT_GT(thrown.z, 10.0f) << "thrown forward";
    EXPECT_GT(thrown.y, 0.0f) << "and up";
    EXPECT_GE(keeper->timeToSacar, 2.0f) << "the next hold is drawn anew";
    EXPECT_LE(keeper->timeToSacar, 5.0f);
}

// However far behind him or in front of him the clips swing his hand, the ball in his hands never
// crosses his own goal line: on his line he would otherwise carry it into his own goal.
TEST_F(KeeperPlay, TheBallInHisHandsStaysOutOfHisGoal) {
    struct Case {
        const char* label;
        const char* tag;
        float lineZ;
        float handBehind;  // metres behind his body, toward his goal
        float expectedZ;
    };
    const Case cases[] = {
        {"home keeper, hand over the line", tags::kHomeKeeper, -52.5f, 0.8f, -52.5f},
        {"home keeper, hand short of it", tags::kHomeKeeper, -52.5f, 0.1f, -52.4f},
        {"opponent keeper, hand over the line", tags::kAwayKeeper, 52.5f, 0.8f, 52.5f},
    };
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // On his line, facing up the pitch.
        const float up = c.lineZ < 0.0f ? 1.0f : -1.0f;
        keeperObject->SetTag(c.tag);
        keeperObject->transform().SetPosition({0.0f, 0.25f, c.lineZ + up * 0.2f});
        keeperObject->transform().LookAt({0.0f, 0.25f, 0.0f});
        hand->transform().SetLocalPosition({0.2f, 1.1f, -c.handBehind});
        for (const KS::Value s : {KS::GET_BALL_DOWN, KS::UP_WITH_BALL, KS::PASS_HAND}) {
            SCOPED_TRACE(KeeperStateName(s));
            keeper->state = s;
            ballBody->isKinematic = s != KS::GET_BALL_DOWN;
            if (s == KS::GET_BALL_DOWN) KeeperClips().Play("portero_parada_frontal_rasa");
            if (s == KS::PASS_HAND) KeeperClips().Play("portero_saque_mano_alto");
            Frames(1);
            EXPECT_NEAR(ball->transform().position().z, c.expectedZ, 1e-4f);
            EXPECT_NEAR(ball->transform().position().x, hand->transform().position().x, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace touchline::testing
