// The ball: ground guard, carrying and rolling, merging of the controls, the halt, the back key.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/gui/retained.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/game/ball/ball_fixture.hpp"

namespace touchline::testing {
namespace {

using engine::KeyCode;

class SphereTest : public BallFixture {};

struct GroundCase {
    float startY;
    float expectY;
    float expectUpSpeed;
};

TEST_F(SphereTest, GroundGuardLiftsOnlyBelowTheLimit) {
    for (const GroundCase c : {GroundCase{0.19f, 0.4f, 10.0f}, GroundCase{-3.0f, 0.4f, 10.0f},
                               GroundCase{0.2f, 0.2f, 0.0f}, GroundCase{1.0f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.startY);
        BallPitch pitch;
        pitch.AddBall({2.0f, c.startY, -5.0f});
        pitch.Frames(1);
        const Vec3 p = pitch.ballObject->transform().position();
        EXPECT_FLOAT_EQ(p.y, c.expectY);
        EXPECT_FLOAT_EQ(p.x, 2.0f);
        EXPECT_FLOAT_EQ(p.z, -5.0f);
        EXPECT_FLOAT_EQ(pitch.ballBody->velocity().y, c.expectUpSpeed);
    }
}

TEST_F(SphereTest, StartSetsTheClockFromTheMatchLengthAndBlowsTheWhistle) {
    struct Case {
        float timerate;
        int seconds;
    };
    for (const Case c : {Case{0.0f, 300}, Case{0.5f, 400}, Case{0.999f, 499}, Case{1.0f, 500}}) {
        SCOPED_TRACE(c.timerate);
        Menu::timerate = c.timerate;
        Sphere::times = 7;
        engine::World w;
        w.resources().Add(std::make_unique<engine::AudioClip>("Whistle_Long", 2.0f));
        engine::GameObject& o = w.CreateObject("ball");
        auto& s = o.AddComponent<Sphere>();
        s._audioSource = &o.AddComponent<engine::AudioSource>();
        w.Frame(kEighth);
        EXPECT_EQ(Sphere::times, c.seconds);
        ASSERT_EQ(w.audio().recorder()->played().size(), 1u);
        EXPECT_EQ(w.audio().recorder()->played()[0].clip, "Whistle_Long");
    }
}

TEST_F(SphereTest, CarriedBallSitsInFrontOfTheCarrierAndFollowsHim) {
    Player_Script& p = AddPlayer("carrier", tags::kHomePlayer, {5.0f, 1.0f, 3.0f});
    p.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // facing +x
    AddBall();
    ball->owner = &p.gameObject();
    Frames(1);
    const Vec3 at = ballObject->transform().position();
    EXPECT_NEAR(at.x, 5.0f + 1.0f / 1.5f, 1e-4f);
    EXPECT_NEAR(at.y, 1.2f, 1e-4f);
    EXPECT_NEAR(at.z, 3.0f, 1e-4f);

    p.transform().SetPosition({-4.0f, 1.0f, 8.0f});
    Frames(1);
    EXPECT_NEAR(ballObject->transform().position().x, -4.0f + 1.0f / 1.5f, 1e-4f);
    // The published position is the one the ball had when its update began.
    EXPECT_NEAR(Sphere::ballx, at.x, 1e-4f);
    EXPECT_NEAR(Sphere::bally, at.z, 1e-4f);
}

TEST_F(SphereTest, DestroyedCarrierLeavesTheBallLoose) {
    Player_Script& p = AddPlayer("carrier", tags::kHomePlayer, {5.0f, 1.0f, 3.0f});
    AddBall({0.0f, 2.0f, 0.0f});
    ball->owner = &p.gameObject();
    world.Destroy(p.gameObject());
    Frames(1);
    EXPECT_FALSE(ball->owner);
    EXPECT_NEAR(ballObject->transform().position().x, 0.0f, 1e-4f);
}

// A ball that arrives at a shot's pace and is picked up moves from then on at the pace of the
// player who carries it (his displacement in the frame over the frame's time).
TEST_F(SphereTest, CarriedBallMovesAtTheCarriersPace) {
    struct PaceCase {
        const char* label;
        const char* tag;
        float steer;
        Vec3 stepPerFrame;
        Vec3 expectVelocity;
    };
    const PaceCase cases[] = {
        {"home carrier running", tags::kHomePlayer, 1.0f, {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 4.0f}},
        {"home carrier standing", tags::kHomePlayer, 0.0f, {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.0f}},
        {"computer carrier", tags::kAwayPlayer, 0.0f, {0.25f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
    };
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.label);
        BallPitch pitch;
        Player_Script& p = pitch.AddPlayer("carrier", c.tag, {0.0f, 1.0f, 0.0f});
        p.actualVelocityPlayer = c.stepPerFrame;
        pitch.AddBall();
        pitch.world.input().OverrideAxis("Vertical", c.steer);
        pitch.Frames(1);                                      // starts the ball
        pitch.ballBody->SetVelocity({-20.0f, 3.0f, -15.0f});  // the shot it came from
        pitch.ball->owner = &p.gameObject();
        pitch.Frames(1);
        const Vec3 v = pitch.ballBody->velocity();
        EXPECT_NEAR(glm::distance(v, c.expectVelocity), 0.0f, 1e-3f) << v.x << " " << v.y << " " << v.z;
    }
}

struct RollCase {
    const char* tag;
    float steer;
    float expectDegrees;
};

TEST_F(SphereTest, HomeCarrierWithoutInputHoldsTheBallDead) {
    // Carrier displacement 0.1 a frame: a roll of 1 degree about his right.
    for (const RollCase c : {RollCase{tags::kHomePlayer, 0.0f, 0.0f}, RollCase{tags::kHomePlayer, 0.5f, 1.0f},
                             RollCase{tags::kAwayPlayer, 0.0f, 1.0f}}) {
        SCOPED_TRACE(std::string(c.tag) + " steer " + std::to_string(c.steer));
        BallPitch pitch;
        Player_Script& p = pitch.AddPlayer("carrier", c.tag, {0.0f, 1.0f, 0.0f});
        p.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        p.actualVelocityPlayer = {0.0f, 0.0f, 0.1f};
        pitch.AddBall();
        pitch.ball->owner = &p.gameObject();
        pitch.world.input().OverrideAxis("Horizontal", c.steer);
        pitch.Frames(1);  // starts the ball
        const Quat before = pitch.ballObject->transform().rotation();
        pitch.Frames(1);  // the ball has no spin, so only the carrying turns it
        const Quat after = pitch.ballObject->transform().rotation();
        EXPECT_NEAR(engine::Angle(before, after), c.expectDegrees, 1e-2f);
        const Quat expected = engine::AngleAxis(c.expectDegrees, p.transform().right()) * before;
        EXPECT_NEAR(engine::Angle(expected, after), 0.0f, 1e-2f);

        pitch.ballBody->SetAngularVelocity({0.0f, 3.0f, 0.0f});
        pitch.Frames(1);
        EXPECT_EQ(glm::length(pitch.ballBody->angularVelocity()) == 0.0f, c.expectDegrees == 0.0f);
    }
}

TEST_F(SphereTest, KeyboardAndJoystickAddUpToTwo) {
    engine::Texture stickFace{"stick", 64, 64};
    engine::GameObject& stick = world.CreateObject("joystick");
    stick.SetTag(tags::kJoystick);
    auto& face = stick.AddComponent<engine::GuiTexture>();
    face.texture = &stickFace;
    face.pixelInset = {100.0f, 100.0f, 100.0f, 100.0f};
    stick.AddComponent<Joystick_Script>();
    AddBall();

    world.input().KeyDown(KeyCode::RightArrow);
    world.input().KeyDown(KeyCode::UpArrow);
    world.input().PointerDown(0, {150.0f, 150.0f});
    Frames(1);
    world.input().PointerMove(0, {900.0f, 900.0f});  // far outside: the stick stops at full deflection
    Frames(2);
    EXPECT_FLOAT_EQ(ball->fHorizontal, 2.0f);
    EXPECT_FLOAT_EQ(ball->fVertical, 2.0f);

    world.input().KeyUp(KeyCode::RightArrow);
    world.input().PointerUp(0, {900.0f, 900.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(ball->fHorizontal, 0.0f);
    EXPECT_FLOAT_EQ(ball->fVertical, 1.0f);
}

TEST_F(SphereTest, PassAndShootMergeKeysWithTheOnScreenButtons) {
    struct Case {
        KeyCode key;
        bool Sphere::*onScreen;
        bool Sphere::*merged;
    };
    for (const Case c :
         {Case{KeyCode::Space, &Sphere::pressiPhonePassButton, &Sphere::bPassButton},
          Case{KeyCode::LeftControl, &Sphere::pressiPhoneShootButton, &Sphere::bShootButton}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        BallPitch pitch;
        Sphere& b = pitch.AddBall();
        pitch.Frames(1);
        EXPECT_FALSE(b.*c.merged);
        pitch.world.input().KeyDown(c.key);
        pitch.Frames(1);
        EXPECT_TRUE(b.*c.merged);
        pitch.world.input().KeyUp(c.key);
        pitch.Frames(1);
        EXPECT_FALSE(b.*c.merged);
        b.*c.onScreen = true;
        pitch.Frames(1);
        EXPECT_TRUE(b.*c.merged);
    }
}

TEST_F(SphereTest, ShootReleaseLatchesUntilTheShooterClearsIt) {
    AddBall();
    world.input().KeyDown(KeyCode::LeftControl);
    Frames(1);
    EXPECT_FALSE(ball->bShootButtonFinished);
    world.input().KeyUp(KeyCode::LeftControl);
    Frames(1);
    EXPECT_TRUE(ball->bShootButtonFinished);
    Frames(3);  // no shot follows: it stays set
    EXPECT_TRUE(ball->bShootButtonFinished);

    ball->bShootButtonFinished = false;  // as the shooting player does
    Frames(2);
    EXPECT_FALSE(ball->bShootButtonFinished);
    ball->pressiPhoneShootButtonEnded = true;  // the on-screen button was released
    Frames(1);
    EXPECT_TRUE(ball->bShootButtonFinished);
}

TEST_F(SphereTest, ShootHoldTimeGrowsWhileHeldAndDropsToZeroAtOnce) {
    AddBall();
    world.input().KeyDown(KeyCode::LeftControl);
    Frames(3);
    EXPECT_FLOAT_EQ(ball->timeShootButtonPressed, 3 * kEighth);
    world.input().KeyUp(KeyCode::LeftControl);
    Frames(1);
    EXPECT_FLOAT_EQ(ball->timeShootButtonPressed, 0.0f);
    ball->pressiPhoneShootButton = true;
    Frames(2);
    EXPECT_FLOAT_EQ(ball->timeShootButtonPressed, 2 * kEighth);
}

TEST_F(SphereTest, HaltedMatchKeepsOnlyTheGroundGuardPositionAndShadow) {
    Player_Script& home = AddPlayer("home", tags::kHomePlayer, {1.0f, 1.0f, 1.0f});
    Player_Script& away = AddPlayer("away", tags::kAwayPlayer, {-1.0f, 1.0f, 1.0f});
    AddBall({3.0f, 0.1f, 4.0f});
    ball->owner = &home.gameObject();
    Goal_Script::statefalg = 1;
    world.input().KeyDown(KeyCode::Space);
    world.input().KeyDown(KeyCode::Escape);
    world.input().OverrideAxis("Horizontal", 1.0f);
    Frames(8);

    const Vec3 p = ballObject->transform().position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);  // not carried
    EXPECT_NEAR(p.z, 4.0f, 1e-4f);
    EXPECT_GT(p.y, 0.2f);  // lifted by the guard
    EXPECT_FLOAT_EQ(Sphere::ballx, 3.0f);
    EXPECT_FLOAT_EQ(Sphere::bally, 4.0f);
    EXPECT_NEAR(shadow->transform().position().x, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shadow->transform().position().y, Sphere::kShadowHeight);
    EXPECT_FLOAT_EQ(ball->fHorizontal, 0.0f);
    EXPECT_FALSE(ball->bPassButton);
    EXPECT_FALSE(ball->inputPlayer);
    EXPECT_FLOAT_EQ(ball->timeToSelectAgain, 0.0f);
    EXPECT_EQ(home.state, Player_State::MOVE_AUTOMATIC);
    EXPECT_EQ(away.state, Player_State::MOVE_AUTOMATIC);
    EXPECT_TRUE(static_cast<engine::DesktopHost&>(world.host()).calls().empty());  // back key ignored
    EXPECT_EQ(Goal_Script::statefalg, 1);
}

TEST_F(SphereTest, ShadowStaysOnTheGroundUnderTheBallUnturned) {
    AddBall({-6.0f, 3.0f, 9.0f});
    shadow->transform().SetEulerAngles({30.0f, 40.0f, 0.0f});
    Frames(1);
    const Vec3 s = shadow->transform().position();
    EXPECT_NEAR(s.x, -6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(s.y, 0.35f);
    EXPECT_NEAR(s.z, 9.0f, 1e-4f);
    EXPECT_NEAR(engine::Angle(shadow->transform().rotation(), Quat(1.0f, 0.0f, 0.0f, 0.0f)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace touchline::testing
