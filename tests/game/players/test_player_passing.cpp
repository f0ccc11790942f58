// Passes and shots: who receives, how hard and where the ball goes, and how the buttons start them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animation.hpp"
#include "game/common/tags.hpp"
#include "tests/game/players/player_fixture.hpp"

namespace touchline::testing {
namespace {

class PlayerPassing : public PlayerFixture {
protected:
    // Gives `p` the ball at its feet and starts its pass clip, as a carrier's decision does.
    void StartPass(Player_Script& p) {
        PlaceBall(AtFeet(p));
        ball->owner = &p.gameObject();
        p.state = Player_State::PASSING;
        p.gameObject().GetComponent<engine::Animation>()->Play("pase");
    }
    // Frames until the carrier lets go of the ball; false if it never does.
    bool UntilReleased(int maxFrames = 120) {
        for (int i = 0; i < maxFrames && ball->owner; ++i) Frames(1);
        return !ball->owner;
    }
    // The human's player: steered, carrying, and the buttons as given.
    void Steer(Player_Script& p) {
        ball->inputPlayer = &p.gameObject();
        ball->owner = &p.gameObject();
        PlaceBall(AtFeet(p));
        p.state = Player_State::CONTROLLING;
    }
    Vec3 Flat(Vec3 v) const { return {v.x, 0.0f, v.z}; }
};

bool Plays(Player_Script& p, const char* clip) {
    return p.gameObject().GetComponent<engine::Animation>()->IsPlaying(clip);
}

TEST_F(PlayerPassing, HomePassGoesToTheStraightestTeammateAndHandsOverControl) {
    Player_Script& passer = AddPlayer("Passer", tags::kHomePlayer, {0, 0.25f, 0});
    Player_Script& target = AddPlayer("Target", tags::kHomePlayer, {2, 0.25f, 8});
    Player_Script& wider = AddPlayer("Wider", tags::kHomePlayer, {-4.5f, 0.25f, 6});
    Player_Script& far = AddPlayer("Far", tags::kHomePlayer, {0, 0.25f, 16});
    Player_Script& behind = AddPlayer("Behind", tags::kHomePlayer, {0, 0.25f, -5});
    Frames(1);
    for (Player_Script* p : {&wider, &far, &behind}) p->state = Player_State::SAQUE_BANDA;
    target.state = Player_State::RESTING;
    Selectable(target);

    Steer(passer);
    ball->bPassButton = true;
    ball->pressiPhonePassButton = true;
    Frames(1);
    EXPECT_EQ(passer.state, Player_State::PASSING);
    EXPECT_TRUE(Plays(passer, "pase"));
    EXPECT_FALSE(ball->pressiPhonePassButton);
    EXPECT_TRUE(passer.temporallyUnselectable) << "out of the selection while passing";
    ball->bPassButton = false;

    ASSERT_TRUE(UntilReleased());
    EXPECT_EQ(ball->inputPlayer.get(), &target.gameObject());
    const Vec3 v = ballBody->velocity();
    const Vec3 toTarget =
        engine::Normalized(Flat(target.transform().position() - passer.transform().position()));
    EXPECT_NEAR(glm::dot(engine::Normalized(Flat(v)), toTarget), 1.0f, 1e-3f);
    EXPECT_NEAR(engine::Magnitude(Flat(v)), 15.0f, 1e-3f) << "8 away: 11.5, raised to the minimum";
    EXPECT_FLOAT_EQ(v.y, 1.0f);

    // The ball flies on and the receiver takes it with a touch.
    const int soundsBefore = TouchSounds();
    for (int i = 0; i < 90 && ball->owner.get() != &target.gameObject(); ++i) Frames(1);
    EXPECT_EQ(ball->owner.get(), &target.gameObject());
    EXPECT_EQ(referee->lastTouched.get(), &target.gameObject());
    EXPECT_GT(TouchSounds(), soundsBefore);
}

struct ReleaseCase {
    const char* label;
    const char* tag;
    Vec3 passer;
    float passerYaw;
    Vec3 mate;  // the only teammate
    bool handsOver;
    // Expected horizontal direction (normalised here) and speed, and the lift range.
    Vec3 direction;
    float speed;
    float liftMin, liftMax;
};

class PassRelease : public PlayerPassing, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(PassRelease, BallLeavesAsExpected) {
    const ReleaseCase& c = GetParam();
    Player_Script& passer = AddPlayer("Passer", c.tag, c.passer, c.passerYaw);
    Player_Script& mate = AddPlayer("Mate", c.tag, c.mate);
    Frames(1);
    mate.state = Player_State::SAQUE_BANDA;
    StartPass(passer);
    ASSERT_TRUE(UntilReleased());

