// Throw-ins, corners and goal kicks staged by the referee, and the two search helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "match_flow_fixture.hpp"
#include "tests/support/expect_near.hpp"

namespace touchline::testing {
namespace {

constexpr float kForceStep = engine::Time::kFixedDeltaTime;  // dv = F / m x one fixed step

// The ball's velocity once the physics has taken the pending push (mass 1, no gravity, no drag).
Vec3 VelocityAfterRelease(engine::World& world, engine::Rigidbody& body) {
    for (int i = 0; i < 5 && body.velocity() == Vec3(0.0f); ++i) world.Frame(1.0f / 60.0f);
    return body.velocity();
}

// How far a staged position or direction may be from the expected one.
constexpr float kStagedTolerance = 1e-3f;

Vec3 Flat(const Vec3& v) { return engine::Normalized(Vec3(v.x, 0.0f, v.z)); }

// ---- SearchPlayerNearBall ----

struct NearCase {
    const char* name;
    float ballScale;
    std::vector<Vec3> offsets;  // from the ball
    std::vector<bool> unselectable;
    int expected;  // index, or -1 for nobody
};

class SearchPlayerNearBallTest : public MatchFlowTest, public ::testing::WithParamInterface<NearCase> {};

TEST_P(SearchPlayerNearBallTest, PicksTheNearestSelectable) {
    const NearCase& c = GetParam();
    ball->transform().SetLocalScale(Vec3(c.ballScale));
    const Vec3 at = ball->transform().position();
    InGameState_Script::ObjectList list;
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
        engine::GameObject& p = AddPlayer(tags::kHomePlayer, at + c.offsets[i]);
        PlayerOf(p).temporallyUnselectable = c.unselectable[i];
        list.emplace_back(&p);
    }
    engine::GameObject* found = referee->SearchPlayerNearBall(list);
    if (c.expected < 0) {
        EXPECT_EQ(found, nullptr);
    } else {
        EXPECT_EQ(found, list[static_cast<std::size_t>(c.expected)].get());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchPlayerNearBallTest,
    ::testing::Values(NearCase{"Nearest", 1.0f, {{0, 0, 10}, {0, 0, 3}, {4, 0, 0}}, {false, false, false}, 1},
                      NearCase{"TieKeepsEarlier", 1.0f, {{3, 0, 0}, {-3, 0, 0}}, {false, false}, 0},
                      NearCase{"SkipsUnselectable", 1.0f, {{0, 0, 1}, {0, 0, 9}}, {true, false}, 1},
                      NearCase{"AllUnselectable", 1.0f, {{0, 0, 1}, {0, 0, 9}}, {true, true}, -1},
                      NearCase{"ThousandIsTooFar", 1.0f, {{0, 0, 1000}}, {false}, -1},
                      NearCase{"JustInside", 1.0f, {{0, 0, 999}}, {false}, 0},
                      // Measured in the ball's own space: a scaled ball sees the pitch smaller.
                      NearCase{"BallLocalUnits", 2.0f, {{0, 0, 1998}}, {false}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Throw-in ----

class ThrowInTest : public MatchFlowTest {
protected:
    void SetUp() override {
        homeNear = &AddPlayer(tags::kHomePlayer, {30.0f, 0.0f, 8.0f});
        homeFar = &AddPlayer(tags::kHomePlayer, {10.0f, 0.0f, 0.0f});
        awayNear = &AddPlayer(tags::kAwayPlayer, {30.0f, 0.0f, 14.0f});
        awayFar = &AddPlayer(tags::kAwayPlayer, {0.0f, 0.0f, 20.0f});
        Begin();
        referee->postionBanda = {35.0f, 0.5f, 10.0f};
        ball->transform().SetPosition(referee->postionBanda);
    }

    void SetUpThrow(engine::GameObject* lastToucher) {
        referee->lastTouched = lastToucher;
        Enter(InGameState::SAQUE_BANDA);
        Frame();
    }

    engine::GameObject* homeNear = nullptr;
    engine::GameObject* homeFar = nullptr;
    engine::GameObject* awayNear = nullptr;
    engine::GameObject* awayFar = nullptr;
};

enum class Toucher { HomePlayer, AwayPlayer, HomeKeeper, AwayKeeper, Nobody };

struct ThrowerCase {
    const char* name;
    Toucher toucher;
    bool awayThrows;
};

class ThrowerChoiceTest : public ThrowInTest, public ::testing::WithParamInterface<ThrowerCase> {
protected:
    engine::GameObject* ToucherObject(Toucher t) {
        switch (t) {
            case Toucher::HomePlayer: return homeFar;
            case Toucher::AwayPlayer: return awayFar;
            case Toucher::HomeKeeper: return homeKeeper;
            case Toucher::AwayKeeper: return awayKeeper;
            case Toucher::Nobody: return nullptr;
        }
        return nullptr;
    }
};

TEST_P(ThrowerChoiceTest, TheSideThatDidNotTouchLastThrowsFromTheLine) {
    const ThrowerCase& c = GetParam();
    ball->owner = homeFar;
    SetUpThrow(ToucherObject(c.toucher));

    engine::GameObject* taker = c.awayThrows ? awayNear : homeNear;
    ASSERT_EQ(referee->candidateTosaqueBanda.get(), taker);
    EXPECT_EQ(referee->whoLastTouched.get(), ToucherObject(c.toucher));
    EXPECT_EQ(referee->state, InGameState::SAQUE_BANDA_APUNTANDO);
    EXPECT_FALSE(ball->owner);
    for (engine::GameObject* p : {homeNear, homeFar, awayNear, awayFar}) {
        EXPECT_EQ(PlayerOf(*p).state, p == taker ? Player_State::SAQUE_BANDA : Player_State::RESTING);
    }
    // On the line at his own height, the ball held in his hand.
    EXPECT_EQ(taker->transform().position(), Vec3(35.0f, 0.0f, 10.0f));
    EXPECT_TRUE(ballBody->isKinematic);
    ExpectNear(ball->transform().position(), PlayerOf(*taker).hand_bone->transform().position(),
               kStagedTolerance);
    // The pose held a little way into the throw.
    engine::AnimationState& clip = AnimOf(*taker)["saque_banda"];
    EXPECT_TRUE(AnimOf(*taker).IsPlaying("saque_banda"));
    EXPECT_FLOAT_EQ(clip.time, 0.1f);
    EXPECT_FLOAT_EQ(clip.speed, 0.0f);
    // The computer's thrower is kept out of the selection for a second and faces a team-mate.
    const Vec3 faces = c.awayThrows ? awayFar->transform().position() : center->transform().position();
    ExpectNear(taker->transform().forward(), Flat(faces - taker->transform().position()), kStagedTolerance);
    EXPECT_EQ(PlayerOf(*taker).temporallyUnselectable, c.awayThrows);
    if (c.awayThrows) {
        EXPECT_FLOAT_EQ(PlayerOf(*taker).timeToBeSelectable, 1.0f);
    }
    ExpectNear(referee->target_saque_banda, taker->transform().position() + taker->transform().forward(),
               kStagedTolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThrowerChoiceTest,
                         ::testing::Values(ThrowerCase{"HomePlayer", Toucher::HomePlayer, true},
                                           ThrowerCase{"AwayPlayer", Toucher::AwayPlayer, false},
                                           ThrowerCase{"HomeKeeper", Toucher::HomeKeeper, false},
                                           ThrowerCase{"AwayKeeper", Toucher::AwayKeeper, false},
                                           ThrowerCase{"Nobody", Toucher::Nobody, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pass tap from open play that started no pass is still set when the restart is staged.
TEST_F(ThrowInTest, AStaleTapOfThePassButtonDoesNotTakeTheHomeThrow) {
    ball->pressiPhonePassButton = true;
    ball->bPassButton = true;
    SetUpThrow(awayFar);
    EXPECT_FALSE(ball->pressiPhonePassButton);
    EXPECT_FALSE(ball->bPassButton);
    Frames(3);
    EXPECT_EQ(referee->state, InGameState::SAQUE_BANDA_APUNTANDO);
}

TEST_F(ThrowInTest, TheNearestSelectableThrowerIsChosen) {
    PlayerOf(*homeNear).temporallyUnselectable = true;
    SetUpThrow(awayFar);
    EXPECT_EQ(referee->candidateTosaqueBanda.get(), homeFar);
}

// The joystick turns the first facing by ten degrees per unit, whoever throws.
class ThrowerFacingTest : public ThrowInTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ThrowerFacingTest, JoystickTurnsTheInitialFacing) {
    const bool awayThrows = GetParam();
    ball->fHorizontal = 1.5f;
    SetUpThrow(awayThrows ? homeFar : awayFar);
    engine::GameObject& taker = *referee->candidateTosaqueBanda;
    const Vec3 lookTarget = awayThrows ? awayFar->transform().position() : center->transform().position();
    const Vec3 expected =
        engine::AngleAxis(15.0f, engine::kUp) * Flat(lookTarget - taker.transform().position());
    ExpectNear(taker.transform().forward(), expected, kStagedTolerance);
}

INSTANTIATE_TEST_SUITE_P(BothSides, ThrowerFacingTest, ::testing::Bool());

TEST_F(ThrowInTest, HumanAimsWithTheJoystickAndThrowsOnceAtHalfTheClip) {
    SetUpThrow(awayFar);
    engine::GameObject& taker = *homeNear;
    const Vec3 target = referee->target_saque_banda;

    // The aim point slides along the line by a tenth of the deflection per frame.
    ball->fHorizontal = 0.5f;
    Frames(4);
    EXPECT_NEAR(referee->target_saque_banda.z, target.z + 4 * 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(referee->target_saque_banda.x, target.x);
    // He turns to the aim point before it moves on in the same frame.
    const Vec3 lookedAt = referee->target_saque_banda - Vec3(0.0f, 0.0f, 0.05f);
    ExpectNear(taker.transform().forward(), Flat(lookedAt - taker.transform().position()), kStagedTolerance);
    EXPECT_EQ(referee->state, InGameState::SAQUE_BANDA_APUNTANDO);

    ball->fHorizontal = 0.0f;
    ball->bPassButton = true;
    Frame();
    ball->bPassButton = false;
    ASSERT_EQ(referee->state, InGameState::SAQUE_BANDA_SACANDO);
    const Vec3 forward = taker.transform().forward();

    // Held in the hand until the clip is half way, then let go once.
    engine::AnimationState& clip = AnimOf(taker)["saque_banda"];
    float before = clip.normalizedTime();
    int guard = 0;
    while (ballBody->isKinematic && guard++ < 200) {
        ExpectNear(ball->transform().position(), PlayerOf(taker).hand_bone->transform().position(),
                   kStagedTolerance);
        before = clip.normalizedTime();
        Frame();
    }
    ASSERT_FALSE(ballBody->isKinematic);
    EXPECT_GE(before, 0.5f);  // what the referee read in the release frame
    EXPECT_LT(before, 0.5f + kDt / kThrowClipSeconds + 1e-4f);

    const Vec3 v = VelocityAfterRelease(world, *ballBody);
    ExpectNear(v, (forward * 4000.0f + Vec3(0.0f, 1300.0f, 0.0f)) * kForceStep, kStagedTolerance);
    Frames(20);
    EXPECT_LE(engine::Magnitude(ballBody->velocity()), engine::Magnitude(v) + 1e-3f);

    // The clip ends, play is handed back.
    while (referee->state == InGameState::SAQUE_BANDA_SACANDO && guard++ < 300) Frame();
    EXPECT_EQ(referee->state, InGameState::SAQUE_BANDA_SACADO);
    Frame();
    EXPECT_EQ(referee->state, InGameState::PLAYING);
    EXPECT_EQ(PlayerOf(taker).state, Player_State::MOVE_AUTOMATIC);
}

// ---- Corner or goal kick ----

class CornerTest : public MatchFlowTest {
protected:
    void SetUp() override {
        homeTaker = &AddPlayer(tags::kHomePlayer, {28.0f, 0.0f, 48.0f}, TypePlayer::MIDDLER);
        homeAttacker = &AddPlayer(tags::kHomePlayer, {-5.0f, 0.0f, 0.0f}, TypePlayer::ATTACKER);
        homeDefender = &AddPlayer(tags::kHomePlayer, {-5.0f, 0.0f, -30.0f}, TypePlayer::DEFENDER);
        awayTaker = &AddPlayer(tags::kAwayPlayer, {28.0f, 0.0f, 46.0f}, TypePlayer::MIDDLER);
        awayDefender = &AddPlayer(tags::kAwayPlayer, {5.0f, 0.0f, 30.0f}, TypePlayer::DEFENDER);
        awayAttacker = &AddPlayer(tags::kAwayPlayer, {5.0f, 0.0f, 0.0f}, TypePlayer::ATTACKER);

        area = &world.CreateObject("area");
        area->transform().SetPosition({0.0f, 1.0f, 45.0f});
        auto& box = area->AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {20.0f, 2.0f, 10.0f};
        spot = &world.CreateObject("corner spot");
        spot->transform().SetPosition({32.0f, 0.0f, 52.0f});
        line = &world.CreateObject("goal line");
        kickSpot = &world.CreateObject("goal kick spot");
        kickSpot->transform().SetPosition({5.0f, 0.0f, 45.0f});
        kickSpot->transform().SetRotation(engine::AngleAxis(180.0f, engine::kUp));
        Begin();

        ball->transform().SetPosition({30.0f, 0.5f, 53.0f});
        referee->cornerSource = spot;
        referee->areaCorner = area;
        referee->cornerTrigger = line;
        referee->saque_porteria = kickSpot;
        referee->goalKeeper = awayKeeper;
    }

    void SetUpCorner(bool atOponentEnd, engine::GameObject* lastToucher) {
        line->SetTag(atOponentEnd ? tags::kCornerOponent : "Untagged");
        referee->lastTouched = lastToucher;
        Enter(InGameState::CORNER);
        Frame();
    }

    engine::GameObject* homeTaker = nullptr;
    engine::GameObject* homeAttacker = nullptr;
    engine::GameObject* homeDefender = nullptr;
    engine::GameObject* awayTaker = nullptr;
    engine::GameObject* awayDefender = nullptr;
    engine::GameObject* awayAttacker = nullptr;
    engine::GameObject* area = nullptr;
    engine::GameObject* spot = nullptr;
    engine::GameObject* line = nullptr;
    engine::GameObject* kickSpot = nullptr;
};

enum class Restart { GoalKick, HomeCorner, AwayCorner };

struct CornerCase {
    const char* name;
    bool atOponentEnd;
    Toucher toucher;
    Restart expected;
};

class CornerOrGoalKickTest : public CornerTest, public ::testing::WithParamInterface<CornerCase> {
protected:
    engine::GameObject* ToucherObject(Toucher t) {
        switch (t) {
            case Toucher::HomePlayer: return homeDefender;
            case Toucher::AwayPlayer: return awayDefender;
            case Toucher::HomeKeeper: return homeKeeper;
            case Toucher::AwayKeeper: return awayKeeper;
            case Toucher::Nobody: return nullptr;
        }
        return nullptr;
    }
};

TEST_P(CornerOrGoalKickTest, DecidedByTheEndAndWhoTouchedLast) {
    const CornerCase& c = GetParam();
    SetUpCorner(c.atOponentEnd, ToucherObject(c.toucher));
    if (c.expected == Restart::GoalKick) {
        EXPECT_EQ(referee->state, InGameState::SAQUE_PUERTA);
        EXPECT_EQ(PlayerOf(*homeTaker).state, Player_State::MOVE_AUTOMATIC);  // nothing staged yet
        return;
    }
    engine::GameObject* taker = c.expected == Restart::HomeCorner ? homeTaker : awayTaker;
    ASSERT_EQ(referee->candidateTosaqueBanda.get(), taker);
    EXPECT_EQ(referee->state, InGameState::CORNER_APUNTANDO);
    EXPECT_EQ(PlayerOf(*taker).state, Player_State::SAQUE_CORNER);
    EXPECT_EQ(taker->transform().position(), Vec3(32.0f, 0.0f, 52.0f));
    EXPECT_EQ(ball->transform().position(), spot->transform().position());
    EXPECT_TRUE(ballBody->isKinematic);
    EXPECT_TRUE(AnimOf(*taker).IsPlaying("reposo"));
    EXPECT_EQ(PlayerOf(*taker).temporallyUnselectable, c.expected == Restart::AwayCorner);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CornerOrGoalKickTest,
    ::testing::Values(CornerCase{"AwayEndHomePlayer", true, Toucher::HomePlayer, Restart::GoalKick},
                      CornerCase{"AwayEndHomeKeeper", true, Toucher::HomeKeeper, Restart::GoalKick},
                      CornerCase{"AwayEndAwayPlayer", true, Toucher::AwayPlayer, Restart::HomeCorner},
                      CornerCase{"AwayEndAwayKeeper", true, Toucher::AwayKeeper, Restart::HomeCorner},
                      CornerCase{"HomeEndAwayPlayer", false, Toucher::AwayPlayer, Restart::GoalKick},
                      CornerCase{"HomeEndAwayKeeper", false, Toucher::AwayKeeper, Restart::GoalKick},
                      CornerCase{"HomeEndHomePlayer", false, Toucher::HomePlayer, Restart::AwayCorner},
                      CornerCase{"HomeEndHomeKeeper", false, Toucher::HomeKeeper, Restart::AwayCorner}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerTest, OnlyDefendersOfTheDefendingSideAndAttackersOfTheOtherGoIntoTheBox) {
    const Vec3 homeDefenderAt = homeDefender->transform().position();
    const Vec3 awayAttackerAt = awayAttacker->transform().position();
    SetUpCorner(true, awayDefender);  // home corner: away defenders and home attackers scatter
    const engine::Bounds box = area->GetComponent<engine::BoxCollider>()->bounds();
    for (engine::GameObject* p : {awayDefender, homeAttacker}) {
        const Vec3 at = p->transform().position();
        EXPECT_GE(at.x, box.min().x);
        EXPECT_LE(at.x, box.max().x);
        EXPECT_GE(at.z, box.min().z);
        EXPECT_LE(at.z, box.max().z);
        EXPECT_FLOAT_EQ(at.y, 0.0f);  // keeps his own height
    }
    EXPECT_NE(awayDefender->transform().position(), homeAttacker->transform().position());
    EXPECT_EQ(homeDefender->transform().position(), homeDefenderAt);
    EXPECT_EQ(awayAttacker->transform().position(), awayAttackerAt);
    EXPECT_EQ(awayTaker->transform().position(), Vec3(28.0f, 0.0f, 46.0f));  // midfielder stays
}

TEST_F(CornerTest, AStaleTapOfThePassButtonDoesNotTakeTheHomeCorner) {
    ball->pressiPhonePassButton = true;
    ball->bPassButton = true;
    SetUpCorner(true, awayDefender);
    EXPECT_FALSE(ball->pressiPhonePassButton);
    EXPECT_FALSE(ball->bPassButton);
    Frames(3);
    EXPECT_EQ(referee->state, InGameState::CORNER_APUNTANDO);
}

TEST_F(CornerTest, HumanCornerAimsAlongTheCameraRightThenStepsBackAndKicksOnce) {
    // A camera turned a quarter: its right is world -z.
    referee->transform().SetRotation(engine::AngleAxis(90.0f, engine::kUp));
    SetUpCorner(true, awayDefender);
    engine::GameObject& taker = *homeTaker;
    const Vec3 target = referee->target_saque_banda;
    ball->fHorizontal = 1.0f;
    Frames(3);
    ExpectNear(referee->target_saque_banda, target + Vec3(0.0f, 0.0f, -0.3f), kStagedTolerance);

    ball->fHorizontal = 0.0f;
    ball->bPassButton = true;
    Frame();
    ball->bPassButton = false;
    ASSERT_EQ(referee->state, InGameState::CORNER_SACANDO);
    EXPECT_TRUE(AnimOf(taker).IsPlaying("pasos_atras"));

    // Backwards at one unit a second while the step-back clip plays.
    const Vec3 forward = taker.transform().forward();
    const Vec3 from = taker.transform().position();
    Frames(6);
    ExpectNear(taker.transform().position(), from - forward * (6 * kDt), kStagedTolerance);
    int guard = 0;
    while (referee->state == InGameState::CORNER_SACANDO && guard++ < 100) Frame();
    ASSERT_EQ(referee->state, InGameState::CORNER_SACANDO_2);
    EXPECT_TRUE(AnimOf(taker).IsPlaying("saque_esquina"));

    const Vec3 standing = taker.transform().position();
    while (ballBody->isKinematic && guard++ < 200) Frame();
    const Vec3 v = VelocityAfterRelease(world, *ballBody);
    ExpectNear(v, (forward * 7000.0f + Vec3(0.0f, 3300.0f, 0.0f)) * kForceStep, kStagedTolerance);
    while (referee->state == InGameState::CORNER_SACANDO_2 && guard++ < 300) Frame();
    EXPECT_LE(engine::Magnitude(ballBody->velocity()), engine::Magnitude(v) + 1e-3f);
    EXPECT_EQ(taker.transform().position(), standing);  // he does not move while kicking
    EXPECT_EQ(referee->state, InGameState::CORNER_SACADO);
    Frame();
    EXPECT_EQ(referee->state, InGameState::PLAYING);
    EXPECT_EQ(PlayerOf(taker).state, Player_State::MOVE_AUTOMATIC);
}

// The computer aims for three seconds, throw-in or corner alike.
struct ComputerAimCase {
    const char* name;
    InGameState::Value setUp;
    InGameState::Value aiming;
    InGameState::Value released;
};

class ComputerAimTest : public CornerTest, public ::testing::WithParamInterface<ComputerAimCase> {};

TEST_P(ComputerAimTest, ReleasesThreeSecondsAfterAimingStarts) {
    const ComputerAimCase& c = GetParam();
    referee->postionBanda = ball->transform().position();
    line->SetTag("Untagged");  // a home-end line: a home touch gives the opponents a corner
    referee->lastTouched = homeDefender;
    Enter(c.setUp);
    Frame(0.25f);
    ASSERT_EQ(referee->state, c.aiming);
    ball->bPassButton = true;  // the human's button means nothing to the computer
    Frames(12, 0.25f);         // exactly three seconds: not yet below zero
    EXPECT_EQ(referee->state, c.aiming);
    Frame(0.25f);
    EXPECT_EQ(referee->state, c.released);
    EXPECT_FLOAT_EQ(referee->timeToSaqueOponent, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputerAimTest,
    ::testing::Values(ComputerAimCase{"ThrowIn", InGameState::SAQUE_BANDA, InGameState::SAQUE_BANDA_APUNTANDO,
                                      InGameState::SAQUE_BANDA_SACANDO},
                      ComputerAimCase{"Corner", InGameState::CORNER, InGameState::CORNER_APUNTANDO,
                                      InGameState::CORNER_SACANDO}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerTest, GoalKickPlacesTheKeeperBehindTheSpotAndKicksWithAVaryingForce) {
    std::vector<float> forwards;
    for (int kick = 0; kick < 2; ++kick) {
        ball->owner = awayTaker;
        ballBody->isKinematic = false;
        ballBody->SetVelocity(Vec3(0.0f));
        Enter(InGameState::SAQUE_PUERTA);
        Frame();
        engine::Transform& k = awayKeeper->transform();
        EXPECT_LT(engine::Angle(k.rotation(), kickSpot->transform().rotation()), 0.01f);
        ExpectNear(k.position(), Vec3(5.0f, 0.0f, 46.0f),
                   kStagedTolerance);  // the spot faces -z: one step behind is +z
        EXPECT_EQ(ball->transform().position(), kickSpot->transform().position());
        EXPECT_TRUE(ballBody->isKinematic);
        EXPECT_FALSE(ball->owner);
        EXPECT_EQ(KeeperOf(*awayKeeper).state, GoalKeeper_State::SAQUE_PUERTA);
        for (engine::GameObject* p : {homeTaker, awayTaker, awayDefender}) {
            EXPECT_EQ(PlayerOf(*p).state, Player_State::GO_ORIGIN);
        }
        ASSERT_EQ(referee->state, InGameState::SAQUE_PUERTA_CARRERILLA);

        const Vec3 forward = k.forward();
        int guard = 0;
        while (referee->state == InGameState::SAQUE_PUERTA_CARRERILLA && guard++ < 100) Frame();
        ASSERT_EQ(referee->state, InGameState::SAQUE_PUERTA_SACANDO);
        while (ballBody->isKinematic && guard++ < 200) Frame();
        const Vec3 v = VelocityAfterRelease(world, *ballBody);
        EXPECT_NEAR(v.y, 3000.0f * kForceStep, 1e-3f);
        const float along = glm::dot(v, forward) / kForceStep;
        EXPECT_GE(along, 5000.0f - 0.5f);
        EXPECT_LE(along, 12000.0f + 0.5f);
        forwards.push_back(along);
        while (referee->state == InGameState::SAQUE_PUERTA_SACANDO && guard++ < 300) Frame();
        EXPECT_EQ(referee->state, InGameState::PLAYING);
        EXPECT_EQ(KeeperOf(*awayKeeper).state, GoalKeeper_State::GO_ORIGIN);
    }
    EXPECT_NE(forwards[0], forwards[1]);
}

// ---- Restarts that cannot be staged as written ----

TEST_F(ThrowInTest, AThrowerIsFoundEvenWhenEveryoneOfHisSideIsUnselectable) {
    PlayerOf(*homeNear).temporallyUnselectable = true;
    PlayerOf(*homeFar).temporallyUnselectable = true;
    SetUpThrow(awayFar);
    EXPECT_EQ(referee->candidateTosaqueBanda.get(), homeNear);
    EXPECT_EQ(referee->state, InGameState::SAQUE_BANDA_APUNTANDO);
}

TEST_F(ThrowInTest, ALoneComputerThrowerFacesTheCentre) {
    world.Destroy(*awayFar);
    SetUpThrow(homeFar);
    ASSERT_EQ(referee->candidateTosaqueBanda.get(), awayNear);
    ExpectNear(awayNear->transform().forward(),
               Flat(center->transform().position() - awayNear->transform().position()), kStagedTolerance);
}

// A throw toward a team-mate along the line or off the pitch would never come in and would be
// taken again the same way: the computer's thrower then faces the centre instead.
TEST_F(ThrowInTest, TheComputerThrowsToATeamMateOnlyIntoThePitch) {
    struct Case {
        const char* name;
        Vec3 mateAt;  // the thrower stands at (35, 0, 10)
        bool facesMate;
    };
    const Case cases[] = {
        {"in the pitch", {28.0f, 0.0f, 8.0f}, true},
        {"in the pitch, well up the line", {31.0f, 0.0f, 16.0f}, true},
        {"along the line", {35.0f, 0.0f, 17.0f}, false},
        {"nearly along it", {34.0f, 0.0f, 17.0f}, false},
        {"off the pitch", {42.0f, 0.0f, 10.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        awayFar->transform().SetPosition(c.mateAt);
        PlayerOf(*awayNear).temporallyUnselectable = false;
        awayNear->transform().SetPosition({30.0f, 0.0f, 14.0f});
        ball->transform().SetPosition(referee->postionBanda);
        SetUpThrow(homeFar);
        ASSERT_EQ(referee->candidateTosaqueBanda.get(), awayNear);
        const Vec3 target = c.facesMate ? c.mateAt : center->transform().position();
        ExpectNear(awayNear->transform().forward(), Flat(target - awayNear->transform().position()),
                   kStagedTolerance);
    }
}

TEST_F(ThrowInTest, ASideWithNobodyOnThePitchGivesPlayBackWithTheBallLoose) {
    world.Destroy(*awayNear);
    world.Destroy(*awayFar);
    ballBody->isKinematic = true;
    SetUpThrow(homeFar);
    EXPECT_EQ(referee->state, InGameState::PLAYING);
    EXPECT_FALSE(ballBody->isKinematic);
    EXPECT_EQ(PlayerOf(*homeNear).state, Player_State::MOVE_AUTOMATIC);
}

TEST_F(ThrowInTest, AThrowerWithoutTheClipStillLetsTheBallGo) {
    // A player whose animation lacks the throw: the ball must not stay frozen in his hand.
    engine::GameObject& bare = world.CreateObject("bare");
    bare.SetTag(tags::kHomePlayer);
    bare.transform().SetPosition({34.0f, 0.0f, 10.0f});
    bare.AddComponent<engine::Animation>();
    bare.AddComponent<Player_Script>().SetEnabled(false);
    PlayerOf(bare).temporallyUnselectable = false;
    referee->players.emplace_back(&bare);
    SetUpThrow(awayFar);
    ASSERT_EQ(referee->candidateTosaqueBanda.get(), &bare);
    ball->bPassButton = true;
    Frames(3);
    EXPECT_FALSE(ballBody->isKinematic);
    EXPECT_EQ(referee->state, InGameState::PLAYING);
}

}  // namespace
}  // namespace touchline::testing