    EXPECT_EQ(ball->inputPlayer.get() == &mate.gameObject(), c.handsOver);
    const Vec3 v = ballBody->velocity();
    EXPECT_NEAR(glm::dot(engine::Normalized(Flat(v)), engine::Normalized(c.direction)), 1.0f, 1e-3f);
    EXPECT_NEAR(engine::Magnitude(Flat(v)), c.speed, 1e-2f);
    EXPECT_GE(v.y, c.liftMin);
    EXPECT_LE(v.y, c.liftMax);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassRelease,
    ::testing::Values(
        // Nobody within 5 to the side: straight ahead at 20 with a lift of 2.
        ReleaseCase{"HomeNoReceiverStraightAhead",
                    tags::kHomePlayer,
                    {0, 0.25f, 0},
                    0.0f,
                    {6, 0.25f, 8},
                    false,
                    {0, 0, 1},
                    20.0f,
                    2.0f,
                    2.0f},
        // Close to the attacked goal the pass becomes a shot, yet the receiver is still handed control.
        ReleaseCase{"HomeBeyond31ShootsAtGoal",
                    tags::kHomePlayer,
                    {10, 0.25f, 35},
                    0.0f,
                    {11, 0.25f, 40},
                    true,
                    {-10, 0, 20.9f},
                    25.0f,
                    0.0f,
                    2.0f},
        // The computer's receiver: in front, within 15 to the side; 50 away caps the power at 40.
        ReleaseCase{"ComputerFarReceiverCapsPower",
                    tags::kAwayPlayer,
                    {0, 0.25f, 20},
                    180.0f,
                    {-10, 0.25f, -29},
                    true,
                    {-10, 0, -49},
                    40.0f,
                    1.0f,
                    1.0f},
        // The computer defends the +z goal: its passes there stay passes.
        ReleaseCase{"ComputerBeyond31StaysAPass",
                    tags::kAwayPlayer,
                    {0, 0.25f, 40},
                    180.0f,
                    {3, 0.25f, 30},
                    true,
                    {3, 0, -10},
                    15.0f,
                    1.0f,
                    1.0f}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.label); });

TEST_F(PlayerPassing, ComputerReceiverIsTheNearestPlusSideways) {
    Player_Script& passer = AddPlayer("Passer", tags::kAwayPlayer, {0, 0.25f, 0}, 180.0f);
    // The nearer one loses on the sum of distance and sideways offset: 15.6 + 10 against 20.2 + 3.
    Player_Script& wide = AddPlayer("Wide", tags::kAwayPlayer, {-10, 0.25f, -12});
    Player_Script& deep = AddPlayer("Deep", tags::kAwayPlayer, {3, 0.25f, -20});
    Frames(1);
    for (Player_Script* p : {&wide, &deep}) p->state = Player_State::SAQUE_BANDA;
    StartPass(passer);
    ASSERT_TRUE(UntilReleased());
    EXPECT_EQ(ball->inputPlayer.get(), &deep.gameObject());
}

TEST_F(PlayerPassing, HomeShotLeavesTowardTheGoal) {
    Player_Script& shooter = AddPlayer("Shooter", tags::kHomePlayer, {0, 0.25f, 40});
    Frames(1);
    Steer(shooter);
    ball->bShootButtonFinished = true;
    ball->pressiPhoneShootButton = true;
    Frames(1);
    EXPECT_EQ(shooter.state, Player_State::SHOOTING);
    EXPECT_TRUE(Plays(shooter, "tiro"));
    EXPECT_FALSE(ball->bShootButtonFinished);
    EXPECT_FALSE(ball->pressiPhoneShootButton);

    ASSERT_TRUE(UntilReleased());
    EXPECT_EQ(shooter.state, Player_State::MOVE_AUTOMATIC);
    const Vec3 v = ballBody->velocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-4f);
    EXPECT_NEAR(v.y, 5.0f, 1e-4f);
    EXPECT_NEAR(v.z, 30.0f, 1e-4f);
    Frames(30);
    EXPECT_GT(ballObject->transform().position().z, 50.0f) << "on its way to the goal at z = 55.9";
}

TEST_F(PlayerPassing, PassHeldAndShootReleasedInOneFrameStartsAShot) {
    Player_Script& p = AddPlayer("Striker", tags::kHomePlayer, {0, 0.25f, 20});
    Frames(1);
    Steer(p);
    ball->bPassButton = true;
    ball->bShootButtonFinished = true;
    Frames(1);
    EXPECT_EQ(p.state, Player_State::SHOOTING);
    EXPECT_TRUE(Plays(p, "tiro"));
    EXPECT_FALSE(Plays(p, "pase"));
}

TEST_F(PlayerPassing, ShootReleaseWaitsUntilThePlayerCarriesTheBall) {
    Player_Script& p = AddPlayer("Striker", tags::kHomePlayer, {0, 0.25f, 20});
    Frames(1);
    ball->inputPlayer = &p.gameObject();
    p.state = Player_State::CONTROLLING;
    ball->bShootButtonFinished = true;
    ball->bPassButton = true;
    Frames(5);
    EXPECT_EQ(p.state, Player_State::CONTROLLING) << "no pass, shot or tackle without the ball";
    EXPECT_TRUE(ball->bShootButtonFinished);

    ball->bPassButton = false;
    ball->owner = &p.gameObject();
    Frames(1);
    EXPECT_EQ(p.state, Player_State::SHOOTING);
}

TEST_F(PlayerPassing, ComputerCarrierFacingTheGoalNearByShootsAtOnce) {
    Player_Script& carrier = AddPlayer("Carrier", tags::kAwayPlayer, {1, 0.25f, -40}, 180.0f);
    Frames(1);
    ball->owner = &carrier.gameObject();
    PlaceBall(AtFeet(carrier));
    carrier.state = Player_State::OPONENT_ATTACK;
    Frames(1);
    EXPECT_EQ(carrier.state, Player_State::SHOOTING);
    EXPECT_TRUE(carrier.temporallyUnselectable);

    ASSERT_TRUE(UntilReleased());
    const Vec3 v = ballBody->velocity();
    EXPECT_NEAR(engine::Magnitude(Flat(v)), 30.0f, 1e-3f);
    EXPECT_LT(v.z, -29.0f) << "toward the goal at z = -55.9";
    EXPECT_GE(v.y, 4.0f);
    EXPECT_LE(v.y, 10.0f);
}

TEST_F(PlayerPassing, ComputerCarrierPassesOnceItsTimerRunsOutAndATeammateIsAhead) {
    Player_Script& carrier = AddPlayer("Carrier", tags::kAwayPlayer, {0, 0.25f, 20}, 180.0f);
    Player_Script& mate = AddPlayer("Mate", tags::kAwayPlayer, {30, 0.25f, 25});  // behind, off to the side
    Frames(1);
    mate.state = Player_State::SAQUE_BANDA;
    ball->owner = &carrier.gameObject();
    carrier.state = Player_State::OPONENT_ATTACK;

    Frames(120);
    EXPECT_EQ(carrier.state, Player_State::OPONENT_ATTACK) << "nobody ahead: it keeps running at the goal";
    EXPECT_LT(carrier.transform().position().z, 15.0f);
    EXPECT_TRUE(Plays(carrier, "correr_balon"));

    mate.transform().SetPosition(carrier.transform().position() + carrier.transform().forward() * 10.0f);
    Frames(1);
    EXPECT_EQ(carrier.state, Player_State::PASSING) << "the expired timer fires at the first chance";
    EXPECT_TRUE(Plays(carrier, "pase"));
    EXPECT_TRUE(carrier.temporallyUnselectable);
}

TEST_F(PlayerPassing, NoOneInFrontIsTrueWhenSomebodyIsAhead) {
    Player_Script& p = AddPlayer("Looker", tags::kAwayPlayer, {0, 0.25f, 0}, 90.0f);  // facing +x
    engine::GameObject& ahead = world.CreateObject("ahead");
    ahead.transform().SetPosition({3, 0, 40});
    engine::GameObject& behind = world.CreateObject("behind");
    behind.transform().SetPosition({-1, 0, 5});
    using List = std::vector<engine::Ref<engine::GameObject>>;
    EXPECT_TRUE(p.NoOneInFront(List{&behind, &ahead}));
    EXPECT_FALSE(p.NoOneInFront(List{&behind, &p.gameObject()})) << "its own place never counts";
    EXPECT_FALSE(p.NoOneInFront(List{}));
}

}  // namespace
}  // namespace touchline::testing
